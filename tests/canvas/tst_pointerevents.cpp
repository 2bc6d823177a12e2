#include "RyTestSupport.h"

#include "PointerPageSupport.h"

#include "core/NumberText.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QtTest>

// The page's pointer as the input controller reads it: what a press hits,
// selects and starts (band or axis grab) by tool mode.
class TestPointerEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtureMapsPlanePoints();
    void pressByMode_data();
    void pressByMode();
    void pressNearAnAxis_data();
    void pressNearAnAxis();
    void pressSelectsTheFirstPick();
    void pickPrecedence_data();
    void pickPrecedence();
    void pressInAnIntegralSelectsNothing();
    void pressNeverDeselects();
    void pressWithoutPage();
    void pressAtDisplayZoom();
    void pressOn3DPage();
    void clickOnAnEmptySpot();
    void bandPicture();
    void releaseInUnknownModeClearsTheSelection();
    void axisDrag();
    void axisDragWithUnreadableBound();
    void dragAnIntegral();
    void dragGroupsByMode_data();
    void dragGroupsByMode();
    void zoomClick();
    void zoomBandEitherWay();
    void zoomClickAtDisplayZoom();
    void zoomInLimit();
    void pan3D();
    void dragOn3DPageKeepsThe2DPick();
    void leftReleaseMarksTheDocument();
    void rightReleaseOpensTheEditor();
    void rightReleaseZoomsOut_data();
    void rightReleaseZoomsOut();
    void rightReleaseOverACurve();
    void rightReleaseOn3DPage();
    void releasesWithoutAMoveActWhereTheyAre();
    void selectAll();
};

namespace
{

RyMarkedPoint* addMarkedPoint(RyGraphWidget& page, const QString& x, const QString& y)
{
    auto* point = new RyMarkedPoint;
    point->xText = x;
    point->yText = y;
    page.AddMarkedPoint(point);
    return point;
}

// One overlay of each kind present in `kinds` (I integral, T tangent, M
// marked point, V table of values, R ruler, A arc length), every one of them
// under the plane point (2, 2) of a page of y = 2.
void addOverlapping(PointerPage& p, const QString& kinds)
{
    if (kinds.contains('I')) {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = "0";
        integral->toText = "4";
        p.page.AddIntegral(integral);
    }
    if (kinds.contains('T')) {
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = "2";
        p.page.AddDerivative(tangent);
    }
    if (kinds.contains('M'))
        addMarkedPoint(p.page, "2", "2");
    if (kinds.contains('V')) {
        auto* table = new RyTableOfValues;
        table->functionIndex = 0;
        table->origin = p.pixelOf(2, 2) - QPoint(5, 5);
        p.page.AddTableOfValues(table);
    }
    if (kinds.contains('R')) {
        auto* ruler = new RyGraphRuler;
        ruler->startXText = "0";
        ruler->startYText = "2";
        ruler->finishXText = "4";
        ruler->finishYText = "2";
        p.page.AddRuler(ruler);
    }
    if (kinds.contains('A')) {
        auto* arc = new RyArcLength;
        arc->functionIndex = 0;
        arc->startText = "0";
        arc->stopText = "4";
        p.page.AddArcLength(arc);
    }
    p.relayout();
}

// The letters of the kinds with a selected overlay, as addOverlapping names
// them.
QString selectedKinds(RyGraphWidget& page)
{
    const std::pair<QChar, RyGraphOverlayList*> lists[]
        = { { 'I', &page.integrals() }, { 'T', &page.tangents() }, { 'M', &page.markedPoints() },
              { 'V', &page.tablesOfValues() }, { 'R', &page.rulers() }, { 'A', &page.arcLengths() } };
    QString kinds;
    for (const auto& [letter, list] : lists) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->at(i)->selected)
                kinds.append(letter);
        }
    }
    return kinds;
}

} // namespace

void TestPointerEvents::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestPointerEvents::fixtureMapsPlanePoints()
{
    PointerPage p;
    QVERIFY(p.exposed());
    QCOMPARE(p.page.size(), QSize(640, 480));
    // The origin lies inside the page, and L() of S() gives the point back
    // within a pixel.
    const QPoint origin = p.pixelOf(0, 0);
    QVERIFY(QRect(0, 0, 640, 480).contains(origin));
    const RyPoint back = p.page.plane().L(QPointF(p.pixelOf(3, -2)));
    QVERIFY(std::abs(back.x - 3) < 0.1 && std::abs(back.y + 2) < 0.1);
    // The fixture counts beeps and records the editor.
    systemBeep(&p.page);
    QCOMPARE(p.beeps, 1);
    QVERIFY(!p.page.modified());
}

