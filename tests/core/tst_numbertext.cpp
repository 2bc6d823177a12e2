/*
 * Fixes the exact results of turning numbers into text and text into numbers, and of the small
 * helpers around them. RyC works in both directions: with a count of places it writes a double,
 * with a flag it reads a text. UndefinedNumber ties the parts together: a failed reading can yield
 * it, HasValue() refuses it, and ResultText() shows it as "Undefined". Expected texts are written
 * with a decimal point and passed through ryLocalised() before they are compared, while reading
 * takes both point and comma in any locale.
 */
#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"
#include "core/RyPoint.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

RY_ALSO_DECIMAL_COMMA

class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void numberToText_data();
    void numberToText();
    void roundTripText_data();
    void roundTripText();
    void shownNumber_data();
    void shownNumber();
    void textToNumber_data();
    void textToNumber();
    void textToNumberSpecialResults();
    void textToNumberIgnoresProcessLocale();
    void localeInfo();
    void rounding();
    void digits_data();
    void digits();
    void membership();
    void trimmingAndFiltering();
    void hexadecimal_data();
    void hexadecimal();
    void integerSquareAndPrimeTests();
    void integerConversionIsRangeChecked();
    void hasValue_data();
    void hasValue();
};

void TestNumberText::numberToText_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    // A count of -1 means six places, as the row with 0.33333333333331 shows.
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");
    // Six places give 1234.500000; the zeros at the end go, and no thousands separator is written.
    QTest::newRow("grouping removed") << 1234.5 << -1 << "1234.5";
    // There is no decimal part here, so the zeros belong to the number: trimming them would turn
    // 100 into 1.
    QTest::newRow("whole number keeps its zeros") << 100.0 << 0 << "100";
    QTest::newRow("zeros before the sign stay") << 1200.0 << -1 << "1200";
    QTest::newRow("two places") << 3.14159 << 2 << "3.14";
    // The sign is dropped once the rounded digits are all zero, so "-0" is never expected.
    QTest::newRow("negative rounds to zero") << -0.004 << 2 << "0";
    QTest::newRow("tiny negative") << -0.0000001 << -1 << "0";
    QTest::newRow("zero") << 0.0 << -1 << "0";
    QTest::newRow("negative zero") << -0.0 << -1 << "0";
    QTest::newRow("half") << 0.5 << 3 << "0.5";
    QTest::newRow("two") << 2.0 << -1 << "2";
    // RyC writes the mark out as the plain number it is; the word "Undefined" comes from
    // ResultText().
    QTest::newRow("undefined number") << UndefinedNumber << -1 << "1000000000001.199951";
    QTest::newRow("large never in exponent form") << 1e20 << 0 << "100000000000000000000";
    // Halves round away from zero, as a reader rounds the number shown:
    // also where the double lies just below the half, and where the number
    // was computed with an error in its last bits.
    QTest::newRow("5.5 to 0 places") << 5.5 << 0 << "6";
    QTest::newRow("-1.5 to 0 places") << -1.5 << 0 << "-2";
    QTest::newRow("-2.5 to 0 places") << -2.5 << 0 << "-3";
    // The nearest double to 0.15 is 0.14999999999999999, so rounding its exact value would give
    // 0.1.
    QTest::newRow("0.15 to 1 place") << 0.15 << 1 << "0.2";
    QTest::newRow("-0.15 to 1 place") << -0.15 << 1 << "-0.2";
    QTest::newRow("2.675 to 2 places") << 2.675 << 2 << "2.68";
    QTest::newRow("1.005 to 2 places") << 1.005 << 2 << "1.01";
    QTest::newRow("0.125 to 2 places") << 0.125 << 2 << "0.13";
    // To twelve digits this is 1.50000000000, a half, which rounds away from zero to -2.
    QTest::newRow("a computed -1.5 to 0 places") << -1.4999999999999636 << 0 << "-2";
    QTest::newRow("a computed 0.5 to 0 places") << 0.49999999999982181 << 0 << "1";
    QTest::newRow("a computed -0.25 to 1 place") << -0.24999999999995226 << 1 << "-0.3";
    QTest::newRow("a computed 2.5 to 0 places") << 2.5000000000000004 << 0 << "3";
    QTest::newRow("-0.05 to 1 place") << -0.05 << 1 << "-0.1";
    QTest::newRow("-0.04 to 1 place") << -0.04 << 1 << "0";
    QTest::newRow("a half away at 0 places") << 0.5 << 0 << "1";
    QTest::newRow("below the half by a millionth") << 1.499999 << 0 << "1";
    // Exactly twelve digits long, so it is still told apart from 1.5 and rounds down.
    QTest::newRow("below the half in the twelfth digit") << 1.49999999999 << 0 << "1";
    // The carry gives 10.00; the zeros after the decimal sign go, but the one before it must stay.
    QTest::newRow("carried into a new digit") << 9.9999999999996 << 2 << "10";
    QTest::newRow("six places of a computed value") << 0.33333333333331 << -1 << "0.333333";
    // Fourteen places ask for fifteen digits, so the value is not first evened out to -1.5 as it
    // is at 0 places.
    QTest::newRow("more digits than twelve: as the double is") << -1.4999999999999636 << 14
                                                                << "-1.49999999999996";
    QTest::newRow("large with decimals") << 123456789.125 << 2 << "123456789.13";
    // The half stands in the twelfth digit: 54321.0000005 rounds up to 54321.000001, and the row
    // below with a 4 there loses all its decimals.
    QTest::newRow("a half after eleven digits") << 54321.0000005 << 6 << "54321.000001";
    QTest::newRow("below a half after eleven digits") << 54321.0000004 << 6 << "54321";
    // clang-format on
}

