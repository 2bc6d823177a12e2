/*
 * Sends key presses and wheel turns to a graph page and compares what they leave behind: the axis
 * bounds' texts, the picked and selected items, the 3D view frame, the modified flag, the beeps
 * and the undo groups. Each test builds its own page, sets a state, delivers the input and, where
 * the command can be undone, undoes it and compares again. A press with the pointer needs a
 * relayout first, so that the items lie where they are drawn. Picking and selecting are separate
 * states: arrows step the pick, Delete removes the selection. In 3D, turning and scaling the view
 * leave the undo stack alone, but deleting does not.
 */
#include "RyTestSupport.h"

#include "PointerPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "core/NumberText.h"
#include "core/RyVector3D.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

// The keys and the wheel of a graph page with an undo stack: panning,
// recentring and zooming the view, stepping the pick, deleting the
// selection, and turning the 3D view.
class TestKeysAndWheel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase before the tests. A slot whose name ends in _data fills the table
    // for the slot of the same name without the ending, which then runs once per row, so the two
    // must be renamed together.
    void initTestCase();
    void pan_data();
    void pan();
    void panWithUnreadableBound_data();
    void panWithUnreadableBound();
    void commandZoom_data();
    void commandZoom();
    void wheel_data();
    void wheel();
    void stepFreeMarkedPoint();
    void stepPointOnCurve_data();
    void stepPointOnCurve();
    void stepIntegral();
    void pointInsideIntegralMovesAlone();
    void rulerOrArcLengthPickNeitherMovesNorPans();
    void otherKeys();
    void deleteSelection_data();
    void deleteSelection();
    void deleteAnnotations();
    void deleteWithNothingSelected();
    void deleteOnEmptyPage_data();
    void deleteOnEmptyPage();
    void pageWithoutUndoStack();
    void keysMarkOnlyWhatTheyChange_data();
    void keysMarkOnlyWhatTheyChange();
    void wheelMarksOnlyAZoom();
    void turn3D_data();
    void turn3D();
    void home3D();
    void zoom3D();
    void delete3D();
};

namespace
{

// With the default fn of -1 the point is free and sits where its texts say. Tests that want it on
// a curve pass the function's index, a kind and a parameter; the texts then do not place it.
RyMarkedPoint* addMarkedPoint(
    RyGraphWidget& page, const QString& x, const QString& y, int fn = -1, int kind = 0, double parameter = 0)
{
    auto* point = new RyMarkedPoint;
    point->xText = x;
    point->yText = y;
    point->functionIndex = fn;
    point->kind = kind;
    point->parameter = parameter;
    page.AddMarkedPoint(point);
    return point;
}

// The integral belongs to the function at index 0, so the page must have been built with at least
// one entry. The returned pointer stays usable after a delete and an undo, because the same object
// comes back into the list.
RyIntegralFunction* addIntegral(RyGraphWidget& page, const QString& from, const QString& to)
{
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = from;
    integral->toText = to;
    page.AddIntegral(integral);
    return integral;
}

// The four bounds' texts as xMin, xMax, yMin, yMax.
QStringList boundTexts(PointerPage& p)
{
    // Texts are compared rather than numbers, so a test also fixes how a bound is written: 0.6
    // must not come out as 0.6000000000000001.
    const RyOptionPlane5& plane = p.planeOptions();
    return { plane.xAxisOptions.Min, plane.xAxisOptions.Max, plane.yAxisOptions.Min, plane.yAxisOptions.Max };
}

// A key press delivered to the page as the toolkit does; whether the page
// accepted it.
bool sendKey(RyGraphWidget& page, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A Qt event starts out accepted, so a false result means that the page ignored the key, not
    // merely that nothing happened.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&page, &event);
    return event.isAccepted();
}

// A row ("key") for each key that deletes the selection.
void deleteKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::newRow("delete") << int(Qt::Key_Delete);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
}

// This asks the controller directly and returns its own answer, bypassing the page's event
// handler. Tests that look at the page's modified flag send the event to the page instead.
bool turnWheel(PointerPage& p, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(320, 240);
    // Only the angle delta is filled in; the pixel delta is left null. A positive y is a turn away
    // from the user, and 120 is one notch of an ordinary mouse wheel.
    QWheelEvent event(at, p.page.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
        modifiers, Qt::NoScrollPhase, false);
    return p.controller().WheelEvent(&event, &p.page, p.page.undoStack());
}

