#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

// Random expressions through the tokenizer, the converter and the evaluator,
// with a fixed seed. Besides not crashing or hanging (and, under the
// sanitizers, not touching memory it should not), the evaluator must agree
// with a plain stack machine that runs the same postfix array one instruction
// at a time: that checks how the prepared form assigns stack places, folds
// numbers, shares sines and cosines, treats empty pops, the end mark, the
// stack bound and constants. A block run must give the same bits as runs of
// one sample each.

namespace
{

const double Degrees = RyAngleFactor::of(AS_DEGREES).radiansPerUnit;
const double Grads = RyAngleFactor::of(AS_GRADS).radiansPerUnit;

// For messages: the angle unit of an angle factor, nothing for radians.
const char* inUnit(double angleFactor)
{
    return angleFactor == Degrees ? " in degrees" : angleFactor == Grads ? " in grads" : "";
}

// One operation on numbers, by the evaluator itself. The evaluator answers
// the undefined number for a result that is not a finite number only at the
// end of a whole evaluation: within it, an infinity or NaN of one step goes
// on to the next (atan of an overflow is a right angle, the NaN of infinity
// minus infinity stays one). Such a step is told from a failed one, which
// makes the whole evaluation undefined, by a number pushed after it; an
// infinity from a NaN by its sign, which NaN does not have.
double single(RyOpCode op, double a, double b, double angleFactor, bool binary)
{
    RyExecArray tiny;
    tiny.AddExec(OP_NUMBER, a);
    if (binary)
        tiny.AddExec(OP_NUMBER, b);
    tiny.AddExec(op);
    const double value = EvaluatePostfix(tiny, 0, 0, angleFactor, nullptr);
    if (value != UndefinedNumber)
        return value;
    RyExecArray carried = tiny;
    carried.AddExec(OP_NUMBER, 1);
    if (EvaluatePostfix(carried, 0, 0, angleFactor, nullptr) != 1)
        return UndefinedNumber;
    tiny.AddExec(OP_SGN);
    const double sign = EvaluatePostfix(tiny, 0, 0, angleFactor, nullptr);
    if (sign == 1)
        return std::numeric_limits<double>::infinity();
    if (sign == -1)
        return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

// The postfix array run on a value stack of 199 places, one instruction at a
// time: an empty stack pops as 0, a failed step marks the whole value
// undefined, the first end mark stops, constants push nothing without a set,
// and a result that is not a finite number is undefined. An argument or a
// constant without a value (NaN or a mark of none) is NaN.
double stackMachine(
    const RyExecArray& array, double x, double y, double angleFactor, const RyConstantSet* set)
{
    const auto noValue
        = [](double v) { return std::isnan(v) || v == UndefinedNumber || v == SoftUndefinedNumber; };
    const auto valueOf = [&](double v) { return noValue(v) ? std::numeric_limits<double>::quiet_NaN() : v; };
    x = valueOf(x);
    y = valueOf(y);
    QVector<double> stack;
    // For each place, the logarithm (LN or LOG) whose value it holds, and
    // that logarithm's argument; OP_END for any other value. A quotient of
    // two logarithms of one kind is the logarithm to a base, which the
    // evaluator gives as one step.
    QVector<QPair<RyOpCode, double>> logarithms;
    bool failed = false;
    auto pop = [&]() {
        if (stack.isEmpty())
            return 0.0;
        logarithms.removeLast();
        return stack.takeLast();
    };
    for (const RyExec& exec : array.execs) {
        RyOpCode op = exec.op;
        if (op == OP_END)
            break;
        QPair<RyOpCode, double> logarithm { OP_END, 0 };
        double value;
        if (op == OP_X || op == OP_T || op == OP_THETA)
            value = x;
        else if (op == OP_Y || op == OP_PHI)
            value = y;
        else if (op == OP_NUMBER)
            value = exec.value;
        else if (op == OP_PI)
            value = RyPi;
        else if (op == OP_E)
            value = RyE;
        else if (constantIndex(op) >= 0) {
            if (!set)
                continue;
            value = valueOf(set->constant(constantIndex(op))->value());
        } else if (isBinary(op)) {
            const QPair<RyOpCode, double> bottom = logarithms.value(logarithms.size() - 2, { OP_END, 0 });
            const QPair<RyOpCode, double> top = logarithms.value(logarithms.size() - 1, { OP_END, 0 });
            const double b = pop();
            const double a = pop();
            if (op == OP_DIVIDE && top.first != OP_END && top.first == bottom.first) {
                RyExecArray quotient;
                quotient.AddExec(OP_NUMBER, bottom.second);
                quotient.AddExec(top.first);
                quotient.AddExec(OP_NUMBER, top.second);
                quotient.AddExec(top.first);
                quotient.AddExec(OP_DIVIDE);
                value = EvaluatePostfix(quotient, 0, 0, angleFactor, nullptr);
            } else
                value = single(op, a, b, angleFactor, true);
            failed = failed || value == UndefinedNumber;
        } else if (isFunction(op)) {
            const double v = pop();
            if (op == OP_LOGBASE) {
                pop();
                op = OP_LOG;
            } else if (op == OP_LN || op == OP_LOG)
                logarithm = { op, v };
            value = single(op, v, 0, angleFactor, false);
            failed = failed || value == UndefinedNumber;
        } else
            continue;
        if (stack.size() >= 199)
            return UndefinedNumber;
        stack.append(value);
        logarithms.append(logarithm);
    }
    if (failed)
        return UndefinedNumber;
    const double result = stack.isEmpty() ? 0.0 : stack.last();
    return std::isfinite(result) ? result : UndefinedNumber;
}

bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

class Random
{
public:
    explicit Random(quint32 seed)
        : m_engine(seed)
    {
    }
    int below(int n) { return int(m_engine() % quint32(n)); }
    template <typename T, int N> const T& pick(const T (&items)[N]) { return items[below(N)]; }

private:
    std::mt19937 m_engine;
};

// Numbers with a meaning for some operation: zeros, signs, odd roots, the
// bounds of the domains, the soft undefined value.
// clang-format off
const double interestingNumbers[] = {
    0, -0.0, 1, -1, 2, -2, 3, -3, 0.5, -0.5, 1 / 3.0, -1 / 3.0, 2 / 3.0, 0.25, 1.5, -8, 8, 90, 180,
    1e-9, -1e-9, 1e-300, 1e10, -1e10, 200, 200.5, 20, 21, 170, 171, 1024, 1025, 1e300, SoftUndefinedNumber,
};
// clang-format on

RyExec randomInstruction(Random& random)
{
    // clang-format off
    const RyOpCode common[] = {
        OP_X, OP_X, OP_Y, OP_T, OP_THETA, OP_PHI, OP_A, OP_B, OP_K, OP_PI, OP_E,
        OP_ADD, OP_SUBTRACT, OP_MULTIPLY, OP_DIVIDE, OP_POWER, OP_POWER,
        OP_SIN, OP_COS, OP_TAN, OP_SEC, OP_COSEC, OP_COT, OP_ASIN, OP_ACOS, OP_ATAN, OP_ASEC, OP_ACOSEC,
        OP_ACOT, OP_SINH, OP_COSH, OP_TANH, OP_ASINH, OP_ACOSH, OP_ATANH, OP_EXP, OP_LN, OP_LOG, OP_LOGBASE, OP_SQRT, OP_ABS, OP_GINT,
        OP_SGN, OP_NORMAL, OP_FACTORIAL, OP_OPEN, OP_CLOSE, OP_EQUAL, OP_Z, OP_I, OP_F, OP_CIS, OP_DELETED,
        OP_END,
    };
    // clang-format on
    const int kind = random.below(10);
    if (kind < 4)
        return RyExec(OP_NUMBER, random.pick(interestingNumbers));
    if (kind == 4)
        return RyExec(RyOpCode(random.below(80) - 5), 0); // any code, unknown ones too
    return RyExec(random.pick(common), 0);
}

// Words that execute texts are made of; single characters, names, and
// characters the tokenizer treats specially.
// clang-format off
const char* const textPieces[] = {
    "X", "Y", "T", "A", "B", "C", "D", "M", "K", "E", "P", "I", "Z", "S", "R", "F", "Q", "H",
    "0", "1", "2", "3", ".", "5", "9", "+", "-", "-", "*", "/", "^", "!", "~", "(", "(", ")", ")", ",",
    ";", ":", "=", "<", ">", " ", "SIN", "COS", "TAN", "ARCSIN", "ASEC", "COSEC", "SINH", "LOG\\",
    "LOG", "LN", "SQRT", "SR", "ABS", "SGN", "GINT", "EXP", "NORMAL", "SIGN", "SIGN3", "CIS", "ACOT", "ARCSINH",
    "ATANH",
    "sin", "x", "\xCF\x80", "\xCE\xB8", "\xCF\x86", "\xC3\x97", "\xC2\xB1", "\xE2\x89\xA5", "\xE2\x89\xA4",
    "\xE2\x89\xA0",
};
// clang-format on

} // namespace

class TestEvaluatorFuzz : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void randomPostfixArrays();
    void randomExecuteTexts();
    void randomCharacters();

private:
    void checkAgainstStackMachine(const RyExecArray& array, const QString& what);
    void checkBlocks(const RyExecArray& array, const QString& what);

