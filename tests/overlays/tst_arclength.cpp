/*
 * Measures stretches of curves on real graph pages and checks the numbers, texts, drawing and
 * stored records that come out. A typical test builds an ArcPage, whose constructor adds the
 * entries, hands one arc length to the page and paints; painting does the measuring, so a changed
 * bound, constant or entry shows in the arc length only after another paint. Closeness, drawing
 * and record tests mostly work on a bare RyArcLength with fields set by hand. The record tests lay
 * out the expected bytes field by field and compare them with what the stream operators write,
 * then feed whole, cut and altered records to the readers.
 */
#include "RyTestOverlay.h"
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"
#include "core/RecordingPaintDevice.h"
#include "tests/overlays/DocumentStreams.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/RyArrowMark1.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyArcLengthList.h"
#include "plot/RyPlane5.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

using DocumentStreams::bytesOf;
using DocumentStreams::readFrom;
using Read = DocumentStreams::Reading;

// A page of the entries, 400 x 400 pixels, with one arc length on function
// `fn` from `start` to `stop`, painted once (which measures it).
struct ArcPage {
    RyGraphWidget page { nullptr, true, true, 1.0 };
    // Never deleted here: from AddArcLength on the page destroys it. debugLinesAreOffByDefault
    // relies on that when it waits for the destructor's message after an ArcPage has gone out of
    // scope.
    RyArcLength* arc = new RyArcLength;

    // The entries go in first because `fn` counts into them, and the texts are set before the
    // paint because that paint reads them. An `fn` of 0 is the first entry.
    ArcPage(const QStringList& entries, const QString& start, const QString& stop, int fn = 0)
    {
        addEntries(page, entries);
        arc->functionIndex = fn;
        arc->startText = start;
        arc->stopText = stop;
        page.AddArcLength(arc);
        paint();
    }
    // The returned picture is dropped; the call is made for its side effect of measuring. The
    // fixed size matters to rows that count in pixels, such as those of pickingAndDraggingEnds.
    void paint() { paintedPage(page, 400, 400); }
    RyArcLengthList& list() { return page.arcLengths(); }
};

// Cuts the fraction off instead of rounding: 149.9 gives 149, where QPointF::toPoint would give
// 150. The expected middle pixel in lengths() is cut the same way.
QPoint pixelOf(const QPointF& p)
{
    return QPoint(int(p.x()), int(p.y()));
}

// An arc length with every stored field away from its default.
RyArcLength* storedArc(int fn)
{
    // The caller takes ownership, through a unique_ptr or by pushing the pointer onto a list. `fn`
    // tells several such records apart. The points need not fit the texts, since nothing here is
    // measured.
    auto* arc = new RyArcLength;
    arc->functionIndex = fn;
    arc->startText = QStringLiteral("pi/4");
    arc->stopText = QStringLiteral("2b");
    arc->startPoint = RyPoint(0.25, -1.5);
    arc->stopPoint = RyPoint(3, 9);
    // Values other than 0 in the reserved fields, so that a reader or writer that skipped them
    // would show up against the defaults of a new arc length.
    arc->reservedInteger = 77;
    arc->reservedReal = -2.5;
    arc->options.pen.setWidthF(3); // a width text without a decimal sign
    arc->options.pen.setColor(QColor(10, 20, 30));
    arc->options.arrowStyle = 13;
    arc->options.arrowSize = 9;
    return arc;
}

// Compares the stored fields only; flags, polyline and length are left to the callers. A failing
// QCOMPARE returns from this helper alone, so the calling test still runs on to its next line,
// although it is already marked as failed.
void compareStored(const RyArcLength& read, const RyArcLength& expected)
{
    QCOMPARE(read.functionIndex, expected.functionIndex);
    QCOMPARE(read.startText, expected.startText);
    QCOMPARE(read.stopText, expected.stopText);
    QCOMPARE(read.startPoint, expected.startPoint);
    QCOMPARE(read.stopPoint, expected.stopPoint);
    QCOMPARE(read.reservedInteger, expected.reservedInteger);
    QCOMPARE(read.reservedReal, expected.reservedReal);
    QCOMPARE(read.options, expected.options);
}

// The arc length record laid out field by field, with the given tag and
// version and, from version 1 on, the fields.
QByteArray arcRecord(
    const RyArcLength& arc, qint8 version, const QString& tag = QStringLiteral("RyArcLength"))
{
    // The same fields are written for any version but 0, which lets the tests build records of
    // version 3 or -1. The tag can be swapped to imitate a record of another class.
    return bytesOf([&](QDataStream& s) {
        s << tag << version;
        if (version == 0)
            return;
        // The order is the format: the stop text comes after both points, not beside the start
        // text. Changing it here or in the writer breaks the byte comparison in recordRoundTrip.
        s << arc.functionIndex << arc.startText << arc.startPoint.x << arc.startPoint.y << arc.stopPoint.x
          << arc.stopPoint.y << arc.stopText << arc.reservedInteger << arc.reservedReal << arc.options
          << QStringLiteral("/RyArcLength/");
    });
}

// The count is written as given and need not match the records that follow, so a test can claim -4
// or 1000000 entries.
QByteArray listHead(qint8 version, qint32 count)
{
    return bytesOf([&](QDataStream& s) { s << QStringLiteral("RyArcLengthList") << version << count; });
}

QByteArray listClosing()
{
    return bytesOf([](QDataStream& s) { s << QStringLiteral("/RyArcLengthList/"); });
}

// Lives outside any object because a Qt message handler is a plain function and can carry no state
// of its own.
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // Puts the category before the text, so an expected line reads "ry.debug Arc Length = ..." and
    // shows that the message came through that category. The message type is not kept.
    capturedMessages << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
}

} // namespace

// Needed to use the status as a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(QDataStream::Status)

// One arc length: measuring a stretch of a curve, picking and dragging its
// ends, drawing, texts of the list and the records of both.
class TestArcLength : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void lengths_data();
    void lengths();
    void lengthsToTheirPlaces_data();
    void lengthsToTheirPlaces();
    void sectionsOnTheirCurves_data();
    void sectionsOnTheirCurves();
    void reversedEndsMeasureTheSameSection();
    void listTextsOutsideTheList();
    void stepsBelowTheSpacingOfDoublesEnd_data();
    void stepsBelowTheSpacingOfDoublesEnd();
    void pickingAndDraggingEnds_data();
    void pickingAndDraggingEnds();
    void pointerCloseness_data();
    void pointerCloseness();
    void rectangleSelection_data();
    void rectangleSelection();
    void boundsFollowConstants();
    void containsConstant_data();
    void containsConstant();
    void functionOutsideThePage();
    void unreadableBounds_data();
    void unreadableBounds();
    void lengthsThatDoNotExist_data();
    void lengthsThatDoNotExist();
    void curveOfAKindTheToolDoesNotMeasure();
    void drawing_data();
    void drawing();
    void newArcLengthAndCopies();
    void debugLinesAreOffByDefault();

    void recordRoundTrip();
    void recordVersions_data();
    void recordVersions();
    void listRecords();
    void listRecordReaders_data();
    void listRecordReaders();
};

// Runs once before the other tests. If it fails, QtTest runs none of them, so no test works on
// settings that could not be set up.
void TestArcLength::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

