/*
 * Paints graph pages off screen and checks that a page reusing earlier results looks the same as
 * one that computes everything anew. Changes travel as PageEdit closures, which the helpers run on
 * a page directly or inside an undo group before one of two paint paths: with the kept state, or
 * after dropping it. Besides the pictures, the tests read per-function counters (sampling serials,
 * evaluations, point searches) to tell reuse from recomputation. An edit made directly on the
 * options or functions needs SetAllChange(true) before the next paint. The picture size is shared
 * by all helpers and is put back after each test.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoEdit.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "overlays/RyTableOfValues.h"

#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

using PageEdit = std::function<void(RyGraphWidget&)>;
// Qt Test carries the cells of a data table as QVariant, so a closure type needs this declaration,
// at global scope and ahead of the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(PageEdit)

// What regeneration keeps between paints (compiles, samplings, crossings,
// regions) never shows: over seeded random sequences of edits, a page
// painted with what it kept equals, pixel for pixel, a twin that took the
// same edits and is painted after everything kept was dropped and every
// change flag raised.
class TestKeptRegeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Qt Test pairs a slot with its data slot by the _data suffix and runs it once per row, so the
    // two names have to change together.
    void keptPageEqualsFreshPage_data();
    void keptPageEqualsFreshPage();
    void repaintWithoutChangeSamplesNothing();
    void changedInputsSampleAgain_data();
    void changedInputsSampleAgain();
    void familyRepaintSearchesOnce_data();
    void familyRepaintSearchesOnce();
    void tableFollowsItsFunction();
    void spaceRepaintKeepsElements();
    void changedSpaceInputsSampleAgain_data();
    void changedSpaceInputsSampleAgain();
};

namespace
{

// Entries of every kind the sampler and the analysis treat apart: poles,
// domains, constants, inequalities (boundary relations and regions),
// implicit, polar and parametric curves, surfaces and a space curve.
const QStringList EntryPool = {
    "y=x^2-4",
    "y=a sin(x)",
    "y=1/(x-3)",
    "y=tan(x)",
    "y=b x+c {-2<x<4}",
    "y>x/2+1",
    "y<a-x^2",
    "x^2+y^2=9",
    "r=1+cos(th)",
    "x=3cos(t); y=2sin(t)",
    "y=ln(x)",
    "z=x*y",
    "z=a x y",
    "x=2cos(t); y=2sin(t); z=b t",
};

// A page the last entry turns to 3D: a space curve and a surface using a
// constant.
const QStringList SpaceEntries = { "x=2cos(t); y=2sin(t); z=t/2", "z=a x y" };

// Random pointer positions are drawn from these two, not from pictureSize. They span 20 to 299
// across, so after the edit to a 280 pixel wide picture a position may lie beyond its right edge.
constexpr int Width = 320;
constexpr int Height = 240;
// The size both pages of a sequence are painted at; an edit changes it.
QSize pictureSize(Width, Height);

// A change as the function editor makes it: one undo group holding the
// functions and the graph options as they were, then every flag up.
void recordedChange(RyGraphWidget& page, const PageEdit& change, bool functionsToo)
{
    // Both records are made before change() runs, since they have to hold the state that undo
    // brings back. Made afterwards, they would hold the edited state and undo would restore
    // nothing.
    auto* functionsRecord = functionsToo ? new RyUndoEdit<QVector<RyFunction5>>(&page.functions()) : nullptr;
    auto* optionsRecord = new RyUndoEdit<RyOptionGraph4>(&page.graphOptions());
    change(page);
    RyUndo* undo = page.undoStack();
    undo->OpenNew();
    // AddRec tells whether the stack took the record. On false it still belongs to this function,
    // which deletes it; on true it must not be touched again. A null functions record, as in an
    // options change, skips the call.
    if (functionsRecord && !undo->AddRec(functionsRecord))
        delete functionsRecord;
    if (!undo->AddRec(optionsRecord))
        delete optionsRecord;
    undo->CloseNew();
    // The edits wrote straight into the page's functions and options, so the page is told here,
    // once the undo group is complete.
    page.SetAllChange(true);
}

// A change that may touch the functions as well as the options. Typing, retyping and deleting go
// through here, so that a later undo step can bring back the removed or altered entry.
void editorChange(RyGraphWidget& page, const PageEdit& change)
{
    recordedChange(page, change, true);
}

// A change of the graph options alone (the graph properties): the
// functions stay the page's own objects, with what they kept.
void optionsChange(RyGraphWidget& page, const PageEdit& change)
{
    recordedChange(page, change, false);
}

// The entries the user typed: the functions before the boundary relations.
int enteredCount(const RyGraphWidget& page)
{
    // Relies on the entries standing in one run at the front. The count stops at the first
    // boundary relation, or at the end of the list if there is none.
    int count = 0;
    while (count < page.functions().size() && !page.functions().at(count).isSystemRelation)
        ++count;
    return count;
}

// Inserts behind the last entry and ahead of the boundary relations, which keeps the order
// enteredCount relies on. The ten styles repeat: the twelfth entry has index 11 and takes style 1.
// It raises no flag itself, so randomEdit calls it through editorChange.
void appendEntry(RyGraphWidget& page, const QString& entry)
{
    const int at = enteredCount(page);
    RyFunction5 function;
    function.options = page.graphOptions().functionStyles[at % 10];
    function.options.Entered = entry;
    page.functions().insert(at, function);
}

// Hands the move straight to the controller, so no window or event loop is needed and the effect
// is there on return. No button is held, which makes it a hover and not a drag. The global
// position only has to be some point on a screen, hence the fixed offset.
bool movePointer(RyGraphWidget& page, QPoint pixel)
{
    const QPointF at(pixel);
    QMouseEvent event(
        QEvent::MouseMove, at, at, at + QPointF(1000, 1000), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    return page.controller()->MouseMove(
        &event, &page, page.undoStack(), page.tip(), &page.annotationOptions());
}

// The page zooms by the wheel with Shift held.
void turnWheel(RyGraphWidget& page, QPoint pixel, int delta)
{
    // The delta goes in as the angle delta, with 120 for one notch of a common wheel; the pixel
    // delta stays empty.
    const QPointF at(pixel);
    QWheelEvent event(at, at + QPointF(1000, 1000), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::ShiftModifier, Qt::NoScrollPhase, false);
    page.controller()->WheelEvent(&event, &page, page.undoStack());
}

// One random edit of the sequence, drawn once and applied to both pages.
PageEdit randomEdit(QRandomGenerator& random, QString& name)
{
    // The same five numbers are drawn at each step whatever the kind, so a seed's later steps do
    // not depend on what a case makes of them. Kinds run from 0 to 20: typing has two of them, and
    // the default case is kind 20 alone.
    const int kind = random.bounded(21);
    const int choice = random.bounded(1000);
    const QString entry = EntryPool.at(choice % EntryPool.size());
    const QPoint pixel(20 + random.bounded(Width - 40), 20 + random.bounded(Height - 40));
    // Multiples of one half from -3 to 3: a draw of 0 gives -3, 6 gives 0 and 12 gives 3. Such
    // values print exactly in the step's name.
    const double value = (random.bounded(13) - 6) * 0.5;
    switch (kind) {
    case 0:
    case 1:
        name = QStringLiteral("type %1").arg(entry);
        // The closures capture the drawn values by copy and never the generator. Drawing inside
        // one would give the two pages different edits.
        return [entry](RyGraphWidget& page) {
            editorChange(page, [&entry](RyGraphWidget& p) { appendEntry(p, entry); });
        };
    case 2:
        name = QStringLiteral("retype entry %1 as %2").arg(choice).arg(entry);
        // The index is reduced when the edit is applied, because the number of entries is known
        // only then: choice 17 on a page of 5 entries means entry 2. On a page without entries the
        // edit does nothing, which also avoids a remainder by zero.
        return [choice, entry](RyGraphWidget& page) {
            if (const int count = enteredCount(page); count > 0)
                editorChange(
                    page, [&](RyGraphWidget& p) { p.functions()[choice % count].options.Entered = entry; });
        };
    case 3:
        name = QStringLiteral("delete entry %1").arg(choice);
        return [choice](RyGraphWidget& page) {
            // As with retyping, the index is reduced per page. Both pages hold the same entries at
            // this point, so both lose the same one.
            if (const int count = enteredCount(page); count > 0)
                editorChange(page, [&](RyGraphWidget& p) { p.functions().remove(choice % count); });
        };
    case 4:
        name = QStringLiteral("constant %1 to %2").arg(choice % 6).arg(value);
        // Goes past the undo stack and raises no flag here, unlike the edits wrapped in
        // editorChange. The kept page still has to show the new value to match its twin.
        return
            [choice, value](RyGraphWidget& page) { page.constants()->constant(choice % 6)->setValue(value); };
    case 5:
        name = QStringLiteral("animation tick");
        return [choice](RyGraphWidget& page) {
            RyConstantSet* set = page.constants();
            // The choice between a and b counts only when nothing is animating; otherwise the
            // running animation moves on. The tick is called directly rather than awaited from a
            // timer, so both pages advance by the same amount.
            if (!set->animating())
                set->startAnimation(choice % 2 ? QStringLiteral("a") : QStringLiteral("b"));
            set->animateTimer();
        };
    case 6:
        name = QStringLiteral("wheel %1 at %2,%3").arg(choice % 2 ? 120 : -120).arg(pixel.x()).arg(pixel.y());
        // An odd choice turns the wheel by +120 and an even one by -120, the same sign the step's
        // name shows.
        return [choice, pixel](RyGraphWidget& page) { turnWheel(page, pixel, choice % 2 ? 120 : -120); };
    case 7:
        name = QStringLiteral("logarithmic axis %1").arg(choice % 2 ? "x" : "y");
        return [choice](RyGraphWidget& page) {
            optionsChange(page, [choice](RyGraphWidget& p) {
                RyOptionPlane5& plane = p.graphOptions().planeOptions;
                bool& log = choice % 2 ? plane.xAxisOptions.LogScale : plane.yAxisOptions.LogScale;
                // Flips the present setting, so a second pick of the same axis returns it to
                // linear. The reference reaches into the page's own options, not a copy.
                log = !log;
            });
        };
    case 8:
        name = QStringLiteral("2D/3D");
        return [](RyGraphWidget& page) { page.toggle3DMode(); };
    case 9:
        name = QStringLiteral("angle unit %1").arg(choice % 3);
        return [choice](RyGraphWidget& page) {
            optionsChange(
                page, [choice](RyGraphWidget& p) { p.graphOptions().planeOptions.AngleSystem = choice % 3; });
        };
    case 10:
        name = QStringLiteral("rotate the 3D view");
        return [choice](RyGraphWidget& page) {
            RyOptionGraph4& options = page.graphOptions();
            // The three flags are set independently: choice 15 turns about all three axes, choice
            // 2 about none. One call of performAnimation stands for one frame, and the edit leaves
            // no undo record.
            options.rotateXAuto = choice % 2;
            options.rotateY2Auto = choice % 3 == 0;
            options.rotateZAuto = choice % 5 == 0;
            page.performAnimation();
        };
    case 11:
        name = QStringLiteral("undo");
        // Steps back over what recordedChange stored. The undo and redo cases check that restored
        // functions do not bring stale results with them.
        return [](RyGraphWidget& page) { page.Undo(); };
    case 12:
        name = QStringLiteral("redo");
        return [](RyGraphWidget& page) { page.Redo(); };
    case 13:
        name = QStringLiteral("variable x to %1").arg(value);
        return [value](RyGraphWidget& page) { page.constants()->variable(QStringLiteral("x"))->set(value); };
    case 14:
        name = QStringLiteral("plane break %1").arg(choice % 2);
        // Swaps the x range between 4 to 12 and -10 to 10. The first leaves out zero, the pole of
        // y=1/(x-3) and the whole domain of the entry limited to -2<x<4, so curves drop out of the
        // plot and come back.
        return [choice](RyGraphWidget& page) {
            optionsChange(page, [choice](RyGraphWidget& p) {
                RyOptionAxis5& axis = p.graphOptions().planeOptions.xAxisOptions;
                axis.Min = choice % 2 ? QStringLiteral("4") : QStringLiteral("-10");
                axis.Max = choice % 2 ? QStringLiteral("12") : QStringLiteral("10");
            });
        };
    case 15:
        name = QStringLiteral("surface resolution %1").arg(10 + choice % 3 * 20);
        return [choice](RyGraphWidget& page) {
            optionsChange(page, [choice](RyGraphWidget& p) {
                // Gives 10, 30 or 50, well inside the range of quint8.
                p.graphOptions().spaceOptions.surfaceResolution = quint8(10 + choice % 3 * 20);
            });
        };
    case 16:
        name = QStringLiteral("shading %1").arg(choice % 3);
        return [choice](RyGraphWidget& page) {
            optionsChange(page, [choice](RyGraphWidget& p) {
                RyOptionSpace3D& space = p.graphOptions().spaceOptions;
                // One choice in three swaps the opacity between 150 and 80, where any value other
                // than 150 becomes 150. The other two switch shading on or off, so an opacity
                // change can also fall while shading is off.
                if (choice % 3 == 0)
                    space.shadingOpacity = space.shadingOpacity == 150 ? 80 : 150;
                else
                    space.useShading = !space.useShading;
            });
        };
    case 17:
        name = QStringLiteral("refit the 3D view");
        return [](RyGraphWidget& page) {
            // The request is a field of the 3D view and not an option, so it is not recorded for
            // undo and the flags are raised by hand.
            page.space().refitRequested = true;
            page.SetAllChange(true);
        };
    case 18:
        name = QStringLiteral("table of entry %1 from %2").arg(choice % 3).arg(value);
        return [choice, value](RyGraphWidget& page) {
            optionsChange(page, [choice, value](RyGraphWidget& p) {
                // Without a table nothing is altered, yet optionsChange still records an undo
                // step. It does so on both pages, so their stacks stay in step.
                if (p.tablesOfValues().count() == 0)
                    return;
                auto* table = static_cast<RyTableOfValues*>(p.tablesOfValues().at(0));
                // The index runs from 0 to 2 and is not matched against the entries, so after
                // deletions it may name a boundary relation or no function at all. The two pages
                // must still agree.
                table->functionIndex = choice % 3;
                table->start = QString::number(value);
                table->options.decimalPlaces = choice % 4;
            });
        };
    case 19:
        name = QStringLiteral("picture size %1").arg(choice % 2);
        // Sets the shared size and leaves the page alone. The closure runs twice per step, once
        // for each page, so it assigns a definite size; a toggle would cancel itself out.
        return [choice](RyGraphWidget&) {
            pictureSize = choice % 2 ? QSize(Width - 40, Height - 20) : QSize(Width, Height);
        };
    default:
        name = QStringLiteral("pointer at %1,%2").arg(pixel.x()).arg(pixel.y());
        return [pixel](RyGraphWidget& page) { movePointer(page, pixel); };
    }
}

// Adds no flag and drops nothing: the page works from what it kept and from the flags its edits
// raised, which is the behaviour under test.
QImage paintWithKeptState(RyGraphWidget& page)
{
    return paintedPage(page, pictureSize.width(), pictureSize.height());
}

// Paints the reference picture. The kept state goes first, then the flags are raised, and only
// then is the page regenerated, so nothing old can enter the result. It alters the page for good,
// giving its functions new sampling serials, so a test compares or copies the kept values before
// calling it.
QImage paintFromNothingKept(RyGraphWidget& page, bool pointerTip = false)
{
    page.forgetKeptState();
    page.SetAllChange(true);
    page.ForceRegenerate();
    return paintedPage(page, pictureSize.width(), pictureSize.height(), 96, pointerTip);
}

// The evaluations of the entered functions: the boundary relations are
// made again at every regeneration, and their counts with them.
qint64 evaluations(const RyGraphWidget& page)
{
    qint64 sum = 0;
    for (int i = 0; i < enteredCount(page); ++i)
        sum += page.functions().at(i).evaluationCount;
    return sum;
}

// One serial per function, boundary relations included. A function sampled again shows another
// serial, so two equal lists mean that no function was sampled in between. The tests take 0 for a
// function not sampled yet.
QVector<quint64> samplings(const RyGraphWidget& page)
{
    QVector<quint64> serials;
    for (const RyFunction5& function : page.functions())
        serials.append(function.samplingSerial);
    return serials;
}

} // namespace

void TestKeptRegeneration::initTestCase()
{
    // Qt Test runs none of the other test functions when this one fails.
    QVERIFY(ryUseProgramSettings());
}

void TestKeptRegeneration::cleanup()
{
    GLOBAL_ReportedDPI = 0;
    // Runs after each row, a failed one too. The random edits and the row for the picture size
    // change this global, and without the reset the next row would start at their size.
    pictureSize = QSize(Width, Height);
}

void TestKeptRegeneration::keptPageEqualsFreshPage_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QStringList>("entries");
    const QStringList planeEntries = { "y=x^2-4", "y>x/2+1", "y=a sin(x)" };
    // The seed is part of the row's name, so a failing sequence can be run again by itself.
    for (quint32 seed : { 1u, 2u })
        QTest::newRow(qPrintable(QStringLiteral("plane, seed %1").arg(seed))) << seed << planeEntries;
    for (quint32 seed : { 3u, 4u })
        QTest::newRow(qPrintable(QStringLiteral("space, seed %1").arg(seed))) << seed << SpaceEntries;
}

void TestKeptRegeneration::keptPageEqualsFreshPage()
{
    QFETCH(quint32, seed);
    QFETCH(QStringList, entries);
    constexpr int Steps = 20;
    RyGraphWidget kept(nullptr, true, true, 1.0);
    RyGraphWidget fresh(nullptr, true, true, 1.0);
    // Both pages are set up by the same statements, because a difference in the start would look
    // like a fault in regeneration. Each gets a table object of its own.
    for (RyGraphWidget* page : { &kept, &fresh }) {
        page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        page->graphOptions().spaceOptions.surfaceResolution = 30;
        addEntries(*page, entries);
        // A table of the last entry, at a corner clear of most curves.
        auto* table = new RyTableOfValues;
        table->functionIndex = int(entries.size()) - 1;
        // With the automatic layout off, the rows are fixed by the fields below: five of them from
        // 0 in steps of 0.5 end at 2.
        table->automatic = false;
        table->start = QStringLiteral("0");
        table->increment = QStringLiteral("0.5");
        table->count = 5;
        table->origin = QPoint(Width - 60, 10);
        page->AddTableOfValues(table);
    }
    // The pages have to agree before the first edit; otherwise the list of steps in a later
    // failure would point at the wrong cause.
    QVERIFY(paintWithKeptState(kept) == paintFromNothingKept(fresh));

    QRandomGenerator random(seed);
    QStringList steps;
    for (int step = 0; step < Steps; ++step) {
        QString name;
        // Drawn once per step and applied to both pages. The name joins the list first, so a
        // failure message gives the whole sequence up to the edit that broke it.
        const PageEdit edit = randomEdit(random, name);
        steps.append(name);
        edit(kept);
        // Both pages take the edit before either is painted.
        edit(fresh);
        const QImage keptPicture = paintWithKeptState(kept);
        const QImage freshPicture = paintFromNothingKept(fresh);
        if (keptPicture != freshPicture) {
            keptPicture.save(ryTestOutputPath(QStringLiteral("kept-seed%1.png").arg(seed)));
            freshPicture.save(ryTestOutputPath(QStringLiteral("fresh-seed%1.png").arg(seed)));
            QFAIL(qPrintable(QStringLiteral("pictures differ after: ") + steps.join(QStringLiteral("; "))));
        }
        // Equal pictures can hide unequal lists, for instance a crossing outside the plot or under
        // another mark, so the counts are compared as well.
        QCOMPARE(kept.functions().size(), fresh.functions().size());
        QCOMPARE(kept.in3DMode(), fresh.in3DMode());
        QCOMPARE(kept.intersections().size(), fresh.intersections().size());
        QCOMPARE(kept.regions().size(), fresh.regions().size());
    }
    // A random tick may have left an animation running, so both are stopped before the pages are
    // destroyed.
    kept.constants()->stopAnimation();
    fresh.constants()->stopAnimation();
}

void TestKeptRegeneration::repaintWithoutChangeSamplesNothing()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2-4", "y>x/2+1", "y=a sin(x)", "x=3cos(t); y=2sin(t)" });
    paintedPage(page, Width, Height);
    const QVector<RyPointOfInterest> crossings = page.intersections();
    QVERIFY(!crossings.isEmpty());
    QVERIFY(!page.regions().isEmpty());
    const QVector<quint64> sampled = samplings(page);
    // Four entries were added; the others are functions the page makes itself, such as the
    // boundary relation of the inequality.
    QCOMPARE(sampled.size(), 8);
    QVERIFY(!sampled.contains(0));
    const qint64 before = evaluations(page);

    // Neither sampled nor analysed again: drawing evaluates a few points
    // (the variable dots), a sampling thousands and the analysis hundreds.
    // The controller still hears of the variable ranges.
    QSignalSpy controllerUpdates(&page, &RyGraphWidget::updateConstantController);
    // The spy was connected after the first paint, so the single signal expected below belongs to
    // this repaint.
    const QImage again = paintedPage(page, Width, Height);
    QCOMPARE(samplings(page), sampled);
    QVERIFY(evaluations(page) - before < 50);
    QCOMPARE(controllerUpdates.count(), 1);
    QCOMPARE(page.intersections().size(), crossings.size());

    // A pointer move changes the tip only: the paint after it samples
    // nothing either.
    movePointer(page, QPoint(Width / 2, Height / 2));
    // Counted after the move, since finding what lies under the pointer may itself evaluate the
    // curves. The limit below then covers the paint alone.
    const qint64 afterMove = evaluations(page);
    const QImage withTip = shownPage(page, Width, Height);
    QCOMPARE(samplings(page), sampled);
    QVERIFY(evaluations(page) - afterMove < 50);
    // Makes sure the tip is in the picture at all. If it were missing, the comparison with the
    // fresh picture would say nothing about tips.
    QVERIFY(withTip != again);
    QVERIFY(withTip == paintFromNothingKept(page, true));
    // Dropping everything did sample again, which shows that the serials compared above do react
    // to a sampling.
    QVERIFY(samplings(page) != sampled);
}

void TestKeptRegeneration::changedInputsSampleAgain_data()
{
    QTest::addColumn<PageEdit>("edit");
    QTest::addColumn<bool>("samplesFirst");
    QTest::addColumn<bool>("samplesSecond");
    // The first entry uses a, the second nothing a page edit below changes
    // besides the plane.
    QTest::newRow("constant the entry uses") << PageEdit([](RyGraphWidget& page) {
        page.constants()->constant(QStringLiteral("a"))->setValue(2.5);
    }) << true << false;
    // The compile of an entry with a constant reads the values of all.
    QTest::newRow("constant no entry uses") << PageEdit([](RyGraphWidget& page) {
        page.constants()->constant(QStringLiteral("d"))->setValue(2.5);
    }) << true << false;
    // A new x touches both curves although neither formula's shape depends on it, because the dot
    // is part of what each curve shows.
    QTest::newRow("variable x, whose dot the curves show") << PageEdit([](RyGraphWidget& page) {
        page.constants()->variable(QStringLiteral("x"))->setDotMode(1);
        page.constants()->variable(QStringLiteral("x"))->set(1.5);
    }) << true << true;
    QTest::newRow("entry text") << PageEdit([](RyGraphWidget& page) {
        page.functions()[1].options.Entered = QStringLiteral("y=x^2-3");
    }) << false << true;
    // The option belongs to the first function alone, so the second keeps its samples. The entry
    // text row above checks the opposite direction.
    QTest::newRow("function option") << PageEdit([](RyGraphWidget& page) {
        page.functions()[0].options.PlotAsPoints = true;
    }) << true << false;
    QTest::newRow("axis range") << PageEdit([](RyGraphWidget& page) {
        page.graphOptions().planeOptions.yAxisOptions.Max = QStringLiteral("7");
    }) << true << true;
    QTest::newRow("logarithmic axis") << PageEdit([](RyGraphWidget& page) {
        page.graphOptions().planeOptions.xAxisOptions.LogScale = true;
    }) << true << true;
    // The test starts in radians, so this is a real change. Both curves are expected to sample
    // again, the parabola too, though its formula has no angle in it.
    QTest::newRow("angle unit") << PageEdit([](RyGraphWidget& page) {
        page.graphOptions().planeOptions.AngleSystem = AS_DEGREES;
    }) << true << true;
    // Changes the shared size instead of the page, which is why the test reads pictureSize after
    // the edit has run.
    QTest::newRow("picture size") << PageEdit([](RyGraphWidget&) { pictureSize = QSize(Width / 2, Height); })
                                  << true << true;
}

void TestKeptRegeneration::changedInputsSampleAgain()
{
    QFETCH(PageEdit, edit);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { "y=a sin(x)", "y=x^2-4" });
    paintedPage(page, Width, Height);
    const QVector<quint64> before = samplings(page);
    edit(page);
    // Every flag goes up in every row, including those where a function must keep its samples.
    // Flags alone therefore must not cause a sampling; the changed inputs decide.
    page.SetAllChange(true);
    const QImage picture = paintedPage(page, pictureSize.width(), pictureSize.height());
    // QTEST compares with the named column of the current row. Indices 0 and 1 are the two
    // entries, since boundary relations stand behind them. The fresh paint has to come after these
    // checks because it renews the serials.
    QTEST(page.functions().at(0).samplingSerial != before.at(0), "samplesFirst");
    QTEST(page.functions().at(1).samplingSerial != before.at(1), "samplesSecond");
    QVERIFY(picture == paintFromNothingKept(page));
}

using PagePoints = QVector<RyPoint>;
// The points a page should show, from its x range.
using ExpectedPoints = std::function<PagePoints(RyGraphWidget&)>;
// Needed for the same reason as for PageEdit: the expected points are a column of the data table.
Q_DECLARE_METATYPE(ExpectedPoints)

namespace
{

// The points of `kind` of the page's first function within the plot's x
// range, in order of x.
PagePoints pointsOfKind(RyGraphWidget& page, int kind)
{
    PagePoints found;
    for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest) {
        // Points beyond the plot are left out, since the page may hold some there and the expected
        // lists cover the visible range only.
        if (poi.type == kind && poi.point.x >= page.plane().xMin()
            && poi.point.x <= page.plane().xAxis->drawMax())
            found << poi.point;
    }
    // differentPoints compares by position, so both lists have to be in order of x.
    std::sort(found.begin(), found.end(), [](const RyPoint& a, const RyPoint& b) { return a.x < b.x; });
    return found;
}

// "" when the points are the expected ones, each coordinate within a
// hundred-millionth (of the value, beyond 1), far below what a label
// shows; otherwise the points found.
QString differentPoints(const PagePoints& found, const PagePoints& expected)
{
    // For an expected 0.5 the allowed difference is 1e-8, for 100 it is 1e-6.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-8 * std::max(1.0, std::abs(b)); };
    bool same = found.size() == expected.size();
    // Testing `same` first keeps lists of different length from being indexed past the end of the
    // shorter one.
    for (int i = 0; same && i < found.size(); ++i)
        same = near(found.at(i).x, expected.at(i).x) && near(found.at(i).y, expected.at(i).y);
    if (same)
        return QString();
    QStringList shown;
    // Seventeen significant digits tell any two doubles apart, so a miss just over the tolerance
    // is visible in the message.
    for (const RyPoint& p : found)
        shown << QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17);
    return QStringLiteral("found ") + shown.join(QStringLiteral(", "));
}

// For points that do not depend on the window. The page argument is ignored and the list is held
// by copy.
ExpectedPoints fixedPoints(const PagePoints& points)
{
    return [points](RyGraphWidget&) { return points; };
}

// The maxima of sin x + c, (π/2 + 2kπ, c + 1), in the page's x range.
ExpectedPoints sineMaxima(double c)
{
    return [c](RyGraphWidget& page) {
        PagePoints maxima;
        const double low = page.plane().xMin();
        const double high = page.plane().xAxis->drawMax();
        // Starts at the first maximum not below the range. For -10 to 10, (-10 - 1.571) / 6.283 is
        // -1.84, which rounds up to -1 and gives -4.712; then come 1.571 and 7.854, and 14.137 is
        // past the end. The range is read when the function is called, so it must be called after
        // the paint that lays out the plane.
        for (double x = M_PI / 2 + 2 * M_PI * std::ceil((low - M_PI / 2) / (2 * M_PI)); x <= high;
             x += 2 * M_PI)
            maxima << RyPoint(x, c + 1);
        return maxima;
    };
}

} // namespace

void TestKeptRegeneration::familyRepaintSearchesOnce_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("kind");
    QTest::addColumn<ExpectedPoints>("before");
    QTest::addColumn<PageEdit>("edit");
    QTest::addColumn<ExpectedPoints>("after");
    // Copied into plain ints because the cell's type has to match the column's, and an enumerator
    // streamed directly could carry its enum type.
    const int root = POI_X_INTERCEPT;
    const int inflection = POI_INFLECTION;
    const int maximum = POI_LOCAL_MAXIMUM;
    const auto setA = [](double value) {
        return PageEdit([value](RyGraphWidget& page) {
            page.constants()->constant(QStringLiteral("a"))->setValue(value);
        });
    };
    const auto retype = [](const char* entry) {
        // The pointer itself is captured, not the text, so the argument must outlive the row.
        // String literals do; so do those given to xRange.
        return PageEdit(
            [entry](RyGraphWidget& page) { page.functions()[0].options.Entered = QString::fromUtf8(entry); });
    };
    const auto xRange = [](const char* low, const char* high) {
        return PageEdit([low, high](RyGraphWidget& page) {
            RyOptionAxis5& axis = page.graphOptions().planeOptions.xAxisOptions;
            axis.Min = QString::fromLatin1(low);
            axis.Max = QString::fromLatin1(high);
        });
    };
    const ExpectedPoints rootsOf4 = fixedPoints({ { -2, 0 }, { 2, 0 } });
    // The family constant is a: its present value is the curve the tips and
    // overlays read.
    QTest::newRow("roots of x^2 - a, a from 4 to 9")
        << "y=x^2-a" << 4.0 << root << rootsOf4 << setA(9) << fixedPoints({ { -3, 0 }, { 3, 0 } });
    // The second derivative 6x - 6a is zero at x = a, where y = -2a^3: (1, -2) for a = 1 and (0.5,
    // -0.25) for a = 0.5.
    QTest::newRow("inflection of x^3 - 3a x^2, a from 1 to 0.5")
        << "y=x^3-3a x^2" << 1.0 << inflection << fixedPoints({ { 1, -2 } }) << setA(0.5)
        << fixedPoints({ { 0.5, -0.25 } });
    // The inflection stays at the origin for any a, so the points cannot show whether the page
    // searched again. Here the search count carries the test.
    QTest::newRow("inflection of x^3 + a x, a from 1 to -2")
        << "y=x^3+a x" << 1.0 << inflection << fixedPoints({ { 0, 0 } }) << setA(-2)
        << fixedPoints({ { 0, 0 } });
    QTest::newRow("maxima of sin x + a, a from 1 to -0.5")
        << "y=sin(x)+a" << 1.0 << maximum << sineMaxima(1) << setA(-0.5) << sineMaxima(-0.5);
    // The curve is the same but the window holds other maxima: 1.571, 7.854 and 14.137, the next
    // at 20.42 being outside.
    QTest::newRow("maxima of sin x + a, window moved to 0 .. 20")
        << "y=sin(x)+a" << 1.0 << maximum << sineMaxima(1) << xRange("0", "20") << sineMaxima(1);
    QTest::newRow("maxima of sin x + a, zoomed in to -3 .. 3")
        << "y=sin(x)+a" << 1.0 << maximum << sineMaxima(1) << xRange("-3", "3") << sineMaxima(1);
    // The new range comes from the wheel handling and is not written down here; sineMaxima reads
    // it from the page after the paint.
    QTest::newRow("maxima of sin x + a, zoomed in by the wheel")
        << "y=sin(x)+a" << 1.0 << maximum << sineMaxima(1)
        << PageEdit([](RyGraphWidget& page) { turnWheel(page, QPoint(Width / 2, Height / 2), -120); })
        << sineMaxima(1);
    // With a still 4 the roots solve x^2 = 8, about 2.828 either side of zero.
    QTest::newRow("roots of x^2 - a, entry edited to x^2 - 2a")
        << "y=x^2-a" << 4.0 << root << rootsOf4 << retype("y=x^2-2a")
        << fixedPoints({ { -std::sqrt(8.0), 0 }, { std::sqrt(8.0), 0 } });
    // The root at -2 falls outside the added domain, so 2 alone remains.
    QTest::newRow("roots of x^2 - a, domain -1 < x < 5 added")
        << "y=x^2-a" << 4.0 << root << rootsOf4 << retype("y=x^2-a; -1<x<5") << fixedPoints({ { 2, 0 } });
}

// A page drawing a family searches the present value's curve for its
// points once per change of what they are made from: a repaint with
// nothing changed searches nothing, and after a change of the constant,
// the window or the entry the points are those of the new curve.
void TestKeptRegeneration::familyRepaintSearchesOnce()
{
    QFETCH(QString, entry);
    QFETCH(double, a);
    QFETCH(int, kind);
    QFETCH(ExpectedPoints, before);
    QFETCH(PageEdit, edit);
    QFETCH(ExpectedPoints, after);
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.AngleSystem = AS_RADIANS;
    plane.xAxisOptions.Min = QStringLiteral("-10");
    plane.xAxisOptions.Max = QStringLiteral("10");
    RyConstantSet* constants = page.constants();
    RyConstant* family = constants->constant(QStringLiteral("a"));
    // Value, step and family are set before the first paint, so that this paint already draws
    // several curves and the count below includes any search made for the other members.
    family->setValue(a);
    family->setDelta(0.5);
    constants->setSteps(4);
    constants->setFamily(0);
    addEntries(page, { entry });
    // Looks the function up at each call. A reference kept from before an edit or a regeneration
    // could dangle once the list is rebuilt.
    const auto searches = [&page]() { return page.functions().at(0).pointSearchCount; };

    paintedPage(page, Width, Height);
    const PagePoints shownBefore = before(page);
    QString wrong = differentPoints(pointsOfKind(page, kind), shownBefore);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const qint64 firstPaint = searches();
    // One search although several curves are drawn: the other members of the family must not be
    // searched.
    QCOMPARE(firstPaint, 1);
    paintedPage(page, Width, Height);
    QCOMPARE(searches(), firstPaint);
    wrong = differentPoints(pointsOfKind(page, kind), shownBefore);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Drawing the other members must leave the constant at its present value.
    QCOMPARE(family->value(), a);

    edit(page);
    page.SetAllChange(true);
    paintedPage(page, Width, Height);
    // Exactly one more: zero would mean stale points, two or more a repeated search.
    QCOMPARE(searches() - firstPaint, 1);
    const PagePoints shownAfter = after(page);
    wrong = differentPoints(pointsOfKind(page, kind), shownAfter);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The points as a page that kept nothing finds them.
    const QVector<RyPointOfInterest> kept = page.functions().at(0).pointsOfInterest;
    paintFromNothingKept(page);
    QCOMPARE(page.functions().at(0).pointsOfInterest, kept);
}

void TestKeptRegeneration::tableFollowsItsFunction()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { "y=x^2-4", "y=a sin(x)" });
    auto* table = new RyTableOfValues;
    table->functionIndex = 1;
    table->automatic = false;
    table->start = QStringLiteral("1");
    table->count = 3;
    page.AddTableOfValues(table);
    // The first picture measures the table, which the plane then keeps
    // clear of.
    paintedPage(page, Width, Height);
    paintedPage(page, Width, Height);
    // The copy shares its data with the table's list until either is written to, which the check
    // for shared data below builds on.
    const QStringList values = table->secondValues;
    QCOMPARE(values.size(), 3);

    // Repainted without change, the table keeps its values; after a change
    // of the constant its function reads it shows the new ones.
    page.SetAllChange(true);
    paintedPage(page, Width, Height);
    // Stricter than comparing the values: a list computed again with equal contents would fail.
    // All flags were raised before this paint, so keeping the values cannot rest on the flags
    // being down.
    QVERIFY(table->secondValues.isSharedWith(values));
    page.constants()->constant(QStringLiteral("a"))->setValue(3);
    page.SetAllChange(true);
    const QImage changed = paintedPage(page, Width, Height);
    QVERIFY(table->secondValues != values);
    QVERIFY(changed == paintFromNothingKept(page));
}

void TestKeptRegeneration::spaceRepaintKeepsElements()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().spaceOptions.surfaceResolution = 30;
    addEntries(page, SpaceEntries);
    const QImage first = paintedPage(page, Width, Height);
    QVERIFY(page.in3DMode());
    const QVector<quint64> sampled = samplings(page);
    // The list holds pointers, so comparing it later shows that the very same element objects are
    // in use, not equal ones made again.
    const QList<Ry3DElement*> surface = page.functions().at(1).elements3D;
    QVERIFY(surface.size() > 100);
    const qint64 before = evaluations(page);

    // The same elements, in the picture again, evaluated no more.
    QCOMPARE(paintedPage(page, Width, Height), first);
    QCOMPARE(samplings(page), sampled);
    QVERIFY(evaluations(page) - before < 50);
    QCOMPARE(page.functions().at(1).elements3D, surface);
    int inPicture = 0;
    for (const Ry3DElement* element : page.space().drawElements)
        inPicture += element->owner == 1;
    // Counts the drawn elements whose owner is function 1, the surface. None may be lost on a
    // repaint, and none added twice.
    QCOMPARE(inPicture, surface.size());
    QCOMPARE(page.space().drawElements.size(), page.space().ownedElements.size());

    // Deleted between two paints, the surface's elements stay in the
    // picture the pointer is tested against until the next regeneration.
    const QPoint middle(Width / 2, Height / 2);
    // Found while the surface still exists. The same answer is expected after the removal, since
    // the elements hold until the next regeneration.
    const int owner = page.space().findCloseElement(middle);
    page.functions().remove(1);
    page.SetAllChange(true);
    QCOMPARE(page.space().findCloseElement(middle), owner);
    // Sends a whole pointer move while the picture still holds elements of a removed function;
    // their owner index 1 no longer has to name an entry.
    movePointer(page, middle);
    const QImage withoutSurface = paintedPage(page, Width, Height);
    QVERIFY(withoutSurface != first);
    QVERIFY(withoutSurface == paintFromNothingKept(page));
}

void TestKeptRegeneration::changedSpaceInputsSampleAgain_data()
{
    QTest::addColumn<PageEdit>("edit");
    QTest::addColumn<bool>("samplesCurve");
    QTest::addColumn<bool>("samplesSurface");
    // The curve x=2cos(t); y=2sin(t); z=t/2 has no constant in it, so it keeps its samples.
    QTest::newRow("constant the surface uses") << PageEdit([](RyGraphWidget& page) {
        page.constants()->constant(QStringLiteral("a"))->setValue(2.5);
    }) << false << true;
    QTest::newRow("variable t, whose dot the curve shows") << PageEdit([](RyGraphWidget& page) {
        page.constants()->variable(QStringLiteral("t"))->setDotMode(1);
        page.constants()->variable(QStringLiteral("t"))->set(1.5);
    }) << true << true;
    // Changes the surface's own options alone, so the curve is expected to stay as it is.
    QTest::newRow("surface pen") << PageEdit([](RyGraphWidget& page) {
        page.functions()[1].options.Pen.setColor(Qt::darkGreen);
    }) << false << true;
    QTest::newRow("turned view") << PageEdit([](RyGraphWidget& page) {
        page.graphOptions().rotateZAuto = true;
        page.performAnimation();
    }) << true << true;
    // Goes to the 3D view directly and without Shift, whereas turnWheel passes through the
    // controller with Shift held.
    QTest::newRow("zoomed view") << PageEdit([](RyGraphWidget& page) {
        const QPointF at(Width / 2, Height / 2);
        QWheelEvent event(
            at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        page.space().wheelEvent(&event);
    }) << true << true;
    // The test starts from 30, so 20 is a change. The curve has to be sampled again too, as the 3D
    // options count as an input of both functions.
    QTest::newRow("surface resolution")
        << PageEdit([](RyGraphWidget& page) { page.graphOptions().spaceOptions.surfaceResolution = 20; })
        << true << true;
    QTest::newRow("shading off") << PageEdit([](RyGraphWidget& page) {
        page.graphOptions().spaceOptions.useShading = false;
    }) << true << true;
    QTest::newRow("shading opacity") << PageEdit([](RyGraphWidget& page) {
        page.graphOptions().spaceOptions.shadingOpacity = 60;
    }) << true << true;
    // Fitted already: the refit changes nothing sampling reads.
    QTest::newRow("refit") << PageEdit([](RyGraphWidget& page) { page.space().refitRequested = true; })
                           << false << false;
}

void TestKeptRegeneration::changedSpaceInputsSampleAgain()
{
    QFETCH(PageEdit, edit);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().spaceOptions.surfaceResolution = 30;
    addEntries(page, SpaceEntries);
    paintedPage(page, Width, Height);
    // Laid out once more, the fitted view is the page's own from now on.
    paintedPage(page, Width, Height);
    // Taken after the second paint, so that a sampling caused by settling the fitted view is not
    // put down to the edit.
    const QVector<quint64> before = samplings(page);
    edit(page);
    page.SetAllChange(true);
    const QImage picture = paintedPage(page, Width, Height);
    QTEST(page.functions().at(0).samplingSerial != before.at(0), "samplesCurve");
    QTEST(page.functions().at(1).samplingSerial != before.at(1), "samplesSurface");
    // Comes last because it renews the serials checked above.
    QVERIFY(picture == paintFromNothingKept(page));
}

// Creates the QApplication that the page widgets need before any of them is constructed.
QTEST_MAIN(TestKeptRegeneration)
#include "tst_keptregeneration.moc"
