#pragma once

// Entries made the way people type them, each with its value written out
// independently of the program, under the program's notations: juxtaposed
// numbers, letters and powers stay together in an operand of a "/" typed
// without blanks, while "+", "-", "*" and blanks end one; a/b/c is a over
// (b over c); x^a/b is x^(a/b); √10/2 is √(10/2); an unbracketed function
// argument is the run of numbers, letters and powers after it. The textbook
// signs read as a textbook prints them: "÷", and a "/" with a blank beside
// it, divide the term before them by the one factor after them, from left to
// right ("2 sin x / 3", "x / 2 / 4", "1 / 2 x" is x/2); a raised digit is a
// power of the letter or bracket group before it, and ends its exponent
// ("3x²/2" is 3x² over 2, "e^(−x²/2)" the bell curve); a whole number, a
// blank and a fraction of numbers is a mixed numeral ("2 3/4"); sin²(x),
// cos³x and tan^2(x) raise the function's value; sin⁻¹(x), cos⁻¹(x) and
// tan⁻¹(x) are the inverse functions. Where the evaluator has no value (a
// quotient by 0, a tangent at its pole) the reference has none either.
//
// Shared by the typed-entry tests, which draw their choices from a seeded
// random generator, and by the compile fuzz target, which draws them from
// its input so that the fuzzer can steer them.

#include "core/NumberText.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

using TypedEntryValue = std::function<double(double)>;

// An expression together with its value at x.
struct TypedEntry {
    QString text;
    TypedEntryValue value;
    // A number, x, pi, or a bracketed or function group: it may stand beside
    // "/" and "^" without brackets.
    bool atom = false;
    bool number = false; // a number alone, which may lead an implied product
    // Written with one of the textbook signs: "÷", a raised digit or minus,
    // or a power on a function's name before a bracketed argument.
    bool textbookSigns = false;
};

// The places x is read at: away from the poles and roots the makers aim at.
inline constexpr double TypedEntryPlaces[] = { 0.7, 1.9, 2.6 };

// Equal to the evaluator's rounding; a value that does not exist on one side
// (not a number, an infinity) does not on the other.
inline bool sameTypedEntryValue(double program, double reference)
{
    if (!std::isfinite(reference))
        return program == UndefinedNumber;
    // The evaluator has no tangent where the cosine is within 1e-8 of 0,
    // where the library's tangent is a very large number: only a reference
    // that large may lack a value in the program.
    if (program == UndefinedNumber)
        return std::abs(reference) > 1e9;
    return std::abs(program - reference) <= 1e-9 * std::max(1.0, std::abs(reference));
}

// Whether the value at x can be compared at all: it moves by no more than
// the rounding of a few steps when x moves to a neighbouring double. Where
// it moves further, the rounding of one step of the evaluator or the library
// decides the value: tan(3/x^3/sin pi) at 2.6 takes the tangent of about
// 1.4e15, whose last bits the order of the products decides.
inline bool typedEntryWellConditioned(const TypedEntryValue& value, double x)
{
    const double here = value(x);
    for (const double beside : { std::nextafter(x, -1e300), std::nextafter(x, 1e300) }) {
        const double there = value(beside);
        if (std::isfinite(here) != std::isfinite(there))
            return false;
        if (std::isfinite(here) && std::abs(there - here) > 1e-11 * std::max(1.0, std::abs(here)))
            return false;
    }
    return true;
}

class TypedEntryMaker
{
public:
    // `choose(count)` gives a choice from 0 to count - 1. Numbers are written
    // with `decimalSign`. Without `textbookSigns` the entries keep to the
    // notations the program has always read.
    TypedEntryMaker(std::function<int(int)> choose, QChar decimalSign, bool textbookSigns)
        : m_choose(std::move(choose))
        , m_decimalSign(decimalSign)
        , m_textbookSigns(textbookSigns)
    {
    }

    // An expression of up to `depth` nested operations; every operand that
    // is not an atom is bracketed.
    TypedEntry make(int depth) { return depth <= 0 ? _atom() : _undefinedSpreads(_compound(depth - 1)); }

private:
    int _pick(int count) { return std::clamp(m_choose(count), 0, count - 1); }
    bool _coin() { return _pick(2) == 0; }
    QString _blank() { return _pick(3) == 0 ? QStringLiteral(" ") : QString(); }
    // An operator with or without blanks on either side.
    QString _spaced(const QString& sign) { return _blank() + sign + _blank(); }