// Runs after each test function and each data row, when the local lists are already gone. A test
// overlay that a list took over but did not destroy leaves the count above 0 and fails that row.
void TestArcLength::cleanup()
{
    QCOMPARE(RyTestOverlay::alive, 0);
}

// `points` is the exact number of samples, or -1 where rounding of the step may leave 101 or 102:
// 100 steps give 101 points, and two ends with 100 samples between them give 102.
void TestArcLength::lengths_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("length");
    // x^2 over [0, 2] is sqrt(17) + asinh(4)/4 = 4.6467838.
    QTest::newRow("parabola 0 to 2") << "y=x^2"
                                     << "0"
                                     << "2" << 101 << "4.6468";
    // (2 sqrt(5) + asinh(2)) / 4 = (4.47214 + 1.44364) / 4 = 1.4789.
    QTest::newRow("parabola 0 to 1") << "y=x^2"
                                     << "0"
                                     << "1" << 101 << "1.4789";
    QTest::newRow("2x from -1 to 2: 3 sqrt(5)") << "y=2x"
                                                << "-1"
                                                << "2" << -1 << "6.7082";
    QTest::newRow("x from 0 to 3: 3 sqrt(2)") << "y=x"
                                              << "0"
                                              << "3" << -1 << "4.2426";
    // A sixth of the circle of radius 2: 2 pi / 3.
    QTest::newRow("circle arc") << "y=sqrt(4-x^2)"
                                << "-1"
                                << "1" << -1 << "2.0944";
    // With no distance to walk, both ends are still stored, hence 2 points and a length of 0
    // rather than an undefined one.
    QTest::newRow("equal ends") << "y=x^2"
                                << "1.5"
                                << "1.5" << 2 << "0";
}

void TestArcLength::lengths()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(int, points);
    QFETCH(QString, length);
    ArcPage p({ entry }, start, stop);
    QVERIFY(p.arc->valid);
    QCOMPARE(p.list().GetLength(0, nullptr), ryLocalised(length));
    if (points >= 0)
        QCOMPARE(p.arc->polyline.size(), points);
    else
        QVERIFY(p.arc->polyline.size() == 101 || p.arc->polyline.size() == 102);
    // Every sample lies on the curve, from the left end to the right end.
    RyGraphWidget& page = p.page;
    const RyFunction5& f = page.functions().at(0);
    // Lower than any x on the page, so the first sample passes the order check. Equal neighbours
    // are allowed too, which the row with equal ends needs.
    double previousX = -1e300;
    for (const QPointF& pixel : qAsConst(p.arc->polyline)) {
        // Takes the pixel back to the plane, evaluates the curve at that x and returns to pixels.
        // The tolerance of 1e-6 is therefore in pixels, not in units of the graph.
        const RyPoint at = page.plane().L(pixel);
        QVERIFY(at.x >= previousX);
        previousX = at.x;
        const RyPoint curve = page.plane().S(f.Fox(at.x, 0));
        QVERIFY2(std::abs(curve.y - pixel.y()) < 1e-6, qPrintable(QString::number(at.x)));
    }
    // Holds because the rows here have their start at or left of their stop. For reversed ends the
    // polyline begins at the stop point instead.
    QCOMPARE(p.arc->polyline.first(), page.plane().S(p.arc->startPoint).toQPointF());
    QCOMPARE(p.arc->polyline.last(), page.plane().S(p.arc->stopPoint).toQPointF());
    // The middle is the curve point at the mean x.
    const double middleX = (p.arc->startPoint.x + p.arc->stopPoint.x) / 2;
    // Halfway in x, not halfway along the length: for x^2 from 0 to 2 it is (1, 1), although more
    // than half of the length lies to the right of it.
    QCOMPARE(p.arc->middlePoint, f.Fox(middleX, 0));
    const RyPoint middlePixel = page.plane().S(p.arc->middlePoint);
    QCOMPARE(p.arc->middlePixel, QPoint(int(middlePixel.x), int(middlePixel.y)));
}

void TestArcLength::reversedEndsMeasureTheSameSection()
{
    // The section is walked from left to right whichever end was typed first, so both pages must
    // give identical samples and the same positive length. Only the start and stop texts and
    // points keep the order in which they were typed.
    ArcPage forward({ "y=x^2" }, "0.5", "2");
    ArcPage backward({ "y=x^2" }, "2", "0.5");
    QCOMPARE(backward.arc->polyline, forward.arc->polyline);
    QCOMPARE(backward.arc->arcLength, forward.arc->arcLength);
    QCOMPARE(backward.list().GetStart(0, nullptr), QStringLiteral("2"));
    QCOMPARE(backward.list().GetStop(0, nullptr), ryLocalised("0.5"));
    QCOMPARE(backward.arc->startPoint, RyPoint(2, 4));
    QCOMPARE(backward.arc->stopPoint, RyPoint(0.5, 0.25));
    QCOMPARE(backward.arc->middlePoint, forward.arc->middlePoint);
}

void TestArcLength::listTextsOutsideTheList()
{
    ArcPage p({ "y=x" }, "pi/4", "1");
    RyArcLengthList& list = p.list();
    QCOMPARE(list.GetStart(0, nullptr), ryLocalised("0.7854"));
    QCOMPARE(list.GetStop(0, nullptr), QStringLiteral("1"));
    // One before the first, one past the last, and one far outside: each gives an empty text.
    for (int i : { -1, 1, 5 }) {
        QCOMPARE(list.GetStart(i, nullptr), QString());
        QCOMPARE(list.GetStop(i, nullptr), QString());
        QCOMPARE(list.GetLength(i, nullptr), QString());
    }
    // A deleted arc length has no texts either.
    list.MovePtrToDeleted(p.arc);
    // The arc length moves to the list's deleted half and still exists, but index 0 now lies past
    // the active ones.
    QCOMPARE(list.GetLength(0, nullptr), QString());
}

// The step is a hundredth of the section, 32 / 100 = 0.32 in the first row. That is less than half
// of the spacing of 16, so x plus the step rounds back to x and a walk that waited to reach the
// stop would never end. Only the two ends remain.
void TestArcLength::stepsBelowTheSpacingOfDoublesEnd_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("points");
    // Doubles near 1e17 lie 16 apart: a step of 0.32 never moves x.
    QTest::newRow("1e17 to 1e17 + 32") << "100000000000000000"
                                       << "100000000000000032" << 2;
    QTest::newRow("reversed") << "100000000000000032"
                              << "100000000000000000" << 2;
    // An unreadable start is the undefined number 1000000000001.2, just
    // below this stop: no section at all.
    QTest::newRow("unreadable start below the stop") << "x"
                                                     << "1000000000001.2002" << 0;
    // Steps that grow but round: never more than 100 samples inside.
    QTest::newRow("1e15 by steps that round") << "1000000000000000"
                                              << "1000000000000030" << -1;
}

void TestArcLength::stepsBelowTheSpacingOfDoublesEnd()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(int, points);
    // In the row at 1e15 doubles lie 0.125 apart, so a step of 0.3 moves x by only 0.25. Reaching
    // the stop 30 away would take 120 such steps; the limit of 100 samples between the ends cuts
    // the walk off before that.
    ArcPage p({ "y=x" }, start, stop);
    QVERIFY(p.arc->valid);
    if (points >= 0)
        QCOMPARE(p.arc->polyline.size(), points);
    else
        QVERIFY(p.arc->polyline.size() >= 2 && p.arc->polyline.size() <= 102);
}

