#pragma once

#include <QString>

#include <initializer_list>

// Joining pieces of LibreOffice formula text.

// Appends `piece` to `text`. Where the text ends in a letter and the piece
// begins with one, a blank goes between them: the formula editor reads a
// run of letters as one word, so a symbol name, set name, function name or
// keyword followed by letters would become a different word ("%pi" and "AB"
// give "%pi AB"; "%piAB" names no symbol). Everything else is joined as it
// stands.
void appendFormulaText(QString& text, const QString& piece);

// The pieces appended one after the other, as appendFormulaText does.
QString joinFormulaText(std::initializer_list<QString> pieces);
