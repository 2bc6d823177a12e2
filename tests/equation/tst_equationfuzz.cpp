// Random and mutated lines through the whole parse: every line gives a
// well-formed tree, under each preset the program parses with. Run it under
// the sanitizers (./test.sh --sanitize -R equation) to catch what a tree
// check cannot see.

#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"
#include "equation/TokenDump.h"
#include "equation/TokenWalk.h"

#include "RyTestSupport.h"

#include <QSet>
#include <QtTest>

#include <random>

namespace
{

// Pieces that mean something to some pass, and plain filler.
const char* const Fragments[] = {
    "(",
    ")",
    "[",
    "]",
    "{",
    "}",
    "|",
    "|[",
    "]|",
    "#",
    "/",
    "/ ",
    "&",
    ",",
    ";",
    "^",
    "\\",
    "\xc2\xa7",
    "-",
    "+",
    "*",
    "=",
    "<",
    ">",
    "->",
    "\"",
    " ",
    "  ",
    "\xc2\xa0",
    "\xc2\xbb",
    "`",
    ".",
    "_",
    ":",
    "::",
    "^^",
    "!!",
    " :",
    "0",
    "1",
    "2",
    "3.5",
    "0.1",
    "12",
    "E",
    "E-",
    "e",
    "x",
    "y",
    "z",
    "a",
    "b",
    "n",
    "r",
    "C",
    "P",
    "i",
    "j",
    "k",
    "A",
    "B",
    "AB",
    "sqrt",
    "sr",
    "root",
    "arc",
    "div",
    "int",
    "sum",
    "sigma",
    "product",
    "lim",
    "box",
    "so",
    "@",
    "sin",
    "cos",
    "log",
    "ln",
    "sin-1",
    "pi",
    "th",
    "cm",
    "-->",
    "<--",
    "<->",
    "(1)",
    "qf",
    "xx",
    "+-",
    "inf",
    "_and",
    "\xcf\x80",
};
constexpr int FragmentCount = sizeof(Fragments) / sizeof(Fragments[0]);

// Lines as people type them, to be mutated.
const char* const Seeds[] = {
    "1/2",
    "a/b/c",
    "1/(x+1",
    "x^1/2",
    "(1,2)",
    "1&2&3",
    "x^2^3",
    "sqrt(x+1)",
    "(3)root(x)",
    "int(0,1) x^2 dx",
    "lim(x->0+) f",
    "||x||",
    "(x+1)^2",
    "(1&2 3&4)",
    "(1&2)",
    "2 3/4",
    "2.5 3/4",
    "y=2x^2+3sin(x)/(x-1)",
    "6.02E23",
    "nCr",
    "a = 3i + 4j",
    "-->AB",
    "|x-1|/(x^2+1)",
    "sum(i=1,n) i^2",
    "[x]2&1/2",
    "x\\1/2",
    "log2 x",
    "box(a) so b",
    "\"text\" x/2",
    "(1,2 3,4)",
    "0.1_6",
    "12div3",
    "arc AB",
    "sin^2 x + cos^2 x = 1",
};
constexpr int SeedCount = sizeof(Seeds) / sizeof(Seeds[0]);

class LineMaker
{
public:
    explicit LineMaker(unsigned seed)
        : m_random(seed)
    {
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString fragment() { return QString::fromUtf8(Fragments[below(FragmentCount)]); }

    QString randomLine()
    {
        QString line;
        const int pieces = 1 + below(24);
        for (int i = 0; i < pieces; ++i)
            line += fragment();
        return line;
    }

    QString mutatedLine()
    {
        QString line = QString::fromUtf8(Seeds[below(SeedCount)]);
        const int edits = 1 + below(4);
        for (int i = 0; i < edits; ++i) {
            const int at = below(line.size() + 1);
            switch (below(4)) {
            case 0: // insert a piece
                line.insert(at, fragment());
                break;
            case 1: // delete a few characters
                line.remove(at, 1 + below(3));
                break;
            case 2: // repeat a stretch
                line.insert(at, line.mid(below(line.size() + 1), 1 + below(6)));
                break;
            default: // splice in another seed
                line.insert(at, QString::fromUtf8(Seeds[below(SeedCount)]));
                break;
            }
        }
        return line;
    }

    // One piece repeated hundreds or thousands of times, sometimes around a seed.
    QString longRun()
    {
        static const char* const runs[] = { "(", ")", "|", "/", "&", ",", "^", "^2", "x/", "1&", "(x", "x)",
            "sqrt", "int(", "(1)", "-", " ", "\"", "\\1", "2 1/2 ", "||" };
        const QString piece = QString::fromUtf8(runs[below(sizeof(runs) / sizeof(runs[0]))]);
        QString line = piece.repeated(100 + below(900));
        if (below(2))
            line.insert(below(line.size() + 1), QString::fromUtf8(Seeds[below(SeedCount)]));
        return line;
    }

    // The line cut into one to four spans.
    QStringList spans(const QString& line)
    {
        QStringList cut;
        int from = 0;
        const int pieces = 1 + below(4);
        for (int i = 1; i < pieces; ++i) {
            const int to = from + below(line.size() - from + 1);
            cut << line.mid(from, to - from);
            from = to;
        }
        cut << line.mid(from);
        return cut;
    }

private:
    std::mt19937 m_random;
};

} // namespace

class TestEquationFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomLines();
    void mutatedLines();
    void longRuns();
    void formattedText();

private:
    // Parses under presets 0, 4 and 5 and checks each tree; false after the
    // first bad tree.
    bool parseEverywhere(const QString& line);
    bool checkTree(const RyEquation6& equation, const RyEOptions& options, const QString& line);

