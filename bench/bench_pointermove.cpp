// One pointer move over a graph page with the repaint it triggers, as the
// page's input controller and paint handler run it: the hover tip is built
// afresh for the new position, and when the controller asks for a repaint
// the page is painted into a 640 x 480 picture. The page holds five
// functions (one inequality), two 50-row tables of values (one of a
// parametric curve), three tangents, two arc lengths and five marked points,
// and is painted once before timing (the algebra front end is warm). The
// pointer walks a fixed path of 64 pixels across the plot, over curves,
// overlays and empty plane alike.
//
// Rows: the move with its repaint (time per move; counter round_trips, the
// algebra round trips per move, 0 expected), the move and the repaint each
// alone, and the select tool dragging a
// table by 10,000 steps, each its own undo group on a stack without a limit
// (counters: heap bytes held by the stack after the drag, per step and in
// all).
//
// Debug categories are off.

#include "BenchPage.h"
#include "QtBenchmarkMain.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "function/RyMathomaticSession.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace
{

constexpr int PageWidth = 640;
constexpr int PageHeight = 480;

struct Page : BenchPage {
    Page()
        : BenchPage(PageWidth, PageHeight)
    {
        const QStringList entries
            = { "y=x^2-4", "y=sin(x)", "y=x^3/10-x", "y<x/2+1", "x=3cos(t); y=2sin(t); [0,2pi]" };
        for (const QString& entry : entries) {
            RyFunction5 function;
            function.options = page.graphOptions().functionStyles[page.functions().size()];
            function.options.Entered = entry;
            page.functions().append(function);
        }
        // Two tables of 50 rows: of the parabola and of the ellipse.
        const int tableFunctions[2] = { 0, 4 };
        for (int k = 0; k < 2; ++k) {
            auto* table = new RyTableOfValues;
            table->functionIndex = tableFunctions[k];
            table->automatic = false;
            table->start = "0";
            table->increment = "0.1";
            table->count = 50;
            table->origin = QPoint(20 + 300 * k, 20);
            page.AddTableOfValues(table);
        }
        for (int k = 0; k < 3; ++k) {
            auto* tangent = new RyTangentLine;
            tangent->functionIndex = k;
            tangent->xText = QString::number(k - 1);
            page.AddDerivative(tangent);
        }
        for (int k = 0; k < 2; ++k) {
            auto* arc = new RyArcLength;
            arc->functionIndex = k;
            arc->startText = "-2";
            arc->stopText = "1.5";
            page.AddArcLength(arc);
        }
        for (int k = 0; k < 5; ++k) {
            auto* point = new RyMarkedPoint;
            point->xText = QString::number(k - 2);
            point->yText = QString::number(2 - k);
            page.AddMarkedPoint(point);
        }
        start();
    }

    // The controller's handling of a move to `pixel` with the button up or
    // held; the screen position moves with the pixel, so each step is a new
    // position.
    bool move(QPoint pixel, bool held)
    {
        const QPointF at(pixel);
        QMouseEvent event(QEvent::MouseMove, at, at, at + QPointF(1000, 1000), Qt::NoButton,
            held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        return page.controller()->MouseMove(
            &event, &page, page.undoStack(), page.tip(), &page.annotationOptions());
    }
};

void BM_PointerMoveWithRepaint(benchmark::State& state)
{
    Page page;
    QVector<QPoint> path;
    for (int k = 0; k < 64; ++k)
        path.append(QPoint(40 + k * 9, 40 + (k * 37) % 400));
    // One round of the path warms every cache the moves use.
    for (const QPoint& pixel : qAsConst(path)) {
        if (page.move(pixel, false))
            page.paint();
    }
    const int before = RyMathomaticSession::instance().exchanges();
    int step = 0;
    int repaints = 0;
    for (auto _ : state) {
        if (page.move(path.at(step++ % path.size()), false)) {
            page.paint();
            ++repaints;
        }
    }
    state.counters["round_trips"] = benchmark::Counter(
        double(RyMathomaticSession::instance().exchanges() - before), benchmark::Counter::kAvgIterations);
    state.counters["repaints"] = benchmark::Counter(repaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PointerMoveWithRepaint)->Unit(benchmark::kMillisecond);

// The two halves of the row above: the controller's move alone (hover tip
// and hit tests), and the repaint alone after a move has changed the tip.
void BM_PointerMoveAlone(benchmark::State& state)
{
    Page page;
    int step = 0;
    for (auto _ : state)
        page.move(QPoint(40 + (step * 9) % 560, 40 + (step++ * 37) % 400), false);
}
BENCHMARK(BM_PointerMoveAlone)->Unit(benchmark::kMillisecond);

void BM_RepaintAlone(benchmark::State& state)
{
    Page page;
    page.move(QPoint(200, 200), false);
    for (auto _ : state)
        page.paint();
}
BENCHMARK(BM_RepaintAlone)->Unit(benchmark::kMillisecond);

void BM_TableDragSteps(benchmark::State& state)
{
    constexpr int Steps = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        Page page;
        page.page.setMouseMode(0);
        const QRect box = page.page.tablesOfValues().at(0)->boundingRect;
        const QPointF at(box.center());
        QMouseEvent press(QEvent::MouseButtonPress, at, at, at + QPointF(1000, 1000), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        page.page.controller()->LMouseButtonDown(&press, &page.page, page.page.tip());
        const size_t heldBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int k = 1; k <= Steps; ++k)
            page.move(box.center() + QPoint(k % 200, k % 150), true);
        state.PauseTiming();
        const double held = double(mallinfo2().uordblks) - double(heldBefore);
        state.counters["groups"] = double(page.page.undoStack()->GetNumUndo());
        state.counters["bytes_held"] = held;
        state.counters["bytes_per_step"] = held / Steps;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableDragSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

RY_QT_WIDGET_BENCHMARK_MAIN()
