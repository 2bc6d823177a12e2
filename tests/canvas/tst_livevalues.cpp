#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "annotation/RyGAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "core/Geometry.h"
#include "core/LoadingGeneration.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyPen.h"
#include "equation/LinearForms.h"
#include "overlays/DocumentStreams.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTangentLine.h"
#include "plot/Ry3DSurfacePolygon.h"

#include <QtTest>

// Annotations made from tips keep their values: the page finds their object
// again after a change.
class TestLiveValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void intersectionFollowsItsEntry_data();
    void intersectionFollowsItsEntry();
    void functionPointsOfInterest_data();
    void functionPointsOfInterest();
    void unlinkedAndListlessPagesAreLeftAlone();
    void tangentAnnotationFollowsItsTangent();
    void annotationOfAVerticalTangent();
    void pointOnAFineScale();
    void rulerLengthFollowsItsEnds_data();
    void rulerLengthFollowsItsEnds();
    void integralAnnotationsFollowTheirBound_data();
    void integralAnnotationsFollowTheirBound();
    void sumAnnotationBesideASolid_data();
    void sumAnnotationBesideASolid();
    void overlayAnnotationFollowsItsOwnObject_data();
    void overlayAnnotationFollowsItsOwnObject();
    void turningPointFollowsItsConstant();
    void listUpdateRefreshesAsThePage();
    void polarPointsAreAnchoredOnTheirCurve_data();
    void polarPointsAreAnchoredOnTheirCurve();
    void functionTextFollowsOnItsOwnPoint();
    void overlayTextsReadTheConstants_data();
    void overlayTextsReadTheConstants();
    void pointsOutsideTheViewAreNeitherDrawnNorAnchored_data();
    void pointsOutsideTheViewAreNeitherDrawnNorAnchored();
    void labelNumbersFollowTheirPlaces_data();
    void labelNumbersFollowTheirPlaces();
    void labelMarksItsPointAsTheCurveDoes_data();
    void labelMarksItsPointAsTheCurveDoes();
};

namespace
{

RyPointOfInterest poi(int kind, int fn, int fn2, int id, RyPoint at)
{
    RyPointOfInterest p;
    p.type = kind;
    p.fn = qint16(fn);
    p.fn2 = qint16(fn2);
    p.id = qint16(id);
    p.point = at;
    return p;
}

// A linked annotation of the page, as "Add Annotation" makes it from a tip.
RyAnnotation* linkedAnnotation(RyGraphWidget& page, const RyPointOfInterest& object)
{
    auto* annotation = new RyAnnotation(&page.annotationOptions());
    annotation->ObjectType = object.type;
    annotation->FunctionIndex = object.fn;
    annotation->ParameterString = object.SaveToTipString();
    annotation->AddReplacement(QStringLiteral("$point"), QStringLiteral("old"));
    annotation->setFromPlainText(QStringLiteral("$point"));
    annotation->UpdateAnchor(object.point, QPointF(1, 1), 6, 1.0);
    page.annotations()->push_back(annotation);
    return annotation;
}

QString replacement(const RyAnnotation& a, const QString& key)
{
    for (const RyAnnoReplace& pair : a.Replacements) {
        if (pair.key == key)
            return pair.value;
    }
    return QString();
}

// An annotation as "Add Annotation" makes it from the hover tip at the
// plane point, with `html` as its text.
RyAnnotation* annotationFromTip(RyGraphWidget& page, RyPoint at, const QString& html)
{
    RyAnnotation tip(&page.annotationOptions());
    const RyPoint s = page.plane().S(at);
    const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
    if (!page.CheckGraphTipRyD(tip, RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)))))
        return nullptr;
    auto* annotation = new RyAnnotation(&page.annotationOptions());
    RyAnnotation::copyInformation(*annotation, tip);
    annotation->Html = html;
    return annotation;
}

// "( x , y )" with the locale's separator and decimal sign.
QString coordinates(const char* x, const char* y)
{
    return QStringLiteral("( %1 %2 %3 )")
        .arg(ryLocalised(QLatin1String(x)), RyLocaleInfo().argumentSeparator, ryLocalised(QLatin1String(y)));
}

// Whether some pixel of the picture has exactly the colour.
bool holdsColour(const QImage& picture, const QColor& colour)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The coordinates text of a crossing, as the annotation (2 places) shows it.
QString pointText(double x, double y)
{
    return poi(8, 0, 1, 0, RyPoint(x, y)).PointString(nullptr, AS_DEGREES, false, 2);
}

} // namespace

void TestLiveValues::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestLiveValues::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestLiveValues::intersectionFollowsItsEntry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("found");
    // The crossings of y = x^2 and y = x are (0, 0) and (1, 1).
    QTest::newRow("same id, moved far") << 1 << 5.0 << -7.0 << true;
    QTest::newRow("other id, within 0.001 and 0.01") << 9 << 1.0009 << 1.009 << true;
    QTest::newRow("other id, 0.002 away in x") << 9 << 1.002 << 1.0 << false;
    QTest::newRow("functions that no longer exist") << 1 << 1.0 << 1.0 << false;
}

void TestLiveValues::intersectionFollowsItsEntry()
{
    QFETCH(int, id);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, found);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x" });
    page.graphOptions().findExactValues = false;
    paintedPage(page, 400, 400);
    QCOMPARE(page.intersections().size(), 2);
    const bool gone = QByteArray(QTest::currentDataTag()) == "functions that no longer exist";
    RyAnnotation* a = linkedAnnotation(page, poi(8, gone ? 7 : 0, gone ? 8 : 1, id, RyPoint(x, y)));
    page.updateAnnotations();
    QCOMPARE(a->ObjectType, 8);
    if (found) {
        QVERIFY(std::abs(a->AnchorPoint.x - 1) < 1e-6 && std::abs(a->AnchorPoint.y - 1) < 1e-6);
        QCOMPARE(replacement(*a, "$point"), pointText(1, 1));
    } else {
        QCOMPARE(a->AnchorPoint, RyPoint(x, y));
        QCOMPARE(replacement(*a, "$point"), pointText(x, y));
    }
    const RyPoint s = page.plane().S(a->AnchorPoint);
    QVERIFY(std::abs(a->Anchor.x() - s.x) < 1e-6 && std::abs(a->Anchor.y() - s.y) < 1e-6);
}