// The tolerance applies to each component on its own and is inclusive; it is not a bound on the
// distance between the vectors.
bool near(const RyVector3D& a, const RyVector3D& b, double tolerance = 1e-9)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance
        && std::abs(a.z - b.z) <= tolerance;
}

// The order of the arguments matters: x cross y gives z, and swapping them flips the sign. The 3D
// tests rely on this when they compare viewDepth with viewDown cross viewRight.
RyVector3D cross(const RyVector3D& a, const RyVector3D& b)
{
    return RyVector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

} // namespace

void TestKeysAndWheel::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them runs with other
    // settings.
    QVERIFY(ryUseProgramSettings());
}

void TestKeysAndWheel::pan_data()
{
    QTest::addColumn<QStringList>("bounds");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    // An arrow shifts both bounds of one axis by an eighth of its width: 16 / 8 = 2, so Right
    // turns 0 to 16 into 2 to 18. Home keeps the widths and centres both axes on the origin, here
    // -8 to 8.
    const QStringList bounds { "0", "16", "-4", "12" };
    QTest::newRow("right") << bounds << int(Qt::Key_Right) << QStringList { "2", "18", "-4", "12" };
    QTest::newRow("left") << bounds << int(Qt::Key_Left) << QStringList { "-2", "14", "-4", "12" };
    QTest::newRow("up") << bounds << int(Qt::Key_Up) << QStringList { "0", "16", "-2", "14" };
    QTest::newRow("down") << bounds << int(Qt::Key_Down) << QStringList { "0", "16", "-6", "10" };
    QTest::newRow("home") << bounds << int(Qt::Key_Home) << QStringList { "-8", "8", "-8", "8" };
    // The step follows the width and not the bounds' values: -2 to 6 is 8 wide, so the step is 1.
    QTest::newRow("left from -2 to 6")
        << QStringList { "-2", "6", "-1", "1" } << int(Qt::Key_Left) << QStringList { "-3", "5", "-1", "1" };
    // 2.2 - 1 is 1.2000000000000002: ten decimals write the half as 0.6.
    QTest::newRow("home, ten decimals") << QStringList { "1", "2.2", "0", "1" } << int(Qt::Key_Home)
                                        << QStringList { "-0.6", "0.6", "-0.5", "0.5" };
    // Six decimals would give -0.000038.
    QTest::newRow("left, ten decimals") << QStringList { "0", "0.0003", "0", "1" } << int(Qt::Key_Left)
                                        << QStringList { "-0.0000375", "0.0002625", "0", "1" };
}

void TestKeysAndWheel::pan()
{
    QFETCH(QStringList, bounds);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    PointerPage p({ "y=x" }, bounds[0], bounds[1], bounds[2], bounds[3]);
    // A copy, taken before the key, so that the comparison after Undo covers the whole set of
    // plane options and not just the four texts.
    const RyOptionPlane5 before = p.planeOptions();
    // The tip is shown first so that the later check proves the key hid it.
    p.page.tip().Show(true);
    QVERIFY(sendKey(p.page, key));
    QCOMPARE(boundTexts(p), expected);
    QVERIFY(!p.page.tip().Visible);
    QCOMPARE(p.undoGroups(), 1);
    // Home changes all four bounds, yet it too must leave a single record, so that one Undo brings
    // the view back.
    QCOMPARE(p.page.undoStack()->recordCount(), 1);
    QCOMPARE(p.beeps, 0);
    p.page.Undo();
    QVERIFY(p.planeOptions() == before);
}

void TestKeysAndWheel::panWithUnreadableBound_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("left") << int(Qt::Key_Left);
    // Up would move only the y axis, whose bounds can be read, but the bad x bound stops it as
    // well.
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("home") << int(Qt::Key_Home);
}

void TestKeysAndWheel::panWithUnreadableBound()
{
    QFETCH(int, key);
    PointerPage p({ "y=x" }, "0", "16", "-4", "12");
    RyOptionPlane5& plane = p.page.graphOptions().planeOptions;
    // Written straight into the options, so it leaves no undo group of its own. The copy below is
    // taken afterwards and therefore holds the "q", which the refused key must leave in place.
    plane.xAxisOptions.Min = "q";
    const RyOptionPlane5 before = plane;
    // A refused pan still counts as handled: the key is accepted, and the user hears one beep.
    QVERIFY(sendKey(p.page, key));
    QCOMPARE(p.beeps, 1);
    QCOMPARE(p.undoGroups(), 0);
    QVERIFY(p.planeOptions() == before);
}