    // A value without a number stays without one. An infinity is an
    // overflow of finite values (the library's infinities of a function,
    // such as ln 0, are made no number by _apply, and a quotient by 0 by
    // _quotient): the evaluator carries it on, so that a quotient by it is 0
    // (e^(-x^2)/(e^(-x^2/0.005)) at x = 1.9 divides by a subnormal number),
    // and only a final value that is not finite has none.
    static TypedEntry _undefinedSpreads(TypedEntry piece)
    {
        const TypedEntryValue value = std::move(piece.value);
        piece.value = [value](double x) {
            const double v = value(x);
            return std::isnan(v) ? std::numeric_limits<double>::quiet_NaN() : v;
        };
        return piece;
    }

    // The evaluator's quotient: a divisor of 0 gives no number.
    static double _quotient(double top, double bottom)
    {
        return bottom != 0 ? top / bottom : std::numeric_limits<double>::quiet_NaN();
    }

    // The evaluator's tangent: none where the cosine is within 1e-8 of 0.
    static double _tangent(double v)
    {
        const double c = std::cos(v);
        return std::abs(c) > 1e-8 ? std::sin(v) / c : std::numeric_limits<double>::quiet_NaN();
    }

    static TypedEntry _x()
    {
        return { QStringLiteral("x"), [](double x) { return x; }, true, false };
    }

    TypedEntry _number()
    {
        static const char* const numbers[] = { "2", "3", "5", "0.5", "1.5", "10" };
        QString text = QString::fromLatin1(numbers[_pick(6)]);
        const double value = text.toDouble();
        text.replace(QLatin1Char('.'), m_decimalSign);
        return { text, [value](double) { return value; }, true, true };
    }

    TypedEntry _atom()
    {
        switch (_pick(4)) {
        case 0:
            return _x();
        case 1:
            return { _coin() ? QStringLiteral("pi") : QStringLiteral("\u03C0"), [](double) { return RyPi; },
                true, false };
        default:
            return _number();
        }
    }

    static TypedEntry _bracketed(const TypedEntry& piece)
    {
        if (piece.atom)
            return piece;
        return { QStringLiteral("(") + piece.text + QStringLiteral(")"), piece.value, true, false,
            piece.textbookSigns };
    }

    // The value of the function `name` at v, as the library gives it.
    // The evaluator's power: a reciprocal power of 0 has no value, where the
    // library gives an infinity.
    static double _power(double base, double n)
    {
        return base == 0 && n < 0 ? std::numeric_limits<double>::quiet_NaN() : std::pow(base, n);
    }

    // A function of v as the evaluator takes it: where the library gives an
    // infinity of a finite argument (ln 0) there is no value, where the
    // library would go on from the infinity to 0 or pi/2.
    static double _apply(int name, double v)
    {
        double value;
        switch (name) {
        case 0:
            value = std::sin(v);
            break;
        case 1:
            value = std::cos(v);
            break;
        case 2:
            value = std::atan(v);
            break;
        case 3:
            value = std::log(v);
            break;
        default:
            value = std::sqrt(v);
            break;
        }
        return std::isinf(value) && std::isfinite(v) ? std::numeric_limits<double>::quiet_NaN() : value;
    }