void TestLiveValues::functionPointsOfInterest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    // The old point: the target's place moved by (dx, 0), or at x = atX
    // when that is not 0.
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("atX");
    QTest::addColumn<bool>("found");
    // Added to the list beside the targets: a minimum at (2, 3) (id 501), a
    // second one at (-4, 1) (id 503) and a horizontal asymptote (id 502).
    QTest::newRow("same kind, same place") << 7 << -5 << 0.0 << 0.0 << true;
    QTest::newRow("same kind 2e-8 away") << 7 << -5 << 2e-8 << 0.0 << true;
    QTest::newRow("same kind, moved by an edit") << 7 << -5 << 1.5 << 0.0 << true;
    QTest::newRow("the nearer of two of the kind") << 7 << -5 << 0.0 << -1.5 << true;
    QTest::newRow("same id, other kind: no such point") << 9 << 501 << 0.0 << 0.0 << false;
    QTest::newRow("same kind beyond the searched x range") << 7 << 501 << 0.0 << 50.0 << false;
    QTest::newRow("horizontal asymptote anywhere") << 28 << -5 << 4.0 << 0.0 << true;
}

// A point of a function's search is found again by its kind alone: the
// point of that kind nearest to where it was, however far an edit moved
// it. One whose curve no longer has a point of its kind is no point: its
// annotation keeps its values and is not drawn.
void TestLiveValues::functionPointsOfInterest()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(double, dx);
    QFETCH(double, atX);
    QFETCH(bool, found);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^3" });
    paintedPage(page, 400, 400);
    QVector<RyPointOfInterest>& points = page.functions()[0].pointsOfInterest;
    points.append(poi(7, 0, -1, 501, RyPoint(2, 3)));
    points.append(poi(28, 0, -1, 502, RyPoint(0, -4)));
    points.append(poi(7, 0, -1, 503, RyPoint(-4, 1)));
    // The target: the asymptote for kind 28, otherwise the minimum nearer
    // to the old point.
    const RyPointOfInterest& target = kind == 28 ? points.at(points.size() - 2)
        : atX != 0 && atX < -1                   ? points.last()
                                                 : points.at(points.size() - 3);
    const RyPoint at = atX != 0 ? RyPoint(atX, target.point.y) : RyPoint(target.point.x + dx, target.point.y);
    const RyPointOfInterest old = poi(kind, 0, -1, id, at);

    const RyPointOfInterest now = page.GetPoiFromOldInfo(old);
    if (found) {
        QCOMPARE(now.type, target.type);
        QCOMPARE(now.id, target.id);
        QCOMPARE(now.point, target.point);
        QCOMPARE(int(now.fn), 0);
    } else {
        QCOMPARE(int(now.fn), -1);
        QCOMPARE(now.type, kind);
        QCOMPARE(now.point, old.point);
    }

    RyAnnotation* a = linkedAnnotation(page, old);
    page.updateAnnotations();
    page.placeAnnotationAnchors();
    QCOMPARE(page.annotationPointExists(*a), found);
    QCOMPARE(a->PointOffPlot(), !found);
    if (found) {
        QVERIFY(replacement(*a, "$point") != QStringLiteral("old"));
        QCOMPARE(a->AnchorPoint, target.point);
    } else {
        QCOMPARE(replacement(*a, "$point"), QStringLiteral("old"));
        QCOMPARE(a->AnchorPoint, old.point);
    }
}

void TestLiveValues::unlinkedAndListlessPagesAreLeftAlone()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x" });
    paintedPage(page, 400, 400);
    RyAnnotation* blank = linkedAnnotation(page, poi(8, 0, 1, 1, RyPoint(5, 5)));
    blank->Anchored = false;
    page.updateAnnotations();
    QCOMPARE(replacement(*blank, "$point"), QStringLiteral("old"));
    QCOMPARE(blank->AnchorPoint, RyPoint(5, 5));

    RyGraphWidget copy(nullptr, false, false, 1.0);
    addEntries(copy, { "y=x" });
    paintedPage(copy, 400, 400);
    copy.updateAnnotations();
    QVERIFY(!copy.annotations());
}

void TestLiveValues::tangentAnnotationFollowsItsTangent()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    page.AddDerivative(tangent);
    paintedPage(page, 400, 400);
    // Made from the tip over the tangent y = 2x - 1 at (-3, -7).
    RyAnnotation* a = linkedAnnotation(page, poi(17, 0, -1, 0, RyPoint(-3, -7)));
    a->AddReplacement(QStringLiteral("$tangentline"), QStringLiteral("old"));
    a->AddReplacement(QStringLiteral("$normalline"), QStringLiteral("old"));
    a->AddReplacement(QStringLiteral("$equation"), QStringLiteral("old"));

    tangent->xText = QStringLiteral("2");
    page.SetAllChange();
    paintedPage(page, 400, 400);
    RyConstantSet* constants = page.constants();
    QVERIFY(tangent->tangentLineText.startsWith("y = 4x -4"));
    // At the label's places.
    const int places = a->Options.decimalPoint;
    QCOMPARE(replacement(*a, "$tangentline"), page.tangents().GetDisplayTangentLine(0, constants, places));
    QCOMPARE(replacement(*a, "$tangentline"), QStringLiteral("y = 4x - 4"));
    QCOMPARE(replacement(*a, "$normalline"), page.tangents().GetDisplayNormalLine(0, constants, places));
    QCOMPARE(replacement(*a, "$equation"), page.tangents().GetDisplayDerivative(0, constants, places));
    QVERIFY(replacement(*a, "$equation").contains('4'));
    // The anchor is the old point projected onto the moved tangent.
    const RyPoint expected = ProjectPointToLine(RyPoint(-3, -7), tangent->slope, tangent->intercept);
    QVERIFY(std::abs(a->AnchorPoint.x - expected.x) < 1e-9 && std::abs(a->AnchorPoint.y - expected.y) < 1e-9);
    QVERIFY(std::abs(a->AnchorPoint.y - (4 * a->AnchorPoint.x - 4)) < 1e-4);

    // At the vertex the tangent is horizontal, and its normal the line x = 0.
    tangent->xText = QStringLiteral("0");
    page.SetAllChange();
    paintedPage(page, 400, 400);
    QCOMPARE(replacement(*a, "$normalline"), Substitute(QStringLiteral("x = 0"), constants, EP_FUNCTIONS));

    // An annotation whose tangent was deleted shows no tangent texts.
    page.DeleteDerivative(0);
    page.SetAllChange();
    paintedPage(page, 400, 400);
    QCOMPARE(replacement(*a, "$tangentline"), QString());
}