void TestKeysAndWheel::commandZoom_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QStringList>("bounds");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    // Zooming in divides the half-widths by the ratio and keeps the centre: x has centre 4 and
    // half-width 4, so a ratio of 4 gives 4 - 1 = 3 and 4 + 1 = 5. Zooming out multiplies each
    // bound instead, so 0 stays 0 and 8 becomes 32.
    const QStringList bounds { "0", "8", "-2", "2" };
    QTest::newRow("page down zooms in about the centre")
        << 4.0 << bounds << int(Qt::Key_PageDown) << QStringList { "3", "5", "-0.5", "0.5" };
    QTest::newRow("page up zooms out about the origin")
        << 4.0 << bounds << int(Qt::Key_PageUp) << QStringList { "0", "32", "-8", "8" };
    QTest::newRow("page up refused at 1e8")
        << 10.0 << QStringList { "0", "100000000", "-1", "1" } << int(Qt::Key_PageUp) << QStringList();
    // The limit applies to the bounds before the zoom, not to the result: 99000000 is below 1e8,
    // so the zoom goes through although it writes 990000000.
    QTest::newRow("page up accepted at 9.9e7")
        << 10.0 << QStringList { "0", "99000000", "-1", "1" } << int(Qt::Key_PageUp)
        << QStringList { "0", "990000000", "-10", "10" };
}

void TestKeysAndWheel::commandZoom()
{
    QFETCH(double, ratio);
    QFETCH(QStringList, bounds);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    PointerPage p({ "y=x" }, bounds[0], bounds[1], bounds[2], bounds[3]);
    p.page.graphOptions().planeOptions.KeyZoomRatio = ratio;
    const RyOptionPlane5 before = p.planeOptions();
    p.page.tip().Show(true);
    QVERIFY(sendKey(p.page, key));
    QVERIFY(!p.page.tip().Visible);
    // An empty list stands for a refused zoom: one beep, no undo group and unchanged options. The
    // tip is hidden even then, which is why that check comes before this branch.
    if (expected.isEmpty()) {
        QCOMPARE(p.beeps, 1);
        QCOMPARE(p.undoGroups(), 0);
        QVERIFY(p.planeOptions() == before);
        return;
    }
    QCOMPARE(boundTexts(p), expected);
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.page.undoStack()->recordCount(), 1);
    p.page.Undo();
    QVERIFY(p.planeOptions() == before);
}

void TestKeysAndWheel::wheel_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("expected");

    // The bounds are -1 to 3 and -1 to 1 with a ratio of 2. Away from the user zooms out about the
    // origin, doubling each bound; toward zooms in about the centre 1, where the half-width 2
    // shrinks to 1 and gives 0 to 2.
    QTest::newRow("shift, away") << 120 << true << QStringList { "-2", "6", "-2", "2" };
    QTest::newRow("shift, toward") << -120 << true << QStringList { "0", "2", "-0.5", "0.5" };
    QTest::newRow("away") << 120 << false << QStringList();
    QTest::newRow("toward") << -120 << false << QStringList();
}

void TestKeysAndWheel::wheel()
{
    QFETCH(int, delta);
    QFETCH(bool, shift);
    QFETCH(QStringList, expected);

    PointerPage p({ "y=x" }, "-1", "3", "-1", "1");
    p.page.graphOptions().planeOptions.KeyZoomRatio = 2;
    const QStringList before = boundTexts(p);
    // Without Shift the wheel is still reported as handled, though it changes nothing and records
    // nothing.
    QVERIFY(turnWheel(p, delta, shift ? Qt::ShiftModifier : Qt::NoModifier));
    QCOMPARE(boundTexts(p), expected.isEmpty() ? before : expected);
    QCOMPARE(p.undoGroups(), expected.isEmpty() ? 0 : 1);
    QCOMPARE(p.beeps, 0);
}

void TestKeysAndWheel::stepFreeMarkedPoint()
{
    PointerPage p({ "y=x" }, "-4", "4", "-4", "4");
    p.setSnapStep("0.5");
    // An arrow moves an item by a tenth of the snap step, 0.5 / 10 = 0.05. This is checked first
    // because the expected 2.05 below depends on it.
    QCOMPARE(p.page.plane().Increments(10).dy, 0.05);
    RyMarkedPoint* point = addMarkedPoint(p.page, "1", "2");
    // A free point is stepped through its texts, so this value must come through the key
    // unchanged.
    point->parameter = 0.25;
    p.relayout();
    QVERIFY(p.press(p.pixelOf(1, 2)));
    QCOMPARE(p.page.currentMarkedPoint, 0);
    // Cleared after the press, so that finding it set later can only be due to the key.
    p.page.markedPoints().moved = false;
    p.page.tip().Show(true);

    QVERIFY(sendKey(p.page, Qt::Key_Up));
    QCOMPARE(point->xText, QStringLiteral("1"));
    QCOMPARE(point->yText, QStringLiteral("2.05"));
    QCOMPARE(point->parameter, 0.25);
    QVERIFY(p.page.markedPoints().moved);
    QVERIFY(!p.page.tip().Visible);
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.page.undoStack()->recordCount(), 1);
    // The view stays.
    QCOMPARE(boundTexts(p), QStringList({ "-4", "4", "-4", "4" }));

    p.page.Undo();
    // Undo writes the old text back into the same object, so pointers to the point stay valid.
    QCOMPARE(p.page.markedPoints().at(0), point);
    QCOMPARE(point->yText, QStringLiteral("2"));
}

