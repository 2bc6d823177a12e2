// The main road of every 2D page: the plane laid out, three curves sampled
// (discontinuity search, sampling, edge and jump passes, refinements) and
// drawn, at 1000 x 800 pixels. The functions are y = x^2 - 4, y = 1/(x - 3)
// (with its denominator) and y = tan(x), compiled by hand as the compile
// leaves them, on the factory function plane from -10 to 10.
//
// Rows: the whole page, and its parts one by one: the layout, the sampling
// of each function, the drawing of the three. Counters: evaluations per
// function per paint (every Fox point, block or single), and samples. The
// far-line search of one function's two sides, from its values alone, with
// its evaluations.
//
// Then a 3D page of the factory space (-10 to 10 on every axis) with one
// surface, z = sin(x)cos(y) or z = ±sqrt(16 - x^2 - y^2), shaded or as a
// mesh, at several resolutions: every paint lays the space out, frees the
// previous picture, samples the surface into elements and paints them with
// the axes and the grid, the view still or turned by the rotation tick
// first. Counters: evaluations and elements per paint.

#include "QtBenchmarkMain.h"

#include "canvas/RyCurveProximity.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"
#include "plot/FarLines.h"
#include "plot/RyDomainOverlay.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RyPlane5.h"
#include "plot/RyPlaneMouseRects.h"
#include "plot/RySpace3D.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr int PageWidth = 1000;
constexpr int PageHeight = 800;

struct Curve {
    const char* expression;
    const char* denominator;
};
const Curve Curves[] = { { "X^2-4", "" }, { "1/(X-3)", "X-3" }, { "TAN(X)", "" } };

RyExecArray compiled(const char* text)
{
    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(QString::fromLatin1(text)), array);
    RawExec2FunctionExec(array, false);
    return array;
}

// A page: an image, the plane laid out on it, and the three functions.
struct Page {
    Page()
        : image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied)
    {
        plane.options.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.options.AngleSystem = AS_RADIANS;
        plane.options.SetPlane(-10, 10, -10, 10);
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        layOut();
        for (int i = 0; i < 3; ++i) {
            functions[i].reset(new RyFunction5(&plane));
            RyFunction5& f = *functions[i];
            f.options.Initialize(i);
            f.execArrays.append(compiled(Curves[i].expression));
            f.denominatorExec = compiled(Curves[i].denominator);
            f.components.SetType(FT_CARTESIAN, true);
            f.isValid = true;
            f.SetActiveExec(0, true);
        }
    }

    void layOut() { plane.SetRect(QRect(0, 0, PageWidth, PageHeight), &painter, rects); }

    void sample(int i) { functions[i]->RegenerateAllBUTExec(false, false); }

    void draw()
    {
        marks.clear();
        for (auto& f : functions)
            f->DrawCurve(&painter, marks, 255, f->options.Pen.widthF(), 1, false);
        for (const RyDomainOverlay& mark : qAsConst(marks))
            mark.Draw(&painter, 1);
    }

    QImage image;
    QPainter painter;
    RyPlane5 plane;
    RyPlaneMouseRects rects;
    std::unique_ptr<RyFunction5> functions[3];
    QVector<RyDomainOverlay> marks;
};

void countEvaluations(benchmark::State& state, const Page& page, const qint64 before[3])
{
    const double paints = double(state.iterations());
    const char* names[] = { "evaluations x^2-4", "evaluations 1/(x-3)", "evaluations tan x" };
    for (int i = 0; i < 3; ++i)
        state.counters[names[i]] = double(page.functions[i]->evaluationCount - before[i]) / paints;
}

} // namespace

// Layout, sampling and drawing of the three curves: what a paint of such a
// page costs besides the grid and the axes.
static void BM_PlotPage(benchmark::State& state)
{
    Page page;
    qint64 before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = page.functions[i]->evaluationCount;
    for (auto _ : state) {
        page.layOut();
        for (int i = 0; i < 3; ++i)
            page.sample(i);
        page.draw();
    }
    countEvaluations(state, page, before);
}
BENCHMARK(BM_PlotPage)->Unit(benchmark::kMillisecond);

// The same page with its background, grid and axes drawn first.
static void BM_PlotPageWithAxes(benchmark::State& state)
{
    Page page;
    for (auto _ : state) {
        page.layOut();
        page.plane.DrawBackgroundAndGrid(&page.painter);
        page.plane.DrawB(&page.painter, false, false);
        for (int i = 0; i < 3; ++i)
            page.sample(i);
        page.draw();
    }
}
BENCHMARK(BM_PlotPageWithAxes)->Unit(benchmark::kMillisecond);

