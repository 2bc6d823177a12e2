/*
 * Runs the product window's preference wizard through its named fields and buttons and checks what
 * the answers do to page options, graph defaults and the settings file. The usual path is
 * startedWindow(), then runInterview() or rerunInterview() to open the wizard, then finish() or
 * cancel() to end it, then comparisons. The settings store is shared by the windows of one test,
 * so a second startedWindow() stands for the next program start. cleanup() empties the store, so
 * that each test begins without a finished interview.
 */
#include "RyTestSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOptionGraph4.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace
{

// A file that cannot be opened gives the same empty array as an empty one, so before-and-after
// comparisons also work while no settings file exists yet.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mark sizes of the ten function styles, "size/size" each.
QStringList styleMarks(const RyOptionGraph4& options)
{
    QStringList sizes;
    // The end circle size stands before the slash and the discontinuity size after it, so a style
    // in which just one of the two changed still shows as a difference.
    for (const RyOptionFunction4& style : options.functionStyles)
        sizes << QStringLiteral("%1/%2").arg(style.EndCircleSize).arg(style.PointDiscontinuitySize);
    return sizes;
}

} // namespace

// The first-start interview of the product window: shown without blocking
// until finished once, its answers the graph defaults of every page.
class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void shownWithoutBlockingUntilFinished();
    void markSizes_data();
    void markSizes();
    void arrowsNoneKeepsTheArrowSwitches();
    void originIsPreselectedNextTime();
    void gridOfBothAxesPreselectionFromX();
    void finishedInterviewReachesDefaultsAndEveryPage();
    void cancellingChangesNothing();
    void rerunShowsTheInterviewAgain();
    void withoutSelectedPageNothingHappens();

private:
    static std::unique_ptr<RyGraph5> startedWindow();
    // Checks the answers, walks to the last page and clicks Finish.
    static void finish(RyGraph5& window, const QStringList& answers);
    static void cancel(RyGraph5& window);
};

void TestFirstStart::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
}

void TestFirstStart::cleanup()
{
    QSettings settings;
    settings.clear();
    // Writes the emptied store out at once, since tests also read the settings file directly
    // through contents().
    settings.sync();
    // Repeated for the next test, because the clear above removes whatever the call in
    // initTestCase() may have stored.
    ryUpdateCheckOff();
}

std::unique_ptr<RyGraph5> TestFirstStart::startedWindow()
{
    auto window = std::make_unique<RyGraph5>();
    // The program name alone, so no document is named on the command line. After create() the
    // window already has a selected page, which the tests use straight away.
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    return window;
}

void TestFirstStart::finish(RyGraph5& window, const QStringList& answers)
{
    QWizard* wizard = window.interviewWizard();
    QVERIFY(wizard->isVisible());
    // Fields are set by name whichever page is current. Questions not named in the answers keep
    // their pre-selection, so an empty list accepts the wizard as offered.
    for (const QString& field : answers)
        wizard->setField(field, true);
    // nextId() is -1 on the last page. The loop relies on every page letting next() through; a
    // page that refused its input would keep it from ending.
    while (wizard->nextId() != -1)
        wizard->next();
    wizard->button(QWizard::FinishButton)->click();
    QVERIFY(!wizard->isVisible());
}

void TestFirstStart::cancel(RyGraph5& window)
{
    QWizard* wizard = window.interviewWizard();
    QVERIFY(wizard->isVisible());
    // Leaves the first page before cancelling, so that the cancel comes from the middle of the
    // interview.
    wizard->next();
    wizard->button(QWizard::CancelButton)->click();
    QVERIFY(!wizard->isVisible());
}

void TestFirstStart::shownWithoutBlockingUntilFinished()
{
    auto window = startedWindow();
    window->show();
    QVERIFY(!window->document()->interviewed());
    // Returns at once with the wizard on the screen.
    window->runInterview();
    QWizard* wizard = window->interviewWizard();
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Ry Graph Preferences"));
    QCOMPARE(wizard->pageIds().size(), 12);
    QCOMPARE(wizard->currentPage()->title(), QStringLiteral("Initial Preference Selection"));
    // The factory defaults are pre-selected.
    QVERIFY(wizard->field(QStringLiteral("domainSize2")).toBool()
        || wizard->field(QStringLiteral("domainSize1")).toBool()
        || wizard->field(QStringLiteral("domainSize3")).toBool());
    // Accepting the pre-selected answers unchanged is enough to count as finished.
    finish(*window, {});
    QVERIFY(window->document()->interviewed());

    // The next start does not ask again.
    auto next = startedWindow();
    QVERIFY(next->document()->interviewed());
    next->runInterview();
    QVERIFY(!next->interviewWizard()->isVisible());
    // The wizard object can be asked for even when the interview is skipped, but then it has been
    // given no pages.
    QVERIFY(next->interviewWizard()->pageIds().isEmpty());
}

