// The algebra front end against the running `mathomatic` program: the cost of
// a command group that goes to the program, and of the same group again from
// the front end's memory of whole groups (what every repaint after the first
// pays).

#include "function/RyAlgebraSystem1.h"
#include "function/RyMathomaticSession.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace
{

// Exchanges with the program per iteration, as a counter.
void countExchanges(benchmark::State& state, int before)
{
    state.counters["round_trips"] = benchmark::Counter(
        double(RyMathomaticSession::instance().exchanges() - before), benchmark::Counter::kAvgIterations);
}

void BM_SolveRoundTrips(benchmark::State& state)
{
    QString answer;
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        CAS.clearCache();
        if (!CAS.Solve(QStringLiteral("x^2+y^2=1"), QStringLiteral("y"), answer)) {
            state.SkipWithError("the program gave no answer");
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
    countExchanges(state, before);
}
BENCHMARK(BM_SolveRoundTrips)->Unit(benchmark::kMicrosecond);

void BM_SolveFromCache(benchmark::State& state)
{
    QString answer;
    CAS.clearCache();
    CAS.Solve(QStringLiteral("x^2+y^2=1"), QStringLiteral("y"), answer);
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        CAS.Solve(QStringLiteral("x^2+y^2=1"), QStringLiteral("y"), answer);
        benchmark::DoNotOptimize(answer);
    }
    countExchanges(state, before);
}
BENCHMARK(BM_SolveFromCache);

// The longest group: centre, its two parts, the coefficient of z and the
// squared side.
void BM_ConvertZMagnitudeRoundTrips(benchmark::State& state)
{
    QString converted;
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        CAS.clearCache();
        if (!CAS.ConvertZMagnitude(QStringLiteral("abs(z-3-2*i#)<=2"), converted)) {
            state.SkipWithError("the program gave no answer");
            break;
        }
        benchmark::DoNotOptimize(converted);
    }
    countExchanges(state, before);
}
BENCHMARK(BM_ConvertZMagnitudeRoundTrips)->Unit(benchmark::kMicrosecond);

} // namespace

// The program is driven through QProcess, which wants an application object.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