static void BM_PlotLayout(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        page.layOut();
}
BENCHMARK(BM_PlotLayout)->Unit(benchmark::kMicrosecond);

// One function's regeneration: discontinuity search (the denominator is
// sampled like a curve), sampling, edge and jump passes, refinement.
static void BM_PlotSampling(benchmark::State& state)
{
    Page page;
    const int i = int(state.range(0));
    const qint64 before = page.functions[i]->evaluationCount;
    for (auto _ : state)
        page.sample(i);
    state.counters["evaluations"] = double(page.functions[i]->evaluationCount - before) / state.iterations();
    state.counters["samples"] = page.functions[i]->pointLists.at(0).entries.size();
    state.SetLabel(Curves[i].expression);
}
BENCHMARK(BM_PlotSampling)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same regeneration done from nothing each time, as after an edit: the
// kept sampling is forgotten first, so that the points-of-interest search
// and its refinements run at every iteration.
static void BM_PlotSearch(benchmark::State& state)
{
    Page page;
    const int i = int(state.range(0));
    RyFunction5& f = *page.functions[i];
    const qint64 before = f.evaluationCount;
    for (auto _ : state) {
        f.forgetKeptState();
        page.sample(i);
    }
    state.counters["evaluations"] = double(f.evaluationCount - before) / state.iterations();
    state.counters["points"] = f.pointsOfInterest.size();
    state.SetLabel(Curves[i].expression);
}
BENCHMARK(BM_PlotSearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The search of curves rich in inflections, done from nothing each time as
// above: x^3 (0), sin x (1), x e^(-x^2) (2) and tanh x (3), each placed by
// the halving of a five-point second difference.
static void BM_PlotInflectionSearch(benchmark::State& state)
{
    Page page;
    const char* texts[] = { "X^3", "SIN(X)", "X*EXP(-X^2)", "TANH(X)" };
    const int which = int(state.range(0));
    RyFunction5 f(&page.plane);
    f.options.Initialize(0);
    f.execArrays.append(compiled(texts[which]));
    f.components.SetType(FT_CARTESIAN, true);
    f.isValid = true;
    f.SetActiveExec(0, true);
    const qint64 before = f.evaluationCount;
    for (auto _ : state) {
        f.forgetKeptState();
        f.RegenerateAllBUTExec(false, false);
    }
    state.counters["evaluations"] = double(f.evaluationCount - before) / state.iterations();
    int inflections = 0;
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        inflections += poi.type == POI_INFLECTION || poi.type == POI_HORIZONTAL_INFLECTION;
    state.counters["inflections"] = inflections;
    state.SetLabel(texts[which]);
}
BENCHMARK(BM_PlotInflectionSearch)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The far-line search of both sides of one function, read from its values
// alone: a rational function less its oblique part (0), whose far readings
// carry the rounding of its parts; tan⁻¹ x (1); x² (2), which has none;
// sin x / x (3), decided from the band it narrows into; x/3 + ln x / x (4),
// an oblique line on one side; a logistic curve (5), whose exponential
// overflows far out. Counter: evaluations per search of both sides.
static void BM_PlotFarLines(benchmark::State& state)
{
    const std::function<double(double)> functions[] = {
        [](double x) { return x * x / (x + 1) - x; },
        [](double x) { return std::atan(x); },
        [](double x) { return x * x; },
        [](double x) { return std::sin(x) / x; },
        [](double x) { return x > 0 ? x / 3 + std::log(x) / x : UndefinedNumber; },
        [](double x) {
            const double e = std::exp(0.03 * x);
            return std::isfinite(e) ? 75 * e / (34 + 420 * e) : UndefinedNumber;
        },
    };
    const std::function<double(double)>& g = functions[state.range(0)];
    qint64 evaluations = 0;
    const FarLines::Value f = [&](double x) {
        ++evaluations;
        return g(x);
    };
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const int side : { -1, 1 })
            found += FarLines::OnSide(f, side, 10, 10).found;
    }
    state.counters["evaluations"] = double(evaluations) / double(state.iterations());
    state.counters["lines"] = found;
}
BENCHMARK(BM_PlotFarLines)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Where a function's sampling time goes: 0 the discontinuity search alone
// (the denominator sampled and its sign changes refined), 1 the samples of
// the function alone (filler, one block evaluation, window test), 2 the
// samples with the edge and jump passes.
static void BM_PlotSamplingStages(benchmark::State& state)
{
    Page page;
    const int i = int(state.range(0));
    const int stage = int(state.range(1));
    RyFunction5& f = *page.functions[i];
    f.RegenerateDomain(false);
    const qint64 before = f.evaluationCount;
    for (auto _ : state) {
        f.pointsOfInterest.clear();
        f.pointLists.clear();
        if (stage == 0) {
            f.GenerateDiscontinuities();
        } else {
            f.SetActiveExec(0, true);
            f.GenerateCartesian(false);
            if (stage == 2)
                f.AdjustBreaks();
        }
    }
    state.counters["evaluations"] = double(f.evaluationCount - before) / state.iterations();
    state.SetLabel(Curves[i].expression);
}
BENCHMARK(BM_PlotSamplingStages)->ArgsProduct({ { 0, 1, 2 }, { 0, 1, 2 } })->Unit(benchmark::kMicrosecond);

