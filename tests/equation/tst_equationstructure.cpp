/*
 * Checks how typed lines of maths become trees of tokens, mostly by comparing a text dump of the
 * whole tree with an expected dump. Most tests are driven by tables: a row gives a preset, changes
 * to its options, the typed line and the dump, and one shared routine parses and compares. Other
 * tests skip the full parse and run a single pass on a token list built by hand, to pin down
 * broken or extreme patterns that the pass must survive. The last group parses text that comes in
 * formatted spans and checks which span each token is tied to, and when a second call keeps the
 * old tree.
 */
#include "core/RyLocaleInfo.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"
#include "equation/TokenDump.h"
#include "equation/TokenWalk.h"

#include "RyTestSupport.h"
#include "TreeBuilder.h"

#include <QtTest>

#include <map>

// The separator and the decimal sign follow the locale; the tables of typed
// lines are written for the decimal point.
RY_ALSO_DECIMAL_COMMA

namespace
{

// Changes a few switches of the options: "DetectColumnVectors=0",
// "separator=;", several joined by blanks. (The record is changed in place:
// a copy would lose some of its preset's tables.)
void applyChanges(RyEOptions& options, const QString& changes)
{
    // Maps the name written in a table row to a pointer to the bool member it sets, so a new
    // switch needs one more entry here and no change below. The map is static and therefore built
    // once, on the first call. The separator is a character and not a bool, so it has its own
    // branch in the loop.
    static const std::map<QString, bool RyEOptionValues::*> switches {
        { QStringLiteral("DetectColumnVectors"), &RyEOptionValues::DetectColumnVectors },
        { QStringLiteral("MatrixNotation"), &RyEOptionValues::MatrixNotation },
        { QStringLiteral("ShrinkNonAlgebraicFractions"), &RyEOptionValues::ShrinkNonAlgebraicFractions },
        { QStringLiteral("ColumnAfterBrackets"), &RyEOptionValues::ColumnAfterBrackets },
        { QStringLiteral("BackslashSubscripts"), &RyEOptionValues::BackslashSubscripts },
        { QStringLiteral("Subscripts"), &RyEOptionValues::Subscripts },
        { QStringLiteral("ArcNotation"), &RyEOptionValues::ArcNotation },
        { QStringLiteral("LongDivision"), &RyEOptionValues::LongDivision },
        { QStringLiteral("CombPermNotation"), &RyEOptionValues::CombPermNotation },
        { QStringLiteral("UseAutomaticVectors"), &RyEOptionValues::UseAutomaticVectors },
    };
    // Empty parts are skipped, so an empty change string runs the loop zero times and leaves the
    // preset as it is. Splitting at blanks also means that a value can't itself be a blank.
    for (const QString& change : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = change.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first equals sign, not just the next part, so a value may
        // contain the sign itself: "separator==" gives the value "=".
        const QString value = change.section(QLatin1Char('='), 1);
        if (name == QLatin1String("separator")) {
            // Uses the first character of the value, so a row must give at least one character
            // after "separator=". The locale record is changed inside the options, which makes the
            // parse read the typed line with that separator, as in the row "(1;2)".
            options.LocaleInfo.argumentSeparator = value.at(0);
            continue;
        }
        const auto found = switches.find(name);
        // A misspelt switch ends the whole test program. Were it just ignored, the row would run
        // with the plain preset and could pass without testing what it claims to.
        if (found == switches.end())
            qFatal("unknown switch %s", qPrintable(name));
        // A value other than "1" switches the member off, so the rows write "=0" for that. The
        // access through a pointer to a member of RyEOptionValues works because the options object
        // derives from that record.
        options.*(found->second) = value == QLatin1String("1");
    }
}

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// is not run as a test: it fills the table for the slot of the same name without that ending,
// which then runs once per row.
class TestEquationStructure : public QObject
{
    Q_OBJECT
private slots:
    void fractionsAndColumns_data();
    // The table tests share one body. They are still separate slots because QtTest finds a table
    // by the name of the test function, and because failures are then reported under the name of
    // the topic.
    void fractionsAndColumns() { checkParse(); }
    void scriptsAndArrows_data();
    void scriptsAndArrows() { checkParse(); }
    void rootsAndMidfixOperators_data();
    void rootsAndMidfixOperators() { checkParse(); }
    void bigOperators_data();
    void bigOperators() { checkParse(); }
    void brackets_data();
    void brackets() { checkParse(); }
    void matricesAndColumnLimits_data();
    void matricesAndColumnLimits() { checkParse(); }
    void entryDialogNotation_data();
    void entryDialogNotation() { checkParse(); }
    void mixedNumerals_data();
    void mixedNumerals() { checkParse(); }

    void separatorAndDecimalSignOfTheLocale_data();
    void separatorAndDecimalSignOfTheLocale() { checkParse(); }

    // The slots from here to the deep nesting test have no table. They look at single fields of a
    // token, at limits of size, or at one pass run alone on a list made by hand.
    void bracketModifierReplacesTheBrackets();
    void matricesStayColumnsBeyondTwentyColumnsOrRows();
    void getColumnRow();
    void makeFCWithoutLeftOpeningTakesTheStartOfTheList();
    void makeFCKeepsTokensOutsideABrokenPattern();
    void findFCAtTheEndsOfAList();
    void midfixStopsAtASignWithoutLeftOperand();
    void rootAsFirstTokenHasNoIndex();
    void arrowsTakeOneOperandOnce();
    void columnAfterBracketsDropsThePowerSignOfTheUpperLimit();
    void deeplyNestedInputParses();

    void formattedTextGivesEachTokenItsSpan_data();
    void formattedTextGivesEachTokenItsSpan();
    void formattedTextKeepsTheParseForTheSameText();

private:
    // These helpers stand under a plain private section and not under the slots, otherwise QtTest
    // would run them as tests of their own.
    void addParseColumns();
    void checkParse();
};

// Must be the first call of a _data function, since QtTest wants the columns before the first row.
// The values streamed into a row have to follow the order used here: preset, changes, text,
// expected. The string literals in the rows are converted to QString by QtTest.
void TestEquationStructure::addParseColumns()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // QSKIP returns from this helper but not from the _data function that called it, which goes on
    // adding its rows. That is why the columns are added first: the rows still need them. The
    // recorded skip then keeps the test function from running on the table.
    if (ryDecimalComma())
        QSKIP("typed with the decimal point and the comma as separator");
}

// Body of the table tests: builds the options from the preset, applies the row's changes in place,
// parses with a new equation and compares the dump. A failing check returns from this helper,
// which is enough because the calling slots do nothing after it.
void TestEquationStructure::checkParse()
{
    QFETCH(int, preset);
    QFETCH(QString, changes);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RyEOptions options(preset);
    applyChanges(options, changes);
    RyEquation6 equation;
    // Set returns true when it has parsed the text, and false when it kept an earlier parse. The
    // equation is new here, so true is expected for every row.
    QVERIFY(equation.Set(text, options));
    // In a dump a token is its type, its text in quotes if it has one, and its child lists in
    // square brackets. Empty lists at the end are left out, but an empty list before a filled one
    // is written as [], as in CODEDRAW2"sum"[][][VARIABLE"x"] for a word with a body and no
    // limits.
    QCOMPARE(dumpTokens(equation.rootList), expected);
}

// Logical brackets of a built fraction or column: after the bracket pass
// every operand is a BRACKETS"," group.
#define ROW(a) "BRACKETS\",\"[" a "]"
// The bare fraction without a group around it: numerator list first, denominator list second. The
// macros join string literals at compile time, so their arguments must be literals too and not
// QString values. FRACTION_OF with the numbers 1 and 2 becomes
// FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2"]].
#define FRACTION_OF(a, b) "FRACTION\"/\"[" ROW(a) "][" ROW(b) "]"
// A fraction with the logical group that the parse puts round the whole construct. For a fraction
// that is itself an operand, as in a/b/c, the operand's own group already does this job. The inner
// part is therefore written with FRACTION_OF, and using FRAC there would expect one BRACKETS too
// many.
#define FRAC(a, b) ROW(FRACTION_OF(a, b))

