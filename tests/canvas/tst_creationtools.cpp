#include "RyTestSupport.h"

#include "PointerPageSupport.h"

#include "core/NumberText.h"
#include "core/RyParameterString.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"
#include "plot/RyPointOfInterest.h"

#include <QKeyEvent>
#include <QtTest>

#include <cmath>

// The creation tools of the page's input controller: the integral, tangent,
// marked-point, table-of-values, arc-length and ruler tools from press to
// release, their provisional drawing, the add operation with its undo group,
// and dragging what they made.
class TestCreationTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void integralWithoutTip();
    void integralOnTips();
    void integralAlongY();
    void integralBetweenCrossingFunctions();
    void measuringWithoutUsableFunction_data();
    void measuringWithoutUsableFunction();
    void tangentClickOnMaximum();
    void secantDrag();
    void tangentClickWithoutTip();
    void tangentOfTheBellFarFromZero_data();
    void tangentOfTheBellFarFromZero();
    void tangentKeptAfterReleaseStaysHidden();
    void freeMarkedPoint();
    void markedPointOnTips();
    void markedPointClickInIntegralSelects();
    void refusedAdds();
    void toolsBeepOnRefusal();
    void addWithoutUndoStack();
    void dragAndDeleteCreatedOverlays();
    void tableOnTips();
    void tableClickWithoutTip();
    void tableDragIsNotSnapped();
    void arcLengthWithoutTips();
    void arcLengthBetweenTips();
    void arcLengthEndDrag();
    void arcLengthDragHidesOtherOverlaysTips_data();
    void arcLengthDragHidesOtherOverlaysTips();
    void freeRuler();
    void attachedRuler();
    void rulerEndDrag();
    void tipNamingNoFunction();
    void rulerPreviewEndsWithRelease();
    void measuresSelectedAndDeleted();
};

namespace
{

// The active halves of the page's six overlay lists, in a fixed order: what
// undo and redo must give back exactly.
QVector<QVector<RyGraphOverlay*>> lists(RyGraphWidget& page)
{
    return { page.integrals().activeHalf(), page.tangents().activeHalf(), page.markedPoints().activeHalf(),
        page.tablesOfValues().activeHalf(), page.rulers().activeHalf(), page.arcLengths().activeHalf() };
}

// The point of interest the page's hover tip names; kind 0 while hidden.
RyPointOfInterest tipPoint(PointerPage& p)
{
    RyPointOfInterest poi;
    if (p.page.tip().Visible)
        poi.LoadFromTipString(RyParameterString(p.page.tip().ParameterString));
    return poi;
}

// Moves the pointer (button up or held) onto plane point (x, y) with a new
// global position, and answers the kind the hover tip then shows.
int hover(PointerPage& p, double x, double y)
{
    p.move(p.pixelOf(x, y));
    return tipPoint(p).type;
}

// The plane x of the page pixel nearest plane point (x, y), and the width
// of one pixel in plane units.
double pixelX(PointerPage& p, double x, double y)
{
    return p.page.plane().L(QPointF(p.pixelOf(x, y))).x;
}
double pixelWidth(PointerPage& p)
{
    return std::abs(p.page.plane().L(QPointF(1, 0)).x - p.page.plane().L(QPointF(0, 0)).x);
}

// One undo and one redo of the newest group: the lists before the group,
// then after it again.
void undoAndRedo(PointerPage& p, const QVector<QVector<RyGraphOverlay*>>& before)
{
    const QVector<QVector<RyGraphOverlay*>> after = lists(p.page);
    p.page.Undo();
    QVERIFY(lists(p.page) == before);
    p.page.Redo();
    QVERIFY(lists(p.page) == after);
}

// The page painted with the controller's provisional overlays, saved for a
// person to look at.
QImage picture(PointerPage& p, const char* name)
{
    const QImage image = paintedPage(p.page, 640, 480);
    image.save(ryTestOutputPath(name));
    return image;
}

} // namespace

void TestCreationTools::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestCreationTools::integralWithoutTip()
{
    PointerPage p({ "y=x^2-1" });
    p.setSnapStep("2");
    p.page.setMouseMode(1);
    p.page.graphOptions().integralOptions.divisions = "7";
    p.page.graphOptions().integralOptions.renderType = RyIntegralFunction::Midpoint;
    QCOMPARE(hover(p, 1.13, 5), 0);
    const auto before = lists(p.page);

    QVERIFY(p.press(p.pixelOf(1.13, 5)));
    QVERIFY(!p.controller().DrawTempIntegral(nullptr));
    QVERIFY(p.move(p.pixelOf(2.5, 5)));
    QVERIFY(p.controller().DrawTempIntegral(nullptr));
    // The upper bound follows the pointer unsnapped while dragging.
    QCOMPARE(p.controller().provisionalIntegral().toText, RyC(pixelX(p, 2.5, 5), -1));
    QVERIFY(p.controller().provisionalIntegral().valid);
    const QImage dragging = picture(p, "creation_integral_drag.png");
    // The grey preview dashes lie between the bounds under the curve, none
    // beyond the upper bound.
    bool previewInside = false;
    for (int y = p.pixelOf(0, 2).y(); y < p.pixelOf(0, 0).y(); ++y) {
        const QColor c = dragging.pixelColor(p.pixelOf(1.8, 0).x(), y);
        previewInside = previewInside || (c != QColor(Qt::white) && std::abs(c.red() - c.blue()) < 30);
    }
    QVERIFY(previewInside);

    QVERIFY(p.move(p.pixelOf(2.9, 5)));
    QVERIFY(p.release(p.pixelOf(2.9, 5)));
    QVERIFY(!p.controller().DrawTempIntegral(nullptr));
    QCOMPARE(p.page.integrals().count(), 1);
    const auto* integral = static_cast<RyIntegralFunction*>(p.page.integrals().at(0));
    // Tenths of the step at the press, fifths at the release.
    QCOMPARE(integral->fromText, QStringLiteral("1.2"));
    QCOMPARE(integral->toText, QStringLiteral("2.8"));
    QCOMPARE(integral->functionIndex, 0);
    QVERIFY(!integral->betweenFunctions);
    QCOMPARE(integral->divisions, QStringLiteral("7"));
    QCOMPARE(integral->renderType, qint32(RyIntegralFunction::Midpoint));
    // The provisional integral is cleared by the add.
    QVERIFY(!p.controller().provisionalIntegral().HasFunction());
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.beeps, 0);
    undoAndRedo(p, before);
    picture(p, "creation_integral_added.png");
}

void TestCreationTools::integralOnTips()
{
    PointerPage p({ "y=x^2-1" });
    p.page.setMouseMode(1);
    QCOMPARE(hover(p, -1, 0), int(POI_X_INTERCEPT));
    const auto before = lists(p.page);
    QVERIFY(p.press(p.pixelOf(-1, 0)));
    QCOMPARE(p.controller().provisionalIntegral().fromText, QStringLiteral("-1"));
    QVERIFY(p.move(p.pixelOf(-0.5, 4)));
    QVERIFY(p.controller().DrawTempIntegral(nullptr));
    // The y intercept and the minimum share the point; the tip names the
    // first kind.
    QCOMPARE(hover(p, 0, -1), int(POI_Y_INTERCEPT));
    QVERIFY(p.release(p.pixelOf(0, -1)));
    QVERIFY(!p.controller().DrawTempIntegral(nullptr));
    QCOMPARE(p.page.integrals().count(), 1);
    const auto* integral = static_cast<RyIntegralFunction*>(p.page.integrals().at(0));
    QCOMPARE(integral->fromText, QStringLiteral("-1"));
    QCOMPARE(integral->toText, QStringLiteral("0"));
    QCOMPARE(p.undoGroups(), 1);
    undoAndRedo(p, before);
}

