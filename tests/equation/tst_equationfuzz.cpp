#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"
#include "equation/TokenDump.h"
#include "equation/TokenWalk.h"

#include "PaintRecorder.h"
#include "RyTestSupport.h"

#include <QSet>
#include <QtTest>

#include <algorithm>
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
// clang-format off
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
// clang-format on
constexpr int corpusCount = static_cast<int>(sizeof(corpus) / sizeof(corpus[0]));

// The words that take limits in some preset.
const char* const bigOperatorWords[] = { "int", "sum", "sigma", "product", "lim", "box", "so", "@" };
constexpr int bigOperatorWordCount = static_cast<int>(sizeof(bigOperatorWords) / sizeof(bigOperatorWords[0]));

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

    // A text whose typed brackets all pair up and stay paired through every
    // pass: pieces without bracket signs, bracket groups nested in them, and
    // big operators written with limits, a blank and a short body. Left out
    // are the cases in which the notation itself cuts a typed pair in two:
    // bars (which bar opens is decided by counting, not by the writer), a
    // separator inside a bracket group of an upper limit (the last separator
    // splits the limits), a body after the limits that runs into a bracket
    // group (it ends at a blank, whatever the brackets), and a root, square
    // root or arrow right beside the separator of the limits (it would take
    // the separator's group as its operand, so that a separator further in
    // becomes the last one). The "+" signs around that separator keep them
    // away.
    QString balancedText(int depth = 0, bool separators = true)
    {
        static const QStringList plain = plainPieces(true);
        static const QStringList plainWithoutSeparators = plainPieces(false);
        static const char* const pairs[][2] = {
            { "(", ")" },
            { "[", "]" },
            { "{", "}" },
            { "|[", "]|" },
            { "[", ")" },
            { "(", "#" },
        };
        static const char* const bodies[] = { "x", "x^2", "2x", "dx", "1/x", "f", "k" };
        const QStringList& pieceList = separators ? plain : plainWithoutSeparators;
        QString text;
        const int length = below(depth ? 6 : 12);
        for (int i = 0; i < length; ++i) {
            const int kind = depth < 4 ? below(8) : 0;
            if (kind == 6) {
                const auto& pair = pairs[below(static_cast<int>(sizeof(pairs) / sizeof(pairs[0])))];
                text += QString::fromUtf8(pair[0]) + balancedText(depth + 1, separators)
                    + QString::fromUtf8(pair[1]);
            } else if (kind == 7 && separators) {
                text += QString::fromUtf8(bigOperatorWords[below(bigOperatorWordCount)]) + QLatin1Char('(')
                    + balancedText(depth + 1) + QStringLiteral("+,+") + balancedText(depth + 1, false)
                    + QStringLiteral(") ")
                    + QString::fromUtf8(bodies[below(static_cast<int>(sizeof(bodies) / sizeof(bodies[0])))])
                    + QStringLiteral("  "); // two: a piece such as " :" may take one
            } else {
                text += pieceList.at(below(pieceList.size()));
            }
        }
        return text;
    }

private:
    // The pieces without a bracket, bar or quote sign and without a big
    // operator's word; optionally also without separators.
    static QStringList plainPieces(bool separators)
    {
        static const QRegularExpression bracketSign(QStringLiteral("[()\\[\\]{}|#\"]"));
        static const QRegularExpression separatorSign(QStringLiteral("[,;]"));
        QStringList plain;
        for (const char* piece : pieces) {
            const QString text = QString::fromUtf8(piece);
            const bool word = std::any_of(bigOperatorWords, bigOperatorWords + bigOperatorWordCount,
                [&text](const char* w) { return text == QLatin1String(w); });
            if (!word && !text.contains(bracketSign) && (separators || !text.contains(separatorSign)))
                plain << text;
        }
        return plain;
    }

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
    void onlyUnmatchedClosingsAreLeft_data() { randomAndMutatedTexts_data(); }
    void onlyUnmatchedClosingsAreLeft();
};

void TestEquationFuzz::randomAndMutatedTexts_data()
{
    // clang-format off
    QTest::addColumn<int>("preset");
    QTest::newRow("text") << int(EP_TEXT);
    QTest::newRow("numbers") << int(EP_NUMBERS);
    QTest::newRow("functions") << int(EP_FUNCTIONS);
    // clang-format on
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
        QVERIFY2(
            box.width >= 0 && box.width < sane && qAbs(box.height) < sane && qAbs(box.align) < sane, shown);
        QVERIFY2(report.count(QStringLiteral("\r\n")) >= equation.rootList.count(), shown);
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