    TypedEntry _compound(int depth)
    {
        const TypedEntry a = make(depth);
        const TypedEntry b = make(depth);
        const TypedEntryValue va = a.value;
        const TypedEntryValue vb = b.value;
        const bool signs = a.textbookSigns || b.textbookSigns;
        switch (_pick(m_textbookSigns ? 15 : 9)) {
        case 0:
            return { a.text + _spaced(QStringLiteral("+")) + b.text,
                [va, vb](double x) { return va(x) + vb(x); }, false, false, signs };
        case 1: {
            const TypedEntry right = _bracketed(b);
            const QString minus = _coin() ? QStringLiteral("-") : QStringLiteral("\u2212");
            return { a.text + _spaced(minus) + right.text, [va, vb](double x) { return va(x) - vb(x); },
                false, false, signs };
        }
        case 2: {
            static const char* const signNames[] = { "*", "\u00D7", "\u00B7" };
            const TypedEntry left = _bracketed(a);
            const TypedEntry right = _bracketed(b);
            return { left.text + _spaced(QString::fromUtf8(signNames[_pick(3)])) + right.text,
                [va, vb](double x) { return va(x) * vb(x); }, false, false, signs };
        }
        case 3: {
            // An implied product: a number before x, pi or a bracket group.
            const TypedEntry left = _number();
            const TypedEntry right = _bracketed(b.number ? _x() : b);
            const TypedEntryValue vl = left.value;
            const TypedEntryValue vr = right.value;
            return { left.text + _blank() + right.text, [vl, vr](double x) { return vl(x) * vr(x); }, false,
                false, right.textbookSigns };
        }
        case 4: {
            const TypedEntry top = _bracketed(a);
            const TypedEntry bottom = _bracketed(b);
            return { top.text + _spaced(QStringLiteral("/")) + bottom.text,
                [va, vb](double x) { return _quotient(va(x), vb(x)); }, false, false, signs };
        }
        case 5: {
            // A small whole exponent, or x, on a base that is positive at
            // every sample place.
            static const char* const exponents[] = { "2", "3", "-1", "x" };
            const QString exponent = QString::fromLatin1(exponents[_pick(4)]);
            const TypedEntry base = _coin()
                ? _x()
                : TypedEntry { QStringLiteral("(x+1)"), [](double x) { return x + 1; }, true };
            const TypedEntryValue vbase = base.value;
            const bool byX = exponent == QLatin1String("x");
            const double n = byX ? 0 : exponent.toDouble();
            return { QStringLiteral("(") + base.text + _spaced(QStringLiteral("^")) + exponent
                    + QStringLiteral(")"),
                [vbase, n, byX](double x) { return _power(vbase(x), byX ? x : n); }, true };
        }
        case 6: {
            static const char* const names[] = { "sin", "cos", "atan", "ln", "sqrt" };
            const int f = _pick(5);
            // A number, x or pi may follow the name after a blank ("sin x");
            // such a function is bracketed where it is an operand.
            const bool bare = depth == 0 && _coin();
            const QString text = QString::fromLatin1(names[f])
                + (bare ? QStringLiteral(" ") + a.text
                        : _blank() + QStringLiteral("(") + a.text + QStringLiteral(")"));
            return { text, [va, f](double x) { return _apply(f, va(x)); }, !bare, false, a.textbookSigns };
        }
        case 7: {
            // The root of a square, so that the radicand is never negative,
            // or the root sign before a number, x or pi.
            const QString sign = _coin() ? QStringLiteral("\u221A") : QStringLiteral("sqrt");
            if (depth == 0 && sign != QLatin1String("sqrt") && _coin())
                return { sign + _blank() + a.text, [va](double x) { return std::sqrt(va(x)); } };
            return { sign + _blank() + QStringLiteral("((") + a.text + QStringLiteral(")")
                    + _spaced(QStringLiteral("^")) + QStringLiteral("2)"),
                [va](double x) { return std::abs(va(x)); }, true, false, a.textbookSigns };
        }
        case 8: {
            const TypedEntry inner = _bracketed(a);
            return { QStringLiteral("(") + _blank() + inner.text + _blank() + QStringLiteral(")"), va, true,
                false, a.textbookSigns };
        }
        case 9:
            return _divided(a, b);
        case 10:
            return _raised(a);
        case 11:
            return _functionPower(a, depth);
        case 12:
            return _printedQuotient(a, b);
        case 13:
            return _raisedOver(a, b);
        default:
            return _mixedNumeral();
        }
    }

    // One of the functions of _apply by name, before an argument.
    TypedEntry _function(const TypedEntry& argument, bool bracketed)
    {
        static const char* const names[] = { "sin", "cos", "atan", "ln", "sqrt" };
        const int f = _pick(5);
        const TypedEntryValue va = argument.value;
        const QString text = bracketed ? QStringLiteral("(") + argument.text + QStringLiteral(")")
                                       : QStringLiteral(" ") + argument.text;
        return _undefinedSpreads({ QString::fromLatin1(names[f]) + text,
            [va, f](double x) { return _apply(f, va(x)); }, true, false, argument.textbookSigns });
    }

    // A power of x: x^n, x ^ n, x² or x³.
    TypedEntry _powerOfX()
    {
        const int n = 2 + _pick(2);
        const QString power = _coin() ? QString(n == 2 ? QChar(0x00B2) : QChar(0x00B3))
                                      : _spaced(QStringLiteral("^")) + QString::number(n);
        return { QStringLiteral("x") + power, [n](double x) { return _power(x, n); }, true };
    }