// `picked` is 0 for the start, 1 for the stop and -1 for neither. It names the typed end, not the
// side of the curve, while `atLastPoint` chooses the end of the polyline that is pressed. For
// reversed bounds the two run opposite ways.
void TestArcLength::pickingAndDraggingEnds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("atLastPoint");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("picked");
    QTest::newRow("start at the left end") << "0"
                                           << "2" << false << QPoint(3, 4) << 0;
    QTest::newRow("stop at the right end") << "0"
                                           << "2" << true << QPoint(-6, 7) << 1;
    // The start lies right of the stop: the polyline starts at the stop.
    QTest::newRow("reversed: stop at the left end") << "2"
                                                    << "0" << false << QPoint(0, 0) << 1;
    QTest::newRow("reversed: start at the right end") << "2"
                                                      << "0" << true << QPoint(1, -1) << 0;
    // sqrt(9² + 9²) is about 12.7 pixels, outside the reach of 10.
    QTest::newRow("12 pixels from the end") << "0"
                                            << "2" << false << QPoint(9, 9) << -1;
    // 1 pixel of x is 1/40 of a unit on this page: both ends are close.
    QTest::newRow("short arc: the last point wins") << "0"
                                                    << "0.1" << false << QPoint(0, 0) << 1;
    // Here the last point of the polyline is the start, so the same rule that gave the stop in the
    // row above now gives 0. The ends are 0.1 units, or 4 pixels, apart in x.
    QTest::newRow("short reversed arc: the last point wins") << "0.1"
                                                             << "0" << false << QPoint(0, 0) << 0;
}

void TestArcLength::pickingAndDraggingEnds()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(bool, atLastPoint);
    QFETCH(QPoint, offset);
    QFETCH(int, picked);
    ArcPage p({ "y=x" }, start, stop);
    RyArcLength& arc = *p.arc;
    // An earlier pick is left in place, so the row that expects -1 shows that pressing away from
    // both ends clears it.
    arc.draggedEnd = 1;
    const QPointF end = atLastPoint ? arc.polyline.last() : arc.polyline.first();
    arc.moveStart(pixelOf(end) + offset);
    QCOMPARE(arc.draggedEnd, picked);

    // The drag writes the target's x into the picked text, 6 places at most.
    const RyAllFormatPoint to(QPoint(), QPoint(), RyPoint(0.5, 7));
    // The position dragged from and the last argument must not enter the result: the end goes to
    // the target's x of 0.5, not to its old place plus the 3.5 moved. The target's y of 7 is
    // ignored as well.
    const RyAllFormatPoint from(QPoint(), QPoint(), RyPoint(-3, -3));
    arc.MoveTo(from, to, 2.0);
    // With -1 picked neither condition holds, and both texts must be as typed.
    QCOMPARE(arc.startText, picked == 0 ? ryLocalised("0.5") : start);
    QCOMPARE(arc.stopText, picked == 1 ? ryLocalised("0.5") : stop);
    arc.MoveTo(from, RyAllFormatPoint(QPoint(), QPoint(), RyPoint(1.0 / 3, 0)), 1.0);
    if (picked >= 0)
        QCOMPARE(picked == 0 ? arc.startText : arc.stopText, ryLocalised("0.333333"));

    // The next paint measures the dragged section.
    p.paint();
    // The bound is read back from its text, so the measured end is 0.333333 and not 1/3. QCOMPARE
    // on doubles is fine enough to tell these apart.
    if (picked >= 0)
        QCOMPARE(picked == 0 ? arc.startPoint.x : arc.stopPoint.x, 0.333333);
}

// Close means a distance below 10 pixels, with 10 itself outside: 6² + 7² = 85 gives 9.2 and
// counts, 6² + 8² = 100 gives exactly 10 and does not.
void TestArcLength::pointerCloseness_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("close");
    QTest::newRow("on the point") << QPoint(0, 0) << true;
    QTest::newRow("(6, 7): 9.2 pixels") << QPoint(6, 7) << true;
    QTest::newRow("(6, 8): 10 pixels") << QPoint(6, 8) << false;
    QTest::newRow("(-8, -6): 10 pixels") << QPoint(-8, -6) << false;
    QTest::newRow("(0, -9)") << QPoint(0, -9) << true;
}

void TestArcLength::pointerCloseness()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, close);
    RyArcLength arc;
    RyAllFormatPoint pointer(QPoint(), QPoint(120, 80) + offset, RyPoint());
    QVERIFY(!arc.AmIClose(pointer, nullptr)); // an empty polyline is never close
    // The near point is put in the middle and the others far away, so the answer cannot come from
    // looking at the two ends alone.
    arc.polyline = { QPointF(300, 300), QPointF(120, 80), QPointF(-50, 400) };
    QCOMPARE(arc.AmIClose(pointer, nullptr), close);
    // The ends are picked by the same distance.
    arc.polyline = { QPointF(120, 80), QPointF(300, 300) };
    // Picking does look at the ends only, so the near point is now the first one. With no swapped
    // bounds that is the start, hence 0.
    arc.moveStart(pointer.pixelPosition);
    QCOMPARE(arc.draggedEnd, close ? 0 : -1);
}

void TestArcLength::rectangleSelection_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QRectF>("graphRect");
    QTest::addColumn<bool>("selected");
    // y = x from -1 to 2: the ends are (-1, -1) and (2, 2).
    QTest::newRow("both ends") << "-1"
                               << "2" << QRectF(-1.5, -1.5, 4, 4) << true;
    QTest::newRow("both ends of a reversed arc") << "2"
                                                 << "-1" << QRectF(-1.5, -1.5, 4, 4) << true;
    QTest::newRow("the left end only") << "-1"
                                       << "2" << QRectF(-1.5, -1.5, 2, 2) << false;
    QTest::newRow("the right end only") << "-1"
                                        << "2" << QRectF(1.5, 1.5, 2, 2) << false;
    QTest::newRow("the middle only") << "-1"
                                     << "2" << QRectF(0, 0, 1, 1) << false;
}

void TestArcLength::rectangleSelection()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QRectF, graphRect);
    QFETCH(bool, selected);
    ArcPage p({ "y=x" }, start, stop);
    RyPlane5& plane = p.page.plane();
    // Graph y grows upwards and pixel y downwards, so bottom(), the larger graph y, gives the
    // upper pixel edge. Taking top() first would make a rectangle of negative height.
    const QRect rect = QRectF(plane.S(RyPoint(graphRect.left(), graphRect.bottom())).toQPointF(),
        plane.S(RyPoint(graphRect.right(), graphRect.top())).toQPointF())
                           .toRect();
    // Starts from the opposite state, so SelectRect has to set the flag in some rows and clear it
    // in the others; a call that left it alone would fail.
    p.arc->selected = !selected;
    p.list().SelectRect(rect);
    QCOMPARE(p.arc->selected, selected);
    // The polyline's end pixels, truncated, are what the rectangle holds.
    QCOMPARE(p.arc->SelectRect(
                 QRect(pixelOf(p.arc->polyline.first()), pixelOf(p.arc->polyline.last())).normalized()),
        true);
    // Without a polyline there are no ends to hold, so even a rectangle larger than the page
    // selects nothing.
    RyArcLength unmeasured;
    QVERIFY(!unmeasured.SelectRect(QRect(-1000, -1000, 3000, 3000)));
}

