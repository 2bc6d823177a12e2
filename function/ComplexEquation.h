#pragma once

// An equation in one complex unknown, read from its compiled infix sides:
// the values of its sides in complex arithmetic, and the reading of the
// equation as the n-th roots of a number w moved by a centre c, which is the
// form the complex-number sampler draws. Every polynomial equation that is
// a (u − c)^n + k = 0 has that form (every linear and quadratic one, z^n = w,
// z³ − i = 0, (z − i)(z + i) = 4), and so has (z − c)^q = w for a real q.

#include "function/RyExec.h"

#include <QVector>

#include <complex>

class RyConstantSet;

using RyComplex = std::complex<double>;

// What the evaluation of a side needs besides the unknown.
struct RyComplexScope {
    RyOpCode unknown = OP_Y; // the instruction that stands for z
    double radiansPerUnit = 1; // the page's angle unit, for sin, cos and tan
    const RyConstantSet* constants = nullptr; // a, b, c, d, m, k
};

// The value of an infix expression at z = `at`; false when it holds an
// instruction complex arithmetic does not read here, or does not read whole.
bool EvaluateComplexInfix(
    const QVector<RyExec>& infix, RyComplex at, const RyComplexScope& scope, RyComplex& value);

// The roots of an equation as the n-th roots of w moved by `centre`.
struct RyComplexRoots {
    double n = 1;
    RyComplex w;
    RyComplex centre;
};

// Reads left = right as n-th roots of a number, when it has that form.
bool ComplexRootsOf(const QVector<RyExec>& left, const QVector<RyExec>& right, const RyComplexScope& scope,
    RyComplexRoots& roots);

// Reads left = right as groups of roots: one group where ComplexRootsOf reads
// it, otherwise one for each factor of a product equal to 0. False where it
// has neither form, or where a factor is 0 for every z.
bool ComplexRootGroupsOf(const QVector<RyExec>& left, const QVector<RyExec>& right,
    const RyComplexScope& scope, QVector<RyComplexRoots>& groups);