void TestPointerEvents::pressByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("repaint");
    QTest::addColumn<bool>("band");

    QTest::newRow("select") << 0 << true << true;
    QTest::newRow("integral") << 1 << true << false;
    QTest::newRow("no tool") << 2 << false << false;
    QTest::newRow("zoom") << 3 << true << true;
    QTest::newRow("tangent") << 4 << true << true;
    QTest::newRow("marked point") << 5 << false << true;
    QTest::newRow("table") << 6 << false << true;
    QTest::newRow("arc length") << 7 << true << true;
    QTest::newRow("ruler") << 8 << true << true;
    QTest::newRow("unknown") << 9 << false << false;
    QTest::newRow("negative") << -1 << false << false;
}

void TestPointerEvents::pressByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, repaint);
    QFETCH(bool, band);

    PointerPage p;
    p.page.setMouseMode(mode);
    const QPoint at = p.pixelOf(5, 5);
    QCOMPARE(p.press(at), repaint);
    QVERIFY(p.controller().buttonHeld());
    QVERIFY(!p.controller().axisGrabbed());
    QCOMPARE(p.controller().bandActive(), band);
    if (band)
        QCOMPARE(p.controller().band(), QRect(at, at));
    QCOMPARE(p.controller().pressPoint().pixelPosition, at);
    QCOMPARE(p.undoGroups(), 0);
}

void TestPointerEvents::pressNearAnAxis_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("grabs");

    // The axes run from -10 to 10 and snap to halves of a step of 2: within
    // half a unit of an axis a press grabs them.
    for (int mode : { 0, 3 }) {
        const QByteArray tool = mode == 0 ? "select" : "zoom";
        QTest::newRow(tool + " beside the y axis") << mode << 0.4 << 3.3 << true;
        QTest::newRow(tool + " off the y axis") << mode << 0.6 << 3.3 << false;
        QTest::newRow(tool + " above the x axis") << mode << 3.0 << 0.3 << true;
        QTest::newRow(tool + " left of the y axis") << mode << -0.4 << -6.0 << true;
        QTest::newRow(tool + " below the x axis") << mode << 6.0 << -0.6 << false;
    }
}

void TestPointerEvents::pressNearAnAxis()
{
    QFETCH(int, mode);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, grabs);

    PointerPage p;
    p.setSnapStep("2");
    p.page.setMouseMode(mode);
    QVERIFY(p.press(p.pixelOf(x, y)));
    QCOMPARE(p.controller().axisGrabbed(), grabs);
    QCOMPARE(p.controller().bandActive(), !grabs);
    // The next press clears the grab.
    QVERIFY(p.press(p.pixelOf(5, 5)));
    QVERIFY(!p.controller().axisGrabbed());
}

void TestPointerEvents::pressSelectsTheFirstPick()
{
    PointerPage p({ "y=x" });
    RyMarkedPoint* point = addMarkedPoint(p.page, "0", "0");
    p.relayout();
    QVERIFY(point->valid);

    // A marked point at the origin: a select-tool press on it selects it and
    // starts a band rather than an axis grab.
    QVERIFY(p.press(p.pixelOf(0, 0)));
    QCOMPARE(p.page.currentMarkedPoint, 0);
    QVERIFY(point->selected);
    QVERIFY(!p.controller().axisGrabbed());
    QVERIFY(p.controller().bandActive());

    // In mode 2 the press selects too, and answers false.
    point->selected = false;
    p.page.setMouseMode(2);
    QVERIFY(!p.press(p.pixelOf(0, 0)));
    QVERIFY(point->selected);

    // A press elsewhere finds nothing and clears the current index. Moved
    // there first, the pointer left the point's tip before the press.
    p.move(p.pixelOf(5, 5));
    QVERIFY(!p.press(p.pixelOf(5, 5)));
    QCOMPARE(p.page.currentMarkedPoint, -1);
    // A press with no move before it shows or hides the tip of the point
    // pressed, and answers true for that.
    QVERIFY(p.press(p.pixelOf(0, 0)));
    QVERIFY(p.page.tip().Visible);
    QVERIFY(p.press(p.pixelOf(5, -5)));
    QVERIFY(!p.page.tip().Visible);
}

