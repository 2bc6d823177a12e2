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
// tan⁻¹(x) are the inverse functions; a power or a factorial after a
// logarithm to a base takes the whole logarithm (log_2(x)^2 is (log₂ x)²); a
// digit after a bracket or x is the exponent where it is the whole exponent
// ("(x + 1)2"), ending where it ends as a raised digit does beside "/", "÷"
// and "*" ("x/(x + 1)2", "(x + 1)2/3"), and a factor where it is the base of
// a power ("(x² + x)2^x"); a factorial after such a power or raised digits
// takes the power ("x²!" is (x²)!), raised digits after a factorial raise it
// ("3!²"); a function's number in brackets right before x is its argument's
// factor ("cos (π/3)x" is cos((π/3)x)); a whole number, a blank and a
// printed fraction is a mixed numeral ("2 ½"), also after a factorial and a
// minus ("3!−2 3/4" is 3! − 2¾); a constant before a bracket in a
// denominator is a product with it ("1/e(x)" is 1/(ex), as "1/2(x)" is
// 1/(2x)). Where the decimal sign is a comma, a number may be typed with a
// full stop too.
//
// A reference computes with the library's arithmetic of doubles, nothing
// taken from the evaluator. Where the program deliberately has no value
// though that arithmetic has one, the reference raises one of the named
// rules below, and the program must then have none; any other difference is
// a fault of the program or of the reference.
//
// Shared by the typed-entry tests, which draw their choices from a seeded
// random generator, and by the compile fuzz target, which draws them from
// its input so that the fuzzer can steer them.

#include "core/NumberText.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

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
// Read as well where none of those can be compared by value
// (typedEntryComparison), so that an entry is compared somewhere.
inline constexpr double TypedEntryFurtherPlaces[] = { 0.35, 1.3, 3.1, 4.4 };

// The places where the program has no value though the library's arithmetic
// has one. Each is a choice of the program, not of the library; a reference
// raises the rule where it applies, and a value the rule takes away stays
// away through the rest of the expression (1/(1/0) has none, where the
// library gives 0).
enum TypedEntryNoValueRule : unsigned {
    // a/0: the library gives an infinity, or NaN for 0/0.
    QuotientByZero = 1u << 0,
    // 0^n for n < 0: the library gives an infinity.
    ZeroToNegativePower = 1u << 1,
    // tan v where |cos v| <= 1e-8: the library gives a very large number.
    TangentAtPole = 1u << 2,
    // A function infinite at a finite argument (ln 0): the library gives an
    // infinity and goes on from it (atan(ln 0) is -pi/2).
    InfiniteFunctionValue = 1u << 3,
};

inline QString typedEntryRuleNames(unsigned rules)
{
    static const char* const names[]
        = { "quotient by 0", "0 to a negative power", "tangent at its pole", "infinite function value" };
    QStringList raised;
    for (unsigned i = 0; i < std::size(names); ++i) {
        if (rules & (1u << i))
            raised << QLatin1String(names[i]);
    }
    return raised.join(QStringLiteral(", "));
}

// The rules raised since the evaluation of a reference began.
inline unsigned& typedEntryRulesRaised()
{
    thread_local unsigned raised = 0;
    return raised;
}

inline void raiseTypedEntryRule(TypedEntryNoValueRule rule)
{
    typedEntryRulesRaised() |= rule;
}

// The library's arithmetic where the program departs from it: each raises
// its rule where it applies. Written in the references in place of "/",
// "^" and the functions.
inline double typedQuotient(double top, double bottom)
{
    if (bottom == 0)
        raiseTypedEntryRule(QuotientByZero);
    return top / bottom;
}

inline double typedPower(double base, double n)
{
    if (base == 0 && n < 0)
        raiseTypedEntryRule(ZeroToNegativePower);
    return std::pow(base, n);
}

inline double typedTangent(double v)
{
    if (std::abs(std::cos(v)) <= 1e-8)
        raiseTypedEntryRule(TangentAtPole);
    return std::tan(v);
}

// The functions the makers write, in the order of their names there.
enum class TypedEntryFunction { Sine, Cosine, ArcTangent, Logarithm, SquareRoot };

inline double typedFunction(TypedEntryFunction function, double v)
{
    static double (*const library[])(double) = { [](double u) { return std::sin(u); },
        [](double u) { return std::cos(u); }, [](double u) { return std::atan(u); },
        [](double u) { return std::log(u); }, [](double u) { return std::sqrt(u); } };
    const double value = library[int(function)](v);
    if (std::isinf(value) && std::isfinite(v))
        raiseTypedEntryRule(InfiniteFunctionValue);
    return value;
}

