#include "equation/RyEToken.h"

#include "core/NumberText.h"
#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/RyOfficeMathWriter.h"

// Office Math of the big operators (limit, integral, sum, product), the box,
// the matrix and the evaluation bar. Each is one whole element whose
// properties carry the token's run styling; none takes the markup before it
// as a base.

namespace
{

const QLatin1String runOpen("<m:r>");
const QLatin1String runClose("</m:r>");

const QChar narySummation(0x2211);
const QChar naryProduct(0x220F);

// An n-ary operator: the sign `sign` (none: Office Math's default, the
// integral sign), its lower and upper limit (first and second child list)
// under and over it ("undOvr") or beside it ("subSup"), and its operand
// (third child list). Without either limit both are hidden and written
// empty; with one, the other is an empty run.
QString naryOperator(const RyOfficeMathWriter& writer, const RyEToken& token, QLatin1String limitLocation,
    QChar sign = QChar())
{
    const bool hasLimits = !token.firstList.isEmpty() || !token.secondList.isEmpty();
    QString markup
        = QStringLiteral("<m:nary><m:naryPr><m:limLoc m:val=\"") + limitLocation + QStringLiteral("\"/>");
    if (!sign.isNull())
        markup += QStringLiteral("<m:chr m:val=\"") + sign + QStringLiteral("\"/>");
    if (!hasLimits)
        markup += QStringLiteral("<m:subHide m:val=\"on\"/><m:supHide m:val=\"on\"/>");
    markup += writer.styledControlProperties();
    markup += QStringLiteral("</m:naryPr>");
    if (hasLimits) {
        markup
            += writer.list(token.firstList, QStringLiteral("<m:sub><m:r>"), QStringLiteral("</m:r></m:sub>"));
        markup += writer.list(
            token.secondList, QStringLiteral("<m:sup><m:r>"), QStringLiteral("</m:r></m:sup>"));
    } else {
        markup += QStringLiteral("<m:sub></m:sub><m:sup></m:sup>");
    }
    markup += writer.list(token.thirdList, QStringLiteral("<m:e><m:r>"), QStringLiteral("</m:r></m:e>"));
    markup += QStringLiteral("</m:nary>");
    return markup;
}

} // namespace

QString RyEToken::_OMMLLimit(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    // The word lim upright as the base, what stands under it as the limit;
    // the expression whose limit is taken follows in the next tokens.
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    QString markup = writer.elementHead(QLatin1String("limLow"));
    markup += QStringLiteral("<m:e>");
    markup += writer.styled([] {
        return QStringLiteral("<m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>lim</m:r>");
    });
    markup += QStringLiteral("</m:e>");
    markup += writer.list(
        firstList, QStringLiteral("<m:lim><m:r>"), QStringLiteral("</m:r></m:lim></m:limLow>"));
    return markup;
}

QString RyEToken::_OMMLIntegral(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    // Limits as scripts beside the sign (0) or under and over it (1).
    if (options.IntegralStyle != 0 && options.IntegralStyle != 1)
        return QString();
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    return naryOperator(
        writer, *this, options.IntegralStyle == 1 ? QLatin1String("undOvr") : QLatin1String("subSup"));
}

QString RyEToken::_OMMLSigma(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    // Limits under and over the sign, whatever IntegralStyle says.
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    return naryOperator(writer, *this, QLatin1String("undOvr"), narySummation);
}

QString RyEToken::_OMMLProduct(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    return naryOperator(writer, *this, QLatin1String("undOvr"), naryProduct);
}

QString RyEToken::_OMMLBox(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    QString markup = writer.elementHead(QLatin1String("borderBox"));
    markup
        += writer.list(firstList, QStringLiteral("<m:e><m:r>"), QStringLiteral("</m:r></m:e></m:borderBox>"));
    return markup;
}

QString RyEToken::_OMMLMatrix(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    // Only the columns that start inside the list count: the blanks the
    // matrix dialog writes after the last column start no column of their
    // own. A position on a blank or past the list writes no cell.
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    const ExportMatrixLayout layout = exportMatrixLayout(firstList);
    int columnCount = 0;
    for (const int start : layout.columnStarts) {
        if (start < firstList.count())
            ++columnCount;
    }
    QString markup = QStringLiteral("<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"");
    markup += RyC(columnCount, -1);
    markup += QStringLiteral("\"/><m:mcJc m:val=\"center\"/></m:mcPr></m:mc></m:mcs>");
    markup += writer.styledControlProperties();
    markup += QStringLiteral("</m:mPr>");
    for (int r = 0; r < layout.rowCount; ++r) {
        markup += QStringLiteral("<m:mr>");
        for (const RyEToken* cell : layout.cellsOfRow(firstList, r)) {
            if (!cell)
                continue;
            // A bracket group writes its own runs; any other cell gets one.
            const bool ownRun = cell->type != TK_BRACKETS;
            markup += QStringLiteral("<m:e>");
            if (ownRun)
                markup += runOpen;
            markup += writer.alone(*cell);
            if (ownRun)
                markup += runClose;
            markup += QStringLiteral("</m:e>");
        }
        markup += QStringLiteral("</m:mr>");
    }
    markup += QStringLiteral("</m:m>");
    return markup;
}

QString RyEToken::_OMMLAt(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const
{
    if (firstList.isEmpty())
        return QString();
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    QString open = writer.elementHead(QLatin1String("sSub"));
    open += QStringLiteral("<m:e><m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/>");
    open += writer.styledControlProperties();
    open += QStringLiteral("</m:dPr><m:e>&nbsp;</m:e></m:d></m:e><m:sub><m:r>");
    return writer.list(firstList, open, QStringLiteral("</m:r></m:sub></m:sSub>"));
}
