#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/Colors.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RyLocaleInfo.h"
#include "core/RyParameterString.h"
#include "equation/LinearForms.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTangentLine.h"
#include "plot/Ry3DSurfacePolygon.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The hover tips of a graph page, on pages painted once.
class TestGraphTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void functionTip();
    void secondDerivativeTip();
    void severalPointsAtOneSpot();
    void nothingUnderThePointer();
    void integralTip();
    void integralTipLines_data();
    void integralTipLines();
    void volumeTip();
    void slopeAndParameterPoints_data();
    void slopeAndParameterPoints();
    void pointOnPlaneTip();
    void functionTipIn3D();
    void hoverDrawsTheTip();
    void tangentTip();
    void tangentValues_data();
    void tangentValues();
    void pointOfInterestValues_data();
    void pointOfInterestValues();
    void noPointWhereTheFunctionHasNone_data();
    void noPointWhereTheFunctionHasNone();
    void boundariesAreNotTheirOwnAsymptotes_data();
    void boundariesAreNotTheirOwnAsymptotes();
    void namesOnlyWhereTheyHold_data();
    void namesOnlyWhereTheyHold();
    void noInflectionWhereTheCurveIsFlat();
    void exactFormsOnlyOfTheirNumber_data();
    void exactFormsOnlyOfTheirNumber();
    void rulerTip_data();
    void rulerTip();
    void polarPageTips_data();
    void polarPageTips();
    void touchingPointTips_data();
    void touchingPointTips();
    void farPointsShortAndReadBack_data();
    void farPointsShortAndReadBack();
    void crossingExactFormsOnlyOfTheirNumber();
    void crossingTipNamesTheNearest();
};

namespace
{

RyAllFormatPoint pointerAt(RyGraphWidget& page, double x, double y)
{
    const RyPoint s = page.plane().S(RyPoint(x, y));
    const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
    return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
}

QString plainText(const RyAnnotation& tip)
{
    QTextDocument document;
    document.setHtml(tip.Html);
    return document.toPlainText();
}

// The text of the line y = m x + b as the tangent texts write it.
QString lineText(double m, double b)
{
    const QString intercept = RyC(b, -1);
    return "y = " + RyC(m, -1) + "x" + (intercept.startsWith('-') ? " " : "+ ") + intercept;
}

QString replacement(const RyAnnotation& tip, const QString& key)
{
    for (const RyAnnoReplace& pair : tip.Replacements) {
        if (pair.key == key)
            return pair.value;
    }
    return QStringLiteral("<none>");
}

// A page in radians showing decimals at `places`, with the ranges
// "xMin xMax yMin yMax", or its own for ""; in degrees or grads where the
// ranges begin with "degrees" or "grads".
void setUpDecimalPage(RyGraphWidget& page, const QString& ranges, int places)
{
    QStringList ends = ranges.split(' ', Qt::SkipEmptyParts);
    int angles = AS_RADIANS;
    if (!ends.isEmpty() && (ends.first() == "degrees" || ends.first() == "grads"))
        angles = ends.takeFirst() == "degrees" ? AS_DEGREES : AS_GRADS;
    page.graphOptions().planeOptions.AngleSystem = angles;
    page.graphOptions().findExactValues = false;
    page.annotationOptions().decimalPoint = places;
    setPlaneRanges(page.graphOptions().planeOptions, ends.join(' '));
}

// The tip that a page of the entries, in radians at 6 places with the
// ranges "xMin xMax yMin yMax" (or its own for ""), painted at `size`,
// makes at the plane point `at`.
struct ShownTip {
    bool found = false;
    int kind = 0;
    // Its lines, "$point" filled in.
    QString text;
    // The page's size and the text, for a failure's message.
    QString where;
};

ShownTip tipAt(
    const QStringList& entries, const QString& ranges, QSize size, RyPoint at, bool exactValues = false)
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    setUpDecimalPage(page, ranges, 6);
    page.graphOptions().findExactValues = exactValues;
    addEntries(page, entries);
    paintedPage(page, size.width(), size.height());
    RyAnnotation tip(&page.annotationOptions());
    ShownTip shown;
    shown.found = page.CheckGraphTipRyD(tip, pointerAt(page, at.x, at.y));
    shown.kind = tip.ObjectType;
    shown.text = plainText(tip).replace("$point", replacement(tip, "$point")).trimmed();
    shown.where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height()) + shown.text;
    return shown;
}

// The coordinates text "( x , y )" with the locale's separator and decimal
// sign.
QString localisedPoint(const QString& text)
{
    const QString separator = QStringLiteral(" %1 ").arg(RyLocaleInfo().argumentSeparator);
    return ryLocalised(QString(text).replace(" , ", separator));
}

} // namespace

void TestGraphTips::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestGraphTips::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestGraphTips::functionTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, 2, 4)));
    QCOMPARE(tip.ObjectType, 24);
    QCOMPARE(tip.FunctionIndex, 0);
    QCOMPARE(tip.Origin, QStringLiteral("RyG4"));
    QVERIFY(tip.Anchored && tip.Visible && tip.Options.MoveWithPoint);
    QCOMPARE(tip.Options.AnchorType, 5);
    QCOMPARE(plainText(tip).trimmed(), QStringLiteral("$f1"));
    QVERIFY(replacement(tip, "$f1").contains("x"));
    QCOMPARE(tip.Options.RectPen.color(), penColour(page, 0));
    QCOMPARE(tip.Options.RectBrush.color(), LightenColor(penColour(page, 0), 0.9));
    RyPointOfInterest linked;
    linked.LoadFromTipString(RyParameterString(tip.ParameterString));
    QCOMPARE(linked.type, 24);
    QCOMPARE(int(linked.fn), 0);
    QVERIFY(std::abs(linked.point.x - 2) < 0.2 && std::abs(linked.point.y - 4) < 0.5);
}

void TestGraphTips::secondDerivativeTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=3x^2+b" });
    page.functions()[0].options.ShowSecondDerivative = true;
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    // y'' = 6, far from the curve at x = 5.
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, 5, 6)));
    QCOMPARE(tip.ObjectType, 32);
    const QStringList lines = plainText(tip).split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("2nd Derivative of"));
    QCOMPARE(lines.value(1).trimmed(), QStringLiteral("$f1"));
    // The constant b shows its value, not its name.
    const QString entered = replacement(tip, "$f1");
    QVERIFY2(!entered.contains('b'), qPrintable(entered));
    QVERIFY(entered.contains('3'));
}

void TestGraphTips::severalPointsAtOneSpot()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    // At the origin: y intercept, x intercept and local minimum at once.
    addEntries(page, { "y=x^2" });
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, 0, 0)));
    const QVector<RyPointOfInterest>& found = page.foundPoints();
    QVERIFY(found.size() > 1);
    QCOMPARE(tip.ObjectType, found.first().type);
    const QStringList lines = plainText(tip).split('\n');
    QCOMPARE(lines.last().trimmed(), QStringLiteral("$point"));
    QStringList names = lines.mid(0, lines.size() - 1);
    QVERIFY(names.size() >= 2);
    QCOMPARE(names.removeDuplicates(), 0);
    QVERIFY(names.contains("Local Minimum"));
    QVERIFY(names.indexOf("y Intercept") < names.indexOf("Local Minimum"));
    QCOMPARE(tip.Options.AnchorType, 6);
    const QString s = QString(RyLocaleInfo().argumentSeparator);
    QCOMPARE(replacement(tip, "$point"), "( 0 " + s + " 0 )");
}

void TestGraphTips::nothingUnderThePointer()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(!page.CheckGraphTipRyD(tip, pointerAt(page, 5, -5)));
    QCOMPARE(tip.Origin, QStringLiteral("RyG4"));
    QVERIFY(!tip.Visible);
}

