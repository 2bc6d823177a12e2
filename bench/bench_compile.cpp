// RegenerateExecs for typical entries. Every paint of a page recompiles every
// function, so the figure that matters is the warm one: the same function
// compiled again from the same inputs. The cold one forgets what the algebra
// front end remembered and sends every group to the running `mathomatic`
// program again; the full one compiles again with the front end warm.

#include "function/RyAlgebraSystem1.h"
#include "function/RyFunction5.h"
#include "function/RyMathomaticSession.h"
#include "plot/RyPlane5.h"

#include "QtBenchmarkMain.h"

namespace
{

// y = 64x^63 + 63x^62 + ... + 2x + 1: a long entry without a quotient.
QString longPolynomial()
{
    QString text = QStringLiteral("y=");
    for (int power = 63; power >= 0; --power) {
        text += QString::number(power + 1);
        if (power > 0)
            text += QStringLiteral("x^") + QString::number(power) + QLatin1Char('+');
    }
    return text;
}

const QStringList& entries()
{
    static const QStringList texts = {
        QStringLiteral("y=x^2"), // explicit: no library
        QStringLiteral("x^2+y^2=1"), // solved for y: two branches
        QStringLiteral("(z-1)^3=8i"), // complex: real and imaginary parts
        QStringLiteral("x=cos(t); y=sin(t); z=t/10"), // three parametric parts
        longPolynomial(), // explicit, 64 terms: no library
        QStringLiteral("y=x+1/(x-2)"), // explicit with a denominator
    };
    return texts;
}
constexpr int EntryCount = 6;

// The entry of a row, with a label that fits a line.
QString entryOf(benchmark::State& state)
{
    const QString& text = entries().at(int(state.range(0)));
    state.SetLabel(text.size() > 40 ? "64-term polynomial" : text.toStdString());
    return text;
}

void compileEntry(benchmark::State& state, bool warm)
{
    RyPlane5 plane;
    RyFunction5 function(&plane);
    function.options.Entered = entryOf(state);
    CAS.clearCache();
    function.RegenerateExecs(false);
    if (!function.isValid) {
        state.SkipWithError("the entry did not compile (is mathomatic installed?)");
        return;
    }
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        if (!warm)
            CAS.clearCache();
        function.RegenerateExecs(false);
        benchmark::DoNotOptimize(function.execArrays.data());
    }
    state.counters["round_trips"] = benchmark::Counter(
        double(RyMathomaticSession::instance().exchanges() - before), benchmark::Counter::kAvgIterations);
}

// The whole compile with the algebra front end warm, as a function compiles
// after its entry changed or while a constant it uses changes: the entry
// alternates with itself followed by a blank, which compiles to the same.
void BM_CompileFull(benchmark::State& state)
{
    RyPlane5 plane;
    RyFunction5 function(&plane);
    const QString entry = entryOf(state);
    const QString entered[2] = { entry, entry + ' ' };
    CAS.clearCache();
    int turn = 0;
    for (auto _ : state) {
        function.options.Entered = entered[turn];
        turn = 1 - turn;
        function.RegenerateExecs(false);
        benchmark::DoNotOptimize(function.execArrays.data());
    }
}
BENCHMARK(BM_CompileFull)->DenseRange(0, EntryCount - 1)->Unit(benchmark::kMicrosecond);

void BM_CompileCold(benchmark::State& state)
{
    compileEntry(state, false);
}
BENCHMARK(BM_CompileCold)->DenseRange(0, EntryCount - 1)->Unit(benchmark::kMicrosecond);

void BM_CompileWarm(benchmark::State& state)
{
    compileEntry(state, true);
}
BENCHMARK(BM_CompileWarm)->DenseRange(0, EntryCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

// The program is driven through QProcess, which wants an application object.
RY_QT_BENCHMARK_MAIN()
