#pragma once

#include <QString>

// Pieces of LaTeX as the LaTeX export joins and writes them.

// Appends `piece` to `text`. Where `text` ends in a control word (a
// backslash and letters, such as "\times") and `piece` begins with a
// letter, one blank goes between them: TeX reads a control word up to the
// first character that is no letter, so "\times" and "AB" make "\times AB",
// never the unknown command "\timesAB". Otherwise the two are joined as
// they are.
void appendLatex(QString& text, const QString& piece);

// A token text that stands as typed (quoted text, raw text, a unit, the
// spaced colon) made safe inside a formula:
// "%", "&", "#" and "$" become "\%", "\&", "\#" and "\$". Unescaped, "%"
// would comment out the rest of the formula, "&" split a matrix cell, "#"
// stand for a macro parameter and "$" end the formula. Every other
// character is written as it stands.
QString latexEscapedText(const QString& text);