// Inside an integral's shading its tip wins over a curve that runs through
// it; outside the shading the curve has its own tip.
void TestGraphTips::integralTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=1" });
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("0");
    integral->toText = QStringLiteral("3");
    QCOMPARE(page.AddIntegral(integral), 0);
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, 2.5, 1)));
    QCOMPARE(tip.ObjectType, qint32(POI_HIT_INTEGRAL));
    QVERIFY(tip.Anchored && tip.Visible);
    QCOMPARE(plainText(tip).trimmed(), QStringLiteral("$equation = $integral"));
    QCOMPARE(tip.Options.RectBrush.color(), LightenColor(penColour(page, 0), 0.9));
    RyPointOfInterest linked;
    linked.LoadFromTipString(RyParameterString(tip.ParameterString));
    QCOMPARE(linked.type, qint32(POI_HIT_INTEGRAL));
    QCOMPARE(int(linked.id), 0);
    QCOMPARE(int(linked.fn), 0);

    RyAnnotation outside(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(outside, pointerAt(page, -2.5, 1)));
    QCOMPARE(outside.ObjectType, 24);
    QCOMPARE(outside.FunctionIndex, 1);
}

void TestGraphTips::integralTipLines_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("areaLine");
    // The area differs from the signed value 0 of y = x over [-2, 2], not
    // from the value 4 of y = x^3 over [0, 2].
    QTest::newRow("y=x from -2 to 2") << "y=x"
                                      << "-2" << true;
    QTest::newRow("y=x^3 from 0 to 2") << "y=x^3"
                                       << "0" << false;
}

void TestGraphTips::integralTipLines()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(bool, areaLine);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = from;
    integral->toText = QStringLiteral("2");
    QCOMPARE(page.AddIntegral(integral), 0);
    paintedPage(page, 600, 450);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, 1.5, 0.5)));
    QCOMPARE(tip.ObjectType, qint32(POI_HIT_INTEGRAL));
    const QStringList lines = plainText(tip).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("$equation = $integral"));
    RyIntegralList& list = page.integrals();
    RyConstantSet* constants = page.constants();
    QCOMPARE(replacement(tip, "$equation"), list.Getequation(0, constants));
    QCOMPARE(replacement(tip, "$integral"), list.Getintegral(0, constants));
    QVERIFY(replacement(tip, "$equation").startsWith(QStringLiteral("int(")));
    if (areaLine) {
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1), QCoreApplication::translate("QObject", "Area") + QStringLiteral(" = $area"));
        QCOMPARE(replacement(tip, "$area"), list.Getarea(0, constants));
    } else {
        QCOMPARE(lines.size(), 1);
        QCOMPARE(replacement(tip, "$area"), QStringLiteral("<none>"));
    }
}

// Over a solid of revolution the 3D tip names the integral, the axis and the
// volume.
void TestGraphTips::volumeTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=sqrt(x)+1" });
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("1");
    integral->toText = QStringLiteral("3");
    integral->rotation = 1;
    QCOMPARE(page.AddIntegral(integral), 0);
    paintedPage(page, 600, 450);
    QVERIFY(page.in3DMode());
    // A pixel inside one of the solid's cells, large enough to aim at.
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
    QVERIFY(!inside.isNull());
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTip3D(tip, RyAllFormatPoint(inside, inside, RyPoint())));
    QCOMPARE(tip.ObjectType, qint32(POI_HIT_SOLID));
    QCOMPARE(plainText(tip).trimmed().split(QLatin1Char('\n')),
        QStringList({ QCoreApplication::translate("QObject", "Volume of $equation"),
            QStringLiteral("$around"), QString(QChar(0x2248)) + QStringLiteral(" $volume") }));
    RyIntegralList& list = page.integrals();
    QCOMPARE(replacement(tip, "$around"), QCoreApplication::translate("QObject", "rotated around x axis"));
    QCOMPARE(replacement(tip, "$volume"), list.getVolume(0, page.constants()));
    QCOMPARE(replacement(tip, "$equation"), list.Getequation(0, page.constants()));
    // pi times the integral of (sqrt(x) + 1)^2 from 1 to 3.
    QVERIFY(std::abs(integral->volume - 36.43) < 0.05);

    // Beside the solid: no volume tip.
    const QPoint corner(2, 2);
    RyAnnotation none(&page.annotationOptions());
    QVERIFY(!page.CheckGraphTip3D(none, RyAllFormatPoint(corner, corner, RyPoint())));
}

void TestGraphTips::slopeAndParameterPoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("key");
    QTest::newRow("slope at") << 30 << "= $slope"
                              << "$slope";
    QTest::newRow("point of a parametric curve") << 37 << "t = $parameter"
                                                 << "$parameter";
}

void TestGraphTips::slopeAndParameterPoints()
{
    QFETCH(int, kind);
    QFETCH(QString, lastLine);
    QFETCH(QString, key);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    paintedPage(page, 400, 400);
    // A point of the curve's own list, away from everything else.
    RyPointOfInterest point;
    point.type = kind;
    point.fn = 0;
    point.id = 0;
    point.point = RyPoint(5, -5);
    point.screenPoint = page.plane().S(point.point).toQPointF();
    point.parameter = -0.25;
    page.functions()[0].pointsOfInterest.append(point);

    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, 5, -5)));
    QCOMPARE(tip.ObjectType, kind);
    QCOMPARE(tip.Options.AnchorType, 5);
    const QStringList lines = plainText(tip).split('\n');
    QCOMPARE(lines.last().trimmed(), lastLine);
    QCOMPARE(replacement(tip, key), QStringLiteral("-0") + QLocale().decimalPoint() + QStringLiteral("25"));
    if (kind == 30)
        QCOMPARE(lines.size(), 1);
}

void TestGraphTips::pointOnPlaneTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.GetPointOnPlaneTip(tip, pointerAt(page, 2.1, 2.9)));
    QCOMPARE(tip.ObjectType, 13);
    QVERIFY(std::abs(tip.AnchorPoint.x - 2) < 1e-9 && std::abs(tip.AnchorPoint.y - 3) < 1e-9);
    const QString s = QString(RyLocaleInfo().argumentSeparator);
    QCOMPARE(replacement(tip, "$point"), "( 2 " + s + " 3 )");

    RyAnnotation untouched(&page.annotationOptions());
    untouched.Origin = QStringLiteral("mine");
    const QPoint outside(-50, -50);
    QVERIFY(page.GetPointOnPlaneTip(untouched, RyAllFormatPoint(outside, outside, RyPoint())));
    QCOMPARE(untouched.Origin, QStringLiteral("mine"));
    QCOMPARE(untouched.ObjectType, 0);
}

void TestGraphTips::functionTipIn3D()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "z=x+y" });
    page.functions()[1].options.ShowDerivative = true;
    paintedPage(page, 400, 400);
    QVERIFY(page.in3DMode());
    // The middle of the picture lies on the plane z = x + y.
    const QPoint middle(200, 200);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTip3D(tip, RyAllFormatPoint(middle, middle, page.plane().L(QPointF(middle)))));
    QCOMPARE(tip.ObjectType, 24);
    QCOMPARE(tip.FunctionIndex, 1);
    QCOMPARE(plainText(tip).trimmed(), QStringLiteral("$f1"));
    QCOMPARE(tip.Anchor, QPointF(middle));
    QCOMPARE(tip.Options.AnchorType, 0);
    QCOMPARE(tip.Origin, QStringLiteral("RyG4"));

    // Outside the picture: nothing.
    const QPoint corner(2, 2);
    RyAnnotation none(&page.annotationOptions());
    QVERIFY(!page.CheckGraphTip3D(none, RyAllFormatPoint(corner, corner, RyPoint())));
}