// On a curve x = f(y) the bounds are heights, snapped as x is on y = f(x),
// and the region is shaded between them along y.
void TestCreationTools::integralAlongY()
{
    PointerPage p({ "x=y^2-1" });
    p.setSnapStep("2");
    p.page.setMouseMode(1);
    QCOMPARE(hover(p, 5, 1.13), 0);
    QVERIFY(p.press(p.pixelOf(5, 1.13)));
    QVERIFY(p.move(p.pixelOf(5, 2.9)));
    QVERIFY(p.release(p.pixelOf(5, 2.9)));
    QCOMPARE(p.page.integrals().count(), 1);
    auto* integral = static_cast<RyIntegralFunction*>(p.page.integrals().at(0));
    QCOMPARE(integral->fromText, QStringLiteral("1.2"));
    QCOMPARE(integral->toText, QStringLiteral("2.8"));
    picture(p, "creation_integral_along_y.png");
    // The integral of y^2 - 1 dy from 1.2 to 2.8.
    QCOMPARE(p.page.integrals().Getintegral(0, p.page.constants()), ryLocalised(QStringLiteral("5.141333")));
    QVERIFY(p.page.integrals().Getequation(0, p.page.constants()).endsWith(QStringLiteral("dy")));
    // Shaded between the heights 1.2 and 2.8 and from the y axis to the
    // curve, not between x = 1.2 and x = 2.8.
    QCOMPARE(integral->shadePolygons.size(), 1);
    const RyPlane5& plane = p.page.plane();
    const double top = plane.S(RyPoint(0, 2.8)).y;
    const double bottom = plane.S(RyPoint(0, 1.2)).y;
    const double axis = plane.S(RyPoint(0, 0)).x;
    const double far = plane.S(RyPoint(2.8 * 2.8 - 1, 0)).x;
    for (const QPointF& corner : integral->shadePolygons.at(0)) {
        QVERIFY(corner.y() >= top - 1e-6 && corner.y() <= bottom + 1e-6);
        QVERIFY(corner.x() >= axis - 1e-6 && corner.x() <= far + 1e-6);
    }
    // Dragging a bound moves it along y.
    integral->MoveTo(RyAllFormatPoint(), RyAllFormatPoint(QPoint(), QPoint(), RyPoint(4, 2.5)), 1);
    QCOMPARE(integral->toText, QStringLiteral("2.5"));
}

void TestCreationTools::integralBetweenCrossingFunctions()
{
    PointerPage p({ "y=x", "y=2-x" });
    p.setSnapStep("1");
    p.page.setMouseMode(1);
    QCOMPARE(hover(p, 1, 1), int(POI_INTERSECTION));
    QVERIFY(p.press(p.pixelOf(1, 1)));
    QVERIFY(p.move(p.pixelOf(2.5, 6)));
    QCOMPARE(hover(p, 3.07, 6), 0);
    picture(p, "creation_integral_between.png");
    QVERIFY(p.release(p.pixelOf(3.07, 6)));
    QCOMPARE(p.page.integrals().count(), 1);
    const auto* integral = static_cast<RyIntegralFunction*>(p.page.integrals().at(0));
    QCOMPARE(integral->functionIndex, 0);
    QCOMPARE(integral->secondIndex, 1);
    QVERIFY(integral->betweenFunctions);
    QCOMPARE(integral->fromText, QStringLiteral("1"));
    QCOMPARE(integral->toText, QStringLiteral("3"));
}

void TestCreationTools::measuringWithoutUsableFunction_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kind");

    // The integral tool's release answers false, the arc-length tool's true.
    for (int mode : { 1, 7 }) {
        const QByteArray tool = mode == 1 ? "integral, " : "arc length, ";
        QTest::newRow(tool + "two functions, no tip")
            << mode << QStringList { "y=x", "y=2-x" } << -5.0 << 5.0 << 0;
        QTest::newRow(tool + "polar circle, on the curve")
            << mode << QStringList { "r=2" } << 0.0 << 2.0 << int(POI_ON_FUNCTION);
        QTest::newRow(tool + "polar circle, off the curve")
            << mode << QStringList { "r=2" } << 5.0 << 5.0 << 0;
    }
}

void TestCreationTools::measuringWithoutUsableFunction()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, kind);

    PointerPage p(entries);
    p.page.setMouseMode(mode);
    QCOMPARE(hover(p, x, y), kind);
    QVERIFY(p.press(p.pixelOf(x, y)));
    QVERIFY(!p.controller().provisionalIntegral().HasFunction());
    QVERIFY(!p.controller().provisionalArcLength().HasFunction());
    p.move(p.pixelOf(x + 2, y + 1));
    QVERIFY(!p.controller().DrawTempIntegral(nullptr));
    QVERIFY(!p.controller().DrawTempArc(nullptr));
    QCOMPARE(hover(p, x + 2, y + 1), 0);
    QCOMPARE(p.release(p.pixelOf(x + 2, y + 1)), mode == 7);
    QCOMPARE(p.page.integrals().count() + p.page.arcLengths().count(), 0);
    QCOMPARE(p.undoGroups(), 0);
}

void TestCreationTools::tangentClickOnMaximum()
{
    PointerPage p({ "y=x^3-3x" });
    p.page.setMouseMode(4);
    QCOMPARE(hover(p, -1, 2), int(POI_LOCAL_MAXIMUM));
    const auto before = lists(p.page);
    QVERIFY(p.press(p.pixelOf(-1, 2)));
    // A press on a tip starts no band.
    QVERIFY(!p.controller().bandActive());
    QVERIFY(p.release(p.pixelOf(-1, 2)));
    QCOMPARE(p.page.tangents().count(), 1);
    const auto* tangent = static_cast<RyTangentLine*>(p.page.tangents().at(0));
    QCOMPARE(tangent->kind, 0);
    QCOMPARE(tangent->xText, QStringLiteral("-1"));
    QCOMPARE(tangent->functionIndex, 0);
    QVERIFY(tangent->tangentPen == p.page.graphOptions().derivativeOptions.pen);
    QVERIFY(!p.controller().DrawTempDertivative(nullptr));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.beeps, 0);
    undoAndRedo(p, before);
    p.relayout();
    // The horizontal tangent y = 2 at the maximum.
    QVERIFY(tangent->valid);
    QVERIFY(std::abs(tangent->slope) < 1e-6 && std::abs(tangent->intercept - 2) < 1e-6);
}

