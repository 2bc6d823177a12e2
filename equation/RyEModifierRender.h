#pragma once

#include "equation/RyESize.h"

#include <QSize>
#include <QString>

class QPainter;
class RyEOptions;

// The marks set over or under a base: accents, vector marks and the arc.
// Kinds: ":" one dot, "::" two dots, "^^" a hat, "_" a bar; "AB" the mark of
// a vector named by two points (by the option DoubleCaps), "LC" the mark of
// a lower-case vector letter (by DisplayVect); "IVLEFT", "IVRIGHT" and
// "IVBOTH" arrows over any contents; "arc" an arc over letters. Any other
// kind gets the default room and draws nothing.
//
// Sizes follow the painter's current font (the token's): its descent sets
// the room above the base and the arrow size. Device pixels; no state.
class RyEModifierRender
{
public:
    // Width and height of the base with its mark: at least one average
    // character wide, and taller by the room the mark needs. The caller
    // keeps the base's align, adjust and raise.
    static QSize GetExtent(
        QPainter* painter, const QString& kind, RyESize base, const RyEOptions& options, bool descender);
    // Draws the mark for a base whose left edge is x and baseline y, in the
    // painter's current pen, brush and font. `descender` moves the marks
    // under a lower-case vector letter below its descender.
    static void Draw(QPainter* painter, int x, int y, const QString& kind, RyESize base,
        const RyEOptions& options, bool descender);
};