void TestGraphTips::hoverDrawsTheTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    const QImage before = paintedPage(page, 400, 400);
    const RyAllFormatPoint at = pointerAt(page, 2, 4);
    QMouseEvent move(QEvent::MouseMove, QPointF(at.pixelPosition), QPointF(at.pixelPosition),
        QPointF(at.pixelPosition), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    page.mouseMoveEvent(&move);
    QVERIFY(page.tip().Visible);
    const QImage after = shownPage(page, 400, 400);
    after.save(ryTestOutputPath(QStringLiteral("graphtip-hover.png")));
    // The box is filled in the curve's colour, lightened.
    const QColor box = LightenColor(penColour(page, 0), 0.9);
    int boxPixels = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            boxPixels += after.pixelColor(x, y) == box && before.pixelColor(x, y) != box;
    QVERIFY2(boxPixels > 200, qPrintable(QString::number(boxPixels)));

    // Away from the curve the tip goes again.
    const RyAllFormatPoint away = pointerAt(page, 5, -5);
    QMouseEvent leave(QEvent::MouseMove, QPointF(away.pixelPosition), QPointF(away.pixelPosition),
        QPointF(away.pixelPosition), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    page.mouseMoveEvent(&leave);
    QVERIFY(!page.tip().Visible);
}

void TestGraphTips::tangentTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    page.AddDerivative(tangent);
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    // On the tangent y = 2x - 1, far from the curve.
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, -3, -7)));
    QCOMPARE(tip.ObjectType, 17);
    QCOMPARE(plainText(tip), QStringLiteral("$equation\n\n$tangentline\n\nNormal\n$normalline"));
    RyConstantSet* constants = page.constants();
    QCOMPARE(replacement(tip, "$equation"), page.tangents().GetDisplayDerivative(0, constants));
    QVERIFY(replacement(tip, "$equation").startsWith("d/dx "));
    QCOMPARE(replacement(tip, "$tangentline"), page.tangents().GetDisplayTangentLine(0, constants));
    QCOMPARE(replacement(tip, "$normalline"), page.tangents().GetDisplayNormalLine(0, constants));
    QVERIFY(replacement(tip, "$tangentline").contains('2'));
    QCOMPARE(tip.Options.RectBrush.color(), LightenColor(penColour(page, 0), 0.9));
    RyPointOfInterest linked;
    linked.LoadFromTipString(RyParameterString(tip.ParameterString));
    QCOMPARE(linked.type, 17);
    QCOMPARE(int(linked.id), 0);
    // Anchored on the line.
    QVERIFY(std::abs(linked.point.y - (2 * linked.point.x - 1)) < 1e-4);
}

// Slopes, intercepts and normals as the tip and the tangent list show them,
// against their closed forms, at two sizes of the page.
void TestGraphTips::tangentValues_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("at");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("slope");
    // Where the pointer finds the tangent, far from the curve.
    QTest::addColumn<double>("pointerX");

    const double e = std::exp(1.0);
    QTest::newRow("x^3 - 3x at 2") << "y=x^3-3x"
                                   << "2" << 2.0 << 2.0 << 9.0 << 1.2;
    QTest::newRow("e^x at 1") << "y=e^x"
                              << "1" << 1.0 << e << e << -1.0;
    QTest::newRow("e^x at 3") << "y=e^x"
                              << "3" << 3.0 << e * e * e << e * e * e << 2.0;
    QTest::newRow("sin x at pi/3, radians") << "y=sin(x)"
                                            << "pi/3" << M_PI / 3 << std::sqrt(3.0) / 2 << 0.5 << -4.0;
    QTest::newRow("x^3 - 3x at 1: horizontal, the normal vertical") << "y=x^3-3x"
                                                                    << "1" << 1.0 << -2.0 << 0.0 << 4.0;
}

void TestGraphTips::tangentValues()
{
    QFETCH(QString, entry);
    QFETCH(QString, at);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, slope);
    QFETCH(double, pointerX);
    const double intercept = y - slope * x;
    const QString normal = slope == 0 ? "x = " + RyC(x, -1) : lineText(-1 / slope, y + x / slope);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        addEntries(page, { entry });
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = at;
        tangent->showNormal = true;
        page.AddDerivative(tangent);
        paintedPage(page, size.width(), size.height());
        RyAnnotation tip(&page.annotationOptions());
        QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, pointerX, slope * pointerX + intercept)));
        QCOMPARE(tip.ObjectType, 17);
        RyConstantSet* constants = page.constants();
        QVERIFY2(
            tangent->derivativeText.endsWith(") = " + RyC(slope, -1)), qPrintable(tangent->derivativeText));
        QCOMPARE(replacement(tip, "$equation"), page.tangents().GetDisplayDerivative(0, constants));
        QCOMPARE(replacement(tip, "$tangentline"),
            Substitute(lineText(slope, intercept), constants, EP_FUNCTIONS));
        QCOMPARE(replacement(tip, "$normalline"), Substitute(normal, constants, EP_FUNCTIONS));
        QCOMPARE(page.tangents().Getslope(0), RyC(slope, 4));
        QCOMPARE(page.tangents().Getintercept(0), RyC(intercept, 4));
    }
}

