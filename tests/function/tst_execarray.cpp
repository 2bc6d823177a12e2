/*
 * Tests the instruction type RyExec and the list RyExecArray: the text each instruction code
 * gives, and how a list is cut, edited, copied and written out. Qt Test runs a test once per row
 * of the table that its _data partner fills, so an edge case is usually added as a row. The array
 * tests build both input and expected result with ops(), which makes one instruction of each
 * space-separated word, and compare the execs vectors. Each test makes its own arrays, so none
 * depends on the order of the slots.
 */
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "function/RyExecArray.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

class TestExecArray : public QObject
{
    Q_OBJECT
private slots:
    void reportOp_data();
    void reportOp();
    void everyCodeHasItsText();
    void mid_data();
    void mid();
    void replace_data();
    void replace();
    void replaceKeepsMarksElsewhere();
    void insertExec();
    void stripDeleted_data();
    void stripDeleted();
    void copyTakesEverythingAssignmentOnlyInstructions();
    void executeString();
};

void TestExecArray::reportOp_data()
{
    // clang-format off
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // The expected text is chosen while the table is built, so the same row holds for a decimal
    // point and a decimal comma.
    QTest::newRow("half") << int(OP_NUMBER) << 0.5 << (ryDecimalComma() ? "0,5" : "0.5");
    QTest::newRow("whole number") << int(OP_NUMBER) << 2.0 << "2";
    // The ninth decimal, 9, rounds the eighth up from 8 to 9, giving ...679.
    QTest::newRow("eight decimals") << int(OP_NUMBER) << -1.123456789 << (ryDecimalComma() ? "-1,12345679" : "-1.12345679");
    // A negative zero must not show its sign.
    QTest::newRow("negative zero") << int(OP_NUMBER) << -0.0 << "0";
    QTest::newRow("power") << int(OP_POWER) << 0.0 << "^";
    QTest::newRow("log with a base") << int(OP_LOGBASE) << 0.0 << "log\\";
    QTest::newRow("theta") << int(OP_THETA) << 0.0 << "q";
    QTest::newRow("second bracket") << int(OP_OPEN2) << 0.0 << "(";
    QTest::newRow("constant k") << int(OP_K) << 0.0 << "k";
    QTest::newRow("tilde") << int(OP_TILDE) << 0.0 << "~";
    QTest::newRow("end") << int(OP_END) << 0.0 << "";
    QTest::newRow("unused 14") << 14 << 0.0 << "";
    QTest::newRow("deleted") << int(OP_DELETED) << 0.0 << "";
    QTest::newRow("not equal") << int(OP_NOTEQUAL) << 0.0 << "";
    QTest::newRow("comma") << int(OP_COMMA) << 0.0 << "";
    QTest::newRow("swap") << int(OP_SWAP) << 0.0 << "";
    // RyOpCodeCount is one more than the highest code, so this row and the negative one check that
    // a code outside the table gives empty text.
    QTest::newRow("past the last code") << int(RyOpCodeCount) << 0.0 << "";
    QTest::newRow("negative code") << -3 << 0.0 << "";
    // clang-format on
}

void TestExecArray::reportOp()
{
    QFETCH(int, op);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(RyExec(RyOpCode(op), value).ReportOp(), expected);
}

// The written forms in code order; a slip in the table would shift every
// name after it.
void TestExecArray::everyCodeHasItsText()
{
    // clang-format off
    const QStringList expected = {
        "", "x", "y", "z", "r", "t", "q", "a", "b", "c", "d", "m", "s", "h", "", "", "*", "/", "+", "-", "^",
        "sin", "cos", "tan", "asin", "acos", "atan", "abs", "gint", "(", ")", "exp", "ln", "log", "log\\",
        "sqrt", "cosh", "sinh", "tanh", "sec", "cosec", "cot", "cis", "=", "pi", "e", "i", "f", "normal", ">",
        ">=", "<", "<=", ";", "", "(", ")", "", "", "sign", "sgn", "!", "", "k", "asec", "acosec", "acot", "~",
        "asinh", "acosh", "atanh",
    };
    // clang-format on
    QCOMPARE(expected.size(), RyOpCodeCount);
    // The size check above returns from the test on a mismatch, so at(code) stays in range here.
    // OP_NUMBER is skipped because its text comes from the value, not from a fixed name.
    for (int code = 0; code < RyOpCodeCount; ++code)
        if (code != OP_NUMBER)
            QCOMPARE(RyExec(RyOpCode(code), 0).ReportOp(), expected.at(code));
}

