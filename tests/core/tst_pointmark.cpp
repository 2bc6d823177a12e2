/*
 * Checks how point markers, bounded ellipses and anchored text come out when painted. Most tests
 * paint onto a recording device and compare the recorded shapes, written out as text, with
 * expected strings; the anchored text and the picture of all markers go to a real image, where the
 * box of inked pixels is measured instead. The recording tests share one painter and device, made
 * anew around each run, so what is recorded belongs to that run alone. Functions ending in _data
 * supply the rows for the test of the same name.
 */
#include "core/Painting.h"
#include "core/RyPointMark1.h"

#include "RecordingPaintDevice.h"
#include "RyTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

class TestPointMark : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void outsideTheSquareNothingChanges_data();
    void outsideTheSquareNothingChanges();
    void shapes_data();
    void shapes();
    void outlineIsThinAndSolid();
    void newPenOrBrushIsTakenUp();
    void smallScales();
    void drawPointsDrawsEach();
    void guardedEllipses_data();
    void guardedEllipses();
    void anchoredTextOnScreen();
    void pictureOfAllMarkers();

private:
    // Owned by the test object: init() creates both and cleanup() deletes them, so neither pointer
    // may be kept from one run to the next.
    RecordingPaintDevice* _device = nullptr;
    QPainter* _painter = nullptr;
};

// Qt Test calls this before each test function and again before each data row, so a row starts
// with an empty recording and a painter with default pen and brush.
void TestPointMark::init()
{
    _device = new RecordingPaintDevice;
    _painter = new QPainter(_device);
}

void TestPointMark::cleanup()
{
    // The painter must finish and go before its device does, because Qt does not allow a paint
    // device to be destroyed while a painter is active on it.
    _painter->end();
    delete _painter;
    delete _device;
}

// A marker is drawn only where both coordinates lie strictly between 0 and 50000. These rows take
// the bounds themselves and values past them; shapes_data() has the accepted neighbours 0.5 and
// 49999.5.
void TestPointMark::outsideTheSquareNothingChanges_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("x at 0") << 0.0 << 10.0;
    QTest::newRow("y at 0") << 10.0 << 0.0;
    QTest::newRow("x at 50000") << 50000.0 << 10.0;
    QTest::newRow("y at 50000") << 10.0 << 50000.0;
    QTest::newRow("negative") << -3.0 << 10.0;
    QTest::newRow("far beyond") << 1e300 << 10.0;
    QTest::newRow("not a number") << std::nan("") << 10.0;
    QTest::newRow("undefined") << 10.0 << 1000000000001.2;
}

void TestPointMark::outsideTheSquareNothingChanges()
{
    QFETCH(double, x);
    QFETCH(double, y);
    // Dashed, patterned and coloured tools differ from anything a marker sets. Since even type 0
    // leaves its tools on the painter when the point is accepted, finding these unchanged shows
    // that the position is tested before the tools are set.
    const QPen before(Qt::green, 5, Qt::DashLine);
    const QBrush brushBefore(Qt::yellow, Qt::Dense3Pattern);
    _painter->setPen(before);
    _painter->setBrush(brushBefore);
    RyPointMark1 mark;
    for (int type = 0; type <= 11; ++type)
        mark.Draw(_painter, RyPoint(x, y), RyPointType(type), 10);
    QCOMPARE(_painter->pen(), before);
    QCOMPARE(_painter->brush(), brushBefore);
    QCOMPARE(_device->texts(), QStringList());

    mark.Draw(nullptr, RyPoint(10, 10), PointDot, 10); // no painter: nothing at all
}

