/*
 * Pins down how typed lengths and angles are read, converted between units and written out again.
 * A length is held in hundredths of a millimetre and an angle in radians; the unit number decides
 * how plain numbers are taken and how the value is shown. Reading a text with a unit also changes
 * the measure's unit, so the checks inside one test depend on their order. Expected texts with
 * decimals are written with a point and adapted to the running locale by localised().
 */
#include "core/NumberText.h"
#include "core/RyAngleMeasure.h"
#include "core/RyGlobalScale.h"
#include "core/RyLinearMeasure.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

constexpr double pi = 3.141592653589793;
// One point is 2540 / 72 hundredths of a millimetre, cut here after ten decimals. The exact
// quotient differs by about 2 parts in 10^12, and qFuzzyCompare accepts about 1, so the point rows
// match only a measure that uses the same cut.
constexpr double hiMetricPerPoint = 35.2777777777;
const QString degree = QString(QChar(0x00B0));

// Number texts as written in a decimal-point locale, in the running locale's form.
static QString localised(QString text)
{
    // Replaces every point in the text, so a text passed here may hold no point besides the
    // decimal one.
    if (ryDecimalComma())
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

class TestMeasures : public QObject
{
    Q_OBJECT
private slots:
    void readLength_data();
    void readLength();
    void unreadableLengthIsAFailure_data();
    void unreadableLengthIsAFailure();
    void pointsDialogMeasure();
    void lengthTexts();
    void hiMetricOfTextRestoresTheDefaultUnit();
    void unknownUnit();
    void angleString_data();
    void angleString();
    void angleStringExactMultipleOfPi_data();
    void angleStringExactMultipleOfPi();
    void angleMeasure();
    void scaledLength();
};

void TestMeasures::readLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("unit");
    // Units are numbered 1 mm, 2 cm, 3 pt, 4 inch. 2.5 cm is 25 mm, or 2500 hundredths of a
    // millimetre.
    QTest::newRow("cm") << "2.5cm" << 2500.0 << 2;
    QTest::newRow("mm") << "25mm" << 2500.0 << 1;
    QTest::newRow("pt") << "12pt" << 12 * hiMetricPerPoint << 3;
    QTest::newRow("double quote") << "1\"" << 2540.0 << 4;
    // A single quote means inches here, just like the double quote, and not feet.
    QTest::newRow("single quote") << "1'" << 2540.0 << 4;
    QTest::newRow("in") << "1in" << 2540.0 << 4;
    QTest::newRow("inch") << "1inch" << 2540.0 << 4;
    // A measure built without an argument defaults to unit 1, so "3" is 3 mm, or 300.
    QTest::newRow("bare number takes the default unit") << "3" << 300.0 << 1;
    QTest::newRow("decimal comma") << "2,5cm" << 2500.0 << 2;
    QTest::newRow("negative") << "-1cm" << -1000.0 << 2;
    QTest::newRow("surrounding blanks") << "  4mm  " << 400.0 << 1;
    QTest::newRow("blank before the unit") << "12 pt" << 12 * hiMetricPerPoint << 3;
    QTest::newRow("blank before cm") << "2.5 cm" << 2500.0 << 2;
    QTest::newRow("tab before the unit") << "3\tmm" << 300.0 << 1;
    QTest::newRow("upper-case unit") << "2.5CM" << 2500.0 << 2;
    QTest::newRow("mixed-case inch") << "2 Inch" << 5080.0 << 4;
    // The unit is split off as a width field splits it, so that a pen reads
    // a typed width text as the field did.
    QTest::newRow("a quotient before the unit") << "1/2pt" << hiMetricPerPoint / 2 << 3;
    QTest::newRow("plus sign") << "+3mm" << 300.0 << 1;
    // The number part may be an expression: pi/4 inch is 2540 * 0.7854, about 1994.9.
    QTest::newRow("pi before the unit") << "pi/4in" << 2540 * M_PI / 4 << 4;
}

void TestMeasures::readLength()
{
    QFETCH(QString, text);
    QFETCH(double, length);
    QFETCH(int, unit);
    RyLinearMeasure measure;
    QVERIFY(measure.Set(text));
    QVERIFY(measure.isValid());
    QVERIFY2(qFuzzyCompare(measure.GetHiMetric(), length),
        qPrintable(QString::number(measure.GetHiMetric(), 'g', 17)));
    // The unit found in the text has replaced the one the measure started with.
    QCOMPARE(measure.unit, unit);
}

