// A plain-text report of a token tree for inspection: one line per token,
// child lists indented by the path of their list numbers.

#include "core/NumberText.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

#include <QVector>

#include <cstdio>

namespace
{

// Deeper trees are cut off, so that a report never exhausts the stack.
constexpr int MaximumDepth = 200;

// The report appends to `out` piece by piece, and the indent of a child list
// grows and shrinks in place: a report of a large tree makes no string per
// token.
void reportList(const RyETokenList& list, QString& out, QString& indent, int depth);

QLatin1String accentMark(int modifier)
{
    switch (modifier) {
    case 1:
        return QLatin1String(".");
    case 2:
        return QLatin1String(":");
    case 3:
        return QLatin1String("^");
    case 4:
        return QLatin1String("_");
    default:
        return QLatin1String("");
    }
}

// The name of each type; the two types without a name of their own, and
// values outside the list, read as confused.
const QString& typeName(RyETokenTypes type)
{
    static const QVector<QString> names = [] {
        QVector<QString> all(RyETokenTypeCount + 1);
        for (int i = 0; i < RyETokenTypeCount; ++i)
            all[i] = tokenTypeName(static_cast<RyETokenTypes>(i));
        all[TK_COLUMNBREAK].clear();
        all[TK_SPACEDCOLON].clear();
        for (QString& name : all)
            if (name.isEmpty())
                name = QStringLiteral("TK_CONFUSED");
        return all;
    }();
    const int index = static_cast<int>(type);
    return names.at(index >= 0 && index < RyETokenTypeCount ? index : RyETokenTypeCount);
}

void appendNumber(QString& out, int value)
{
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    out.append(QLatin1String(digits, length));
}

// The place of a token in its list as the program writes whole numbers
// (RyC), made once for each place.
const QString& placeText(int i)
{
    thread_local QVector<QString> places;
    while (places.size() <= i)
        places.append(RyC(double(places.size()), 0));
    return places.at(i);
}

void reportChildren(const RyETokenList& list, const char* number, QString& out, QString& indent, int depth)
{
    indent.append(QLatin1String(number));
    reportList(list, out, indent, depth);
    indent.chop(3);
}

void reportToken(const RyEToken& token, QString& out, QString& indent, int depth)
{
    out += typeName(token.type);
    out += QLatin1String(" align = ");
    appendNumber(out, token.extent.align);
    out += QLatin1String(", adjust = ");
    appendNumber(out, token.extent.adjust);
    if (!token.text.isEmpty()) {
        out += QLatin1String(" \"");
        out += token.text;
        out += accentMark(token.modifier);
        out += QLatin1Char('"');
    }
    if (token.tokenValue != 0) {
        out += QLatin1Char(' ');
        appendNumber(out, token.tokenValue);
        out += QLatin1Char(' ');
    }
    out += QLatin1String("\r\n");
    if (depth >= MaximumDepth)
        return;
    reportChildren(token.firstList, " 1 ", out, indent, depth + 1);
    reportChildren(token.secondList, " 2 ", out, indent, depth + 1);
    reportChildren(token.thirdList, " 3 ", out, indent, depth + 1);
}

void reportList(const RyETokenList& list, QString& out, QString& indent, int depth)
{
    for (int i = 0; i < list.count(); ++i) {
        out += indent;
        out += placeText(i);
        out += QLatin1String(" - ");
        if (const RyEToken* token = list.GetAt(i))
            reportToken(*token, out, indent, depth);
        else
            out += QLatin1String("TK_ERROR align = 0, adjust = 0\r\n"); // a null entry stands for TK_ERROR
    }
}

} // namespace

void RyEToken::Report(QString& out, const QString& indent) const
{
    QString working = indent;
    reportToken(*this, out, working, 0);
}

void RyETokenList::Report(QString& out, const QString& indent) const
{
    QString working = indent;
    reportList(*this, out, working, 0);
}