void TestCreationTools::secantDrag()
{
    PointerPage p({ "y=x^3-3x" }, "-4", "4", "-10", "10");
    p.page.setMouseMode(4);
    QCOMPARE(hover(p, 1, -2), int(POI_LOCAL_MINIMUM));
    QVERIFY(p.press(p.pixelOf(1, -2)));
    QVERIFY(p.move(p.pixelOf(2, -6)));
    QVERIFY(p.controller().DrawTempDertivative(nullptr));
    QVERIFY(p.move(p.pixelOf(2.5, -6)));
    QVERIFY(p.controller().DrawTempDertivative(nullptr));
    const QImage dragging = picture(p, "creation_secant_drag.png");
    // The provisional secant runs through the minimum and the curve point
    // at 2.5 (8.125), in thin reddish dashes: most points of the chord
    // between them have a reddish pixel nearby.
    int reddish = 0;
    for (int i = 1; i < 20; ++i) {
        const double x = 1 + 1.5 * i / 20;
        const QPointF at = p.page.plane().S(RyPoint(x, -2 + (8.125 + 2) * (x - 1) / 1.5)).toQPointF();
        bool found = false;
        for (int dx = -2; dx <= 2 && !found; ++dx) {
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                const QColor c = dragging.pixelColor(at.toPoint() + QPoint(dx, dy));
                found = c.red() > c.green() + 40 && c.red() > c.blue() + 40;
            }
        }
        reddish += found;
    }
    QVERIFY2(reddish >= 10, qPrintable(QString::number(reddish)));
    QVERIFY(p.release(p.pixelOf(2.5, -6)));
    QVERIFY(!p.controller().DrawTempDertivative(nullptr));
    QCOMPARE(p.page.tangents().count(), 1);
    const auto* secant = static_cast<RyTangentLine*>(p.page.tangents().at(0));
    QCOMPARE(secant->kind, 1);
    QCOMPARE(secant->xText, QStringLiteral("1"));
    QVERIFY(std::abs(RyC(secant->deltaText, true) - 1.5) <= pixelWidth(p));
    QCOMPARE(p.undoGroups(), 1);
}

void TestCreationTools::tangentClickWithoutTip()
{
    PointerPage p({ "y=x^3-3x" });
    p.page.setMouseMode(4);
    auto* point = new RyMarkedPoint;
    point->xText = "6";
    point->yText = "-6";
    QCOMPARE(p.page.AddMarkedPoint(point), 0);
    p.relayout();

    // An empty spot: a band, and nothing added.
    QCOMPARE(hover(p, 5, -5), 0);
    QVERIFY(p.press(p.pixelOf(5, -5)));
    QVERIFY(p.controller().bandActive());
    QVERIFY(p.release(p.pixelOf(5, -5)));
    QCOMPARE(p.page.tangents().count(), 0);
    QVERIFY(!point->selected);

    // The marked point's own tip: the press selects it, nothing is added.
    QCOMPARE(hover(p, 6, -6), int(POI_HIT_MARKED_POINT));
    QVERIFY(p.press(p.pixelOf(6, -6)));
    QVERIFY(p.release(p.pixelOf(6, -6)));
    QVERIFY(point->selected);
    QCOMPARE(p.page.tangents().count(), 0);
    QCOMPARE(p.undoGroups(), 0);
}

void TestCreationTools::tangentOfTheBellFarFromZero_data()
{
    QTest::addColumn<double>("x");
    QTest::newRow("4998.5") << 4998.5;
    QTest::newRow("4997.3") << 4997.3;
    QTest::newRow("5001.5") << 5001.5;
}

// A click on the bell e^(-(x - 5000)²/2), on a window about its middle,
// makes its tangent there as it does at 0: a line, drawn, of the curve's
// slope at the x the tool took.
void TestCreationTools::tangentOfTheBellFarFromZero()
{
    QFETCH(double, x);
    PointerPage p({ "y=e^(-(x-5000)²/2)" }, "4996", "5004", "-0.2", "1.2");
    p.page.setMouseMode(4);
    const auto bell = [](double at) { return std::exp(-(at - 5000) * (at - 5000) / 2); };
    QVERIFY(hover(p, x, bell(x)) != 0);
    QVERIFY(p.press(p.pixelOf(x, bell(x))));
    QVERIFY(p.release(p.pixelOf(x, bell(x))));
    QCOMPARE(p.beeps, 0);
    QCOMPARE(p.page.tangents().count(), 1);
    p.relayout();
    const auto* tangent = static_cast<RyTangentLine*>(p.page.tangents().at(0));
    QVERIFY2(tangent->valid, qPrintable(tangent->noLineReason()));
    QCOMPARE(tangent->noLineReason(), QString());
    const double at = tangent->touchingPoint.x;
    QVERIFY(std::abs(at - x) <= pixelWidth(p));
    const double slope = -(at - 5000) * bell(at);
    QVERIFY2(std::abs(tangent->slope - slope) <= 1e-9, qPrintable(QString::number(tangent->slope, 'g', 17)));
    QVERIFY(std::abs(tangent->intercept - (bell(at) - slope * at)) <= 1e-6);
    // Drawn across the plot.
    QVERIFY(std::abs(tangent->tangentEnd.x - tangent->tangentStart.x) > 100);
}

void TestCreationTools::tangentKeptAfterReleaseStaysHidden()
{
    PointerPage p({ "y=x^3-3x", "y=5" });
    p.page.setMouseMode(4);
    QCOMPARE(hover(p, -1, 2), int(POI_LOCAL_MAXIMUM));
    QVERIFY(p.press(p.pixelOf(-1, 2)));
    QVERIFY(p.release(p.pixelOf(-1, 2)));
    // The provisional tangent keeps its function after the add...
    QVERIFY(p.controller().provisionalTangent().HasFunction());
    // ...but another tool's drag leaves it alone: no stray secant.
    p.page.setMouseMode(1);
    QCOMPARE(hover(p, -6, -6), 0);
    QVERIFY(p.press(p.pixelOf(-6, -6)));
    p.move(p.pixelOf(-4, -7));
    QVERIFY(!p.controller().DrawTempDertivative(nullptr));
    QCOMPARE(p.controller().provisionalTangent().kind, 0);
    QVERIFY(!p.release(p.pixelOf(-4, -7)));
    QCOMPARE(p.page.tangents().count(), 1);
    QCOMPARE(p.page.integrals().count(), 0);
}

void TestCreationTools::freeMarkedPoint()
{
    PointerPage p({ "y=x^3-3x" });
    p.setSnapStep("1");
    p.page.setMouseMode(5);
    RyOptionMarkedPoint& look = p.page.graphOptions().markedPointOptions;
    look.style = 5;
    look.size = 9;
    look.color = QColor(200, 30, 40);
    look.showConstruction = true;
    QCOMPARE(hover(p, 2.13, -1.47), 0);
    const auto before = lists(p.page);
    QVERIFY(!p.press(p.pixelOf(2.13, -1.47)));
    QVERIFY(p.release(p.pixelOf(2.13, -1.47)));
    QCOMPARE(p.page.markedPoints().count(), 1);
    const auto* point = static_cast<RyMarkedPoint*>(p.page.markedPoints().at(0));
    QCOMPARE(point->xText, QStringLiteral("2.2"));
    QCOMPARE(point->yText, QStringLiteral("-1.4"));
    QCOMPARE(point->functionIndex, -1);
    QCOMPARE(point->options.style, 5);
    QCOMPARE(point->options.size, 9);
    QCOMPARE(point->options.color, QColor(200, 30, 40));
    QVERIFY(point->options.showConstruction);
    QCOMPARE(p.undoGroups(), 1);
    undoAndRedo(p, before);
    picture(p, "creation_marked_point.png");
}

