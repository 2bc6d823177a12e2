// Marked points on a graph page: placed from their texts, snapped onto their
// functions at every regeneration, hit by the pointer, shown in hover tips,
// stored and read back, and drawn.

#include "RyTestSupport.h"

#include "GraphPageSupport.h"
#include "PointerPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "overlays/RyMarkedPoint.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <functional>

// Exercises marked points end to end through a RyGraphWidget. The usual path is to add function
// entries, attach a point with addPoint, paint the page to an image, then compare the point's
// fields or the pixels with values worked out by hand. Painting is what turns a point's texts,
// function index, kind and parameter into its position, so results are read after a paint, and an
// edit to a constant or a text is followed by SetAllChange before the next one. Storage is tested
// by writing the list to bytes and reading it into a second page holding the same entries.
// Expected texts depend on ryDecimalComma(), because the decimal mark also changes the separators.
RY_ALSO_DECIMAL_COMMA

// The closed form of a solution y(x).
using Solution = std::function<double(double)>;
// QTest::addColumn and QFETCH carry column values through Qt's meta-type system, so the
// std::function type has to be declared to it before it can serve as a column.
Q_DECLARE_METATYPE(Solution)

class TestMarkedPoints : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the other slots; if its check fails, the tests
    // themselves are not run.
    void initTestCase();
    // Runs after each test function and after each data row, so global state put back here cannot
    // reach the next row.
    void cleanup();
    void freePoint();
    void unreadableTextIsNotDrawn();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row; the two names must be kept in step.
    void attachedPoints_data();
    void attachedPoints();
    void followsTheMaximumWhileAConstantMoves();
    void slopeFieldPointSeedsASolutionCurve();
    void movedSlopeFieldPointReplacesItsCurve();
    void solutionCurveKeepsToTheSolution_data();
    void solutionCurveKeepsToTheSolution();
    void tips_data();
    void tips();
    void annotationFollowsThePoint();
    void savedAndReopened();
    void storedPointsFindTheirParameter_data();
    void storedPointsFindTheirParameter();
    void placedPointsComeBackWhereTheyWere_data();
    void placedPointsComeBackWhereTheyWere();
    void paintAfterEditsEqualsAFreshPage_data();
    void paintAfterEditsEqualsAFreshPage();
    void picture();
};

namespace
{

// Default picture size in pixels. Tests that must not depend on the size paint at other sizes too.
constexpr int Width = 400;
constexpr int Height = 400;

// Builds a point and hands it to the page, returning the same pointer so that a test can read what
// later paints make of it. With the defaults the point is free: function index -1 and kind 0. Kind
// 30 alone also sets onSlopeField. Nothing is evaluated here, so position and screen point mean
// nothing until the page is painted or regenerated.
RyMarkedPoint* addPoint(
    RyGraphWidget& page, const QString& x, const QString& y, int fn = -1, int kind = 0, double parameter = 0)
{
    auto* point = new RyMarkedPoint;
    point->xText = x;
    point->yText = y;
    point->functionIndex = fn;
    point->kind = kind;
    point->parameter = parameter;
    point->onSlopeField = kind == 30;
    page.AddMarkedPoint(point);
    return point;
}

// The cast is unchecked: it relies on the page's list holding RyMarkedPoint objects alone. Indices
// follow the order in which the points were added or read.
RyMarkedPoint* pointAt(RyGraphWidget& page, int i)
{
    return static_cast<RyMarkedPoint*>(page.markedPoints().at(i));
}

// A parametric entry; its parts are separated by ':' where ';' separates
// arguments.
QString parametric(const QString& x, const QString& y)
{
    return QStringLiteral("x=%1%2 y=%3")
        .arg(x, ryDecimalComma() ? QStringLiteral(":") : QStringLiteral(";"), y);
}

// Compares each axis on its own, so the accepted region is a square of side 2 * tolerance and not
// a circle. A NaN coordinate makes the comparison false, so an undefined result cannot pass as
// near.
bool near(RyPoint a, RyPoint b, double tolerance = 1e-6)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Builds the pointer position from a pixel, with the plane point derived from the page's current
// mapping. Call it after the page has been painted, so that the mapping belongs to the size under
// test.
RyAllFormatPoint pointerAtPixel(RyGraphWidget& page, QPoint pixel)
{
    return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
}

// Goes through QTextDocument so that markup disappears and paragraphs become line breaks.
// Placeholders such as $point are left as they stand, because replacements are not applied here.
QString plainText(const RyAnnotation& tip)
{
    QTextDocument document;
    document.setHtml(tip.Html);
    return document.toPlainText();
}

QString replacement(const RyAnnotation& a, const QString& key)
{
    for (const RyAnnoReplace& pair : a.Replacements) {
        if (pair.key == key)
            return pair.value;
    }
    return QStringLiteral("<none>");
}

// The blue of a marker (fill alpha 220 over white).
bool blueNear(const QImage& picture, QPointF at, int radius = 2)
{
    // Blue at alpha 220 over white keeps red and green at 255 - 220 = 35, not 0, so an exact match
    // with pure blue would fail.
    return colourNear(picture, at, QColor(0, 0, 255), radius, 60);
}

// The stream version is pinned so that the bytes do not vary with the Qt the test is built
// against. Tests compare these arrays byte for byte, and readList must set the same version.
QByteArray writtenList(const RyMarkedPointList& list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << list;
    return bytes;
}

// Fills a list from bytes made by writtenList. The QCOMPARE returns from this helper only: a bad
// stream marks the test as failed, but the caller carries on with whatever was read.
void readList(const QByteArray& bytes, RyMarkedPointList& list)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> list;
    QCOMPARE(stream.status(), QDataStream::Ok);
}

} // namespace

