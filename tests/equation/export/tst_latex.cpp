#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"

#include "RyTestSupport.h"
#include "equation/TreeBuilder.h"
#include "equation/export/ExportCases.h"

#include <QtTest>

#include <memory>

// Numbers and the argument separator follow the system locale.
RY_ALSO_DECIMAL_COMMA

namespace
{

} // namespace

class TestLatex : public QObject, private ExportFixture
{
    Q_OBJECT
private slots:
    void init();

    void equationUnderItsOwnOptions();

    void symbols_data();
    void symbols();
    void symbolTypes_data();
    void symbolTypes();

    void commandAndLetterApart_data();
    void commandAndLetterApart();
    void multiplyStyles_data();
    void multiplyStyles();
    void vectorStyles_data();
    void vectorStyles();
    void permutationStyles_data();
    void permutationStyles();
    void textsWithSpecialCharacters_data();
    void textsWithSpecialCharacters();

    void brackets_data();
    void brackets();
    void matrix_data();
    void matrix();

    void deepNestingStaysBalanced();

private:
    QString latex(const RyETokenList& list) const { return list.GetLatex(QString(), QString(), *m_options); }
};

void TestLatex::init()
{
    makeFixture();
    m_options->MultiplyStyle = 0;
    m_options->IntegralStyle = 0;
    m_options->PermCombStyle = 0;
}

void TestLatex::equationUnderItsOwnOptions()
{
    // The conversion uses the options of the last parse, not the caller's.
    RyEOptions options(EP_TEXT);
    options.DoubleCaps = 0;
    options.MultiplyStyle = 1;
    RyEquation6 equation;
    equation.Set(QStringLiteral("x^(n+1)"), options);
    QCOMPARE(equation.GetLatex(), QStringLiteral("{x}^{{n}+1}"));
    equation.Set(QStringLiteral("2*AB"), options);
    QCOMPARE(equation.GetLatex(), QStringLiteral(R"(2\cdot AB)"));
    equation.Set(QStringLiteral("3*4"), options);
    QCOMPARE(equation.GetLatex(), QStringLiteral(R"(3\cdot4)"));
    options.DoubleCaps = 1;
    options.MultiplyStyle = 0;
    equation.Set(QStringLiteral("2*AB"), options);
    QCOMPARE(equation.GetLatex(), QStringLiteral(R"(2\times\vec{AB})"));
}

void TestLatex::symbols_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("latex");
    // clang-format off
    const auto row = [](const char* name, const char* symbol, const char* latex) {
        QTest::newRow(name) << QString::fromUtf8(symbol) << QString::fromUtf8(latex);
    };
    row("empty", "", "");
    row("pi", "π", R"(\pi)");
    row("degree sign: the one result that is no command", "°", R"(^{\circ})");
    row("ring operator", "∘", R"(\circ)");
    row("partial differential", "∂", R"(\partial)");
    row("therefore", "∴", R"(\therefore)");
    row("not a subset of", "⊄", R"(\nsubseteq)");
    row("nabla", "∇", R"(\nabla)");
    row("rightwards double arrow", "⇒", R"(\Rightarrow)");
    row("identical to", "≡", R"(\equiv)");
    row("increment", "∆", R"(\Delta)");
    row("capital delta", "Δ", R"(\Delta)");
    row("empty set", "∅", R"(\varnothing)");
    row("rightwards arrow", "→", R"(\to)");
    row("approximately equal to", "≅", R"(\cong)");
    row("middle dot", "·", R"(\cdot)");
    row("epsilon", "ε", R"(\epsilon)");
    row("phi", "φ", R"(\phi)");
    row("capital omega", "Ω", R"(\Omega)");
    row("double-struck R", "ℝ", R"(\mathbb{R})");
    // No row: the character comes back.
    row("theta symbol", "ϑ", "ϑ");
    row("phi symbol", "ϕ", "ϕ");
    row("pi symbol", "ϖ", "ϖ");
    row("lunate epsilon", "ϵ", "ϵ");
    row("final sigma", "ς", "ς");
    row("omicron", "ο", "ο");
    row("capital alpha", "Α", "Α");
    row("capital chi", "Χ", "Χ");
    row("a letter", "x", "x");
    row("two table characters", "ππ", "ππ");
    row("a blank before", " π", " π");
    row("a blank after", "π ", "π ");
    row("a name", "pi", "pi");
    row("beyond U+FFFF", "𝕏", "𝕏");
    // clang-format on
}