void TestPointerEvents::pickPrecedence_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("pressSelects");
    QTest::addColumn<QString>("releaseSelects");
    // Where overlays of several kinds lie under the pointer, one is picked:
    // at the press marked point, tangent, ruler, arc length, table (never an
    // integral); at the release marked point, tangent, integral, table,
    // ruler, arc length.
    QTest::newRow("all six") << "ITMVRA"
                             << "ITMVRA"
                             << "M"
                             << "M";
    QTest::newRow("no marked point") << "ITVRA"
                                     << "ITVRA"
                                     << "T"
                                     << "T";
    QTest::newRow("integral before ruler at the release") << "IVRA"
                                                          << "IVRA"
                                                          << "R"
                                                          << "I";
    QTest::newRow("table before ruler at the release") << "VRA"
                                                       << "VRA"
                                                       << "R"
                                                       << "V";
    QTest::newRow("arc length before table at the press") << "VA"
                                                          << "VA"
                                                          << "A"
                                                          << "V";
    QTest::newRow("ruler before arc length") << "RA"
                                             << "RA"
                                             << "R"
                                             << "R";
    QTest::newRow("integral alone") << "I"
                                    << "I"
                                    << ""
                                    << "I";
}

void TestPointerEvents::pickPrecedence()
{
    QFETCH(QString, kinds);
    QFETCH(QString, found);
    QFETCH(QString, pressSelects);
    QFETCH(QString, releaseSelects);
    PointerPage p({ "y=2" }, "-1", "5", "-1", "5");
    addOverlapping(p, kinds);
    const QPoint at = p.pixelOf(2, 2);

    p.press(at);
    const std::pair<QChar, int> current[] = { { 'I', p.page.currentIntegral }, { 'T', p.page.currentTangent },
        { 'M', p.page.currentMarkedPoint }, { 'V', p.page.currentTableOfValues },
        { 'R', p.page.currentRuler }, { 'A', p.page.currentArcLength } };
    QString foundKinds;
    for (const auto& [letter, index] : current) {
        if (index != -1)
            foundKinds.append(letter);
    }
    QCOMPARE(foundKinds, found);
    QCOMPARE(selectedKinds(p.page), pressSelects);

    p.release(at);
    QCOMPARE(selectedKinds(p.page), releaseSelects);
}

void TestPointerEvents::pressInAnIntegralSelectsNothing()
{
    PointerPage p({ "y=x" }, "-1", "5", "-1", "5");
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "1";
    integral->toText = "3";
    QCOMPARE(p.page.AddIntegral(integral), 0);
    // Drags snap to tenths of the step: 2.67 becomes 2.7.
    p.setSnapStep("1");

    // Integrals are found at the press but picked only at the release.
    QVERIFY(p.press(p.pixelOf(2.5, 1)));
    QCOMPARE(p.page.currentIntegral, 0);
    QVERIFY(!integral->selected);
    QVERIFY(p.controller().bandActive());
}

void TestPointerEvents::pressNeverDeselects()
{
    PointerPage p({ "y=x" });
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    QCOMPARE(p.page.AddDerivative(tangent), 0);
    RyMarkedPoint* point = addMarkedPoint(p.page, "4", "-6");
    p.relayout();
    tangent->selected = true;
    point->selected = true;

    QVERIFY(p.press(p.pixelOf(5, 5)));
    QVERIFY(tangent->selected);
    QVERIFY(point->selected);
}

void TestPointerEvents::pressWithoutPage()
{
    PointerPage p;
    const QPointF at(p.pixelOf(5, 5));
    QMouseEvent event(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!p.controller().LMouseButtonDown(&event, nullptr, p.page.tip()));
    QVERIFY(!p.controller().buttonHeld());
    QVERIFY(!p.controller().bandActive());
}

void TestPointerEvents::pressAtDisplayZoom()
{
    PointerPage p;
    p.controller().setZoom(2.0);
    // The fixture sends widget position 2q for page pixel q; the controller
    // divides it back.
    const QPoint q = p.pixelOf(5, 5);
    QVERIFY(p.press(q));
    QCOMPARE(p.controller().pressPoint().pixelPosition, q);
    QCOMPARE(p.controller().band(), QRect(q, q));
    const RyPoint graph = p.controller().pressPoint().graphPosition;
    QVERIFY(std::abs(graph.x - 5) < 0.1 && std::abs(graph.y - 5) < 0.1);
    QCOMPARE(p.controller().pressPoint().globalPosition, p.page.mapToGlobal(QPoint(0, 0)) + 2 * q);
}

