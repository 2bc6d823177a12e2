#include "function/ComplexEquation.h"

#include "core/NumberText.h"
#include "function/PostfixConversion.h"
#include "function/RyExecArray.h"

#include <algorithm>
#include <cmath>

// Named, not anonymous: the unity build joins this file with others.
namespace ComplexEquationParts
{

// An expression of an equation in z, in the postfix order the evaluator
// runs, converted once for the many places it is read at.
class Expression
{
public:
    explicit Expression(const QVector<RyExec>& infix)
    {
        RyExecArray array;
        array.execs = infix;
        RawExec2FunctionExec(array, false);
        m_postfix = array.execs;
    }

    bool at(RyComplex z, const RyComplexScope& scope, RyComplex& value) const
    {
        return RyPreparedExec::RunComplex(m_postfix, z, scope.radiansPerUnit, scope.constants, value);
    }

private:
    QVector<RyExec> m_postfix;
};

// Places off the sampling circle where a reading as a polynomial is checked.
const RyComplex Checks[] = { { 0.31, 0.47 }, { -1.7, 0.6 }, { 0.9, -2.3 } };

// Up to this degree a polynomial is told from its values on the unit circle.
constexpr int Samples = 64;

// Coefficients whose size is below this share of the largest are rounding.
constexpr double Rounding = 1e-12;

struct Difference {
    const Expression& left;
    const Expression& right;
    const RyComplexScope& scope;
    RyComplex origin; // the difference is read as a function of z − origin

