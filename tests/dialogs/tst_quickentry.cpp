/*
 * Checks the 2D and 3D quick-entry pages on a graph that is made anew for each test. A test sets
 * options on m_copy, builds a page on it, types into or moves the page's widgets, and compares the
 * page's texts with the option records. Options are set before the page is built, because the page
 * loads its fields then. On the 2D page a typed maximum waits for a commit by slider, preset or
 * update(), while the 3D page writes it to the copy at once. The preview tests compare pictures of
 * two pages whose graphs differ in a known way.
 */
#include "RyTestSupport.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "dialogs/QuickEntryAxes.h"
#include "dialogs/RyGQuickEntry3DPage.h"
#include "dialogs/RyGQuickEntryPage.h"
#include "equation/RyFontSetup.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <memory>

RY_ALSO_DECIMAL_COMMA

// The 2D and 3D quick-entry pages on a working copy: the axes shaped by
// typed maxima and five-stop ratio sliders, the function text without empty
// lines, the first key, and the previews.
class TestQuickEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sliderStopsGiveMinima_data();
    void sliderStopsGiveMinima();
    void storedRangePlacesTheSlider_data();
    void storedRangePlacesTheSlider();
    void typedMaximumChoosesSteps_data();
    void typedMaximumChoosesSteps();
    void typedYMaximumLeavesTheAngleUnit();
    void refusedMaximumTakesBackItsUnit();
    void unreadableMaximumKeepsTheAxis_data();
    void unreadableMaximumKeepsTheAxis();
    void maximumTypedKeyByKeyIn3D();
    void storedRangeNoSliderMakesIsKept_data();
    void storedRangeNoSliderMakesIsKept();
    void presetsShapeTheAxes();
    void emptyLinesMakeNoFunction();
    void typedTextIsLowered();
    void firstKeyBecomesTheLastLine();
    void previewShowsOnlyTheAxesShape();
    void previewKeepsTheRangeForANegativeMaximum();
    void typedZMaximumCommitsAtOnce();
    void piMaximumIn3DLeavesTheAngleUnit();
    void opacityBelowTheSliderIsRaised();
    void preview3DNamesTheAxesXYZ();

private:
    // Gives null for a wrong name or type, and the callers use the result unchecked, so the names
    // here must match the object names on the pages. Both pages use the same names for the widgets
    // they have in common.
    template <class T> T* child(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    static QStringList entries(const RyGraphWidget& graph);
    // The page shown at a fixed size and grabbed.
    static QImage grabbed(QWidget* page);

    // Owned by this class. The pages built on it are locals of the test functions, so they are
    // gone before cleanup deletes it.
    RyGraphWidget* m_copy = nullptr;
};

void TestQuickEntry::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestQuickEntry::init()
{
    // Runs before each row of a data-driven test as well, so an axis changed by one row does not
    // become the starting point of the next.
    m_copy = new RyGraphWidget(nullptr, false, false, 1.0);
}

void TestQuickEntry::cleanup()
{
    // Called after a failed test too. Setting the pointer to null keeps the deleted graph from
    // being reached by way of the member.
    delete m_copy;
    m_copy = nullptr;
}

QStringList TestQuickEntry::entries(const RyGraphWidget& graph)
{
    // One entry for each function, in the order of the list, so a comparison checks the number,
    // the order and the text together.
    QStringList found;
    for (const RyFunction5& function : graph.functions())
        found << function.options.Entered;
    return found;
}

QImage TestQuickEntry::grabbed(QWidget* page)
{
    // The fixed size lets pictures of two pages be compared pixel by pixel. A window that is not
    // exposed in time gives a null image.
    page->resize(760, 620);
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        return QImage();
    return page->grab().toImage();
}

void TestQuickEntry::sliderStopsGiveMinima_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("minimum");
    // Each stop multiplies the maximum by a ratio and puts a minus sign before it. With a maximum
    // of 10 the minima correspond to ratios of 0, 1/3, 1, 3 and 20.
    QTest::newRow("0: zero at the left end") << 0 << "0";
    QTest::newRow("1") << 1 << "-3.333333";
    QTest::newRow("2: zero in the middle") << 2 << "-10";
    QTest::newRow("3") << 3 << "-30";
    QTest::newRow("4") << 4 << "-200";
}

