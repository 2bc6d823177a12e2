#include "equation/RyEToken.h"

#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/FormulaText.h"

// LibreOffice formula text of the big operators (limit, integral, sum,
// product), the box and the matrix. A big-operator token holds its lower
// limit, upper limit and operand in its first, second and third child
// lists. None of them takes the text before it as a base.

QString RyEToken::_libreLimit(const RyEOptions& options) const
{
    if (firstList.isEmpty())
        return QStringLiteral(" lim ");
    return firstList.GetLibreOffice(QStringLiteral(" lim csub{"), QStringLiteral("}"), options);
}

QString RyEToken::_libreIntegral(const RyEOptions& options) const
{
    // Limits as scripts beside the sign (0) or above and below it (1);
    // any other style writes none.
    QString formula = QStringLiteral(" int ");
    if (options.IntegralStyle == 0 || options.IntegralStyle == 1) {
        const bool beside = options.IntegralStyle == 0;
        if (!firstList.isEmpty())
            appendFormulaText(formula,
                firstList.GetLibreOffice(
                    beside ? QStringLiteral("_{") : QStringLiteral("csub{"), QStringLiteral("} "), options));
        if (!secondList.isEmpty())
            appendFormulaText(formula,
                secondList.GetLibreOffice(
                    beside ? QStringLiteral("^{") : QStringLiteral("csup{"), QStringLiteral("} "), options));
    }
    appendFormulaText(formula, thirdList.GetLibreOffice(QString(), QString(), options));
    return formula;
}

QString RyEToken::_libreSigma(const RyEOptions& options) const
{
    return _libreBigOperator(QStringLiteral(" sum "), options);
}

QString RyEToken::_libreProduct(const RyEOptions& options) const
{
    return _libreBigOperator(QStringLiteral(" prod "), options);
}

QString RyEToken::_libreBigOperator(const QString& word, const RyEOptions& options) const
{
    QString formula = word;
    if (!firstList.isEmpty())
        appendFormulaText(
            formula, firstList.GetLibreOffice(QStringLiteral("csub{"), QStringLiteral("} "), options));
    if (!secondList.isEmpty())
        appendFormulaText(
            formula, secondList.GetLibreOffice(QStringLiteral("csup{"), QStringLiteral("} "), options));
    appendFormulaText(formula, thirdList.GetLibreOffice(QString(), QString(), options));
    return formula;
}

QString RyEToken::_libreBox(const RyEOptions&) const
{
    return QString();
}

QString RyEToken::_libreMatrix(const RyEOptions& options) const
{
    // Row r takes the r-th cell of every column, each cell followed by "#"
    // ("##" after a cell that is no bracket group), each row by one more
    // "#". A position on a blank or past the list is left out. The cells
    // are converted one by one, never as a list, so no base and no "*" pass
    // from one cell to the next.
    const ExportMatrixLayout layout = exportMatrixLayout(firstList);
    QString formula = QStringLiteral(" matrix {");
    int lastRowLength = 0;
    for (int r = 0; r < layout.rowCount; ++r) {
        const int rowStart = formula.size();
        for (const RyEToken* cell : layout.cellsOfRow(firstList, r)) {
            if (!cell)
                continue;
            bool absorbed = false;
            appendFormulaText(formula, cell->GetLibreOffice(QString(), absorbed, options));
            formula += QLatin1Char('#');
            if (cell->type != TK_BRACKETS)
                formula += QLatin1Char('#');
        }
        formula += QLatin1Char('#');
        lastRowLength = formula.size() - rowStart;
    }
    // The last row's closing "##" goes, but never more than that row
    // wrote: a row without a cell wrote a single "#".
    formula.chop(qMin(2, lastRowLength));
    formula += QLatin1Char('}');
    return formula;
}
