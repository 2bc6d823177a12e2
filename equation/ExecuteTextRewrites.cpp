#include "equation/ExecuteTextRewrites.h"

#include "equation/FunctionNames.h"

namespace
{

void appendRange(QString& out, const QString& text, int from, int to)
{
    out.append(text.constData() + from, to - from);
}

bool startsWithAt(const QString& text, int position, QLatin1String pattern)
{
    return QStringView(text).mid(position).startsWith(pattern);
}

// Where a pattern matches at a "(": the "(" of the group inside it (the
// exponent or the base) and how far after that group's ")" the argument's
// "(" stands.
struct GroupMatch {
    int innerOpen = -1; // -1: no match
    int argumentGap = 0;
};

// Rewrites every group the pattern finds, scanning on from the next position
// after each rewrite. A group is rewritten only when it closes, its inner
// group closes and its argument closes; `build` gives the text that replaces
// everything from the group's "(" up to the argument's ")" (not included).
template <class Match, class Build> void rewriteGroups(QString& text, Match match, Build build)
{
    QString middle;
    for (int position = 0; position < text.size(); ++position) {
        if (text.at(position) != QLatin1Char('('))
            continue;
        const GroupMatch found = match(text, position);
        if (found.innerOpen < 0 || FindClosingBracket(text, position) < 0)
            continue;
        const int innerClose = FindClosingBracket(text, found.innerOpen);
        if (innerClose < 0)
            continue;
        const int argumentOpen = innerClose + found.argumentGap;
        const int argumentClose = FindClosingBracket(text, argumentOpen);
        if (argumentClose < 0)
            continue;
        middle.clear();
        middle.reserve(argumentClose - position + 8);
        build(middle, position, found.innerOpen, innerClose, argumentOpen, argumentClose);
        text.replace(position, argumentClose - position, middle);
    }
}

} // namespace

int FindClosingBracket(const QString& text, int position)
{
    if (position < 0 || position >= text.size())
        return -1;
    if (text.at(position) != QLatin1Char('('))
        return position;
    int depth = 0;
    for (int i = position; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

// (sin^(n)*(x)) becomes ((sin(x))^(n)), and so for every function: the
// power of a function applies to its value, not to its argument.
void rewriteFunctionPowers(QString& text)
{
    const auto match = [](const QString& text, int position) {
        GroupMatch found;
        // One character, the "*" between a power and a bracket group, stands
        // between the exponent and the argument.
        found.argumentGap = 2;
        int caret = position + 1;
        while (caret < text.size() && text.at(caret).unicode() >= 'a' && text.at(caret).unicode() <= 'z')
            ++caret;
        if (caret + 1 < text.size() && text.at(caret) == QLatin1Char('^')
            && text.at(caret + 1) == QLatin1Char('(')
            && powerAppliesToValue(QStringView(text).mid(position + 1, caret - position - 1)))
            found.innerOpen = caret + 1;
        return found;
    };
    // The caret stands right before the exponent's "(".
    rewriteGroups(text, match,
        [&text](QString& middle, int position, int innerOpen, int innerClose, int argumentOpen,
            int argumentClose) {
            middle += QLatin1Char('(');
            appendRange(middle, text, position, innerOpen - 1);
            appendRange(middle, text, argumentOpen, argumentClose);
            middle += QLatin1String("))");
            appendRange(middle, text, innerOpen - 1, innerClose);
        });
}

// (log\(b)(x)) becomes ((log(x))/(log(b))): a logarithm to a base as a
// quotient of common logarithms, in brackets of its own, so that a power or
// a factorial written after the logarithm ("log_2(x)^2", "log_2(4)!") takes
// the whole quotient, as it takes log(x), never the base alone.
void rewriteLogarithmBases(QString& text)
{
    const auto match = [](const QString& text, int position) {
        GroupMatch found;
        found.argumentGap = 1;
        if (startsWithAt(text, position, QLatin1String("(log\\(")))
            found.innerOpen = position + 5;
        return found;
    };
    rewriteGroups(text, match,
        [&text](QString& middle, int, int innerOpen, int innerClose, int argumentOpen, int argumentClose) {
            middle += QLatin1String("((log");
            appendRange(middle, text, argumentOpen, argumentClose);
            middle += QLatin1String("))/(log(");
            appendRange(middle, text, innerOpen + 1, innerClose);
            middle += QLatin1Char(')');
        });
}

// Every "-" becomes "-1*", in place, working from the end.
void expandMinusSigns(QString& text)
{
    const int minusCount = text.count(QLatin1Char('-'));
    if (minusCount == 0)
        return;
    int from = text.size();
    int to = from + 2 * minusCount;
    text.resize(to);
    QChar* data = text.data();
    while (from > 0) {
        const QChar c = data[--from];
        if (c == QLatin1Char('-')) {
            data[--to] = QLatin1Char('*');
            data[--to] = QLatin1Char('1');
        }
        data[--to] = c;
    }
}
