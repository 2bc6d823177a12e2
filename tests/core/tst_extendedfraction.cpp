/*
 * Checks arithmetic on numbers kept as text, from plain fractions to multiples of pi and of
 * constant letters. An operation reads the stored text and its argument, replaces the stored text
 * with the result and returns whether it could read them as numbers; Get then gives the text back,
 * or a clock time when showAsTime is set. Results stay reduced fractions while the factors match
 * and the integers fit, and turn into decimals otherwise. Expected decimals with a separator pass
 * through ryLocalised, as the separator follows the setting in use.
 */
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"

#include "RyTestSupport.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

class TestExtendedFraction : public QObject
{
    Q_OBJECT
private slots:
    void testNum_data();
    void testNum();
    void add_data();
    void add();
    void subtract_data();
    void subtract();
    void scalarMultiple_data();
    void scalarMultiple();
    void scalarDiv_data();
    void scalarDiv();
    void scalarMultipleUsesTheConstantSetForDecimals();
    void timeOfDay_data();
    void timeOfDay();
    void zeroOverZeroEnds();
};

void TestExtendedFraction::testNum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // Kind 2 is a text that can be worked on exactly, 1 a decimal and 0 no number. Empty text is
    // of kind 2 as well, and add shows that it counts as 1.
    QTest::newRow("zero") << "0" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("pi") << "pi" << 2;
    QTest::newRow("fraction of pi") << "3pi/4" << 2;
    QTest::newRow("constant letters") << "-2abcdm/3" << 2;
    QTest::newRow("macron minus") << QString::fromUtf8("\u00af3") << 2;
    QTest::newRow("decimal point") << "2.5" << 1;
    // TestNum takes the comma for a decimal point only under the comma setting. Add is more
    // lenient: its row with 0,5 expects success under either.
    QTest::newRow("decimal comma") << "2,5" << (ryDecimalComma() ? 1 : 0);
    QTest::newRow("expression") << "x+1" << 0;
    QTest::newRow("p alone") << "p" << 0;
    QTest::newRow("i alone") << "i" << 0;
    QTest::newRow("two slashes") << "1/2/3" << 0;
    QTest::newRow("k is no factor") << "2k" << 0;
}

void TestExtendedFraction::testNum()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QCOMPARE(RyEExtendedFraction::TestNum(text), kind);
}

void TestExtendedFraction::add_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quarters of pi") << "pi/4"
                                    << "pi/4" << true << "pi/2";
    QTest::newRow("thirds and sixths") << "1/3"
                                       << "1/6" << true << "1/2";
    QTest::newRow("sixths") << "1/6"
                            << "1/6" << true << "1/3";
    QTest::newRow("twenty-seconds") << "5/22"
                                    << "6/22" << true << "1/2";
    QTest::newRow("negative pi") << "-pi"
                                 << "pi/4" << true << "-3pi/4";
    // Zero carries no pi, which would otherwise make this a mixed sum and a decimal like 1 + pi;
    // instead the sum takes the factors of the other side.
    QTest::newRow("zero takes the other factors") << "0"
                                                  << "pi" << true << "pi";
    QTest::newRow("plus zero") << "pi"
                               << "0" << true << "pi";
    QTest::newRow("same constant") << "2a"
                                   << "3a" << true << "5a";
    QTest::newRow("empty text counts 1") << ""
                                         << "1" << true << "2";
    QTest::newRow("mixed pi is decimal") << "1"
                                         << "pi" << true << ryLocalised("4.141592653589793");
    QTest::newRow("decimal text") << "1/3"
                                  << "0.5" << true << ryLocalised("0.8333333333333333");
    QTest::newRow("decimal comma text") << "1/3"
                                        << "0,5" << true << ryLocalised("0.8333333333333333");
    // Both letters count 1 here, so 2a + 3b gives 2 + 3 = 5.
    QTest::newRow("different constants are decimal") << "2a"
                                                     << "3b" << true << "5";
    QTest::newRow("pi in a denominator is decimal") << "1/pi"
                                                    << "1" << true << ryLocalised("1.3183098861837907");
    // A sum that is no decimal of six places keeps every digit it needs to
    // read back as the value (the doubles nearest 1 + pi, 1/3 + 0.5, 1 + 1/pi,
    // and 2^-31 at the 17 places a decimal is written with at most).
    // An exact sum would wrap around; the decimal sum keeps the value.
    QTest::newRow("numerator overflow") << "9223372036854775807"
                                        << "1" << true << "9223372036854775808";
    // Multiplying the denominators gives 2⁶⁴, beyond 64 bits, so the sum 2⁻³¹ is formed as a
    // decimal.
    QTest::newRow("denominator overflow") << "1/4294967296"
                                          << "1/4294967296" << true << ryLocalised("0.00000000046566129");
    QTest::newRow("stored text not a number") << "x"
                                              << "1" << false << "";
    // A failed Add does not keep the old value: the stored 1 is lost and the text is empty, so a
    // caller that needs it must save it first.
    QTest::newRow("added text not a number") << "1"
                                             << "2k" << false << "";
}

