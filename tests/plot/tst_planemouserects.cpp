#include "plot/RyPlaneMouseRects.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace
{

RySRegionRec rectangleRecord(const QRectF& rect, int value1 = 0)
{
    RySRegionRec record;
    record.rect = rect;
    record.value1 = value1;
    record.radius = -1;
    return record;
}

// A sector about (cx, cy) between the two angles, in degrees clockwise on the screen.
RySRegionRec sectorRecord(double cx, double cy, double angle1, double angle2, int radius)
{
    RySRegionRec record;
    record.rect = QRectF(cx, cy, angle1, angle2);
    record.radius = radius;
    return record;
}

} // namespace

class TestPlaneMouseRects : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty();
    void regionAtPoint_data();
    void regionAtPoint();
    void regionRectOutsideTheIndices();
    void sector_data();
    void sector();
    void statisticRecordAtPoint();
    void statisticRecordsInRect();
    void drawing();
};

void TestPlaneMouseRects::startsEmpty()
{
    RyPlaneMouseRects rects;
    for (const QRect& region : rects.regions)
        QVERIFY(region.isNull());
    QVERIFY(rects.statRecords.isEmpty());
    QVERIFY(rects.statRecords.capacity() >= 3000);
    // A null region holds no point, not even its own corner.
    QCOMPARE(rects.GetAxisRegion(QPoint(0, 0)), APR_NONE);
    QCOMPARE(rects.GetAxisRegion(QPoint(-1, -1)), APR_NONE);
}

void TestPlaneMouseRects::regionAtPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("region");
    // Region 7 is (10, 10) to (29, 14) inclusive; region 12 (20, 12) to (39, 31);
    // region 15 (100, 100) to (100, 100).
    QTest::newRow("inside") << QPoint(15, 12) << 7;
    QTest::newRow("top left corner") << QPoint(10, 10) << 7;
    QTest::newRow("right edge") << QPoint(29, 11) << 7;
    QTest::newRow("bottom edge") << QPoint(11, 14) << 7;
    QTest::newRow("one beyond the right edge") << QPoint(30, 11) << 17;
    QTest::newRow("one beyond the bottom edge") << QPoint(11, 15) << 17;
    QTest::newRow("in two regions: the smaller index") << QPoint(25, 13) << 7;
    QTest::newRow("only in the second") << QPoint(25, 20) << 12;
    QTest::newRow("a one-pixel region") << QPoint(100, 100) << 15;
    QTest::newRow("nowhere") << QPoint(500, 500) << 17;
}

void TestPlaneMouseRects::regionAtPoint()
{
    QFETCH(QPoint, point);
    QFETCH(int, region);
    RyPlaneMouseRects rects;
    rects.regions[APR_VERTICAL_NUMBERS] = QRect(20, 12, 20, 20);
    rects.regions[APR_HORIZONTAL_NUMBERS] = QRect(10, 10, 20, 5);
    rects.regions[APR_PLOT_AREA] = QRect(100, 100, 1, 1);
    QCOMPARE(int(rects.GetAxisRegion(point)), region);
}

void TestPlaneMouseRects::regionRectOutsideTheIndices()
{
    RyPlaneMouseRects rects;
    rects.regions[APR_UNUSED_16] = QRect(1, 2, 3, 4);
    QCOMPARE(rects.GetAxisRegionRect(APR_UNUSED_16), QRect(1, 2, 3, 4));
    QVERIFY(rects.GetAxisRegionRect(APR_NONE).isNull());
    QVERIFY(rects.GetAxisRegionRect(RyAxisPlaneRegion(-1)).isNull());
    // Out-of-range indices draw nothing and do not fail.
    rects.drawRect(nullptr, APR_ORIGIN);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    rects.drawRect(&painter, APR_NONE);
}

void TestPlaneMouseRects::sector_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("inside");

    // The sector about (100, 100) (its centre given as (100.7, 100.9)) from
    // 30 degrees above the rightward direction to 10 degrees below it.
    QTest::newRow("straight right") << QPointF(150, 100) << 60 << true;
    QTest::newRow("20 degrees up") << QPointF(150, 100 - 50 * std::tan(qDegreesToRadians(20.0))) << 60
                                   << true;
    QTest::newRow("20 degrees down") << QPointF(150, 100 + 50 * std::tan(qDegreesToRadians(20.0))) << 60
                                     << false;
    QTest::newRow("5 degrees down") << QPointF(150, 100 + 50 * std::tan(qDegreesToRadians(5.0))) << 60
                                    << true;
    QTest::newRow("on the radius") << QPointF(160, 100) << 60 << true;
    QTest::newRow("beyond the radius") << QPointF(161, 100) << 60 << false;
    QTest::newRow("straight left") << QPointF(50, 100) << 60 << false;
    QTest::newRow("the centre") << QPointF(100, 100) << 60 << false;
    QTest::newRow("radius 0 at the centre") << QPointF(100, 100) << 0 << false;
}