void TestEquationStructure::fractionsAndColumns_data()
{
    addParseColumns();
    QTest::newRow("1/2") << 5 << ""
                         << "1/2" << FRAC("NUMBER\"1\"", "NUMBER\"2\"");
    // Neighbours without an operator between them belong to one operand, so x goes below the bar
    // together with 2. The next rows show what ends an operand: a plus, a minus or a times sign.
    QTest::newRow("numbers, letters stay together: 1/2x")
        << 5 << ""
        << "1/2x" << FRAC("NUMBER\"1\"", "NUMBER\"2\" VARIABLE\"x\"");
    QTest::newRow("plus ends an operand: a+b/c")
        << 5 << ""
        << "a+b/c"
        << "VARIABLE\"a\" ADD\"+\" " FRAC("VARIABLE\"b\"", "VARIABLE\"c\"");
    QTest::newRow("times ends an operand: a*b/c")
        << 5 << ""
        << "a*b/c"
        << "VARIABLE\"a\" MULTIPLY\"*\" " FRAC("VARIABLE\"b\"", "VARIABLE\"c\"");
    // A minus right after the bar has nothing to subtract from, so it belongs to the denominator.
    // On the left side, in the next row, the minus is a token before the operand and stays outside
    // the fraction.
    QTest::newRow("a leading minus on the right: 1/-x")
        << 5 << ""
        << "1/-x" << FRAC("NUMBER\"1\"", "SUBTRACT\"-\" VARIABLE\"x\"");
    QTest::newRow("a minus on the left stays outside: -1/x")
        << 5 << ""
        << "-1/x"
        << "SUBTRACT\"-\" " FRAC("NUMBER\"1\"", "VARIABLE\"x\"");
    QTest::newRow("nests to the right: a/b/c")
        << 5 << ""
        << "a/b/c" << FRAC("VARIABLE\"a\"", FRACTION_OF("VARIABLE\"b\"", "VARIABLE\"c\""));
    // The typed pair becomes the operand's group and loses its texts: BRACKETS"(,)" turns into
    // BRACKETS",". In a dump the text of a bracket token is the opening and the closing text
    // joined by a comma, so a lone comma is a pair that isn't drawn.
    QTest::newRow("typed brackets are not drawn: (a+b)/(c-d)")
        << 5 << ""
        << "(a+b)/(c-d)"
        << FRAC("VARIABLE\"a\" ADD\"+\" VARIABLE\"b\"", "VARIABLE\"c\" SUBTRACT\"-\" VARIABLE\"d\"");
    QTest::newRow("unclosed denominator runs to the end: 1/(x+1")
        << 5 << ""
        << "1/(x+1" << FRAC("NUMBER\"1\"", "VARIABLE\"x\" ADD\"+\" NUMBER\"1\"");
    QTest::newRow("the power and its exponent go below: 1/x^(n+1)")
        << 5 << ""
        << "1/x^(n+1)"
        << FRAC("NUMBER\"1\"", "VARIABLE\"x\" POWER[" ROW("VARIABLE\"n\" ADD\"+\" NUMBER\"1\"") "]");
    // Here the brackets carry meaning, since the power applies to the whole sum. They keep their
    // text "(,)" and stand with the POWER token inside a further logical group, whereas (x+1)
    // alone as a denominator would lose them.
    QTest::newRow("a bracket with a power keeps its brackets: 1/(x+1)^2")
        << 5 << ""
        << "1/(x+1)^2"
        << FRAC("NUMBER\"1\"",
               "BRACKETS\"(,)\"[VARIABLE\"x\" ADD\"+\" NUMBER\"1\"] POWER[" ROW("NUMBER\"2\"") "]");
    // The exponent takes the complete fraction: POWER holds one group with 1 over 2. The base x
    // stays outside, so the line is not read as x^1 over 2.
    QTest::newRow("exponent one half: x^1/2")
        << 5 << ""
        << "x^1/2"
        << "VARIABLE\"x\" POWER[" FRAC("NUMBER\"1\"", "NUMBER\"2\"") "]";
    // The denominator stops before the backslash, so the SUBSCRIPT token follows the finished
    // fraction group. In the next row the index comes first and then takes the whole 1/2, just as
    // an exponent does.
    QTest::newRow("a subscript is no operand: 1/x\\1")
        << 0 << ""
        << "1/x\\1" << FRAC("NUMBER\"1\"", "VARIABLE\"x\"") " SUBSCRIPT[" ROW("NUMBER\"1\"") "]";
    QTest::newRow("index one half: x\\1/2")
        << 0 << ""
        << "x\\1/2"
        << "VARIABLE\"x\" SUBSCRIPT[" FRAC("NUMBER\"1\"", "NUMBER\"2\"") "]";
    // Both operands are missing, and the parse puts a SPACE token into each group, so no operand
    // list is empty after a full parse. The pass that adds the groups leaves them empty, as the
    // test of FindFC shows.
    QTest::newRow("empty operands get a blank: /") << 5 << ""
                                                   << "/" << FRAC("SPACE\" \"", "SPACE\" \"");
    QTest::newRow("empty denominator: 1/") << 5 << ""
                                           << "1/" << FRAC("NUMBER\"1\"", "SPACE\" \"");
    QTest::newRow("reduced parse: 1/2") << 4 << ""
                                        << "1/2" << FRAC("NUMBER\"1\"", "NUMBER\"2\"");
    // A function with its argument is one operand.
    QTest::newRow("function denominator: 1/sin(x)")
        << 5 << ""
        << "1/sin(x)" << FRAC("NUMBER\"1\"", ROW("FUNCTION\"sin\" BRACKETS\"(,)\"[VARIABLE\"x\"]"));
    // The numerator reaches back over the function with its argument but not over the 3, though no
    // operator stands between them. The function and its bracket are already one group, which gets
    // the operand's group around it, hence ROW inside FRAC.
    QTest::newRow("function numerator: 3sin(x)/(x-1)")
        << 5 << ""
        << "3sin(x)/(x-1)"
        << "NUMBER\"3\" " FRAC(ROW("FUNCTION\"sin\" BRACKETS\"(,)\"[VARIABLE\"x\"]"),
               "VARIABLE\"x\" SUBTRACT\"-\" NUMBER\"1\"");
    // The blank typed between the word and its argument is not lost. It is moved behind the
    // finished SQRT token and stays inside the group, so the SPACE comes after the root in the
    // dump.
    QTest::newRow("square root in the denominator: 2/sqrt x")
        << 5 << ""
        << "2/sqrt x" << FRAC("NUMBER\"2\"", ROW("SQRT\"sqrt\"[" ROW("VARIABLE\"x\"") "] SPACE\" \""));
    QTest::newRow("a squared function: sin^2(x)/2")
        << 5 << ""
        << "sin^2(x)/2"
        << FRAC(ROW("FUNCTION\"sin\" POWER[" ROW("NUMBER\"2\"") "] BRACKETS\"(,)\"[VARIABLE\"x\"]"),
               "NUMBER\"2\"");
    QTest::newRow("a logarithm with its base: 1/log2(x)")
        << 5 << ""
        << "1/log2(x)"
        << FRAC("NUMBER\"1\"",
               ROW("FUNCTION\"log\" SUBSCRIPT[" ROW("NUMBER\"2\"") "] BRACKETS\"(,)\"[VARIABLE\"x\"]"));
    // Without brackets the numerator is x alone, and sin stands before the fraction. Function,
    // blank and fraction then share one group, because the fraction x/2 is the argument of sin.
    QTest::newRow("an unbracketed argument stays over the bar: sin x/2")
        << 5 << ""
        << "sin x/2" << ROW("FUNCTION\"sin\" SPACE\" \" " FRAC("VARIABLE\"x\"", "NUMBER\"2\""));

    QTest::newRow("column vector: (1,2)")
        << 0 << ""
        << "(1,2)"
        << "BRACKETS\"(,)\"[COLUMN[" ROW("NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "]]";
    // The same text as in the row above with detection switched off: the comma stays a SEPARATOR
    // token between two numbers. The pair of rows shows that the switch, and not the text, decides
    // between a vector and a plain list.
    QTest::newRow("without column vectors the separator stays: (1,2)")
        << 0 << "DetectColumnVectors=0"
        << "(1,2)"
        << "BRACKETS\"(,)\"[NUMBER\"1\" SEPARATOR\",\" NUMBER\"2\"]";
    // The expected dump equals the one for the comma. The separator is used up when the column is
    // built, so its character is not seen in the tree.
    QTest::newRow("the other separator: (1;2)")
        << 0 << "separator=;"
        << "(1;2)"
        << "BRACKETS\"(,)\"[COLUMN[" ROW("NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "]]";
    // A column takes its operand by the same rule as a fraction. The plus ends it, so x and the
    // plus stay in the bracket in front of the COLUMN token and the first row holds 1 alone.
    QTest::newRow("a row is its operand only: (x+1,2)")
        << 0 << ""
        << "(x+1,2)"
        << "BRACKETS\"(,)\"[VARIABLE\"x\" ADD\"+\" COLUMN[" ROW("NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "]]";
    // With this preset the minus is part of the number token, NUMBER"-1", and so moves into the
    // row with its digit. As a token of its own it would end the operand and stay in front of the
    // column.
    QTest::newRow("negative rows: (-1,-2)")
        << 0 << ""
        << "(-1,-2)"
        << "BRACKETS\"(,)\"[COLUMN[" ROW("NUMBER\"-1\"") "][" ROW("NUMBER\"-2\"") "]]";
    // A column token has two lists, the first row and the rest. Three rows are therefore a column
    // whose second list holds another column: 1 over (2 over 3).
    QTest::newRow("depth 3: 1&2&3") << 5 << ""
                                    << "1&2&3"
                                    << "COLUMN[" ROW("NUMBER\"1\"") "][COLUMN[" ROW("NUMBER\"2\"") "][" ROW(
                                           "NUMBER\"3\"") "]]";
    QTest::newRow("functions as rows: (sin(x),cos(x))")
        << 0 << ""
        << "(sin(x),cos(x))"
        << "BRACKETS\"(,)\"[COLUMN[" ROW(ROW("FUNCTION\"sin\" BRACKETS\"(,)\"[VARIABLE\"x\"]")) "][" ROW(
               ROW("FUNCTION\"cos\" BRACKETS\"(,)\"[VARIABLE\"x\"]")) "]]";
    // The group round the fraction serves as the row's group as well, so FRAC stands alone here. A
    // function, as in the row above, keeps its own group and gets the row's group in addition,
    // which gives two BRACKETS.
    QTest::newRow("fraction in a column row: (1/2,3)")
        << 0 << ""
        << "(1/2,3)"
        << "BRACKETS\"(,)\"[COLUMN[" FRAC("NUMBER\"1\"", "NUMBER\"2\"") "][" ROW("NUMBER\"3\"") "]]";
}

void TestEquationStructure::scriptsAndArrows_data()
{
    addParseColumns();
    QTest::newRow("x^2") << 5 << ""
                         << "x^2"
                         << "VARIABLE\"x\" POWER[" ROW("NUMBER\"2\"") "]";
    // The second power is inside the group of the first, so the line means x^(2^3). Its base is
    // the token just before it in the same list, the 2.
    QTest::newRow("nests to the right: x^2^3")
        << 5 << ""
        << "x^2^3"
        << "VARIABLE\"x\" POWER[" ROW("NUMBER\"2\" POWER[" ROW("NUMBER\"3\"") "]") "]";
    QTest::newRow("typed brackets are not drawn: x^(a+b)")
        << 5 << ""
        << "x^(a+b)"
        << "VARIABLE\"x\" POWER[" ROW("VARIABLE\"a\" ADD\"+\" VARIABLE\"b\"") "]";
    QTest::newRow("unclosed exponent runs to the end: x^(2+x")
        << 5 << ""
        << "x^(2+x"
        << "VARIABLE\"x\" POWER[" ROW("NUMBER\"2\" ADD\"+\" VARIABLE\"x\"") "]";
    // A POWER without children: with nothing to its right the sign stays in the list as a bare
    // token, and no empty exponent or blank is made up for it.
    QTest::newRow("a sign at the end has no exponent: x^") << 5 << ""
                                                           << "x^"
                                                           << "VARIABLE\"x\" POWER";
    // A sign last in the line but inside a group (a denominator, a
    // function's argument, a column row) does not take the group's closing
    // bracket as its exponent.
    QTest::newRow("a sign at the end of a denominator: 1/x^")
        << 5 << ""
        << "1/x^" << FRAC("NUMBER\"1\"", "VARIABLE\"x\" POWER");
    QTest::newRow("a sign at the end of an argument: sin x^")
        << 0 << ""
        << "sin x^" << ROW("FUNCTION\"sin\" SPACE\" \" " ROW("VARIABLE\"x\" POWER"));
    QTest::newRow("a sign at the end of a column row: 1,x^")
        << 0 << ""
        << "1,x^"
        << "COLUMN[" ROW("NUMBER\"1\"") "][" ROW("VARIABLE\"x\" POWER") "]";
    // A number right after a letter is read as its exponent, and the tree is the same as the one
    // for x^2. The sign that was not typed leaves no trace in the dump.
    QTest::newRow("implied power: x2") << 5 << ""
                                       << "x2"
                                       << "VARIABLE\"x\" POWER[" ROW("NUMBER\"2\"") "]";
    // The E is rewritten as a product. One typed number becomes five tokens: 6.02, a times sign,
    // 10, and a POWER with 23 in its group.
    QTest::newRow("scientific notation: 6.02E23")
        << 5 << ""
        << "6.02E23"
        << "NUMBER\"6.02\" MULTIPLY\"*\" NUMBER\"10\" POWER[" ROW("NUMBER\"23\"") "]";
    // The index takes the next token, and 12 is a single NUMBER token, so both digits go into the
    // index.
    QTest::newRow("subscript: x\\12") << 0 << ""
                                      << "x\\12"
                                      << "VARIABLE\"x\" SUBSCRIPT[" ROW("NUMBER\"12\"") "]";
    // The digit after log becomes a subscript and not a factor or an exponent. The blank stays in
    // front of x inside the argument's group, other than with sqrt, where it is moved behind the
    // root.
    QTest::newRow("base of a logarithm: log2 x")
        << 5 << ""
        << "log2 x"
        << "BRACKETS\",\"[FUNCTION\"log\" SUBSCRIPT[" ROW("NUMBER\"2\"") "] " ROW(
               "SPACE\" \" VARIABLE\"x\"") "]";
    // With the switch off, the backslash is kept as a RAW token and the digit stays an ordinary
    // number after it. The four backslashes in the literal stand for one in the dump, RAW"\".
    QTest::newRow("without subscripts the sign stays: x\\1") << 0 << "BackslashSubscripts=0"
                                                             << "x\\1"
                                                             << "VARIABLE\"x\" RAW\"\\\\\" NUMBER\"1\"";
    QTest::newRow("arrow over a letter: -->A") << 0 << ""
                                               << "-->A"
                                               << "IVRIGHT\"-->\"[VARIABLE\"A\"]";
    QTest::newRow("arrow over a group: <--(a+b)")
        << 0 << ""
        << "<--(a+b)"
        << "IVLEFT\"<--\"[" ROW("VARIABLE\"a\" ADD\"+\" VARIABLE\"b\"") "]";
    // Two capitals form one ABVECTOR token, and the arrow does not take it as an operand: both
    // stay side by side in the list. A blank, in the next row, also keeps the arrow from taking
    // the letter behind it.
    QTest::newRow("arrow before a two-capital vector takes nothing: <->AB") << 0 << ""
                                                                            << "<->AB"
                                                                            << "IVBOTH\"<->\" ABVECTOR\"AB\"";
    QTest::newRow("arrow before a blank takes nothing: --> x") << 0 << ""
                                                               << "--> x"
                                                               << "IVRIGHT\"-->\" SPACE\" \" VARIABLE\"x\"";
}

