/*
 * Runs Qt Test tables over the reader of typed numbers, checking how a text is classed, what
 * number it gives, which constants it depends on and whether it counts as readable. Table
 * functions put typed texts beside the results worked out for them, and the slots of the same name
 * fetch each row and put the text through ReadTypedNumber, TypedNumberValue, IsReadableTypedNumber
 * and TypedNumberConstants. Results depend on three inputs, the text, the set of constants and the
 * angle unit, so the tests vary these separately. Rows share no state: a test that needs constants
 * builds its own set.
 */
#include "RyTestSupport.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/TypedNumberReader.h"

#include <QtTest>

#include <cmath>
#include <limits>

RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(TypedNumberReading::Form)
Q_DECLARE_METATYPE(RyAngleSystem)

class TestTypedNumberReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs its partner once for each row, so
    // the two names must stay matched. A slot without such a partner runs once.
    void readings_data();
    void readings();
    void remainders_data();
    void remainders();
    void constantsFollowTheirValues();
    void withoutConstants_data();
    void withoutConstants();
    void storedTextKeepsItsReading();
    void anglesInThePageUnit_data();
    void anglesInThePageUnit();
    void shownNumbersReadBack_data();
    void shownNumbersReadBack();
    void readableWithoutAPage_data();
    void readableWithoutAPage();
    void constantsNamed_data();
    void constantsNamed();
};

namespace
{

// The expected results are computed from these literals and the standard library, not from values
// the reader supplies.
const double pi = 3.141592653589793;
const double e = 2.718281828459045;

// Equal to the last few bits (the evaluator's power and the library's may
// differ there); the undefined number only equals itself.
bool sameNumber(double a, double b)
{
    // This test must come before the tolerance, so that a number merely near UndefinedNumber does
    // not pass for it. It relies on UndefinedNumber being equal to itself, which a NaN would not
    // be.
    if (a == UndefinedNumber || b == UndefinedNumber)
        return a == b;
    // The tolerance scales with b, the expected value. For b = 2 it is 8e-16, which lets through
    // the neighbouring double 4.4e-16 away, and for b = 0 it shrinks to nothing, so a zero must
    // match exactly.
    return std::abs(a - b) <= 4e-16 * std::abs(b);
}

} // namespace