void TestNumberText::numberToText()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, expected);
    QCOMPARE(RyC(value, places), ryLocalised(expected));
}

// The fewest places from six up that give the value back to the last bit.
void TestNumberText::roundTripText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("six places suffice") << 2.519121 << "2.519121";
    QTest::newRow("whole number") << -4.0 << "-4";
    // Six places would give 0.333333, which is another double; sixteen are needed to get this one
    // back.
    QTest::newRow("a third") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("sine of one") << std::sin(1.0) << "0.8414709848078965";
    QTest::newRow("large") << 123456.78901234567 << "123456.78901234567";
    // Below 1e-6 seventeen places hold too few digits to come back.
    QTest::newRow("tiny") << 3e-20 << "0";
}

void TestNumberText::roundTripText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    const QString text = RoundTripText(value);
    QCOMPARE(text, ryLocalised(expected));
    // The 3e-20 row is left out because its text reads back as 0. The others are compared with ==,
    // since QCOMPARE lets nearly equal doubles pass.
    if (std::abs(value) >= 1e-6)
        QVERIFY(RyC(text, true) == value);
}

// Fixed notation as far as a double needs digits to be told apart, beyond
// the double's own digits times a power of ten: never hundreds of digits.
void TestNumberText::shownNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ordinary: as RyC") << 3.14159 << 2 << "3.14";
    QTest::newRow("a trillion and a half: every digit") << 1e12 + 0.5 << 6 << "1000000000000.5";
    QTest::newRow("17 digits: every digit") << 12345678901234568.0 << 6 << "12345678901234568";
    QTest::newRow("a unit past 10^15 shown") << 1e15 + 1 << 8 << "1000000000000001";
    // The change to a power of ten lies between 12345678901234568, still written in full above,
    // and this value.
    QTest::newRow("10^17") << 1e17 << 8 << "1×10¹⁷";
    // Doubles near 10^17 lie 16 apart, so this is the very next one; fifteen digits cannot show
    // the difference.
    QTest::newRow("10^17 and 16: the 15 digits every double holds") << 1e17 + 16 << 0 << "1×10¹⁷";
    // The sixteenth digit is a 6, so the fifteenth goes up from 5 to 6.
    QTest::newRow("fifteen digits, rounded") << 1234567890123456789.0 << 0 << "1.23456789012346×10¹⁸";
    QTest::newRow("-1.5 x 10^20") << -1.5e20 << 4 << "-1.5×10²⁰";
    QTest::newRow("10^200, not 201 digits") << 1e200 << 8 << "1×10²⁰⁰";
    QTest::newRow("sinh 705") << std::sinh(705.0) << 6 << "7.52626916531597×10³⁰⁵";
    // Rounded up, its digits would lie past every double.
    QTest::newRow("the largest double, cut")
        << std::numeric_limits<double>::max() << 6 << "1.79769313486231×10³⁰⁸";
    // Small values get no power of ten: at eight places this is simply 0.
    QTest::newRow("tiny: as RyC") << 1e-200 << 8 << "0";
}

void TestNumberText::shownNumber()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, expected);
    QCOMPARE(ShownNumber(value, places), ryLocalised(expected));
}

