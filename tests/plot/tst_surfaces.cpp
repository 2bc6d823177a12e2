#include "core/Colors.h"
#include "core/NumberText.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "equation/RyFontSetup.h"
#include "function/RyFunction5.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPolyLine.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RyAxis5.h"
#include "plot/SurfaceCells.h"

#include "RyTestSupport.h"
#include "SpaceTestSupport.h"
#include "function/AlgebraProgram.h"
#include "function/FunctionTestSupport.h"
#include "function/HandCompiledFunctions.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

constexpr double FullTurn = 6.283185307179586;
// Screen pixels per world unit of the flat space.
constexpr double FlatScale = 100;

template <typename Element> QList<Element*> elementsOf(const QList<Ry3DElement*>& elements)
{
    QList<Element*> found;
    for (Ry3DElement* element : elements)
        if (element->type == Element::Type)
            found.append(static_cast<Element*>(element));
    return found;
}

// The vertex a world point becomes: projected, truncated toward zero.
QPoint vertexAt(const RySpace3D& space, const RyPoint3D& w)
{
    const RyPoint3D s = space.S(w);
    return QPoint(int(s.x), int(s.y));
}

// Whether any pixel within `radius` of p has a colour passing the test.
template <typename Test> bool pixelNear(const QImage& image, QPointF p, int radius, Test test)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (image.rect().contains(q) && test(image.pixelColor(q)))
                return true;
        }
    return false;
}

// The value of a surface at its two other coordinates, as the book gives it.
using BookSurface = std::function<double(double, double)>;

} // namespace

Q_DECLARE_METATYPE(BookSurface)

class TestSurfaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void resolutionIsKeptInRange();
    void gridShape_data();
    void gridShape();
    void meshReadsOnlyTheGrid();
    void meshEndsOnTheFace();
    void cutTable_data();
    void cutTable();
    void cutDepthAndShading();
    void cellsDrawnWholeOrNotAtAll_data();
    void cellsDrawnWholeOrNotAtAll();
    void crossings_data();
    void crossings();
    void steepSurfaceIsOneSheet_data();
    void steepSurfaceIsOneSheet();
    void steepMeshCrossesTheBand();
    void sphereCutAtTheFaces();
    void plusMinusHalvesJoin();
    void surfaceAboveTheBand();
    void axisSurfacesFromTheEntry_data();
    void axisSurfacesFromTheEntry();
    void everyFactorOfAProduct_data();
    void everyFactorOfAProduct();
    void sectionLines();
    void kindsIn3D_data();
    void kindsIn3D();
    void noSurfaceOnAPlane();
    void explicitCurveInSpace();
    void extrudedCurve();
    void pictures();

private:
    // A function of `kind` with the given arrays, bound to the flat space,
    // the plane and the constants.
    RyFunction5 make(const QStringList& arrays, RyFunctionType kind);
    // Elements of one regeneration of f on the flat space.
    void regenerate(RyFunction5& f);
    // The typed entry compiled on the 3D page, bound to the flat space.
    RyFunction5 compiled(const QString& typed);

    HandCompiledFunctions m_functions;
    RyConstantSet m_constants;
    RyOptionSpace3D m_options;
    RySpace3D m_space;
};

void TestSurfaces::init()
{
    // Every axis from -10 to 10; screen (100 x, 100 y), depth z.
    m_options = spaceOptions();
    m_options.viewRight = RyVector3D(1, 0, 0);
    m_options.viewDown = RyVector3D(0, 1, 0);
    m_options.viewDepth = RyVector3D(0, 0, 1);
    m_options.screenScale = RyPoint(FlatScale, FlatScale);
    m_options.centre = RyPoint(0, 0);
    m_options.surfaceResolution = 50;
    m_options.useShading = true;
    m_space.startDrawing();
    m_space.Initialise(m_options);
    for (RyAxis5* axis : { m_space.xAxis, m_space.yAxis, m_space.zAxis })
        HandCompiledFunctions::setAxis(
            axis, QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("2"));
    for (const char* name : { "x", "y" }) {
        m_constants.variable(QLatin1String(name))->set(0);
        m_constants.variable(QLatin1String(name))->setDotMode(0);
    }
}

RyFunction5 TestSurfaces::make(const QStringList& arrays, RyFunctionType kind)
{
    RyFunction5 f = m_functions.make(arrays, kind);
    f.space = &m_space;
    f.options.constantSet = &m_constants;
    return f;
}

RyFunction5 TestSurfaces::compiled(const QString& typed)
{
    RyFunction5 f(&m_functions.plane);
    f.space = &m_space;
    f.options.constantSet = &m_constants;
    f.options.Entered = typed;
    f.RegenerateExecs(true);
    return f;
}

void TestSurfaces::regenerate(RyFunction5& f)
{
    m_space.startDrawing();
    f.RegenerateAllBUTExec(false, true);
}

void TestSurfaces::resolutionIsKeptInRange()
{
    QCOMPARE(RyFunction5::surfaceGridSteps(-3), 0);
    QCOMPARE(RyFunction5::surfaceGridSteps(0), 0);
    QCOMPARE(RyFunction5::surfaceGridSteps(120), 120);
    QCOMPARE(RyFunction5::surfaceGridSteps(100000), RyFunction5::MaxSurfaceResolution);
}

void TestSurfaces::gridShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("length");
    QTest::addColumn<RyPoint3D>("first"); // sampling layout (a, b, v)
    QTest::addColumn<RyPoint3D>("last");
    const RyPoint3D end(10, 10, 100);
    QTest::newRow("z = f(x, y) -10..10 at 50") << int(FT_SURFACE) << "-10"
                                               << "10" << 50 << 51 << 51 << RyPoint3D(-10, -10, 100) << end;
    QTest::newRow("y from 0 to 5") << int(FT_SURFACE) << "0"
                                   << "5" << 50 << 51 << 51 << RyPoint3D(-10, 0, 0) << RyPoint3D(10, 5, 50);
    QTest::newRow("resolution 0: one sample")
        << int(FT_SURFACE) << "-10"
        << "10" << 0 << 1 << 1 << RyPoint3D(-10, -10, 100) << RyPoint3D(-10, -10, 100);
    QTest::newRow("resolution 255") << int(FT_SURFACE) << "-10"
                                    << "10" << 255 << 256 << 256 << RyPoint3D(-10, -10, 100) << end;
    // x = f(y, z) reads its value at (z, y), y = f(x, z) at (x, z).
    QTest::newRow("x = f(y, z): z by y")
        << int(FT_SURFACEX) << "0"
        << "5" << 50 << 51 << 51 << RyPoint3D(-10, 0, 0) << RyPoint3D(10, 5, 50);
    QTest::newRow("y = f(x, z): x by z") << int(FT_SURFACEY) << "0"
                                         << "5" << 50 << 51 << 51 << RyPoint3D(-10, -10, 100) << end;
    QTest::newRow("spherical: both angles a full turn")
        << int(FT_POLARSURFACE) << "-10"
        << "10" << 50 << 51 << 51 << RyPoint3D(0, 0, 0) << RyPoint3D(FullTurn, FullTurn, FullTurn * FullTurn);
}

