#include "dialogs/FunctionLines.h"

#include "canvas/RyGraphWidget.h"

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

void rebuildFunctionList(RyGraphWidget& graph, const QString& typed, bool keepEmptyLines)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\n]"));
    const QStringList lines = typed.toLower().split(lineBreak, Qt::KeepEmptyParts);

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
