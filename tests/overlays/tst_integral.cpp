#include "OldArchiveBytes.h"
#include "RyTestSupport.h"
#include "tests/overlays/DocumentStreams.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/RyFunction5.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyOptionIntegral.h"

#include <QBuffer>
#include <QtTest>

#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

using DocumentStreams::bytesOf;
using DocumentStreams::readWith;
using Read = DocumentStreams::Reading;

using Method = RyIntegralFunction::RenderType;

constexpr int PageWidth = 640;
constexpr int PageHeight = 480;

// A page of typed entries, painted into a picture about 600 pixels wide
// when an integral is added (or at the sizes a test paints it at).
struct IntegralPage {
    explicit IntegralPage(const QStringList& entries)
        : page(nullptr, true, true, 1.0)
    {
        addEntries(page, entries);
    }

    void paint() { picture = paintedPage(page, PageWidth, PageHeight); }

    // Adds an integral of function `fn` and paints the page with it.
    RyIntegralFunction* add(int fn, const QString& from, const QString& to, int method = Method::Exact,
        const QString& divisions = QStringLiteral("10"), int second = -1, bool againstY = false)
    {
        RyIntegralFunction* integral = place(fn, from, to, method, divisions, second, againstY);
        paint();
        return integral;
    }

    // The same without the paint.
    RyIntegralFunction* place(int fn, const QString& from, const QString& to, int method = Method::Exact,
        const QString& divisions = QStringLiteral("10"), int second = -1, bool againstY = false)
    {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = fn;
        integral->secondIndex = second;
        integral->againstYAxis = againstY;
        integral->fromText = from;
        integral->toText = to;
        integral->renderType = method;
        integral->divisions = divisions;
        if (page.AddIntegral(integral) < 0) {
            // Not taken: keep it alive with the page for the test to inspect.
            page.integrals().push_back(integral);
            page.SetAllChange();
        }
        return integral;
    }

    // The page regenerated in full at `size`, as a window resized to it.
    void paintAt(QSize size)
    {
        page.SetAllChange();
        picture = paintedPage(page, size.width(), size.height());
    }

    void setConstant(const char* name, double value)
    {
        page.constants()->constant(QLatin1String(name))->setValue(value);
        page.SetAllChange();
    }

    void setXRange(const QString& min, const QString& max)
    {
        RyOptionAxis5& x = page.graphOptions().planeOptions.xAxisOptions;
        x.Min = min;
        x.Max = max;
        page.SetAllChange();
        paint();
    }

    void setYRange(const QString& min, const QString& max)
    {
        RyOptionAxis5& y = page.graphOptions().planeOptions.yAxisOptions;
        y.Min = min;
        y.Max = max;
        page.SetAllChange();
        paint();
    }

    RyAllFormatPoint pointerAt(double x, double y)
    {
        const RyPoint s = page.plane().S(RyPoint(x, y));
        const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
        return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
    }

    double screenWidth(double a, double b)
    {
        return std::abs(page.plane().S(RyPoint(b, 0)).x - page.plane().S(RyPoint(a, 0)).x);
    }

    RyGraphWidget page;
    QImage picture;
};

// The number of places a shown number has.
int shownPlaces(const QString& shown)
{
    const int sign = shown.indexOf(QLocale().decimalPoint());
    return sign < 0 ? 0 : int(shown.size()) - sign - 1;
}

// The number of digits a shown number has from its first that is not 0.
int shownDigits(const QString& shown)
{
    int digits = 0;
    for (const QChar c : shown)
        digits += c.isDigit() && (digits > 0 || c != QLatin1Char('0'));
    return digits;
}

QString methodName(int method)
{
    static const char* const names[]
        = { "Integral", "Trapezium", "Simpson's Rule", "Minimum", "Maximum", "Midpoint", "Left", "Right" };
    return QString::fromLatin1(names[method]);
}

// An integral whose every stored field differs from the default.
void fillStoredFields(RyIntegralFunction& integral)
{
    integral.reserved = 7;
    integral.betweenFunctions = true;
    integral.fromText = QStringLiteral("-pi/2");
    integral.toText = QStringLiteral("2a");
    integral.functionIndex = 3;
    integral.secondIndex = 1;
    integral.signedValue = -1.25;
    integral.area = 2.5;
    integral.againstYAxis = true;
    integral.areaDiffers = true;
    integral.pen = RyPen(QColor(10, 20, 30));
    integral.pen.setWidthF(2.5);
    integral.pen.setStyle(Qt::DashLine);
    integral.brush = QBrush(QColor(40, 50, 60, 70), Qt::Dense4Pattern);
    integral.showArea = false;
    integral.divisions = QStringLiteral("d+1");
    integral.renderType = Method::Simpsons;
    integral.fromLabel = QStringLiteral("-1.570796");
    integral.toLabel = QStringLiteral("4");
    integral.rotation = 2;
    integral.showEndCaps = false;
}

void compareStoredFields(const RyIntegralFunction& a, const RyIntegralFunction& b, bool withRotation = true)
{
    QCOMPARE(a.reserved, b.reserved);
    QCOMPARE(a.betweenFunctions, b.betweenFunctions);
    QCOMPARE(a.fromText, b.fromText);
    QCOMPARE(a.toText, b.toText);
    QCOMPARE(a.functionIndex, b.functionIndex);
    QCOMPARE(a.secondIndex, b.secondIndex);
    QCOMPARE(a.signedValue, b.signedValue);
    QCOMPARE(a.area, b.area);
    QCOMPARE(a.againstYAxis, b.againstYAxis);
    QCOMPARE(a.areaDiffers, b.areaDiffers);
    QCOMPARE(a.pen, b.pen);
    QCOMPARE(a.brush, b.brush);
    QCOMPARE(a.showArea, b.showArea);
    QCOMPARE(a.divisions, b.divisions);
    QCOMPARE(a.renderType, b.renderType);
    QCOMPARE(a.fromLabel, b.fromLabel);
    QCOMPARE(a.toLabel, b.toLabel);
    if (withRotation) {
        QCOMPARE(a.rotation, b.rotation);
        QCOMPARE(a.showEndCaps, b.showEndCaps);
    }
}

// The version-4 archive record of an integral with the fields of
// fillStoredFields (no rotation or end faces: that generation had none).
QByteArray oldV4Record()
{
    RyIntegralFunction stored;
    fillStoredFields(stored);
    return oldText("RyIntegralFunction") + oldInt(1, 2) + oldInt(stored.reserved, 4) + oldBool(true)
        + oldText("-pi/2") + oldText("2a") + oldInt(3, 4) + oldInt(1, 4) + oldDouble(-1.25) + oldDouble(2.5)
        + oldBool(true)
        + oldBool(true)
        // The plain pen record: style code 1 (dashes), colour (blue, green,
        // red, alpha), width in hundredths of a millimetre.
        + oldInt(1, 4) + oldInt(0xFF0A141E, 4)
        + oldDouble(88.19)
        // The brush record: style (54 is no fill), colour.
        + oldInt(0, 4) + oldInt(0xFF28323C, 4) + oldBool(false) + oldText("d+1") + oldInt(2, 4)
        + oldText("-1.570796") + oldText("4") + oldText("/RyIntegralFunction/");
}

// The fields 3 to 12 of the data-stream record.
void writeLeadingFields(QDataStream& s, const RyIntegralFunction& i)
{
    s << i.reserved << i.betweenFunctions << i.fromText << i.toText << i.functionIndex << i.secondIndex
      << i.signedValue << i.area << i.againstYAxis << i.areaDiffers;
}

// The fields 14 to 19.
void writeTrailingFields(QDataStream& s, const RyIntegralFunction& i)
{
    s << i.brush << i.showArea << i.divisions << i.renderType << i.fromLabel << i.toLabel;
}

// The polygons' points, truncated to whole pixels, all in the rectangle.
QRect boundsOf(const RyIntegralFunction& integral)
{
    QRect bounds;
    for (const QVector<QPointF>& polygon : integral.shadePolygons) {
        for (const QPointF& p : polygon)
            bounds |= QRect(QPoint(int(p.x()), int(p.y())), QSize(1, 1));
    }
    return bounds;
}

} // namespace

Q_DECLARE_METATYPE(QDataStream::Status)

// The integral overlay on pages laid out by one paint into a picture about
// 600 pixels wide: the exact integral against either axis and between two
// curves, the seven sums, labels, hit test, selection, moving, the stream
// records of every generation, pictures and the keeping of unchanged results.
class TestIntegral : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void exactIntegral_data();
    void exactIntegral();
    void shownNumbers_data();
    void shownNumbers();
    void oscillatingTowardAPole_data();
    void oscillatingTowardAPole();
    void oscillatingFromABound_data();
    void oscillatingFromABound();
    void relationsReadAsTheirOneCurve_data();
    void relationsReadAsTheirOneCurve();
    void functionThatIsNotThere();
    void labels_data();
    void labels();
    void sums_data();
    void sums();
    void stripCounts_data();
    void stripCounts();
    void sumsBetweenCurvesAndReversed();
    void sumOutlines();
    void sumsAgainstTheYAxis_data();
    void sumsAgainstTheYAxis();
    void boundsThatAreNoNumber();
    void boundsWrittenAsExpressions_data();
    void boundsWrittenAsExpressions();
    void hugeStripCount();
    void minimumOfNarrowStrips();
    void undefinedValuesInSums();
    void upperAndLowerSums_data();
    void upperAndLowerSums();
    void sumsAtAwkwardRanges_data();
    void sumsAtAwkwardRanges();
    void sumsWithSamplesOnRoots_data();
    void sumsWithSamplesOnRoots();
    void sumsWithSamplesOnHoles_data();
    void sumsWithSamplesOnHoles();
    void exactTotalsWithSamplesOnRoots_data();
    void exactTotalsWithSamplesOnRoots();
    void polesInsideStrips_data();
    void polesInsideStrips();
    void endOnAnAsymptote_data();
    void endOnAnAsymptote();
    void shadingAtAnEndWithoutValue_data();
    void shadingAtAnEndWithoutValue();
    void hitTest();
    void selectionByRectangle();
    void moving();
    void nudging();
    void constants();
    void rotationPhrase();
    void streamRecordRoundTrip();
    void streamRecordLayout();
    void olderStreamVersions_data();
    void olderStreamVersions();
    void streamRecordOfAnotherClass();
    void damagedStreamRecord();
    void archiveRecords();
    void listRecords();
    void listRefusesWhatItCannotRead();
    void oldListRecords();
    void listRecordOfAnOlderVersion();
    void deepCopy();
    void pictures();
    void keptWhileNothingChanges();
    void editsGiveAFreshResult_data();
    void editsGiveAFreshResult();
};

void TestIntegral::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestIntegral::construction()
{
    const RyIntegralFunction plain;
    QCOMPARE(plain.functionIndex, -1);
    QCOMPARE(plain.secondIndex, -2);
    QCOMPARE(plain.fromText, QStringLiteral("-1"));
    QCOMPARE(plain.toText, QStringLiteral("1"));
    QCOMPARE(plain.divisions, QStringLiteral("10"));
    QVERIFY(plain.showEndCaps);
    QVERIFY(plain.showArea);
    QVERIFY(!plain.valid);
    QCOMPARE(plain.brush.style(), Qt::NoBrush);

    RyOptionIntegral options;
    options.renderType = Method::Right;
    options.divisions = QStringLiteral("7");
    options.showArea = false;
    const RyIntegralFunction fromOptions(options);
    QCOMPARE(fromOptions.renderType, qint32(Method::Right));
    QCOMPARE(fromOptions.divisions, QStringLiteral("7"));
    QVERIFY(!fromOptions.showArea);
    QVERIFY(!fromOptions.showEndCaps);
    QCOMPARE(fromOptions.brush, options.brush);
    QCOMPARE(fromOptions.pen, options.pen);

    // A copy takes the look and the results but must be regenerated.
    RyIntegralFunction source;
    fillStoredFields(source);
    source.valid = true;
    source.selected = true;
    source.shadePolygons = { { QPointF(1, 2), QPointF(3, 4) } };
    RyIntegralFunction copy;
    copy = source;
    QVERIFY(!copy.valid);
    QVERIFY(copy.selected);
    QCOMPARE(copy.fromLabel, QString());
    QCOMPARE(copy.shadePolygons, source.shadePolygons);
    QCOMPARE(copy.rotation, source.rotation);
    QCOMPARE(copy.divisions, source.divisions);
}

void TestIntegral::exactIntegral_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("againstY");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");

    QTest::newRow("x^3 from 0 to 2") << QStringList { "y=x^3" } << -1 << false << "0"
                                     << "2" << 4.0 << 4.0 << 1e-9 << false << ""
                                     << "";
    QTest::newRow("x from -2 to 2: value 0, area 4") << QStringList { "y=x" } << -1 << false << "-2"
                                                     << "2" << 0.0 << 4.0 << 1e-8 << true << ""
                                                     << "";
    QTest::newRow("between x^2 and x") << QStringList { "y=x^2", "y=x" } << 1 << false << "0"
                                       << "1" << -1.0 / 6 << 1.0 / 6 << 1e-9 << true << ""
                                       << "";
    QTest::newRow("against the y axis") << QStringList { "y=x^2" } << -1 << true << "0"
                                        << "1" << 2.0 / 3 << 2.0 / 3 << 1e-8 << false << "-0.2"
                                        << "1.2";
    QTest::newRow("bounds the other way round") << QStringList { "y=x^3" } << -1 << false << "2"
                                                << "0" << -4.0 << -4.0 << 1e-9 << false << ""
                                                << "";
    QTest::newRow("undefined half counts 0") << QStringList { "y=sqrt(x)" } << -1 << false << "-4"
                                             << "4" << 16.0 / 3 << 16.0 / 3 << 1e-8 << false << ""
                                             << "";
    // Close on screen: shaded and measured all the same.
    QTest::newRow("bounds under 6 pixels apart") << QStringList { "y=x+5" } << -1 << false << "1"
                                                 << "1.1" << 0.605 << 0.605 << 1e-12 << false << ""
                                                 << "";
}

void TestIntegral::exactIntegral()
{
    QFETCH(QStringList, entries);
    QFETCH(int, second);
    QFETCH(bool, againstY);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, area);
    QFETCH(double, tolerance);
    QFETCH(bool, differs);
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);

    IntegralPage page(entries);
    if (!xMin.isEmpty())
        page.setXRange(xMin, xMax);
    const RyIntegralFunction* integral = page.add(0, from, to, Method::Exact, "10", second, againstY);
    QVERIFY(integral->valid);
    if (QByteArray(QTest::currentDataTag()) == "bounds under 6 pixels apart")
        QVERIFY(page.screenWidth(1, 1.1) < 6);
    QVERIFY2(std::abs(integral->signedValue - value) <= tolerance,
        qPrintable(QString::number(integral->signedValue)));
    QVERIFY2(std::abs(integral->area - area) <= tolerance, qPrintable(QString::number(integral->area)));
    QCOMPARE(integral->areaDiffers, differs);

    // One polygon along the curve and back, one sample per 3 pixels at
    // least and one at each bound however near they lie, every point of it
    // on the curve or on the axis it is measured against.
    QCOMPARE(integral->shadePolygons.size(), 1);
    const int n = std::max(2, int(page.screenWidth(integral->fromValue, integral->toValue) / 3));
    const QVector<QPointF>& polygon = integral->shadePolygons[0];
    QVERIFY2(polygon.size() >= 2 * n, qPrintable(QString::number(polygon.size())));
    const RyPlane5& plane = page.page.plane();
    const RyFunction5& curve = page.page.functions().at(0);
    const RyFunction5* other = second >= 0 ? &page.page.functions().at(second) : nullptr;
    for (const QPointF& corner : polygon) {
        const RyPoint at = plane.L(corner);
        const double onAxis = againstY ? plane.S(RyPoint(0, 0)).x : plane.S(RyPoint(0, 0)).y;
        const double onCurve = plane.S(RyPoint(at.x, curve.Fox(at.x, SoftUndefinedNumber).y)).y;
        const double onOther
            = other ? plane.S(RyPoint(at.x, other->Fox(at.x, SoftUndefinedNumber).y)).y : onCurve;
        const double distance = std::min({ std::abs((againstY ? corner.x() : corner.y()) - onAxis),
            std::abs(corner.y() - onCurve), std::abs(corner.y() - onOther) });
        RY_VERIFY2(distance < 1e-6 || !HasValue(curve.Fox(at.x, SoftUndefinedNumber).y),
            QStringLiteral("(%1, %2) off the region's outline").arg(corner.x()).arg(corner.y()));
    }
    const QPointF first = integral->shadePolygons[0].first();
    const QPointF last = integral->shadePolygons[0].last();
    QVERIFY(std::abs(first.x() - plane.S(RyPoint(integral->fromValue, 0)).x) < 1e-6);
    if (againstY)
        QVERIFY(std::abs(last.x() - plane.S(RyPoint(0, 0)).x) < 1e-6);
    else
        QVERIFY(std::abs(last.x() - first.x()) < 1e-6);
}