// The name and coordinates of the point of interest under the pointer,
// against closed forms, at two sizes of the page.
void TestGraphTips::pointOfInterestValues_data()
{
    QTest::addColumn<QString>("entry");
    // "xMin xMax yMin yMax", or "" for the page's own ranges.
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("places");
    QTest::addColumn<RyPoint>("pointer");
    // The first name in the tip, or "" where no point of interest lies.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("coordinates");

    // Coordinates of a thousandth and less, on pages whose scale shows them.
    const QString fine = "0.99 1.01 -0.0005 0.0015";
    QTest::newRow("fine page: minimum of (x-1)^2 + 0.0005")
        << "y=(x-1)^2+0.0005" << fine << 2 << RyPoint(1, 0.0005) << "Local Minimum"
        << "( 1 , 0.0005 )";
    const QString fineBoth = "-0.001 0.002 -0.0005 0.0015";
    QTest::newRow("fine page: x intercept of y = x - 0.0005")
        << "y=x-0.0005" << fineBoth << 2 << RyPoint(0.0005, 0) << "x Intercept"
        << "( 0.0005 , 0 )";
    QTest::newRow("fine page: y intercept of y = x - 0.0005")
        << "y=x-0.0005" << fineBoth << 2 << RyPoint(0, -0.0005) << "y Intercept"
        << "( 0 , -0.0005 )";
    QTest::newRow("ordinary page: a thousandth and less is 0")
        << "y=x^2+0.0005"
        << "" << 2 << RyPoint(0, 0.0005) << "y Intercept"
        << "( 0 , 0 )";

    // Turning points and inflections to six places.
    QTest::newRow("x^3 - 3x: minimum") << "y=x^3-3x"
                                       << "" << 6 << RyPoint(1, -2) << "Local Minimum"
                                       << "( 1 , -2 )";
    QTest::newRow("x + 1/x: minimum") << "y=x+1/x"
                                      << "" << 6 << RyPoint(1, 2) << "Local Minimum"
                                      << "( 1 , 2 )";
    QTest::newRow("(x-1)^3 + x: inflection") << "y=(x-1)^3+x"
                                             << "" << 6 << RyPoint(1, 1) << "Point of Inflection"
                                             << "( 1 , 1 )";
    QTest::newRow("sin x: inflection at pi, radians") << "y=sin(x)"
                                                      << "" << 6 << RyPoint(M_PI, 0) << "x Intercept"
                                                      << "( 3.141593 , 0 )";
    // Inflections to six places on pages that sample closely.
    const QString close = "-1.5 1.5 -0.5 1.5";
    QTest::newRow("e^(-x²/2): inflection at -1")
        << "y=e^(-x²/2)" << close << 6 << RyPoint(-1, 0.606531) << "Point of Inflection"
        << "( -1 , 0.606531 )";
    QTest::newRow("e^(-x²/2): inflection at 1")
        << "y=e^(-x²/2)" << close << 6 << RyPoint(1, 0.606531) << "Point of Inflection"
        << "( 1 , 0.606531 )";
    QTest::newRow("e^(-x²/2): inflection at 1, x from -3 to 3")
        << "y=e^(-x²/2)"
        << "-3 3 -1 2" << 6 << RyPoint(1, 0.606531) << "Point of Inflection"
        << "( 1 , 0.606531 )";
    QTest::newRow("1/(1 + x²): inflection at -1/sqrt 3")
        << "y=1/(1+x²)" << close << 6 << RyPoint(-0.57735, 0.75) << "Point of Inflection"
        << "( -0.57735 , 0.75 )";
    QTest::newRow("1/(1 + x²): inflection at 1/sqrt 3")
        << "y=1/(1+x²)" << close << 6 << RyPoint(0.57735, 0.75) << "Point of Inflection"
        << "( 0.57735 , 0.75 )";
    // The turns of fast oscillations, each named by how the slope changes
    // sign about it.
    QTest::newRow("2 sin(x²): a minimum at -7.83") << "y = 2 sin (x²)"
                                                   << "" << 6 << RyPoint(-7.826944, -2) << "Local Minimum"
                                                   << "( -7.826944 , -2 )";
    QTest::newRow("2 sin(x²) + cos(x²): a minimum at 6.94")
        << "y = 2 sin (x²) + cos (x²)"
        << "" << 6 << RyPoint(6.944857, -2.236068) << "Local Minimum"
        << "( 6.944857 , -2.236068 )";
    QTest::newRow("(x-1)^4 + 2: a flat minimum") << "y=(x-1)^4+2"
                                                 << "" << 2 << RyPoint(1, 2) << "Local Minimum"
                                                 << "( 1 , 2 )";

    // Every place where the curve meets the x axis: where it touches it,
    // ends on it or has a corner on it.
    QTest::newRow("(x - 2)^2: touching the x axis") << "y=(x-2)^2"
                                                    << "" << 6 << RyPoint(2, 0) << "x Intercept"
                                                    << "( 2 , 0 )";
    QTest::newRow("sin^2 x: touching it at pi") << "y=sin(x)^2"
                                                << "" << 6 << RyPoint(M_PI, 0) << "x Intercept"
                                                << "( 3.141593 , 0 )";
    QTest::newRow("sqrt(x + 4): ending on it") << "y=sqrt(x+4)"
                                               << "" << 6 << RyPoint(-4, 0) << "x Intercept"
                                               << "( -4 , 0 )";
    QTest::newRow("|x - 1|: a corner on it") << "y=abs(x-1)"
                                             << "" << 6 << RyPoint(1, 0) << "x Intercept"
                                             << "( 1 , 0 )";
    QTest::newRow("|x - 1| + 2: the corner is the minimum") << "y=abs(x-1)+2"
                                                            << "" << 6 << RyPoint(1, 2) << "Local Minimum"
                                                            << "( 1 , 2 )";
    QTest::newRow("x = (y - 1)^2: touching the y axis") << "x=(y-1)^2"
                                                        << "" << 6 << RyPoint(0, 1) << "y Intercept"
                                                        << "( 0 , 1 )";

    // None where there is none: a straight line has no inflection, and the
    // pole of tan x no flat inflection.
    QTest::newRow("falling line") << "y=3-x"
                                  << "" << 2 << RyPoint(2, 1) << ""
                                  << "";
    QTest::newRow("falling line on a domain") << "y=3-x; 1<=x<=3"
                                              << "" << 2 << RyPoint(2, 1) << ""
                                              << "";

    // Vertical asymptotes where a logarithm ends, at the end itself.
    QTest::newRow("ln(x - 2): asymptote at 2") << "y=ln(x-2)"
                                               << "" << 6 << RyPoint(2, 0) << "Vertical Asymptote"
                                               << "x = 2";
    // Whether the curve leaves the page before its end or is drawn down to
    // it.
    for (const char* reach : { "2", "5", "10" })
        QTest::addRow("ln(x + 1): asymptote at -1, y from -%s to %s", reach, reach)
            << "y=ln(x+1)" << QStringLiteral("-10 10 -%1 %1").arg(QLatin1String(reach)) << 6 << RyPoint(-1, 0)
            << "Vertical Asymptote"
            << "x = -1";
    QTest::newRow("tan x: asymptote at pi/2, radians")
        << "y=tan(x)"
        << "" << 6 << RyPoint(M_PI / 2, 0) << "Vertical Asymptote"
        << "x = 1.570796";

    // On a page in degrees or grads, right to ten places: every angle turns
    // by π/180 or π/200 (a ten-digit factor such as 57.29577951 puts the
    // root of 2 sin x − 1 at 29.9999999984).
    QTest::newRow("2 sin x − 1: root at 30 degrees")
        << "y=2sin(x)-1"
        << "degrees -90 270 -4 4" << 10 << RyPoint(30, 0) << "x Intercept"
        << "( 30 , 0 )";
    QTest::newRow("2 + 4 cos 3x: root at 40 degrees")
        << "y=2+4cos(3x)"
        << "degrees -90 270 -7 7" << 10 << RyPoint(40, 0) << "x Intercept"
        << "( 40 , 0 )";
    QTest::newRow("2 + 4 cos(3x + 601.5): its value at 0")
        << "y=2+4cos(3x+601.5)"
        << "degrees -90 270 -7 7" << 10 << RyPoint(0, 0.091364959) << "y Intercept"
        << "( 0 , 0.091364959 )";
    QTest::newRow("tan x − 1: root at 50 grads")
        << "y=tan(x)-1"
        << "grads -50 150 -4 4" << 10 << RyPoint(50, 0) << "x Intercept"
        << "( 50 , 0 )";
}

void TestGraphTips::pointOfInterestValues()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(int, places);
    QFETCH(RyPoint, pointer);
    QFETCH(QString, name);
    QFETCH(QString, coordinates);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        setUpDecimalPage(page, ranges, places);
        addEntries(page, { entry });
        page.functions()[0].options.VAsym = true;
        paintedPage(page, size.width(), size.height());
        RyAnnotation tip(&page.annotationOptions());
        const bool found = page.CheckGraphTipRyD(tip, pointerAt(page, pointer.x, pointer.y));
        const QString where = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        if (name.isEmpty()) {
            QVERIFY2(!found || tip.ObjectType == 24,
                qPrintable(where + ": " + plainText(tip) + " " + replacement(tip, "$point")));
            continue;
        }
        QVERIFY2(found, qPrintable(where));
        QVERIFY2(plainText(tip).startsWith(name), qPrintable(where + ": " + plainText(tip)));
        const QString separator = QStringLiteral(" %1 ").arg(RyLocaleInfo().argumentSeparator);
        QCOMPARE(replacement(tip, "$point"), ryLocalised(QString(coordinates).replace(" , ", separator)));
    }
}

void TestGraphTips::noPointWhereTheFunctionHasNone_data()
{
    QTest::addColumn<QString>("entry");
    // "xMin xMax yMin yMax", or "" for the page's own ranges.
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<RyPoint>("pointer");
    // The tip's lines, "$point" filled in; "" where no point of interest
    // lies (the tip names the curve, or nothing).
    QTest::addColumn<QString>("shown");
    QTest::newRow("x ln x: no x intercept at the origin") << "y=x ln x"
                                                          << "-2 2 -1 1" << RyPoint(0, 0) << "";
    QTest::newRow("x ln x: its root at 1") << "y=x ln x"
                                           << "-2 2 -1 1" << RyPoint(1, 0) << "x Intercept\n( 1 , 0 )";
    QTest::newRow("x² ln|x|: no maximum at the origin") << "y=x^2 ln(abs(x))"
                                                        << "-2 2 -1 1" << RyPoint(0, 0) << "";
    QTest::newRow("x²; 0 < x <= 2: the open end is no y intercept")
        << "y=x^2; 0<x<=2"
        << "-2 2 -1 4" << RyPoint(0, 0) << "( 0 , 0 )";
    QTest::newRow("x²; 1 < x <= 2: no y intercept off the curve") << "y=x^2; 1<x<=2"
                                                                  << "-2 2 -1 4" << RyPoint(0, 0) << "";
    QTest::newRow("sin x / x: the hole is no maximum")
        << "y=sin(x)/x"
        << "" << RyPoint(0, 1) << "Point Discontinuity\n( 0 , 1 )";
    QTest::newRow("sqrt(x² - 3): closed ends on the axis")
        << "y=sqrt(x^2-3)"
        << "" << RyPoint(std::sqrt(3.0), 0) << "x Intercept\n( 1.732051 , 0 )";
}