void TestArcLength::boundsFollowConstants()
{
    ArcPage p({ "y=x" }, "a", "4");
    RyConstant* a = p.page.constants()->constant(QStringLiteral("a"));
    for (double value : { 1.0, 2.5, -3.0 }) {
        a->setValue(value);
        // The bound's text stays "a" throughout; only the constant's value has changed. The page
        // is told that everything changed and the paint then measures again.
        p.page.SetAllChange();
        p.paint();
        QCOMPARE(p.arc->startPoint.x, value);
        // On y = x the length is sqrt(2) times the width in x: for a = -3 that is 7 sqrt(2), about
        // 9.899.
        QCOMPARE(p.arc->arcLength, std::sqrt(2.0) * (4 - value));
    }
}

// An empty name asks whether any constant occurs at all. pi does not count as one, and k is found
// only when asked for by name, not by the empty one.
void TestArcLength::containsConstant_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("contains");
    QTest::newRow("any constant: stop c/2") << "1"
                                            << "c/2"
                                            << "" << true;
    QTest::newRow("any constant: start m") << "m"
                                           << "2"
                                           << "" << true;
    QTest::newRow("any constant: numbers and pi") << "pi/4"
                                                  << "2"
                                                  << "" << false;
    QTest::newRow("b in start 2b") << "2b"
                                   << "3"
                                   << "b" << true;
    QTest::newRow("a in start 2b") << "2b"
                                   << "3"
                                   << "a" << false;
    QTest::newRow("d in stop 3d") << "0"
                                  << "3d"
                                  << "d" << true;
    QTest::newRow("k is no bound constant") << "k"
                                            << "1"
                                            << "" << false;
    QTest::newRow("named k") << "k"
                             << "1"
                             << "k" << true;
}

void TestArcLength::containsConstant()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, name);
    QFETCH(bool, contains);
    RyArcLength arc;
    arc.startText = start;
    arc.stopText = stop;
    QCOMPARE(arc.ContainsConstant(name), contains);
    RyArcLengthList list;
    list.push_back(new RyArcLength);
    // A list of one new arc length has empty bounds and so answers false for every name. After the
    // assignment below, the same list must give the arc length's own answer.
    QCOMPARE(list.ContainsConstant(name), false);
    *static_cast<RyArcLength*>(list.at(0)) = arc;
    QCOMPARE(list.ContainsConstant(name), contains);
}

void TestArcLength::functionOutsideThePage()
{
    // A measured arc length keeps its section when its function goes away.
    ArcPage p({ "y=x^2" }, "0", "2");
    // A copy, so a later change to the arc length's own polyline would not alter what it is
    // compared with.
    const QVector<QPointF> measured = p.arc->polyline;
    p.arc->functionIndex = 3;
    // Moving the start to 1 would shorten the section if it were measured again. The length
    // staying at 4.6468 shows that the old measurement was kept and not merely repeated.
    p.arc->startText = QStringLiteral("1");
    p.page.SetAllChange();
    p.paint();
    QVERIFY(p.arc->valid);
    QCOMPARE(p.arc->polyline, measured);
    QCOMPARE(p.list().GetLength(0, nullptr), ryLocalised("4.6468"));

    // A new one on such an index draws nothing.
    auto* stray = new RyArcLength;
    stray->functionIndex = 1;
    stray->startText = QStringLiteral("0");
    stray->stopText = QStringLiteral("1");
    p.page.AddArcLength(stray);
    p.paint();
    // `valid` does not mean that there is a section: it is set here although nothing was measured.
    // Code that uses the polyline must check that it is not empty.
    QVERIFY(stray->valid);
    QVERIFY(stray->polyline.isEmpty());
    RecordingPaintDevice device;
    QPainter painter(&device);
    stray->Draw(&painter, &p.page.plane(), nullptr, 1, false, false);
    painter.end();
    QVERIFY2(device.texts().isEmpty(), qPrintable(device.texts().join('\n')));

    // Without a page nothing is measured either.
    stray->RegeneratePoints(nullptr, nullptr);
    QVERIFY(stray->valid && stray->polyline.isEmpty());
}

void TestArcLength::lengthsToTheirPlaces_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<double>("length");

    // The integral of sqrt(1 + 4x^2) from 0 to a is a sqrt(1 + 4a^2)/2 +
    // asinh(2a)/4.
    QTest::newRow("x^2 from 0 to 1") << "y=x^2"
                                     << "0"
                                     << "1" << (2 * std::sqrt(5.0) + std::asinh(2.0)) / 4;
    QTest::newRow("x^2 from -3 to 3") << "y=x^2"
                                      << "-3"
                                      << "3" << 3 * std::sqrt(37.0) + std::asinh(6.0) / 2;
    // Reversed bounds give the same positive length, not a negative one.
    QTest::newRow("x^2 from 3 to -3") << "y=x^2"
                                      << "3"
                                      << "-3" << 3 * std::sqrt(37.0) + std::asinh(6.0) / 2;
    // Upright at both ends.
    QTest::newRow("half circle") << "y=sqrt(4-x^2)"
                                 << "-2"
                                 << "2" << 2 * M_PI;
    QTest::newRow("line") << "y=3x-1"
                          << "-1"
                          << "2" << 3 * std::sqrt(10.0);
    // Samples on roots beside an end, where the curve is some 1e-16: the
    // second sample at pi/2, the last but one at pi/2, the second at pi.
    // Each is half a period of a sine, the integral of sqrt(1 + cos^2 x)
    // over an interval pi long (computed apart to 30 digits).
    const double halfWave = 3.82019778902771201790476208217;
    // The interval is pi long, so a step is 0.01 pi: 0.49 pi plus one step is pi/2. In the next
    // row -0.49 pi plus 99 steps is pi/2, and in the one after 0.99 pi plus one step is pi.
    QTest::newRow("cos: a sample on pi/2 after the start") << "y=cos(x)"
                                                           << "0.49pi"
                                                           << "1.49pi" << halfWave;
    QTest::newRow("cos: a sample on pi/2 before the stop") << "y=cos(x)"
                                                           << "-0.49pi"
                                                           << "0.51pi" << halfWave;
    QTest::newRow("sin: a sample on pi after the start") << "y=sin(x)"
                                                         << "0.99pi"
                                                         << "1.99pi" << halfWave;
    // Across a vertical tangent, where the slope runs to infinity: twice
    // the integral of sqrt(1 + 9y^4) from 0 to 1, the length of x = y^3
    // (computed apart to 30 digits).
    const double cubeRoot = 3.09573130936722028955066329213;
    // The step is 0.02, so the 50th step from -1 arrives at 0, where the tangent is upright. The
    // next row moves the same curve by 1 and must give the same length.
    QTest::newRow("x^(1/3) across its vertical tangent at 0") << "y=x^(1/3)"
                                                              << "-1"
                                                              << "1" << cubeRoot;
    QTest::newRow("(x-1)^(1/3) across its vertical tangent at 1") << "y=(x-1)^(1/3)"
                                                                  << "0"
                                                                  << "2" << cubeRoot;
    // A printed exercise: y³ = x² from x = 1 to 8, a relation the algebra
    // program solves as y = x^(2/3), is (8/27)(10^(3/2) - (13/4)^(3/2)).
    const double printed = 8.0 / 27 * (std::pow(10.0, 1.5) - std::pow(13.0 / 4, 1.5));
    QTest::newRow("relation y³ = x² from 1 to 8, solved as y = x^(2/3)") << "y³ = x²"
                                                                         << "1"
                                                                         << "8" << printed;
    QTest::newRow("relation y^3 = x^2 from -8 to -1") << "y^3=x^2"
                                                      << "-8"
                                                      << "-1" << printed;
    QTest::newRow("relation xy - x = 0 from 0 to 3, solved as y = 1") << "xy − x = 0"
                                                                      << "0"
                                                                      << "3" << 3.0;
    // The step is 0.02, so the second sample is at x = 1, where the curve crosses 0. The length is
    // x sqrt(1 + 4x²) / 2 + asinh(2x) / 4 taken between the bounds.
    QTest::newRow("x^2-1: a sample on 1 after the start")
        << "y=x^2-1"
        << "0.98"
        << "2.98"
        << (2.98 * std::sqrt(1 + 4 * 2.98 * 2.98) - 0.98 * std::sqrt(1 + 4 * 0.98 * 0.98)) / 2
            + (std::asinh(2 * 2.98) - std::asinh(2 * 0.98)) / 4;
}