void TestLatex::symbols()
{
    QFETCH(QString, symbol);
    QFETCH(QString, latex);
    bool absorbed = true;
    QCOMPARE(m_build->token(TK_SYMBOL, symbol)->GetLatex(QString(), absorbed, *m_options), latex);
    QVERIFY(!absorbed);
}

void TestLatex::symbolTypes_data()
{
    QTest::addColumn<int>("type");
    for (RyETokenTypes type : { TK_SYMBOL, TK_SPACEDSYMBOL, TK_GREEK, TK_WDSYMBOL, TK_UNBOLDSYMBOL,
             TK_DOUBLESTRUCK, TK_MTEXTRASYMBOL, TK_EQUATIONNUMBER })
        QTest::newRow(qPrintable(tokenTypeName(type))) << int(type);
}

void TestLatex::symbolTypes()
{
    // The same table whichever kind of symbol the text comes from.
    QFETCH(int, type);
    const RyETokenList list = m_build->list({ m_build->token(RyETokenTypes(type), QStringLiteral("∈")),
        m_build->token(RyETokenTypes(type), QStringLiteral("ℕ")),
        m_build->token(RyETokenTypes(type), QStringLiteral("✓")) });
    QCOMPARE(latex(list), QStringLiteral(R"(\in\mathbb{N}✓)"));
}

void TestLatex::commandAndLetterApart_data()
{
    // A control word followed directly by a letter would be read as one
    // longer, unknown command; one blank goes between them, nowhere else.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("latex");
    // clang-format off
    QTest::newRow("2×AB") << R"(NUMBER"2" MULTIPLY"*" ABVECTOR"AB")" << R"(2\times AB)";
    QTest::newRow("a symbol before a unit") << R"(NUMBER"2" SYMBOL"π" UNIT"cm")" << R"(2\pi cm)";
    QTest::newRow("across a token that writes nothing")
        << R"(SYMBOL"π" OPEN"(" ABVECTOR"AB")" << R"(\pi AB)";
    QTest::newRow("a power takes the unit after the command as its base")
        << R"(SYMBOL"π" UNIT"cm" POWER[NUMBER"2"])" << R"(\pi cm^2)";
    QTest::newRow("a bar over two capitals") << R"(MODIFIER"_"[ABVECTOR"AB"])" << R"(\bar AB)";
    QTest::newRow("a fraction of two capitals") << R"(FRACTION"/"[ABVECTOR"AB"][NUMBER"2"])" << R"(\frac AB2)";
    QTest::newRow("a square root of raw text") << R"(SQRT[RAW"ab"])" << R"(\sqrt ab)";
    QTest::newRow("a limit before a unit") << R"(CODEDRAW2"lim" UNIT"m")" << R"(\lim m)";
    QTest::newRow("a digit") << R"(SYMBOL"π" NUMBER"2")" << R"(\pi2)";
    QTest::newRow("a brace") << R"(SYMBOL"π" VARIABLE"x")" << R"(\pi{x})";
    QTest::newRow("a command") << R"(SYMBOL"π" SYMBOL"θ")" << R"(\pi\theta)";
    QTest::newRow("letters before letters") << R"(UNIT"cm" UNIT"s")" << "cms";
    QTest::newRow("after a line break") << R"(RAW"a\\\\" UNIT"cm")" << R"(a\\cm)";
    QTest::newRow("after an escaped backslash and a command") << R"(RAW"\\\\\\pi" UNIT"cm")" << R"(\\\pi cm)";
    // clang-format on
}

void TestLatex::commandAndLetterApart()
{
    QFETCH(QString, tree);
    QFETCH(QString, latex);
    QCOMPARE(this->latex(this->tree(tree)), latex);
}

void TestLatex::multiplyStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("latex");
    QTest::newRow("0: times") << 0 << QStringLiteral(R"({x}\times{y})");
    // The middle dot of the symbol table; "." would make 2·3 the number 2.3.
    QTest::newRow("1: middle dot") << 1 << QStringLiteral(R"({x}\cdot{y})");
    QTest::newRow("2: asterisk") << 2 << QStringLiteral(R"({x}\ast{y})");
    QTest::newRow("3: side by side") << 3 << QStringLiteral("{x}{y}");
    QTest::newRow("-1: side by side") << -1 << QStringLiteral("{x}{y}");
}