// Where a function has no value there is no intercept and no extreme: a
// hole and an open end are shown as what they are, at any page size.
void TestGraphTips::noPointWhereTheFunctionHasNone()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(RyPoint, pointer);
    QFETCH(QString, shown);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        const ShownTip tip = tipAt({ entry }, ranges, size, pointer);
        if (shown.isEmpty()) {
            QVERIFY2(!tip.found || tip.kind == POI_ON_FUNCTION, qPrintable(tip.where));
            continue;
        }
        QVERIFY2(tip.found, qPrintable(tip.where));
        QCOMPARE(tip.text, localisedPoint(shown));
    }
}

void TestGraphTips::boundariesAreNotTheirOwnAsymptotes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<RyPoint>("pointer");
    // The first name in the tip, or "" for the tip of the entry (`fn`)
    // itself: its text as typed.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fn");
    QTest::addColumn<QString>("shown");

    // The bounds of a chain, of the same links typed on lines of their
    // own, and of one inequality are lines, not lines they tend to.
    QTest::newRow("-1 < y < 2: upper bound")
        << QStringList { "-1<y<2" } << RyPoint(3, 2) << "" << 0 << "-1<y<2";
    QTest::newRow("-1 < y < 2: lower bound")
        << QStringList { "-1<y<2" } << RyPoint(-3, -1) << "" << 0 << "-1<y<2";
    QTest::newRow("-1 < y, y < 2") << QStringList { "-1<y", "y<2" } << RyPoint(3, 2) << "" << 1 << "y<2";
    QTest::newRow("y <= 2") << QStringList { "y<=2" } << RyPoint(3, 2) << "" << 0 << "y<=2";
    QTest::newRow("y = 2") << QStringList { "y=2" } << RyPoint(3, 2) << "" << 0 << "y=2";
    // A bound that tends to a line has it as its asymptote.
    QTest::newRow("y < 2 + 1/x") << QStringList { "y<2+1/x" } << RyPoint(-8, 2) << "Horizontal Asymptote" << 0
                                 << "y = 2";
    QTest::newRow("y = 2 + 1/x") << QStringList { "y=2+1/x" } << RyPoint(-8, 2) << "Horizontal Asymptote" << 0
                                 << "y = 2";
}

// With the asymptotes shown, the tip over a bound that is a line names the
// entry; at two sizes of the page.
void TestGraphTips::boundariesAreNotTheirOwnAsymptotes()
{
    QFETCH(QStringList, entries);
    QFETCH(RyPoint, pointer);
    QFETCH(QString, name);
    QFETCH(int, fn);
    QFETCH(QString, shown);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        page.graphOptions().FROnly = true;
        addEntries(page, entries);
        for (RyFunction5& function : page.functions()) {
            function.options.VAsym = true;
            function.options.HAsym = true;
        }
        paintedPage(page, size.width(), size.height());
        for (const RyFunction5& function : page.functions()) {
            for (const RyPointOfInterest& point : function.pointsOfInterest)
                QVERIFY2(!name.isEmpty() || point.type != POI_HORIZONTAL_ASYMPTOTE,
                    qPrintable(function.options.Entered));
        }
        RyAnnotation tip(&page.annotationOptions());
        const QString where = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        QVERIFY2(page.CheckGraphTipRyD(tip, pointerAt(page, pointer.x, pointer.y)), qPrintable(where));
        if (name.isEmpty()) {
            QVERIFY2(tip.ObjectType == 24, qPrintable(where + ": " + plainText(tip)));
            QCOMPARE(tip.FunctionIndex, fn);
            QCOMPARE(replacement(tip, "$f1"), shown.toHtmlEscaped());
        } else {
            QVERIFY2(plainText(tip).startsWith(name), qPrintable(where + ": " + plainText(tip)));
            QCOMPARE(replacement(tip, "$point"), ryLocalised(shown));
        }
    }
}

void TestGraphTips::namesOnlyWhereTheyHold_data()
{
    QTest::addColumn<QStringList>("entries");
    // "xMin xMax yMin yMax".
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<RyPoint>("pointer");
    // The tip's lines, "$point" filled in, at 6 places.
    QTest::addColumn<QString>("shown");

    // Flat to the last bit far from its dip, where rounding alone sets the
    // sign of the sampled slope: inflections only at 2 ± 1/√2.
    const QStringList dip { "f(x) = 4 − e^(−(x − 2)²)" };
    const double inflectionHeight = 4 - std::exp(-0.5);
    QTest::newRow("4 - e^(-(x-2)²): lower inflection")
        << dip << "-10 10 -10 10" << RyPoint(2 - M_SQRT1_2, inflectionHeight)
        << "Point of Inflection\n( 1.292893 , 3.393469 )";
    QTest::newRow("4 - e^(-(x-2)²): upper inflection")
        << dip << "-10 10 -10 10" << RyPoint(2 + M_SQRT1_2, inflectionHeight)
        << "Point of Inflection\n( 2.707107 , 3.393469 )";

    // The ends of a closed domain: the curve goes on to one side only, so
    // neither end is an inflection, though f'' = 2 sin x is 0 there.
    const QStringList closed { "y = x − 2 sin x; 0 ≤ x ≤ 2π" };
    QTest::newRow("x - 2 sin x on [0, 2π]: low end")
        << closed << "-10 10 -10 10" << RyPoint(0, 0) << "y Intercept\nx Intercept\n( 0 , 0 )";
    QTest::newRow("x - 2 sin x on [0, 2π]: high end")
        << closed << "-10 10 -10 10" << RyPoint(2 * M_PI, 2 * M_PI) << "( 6.283185 , 6.283185 )";
    QTest::newRow("x - 2 sin x on [0, 2π]: the inflection inside")
        << closed << "-10 10 -10 10" << RyPoint(M_PI, M_PI) << "Point of Inflection\n( 3.141593 , 3.141593 )";

    // Where two pieces meet, each ends: neither has an inflection or a
    // turning point there, and a piece that leaves the point out (an open
    // end) does not cross the other there.
    QTest::newRow("corner of x cos x and √(x² + x⁴)")
        << QStringList { "f(x) = x cos x; x ≥ 0", "f(x) = √(x² + x⁴); x < 0" } << "-1 1 -1 1" << RyPoint(0, 0)
        << "y Intercept\nx Intercept\n( 0 , 0 )";
    QTest::newRow("end of x³ - 7x² beside x³ cos(1/x)")
        << QStringList { "f(x) = x³ − 7x²; x ≤ 0", "f(x) = x³ cos(1/x); x > 0" } << "-10 10 -10 10"
        << RyPoint(0, 0) << "y Intercept\nx Intercept\n( 0 , 0 )";
    QTest::newRow("meeting of -x + 2 (open) and x² (closed)")
        << QStringList { "f(x) = −x + 2; x < 1", "f(x) = x²; x ≥ 1" } << "-10 10 -10 10" << RyPoint(1, 1)
        << "( 1 , 1 )";
    // The crossing on its own pixel: where a domain ends beside it on a page
    // in degrees, and where two links of one chain of inequalities meet.
    const QStringList tangent { "y = tan θ + 0.5; 0 < θ < 90", "y = 1.5" };
    QTest::newRow("tan θ + 1/2 on 0..90 with 3/2, degrees, x -100..100")
        << tangent << "degrees -100 100 -1 4" << RyPoint(45, 1.5) << "Point of Intersection\n( 45 , 1.5 )";
    QTest::newRow("tan θ + 1/2 on 0..90 with 3/2, degrees, x -10..100")
        << tangent << "degrees -10 100 -1 4" << RyPoint(45, 1.5) << "Point of Intersection\n( 45 , 1.5 )";
    QTest::newRow("a corner of two links of 2y² − 1 ≤ x ≤ y²") << QStringList { "2y² − 1 ≤ x ≤ y²",
        "|y| ≤ 1" } << "-2 2 -2 2" << RyPoint(1, 1) << "Point of Intersection\n( 1 , 1 )";
    // Crossings of a relation the page traces, of parametric curves, and
    // where the boundaries of two inequalities touch.
    QTest::newRow("the ellipse by its foci on y = 0")
        << QStringList { "√((x − 3)² + y²) + √((x − 9)² + y²) = 12", "y = 0" } << "-2 14 -7 7"
        << RyPoint(12, 0) << "Point of Intersection\n( 12 , 0 )";
    QTest::newRow("two vector lines")
        << QStringList { "r(t) = ⟨1 + t, 3 + t⟩; −5 ≤ t ≤ 5", "r(t) = ⟨1 + t, 1 + 3t⟩; −5 ≤ t ≤ 5" }
        << "-3 6 -3 8" << RyPoint(2, 4) << "Point of Intersection\n( 2 , 4 )";
    QTest::newRow("y ≥ x² + 1 touching y ≤ 2x") << QStringList { "y ≥ x² + 1", "y ≤ 2x" } << "-2 4 -2 6"
                                                << RyPoint(1, 2) << "Point of Intersection\n( 1 , 2 )";
}