void TestMeasures::unreadableLengthIsAFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("unit alone") << "cm";
    QTest::newRow("two numbers") << "1 2mm";
    QTest::newRow("unknown unit") << "3km";
    QTest::newRow("a unit inside the number") << "2cm3";
    QTest::newRow("empty") << "";
    // The text is well formed but its quotient has no finite value, so the result has to be
    // checked as well as the spelling.
    QTest::newRow("division by zero") << "1/0pt";
}

// A good reading before and after the bad one shows that a failure does not leave the old 2 pt
// standing as valid, and that it does not outlast the next readable text. The size check is a
// negated <= rather than a plain >, so that a size that is not a number passes too: every ordering
// comparison with NaN is false.
void TestMeasures::unreadableLengthIsAFailure()
{
    QFETCH(QString, text);
    RyLinearMeasure measure(3);
    QVERIFY(measure.Set(QStringLiteral("2pt")));
    QVERIFY(!measure.Set(text));
    QVERIFY(!measure.isValid());
    // Far beyond any real length, so that size readers can tell.
    QVERIFY(!(std::fabs(measure.GetPointSize()) <= 1e8));
    QVERIFY(measure.Set(QStringLiteral("2pt")));
    QVERIFY(measure.isValid());
}

void TestMeasures::pointsDialogMeasure()
{
    // The constructor's argument is the unit for bare numbers, so "12" is 12 pt here, while the
    // default measure below takes "3" as 3 mm.
    RyLinearMeasure measure(3);
    measure.Set(QStringLiteral("12"));
    QCOMPARE(measure.unit, 3);
    QVERIFY(qFuzzyCompare(measure.GetPointSize(), 12.0));
    // 4.23 mm is 423 / 35.2778 = 11.9906 pt, just inside the tolerance of 0.01.
    measure.Set(QStringLiteral("4.23mm"));
    QVERIFY(std::fabs(measure.GetPointSize() - 12) < 0.01);

    RyLinearMeasure mm;
    mm.Set(QStringLiteral("3"));
    QCOMPARE(mm.GetHiMetric(), 300.0);
    QCOMPARE(mm.GetPointSize(), 300 / hiMetricPerPoint);
}

void TestMeasures::lengthTexts()
{
    RyLinearMeasure measure;
    QCOMPARE(measure.MeasurementString(QStringLiteral("2.5cm"), true, -1), localised("2.5cm"));
    // The unit is written in one fixed form however it was typed: "inch" comes back as a double
    // quote. The flag switches the unit off, and -1 leaves the number of decimals to the measure.
    QCOMPARE(measure.MeasurementString(QStringLiteral("1inch"), true, -1), QStringLiteral("1\""));
    QCOMPARE(measure.MeasurementString(QStringLiteral("1inch"), false, -1), QStringLiteral("1"));
    QCOMPARE(measure.MeasurementString(QStringLiteral("1.23456mm"), true, -1), localised("1.23mm"));
    QCOMPARE(measure.MeasurementString(QStringLiteral("1.23456mm"), false, 4), localised("1.2346"));
    // These two look at what the call above left behind: the unit read from its text, and the
    // value unrounded although four decimals were shown.
    QCOMPARE(measure.Unit(), QStringLiteral("mm"));
    QCOMPARE(measure.Measurement(), 1.23456);
    QCOMPARE(measure.MeasurementStringFromHimetric(1000, true, -1), QStringLiteral("10mm"));
    QCOMPARE(measure.unit, 1);

    measure.unit = 2;
    // A plain number is taken in the current unit, so 1.5 is 1.5 cm, or 1500.
    measure.Set(1.5);
    QCOMPARE(measure.GetHiMetric(), 1500.0);
    // Converts its argument without storing it, as the unchanged 1500 on the next line shows.
    QCOMPARE(measure.UnitToHiMetric(2), 2000.0);
    QCOMPARE(measure.GetHiMetric(), 1500.0);

    // Listed in the order of the unit numbers, since the loop looks them up by unit - 1.
    const QStringList standards { "25mm", "2.5cm", "50pt", "1\"" };
    for (int unit = 1; unit <= 4; ++unit) {
        measure.unit = unit;
        QCOMPARE(measure.GetStandardMeasurement(), standards.at(unit - 1));
        // The standard texts read back in their own unit.
        RyLinearMeasure back(unit);
        QVERIFY(back.Set(standards.at(unit - 1)));
        QCOMPARE(back.unit, unit);
    }
}

