#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"
#include "equation/TokenWalk.h"

#include "PaintRecorder.h"
#include "RyTestSupport.h"

#include <QSet>
#include <QtTest>

#include <random>

// Bad input of every kind must give some tree: no crash, no hang, no read
// outside a list (the sanitizer build checks the last). Deterministic: the
// texts come from a fixed seed.

namespace
{

// Pieces that mean something to some pass, and some that mean nothing.
const char* const pieces[] = {
    "(",
    ")",
    "[",
    "]",
    "{",
    "}",
    "|",
    "|[",
    "]|",
    "&",
    "^",
    "\\",
    "§",
    "/",
    "-",
    "+",
    "*",
    "=",
    "<",
    ">",
    ",",
    ";",
    ".",
    "\"",
    " ",
    "\u00A0",
    "\u00BB",
    "`",
    "#",
    "_",
    ":",
    "::",
    "^^",
    "!!",
    " :",
    "E",
    "e",
    "C",
    "P",
    "x",
    "y",
    "i",
    "j",
    "k",
    "A",
    "B",
    "AB",
    "0",
    "1",
    "2",
    "9",
    "3.14",
    "sin",
    "log",
    "ln",
    "sqrt",
    "sr",
    "root",
    "div",
    "arc",
    "int",
    "sum",
    "lim",
    "@",
    "pi",
    "th",
    "xx",
    "qf",
    "-->",
    "<->",
    "(1)",
    "+-",
    "cm",
    "sin-1",
    "?",
    "\u00E9",
    "\u03C0",
    "sigma",
    "product",
    "box",
    "so",
    "<--",
    "12",
    "0.5",
    "n",
    "a",
    "b",
    "/ ",
};
constexpr int pieceCount = static_cast<int>(sizeof(pieces) / sizeof(pieces[0]));

// Typical lines, to be mutated.
const char* const corpus[] = {
    "y=2x^2+3sin(x)/(x-1)",
    "x^-2",
    "6.02E23",
    "nCr",
    "a = 3i + 4j",
    "sin^2 x",
    "log2 x",
    "3root8",
    "(1,2)",
    "|x|",
    "int(0,1) x^2 dx",
    "a \"hi\" b",
    "0.1_6",
    "x::^^",
    "e^-(x^2)",
    "(n+1)C(2)",
    "1/(x+1",
    "lim(x->0+) f",
    "(1&2 3&4)",
    "2 3/4",
    "f(1,-3)",
    "AB + CD",
    "a/b/c",
    "x^1/2",
    "1&2&3",
    "x^2^3",
    "sqrt(x+1)",
    "(3)root(x)",
    "||x||",
    "(x+1)^2",
    "(1&2)",
    "2.5 3/4",
    "1 + (2 1/2) + 3",
    "-->AB",
    "[x]2&1/2",
    "x\\1/2",
    "box(a) so b",
    "(1,2 3,4)",
    "12div3",
    "arc AB",
    "sum(i=1,n) i^2",
    "|x-1|/(x^2+1)",
    "int(@(a,b)(c),1)",
};
constexpr int corpusCount = static_cast<int>(sizeof(corpus) / sizeof(corpus[0]));

class TextSource
{
public:
    explicit TextSource(unsigned seed)
        : m_random(seed)
    {
    }

    QString randomText()
    {
        QString text;
        const int length = below(40);
        for (int i = 0; i < length; ++i)
            text += QString::fromUtf8(pieces[below(pieceCount)]);
        return text;
    }

    // The text cut into one to four spans.
    QStringList spans(const QString& text)
    {
        QStringList cut;
        int from = 0;
        const int count = 1 + below(4);
        for (int i = 1; i < count; ++i) {
            const int to = from + below(text.size() - from + 1);
            cut << text.mid(from, to - from);
            from = to;
        }
        cut << text.mid(from);
        return cut;
    }

    QString mutatedText()
    {
        QString text = QString::fromUtf8(corpus[below(corpusCount)]);
        const int edits = 1 + below(4);
        for (int e = 0; e < edits; ++e) {
            const int at = below(text.size() + 1);
            switch (below(3)) {
            case 0:
                text.insert(at, QString::fromUtf8(pieces[below(pieceCount)]));
                break;
            case 1:
                text.remove(at, 1 + below(3));
                break;
            default:
                text.replace(at, 1, QString::fromUtf8(pieces[below(pieceCount)]));
                break;
            }
        }
        return text;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, qMax(0, n - 1))(m_random); }

    std::mt19937 m_random;
};