    bool at(RyComplex u, RyComplex& value) const
    {
        RyComplex l, r;
        const RyComplex z = origin + u;
        if (!left.at(z, scope, l) || !right.at(z, scope, r))
            return false;
        value = l - r;
        return true;
    }
};

RyComplex polynomialAt(const std::vector<RyComplex>& coefficients, RyComplex z)
{
    RyComplex value;
    for (auto c = coefficients.crbegin(); c != coefficients.crend(); ++c)
        value = value * z + *c;
    return value;
}

// The coefficients of left − right as a polynomial in z, lowest first and
// without vanishing leading ones; false when it is no polynomial of a degree
// below Samples, or is the zero polynomial.
bool polynomialCoefficients(const Difference& difference, std::vector<RyComplex>& coefficients)
{
    RyComplex values[Samples];
    for (int k = 0; k < Samples; ++k) {
        const double turn = 2 * RyPi * k / Samples;
        if (!difference.at(RyComplex(std::cos(turn), std::sin(turn)), values[k]))
            return false;
    }
    coefficients.assign(Samples, RyComplex());
    double largest = 0;
    for (int j = 0; j < Samples; ++j) {
        RyComplex sum;
        for (int k = 0; k < Samples; ++k) {
            const double turn = -2 * RyPi * double((j * k) % Samples) / Samples;
            sum += values[k] * RyComplex(std::cos(turn), std::sin(turn));
        }
        coefficients[size_t(j)] = sum / double(Samples);
        largest = std::max(largest, std::abs(coefficients[size_t(j)]));
    }
    if (largest == 0)
        return false;
    for (RyComplex& c : coefficients)
        if (std::abs(c) < Rounding * largest)
            c = 0;
    while (!coefficients.empty() && coefficients.back() == RyComplex(0, 0))
        coefficients.pop_back();
    // The values elsewhere tell a polynomial from 1/z, √z or a higher degree,
    // which look alike on the circle.
    for (const RyComplex& z : Checks) {
        RyComplex value;
        if (!difference.at(z, value))
            return false;
        double size = 0;
        for (size_t j = 0; j < coefficients.size(); ++j)
            size += std::abs(coefficients[j]) * std::pow(std::abs(z), double(j));
        if (std::abs(value - polynomialAt(coefficients, z)) > 1e-9 * (1 + size))
            return false;
    }
    return true;
}

// A number from sums and quotients of rounded values: what is rounding of 0
// is 0.
RyComplex cleaned(RyComplex v, double scale)
{
    const double tiny = 1e-12 * std::max(1.0, scale);
    return RyComplex(std::abs(v.real()) < tiny ? 0 : v.real(), std::abs(v.imag()) < tiny ? 0 : v.imag());
}

// p(z) = 0 as (z − c)^n = w, when p is a multiple of (z − c)^n plus a
// constant.
bool binomialRoots(const std::vector<RyComplex>& p, RyComplexRoots& roots)
{
    const int n = int(p.size()) - 1;
    if (n < 1)
        return false;
    const RyComplex lead = p.back();
    const RyComplex centre = -p[size_t(n - 1)] / (double(n) * lead);
    // The coefficients of p(u + c), by repeated division by (u − (−c)),
    // and beside them the same sums of the terms' sizes, which bound their
    // rounding with the rounding of the largest: the middle ones vanish in a
    // binomial form. The roots found are checked in the equation itself.
    std::vector<RyComplex> shifted = p;
    std::vector<double> sizes(p.size());
    std::transform(p.cbegin(), p.cend(), sizes.begin(), [](RyComplex c) { return std::abs(c); });
    for (int k = 0; k < n; ++k) {
        for (int j = n - 1; j >= k; --j) {
            shifted[size_t(j)] += centre * shifted[size_t(j + 1)];
            sizes[size_t(j)] += std::abs(centre) * sizes[size_t(j + 1)];
        }
    }
    const double largest = *std::max_element(sizes.cbegin(), sizes.cend());
    for (int k = 1; k < n; ++k)
        if (std::abs(shifted[size_t(k)]) > 1e-9 * (sizes[size_t(k)] + largest))
            return false;
    roots.n = n;
    roots.centre = centre;
    roots.w = -shifted[0] / lead;
    return true;
}

// The expression without brackets that enclose all of it.
QVector<RyExec> unwrapped(QVector<RyExec> infix)
{
    while (infix.size() >= 2 && IsOpeningBracket(infix.first().op)
        && ClosingBracket(infix, 0) == infix.size() - 1)
        infix = infix.mid(1, infix.size() - 2);
    return infix;
}

// (z − c)^q = w for a real q that is no whole number: the left side one
// power whose base is z plus a constant, the right side a constant.
bool powerRoots(const QVector<RyExec>& left, const QVector<RyExec>& right, const RyComplexScope& scope,
    RyComplexRoots& roots)
{
    const QVector<RyExec> power = unwrapped(left);
    // The base: z or one bracket group; the exponent: one number or group.
    if (power.isEmpty())
        return false;
    const int at = IsOpeningBracket(power.first().op) ? ClosingBracket(power, 0) + 1 : 1;
    if (at < 1 || at + 1 >= power.size() || power.at(at).op != OP_POWER)
        return false;
    const int exponentEnd = IsOpeningBracket(power.at(at + 1).op) ? ClosingBracket(power, at + 1) : at + 1;
    if (exponentEnd != power.size() - 1)
        return false;
    const Expression base(power.mid(0, at));
    const Expression exponentSide(power.mid(at + 1));
    const Expression rightSide(right);
    RyComplex exponent, w;
    if (!exponentSide.at(RyComplex(0.37, 0.21), scope, exponent)
        || !rightSide.at(RyComplex(0.37, 0.21), scope, w) || exponent.imag() != 0 || !(exponent.real() > 0))
        return false;
    // Neither side may hold z but through the base.
    RyComplex again;
    if (!exponentSide.at(RyComplex(-1.3, 0.8), scope, again) || again != exponent
        || !rightSide.at(RyComplex(-1.3, 0.8), scope, again) || again != w)
        return false;
    RyComplex zero;
    if (!base.at(RyComplex(0, 0), scope, zero))
        return false;
    for (const RyComplex& z : Checks) {
        RyComplex value;
        if (!base.at(z, scope, value) || std::abs(value - zero - z) > 1e-12 * (1 + std::abs(z)))
            return false;
    }
    roots.n = exponent.real();
    roots.w = w;
    roots.centre = -zero;
    return true;
}

// Whether an expression is a constant: the same value wherever z is.
bool isConstant(const QVector<RyExec>& infix, const RyComplexScope& scope, RyComplex& value)
{
    const Expression expression(infix);
    RyComplex other;
    return expression.at(Checks[0], scope, value) && expression.at(Checks[1], scope, other) && value == other;
}

// The factors of a product, split where a product sign stands outside every
// bracket; false when anything else joins its parts there.
bool factorsOf(const QVector<RyExec>& product, QVector<QVector<RyExec>>& factors)
{
    const QVector<RyExec> whole = unwrapped(product);
    factors = { {} };
    int depth = 0;
    for (const RyExec& exec : whole) {
        if (IsOpeningBracket(exec.op))
            ++depth;
        else if (IsClosingBracket(exec.op))
            --depth;
        if (depth == 0 && exec.op == OP_MULTIPLY) {
            factors.append(QVector<RyExec>());
            continue;
        }
        if (depth == 0 && (exec.op == OP_ADD || exec.op == OP_SUBTRACT || exec.op == OP_DIVIDE))
            return false;
        factors.last().append(exec);
    }
    return factors.size() > 1;
}

// Whether every one of the n roots satisfies the equation: coefficients
// of very different sizes are beyond the values on the unit circle, and
// roots found from them are not drawn.
bool rootsHold(const Difference& difference, const RyComplexRoots& roots)
{
    const int n = int(roots.n);
    const double radius = std::pow(std::abs(roots.w), 1.0 / n);
    const double angle = std::arg(roots.w);
    for (int k = 0; k < n; ++k) {
        const double turn = (angle + 2 * RyPi * k) / n;
        const RyComplex z = roots.centre + std::polar(radius, turn) - difference.origin;
        RyComplex left, right;
        if (!difference.left.at(z, difference.scope, left) || !difference.right.at(z, difference.scope, right)
            || std::abs(left - right) > 1e-7 * (1 + std::abs(left) + std::abs(right)))
            return false;
    }
    return true;
}

} // namespace ComplexEquationParts