void TestQuickEntry::sliderStopsGiveMinima()
{
    QFETCH(int, position);
    QFETCH(QString, minimum);
    m_copy->graphOptions().planeOptions.xAxisOptions.Min = QStringLiteral("-1");
    RyGQuickEntryPage page(m_copy);
    auto* slider = child<QSlider>(&page, "horizontalSlider");
    // From position 0 (ratio 0.1), so that every stop is a move.
    QCOMPARE(slider->value(), 0);
    slider->setValue(position);
    // A slider already at 0 sends no change when it is set to 0 again, so for this row the handler
    // is called directly.
    if (position == 0)
        page.horizontalslider(0);
    // The table writes its numbers with a point; ryLocalised gives the expected text the form in
    // which the page and the record hold it.
    QCOMPARE(page.xMinText(), ryLocalised(minimum));
    // The slider commits: the copy's axis holds the minimum at once.
    QCOMPARE(m_copy->graphOptions().planeOptions.xAxisOptions.Min, ryLocalised(minimum));
    // The commit must not move the slider away from the stop that was just chosen.
    QCOMPARE(slider->value(), position);
}

void TestQuickEntry::storedRangePlacesTheSlider_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("position");
    // The ratio is the size of the minimum over the maximum: 5 / 10 = 0.5 belongs to stop 1, and
    // 1.9 / 10 = 0.19 still to stop 0.
    QTest::newRow("-5 to 10") << "-5"
                              << "10" << 0.5 << 1;
    QTest::newRow("-1.9 to 10") << "-1.9"
                                << "10" << 0.19 << 0;
    QTest::newRow("-0.57 to 1: a bound belongs below") << "-0.57"
                                                       << "1" << 0.57 << 1;
    // With a maximum of 0 there is no quotient, so a fixed ratio of 10 stands in, which places the
    // slider at the last stop.
    QTest::newRow("maximum 0") << "-3"
                               << "0" << 10.0 << 4;
}

void TestQuickEntry::storedRangePlacesTheSlider()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(double, ratio);
    QFETCH(int, position);
    // Both axes get the same range, so one row of the table checks the horizontal and the vertical
    // slider together.
    for (RyOptionAxis5* axis : { &m_copy->graphOptions().planeOptions.xAxisOptions,
             &m_copy->graphOptions().planeOptions.yAxisOptions }) {
        axis->Min = min;
        axis->Max = max;
    }
    RyGQuickEntryPage page(m_copy);
    QCOMPARE(page.hRatio(), ratio);
    QCOMPARE(page.vRatio(), ratio);
    QCOMPARE(child<QSlider>(&page, "horizontalSlider")->value(), position);
    QCOMPARE(child<QSlider>(&page, "verticalSlider")->value(), position);
    // Input without a proper stop has a fixed answer: a ratio that is no number goes to position
    // 1, and position 7, beyond the last stop, gives a ratio of 1. With the second argument true,
    // position 0 gives the largest ratio, 20.
    QCOMPARE(locationFromRatio(qQNaN(), false), 1);
    QCOMPARE(ratioFromLocation(7, false), 1.0);
    QCOMPARE(ratioFromLocation(0, true), 20.0);
}

void TestQuickEntry::typedMaximumChoosesSteps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("angleBefore");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<int>("angleAfter");
    // The text chooses the kind of steps and, for some texts, the angle unit. From 0 to pi, steps
    // of pi/6 make six parts and switch to radians; 360 over 60 makes six as well and switches to
    // degrees. 365 is treated as an ordinary number and leaves the unit alone.
    QTest::newRow("pi: pi steps, radians") << "pi" << int(AS_DEGREES) << "pi/6"
                                           << "pi/18" << int(AS_RADIANS);
    QTest::newRow("360: degree steps") << "360" << int(AS_RADIANS) << "60"
                                       << "30" << int(AS_DEGREES);
    QTest::newRow("365: decimal") << "365" << int(AS_RADIANS) << "50"
                                  << "10" << int(AS_RADIANS);
}