void TestMarkedPoints::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestMarkedPoints::cleanup()
{
    // The value is global to the process, so one left behind by a test would otherwise still be in
    // force for the next.
    GLOBAL_ReportedDPI = 0;
}

void TestMarkedPoints::freePoint()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyMarkedPoint* point = addPoint(page, "pi/4", "2");
    // Adding a point evaluates nothing. The flag turns true with the paint below, which also
    // computes the position.
    QVERIFY(!point->valid);
    const QImage picture = paintedPage(page, Width, Height);
    QVERIFY(point->valid);
    QVERIFY(near(point->point, RyPoint(RyPi / 4, 2), 1e-12));
    // The text shows eight decimals, pi/4 = 0.78539816..., and drops trailing zeros, so 2 stays
    // "2". Where the comma is the decimal mark, a semicolon separates the coordinates.
    QCOMPARE(point->PointString(),
        ryDecimalComma() ? QStringLiteral("( 0,78539816 ; 2 )") : QStringLiteral("( 0.78539816 , 2 )"));
    QCOMPARE(point->screenPoint, page.plane().S(point->point));
    QVERIFY(blueNear(picture, point->screenPoint.toQPointF()));
    // The texts stay as typed.
    QCOMPARE(point->xText, QStringLiteral("pi/4"));
}

void TestMarkedPoints::unreadableTextIsNotDrawn()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    // No number, and no constant letter either.
    RyMarkedPoint* point = addPoint(page, "two", "2");
    // With construction lines on, a point drawn by mistake would leave lines as well as a marker,
    // which makes the picture comparison below stricter.
    point->options.showConstruction = true;
    const QImage withPoint = paintedPage(page, Width, Height);
    // The unreadable x becomes UndefinedNumber while valid is still true. So valid says that the
    // texts have been evaluated, not that they gave a usable position; code that draws or hits
    // points has to look at the coordinates too.
    QCOMPARE(point->point.x, UndefinedNumber);
    QVERIFY(point->valid);
    RyGraphWidget empty(nullptr, true, true, 1.0);
    QCOMPARE(withPoint, paintedPage(empty, Width, Height));
    // Nor is it hit, at the corner or anywhere.
    QCOMPARE(page.FindMarkedPoint(pointerAtPixel(page, QPoint(0, 0))), -1);
    // The rectangle covers the whole page, so a point with any real place on it would be caught.
    QVERIFY(!point->SelectRect(QRect(0, 0, Width, Height)));
}

void TestMarkedPoints::attachedPoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<int>("fn");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<RyPoint>("expected");
    // The texts afterwards: a point snapped onto a point of interest keeps
    // its own, a point on a function at its parameter gets the texts of
    // where it is (x and y of y = f(x) and x = f(y), x and y of a parametric
    // curve's point).
    QTest::addColumn<QString>("xAfter");
    QTest::addColumn<QString>("yAfter");

    // The curve is lowest at x = 1, where y = 0 + 1 = 1. The texts (3, 4) merely say where the
    // point was put; kind 7 pulls it to the minimum and leaves them alone.
    QTest::newRow("minimum") << "y=(x-1)^2+1"
                             << "3"
                             << "4" << 0 << 7 << 0.0 << RyPoint(1, 1) << "3"
                             << "4";
    // The parameter wins over the texts: x = 1.5 gives y = 1.5 * 1.5 = 2.25, and the texts -3 and
    // 7 are overwritten with that position.
    QTest::newRow("on y = f(x) at its parameter, whatever its texts")
        << "y=x^2"
        << "-3"
        << "7" << 0 << 24 << 1.5 << RyPoint(1.5, 2.25) << ryLocalised("1.5") << ryLocalised("2.25");
    // For x = f(y) the parameter is y, so 2 gives x = 4.
    QTest::newRow("on x = f(y) at its parameter") << "x=y^2"
                                                  << "0"
                                                  << "0" << 0 << 24 << 2.0 << RyPoint(4, 2) << "4"
                                                  << "2";
    // Curves given by x(t) and y(t) use kind 25: t = 1.5 gives (1.5, 2 * 1.5) = (1.5, 3).
    QTest::newRow("on a parametric curve at its parameter")
        << parametric("t", "2t") << "0"
        << "0" << 0 << 25 << 1.5 << RyPoint(1.5, 3) << ryLocalised("1.5") << "3";
    // Being tied to function 0 is not enough to move a point. With kind 0 it stays at (1, 5),
    // although the curve has y = 1 there.
    QTest::newRow("kind 0 stays at its texts") << "y=x^2"
                                               << "1"
                                               << "5" << 0 << 0 << 0.0 << RyPoint(1, 5) << "1"
                                               << "5";
    // A straight line has no point of kind 6 to snap to, so the position falls back to the texts
    // instead of becoming undefined.
    QTest::newRow("no point of its kind") << "y=x"
                                          << "1"
                                          << "5" << 0 << 6 << 0.0 << RyPoint(1, 5) << "1"
                                          << "5";
    // The page has one entry, so index 3 names no function. The point then behaves as a free one,
    // and the parameter 2 is ignored.
    QTest::newRow("function index outside the page") << "y=x^2"
                                                     << "1"
                                                     << "5" << 3 << 24 << 2.0 << RyPoint(1, 5) << "1"
                                                     << "5";
}

