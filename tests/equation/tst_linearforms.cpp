#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "equation/ExecuteTextRewrites.h"
#include "equation/LinearForms.h"
#include "equation/NamedFunction.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyEquation6.h"

#include "RyTestSupport.h"
#include "TreeBuilder.h"

#include <QtTest>

#include <random>

// Separators and the decimal sign of the display form follow the locale.
RY_ALSO_DECIMAL_COMMA

namespace
{

// An expected text: {sep} is the locale's argument separator, {dec} its
// decimal sign.
QString local(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("{sep}"), ryDecimalComma() ? QLatin1String(";") : QLatin1String(","));
    result.replace(QLatin1String("{dec}"), ryDecimalComma() ? QLatin1String(",") : QLatin1String("."));
    return result;
}

// A power with its exponent in the invisible brackets the parser puts there.
QString power(const char* exponent)
{
    return QStringLiteral("POWER[BRACKETS\",\"[%1]]").arg(QLatin1String(exponent));
}

} // namespace

class TestLinearForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void findClosingBracket_data();
    void findClosingBracket();

    void flatForm_data();
    void flatForm();
    void implicitProducts_data();
    void implicitProducts();
    void negativeNumberBeforeAPower_data();
    void negativeNumberBeforeAPower();
    void executionFlagReachesOnlyTheTokenItself();

    void executeForm_data();
    void executeForm();
    void executeFormOfTrees_data();
    void executeFormOfTrees();
    void emptyEquationGivesEmptyTexts();
    void formsOfTypedText_data();
    void formsOfTypedText();

    void displayForm_data();
    void displayForm();
    void displayFormOfAnEquationDropsBackslashesUnderTheFunctionPreset();

    void deepTreesAreWrittenWithoutRecursion();
    void executeRewritesOfAnyText();
    void randomTypedTextGivesEveryForm();

    void substitute_data();
    void substitute();
    void substituteNamesPiAndTheta();
    void substituteWithoutConstantsReturnsTheText();
    void substituteKeepsQuotedText();
    void functionNameAtTheStart_data();
    void functionNameAtTheStart();
    void nameCalledPastTheHead_data();
    void nameCalledPastTheHead();
    void vectorFunctionName_data();
    void vectorFunctionName();
    void substituteKeepsTheNameOfAFunction_data();
    void substituteKeepsTheNameOfAFunction();
    void aNameLeavesTheOneShotFlagToTheConstant();

private:
    RyETokenList tree(const QString& description) { return TreeReader(*m_factory, description).read(); }

    RyETokenFactory* m_factory = nullptr;
};

void TestLinearForms::init()
{
    m_factory = new RyETokenFactory;
}

void TestLinearForms::cleanup()
{
    delete m_factory;
    m_factory = nullptr;
}

void TestLinearForms::findClosingBracket_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("closing");

    QTest::newRow("simple pair") << "(x)" << 0 << 2;
    QTest::newRow("outer of nested pairs") << "((x)(y))" << 0 << 7;
    QTest::newRow("inner of nested pairs") << "((x)(y))" << 4 << 6;
    QTest::newRow("later pair") << "a(b)(c)" << 4 << 6;
    QTest::newRow("letter: the position itself") << "a(b)" << 0 << 0;
    QTest::newRow("closing bracket: the position itself") << "(x)" << 2 << 2;
    QTest::newRow("never closed") << "(x" << 0 << -1;
    QTest::newRow("inner closes, outer not") << "(()" << 0 << -1;
    QTest::newRow("at the end") << "(x)" << 3 << -1;
    QTest::newRow("past the end") << "(x)" << 9 << -1;
    QTest::newRow("negative position") << "(x)" << -1 << -1;
    QTest::newRow("empty text") << "" << 0 << -1;
}

void TestLinearForms::findClosingBracket()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, closing);
    QCOMPARE(FindClosingBracket(text, position), closing);
}