namespace
{
// A result the list shows: "Undefined" for no value (NaN here).
QString shownText(double value, int places)
{
    return std::isnan(value) ? QStringLiteral("Undefined") : RyC(value, places);
}
} // namespace

void TestIntegral::shownNumbers_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("againstY");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Closed forms; not a number where there is none.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = M_PI;
    const QStringList sine { "y=sin(x)" };
    const QStringList cubic { "y=x^3-3x" };
    // Integrands whose derivative has no bound at an end.
    QTest::newRow("exact: sqrt(x) on 0..4") << QStringList { "y=sqrt(x)" } << -1 << false << 0 << ""
                                            << "0"
                                            << "4" << 16.0 / 3 << 16.0 / 3;
    QTest::newRow("exact: sqrt(x) on 0..2pi")
        << QStringList { "y=sqrt(x)" } << -1 << false << 0 << ""
        << "0"
        << "2pi" << 2 / 3.0 * std::pow(2 * pi, 1.5) << 2 / 3.0 * std::pow(2 * pi, 1.5);
    QTest::newRow("exact: half circle, upright at its ends")
        << QStringList { "y=sqrt(1-x^2)" } << -1 << false << 0 << ""
        << "-1"
        << "1" << pi / 2 << pi / 2;
    // Areas of regions that cross the axis or each other: split at the roots.
    QTest::newRow("area: sin on 0..2pi") << sine << -1 << false << 0 << ""
                                         << "0"
                                         << "2pi" << 0.0 << 4.0;
    QTest::newRow("area: x^3-3x on -2..2") << cubic << -1 << false << 0 << ""
                                           << "-2"
                                           << "2" << 0.0 << 5.0;
    QTest::newRow("area: sin against cos on 0..2pi")
        << QStringList { "y=sin(x)", "y=cos(x)" } << 1 << false << 0 << ""
        << "0"
        << "2pi" << 0.0 << 4 * std::sqrt(2.0);
    QTest::newRow("area: reversed bounds") << sine << -1 << false << 0 << ""
                                           << "2pi"
                                           << "0" << 0.0 << -4.0;
    // Upper and lower sums take each strip's true extreme.
    QTest::newRow("maximum: sin, 3 strips")
        << sine << -1 << false << int(Method::Maximum) << "3"
        << "0"
        << "2pi" << (1 + std::sqrt(3.0) / 2) * 2 * pi / 3 << (1 + std::sqrt(3.0) / 2) * 2 * pi / 3;
    QTest::newRow("maximum: sin, 1 strip") << sine << -1 << false << int(Method::Maximum) << "1"
                                           << "0"
                                           << "2pi" << 2 * pi << 2 * pi;
    QTest::newRow("minimum: sin, 3 strips")
        << sine << -1 << false << int(Method::Minimum) << "3"
        << "0"
        << "2pi" << -(1 + std::sqrt(3.0) / 2) * 2 * pi / 3 << (1 + std::sqrt(3.0) / 2) * 2 * pi / 3;
    // Strip maxima 0.704, 1.872, 2, 1.888, 1.136, 0, -1.136, -1.872,
    // -0.704, 2, each 0.4 wide.
    QTest::newRow("maximum: x^3-3x, 10 strips")
        << cubic << -1 << false << int(Method::Maximum) << "10"
        << "-2"
        << "2" << 2.3552 << 0.4 * (0.704 + 1.872 + 2 + 1.888 + 1.136 + 1.136 + 1.872 + 0.704 + 2);
    // Between two curves the extreme of the difference: x - x^2 is largest
    // at 1/4, 1/2, 1/2, 3/4 and smallest at 0, 1/4, 3/4, 1 of the strips.
    QTest::newRow("maximum: x against x^2, 4 strips")
        << QStringList { "y=x", "y=x^2" } << 1 << false << int(Method::Maximum) << "4"
        << "0"
        << "1" << 0.21875 << 0.21875;
    QTest::newRow("minimum: x against x^2, 4 strips")
        << QStringList { "y=x", "y=x^2" } << 1 << false << int(Method::Minimum) << "4"
        << "0"
        << "1" << 0.09375 << 0.09375;
    // The region between the curve and the y axis: the integral of x dy.
    QTest::newRow("against the y axis: x^2 on 0..2") << QStringList { "y=x^2" } << -1 << true << 0 << ""
                                                     << "0"
                                                     << "2" << 16.0 / 3 << 16.0 / 3;
    // x dy has one sign on both sides of the axis here.
    QTest::newRow("against the y axis: x^2 on -1..2: turns and crosses")
        << QStringList { "y=x^2" } << -1 << true << 0 << ""
        << "-1"
        << "2" << 6.0 << 6.0;
    // x cos x changes sign where sin turns, at pi/2.
    QTest::newRow("against the y axis: sin on 0..pi") << sine << -1 << true << 0 << ""
                                                      << "0"
                                                      << "pi" << -2.0 << pi;
    // Values that do not exist.
    QTest::newRow("undefined: 1/x on -1..1") << QStringList { "y=1/x" } << -1 << false << 0 << ""
                                             << "-1"
                                             << "1" << nan << nan;
    QTest::newRow("undefined: 1/x on 0..1") << QStringList { "y=1/x" } << -1 << false << 0 << ""
                                            << "0"
                                            << "1" << nan << nan;
    QTest::newRow("undefined: tan across pi/2") << QStringList { "y=tan(x)" } << -1 << false << 0 << ""
                                                << "1"
                                                << "2" << nan << nan;
    QTest::newRow("undefined: trapezium sum across 1/x's pole")
        << QStringList { "y=1/x" } << -1 << false << int(Method::Trapezium) << "10"
        << "-1"
        << "1" << nan << nan;
    QTest::newRow("undefined: maximum of 1/x across its pole")
        << QStringList { "y=1/x" } << -1 << false << int(Method::Maximum) << "3"
        << "-1"
        << "1" << nan << nan;
    QTest::newRow("undefined: minimum of ln(x) at its pole")
        << QStringList { "y=ln(x)" } << -1 << false << int(Method::Minimum) << "2"
        << "0"
        << "1" << nan << nan;
    QTest::newRow("undefined: a bound that is no number") << sine << -1 << false << 0 << ""
                                                          << "0/0"
                                                          << "1" << nan << nan;
    // Improper integrals: a pole inside or at a bound where the integral
    // converges has its value, where it diverges none.
    QTest::newRow("improper: ln(x) on 0..1") << QStringList { "y=ln(x)" } << -1 << false << 0 << ""
                                             << "0"
                                             << "1" << -1.0 << 1.0;
    QTest::newRow("improper: 1/sqrt(x) on 0..1") << QStringList { "y=1/sqrt(x)" } << -1 << false << 0 << ""
                                                 << "0"
                                                 << "1" << 2.0 << 2.0;
    QTest::newRow("improper: (x-1)^(-2/3) on 1..2")
        << QStringList { "y=(x-1)^(-2/3)" } << -1 << false << 0 << ""
        << "1"
        << "2" << 3.0 << 3.0;
    QTest::newRow("improper: 1/sqrt(1-x^2) on -1..1, both bounds")
        << QStringList { "y=1/sqrt(1-x^2)" } << -1 << false << 0 << ""
        << "-1"
        << "1" << pi << pi;
    // A calculus book's exercise: three poles inside.
    QTest::newRow("improper: 1/√|x| + 1/√|x − 1| + 1/√|x − 2| on -5..5")
        << QStringList { "y = 1/√|x| + 1/√|x − 1| + 1/√|x − 2|" } << -1 << false << 0 << ""
        << "-5"
        << "5" << 4 * std::sqrt(5.0) + 2 * std::sqrt(6.0) + 4 + 2 * std::sqrt(7.0) + 2 * std::sqrt(3.0)
        << 4 * std::sqrt(5.0) + 2 * std::sqrt(6.0) + 4 + 2 * std::sqrt(7.0) + 2 * std::sqrt(3.0);
    // A pole inside and sign changes at -1 and 1.
    QTest::newRow("improper: ln|x| on -1..2") << QStringList { "y=ln(abs(x))" } << -1 << false << 0 << ""
                                              << "-1"
                                              << "2" << 2 * std::log(2.0) - 3 << 1 + 2 * std::log(2.0);
    // Logarithm factors and powers near -1: most of such an integral lies
    // nearer the pole than any sample, and it diverges at the border. The
    // exact integral of one entry, whose area is its value.
    const auto improper = [nan](const char* name, const char* entry, const char* from, const char* to,
                              double value = std::numeric_limits<double>::quiet_NaN()) {
        QTest::newRow(name) << QStringList { QString::fromUtf8(entry) } << -1 << false << 0 << QString()
                            << QString::fromUtf8(from) << QString::fromUtf8(to) << value
                            << (std::isnan(value) ? nan : std::abs(value));
    };
    const double ln2 = std::log(2.0);
    improper("improper: 1/(x ln²x) on 0..1/2", "y=1/(x ln(x)^2)", "0", "1/2", 1 / ln2);
    improper("improper: 1/((x - 2) ln²(x - 2)) on 2..2.5", "y=1/((x-2)ln(x-2)^2)", "2", "2.5", 1 / ln2);
    improper("improper: 1/(|x| ln²|x|) on -1/2..1/2, a pole inside", "y=1/(abs(x) ln(abs(x))^2)", "-1/2",
        "1/2", 2 / ln2);
    improper(
        "improper: 1/(x |ln x|^1.5) on 0..1/2", "y=1/(x abs(ln(x))^1.5)", "0", "1/2", 2 / std::sqrt(ln2));
    improper("improper: x^(-0.985) on 0..1", "y=x^(-0.985)", "0", "1", 200.0 / 3);
    improper("improper: x^(-0.99) on 0..1", "y=x^(-0.99)", "0", "1", 100.0);
    improper("improper: |x|^(-0.99) on -1..1, a pole inside", "y=abs(x)^(-0.99)", "-1", "1", 200.0);
    improper("improper: ln²x/√x on 0..1", "y=ln(x)^2*x^(-0.5)", "0", "1", 16.0);
    improper("undefined: 1/(x ln x) on 0..1/2", "y=1/(x ln(x))", "0", "1/2");
    improper("undefined: 1/((x - 2) |ln(x - 2)|) on 2..2.5", "y=1/((x-2)abs(ln(x-2)))", "2", "2.5");
    improper("undefined: x^(-1.01) on 0..1", "y=x^(-1.01)", "0", "1");
    // A logarithm's logarithm, whose antiderivative is 1/ln|ln x|.
    improper("improper: 1/(x |ln x| ln²|ln x|) on 0..e^-e", "y=1/(x abs(ln(x)) ln(abs(ln(x)))^2)", "0",
        "e^(-e)", 1.0);
    // Oscillating ever faster toward a pole at either bound: with y = 1/x,
    // the integrals of sin(y) y^-1.5 and sin(y)/y over y > 1.
    const double sineOverRoot = 0.5714732926457052;
    const double sineOverY = pi / 2 - 0.9460830703671830; // π/2 - Si(1)
    improper("improper: (2 + sin(1/x))/√x on 0..1", "y=(2+sin(1/x))/sqrt(x)", "0", "1", 4 + sineOverRoot);
    improper("improper: (2 + sin(1/(1 - x)))/√(1 - x) on 0..1", "y=(2+sin(1/(1-x)))/sqrt(1-x)", "0", "1",
        4 + sineOverRoot);
    // Where the integrand changes sign without end toward the pole, the area
    // is the integral of its size, here π^-1.5 ∫ sin s ζ(1.5, 1 + s/π) ds
    // over 0..π with the part over 1..π; of sin(1/x)/x it diverges.
    QTest::newRow("improper: sin(1/x)/√x on 0..1")
        << QStringList { "y=sin(1/x)/sqrt(x)" } << -1 << false << 0 << ""
        << "0"
        << "1" << sineOverRoot << 1.426359177809164;
    QTest::newRow("improper: sin(1/x)/x on 0..1, an area without end")
        << QStringList { "y=sin(1/x)/x" } << -1 << false << 0 << ""
        << "0"
        << "1" << sineOverY << nan;
    QTest::newRow("improper: sin(1/(1 - x))/(1 - x) on 0..1, an area without end")
        << QStringList { "y=sin(1/(1-x))/(1-x)" } << -1 << false << 0 << ""
        << "0"
        << "1" << sineOverY << nan;
    // On the other side of 0, sin(1/x) changes its sign.
    improper("improper: (2 + sin(1/x))/√|x| on -1..1, a pole inside", "y=(2+sin(1/x))/sqrt(abs(x))", "-1",
        "1", 8.0);
    QTest::newRow("improper: sin(1/x)/√|x| on -1..1, a pole inside")
        << QStringList { "y=sin(1/x)/sqrt(abs(x))" } << -1 << false << 0 << ""
        << "-1"
        << "1" << 0.0 << 2 * 1.426359177809164;
    improper("undefined: sin(1/x)/x² on 0..1", "y=sin(1/x)/x^2", "0", "1");
    // The evaluator gives cot no value within 1e-8 of its pole: it still
    // diverges there, from the bound and across.
    improper("undefined: cot on 0..1", "y=cot(x)", "0", "1");
    improper("undefined: cot on -1..1", "y=cot(x)", "-1", "1");
    QTest::newRow("undefined: 1/x^2 on -1..1") << QStringList { "y=1/x^2" } << -1 << false << 0 << ""
                                               << "-1"
                                               << "1" << nan << nan;
    QTest::newRow("undefined: 1/x^2 against the y axis") << QStringList { "y=1/x^2" } << -1 << true << 0 << ""
                                                         << "-1"
                                                         << "1" << nan << nan;
    // A curve x = f(y) with a curve y = f(x): one is read along the other's
    // variable, solved for it as a textbook solves it, in either order.
    QTest::newRow("mixed: x = y^2 - 2y with y = x on 0..3")
        << QStringList { "x = y² − 2y", "y = x" } << 1 << false << 0 << ""
        << "0"
        << "3" << -4.5 << 4.5;
    QTest::newRow("mixed: y = x with x = y^2 - 2y on 0..3")
        << QStringList { "y = x", "x = y² − 2y" } << 1 << false << 0 << ""
        << "0"
        << "3" << 4.5 << 4.5;
    QTest::newRow("mixed: x = 4y^2 with x + 4y = 8 on -2..1")
        << QStringList { "x = 4y²", "x + 4y = 8" } << 1 << false << 0 << ""
        << "-2"
        << "1" << -18.0 << 18.0;
    QTest::newRow("mixed: x + 4y = 8 with x = 4y^2 on -2..1")
        << QStringList { "x + 4y = 8", "x = 4y²" } << 1 << false << 0 << ""
        << "-2"
        << "1" << 18.0 << 18.0;
    QTest::newRow("mixed: x = 8 - 4y with x = 4y^2 on -2..1")
        << QStringList { "x = 8 − 4y", "x = 4y²" } << 1 << false << 0 << ""
        << "-2"
        << "1" << 18.0 << 18.0;
    // The sums of a mixed pair take their strips along the same variable.
    QTest::newRow("mixed: trapezium sum of y = x with x = y^2 - 2y, 3 strips")
        << QStringList { "y = x", "x = y² − 2y" } << 1 << false << int(Method::Trapezium) << "3"
        << "0"
        << "3" << 4.0 << 4.0;
    // Solved with branches, x = ±√y: the region lies against the branch
    // that meets the other curve at the bounds, here x = √y.
    QTest::newRow("mixed: x = y^2 with y = x^2 on 0..1")
        << QStringList { "x = y²", "y = x²" } << 1 << false << 0 << ""
        << "0"
        << "1" << -1.0 / 3 << 1.0 / 3;
    QTest::newRow("mixed: y = x^2 with x = y^2 on 0..1")
        << QStringList { "y = x²", "x = y²" } << 1 << false << 0 << ""
        << "0"
        << "1" << -1.0 / 3 << 1.0 / 3;
    // No branch of x = ±√y has a value below 0: no region.
    QTest::newRow("undefined: x = y^2 with y = x^2 on -2..-1")
        << QStringList { "x = y²", "y = x²" } << 1 << false << 0 << ""
        << "-2"
        << "-1" << nan << nan;
    // A relation the algebra program solves for one curve, traced whole for
    // a factor the solving divided out, is integrated as that curve:
    // y = x^(2/3), y = 1.
    QTest::newRow("relation: y³ = x² on 1..8, solved as y = x^(2/3)")
        << QStringList { "y³ = x²" } << -1 << false << 0 << ""
        << "1"
        << "8" << 18.6 << 18.6;
    QTest::newRow("relation: y³ = x² on -8..-1") << QStringList { "y^3=x^2" } << -1 << false << 0 << ""
                                                 << "-8"
                                                 << "-1" << 18.6 << 18.6;
    QTest::newRow("relation: xy − x = 0 on 0..2, solved as y = 1")
        << QStringList { "xy − x = 0" } << -1 << false << 0 << ""
        << "0"
        << "2" << 2.0 << 2.0;
    QTest::newRow("relation: trapezium sum of y³ = x² on 0..8, 2 strips")
        << QStringList { "y³ = x²" } << -1 << false << int(Method::Trapezium) << "2"
        << "0"
        << "8" << 4.0 * (std::cbrt(16.0) + 2) << 4.0 * (std::cbrt(16.0) + 2);
    // One the algebra program solves for no one curve takes no integral.
    QTest::newRow("undefined: a relation solved for none, x³ + y³ = 3xy")
        << QStringList { "x³ + y³ = 3xy" } << -1 << false << 0 << ""
        << "0"
        << "1" << nan << nan;
    // A curve the tool does not take.
    QTest::newRow("undefined: a polar curve") << QStringList { "r=2" } << -1 << false << 0 << ""
                                              << "0"
                                              << "1" << nan << nan;
    // Where the curve has no value it counts 0.
    QTest::newRow("exact: sqrt(x) on -4..4, no value below 0")
        << QStringList { "y=sqrt(x)" } << -1 << false << 0 << ""
        << "-4"
        << "4" << 16.0 / 3 << 16.0 / 3;
    QTest::newRow("maximum: 1/x on 1..2, 2 strips")
        << QStringList { "y=1/x" } << -1 << false << int(Method::Maximum) << "2"
        << "1"
        << "2" << 0.5 * (1 + 1 / 1.5) << 0.5 * (1 + 1 / 1.5);
}

