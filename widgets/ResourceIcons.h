#pragma once

#include <QIcon>

class QString;

// The icon of a picture among the program's resources (a path that starts
// with ':'), decoded once and shared by every widget that shows it: the
// resources never change while the program runs, so a dialog or a combo
// opened again decodes nothing. Any other path gives QIcon(path), read
// each time. GUI thread only.
QIcon resourceIcon(const QString& path);