void TestMarkedPoints::attachedPoints()
{
    QFETCH(QString, entry);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(int, fn);
    QFETCH(int, kind);
    QFETCH(double, parameter);
    QFETCH(RyPoint, expected);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    RyMarkedPoint* point = addPoint(page, xText, yText, fn, kind, parameter);
    paintedPage(page, Width, Height);
    QVERIFY2(near(point->point, expected, 1e-4), qPrintable(point->PointString()));
    QCOMPARE(point->screenPoint, page.plane().S(point->point));
    // The point must refer to the page's own function object, so addresses are compared, not
    // contents. An index beyond the list must give a null pointer.
    QCOMPARE(point->function, fn < page.functions().size() ? &page.functions()[fn] : nullptr);
    QTEST(point->xText, "xAfter");
    QTEST(point->yText, "yAfter");
}

// A snapped point is worked out anew at each regeneration. The extremum of (x-a)^2+1 lies at (a,
// 1), so moving a from 1 to -2 takes the point from (1, 1) to (-2, 1). The texts must stay "1" and
// "1": they are the place the point was given, not the result.
void TestMarkedPoints::followsTheMaximumWhileAConstantMoves()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.constants()->constant(QStringLiteral("a"))->setValue(1);
    addEntries(page, { "y=(x-a)^2+1" });
    RyMarkedPoint* point = addPoint(page, "1", "1", 0, 7);
    paintedPage(page, Width, Height);
    QVERIFY2(near(point->point, RyPoint(1, 1), 1e-4), qPrintable(point->PointString()));
    page.constants()->constant(QStringLiteral("a"))->setValue(-2);
    page.SetAllChange();
    const QImage picture = paintedPage(page, Width, Height);
    QVERIFY2(near(point->point, RyPoint(-2, 1), 1e-4), qPrintable(point->PointString()));
    QCOMPARE(point->xText, QStringLiteral("1"));
    QCOMPARE(point->yText, QStringLiteral("1"));
    QVERIFY(blueNear(picture, page.plane().S(RyPoint(-2, 1)).toQPointF()));
}

void TestMarkedPoints::slopeFieldPointSeedsASolutionCurve()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y'=x" });
    paintedPage(page, Width, Height);
    // Counted after a first paint, so that the lists of the slope field itself are already there
    // and the difference shows what the point adds.
    const int listsBefore = page.functions().at(0).pointLists.size();
    RyMarkedPoint* point = addPoint(page, "0", "1", 0, 30);
    paintedPage(page, Width, Height);
    QCOMPARE(point->point, RyPoint(0, 1));
    const RyFunction5& field = page.functions().at(0);
    QCOMPARE(field.pointLists.size(), listsBefore + 1);
    // The solution y = x^2/2 + 1 through the point.
    const RyDisplayList& curve = field.pointLists.last();
    QVERIFY(curve.entries.size() > 20);
    bool throughThePoint = false;
    for (const RyDisplayEntry& entry : curve.entries) {
        throughThePoint = throughThePoint || near(entry.point, RyPoint(0, 1), 1e-9);
        // A coarse check of the shape near the point, for instance y = 1.5 at x = 1. The tight
        // bound of one pixel is left to solutionCurveKeepsToTheSolution.
        if (entry.inside && std::abs(entry.point.x) < 2)
            QVERIFY(std::abs(entry.point.y - (entry.point.x * entry.point.x / 2 + 1)) < 0.2);
    }
    QVERIFY(throughThePoint);
}

void TestMarkedPoints::movedSlopeFieldPointReplacesItsCurve()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { "y'=x" });
    RyMarkedPoint* point = addPoint(page, "0", "1", 0, 30);
    // The picture is declared before the painter, so it is destroyed after it; a QPainter must not
    // outlive the device it paints on. Here the page is laid out and regenerated directly instead
    // of through paintedPage, so that no change flag is set in between.
    QImage picture = whitePicture(Width, Height);
    QPainter painter(&picture);
    page.SetRect(&painter, 1, true, picture.rect());
    QVERIFY(page.ForceRegenerate());
    const int lists = page.functions().at(0).pointLists.size();
    // A move with no change flag set regenerates the points alone, unless
    // one seeds a solution curve.
    page.markedPoints().MoveBy(0, 0, 1, 0);
    QVERIFY(page.ForceRegenerate());
    // The count must be the same as before: the curve through (0, 1) gives way to the one through
    // (0, 2). A count one higher would mean that the old curve was left behind.
    QCOMPARE(page.functions().at(0).pointLists.size(), lists);
    QCOMPARE(point->point, RyPoint(0, 2));
    // Regeneration has to clear the list's flag, since a flag left set would ask for the same work
    // again.
    QVERIFY(!page.markedPoints().moved);
}

