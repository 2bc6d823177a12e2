#pragma once

#include <QString>

// Text made safe for the markup that the export formats write.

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
