#pragma once

// Pictures of typeset notation, drawn by the program's own equation engine,
// so that each picture shows what its option does to typed text: "2*4" under
// each multiplication style, a vector r under each way of marking it, and so
// on. make-equation-pictures.sh writes them into the files the resource
// bundles name; the tests draw them again and compare.
//
// A picture is one line of typed notation, parsed and typeset under a record
// of a preset with one option changed, its ink centred in a transparent
// image. Pictures of one group (all of one image size) share their font size
// and their baseline, so that a column of choices shows the same letters in
// the same place and only the option makes a difference.

#include "equation/RyEOptions.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct RyEquationPicture {
    QString picture; // resource path, such as ":/Options/mult1.png"
    QSize size; // of the image, in pixels
    QString text; // the notation as a user types it
    // Sets the option the picture shows on a record of `preset` (may be empty).
    std::function<void(RyEOptions&)> option;
    // Pictures with the same non-empty group share font size and baseline.
    QString group;
    // Drawn over the typeset notation, given the image, the box the notation
    // was measured to fill in it and the record it was typeset with (may be
    // empty).
    std::function<void(QImage&, const QRect&, const RyEOptions&)> decorate;
    int preset = EP_TEXT;
    int margin = 1; // pixels kept clear on every side
    double largestPointSize = 72;
    // Drawn at this many times its size (margin and largest point size too)
    // and scaled down, so that thin rules of the notation (the sides of a
    // box, a fraction bar, a matrix bracket) stay visible in a small icon.
    int supersample = 1;
};

// Draws every picture of the list, each with the largest font size (up to
// its largest point size, in steps of a quarter point) at which the ink of
// every picture of its group fits inside the margins.
QVector<QImage> drawEquationPictures(const QVector<RyEquationPicture>& pictures);

// Draws the pictures again and compares each with the one stored at its
// resource path: the empty text when every stored picture is its drawing
// (up to antialiasing noise), otherwise what is wrong with the first that
// is not.
QString firstPictureNotItsDrawing(const QVector<RyEquationPicture>& pictures);

// The stored pictures that are not in their shape: the empty text when each
// has its size, a clear background in its top left corner and ink that
// keeps inside its margins, otherwise what is wrong with the first that
// is not.
QString firstPictureOutOfShape(const QVector<RyEquationPicture>& pictures);

// The resource paths of the files under the given resource folders (such as
// ":/Options"), sorted, and the sorted resource paths of the pictures: the
// two lists are equal when the bundles hold exactly the pictures.
QStringList bundledPictures(const QStringList& folders);
QStringList picturePaths(const QVector<RyEquationPicture>& pictures);

// The box of the ink of a picture: every pixel that is not fully transparent.
QRect equationPictureInk(const QImage& image);

// A picture of `text` typed under the option that `option` sets.
RyEquationPicture equationPicture(const char* path, QSize size, const char* text, const char* group,
    std::function<void(RyEOptions&)> option);

// The pictures of the equation option pages, ":/Options/...".
QVector<RyEquationPicture> optionPagePictures();

// The pictures of the equation-convention interview pages,
// ":/Interview/Resources/...", 183 pixels square.
QVector<RyEquationPicture> interviewPagePictures();

// The icons of the annotation editor's "Equation Helpers" row and its menus:
// ":/ToolButtons/...", 24 pixels square, and the menu entries' ":/Symbols/...",
// ":/Greek/...", ":/Equations/...", ":/Tools/..." and ":/Wizards/...", 16
// pixels square.
QVector<RyEquationPicture> equationHelperPictures();

// Every picture the tool writes.
QVector<RyEquationPicture> allEquationPictures();
