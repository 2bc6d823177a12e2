#include "equation/RyEToken.h"

#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"

// MathML of the big operators (limit, integral, sum, product), the box and
// the matrix. None of them takes the markup before it as a base.

namespace
{

const QLatin1String rowOpen("<mml:mrow>");
const QLatin1String rowClose("</mml:mrow>");

} // namespace

QString RyEToken::_mathMlLimit(const RyEOptions& options) const
{
    return QStringLiteral("<mml:munder><mml:mrow><mml:mi mathvariant=\"normal\">lim</mml:mi></mml:mrow>")
        + firstList.GetMathML(rowOpen, rowClose, options) + QStringLiteral("</mml:munder>");
}

QString RyEToken::_mathlMlIntegral(const RyEOptions& options) const
{
    // Limits above and below the sign (1) or beside it as scripts (0).
    if (options.IntegralStyle != 0 && options.IntegralStyle != 1)
        return QString();
    return _mathMlBigOperator(QChar(0x222B), options.IntegralStyle == 0, options);
}

QString RyEToken::_mathlMlSigma(const RyEOptions& options) const
{
    return _mathMlBigOperator(QChar(0x2211), false, options);
}

QString RyEToken::_mathlMlProduct(const RyEOptions& options) const
{
    return _mathMlBigOperator(QChar(0x220F), false, options);
}

QString RyEToken::_mathMlBigOperator(const QString& sign, bool limitsBeside, const RyEOptions& options) const
{
    const QString signElement
        = QStringLiteral("<mml:mo stretchy=\"false\">") + sign + QStringLiteral("</mml:mo>");
    const QString operand = thirdList.GetMathML(rowOpen, rowClose, options);
    // Without limits the sign and the operand are two rows side by side.
    if (firstList.isEmpty() && secondList.isEmpty())
        return rowOpen + signElement + rowClose + operand;
    // With one limit the other still gets its (empty) row, so the scripts
    // element always has its three children.
    const QLatin1String scripts
        = limitsBeside ? QLatin1String("mml:msubsup") : QLatin1String("mml:munderover");
    return rowOpen + QLatin1Char('<') + scripts + QLatin1Char('>') + signElement
        + firstList.GetMathML(rowOpen, rowClose, options) + secondList.GetMathML(rowOpen, rowClose, options)
        + QLatin1String("</") + scripts + QLatin1Char('>') + operand + rowClose;
}

QString RyEToken::_mathMlBox(const RyEOptions& options) const
{
    return firstList.GetMathML(
        QStringLiteral("<mml:menclose notation=\"box\">"), QStringLiteral("</mml:menclose>"), options);
}

QString RyEToken::_mathMlMatrix(const RyEOptions& options) const
{
    // Row r takes the r-th cell of every column. Only columns that start
    // inside the list are written; a position on a blank or past the list
    // is an empty cell. The cells are converted one by one, never as a list,
    // so no base and no "*" pass from one cell to the next.
    const ExportMatrixLayout layout = exportMatrixLayout(firstList);
    QString markup = QStringLiteral("<mml:mrow><mml:mtable>");
    for (int r = 0; r < layout.rowCount; ++r) {
        markup += QLatin1String("<mml:mtr>");
        for (const RyEToken* cell : layout.cellsOfRow(firstList, r)) {
            markup += QLatin1String("<mml:mtd>");
            if (cell) {
                bool absorbed = false;
                markup += cell->GetMathML(QString(), absorbed, options);
            }
            markup += QLatin1String("</mml:mtd>");
        }
        markup += QLatin1String("</mml:mtr>");
    }
    markup += QLatin1String("</mml:mtable></mml:mrow>");
    return markup;
}
