/*
 * Checks RawExec2FunctionExec, which turns an infix instruction array into postfix order in place.
 * Most tests build the array with ops, convert it and compare its execs with those of an expected
 * postfix string; one starts from execute text and compares the printed result. The rest check
 * that values and the array's other fields survive, and that too deep a nesting leaves execs
 * empty. Each _data slot fills the rows with which Qt Test runs the slot of the same name without
 * the suffix.
 */
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"

#include <QtTest>

// Q_OBJECT in a .cpp file needs the .moc include at the end, or the slots' meta-object code is not
// built in.
class TestPostfix : public QObject
{
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void secondArgument_data();
    void secondArgument();
    void keepsPairingAndValues();
    void fromExecuteText_data();
    void fromExecuteText();
    void overflowGivesEmptyArray_data();
    void overflowGivesEmptyArray();
};

void TestPostfix::conversion_data()
{
    // clang-format off
    QTest::addColumn<QString>("infix");
    QTest::addColumn<QString>("postfix");
    QTest::newRow("precedence") << "x + 2 * x ^ 2" << "x 2 x 2 ^ * +";
    QTest::newRow("power is right-associative") << "2 ^ 3 ^ 2" << "2 3 2 ^ ^";
    QTest::newRow("power before product") << "2 ^ 3 * 4" << "2 3 ^ 4 *";
    QTest::newRow("difference is left-associative") << "a - b - c" << "a b - c -";
    QTest::newRow("quotient and product left to right") << "a / b * c" << "a b / c *";
    // The function is written as soon as its bracket closes, so the power applies to sin(x) and
    // not to x.
    QTest::newRow("power of a function") << "sin ( x ) ^ 2" << "x sin 2 ^";
    QTest::newRow("product with a function") << "2 * sin ( x )" << "2 x sin *";
    // The sign stays outside the square: x = 3 gives -9, not 9.
    QTest::newRow("sign of a square") << "-1 * x ^ 2" << "-1 x 2 ^ *";
    QTest::newRow("factorial of a bracket") << "( x + 1 ) !" << "x 1 + !";
    QTest::newRow("factorial binds tightest") << "2 * x !" << "2 x ! *";
    QTest::newRow("brackets first") << "a * ( b + c )" << "a b c + *";
    QTest::newRow("nested functions") << "sin ( cos ( x ) )" << "x cos sin";
    QTest::newRow("function of a sum") << "sqrt ( x + 1 ) - 2" << "x 1 + sqrt 2 -";
    // Without brackets a function ranks between sum and product: here it is sin(x) + 1, while the
    // next row is sin(x * 2).
    QTest::newRow("sum pops a bare function") << "sin x + 1" << "x sin 1 +";
    QTest::newRow("product leaves a bare function") << "sin x * 2" << "x 2 * sin";
    QTest::newRow("plus-minus placeholder is a sum") << "x sign 1" << "x 1 sign";
    QTest::newRow("relation written after its sides") << "( y ) = ( x )" << "y x =";
    // Operators still waiting at the end mark are written, hence the +; what follows the mark is
    // dropped.
    QTest::newRow("stops at the first end") << "x + 1 end + 5" << "x 1 +";
    QTest::newRow("starts with end") << "end x + 1" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("extra closing bracket") << "x ) + 1" << "x 1 +";
    // Only the + above the open bracket is written; the * below it is lost, so 2 stays without an
    // operator.
    QTest::newRow("unclosed bracket loses what waits below") << "2 * ( x + 1" << "2 x 1 +";
    // clang-format on
}

void TestPostfix::conversion()
{
    QFETCH(QString, infix);
    QFETCH(QString, postfix);
    RyExecArray array = ops(infix);
    RawExec2FunctionExec(array, false);
    QCOMPARE(array.execs, ops(postfix).execs);
}

void TestPostfix::secondArgument_data()
{
    // clang-format off
    QTest::addColumn<bool>("secondAsFirst");
    QTest::addColumn<QString>("postfix");
    QTest::newRow("y stays y") << false << "y y * x +";
    // The flag turns both y and h into x; q gives x either way.
    QTest::newRow("y reads x") << true << "x x * x +";
    // clang-format on
}

void TestPostfix::secondArgument()
{
    QFETCH(bool, secondAsFirst);
    QFETCH(QString, postfix);
    RyExecArray array = ops("y * h + q"); // y times phi plus theta
    RawExec2FunctionExec(array, secondAsFirst);
    QCOMPARE(array.execs, ops(postfix).execs);
}

void TestPostfix::keepsPairingAndValues()
{
    RyExecArray array = ops("2.5 * x");
    // Set before the call to show that the conversion rewrites execs and leaves these fields
    // alone.
    array.pointListIndex = 6;
    array.valid = false;
    RawExec2FunctionExec(array, false);
    // Reordering must move each value with its op, so 2.5 stays with OP_NUMBER.
    QCOMPARE(
        array.execs, (QVector<RyExec> { RyExec(OP_NUMBER, 2.5), RyExec(OP_X, 0), RyExec(OP_MULTIPLY, 0) }));
    QCOMPARE(array.pointListIndex, 6);
    QCOMPARE(array.valid, false);
}

void TestPostfix::fromExecuteText_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("postfix");
    QTest::newRow("polynomial") << "2X^2+3" << "2x2^*3+";
    QTest::newRow("trigonometric power") << "((SIN(X))^(2))" << "xsin2^";
    QTest::newRow("quotient of logarithms") << "(LOG(X))/(LOG(2))" << "xlog2log/";
    // The printed form has no separators: 13 is 1 then 3, so this is x - (1 * 3).
    QTest::newRow("expanded minus") << "X-1*3" << "x13*-";
    // clang-format on
}

void TestPostfix::fromExecuteText()
{
    QFETCH(QString, text);
    QFETCH(QString, postfix);
    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(text), array);
    RawExec2FunctionExec(array, false);
    QCOMPARE(array.GetExecuteString(), postfix);
}

void TestPostfix::overflowGivesEmptyArray_data()
{
    // clang-format off
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("fits");
    // The + waits on top of the open brackets and needs one more place, so 198 is the deepest
    // nesting that fits.
    QTest::newRow("198 brackets") << 198 << true;
    QTest::newRow("199 brackets") << 199 << false;
    QTest::newRow("5000 brackets") << 5000 << false;
    // clang-format on
}

// Nested brackets wait on the operator stack; past its last place the
// conversion gives nothing rather than a wrong expression.
void TestPostfix::overflowGivesEmptyArray()
{
    QFETCH(int, depth);
    QFETCH(bool, fits);
    RyExecArray array;
    for (int i = 0; i < depth; ++i)
        array.AddExec(OP_OPEN);
    array.AddExec(OP_X);
    array.AddExec(OP_ADD);
    array.AddExec(OP_NUMBER, 1);
    for (int i = 0; i < depth; ++i)
        array.AddExec(OP_CLOSE);
    RawExec2FunctionExec(array, false);
    QCOMPARE(array.execs, fits ? ops("x 1 +").execs : QVector<RyExec>());
}

QTEST_GUILESS_MAIN(TestPostfix)
#include "tst_postfix.moc"
