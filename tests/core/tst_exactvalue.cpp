/*
 * Checks how a double is turned into exact text such as (3sr(2))/2 or (2pi)/3, and when it stays a
 * decimal. Tests of the text go through exact(), which hands back the finished string; others work
 * on RyExactValue itself, where Set fills a record of numerator, denominator, radicand and the pi
 * and e flags, and getExact writes that record out. The tests of findRational, sqrtRational and
 * HCF pin the arithmetic on such records, including that a search that fails leaves the caller's
 * record alone.
 */
#include "core/NumberText.h"
#include "core/RyExactValue.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <climits>
#include <cmath>

RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(RyRational)

static RyRational rational(
    qint32 numerator, qint32 denominator, qint16 radicand = 1, bool pi = false, bool e = false)
{
    // The defaults describe a plain fraction: radicand 1 stands for no root, and neither pi nor e
    // is a factor. The sign belongs to the numerator, as in rational(-3, 2, 2) for -3·√2/2.
    RyRational r;
    r.numerator = numerator;
    r.denominator = denominator;
    r.radicand = radicand;
    r.pi = pi;
    r.e = e;
    return r;
}

// Qt runs the private slots in the order they are declared. A slot with a partner named with _data
// runs once for each row that partner adds, so the two names have to stay in step.
class TestExactValue : public QObject
{
    Q_OBJECT
private slots:
    void exactForms_data();
    void exactForms();
    void formsInLowestTerms();
    void decimalFallBack_data();
    void decimalFallBack();
    void formsOnlyWithinWhatIsKnown_data();
    void formsOnlyWithinWhatIsKnown();
    void setRecordsTheForm();
    void findRational();
    void sqrtRational_data();
    void sqrtRational();
    void squares();
    void highestCommonFactor_data();
    void highestCommonFactor();
};

void TestExactValue::exactForms_data()
{
    // QFETCH finds a column by name, but a row's values must match the columns in order and exact
    // type: 2 instead of 2.0 would stop the test.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const double r2 = std::sqrt(2.0);
    QTest::newRow("half") << 0.5 << "(1)/2";
    QTest::newRow("three quarters") << 0.75 << "(3)/4";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("negative half") << -0.5 << "(-1)/2";
    QTest::newRow("negative three quarters") << -0.75 << "(-3)/4";
    QTest::newRow("third") << 1.0 / 3 << "(1)/3";
    // 0.3333333 lies 3.3·10⁻⁸ from a third and is taken for it; 0.333 lies 3.3·10⁻⁴ away and gets
    // its own fraction, 333/1000.
    QTest::newRow("rounded third") << 0.3333333 << "(1)/3";
    QTest::newRow("0.333") << 0.333 << "(333)/1000";
    QTest::newRow("22/7") << 22.0 / 7 << "(22)/7";
    QTest::newRow("root 2") << r2 << "sr(2)";
    QTest::newRow("root 2 over 2") << r2 / 2 << "(sr(2))/2";
    QTest::newRow("2 root 3") << 2 * std::sqrt(3.0) << "2sr(3)";
    QTest::newRow("root 6 as two roots") << std::sqrt(6.0) << "sr(2)sr(3)";
    QTest::newRow("3 root 2 over 2") << 3 * r2 / 2 << "(3sr(2))/2";
    QTest::newRow("root 3 over 3") << std::sqrt(3.0) / 3 << "(sr(3))/3";
    // 30030 is 2·3·5·7·11·13 and still fits the 16-bit radicand, whose limit is 32767. The text
    // gives one root per prime factor rather than sr(30030).
    QTest::newRow("root of 30030") << std::sqrt(30030.0) << "sr(2)sr(3)sr(5)sr(7)sr(11)sr(13)";
    QTest::newRow("pi") << RyPi << "pi";
    QTest::newRow("minus pi") << -RyPi << "-1pi";
    QTest::newRow("2 pi over 3") << 2 * RyPi / 3 << "(2pi)/3";
    QTest::newRow("root 2 pi") << r2 * RyPi << "sr(2)pi";
    QTest::newRow("e") << RyE << "e";
    QTest::newRow("5e over 2") << 5 * RyE / 2 << "(5e)/2";
    QTest::newRow("root 5 e") << std::sqrt(5.0) * RyE << "sr(5)e";
    // Found at the first denominator in table order, 250, and written in
    // lowest terms.
    QTest::newRow("first denominator in table order") << 123.456 << "(15432)/125";
    QTest::newRow("eight elevenths, found over 33") << -8.0 / 11 << "(-8)/11";
    QTest::newRow("3/28, found over 700") << 3.0 / 28 << "(3)/28";
    QTest::newRow("root form over a multiple") << 3 * std::sqrt(2.0) / 4 << "(3sr(2))/4";
    QTest::newRow("close enough at 81") << 1.2345678 << "(100)/81";
}

