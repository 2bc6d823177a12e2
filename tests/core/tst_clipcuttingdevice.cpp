#include "core/RyClipCuttingDevice.h"

#include "RyTestSupport.h"
#include "SvgShapes.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <iterator>

namespace
{

constexpr int Width = 240;
constexpr int Height = 180;
// The clip of most scenes: the middle of the picture, as a plot is.
const QRectF Plot(40, 30, 160, 120);

// A drawing with clips, as a page makes them: shapes that reach beyond the
// clip, beside ones wholly inside and wholly outside it.
struct Scene {
    const char* name;
    void (*paint)(QPainter& painter);
    // How near the edges of the plot, in pixels, the cut picture may differ
    // from the clipped one: a line the clip cuts aslant ends square to
    // itself, by up to half its pen's width beyond the clip's edge on one
    // side and short of it on the other.
    double edgeSlack = 0;
};

// Off, the scenes set no clip: they show what a target that ignores clips
// shows when painted directly.
bool clipsSet = true;

void clip(QPainter& painter, const QRectF& area)
{
    if (clipsSet)
        painter.setClipRect(area, Qt::IntersectClip);
}

void clip(QPainter& painter, const QPainterPath& area)
{
    if (clipsSet)
        painter.setClipPath(area, Qt::IntersectClip);
}

void clipToPlot(QPainter& painter)
{
    clip(painter, Plot);
}

const Scene Scenes[] = {
    { "shaded polygon from far beyond the clip",
        [](QPainter& painter) {
            clipToPlot(painter);
            painter.setPen(QPen(QColor(0, 120, 0), 2));
            painter.setBrush(QColor(100, 220, 150, 160));
            const QPointF corners[] = { { -1000, -1000 }, { 120, -800 }, { 120, 100 }, { -600, 100 } };
            painter.drawPolygon(corners, int(std::size(corners)), Qt::OddEvenFill);
        } },
    { "thick polyline across two edges",
        [](QPainter& painter) {
            clipToPlot(painter);
            QPen pen(QColor(255, 0, 255), 5);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            const QPointF points[] = { { 10, 170 }, { 60, 90 }, { 120, 60 }, { 230, 5 } };
            painter.drawPolyline(points, int(std::size(points)));
        },
        3.5 },
    { "segments inside, across and outside",
        [](QPainter& painter) {
            clipToPlot(painter);
            painter.setPen(QPen(Qt::blue, 2));
            for (int i = 0; i < 12; ++i) {
                const double x = 25 + 18 * i;
                painter.drawLine(QLineF(x - 8, 40 + 9 * i, x + 8, 30 + 9 * i));
            }
        } },
    { "smooth curve and arc",
        [](QPainter& painter) {
            clipToPlot(painter);
            painter.setPen(QPen(Qt::red, 3));
            QPainterPath curve(QPointF(0, 150));
            curve.cubicTo(QPointF(80, -100), QPointF(160, 300), QPointF(240, 20));
            painter.drawPath(curve);
            painter.drawArc(QRectF(150, 100, 90, 90), 0, 16 * 270);
        } },
    { "rectangles and ellipses on the edges",
        [](QPainter& painter) {
            clipToPlot(painter);
            painter.setPen(QPen(Qt::darkBlue, 3));
            painter.setBrush(QColor(255, 200, 0));
            painter.drawRect(QRectF(20, 20, 60, 40));
            painter.drawRect(QRectF(100, 70, 30, 30));
            painter.drawEllipse(QRectF(170, 110, 60, 60));
        } },
    { "dashed pen",
        [](QPainter& painter) {
            clipToPlot(painter);
            painter.setPen(QPen(Qt::darkGreen, 2, Qt::DashLine));
            painter.drawLine(QLineF(0, 90, 240, 60));
        } },
    { "scaled painter and a cosmetic pen",
        [](QPainter& painter) {
            painter.scale(2, 2);
            clip(painter, QRectF(20, 15, 80, 60));
            QPen pen(Qt::black, 0);
            painter.setPen(pen);
            painter.drawLine(QLineF(0, 0, 120, 90));
            painter.setPen(QPen(Qt::red, 2));
            painter.drawLine(QLineF(0, 80, 120, 10));
        } },
    { "turned painter",
        [](QPainter& painter) {
            painter.translate(120, 90);
            painter.rotate(30);
            clip(painter, QRectF(-70, -40, 140, 80));
            painter.setPen(QPen(Qt::blue, 3));
            painter.setBrush(QColor(120, 200, 255));
            painter.drawRect(QRectF(-100, -20, 200, 40));
        } },
    { "round clip",
        [](QPainter& painter) {
            QPainterPath round;
            round.addEllipse(Plot);
            clip(painter, round);
            painter.setPen(QPen(Qt::magenta, 4));
            painter.setBrush(QColor(200, 255, 200));
            painter.drawRect(QRectF(60, 10, 120, 100));
        } },
    { "clip taken back",
        [](QPainter& painter) {
            painter.save();
            clipToPlot(painter);
            painter.setPen(QPen(Qt::red, 4));
            painter.drawLine(QLineF(0, 20, 240, 160));
            painter.restore();
            // Drawn whole again.
            painter.setPen(QPen(Qt::blue, 4));
            painter.drawLine(QLineF(0, 160, 240, 20));
        } },
    { "text on the edge",
        [](QPainter& painter) {
            clipToPlot(painter);
            painter.setPen(Qt::black);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(22);
            painter.setFont(font);
            painter.drawText(QPointF(10, 60), QStringLiteral("Area = 4"));
            painter.drawText(QPointF(60, 110), QStringLiteral("inside"));
        } },
    { "picture on the edge",
        [](QPainter& painter) {
            clipToPlot(painter);
            QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(255, 120, 0));
            painter.drawImage(QRectF(180, 120, 40, 40), picture);
        } },
};

