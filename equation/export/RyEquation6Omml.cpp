#include "equation/RyEquation6.h"

#include "equation/RyStrikeOutInfo.h"

QString RyEquation6::GetOMML(double size) const
{
    // Nothing reads the format index the runs record; it starts below every
    // real index.
    int lastFormatIndex = -2;
    const RyStrikeOutInfo strikeOut;
    return rootList.GetOMML(
        QString(), QString(), equationOptions, lastFormatIndex, spanFormats, strikeOut, size);
}