void TestQuickEntry::typedMaximumChoosesSteps()
{
    QFETCH(QString, typed);
    QFETCH(int, angleBefore);
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(int, angleAfter);
    RyOptionPlane5& plane = m_copy->graphOptions().planeOptions;
    // A minimum of 0 makes the range run from 0 to the typed maximum, which is what the step sizes
    // in the table are based on.
    plane.xAxisOptions.Min = QStringLiteral("0");
    plane.AngleSystem = angleBefore;
    const QString maxBefore = plane.xAxisOptions.Max;
    RyGQuickEntryPage page(m_copy);
    // Cleared once the page is built, so that the change seen below can only come from the typed
    // maximum.
    m_copy->SetAllChange(false);
    child<QLineEdit>(&page, "xMax")->setText(typed);
    QCOMPARE(page.xMajorText(), major);
    QCOMPARE(page.xMinorText(), minor);
    QCOMPARE(child<QRadioButton>(&page, "Radians")->isChecked(), angleAfter == AS_RADIANS);
    QVERIFY(m_copy->editedChange());
    // Nothing reaches the copy before the next commit.
    QCOMPARE(plane.xAxisOptions.Max, maxBefore);
    page.update();
    // The axis holds the text as typed, "pi" and not 3.14159, and the steps are texts of the same
    // kind.
    QCOMPARE(plane.xAxisOptions.Max, typed);
    QCOMPARE(plane.xAxisOptions.Major, major);
    QCOMPARE(plane.AngleSystem, angleAfter);
}

// Every key reads the maximum: "pi+", whose start chose radians, is
// refused, and the unit it chose goes back with its steps, so that OK with
// the field marked leaves the page in degrees as it was. A unit the teacher
// chose stays.
void TestQuickEntry::refusedMaximumTakesBackItsUnit()
{
    RyOptionPlane5& plane = m_copy->graphOptions().planeOptions;
    plane.xAxisOptions.Min = QStringLiteral("0");
    plane.AngleSystem = AS_DEGREES;
    const RyOptionAxis5 before = plane.xAxisOptions;
    RyGQuickEntryPage page(m_copy);
    auto* xMax = child<QLineEdit>(&page, "xMax");
    auto* radians = child<QRadioButton>(&page, "Radians");
    xMax->selectAll();
    // At this point the maximum has switched the unit from degrees to radians by itself. It is
    // this automatic choice that the next key has to take back.
    QTest::keyClicks(xMax, QStringLiteral("pi"));
    QVERIFY(radians->isChecked());
    QTest::keyClicks(xMax, QStringLiteral("+"));
    QVERIFY(!xMax->toolTip().isEmpty());
    QVERIFY(!radians->isChecked());
    // The commit goes ahead with the field still marked: the axis keeps its stored maximum and
    // steps, and the unit written is the one from before the typing.
    page.update();
    QCOMPARE(plane.AngleSystem, int(AS_DEGREES));
    QCOMPARE(plane.xAxisOptions.Max, before.Max);
    QCOMPARE(plane.xAxisOptions.Major, before.Major);

    // Chosen by the teacher after the maximum chose it, radians stay.
    xMax->selectAll();
    QTest::keyClicks(xMax, QStringLiteral("pi"));
    // "pi" has already checked Radians, and clicking a checked radio button changes nothing. Going
    // through Degrees makes the return to radians a choice of the user's, which the refused text
    // may not undo.
    child<QRadioButton>(&page, "Degrees")->click();
    radians->click();
    QTest::keyClicks(xMax, QStringLiteral("+"));
    QVERIFY(radians->isChecked());
}

void TestQuickEntry::typedYMaximumLeavesTheAngleUnit()
{
    // Run with either unit as the start, since a single one could not show whether the text left
    // the unit alone or happened to choose the same one.
    for (int unit : { int(AS_DEGREES), int(AS_RADIANS) }) {
        m_copy->graphOptions().planeOptions.AngleSystem = unit;
        RyGQuickEntryPage page(m_copy);
        // On the x axis "pi" and "360" would choose the unit; on y they may not. The order counts
        // for the check after the loop: "90" follows "2pi", and that 2pi is part of the sum given
        // there.
        for (const char* typed : { "pi", "360", "2pi", "90" }) {
            child<QLineEdit>(&page, "yMax")->setText(QString::fromLatin1(typed));
            QCOMPARE(child<QRadioButton>(&page, "Radians")->isChecked(), unit == AS_RADIANS);
        }
        // 90 still takes degree steps on y: (90 + 2pi) / 8 gives 30.
        QCOMPARE(page.yMajorText(), QStringLiteral("30"));
    }
}