QImage white()
{
    QImage picture(Width, Height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

QImage painted(const Scene& scene)
{
    QImage picture = white();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.paint(painter);
    return picture;
}

QImage paintedThroughDevice(const Scene& scene)
{
    QImage picture = white();
    RyClipCuttingDevice device(&picture);
    QPainter painter;
    if (painter.begin(&device)) {
        painter.setRenderHint(QPainter::Antialiasing);
        scene.paint(painter);
        painter.end();
    }
    return picture;
}

// The SVG file of the scene painted through the device.
QByteArray svgThroughDevice(const Scene& scene)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(Width, Height));
    generator.setViewBox(QRect(0, 0, Width, Height));
    RyClipCuttingDevice device(&generator);
    QPainter painter;
    if (painter.begin(&device)) {
        painter.setRenderHint(QPainter::Antialiasing);
        scene.paint(painter);
        painter.end();
    }
    return file.data();
}

QImage rendered(const QByteArray& svg)
{
    QImage picture = white();
    QSvgRenderer renderer(svg);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(picture.rect()));
    return picture;
}

int sceneNamed(const char* name)
{
    for (int i = 0; i < int(std::size(Scenes)); ++i)
        if (qstrcmp(Scenes[i].name, name) == 0)
            return i;
    return -1;
}

// The pixels with ink in `picture` (well away from white) that have none
// within a pixel in `other`: what one draws that the other does not, beyond
// the pixel by which antialiasing, drawn another way, moves or pales an
// edge. Pixels nearer the plot's edges than `edgeSlack` are not counted.
int unmatched(const QImage& picture, const QImage& other, double edgeSlack = 0)
{
    const auto nearEdge = [edgeSlack](int x, int y) {
        const QPointF centre(x + 0.5, y + 0.5);
        const double across = std::max(Plot.left() - centre.x(), centre.x() - Plot.right());
        const double down = std::max(Plot.top() - centre.y(), centre.y() - Plot.bottom());
        const double distance = across > 0 && down > 0 ? std::hypot(across, down)
            : across > 0 || down > 0                   ? std::max(across, down)
                                                       : -std::max(across, down);
        return distance < edgeSlack;
    };
    const auto ink = [](QRgb pixel) { return std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 160; };
    const auto touched = [](QRgb pixel) {
        return std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 250;
    };
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!ink(picture.pixel(x, y)) || nearEdge(x, y))
                continue;
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = other.rect().contains(x + dx, y + dy) && touched(other.pixel(x + dx, y + dy));
            if (!matched)
                ++count;
        }
    return count;
}

} // namespace

