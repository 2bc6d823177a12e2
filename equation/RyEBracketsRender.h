#pragma once

#include "equation/RyESize.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

// The large-bracket and integral pieces of the "Symbol" family, in this
// order: the single integral, the integral's top, extension and bottom, then
// for "(", ")", "[", "]" the plain glyph and its top, extension and bottom
// pieces, and for "{" and "}" the plain glyph and the top, middle, bottom and
// extension pieces ("{") or top, middle and bottom pieces ("}").
extern const QChar BracketPieces[29];

// One bracket of a bracket group (or the tall integral sign) beside contents
// of a given extent. A bracket is short when the contents fit 1.2 line
// heights of the bracket font: the caller then writes it as one glyph in the
// token's font. Otherwise it is tall: stacked from the pieces of
// BracketPieces, or, for the double square brackets "[|" and "|]" (always
// tall), drawn with lines.
//
// The bracket font is the given font (the equation font) in the family
// "Symbol", bold, at the same size. Known strings: "(", ")", "[", "]", "{",
// "}", "|", "[|", "|]", "|[" and "]|" (plain bars), and any text starting
// with the integral sign U+222B. Other strings are measured as text when
// short and take no room when tall. Sizes in device pixels; no state.
class RyEBracketsRender
{
public:
    // Width, height and align (descent) of the bracket beside `contents`;
    // adjust and raise 0. Leaves the bracket font, resized for a tall one,
    // on the painter.
    static RyESize GetExtent(QPainter* painter, QString text, RyESize contents, QFont font);

    // Draws a tall or double bracket with its left edge at x, beside
    // contents whose baseline is y, in the painter's current pen, and
    // returns true. Returns false for a short bracket, which the caller
    // writes itself; its text "]|" or "|[" is then rewritten to "|". The
    // colour is not used.
    static bool Draw(
        QPainter* painter, int x, int y, QString& text, RyESize contents, QFont font, QColor colour);
};

// Changes the painter's font in steps of a quarter point so that its ascent
// fits `height` pixels: a font that is too tall shrinks to the smallest size
// whose ascent still exceeds the height (never below 1 pt); a font that is
// too short grows by at most 2.5 pt. The fitted font is drawn extra bold.
// Nothing happens for a height of 0 or less, or on a painter that cannot
// paint.
void SetFontFromHeight(QPainter* painter, int height);