// A maximum the axis cannot read ("Pi" included: the axis reads only "pi")
// is marked, chooses no steps and no minimum, and a commit leaves the whole
// axis as it was stored; the field then shows the stored maximum again.
void TestQuickEntry::unreadableMaximumKeepsTheAxis_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("typed");
    // The seven cases are entered once for each page, fourteen rows in all. addRow puts the page
    // into the row's name, which keeps the names distinct.
    for (bool in3D : { false, true }) {
        const char* page = in3D ? "3D" : "2D";
        QTest::addRow("%s: a word", page) << in3D << "abc";
        QTest::addRow("%s: empty", page) << in3D << "";
        QTest::addRow("%s: a variable", page) << in3D << "2x";
        QTest::addRow("%s: root sign of a variable", page) << in3D << "\u221Ax";
        // The minimum made from it would lie above it.
        QTest::addRow("%s: a negative maximum", page) << in3D << "-5";
        // At every stop the minimum is a multiple of the maximum, so 0 would give 0 to 0, an axis
        // without length.
        QTest::addRow("%s: zero", page) << in3D << "0";
        QTest::addRow("%s: beyond the doubles", page) << in3D << "1/0";
    }
}

void TestQuickEntry::unreadableMaximumKeepsTheAxis()
{
    QFETCH(bool, in3D);
    QFETCH(QString, typed);
    RyOptionGraph4& options = m_copy->graphOptions();
    // Each page edits a different record, the plane's x axis or the one of the space. The
    // reference lets the rest of the test read the same for both.
    RyOptionAxis5& x = in3D ? options.spaceOptions.xAxisOptions : options.planeOptions.xAxisOptions;
    // The values fit together, -4 to 4 with steps of 2 and 0.5, so the page has nothing to mark or
    // change in them before the typing starts.
    x.Max = QStringLiteral("4");
    x.Min = QStringLiteral("-4");
    x.Major = QStringLiteral("2");
    x.Minor = QStringLiteral("0.5");
    const RyOptionAxis5 stored = x;
    // update() is reached through the common base class, so the two pages can share one test.
    std::unique_ptr<RyPropertiesPage> page;
    if (in3D)
        page.reset(new RyGQuickEntry3DPage(m_copy));
    else
        page.reset(new RyGQuickEntryPage(m_copy));
    auto* xMax = child<QLineEdit>(page.get(), "xMax");
    QVERIFY(xMax->toolTip().isEmpty());

    xMax->setText(typed);
    // The field keeps what was typed, marked; nothing reaches the copy.
    QCOMPARE(xMax->text(), typed);
    // This says most about the 3D page, which commits a typed maximum at once: a refused one has
    // to be stopped there before any update().
    QVERIFY(x == stored);
    QVERIFY(!xMax->toolTip().isEmpty());

    // The commit reloads the field from the record, so the refused text gives way to "4" and the
    // mark goes with it.
    page->update();
    QVERIFY(x == stored);
    QCOMPARE(xMax->text(), stored.Max);
    QVERIFY(xMax->toolTip().isEmpty());
}

// A stored axis from -10 to 0, which no slider position makes from its
// maximum, is shown unmarked and stored again as it is, also after the
// angle unit changes; typed or moved from, the maximum must be above 0, and
// the mark says so rather than naming a minimum the page has no field for.
void TestQuickEntry::storedRangeNoSliderMakesIsKept_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestQuickEntry::storedRangeNoSliderMakesIsKept()
{
    QFETCH(bool, in3D);
    RyOptionGraph4& options = m_copy->graphOptions();
    RyOptionAxis5& x = in3D ? options.spaceOptions.xAxisOptions : options.planeOptions.xAxisOptions;
    // The sliders make the minimum from the maximum, and no multiple of 0 gives -10. The stored
    // range can only survive if the page leaves it alone.
    x.Min = QStringLiteral("-10");
    x.Max = QStringLiteral("0");
    const RyOptionAxis5 stored = x;
    std::unique_ptr<RyPropertiesPage> page;
    if (in3D)
        page.reset(new RyGQuickEntry3DPage(m_copy));
    else
        page.reset(new RyGQuickEntryPage(m_copy));
    auto* xMax = child<QLineEdit>(page.get(), "xMax");
    QCOMPARE(xMax->text(), QStringLiteral("0"));
    QVERIFY2(xMax->toolTip().isEmpty(), qPrintable(xMax->toolTip()));
    // Changing the unit must not make the page judge the untouched maximum as though it had just
    // been typed.
    child<QRadioButton>(page.get(), "Radians")->click();
    QVERIFY2(xMax->toolTip().isEmpty(), qPrintable(xMax->toolTip()));
    // Storing an untouched field has to give back both ends as they were. A minimum made anew from
    // the maximum would be 0 and lose the -10.
    page->update();
    QCOMPARE(x.Min, stored.Min);
    QCOMPARE(x.Max, stored.Max);
    QVERIFY(xMax->toolTip().isEmpty());

    xMax->selectAll();
    QTest::keyClicks(xMax, QStringLiteral("-5"));
    // The same 0 was accepted as stored, but a typed maximum has to be above 0. The whole text is
    // compared, so a change of its wording has to be made here too.
    QCOMPARE(xMax->toolTip(), QStringLiteral("The maximum must be above 0: the last values are kept"));
    page->update();
    QCOMPARE(x.Min, stored.Min);
    QCOMPARE(x.Max, stored.Max);
}

