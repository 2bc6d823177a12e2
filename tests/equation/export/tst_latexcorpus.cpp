#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyEquation6.h"

#include "equation/TreeBuilder.h"
#include "equation/export/ExportCorpus.h"
#include "equation/export/KatexCheck.h"

#include <QtTest>

// The LaTeX of typical entries and of every symbol the symbol table names
// renders in KaTeX, checked by one run of node for each set.

namespace
{

// The characters that have a LaTeX command of their own, in the order the
// export tests them.
// clang-format off
const char16_t tableSymbols[] = {
    0x00B0, 0x2218, 0x00B1, 0x00F7, 0x2113, 0x2213, 0x2265, 0x2264, 0x2260, 0x2245,
    0x2192, 0x21D2, 0x21D4, 0x221D, 0x2261, 0x2248, 0x2206, 0x2220, 0x221E, 0x22A5,
    0x2229, 0x222A, 0x2208, 0x2209, 0x2284, 0x2286, 0x2282, 0x2234, 0x2202, 0x2207,
    0x2203, 0x2200, 0x2205, 0x00B7, 0x2102, 0x2124, 0x211D, 0x211A, 0x2115,
    0x03C0, 0x03B8, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03C6, 0x03B3, 0x03BB, 0x03BC,
    0x03C1, 0x03A3, 0x03C9, 0x03A9, 0x03C3, 0x03B5, 0x03B6, 0x03B7, 0x03B9, 0x03BA,
    0x03BD, 0x03BE, 0x03C4, 0x03C5, 0x03C8,
    0x0393, 0x0394, 0x0398, 0x039B, 0x039E, 0x03A0, 0x03A5, 0x03A6, 0x03A8,
};
// clang-format on

} // namespace

class TestLatexCorpus : public QObject
{
    Q_OBJECT
private slots:
    void katexCheckCatchesWhatDoesNotRender();
    void everySymbolOfTheTableRenders();
    void corpusRenders();
    void handBuiltStructuresRender();
};

void TestLatexCorpus::katexCheckCatchesWhatDoesNotRender()
{
    struct Case {
        const char* text;
        bool renders;
    };
    // clang-format off
    const Case cases[] = {
        { R"(2\times AB)", true },
        { R"(2\timesAB)", false },     // a command run into a letter
        { R"(50\%+1)", true },
        { "50%+1", false },            // the percent sign comments out the rest
        { "{x", false },
        { R"(\bold{v})", true },
        { R"(\begin{equation}x=1\end{equation})", true }, // display mode
        { "", true },
    };
    // clang-format on
    QStringList texts;
    QStringList expected;
    for (const Case& c : cases) {
        if (!c.renders)
            expected << QStringLiteral("text %1 ").arg(texts.size());
        texts << QString::fromUtf8(c.text);
    }
    const QStringList problems = katexProblems(texts);
    QCOMPARE(problems.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(problems.at(i).startsWith(expected.at(i)), qPrintable(problems.at(i)));
}

void TestLatexCorpus::everySymbolOfTheTableRenders()
{
    RyETokenFactory factory;
    TreeBuilder build(factory);
    const RyEOptions options(EP_TEXT);
    QStringList results;
    for (const char16_t symbol : tableSymbols) {
        bool absorbed = false;
        const QString character(QChar(static_cast<ushort>(symbol)));
        const QString latex = build.token(TK_SYMBOL, character)->GetLatex(QString(), absorbed, options);
        // Each has a command, or for the degree sign a superscript group.
        QVERIFY2(latex.startsWith(QLatin1Char('\\')) || latex == QLatin1String("^{\\circ}"),
            qPrintable(character + QStringLiteral(" gives ") + latex));
        results << latex;
    }
    QCOMPARE(results.size(), 73);
    QCOMPARE(results.removeDuplicates(), 1); // ∆ and Δ share "\Delta"
    const QStringList problems = katexProblems(results);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLatexCorpus::corpusRenders()
{
    const RyEOptions options(EP_TEXT);
    QStringList texts;
    for (const ExportCorpusEntry& entry : exportCorpus) {
        RyEquation6 equation;
        equation.Set(QString::fromUtf8(entry.text), options);
        texts << equation.GetLatex();
    }
    QCOMPARE(texts.size(), exportCorpusCount);
    QStringList problems = katexProblems(texts);
    for (QString& problem : problems) {
        const int index = problem.section(QLatin1Char(' '), 1, 1).toInt();
        if (problem.startsWith(QLatin1String("text ")) && index < exportCorpusCount)
            problem.prepend(QString::fromUtf8(exportCorpus[index].structure) + QStringLiteral(": "));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLatexCorpus::handBuiltStructuresRender()
{
    // Shapes the corpus does not reach, among them those where writing the
    // pieces as they come would not render: a command run into a letter, a
    // percent sign, a matrix row that meets no cell, a box.
    RyEOptions options(EP_TEXT);
    options.DoubleCaps = 0;
    options.MultiplyStyle = 1;
    RyETokenFactory factory;
    TreeBuilder build(factory);
    // clang-format off
    const char* const trees[] = {
        R"(NUMBER"2" MULTIPLY"*" ABVECTOR"AB")",
        R"(SYMBOL"π" UNIT"cm" POWER[NUMBER"2"] DIVIDE"/" UNIT"s")",
        R"(QUOTED"\"50% off\"" ADD"+" RAW"R&D#1$")",
        R"(NUMBER"2" MULTIPLY"*" NUMBER"3")",
        R"(CODEDRAW2"box"[VARIABLE"x" EQUAL"=" NUMBER"2"])",
        R"(CODEDRAW2"int"[][NUMBER"1"] CODEDRAW2"sum"[][VARIABLE"n"] CODEDRAW2"lim" UNIT"m")",
        R"(BRACKETS"(,"[VARIABLE"x"] BRACKETS"(,#"[VARIABLE"y"] BRACKETS"[|,|]"[VARIABLE"z"])",
        R"(COLUMN[VARIABLE"p"][COLUMN[VARIABLE"q"][BRACKETS","[VARIABLE"r"]]])",
        R"(PERMUTATION"P"[NUMBER"2"][NUMBER"5"] COMBINATION"C"[VARIABLE"r"][VARIABLE"n"])",
        R"(IVBOTH[VARIABLE"a"] ARC[ABVECTOR"AB"] LCVECTOR"v" MODIFIER"::"[ABVECTOR"AB"])",
    };
    // clang-format on
    QStringList texts;
    for (const char* tree : trees)
        texts << build.tree(QString::fromUtf8(tree)).GetLatex(QString(), QString(), options);
    for (const char* pattern : { "!BB ", "!BB B", "B!B BB", "B BBB " })
        texts << build.list({ build.matrix(QString::fromUtf8(pattern)) })
                     .GetLatex(QString(), QString(), options);
    for (int style = 0; style <= 3; ++style) {
        options.DisplayVect = style;
        options.DoubleCaps = style;
        options.PermCombStyle = style % 3;
        texts << build
                     .tree(QStringLiteral(R"(LCVECTOR"v" ABVECTOR"AB" PERMUTATION"P"[NUMBER"2"][NUMBER"5"])"))
                     .GetLatex(QString(), QString(), options);
    }
    // Bracket groups that are closed or opened by a bar or by nothing.
    for (const char* typed : { "|x)", "x|", "(x|)", "|x", "(x|y]", "[x|" }) {
        RyEquation6 equation;
        equation.Set(QString::fromUtf8(typed), RyEOptions(EP_TEXT));
        texts << equation.GetLatex();
    }
    const QStringList problems = katexProblems(texts);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLatexCorpus)
#include "tst_latexcorpus.moc"