// A point is named only where its definition holds on the curve as drawn:
// no inflection where rounding alone bends the curve, no inflection or
// turning point at an end of a domain, no crossing with a piece that
// leaves the point out; at two sizes of the page.
void TestGraphTips::namesOnlyWhereTheyHold()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, ranges);
    QFETCH(RyPoint, pointer);
    QFETCH(QString, shown);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        const ShownTip tip = tipAt(entries, ranges, size, pointer);
        QVERIFY2(tip.found, qPrintable(tip.where));
        QCOMPARE(tip.text, localisedPoint(shown));
    }
}

// 4 - e^(-(x - 2)²) is 4 to the last bit from about x = -3.9 on to the
// left, and within a few of its last bits well beyond that, where rounding
// alone sets the sign of a sampled slope: its two inflections and its
// minimum are its only turning points and inflections, at any page size.
// A turn's tip shows an exact form only where it is the turn's own number,
// and its decimals no further than they are known, exact forms on or off,
// at two sizes of the page.
void TestGraphTips::exactFormsOnlyOfTheirNumber_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<RyPoint>("pointer");
    QTest::addColumn<QString>("shown");
    // Whether the tip shows decimals only.
    QTest::addColumn<bool>("decimals");

    // (3 + √21)/2 = 3.791287847, which 53e/38 = 3.791287813 is not.
    const RyPoint top((3 + std::sqrt(21.0)) / 2, 1.263762616);
    for (const char* ranges : { "", "3.7 12 0 2" })
        QTest::addRow("(x² + 2x)/(x² + 3): maximum, window '%s'", ranges)
            << "h(x) = (x² + 2x)/(x² + 3)" << QString(ranges) << top
            << "Local Maximum\n( 3.791288 , 1.263763 )" << false;
    // Its place some tenths off where the search knows it no further.
    for (const bool decimals : { false, true })
        for (const char* ranges : { "-10000000000 10000000000 -10000000000 10000000000",
                 "-2050000000 3000000000 -6000000000 1000000000" })
            QTest::addRow(
                "x²/(x + 10⁹): maximum at -2·10⁹, window '%s'%s", ranges, decimals ? ", decimals" : "")
                << "y = x²/(x + 1000000000)" << QString(ranges) << RyPoint(-2e9, -4e9)
                << "Local Maximum\n( -2000000000 , -4000000000 )" << decimals;
    // Forms that are the turns' own.
    for (const char* ranges : { "", "-1.42 3 -10 10" })
        QTest::addRow("x³ − 6x: maximum at -√2, window '%s'", ranges)
            << "y = x³ − 6x" << QString(ranges) << RyPoint(-std::sqrt(2.0), 4 * std::sqrt(2.0))
            << "Local Maximum\n( -1sr(2) , 4sr(2) )" << false;
}

void TestGraphTips::exactFormsOnlyOfTheirNumber()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(RyPoint, pointer);
    QFETCH(QString, shown);
    QFETCH(bool, decimals);
    for (const QSize size : { QSize(400, 400), QSize(1000, 760) }) {
        const ShownTip tip = tipAt({ entry }, ranges, size, pointer, !decimals);
        QVERIFY2(tip.found, qPrintable(tip.where));
        QCOMPARE(tip.text, localisedPoint(shown));
    }
}

void TestGraphTips::noInflectionWhereTheCurveIsFlat()
{
    for (const QSize size : { QSize(400, 400), QSize(1000, 760), QSize(624, 456) }) {
        for (const QString& ranges : { QStringLiteral("-10 10 -10 10"), QStringLiteral("-40 40 -10 10") }) {
            RyGraphWidget page(nullptr, true, true, 1.0);
            setUpDecimalPage(page, ranges, 6);
            addEntries(page, { "f(x) = 4 − e^(−(x − 2)²)" });
            paintedPage(page, size.width(), size.height());
            QVector<double> inflections, minima, maxima;
            for (const RyPointOfInterest& point : page.functions().at(0).pointsOfInterest) {
                if (point.type == POI_INFLECTION || point.type == POI_HORIZONTAL_INFLECTION)
                    inflections << point.point.x;
                else if (point.type == POI_LOCAL_MINIMUM)
                    minima << point.point.x;
                else if (point.type == POI_LOCAL_MAXIMUM)
                    maxima << point.point.x;
            }
            std::sort(inflections.begin(), inflections.end());
            QString found;
            QDebug(&found) << size << ranges << qSetRealNumberPrecision(17) << inflections << minima
                           << maxima;
            QVERIFY2(inflections.size() == 2 && minima.size() == 1 && maxima.isEmpty(), qPrintable(found));
            QVERIFY2(std::abs(inflections.at(0) - (2 - M_SQRT1_2)) < 1e-9, qPrintable(found));
            QVERIFY2(std::abs(inflections.at(1) - (2 + M_SQRT1_2)) < 1e-9, qPrintable(found));
            QVERIFY2(std::abs(minima.at(0) - 2) < 1e-9, qPrintable(found));
        }
    }
}

void TestGraphTips::rulerTip_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<bool>("exactValues");
    QTest::addColumn<QString>("length");
    QTest::newRow("free ends") << false << true << "6";
    QTest::newRow("both ends attached, exact values") << true << true << "sr(5)";
    QTest::newRow("both ends attached, decimals") << true << false << ryLocalised("2.236");
}

