// The point-of-interest record: its fields and their start values, copying
// and comparison over every field, and the sort order of the page.

#include "RyTestSupport.h"

#include "core/NumberText.h"
#include "plot/RyPointOfInterest.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace
{

// A record with every field away from its start value.
RyPointOfInterest everyFieldSet()
{
    // The comparison tests change one field of this record at a time. A new field should be set
    // here, and also be added to the names and the changes below, or nothing shows that it is
    // copied and compared.
    RyPointOfInterest poi;
    poi.point = RyPoint(1.5, 2);
    poi.bracketAfter = RyPoint(3, 4);
    poi.bracketBefore = RyPoint(-3, -4);
    poi.screenPoint = QPointF(100.5, 200.25);
    poi.type = POI_VERTICAL_ASYMPTOTE;
    poi.fn = 2;
    poi.fn2 = 3;
    poi.segment = 17;
    poi.sortKey = 9999;
    poi.id = 5;
    poi.regionUsed = true;
    poi.located = true;
    poi.onEquation = true;
    poi.boundaryCount = 1;
    poi.parameter = 0.25;
    return poi;
}

} // namespace

class TestPointOfInterest : public QObject
{
    Q_OBJECT
private slots:
    void startValues();
    void copyingCarriesEveryField();
    void comparisonSeesEveryField_data();
    void comparisonSeesEveryField();
    void sortOrder();
    void tipStringRoundTrip();
    void tipStringReading_data();
    void tipStringReading();
    void tipStringRoundTripOfKinds_data();
    void tipStringRoundTripOfKinds();
    void pointString_data();
    void pointString();
    void descriptions_data();
    void descriptions();
};

void TestPointOfInterest::startValues()
{
    const RyPointOfInterest poi;
    QCOMPARE(poi.point, RyPoint(0, 0));
    QCOMPARE(poi.screenPoint, QPointF(0, 0));
    QCOMPARE(poi.type, qint32(POI_NONE));
    // The index fields are 16 bits wide, hence the casts. -1 means no index, since 0 is a valid
    // one.
    QCOMPARE(poi.fn, qint16(-1));
    QCOMPARE(poi.fn2, qint16(-1));
    QCOMPARE(poi.segment, qint16(-1));
    QCOMPARE(poi.sortKey, qint16(-1));
    QCOMPARE(poi.id, qint16(-1));
    QVERIFY(!poi.regionUsed);
    QVERIFY(!poi.located);
    QVERIFY(!poi.onEquation);
    QCOMPARE(poi.boundaryCount, qint16(-1));
    QCOMPARE(poi.parameter, 0.0);
}

void TestPointOfInterest::copyingCarriesEveryField()
{
    // Declared before source so that it is destroyed after it.
    QObject parent;
    RyPointOfInterest source = everyFieldSet();
    source.setParent(&parent);
    source.setObjectName(QStringLiteral("found"));
    // QObject itself cannot be copied, so the record's own copy constructor has to carry over each
    // field by hand while the base starts anew without parent or name.
    const RyPointOfInterest copy(source);
    QCOMPARE(copy, source);
    // The object base is a fresh one.
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy.objectName().isEmpty());
    RyPointOfInterest assigned;
    assigned = source;
    QCOMPARE(assigned, source);
    QCOMPARE(assigned.parent(), nullptr);
    // A vector holds records by value, so this works only because they can be copied.
    QVector<RyPointOfInterest> list { source, assigned };
    QCOMPARE(list.at(1), source);
    // source lives on the stack. Once detached, it cannot be deleted by parent, whatever order the
    // two are destroyed in.
    source.setParent(nullptr);
}

void TestPointOfInterest::comparisonSeesEveryField_data()
{
    QTest::addColumn<int>("field");
    // The order must match the array of changes in comparisonSeesEveryField(): the row carries
    // just the index, and the name serves to label a failure.
    const char* names[] = { "point", "bracketAfter", "bracketBefore", "screenPoint", "type", "fn", "fn2",
        "segment", "sortKey", "id", "regionUsed", "located", "onEquation", "boundaryCount", "parameter" };
    for (int i = 0; i < 15; ++i)
        QTest::newRow(names[i]) << i;
}

