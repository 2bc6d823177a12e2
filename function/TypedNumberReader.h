#pragma once

// The one reader of the numbers a user types: table starts and increments,
// integral and curve-length bounds, tangent positions, marked points and
// ruler ends, axis limits and steps, constant values. A teacher writes a
// number as a typed number ("2", "-0.5", "3pi/4", "2a/3") or as a constant
// expression ("sqrt(3)", "ln(2)/0.3", "3^(1/2)", "√2", "pi-1", "pi / 2",
// "1e6" with e as Euler's number). Every text is read as the right side of
// the entry y=<text>, by the same parse and the same check that it was read
// whole, and its value is the one the expression evaluator gives that entry:
// a field refuses exactly what the entry refuses ("2 3", "x^2 3", "2**3",
// "PI", which an entry reads as P times the imaginary unit), never counting
// it as 0 or as the part of it that looks like a number.
//
// Whether the text is a typed number (a product and quotient of numbers, pi,
// e and the constants, each letter once and none in a divisor) is decided
// from those same instructions; one of whole numbers keeps its exact form
// ('3pi/4') for display and exact steps.
//
// An angle in a constant expression is in the angle unit of the page the
// text belongs to, as in that page's entries: on a page in degrees
// "asin(0.5)" is 30 and "tan(90)" has no value. A typed number has no angle
// in it ("pi/4" is the number 0.785... on every page).
//
// The constants a, b, c, d and m (and k in an expression) stand for their
// current values in the set given; without a set a text that names one is
// refused. A constant whose value is undefined makes the text undefined.
//
// A text is parsed once and kept with the text, so reading a stored text at
// every paint costs one evaluation.

#include "core/AngleSystem.h"
#include "core/NumberText.h"

#include <QDebug>
#include <QString>

class RyConstantSet;

struct TypedNumberReading {
    enum Form {
        Refused, // nothing reads the text whole
        Exact, // a typed number of whole numbers ('3pi/4', '-2', '2a/3', '2 * pi / 3')
        Decimal, // a typed number with a decimal ('2.5', '-0.25pi'; '2,5' where the decimal sign is a comma)
        Expression, // a constant expression ('sqrt(3)')
    };
    Form form = Refused;
    // The value with the constants of the set, UndefinedNumber when refused,
    // when it is not a finite number ("1/0", "ln(0)") or a constant it names
    // is undefined.
    double value = UndefinedNumber;
    // Exact: the value in the exact notation ("3π/4" gives '3pi/4', "6/8"
    // gives '3/4'); empty for the other forms.
    QString exactText;
    // Whether the text names one of the constants a, b, c, d, m, k.
    bool namesConstants = false;
    // What `value` lacks of the number typed, where the text is a product
    // and quotient of numbers alone, each decimal the one its digits write
    // ("1000000001.3", whose nearest double lies 4.77·10⁻⁸ below it, "1/3",
    // "-2.5/7"): the number typed minus `value`, to a part in 10¹⁶ of
    // `value`. 0 for other texts (letters, functions, sums) and where the
    // digits do not fit a double's 53 bits.
    double remainder = 0;

    bool operator==(const TypedNumberReading& other) const;
    bool operator!=(const TypedNumberReading& other) const { return !(*this == other); }
};

QDebug operator<<(QDebug debug, const TypedNumberReading& reading);

// What the text reads as on a page whose angle unit is `angles`, with the
// constants of `constants` (none: a text naming a constant is refused).
TypedNumberReading ReadTypedNumber(const QString& text, const RyConstantSet* constants, RyAngleSystem angles);

// ReadTypedNumber(text, constants, angles).value.
double TypedNumberValue(const QString& text, const RyConstantSet* constants, RyAngleSystem angles);

// Whether a field of a page whose angle unit is `angles` may store the
// text: it reads whole, naming constants only when `constantsAllowed`, and a
// text that names no constant has a value on that page ("1/0", "sqrt(-1)"
// and, in degrees, "tan(90)" are refused). A text naming constants is
// judged by its form alone: its value follows the constants.
bool IsReadableTypedNumber(const QString& text, bool constantsAllowed, RyAngleSystem angles);

// The constants whose values a typed text follows, bit i for the constant
// of index i of a set (a, b, c, d, m, k); 0 for a text nothing reads. Only
// what the reader takes for a constant counts: the "a" and "c" of "acos(0)"
// and the "b" of "abs(2)" name none.
unsigned TypedNumberConstants(const QString& text);
// Whether the text follows the constant called `name` ("a", "b", "c", "d",
// "m" or "k", as the reader reads it whatever its case), or, with an empty
// name, any of a, b, c, d and m.
bool TypedNumberNamesConstant(const QString& text, const QString& name);

// The same judgement where the page is not known (a default setting): the
// text has a value on a page of some angle unit, so that what a field takes
// does not depend on a unit it cannot know ("tan(90)" is taken, "asin(2)"
// is not).
bool IsReadableTypedNumber(const QString& text, bool constantsAllowed);