void TestPointMark::shapes_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");

    // The dot's radius is int(0.4 * scale) and the circle's int(0.8 * scale), so 4 and 8 at scale
    // 10. Ellipses keep the fractional centre: 100.7 - 4 = 96.7 and 200.3 - 4 = 196.3, with a box
    // 8 wide.
    const QString dot = "ellipse 96.7,196.3 8x8";
    const QString circle = "ellipse 92.7,192.3 16x16";
    // Lines are recorded in whole pixels, each starting from the centre. The order of the arms
    // counts, as the lists are compared element by element.
    const QStringList plus { "line 100,200 93,200", "line 100,200 100,193", "line 100,200 107,200",
        "line 100,200 100,207" };
    const QStringList ex { "line 100,200 94,194", "line 100,200 106,206", "line 100,200 106,194",
        "line 100,200 94,206" };
    // Scale 10, so the unit is 2 pixels; the centre is not on a whole pixel.
    QTest::newRow("0 none") << 100.7 << 200.3 << 0 << QStringList();
    QTest::newRow("1 plus") << 100.7 << 200.3 << 1 << plus;
    QTest::newRow("2 dot") << 100.7 << 200.3 << 2 << QStringList { dot };
    QTest::newRow("3 circle") << 100.7 << 200.3 << 3 << QStringList { circle };
    QTest::newRow("4 cross") << 100.7 << 200.3 << 4 << ex;
    // The corner is worked out first and then cut to whole pixels: 100.7 - 4 = 96.7 becomes 96.
    QTest::newRow("5 square") << 100.7 << 200.3 << 5 << QStringList { "rect 96,196 8x8" };
    // Unlike the square, the diamond keeps its fractions: its corners lie 6 to each side of
    // 100.7,200.3.
    QTest::newRow("6 diamond") << 100.7 << 200.3 << 6
                               << QStringList { "polygon 94.7,200.3 100.7,194.3 106.7,200.3 100.7,206.3" };
    QTest::newRow("7 dot") << 100.7 << 200.3 << 7 << QStringList { dot };
    // The star is the plus followed by the cross, in that order.
    QTest::newRow("8 star") << 100.7 << 200.3 << 8 << plus + ex;
    QTest::newRow("9 white circle") << 100.7 << 200.3 << 9 << QStringList { circle };
    QTest::newRow("10 hollow circle") << 100.7 << 200.3 << 10 << QStringList { circle };
    QTest::newRow("11 dot") << 100.7 << 200.3 << 11 << QStringList { dot };
    // Type numbers outside 0 to 11, above or below, fall back to the dot.
    QTest::newRow("200 dot") << 100.7 << 200.3 << 200 << QStringList { dot };
    QTest::newRow("-1 dot") << 100.7 << 200.3 << -1 << QStringList { dot };
    // Shows that the cut comes after the subtraction and goes toward zero: 0.5 - 4 = -3.5 becomes
    // -3, whereas cutting the centre first would give -4.
    QTest::newRow("square at the far corner") << 49999.5 << 0.5 << 5 << QStringList { "rect 49995,-3 8x8" };
    QTest::newRow("dot at the near corner")
        << 0.5 << 49999.5 << 2 << QStringList { "ellipse -3.5,49995.5 8x8" };
}

void TestPointMark::shapes()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, type);
    QFETCH(QStringList, expected);
    RyPointMark1 mark;
    mark.brush = QBrush(Qt::blue);
    mark.Draw(_painter, RyPoint(x, y), RyPointType(type), 10);
    QCOMPARE(_device->texts(), expected);

    // The marker's own brush colour is expected except for the two circles with a fixed fill.
    QColor fill = Qt::blue;
    if (type == PointWhiteCircle)
        fill = Qt::white;
    if (type == PointHollowCircle)
        fill = Qt::transparent;
    for (const RecordedShape& shape : _device->shapes()) {
        QCOMPARE(shape.brush.color(), fill);
        // The hollow circle too has a solid brush, only with a transparent colour, so a change to
        // Qt::NoBrush would fail here.
        QCOMPARE(shape.brush.style(), Qt::SolidPattern);
    }
}

