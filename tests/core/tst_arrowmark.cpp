/*
 * These tests check the arrow heads that RyArrowMark1 draws at the end of a line, for styles 1 to
 * 21. Apart from the picture test, each draws through a QPainter onto a recording device and
 * compares the recorded texts, in drawing order, with exact coordinates. The rectangle returned by
 * Draw is checked as well, as are the pen and brush in force. The picture test paints real pixels
 * into an image instead, saves it and counts the coloured ones.
 */
#include "core/RyArrowMark1.h"

#include "RecordingPaintDevice.h"
#include "RyTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// QtTest runs the private slots as tests, apart from init and cleanup, which run around each of
// them, and the _data slots, which supply rows to the slot of the same name.
class TestArrowMark : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void sector();
    void coincidentPointsDrawNoSector();
    void unknownStylesDrawNothing_data();
    void unknownStylesDrawNothing();
    void advancedTip();
    void penAndBrush();
    void backSlash();
    void pictureOfAllStyles();

private:
    RecordingPaintDevice* _device = nullptr;
    QPainter* _painter = nullptr;
};

// Runs before every test and every data row, so the recorder starts empty and texts() holds just
// what that row drew.
void TestArrowMark::init()
{
    _device = new RecordingPaintDevice;
    _painter = new QPainter(_device);
}

// Runs even when a failed check has returned early from the test. The painter must end and go
// before the device, because Qt does not allow a device to be destroyed while it is being painted
// on.
void TestArrowMark::cleanup()
{
    _painter->end();
    delete _painter;
    delete _device;
}

// Each row gives a style number, a size and the expected texts. With y growing downwards, a plain
// head of size 10 reaches 10 back from the tip and 5 to either side, hence 90,105 and 90,95. The
// sector has a test of its own, since a path is recorded without coordinates in its text.
void TestArrowMark::geometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("expected");
    // Tip (100, 100), second point (0, 100): the line runs to the right.
    const QStringList head { "line 90,105 100,100", "line 90,95 100,100" };
    QTest::newRow("1 open") << 1 << 10 << head;
    QTest::newRow("2 triangle") << 2 << 10 << QStringList { "polygon 90,105 100,100 90,95" };
    // The fourth point is the notch, half the size behind the tip: 100 - 5 = 95.
    QTest::newRow("3 notched") << 3 << 10 << QStringList { "polygon 90,105 100,100 90,95 95,100" };
    QTest::newRow("5 bar") << 5 << 10 << QStringList { "line 100,105 100,95" };
    // The three circles share one outline; what tells them apart is the brush, which penAndBrush
    // checks.
    QTest::newRow("6 filled circle") << 6 << 10 << QStringList { "ellipse 90,90 20x20" };
    QTest::newRow("7 white circle") << 7 << 10 << QStringList { "ellipse 90,90 20x20" };
    QTest::newRow("8 open circle") << 8 << 10 << QStringList { "ellipse 90,90 20x20" };
    QTest::newRow("9 double open") << 9 << 10
                                   << QStringList { "line 85,105 95,100", "line 85,95 95,100" } + head;
    // An odd size shows which halves are rounded. The rear head is set back by 11 / 2 = 5 in whole
    // numbers, so its tip is at 95, while the half width stays 5.5, giving 105.5 and 94.5.
    QTest::newRow("9 double open, odd size") << 9 << 11
                                             << QStringList { "line 84,105.5 95,100", "line 84,94.5 95,100",
                                                    "line 89,105.5 100,100", "line 89,94.5 100,100" };
    QTest::newRow("10 slash") << 10 << 10 << QStringList { "line 97.5,95 102.5,105" };
    QTest::newRow("11 double slash") << 11 << 10
                                     << QStringList { "line 95.5,95 100.5,105", "line 99.5,95 104.5,105" };
    // The strokes are 4 apart and centred on the tip: the single slash from 97.5 moves to 93.5,
    // 97.5 and 101.5. The double slash uses -2 and +2.
    QTest::newRow("12 triple slash") << 12 << 10
                                     << QStringList { "line 93.5,95 98.5,105", "line 97.5,95 102.5,105",
                                            "line 101.5,95 106.5,105" };
    QTest::newRow("13 double triangle")
        << 13 << 10 << QStringList { "polygon 85,105 95,100 85,95", "polygon 90,105 100,100 90,95" };
    QTest::newRow("14 double notched")
        << 14 << 10
        << QStringList { "polygon 85,105 95,100 85,95 90,100", "polygon 90,105 100,100 90,95 95,100" };
    QTest::newRow("15 open back to back") << 15 << 10
                                          << QStringList { "line 95,105 85,100", "line 95,95 85,100",
                                                 "line 100,105 110,100", "line 100,95 110,100" };
    QTest::newRow("16 triangles back to back")
        << 16 << 10 << QStringList { "polygon 95,105 85,100 95,95", "polygon 100,105 110,100 100,95" };
    QTest::newRow("17 notched back to back")
        << 17 << 10
        << QStringList { "polygon 95,105 85,100 95,95 90,100", "polygon 100,105 110,100 100,95 105,100" };
    QTest::newRow("18 open with bar") << 18 << 10 << head + QStringList { "line 100,105 100,95" };
    QTest::newRow("19 double bar") << 19 << 10
                                   << QStringList { "line 98.75,105 98.75,95", "line 101.25,105 101.25,95" };
    // The middle bar comes first because the order of the list counts, not only its contents.
    QTest::newRow("20 triple bar") << 20 << 10
                                   << QStringList { "line 100,105 100,95", "line 97.5,105 97.5,95",
                                          "line 102.5,105 102.5,95" };
    // The rear triangle is set back by the whole size, so the two touch at x = 90; in style 13 the
    // shift is half the size and they overlap.
    QTest::newRow("21 two triangles")
        << 21 << 10 << QStringList { "polygon 80,105 90,100 80,95", "polygon 90,105 100,100 90,95" };
}

