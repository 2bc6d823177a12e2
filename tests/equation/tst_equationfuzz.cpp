#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"
#include "equation/TokenDump.h"
#include "equation/TokenWalk.h"

#include "FuzzTexts.h"
#include "PaintRecorder.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

// Bad input of every kind must give some tree: no crash, no hang, no read
// outside a list (the sanitizer build checks the last). Deterministic: the
// texts come from a fixed seed.

using namespace FuzzTexts;

namespace
{

// The first 60 characters of a text, for a failure message.
QByteArray shownText(const QString& text)
{
    return text.left(60).toUtf8();
}

// The tree holds no null token, no token twice and no empty raw text at
// the top; every bracket pair became a bracket token and every fraction and
// column sign its structure; a second Set with the same text keeps it.
void checkTree(RyEquation6& equation, const QString& text, const RyEOptions& options)
{
    // The tokens met, sorted afterwards to find one met twice: one list for
    // the tree, where a set would take a node for each token. A tree holds no
    // more tokens than the factory made, so a walk that meets more stops
    // there (a token inside itself would never let it end).
    const int made = equation.factory.count();
    std::vector<const RyEToken*> seen;
    seen.reserve(size_t(std::max(made, 0)));
    bool nullToken = false;
    bool tooMany = false;
    const char* unbuilt = nullptr;
    walkTokenTree(
        equation.rootList,
        [&](RyETokenList& list, int index) -> RyEToken* {
            RyEToken* token = list.tokens.at(index);
            if (!token) {
                nullToken = true;
                return nullptr;
            }
            if (int(seen.size()) >= made) {
                tooMany = true;
                return nullptr;
            }
            seen.push_back(token);
            if (token->type < 0 || token->type >= RyETokenTypeCount)
                unbuilt = "type out of range";
            else if (token->type == TK_OPEN)
                unbuilt = "opening bracket left";
            else if (token->type == TK_DIVIDE || token->type == TK_COLUMNBREAK)
                unbuilt = "fraction or column sign left";
            else if (token->type == TK_SEPARATOR && options.DetectColumnVectors)
                unbuilt = "column separator left";
            return token;
        },
        [](RyETokenList&) {});
    std::sort(seen.begin(), seen.end());
    const bool repeated = std::adjacent_find(seen.cbegin(), seen.cend()) != seen.cend();
    if (nullToken || repeated)
        QFAIL(QByteArray("broken tree for: " + shownText(text)).constData());
    if (unbuilt)
        QFAIL(QByteArray(unbuilt + QByteArray(" for: ") + shownText(text)).constData());
    if (tooMany)
        QFAIL(QByteArray("more tokens than made for: " + shownText(text)).constData());
    for (const RyEToken* token : equation.rootList) {
        if (token->type == TK_RAW && token->text.isEmpty())
            QFAIL(QByteArray("empty raw text for: " + shownText(text)).constData());
    }
    if (equation.Set(text, options))
        QFAIL(QByteArray("parsed again for: " + shownText(text)).constData());
}

// Whatever tree a text gave is measured, drawn and reported without a crash,
// with a sane box.
void checkTypesetting(RyEquation6& equation, const QString& text, const RyEOptions& options,
    QPainter& painter, PaintRecorder& device)
{
    const RyESize box = equation.GetExtent(&painter, options);
    equation.Draw(&painter, 10, 100, options);
    device.engine.records.clear();
    QString report;
    equation.rootList.Report(report, QString());
    // Nested limits grow by a factor at every level; the growth stops at a
    // cap instead of overflowing.
    const int sane = 8 * RyETypeset::MaximumExtent;
    // (A power that starts its list measures from an empty base and may come
    // out a little negative.)
    if (!(box.width >= 0 && box.width < sane && qAbs(box.height) < sane && qAbs(box.align) < sane))
        QFAIL(QByteArray("box out of bounds for: " + shownText(text)).constData());
    if (report.count(QStringLiteral("\r\n")) < equation.rootList.count())
        QFAIL(QByteArray("report short of the tree for: " + shownText(text)).constData());
}

} // namespace

class TestEquationFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomAndMutatedTexts_data() { FuzzTexts::presetRows(); }
    void randomAndMutatedTexts();
    void longRunsOfOneSign_data() { FuzzTexts::presetRows(); }
    void longRunsOfOneSign();
    void formattedTexts_data() { FuzzTexts::presetRows(); }
    void formattedTexts();
    void typesetEveryTree_data() { FuzzTexts::presetRows(); }
    void typesetEveryTree();
    void onlyUnmatchedClosingsAreLeft_data() { FuzzTexts::presetRows(); }
    void onlyUnmatchedClosingsAreLeft();
};