// Long runs that stress the walks over growing lists.
QStringList longRuns()
{
    QStringList runs;
    for (const char* piece :
        { "(", ")", "^", "-", "/", "&", "|", "\"", "x", "2", "sin ", "root", "E", ":", "nC" })
        runs << QString::fromUtf8(piece).repeated(300);
    runs << QStringLiteral("x^").repeated(200) << QStringLiteral("2E").repeated(200)
         << QStringLiteral("sin(").repeated(200) << QStringLiteral("-(").repeated(200)
         << QStringLiteral("1/").repeated(200) << QStringLiteral("a:").repeated(200)
         << QStringLiteral("3root").repeated(200) << QStringLiteral("log2").repeated(200);
    // Chains and nests of the structure passes.
    for (const char* piece : { "x/", "1&", "1,", "x^2/", "(x", "x)", "int(", "sum ", "sqrt(", "||", "|x",
             "\\1", "-->(", "(1&2 ", "2 1/2 ", "[x]2&" })
        runs << QString::fromUtf8(piece).repeated(300);
    return runs;
}

// The tree holds no null token, no token twice and no empty raw text at
// the top; every bracket pair became a bracket token and every fraction and
// column sign its structure; a second Set with the same text keeps it.
void checkTree(RyEquation6& equation, const QString& text, const RyEOptions& options)
{
    const QByteArray shown = text.left(60).toUtf8();
    QSet<const RyEToken*> seen;
    bool nullToken = false;
    bool repeated = false;
    const char* unbuilt = nullptr;
    walkTokenTree(
        equation.rootList,
        [&](RyETokenList& list, int index) -> RyEToken* {
            RyEToken* token = list.tokens.at(index);
            if (!token) {
                nullToken = true;
                return nullptr;
            }
            if (seen.contains(token)) {
                repeated = true;
                return nullptr;
            }
            seen.insert(token);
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
    if (nullToken || repeated)
        QFAIL(QByteArray("broken tree for: " + shown).constData());
    if (unbuilt)
        QFAIL(QByteArray(unbuilt + QByteArray(" for: ") + shown).constData());
    QVERIFY2(seen.size() <= equation.factory.count(), shown.constData());
    for (const RyEToken* token : equation.rootList)
        QVERIFY2(token->type != TK_RAW || !token->text.isEmpty(), shown.constData());
    QVERIFY2(!equation.Set(text, options), shown.constData());
}

} // namespace

class TestEquationFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomAndMutatedTexts_data();
    void randomAndMutatedTexts();
    void longRunsOfOneSign_data() { randomAndMutatedTexts_data(); }
    void longRunsOfOneSign();
    void formattedTexts_data() { randomAndMutatedTexts_data(); }
    void formattedTexts();
    void typesetEveryTree_data() { randomAndMutatedTexts_data(); }
    void typesetEveryTree();
};

void TestEquationFuzz::randomAndMutatedTexts_data()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("text") << int(EP_TEXT);
    QTest::newRow("numbers") << int(EP_NUMBERS);
    QTest::newRow("functions") << int(EP_FUNCTIONS);
}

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
    QFETCH(int, preset);
    const RyEOptions options(preset);
    for (const QString& text : longRuns()) {
        RyEquation6 equation;
        equation.Set(text, options);
        checkTree(equation, text, options);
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
    // Whatever tree a text gives is measured, drawn and reported without a
    // crash, with a sane box.
    QFETCH(int, preset);
    RyFontSetup::install();
    const RyEOptions options(preset);
    TextSource source(77u + static_cast<unsigned>(preset));
    QStringList texts = longRuns();
    for (int i = 0; i < 400; ++i)
        texts << (i % 2 ? source.randomText() : source.mutatedText());
    PaintRecorder device;
    QPainter painter(&device);
    for (const QString& text : qAsConst(texts)) {
        RyEquation6 equation;
        equation.Set(text, options);
        const RyESize box = equation.GetExtent(&painter, options);
        equation.Draw(&painter, 10, 100, options);
        device.engine.records.clear();
        QString report;
        equation.rootList.Report(report, QString());
        const QByteArray shown = text.left(60).toUtf8();
        // Nested limits grow by a factor at every level; the growth stops at
        // a cap instead of overflowing.
        const int sane = 8 * RyETypeset::MaximumExtent;
        // (A power that starts its list measures from an empty base and may
        // come out a little negative.)
        QVERIFY2(box.width >= 0 && box.width < sane && qAbs(box.height) < sane && qAbs(box.align) < sane, shown);
        QVERIFY2(report.count(QStringLiteral("\r\n")) >= equation.rootList.count(), shown);
    }
}

QTEST_MAIN(TestEquationFuzz)
#include "tst_equationfuzz.moc"
