#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyPointMark1.h"
#include "core/RyVariable.h"
#include "equation/RyFontSetup.h"
#include "function/RyFunction5.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPoint.h"
#include "plot/Ry3DPolyLine.h"
#include "plot/RyAxis5.h"

#include "RyTestSupport.h"
#include "SpaceTestSupport.h"
#include "function/AlgebraProgram.h"
#include "function/FunctionTestSupport.h"
#include "function/HandCompiledFunctions.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// How many pixels of the image pass the test.
template <typename Test> int pixelsOf(const QImage& image, Test test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

// Whether any pixel within `radius` of p has this colour.
bool colourNear(const QImage& image, QPointF p, const QColor& colour, int radius = 2)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (image.rect().contains(q) && image.pixelColor(q) == colour)
                return true;
        }
    return false;
}

// Whether a pixel within 2 of p is dark, as the axis lines are.
bool darkNear(const QImage& image, QPointF p)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (image.rect().contains(q) && image.pixelColor(q).lightness() < 80)
                return true;
        }
    return false;
}

// The factory box from -10 to 10 laid out on a white page, with functions
// and constants to draw in it.
struct BoxPage {
    explicit BoxPage(QSize size)
        : page(size.width(), size.height())
    {
        space.Initialise(page.image.rect(), options, &page.painter, page.rects);
    }

    RyOptionSpace3D options = spaceOptions();
    AxisTestPage page;
    RySpace3D space;
    HandCompiledFunctions functions;
    RyConstantSet constants;
};

// The y of a surface at x and z on one of its two sheets (0 or 1).
using SheetPoint = std::function<double(double x, double z, int sheet)>;

// The pixels of a mask within `radius` of a set pixel (grow) or whose
// neighbours within it are all set (shrink).
QVector<bool> grown(const QVector<bool>& mask, QSize size, int radius, bool grow)
{
    QVector<bool> result(mask.size());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            bool any = false, all = true;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    const bool set = qx >= 0 && qy >= 0 && qx < size.width() && qy < size.height()
                        && mask.at(qy * size.width() + qx);
                    any = any || set;
                    all = all && set;
                }
            result[y * size.width() + x] = grow ? any : all;
        }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(SheetPoint)

class TestSpace3DPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void emptyBoxTurned();
    void helixWithPointsAndVectors();
    void curveCutAtTheBox_data();
    void curveCutAtTheBox();
    void pointsAndVectorsCutAtTheBox_data();
    void pointsAndVectorsCutAtTheBox();
    void surfacesPaintedWhole_data();
    void surfacesPaintedWhole();
};

void TestSpace3DPictures::emptyBoxTurned()
{
    RyOptionSpace3D o = spaceOptions();
    for (RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions }) {
        axis->ShowTicks = true;
        axis->ShowScale = true;
        axis->AxisPen.setColor(Qt::black);
    }
    o.gridOptions.ShowGrid = true;
    o.gridOptions.showGridxy = true;
    o.gridOptions.xGridMajorPen.setColor(QColor(150, 150, 230));
    o.gridOptions.xGridMinorPen.setColor(QColor(215, 215, 245));
    AxisTestPage page(640, 520);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    // The rotation timer turns the view in place; the next paints keep the fit.
    o.rotateZ(0.35);
    space.SetRect(page.image.rect(), &page.painter, page.rects);
    space.startDrawing();
    space.addGridElements();
    space.addAxesElements();
    space.draw(&page.painter);
    page.painter.end();
    page.image.save(ryTestOutputPath(QStringLiteral("space3d-empty-box-turned.png")));

    // The origin lies in the middle of the page, the axes' high ends inside it.
    const RyPoint3D origin = space.S(RyPoint3D(0, 0, 0));
    QVERIFY(std::fabs(origin.x - 320) < 1 && std::fabs(origin.y - 260) < 1);
    for (const RyPoint3D& end : { RyPoint3D(10, 0, 0), RyPoint3D(0, 10, 0), RyPoint3D(0, 0, 10) }) {
        const RyPoint3D p = space.S(end);
        QVERIFY(page.image.rect().contains(QPoint(int(p.x), int(p.y))));
        QVERIFY2(darkNear(page.image, QPointF(p.x, p.y)),
            qPrintable(QStringLiteral("%1,%2 %3")
                           .arg(p.x)
                           .arg(p.y)
                           .arg(page.image.pixelColor(int(p.x), int(p.y)).name(QColor::HexArgb))));
    }
    // z runs up the page; the grid lies in the plane z = 0.
    QVERIFY(space.S(RyPoint3D(0, 0, 10)).y < origin.y - 100);
    QVERIFY(pixelsOf(page.image, [](const QColor& c) {
        return c.blue() > c.red() + 30 && c.lightness() > 150;
    }) > 500);
}