void TestExecArray::mid_data()
{
    // clang-format off
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("expected");
    QTest::newRow("everything") << 0 << 4 << "x 2 ^ 1 +";
    // Both ends are inclusive: 1 to 3 takes three instructions.
    QTest::newRow("inner") << 1 << 3 << "2 ^ 1";
    QTest::newRow("one") << 4 << 4 << "+";
    QTest::newRow("reversed") << 2 << 1 << "";
    // A range that sticks out at either end gives an empty result; it is not clamped to the part
    // that exists.
    QTest::newRow("starts before") << -1 << 3 << "";
    QTest::newRow("ends after") << 0 << 5 << "";
    // clang-format on
}

void TestExecArray::mid()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, expected);
    RyExecArray source = ops("x 2 ^ 1 +");
    // Both fields are moved off the values expected of the part, so the checks below show that Mid
    // takes only instructions and leaves the rest at -1 and true.
    source.pointListIndex = 3;
    source.valid = false;
    const RyExecArray part = source.Mid(first, last);
    QCOMPARE(part.execs, ops(expected).execs);
    QCOMPARE(part.pointListIndex, -1);
    QCOMPARE(part.valid, true);
}

void TestExecArray::replace_data()
{
    // clang-format off
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    // An empty replacement removes the range.
    QTest::newRow("remove the second") << 1 << 1 << "" << "x ^ 1 +";
    QTest::newRow("one by three") << 0 << 0 << "( y )" << "( y ) 2 ^ 1 +";
    QTest::newRow("tail") << 3 << 4 << "7" << "x 2 ^ 7";
    QTest::newRow("everything") << 0 << 4 << "z" << "z";
    // With an invalid range Replace leaves the array as it was, whereas Mid returns an empty one.
    QTest::newRow("past the end") << 0 << 5 << "z" << "x 2 ^ 1 +";
    QTest::newRow("reversed") << 3 << 2 << "z" << "x 2 ^ 1 +";
    QTest::newRow("negative") << -1 << 2 << "z" << "x 2 ^ 1 +";
    // clang-format on
}

void TestExecArray::replace()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    RyExecArray array = ops("x 2 ^ 1 +");
    array.Replace(first, last, ops(with));
    QCOMPARE(array.execs, ops(expected).execs);
}

// A caller that marks instructions for removal and compacts later must find
// its marks, and the replacement, where it left them.
void TestExecArray::replaceKeepsMarksElsewhere()
{
    RyExecArray array = ops("x + y + z");
    array.execs[0] = RyExec(OP_DELETED, 0);
    // Index 2 is y, and one instruction becomes three, so the count goes from 5 to 5 - 1 + 3 = 7.
    // The mark at index 0 still counts, which shows that Replace does not compact the array.
    array.Replace(2, 2, ops("( t )"));
    QCOMPARE(array.count(), 7);
    QCOMPARE(array.execs.at(0).op, OP_DELETED);
    QCOMPARE(array.execs.at(2).op, OP_OPEN);
    QCOMPARE(array.execs.at(3).op, OP_T);
}

