#include "function/ComplexEquation.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <algorithm>
#include <cmath>

// Named, not anonymous: the unity build joins this file with others.
namespace ComplexEquationParts
{

bool finite(RyComplex v)
{
    return std::isfinite(v.real()) && std::isfinite(v.imag());
}

// A power by a whole exponent as a product, so that (1 + i)² is 2i exactly
// rather than through the polar form.
RyComplex wholePower(RyComplex base, long exponent)
{
    const bool inverse = exponent < 0;
    unsigned long e = static_cast<unsigned long>(inverse ? -exponent : exponent);
    RyComplex result(1, 0);
    while (e > 0) {
        if (e & 1)
            result *= base;
        base *= base;
        e >>= 1;
    }
    return inverse ? RyComplex(1, 0) / result : result;
}

// Recursive descent over an infix array: sums of products of signed powers
// of operands, bracket groups and function calls.
class Reader
{
public:
    Reader(const QVector<RyExec>& infix, RyComplex at, const RyComplexScope& scope)
        : m_infix(infix)
        , m_at(at)
        , m_scope(scope)
    {
    }

    bool read(RyComplex& value) { return sum(value) && m_next == m_infix.size(); }

private:
    RyOpCode peek() const { return m_next < m_infix.size() ? m_infix.at(m_next).op : OP_END; }

    bool sum(RyComplex& value)
    {
        if (!product(value))
            return false;
        while (peek() == OP_ADD || peek() == OP_SUBTRACT) {
            const bool add = peek() == OP_ADD;
            ++m_next;
            RyComplex term;
            if (!product(term))
                return false;
            value = add ? value + term : value - term;
        }
        return true;
    }

    bool product(RyComplex& value)
    {
        if (!signedPower(value))
            return false;
        while (peek() == OP_MULTIPLY || peek() == OP_DIVIDE) {
            const bool multiply = peek() == OP_MULTIPLY;
            ++m_next;
            RyComplex factor;
            if (!signedPower(factor))
                return false;
            if (!multiply && factor == RyComplex(0, 0))
                return false;
            value = multiply ? value * factor : value / factor;
        }
        return true;
    }

    bool signedPower(RyComplex& value)
    {
        // Every nesting passes here: a bracket, a sign, an exponent.
        if (++m_depth > MaxDepth)
            return false;
        const bool read = unboundedSignedPower(value);
        --m_depth;
        return read;
    }

    bool unboundedSignedPower(RyComplex& value)
    {
        if (peek() == OP_ADD || peek() == OP_SUBTRACT) {
            const bool negative = peek() == OP_SUBTRACT;
            ++m_next;
            if (!signedPower(value))
                return false;
            if (negative)
                value = -value;
            return true;
        }
        return power(value);
    }

    bool power(RyComplex& value)
    {
        if (!primary(value))
            return false;
        if (peek() != OP_POWER)
            return true;
        ++m_next;
        RyComplex exponent;
        if (!signedPower(exponent)) // right to left: z^2^3 is z^(2^3)
            return false;
        const double whole = std::round(exponent.real());
        if (exponent.imag() == 0 && exponent.real() == whole && std::abs(whole) <= 1024) {
            if (whole < 0 && value == RyComplex(0, 0))
                return false;
            value = wholePower(value, long(whole));
        } else if (value == RyComplex(0, 0)) {
            if (!(exponent.real() > 0))
                return false;
            value = 0;
        } else {
            value = std::pow(value, exponent);
        }
        return finite(value);
    }

    bool group(RyComplex& value)
    {
        if (!IsOpeningBracket(peek()))
            return false;
        ++m_next;
        if (!sum(value) || !IsClosingBracket(peek()))
            return false;
        ++m_next;
        return true;
    }

