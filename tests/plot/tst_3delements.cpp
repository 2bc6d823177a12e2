#include "equation/RyFontSetup.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DEquation.h"
#include "plot/Ry3DFourgon.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPoint.h"
#include "plot/Ry3DPolyLine.h"
#include "plot/Ry3DPolygon.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/Ry3DText.h"

#include "RyTestSupport.h"
#include "SpaceTestSupport.h"
#include "core/RecordingPaintDevice.h"

#include <QtTest>

#include <cmath>

namespace
{

// What one element paints, as the recording device's texts.
QStringList painted(Ry3DElement& element)
{
    // The device is declared before the painter and so outlives it, and end() closes the painting
    // before the texts are read. An element that paints nothing yields an empty list.
    RecordingPaintDevice device;
    QPainter painter(&device);
    element.draw(&painter);
    painter.end();
    return device.texts();
}

// Returns the first shape without checking that it is the only one. The caller compares the number
// of shapes with 1 beforehand, since first() needs a list that is not empty.
const RecordedShape& onlyShape(const RecordingPaintDevice& device)
{
    return device.shapes().first();
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBox(const QImage& image)
{
    // A default QRect is null, and uniting it with another rectangle gives that other one, so the
    // first inked pixel starts the box. An all-white image returns the null box, for which
    // isEmpty() holds. Faintly tinted edge pixels count as ink too, so the box can be slightly
    // wider than the glyphs.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class Test3DElements : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this slot once before the tests, so the font setup is done before any element
    // draws text.
    void initTestCase() { RyFontSetup::install(); }
    void depthKeys();
    void lines();
    void linesCompareByTheirEnds_data();
    void linesCompareByTheirEnds();
    void polylineKeepsEveryPoint();
    void polygons();
    void fourgonKeepsFourSlots();
    void surfacePolygon();
    void pointMarkerAndNumber();
    void arrow();
    void textAndEquation();
};

// The keys share one scale, four times z, so that different kinds of element can be sorted
// together. A line uses 2 * (z1 + z2), which is four times the z of its middle; an arrow, a text
// and an equation use four times the z of the point they are attached to.
void Test3DElements::depthKeys()
{
    FlatSpace flat;
    RySpace3D& space = flat.space;
    Ry3DLine line;
    line.set(&space, RyPoint3D(0, 0, 1), RyPoint3D(5, 5, 2), RyPen(), false);
    // The ends have z 1 and 2, so the key is 2 * (1 + 2) = 6.
    QCOMPARE(line.depth, 6.0);
    Ry3DLine same;
    // set() maps its points through the space itself, while setScaled() takes points that were
    // already mapped. Both routes must end in the same key and in equal lines.
    same.setScaled(space.S(RyPoint3D(0, 0, 1)), space.S(RyPoint3D(5, 5, 2)), RyPen(), false);
    QCOMPARE(same.depth, 6.0);
    QVERIFY(same == line);

    Ry3DPoint marker;
    marker.set(&space, RyPoint3D(3, 4, 1), RyPen(), PointDot, 5, -1);
    // At z = 1 the shared scale gives 4, and a marker adds 0.2. A line lying wholly at that place
    // has 2 * (1 + 1) = 4, so it compares as less than the marker.
    QCOMPARE(marker.depth, 4.2);
    Ry3DPoint numbered;
    numbered.set(&space, RyPoint3D(3, 4, 1), RyPen(), PointDot, 5, 7);
    // With a number in the last argument instead of -1 the key is 1.0 for the same place, well
    // below both the marker's 4.2 and the line's 4.
    QCOMPARE(numbered.depth, 1.0);
    // A marker covers a line ending at its place.
    Ry3DLine toMarker;
    toMarker.set(&space, RyPoint3D(3, 4, 1), RyPoint3D(3, 4, 1), RyPen(), false);
    QVERIFY(toMarker < marker);

    Ry3DArrow arrow;
    // The tip alone sets an arrow's key: 4 * 2.5 = 10. The tail's z of -7 plays no part in it.
    arrow.set(&space, RyPoint3D(1, 1, 2.5), RyPoint3D(0, 0, -7), RyPen(), ArrowTriangle, 5);
    QCOMPARE(arrow.depth, 10.0);
    Ry3DText text;
    text.set(&space, RyPoint3D(1, 1, -0.5), QStringLiteral("x"), QFont(), Qt::black);
    QCOMPARE(text.depth, -2.0);
    Ry3DEquation equation;
    equation.set(&space, RyPoint3D(1, 1, 0.25), QStringLiteral("x"), RyEOptions());
    QCOMPARE(equation.depth, 1.0);

    // Polygons and polylines keep the key their creator gives them.
    QCOMPARE(Ry3DPolyLine().depth, 0.0);
    QCOMPARE(Ry3DPolygon().depth, 0.0);
}

void Test3DElements::lines()
{
    FlatSpace flat;
    RyPen pen(QColor(Qt::red));
    pen.setWidthF(1.5);
    Ry3DLine line;
    line.set(&flat.space, RyPoint3D(10, 20, 0), RyPoint3D(30, 40, 0), pen, true);
    QCOMPARE(line.p1, QPointF(10, 20));
    QCOMPARE(line.p2, QPointF(30, 40));
    QCOMPARE(line.pen.style(), Qt::DotLine);
    QCOMPARE(pen.style(), Qt::SolidLine); // the caller's pen is copied
    // The point is the exact middle of the line, yet it does not count as close.
    QVERIFY(!line.closeToPoint(QPoint(20, 30)));

    RecordingPaintDevice device;
    QPainter painter(&device);
    line.draw(&painter);
    // Highlighting changes the pen used for drawing, not the geometry: both recorded texts are the
    // same and only the width differs.
    line.highlighted = true;
    line.draw(&painter);
    painter.end();
    QCOMPARE(device.texts(),
        (QStringList { QStringLiteral("line 10,20 30,40"), QStringLiteral("line 10,20 30,40") }));
    QCOMPARE(device.shapes().at(0).pen.widthF(), 1.5);
    QCOMPARE(device.shapes().at(0).pen.color(), QColor(Qt::red));
    QCOMPARE(device.shapes().at(1).pen.widthF(), 4.5); // thick: 3 x 1.5
    pen.setWidthF(0.5);
    // Setting a line again replaces its ends and its pen completely. The dotted style of the first
    // call must not linger once the flag is false.
    line.setScaled(RyPoint3D(0, 0, 0), RyPoint3D(1, 1, 0), pen, false);
    QCOMPARE(line.pen.style(), Qt::SolidLine);
    QCOMPARE(painted(line), QStringList { QStringLiteral("line 0,0 1,1") });
}

void Test3DElements::linesCompareByTheirEnds_data()
{
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<QPointF>("a2");
    QTest::addColumn<QPointF>("b1");
    QTest::addColumn<QPointF>("b2");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same ends") << QPointF(1, 2) << QPointF(3, 4) << QPointF(1, 2) << QPointF(3, 4) << true;
    QTest::newRow("swapped ends") << QPointF(1, 2) << QPointF(3, 4) << QPointF(3, 4) << QPointF(1, 2) << true;
    QTest::newRow("one end differs") << QPointF(1, 2) << QPointF(3, 4) << QPointF(1, 2) << QPointF(3, 5)
                                     << false;
    // QPointF's own == is fuzzy and would take 4 and 4 + 1e-13 for equal, so this row fails if the
    // line comparison falls back on it.
    QTest::newRow("exactly, not nearly")
        << QPointF(1, 2) << QPointF(3, 4) << QPointF(1, 2) << QPointF(3, 4 + 1e-13) << false;
}

void Test3DElements::linesCompareByTheirEnds()
{
    QFETCH(QPointF, a1);
    QFETCH(QPointF, a2);
    QFETCH(QPointF, b1);
    QFETCH(QPointF, b2);
    Ry3DLine a;
    a.setScaled(RyPoint3D(a1.x(), a1.y(), 0), RyPoint3D(a2.x(), a2.y(), 0), RyPen(), false);
    Ry3DLine b;
    // This line differs from the first in depth, pen and dotting on purpose: equality must depend
    // on the two screen ends and on nothing else.
    b.setScaled(RyPoint3D(b1.x(), b1.y(), 5), RyPoint3D(b2.x(), b2.y(), 1), RyPen(QColor(Qt::blue)), true);
    // Compared both ways round, because the swapped ends must match whichever line stands on the
    // left.
    QTEST(a == b, "equal");
    QTEST(b == a, "equal");
}

void Test3DElements::polylineKeepsEveryPoint()
{
    Ry3DPolyLine polyline;
    QVERIFY(painted(polyline).isEmpty());
    for (int i = 0; i < 130; ++i) {
        // Taking i modulo 7 gives neighbouring points different heights, so a lost or shifted
        // point shows up in the recorded text.
        polyline.addPoint(QPointF(i, i % 7));
        if (i == 64)
            polyline.addPoint(QPointF(std::nan(""), 3)); // skipped
    }
    QCOMPARE(polyline.points.size(), 130);
    RecordingPaintDevice device;
    QPainter painter(&device);
    polyline.draw(&painter);
    painter.end();
    QCOMPARE(device.shapes().size(), 1);
    QStringList corners = onlyShape(device).text.split(QLatin1Char(' '));
    QCOMPARE(corners.takeFirst(), QStringLiteral("polyline"));
    QCOMPARE(corners.size(), 130);
    // Were the NaN point kept, it would stand at index 65 and push this one back. Point 65 has the
    // height 65 % 7 = 2, and the last, 129, has 129 % 7 = 3.
    QCOMPARE(corners.at(65), QStringLiteral("65,2"));
    QCOMPARE(corners.last(), QStringLiteral("129,3"));

    // Far more points than any fixed store would hold.
    for (int i = 0; i < 5000; ++i)
        polyline.addPoint(QPointF(i, 0));
    QCOMPARE(polyline.points.size(), 5130);
}

void Test3DElements::polygons()
{
    Ry3DPolygon polygon;
    // Corners are rounded to whole pixels with halves going up: 0.5 becomes 1, -0.5 becomes 0,
    // -2.5 becomes -2 and 9.5 becomes 10, while 10.49 falls to 10.
    polygon.addPolygon(
        QPolygonF(QVector<QPointF> { QPointF(0.5, -0.5), QPointF(10.49, 0.2), QPointF(-2.5, 9.5) }));
    QCOMPARE(polygon.points, (QVector<QPoint> { QPoint(1, 0), QPoint(10, 0), QPoint(-2, 10) }));
    polygon.addPoint(QPoint(-3, 4));
    QCOMPARE(polygon.polygon().size(), 4);
    // A point inside the outline is a hit; unlike a line, a polygon answers for its whole area.
    QVERIFY(polygon.closeToPoint(QPoint(3, 3)));
    QVERIFY(!polygon.closeToPoint(QPoint(20, 3)));

    polygon.pen.brush = QBrush(Qt::yellow);
    polygon.dotted = true;
    polygon.showMarkPoint = true;
    polygon.markPoint = QPoint(4, 4);
    RecordingPaintDevice device;
    QPainter painter(&device);
    // This draw records two shapes, the polygon and its mark as a line of no length, so the
    // highlighted polygon drawn next is shape number 2 in the list.
    polygon.draw(&painter);
    polygon.dotted = false;
    polygon.showMarkPoint = false;
    polygon.polygonHighlighted = true;
    polygon.draw(&painter);
    painter.end();
    QCOMPARE(device.texts(),
        (QStringList { QStringLiteral("polygon 1,0 10,0 -2,10 -3,4"), QStringLiteral("line 4,4 4,4"),
            QStringLiteral("polygon 1,0 10,0 -2,10 -3,4") }));
    QCOMPARE(device.shapes().at(0).brush.color(), QColor(Qt::yellow));
    QCOMPARE(device.shapes().at(0).pen.style(), Qt::DotLine);
    QCOMPARE(device.shapes().at(1).pen.style(), Qt::DotLine); // the mark in the same pen
    QCOMPARE(device.shapes().at(2).pen.style(), Qt::SolidLine);
    // Together with the 4.5 expected of a highlighted line with a 1.5 pen, this shows the rule:
    // three times the pen's width, but not less than 4.
    QCOMPARE(device.shapes().at(2).pen.widthF(), 4.0); // thick: at least 4

    // A new polygon's brush is solid light grey.
    QCOMPARE(Ry3DPolygon().pen.brush, QBrush(QColor(QStringLiteral("lightgray")), Qt::SolidPattern));
}

void Test3DElements::fourgonKeepsFourSlots()
{
    Ry3DFourgon fourgon;
    fourgon.addPoint(QPoint(10, 0));
    fourgon.addPoint(QPoint(10, 10));
    QCOMPARE(fourgon.count, 2);
    // Drawing uses only the corners added so far, whereas the hit test below works on all the
    // slots.
    QCOMPARE(painted(fourgon), QStringList { QStringLiteral("polygon 10,0 10,10") });
    // The hit test sees all four slots: the two unset corners are (0, 0).
    QCOMPARE(fourgon.polygon(),
        QPolygon(QVector<QPoint> { QPoint(10, 0), QPoint(10, 10), QPoint(0, 0), QPoint(0, 0) }));
    // The slots now span the triangle (10,0), (10,10), (0,0). At x = 8 it reaches from y = 0 to y
    // = 8, so (8, 4) is inside; (2, 8) lies beyond the diagonal and becomes a hit only when the
    // square is complete.
    QVERIFY(fourgon.closeToPoint(QPoint(8, 4)));
    QVERIFY(!fourgon.closeToPoint(QPoint(2, 8)));

    fourgon.addPoint(QPoint(0, 10));
    fourgon.addPoint(QPoint(0, 0));
    fourgon.addPoint(QPoint(50, 50)); // a fifth corner is dropped
    QCOMPARE(fourgon.count, 4);
    QCOMPARE(painted(fourgon), QStringList { QStringLiteral("polygon 10,0 10,10 0,10 0,0") });
    QVERIFY(fourgon.closeToPoint(QPoint(2, 8)));
}

void Test3DElements::surfacePolygon()
{
    Ry3DSurfacePolygon cell;
    QCOMPARE(cell.edgeWidth, 0.1);
    QVERIFY(!cell.fillColor.isValid());
    // Seven corners are offered and five are kept, so the last one left is i = 4 with (4, 16). The
    // two extra calls must change nothing.
    for (int i = 0; i < 7; ++i)
        cell.addPoint(QPoint(i, i * i));
    QCOMPARE(cell.count, 5);
    QCOMPARE(cell.polygon().size(), 5);
    QCOMPARE(cell.polygon().last(), QPoint(4, 16));

    cell.fillColor = QColor(0, 128, 0, 150);
    cell.edgeColor = Qt::darkGreen;
    RecordingPaintDevice device;
    QPainter painter(&device);
    // The painter arrives with a pen of its own. The cell replaces its colour and width but not
    // its style, so a caller's dash pattern carries through to the edges.
    painter.setPen(QPen(Qt::red, 3, Qt::DashLine));
    cell.draw(&painter);
    cell.highlighted = true;
    cell.draw(&painter);
    painter.end();
    const RecordedShape& plain = device.shapes().at(0);
    QCOMPARE(plain.text, QStringLiteral("polygon 0,0 1,1 2,4 3,9 4,16"));
    QCOMPARE(plain.pen.color(), QColor(Qt::darkGreen));
    QCOMPARE(plain.pen.widthF(), 0.1);
    QCOMPARE(plain.pen.style(), Qt::DashLine); // the painter's style stays
    QCOMPARE(plain.brush.color(), QColor(0, 128, 0, 150));
    // Three times 0.1 would be a mere 0.3, so the lower limit of 4 decides the width here.
    QCOMPARE(device.shapes().at(1).pen.widthF(), 4.0);
}

void Test3DElements::pointMarkerAndNumber()
{
    FlatSpace flat;
    RyPen pen(QColor(0, 0, 255, 100));
    Ry3DPoint marker;
    // The last argument of -1 means no number, so the marker shape itself is drawn. The square's
    // corner is (50 - 4, 60 - 4) = (46, 56).
    marker.set(&flat.space, RyPoint3D(50, 60, 0), pen, PointSquare, 10, -1);
    QCOMPARE(marker.position, QPointF(50, 60));
    QCOMPARE(marker.size, 10);
    QCOMPARE(int(marker.pointType), int(PointSquare));
    RecordingPaintDevice device;
    QPainter painter(&device);
    marker.draw(&painter);
    painter.end();
    // A square of side 8 about the position.
    QCOMPARE(device.texts(), QStringList { QStringLiteral("rect 46,56 8x8") });
    // Filled solid in the pen's colour made opaque.
    QCOMPARE(device.shapes().first().brush.color(), QColor(0, 0, 255));
    QCOMPARE(device.shapes().first().brush.style(), Qt::SolidPattern);

    Ry3DPoint numbered;
    // Everything but the number is as before. The number 12 is drawn in place of the square, in
    // grey and not in the pen's blue.
    numbered.set(&flat.space, RyPoint3D(50, 60, 0), pen, PointSquare, 10, 12);
    RecordingPaintDevice numberDevice;
    QPainter numberPainter(&numberDevice);
    numbered.draw(&numberPainter);
    numberPainter.end();
    QCOMPARE(numberDevice.texts(), QStringList { QStringLiteral("text 50,60 12") });
    QCOMPARE(numberDevice.shapes().first().pen.color(), QColor(QStringLiteral("grey")));
}

void Test3DElements::arrow()
{
    FlatSpace flat;
    Ry3DArrow arrow;
    // The arrow points to the right, from x = 0 to x = 100. The pen is mostly transparent; the
    // stored pen keeps that alpha of 60, while the head is filled with the opaque colour.
    arrow.set(&flat.space, RyPoint3D(100, 50, 0), RyPoint3D(0, 50, 0), RyPen(QColor(255, 0, 0, 60)),
        ArrowTriangle, 10);
    QCOMPARE(arrow.tip, QPointF(100, 50));
    QCOMPARE(arrow.tail, QPointF(0, 50));
    QCOMPARE(arrow.size, 10);
    QCOMPARE(arrow.pen.color(), QColor(255, 0, 0, 60));
    RecordingPaintDevice device;
    QPainter painter(&device);
    arrow.draw(&painter);
    painter.end();
    QVERIFY(!device.shapes().isEmpty());
    // A filled triangle with its point at the tip, reaching back toward the tail.
    const RecordedShape& head = device.shapes().first();
    QVERIFY2(head.text.contains(QStringLiteral("100,50")), qPrintable(head.text));
    // The head's base lies one arrow size behind the tip: 100 - 10 = 90. A head turned the wrong
    // way would have its base at 110.
    QVERIFY2(head.text.contains(QStringLiteral("90,")), qPrintable(head.text));
    QCOMPARE(head.brush.color(), QColor(255, 0, 0));
}

void Test3DElements::textAndEquation()
{
    FlatSpace flat;
    QFont font(QStringLiteral("DejaVu Sans"), 20);
    Ry3DText text;
    text.set(&flat.space, RyPoint3D(100.7, 80.2, 0), QStringLiteral("Wy"), font, Qt::darkRed);
    QCOMPARE(text.alignment, 132);
    RecordingPaintDevice device;
    QPainter painter(&device);
    text.draw(&painter);
    painter.end();
    QCOMPARE(device.shapes().size(), 1);
    QVERIFY(device.texts().first().endsWith(QStringLiteral("Wy")));
    QCOMPARE(device.shapes().first().pen.color(), QColor(Qt::darkRed));

    // Both centre their box on the truncated position: the middle of what
    // is drawn lies at (100, 80).
    AxisTestPage page(200, 160);
    text.draw(&page.painter);
    // The painter is ended before the image is examined, so that the drawing is complete when the
    // pixels are read.
    page.painter.end();
    const QRect textBox = inkBox(page.image);
    QVERIFY(!textBox.isEmpty());
    // Only the horizontal middle is checked for the text; the equation further down is checked in
    // both directions. The margins of a few pixels allow for glyphs that do not fill their box
    // evenly.
    QVERIFY2(std::abs(textBox.center().x() - 100) <= 2, rectText(textBox).constData());

    RyEOptions options;
    options.FontColor = Qt::blue;
    Ry3DEquation equation;
    equation.set(&flat.space, RyPoint3D(100.7, 80.2, 0), QStringLiteral("x^2"), options);
    options.FontColor = Qt::red; // the element keeps its own copy
    QCOMPARE(equation.options.FontColor, QColor(Qt::blue));
    AxisTestPage equationPage(200, 160);
    equation.draw(&equationPage.painter);
    equationPage.painter.end();
    const QRect equationBox = inkBox(equationPage.image);
    QVERIFY(!equationBox.isEmpty());
    QVERIFY2(std::abs(equationBox.center().x() - 100) <= 3, rectText(equationBox).constData());
    QVERIFY2(std::abs(equationBox.center().y() - 80) <= 4, rectText(equationBox).constData());
}

// Supplies main() with an application object, which fonts and painting need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Test3DElements)
#include "tst_3delements.moc"