void TestGraphTips::rulerTip()
{
    QFETCH(bool, attached);
    QFETCH(bool, exactValues);
    QFETCH(QString, length);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x/2" });
    page.graphOptions().findExactValues = exactValues;
    auto* ruler = new RyGraphRuler;
    ruler->options.pen.setColor(QColor(0, 128, 0));
    if (attached) {
        // From (0, 0) on the parabola to (2, 1) on the line.
        ruler->functionIndex = 0;
        ruler->startKind = 24;
        ruler->finishFunction = 1;
        ruler->finishKind = 24;
        // Ends on a curve sit at their curve parameters, here their x.
        ruler->startParameter = 0;
        ruler->finishParameter = 2;
        ruler->setStartString(
            QStringLiteral("(0") + RyLocaleInfo().argumentSeparator + QStringLiteral("3)"), AS_RADIANS);
        ruler->setFinishString(
            QStringLiteral("(2") + RyLocaleInfo().argumentSeparator + QStringLiteral("3)"), AS_RADIANS);
    } else {
        ruler->setStartString(
            QStringLiteral("(-8") + RyLocaleInfo().argumentSeparator + QStringLiteral("-4)"), AS_RADIANS);
        ruler->setFinishString(
            QStringLiteral("(-2") + RyLocaleInfo().argumentSeparator + QStringLiteral("-4)"), AS_RADIANS);
    }
    page.AddRuler(ruler);
    paintedPage(page, 400, 400);
    const RyPoint middle(
        (ruler->startPoint.x + ruler->finishPoint.x) / 2, (ruler->startPoint.y + ruler->finishPoint.y) / 2);

    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, middle.x, middle.y)));
    QCOMPARE(tip.ObjectType, 33);
    QCOMPARE(tip.FunctionIndex, attached ? 0 : -1);
    QCOMPARE(plainText(tip).trimmed(), QStringLiteral("$length"));
    QCOMPARE(replacement(tip, "$length"), length);
    QCOMPARE(tip.AnchorPoint, middle);
    const QPointF screen(int((ruler->startScreenPoint.x + ruler->finishScreenPoint.x) / 2),
        int((ruler->startScreenPoint.y + ruler->finishScreenPoint.y) / 2));
    QCOMPARE(tip.Anchor, screen);
    QCOMPARE(tip.Options.RectPen.color(), QColor(0, 128, 0));
    QVERIFY(tip.Anchored && tip.Visible);
    RyPointOfInterest linked;
    linked.LoadFromTipString(RyParameterString(tip.ParameterString));
    QCOMPARE(linked.type, 33);
    QCOMPARE(int(linked.id), 0);
    QCOMPARE(int(linked.fn2), attached ? 1 : -1);

    // Beside the ruler, and beyond its ends, there is no ruler tip.
    RyAnnotation away(&page.annotationOptions());
    page.CheckGraphTipRyD(away, pointerAt(page, ruler->finishPoint.x + 1, ruler->finishPoint.y - 3));
    QVERIFY(away.ObjectType != 33);
}

// The tips of a polar page, at two page sizes: turning points in the polar
// form, radius then angle, crossings as the plane points where the curves
// meet; each anchored where the plane shows its point.
void TestGraphTips::polarPageTips_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<RyPoint>("at");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exactText"); // with exact values found
    QTest::addColumn<QString>("decimalText"); // with two places
    const QString cardioid = QString::fromUtf8("r=2+2cos(θ)");
    const QString circles[] = { QStringLiteral("r=2"), QString::fromUtf8("r=4cos(θ)") };
    QTest::newRow("cardioid's cusp") << QStringList { cardioid } << RyPoint(0, 0) << 14
                                     << "Polar Turning Point"
                                     << "( 0 , pi )"
                                     << "( 0 , pi )";
    QTest::newRow("cardioid's point on the x axis")
        << QStringList { cardioid } << RyPoint(4, 0) << 14 << "Polar Turning Point"
        << "( 4 , 0 )"
        << "( 4 , 0 )";
    QTest::newRow("turning point of θ = f(r)")
        << QStringList { QString::fromUtf8("θ=(r-2)^2+1") } << RyPoint(2 * std::cos(1.0), 2 * std::sin(1.0))
        << 14 << "Polar Turning Point"
        << "( 2 , 1^(rad) )"
        << "( 2 , 1^(rad) )";
    QTest::newRow("crossing of two circles above")
        << QStringList { circles[0], circles[1] } << RyPoint(1, std::sqrt(3.0)) << 8
        << "Point of Intersection"
        << "( 1 , sr(3) )"
        << "( 1 , 1.73 )";
    QTest::newRow("crossing of two circles below")
        << QStringList { circles[0], circles[1] } << RyPoint(1, -std::sqrt(3.0)) << 8
        << "Point of Intersection"
        << "( 1 , -1sr(3) )"
        << "( 1 , -1.73 )";
    QTest::newRow("rose crossing the cardioid at its cusp")
        << QStringList { QString::fromUtf8("r=3cos(2θ)"), cardioid } << RyPoint(0, 0) << 8
        << "Point of Intersection"
        << "( 0 , 0 )"
        << "( 0 , 0 )";
    // The pole is their one common point: one ends there, the other
    // crosses it at another angle.
    QTest::newRow("two polar curves meeting at the pole alone")
        << QStringList { QString::fromUtf8("r=√(cos(2θ))"), QString::fromUtf8("r=2cos(2θ)+1") }
        << RyPoint(0, 0) << 8 << "Point of Intersection"
        << "( 0 , 0 )"
        << "( 0 , 0 )";
}

void TestGraphTips::polarPageTips()
{
    QFETCH(QStringList, entries);
    QFETCH(RyPoint, at);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, exactText);
    QFETCH(QString, decimalText);
    const QString separator = QString(RyLocaleInfo().argumentSeparator);
    for (const bool exact : { true, false }) {
        const QString expected
            = QString(exact ? exactText : decimalText).replace(QLatin1String(" , "), " " + separator + " ");
        for (const QSize size : { QSize(400, 400), QSize(700, 450) }) {
            RyGraphWidget page(nullptr, true, true, 1.0);
            page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
            page.graphOptions().planeOptions.SetPlane(-5, 5, -5, 5);
            page.graphOptions().findExactValues = exact;
            addEntries(page, entries);
            paintedPage(page, size.width(), size.height());
            RyAnnotation tip(&page.annotationOptions());
            QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, at.x, at.y)));
            QCOMPARE(tip.ObjectType, kind);
            QCOMPARE(plainText(tip), name + QStringLiteral("\n$point"));
            QCOMPARE(replacement(tip, "$point"), ryLocalised(expected));
            const QPointF screen = page.plane().S(at).toQPointF();
            QVERIFY2(
                std::abs(tip.Anchor.x() - screen.x()) < 0.01 && std::abs(tip.Anchor.y() - screen.y()) < 0.01,
                qPrintable(QStringLiteral("anchored at (%1, %2), the point is at (%3, %4)")
                               .arg(tip.Anchor.x())
                               .arg(tip.Anchor.y())
                               .arg(screen.x())
                               .arg(screen.y())));
        }
    }
}

// Curves that touch meet at one point, named once where they meet, at two
// page sizes: 3tan(θ - 15°) and tan(θ + 15°) at 45° + 180°k, height √3, and
// 8tan²(x/2) and 1 + sec x where tan²(x/2) = 1/2, height 4.
void TestGraphTips::touchingPointTips_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<RyPoint>("at");
    QTest::addColumn<QString>("decimalText"); // with two places
    QTest::newRow("two tangents in degrees")
        << QStringList { QString::fromUtf8("y=3tan(θ-15)"), QString::fromUtf8("y=tan(θ+15)") }
        << int(AS_DEGREES) << QStringLiteral("-390 390 -11 11") << RyPoint(45, std::sqrt(3.0))
        << "( 45 , 1.73 )";
    QTest::newRow("8tan²(x/2) and 1 + sec x")
        << QStringList { QStringLiteral("y=8tan(x/2)^2"), QStringLiteral("y=1+sec(x)") } << int(AS_RADIANS)
        << QString() << RyPoint(-2 * std::atan(std::sqrt(0.5)) - 2 * M_PI, 4) << "( -7.51 , 4 )";
}

void TestGraphTips::touchingPointTips()
{
    QFETCH(QStringList, entries);
    QFETCH(int, angleSystem);
    QFETCH(QString, ranges);
    QFETCH(RyPoint, at);
    QFETCH(QString, decimalText);
    const QString separator = QString(RyLocaleInfo().argumentSeparator);
    const QString expected = QString(decimalText).replace(QLatin1String(" , "), " " + separator + " ");
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        page.graphOptions().planeOptions.AngleSystem = RyAngleSystem(angleSystem);
        page.graphOptions().findExactValues = false;
        if (!ranges.isEmpty())
            QVERIFY(setPlaneRanges(page.graphOptions().planeOptions, ranges));
        addEntries(page, entries);
        paintedPage(page, size.width(), size.height());
        // Every pixel within the pointer's reach of the point names it.
        for (const QPoint offset :
            { QPoint(0, 0), QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2) }) {
            const RyPoint s = page.plane().S(at);
            const QPoint pixel = QPoint(int(std::lround(s.x)), int(std::lround(s.y))) + offset;
            RyAnnotation tip(&page.annotationOptions());
            QVERIFY(
                page.CheckGraphTipRyD(tip, RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)))));
            QCOMPARE(plainText(tip), QStringLiteral("Point of Intersection\n$point"));
            QCOMPARE(replacement(tip, "$point"), ryLocalised(expected));
        }
        const int named = int(std::count_if(page.intersections().cbegin(), page.intersections().cend(),
            [&at](const RyPointOfInterest& p) { return std::abs(p.point.x - at.x) < 1; }));
        QCOMPARE(named, 1);
    }
}

