/*
 * Checks the formula text that token trees and typed equations give in the notation of LibreOffice
 * Math. Most tests pair a data slot, which fills a table of descriptions and expected texts, with
 * a slot that Qt Test runs once for each row. Hand-built trees go through formula() under the
 * fixture's options, which init() sets again before each run; typed text goes through RyEquation6,
 * which parses and converts with the options given to Set(). The corpus test has no expected texts
 * and checks only that the braces balance, with a helper that has a test of its own.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"

#include "RyTestSupport.h"
#include "equation/TreeBuilder.h"
#include "equation/export/ExportCases.h"
#include "equation/export/ExportCorpus.h"

#include <QtTest>

#include <memory>

// Numbers and the argument separator follow the system locale.
RY_ALSO_DECIMAL_COMMA

namespace
{

// Why the braces of a formula text do not balance; empty when they do.
QString braceProblem(const QString& formula)
{
    // Groups still open at the current character. Comparing totals would not do: "{x}}{" has two
    // of each brace, yet its second "}" at index 3 takes the depth to -1.
    int depth = 0;
    for (int i = 0; i < formula.size(); ++i) {
        // The decrement sits behind the && and so happens for a "}" only. The first surplus one
        // ends the scan, so depth is never negative at the top of the loop.
        if (formula.at(i) == QLatin1Char('{'))
            ++depth;
        else if (formula.at(i) == QLatin1Char('}') && --depth < 0)
            return QStringLiteral("a \"}\" closes nothing at ") + QString::number(i);
    }
    // Reached only when no "}" was surplus; "{left({x}" opens two groups, closes one and is
    // reported with 1.
    if (depth > 0)
        return QString::number(depth) + QStringLiteral(" \"{\" never closed");
    return QString();
}

} // namespace

// QObject has to stay the first base, as moc requires. The fixture is a private base, so its
// helpers and options are at hand without becoming slots.
class TestLibreOffice : public QObject, private ExportFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot of this name before every test function and every data row, so a style
    // set by one row does not reach the next.
    void init();

    void equationUsesTheOptionsOfItsParse();

    void symbols_data();
    void symbols();
    void multiplication_data();
    void multiplication();
    void vectorStyles_data();
    void vectorStyles();
    void permutationStyles_data();
    void permutationStyles();
    void wordsNeverRunIntoLetters_data();
    void wordsNeverRunIntoLetters();

    void brackets_data();
    void brackets();
    void barOverABracketGroup();
    void columns_data();
    void columns();
    void matrix_data();
    void matrix();

    void braceCheck_data();
    void braceCheck();
    void corpusHasBalancedBraces();
    void typedEntries_data();
    void typedEntries();

private:
    // Reads m_options at the moment of the call, so a test has to set its styles before it
    // converts.
    QString formula(const RyETokenList& list) const
    {
        return list.GetLibreOffice(QString(), QString(), *m_options);
    }
};

// Fixes the styles that the expected texts of the bracket, column and matrix rows are written
// under. Tests about a style set their own value afterwards.
void TestLibreOffice::init()
{
    makeFixture();
    m_options->MultiplyStyle = 0;
    m_options->IntegralStyle = 0;
    m_options->PermCombStyle = 2;
}

// GetLibreOffice() takes no options here, so the arrow over AB can only come from the DoubleCaps
// handed to Set(). The same object is set twice, which also shows that the second parse replaces
// the first.
void TestLibreOffice::equationUsesTheOptionsOfItsParse()
{
    RyEOptions options(EP_TEXT);
    options.DoubleCaps = 1;
    RyEquation6 equation;
    equation.Set(QStringLiteral("x^(n+1)"), options);
    QCOMPARE(equation.GetLibreOffice(), QStringLiteral("{x}^{{n}+1}"));
    equation.Set(QStringLiteral("AB"), options);
    QCOMPARE(equation.GetLibreOffice(), QStringLiteral(" widevec{AB}"));
}

// Three forms of result meet here: signs such as "<=" without blanks, words such as " equiv " with
// a blank on each side, and names that start with "%" or "set", also without blanks. The blanks
// are part of the expected text.
void TestLibreOffice::symbols_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formula");
    const auto row = [](const char* name, const QString& text, const char* formula) {
        QTest::newRow(name) << text << QString::fromUtf8(formula);
    };
    // For characters that have no name in this notation: the text serves as input and as expected
    // result.
    const auto unchanged = [](const char* name, const QString& text) { QTest::newRow(name) << text << text; };
    // clang-format off
    row("empty", QString(), "");
    row("less than or equal: no blank", QStringLiteral("≤"), "<=");
    row("greater than or equal", QStringLiteral("≥"), ">=");
    row("not equal", QStringLiteral("≠"), "<>");
    row("minus-or-plus", QStringLiteral("∓"), "-+");
    row("identical to: one blank each side", QStringLiteral("≡"), " equiv ");
    row("almost equal", QStringLiteral("≈"), " approx ");
    row("rightwards arrow", QStringLiteral("→"), " toward ");
    row("middle dot", QStringLiteral("·"), " cdot ");
    row("element of", QStringLiteral("∈"), " in ");
    row("subset or equal", QStringLiteral("⊆"), " subseteq ");
    row("empty set", QStringLiteral("∅"), " emptyset ");
    // The increment U+2206 and the Greek capital U+0394 look alike but are different characters;
    // both have to give the same name.
    row("increment", QStringLiteral("∆"), "%DELTA");
    row("capital delta", QStringLiteral("Δ"), "%DELTA");
    row("small delta", QStringLiteral("δ"), "%delta");
    // Capital and small letters differ only in the case of the name, so these pairs catch a lookup
    // that ignores case.
    row("capital sigma", QStringLiteral("Σ"), "%SIGMA");
    row("small sigma", QStringLiteral("σ"), "%sigma");
    row("capital omega", QStringLiteral("Ω"), "%OMEGA");
    row("small omega", QStringLiteral("ω"), "%omega");
    row("capital pi", QStringLiteral("Π"), "%PI");
    row("small pi", QStringLiteral("π"), "%pi");
    row("capital psi", QStringLiteral("Ψ"), "%PSI");
    row("infinity", QStringLiteral("∞"), "%infinite");
    row("angle", QStringLiteral("∠"), "%angle");
    row("real numbers", QStringLiteral("ℝ"), "setR");
    row("natural numbers", QStringLiteral("ℕ"), "setN");
    unchanged("final sigma", QStringLiteral("ς"));
    unchanged("small omicron", QStringLiteral("ο"));
    unchanged("capital alpha", QStringLiteral("Α"));
    unchanged("theta symbol", QStringLiteral("ϑ"));
    unchanged("division sign", QStringLiteral("÷"));
    unchanged("degree sign", QStringLiteral("°"));
    unchanged("ring operator", QStringLiteral("∘"));
    unchanged("script small l", QStringLiteral("ℓ"));
    unchanged("therefore", QStringLiteral("∴"));
    unchanged("partial differential", QStringLiteral("∂"));
    unchanged("plus-minus", QStringLiteral("±"));
    // The text is looked up as a whole, not character by character: two pi signs do not become
    // "%pi%pi", and a blank on either side is enough to miss the entry.
    unchanged("two table characters", QStringLiteral("ππ"));
    unchanged("a blank after", QStringLiteral("π "));
    unchanged("a blank before", QStringLiteral(" ≤"));
    unchanged("a letter", QStringLiteral("p"));
    // In a QString this character takes two UTF-16 units, and both have to come back.
    unchanged("a character beyond U+FFFF", QString::fromUcs4(U"\U0001D54F"));
    // clang-format on
}

void TestLibreOffice::symbols()
{
    QFETCH(QString, text);
    QFETCH(QString, formula);
    // The same name whichever kind of symbol token holds the text.
    for (RyETokenTypes type : { TK_SYMBOL, TK_SPACEDSYMBOL, TK_GREEK, TK_WDSYMBOL, TK_UNBOLDSYMBOL,
             TK_DOUBLESTRUCK, TK_MTEXTRASYMBOL, TK_EQUATIONNUMBER }) {
        // Starts as true so that the check below proves the call itself cleared it. formula()
        // would hide this flag, hence the direct call on the token.
        bool absorbed = true;
        QCOMPARE(m_build->token(type, text)->GetLibreOffice(QString(), absorbed, *m_options), formula);
        QVERIFY(!absorbed);
    }
}

void TestLibreOffice::multiplication_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("sign");
    QTest::newRow("0: times") << 0 << " times ";
    // Not the ".", which would turn 2·3 into the number 2.3.
    QTest::newRow("1: the middle dot") << 1 << " cdot ";
    // The star is a sign, not a word, and so needs no blanks around it.
    QTest::newRow("2: star") << 2 << "*";
    // Styles outside 0 to 2 write no sign at all, so 2 times 3 comes out as "23"; the next row
    // tests the same below zero.
    QTest::newRow("3: nothing") << 3 << QString();
    QTest::newRow("-1: nothing") << -1 << QString();
}

void TestLibreOffice::multiplication()
{
    QFETCH(int, style);
    QFETCH(QString, sign);
    m_options->MultiplyStyle = style;
    QCOMPARE(formula(tree(R"(MULTIPLY"*")")), sign);
    // The expected text is put together from the sign: style 1 gives "2 cdot 3", style 2 gives
    // "2*3".
    QCOMPARE(formula(tree(R"(NUMBER"2" MULTIPLY"*" NUMBER"3")")), QLatin1Char('2') + sign + QLatin1Char('3'));
}

// One style number drives two options, DoubleCaps for the two capitals and DisplayVect for the
// lower-case letter. The same number gives different decorations for the two.
void TestLibreOffice::vectorStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("twoCapitals");
    QTest::addColumn<QString>("lowerCase");
    // clang-format off
    QTest::newRow("0") << 0 << "AB" << " bold{v}";
    QTest::newRow("1") << 1 << " widevec{AB}" << " underline{ bold{v}}";
    // The tilde stands in quotes because a bare "~" is a blank in this notation.
    QTest::newRow("2") << 2 << " overline{AB}" << R"( bold{v} csub{"~"})";
    QTest::newRow("3") << 3 << " widevec{AB}" << " bold{ vec{v}}";
    QTest::newRow("4: nothing") << 4 << QString() << QString();
    QTest::newRow("-1: nothing") << -1 << QString() << QString();
    // clang-format on
}

void TestLibreOffice::vectorStyles()
{
    QFETCH(int, style);
    QFETCH(QString, twoCapitals);
    QFETCH(QString, lowerCase);
    // Both options are set on each row, since each of them affects only one of the two kinds of
    // vector.
    m_options->DoubleCaps = style;
    m_options->DisplayVect = style;
    QCOMPARE(formula(tree(R"(ABVECTOR"AB")")), twoCapitals);
    // Only the first and the last character of the text.
    QCOMPARE(formula(tree(R"(ABVECTOR"AxB")")), twoCapitals);
    QCOMPARE(formula(tree(R"(LCVECTOR"v")")), lowerCase);
}

void TestLibreOffice::permutationStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("permutation");
    QTest::addColumn<QString>("combination");
    // The first list (3) is the lower script, the second (5) the other.
    QTest::newRow("0") << 0 << "P^5_3"
                       << "C^5_3";
    // "lsub" puts the 5 at the lower left of the letter, while "_3" stays at the lower right.
    QTest::newRow("1") << 1 << "P lsub5_3"
                       << "C lsub5_3";
    // "lsup" puts the 5 at the upper left; this is the style init() chooses.
    QTest::newRow("2") << 2 << "P lsup5_3"
                       << "C lsup5_3";
    QTest::newRow("3: nothing") << 3 << QString() << QString();
}

void TestLibreOffice::permutationStyles()
{
    QFETCH(int, style);
    QFETCH(QString, permutation);
    QFETCH(QString, combination);
    m_options->PermCombStyle = style;
    QCOMPARE(formula(tree(R"(PERMUTATION"P"[NUMBER"3"][NUMBER"5"])")), permutation);
    QCOMPARE(formula(tree(R"(COMBINATION"C"[NUMBER"3"][NUMBER"5"])")), combination);
}

// Without a blank, "%pi" followed by "AB" would read as the single name "%piAB". The rows pin down
// where the blank goes in and also where none may appear.
void TestLibreOffice::wordsNeverRunIntoLetters_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("formula");
    // clang-format off
    QTest::newRow("a Greek name and two capitals") << R"(GREEK"π" ABVECTOR"AB")" << "%pi AB";
    // The OPEN token writes nothing, so the decision has to rest on the text written so far and
    // not on the token just before.
    QTest::newRow("across a token that writes nothing") << R"(GREEK"π" OPEN"(" ABVECTOR"AB")" << "%pi AB";
    QTest::newRow("across a no-space mark") << R"(GREEK"π" NOSPACE"!!" FUNCTION"sin")" << "%pi sin";
    QTest::newRow("a set name and a unit") << R"(DOUBLESTRUCK"ℝ" UNIT"cm")" << "setR cm";
    QTest::newRow("two functions") << R"(FUNCTION"sin" FUNCTION"cos")" << "sin cos";
    // The two words here come from different levels of the tree, the root and its child list.
    QTest::newRow("a root word and its radicand") << R"(SQRT[FUNCTION"ln"])" << "sqrt ln";
    // The final sigma has no name and is written as itself, but it is still a letter and needs the
    // blank.
    QTest::newRow("a letter kept as it is") << R"(GREEK"ς" ABVECTOR"AB")" << "ς AB";
    // The blank belongs before the base "ln"; none may slip in between the base and "^2".
    QTest::newRow("a power and its base") << R"(UNIT"cm" FUNCTION"ln" POWER[NUMBER"2"])" << "cm ln^2";
    // A digit or a brace cannot continue the name, so this row and the next expect no blank.
    QTest::newRow("a name and a digit") << R"(GREEK"π" NUMBER"2")" << "%pi2";
    QTest::newRow("a name and a brace") << R"(GREEK"π" VARIABLE"r")" << "%pi{r}";
    // " in " already ends in a blank, and a second one must not be added.
    QTest::newRow("a keyword ending in a blank") << R"(SYMBOL"∈" DOUBLESTRUCK"ℝ")" << " in setR";
    QTest::newRow("two signs") << R"(SYMBOL"≤" SUBTRACT"-")" << "<=-";
    // clang-format on
    const QString doubleStruckX = QString::fromUcs4(U"\U0001D54F");
    // The letter's first UTF-16 unit is only half a character, so a test of that unit alone would
    // not recognise a letter. The + binds tighter than <<, so the joined pieces form one column.
    QTest::newRow("a letter beyond U+FFFF") << QStringLiteral("GREEK\"π\" RAW\"") + doubleStruckX
            + QLatin1Char('"') << QStringLiteral("%pi ") + doubleStruckX;
}

void TestLibreOffice::wordsNeverRunIntoLetters()
{
    QFETCH(QString, tree);
    QFETCH(QString, formula);
    // The fetched variables have the names of the helper functions and hide them, hence this->.
    QCOMPARE(this->formula(this->tree(tree)), formula);
}

// The text of a BRACKETS token holds the opening part, a comma and the closing part; either part
// may be missing. An outer pair of braces makes the group one unit, so that a script after it
// applies to the whole.
void TestLibreOffice::brackets_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("formula");
    // clang-format off
    QTest::newRow("round") << R"~(BRACKETS"(,)"[VARIABLE"x"])~" << "{left({x} right)}";
    QTest::newRow("square around y+1") << R"(BRACKETS"[,]"[VARIABLE"y" ADD"+" NUMBER"1"])" << "{left[{y}+1 right]}";
    // Plain braces only group in this notation, so visible ones need the words lbrace and rbrace.
    QTest::newRow("curly") << R"(BRACKETS"{,}"[VARIABLE"x"])" << "{left lbrace {x} right rbrace}";
    QTest::newRow("round and square") << R"(BRACKETS"(,]"[VARIABLE"x"])" << "{left({x} right]}";
    QTest::newRow("bars") << R"(BRACKETS"|,|"[VARIABLE"x"])" << "{lline {x} rline}";
    QTest::newRow("bars around square brackets") << R"(BRACKETS"|[,]|"[VARIABLE"x"])" << "{lline {x} rline}";
    QTest::newRow("double square brackets") << R"(BRACKETS"[|,|]"[VARIABLE"x"])" << "{ldbracket {x} rdbracket}";
    // The outer braces come from the group and the inner ones from the variable. With an empty
    // text, further down, only the inner ones remain.
    QTest::newRow("logical: braces") << R"(BRACKETS","[VARIABLE"x"])" << "{{x}}";
    QTest::newRow("characters without a command stay") << R"(BRACKETS"<,|"[VARIABLE"x"])" << "<{x}|";
    QTest::newRow("bars that are not the bar group") << R"(BRACKETS"|,,|"[VARIABLE"x"])" << "|{x}|";
    QTest::newRow("empty group") << R"~(BRACKETS"(,)")~" << "{left( right)}";
    QTest::newRow("empty text") << R"(BRACKETS[VARIABLE"x"])" << "{x}";
    QTest::newRow("a power after the group takes it as its base")
        << R"~(BRACKETS"(,)"[VARIABLE"x"] POWER[NUMBER"2"])~" << "{left({x} right)}^2";
    // A "left" always finds its "right": the side without a bracket
    // command is the invisible bracket "none".
    QTest::newRow("never closed") << R"(BRACKETS"(,"[VARIABLE"x"])" << "{left({x} right none}";
    QTest::newRow("closed by #") << R"(BRACKETS"(,#"[VARIABLE"x"])" << "{left({x} right none}";
    // The bar is written as an ordinary character inside the group, and "right none" then closes
    // the "left".
    QTest::newRow("closed by a bar") << R"(BRACKETS"{,|"[VARIABLE"x"])" << "{left lbrace {x}| right none}";
    QTest::newRow("logical opening, typed closing") << R"~(BRACKETS",)"[VARIABLE"x"])~" << "{left none {x} right)}";
    QTest::newRow("a bar opening, typed closing") << R"~(BRACKETS"|,)"[VARIABLE"x"])~" << "{left none |{x} right)}";
    // clang-format on
}

void TestLibreOffice::brackets()
{
    QFETCH(QString, tree);
    QFETCH(QString, formula);
    QCOMPARE(this->formula(this->tree(tree)), formula);
    // A bar over the whole group (the parser gives such a group an empty
    // text; any other text is written inside the bar all the same).
    RyETokenList barred = this->tree(tree);
    // Each row's tree starts with its bracket group, so index 0 is the group. The tree is built a
    // second time, leaving the list checked above untouched.
    barred.GetAt(0)->modifier = 4;
    // " overline{" is exactly 10 characters long; what follows differs from row to row and is not
    // compared here.
    QCOMPARE(this->formula(barred).left(10), QStringLiteral(" overline{"));
}

void TestLibreOffice::barOverABracketGroup()
{
    // The parser empties the text of a group when it puts a bar over it.
    RyEToken* barred = m_build->barredBrackets({ m_build->variable(QStringLiteral("a")),
        m_build->token(TK_SUBTRACT, QStringLiteral("-")), m_build->variable(QStringLiteral("b")) });
    QCOMPARE(formula(m_build->list({ barred })), QStringLiteral(" overline{{a}-{b}}"));

    // The typed counterpart of the hand-built token: both must give the same text, which ties the
    // shape built above to what the parser produces. The round brackets disappear under the bar.
    RyEquation6 equation;
    equation.Set(QStringLiteral("(a-b)_"), *m_options);
    QCOMPARE(equation.GetLibreOffice(), QStringLiteral(" overline{{a}-{b}}"));
}

// A COLUMN holds its row in the first child list and the rest of the column in the second, either
// another COLUMN or a bracket group as last row. The conversion follows this chain and joins the
// rows with " # ".
void TestLibreOffice::columns_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("formula");
    // clang-format off
    QTest::newRow("one row") << R"(COLUMN[NUMBER"1"])" << "stack {1 }";
    QTest::newRow("two rows") << R"(COLUMN[NUMBER"4"][COLUMN[NUMBER"5"]])" << "stack {4 # 5 }";
    QTest::newRow("three rows ending in a bracket group")
        << R"(COLUMN[VARIABLE"a"][COLUMN[VARIABLE"b"][BRACKETS","[VARIABLE"c"]]])" << "stack {{a} # {b} # {c} }";
    // The chain stops at the empty row, so the 3 behind it is not written.
    QTest::newRow("a row with an empty list ends the column")
        << R"(COLUMN[NUMBER"1"][COLUMN[][COLUMN[NUMBER"3"]]])" << "stack {1 }";
    QTest::newRow("a chain ending in a null entry") << R"(COLUMN[NUMBER"1"][null])" << "stack {1 }";
    // Not even an empty "stack {}" appears, and the 2 in the second list is dropped as well.
    QTest::newRow("an empty first row: nothing") << R"(COLUMN[][BRACKETS","[NUMBER"2"]])" << QString();
    // The power finds no base inside its own row and writes "^2" alone; the "{x}" stays in front
    // of the stack.
    QTest::newRow("a row never takes the text before the column as a base")
        << R"(VARIABLE"x" COLUMN[POWER[NUMBER"2"]])" << "{x}stack {^2 }";
    // clang-format on
}

void TestLibreOffice::columns()
{
    QFETCH(QString, tree);
    QFETCH(QString, formula);
    QCOMPARE(this->formula(this->tree(tree)), formula);
}

// Cells are stored column by column in one list, with blanks between the columns, but written row
// by row: "#" separates cells and "##" separates rows.
void TestLibreOffice::matrix_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("formula");
    // clang-format off
    QTest::newRow("columns 1, 2, 3 and 4, 5, 6")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"] BRACKETS","[NUMBER"3"] SPACE" ")"
           R"( BRACKETS","[NUMBER"4"] BRACKETS","[NUMBER"5"] BRACKETS","[NUMBER"6"] SPACE" "])"
        << " matrix {{1}#{4}##{2}#{5}##{3}#{6}}";
    // Row 0 takes positions 0 and 3, the cells 1 and 3; row 1 takes positions 1 and 4, the cells 2
    // and 4. The blank at position 2 separates the columns.
    QTest::newRow("the last column needs no blank after it")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"] SPACE" " BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"4"]])"
        << " matrix {{1}#{3}##{2}#{4}}";
    QTest::newRow("two blanks between the columns")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"] SPACE" " SPACE" " BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"4"] SPACE" " SPACE" "])"
        << " matrix {{1}#{3}##{2}#{4}}";
    // The three "#" are the row end "##" followed by the single "#" of the empty cell.
    QTest::newRow("an empty bracket cell writes # alone")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] BRACKETS SPACE" " BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"4"]])"
        << " matrix {{1}#{3}###{4}}";
    QTest::newRow("a cell that is no bracket group: a second #")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] VARIABLE"x" SPACE" " BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"4"] SPACE" "])"
        << " matrix {{1}#{3}##{x}##{4}}";
    // The second column sets two rows. In row 1 the first column's position 1 is the blank, which
    // writes nothing, so only {4} follows the "##".
    QTest::newRow("a short column: its missing cell falls on the blank")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] SPACE" " BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"4"] SPACE" "])"
        << " matrix {{1}#{3}##{4}}";
    // Only columns followed by a blank count towards the number of rows. Here that is the first
    // one, with a single cell, so the 4 is left out.
    QTest::newRow("a longer last column is cut to the longest closed one")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] SPACE" " BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"4"]])"
        << " matrix {{1}#{3}}";
    // In a plain list the 2 would be the base of the power; as cells they land in rows 1 and 2,
    // and "^3" stands alone.
    QTest::newRow("cells are converted alone: no base")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] NUMBER"2" POWER[NUMBER"3"] SPACE" ")"
           R"( BRACKETS","[NUMBER"4"] BRACKETS","[NUMBER"5"] BRACKETS","[NUMBER"6"] SPACE" "])"
        << " matrix {{1}#{4}##2##{5}##^3##{6}}";
    QTest::newRow("a leading blank: the first column starts after it")
        << R"(MATRIX[SPACE" " BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"]])" << " matrix {}";
    QTest::newRow("one column without a blank: no rows")
        << R"(MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"]])" << " matrix {}";
    QTest::newRow("empty") << "MATRIX" << " matrix {}";
    // The rows start past the list: each writes a single "#", and only
    // that "#" is taken off again, never the "{" before it.
    QTest::newRow("a row without a cell")
        << R"(MATRIX[NOSPACE"!!" BRACKETS","[NUMBER"1"] SPACE" "])" << " matrix {}";
    // Two rows write "##" in all; taking one off leaves "#".
    QTest::newRow("two rows without a cell")
        << R"(MATRIX[VARIABLE"x" BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"] SPACE" "])" << " matrix {#}";
    // clang-format on
}

void TestLibreOffice::matrix()
{
    QFETCH(QString, tree);
    QFETCH(QString, formula);
    QCOMPARE(this->formula(this->tree(tree)), formula);
}

// Tests the brace check itself, because the corpus test would pass without meaning if the check
// never found a problem.
void TestLibreOffice::braceCheck_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("balanced");
    QTest::newRow("nested") << "{left({x} right)}^{2}" << true;
    QTest::newRow("none") << "12*5" << true;
    QTest::newRow("never closed") << "{left({x}" << false;
    QTest::newRow("closes nothing") << "{x}}{" << false;
}

void TestLibreOffice::braceCheck()
{
    QFETCH(QString, formula);
    QFETCH(bool, balanced);
    QCOMPARE(braceProblem(formula).isEmpty(), balanced);
}

// Covers balance only, not whether the formula is accepted. Each entry gets its own equation, and
// the first failure ends the test with the entry's structure, the problem and the whole formula in
// the message.
void TestLibreOffice::corpusHasBalancedBraces()
{
    const RyEOptions options(EP_TEXT);
    for (const ExportCorpusEntry& entry : exportCorpus) {
        RyEquation6 equation;
        equation.Set(QString::fromUtf8(entry.text), options);
        const QString formula = equation.GetLibreOffice();
        const QString problem = braceProblem(formula);
        QVERIFY2(problem.isEmpty(),
            qPrintable(QString::fromUtf8(entry.structure) + QStringLiteral(": ") + problem
                + QStringLiteral("\n") + formula));
    }
}

void TestLibreOffice::typedEntries_data()
{
    // Typed with the locale's decimal sign and separator, as a user types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formula");
    // clang-format off
    QTest::newRow("polynomial") << "y=x^2+3x-1" << expected("{y}={x}^{2}+3{x}-1");
    // The typed round brackets only mark numerator and denominator, so they turn into grouping
    // braces and are not drawn.
    QTest::newRow("fraction") << "y=(x+1)/(x-2)" << expected("{y}={{{{x}+1} over {{x}-2}}}");
    QTest::newRow("root with an index") << "(3)root(x+1)" << expected("{nroot{3}{{x}+1}}");
    // A single variable gets "bar", a bracket group gets "overline".
    QTest::newRow("bar over a group") << "x_+(a+b)_" << expected(" bar {x}+ overline{{a}+{b}}");
    QTest::newRow("brackets") << "[x-1]+{y}" << expected("{left[{x}-1 right]}+{left lbrace {y} right rbrace}");
    // Separators within round brackets make a column: the first two rows come in braces, the last
    // one bare.
    QTest::newRow("column vector") << expected("(1{sep}2{sep}3)") << expected("{left(stack {{1} # {2} # 3 } right)}");
    // One or two blanks between the columns give the same matrix, as this row and the next show.
    QTest::newRow("matrix with one blank") << "(1&2&3 4&5&6)" << expected("{left( matrix {{1}#{4}##{2}#{5}##{3}#{6}} right)}");
    QTest::newRow("matrix with two blanks") << "(1&2&3  4&5&6)" << expected("{left( matrix {{1}#{4}##{2}#{5}##{3}#{6}} right)}");
    QTest::newRow("sum") << expected("sum(i=1{sep}n) i^2") << expected(" sum csub{{i}={{1}}} csup{{{n}}} {i}^{2}~");
    // A typed blank comes out as "~", because ordinary blanks in a formula text do not show.
    QTest::newRow("Greek letters") << "al+be=th pi r^2" << expected("%alpha+%beta=%theta~%pi~{r}^{2}");
    // The typed blanks give the "~" signs, while the blanks around "in" belong to the symbol's own
    // name.
    QTest::newRow("set symbols") << "x element RR" << expected("{x}~ in ~setR");
    QTest::newRow("inequalities") << expected("0<x<2{dec}5 y>1") << expected("0<{x}<2{dec}5~{y}>1");
    QTest::newRow("never closed") << "2(x+1" << expected("2{left({x}+1 right none}");
    // clang-format on
}

void TestLibreOffice::typedEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, formula);
    RyEquation6 equation;
    // Uses fresh options instead of the fixture's, so these results do not depend on the styles
    // set in init().
    equation.Set(text, RyEOptions(EP_TEXT));
    QCOMPARE(equation.GetLibreOffice(), formula);
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestLibreOffice)
#include "tst_libreoffice.moc"