// An annotation made from the tip over a tangent of the cube root follows
// the tangent to 0, where it is vertical: it names the lines x = 0 and
// y = 0 and no slope, which does not exist there, and its anchor keeps its
// height on the line.
void TestLiveValues::annotationOfAVerticalTangent()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^(1/3)" });
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    page.AddDerivative(tangent);
    paintedPage(page, 400, 400);
    const RyPoint made(4, 4 * tangent->slope + tangent->intercept);
    RyAnnotation* a = linkedAnnotation(page, poi(17, 0, -1, 0, made));
    for (const char* key : { "$tangentline", "$normalline", "$equation" })
        a->AddReplacement(QLatin1String(key), QStringLiteral("old"));

    tangent->xText = QStringLiteral("0");
    page.SetAllChange();
    paintedPage(page, 400, 400);
    RyConstantSet* constants = page.constants();
    QCOMPARE(replacement(*a, "$tangentline"), Substitute(QStringLiteral("x = 0"), constants, EP_FUNCTIONS));
    QCOMPARE(replacement(*a, "$normalline"), Substitute(QStringLiteral("y = 0"), constants, EP_FUNCTIONS));
    const QString equation = replacement(*a, "$equation");
    QCOMPARE(equation, page.tangents().GetDisplayDerivative(0, constants));
    QVERIFY2(equation.endsWith('"' + ResultText(UndefinedNumber, -1) + '"'), qPrintable(equation));
    QVERIFY(std::abs(a->AnchorPoint.x) < 1e-12);
    QVERIFY(std::abs(a->AnchorPoint.y - made.y) < 1e-9);
}

// On a page whose scale shows ten-thousandths, the live coordinates of a
// minimum 0.0005 high show them too.
void TestLiveValues::pointOnAFineScale()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.xAxisOptions.Min = QStringLiteral("0.99");
    plane.xAxisOptions.Max = QStringLiteral("1.01");
    plane.yAxisOptions.Min = QStringLiteral("-0.0005");
    plane.yAxisOptions.Max = QStringLiteral("0.0015");
    addEntries(page, { "y=(x-1)^2+b" });
    RyConstant* b = page.constants()->constant(QStringLiteral("b"));
    b->setValue(0.0005);
    paintedPage(page, 400, 400);
    RyAnnotation* minimum = annotationFromTip(page, RyPoint(1, 0.0005), QStringLiteral("$point"));
    QVERIFY(minimum);
    QCOMPARE(minimum->ObjectType, int(POI_LOCAL_MINIMUM));
    page.annotations()->push_back(minimum);
    b->setValue(0.0007);
    page.SetAllChange();
    paintedPage(page, 400, 400);
    const QString separator = QStringLiteral(" %1 ").arg(RyLocaleInfo().argumentSeparator);
    QCOMPARE(replacement(*minimum, "$point"), "( 1" + separator + ryLocalised("0.0007") + " )");
}

void TestLiveValues::rulerLengthFollowsItsEnds_data()
{
    QTest::addColumn<int>("startFunction");
    QTest::addColumn<int>("finishFunction");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The start at (1, 1), alone or on the minimum of the parabola; the
    // finish at x = 5 and then x = 7, at y = 1 or on the line y = x + 1,
    // which crosses the parabola.
    QTest::newRow("free ends") << -1 << -1 << "4"
                               << "6";
    QTest::newRow("start on the minimum") << 0 << -1 << "4"
                                          << "6";
    QTest::newRow("both ends attached") << 0 << 1 << "6.403"
                                        << "9.22";
}

void TestLiveValues::rulerLengthFollowsItsEnds()
{
    QFETCH(int, startFunction);
    QFETCH(int, finishFunction);
    QFETCH(QString, before);
    QFETCH(QString, after);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=(x-1)^2+1", "y=x+1" });
    page.graphOptions().findExactValues = false;
    auto* ruler = new RyGraphRuler;
    ruler->startXText = startFunction < 0 ? QStringLiteral("1") : QStringLiteral("0");
    ruler->startYText = ruler->finishYText = QStringLiteral("1");
    ruler->finishXText = QStringLiteral("5");
    ruler->functionIndex = startFunction;
    ruler->startKind = 7; // the minimum, (1, 1)
    ruler->finishFunction = finishFunction;
    ruler->finishKind = 24;
    // An end on a curve sits at its curve parameter, here its x.
    ruler->finishParameter = 5;
    page.AddRuler(ruler);
    paintedPage(page, 400, 400);
    QCOMPARE(ruler->length(false), before);
    QVERIFY(page.intersections().size() > 0);

    // "Add Annotation" on the ruler's tip, at its middle.
    auto* a = new RyAnnotation(&page.annotationOptions());
    const RyPoint s = page.plane().S(RyPoint(
        (ruler->startPoint.x + ruler->finishPoint.x) / 2, (ruler->startPoint.y + ruler->finishPoint.y) / 2));
    const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
    QVERIFY(page.CheckGraphTipRyD(*a, RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)))));
    QCOMPARE(a->ObjectType, 33);
    page.annotations()->push_back(a);
    QCOMPARE(replacement(*a, "$length"), before);

    ruler->finishXText = QStringLiteral("7");
    ruler->finishParameter = 7;
    paintedPage(page, 400, 400);
    QCOMPARE(ruler->length(false), after);
    QCOMPARE(a->ObjectType, 33);
    QCOMPARE(replacement(*a, "$length"), after);
}

void TestLiveValues::integralAnnotationsFollowTheirBound_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("between");
    QTest::newRow("integral") << 0 << "$integral" << false;
    QTest::newRow("solid of revolution") << 1 << "$volume" << false;
    // The curves cross: the page's crossings of the two functions are no
    // stand-ins for the integral.
    QTest::newRow("integral between crossing curves") << 0 << "$integral" << true;
}