// Every number the list shows for an integral (the tip's and annotations'
// texts) is its closed form to the places shown, at every page size.
void TestIntegral::shownNumbers()
{
    QFETCH(QStringList, entries);
    QFETCH(int, second);
    QFETCH(bool, againstY);
    QFETCH(int, method);
    QFETCH(QString, divisions);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, area);

    IntegralPage page(entries);
    page.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page.place(0, from, to, method, divisions, second, againstY);
    for (const QSize size : { QSize(1024, 768), QSize(1250, 990) }) {
        page.paintAt(size);
        RyIntegralList& list = page.page.integrals();
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QCOMPARE(list.Getintegral(0, page.page.constants()) + at, shownText(value, -1) + at);
        QCOMPARE(list.Getarea(0, page.page.constants()) + at, shownText(area, 4) + at);
        // An area without end differs from a value that has one.
        QCOMPARE(
            list.GetAreaDifferent(0), std::isnan(value) != std::isnan(area) || std::abs(value - area) > 1e-8);
    }
}

void TestIntegral::oscillatingTowardAPole_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // sin(1/xⁿ) x^-k from 0 to 1 is (1/n) ∫ sin(u) u^((k - 1)/n - 1) du
    // over u > 1 (u = x^-n), computed apart to 20 digits: (π/2 - Si 1)/n for
    // k = 1; √(π/8) - ∫ sin(u²) du over 0..1 for n = 2, k = 2; and
    // diverging where (k - 1)/n reaches 1. The areas, the integrals of the
    // sizes, diverge but for sin(1/x²)/√x: half of ∫ |sin u| u^(-5/4) du.
    const double sineOverU = 0.62471325642771360429; // π/2 - Si 1
    const struct {
        const char* entry;
        double value;
        double area;
    } atZero[] = {
        { "y=sin(1/x)/x", sineOverU, nan },
        { "y=sin(1/x^2)/x", sineOverU / 2, nan },
        { "y=sin(1/x^2)/x^2", 0.31638876693436902380, nan },
        { "y=sin(1/x^2)/sqrt(x)", 0.30066705113314219947, 1.3534021589862700420 },
        { "y=sin(1/x^3)/x", sineOverU / 3, nan },
        { "y=sin(1/x^3)/x^2", 0.21264451019080799604, nan },
        { "y=sin(1/x)/x^2", nan, nan },
        { "y=sin(1/x^2)/x^3", nan, nan },
        { "y=sin(1/x^3)/x^4", nan, nan },
    };
    for (const auto& row : atZero) {
        // The pole at the lower bound, and its mirror at the upper one.
        const QString entry = QString::fromLatin1(row.entry);
        QString mirrored = entry;
        mirrored.replace(QLatin1String("x"), QLatin1String("(1-x)"));
        QTest::newRow(qPrintable(entry + QStringLiteral(" from its pole at 0 to 1")))
            << entry << "0"
            << "1" << row.value << row.area;
        QTest::newRow(qPrintable(mirrored + QStringLiteral(" from 0 to its pole at 1")))
            << mirrored << "0"
            << "1" << row.value << row.area;
    }
    // An odd integrand about its pole: the halves cancel.
    QTest::newRow("y=sin(1/x^2)/x from -1 to its pole at 0") << "y=sin(1/x^2)/x"
                                                             << "-1"
                                                             << "0" << -sineOverU / 2 << nan;
    QTest::newRow("y=sin(1/x^2)/x from -1 to 1, its pole inside") << "y=sin(1/x^2)/x"
                                                                  << "-1"
                                                                  << "1" << 0.0 << nan;
}

// An improper integral whose integrand oscillates ever faster toward a pole
// at either end (as sin(1/xⁿ)) shows every place right, at every page size:
// the samples, which alias the oscillation, cut it nowhere. It is
// "Undefined" only where it diverges.
void TestIntegral::oscillatingTowardAPole()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, area);
    IntegralPage page({ entry });
    page.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page.place(0, from, to);
    for (const QSize size : { QSize(800, 600), QSize(1250, 990) }) {
        page.paintAt(size);
        RyIntegralList& list = page.page.integrals();
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        const QString shownValue = list.Getintegral(0, page.page.constants());
        const QString shownArea = list.Getarea(0, page.page.constants());
        if (std::isnan(value)) {
            QCOMPARE(shownValue + at, QStringLiteral("Undefined") + at);
        } else {
            // Right to every place shown, and to five at least (0 stands
            // for a 0 to every place).
            QVERIFY2(
                shownPlaces(shownValue) >= 5 || shownValue == RyC(value, 6), qPrintable(shownValue + at));
            QCOMPARE(shownValue + at, RyC(value, shownPlaces(shownValue)) + at);
        }
        if (std::isnan(area)) {
            QCOMPARE(shownArea + at, QStringLiteral("Undefined") + at);
        } else {
            QVERIFY2(shownPlaces(shownArea) >= 4, qPrintable(shownArea + at));
            QCOMPARE(shownArea + at, RyC(area, shownPlaces(shownArea)) + at);
        }
    }
}

void TestIntegral::oscillatingFromABound_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");
    // sin(1/xⁿ) x^-m from 10^-k to 1 is (1/n) ∫ sin(u) u^p du with
    // p = (m - 1)/n - 1 over u from 1 to 10^(kn), computed apart to 20
    // digits (Si and the incomplete gamma function of imaginary argument).
    // The areas, (1/n) ∫ |sin u| u^p du over the same u: the humps of
    // |sin u| from u = 100π on summed as the expansion of each hump in
    // powers of its place, each power's sum a Hurwitz zeta (or digamma)
    // difference, the humps before one by one. Where the humps near the
    // bound are narrower than a thousand doubles (sin(1/x³) from 10^-5,
    // sin(1/(1 - x)²) to 1 - 10^-5), or round to more than a unit of the
    // area in all (sin(1/x³)/x² from 10^-4), the area is "Undefined": the
    // values read there do not tell the humps apart.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* entry;
        double fromPowersOfTen[5];
        double areas[5];
    } rows[] = {
        { "y=sin(1/x)/x",
            { 0.71226452385169103439, 0.61614239652187327841, 0.62415005160158820321, 0.62480847501877890078,
                0.62472325003221110790 },
            { 1.6126638850735409079, 3.1005912443149872706, 4.5642721397992283581, 6.0303105438814078757,
                7.4961969499235075536 } },
        { "y=sin(1/x^2)/x",
            { 0.30807119826093663921, 0.31240423750938945039, 0.31235615983796803326, 0.31235663003078220234,
                0.31235662817020082101 },
            { 1.5502956221574936353, 3.0151552719407039379, 4.4810340454076169622, 5.9469051616072941728,
                7.4127763587428801928 } },
        { "y=sin(1/x^2)/x^2",
            { 0.27340259820624224035, 0.32114962014355263180, 0.31592039095810117823, 0.31640693618860389857,
                0.31638440133625576139 },
            { 5.827687573597000076, 63.112688840150231186, 636.07131553666431862, 6365.6491909839510706,
                63661.428698721455174 } },
        { "y=sin(1/x^3)/x",
            { 0.20805001720052940107, 0.20823743989197868884, 0.20823775186327547413, 0.20823775214230738600,
                0.20823775214257137249 },
            // (7.3849695687534357818 but for the rounding)
            { 1.521424046599742786, 2.9873560302717446415, 4.4532271731672352534, 5.9190983709946502777,
                nan } },
        { "y=sin(1/x^3)/x^2",
            { 0.21076807785078058902, 0.21261328512766789263, 0.21264423089508075344, 0.21264450755265365654,
                0.21264451020791445397 },
            // (6365.6190275356181077 and 63661.398540617244311 but for
            // the rounding)
            { 5.7868943181292660861, 63.083286575349115612, 636.0410761581961678, nan, nan } },
        // Without an integral from 0, but with one from every bound above.
        { "y=sin(1/x)/x^2",
            { 1.3793738349445921697, -0.32201656641954421670, -0.022076770422563273677, 1.4924576741271545686,
                1.5396631133063521693 },
            { 5.7012307767916872651, 63.402621178155823652, 635.97792322957743673, 6365.5881469376091249,
                63661.539663113306352 } },
    };
    const char* const bounds[5] = { "0.1", "0.01", "0.001", "0.0001", "0.00001" };
    for (const auto& row : rows) {
        for (int k = 0; k < 5; ++k)
            QTest::addRow("%s from %s to 1", row.entry, bounds[k])
                << row.entry << bounds[k] << "1" << row.fromPowersOfTen[k] << row.areas[k];
    }
    // The bound at the upper end: the same curve turned about x = 1/2.
    const char* const mirrored[5] = { "0.9", "0.99", "0.999", "0.9999", "0.99999" };
    for (int k = 0; k < 5; ++k)
        QTest::addRow("y=sin(1/(1-x)^2)/(1-x) from 0 to %s", mirrored[k])
            << "y=sin(1/(1-x)^2)/(1-x)"
            << "0" << mirrored[k] << rows[1].fromPowersOfTen[k] << (k < 4 ? rows[1].areas[k] : nan);
}

// An integral from a bound near which the integrand oscillates faster than
// the samples resolve, with no pole between the bounds, shows every place
// of its value and its area right at every page size, and the error it
// holds contains both: the stretch the samples alias is taken whole, cut at
// no sign change of theirs, and its humps add up in the area.
void TestIntegral::oscillatingFromABound()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, area);
    IntegralPage page({ entry });
    page.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    RyIntegralFunction* integral = page.place(0, from, to);
    for (const QSize size : { QSize(800, 600), QSize(1250, 990) }) {
        page.paintAt(size);
        RyIntegralList& list = page.page.integrals();
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        const QString shownValue = list.Getintegral(0, page.page.constants());
        QVERIFY2(shownPlaces(shownValue) >= 5, qPrintable(shownValue + at));
        QCOMPARE(shownValue + at, RyC(value, shownPlaces(shownValue)) + at);
        const auto holds = [&](double shown, double exact, double error) {
            return std::abs(shown - exact) <= error ? QString()
                                                    : QStringLiteral("%1 ± %2 is not %3%4")
                                                          .arg(shown, 0, 'g', 17)
                                                          .arg(error, 0, 'g', 3)
                                                          .arg(exact, 0, 'g', 17)
                                                          .arg(at);
        };
        QCOMPARE(holds(integral->signedValue, value, integral->valueError), QString());
        const QString shownArea = list.Getarea(0, page.page.constants());
        if (std::isnan(area)) {
            QCOMPARE(shownArea + at, QStringLiteral("Undefined") + at);
            continue;
        }
        QVERIFY2(shownDigits(shownArea) >= 4, qPrintable(shownArea + at));
        QCOMPARE(shownArea + at, RyC(area, shownPlaces(shownArea)) + at);
        QVERIFY(list.GetAreaDifferent(0));
        QCOMPARE(holds(integral->area, area, integral->areaError), QString());
    }
}

void TestIntegral::functionThatIsNotThere()
{
    IntegralPage page({ "y=x" });
    RyIntegralFunction* integral = page.add(4, "0", "1");
    QCOMPARE(page.page.integrals().count(), 1);
    QVERIFY(!integral->valid);
    QVERIFY(!integral->firstCurve);
    QVERIFY(integral->shadePolygons.isEmpty());
    QCOMPARE(integral->signedValue, 0.0);
    QCOMPARE(integral->area, 0.0);

    // A function that vanishes leaves the integral invalid and undrawn.
    RyIntegralFunction* kept = page.add(0, "0", "1");
    QVERIFY(kept->valid);
    page.page.functions().clear();
    page.page.SetAllChange();
    page.paint();
    QVERIFY(!kept->valid);
    QVERIFY(!kept->firstCurve);
    QImage picture = whitePicture(PageWidth, PageHeight);
    {
        QPainter painter(&picture);
        kept->Draw(&painter, &page.page.plane(), nullptr, 1, false, false);
    }
    QVERIFY(allWhite(picture));
}

void TestIntegral::labels_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<QString>("fromLabel");
    QTest::addColumn<QString>("toLabel");

    // A bound is labelled as typed: the label shows it with the constants'
    // values put in, as they read back, never its value rounded to six
    // places.
    QTest::newRow("constants in the bounds") << "-a"
                                             << "2b"
                                             << "10"
                                             << "-a"
                                             << "2b";
    QTest::newRow("a constant's bound without a value") << "1/(a - 1)"
                                                        << "2"
                                                        << "10"
                                                        << "Undefined"
                                                        << "2";
    QTest::newRow("typed numbers stay") << "0"
                                        << "pi/2"
                                        << "10"
                                        << "0"
                                        << "pi/2";
    QTest::newRow("a constant in the divisions") << "0"
                                                 << "pi/2"
                                                 << "a"
                                                 << "0"
                                                 << "pi/2";
}

void TestIntegral::labels()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, divisions);
    QFETCH(QString, fromLabel);
    QFETCH(QString, toLabel);

    IntegralPage page({ "y=x" });
    page.setConstant("a", 1);
    page.setConstant("b", 1.5);
    const RyIntegralFunction* integral = page.add(0, from, to, Method::Exact, divisions);
    QCOMPARE(integral->fromLabel, fromLabel);
    QCOMPARE(integral->toLabel, toLabel);
}

void TestIntegral::sums_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("value");

    QTest::newRow("Left") << int(Method::Left) << 1.75;
    QTest::newRow("Right") << int(Method::Right) << 3.75;
    QTest::newRow("Midpoint") << int(Method::Midpoint) << 2.625;
    QTest::newRow("Trapezium") << int(Method::Trapezium) << 2.75;
    QTest::newRow("Simpson's Rule") << int(Method::Simpsons) << 8.0 / 3;
    QTest::newRow("Minimum: the left ends") << int(Method::Minimum) << 1.75;
    QTest::newRow("Maximum: the right ends") << int(Method::Maximum) << 3.75;
}