void TestSpace3DPictures::helixWithPointsAndVectors()
{
    RyOptionSpace3D o = spaceOptions(QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("-2"),
        QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("3"));
    for (RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions }) {
        axis->ShowTicks = true;
        axis->ShowScale = true;
        axis->AutoMajor = false;
        axis->Major = QStringLiteral("1");
        axis->AutoMinor = false;
        axis->Minor = QStringLiteral("0.5");
    }
    o.gridOptions.xGridMajorPen.setColor(QColor(190, 190, 235));
    o.gridOptions.xGridMinorPen.setColor(QColor(228, 228, 248));
    AxisTestPage page(640, 560);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    o.rotateZ(-0.4);
    space.SetRect(page.image.rect(), &page.painter, page.rects);

    HandCompiledFunctions functions;
    RyConstantSet constants;
    constants.variable(QStringLiteral("t"))->set(3 * RyPi / 2);
    constants.variable(QStringLiteral("t"))->setDotMode(1);

    const QColor helixColour(0, 90, 200);
    RyFunction5 helix = functions.make(QStringList { "COS(X)", "SIN(X)", "X/5" }, FT_PARAMETRIC3D);
    helix.space = &space;
    helix.options.constantSet = &constants;
    helix.options.Pen.setColor(helixColour);
    helix.options.Pen.setWidthF(2);
    helix.options.PointStyle = PointDot;
    helix.options.PointSize = 8;
    helix.domain.low = 0;
    helix.domain.high = 4 * RyPi;

    const QColor pointColour(200, 30, 30);
    RyFunction5 points(&functions.plane);
    points.space = &space;
    points.options.constantSet = &constants;
    points.options.Entered = typedInLocale(QStringLiteral("(1.5, 0, 0)+(0.5, 1.5, 1)+(-1, -0.5, 2)"));
    points.options.Pen.setColor(pointColour);
    points.options.PointStyle = PointDot;
    points.options.PointSize = 6;
    points.options.Show3DPointLines = true;
    helix.options.Show3DPointLines = false;

    const QColor vectorColour(0, 140, 60);
    RyFunction5 vectors(&functions.plane);
    vectors.space = &space;
    vectors.options.constantSet = &constants;
    vectors.options.Entered = typedInLocale(QStringLiteral("<0, 0, 2><1.5, -1, 0>"));
    vectors.options.Pen.setColor(vectorColour);
    vectors.options.Pen.setWidthF(1.5);
    vectors.options.Show3DPointLines = false;

    space.startDrawing();
    helix.Generate3DParametric();
    points.RegenerateExecs(true);
    points.Generate3DPointVector(false);
    vectors.RegenerateExecs(true);
    vectors.Generate3DPointVector(false);
    space.addAxesElements();
    space.addGridElements();
    space.addDrawingElements(helix.elements3D, 0);
    space.addDrawingElements(points.elements3D, 1);
    space.addDrawingElements(vectors.elements3D, 2);
    space.draw(&page.painter);
    page.painter.end();
    page.image.save(ryTestOutputPath(QStringLiteral("space3d-helix-points-vectors.png")));

    QCOMPARE(helix.elements3D.size(), 2); // the curve and the dot at t
    QCOMPARE(points.elements3D.size(), 3 * 4 + 2);
    QCOMPARE(vectors.elements3D.size(), 4);

    // The helix passes through its sample points, the dot sits at t = 3pi/2,
    // the vectors end at (1.5, -1, 2).
    for (double t : { 0.8, 2.5, 4.0 }) {
        const RyPoint3D p = space.S(RyPoint3D(std::cos(t), std::sin(t), t / 5));
        QVERIFY2(colourNear(page.image, QPointF(p.x, p.y), helixColour), qPrintable(QString::number(t)));
    }
    const RyPoint3D dot = space.S(RyPoint3D(0, -1, 3 * RyPi / 10));
    QVERIFY(colourNear(page.image, QPointF(dot.x, dot.y), helixColour, 1));
    const RyPoint3D tip = space.S(RyPoint3D(1.5, -1, 2));
    QVERIFY(colourNear(page.image, QPointF(tip.x, tip.y), vectorColour, 3));
    const RyPoint3D marker = space.S(RyPoint3D(0.5, 1.5, 1));
    QVERIFY(colourNear(page.image, QPointF(marker.x, marker.y), pointColour, 1));

    // The hit test finds the functions by their point markers.
    QCOMPARE(space.findCloseElement(QPointF(marker.x + 3, marker.y)), 1);
    QCOMPARE(space.findCloseElement(QPointF(dot.x, dot.y - 2)), 0);
}