void TestLinearForms::flatForm_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("execution"); // the same list written for execution

    auto row = [](const char* name, const QString& description, const char* flat, const char* execution) {
        QTest::newRow(name) << description << local(QString::fromUtf8(flat))
                            << local(QString::fromUtf8(execution));
    };
    auto same = [row](const char* name, const QString& description, const char* flat) {
        row(name, description, flat, flat);
    };

    same("error token", "ERROR", "");
    same("null entry", "null", "");
    same("number keeps its decimal sign", R"(NUMBER"1.5" ADD NUMBER"2,5")", "1.5+2,5");
    same("power", QStringLiteral(R"(VARIABLE"x" )") + power(R"(NUMBER"2")"), "x^(2)");
    same("function", R"(FUNCTION"sin")", "sin");
    same("inverse function", R"(ARCSINCOSTAN"sin-1")", "arcsin");
    same("inverse function, cosecant", R"(ARCSINCOSTAN"cosec⁻¹")", "arccosec");
    same("inverse function, hyperbolic", R"(ARCSINCOSTAN"sinh⁻¹")", "arcsinh");
    // A name without an inverse keeps its minus one, which no evaluator
    // reads: "arcln" would be the product a·r·c·ln.
    same("inverse of a function without one", R"(ARCSINCOSTAN"ln-1")", "ln⁻¹");
    same("inverse function, short text", R"(ARCSINCOSTAN"ta")", "ta⁻¹");
    same("square root", R"(SQRT[BRACKETS","[VARIABLE"x"]])", "sqrt(x)");
    same("root", R"(ROOT[BRACKETS","[VARIABLE"x"]][BRACKETS","[NUMBER"3"]])", "(x)^((1)/(3))");
    same("root without index", R"(ROOT[VARIABLE"x"])", "x^((1)/(2))");
    same("root with an empty index", R"(ROOT[VARIABLE"x"][BRACKETS","])", "x^((1)/(2))");
    same("root with a parenthesised index", R"x(ROOT[VARIABLE"x"][OPEN"(" CLOSE")"])x", "x^((1)/(2))");
    same("root base", "ROOTBASE", "TK_ROOTBASE");
    same("integral: limits, no operand", R"(CODEDRAW2"int"[NUMBER"0"][NUMBER"1.5"][VARIABLE"x"])",
        "int(0,1.5)");
    same("limit: no upper part", R"(CODEDRAW2"lim"[VARIABLE"x"][NUMBER"0"])", "lim(x)");
    same("sum without lower limit", R"(CODEDRAW2"sum"[][NUMBER"5"])", "sum");
    same("separator", R"(NUMBER"1" SEPARATOR NUMBER"2")", "1{sep}2");
    same("unit", R"(UNIT"cm")", "cm");
    same("symbol as typed", R"(SYMBOL"∞"/"inf")", "inf");
    row("spaced symbol", R"(VARIABLE"x" SPACEDSYMBOL"≤"/"<=" NUMBER"3")", "x<=3", "x≤3");
    row("spaced symbol in brackets", R"(BRACKETS","[SPACEDSYMBOL"≤"/"<="])", "(<=)", "(<=)");
    same("pi from the symbol font", R"(GREEK"p")", "π");
    same("other Greek letters", R"(GREEK"q" GREEK"α")", "q*α");
    same("modifier", R"(MODIFIER"^^")", "TK_MODIFIER");
    same("operators", R"(NUMBER"1" ADD NUMBER"2" SUBTRACT NUMBER"3" MULTIPLY NUMBER"4" DIVIDE NUMBER"5")",
        "1+2-3*4/5");
    same("raw text", R"(RAW"a b")", "a b");
    row("quoted text keeps its quotes", R"(VARIABLE"x" QUOTED"\"cm\"")", "x\"cm\"", "x");
    row("quoted text in brackets", R"(BRACKETS","[QUOTED"\"cm\""])", "(\"cm\")", "(\"cm\")");
    // Written for execution too: beside a number with a decimal point it
    // leaves a number no evaluator reads ("0.5." is not 0.5).
    row("lone full stop", R"(NUMBER"3" QUOTED".")", "3.", "3.");
    same("typed and logical brackets", R"(OPEN"[" NUMBER"1" CLOSE"]" OPENLOGICAL NUMBER"2" CLOSELOGICAL)",
        "(1)(2)");
    same("subscript", R"(VARIABLE"x" SUBSCRIPT[BRACKETS","[NUMBER"1"]])", "x\\(1)");
    same("vectors", R"(ABVECTOR"AB" ADD LCVECTOR"u" ADD IVRIGHT"AB" IVLEFT"u" IVBOTH"v")", "AB+u+ABuv");
    same("relations", R"(VARIABLE"y" EQUAL NUMBER"1" GREATER NUMBER"0" LESS NUMBER"2")", "y=1>0<2");
    same("absolute value", R"(BRACKETS"|,|"[VARIABLE"x"])", "(abs(x))");
    same("absolute value with square marks", R"(BRACKETS"|[,]|"[VARIABLE"x"])", "(abs(x))");
    same("whole part", R"(BRACKETS"[|,|]"[VARIABLE"x"])", "(gint(x))");
    same("braces", R"(BRACKETS"{,}"[VARIABLE"x"])", "(x)");
    same("fraction", R"(FRACTION"/"[NUMBER"1"][VARIABLE"x"])", "(1/x)");
    same("fraction without numerator", R"(FRACTION"/"[][NUMBER"2"])", "");
    same("small fraction", R"(WHOLENUMBER"3" SMALLFRACTION[NUMBER"1"][NUMBER"2"])", "3(1/2)");
    same("column: first row only", R"(COLUMN[NUMBER"1"][COLUMN[NUMBER"2"][COLUMN[NUMBER"3"]]])", "(1)");
    same("parameter", R"(PARAMETER[VARIABLE"x" ADD NUMBER"1"])", "x+1");
    same("degree mark as typed", R"(NUMBER"30" DEGREE"°"/"`")", "30`");
    same("degree mark without a sign", R"(NUMBER"30" DEGREE"`")", "30`");
    same("silent tokens still part the neighbours",
        R"(VARIABLE"x" TAB MATRIX DELTA EQUATIONMARKER VARIABLE"y")", "xy");
    same("unpaired bar", R"(ABS VARIABLE"x" ABS)", "|x|");
    same("arc", R"(ARC[ABVECTOR"AB"])", "arcAB");
    same("long division", R"(LONGDIV[NUMBER"6"][NUMBER"3"])", "6/3");
    same("permutation", R"(PERMUTATION[NUMBER"2"][NUMBER"5"])", "permutation(5,2)");
    same("combination without r", R"(COMBINATION[][NUMBER"5"])", "combination(5)");
    same("combination without n", R"(COMBINATION[NUMBER"2"])", "combination");
    same("symbols as typed",
        R"x(WDSYMBOL"✓"/"tick" UNBOLDSYMBOL"∘"/"o" DOUBLESTRUCK"ℝ"/"RR" MTEXTRASYMBOL"∓"/"-+" EQUATIONNUMBER"①"/"(1)")x",
        "tickoRR-+(1)");
    same("column break", "COLUMNBREAK", "TK_CONFUSED");
    row("spaced colon", R"(SPACEDCOLON" :"/" :")", "\" :\"", " :");
    same("type out of range", "TYPE60 TYPE-1", "TK_CONFUSEDTK_CONFUSED");
}

void TestLinearForms::flatForm()
{
    QFETCH(QString, description);
    QFETCH(QString, flat);
    QFETCH(QString, execution);
    const RyETokenList list = tree(description);
    QCOMPARE(list.GetFlatString(false), flat);
    QCOMPARE(list.GetFlatString(true), execution);
}

void TestLinearForms::implicitProducts_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("flat");

    QTest::newRow("number after a number") << R"(NUMBER"2" NUMBER"3" VARIABLE"x")"
                                           << "2*3*x";
    QTest::newRow("number before brackets and Greek")
        << R"(NUMBER"2" BRACKETS","[VARIABLE"y"] NUMBER"3" GREEK"α")"
        << "2*(y)*3*α";
    QTest::newRow("after a variable")
        << R"(VARIABLE"x" VARIABLE"y" NUMBER"2" VARIABLE"x" BRACKETS","[NUMBER"1"] VARIABLE"x" GREEK"α")"
        << "x*y*2*x*(1)*x*α";
    QTest::newRow("after brackets and Greek")
        << R"(BRACKETS","[NUMBER"1"] BRACKETS","[NUMBER"2"] GREEK"α" GREEK"β" NUMBER"3" GREEK"γ" BRACKETS","[NUMBER"4"] VARIABLE"x")"
        << "(1)*(2)*α*β*3*γ*(4)*x";
    QTest::newRow("after a power") << QStringLiteral(
        R"(VARIABLE"x" %1 VARIABLE"y" %1 NUMBER"3" %1 BRACKETS","[VARIABLE"z"] %1 GREEK"α")")
                                          .arg(power(R"(NUMBER"2")"))
                                   << "x^(2)*y^(2)*3^(2)*(z)^(2)*α";
    QTest::newRow("after a fraction: letters only")
        << R"(FRACTION[NUMBER"1"][NUMBER"2"] VARIABLE"x" FRACTION[NUMBER"1"][NUMBER"2"] GREEK"α" FRACTION[NUMBER"1"][NUMBER"2"] NUMBER"3" FRACTION[NUMBER"1"][NUMBER"2"] BRACKETS","[VARIABLE"y"])"
        << "(1/2)*x(1/2)*α(1/2)3(1/2)(y)";
    QTest::newRow("blanks and no-space marks are not neighbours")
        << R"(NUMBER"2" SPACE VARIABLE"x" NOSPACE SPACE VARIABLE"y")"
        << "2*x*y";
    QTest::newRow("a tab mark is no neighbour") << R"(VARIABLE"x" TAB NUMBER"2")"
                                                << "x*2";
    QTest::newRow("functions, roots, subscripts, small fractions come first without it")
        << R"(FUNCTION"sin" BRACKETS","[VARIABLE"x"] SQRT[NUMBER"2"] VARIABLE"x" VARIABLE"x" SUBSCRIPT[NUMBER"1"] VARIABLE"y" SMALLFRACTION[NUMBER"1"][NUMBER"2"] VARIABLE"z")"
        << "sin(x)sqrt2x*x\\1y(1/2)z";
    QTest::newRow("functions and operators never come second")
        << R"(NUMBER"2" FUNCTION"sin" VARIABLE"x" ADD VARIABLE"y" SQRT[VARIABLE"z"])"
        << "2sinx+ysqrtz";
    QTest::newRow("a child list starts afresh") << R"(NUMBER"2" FRACTION[NUMBER"3"][NUMBER"4"])"
                                                << "2(3/4)";
}