void TestLatex::multiplyStyles()
{
    QFETCH(int, style);
    QFETCH(QString, latex);
    m_options->MultiplyStyle = style;
    QCOMPARE(this->latex(tree(R"(VARIABLE"x" MULTIPLY"*" VARIABLE"y")")), latex);
}

void TestLatex::vectorStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("twoCapitals");
    QTest::addColumn<QString>("lowerCase");
    // clang-format off
    QTest::newRow("0") << 0 << "AB" << R"(\bold{v})";
    QTest::newRow("1") << 1 << R"(\vec{AB})" << R"(\underline{\bold{v}})";
    QTest::newRow("2") << 2 << R"(\overline{AB})" << R"(\underset{\sim}{\bold{v}})";
    QTest::newRow("3") << 3 << R"(\vec{AB})" << R"(\bold{\vec{v}})";
    QTest::newRow("4: nothing") << 4 << QString() << QString();
    QTest::newRow("-1: nothing") << -1 << QString() << QString();
    // clang-format on
}

void TestLatex::vectorStyles()
{
    QFETCH(int, style);
    QFETCH(QString, twoCapitals);
    QFETCH(QString, lowerCase);
    m_options->DoubleCaps = style;
    m_options->DisplayVect = style;
    QCOMPARE(latex(tree(R"(ABVECTOR"AB")")), twoCapitals);
    QCOMPARE(latex(tree(R"(LCVECTOR"v")")), lowerCase);
    // The first and the last character of the two capitals' text.
    if (style == 0)
        QCOMPARE(latex(tree(R"(ABVECTOR"A-B")")), QStringLiteral("AB"));
}

void TestLatex::permutationStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("permutation");
    QTest::addColumn<QString>("combination");
    // 5P2 and nCr: the first child list is the lower number.
    // clang-format off
    QTest::newRow("0") << 0 << R"(\textrm{P}^5_2)" << R"(\textrm{C}^{n}_{r})";
    QTest::newRow("1") << 1 << R"(_5\textrm{P}_2)" << R"(_{n}\textrm{C}_{r})";
    QTest::newRow("2") << 2 << R"(^5\textrm{P}_2)" << R"(^{n}\textrm{C}_{r})";
    QTest::newRow("3: nothing") << 3 << QString() << QString();
    // clang-format on
}

void TestLatex::permutationStyles()
{
    QFETCH(int, style);
    QFETCH(QString, permutation);
    QFETCH(QString, combination);
    m_options->PermCombStyle = style;
    QCOMPARE(latex(tree(R"(PERMUTATION"P"[NUMBER"2"][NUMBER"5"])")), permutation);
    QCOMPARE(latex(tree(R"(COMBINATION"C"[VARIABLE"r"][VARIABLE"n"])")), combination);
}