void TestSpace3DPictures::curveCutAtTheBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("high");
    // The helix r(t) = <3 cos t, 3 sin t, 4t> from t = 0 in the box of -10 to
    // 10 on each axis: to t = 2 pi it rises to 25 and leaves through the top
    // face at t = 2.5; to t = 2 it stays within.
    QTest::newRow("leaves the top, wide page") << QSize(640, 520) << 2 * RyPi;
    QTest::newRow("leaves the top, tall page") << QSize(420, 700) << 2 * RyPi;
    QTest::newRow("inside, wide page") << QSize(640, 520) << 2.0;
    QTest::newRow("inside, tall page") << QSize(420, 700) << 2.0;
}

// A space curve is drawn only within the box: the step that leaves it ends
// at the face it crosses, and a curve within the box keeps every sample.
void TestSpace3DPictures::curveCutAtTheBox()
{
    QFETCH(QSize, size);
    QFETCH(double, high);
    BoxPage box(size);
    RySpace3D& space = box.space;
    AxisTestPage& page = box.page;
    const QColor colour(0, 90, 200);
    RyFunction5 helix = box.functions.make(QStringList { "3*COS(X)", "3*SIN(X)", "4*X" }, FT_PARAMETRIC3D);
    helix.space = &space;
    helix.options.constantSet = &box.constants;
    helix.options.Pen.setColor(colour);
    helix.options.Pen.setWidthF(2);
    helix.domain.low = 0;
    helix.domain.high = high;
    space.startDrawing();
    helix.Generate3DParametric();
    space.addAxesElements();
    space.addDrawingElements(helix.elements3D, 0);
    space.draw(&page.painter);
    page.painter.end();
    page.image.save(ryTestOutputPath(
        QStringLiteral("space3d-curve-cut-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(high)));

    // The samples the curve is made of, and the expected points: every
    // sample up to the last one in the box, then where the step after it
    // meets the top face z = 10.
    const double step = high / 99;
    const auto sample = [](double t) { return RyPoint3D(3 * std::cos(t), 3 * std::sin(t), 4 * t); };
    QVector<RyPoint3D> expected;
    for (int i = 0; i < 100 && sample(i * step).z <= 10; ++i)
        expected.append(sample(i * step));
    if (expected.size() < 100) {
        const RyPoint3D a = expected.last(), b = sample(expected.size() * step);
        const double s = (10 - a.z) / (b.z - a.z);
        const RyPoint3D top(a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), 10);
        QVERIFY(space.Visible(top) && top.x * top.x + top.y * top.y > 8.99);
        expected.append(top);
    }
    QCOMPARE(helix.elements3D.size(), 1);
    const Ry3DPolyLine* line = static_cast<const Ry3DPolyLine*>(helix.elements3D.first());
    QCOMPARE(line->points.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const RyPoint3D p = space.S(expected.at(i));
        QVERIFY2(
            std::fabs(line->points.at(i).x() - p.x) < 1e-9 && std::fabs(line->points.at(i).y() - p.y) < 1e-9,
            qPrintable(QStringLiteral("point %1").arg(i)));
    }

    // Nothing of the curve shows above the top of the box.
    double top = page.image.height();
    for (double x : { -10, 10 })
        for (double y : { -10, 10 })
            top = std::min(top, space.S(RyPoint3D(x, y, 10)).y);
    const int above = pixelsOf(page.image.copy(0, 0, page.image.width(), std::max(0, int(top) - 3)),
        [&colour](const QColor& c) { return c == colour; });
    QCOMPARE(above, 0);
}

void TestSpace3DPictures::pointsAndVectorsCutAtTheBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide page") << QSize(640, 520);
    QTest::newRow("tall page") << QSize(420, 700);
}

// Points and vectors are treated at the box as curves and surfaces are: in
// the box of -10 to 10 nothing of the point (-4, 5, -12) below it is drawn,
// not even its guide lines toward it, the vector <2, 3, 15> ends on the top
// face without a head or guide lines to its tip, and what lies inside is
// drawn whole.
void TestSpace3DPictures::pointsAndVectorsCutAtTheBox()
{
    QFETCH(QSize, size);
    BoxPage box(size);
    RySpace3D& space = box.space;
    AxisTestPage& page = box.page;
    const auto entry = [&](const QString& typed, const QColor& colour) {
        auto f = std::make_unique<RyFunction5>(&box.functions.plane);
        f->space = &space;
        f->options.constantSet = &box.constants;
        f->options.Entered = typedInLocale(typed);
        f->options.Pen.setColor(colour);
        f->options.Pen.setWidthF(2);
        f->options.PointStyle = PointDot;
        f->options.PointSize = 8;
        f->options.Show3DPointLines = true;
        return f;
    };
    const QColor below(200, 30, 30), inside(120, 0, 160), rising(0, 140, 60);
    const auto outsidePoint = entry(QStringLiteral("(-4, 5, -12)"), below);
    const auto insidePoint = entry(QStringLiteral("(2, 3, 4)"), inside);
    const auto vectors = entry(QStringLiteral("<2, 3, 15>"), rising);
    space.startDrawing();
    int owner = 0;
    for (RyFunction5* f : { outsidePoint.get(), insidePoint.get(), vectors.get() }) {
        f->RegenerateExecs(true);
        f->Generate3DPointVector(false);
        space.addDrawingElements(f->elements3D, owner++);
    }
    space.addAxesElements();
    space.draw(&page.painter);
    page.painter.end();
    page.image.save(ryTestOutputPath(
        QStringLiteral("space3d-points-vectors-cut-%1x%2.png").arg(size.width()).arg(size.height())));

    const auto count = [](const QList<Ry3DElement*>& elements, Ry3DElementTypes type) {
        return std::count_if(
            elements.cbegin(), elements.cend(), [type](const Ry3DElement* e) { return e->type == type; });
    };
    // Below the box: nothing, neither marker nor guide lines.
    QCOMPARE(outsidePoint->elements3D.size(), 0);
    // The rising vector: a line to the top face, no head, no guide lines.
    QCOMPARE(count(vectors->elements3D, E3D_ARROW), 0);
    QCOMPARE(count(vectors->elements3D, E3D_LINE), 1);
    const RyPoint3D top = space.S(RyPoint3D(2.0 * 10 / 15, 3.0 * 10 / 15, 10));
    const Ry3DLine* shaft = static_cast<const Ry3DLine*>(vectors->elements3D.first());
    QVERIFY(std::abs(shaft->p2.x() - top.x) < 1e-9 && std::abs(shaft->p2.y() - top.y) < 1e-9);
    // Inside: the marker and its three guide lines.
    QCOMPARE(count(insidePoint->elements3D, E3D_POINT), 1);
    QCOMPARE(insidePoint->elements3D.size(), 4);

    // On the picture: nothing of the red point anywhere, nothing of the
    // vector above the box, the inside marker where it is.
    double boxTop = page.image.height();
    for (double x : { -10, 10 })
        for (double y : { -10, 10 })
            for (double z : { -10, 10 })
                boxTop = std::min(boxTop, space.S(RyPoint3D(x, y, z)).y);
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
            && std::abs(a.blue() - b.blue()) < 40;
    };
    QCOMPARE(pixelsOf(page.image, [&](const QColor& c) { return near(c, below); }), 0);
    QCOMPARE(pixelsOf(page.image.copy(0, 0, page.image.width(), std::max(0, int(boxTop) - 3)),
                 [&](const QColor& c) { return near(c, rising); }),
        0);
    const RyPoint3D marker = space.S(RyPoint3D(2, 3, 4));
    QVERIFY(colourNear(page.image, QPointF(marker.x, marker.y), inside, 1));
    const RyPoint3D halfway = space.S(RyPoint3D(1, 1.5, 7.5));
    QVERIFY(pixelsOf(page.image.copy(int(halfway.x) - 2, int(halfway.y) - 2, 5, 5), [&](const QColor& c) {
        return near(c, rising);
    }) > 0);
}

