/*
 * Gives each caller its own font object, with no shared state.
 */
#include "core/Fonts.h"

QFont RyDefaultFont()
{
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setItalic(false);
    return font;
}