void TestPointMark::outlineIsThinAndSolid()
{
    RyPointMark1 mark;
    // Width, style and fill pattern are all set to values that must not reach the painter; only
    // the two colours are taken over.
    mark.pen.setWidthF(3);
    mark.pen.setStyle(Qt::DashLine);
    mark.pen.setColor(Qt::red);
    mark.brush = QBrush(Qt::green, Qt::Dense4Pattern);

    // Type 0 draws nothing but leaves the outline and fill set.
    mark.Draw(_painter, RyPoint(10, 10), PointNone, 10);
    QCOMPARE(_device->texts(), QStringList());
    QCOMPARE(_painter->pen().style(), Qt::SolidLine);
    QCOMPARE(_painter->pen().widthF(), 0.75);
    QCOMPARE(_painter->pen().color(), QColor(Qt::red));
    QCOMPARE(_painter->brush().style(), Qt::SolidPattern);
    QCOMPARE(_painter->brush().color(), QColor(Qt::green));

    // The marker's own pen is not changed by drawing.
    QCOMPARE(mark.pen.widthF(), 3.0);
    QCOMPARE(mark.pen.style(), Qt::DashLine);
}

// One marker draws repeatedly on the same painter, so tools prepared for an earlier draw must not
// outlive a change to its public pen or brush.
void TestPointMark::newPenOrBrushIsTakenUp()
{
    RyPointMark1 mark;
    mark.Draw(_painter, RyPoint(10, 10), PointSquare, 10);
    mark.pen.setColor(Qt::magenta);
    mark.Draw(_painter, RyPoint(10, 10), PointSquare, 10);
    mark.brush = QBrush(Qt::cyan);
    mark.Draw(_painter, RyPoint(10, 10), PointSquare, 10);
    const QList<RecordedShape> shapes = _device->shapes();
    QCOMPARE(shapes.size(), 3);
    QCOMPARE(shapes[0].pen.color(), QColor(Qt::black));
    QCOMPARE(shapes[1].pen.color(), QColor(Qt::magenta));
    // Changing the pen leaves the default black fill alone.
    QCOMPARE(shapes[1].brush.color(), QColor(Qt::black));
    QCOMPARE(shapes[2].brush.color(), QColor(Qt::cyan));
    QCOMPARE(shapes[2].pen.widthF(), 0.75);

    // A copied marker draws with its own tools.
    RyPointMark1 copy = mark;
    copy.pen.setColor(Qt::darkGreen);
    copy.Draw(_painter, RyPoint(10, 10), PointSquare, 10);
    QCOMPARE(_device->shapes().last().pen.color(), QColor(Qt::darkGreen));
}

// Radii are cut to whole numbers, and a radius of 0 draws nothing. Scales that are not finite draw
// nothing either.
void TestPointMark::smallScales()
{
    RyPointMark1 mark;
    mark.Draw(_painter, RyPoint(50, 50), PointDot, 2); // radius int(0.8) = 0
    QCOMPARE(_device->texts(), QStringList());
    mark.Draw(_painter, RyPoint(50, 50), PointCircle, 2); // radius int(1.6) = 1
    QCOMPARE(_device->texts(), QStringList { "ellipse 49,49 2x2" });
    mark.Draw(_painter, RyPoint(50, 50), PointPlus, std::nan(""));
    mark.Draw(_painter, RyPoint(50, 50), PointPlus, HUGE_VAL);
    // The one entry is the circle drawn above, so neither plus added a line.
    QCOMPARE(_device->texts().size(), 1);
}

// The middle point has x at 0, outside the accepted square: it is skipped and the points after it
// are still drawn.
void TestPointMark::drawPointsDrawsEach()
{
    RyPointMark1 mark;
    mark.drawPoints(_painter, { RyPoint(10, 10), RyPoint(0, 10), RyPoint(20, 30) }, PointSquare, 10);
    QCOMPARE(_device->texts(), (QStringList { "rect 6,6 8x8", "rect 16,26 8x8" }));
}