void TestSurfaces::gridShape()
{
    QFETCH(int, kind);
    QFETCH(QString, yMin);
    QFETCH(QString, yMax);
    QFETCH(int, resolution);
    QFETCH(int, rows);
    QFETCH(int, length);
    QFETCH(RyPoint3D, first);
    QFETCH(RyPoint3D, last);
    HandCompiledFunctions::setAxis(m_space.yAxis, yMin, yMax, QStringLiteral("1"));
    m_options.surfaceResolution = quint8(resolution);
    RyFunction5 f = make(QStringList { "X*Y" }, RyFunctionType(kind));
    const qint64 before = f.evaluationCount;
    f.GenerateSurface(RyFunctionType(kind));
    const RyDisplayList& list = *f.currentPoints;
    QCOMPARE(list.rowCount, rows);
    QCOMPARE(list.rowLength, length);
    QCOMPARE(list.points3D.size(), rows * length);
    QCOMPARE(list.points3D.first(), first);
    QCOMPARE(list.points3D.last(), last);
    // Rows share a, in increasing b.
    if (length > 1)
        QVERIFY(list.points3D.at(1).x == first.x && list.points3D.at(1).y > first.y);
    // The grid and the two section lines, nothing more.
    QCOMPARE(f.evaluationCount - before, qint64(rows * length + rows + length));
}

void TestSurfaces::meshReadsOnlyTheGrid()
{
    // A flat surface inside the box over x from -10 to 10 and y from 0 to 5:
    // 51 lines across the rows and 51 along them, each of 51 samples, from
    // face to face.
    HandCompiledFunctions::setAxis(
        m_space.yAxis, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("1"));
    m_options.useShading = false;
    RyFunction5 f = make(QStringList { "1" }, FT_SURFACE);
    regenerate(f);
    const QList<Ry3DPolyLine*> lines = elementsOf<Ry3DPolyLine>(f.elements3D);
    QCOMPARE(lines.size(), 102);
    QCOMPARE(f.elements3D.size(), 102);
    for (int i = 0; i < lines.size(); ++i) {
        const QVector<QPointF>& points = lines.at(i)->points;
        QCOMPARE(points.size(), 51);
        if (i < 51) { // across the rows: x from -10 to 10 at one y
            QCOMPARE(points.first(), QPointF(-1000, points.first().y()));
            QCOMPARE(points.last(), QPointF(1000, points.first().y()));
        } else { // along a row: y from 0 to 5
            QCOMPARE(points.first().y(), 0.0);
            QCOMPARE(points.last().y(), 500.0);
        }
    }
}

void TestSurfaces::meshEndsOnTheFace()
{
    // z = x + 0.1 leaves the box between x = 9.6 and its last sample x = 10:
    // every line across the rows still ends on the top face, at x = 9.9.
    m_options.useShading = false;
    m_options.viewDown = RyVector3D(0, 0, -1); // screen (100 x, -100 z)
    RyFunction5 f = make(QStringList { "X+0.1" }, FT_SURFACE);
    regenerate(f);
    const QList<Ry3DPolyLine*> lines = elementsOf<Ry3DPolyLine>(f.elements3D);
    QCOMPARE(lines.size(), 51 + 50);
    for (int i = 0; i < 51; ++i) {
        const QVector<QPointF>& points = lines.at(i)->points;
        QCOMPARE(points.size(), 51); // 50 samples and the crossing
        QCOMPARE(points.last(), QPointF(990, -1000));
    }
    // The lines along the rows at x = 10 lie above the box: not drawn.
    QCOMPARE(lines.last()->points.first().x(), 960.0);
}

void TestSurfaces::cutTable_data()
{
    // The cell A (0, 0), B (0, 1), C (1, 1), D (1, 0) of z = f(x, y) in the
    // band -10..10; inside corners at z = 0, outside corners above the band
    // (z = 20) or without a value. X(P,Q) is the crossing from P toward Q.
    QTest::addColumn<QString>("inside");
    QTest::addColumn<bool>("undefined");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("vertices");
    QTest::addColumn<QList<int>>("flagged"); // when a corner has no value
    struct Row {
        const char* inside;
        const char* vertices;
        QList<int> flagged;
    };
    const Row rows[] = {
        { "A B C D", "A B C D", {} },
        { "A C D", "A X(A,B) X(C,B) C D", { 1, 2 } },
        { "A B D", "A B X(B,C) X(D,C) D", { 2, 3 } },
        { "A B C", "A B C X(C,D) X(A,D)", { 3, 4 } },
        { "B C D", "D X(D,A) X(B,A) B C", { 1, 2 } },
        { "A B", "A B X(B,C) X(A,D)", { 2, 3 } },
        { "B C", "B C X(C,D) X(B,A)", { 2, 3 } },
        { "C D", "C D X(D,A) X(C,B)", { 2, 3 } },
        { "A D", "A X(A,B) X(D,C) D", { 1, 2 } },
        { "A", "A X(A,B) X(A,D)", { 1, 2 } },
        { "B", "B X(B,C) X(B,A)", { 1, 2 } },
        { "C", "C X(C,D) X(C,B)", { 1, 2 } },
        { "D", "D X(D,A) X(D,C)", { 1, 2 } },
        { "A C", "", {} },
        { "B D", "", {} },
    };
    for (const Row& row : rows) {
        const QStringList vertices = QString::fromLatin1(row.vertices).split(' ', Qt::SkipEmptyParts);
        QTest::addRow("%s inside", row.inside) << row.inside << false << true << vertices << QList<int>();
        if (row.flagged.isEmpty() && !vertices.isEmpty())
            continue; // nothing outside to leave undefined
        QTest::addRow("%s inside, others undefined", row.inside)
            << row.inside << true << true << vertices << row.flagged;
    }
    QTest::newRow("none inside") << "" << false << false << QStringList() << QList<int>();
    QTest::newRow("none defined") << "" << true << false << QStringList() << QList<int>();
}

