// Domain marks as painted after the curves, and the point-list values the
// sampler fills.

#include "RyTestSupport.h"
#include "core/RecordingPaintDevice.h"

#include "plot/RyDisplayList.h"
#include "plot/RyDomainOverlay.h"

#include <QPainter>
#include <QtTest>

#include <functional>

namespace
{

// The shapes a mark paints on a recording device.
QList<RecordedShape> painted(const RyDomainOverlay& mark, double scale)
{
    // The device is declared before the painter, so the painter is destroyed first. Painting is
    // ended before the shapes are read, and the list is returned by value because the device goes
    // out of scope here.
    RecordingPaintDevice device;
    QPainter painter(&device);
    mark.Draw(&painter, scale);
    painter.end();
    return device.shapes();
}

// The alpha of 180 lets the tests see that a mark keeps the pen's transparency, in its outline as
// well as in its fill.
RyPen redPen()
{
    RyPen pen(QColor(200, 0, 0, 180));
    pen.setWidthF(1);
    return pen;
}

} // namespace

class TestDomainMarks : public QObject
{
    Q_OBJECT
private slots:
    void circles_data();
    void circles();
    void dottedLine();
    void chevron();
    void unknownKindPaintsNothing_data();
    void unknownKindPaintsNothing();

    void displayEntryValues();
    void displayListValues();
    void displayListComparison_data();
    void displayListComparison();
};

void TestDomainMarks::circles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("ellipse");
    QTest::addColumn<QColor>("fill");
    // The radius is size times scale, 3 * 2 = 6, so the box starts at (50 - 6, 70 - 6) = (44, 64)
    // and is 12 wide.
    QTest::newRow("open, size 3 at scale 2")
        << int(RyDomainOverlay::OpenEnd) << 3 << 2.0 << "ellipse 44,64 12x12" << QColor(Qt::white);
    QTest::newRow("closed, size 4 at scale 1")
        << int(RyDomainOverlay::ClosedEnd) << 4 << 1.0 << "ellipse 46,66 8x8" << QColor(200, 0, 0, 180);
    // 3 * 1.5 = 4.5 is cut to a radius of 4, which gives the same box as size 4 at scale 1.
    // Rounding up to 5 would give 45,65 10x10.
    QTest::newRow("sizes are truncated")
        << int(RyDomainOverlay::ClosedEnd) << 3 << 1.5 << "ellipse 46,66 8x8" << QColor(200, 0, 0, 180);
}

void TestDomainMarks::circles()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(double, scale);
    const RyDomainOverlay mark(kind, QPointF(50, 70), QPointF(), size, redPen());
    const QList<RecordedShape> shapes = painted(mark, scale);
    // A failed QCOMPARE leaves the test function, so at(0) below is reached only when there is a
    // shape to read.
    QCOMPARE(shapes.size(), 1);
    QTEST(shapes.at(0).text, "ellipse");
    // Drawn with the mark's pen, filled white or in the pen's colour.
    QCOMPARE(shapes.at(0).pen.color(), QColor(200, 0, 0, 180));
    QTEST(shapes.at(0).brush.color(), "fill");
    QCOMPARE(shapes.at(0).brush.style(), Qt::SolidPattern);
}

void TestDomainMarks::dottedLine()
{
    RyPen pen = redPen();
    // A width of 3 with a scale of 4 shows that the line keeps the pen's own width: multiplying by
    // the scale would give 12. The end points are not scaled either.
    pen.setWidthF(3);
    const RyDomainOverlay mark(RyDomainOverlay::DottedLine, QPointF(10, 20), QPointF(10, 60), 5, pen);
    const QList<RecordedShape> shapes = painted(mark, 4);
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.at(0).text, QString("line 10,20 10,60"));
    // redPen() asks for no style, so the dots have to come from the mark's kind.
    QCOMPARE(shapes.at(0).pen.style(), Qt::DotLine);
    QCOMPARE(shapes.at(0).pen.widthF(), 3.0);
}

// The polygon runs from one wing over the tip to the other wing and closes through the notch, so
// the order of the points matters as much as their places.
void TestDomainMarks::chevron()
{
    // Tip at (100, 50), pointing away from (100, 80): upward, size 2 x 4.
    const RyDomainOverlay mark(RyDomainOverlay::Chevron, QPointF(100, 50), QPointF(100, 80), 4, redPen());
    const QList<RecordedShape> shapes = painted(mark, 1);
    QCOMPARE(shapes.size(), 1);
    // The wings 8 back along the line and 4 to either side, the notch 4 back.
    QCOMPARE(shapes.at(0).text, QString("polygon 104,58 100,50 96,58 100,54"));
    QCOMPARE(shapes.at(0).brush.color(), QColor(200, 0, 0, 180));
}