void TestArcLength::lengthsToTheirPlaces()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(double, length);
    // The length is in units of the graph, so it must not depend on the page's size in pixels.
    for (const QSize size : { QSize(1024, 768), QSize(800, 600), QSize(1250, 990) }) {
        ArcPage p({ entry }, start, stop);
        // The constructor has already painted once under the page's former angle setting. The
        // change and the new paint below are needed for bounds and curves to be taken in radians.
        p.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        p.page.SetAllChange();
        paintedPage(p.page, size.width(), size.height());
        // Adding up the chords between drawn samples would not do. On the half circle the first
        // step, from -2 to -1.96, has a chord of 0.4 but an arc of 0.4007, while the whole length
        // of 2 pi may be off by only about 0.00003.
        QVERIFY2(std::abs(p.arc->arcLength - length) <= 5e-6 * length,
            qPrintable(QString::asprintf("%.10g, not %.10g", p.arc->arcLength, length)));
        // The drawn section keeps its 100 steps.
        QVERIFY(p.arc->polyline.size() == 101 || p.arc->polyline.size() == 102);
    }
}

// For entries that give x in terms of y the bounds are values of y. The cosine rows have the same
// length written in y, reversed and written in x, so a mix-up of the two variables would show.
void TestArcLength::sectionsOnTheirCurves_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<double>("length");

    // 1 + x'^2 = (1 + 3y^2)^2: the length is 2 + 8.
    QTest::newRow("x = (2/3 + y^2)^(3/2) - 2 from y = 0 to 2") << "x = (2/3 + y²)^(3/2) − 2"
                                                               << "0"
                                                               << "2" << 10.0;
    // 1 + x'^2 = (1/(8y) + 2y)^2: the length is ln 2 / 8 + 3.
    QTest::newRow("x = (1/8)ln(y) - y^2 from y = 1 to 2") << "x = (1/8)ln(y) − y²"
                                                          << "1"
                                                          << "2" << std::log(2.0) / 8 + 3;
    // The integral of sqrt(1 + sin^2 y) over a half period (computed apart
    // to 30 digits).
    const double halfWave = 3.82019778902771201790476208217;
    QTest::newRow("x = cos(y) from y = 0 to pi") << "x = cos(y)"
                                                 << "0"
                                                 << "pi" << halfWave;
    QTest::newRow("x = cos(y) from y = pi to 0") << "x = cos(y)"
                                                 << "pi"
                                                 << "0" << halfWave;
    QTest::newRow("y = cos(x) from x = 0 to pi") << "y = cos(x)"
                                                 << "0"
                                                 << "pi" << halfWave;
}

// The section drawn is the curve's own, at its points of the plane, and its
// length and ends are shown right to their places, at any page size.
void TestArcLength::sectionsOnTheirCurves()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(double, length);
    for (const QSize size : { QSize(1024, 768), QSize(1250, 990) }) {
        ArcPage p({ entry }, start, stop);
        p.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        p.page.SetAllChange();
        const QImage picture = paintedPage(p.page, size.width(), size.height());
        // Kept for looking at; its saving is not checked. Row names hold spaces, slashes and
        // carets, so each run of such characters becomes one hyphen: "x = cos(y) from y = 0 to pi"
        // turns into "x-cos-y-from-y-0-to-pi".
        picture.save(ryTestOutputPath(
            QStringLiteral("arclength-on-its-curve-%1-%2.png")
                .arg(QTest::currentDataTag())
                .arg(size.width())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
        // Added to both sides of the comparisons below, so it changes no result but names the page
        // size when one fails.
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QCOMPARE(p.list().GetLength(0, p.page.constants()) + at, RyC(length, 4) + at);
        const RyFunction5& function = p.page.functions().at(0);
        const RyPlane5& plane = p.page.plane();
        const double first = TypedNumberValue(start, nullptr, AS_RADIANS);
        const double last = TypedNumberValue(stop, nullptr, AS_RADIANS);
        QCOMPARE(p.list().GetStart(0, p.page.constants()) + at, RyC(first, 4) + at);
        QCOMPARE(p.list().GetStop(0, p.page.constants()) + at, RyC(last, 4) + at);
        // Every sample's pixel is the pixel of the curve's point at the
        // curve's variable there.
        const bool inY = function.isWrittenInY();
        QVERIFY(p.arc->polyline.size() == 101 || p.arc->polyline.size() == 102);
        for (const QPointF& pixel : qAsConst(p.arc->polyline)) {
            // The curve's variable is y for an entry written in y and x otherwise. Fox returns the
            // value in its y member either way, so for an entry in y the point is put together as
            // (value, t). The allowed distance is a hundredth of a pixel.
            const RyPoint graph = plane.L(pixel);
            const double t = inY ? graph.y : graph.x;
            const double value = function.Fox(t, SoftUndefinedNumber).y;
            const RyPoint onCurve = plane.S(inY ? RyPoint(value, t) : RyPoint(t, value));
            QVERIFY2(std::hypot(onCurve.x - pixel.x(), onCurve.y - pixel.y()) < 0.01,
                qPrintable(QStringLiteral("(%1, %2) off the curve%3").arg(pixel.x()).arg(pixel.y()).arg(at)));
        }
        // The section's ends in the plane are the curve's points at the
        // typed ends.
        const RyPoint startOnCurve = inY ? RyPoint(function.Fox(first, SoftUndefinedNumber).y, first)
                                         : RyPoint(first, function.Fox(first, SoftUndefinedNumber).y);
        // For x = cos(y) from y = 0 this is (1, 0); taking the bound as an x would give (0, 1).
        QCOMPARE(p.arc->startPoint, startOnCurve);
    }
}

// Each flag tells which bound has no value. Text that cannot be read and a division by zero are
// treated alike, and the last row has two readable bounds as the counterpart.
void TestArcLength::unreadableBounds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("startUndefined");
    QTest::addColumn<bool>("stopUndefined");
    QTest::newRow("empty start") << ""
                                 << "2" << true << false;
    QTest::newRow("a letter") << "x"
                              << "2" << true << false;
    QTest::newRow("a sum with a variable") << "1"
                                           << "2+x" << false << true;
    QTest::newRow("nothing below the line") << "1/"
                                            << "2" << true << false;
    QTest::newRow("a division by zero") << "1"
                                        << "1/0" << false << true;
    QTest::newRow("typed numbers") << "-pi/2" << ryLocalised("1.5") << false << false;
}