void TestSurfaces::cutTable()
{
    QFETCH(QString, inside);
    QFETCH(bool, undefined);
    QFETCH(bool, result);
    QFETCH(QStringList, vertices);
    QFETCH(QList<int>, flagged);
    // z = 0 wherever the crossing search asks.
    const RyFunction5 f = make(QStringList { "0" }, FT_SURFACE);
    const QString names = QStringLiteral("ABCD");
    const double xy[4][2] = { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
    const double outside = undefined ? UndefinedNumber : 20;
    RyPoint3D corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = RyPoint3D(xy[i][0], xy[i][1], inside.contains(names.at(i)) ? 0 : outside);

    for (int insideCorners = 0; insideCorners < 16; ++insideCorners)
        QCOMPARE(surfaceCutFor(insideCorners).insideCorners, insideCorners);
    Ry3DSurfacePolygon polygon;
    polygon.count = 3; // left from an earlier cell
    polygon.boundaryFlags[4] = true;
    const QColor colour(0, 100, 200);
    QCOMPARE(fillSurfacePolygonFromFunction(
                 &polygon, &m_space, corners[0], corners[1], corners[2], corners[3], 10, -10, colour, &f),
        result);
    if (!result)
        return;

    // The crossing: halfway up to z = 20 reaches the band's top; without a
    // value, the first trial from the outer end (98 % of the way) has one.
    const auto expected = [&](const QString& name) {
        if (name.size() == 1)
            return vertexAt(m_space, corners[names.indexOf(name.at(0))]);
        const RyPoint3D& p = corners[names.indexOf(name.at(2))];
        const RyPoint3D& q = corners[names.indexOf(name.at(4))];
        const double h = undefined ? 49.0 / 50 : 0.5;
        return vertexAt(m_space, RyPoint3D(p.x + h * (q.x - p.x), p.y + h * (q.y - p.y), undefined ? 0 : 10));
    };
    QCOMPARE(polygon.count, vertices.size());
    for (int i = 0; i < vertices.size(); ++i)
        QVERIFY2(polygon.points[i] == expected(vertices.at(i)), qPrintable(vertices.at(i)));
    for (int i = 0; i < Ry3DSurfacePolygon::Capacity; ++i)
        QCOMPARE(polygon.boundaryFlags[i], flagged.contains(i));
    QCOMPARE(polygon.hasUndefinedCorner, undefined);
    QCOMPARE(polygon.corner, corners[0]);
}

void TestSurfaces::cutDepthAndShading()
{
    // B above the band: the pentagon, shaded from the triangle A, B, C and
    // at the mean depth of all four corners. B undefined: from A, C, D and
    // at the mean depth of those three.
    const RyFunction5 f = make(QStringList { "0" }, FT_SURFACE);
    m_options.viewDepth = RyVector3D(0, 0.6, 0.8);
    const QColor colour(0, 100, 200);
    const RyPoint3D a(0, 0, 1), c(1, 1, 3), d(1, 0, 4);
    const auto facing = [this](const RyPoint3D& p1, const RyPoint3D& p2, const RyPoint3D& p3) {
        const RyVector3D u(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
        const RyVector3D v(p3.x - p1.x, p3.y - p1.y, p3.z - p1.z);
        const RyVector3D& n = m_options.viewDepth;
        return (u.y * v.z - u.z * v.y) * n.x + (u.z * v.x - u.x * v.z) * n.y + (u.x * v.y - u.y * v.x) * n.z;
    };
    Ry3DSurfacePolygon polygon;

    const RyPoint3D above(0, 1, 30);
    QVERIFY(fillSurfacePolygonFromFunction(&polygon, &m_space, a, above, c, d, 10, -10, colour, &f));
    QCOMPARE(polygon.count, 5);
    QCOMPARE(
        polygon.depth, 4 * ((m_space.S(a).z + m_space.S(above).z + m_space.S(c).z + m_space.S(d).z) / 4));
    QCOMPARE(polygon.fillColor, colorShadeFromDotProduct(colour, facing(a, above, c)));

    const RyPoint3D none(0, 1, UndefinedNumber);
    QVERIFY(fillSurfacePolygonFromFunction(&polygon, &m_space, a, none, c, d, 10, -10, colour, &f));
    QCOMPARE(polygon.count, 5);
    QCOMPARE(polygon.depth, 4 * ((m_space.S(a).z + m_space.S(c).z + m_space.S(d).z) / 3));
    QCOMPARE(polygon.fillColor, colorShadeFromDotProduct(colour, facing(a, c, d)));
    // The colour is shaded, never the base colour itself.
    QVERIFY(polygon.fillColor != colour);
}

void TestSurfaces::cellsDrawnWholeOrNotAtAll_data()
{
    QTest::addColumn<int>("kind"); // 0: no function
    QTest::addColumn<double>("outsideX"); // B's x; the box ends at 10
    QTest::addColumn<bool>("result");
    QTest::newRow("no function, all inside") << 0 << 0.0 << true;
    QTest::newRow("no function, one corner outside, band 0..0") << 0 << 20.0 << false;
    QTest::newRow("spherical, one corner outside") << int(FT_POLARSURFACE) << 20.0 << false;
    QTest::newRow("spherical, all inside") << int(FT_POLARSURFACE) << 0.0 << true;
    QTest::newRow("y = f(x) column, one corner outside") << int(FT_CARTESIAN) << 20.0 << false;
}

void TestSurfaces::cellsDrawnWholeOrNotAtAll()
{
    QFETCH(int, kind);
    QFETCH(double, outsideX);
    QFETCH(bool, result);
    const RyFunction5 f = make(QStringList { "0" }, RyFunctionType(kind));
    const RyPoint3D a(0, 0, 1), b(outsideX, 1, 1), c(1, 1, 1), d(1, 0, 1);
    Ry3DSurfacePolygon polygon;
    // Band values that would exclude every corner: the box alone decides.
    QCOMPARE(fillSurfacePolygonFromFunction(
                 &polygon, &m_space, a, b, c, d, 0, 0, QColor(Qt::red), kind == 0 ? nullptr : &f),
        result);
    if (result)
        QCOMPARE(polygon.polygon(),
            QPolygon(
                { vertexAt(m_space, a), vertexAt(m_space, b), vertexAt(m_space, c), vertexAt(m_space, d) }));
}

void TestSurfaces::crossings_data()
{
    QTest::addColumn<RyPoint3D>("inner");
    QTest::addColumn<RyPoint3D>("outer");
    QTest::addColumn<RyPoint3D>("crossing");
    // On z = sqrt(4 - x^2 - y^2), in the band -10..10.
    QTest::newRow("above the band") << RyPoint3D(0, 0, 0) << RyPoint3D(0, 1, 20) << RyPoint3D(0, 0.5, 10);
    QTest::newRow("below the band") << RyPoint3D(0, 0, 5) << RyPoint3D(3, 0, -25) << RyPoint3D(1.5, 0, -10);
    // The first trial with a value, from the outer end: 50 % of the way.
    QTest::newRow("undefined: first defined trial")
        << RyPoint3D(0, 0, 2) << RyPoint3D(4, 0, UndefinedNumber) << RyPoint3D(2, 0, 0);
    QTest::newRow("undefined: no trial defined")
        << RyPoint3D(3, 0, 2) << RyPoint3D(4, 0, UndefinedNumber) << RyPoint3D(3, 0, 2);
}

void TestSurfaces::crossings()
{
    QFETCH(RyPoint3D, inner);
    QFETCH(RyPoint3D, outer);
    QFETCH(RyPoint3D, crossing);
    const RyFunction5 f = make(QStringList { "SQRT(4-X^2-Y^2)" }, FT_SURFACE);
    const RyPoint3D p = crop3DFunction(inner, outer, -10, 10, &f);
    QVERIFY2(std::abs(p.x - crossing.x) < 1e-12 && std::abs(p.y - crossing.y) < 1e-12
            && std::abs(p.z - crossing.z) < 1e-12,
        qPrintable(QStringLiteral("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z)));
    // Without a function no trial has a value.
    QCOMPARE(crop3DFunction(inner, RyPoint3D(4, 0, UndefinedNumber), -10, 10, nullptr), inner);
}

void TestSurfaces::steepSurfaceIsOneSheet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("turn"); // about z, in radians, after the first fit
    QTest::newRow("wide page") << int(FT_SURFACE) << QSize(640, 520) << 0.0;
    QTest::newRow("tall page") << int(FT_SURFACE) << QSize(420, 700) << 0.0;
    QTest::newRow("wide page, turned") << int(FT_SURFACE) << QSize(640, 520) << 0.9;
    QTest::newRow("tall page, turned") << int(FT_SURFACE) << QSize(420, 700) << -1.3;
    // The same sheet about the other axes: x = y² − z³ + z, y = z² − x³ + x.
    QTest::newRow("x = f(y, z), turned") << int(FT_SURFACEX) << QSize(640, 520) << 0.5;
    QTest::newRow("y = f(x, z), tall page") << int(FT_SURFACEY) << QSize(420, 700) << 0.0;
}

// z = y² − x³ + x, the first surface of a multivariable book, rises and
// falls by a hundred across one cell near the box's far sides: there it
// passes the whole box between two samples. It is one sheet that leaves the
// box through its top and bottom, so every point of it inside the box is
// painted, with no gap between ribbons.
void TestSurfaces::steepSurfaceIsOneSheet()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(double, turn);
    RyOptionSpace3D o = spaceOptions();
    o.surfaceResolution = 50;
    AxisTestPage page(size.width(), size.height());
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    o.rotateZ(turn);
    space.SetRect(page.image.rect(), &page.painter, page.rects);
    RyFunction5 f = m_functions.make(QStringList { "Y^2-X^3+X" }, RyFunctionType(kind));
    f.space = &space;
    f.options.constantSet = &m_constants;
    f.options.Pen.setColor(QColor(20, 90, 200));
    f.options.Pen.setWidthF(0.3);
    space.startDrawing();
    f.RegenerateAllBUTExec(false, true);
    space.addDrawingElements(f.elements3D, 0);
    space.draw(&page.painter);
    page.painter.end();
    page.image.save(ryTestOutputPath(QStringLiteral("surface-steep-cubic-%1-%2x%3-turned-%4.png")
                                         .arg(kind)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(turn)));

    // Points of the surface at values across the band, in the sampling
    // layout (a, b, v): a solves a³ − a = b² − v (up to three roots), found
    // by halving.
    const auto g = [](double a, double c) { return a * a * a - a - c; };
    int checked = 0;
    QStringList gaps;
    for (double b = -9.9; b <= 9.9; b += 0.3) {
        for (const double v : { -8.0, -4.0, 0.0, 4.0, 8.0 }) {
            const double c = b * b - v;
            for (double a = -9.9; a < 9.9; a += 0.01) {
                double lo = a, hi = a + 0.01;
                if ((g(lo, c) < 0) == (g(hi, c) < 0))
                    continue;
                for (int i = 0; i < 60; ++i) {
                    const double mid = (lo + hi) / 2;
                    ((g(mid, c) < 0) == (g(lo, c) < 0) ? lo : hi) = mid;
                }
                const RyPoint3D p = surfaceSpacePoint(RyFunctionType(kind), RyPoint3D(lo, b, v));
                const RyPoint3D s = space.S(p);
                ++checked;
                if (!pixelNear(
                        page.image, QPointF(s.x, s.y), 1, [](const QColor& c) { return c != Qt::white; }))
                    gaps.append(QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z));
            }
        }
    }
    QVERIFY(checked > 300);
    QVERIFY2(gaps.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 unpainted: %3")
                       .arg(gaps.size())
                       .arg(checked)
                       .arg(gaps.mid(0, 8).join(QLatin1Char(' ')))));
}

// The mesh of the same surface: each line at one y, seen from the side
// (screen x 100 y, screen y −100 z), runs through the band from its top face
// to its bottom face without a gap, also where no sample lies in the band.
void TestSurfaces::steepMeshCrossesTheBand()
{
    m_options.useShading = false;
    m_options.viewRight = RyVector3D(0, 1, 0);
    m_options.viewDown = RyVector3D(0, 0, -1);
    m_options.viewDepth = RyVector3D(1, 0, 0);
    RyFunction5 f = make(QStringList { "Y^2-X^3+X" }, FT_SURFACE);
    regenerate(f);
    // The z intervals the upright lines (one y each) cover, by screen x.
    QMap<double, QVector<std::pair<double, double>>> covered;
    for (const Ry3DPolyLine* line : elementsOf<Ry3DPolyLine>(f.elements3D)) {
        const QVector<QPointF>& points = line->points;
        QVERIFY(!points.isEmpty());
        const bool upright = std::all_of(
            points.cbegin(), points.cend(), [&](const QPointF& p) { return p.x() == points.first().x(); });
        if (!upright || points.size() < 2)
            continue;
        for (int i = 1; i < points.size(); ++i)
            covered[points.first().x()].append(std::minmax(points.at(i - 1).y(), points.at(i).y()));
    }
    QCOMPARE(covered.size(), 51);
    for (auto it = covered.begin(); it != covered.end(); ++it) {
        QVector<std::pair<double, double>>& spans = it.value();
        std::sort(spans.begin(), spans.end());
        double reached = -1000;
        for (const auto& span : spans) {
            QVERIFY2(span.first <= reached + 1e-9 && span.first >= -1000 - 1e-9,
                qPrintable(QStringLiteral("y = %1: gap from %2").arg(it.key() / FlatScale).arg(reached)));
            reached = std::max(reached, span.second);
        }
        QVERIFY2(
            std::abs(reached - 1000) < 1e-9, qPrintable(QStringLiteral("y = %1").arg(it.key() / FlatScale)));
    }
}

// A spherical surface that leaves the box is cut at its faces, shaded or as
// a mesh: r = 5 in the box from −4 to 4, seen down the z axis (screen 100 x,
// 100 y, shifted to the middle of the picture).
void TestSurfaces::sphereCutAtTheFaces()
{
    for (RyAxis5* axis : { m_space.xAxis, m_space.yAxis, m_space.zAxis })
        HandCompiledFunctions::setAxis(axis, QStringLiteral("-4"), QStringLiteral("4"), QStringLiteral("1"));
    m_options.centre = RyPoint(450, 450);
    RyFunction5 f = make(QStringList { "5" }, FT_POLARSURFACE);

    m_options.useShading = false;
    regenerate(f);
    double reach = 0;
    for (const Ry3DPolyLine* line : elementsOf<Ry3DPolyLine>(f.elements3D))
        for (const QPointF& p : line->points)
            reach = std::max({ reach, std::abs(p.x() - 450), std::abs(p.y() - 450) });
    QCOMPARE(reach, 400.0);

    m_options.useShading = true;
    f.options.Pen.setColor(QColor(20, 90, 200));
    regenerate(f);
    QImage image(900, 900, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_space.addDrawingElements(f.elements3D, 0);
    m_space.draw(&painter);
    painter.end();
    image.save(ryTestOutputPath(QStringLiteral("surface-sphere-cut-at-the-faces.png")));
    // Inside the box the sphere shows where 9 ≤ x² + y² ≤ 25 (|z| ≤ 4):
    // points near the faces x = ±4 and y = ±4 and near the rim z = ±4 are
    // painted; beyond the faces nothing is.
    const auto painted = [&image](double x, double y) {
        return image.pixelColor(int(450 + FlatScale * x), int(450 + FlatScale * y)) != Qt::white;
    };
    for (double t = -2.9; t <= 2.9; t += 0.1) {
        for (const double face : { -3.95, 3.95 }) {
            QVERIFY2(painted(face, t), qPrintable(QStringLiteral("x = %1, y = %2").arg(face).arg(t)));
            QVERIFY2(painted(t, face), qPrintable(QStringLiteral("x = %1, y = %2").arg(t).arg(face)));
            QVERIFY(!painted(face > 0 ? 4.05 : -4.05, t));
        }
    }
    for (double a = 0; a < FullTurn; a += 0.05) {
        const double r = 3.08; // z = √(25 − r²) ≈ 3.94
        QVERIFY2(painted(r * std::cos(a), r * std::sin(a)), qPrintable(QString::number(a)));
    }
    for (const Ry3DSurfacePolygon* cell : elementsOf<Ry3DSurfacePolygon>(f.elements3D))
        for (int i = 0; i < cell->count; ++i)
            QVERIFY(std::abs(cell->points[i].x() - 450) <= 400 && std::abs(cell->points[i].y() - 450) <= 400);
}

void TestSurfaces::plusMinusHalvesJoin()
{
    // z = ±sqrt(4 - x^2 - y^2): two halves on one grid. At the rim each cut
    // vertex of an upper cell and of the lower cell of the same grid place
    // become their midpoint. The view shows z on the screen, so the halves'
    // own cut vertices differ.
    m_options.surfaceResolution = 20;
    m_options.viewDown = RyVector3D(0, 0.6, -0.8);
    const QString upperText = QStringLiteral("SQRT(4-X^2-Y^2)");
    const QString lowerText = QStringLiteral("-SQRT(4-X^2-Y^2)");
    // The cells of one half drawn alone: corners (as x, y) and vertices.
    const auto alone = [this](const QString& text) {
        RyFunction5 half = make(QStringList { text }, FT_SURFACE);
        regenerate(half);
        QVector<QPolygon> polygons;
        for (const Ry3DSurfacePolygon* cell : elementsOf<Ry3DSurfacePolygon>(half.elements3D))
            polygons.append(cell->polygon());
        return polygons;
    };
    const QVector<QPolygon> upperAlone = alone(upperText);
    const QVector<QPolygon> lowerAlone = alone(lowerText);

    RyFunction5 f = make(QStringList { upperText, lowerText }, FT_SURFACE);
    f.hasPlusMinus = true;
    regenerate(f);
    const QList<Ry3DSurfacePolygon*> cells = elementsOf<Ry3DSurfacePolygon>(f.elements3D);
    const int half = upperAlone.size();
    QVERIFY(half > 0);
    QCOMPARE(lowerAlone.size(), half);
    QCOMPARE(cells.size(), 2 * half);
    int flagged = 0;
    int joined = 0;
    for (int i = 0; i < half; ++i) {
        const Ry3DSurfacePolygon* upper = cells.at(i);
        const Ry3DSurfacePolygon* lower = cells.at(half + i);
        QCOMPARE(lower->corner.x, upper->corner.x);
        QCOMPARE(lower->corner.y, upper->corner.y);
        QCOMPARE(lower->count, upper->count);
        for (int v = 0; v < upper->count; ++v) {
            const QPoint u = upperAlone.at(i).at(v);
            const QPoint l = lowerAlone.at(i).at(v);
            QCOMPARE(lower->boundaryFlags[v], upper->boundaryFlags[v]);
            if (!upper->boundaryFlags[v]) {
                QCOMPARE(upper->points[v], u);
                QCOMPARE(lower->points[v], l);
                continue;
            }
            ++flagged;
            const QPoint mid((u.x() + l.x()) / 2, (u.y() + l.y()) / 2);
            QCOMPARE(upper->points[v], mid);
            QCOMPARE(lower->points[v], mid);
            if (u != l)
                ++joined;
            // Near the circle x^2 + y^2 = 4 in the plane z = 0 (a cell is 1
            // unit wide): screen (100 x, 60 y).
            const double r = std::hypot(mid.x() / FlatScale, mid.y() / (0.6 * FlatScale));
            QVERIFY2(r > 1.5 && r <= 2.02, qPrintable(QString::number(r)));
        }
        // Only the later half gives up its mark.
        QVERIFY(!lower->hasUndefinedCorner);
    }
    // A rim of some thirty cut vertices, of which the halves' own differ
    // wherever the trial point has a height that shows.
    QVERIFY2(flagged > 20 && joined > 10, qPrintable(QStringLiteral("%1 %2").arg(flagged).arg(joined)));
}

void TestSurfaces::surfaceAboveTheBand()
{
    RyFunction5 f = make(QStringList { "20" }, FT_SURFACE);
    regenerate(f);
    QVERIFY(f.elements3D.isEmpty());
    m_options.useShading = false;
    regenerate(f);
    QVERIFY(f.elements3D.isEmpty());
    // The section lines have no sample inside either.
    m_constants.variable(QStringLiteral("x"))->setDotMode(1);
    regenerate(f);
    QCOMPARE(f.elements3D.size(), 1);
    QVERIFY(static_cast<Ry3DPolyLine*>(f.elements3D.first())->points.isEmpty());
}

void TestSurfaces::axisSurfacesFromTheEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("valueAxis"); // 0 x, 1 y
    QTest::addColumn<BookSurface>("book"); // the value at the other two coordinates
    QTest::newRow("y = x² + z²") << "y = x² + z²" << int(FT_SURFACEY) << 1
                                 << BookSurface([](double x, double z) { return x * x + z * z; });
    QTest::newRow("y = x + z") << "y = x + z" << int(FT_SURFACEY) << 1
                               << BookSurface([](double x, double z) { return x + z; });
    QTest::newRow("x = y² + z²") << "x = y² + z²" << int(FT_SURFACEX) << 0
                                 << BookSurface([](double y, double z) { return y * y + z * z; });
    QTest::newRow("x = y − 2z") << "x = y − 2z" << int(FT_SURFACEX) << 0
                                << BookSurface([](double y, double z) { return y - 2 * z; });
}

// On a 3D page y = f(x, z) and x = f(y, z) are surfaces over the grid of
// their own two coordinates: every sample lies on the book's surface, the
// grid spans both coordinates from face to face, and the mesh is cut where
// the value leaves the box.
void TestSurfaces::axisSurfacesFromTheEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(int, valueAxis);
    QFETCH(BookSurface, book);
    m_options.useShading = false;
    RyFunction5 f = compiled(typed);
    QVERIFY(f.isValid);
    QCOMPARE(int(f.components.GetType()), kind);
    regenerate(f);
    const RyDisplayList& list = f.pointLists.at(0);
    QCOMPARE(list.rowCount, 51);
    QCOMPARE(list.rowLength, 51);
    const auto value = [valueAxis](const RyPoint3D& p) { return valueAxis == 0 ? p.x : p.y; };
    const auto other = [valueAxis](const RyPoint3D& p) { return valueAxis == 0 ? p.y : p.x; };
    QSet<double> others, heights;
    for (const RyPoint3D& p : list.points3D) {
        QVERIFY2(std::abs(value(p) - book(other(p), p.z)) < 1e-12,
            qPrintable(QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z)));
        others.insert(other(p));
        heights.insert(p.z);
    }
    QCOMPARE(others.size(), 51);
    QCOMPARE(heights.size(), 51);
    QCOMPARE(*std::min_element(heights.cbegin(), heights.cend()), -10.0);
    QCOMPARE(*std::max_element(heights.cbegin(), heights.cend()), 10.0);

    // Flat view: the screen shows 100 x and 100 y. No mesh point lies past
    // the faces of the value's axis, and where the surface leaves the box
    // a line ends on the face.
    const QList<Ry3DPolyLine*> lines = elementsOf<Ry3DPolyLine>(f.elements3D);
    QVERIFY(!lines.isEmpty());
    double reach = 0;
    for (const Ry3DPolyLine* line : lines)
        for (const QPointF& p : line->points) {
            const double onScreen = valueAxis == 0 ? p.x() : p.y();
            QVERIFY(std::abs(onScreen) <= 1000 + 1e-9);
            reach = std::max(reach, std::abs(onScreen));
        }
    QCOMPARE(reach, 1000.0);

    // Shaded, the cells are cut at the same faces (vertices truncated to
    // whole pixels).
    m_options.useShading = true;
    regenerate(f);
    const QList<Ry3DSurfacePolygon*> cells = elementsOf<Ry3DSurfacePolygon>(f.elements3D);
    QVERIFY(cells.size() > 100);
    int cellReach = 0;
    for (const Ry3DSurfacePolygon* cell : cells)
        for (int i = 0; i < cell->count; ++i) {
            const int onScreen = std::abs(valueAxis == 0 ? cell->points[i].x() : cell->points[i].y());
            QVERIFY(onScreen <= 1000);
            cellReach = std::max(cellReach, onScreen);
        }
    QVERIFY(cellReach >= 999);
}