// A solution curve through a marked point keeps to the solution at every
// zoom: each sample, at its own x, lies within a pixel of the closed form,
// and the peaks reach its maximum. The walk still runs in even steps of a
// fiftieth of a minor step until it leaves the plane.
void TestMarkedPoints::solutionCurveKeepsToTheSolution_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<double>("peak"); // the largest value in the plane, or 0
    QTest::addColumn<QString>("ranges"); // "xMin xMax yMin yMax"
    QTest::addColumn<QSize>("size");
    // Each closed form passes through (0, 1), where the test puts its point. e^sin(x) has
    // derivative cos(x) times itself and peaks at e; e^(1-cos(x)) has derivative sin(x) times
    // itself and peaks at e^2, at x = pi; x - 1 + 2e^(-x) has derivative 1 - 2e^(-x), which equals
    // x - y.
    const Solution sineExp = [](double x) { return std::exp(std::sin(x)); };
    const Solution cosineExp = [](double x) { return std::exp(1 - std::cos(x)); };
    const Solution linear = [](double x) { return x - 1 + 2 * std::exp(-x); };
    const double e = std::exp(1.0);
    QTest::newRow("y' = y cos(x)") << "y' = y cos(x)" << sineExp << e << "-10 10 -10 10" << QSize(400, 400);
    QTest::newRow("y' = y cos(x), large page")
        << "y' = y cos(x)" << sineExp << e << "-10 10 -10 10" << QSize(1200, 900);
    QTest::newRow("y' = y cos(x), zoomed in")
        << "y' = y cos(x)" << sineExp << e << "-6 3 -1 4" << QSize(800, 600);
    QTest::newRow("dy/dx = y sin(x)")
        << "dy/dx = y sin(x)" << cosineExp << e * e << "-10 10 -10 10" << QSize(400, 400);
    QTest::newRow("dy/dx = y·sin x, zoomed in")
        << "dy/dx = y·sin x" << cosineExp << e * e << "-4 4 -1 8" << QSize(900, 700);
    // This solution has a minimum but no maximum, so the peak is 0 and that check is skipped.
    QTest::newRow("y' = x − y") << "y' = x − y" << linear << 0.0 << "-3 6 -2 6" << QSize(500, 400);
    // Zoomed to where the solution peaks, with the point (0, 1) off the
    // plane: the walk comes from the point to the plane.
    for (const QSize size : { QSize(1600, 1000), QSize(480, 360) }) {
        // The range surrounds the peak at x = pi, y = e^2, about 7.39, while x = 0 lies left of
        // the plane. The row below does the same around pi/2 and e, about 2.72.
        QTest::addRow("dy/dx = y sin(x), point off the plane, %dx%d", size.width(), size.height())
            << "dy/dx = y sin(x)" << cosineExp << e * e << "1.00 5.24 5.01 9.27" << size;
        QTest::addRow("y' = y cos(x), point off the plane, %dx%d", size.width(), size.height())
            << "y' = y cos(x)" << sineExp << e << "1 3.12 2.02 3.05" << size;
    }
}

void TestMarkedPoints::solutionCurveKeepsToTheSolution()
{
    QFETCH(QString, entry);
    QFETCH(Solution, solution);
    QFETCH(double, peak);
    QFETCH(QString, ranges);
    QFETCH(QSize, size);
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    // The closed forms use std::sin and std::cos, which take radians. With degrees the entry would
    // describe another equation.
    plane.AngleSystem = AS_RADIANS;
    QVERIFY(setPlaneRanges(plane, ranges));
    addEntries(page, { entry });
    addPoint(page, "0", "1", 0, 30);
    // The picture is kept for looking at. Row names such as "dy/dx = ..." contain a slash, which
    // would be taken as a directory in the path, so it is replaced.
    paintedPage(page, size.width(), size.height())
        .save(ryTestOutputPath(
            QStringLiteral("solution-curve-%1.png")
                .arg(QString(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('_')))));
    QVERIFY(page.functions().at(0).isValid);
    // The curve seeded by the point is the last list of the field. The reference points into the
    // page's data, so the page must not be repainted while the samples are being read.
    const QVector<RyDisplayEntry>& samples = page.functions().at(0).pointLists.last().entries;

    // A pixel in y, in plane units.
    const double pixel = std::abs(page.plane().L(QPointF(0, 1)).y - page.plane().L(QPointF(0, 0)).y);
    const double step = page.plane().Increments(10).dx / 5;
    double highest = -1e300;
    int inside = 0;
    for (int i = 0; i < samples.size(); ++i) {
        const RyPoint p = samples.at(i).point;
        // Signed on purpose: samples must run from left to right, although the point they start
        // from may lie in the middle. The tolerance grows with |x| to allow for rounding. Samples
        // outside the plane are held to the step as well.
        if (i > 0)
            QVERIFY2(std::abs(p.x - samples.at(i - 1).point.x - step) < 1e-9 * std::max(1.0, std::abs(p.x)),
                qPrintable(QStringLiteral("x %1 after %2").arg(p.x).arg(samples.at(i - 1).point.x)));
        if (!samples.at(i).inside)
            continue;
        ++inside;
        highest = std::max(highest, p.y);
        QVERIFY2(std::abs(p.y - solution(p.x)) <= pixel,
            qPrintable(QStringLiteral("y(%1) = %2, the solution %3, a pixel %4")
                           .arg(p.x)
                           .arg(p.y)
                           .arg(solution(p.x))
                           .arg(pixel)));
    }
    if (peak != 0)
        QVERIFY2(std::abs(highest - peak) <= pixel, qPrintable(QString::number(highest)));
    // Between samples too, where the curve is drawn straight from one to the
    // next: at x = -4.54, near a peak of e^sin(x).
    const double probe = -4.54;
    for (int i = 1; i < samples.size(); ++i) {
        const RyPoint a = samples.at(i - 1).point;
        const RyPoint b = samples.at(i).point;
        if (a.x <= probe && probe < b.x && samples.at(i - 1).inside && samples.at(i).inside) {
            const double y = a.y + (b.y - a.y) * (probe - a.x) / (b.x - a.x);
            QVERIFY2(std::abs(y - solution(probe)) <= pixel, qPrintable(QString::number(y)));
        }
    }
    // The walk runs until it leaves the plane at both ends.
    QVERIFY(!samples.first().inside && !samples.last().inside);
    // Exactly one sample beyond the plane is kept at each end. That holds also where the point is
    // off the plane: the stretch walked from the point to the edge must not be stored.
    QCOMPARE(inside, samples.size() - 2);
    // Bounds the work at the largest zooms and sizes; a walk that failed to stop would show here.
    QVERIFY(samples.size() <= 1600);
}