void TestPointOfInterest::comparisonSeesEveryField()
{
    QFETCH(int, field);
    // Each entry alters exactly one field, picked by the row's index. If a comparison left that
    // field out, the two records would still count as equal.
    const std::function<void(RyPointOfInterest&)> change[] = {
        [](RyPointOfInterest& p) { p.point.y += 1; },
        [](RyPointOfInterest& p) { p.bracketAfter.x += 1; },
        [](RyPointOfInterest& p) { p.bracketBefore.y += 1; },
        [](RyPointOfInterest& p) { p.screenPoint.rx() += 1; },
        [](RyPointOfInterest& p) { p.type = POI_POINT_DISCONTINUITY; },
        [](RyPointOfInterest& p) { ++p.fn; },
        [](RyPointOfInterest& p) { ++p.fn2; },
        [](RyPointOfInterest& p) { ++p.segment; },
        [](RyPointOfInterest& p) { ++p.sortKey; },
        [](RyPointOfInterest& p) { ++p.id; },
        [](RyPointOfInterest& p) { p.regionUsed = !p.regionUsed; },
        [](RyPointOfInterest& p) { p.located = !p.located; },
        [](RyPointOfInterest& p) { p.onEquation = !p.onEquation; },
        [](RyPointOfInterest& p) { ++p.boundaryCount; },
        [](RyPointOfInterest& p) { p.parameter += 1; },
    };
    const RyPointOfInterest base = everyFieldSet();
    RyPointOfInterest changed = base;
    change[field](changed);
    // The two operators are checked separately, as one could be wrong while the other is right.
    QVERIFY(changed != base);
    QVERIFY(!(changed == base));
}

void TestPointOfInterest::sortOrder()
{
    QVector<RyPointOfInterest> points;
    // Deliberately out of order. The kinds must come back in ascending numeric order, which is the
    // order the page uses.
    for (int kind : { 8, 2, 6, 27, 1, 13 }) {
        RyPointOfInterest poi;
        poi.type = kind;
        points.append(poi);
    }
    std::sort(points.begin(), points.end(), POICompare);
    QVector<int> kinds;
    for (const RyPointOfInterest& poi : points)
        kinds.append(poi.type);
    QCOMPARE(kinds, QVector<int>({ 1, 2, 6, 8, 13, 27 }));
    RyPointOfInterest a, b;
    a.type = -1;
    b.type = 0;
    QVERIFY(POICompare(a, b)); // signed comparison
    // std::sort needs a strict order: comparing an element with its equal must give false, or the
    // sort has undefined behaviour.
    QVERIFY(!POICompare(b, b));
}

void TestPointOfInterest::tipStringRoundTrip()
{
    RyPointOfInterest poi;
    poi.point = RyPoint(1.5, 2);
    poi.type = POI_LOCAL_MAXIMUM;
    poi.fn = 0;
    poi.id = 3;
    poi.parameter = 0;
    poi.segment = 40;
    // The text is written with the locale's decimal sign, so the expected string has to be put
    // together with it.
    const QString dot = QString(QLocale().decimalPoint());
    // The segment is set to 40 above but has no entry in the text. fn2 was never set and is still
    // written, as -1.
    QCOMPARE(poi.SaveToTipString(),
        QStringLiteral("*PST*:POI4;px:1") + dot
            + QStringLiteral("5;py:2;type:6;fn:0;fn2:-1;id:3;parameter:0"));

    // Values that do not end after a few decimals. Six places are just enough for the tolerance:
    // -0.1234564 written as -0.123456 is off by 0.0000004, while five places would be off by more
    // than 0.000001.
    poi.point = RyPoint(-0.1234564, 1e5 / 3);
    poi.parameter = -2.5;
    poi.fn2 = 7;
    RyPointOfInterest read;
    read.LoadFromTipString(RyParameterString(poi.SaveToTipString()));
    QCOMPARE(read.type, poi.type);
    QCOMPARE(read.fn, poi.fn);
    QCOMPARE(read.fn2, poi.fn2);
    QCOMPARE(read.id, poi.id);
    QVERIFY(std::abs(read.point.x - poi.point.x) < 1e-6);
    QVERIFY(std::abs(read.point.y - poi.point.y) < 1e-6);
    QCOMPARE(read.parameter, -2.5);
    // Fields the text does not carry keep their values.
    QCOMPARE(read.segment, RyPointOfInterest().segment);
}

