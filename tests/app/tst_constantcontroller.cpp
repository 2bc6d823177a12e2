/*
 * Exercises RyConstantController, which stacks rows for constants, the animation range and
 * variables, against a real RyGraphWidget page. Page and panel are new for each test; entries go
 * into the page, and bindAndLayOut usually binds its constant set to the panel. The tests then
 * read or drive the panel's child widgets and compare them with the set, which page and panel
 * share. Two rules shape the order of calls: a set already bound is not loaded again, and
 * constantChanged is not emitted before the panel's first paint.
 */
#include "RyTestSupport.h"

#include "canvas/GraphPageSupport.h"

#include "app/RyConstantController.h"
#include "app/RyConstantRangeWidget.h"
#include "app/RyConstantWidget.h"
#include "app/RyVariableWidget.h"
#include "app/RyVolumeRevolutionWidget.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The constant controller panel bound to a page's constant set: which rows
// and headings it shows for the page, where and in which colours, its
// minimum size, binding and unbinding, and when row notifications leave it.
class TestConstantController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noPageHidesEverything();
    void pageWithoutConstantsOrVariablesIsEmpty();
    void constantsRangeAndVariableRows();
    void inactiveConstantGetsNoRow();
    void threeDPageHidesFamilyButtonsAndZRow();
    void rowsFollowTheVariablesInUse_data();
    void rowsFollowTheVariablesInUse();
    void bindingTheBoundSetReloadsNothing();
    void notificationsLeaveOnlyAfterFirstPaint();
    void controlChangeReloadsEveryRow();
    void unbindingStopsTicks();
    void picture();

private:
    // The page's active constants found and the panel bound and laid out.
    void bindAndLayOut();
    QList<QWidget*> shownChildren() const;

    RyGraphWidget* m_page = nullptr;
    RyConstantController* m_panel = nullptr;
};

void TestConstantController::initTestCase()
{
    // A failure here makes QtTest skip the test functions, so none of them runs without the
    // settings.
    QVERIFY(ryUseProgramSettings());
}

void TestConstantController::init()
{
    // QtTest calls init() before each test function and again for each data row, so entries and
    // bindings do not carry over.
    m_page = new RyGraphWidget(nullptr, false, false, 1.0);
    m_panel = new RyConstantController;
}

void TestConstantController::cleanup()
{
    // The panel goes first, while the page whose set it may still be bound to exists.
    delete m_panel;
    delete m_page;
}

void TestConstantController::bindAndLayOut()
{
    m_page->FindActiveConstants(*m_page->constants());
    // Binding a set that is already bound reloads nothing, so the panel is unbound first; the rows
    // then load what the search above found.
    m_panel->disconnectConstants();
    m_panel->setConstants(m_page->constants());
    m_panel->setGraphWidget(m_page);
    m_panel->updateLayout();
}

QList<QWidget*> TestConstantController::shownChildren() const
{
    QList<QWidget*> shown;
    // Direct children only, so the fields and buttons inside a row are not counted. isHidden() is
    // used because isVisible() is false for every child as long as the panel itself is not shown.
    for (QWidget* child : m_panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            shown.append(child);
    }
    return shown;
}

void TestConstantController::noPageHidesEverything()
{
    // Nothing has been bound yet: the panel keeps its width of 169 and its height shrinks to 0.
    m_panel->updateLayout();
    QVERIFY(shownChildren().isEmpty());
    QCOMPARE(m_panel->minimumSize(), QSize(169, 0));
}

void TestConstantController::pageWithoutConstantsOrVariablesIsEmpty()
{
    // Points with plain numbers use neither a constant nor a variable, so a bound panel must look
    // just like an unbound one.
    addEntries(*m_page, { "(1,2)", "(3,-1)" });
    bindAndLayOut();
    QVERIFY(shownChildren().isEmpty());
    QCOMPARE(m_panel->minimumSize(), QSize(169, 0));
}

static QColor rowColour(QWidget* row)
{
    // Reads the colour from the palette rather than from pixels, so the row need not be painted.
    return row->palette().brush(QPalette::Active, QPalette::Window).color();
}