void TestExtendedFraction::add()
{
    QFETCH(QString, stored);
    QFETCH(QString, added);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    RyEExtendedFraction f(stored);
    QCOMPARE(f.Add(added), ok);
    QCOMPARE(f.text, expected);
    QCOMPARE(f.Get(), expected);
}

void TestExtendedFraction::subtract_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("subtracted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quarter from half") << "1/2"
                                       << "1/4"
                                       << "1/4";
    QTest::newRow("minus a negative") << "pi"
                                      << "-pi"
                                      << "2pi";
    // A difference of zero keeps its factor, so the text is 0pi and a plain comparison with 0
    // would miss it.
    QTest::newRow("to zero") << "3pi/4"
                             << "3pi/4"
                             << "0pi";
}

void TestExtendedFraction::subtract()
{
    QFETCH(QString, stored);
    QFETCH(QString, subtracted);
    QFETCH(QString, expected);
    RyEExtendedFraction f(stored);
    QVERIFY(f.Subtract(subtracted));
    QCOMPARE(f.Get(), expected);
}

void TestExtendedFraction::scalarMultiple_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("factor");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quarter pi") << "-pi/4" << 3 << true << "-3pi/4";
    QTest::newRow("reduces") << "1/4" << 2 << true << "1/2";
    QTest::newRow("constant stays a letter") << "2a/3" << -3 << true << "-2a";
    QTest::newRow("decimal") << "2.5" << 3 << true << ryLocalised("7.5");
    // 2⁶³ - 1 has no double of its own and becomes 2⁶³; doubled that is 2⁶⁴, the text expected
    // here, and not the exact 2⁶⁴ - 2.
    QTest::newRow("overflow is decimal") << "9223372036854775807" << 2 << true << "18446744073709551616";
    QTest::newRow("not a number") << "x" << 2 << false << "";
}

void TestExtendedFraction::scalarMultiple()
{
    QFETCH(QString, stored);
    QFETCH(int, factor);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    RyEExtendedFraction f(stored);
    QCOMPARE(f.ScalarMultiple(factor, nullptr), ok);
    QCOMPARE(f.Get(), expected);
}

void TestExtendedFraction::scalarDiv_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three quarters pi by 3") << "3pi/4" << 3 << true << "pi/4";
    QTest::newRow("one by two") << "1" << 2 << true << "1/2";
    // Division by zero succeeds and leaves a zero denominator in the text, so the returned true
    // does not mean that the result has a value.
    QTest::newRow("by zero stays exact") << "1" << 0 << true << "1/0";
    QTest::newRow("zero by zero") << "0" << 0 << true << "0/0";
    QTest::newRow("decimal") << "7.5" << 3 << true << ryLocalised("2.5");
    // The denominator would reach 2⁶⁴ - 2. The decimal, about 5·10⁻²⁰, has no digit within the 17
    // places written and reads 0.
    QTest::newRow("overflow is decimal") << "1/9223372036854775807" << 2 << true << "0";
    QTest::newRow("not a number") << "1/2/3" << 2 << false << "";
}