// What a teacher types for a number, read with a = 3, b = 5, c = 2 and k = 1.
void TestTypedNumberReader::readings_data()
{
    // Each row must stream its values in the order and with the types of these columns. The last
    // column is filled only for the Exact form; rows of the other forms expect an empty text
    // there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<TypedNumberReading::Form>("form");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("exactText");
    const auto exact = TypedNumberReading::Exact;
    const auto decimal = TypedNumberReading::Decimal;
    const auto expression = TypedNumberReading::Expression;
    const auto refused = TypedNumberReading::Refused;
    const double undefined = UndefinedNumber;

    // Exact texts keep their exact form.
    QTest::newRow("integer") << "2" << exact << 2.0 << "2";
    QTest::newRow("negative integer") << "-5" << exact << -5.0 << "-5";
    QTest::newRow("pi/4") << "pi/4" << exact << pi / 4 << "pi/4";
    // Capitals do not spell pi, although a capital A does name the constant a in constantsNamed().
    QTest::newRow("3PI/4: P times i, as in entries") << "3PI/4" << refused << undefined << "";
    QTest::newRow("PI") << "PI" << refused << undefined << "";
    QTest::newRow("-pi") << "-pi" << exact << -pi << "-pi";
    QTest::newRow("fraction reduced") << "6/8" << exact << 0.75 << "3/4";
    // The exact form writes the coefficient before a constant even when it is 1, while a plain pi
    // keeps no 1 in front.
    QTest::newRow("constant") << "a" << exact << 3.0 << "1a";
    QTest::newRow("2b/3") << "2b/3" << exact << 10.0 / 3 << "2b/3";
    QTest::newRow("2*pi") << "2*pi" << exact << 2 * pi << "2pi";
    QTest::newRow("times sign") << "2\u00D7\u03C0" << exact << 2 * pi << "2pi";
    QTest::newRow("asterisk operator") << "2\u2217\u03C0" << exact << 2 * pi << "2pi";
    QTest::newRow("2*pi/3: 2 times pi/3, exactly 2pi/3") << "2*pi/3" << exact << 2 * (pi / 3) << "2pi/3";
    // A whole number, a blank and a fraction add up: 2 + 3/4 = 2.75, where a product would give
    // 1.5.
    QTest::newRow("mixed numeral: a sum") << "2 3/4" << expression << 2.75 << "";
    // Everything after the slash divides, so this is 1/(2pi), about 0.159, and not half of pi,
    // about 1.571.
    QTest::newRow("pi in a divisor") << "1/2pi" << expression << 1 / (2 * pi) << "";
    QTest::newRow("pi with blanks") << " pi " << exact << pi << "pi";
    QTest::newRow("shown minus and pi") << "\u2212\u03C0/2" << exact << -pi / 2 << "-pi/2";
    // Decimal typed numbers.
    QTest::newRow("decimal") << " -0.25 " << decimal << -0.25 << "";
    // The entry's decimal sign: a comma only where it is the locale's, a
    // point in every locale.
    QTest::newRow("decimal comma") << "1,5" << (ryDecimalComma() ? decimal : refused)
                                   << (ryDecimalComma() ? 1.5 : undefined) << "";
    QTest::newRow("leading point") << ".5" << decimal << 0.5 << "";
    // What the fractions cannot hold: the expression evaluator.
    QTest::newRow("ln(2)/0.3") << ryLocalised("ln(2)/0.3") << expression << std::log(2.0) / 0.3 << "";
    QTest::newRow("sqrt(2)") << "sqrt(2)" << expression << std::sqrt(2.0) << "";
    QTest::newRow("sqrt(3)") << "sqrt(3)" << expression << std::sqrt(3.0) << "";
    QTest::newRow("3^(1/2)") << "3^(1/2)" << expression << std::pow(3.0, 0.5) << "";
    QTest::newRow("radical sign") << "\u221A3" << expression << std::sqrt(3.0) << "";
    QTest::newRow("radical sign before a bracket") << "\u221A(2)" << expression << std::sqrt(2.0) << "";
    // The exponent takes in the fraction: 8^(1/3) is 2, while (8^1)/3 would be about 2.67.
    QTest::newRow("x^a/b reads as x^(a/b)") << "8^1/3" << expression << std::pow(8.0, 1.0 / 3) << "";
    QTest::newRow("pi-1: a difference, not -pi") << "pi-1" << expression << pi - 1 << "";
    QTest::newRow("e-5") << "e-5" << expression << e - 5 << "";
    // The letter e is Euler's number here and not an exponent mark, so the value is e^6, about
    // 403.4, and not a million.
    QTest::newRow("1e6: e to the 6th, as in entries") << "1e6" << expression << std::pow(e, 6) << "";
    QTest::newRow("blanks beside the bar") << "pi / 2" << exact << pi / 2 << "pi/2";
    // Numbers on both sides of pi are gathered into one coefficient, 2 * 3 = 6, so the product
    // still has an exact form.
    QTest::newRow("a product of two numbers and pi") << "2*pi*3" << exact << 6 * pi << "6pi";
    QTest::newRow("sum") << "2+3" << expression << 5.0 << "";
    // A blank between a number and a function multiplies: 2 * 2 = 4. Between two plain numbers, as
    // in "2 3" below, it is refused.
    QTest::newRow("blank after a number") << "2 sqrt(4)" << expression << 4.0 << "";
    QTest::newRow("absolute value bars") << "|−2|" << expression << 2.0 << "";
    QTest::newRow("factorial") << "3!" << expression << 6.0 << "";
    QTest::newRow("raised digit") << QStringLiteral("2\u00b2") << expression << 4.0 << "";
    // A fraction sign is its number; after a whole number, a mixed numeral.
    QTest::newRow("fraction sign") << QStringLiteral("\u00be") << exact << 0.75 << "3/4";
    // This is 2 + 1/2 = 2.5, the same rule as "2 3/4", and not the product 1.
    QTest::newRow("fraction sign after a whole number")
        << QStringLiteral("2\u00bd") << expression << 2.5 << "";
    QTest::newRow("product of two numbers") << "2*3" << exact << 6.0 << "6";
    // One letter with a coefficient can be exact, but the square of e is left to the evaluator and
    // so has no exact text.
    QTest::newRow("a letter twice") << "e*e" << expression << e * e << "";
    QTest::newRow("sine in radians") << "sin(pi/6)" << expression << std::sin(pi / 6) << "";
    QTest::newRow("constant in an expression") << "sqrt(a)" << expression << std::sqrt(3.0) << "";
    // The value is 2 * 1, with k taken from the set. Unlike a, b and c, the constant k makes the
    // text an Expression and not an Exact form.
    QTest::newRow("k is a constant") << "2k" << expression << 2.0 << "";
    // Readable but without a value: undefined, never a number.
    QTest::newRow("1/0") << "1/0" << exact << undefined << "1/0";
    QTest::newRow("sqrt(-1)") << "sqrt(-1)" << expression << undefined << "";
    QTest::newRow("ln(0)") << "ln(0)" << expression << undefined << "";
    // Nothing reads these whole.
    QTest::newRow("empty") << "" << refused << undefined << "";
    QTest::newRow("blanks") << "  " << refused << undefined << "";
    // Letters side by side multiply: 3 * 5 * 2 = 30. The next row is refused because its letters
    // are not constants.
    QTest::newRow("factor letters") << "abc" << exact << 30.0 << "1abc";
    QTest::newRow("letters") << "xyz" << refused << undefined << "";
    QTest::newRow("degree mark") << "90`" << refused << undefined << "";
    QTest::newRow("blank between numbers") << "2 3" << refused << undefined << "";
    QTest::newRow("numbers side by side after a power") << "2^3 4" << refused << undefined << "";
    QTest::newRow("number and a fraction of a decimal")
        << ryLocalised("2.5 3/4") << refused << undefined << "";
    QTest::newRow("sign after a slash") << "2/+3" << refused << undefined << "";
    QTest::newRow("operator run") << "2**3" << refused << undefined << "";
    QTest::newRow("full stop after a decimal") << "0.5." << refused << undefined << "";
    QTest::newRow("two points together") << "1..2" << refused << undefined << "";
    QTest::newRow("variable") << "x" << refused << undefined << "";
    QTest::newRow("variable in an expression") << "sqrt(x)" << refused << undefined << "";
    QTest::newRow("t") << "2t" << refused << undefined << "";
    QTest::newRow("two points") << "1.2.3" << refused << undefined << "";
    QTest::newRow("lone minus") << "-" << refused << undefined << "";
    QTest::newRow("empty denominator") << "1/" << refused << undefined << "";
    QTest::newRow("dangling operator") << "2+" << refused << undefined << "";
    // A missing closing bracket at the end is supplied, but a surplus one, as in the next row,
    // makes the whole text refused.
    QTest::newRow("unclosed bracket closed as in entries") << "sqrt(2" << expression << std::sqrt(2.0) << "";
    QTest::newRow("bracket closed twice") << "sqrt(2))" << refused << undefined << "";
    QTest::newRow("closing bracket first") << ")2(" << refused << undefined << "";
    QTest::newRow("relation") << "x=2" << refused << undefined << "";
    QTest::newRow("equals") << "=2" << refused << undefined << "";
    QTest::newRow("list") << "(1;2)" << refused << undefined << "";
    QTest::newRow("imaginary unit") << "2i" << refused << undefined << "";
    QTest::newRow("unknown name") << "sqr(2)" << refused << undefined << "";
    QTest::newRow("not ASCII") << QStringLiteral("2\u00a7") << refused << undefined << "";
    // The fraction sign adds to a whole number before it, as in 2½, but after a letter there is no
    // such reading.
    QTest::newRow("fraction sign after a letter") << QStringLiteral("e\u00bd") << refused << undefined << "";
}