void TestDomainMarks::unknownKindPaintsNothing_data()
{
    // The kind is a plain int, so values outside the enumeration can reach the constructor: one
    // below it and two above.
    QTest::addColumn<int>("kind");
    QTest::newRow("-1") << -1;
    QTest::newRow("4") << 4;
    QTest::newRow("7") << 7;
}

void TestDomainMarks::unknownKindPaintsNothing()
{
    QFETCH(int, kind);
    QVERIFY(painted(RyDomainOverlay(kind, QPointF(5, 5), QPointF(9, 9), 4, redPen()), 1).isEmpty());
    // With a null painter this passes only if an unknown kind returns before the painter is used.
    RyDomainOverlay(kind, QPointF(), QPointF(), 1, RyPen()).Draw(nullptr, 1);
}

void TestDomainMarks::displayEntryValues()
{
    const RyDisplayEntry entry;
    QCOMPARE(entry.point, RyPoint(0, 0));
    QVERIFY(!entry.inside);
    QVERIFY(!entry.penUp);
    QCOMPARE(int(entry.jump), 0);
    QCOMPARE(int(entry.connection), 0);
    QCOMPARE(entry.parameter, 0.0);
    // Each function moves one member away from its default, so an operator!= that leaves that
    // member out fails on its turn. A member added to the comparison needs a function here too.
    const std::function<void(RyDisplayEntry&)> change[] = {
        [](RyDisplayEntry& e) { e.point.x = 1; },
        [](RyDisplayEntry& e) { e.slope = 1; },
        [](RyDisplayEntry& e) { e.secondDerivative = 1; },
        [](RyDisplayEntry& e) { e.inside = true; },
        [](RyDisplayEntry& e) { e.penUp = true; },
        [](RyDisplayEntry& e) { e.jump = 1; },
        [](RyDisplayEntry& e) { e.connection = 2; },
        [](RyDisplayEntry& e) { e.parameter = 0.5; },
    };
    for (const auto& f : change) {
        RyDisplayEntry changed;
        f(changed);
        QVERIFY(changed != entry);
    }
}

void TestDomainMarks::displayListValues()
{
    const RyDisplayList list;
    QVERIFY(list.breakArrows);
    QCOMPARE(list.execIndex, -1);
    QCOMPARE(list.rowLength, 0);
    QCOMPARE(list.rowCount, 0);
}

void TestDomainMarks::displayListComparison_data()
{
    QTest::addColumn<int>("field");
    // Only the index is handed to the test, so these names must stay in the order of its change
    // array, and the bound of 7 must match both.
    const char* names[]
        = { "entries", "points3D", "polygons", "rowLength", "rowCount", "breakArrows", "execIndex" };
    for (int i = 0; i < 7; ++i)
        QTest::newRow(names[i]) << i;
}

void TestDomainMarks::displayListComparison()
{
    QFETCH(int, field);
    const std::function<void(RyDisplayList&)> change[] = {
        [](RyDisplayList& l) { l.entries.append(RyDisplayEntry()); },
        [](RyDisplayList& l) { l.points3D.append(RyPoint3D(1, 2, 3)); },
        [](RyDisplayList& l) { l.polygons.append(QVector<QPointF> { QPointF(1, 1) }); },
        [](RyDisplayList& l) { l.rowLength = 3; },
        [](RyDisplayList& l) { l.rowCount = 3; },
        [](RyDisplayList& l) { l.breakArrows = false; },
        [](RyDisplayList& l) { l.execIndex = 2; },
    };
    // One entry in the base makes the first comparison cover list contents and not just two empty
    // lists.
    RyDisplayList base;
    base.entries.append(RyDisplayEntry());
    RyDisplayList copy = base;
    // Equality is checked before the change, so the difference found afterwards can only come from
    // the one field altered. The change must not reach base through the copy, or the two would
    // still be equal.
    QCOMPARE(copy, base);
    change[field](copy);
    QVERIFY(copy != base);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestDomainMarks)
#include "tst_domainmarks.moc"