void TestLinearForms::implicitProducts()
{
    QFETCH(QString, description);
    QFETCH(QString, flat);
    QCOMPARE(tree(description).GetFlatString(false), flat);
}

void TestLinearForms::negativeNumberBeforeAPower_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("flat");

    const QString squared = power(R"(NUMBER"2")");
    QTest::newRow("minus one times the power") << QStringLiteral(R"(NUMBER"-2" )") + squared << "-1*2^(2)";
    QTest::newRow("after a subtraction")
        << QStringLiteral(R"(NUMBER"3" SUBTRACT NUMBER"-2" )") + squared << "3--1*2^(2)";
    QTest::newRow("negative exponent: once only")
        << QStringLiteral(R"(NUMBER"-2" )") + power(R"(NUMBER"-3")") << "-1*2^(-3)";
    QTest::newRow("inside brackets") << QStringLiteral(R"(BRACKETS","[NUMBER"-2" %1])").arg(squared)
                                     << "(-1*2^(2))";
    QTest::newRow("decimal comma") << QStringLiteral(R"(NUMBER"-1,5" )") + squared << "-1*1,5^(2)";
    QTest::newRow("positive number") << QStringLiteral(R"(NUMBER"2" )") + squared << "2^(2)";
    QTest::newRow("minus zero") << QStringLiteral(R"(NUMBER"-0" )") + squared << "-0^(2)";
    QTest::newRow("a power after something else")
        << QStringLiteral(R"(SUBTRACT VARIABLE"x" )") + squared << "-x^(2)";
}

void TestLinearForms::negativeNumberBeforeAPower()
{
    QFETCH(QString, description);
    QFETCH(QString, flat);
    QCOMPARE(tree(description).GetFlatString(false), flat);
}

void TestLinearForms::executionFlagReachesOnlyTheTokenItself()
{
    const RyETokenList list = tree(R"(SPACEDSYMBOL"≤"/"<=" BRACKETS","[SPACEDSYMBOL"≤"/"<=" QUOTED"\"a\""])");
    QCOMPARE(list.GetAt(0)->GetFlatString(true), QString::fromUtf8("≤"));
    QCOMPARE(list.GetAt(0)->GetFlatString(false), QStringLiteral("<="));
    QCOMPARE(list.GetAt(1)->GetFlatString(true), QStringLiteral("(<=\"a\")"));
    QCOMPARE(list.GetAt(1)->GetFlatString(false), QStringLiteral("(<=\"a\")"));
}

void TestLinearForms::executeForm_data()
{
    QTest::addColumn<QString>("flat");
    QTest::addColumn<bool>("expandMinus");
    QTest::addColumn<QString>("execute");

    QTest::newRow("sine squared") << "(sin^(2)*(x))" << false << "((sin(x))^(2))";
    QTest::newRow("cosine") << "(cos^(2)*(x))" << false << "((cos(x))^(2))";
    QTest::newRow("tangent") << "(tan^(2)*(x))" << false << "((tan(x))^(2))";
    QTest::newRow("cotangent") << "(cot^(3)*(x))" << false << "((cot(x))^(3))";
    QTest::newRow("secant") << "(sec^(2)*(x))" << false << "((sec(x))^(2))";
    QTest::newRow("cosecant") << "(cosec^(3)*(t))" << false << "((cosec(t))^(3))";
    QTest::newRow("nested exponent and argument")
        << "(sin^((n+1))*((x+1)*2))" << false << "((sin((x+1)*2))^((n+1)))";
    QTest::newRow("two in one text") << "(sin^(2)*(x))+(cos^(2)*(x))" << false
                                     << "((sin(x))^(2))+((cos(x))^(2))";
    QTest::newRow("inside other text") << "y=2(tan^(2)*(x))-1" << false << "y=2((tan(x))^(2))-1";
    QTest::newRow("plain function untouched") << "(sin(x))" << false << "(sin(x))";
    QTest::newRow("hyperbolic sine") << "(sinh^(2)*(x))" << false << "((sinh(x))^(2))";
    QTest::newRow("natural logarithm") << "(ln^(2)*(x))" << false << "((ln(x))^(2))";
    QTest::newRow("logarithm") << "(log^(3)*(x+1))" << false << "((log(x+1))^(3))";
    QTest::newRow("absolute value") << "(abs^(2)*(x))" << false << "((abs(x))^(2))";
    QTest::newRow("inverse sine") << "(arcsin^(2)*(x))" << false << "((arcsin(x))^(2))";
    QTest::newRow("letters that name no function untouched") << "(ab^(2)*(x))" << false << "(ab^(2)*(x))";
    QTest::newRow("longer word untouched") << "(sinx^(2)*(x))" << false << "(sinx^(2)*(x))";
    QTest::newRow("group never closed") << "(sin^(2)*(x)" << false << "(sin^(2)*(x)";
    QTest::newRow("exponent never closed") << "(sin^(2" << false << "(sin^(2";
    QTest::newRow("no argument") << "(sin^(2))" << false << "(sin^(2))";
    QTest::newRow("argument not bracketed") << "(sin^(2)*x)" << false << "((sin))^(2x)";

    QTest::newRow("logarithm to a base") << "(log\\(2)(x))" << false << "((log(x))/(log(2)))";
    QTest::newRow("longer base and argument") << "(log\\(10)(x+1))" << false << "((log(x+1))/(log(10)))";
    QTest::newRow("logarithm group never closed") << "(log\\(2)(x)" << false << "(log\\(2)(x)";
    QTest::newRow("base never closed") << "(log\\(2" << false << "(log\\(2";
    QTest::newRow("logarithm without a base") << "(log(x))" << false << "(log(x))";
    QTest::newRow("power of a logarithm to a base")
        << "(log\\(2)(x))^(2)" << false << "((log(x))/(log(2)))^(2)";
    QTest::newRow("logarithm inside a power of a sine")
        << "(sin^(2)*((log\\(2)(x))))" << false << "((sin(((log(x))/(log(2)))))^(2))";

    QTest::newRow("minus kept") << "x-3" << false << "x-3";
    QTest::newRow("minus expanded") << "x-3" << true << "x-1*3";
    QTest::newRow("leading minus") << "-x" << true << "-1*x";
    QTest::newRow("every minus once") << "--x-(-2)" << true << "-1*-1*x-1*(-1*2)";
    QTest::newRow("no minus") << "x+1" << true << "x+1";
    QTest::newRow("minus after the rewrites") << "(log\\(2)(x-1))" << true << "((log(x-1*1))/(log(2)))";
}