void TestEquationStructure::rootsAndMidfixOperators_data()
{
    addParseColumns();
    QTest::newRow("sqrt(x+1)") << 5 << ""
                               << "sqrt(x+1)"
                               << ROW("SQRT\"sqrt\"[" ROW("VARIABLE\"x\" ADD\"+\" NUMBER\"1\"") "]");
    QTest::newRow("the argument after a blank: sqrt x")
        << 5 << ""
        << "sqrt x" << ROW("SQRT\"sqrt\"[" ROW("VARIABLE\"x\"") "] SPACE\" \"");
    // The radicand ends at the plus like the operand of a fraction. The plus and the 1 follow
    // after the root's group, and the blank is again moved behind the root.
    QTest::newRow("sr x+1 takes x only")
        << 5 << ""
        << "sr x+1" << ROW("SQRT\"sr\"[" ROW("VARIABLE\"x\"") "] SPACE\" \"") " ADD\"+\" NUMBER\"1\"";
    QTest::newRow("empty radicand: sqrt") << 5 << ""
                                          << "sqrt" << ROW("SQRT\"sqrt\"[" ROW("SPACE\" \"") "]");
    // The operand to the right of the sign fills the first list and the one to the left fills the
    // second, so the dump shows them in the reverse of the typed order. The same holds for the
    // other signs between two operands: 12div3 gives [3][12], and nCr gives [r][n].
    QTest::newRow("index: (3)root(x)")
        << 0 << ""
        << "(3)root(x)" << ROW("ROOT\"root\"[" ROW("VARIABLE\"x\"") "][" ROW("NUMBER\"3\"") "]");
    QTest::newRow("unbracketed index: 3root8")
        << 0 << ""
        << "3root8" << ROW("ROOT\"root\"[" ROW("NUMBER\"8\"") "][" ROW("NUMBER\"3\"") "]");
    // An index that was not typed becomes a group with a blank, so a root from a full parse has
    // both its lists filled. The radicand of a lone sqrt is filled in the same way.
    QTest::newRow("no index: root(x)")
        << 0 << ""
        << "root(x)" << ROW("ROOT\"root\"[" ROW("VARIABLE\"x\"") "][" ROW("SPACE\" \"") "]");
    QTest::newRow("arc over a name: arc AB") << 0 << ""
                                             << "arc AB" << ROW("ARC[" ROW("ABVECTOR\"AB\"") "] SPACE\" \"");
    // With the notation off, the three letters are read as single variables, which is what letters
    // without a known word become.
    QTest::newRow("without arcs the word stays letters: arc") << 0 << "ArcNotation=0"
                                                              << "arc"
                                                              << "VARIABLE\"a\" VARIABLE\"r\" VARIABLE\"c\"";
    QTest::newRow("long division: 12div3")
        << 0 << ""
        << "12div3" << ROW("LONGDIV\"div\"[" ROW("NUMBER\"3\"") "][" ROW("NUMBER\"12\"") "]");
    // The blanks on both sides of the word are dropped: neither operand group contains a SPACE,
    // and none follows the construct. With sqrt or arc the blank is kept behind the token.
    QTest::newRow("blanks beside the sign: a div b")
        << 0 << ""
        << "a div b" << ROW("LONGDIV\"div\"[" ROW("VARIABLE\"b\"") "][" ROW("VARIABLE\"a\"") "]");
    QTest::newRow("combination: nCr")
        << 0 << ""
        << "nCr" << ROW("COMBINATION\"C\"[" ROW("VARIABLE\"r\"") "][" ROW("VARIABLE\"n\"") "]");
    QTest::newRow("combination with typed brackets: (n+1)C(2)")
        << 0 << ""
        << "(n+1)C(2)"
        << ROW("COMBINATION\"C\"[" ROW("NUMBER\"2\"") "][" ROW("VARIABLE\"n\" ADD\"+\" NUMBER\"1\"") "]");
    QTest::newRow("permutation: 5P2")
        << 0 << ""
        << "5P2" << ROW("PERMUTATION\"P\"[" ROW("NUMBER\"2\"") "][" ROW("NUMBER\"5\"") "]");
}