    std::unique_ptr<RyConstantSet> m_constants;
};

void TestEvaluatorFuzz::init()
{
    m_constants.reset(new RyConstantSet);
    m_constants->constant(0)->setValue(-2); // a
    m_constants->constant(1)->adjustValue(QStringLiteral("1/3")); // b
    m_constants->constant(5)->setValue(0); // k
}

namespace
{

// The samples of the block runs: the interesting numbers, samples that are
// no number at all, then a ramp, so that there is more than one block and a
// partial last one.
const QVector<double>& blockSamples()
{
    static const QVector<double> samples = [] {
        QVector<double> xs;
        for (double x : interestingNumbers)
            xs.append(x);
        xs.append(std::numeric_limits<double>::infinity());
        xs.append(-std::numeric_limits<double>::infinity());
        xs.append(std::numeric_limits<double>::quiet_NaN());
        for (int i = 0; xs.size() < 2 * RyPreparedExec::BlockLanes + 21; ++i)
            xs.append(-7.25 + 0.5 * i);
        return xs;
    }();
    return samples;
}

} // namespace

void TestEvaluatorFuzz::checkAgainstStackMachine(const RyExecArray& array, const QString& what)
{
    const double points[][2]
        = { { 0, 1 }, { -3, SoftUndefinedNumber }, { -0.0, 0.5 }, { 0.5, -0.0 }, { 90, 2 } };
    for (const auto& point : points) {
        for (const RyConstantSet* set : { static_cast<const RyConstantSet*>(m_constants.get()),
                 static_cast<const RyConstantSet*>(nullptr) }) {
            for (double angleFactor : { 1.0, Degrees, Grads }) {
                const double expected = stackMachine(array, point[0], point[1], angleFactor, set);
                const double value = EvaluatePostfix(array, point[0], point[1], angleFactor, set);
                if (!same(value, expected))
                    QFAIL(qPrintable(QString("%1 at x = %2, y = %3%4%5: %6, one step at a time %7")
                                         .arg(what)
                                         .arg(point[0])
                                         .arg(point[1])
                                         .arg(set ? " with constants" : "")
                                         .arg(inUnit(angleFactor))
                                         .arg(value, 0, 'g', 17)
                                         .arg(expected, 0, 'g', 17)));
            }
        }
    }
    checkBlocks(array, what);
}