// n! at the whole numbers from 0, and no value anywhere else.
inline double typedFactorial(double n)
{
    if (!(n >= 0) || n != std::floor(n))
        return std::numeric_limits<double>::quiet_NaN();
    return std::tgamma(n + 1);
}

// A constant of the page an entry is read on, by the name it is typed with.
struct TypedEntryConstant {
    QString name;
    double value;
};

// A reference at one place: the library's value, and the rules raised on the
// way to it.
struct TypedEntryReference {
    double value = 0;
    unsigned rules = 0;
};

inline TypedEntryReference typedEntryReference(const TypedEntryValue& value, double x)
{
    unsigned& raised = typedEntryRulesRaised();
    const unsigned outer = raised;
    raised = 0;
    TypedEntryReference reference;
    reference.value = value(x);
    reference.rules = raised;
    raised = outer;
    return reference;
}

// Equal to the evaluator's rounding; a value that does not exist on one side
// (not a number, an infinity) does not on the other.
inline bool sameTypedEntryValue(double program, double reference)
{
    if (!std::isfinite(reference))
        return program == UndefinedNumber;
    if (program == UndefinedNumber)
        return false;
    return std::abs(program - reference) <= 1e-9 * std::max(1.0, std::abs(reference));
}

// The same where the reference may have raised a rule: then the program has
// no value.
inline bool sameTypedEntryValue(double program, const TypedEntryReference& reference)
{
    return reference.rules ? program == UndefinedNumber : sameTypedEntryValue(program, reference.value);
}

inline QString describeTypedEntryReference(const TypedEntryReference& reference)
{
    const QString value = QString::number(reference.value, 'g', 17);
    return reference.rules ? QStringLiteral("no value (%1; the library gives %2)")
                                 .arg(typedEntryRuleNames(reference.rules), value)
                           : value;
}

// How far the value at x can be compared. Where it moves by more than the
// rounding of a few steps when x moves to a neighbouring double, the
// rounding of one step of the evaluator or the library decides the value:
// tan(3/x^3/sin pi) at 2.6 takes the tangent of about 1.4e15, whose last
// bits the order of the products decides; whether there is a value is still
// settled where the neighbours agree on it.
enum class TypedEntryComparison { None, Existence, Value };

inline TypedEntryComparison typedEntryComparison(const TypedEntryValue& value, double x)
{
    const TypedEntryReference here = typedEntryReference(value, x);
    const bool hereHas = !here.rules && std::isfinite(here.value);
    TypedEntryComparison comparison = TypedEntryComparison::Value;
    for (const double beside : { std::nextafter(x, -1e300), std::nextafter(x, 1e300) }) {
        const TypedEntryReference there = typedEntryReference(value, beside);
        if (there.rules != here.rules || std::isfinite(here.value) != std::isfinite(there.value))
            return TypedEntryComparison::None;
        if (hereHas && std::abs(there.value - here.value) > 1e-11 * std::max(1.0, std::abs(here.value)))
            comparison = TypedEntryComparison::Existence;
    }
    return comparison;
}

// How an entry's program value departs from its reference, "" when it does
// not: read at each of TypedEntryPlaces, and where none of them can be
// compared by value, at TypedEntryFurtherPlaces too. A place whose value
// rounding decides is compared by whether there is a value alone. An entry
// compared at no place at all departs, as nothing shows that it is read
// right. `program(x)` gives the program's value at x. Counts the places not
// compared by value in `skipped`.
template <typename Program>
QString typedEntryDeparture(const TypedEntry& entry, const Program& program, int* skipped = nullptr)
{
    int byValue = 0;
    int byExistence = 0;
    QStringList left;
    const auto compareAt = [&](double x) -> QString {
        const TypedEntryComparison comparison = typedEntryComparison(entry.value, x);
        if (comparison != TypedEntryComparison::Value) {
            left << QString::number(x);
            if (skipped)
                ++*skipped;
        }
        if (comparison == TypedEntryComparison::None)
            return QString();
        const double value = program(x);
        const TypedEntryReference reference = typedEntryReference(entry.value, x);
        bool same = true;
        if (comparison == TypedEntryComparison::Value) {
            ++byValue;
            same = sameTypedEntryValue(value, reference);
        } else {
            ++byExistence;
            same = (value == UndefinedNumber) == (reference.rules || !std::isfinite(reference.value));
        }
        if (same)
            return QString();
        return QStringLiteral("%1 at x=%2: program %3, reference %4%5")
            .arg(entry.text)
            .arg(x)
            .arg(value, 0, 'g', 17)
            .arg(describeTypedEntryReference(reference),
                comparison == TypedEntryComparison::Value ? QString()
                                                          : QStringLiteral(" (whether it has a value)"));
    };
    for (const double x : TypedEntryPlaces) {
        const QString departure = compareAt(x);
        if (!departure.isEmpty())
            return departure;
    }
    for (int i = 0; byValue == 0 && i < int(std::size(TypedEntryFurtherPlaces)); ++i) {
        const QString departure = compareAt(TypedEntryFurtherPlaces[i]);
        if (!departure.isEmpty())
            return departure;
    }
    if (byValue + byExistence == 0)
        return entry.text + QStringLiteral(": compared at no place (no value and a value beside each of ")
            + left.join(QStringLiteral(", ")) + QStringLiteral(")");
    return QString();
}