void TestMeasures::hiMetricOfTextRestoresTheDefaultUnit()
{
    RyLinearMeasure measure(3);
    // Unlike Set(), this conversion of a text leaves the measure in points although the text is in
    // cm.
    QCOMPARE(measure.GetHiMetric(QStringLiteral("2cm")), 2000.0);
    QCOMPARE(measure.unit, 3);
}

void TestMeasures::unknownUnit()
{
    RyLinearMeasure measure;
    measure.unit = 9;
    // The default is made unknown as well, so that the bare "5" cannot fall back on a known unit.
    measure.defaultUnit = 9;
    measure.Set(QStringLiteral("5"));
    QCOMPARE(measure.GetHiMetric(), 0.0);
    QCOMPARE(measure.Measurement(), 0.0);
    QCOMPARE(measure.Unit(), QString());
    QCOMPARE(measure.GetStandardMeasurement(), QString());
    // The returned text is dropped; what counts is that the measure afterwards still shows a bare
    // 0.
    measure.MeasurementStringFromHimetric(123, true, -1);
    QCOMPARE(measure.MeasurementString(true, -1), QStringLiteral("0"));
}

void TestMeasures::angleString_data()
{
    QTest::addColumn<double>("radians");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Angle units are numbered 0 degrees, 1 radians, 2 grads. Two decimals are allowed, but zeros
    // at the end are dropped, so this is 45 and not 45.00.
    QTest::newRow("degrees") << pi / 4 << 0 << 2 << "45" + degree;
    QTest::newRow("degrees with decimals") << 0.5 << 0 << 2 << localised("28.65") + degree;
    QTest::newRow("negative degrees") << -pi / 2 << 0 << 0 << "-90" + degree;
    QTest::newRow("grads") << pi / 2 << 2 << 2 << "100^g";
    // 1 radian is 57.2958 degrees, or 229.18 quarter degrees. That is no whole number, so it is
    // written as a decimal with its unit instead of as a multiple of pi.
    QTest::newRow("radians not a quarter degree") << 1.0 << 1 << 2 << "1^(rad)";
    QTest::newRow("radians rounded") << 1.23456 << 1 << 3 << localised("1.235^(rad)");
    QTest::newRow("unknown unit") << 1.0 << 7 << 2 << "";
    // A zero angle in radians is a plain 0, however it comes: no multiple of
    // pi and no unit.
    QTest::newRow("radians: zero") << 0.0 << 1 << 2 << "0";
    QTest::newRow("radians: minus zero") << -0.0 << 1 << 2 << "0";
    QTest::newRow("radians: a whole number of quarter degrees at 0") << -1e-9 << 1 << -1 << "0";
    QTest::newRow("radians: 0.004 at 2 places") << 0.004 << 1 << 2 << "0";
    QTest::newRow("radians: -0.004 at 2 places") << -0.004 << 1 << 2 << "0";
    QTest::newRow("radians: 0.004 at 3 places") << 0.004 << 1 << 3 << localised("0.004^(rad)");
    QTest::newRow("radians: -pi") << -pi << 1 << 2 << "-pi";
    QTest::newRow("degrees: minus zero") << -0.0 << 0 << 2 << "0" + degree;
    QTest::newRow("degrees: rounds to 0") << -1e-9 << 0 << 2 << "0" + degree;
    QTest::newRow("grads: rounds to 0") << -1e-9 << 2 << 2 << "0^g";
    // An angle that does not exist has no unit either.
    QTest::newRow("radians: not a number") << std::nan("") << 1 << 2 << "Undefined";
    QTest::newRow("degrees: infinite") << HUGE_VAL << 0 << 2 << "Undefined";
    // This mark is an ordinary finite double, so it has to be recognised before it is converted,
    // or it would show as a huge number of grads.
    QTest::newRow("grads: the undefined number") << UndefinedNumber << 2 << 2 << "Undefined";
}

