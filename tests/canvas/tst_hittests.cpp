#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"

#include <QtTest>

// What a graph page reports under the pointer, painted once first (the
// curves are sampled by the paint).
class TestHitTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void functionHits_data();
    void functionHits();
    void boundaryRelationsAreNeverHit();
    void nothingUnderThePointer();
};

namespace
{

// The pointer over the plane point (x, y) of a painted page.
RyAllFormatPoint pointerAt(RyGraphWidget& page, double x, double y)
{
    const RyPoint s = page.plane().S(RyPoint(x, y));
    const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
    return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
}

} // namespace

void TestHitTests::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestHitTests::functionHits_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("firstDerivative");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fn");

    // Both within reach: the earlier entry wins, even when the pointer lies
    // on the later one.
    QTest::newRow("earlier wins") << QStringList { "y=x", "y=x+0.05" } << false << 1.0 << 1.05 << 24 << 0;
    QTest::newRow("earlier wins, nearer one first")
        << QStringList { "y=x+0.05", "y=x" } << false << 1.0 << 1.0 << 24 << 0;
    QTest::newRow("entry that does not compile")
        << QStringList { "y=x", "y=x+0.05" } << false << 1.0 << 1.05 << 24 << 1;
    QTest::newRow("parametric") << QStringList { "x=t; y=2t" } << false << 1.0 << 2.0 << 25 << 0;
    QTest::newRow("on the curve, derivative shown")
        << QStringList { "y=x^2" } << true << 2.0 << 4.0 << 24 << 0;
    QTest::newRow("on the first derivative") << QStringList { "y=x^2" } << true << 3.0 << 6.0 << 31 << 0;
    QTest::newRow("derivative not shown") << QStringList { "y=x^2" } << false << 3.0 << 6.0 << 0 << -1;
}

void TestHitTests::functionHits()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, firstDerivative);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, kind);
    QFETCH(int, fn);

    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, entries);
    page.functions()[0].options.ShowDerivative = firstDerivative;
    paintedPage(page, 400, 400);
    // As the last compile leaves an entry it could not read.
    if (QByteArray(QTest::currentDataTag()) == "entry that does not compile")
        page.functions()[0].isValid = false;
    const RyPointOfInterest hit = page.FindCloseFunction(pointerAt(page, x, y));
    QCOMPARE(hit.type, kind);
    QCOMPARE(int(hit.fn), fn);
    QCOMPARE(int(hit.fn2), -1);
    if (kind == 0) {
        QCOMPARE(int(hit.id), -1);
        return;
    }
    QVERIFY(hit.id >= 0);
    // The point on the curve, near the pointer.
    QVERIFY(std::abs(hit.point.x - x) < 0.2);
    QVERIFY(std::abs(hit.point.y - y) < 0.2);
    QVERIFY(std::abs(hit.screenPoint.x() - page.plane().S(hit.point).x) < 1e-6);
}

void TestHitTests::boundaryRelationsAreNeverHit()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y<x" });
    paintedPage(page, 400, 400);
    int boundaries = 0;
    for (const RyFunction5& f : page.functions())
        boundaries += f.isSystemRelation;
    QVERIFY(boundaries > 0);
    // Along the plane's edges, where the boundary relations run.
    const QRectF r(page.plane().rect);
    for (double t = 0.1; t < 1.0; t += 0.2) {
        for (QPointF p : { QPointF(r.left() + 1, r.top() + t * r.height()),
                 QPointF(r.right() - 1, r.top() + t * r.height()),
                 QPointF(r.left() + t * r.width(), r.top() + 1),
                 QPointF(r.left() + t * r.width(), r.bottom() - 1) }) {
            const QPoint pixel = p.toPoint();
            const RyPointOfInterest hit
                = page.FindCloseFunction(RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel))));
            QVERIFY(hit.fn == -1 || !page.functions().at(hit.fn).isSystemRelation);
        }
    }
}

void TestHitTests::nothingUnderThePointer()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    paintedPage(page, 400, 400);
    const RyAllFormatPoint away = pointerAt(page, 5, -5);
    const QList<RyPointOfInterest> results { page.FindCloseFunction(away), page.FindCloseIntegral(away),
        page.FindCloseTangentLine(away), page.FindCloseMarkedPoint(away), page.FindCloseRuler(away),
        page.FindCloseArcLength(away), page.FindCloseVolume(away) };
    for (const RyPointOfInterest& hit : results) {
        QCOMPARE(hit.type, 0);
        QCOMPARE(int(hit.fn), -1);
        QCOMPARE(int(hit.id), -1);
    }
    QCOMPARE(int(page.FindCloseFunction3D(away).fn), -1);
}

QTEST_MAIN(TestHitTests)
#include "tst_hittests.moc"