void TestMarkedPoints::tips_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The expected text holds placeholders, not values. A parametric point has a second line for
    // its parameter, a point on y = f(x) has none.
    QTest::newRow("parametric") << parametric("t", "2t") << 25 << "$point\n$parameter";
    QTest::newRow("y = f(x)") << "y=x^2" << 24 << "$point";
}

void TestMarkedPoints::tips()
{
    QFETCH(QString, entry);
    QFETCH(int, kind);
    QFETCH(QString, text);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    // The parameter 0.5 decides the place, not the texts: (0.5, 1) on the parametric curve and
    // (0.5, 0.25) on y = x^2.
    RyMarkedPoint* point = addPoint(page, "0", "0", 0, kind, 0.5);
    point->options.color = QColor(200, 0, 100);
    paintedPage(page, Width, Height);
    // Cut to whole pixels, so the pointer is up to a pixel away from the point, and the hit test
    // has to tolerate that.
    const QPoint pixel(int(point->screenPoint.x), int(point->screenPoint.y));
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAtPixel(page, pixel)));
    QCOMPARE(tip.ObjectType, 26);
    QCOMPARE(tip.FunctionIndex, 0);
    QStringList lines;
    // Line ends and blank lines depend on how the HTML is laid out. They are stripped so that only
    // the text and its order count.
    for (QString line : plainText(tip).split(QLatin1Char('\n'))) {
        line = line.remove(QLatin1Char('\r')).trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    QCOMPARE(lines.join(QLatin1Char('\n')), text);
    QCOMPARE(replacement(tip, "$point"), point->PointString());
    // The replacement is filled in for both rows, even for y = f(x), whose text does not show it.
    QCOMPARE(replacement(tip, "$parameter"), ryLocalised(QStringLiteral("t = 0.5")));
    QCOMPARE(tip.Options.RectPen.color(), QColor(200, 0, 100));
    QCOMPARE(tip.AnchorPoint, point->point);
}

void TestMarkedPoints::annotationFollowsThePoint()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().findExactValues = false;
    page.constants()->constant(QStringLiteral("a"))->setValue(1);
    addEntries(page, { "y=(x-a)^2+1" });
    RyMarkedPoint* point = addPoint(page, "1", "1", 0, 7);
    paintedPage(page, Width, Height);
    RyAnnotation tip(&page.annotationOptions());
    const QPoint pixel(int(point->screenPoint.x), int(point->screenPoint.y));
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAtPixel(page, pixel)));
    // The tip is copied to the heap and the page is given the pointer. The test keeps using the
    // same object, so it sees what updateAnnotations writes into it.
    auto* annotation = new RyAnnotation(tip);
    page.annotations()->push_back(annotation);

    page.constants()->constant(QStringLiteral("a"))->setValue(-2);
    page.SetAllChange();
    paintedPage(page, Width, Height);
    // Comes after the paint, because the paint is what moves the point to its new minimum. Updated
    // earlier, the annotation would still pick up the old place.
    page.updateAnnotations();
    QVERIFY(near(annotation->AnchorPoint, RyPoint(-2, 1), 1e-4));
    QCOMPARE(replacement(*annotation, "$point"),
        ryDecimalComma() ? QStringLiteral("( -2 ; 1 )") : QStringLiteral("( -2 , 1 )"));
}

void TestMarkedPoints::savedAndReopened()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y'=x" });
    addPoint(page, "1.5", "2.25", 0, 24, 1.5);
    addPoint(page, "0", "1", 1, 30);
    addPoint(page, "-1", "3", -1, 0)->selected = true;
    const QImage before = paintedPage(page, Width, Height);

    RyGraphWidget reopened(nullptr, true, true, 1.0);
    // A stored point names its function by index, so the reopened page needs the same entries in
    // the same order.
    addEntries(reopened, { "y=x^2", "y'=x" });
    readList(writtenList(page.markedPoints()), reopened.markedPoints());
    QCOMPARE(reopened.markedPoints().count(), 3);
    // The selected flag is not stored.
    pointAt(reopened, 2)->selected = true;
    const QImage after = paintedPage(reopened, Width, Height);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pointAt(reopened, i)->point, pointAt(page, i)->point);
        QCOMPARE(pointAt(reopened, i)->parameter, pointAt(page, i)->parameter);
        QCOMPARE(pointAt(reopened, i)->onSlopeField, pointAt(page, i)->onSlopeField);
    }
    QCOMPARE(after, before);

    // A stored kind-24 point whose texts were moved along the curve snaps at
    // the parameter its x text gives.
    pointAt(page, 0)->MoveBy(0.5, 0, 0);
    RyGraphWidget moved(nullptr, true, true, 1.0);
    addEntries(moved, { "y=x^2", "y'=x" });
    readList(writtenList(page.markedPoints()), moved.markedPoints());
    paintedPage(moved, Width, Height);
    QVERIFY(near(pointAt(moved, 0)->point, RyPoint(2, 4)));
}