// Checks one row through all three ways of asking, so that the full reading, the value alone and
// the yes-or-no answer cannot drift apart.
void TestTypedNumberReader::readings()
{
    QFETCH(QString, text);
    QFETCH(TypedNumberReading::Form, form);
    QFETCH(double, value);
    QFETCH(QString, exactText);
    RyConstantSet set;
    // The index is the constant's place in "abcdmk", so 0, 1, 2 and 5 are a, b, c and k. The
    // constants d and m are given no value here.
    set.constant(0)->setValue(3);
    set.constant(1)->setValue(5);
    set.constant(2)->setValue(2);
    set.constant(5)->setValue(1);
    const TypedNumberReading reading = ReadTypedNumber(text, &set, AS_RADIANS);
    QCOMPARE(reading.form, form);
    // Seventeen significant digits are enough to tell any two doubles apart, so a failure message
    // shows even a difference in the last bit.
    QVERIFY2(sameNumber(reading.value, value), qPrintable(QString::number(reading.value, 'g', 17)));
    QCOMPARE(reading.exactText, exactText);
    QVERIFY(sameNumber(TypedNumberValue(text, &set, AS_RADIANS), value));
    // Readable needs both a form and a value: "1/0" is Exact but undefined, and "x" is Refused, so
    // both expect false.
    const bool readable = form != TypedNumberReading::Refused && value != UndefinedNumber;
    // No set is passed; the second argument says only whether constants may appear. Rows such as
    // "sqrt(a)" are therefore readable without knowing what a is worth.
    QCOMPARE(IsReadableTypedNumber(text, true, AS_RADIANS), readable);
}