void TestEquationFuzz::randomAndMutatedTexts()
{
    QFETCH(int, preset);
    const RyEOptions options(preset);
    TextSource source(20240611u + static_cast<unsigned>(preset));
    // One equation parses everything in turn, so every parse also frees
    // the tree of the one before.
    RyEquation6 reused;
    for (int i = 0; i < 2000; ++i) {
        const QString text = i % 2 ? source.randomText() : source.mutatedText();
        reused.Set(text, options);
        checkTree(reused, text, options);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestEquationFuzz::longRunsOfOneSign()
{
    // Each run is parsed once: its tree is checked, then typeset.
    QFETCH(int, preset);
    RyFontSetup::install();
    const RyEOptions options(preset);
    PaintRecorder device;
    QPainter painter(&device);
    for (const QString& text : longRuns()) {
        RyEquation6 equation;
        equation.Set(text, options);
        checkTree(equation, text, options);
        if (QTest::currentTestFailed())
            return;
        checkTypesetting(equation, text, options, painter, device);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestEquationFuzz::formattedTexts()
{
    QFETCH(int, preset);
    const RyEOptions options(preset);
    TextSource source(31u + static_cast<unsigned>(preset));
    RyEquation6 reused;
    for (int i = 0; i < 500; ++i) {
        const QString text = i % 2 ? source.randomText() : source.mutatedText();
        const QStringList spans = source.spans(text);
        QList<RyFontColor> formats;
        for (int k = 0; k < spans.size(); ++k)
            formats.append(RyFontColor { QFont(), QColor(Qt::black) });
        reused.Set(text, spans, formats, options);
        checkTree(reused, text, options);
        if (QTest::currentTestFailed())
            return;
        bool inRange = true;
        forEachTokenInTree(reused.rootList, [&inRange, &spans](RyEToken* token) {
            inRange = inRange && token->formatIndex >= -1 && token->formatIndex <= spans.size();
        });
        QVERIFY2(inRange, text.toUtf8().constData());
    }
}

void TestEquationFuzz::typesetEveryTree()
{
    // The long runs are typeset where they are parsed (longRunsOfOneSign).
    QFETCH(int, preset);
    RyFontSetup::install();
    const RyEOptions options(preset);
    TextSource source(77u + static_cast<unsigned>(preset));
    PaintRecorder device;
    QPainter painter(&device);
    for (int i = 0; i < 400; ++i) {
        const QString text = i % 2 ? source.randomText() : source.mutatedText();
        RyEquation6 equation;
        equation.Set(text, options);
        checkTypesetting(equation, text, options, painter, device);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestEquationFuzz::onlyUnmatchedClosingsAreLeft()
{
    // Every pair of brackets becomes one bracket token, so the tree keeps a
    // closing bracket only where the writer typed one without its opening:
    // none for a balanced text, and each typed one, with its sign, for the
    // same text followed by a few lone closings. A closing left by a pass
    // that cut a logical pair in two would be counted too.
    QFETCH(int, preset);
    const RyEOptions options(preset);
    TextSource source(5u + static_cast<unsigned>(preset));
    std::mt19937 loneSource(17u);
    const QString closings = QStringLiteral(")]}#");
    RyEquation6 reused;
    for (int i = 0; i < 5000; ++i) {
        QString text = source.balancedText();
        const int lone = i % 2 ? int(loneSource() % 4) : 0;
        for (int k = 0; k < lone; ++k)
            text += closings.at(int(loneSource() % closings.size()));
        reused.Set(text, options);
        int left = 0;
        bool logical = false;
        forEachTokenInTree(reused.rootList, [&left, &logical](RyEToken* token) {
            if (token->type == TK_CLOSE) {
                ++left;
                logical = logical || token->text.isEmpty();
            }
        });
        // The reduced parse cuts out no brackets at all.
        const int expected = options.NumbersOnly ? 0 : lone;
        if (left != expected || logical) {
            const QByteArray shown = text.toUtf8() + " -> " + dumpTokens(reused.rootList).left(400).toUtf8();
            QFAIL(shown.constData());
        }
    }
}

QTEST_MAIN(TestEquationFuzz)
#include "tst_equationfuzz.moc"