void TestCreationTools::markedPointOnTips()
{
    PointerPage p({ "y=x^3-3x", "y'=x" }, "-4", "4", "-4", "4");
    p.page.setMouseMode(5);
    QCOMPARE(hover(p, -1, 2), int(POI_LOCAL_MAXIMUM));
    const RyPointOfInterest maximum = tipPoint(p);
    QVERIFY(!p.press(p.pixelOf(-1, 2)));
    QVERIFY(p.release(p.pixelOf(-1, 2)));
    QCOMPARE(p.page.markedPoints().count(), 1);
    const auto* onCurve = static_cast<RyMarkedPoint*>(p.page.markedPoints().at(0));
    QCOMPARE(onCurve->kind, 6);
    QCOMPARE(onCurve->functionIndex, 0);
    QCOMPARE(onCurve->parameter, maximum.parameter);
    QCOMPARE(onCurve->xText, RyC(maximum.point.x, -1));
    QCOMPARE(onCurve->yText, RyC(maximum.point.y, -1));
    QVERIFY(!onCurve->onSlopeField);

    // A sample of the slope field of y' = x, away from the cubic.
    QPoint sample(-1, -1);
    for (double x = 1.5; x <= 3.5 && sample.x() < 0; x += 0.125) {
        for (double y = -3.5; y <= -1.5 && sample.x() < 0; y += 0.125) {
            if (hover(p, x, y) == POI_SLOPE_FIELD)
                sample = p.pixelOf(x, y);
        }
    }
    QVERIFY(sample.x() >= 0);
    const RyPointOfInterest field = tipPoint(p);
    QVERIFY(!p.press(sample));
    QVERIFY(p.release(sample));
    QCOMPARE(p.page.markedPoints().count(), 2);
    const auto* seed = static_cast<RyMarkedPoint*>(p.page.markedPoints().at(1));
    QCOMPARE(seed->kind, 30);
    QCOMPARE(seed->functionIndex, 1);
    QVERIFY(seed->onSlopeField);
    QCOMPARE(seed->xText, RyC(field.point.x, -1));
    QCOMPARE(p.undoGroups(), 2);
    picture(p, "creation_marked_points_on_tips.png");
}

void TestCreationTools::markedPointClickInIntegralSelects()
{
    PointerPage p({ "y=x^2+1" });
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "1";
    integral->toText = "3";
    QCOMPARE(p.page.AddIntegral(integral), 0);
    p.relayout();
    p.page.setMouseMode(5);
    QCOMPARE(hover(p, 2, 2), int(POI_HIT_INTEGRAL));
    QVERIFY(!p.press(p.pixelOf(2, 2)));
    QVERIFY(p.release(p.pixelOf(2, 2)));
    QVERIFY(integral->selected);
    QCOMPARE(p.page.markedPoints().count(), 0);
    QCOMPARE(p.undoGroups(), 0);
}

void TestCreationTools::refusedAdds()
{
    PointerPage p({ "y=x" });
    const auto before = lists(p.page);
    RyTangentLine tangent;
    tangent.functionIndex = 3;
    QVERIFY(!p.controller()._addderivative(&p.page, p.page.undoStack(), tangent));
    QCOMPARE(p.undoGroups(), 1);
    RyIntegralFunction integral;
    integral.functionIndex = -1;
    integral.fromText = "0";
    integral.toText = "1";
    QVERIFY(!p.controller()._addintegral(&p.page, p.page.undoStack(), integral));
    QCOMPARE(p.undoGroups(), 2);
    QVERIFY(lists(p.page) == before);
    QCOMPARE(p.page.tangents().deletedCount(), 0);
    // Undo and redo of either group change no list; the records keep the
    // refused copies, which go with the stack (no leak).
    for (int i = 0; i < 2; ++i) {
        p.page.Undo();
        QVERIFY(lists(p.page) == before);
    }
    p.page.Redo();
    p.page.Redo();
    QVERIFY(lists(p.page) == before);
    QCOMPARE(p.page.tangents().deletedCount(), 0);
    QCOMPARE(p.page.integrals().deletedCount(), 0);
    QCOMPARE(p.beeps, 0);
}

void TestCreationTools::toolsBeepOnRefusal()
{
    // The function goes away between press and release: the page then
    // refuses the copy. The tangent tool beeps, the integral tool does not.
    for (int mode : { 4, 1 }) {
        PointerPage p({ "y=x^3-3x" });
        p.page.setMouseMode(mode);
        QCOMPARE(hover(p, -1, 2), int(POI_LOCAL_MAXIMUM));
        QVERIFY(p.press(p.pixelOf(-1, 2)));
        p.page.functions().clear();
        p.page.tip().Clear(true);
        QVERIFY(p.release(p.pixelOf(-1, 2)));
        QCOMPARE(p.beeps, mode == 4 ? 1 : 0);
        QCOMPARE(p.undoGroups(), 1);
        QCOMPARE(p.page.tangents().count() + p.page.integrals().count(), 0);
        p.page.Undo();
        p.page.Redo();
        QCOMPARE(p.page.tangents().count() + p.page.integrals().count(), 0);
    }
}

void TestCreationTools::addWithoutUndoStack()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { "y=x" });
    RyG5UiInterface& controller = *page.controller();
    RyMarkedPoint point;
    point.xText = "1";
    point.yText = "2";
    QVERIFY(controller._addmarkedpoint(&page, nullptr, point));
    QCOMPARE(page.markedPoints().count(), 1);
    RyTangentLine tangent;
    tangent.functionIndex = 4;
    // Refused, and deleted at once: nothing leaks.
    QVERIFY(!controller._addderivative(&page, nullptr, tangent));
    QVERIFY(!controller._addderivative(nullptr, nullptr, tangent));
    QCOMPARE(page.tangents().count(), 0);
}

