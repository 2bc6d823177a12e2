/*
 * Feeds typed number text to the program's readers and compares what comes back: decimal values
 * from EvaluateEx and String2Decimal, exact numerator, denominator and factor flags from
 * ReadExtFraction. The way back is checked as well, through SimplifyFraction and Fraction2String.
 * Most slots are table driven: Qt Test runs the slot once per row of the function with the same
 * name plus _data, and QFETCH picks up that row's columns. The last table ties the readers
 * together by giving them the same number in its shown and its typed form. Slots build their own
 * constant sets, so no state passes from one to the next.
 */
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"
#include "core/TypedNumber.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(ExtFraction)

static const long double pi = RyPi;
// Kept in long double so that products such as 3 * pi / 4 are rounded to double once, by the cast
// in the row, and not at each step.
static const long double e = RyE;
static const double infinity = std::numeric_limits<double>::infinity();

// Equal within a rounding of the last places; infinities and not-a-number compare as themselves.
static bool sameNumber(double actual, double expected)
{
    // Not-a-number is unequal even to itself, so it has to be recognised before any comparison.
    if (std::isnan(expected))
        return std::isnan(actual);
    // Infinity minus infinity is not-a-number and would fail the tolerance test below, so
    // infinities are compared directly and by sign.
    if (std::isinf(expected))
        return actual == expected;
    // The tolerance is relative above 1 and absolute below: an expected 30 allows 3e-14, an
    // expected 0.5 allows 1e-15. An actual value that is not-a-number fails here, because
    // comparing it gives false.
    return std::fabs(actual - expected) <= 1e-15 * std::max(1.0, std::fabs(expected));
}

// Builds an expected fraction; a letter found anywhere in `factors` sets its flag, so the order of
// the letters carries no meaning. "pe" sets pi and e and leaves the constants off.
static ExtFraction fraction(qint64 numerator, qint64 denominator, const char* factors = "")
{
    ExtFraction f;
    f.numerator = numerator;
    f.denominator = denominator;
    const QString letters = QLatin1String(factors);
    f.pi = letters.contains(QLatin1Char('p'));
    f.e = letters.contains(QLatin1Char('e'));
    f.a = letters.contains(QLatin1Char('a'));
    f.b = letters.contains(QLatin1Char('b'));
    f.c = letters.contains(QLatin1Char('c'));
    f.d = letters.contains(QLatin1Char('d'));
    f.m = letters.contains(QLatin1Char('m'));
    return f;
}

class TestTypedNumber : public QObject
{
    Q_OBJECT
private slots:
    void evaluateWithoutConstants_data();
    void evaluateWithoutConstants();
    void string2DecimalReadsTextAsGiven();
    void evaluateWithConstants_data();
    void evaluateWithConstants();
    void readExtFraction_data();
    void readExtFraction();
    void simplifyFraction_data();
    void simplifyFraction();
    void fraction2String_data();
    void fraction2String();
    void constantValueFollowsItsText();
    void shownCharactersReadAsTyped_data();
    void shownCharactersReadAsTyped();
};

void TestTypedNumber::evaluateWithoutConstants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty text is 1") << "" << 1.0;
    QTest::newRow("no number is 0") << "xyz" << 0.0;
    // Qt Test requires a streamed value to have exactly the column's type, hence the casts from
    // long double to double.
    QTest::newRow("pi/4") << "pi/4" << double(pi / 4);
    QTest::newRow("upper case is read lower case") << "3PI/4" << double(3 * pi / 4);
    QTest::newRow("comma reads as point") << "2,5" << 2.5;
    QTest::newRow("point whatever the locale") << "2.5" << 2.5;
    QTest::newRow("third") << "1/3" << double(1.0L / 3);
    QTest::newRow("minus pi") << "-pi" << double(-pi);
    // With the e taken out, "1-5" is left and its leading number is 1, so the result is e and not
    // 0.00001.
    QTest::newRow("e is always a factor") << "1e-5" << double(e);
    QTest::newRow("capital E is e too") << "1E3" << double(13 * e);
    QTest::newRow("pi times e") << "pie" << double(pi * e);
    // Removing the factor leaves "23", so the digits on both sides form one number instead of
    // being multiplied to 6.
    QTest::newRow("digits join around a factor") << "2pi3" << double(23 * pi);
    QTest::newRow("k is no factor and stops the number") << "2k" << 2.0;
    // A sign without digits still counts as a number of size 1, which is what lets "-pi" mean
    // minus one times pi.
    QTest::newRow("lone minus") << "-" << -1.0;
    QTest::newRow("lone slash") << "/" << 1.0;
    QTest::newRow("leading blanks and plus") << "  +7" << 7.0;
    QTest::newRow("two signs lead no number") << "--5" << 0.0;
    QTest::newRow("hexadecimal as the C library reads it") << "0x10" << 16.0;
    QTest::newRow("decimal denominator") << "3/1.5" << 2.0;
    // A factor after the slash belongs to the denominator: the next row gives 1/(2pi), about
    // 0.159, and not pi/2.
    QTest::newRow("pi in the denominator divides") << "1/pi" << double(1 / pi);
    QTest::newRow("factor with a denominator number") << "1/2pi" << double(1 / (2 * pi));
    QTest::newRow("e in the denominator divides") << "e/e" << 1.0;
    QTest::newRow("zero denominator") << "2/0" << infinity;
    QTest::newRow("zero over zero") << "0/0" << std::numeric_limits<double>::quiet_NaN();
    // Ten to the power 400 lies above the largest double, about 1.8e308, so it has to arrive as
    // infinity once narrowed to double.
    QTest::newRow("beyond the double range") << "1" + QString(400, QLatin1Char('0')) << infinity;
    // The escape takes exactly four hexadecimal digits, so the text is 3, the minus sign, 2. No
    // subtraction is carried out: the leading number 3 is the result.
    QTest::newRow("non-Latin characters stop the number") << QString::fromUtf8("3\u22122") << 3.0;
    QTest::newRow("letters without a set count nothing") << "a/2" << 0.5;
}