void TestEquationStructure::bigOperators_data()
{
    addParseColumns();
    // The lists of such a word are lower limit, upper limit and body. The body is x^2 and ends at
    // the blank, so d and x are ordinary tokens after it. Two SPACE tokens follow the word: the
    // blank typed before the body is moved there, next to the blank that ends it.
    QTest::newRow("limits and body: int(0,1) x^2 dx")
        << 5 << ""
        << "int(0,1) x^2 dx"
        << "CODEDRAW2\"int\"[NUMBER\"0\"][NUMBER\"1\"][VARIABLE\"x\" POWER[" ROW(
               "NUMBER\"2\"") "]] SPACE\" \" SPACE\" \" VARIABLE\"d\" VARIABLE\"x\"";
    // The split is made at the last separator inside the word's bracket, even when that one lies
    // within a nested pair. The pair of f is cut in two: its opening stays in the lower limit as
    // the unclosed BRACKETS"(," and its closing becomes a CLOSE token at the end of the upper
    // limit.
    QTest::newRow("the last separator splits: int(0,f(a,b)) 1")
        << 5 << ""
        << "int(0,f(a,b)) 1"
        << "CODEDRAW2\"int\"[NUMBER\"0\" SEPARATOR\",\" VARIABLE\"f\" BRACKETS\"(,\"[VARIABLE\"a\"]]"
           "[VARIABLE\"b\" CLOSE\")\"][NUMBER\"1\"] SPACE\" \"";
    QTest::newRow("body without limits: sum x") << 0 << ""
                                                << "sum x"
                                                << "CODEDRAW2\"sum\"[][][VARIABLE\"x\"] SPACE\" \"";
    // The blank inside the brackets doesn't end the body, but the one after the closing bracket
    // does, so z stays outside. Without limits the first two lists are empty and the bracket is
    // kept as typed in the third.
    QTest::newRow("body runs to a blank outside brackets: sum(x y) z")
        << 0 << ""
        << "sum (x y) z"
        << "CODEDRAW2\"sum\"[][][BRACKETS\"(,)\"[VARIABLE\"x\" SPACE\" \" VARIABLE\"y\"]] SPACE\" \" SPACE\" "
           "\" "
           "VARIABLE\"z\"";
    QTest::newRow("a body after limits keeps its brackets whole: sum(i=1,n) (i + 1) x")
        << 0 << ""
        << "sum(i=1,n) (i + 1) x"
        << "CODEDRAW2\"sum\"[VARIABLE\"i\" EQUAL\"=\" " ROW(ROW("NUMBER\"1\"")) "][" ROW(
               "VARIABLE\"n\"") "]"
                                "[BRACKETS\"(,)\"[VARIABLE\"i\" SPACE\" \" ADD\"+\" SPACE\" \" NUMBER\"1\"]] "
                                "SPACE\" \" SPACE\" \" "
                                "VARIABLE\"x\"";
    QTest::newRow("a group around the operator ends a body after limits: (int(0,1)x)")
        << 0 << ""
        << "(int(0,1)x)"
        << "BRACKETS\"(,)\"[CODEDRAW2\"int\"[" ROW(ROW("NUMBER\"0\"")) "][" ROW(
               "NUMBER\"1\"") "]"
                              "[VARIABLE\"x\"]]";
    // No bracket and no blank follow the word, so there are no limits and the group of the
    // fraction is the body. The fraction was grouped as a whole, which keeps the body from being
    // just the 1.
    QTest::newRow("a following group is the body: int1/2")
        << 0 << ""
        << "int1/2"
        << "CODEDRAW2\"int\"[][][" FRAC("NUMBER\"1\"", "NUMBER\"2\"") "]";
    // A sign at the end of a limit tells the side of the approach, so it is wrapped in a POWER
    // token. Typed between two operands it would stay an ordinary plus. The typed -> has become an
    // arrow symbol.
    QTest::newRow("direction of a limit is raised: lim(x->0+) f")
        << 0 << ""
        << "lim(x->0+) f"
        << "CODEDRAW2\"lim\"[VARIABLE\"x\" SPACEDSYMBOL\"\u2192\" NUMBER\"0\" POWER[ADD\"+\"]] SPACE\" \" "
           "VARIABLE\"f\"";
    // The raised minus has no text in the dump, whereas the raised plus keeps its own. Code that
    // draws or compares this token must go by its type.
    QTest::newRow("from below: lim(x->0-)")
        << 0 << ""
        << "lim(x->0-)"
        << "CODEDRAW2\"lim\"[VARIABLE\"x\" SPACEDSYMBOL\"\u2192\" NUMBER\"0\" POWER[SUBTRACT]]";
    QTest::newRow("empty box holds a blank: box") << 0 << ""
                                                  << "box"
                                                  << "CODEDRAW2\"box\"[SPACE\" \"]";
    QTest::newRow("box(a)") << 0 << ""
                            << "box(a)"
                            << "CODEDRAW2\"box\"[VARIABLE\"a\"]";
    // With column vectors detected the separator of the limits was grouped
    // as a column first: its logical group is cut in two, the opening stays
    // in the lower limit as an invisible group and the closing is left out.
    QTest::newRow("column separator in the limits is removed: int(0,1) x")
        << 0 << ""
        << "int(0,1) x"
        << "CODEDRAW2\"int\"[" ROW(ROW("NUMBER\"0\"")) "][" ROW("NUMBER\"1\"") "][VARIABLE\"x\"] SPACE\" \"";
    // No blank stands between the limits and the body here, so the word is followed by one SPACE,
    // the blank that ends the body, before d and x. The two groups round the 0 are the remains of
    // the cut column group and the group of its first row.
    QTest::newRow("no stray closing with the body glued on: int(0,1)x^2 dx")
        << 0 << ""
        << "int(0,1)x^2 dx"
        << "CODEDRAW2\"int\"[" ROW(ROW("NUMBER\"0\"")) "][" ROW("NUMBER\"1\"") "][VARIABLE\"x\" POWER[" ROW(
               "NUMBER\"2\"") "]] SPACE\" \" VARIABLE\"d\" VARIABLE\"x\"";
    QTest::newRow("no stray closing: sum(i=1,n) i^2")
        << 0 << ""
        << "sum(i=1,n) i^2"
        << "CODEDRAW2\"sum\"[VARIABLE\"i\" EQUAL\"=\" " ROW(ROW("NUMBER\"1\"")) "][" ROW(
               "VARIABLE\"n\"") "][VARIABLE\"i\" POWER[" ROW("NUMBER\"2\"") "]] SPACE\" \"";
    QTest::newRow("no stray closing: product(i=1,n) i")
        << 0 << ""
        << "product(i=1,n) i"
        << "CODEDRAW2\"product\"[VARIABLE\"i\" EQUAL\"=\" " ROW(ROW("NUMBER\"1\"")) "][" ROW(
               "VARIABLE\"n\"") "][VARIABLE\"i\"] SPACE\" \"";
    // The column operand of the upper limit ends at the arrow; the group's
    // closing stood after it, in the middle of the limit.
    QTest::newRow("no stray closing inside the upper limit: lim(x->0,y->0) f")
        << 0 << ""
        << "lim(x->0,y->0) f"
        << "CODEDRAW2\"lim\"[VARIABLE\"x\" SPACEDSYMBOL\"\u2192\" " ROW(ROW("NUMBER\"0\"")) "][" ROW(
               "VARIABLE\"y\"") " SPACEDSYMBOL\"\u2192\" NUMBER\"0\"] SPACE\" \" VARIABLE\"f\"";
    QTest::newRow("no stray closing: @(a,b)")
        << 0 << ""
        << "@(a,b)"
        << "CODEDRAW2\"@\"[" ROW(ROW("VARIABLE\"a\"")) "][" ROW("VARIABLE\"b\"") "]";
    QTest::newRow("no stray closing in either word: int(@(a,b)(c),1)")
        << 0 << ""
        << "int(@(a,b)(c),1)"
        << "CODEDRAW2\"int\"[CODEDRAW2\"@\"[" ROW(ROW("VARIABLE\"a\"")) "][" ROW("VARIABLE\"b\"") "] " ROW(
               ROW("VARIABLE\"c\"")) "][" ROW("NUMBER\"1\"") "]";
    // Chained separators nest to the right: the closings of both groups
    // fall into the upper limit.
    QTest::newRow("no stray closings from a chain: int(a,b,c) x")
        << 0 << ""
        << "int(a,b,c) x"
        << "CODEDRAW2\"int\"[COLUMN[" ROW("VARIABLE\"a\"") "] " ROW(ROW("VARIABLE\"b\"")) "][" ROW(
               "VARIABLE\"c\"") "][VARIABLE\"x\"] SPACE\" \"";
    // A typed pair cut by the last separator keeps its typed closing, with
    // column vectors detected or not; only the column group's logical
    // closing is left out.
    QTest::newRow("a typed closing cut off stays: int(0,f(a,b)) 1")
        << 0 << ""
        << "int(0,f(a,b)) 1"
        << "CODEDRAW2\"int\"[COLUMN[" ROW("NUMBER\"0\"") "][" ROW("VARIABLE\"f\"") "] BRACKETS\"(,\"[" ROW(
               ROW("VARIABLE\"a\"")) "]][" ROW("VARIABLE\"b\"") " CLOSE\")\"][NUMBER\"1\"] SPACE\" \"";
    // A word inside the limits of another was built already; building it
    // again would throw its limits a and b away.
    QTest::newRow("a word in limits keeps its own: int(@(a,b)(c),1)")
        << 5 << ""
        << "int(@(a,b)(c),1)"
        << "CODEDRAW2\"int\"[CODEDRAW2\"@\"[VARIABLE\"a\"][VARIABLE\"b\"] BRACKETS\"(,)\"[VARIABLE\"c\"]]"
           "[NUMBER\"1\"]";
}

void TestEquationStructure::brackets_data()
{
    addParseColumns();
    // The pair becomes one token whose text joins both bracket texts, "(,)", with the content in
    // its first list. An opening without a partner leaves the part behind the comma empty, as "(,"
    // in the rows below.
    QTest::newRow("(a)") << 5 << ""
                         << "(a)"
                         << "BRACKETS\"(,)\"[VARIABLE\"a\"]";
    QTest::newRow("empty pair holds a blank: ()") << 5 << ""
                                                  << "()"
                                                  << "BRACKETS\"(,)\"[SPACE\" \"]";
    QTest::newRow("nested: ((a))") << 5 << ""
                                   << "((a))"
                                   << "BRACKETS\"(,)\"[BRACKETS\"(,)\"[VARIABLE\"a\"]]";
    QTest::newRow("unclosed: (a") << 5 << ""
                                  << "(a"
                                  << "BRACKETS\"(,\"[VARIABLE\"a\"]";
    QTest::newRow("unclosed twice: ((a") << 5 << ""
                                         << "((a"
                                         << "BRACKETS\"(,\"[BRACKETS\"(,\"[VARIABLE\"a\"]]";
    // An opening without a closing runs to the end of the line, but a closing without an opening
    // has nothing to enclose. It stays in the list as a CLOSE token.
    QTest::newRow("unmatched closing stays: a)") << 5 << ""
                                                 << "a)"
                                                 << "VARIABLE\"a\" CLOSE\")\"";
    QTest::newRow("unmatched at both ends: )a(") << 5 << ""
                                                 << ")a("
                                                 << "CLOSE\")\" VARIABLE\"a\" BRACKETS\"(,\"[SPACE\" \"]";
    QTest::newRow("texts are not compared: [a)") << 5 << ""
                                                 << "[a)"
                                                 << "BRACKETS\"[,)\"[VARIABLE\"a\"]";
    QTest::newRow("a bracket with its power is one group: (x+1)^2")
        << 5 << ""
        << "(x+1)^2"
        << ROW("BRACKETS\"(,)\"[VARIABLE\"x\" ADD\"+\" NUMBER\"1\"] POWER[" ROW("NUMBER\"2\"") "]");
    // Typed brackets round an indexed variable end up with no text at all: the dump shows BRACKETS
    // without quotes, not even the comma of a logical pair. Code that looks for that comma has to
    // cope with an empty text.
    QTest::newRow("indexed variable in brackets: (x\\1)^2")
        << 0 << ""
        << "(x\\1)^2"
        << ROW("BRACKETS[VARIABLE\"x\" SUBSCRIPT[" ROW("NUMBER\"1\"") "]] POWER[" ROW("NUMBER\"2\"") "]");
    QTest::newRow("other modifiers stay: (a):") << 0 << ""
                                                << "(a):"
                                                << "BRACKETS\"(,)\"[VARIABLE\"a\"] MODIFIER\":\"";
    QTest::newRow("bars: |x|") << 0 << ""
                               << "|x|"
                               << "BRACKETS\"|,|\"[VARIABLE\"x\"]";
    QTest::newRow("two pairs: |x|+|y|")
        << 0 << ""
        << "|x|+|y|"
        << "BRACKETS\"|,|\"[VARIABLE\"x\"] ADD\"+\" BRACKETS\"|,|\"[VARIABLE\"y\"]";
    QTest::newRow("nested bars: ||x||") << 0 << ""
                                        << "||x||"
                                        << "BRACKETS\"|,|\"[BRACKETS\"|,|\"[VARIABLE\"x\"]]";
    // The same character opens and closes, so the parse has to decide for each bar which of the
    // two it is. Four bars give the pairs |a| and |c| with b free between them, not one pair round
    // the whole line. In the row above, two bars in a row open two nested pairs.
    QTest::newRow("free b between pairs: |a|b|c|")
        << 0 << ""
        << "|a|b|c|"
        << "BRACKETS\"|,|\"[VARIABLE\"a\"] VARIABLE\"b\" BRACKETS\"|,|\"[VARIABLE\"c\"]";
    QTest::newRow("a single bar opens: |") << 0 << ""
                                           << "|"
                                           << "BRACKETS\"|,\"[SPACE\" \"]";
    // In this preset bars have no partner and no content. They stay RAW tokens beside the number,
    // while a fraction is still built with the same preset.
    QTest::newRow("reduced parse leaves bars raw: |2|") << 4 << ""
                                                        << "|2|"
                                                        << "RAW\"|\" NUMBER\"2\" RAW\"|\"";
    // Bars are an operation, not a grouping: they stay drawn where typed
    // brackets around an operand are not.
    QTest::newRow("bars over a bar: |x|/2")
        << 5 << ""
        << "|x|/2"
        << "BRACKETS\",\"[FRACTION\"/\"[BRACKETS\"|,|\"[VARIABLE\"x\"]][" ROW("NUMBER\"2\"") "]]";
    QTest::newRow("bars under a bar: 1/|x|")
        << 5 << ""
        << "1/|x|"
        << "BRACKETS\",\"[FRACTION\"/\"[" ROW("NUMBER\"1\"") "][BRACKETS\"|,|\"[VARIABLE\"x\"]]]";
    QTest::newRow("bars as a radicand: sqrt|x|")
        << 5 << ""
        << "sqrt|x|" << ROW("SQRT\"sqrt\"[BRACKETS\"|,|\"[VARIABLE\"x\"]]");
    QTest::newRow("bars around an indexed variable: |x\\1-y|")
        << 0 << ""
        << "|x\\1-y|"
        << "BRACKETS\"|,|\"[VARIABLE\"x\" SUBSCRIPT[" ROW("NUMBER\"1\"") "] SUBTRACT\"-\" VARIABLE\"y\"]";
    QTest::newRow("bars under an arrow: -->|a|") << 0 << ""
                                                 << "-->|a|"
                                                 << "IVRIGHT\"-->\"[BRACKETS\"|,|\"[VARIABLE\"a\"]]";
}