// A stored point on a function finds its parameter again in its texts: the
// x of y = f(x), the y of x = f(y), the (r, θ) the pointer places on a polar
// curve, or the curve point nearest to them; written again, its record is
// the same bytes.
void TestMarkedPoints::storedPointsFindTheirParameter_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<RyPoint>("expected");
    // An angle between pi/2 and pi, so x is negative and y positive, at about (-1.62, 1.17). A
    // lookup that lost the quadrant would land elsewhere.
    const double angle = 2.519121;
    QTest::newRow("r = f(θ), (r, θ) as the pointer placed it")
        << "r=2"
        << "2" << ryLocalised("2.519121") << 24 << angle << RyPoint(2 * std::cos(angle), 2 * std::sin(angle));
    QTest::newRow("θ = f(r), (r, θ)") << QString::fromUtf8("θ=r") << ryLocalised("1.5") << ryLocalised("1.5")
                                      << 24 << 1.5 << RyPoint(1.5 * std::cos(1.5), 1.5 * std::sin(1.5));
    // An older document may hold the plane point of a polar point.
    QTest::newRow("r = f(θ), a plane point") << "r=2" << ryLocalised("1.2") << ryLocalised("1.6") << 24
                                             << std::atan2(1.6, 1.2) << RyPoint(1.2, 1.6);
    QTest::newRow("parametric curve") << parametric("2cos(t)", "2sin(t)") << "0"
                                      << "2" << 25 << M_PI / 2 << RyPoint(0, 2);
    // The y text is deliberately wrong: x = 1.5 is enough, and y comes from the curve. The next
    // row does the same with a wrong x text.
    QTest::newRow("y = f(x)") << "y=x^2" << ryLocalised("1.5") << "9" << 24 << 1.5 << RyPoint(1.5, 2.25);
    QTest::newRow("x = f(y)") << "x=y^2"
                              << "7"
                              << "2" << 24 << 2.0 << RyPoint(4, 2);
}

void TestMarkedPoints::storedPointsFindTheirParameter()
{
    QFETCH(QString, entry);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(int, kind);
    QFETCH(double, parameter);
    QFETCH(RyPoint, expected);
    // The record is made without a page, and the parameter keeps its initial value, so the right
    // one can only be recovered from the texts.
    RyMarkedPointList stored;
    auto* point = new RyMarkedPoint;
    point->xText = xText;
    point->yText = yText;
    point->functionIndex = 0;
    point->kind = kind;
    stored.push_back(point);
    const QByteArray bytes = writtenList(stored);

    // A wide, low page beside the square one: a parameter taken from curve samples or pixels would
    // shift with the size, and the bound of 1e-12 would catch it.
    for (const QSize size : { QSize(Width, Height), QSize(700, 300) }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        addEntries(page, { entry });
        readList(bytes, page.markedPoints());
        paintedPage(page, size.width(), size.height());
        const RyMarkedPoint* read = pointAt(page, 0);
        QVERIFY2(near(read->point, expected, 1e-12), qPrintable(read->PointString()));
        QVERIFY(std::abs(read->parameter - parameter) < 1e-12);
        // Painted again, nothing moves and the texts stay as read.
        page.SetAllChange();
        paintedPage(page, size.width(), size.height());
        QVERIFY(near(read->point, expected, 1e-12));
        // Points read from a record keep their texts even where these are off the curve, such as
        // the y text "9". The points placed in attachedPoints have theirs rewritten instead.
        // Rewriting here would alter a document merely by opening it.
        QCOMPARE(writtenList(page.markedPoints()), bytes);
    }
}

// Points placed on curves by the pointer and moved along them by a key come
// back from their record where they were, to the last of the eight places
// their text shows, on a page of another size; and their record is written
// the same again.
void TestMarkedPoints::placedPointsComeBackWhereTheyWere_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<RyPoint>("at");
    QTest::addColumn<int>("kind");
    QTest::newRow("polar circle") << "r=2" << RyPoint(2 * std::cos(2.5), 2 * std::sin(2.5)) << 24;
    // Taken at θ = 0.2, where r = 3cos(0.4), about 2.76, then turned into plane coordinates.
    QTest::newRow("rose") << QString::fromUtf8("r=3cos(2θ)")
                          << RyPoint(3 * std::cos(0.4) * std::cos(0.2), 3 * std::cos(0.4) * std::sin(0.2))
                          << 24;
    QTest::newRow("spiral θ = r") << QString::fromUtf8("θ=r") << RyPoint(3 * std::cos(3.0), 3 * std::sin(3.0))
                                  << 24;
    QTest::newRow("parametric ellipse")
        << parametric("3cos(t)", "2sin(t)") << RyPoint(3 * std::cos(1.0), 2 * std::sin(1.0)) << 25;
    // 3 * 3 / 4 = 2.25; the next row is the same curve with x and y exchanged.
    QTest::newRow("y = f(x)") << "y=x*x/4" << RyPoint(3, 2.25) << 24;
    QTest::newRow("x = f(y)") << "x=y*y/4" << RyPoint(2.25, 3) << 24;
}

