#include "dialogs/FunctionLines.h"

#include "canvas/RyGraphWidget.h"
#include "equation/NamedFunction.h"
#include "equation/RyEquation6.h"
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

// A typed line as the page keeps it: in lower case, but for the capital name
// of a function it begins with, so that a book's f and F on one page keep
// two names in every text shown (F(x) = √(x + 3) − 2). The compile reads a
// name in either case.
QString enteredLine(const QString& typed)
{
    QString line = typed.toLower();
    int first = 0;
    while (first < typed.size() && typed.at(first).isSpace())
        ++first;
    if (first >= typed.size() || typed.at(first) < QLatin1Char('A') || typed.at(first) > QLatin1Char('Z'))
        return line;
    RyEquation6 parser;
    if (beginsWithFunctionName(RyFunction5::ExecuteTextOf(parser, line, false).text))
        line[first] = typed.at(first);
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