void TestCreationTools::dragAndDeleteCreatedOverlays()
{
    PointerPage p({ "y=x^3-3x" });
    p.setSnapStep("1");
    // A free point and two tangents, by their tools.
    p.page.setMouseMode(5);
    QCOMPARE(hover(p, 2.13, -1.47), 0);
    p.press(p.pixelOf(2.13, -1.47));
    QVERIFY(p.release(p.pixelOf(2.13, -1.47)));
    p.page.setMouseMode(4);
    QCOMPARE(hover(p, -1, 2), int(POI_LOCAL_MAXIMUM));
    p.press(p.pixelOf(-1, 2));
    QVERIFY(p.release(p.pixelOf(-1, 2)));
    QCOMPARE(hover(p, 1, -2), int(POI_LOCAL_MINIMUM));
    p.press(p.pixelOf(1, -2));
    QVERIFY(p.release(p.pixelOf(1, -2)));
    QCOMPARE(p.page.tangents().count(), 2);
    p.relayout();
    auto* point = static_cast<RyMarkedPoint*>(p.page.markedPoints().at(0));
    RyGraphOverlay* first = p.page.tangents().at(0);
    RyGraphOverlay* second = p.page.tangents().at(1);
    QCOMPARE(p.undoGroups(), 3);

    // The select tool drags the point to tenths of the step.
    p.page.setMouseMode(0);
    p.page.markedPoints().moved = false;
    hover(p, 2.2, -1.4);
    QVERIFY(p.press(p.pixelOf(2.2, -1.4)));
    QCOMPARE(p.page.currentMarkedPoint, 0);
    QVERIFY(p.move(p.pixelOf(1.13, 2.27)));
    QVERIFY(p.release(p.pixelOf(1.13, 2.27)));
    QCOMPARE(point->xText, QStringLiteral("1.1"));
    QCOMPARE(point->yText, QStringLiteral("2.3"));
    QVERIFY(p.page.markedPoints().moved);
    QCOMPARE(p.undoGroups(), 4);

    // Deleting the first tangent and the point is one group; its undo puts
    // each back at the end of its list.
    p.page.tangents().ClearSelection();
    p.page.markedPoints().ClearSelection();
    first->selected = true;
    point->selected = true;
    RyUndo* undo = p.page.undoStack();
    undo->OpenNew();
    QVERIFY(p.page.DeleteSelection(undo));
    undo->CloseNew();
    QCOMPARE(p.undoGroups(), 5);
    QCOMPARE(p.page.tangents().activeHalf(), QVector<RyGraphOverlay*>({ second }));
    QCOMPARE(p.page.markedPoints().count(), 0);
    p.page.Undo();
    QCOMPARE(p.page.tangents().activeHalf(), QVector<RyGraphOverlay*>({ second, first }));
    QCOMPARE(p.page.markedPoints().at(0), point);
}

void TestCreationTools::tableOnTips()
{
    PointerPage p({ "y=4-x^2", "y=x+2" });
    p.setSnapStep("1");
    p.page.setMouseMode(6);
    RyOptionTableOfValues& look = p.page.graphOptions().tableOfValuesOptions;
    look.style = 5;
    look.colorFromFunction = true;
    const QColor curve = p.page.functions().at(0).options.Pen.color();
    // The maximum is also the y intercept; the tip names the first kind.
    const int kind = hover(p, 0, 4);
    QVERIFY(kind == POI_Y_INTERCEPT || kind == POI_LOCAL_MAXIMUM);
    const auto before = lists(p.page);
    const QPoint at = p.pixelOf(0, 4);
    QVERIFY(!p.press(at));
    QVERIFY(p.release(at));
    QCOMPARE(p.page.tablesOfValues().count(), 1);
    const auto* table = static_cast<RyTableOfValues*>(p.page.tablesOfValues().at(0));
    QCOMPARE(table->functionIndex, 0);
    QCOMPARE(table->origin, at);
    QCOMPARE(table->anchor, p.page.plane().ToGrid(p.page.plane().L(QPointF(at)), 5));
    RyTableOfValues expected;
    expected.options = look;
    expected.SetColor(curve);
    QCOMPARE(table->options, expected.options);
    QCOMPARE(table->options.pen.color(), curve);
    QVERIFY(!table->firstValues.isEmpty());
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.beeps, 0);
    undoAndRedo(p, before);

    // A crossing belongs to two functions: no table, and no repaint.
    QCOMPARE(hover(p, 1, 3), int(POI_INTERSECTION));
    QVERIFY(!p.press(p.pixelOf(1, 3)));
    QVERIFY(!p.release(p.pixelOf(1, 3)));
    QCOMPARE(p.page.tablesOfValues().count(), 1);
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.beeps, 0);
    picture(p, "creation_table.png");
}

void TestCreationTools::tableClickWithoutTip()
{
    PointerPage p({ "y=4-x^2" });
    p.page.setMouseMode(6);
    hover(p, 0, 4);
    p.press(p.pixelOf(0, 4));
    QVERIFY(p.release(p.pixelOf(0, 4)));
    QCOMPARE(p.page.tablesOfValues().count(), 1);
    p.relayout();
    RyGraphOverlay* table = p.page.tablesOfValues().at(0);
    const QPoint inside = table->boundingRect.center();
    QVERIFY(!table->boundingRect.isEmpty());

    // An empty spot and the table itself, both without a tip: the first
    // adds nothing, the second selects the table.
    for (const QPoint at : { p.pixelOf(7, -7), inside }) {
        p.move(at);
        QVERIFY(!p.page.tip().Visible);
        QVERIFY(!p.press(at));
        QVERIFY(p.release(at));
        QCOMPARE(p.page.tablesOfValues().count(), 1);
        QCOMPARE(table->selected, at == inside);
    }
    QCOMPARE(p.undoGroups(), 1);
}

void TestCreationTools::tableDragIsNotSnapped()
{
    PointerPage p({ "y=x" });
    p.setSnapStep("1");
    auto* table = new RyTableOfValues;
    table->functionIndex = 0;
    table->origin = QPoint(203, 151);
    QCOMPARE(p.page.AddTableOfValues(table), 0);
    p.relayout();
    p.page.setMouseMode(0);
    const QPoint at = table->boundingRect.center();
    QVERIFY(p.press(at));
    QCOMPARE(p.page.currentTableOfValues, 0);
    QVERIFY(p.move(at + QPoint(37, 21)));
    QVERIFY(p.release(at + QPoint(37, 21)));
    QCOMPARE(table->origin, QPoint(240, 172));
    QCOMPARE(p.undoGroups(), 1);
    p.page.Undo();
    QCOMPARE(table->origin, QPoint(203, 151));
}

void TestCreationTools::arcLengthWithoutTips()
{
    PointerPage p({ "y=0.25x^2" }, "-1", "5", "-1", "7");
    p.setSnapStep("1");
    p.page.setMouseMode(7);
    // A green pen, apart from the curve's own colour.
    p.page.graphOptions().arcLengthOptions.pen = RyPen(QPen(QColor(0, 190, 0), 4));
    QCOMPARE(hover(p, 0.33, 5), 0);
    const auto before = lists(p.page);
    QVERIFY(p.press(p.pixelOf(0.33, 5)));
    QVERIFY(!p.controller().bandActive());
    QVERIFY(!p.controller().DrawTempArc(nullptr));
    QCOMPARE(hover(p, 2.07, 5), 0);
    QVERIFY(p.controller().DrawTempArc(nullptr));
    const RyArcLength& provisional = p.controller().provisionalArcLength();
    QCOMPARE(provisional.startText, QStringLiteral("0.4"));
    QCOMPARE(provisional.stopText, QStringLiteral("2"));
    const QImage dragging = picture(p, "creation_arc_length_drag.png");
    // The provisional section is drawn along the curve from 0.4 to 2 and
    // stops there.
    const auto greenNear = [&](double x) {
        const QPoint at = p.pixelOf(x, x * x / 4);
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor c = dragging.pixelColor(at + QPoint(dx, dy));
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(greenNear(0.8) && greenNear(1.2) && greenNear(1.7));
    QVERIFY(!greenNear(3) && !greenNear(-0.5));

    QVERIFY(p.release(p.pixelOf(2.07, 5)));
    QVERIFY(!p.controller().DrawTempArc(nullptr));
    QCOMPARE(p.page.arcLengths().count(), 1);
    const auto* arc = static_cast<RyArcLength*>(p.page.arcLengths().at(0));
    QCOMPARE(arc->functionIndex, 0);
    QCOMPARE(arc->startText, QStringLiteral("0.4"));
    QCOMPARE(arc->stopText, QStringLiteral("2"));
    QCOMPARE(arc->options.pen, p.page.graphOptions().arcLengthOptions.pen);
    QVERIFY(!provisional.HasFunction());
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.beeps, 0);
    undoAndRedo(p, before);

    // A click without a move measures nothing.
    QCOMPARE(hover(p, 3.13, 6), 0);
    QVERIFY(p.press(p.pixelOf(3.13, 6)));
    QVERIFY(p.release(p.pixelOf(3.13, 6)));
    QCOMPARE(p.page.arcLengths().count(), 1);
    QCOMPARE(p.undoGroups(), 1);
}