// A raw token is written as it stands, so it carries any flat text into the
// rewrites of the execute form.
void TestLinearForms::executeForm()
{
    QFETCH(QString, flat);
    QFETCH(bool, expandMinus);
    QFETCH(QString, execute);
    RyEquation6 equation;
    RyEToken* raw = equation.factory.Create(TK_RAW);
    raw->text = flat;
    equation.rootList.Add(raw);
    QCOMPARE(equation.GetExecuteText(expandMinus).text, execute);
    QCOMPARE(equation.GetFlatString(), flat);
}

void TestLinearForms::executeFormOfTrees_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("expandMinus");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("execute");

    QTest::newRow("sine squared of x")
        << QStringLiteral(R"(BRACKETS","[FUNCTION"sin" %1 BRACKETS","[VARIABLE"x"]])")
               .arg(power(R"(NUMBER"2")"))
        << false << "(sin^(2)*(x))"
        << "((sin(x))^(2))";
    QTest::newRow("logarithm to base 2")
        << R"(BRACKETS","[FUNCTION"log" SUBSCRIPT[BRACKETS","[NUMBER"2"]] BRACKETS","[VARIABLE"x"]])" << false
        << "(log\\(2)(x))"
        << "((log(x))/(log(2)))";
    QTest::newRow("x minus 3") << R"(VARIABLE"x" SUBTRACT NUMBER"3")" << true << "x-3"
                               << "x-1*3";
    QTest::newRow("negative number squared, minus expanded")
        << QStringLiteral(R"(NUMBER"-2" )") + power(R"(NUMBER"2")") << true << "-1*2^(2)"
        << "-1*1*2^(2)";
    QTest::newRow("relation with spaced symbol and quoted text")
        << R"(VARIABLE"y" SPACEDSYMBOL"≤"/"<=" NUMBER"2" VARIABLE"x" QUOTED"\"m\"")" << false << "y<=2*x\"m\""
        << QString::fromUtf8("y≤2*x");
}

void TestLinearForms::executeFormOfTrees()
{
    QFETCH(QString, description);
    QFETCH(bool, expandMinus);
    QFETCH(QString, flat);
    QFETCH(QString, execute);
    RyEquation6 equation;
    equation.rootList = TreeReader(equation.factory, description).read();
    QCOMPARE(equation.GetFlatString(), flat);
    QCOMPARE(equation.GetExecuteText(expandMinus).text, execute);
}

void TestLinearForms::emptyEquationGivesEmptyTexts()
{
    RyEquation6 equation;
    QCOMPARE(equation.GetFlatString(), QString());
    QCOMPARE(equation.GetExecuteText(true).text, QString());
    QCOMPARE(equation.GetDisplayString(false, true), QString());
    equation.Set(QString(), RyEOptions(EP_FUNCTIONS));
    QCOMPARE(equation.GetExecuteText(false).text, QString());
}

void TestLinearForms::formsOfTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expandMinus");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("execute");

    auto row
        = [](const char* name, const char* text, bool expandMinus, const char* flat, const char* execute) {
              QTest::newRow(name) << local(QString::fromUtf8(text)) << expandMinus
                                  << local(QString::fromUtf8(flat)) << local(QString::fromUtf8(execute));
          };
    row("sine squared", "sin^2 x", false, "(sin^(2)*(x))", "((sin(x))^(2))");
    row("tangent squared, bracketed argument", "tan^2(x)", false, "(tan^(2)*(x))", "((tan(x))^(2))");
    row("implied square of a sine", "sin2x", false, "(sin^(2)*(x))", "((sin(x))^(2))");
    row("square of a sine's value", "sin(x)^2", false, "((sin(x))^(2))", "((sin(x))^(2))");
    row("logarithm to base 2", "log\\2 x", false, "(log\\(2)(x))", "((log(x))/(log(2)))");
    row("logarithm with implied base", "log2(x)", false, "(log\\(2)(x))", "((log(x))/(log(2)))");
    row("polynomial", "y=2x^2+3", true, "y=2*x^(2)+3", "y=2*x^(2)+3");
    row("minus expanded", "x-3", true, "x-3", "x-1*3");
    row("negative number squared", "-2^2", true, "-1*2^(2)", "-1*1*2^(2)");
    row("negative number with its decimal sign squared", "-3.^2", false, "-1*3.^(2)", "-1*3.^(2)");
    row("negative number with its decimal sign, factorial", "-2.!", false, "-1*2.!", "-1*2.!");
    row("fraction", "1/2x", false, "(((1)/(2*x)))", "(((1)/(2*x)))");
    row("square root", "sqrt(x+1)", false, "(sqrt(x+1))", "(sqrt(x+1))");
    row("root with index", "3root8", false, "((8)^((1)/(3)))", "((8)^((1)/(3)))");
    row("root sign", "√x", false, "(sqrt(x))", "(sqrt(x))");
    row("root sign over a product", "2√3x", false, "2*(sqrt(3*x))", "2*(sqrt(3*x))");
    row("root sign over a power", "√x^2", false, "(sqrt(x^(2)))", "(sqrt(x^(2)))");
    row("root sign before a function", "√sin x", false, "(sqrt((sin(x))))", "(sqrt((sin(x))))");
    row("root sign before a root sign", "√√x", false, "(sqrt((sqrt(x))))", "(sqrt((sqrt(x))))");
    row("square root before a function", "sqrt cos^2 x", false, "(sqrt((cos^(2)*(x))))",
        "(sqrt(((cos(x))^(2))))");
    row("number before a root sign", "x√2", false, "x*(sqrt(2))", "x*(sqrt(2))");
    row("absolute value", "|x|", false, "(abs(x))", "(abs(x))");
    row("product of brackets", "(x+1)(x-1)", true, "(x+1)*(x-1)", "(x+1)*(x-1*1)");
    row("relation symbol", "x<=3", false, "x<=3", "x≤3");
    row("decimal number and separator", "(1{dec}5x{sep}2)", false, "(1{dec}5*x{sep}2)", "(1{dec}5*x{sep}2)");
    // "÷" is the evaluator's "/", left to right, its divisor bracketed so that
    // a sign of it stays its own; without one reading it is written as itself.
    row("division sign", "3÷x", false, "3/(x)", "3/(x)");
    row("division signs left to right", "a÷b÷c", false, "a/(b)/(c)", "a/(b)/(c)");
    row("division by a negative number", "6÷-2", true, "6/(-2)", "6/(-1*2)");
    row("division then a product", "2x÷3*x", false, "2*x/(3)*x", "2*x/(3)*x");
    row("division by a function", "x÷sin x+1", false, "x/((sin(x)))+1", "x/((sin(x)))+1");
    row("division by an implied product", "1÷2x", false, "1÷2*x", "1÷2*x");
    row("division by a fraction", "x÷1/2", false, "x÷(((1)/(2)))", "x÷(((1)/(2)))");
    row("raised square", "x²", false, "x^(2)", "x^(2)");
    row("raised digits", "2x²³", false, "2*x^(23)", "2*x^(23)");
    row("raised minus one", "x⁻¹", false, "x^(-1)", "x^(-1)");
    row("raised power in an exponent", "e^x²", false, "e^(x^(2))", "e^(x^(2))");
    row("raised square of a sine", "sin²x", false, "(sin^(2)*(x))", "((sin(x))^(2))");
    row("raised inverse", "cosec⁻¹(x)", false, "(arccosec(x))", "(arccosec(x))");
    row("raised minus two on a function", "sin⁻²x", false, "(sin())⁻²x", "(sin())⁻²x");
    row("square of a logarithm", "ln^2 x", false, "(ln^(2)*(x))", "((ln(x))^(2))");
    row("power on the root sign", "sqrt^2(x)", false, "√^(2)(x)", "√^(2)(x)");
    // A slash with a blank beside it is a fraction of the term before it
    // over one factor; without one reading it is written as "÷".
    row("spaced slash", "2 sin x / 3", false, "(((2*(sin(x)))/(3)))", "(((2*(sin(x)))/(3)))");
    row("spaced slash before an implied product", "1 / 2x", false, "1÷2*x", "1÷2*x");
    row("raised square over a number", "x²/3", false, "(((x^(2))/(3)))", "(((x^(2))/(3)))");
    row("raised square before a number", "x²2", false, "x²2", "x²2");
    // A mixed numeral is the sum of its parts.
    row("mixed numeral", "2 3/4", false, "(2+(((3)/(4))))", "(2+(((3)/(4))))");
    row("negative mixed numeral", "-2 3/4", true, "(-2-(((3)/(4))))", "(-1*2-1*(((3)/(4))))");
    row("mixed numeral then x", "1 1/2 x", false, "(1+(((1)/(2))))*x", "(1+(((1)/(2))))*x");
    // A number in brackets after a function's name is its argument's factor
    // before the variable alone: before i or a constant's letter it is the
    // argument.
    row("bracketed number before the variable", "ln(2)x", false, "(ln((2)*x))", "(ln((2)*x))");
    row("bracketed number before i", "e^(ln(5)i)", false, "e^((ln(5))*i)", "e^((ln(5))*i)");
    row("bracketed number before a constant", "cos(2)a", false, "(cos(2))*a", "(cos(2))*a");
    // A tower on a bracket group is read from its top, as on a letter.
    row("tower on a bracket group", "(x+1)^(3)^(2)", false, "((x+1)^(3)^(2))", "((x+1)^(3)^(2))");
    // A function right after a power sign is the exponent with its argument.
    row("function as an exponent", "2^sin(x)", false, "2^((sin(x)))", "2^((sin(x)))");
}