    // A product term as a textbook prints it over a "/" with a blank beside
    // it ("2 sin x / 3", "x³ / 3", "ln x / ln 2"): the whole term is the
    // dividend and one factor the divisor, with its power or its function's
    // argument; then, after a blank, a factor that multiplies the quotient
    // or a second divisor, from left to right.
    TypedEntry _printedQuotient(const TypedEntry& a, const TypedEntry& b)
    {
        TypedEntry top;
        switch (_pick(5)) {
        case 0:
            top = _bracketed(a);
            break;
        case 1: {
            const TypedEntry factor = _number();
            const TypedEntryValue vf = factor.value;
            top = { factor.text + QStringLiteral("x"), [vf](double x) { return vf(x) * x; } };
            break;
        }
        case 2:
            top = _function(_atom(), false);
            break;
        case 3: {
            const TypedEntry factor = _number();
            const TypedEntry function = _function(_atom(), _coin());
            const TypedEntryValue vf = factor.value;
            const TypedEntryValue vg = function.value;
            top = { factor.text + QStringLiteral(" ") + function.text,
                [vf, vg](double x) { return vf(x) * vg(x); } };
            break;
        }
        default:
            top = _powerOfX();
            break;
        }
        const TypedEntry bottom = _printedDivisor(b);
        const TypedEntryValue vt = top.value;
        const TypedEntryValue vb = bottom.value;
        TypedEntry quotient { top.text + _spacedSlash() + bottom.text,
            [vt, vb](double x) { return _quotient(vt(x), vb(x)); }, false, false, true };
        const TypedEntryValue vq = quotient.value;
        switch (_pick(3)) {
        case 0: {
            const TypedEntry factor = _coin() ? _x() : _function(_atom(), true);
            const TypedEntryValue vf = factor.value;
            quotient.text += QStringLiteral(" ") + factor.text;
            quotient.value = [vq, vf](double x) { return vq(x) * vf(x); };
            break;
        }
        case 1: {
            const TypedEntry second = _printedDivisor(b);
            const TypedEntryValue vs = second.value;
            quotient.text += _spacedSlash() + second.text;
            quotient.value = [vq, vs](double x) { return _quotient(vq(x), vs(x)); };
            break;
        }
        default:
            break;
        }
        return quotient;
    }

    // A "/" with a blank on one side or both.
    QString _spacedSlash()
    {
        switch (_pick(3)) {
        case 0:
            return QStringLiteral(" /");
        case 1:
            return QStringLiteral("/ ");
        default:
            return QStringLiteral(" / ");
        }
    }

    // One factor as the divisor of printed text: a number, x, pi, a bracket
    // group, a function of an argument, a power.
    TypedEntry _printedDivisor(const TypedEntry& b)
    {
        switch (_pick(5)) {
        case 0:
            return _atom();
        case 1:
            return { QStringLiteral("(") + b.text + QStringLiteral(")"), b.value, true, false,
                b.textbookSigns };
        case 2:
            return _function(_coin() ? b : _atom(), true);
        case 3:
            return _function(_atom(), false);
        default:
            return _powerOfX();
        }
    }

    // A power typed with raised digits before a "/" typed without blanks,
    // which divides the power ("x³/3", "4x²/(x + 1)", "(x + 1)²/2",
    // "x²/sin(x)^2"), or the bell curve e^(−x²/n), which is no atom:
    // e^(−x²/n)/2 is e to the (−x²/n)/2, as x^a/b is x^(a/b).
    TypedEntry _raisedOver(const TypedEntry& a, const TypedEntry& b)
    {
        const bool cube = _coin();
        const double n = cube ? 3 : 2;
        const QString digit = cube ? QStringLiteral("\u00B3") : QStringLiteral("\u00B2");
        TypedEntry bottom;
        switch (_pick(4)) {
        case 0:
            bottom = _number();
            break;
        case 1:
            bottom = _x();
            break;
        case 2:
            bottom = _bracketed(b);
            break;
        default:
            bottom = _callPower();
            break;
        }
        const TypedEntryValue vb = bottom.value;
        if (_pick(4) == 0)
            return { QStringLiteral("e^(\u2212x\u00B2/") + bottom.text + QStringLiteral(")"),
                [vb](double x) { return std::exp(-_quotient(x * x, vb(x))); }, false, false, true };
        const TypedEntry base
            = _coin() ? _x() : TypedEntry { QStringLiteral("(") + a.text + QStringLiteral(")"), a.value };
        const TypedEntry factor = _coin() ? _number() : TypedEntry { QString(), [](double) { return 1.0; } };
        const TypedEntryValue vbase = base.value;
        const TypedEntryValue vf = factor.value;
        return { factor.text + base.text + digit + QStringLiteral("/") + bottom.text,
            [vf, vbase, n, vb](double x) { return _quotient(vf(x) * _power(vbase(x), n), vb(x)); }, false,
            false, true };
    }

    // A function of a bracketed argument with a power after it, which
    // raises the call also where it is a denominator: x²/sin(x)^2 is x² over
    // sin²x.
    TypedEntry _callPower()
    {
        const TypedEntry call = _function(_atom(), true);
        const TypedEntryValue vc = call.value;
        return { call.text + (_coin() ? QStringLiteral("\u00B2") : QStringLiteral("^2")),
            [vc](double x) { return vc(x) * vc(x); }, false, false, true };
    }