class TypedEntryMaker
{
public:
    // `choose(count)` gives a choice from 0 to count - 1. Numbers are written
    // with `decimalSign` (where that is a comma, with a full stop now and
    // then). Without `textbookSigns` the entries keep to the notations the
    // program has always read. `constants` are the page's, which the entries
    // may name besides e and π.
    TypedEntryMaker(std::function<int(int)> choose, QChar decimalSign, bool textbookSigns,
        std::vector<TypedEntryConstant> constants = {})
        : m_choose(std::move(choose))
        , m_decimalSign(decimalSign)
        , m_textbookSigns(textbookSigns)
        , m_constants(std::move(constants))
    {
    }

    // An expression of up to `depth` nested operations; every operand that
    // is not an atom is bracketed.
    TypedEntry make(int depth) { return depth <= 0 ? _atom() : _compound(depth - 1); }

private:
    int _pick(int count) { return std::clamp(m_choose(count), 0, count - 1); }
    bool _coin() { return _pick(2) == 0; }
    QString _blank() { return _pick(3) == 0 ? QStringLiteral(" ") : QString(); }
    // An operator with or without blanks on either side.
    QString _spaced(const QString& sign) { return _blank() + sign + _blank(); }

    static TypedEntry _x()
    {
        return { QStringLiteral("x"), [](double x) { return x; }, true, false };
    }

    // A number typed with its decimal sign: the maker's, or a full stop,
    // which every locale reads.
    QString _decimal(const char* number)
    {
        QString text = QString::fromUtf8(number);
        if (m_decimalSign != QLatin1Char('.') && text.contains(QLatin1Char('.')) && _coin())
            text.replace(QLatin1Char('.'), m_decimalSign);
        return text;
    }