// Typing a maximum into the emptied z field goes through "", which the axis
// cannot read: the page waits for "25" and commits it.
void TestQuickEntry::maximumTypedKeyByKeyIn3D()
{
    RyGQuickEntry3DPage page(m_copy);
    auto* zMax = child<QLineEdit>(&page, "zMax");
    zMax->selectAll();
    QTest::keyClick(zMax, Qt::Key_Backspace);
    // Had the page put the stored maximum back into the emptied field, the keys that follow would
    // be added to it and the result would not be "25".
    QCOMPARE(zMax->text(), QString());
    // "2" can be read already and is committed on its own. That commit must leave the text and the
    // cursor alone, so that "5" ends up behind it.
    QTest::keyClicks(zMax, QStringLiteral("25"));
    QCOMPARE(zMax->text(), QStringLiteral("25"));
    QCOMPARE(m_copy->graphOptions().spaceOptions.zAxisOptions.Max, QStringLiteral("25"));
    QVERIFY(zMax->toolTip().isEmpty());
}

void TestQuickEntry::presetsShapeTheAxes()
{
    m_copy->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    RyGQuickEntryPage page(m_copy);
    // Typed but not yet committed. The preset has to carry it into the copy along with the new
    // axes, and not drop it when the fields are loaded again.
    child<QLineEdit>(&page, "yAxis")->setText(QStringLiteral("height"));
    page.axesTrig();
    const RyOptionPlane5& plane = m_copy->graphOptions().planeOptions;
    QCOMPARE(plane.xAxisOptions.Max, QStringLiteral("2pi"));
    QCOMPARE(plane.xAxisOptions.Min, QStringLiteral("0"));
    QCOMPARE(plane.yAxisOptions.NotateEnd, QStringLiteral("height"));
    QCOMPARE(child<QLineEdit>(&page, "xMax")->text(), QStringLiteral("2pi"));
    // The slider follows the preset: a minimum of 0 belongs to the first stop, and the -10 of the
    // square axes to the middle one.
    QCOMPARE(child<QSlider>(&page, "horizontalSlider")->value(), 0);
    page.axesSquare();
    // The square preset also turns the scale restriction on, besides setting the ranges.
    QCOMPARE(plane.ScaleRestriction, 1);
    QCOMPARE(plane.xAxisOptions.Min, QStringLiteral("-10"));
    QCOMPARE(child<QSlider>(&page, "horizontalSlider")->value(), 2);
}