void TestPointOfInterest::tipStringReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fn");
    QTest::addColumn<int>("id");

    // A record of another type changes nothing.
    QTest::newRow("other type") << "*PST*:POI3;px:1;type:6;fn:2;id:1" << 7.0 << 13 << 4 << 5;
    // Without the leading type entry the text is refused, even though px and type could be read.
    // The expected 7, 13, 4 and 5 are the values the record held before.
    QTest::newRow("no type") << "px:1;type:6" << 7.0 << 13 << 4 << 5;
    // A coordinate may be an expression: pi is worked out when it is read.
    QTest::newRow("pi") << "*PST*:POI4;px:pi;type:8;fn:1;id:2" << RyPi << 8 << 1 << 2;
    // A kind or index that is missing, not a number or outside its field
    // is none: kind 0, index -1.
    QTest::newRow("missing values") << "*PST*:POI4" << UndefinedNumber << 0 << -1 << -1;
    // The kind 2.9 is cut to 2, not rounded to 3. 40000 is above the 16-bit limit of 32767, and -7
    // would fit but is negative, so both indices become -1.
    QTest::newRow("indices a 16-bit index cannot hold")
        << "*PST*:POI4;px:0;type:2.9;fn:40000;id:-7" << 0.0 << 2 << -1 << -1;
    // The range has to be checked before narrowing: cut to 16 bits, 70000 would turn into 4464 and
    // -40000 into 25536, both of which look like valid indices.
    QTest::newRow("kind beyond 32 bits, fn 70000, id -40000")
        << "*PST*:POI4;px:0;type:1000000000000;fn:70000;id:-40000" << 0.0 << 0 << -1 << -1;
    // One unreadable value does not spoil the others: the kind falls back to 0 while fn and id are
    // still taken.
    QTest::newRow("kind not a number") << "*PST*:POI4;px:0;type:x;fn:1;id:2" << 0.0 << 0 << 1 << 2;
    // A negative kind is kept as it is, unlike a negative index, which becomes -1.
    QTest::newRow("negative kind kept") << "*PST*:POI4;px:0;type:-1;fn:1;id:2" << 0.0 << -1 << 1 << 2;
}

void TestPointOfInterest::tipStringReading()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(int, type);
    QFETCH(int, fn);
    QFETCH(int, id);
    RyPointOfInterest poi;
    // The start values differ from what the accepted texts give, so a refused text and a read one
    // can be told apart.
    poi.point = RyPoint(7, 7);
    poi.type = POI_POINT;
    poi.fn = 4;
    poi.id = 5;
    poi.LoadFromTipString(RyParameterString(text));
    // The row with the missing coordinate goes through this subtraction too, so UndefinedNumber
    // has to be a finite number; with NaN the check would fail.
    QVERIFY2(std::abs(poi.point.x - x) < 1e-6, qPrintable(QString::number(poi.point.x)));
    QCOMPARE(poi.type, type);
    QCOMPARE(int(poi.fn), fn);
    QCOMPARE(int(poi.id), id);
}

void TestPointOfInterest::tipStringRoundTripOfKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fn");
    QTest::addColumn<int>("fn2");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("parameter");
    QTest::newRow("intersection") << 8 << 1 << 4 << 12 << 0.0;
    QTest::newRow("on function") << 24 << 0 << -1 << 2 << -3.25;
    // The parameter has six decimals and must come back to within 0.000001.
    QTest::newRow("parametric") << 37 << 9 << -1 << 0 << 6.283185;
    QTest::newRow("oblique asymptote") << 29 << 3 << -1 << 1999 << 0.5;
    // 32767 is the largest id the 16-bit field can hold and must not be taken for one out of
    // range.
    QTest::newRow("ruler") << 33 << -1 << 2 << 32767 << 0.0;
    QTest::newRow("solid") << 38 << 5 << 6 << 0 << 0.0;
}