void TestPointerEvents::pressOn3DPage()
{
    PointerPage p({ "z=x+y" });
    p.page.graphOptions().mode3D = true;
    p.relayout();
    QVERIFY(p.page.in3DMode());

    // A 3D press answers true in every mode and starts neither band nor
    // axis grab.
    for (int mode : { 0, 2, 3, 9 }) {
        p.page.setMouseMode(mode);
        QVERIFY(p.press(p.pixelOf(0, 0)));
        QVERIFY(p.controller().buttonHeld());
        QVERIFY(!p.controller().bandActive());
        QVERIFY(!p.controller().axisGrabbed());
    }
}

void TestPointerEvents::clickOnAnEmptySpot()
{
    PointerPage p;
    const QPoint at = p.pixelOf(5, 5);
    QVERIFY(p.press(at));
    // A one-pixel band selects nothing that needs a repaint.
    QVERIFY(!p.release(at));
    QVERIFY(!p.controller().bandActive());
    QVERIFY(!p.controller().buttonHeld());

    // A band one pixel wide and three high does.
    QVERIFY(p.press(at));
    QVERIFY(p.move(at + QPoint(0, 2)));
    QCOMPARE(p.controller().band(), QRect(at, at + QPoint(0, 2)));
    QImage picture = whitePicture(640, 480);
    {
        QPainter painter(&picture);
        QVERIFY(p.controller().DrawSelectRect(&painter));
    }
    QVERIFY(p.release(at + QPoint(0, 2)));
    QCOMPARE(p.undoGroups(), 0);
}

void TestPointerEvents::bandPicture()
{
    PointerPage p({ "y=x" });
    const QPoint from = p.pixelOf(-6, 6);
    const QPoint to = p.pixelOf(2, -1);
    QVERIFY(p.press(from));
    QVERIFY(p.move(to));
    const QImage picture = shownPage(p.page, 640, 480);
    picture.save(ryTestOutputPath("pointer_band.png"));

    // On the screen, a light green fill with a half-transparent dark green
    // outline, drawn over the grid; outside the band the page stays white.
    // Pictures of the page show no band.
    const QRect band = QRect(from, to).normalized();
    const auto greenish = [&](QPoint at, int margin) {
        const QColor c = picture.pixelColor(at);
        return c.green() > c.red() + margin && c.red() == c.blue();
    };
    const QPoint left(band.left(), p.pixelOf(0, 4).y() + 3);
    QVERIFY(greenish(left, 25) || greenish(left + QPoint(-1, 0), 25));
    QVERIFY(greenish(p.pixelOf(-5, 5) + QPoint(3, 3), 15));
    QCOMPARE(picture.pixelColor(p.pixelOf(6, 6) + QPoint(3, 3)), QColor(Qt::white));
    QCOMPARE(paintedPage(p.page, 640, 480).pixelColor(p.pixelOf(-5, 5) + QPoint(3, 3)), QColor(Qt::white));

    p.release(to);
    QVERIFY(!p.controller().DrawSelectRect(nullptr));
}

void TestPointerEvents::releaseInUnknownModeClearsTheSelection()
{
    PointerPage p;
    RyMarkedPoint* point = addMarkedPoint(p.page, "0", "0");
    p.relayout();
    point->selected = true;
    p.page.setMouseMode(9);
    QVERIFY(!p.press(p.pixelOf(5, 5)));
    QVERIFY(point->selected);
    QVERIFY(!p.release(p.pixelOf(5, 5)));
    QVERIFY(!point->selected);
}

void TestPointerEvents::axisDrag()
{
    for (int mode : { 0, 3 }) {
        PointerPage p;
        p.setSnapStep("2");
        p.page.setMouseMode(mode);
        const RyOptionPlane5 before = p.planeOptions();
        const QPoint from = p.pixelOf(3, 0.3);
        const QPoint to = p.pixelOf(6, -1.7);
        QVERIFY(p.press(from));
        QVERIFY(p.controller().axisGrabbed());
        // Moves draw no band: the axes jump at the release.
        QVERIFY(p.move(to));
        QVERIFY(!p.controller().DrawSelectRect(nullptr));
        QVERIFY(p.release(to));
        QVERIFY(!p.controller().axisGrabbed());
        QCOMPARE(p.undoGroups(), 1);

        const RyPoint a = p.page.plane().L(QPointF(from));
        const RyPoint b = p.page.plane().L(QPointF(to));
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        QVERIFY(std::abs(dx + 3) < 0.1 && std::abs(dy - 2) < 0.1);
        QCOMPARE(p.planeOptions().xAxisOptions.Min, RyC(-10 + dx, -1));
        QCOMPARE(p.planeOptions().xAxisOptions.Max, RyC(10 + dx, -1));
        QCOMPARE(p.planeOptions().yAxisOptions.Min, RyC(-10 + dy, -1));
        QCOMPARE(p.planeOptions().yAxisOptions.Max, RyC(10 + dy, -1));
        p.page.Undo();
        QVERIFY(p.planeOptions() == before);
    }
}

