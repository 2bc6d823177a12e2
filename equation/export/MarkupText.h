#pragma once

#include <QString>

// Token texts as the export formats write them.

// Made safe for XML element content: "&", "<" and ">" become "&amp;",
// "&lt;" and "&gt;", and characters that XML 1.0 cannot carry at all
// (controls below U+0020 other than tab, line feed and carriage return,
// U+FFFE, U+FFFF and unpaired surrogates) are dropped.
QString xmlEscapedText(const QString& text);
// The same for an attribute value between double quotes, where the double
// quote also becomes "&quot;".
QString xmlEscapedAttribute(const QString& text);
// The same for an attribute value between apostrophes, where the apostrophe
// becomes "&#39;" and the double quote stays.
QString xmlEscapedSingleQuotedAttribute(const QString& text);

// The text of a TK_NUMBER token, which holds "." as its decimal mark, with
// the decimal sign of the system locale as it is now.
QString localisedNumberText(const QString& text);

// The first and the last character of a text, a surrogate pair kept whole;
// empty for an empty text.
QString firstCharacter(const QString& text);
QString lastCharacter(const QString& text);
