#pragma once

// The pieces of an entry: the texts between its part separators (";", or
// ":" where ";" separates arguments), as the dissection reads them and as
// every text shown of the entry writes them again. A condition printed after
// "if", as books print the pieces of a piecewise function
// (f(x) = x + 1 if x < −2), is a part of its own as after the separator.

#include <QString>
#include <QVector>

struct RyEntryPiece {
    QString text; // as typed, blanks at its ends kept
    QString separator; // what was typed after it: the part separator, " if ", or "" after the last
};

// The pieces of an entry's text in order, every character of the text in
// one piece or separator; an empty text gives one empty piece.
// `partSeparator` is the locale's (RyLocaleInfo::partSeparator).
QVector<RyEntryPiece> EntryPieces(const QString& text, QChar partSeparator);
