#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"

#include <QtTest>

// Annotations made from tips keep their values: the page finds their object
// again after a change.
class TestLiveValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void intersectionFollowsItsEntry_data();
    void intersectionFollowsItsEntry();
    void functionPointsOfInterest_data();
    void functionPointsOfInterest();
    void unlinkedAndListlessPagesAreLeftAlone();
};

namespace
{

RyPointOfInterest poi(int kind, int fn, int fn2, int id, RyPoint at)
{
    RyPointOfInterest p;
    p.type = kind;
    p.fn = qint16(fn);
    p.fn2 = qint16(fn2);
    p.id = qint16(id);
    p.point = at;
    return p;
}

// A linked annotation of the page, as "Add Annotation" makes it from a tip.
RyAnnotation* linkedAnnotation(RyGraphWidget& page, const RyPointOfInterest& object)
{
    auto* annotation = new RyAnnotation(&page.annotationOptions());
    annotation->ObjectType = object.type;
    annotation->FunctionIndex = object.fn;
    annotation->ParameterString = object.SaveToTipString();
    annotation->AddReplacement(QStringLiteral("$point"), QStringLiteral("old"));
    annotation->setFromPlainText(QStringLiteral("$point"));
    annotation->UpdateAnchor(object.point, QPointF(1, 1), 6, 1.0);
    page.annotations()->push_back(annotation);
    return annotation;
}

QString replacement(const RyAnnotation& a, const QString& key)
{
    for (const RyAnnoReplace& pair : a.Replacements) {
        if (pair.key == key)
            return pair.value;
    }
    return QString();
}

// The coordinates text of a crossing, as the annotation (2 places) shows it.
QString pointText(double x, double y)
{
    return poi(8, 0, 1, 0, RyPoint(x, y)).PointString(nullptr, AS_DEGREES, false, 2);
}

} // namespace

void TestLiveValues::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestLiveValues::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestLiveValues::intersectionFollowsItsEntry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("found");
    // The crossings of y = x^2 and y = x are (0, 0) and (1, 1).
    QTest::newRow("same id, moved far") << 1 << 5.0 << -7.0 << true;
    QTest::newRow("other id, within 0.001 and 0.01") << 9 << 1.0009 << 1.009 << true;
    QTest::newRow("other id, 0.002 away in x") << 9 << 1.002 << 1.0 << false;
    QTest::newRow("functions that no longer exist") << 1 << 1.0 << 1.0 << false;
}

void TestLiveValues::intersectionFollowsItsEntry()
{
    QFETCH(int, id);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, found);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x" });
    page.graphOptions().findExactValues = false;
    paintedPage(page, 400, 400);
    QCOMPARE(page.intersections().size(), 2);
    const bool gone = QByteArray(QTest::currentDataTag()) == "functions that no longer exist";
    RyAnnotation* a = linkedAnnotation(page, poi(8, gone ? 7 : 0, gone ? 8 : 1, id, RyPoint(x, y)));
    page.updateAnnotations();
    QCOMPARE(a->ObjectType, 8);
    if (found) {
        QVERIFY(std::abs(a->AnchorPoint.x - 1) < 1e-6 && std::abs(a->AnchorPoint.y - 1) < 1e-6);
        QCOMPARE(replacement(*a, "$point"), pointText(1, 1));
    } else {
        QCOMPARE(a->AnchorPoint, RyPoint(x, y));
        QCOMPARE(replacement(*a, "$point"), pointText(x, y));
    }
    const RyPoint s = page.plane().S(a->AnchorPoint);
    QVERIFY(std::abs(a->Anchor.x() - s.x) < 1e-6 && std::abs(a->Anchor.y() - s.y) < 1e-6);
}

void TestLiveValues::functionPointsOfInterest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("dx");
    QTest::addColumn<bool>("found");
    QTest::newRow("same kind within 1e-8") << 7 << -5 << 1e-8 << true;
    QTest::newRow("same kind 2e-8 away") << 7 << -5 << 2e-8 << false;
    QTest::newRow("same id, other kind and place") << 12 << 501 << 3.0 << true;
    QTest::newRow("horizontal asymptote anywhere") << 28 << -5 << 4.0 << true;
}

void TestLiveValues::functionPointsOfInterest()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(double, dx);
    QFETCH(bool, found);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^3" });
    paintedPage(page, 400, 400);
    QVector<RyPointOfInterest>& points = page.functions()[0].pointsOfInterest;
    points.append(poi(7, 0, -1, 501, RyPoint(2, 3)));
    points.append(poi(28, 0, -1, 502, RyPoint(0, -4)));
    const RyPointOfInterest& target = kind == 28 ? points.last() : points.at(points.size() - 2);
    const RyPointOfInterest old = poi(kind, 0, -1, id, RyPoint(target.point.x + dx, target.point.y));

    const RyPointOfInterest now = page.GetPoiFromOldInfo(old);
    if (found) {
        QCOMPARE(now.type, target.type);
        QCOMPARE(now.id, target.id);
        QCOMPARE(now.point, target.point);
    } else {
        QCOMPARE(int(now.fn), -1);
        QCOMPARE(now.type, kind);
        QCOMPARE(now.point, old.point);
    }

    // An annotation whose object changed kind keeps its values.
    RyAnnotation* a = linkedAnnotation(page, old);
    page.updateAnnotations();
    if (found && now.type != kind)
        QCOMPARE(replacement(*a, "$point"), QStringLiteral("old"));
    else
        QVERIFY(replacement(*a, "$point") != QStringLiteral("old"));
}

void TestLiveValues::unlinkedAndListlessPagesAreLeftAlone()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x" });
    paintedPage(page, 400, 400);
    RyAnnotation* blank = linkedAnnotation(page, poi(8, 0, 1, 1, RyPoint(5, 5)));
    blank->Anchored = false;
    page.updateAnnotations();
    QCOMPARE(replacement(*blank, "$point"), QStringLiteral("old"));
    QCOMPARE(blank->AnchorPoint, RyPoint(5, 5));

    RyGraphWidget copy(nullptr, false, false, 1.0);
    addEntries(copy, { "y=x" });
    paintedPage(copy, 400, 400);
    copy.updateAnnotations();
    QVERIFY(!copy.annotations());
}

QTEST_MAIN(TestLiveValues)
#include "tst_livevalues.moc"
