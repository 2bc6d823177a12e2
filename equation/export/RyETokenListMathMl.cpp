/*
 * Hands the shared list walk the MathML converter of a single token, with multiplication signs set
 * to write nothing.
 */
#include "equation/RyETokenList.h"

#include "equation/RyEToken.h"
#include "equation/export/ExportWalk.h"

QString RyETokenList::GetMathML(const QString& open, const QString& close, const RyEOptions& options) const
{
    return exportTokenList(
        *this, open, close,
        [&options](const RyEToken& token, const QString& previous, bool& absorbed) {
            return token.GetMathML(previous, absorbed, options);
        },
        ExportMultiply::WriteNothing);
}