void TestCreationTools::arcLengthBetweenTips()
{
    PointerPage p({ "y=4-x^2" }, "-5", "5", "-5", "5");
    p.setSnapStep("1");
    p.page.setMouseMode(7);
    // From an x intercept to the maximum: the tips' own x.
    QCOMPARE(hover(p, -2, 0), int(POI_X_INTERCEPT));
    QVERIFY(p.press(p.pixelOf(-2, 0)));
    QCOMPARE(hover(p, -1, -3), 0);
    const int kind = hover(p, 0, 4);
    QVERIFY(kind == POI_Y_INTERCEPT || kind == POI_LOCAL_MAXIMUM);
    QVERIFY(p.release(p.pixelOf(0, 4)));
    QCOMPARE(p.page.arcLengths().count(), 1);
    const auto* arc = static_cast<RyArcLength*>(p.page.arcLengths().at(0));
    QCOMPARE(arc->startText, QStringLiteral("-2"));
    QCOMPARE(arc->stopText, QStringLiteral("0"));

    // A press anywhere on the curve starts at fifths of the step.
    QCOMPARE(hover(p, 0.5, 3.75), int(POI_ON_FUNCTION));
    const RyPoint onCurve = tipPoint(p).point;
    const QString fifths = RyC(p.page.plane().ToGrid(onCurve, 5).x, -1);
    QVERIFY(fifths == "0.4" || fifths == "0.6");
    QVERIFY(p.press(p.pixelOf(0.5, 3.75)));
    QCOMPARE(p.controller().provisionalArcLength().startText, fifths);
    QCOMPARE(hover(p, 2.47, 4.5), 0);
    QVERIFY(p.release(p.pixelOf(2.47, 4.5)));
    QCOMPARE(p.page.arcLengths().count(), 2);
    arc = static_cast<RyArcLength*>(p.page.arcLengths().at(1));
    QCOMPARE(arc->startText, fifths);
    QCOMPARE(arc->stopText, QStringLiteral("2.4"));
    QCOMPARE(p.undoGroups(), 2);
    picture(p, "creation_arc_lengths.png");
}

void TestCreationTools::arcLengthEndDrag()
{
    PointerPage p({ "y=0.25x^2" }, "-1", "5", "-1", "7");
    p.setSnapStep("1");
    auto* arc = new RyArcLength;
    arc->functionIndex = 0;
    arc->startText = "0.4";
    arc->stopText = "2";
    QCOMPARE(p.page.AddArcLength(arc), 0);
    p.relayout();
    p.page.setMouseMode(7);
    hover(p, 2, 1);
    QVERIFY(p.press(p.pixelOf(2, 1)));
    QCOMPARE(p.page.currentArcLength, 0);
    QCOMPARE(arc->draggedEnd, qint32(RyArcLength::StopEnd));
    QVERIFY(p.move(p.pixelOf(2.63, 2.63 * 2.63 / 4)));
    QCOMPARE(arc->stopText, QStringLiteral("2.6"));
    QCOMPARE(arc->startText, QStringLiteral("0.4"));
    // The arc-length block and the select block each drag it, in one group.
    QCOMPARE(p.undoGroups(), 1);
    QVERIFY(p.release(p.pixelOf(2.63, 2.63 * 2.63 / 4)));
    QCOMPARE(p.page.arcLengths().count(), 1);
    QVERIFY(arc->selected);
    QCOMPARE(p.undoGroups(), 1);
    p.page.Undo();
    QCOMPARE(arc->stopText, QStringLiteral("2"));
}

void TestCreationTools::arcLengthDragHidesOtherOverlaysTips_data()
{
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kind");
    // A marked point on the curve, and a point of the tangent at x = 1
    // (y = 5 - 2x) away from the curve.
    QTest::newRow("marked point") << "marked point" << 1.0 << 3.0 << int(POI_HIT_MARKED_POINT);
    QTest::newRow("tangent") << "tangent" << 2.5 << 0.0 << int(POI_HIT_TANGENT);
}

// While an arc length is drawn, the tip of another overlay under the pointer
// is hidden; the tips of the curve's points, which its end snaps to, show.
void TestCreationTools::arcLengthDragHidesOtherOverlaysTips()
{
    QFETCH(QString, overlay);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, kind);
    PointerPage p({ "y=4-x^2" }, "-5", "5", "-5", "5");
    p.setSnapStep("1");
    if (overlay == QLatin1String("marked point")) {
        auto* point = new RyMarkedPoint;
        point->xText = QStringLiteral("1");
        point->yText = QStringLiteral("3");
        p.page.AddMarkedPoint(point);
    } else {
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = QStringLiteral("1");
        p.page.AddDerivative(tangent);
    }
    p.relayout();
    p.page.setMouseMode(7);
    // Hovering shows the overlay's tip.
    QCOMPARE(hover(p, x, y), kind);

    QCOMPARE(hover(p, -2, 0), int(POI_X_INTERCEPT));
    QVERIFY(p.press(p.pixelOf(-2, 0)));
    QVERIFY(p.controller().provisionalArcLength().HasFunction());
    QCOMPARE(hover(p, x, y), 0);
    QVERIFY(!p.page.tip().Visible);
    const int top = hover(p, 0, 4);
    QVERIFY(top == POI_Y_INTERCEPT || top == POI_LOCAL_MAXIMUM);
    QVERIFY(p.release(p.pixelOf(0, 4)));
    QCOMPARE(p.page.arcLengths().count(), 1);
    QCOMPARE(static_cast<RyArcLength*>(p.page.arcLengths().at(0))->stopText, QStringLiteral("0"));
    // After the release the overlay's tip shows again.
    QCOMPARE(hover(p, x, y), kind);
}

