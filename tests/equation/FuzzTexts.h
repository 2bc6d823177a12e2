#pragma once

// The generator of equation texts for the fuzz tests: random runs of pieces
// that mean something to some pass of the parser, mutations of typical
// lines, texts whose brackets stay paired, and long runs of one sign.
// Deterministic: a TextSource made with the same seed gives the same texts.

#include "equation/RyEOptions.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

#include <algorithm>
#include <random>

namespace FuzzTexts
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
        QString text;
        // Room for most texts: growing it piece by piece would allocate again
        // and again.
        text.reserve(64);
        appendBalancedText(text, depth, separators);
        return text;
    }

private:
    // Appends a balanced text at nesting `depth` to `text`: the groups nested
    // in it are written in place, not made apart and copied in at every
    // level.
    void appendBalancedText(QString& text, int depth, bool separators)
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
        const int length = below(depth ? 6 : 12);
        for (int i = 0; i < length; ++i) {
            const int kind = depth < 4 ? below(8) : 0;
            if (kind == 6) {
                const auto& pair = pairs[below(static_cast<int>(sizeof(pairs) / sizeof(pairs[0])))];
                text += QLatin1String(pair[0]);
                appendBalancedText(text, depth + 1, separators);
                text += QLatin1String(pair[1]);
            } else if (kind == 7 && separators) {
                // Drawn body first, then the upper limit, the lower limit and
                // the word, as the texts have always been made; the word goes
                // in front once drawn.
                const char* body = bodies[below(static_cast<int>(sizeof(bodies) / sizeof(bodies[0])))];
                QString upperLimit;
                appendBalancedText(upperLimit, depth + 1, false);
                const int operatorStart = text.size();
                text += QLatin1Char('(');
                appendBalancedText(text, depth + 1, true);
                text += QLatin1String("+,+");
                text += upperLimit;
                text += QLatin1String(") ");
                text += QLatin1String(body);
                text += QLatin1String("  "); // two: a piece such as " :" may take one
                text.insert(operatorStart, QLatin1String(bigOperatorWords[below(bigOperatorWordCount)]));
            } else {
                text += pieceList.at(below(pieceList.size()));
            }
        }
    }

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
inline QStringList longRuns()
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

// A data row ("preset") for each option preset the texts are read under.
inline void presetRows()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("text") << int(EP_TEXT);
    QTest::newRow("numbers") << int(EP_NUMBERS);
    QTest::newRow("functions") << int(EP_FUNCTIONS);
}

} // namespace FuzzTexts
