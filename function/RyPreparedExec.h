#pragma once

// The form in which the evaluator runs a postfix expression. The depth of the
// value stack at every instruction of a postfix array is fixed by the
// instructions alone (constants push nothing when no constant set is bound,
// an empty stack pops as 0), so each stack place can be given its own
// register once, and the array turns into a short list of register steps:
// x^2-4 becomes "r8 = x·x; r8 = r8 - 4". Operands that are numbers are folded
// into the step that uses them, operations on two numbers are done once, a
// sine and a cosine of the same value share one library call, a quotient of
// two logarithms of one kind is one step (the logarithm to a base, exact
// where the argument is a power of the base), and an expression that
// overflows the stack or always fails is known to be undefined before it
// runs.
//
// The steps run for one sample at a time, or for a block of samples at once:
// then each step runs over the whole block before the next, the arithmetic
// ones as vector operations, and the results are the very same numbers.
//
// An array keeps its prepared form (RyExecArray::Prepared) together with a
// shared copy of the instructions it was made from: while that copy is held,
// any change of the array's instructions detaches them, so comparing the two
// data pointers tells reliably whether the prepared form still fits. (As with
// any copy of a Qt container, a reference to an instruction taken before an
// evaluation must not be written through after it.)

#include "core/RyConstantSet.h"
#include "function/RyExec.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <cmath>
#include <complex>
#include <limits>

using RyComplex = std::complex<double>;

class RyPreparedExec
{
public:
    // Places of the value stack; an expression that needs more is undefined.
    static constexpr int StackCapacity = 199;
    // Registers of a run: x, y, the constants, the places of the value stack
    // and the second results of steps that give two.
    static constexpr int RegisterCount = 256;
    // The register of constant a; b, c, d, m and k follow.
    static constexpr int FirstConstantRegister = 2;
    // Samples that a block run takes at once.
    static constexpr int BlockLanes = 64;

    // True when this was prepared from these very instructions, for a binding
    // with or without a constant set.
    bool IsFor(const QVector<RyExec>& execs, bool withConstants) const
    {
        return m_source.isSharedWith(execs) && m_state == (withConstants ? PreparedWithConstants : Prepared);
    }
    void Prepare(const QVector<RyExec>& execs, bool withConstants);
    // The operands of postfix instructions where the expression has no
    // value at their zeros: the argument of each logarithm (ln, log, log
    // with a base), the divisor of each quotient and the base of each power
    // to a negative number (among the divisors), each as the places
    // first..last of its own instructions, read by the value stack as a
    // binding with constants runs them; none where the instructions would
    // leave the stack short. The arguments of tan and sec, which run off
    // where the cosine of their argument is 0, and of cot and cosec, which
    // run off where its sine is, are listed apart: their divisor is that
    // cosine or sine, which the instructions do not hold. So are the
    // arguments of arctanh, which runs off as a logarithm does where its
    // argument is 1 or -1.
    struct OperandParts {
        QVector<QPair<int, int>> logarithmArguments;
        QVector<QPair<int, int>> divisors;
        QVector<QPair<int, int>> cosineDivisorArguments;
        QVector<QPair<int, int>> sineDivisorArguments;
        QVector<QPair<int, int>> inverseTanhArguments;
    };
    static OperandParts PartsWithZeros(const QVector<RyExec>& execs);
    // The factors of postfix instructions whose zeros are the zeros of their
    // value, each as the places first..last of its own instructions: each
    // factor's of a product, the dividend's of a quotient, the base's of a
    // power to a positive number (x of x^100), the argument's of a modulus
    // or a square root. An exponential and a power of a positive number
    // (e^u, 2^u) have none, nor have numbers. Any other value (a sum, a
    // function, a power to a power that is no number) is a factor whole;
    // the whole instructions where the walk fails.
    static QVector<QPair<int, int>> FactorsWithZeros(const QVector<RyExec>& execs);
    // The terms of a sum or difference, each as first..last, the terms of a
    // sum among them taken apart too; the whole instructions where they are
    // no sum or the walk fails.
    static QVector<QPair<int, int>> TermsOf(const QVector<RyExec>& execs);
    // The complex lane: the value of postfix instructions in complex
    // arithmetic at y = z, through the same functions as a run (the real
    // value where the argument is real and has one, the complex one of sin,
    // cos, tan, sec, cosec, cot, the hyperbolic functions, exp, ln, log,
    // the root and the modulus otherwise; a power of a positive base by a
    // real exponent is the real one, any other the principal one), with i
    // the imaginary unit. False where an instruction has no value here (x,
    // t, θ, a relation, a letter; a constant without a set, or without a
    // value), a step has none (a quotient by 0, the logarithm of 0, a value
    // that is not finite), or the instructions do not leave one value.
    static bool RunComplex(const QVector<RyExec>& execs, RyComplex z, double angleFactor,
        const RyConstantSet* constants, RyComplex& value);