void TestArcLength::unreadableBounds()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(bool, startUndefined);
    QFETCH(bool, stopUndefined);
    ArcPage p({ "y=x" }, start, stop);
    QVERIFY(p.arc->valid);
    // Only the bound that cannot be read becomes the undefined number; the other one must still
    // have its value.
    QCOMPARE(p.arc->startPoint.x == UndefinedNumber, startUndefined);
    QCOMPARE(p.arc->stopPoint.x == UndefinedNumber, stopUndefined);
    // An end that is no number leaves no section to draw or measure.
    if (startUndefined || stopUndefined) {
        // One undefined bound is enough to drop the whole section. The length is then the
        // undefined number itself, which the list shows as a word and not as digits.
        QVERIFY(p.arc->polyline.isEmpty());
        QCOMPARE(p.arc->arcLength, UndefinedNumber);
        QCOMPARE(p.list().GetLength(0, nullptr), QStringLiteral("Undefined"));
    } else {
        QCOMPARE(p.arc->startPoint.x, -RyPi / 2);
        // sqrt(2) (1.5 + pi/2)
        QCOMPARE(p.list().GetLength(0, nullptr), ryLocalised("4.3428"));
    }
}

void TestArcLength::lengthsThatDoNotExist_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    // An end of the curve has no point: ln(0).
    QTest::newRow("ln(x) from 0") << "y=ln(x)"
                                  << "0"
                                  << "1";
    // The curve has no points below 0.
    QTest::newRow("sqrt(x) from -1") << "y=sqrt(x)"
                                     << "-1"
                                     << "1";
    // A pole between two samples, and one sampled next to 0.
    QTest::newRow("1/x across its pole") << "y=1/x"
                                         << "-1"
                                         << "1.01";
    // From -1 to 1 the step is 0.02 and a sample falls on or beside 0. In the row above the step
    // is 0.0201, which passes from about -0.015 to 0.005 and leaves the pole between two samples.
    QTest::newRow("1/x, a sample at the pole") << "y=1/x"
                                               << "-1"
                                               << "1";
}

// A section without a length shows no number, and is drawn where the curve
// is, not as a line to where the undefined number would lie.
void TestArcLength::lengthsThatDoNotExist()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    ArcPage p({ entry }, start, stop);
    QVERIFY(p.arc->valid);
    QCOMPARE(p.arc->arcLength, UndefinedNumber);
    QCOMPARE(p.list().GetLength(0, nullptr), QStringLiteral("Undefined"));
    QCOMPARE(p.list().GetLength(0, nullptr, 6), QStringLiteral("Undefined"));
    int drawn = 0;
    for (const QPointF& point : qAsConst(p.arc->polyline)) {
        // A sample without a curve point is kept in the polyline as NaN, which marks a gap. Code
        // that walks the polyline has to skip these.
        if (std::isnan(point.x()))
            continue;
        ++drawn;
        // The undefined number lies near 1e12, so a sample placed there by mistake would be far
        // beyond a million pixels.
        QVERIFY2(std::abs(point.x()) < 1e6 && std::abs(point.y()) < 1e6,
            qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
    }
    // In the row for sqrt(x) from -1 to 1 about half of the 101 samples have a point. The bound of
    // 40 leaves room for that, yet fails if the drawable part is dropped.
    QVERIFY(drawn > 40);
    RecordingPaintDevice device;
    QPainter painter(&device);
    p.arc->Draw(&painter, &p.page.plane(), nullptr, 1, false, false);
    painter.end();
    // The gaps must be left out before painting: no shape given to the painter may hold a NaN
    // coordinate, and something must still be drawn.
    for (const QString& shape : device.texts())
        QVERIFY2(!shape.contains(QLatin1String("nan")), qPrintable(shape));
    QVERIFY(!device.texts().isEmpty());
}

// A curve length kept on an entry that is changed to a kind the tool does
// not measure (a polar curve) has no length and draws nothing; changed back,
// it measures again.
void TestArcLength::curveOfAKindTheToolDoesNotMeasure()
{
    ArcPage p({ "y=sqrt(4-x^2)" }, "-1", "1");
    // A sixth of the circle of radius 2.
    QCOMPARE(p.list().GetLength(0, nullptr), ryLocalised("2.0944"));
    // The entry is changed in place, so the arc length's index still names it. That differs from
    // functionOutsideThePage, where the index names no entry and the old measurement stays; here
    // the old length must go.
    p.page.functions()[0].options.Entered = QStringLiteral("r=2");
    p.page.SetAllChange();
    p.paint();
    QVERIFY(p.arc->valid);
    QCOMPARE(p.list().GetLength(0, nullptr), QStringLiteral("Undefined"));
    QVERIFY(p.arc->polyline.isEmpty());
    RecordingPaintDevice device;
    QPainter painter(&device);
    p.arc->Draw(&painter, &p.page.plane(), nullptr, 1, false, false);
    painter.end();
    QVERIFY2(device.texts().isEmpty(), qPrintable(device.texts().join('\n')));

    p.page.functions()[0].options.Entered = QStringLiteral("y=sqrt(4-x^2)");
    p.page.SetAllChange();
    p.paint();
    QCOMPARE(p.list().GetLength(0, nullptr), ryLocalised("2.0944"));
}

// The rows fit a selected width on the screen of one and a half times the pen's, but at least 4: 3
// pt gives 4.5, while 1 pt and 0.5 pt give 4. In a picture the selection does not show and the
// width stays 3.
void TestArcLength::drawing_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("screen"); // drawn on the screen, else in a picture
    QTest::addColumn<double>("drawn");
    QTest::newRow("1 pt") << 1.0 << false << true << 1.0;
    QTest::newRow("1 pt selected") << 1.0 << true << true << 4.0;
    QTest::newRow("3 pt selected") << 3.0 << true << true << 4.5;
    QTest::newRow("0.5 pt selected") << 0.5 << true << true << 4.0;
    QTest::newRow("3 pt selected, in a picture") << 3.0 << true << false << 3.0;
}

