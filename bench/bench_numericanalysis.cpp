// The refinements of points of interest and crossings, as the sampler runs
// them for every curve at every repaint: one call each on a function
// compiled from its execute text, over a row of starting points.

#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"
#include "function/RyNumericAnalysis.h"
#include "plot/RyPlane5.h"
#include "plot/RyPlaneCurve.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

RyFunction5 compiled(RyPlane5* plane, const QString& executeText, RyFunctionType kind = FT_CARTESIAN)
{
    RyFunction5 function(plane);
    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(executeText), array);
    RawExec2FunctionExec(array, false);
    function.execArrays.append(array);
    function.components.SetType(kind, true);
    function.isValid = true;
    function.diffStep = 1e-5;
    function.diffStep2 = 2e-5;
    function.diffStepSquared = 1e-10;
    function.SetActiveExec(0, true);
    return function;
}

struct Plane {
    Plane()
    {
        plane.xAxis = new RyAxis5;
        plane.xAxis->min = -10;
        plane.xAxis->max = 10;
        plane.options.AngleSystem = AS_RADIANS;
    }
    RyPlane5 plane;
};

// A turning point of sin x a little past each maximum and minimum.
void BM_RefineSlope(benchmark::State& state)
{
    Plane p;
    RyFunction5 f = compiled(&p.plane, QStringLiteral("SIN(X)+X^2/50"));
    f.pointsOfInterest.resize(1);
    int i = 0;
    for (auto _ : state) {
        RyPointOfInterest& poi = f.pointsOfInterest[0];
        poi.point = RyPoint(M_PI / 2 + 0.05 + (i++ % 4) * M_PI, 0);
        poi.type = 3;
        f.RefineSlope(0, 0);
        benchmark::DoNotOptimize(poi.point.x);
    }
}
BENCHMARK(BM_RefineSlope);

void BM_RefineX(benchmark::State& state)
{
    Plane p;
    RyFunction5 f = compiled(&p.plane, QStringLiteral("X^3-2*X-1"));
    f.pointsOfInterest.resize(1);
    for (auto _ : state) {
        RyPointOfInterest& poi = f.pointsOfInterest[0];
        poi.point = RyPoint(1.63, f.Fox(1.63, 0).y);
        poi.type = 2;
        f.RefineX(0, 0);
        benchmark::DoNotOptimize(poi.point.x);
    }
}
BENCHMARK(BM_RefineX);

void BM_RefineIntersection(benchmark::State& state)
{
    Plane p;
    RyFunction5 f = compiled(&p.plane, QStringLiteral("X^2"));
    RyFunction5 g = compiled(&p.plane, QStringLiteral("X+2"));
    for (auto _ : state)
        benchmark::DoNotOptimize(RyPlaneCurve(f).RefineIntersection(&g, RyPoint(1.9, 3.9)).x);
}
BENCHMARK(BM_RefineIntersection);

// y = f(x) against x = g(y): every step of the bisection inverts g.
void BM_RefineIntersectionWithInverse(benchmark::State& state)
{
    Plane p;
    RyFunction5 f = compiled(&p.plane, QStringLiteral("2-X"));
    RyFunction5 g = compiled(&p.plane, QStringLiteral("X^2"), FT_INVERSE);
    for (auto _ : state)
        benchmark::DoNotOptimize(RyPlaneCurve(f).RefineIntersection(&g, RyPoint(0.9, 1.1)).x);
}
BENCHMARK(BM_RefineIntersectionWithInverse);

// The refined slope a tangent takes at every regeneration that changes it
// (each animation tick of a constant it follows): a smooth curve, where the
// differences settle, and the vertical tangent of a cube root, where they
// run through every halving.
void BM_SlopeAt(benchmark::State& state)
{
    Plane p;
    RyFunction5 f = compiled(&p.plane, QStringLiteral("SIN(X)+X^2/50"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RyNumericAnalysis(f).SlopeAt(0.3 + (i++ % 4) * 0.7));
}
BENCHMARK(BM_SlopeAt);

void BM_SlopeAtCubeRoot(benchmark::State& state)
{
    Plane p;
    RyFunction5 f = compiled(&p.plane, QStringLiteral("X^(1/3)"));
    for (auto _ : state)
        benchmark::DoNotOptimize(RyNumericAnalysis(f).SlopeAt(0));
}
BENCHMARK(BM_SlopeAtCubeRoot);

} // namespace

BENCHMARK_MAIN();