void TestQuickEntry::emptyLinesMakeNoFunction()
{
    addEntries(*m_copy, { "y=1", "y=2", "y=3" });
    // The functions get 20, 21 and 22 and the third default style 12, so each size seen later
    // tells where it came from.
    for (int i = 0; i < 3; ++i)
        m_copy->functions()[i].options.PointSize = 20 + i;
    m_copy->graphOptions().functionStyles[2].PointSize = 12;
    RyGQuickEntryPage page(m_copy);
    QTextEdit* entry = child<QTextEdit>(&page, "functionEntry");
    // Three lines but two functions: the empty one in the middle is passed over when the list is
    // built.
    entry->setPlainText(QStringLiteral("y>x\n\nx^2"));
    QCOMPARE(entries(*m_copy), (QStringList { "y>x", "x^2" }));
    // "x^2" stands on the third line and keeps the third function's options, 22, although it is
    // now second in the list. Options follow the line, not the place in the new list.
    QCOMPARE(m_copy->functions()[1].options.PointSize, 22);

    auto* size = child<QSlider>(&page, "PointSize");
    entry->setTextCursor(QTextCursor(entry->document()->findBlockByNumber(2)));
    QCOMPARE(page.selectedFunction(), 2);
    QCOMPARE(size->value(), 12);
    size->setValue(5);
    QCOMPARE(m_copy->functions()[1].options.PointSize, 22);

    entry->setTextCursor(QTextCursor(entry->document()->findBlockByNumber(1)));
    QCOMPARE(size->value(), 22);
    size->setValue(6);
    QCOMPARE(m_copy->functions()[1].options.PointSize, 6);

    // Loading again writes the text from the functions: the empty line disappears, lines and
    // functions agree once more, and the selection returns to the first.
    page.updateWidgets();
    QCOMPARE(entry->toPlainText(), QStringLiteral("y>x\nx^2"));
    QCOMPARE(page.selectedFunction(), 0);
}

void TestQuickEntry::typedTextIsLowered()
{
    RyGQuickEntryPage page(m_copy);
    QTextEdit* entry = child<QTextEdit>(&page, "functionEntry");
    QTest::keyClicks(entry, QStringLiteral("Y=Sin(X)"));
    // The lowering happens on the way into the copy. The field keeps what was typed until the page
    // is loaded again, so the text does not change under the typist's hands.
    QCOMPARE(entries(*m_copy), QStringList { "y=sin(x)" });
    QCOMPARE(entry->toPlainText(), QStringLiteral("Y=Sin(X)"));
    page.updateWidgets();
    QCOMPARE(entry->toPlainText(), QStringLiteral("y=sin(x)"));
}

void TestQuickEntry::firstKeyBecomesTheLastLine()
{
    addEntries(*m_copy, { "x", "x^2" });
    RyGQuickEntryPage page(m_copy);
    QTextEdit* entry = child<QTextEdit>(&page, "functionEntry");
    // The key is put on a new line below the functions already there, with the cursor behind it,
    // so that further typing continues it. It counts as typed text and becomes a function in the
    // copy at once.
    page.setFirstKey(QStringLiteral("3"));
    QCOMPARE(entry->toPlainText(), QStringLiteral("x\nx^2\n3"));
    QVERIFY(entry->textCursor().atEnd());
    QCOMPARE(page.selectedFunction(), 2);
    QCOMPARE(entries(*m_copy), (QStringList { "x", "x^2", "3" }));
    // Used once: an empty key only reloads.
    page.setFirstKey(QString());
    QCOMPARE(entry->toPlainText(), QStringLiteral("x\nx^2\n3"));
    QCOMPARE(page.selectedFunction(), 0);
}

void TestQuickEntry::previewShowsOnlyTheAxesShape()
{
    addEntries(*m_copy, { "y=x" });
    RyGraphWidget plain(nullptr, false, false, 1.0);
    // Copied before either graph is changed, so the two differ only in the settings made below.
    plain.graphOptions() = m_copy->graphOptions();
    plain.functions() = m_copy->functions();
    RyOptionPlane5& busy = m_copy->graphOptions().planeOptions;
    // Everything the preview should ignore is switched on for this graph and off for the other:
    // grid, origin mark, ticks, scale and titles. Equal pictures then mean that none of it is
    // drawn.
    busy.gridOptions.ShowGrid = true;
    busy.ShowOriginStyle = 1;
    for (RyOptionAxis5* axis : { &busy.xAxisOptions, &busy.yAxisOptions }) {
        axis->ShowTicks = true;
        axis->ShowScale = true;
        axis->NotateEnd = QStringLiteral("time");
    }
    RyOptionPlane5& bare = plain.graphOptions().planeOptions;
    bare.gridOptions.ShowGrid = false;
    bare.ShowOriginStyle = 0;
    for (RyOptionAxis5* axis : { &bare.xAxisOptions, &bare.yAxisOptions }) {
        axis->ShowTicks = false;
        axis->ShowScale = false;
        axis->NotateEnd.clear();
    }
    RyGQuickEntryPage busyPage(m_copy);
    RyGQuickEntryPage plainPage(&plain);
    const QImage full = grabbed(&busyPage);
    full.save(ryTestOutputPath(QStringLiteral("quickentry-2d.png")));
    // Read after the grab, when the page has been shown at its final size.
    const QRect area = busyPage.axesRect();
    QVERIFY(!area.isEmpty());
    const QImage busyAxes = full.copy(area);
    const QImage plainAxes = grabbed(&plainPage).copy(plainPage.axesRect());
    // Both pages must place their axes alike; otherwise the two cut-outs would show different
    // parts.
    QCOMPARE(plainPage.axesRect(), area);
    QCOMPARE(busyAxes, plainAxes);
    // The axes themselves are drawn: grey lines across the whole place.
    int drawn = 0;
    // Two blank previews would be equal as well. Counting the pixels darker than a grey of 180
    // makes sure that something was drawn.
    for (int y = 0; y < busyAxes.height(); ++y)
        for (int x = 0; x < busyAxes.width(); ++x)
            drawn += qGray(busyAxes.pixel(x, y)) < 180;
    QVERIFY2(drawn > 150, qPrintable(QString::number(drawn)));
}

