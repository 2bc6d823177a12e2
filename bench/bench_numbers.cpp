// Per-call costs of the number texts read and written on every evaluation and
// every label: RyC(double, int), EvaluateEx, the value of a constant and a
// typed number as the fields read it.

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/TypedNumber.h"
#include "function/TypedNumberReader.h"

#include <QString>

#include <benchmark/benchmark.h>

static void BM_RyCNumberToText(benchmark::State& state)
{
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RyC(value, -1));
        value += 0.25;
    }
}
BENCHMARK(BM_RyCNumberToText);

static void BM_EvaluateExFraction(benchmark::State& state)
{
    const QString text = QStringLiteral("3pi/4");
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateEx(text, nullptr));
}
BENCHMARK(BM_EvaluateExFraction);

static void BM_EvaluateExDecimal(benchmark::State& state)
{
    const QString text = QStringLiteral("-12.375");
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateEx(text, nullptr));
}
BENCHMARK(BM_EvaluateExDecimal);

static void BM_EvaluateExWithConstants(benchmark::State& state)
{
    RyConstantSet set;
    set.constant(0)->adjustValue(QStringLiteral("pi/3"));
    set.constant(1)->setValue(2.5);
    const QString text = QStringLiteral("2ab/3");
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateEx(text, &set));
}
BENCHMARK(BM_EvaluateExWithConstants);

// The value of a constant is read at every evaluation of a function that uses it.
static void BM_ConstantValue(benchmark::State& state)
{
    RyConstantSet set;
    RyConstant* a = set.constant(0);
    a->adjustValue(QStringLiteral("3pi/4"));
    for (auto _ : state)
        benchmark::DoNotOptimize(a->value());
}
BENCHMARK(BM_ConstantValue);

// The same while an animation changes the value text before every read.
static void BM_ConstantValueChangingText(benchmark::State& state)
{
    RyConstantSet set;
    RyConstant* a = set.constant(0);
    const QString texts[2] = { QStringLiteral("3pi/4"), QStringLiteral("1.25") };
    int i = 0;
    for (auto _ : state) {
        a->adjustValue(texts[i ^= 1]);
        benchmark::DoNotOptimize(a->value());
    }
}
BENCHMARK(BM_ConstantValueChangingText);

// A typed number as the fields read it at every paint: an axis limit, a
// bound, a step.
static void typedNumberValue(benchmark::State& state, const char* typed)
{
    const QString text = QString::fromUtf8(typed);
    for (auto _ : state)
        benchmark::DoNotOptimize(TypedNumberValue(text, nullptr, AS_RADIANS));
}
BENCHMARK_CAPTURE(typedNumberValue, fraction, "3pi/4");
BENCHMARK_CAPTURE(typedNumberValue, decimal, "-12.375");
BENCHMARK_CAPTURE(typedNumberValue, product, "2*pi");
BENCHMARK_CAPTURE(typedNumberValue, expression, "sqrt(2)/2");

BENCHMARK_MAIN();