void TestNumberText::textToNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double pi = 3.141592653589793;
    const double e = 2.718281828459045;
    QTest::newRow("pi/2") << "pi/2" << 1.5707963267948966;
    QTest::newRow("-pi") << "-pi" << -pi;
    QTest::newRow("2pi") << "2pi" << 2 * pi;
    QTest::newRow("e") << "e" << e;
    QTest::newRow("comma before slash") << "3,5" << 3.5;
    QTest::newRow("quarter") << "1/4" << 0.25;
    // A side of the slash without digits counts as 1, just as "-" is -1 and "pi" is one times pi.
    QTest::newRow("lone slash") << "/" << 1.0;
    QTest::newRow("lone minus") << "-" << -1.0;
    QTest::newRow("upper-case exponent") << "1E3" << 1000.0;
    // The lower-case e is Euler's number here. It is taken out as a factor and the digits around
    // it join up: 13 * 2.71828 = 35.3377. An upper-case E marks a power of ten, as in the row
    // above.
    QTest::newRow("lower-case e is a factor") << "1e3" << 35.337663769967584;
    // Behind the slash the lower-case e does mark a power of ten: 1 / 100.
    QTest::newRow("exponent in denominator") << "1/1e2" << 0.01;
    QTest::newRow("factor digits join") << "2pi3" << 23 * pi;
    QTest::newRow("zero over five") << "0/5" << 0.0;
    // Constants are read in front of the slash but not behind it, so pi/2 works and 1/pi does not.
    QTest::newRow("pi in denominator fails") << "1/pi" << UndefinedNumber;
    QTest::newRow("letters fail") << "abc" << UndefinedNumber;
    QTest::newRow("two points fail") << "1.2.3" << UndefinedNumber;
    QTest::newRow("variable denominator fails") << "2/x" << UndefinedNumber;
    QTest::newRow("empty fails") << "" << UndefinedNumber;
    QTest::newRow("upper-case PI fails") << "PI" << UndefinedNumber;
    QTest::newRow("upper-case E fails") << "E" << UndefinedNumber;
    QTest::newRow("2E fails") << "2E" << UndefinedNumber;
    // A comma is taken as a decimal sign only before the slash; compare "3,5" above.
    QTest::newRow("comma after slash fails") << "1/2,5" << UndefinedNumber;
    QTest::newRow("two slashes fail") << "1/2/3" << UndefinedNumber;
    // The text RyC writes for the mark reads as the mark again, so an undefined result stays
    // undefined on its way through text.
    QTest::newRow("undefined reads back") << "1000000000001.199951" << UndefinedNumber;
    // clang-format on
}

void TestNumberText::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(RyC(text, true), expected);
}

void TestNumberText::textToNumberSpecialResults()
{
    // Division by zero is not a reading failure: it gives infinity, or NaN for 0/0, and not
    // UndefinedNumber.
    QVERIFY(std::isinf(RyC(QStringLiteral("2/0"), true)));
    QVERIFY(RyC(QStringLiteral("2/0"), true) > 0);
    QVERIFY(std::isnan(RyC(QStringLiteral("0/0"), true)));
    // With the flag false a failed reading gives 0 instead of UndefinedNumber, so the caller
    // cannot tell it from a real zero.
    QCOMPARE(RyC(QString(), false), 0.0);
    QCOMPARE(RyC(QStringLiteral("x"), false), 0.0);
    QCOMPARE(RyC(QStringLiteral("abc"), false), 0.0);
    QCOMPARE(RyC(QStringLiteral("1.2.3"), false), 0.0);
    // The caller's text is left alone.
    QString text = QStringLiteral("pi/2");
    // The result is ignored; the call is made to see whether reading changes the caller's string.
    RyC(text, true);
    QCOMPARE(text, QStringLiteral("pi/2"));
}

void TestNumberText::textToNumberIgnoresProcessLocale()
{
    // Once the toolkit has started, strtod would follow LC_NUMERIC; the reading must not.
    QCOMPARE(RyC(QStringLiteral("2.5"), true), 2.5);
    QCOMPARE(RyC(QStringLiteral("2,5"), true), 2.5);
}

void TestNumberText::localeInfo()
{
    // The argument separator moves to a semicolon where the comma is the decimal sign, so the two
    // never coincide in either branch.
    const RyLocaleInfo info;
    if (ryDecimalComma()) {
        QCOMPARE(info.decimalSign, QChar(','));
        QCOMPARE(info.argumentSeparator, QChar(';'));
    } else {
        QCOMPARE(info.decimalSign, QChar('.'));
        QCOMPARE(info.argumentSeparator, QChar(','));
    }
}

void TestNumberText::rounding()
{
    QCOMPARE(RyRound(2.5L), 3);
    // RyRound sends halves upwards, towards plus infinity: -2.5 becomes -2. RyC rounds the same
    // number away from zero to "-3", so the two cannot stand in for each other.
    QCOMPARE(RyRound(-2.5L), -2);
    QCOMPARE(RyRound(-2.6L), -3);
    QCOMPARE(RyRound(0.125L, 2), 0.13);
    // The same rule at two places: -0.125 goes up to -0.12, while +0.125 goes up to 0.13.
    QCOMPARE(RyRound(-0.125L, 2), -0.12);
    QCOMPARE(RyRound(1234.5678L, 0), 1235.0);
}