void TestPointOfInterest::tipStringRoundTripOfKinds()
{
    QFETCH(int, kind);
    QFETCH(int, fn);
    QFETCH(int, fn2);
    QFETCH(int, id);
    QFETCH(double, parameter);
    RyPointOfInterest poi;
    poi.type = kind;
    poi.fn = qint16(fn);
    poi.fn2 = qint16(fn2);
    poi.id = qint16(id);
    poi.parameter = parameter;
    poi.point = RyPoint(-12.345678, 0.5);
    RyPointOfInterest read;
    read.LoadFromTipString(RyParameterString(poi.SaveToTipString()));
    QCOMPARE(read.type, kind);
    QCOMPARE(int(read.fn), fn);
    QCOMPARE(int(read.fn2), fn2);
    QCOMPARE(int(read.id), id);
    QVERIFY(std::abs(read.parameter - parameter) < 1e-6);
    QVERIFY(std::abs(read.point.x - poi.point.x) < 1e-6);
    QCOMPARE(read.point.y, 0.5);
}

void TestPointOfInterest::pointString_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");
    const QString d = QString(QLocale().decimalPoint());
    // A decimal comma would be confused with a comma between the coordinates, so the separator
    // becomes a semicolon in that case.
    const QString s = d == "." ? "," : ";";
    QTest::newRow("local maximum") << 6 << 1.5 << 2.0 << 0.0 << 1 << 4 << "( 1" + d + "5 " + s + " 2 )";
    // Eight places could show 0.0004, yet 0 is expected: such small coordinates are set to zero
    // before the places are applied. The row with 0.0007 at four places shows the same.
    QTest::newRow("tiny coordinate") << 2 << 0.0004 << 3.0 << 0.0 << 1 << 8 << "( 0 " + s + " 3 )";
    // The blank at the end is part of the expected text.
    QTest::newRow("complex") << 22 << 3.0 << -2.0 << 0.0 << 1 << 4 << "3 + -2i ";
    QTest::newRow("oblique asymptote") << 29 << 0.0 << 1.0 << 0.5 << 1 << 4 << "y = 0" + d + "5x + 1";
    QTest::newRow("vertical asymptote") << 27 << 2.0 << 0.0 << 0.0 << 1 << 4 << "x = 2";
    QTest::newRow("horizontal asymptote") << 28 << 0.0 << -3.0 << 0.0 << 1 << 4 << "y = -3";
    // For the polar kinds x holds the angle and y the radius, while the text puts the radius
    // first. The angle is brought into one turn: -90 + 360 = 270.
    QTest::newRow("polar turning point") << 14 << -90.0 << 2.0 << 0.0 << 0 << 2 << "( 2 " + s + " 270° )";
    // A negative radius is shown as positive with the angle turned by half a circle: -2 at 90° is
    // 2 at 90 + 180 = 270°.
    QTest::newRow("polar, negative radius") << 14 << 90.0 << -2.0 << 0.0 << 0 << 2 << "( 2 " + s + " 270° )";
    QTest::newRow("zero vector") << 21 << 0.0 << 0.0 << 0.0 << 0 << 2 << "( 0 " + s + " 280° )";
    // Here the point is Cartesian and the polar form is worked out from it: (0, 2) has length 2
    // and angle 90°.
    QTest::newRow("cis") << 23 << 0.0 << 2.0 << 0.0 << 0 << 2 << "2 cis 90°";
    // The backslashes keep two question marks and the closing bracket from being read as a
    // trigraph. The text itself is the placeholder for kinds that have no point form.
    QTest::newRow("hit record") << 24 << 1.0 << 1.0 << 0.0 << 1 << 4 << "(\?\?,\?\?)";
    QTest::newRow("unknown kind") << 99 << 1.0 << 1.0 << 0.0 << 1 << 4 << "(\?\?,\?\?)";

    // Four places, exact values off, radians.
    QTest::newRow("minimum") << 7 << -2.5 << 0.125 << 0.0 << 1 << 4
                             << "( -2" + d + "5 " + s + " 0" + d + "125 )";
    QTest::newRow("complex a + bi") << 22 << 1.5 << 4.0 << 0.0 << 1 << 4 << "1" + d + "5 + 4i ";
    // The slope is in the parameter and the intercept in y. A negative intercept turns the plus
    // into a minus followed by its absolute value, where the complex form above keeps "+ -2i".
    QTest::newRow("oblique, negative intercept") << 29 << 0.0 << -1.0 << -2.0 << 1 << 4 << "y = -2x - 1";
    // The asymptote's line as a reader writes it, at the places asked.
    QTest::newRow("oblique y = x") << 29 << 0.0 << 0.0 << 1.0 << 1 << 4 << "y = x";
    QTest::newRow("oblique y = -x + 2") << 29 << 0.0 << 2.0 << -1.0 << 1 << 4 << "y = -x + 2";
    // Halves round away from zero, so the slope -1.5 becomes -2; the intercept -3.39 becomes -3.
    QTest::newRow("oblique, 0 places: -1.5 is -2") << 29 << 0.0 << -3.39 << -1.5 << 1 << 0 << "y = -2x - 3";
    // Rounding comes before the form is chosen: 0.96 becomes 1 and is left out as a factor, and
    // 0.4 becomes 0, which drops the intercept.
    QTest::newRow("oblique, 0 places: 0.96 is 1") << 29 << 0.0 << 0.4 << 0.96 << 1 << 0 << "y = x";
    // 1.04 is 1 at one place and disappears as a factor, while 0.25 rounds up to 0.3.
    QTest::newRow("oblique, 1 place") << 29 << 0.0 << 0.25 << 1.04 << 1 << 1 << "y = x + 0" + d + "3";
    QTest::newRow("vertical at -1.5") << 27 << -1.5 << 0.0 << 0.0 << 1 << 4 << "x = -1" + d + "5";
    QTest::newRow("horizontal at 3") << 28 << 0.0 << 3.0 << 0.0 << 1 << 4 << "y = 3";
    QTest::newRow("0.0007 is 0") << 1 << 0.0007 << 2.0 << 0.0 << 1 << 4 << "( 0 " + s + " 2 )";
    for (int kind : { 17, 24, 38, 40, 0, -1 })
        QTest::addRow("no form: kind %d", kind) << kind << 1.0 << 2.0 << 0.0 << 1 << 4 << "(\?\?,\?\?)";

    // Angles with 2 places: degrees.
    QTest::newRow("polar turning point 450") << 14 << 450.0 << 3.0 << 0.0 << 0 << 2 << "( 3 " + s + " 90° )";
    // Kind 36 follows the same rule for a negative radius: 30 + 180 = 210.
    QTest::newRow("polar variable, negative radius")
        << 36 << 30.0 << -3.0 << 0.0 << 0 << 2 << "( 3 " + s + " 210° )";
    // A vector is given by its Cartesian end point: (-1, 0) has length 1 and points to 180°.
    QTest::newRow("vector to (-1, 0)") << 21 << -1.0 << 0.0 << 0.0 << 0 << 2 << "( 1 " + s + " 180° )";
    QTest::newRow("cis of (0, -3)") << 23 << 0.0 << -3.0 << 0.0 << 0 << 2 << "3 cis 270°";
    // Degrees at the places asked, as every other number.
    QTest::newRow("polar at 100/3 degrees, 0 places")
        << 14 << 100.0 / 3 << 2.0 / 3 << 0.0 << 0 << 0 << "( 1 " + s + " 33° )";
    QTest::newRow("polar at 100/3 degrees, 2 places")
        << 14 << 100.0 / 3 << 2.0 / 3 << 0.0 << 0 << 2 << "( 0" + d + "67 " + s + " 33" + d + "33° )";
    QTest::newRow("polar at 100/3 degrees, 6 places")
        << 14 << 100.0 / 3 << 2.0 / 3 << 0.0 << 0 << 6 << "( 0" + d + "666667 " + s + " 33" + d + "333333° )";
    // Pi / 5.4 is 180 / 5.4 = 33.33 degrees, the angle of the rows above, here given as a point at
    // distance 2.
    QTest::newRow("cis at 100/3 degrees, 0 places")
        << 23 << 2 * std::cos(RyPi / 5.4) << 2 * std::sin(RyPi / 5.4) << 0.0 << 0 << 0 << "2 cis 33°";
    // Wrapped by whole turns of 2π, to the ten places a tip shows: −60° is
    // 300°, and a full turn is none.
    QTest::newRow("polar at -60 degrees, 10 places")
        << 14 << -60.0 << 2.0 << 0.0 << 0 << 10 << "( 2 " + s + " 300° )";
    // The length is the square root of 2 at ten places, and the angle -45 + 360 = 315.
    QTest::newRow("vector to (1, -1), 10 places")
        << 21 << 1.0 << -1.0 << 0.0 << 0 << 10 << "( 1" + d + "4142135624 " + s + " 315° )";
    QTest::newRow("polar at a full turn in radians")
        << 14 << 2 * RyPi << 4.0 << 0.0 << 1 << 10 << "( 4 " + s + " 0 )";
    // Radians.
    QTest::newRow("polar 5pi/2 in radians")
        << 14 << 5 * RyPi / 2 << 1.0 << 0.0 << 1 << 2 << "( 1 " + s + " pi/2 )";
    QTest::newRow("cis of (3, 0) in radians") << 23 << 3.0 << 0.0 << 0.0 << 1 << 2 << "3 cis 0";
    // Grads: converted to radians, wrapped, shown in grads.
    QTest::newRow("cis of (0, 2) in grads") << 23 << 0.0 << 2.0 << 0.0 << 2 << 2 << "2 cis 100^g";
    QTest::newRow("polar 500 grads") << 14 << 500.0 << 1.0 << 0.0 << 2 << 2 << "( 1 " + s + " 100^g )";
    // Both corrections in grads: half a turn for the negative radius gives -100 + 200 = 100.
    QTest::newRow("polar -100 grads, negative radius")
        << 36 << -100.0 << -2.0 << 0.0 << 2 << 2 << "( 2 " + s + " 100^g )";
    // Straight down is -100 grads, and one turn of 400 added makes 300.
    QTest::newRow("vector to (0, -1) in grads")
        << 21 << 0.0 << -1.0 << 0.0 << 2 << 2 << "( 1 " + s + " 300^g )";
}