void TestEquationStructure::matricesAndColumnLimits_data()
{
    addParseColumns();
    // A matrix keeps its cells in one list, column by column from top to bottom, with the blanks
    // between the columns left in as SPACE tokens. The typed line has the columns 1, 2 and 3, 4,
    // so the first row reads 1 3 and not 1 2.
    QTest::newRow("(1&2 3&4)")
        << 0 << ""
        << "(1&2 3&4)"
        << "BRACKETS\"(,)\"[MATRIX[" ROW("NUMBER\"1\"") " " ROW("NUMBER\"2\"") " SPACE\" \" " ROW(
               "NUMBER\"3\"") " " ROW("NUMBER\"4\"") "]]";
    // The second column has two cells and the first has three, so an empty BRACKETS token without
    // text or children is added as its third cell. The columns of a matrix thus end up with the
    // same number of cells.
    QTest::newRow("short columns are filled up: (1&2&3 4&5)")
        << 0 << ""
        << "(1&2&3 4&5)"
        << "BRACKETS\"(,)\"[MATRIX[" ROW("NUMBER\"1\"") " " ROW("NUMBER\"2\"") " " ROW(
               "NUMBER\"3\"") " SPACE\" \" " ROW("NUMBER\"4\"") " " ROW("NUMBER\"5\"") " BRACKETS]]";
    QTest::newRow("a column alone is a column vector: (1&2)")
        << 0 << ""
        << "(1&2)"
        << "BRACKETS\"(,)\"[COLUMN[" ROW("NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "]]";
    // One column followed by a blank is enough for a matrix, and the blank goes into it. The x
    // after it is no column and stays behind the matrix in the bracket. Without the blank, in the
    // row above, the column remains a COLUMN.
    QTest::newRow("a column and a blank: (1&2 x)")
        << 0 << ""
        << "(1&2 x)"
        << "BRACKETS\"(,)\"[MATRIX[" ROW("NUMBER\"1\"") " " ROW("NUMBER\"2\"") " SPACE\" \"] VARIABLE\"x\"]";
    QTest::newRow("separator columns: (1,2 3,4)")
        << 0 << ""
        << "(1,2 3,4)"
        << "BRACKETS\"(,)\"[MATRIX[" ROW("NUMBER\"1\"") " " ROW("NUMBER\"2\"") " SPACE\" \" " ROW(
               "NUMBER\"3\"") " " ROW("NUMBER\"4\"") "]]";
    QTest::newRow("without matrices: (1&2 3&4)")
        << 0 << "MatrixNotation=0"
        << "(1&2 3&4)"
        << "BRACKETS\"(,)\"[COLUMN[" ROW("NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "] SPACE\" \" COLUMN[" ROW(
               "NUMBER\"3\"") "][" ROW("NUMBER\"4\"") "]]";
    // The rows leave the COLUMN token and become two groups in the second list of the bracket,
    // upper limit first. The typed 2 comes first and is therefore on top. The fraction in a limit
    // becomes a SMALLFRACTION.
    QTest::newRow("a two-row column after brackets gives limits, the first row on top: [x]2&1/2")
        << 0 << ""
        << "[x]2&1/2"
        << "BRACKETS\"[,]\"[VARIABLE\"x\"][" ROW("NUMBER\"2\"") " " ROW(
               "SMALLFRACTION\"/\"[" ROW("NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "]") "]";
    // The second row of this column is itself a column, which makes three rows, and limits need
    // exactly two. The column stays a separate token after the bracket, as it does when a blank
    // stands between the two.
    QTest::newRow("three rows are no limits: [x]1&2&3")
        << 0 << ""
        << "[x]1&2&3"
        << "BRACKETS\"[,]\"[VARIABLE\"x\"] COLUMN[" ROW("NUMBER\"1\"") "][COLUMN[" ROW(
               "NUMBER\"2\"") "][" ROW("NUMBER\"3\"") "]]";
    QTest::newRow("a blank between: [x] 2&1")
        << 0 << ""
        << "[x] 2&1"
        << "BRACKETS\"[,]\"[VARIABLE\"x\"] SPACE\" \" COLUMN[" ROW("NUMBER\"2\"") "][" ROW("NUMBER\"1\"") "]";
    QTest::newRow("without the check the column stays: [x]2&1")
        << 0 << "ColumnAfterBrackets=0"
        << "[x]2&1"
        << "BRACKETS\"[,]\"[VARIABLE\"x\"] COLUMN[" ROW("NUMBER\"2\"") "][" ROW("NUMBER\"1\"") "]";
}