void TestLinearForms::formsOfTypedText()
{
    QFETCH(QString, text);
    QFETCH(bool, expandMinus);
    QFETCH(QString, flat);
    QFETCH(QString, execute);
    RyEquation6 equation;
    equation.Set(text, RyEOptions(EP_FUNCTIONS));
    QCOMPARE(equation.GetFlatString(), flat);
    QCOMPARE(equation.GetExecuteText(expandMinus).text, execute);
}

void TestLinearForms::displayForm_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("symbolText");
    QTest::addColumn<bool>("hideMultiply");
    QTest::addColumn<QString>("display");

    auto row = [](const char* name, const QString& description, const char* display, bool symbolText = false,
                   bool hideMultiply = false) {
        QTest::newRow(name) << description << symbolText << hideMultiply << local(QString::fromUtf8(display));
    };

    row("error token and null entry", "ERROR null", "");
    row("number in the locale's form", R"(NUMBER"1.5")", "1{dec}5");
    row("power", QStringLiteral(R"(VARIABLE"x" )") + power(R"(NUMBER"2")"), "x^(2)");
    row("power of a sum", QStringLiteral(R"(VARIABLE"x" )") + power(R"(VARIABLE"n" ADD NUMBER"1")"),
        "x^(n+1)");
    row("square root", R"(SQRT[BRACKETS","[VARIABLE"x"]])", "sqrt(x)");
    row("root", R"(ROOT[BRACKETS","[VARIABLE"x"]][BRACKETS","[NUMBER"3"]])", "x^((1)/3)");
    row("root without index", R"(ROOT[VARIABLE"x"])", "x^((1)/(2))");
    row("root whose index is a blank", R"(ROOT[VARIABLE"x"][BRACKETS","[SPACE" "]])", "x^((1)/(2))");
    row("root whose index is empty brackets", R"x(ROOT[VARIABLE"x"][BRACKETS"(,)"])x", "x^((1)/(2))");
    row("inverse function", R"(ARCSINCOSTAN"cos-1" VARIABLE"x")", "arccosx");
    row("integral with operand", R"(CODEDRAW2"int"[NUMBER"0"][NUMBER"1"][VARIABLE"x"])", "int(0{sep}1) x");
    row("limit", R"(CODEDRAW2"lim"[VARIABLE"x"][NUMBER"0"][VARIABLE"y"])", "lim(x) y");
    row("integral without limits", R"(CODEDRAW2"int"[][][VARIABLE"x"])", "intx");
    row("separator", R"(NUMBER"1" SEPARATOR NUMBER"2")", "1{sep}2");
    row("spaced symbol as typed", R"(SPACEDSYMBOL"≤"/"<=")", "<=");
    row("spaced symbol as symbol", R"(SPACEDSYMBOL"≤"/"<=")", "≤", true);
    row("pi and theta by name", R"(GREEK"p" GREEK"q" GREEK"α")", "pithα");
    row("operators", R"(NUMBER"1" ADD NUMBER"2" SUBTRACT NUMBER"3" MULTIPLY NUMBER"4" DIVIDE NUMBER"5")",
        "1+2-3*4/5");
    row("quoted text as it stands", R"(QUOTED"\"a b\"")", "\"a b\"");
    row("spaced colon", R"(SPACEDCOLON" :"/" :")", "\" :\"");
    row("blanks kept, no-space marks dropped", R"(VARIABLE"x" SPACE NOSPACE VARIABLE"y")", "x y");
    row("typed brackets kept, logical ones dropped",
        R"x(OPEN"(" OPENLOGICAL VARIABLE"x" CLOSELOGICAL CLOSE")")x", "(x)");
    row("subscript", R"(VARIABLE"x" SUBSCRIPT[BRACKETS","[NUMBER"1"]])", "x\\1");
    row("absolute value", R"(BRACKETS"|,|"[VARIABLE"x"] BRACKETS"|[,]|"[VARIABLE"y"])", "|[x]||[y]|");
    row("whole part", R"(BRACKETS"[|,|]"[VARIABLE"x"])", "[|x|]");
    row("braces kept", R"(BRACKETS"{,}"[VARIABLE"x"])", "{x}");
    row("invisible brackets dropped", R"(BRACKETS","[VARIABLE"x"])", "x");
    row("one side missing", R"(BRACKETS"(,#"[VARIABLE"x"])", "(x#");
    row("fraction", R"(FRACTION"/"[NUMBER"1"][VARIABLE"x" ADD NUMBER"1"])", "(1)/(x+1)");
    row("small fraction", R"(SMALLFRACTION[NUMBER"1"][NUMBER"2"])", "(1)/(2)");
    row("fraction without numerator", R"(FRACTION"/"[][NUMBER"2"])", "");
    // In the brackets the flat form reads a typed column's row in: "y*(x)"
    // would call y.
    row("column", R"(COLUMN[NUMBER"1"][COLUMN[NUMBER"2"]])", "((1))");
    row("column after a letter", R"(VARIABLE"y" MULTIPLY COLUMN[VARIABLE"x"][COLUMN[NUMBER"2"]])", "y*((x))",
        false, true);
    row("permutation", R"(PERMUTATION[NUMBER"2"][NUMBER"5"])", "permutation(5{sep}2)");
    row("combination without r", R"(COMBINATION[][NUMBER"5"])", "combination(5)");
    row("long division", R"(LONGDIV[NUMBER"6"][NUMBER"3"])", "6/3");
    row("arc", R"(ARC[ABVECTOR"AB"])", "arcAB");
    row("silent tokens", R"(TAB MATRIX DELTA EQUATIONMARKER)", "");
    row("symbols as typed", R"x(SYMBOL"∞"/"inf" DEGREE"°"/"`" WDSYMBOL"✓"/"tick" EQUATIONNUMBER"①"/"(1)")x",
        "inf`tick(1)");
    row("markers and unknown types", R"(ROOTBASE MODIFIER COLUMNBREAK TYPE77)",
        "TK_ROOTBASETK_MODIFIERTK_CONFUSEDTK_CONFUSED");
    row("two numbers kept apart", R"(NUMBER"2" NUMBER"3" VARIABLE"x")", "2*3x");
    row("across a no-space mark", R"(NUMBER"2" NOSPACE NUMBER"3")", "2*3");
    row("not across a blank", R"(NUMBER"2" SPACE NUMBER"3")", "2 3");
    row("multiplication shown", R"(NUMBER"2" MULTIPLY VARIABLE"x")", "2*x");
    row("multiplication hidden", R"(NUMBER"2" MULTIPLY VARIABLE"x")", "2x", false, true);
    row("hidden between numbers, then kept apart", R"(NUMBER"2" MULTIPLY NUMBER"3")", "2*3", false, true);
    row("flags reach child lists", R"x(BRACKETS"(,)"[NUMBER"2" MULTIPLY VARIABLE"x" SPACEDSYMBOL"≤"/"<="])x",
        "(2x≤)", true, true);
}

void TestLinearForms::displayForm()
{
    QFETCH(QString, description);
    QFETCH(bool, symbolText);
    QFETCH(bool, hideMultiply);
    QFETCH(QString, display);
    const RyETokenList list = tree(description);
    QCOMPARE(list.GetDisplayString(symbolText, hideMultiply), display);
    if (list.count() == 1)
        QCOMPARE(list.GetAt(0)->GetDisplayString(symbolText, hideMultiply), display);
}

void TestLinearForms::displayFormOfAnEquationDropsBackslashesUnderTheFunctionPreset()
{
    const QString description = R"(FUNCTION"log" SUBSCRIPT[BRACKETS","[NUMBER"2"]] VARIABLE"x")";
    RyEquation6 equation;
    equation.rootList = TreeReader(equation.factory, description).read();

    equation.equationOptions = RyEOptions(EP_FUNCTIONS);
    QCOMPARE(equation.GetDisplayString(false, false), QStringLiteral("log2x"));
    for (int preset = EP_TEXT; preset <= EP_NUMBERS; ++preset) {
        equation.equationOptions = RyEOptions(preset);
        QCOMPARE(equation.GetDisplayString(false, false), QStringLiteral("log\\2x"));
    }
}

void TestLinearForms::deepTreesAreWrittenWithoutRecursion()
{
    constexpr int depth = 200000;
    RyETokenList root;
    RyETokenList* innermost = &root;
    for (int level = 0; level < depth; ++level) {
        RyEToken* brackets = m_factory->Create(TK_BRACKETS);
        brackets->text = QStringLiteral("[,]");
        innermost->Add(brackets);
        innermost = &brackets->firstList;
    }
    RyEToken* number = m_factory->Create(TK_NUMBER);
    number->text = QStringLiteral("1");
    innermost->Add(number);

    const QString flat = root.GetFlatString(false);
    QCOMPARE(flat.size(), 2 * depth + 1);
    QVERIFY(flat.startsWith(QLatin1String("((")));
    QCOMPARE(flat.at(depth), QLatin1Char('1'));
    QVERIFY(flat.endsWith(QLatin1String("))")));

    const QString display = root.GetDisplayString(false, false);
    QCOMPARE(display.size(), 2 * depth + 1);
    QVERIFY(display.startsWith(QLatin1String("[[")));
    QVERIFY(display.endsWith(QLatin1String("]]")));
}

namespace
{

// A text of `count` pieces drawn from the list with the generator.
template <std::size_t N> QString randomText(std::mt19937& random, const char* const (&pieces)[N], int count)
{
    std::uniform_int_distribution<std::size_t> pick(0, N - 1);
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf8(pieces[pick(random)]);
    return text;
}

} // namespace

// Rewrites of texts of any shape never read outside the text (the sanitizer
// build checks that); the minus expansion, last, adds two characters per
// minus of what the other rewrites left.
void TestLinearForms::executeRewritesOfAnyText()
{
    const char* const pieces[]
        = { "(sin^(", "(cosec^(", "(tan^(", "(log\\(", "(", ")", "*", "-", "x", "2", "^" };
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const QString flat = randomText(random, pieces, 1 + round % 17);
        RyEquation6 equation;
        RyEToken* raw = equation.factory.Create(TK_RAW);
        raw->text = flat;
        equation.rootList.Add(raw);
        const QString execute = equation.GetExecuteText(false).text;
        const QString expanded = equation.GetExecuteText(true).text;
        QCOMPARE(expanded.size(), execute.size() + 2 * execute.count(QLatin1Char('-')));
        QCOMPARE(expanded.count(QLatin1String("-1*")), execute.count(QLatin1Char('-')));
    }
}

// Whatever tree the parser builds, every form is made (the sanitizer build
// checks that nothing is read outside a text or a list).
void TestLinearForms::randomTypedTextGivesEveryForm()
{
    const char* const pieces[] = { "(", ")", "[", "]", "{", "}", "|", "^", "\\", "/", "-", "+", "*", "=",
        "<=", ",", ";", ".", "\"", " ", "&", "x", "a", "b", "2", "1.5", "sin", "log", "sqrt", "root", "int",
        "lim", "pi", "C", "div", "arc", "-->", "`" };
    std::mt19937 random(7);
    RyConstantSet constants;
    constants.constant(0)->setValue(-2.5);
    for (int round = 0; round < 2000; ++round) {
        const QString text = randomText(random, pieces, 1 + round % 13);
        const auto preset = static_cast<EquationProducts>(round % 7);
        RyEquation6 equation;
        equation.Set(text, RyEOptions(preset));
        equation.GetFlatString();
        const QString execute = equation.GetExecuteText(false).text;
        const QString expanded = equation.GetExecuteText(true).text;
        QCOMPARE(expanded.size(), execute.size() + 2 * execute.count(QLatin1Char('-')));
        equation.GetDisplayString(round % 2 == 0, round % 3 == 0);
        Substitute(text, &constants, preset);
    }
}

void TestLinearForms::substitute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("number and constant joined, plus before a negative value")
        << "2a+b" << 3.0 << -1.0 << "2*3-1";
    QTest::newRow("written product") << "2*a" << 3.0 << 0.0 << "2*3";
    QTest::newRow("no constant named: the display form") << "2*x" << 3.0 << 0.0 << "2x";
    QTest::newRow("decimal value") << "a+x" << 1.5 << 0.0 << local(QStringLiteral("1{dec}5+x"));
    QTest::newRow("typed decimal number")
        << local(QStringLiteral("1{dec}5b")) << 0.0 << 0.25 << local(QStringLiteral("1{dec}5*0{dec}25"));
    QTest::newRow("negative value after a minus") << "x-b" << 0.0 << -2.0 << "x--2";
    QTest::newRow("k and v stay letters") << "k+v+m" << 0.0 << 0.0 << "k+v+1";
    QTest::newRow("spaced symbol as typed") << "y<=a" << 4.0 << 0.0 << "y<=4";
    QTest::newRow("fraction") << "a/b" << 3.0 << -1.0 << "(3)/(-1)";
    QTest::newRow("exponent") << "x^a" << 3.0 << 0.0 << "x^(3)";
    QTest::newRow("square root") << "sqrt(a)" << 3.0 << 0.0 << "sqrt(3)";
    QTest::newRow("bracket shapes kept") << "{x}+[a x]" << 3.0 << 0.0 << "{x}+[3 x]";
    // A square bracket or a brace around a number alone reads as an interval
    // whose decimal comma cut it, and marks of two kinds as no pair: both
    // are written as the round brackets they group as.
    QTest::newRow("a number alone in square brackets") << "{x}+[a]" << 3.0 << 0.0 << "{x}+(3)";
    QTest::newRow("marks of two kinds") << "{a)x" << 3.0 << 0.0 << "(3)x";
    QTest::newRow("subscript without backslash") << "log\\2 x" << 3.0 << 0.0 << "log2 x";
    QTest::newRow("root without index") << "root(a)" << 3.0 << 0.0 << "3^((1)/(2))";
}