// A target that ignores clips, as the SVG generator does, shows through the
// device what a clipping picture shows.
class TestClipCuttingDevice : public QObject
{
    Q_OBJECT
private slots:
    void init() { clipsSet = true; }
    void cutAsTheClipCuts_data();
    void cutAsTheClipCuts();
    void cutLinesStayStrokedLines_data();
    void cutLinesStayStrokedLines();
    void longCurveCutIsNoLargerThanWhole();
    void withoutClipEverythingPassesAsPainted();
    void reportsTheTargetsSizeAndResolution();
    void withoutTargetNothingPaints();
};

void TestClipCuttingDevice::cutAsTheClipCuts_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("svg"); // into an SVG file, rendered back
    for (int i = 0; i < int(std::size(Scenes)); ++i) {
        QTest::newRow(Scenes[i].name) << i << false;
        QTest::addRow("%s, as an SVG file", Scenes[i].name) << i << true;
    }
}

void TestClipCuttingDevice::cutAsTheClipCuts()
{
    QFETCH(int, scene);
    QFETCH(bool, svg);
    const Scene& drawn = Scenes[scene];
    const QImage clipped = painted(drawn);
    const QImage cut = svg ? rendered(svgThroughDevice(drawn)) : paintedThroughDevice(drawn);
    const QString name = QStringLiteral("clip-cutting-%1%2").arg(scene).arg(svg ? "-svg" : "");
    clipped.save(ryTestOutputPath(name + QStringLiteral("-clipped.png")));
    cut.save(ryTestOutputPath(name + QStringLiteral("-cut.png")));

    // A target that ignores the clip would show much more.
    clipsSet = false;
    const QImage unclipped = painted(drawn);
    clipsSet = true;
    QVERIFY(unmatched(unclipped, clipped) > 20);
    QVERIFY(unmatched(clipped, white()) > 20);

    // Nothing more and nothing less, within what antialiasing and the ends
    // of lines change along the cut edges.
    const int more = unmatched(cut, clipped, drawn.edgeSlack);
    const int less = unmatched(clipped, cut, drawn.edgeSlack);
    QVERIFY2(
        more == 0 && less == 0, qPrintable(QStringLiteral("%1 pixels more, %2 less").arg(more).arg(less)));
}

// In an SVG file, what is left of a line the clip cuts is a line again,
// stroked with the pen it was painted with, never the pen's outline filled;
// only a clip that is no convex polygon leaves no other way.
void TestClipCuttingDevice::cutLinesStayStrokedLines_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<double>("width"); // as the file writes it
    QTest::addColumn<bool>("dashed");
    // Where the dashes of the pen's first stroke begin: the length of the
    // line before the clip.
    QTest::addColumn<double>("dashOffset");
    QTest::addColumn<bool>("stroked"); // else the pen's outline is filled

    const auto row = [](const char* scene, const QColor& pen, double width, double dashOffset = -1,
                         bool stroked = true) {
        QTest::newRow(scene) << sceneNamed(scene) << pen << width << (dashOffset >= 0) << dashOffset
                             << stroked;
    };
    row("thick polyline across two edges", QColor(255, 0, 255), 5);
    row("segments inside, across and outside", Qt::blue, 2);
    row("smooth curve and arc", Qt::red, 3);
    row("rectangles and ellipses on the edges", Qt::darkBlue, 3);
    row("dashed pen", Qt::darkGreen, 2, std::hypot(40, 5));
    row("scaled painter and a cosmetic pen", Qt::red, 2);
    row("turned painter", Qt::blue, 3);
    row("round clip", Qt::magenta, 4, -1, false);
}

