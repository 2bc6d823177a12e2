// The point-of-interest record: its fields and their start values, copying
// and comparison over every field, and the sort order of the page.

#include "RyTestSupport.h"

#include "overlays/RyPointOfInterest.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace
{

// A record with every field away from its start value.
RyPointOfInterest everyFieldSet()
{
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
};

void TestPointOfInterest::startValues()
{
    const RyPointOfInterest poi;
    QCOMPARE(poi.point, RyPoint(0, 0));
    QCOMPARE(poi.screenPoint, QPointF(0, 0));
    // The expected numbers are cast to the field's own integer type, because QCOMPARE wants both
    // sides of one type. The same holds for the qint16 fields below, whose start value is -1
    // rather than 0, so that index 0 stays free for a real entry.
    QCOMPARE(poi.type, qint32(POI_NONE));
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
    QObject parent;
    RyPointOfInterest source = everyFieldSet();
    source.setParent(&parent);
    source.setObjectName(QStringLiteral("found"));
    // Goes through the copy constructor, while the assignment further down goes through operator=.
    // Both must carry the fields, and both must leave the parent behind.
    const RyPointOfInterest copy(source);
    QCOMPARE(copy, source);
    // The object base is a fresh one.
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy.objectName().isEmpty());
    RyPointOfInterest assigned;
    assigned = source;
    QCOMPARE(assigned, source);
    QCOMPARE(assigned.parent(), nullptr);
    // The braces copy both records into the vector, so the element read back is a copy of a copy.
    QVector<RyPointOfInterest> list { source, assigned };
    QCOMPARE(list.at(1), source);
    // The parent deletes the children it still holds, and source lives on the stack. Detaching it
    // here keeps the two lifetimes apart, whatever the order of the declarations above.
    source.setParent(nullptr);
}

void TestPointOfInterest::comparisonSeesEveryField_data()
{
    QTest::addColumn<int>("field");
    // The position of a name is the row's data and picks the lambda at the same position in
    // comparisonSeesEveryField. A new field needs a name here, a higher loop bound, a lambda in
    // the same place and a value in everyFieldSet.
    const char* names[] = { "point", "bracketAfter", "bracketBefore", "screenPoint", "type", "fn", "fn2",
        "segment", "sortKey", "id", "regionUsed", "located", "onEquation", "boundaryCount", "parameter" };
    for (int i = 0; i < 15; ++i)
        QTest::newRow(names[i]) << i;
}

void TestPointOfInterest::comparisonSeesEveryField()
{
    QFETCH(int, field);
    // Each lambda alters one field and nothing else, so a comparison that skips that field finds
    // the two records equal and fails in the row that bears its name.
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
    // Both operators are asked, since one could miss a field that the other sees.
    QVERIFY(changed != base);
    QVERIFY(!(changed == base));
}

void TestPointOfInterest::sortOrder()
{
    QVector<RyPointOfInterest> points;
    // The kinds go in unsorted, as 8, 2, 6, and must come out as 2, 6, 8.
    for (int kind : { 8, 2, 6 }) {
        RyPointOfInterest poi;
        poi.type = kind;
        points.append(poi);
    }
    std::sort(points.begin(), points.end(), POICompare);
    QCOMPARE(points.at(0).type, 2);
    QCOMPARE(points.at(1).type, 6);
    QCOMPARE(points.at(2).type, 8);
    RyPointOfInterest a, b;
    a.type = -1;
    b.type = 0;
    QVERIFY(POICompare(a, b)); // signed comparison
    // std::sort needs a strict order, in which a record does not come before itself. A comparison
    // by "less or equal" would fail here.
    QVERIFY(!POICompare(b, b));
}

QTEST_MAIN(TestPointOfInterest)
#include "tst_pointofinterest.moc"
