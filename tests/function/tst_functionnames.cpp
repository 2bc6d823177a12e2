#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/AngleSystem.h"
#include "equation/FunctionNames.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/RyFunction5.h"
#include "function/TokenSets.h"
#include "plot/RyPlane5.h"

#include <QtTest>

#include <cmath>
#include <memory>

// The one table of function names against what reads it: every function the
// evaluator runs has a name in it, every name there reaches its function's
// instruction, and what the table says of a function (its inverse, a power
// on its name, whether it takes angles) holds when an entry calls it by any
// of its names.

RY_ALSO_DECIMAL_COMMA

namespace
{

// The value of y=<text> at x = 0 on a page in the angle unit given;
// UndefinedNumber where the entry has none or is not drawn.
double entryValue(const QString& text, int angleSystem = AS_RADIANS)
{
    RyPlane5 plane;
    plane.options.AngleSystem = angleSystem;
    RyFunction5 function(&plane);
    function.options.Entered = QStringLiteral("y=") + ryLocalised(text);
    function.RegenerateExecs(false);
    if (!function.isValid || !function.activeExec)
        return UndefinedNumber;
    return function.Fox(0, SoftUndefinedNumber).y;
}

// The names an entry calls a function by: the table's rows whose function
// a person types with an argument in brackets ("sign7" and "log\" are
// written by the program, "sqrt" is the root sign).
bool isTypedCall(const RyFunctionName& row)
{
    return factsOf(row.function).powerOnValue;
}

// A row ("name") for every name an entry calls a function by.
void typedCallRows()
{
    QTest::addColumn<QString>("name");
    for (const RyFunctionName& row : FunctionNames) {
        if (isTypedCall(row))
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
}

bool near(double value, double expected)
{
    return std::abs(value - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

} // namespace

class TestFunctionNames : public QObject
{
    Q_OBJECT

private slots:
    void everyFunctionOfTheEvaluatorIsNamed();
    void everyNameReachesItsInstruction();
    void inverses_data();
    void inverses();
    void powersOnNames_data();
    void powersOnNames();
    void anglesOnlyWhereMarked_data();
    void anglesOnlyWhereMarked();
};

// A function the evaluator runs but the table lacks would be one no entry
// can call, or one the parse, the linear forms and the tokenizer know
// differently; the evaluator's own name for each function is one of its
// names in the table.
void TestFunctionNames::everyFunctionOfTheEvaluatorIsNamed()
{
    for (int code = 0; code < RyOpCodeCount; ++code) {
        const RyOpCode op = RyOpCode(code);
        if (WrittenRole(op) != RyWrittenRole::Function)
            continue;
        bool named = false;
        for (const RyFunctionName& row : FunctionNames)
            named = named || opCodeOf(row.function) == op;
        QVERIFY2(named, qPrintable(RyExec(op, 0).ReportOp()));
    }
    for (int f = 0; f < RyFunctionCount; ++f) {
        const RyOpCode op = opCodeOf(RyFunction(f));
        const QString written = RyExec(op, 0).ReportOp();
        const RyFunctionName* row = findFunctionName(written);
        QVERIFY2(row && row->function == RyFunction(f), qPrintable(written));
    }
}

// Each name, in any case, becomes its function's one instruction, and no
// name is read inside another.
void TestFunctionNames::everyNameReachesItsInstruction()
{
    for (const RyFunctionName& row : FunctionNames) {
        for (const QString& name :
            { QString::fromLatin1(row.name), QString::fromLatin1(row.name).toUpper() }) {
            RyExecArray out;
            (void)String2RawExec(RyExecuteText::written(name + QStringLiteral("(X)")), out);
            RyExecArray expected;
            expected.AddExec(opCodeOf(row.function));
            expected.execs += ops(QStringLiteral("( x )")).execs;
            QVERIFY2(out.execs == expected.execs, qPrintable(name));
        }
    }
    QCOMPARE(int(TokenSets.size()), FunctionNameCount);
}

// A function with an inverse undoes it, typed with a raised minus one or by
// the inverse's name; one without has no "⁻¹" that an entry reads.
void TestFunctionNames::inverses_data()
{
    typedCallRows();
}

void TestFunctionNames::inverses()
{
    QFETCH(QString, name);
    const char* inverse = inverseFunctionName(name);
    const QString raised = name + QStringLiteral("\u207B\u00B9(") + name + QStringLiteral("(0.5))");
    if (!inverse) {
        QCOMPARE(entryValue(raised), UndefinedNumber);
        return;
    }
    QVERIFY(findFunctionName(QString::fromLatin1(inverse)));
    QVERIFY2(near(entryValue(raised), 0.5), qPrintable(raised));
    const QString named = QString::fromLatin1(inverse) + QLatin1Char('(') + name + QStringLiteral("(0.5))");
    QVERIFY2(near(entryValue(named), 0.5), qPrintable(named));
}

// A power on a name raises the function's value, with "^" and raised
// digits alike: name^2(0.5) is name(0.5) squared, never name(0.25).
void TestFunctionNames::powersOnNames_data()
{
    typedCallRows();
}

void TestFunctionNames::powersOnNames()
{
    QFETCH(QString, name);
    int defined = 0;
    for (const QString& argument : { QStringLiteral("(0.5)"), QStringLiteral("(2)") }) {
        const double value = entryValue(name + argument);
        if (value == UndefinedNumber)
            continue;
        ++defined;
        for (const QString& power : { QStringLiteral("^2"), QStringLiteral("\u00B2") }) {
            const QString text = name + power + argument;
            QVERIFY2(near(entryValue(text), value * value), qPrintable(text));
        }
    }
    // cis has a value only in a complex locus.
    QVERIFY(defined > 0 || name == QLatin1String("cis"));
}

// A function the table does not mark as trigonometric reads alike in
// degrees and in radians.
void TestFunctionNames::anglesOnlyWhereMarked_data()
{
    typedCallRows();
}

void TestFunctionNames::anglesOnlyWhereMarked()
{
    QFETCH(QString, name);
    if (factsOf(findFunctionName(name)->function).angle)
        return;
    const QString text = name + QStringLiteral("(0.5)");
    QCOMPARE(entryValue(text, AS_DEGREES), entryValue(text, AS_RADIANS));
}

QTEST_MAIN(TestFunctionNames)
#include "tst_functionnames.moc"
