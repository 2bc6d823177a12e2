#pragma once

#include "core/XmlEscape.h"

#include <QString>

// Token texts as the export formats write them (their XML escaping is
// core/XmlEscape.h, shared with the annotation export).

// The text of a TK_NUMBER token, which holds "." as its decimal mark, with
// the decimal sign of the system locale as it is now.
QString localisedNumberText(const QString& text);

// The first and the last character of a text, a surrogate pair kept whole;
// empty for an empty text.
QString firstCharacter(const QString& text);
QString lastCharacter(const QString& text);