void TestFirstStart::markSizes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("size");
    QTest::newRow("small") << "domainSize1" << 3;
    QTest::newRow("medium") << "domainSize2" << 5;
    QTest::newRow("large") << "domainSize3" << 8;
}

void TestFirstStart::markSizes()
{
    QFETCH(QString, answer);
    QFETCH(int, size);
    auto window = startedWindow();
    window->runInterview();
    finish(*window, { answer });
    // One arg() call fills both places, so size 8 gives "8/8": an answer sets the end circles and
    // the discontinuity marks alike, in all ten styles.
    const QString marks = QStringLiteral("%1/%1").arg(size);
    QCOMPARE(styleMarks(window->selectedPage()->graphOptions()),
        QStringList(QVector<QString>(10, marks).toList()));
    // The graph defaults a new page starts from.
    QCOMPARE(styleMarks(RyOptionGraph4()), QStringList(QVector<QString>(10, marks).toList()));
}

void TestFirstStart::arrowsNoneKeepsTheArrowSwitches()
{
    auto window = startedWindow();
    // A reference into the page's own options, so the checks after finish() read what the wizard
    // wrote without fetching the options again.
    RyOptionPlane5& plane = window->selectedPage()->graphOptions().planeOptions;
    // Opposite patterns on the two axes, so that switches overwritten with one common value, or
    // copied from one axis to the other, would be noticed.
    plane.xAxisOptions.ShowPositiveArrow = true;
    plane.xAxisOptions.ShowNegativeArrow = false;
    plane.yAxisOptions.ShowPositiveArrow = false;
    plane.yAxisOptions.ShowNegativeArrow = true;
    plane.xAxisOptions.ExpandScaleForArrows = true;
    plane.yAxisOptions.ExpandScaleForArrows = true;
    window->runInterview();
    // The pre-selection agrees with the x axis, which shows its positive arrow, although the y
    // axis shows just the negative one.
    QVERIFY(window->interviewWizard()->field(QStringLiteral("arrowsPositive")).toBool());
    finish(*window, { QStringLiteral("arrowsNone") });
    QVERIFY(!plane.xAxisOptions.ExpandScaleForArrows);
    QVERIFY(!plane.yAxisOptions.ExpandScaleForArrows);
    QVERIFY(plane.xAxisOptions.ShowPositiveArrow && !plane.xAxisOptions.ShowNegativeArrow);
    QVERIFY(!plane.yAxisOptions.ShowPositiveArrow && plane.yAxisOptions.ShowNegativeArrow);

    // The interview is finished by now, so runInterview() would no longer open the wizard.
    window->rerunInterview();
    QWizard* wizard = window->interviewWizard();
    QVERIFY(wizard->isVisible());
    // With the scale expansion off the answer is none, even though the x axis still has its
    // positive arrow switched on.
    QVERIFY(wizard->field(QStringLiteral("arrowsNone")).toBool());
    QVERIFY(!wizard->field(QStringLiteral("arrowsBoth")).toBool());
    QVERIFY(!wizard->field(QStringLiteral("arrowsPositive")).toBool());
    // The earlier run ended on the last page; a rerun has to begin at the first again.
    QCOMPARE(wizard->currentId(), wizard->startId());
}

void TestFirstStart::originIsPreselectedNextTime()
{
    auto window = startedWindow();
    window->runInterview();
    finish(*window, { QStringLiteral("origin3") });
    // The number in the field name is not the stored value: origin3 stores style 4.
    QCOMPARE(window->selectedPage()->graphOptions().planeOptions.ShowOriginStyle, 4);
    QCOMPARE(RyOptionGraph4().planeOptions.ShowOriginStyle, 4);

    // The next start with a page of the stored defaults.
    auto next = startedWindow();
    next->rerunInterview();
    QVERIFY(next->interviewWizard()->field(QStringLiteral("origin3")).toBool());
    QVERIFY(!next->interviewWizard()->field(QStringLiteral("origin1")).toBool());
}

void TestFirstStart::gridOfBothAxesPreselectionFromX()
{
    auto window = startedWindow();
    RyOptionPlane5& plane = window->selectedPage()->graphOptions().planeOptions;
    plane.xAxisOptions.LargeGrid = false;
    plane.yAxisOptions.LargeGrid = false;
    window->runInterview();
    QVERIFY(window->interviewWizard()->field(QStringLiteral("gridEdgeOff")).toBool());
    finish(*window, { QStringLiteral("gridEdgeOn") });
    QVERIFY(plane.xAxisOptions.LargeGrid);
    QVERIFY(plane.yAxisOptions.LargeGrid);

    // The y axis keeps the grid from the finished interview, so the axes now disagree and the
    // pre-selection shows which one decides.
    plane.xAxisOptions.LargeGrid = false;
    window->rerunInterview();
    QVERIFY(window->interviewWizard()->field(QStringLiteral("gridEdgeOff")).toBool());
    QVERIFY(!window->interviewWizard()->field(QStringLiteral("gridEdgeOn")).toBool());
}