// What the screen shows of the axes preview: the page's window as last
// painted, without painting it again.
static QImage shownPreview(RyGQuickEntryPage& page)
{
    // Pending paint events are handled first, then the pixels are read from the screen. Unlike
    // grab(), which renders the widget anew, this shows an area the page forgot to refresh. The
    // fixed format keeps the comparison to the pixels, since images of different formats never
    // count as equal.
    QCoreApplication::processEvents();
    const QPixmap shown = page.screen()->grabWindow(page.winId());
    return shown.toImage().convertToFormat(QImage::Format_RGB32).copy(page.axesRect());
}

// A typed maximum below zero breaks the x axis of the preview; typing 10
// again shows at once the preview of a page that never had a break.
// A negative maximum would make a backwards axis from its minimum, drawn
// broken: the preview keeps the stored range while it stands in the field.
void TestQuickEntry::previewKeepsTheRangeForANegativeMaximum()
{
    RyGraphWidget fresh(nullptr, false, false, 1.0);
    RyGQuickEntryPage freshPage(&fresh);
    // Called to size and show the page; the picture it returns is not needed. shownPreview can
    // only read a window that is on the screen.
    grabbed(&freshPage);
    const QImage stored = shownPreview(freshPage);

    RyGQuickEntryPage page(m_copy);
    grabbed(&page);
    QCOMPARE(page.axesRect(), freshPage.axesRect());
    // Two untouched pages have to agree before typing, or the later comparisons would say nothing
    // about the typed maximum.
    QCOMPARE(shownPreview(page), stored);
    auto* xMax = child<QLineEdit>(&page, "xMax");
    xMax->setText(QStringLiteral("-5"));
    // Paints at once instead of waiting for the event loop, so the picture below belongs to the
    // text just set.
    page.repaint();
    const QImage refused = shownPreview(page);
    refused.save(ryTestOutputPath(QStringLiteral("quickentry-typed-negative.png")));
    QCOMPARE(refused, stored);
    QVERIFY(!xMax->toolTip().isEmpty());
    // A readable maximum after a refused one has to bring back the same picture and clear the
    // mark, with nothing left over from the -5.
    xMax->setText(QStringLiteral("10"));
    page.repaint();
    QCOMPARE(shownPreview(page), stored);
    QVERIFY(xMax->toolTip().isEmpty());
}

void TestQuickEntry::typedZMaximumCommitsAtOnce()
{
    RyGQuickEntry3DPage page(m_copy);
    // The middle stop has a ratio of 1, which is why a maximum of 20 gives a minimum of -20 below.
    QCOMPARE(child<QSlider>(&page, "zSlider")->value(), 2);
    child<QLineEdit>(&page, "zMax")->setText(QStringLiteral("20"));
    QCOMPARE(page.minText(RyGQuickEntry3DPage::Z), QStringLiteral("-20"));
    // Read without any update() before it: on the 3D page the typed maximum, the minimum made from
    // it and the new steps are in the copy already. From -20 to 20, steps of 5 make eight parts.
    const RyOptionAxis5& z = m_copy->graphOptions().spaceOptions.zAxisOptions;
    QCOMPARE(z.Max, QStringLiteral("20"));
    QCOMPARE(z.Min, QStringLiteral("-20"));
    QCOMPARE(z.Major, QStringLiteral("5"));
}

