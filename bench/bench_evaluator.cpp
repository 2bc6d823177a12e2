// The evaluator per call, alone and through RyFunction5::Fox, over 10^6
// points, side by side with muparser's per-call Eval() on the same
// expressions (when the benchmarks find it; the program itself never links
// it) and with the expressions written in C++.
// The counter per_eval is the time of one evaluation.

#include "core/AngleSystem.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#ifdef RY_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace
{

constexpr int PointCount = 1000000;
const double Degrees = RyAngleFactor::of(AS_DEGREES).radiansPerUnit; // as the planes convert

const std::vector<double>& points()
{
    static const std::vector<double> xs = [] {
        std::vector<double> values(PointCount);
        for (int i = 0; i < PointCount; ++i)
            values[i] = -10 + 20.0 * (i + 0.5) / PointCount;
        return values;
    }();
    return xs;
}

void perEvaluation(benchmark::State& state)
{
    state.counters["per_eval"] = benchmark::Counter(
        PointCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Expression {
    const char* executeText; // as the equation engine hands it to the tokenizer
    const char* muparserText;
    double angleFactor;
    bool usesConstants;
};

// clang-format off
const Expression expressions[] = {
    { "X^2-4", "x^2-4", 1, false },
    { "A*X^2+B*X+C", "a*x^2+b*x+c", 1, true },
    { "SIN(X)*COS(X)/(1+X^2)", "sin(x*deg)*cos(x*deg)/(1+x^2)", Degrees, false },
    { "(X^3-2*X)/(X^2-1)", "(x^3-2*x)/(x^2-1)", 1, false },
};
// clang-format on

// The constants a, b, c of a page: 2, -3 and 1/2.
RyConstantSet& constantSet()
{
    static RyConstantSet* set = [] {
        auto* constants = new RyConstantSet;
        constants->constant(0)->setValue(2);
        constants->constant(1)->setValue(-3);
        constants->constant(2)->adjustValue(QStringLiteral("1/2"));
        return constants;
    }();
    return *set;
}

void BM_RyEvaluator(benchmark::State& state)
{
    const Expression& expression = expressions[state.range(0)];
    RyExecArray exec;
    String2RawExec(QString::fromLatin1(expression.executeText), exec);
    RawExec2FunctionExec(exec, false);
    const RyConstantSet* constants = expression.usesConstants ? &constantSet() : nullptr;
    const std::vector<double>& xs = points();
    for (auto _ : state) {
        double sum = 0;
        for (double x : xs)
            sum += EvaluatePostfix(exec, x, SoftUndefinedNumber, expression.angleFactor, constants);
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(expression.muparserText);
    perEvaluation(state);
}
BENCHMARK(BM_RyEvaluator)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same through the function object, as the curve sampler calls it: the
// plane gives the angle unit, the options record the constant set.
void BM_RyFox(benchmark::State& state)
{
    const Expression& expression = expressions[state.range(0)];
    RyPlane5 plane;
    plane.options.AngleSystem = expression.angleFactor == 1 ? AS_RADIANS : AS_DEGREES;
    RyFunction5 function(&plane);
    function.options.constantSet = expression.usesConstants ? &constantSet() : nullptr;
    RyExecArray exec;
    String2RawExec(QString::fromLatin1(expression.executeText), exec);
    RawExec2FunctionExec(exec, false);
    function.execArrays.append(exec);
    function.SetActiveExec(0, true);
    const std::vector<double>& xs = points();
    for (auto _ : state) {
        double sum = 0;
        for (double x : xs)
            sum += function.Fox(x, SoftUndefinedNumber).y;
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(expression.muparserText);
    perEvaluation(state);
}
BENCHMARK(BM_RyFox)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

#ifdef RY_HAVE_MUPARSER
void BM_Muparser(benchmark::State& state)
{
    const Expression& expression = expressions[state.range(0)];
    double x = 0, a = 2, b = -3, c = 0.5;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.DefineVar("c", &c);
    parser.DefineConst("deg", Degrees);
    parser.SetExpr(expression.muparserText);
    parser.Eval(); // parses
    const std::vector<double>& xs = points();
    for (auto _ : state) {
        double sum = 0;
        for (double value : xs) {
            x = value;
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(expression.muparserText);
    perEvaluation(state);
}
BENCHMARK(BM_Muparser)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
#endif

// The same expressions compiled by the C++ compiler, for scale.
void BM_Cpp(benchmark::State& state)
{
    const int which = int(state.range(0));
    volatile double a = 2, b = -3, c = 0.5;
    const std::vector<double>& xs = points();
    for (auto _ : state) {
        double sum = 0;
        for (double x : xs) {
            switch (which) {
            case 0:
                sum += x * x - 4;
                break;
            case 1:
                sum += a * x * x + b * x + c;
                break;
            case 2:
                sum += std::sin(x * Degrees) * std::cos(x * Degrees) / (1 + x * x);
                break;
            default:
                sum += (x * x * x - 2 * x) / (x * x - 1);
                break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(expressions[which].muparserText);
    perEvaluation(state);
}
BENCHMARK(BM_Cpp)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