void TestPointerEvents::axisDragWithUnreadableBound()
{
    PointerPage p;
    p.setSnapStep("2");
    p.page.graphOptions().planeOptions.xAxisOptions.Min = "sqrt(x)";
    QVERIFY(p.press(p.pixelOf(3, 0.3)));
    QVERIFY(p.controller().axisGrabbed());
    QVERIFY(p.release(p.pixelOf(6, -1.7)));
    QCOMPARE(p.beeps, 1);
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(p.planeOptions().xAxisOptions.Min, QStringLiteral("sqrt(x)"));
    QCOMPARE(p.planeOptions().xAxisOptions.Max, QStringLiteral("10"));

    // Both zooms refuse too.
    p.page.setMouseMode(3);
    QVERIFY(p.press(p.pixelOf(5, 5)));
    QVERIFY(p.release(p.pixelOf(5, 5)));
    QCOMPARE(p.beeps, 2);
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(p.planeOptions().xAxisOptions.Max, QStringLiteral("10"));
}

void TestPointerEvents::dragAnIntegral()
{
    PointerPage p({ "y=x" }, "-1", "5", "-1", "5");
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "1";
    integral->toText = "3";
    QCOMPARE(p.page.AddIntegral(integral), 0);
    // Drags snap to tenths of the step: 2.67 becomes 2.7.
    p.setSnapStep("1");

    QVERIFY(p.press(p.pixelOf(2.9, 1)));
    QVERIFY(!integral->selected);
    QVERIFY(p.move(p.pixelOf(2.67, 1)));
    QCOMPARE(integral->toText, QStringLiteral("2.7"));
    QCOMPARE(integral->fromText, QStringLiteral("1"));
    QCOMPARE(p.undoGroups(), 1);
    // A move that does not change the global position does nothing.
    QVERIFY(!p.move(p.pixelOf(2.67, 1), true));
    QCOMPARE(p.undoGroups(), 1);
    QVERIFY(p.release(p.pixelOf(2.67, 1)));
    QVERIFY(integral->selected);

    p.page.Undo();
    QCOMPARE(p.page.integrals().at(0), integral);
    QCOMPARE(integral->toText, QStringLiteral("3"));
}

void TestPointerEvents::dragGroupsByMode_data()
{
    QTest::addColumn<int>("mode");

    // However many blocks of its tool's chain drag the pick (the integral
    // tool five, the ruler four, the tangent three, the arc length two), a
    // drag is one group, which one undo takes back.
    QTest::newRow("select") << 0;
    QTest::newRow("integral") << 1;
    QTest::newRow("no tool") << 2;
    QTest::newRow("zoom") << 3;
    QTest::newRow("tangent") << 4;
    QTest::newRow("marked point") << 5;
    QTest::newRow("table") << 6;
    QTest::newRow("arc length") << 7;
    QTest::newRow("ruler") << 8;
}

void TestPointerEvents::dragGroupsByMode()
{
    QFETCH(int, mode);

    PointerPage p({ "y=x" }, "-1", "5", "-1", "5");
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = "1";
    integral->toText = "3";
    QCOMPARE(p.page.AddIntegral(integral), 0);
    // Drags snap to tenths of the step: 2.67 becomes 2.7.
    p.setSnapStep("1");
    p.page.setMouseMode(mode);

    p.press(p.pixelOf(2.9, 1));
    QCOMPARE(p.page.currentIntegral, 0);
    p.move(p.pixelOf(2.81, 1));
    p.move(p.pixelOf(2.67, 1));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(integral->toText, QStringLiteral("2.7"));
    p.page.Undo();
    QCOMPARE(integral->toText, QStringLiteral("3"));
    QCOMPARE(integral->fromText, QStringLiteral("1"));
}