    // A whole number, a blank and a fraction of numbers: two and three
    // quarters.
    TypedEntry _mixedNumeral()
    {
        static const int parts[][3] = { { 2, 3, 4 }, { 1, 1, 2 }, { 3, 2, 3 }, { 10, 1, 5 } };
        const int* part = parts[_pick(4)];
        const double value = part[0] + double(part[1]) / part[2];
        return { QStringLiteral("%1 %2/%3").arg(part[0]).arg(part[1]).arg(part[2]),
            [value](double) { return value; }, false, false, true };
    }

    // A term "÷" a single divisor that leaves no doubt where it ends: a
    // number, x, a bracket group or a function of a bracketed argument;
    // sometimes a second divisor after it.
    TypedEntry _divided(const TypedEntry& a, const TypedEntry& b)
    {
        const TypedEntry top = _bracketed(a);
        TypedEntry bottom = _bracketed(b);
        if (_pick(3) == 0)
            bottom = _number();
        const TypedEntryValue vt = top.value;
        const TypedEntryValue vb = bottom.value;
        const QString sign = QStringLiteral("\u00F7");
        if (_coin())
            return { top.text + _spaced(sign) + bottom.text,
                [vt, vb](double x) { return _quotient(vt(x), vb(x)); }, false, false, true };
        const TypedEntry last = _coin() ? _x() : _number();
        const TypedEntryValue vl = last.value;
        return { top.text + _spaced(sign) + bottom.text + _spaced(sign) + last.text,
            [vt, vb, vl](double x) { return _quotient(_quotient(vt(x), vb(x)), vl(x)); }, false, false,
            true };
    }

    // "²" or "³" after x or a bracket group.
    TypedEntry _raised(const TypedEntry& a)
    {
        const bool cube = _coin();
        const QString digit = cube ? QStringLiteral("\u00B3") : QStringLiteral("\u00B2");
        const double n = cube ? 3 : 2;
        const TypedEntry base
            = _coin() ? _x() : TypedEntry { QStringLiteral("(") + a.text + QStringLiteral(")"), a.value };
        const TypedEntryValue vbase = base.value;
        const TypedEntryValue power = [vbase, n](double x) { return _power(vbase(x), n); };
        // A number before a power of x, as in 3x².
        if (base.text == QLatin1String("x") && _coin()) {
            const TypedEntry factor = _number();
            const TypedEntryValue vf = factor.value;
            return { factor.text + QStringLiteral("x") + digit,
                [vf, power](double x) { return vf(x) * power(x); }, false, false, true };
        }
        return { base.text + digit, power, false, false, true };
    }

    // A power, or the raised minus one of the inverse, on the name of sin,
    // cos or tan: sin²(x), cos²x, sin^2(x), sin^2 x, sin⁻¹(x).
    TypedEntry _functionPower(const TypedEntry& a, int depth)
    {
        static const char* const names[] = { "sin", "cos", "tan" };
        const int f = _pick(3);
        const QString name = QString::fromLatin1(names[f]);
        const TypedEntryValue va = a.value;
        const QString argument = QStringLiteral("(") + a.text + QStringLiteral(")");
        if (_pick(4) == 0)
            return { name + QStringLiteral("\u207B\u00B9") + argument,
                [va, f](double x) {
                    const double v = va(x);
                    return f == 0 ? std::asin(v) : f == 1 ? std::acos(v) : std::atan(v);
                },
                false, false, true };
        const bool cube = _pick(3) == 0;
        const double n = cube ? 3 : 2;
        const TypedEntryValue value = [va, f, n](double x) {
            const double v = va(x);
            return _power(f == 0 ? std::sin(v) : f == 1 ? std::cos(v) : _tangent(v), n);
        };
        const bool raised = _coin();
        const QString power = raised ? QString(cube ? QChar(0x00B3) : QChar(0x00B2))
                                     : _blank() + QStringLiteral("^") + QString::number(n);
        // Only an atom follows the name without brackets, after a blank
        // where it would join the exponent (sin^2x, sin²2 have no one
        // reading). sin^2 x is the program's own.
        if (depth == 0 && _coin())
            return { name + power + (raised && !a.number ? _blank() : QStringLiteral(" ")) + a.text, value,
                false, false, raised };
        return { name + power + _blank() + argument, value, false, false, true };
    }

    std::function<int(int)> m_choose;
    QChar m_decimalSign;
    bool m_textbookSigns;
};