void TestExactValue::exactForms()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(exact(value, -1, true), expected);
}

// Every fraction n/d in lowest terms with d up to 100 that the search finds,
// plain and as a multiple of pi, either sign, is written in lowest terms and
// as its own value.
void TestExactValue::formsInLowestTerms()
{
    // Counts the forms compared with their own value. Values without a form are skipped below, so
    // without this count a search that found nothing would pass.
    int found = 0;
    for (int d = 1; d <= 100; ++d)
        for (int n = 1; n < 2 * d; ++n) {
            // A pair with a common factor would expect the wrong text: 2/4 is rightly written
            // (1)/2. Its value is covered by the reduced pair anyway.
            if (HCF(n, d) != 1)
                continue;
            for (const bool pi : { false, true })
                for (const int sign : { 1, -1 }) {
                    const double value = sign * n * (pi ? RyPi : 1.0) / d;
                    RyExactValue form;
                    form.Set(value, true);
                    if (!form.isExact || form.rational.numerator == 0)
                        continue;
                    const RyRational& r = form.rational;
                    RY_VERIFY2(HCF(r.numerator, r.denominator) == 1,
                        QStringLiteral("%1%2/%3 is written %4")
                            .arg(sign * n)
                            .arg(pi ? "pi" : "")
                            .arg(d)
                            .arg(form.getExact()));
                    // A form of another kind can be near enough to be taken first, as -365π/2
                    // becomes -52174/91 further down. Such a form has to be in lowest terms but
                    // cannot be compared with n and d.
                    if (r.radicand == 1 && r.pi == pi && !r.e) {
                        RY_VERIFY2(r.numerator == sign * n && r.denominator == d,
                            QStringLiteral("%1/%2 is written %3").arg(sign * n).arg(d).arg(form.getExact()));
                        ++found;
                    }
                }
        }
    QVERIFY(found > 0);
}

void TestExactValue::decimalFallBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("tryExact");
    QTest::addColumn<QString>("expected"); // with a decimal point; empty: RyC(value, places)
    // 0.0005 would show in four places, yet it is written 0: with tryExact set, values up to 0.001
    // count as zero, while 0.0011 does not.
    QTest::newRow("tiny is zero") << 0.0005 << 4 << true << "0";
    QTest::newRow("-0.001 is zero") << -0.001 << 4 << true << "0";
    QTest::newRow("zero") << 0.0 << -1 << true << "0";
    QTest::newRow("square search finds numerator 0") << 0.0011 << 4 << true << "0.0011";
    QTest::newRow("not asked") << 0.5 << 3 << false << "0.5";
    QTest::newRow("one over pi") << 1 / RyPi << -1 << true << "0.31831";
    QTest::newRow("numerator beyond 32 bits") << 5e9 << -1 << true << "5000000000";
    QTest::newRow("numerator just beyond 32 bits") << 2147483648.0 << -1 << true << "2147483648";
    QTest::newRow("largest 32-bit numerator") << 2147483647.0 << -1 << true << "2147483647";
    // 39270 is 2·3·5·7·11·17: its primes are small, so the size of the radicand, above 32767, is
    // what rules the form out. 547 fits 16 bits and is refused for being a prime above 541.
    QTest::newRow("radicand beyond 16 bits") << std::sqrt(39270.0) << -1 << true << "198.166597";
    QTest::newRow("radicand with a prime above 541") << std::sqrt(547.0) << -1 << true << "23.388031";
    QTest::newRow("not a number") << std::nan("") << 2 << true << "";
    QTest::newRow("infinity") << HUGE_VAL << 2 << true << "";
}