    // Built in place: assigning or copying a record keeps or drops some of
    // its preset's fields.
    const RyEOptions m_presets[3] { RyEOptions(EP_TEXT), RyEOptions(EP_NUMBERS), RyEOptions(EP_FUNCTIONS) };
    // One equation for every line, as the program reuses its equations.
    RyEquation6 m_equation;
};

bool TestEquationFuzz::checkTree(const RyEquation6& equation, const RyEOptions& options, const QString& line)
{
    const auto fail = [&line, &options](const char* what) {
        qWarning("preset %d, line \"%s\": %s", static_cast<int>(options.Preset), qPrintable(line), what);
        return false;
    };
    // Every token once: no null entry, no token in two places, no cycle.
    QSet<const RyEToken*> seen;
    QVector<const RyETokenList*> lists { &equation.rootList };
    while (!lists.isEmpty()) {
        const RyETokenList* list = lists.takeLast();
        for (const RyEToken* token : *list) {
            if (!token)
                return fail("null token");
            if (seen.contains(token))
                return fail("token reached twice");
            seen.insert(token);
            if (token->type < 0 || token->type >= RyETokenTypeCount)
                return fail("type out of range");
            // Every pair was paired, every fraction and column built.
            if (token->type == TK_OPEN)
                return fail("opening bracket left");
            if (token->type == TK_DIVIDE || token->type == TK_COLUMNBREAK)
                return fail("fraction or column sign left");
            if (token->type == TK_SEPARATOR && options.DetectColumnVectors)
                return fail("column separator left");
            lists << &token->firstList << &token->secondList << &token->thirdList;
        }
    }
    dumpTokens(equation.rootList); // a dump of any tree works
    return true;
}

bool TestEquationFuzz::parseEverywhere(const QString& line)
{
    for (const RyEOptions& options : m_presets) {
        m_equation.Set(line, options);
        if (!checkTree(m_equation, options, line))
            return false;
    }
    return true;
}

void TestEquationFuzz::randomLines()
{
    LineMaker make(20240501);
    for (int i = 0; i < 2500; ++i)
        QVERIFY(parseEverywhere(make.randomLine()));
}

void TestEquationFuzz::mutatedLines()
{
    LineMaker make(7);
    for (int i = 0; i < 2500; ++i)
        QVERIFY(parseEverywhere(make.mutatedLine()));
}

void TestEquationFuzz::longRuns()
{
    LineMaker make(99);
    for (int i = 0; i < 30; ++i)
        QVERIFY(parseEverywhere(make.longRun()));
}

void TestEquationFuzz::formattedText()
{
    LineMaker make(31);
    for (int i = 0; i < 1500; ++i) {
        const QString line = i % 2 ? make.randomLine() : make.mutatedLine();
        const QStringList spans = make.spans(line);
        QList<RyFontColor> formats;
        for (int k = 0; k < spans.size(); ++k)
            formats.append(RyFontColor { QFont(), QColor(Qt::black) });
        const RyEOptions& options = m_presets[i % 3];
        m_equation.Set(line, spans, formats, options);
        QVERIFY(checkTree(m_equation, options, line));
        bool inRange = true;
        forEachTokenInTree(m_equation.rootList, [&inRange, &spans](RyEToken* token) {
            inRange = inRange && token->formatIndex >= -1 && token->formatIndex <= spans.size();
        });
        QVERIFY2(inRange, qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestEquationFuzz)
#include "tst_equationfuzz.moc"