void TestIntegral::sums()
{
    QFETCH(int, method);
    QFETCH(double, value);

    IntegralPage page({ "y=x^2" });
    const RyIntegralFunction* integral = page.add(0, "0", "2", method, "4");
    QVERIFY(integral->valid);
    QVERIFY2(
        std::abs(integral->signedValue - value) < 1e-9, qPrintable(QString::number(integral->signedValue)));
    QCOMPARE(integral->area, integral->signedValue);
    QVERIFY(!integral->areaDiffers);
    QCOMPARE(integral->shadePolygons.size(), 4);
    const double stripWidth = page.screenWidth(0, 0.5);
    const int points = method == Method::Simpsons ? 2 * int(stripWidth / 3) + 2 : 4;
    for (const QVector<QPointF>& strip : integral->shadePolygons)
        QCOMPARE(strip.size(), points);
}

void TestIntegral::stripCounts_data()
{
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<int>("strips");

    // A count that is no whole number of strips gives none, never another
    // count's sum.
    QTest::newRow("3.9 is no count") << "3.9" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-2") << "-2" << 0;
    QTest::newRow("no number") << "q" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("constant b = 3") << "b" << 3;
    QTest::newRow("constant d = 2") << "d" << 2;
}

void TestIntegral::stripCounts()
{
    QFETCH(QString, divisions);
    QFETCH(int, strips);

    IntegralPage page({ "y=x^2" });
    page.setConstant("b", 3);
    page.setConstant("d", 2);
    RyConstant* d = page.page.constants()->constant(QStringLiteral("d"));
    for (int method = Method::Trapezium; method <= Method::Right; ++method) {
        const RyIntegralFunction* integral = page.add(0, "0", "2", method, divisions);
        QVERIFY(integral->valid);
        QCOMPARE(integral->shadePolygons.size(), strips);
        if (strips == 0) {
            QCOMPARE(integral->signedValue, UndefinedNumber);
            QCOMPARE(integral->area, UndefinedNumber);
        }
        // The label of an integral clears d's one-shot substitution flag to
        // keep the d of dx a letter; the strips still count d's value, and
        // the flag is left as it was found.
        RyIntegralFunction copy;
        copy = *integral;
        d->setSubstitute(false);
        copy.RegeneratePoints(&page.page, nullptr);
        QCOMPARE(copy.shadePolygons.size(), strips);
        QVERIFY(!d->substitute());
        d->setSubstitute(true);
    }
}

void TestIntegral::sumsBetweenCurvesAndReversed()
{
    IntegralPage page({ "y=x+1", "y=1", "y=x" });
    for (int method = Method::Trapezium; method <= Method::Right; ++method) {
        const RyIntegralFunction* between = page.add(0, "0", "2", method, "5", 1);
        const RyIntegralFunction* against = page.add(2, "0", "2", method, "5");
        QVERIFY(between->betweenFunctions);
        QVERIFY2(
            std::abs(between->signedValue - against->signedValue) < 1e-12, qPrintable(methodName(method)));
        QVERIFY(std::abs(between->area - against->area) < 1e-12);
        QVERIFY(against->signedValue > 0);
    }
    IntegralPage squares({ "y=x^2" });
    const RyIntegralFunction* reversed = squares.add(0, "2", "0", Method::Left, "4");
    QVERIFY(std::abs(reversed->signedValue + 3.75) < 1e-12);
    QVERIFY(std::abs(reversed->area + 3.75) < 1e-12);
}

void TestIntegral::sumOutlines()
{
    IntegralPage page({ "y=x^2" });
    const RyPlane5& plane = page.page.plane();
    const auto near
        = [](QPointF a, RyPoint b) { return std::abs(a.x() - b.x) < 1e-6 && std::abs(a.y() - b.y) < 1e-6; };

    const RyIntegralFunction* left = page.add(0, "0", "2", Method::Left, "4");
    const QVector<QPointF>& second = left->shadePolygons[1];
    QVERIFY(near(second[0], plane.S(RyPoint(0.5, 0.25))));
    QVERIFY(near(second[1], plane.S(RyPoint(1, 0.25))));
    QVERIFY(near(second[2], plane.S(RyPoint(1, 0))));
    QVERIFY(near(second[3], plane.S(RyPoint(0.5, 0))));

    const RyIntegralFunction* trapezium = page.add(0, "0", "2", Method::Trapezium, "4");
    QVERIFY(near(trapezium->shadePolygons[1][0], plane.S(RyPoint(0.5, 0.25))));
    QVERIFY(near(trapezium->shadePolygons[1][1], plane.S(RyPoint(1, 1))));

    // Simpson's strips follow the parabola (here the curve itself) and come
    // back along the axis.
    const RyIntegralFunction* simpsons = page.add(0, "0", "2", Method::Simpsons, "4");
    const QVector<QPointF>& strip = simpsons->shadePolygons[3];
    const int m = (strip.size() - 2) / 2;
    QVERIFY(m >= 1);
    for (int j = 0; j <= m; ++j) {
        const double x = 1.5 + j * 0.5 / m;
        QVERIFY(std::abs(strip[j].y() - plane.S(RyPoint(x, x * x)).y) < 1e-6);
        QVERIFY(std::abs(strip[2 * m + 1 - j].y() - plane.S(RyPoint(x, 0)).y) < 1e-6);
    }

    // Between y = x and y = x^2 an upper strip spans the two curves where
    // they lie farthest apart: on [1/4, 1/2] at 1/2, from 1/4 up to 1/2; on
    // [0, 1/4] at 1/4.
    IntegralPage between({ "y=x", "y=x^2" });
    between.setXRange("-0.25", "1.25");
    between.setYRange("-0.25", "1.25");
    const RyIntegralFunction* upper = between.add(0, "0", "1", Method::Maximum, "4", 1);
    const RyPlane5& betweenPlane = between.page.plane();
    const QVector<QPointF>& band = upper->shadePolygons[1];
    QVERIFY(near(band[0], betweenPlane.S(RyPoint(0.25, 0.5))));
    QVERIFY(near(band[1], betweenPlane.S(RyPoint(0.5, 0.5))));
    QVERIFY(near(band[2], betweenPlane.S(RyPoint(0.5, 0.25))));
    QVERIFY(near(band[3], betweenPlane.S(RyPoint(0.25, 0.25))));
    QVERIFY(near(upper->shadePolygons[0][0], betweenPlane.S(RyPoint(0, 0.25))));
    QVERIFY(near(upper->shadePolygons[0][3], betweenPlane.S(RyPoint(0, 0.0625))));
    QVERIFY(between.picture.save(ryTestOutputPath(QStringLiteral("integral-Maximum-between.png"))));
}

void TestIntegral::sumsAgainstTheYAxis_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("strips");

    QTest::newRow("Left") << int(Method::Left) << 0.375 << 2;
    QTest::newRow("Midpoint") << int(Method::Midpoint) << 0.375 << 2;
    QTest::newRow("Right") << int(Method::Right) << 0.875 << 2;
    QTest::newRow("Trapezium") << int(Method::Trapezium) << 0.625 << 2;
    QTest::newRow("Simpson's Rule as trapezium") << int(Method::Simpsons) << 0.625 << 2;
    QTest::newRow("Minimum: none") << int(Method::Minimum) << 0.0 << 0;
    QTest::newRow("Maximum: none") << int(Method::Maximum) << 0.0 << 0;
}

void TestIntegral::sumsAgainstTheYAxis()
{
    QFETCH(int, method);
    QFETCH(double, value);
    QFETCH(int, strips);

    IntegralPage page({ "y=x^2" });
    const RyIntegralFunction* integral = page.add(0, "0", "1", method, "2", -1, true);
    QVERIFY(integral->valid);
    QVERIFY(std::abs(integral->signedValue - value) < 1e-12);
    QVERIFY(std::abs(integral->area - value) < 1e-12);
    QCOMPARE(integral->shadePolygons.size(), strips);
    if (strips == 0)
        return;
    // Bands from the y axis towards the curve.
    const RyPlane5& plane = page.page.plane();
    const QVector<QPointF>& band = integral->shadePolygons[1];
    QVERIFY(std::abs(band[2].x() - plane.S(RyPoint(0, 1)).x) < 1e-6);
    QVERIFY(std::abs(band[2].y() - plane.S(RyPoint(0, 1)).y) < 1e-6);
    QVERIFY(std::abs(band[3].y() - plane.S(RyPoint(0, 0.25)).y) < 1e-6);
}

// A bound the exact fractions cannot hold is read by the evaluator: the
// integral of 1/(1+x^2) from -1 to the root of 3 is 7pi/12, and the shading
// reaches the root of 3.
void TestIntegral::boundsWrittenAsExpressions_data()
{
    QTest::addColumn<QString>("to");
    QTest::newRow("sqrt(3)") << "sqrt(3)";
    QTest::newRow("3^(1/2)") << "3^(1/2)";
    QTest::newRow("radical sign") << "\u221A3";
}

void TestIntegral::boundsWrittenAsExpressions()
{
    QFETCH(QString, to);
    IntegralPage page({ "y=1/(1+x^2)" });
    const RyIntegralFunction* integral = page.add(0, "-1", to);
    QVERIFY(integral->valid);
    QVERIFY(std::abs(integral->toValue - std::sqrt(3.0)) < 1e-15);
    QVERIFY2(std::abs(integral->signedValue - 7 * RyPi / 12) < 1e-9,
        qPrintable(QString::number(integral->signedValue, 'g', 17)));
    QCOMPARE(page.page.integrals().Getintegral(0, page.page.constants()), ryLocalised("1.832596"));
    QCOMPARE(integral->shadePolygons.size(), 1);
    double right = -1e9;
    for (const QPointF& p : integral->shadePolygons[0])
        right = std::max(right, p.x());
    QVERIFY(std::abs(right - page.page.plane().S(RyPoint(std::sqrt(3.0), 0)).x) < 3.5);
}

void TestIntegral::boundsThatAreNoNumber()
{
    IntegralPage page({ "y=x" });
    for (int method = Method::Exact; method <= Method::Right; ++method) {
        const qint64 before = page.page.functions()[0].evaluationCount;
        RyIntegralFunction* integral = page.add(0, "0/0", "1", method);
        QVERIFY(integral->valid);
        QVERIFY(integral->shadePolygons.isEmpty());
        QCOMPARE(integral->signedValue, UndefinedNumber);
        QCOMPARE(integral->area, UndefinedNumber);
        QVERIFY(!integral->areaDiffers);
        // Only the curve's own sampling evaluated it.
        RyIntegralFunction again;
        again = *integral;
        const qint64 sampled = page.page.functions()[0].evaluationCount;
        again.RegeneratePoints(&page.page, nullptr);
        QCOMPARE(page.page.functions()[0].evaluationCount, sampled);
        QVERIFY(sampled > before);
    }
}

// As many strips as a page draws are drawn; a count beyond them, or one
// that is no whole number (2.7, a constant of 2.5), draws no strips and the
// sum has no value: the sum of another count is never shown as its own.
// Each count is added once and each rule's sum regenerated in its room.
void TestIntegral::hugeStripCount()
{
    IntegralPage page({ "y=x" });
    page.page.constants()->constant(0)->setValue(2.5);
    const struct {
        const char* divisions;
        int strips;
    } counts[] = { { "100000", RyIntegralFunction::MaxStrips }, { "100001", 0 }, { "1000000000", 0 },
        { "2.7", 0 }, { "a", 0 }, { "2a", 5 }, { "0", 0 }, { "-3", 0 } };
    for (const auto& count : counts) {
        RyIntegralFunction* integral
            = page.add(0, "0", "2", Method::Left, QString::fromLatin1(count.divisions));
        for (int method : { int(Method::Left), int(Method::Simpsons), int(Method::Maximum) }) {
            integral->renderType = method;
            integral->RegeneratePoints(&page.page, page.page.constants());
            const QString where = QStringLiteral("%1 in method %2").arg(count.divisions).arg(method);
            QVERIFY2(integral->shadePolygons.size() == count.strips, qPrintable(where));
            // Of y = x over 0..2: each left end is 2/n short, each right end
            // (the strip's maximum) 2/n over.
            const double n = count.strips;
            const double sum = method == Method::Left ? 2 - 2 / n : method == Method::Maximum ? 2 + 2 / n : 2;
            if (count.strips > 0)
                QVERIFY2(std::abs(integral->signedValue - sum) < 1e-6, qPrintable(where));
            else
                QVERIFY2(integral->signedValue == UndefinedNumber && integral->area == UndefinedNumber,
                    qPrintable(where));
        }
        page.page.integrals().ClearSelection();
        page.page.DeleteIntegral(page.page.integrals().count() - 1);
    }
}

void TestIntegral::minimumOfNarrowStrips()
{
    IntegralPage page({ "y=x^2" });
    page.setXRange("-0.5", "1.5");
    const double width = page.screenWidth(0, 1);
    QVERIFY2(width > 200 && width < 400, qPrintable(QString::number(width)));
    const RyIntegralFunction* minimum = page.add(0, "0", "1", Method::Minimum, "100");
    const RyIntegralFunction* left = page.add(0, "0", "1", Method::Left, "100");
    QVERIFY(std::abs(left->signedValue - 0.32835) < 1e-12);
    QCOMPARE(minimum->signedValue, left->signedValue);
}

void TestIntegral::undefinedValuesInSums()
{
    // A strip whose height has no value has no contribution: the sum has
    // no value either, and its strip reaches to the undefined number, off
    // the top of the plot, where it is cut.
    IntegralPage page({ "y=sqrt(x)" });
    const RyIntegralFunction* left = page.add(0, "-1", "1", Method::Left, "2");
    QCOMPARE(left->signedValue, UndefinedNumber);
    QCOMPARE(left->area, UndefinedNumber);
    QCOMPARE(page.page.integrals().Getintegral(0, page.page.constants()), QStringLiteral("Undefined"));
    const RyPlane5& plane = page.page.plane();
    const QPointF top = plane.S(RyPoint(-1, plane.yAxis->drawMax())).toQPointF();
    QCOMPARE(left->shadePolygons[0][0].x(), top.x());
    QVERIFY(std::abs(left->shadePolygons[0][0].y() - top.y()) <= RyPlane5::OnPlotSlack);
    // The lower and upper sums look for the extremes among the values there
    // are: on [-1, 0] only f(0) = 0.
    const RyIntegralFunction* minimum = page.add(0, "-1", "1", Method::Minimum, "2");
    QCOMPARE(minimum->signedValue, 0.0);
    const RyIntegralFunction* maximum = page.add(0, "-1", "1", Method::Maximum, "2");
    QCOMPARE(maximum->signedValue, 1.0);
    // A strip with no value at all has no extreme: no sum either.
    for (int method : { int(Method::Minimum), int(Method::Maximum) })
        QCOMPARE(page.add(0, "-2", "1", method, "3")->signedValue, UndefinedNumber);
}

void TestIntegral::upperAndLowerSums_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");

    // For a monotonic function the lower and upper sums are the smaller and
    // larger of the left and right sums.
    QTest::newRow("rising: x^2") << "y=x^2"
                                 << "0"
                                 << "2"
                                 << "10"
                                 << "2.28"
                                 << "3.08";
    QTest::newRow("falling: 4-x^2") << "y=4-x^2"
                                    << "0"
                                    << "2"
                                    << "10"
                                    << "4.92"
                                    << "5.72";
    // The extremes sit on the strips' ends: 1 at both outer ends, 0 where
    // the strips meet.
    QTest::newRow("valley: x^2 over two strips") << "y=x^2"
                                                 << "-1"
                                                 << "1"
                                                 << "2"
                                                 << "0"
                                                 << "2";
    // The first strip has a value only at its right end, 0; an undefined
    // sample is neither the smallest nor the largest.
    QTest::newRow("undefined samples: sqrt(x)") << "y=sqrt(x)"
                                                << "-1"
                                                << "4"
                                                << "5"
                                                << "4.146264"
                                                << "6.146264";
}

void TestIntegral::upperAndLowerSums()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, strips);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);

    // The inner samples follow the strips' width on screen; the sums must
    // not.
    IntegralPage page({ entry });
    const RyIntegralFunction* lower = page.place(0, from, to, Method::Minimum, strips);
    const RyIntegralFunction* upper = page.place(0, from, to, Method::Maximum, strips);
    for (const QSize size : { QSize(1024, 768), QSize(800, 600) }) {
        page.paintAt(size);
        QCOMPARE(RyC(lower->signedValue, -1), ryLocalised(minimum));
        QCOMPARE(RyC(upper->signedValue, -1), ryLocalised(maximum));
    }
}