// For form 0, a and b are width and height; for the other forms they are radii. Positions from 0
// to 1000000 are accepted with both ends included, sizes from 1 to 1000000.
void TestPointMark::guardedEllipses_data()
{
    QTest::addColumn<int>("form"); // 0 rectangle, 1 integer centre, 2 floating-point centre
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rectangle") << 0 << 10.0 << 20.0 << 30 << 40 << "ellipse 10,20 30x40";
    QTest::newRow("rectangle at the origin") << 0 << 0.0 << 0.0 << 1 << 1 << "ellipse 0,0 1x1";
    QTest::newRow("rectangle width 0") << 0 << 10.0 << 20.0 << 0 << 40 << "";
    QTest::newRow("rectangle left of 0") << 0 << -1.0 << 20.0 << 5 << 5 << "";
    QTest::newRow("rectangle too wide") << 0 << 1.0 << 1.0 << 1000001 << 5 << "";
    QTest::newRow("rectangle at the limit")
        << 0 << 1000000.0 << 1000000.0 << 1000000 << 1000000 << "ellipse 1000000,1000000 1000000x1000000";
    QTest::newRow("integer centre") << 1 << 50.0 << 60.0 << 5 << 3 << "ellipse 45,57 10x6";
    // Only the centre is bounded, not the resulting box, which may start below 0: 0 - 2 = -2.
    QTest::newRow("integer centre at the limit")
        << 1 << 1000000.0 << 0.0 << 2 << 2 << "ellipse 999998,-2 4x4";
    QTest::newRow("integer centre beyond") << 1 << 1000001.0 << 5.0 << 2 << 2 << "";
    QTest::newRow("integer centre at -1") << 1 << 5.0 << -1.0 << 2 << 2 << "";
    QTest::newRow("integer radius 0") << 1 << 5.0 << 5.0 << 0 << 2 << "";
    QTest::newRow("float centre") << 2 << 50.5 << 60.25 << 5 << 3 << "ellipse 45.5,57.25 10x6";
    QTest::newRow("float centre at the limit") << 2 << 1000000.0 << 3.0 << 1 << 1 << "ellipse 999999,2 2x2";
    // The half matters: cut to a whole number first, this centre would pass as 1000000.
    QTest::newRow("float centre beyond") << 2 << 1000000.5 << 3.0 << 1 << 1 << "";
    QTest::newRow("float centre not a number") << 2 << std::nan("") << 3.0 << 1 << 1 << "";
    QTest::newRow("float negative radius") << 2 << 5.0 << 5.0 << 2 << -2 << "";
    QTest::newRow("float radius too large") << 2 << 5.0 << 5.0 << 1000001 << 2 << "";
}

// Each form calls a different overload of safeDrawEllipse. An empty expected string stands for no
// recorded shape at all.
void TestPointMark::guardedEllipses()
{
    QFETCH(int, form);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, expected);
    if (form == 0)
        safeDrawEllipse(_painter, int(x), int(y), a, b);
    else if (form == 1)
        safeDrawEllipse(_painter, QPoint(int(x), int(y)), a, b);
    else
        safeDrawEllipse(_painter, QPointF(x, y), a, b);
    QCOMPARE(_device->texts(), expected.isEmpty() ? QStringList() : QStringList { expected });
    // Without a painter the call has only to return.
    safeDrawEllipse(nullptr, QPointF(x, y), a, b);
}