void TestPointerEvents::zoomClick()
{
    PointerPage p({}, "-6", "2", "-4", "4");
    p.page.setMouseMode(3);
    const RyOptionPlane5 before = p.planeOptions();
    const QPoint at = p.pixelOf(-2, 1);
    const RyPoint c = p.page.plane().L(QPointF(at));
    QVERIFY(p.press(at));
    QVERIFY(p.release(at));
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE(p.planeOptions().xAxisOptions.Min, RyC((-6 - c.x) * 0.5 + c.x, 10));
    QCOMPARE(p.planeOptions().xAxisOptions.Max, RyC((2 - c.x) * 0.5 + c.x, 10));
    QCOMPARE(p.planeOptions().yAxisOptions.Min, RyC((-4 - c.y) * 0.5 + c.y, 10));
    QCOMPARE(p.planeOptions().yAxisOptions.Max, RyC((4 - c.y) * 0.5 + c.y, 10));
    QVERIFY(std::abs(RyC(p.planeOptions().xAxisOptions.Min, true) + 4) < 0.05);
    QVERIFY(std::abs(RyC(p.planeOptions().yAxisOptions.Max, true) - 2.5) < 0.05);
    // The Auto flags stay, and undo gives the whole record back.
    QCOMPARE(p.planeOptions().xAxisOptions.AutoMax, before.xAxisOptions.AutoMax);
    p.page.Undo();
    QVERIFY(p.planeOptions() == before);
}

void TestPointerEvents::zoomBandEitherWay()
{
    QStringList texts[2];
    for (int way = 0; way < 2; ++way) {
        PointerPage p({}, "-6", "2", "-4", "4");
        p.page.setMouseMode(3);
        QPoint from = p.pixelOf(-5, 3);
        QPoint to = p.pixelOf(-1, -2);
        if (way == 1)
            std::swap(from, to);
        QVERIFY(p.press(from));
        QVERIFY(p.move(to));
        QVERIFY(p.release(to));
        QCOMPARE(p.undoGroups(), 1);
        const RyOptionPlane5& plane = p.planeOptions();
        texts[way] = QStringList { plane.xAxisOptions.Min, plane.xAxisOptions.Max, plane.yAxisOptions.Min,
            plane.yAxisOptions.Max };
    }
    QCOMPARE(texts[0], texts[1]);
    QVERIFY(std::abs(RyC(texts[0][0], true) + 5) < 0.05);
    QVERIFY(std::abs(RyC(texts[0][3], true) - 3) < 0.05);
}

void TestPointerEvents::zoomClickAtDisplayZoom()
{
    QStringList texts[2];
    for (int zoomed = 0; zoomed < 2; ++zoomed) {
        PointerPage p({}, "-6", "2", "-4", "4");
        p.page.setMouseMode(3);
        const QPoint q = p.pixelOf(-2, 1);
        if (zoomed)
            p.controller().setZoom(2.0);
        QVERIFY(p.press(q));
        QVERIFY(p.release(q));
        const RyOptionPlane5& plane = p.planeOptions();
        texts[zoomed] = QStringList { plane.xAxisOptions.Min, plane.xAxisOptions.Max, plane.yAxisOptions.Min,
            plane.yAxisOptions.Max };
    }
    QCOMPARE(texts[1], texts[0]);
}

void TestPointerEvents::zoomInLimit()
{
    PointerPage p({}, "1", "1.00000008", "-4", "4");
    p.page.setMouseMode(3);
    const QPoint at(320, 240);
    QVERIFY(p.press(at));
    QVERIFY(p.release(at));
    QCOMPARE(p.beeps, 1);
    QCOMPARE(p.undoGroups(), 0);
    QCOMPARE(p.planeOptions().xAxisOptions.Max, QStringLiteral("1.00000008"));
}

void TestPointerEvents::pan3D()
{
    PointerPage p({ "z=x+y" });
    p.page.graphOptions().mode3D = true;
    p.relayout();
    const RyPoint start = p.page.graphOptions().spaceOptions.centre;
    QVERIFY(p.press(QPoint(300, 200)));
    QVERIFY(p.move(QPoint(340, 170)));
    RyPoint centre = p.page.graphOptions().spaceOptions.centre;
    QCOMPARE(centre.x, double(int(start.x + 40)));
    QCOMPARE(centre.y, double(int(start.y - 30)));
    // The same global position still pans while the button is held.
    QVERIFY(p.move(QPoint(340, 170), true));
    QCOMPARE(p.undoGroups(), 0);
}

void TestPointerEvents::dragOn3DPageKeepsThe2DPick()
{
    PointerPage p({ "y=x" });
    RyMarkedPoint* point = addMarkedPoint(p.page, "1", "1");
    p.relayout();
    QVERIFY(p.press(p.pixelOf(1, 1)));
    QVERIFY(p.release(p.pixelOf(1, 1)));
    QCOMPARE(p.page.currentMarkedPoint, 0);

    // A 3D press refreshes only the integral index: the marked point found
    // in 2D is still the pick, so the drag moves it instead of the view.
    p.page.graphOptions().mode3D = true;
    p.relayout();
    const RyPoint centre = p.page.graphOptions().spaceOptions.centre;
    const QStringList before { point->xText, point->yText };
    QVERIFY(p.press(QPoint(300, 200)));
    QVERIFY(p.move(QPoint(340, 170)));
    QCOMPARE(p.undoGroups(), 1);
    QVERIFY(QStringList({ point->xText, point->yText }) != before);
    QVERIFY(p.page.graphOptions().spaceOptions.centre == centre);
    p.page.Undo();
    QCOMPARE(QStringList({ point->xText, point->yText }), before);
}

