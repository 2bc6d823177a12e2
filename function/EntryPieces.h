#pragma once

// The pieces of an entry: the texts between its part separators (";", or
// ":" where ";" separates arguments), as the dissection reads them and as
// every text shown of the entry writes them again. A condition printed after
// "if", as books print the pieces of a piecewise function
// (f(x) = x + 1 if x < −2), is a part of its own as after the separator.

#include "function/RyFunctionComponent.h"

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

// The marks that open and close the bracket groups of a piece: "(", "[", "<"
// and "{", and ")", "]", ">" and "}", any closer taken for any opener.
bool opensEntryGroup(QChar c);
bool closesEntryGroup(QChar c);

// A bracket group of a piece around an argument separator, which the
// dissection takes apart from the text beside it: a point (1, 2), a vector
// <1, 2>, an interval [0, 4), or a group of no known form. Positions are
// the piece's: the text before the group runs from `before` up to `start`,
// the group from `start` to `end`, both included. `opened` and `closed` say
// whether its first and last characters are the marks that enclose the
// separator.
struct RyEntryGroup {
    int before;
    int start;
    int end;
    bool opened;
    bool closed;
};

// The groups of a piece in order, each the innermost group around the first
// separator of the text left after the one before it: from the opener that
// encloses the separator (the text left's start without one) to the closer
// that ends it (the piece's end without one). Separators that stand first in
// the text left belong to no part and are passed over. `rest` is set to
// where the text after the last group begins, past such separators.
// `argumentSeparator` is the locale's (RyLocaleInfo::argumentSeparator).
QVector<RyEntryGroup> EntryGroups(const QString& piece, QChar argumentSeparator, int& rest);

// The part a bracket group is, from its first and last characters (`group`
// trimmed): a point (1, 2), a vector <1, 2>, an interval [0, 4) or {1, 2}
// (FC_DOMAIN), each of three coordinates once a group of three was seen
// (`threeCoordinates`), or FC_BADGROUP, which no entry is read with.
RyFunctionComponentType EntryGroupType(const QString& group, bool threeCoordinates);