void TestArrowMark::geometry()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QStringList, expected);
    RyArrowMark1 mark;
    const QRect bounds
        = mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), RyArrowType(type), size, false);
    QCOMPARE(_device->texts(), expected);
    // QRect built from two points includes both corners, so size 10 gives 90 to 110 and a width of
    // 21.
    QCOMPARE(bounds, QRect(QPoint(100 - size, 100 - size), QPoint(100 + size, 100 + size)));
}

void TestArrowMark::sector()
{
    RyArrowMark1 mark;
    const QRect bounds = mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), ArrowSector, 10, false);
    QCOMPARE(bounds, QRect(QPoint(90, 90), QPoint(110, 110)));
    QCOMPARE(_device->texts(), QStringList { "path" });
    // The slice of the circle of radius 10 about the tip between the wings,
    // opening backwards along the line.
    const QPainterPath pie = _device->shapes().first().path;
    // All the points tried lie within 10 of the tip, so the three rejected ones are left out by
    // their direction, not their distance. For example, 95,94 is about 7.8 away but too far to the
    // side.
    QVERIFY(pie.contains(QPointF(95, 100)));
    QVERIFY(pie.contains(QPointF(91, 100)));
    QVERIFY(!pie.contains(QPointF(105, 100)));
    QVERIFY(!pie.contains(QPointF(95, 94)));
    QVERIFY(!pie.contains(QPointF(100, 106)));
    const QRectF box = pie.boundingRect();
    QVERIFY2(box.left() >= 89.9 && box.right() <= 100.1, rectText(box).constData());
    QVERIFY2(box.top() >= 95 && box.bottom() <= 105, rectText(box).constData());
}

// With both points equal the line has no direction. The bounds stay centred on 50,60 even though
// the last argument, which otherwise moves the tip forward, is true.
void TestArrowMark::coincidentPointsDrawNoSector()
{
    RyArrowMark1 mark;
    QCOMPARE(mark.Draw(_painter, RyPoint(50, 60), RyPoint(50, 60), ArrowSector, 10, true),
        QRect(QPoint(40, 50), QPoint(60, 70)));
    QCOMPARE(_device->texts(), QStringList());
    // Other styles collapse onto the tip; circles are still drawn.
    mark.Draw(_painter, RyPoint(50, 60), RyPoint(50, 60), ArrowFilledCircle, 10, true);
    QCOMPARE(_device->texts(), QStringList { "ellipse 40,50 20x20" });
}

void TestArrowMark::unknownStylesDrawNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("0") << 0;
    QTest::newRow("22") << 22;
    QTest::newRow("-1") << -1;
}

// Nothing is recorded here, so pen and brush are read from the painter itself. Draw still sets
// them: line style, cap and brush pattern are overridden, while the brush colour is kept.
void TestArrowMark::unknownStylesDrawNothing()
{
    QFETCH(int, type);
    RyArrowMark1 mark;
    mark.pen.setStyle(Qt::DotLine);
    mark.pen.setCapStyle(Qt::FlatCap);
    mark.brush = QBrush(Qt::red, Qt::CrossPattern);
    QCOMPARE(mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), RyArrowType(type), 10, false),
        QRect(QPoint(90, 90), QPoint(110, 110)));
    QCOMPARE(_device->texts(), QStringList());
    QCOMPARE(_painter->pen().style(), Qt::SolidLine);
    QCOMPARE(_painter->pen().capStyle(), Qt::RoundCap);
    QCOMPARE(_painter->brush().style(), Qt::SolidPattern);
    QCOMPARE(_painter->brush().color(), QColor(Qt::red));
}