void TestSurfaces::everyFactorOfAProduct_data()
{
    QTest::addColumn<QString>("typed");
    // The planes the relation is made of, as "x=4": a coordinate and its
    // value.
    QTest::addColumn<QStringList>("planes");
    QTest::newRow("(x − 4)(z − 2) = 0") << "(x − 4)(z − 2) = 0" << QStringList { "z=2", "x=4" };
    QTest::newRow("(y + 2)(z − 3) = 0") << "(y + 2)(z − 3) = 0" << QStringList { "z=3", "y=-2" };
    QTest::newRow("xy − x = 0") << "xy − x = 0" << QStringList { "y=1", "x=0" };
    QTest::newRow("x z = 0") << "x z = 0" << QStringList { "z=0", "x=0" };
    QTest::newRow("(x − 1)(y − 2)(z − 3) = 0")
        << "(x − 1)(y − 2)(z − 3) = 0" << QStringList { "z=3", "y=2", "x=1" };
    // Solved without dividing: as before.
    QTest::newRow("(z − 2)(z − 5) = 0") << "(z − 2)(z − 5) = 0" << QStringList { "z=5", "z=2" };
    QTest::newRow("x² = 4") << "x² = 4" << QStringList { "x=2", "x=-2" };
}

// A product of linear factors equal to 0 is every factor's plane: the solving
// of the relation for one letter divides the others out, and their planes are
// drawn with the one it gives, each over the grid of its own coordinates.
void TestSurfaces::everyFactorOfAProduct()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QStringList, planes);
    RyFunction5 f = compiled(typed);
    QVERIFY(f.isValid);
    regenerate(f);
    // Each sampled grid lies on one of the planes, in their order, and
    // spans it from face to face.
    QCOMPARE(f.pointLists.size(), planes.size());
    for (int k = 0; k < planes.size(); ++k) {
        const int axis = planes.at(k).at(0).unicode() - 'x';
        const double value = planes.at(k).mid(2).toDouble();
        const QVector<RyPoint3D>& grid = f.pointLists.at(k).points3D;
        QCOMPARE(grid.size(), 51 * 51);
        QSet<double> across;
        for (const RyPoint3D& p : grid) {
            const double coordinates[3] = { p.x, p.y, p.z };
            QVERIFY2(std::abs(coordinates[axis] - value) < 1e-12,
                qPrintable(QStringLiteral("%1: (%2, %3, %4)").arg(planes.at(k)).arg(p.x).arg(p.y).arg(p.z)));
            across.insert(coordinates[(axis + 1) % 3]);
        }
        QCOMPARE(*std::min_element(across.cbegin(), across.cend()), -10.0);
        QCOMPARE(*std::max_element(across.cbegin(), across.cend()), 10.0);
    }
    // Every plane is shaded whole: 50 x 50 cells each.
    QCOMPARE(elementsOf<Ry3DSurfacePolygon>(f.elements3D).size(), 2500 * planes.size());
    // A kept compile draws the same.
    f.RegenerateExecs(true);
    regenerate(f);
    QCOMPARE(f.pointLists.size(), planes.size());
}

