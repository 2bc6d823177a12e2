#pragma once

// The evaluator of compiled expressions: runs a postfix RyExecArray at one
// point. Every curve point, table entry, integral strip, refinement step and
// region cell goes through it, so it allocates nothing per evaluation and
// reads the constant set only when the expression uses a constant.

#include "core/NumberText.h"
#include "function/RyExecArray.h"

#include <QtGlobal>

class RyConstantSet;

// The value of a postfix array at (x, y): x is read by x, t and theta, y by y
// and phi. `angleFactor` is the radians in one angle unit of the plane (1 for
// radians and when there is no plane): trigonometric arguments are multiplied
// by it and inverse trigonometric results divided by it. The constants a, b,
// c, d, m and k are read from `constants`; without a set they push nothing.
// The result is UndefinedNumber when any step has no real result, when it
// reads an argument or a constant that has none (NaN, a mark of no value, or a constant
// whose text is not a number: no operation that follows makes a number of
// it, not even a product with 0), when the result is not a finite number or
// the expression needs more than the 199 places of the value stack, and 0
// for an empty array; so it is always finite. Where a part overflows or
// underflows a double on the way and a later step may bring it back, the
// value is read again in extended precision (to about 10^±4932), so that
// a finite value of such parts is had (cosh x / sinh x and e^x / (1 +
// e^x) at 1000 are 1, e^x - e^x is 0, 1/(e^x e^(-x)) at 720 is 1,
// e^(2x) e^(-x) at -372 is e^-372 to its last digit); beyond that range
// (e^(10^5) - e^(10^5)) it is undefined. A power of e is its exponential.
// A quotient and the reciprocal of a power have the same limits: no value
// for a divisor of 0 or one without a value, and for a divisor that
// overflowed the true quotient rounded (1/2^2000 and 2^-2000 are both 0).
// Instructions after the first OP_END are not read.
//
// The first evaluation of an array prepares it (see RyPreparedExec); later
// ones reuse that until the array's instructions change.
// Always inline, so that a caller's evaluation makes one call: the one into
// the steps.
Q_ALWAYS_INLINE double EvaluatePostfix(
    const RyExecArray& exec, double x, double y, double angleFactor, const RyConstantSet* constants)
{
    return exec.Prepared(constants != nullptr).Run(x, y, angleFactor, constants);
}

// The values of a postfix array at `count` points (x[i], y), for samplers:
// values[i] is exactly EvaluatePostfix(exec, x[i], y, angleFactor,
// constants), bit for bit, but the array's steps run over blocks of samples,
// which takes a fraction of the time for arithmetic. `values` may be `x`
// itself; the two arrays overlap in no other way. Nothing happens for a count
// below 1.
inline void EvaluatePostfix(const RyExecArray& exec, const double* x, int count, double y, double angleFactor,
    const RyConstantSet* constants, double* values)
{
    exec.Prepared(constants != nullptr).Run(x, count, y, angleFactor, constants, values);
}

// The value of a postfix array at (x, y) in extended precision, as the
// evaluator reads it again where a part leaves the doubles' range
// (RyPreparedExec::RunWide): the sign and size of a value that a double
// holds only as 0 or a subnormal number. NaN where there is none.
inline long double EvaluatePostfixWide(
    const RyExecArray& exec, double x, double y, double angleFactor, const RyConstantSet* constants)
{
    return exec.Prepared(constants != nullptr).RunWide(x, y, angleFactor, constants);
}

// n! in double precision for a whole number n from 0: exact up to 20!, 0!
// is 1. As a textbook defines it, there is none of any other number:
// UndefinedNumber off the whole numbers (2.5!), for a negative n and where the
// result overflows a double (from 171!).
double factorial(double n);