void TestExactValue::decimalFallBack()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(bool, tryExact);
    QFETCH(QString, expected);
    // An empty expectation stands for whatever RyC writes, so a row cannot ask for empty text. The
    // literals are spelt with a point and need the comma put in; RyC's own text is compared as it
    // comes.
    if (expected.isEmpty())
        expected = RyC(value, places);
    else if (ryDecimalComma())
        expected.replace('.', ',');
    QCOMPARE(exact(value, places, tryExact), expected);
}

void TestExactValue::formsOnlyWithinWhatIsKnown_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("knownTo");
    QTest::addColumn<QString>("expected"); // empty: RyC(value, -1)
    // The points of 2 sin(x²) that the searches accept forms for, each some
    // 10⁻⁷ from the point: a minimum at -√(71π/2), a root at √(5π), an
    // inflection where tan(x²) = 1/(2x²).
    const double minimum = -std::sqrt(71 * RyPi / 2);
    const double root = std::sqrt(5 * RyPi);
    const double inflection = 9.3792471967;
    QTest::newRow("minimum of 2 sin(x²), unbounded: the table's form")
        << minimum << KnownExactly << "(-1sr(2)sr(5)sr(113)pi)/10";
    QTest::newRow("minimum of 2 sin(x²), known to 10⁻¹²") << minimum << 1e-12 << "";
    QTest::newRow("root of 2 sin(x²)") << root << 1e-12 << "";
    QTest::newRow("inflection of 2 sin(x²)") << inflection << 1e-10 << "";
    // Each search goes on past a form that lies too far to one that fits:
    // the plain fraction lies 6·10⁻⁸ from 365π/2, the multiple of π on it.
    QTest::newRow("-365π/2, unbounded: the first fraction")
        << -365 * RyPi / 2 << KnownExactly << "(-52174)/91";
    QTest::newRow("-365π/2, known: its own form") << -365 * RyPi / 2 << 1e-12 << "(-365pi)/2";
    // Forms that are the value stay.
    QTest::newRow("a third") << 1.0 / 3 << 1e-15 << "(1)/3";
    QTest::newRow("root 2 over 2") << std::sqrt(2.0) / 2 << 1e-15 << "(sr(2))/2";
    // The value is 5·10⁻⁹ from e and known to 10⁻⁸, so e is within the bound. In the next row a
    // third is 3.3·10⁻⁸ away against a bound of 10⁻⁹, and the form is refused although exactForms,
    // which passes no bound, accepts it.
    QTest::newRow("e, known to 10⁻⁸") << RyE + 5e-9 << 1e-8 << "e";
    QTest::newRow("0.3333333 is no third to 10⁻⁹") << 0.3333333 << 1e-9 << "";
    QTest::newRow("1.570796 is no π/2 to 10⁻⁹") << 1.570796 << 1e-9 << "";
}

// A form is a value's where the form's own value lies within what is known
// of it; the search takes the first such denominator in the table's order.
void TestExactValue::formsOnlyWithinWhatIsKnown()
{
    QFETCH(double, value);
    QFETCH(double, knownTo);
    QFETCH(QString, expected);
    if (expected.isEmpty())
        expected = RyC(value, -1);
    QCOMPARE(exact(value, -1, true, ExactZeroLimit, knownTo), expected);
}

void TestExactValue::setRecordsTheForm()
{
    RyExactValue v;
    v.Set(0.0011, true);
    QVERIFY(v.isExact);
    // A numerator of 0 counts as a form here, with radicand 0, but its text is empty; exact() then
    // shows the decimal 0.0011, as decimalFallBack expects.
    QCOMPARE(v.rational, rational(0, 1, 0));
    QCOMPARE(v.getExact(), QString());

    v.Set(-3 * std::sqrt(2.0) / 2, true);
    QVERIFY(v.isExact);
    QCOMPARE(v.rational, rational(-3, 2, 2));
    QCOMPARE(v.getExact(), QString("(-3sr(2))/2"));

    v.Set(0.5, false);
    QVERIFY(!v.isExact);
    QCOMPARE(v.value, 0.5);
    QCOMPARE(v.rational, rational(0, 0, 1));

    // A form the record cannot hold leaves the record as it was reset.
    v.Set(5e9, true);
    QVERIFY(!v.isExact);
    QCOMPARE(v.rational, rational(0, 0, 1));

    RyRational kept = rational(7, 9, 3, true);
    QVERIFY(!v.findExact(kept, 1 / RyPi));
    QCOMPARE(kept, rational(7, 9, 3, true));
}