void TestNumberText::digits_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QChar>("expected");
    // Position 0 is the units digit, positive positions go left and negative ones right. In
    // 123.456 position 2 is the 1 and position -2 the 5.
    QTest::newRow("units") << 123.456 << 0 << QChar('3');
    QTest::newRow("hundreds") << 123.456 << 2 << QChar('1');
    QTest::newRow("hundredths") << 123.456 << -2 << QChar('5');
    QTest::newRow("beyond the number") << 123.456 << 5 << QChar('0');
    QTest::newRow("negative tens") << -123.456 << 1 << QChar('2');
    // The digit comes from the value with its tiny error evened out, so it is 7 and not the 6 the
    // double starts with.
    QTest::newRow("stored just below") << 6.9999999999 << 0 << QChar('7');
    // clang-format on
}

void TestNumberText::digits()
{
    QFETCH(double, value);
    QFETCH(int, position);
    QFETCH(QChar, expected);
    QCOMPARE(GetDigit(value, position), expected);
}

void TestNumberText::membership()
{
    QVERIFY(in(QChar('5'), Digits));
    // The decimal point belongs to Digits, so membership alone does not prove that a character is
    // a digit.
    QVERIFY(in(QChar('.'), Digits));
    QVERIFY(!in(QChar('a'), Digits));
    // The lists end with a zero element. That element is the end mark and not a member, so looking
    // for 0 fails here and in the lists below.
    QVERIFY(!in(QChar(0), Digits));
    const QChar noCharacters[] = { QChar(0) };
    QVERIFY(!in(QChar('a'), noCharacters));
    const int numbers[] = { 3, 5, 0 };
    QVERIFY(in(5, numbers));
    QVERIFY(!in(0, numbers));
    QVERIFY(!in(4, numbers));
    const double values[] = { 0.5, 2.25, 0.0 };
    QVERIFY(in(2.25, values));
    // NaN equals nothing, not even itself, so it can never be found in a list.
    QVERIFY(!in(std::nan(""), values));
    QVERIFY(!in(0.0, values));
}

void TestNumberText::trimmingAndFiltering()
{
    QString text = QStringLiteral("1.500");
    TrimRight(text, QChar('0'));
    QCOMPARE(text, QStringLiteral("1.5"));
    text = QStringLiteral("  x ");
    TrimLeft(text, QChar(' '));
    QCOMPARE(text, QStringLiteral("x "));
    text.clear();
    TrimLeft(text, QChar(' '));
    QVERIFY(text.isEmpty());
    // The string argument is a set of characters, not a prefix: "+", "-" and "+" all go, and
    // trimming stops at the 5. The "-" at the far end stays until TrimRight() is called.
    text = QStringLiteral("+-+5-");
    TrimLeft(text, QStringLiteral("+-"));
    QCOMPARE(text, QStringLiteral("5-"));
    TrimRight(text, QStringLiteral("+-"));
    QCOMPARE(text, QStringLiteral("5"));
    text = QStringLiteral("abc/def");
    // Cuts the text at the first character from the set, and that character goes too.
    SpanExcluding(text, QStringLiteral("/"));
    QCOMPARE(text, QStringLiteral("abc"));
    text = QStringLiteral("123abc");
    // Keeps the leading run of characters from the set and drops the rest.
    SpanIncluding(text, QStringLiteral("0123456789"));
    QCOMPARE(text, QStringLiteral("123"));
    text = QStringLiteral("a1b2");
    // Unlike SpanIncluding(), this picks matching characters from the whole text, so the 2 behind
    // the "b" survives.
    StripAllBut(text, QStringLiteral("0123456789"));
    QCOMPARE(text, QStringLiteral("12"));
    // An empty text holds nothing of the wrong case, so it counts as both lower and upper case.
    QVERIFY(isLowerCase(QString()));
    QVERIFY(isUpperCase(QString()));
    QVERIFY(isLowerCase(QStringLiteral("abc")));
    // A digit is not a lower-case letter, so a single one makes the whole text fail.
    QVERIFY(!isLowerCase(QStringLiteral("abc1")));
    QVERIFY(isUpperCase(QStringLiteral("XYZ")));
    QVERIFY(!isUpperCase(QStringLiteral("XyZ")));
}