void TestLinearForms::substitute()
{
    QFETCH(QString, text);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, expected);
    RyConstantSet constants;
    constants.constant(0)->setValue(a);
    constants.constant(1)->setValue(b);
    constants.constant(QStringLiteral("m"))->setValue(1);
    QCOMPARE(Substitute(text, &constants, EP_FUNCTIONS), expected);
}

// Presets 1 and 2 keep pi and theta as the symbol-font letters p and q.
void TestLinearForms::substituteNamesPiAndTheta()
{
    RyConstantSet constants;
    constants.constant(0)->setValue(3);
    QCOMPARE(Substitute(QStringLiteral("pi+a"), &constants, EP_PRESET1), QStringLiteral("pi+3"));
    // θ3 would read as θ³: the product keeps its sign.
    QCOMPARE(Substitute(QStringLiteral("th*a"), &constants, EP_PRESET2), QStringLiteral("th*3"));
    QCOMPARE(Substitute(QStringLiteral("a*th"), &constants, EP_PRESET2), QStringLiteral("3th"));
    QCOMPARE(Substitute(QStringLiteral("log\\2 x"), &constants, EP_PRESET1), QStringLiteral("log\\2 x"));
}

void TestLinearForms::substituteWithoutConstantsReturnsTheText()
{
    for (const char* text : { "2a+b", "sqrt(x)/2", "  a  \"q\"", "" })
        QCOMPARE(Substitute(QString::fromUtf8(text), nullptr, EP_FUNCTIONS), QString::fromUtf8(text));
}