// What the annotation editor's entry dialogs insert, parsed as an
// annotation does (preset 0 without column vectors), beside texts of the
// same look that stay as they were.
void TestEquationStructure::entryDialogNotation_data()
{
    addParseColumns();
    // Used by the rows below. With column vectors off, a separator alone makes no column, so what
    // these rows turn into a matrix or into bounds is recognised by its layout. The raw strings
    // use the delimiter d because the dumps contain a closing bracket followed by a quote, which
    // would end a plain raw string.
    const QString annotation = QStringLiteral("DetectColumnVectors=0");
    // A cell is a bracket group, separators join the cells of a column, and two blanks end the
    // column. The typed columns are 1, 3 and 2, 4. The cell brackets lose their text, and the
    // blanks stay in the matrix behind the cells they follow.
    QTest::newRow("matrix: [(1),(3)  (2),(4)  ]")
        << 0 << annotation << QString::fromUtf8(R"d([(1),(3)  (2),(4)  ])d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"3"] SPACE" " SPACE" " BRACKETS","[NUMBER"2"] BRACKETS","[NUMBER"4"] SPACE" " SPACE" "]])d");
    QTest::newRow("column vector: ((1),(-2),(3)  )")
        << 0 << annotation << QString::fromUtf8(R"d(((1),(-2),(3)  ))d")
        << QString::fromUtf8(
               R"d(BRACKETS"(,)"[MATRIX[BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"-2"] BRACKETS","[NUMBER"3"] SPACE" " SPACE" "]])d");
    // The brace is closed by the # sign, which gives the pair "{,#". The two blanks after the
    // brace come before the first cell and stay outside the matrix. The first column holds the
    // terms and the second the conditions.
    QTest::newRow("piecewise function: {  (x^2),(x)  (x<0),(x>=0)  #")
        << 0 << annotation << QString::fromUtf8(R"d({  (x^2),(x)  (x<0),(x>=0)  #)d")
        << QString::fromUtf8(
               R"d(BRACKETS"{,#"[SPACE" " SPACE" " MATRIX[BRACKETS","[VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]]] BRACKETS","[VARIABLE"x"] SPACE" " SPACE" " BRACKETS","[VARIABLE"x" LESS"<" NUMBER"0"] BRACKETS","[VARIABLE"x" SPACEDSYMBOL"≥" NUMBER"0"] SPACE" " SPACE" "]])d");
    // A separator with no cell before it stands for an empty one. In the second column the missing
    // cell becomes a group with a blank, so c stays in the second row and does not slip up into
    // the first.
    QTest::newRow("matrix with holes: [(a),(b)  ,(c)  ]")
        << 0 << annotation << QString::fromUtf8(R"d([(a),(b)  ,(c)  ])d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[MATRIX[BRACKETS","[VARIABLE"a"] BRACKETS","[VARIABLE"b"] SPACE" " SPACE" " BRACKETS","[SPACE" "] BRACKETS","[VARIABLE"c"] SPACE" " SPACE" "]])d");
    // A single cell makes no MATRIX, but the layout is still recognised: the brackets round x lose
    // their text, and the two blanks stay behind the group.
    QTest::newRow("matrix of one cell: [(x)  ]")
        << 0 << annotation << QString::fromUtf8(R"d([(x)  ])d")
        << QString::fromUtf8(R"d(BRACKETS"[,]"[BRACKETS","[VARIABLE"x"] SPACE" " SPACE" "])d");
    // Typed with a separator the lower bound comes first, and the two are swapped when they are
    // stored: 0,2 gives the groups 2 and then 0. Typed in rows, as 3&1 below, the upper bound
    // already comes first and the order is kept. Either way the second list starts with the upper
    // bound.
    QTest::newRow("bounds: [x^3/3]0,2")
        << 0 << annotation << QString::fromUtf8(R"d([x^3/3]0,2)d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[VARIABLE"x" POWER[BRACKETS","[FRACTION"/"[BRACKETS","[NUMBER"3"]][BRACKETS","[NUMBER"3"]]]]][BRACKETS","[NUMBER"2"] BRACKETS","[NUMBER"0"]])d");
    QTest::newRow("bounds in rows: [x^2]3&1")
        << 0 << annotation << QString::fromUtf8(R"d([x^2]3&1)d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]]][BRACKETS","[NUMBER"3"] BRACKETS","[NUMBER"1"]])d");
    // The blank ends the upper bound, so the equals sign and the 2 stay outside. The minus belongs
    // to the lower bound, where it stands before the small fraction, though elsewhere a minus in
    // front of a fraction stays outside its operand.
    QTest::newRow("bounds with fractions, then more: [F]-pi/2,pi/2 = 2")
        << 0 << annotation << QString::fromUtf8(R"d([F]-pi/2,pi/2 = 2)d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[VARIABLE"F"][BRACKETS","[BRACKETS","[SMALLFRACTION"/"[BRACKETS","[GREEK"π"]][BRACKETS","[NUMBER"2"]]]] BRACKETS","[SUBTRACT"-" BRACKETS","[SMALLFRACTION"/"[BRACKETS","[GREEK"π"]][BRACKETS","[NUMBER"2"]]]]] SPACE" " EQUAL"=" SPACE" " NUMBER"2")d");
    QTest::newRow("and: $and") << 0 << annotation << QString::fromUtf8(R"d($and)d")
                               << QString::fromUtf8(R"d(SYMBOL"∩")d");
    QTest::newRow("or: $or") << 0 << annotation << QString::fromUtf8(R"d($or)d")
                             << QString::fromUtf8(R"d(SYMBOL"∪")d");
    // A separator between plain numbers is not enough for a column here. The rows from this one on
    // look like the notations above but lack one mark of them, such as the cell brackets, the two
    // closing blanks or the bounds right after the bracket.
    QTest::newRow("a point stays a point: (1, 2)")
        << 0 << annotation << QString::fromUtf8(R"d((1, 2))d")
        << QString::fromUtf8(R"d(BRACKETS"(,)"[NUMBER"1" SEPARATOR"," SPACE" " NUMBER"2"])d");
    QTest::newRow("bracket groups and a separator stay: (1),(2)")
        << 0 << annotation << QString::fromUtf8(R"d((1),(2))d")
        << QString::fromUtf8(R"d(BRACKETS"(,)"[NUMBER"1"] SEPARATOR"," BRACKETS"(,)"[NUMBER"2"])d");
    QTest::newRow("intervals stay: [0,1], [2,3]")
        << 0 << annotation << QString::fromUtf8(R"d([0,1], [2,3])d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[NUMBER"0" SEPARATOR"," NUMBER"1"] SEPARATOR"," SPACE" " BRACKETS"[,]"[NUMBER"2" SEPARATOR"," NUMBER"3"])d");
    QTest::newRow("intervals without a blank stay: [0,1],[2,3]")
        << 0 << annotation << QString::fromUtf8(R"d([0,1],[2,3])d")
        << QString::fromUtf8(
               R"d(BRACKETS"[,]"[NUMBER"0" SEPARATOR"," NUMBER"1"] SEPARATOR"," BRACKETS"[,]"[NUMBER"2" SEPARATOR"," NUMBER"3"])d");
    QTest::newRow("a blank after the bracket: no bounds: [x] 0,2")
        << 0 << annotation << QString::fromUtf8(R"d([x] 0,2)d")
        << QString::fromUtf8(R"d(BRACKETS"[,]"[VARIABLE"x"] SPACE" " NUMBER"0" SEPARATOR"," NUMBER"2")d");
    QTest::newRow("piecewise function of one piece: {  (x)  #")
        << 0 << annotation << QString::fromUtf8(R"d({  (x)  #)d")
        << QString::fromUtf8(
               R"d(BRACKETS"{,#"[SPACE" " SPACE" " BRACKETS","[VARIABLE"x"] SPACE" " SPACE" "])d");
    // Two blanks are the mark of a finished column. With one, the cells stay typed brackets with
    // their text, and the separator stays a token between them.
    QTest::newRow("one blank after a column: no grid: ((1),(2) )")
        << 0 << annotation << QString::fromUtf8(R"d(((1),(2) ))d")
        << QString::fromUtf8(
               R"d(BRACKETS"(,)"[BRACKETS"(,)"[NUMBER"1"] SEPARATOR"," BRACKETS"(,)"[NUMBER"2"] SPACE" "])d");
}

void TestEquationStructure::mixedNumerals_data()
{
    addParseColumns();
    // The blank between the whole number and the fraction is replaced by an ERROR token without
    // text, and the fraction becomes a SMALLFRACTION. In the rows that are no mixed numeral the
    // SPACE and the normal FRACTION are still there.
    QTest::newRow("2 3/4") << 0 << ""
                           << "2 3/4"
                           << "NUMBER\"2\" ERROR BRACKETS\",\"[SMALLFRACTION\"/\"[" ROW(
                                  "NUMBER\"3\"") "][" ROW("NUMBER\"4\"") "]]";
    QTest::newRow("a negative whole number: -2 1/2")
        << 0 << ""
        << "-2 1/2"
        << "NUMBER\"-2\" ERROR BRACKETS\",\"[SMALLFRACTION\"/\"[" ROW("NUMBER\"1\"") "][" ROW(
               "NUMBER\"2\"") "]]";
    // Whole numbers as typed: digits alone, in no bracket typed.
    QTest::newRow("typed with decimals: 2.0 3/4")
        << 0 << ""
        << "2.0 3/4"
        << "NUMBER\"2.0\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\"");
    QTest::newRow("a numerator with decimals: 2 1.5/2")
        << 0 << ""
        << "2 1.5/2"
        << "NUMBER\"2\" SPACE\" \" " FRAC("NUMBER\"1.5\"", "NUMBER\"2\"");
    QTest::newRow("a denominator with decimals: 2 3/4.5")
        << 0 << ""
        << "2 3/4.5"
        << "NUMBER\"2\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4.5\"");
    // A bracket typed right after a number stays drawn, also around a
    // numerator: a product, shown as one.
    QTest::newRow("numerator and denominator typed in brackets: 2 (3)/(4)")
        << 0 << ""
        << "2 (3)/(4)"
        << "NUMBER\"2\" SPACE\" \" " ROW(
               "FRACTION\"/\"[BRACKETS\"(,)\"[NUMBER\"3\"]][" ROW("NUMBER\"4\"") "]");
    // The bracket follows a number directly, so dropping it would show 2 1+x over 2 and hide the
    // product. After a letter, in the next row, the same bracket is dropped like any typed bracket
    // round an operand.
    QTest::newRow("a numerator typed in brackets right after a number: 2(1+x)/2")
        << 0 << ""
        << "2(1+x)/2"
        << "NUMBER\"2\" " ROW(
               "FRACTION\"/\"[BRACKETS\"(,)\"[NUMBER\"1\" ADD\"+\" VARIABLE\"x\"]][" ROW("NUMBER\"2\"") "]");
    QTest::newRow("a numerator typed in brackets after a letter: x(1+x)/2")
        << 0 << ""
        << "x(1+x)/2"
        << "VARIABLE\"x\" " FRAC("NUMBER\"1\" ADD\"+\" VARIABLE\"x\"", "NUMBER\"2\"");
    QTest::newRow("a fraction typed in brackets: 2 (3/4)")
        << 0 << ""
        << "2 (3/4)"
        << "NUMBER\"2\" SPACE\" \" BRACKETS\"(,)\"[" FRAC("NUMBER\"3\"", "NUMBER\"4\"") "]";
    QTest::newRow("a negative numerator: 2 (-2)/2")
        << 0 << ""
        << "2 (-2)/2"
        << "NUMBER\"2\" SPACE\" \" " ROW(
               "FRACTION\"/\"[BRACKETS\"(,)\"[NUMBER\"-2\"]][" ROW("NUMBER\"2\"") "]");
    QTest::newRow("2.5 is not whole: 2.5 3/4")
        << 0 << ""
        << "2.5 3/4"
        << "NUMBER\"2.5\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\"");
    QTest::newRow("a letter is no whole number: x 3/4")
        << 0 << ""
        << "x 3/4"
        << "VARIABLE\"x\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\"");
    QTest::newRow("an algebraic fraction: 2 x/4")
        << 0 << ""
        << "2 x/4"
        << "NUMBER\"2\" SPACE\" \" " FRAC("VARIABLE\"x\"", "NUMBER\"4\"");
    // The denominator has two groups around the inner fraction, one from the typed brackets and
    // one from the fraction itself, hence FRAC inside FRAC. Since the denominator is no plain
    // whole number, neither fraction is made small and the blank stays.
    QTest::newRow("a fraction in the denominator: 2 3/(4/5)")
        << 0 << ""
        << "2 3/(4/5)"
        << "NUMBER\"2\" SPACE\" \" " FRAC("NUMBER\"3\"", FRAC("NUMBER\"4\"", "NUMBER\"5\""));
    QTest::newRow("switched off: 2 3/4") << 0 << "ShrinkNonAlgebraicFractions=0"
                                         << "2 3/4"
                                         << "NUMBER\"2\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\"");
    QTest::newRow("typed function text shrinks nothing: 2 3/4")
        << 5 << ""
        << "2 3/4"
        << "NUMBER\"2\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\"");
    // Inside the bracket stands the same kind of text that shrinks at the top of a line, yet here
    // it stays a normal fraction with a SPACE. The next row has tokens after the bracket, and
    // there the fraction is made small. A change to the walk through the groups must keep both
    // results.
    QTest::newRow("inside the only group of the line: (2 1/2)")
        << 0 << ""
        << "(2 1/2)"
        << "BRACKETS\"(,)\"[NUMBER\"2\" SPACE\" \" " FRAC("NUMBER\"1\"", "NUMBER\"2\"") "]";
    QTest::newRow("inside a group that is not last: 1+(2 1/2)+3")
        << 0 << ""
        << "1+(2 1/2)+3"
        << "NUMBER\"1\" ADD\"+\" BRACKETS\"(,)\"[NUMBER\"2\" ERROR BRACKETS\",\"[SMALLFRACTION\"/\"[" ROW(
               "NUMBER\"1\"") "][" ROW("NUMBER\"2\"") "]]] ADD\"+\" NUMBER\"3\"";
}

// A typed line with "," written as the locale's separator and "." as its
// decimal sign.
static QString local(const char* text)
{
    const RyLocaleInfo locale;
    QString result;
    // Goes through the text once, character by character, because the two signs may trade places.
    // With a comma as decimal sign and a semicolon as separator, "(1.5,2)" has to become
    // "(1,5;2)". Two replacements in a row would turn the new decimal comma into a separator as
    // well.
    for (const QChar c : QString::fromUtf8(text)) {
        if (c == QLatin1Char(','))
            result += locale.argumentSeparator;
        else if (c == QLatin1Char('.'))
            result += locale.decimalSign;
        else
            result += c;
    }
    return result;
}

// A dump with the numbers' "." written as the locale's decimal sign.
static QString localNumbers(const char* dump)
{
    // Replaces points and leaves commas alone, since the comma in BRACKETS"(,)" joins the two
    // bracket texts and doesn't depend on the locale. It fits dumps whose points all belong to
    // numbers and which contain no SEPARATOR token.
    return QString::fromUtf8(dump).replace(QLatin1Char('.'), RyLocaleInfo().decimalSign);
}

void TestEquationStructure::separatorAndDecimalSignOfTheLocale_data()
{
    // The columns are added here and not by addParseColumns, because that helper skips the table
    // for the decimal comma, the very case these rows are for. The names and types must stay the
    // same, since checkParse fetches them by name.
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("column vector") << 0 << "" << local("(1.5,2)")
                                   << localNumbers("BRACKETS\"(,)\"[COLUMN[" ROW("NUMBER\"1.5\"") "][" ROW(
                                          "NUMBER\"2\"") "]]");
    QTest::newRow("limits") << 5 << "" << local("int(0,1.5) x")
                            << localNumbers(
                                   "CODEDRAW2\"int\"[NUMBER\"0\"][NUMBER\"1.5\"][VARIABLE\"x\"] SPACE\" \"");
    QTest::newRow("a whole number with decimals")
        << 0 << "" << local("2.0 3/4")
        << localNumbers("NUMBER\"2.0\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\""));
    QTest::newRow("no whole number") << 0 << "" << local("2.5 3/4")
                                     << localNumbers(
                                            "NUMBER\"2.5\" SPACE\" \" " FRAC("NUMBER\"3\"", "NUMBER\"4\""));
}

void TestEquationStructure::bracketModifierReplacesTheBrackets()
{
    RyEquation6 equation;
    equation.Set(QStringLiteral("(a)_"), RyEOptions(EP_TEXT));
    // The count is checked before the token is fetched, so a parse that gives an empty list fails
    // here and nothing is read through a missing token. One token also means that the typed sign
    // itself has left the list.
    QCOMPARE(equation.rootList.count(), 1);
    const RyEToken* brackets = equation.rootList.GetAt(0);
    QCOMPARE(brackets->type, TK_BRACKETS);
    // The modifier takes the place of the bracket texts: the text is empty and the kind is kept in
    // the modifier field, while the content stays in the first list. Other modifiers, as in
    // "(a):", leave the brackets drawn and follow them as a token of their own.
    QVERIFY(brackets->text.isEmpty());
    QCOMPARE(brackets->modifier, 4);
    QCOMPARE(dumpTokens(brackets->firstList), QStringLiteral("VARIABLE\"a\""));
}

