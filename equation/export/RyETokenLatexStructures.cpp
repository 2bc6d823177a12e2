#include "equation/RyEToken.h"

#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/LatexText.h"

// LaTeX of the bracket delimiters, the big operators (limit, integral, sum,
// product), the box and the matrix. None of them takes a base.

QString RyEToken::_latexOfficeBracket(const QString& bracket)
{
    // Every opening delimiter opens a brace group and every closing one
    // closes it. "#" closes a group without drawing a bracket, and "," is
    // the last character of a bracket text that has no closing part: both
    // close invisibly.
    // clang-format off
    static const struct {
        const char* bracket;
        const char* delimiter;
    } delimiters[] = {
        { "#", "\\right.}" },
        { "(", "{\\left(" },
        { ")", " \\right)}" },
        { "[", "{\\left[" },
        { "]", " \\right]}" },
        { "{", "{\\left \\{ " },
        { "}", " \\right \\}}" },
        { ",", "\\right.}" },
    };
    // clang-format on
    for (const auto& row : delimiters) {
        if (bracket == QLatin1String(row.bracket))
            return QString::fromLatin1(row.delimiter);
    }
    return bracket;
}

QString RyEToken::_latexLimit(const RyEOptions& options) const
{
    if (firstList.isEmpty())
        return QStringLiteral("\\lim");
    return firstList.GetLatex(QStringLiteral("\\lim_{"), QStringLiteral("}"), options);
}

QString RyEToken::_latexIntegral(const RyEOptions& options) const
{
    // Both styles write the limits as scripts; TeX places them.
    return _latexBigOperator(
        QStringLiteral("\\int"), options.IntegralStyle == 0 || options.IntegralStyle == 1, options);
}

QString RyEToken::_latexSigma(const RyEOptions& options) const
{
    return _latexBigOperator(QStringLiteral("\\sum"), true, options);
}

QString RyEToken::_latexProduct(const RyEOptions& options) const
{
    return _latexBigOperator(QStringLiteral("\\prod"), true, options);
}

QString RyEToken::_latexBigOperator(const QString& command, bool withLimits, const RyEOptions& options) const
{
    QString latex = command;
    if (withLimits) {
        // Each limit that is there, as a script group followed by a blank.
        if (!firstList.isEmpty())
            latex += firstList.GetLatex(QStringLiteral("_{"), QStringLiteral("} "), options);
        if (!secondList.isEmpty())
            latex += secondList.GetLatex(QStringLiteral("^{"), QStringLiteral("} "), options);
    }
    appendLatex(latex, thirdList.GetLatex(QString(), QString(), options));
    return latex;
}

QString RyEToken::_latexBox(const RyEOptions& options) const
{
    return firstList.GetLatex(QStringLiteral("\\boxed{"), QStringLiteral("}"), options);
}

QString RyEToken::_latexMatrix(const RyEOptions& options) const
{
    // Row r takes the r-th cell of every column. A position on a blank or
    // past the list writes nothing; every cell written is followed by "&",
    // a cell that is no bracket group by "&&". The cells are converted one
    // by one, never as a list, so no base and no "*" pass between them.
    const QLatin1String rowSeparator("\\\\\n");
    const ExportMatrixLayout layout = exportMatrixLayout(firstList);
    QString latex = QStringLiteral("\\begin{matrix}");
    for (int r = 0; r < layout.rowCount; ++r) {
        bool wroteCell = false;
        for (const RyEToken* cell : layout.cellsOfRow(firstList, r)) {
            if (!cell)
                continue;
            bool absorbed = false;
            appendLatex(latex, cell->GetLatex(QString(), absorbed, options));
            latex += cell->type == TK_BRACKETS ? QLatin1String("&") : QLatin1String("&&");
            wroteCell = true;
        }
        // The "&" after the row's last cell, when the row has one.
        if (wroteCell)
            latex.chop(1);
        latex += rowSeparator;
    }
    if (layout.rowCount > 0)
        latex.chop(rowSeparator.size());
    latex += QLatin1String("\n\\end{matrix}");
    return latex;
}