    // See EvaluatePostfix. Allocates nothing. Inline, so that an evaluation
    // makes one call: the one into the steps, which asks the wide lane
    // itself where it can help (see WideMayHelp).
    // An argument without a value is taken by the steps (see runSteps).
    Q_ALWAYS_INLINE double Run(double x, double y, double angleFactor, const RyConstantSet* constants) const
    {
        double registers[RegisterCount]; // x, y, the constants and the steps' own; see Prepare
        registers[0] = x;
        registers[1] = y;
        if (m_constantsUsed)
            _loadConstants(registers, constants);
        return m_runner(m_steps.constData(), registers, x, angleFactor, *this);
    }
    // The values at `count` points (x[i], y): values[i] is exactly what
    // Run(x[i], y, angleFactor, constants) gives, but every step runs over a
    // block of samples before the next, so that the arithmetic steps work on
    // whole vectors. `values` may be `x` itself; the arrays overlap in no
    // other way. Allocates nothing; nothing happens for a count below 1.
    void Run(const double* x, int count, double y, double angleFactor, const RyConstantSet* constants,
        double* values) const;

    // For tests: how many register steps the expression became.
    int StepCount() const { return m_stepCount; }

    // The wide lane: the value of the instructions in extended precision,
    // whose range reaches about 10^±4932, at the arguments and constants
    // that a run's registers hold (x and y in the first two, the values of
    // the constants the instructions read from FirstConstantRegister on),
    // for a sample where a run lost a part to the doubles' range: where a
    // part overflowed or underflowed on the way to a value that is a finite
    // number (e^(-x)cosh x at 800, cosh x / sinh x at 1000, ln(e^x) at
    // -800), that value; UndefinedNumber where there is none, or it is no
    // finite double either. A run asks it only where a step that may bring
    // such a part back finds the part lost (an infinity, NaN, 0 or a
    // subnormal number); never for a part that nothing brings back, as in
    // e^x past 709.78. Defined in RyPreparedExecWide.cpp.
    double WideValue(const double* registers, double angleFactor) const;
    // The value at (x, y) in the wide lane itself, for the searches: where
    // a double holds a value only as 0 or a subnormal number, or not at
    // all, its sign and size as far as the wide lane's range reaches
    // (x·3^(1/x) at -0.001 is about -10^-480, where a run has -0). NaN
    // where there is none. Defined in RyPreparedExecWide.cpp.
    long double RunWide(double x, double y, double angleFactor, const RyConstantSet* constants) const;
    // Whether the steps look at parts that may be lost and brought back:
    // whether some step reads a part that may have overflowed or
    // underflowed and may make of it a number that the doubles hold. Found
    // once, when prepared.
    bool WideMayHelp() const { return m_wideMayHelp; }
    // For the runners: the value of a sample whose run failed or gave no
    // finite number, where the steps have others that look at every part
    // that may be lost: those steps' value (the wide lane's where one of
    // them finds a part lost, UndefinedNumber otherwise). `registers` hold
    // x, y and the constants as a run holds them.
    double LookAgain(double* registers, double angleFactor) const;

    struct Step {
        quint8 code;
        quint8 target; // register written
        quint8 left; // register read: the operand of a function, the left operand otherwise
        quint8 right; // register read: the right operand; written by a step with two results
        // The same registers as places of the block run's register bank,
        // which holds only the registers the steps use.
        quint8 blockTarget;
        quint8 blockLeft;
        quint8 blockRight;
        double number; // the number operand of the steps that have one
    };