void TestLinearForms::substituteKeepsQuotedText()
{
    RyConstantSet constants;
    constants.constant(0)->setValue(3);
    QCOMPARE(Substitute(QStringLiteral("\"a\"+a"), &constants, EP_FUNCTIONS), QStringLiteral("\"a\"+3"));
}

// Execute texts as the equation engine writes them (the letter of a name
// and its bracket joined by the product sign), also upper-cased: whether
// they begin with a function's name, and the letter their head is read as
// (empty for none).
void TestLinearForms::functionNameAtTheStart_data()
{
    QTest::addColumn<QString>("executeText");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("readAs");
    const auto row = [](const char* text, bool named, const char* readAs) {
        QTest::newRow(text) << QString::fromUtf8(text) << named << QString::fromUtf8(readAs);
    };
    row("k*(x)=((x-3)^(3))*((x-2)^(2))", true, "Y");
    row("K*(X)=((X-3)^(3))*((X-2)^(2))", true, "Y");
    row("a*(x)=x^(2)", true, "Y");
    row("m*(x)=−2*x*(x−1)*(x+3)", true, "Y");
    row("f*(x)=x", true, "Y");
    row("P*(X)=3*X", true, "Y");
    row("g*(y)=y^(2)-1", true, "X");
    row("h*(θ)=2+cos(θ)", true, "R");
    row("H*(Θ)=2", true, "R");
    row("r*(θ)=2", true, "R");
    row("g*(x)≥x^(2)", true, "Y");
    row("c*(x)≤x", true, "Y");
    row("d*(x)<x", true, "Y");
    row("b*(x)>x", true, "Y");
    row("e*(x)≠0", true, "Y");
    row("k*(x)=", true, "Y");
    // x and y name only their own curves, read as those curves.
    row("y*(x)=x+1", false, "Y");
    row("x*(y)=y^(2)", false, "X");
    row("X*(T)=cos(T)", false, "X");
    row("z*(t)=t", false, "Z");
    row("θ*(r)=r/2", false, "θ");
    row("Θ*(R)=R", false, "θ");
    row("X*(x)=x^(2)", true, "Y");
    row("y*(Y)=Y+1", true, "X");
    row("y*(θ)=3*(cos(θ))", false, "Y");
    row("x*(θ)=2", false, "");
    // No name where the letter multiplies: not the whole left side, not its
    // variable alone, not before a relation sign, not at the start.
    row("y=a*(x)", false, "");
    row("y=2*f*(x)", false, "");
    row("x^(2)=f*(x)", false, "");
    row("a*(x+1)=4", false, "");
    row("k*(x)+1=7", false, "");
    row("k*(x)", false, "");
    row("g*(t)=2*sin(t)", false, "");
    row("r*(t)=t", false, "");
    row("θ*(x)=2", false, "");
    row("2*(x)=4", false, "");
    row("2*a*(x)=4", false, "");
    row("k(x)=x", false, ""); // a call, not a product: no name
    row("sin(x)=x", false, "");
    row("", false, "");
}