void TestKeysAndWheel::stepPointOnCurve_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("expected");

    // A step of 0.5 on both axes: the keys move by 0.05.
    QTest::newRow("y = f(x), right: along x") << "y=x^2" << 24 << 1.5 << int(Qt::Key_Right) << 1.55;
    QTest::newRow("y = f(x), left: along x") << "y=x^2" << 24 << 1.5 << int(Qt::Key_Left) << 1.45;
    QTest::newRow("y = f(x), up: stays on its x") << "y=x^2" << 24 << 1.5 << int(Qt::Key_Up) << 1.5;
    QTest::newRow("x = f(y), up: along y") << "x=y^2" << 24 << 1.5 << int(Qt::Key_Up) << 1.55;
    QTest::newRow("x = f(y), right: stays on its y") << "x=y^2" << 24 << 1.5 << int(Qt::Key_Right) << 1.5;
    // A parametric curve has no axis to follow, so the keys walk along its domain: 2 pi / 100 is
    // about 0.0628, which takes 1.0 back to about 0.9372 with Down and on to about 1.0628 with
    // Right.
    QTest::newRow("circle, down: a hundredth of the domain back")
        << "x=cos(t); y=sin(t); [0,2pi]" << 25 << 1.0 << int(Qt::Key_Down) << 1.0 - 2 * M_PI / 100;
    QTest::newRow("circle, right: a hundredth forward")
        << "x=cos(t); y=sin(t); [0,2pi]" << 25 << 1.0 << int(Qt::Key_Right) << 1.0 + 2 * M_PI / 100;
}

void TestKeysAndWheel::stepPointOnCurve()
{
    QFETCH(QString, entry);
    QFETCH(int, kind);
    QFETCH(double, parameter);
    QFETCH(int, key);
    QFETCH(double, expected);

    PointerPage p({ entry }, "-4", "4", "-4", "4");
    p.setSnapStep("0.5");
    // The domain end 2pi and the comparison with std::cos and std::sin below both assume radians.
    p.page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    RyMarkedPoint* point = addMarkedPoint(p.page, "0", "0", 0, kind, parameter);
    p.relayout();
    const RyFunction5& curve = p.page.functions().at(0);
    // The expected step is a hundredth of the domain's length, so the domain is confirmed before
    // the step is judged.
    if (kind == 25) {
        QCOMPARE(curve.domain.low, 0.0);
        QVERIFY(std::abs(curve.domain.high - 2 * M_PI) < 1e-12);
    }
    // Copied after the relayout, when the point's position comes from its parameter and no longer
    // from the "0" texts.
    const RyPoint before = point->point;
    QVERIFY(p.press(point->screenPoint.toQPointF().toPoint()));
    QCOMPARE(p.page.currentMarkedPoint, 0);

    QVERIFY(sendKey(p.page, key));
    QVERIFY(std::abs(point->parameter - expected) < 1e-12);
    QCOMPARE(p.undoGroups(), 1);
    // Redrawn, the point sits on its curve at the new parameter.
    p.relayout();
    // The place is worked out from the curve's formula and not read from the page: at 1.55 the
    // point is (1.55, 2.4025) on y = x^2 and (2.4025, 1.55) on x = y^2.
    RyPoint onCurve = curve.components.GetType() == FT_INVERSE ? RyPoint(expected * expected, expected)
        : kind == 25 ? RyPoint(std::cos(expected), std::sin(expected))
                     : RyPoint(expected, expected * expected);
    QVERIFY2(std::abs(point->point.x - onCurve.x) < 1e-9 && std::abs(point->point.y - onCurve.y) < 1e-9,
        qPrintable(point->PointString()));

    p.page.Undo();
    QCOMPARE(point->parameter, parameter);
    // Undo restores the parameter at once, but the drawn position follows only with the next
    // layout.
    p.relayout();
    QVERIFY(std::abs(point->point.x - before.x) < 1e-9 && std::abs(point->point.y - before.y) < 1e-9);
}