void TestEquationStructure::matricesStayColumnsBeyondTwentyColumnsOrRows()
{
    // Uses a new equation for each text, so no call can be answered from an earlier parse.
    const auto parse = [](const QString& text) {
        RyEquation6 equation;
        equation.Set(text, RyEOptions(EP_TEXT));
        return dumpTokens(equation.rootList);
    };
    // Repeats one column text, joined by blanks, inside a typed pair: two times "1&2" gives "(1&2
    // 1&2)". Together with deepColumn, which turns 3 into "1&2&3", it makes inputs just at and
    // just over the limit.
    const auto columns = [](int count, const QString& column) {
        QStringList all;
        for (int i = 0; i < count; ++i)
            all << column;
        return QLatin1Char('(') + all.join(QLatin1Char(' ')) + QLatin1Char(')');
    };
    const auto deepColumn = [](int rows) {
        QStringList cells;
        for (int i = 1; i <= rows; ++i)
            cells << QString::number(i);
        return cells.join(QLatin1Char('&'));
    };

    // Twenty columns still make a matrix and twenty-one do not. Beyond the limit nothing is cut
    // off: the 21 columns stay as COLUMN tokens, which the count of "COLUMN[" proves.
    QVERIFY(parse(columns(20, QStringLiteral("1&2"))).contains(QLatin1String("MATRIX")));
    const QString wide = parse(columns(21, QStringLiteral("1&2")));
    QVERIFY(!wide.contains(QLatin1String("MATRIX")));
    QCOMPARE(wide.count(QLatin1String("COLUMN[")), 21);

    // The same limit for the rows. A short second column stands beside the one with twenty rows,
    // so there is more than one column to join and the short one has to be filled up.
    QVERIFY(
        parse(QLatin1Char('(') + deepColumn(20) + QStringLiteral(" 1&2)")).contains(QLatin1String("MATRIX")));
    // A deep column anywhere in the run keeps every column of it.
    const QString deep = parse(QStringLiteral("(1&2 ") + deepColumn(21) + QStringLiteral(" 3&4 5&6)"));
    // The column with 21 rows is the second of four. The first alone and the last two together
    // could make a matrix, but the run is accepted or refused as a whole.
    QVERIFY(!deep.contains(QLatin1String("MATRIX")));

    // Built by hand, with the factory the pass takes.
    RyETokenFactory factory;
    // The builder works with the same factory that the pass is given below, so the tokens made by
    // hand and those made by the pass come from one source.
    TreeBuilder build(factory);
    RyETokenList list
        = build.list({ build.column(21), build.token(TK_SPACE, QStringLiteral(" ")), build.column(2) });
    list.MakeMatricies(1, &factory);
    // Positions 0 and 2 are the columns and position 1 is the blank between them. Both must keep
    // their type, also the short second one.
    QCOMPARE(list.TokenAt(0), TK_COLUMN);
    QCOMPARE(list.TokenAt(2), TK_COLUMN);
}

void TestEquationStructure::getColumnRow()
{
    RyETokenFactory factory;
    TreeBuilder build(factory);
    RyEToken* column = build.column(2);
    QCOMPARE(column->GetColumnRow(0)->text, QStringLiteral("1"));
    QCOMPARE(column->GetColumnRow(1)->text, QStringLiteral("2"));
    // An index beyond the last row gives the last row and not null, so a caller can't find the end
    // of a column by counting up until it gets nothing. Null comes back for a negative index, for
    // a token that is no column and for a column without rows.
    QCOMPARE(column->GetColumnRow(5)->text, QStringLiteral("2")); // beyond the last row: the last row
    QCOMPARE(column->GetColumnRow(-1), nullptr);
    QCOMPARE(build.token(TK_NUMBER)->GetColumnRow(0), nullptr);
    QCOMPARE(build.token(TK_COLUMN)->GetColumnRow(0), nullptr);
    QCOMPARE(build.column(3)->GetColumnRow(2)->text, QStringLiteral("3"));
}

void TestEquationStructure::makeFCWithoutLeftOpeningTakesTheStartOfTheList()
{
    // a ) / ( b ) ): the closing before the bar matches nothing.
    RyETokenFactory factory;
    TreeBuilder build(factory);
    RyETokenList list = build.list({ build.token(TK_VARIABLE, QStringLiteral("a")), build.token(TK_CLOSE),
        build.token(TK_DIVIDE, QStringLiteral("/")), build.token(TK_OPEN),
        build.token(TK_VARIABLE, QStringLiteral("b")), build.token(TK_CLOSE), build.token(TK_CLOSE) });
    // MakeFC expects a pair round the construct and a pair round each operand. Here the closing
    // before the bar has no opening, so the left operand begins at the start of the list and keeps
    // that closing. The pass adds an OPEN in front of the fraction, which pairs with the last
    // CLOSE of the list.
    list.MakeFC(TK_DIVIDE, &factory);
    QCOMPARE(dumpTokens(list),
        QStringLiteral("OPEN FRACTION\"/\"[VARIABLE\"a\" CLOSE][OPEN VARIABLE\"b\" CLOSE] CLOSE"));
}

void TestEquationStructure::makeFCKeepsTokensOutsideABrokenPattern()
{
    // x ( a ) / ( b ) y: no group brackets around the construct; x and y stay.
    RyETokenFactory factory;
    TreeBuilder build(factory);
    RyETokenList list = build.list({ build.token(TK_VARIABLE, QStringLiteral("x")), build.token(TK_OPEN),
        build.token(TK_VARIABLE, QStringLiteral("a")), build.token(TK_CLOSE),
        build.token(TK_COLUMNBREAK, QStringLiteral("&")), build.token(TK_OPEN),
        build.token(TK_VARIABLE, QStringLiteral("b")), build.token(TK_CLOSE),
        build.token(TK_VARIABLE, QStringLiteral("y")) });
    list.MakeFC(TK_COLUMNBREAK, &factory);
    QCOMPARE(dumpTokens(list),
        QStringLiteral(
            "VARIABLE\"x\" COLUMN[OPEN VARIABLE\"a\" CLOSE][OPEN VARIABLE\"b\" CLOSE] VARIABLE\"y\""));

    // An operator last in the list, after an opening that is never closed.
    RyETokenList open = build.list({ build.token(TK_OPEN), build.token(TK_DIVIDE), build.token(TK_OPEN) });
    // The operator has an operand list on the left that holds just the unclosed OPEN, and an empty
    // one on the right. The pass puts its own OPEN and CLOSE round the fraction and leaves the
    // last OPEN behind it. The divide token was built without text, so the "/" of the result is
    // set by the pass.
    open.MakeFC(TK_DIVIDE, &factory);
    QCOMPARE(dumpTokens(open), QStringLiteral("OPEN FRACTION\"/\"[OPEN] CLOSE OPEN"));
}

void TestEquationStructure::findFCAtTheEndsOfAList()
{
    RyETokenFactory factory;
    TreeBuilder build(factory);
    // An operator first and last: empty operands in logical brackets.
    RyETokenList alone = build.list({ build.token(TK_DIVIDE, QStringLiteral("/")) });
    // FindFC prepares the list for MakeFC: it puts a logical pair round each operand and one round
    // the whole construct, but leaves the operator in place. With no operands the inner pairs are
    // empty. Since MakeFC reads this pattern, FindFC has to run first.
    alone.FindFC(TK_DIVIDE, &factory);
    QCOMPARE(dumpTokens(alone), QStringLiteral("OPEN OPEN CLOSE DIVIDE\"/\" OPEN CLOSE CLOSE"));

    // "(/": the unclosed bracket on the right runs to the end; ")/" on the
    // left loses its text and gets no opening.
    RyETokenList right = build.list(
        { build.token(TK_DIVIDE, QStringLiteral("/")), build.token(TK_OPEN, QStringLiteral("(")) });
    // The typed opening becomes the right operand's pair: it loses its text and gets a CLOSE at
    // the end of the list. The result is the same as for the operator alone.
    right.FindFC(TK_DIVIDE, &factory);
    QCOMPARE(dumpTokens(right), QStringLiteral("OPEN OPEN CLOSE DIVIDE\"/\" OPEN CLOSE CLOSE"));
    RyETokenList left = build.list(
        { build.token(TK_CLOSE, QStringLiteral(")")), build.token(TK_DIVIDE, QStringLiteral("/")) });
    left.FindFC(TK_DIVIDE, &factory);
    QCOMPARE(dumpTokens(left), QStringLiteral("CLOSE DIVIDE\"/\" OPEN CLOSE CLOSE"));
    // Runs the second pass on what the first one left, with the opening missing on the left. The
    // lone CLOSE becomes the left operand, and the OPEN that MakeFC adds in front balances the
    // last CLOSE.
    left.MakeFC(TK_DIVIDE, &factory);
    QCOMPARE(dumpTokens(left), QStringLiteral("OPEN FRACTION\"/\"[CLOSE][OPEN CLOSE] CLOSE"));
}

void TestEquationStructure::midfixStopsAtASignWithoutLeftOperand()
{
    RyETokenFactory factory;
    TreeBuilder build(factory);
    // ( 8 ) div ( 2 ) div ( 4 ): the right sign has no group before it, so
    // the walk of the list ends there and the left sign stays a sign.
    RyETokenList list = build.list(
        { build.token(TK_OPEN), build.token(TK_NUMBER, QStringLiteral("8")), build.token(TK_CLOSE),
            build.token(TK_LONGDIV, QStringLiteral("div")), build.token(TK_NUMBER, QStringLiteral("2")),
            build.token(TK_LONGDIV, QStringLiteral("div")), build.token(TK_OPEN), build.token(TK_CLOSE) });
    // Missing operands are filled with a blank: the empty pair on the right becomes OPEN SPACE
    // CLOSE and the missing left operand becomes a SPACE in the second list. The left sign is not
    // built though the group with 8 stands before it, because the pass begins at the right and
    // stops at the first sign without a left group.
    list.MakeMidfix(&factory, TK_LONGDIV);
    QCOMPARE(dumpTokens(list),
        QStringLiteral("OPEN NUMBER\"8\" CLOSE LONGDIV\"div\" NUMBER\"2\" "
                       "LONGDIV\"div\"[OPEN SPACE\" \" CLOSE][SPACE\" \"]"));
}

void TestEquationStructure::rootAsFirstTokenHasNoIndex()
{
    RyETokenFactory factory;
    TreeBuilder build(factory);
    RyETokenList list = build.list(
        { build.token(TK_ROOT, QStringLiteral("root")), build.token(TK_OPEN, QStringLiteral("(")),
            build.token(TK_NUMBER, QStringLiteral("8")), build.token(TK_CLOSE, QStringLiteral(")")) });
    // Nothing stands before the root, so the pass must not look further left, and the token gets a
    // radicand but no second list. In a full parse "root(x)" ends up with a blank as its index.
    // The brackets of the radicand lose their texts, so the dump shows OPEN and CLOSE without
    // quotes.
    list.MakeRoot(&factory);
    QCOMPARE(dumpTokens(list), QStringLiteral("ROOT\"root\"[OPEN NUMBER\"8\" CLOSE]"));
}

