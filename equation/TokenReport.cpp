// A plain-text report of a token tree for inspection: one line per token,
// child lists indented by the path of their list numbers.

#include "core/NumberText.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

namespace
{

// Deeper trees are cut off, so that a report never exhausts the stack.
constexpr int MaximumDepth = 200;

void reportList(const RyETokenList& list, QString& out, const QString& indent, int depth);

QString accentMark(int modifier)
{
    switch (modifier) {
    case 1:
        return QStringLiteral(".");
    case 2:
        return QStringLiteral(":");
    case 3:
        return QStringLiteral("^");
    case 4:
        return QStringLiteral("_");
    default:
        return QString();
    }
}

void reportToken(const RyEToken& token, QString& out, const QString& indent, int depth)
{
    // The two types without a name of their own, and values outside the
    // list, read as confused.
    QString name = tokenTypeName(token.type);
    if (name.isEmpty() || token.type == TK_COLUMNBREAK || token.type == TK_SPACEDCOLON)
        name = QStringLiteral("TK_CONFUSED");
    out += name;
    out += QStringLiteral(" align = %1, adjust = %2").arg(token.extent.align).arg(token.extent.adjust);
    if (!token.text.isEmpty())
        out += QStringLiteral(" \"") + token.text + accentMark(token.modifier) + QLatin1Char('"');
    if (token.tokenValue != 0)
        out += QLatin1Char(' ') + QString::number(token.tokenValue) + QLatin1Char(' ');
    out += QStringLiteral("\r\n");
    if (depth >= MaximumDepth)
        return;
    reportList(token.firstList, out, indent + QStringLiteral(" 1 "), depth + 1);
    reportList(token.secondList, out, indent + QStringLiteral(" 2 "), depth + 1);
    reportList(token.thirdList, out, indent + QStringLiteral(" 3 "), depth + 1);
}

void reportList(const RyETokenList& list, QString& out, const QString& indent, int depth)
{
    for (int i = 0; i < list.count(); ++i) {
        out += indent + RyC(double(i), 0) + QStringLiteral(" - ");
        if (const RyEToken* token = list.GetAt(i))
            reportToken(*token, out, indent, depth);
        else
            out += QStringLiteral("TK_ERROR align = 0, adjust = 0\r\n"); // a null entry stands for TK_ERROR
    }
}

} // namespace

void RyEToken::Report(QString& out, const QString& indent) const
{
    reportToken(*this, out, indent, 0);
}

void RyETokenList::Report(QString& out, const QString& indent) const
{
    reportList(*this, out, indent, 0);
}
