#pragma once

#include <QImage>
#include <QStringList>

// The pictures of the first-start interview, 183 x 183 pixels with
// transparency, each a small graph drawn by the program's own page painting
// from a fixture page that shows one convention.

// Every picture's resource path (":/Wizard/Resources/RyGRegion1.png", ...).
QStringList interviewPicturePaths();
// The picture of the resource path; a null picture for an unknown path.
QImage drawInterviewPicture(const QString& path);
