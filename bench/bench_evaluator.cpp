// The evaluator side by side with muparser (when the benchmarks find it; the
// program itself never links it) and with the expressions written in C++,
// over 10^6 samples in [-10, 10]. Every row runs the same loop: the samples
// are shared, and each value is stored in an array of results, as a sampler
// keeps them and as muparser's own benchmarks measure it. Angles are radians
// except in the fifth expression, the trigonometric one in degrees.
//
// Rows, each for every expression:
//   BM_RyEvaluator  EvaluatePostfix, one call per sample
//   BM_RyFox        RyFunction5::Fox, one call per sample, as the numeric
//                   routines call it (plane, constant set, freshness check)
//   BM_RyFoxBlock   RyFunction5::Fox over the array of samples at once, as
//                   the curve samplers call it
//   BM_Muparser     muparser's per-call Eval()
//   BM_MuparserBulk muparser's bulk Eval(results, n), on one thread like
//                   everything else here (this muparser build runs it with
//                   OpenMP otherwise)
//   BM_Cpp          the expression compiled by the C++ compiler
//   BM_FoxVsMuparser muparser's store loop (set x, Eval(), store) and the
//                   same loop of RyFunction5::Fox, interleaved: each
//                   iteration times one pass of each, alternating which goes
//                   first, so that both see the same machine. Radian
//                   expressions only. Counters: fox and muparser (time per
//                   call) and ratio (Fox's time over muparser's).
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

#include <chrono>
#include <cmath>
#include <vector>

#ifdef RY_HAVE_MUPARSER
#include <muParser.h>

// The OpenMP runtime that this muparser build brings with it, when it does.
extern "C" __attribute__((weak)) void omp_set_num_threads(int);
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
    bool inDegrees;
    bool usesConstants;
};

// clang-format off
const Expression expressions[] = {
    { "X^2-4", "x^2-4", false, false },
    { "A*X^2+B*X+C", "a*x^2+b*x+c", false, true },
    { "SIN(X)*COS(X)/(1+X^2)", "sin(x)*cos(x)/(1+x^2)", false, false },
    { "(X^3-2*X)/(X^2-1)", "(x^3-2*x)/(x^2-1)", false, false },
    { "SIN(X)*COS(X)/(1+X^2)", "sin(x*deg)*cos(x*deg)/(1+x^2)", true, false },
    { "TANH(X)+SINH(X)/COSH(X)", "tanh(x)+sinh(x)/cosh(x)", false, false },
};
// clang-format on
constexpr int ExpressionCount = int(sizeof(expressions) / sizeof(expressions[0]));

// The constants a, b, c of a page: 2, -3 and 1/2.
constexpr double A = 2, B = -3, C = 0.5;
RyConstantSet& constantSet()
{
    static RyConstantSet* set = [] {
        auto* constants = new RyConstantSet;
        constants->constant(0)->setValue(A);
        constants->constant(1)->setValue(B);
        constants->constant(2)->adjustValue(QStringLiteral("1/2"));
        return constants;
    }();
    return *set;
}

const Expression& expressionOf(benchmark::State& state)
{
    const Expression& expression = expressions[state.range(0)];
    state.SetLabel(std::string(expression.muparserText) + (expression.inDegrees ? " (degrees)" : ""));
    perEvaluation(state);
    return expression;
}

RyExecArray compiled(const Expression& expression)
{
    RyExecArray exec;
    (void)String2RawExec(RyExecuteText::written(QString::fromLatin1(expression.executeText)), exec);
    RawExec2FunctionExec(exec, false);
    return exec;
}

// A function of a page whose unit is the expression's, with the constant set.
struct PageFunction {
    explicit PageFunction(const Expression& expression)
        : function(&plane)
    {
        plane.options.AngleSystem = expression.inDegrees ? AS_DEGREES : AS_RADIANS;
        function.options.constantSet = expression.usesConstants ? &constantSet() : nullptr;
        function.execArrays.append(compiled(expression));
        function.SetActiveExec(0, true);
    }
    RyPlane5 plane;
    RyFunction5 function;
};