void TestClipCuttingDevice::cutLinesStayStrokedLines()
{
    QFETCH(int, scene);
    QFETCH(QColor, pen);
    QFETCH(double, width);
    QFETCH(bool, dashed);
    QFETCH(double, dashOffset);
    QFETCH(bool, stroked);
    QVERIFY(scene >= 0);
    const QVector<SvgShape> shapes = svgShapes(svgThroughDevice(Scenes[scene]));
    int strokes = 0;
    int fills = 0;
    for (const SvgShape& shape : shapes) {
        if (shape.fill == pen.name())
            ++fills;
        if (shape.stroke != pen.name())
            continue;
        ++strokes;
        QCOMPARE(shape.strokeWidth, width);
        QCOMPARE(!shape.dashes.isEmpty(), dashed);
        if (dashed && strokes == 1)
            QVERIFY2(std::abs(shape.dashOffset - dashOffset) < 1e-3,
                qPrintable(QString::number(shape.dashOffset)));
    }
    if (stroked) {
        QVERIFY(strokes > 0);
        QCOMPARE(fills, 0);
    } else {
        QCOMPARE(strokes, 0);
        QVERIFY(fills > 0);
    }
}

// A long curve that leaves the clip and comes back many times makes a file
// no larger than the same curve uncut.
void TestClipCuttingDevice::longCurveCutIsNoLargerThanWhole()
{
    QPolygonF wave;
    for (int i = 0; i < 8000; ++i) {
        const double x = 10 + (Width - 20) * i / 7999.0;
        wave.append(QPointF(x, Height / 2 + 80 * std::sin(x / 5)));
    }
    const auto size = [&wave](const QRectF& clip) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(QSize(Width, Height));
        generator.setViewBox(QRect(0, 0, Width, Height));
        RyClipCuttingDevice device(&generator);
        QPainter painter(&device);
        painter.setClipRect(clip);
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawPolyline(wave);
        painter.end();
        return file.size();
    };
    const qint64 whole = size(QRectF(0, 0, Width, Height));
    const qint64 cut = size(QRectF(0, Height / 2 - 60, Width, 120));
    QVERIFY2(whole > 8000 * 8, qPrintable(QString::number(whole)));
    QVERIFY2(cut <= whole, qPrintable(QStringLiteral("%1 bytes cut, %2 whole").arg(cut).arg(whole)));
}

// Without a clip every shape reaches the target as it was painted, pixel
// for pixel.
void TestClipCuttingDevice::withoutClipEverythingPassesAsPainted()
{
    clipsSet = false;
    for (const Scene& scene : Scenes)
        QVERIFY2(painted(scene) == paintedThroughDevice(scene), scene.name);
}

void TestClipCuttingDevice::reportsTheTargetsSizeAndResolution()
{
    QImage picture(123, 45, QImage::Format_ARGB32_Premultiplied);
    picture.setDotsPerMeterX(5906);
    picture.setDotsPerMeterY(3937);
    const RyClipCuttingDevice device(&picture);
    QCOMPARE(device.width(), 123);
    QCOMPARE(device.height(), 45);
    QCOMPARE(device.logicalDpiX(), picture.logicalDpiX());
    QCOMPARE(device.logicalDpiY(), picture.logicalDpiY());
    QCOMPARE(device.widthMM(), picture.widthMM());
    QCOMPARE(device.depth(), picture.depth());
}

void TestClipCuttingDevice::withoutTargetNothingPaints()
{
    RyClipCuttingDevice device(nullptr);
    QPainter painter;
    RyQuietMessages quiet;
    QVERIFY(!painter.begin(&device));
}

QTEST_MAIN(TestClipCuttingDevice)
#include "tst_clipcuttingdevice.moc"