void TestSurfaces::sectionLines()
{
    m_options.useShading = false;
    RyFunction5 f = make(QStringList { "X*Y" }, FT_SURFACE);
    m_constants.variable(QStringLiteral("x"))->set(4);
    m_constants.variable(QStringLiteral("y"))->set(-5);
    regenerate(f);
    const int mesh = f.elements3D.size();
    QCOMPARE(f.surfaceGridA.size(), 13); // y = -2.4 .. 2.4: 4y within the box
    QCOMPARE(f.surfaceGridB.size(), 11); // x = -2 .. 2
    const double b = -10 + 19 * 0.4;
    QCOMPARE(f.surfaceGridA.first(), RyPoint3D(4, b, 4 * b));

    for (bool shaded : { false, true }) {
        m_options.useShading = shaded;
        m_constants.variable(QStringLiteral("x"))->setDotMode(1);
        m_constants.variable(QStringLiteral("y"))->setDotMode(4);
        regenerate(f);
        const QList<Ry3DPolyLine*> lines = elementsOf<Ry3DPolyLine>(f.elements3D);
        QVERIFY(lines.size() >= 2);
        const Ry3DPolyLine* xSection = lines.at(lines.size() - 2);
        const Ry3DPolyLine* ySection = lines.last();
        QCOMPARE(f.elements3D.last(), ySection);
        QCOMPARE(xSection->pen.widthF(), 4.0);
        QCOMPARE(ySection->pen.widthF(), 4.0);
        // Only the samples inside, not cut at the faces.
        QCOMPARE(xSection->points.size(), 13);
        QCOMPARE(ySection->points.size(), 11);
        QCOMPARE(xSection->points.first(), QPointF(400, -240));
        QCOMPARE(ySection->points.first(), QPointF(-200, -500));
    }
    m_options.useShading = false;
    m_constants.variable(QStringLiteral("x"))->setDotMode(0);
    m_constants.variable(QStringLiteral("y"))->setDotMode(0);
    regenerate(f);
    QCOMPARE(f.elements3D.size(), mesh);
}