void TestNumberText::hexadecimal_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("1A") << "1A" << 26;
    QTest::newRow("lower case") << "ff" << 255;
    // A character that is no hex digit counts as 0 but still shifts the others: 1 * 16 + 0 = 16.
    QTest::newRow("non-digit keeps its place") << "1g" << 16;
    // Of nine digits the last eight count: 00000001 is 1, and the leading 1 is lost.
    QTest::newRow("only eight digits count") << "100000001" << 1;
    // All 32 bits are set, which as a signed int is -1.
    QTest::newRow("wraps") << "FFFFFFFF" << -1;
    QTest::newRow("empty") << "" << 0;
    // clang-format on
}

void TestNumberText::hexadecimal()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(hexToInt(text), expected);
    QCOMPARE(hexToInt(QChar('z')), 0);
    QCOMPARE(hexToInt(QChar('b')), 11);
}

void TestNumberText::integerSquareAndPrimeTests()
{
    // 2.999999995 is 5e-9 away from 3 and still counts as whole.
    QVERIFY(isInt(2.999999995));
    QVERIFY(!isInt(2.5));
    // 2.25 is 1.5 squared, but the root has to be a whole number, within a small tolerance as the
    // next line shows.
    QVERIFY(!isSquare(2.25));
    QVERIFY(isSquare(16.0000000001));
    QVERIFY(!isSquare(-4));
    QVERIFY(!isSquare(std::nan("")));
    QVERIFY(isPrime(2));
    QVERIFY(isPrime(7919));
    // 7927 is a prime, the next one after 7919, which is the thousandth and stands at Primes[999].
    // The answer is still false, so false does not prove that a number this large is composite.
    QVERIFY(!isPrime(7927));
    QVERIFY(!isPrime(1));
    QVERIFY(!isPrime(9));
    QCOMPARE(Primes[999], 7919);
}

void TestNumberText::integerConversionIsRangeChecked()
{
    // The second argument is what comes back when the value does not fit an int; without it that
    // is 0, as the next two lines show.
    QCOMPARE(RyToInt(UndefinedNumber, -7), -7);
    QCOMPARE(RyToInt(std::numeric_limits<double>::infinity()), 0);
    QCOMPARE(RyToInt(std::nan("")), 0);
    // Cuts towards zero, where RyRound would give -4.
    QCOMPARE(RyToInt(-3.9), -3);
    QCOMPARE(RyToInt(2147483647.0), 2147483647);
    // One past the largest int, so the fallback of 1 comes back instead of a wrapped number.
    QCOMPARE(RyToInt(2147483648.0, 1), 1);
    QCOMPARE(RyRound(static_cast<long double>(UndefinedNumber)), 0);
}

void TestNumberText::hasValue_data()
{
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("value");
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("negative zero") << -0.0 << true;
    QTest::newRow("ordinary") << -2.5 << true;
    QTest::newRow("tiny") << 1e-300 << true;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << true;
    // Ordinary numbers around the marks keep their value. The marks are matched as particular
    // numbers and not as a limit, which is why 2e12 further down is fine too.
    QTest::newRow("beside the undefined number") << 1000000000001.0 << true;
    QTest::newRow("between the marks") << 1000000000001.25 << true;
    QTest::newRow("beyond the marks") << 2e12 << true;
    QTest::newRow("undefined number") << UndefinedNumber << false;
    QTest::newRow("soft undefined mark") << SoftUndefinedNumber << false;
    // A mark that has been negated on its way through a calculation must not turn into a number.
    QTest::newRow("undefined number, sign turned") << -UndefinedNumber << false;
    QTest::newRow("soft mark, sign turned") << -SoftUndefinedNumber << false;
    QTest::newRow("not a number") << std::nan("") << false;
    QTest::newRow("infinity") << infinity << false;
    QTest::newRow("minus infinity") << -infinity << false;
}

// One test for numbers, points and the text a result is shown with: a point
// has a value where both coordinates have one, and a result without a value
// reads "Undefined", never a number.
void TestNumberText::hasValue()
{
    QFETCH(double, v);
    QFETCH(bool, value);
    QCOMPARE(HasValue(v), value);
    QCOMPARE(HasValue(RyPoint(v, 1)), value);
    QCOMPARE(HasValue(RyPoint(1, v)), value);
    // One undefined coordinate is enough, so these two fail whatever the row puts in the other
    // one.
    QVERIFY(!HasValue(RyPoint(v, UndefinedNumber)));
    QVERIFY(!HasValue(RyPoint(SoftUndefinedNumber, v)));
    // Works in both directions: a value must not read "Undefined", and a missing one must.
    QCOMPARE(ResultText(v, 2) == QStringLiteral("Undefined"), !value);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