void TestSpace3DPictures::surfacesPaintedWhole_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<SheetPoint>("sheets");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("turn");
    // The two sheets over x and z, which give y without a rim: the
    // hyperboloid y = ±√(100 + 4x² − z²)/5, the cone around the line
    // x = −1, z = 6, y = ±√((x + 1)² + (z − 6)²).
    const SheetPoint hyperboloid = [](double x, double z, int sheet) {
        return (sheet ? -1 : 1) * std::sqrt(100 + 4 * x * x - z * z) / 5;
    };
    const SheetPoint cone
        = [](double x, double z, int sheet) { return (sheet ? -1 : 1) * std::hypot(x + 1, z - 6); };
    for (const auto& page : { std::make_pair(QSize(640, 520), 0.0), std::make_pair(QSize(420, 700), 0.0),
             std::make_pair(QSize(640, 520), 0.35) }) {
        const QString where = QStringLiteral(" at %1x%2, turned %3")
                                  .arg(page.first.width())
                                  .arg(page.first.height())
                                  .arg(page.second);
        QTest::newRow(qPrintable(QStringLiteral("−4x² + 25y² + z² = 100") + where))
            << QStringLiteral("−4x² + 25y² + z² = 100") << hyperboloid << page.first << page.second;
        QTest::newRow(qPrintable(QStringLiteral("x² − y² + z² − 12z + 2x + 37 = 0") + where))
            << QStringLiteral("x² − y² + z² − 12z + 2x + 37 = 0") << cone << page.first << page.second;
    }
}