namespace
{

// Every sum rule at ranges where strips are awkward, against exact values
// (computed apart to 40 digits from the strips' ends k h from the lower
// bound and each strip's true extreme); not a number where the sum has
// none.
struct AwkwardRange {
    const char* name;
    QStringList entries;
    const char *from, *to, *divisions;
    int second;
    bool againstY;
    // Signed value and area, Trapezium to Right in the order of RenderType.
    double sums[7][2];
};

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

const AwkwardRange AwkwardRanges[] = {
    { "reversed bounds", { "y=x^3-x" }, "13/10", "-2/5", "3", -1, false,
        {
            { -0.06545, -0.34935 },
            { 0.057375, -0.30840833333333333333 },
            // The strips' extremes at the turn 1/sqrt(3) and at the ends.
            { 0.50201010169385862215, -0.50201010169385862215 },
            { -0.60687901234567901235, -0.79052098765432098765 },
            { 0.1187875, -0.2879375 },
            { -0.2244, -0.7922 },
            { 0.0935, -0.4743 },
        } },
    { "one strip", { "y=x^3-x" }, "-2/5", "13/10", "1", -1, false,
        {
            { 1.04805, 1.04805 },
            { -0.057375, 0.057375 },
            { -0.65433030508157586644, 0.65433030508157586644 },
            { 1.5249, 1.5249 },
            { -0.6100875, 0.6100875 },
            { 0.5712, 0.5712 },
            { 1.5249, 1.5249 },
        } },
    // A strip end at the pole, and strips that reach it, have no value.
    { "undefined points", { "y=1/x" }, "-1", "1", "4", -1, false,
        {
            { NoValue, NoValue },
            { NoValue, NoValue },
            { NoValue, NoValue },
            { NoValue, NoValue },
            { 0, 5.3333333333333333333 },
            { NoValue, NoValue },
            { NoValue, NoValue },
        } },
    // The page's angles in degrees: cos of degrees.
    { "between curves, reversed", { "y=x^3-x", "y=cos(x)" }, "7/4", "-1/3", "5", 1, false,
        {
            { 1.0890060179078038447, -2.1919848533331631824 },
            { 1.2171136742089771225, -2.2085678121659220533 },
            { 2.0631421550262743311, -2.0942319849075871268 },
            { 0.11898966900568264873, -2.3249473398564013241 },
            { 1.2811675023595637614, -2.2168592915823014887 },
            { 0.39868764504848406378, -2.6046453158992027392 },
            { 1.7793243907671236255, -1.8104142206484364213 },
        } },
    { "against the y axis, reversed", { "y=x^2" }, "3/2", "1/3", "3", -1, true,
        {
            { -2.195901920438957476, 2.195901920438957476 },
            { -2.195901920438957476, 2.195901920438957476 },
            { 0, 0 },
            { 0, 0 },
            { -2.6117969821673525377, 2.6117969821673525377 },
            { -2.6117969821673525377, 2.6117969821673525377 },
            { -1.7800068587105624143, 1.7800068587105624143 },
        } },
};

// A total against its exact value, to the rounding of a few operations.
bool closeTo(double total, double exact)
{
    if (std::isnan(exact))
        return total == UndefinedNumber;
    return std::abs(total - exact) <= 1e-12 * std::max(1.0, std::abs(exact));
}

} // namespace

void TestIntegral::sumsAtAwkwardRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("method");
    for (int range = 0; range < int(std::size(AwkwardRanges)); ++range) {
        for (int method = Method::Trapezium; method <= Method::Right; ++method)
            QTest::newRow(qPrintable(
                QStringLiteral("%1: %2").arg(QLatin1String(AwkwardRanges[range].name), methodName(method))))
                << range << method;
    }
}

void TestIntegral::sumsAtAwkwardRanges()
{
    QFETCH(int, range);
    QFETCH(int, method);
    const AwkwardRange& r = AwkwardRanges[range];
    IntegralPage page(r.entries);
    const RyIntegralFunction* integral = page.add(0, QLatin1String(r.from), QLatin1String(r.to), method,
        QLatin1String(r.divisions), r.second, r.againstY);
    QVERIFY(integral->valid);
    const double* expected = r.sums[method - Method::Trapezium];
    QVERIFY2(closeTo(integral->signedValue, expected[0]),
        qPrintable(QString::asprintf("%.17g, not %.17g", integral->signedValue, expected[0])));
    QVERIFY2(closeTo(integral->area, expected[1]),
        qPrintable(QString::asprintf("%.17g, not %.17g", integral->area, expected[1])));
}

namespace
{

QString atSize(QSize size)
{
    return QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
}

// A page of the one entry, angles in radians, with an integral of it, or
// the solid it turns (`rotation` 1 or 2), for shownValueAt to paint.
std::unique_ptr<IntegralPage> pageOfIntegral(const QString& entry, const QString& from, const QString& to,
    int method, const QString& strips, int rotation = 0)
{
    auto page = std::make_unique<IntegralPage>(QStringList { entry });
    page->page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page->place(0, from, to, method, strips)->rotation = rotation;
    return page;
}

// The value the list shows for the page's integral, or the volume of its
// solid, with the page regenerated in full at this size; the size follows
// it.
QString shownValueAt(IntegralPage& page, QSize size)
{
    page.paintAt(size);
    RyIntegralList& list = page.page.integrals();
    return (list.integral(0)->rotation ? list.getVolume(0, page.page.constants(), -1)
                                       : list.Getintegral(0, page.page.constants()))
        + atSize(size);
}

} // namespace

void TestIntegral::relationsReadAsTheirOneCurve_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("rotation");
    // The value, or with a rotation the volume, as a textbook prints it.
    QTest::addColumn<QString>("shown");
    // x + y² = 4 solves for y only with plus-minus signs, for x as one curve
    // x = 4 − y²: with the line 2x + y = 2 the region is read along y, from
    // height 0 to 2, its area 13/3, as with the two typed x = f(y).
    QTest::newRow("x + y² = 4 with 2x + y = 2 on 0..2") << QStringList { "x + y² = 4", "2x + y = 2" } << "0"
                                                        << "2" << 0 << "4.333333";
    QTest::newRow("2x + y = 2 with x + y² = 4 on 0..2") << QStringList { "2x + y = 2", "x + y² = 4" } << "0"
                                                        << "2" << 0 << "-4.333333";
    QTest::newRow("x = 4 − y² with x = (2 − y)/2 on 0..2")
        << QStringList { "x = 4 − y²", "x = (2 − y)/2" } << "0"
        << "2" << 0 << "4.333333";
    QTest::newRow("x + y² = 4 with y = 2 − 2x on 0..2") << QStringList { "x + y² = 4", "y = 2 − 2x" } << "0"
                                                        << "2" << 0 << "4.333333";
    // Washers about the y axis: pi times the integral of (4 − y²)² less
    // ((2 − y)/2)² over y from −3/2 to 2, 94.287050.
    QTest::newRow("y + 2x = 2 with y² + x = 4 on -3/2..2 about the y axis")
        << QStringList { "y + 2x = 2", "y² + x = 4" } << "-3/2"
        << "2" << 2 << "94.28705";
    QTest::newRow("x = 4 − y² with x = (2 − y)/2 on -3/2..2 about the y axis")
        << QStringList { "x = 4 − y²", "x = (2 − y)/2" } << "-3/2"
        << "2" << 2 << "94.28705";
    // Alone: along y, the integral of 4 − y² from 0 to 2, 16/3.
    QTest::newRow("x + y² = 4 alone on 0..2") << QStringList { "x + y² = 4" } << "0"
                                              << "2" << 0 << "5.333333";
}

// A relation the algebra program solves for one curve x = f(y) and for y
// only with plus-minus signs is read as that curve, alone and with a
// second curve, whose pair is read along the variable both share: the
// values and volumes a textbook prints, at two page sizes.
void TestIntegral::relationsReadAsTheirOneCurve()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, rotation);
    QFETCH(QString, shown);
    IntegralPage page(entries);
    RyIntegralFunction* integral
        = page.place(0, from, to, Method::Exact, QStringLiteral("10"), entries.size() > 1 ? 1 : -1);
    integral->betweenFunctions = entries.size() > 1;
    integral->rotation = rotation;
    for (const QSize size : { QSize(800, 600), QSize(1250, 990) }) {
        QCOMPARE(shownValueAt(page, size), ryLocalised(shown) + atSize(size));
        QVERIFY(integral->writtenInY());
    }
}

void TestIntegral::sumsWithSamplesOnRoots_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<double>("value");

    // In radians. Exact values computed apart to 20 digits from each
    // strip's true extreme (at an end or at a turn of the curve). The
    // strips' ends, or samples inside the strips, fall on pi/2 and 3pi/2,
    // on pi and 2pi, on -1 and 1, where the curve is 0 give or take 1e-16:
    // a sample beside them is no pole.
    const QString cosine = QStringLiteral("y=cos(x)");
    const QString sine = QStringLiteral("y=sin(x)");
    const QString parabola = QStringLiteral("y=x^2-1");
    const int minimum = Method::Minimum;
    const int maximum = Method::Maximum;
    QTest::newRow("cos, minimum, 50 strips") << cosine << "0"
                                             << "3pi/2" << minimum << "50" << -1.1406313394730500861;
    QTest::newRow("cos, maximum, 50 strips") << cosine << "0"
                                             << "3pi/2" << maximum << "50" << -0.8579345062398689279;
    QTest::newRow("cos, minimum, 7 strips") << cosine << "0"
                                            << "3pi/2" << minimum << "7" << -1.9717429226084283549;
    QTest::newRow("cos, maximum, 7 strips") << cosine << "0"
                                            << "3pi/2" << maximum << "7" << 0.030973864649351347579;
    QTest::newRow("cos, minimum, 6 strips") << cosine << "0"
                                            << "3pi/2" << minimum << "6" << -2.1261566940646924001;
    QTest::newRow("cos, maximum, 6 strips") << cosine << "0"
                                            << "3pi/2" << maximum << "6" << 0.23003779612765252874;
    QTest::newRow("sin, minimum, 10 strips") << sine << "0"
                                             << "2pi" << minimum << "10" << -1.2258849636662698366;
    QTest::newRow("sin, maximum, 10 strips") << sine << "0"
                                             << "2pi" << maximum << "10" << 1.2258849636662698366;
    QTest::newRow("sin, minimum, 7 strips") << sine << "0"
                                            << "2pi" << minimum << "7" << -1.7726911486513843923;
    QTest::newRow("sin, maximum, 7 strips") << sine << "0"
                                            << "2pi" << maximum << "7" << 1.7726911486513843923;
    QTest::newRow("x^2-1, minimum, 3 strips") << parabola << "-2"
                                              << "2" << minimum << "3" << -2.8148148148148148148;
    QTest::newRow("x^2-1, maximum, 3 strips") << parabola << "-2"
                                              << "2" << maximum << "3" << 7.2592592592592592593;
    QTest::newRow("x^2-1, minimum, 50 strips") << parabola << "-2"
                                               << "2" << minimum << "50" << 1.0176;
    QTest::newRow("x^2-1, maximum, 50 strips") << parabola << "-2"
                                               << "2" << maximum << "50" << 1.6576;
    // x ln|x| has no value at 0, where two strips meet, and tends to 0
    // there: the least value of the strip on its left, and the largest of
    // the one on its right, is 0, however far from 0 their last samples
    // with a value lie.
    const QString xLnX = QStringLiteral("y=x*ln(abs(x))");
    QTest::newRow("x ln|x|, minimum, 4 strips") << xLnX << "-1"
                                                << "1" << minimum << "4" << -0.35722651572570748563;
    QTest::newRow("x ln|x|, maximum, 4 strips") << xLnX << "-1"
                                                << "1" << maximum << "4" << 0.35722651572570748563;
}

// The lower and upper sums shown, at page sizes whose strips put samples
// on the roots beside a strip's extreme: at 310 pixels wide the strips'
// ends for sin and for 7 strips of cos, at 400 samples inside the strips
// of the parabola and of 7 strips of sin, at 640 inside 7 strips of cos;
// for 50 strips of cos at every size.
void TestIntegral::sumsWithSamplesOnRoots()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, method);
    QFETCH(QString, strips);
    QFETCH(double, value);

    const std::unique_ptr<IntegralPage> page = pageOfIntegral(entry, from, to, method, strips);
    for (const QSize size : { QSize(310, 232), QSize(400, 300), QSize(640, 480) })
        QCOMPARE(shownValueAt(*page, size), RyC(value, -1) + atSize(size));
}

void TestIntegral::sumsWithSamplesOnHoles_data()
{
    QTest::addColumn<QStringList>("entries"); // a second one bounds the region
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<double>("value"); // NaN: no value
    QTest::addColumn<double>("within"); // how far the total is known, a part of it

    // In radians. A sample where the curve has a hole takes the value the
    // page names the hole with, its limit, as the books work these sums; a
    // sample on a pole or a jump leaves the sum without a value. The values
    // are worked by hand, each sample's height written out.
    const double pi = M_PI;
    const double none = std::numeric_limits<double>::quiet_NaN();
    const auto sinc = [](double x) { return std::sin(x) / x; };
    const QStringList sinOverX = { QStringLiteral("y = sin(x)/x") };
    const QStringList quotient = { QStringLiteral("y = (x² − 1)/(x − 1)") };
    const auto row = [](const char* name, QStringList entries, const char* from, const char* to, int method,
                         const char* strips, double value, double within = 1e-12) {
        QTest::newRow(name) << entries << from << to << method << strips << value << within;
    };
    // Simpson's rule with 2 strips, the books' n = 4: (π/6)(0 + 4·2/π + 2·1
    // + 4·2/π + 0); with 4 strips, their n = 8.
    row("sin x/x, Simpson's rule, n = 4", sinOverX, "-pi", "pi", Method::Simpsons, "2", 8.0 / 3 + pi / 3);
    row("sin x/x, Simpson's rule, n = 8", sinOverX, "−π", "π", Method::Simpsons, "4",
        pi / 12
            * (4 * sinc(3 * pi / 4) + 2 * sinc(pi / 2) + 4 * sinc(pi / 4) + 2 + 4 * sinc(pi / 4)
                + 2 * sinc(pi / 2) + 4 * sinc(3 * pi / 4)));
    row("sin x/x, trapezium rule, 4 strips", sinOverX, "-pi", "pi", Method::Trapezium, "4", 2 + pi / 2);
    row("sin x/x, left sum, 4 strips", sinOverX, "-pi", "pi", Method::Left, "4", 2 + pi / 2);
    row("sin x/x, right sum, 4 strips", sinOverX, "-pi", "pi", Method::Right, "4", 2 + pi / 2);
    row("sin x/x, midpoint sum, 1 strip", sinOverX, "-1", "1", Method::Midpoint, "1", 2);
    // The upper sum takes the hole's value at the strips' common end, the
    // lower sum the ends at ±π.
    row("sin x/x, upper sum, 2 strips", sinOverX, "-pi", "pi", Method::Maximum, "2", 2 * pi);
    row("sin x/x, lower sum, 2 strips", sinOverX, "-pi", "pi", Method::Minimum, "2", 0);
    row("(x² − 1)/(x − 1), left sum, 4 strips", quotient, "0", "2", Method::Left, "4", 3.5);
    row("(x² − 1)/(x − 1), right sum, 4 strips", quotient, "0", "2", Method::Right, "4", 4.5);
    row("(x² − 1)/(x − 1), trapezium rule, 2 strips", quotient, "0", "2", Method::Trapezium, "2", 4);
    row("(x² − 1)/(x − 1), Simpson's rule, 1 strip", quotient, "0", "2", Method::Simpsons, "1", 4);
    row("(x² − 4)/(x + 2), left sum, 4 strips", { "y = (x² − 4)/(x + 2)" }, "-3", "1", Method::Left, "4",
        -5 - 4 - 3 - 2);
    // Its parts cancel to a few digits near 0, so the hole's value is read
    // from them to about 10⁻¹⁰ of it.
    row("(1 − cos x)/x², trapezium rule, 2 strips", { "y = (1 − cos x)/x²" }, "-2", "2", Method::Trapezium,
        "2", 2 * (1 - std::cos(2.0)) / 4 + 1, 1e-9);
    row("(eˣ − 1)/x, Simpson's rule, 1 strip", { "y = (e^x − 1)/x" }, "-1", "1", Method::Simpsons, "1",
        (4 + M_E - 1 / M_E) / 3);
    row("x² with 1 left out, left sum, 2 strips", { "y = x² if x ≠ 1" }, "0", "2", Method::Left, "2", 1);
    // Along y, a curve x = f(y) against the y axis.
    row("x = sin y/y, trapezium rule, 4 strips", { "x = sin(y)/y" }, "-pi", "pi", Method::Trapezium, "4",
        2 + pi / 2);
    // Between two curves: the hole of the first, under y = x.
    row("(x² − 1)/(x − 1) over x, left sum, 4 strips", quotient + QStringList { "y = x" }, "0", "2",
        Method::Left, "4", 2);
    // A pole and a jump: no value.
    row("1/x, left sum, 4 strips", { "y = 1/x" }, "-1", "1", Method::Left, "4", none);
    row("1/x², Simpson's rule, 1 strip", { "y = 1/x²" }, "-1", "1", Method::Simpsons, "1", none);
    row("|x|/x, left sum, 2 strips", { "y = |x|/x" }, "-1", "1", Method::Left, "2", none);
    row("sin(1/x), left sum, 2 strips", { "y = sin(1/x)" }, "-1", "1", Method::Left, "2", none);
    // No sample on either.
    row("sin x/x, left sum off the hole", sinOverX, "0.5", "2.5", Method::Left, "4",
        0.5 * (sinc(0.5) + sinc(1) + sinc(1.5) + sinc(2)));
}