// An annotation made from the tip of an integral whose upper bound is the
// constant a shows the new value after a changes.
void TestLiveValues::integralAnnotationsFollowTheirBound()
{
    QFETCH(int, rotation);
    QFETCH(QString, key);
    QFETCH(bool, between);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, between ? QStringList { "y=x+1", "y=x^2" } : QStringList { "y=x+1" });
    page.constants()->constant(QStringLiteral("a"))->setValue(2);
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    if (between) {
        integral->secondIndex = 1;
        integral->betweenFunctions = true;
    }
    integral->fromText = QStringLiteral("0");
    integral->toText = QStringLiteral("a");
    integral->rotation = rotation;
    QCOMPARE(page.AddIntegral(integral), 0);
    paintedPage(page, 600, 450);

    RyAnnotation tip(&page.annotationOptions());
    if (rotation == 0) {
        const RyPoint s = page.plane().S(RyPoint(1, 1.5));
        const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
        QVERIFY(page.CheckGraphTipRyD(tip, RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)))));
    } else {
        QPoint inside;
        for (const Ry3DElement* element : integral->elements3D) {
            const QPolygon corners = static_cast<const Ry3DSurfacePolygon*>(element)->polygon();
            const QRect bounds = corners.boundingRect();
            if (bounds.width() >= 4 && bounds.height() >= 4
                && corners.containsPoint(bounds.center(), Qt::OddEvenFill)) {
                inside = bounds.center();
                break;
            }
        }
        QVERIFY(page.CheckGraphTip3D(tip, RyAllFormatPoint(inside, inside, RyPoint())));
    }
    const QString before = replacement(tip, key);
    QVERIFY(!before.isEmpty());
    // "Add Annotation" keeps the tip as an annotation of the page.
    auto* annotation = new RyAnnotation(tip);
    page.annotations()->push_back(annotation);

    page.constants()->constant(QStringLiteral("a"))->setValue(3);
    page.SetAllChange();
    paintedPage(page, 600, 450);
    RyIntegralList& list = page.integrals();
    const QString after = rotation == 0
        ? list.Getintegral(0, page.constants(), annotation->Options.decimalPoint)
        : list.getVolume(0, page.constants(), annotation->Options.decimalPoint);
    QVERIFY(after != before);
    QCOMPARE(replacement(*annotation, key), after);
    QCOMPARE(replacement(*annotation, "$equation"), list.Getequation(0, page.constants()));
    QVERIFY(replacement(*annotation, "$equation").contains(QLatin1Char('3')));
    if (rotation == 0) {
        // The integral of x + 1, less x^2 between the curves, from 0 to 3.
        QCOMPARE(after, ryLocalised(between ? "-1.5" : "7.5"));
    } else {
        QCOMPARE(replacement(*annotation, "$around"), list.getRotatedString(0));
    }
}

void TestLiveValues::sumAnnotationBesideASolid_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<QString>("shown");
    // y = 4 - x^2 on 0..2, whose exact integral is 16/3 (5.33).
    QTest::newRow("midpoint, 8 strips") << int(RyIntegralFunction::Midpoint) << "8"
                                        << "5.34";
    QTest::newRow("left, 4 strips") << int(RyIntegralFunction::Left) << "4"
                                    << "6.25";
    QTest::newRow("minimum, 4 strips") << int(RyIntegralFunction::Minimum) << "4"
                                       << "4.25";
    QTest::newRow("trapezium, 2 strips") << int(RyIntegralFunction::Trapezium) << "2"
                                         << "5";
    QTest::newRow("exact") << int(RyIntegralFunction::Exact) << ""
                           << "5.33";
}

// An annotation made from the tip of one integral shows that integral's
// value when another integral turned into a solid puts the page in 3D, and
// again when the solid goes.
void TestLiveValues::sumAnnotationBesideASolid()
{
    QFETCH(int, method);
    QFETCH(QString, strips);
    QFETCH(QString, shown);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=4-x^2" });
    const auto integralOn = [&page](int renderType, const QString& divisions) {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("0");
        integral->toText = QStringLiteral("2");
        integral->renderType = renderType;
        integral->divisions = divisions;
        return page.AddIntegral(integral);
    };
    QCOMPARE(integralOn(method, strips), 0);
    paintedPage(page, 600, 450);
    RyAnnotation* a = annotationFromTip(page, RyPoint(1, 1), QStringLiteral("$equation = $integral"));
    QVERIFY(a);
    QCOMPARE(a->ObjectType, int(POI_HIT_INTEGRAL));
    page.annotations()->push_back(a);
    page.SetAllChange();
    paintedPage(page, 600, 450);
    QCOMPARE(replacement(*a, "$integral"), ryLocalised(shown));

    const int exact = integralOn(RyIntegralFunction::Exact, QString());
    auto* solid = static_cast<RyIntegralFunction*>(page.integrals().at(exact));
    solid->rotation = 1;
    for (const QSize size : { QSize(600, 450), QSize(900, 700) }) {
        page.SetAllChange();
        paintedPage(page, size.width(), size.height());
        QVERIFY(page.in3DMode());
        QCOMPARE(replacement(*a, "$integral"), ryLocalised(shown));
        QCOMPARE(replacement(*a, "$equation"), page.integrals().Getequation(0, page.constants()));
    }

    solid->rotation = 0;
    page.SetAllChange();
    paintedPage(page, 600, 450);
    QVERIFY(!page.in3DMode());
    QCOMPARE(replacement(*a, "$integral"), ryLocalised(shown));
}

void TestLiveValues::overlayAnnotationFollowsItsOwnObject_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("integral") << int(RyOverlayKind::Integral) << "$integral";
    QTest::newRow("tangent") << int(RyOverlayKind::Tangent) << "$tangentline";
    QTest::newRow("marked point") << int(RyOverlayKind::MarkedPoint) << "$point";
    QTest::newRow("ruler") << int(RyOverlayKind::Ruler) << "$length";
    QTest::newRow("arc length") << int(RyOverlayKind::ArcLength) << "$length";
}