void TestSurfaces::kindsIn3D_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("in3D");
    QTest::newRow("slope field") << int(FT_SLOPEFIELD) << false;
    QTest::newRow("unclassified") << int(FT_UNCLASSIFIED) << false;
    QTest::newRow("y = f(x)") << int(FT_CARTESIAN) << false;
    QTest::newRow("surface") << int(FT_SURFACE) << true;
    QTest::newRow("spherical") << int(FT_POLARSURFACE) << true;
    QTest::newRow("3D points") << int(FT_POINTS3D) << true;
    QTest::newRow("3D parametric") << int(FT_PARAMETRIC3D) << true;
}

void TestSurfaces::kindsIn3D()
{
    QFETCH(int, kind);
    QFETCH(bool, in3D);
    QCOMPARE(RyFunction5::functionTypeIs3D(RyFunctionType(kind)), in3D);
}

void TestSurfaces::noSurfaceOnAPlane()
{
    // A 2D page never paints its space: nothing may be made in it.
    RyFunction5 f = make(QStringList { "X*Y" }, FT_SURFACE);
    m_space.startDrawing();
    f.RegenerateAllBUTExec(false, false);
    QVERIFY(f.elements3D.isEmpty());
    QVERIFY(m_space.ownedElements.isEmpty());
}