// A shaded surface is painted whole inside its outline, wherever its grid
// meets the edge of its values or leaves the box: the places of the
// surface in the box, taken from its points over the other two
// coordinates, are painted but for a rim of a few pixels at its outline.
void TestSpace3DPictures::surfacesPaintedWhole()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(SheetPoint, sheets);
    QFETCH(QSize, size);
    QFETCH(double, turn);
    BoxPage box(size);
    box.options.useShading = true;
    box.options.rotateZ(turn);
    box.space.SetRect(box.page.image.rect(), &box.page.painter, box.page.rects);
    RyFunction5 f(&box.functions.plane);
    f.space = &box.space;
    f.options.constantSet = &box.constants;
    f.options.Entered = typedInLocale(typed);
    f.options.Pen.setColor(QColor(0, 0, 200));
    f.RegenerateExecs(true);
    QVERIFY(f.isValid);
    box.space.startDrawing();
    f.RegenerateAllBUTExec(false, true);
    box.space.addDrawingElements(f.elements3D, 0);
    box.space.draw(&box.page.painter);
    box.page.painter.end();
    QString name = QStringLiteral("space3d-painted-whole-%1.png").arg(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
    box.page.image.save(ryTestOutputPath(name));

    // Where the surface lies on the page: its points on a fine grid over
    // the drawing range of x and the band of z it is cut at, within the
    // drawing range of y (which its grid covers), with its outline taken
    // off.
    const int width = size.width(), height = size.height();
    const RyAxis5& xAxis = *box.space.xAxis;
    const RyAxis5& yAxis = *box.space.yAxis;
    const double zLow = box.options.zAxisOptions.GetMin(box.space.angleSystem());
    const double zHigh = box.options.zAxisOptions.GetMax(box.space.angleSystem());
    QVector<bool> surface(width * height);
    constexpr int Steps = 800;
    for (int sheet = 0; sheet < 2; ++sheet)
        for (int i = 0; i <= Steps; ++i)
            for (int j = 0; j <= Steps; ++j) {
                const double x = xAxis.drawMin() + (xAxis.drawMax() - xAxis.drawMin()) * i / Steps;
                const double z = zLow + (zHigh - zLow) * j / Steps;
                const double y = sheets(x, z, sheet);
                if (!(y >= yAxis.drawMin() && y <= yAxis.drawMax()))
                    continue;
                const RyPoint3D s = box.space.S(RyPoint3D(x, y, z));
                const int px = int(s.x), py = int(s.y);
                if (px >= 0 && py >= 0 && px < width && py < height)
                    surface[py * width + px] = true;
            }
    surface = grown(surface, size, 3, false);
    int inside = 0, unpainted = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!surface.at(y * width + x))
                continue;
            ++inside;
            if (box.page.image.pixel(x, y) == qRgb(255, 255, 255))
                ++unpainted;
        }
    QVERIFY2(inside > width * height / 20, qPrintable(QString::number(inside)));
    QVERIFY2(unpainted == 0, qPrintable(QStringLiteral("%1 of %2 pixels").arg(unpainted).arg(inside)));
}

QTEST_MAIN(TestSpace3DPictures)
#include "tst_space3dpictures.moc"