void TestTypedNumberReader::remainders_data()
{
    QTest::addColumn<QString>("text");
    // The number typed minus the double read, worked apart in decimals.
    QTest::addColumn<double>("remainder");
    // Near 10^9 doubles lie 2^-23 apart, about 1.19e-7. The nearest one to this number is 0.4 of
    // such a step below it, and 0.4 * 2^-23 gives the remainder, positive because the double is
    // too small.
    QTest::newRow("1000000001.3") << "1000000001.3" << 4.76837158203125e-8;
    // The escape takes four hex digits, so the text is a minus sign followed by 1000001.3. The
    // double of the positive number is slightly too large; with the sign turned round, the
    // remainder becomes positive.
    QTest::newRow("−1000001.3") << QStringLiteral("\u22121000001.3") << 4.656612873077392578125e-11;
    // The double nearest to 0.1 lies above it, so typed minus read is negative.
    QTest::newRow("0.1") << "0.1" << -5.5511151231257827021181583404541015625e-18;
    QTest::newRow("1000000001.3/10") << "1000000001.3/10" << 4.76837158203125e-9;
    QTest::newRow("1/3") << "1/3" << 1.850371707708594e-17;
    QTest::newRow("1000000001.3 in the locale's decimal sign")
        << ryLocalised("1000000001.3") << 4.76837158203125e-8;
    // Doubles of the numbers typed, and texts whose number is no fraction.
    QTest::newRow("2.5") << "2.5" << 0.0;
    // The product is -1, which a double holds exactly, so nothing is left over.
    QTest::newRow("-0.25 * 4") << "-0.25 * 4" << 0.0;
    QTest::newRow("pi") << "pi" << 0.0;
    QTest::newRow("1000000001.3pi") << "1000000001.3pi" << 0.0;
    QTest::newRow("1000000000 + 1.3: a sum") << "1000000000 + 1.3" << 0.0;
    QTest::newRow("sqrt(2)") << "sqrt(2)" << 0.0;
    // Beyond 2^53, about 9.007e15, doubles can no longer hold every whole number; around this
    // value they are 2 apart. Such a text reports no remainder.
    QTest::newRow("a digit past 53 bits") << "12345678901234567.3" << 0.0;
    QTest::newRow("1/0") << "1/0" << 0.0;
}