void TestSurfaces::explicitCurveInSpace()
{
    // y = x/2 without extrusion: one line at height 0 through its inside
    // samples, no columns.
    RyFunction5 f = make(QStringList { "X/2" }, FT_CARTESIAN);
    f.options.ExtrudeIn3D = false;
    m_options.viewDown = RyVector3D(0, 0, -1); // screen y shows -z
    regenerate(f);
    QCOMPARE(f.elements3D.size(), 1);
    QCOMPARE(f.elements3D.first()->type, E3D_POLYLINE);
    const QVector<QPointF>& points = static_cast<Ry3DPolyLine*>(f.elements3D.first())->points;
    int inside = 0;
    for (const RyDisplayEntry& entry : f.currentPoints->entries)
        inside += entry.inside ? 1 : 0;
    QCOMPARE(points.size(), inside);
    QVERIFY(inside >= 500);
    for (const QPointF& p : points)
        QCOMPARE(p.y(), 0.0);

    // x = f(y) stands at the plane point (value, parameter).
    RyFunction5 g = make(QStringList { "X/2" }, FT_INVERSE);
    g.options.ExtrudeIn3D = false;
    m_options.viewDown = RyVector3D(0, 1, 0);
    regenerate(g);
    const QVector<QPointF>& inverse = static_cast<Ry3DPolyLine*>(g.elements3D.first())->points;
    QCOMPARE(inverse.first(), QPointF(-500, -1000));
}