// Three overlays of a kind on y = x^2, and an annotation made from the tip
// of the middle one: it keeps showing that overlay's value when the one
// before it is deleted, when the deletion is undone (the restored overlay
// comes back last), when the page is stored and read again, and once its own
// overlay comes back after a deletion. While its overlay is deleted it shows
// no other overlay's value.
void TestLiveValues::overlayAnnotationFollowsItsOwnObject()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    const auto overlayKindOf = RyOverlayKind(kind);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.SetPlane(-10, 10, -10, 10);
    page.graphOptions().findExactValues = false;
    addEntries(page, { "y=x^2" });
    // Where the tip of overlay k is found after a paint.
    QVector<std::function<RyPoint()>> tipAt;
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        switch (overlayKindOf) {
        case RyOverlayKind::Integral: {
            // Over [2k - 2, 2k - 1], apart from each other.
            auto* integral = new RyIntegralFunction;
            integral->functionIndex = 0;
            integral->fromText = QString::number(2 * k - 2);
            integral->toText = QString::number(2 * k - 1);
            page.AddIntegral(integral);
            tipAt << [k] { return RyPoint(2 * k - 1.5, 0.2); };
            break;
        }
        case RyOverlayKind::Tangent: {
            auto* tangent = new RyTangentLine;
            tangent->functionIndex = 0;
            tangent->xText = n;
            page.AddDerivative(tangent);
            tipAt << [tangent] { return tangent->touchingPoint; };
            break;
        }
        case RyOverlayKind::MarkedPoint: {
            auto* point = new RyMarkedPoint;
            point->xText = n;
            point->yText = QStringLiteral("-") + n;
            page.AddMarkedPoint(point);
            tipAt << [k] { return RyPoint(k, -k); };
            break;
        }
        case RyOverlayKind::Ruler: {
            // Upright, k long, at x = 2k.
            auto* ruler = new RyGraphRuler;
            ruler->startXText = ruler->finishXText = QString::number(2 * k);
            ruler->startYText = QStringLiteral("-2");
            ruler->finishYText = QString::number(-2 - k);
            page.AddRuler(ruler);
            tipAt << [k] { return RyPoint(2 * k, -2 - k / 2.0); };
            break;
        }
        default: {
            auto* arc = new RyArcLength;
            arc->functionIndex = 0;
            arc->startText = QString::number(2 * k - 4);
            arc->stopText = QString::number(2 * k - 3);
            page.AddArcLength(arc);
            tipAt << [arc] { return arc->middlePoint; };
            break;
        }
        }
    }
    RyGraphOverlayList& list = page.overlayList(overlayKindOf);
    paintedPage(page, 600, 600);
    RyAnnotation* a = annotationFromTip(page, tipAt.at(1)(), key);
    QVERIFY(a);
    page.annotations()->push_back(a);
    RyGraphOverlay* own = list.at(1);
    RyGraphOverlay* before = list.at(0);
    const auto repainted = [&page] {
        page.SetAllChange();
        paintedPage(page, 600, 600);
    };
    repainted();
    const QString shown = replacement(*a, key);
    QVERIFY(!shown.isEmpty());
    // The values the other two show.
    QStringList others;
    for (int other : { 0, 2 }) {
        RyAnnotation* made = annotationFromTip(page, tipAt.at(other)(), key);
        QVERIFY(made);
        QCOMPARE(made->ObjectType, a->ObjectType);
        page.annotations()->push_back(made);
        repainted();
        others << replacement(*made, key);
    }
    QVERIFY2(!others.contains(shown), qPrintable(others.join(" | ") + " | " + shown));
    const auto storedIndex = [](const RyAnnotation& annotation) {
        RyPointOfInterest stored;
        stored.LoadFromTipString(RyParameterString(annotation.ParameterString));
        return int(stored.id);
    };

    page.DeleteOverlay(overlayKindOf, 0);
    repainted();
    QCOMPARE(replacement(*a, key), shown);
    QCOMPARE(storedIndex(*a), 0);

    // The undone deletion puts the first overlay back last.
    list.MovePtrToActive(before);
    repainted();
    QCOMPARE(list.activeHalf().indexOf(own), 0);
    QCOMPARE(replacement(*a, key), shown);

    // Stored and read again, as the page of a current document.
    LoadingVersion = 5;
    FileFromQT = true;
    const QByteArray bytes = DocumentStreams::bytesOf([&](QDataStream& stream) { stream << page; });
    RyGraphWidget read(nullptr, true, true, 1.0);
    QCOMPARE(DocumentStreams::readFrom(bytes, [&](QDataStream& stream) { stream >> read; }).status,
        QDataStream::Ok);
    read.SetAllChange();
    paintedPage(read, 600, 600);
    QCOMPARE(read.annotations()->count(), 3);
    QCOMPARE(replacement(*read.annotations()->at(0), key), shown);

    page.DeleteOverlay(overlayKindOf, 0);
    repainted();
    QVERIFY2(!others.contains(replacement(*a, key)), qPrintable(replacement(*a, key)));
    list.MovePtrToActive(own);
    repainted();
    QCOMPARE(replacement(*a, key), shown);
    QCOMPARE(storedIndex(*a), 2);
}

// The turning point of y = (x + 1)^2 + a moves with a; the annotation made from its
// tip shows the new coordinates after one paint, and the layouts redo only
// what changed.
void TestLiveValues::turningPointFollowsItsConstant()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    // Not y = x^2 + a: its turning point is also its y intercept, which the
    // tip names. The two curves do not cross.
    addEntries(page, { "y=(x+1)^2+a", "y=x" });
    page.graphOptions().findExactValues = false;
    page.constants()->constant(QStringLiteral("a"))->setValue(1);
    paintedPage(page, 400, 400);
    RyAnnotation* vertex = annotationFromTip(page, RyPoint(-1, 1),
        QStringLiteral("<p>The vertex <u>$point</u> and the circle <u>x^2+y^2=r^2</u></p>"));
    QVERIFY(vertex);
    QCOMPARE(vertex->ObjectType, int(POI_LOCAL_MINIMUM));
    QCOMPARE(replacement(*vertex, "$point"), pointText(-1, 1));
    vertex->EquationMode = MarkedEquations;
    page.annotations()->push_back(vertex);
    RyAnnotation* line = linkedAnnotation(page, poi(POI_Y_INTERCEPT, 1, -1, 0, RyPoint(0, 0)));
    paintedPage(page, 400, 400);
    const int vertexLayouts = vertex->Renderer.layoutCount();
    const int vertexParses = vertex->Renderer.parseCount();
    const int lineLayouts = line->Renderer.layoutCount();
    QVERIFY(vertexLayouts > 0 && lineLayouts > 0);
    QCOMPARE(vertex->Renderer.paragraphs().size(), 1);

    page.constants()->constant(QStringLiteral("a"))->setValue(2);
    page.SetAllChange();
    const QImage picture = paintedPage(page, 400, 400);
    picture.save(ryTestOutputPath(QStringLiteral("livevalues-vertex.png")));
    QCOMPARE(replacement(*vertex, "$point"), pointText(-1, 2));
    QVERIFY(std::abs(vertex->AnchorPoint.x + 1) < 1e-6 && std::abs(vertex->AnchorPoint.y - 2) < 1e-6);
    const RyPoint s = page.plane().S(RyPoint(-1, 2));
    QVERIFY(std::abs(vertex->Anchor.x() - s.x) < 1e-3 && std::abs(vertex->Anchor.y() - s.y) < 1e-3);
    QVERIFY(vertex->Renderer.plainText().contains(pointText(-1, 2)));
    QCOMPARE(vertex->Renderer.layoutCount(), vertexLayouts + 1);
    // Of the two equations only the one holding the point was parsed again.
    QCOMPARE(vertex->Renderer.parseCount(), vertexParses + 1);
    QCOMPARE(line->Renderer.layoutCount(), lineLayouts);
}