void TestGraphTips::farPointsShortAndReadBack_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges"); // "xMin xMax yMin yMax", typed
    // A point marked on the curve at this x, or "" for the point of
    // interest under the pointer.
    QTest::addColumn<QString>("markedAt");
    QTest::addColumn<RyPoint>("point"); // where the tip is, as computed here
    QTest::newRow("ln(x + sqrt(x² + 1)) marked at 10^200") << "y = ln(x + √(x² + 1))"
                                                           << "0 2*10^200 0 500"
                                                           << "10^200" << RyPoint(1e200, std::asinh(1e200));
    QTest::newRow("y intercept of sinh 705") << "y = sinh(705)"
                                             << "-10 10 0 2*10^306"
                                             << "" << RyPoint(0, std::sinh(705.0));
    QTest::newRow("x marked at -3*10^20") << "y = x"
                                          << "-6*10^20 0 -6*10^20 0"
                                          << "-3*10^20" << RyPoint(-3e20, -3e20);
    QTest::newRow("-x² marked at 10^100") << "y = -x²"
                                          << "0 2*10^100 -2*10^200 0"
                                          << "10^100" << RyPoint(1e100, -1e200);
    QTest::newRow("x intercept at 3*10^250") << "y = x - 3*10^250"
                                             << "0 6*10^250 -10^250 10^250"
                                             << "" << RyPoint(3e250, 0);
    QTest::newRow("x marked at 10^15 + 1") << "y = x"
                                           << "10^15 10^15+2 10^15 10^15+2"
                                           << "10^15+1" << RyPoint(1e15 + 1, 1e15 + 1);
    QTest::newRow("x marked at 10^12 + 0.5, in fixed notation")
        << "y = x"
        << "10^12 10^12+1 10^12 10^12+1"
        << "10^12+0.5" << RyPoint(1e12 + 0.5, 1e12 + 0.5);
}

// A point far out is tipped in a text that fits the page and reads back,
// read as an entry reads a number, as its coordinates to the places it
// shows: a power of ten beyond the digits a double holds.
void TestGraphTips::farPointsShortAndReadBack()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QString, markedAt);
    QFETCH(RyPoint, point);
    for (const QSize size : { QSize(800, 600), QSize(400, 400) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        setUpDecimalPage(page, ranges, 6);
        addEntries(page, { entry });
        if (!markedAt.isEmpty()) {
            auto* marked = new RyMarkedPoint;
            marked->xText = markedAt;
            marked->yText = QStringLiteral("0");
            marked->functionIndex = 0;
            marked->kind = 24;
            marked->parameter = ReadTypedNumber(markedAt, nullptr, AS_RADIANS).value;
            page.AddMarkedPoint(marked);
        }
        paintedPage(page, size.width(), size.height());
        RyAnnotation tip(&page.annotationOptions());
        const QString where = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        QVERIFY2(page.CheckGraphTipRyD(tip, pointerAt(page, point.x, point.y)), qPrintable(where));
        const QString shown = replacement(tip, "$point");
        QVERIFY2(
            QFontMetrics(tip.Font).horizontalAdvance(shown) < size.width(), qPrintable(where + ": " + shown));
        // The tip names the point it is at, to the rounding its search
        // leaves; its text names that point.
        const RyPoint tipped = tip.AnchorPoint;
        QVERIFY2(std::abs(tipped.x - point.x) <= 1e-12 * std::abs(point.x)
                && std::abs(tipped.y - point.y) <= 1e-12 * std::abs(point.y),
            qPrintable(where + ": " + plainText(tip) + " " + shown));
        const QString separator = QStringLiteral(" %1 ").arg(RyLocaleInfo().argumentSeparator);
        QStringList coordinates = shown.mid(2, shown.size() - 4).split(separator);
        QVERIFY2(coordinates.size() == 2, qPrintable(where + ": " + plainText(tip) + " " + shown));
        for (int i = 0; i < 2; ++i) {
            const QString& text = coordinates.at(i);
            const double value = i == 0 ? tipped.x : tipped.y;
            const TypedNumberReading read = ReadTypedNumber(text, nullptr, AS_RADIANS);
            const double lastPlace = ryLastShownPlace(text, value);
            QVERIFY2(read.form != TypedNumberReading::Refused
                    && std::abs(read.value - value) <= 0.5 * lastPlace + 4e-16 * std::abs(value),
                qPrintable(where + ": " + text + " read as " + QString::number(read.value, 'g', 17) + " for "
                    + QString::number(value, 'g', 17)));
        }
    }
}

// A crossing's tip shows an exact form only where it is the crossing's own
// number: sin 30x = 0.99 at x = 1007.0328071257641, which 5557e/15 =
// 1007.0328080498 is not; 0.99 is 99/100. On a window where its neighbour
// 0.0094 away has a pixel of its own, at two sizes of the page.
void TestGraphTips::crossingExactFormsOnlyOfTheirNumber()
{
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        const ShownTip tip = tipAt({ QStringLiteral("y=sin(30x)"), QStringLiteral("y=0.99") },
            QStringLiteral("1006.9 1007.2 0.9 1.1"), size, RyPoint(1007.0328071257641, 0.99), true);
        QVERIFY2(tip.found && tip.kind == POI_INTERSECTION, qPrintable(tip.where));
        QCOMPARE(tip.text,
            QStringLiteral("Point of Intersection\n") + localisedPoint("( 1007.032807 , (99)/100 )"));
    }
}

// The tip on a crossing's own pixel names the crossing nearest to the
// pointer: y = sin 9x and y = sin x cross 57 times on the default window,
// some a few pixels apart at 800 x 600.
void TestGraphTips::crossingTipNamesTheNearest()
{
    for (const QSize size : { QSize(800, 600), QSize(600, 400) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        setUpDecimalPage(page, QString(), 6);
        addEntries(page, { QStringLiteral("y=sin(9x)"), QStringLiteral("y=sin(x)") });
        paintedPage(page, size.width(), size.height());
        QVERIFY(page.intersections().size() > 50);
        // Every pixel within the pointer's reach of a crossing.
        for (const RyPointOfInterest& crossing : page.intersections()) {
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -2; dy <= 2; ++dy) {
                    const QPoint pixel = QPoint(int(std::lround(crossing.screenPoint.x())),
                                             int(std::lround(crossing.screenPoint.y())))
                        + QPoint(dx, dy);
                    const auto distance = [&pixel](const RyPointOfInterest& p) {
                        return std::hypot(p.screenPoint.x() - pixel.x(), p.screenPoint.y() - pixel.y());
                    };
                    const RyPointOfInterest named = page.FindPointOfIntersection(
                        RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel))));
                    if (named.type != POI_INTERSECTION)
                        continue;
                    for (const RyPointOfInterest& other : page.intersections())
                        QVERIFY2(distance(named) <= distance(other),
                            qPrintable(QStringLiteral("%1 x %2: (%3, %4) named nearer (%5, %6)")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(named.point.x)
                                           .arg(named.point.y)
                                           .arg(other.point.x)
                                           .arg(other.point.y)));
                }
            }
        }
    }
}

QTEST_MAIN(TestGraphTips)
#include "tst_graphtips.moc"
