// The execute-text tokenizer, the postfix conversion and the evaluator. The
// prepared form of an array, run again and after a constant changed, must
// give exactly what a freshly prepared copy gives, and every result is a
// finite number (the undefined number where there is no real value); so is
// every value of the complex lane, at z = x + iy. Every lane of a run of
// blocks gives exactly what one evaluation at its place gives.
//
// Input: one byte of switches (1: a second expression as the first, 2: a
// constant set bound, 4 and 8: the angle unit), the doubles x and y as their
// raw bytes, then the execute text as UTF-8 ("SIN(X)*A").

#include "FuzzTarget.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "equation/RyEquation6.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"
#include "function/RyPreparedExec.h"

#include <cmath>

namespace
{

bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// The value from the array's own prepared form, checked against a copy that
// prepares anew.
double evaluateBoth(const RyExecArray& array, double x, double y, double angleFactor,
    const RyConstantSet* constants, const QString& text)
{
    const double prepared = EvaluatePostfix(array, x, y, angleFactor, constants);
    RyExecArray fresh;
    for (const RyExec& exec : array.execs)
        fresh.AddExec(exec.op, exec.value);
    const double freshValue = EvaluatePostfix(fresh, x, y, angleFactor, constants);
    RY_FUZZ_CHECK(same(prepared, freshValue), text);
    RY_FUZZ_CHECK(std::isfinite(prepared), text);
    return prepared;
}

// Three full blocks and a shorter one over places about x, across its sign
// and its scale, each lane against one evaluation at its place (a block
// after one with a lane without a value is written another way).
void checkBlock(const RyExecArray& array, double x, double y, double angleFactor,
    const RyConstantSet* constants, const QString& text)
{
    constexpr int Count = 3 * RyPreparedExec::BlockLanes + 37;
    double xs[Count], values[Count];
    for (int i = 0; i < Count; ++i) {
        switch (i % 4) {
        case 0:
            xs[i] = x;
            break;
        case 1:
            xs[i] = -x;
            break;
        case 2:
            xs[i] = std::ldexp(x, i / 4 - 12);
            break;
        default:
            xs[i] = x + (i - Count / 2);
            break;
        }
    }
    EvaluatePostfix(array, xs, Count, y, angleFactor, constants, values);
    for (int i = 0; i < Count; ++i)
        RY_FUZZ_CHECK(same(values[i], EvaluatePostfix(array, xs[i], y, angleFactor, constants)), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryFuzzStart();
    static RyConstantSet* constantSet = new RyConstantSet; // kept for the run
    RyFuzzInput input(data, size);
    const quint8 switches = input.byte();
    const double x = input.number();
    const double y = input.number();
    const QString text = input.restText();
    const bool secondAsFirst = switches & 1;
    const RyConstantSet* constants = switches & 2 ? constantSet : nullptr;
    const int unit = (switches >> 2) % 3;
    const double angleFactor = RyAngleFactor::of(RyAngleSystem(unit)).radiansPerUnit;

    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(text), array);
    RawExec2FunctionExec(array, secondAsFirst);

    constantSet->constant(0)->adjustValue(QStringLiteral("2"));
    const double first = evaluateBoth(array, x, y, angleFactor, constants, text);
    RY_FUZZ_CHECK(same(EvaluatePostfix(array, x, y, angleFactor, constants), first), text);
    evaluateBoth(array, -x, y / 2, angleFactor, constants, text);
    // A new value of a must be seen by the kept form.
    constantSet->constant(0)->adjustValue(QStringLiteral("-1/3"));
    evaluateBoth(array, x, y, angleFactor, constants, text);
    checkBlock(array, x, y, angleFactor, constants, text);
    RyComplex value;
    if (RyPreparedExec::RunComplex(array.execs, RyComplex(x, y), angleFactor, constants, value))
        RY_FUZZ_CHECK(std::isfinite(value.real()) && std::isfinite(value.imag()), text);
    return 0;
}

QVector<QByteArray> ryFuzzSeeds()
{
    // Execute texts as the compile makes them from typed lines.
    QVector<QByteArray> seeds;
    RyEquation6 parser;
    const double places[][2] = { { 0.5, 2 }, { -3, 0 }, { 1000, SoftUndefinedNumber } };
    int n = 0;
    for (const QString& line : ryFuzzTypedLines()) {
        QString text = line.mid(line.indexOf(QLatin1Char('=')) + 1);
        const QByteArray executeText = RyFunction5::ExecuteTextOf(parser, text, false).text.toUtf8();
        const double* place = places[n % 3];
        seeds << ryFuzzByte(n % 16) + ryFuzzNumber(place[0]) + ryFuzzNumber(place[1]) + executeText;
        ++n;
    }
    // The evaluator's own edges: large powers and exponentials.
    for (const char* text : { "EXP(X)-EXP(X)", "E^(X^2)", "X^400", "EXP(X)/EXP(X)" })
        seeds << ryFuzzByte(0) + ryFuzzNumber(1000) + ryFuzzNumber(0) + QByteArray(text);
    return seeds;
}