// The list's own refresh gives an annotation the values the page's gives,
// and leaves one whose object is now of another kind alone.
void TestLiveValues::listUpdateRefreshesAsThePage()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2+a" });
    page.constants()->constant(QStringLiteral("a"))->setValue(1);
    paintedPage(page, 400, 400);
    RyAnnotation* fromTip = annotationFromTip(page, RyPoint(0, 1), QStringLiteral("<p>$point</p>"));
    QVERIFY(fromTip);
    RyGAnnotationList list;
    auto* followed = new RyAnnotation(*fromTip);
    list.push_back(followed);
    auto* otherKind = new RyAnnotation(*fromTip);
    otherKind->ObjectType = POI_LOCAL_MAXIMUM;
    list.push_back(otherKind);
    auto* loose = new RyAnnotation(*fromTip);
    loose->Anchored = false;
    list.push_back(loose);
    page.annotations()->push_back(fromTip);

    page.constants()->constant(QStringLiteral("a"))->setValue(-3);
    page.SetAllChange();
    paintedPage(page, 400, 400);
    list.Update(&page, 2.0);
    QCOMPARE(replacement(*followed, "$point"), replacement(*fromTip, "$point"));
    QCOMPARE(replacement(*followed, "$point"), pointText(0, -3));
    QCOMPARE(followed->AnchorPoint, RyPoint(0, -3));
    // The anchor is kept at zoom 1: the screen point divided by the zoom.
    QCOMPARE(followed->Anchor, fromTip->Anchor / 2);
    for (const RyAnnotation* unchanged : { otherKind, loose }) {
        QCOMPARE(replacement(*unchanged, "$point"), pointText(0, 1));
        QCOMPARE(unchanged->AnchorPoint, RyPoint(0, 1));
    }
    list.Update(nullptr, 1.0);
}

void TestLiveValues::polarPointsAreAnchoredOnTheirCurve_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    QTest::newRow("turning point of r = f(θ)") << "r=2+cos(θ)" << int(POI_POLAR_TURNING_POINT);
    QTest::newRow("turning point of θ = f(r)") << "θ=20(r-2)^2+30" << int(POI_POLAR_TURNING_POINT);
}

// Polar points of interest keep the curve's own coordinates; the refreshed
// anchor is their place on the page, where the sampling put them, and every
// drawing, a thumbnail too, puts it there.
void TestLiveValues::polarPointsAreAnchoredOnTheirCurve()
{
    QFETCH(QString, entry);
    QFETCH(int, kind);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    paintedPage(page, 400, 400);
    RyPointOfInterest target;
    for (const RyPointOfInterest& entryPoint : page.functions().at(0).pointsOfInterest) {
        if (entryPoint.type == kind && QRectF(0, 0, 400, 400).contains(entryPoint.screenPoint)) {
            target = entryPoint;
            break;
        }
    }
    QCOMPARE(target.type, kind);
    target.fn = 0; // as the tip names it
    RyAnnotation* a = linkedAnnotation(page, target);
    page.SetAllChange();
    paintedPage(page, 400, 400);
    // The tip text keeps six decimals.
    QVERIFY(std::abs(a->AnchorPoint.x - target.point.x) < 1e-5);
    QVERIFY(std::abs(a->AnchorPoint.y - target.point.y) < 1e-5);
    // Where the anchor misses the point's place on the page, "" when it is
    // there.
    const auto anchorMiss = [&]() -> QString {
        if (std::abs(a->Anchor.x() - target.screenPoint.x()) < 0.01
            && std::abs(a->Anchor.y() - target.screenPoint.y()) < 0.01)
            return QString();
        return QStringLiteral("anchor (%1, %2), curve point (%3, %4)")
            .arg(a->Anchor.x())
            .arg(a->Anchor.y())
            .arg(target.screenPoint.x())
            .arg(target.screenPoint.y());
    };
    QCOMPARE(anchorMiss(), QString());
    // A thumbnail, which refreshes no values, places the anchor from the
    // point too, in the curve's own coordinates.
    a->Anchor = QPointF(1, 1);
    QImage thumbnail = whitePicture(100, 100);
    QPainter painter(&thumbnail);
    page.drawThumb(&painter, Qt::white, 0, 0, 100, 100);
    QCOMPARE(anchorMiss(), QString());
}

// "$f1" of an annotation on one of its function's own points of interest
// shows the function as it is now.
void TestLiveValues::functionTextFollowsOnItsOwnPoint()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=(x-1)^2+a" });
    page.constants()->constant(QStringLiteral("a"))->setValue(1);
    paintedPage(page, 400, 400);
    RyAnnotation* vertex = annotationFromTip(page, RyPoint(1, 1), QStringLiteral("$f1: $point"));
    QVERIFY(vertex);
    QCOMPARE(vertex->FunctionIndex, 0);
    vertex->AddReplacement(QStringLiteral("$f1"), QStringLiteral("old"));
    page.annotations()->push_back(vertex);

    for (const QString& entered : { QStringLiteral("y=(x-1)^2+a"), QStringLiteral("y=(x-1)^2+a+1") }) {
        page.constants()->constant(QStringLiteral("a"))->setValue(2);
        page.functions()[0].options.Entered = entered;
        page.SetAllChange();
        paintedPage(page, 400, 400);
        QCOMPARE(vertex->ObjectType, int(POI_LOCAL_MINIMUM));
        const QString now = page.functions().at(0).GetEnteredString(page.constants());
        QVERIFY(!now.isEmpty());
        QCOMPARE(replacement(*vertex, "$f1"), now);
    }
}

void TestLiveValues::overlayTextsReadTheConstants_data()
{
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // m = 4 and a = 3: the texts as typed, and a number with a decimal
    // comma as before.
    QTest::newRow("marked point, 1/m") << "marked point"
                                       << "1/m" << 0.25;
    QTest::newRow("marked point, 2a") << "marked point"
                                      << "2a" << 6.0;
    QTest::newRow("marked point, pi/2") << "marked point"
                                        << "pi/2" << M_PI / 2;
    QTest::newRow("marked point, a decimal") << "marked point" << ryLocalised("1.5") << 1.5;
    // The tangent's x reads its constants already: the same reading.
    QTest::newRow("tangent, 1/m") << "tangent"
                                  << "1/m" << 0.25;
    QTest::newRow("ruler, 1/m") << "ruler"
                                << "1/m" << 0.25;
}

// A coordinate text of an overlay with a constant letter has the constant's
// value, as its other texts have.
void TestLiveValues::overlayTextsReadTheConstants()
{
    QFETCH(QString, overlay);
    QFETCH(QString, text);
    QFETCH(double, expected);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    page.constants()->constant(QStringLiteral("m"))->setValue(4);
    page.constants()->constant(QStringLiteral("a"))->setValue(3);
    double x = UndefinedNumber;
    double y = UndefinedNumber;
    if (overlay == QLatin1String("marked point")) {
        auto* point = new RyMarkedPoint;
        point->xText = text;
        point->yText = text;
        page.AddMarkedPoint(point);
        paintedPage(page, 400, 400);
        x = point->point.x;
        y = point->point.y;
        // A keyboard step moves on from that value.
        page.markedPoints().MoveBy(0, 1, 0, 0);
        QCOMPARE(point->xText, RyC(expected + 1, -1));
    } else if (overlay == QLatin1String("tangent")) {
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = text;
        page.AddDerivative(tangent);
        paintedPage(page, 400, 400);
        x = tangent->touchingPoint.x;
        // On y = x^2.
        y = std::sqrt(tangent->touchingPoint.y);
    } else {
        auto* ruler = new RyGraphRuler;
        ruler->startXText = text;
        ruler->startYText = text;
        ruler->finishXText = QStringLiteral("5");
        ruler->finishYText = QStringLiteral("5");
        page.AddRuler(ruler);
        paintedPage(page, 400, 400);
        x = ruler->startPoint.x;
        y = ruler->startPoint.y;
    }
    QVERIFY2(std::abs(x - expected) < 1e-9, qPrintable(QString::number(x)));
    QVERIFY2(std::abs(y - expected) < 1e-9, qPrintable(QString::number(y)));
}