void TestKeysAndWheel::stepIntegral()
{
    PointerPage p({ "y=x" }, "-1", "5", "-1", "5");
    p.setSnapStep("1");
    RyIntegralFunction* integral = addIntegral(p.page, "0", "2");
    p.relayout();
    // At x = 1 the line y = x is 1 high, so (1, 0.4) lies inside the shaded area and the press
    // picks the integral.
    QVERIFY(p.press(p.pixelOf(1, 0.4)));
    QCOMPARE(p.page.currentIntegral, 0);
    QCOMPARE(p.page.currentMarkedPoint, -1);

    // Right moves the upper limit alone, by a tenth of the snap step of 1: 2 becomes 2.1 and the
    // lower limit stays at 0.
    QVERIFY(sendKey(p.page, Qt::Key_Right));
    QCOMPARE(integral->fromText, QStringLiteral("0"));
    QCOMPARE(integral->toText, QStringLiteral("2.1"));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.page.undoStack()->recordCount(), 1);
    p.page.Undo();
    QCOMPARE(integral->toText, QStringLiteral("2"));
}

void TestKeysAndWheel::pointInsideIntegralMovesAlone()
{
    PointerPage p({ "y=x" }, "-1", "5", "-1", "5");
    p.setSnapStep("1");
    RyIntegralFunction* integral = addIntegral(p.page, "0", "2");
    RyMarkedPoint* point = addMarkedPoint(p.page, "1.5", "0.5");
    p.relayout();
    // The point lies within the integral's area, so one press picks both. The marked point then
    // takes precedence for the arrows: it goes from 1.5 to 1.6 while the integral keeps its limit.
    QVERIFY(p.press(p.pixelOf(1.5, 0.5)));
    QCOMPARE(p.page.currentIntegral, 0);
    QCOMPARE(p.page.currentMarkedPoint, 0);

    QVERIFY(sendKey(p.page, Qt::Key_Right));
    QCOMPARE(point->xText, QStringLiteral("1.6"));
    QCOMPARE(integral->toText, QStringLiteral("2"));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.page.undoStack()->recordCount(), 1);
}

void TestKeysAndWheel::rulerOrArcLengthPickNeitherMovesNorPans()
{
    PointerPage p({ "y=x" }, "-4", "4", "-4", "4");
    auto* ruler = new RyGraphRuler;
    ruler->startXText = "0";
    ruler->startYText = "0";
    ruler->finishXText = "1";
    ruler->finishYText = "1";
    QCOMPARE(p.page.AddRuler(ruler), 0);
    auto* arc = new RyArcLength;
    arc->functionIndex = 0;
    arc->startText = "-1";
    arc->stopText = "2";
    QCOMPARE(p.page.AddArcLength(arc), 0);
    // Only the ruler picked, then only the arc length.
    for (bool rulerPicked : { true, false }) {
        // The picks are set directly, without a press. With either in place the arrows are
        // accepted but do nothing; they must not fall through to the pan that they perform when
        // nothing is picked.
        p.page.currentRuler = rulerPicked ? 0 : -1;
        p.page.currentArcLength = rulerPicked ? -1 : 0;
        for (int key : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down }) {
            QVERIFY(sendKey(p.page, key));
            QCOMPARE(boundTexts(p), QStringList({ "-4", "4", "-4", "4" }));
            QCOMPARE(ruler->startXText, QStringLiteral("0"));
            QCOMPARE(ruler->finishYText, QStringLiteral("1"));
            QCOMPARE(arc->startText, QStringLiteral("-1"));
            QCOMPARE(arc->stopText, QStringLiteral("2"));
        }
    }
    QCOMPARE(p.undoGroups(), 0);
}

void TestKeysAndWheel::otherKeys()
{
    PointerPage p({ "y=x" }, "-4", "4", "-4", "4");
    RyMarkedPoint* point = addMarkedPoint(p.page, "1", "2");
    p.relayout();
    for (bool picked : { false, true }) {
        p.page.currentMarkedPoint = picked ? 0 : -1;
        for (int key : { Qt::Key_A, Qt::Key_X, Qt::Key_Space, Qt::Key_Return, Qt::Key_End, Qt::Key_F1 }) {
            // Keys without a command in 2D are accepted all the same. X is among them because it
            // turns the view only in 3D.
            QVERIFY(sendKey(p.page, key));
            QVERIFY(sendKey(p.page, key, Qt::ShiftModifier));
        }
    }
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(point->xText, QStringLiteral("1"));
    QCOMPARE(boundTexts(p), QStringList({ "-4", "4", "-4", "4" }));
}

