#include "dialogs/FunctionLines.h"

#include "canvas/RyGraphWidget.h"
#include "equation/NamedFunction.h"
#include "equation/RyEquation6.h"
#include "function/PrintedNotations.h"
#include "function/RyFunction5.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace
{

int styleIndex(int line)
{
    const int n = RyOptionGraph4::FunctionStyles;
    return ((line % n) + n) % n;
}

} // namespace

QString functionListText(const RyGraphWidget& graph)
{
    QStringList entries;
    for (const RyFunction5& function : graph.functions()) {
        if (!function.isSystemRelation)
            entries << function.options.Entered;
    }
    return entries.join(QLatin1Char('\n'));
}

namespace
{

bool isCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Whether the capital at `at` of a typed line names a point, P(1, 2) or
// P = (1, 2): the line as the page keeps it (`line`) with that capital alone
// put back, read into its parts as the compile reads them, is a list of
// points in which a part names a point. Only a capital before brackets, or
// before an "=" and brackets, is asked.
bool namesPointAt(const QString& line, int at, QChar capital)
{
    int next = at + 1;
    while (next < line.size() && line.at(next).isSpace())
        ++next;
    // A = (1, 4, 2), as books print a point with its name.
    if (next < line.size() && line.at(next) == QLatin1Char('=')) {
        ++next;
        while (next < line.size() && line.at(next).isSpace())
            ++next;
    }
    if (next >= line.size() || (line.at(next) != QLatin1Char('(') && line.at(next) != QLatin1Char('<')))
        return false;
    RyFunction5 parts;
    parts.options.Entered = line;
    parts.options.Entered[at] = capital;
    parts.DissectEntered();
    if (parts.components.CountType(FC_FIRST) > 0)
        return false;
    return std::any_of(parts.components.items.cbegin(), parts.components.items.cend(),
        [](const RyFunctionComponent& part) { return part.type == FC_PLAIN && namesPoint(part.text); });
}

// A typed line as the page keeps it: in lower case, but for the capital name
// of a function it begins with and the capital names of points, so that a
// book's f and F on one page keep two names in every text shown (F(x) = √(x
// + 3) − 2), and P(1, 2) stays the point P rather than the polar point p(1,
// 2), and Arg z stays the principal argument. The compile reads a
// function's name in either case.
QString enteredLine(const QString& typed)
{
    QString line = typed.toLower();
    if (line == typed)
        return line;
    int first = 0;
    while (first < typed.size() && typed.at(first).isSpace())
        ++first;
    // The name of a chain as books print it stands after the curve's
    // letter and its "=": y = G(x) = ….
    int chained = first + 1;
    while (chained < typed.size() && typed.at(chained).isSpace())
        ++chained;
    if (chained < typed.size() && typed.at(chained) == QLatin1Char('='))
        ++chained;
    while (chained < typed.size() && typed.at(chained).isSpace())
        ++chained;
    const bool capitalFirst = first < typed.size() && isCapital(typed.at(first));
    const bool capitalChained = chained < typed.size() && isCapital(typed.at(chained));
    if (capitalFirst || capitalChained) {
        RyEquation6 parser;
        const QString execute = RyFunction5::ExecuteTextOf(parser, line, false).text;
        if (capitalFirst && namesFunctionAtStart(execute))
            line[first] = typed.at(first);
        if (capitalChained && chainedHeadAt(execute) > 0)
            line[chained] = typed.at(chained);
    }
    // A letter that lowers into two (İ) leaves the positions apart: no
    // capital is looked for then.
    const QString lowered = line;
    for (int at = 0; lowered.size() == typed.size() && at < typed.size(); ++at) {
        if (isCapital(typed.at(at)) && lowered.at(at) != typed.at(at)
            && namesPointAt(lowered, at, typed.at(at)))
            line[at] = typed.at(at);
    }
    // Arg, the principal argument, which arg in a range is not.
    if (lowered.size() == typed.size())
        for (const int at : PrincipalArgumentsAt(typed))
            line[at] = QLatin1Char('A');
    return line;
}

} // namespace

void rebuildFunctionList(RyGraphWidget& graph, const QString& typed, bool keepEmptyLines)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\n]"));
    QStringList lines = typed.split(lineBreak, Qt::KeepEmptyParts);
    for (QString& line : lines)
        line = enteredLine(line);

    QVector<const RyOptionFunction4*> oldOptions;
    for (const RyFunction5& function : qAsConst(graph.functions())) {
        if (!function.isSystemRelation)
            oldOptions << &function.options;
    }

    QVector<RyFunction5> rebuilt;
    rebuilt.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty() && !keepEmptyLines)
            continue;
        RyFunction5 function;
        function.options
            = i < oldOptions.size() ? *oldOptions.at(i) : graph.graphOptions().functionStyles[styleIndex(i)];
        function.options.Entered = lines.at(i);
        rebuilt.append(function);
    }
    // The old list, which oldOptions points into, goes only now; a copy of
    // a function does not carry its space binding, so the functions are
    // bound where they stay.
    graph.functions().swap(rebuilt);
    graph.BindFunctions();
    graph.SetAllChange(true);
}

const RyOptionFunction4& lineStyle(const RyGraphWidget& graph, int line)
{
    if (line >= 0 && line < graph.functions().size())
        return graph.functions().at(line).options;
    return graph.graphOptions().functionStyles[styleIndex(line)];
}

RyOptionFunction4& defaultStyleToStore(RyGraphWidget& graph, int line)
{
    return graph.graphOptions().functionStyles[std::clamp(line, 0, RyOptionGraph4::FunctionStyles - 1)];
}

int cursorLine(const QTextEdit* box)
{
    return box->textCursor().block().blockNumber();
}