// The box of the pixels that are not white.
static QRect inkBox(const QImage& image)
{
    // A default QRect is null, and uniting it with a pixel gives just that pixel, so an all-white
    // image returns a null box. Antialiased grey counts as ink.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

void TestPointMark::anchoredTextOnScreen()
{
    struct Case {
        int flags;
        double angle;
    };
    QImage image(400, 400, QImage::Format_RGB32);
    QFont font("DejaVu Sans");
    // A size in pixels keeps the tolerances below independent of the screen's resolution.
    font.setPixelSize(20);
    const QString text = "Hxg";
    const QPoint anchor(200, 200);

    // The image is wiped on each call, so the returned box covers only the latest text.
    auto draw = [&](int flags, double angle, QSizeF* size) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        *size = drawText(&painter, anchor.x(), anchor.y(), flags, text, angle);
        return inkBox(image);
    };

    QSizeF size;
    const QFontMetricsF metrics(font, &image);
    // Left edge and top edge on the anchor.
    QRect ink = draw(Qt::AlignLeft | Qt::AlignTop, 0, &size);
    QCOMPARE(size, metrics.size(0, text));
    // The slack allows for the gap between a glyph's ink and the edges of its text box.
    QVERIFY2(ink.left() >= anchor.x() && ink.left() <= anchor.x() + 3, rectText(ink).constData());
    QVERIFY2(ink.top() >= anchor.y() && ink.top() <= anchor.y() + 6, rectText(ink).constData());
    // Right edge and bottom edge.
    ink = draw(Qt::AlignRight | Qt::AlignBottom, 0, &size);
    // QRect::right() is the last column inside the box, so the ink must end at 199 or before.
    QVERIFY2(ink.right() < anchor.x() && ink.right() >= anchor.x() - 4, rectText(ink).constData());
    QVERIFY2(ink.bottom() < anchor.y() && ink.bottom() >= anchor.y() - 6, rectText(ink).constData());
    // Centred both ways.
    ink = draw(0, 0, &size);
    // Vertically the ink need only straddle the anchor, since the middle of the text box need not
    // be the middle of the ink.
    QVERIFY(std::abs(ink.center().x() - anchor.x()) <= 3);
    QVERIFY(ink.top() < anchor.y() && ink.bottom() > anchor.y());
    // Baseline and left edge: the "H" sits on the anchor, the "g" hangs below.
    ink = draw(0x10 | Qt::AlignLeft, 0, &size);
    QVERIFY2(ink.left() >= anchor.x() && ink.left() <= anchor.x() + 3, rectText(ink).constData());
    QVERIFY2(ink.top() < anchor.y() - 10, rectText(ink).constData());
    QVERIFY2(ink.bottom() > anchor.y() && ink.bottom() <= anchor.y() + metrics.descent() + 1,
        rectText(ink).constData());
    const QRect upright = ink;
    // Turned by 90 degrees the text runs downwards from the anchor.
    ink = draw(0x10 | Qt::AlignLeft, 90, &size);
    QVERIFY2(ink.height() > ink.width(), rectText(ink).constData());
    QVERIFY2(ink.top() >= anchor.y() && ink.top() <= anchor.y() + 3, rectText(ink).constData());
    // Turned clockwise, the tall side of the letters points right and the tail of the "g" left of
    // the anchor.
    QVERIFY2(ink.right() > anchor.x() + 10 && ink.left() < anchor.x(), rectText(ink).constData());
    QCOMPARE(ink.height(), upright.width());

    // A default QSizeF is the invalid size, -1 by -1, not 0 by 0.
    QCOMPARE(drawText(nullptr, 0, 0, 0, text, 0), QSizeF());
}

// Each marker gets a cell of 40 by 40 pixels with its point at 20,20. At scale 20 the circle has
// radius 16 and spans 4 to 36, so it stays in its cell; a larger scale would need larger cells.
void TestPointMark::pictureOfAllMarkers()
{
    // One row per scale, one column per type 0 to 11.
    QImage image(12 * 40, 3 * 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyPointMark1 mark;
    mark.pen.setColor(Qt::darkBlue);
    mark.brush = QBrush(QColor(255, 160, 0));
    const double scales[3] = { 5, 10, 20 };
    for (int row = 0; row < 3; ++row)
        for (int type = 0; type < 12; ++type)
            mark.Draw(&painter, RyPoint(20 + 40 * type, 20 + 40 * row), RyPointType(type), scales[row]);
    painter.end();
    QVERIFY(image.save(ryTestOutputPath("point-markers.png")));

    for (int row = 0; row < 3; ++row)
        for (int type = 0; type < 12; ++type) {
            // The copy has its own coordinates starting at 0, so the same centre is expected for
            // each cell.
            const QRect cell = inkBox(image.copy(40 * type, 40 * row, 40, 40));
            // The white and hollow circles also leave ink, through their dark blue outline.
            QCOMPARE(cell.isNull(), type == 0);
            if (type != 0) // every marker is centred on its point
                QVERIFY(std::abs(cell.center().x() - 20) <= 1 && std::abs(cell.center().y() - 20) <= 1);
        }
}

QTEST_MAIN(TestPointMark)
#include "tst_pointmark.moc"
