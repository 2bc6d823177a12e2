#pragma once

// An equation in one complex unknown, read from its compiled infix sides:
// the values of its sides in complex arithmetic, and the reading of the
// equation as the n-th roots of a number w moved by a centre c, which is the
// form the complex-number sampler draws. Every polynomial equation that is
// a (u − c)^n + k = 0 has that form (every linear and quadratic one, z^n = w,
// z³ − i = 0, (z − i)(z + i) = 4), and so has (z − c)^q = w for a real q.

#include "function/RyExec.h"
#include "function/RyPreparedExec.h"

#include <QVector>

class RyConstantSet;

// What the evaluation of a side needs besides z.
struct RyComplexScope {
    double radiansPerUnit = 1; // the page's angle unit, for the circular functions
    const RyConstantSet* constants = nullptr; // a, b, c, d, m, k
};

// The value of an infix expression in z, written y as the compile renames
// it, at z = `at`: the value the evaluator's complex lane gives its postfix
// form (RyPreparedExec::RunComplex), through the one table of functions.
// False where it has none there, or holds an instruction without a complex
// value.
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