// A typed product of numbers names what its double lacks of it, exact to a
// part in 10¹⁶ of the value; other texts name nothing.
void TestTypedNumberReader::remainders()
{
    QFETCH(QString, text);
    QFETCH(double, remainder);
    const TypedNumberReading reading = ReadTypedNumber(text, nullptr, AS_RADIANS);
    const double tolerance = 1e-16 * std::abs(reading.value);
    // Rows that expect no remainder allow no tolerance at all: any stray amount, however small,
    // fails.
    QVERIFY2(std::abs(reading.remainder - remainder) <= (remainder == 0 ? 0 : tolerance),
        qPrintable(QString::number(reading.remainder, 'g', 17)));
}

// A stored text that names a constant follows its current value, and is
// undefined while the constant has none.
void TestTypedNumberReader::constantsFollowTheirValues()
{
    RyConstantSet set;
    // With a = 4 both texts give 2, one through the evaluator and one through the exact fraction,
    // so each route is followed as the constant changes.
    set.constant(0)->setValue(4);
    QCOMPARE(TypedNumberValue(QStringLiteral("sqrt(a)"), &set, AS_RADIANS), 2.0);
    QCOMPARE(TypedNumberValue(QStringLiteral("a/2"), &set, AS_RADIANS), 2.0);
    // The same texts must now give 3 and 4.5. A value remembered from the first reading would
    // still give 2.
    set.constant(0)->setValue(9);
    QCOMPARE(TypedNumberValue(QStringLiteral("sqrt(a)"), &set, AS_RADIANS), 3.0);
    QCOMPARE(TypedNumberValue(QStringLiteral("a/2"), &set, AS_RADIANS), 4.5);
    set.constant(0)->setValue(1);
    // The tolerance leaves room for the conversion from radians to degrees, which is not exact to
    // the last bit.
    QVERIFY(std::abs(TypedNumberValue(QStringLiteral("asin(a)"), &set, AS_DEGREES) - 90) < 1e-7);
    // Text that is no number leaves the constant without a value, and both routes must then answer
    // UndefinedNumber.
    set.constant(0)->adjustValue(QStringLiteral("abc"));
    QCOMPARE(TypedNumberValue(QStringLiteral("sqrt(a)"), &set, AS_RADIANS), UndefinedNumber);
    QCOMPARE(TypedNumberValue(QStringLiteral("a/2"), &set, AS_RADIANS), UndefinedNumber);
    // The text stays readable although a has no value at this point, because the question is put
    // without the set.
    QVERIFY(IsReadableTypedNumber(QStringLiteral("a/2"), true));
}

// Without constants (an axis limit) a text naming one is refused, not read
// with the letter as 1.
void TestTypedNumberReader::withoutConstants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "-10" << true << -10.0;
    QTest::newRow("pi") << "2pi" << true << 2 * pi;
    QTest::newRow("expression") << "sqrt(2)" << true << std::sqrt(2.0);
    QTest::newRow("constant") << "a" << false << UndefinedNumber;
    QTest::newRow("constant with a number") << "2a/3" << false << UndefinedNumber;
    QTest::newRow("constant in an expression") << "sqrt(m)" << false << UndefinedNumber;
}

// Asks the same question with and without an angle unit. No row contains an angle, so the answers
// must agree.
void TestTypedNumberReader::withoutConstants()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);
    QCOMPARE(IsReadableTypedNumber(text, false, AS_RADIANS), readable);
    QCOMPARE(IsReadableTypedNumber(text, false), readable);
    QCOMPARE(TypedNumberValue(text, nullptr, AS_RADIANS), value);
    // In these rows unreadable and Refused coincide. That does not hold in general: "1/0" in
    // readings_data() is unreadable but not refused.
    QCOMPARE(ReadTypedNumber(text, nullptr, AS_RADIANS).form == TypedNumberReading::Refused, !readable);
}