void TestPlaneMouseRects::sector()
{
    QFETCH(QPointF, point);
    QFETCH(int, radius);
    QFETCH(bool, inside);
    // Both orders of the bounding angles give the same sector.
    QCOMPARE(RyPlaneMouseRects::PtInSector(point, sectorRecord(100.7, 100.9, 10, -30, radius)), inside);
    QCOMPARE(RyPlaneMouseRects::PtInSector(point, sectorRecord(100.7, 100.9, -30, 10, radius)), inside);

    // Through the record list: a radius of 0 or below -1 is never hit.
    RyPlaneMouseRects rects;
    rects.statRecords << sectorRecord(100.7, 100.9, 10, -30, radius);
    RySRegionRecords out;
    QCOMPARE(rects.GetStatRecAtPoint(point.toPoint(), out), inside && radius > 0);
}

void TestPlaneMouseRects::statisticRecordAtPoint()
{
    RyPlaneMouseRects rects;
    RySRegionRecords out;
    out.items << rectangleRecord(QRectF(0, 0, 1, 1), 91) << rectangleRecord(QRectF(0, 0, 2, 2), 92);
    QVERIFY(!rects.GetStatRecAtPoint(QPoint(5, 5), out));

    rects.statRecords << rectangleRecord(QRectF(10, 10, 20, 20), 1)
                      << rectangleRecord(QRectF(20, 20, 20, 20), 2);
    // Down-left of (200, 100): its angle, 135 degrees, folds to -225.
    rects.statRecords << sectorRecord(200, 100, -270, -180, 50);
    RySRegionRec dead = rectangleRecord(QRectF(0, 0, 500, 500), 4);
    dead.radius = -2;
    rects.statRecords << dead;

    // No hit leaves a filled result list alone.
    QVERIFY(!rects.GetStatRecAtPoint(QPoint(45, 45), out));
    QCOMPARE(out.items.size(), 2);
    QCOMPARE(out.GetAt(0).value1, 91);

    // A rectangle is hit at its own corners; the first record hit wins.
    for (const QPoint& p : { QPoint(10, 10), QPoint(30, 30), QPoint(25, 25) }) {
        QVERIFY(rects.GetStatRecAtPoint(p, out));
        QCOMPARE(out.items.size(), 1);
        QCOMPARE(out.GetAt(0), rects.statRecords.at(0));
    }
    QVERIFY(rects.GetStatRecAtPoint(QPoint(40, 40), out));
    QCOMPARE(out.GetAt(0).value1, 2);
    QVERIFY(!rects.GetStatRecAtPoint(QPoint(41, 40), out));
    QVERIFY(rects.GetStatRecAtPoint(QPoint(180, 120), out));
    QCOMPARE(out.GetAt(0), rects.statRecords.at(2));
    // Past the end of the list GetAt gives an empty record.
    QCOMPARE(out.GetAt(1), RySRegionRec());
    QCOMPARE(out.GetAt(-1), RySRegionRec());
}

void TestPlaneMouseRects::statisticRecordsInRect()
{
    RyPlaneMouseRects rects;
    rects.statRecords << rectangleRecord(QRectF(10, 10, 20, 20), 1)
                      << rectangleRecord(QRectF(50, 50, 10, 10), 2)
                      << rectangleRecord(QRectF(15, 15, 5, 5), 3);
    RySRegionRecords out;
    out.items << rectangleRecord(QRectF(), 99);

    // Nothing inside: the list stays.
    QRect none(200, 200, 10, 10);
    rects.GetStatRecsInRect(none, out);
    QCOMPARE(out.items.size(), 1);

    // (10, 10) to (30, 30) inclusive holds records 1 and 3, in record order;
    // given with a negative size it is normalised first.
    QRect q(30, 30, -21, -21);
    rects.GetStatRecsInRect(q, out);
    QCOMPARE(out.items.size(), 2);
    QCOMPARE(out.GetAt(0).value1, 1);
    QCOMPARE(out.GetAt(1).value1, 3);

    // The far corner must lie inside too.
    QRect tight(10, 10, 20, 19);
    rects.GetStatRecsInRect(tight, out);
    QCOMPARE(out.items.size(), 1);
    QCOMPARE(out.GetAt(0).value1, 3);
}

void TestPlaneMouseRects::drawing()
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    RyPlaneMouseRects rects;
    rects.regions[APR_ORIGIN] = QRect(10, 10, 30, 30);
    rects.statRecords << rectangleRecord(QRectF(50, 50, 30, 30));
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::blue);
    rects.drawRect(&painter, APR_ORIGIN);
    rects.drawRects(&painter);
    painter.end();
    // Outlines only: the insides stay white.
    QCOMPARE(image.pixelColor(10, 20), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(25, 25), QColor(Qt::white));
    const QColor red = image.pixelColor(50, 60);
    QCOMPARE(red.red(), 255);
    QVERIFY(qAbs(red.green() - 127) <= 1);
    QCOMPARE(image.pixelColor(65, 65), QColor(Qt::white));
}

QTEST_MAIN(TestPlaneMouseRects)
#include "tst_planemouserects.moc"
