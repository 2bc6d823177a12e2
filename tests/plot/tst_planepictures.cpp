/*
 * Paints nine sample planes into images, saves them, and then samples a few pixels as an automatic
 * check. Each row carries a Kind, which optionsOf turns into an option record; pictures() lays the
 * plane out with it, draws the grid before the axes, and tests that the axis lines are there.
 */
#include "core/Painting.h"
#include "equation/RyFontSetup.h"
#include "plot/RyPlane5.h"

#include "PlaneTestSupport.h"
#include "RyTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Planes as a page paints them (background, grid, axes with origin mark) on
// a white image, saved under the build folder for a person to look at.
class TestPlanePictures : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first picture, so the fonts are in place when the axis texts are drawn.
    void initTestCase() { RyFontSetup::install(); }
    void pictures_data();
    void pictures();
};

namespace
{

// Travels through the int column of the table and is cast back in pictures(), so the enum needs no
// meta type.
enum Kind { Default, Degrees, Pi, Log, Broken, Polar, Dots, EqualScales, TwoValueAxes };

RyOptionPlane5 optionsOf(Kind kind)
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    switch (kind) {
    case Default:
        break;
    case Degrees:
        o.SetPlane(
            QStringLiteral("-360"), QStringLiteral("360"), QStringLiteral("-1.5"), QStringLiteral("1.5"));
        o.xAxisOptions.DetectAngleCues = true;
        o.xAxisOptions.NotateMid = QStringLiteral("angle in `");
        break;
    case Pi:
        o.SetPlane(QStringLiteral("-2pi"), QStringLiteral("2pi"), QStringLiteral("-2"), QStringLiteral("2"));
        o.yAxisOptions.NotateMid = QStringLiteral("height");
        break;
    case Log:
        // A logarithmic axis has no place for zero or negative values, so y starts at 1; x stays
        // linear and may start at -1.
        o.SetPlane(QStringLiteral("-1"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("10000"));
        o.yAxisOptions.LogScale = true;
        break;
    case Broken:
        // Neither range contains 0, so the axes cannot cross at (0, 0), yet the crossing must
        // still lie inside the picture.
        o.SetPlane(
            QStringLiteral("1990"), QStringLiteral("2020"), QStringLiteral("50"), QStringLiteral("80"));
        o.xAxisOptions.NotateEnd = QStringLiteral("year");
        break;
    case Polar:
        o.SetPlane(-6, 6, -5, 5);
        o.gridOptions.UsePolarGrid = true;
        o.ScaleRestriction = 1;
        break;
    case Dots:
        o.gridOptions.ShowGridDots = true;
        break;
    case EqualScales:
        // Both ranges span 20 units but the picture is 640 by 480, so equal scales leave width
        // over unless the x range grows.
        o.ScaleRestriction = 1;
        o.RectBias = true;
        break;
    case TwoValueAxes:
        // Initialise resets the ranges and axes set up above, so the changes to the supplementary
        // axis have to follow it.
        o.Initialise(PT_TWO_VALUE_AXES, QStringLiteral("Plane"));
        o.sAxisOptions.Max = QStringLiteral("100");
        o.sAxisOptions.NotateEnd = QStringLiteral("%");
        break;
    }
    return o;
}

} // namespace

void TestPlanePictures::pictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("default") << int(Default) << "plane_default.png";
    QTest::newRow("degrees") << int(Degrees) << "plane_degrees.png";
    QTest::newRow("pi") << int(Pi) << "plane_pi.png";
    QTest::newRow("log") << int(Log) << "plane_log.png";
    QTest::newRow("broken") << int(Broken) << "plane_broken.png";
    QTest::newRow("polar") << int(Polar) << "plane_polar.png";
    QTest::newRow("dots") << int(Dots) << "plane_dots.png";
    QTest::newRow("equal scales, ranges widened") << int(EqualScales) << "plane_equal_scales.png";
    QTest::newRow("two value axes") << int(TwoValueAxes) << "plane_two_value_axes.png";
}

void TestPlanePictures::pictures()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyPlane5 plane;
    RyPlaneMouseRects rects;
    // Layout comes first: the drawing calls and the checks below use what it works out from the
    // rectangle and the options.
    plane.Initialise(QRect(0, 0, 640, 480), optionsOf(Kind(kind)), &painter, rects);
    plane.DrawBackgroundAndGrid(&painter);
    plane.DrawB(&painter, false, false);
    painter.end();
    QVERIFY(image.save(ryTestOutputPath(file)));

    // The axes cross inside the picture, drawn over the grid.
    const QPoint origin(RyPixel(plane.originPoint.x), RyPixel(plane.originPoint.y));
    QVERIFY(QRect(20, 20, 600, 440).contains(origin));
    // Takes the darkest of three neighbouring pixels at right angles to the line, so rounding by
    // one pixel or a smoothed edge does not miss it. across steps sideways, for the vertical axis.
    auto darkest = [&](int x, int y, bool across) {
        int gray = 255;
        for (int d = -1; d <= 1; ++d)
            gray = std::min(gray, qGray(image.pixel(across ? QPoint(x + d, y) : QPoint(x, y + d))));
        return gray;
    };
    const RyAxis5& x = *plane.xAxis;
    const RyAxis5& y = *plane.yAxis;
    // In the room for the arrows, beyond the grid, only the axis lines stand.
    const RyPoint xBeyond = x.S(0.5 * (x.gridMax + x.max));
    // Halfway between the grid's end and the axis end on a linear axis. On a logarithmic one a
    // factor is used instead: a grid ending at 10000 is probed at 12000.
    const RyPoint yBeyond = y.S(y.logScale ? y.gridMax * 1.2 : 0.5 * (y.gridMax + y.max));
    QVERIFY(darkest(RyPixel(xBeyond.x), origin.y(), false) < 170);
    QVERIFY(darkest(origin.x(), RyPixel(yBeyond.y), true) < 170);
}

QTEST_MAIN(TestPlanePictures)
#include "tst_planepictures.moc"