void TestPointerEvents::leftReleaseMarksTheDocument()
{
    // Through the page: a release that answers true marks the document
    // modified, one that answers false does not.
    PointerPage p({}, "-6", "2", "-4", "4");
    const QPoint at = p.pixelOf(-2, 1);
    p.send(QEvent::MouseButtonPress, at);
    p.send(QEvent::MouseButtonRelease, at);
    QVERIFY(!p.page.modified());

    p.page.setMouseMode(3);
    p.send(QEvent::MouseButtonPress, at);
    p.send(QEvent::MouseButtonRelease, at);
    QVERIFY(p.page.modified());
    QCOMPARE(p.undoGroups(), 1);
}

void TestPointerEvents::rightReleaseOpensTheEditor()
{
    PointerPage p;
    const QPoint at = p.pixelOf(5, 5);
    // A cancelled editor changed nothing.
    p.send(QEvent::MouseButtonPress, at, Qt::RightButton);
    p.send(QEvent::MouseButtonRelease, at, Qt::RightButton);
    QCOMPARE(p.editorKeys, QStringList { QString() });
    QVERIFY(!p.page.modified());
    QCOMPARE(p.undoGroups(), 0);

    p.editorAccepts = true;
    QVERIFY(p.rightRelease(at));
    QCOMPARE(p.editorKeys.size(), 2);
    QCOMPARE(p.undoGroups(), 1);
    const RyPoint graph = p.controller().rightClickPosition();
    QVERIFY(std::abs(graph.x - 5) < 0.1 && std::abs(graph.y - 5) < 0.1);
    QCOMPARE(p.controller().rightClickAnchor(), at);

    // The editor's slot, as menus reach it, with and without a page key.
    QVERIFY(QMetaObject::invokeMethod(&p.controller(), "_editFunctions"));
    QVERIFY(QMetaObject::invokeMethod(
        &p.controller(), "_editFunctions", Q_ARG(QString, QStringLiteral("functions"))));
    QCOMPARE(p.editorKeys.mid(2), (QStringList { QString(), QStringLiteral("functions") }));

    // At display zoom 2 the anchor is the page pixel halved once more.
    p.controller().setZoom(2.0);
    QVERIFY(p.rightRelease(at));
    QCOMPARE(p.controller().rightClickAnchor(), QPoint(at.x() / 2, at.y() / 2));
    QVERIFY(std::abs(p.controller().rightClickPosition().x - 5) < 0.1);
}

void TestPointerEvents::rightReleaseZoomsOut_data()
{
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("beeps");

    // The pointer form doubles every bound, about the origin; a bound that
    // would reach 1e9 or does not read as a number is refused with a beep.
    const QStringList none;
    QTest::newRow("doubled") << "1"
                             << "3" << QStringList { "2", "6", "-4", "10" } << 0;
    QTest::newRow("just below the limit") << "1"
                                          << "490000000" << QStringList { "2", "980000000", "-4", "10" } << 0;
    QTest::newRow("at the limit") << "1"
                                  << "500000000" << none << 1;
    QTest::newRow("unreadable bound") << "sqrt(x)"
                                      << "3" << none << 1;
}

void TestPointerEvents::rightReleaseZoomsOut()
{
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(QStringList, texts);
    QFETCH(int, beeps);

    PointerPage p({}, "1", "3", "-2", "5");
    p.page.graphOptions().planeOptions.xAxisOptions.Min = xMin;
    p.page.graphOptions().planeOptions.xAxisOptions.Max = xMax;
    p.page.setMouseMode(3);
    const RyOptionPlane5 before = p.planeOptions();
    QVERIFY(p.rightRelease(QPoint(320, 240)));
    QCOMPARE(p.beeps, beeps);
    QVERIFY(p.editorKeys.isEmpty());
    const RyOptionPlane5& plane = p.planeOptions();
    if (texts.isEmpty()) {
        QCOMPARE(p.undoGroups(), 0);
        QVERIFY(plane == before);
        return;
    }
    QCOMPARE(p.undoGroups(), 1);
    QCOMPARE((QStringList { plane.xAxisOptions.Min, plane.xAxisOptions.Max, plane.yAxisOptions.Min,
                 plane.yAxisOptions.Max }),
        texts);
    p.page.Undo();
    QVERIFY(p.planeOptions() == before);
}