void TestExactValue::findRational()
{
    RyExactValue v;
    RyRational r = rational(5, 5, 3, true, false);
    QVERIFY(v.findRational(r, 0.5, 1e-5));
    QCOMPARE(r, rational(1, 2, 3, true, false)); // only numerator and denominator change
    QVERIFY(v.findRational(r, -0.5, 1e-5));
    QCOMPARE(r, rational(-1, 2, 3, true, false));
    QVERIFY(v.findRational(r, 0.123456789, 1e-5));
    QCOMPARE(r, rational(10, 81, 3, true, false));

    r = rational(4, 4);
    // Neither value gets a fraction, and for -3·10⁹ even the numerator over 1 is beyond 32 bits.
    // 4/4 is not in lowest terms, so a rewritten record would be seen.
    QVERIFY(!v.findRational(r, 0.7390851332, 1e-5));
    QCOMPARE(r, rational(4, 4));
    QVERIFY(!v.findRational(r, -3e9, 1e-5));
    QCOMPARE(r, rational(4, 4));
}

void TestExactValue::sqrtRational_data()
{
    QTest::addColumn<RyRational>("input");
    QTest::addColumn<bool>("held");
    QTest::addColumn<RyRational>("expected");
    QTest::newRow("8/1") << rational(8, 1) << true << rational(2, 1, 2);
    QTest::newRow("1/2") << rational(1, 2) << true << rational(1, 2, 2);
    QTest::newRow("0/5") << rational(0, 5) << true << rational(0, 5, 0);
    QTest::newRow("18/4 square denominator") << rational(18, 4) << true << rational(3, 2, 2);
    QTest::newRow("9/1 square of a prime") << rational(9, 1) << true << rational(3, 1, 1);
    QTest::newRow("36/1 square") << rational(36, 1) << true << rational(6, 1, 1);
    QTest::newRow("factors clear pi and e") << rational(2, 1, 1, true, true) << true << rational(1, 1, 2);
    QTest::newRow("radicand too large") << rational(39270, 1) << false << rational(39270, 1);
    QTest::newRow("prime beyond the root text") << rational(547, 1) << false << rational(547, 1);
    QTest::newRow("negative") << rational(-2, 1) << false << rational(-2, 1);
    QTest::newRow("largest numerator") << rational(INT_MAX, 1000) << false << rational(INT_MAX, 1000);
}

void TestExactValue::sqrtRational()
{
    QFETCH(RyRational, input);
    QFETCH(bool, held);
    QFETCH(RyRational, expected);
    RyExactValue v;
    // The root replaces the argument in place. A refused row expects its own input back, which
    // checks that nothing was half written.
    QCOMPARE(v.sqrtRational(input), held);
    QCOMPARE(input, expected);
}

void TestExactValue::squares()
{
    QVERIFY(RyExactValue::isSquare(49));
    QVERIFY(RyExactValue::isSquare(0));
    QVERIFY(RyExactValue::isSquare(1));
    QVERIFY(!RyExactValue::isSquare(50));
    QVERIFY(!RyExactValue::isSquare(-4));
    // 181², the largest square a 16-bit radicand can hold.
    QVERIFY(RyExactValue::isSquare(32761));
}

void TestExactValue::highestCommonFactor_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("12, 18") << 12 << 18 << 6;
    QTest::newRow("signs ignored") << -12 << 18 << 6;
    QTest::newRow("coprime") << 8 << 15 << 1;
    QTest::newRow("large common prime") << 2 * 541 << 3 * 541 << 541;
    QTest::newRow("prime beyond the table") << 7927 * 2 << 7927 * 3 << 7927;
    QTest::newRow("zero and 12") << 0 << 12 << 12;
    // Zero and zero gives 1, not 0, so a caller can divide both by the result.
    QTest::newRow("zero and zero") << 0 << 0 << 1;
    // The magnitude of INT_MIN, 2³¹, does not fit an int. With itself the answer is 2³⁰, the
    // largest power of two that does; with 6 it is 2.
    QTest::newRow("smallest int") << INT_MIN << INT_MIN << (1 << 30);
    QTest::newRow("smallest int and 6") << INT_MIN << 6 << 2;
}

void TestExactValue::highestCommonFactor()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(HCF(a, b), expected);
}

QTEST_GUILESS_MAIN(TestExactValue)
#include "tst_exactvalue.moc"