void TestExtendedFraction::scalarDiv()
{
    QFETCH(QString, stored);
    QFETCH(int, divisor);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    RyEExtendedFraction f(stored);
    QCOMPARE(f.ScalarDiv(divisor), ok);
    QCOMPARE(f.Get(), expected);
}

void TestExtendedFraction::scalarMultipleUsesTheConstantSetForDecimals()
{
    // Constant 0 is the letter a, set to 3 here. The decimal needs its value, 2.5·3·2 = 15, while
    // 2a is doubled as a fraction and keeps its letter.
    RyConstantSet set;
    set.constant(0)->setValue(3);
    RyEExtendedFraction decimal(QStringLiteral("2.5a"));
    QVERIFY(decimal.ScalarMultiple(2, &set));
    QCOMPARE(decimal.Get(), QStringLiteral("15"));
    RyEExtendedFraction exact(QStringLiteral("2a"));
    QVERIFY(exact.ScalarMultiple(2, &set));
    QCOMPARE(exact.Get(), QStringLiteral("4a"));
}

void TestExtendedFraction::timeOfDay_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QString>("clock24");
    QTest::addColumn<QString>("clock12");
    QTest::newRow("half past nine") << "9.5" << false << "09:30"
                                    << "9:30 am";
    QTest::newRow("afternoon") << "13.25" << false << "13:15"
                               << "1:15 pm";
    // The 12-hour clock counts from 0 to 11, so half past noon is 0:30 pm and not 12:30 pm.
    QTest::newRow("noon shows hour 0") << "12.5" << false << "12:30"
                                       << "0:30 pm";
    QTest::newRow("with seconds") << "0.75" << true << "00:45:00"
                                  << "0:45:00 am";
    QTest::newRow("seconds counted") << "1/240" << true << "00:00:15"
                                     << "0:00:15 am";
    // 109/12 hours are 9 hours and 5 minutes. Worked out in doubles and cut down, the minutes
    // could come out just under 5 and show 09:04.
    QTest::newRow("exact fraction") << "109/12" << false << "09:05"
                                    << "9:05 am";
    QTest::newRow("next day") << "25" << false << "01:00"
                              << "1:00 am";
    // -0.5 is written as hour -1 plus 30 minutes: the hour is rounded down and the minutes count
    // forward from it.
    QTest::newRow("negative time is not folded") << "-0.5" << false << "-1:30"
                                                 << "-1:30 am";
}

void TestExtendedFraction::timeOfDay()
{
    QFETCH(QString, hours);
    QFETCH(bool, seconds);
    QFETCH(QString, clock24);
    QFETCH(QString, clock12);
    RyEExtendedFraction f(hours);
    QCOMPARE(f.Get(), hours);
    f.showAsTime = true;
    f.showSeconds = seconds;
    QCOMPARE(f.Get(), clock24);
    // use24HourTime starts out true: the comparison above relies on it. The last check makes sure
    // that showing a time leaves the stored text as it was.
    f.use24HourTime = false;
    QCOMPARE(f.Get(), clock12);
    QCOMPARE(f.text, hours);
}

void TestExtendedFraction::zeroOverZeroEnds()
{
    // Every prime divides both 0 and 0: a reduction that tried them all
    // would never end, and neither would this test.
    RyEExtendedFraction f(QStringLiteral("0/0"));
    QVERIFY(f.Add(QStringLiteral("0/0")));
    QCOMPARE(f.Get(), QStringLiteral("0/0"));
    // Each step works on the result before it: 0·7 over 0 and 0 over 0·0 are 0/0 again, and
    // succeed.
    QVERIFY(f.ScalarMultiple(7, nullptr));
    QVERIFY(f.ScalarDiv(0));
    QCOMPARE(f.Get(), QStringLiteral("0/0"));
}

QTEST_GUILESS_MAIN(TestExtendedFraction)
#include "tst_extendedfraction.moc"
