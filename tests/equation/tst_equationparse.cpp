/*
 * Feeds typed equation lines to RyEquation6 and checks the token tree each one becomes, written
 * out by dumpTokens as a single string. Table-driven tests go through parse(), which builds a new
 * equation per call, and compare the dump either with a literal tree or with the dump of a second
 * spelling of the same line. The last group of tests keeps one equation alive over several Set
 * calls instead, and checks when Set parses again, what it resets and what becomes of earlier
 * tokens. Which rows exist, and which signs they use, depends on the decimal sign ryDecimalComma()
 * reports at run time.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"
#include "equation/TokenDump.h"

#include "RyTestSupport.h"

#include <QtTest>

// Numbers and the argument separator follow the locale's decimal sign.
RY_ALSO_DECIMAL_COMMA

namespace
{

// The options a row is parsed with: a preset number, optionally with a
// variation after a slash.
RyEOptions optionsNamed(const QString& name)
{
    // A name without a slash splits into one part, so at(0) exists even then, and value(1) below
    // gives an empty string instead of failing. "5/lc1" gives preset 5 and variation lc1; "5"
    // gives preset 5 unchanged. A preset that is not a number would become 0 through toInt(),
    // without any message.
    const QStringList parts = name.split(QLatin1Char('/'));
    RyEOptions options(parts.at(0).toInt());
    const QString variation = parts.value(1);
    if (variation == QLatin1String("lc1")) {
        // The vector switch has to be set along with LowerCase because the lc1 rows build on
        // preset 5, under which even AB stays two plain variables.
        options.UseAutomaticVectors = true;
        options.LowerCase = 1;
    } else if (variation == QLatin1String("lc2u")) {
        options.UseAutomaticVectors = true;
        options.LowerCase = 2;
        // Flags the single letter u. The row "u + v" relies on v staying unflagged, so that one
        // letter turns into a vector and the other does not.
        options.Letters_U = true;
    } else if (variation == QLatin1String("lc0")) {
        options.LowerCase = 0;
    } else if (variation == QLatin1String("novectors")) {
        options.UseAutomaticVectors = false;
    } else if (variation == QLatin1String("noquotes")) {
        options.QuotedText = false;
    } else if (variation == QLatin1String("notabs")) {
        options.TabMarks = false;
    } else if (variation == QLatin1String("nosci")) {
        options.ScientificNotation = false;
    } else if (variation == QLatin1String("selfmacro")) {
        // An expansion that holds its own shortcut again.
        options.MacroList = QStringLiteral("ab%xaby");
    } else if (!variation.isEmpty()) {
        // Ends the whole run. Without it a mistyped variation would quietly test the bare preset,
        // and the row could pass for the wrong reason.
        qFatal("unknown options variation %s", qPrintable(variation));
    }
    return options;
}

// The text with each "." written as the locale's decimal sign.
QString local(const char* text)
{
    // Every point in the string is replaced, not just those inside numbers, so this suits only
    // rows whose points are all decimal signs. Such a row must pass both its typed line and its
    // expected dump through here: with a decimal comma "0.1_6" becomes "0,1_6", and NUMBER"0.1"
    // becomes NUMBER"0,1".
    QString result = QString::fromUtf8(text);
    if (ryDecimalComma())
        result.replace(QLatin1Char('.'), QLatin1Char(','));
    return result;
}

// Gives the dump as a string because the equation, and with it the token list, is gone when the
// function returns. A new equation per call also keeps rows independent: as
// tablesReloadOnlyWhenAsked shows, the result of a Set can depend on the Set before it.
QString parse(const QString& text, const QString& optionsName)
{
    RyEquation6 equation;
    equation.Set(text, optionsNamed(optionsName));
    return dumpTokens(equation.rootList);
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data
// added, if there is one, to fill its table. The two names must therefore be changed together. The
// helpers stand in the plain private section so that they are not run as tests themselves.
class TestEquationParse : public QObject
{
    Q_OBJECT
private slots:
    void quotesAndTables_data();
    // The checking slots are one-line calls because a row holds everything that differs. A new
    // case needs only a new row, as long as its table has the columns the shared helper fetches.
    void quotesAndTables() { compareParse(); }
    void numbersAndCharacters_data();
    void numbersAndCharacters() { compareParse(); }
    void scientificAndNegative_data();
    void scientificAndNegative() { compareParse(); }
    void modifiersAndCombinations_data();
    void modifiersAndCombinations() { compareParse(); }
    void powerOperands_data();
    void powerOperands() { compareParse(); }
    void logicalBrackets_data();
    void logicalBrackets() { compareParse(); }
    void vectors_data();
    void vectors() { compareParse(); }
    void blanksBesideSigns_data();
    void blanksBesideSigns();
    void textbookDivisions_data();
    void textbookDivisions() { compareWithBracketed(); }
    void powersOfCallsInDenominators_data();
    void powersOfCallsInDenominators() { compareWithBracketed(); }
    void divisionsLeftToRight_data();
    void divisionsLeftToRight() { compareParse(); }

    void replacedTokenKeepsTypedText();
    void secondSetKeepsTheParse();
    void keyOptionsParseAgain_data();
    void keyOptionsParseAgain();
    void forcedParse();
    void emptyText();
    void tablesReloadOnlyWhenAsked();
    void parseLeavesLevelsAndMeasureMarks();
    void oldTokensDieAtTheNextParse();

private:
    // Must be called before the first newRow of a table, since a row takes its values in the order
    // in which the columns were added: text, options, expected.
    void addColumns();
    void compareParse();
    // The row's typed line parses as the same line with brackets typed.
    void compareWithBracketed();
};

void TestEquationParse::addColumns()
{
    // The columns are declared as QString, yet the rows can stream plain char literals into them,
    // because Qt Test stores a streamed const char* as a QString. compareParse has to fetch them
    // under these same names and types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");
}

// Compares whole dumps, so a difference in token type, text, nesting or order fails the row,
// including a blank token too many. QCOMPARE leaves only this helper on failure, which is enough
// because the calling slots do nothing after it.
void TestEquationParse::compareParse()
{
    QFETCH(QString, text);
    QFETCH(QString, options);
    QFETCH(QString, expected);
    QCOMPARE(parse(text, options), expected);
}

// In a dump a token is its type, then its text in quotes, then each child list in square brackets.
// BRACKETS carries its opening and closing text with a comma between them: "(,)" is a typed pair,
// "(," one that was never closed, and "," a logical pair with no text on either side.
void TestEquationParse::quotesAndTables_data()
{
    addColumns();
    // The expected dumps use the raw string delimiter x because a dump may hold a closing round
    // bracket followed by a quote, as in BRACKETS"(,)", and that would end a plain raw string.
    // Blanks outside the quoted text are tokens of their own.
    QTest::newRow("quoted between words") << R"(a "hi" b)"
                                          << "0"
                                          << R"x(VARIABLE"a" SPACE" " QUOTED"\"hi\"" SPACE" " VARIABLE"b")x";
    QTest::newRow("unclosed quote runs to the end") << R"(a "hi)"
                                                    << "0"
                                                    << R"x(VARIABLE"a" SPACE" " QUOTED"\"hi")x";
    // Only the marked stretches are protected. The y between them is scanned as usual and becomes
    // a variable, so the second quote mark closes the first text and the third opens a new one.
    QTest::newRow("two quotes, the text between scanned again")
        << R"("x" y "z")"
        << "0"
        << R"x(QUOTED"\"x\"" SPACE" " VARIABLE"y" SPACE" " QUOTED"\"z\"")x";
    QTest::newRow("empty quote glued to letters") << R"(a""b)"
                                                  << "0"
                                                  << R"x(VARIABLE"a" QUOTED"\"\"" VARIABLE"b")x";
    QTest::newRow("quotes protect table words") << R"("pi" pi)"
                                                << "0"
                                                << R"x(QUOTED"\"pi\"" SPACE" " GREEK"π")x";
    // With quoted text off the marks no longer protect what they enclose, so pi becomes the Greek
    // letter and each mark is left as a raw token.
    QTest::newRow("quotes off: marks stay raw") << R"("pi")"
                                                << "0/noquotes"
                                                << R"x(RAW"\"" GREEK"π" RAW"\"")x";
    // Matching cos first would leave an h behind as a variable. The row also shows what a function
    // without an argument looks like: its argument is a logical bracket holding one blank.
    QTest::newRow("longest key wins: cosh, not cos")
        << "cosh"
        << "0"
        << R"x(BRACKETS","[FUNCTION"cosh" BRACKETS","[SPACE" "]])x";
    QTest::newRow("ring operator between blanks")
        << "x o y"
        << "0"
        << R"x(VARIABLE"x" SPACE" " UNBOLDSYMBOL"∘" SPACE" " VARIABLE"y")x";
    QTest::newRow("relation symbol") << "x<=2"
                                     << "5"
                                     << R"x(VARIABLE"x" SPACEDSYMBOL"≤" NUMBER"2")x";
    // The two typed signs are replaced by the single character ±, but the token keeps the type
    // RAW, unlike the relation symbol in the row above.
    QTest::newRow("plus-minus is raw text again") << "a+-b"
                                                  << "5"
                                                  << R"x(VARIABLE"a" RAW"±" VARIABLE"b")x";
    // The macro turns ab into xaby, which holds ab again. One pass gives x, a, b, y as expected
    // here; a second pass would already give xxabyy, and repeating until nothing matched would
    // never end.
    QTest::newRow("macro expanded once") << "ab"
                                         << "0/selfmacro"
                                         << R"x(VARIABLE"x" VARIABLE"a" VARIABLE"b" VARIABLE"y")x";
    // The arrow takes the b after it as its child, while the a before it stays a neighbour in the
    // list. Under preset 5 the next row gets the same characters back as two minus signs and a
    // greater sign.
    QTest::newRow("arrow with preset 0") << "a-->b"
                                         << "0"
                                         << R"x(VARIABLE"a" IVRIGHT"-->"[VARIABLE"b"])x";
    QTest::newRow("no arrows with preset 5")
        << "a-->b"
        << "5"
        << R"x(VARIABLE"a" SUBTRACT"-" SUBTRACT"-" GREATER">" VARIABLE"b")x";
    // Both numbers here stand at an end of the line and are parted from x by a blank. Glued to a
    // letter, as in the next row, (1) must stay an ordinary bracket, or x(1) could not be written.
    QTest::newRow("circled number between blanks")
        << "(1) x (1)"
        << "0"
        << R"x(EQUATIONNUMBER"①" SPACE" " VARIABLE"x" SPACE" " EQUATIONNUMBER"①")x";
    QTest::newRow("circled number glued to a letter") << "x(1)"
                                                      << "0"
                                                      << R"x(VARIABLE"x" BRACKETS"(,)"[NUMBER"1"])x";
    // The second x is not kept: the pair turns into x with a power of 2. Preset 5 leaves the same
    // text as two variables, so a line that means a product is unchanged there.
    QTest::newRow("entry shortcut on") << "xx"
                                       << "0"
                                       << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]])x";
    QTest::newRow("entry shortcut off") << "xx"
                                        << "5"
                                        << R"x(VARIABLE"x" VARIABLE"x")x";
    QTest::newRow("reduced parse: Greek names only") << "2pi"
                                                     << "4"
                                                     << R"x(NUMBER"2" GREEK"π")x";
    // Under preset 4 the whole of a+b stays one raw token, so not even the letters become
    // variables. The reduced parse cannot be used where single variables are needed.
    QTest::newRow("reduced parse: operators stay raw") << "a+b"
                                                       << "4"
                                                       << R"x(RAW"a+b")x";
    // The fraction finds its numerator beyond the blank, and that blank disappears. The blank
    // before the last mark is beside no slash and stays a token.
    QTest::newRow("reduced parse: blanks, marks and slashes")
        << "1 /2 `"
        << "4"
        << R"x(BRACKETS","[FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[NUMBER"2"]]] SPACE" " DEGREE"`")x";
}

void TestEquationParse::numbersAndCharacters_data()
{
    addColumns();
    QTest::newRow("letters become variables") << "a+b"
                                              << "5"
                                              << R"x(VARIABLE"a" ADD"+" VARIABLE"b")x";
    QTest::newRow("closing brackets") << "x]#"
                                      << "5"
                                      << R"x(VARIABLE"x" CLOSE"]" CLOSE"#")x";
    // The expected text is two literals that the compiler joins, so the blank at the end of the
    // first is the one that parts the tokens. The & takes its neighbours e and f as the two
    // children of one COLUMN.
    QTest::newRow("operators and relations")
        << "a*b=c>d<e&f"
        << "5"
        << R"x(VARIABLE"a" MULTIPLY"*" VARIABLE"b" EQUAL"=" VARIABLE"c" GREATER">" VARIABLE"d" LESS"<" )x"
           R"x(COLUMN[BRACKETS","[VARIABLE"e"]][BRACKETS","[VARIABLE"f"]])x";
    QTest::newRow("backslash subscript") << "x\\1"
                                         << "5"
                                         << R"x(VARIABLE"x" SUBSCRIPT[BRACKETS","[NUMBER"1"]])x";
    QTest::newRow("tab mark and no-break space")
        << "a\u00BBb\u00A0c"
        << "5"
        << "VARIABLE\"a\" TAB\"\u00BB\" VARIABLE\"b\" NOSPACE\"\u00A0\" VARIABLE\"c\"";
    QTest::newRow("tab marks off") << "a\u00BBb"
                                   << "5/notabs"
                                   << "VARIABLE\"a\" RAW\"\u00BB\" VARIABLE\"b\"";
    QTest::newRow("bars") << "|x|"
                          << "5"
                          << R"x(BRACKETS"|,|"[VARIABLE"x"])x";
    QTest::newRow("other characters stay raw") << "x?y"
                                               << "5"
                                               << R"x(VARIABLE"x" RAW"?" VARIABLE"y")x";
    // Letters split into one variable each, while digits stay together. The 34 directly after b is
    // read as its power, whereas the leading 12, with nothing before it, is a plain number.
    QTest::newRow("digits then letters then digits")
        << "12ab34"
        << "5"
        << R"x(NUMBER"12" VARIABLE"a" VARIABLE"b" POWER[BRACKETS","[NUMBER"34"]])x";
    // The numerator is the call sin(x) alone: the 3 before it stays outside the fraction. The
    // brackets of (x-1) become a logical pair, since the fraction takes them as its operand, but
    // those of the call remain typed ones.
    QTest::newRow("function text")
        << "y=2x^2+3sin(x)/(x-1)"
        << "5"
        << R"x(VARIABLE"y" EQUAL"=" NUMBER"2" VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]] ADD"+" NUMBER"3" )x"
           R"x(BRACKETS","[FRACTION"/"[BRACKETS","[BRACKETS","[FUNCTION"sin" BRACKETS"(,)"[VARIABLE"x"]]]])x"
           R"x([BRACKETS","[VARIABLE"x" SUBTRACT"-" NUMBER"1"]]])x";
    // The two branches differ in more than the sign. With a decimal comma the comma belongs to
    // numbers and the semicolon parts arguments, so the same f(1,2) holds two arguments in one
    // branch and the single number 1,2 in the other.
    if (!ryDecimalComma()) {
        QTest::newRow("decimal number") << "3.14"
                                        << "5"
                                        << R"x(NUMBER"3.14")x";
        // A number takes one decimal sign. In 1.2.3 the second point ends 1.2 and opens the number
        // .3.
        QTest::newRow("second point starts a number") << "1.2.3"
                                                      << "5"
                                                      << R"x(NUMBER"1.2" NUMBER".3")x";
        // A point with no digit after it is split from the number and becomes quoted text, so the
        // number is 5 and not "5.". In the other branch a trailing comma stays part of the number.
        QTest::newRow("trailing point") << "5."
                                        << "5"
                                        << R"x(NUMBER"5" QUOTED".")x";
        QTest::newRow("leading point") << ".5"
                                       << "5"
                                       << R"x(NUMBER".5")x";
        QTest::newRow("lone point") << "a.b"
                                    << "5"
                                    << R"x(VARIABLE"a" QUOTED"." VARIABLE"b")x";
        QTest::newRow("comma separates arguments")
            << "f(1,2)"
            << "5"
            << R"x(VARIABLE"f" BRACKETS"(,)"[NUMBER"1" SEPARATOR"," NUMBER"2"])x";
    } else {
        QTest::newRow("decimal comma") << "3,5"
                                       << "5"
                                       << R"x(NUMBER"3,5")x";
        // As the program writes numbers, and as every reader of the text
        // after the parse takes them.
        QTest::newRow("point is a decimal sign too") << "3.5"
                                                     << "5"
                                                     << R"x(NUMBER"3.5")x";
        QTest::newRow("one decimal sign in a number") << "1,5.3"
                                                      << "5"
                                                      << R"x(NUMBER"1,5" NUMBER".3")x";
        QTest::newRow("trailing comma stays") << "3,"
                                              << "5"
                                              << R"x(NUMBER"3,")x";
        QTest::newRow("semicolon separates arguments")
            << "f(1;2)"
            << "5"
            << R"x(VARIABLE"f" BRACKETS"(,)"[NUMBER"1" SEPARATOR";" NUMBER"2"])x";
        QTest::newRow("comma inside a number") << "f(1,2)"
                                               << "5"
                                               << R"x(VARIABLE"f" BRACKETS"(,)"[NUMBER"1,2"])x";
    }
}

void TestEquationParse::scientificAndNegative_data()
{
    addColumns();
    // The E is not kept as a token: the number is rewritten as a product with a power of ten, 6.02
    // * 10 with the exponent 23. The decimal sign in the text and in the expected dump goes
    // through local().
    QTest::newRow("scientific notation") << local(
        "6.02E23") << "5" << local(R"x(NUMBER"6.02" MULTIPLY"*" NUMBER"10" POWER[BRACKETS","[NUMBER"23"]])x");
    QTest::newRow("negative exponent")
        << "1E-5"
        << "5"
        << R"x(NUMBER"1" MULTIPLY"*" NUMBER"10" POWER[BRACKETS","[NUMBER"-5"]])x";
    // Each E adds its own times ten and power, so 2E3E4 becomes 2 * 10^3 * 10^4. The second E
    // therefore has to be recognised after digits that already serve as an exponent.
    QTest::newRow("two in a row")
        << "2E3E4"
        << "5"
        << R"x(NUMBER"2" MULTIPLY"*" NUMBER"10" POWER[BRACKETS","[NUMBER"3"]] MULTIPLY"*" NUMBER"10" )x"
           R"x(POWER[BRACKETS","[NUMBER"4"]])x";
    QTest::newRow("lower-case e is no exponent")
        << "2e3"
        << "5"
        << R"x(NUMBER"2" VARIABLE"e" POWER[BRACKETS","[NUMBER"3"]])x";
    // With the notation off E is an ordinary variable, and the 3 after it becomes its implied
    // power. That is the same tree shape as for the lower-case e in the row before.
    QTest::newRow("switched off") << "2E3"
                                  << "5/nosci"
                                  << R"x(NUMBER"2" VARIABLE"E" POWER[BRACKETS","[NUMBER"3"]])x";
    QTest::newRow("E first") << "E5"
                             << "5"
                             << R"x(VARIABLE"E" POWER[BRACKETS","[NUMBER"5"]])x";
    QTest::newRow("blanks around E") << "x E 5"
                                     << "5"
                                     << R"x(VARIABLE"x" SPACE" " VARIABLE"E" SPACE" " NUMBER"5")x";
    // Only a minus can belong to the exponent here. The plus breaks the notation, which leaves 2,
    // the variable E, a plus and 3.
    QTest::newRow("plus after E") << "2E+3"
                                  << "5"
                                  << R"x(NUMBER"2" VARIABLE"E" ADD"+" NUMBER"3")x";

    // The next rows settle when a minus joins the number after it. It does so at the start of the
    // line and after an equals sign, a multiply sign, an opening bracket, another minus or an
    // argument separator. After a variable it stays a subtraction.
    QTest::newRow("minus first") << "-3"
                                 << "5"
                                 << R"x(NUMBER"-3")x";
    QTest::newRow("subtraction") << "x-3"
                                 << "5"
                                 << R"x(VARIABLE"x" SUBTRACT"-" NUMBER"3")x";
    // The blank between the equals sign and the minus does not matter: the sign before the blank
    // decides, so the number is -3.
    QTest::newRow("after equals and blanks") << "x = -3"
                                             << "5"
                                             << R"x(VARIABLE"x" SPACE" " EQUAL"=" SPACE" " NUMBER"-3")x";
    QTest::newRow("after multiply") << "2*-3"
                                    << "5"
                                    << R"x(NUMBER"2" MULTIPLY"*" NUMBER"-3")x";
    QTest::newRow("after opening bracket") << "(-3)"
                                           << "5"
                                           << R"x(BRACKETS"(,)"[NUMBER"-3"])x";
    QTest::newRow("after minus") << "2 - -3"
                                 << "5"
                                 << R"x(NUMBER"2" SPACE" " SUBTRACT"-" SPACE" " NUMBER"-3")x";
    // A greater sign does not make the minus part of the number, in contrast to the equals sign
    // above, so the dump holds SUBTRACT and 3 as two tokens.
    QTest::newRow("after greater") << "x > -3"
                                   << "5"
                                   << R"x(VARIABLE"x" SPACE" " GREATER">" SPACE" " SUBTRACT"-" NUMBER"3")x";
    // Blanks at the start count as something before the minus. Without them the line would be the
    // row "minus first" and give one number, -3.
    QTest::newRow("after blanks only") << "  -3"
                                       << "5"
                                       << R"x(SPACE" " SPACE" " SUBTRACT"-" NUMBER"3")x";
    QTest::newRow("after a function")
        << "sin-3"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" BRACKETS","[SPACE" "]] SUBTRACT"-" NUMBER"3")x";
    // In the reduced parse the first minus still joins its number. The later one follows a raw
    // plus, which is no ADD token, and stays raw beside the 3.
    QTest::newRow("reduced parse: raw minus first")
        << "-3 + -3"
        << "4"
        << R"x(NUMBER"-3" SPACE" " RAW"+" SPACE" " RAW"-" NUMBER"3")x";
    // Exactly one of the two rows is added, so they can share a name. The separator has to be the
    // one the locale uses, or the bracket would hold something other than two arguments.
    if (!ryDecimalComma())
        QTest::newRow("after separator")
            << "f(1,-3)"
            << "5"
            << R"x(VARIABLE"f" BRACKETS"(,)"[NUMBER"1" SEPARATOR"," NUMBER"-3"])x";
    else
        QTest::newRow("after separator")
            << "f(1;-3)"
            << "5"
            << R"x(VARIABLE"f" BRACKETS"(,)"[NUMBER"1" SEPARATOR";" NUMBER"-3"])x";
}

void TestEquationParse::modifiersAndCombinations_data()
{
    addColumns();
    // A modifier takes the token before it as its child, so x leaves the list and reappears inside
    // the mark.
    QTest::newRow("mark over a variable") << "x:"
                                          << "0"
                                          << R"x(MODIFIER":"[VARIABLE"x"])x";
    QTest::newRow("mark over a Greek letter") << "th::"
                                              << "0"
                                              << R"x(MODIFIER"::"[GREEK"θ"])x";
    // With a digit after the mark, that digit is the one marked: 0.1 stays whole and the 6 moves
    // into the modifier. With nothing after the mark, as in "0.3_" below, the last digit is split
    // off the number instead and leaves "0." behind.
    QTest::newRow("recurring digits")
        << local("0.1_6") << "0" << local(R"x(NUMBER"0.1" MODIFIER"_"[NUMBER"6"])x");
    if (!ryDecimalComma())
        QTest::newRow("recurring after a quoted point") << "._3"
                                                        << "0"
                                                        << R"x(QUOTED"." MODIFIER"_"[NUMBER"3"])x";
    QTest::newRow("mark over the last digit")
        << local("0.3_") << "0" << local(R"x(NUMBER"0." MODIFIER"_"[NUMBER"3"])x");
    // Moving the only digit under the mark leaves the number token in the list with empty text,
    // which the dump shows as a bare NUMBER. Code that walks the list has to expect such an empty
    // number.
    QTest::newRow("one digit leaves an empty number") << "5:"
                                                      << "0"
                                                      << R"x(NUMBER MODIFIER":"[NUMBER"5"])x";
    // The first mark has already taken the x, so the second gets a blank of its own as its child
    // and does not nest around the first.
    QTest::newRow("second mark over a blank") << "x::^^"
                                              << "0"
                                              << R"x(MODIFIER"::"[VARIABLE"x"] MODIFIER"^^"[SPACE" "])x";
    QTest::newRow("mark first") << ":x"
                                << "0"
                                << R"x(MODIFIER":" VARIABLE"x")x";
    // A bracket is not taken under the mark. The modifier stays without a child, just as it does
    // when it comes first in the line.
    QTest::newRow("mark after a bracket") << "(x):"
                                          << "0"
                                          << R"x(BRACKETS"(,)"[VARIABLE"x"] MODIFIER":")x";

    // The children stand in reverse of the typed order: the right operand r first, then the left
    // operand n. ROOT and LONGDIV dump their operands the same way round, while a FRACTION has its
    // numerator first.
    QTest::newRow("nCr")
        << "nCr"
        << "0"
        << R"x(BRACKETS","[COMBINATION"C"[BRACKETS","[VARIABLE"r"]][BRACKETS","[VARIABLE"n"]]])x";
    QTest::newRow("5C2")
        << "5C2"
        << "0"
        << R"x(BRACKETS","[COMBINATION"C"[BRACKETS","[NUMBER"2"]][BRACKETS","[NUMBER"5"]]])x";
    QTest::newRow("nPr")
        << "nPr"
        << "0"
        << R"x(BRACKETS","[PERMUTATION"P"[BRACKETS","[VARIABLE"r"]][BRACKETS","[VARIABLE"n"]]])x";
    // Both typed pairs turn into logical ones, so (2) gives the same operand as the bare 2 in 5C2.
    QTest::newRow("bracketed operands")
        << "(n+1)C(2)"
        << "0"
        << R"x(BRACKETS","[COMBINATION"C"[BRACKETS","[NUMBER"2"]][BRACKETS","[VARIABLE"n" ADD"+" NUMBER"1"]]])x";
    // Capitals are no operands here, so C stays a variable. Automatic vectors are switched off for
    // this row and the next to keep the capitals from being read as a vector the way AB is.
    QTest::newRow("capital operands") << "NCR"
                                      << "0/novectors"
                                      << R"x(VARIABLE"N" VARIABLE"C" VARIABLE"R")x";
    QTest::newRow("capital right operand") << "xCY"
                                           << "0/novectors"
                                           << R"x(VARIABLE"x" VARIABLE"C" VARIABLE"Y")x";
    // Without an operand on its left the C is only a variable, and the 2 after it becomes an
    // implied power. An operand is needed on both sides, as the next row shows for the right.
    QTest::newRow("C first") << "C2"
                             << "0"
                             << R"x(VARIABLE"C" POWER[BRACKETS","[NUMBER"2"]])x";
    QTest::newRow("C last") << "nC"
                            << "0"
                            << R"x(VARIABLE"n" VARIABLE"C")x";
    QTest::newRow("switched off") << "nCr"
                                  << "5"
                                  << R"x(VARIABLE"n" VARIABLE"C" VARIABLE"r")x";
}

void TestEquationParse::powerOperands_data()
{
    addColumns();
    QTest::newRow("x^2") << "x^2"
                         << "5"
                         << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]])x";
    // The brackets served only to mark the extent of the exponent, so their text is dropped. Bars
    // mean something themselves and keep theirs in the next row.
    QTest::newRow("typed brackets become logical")
        << "x^(a+b)"
        << "5"
        << R"x(VARIABLE"x" POWER[BRACKETS","[VARIABLE"a" ADD"+" VARIABLE"b"]])x";
    QTest::newRow("absolute-value bars stay drawn") << "x^|a|"
                                                    << "5"
                                                    << R"x(VARIABLE"x" POWER[BRACKETS"|,|"[VARIABLE"a"]])x";
    // The missing closing bracket leaves no trace: the exponent becomes a complete logical pair,
    // the same as for x^2. An unclosed argument such as sin(x keeps its open pair instead.
    QTest::newRow("unclosed typed bracket") << "x^(2"
                                            << "5"
                                            << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]])x";
    // An exponent is a run of operands, so x^2y raises x to 2y. A plus ends the run, as the next
    // row shows.
    QTest::newRow("run of operands") << "x^2y"
                                     << "5"
                                     << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2" VARIABLE"y"]])x";
    QTest::newRow("run ends at plus") << "x^2+1"
                                      << "5"
                                      << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]] ADD"+" NUMBER"1")x";
    // The second power lies inside the exponent of the first, so x^2^3 is read as x^(2^3).
    QTest::newRow("powers nest to the right")
        << "x^2^3"
        << "5"
        << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2" POWER[BRACKETS","[NUMBER"3"]]]])x";
    QTest::newRow("negative exponent") << "x^-2"
                                       << "5"
                                       << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"-2"]])x";
    QTest::newRow("negative variable exponent")
        << "x^-y"
        << "5"
        << R"x(VARIABLE"x" POWER[BRACKETS","[SUBTRACT"-" VARIABLE"y"]])x";
    // The brackets stay typed because they are only part of the exponent, after the minus. In
    // x^(a+b) they were the whole exponent and became logical.
    QTest::newRow("negative bracketed exponent")
        << "e^-(x^2)"
        << "5"
        << R"x(VARIABLE"e" POWER[BRACKETS","[SUBTRACT"-" BRACKETS"(,)"[VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]]]]])x";
    QTest::newRow("negative subscript") << "x\\-1"
                                        << "5"
                                        << R"x(VARIABLE"x" SUBSCRIPT[BRACKETS","[NUMBER"-1"]])x";
    QTest::newRow("blank after the sign: the operand beyond it")
        << "x^ 2"
        << "5"
        << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]])x";
    // The plus is no operand, so the power receives a blank made for it, while the typed blank is
    // still in the list after it. That is why the dump shows two blanks for one typed.
    QTest::newRow("blank after the sign, no operand beyond it")
        << "x^ +2"
        << "5"
        << R"x(VARIABLE"x" POWER[BRACKETS","[SPACE" "]] SPACE" " ADD"+" NUMBER"2")x";
    // With nothing at all after the sign the power has no child list, not even a bracket with a
    // blank. Whoever reads a POWER cannot count on a child being there.
    QTest::newRow("sign last") << "x^"
                               << "5"
                               << R"x(VARIABLE"x" POWER)x";
    QTest::newRow("implied: variable") << "x2"
                                       << "5"
                                       << R"x(VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]])x";
    // The bracket and its implied power are wrapped together in an outer logical pair, which the
    // variable in x2 does not get.
    QTest::newRow("implied: bracket")
        << "(x+1)2"
        << "5"
        << R"x(BRACKETS","[BRACKETS"(,)"[VARIABLE"x" ADD"+" NUMBER"1"] POWER[BRACKETS","[NUMBER"2"]]])x";
    QTest::newRow("implied: unit") << "cm2"
                                   << "0"
                                   << R"x(UNIT"cm" POWER[BRACKETS","[NUMBER"2"]])x";
    QTest::newRow("implied: Greek") << "pi2"
                                    << "5"
                                    << R"x(GREEK"π" POWER[BRACKETS","[NUMBER"2"]])x";
    QTest::newRow("coefficient") << "2x"
                                 << "5"
                                 << R"x(NUMBER"2" VARIABLE"x")x";
    // Digits glued to log are its base, a subscript, while those glued to ln or sin in the rows
    // below are a power. In log10x the base ends with the digits, and x is left as the argument.
    QTest::newRow("log base")
        << "log2"
        << "5"
        << R"x(BRACKETS","[FUNCTION"log" SUBSCRIPT[BRACKETS","[NUMBER"2"]] BRACKETS","[SPACE" "]])x";
    QTest::newRow("log base then argument")
        << "log10x"
        << "5"
        << R"x(BRACKETS","[FUNCTION"log" SUBSCRIPT[BRACKETS","[NUMBER"10"]] BRACKETS","[VARIABLE"x"]])x";
    QTest::newRow("ln squared")
        << "ln2"
        << "5"
        << R"x(BRACKETS","[FUNCTION"ln" POWER[BRACKETS","[NUMBER"2"]] BRACKETS","[SPACE" "]])x";
    QTest::newRow("sine squared")
        << "sin2"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" POWER[BRACKETS","[NUMBER"2"]] BRACKETS","[SPACE" "]])x";
}

// A function and its argument are enclosed in one outer logical bracket, with the argument in a
// bracket of its own inside. The rows test where an argument without typed brackets begins and
// ends.
void TestEquationParse::logicalBrackets_data()
{
    addColumns();
    QTest::newRow("sin x") << "sin x"
                           << "5"
                           << R"x(BRACKETS","[FUNCTION"sin" SPACE" " BRACKETS","[VARIABLE"x"]])x";
    QTest::newRow("argument with a power")
        << "sin 2x^2"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" SPACE" " BRACKETS","[NUMBER"2" VARIABLE"x" POWER[BRACKETS","[NUMBER"2"]]]])x";
    QTest::newRow("argument ends at plus")
        << "sin x + 1"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" SPACE" " BRACKETS","[VARIABLE"x"]] SPACE" " ADD"+" SPACE" " NUMBER"1")x";
    QTest::newRow("bracket inside the argument")
        << "sin 2(x+1)"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" SPACE" " BRACKETS","[NUMBER"2" BRACKETS"(,)"[VARIABLE"x" ADD"+" NUMBER"1"]]])x";
    QTest::newRow("bracketed argument") << "sin(x)"
                                        << "5"
                                        << R"x(BRACKETS","[FUNCTION"sin" BRACKETS"(,)"[VARIABLE"x"]])x";
    QTest::newRow("unclosed argument") << "sin(x"
                                       << "5"
                                       << R"x(BRACKETS","[FUNCTION"sin" BRACKETS"(,"[VARIABLE"x"]])x";
    // A minus cannot open an argument that has no brackets. The function gets a blank in its
    // place, and -x follows outside the outer bracket.
    QTest::newRow("minus stays outside")
        << "sin -x"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" SPACE" " BRACKETS","[SPACE" "]] SUBTRACT"-" VARIABLE"x")x";
    QTest::newRow("sqrt last") << "sqrt"
                               << "5"
                               << R"x(BRACKETS","[SQRT"sqrt"[BRACKETS","[SPACE" "]]])x";
    // The second function ends the argument of the first before it has begun, so sin holds a blank
    // and cos x stands beside it as a separate group.
    QTest::newRow("functions do not nest unbracketed")
        << "sin cos x"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" SPACE" " BRACKETS","[SPACE" "]] BRACKETS","[FUNCTION"cos" SPACE" " BRACKETS","[VARIABLE"x"]])x";
    // Compare with "sin x": there the typed blank stands before the argument bracket, but after a
    // power it is the first token inside that bracket.
    QTest::newRow("power then argument")
        << "sin^2 x"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" POWER[BRACKETS","[NUMBER"2"]] BRACKETS","[SPACE" " VARIABLE"x"]])x";
    QTest::newRow("power then bracketed argument")
        << "sin^2(x)"
        << "5"
        << R"x(BRACKETS","[FUNCTION"sin" POWER[BRACKETS","[NUMBER"2"]] BRACKETS"(,)"[VARIABLE"x"]])x";
    QTest::newRow("log base then blank argument")
        << "log2 x"
        << "5"
        << R"x(BRACKETS","[FUNCTION"log" SUBSCRIPT[BRACKETS","[NUMBER"2"]] BRACKETS","[SPACE" " VARIABLE"x"]])x";
    // The text sin-1 is one key of its own. Another number after the minus, as in sin-3 above,
    // leaves a plain sine followed by a subtraction.
    QTest::newRow("inverse function") << "sin-1x"
                                      << "5"
                                      << R"x(BRACKETS","[ARCSINCOSTAN"sin-1" BRACKETS","[VARIABLE"x"]])x";
    QTest::newRow("root between numbers")
        << "3root8"
        << "5"
        << R"x(BRACKETS","[ROOT"root"[BRACKETS","[NUMBER"8"]][BRACKETS","[NUMBER"3"]]])x";
    // The missing left operand is filled with a blank, so the root has two child lists here as
    // well.
    QTest::newRow("root first")
        << "root8"
        << "5"
        << R"x(BRACKETS","[ROOT"root"[BRACKETS","[NUMBER"8"]][BRACKETS","[SPACE" "]]])x";
    // The denominator of the fraction is a blank, and the whole fraction becomes the left operand
    // of the root, its second child. The 8 belongs to the root alone.
    QTest::newRow("root after a divide")
        << "1/root8"
        << "5"
        << R"x(BRACKETS","[ROOT"root"[BRACKETS","[NUMBER"8"]][BRACKETS","[FRACTION"/"[BRACKETS","[NUMBER"1"]][BRACKETS","[SPACE" "]]]]])x";
    // The power is taken as the operand directly, without a logical bracket around it, and no
    // outer pair encloses the root. The other roots of this table have both.
    QTest::newRow("root before a power")
        << "3root^2"
        << "5"
        << R"x(ROOT"root"[POWER[BRACKETS","[NUMBER"2"]]][BRACKETS","[NUMBER"3"]])x";
    // The inner root has no children: its operands 2 and 8 stand beside it in the list. Only the
    // outer root holds its operands as child lists, so code that reads a ROOT has to cope with
    // both forms.
    QTest::newRow("root inside a bracketed left operand")
        << "(2root8)root9"
        << "5"
        << R"x(BRACKETS","[ROOT"root"[BRACKETS","[NUMBER"9"]][BRACKETS","[BRACKETS","[BRACKETS","[NUMBER"2"] )x"
           R"x(ROOT"root" BRACKETS","[NUMBER"8"]]]]])x";
    QTest::newRow("long division, its operands beyond the blanks")
        << "a div b"
        << "0"
        << R"x(BRACKETS","[LONGDIV"div"[BRACKETS","[VARIABLE"b"]][BRACKETS","[VARIABLE"a"]]])x";
}

// A blank beside a sign is no operand: the line parses as it does with the
// blanks beside that sign left out (blanks elsewhere stay), so it is drawn
// and evaluated the same.
void TestEquationParse::blanksBesideSigns_data()
{
    // The table has its own columns because it compares two typed lines and has no literal dump,
    // so addColumns() does not fit.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("unspaced");
    QTest::addColumn<QString>("options");
    // The typed line doubles as the row's name in the test log. Preset 5 is the default; the rows
    // that pass "0" or "4" check that the rule also holds under those presets.
    const auto row = [](const char* typed, const char* unspaced, const char* options = "5") {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(unspaced) << options;
    };
    row("y = 1 / x", "y = 1/x");
    row("y = x / 2", "y = x/2");
    row("y = x /2", "y = x/2");
    row("y = x/ 2", "y = x/2");
    row("y = (x + 1) / 2", "y = (x + 1)/2");
    row("y = sin(x) / x", "y = sin(x)/x");
    row("y = ln(x) / ln(2)", "y = ln(x)/ln(2)");
    row("y = (x^2 - 1) / (x - 1)", "y = (x^2 - 1)/(x - 1)");
    // Two signs in a row: the blank after the slash and the one after the minus are both ignored,
    // and the denominator is -x.
    row("y = 1 / - x", "y = 1/-x");
    row("y = 1 / sin x", "y = 1/sin x");
    row("1 / (x+1) ^ 2", "1/(x+1)^2");
    row("y = x ^ 2", "y = x^2");
    row("y = x^ 2", "y = x^2");
    row("y = x ^2", "y = x^2");
    row("y = x ^ (n+1)", "y = x^(n+1)");
    row("y = x ^ -2", "y = x^-2");
    row("y = e ^ - (x^2)", "y = e^-(x^2)");
    row("y = 2 ^ x", "y = 2^x");
    row("y = sin ^2 x", "y = sin^2 x");
    row("x \\ 1", "x\\1", "0");
    // Words such as root and div count as signs too, so the blanks on both sides of them are
    // dropped in the same way.
    row("3 root 8", "3root8", "0");
    row("a div b", "adivb", "0");
    row("1 / 2", "1/2", "4");
    // The second line needs typed brackets here and is not just the first without its blanks: they
    // say that the plus belongs to the denominator.
    row("1 / + x", "1/(+x)");
}

// Equal dumps show only that both spellings are read alike. A change that alters both in the same
// way passes here and has to be caught by the tables with literal dumps.
void TestEquationParse::blanksBesideSigns()
{
    QFETCH(QString, typed);
    QFETCH(QString, unspaced);
    QFETCH(QString, options);
    QCOMPARE(parse(typed, options), parse(unspaced, options));
}

// A slash with a blank beside it divides the term before it by the one
// factor after it, left to right, and a raised digit ends its exponent: each
// line parses as the same line with that reading's brackets typed, which
// the fraction bar takes as its operands and does not draw.
void TestEquationParse::textbookDivisions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bracketed");
    QTest::addColumn<QString>("options");
    const auto row = [](const char* typed, const char* bracketed, const char* options = "5") {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(bracketed) << options;
    };
    // The numerator is the whole term sin x. Without the blanks around it the slash would not have
    // to end the argument of the sine this way, which is why the second line brackets the call.
    row("y = sin x / x", "y = (sin x)/x");
    row("y = ln x / ln 2", "y = (ln x)/(ln 2)");
    row("y = 2 sin x / 3", "y = (2 sin x)/3");
    row("y = x^3 / 3 - x", "y = (x^3)/3 - x");
    row("y = x ^ a / b", "y = (x^a)/b");
    row("y = \u221A10 / 2", "y = (\u221A10)/2");
    // Only the single factor 2 goes under the bar and x follows the fraction, so with x = 4 the
    // line means 2 and not 1/8.
    row("y = 1 / 2 x", "y = 1/2 x");
    // The factor after the slash includes its power, so x^2 goes under the bar as a whole, while
    // the x + before the 1 belongs to another term and stays outside.
    row("y = x + 1 / x^2", "y = x + 1/(x^2)");
    row("y = x / (x + 1)^2", "y = x/((x + 1)^2)");
    row("a = b / c", "a = b/c");
    // A blank on one side of the slash is enough. The fraction must also stop at the comma and
    // leave c as a part of its own.
    row("(a /b, c)", "(a/b, c)", "0");
    row("1 / 2", "1/2", "4");
    row("y = x\u00B3/3", "y = (x\u00B3)/3");
    row("y = 3x\u00B2/2", "y = (3x\u00B2)/2");
    row("y = (x + 1)\u00B2/2", "y = ((x + 1)\u00B2)/2");
    row("y = sin(x)\u00B2/2", "y = (sin(x)\u00B2)/2");
    // The minus stays outside the numerator: the exponent is the negative of a fraction, not a
    // fraction with -x squared on top.
    row("y = e^(-x\u00B2/2)", "y = e^(-(x\u00B2)/2)");
    row("x\u00B2/4 + y\u00B2/9 = 1", "(x\u00B2)/4 + (y\u00B2)/9 = 1");
}

// Shares its column names with both tables that use it. A table with other names would stop at the
// first QFETCH.
void TestEquationParse::compareWithBracketed()
{
    QFETCH(QString, typed);
    QFETCH(QString, bracketed);
    QFETCH(QString, options);
    QCOMPARE(parse(typed, options), parse(bracketed, options));
}

// A power after a function call belongs to the call: in the denominator of
// an unspaced slash the call and its powers are the one operand, drawn as 2
// over sin²x, as the same line with the denominator in brackets is.
void TestEquationParse::powersOfCallsInDenominators_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bracketed");
    QTest::addColumn<QString>("options");
    const auto row = [](const char* typed, const char* bracketed) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(bracketed) << "5";
    };
    // If the fraction took only the call, the power would apply to the whole fraction. With sin(x)
    // = 0.5 the line has to mean 2/0.25 = 8, not (2/0.5)^2 = 16.
    row("y = 2/sin(x)^2", "y = 2/(sin(x)^2)");
    row("y = 2/sin(x)\u00B2", "y = 2/(sin(x)\u00B2)");
    row("y = 4/exp(x)^2", "y = 4/(exp(x)^2)");
    row("y = 3/\u221A(x)^2", "y = 3/(\u221A(x)^2)");
    row("y = 1/-cos(x)^2", "y = 1/(-cos(x)^2)");
    row("y = 2/ln(x)^2 + 1", "y = 2/(ln(x)^2) + 1");
    // Unspaced slashes group to the right: everything after the first one, sin(x)^2/3, is its
    // denominator. Spaced slashes go the other way, see divisionsLeftToRight.
    row("y = 2/sin(x)^2/3", "y = 2/(sin(x)^2/3)");
    row("y = 2/(x)^2", "y = 2/((x)^2)");
}

// Spaced slashes one after another divide left to right: the fraction so
// far is the next one's numerator.
void TestEquationParse::divisionsLeftToRight_data()
{
    // Literal dumps are used because these rows also fix the brackets drawn around a fraction that
    // is itself a numerator.
    addColumns();
    // A numerator that is a fraction alone is drawn in brackets.
    const QString numerator = QStringLiteral(
        R"x([BRACKETS","[BRACKETS"(,)"[BRACKETS","[FRACTION"/"[BRACKETS","[VARIABLE"a"]][BRACKETS","[VARIABLE"b"]]]]]])x");
    // The pieces are joined before they reach the row, as + binds tighter than <<, so the three
    // parts arrive as one expected value. The shared numerator is the tree for a / b in drawn
    // brackets.
    QTest::newRow("a / b / c") << "a / b / c"
                               << "5"
                               << R"x(BRACKETS","[FRACTION"/")x" + numerator
            + R"x([BRACKETS","[VARIABLE"c"]]])x";
    // The blank before the last slash alone makes it count as spaced, so the tree is exactly that
    // of a / b / c.
    QTest::newRow("a / b / c, the last unspaced")
        << "a / b /c"
        << "5"
        << R"x(BRACKETS","[FRACTION"/")x" + numerator + R"x([BRACKETS","[VARIABLE"c"]]])x";
    // The numerator of the second fraction is the term a / b c, a fraction followed by c. As it is
    // not a fraction alone, no drawn brackets surround it, and the typed blank before c is kept.
    QTest::newRow("a / b c / d")
        << "a / b c / d"
        << "5"
        << R"x(BRACKETS","[FRACTION"/"[BRACKETS","[BRACKETS","[FRACTION"/"[BRACKETS","[VARIABLE"a"]])x"
           R"x([BRACKETS","[VARIABLE"b"]]] SPACE" " VARIABLE"c"]][BRACKETS","[VARIABLE"d"]]])x";
}

void TestEquationParse::vectors_data()
{
    addColumns();
    // A pair of capitals becomes a single token. The rows below limit this to runs of exactly two:
    // ABC and ABCD stay separate variables, and ABCD is not split into two pairs.
    QTest::newRow("AB") << "AB"
                        << "0"
                        << R"x(ABVECTOR"AB")x";
    QTest::newRow("two vectors") << "AB + CD"
                                 << "0"
                                 << R"x(ABVECTOR"AB" SPACE" " ADD"+" SPACE" " ABVECTOR"CD")x";
    QTest::newRow("after a number") << "2AB"
                                    << "0"
                                    << R"x(NUMBER"2" ABVECTOR"AB")x";
    QTest::newRow("three capitals") << "ABC"
                                    << "0"
                                    << R"x(VARIABLE"A" VARIABLE"B" VARIABLE"C")x";
    QTest::newRow("four capitals") << "ABCD"
                                   << "0"
                                   << R"x(VARIABLE"A" VARIABLE"B" VARIABLE"C" VARIABLE"D")x";
    QTest::newRow("blank between") << "A B"
                                   << "0"
                                   << R"x(VARIABLE"A" SPACE" " VARIABLE"B")x";
    QTest::newRow("lower case second") << "Ab"
                                       << "0"
                                       << R"x(VARIABLE"A" VARIABLE"b")x";
    QTest::newRow("automatic vectors off") << "AB"
                                           << "5"
                                           << R"x(VARIABLE"A" VARIABLE"B")x";
    // The letters i and j turn the a on the other side of the equals sign into a vector as well,
    // so one letter's type depends on the rest of the line.
    QTest::newRow("unit vectors")
        << "a = 3i + 4j"
        << "0"
        << R"x(LCVECTOR"a" SPACE" " EQUAL"=" SPACE" " NUMBER"3" LCVECTOR"i" SPACE" " ADD"+" SPACE" " NUMBER"4" LCVECTOR"j")x";
    QTest::newRow("unit vectors, function options")
        << "a = 3i + 4j"
        << "5/lc1"
        << R"x(LCVECTOR"a" SPACE" " EQUAL"=" SPACE" " NUMBER"3" LCVECTOR"i" SPACE" " ADD"+" SPACE" " NUMBER"4" LCVECTOR"j")x";
    QTest::newRow("unit vectors alone")
        << "2i + 3j - k"
        << "5/lc1"
        << R"x(NUMBER"2" LCVECTOR"i" SPACE" " ADD"+" SPACE" " NUMBER"3" LCVECTOR"j" SPACE" " SUBTRACT"-" SPACE" " LCVECTOR"k")x";
    // One x or y is enough to keep every letter a plain variable, i and j included, so that r = xi
    // + yj is read as ordinary algebra.
    QTest::newRow("x and y exclude")
        << "r = xi + yj"
        << "5/lc1"
        << R"x(VARIABLE"r" SPACE" " EQUAL"=" SPACE" " VARIABLE"x" VARIABLE"i" SPACE" " ADD"+" SPACE" " VARIABLE"y" VARIABLE"j")x";
    // The b after the equals sign is no unit vector, so the line does not count as a vector
    // equation, and neither a nor i is converted.
    QTest::newRow("other letter after equals")
        << "a = b + 2i"
        << "5/lc1"
        << R"x(VARIABLE"a" SPACE" " EQUAL"=" SPACE" " VARIABLE"b" SPACE" " ADD"+" SPACE" " NUMBER"2" VARIABLE"i")x";
    QTest::newRow("no unit vector") << "a + b"
                                    << "5/lc1"
                                    << R"x(VARIABLE"a" SPACE" " ADD"+" SPACE" " VARIABLE"b")x";
    // The i is found although it already lies inside the modifier. There is no equals sign here,
    // and the a stays a variable.
    QTest::newRow("inside a modifier")
        << "i: + a"
        << "0"
        << R"x(MODIFIER":"[LCVECTOR"i"] SPACE" " ADD"+" SPACE" " VARIABLE"a")x";
    QTest::newRow("flagged letters") << "u + v"
                                     << "5/lc2u"
                                     << R"x(LCVECTOR"u" SPACE" " ADD"+" SPACE" " VARIABLE"v")x";
    QTest::newRow("no convention") << "3i + j"
                                   << "0/lc0"
                                   << R"x(NUMBER"3" VARIABLE"i" SPACE" " ADD"+" SPACE" " VARIABLE"j")x";
}

void TestEquationParse::replacedTokenKeepsTypedText()
{
    RyEquation6 equation;
    equation.Set(QStringLiteral("2pi"), RyEOptions(EP_FUNCTIONS));
    // Index 1 is the Greek letter, as the 2 is token 0. The equation keeps the token; the test
    // only looks at it while the equation is alive.
    const RyEToken* greek = equation.rootList.GetAt(1);
    // QVERIFY leaves the test on a null pointer, so the lines below can read the fields.
    QVERIFY(greek);
    QCOMPARE(greek->type, TK_GREEK);
    QCOMPARE(greek->text, QStringLiteral("π"));
    QCOMPARE(greek->secondText, QStringLiteral("pi"));
}

void TestEquationParse::secondSetKeepsTheParse()
{
    RyEquation6 equation;
    RyEOptions options(EP_FUNCTIONS);
    const QString text = QStringLiteral("y=2x^2+3sin(x)/(x-1)");
    QVERIFY(equation.Set(text, options));
    // Copies the pointers, not the tokens. Finding the same pointers in the list later shows that
    // the list was left alone, which an equal dump would not prove.
    const QVector<RyEToken*> first = equation.rootList.tokens;
    const int made = equation.factory.count();
    // Cleared by hand because a parse sets it to true. If it is still false at the end, neither of
    // the two later calls has parsed.
    equation.measure = false;

    QVERIFY(!equation.Set(text, options));
    // Only the key options count: tables, switches and the preset do not.
    RyEOptions other(EP_TEXT);
    // The four options copied here, together with the text, are what Set compares. The rest of the
    // EP_TEXT options still differs from the first call, and Set must return false all the same.
    other.Font = options.Font;
    other.VerticalSpacing = options.VerticalSpacing;
    other.DetectColumnVectors = options.DetectColumnVectors;
    other.AlignEquals = options.AlignEquals;
    QVERIFY(!equation.Set(text, other));

    QCOMPARE(equation.rootList.tokens, first);
    QCOMPARE(equation.factory.count(), made);
    QVERIFY(!equation.measure);
}

void TestEquationParse::keyOptionsParseAgain_data()
{
    // The last branch of the test treats a name it does not know as "align", so a new row needs a
    // branch of its own or it would repeat that case.
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << "text";
    QTest::newRow("font") << "font";
    QTest::newRow("vertical spacing") << "spacing";
    QTest::newRow("column vectors") << "columns";
    QTest::newRow("align equals") << "align";
}

void TestEquationParse::keyOptionsParseAgain()
{
    QFETCH(QString, change);
    RyEquation6 equation;
    RyEOptions options(EP_FUNCTIONS);
    QString text = QStringLiteral("x+1");
    QVERIFY(equation.Set(text, options));
    if (change == QLatin1String("text"))
        text = QStringLiteral("x+2");
    else if (change == QLatin1String("font"))
        options.Font.setPointSize(options.Font.pointSize() + 2);
    else if (change == QLatin1String("spacing"))
        options.VerticalSpacing += 1;
    else if (change == QLatin1String("columns"))
        options.DetectColumnVectors = !options.DetectColumnVectors;
    else
        options.AlignEquals = !options.AlignEquals;
    // The first call has to report a parse because one key value changed, and the repeat must not,
    // which shows that the new value was stored for the next comparison.
    QVERIFY(equation.Set(text, options));
    QVERIFY(!equation.Set(text, options));
    QCOMPARE(equation.equationOptions.Font, options.Font);
}

void TestEquationParse::forcedParse()
{
    RyEquation6 equation;
    const RyEOptions options(EP_FUNCTIONS);
    equation.Set(QStringLiteral("x"), options);
    // The flag works once: the next Set parses although text and options are unchanged, then
    // clears it. Without the clearing each later call would parse again.
    equation.forceParse = true;
    QVERIFY(equation.Set(QStringLiteral("x"), options));
    QVERIFY(!equation.forceParse);
    QVERIFY(!equation.Set(QStringLiteral("x"), options));
}

void TestEquationParse::emptyText()
{
    RyEquation6 fresh;
    // A new equation already matches an empty text with these options, so Set finds nothing to do
    // and returns false. Code that waits for a true result before going on would not get one here.
    QVERIFY(!fresh.Set(QString(), RyEOptions(EP_TEXT)));
    QVERIFY(fresh.rootList.isEmpty());

    // Preset 5 differs from preset 0 in DetectColumnVectors, so it parses.
    RyEquation6 other;
    QVERIFY(other.Set(QString(), RyEOptions(EP_FUNCTIONS)));
    QVERIFY(other.rootList.isEmpty());

    QVERIFY(other.Set(QStringLiteral("x"), RyEOptions(EP_FUNCTIONS)));
    // Going from x back to an empty text is a change and has to parse, or the token of x would
    // stay in the list.
    QVERIFY(other.Set(QString(), RyEOptions(EP_FUNCTIONS)));
    QVERIFY(other.rootList.isEmpty());
}

void TestEquationParse::tablesReloadOnlyWhenAsked()
{
    // "al" is the Greek alpha of preset 0 only.
    RyEquation6 first5;
    // The tables of preset 5 do not know "al", so alpha can only appear if the second call, with
    // preset 0, loads its own tables.
    first5.Set(QStringLiteral("x"), RyEOptions(EP_FUNCTIONS));
    first5.Set(QStringLiteral("al"), RyEOptions(EP_TEXT));
    QCOMPARE(dumpTokens(first5.rootList), QStringLiteral(R"x(GREEK"α")x"));

    RyEquation6 first0;
    first0.Set(QStringLiteral("x"), RyEOptions(EP_TEXT));
    // The other order: the call with preset 5 goes on using the tables that preset 0 loaded, and
    // "al" still becomes alpha. What a line turns into under preset 5 therefore depends on the
    // calls made before it.
    first0.Set(QStringLiteral("al"), RyEOptions(EP_FUNCTIONS));
    QCOMPARE(dumpTokens(first0.rootList), QStringLiteral(R"x(GREEK"α")x"));
}

void TestEquationParse::parseLeavesLevelsAndMeasureMarks()
{
    RyEquation6 equation;
    QVERIFY(equation.Set(QStringLiteral("x:+1"), RyEOptions(EP_TEXT)));
    // A finished parse leaves the equation and its list marked for measuring, with the levels
    // still at zero, so whoever needs them has to work them out after Set.
    QVERIFY(equation.measure);
    QVERIFY(equation.rootList.dirty);
    // Visits only the tokens directly in the root list: the modifier, the plus and the number. The
    // x inside the modifier is not checked.
    for (const RyEToken* token : equation.rootList) {
        QVERIFY(token->dirty);
        QCOMPARE(token->fractionLevel, 0);
        QCOMPARE(token->powerParamLevel, 0.0);
    }
}

void TestEquationParse::oldTokensDieAtTheNextParse()
{
    RyEquation6 equation;
    const RyEOptions options(EP_FUNCTIONS);
    equation.Set(QStringLiteral("sin x + cos x + tan x"), options);
    // The long line makes many more tokens than a single x. If the factory kept the old ones, the
    // count would grow with the second parse and not fall.
    const int many = equation.factory.count();
    equation.Set(QStringLiteral("x"), options);
    // A token pointer taken from the list is therefore good only until the next Set that parses.
    QVERIFY(equation.factory.count() < many);
    QCOMPARE(dumpTokens(equation.rootList), QStringLiteral(R"x(VARIABLE"x")x"));
}

// A main without a GUI is enough, since the tests compare tokens and flags and draw nothing. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestEquationParse)
#include "tst_equationparse.moc"