// The drawing of the three sampled curves and their marks.
static void BM_PlotDrawing(benchmark::State& state)
{
    Page page;
    for (int i = 0; i < 3; ++i)
        page.sample(i);
    for (auto _ : state)
        page.draw();
}
BENCHMARK(BM_PlotDrawing)->Unit(benchmark::kMillisecond);

// The drawing of one sampled curve with its marks: which curve the drawing
// time goes to.
static void BM_PlotDrawingOne(benchmark::State& state)
{
    Page page;
    const int i = int(state.range(0));
    page.sample(i);
    RyFunction5& f = *page.functions[i];
    for (auto _ : state) {
        page.marks.clear();
        f.DrawCurve(&page.painter, page.marks, 255, f.options.Pen.widthF(), 1, false);
        for (const RyDomainOverlay& mark : qAsConst(page.marks))
            mark.Draw(&page.painter, 1);
    }
    state.SetLabel(Curves[i].expression);
}
BENCHMARK(BM_PlotDrawingOne)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The other 2D kinds on the same page, each compiled by hand as the compile
// leaves it: a function of `kind` with one array per text (the first
// valid), sampled and drawn as a page does at every paint.
struct KindCurve {
    KindCurve(Page& page, RyFunctionType kind, std::initializer_list<const char*> texts)
        : function(&page.plane)
    {
        function.options.Initialize(int(kind));
        function.options.constantSet = &constants;
        for (const char* text : texts) {
            function.execArrays.append(compiled(text));
            function.execArrays.last().valid = function.execArrays.size() == 1;
        }
        function.components.SetType(kind, true);
        function.isValid = true;
        function.String2Domain(QString());
        function.SetActiveExec(0, true);
    }

    // An implicit relation left = right.
    static void makeRelation(KindCurve& curve, const char* left, const char* right)
    {
        curve.function.leftSideExec = compiled(left);
        curve.function.rightSideExec = compiled(right);
    }

    void sampleAndDraw(Page& page)
    {
        function.RegenerateAllBUTExec(false, false);
        page.marks.clear();
        function.DrawCurve(&page.painter, page.marks, 255, function.options.Pen.widthF(), 1, false);
        for (const RyDomainOverlay& mark : qAsConst(page.marks))
            mark.Draw(&page.painter, 1);
    }

    RyConstantSet constants;
    RyFunction5 function;
};

void countKindEvaluations(benchmark::State& state, const RyFunction5& f, qint64 before)
{
    state.counters["evaluations"] = double(f.evaluationCount - before) / double(state.iterations());
    int samples = 0;
    for (const RyDisplayList& list : f.pointLists)
        samples += list.entries.size();
    state.counters["samples"] = samples;
}

