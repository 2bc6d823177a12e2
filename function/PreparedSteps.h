#pragma once

// What the evaluator's prepared form (RyPreparedExec.cpp) shares with its
// complex lane (RyPreparedExecComplex.cpp): the step codes, a value as a run
// holds it, the real value of one step, and the walk of postfix instructions
// through the value stack. For these two sources alone.

#include "core/NumberText.h"
#include "function/RyExec.h"
#include "function/RyPreparedExec.h"

#include <QVector>
#include <QtGlobal>

#include <limits>

namespace PreparedSteps
{

// The steps. _RR reads two registers, _RN a register and the step's number
// (register op number), _NR the number and a register (number op register).
// The arithmetic codes never branch and call nothing: the block run gives
// them whole vectors of samples. SINCOS writes the sine of its operand to its
// target and the cosine to its right register; END, the code 0, ends the
// steps with the result in its left register, END_P with the previous
// result (see below), and FAIL fails. LOST_HIGH and LOST_LOW look at a part that may
// have overflowed or underflowed a double, before a step that may bring it
// back, and "fail" where it did, which asks the wide lane
// (RyPreparedExec::WideValue); they copy the part onto itself. A product
// and a quotient look in the step itself: MULTIPLY_LOOK_RR and _RN fail
// where their left operand underflowed, DIVIDE_LOOK_RR and _NR where their
// divisor overflowed (or is 0, or none: the wide lane then has no value
// either). Listed once here for the codes and for the
// threaded runner's labels, in the order of the codes.
//
// The codes with a P read the previous step's result in place of one
// register (_PR and _PN on the left, _RP and _NP on the right): the
// one-sample runner holds that result in a machine register, so that a chain
// of steps does not wait for each value to go through memory and back. Each
// is listed with the code it stands for and the side it reads; its fields
// are that code's, and it computes exactly what that code computes. The
// block run runs that code.
// clang-format off
#define RY_ARITHMETIC_CODES(X)                                                                               \
    X(ADD_RR) X(ADD_RN) X(SUBTRACT_RR) X(SUBTRACT_RN) X(SUBTRACT_NR) X(MULTIPLY_RR) X(MULTIPLY_RN)             \
    X(DIVIDE_RR) X(DIVIDE_RN) X(DIVIDE_NR) X(SQUARE) X(CUBE) X(LOAD_NUMBER) X(COPY) X(LOST_HIGH) X(LOST_LOW)   \
    X(MULTIPLY_LOOK_RR) X(MULTIPLY_LOOK_RN) X(DIVIDE_LOOK_RR) X(DIVIDE_LOOK_NR)
#define RY_PREVIOUS_CODES(X)                                                                                 \
    X(ADD_PR, ADD_RR, Left) X(ADD_RP, ADD_RR, Right) X(ADD_PN, ADD_RN, Left)                                   \
    X(SUBTRACT_PR, SUBTRACT_RR, Left) X(SUBTRACT_RP, SUBTRACT_RR, Right) X(SUBTRACT_PN, SUBTRACT_RN, Left)     \
    X(SUBTRACT_NP, SUBTRACT_NR, Right)                                                                         \
    X(MULTIPLY_PR, MULTIPLY_RR, Left) X(MULTIPLY_RP, MULTIPLY_RR, Right) X(MULTIPLY_PN, MULTIPLY_RN, Left)     \
    X(DIVIDE_PR, DIVIDE_RR, Left) X(DIVIDE_RP, DIVIDE_RR, Right) X(DIVIDE_PN, DIVIDE_RN, Left)                 \
    X(DIVIDE_NP, DIVIDE_NR, Right) X(SQUARE_P, SQUARE, Left) X(CUBE_P, CUBE, Left)
#define RY_CALLING_CODES(X)                                                                                  \
    X(POWER_RR) X(POWER_RN) X(POWER_NR) X(WHOLE_POWER)                                                         \
    X(SIN) X(COS) X(SINCOS) X(TAN) X(SEC) X(COSEC) X(COT) X(ASIN) X(ACOS) X(ATAN) X(ASEC) X(ACOSEC) X(ACOT)    \
    X(SINH) X(COSH) X(TANH) X(ASINH) X(ACOSH) X(ATANH) X(EXP) X(LN) X(LOG) X(LN_QUOTIENT) X(LOG_QUOTIENT)     \
    X(SQRT) X(ABS) X(GINT) X(SGN) X(NORMAL) X(FACTORIAL) X(FAIL)
#define RY_CODE_ENUMERATOR(name) name,
#define RY_PREVIOUS_ENUMERATOR(name, base, side) name,
enum Code : quint8 {
    END,
    END_P,
    RY_ARITHMETIC_CODES(RY_CODE_ENUMERATOR)
    RY_PREVIOUS_CODES(RY_PREVIOUS_ENUMERATOR)
    RY_CALLING_CODES(RY_CODE_ENUMERATOR)
    NoCode
};
// The codes that end the steps, so that one comparison tells them.
constexpr bool endsSteps(quint8 code)
{
    return code <= END_P;
}
#undef RY_PREVIOUS_ENUMERATOR
#undef RY_CODE_ENUMERATOR
// clang-format on
constexpr Code LastArithmeticCode = CUBE_P;

// The real value of one step, as a run computes it, for the complex lane,
// which gives a real argument the value it has in a curve: the function
// `code` of v, with d the angle factor, and the power a^b. False where the
// step has no real value. Defined beside the runner, which inlines its own
// copies of the steps.
bool realFunction(Code code, double v, double d, double& value);
bool realPower(double a, double b, double& value);

// The registers a step of this code reads and writes besides its target,
// and whether it writes a target; for the codes that read no previous
// result. Defined beside the runner.
bool stepReadsLeft(Code code);
bool stepReadsRight(Code code);
bool stepWritesTarget(Code code);

// a + b, a − b or a·b for the operator `op`, in the arithmetic of a lane
// that walks the instructions (complex, extended precision); false for a
// quotient or a power, which each lane takes its own way.
template <typename Value>
bool sumDifferenceOrProduct(RyOpCode op, const Value& a, const Value& b, Value& value)
{
    switch (op) {
    case OP_ADD:
        value = a + b;
        return true;
    case OP_SUBTRACT:
        value = a - b;
        return true;
    case OP_MULTIPLY:
        value = a * b;
        return true;
    default:
        return false;
    }
}

// An argument or a constant's value as a run holds it: NaN where it has
// none (NaN or a mark of no value), which the steps carry to an undefined value. A NaN
// stays as it is, so that a block of values takes two comparisons a lane.
inline double runValue(double v)
{
    return IsUndefinedMark(v) ? std::numeric_limits<double>::quiet_NaN() : v;
}

// What an instruction does to the value stack. Preparing the steps, finding
// the arguments of logarithms and running the complex lane all read
// postfix instructions through walkStack, which tells them apart here, so
// that the classes of operands, operators and functions are listed once.
enum class StackRole : quint8 {
    X, // x, t and θ: the first argument
    Y, // y and φ: the second argument, z in the complex lane
    Number, // a number, π or e
    Constant, // a, b, c, d, m or k: a value where a constant set is bound
    ImaginaryUnit, // i: a value in the complex lane alone
    Binary, // + − × ÷ ^: two values make one
    Function, // a function of the evaluator's table (functionCode)
    None // brackets, relations and letters without a value: leave the stack alone
};

struct StackItem {
    StackRole role = StackRole::None;
    Code code = NoCode; // of a function
    double number = 0; // of a number
    int constant = -1; // of a constant, 0 to 5 for a to k
};

StackItem stackItemOf(const RyExec& exec);

// Walks postfix instructions up to the first OP_END as the value stack of a
// run takes them: an operand pushes its value, an operator pops two and
// pushes one, a function pops its argument (a logarithm with a base also
// the base below it) and pushes one. What the values are is the lane's:
//   bool reads(StackRole): whether a constant, or i, pushes a value at all;
//   bool operand(const StackItem&, int at, Value&): an operand's value;
//   bool missing(Value&): what an empty stack pops;
//   bool binary(RyOpCode, const Value& left, const Value& right, int at, int place, Value&);
//   bool function(Code, const Value& argument, const Value* base, int at, int place, Value&);
//   bool none(const RyExec&): whether an instruction without a value is passed;
//   bool finish(const Value* stack, int depth): the values left at the end;
// `at` is the instruction's index, `place` the stack place (0 for the
// bottom) the result goes to. Each returns false to stop the walk, which
// then returns false, as it does when the stack would hold more than
// StackCapacity values.
template <typename Value, typename Lane> bool walkStack(const QVector<RyExec>& execs, Lane& lane)
{
    Value stack[RyPreparedExec::StackCapacity];
    int depth = 0;
    const auto pop = [&](Value& value) {
        if (depth == 0)
            return lane.missing(value);
        value = stack[--depth];
        return true;
    };
    for (int at = 0; at < execs.size() && execs.at(at).op != OP_END; ++at) {
        const RyExec& exec = execs.at(at);
        const StackItem item = stackItemOf(exec);
        Value value {};
        switch (item.role) {
        case StackRole::None:
            if (!lane.none(exec))
                return false;
            continue;
        case StackRole::Binary: {
            Value left {}, right {};
            if (!pop(right) || !pop(left) || !lane.binary(exec.op, left, right, at, depth, value))
                return false;
            break;
        }
        case StackRole::Function: {
            // A logarithm with a base takes its argument above the base.
            const bool withBase = exec.op == OP_LOGBASE;
            Value argument {}, base {};
            if (!pop(argument) || (withBase && !pop(base))
                || !lane.function(item.code, argument, withBase ? &base : nullptr, at, depth, value))
                return false;
            break;
        }
        case StackRole::Constant:
        case StackRole::ImaginaryUnit:
            if (!lane.reads(item.role))
                continue;
            Q_FALLTHROUGH();
        default:
            if (!lane.operand(item, at, value))
                return false;
            break;
        }
        if (depth >= RyPreparedExec::StackCapacity)
            return false;
        stack[depth++] = value;
    }
    return lane.finish(stack, depth);
}

} // namespace PreparedSteps