    bool primary(RyComplex& value)
    {
        const RyOpCode op = peek();
        if (op == m_scope.unknown) {
            ++m_next;
            value = m_at;
            return true;
        }
        if (IsOpeningBracket(op))
            return group(value);
        if (const int c = ConstantIndex(op); c >= 0) {
            ++m_next;
            const RyConstant* constant = m_scope.constants ? m_scope.constants->constant(c) : nullptr;
            if (!constant || !std::isfinite(constant->value()))
                return false;
            value = constant->value();
            return true;
        }
        switch (op) {
        case OP_NUMBER:
            value = m_infix.at(m_next++).value;
            return std::isfinite(value.real());
        case OP_I:
            ++m_next;
            value = RyComplex(0, 1);
            return true;
        case OP_PI:
            ++m_next;
            value = RyPi;
            return true;
        case OP_E:
            ++m_next;
            value = std::exp(1.0);
            return true;
        default:
            break;
        }
        // A function and its bracketed argument.
        ++m_next;
        RyComplex argument;
        if (!group(argument))
            return false;
        const RyComplex angle = argument * m_scope.radiansPerUnit;
        switch (op) {
        case OP_SQRT:
            value = std::sqrt(argument);
            break;
        case OP_ABS:
            value = std::abs(argument);
            break;
        case OP_EXP:
            value = std::exp(argument);
            break;
        case OP_LN:
            if (argument == RyComplex(0, 0))
                return false;
            value = std::log(argument);
            break;
        case OP_LOG:
            if (argument == RyComplex(0, 0))
                return false;
            value = std::log10(argument);
            break;
        case OP_SIN:
            value = std::sin(angle);
            break;
        case OP_COS:
            value = std::cos(angle);
            break;
        case OP_TAN:
            value = std::tan(angle);
            break;
        case OP_SINH:
            value = std::sinh(argument);
            break;
        case OP_COSH:
            value = std::cosh(argument);
            break;
        case OP_TANH:
            value = std::tanh(argument);
            break;
        default:
            return false;
        }
        return finite(value);
    }

    const QVector<RyExec>& m_infix;
    const RyComplex m_at;
    const RyComplexScope& m_scope;
    int m_next = 0;
    int m_depth = 0;
    static constexpr int MaxDepth = 200;
};

// Places off the sampling circle where a reading as a polynomial is checked.
const RyComplex Checks[] = { { 0.31, 0.47 }, { -1.7, 0.6 }, { 0.9, -2.3 } };

// Up to this degree a polynomial is told from its values on the unit circle.
constexpr int Samples = 64;

// Coefficients whose size is below this share of the largest are rounding.
constexpr double Rounding = 1e-12;

struct Difference {
    const QVector<RyExec>& left;
    const QVector<RyExec>& right;
    const RyComplexScope& scope;
    RyComplex origin; // the difference is read as a function of z − origin

    bool at(RyComplex u, RyComplex& value) const
    {
        RyComplex l, r;
        const RyComplex z = origin + u;
        if (!EvaluateComplexInfix(left, z, scope, l) || !EvaluateComplexInfix(right, z, scope, r))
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
    const QVector<RyExec> base = power.mid(0, at);
    const QVector<RyExec> exponentText = power.mid(at + 1);
    RyComplex exponent, w;
    if (!EvaluateComplexInfix(exponentText, RyComplex(0.37, 0.21), scope, exponent)
        || !EvaluateComplexInfix(right, RyComplex(0.37, 0.21), scope, w) || exponent.imag() != 0
        || !(exponent.real() > 0))
        return false;
    // Neither side may hold z but through the base.
    RyComplex again;
    if (!EvaluateComplexInfix(exponentText, RyComplex(-1.3, 0.8), scope, again) || again != exponent
        || !EvaluateComplexInfix(right, RyComplex(-1.3, 0.8), scope, again) || again != w)
        return false;
    RyComplex zero;
    if (!EvaluateComplexInfix(base, RyComplex(0, 0), scope, zero))
        return false;
    for (const RyComplex& z : Checks) {
        RyComplex value;
        if (!EvaluateComplexInfix(base, z, scope, value)
            || std::abs(value - zero - z) > 1e-12 * (1 + std::abs(z)))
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
    RyComplex other;
    return EvaluateComplexInfix(infix, Checks[0], scope, value)
        && EvaluateComplexInfix(infix, Checks[1], scope, other) && value == other;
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
        if (!EvaluateComplexInfix(difference.left, z, difference.scope, left)
            || !EvaluateComplexInfix(difference.right, z, difference.scope, right)
            || std::abs(left - right) > 1e-7 * (1 + std::abs(left) + std::abs(right)))
            return false;
    }
    return true;
}

} // namespace ComplexEquationParts

bool EvaluateComplexInfix(
    const QVector<RyExec>& infix, RyComplex at, const RyComplexScope& scope, RyComplex& value)
{
    ComplexEquationParts::Reader reader(infix, at, scope);
    return reader.read(value) && ComplexEquationParts::finite(value);
}

bool ComplexRootsOf(const QVector<RyExec>& left, const QVector<RyExec>& right, const RyComplexScope& scope,
    RyComplexRoots& roots)
{
    using namespace ComplexEquationParts;
    std::vector<RyComplex> coefficients;
    const Difference difference { left, right, scope, {} };
    if (!polynomialCoefficients(difference, coefficients))
        return powerRoots(left, right, scope, roots);
    if (!binomialRoots(coefficients, roots))
        return false;
    // Read again about the centre found, where the coefficients are those of
    // the binomial form and of its size: (z − 50)³ = 8 has coefficients up to
    // 125008 about 0, whose rounding moves the roots.
    const Difference aboutCentre { left, right, scope, roots.centre };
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