void TestSurfaces::extrudedCurve()
{
    // y = x^2 extruded: the samples with |x| > sqrt(10) are outside the
    // window and pen-up, so only the pairs between get a column.
    m_options.viewDown = RyVector3D(0, 0, -1);
    RyFunction5 f = make(QStringList { "X^2" }, FT_CARTESIAN);
    f.options.ExtrudeIn3D = true;
    regenerate(f);
    int drawn = 0;
    for (const RyDisplayEntry& entry : f.currentPoints->entries)
        drawn += entry.penUp ? 0 : 1;
    QCOMPARE(drawn, 15); // x = -2.8 .. -0.4 and 0.04 .. 2.84 (no sample at 0)
    const QList<Ry3DSurfacePolygon*> pieces = elementsOf<Ry3DSurfacePolygon>(f.elements3D);
    QCOMPARE(pieces.size(), (drawn - 1) * 50);
    QCOMPARE(pieces.size(), f.elements3D.size());
    // The pieces reach the top of the box exactly (screen y = -100 z).
    int top = 0;
    for (const Ry3DSurfacePolygon* piece : pieces) {
        QCOMPARE(piece->count, 4);
        QCOMPARE(piece->fillColor.alpha(), int(m_options.shadingOpacity));
        for (int i = 0; i < piece->count; ++i)
            top = std::min(top, piece->points[i].y());
    }
    QCOMPARE(top, -1000);

    // As lines: 51 levels from -10 to 10 and a vertical line at every drawn
    // sample but the last.
    m_options.useShading = false;
    regenerate(f);
    const QList<Ry3DPolyLine*> levels = elementsOf<Ry3DPolyLine>(f.elements3D);
    const QList<Ry3DLine*> verticals = elementsOf<Ry3DLine>(f.elements3D);
    QCOMPARE(levels.size(), 51);
    QCOMPARE(levels.first()->points.first().y(), 1000.0);
    QCOMPARE(levels.last()->points.first().y(), -1000.0);
    QCOMPARE(verticals.size(), drawn);

    // A resolution of 0: one level at the bottom, no pieces.
    m_options.surfaceResolution = 0;
    RyFunction5 g = make(QStringList { "X/2" }, FT_CARTESIAN);
    g.options.ExtrudeIn3D = true;
    regenerate(g);
    const QList<Ry3DPolyLine*> one = elementsOf<Ry3DPolyLine>(g.elements3D);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first()->points.first().y(), 1000.0);
    m_options.useShading = true;
    regenerate(g);
    QVERIFY(elementsOf<Ry3DSurfacePolygon>(g.elements3D).isEmpty());
}

void TestSurfaces::pictures()
{
    // Each surface on a page of its own, laid out and turned as the page's
    // view starts; the images are for a person to look at, the checks below
    // for what must show.
    struct Picture {
        const char* file;
        QStringList arrays;
        RyFunctionType kind;
        bool shaded;
        QString zMin;
        QString zMax;
    };
    const Picture pictures[] = {
        { "surface-sin-cos-shaded.png", { "3*SIN(X/2)*COS(Y/2)" }, FT_SURFACE, true, "-10", "10" },
        { "surface-sin-cos-mesh.png", { "3*SIN(X/2)*COS(Y/2)" }, FT_SURFACE, false, "-10", "10" },
        { "surface-plus-minus-sphere.png", { "SQRT(16-X^2-Y^2)", "-SQRT(16-X^2-Y^2)" }, FT_SURFACE, true,
            "-10", "10" },
        { "surface-saddle-cut.png", { "(X^2-Y^2)/8" }, FT_SURFACE, true, "-5", "5" },
        { "surface-spherical.png", { "5" }, FT_POLARSURFACE, true, "-10", "10" },
        { "surface-y-equals-x2-plus-z2.png", { "X^2+Y^2" }, FT_SURFACEY, true, "-10", "10" },
        { "surface-x-equals-y-minus-2z-mesh.png", { "Y-2*X" }, FT_SURFACEX, false, "-10", "10" },
    };
    for (const Picture& picture : pictures) {
        RyOptionSpace3D o = spaceOptions(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("-10"),
            QStringLiteral("10"), picture.zMin, picture.zMax);
        o.useShading = picture.shaded;
        o.surfaceResolution = 30;
        AxisTestPage page(640, 560);
        RySpace3D space;
        space.Initialise(page.image.rect(), o, &page.painter, page.rects);
        o.rotateZ(0.3);
        space.SetRect(page.image.rect(), &page.painter, page.rects);
        page.painter.setRenderHint(QPainter::Antialiasing);

        RyFunction5 f = m_functions.make(picture.arrays, picture.kind);
        f.space = &space;
        f.options.constantSet = &m_constants;
        f.options.Pen.setColor(QColor(20, 90, 200));
        f.options.Pen.setWidthF(picture.shaded ? 0.3 : 1);
        space.startDrawing();
        f.RegenerateAllBUTExec(false, true);
        space.addAxesElements();
        space.addGridElements();
        space.addDrawingElements(f.elements3D, 0);
        space.draw(&page.painter);
        page.painter.end();
        page.image.save(ryTestOutputPath(QString::fromLatin1(picture.file)));

        // The surface shows blue where it passes: the sin-cos surface at
        // its corners and the sphere at its rim (z = 0) on both sides.
        const auto blue = [](const QColor& c) { return c.blue() > c.red() + 40; };
        const bool sphere = picture.arrays.size() == 2;
        const QList<RyPoint3D> marks = sphere ? QList<RyPoint3D> { RyPoint3D(4, 0, 0), RyPoint3D(-4, 0, 0),
            RyPoint3D(0, 4, 0), RyPoint3D(0, -4, 0) }
            : picture.kind == FT_POLARSURFACE ? QList<RyPoint3D> { RyPoint3D(0, 0, 5), RyPoint3D(0, 0, -5) }
            : picture.kind == FT_SURFACE
            ? QList<RyPoint3D> { RyPoint3D(-9, -9, f.Fox(-9, -9).y), RyPoint3D(9, 9, f.Fox(9, 9).y) }
            : QList<RyPoint3D> { surfaceSpacePoint(picture.kind, RyPoint3D(-2, -2, f.Fox(-2, -2).y)),
                  surfaceSpacePoint(picture.kind, RyPoint3D(2, 2, f.Fox(2, 2).y)) };
        for (const RyPoint3D& mark : marks) {
            const RyPoint3D s = space.S(mark);
            QVERIFY2(pixelNear(page.image, QPointF(s.x, s.y), 3, blue),
                qPrintable(QStringLiteral("%1 at %2,%3").arg(QLatin1String(picture.file)).arg(s.x).arg(s.y)));
        }
    }
}

QTEST_MAIN(TestSurfaces)
#include "tst_surfaces.moc"