// The sum shown, at two page sizes and with the hole off the window (x
// from 5 to 10), and its total to the last places.
void TestIntegral::sumsWithSamplesOnHoles()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, method);
    QFETCH(QString, strips);
    QFETCH(double, value);
    QFETCH(double, within);

    IntegralPage page(entries);
    page.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    const int second = entries.size() > 1 ? 1 : entries.first().startsWith(QLatin1Char('x')) ? -2 : -1;
    RyIntegralFunction* integral = page.place(0, from, to, method, strips, second);
    integral->betweenFunctions = entries.size() > 1;
    const QString shown = std::isnan(value) ? QStringLiteral("Undefined") : RyC(value, -1);
    for (const bool offTheWindow : { false, true }) {
        if (offTheWindow) {
            RyOptionAxis5& x = page.page.graphOptions().planeOptions.xAxisOptions;
            x.Min = QStringLiteral("5");
            x.Max = QStringLiteral("10");
        }
        for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
            const QString where = offTheWindow ? QStringLiteral(" off the window") : QString();
            QCOMPARE(shownValueAt(page, size) + where, shown + atSize(size) + where);
            if (!std::isnan(value))
                QVERIFY2(std::abs(integral->signedValue - value) <= within * std::max(1.0, std::abs(value)),
                    qPrintable(QString::number(integral->signedValue, 'g', 17)));
        }
    }
}

void TestIntegral::exactTotalsWithSamplesOnRoots_data()
{
    using Antiderivative = double (*)(double);
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("root");
    // Every root the bounds may reach on any page, in order.
    QTest::addColumn<QVector<double>>("roots");
    QTest::addColumn<bool>("beforeEnd");
    QTest::addColumn<int>("rotation");
    // Of the curve and of pi times its square (the volume about the x axis).
    QTest::addColumn<quintptr>("integral");
    QTest::addColumn<quintptr>("volume");

    const Antiderivative sinX = [](double x) { return std::sin(x); };
    const Antiderivative cosSquared = [](double x) { return M_PI * (x / 2 + std::sin(2 * x) / 4); };
    const Antiderivative minusCos = [](double x) { return -std::cos(x); };
    const Antiderivative sinSquared = [](double x) { return M_PI * (x / 2 - std::sin(2 * x) / 4); };
    const Antiderivative cubic = [](double x) { return x * x * x / 3 - x; };
    const Antiderivative quarticSquared
        = [](double x) { return M_PI * (std::pow(x, 5) / 5 - 2 * x * x * x / 3 + x); };
    const auto address = [](Antiderivative f) { return quintptr(f); };
    for (const int rotation : { 0, 1 }) {
        const char* const solid = rotation ? ", turned about the x axis" : "";
        for (const bool beforeEnd : { false, true }) {
            const char* const where = beforeEnd ? "the last sample but one" : "the second sample";
            QTest::addRow("cos: %s on pi/2%s", where, solid)
                << "y=cos(x)" << M_PI / 2 << QVector<double> { -M_PI / 2, M_PI / 2, 3 * M_PI / 2 }
                << beforeEnd << rotation << address(sinX) << address(cosSquared);
            QTest::addRow("sin: %s on pi%s", where, solid)
                << "y=sin(x)" << M_PI << QVector<double> { 0, M_PI, 2 * M_PI } << beforeEnd << rotation
                << address(minusCos) << address(sinSquared);
            QTest::addRow("x^2-1: %s on 1%s", where, solid)
                << "y=x^2-1" << 1.0 << QVector<double> { -1, 1 } << beforeEnd << rotation << address(cubic)
                << address(quarticSquared);
        }
    }
}

// The exact integral, its area and the volume of its solid where a sample
// beside an end falls on a root: that end's sample is larger than its
// neighbour by some 1e15 and still no pole. The bounds are placed on each
// page so that the samples (one per 3 pixels, per 6 for a solid) put the
// second, or the last but one, on the root.
void TestIntegral::exactTotalsWithSamplesOnRoots()
{
    using Antiderivative = double (*)(double);
    QFETCH(QString, entry);
    QFETCH(double, root);
    QFETCH(QVector<double>, roots);
    QFETCH(bool, beforeEnd);
    QFETCH(int, rotation);
    QFETCH(quintptr, integral);
    QFETCH(quintptr, volume);
    const auto F = reinterpret_cast<Antiderivative>(integral);
    const auto V = reinterpret_cast<Antiderivative>(volume);

    const int samples = 20;
    const double pixelsPerSample = rotation ? 6 : 3;
    IntegralPage page({ entry });
    page.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    RyIntegralFunction* shaded = page.place(0, "0", "1");
    shaded->rotation = rotation;
    for (const QSize size : { QSize(640, 480), QSize(800, 600), QSize(1250, 990) }) {
        shaded->fromText = QStringLiteral("0");
        shaded->toText = QStringLiteral("1");
        page.paintAt(size);
        // Half a sample's pixels spare, so that the count is sure.
        const double width = (pixelsPerSample * samples + pixelsPerSample / 2) / page.screenWidth(0, 1);
        const double h = width / (samples - 1);
        const double from = root - (beforeEnd ? samples - 2 : 1) * h;
        shaded->fromText = QString::number(from, 'g', 17);
        shaded->toText = QString::number(from + width, 'g', 17);
        page.paintAt(size);
        const double a = shaded->fromValue;
        const double b = shaded->toValue;
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QCOMPARE(int(page.screenWidth(a, b) / pixelsPerSample), samples);
        RyIntegralList& list = page.page.integrals();
        RyConstantSet* constants = page.page.constants();
        QCOMPARE(list.Getintegral(0, constants) + at, RyC(F(b) - F(a), -1) + at);
        // The area: the integral's sizes between the roots.
        double area = 0;
        double start = a;
        for (const double end : roots + QVector<double> { b }) {
            if (end > start && end <= b) {
                area += std::abs(F(end) - F(start));
                start = end;
            }
        }
        QCOMPARE(list.Getarea(0, constants) + at, RyC(area, 4) + at);
        if (rotation)
            QCOMPARE(list.getVolume(0, constants, -1) + at, RyC(V(b) - V(a), -1) + at);
    }
}

void TestIntegral::polesInsideStrips_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("strips");
    // 1 for the volume of the solid about the x axis.
    QTest::addColumn<int>("rotation");
    // What the window shows: "Undefined", or the improper integral where it
    // converges.
    QTest::addColumn<QString>("shown");

    // In radians. A strip or an interval holding a pole has no lower or
    // upper sum, and no integral where that diverges, however near the pole
    // the samples fall: the samples and the searches between them land some
    // 1e-13 to 1e-16 from it, or a sample beside the pole's other side is
    // the largest value seen.
    const QString undefined = QStringLiteral("Undefined");
    const int minimum = Method::Minimum;
    const int maximum = Method::Maximum;
    const int exact = Method::Exact;
    QTest::newRow("1/x, minimum, 5 strips") << "y=1/x"
                                            << "-1"
                                            << "1" << minimum << "5" << 0 << undefined;
    QTest::newRow("1/x, maximum, 3 strips") << "y=1/x"
                                            << "-1"
                                            << "1" << maximum << "3" << 0 << undefined;
    QTest::newRow("1/x, maximum, 7 strips") << "y=1/x"
                                            << "-1"
                                            << "1" << maximum << "7" << 0 << undefined;
    QTest::newRow("1/x^2, maximum, 1 strip") << "y=1/x^2"
                                             << "-1"
                                             << "1" << maximum << "1" << 0 << undefined;
    QTest::newRow("1/x^2, maximum, 5 strips") << "y=1/x^2"
                                              << "-1"
                                              << "1" << maximum << "5" << 0 << undefined;
    QTest::newRow("-1/x^2, minimum, 3 strips") << "y=-1/x^2"
                                               << "-1"
                                               << "1" << minimum << "3" << 0 << undefined;
    QTest::newRow("1/(x-pi/2), minimum, 50 strips") << "y=1/(x-pi/2)"
                                                    << "0"
                                                    << "pi" << minimum << "50" << 0 << undefined;
    QTest::newRow("1/(x-3/10), minimum, 10 strips") << "y=1/(x-3/10)"
                                                    << "-1"
                                                    << "1" << minimum << "10" << 0 << undefined;
    QTest::newRow("1/sqrt|x|, maximum, 3 strips") << "y=1/sqrt(abs(x))"
                                                  << "-1"
                                                  << "1" << maximum << "3" << 0 << undefined;
    QTest::newRow("ln x, minimum, 1 strip") << "y=ln(x)"
                                            << "-1"
                                            << "1" << minimum << "1" << 0 << undefined;
    QTest::newRow("ln|x|, minimum, 5 strips") << "y=ln(abs(x))"
                                              << "-1"
                                              << "1" << minimum << "5" << 0 << undefined;
    // The pole beside a valley of the samples that is not their least, or
    // beside the end of the strip where the function has no value.
    QTest::newRow("ln x - 20x, minimum, 1 strip") << "y=ln(x)-20x"
                                                  << "0"
                                                  << "1" << minimum << "1" << 0 << undefined;
    QTest::newRow("tan x + 10x, maximum, 1 strip") << "y=tan(x)+10x"
                                                   << "0"
                                                   << "3" << maximum << "1" << 0 << undefined;
    // Improper integrals that converge: -1 - 10; ln x counts 0 where it has
    // no value; pi (2 + 10 + 400/3).
    QTest::newRow("ln x - 20x, exact") << "y=ln(x)-20x"
                                       << "0"
                                       << "1" << exact << "" << 0 << "-11";
    QTest::newRow("ln x, exact") << "y=ln(x)"
                                 << "-1"
                                 << "1" << exact << "" << 0 << "-1";
    QTest::newRow("ln x - 20x, volume") << "y=ln(x)-20x"
                                        << "0"
                                        << "1" << exact << "" << 1 << ryLocalised("456.578132");
    QTest::newRow("ln|x|, exact") << "y=ln(abs(x))"
                                  << "-1"
                                  << "1" << exact << "" << 0 << "-2";
    // And that diverge.
    QTest::newRow("1/x, exact") << "y=1/x"
                                << "-1"
                                << "1" << exact << "" << 0 << undefined;
    QTest::newRow("tan x + 10x, exact") << "y=tan(x)+10x"
                                        << "0"
                                        << "3" << exact << "" << 0 << undefined;
    QTest::newRow("1/(x-3/10)^2, exact") << "y=1/(x-3/10)^2"
                                         << "-1"
                                         << "1" << exact << "" << 0 << undefined;
}

// Lower and upper sums, and exact integrals and volumes that diverge, across
// a pole read "Undefined" at every page size, the improper integrals that
// converge their values; each of these sizes puts a sample, or the search's
// last step, beside the pole of some of the rows.
void TestIntegral::polesInsideStrips()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, method);
    QFETCH(QString, strips);
    QFETCH(int, rotation);
    QFETCH(QString, shown);

    const std::unique_ptr<IntegralPage> page = pageOfIntegral(entry, from, to, method, strips, rotation);
    for (const QSize size : { QSize(350, 262), QSize(650, 487), QSize(1100, 825), QSize(1300, 975) })
        QCOMPARE(shownValueAt(*page, size), shown + atSize(size));
}

void TestIntegral::endOnAnAsymptote_data()
{
    QTest::addColumn<QSize>("size");
    // Sizes at which the upper bound, reached by adding up the samples'
    // step, fell beyond the pole.
    for (const QSize size : { QSize(500, 388), QSize(612, 476), QSize(850, 661) })
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// The integral of (x^2 + 1)/(x - 1) from 0 to 1 ends on the curve's pole:
// it has no value, and its region, below the x axis, reaches down along the
// asymptote. Its outline runs from the axis to the curve, so nothing of it
// lies above the axis.
void TestIntegral::endOnAnAsymptote()
{
    QFETCH(QSize, size);
    IntegralPage page({ "y=(x^2+1)/(x-1)" });
    page.setXRange("-3.3", "3.3");
    page.setYRange("-11", "11");
    const QColor fill(0, 200, 100);
    const QColor outline(200, 0, 120);
    RyIntegralFunction* integral = page.add(0, "0", "1");
    integral->brush = QBrush(fill, Qt::SolidPattern);
    integral->pen = RyPen(outline);
    page.page.SetAllChange();
    const QImage picture = paintedPage(page.page, size.width(), size.height());
    picture.save(ryTestOutputPath(
        QStringLiteral("integral-to-a-pole-%1x%2.png").arg(size.width()).arg(size.height())));
    QCOMPARE(page.page.integrals().Getintegral(0, page.page.constants()), QStringLiteral("Undefined"));

    const RyPlane5& plane = page.page.plane();
    const double axis = plane.S(RyPoint(0, 0)).y;
    for (const QVector<QPointF>& polygon : integral->shadePolygons) {
        for (const QPointF& p : polygon)
            QVERIFY2(p.y() >= axis - 0.5,
                qPrintable(QStringLiteral("(%1, %2) above the axis").arg(p.x()).arg(p.y())));
    }
    // Drawn: filled below the axis beside the asymptote, and neither filled
    // nor outlined above it.
    QVERIFY(colourNear(picture, plane.S(RyPoint(0.98, -2)).toQPointF(), fill, 1, 10));
    const int top = int(plane.S(RyPoint(0, 11)).y) + 1;
    for (int x = int(plane.S(RyPoint(0.9, 0)).x); x <= int(plane.S(RyPoint(1, 0)).x) + 2; ++x) {
        for (int y = top; y < int(axis) - 2; ++y)
            QVERIFY2(!colourNear(picture, QPointF(x, y), outline, 0, 60)
                    && !colourNear(picture, QPointF(x, y), fill, 0, 10),
                qPrintable(QStringLiteral("drawn at (%1, %2)").arg(x).arg(y)));
    }
}

void TestIntegral::shadingAtAnEndWithoutValue_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    const auto row = [](const char* name, const char* entry, const char* from, const char* to) {
        QTest::newRow(name) << QString::fromUtf8(entry) << QString::fromUtf8(from) << QString::fromUtf8(to);
    };
    row("pole at the upper bound, reached downward", "y = 1/(x − 2)", "2.5", "2");
    row("pole at the lower bound", "y = 1/(x − 2)", "2", "2.5");
    row("pole below the axis", "y = 1/(x − 2)", "1.5", "2");
    row("logarithm at 0", "y = ln x", "0", "1");
    row("removable gap at the bound", "y = (x² − 4)/(x − 2)", "2", "4");
}