void TestKeysAndWheel::deleteSelection_data()
{
    deleteKeyRows();
}

void TestKeysAndWheel::deleteSelection()
{
    QFETCH(int, key);
    PointerPage p({ "y=x" }, "-1", "9", "-1", "9");
    RyIntegralFunction* first = addIntegral(p.page, "0", "1");
    RyIntegralFunction* second = addIntegral(p.page, "2", "3");
    RyIntegralFunction* third = addIntegral(p.page, "4", "5");
    // The pick is the third integral, which is also selected. Its index 2 would point past the end
    // of the shortened list, so the delete must reset it to -1.
    first->selected = third->selected = true;
    p.page.currentIntegral = 2;
    p.page.tip().Show(true);

    QVERIFY(sendKey(p.page, key));
    QCOMPARE(p.undoGroups(), 1);
    // Each removed integral has its own record, but both share one group, so a single Undo
    // restores the two together.
    QCOMPARE(p.page.undoStack()->recordCount(), 2);
    QCOMPARE(p.page.integrals().count(), 1);
    QCOMPARE(p.page.integrals().at(0), second);
    QCOMPARE(p.page.currentIntegral, -1);
    QCOMPARE(p.controller().pointedAnnotation(), -1);
    QVERIFY(!p.page.tip().Visible);

    // Undo brings both back at the end of the list.
    p.page.Undo();
    QCOMPARE(p.page.integrals().count(), 3);
    QCOMPARE(p.page.integrals().at(0), second);
    // Either order of the restored pair is accepted; what is fixed is that the survivor now comes
    // first.
    QVERIFY(p.page.integrals().at(1) == first || p.page.integrals().at(1) == third);
    QVERIFY(p.page.integrals().at(2) == first || p.page.integrals().at(2) == third);
}

void TestKeysAndWheel::deleteAnnotations()
{
    PointerPage p;
    RyAnnotationList* annotations = p.controller().annotations();
    QVERIFY(annotations);
    auto* kept = new RyAnnotation;
    auto* removed = new RyAnnotation;
    annotations->push_back(kept);
    annotations->push_back(removed);
    removed->Selected = true;
    QVERIFY(sendKey(p.page, Qt::Key_Delete));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(annotations->count(), 1);
    QCOMPARE(annotations->at(0), kept);
    // The deleted annotation is not destroyed: the list keeps it aside, and Undo puts the same
    // object back.
    QCOMPARE(annotations->deletedAt(0), removed);
    p.page.Undo();
    QCOMPARE(annotations->count(), 2);
    QCOMPARE(annotations->at(1), removed);
}

void TestKeysAndWheel::deleteWithNothingSelected()
{
    PointerPage p({ "y=x" });
    addIntegral(p.page, "0", "1");
    addMarkedPoint(p.page, "1", "1");
    // The page holds items that could be deleted, so the key is accepted even though none is
    // selected. On a page without such items it is ignored instead.
    QVERIFY(sendKey(p.page, Qt::Key_Delete));
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(p.page.integrals().count(), 1);
    QCOMPARE(p.page.markedPoints().count(), 1);
}

void TestKeysAndWheel::deleteOnEmptyPage_data()
{
    deleteKeyRows();
}

void TestKeysAndWheel::deleteOnEmptyPage()
{
    QFETCH(int, key);
    for (bool mode3D : { false, true }) {
        PointerPage p({ "y=x" });
        p.page.graphOptions().mode3D = mode3D;
        p.relayout();
        // A function entry does not count as something to delete, so the page ignores the key and
        // it can travel on to a parent widget.
        QVERIFY(!sendKey(p.page, key));
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Asking the controller directly shows that the refusal comes from it: it returns false
        // and also marks the event as ignored.
        QVERIFY(!p.controller().KeyDown(&p.page, p.page.undoStack(), &event, p.page.tip()));
        QVERIFY(!event.isAccepted());
        QCOMPARE(p.undoGroups(), 0);
    }
}

void TestKeysAndWheel::pageWithoutUndoStack()
{
    // A working copy hands keys and the wheel on to its parent.
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { "y=x" });
    paintedPage(page, 640, 480);
    const RyOptionPlane5 before = page.graphOptions().planeOptions;
    QVERIFY(!sendKey(page, Qt::Key_Right));
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &wheel);
    QVERIFY(!wheel.isAccepted());
    QVERIFY(page.graphOptions().planeOptions == before);
}