void TestTypedNumber::evaluateWithoutConstants()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Without a constant set the letters a, b, c, d and m count as 1, which is why "a/2" gives
    // 0.5.
    const long double value = EvaluateEx(text, nullptr);
    QVERIFY2(sameNumber(static_cast<double>(value), expected),
        qPrintable(QStringLiteral("%1 gave %2").arg(text).arg(double(value), 0, 'g', 17)));
}

void TestTypedNumber::string2DecimalReadsTextAsGiven()
{
    // The lower-casing and the comma belong to EvaluateEx.
    QCOMPARE(String2Decimal(QStringLiteral("2,5")), 2.0);
    // Capitals are not recognised as the factor here and no number leads the text, so the result
    // is 0, where EvaluateEx would give pi.
    QCOMPARE(String2Decimal(QStringLiteral("PI")), 0.0);
    // The capital E stays an exponent for this reader, giving 1000; EvaluateEx lower-cases it
    // first and reads 13 times e.
    QCOMPARE(String2Decimal(QStringLiteral("1E3")), 1000.0);
    QCOMPARE(String2Decimal(QStringLiteral("pi/2")), 1.5707963267948966);
}

void TestTypedNumber::evaluateWithConstants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // With a = 3, b = 5, c = 1/2, d = -2, m = 10, k = 7.
    QTest::newRow("a/2") << "a/2" << 1.5;
    QTest::newRow("two constants") << "2ab" << 30.0;
    // The constants multiply to 3 * 5 * 0.5 * -2 * 10 = -150, so the expected value is -150 pi.
    QTest::newRow("every constant and pi") << "abcdmpi" << double(3 * 5 * 0.5L * -2 * 10 * pi);
    QTest::newRow("constant in the denominator divides") << "1/2a" << double(1.0L / 6);
    // The constant k does have a value in the set, 7, yet its letter is no factor: "k" holds no
    // number and gives 0.
    QTest::newRow("k is never a factor") << "k" << 0.0;
    QTest::newRow("v is never a factor") << "2v" << 2.0;
    QTest::newRow("upper case constant") << "A" << 3.0;
}

void TestTypedNumber::evaluateWithConstants()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Indexes 0 to 5 stand for a, b, c, d, m and k in that order; the rows rely on these values,
    // so both have to change together.
    RyConstantSet set;
    set.constant(0)->setValue(3);
    set.constant(1)->setValue(5);
    // Set through text and not as a number, so the row that uses c also depends on the constant
    // evaluating "1/2" to 0.5.
    set.constant(2)->adjustValue(QStringLiteral("1/2"));
    set.constant(3)->setValue(-2);
    set.constant(4)->setValue(10);
    set.constant(5)->setValue(7);
    QVERIFY(sameNumber(static_cast<double>(EvaluateEx(text, &set)), expected));
}