// A text read many times (at every paint) gives the same value each time,
// also after many other texts were read.
void TestTypedNumberReader::storedTextKeepsItsReading()
{
    const QString stored = ryLocalised(QStringLiteral("ln(2)/0.3"));
    const double first = TypedNumberValue(stored, nullptr, AS_RADIANS);
    // The results are dropped on purpose; the loop only puts 3000 different texts through the
    // reader between the two readings of the stored one.
    for (int i = 0; i < 3000; ++i)
        TypedNumberValue(QStringLiteral("sqrt(%1)").arg(i), nullptr, AS_RADIANS);
    QCOMPARE(TypedNumberValue(stored, nullptr, AS_RADIANS), first);
    // The last text of the loop is read again, so a recent text is checked as well as an old one.
    QCOMPARE(TypedNumberValue(QStringLiteral("sqrt(2999)"), nullptr, AS_RADIANS), std::sqrt(2999.0));
}

// What a teacher types on a page in radians, degrees or grads: an angle in
// an expression is in the page's unit, as in the page's entries; a typed
// number is a number whatever the unit. Each text is read in the three units
// in turn, so a reading never keeps another unit's value.
void TestTypedNumberReader::anglesInThePageUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RyAngleSystem>("angles");
    QTest::addColumn<double>("value");
    const double undefined = UndefinedNumber;

    QTest::newRow("radians: asin(0.5)") << "asin(0.5)" << AS_RADIANS << pi / 6;
    QTest::newRow("radians: acos(0)") << "acos(0)" << AS_RADIANS << pi / 2;
    QTest::newRow("radians: sin(pi/6)") << "sin(pi/6)" << AS_RADIANS << 0.5;
    // Here 90 is 90 radians, whose tangent is about -2. The same text in degrees has no value, as
    // a row below expects.
    QTest::newRow("radians: tan(90)") << "tan(90)" << AS_RADIANS << std::tan(90.0);
    QTest::newRow("radians: 2pi") << "2pi" << AS_RADIANS << 2 * pi;

    QTest::newRow("degrees: asin(0.5)") << "asin(0.5)" << AS_DEGREES << 30.0;
    QTest::newRow("degrees: acos(0)") << "acos(0)" << AS_DEGREES << 90.0;
    QTest::newRow("degrees: atan(1)") << "atan(1)" << AS_DEGREES << 45.0;
    // The arc cotangent runs from 0 to 180 degrees, so -1 gives 135 and not -45.
    QTest::newRow("degrees: acot(-1)") << "acot(-1)" << AS_DEGREES << 135.0;
    QTest::newRow("degrees: asec(2)") << "asec(2)" << AS_DEGREES << 60.0;
    QTest::newRow("degrees: sin(30)") << "sin(30)" << AS_DEGREES << 0.5;
    QTest::newRow("degrees: 2cos(60)") << "2cos(60)" << AS_DEGREES << 1.0;
    // The sine of 100 radians is about -0.51 and has no real root, while that of 100 degrees is
    // about 0.98.
    QTest::newRow("degrees: sqrt(sin(100)), none in radians")
        << "sqrt(sin(100))" << AS_DEGREES << std::sqrt(std::sin(100 * pi / 180));
    // A plain floating-point tangent of pi/2 gives a huge finite number, so the undefined result
    // has to be recognised and not just computed.
    QTest::newRow("degrees: tan(90) has no value") << "tan(90)" << AS_DEGREES << undefined;
    QTest::newRow("degrees: cot(180) has no value") << "cot(180)" << AS_DEGREES << undefined;
    QTest::newRow("degrees: asin(2) has no value") << "asin(2)" << AS_DEGREES << undefined;
    QTest::newRow("degrees: 2pi is a number") << "2pi" << AS_DEGREES << 2 * pi;
    QTest::newRow("degrees: pi/4 is a number") << "pi/4" << AS_DEGREES << pi / 4;
    QTest::newRow("degrees: sqrt(3)") << "sqrt(3)" << AS_DEGREES << std::sqrt(3.0);
    QTest::newRow("degrees: sinh takes no angle") << "sinh(1)" << AS_DEGREES << std::sinh(1.0);
    QTest::newRow("degrees: 90 is a number") << "90" << AS_DEGREES << 90.0;

    // A right angle is 100 grads, so asin(1) is 100 and, two rows on, sin(100) is 1.
    QTest::newRow("grads: asin(1)") << "asin(1)" << AS_GRADS << 100.0;
    QTest::newRow("grads: atan(1)") << "atan(1)" << AS_GRADS << 50.0;
    QTest::newRow("grads: sin(100)") << "sin(100)" << AS_GRADS << 1.0;
    QTest::newRow("grads: cos(200)") << "cos(200)" << AS_GRADS << -1.0;
    QTest::newRow("grads: tan(100) has no value") << "tan(100)" << AS_GRADS << undefined;
    QTest::newRow("grads: 3pi/4 is a number") << "3pi/4" << AS_GRADS << 3 * pi / 4;
}