// At a bound where the function has no value of its own, the shading's
// outline follows the curve to where it tends: up along the asymptote at a
// pole, to the limit at a gap. Every point between the axis and the curve,
// a few pixels from both, is shaded, at two page sizes.
void TestIntegral::shadingAtAnEndWithoutValue()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    IntegralPage page({ entry });
    const QColor fill(0, 200, 100);
    RyIntegralFunction* integral = page.add(0, from, to);
    integral->brush = QBrush(fill, Qt::SolidPattern);
    integral->pen = RyPen(fill);
    // Only the shading is looked at: no curve, asymptote or hole over it.
    page.page.functions()[0].options.ShowFunction = false;
    for (const QSize size : { QSize(640, 480), QSize(903, 677) }) {
        page.page.SetAllChange();
        const QImage picture = paintedPage(page.page, size.width(), size.height());
        picture.save(ryTestOutputPath(QStringLiteral("integral-end-without-value-%1-%2x%3.png")
                                          .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))
                                          .arg(size.width())
                                          .arg(size.height())));
        const RyPlane5& plane = page.page.plane();
        const RyFunction5& curve = page.page.functions().at(0);
        const double a = std::min(integral->fromValue, integral->toValue);
        const double b = std::max(integral->fromValue, integral->toValue);
        const double top = plane.S(RyPoint(0, plane.yAxis->drawMax())).y;
        const double bottom = plane.S(RyPoint(0, plane.yAxis->drawMin())).y;
        const double axis = plane.S(RyPoint(0, 0)).y;
        // Pixels from the curve (in every direction: it is steep near a
        // pole), the axis and the plot's edges.
        constexpr double Margin = 3;
        const auto curveY = [&](double px) {
            const double x = plane.L(QPointF(px, axis)).x;
            const double y = curve.Fox(x, SoftUndefinedNumber).y;
            return !HasValue(y) ? std::nan("") : plane.S(RyPoint(x, y)).y;
        };
        int checked = 0;
        for (double px = plane.S(RyPoint(a, 0)).x + 1; px < plane.S(RyPoint(b, 0)).x - 1; px += 1) {
            const double nearest = curveY(px);
            const bool above = nearest < axis;
            double reach = nearest;
            for (const double beside : { curveY(px - Margin), curveY(px + Margin) }) {
                if (!std::isnan(beside))
                    reach = above ? std::max(reach, beside) : std::min(reach, beside);
            }
            const double from = std::max(above ? reach + Margin : axis + Margin, top + Margin);
            const double until = std::min(above ? axis - Margin : reach - Margin, bottom - Margin);
            for (double py = from; py < until; py += 2) {
                bool shaded = false;
                for (const QVector<QPointF>& polygon : integral->shadePolygons)
                    shaded = shaded || QPolygonF(polygon).containsPoint(QPointF(px, py), Qt::OddEvenFill);
                QVERIFY2(shaded && colourNear(picture, QPointF(px, py), fill, 1, 10),
                    qPrintable(QStringLiteral("(%1, %2) not shaded at %3x%4")
                                   .arg(px)
                                   .arg(py)
                                   .arg(size.width())
                                   .arg(size.height())));
                ++checked;
            }
        }
        QVERIFY(checked > 100);
    }
}

void TestIntegral::hitTest()
{
    IntegralPage page({ "y=x" });
    RyIntegralFunction* integral = page.add(0, "0", "2", Method::Left, "2");
    RyAllFormatPoint inside = page.pointerAt(1.5, 0.5);
    RyAllFormatPoint gap = page.pointerAt(1.5, 1.3);
    RyAllFormatPoint below = page.pointerAt(1.5, -0.5);
    QVERIFY(integral->AmIClose(inside, &page.page.plane()));
    QVERIFY(!integral->AmIClose(gap, &page.page.plane()));
    QVERIFY(!integral->AmIClose(below, &page.page.plane()));
    QCOMPARE(page.page.FindIntegral(inside), 0);
    QCOMPARE(page.page.currentIntegral, 0);
    QCOMPARE(page.page.FindIntegral(gap), -1);

    // A copy that was never regenerated is not valid and never hit, even
    // with its polygons.
    RyIntegralFunction copy;
    copy = *integral;
    QVERIFY(!copy.valid);
    QVERIFY(!copy.AmIClose(inside, &page.page.plane()));
}

void TestIntegral::selectionByRectangle()
{
    IntegralPage page({ "y=x^2" });
    RyIntegralFunction* integral = page.add(0, "-1", "1.5", Method::Trapezium, "5");
    const QRect bounds = boundsOf(*integral);
    QVERIFY(bounds.width() > 20);
    QVERIFY(integral->SelectRect(bounds));
    QVERIFY(integral->selected);
    QVERIFY(!integral->SelectRect(bounds.adjusted(1, 0, 0, 0)));
    QVERIFY(!integral->selected);
    QVERIFY(!integral->SelectRect(bounds.adjusted(0, 0, 0, -bounds.height() / 2)));
    page.page.integrals().SelectRect(bounds.adjusted(-5, -5, 5, 5));
    QVERIFY(integral->selected);

    RyIntegralFunction empty;
    QVERIFY(empty.SelectRect(QRect(0, 0, 1, 1)));
}

void TestIntegral::moving()
{
    IntegralPage page({ "y=x" });
    RyIntegralFunction* integral = page.add(0, "0", "pi");
    const RyAllFormatPoint start = page.pointerAt(0.5, 0.5);
    integral->MoveTo(start, RyAllFormatPoint(QPoint(), QPoint(), RyPoint(1, 0.25)), 1);
    QCOMPARE(integral->fromText, QStringLiteral("1"));
    QCOMPARE(integral->toText, ryLocalised(QStringLiteral("3.141593")));
    page.page.SetAllChange();
    page.paint();
    QCOMPARE(integral->fromValue, 1.0);
    QVERIFY(std::abs(integral->signedValue - (3.141593 * 3.141593 - 1) / 2) < 1e-5);

    // Halfway between the bounds the upper one moves.
    RyIntegralFunction* tie = page.add(0, "-1", "3");
    tie->MoveTo(start, RyAllFormatPoint(QPoint(), QPoint(), RyPoint(1, 0)), 1);
    QCOMPARE(tie->fromText, QStringLiteral("-1"));
    QCOMPARE(tie->toText, QStringLiteral("1"));
}

void TestIntegral::nudging()
{
    IntegralPage page({ "y=x" });
    RyIntegralFunction* integral = page.add(0, "0", "2");
    integral->MoveBy(0.25, 5, 7);
    QCOMPARE(integral->fromText, QStringLiteral("0"));
    QCOMPARE(integral->toText, ryLocalised(QStringLiteral("2.25")));

    QWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    for (Qt::KeyboardModifier modifier : { Qt::ShiftModifier, Qt::ControlModifier }) {
        QTest::keyPress(&widget, Qt::Key_A, modifier);
        integral->MoveBy(0.25, 0, 0);
        QTest::keyRelease(&widget, Qt::Key_A, Qt::NoModifier);
    }
    QCOMPARE(integral->fromText, ryLocalised(QStringLiteral("0.5")));
    QCOMPARE(integral->toText, ryLocalised(QStringLiteral("2.25")));
}

void TestIntegral::constants()
{
    RyIntegralFunction integral;
    integral.fromText = QStringLiteral("0");
    integral.toText = QStringLiteral("b/2");
    integral.divisions = QStringLiteral("10");
    QVERIFY(integral.ContainsConstant(QString()));
    QVERIFY(integral.ContainsConstant(QStringLiteral("b")));
    QVERIFY(!integral.ContainsConstant(QStringLiteral("a")));
    integral.toText = QStringLiteral("pi/2");
    QVERIFY(!integral.ContainsConstant(QString()));
    integral.divisions = QStringLiteral("d");
    QVERIFY(integral.ContainsConstant(QString()));
    QVERIFY(integral.ContainsConstant(QStringLiteral("d")));
    // Only what the reader takes for a constant counts: abs(2) names
    // neither a nor b, and acos(b) names b alone.
    integral.divisions = QStringLiteral("4");
    integral.fromText = QStringLiteral("abs(2)");
    QVERIFY(!integral.ContainsConstant(QString()));
    QVERIFY(!integral.ContainsConstant(QStringLiteral("a")));
    integral.fromText = QStringLiteral("acos(b)");
    QVERIFY(integral.ContainsConstant(QStringLiteral("b")));
    QVERIFY(!integral.ContainsConstant(QStringLiteral("a")));
    QVERIFY(!integral.ContainsConstant(QStringLiteral("c")));

    // The page finds the constants its integrals use.
    IntegralPage page({ "y=x" });
    page.add(0, "0", "c");
    QVERIFY(page.page.FindActiveConstants(*page.page.constants()));
    QVERIFY(page.page.constants()->constant(QStringLiteral("c"))->active());

    // A bound typed as an expression brings no constant row with the
    // letters of its functions' names.
    IntegralPage expression({ "y=x" });
    expression.add(0, "abs(-1)", "acos(0)");
    QVERIFY(!expression.page.FindActiveConstants(*expression.page.constants()));
}

void TestIntegral::rotationPhrase()
{
    RyIntegralFunction integral;
    QCOMPARE(integral.rotatedString(), QString());
    integral.rotation = 1;
    QCOMPARE(integral.rotatedString(), QStringLiteral("rotated around x axis"));
    integral.rotation = 2;
    QCOMPARE(integral.rotatedString(), QStringLiteral("rotated around y axis"));
    integral.rotation = 3;
    QCOMPARE(integral.rotatedString(), QString());
}

void TestIntegral::streamRecordRoundTrip()
{
    RyIntegralFunction source;
    fillStoredFields(source);
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << source; });
    RyIntegralFunction read;
    const Read result = readWith(bytes, [&](QDataStream& s) {
        s >> read;
        return true;
    });
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    compareStoredFields(read, source);
}

void TestIntegral::streamRecordLayout()
{
    RyIntegralFunction source;
    fillStoredFields(source);
    const QByteArray expected = bytesOf([&](QDataStream& s) {
        s << QStringLiteral("RyIntegralFunction") << qint8(4);
        writeLeadingFields(s, source);
        s << source.pen;
        writeTrailingFields(s, source);
        s << qint8(2) << false << QStringLiteral("/RyIntegralFunction/");
    });
    QCOMPARE(bytesOf([&](QDataStream& s) { s << source; }), expected);
}

void TestIntegral::olderStreamVersions_data()
{
    QTest::addColumn<int>("version");
    for (int version : { 0, 1, 2, 3 })
        QTest::newRow(qPrintable(QStringLiteral("version %1").arg(version))) << version;
}

void TestIntegral::olderStreamVersions()
{
    QFETCH(int, version);
    RyIntegralFunction stored;
    fillStoredFields(stored);
    const QByteArray bytes = bytesOf([&](QDataStream& s) {
        s << QStringLiteral("RyIntegralFunction") << qint8(version);
        if (version < 2) {
            s << QStringLiteral("/RyIntegralFunction/");
            return;
        }
        writeLeadingFields(s, stored);
        if (version == 2)
            s << stored.pen.qPen();
        else
            s << stored.pen;
        writeTrailingFields(s, stored);
        s << QStringLiteral("/RyIntegralFunction/");
    });
    RyIntegralFunction read;
    read.rotation = 1;
    read.showEndCaps = true;
    const Read result = readWith(bytes, [&](QDataStream& s) {
        s >> read;
        return true;
    });
    QCOMPARE(result.status, QDataStream::Ok);
    if (version < 2) {
        // Nothing after the version byte.
        QCOMPARE(result.consumed, qint64(4 + 2 * 18 + 1));
        QCOMPARE(read.fromText, QStringLiteral("-1"));
        return;
    }
    QCOMPARE(result.consumed, qint64(bytes.size()));
    // Rotation and end faces keep their values.
    QCOMPARE(read.rotation, 1);
    QVERIFY(read.showEndCaps);
    RyIntegralFunction expected;
    fillStoredFields(expected);
    expected.rotation = 1;
    expected.showEndCaps = true;
    if (version == 2) {
        // A plain pen: width in points from the toolkit width.
        QCOMPARE(read.pen.qPen().color(), expected.pen.qPen().color());
        QCOMPARE(read.pen.style(), Qt::DashLine);
        QCOMPARE(read.pen.widthF(), 2.5);
        read.pen = expected.pen;
    }
    compareStoredFields(read, expected);
}

void TestIntegral::streamRecordOfAnotherClass()
{
    const QByteArray bytes = bytesOf([](QDataStream& s) {
        s << QStringLiteral("RyTangentLine") << qint8(4) << qint32(1) << QStringLiteral("/RyTangentLine/");
    });
    RyIntegralFunction read;
    const Read result = readWith(bytes, [&](QDataStream& s) { return read.readRecord(s); });
    QVERIFY(!result.result);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(4 + 2 * 13));
    QCOMPARE(read.fromText, QStringLiteral("-1"));
}

void TestIntegral::damagedStreamRecord()
{
    RyIntegralFunction source;
    fillStoredFields(source);
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << source; });
    for (int cut : { 50, int(bytes.size()) - 30 }) {
        RyIntegralFunction read;
        const Read result = readWith(bytes.left(cut), [&](QDataStream& s) {
            s >> read;
            return true;
        });
        QCOMPARE(result.status, QDataStream::ReadPastEnd);
        // Nothing of a short record is taken.
        QCOMPARE(read.fromText, QStringLiteral("-1"));
        QCOMPARE(read.reserved, 0);
    }
}

void TestIntegral::archiveRecords()
{
    RyIntegralFunction stored;
    fillStoredFields(stored);
    const QByteArray v4 = oldV4Record();
    RyIntegralFunction read;
    read.rotation = 1;
    Read result = readWith(v4, [&](QDataStream& s) { return read.loadAsV4(s); });
    QVERIFY(result.result);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(v4.size()));
    QCOMPARE(read.fromText, QStringLiteral("-pi/2"));
    QCOMPARE(read.toText, QStringLiteral("2a"));
    QCOMPARE(read.functionIndex, 3);
    QCOMPARE(read.secondIndex, 1);
    QCOMPARE(read.signedValue, -1.25);
    QCOMPARE(read.area, 2.5);
    QVERIFY(read.againstYAxis && read.areaDiffers && read.betweenFunctions);
    QCOMPARE(read.pen.color(), QColor(10, 20, 30));
    QCOMPARE(read.pen.style(), Qt::DashLine);
    QCOMPARE(read.pen.widthF(), 2.5);
    QCOMPARE(read.brush.style(), Qt::SolidPattern);
    QCOMPARE(read.brush.color(), QColor(40, 50, 60));
    QVERIFY(!read.showArea);
    QCOMPARE(read.divisions, QStringLiteral("d+1"));
    QCOMPARE(read.renderType, 2);
    QCOMPARE(read.fromLabel, QStringLiteral("-1.570796"));
    QCOMPARE(read.toLabel, QStringLiteral("4"));
    QCOMPARE(read.rotation, 1);

    // The oldest generation: the colour becomes a solid brush; pen,
    // divisions, method, labels and rotation stay.
    const QByteArray v3 = oldText("RyIntegralFunction") + oldInt(1, 2) + oldInt(5, 4) + oldBool(false)
        + oldText("0") + oldText("1") + oldInt(2, 4) + oldInt(-1, 4) + oldText("skipped") + oldText("too")
        + oldDouble(0.5) + oldDouble(0.75) + oldBool(false) + oldBool(true) + oldBool(true)
        + oldColorref(QColor(200, 100, 50)) + oldBool(true) + oldText("/RyIntegralFunction/");
    RyIntegralFunction old;
    fillStoredFields(old);
    const RyPen pen = old.pen;
    result = readWith(v3, [&](QDataStream& s) { return old.loadAsV3(s); });
    QVERIFY(result.result);
    QCOMPARE(result.consumed, qint64(v3.size()));
    QCOMPARE(old.reserved, 5);
    QVERIFY(!old.betweenFunctions);
    QCOMPARE(old.fromText, QStringLiteral("0"));
    QCOMPARE(old.toText, QStringLiteral("1"));
    QCOMPARE(old.functionIndex, 2);
    QCOMPARE(old.secondIndex, -1);
    QCOMPARE(old.signedValue, 0.5);
    QCOMPARE(old.area, 0.75);
    QVERIFY(!old.againstYAxis);
    QVERIFY(old.areaDiffers);
    QCOMPARE(old.brush, QBrush(QColor(200, 100, 50), Qt::SolidPattern));
    QVERIFY(old.showArea);
    QCOMPARE(old.pen, pen);
    QCOMPARE(old.divisions, QStringLiteral("d+1"));
    QCOMPARE(old.renderType, 2);
    QCOMPARE(old.fromLabel, QStringLiteral("-1.570796"));
    QCOMPARE(old.rotation, 2);

    // Another tag, a version below 1, a cut record, a wrong closing text.
    RyIntegralFunction other;
    QVERIFY(
        !readWith(oldText("RyOther") + v4.mid(19), [&](QDataStream& s) { return other.loadAsV4(s); }).result);
    QByteArray versionZero = v4;
    versionZero[19] = '\0';
    QVERIFY(!readWith(versionZero, [&](QDataStream& s) { return other.loadAsV3(s); }).result);
    result = readWith(v4.left(60), [&](QDataStream& s) { return other.loadAsV4(s); });
    QVERIFY(!result.result);
    QCOMPARE(result.status, QDataStream::ReadPastEnd);
    QCOMPARE(other.fromText, QStringLiteral("-1"));
    QByteArray wrongEnd = v4;
    wrongEnd.replace("/RyIntegralFunction/", "/RyIntegralFunctioX/");
    QVERIFY(!readWith(wrongEnd, [&](QDataStream& s) { return other.loadAsV4(s); }).result);
    QCOMPARE(other.fromText, QStringLiteral("-pi/2"));
}