void TestTypedNumber::readExtFraction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<ExtFraction>("expected");
    QTest::newRow("3pi/4") << "3pi/4" << true << fraction(3, 4, "p");
    QTest::newRow("missing numerator is 1") << "pie" << true << fraction(1, 1, "pe");
    QTest::newRow("lone minus") << "-pi/2" << true << fraction(-1, 2, "p");
    QTest::newRow("empty text") << "" << true << fraction(1, 1);
    QTest::newRow("constant letters") << "2ab/3" << true << fraction(2, 3, "ab");
    // The e becomes a flag and the integer is read from the remaining "1-5", which stops at the
    // minus sign and gives 1.
    QTest::newRow("exponent text reads its leading integer") << "1e-5" << true << fraction(1, 1, "e");
    QTest::newRow("largest numerator")
        << "9223372036854775807" << true << fraction(std::numeric_limits<qint64>::max(), 1);
    // This is 2^63, one more than a qint64 holds. The read has to be refused, not wrapped or
    // clamped; the next row does the same just below the negative limit.
    QTest::newRow("numerator beyond 64 bits") << "9223372036854775808" << false << ExtFraction();
    QTest::newRow("denominator beyond 64 bits") << "1/-9223372036854775809" << false << ExtFraction();
    // A fraction has a single flag for pi, and Fraction2String writes it beside the numerator, so
    // pi as a divisor has no exact form and the read reports false.
    QTest::newRow("factor in the denominator") << "1/pi" << false << ExtFraction();
}

void TestTypedNumber::readExtFraction()
{
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(ExtFraction, expected);
    ExtFraction read;
    QCOMPARE(ReadExtFraction(text, read), exact);
    // After a refused read the contents of `read` are not part of this check; only the returned
    // flag matters.
    if (exact)
        QCOMPARE(read, expected);
}

void TestTypedNumber::simplifyFraction_data()
{
    QTest::addColumn<ExtFraction>("input");
    QTest::addColumn<ExtFraction>("expected");
    QTest::newRow("common twos and threes") << fraction(6, 8, "p") << fraction(3, 4, "p");
    QTest::newRow("sign stays on the numerator") << fraction(-6, 8) << fraction(-3, 4);
    // This row and the next share the prime 13, yet only 26/169 is divided by it. How far the
    // primes are tried depends on the numbers, so a result is not necessarily in lowest terms.
    QTest::newRow("prime beyond the bound stays") << fraction(13, 26) << fraction(13, 26);
    QTest::newRow("prime within the bound") << fraction(26, 169) << fraction(2, 13);
    QTest::newRow("zero numerator") << fraction(0, 6) << fraction(0, 1);
    // Every prime divides zero, so dividing while both sides are divisible would go on forever
    // here; the call has to return with the fraction unchanged.
    QTest::newRow("zero over zero stops") << fraction(0, 0) << fraction(0, 0);
    // Zero is divisible by every prime, so the numerator alone limits the reduction: 12 loses its
    // factors 2, 2 and 3 and ends at 1.
    QTest::newRow("zero denominator") << fraction(12, 0) << fraction(1, 0);
    // The magnitude of this numerator, 2^63, does not fit a qint64, so the reduction must work
    // without negating it.
    QTest::newRow("most negative numerator") << fraction(std::numeric_limits<qint64>::min(), 2)
                                             << fraction(std::numeric_limits<qint64>::min() / 2, 1);
    // Both share the prime 1000003, far beyond the table: the walk ends at its last entry.
    QTest::newRow("end of the prime table") << fraction(1000003LL * 1000033LL, 1000003LL * 1000037LL)
                                            << fraction(1000003LL * 1000033LL, 1000003LL * 1000037LL);
}

void TestTypedNumber::simplifyFraction()
{
    QFETCH(ExtFraction, input);
    QFETCH(ExtFraction, expected);
    // The fraction is simplified in place, so `input` holds the result from here on.
    SimplifyFraction(input);
    QCOMPARE(input, expected);
}

void TestTypedNumber::fraction2String_data()
{
    QTest::addColumn<ExtFraction>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3pi/4") << fraction(3, 4, "p") << "3pi/4";
    // A numerator of 1 or -1 is left out beside pi or e, keeping only the sign; a zero is written,
    // as in "0pi".
    QTest::newRow("-pi/2") << fraction(-1, 2, "p") << "-pi/2";
    QTest::newRow("pie") << fraction(1, 1, "pe") << "pie";
    QTest::newRow("0pi") << fraction(0, 1, "p") << "0pi";
    QTest::newRow("2a/3") << fraction(2, 3, "a") << "2a/3";
    // Only pi and e hide the 1. A constant letter by itself does not, so the text is "1a" where pi
    // would give "pi".
    QTest::newRow("one with a constant keeps its 1") << fraction(1, 1, "a") << "1a";
    QTest::newRow("plain one") << fraction(1, 1) << "1";
    // The flags keep no order, so the writer sets its own: pi, e, then a, b, c, d, m, whatever
    // order the letters were given in.
    QTest::newRow("letters in order") << fraction(5, 7, "mdcbaep") << "5pieabcdm/7";
}

void TestTypedNumber::fraction2String()
{
    QFETCH(ExtFraction, input);
    QFETCH(QString, expected);
    QCOMPARE(Fraction2String(input), expected);
}