void TestCreationTools::freeRuler()
{
    PointerPage p({}, "-1", "6", "-1", "6");
    p.setSnapStep("1");
    p.page.setMouseMode(8);
    RyOptionGraphRuler& look = p.page.graphOptions().rulerOptions;
    look.pen = RyPen(QPen(QColor(20, 20, 200), 2));
    look.decimalPlaces = 3;
    QCOMPARE(hover(p, 1.13, 0.93), 0);
    const auto before = lists(p.page);
    QVERIFY(p.press(p.pixelOf(1.13, 0.93)));
    QVERIFY(p.controller().bandActive());
    QVERIFY(!p.controller().DrawTempRuler(nullptr));
    QCOMPARE(hover(p, 4.05, 4.93), 0);
    QVERIFY(p.controller().DrawTempRuler(nullptr));
    // The finish follows the pointer unsnapped while dragging.
    const RyPoint pointer = p.page.plane().L(QPointF(p.pixelOf(4.05, 4.93)));
    QCOMPARE(p.controller().provisionalRuler().finishXText, RyC(pointer.x, -1));
    QCOMPARE(p.controller().provisionalRuler().finishYText, RyC(pointer.y, -1));
    const QImage dragging = picture(p, "creation_ruler_drag.png");
    // A thin grey dotted line joins the ends: most points along it have a
    // grey pixel nearby.
    int grey = 0;
    for (int i = 1; i < 20; ++i) {
        const QPoint at = p.pixelOf(1.2 + (4.05 - 1.2) * i / 20, 1 + (4.93 - 1) * i / 20);
        bool found = false;
        for (int dx = -2; dx <= 2 && !found; ++dx) {
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                const QColor c = dragging.pixelColor(at + QPoint(dx, dy));
                found = c.red() < 200 && std::abs(c.red() - c.blue()) < 20
                    && std::abs(c.red() - c.green()) < 20;
            }
        }
        grey += found;
    }
    QVERIFY2(grey >= 10, qPrintable(QString::number(grey)));

    QVERIFY(p.release(p.pixelOf(4.05, 4.93)));
    QVERIFY(!p.controller().DrawTempRuler(nullptr));
    QCOMPARE(p.page.rulers().count(), 1);
    const auto* ruler = static_cast<RyGraphRuler*>(p.page.rulers().at(0));
    QCOMPARE(ruler->startXText, QStringLiteral("1.2"));
    QCOMPARE(ruler->startYText, QStringLiteral("1"));
    QCOMPARE(ruler->finishXText, QStringLiteral("4"));
    QCOMPARE(ruler->finishYText, QStringLiteral("5"));
    QCOMPARE(ruler->functionIndex, -1);
    QCOMPARE(ruler->finishFunction, -1);
    QCOMPARE(ruler->options, look);
    QCOMPARE(p.undoGroups(), 1);
    undoAndRedo(p, before);
    p.relayout();
    picture(p, "creation_ruler_added.png");

    // A click without a move adds nothing.
    QCOMPARE(hover(p, 5.13, 1.07), 0);
    QVERIFY(p.press(p.pixelOf(5.13, 1.07)));
    QVERIFY(p.release(p.pixelOf(5.13, 1.07)));
    QCOMPARE(p.page.rulers().count(), 1);
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.beeps, 0);
}

void TestCreationTools::attachedRuler()
{
    PointerPage p({ "y=x^2-4", "y=x+1" }, "-5", "5", "-5", "5");
    p.setSnapStep("1");
    p.page.setMouseMode(8);
    QCOMPARE(hover(p, 2, 0), int(POI_X_INTERCEPT));
    const RyPointOfInterest start = tipPoint(p);
    const auto before = lists(p.page);
    QVERIFY(p.press(p.pixelOf(2, 0)));
    QCOMPARE(hover(p, 1, 3.5), 0);
    QCOMPARE(hover(p, 0, 1), int(POI_Y_INTERCEPT));
    const RyPointOfInterest finish = tipPoint(p);
    QVERIFY(p.release(p.pixelOf(0, 1)));
    QCOMPARE(p.page.rulers().count(), 1);
    const auto* ruler = static_cast<RyGraphRuler*>(p.page.rulers().at(0));
    QCOMPARE(ruler->functionIndex, 0);
    QCOMPARE(ruler->startKind, qint32(POI_X_INTERCEPT));
    QCOMPARE(ruler->startId, qint32(start.id));
    QCOMPARE(ruler->startParameter, start.parameter);
    QCOMPARE(ruler->startXText, QStringLiteral("2"));
    QCOMPARE(ruler->startYText, QStringLiteral("0"));
    QCOMPARE(ruler->finishFunction, 1);
    QCOMPARE(ruler->finishKind, qint32(POI_Y_INTERCEPT));
    QCOMPARE(ruler->finishId, qint32(finish.id));
    QCOMPARE(ruler->finishParameter, finish.parameter);
    QCOMPARE(ruler->finishXText, QStringLiteral("0"));
    QCOMPARE(ruler->finishYText, QStringLiteral("1"));
    QCOMPARE(p.undoGroups(), 1);
    undoAndRedo(p, before);
    p.relayout();
    QVERIFY(ruler->valid);
    QVERIFY(std::abs(ruler->startPoint.x - 2) < 1e-6 && std::abs(ruler->startPoint.y) < 1e-6);
    QVERIFY(std::abs(ruler->finishPoint.x) < 1e-6 && std::abs(ruler->finishPoint.y - 1) < 1e-6);
    // The hover tip away, so that nothing covers the ruler.
    QCOMPARE(hover(p, 4, -4), 0);
    picture(p, "creation_ruler_attached.png");

    // A start anywhere on the parabola keeps the curve parameter there: the
    // regenerated start stays where it was pressed, on the curve.
    QCOMPARE(hover(p, -1.3, -2.31), int(POI_ON_FUNCTION));
    const RyPointOfInterest onCurve = tipPoint(p);
    QCOMPARE(onCurve.fn, qint16(0));
    QVERIFY(p.press(p.pixelOf(-1.3, -2.31)));
    QCOMPARE(hover(p, -4, 3), 0);
    QVERIFY(p.release(p.pixelOf(-4, 3)));
    QCOMPARE(p.page.rulers().count(), 2);
    const auto* fromCurve = static_cast<RyGraphRuler*>(p.page.rulers().at(1));
    QCOMPARE(fromCurve->startKind, qint32(POI_ON_FUNCTION));
    QCOMPARE(fromCurve->startParameter, onCurve.parameter);
    p.relayout();
    QVERIFY(std::abs(fromCurve->startPoint.x - onCurve.point.x) < 1e-6);
    QVERIFY(std::abs(fromCurve->startPoint.y - (onCurve.point.x * onCurve.point.x - 4)) < 1e-6);

    // A point of r = 2 is one the ruler cannot follow: the press starts a
    // free ruler there, not from the last ruler's start.
    addEntries(p.page, { "r=2" });
    p.relayout();
    const double root3 = std::sqrt(3.0);
    QCOMPARE(hover(p, 1, -root3), int(POI_ON_FUNCTION));
    QCOMPARE(tipPoint(p).fn, qint16(2));
    const QPoint at = p.pixelOf(1, -root3);
    QVERIFY(p.press(at));
    const RyPoint snapped = p.page.plane().ToGrid(p.page.plane().L(QPointF(at)), 5);
    const RyGraphRuler& provisional = p.controller().provisionalRuler();
    QCOMPARE(provisional.functionIndex, -1);
    QCOMPARE(provisional.startKind, 0);
    QCOMPARE(provisional.startXText, RyC(snapped.x, 6));
    QCOMPARE(provisional.startYText, RyC(snapped.y, 6));
    QCOMPARE(hover(p, 3.47, -3.47), 0);
    QVERIFY(p.controller().DrawTempRuler(nullptr));
    QVERIFY(p.release(p.pixelOf(3.47, -3.47)));
    QCOMPARE(p.page.rulers().count(), 3);
    const auto* free = static_cast<RyGraphRuler*>(p.page.rulers().at(2));
    QCOMPARE(free->startXText, QStringLiteral("1"));
    QCOMPARE(free->startYText, QStringLiteral("-1.8"));
    QCOMPARE(free->finishXText, QStringLiteral("3.4"));
    QCOMPARE(free->finishYText, QStringLiteral("-3.4"));
    QCOMPARE(free->functionIndex, -1);
    QCOMPARE(p.undoGroups(), 3);
}