void TestFirstStart::finishedInterviewReachesDefaultsAndEveryPage()
{
    auto window = startedWindow();
    window->newGraphic();
    RyGraphWidget* first = qobject_cast<RyGraphWidget*>(window->document()->pages().at(0));
    // newGraphic() selected the page it added, so page 0 is the one not selected while the
    // interview runs.
    QVERIFY(first && first != window->selectedPage());
    // Opening a window with two pages has not stored this group, so finding it later shows that
    // finishing the interview wrote it.
    QVERIFY(!QSettings().childGroups().contains(QStringLiteral("RyG")));
    window->runInterview();
    finish(*window,
        { QStringLiteral("domainSize3"), QStringLiteral("gridEdgeOn"), QStringLiteral("arrowsNone"),
            QStringLiteral("domainNotJoin"), QStringLiteral("shadeNotAgree") });

    // The settings: the graph defaults and the flag, on disk.
    QSettings settings;
    QVERIFY(settings.childGroups().contains(QStringLiteral("RyG")));
    QVERIFY(settings.value(QStringLiteral("BaseDoc/interviewed")).toBool());
    // Reads the file itself, as the value above could also come from settings held in memory.
    QVERIFY(contents(settings.fileName()).contains("interviewed=true"));
    // Constructed after the interview, so it starts from the defaults just stored.
    const RyOptionGraph4 defaults;
    QVERIFY(!defaults.JoinDomainJumps);
    QVERIFY(!defaults.FRAgree);
    QVERIFY(defaults.planeOptions.yAxisOptions.LargeGrid);

    // The other page has the preference fields.
    const RyOptionGraph4& other = first->graphOptions();
    QCOMPARE(styleMarks(other).first(), QStringLiteral("8/8"));
    QVERIFY(other.planeOptions.xAxisOptions.LargeGrid && other.planeOptions.yAxisOptions.LargeGrid);
    QVERIFY(!other.planeOptions.xAxisOptions.ExpandScaleForArrows);
    QVERIFY(!other.JoinDomainJumps);
    QVERIFY(!other.FRAgree);
}

void TestFirstStart::cancellingChangesNothing()
{
    auto window = startedWindow();
    const QString file = QSettings().fileName();
    const QByteArray before = contents(file);
    const QStringList marks = styleMarks(window->selectedPage()->graphOptions());
    const int origin = window->selectedPage()->graphOptions().planeOptions.ShowOriginStyle;
    window->runInterview();
    // Both answers are changed before the cancel, so there is something for it to discard.
    window->interviewWizard()->setField(QStringLiteral("domainSize3"), true);
    window->interviewWizard()->setField(QStringLiteral("origin1"), true);
    cancel(*window);
    QCOMPARE(styleMarks(window->selectedPage()->graphOptions()), marks);
    QCOMPARE(window->selectedPage()->graphOptions().planeOptions.ShowOriginStyle, origin);
    QVERIFY(!window->document()->interviewed());
    QCOMPARE(contents(file), before);

    // The next start asks again.
    auto next = startedWindow();
    next->runInterview();
    QVERIFY(next->interviewWizard()->isVisible());
}

void TestFirstStart::rerunShowsTheInterviewAgain()
{
    // Set before the window is created, so that it starts like one whose interview was finished
    // earlier.
    QSettings().setValue(QStringLiteral("BaseDoc/interviewed"), true);
    auto window = startedWindow();
    window->runInterview();
    QVERIFY(!window->interviewWizard()->isVisible());

    // Found by its position in the menu; the text check below fails if another entry takes that
    // place.
    QAction* rerun = window->toolsMenu()->actions().at(1);
    QCOMPARE(rerun->text(), QStringLiteral("&Rerun Initial Preference Selection..."));
    QVERIFY(rerun->isEnabled());
    rerun->trigger();
    QVERIFY(window->interviewWizard()->isVisible());
    QVERIFY(window->document()->interviewed());
    cancel(*window);
    // Neither reopening nor cancelling takes back the finished state, so the next start will not
    // ask.
    QVERIFY(window->document()->interviewed());
    QVERIFY(QSettings().value(QStringLiteral("BaseDoc/interviewed")).toBool());
}

void TestFirstStart::withoutSelectedPageNothingHappens()
{
    auto window = startedWindow();
    window->runInterview();
    QVERIFY(window->interviewWizard()->isVisible());
    // The document lost its pages while the wizard was open.
    window->selectedPage()->setModified(false);
    QVERIFY(window->fileClose());
    // Taken after the close, so the comparison covers just what finishing the wizard does.
    const QByteArray before = contents(QSettings().fileName());
    finish(*window, { QStringLiteral("domainSize3") });
    QVERIFY(!window->document()->interviewed());
    QCOMPARE(contents(QSettings().fileName()), before);

    // The interview still counts as unfinished here, so it is the lack of a page that keeps the
    // wizard hidden.
    window->runInterview();
    QVERIFY(!window->interviewWizard()->isVisible());
}

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
