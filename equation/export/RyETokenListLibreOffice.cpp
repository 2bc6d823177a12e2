/*
 * Hands the shared list walk a converter for a single token, has multiplication signs converted,
 * and passes appendFormulaText as the way to join the pieces.
 */
#include "equation/RyETokenList.h"

#include "equation/RyEToken.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/FormulaText.h"

QString RyETokenList::GetLibreOffice(
    const QString& open, const QString& close, const RyEOptions& options) const
{
    return exportTokenList(
        *this, open, close,
        [&options](const RyEToken& token, const QString& previous, bool& absorbed) {
            return token.GetLibreOffice(previous, absorbed, options);
        },
        ExportMultiply::Convert, &appendFormulaText);
}