void TestLiveValues::pointsOutsideTheViewAreNeitherDrawnNorAnchored_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("inView");
    QTest::newRow("axes from -10 to 10") << "10" << true;
    // S would put (-3, 5) in the page's corner and (0, -4) on the y
    // axis' arrow.
    QTest::newRow("zoomed to 0.0001") << "0.0001" << false;
}

// A marked point and a point of interest outside the visible plane: no
// marker, no annotation on them (neither box nor anchor line nor marker),
// no tip at the end of the axis.
void TestLiveValues::pointsOutsideTheViewAreNeitherDrawnNorAnchored()
{
    QFETCH(QString, bound);
    QFETCH(bool, inView);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2-4" });
    auto* point = new RyMarkedPoint;
    point->xText = QStringLiteral("-3");
    point->yText = QStringLiteral("5");
    page.AddMarkedPoint(point);
    paintedPage(page, 400, 400);
    RyAnnotation* minimum = annotationFromTip(page, RyPoint(0, -4), QStringLiteral("$point"));
    QVERIFY(minimum);
    // (0, -4) is the y intercept and the minimum: the tip names the first.
    QCOMPARE(minimum->ObjectType, int(POI_Y_INTERCEPT));
    const QColor anchorColour(255, 0, 255);
    minimum->Options.AnchorPen = RyPen(QPen(anchorColour, 2));
    minimum->Options.AnchorType = 3; // line and point marker
    minimum->Options.MoveWithPoint = false;
    const QColor boxColour(10, 200, 120);
    minimum->Options.RectBrush = QBrush(boxColour);
    minimum->Offset = RyVector(40, 150);
    page.annotations()->push_back(minimum);

    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.xAxisOptions.Min = plane.yAxisOptions.Min = QLatin1Char('-') + bound;
    plane.xAxisOptions.Max = plane.yAxisOptions.Max = bound;
    page.SetAllChange();
    const QImage picture = paintedPage(page, 400, 400);
    picture.save(ryTestOutputPath(QStringLiteral("livevalues-outside-%1.png").arg(inView)));

    const RyPoint markedAt = page.plane().S(RyPoint(-3, 5));
    const RyPoint minimumAt = page.plane().S(RyPoint(0, -4));
    QCOMPARE(colourNear(picture, markedAt.toQPointF(), point->options.color, 3), inView);
    QCOMPARE(colourNear(picture, minimumAt.toQPointF(), anchorColour, 3), inView);
    QCOMPARE(minimum->AnchorInView, inView);
    // Halfway along where the anchor line would run.
    const QPointF middle = (minimumAt.toQPointF() + minimum->Rect.center()) / 2;
    QCOMPARE(colourNear(picture, middle, anchorColour, 2), inView);
    QCOMPARE(minimum->PointInRect(middle.toPoint()), inView);
    // Nor is its box, anywhere on the page, and nothing is left to click or
    // band-select where it was.
    QCOMPARE(holdsColour(picture, boxColour), inView);
    QCOMPARE(minimum->PointInRect(QPoint(45, 155)), inView);
    minimum->SelectRect(QRect(0, 0, 400, 400));
    QCOMPARE(minimum->Selected, inView);

    // The pointer at either place finds nothing there.
    for (const RyPoint& at : { markedAt, minimumAt }) {
        const QPoint pixel(int(std::lround(at.x)), int(std::lround(at.y)));
        const RyAllFormatPoint pointer(pixel, pixel, page.plane().L(QPointF(pixel)));
        RyAnnotation tip(&page.annotationOptions());
        QCOMPARE(page.CheckGraphTipRyD(tip, pointer), inView);
    }
    QCOMPARE(page.FindMarkedPoint(RyAllFormatPoint(markedAt.toQPointF().toPoint(),
                 markedAt.toQPointF().toPoint(), page.plane().L(markedAt.toQPointF()))),
        inView ? 0 : -1);
}

void TestLiveValues::labelNumbersFollowTheirPlaces_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("shown");
    // The texts at 0, 2 and 6 places.
    const auto rows = [](const char* object, const char* key, const QStringList& shown) {
        const int places[] = { 0, 2, 6 };
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s %s, %d places", object, key, places[i])
                << QString::fromLatin1(object) << QString::fromLatin1(key) << places[i] << shown.at(i);
    };
    // The maximum of y = 1/3 - (x - 2/3)^2.
    rows("maximum", "$point",
        { coordinates("1", "0"), coordinates("0.67", "0.33"), coordinates("0.666667", "0.333333") });
    // The tangent at x = 3 on y = x^2 - 4 (y = 6x - 13), whose normal is
    // y = -x/6 + 5.5, and the tangent at x = 1/3, of slope 2/3.
    rows("tangent", "$normalline",
        { "y = 6", "y = " + ryLocalised("-0.17x + 5.5"), "y = " + ryLocalised("-0.166667x + 5.5") });
    // The tangent of the line y = -1.5x - 3.39 at x = 3.14, whose slope
    // comes out a little above -1.5, and is shown as -1.5 is.
    rows("tangent of a line", "$tangentline",
        { "y = -2x - 3", "y = " + ryLocalised("-1.5x - 3.39"), "y = " + ryLocalised("-1.5x - 3.39") });
    rows("tangent at 1/3", "$equation",
        { "d/dx y=x^(2)-4   @(x =0) = 1", "d/dx y=x^(2)-4   @(x =" + ryLocalised("0.33) = 0.67"),
            "d/dx y=x^(2)-4   @(x =" + ryLocalised("0.333333) = 0.666667") });
    // The integral of y = x + 1 from 0 to a, a = 1.2345: 1.996495125.
    rows("integral", "$integral", { "2", "2", ryLocalised("1.996495") });
    rows("integral", "$equation",
        { "int(0,1) y=x+1  dx", "int(0," + ryLocalised("1.23) y=x+1  dx"),
            "int(0," + ryLocalised("1.2345) y=x+1  dx") });
    // A ruler from (0, 0) to (1, 1): the root of 2.
    rows("ruler", "$length", { "1", ryLocalised("1.41"), ryLocalised("1.414214") });
    // The curve length of y = x from 0 to 1/3: the root of 2, over 3.
    rows("curve length", "$length", { "0", ryLocalised("0.47"), ryLocalised("0.471405") });
    rows("curve length", "$stop", { "0", ryLocalised("0.33"), ryLocalised("0.333333") });
    // A point marked at (1/3, 2/3).
    rows("marked point", "$point",
        { coordinates("0", "1"), coordinates("0.33", "0.67"), coordinates("0.333333", "0.666667") });
}