void TestMeasures::angleString()
{
    QFETCH(double, radians);
    QFETCH(int, unit);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(AngleString(radians, unit, decimals), expected);
}

void TestMeasures::angleStringExactMultipleOfPi_data()
{
    QTest::addColumn<double>("radians");
    QTest::addColumn<QString>("reduced");
    QTest::newRow("right angle") << pi / 2 << "pi/2";
    // pi/720 is 180 / 720 = 0.25 degrees, a single step of the quarter-degree grid.
    QTest::newRow("quarter degree") << pi / 720 << "pi/720";
    QTest::newRow("negative") << -3 * pi / 4 << "-3pi/4";
    QTest::newRow("whole turn") << 2 * pi << "2pi";
}

void TestMeasures::angleStringExactMultipleOfPi()
{
    QFETCH(double, radians);
    QFETCH(QString, reduced);
    const QString text = AngleString(radians, AS_RADIANS, 2);
    // Whatever its form, the text reads back as the angle.
    QVERIFY2(std::fabs(RyC(text, true) - radians) < 1e-12, qPrintable(text));
    QCOMPARE(text, reduced);
}

void TestMeasures::angleMeasure()
{
    RyAngleMeasure angle;
    QCOMPARE(angle.unit, AS_DEGREES);
    angle.Set(90.0);
    QVERIFY(std::fabs(angle.GetRadian() - pi / 2) < 1e-8);
    QVERIFY(std::fabs(angle.GetDegree() - 90) < 1e-8);
    QCOMPARE(angle.MeasurementString(1), QString("90" + degree));
    // The same value without its unit sign, where MeasurementString() adds one.
    QCOMPARE(angle.RadianToUnitString(), QStringLiteral("90"));
    QCOMPARE(angle.GetStandardAngle(), QString("45" + degree));

    // Changing the unit leaves the stored angle alone: the right angle set as 90 degrees now reads
    // as 100 grads.
    angle.unit = AS_GRADS;
    QVERIFY(std::fabs(angle.Measurement() - 100) < 1e-7);
    QCOMPARE(angle.Unit(), QStringLiteral("g"));
    QCOMPARE(angle.GetStandardAngle(), QStringLiteral("50grad"));

    angle.unit = AS_RADIANS;
    angle.Set(2.0);
    QCOMPARE(angle.GetRadian(), 2.0);
    QCOMPARE(angle.UnitToRadian(3), 3.0);
    // The measure writes "r" for radians, where AngleString() writes "^(rad)".
    QCOMPARE(angle.MeasurementString(2), QStringLiteral("2r"));
    QCOMPARE(angle.GetStandardAngle(), QStringLiteral("pi/4"));

    angle.unit = 5;
    QCOMPARE(angle.UnitToRadian(3), 0.0);
    QCOMPARE(angle.Measurement(), 0.0);
    QCOMPARE(angle.Unit(), QString());
    QCOMPARE(angle.RadianToUnitString(), QString());
    QCOMPARE(angle.GetStandardAngle(), QString());
}

void TestMeasures::scaledLength()
{
    RyGlobalScale scale;
    scale.factor = 100;
    scale.unit = 6; // metres
    QCOMPARE(scale.unitString(), QStringLiteral("m"));
    // A metre is 100000 hundredths of a millimetre, hence 1e-05; the factor 100 is the scale
    // 1:100.
    QCOMPARE(scale.combinedConversionFactor(), 100 * 1e-05);
    // 2.5 cm on paper is 2.5 m in the world.
    QCOMPARE(scale.scaled(2500, true, -1), localised("2.5m"));
    // 2600 * 100 * 1e-05 is 2.6, which is 3 without decimals; the flag leaves out the unit.
    QCOMPARE(scale.scaled(2600, false, 0), QStringLiteral("3"));
    scale.unit = 8;
    QCOMPARE(scale.unitString(), QStringLiteral("'"));
    scale.unit = 42;
    // An unknown scale unit converts by 1, so lengths pass through, while an unknown unit in the
    // two measure classes gives 0.
    QCOMPARE(scale.unitConversion(), 1.0);
    QCOMPARE(scale.unitString(), QString());
}

QTEST_GUILESS_MAIN(TestMeasures)
#include "tst_measures.moc"
