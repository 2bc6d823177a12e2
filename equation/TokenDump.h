#pragma once

#include <QString>

class RyEToken;
class RyETokenList;

// A one-line text of a token tree, for tests that compare parses as text.
//
// Format:
// - the tokens of a list are separated by one blank;
// - a token is its type name without "TK_" (NUMBER, BRACKETS, ...), then its
//   text in double quotes when the text is not empty, then its child lists,
//   each in square brackets, first, second, third, up to the last non-empty
//   one (an empty list before it is written "[]");
// - inside the quotes a double quote is written \" , a backslash \\ and a
//   character below U+0020 as \u{hex}; everything else as it is;
// - a null pointer in a list is written null.
// The second text, levels and cached sizes are not shown.
//
// Examples: NUMBER"6.02" MULTIPLY"*" NUMBER"10" POWER"^"[NUMBER"23"]
//           BRACKETS","[FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2"]]]
//           COLUMN[NUMBER"1"][COLUMN[NUMBER"2"]]
//           FRACTION"/"[][NUMBER"2"]   (empty numerator)
QString dumpTokens(const RyETokenList& list);
QString dumpToken(const RyEToken* token);