void TestLinearForms::functionNameAtTheStart()
{
    QFETCH(QString, executeText);
    QFETCH(bool, named);
    QFETCH(QString, readAs);
    QCOMPARE(beginsWithFunctionName(executeText), named);
    const ushort head = headReadAs(executeText);
    QCOMPARE(head == 0 ? QString() : QString(QChar(head)), readAs);
}

// A name called past the head has no reading; a constant's letter and e
// before a bracket multiply it.
void TestLinearForms::nameCalledPastTheHead_data()
{
    QTest::addColumn<QString>("executeText");
    QTest::addColumn<bool>("called");
    const auto row
        = [](const char* text, bool called) { QTest::newRow(text) << QString::fromUtf8(text) << called; };
    row("y=2*f*(x)", true);
    row("y=x+G*(x)", true);
    row("y=2*y*(x)", true);
    row("x=y*(t)", true);
    row("r=2*θ*(r)", true);
    row("h*(x)=3*k*(x)", false);
    row("g*(x)=2*f*(x)", true);
    row("y=a*(x)+E*(x)", false);
    row("a*(x+1)=4", false);
    row("k*(x)+1=7", false);
    row("g*(x)+1=4", true); // no head: g is called
    row("k*(x)=x^(2)", false);
    row("y*(t)=sin(t)", false);
    row("θ*(r)=r/2", false);
    row("y=sin(x)", false); // a call of a function the list holds
    row("y=2*x*(x+1)", false); // no variable alone in its brackets
}

void TestLinearForms::nameCalledPastTheHead()
{
    QFETCH(QString, executeText);
    QFETCH(bool, called);
    QCOMPARE(callsNamePastHead(executeText), called);
}

// The name of a vector function before its "=", as execute text writes it.
void TestLinearForms::vectorFunctionName_data()
{
    QTest::addColumn<QString>("executeText");
    QTest::addColumn<bool>("named");
    const auto row
        = [](const char* text, bool named) { QTest::newRow(text) << QString::fromUtf8(text) << named; };
    row("r*(t)=", true);
    row("R*(T)=", true);
    row("v=", true);
    row("α(t)=", true);
    row("r\u20D7=", true);
    row("r\u20D7(t)=", true);
    row("r*(x)=", false);
    row("r*(t)*(t)=", false);
    row("a*b=", false);
    row("2*r*(t)=", false);
    row("r*(t)=1", false);
    row("r*(t)", false);
    row("=", false);
    row("", false);
}

void TestLinearForms::vectorFunctionName()
{
    QFETCH(QString, executeText);
    QFETCH(bool, named);
    QCOMPARE(namesVectorFunction(executeText), named);
}

// With a = 3, b = 2, c = d = 5 and m = 7. A name at the start of an entry's
// text is the function's, not the constant's, wherever a label puts the
// entry: at the start of the text, as the integrand of int and in brackets.
void TestLinearForms::substituteKeepsTheNameOfAFunction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* text, const char* expected) {
        QTest::newRow(text) << local(QString::fromUtf8(text)) << local(QString::fromUtf8(expected));
    };
    row("a(x) = x²", "a(x) = x^(2)");
    row("m(x) = −2x(x − 1)(x + 3)", "m(x) = −2x(x − 1)(x + 3)");
    row("b(x)=x^2", "b(x)=x^(2)");
    row("c(y)=y", "c(y)=y");
    row("d(θ)=θ", "d(θ)=θ");
    row("a(x) ≥ x²", "a(x) ≥ x^(2)");
    row("a (x) = x", "a (x) = x");
    row("  a(x) = x", "  a(x) = x");
    row("b(x) = a x²", "b(x) = 3 x^(2)");
    row("a(x) = a x² + b", "a(x) = 3 x^(2) + 2");
    row("int(0{sep}1) a(x)=x^(2)", "int(0{sep}1) a(x)=x^(2) ");
    row("int(0{sep}1) a(x) = x", "int(0{sep}1) a(x)  = x");
    row("a(x)=x - [b(x)=x+d]", "a(x)=x - [b(x)=x+5]");
    // The constant wherever a letter multiplies.
    row("y = a x²", "y = 3 x^(2)");
    row("y = a(x)", "y = 3(x)");
    row("a(x + 1) = 4", "3(x + 1) = 4");
    row("m(x) + 1 = 7", "7(x) + 1 = 7");
    row("a(x)", "3(x)");
    row("2a(x) = 4", "2*3(x) = 4");
    row("y = 2 a(x) = 4", "y = 2 * 3(x) = 4");
    row("a(t) = t", "3(t) = t");
    // The name of a chain as printed, after the curve's letter.
    row("y = a(x) = x²", "y = a(x) = x^(2)");
    row("y = a(x) = a x² + b", "y = a(x) = 3 x^(2) + 2");
    row("y=m(x)=x", "y=m(x)=x");
    row("x = b(y) = y", "x = b(y) = y");
    row("y = a(x) + 1 = x", "y = 3(x) + 1 = x");
    row("y = 2 = a(x) = x", "y = 2 = 3(x) = x");
}

void TestLinearForms::substituteKeepsTheNameOfAFunction()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RyConstantSet constants;
    constants.constant(QStringLiteral("a"))->setValue(3);
    constants.constant(QStringLiteral("b"))->setValue(2);
    constants.constant(QStringLiteral("c"))->setValue(5);
    constants.constant(QStringLiteral("d"))->setValue(5);
    constants.constant(QStringLiteral("m"))->setValue(7);
    QCOMPARE(Substitute(text, &constants, EP_FUNCTIONS), expected);
}

// A name is no constant: the one-shot flag that leaves the next constant a
// letter (the d of "dx" in an integral's label) is left for the constant.
void TestLinearForms::aNameLeavesTheOneShotFlagToTheConstant()
{
    RyConstantSet constants;
    RyConstant* a = constants.constant(QStringLiteral("a"));
    a->setValue(3);
    a->setSubstitute(false);
    QCOMPARE(
        Substitute(QStringLiteral("a(x)=a+x+a"), &constants, EP_FUNCTIONS), QStringLiteral("a(x)=a+x+3"));
    QVERIFY(a->substitute());
}

QTEST_GUILESS_MAIN(TestLinearForms)
#include "tst_linearforms.moc"