void TestQuickEntry::piMaximumIn3DLeavesTheAngleUnit()
{
    for (int unit : { int(AS_DEGREES), int(AS_RADIANS) }) {
        m_copy->graphOptions().planeOptions.AngleSystem = unit;
        // The range is set again for each unit, because the first pass leaves "pi" in the copy.
        m_copy->graphOptions().spaceOptions.xAxisOptions.Min = QStringLiteral("0");
        m_copy->graphOptions().spaceOptions.xAxisOptions.Max = QStringLiteral("10");
        RyGQuickEntry3DPage page(m_copy);
        child<QLineEdit>(&page, "xMax")->setText(QStringLiteral("pi"));
        // The steps follow the typed pi just as in 2D, pi/6 from 0 to pi, but the unit stays as it
        // was. On the 2D page the same text on x would switch to radians.
        QCOMPARE(page.majorText(RyGQuickEntry3DPage::X), QStringLiteral("pi/6"));
        QCOMPARE(m_copy->graphOptions().spaceOptions.xAxisOptions.Major, QStringLiteral("pi/6"));
        QCOMPARE(child<QRadioButton>(&page, "Radians")->isChecked(), unit == AS_RADIANS);
        QCOMPARE(m_copy->graphOptions().planeOptions.AngleSystem, unit);
    }
}

void TestQuickEntry::opacityBelowTheSliderIsRaised()
{
    // Both values lie outside what the page can set: 5 is below the opacity slider's lowest value
    // of 10, and 200 is above the highest resolution it stores, 120.
    m_copy->graphOptions().spaceOptions.shadingOpacity = 5;
    m_copy->graphOptions().spaceOptions.surfaceResolution = 200;
    RyGQuickEntry3DPage page(m_copy);
    QCOMPARE(child<QSlider>(&page, "ShadeOpacity")->value(), 10);
    // Opening the page changes nothing in the copy, even though the slider already shows 10. Only
    // update() writes the value moved into the range.
    QCOMPARE(m_copy->graphOptions().spaceOptions.shadingOpacity, quint8(5));
    page.update();
    QCOMPARE(m_copy->graphOptions().spaceOptions.shadingOpacity, quint8(10));
    QCOMPARE(m_copy->graphOptions().spaceOptions.surfaceResolution, quint8(120));
}

void TestQuickEntry::preview3DNamesTheAxesXYZ()
{
    m_copy->graphOptions().mode3D = true;
    addEntries(*m_copy, { "z=x*y" });
    RyGraphWidget named(nullptr, false, false, 1.0);
    // Copied before the titles are set, so both graphs show the same surface and axes and differ
    // in the three titles alone.
    named.graphOptions() = m_copy->graphOptions();
    named.functions() = m_copy->functions();
    RyOptionSpace3D& space = m_copy->graphOptions().spaceOptions;
    // Two titles of the user's own and one that is empty: the preview has to draw x, y and z in
    // place of all three, just as the other graph names them outright.
    space.xAxisOptions.NotateEnd = QStringLiteral("time");
    space.yAxisOptions.NotateEnd = QStringLiteral("cost");
    space.zAxisOptions.NotateEnd.clear();
    RyOptionSpace3D& plain = named.graphOptions().spaceOptions;
    plain.xAxisOptions.NotateEnd = QStringLiteral("x");
    plain.yAxisOptions.NotateEnd = QStringLiteral("y");
    plain.zAxisOptions.NotateEnd = QStringLiteral("z");

    RyGQuickEntry3DPage page(m_copy);
    RyGQuickEntry3DPage namedPage(&named);
    const QImage full = grabbed(&page);
    full.save(ryTestOutputPath(QStringLiteral("quickentry-3d.png")));
    // An empty area would make both cut-outs empty and the comparison meaningless.
    QVERIFY(!page.axesRect().isEmpty());
    const QImage axes = full.copy(page.axesRect());
    const QImage namedAxes = grabbed(&namedPage).copy(namedPage.axesRect());
    QCOMPARE(namedPage.axesRect(), page.axesRect());
    QCOMPARE(axes, namedAxes);
    // The titles differ only where the page's own edits show them.
    QCOMPARE(child<QLineEdit>(&page, "xAxis")->text(), QStringLiteral("time"));
}

QTEST_MAIN(TestQuickEntry)
#include "tst_quickentry.moc"