void TestEquationStructure::arrowsTakeOneOperandOnce()
{
    RyETokenFactory factory;
    TreeBuilder build(factory);
    RyETokenList single = build.list({ build.token(TK_IVRIGHT, QStringLiteral("-->")) });
    // The arrow is the last token, so there is no operand after it, and the pass must leave it
    // unchanged instead of reading past the end of the list.
    single.MakeVectors();
    QCOMPARE(dumpTokens(single), QStringLiteral("IVRIGHT\"-->\""));

    // An arrow inside the group of another keeps the letter it took.
    RyEquation6 equation;
    // The outer arrow takes the whole group and the inner one takes the letter a. If the inner
    // arrow were handled again as part of the outer group, it would take b as well. The expected
    // dump therefore has b beside the inner arrow and not below it.
    equation.Set(QStringLiteral("-->(-->ab)"), RyEOptions(EP_TEXT));
    QCOMPARE(dumpTokens(equation.rootList),
        QStringLiteral("IVRIGHT\"-->\"[BRACKETS\",\"[IVRIGHT\"-->\"[VARIABLE\"a\"] VARIABLE\"b\"]]"));
}

void TestEquationStructure::columnAfterBracketsDropsThePowerSignOfTheUpperLimit()
{
    // [F] followed by the column (^b) over (a): the rows become the limits
    // b (drawn at the top, so first) and a, the upper one without its power
    // sign.
    RyETokenFactory factory;
    TreeBuilder build(factory);
    RyEToken* brackets = build.token(TK_BRACKETS, QStringLiteral("[,]"));
    brackets->firstList.Add(build.token(TK_VARIABLE, QStringLiteral("F")));
    RyEToken* exponent = build.token(TK_BRACKETS, QStringLiteral(","));
    exponent->firstList.Add(build.token(TK_VARIABLE, QStringLiteral("b")));
    RyEToken* power = build.token(TK_POWER);
    power->firstList.Add(exponent);
    RyEToken* upper = build.token(TK_BRACKETS, QStringLiteral(","));
    // The first row is now a group that holds a POWER, which holds a group with b. The pass has to
    // take away both the outer group and the sign, so that the limit is the plain group with b.
    upper->firstList.Add(power);
    RyEToken* lower = build.token(TK_BRACKETS, QStringLiteral(","));
    lower->firstList.Add(build.token(TK_VARIABLE, QStringLiteral("a")));
    RyEToken* column = build.token(TK_COLUMN);
    column->firstList.Add(upper);
    column->secondList.Add(lower);

    RyETokenList list = build.list({ brackets, column });
    // The two rows move into the second list of the bracket token, the first row in front, and the
    // column token leaves the list. The second row goes over as it is, since it has no power sign.
    list.CheckColumnAfterBrackets();
    QCOMPARE(dumpTokens(list),
        QStringLiteral("BRACKETS\"[,]\"[VARIABLE\"F\"][BRACKETS\",\"[VARIABLE\"b\"] "
                       "BRACKETS\",\"[VARIABLE\"a\"]]"));
}

void TestEquationStructure::deeplyNestedInputParses()
{
    // Trees as deep as the line is long are built and walked without
    // running out of stack.
    const int depth = 20000;
    RyEquation6 equation;
    // None of the 20000 brackets is closed, so each one runs to the end of the line and holds the
    // next. This gives the deepest tree that a line of this length can have.
    equation.Set(QString(depth, QLatin1Char('(')) + QLatin1Char('x'), RyEOptions(EP_FUNCTIONS));
    int levels = 0;
    const RyEToken* token = equation.rootList.GetAt(0);
    // Walks down in a loop and not by recursion, so the test itself needs no deep stack. The check
    // for null ends the loop if a level is empty, and the comparison of the levels then fails.
    while (token && token->type == TK_BRACKETS) {
        ++levels;
        token = token->firstList.GetAt(0);
    }
    QCOMPARE(levels, depth);
    QCOMPARE(token->text, QStringLiteral("x"));

    QString chain = QStringLiteral("x");
    // Makes x/x^2/x^2 and so on with 1000 bars. Fractions nest to the right, so each bar puts the
    // rest of the line one level deeper, with a power on each level as well.
    for (int i = 0; i < 1000; ++i)
        chain += QStringLiteral("/x^2");
    // True shows that the line was parsed, as its text differs from the one before. The second
    // call adds a column break at the end, so the column pass has to find its operand behind the
    // whole nest of fractions.
    QVERIFY(equation.Set(chain, RyEOptions(EP_TEXT)));
    QVERIFY(equation.Set(chain + QStringLiteral("&1"), RyEOptions(EP_TEXT)));
}

void TestEquationStructure::formattedTextGivesEachTokenItsSpan_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("spans");
    // Every token of the tree, parents before children: type:text=format.
    QTest::addColumn<QString>("expected");

    // The number after the equals sign is the index of the span that the token's characters come
    // from. In these rows a group without drawn brackets has the index of the last token inside
    // it, so the outer group here has 1, from x, though it begins in span 0.
    QTest::newRow("cos x") << 5 << QStringList { QStringLiteral("cos"), QStringLiteral(" x") }
                           << "BRACKETS:,=1 FUNCTION:cos=0 SPACE: =1 BRACKETS:,=1 VARIABLE:x=1";
    // The token's text is the Greek letter, which is not in the typed text at all. It still has to
    // be tied to the span in which the word pi was typed.
    QTest::newRow("a replaced name: 2pi")
        << 5 << QStringList { QStringLiteral("2pi") } << "NUMBER:2=0 GREEK:\u03c0=0";
    // The search goes on behind the characters already used. The second x would otherwise match
    // the first one again and get span 0 instead of 1.
    QTest::newRow("characters are used once: x+x")
        << 5 << QStringList { QStringLiteral("x+"), QStringLiteral("x") }
        << "VARIABLE:x=0 ADD:+=0 VARIABLE:x=1";
    QTest::newRow("quoted text is searched without its quotes")
        << 0 << QStringList { QStringLiteral("a "), QStringLiteral("\"pi\"") }
        << "VARIABLE:a=0 SPACE: =0 QUOTED:\"pi\"=1";
    // The index -1 marks a token that got no span, here the second x. Code that looks up a format
    // by this index has to test for it first.
    QTest::newRow("a shortcut applied to the text only: xx")
        << 5 << QStringList { QStringLiteral("xx") } << "VARIABLE:x=0 VARIABLE:x=-1";
    QTest::newRow("root, broken and repaired names")
        << 0 << QStringList { QStringLiteral("(3)root"), QStringLiteral("(log x)") }
        << "BRACKETS:,=0 ROOT:root=0 BRACKETS:,=1 BRACKETS:,=1 FUNCTION:log=1 SPACE: =1 BRACKETS:,=1 "
           "VARIABLE:x=1 BRACKETS:,=0 NUMBER:3=0";
    // The bar has a format of its own, apart from the numerator and the denominator. The outer
    // group has index 2, again that of the last token in it.
    QTest::newRow("fraction: numerator, bar, denominator")
        << 5 << QStringList { QStringLiteral("1"), QStringLiteral("/"), QStringLiteral("2") }
        << "BRACKETS:,=2 FRACTION:/=1 BRACKETS:,=0 NUMBER:1=0 BRACKETS:,=2 NUMBER:2=2";
    QTest::newRow("typed brackets end with the closing one: (a)")
        << 5 << QStringList { QStringLiteral("("), QStringLiteral("a"), QStringLiteral(")") }
        << "BRACKETS:(,)=2 VARIABLE:a=1";
}

void TestEquationStructure::formattedTextGivesEachTokenItsSpan()
{
    QFETCH(int, preset);
    QFETCH(QStringList, spans);
    QFETCH(QString, expected);
    QList<RyFontColor> formats;
    // The formats differ in their font size, 10, 11 and so on, so the comparison below would
    // notice a lost or swapped entry.
    for (int i = 0; i < spans.size(); ++i)
        formats.append(RyFontColor { QFont(QStringLiteral("Serif"), 10 + i), QColor(Qt::red) });

    RyEquation6 equation;
    // The full text is made by joining the spans, so text and spans are sure to agree and each
    // character belongs to exactly one span.
    QVERIFY(equation.Set(spans.join(QString()), spans, formats, RyEOptions(preset)));
    // The formats are kept in the order in which they were given, so a token's formatIndex can be
    // used directly as an index into this list.
    QCOMPARE(equation.spanFormats, formats);

    QStringList seen;
    forEachTokenInTree(equation.rootList, [&seen](RyEToken* token) {
        // Leaves out the first three characters of the type name, so TK_NUMBER is written as
        // NUMBER, as in the other dumps.
        seen << tokenTypeName(token->type).mid(3) + QLatin1Char(':') + token->text + QLatin1Char('=')
                + QString::number(token->formatIndex);
    });
    QCOMPARE(seen.join(QLatin1Char(' ')), expected);
}

void TestEquationStructure::formattedTextKeepsTheParseForTheSameText()
{
    const QStringList spans { QStringLiteral("cos"), QStringLiteral(" x") };
    const QList<RyFontColor> bold { { QFont(QStringLiteral("Serif"), 12, QFont::Bold), QColor(Qt::black) },
        { QFont(QStringLiteral("Serif"), 12), QColor(Qt::black) } };
    const QList<RyFontColor> blue { { QFont(QStringLiteral("Sans"), 9), QColor(Qt::blue) } };

    RyEquation6 equation;
    QVERIFY(equation.Set(QStringLiteral("cos x"), spans, bold, RyEOptions(EP_FUNCTIONS)));
    // Keeps the address of a token from the first parse. Comparing it after the second call shows
    // that the tree was left alone, which a comparison of dumps could not tell from a new tree
    // with the same content.
    const RyEToken* function = equation.rootList.GetAt(0)->firstList.GetAt(0);
    QCOMPARE(function->type, TK_FUNCTION);
    QCOMPARE(function->formatIndex, 0);

    // The same text with other formats and other options: nothing changes.
    QVERIFY(!equation.Set(QStringLiteral("cos x"), { QStringLiteral("cos x") }, blue, RyEOptions(EP_TEXT)));
    // False from Set means that the formats are not taken over either: bold has two entries and
    // blue has one, so a mix of old indexes and new formats would leave index 1 without an entry.
    QCOMPARE(equation.spanFormats, bold);
    QCOMPARE(equation.rootList.GetAt(0)->firstList.GetAt(0), function);
    QCOMPARE(function->formatIndex, 0);

    // A plain parse gives new tokens without formats.
    QVERIFY(equation.Set(QStringLiteral("cos y"), RyEOptions(EP_FUNCTIONS)));
    // Fetches the token anew, since this text is different and the tree was rebuilt. The pointer
    // kept above belongs to the earlier tree and must not be used from here on.
    QCOMPARE(equation.rootList.GetAt(0)->firstList.GetAt(0)->formatIndex, -1);
}

// Makes a main function with a plain core application and no window system, as the tests work on
// tokens and never draw. The moc file is included after it because the class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestEquationStructure)
#include "tst_equationstructure.moc"