void TestTypedNumberReader::anglesInThePageUnit()
{
    QFETCH(QString, text);
    QFETCH(RyAngleSystem, angles);
    QFETCH(double, value);
    // The program's units per radian have ten digits: a result in degrees
    // or grads is right to the ninth place.
    const auto near = [value](double read) {
        // An undefined result must match exactly. Otherwise the allowance is 1e-9, growing with
        // values above 1: for 135 it is 1.35e-7. Negative expected values keep the plain 1e-9.
        return value == UndefinedNumber ? read == value
                                        : std::abs(read - value) <= 1e-9 * std::max(1.0, value);
    };
    // The row's own unit comes up twice, once in its turn and once at the end, after the other two
    // units have been read.
    for (const RyAngleSystem other : { AS_RADIANS, AS_DEGREES, AS_GRADS, angles }) {
        const double read = TypedNumberValue(text, nullptr, other);
        // The skip must stay after the reading: the values in other units are not checked, but
        // reading them is what could disturb the row's own result.
        if (other != angles)
            continue;
        QVERIFY2(near(read), qPrintable(QString::number(read, 'g', 17)));
    }
    // The set holds no values and no row names a constant, so passing it must give the same result
    // as the nullptr above.
    RyConstantSet set;
    const TypedNumberReading reading = ReadTypedNumber(text, &set, angles);
    QVERIFY2(near(reading.value), qPrintable(QString::number(reading.value, 'g', 17)));
    QCOMPARE(IsReadableTypedNumber(text, false, angles), value != UndefinedNumber);
}

void TestTypedNumberReader::shownNumbersReadBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::newRow("ordinary") << 123456.789 << 2;
    QTest::newRow("a unit past 10^15") << 1e15 + 1 << 8;
    QTest::newRow("17 digits") << -98765432109876544.0 << 4;
    QTest::newRow("10^17") << 1e17 << 8;
    QTest::newRow("-1.5 x 10^20") << -1.5e20 << 6;
    QTest::newRow("10^200") << 1e200 << 8;
    QTest::newRow("sinh 705") << std::sinh(705.0) << 6;
    // Rounding the shown digits up could pass the range: 1.798e308 is already more than the
    // largest double.
    QTest::newRow("the largest double") << std::numeric_limits<double>::max() << 6;
    QTest::newRow("the most negative double") << std::numeric_limits<double>::lowest() << 0;
}

// Every number the program shows reads back, as an entry reads it, as that
// number to the last digit shown.
void TestTypedNumberReader::shownNumbersReadBack()
{
    QFETCH(double, value);
    QFETCH(int, places);
    const QString shown = ShownNumber(value, places);
    const TypedNumberReading read = ReadTypedNumber(shown, nullptr, AS_RADIANS);
    // Checked before the distance, so a shown text that reads back as refused or without a value
    // fails with that text in the message.
    QVERIFY2(read.form != TypedNumberReading::Refused && HasValue(read.value), qPrintable(shown));
    const double lastPlace = ryLastShownPlace(shown, value);
    // Rounding to the last shown digit moves a number by at most half of that digit's worth. If
    // 123456.789 is shown as 123456.79, the last place is 0.01 and the distance 0.001 stays within
    // 0.005.
    QVERIFY2(std::abs(read.value - value) <= 0.5 * lastPlace,
        qPrintable(shown + " read as " + QString::number(read.value, 'g', 17)));
    // Written out in full, 10^200 would take 201 digits, so this limit holds large numbers to a
    // short notation.
    QVERIFY2(shown.size() <= 25, qPrintable(shown));
}

