#include "annotation/RyAutoquate1.h"

#include "QtBenchmarkMain.h"

#include <QSettings>
#include <QTemporaryDir>

namespace
{

// One hundred words of a worksheet note: prose with formulas, units, a quoted
// run and a logic keyword.
const QString paragraph
    = QStringLiteral("Let the radius r = 3t be fixed and draw the circle x^2+y^2=r^2. "
                     "The slope is m = 3/4 here, so the tangent line at (2,1) is y-1 = m(x-2) "
                     "and its normal has slope -4/3. Solve 2x+3=7 for x and check that sin(x) "
                     "stays below 1 for every angle between 0 and 90` in the \"first quadrant\" "
                     "of the plane. The area is 5 cm, the mass is 2kg and the speed "
                     "is 12 km per hour. If p _and q then the statement holds; note that "
                     "f(x)=\"ab\" is a label and n!! grows faster than 2^n for large n.");

// The recogniser reads the user's shortcuts; keep the user's settings out.
void isolateSettings()
{
    static QTemporaryDir folder;
    static const bool done = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
        QCoreApplication::setApplicationName(QStringLiteral("Ry Graph 6"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        return true;
    }();
    Q_UNUSED(done);
}

// Reports the time per word next to the time per paragraph.
void countWords(benchmark::State& state, int words)
{
    state.counters["per_word"] = benchmark::Counter(
        words, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// What the renderer pays when an automatic annotation is laid out anew: the
// shortcuts read once, then every word scored and smoothed.
static void equationListOfAParagraph(benchmark::State& state)
{
    isolateSettings();
    RyAutoquate1 recogniser;
    recogniser.load(paragraph);
    const int words = recogniser.words().size();
    if (words != 100) {
        state.SkipWithError("the paragraph must hold 100 words");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(recogniser.equationList(paragraph));
    countWords(state, words);
}
BENCHMARK(equationListOfAParagraph);

// The same words scored one by one through the public word score, which reads
// the shortcuts on every call: what reading the settings once per word costs.
static void wordScoresReadingSettingsPerWord(benchmark::State& state)
{
    isolateSettings();
    RyAutoquate1 recogniser;
    recogniser.load(paragraph);
    const QStringList words = recogniser.words();
    for (auto _ : state) {
        double sum = 0.0;
        for (const QString& word : words)
            sum += recogniser.wordProbability(word);
        benchmark::DoNotOptimize(sum);
    }
    countWords(state, words.size());
}
BENCHMARK(wordScoresReadingSettingsPerWord);

RY_QT_BENCHMARK_MAIN();