void TestPointOfInterest::pointString()
{
    QFETCH(int, kind);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, parameter);
    QFETCH(int, system);
    QFETCH(int, places);
    QFETCH(QString, expected);
    RyPointOfInterest poi;
    poi.type = kind;
    poi.point = RyPoint(x, y);
    poi.parameter = parameter;
    // The first argument is null for each row, so PointString has to manage without it, for
    // unknown kinds too.
    QCOMPARE(poi.PointString(nullptr, RyAngleSystem(system), false, places), expected);
}

void TestPointOfInterest::descriptions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The position in the array is the kind. Kinds without a name have an empty entry to keep the
    // later ones in place.
    const char* const names[]
        = { "", "y Intercept", "x Intercept", "Horizontal", "Point of Horizontal Inflection", "POI_NONEFOUND",
              "Local Maximum", "Local Minimum", "Point of Intersection", "Turning Point",
              "Point of Vertical Inflection", "x Intercept", "Point of Inflection", "", "Polar Turning Point",
              "", "Point Discontinuity", "", "", "", "", "", "", "", "Point on Function", "Point on Function",
              "", "Vertical Asymptote", "Horizontal Asymptote", "Oblique Asymptote", "Slope at",
              "Point on First Derivative", "Point on Second Derivative", "", "", "", "", "", "" };
    // The array takes its size from the list, so an entry dropped or added by mistake would shift
    // the names after it; this stops the build instead.
    static_assert(sizeof(names) / sizeof(names[0]) == 39, "one name per kind 0 to 38");
    for (int kind = 0; kind <= 38; ++kind)
        QTest::addRow("kind %d", kind) << kind << QString::fromLatin1(names[kind]);
    // -1 and 39 lie just outside the table. They must give an empty text, so the kind has to be
    // checked before a name is looked up.
    QTest::newRow("kind -1") << -1 << QString();
    QTest::newRow("kind 39") << 39 << QString();
}

void TestPointOfInterest::descriptions()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    RyPointOfInterest poi;
    poi.type = kind;
    // QCOMPARE treats a null QString and an empty one as equal, so either will do for a kind
    // without a name. POI_POINT is such a kind here and gets its name only through the flag below.
    QCOMPARE(poi.Description(nullptr, false), name);
    // Only a point on the plane has a name of its own with the flag.
    QCOMPARE(poi.Description(nullptr, true), kind == POI_POINT ? QStringLiteral("Point on Plane") : name);
}

QTEST_MAIN(TestPointOfInterest)
#include "tst_pointofinterest.moc"