void TestIntegral::listRecords()
{
    RyIntegralList list;
    for (int i = 0; i < 5; ++i) {
        auto* integral = new RyIntegralFunction;
        fillStoredFields(*integral);
        integral->functionIndex = i;
        list.push_back(integral);
    }
    RyGraphOverlay* second = list.at(1);
    RyGraphOverlay* fourth = list.at(3);
    list.MovePtrToDeleted(second);
    list.MovePtrToDeleted(fourth);
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << list; });
    QCOMPARE(bytes.left(4 + 2 * 14 + 1 + 4),
        bytesOf([](QDataStream& s) { s << QStringLiteral("RyIntegralList") << qint8(2) << qint32(3); }));

    RyIntegralList read;
    auto* earlier = new RyIntegralFunction;
    read.push_back(earlier);
    const Read result = readWith(bytes, [&](QDataStream& s) {
        s >> read;
        return true;
    });
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QCOMPARE(read.count(), 3);
    QCOMPARE(read.deletedHalf(), QVector<RyGraphOverlay*> { earlier });
    const int functions[] = { 0, 2, 4 };
    for (int i = 0; i < 3; ++i) {
        const auto* integral = static_cast<const RyIntegralFunction*>(read.at(i));
        QCOMPARE(integral->functionIndex, functions[i]);
        compareStoredFields(*integral, *static_cast<const RyIntegralFunction*>(list.at(i)));
    }
}

void TestIntegral::listRefusesWhatItCannotRead()
{
    RyIntegralFunction integral;
    fillStoredFields(integral);
    const QByteArray record = bytesOf([&](QDataStream& s) { s << integral; });
    const auto listOf = [](const QByteArray& records, qint32 count) {
        return bytesOf([&](QDataStream& s) { s << QStringLiteral("RyIntegralList") << qint8(2) << count; })
            + records + bytesOf([](QDataStream& s) { s << QStringLiteral("/RyIntegralList/"); });
    };
    const int head = bytesOf([](QDataStream& s) {
        s << QStringLiteral("RyIntegralList") << qint8(2) << qint32(1);
    }).size();
    const QByteArray foreign
        = bytesOf([](QDataStream& s) { s << QStringLiteral("RyTangentLine") << qint8(1); });
    const QByteArray versionOne
        = bytesOf([](QDataStream& s) { s << QStringLiteral("RyIntegralFunction") << qint8(1); });

    struct Case {
        const char* name;
        QByteArray bytes;
        QDataStream::Status status;
        int count;
    };
    const Case cases[] = {
        { "two records", listOf(record + record, 2), QDataStream::Ok, 2 },
        { "a count far beyond the data", listOf(record, 2000000000), QDataStream::ReadCorruptData, 1 },
        { "a record of another class", listOf(record + foreign, 2), QDataStream::ReadCorruptData, 1 },
        { "a record of version 1", listOf(versionOne, 1), QDataStream::ReadCorruptData, 1 },
        { "too short for its count", listOf(record, 1).left(60), QDataStream::ReadCorruptData, 1 },
        // A field whose length runs past the data is refused as damaged.
        { "cut inside a record", listOf(record, 1).left(head + record.size() / 2),
            QDataStream::ReadCorruptData, 1 },
        { "negative count", listOf(QByteArray(), -4), QDataStream::Ok, 0 },
    };
    for (const Case& c : cases) {
        RyIntegralList list;
        list.push_back(new RyIntegralFunction);
        const Read result = readWith(c.bytes, [&](QDataStream& s) {
            s >> list;
            return true;
        });
        QVERIFY2(result.status == c.status, c.name);
        QVERIFY2(list.count() == c.count, c.name);
        // What the list held stays its own.
        QCOMPARE(list.count() + list.deletedCount(), c.status == QDataStream::Ok ? c.count + 1 : 1);
    }
}

void TestIntegral::oldListRecords()
{
    const auto oldIntegral = [](int fn) {
        return oldText("RyIntegralFunction") + oldInt(1, 2) + oldInt(0, 4) + oldBool(false) + oldText("0")
            + oldText("1") + oldInt(fn, 4) + oldInt(-1, 4) + oldText("") + oldText("") + oldDouble(0)
            + oldDouble(0) + oldBool(false) + oldBool(false) + oldBool(false) + oldColorref(QColor(1, 2, 3))
            + oldBool(true) + oldText("/RyIntegralFunction/");
    };
    const QByteArray two = oldText("RyIntegralList") + oldInt(1, 2) + oldInt(2, 4) + oldIntegral(4)
        + oldIntegral(6) + oldText("/RyIntegralList/");
    RyIntegralList list;
    const Read result = readWith(two, [&](QDataStream& s) { return list.loadAsV3(s); });
    QVERIFY(result.result);
    QCOMPARE(result.consumed, qint64(two.size()));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1)->functionIndex, 6);

    // The version-4 layout, each integral read by its version-4 reader; the
    // answer is whether the closing text was right.
    const QByteArray v4 = oldText("RyIntegralList") + oldInt(1, 2) + oldInt(2, 4) + oldV4Record()
        + oldV4Record() + oldText("/RyIntegralList/");
    RyIntegralList fourth;
    const Read read4 = readWith(v4, [&](QDataStream& s) { return fourth.loadAsV4(s); });
    QVERIFY(read4.result);
    QCOMPARE(read4.consumed, qint64(v4.size()));
    QCOMPARE(fourth.count(), 2);
    QCOMPARE(static_cast<const RyIntegralFunction*>(fourth.at(1))->renderType, int(Method::Simpsons));
    QByteArray wrongEnd = v4;
    wrongEnd.chop(1);
    wrongEnd.append('X');
    RyIntegralList misread;
    QVERIFY(!readWith(wrongEnd, [&](QDataStream& s) { return misread.loadAsV4(s); }).result);

    // An integral record that is not one refuses the list.
    const QByteArray broken = oldText("RyIntegralList") + oldInt(1, 2) + oldInt(2, 4) + oldIntegral(4)
        + oldText("RyOther") + oldText("/RyIntegralList/");
    RyIntegralList refused;
    const Read refusal = readWith(broken, [&](QDataStream& s) { return refused.loadAsV3(s); });
    QVERIFY(!refusal.result);
    QCOMPARE(refusal.status, QDataStream::ReadCorruptData);
    QCOMPARE(refused.count(), 0);
    QCOMPARE(refused.deletedCount(), 0);
}

// A list record of version 1 holds nothing the reader can take: the tag and
// the version byte are read, nothing after them.
void TestIntegral::listRecordOfAnOlderVersion()
{
    const QByteArray bytes = bytesOf([](QDataStream& s) {
        s << QStringLiteral("RyIntegralList") << qint8(1) << qint32(1) << QStringLiteral("/RyIntegralList/");
    });
    RyIntegralList list;
    auto* kept = new RyIntegralFunction;
    list.push_back(kept);
    const Read result = readWith(bytes, [&](QDataStream& s) {
        s >> list;
        return true;
    });
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(4 + 2 * 14 + 1));
    QCOMPARE(list.activeHalf(), QVector<RyGraphOverlay*> { kept });
    QCOMPARE(list.deletedCount(), 0);
}

// Duplicating a page copies both halves of its list; the copies point into
// neither page's functions nor 3D space until their own page regenerates.
void TestIntegral::deepCopy()
{
    IntegralPage source({ "y=x", "y=1" });
    source.setXRange("-1", "3");
    RyIntegralFunction* first = source.add(0, "0", "2");
    RyIntegralFunction* turned = source.add(0, "0", "1", Method::Exact, "10", 1);
    RyIntegralFunction* deleted = source.add(1, "1", "2", Method::Left, "4");
    turned->rotation = 1;
    turned->selected = true;
    source.page.SetAllChange();
    source.paint();
    QVERIFY(!turned->elements3D.isEmpty());
    QVERIFY(turned->volume > 0);
    RyIntegralList& from = source.page.integrals();
    from.MovePtrToDeleted(deleted);

    IntegralPage copy({ "y=x", "y=1" });
    RyIntegralList& to = copy.page.integrals();
    to.deepCopy(&from);
    QCOMPARE(to.count(), 2);
    QCOMPARE(to.deletedCount(), 1);
    const RyIntegralFunction* originals[] = { first, turned, deleted };
    const RyIntegralFunction* copies[] = { static_cast<const RyIntegralFunction*>(to.at(0)),
        static_cast<const RyIntegralFunction*>(to.at(1)),
        static_cast<const RyIntegralFunction*>(to.deletedHalf().at(0)) };
    for (int i = 0; i < 3; ++i) {
        const RyIntegralFunction& a = *copies[i];
        const RyIntegralFunction& b = *originals[i];
        QVERIFY(&a != &b);
        // Labels are not assigned: a copy makes them when it regenerates.
        RyIntegralFunction assigned;
        assigned = b;
        QVERIFY(assigned.fromLabel.isEmpty());
        compareStoredFields(a, assigned);
        QCOMPARE(a.fromText, b.fromText);
        QCOMPARE(a.functionIndex, b.functionIndex);
        QCOMPARE(a.rotation, b.rotation);
        QCOMPARE(a.volume, b.volume);
        QCOMPARE(a.selected, b.selected);
        QCOMPARE(a.shadePolygons, b.shadePolygons);
        QVERIFY(b.firstCurve);
        QVERIFY(!a.firstCurve);
        QVERIFY(!a.secondCurve);
        QVERIFY(a.elements3D.isEmpty());
    }
    // The copy's page makes its own solid.
    copy.page.SetAllChange();
    copy.paint();
    QVERIFY(copy.page.in3DMode());
    const auto* solid = static_cast<const RyIntegralFunction*>(to.at(1));
    QVERIFY(solid->firstCurve == &copy.page.functions()[0]);
    QVERIFY(!solid->elements3D.isEmpty());
    QVERIFY(copy.page.space().ownedElements.contains(solid->elements3D.first()));
}

void TestIntegral::pictures()
{
    const QColor fill(0, 200, 100);
    const auto zoomed = [](IntegralPage& page) {
        page.setXRange("-2", "2.5");
        page.setYRange("-1.5", "3.5");
    };
    // The page without the integral, to draw each look on.
    IntegralPage bare({ "y=x^2-1" });
    zoomed(bare);
    for (int method = Method::Exact; method <= Method::Right; ++method) {
        IntegralPage page({ "y=x^2-1" });
        zoomed(page);
        RyIntegralFunction* integral = page.add(0, "-1.5", "2", method, "5");
        integral->brush = QBrush(fill, Qt::SolidPattern);
        integral->pen = RyPen(QColor(0, 100, 50));
        const RyPlane5& plane = page.page.plane();
        const QString name = methodName(method).remove(QLatin1Char('\'')).remove(QLatin1Char(' '));
        const struct {
            const char* look;
            bool selected, preview, highlight;
        } looks[] = {
            { "plain", false, false, false },
            { "selected", true, false, false },
            { "preview", false, true, false },
            { "highlighted", false, false, true },
        };
        for (const auto& look : looks) {
            integral->selected = look.selected;
            // The page's own picture, with the shading under the curve; the
            // looks the page does not draw over the page without it.
            page.paint();
            QImage picture = page.picture;
            if (look.preview || look.highlight) {
                picture = bare.picture.copy();
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing);
                integral->Draw(&painter, nullptr, nullptr, 1, look.preview, look.highlight);
            }
            const QString file = QStringLiteral("integral-%1-%2.png").arg(name, QLatin1String(look.look));
            QVERIFY(picture.save(ryTestOutputPath(file)));
            QVERIFY(picture != bare.picture);
            if (look.preview || look.highlight) {
                // No solid fill.
                QVERIFY(!colourNear(picture, plane.S(RyPoint(1.65, 0.3)).toQPointF(), fill, 0, 10));
                continue;
            }
            // Shaded between the curve and the x axis, on the curve's side of
            // the axis: above it where the curve is positive, below where it
            // is negative, nowhere else.
            QVERIFY2(
                colourNear(picture, plane.S(RyPoint(1.65, 0.3)).toQPointF(), fill, 0, 10), qPrintable(file));
            QVERIFY2(
                colourNear(picture, plane.S(RyPoint(0.25, -0.3)).toQPointF(), fill, 0, 10), qPrintable(file));
            QVERIFY2(!colourNear(picture, plane.S(RyPoint(1.65, -0.3)).toQPointF(), fill, 2, 60),
                qPrintable(file));
            QVERIFY2(
                !colourNear(picture, plane.S(RyPoint(0.25, 0.3)).toQPointF(), fill, 2, 60), qPrintable(file));
        }
    }
}

void TestIntegral::keptWhileNothingChanges()
{
    IntegralPage page({ "y=x^2", "y=x" });
    for (int method = Method::Exact; method <= Method::Right; ++method) {
        RyIntegralFunction* integral = page.add(0, "0", "a+1", method, "b", 1);
        page.setConstant("a", 1);
        page.setConstant("b", 4);
        page.paint();
        const qint64 first = page.page.functions()[0].evaluationCount;
        const qint64 second = page.page.functions()[1].evaluationCount;
        const double value = integral->signedValue;
        const QVector<QVector<QPointF>> polygons = integral->shadePolygons;
        integral->RegeneratePoints(&page.page, page.page.constants());
        QCOMPARE(page.page.functions()[0].evaluationCount, first);
        QCOMPARE(page.page.functions()[1].evaluationCount, second);
        QCOMPARE(integral->signedValue, value);
        QCOMPARE(integral->shadePolygons, polygons);
        QVERIFY(integral->valid);
    }
}

void TestIntegral::editsGiveAFreshResult_data()
{
    QTest::addColumn<QString>("edit");
    for (const char* edit : { "bound text", "constant in a bound", "constant in the divisions", "entry",
             "pan", "method", "second function", "against the y axis", "angle unit" })
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

// After each edit a paint gives what a fresh regeneration gives: that of a
// copy of the integral, which has nothing to keep.
void TestIntegral::editsGiveAFreshResult()
{
    QFETCH(QString, edit);
    IntegralPage page({ "y=cos(x)+2", "y=0.5" });
    page.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page.setConstant("a", 1);
    page.setConstant("b", 3);
    RyIntegralFunction* integral = page.add(0, "-a", "1.5", Method::Midpoint, "b", 1);
    page.paint();
    QCOMPARE(integral->shadePolygons.size(), 3);
    const double before = integral->signedValue;
    const QVector<QVector<QPointF>> polygonsBefore = integral->shadePolygons;

    if (edit == "bound text") {
        integral->toText = QStringLiteral("2");
    } else if (edit == "constant in a bound") {
        page.setConstant("a", 0.5);
    } else if (edit == "constant in the divisions") {
        page.setConstant("b", 6);
    } else if (edit == "entry") {
        page.page.functions()[0].options.Entered = QStringLiteral("y=sin(x)+2");
    } else if (edit == "pan") {
        page.page.graphOptions().planeOptions.xAxisOptions.Min = QStringLiteral("-3");
        page.page.graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("5");
    } else if (edit == "method") {
        integral->renderType = Method::Exact;
    } else if (edit == "second function") {
        integral->secondIndex = -1;
        integral->betweenFunctions = false;
    } else if (edit == "against the y axis") {
        integral->againstYAxis = true;
    } else if (edit == "angle unit") {
        page.page.graphOptions().planeOptions.AngleSystem = AS_DEGREES;
    }
    page.page.SetAllChange();
    page.paint();
    QVERIFY(integral->signedValue != before || integral->shadePolygons != polygonsBefore);

    auto* fresh = new RyIntegralFunction;
    *fresh = *integral;
    QVERIFY(page.page.AddIntegral(fresh) >= 0);
    page.paint();
    QCOMPARE(integral->signedValue, fresh->signedValue);
    QCOMPARE(integral->area, fresh->area);
    QCOMPARE(integral->shadePolygons, fresh->shadePolygons);
    QCOMPARE(integral->fromLabel, fresh->fromLabel);
    QCOMPARE(integral->toLabel, fresh->toLabel);
}

QTEST_MAIN(TestIntegral)
#include "tst_integral.moc"