void BM_RyEvaluator(benchmark::State& state)
{
    const Expression& expression = expressionOf(state);
    const RyExecArray exec = compiled(expression);
    const RyConstantSet* constants = expression.usesConstants ? &constantSet() : nullptr;
    const double angleFactor = expression.inDegrees ? Degrees : 1;
    const std::vector<double>& xs = points();
    std::vector<double> results(PointCount);
    for (auto _ : state) {
        for (int i = 0; i < PointCount; ++i)
            results[i] = EvaluatePostfix(exec, xs[i], SoftUndefinedNumber, angleFactor, constants);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RyEvaluator)->DenseRange(0, ExpressionCount - 1)->Unit(benchmark::kMillisecond);

void BM_RyFox(benchmark::State& state)
{
    PageFunction page(expressionOf(state));
    const std::vector<double>& xs = points();
    std::vector<double> results(PointCount);
    for (auto _ : state) {
        for (int i = 0; i < PointCount; ++i)
            results[i] = page.function.Fox(xs[i], SoftUndefinedNumber).y;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RyFox)->DenseRange(0, ExpressionCount - 1)->Unit(benchmark::kMillisecond);

void BM_RyFoxBlock(benchmark::State& state)
{
    PageFunction page(expressionOf(state));
    const std::vector<double>& xs = points();
    std::vector<double> results(PointCount);
    for (auto _ : state) {
        page.function.Fox(xs.data(), PointCount, SoftUndefinedNumber, results.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RyFoxBlock)->DenseRange(0, ExpressionCount - 1)->Unit(benchmark::kMillisecond);

#ifdef RY_HAVE_MUPARSER
// The expression parsed by muparser, for one call per sample: x is set
// before each Eval().
struct MuparserFunction {
    explicit MuparserFunction(const Expression& expression)
    {
        parser.DefineVar("x", &x);
        parser.DefineVar("a", &a);
        parser.DefineVar("b", &b);
        parser.DefineVar("c", &c);
        parser.DefineConst("deg", Degrees);
        parser.SetExpr(expression.muparserText);
        parser.Eval(); // parses
    }
    double x = 0, a = A, b = B, c = C;
    mu::Parser parser;
};

void BM_Muparser(benchmark::State& state)
{
    MuparserFunction muparser(expressionOf(state));
    double& x = muparser.x;
    mu::Parser& parser = muparser.parser;
    const std::vector<double>& xs = points();
    std::vector<double> results(PointCount);
    for (auto _ : state) {
        for (int i = 0; i < PointCount; ++i) {
            x = xs[i];
            results[i] = parser.Eval();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Muparser)->DenseRange(0, ExpressionCount - 1)->Unit(benchmark::kMillisecond);

// In bulk mode every variable is an array with a value for each sample.
void BM_MuparserBulk(benchmark::State& state)
{
    const Expression& expression = expressionOf(state);
    if (omp_set_num_threads)
        omp_set_num_threads(1);
    std::vector<double> x = points(), a(PointCount, A), b(PointCount, B), c(PointCount, C);
    mu::Parser parser;
    parser.DefineVar("x", x.data());
    parser.DefineVar("a", a.data());
    parser.DefineVar("b", b.data());
    parser.DefineVar("c", c.data());
    parser.DefineConst("deg", Degrees);
    parser.SetExpr(expression.muparserText);
    parser.Eval(); // parses
    std::vector<double> results(PointCount);
    for (auto _ : state) {
        parser.Eval(results.data(), PointCount);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MuparserBulk)->DenseRange(0, ExpressionCount - 1)->Unit(benchmark::kMillisecond);

void BM_FoxVsMuparser(benchmark::State& state)
{
    const Expression& expression = expressions[state.range(0)];
    state.SetLabel(expression.muparserText);
    PageFunction page(expression);
    MuparserFunction muparser(expression);
    double& x = muparser.x;
    mu::Parser& parser = muparser.parser;
    const std::vector<double>& xs = points();
    std::vector<double> results(PointCount);
    using Clock = std::chrono::steady_clock;
    const auto muparserPass = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < PointCount; ++i) {
            x = xs[i];
            results[i] = parser.Eval();
        }
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto foxPass = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < PointCount; ++i)
            results[i] = page.function.Fox(xs[i], SoftUndefinedNumber).y;
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double foxSeconds = 0, muparserSeconds = 0;
    bool foxFirst = true;
    for (auto _ : state) {
        if (foxFirst) {
            foxSeconds += foxPass();
            muparserSeconds += muparserPass();
        } else {
            muparserSeconds += muparserPass();
            foxSeconds += foxPass();
        }
        foxFirst = !foxFirst;
    }
    const double calls = double(state.iterations()) * PointCount;
    state.counters["fox_ns"] = foxSeconds / calls * 1e9;
    state.counters["muparser_ns"] = muparserSeconds / calls * 1e9;
    state.counters["ratio"] = foxSeconds / muparserSeconds;
}
// The four radian expressions.
BENCHMARK(BM_FoxVsMuparser)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
#endif

template <typename Value> void runCpp(benchmark::State& state, Value value)
{
    const std::vector<double>& xs = points();
    std::vector<double> results(PointCount);
    for (auto _ : state) {
        for (int i = 0; i < PointCount; ++i)
            results[i] = value(xs[i]);
        benchmark::ClobberMemory();
    }
}

void BM_Cpp(benchmark::State& state)
{
    expressionOf(state);
    volatile double va = A, vb = B, vc = C; // read once, as a page's constants
    const double a = va, b = vb, c = vc;
    switch (state.range(0)) {
    case 0:
        runCpp(state, [](double x) { return x * x - 4; });
        break;
    case 1:
        runCpp(state, [=](double x) { return a * x * x + b * x + c; });
        break;
    case 2:
        runCpp(state, [](double x) { return std::sin(x) * std::cos(x) / (1 + x * x); });
        break;
    case 3:
        runCpp(state, [](double x) { return (x * x * x - 2 * x) / (x * x - 1); });
        break;
    case 4:
        runCpp(state, [](double x) { return std::sin(x * Degrees) * std::cos(x * Degrees) / (1 + x * x); });
        break;
    default:
        runCpp(state, [](double x) { return std::tanh(x) + std::sinh(x) / std::cosh(x); });
        break;
    }
}
BENCHMARK(BM_Cpp)->DenseRange(0, ExpressionCount - 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