void TestMarkedPoints::placedPointsComeBackWhereTheyWere()
{
    QFETCH(QString, entry);
    QFETCH(RyPoint, at);
    QFETCH(int, kind);
    PointerPage p({ entry }, "-5", "5", "-5", "5");
    p.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    p.relayout();
    // In this mode a click on the curve places a point, which is why the count is 1 after the
    // release. Mode 0, used further down, lets a click pick the existing point instead.
    p.page.setMouseMode(5);
    const QPoint pixel = p.pixelOf(at.x, at.y);
    p.move(pixel);
    p.press(pixel);
    QVERIFY(p.release(pixel));
    QCOMPARE(p.page.markedPoints().count(), 1);
    RyMarkedPoint* point = pointAt(p.page, 0);
    QCOMPARE(point->kind, kind);
    p.relayout();
    // The click falls on a whole pixel, so the point lies near the wanted place and not exactly on
    // it. The strict comparison later is between the point and its reopened copy.
    QVERIFY2(near(point->point, at, 0.1), qPrintable(point->PointString()));

    // Holds values copied out of a point. The point itself goes on changing with the key press, so
    // a pointer to it would not preserve the earlier state.
    struct Placed {
        RyPoint point;
        QString text;
        double parameter;
    };
    const auto placed = [](const RyMarkedPoint* q) {
        return Placed { q->point, q->PointString(), q->parameter };
    };
    // The shown text must agree exactly, while coordinates and parameter may differ by less than
    // 1e-9, which is below the eight decimals of the text.
    const auto same = [](const Placed& a, const Placed& b) {
        return near(a.point, b.point, 1e-9) && a.text == b.text && std::abs(a.parameter - b.parameter) < 1e-9;
    };
    // Round 0 stores the point as the pointer placed it, round 1 after the arrow key has moved it
    // along the curve. The rounds build on each other, so their order matters.
    for (const int step : { 0, 1 }) {
        if (step == 1) {
            // A step along the curve with the arrow key.
            p.page.setMouseMode(0);
            // The click selects the point, so that the arrow key has something to move. The key
            // event goes straight to the widget and does not depend on the window having focus.
            QVERIFY(p.press(point->screenPoint.toQPointF().toPoint()));
            QVERIFY(p.release(point->screenPoint.toQPointF().toPoint()));
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(&p.page, &right);
            p.relayout();
        }
        const Placed before = placed(point);
        const QByteArray bytes = writtenList(p.page.markedPoints());
        RyGraphWidget reopened(nullptr, true, true, 1.0);
        // The options bring the ranges and the angle unit along, so the size, 900 by 500, is what
        // differs between the two pages.
        reopened.graphOptions().planeOptions = p.page.graphOptions().planeOptions;
        addEntries(reopened, { entry });
        readList(bytes, reopened.markedPoints());
        paintedPage(reopened, 900, 500);
        const Placed after = placed(pointAt(reopened, 0));
        QVERIFY2(same(before, after),
            qPrintable(QStringLiteral("%1 t = %2 came back at %3 t = %4")
                           .arg(before.text)
                           .arg(before.parameter, 0, 'g', 17)
                           .arg(after.text)
                           .arg(after.parameter, 0, 'g', 17)));
        QCOMPARE(writtenList(reopened.markedPoints()), bytes);
    }
}

void TestMarkedPoints::paintAfterEditsEqualsAFreshPage_data()
{
    // The numbers match the cases of the switch in apply; a new row needs a case there, or it
    // would test no edit at all.
    QTest::addColumn<int>("edit");
    QTest::newRow("x text") << 0;
    QTest::newRow("kind") << 1;
    QTest::newRow("constant") << 2;
    QTest::newRow("pan") << 3;
    QTest::newRow("slope-field point moved") << 4;
}

// Compares two ways to the same state: an edit made after a paint, and the same edit made before
// the first one. Anything left over from the earlier paint, such as an old curve, position or
// construction line, makes the pictures differ.
void TestMarkedPoints::paintAfterEditsEqualsAFreshPage()
{
    QFETCH(int, edit);
    const auto build = [](RyGraphWidget& page) {
        page.constants()->constant(QStringLiteral("a"))->setValue(1);
        addEntries(page, { "y=a*sin(x)", "y'=x-y" });
        // With a = 1 the curve has a maximum at pi/2, about 1.57, close to the x text 1.5. The
        // three points cover a snapped point, one held by its parameter and one that seeds a
        // solution curve.
        addPoint(page, "1.5", "1", 0, 6)->options.showConstruction = true;
        addPoint(page, "0.5", "0", 0, 24, 0.5);
        addPoint(page, "-1", "1", 1, 30);
    };
    const auto apply = [edit](RyGraphWidget& page) {
        switch (edit) {
        case 0:
            // Near the maximum at -3 * pi / 2, about -4.71, so the point has to leave the one at
            // pi/2.
            pointAt(page, 0)->xText = QStringLiteral("-4.5");
            break;
        case 1:
            pointAt(page, 0)->kind = 7;
            break;
        case 2:
            // A negative a turns the curve over: the maximum at pi/2 becomes a minimum, and a
            // kind-6 point may no longer stay there.
            page.constants()->constant(QStringLiteral("a"))->setValue(-2);
            break;
        case 3:
            page.graphOptions().planeOptions.xAxisOptions.Min = QStringLiteral("-6");
            page.graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("14");
            break;
        case 4:
            // Index 2 is the slope-field point; it goes from (-1, 1) to (-0.5, 0), and its
            // solution curve has to follow.
            page.markedPoints().MoveBy(2, 0.5, -1, 0);
            break;
        }
        page.SetAllChange();
    };
    RyGraphWidget page(nullptr, true, true, 1.0);
    build(page);
    paintedPage(page, Width, Height);
    apply(page);
    const QImage edited = paintedPage(page, Width, Height);

    RyGraphWidget fresh(nullptr, true, true, 1.0);
    build(fresh);
    apply(fresh);
    QCOMPARE(edited, paintedPage(fresh, Width, Height));
}