void TestTypedNumber::constantValueFollowsItsText()
{
    RyConstantSet set;
    RyConstant& a = *set.constant(0);
    QCOMPARE(a.value(), 1.0);
    a.adjustValue(QStringLiteral("pi/2"));
    QCOMPARE(a.value(), 1.5707963267948966);
    a.setValue(-2.5);
    QCOMPARE(a.value(), -2.5);
    a.adjustValue(QStringLiteral("abc"));
    QCOMPARE(a.value(), UndefinedNumber);
    // Empty text makes a constant undefined, whereas EvaluateEx reads empty text as 1.
    a.adjustValue(QString());
    QCOMPARE(a.value(), UndefinedNumber);
    a.adjustValue(QStringLiteral("4"));
    QCOMPARE(a.value(), 4.0);
    // `a` is a reference into the set, so this copies the contents of constant 5 over constant 0
    // and does not rebind it. The untouched constant 5 is 1, which must replace the 4.
    a = *set.constant(5);
    QCOMPARE(a.value(), 1.0);
}

// The characters the program shows in numbers read as their typed forms in
// every reader of number fields: the minus sign U+2212 as "-", π as "pi",
// and a product sign between a number and its factor letters as nothing.
void TestTypedNumber::shownCharactersReadAsTyped_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value"); // read by RyC
    // A local double makes sure the streamed value matches the column's type.
    const double undefined = UndefinedNumber;
    QTest::newRow("minus sign") << "\u22122"
                                << "-2" << -2.0;
    QTest::newRow("pi") << "\u03C0/2"
                        << "pi/2" << double(pi / 2);
    QTest::newRow("minus pi") << "\u2212\u03C0/4"
                              << "-pi/4" << double(-pi / 4);
    QTest::newRow("middle dot") << "2\u00B7\u03C0"
                                << "2pi" << double(2 * pi);
    QTest::newRow("dot operator") << "3\u22C5\u03C0/4"
                                  << "3pi/4" << double(3 * pi / 4);
    QTest::newRow("times sign") << "2\u00D7\u03C0"
                                << "2pi" << double(2 * pi);
    QTest::newRow("asterisk before pi") << "2*pi"
                                        << "2pi" << double(2 * pi);
    QTest::newRow("asterisk after pi") << "\u03C0*2"
                                       << "pi2" << double(2 * pi);
    QTest::newRow("product with e") << "\u22123\u00B7e"
                                    << "-3e" << double(-3 * e);
    // RyC refuses a factor in the denominator, while EvaluateEx divides by it; the column
    // describes RyC alone.
    QTest::newRow("pi in a denominator") << "1/2\u03C0"
                                         << "1/2pi" << undefined;
    // Here the product sign must not vanish: dropping it would turn 2 times 3 into 23. The row
    // after it guards the same joining of digits across pi.
    QTest::newRow("product of two numbers") << "2\u00B73"
                                            << "2*3" << undefined;
    QTest::newRow("digits on both sides of pi") << "2\u00B7\u03C0\u00B73"
                                                << "2*pi*3" << undefined;
    QTest::newRow("e times e") << "e\u00B7e"
                               << "e*e" << undefined;
    QTest::newRow("dangling product") << "e\u00D7"
                                      << "e*" << undefined;
    QTest::newRow("product in a denominator") << "1/2\u00B7\u03C0"
                                              << "1/2*pi" << undefined;
    QTest::newRow("minus sign with a decimal") << "\u22120.5"
                                               << "-0.5" << -0.5;
}

void TestTypedNumber::shownCharactersReadAsTyped()
{
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QVERIFY(sameNumber(RyC(shown, true), value));
    QVERIFY(sameNumber(RyC(typed, true), value));
    // The other readers have no expected value in the table; they only have to give the same
    // answer for both forms, even where RyC finds the text undefined.
    QVERIFY(sameNumber(double(EvaluateEx(shown)), double(EvaluateEx(typed))));
    QVERIFY(sameNumber(String2Decimal(shown), String2Decimal(typed)));
    QCOMPARE(RyEExtendedFraction::TestNum(shown), RyEExtendedFraction::TestNum(typed));
    ExtFraction fromShown, fromTyped;
    QCOMPARE(ReadExtFraction(shown, fromShown), ReadExtFraction(typed, fromTyped));
    // Compared even when both reads were refused, so a refusal has to leave equal contents behind
    // for the two forms.
    QCOMPARE(fromShown, fromTyped);
    RyEExtendedFraction step(shown);
    QCOMPARE(step.ScalarMultiple(2, nullptr), RyEExtendedFraction(typed).ScalarMultiple(2, nullptr));
}

// The test class is declared in a source file, so the generated moc code has to be included after
// it for its slots to be found.
QTEST_GUILESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