void TestConstantController::constantsRangeAndVariableRows()
{
    // Here a and b fill constant rows 0 and 1, and x fills variable row 0.
    addEntries(*m_page, { "y=a x^2+b" });
    bindAndLayOut();

    const QList<QWidget*> expected = { m_panel->constantsHeading(), m_panel->constantRow(0),
        m_panel->constantRow(1), m_panel->animationHeading(), m_panel->rangeRow(),
        m_panel->variablesHeading(), m_panel->variableRow(0) };
    QList<QWidget*> shown = shownChildren();
    // findChildren() does not return widgets by position, so they are sorted by their top edge to
    // compare the order seen on screen.
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QCOMPARE(shown, expected);

    QCOMPARE(rowColour(m_panel->constantRow(0)), RyConstantController::darkGreen());
    QCOMPARE(rowColour(m_panel->constantRow(1)), RyConstantController::lightGreen());
    QCOMPARE(rowColour(m_panel->rangeRow()), RyConstantController::darkGreen());
    QCOMPARE(rowColour(m_panel->variableRow(0)), RyConstantController::darkBlue());
    QCOMPARE(m_panel->constantRow(1)->ui.constantName->text(), QStringLiteral("b ="));
    QCOMPARE(m_panel->variableRow(0)->ui.variableName->text(), QStringLiteral("x ="));

    // The two constant rows, the range row and the variable row add up to 56 + 56 + 90 + 83 = 285;
    // the three headings come on top, measured because their height depends on the font.
    const int height = m_panel->constantsHeading()->height() + 56 + 56 + m_panel->animationHeading()->height()
        + 90 + m_panel->variablesHeading()->height() + 83;
    QCOMPARE(m_panel->minimumSize(), QSize(169, height));
    // The rows stack without gaps, each 169 wide.
    QCOMPARE(m_panel->constantRow(0)->geometry(), QRect(0, m_panel->constantsHeading()->height(), 169, 56));
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the 1 added to reach
    // the panel's lower edge.
    QCOMPARE(m_panel->variableRow(0)->geometry().bottom() + 1, height);
    QCOMPARE(m_panel->constantsHeading()->pos(), QPoint(0, 0));
    QCOMPARE(m_panel->constantsHeading()->size(), m_panel->constantsHeading()->sizeHint());
    QVERIFY(!m_panel->constantRow(0)->ui.familyOfCurves->isHidden());
}

void TestConstantController::inactiveConstantGetsNoRow()
{
    addEntries(*m_page, { "y=a x+b" });
    m_page->FindActiveConstants(*m_page->constants());
    // The flag has to be cleared between the search for active constants and the layout;
    // bindAndLayOut does both in one go, so the steps are written out here.
    m_page->constants()->constant(1)->setActive(false);
    m_panel->setConstants(m_page->constants());
    m_panel->setGraphWidget(m_page);
    m_panel->updateLayout();
    QVERIFY(!m_panel->constantRow(0)->isHidden());
    QVERIFY(m_panel->constantRow(1)->isHidden());
}

void TestConstantController::threeDPageHidesFamilyButtonsAndZRow()
{
    // An entry for z in x and y puts the page in 3D mode: x and y get rows, while z, the result,
    // gets none.
    addEntries(*m_page, { "z=a x+y" });
    bindAndLayOut();
    QVERIFY(m_page->in3DMode());
    QVERIFY(!m_panel->constantRow(0)->isHidden());
    QVERIFY(m_panel->constantRow(0)->ui.familyOfCurves->isHidden());
    QVERIFY(!m_panel->variableRow(0)->isHidden());
    QVERIFY(!m_panel->variableRow(1)->isHidden());
    QVERIFY(m_panel->variableRow(2)->isHidden()); // z
    QVERIFY(m_panel->variableRow(0)->for3D());
    QVERIFY(m_panel->variableRow(0)->ui.fromDot->isHidden());
}

void TestConstantController::rowsFollowTheVariablesInUse_data()
{
    QTest::addColumn<QString>("entry");
    // The index of the one variable row expected to show. It is the variable the curve runs over,
    // not the one solved for: "x=y^2" gives 1, for y, and "r=2" gives 5, for theta, although the
    // text never mentions it.
    QTest::addColumn<int>("variable");
    QTest::newRow("y = f(x)") << "y=x^2" << 0;
    QTest::newRow("x = f(y)") << "x=y^2" << 1;
    QTest::newRow("theta = f(r)") << "th=r" << 3;
    QTest::newRow("parametric in t") << "x=cos(t); y=sin(t)" << 4;
    QTest::newRow("polar r = f(theta)") << "r=2" << 5;
}

void TestConstantController::rowsFollowTheVariablesInUse()
{
    QFETCH(QString, entry);
    QFETCH(int, variable);
    addEntries(*m_page, { entry });
    bindAndLayOut();
    QVERIFY(m_panel->constantsHeading()->isHidden());
    // The range row stays even without a constant, unlike the constants heading.
    QVERIFY(!m_panel->rangeRow()->isHidden());
    // All six rows are checked, so a surplus row fails as well as a missing one: for variable 1,
    // row 1 must be shown and rows 0 and 2 to 5 hidden.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m_panel->variableRow(i)->isHidden(), i != variable);
}