    // Runs the steps on registers that hold x, y and the constants, and gives
    // the value of the result register that their END names (of the last
    // step's result for END_P); UndefinedNumber where a step failed or the
    // value is no finite number. Where a step that looks at a part finds it
    // lost, the wide lane's value (WideValue of `prepared`).
    using Runner = double (*)(
        const Step* steps, double* registers, double x, double angleFactor, const RyPreparedExec& prepared);

private:
    enum State : quint8 { NotPrepared, Prepared, PreparedWithConstants };
    struct Operand;
    void _clear();
    // _loadConstants after the set or a value changed: reads the values of
    // the constants the steps read from the set, at its present version.
    void _reloadConstants(double* registers, const RyConstantSet* constants) const;
    // Puts the values of the constants the steps read into their registers.
    // Inline, so that the usual run, in which no constant changed, calls
    // nothing for them.
    void _loadConstants(double* registers, const RyConstantSet* constants) const
    {
        // Only called when prepared with a set, so there is one.
        if (Q_UNLIKELY(constants->valuesVersion() != m_constantsVersion))
            return _reloadConstants(registers, constants);
        for (int n = 0; n < m_usedConstantCount; ++n) {
            const int i = m_usedConstants[n];
            registers[FirstConstantRegister + i] = m_constantValues[i];
        }
    }
    // For a block whose steps may need the wide lane: the values of its
    // first `n` lanes in `out` as Run gives them (see _valuesWhereLost),
    // from the bank, the lanes marked `lost` as the block run left them,
    // and whether some lane has no value in `out` (`someNone`).
    void _widenBlock(const double* bank, bool someNone, const double* lost, int n, double y,
        double angleFactor, const RyConstantSet* constants, double* out) const;
    // The values of a block's lanes (of `count`) as Run gives them where a
    // step looked at a part and found it lost (marked in `lost`), or where
    // the steps have others that look at every part that may be lost and a
    // lane has no value: from `x` as the bank holds it (null where no step
    // reads it), y and the constants.
    void _valuesWhereLost(const double* x, const double* lost, int count, double y, double angleFactor,
        const RyConstantSet* constants, double* values) const;
    // WideValue before it is taken as a double: NaN where the lane has no
    // value.
    long double _wideLaneValue(const double* registers, double angleFactor) const;
    // The runner of a form that was never prepared.
    static double _unprepared(
        const Step* steps, double* registers, double x, double angleFactor, const RyPreparedExec& prepared);
    // Finds the steps that may bring back a part lost to the doubles'
    // range, and puts before each a step that looks at that part and asks
    // the wide lane where it was lost: in m_steps where the part underflowed
    // (LOST_LOW: it may come back as a number that lost its digits, as
    // ln(e^x) at -740), in m_lookingSteps alone where it overflowed
    // (LOST_HIGH: a run then fails or gives no finite number, and looks
    // again). Sets m_wideMayHelp. Reads the steps before they read previous
    // results. Defined in RyPreparedExecWideSteps.cpp.
    void _findWideSteps();
    // The operand as a register or a number: a logarithm still to be
    // computed gets its step.
    Operand _settled(const Operand& operand);
    Operand _emitBinary(RyOpCode op, quint8 target, const Operand& left, const Operand& right);
    // The quotient of two logarithms of one kind, `top` over `bottom`.
    Operand _emitLogarithmQuotient(quint8 target, const Operand& top, const Operand& bottom);
    void _emitFunction(int code, quint8 target, const Operand& argument);
    void _shareSineAndCosine();
    void _numberBlockRegisters();
    // Gives the steps that read the result of the step before them the code
    // that takes it from where the runner holds it, and their END the
    // result register (END_P where that is the last step's result).
    void _readPreviousResults(QVector<Step>& steps) const;

    QVector<RyExec> m_source; // shared with the array it was made from
    State m_state = NotPrepared;
    // Ends with a step of code End; a failing step first for an expression
    // that is undefined whatever x and y are.
    QVector<Step> m_steps;
    int m_stepCount = 0;
    quint8 m_constantsUsed = 0; // bit i: constant i of a, b, c, d, m, k
    quint8 m_usedConstantCount = 0;
    quint8 m_usedConstants[6] = {}; // the indices of the constants used, ascending
    bool m_undefined = false; // overflows the stack or fails whatever x and y are
    Runner m_runner = _unprepared; // the one made for the steps: arithmetic alone, or any
    bool m_canFail = false; // some step can fail for some x and y
    bool m_looksAtOnce = false; // some step looks at a part that may be lost
    bool m_wideMayHelp = false; // see WideMayHelp
    quint8 m_resultRegister = 0;
    // m_steps with a look at every part that may be lost and brought back
    // (see LookAgain), and their runner; none where m_steps look at every
    // such part themselves.
    QVector<Step> m_lookingSteps;
    Runner m_lookingRunner = _unprepared;
    // The block run's register bank: how many places it has (the registers
    // the steps use, the result's among them), and the places of x, y and
    // the constants (NoBlockPlace for those not used).
    int m_blockRegisterCount = 0;
    quint8 m_blockX = 0;
    quint8 m_blockY = 0;
    quint8 m_blockConstants[6] = {};
    quint8 m_blockResult = 0;

    // The values of the constants the steps read, as a run holds them
    // (runValue), and the version of the set they were read at. A version
    // names one set in one state (RyConstantSet::valuesVersion), so a run
    // that finds it again reads no constant; 0, which no set has, before
    // the first read.
    mutable quint64 m_constantsVersion = 0;
    mutable double m_constantValues[6] = {};
};

Q_DECLARE_TYPEINFO(RyPreparedExec::Step, Q_PRIMITIVE_TYPE);