// A key marks the page modified exactly when it changed what the page
// holds: a pan, a zoom, a step of the pick, a delete; not a key without a
// command, a delete of nothing or a recentring of centred axes.
void TestKeysAndWheel::keysMarkOnlyWhatTheyChange_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pointSelected");
    QTest::addColumn<bool>("modified");
    QTest::newRow("Right pans") << int(Qt::Key_Right) << false << true;
    QTest::newRow("Page Down zooms in") << int(Qt::Key_PageDown) << false << true;
    // The default page spans -10 to 10 on both axes, so Home finds them centred already and has
    // nothing to change.
    QTest::newRow("Home on centred axes") << int(Qt::Key_Home) << false << false;
    QTest::newRow("A has no command") << int(Qt::Key_A) << false << false;
    QTest::newRow("Delete with nothing selected") << int(Qt::Key_Delete) << false << false;
    QTest::newRow("Delete with a point selected") << int(Qt::Key_Delete) << true << true;
    QTest::newRow("Left steps the picked point") << int(Qt::Key_Left) << true << true;
}

void TestKeysAndWheel::keysMarkOnlyWhatTheyChange()
{
    QFETCH(int, key);
    QFETCH(bool, pointSelected);
    QFETCH(bool, modified);
    PointerPage p({ "y=x" });
    addMarkedPoint(p.page, "1", "2");
    p.relayout();
    if (pointSelected) {
        // Both states are set because the rows need different ones: Delete goes by the selection,
        // Left by the current pick.
        p.page.markedPoints().SetSelect(0, true);
        p.page.currentMarkedPoint = 0;
    }
    // Cleared last, since the preparation above may itself mark the page; the flag then reflects
    // the key alone.
    p.page.setModified(false);
    sendKey(p.page, key);
    QCOMPARE(p.page.modified(), modified);
}

void TestKeysAndWheel::wheelMarksOnlyAZoom()
{
    PointerPage p({ "y=x" });
    const auto turn = [&](Qt::KeyboardModifiers modifiers) {
        const QPointF at(320, 240);
        QWheelEvent event(at, p.page.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&p.page, &event);
    };
    // The plain turn comes first, while the flag is still clear; after the Shift turn the flag
    // would no longer tell the two apart.
    turn(Qt::NoModifier);
    QVERIFY(!p.page.modified());
    turn(Qt::ShiftModifier);
    QVERIFY(p.page.modified());
    QVERIFY(boundTexts(p) != QStringList({ "-10", "10", "-10", "10" }));
}

void TestKeysAndWheel::turn3D_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<RyVector3D>("axis");
    QTest::newRow("x") << int(Qt::Key_X) << RyVector3D(1, 0, 0);
    QTest::newRow("y") << int(Qt::Key_Y) << RyVector3D(0, 1, 0);
    QTest::newRow("z") << int(Qt::Key_Z) << RyVector3D(0, 0, 1);
}

void TestKeysAndWheel::turn3D()
{
    QFETCH(int, key);
    QFETCH(RyVector3D, axis);
    PointerPage p({ "z=x+y" });
    p.page.graphOptions().mode3D = true;
    p.relayout();
    const RyOptionSpace3D& view = p.page.graphOptions().spaceOptions;
    // Copies, because view is a reference into the page and changes with each key.
    const RyVector3D right = view.viewRight;
    const RyVector3D down = view.viewDown;

    // Without Shift: a turn by -5 degrees about the key's axis.
    QVERIFY(sendKey(p.page, key));
    RyVector3D expectedRight = right;
    RyVector3D expectedDown = down;
    // RyVector3D::rotate turns the other way from rotateX/Y/Z.
    expectedRight.rotate(axis, 0.08726646);
    expectedDown.rotate(axis, 0.08726646);
    QVERIFY(near(view.viewRight, expectedRight));
    QVERIFY(near(view.viewDown, expectedDown));
    // The three vectors must stay a matched frame, with depth equal to down cross right. The much
    // tighter tolerance demands that depth be derived from the other two rather than turned
    // separately and left to drift.
    QVERIFY(near(view.viewDepth, cross(view.viewDown, view.viewRight), 1e-15));
    // Guards against a turn that does nothing. One changed vector is enough, as a vector lying
    // along the axis does not move.
    QVERIFY(!near(view.viewRight, right, 1e-3) || !near(view.viewDown, down, 1e-3));

    // With Shift the same key turns back.
    QVERIFY(sendKey(p.page, key, Qt::ShiftModifier));
    QVERIFY(near(view.viewRight, right));
    QVERIFY(near(view.viewDown, down));
    QVERIFY(near(view.viewDepth, cross(view.viewDown, view.viewRight), 1e-15));
    QCOMPARE(p.undoGroups(), 0);
}