// Where no page is known, a field takes a text that has a value in some
// angle unit and refuses one that has none in any.
void TestTypedNumberReader::readableWithoutAPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::newRow("tan(90): a value in radians") << "tan(90)" << true;
    // The opposite case to the row above: no value in radians but one in degrees, so trying a
    // single unit would get one of the two rows wrong.
    QTest::newRow("sqrt(sin(100)): a value in degrees") << "sqrt(sin(100))" << true;
    QTest::newRow("asin(0.5)") << "asin(0.5)" << true;
    QTest::newRow("asin(2): none in any unit") << "asin(2)" << false;
    QTest::newRow("1/0") << "1/0" << false;
    QTest::newRow("ln(0)") << "ln(0)" << false;
    // The factorial of 2.5 is undefined, and no angle unit can change that.
    QTest::newRow("2.5!: no whole number") << "2.5!" << false;
    QTest::newRow("sin(x): a variable") << "sin(x)" << false;
}

void TestTypedNumberReader::readableWithoutAPage()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QCOMPARE(IsReadableTypedNumber(text, false), readable);
    // No row names a constant, so allowing constants must not change the answer.
    QCOMPARE(IsReadableTypedNumber(text, true), readable);
}

// The constants whose values a text follows, as letters of a set, and
// which names say so; the letters inside the names of functions are none.
void TestTypedNumberReader::constantsNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("constants");
    QTest::newRow("a number") << "2.5"
                              << "";
    QTest::newRow("pi and e are no constants") << "3pi/4e"
                                               << "";
    QTest::newRow("a typed fraction") << "b/2"
                                      << "b";
    // The expected letters follow the order of "abcdmk", not that of the text, because the test
    // collects them in that order.
    QTest::newRow("several factors") << "2am/3d"
                                     << "adm";
    QTest::newRow("a capital is the same constant") << "A"
                                                    << "a";
    QTest::newRow("k in an expression") << "2*k"
                                        << "k";
    QTest::newRow("abs(2): no a, no b") << "abs(2)"
                                        << "";
    QTest::newRow("acos(0): no a, no c") << "acos(0)"
                                         << "";
    QTest::newRow("tan(1)+c") << "tan(1)+c"
                              << "c";
    QTest::newRow("sqrt(d)*cosh(m)") << "sqrt(d)*cosh(m)"
                                     << "dm";
    // The letter a does occur here, but a text that cannot be read whole follows no constant.
    QTest::newRow("refused text names nothing") << "2a+"
                                                << "";
    QTest::newRow("a variable: refused") << "a*x"
                                         << "";
}

void TestTypedNumberReader::constantsNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, constants);
    // A letter's position is its bit number in the result, and the same index picks the constant
    // from a set in readings().
    const QString names = QStringLiteral("abcdmk");
    QString named;
    const unsigned bits = TypedNumberConstants(text);
    for (int i = 0; i < names.size(); ++i) {
        // For "2am/3d" bits 0, 3 and 4 are set, a value of 25, and the loop turns them into "adm".
        if (bits & (1u << i))
            named += names.at(i);
        // Asks about each letter by name as well, so the bits and the named question must agree,
        // also for letters that are absent.
        QCOMPARE(TypedNumberNamesConstant(text, names.mid(i, 1)), constants.contains(names.at(i)));
    }
    QCOMPARE(named, constants);
    // The empty name asks for any constant of the bounds, which k is not.
    QCOMPARE(
        TypedNumberNamesConstant(text, QString()), !QString(constants).remove(QLatin1Char('k')).isEmpty());
    // A name that is no constant is answered with false, even for "a*x", where the letter stands
    // in the text.
    QVERIFY(!TypedNumberNamesConstant(text, QStringLiteral("x")));
}

QTEST_MAIN(TestTypedNumberReader)
#include "tst_typednumberreader.moc"