void TestPointerEvents::rightReleaseOverACurve()
{
    for (int mode : { 0, 3 }) {
        PointerPage p({ "y=x" });
        p.page.setMouseMode(mode);
        const RyOptionPlane5 before = p.planeOptions();
        // The pointer reaches the curve first, so the hover tip shows it.
        const QPoint on = p.pixelOf(2, 2);
        QVERIFY(p.move(on));
        QVERIFY(p.page.tip().Visible);
        QVERIFY(p.rightRelease(on));
        // The curve's context menu, not the editor or the zoom.
        QCOMPARE(p.menus.size(), 1);
        QVERIFY(p.editorKeys.isEmpty());
        QVERIFY(p.planeOptions() == before);
        QCOMPARE(p.undoGroups(), 0);
    }
}

void TestPointerEvents::rightReleaseOn3DPage()
{
    PointerPage p({ "z=x+y" });
    p.page.graphOptions().mode3D = true;
    p.relayout();
    p.page.setMouseMode(3);
    const RyPoint scale = p.page.graphOptions().spaceOptions.screenScale;
    // Beside the surface, where no tip shows.
    QVERIFY(p.rightRelease(QPoint(5, 5)));
    QVERIFY(!p.page.tip().Visible);
    const RyPoint zoomed = p.page.graphOptions().spaceOptions.screenScale;
    QCOMPARE(zoomed.x, scale.x * 1.2);
    QCOMPARE(zoomed.y, scale.y * 1.2);
    QCOMPARE(p.undoGroups(), 0);
    QVERIFY(p.editorKeys.isEmpty());
}

// A release that no move brought the pointer to (a touch screen, a board's
// pen) acts where it is, as if the pointer had moved there first: the right
// button's menu is that of what lies there, and a drag ends there.
void TestPointerEvents::releasesWithoutAMoveActWhereTheyAre()
{
    PointerPage p({ "y=x^2-1" });
    const QPoint onCurve = p.pixelOf(2, 3);
    const QPoint empty = p.pixelOf(5, -5);

    // Last seen over nothing, released over the curve: the curve's menu.
    p.move(empty);
    QVERIFY(p.rightRelease(onCurve));
    QCOMPARE(p.menus.size(), 1);
    QVERIFY(p.editorKeys.isEmpty());

    // Last seen over the curve, released over nothing: the function editor.
    p.move(onCurve);
    QVERIFY(p.page.tip().Visible);
    QVERIFY(p.rightRelease(empty));
    QCOMPARE(p.menus.size(), 1);
    QCOMPARE(p.editorKeys.size(), 1);

    // A tangent pressed at its root, released at x = 2 with no move
    // between: a secant to x = 2.
    p.page.setMouseMode(4);
    const QPoint root = p.pixelOf(1, 0);
    p.move(root);
    QVERIFY(p.press(root));
    QVERIFY(p.release(onCurve));
    QCOMPARE(p.page.tangents().count(), 1);
    const auto* secant = dynamic_cast<const RyTangentLine*>(p.page.tangents().at(0));
    QVERIFY(secant);
    QCOMPARE(secant->kind, 1);
    QCOMPARE(secant->touchingPoint.x, 1.0);
    QCOMPARE(secant->deltaText, RyC(p.page.plane().L(QPointF(onCurve)).x - 1, -1));
}

void TestPointerEvents::selectAll()
{
    PointerPage p({ "y=x" });
    RyMarkedPoint* point = addMarkedPoint(p.page, "1", "1");
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    QCOMPARE(p.page.AddDerivative(tangent), 0);
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    QCOMPARE(p.page.AddIntegral(integral), 0);
    auto* table = new RyTableOfValues;
    QCOMPARE(p.page.AddTableOfValues(table), 0);
    auto* ruler = new RyGraphRuler;
    QCOMPARE(p.page.AddRuler(ruler), 0);
    auto* arc = new RyArcLength;
    QCOMPARE(p.page.AddArcLength(arc), 0);

    // The page's select-all command takes every kind.
    p.page.selectAll();
    QVERIFY(point->selected);
    QVERIFY(tangent->selected);
    QVERIFY(integral->selected);
    QVERIFY(table->selected);
    QVERIFY(ruler->selected);
    QVERIFY(arc->selected);
}

QTEST_MAIN(TestPointerEvents)
#include "tst_pointerevents.moc"