void TestConstantController::bindingTheBoundSetReloadsNothing()
{
    addEntries(*m_page, { "y=a x" });
    bindAndLayOut();
    RyConstant* a = m_page->constants()->constant(0);
    const QString shown = m_panel->constantRow(0)->ui.value->text();
    // The constant now differs from what the row shows, so a reload by the next call would put 7
    // in the field and be noticed.
    a->adjustValue(QStringLiteral("7"));
    m_panel->setConstants(m_page->constants());
    QCOMPARE(m_panel->constantRow(0)->ui.value->text(), shown);

    // Nor is anything connected twice: one typed value, one notification.
    m_panel->grab();
    // The spy starts after grab(), since before a first paint the count would stay 0 and prove
    // nothing; a doubled connection would make it 2.
    QSignalSpy changed(m_panel, &RyConstantController::constantChanged);
    m_panel->constantRow(0)->ui.value->setText(QStringLiteral("3"));
    QCOMPARE(changed.count(), 1);
}

void TestConstantController::notificationsLeaveOnlyAfterFirstPaint()
{
    addEntries(*m_page, { "y=a x" });
    bindAndLayOut();
    QSignalSpy changed(m_panel, &RyConstantController::constantChanged);
    m_panel->constantRow(0)->ui.value->setText(QStringLiteral("2"));
    m_panel->rangeRow()->ui.range->setValue(7);
    // Only the signal is held back: the typed 2 has already reached the constant.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_page->constants()->constant(0)->valueText(), QStringLiteral("2"));

    // grab() renders the panel into a pixmap, which counts as its first paint without showing a
    // window.
    m_panel->grab();
    m_panel->constantRow(0)->ui.value->setText(QStringLiteral("3"));
    QCOMPARE(changed.count(), 1);
    m_panel->rangeRow()->ui.range->setValue(8);
    QCOMPARE(changed.count(), 2);
}

void TestConstantController::controlChangeReloadsEveryRow()
{
    addEntries(*m_page, { "y=a x+b" });
    bindAndLayOut();
    RyConstantSet* set = m_page->constants();
    m_panel->constantRow(1)->animate();
    QCOMPARE(set->animatedName(), QStringLiteral("b"));
    // The range row and row b learnt of it through the panel.
    QCOMPARE(m_panel->rangeRow()->ui.rangeInfo->text(), set->rangeString());
    QVERIFY(m_panel->constantRow(1)->ui.animate->isChecked());
    // Asking row a for its family ends the animation of b, so row b must uncheck its button and
    // unlock its value field although it was not touched itself.
    m_panel->constantRow(0)->drawFamily();
    QVERIFY(!set->animating());
    QVERIFY(!m_panel->constantRow(1)->ui.animate->isChecked());
    QVERIFY(m_panel->constantRow(1)->ui.value->isEnabled());
    QVERIFY(m_panel->constantRow(0)->ui.familyOfCurves->isChecked());
}

void TestConstantController::unbindingStopsTicks()
{
    addEntries(*m_page, { "y=a x" });
    bindAndLayOut();
    RyConstantSet* set = m_page->constants();
    set->constant(0)->setDeltaText("1");
    set->setAnimate(QStringLiteral("a"));
    m_panel->disconnectConstants();
    QVERIFY(!m_panel->constantSet());
    const QString before = m_panel->constantRow(0)->ui.value->text();
    // Called by hand in place of waiting for the timer. With a step of 1 the tick would change the
    // text of a row still bound.
    set->animateTimer();
    QCOMPARE(m_panel->constantRow(0)->ui.value->text(), before);
    set->stopAnimation();

    // A second page's set takes the rows over.
    RyGraphWidget other(nullptr, false, false, 1.0);
    other.constants()->constant(0)->setValue(5);
    m_panel->setConstants(other.constants());
    QCOMPARE(m_panel->constantRow(0)->ui.value->text(), QStringLiteral("5"));
    // The other page is local and dies at the end of this function, before cleanup() deletes the
    // panel, so the panel must let go of its set here.
    m_panel->disconnectConstants();
}

void TestConstantController::picture()
{
    addEntries(*m_page, { "y=a sin(b x)", "x=cos(t); y=sin(t)" });
    // Values and steps are set before binding, so the rows load them with the rest.
    RyConstantSet* set = m_page->constants();
    set->constant(0)->setValue(2);
    set->constant(0)->setDeltaText("1/2");
    set->constant(1)->setDeltaText(ryLocalised("0.1"));
    bindAndLayOut();
    m_panel->constantRow(0)->drawFamily();
    m_panel->resize(m_panel->minimumSize());
    m_panel->show();
    const QImage image = m_panel->grab().toImage();
    QVERIFY(image.save(ryTestOutputPath(QStringLiteral("constant-controller.png"))));
    QCOMPARE(image.size(), m_panel->minimumSize());
    // The first row is tinted green, not left white.
    const QColor tint = image.pixelColor(2, m_panel->constantRow(0)->y() + 2);
    // White has equal red and green, so more green than red rules it out without fixing an exact
    // shade.
    QVERIFY2(tint.green() > tint.red(), qPrintable(tint.name()));
}

QTEST_MAIN(TestConstantController)
#include "tst_constantcontroller.moc"