void TestArrowMark::advancedTip()
{
    RyArrowMark1 mark;
    // A true last argument moves the tip forward by half the size, from 100 to 105, and the bounds
    // move with it to 95 to 115.
    QCOMPARE(mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), ArrowTriangle, 10, true),
        QRect(QPoint(95, 90), QPoint(115, 110)));
    QCOMPARE(_device->texts(), QStringList { "polygon 95,105 105,100 95,95" });
    // Bars stay at the tip.
    mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), ArrowBar, 10, true);
    QCOMPARE(_device->texts().last(), QString("line 100,105 100,95"));
    // Upwards on the screen.
    QCOMPARE(mark.Draw(_painter, RyPoint(100, 100), RyPoint(100, 200), ArrowOpen, 10, true),
        QRect(QPoint(90, 85), QPoint(110, 105)));
    // mid(2) skips the triangle and the bar recorded above. The extra parentheses keep the macro
    // from splitting its arguments at the comma inside the braces.
    QCOMPARE(_device->texts().mid(2), (QStringList { "line 105,105 100,95", "line 95,105 100,95" }));
}

void TestArrowMark::penAndBrush()
{
    RyArrowMark1 mark;
    mark.pen.setWidthF(3);
    mark.pen.setColor(Qt::blue);
    mark.pen.setStyle(Qt::DashLine);
    mark.brush = QBrush(Qt::green, Qt::Dense2Pattern);
    mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), ArrowTriangle, 10, false);
    const RecordedShape shape = _device->shapes().first();
    QCOMPARE(shape.pen.widthF(), 3.0); // the pen keeps its width
    QCOMPARE(shape.pen.style(), Qt::SolidLine);
    QCOMPARE(shape.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(shape.pen.color(), QColor(Qt::blue));
    QCOMPARE(shape.brush, QBrush(Qt::green, Qt::SolidPattern));

    // The brush of the mark is still green here, so these two styles must replace it with white
    // and with no brush.
    mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), ArrowWhiteCircle, 10, false);
    QCOMPARE(_device->shapes().last().brush.color(), QColor(Qt::white));
    mark.Draw(_painter, RyPoint(100, 100), RyPoint(0, 100), ArrowOpenCircle, 10, false);
    QCOMPARE(_device->shapes().last().brush.style(), Qt::NoBrush);
}

void TestArrowMark::backSlash()
{
    // Called without a mark object. The stroke runs from one size behind and below the tip to one
    // size above it, twice as tall as the slash of style 10.
    RyArrowMark1::BackSlash(_painter, RyPoint(100, 100), RyPoint(0, 100), 10);
    QCOMPARE(_device->texts(), QStringList { "line 90,110 100,90" });
}

void TestArrowMark::pictureOfAllStyles()
{
    // Styles 1 to 21 in three rows, each on a short line running right, with
    // the tip marked in red.
    QImage image(7 * 80, 3 * 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyArrowMark1 mark;
    mark.pen.setWidthF(1.5);
    mark.pen.setColor(Qt::darkBlue);
    mark.brush = QBrush(QColor(90, 140, 255));
    for (int type = 1; type <= 21; ++type) {
        // Seven cells of 80 by 60 to a row: style 9 falls in column 1, row 1, with its tip at
        // 135,90.
        const int column = (type - 1) % 7;
        const int row = (type - 1) / 7;
        const RyPoint tip(80 * column + 55, 60 * row + 30);
        const RyPoint from(80 * column + 10, 60 * row + 30);
        // Set again on every pass, because Draw leaves its own pen on the painter.
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawLine(from.toQPointF(), tip.toQPointF());
        mark.Draw(&painter, tip, from, RyArrowType(type), 12, false);
        painter.setPen(QPen(Qt::red, 2));
        painter.drawPoint(tip.toQPointF());
    }
    painter.end();
    QVERIFY(image.save(ryTestOutputPath("arrow-styles.png")));

    // Every style leaves marks of its own colour around its tip.
    for (int type = 1; type <= 21; ++type) {
        const int column = (type - 1) % 7;
        const int row = (type - 1) / 7;
        int marked = 0;
        // The window stays inside the cell but is wide enough for the longest mark: style 21
        // reaches two sizes back, to 55 - 24 = 31.
        for (int y = 60 * row + 5; y < 60 * row + 55; ++y)
            for (int x = 80 * column + 30; x < 80 * column + 78; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Accepts the dark blue pen and the light blue fill. The white ground and the grey
                // line have too much red (grey has exactly 160), and the red dot has no blue.
                if (c.blue() > 100 && c.red() < 160 && c.green() < 200)
                    ++marked;
            }
        QVERIFY2(marked > 10, qPrintable(QString("style %1: %2 pixels").arg(type).arg(marked)));
    }
}

// Supplies main() with the application object. The moc output is included below because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestArrowMark)
#include "tst_arrowmark.moc"