void TestKeysAndWheel::home3D()
{
    PointerPage p({ "z=x+y" });
    p.page.graphOptions().mode3D = true;
    p.relayout();
    const RyOptionSpace3D& view = p.page.graphOptions().spaceOptions;
    for (Qt::KeyboardModifiers modifiers : { Qt::NoModifier, Qt::ShiftModifier }) {
        // Turned away from home first, so that the Home key below has something to change in both
        // passes.
        QVERIFY(sendKey(p.page, Qt::Key_X));
        // The view frame is kept with the page.
        QVERIFY(p.page.modified());
        p.page.setModified(false);
        // A copy of the page's options, so that zUp and zLeft build the expected frame without
        // touching the page. Plain Home corresponds to zUp, Home with Shift to zLeft.
        RyOptionGraph4 expected = p.page.graphOptions();
        if (modifiers == Qt::NoModifier)
            expected.zUp();
        else
            expected.zLeft();
        // The page makes the home frame's vectors unit vectors.
        expected.spaceOptions.rotateZ(0);
        QVERIFY(sendKey(p.page, Qt::Key_Home, modifiers));
        QVERIFY(near(view.viewRight, expected.spaceOptions.viewRight));
        QVERIFY(near(view.viewDown, expected.spaceOptions.viewDown));
        QVERIFY(near(view.viewDepth, cross(view.viewDown, view.viewRight), 1e-15));
        // Turned home, the view changed; at home already, it does not.
        QVERIFY(p.page.modified());
        p.page.setModified(false);
        QVERIFY(sendKey(p.page, Qt::Key_Home, modifiers));
        QVERIFY(!p.page.modified());
    }
    QCOMPARE(p.undoGroups(), 0);
}

void TestKeysAndWheel::zoom3D()
{
    PointerPage p({ "z=x+y" });
    p.page.graphOptions().mode3D = true;
    p.relayout();
    const RyPoint scale = p.page.graphOptions().spaceOptions.screenScale;
    const RyOptionPlane5 plane = p.planeOptions();
    p.page.tip().Show(true);
    QVERIFY(sendKey(p.page, Qt::Key_PageUp));
    QVERIFY(!p.page.tip().Visible);
    RyPoint now = p.page.graphOptions().spaceOptions.screenScale;
    // Page Up multiplies the screen scale by 1.2 and Page Down divides by it. From a scale s the
    // steps here give 1.2 s, then s, then s / 1.2, and the wheel turned away brings it back to s.
    QCOMPARE(now.x, scale.x * 1.2);
    QCOMPARE(now.y, scale.y * 1.2);
    QVERIFY(sendKey(p.page, Qt::Key_PageDown));
    QVERIFY(sendKey(p.page, Qt::Key_PageDown));
    now = p.page.graphOptions().spaceOptions.screenScale;
    QCOMPARE(now.x, scale.x * 1.2 / 1.2 / 1.2);
    // The Shift-wheel scales the view the same way.
    QVERIFY(turnWheel(p, 120, Qt::ShiftModifier));
    QCOMPARE(p.page.graphOptions().spaceOptions.screenScale.y, scale.y * 1.2 / 1.2 / 1.2 * 1.2);
    QCOMPARE(p.undoGroups(), 0);
    // Scaling the 3D view must not leak into the axes of the plane, which the same keys zoom in
    // 2D.
    QVERIFY(p.planeOptions() == plane);
}

void TestKeysAndWheel::delete3D()
{
    PointerPage p({ "y=x" });
    RyIntegralFunction* integral = addIntegral(p.page, "0", "1");
    p.page.graphOptions().mode3D = true;
    p.relayout();
    // The integral belongs to the plane, yet Delete removes it while the page shows 3D, and the
    // step can be undone there too.
    integral->selected = true;
    QVERIFY(sendKey(p.page, Qt::Key_Delete));
    QCOMPARE(p.page.integrals().count(), 0);
    QCOMPARE(p.undoGroups(), 1);
    p.page.Undo();
    QCOMPARE(p.page.integrals().count(), 1);
}

QTEST_MAIN(TestKeysAndWheel)
#include "tst_keysandwheel.moc"