// Polar r = 2 sin(3θ) (0), parametric x = cos(3t), y = sin(2t) (1), and
// the hyperbola x = sec t, y = tan t (2), which leaves the plot toward its
// poles and comes back: sampling, points of interest and drawing.
static void BM_PlotPolarParametric(benchmark::State& state)
{
    Page page;
    const auto make = [&page](int which) {
        switch (which) {
        case 0:
            return std::make_unique<KindCurve>(
                page, FT_POLAR, std::initializer_list<const char*> { "2*SIN(3*X)" });
        case 1:
            return std::make_unique<KindCurve>(
                page, FT_PARAMETRIC, std::initializer_list<const char*> { "COS(3*X)", "SIN(2*X)" });
        default:
            return std::make_unique<KindCurve>(
                page, FT_PARAMETRIC, std::initializer_list<const char*> { "1/COS(X)", "TAN(X)" });
        }
    };
    const std::unique_ptr<KindCurve> curve = make(int(state.range(0)));
    const qint64 before = curve->function.evaluationCount;
    for (auto _ : state)
        curve->sampleAndDraw(page);
    countKindEvaluations(state, curve->function, before);
    const char* labels[] = { "r = 2 sin 3θ", "x = cos 3t, y = sin 2t", "x = sec t, y = tan t" };
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_PlotPolarParametric)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The sampling alone of the curves of BM_PlotPolarParametric: the polar
// curve with its edge pass, the parametric ones with their breaks; and (3)
// the half circle x = (1 - t^2)/(1 + t^2), y = 2t/(1 + t^2) over
// 0 <= t <= 1000, run through a million times faster at its start than at
// its end.
static void BM_PlotCurveSampling(benchmark::State& state)
{
    Page page;
    const int which = int(state.range(0));
    const std::initializer_list<const char*> texts[] = { { "2*SIN(3*X)" }, { "COS(3*X)", "SIN(2*X)" },
        { "1/COS(X)", "TAN(X)" }, { "(1-X^2)/(1+X^2)", "2*X/(1+X^2)" } };
    KindCurve curve(page, which == 0 ? FT_POLAR : FT_PARAMETRIC, texts[which]);
    RyFunction5& f = curve.function;
    f.RegenerateDomain(false);
    if (which == 3) {
        f.domain.low = 0;
        f.domain.high = 1000;
    }
    const qint64 before = f.evaluationCount;
    for (auto _ : state) {
        f.pointLists.clear();
        f.SetActiveExec(0, true);
        if (which == 0) {
            f.GeneratePolar();
            f.AdjustBreaks();
        } else {
            f.GenerateParametric();
        }
    }
    state.counters["evaluations"] = double(f.evaluationCount - before) / state.iterations();
    state.counters["samples"] = f.pointLists.at(0).entries.size();
    const char* labels[]
        = { "r = 2 sin 3θ", "x = cos 3t, y = sin 2t", "x = sec t, y = tan t", "half circle, 0 ≤ t ≤ 1000" };
    state.SetLabel(labels[which]);
}
BENCHMARK(BM_PlotCurveSampling)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Implicit relations traced over 150 x 150 cells: x^2 + y^2 = 25 (0),
// sin x = cos y (1), the level curve sqrt(9 - x^2 - y^2) = 2 (2), whose
// left side has no value beyond the circle of radius 3, and the equations in
// x alone tan x tan 4x = 1 (3), whose roots lie beside poles,
// 3^(2x) - 18 3^x + 81 = 0 (4), a double root, x + e^x = 2 (5), a simple
// one, and (x - 1)^2 (x + 2) = 0 (6), both, traced and drawn.
static void BM_PlotImplicit(benchmark::State& state)
{
    Page page;
    struct Relation {
        const char* difference;
        const char* left;
        const char* right;
        const char* label;
    };
    static const Relation relations[] = { { "X^2+Y^2-25", "X^2+Y^2", "25", "x^2 + y^2 = 25" },
        { "SIN(X)-COS(Y)", "SIN(X)", "COS(Y)", "sin x = cos y" },
        { "SQRT(9-X^2-Y^2)-2", "SQRT(9-X^2-Y^2)", "2", "sqrt(9 - x^2 - y^2) = 2" },
        { "TAN(X)*TAN(4*X)-1", "TAN(X)*TAN(4*X)", "1", "tan x tan 4x = 1" },
        { "3^(2*X)-18*3^X+81", "3^(2*X)-18*3^X+81", "0", "3^(2x) - 18 3^x + 81 = 0" },
        { "X+EXP(X)-2", "X+EXP(X)", "2", "x + e^x = 2" },
        { "(X-1)^2*(X+2)", "(X-1)^2*(X+2)", "0", "(x - 1)^2 (x + 2) = 0" } };
    const Relation& relation = relations[state.range(0)];
    KindCurve curve(page, FT_RELATION, { relation.difference });
    KindCurve::makeRelation(curve, relation.left, relation.right);
    const qint64 before = curve.function.evaluationCount;
    for (auto _ : state)
        curve.sampleAndDraw(page);
    countKindEvaluations(state, curve.function, before);
    state.SetLabel(relation.label);
}
BENCHMARK(BM_PlotImplicit)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The slope field dy/dx = x - y at slopeRatio 1 (0) and 0.333333333 (1).
static void BM_PlotSlopeField(benchmark::State& state)
{
    Page page;
    KindCurve curve(page, FT_SLOPEFIELD, { "X-Y" });
    curve.function.options.slopeRatio = state.range(0) == 0 ? 1 : 0.333333333;
    const qint64 before = curve.function.evaluationCount;
    for (auto _ : state)
        curve.sampleAndDraw(page);
    countKindEvaluations(state, curve.function, before);
    state.SetLabel(state.range(0) == 0 ? "slopeRatio 1" : "slopeRatio 1/3");
}
BENCHMARK(BM_PlotSlopeField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A family of y = a x^2 - 4 over a, delta 0.5 and 5 steps either side:
// every member sampled and drawn, and the present value restored.
static void BM_PlotFamily(benchmark::State& state)
{
    Page page;
    KindCurve curve(page, FT_CARTESIAN, { "A*X^2-4" });
    RyConstant* a = curve.constants.constant(QStringLiteral("a"));
    a->setValue(0);
    a->setDelta(0.5);
    curve.constants.setSteps(5);
    curve.constants.setFamily(0);
    curve.function.RegenerateAllBUTExec(false, false);
    const qint64 before = curve.function.evaluationCount;
    for (auto _ : state) {
        page.marks.clear();
        curve.function.DrawFamily(&page.painter, page.marks, 0, 0.5, true, 1, false);
    }
    countKindEvaluations(state, curve.function, before);
}
BENCHMARK(BM_PlotFamily)->Unit(benchmark::kMillisecond);

// A page's paint of the family y = a x^2, a from 0 to 2 by 0.2 (11
// members), its present value 1: the page regenerates the function, then
// draws the family. 0: painted again with nothing changed; 1: the present
// value moved (1, then 1.2, in turn) before each paint, as a slider does.
static void BM_PlotFamilyPaint(benchmark::State& state)
{
    Page page;
    KindCurve curve(page, FT_CARTESIAN, { "A*X^2" });
    // As a compile records it: the kept sampling is keyed on a's value.
    curve.function.usesA = true;
    RyConstant* a = curve.constants.constant(QStringLiteral("a"));
    a->setValue(1);
    a->setDelta(0.2);
    curve.constants.setSteps(5);
    curve.constants.setFamily(0);
    const bool moved = state.range(0) == 1;
    curve.function.RegenerateAllBUTExec(false, false);
    const qint64 before = curve.function.evaluationCount;
    int paints = 0;
    for (auto _ : state) {
        if (moved) {
            a->adjustValue(paints % 2 ? 1.2 : 1.0);
            curve.function.RegenerateAllBUTExec(false, false);
        }
        ++paints;
        page.marks.clear();
        curve.function.DrawFamily(&page.painter, page.marks, 0, 0.5, true, 1, false);
    }
    countKindEvaluations(state, curve.function, before);
    state.SetLabel(moved ? "present value moved" : "nothing changed");
}
BENCHMARK(BM_PlotFamilyPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Hover: curveNear and pointsOfInterestNear over 10 sampled functions of the kinds
// above, at 1000 pointer positions across the page; time per 1000.
static void BM_PlotHover(benchmark::State& state)
{
    Page page;
    std::vector<std::unique_ptr<KindCurve>> curves;
    const auto add = [&](RyFunctionType kind, std::initializer_list<const char*> texts) {
        curves.emplace_back(new KindCurve(page, kind, texts));
        return curves.back().get();
    };
    add(FT_CARTESIAN, { "X^2-4" });
    add(FT_CARTESIAN, { "1/(X-3)" })->function.denominatorExec = compiled("X-3");
    add(FT_CARTESIAN, { "TAN(X)" });
    add(FT_CARTESIAN, { "SQRT(X)", "-SQRT(X)" })->function.execArrays[1].valid = true;
    add(FT_INVERSE, { "X^2/4" });
    add(FT_POLAR, { "2*SIN(3*X)" });
    add(FT_PARAMETRIC, { "COS(3*X)", "SIN(2*X)" });
    KindCurve::makeRelation(*add(FT_RELATION, { "X^2+Y^2-25" }), "X^2+Y^2", "25");
    add(FT_COMPLEX, { "3", "8", "0", "0", "0" });
    add(FT_SLOPEFIELD, { "X-Y" });
    qint64 before = 0;
    for (auto& curve : curves) {
        curve->function.RegenerateAllBUTExec(false, false);
        before += curve->function.evaluationCount;
    }
    QVector<QPointF> pointers;
    for (int i = 0; i < 1000; ++i)
        pointers << QPointF(5 + (i * 37) % 990, 5 + (i * 53) % 790);
    int hits = 0;
    QVector<RyPointOfInterest> found;
    for (auto _ : state) {
        for (const QPointF& pointer : qAsConst(pointers)) {
            for (auto& curve : curves) {
                RyPoint point;
                QPointF screen;
                int list;
                double parameter;
                if (curveNear(curve->function, pointer, point, screen, list, parameter)) {
                    ++hits;
                    break;
                }
            }
            found.clear();
            for (int i = 0; i < int(curves.size()); ++i)
                pointsOfInterestNear(curves[i]->function, pointer, found, i);
        }
    }
    qint64 after = 0;
    for (auto& curve : curves)
        after += curve->function.evaluationCount;
    state.counters["evaluations"] = double(after - before) / double(state.iterations());
    state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PlotHover)->Unit(benchmark::kMillisecond);
namespace
{

// The surfaces of the 3D page: z = sin(x)cos(y), and the two halves of
// z = ±sqrt(16 - x^2 - y^2).
const QStringList Surfaces[] = { { "SIN(X)*COS(Y)" }, { "SQRT(16-X^2-Y^2)", "-SQRT(16-X^2-Y^2)" } };

struct SurfacePage {
    SurfacePage(int surface, int resolution, bool shaded)
        : image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied)
        , function(&plane)
    {
        plane.options.AngleSystem = AS_RADIANS;
        options.Initialise(PT_SPACE, QStringLiteral("Space"));
        options.surfaceResolution = quint8(resolution);
        options.useShading = shaded;
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        space.Initialise(image.rect(), options, &painter, rects);
        function.options.Initialize(0);
        for (const QString& text : Surfaces[surface])
            function.execArrays.append(compiled(text.toLatin1().constData()));
        function.components.SetType(FT_SURFACE, true);
        function.hasPlusMinus = Surfaces[surface].size() > 1;
        function.isValid = true;
        function.space = &space;
        function.SetActiveExec(0, true);
    }

    // One paint of the page as its paint event makes it.
    void paint()
    {
        space.SetRect(image.rect(), &painter, rects);
        space.startDrawing();
        function.RegenerateAllBUTExec(false, true);
        space.addAxesElements();
        space.addGridElements();
        space.addDrawingElements(function.elements3D, 0);
        space.draw(&painter);
    }

    QImage image;
    QPainter painter;
    RyPlane5 plane;
    RyPlaneMouseRects rects;
    RyOptionSpace3D options;
    RySpace3D space;
    RyFunction5 function;
};

} // namespace

// Arguments: the surface (0 sin x cos y, 1 the plus-minus sphere), the
// resolution, shaded (1) or mesh (0), and the view still (0) or turned by
// 0.1 radian before each paint (1), as the rotation timer does every tick.
static void BM_SurfacePage(benchmark::State& state)
{
    const int surface = int(state.range(0));
    SurfacePage page(surface, int(state.range(1)), state.range(2) != 0);
    const bool turning = state.range(3) != 0;
    page.paint(); // the first paint fits the box to the page
    const qint64 before = page.function.evaluationCount;
    for (auto _ : state) {
        if (turning)
            page.options.rotateZ(0.1);
        page.paint();
    }
    state.counters["evaluations"] = double(page.function.evaluationCount - before) / state.iterations();
    state.counters["elements"] = page.function.elements3D.size();
    state.SetLabel(surface == 0 ? "sin(x)cos(y)" : "+-sqrt(16-x^2-y^2)");
}
BENCHMARK(BM_SurfacePage)
    ->ArgsProduct({ { 0 }, { 20, 50, 120, 255 }, { 1, 0 }, { 0, 1 } })
    ->ArgsProduct({ { 1 }, { 50, 120 }, { 1, 0 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

// The surface alone, without the paint: sampling and elements of one
// regeneration, shaded (1) or mesh (0), at the resolution given.
static void BM_SurfaceSampling(benchmark::State& state)
{
    SurfacePage page(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    page.paint();
    for (auto _ : state) {
        page.space.startDrawing();
        page.function.RegenerateAllBUTExec(false, true);
    }
    state.counters["elements"] = page.function.elements3D.size();
}
BENCHMARK(BM_SurfaceSampling)
    ->ArgsProduct({ { 0, 1 }, { 50, 255 }, { 1, 0 } })
    ->Unit(benchmark::kMillisecond);

RY_QT_GUI_BENCHMARK_MAIN();