void TestMarkedPoints::picture()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=0.25x^2-2" });
    struct Look {
        int style;
        QColor colour;
        bool selected;
        bool construction;
        double x, y;
    };
    const QVector<Look> looks {
        { 3, QColor(0, 0, 255), false, true, 3.3, 4.3 },
        { 3, QColor(0, 0, 255), true, true, -4.3, 5.3 },
        { 5, QColor(200, 0, 0), false, false, 6.3, -3.3 },
        { 6, QColor(0, 150, 0), true, true, -6.3, -6.3 },
        { 9, QColor(120, 0, 160), false, false, 2.3, -1.3 },
        { 1, QColor(0, 0, 0), false, false, -2.3, 2.3 },
    };
    for (const Look& look : looks) {
        RyMarkedPoint* point = addPoint(page, RyC(look.x, 2), RyC(look.y, 2));
        point->options.style = look.style;
        point->options.color = look.colour;
        point->options.size = 8;
        point->selected = look.selected;
        point->options.showConstruction = look.construction;
    }
    // Added last, so its index is looks.size(), and the points before it line up with the entries
    // of looks.
    addPoint(page, "0", "0", 0, 7)->options.size = 10; // the curve's minimum
    const QImage picture = paintedPage(page, Width, Height);
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("markedpoints.png"))));

    for (int i = 0; i < looks.size(); ++i) {
        const RyMarkedPoint* point = pointAt(page, i);
        // A plus has no fill and the white circle a white one: look at the
        // ring around the middle, whose thin line antialiasing lightens.
        const int radius = looks[i].style == 1 || looks[i].style == 9 ? 4 : 2;
        const int tolerance = looks[i].style == 9 ? 130 : 70;
        QVERIFY2(colourNear(picture, point->screenPoint.toQPointF(), looks[i].colour, radius, tolerance),
            qPrintable(QString::number(i)));
    }
    QVERIFY(near(pointAt(page, looks.size())->point, RyPoint(0, -2), 1e-4));

    // Construction lines of the first point: dashed, so along the line to
    // the y axis some columns are blue and some are not.
    const QPointF at = pointAt(page, 0)->screenPoint.toQPointF();
    const QPointF yAxis = page.plane().S(RyPoint(0, 4.3)).toQPointF();
    int blue = 0, gap = 0;
    // Starts 4 pixels right of the y axis and stops 8 short of the marker's centre, so that
    // neither of them is counted as part of the dashes.
    for (int x = int(yAxis.x()) + 4; x < int(at.x()) - 8; ++x) {
        bool bluish = false;
        // Two rows are examined because the line's height need not fall on a whole pixel, and its
        // colour may land in either.
        for (int y = int(at.y()) - 1; y <= int(at.y()); ++y) {
            const QColor c = picture.pixelColor(x, y);
            // Blue minus red is 0 for white, grey and black, so grid lines in those colours are
            // not taken for the line.
            bluish = bluish || c.blue() - c.red() > 60;
        }
        ++(bluish ? blue : gap);
    }
    QVERIFY2(blue > 5 && gap > 5, qPrintable(QStringLiteral("%1 %2").arg(blue).arg(gap)));
    // None for a point without them.
    const QPointF third = pointAt(page, 2)->screenPoint.toQPointF();
    // Looks halfway between the third marker and the x axis, at the marker's own x, where a
    // vertical construction line would pass.
    QVERIFY(!colourNear(picture, QPointF(third.x(), (third.y() + page.plane().S(RyPoint(0, 0)).y) / 2),
        QColor(200, 0, 0), 1, 60));

    // The selected marker is half as large again: its blue reaches further.
    const auto extent = [&picture](QPointF centre, const QColor& colour) {
        int r = 0;
        while (r < 30 && colourNear(picture, centre + QPointF(0, -r), colour, 0, 90))
            ++r;
        return r;
    };
    // Points 0 and 1 share style, size, colour and construction lines and differ in selection, so
    // a difference in reach comes from that.
    const int plain = extent(pointAt(page, 0)->screenPoint.toQPointF(), QColor(0, 0, 255));
    const int selected = extent(pointAt(page, 1)->screenPoint.toQPointF(), QColor(0, 0, 255));
    QVERIFY2(selected > plain, qPrintable(QStringLiteral("%1 %2").arg(plain).arg(selected)));
}

// Supplies main with an application object, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMarkedPoints)
#include "tst_markedpoints.moc"