// A block run gives every sample the very value of a run of its own.
void TestEvaluatorFuzz::checkBlocks(const RyExecArray& array, const QString& what)
{
    const QVector<double>& xs = blockSamples();
    QVector<double> values(xs.size());
    for (double y : { 1.0, SoftUndefinedNumber }) {
        for (const RyConstantSet* set : { static_cast<const RyConstantSet*>(m_constants.get()),
                 static_cast<const RyConstantSet*>(nullptr) }) {
            for (double angleFactor : { 1.0, Degrees, Grads }) {
                EvaluatePostfix(array, xs.constData(), xs.size(), y, angleFactor, set, values.data());
                for (int i = 0; i < xs.size(); ++i) {
                    const double expected = EvaluatePostfix(array, xs[i], y, angleFactor, set);
                    if (!same(values[i], expected))
                        QFAIL(qPrintable(QString("%1 at x = %2, y = %3%4%5: %6 in a block, %7 alone")
                                             .arg(what)
                                             .arg(xs[i])
                                             .arg(y)
                                             .arg(set ? " with constants" : "")
                                             .arg(inUnit(angleFactor))
                                             .arg(values[i], 0, 'g', 17)
                                             .arg(expected, 0, 'g', 17)));
                }
            }
        }
    }
}

void TestEvaluatorFuzz::randomPostfixArrays()
{
    Random random(20240611);
    for (int round = 0; round < 3000; ++round) {
        RyExecArray array;
        const int length = random.below(8) == 0 ? 190 + random.below(30) : random.below(24);
        const bool deep = length > 100; // a run of operands that may overflow the stack
        for (int i = 0; i < length; ++i)
            array.execs.append(deep && i < length - 5 ? RyExec(OP_NUMBER, 1) : randomInstruction(random));
        checkAgainstStackMachine(array, array.GetExecuteString());
        if (QTest::currentTestFailed())
            return;
    }
}

// The converter's output is postfix: no brackets and no end marks are left,
// and it never holds more instructions than went in.
void TestEvaluatorFuzz::randomExecuteTexts()
{
    Random random(77);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int pieces = random.below(30);
        for (int i = 0; i < pieces; ++i)
            text += QString::fromUtf8(random.pick(textPieces));

        RyExecArray array;
        (void)String2RawExec(RyExecuteText::written(text), array);
        const int infixCount = array.count();
        RawExec2FunctionExec(array, random.below(2) == 0);
        QVERIFY2(array.count() <= infixCount, qPrintable(text));
        for (const RyExec& exec : qAsConst(array.execs))
            QVERIFY2(exec.op != OP_OPEN && exec.op != OP_CLOSE && exec.op != OP_END, qPrintable(text));
        checkAgainstStackMachine(array, text);
        if (QTest::currentTestFailed())
            return;
    }
}

// Any characters at all, the NUL character among them.
void TestEvaluatorFuzz::randomCharacters()
{
    Random random(5);
    const ushort alphabet[]
        = { 0, ' ', '-', '(', ')', '.', '1', 'x', 'X', 'k', 0x3C0, 0x398, 0x2264, 0xFFFF, 0xD800 };
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = random.below(20);
        for (int i = 0; i < length; ++i)
            text += QChar(random.below(3) == 0 ? ushort(random.below(0x3000)) : random.pick(alphabet));
        RyExecArray array;
        (void)String2RawExec(RyExecuteText::written(text), array);
        RawExec2FunctionExec(array, false);
        checkAgainstStackMachine(array, QString("characters %1").arg(round));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_GUILESS_MAIN(TestEvaluatorFuzz)
#include "tst_evaluatorfuzz.moc"