void TestLatex::textsWithSpecialCharacters_data()
{
    // In texts that stand as typed, the characters that would comment out,
    // split or end the formula are escaped; nothing else is.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("latex");
    // clang-format off
    QTest::newRow("quoted 50%") << R"(QUOTED"\"50%\"" ADD"+" NUMBER"1")" << R"("50\%"+1)";
    QTest::newRow("raw R&D") << R"(RAW"R&D")" << R"(R\&D)";
    QTest::newRow("unit #") << R"(UNIT"#")" << R"(\#)";
    QTest::newRow("spaced colon $") << R"(SPACEDCOLON" $")" << R"( \$)";
    QTest::newRow("all four twice") << R"(QUOTED"%%&&##$$")" << R"(\%\%\&\&\#\#\$\$)";
    QTest::newRow("braces, scripts and backslashes stay") << R"(QUOTED"{a}_b^c\\d~")" << R"({a}_b^c\d~)";
    // clang-format on
}

void TestLatex::textsWithSpecialCharacters()
{
    QFETCH(QString, tree);
    QFETCH(QString, latex);
    QCOMPARE(this->latex(this->tree(tree)), latex);
}

void TestLatex::brackets_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("latex");
    // clang-format off
    QTest::newRow("logical: a brace group") << R"(BRACKETS","[VARIABLE"x" ADD"+" NUMBER"1"])" << R"({{x}+1})";
    QTest::newRow("bars") << R"(BRACKETS"|,|"[VARIABLE"x" SUBTRACT"-" NUMBER"2"])" << R"({\left | {x}-2 \right |})";
    QTest::newRow("floor: bars too") << R"(BRACKETS"|[,]|"[VARIABLE"x"])" << R"({\left | {x} \right |})";
    QTest::newRow("double square brackets") << R"(BRACKETS"[|,|]"[VARIABLE"x"])" << R"({\lbrack\!\lbrack {x} \rbrack\!\rbrack})";
    QTest::newRow("round") << R"~(BRACKETS"(,)"[VARIABLE"x"])~" << R"~({\left({x} \right)})~";
    QTest::newRow("square") << R"(BRACKETS"[,]"[VARIABLE"x"])" << R"({\left[{x} \right]})";
    QTest::newRow("curly") << R"(BRACKETS"{,}"[VARIABLE"x"])" << R"({\left \{ {x} \right \}})";
    QTest::newRow("an interval") << R"~(BRACKETS"[,)"[NUMBER"0" SEPARATOR"," NUMBER"1"])~"
        << expected(R"~({\left[0{sep}1 \right)})~");
    QTest::newRow("never closed: the comma closes invisibly") << R"(BRACKETS"(,"[VARIABLE"x"])" << R"({\left({x}\right.})";
    QTest::newRow("closed by #") << R"(BRACKETS"(,#"[VARIABLE"x"])" << R"({\left({x}\right.})";
    QTest::newRow("a bar or another character stays") << R"(BRACKETS"|,>"[VARIABLE"x"])" << R"(|{x}>)";
    // "\left" and "\right" always pair up: the missing side is invisible.
    QTest::newRow("logical opening, typed closing") << R"~(BRACKETS",)"[VARIABLE"x"])~" << R"~({\left.{x} \right)})~";
    QTest::newRow("a bar opening, typed closing") << R"~(BRACKETS"|,)"[VARIABLE"x"])~" << R"~({\left.|{x} \right)})~";
    QTest::newRow("a bar never closed") << R"(BRACKETS"|,"[VARIABLE"x"])" << R"({\left.|{x}\right.})";
    QTest::newRow("closed by a bar") << R"(BRACKETS"{,|"[VARIABLE"x"])" << R"({\left \{ {x}|\right.})";
    QTest::newRow("closed by another character") << R"(BRACKETS"(,>"[VARIABLE"x"])" << R"({\left({x}>\right.})";
    QTest::newRow("empty text: the contents bare") << R"(BRACKETS[VARIABLE"x"])" << R"({x})";
    QTest::newRow("empty group") << R"~(BRACKETS"(,)")~" << R"~({\left( \right)})~";
    QTest::newRow("a bar over the group") << R"(VARIABLE"y" BARRED[VARIABLE"a" SUBTRACT"-" VARIABLE"b"])"
        << R"({y}\overline{{a}-{b}})";
    QTest::newRow("a power after the group takes it as its base")
        << R"~(BRACKETS"(,)"[VARIABLE"x"] POWER[BRACKETS","[NUMBER"2"]])~" << R"~({\left({x} \right)}^{2})~";
    // clang-format on
}

void TestLatex::brackets()
{
    QFETCH(QString, tree);
    QFETCH(QString, latex);
    // BARRED: a bracket group with a bar, as the parser leaves it (an empty
    // text, modifier 4).
    QString description = tree;
    const bool barred = description.contains(QLatin1String("BARRED"));
    description.replace(QLatin1String("BARRED"), QLatin1String("BRACKETS"));
    const RyETokenList list = this->tree(description);
    if (barred)
        list.GetAt(list.count() - 1)->modifier = 4;
    QCOMPARE(this->latex(list), latex);
}

void TestLatex::matrix_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("latex");
    // Each cell holds the number of its position in the cell list: "B" a
    // cell, " " a blank between columns, "!" a no-space mark
    // (TreeBuilder::matrix).
    // clang-format off
    QTest::newRow("3 by 2") << "BBB BBB" << R"(\begin{matrix}{0}&{4}\\
{1}&{5}\\
{2}&{6}
\end{matrix})";
    QTest::newRow("two blanks between the columns") << "BB  BB" << R"(\begin{matrix}{0}&{4}\\
{1}&{5}
\end{matrix})";
    QTest::newRow("blanks at the end") << "BB BB " << R"(\begin{matrix}{0}&{3}\\
{1}&{4}
\end{matrix})";
    QTest::newRow("no blank: no rows") << "BBB" << R"(\begin{matrix}