void TestCreationTools::rulerEndDrag()
{
    PointerPage p({}, "-1", "5", "-1", "5");
    p.setSnapStep("1");
    auto* ruler = new RyGraphRuler;
    ruler->startXText = "0";
    ruler->startYText = "0";
    ruler->finishXText = "2";
    ruler->finishYText = "2";
    QCOMPARE(p.page.AddRuler(ruler), 0);
    p.relayout();
    p.page.setMouseMode(8);
    QCOMPARE(hover(p, 2, 2), int(POI_HIT_RULER));
    QVERIFY(p.press(p.pixelOf(2, 2)));
    QCOMPARE(p.page.currentRuler, 0);
    QCOMPARE(ruler->draggedEnd, 1);
    QVERIFY(p.move(p.pixelOf(3.13, 2.27)));
    // Fifths of the step, not tenths; the ruler, tangent, arc-length and
    // select blocks each drag it, in one group.
    QCOMPARE(ruler->finishXText, QStringLiteral("3.2"));
    QCOMPARE(ruler->finishYText, QStringLiteral("2.2"));
    QCOMPARE(ruler->startXText, QStringLiteral("0"));
    QCOMPARE(p.undoGroups(), 1);

    // The screen follows, and the pointer moves on along the ruler near its
    // finish (dragging it on), over the ruler's own tip:
    // the release selects it and adds no second ruler.
    p.relayout();
    QCOMPARE(hover(p, 3.04, 2.09), int(POI_HIT_RULER));
    QVERIFY(p.release(p.pixelOf(3.04, 2.09)));
    QCOMPARE(p.page.rulers().count(), 1);
    QVERIFY(ruler->selected);
    QCOMPARE(ruler->finishXText, QStringLiteral("3"));
    QCOMPARE(ruler->finishYText, QStringLiteral("2"));
    QCOMPARE(p.undoGroups(), 1);
    p.page.Undo();
    QCOMPARE(ruler->finishXText, QStringLiteral("2"));
    QCOMPARE(ruler->finishYText, QStringLiteral("2"));
}

void TestCreationTools::tipNamingNoFunction()
{
    // The hover tip names the y intercept of y = x + 5, and then the
    // function goes away before the release: the table tool makes nothing,
    // the ruler's finish stays free on the grid.
    for (int mode : { 6, 8 }) {
        PointerPage p({ "y=4-x^2", "y=x+5" });
        p.setSnapStep("1");
        p.page.setMouseMode(mode);
        QCOMPARE(hover(p, -6.13, -3.07), 0);
        // The table tool's press only starts a band.
        QCOMPARE(p.press(p.pixelOf(-6.13, -3.07)), mode == 8);
        QCOMPARE(hover(p, 0, 5), int(POI_Y_INTERCEPT));
        QCOMPARE(tipPoint(p).fn, qint16(1));
        p.page.functions().removeLast();
        if (mode == 6) {
            QVERIFY(!p.release(p.pixelOf(0, 5)));
            QCOMPARE(p.page.tablesOfValues().count(), 0);
            QCOMPARE(p.undoGroups(), 0);
            continue;
        }
        QVERIFY(p.release(p.pixelOf(0, 5)));
        QCOMPARE(p.page.rulers().count(), 1);
        const auto* ruler = static_cast<RyGraphRuler*>(p.page.rulers().at(0));
        QCOMPARE(ruler->finishFunction, -1);
        QCOMPARE(ruler->finishXText, QStringLiteral("0"));
        QCOMPARE(ruler->finishYText, QStringLiteral("5"));
    }
}

void TestCreationTools::rulerPreviewEndsWithRelease()
{
    // A drag whose last move left the finish at the start's x (as a drag
    // straight up from a tip can, when the pointer's x is the tip's to 6
    // places): nothing is added, and the preview must not stay drawn after
    // the release.
    PointerPage p({ "y=x+1" });
    p.page.setMouseMode(8);
    QCOMPARE(hover(p, 0, 1), int(POI_Y_INTERCEPT));
    QVERIFY(p.press(p.pixelOf(0, 1)));
    QCOMPARE(hover(p, 0.02, 6), 0);
    QVERIFY(p.controller().DrawTempRuler(nullptr));
    RyGraphRuler& provisional = p.controller().provisionalRuler();
    QCOMPARE(provisional.startXText, QStringLiteral("0"));
    provisional.finishXText = provisional.startXText;
    QVERIFY(p.release(p.pixelOf(0.02, 6)));
    QCOMPARE(p.page.rulers().count(), 0);
    QVERIFY(!p.controller().DrawTempRuler(nullptr));
}

void TestCreationTools::measuresSelectedAndDeleted()
{
    // A ruler and an arc length made by their tools are selected by a
    // select-tool click each and deleted together by the Delete key, in
    // one undo group.
    PointerPage p({ "y=0.25x^2" }, "-1", "5", "-1", "7");
    p.setSnapStep("1");
    p.page.setMouseMode(7);
    QCOMPARE(hover(p, 0.33, 5), 0);
    p.press(p.pixelOf(0.33, 5));
    QCOMPARE(hover(p, 2.07, 5), 0);
    QVERIFY(p.release(p.pixelOf(2.07, 5)));
    p.page.setMouseMode(8);
    QCOMPARE(hover(p, 1.13, 4.07), 0);
    p.press(p.pixelOf(1.13, 4.07));
    QCOMPARE(hover(p, 3.93, 4.07), 0);
    QVERIFY(p.release(p.pixelOf(3.93, 4.07)));
    p.relayout();
    QCOMPARE(p.undoGroups(), 2);
    RyGraphOverlay* arc = p.page.arcLengths().at(0);
    RyGraphOverlay* ruler = p.page.rulers().at(0);

    p.page.setMouseMode(0);
    hover(p, 2.6, 4);
    QVERIFY(p.press(p.pixelOf(2.6, 4)));
    QVERIFY(p.release(p.pixelOf(2.6, 4)));
    QVERIFY(ruler->selected);
    hover(p, 1, 0.25);
    QVERIFY(p.press(p.pixelOf(1, 0.25)));
    QVERIFY(p.release(p.pixelOf(1, 0.25)));
    QVERIFY(arc->selected);
    // A release clears the selection first: select the ruler again.
    ruler->selected = true;

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QVERIFY(p.controller().KeyDown(&p.page, p.page.undoStack(), &key, p.page.tip()));
    QCOMPARE(p.page.rulers().count() + p.page.arcLengths().count(), 0);
    QCOMPARE(p.undoGroups(), 3);
    p.page.Undo();
    QCOMPARE(p.page.rulers().at(0), ruler);
    QCOMPARE(p.page.arcLengths().at(0), arc);
}

QTEST_MAIN(TestCreationTools)
#include "tst_creationtools.moc"
