/*
 * Hands the shared list walk the Office Math converter of a single token; lastFormatIndex is
 * captured by reference, so a change made by one token reaches the next.
 */
#include "equation/RyETokenList.h"

#include "equation/RyEToken.h"
#include "equation/export/ExportWalk.h"

QString RyETokenList::GetOMML(const QString& open, const QString& close, const RyEOptions& options,
    int& lastFormatIndex, const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut,
    double size) const
{
    return exportTokenList(
        *this, open, close, [&](const RyEToken& token, const QString& previous, bool& absorbed) {
            return token.GetOMML(previous, absorbed, options, lastFormatIndex, spanFormats, strikeOut, size);
        });
}