    TypedEntry _number()
    {
        static const char* const numbers[] = { "2", "3", "5", "0.5", "1.5", "10" };
        const char* number = numbers[_pick(6)];
        const double value = QString::fromLatin1(number).toDouble();
        return { _decimal(number), [value](double) { return value; }, true, true };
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

    // The function named names[name] of the makers at v.
    static double _apply(int name, double v) { return typedFunction(TypedEntryFunction(name), v); }

    TypedEntry _compound(int depth)
    {
        const TypedEntry a = make(depth);
        const TypedEntry b = make(depth);
        const TypedEntryValue va = a.value;
        const TypedEntryValue vb = b.value;
        const bool signs = a.textbookSigns || b.textbookSigns;
        switch (_pick(m_textbookSigns ? 22 : 9)) {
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
                [va, vb](double x) { return typedQuotient(va(x), vb(x)); }, false, false, signs };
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
                [vbase, n, byX](double x) { return typedPower(vbase(x), byX ? x : n); }, true };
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
                [va](double x) { return std::sqrt(typedPower(va(x), 2)); }, true, false, a.textbookSigns };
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
        case 14:
            return _logarithmPower(a);
        case 15:
            return _digitAfterBracket(a);
        case 16:
            return _constantBeforeBracket(a, b);
        case 17:
            return _mixedNumeral();
        case 18:
            return _bracketedFactor();
        case 19:
            return _factorialBesideRaisedDigits();
        case 20:
            return _printedMixedNumeral();
        default:
            return _mixedNumeralAfterFactorial();
        }
    }

    // A function's name, a number in brackets and x right after them, as a
    // trigonometry book prints the argument's factor: cos (π/3)x is
    // cos((π/3)x), as cos 2x is cos(2x). With a blank or a product sign
    // after the bracket the call is a factor of its own: cos(π/3) x.
    TypedEntry _bracketedFactor()
    {
        struct Factor {
            const char* typed;
            double value;
        };
        static const Factor factors[] = { { "\u03C0/3", RyPi / 3 }, { "pi/4", RyPi / 4 }, { "1/2", 0.5 },
            { "2", 2 }, { "0.5", 0.5 }, { "3/2", 1.5 }, { "2\u03C0", 2 * RyPi } };
        static const char* const names[] = { "sin", "cos", "atan", "ln" };
        const int f = _pick(4);
        const Factor& factor = factors[_pick(7)];
        const double c = factor.value;
        const QString bracket = QString::fromLatin1(names[f]) + _blank() + QStringLiteral("(")
            + _decimal(factor.typed) + QStringLiteral(")");
        switch (_pick(4)) {
        case 0:
            return { bracket + QStringLiteral("x"), [c, f](double x) { return _apply(f, c * x); }, false,
                false, true };
        case 1:
            return { bracket + QStringLiteral("x\u00B2"), [c, f](double x) { return _apply(f, c * x * x); },
                false, false, true };
        case 2:
            return { bracket + QStringLiteral(" x"), [c, f](double x) { return _apply(f, c) * x; }, false,
                false, true };
        default:
            return { bracket + _spaced(QStringLiteral("*")) + QStringLiteral("x"),
                [c, f](double x) { return _apply(f, c) * x; }, false, false, true };
        }
    }

    // A factorial after raised digits, or after a number typed right after
    // x or a bracket, takes the power (x²! is (x²)!, (x + 1)2! is
    // ((x + 1)²)!); raised digits after a factorial raise it (3!² is (3!)²).
    // The bases keep every factorial small enough to be exact (at most 8!),
    // so that no function of one hangs on its last bits.
    TypedEntry _factorialBesideRaisedDigits()
    {
        TypedEntry base;
        switch (_pick(4)) {
        case 0:
            base = _x();
            break;
        case 1:
            base = { QStringLiteral("2"), [](double) { return 2.0; }, true, true };
            break;
        case 2:
            base = { QStringLiteral("3"), [](double) { return 3.0; }, true, true };
            break;
        default:
            base = { QStringLiteral("(x + 1)"), [](double x) { return x + 1; }, true };
            break;
        }
        const bool cube = base.text != QLatin1String("3") && _coin();
        const double n = cube ? 3 : 2;
        const QString raised = cube ? QStringLiteral("\u00B3") : QStringLiteral("\u00B2");
        const TypedEntryValue vb = base.value;
        switch (_pick(3)) {
        case 0:
            return { base.text + raised + QStringLiteral("!"),
                [vb, n](double x) { return typedFactorial(typedPower(vb(x), n)); }, false, false, true };
        case 1:
            return { base.text + QStringLiteral("!") + raised,
                [vb, n](double x) { return typedPower(typedFactorial(vb(x)), n); }, false, false, true };
        default:
            // A typed digit is a power only after x or a bracket: after a
            // number it would join it.
            if (base.number)
                return { base.text + QStringLiteral("!^") + QString::number(n),
                    [vb, n](double x) { return typedPower(typedFactorial(vb(x)), n); }, false, false, true };
            return { base.text + QString::number(n) + QStringLiteral("!"),
                [vb, n](double x) { return typedFactorial(typedPower(vb(x), n)); }, false, false, true };
        }
    }

    // A whole number, a blank and a printed fraction: a mixed numeral, as
    // "2 1/2" and "2½" are.
    TypedEntry _printedMixedNumeral()
    {
        struct Printed {
            const char* sign;
            double value;
        };
        static const Printed fractions[]
            = { { "\u00BD", 0.5 }, { "\u00BE", 0.75 }, { "\u2154", 2 / 3.0 }, { "\u215B", 0.125 } };
        static const int wholes[] = { 1, 2, 3, 10 };
        const Printed& fraction = fractions[_pick(4)];
        const int whole = wholes[_pick(4)];
        const double value = whole + fraction.value;
        return { QString::number(whole) + (_pick(3) == 0 ? QString() : QStringLiteral(" "))
                + QString::fromUtf8(fraction.sign),
            [value](double) { return value; }, false, false, true };
    }

    // A factorial, a minus typed right after it and a mixed numeral:
    // 3!−2 3/4 is 3! minus two and three quarters.
    TypedEntry _mixedNumeralAfterFactorial()
    {
        const TypedEntry numeral = _mixedNumeral();
        const TypedEntryValue vn = numeral.value;
        const QString minus = _coin() ? QStringLiteral("-") : QStringLiteral("\u2212");
        if (_coin())
            return { QStringLiteral("x!") + minus + numeral.text,
                [vn](double x) { return typedFactorial(x) - vn(x); }, false, false, true };
        const int n = 3 + _pick(3);
        return { QString::number(n) + QStringLiteral("!") + minus + numeral.text,
            [n, vn](double x) { return typedFactorial(n) - vn(x); }, false, false, true };
    }

    // A logarithm to a base, typed after "_" or as a lowered digit, with a
    // power or a factorial after its bracketed argument: they take the whole
    // logarithm, as after ln(x).
    TypedEntry _logarithmPower(const TypedEntry& a)
    {
        struct Base {
            const char* typed;
            double value;
        };
        static const Base bases[]
            = { { "_2", 2 }, { "_10", 10 }, { "_(1/3)", 1 / 3.0 }, { "\u2082", 2 }, { "_0.5", 0.5 } };
        const Base& base = bases[_pick(5)];
        const double b = base.value;
        const TypedEntryValue va = a.value;
        const TypedEntryValue logarithm
            = [va, b](double x) { return typedFunction(TypedEntryFunction::Logarithm, va(x)) / std::log(b); };
        static const char* const afters[] = { "^2", "\u00B2", "^3", " ^ 2", "^(-1)", "!" };
        const int after = _pick(6);
        static const double exponents[] = { 2, 2, 3, 2, -1 };
        TypedEntryValue value;
        if (after == 5)
            value = [logarithm](double x) { return typedFactorial(logarithm(x)); };
        else {
            const double n = exponents[after];
            value = [logarithm, n](double x) { return typedPower(logarithm(x), n); };
        }
        const QString text = QStringLiteral("log") + _decimal(base.typed) + QStringLiteral("(") + a.text
            + QStringLiteral(")") + QString::fromUtf8(afters[after]);
        return { text, value, false, false, a.textbookSigns };
    }

    // A number typed right after a bracket group or x: its exponent where
    // it is the whole exponent ("(x + 1)2", "x3"), also beside a sign, as a
    // raised digit is ("x/(x + 1)2", "(x + 1)2/3"), and the factor it is
    // printed as where it is itself the base of a power ("(x² + x)2^x").
    TypedEntry _digitAfterBracket(const TypedEntry& a)
    {
        const TypedEntry base = _coin() ? _x()
                                        : TypedEntry { QStringLiteral("(") + a.text + QStringLiteral(")"),
                                              a.value, true, false, a.textbookSigns };
        static const char* const digits[] = { "2", "3", "10", "0.5" };
        const char* digit = digits[_pick(4)];
        const double d = QString::fromLatin1(digit).toDouble();
        const QString typed = _decimal(digit);
        const TypedEntryValue vb = base.value;
        switch (_pick(7)) {
        case 0:
            return { base.text + typed, [vb, d](double x) { return typedPower(vb(x), d); }, false, false,
                base.textbookSigns };
        case 4: {
            // The power of a divisor, as a raised digit is: x/(x + 1)2 is x
            // over (x + 1)².
            const TypedEntry top = _atom();
            const TypedEntryValue vt = top.value;
            return { top.text + QStringLiteral("/") + base.text + typed,
                [vt, vb, d](double x) { return typedQuotient(vt(x), typedPower(vb(x), d)); }, false, false,
                true };
        }
        case 5:
        case 6: {
            // The power of a dividend before "/", "÷", a spaced slash or
            // a product sign: its exponent ends where the digit does.
            static const char* const signs[] = { "/", "\u00F7", " / ", "*" };
            const int sign = _pick(4);
            const TypedEntry bottom = _atom();
            const TypedEntryValue vo = bottom.value;
            const QString text = base.text + typed + QString::fromUtf8(signs[sign]) + bottom.text;
            if (sign == 3)
                return { text, [vb, d, vo](double x) { return typedPower(vb(x), d) * vo(x); }, false, false,
                    true };
            return { text, [vb, d, vo](double x) { return typedQuotient(typedPower(vb(x), d), vo(x)); },
                false, false, true };
        }
        case 1:
            return { base.text + typed + _spaced(QStringLiteral("^")) + QStringLiteral("x"),
                [vb, d](double x) { return vb(x) * typedPower(d, x); }, false, false, base.textbookSigns };
        case 2:
            return { base.text + typed + QStringLiteral("^(x + 1)"),
                [vb, d](double x) { return vb(x) * typedPower(d, x + 1); }, false, false,
                base.textbookSigns };
        default:
            return { base.text + typed + QStringLiteral("\u00B2"),
                [vb, d](double x) { return vb(x) * d * d; }, false, false, true };
        }
    }

    // A constant right before a bracket group in a denominator: the product
    // of the two, as a number there makes it ("1/e(x)" is 1/(ex) as "1/2(x)"
    // is 1/(2x)).
    TypedEntry _constantBeforeBracket(const TypedEntry& a, const TypedEntry& b)
    {
        std::vector<TypedEntryConstant> constants { { QStringLiteral("e"), RyE },
            { QStringLiteral("\u03C0"), RyPi }, { QStringLiteral("pi"), RyPi } };
        constants.insert(constants.end(), m_constants.begin(), m_constants.end());
        const TypedEntryConstant& constant = constants.at(size_t(_pick(int(constants.size()))));
        const TypedEntry top = _bracketed(a);
        const TypedEntryValue vt = top.value;
        const TypedEntryValue vb = b.value;
        const double c = constant.value;
        return { top.text + QStringLiteral("/") + constant.name + QStringLiteral("(") + b.text
                + QStringLiteral(")"),
            [vt, vb, c](double x) { return typedQuotient(vt(x), c * vb(x)); }, false, false,
            a.textbookSigns || b.textbookSigns };
    }

    // One of the functions of _apply by name, before an argument.
    TypedEntry _function(const TypedEntry& argument, bool bracketed)
    {
        static const char* const names[] = { "sin", "cos", "atan", "ln", "sqrt" };
        const int f = _pick(5);
        const TypedEntryValue va = argument.value;
        const QString text = bracketed ? QStringLiteral("(") + argument.text + QStringLiteral(")")
                                       : QStringLiteral(" ") + argument.text;
        return { QString::fromLatin1(names[f]) + text, [va, f](double x) { return _apply(f, va(x)); }, true,
            false, argument.textbookSigns };
    }

    // A power of x: x^n, x ^ n, x² or x³.
    TypedEntry _powerOfX()
    {
        const int n = 2 + _pick(2);
        const QString power = _coin() ? QString(n == 2 ? QChar(0x00B2) : QChar(0x00B3))
                                      : _spaced(QStringLiteral("^")) + QString::number(n);
        return { QStringLiteral("x") + power, [n](double x) { return typedPower(x, n); }, true };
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
            [vt, vb](double x) { return typedQuotient(vt(x), vb(x)); }, false, false, true };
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
            quotient.value = [vq, vs](double x) { return typedQuotient(vq(x), vs(x)); };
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
                [vb](double x) { return std::exp(-typedQuotient(x * x, vb(x))); }, false, false, true };
        const TypedEntry base
            = _coin() ? _x() : TypedEntry { QStringLiteral("(") + a.text + QStringLiteral(")"), a.value };
        const TypedEntry factor = _coin() ? _number() : TypedEntry { QString(), [](double) { return 1.0; } };
        const TypedEntryValue vbase = base.value;
        const TypedEntryValue vf = factor.value;
        return { factor.text + base.text + digit + QStringLiteral("/") + bottom.text,
            [vf, vbase, n, vb](double x) { return typedQuotient(vf(x) * typedPower(vbase(x), n), vb(x)); },
            false, false, true };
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
                [vt, vb](double x) { return typedQuotient(vt(x), vb(x)); }, false, false, true };
        const TypedEntry last = _coin() ? _x() : _number();
        const TypedEntryValue vl = last.value;
        return { top.text + _spaced(sign) + bottom.text + _spaced(sign) + last.text,
            [vt, vb, vl](double x) { return typedQuotient(typedQuotient(vt(x), vb(x)), vl(x)); }, false,
            false, true };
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
        const TypedEntryValue power = [vbase, n](double x) { return typedPower(vbase(x), n); };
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
            return typedPower(f == 0 ? std::sin(v) : f == 1 ? std::cos(v) : typedTangent(v), n);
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
    std::vector<TypedEntryConstant> m_constants;
};