\end{matrix})";
    QTest::newRow("a blank before the cells: no rows") << " BBB" << R"(\begin{matrix}
\end{matrix})";
    QTest::newRow("empty") << "" << R"(\begin{matrix}
\end{matrix})";
    QTest::newRow("a longer last column is cut") << "BB BBB" << R"(\begin{matrix}{0}&{3}\\
{1}&{4}
\end{matrix})";
    // Past its own cells, a short column falls on the blank after it (no
    // cell) and then on the next column's cells.
    QTest::newRow("a shorter first column") << "B BBB " << R"(\begin{matrix}{0}&{2}\\
{3}\\
{2}&{4}
\end{matrix})";
    // A cell that is no bracket group is followed by "&&".
    QTest::newRow("a no-space mark at a cell") << "B!B BB" << R"(\begin{matrix}{0}&{4}\\
&&{5}
\end{matrix})";
    // Rows that meet no cell stay empty; the matrix keeps its own text.
    QTest::newRow("a first row without cells") << "!BB " << R"(\begin{matrix}\\

\end{matrix})";
    QTest::newRow("a last row without cells") << "!BB B" << R"(\begin{matrix}{4}\\

\end{matrix})";
    // clang-format on
}

void TestLatex::matrix()
{
    QFETCH(QString, pattern);
    QFETCH(QString, latex);
    QCOMPARE(this->latex(m_build->list({ m_build->matrix(pattern) })), latex);
}

void TestLatex::deepNestingStaysBalanced()
{
    // A tree far deeper than any typed text gives LaTeX without exhausting
    // the stack; the innermost levels are left out whole, so every group
    // opened is closed.
    const RyETokenList root = nestedBrackets(*m_build, 100000);
    const QString converted = latex(root);
    QVERIFY(converted.startsWith(QLatin1String("{\\left(")));
    QVERIFY(!converted.contains(QLatin1String("{x}")));
    QCOMPARE(converted.count(QLatin1String("\\left(")), converted.count(QLatin1String("\\right)")));
    QCOMPARE(converted.count(QLatin1Char('{')), converted.count(QLatin1Char('}')));
}

QTEST_MAIN(TestLatex)
#include "tst_latex.moc"