void TestExecArray::insertExec()
{
    RyExecArray array;
    array.InsertExec(OP_OPEN, 0);
    QCOMPARE(array.execs, ops("(").execs);
    array.AddExec(OP_X);
    // The array holds two instructions here, so index 2 is the position just after the last and
    // appends.
    array.InsertExec(OP_CLOSE, 2);
    array.InsertExec(OP_SIN, 0);
    QCOMPARE(array.execs, ops("sin ( x )").execs);
    QCOMPARE(array.execs.at(0).value, 0.0);
    // Positions outside the array are clamped, unlike the ranges of Mid and Replace: with four
    // instructions present, 9 appends and -1 inserts at the front.
    array.InsertExec(OP_ADD, 9);
    array.InsertExec(OP_NUMBER, -1);
    // The parentheses around the vector keep the preprocessor from taking the commas inside its
    // braces as separators of macro arguments.
    QCOMPARE(array.execs,
        (QVector<RyExec> { RyExec(OP_NUMBER, 0), RyExec(OP_SIN, 0), RyExec(OP_OPEN, 0), RyExec(OP_X, 0),
            RyExec(OP_CLOSE, 0), RyExec(OP_ADD, 0) }));
}

void TestExecArray::stripDeleted_data()
{
    // clang-format off
    QTest::addColumn<QVector<int>>("deleted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QVector<int>() << "x 2 ^ 1 +";
    QTest::newRow("all") << QVector<int> { 0, 1, 2, 3, 4 } << "";
    QTest::newRow("first and last") << QVector<int> { 0, 4 } << "2 ^ 1";
    QTest::newRow("middle") << QVector<int> { 1, 2 } << "x 1 +";
    // clang-format on
}

void TestExecArray::stripDeleted()
{
    QFETCH(QVector<int>, deleted);
    QFETCH(QString, expected);
    RyExecArray array = ops("x 2 ^ 1 +");
    // Marking overwrites in place and does not shift anything, so the remaining indices of the row
    // stay correct until StripDeleted removes the marked instructions.
    for (int index : deleted)
        array.execs[index] = RyExec(OP_DELETED, 0);
    array.StripDeleted();
    QCOMPARE(array.execs, ops(expected).execs);
}

void TestExecArray::copyTakesEverythingAssignmentOnlyInstructions()
{
    RyExecArray source = ops("x 1 +");
    source.pointListIndex = 4;
    source.valid = false;

    // The copy constructor carries over the instructions, pointListIndex and valid.
    const RyExecArray copy(source);
    QCOMPARE(copy.execs, source.execs);
    QCOMPARE(copy.pointListIndex, 4);
    QCOMPARE(copy.valid, false);

    RyExecArray target = ops("y");
    // 7 differs from the source's 4, so the check after the assignment can tell a kept index from
    // a copied one. The target also keeps its own valid flag, true, although the source's is
    // false.
    target.pointListIndex = 7;
    target = source;
    QCOMPARE(target.execs, source.execs);
    QCOMPARE(target.pointListIndex, 7);
    QCOMPARE(target.valid, true);

    // Reset empties the instructions but leaves pointListIndex alone. The source still has its
    // three, so clearing the target of an assignment does not reach back into it.
    target.Reset();
    QCOMPARE(target.count(), 0);
    QCOMPARE(target.pointListIndex, 7);
    QCOMPARE(source.count(), 3);
}

void TestExecArray::executeString()
{
    QCOMPARE(ops("sin ( x ) + 2 * x ^ 2").GetExecuteString(), QString("sin(x)+2*x^2"));
    // The texts are joined in stored order without separators; postfix input is not rearranged
    // into infix.
    QCOMPARE(ops("x 2 ^").GetExecuteString(), QString("x2^"));
    QCOMPARE(ops("1.5 x *").GetExecuteString(), ryDecimalComma() ? QString("1,5x*") : QString("1.5x*"));
    // QString treats null and empty strings as equal, so this accepts either.
    QCOMPARE(RyExecArray().GetExecuteString(), QString());
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the Q_OBJECT class is declared in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(TestExecArray)
#include "tst_execarray.moc"