void TestArcLength::drawing()
{
    QFETCH(double, points);
    QFETCH(bool, selected);
    QFETCH(bool, screen);
    QFETCH(double, drawn);
    RyArcLength arc;
    arc.options.pen.setWidthF(points);
    arc.options.arrowStyle = ArrowTriangle;
    arc.options.arrowSize = 10;
    arc.selected = selected;
    // Set by hand, with no page or plane, because drawing works from the stored pixels alone.
    arc.polyline = { QPointF(100, 200), QPointF(150, 200), QPointF(200, 150), QPointF(200, 100) };

    RecordingPaintDevice nothing;
    QPainter idle(&nothing);
    // Nothing is drawn while `valid` is false, although the polyline is already filled.
    arc.Draw(&idle, nullptr, nullptr, 1, false, false);
    idle.end();
    QVERIFY(nothing.texts().isEmpty()); // not valid yet

    arc.valid = true;
    RecordingPaintDevice device;
    QPainter painter(&device);
    {
        // Its lifetime is what marks the painting as done on the screen, so the block must enclose
        // the Draw call. A null pointer leaves the drawing as one into a picture.
        const auto onScreen = screen ? std::make_unique<RyScreenPainting>() : nullptr;
        arc.Draw(&painter, nullptr, nullptr, 1, false, false);
    }
    painter.end();
    const QList<RecordedShape>& shapes = device.shapes();
    // The section comes first and the two arrows after it, which the indices below depend on.
    QCOMPARE(shapes.size(), 3);
    QCOMPARE(shapes[0].text, QStringLiteral("polyline 100,200 150,200 200,150 200,100"));
    QCOMPARE(shapes[0].pen.widthF(), drawn);
    QCOMPARE(shapes[0].pen.color(), QColor(255, 0, 0));
    // Two triangles, tips at the ends, pointing away from the section: the
    // first to the left of (100, 200), the last up from (200, 100).
    for (int i : { 1, 2 }) {
        // The arrows keep the pen's own width; only the section's line is thickened by the
        // selection.
        QCOMPARE(shapes[i].pen.widthF(), points);
        QCOMPARE(shapes[i].brush.color(), QColor(255, 0, 0));
        QCOMPARE(shapes[i].brush.style(), Qt::SolidPattern);
    }
    // With arrow size 10 the base lies 10 pixels behind the tip and reaches 5 to each side: tip
    // (100, 200), base at x = 110 from y = 195 to 205.
    QCOMPARE(shapes[1].text, QStringLiteral("polygon 110,195 100,200 110,205"));
    QCOMPARE(shapes[2].text, QStringLiteral("polygon 205,110 200,100 195,110"));
}

void TestArcLength::newArcLengthAndCopies()
{
    const RyArcLength fresh;
    QCOMPARE(fresh.functionIndex, -1);
    QVERIFY(!fresh.valid && !fresh.selected);
    QCOMPARE(fresh.options, RyOptionGraphArcLength());
    QCOMPARE(fresh.reservedInteger, 0);
    QCOMPARE(fresh.reservedReal, 0.0);
    QCOMPARE(fresh.draggedEnd, -1);
    QCOMPARE(fresh.arcLength, 0.0);
    QCOMPARE(fresh.startPoint, RyPoint(UndefinedNumber, UndefinedNumber));
    QCOMPARE(fresh.stopPoint, RyPoint(UndefinedNumber, UndefinedNumber));
    QCOMPARE(fresh.middlePixel, QPoint(0, 0));
    RyOptionGraphArcLength look;
    look.arrowSize = 40;
    // Options given to the constructor are not taken over: an arrow size of 40 goes in and the
    // factory options come out.
    QCOMPARE(RyArcLength(look).options, RyOptionGraphArcLength());

    ArcPage p({ "y=x^2" }, "0", "2");
    p.arc->selected = true;
    p.arc->draggedEnd = 0;
    p.arc->reservedInteger = 5;
    p.arc->reservedReal = 0.5;
    p.arc->options.arrowStyle = 3;
    RyArcLength copy;
    // Assignment takes the stored fields and `valid` but not the measurement, so the copy is valid
    // with an empty polyline and a length of 0.
    copy = *p.arc;
    QCOMPARE(copy.functionIndex, 0);
    QCOMPARE(copy.startText, QStringLiteral("0"));
    QCOMPARE(copy.stopText, QStringLiteral("2"));
    QCOMPARE(copy.stopPoint, RyPoint(2, 4));
    QCOMPARE(copy.reservedInteger, 5);
    QCOMPARE(copy.reservedReal, 0.5);
    QCOMPARE(copy.options, p.arc->options);
    QVERIFY(copy.valid);
    // Not the measurement, the selection or the picked end.
    QVERIFY(!copy.selected);
    QVERIFY(copy.polyline.isEmpty());
    QCOMPARE(copy.arcLength, 0.0);
    QCOMPARE(copy.draggedEnd, -1);
    QCOMPARE(copy.middlePixel, QPoint(0, 0));

    RyArcLengthList copies;
    copies.push_back(new RyArcLength);
    // The arc length already in the list is not destroyed but moved to the deleted half, which
    // makes one active and one deleted afterwards.
    copies.deepCopy(&p.list());
    QCOMPARE(copies.count(), 1);
    QCOMPARE(copies.deletedCount(), 1);
    compareStored(*static_cast<RyArcLength*>(copies.at(0)), *p.arc);
}

void TestArcLength::debugLinesAreOffByDefault()
{
    capturedMessages.clear();
    // The handler serves the whole process, so it has to be put back. The checks wait until after
    // that, because a failing QVERIFY returns at once and would leave it installed.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // The block ends the page's life while messages are still being captured; the destructor's
        // line is part of what is looked for.
        ArcPage quiet({ "y=x" }, "0", "1");
    }
    const QStringList quietMessages = capturedMessages;
    QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true"));
    {
        ArcPage loud({ "y=x" }, "0", "1");
    }
    // Filter rules are global too, and without this the debug lines would stay on for the tests
    // that follow.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    QVERIFY2(quietMessages.isEmpty(), qPrintable(quietMessages.join('\n')));
    QVERIFY2(capturedMessages.contains(QStringLiteral("ry.debug ~RyArcLength(void)")),
        qPrintable(capturedMessages.join('\n')));
    // y = x from 0 to 1 has the length sqrt(2), written with six digits.
    QVERIFY2(capturedMessages.contains(QStringLiteral("ry.debug Arc Length = 0 to 1 = 1.41421")),
        qPrintable(capturedMessages.join('\n')));
}

void TestArcLength::recordRoundTrip()
{
    std::unique_ptr<RyArcLength> arc(storedArc(2));
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << *arc; });
    // Checked against the layout built in arcRecord and then against the golden file, so a change
    // made to the writer and to arcRecord alike is still noticed.
    QCOMPARE(bytes, arcRecord(*arc, 1));
    QCOMPARE(bytes, goldenBytes(QStringLiteral("RyArcLength.v12"), arcRecord(*arc, 1)));
    RyArcLength read;
    // Set before reading to show that the reader leaves the selection alone instead of clearing
    // it.
    read.selected = true;
    const Read r = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    compareStored(read, *arc);
    // Not stored: the flags and the measurement.
    QVERIFY(!read.valid && read.selected);
    QVERIFY(read.polyline.isEmpty());

    // A new arc length writes its reserved fields as 0 and 0.0.
    const RyArcLength fresh;
    QCOMPARE(bytesOf([&](QDataStream& s) { s << fresh; }), arcRecord(fresh, 1));
}