bool EvaluateComplexInfix(
    const QVector<RyExec>& infix, RyComplex at, const RyComplexScope& scope, RyComplex& value)
{
    return ComplexEquationParts::Expression(infix).at(at, scope, value);
}

bool ComplexRootsOf(const QVector<RyExec>& left, const QVector<RyExec>& right, const RyComplexScope& scope,
    RyComplexRoots& roots)
{
    using namespace ComplexEquationParts;
    // z = w: the number w as it evaluates, rather than the root of the
    // coefficients below, which carry the rounding of their sums.
    const QVector<RyExec> unknown = unwrapped(left);
    RyComplex w;
    if (unknown.size() == 1 && unknown.first().op == OP_Y && isConstant(right, scope, w)) {
        roots = { 1, w, 0 }; // as an equation of degree 1 gives it, below
        return true;
    }
    std::vector<RyComplex> coefficients;
    const Expression leftSide(left), rightSide(right);
    const Difference difference { leftSide, rightSide, scope, {} };
    if (!polynomialCoefficients(difference, coefficients))
        return powerRoots(left, right, scope, roots);
    if (!binomialRoots(coefficients, roots))
        return false;
    // Read again about the centre found, where the coefficients are those of
    // the binomial form and of its size: (z − 50)³ = 8 has coefficients up to
    // 125008 about 0, whose rounding moves the roots.
    const Difference aboutCentre { leftSide, rightSide, scope, roots.centre };
    RyComplexRoots again;
    if (polynomialCoefficients(aboutCentre, coefficients) && binomialRoots(coefficients, again)
        && again.n == roots.n) {
        roots.centre += again.centre;
        roots.w = again.w;
    }
    roots.centre = cleaned(roots.centre, std::abs(roots.centre));
    roots.w = cleaned(roots.w, std::abs(roots.w));
    if (!rootsHold(difference, roots))
        return false;
    if (roots.n == 1) // the number itself, as z = w reads
        std::swap(roots.w, roots.centre);
    return true;
}

bool ComplexRootGroupsOf(const QVector<RyExec>& left, const QVector<RyExec>& right,
    const RyComplexScope& scope, QVector<RyComplexRoots>& groups)
{
    using namespace ComplexEquationParts;
    groups.clear();
    RyComplexRoots roots;
    if (ComplexRootsOf(left, right, scope, roots)) {
        groups.append(roots);
        return true;
    }
    // A product equal to 0, on either side.
    RyComplex value;
    const bool rightIsZero = isConstant(right, scope, value) && value == RyComplex(0, 0);
    const bool leftIsZero = !rightIsZero && isConstant(left, scope, value) && value == RyComplex(0, 0);
    QVector<QVector<RyExec>> factors;
    if ((!rightIsZero && !leftIsZero) || !factorsOf(rightIsZero ? left : right, factors))
        return false;
    const QVector<RyExec> zero { RyExec(OP_NUMBER, 0) };
    for (const QVector<RyExec>& factor : qAsConst(factors)) {
        if (isConstant(factor, scope, value)) {
            if (value == RyComplex(0, 0))
                return false; // true for every z
            continue; // a factor such as 2 has no root
        }
        if (!ComplexRootsOf(factor, zero, scope, roots))
            return false;
        groups.append(roots);
    }
    return !groups.isEmpty();
}
