#pragma once

#include <QString>

// What the text of a TK_BRACKETS token asks to be drawn. The text is the
// opening bracket's text, a comma and the closing bracket's text ("(,)"),
// or the opening text and the comma alone when the group was never closed.
// The typesetting, the linear forms and every export format read it
// through bracketKind(), so the codes of the bar groups are known in one
// place.
enum class BracketKind {
    // "|,|" and the floor-like "|[,]|": absolute-value bars on both sides.
    Bars,
    // "[|,|]": white (double) square brackets, the whole part.
    DoubleSquare,
    // ",": a group that only groups; no bracket is drawn on either side.
    Logical,
    // Any other text, the empty one included: the brackets are the text's
    // own characters, as each reader takes them apart.
    Typed,
};

BracketKind bracketKind(const QString& text);