void TestArcLength::recordVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fieldsRead");
    QTest::addColumn<QDataStream::Status>("status");
    QTest::addColumn<qint64>("consumed");
    std::unique_ptr<RyArcLength> arc(storedArc(4));
    const QByteArray whole = arcRecord(*arc, 1);
    // A QString is stored as 4 bytes of length and 2 bytes per character; "RyArcLength" has 11,
    // and the version takes one byte more: 4 + 22 + 1 = 27. A `consumed` of -1 in the rows stands
    // for all the bytes.
    const qint64 head = 4 + 2 * 11 + 1;
    QTest::newRow("version 0 ends after its byte") << arcRecord(*arc, 0) << false << QDataStream::Ok << head;
    QTest::newRow("version 3 read as 1") << arcRecord(*arc, 3) << true << QDataStream::Ok << qint64(-1);
    // A negative version of a single record is read like version 1. The list's reader differs:
    // there a negative version reads nothing.
    QTest::newRow("version -1 read as 1") << arcRecord(*arc, -1) << true << QDataStream::Ok << qint64(-1);
    // The reader stops right after the tag, having taken 4 + 2 * 12 = 28 bytes, and leaves the
    // status good. A caller cannot learn from the status that nothing was read.
    QTest::newRow("another class") << arcRecord(*arc, 1, QStringLiteral("RyGraphRuler")) << false
                                   << QDataStream::Ok << qint64(4 + 2 * 12);
    // After the head come 4 bytes of function index, 12 for "pi/4", 32 for the two points, 8 for
    // "2b" and 4 for the reserved integer: 60 in all.
    QTest::newRow("cut after the reserved integer")
        << whole.left(head + 60) << false << QDataStream::ReadPastEnd << qint64(-1);
    // All fields are present here and only the closing text is cut, yet none may be taken over. A
    // record is accepted whole or not at all.
    QTest::newRow("cut before the closing text")
        << whole.left(whole.size() - 10) << false << QDataStream::ReadPastEnd << qint64(-1);
}

void TestArcLength::recordVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fieldsRead);
    QFETCH(QDataStream::Status, status);
    QFETCH(qint64, consumed);
    std::unique_ptr<RyArcLength> expected(storedArc(4));
    RyArcLength read;
    // A text that differs from the default, so a reader that resets the fields instead of leaving
    // them alone is caught.
    read.startText = QStringLiteral("kept");
    RyArcLength before;
    before = read;
    const Read r = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, status);
    QCOMPARE(r.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
    compareStored(read, fieldsRead ? *expected : before);
}

void TestArcLength::listRecords()
{
    RyArcLengthList list;
    for (int i = 0; i < 3; ++i)
        list.push_back(storedArc(i));
    // The third arc length moves up to index 1, so the expected bytes hold the arcs of functions 0
    // and 2. Deleted ones are neither written nor counted.
    list.MovePtrToDeleted(list.at(1));
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << list; });
    const QByteArray expected = listHead(1, 2) + arcRecord(*static_cast<RyArcLength*>(list.at(0)), 1)
        + arcRecord(*static_cast<RyArcLength*>(list.at(1)), 1) + listClosing();
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes, goldenBytes(QStringLiteral("RyArcLengthList.v12"), expected));

    // Read into a list that held arc lengths: those stay, deleted, and are
    // destroyed with the list.
    RyArcLengthList read;
    // The list takes this over; cleanup() checks that it is destroyed with the list.
    auto* earlier = new RyTestOverlay(7);
    read.push_back(earlier);
    const Read r = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.deletedHalf(), QVector<RyGraphOverlay*> { earlier });
    compareStored(*static_cast<RyArcLength*>(read.at(0)), *static_cast<RyArcLength*>(list.at(0)));
    compareStored(*static_cast<RyArcLength*>(read.at(1)), *static_cast<RyArcLength*>(list.at(1)));

    // A list holding an overlay of another kind is not written at all.
    RyArcLengthList mixed;
    mixed.push_back(new RyTestOverlay(0));
    QByteArray none;
    QDataStream stream(&none, QIODevice::WriteOnly);
    stream << mixed;
    // Not even the head is written, so the kind of every entry must be checked before the first
    // byte goes out.
    QCOMPARE(stream.status(), QDataStream::WriteFailed);
    QVERIFY(none.isEmpty());
}

// `read` is the number of arc lengths expected, or -1 where the list must stay as it was. That
// includes versions 0 and below, which change nothing but leave the status good.
void TestArcLength::listRecordReaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("status");
    QTest::addColumn<int>("read");
    std::unique_ptr<RyArcLength> arc(storedArc(1));
    const QByteArray one = arcRecord(*arc, 1);
    QTest::newRow("one arc length") << listHead(1, 1) + one + listClosing() << QDataStream::Ok << 1;
    QTest::newRow("a later version") << listHead(9, 2) + one + one + listClosing() << QDataStream::Ok << 2;
    QTest::newRow("version 0 reads nothing") << listHead(0, 1) + one + listClosing() << QDataStream::Ok << -1;
    QTest::newRow("negative version reads nothing")
        << listHead(-2, 1) + one + listClosing() << QDataStream::Ok << -1;
    // Not the same as -1: reading succeeds with no entries, and the overlay held before still
    // moves to the deleted half.
    QTest::newRow("count -4 reads none") << listHead(1, -4) + listClosing() << QDataStream::Ok << 0;
    QTest::newRow("an arc length of version 0")
        << listHead(1, 1) + arcRecord(*arc, 0) + listClosing() << QDataStream::Ok << 1;
    QTest::newRow("count beyond the data")
        << listHead(1, 1000000) + one + listClosing() << QDataStream::ReadCorruptData << -1;
    // The closing text stands where the second record's tag is expected, so this is corrupt data
    // and not an early end.
    QTest::newRow("count above the records")
        << listHead(1, 2) + one + listClosing() << QDataStream::ReadCorruptData << -1;
    // A lone record of another class leaves the status good, but inside a list it makes the whole
    // list corrupt.
    QTest::newRow("a record of another class")
        << listHead(1, 1) + arcRecord(*arc, 1, QStringLiteral("RyGraphRuler")) + listClosing()
        << QDataStream::ReadCorruptData << -1;
    // 40 bytes end inside the second record's start text. The first arc length is complete, yet it
    // is not added either.
    QTest::newRow("cut in the second arc length")
        << listHead(1, 2) + one + one.left(40) << QDataStream::ReadPastEnd << -1;
    QTest::newRow("cut before the closing text") << listHead(1, 1) + one << QDataStream::ReadPastEnd << -1;
}

void TestArcLength::listRecordReaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, status);
    QFETCH(int, read);
    RyArcLengthList list;
    auto* earlier = new RyTestOverlay(3);
    list.push_back(earlier);
    const Read r = readFrom(bytes, [&](QDataStream& s) { s >> list; });
    QCOMPARE(r.status, status);
    if (read < 0) {
        // Nothing changed.
        QCOMPARE(list.activeHalf(), QVector<RyGraphOverlay*> { earlier });
        QCOMPARE(list.deletedCount(), 0);
        return;
    }
    QCOMPARE(r.consumed, qint64(bytes.size()));
    QCOMPARE(list.count(), read);
    QCOMPARE(list.deletedHalf(), QVector<RyGraphOverlay*> { earlier });
    std::unique_ptr<RyArcLength> expected(storedArc(1));
    // Decided by the row's name, so renaming rows can change what is compared. "version 0 reads
    // nothing" matches too but has already returned above. An arc length of version 0 carries no
    // fields and keeps the index -1 of a new one.
    const bool versionZero = QByteArray(QTest::currentDataTag()).contains("version 0");
    for (int i = 0; i < read; ++i) {
        auto* arc = dynamic_cast<RyArcLength*>(list.at(i));
        QVERIFY(arc);
        if (versionZero)
            QCOMPARE(arc->functionIndex, -1);
        else
            compareStored(*arc, *expected);
    }
}

// Creates the application object before the tests run, which the graph pages need as widgets. The
// moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestArcLength)
#include "tst_arclength.moc"