// A label made from a tip shows every number at its own decimal places,
// from its first drawing on and again at once when its places are edited,
// whatever places the tip had.
void TestLiveValues::labelNumbersFollowTheirPlaces()
{
    QFETCH(QString, object);
    QFETCH(QString, key);
    QFETCH(int, places);
    QFETCH(QString, shown);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().findExactValues = false;
    RyPoint at;
    if (object == QLatin1String("maximum")) {
        addEntries(page, { "y=1/3-(x-2/3)^2" });
        at = RyPoint(2.0 / 3, 1.0 / 3);
    } else if (object == QLatin1String("tangent of a line")) {
        addEntries(page, { "y=-1.5x-3.39" });
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = QStringLiteral("3.14");
        page.AddDerivative(tangent);
        at = RyPoint(-2, -0.39);
    } else if (object.startsWith(QLatin1String("tangent"))) {
        addEntries(page, { "y=x^2-4" });
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        const bool third = object.endsWith(QLatin1String("1/3"));
        tangent->xText = third ? QStringLiteral("1/3") : QStringLiteral("3");
        page.AddDerivative(tangent);
        at = third ? RyPoint(1, 2.0 / 3 - 37.0 / 9) : RyPoint(2, -1);
    } else if (object == QLatin1String("integral")) {
        addEntries(page, { "y=x+1" });
        page.constants()->constant(QStringLiteral("a"))->setValue(1.2345);
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("0");
        integral->toText = QStringLiteral("a");
        QCOMPARE(page.AddIntegral(integral), 0);
        at = RyPoint(0.5, 0.7);
    } else if (object == QLatin1String("ruler")) {
        auto* ruler = new RyGraphRuler;
        ruler->startXText = ruler->startYText = QStringLiteral("0");
        ruler->finishXText = ruler->finishYText = QStringLiteral("1");
        page.AddRuler(ruler);
        at = RyPoint(0.5, 0.5);
    } else if (object == QLatin1String("curve length")) {
        addEntries(page, { "y=x" });
        auto* arc = new RyArcLength;
        arc->functionIndex = 0;
        arc->startText = QStringLiteral("0");
        arc->stopText = QStringLiteral("1/3");
        QCOMPARE(page.AddArcLength(arc), 0);
        at = RyPoint(1.0 / 6, 1.0 / 6);
    } else {
        auto* point = new RyMarkedPoint;
        point->xText = QStringLiteral("1/3");
        point->yText = QStringLiteral("2/3");
        page.AddMarkedPoint(point);
        at = RyPoint(1.0 / 3, 2.0 / 3);
    }
    // Zoomed in, so that the pointer at `at` finds the object alone.
    RyOptionPlane5& axes = page.graphOptions().planeOptions;
    axes.xAxisOptions.Min = axes.yAxisOptions.Min = QStringLiteral("-5");
    axes.xAxisOptions.Max = axes.yAxisOptions.Max = QStringLiteral("5");
    page.SetAllChange();
    paintedPage(page, 400, 400);
    RyAnnotation* label = annotationFromTip(page, at, key);
    QVERIFY(label);
    page.annotations()->push_back(label);
    paintedPage(page, 400, 400);
    // At the places it was made with, from its first drawing on.
    if (label->Options.decimalPoint == places)
        QCOMPARE(replacement(*label, key), shown);

    // The places chosen in the annotation editor; nothing else changes.
    page.annotations()->Edit(0, nullptr, [places](RyAnnotation& copy, const QString&, bool&) {
        copy.Options.decimalPoint = places;
        return true;
    });
    RyAnnotation* edited = page.annotations()->at(0);
    QCOMPARE(edited->Options.decimalPoint, places);
    paintedPage(page, 400, 400)
        .save(ryTestOutputPath(QStringLiteral("label-%1.png").arg(QTest::currentDataTag())));
    QCOMPARE(replacement(*edited, key), shown);
    // The same at another page size.
    paintedPage(page, 640, 480);
    QCOMPARE(replacement(*edited, key), shown);
}

void TestLiveValues::labelMarksItsPointAsTheCurveDoes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<RyPoint>("at");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("open");
    QTest::newRow("hole") << "y=(x^2-1)/(x-1)" << RyPoint(1, 2) << int(POI_POINT_DISCONTINUITY) << true;
    QTest::newRow("open end") << "y=x^2; 1<x<=2" << RyPoint(1, 1) << int(POI_DOMAIN_START) << true;
    QTest::newRow("closed end") << "y=x^2; 1<x<=2" << RyPoint(2, 4) << int(POI_DOMAIN_END) << false;
    // On the y axis: the function has no value at 0, so no y intercept or
    // maximum lies there to take the label.
    QTest::newRow("open end on the y axis")
        << "y=x^2; 0<x<=2" << RyPoint(0, 0) << int(POI_DOMAIN_START) << true;
    QTest::newRow("hole on the y axis")
        << "y=sin(x)/x" << RyPoint(0, 1) << int(POI_POINT_DISCONTINUITY) << true;
}

// A label made at a point of a curve marks it as the curve draws it: open,
// white inside, where the curve leaves the point out.
void TestLiveValues::labelMarksItsPointAsTheCurveDoes()
{
    QFETCH(QString, entry);
    QFETCH(RyPoint, at);
    QFETCH(int, kind);
    QFETCH(bool, open);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { entry });
    paintedPage(page, 400, 400);
    RyAnnotation* label = annotationFromTip(page, at, QStringLiteral("$point"));
    QVERIFY(label);
    QCOMPARE(label->ObjectType, kind);
    page.annotations()->push_back(label);
    const QImage picture = paintedPage(page, 400, 400);
    picture.save(ryTestOutputPath(QStringLiteral("livevalues-marker-%1.png").arg(QTest::currentDataTag())));
    QCOMPARE(label->AnchorOpen, open);
    const QColor centre = picture.pixelColor(page.plane().S(at).toQPointF().toPoint());
    QCOMPARE(centre == QColor(Qt::white), open);
}

QTEST_MAIN(TestLiveValues)
#include "tst_livevalues.moc"
