#include "RyTestSupport.h"

#include "app/RyVariableWidget.h"
#include "app/VariableSliderGrid.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

RY_ALSO_DECIMAL_COMMA

// The variable row: its slider grid, the display modes in 2D and 3D, typed
// values, and starting and stopping the animation of its variable.
class TestVariableRow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sliderGrid_data();
    void sliderGrid();
    void threeDOffersWholeCurveAndDotOnly();
    void normalModeDisablesValueIn2D_data();
    void normalModeDisablesValueIn2D();
    void typedValueSnapsToGridCell();
    void typedExpressionsAndRefusals();
    void textEndingUnreadableKeepsTheValue();
    void typedTextComesBackWithItsVariable();
    void sliderWritesGridValue();
    void animateSwitchesToUpToDot();
    void normalStopsOwnAnimation();
    void tickForAnotherNameChangesNothing();
    void undefinedValueKeepsSliderInRange();

private:
    RyConstantSet* m_set = nullptr;
    RyVariableWidget* m_row = nullptr;
    RyVariable* m_x = nullptr;
};

void TestVariableRow::init()
{
    m_set = new RyConstantSet;
    m_x = m_set->variable(0);
    m_row = new RyVariableWidget(0);
    m_row->setConstantSet(m_set);
    m_row->loadWidget();
}

void TestVariableRow::cleanup()
{
    delete m_row;
    delete m_set;
}

void TestVariableRow::sliderGrid_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int intMax = std::numeric_limits<int>::max();
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("position");
    QTest::newRow("value 0 on the factory grid") << -10.0 << 10.0 << 0.25 << 0.0 << 81 << 40;
    QTest::newRow("one step past the maximum") << -10.0 << 10.0 << 0.25 << 10.25 << 81 << 81;
    QTest::newRow("truncated inside a cell") << -10.0 << 10.0 << 0.25 << 1.3 << 81 << 45;
    QTest::newRow("below the minimum") << -10.0 << 10.0 << 0.25 << -50.0 << 81 << 0;
    QTest::newRow("undefined number") << -10.0 << 10.0 << 0.25 << 1000000000001.2 << 81 << 81;
    QTest::newRow("not a number") << -10.0 << 10.0 << 0.25 << nan << 81 << 0;
    QTest::newRow("increment 0") << -10.0 << 10.0 << 0.0 << 1.0 << 0 << 0;
    QTest::newRow("negative increment") << -10.0 << 10.0 << -1.0 << 1.0 << 0 << 0;
    QTest::newRow("grid too fine for an int") << -1e300 << 1e300 << 1e-300 << 0.0 << intMax - 1 << intMax - 1;
    QTest::newRow("limits not numbers") << nan << nan << 1.0 << 0.0 << 0 << 0;
}

void TestVariableRow::sliderGrid()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    QFETCH(double, value);
    QFETCH(int, top);
    QFETCH(int, position);
    QCOMPARE(variableSliderTop(minimum, maximum, increment), top);
    QCOMPARE(variableSliderPosition(value, minimum, increment, top), position);
}

void TestVariableRow::threeDOffersWholeCurveAndDotOnly()
{
    m_row->setFor3D(true);
    m_row->loadWidget();
    QVERIFY(!m_row->ui.normal->isHidden());
    QVERIFY(!m_row->ui.addDot->isHidden());
    QVERIFY(!m_row->ui.animate->isHidden());
    QVERIFY(m_row->ui.upToDot->isHidden());
    QVERIFY(m_row->ui.justDot->isHidden());
    QVERIFY(m_row->ui.fromDot->isHidden());
    QCOMPARE(m_x->dotMode(), 0);
    QVERIFY(m_row->ui.value->isEnabled());
    QVERIFY(m_row->ui.valueSlider->isEnabled());

    m_row->setFor3D(false);
    QVERIFY(!m_row->ui.fromDot->isHidden());
}

void TestVariableRow::normalModeDisablesValueIn2D_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::newRow("add dot") << "addDot" << 1;
    QTest::newRow("up to dot") << "upToDot" << 2;
    QTest::newRow("just dot") << "justDot" << 3;
    QTest::newRow("from dot") << "fromDot" << 4;
}

void TestVariableRow::normalModeDisablesValueIn2D()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QVERIFY(m_row->ui.normal->isChecked());
    QVERIFY(!m_row->ui.value->isEnabled());
    QVERIFY(!m_row->ui.valueSlider->isEnabled());

    m_row->show();
    QSignalSpy changed(m_row, &RyVariableWidget::variableChanged);
    auto* pressed = m_row->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(m_x->dotMode(), mode);
    QVERIFY(pressed->isChecked());
    QVERIFY(!m_row->ui.normal->isChecked());
    QVERIFY(m_row->ui.value->isEnabled());
    QVERIFY(m_row->ui.valueSlider->isEnabled());
    QCOMPARE(changed.count(), 1);

    QTest::mouseClick(m_row->ui.normal, Qt::LeftButton);
    QCOMPARE(m_x->dotMode(), 0);
    QVERIFY(!m_row->ui.value->isEnabled());
}

void TestVariableRow::typedValueSnapsToGridCell()
{
    m_row->setAddDot();
    m_row->ui.value->setText(QStringLiteral("1"));
    QCOMPARE(m_row->ui.valueSlider->value(), 44);
    // 1.3 lies in the cell of position 45: the slider moves there and
    // writes that position's grid value.
    m_row->ui.value->setText(ryLocalised("1.3"));
    QCOMPARE(m_row->ui.valueSlider->value(), 45);
    QCOMPARE(m_x->valueText(), ryLocalised("1.25"));
    QCOMPARE(m_row->ui.value->text(), ryLocalised("1.25"));
    // Within the same cell the typed text stays.
    m_row->ui.value->setText(ryLocalised("1.3"));
    QCOMPARE(m_x->valueText(), ryLocalised("1.3"));
}

// An expression is read by its value and snapped like a number; a text
// that gives no number is refused, marked, and the variable keeps its value.
void TestVariableRow::typedExpressionsAndRefusals()
{
    m_row->setAddDot();
    m_row->ui.value->setText(QStringLiteral("1"));
    QCOMPARE(m_row->ui.valueSlider->value(), 44);
    // The root of 2 lies in the cell of position 45, from 1.25 to 1.5.
    m_row->ui.value->setText(QStringLiteral("sqrt(2)"));
    QCOMPARE(m_row->ui.valueSlider->value(), 45);
    QCOMPARE(m_x->valueText(), ryLocalised("1.25"));
    m_row->ui.value->setText(QStringLiteral("2x"));
    QCOMPARE(m_x->valueText(), ryLocalised("1.25"));
    QVERIFY(!m_row->ui.value->toolTip().isEmpty());
    QCOMPARE(m_row->ui.valueSlider->value(), 45);
    // Shown again, the variable's own value is not marked.
    m_row->loadWidget();
    QCOMPARE(m_row->ui.value->text(), ryLocalised("1.25"));
    QVERIFY2(m_row->ui.value->toolTip().isEmpty(), qPrintable(m_row->ui.value->toolTip()));
}

// A value typed as an expression on the slider's grid ("sqrt(1/4)", 0.5)
// in the cell the slider stands in shows as typed again when the row comes back to the variable from
// another page's; once the variable holds another value, the field shows
// that value.
void TestVariableRow::typedTextComesBackWithItsVariable()
{
    m_row->setAddDot();
    // Typed in the cell the slider stands in: the slider does not move.
    m_row->ui.value->setText(ryLocalised("0.5"));
    m_row->ui.value->setText(QStringLiteral("sqrt(1/4)"));
    QCOMPARE(m_row->ui.value->text(), QStringLiteral("sqrt(1/4)"));
    QCOMPARE(m_x->valueText(), ryLocalised("0.5"));
    RyConstantSet other;
    other.variable(0)->set(2);
    other.variable(0)->setDotMode(1);
    m_row->setConstantSet(&other);
    m_row->loadWidget();
    QCOMPARE(m_row->ui.value->text(), QStringLiteral("2"));
    m_row->setConstantSet(m_set);
    m_row->loadWidget();
    QCOMPARE(m_row->ui.value->text(), QStringLiteral("sqrt(1/4)"));
    QCOMPARE(m_x->valueText(), ryLocalised("0.5"));
    m_x->set(1.5);
    m_row->loadWidget();
    QCOMPARE(m_row->ui.value->text(), ryLocalised("1.5"));
}

// Every key applies the field: "2 3", whose start reads, leaves the
// variable at its value before the typing began, though "2" moved the
// slider and was written back on the grid.
void TestVariableRow::textEndingUnreadableKeepsTheValue()
{
    m_row->setAddDot();
    m_row->ui.value->setText(QStringLiteral("1"));
    QCOMPARE(m_row->ui.valueSlider->value(), 44);
    m_row->ui.value->selectAll();
    QTest::keyClicks(m_row->ui.value, QStringLiteral("2 3"));
    QCOMPARE(m_row->ui.value->text(), QStringLiteral("2 3"));
    QVERIFY(!m_row->ui.value->toolTip().isEmpty());
    QCOMPARE(m_x->valueText(), QStringLiteral("1"));
    QCOMPARE(m_row->ui.valueSlider->value(), 44);
    QTest::keyClick(m_row->ui.value, Qt::Key_Enter);
    QCOMPARE(m_x->valueText(), QStringLiteral("1"));
}

void TestVariableRow::sliderWritesGridValue()
{
    m_row->setAddDot();
    QSignalSpy changed(m_row, &RyVariableWidget::variableChanged);
    m_row->ui.valueSlider->setValue(81);
    QCOMPARE(m_x->valueText(), ryLocalised("10.25"));
    QCOMPARE(m_row->ui.value->text(), ryLocalised("10.25"));
    QVERIFY(changed.count() >= 1);
}

void TestVariableRow::animateSwitchesToUpToDot()
{
    m_row->show();
    QSignalSpy control(m_row, &RyVariableWidget::controlChanged);
    QTest::mouseClick(m_row->ui.animate, Qt::LeftButton);
    QVERIFY(m_set->animating());
    QCOMPARE(m_set->animatedName(), QStringLiteral("x"));
    QCOMPARE(m_x->dotMode(), 2);
    QVERIFY(m_row->ui.upToDot->isChecked());
    QVERIFY(m_row->ui.animate->isChecked());
    QVERIFY(!m_row->ui.value->isEnabled());
    m_set->animateTimer();
    QCOMPARE(m_row->ui.value->text(), m_x->valueText());

    QTest::mouseClick(m_row->ui.animate, Qt::LeftButton);
    QVERIFY(!m_set->animating());
    QCOMPARE(m_x->dotMode(), 2);
    QVERIFY(!m_row->ui.animate->isChecked());
    QVERIFY(m_row->ui.value->isEnabled());
    QCOMPARE(control.count(), 2);
}

void TestVariableRow::normalStopsOwnAnimation()
{
    m_row->animate();
    QVERIFY(m_set->animating());
    m_row->setNormal();
    QVERIFY(!m_set->animating());
    QCOMPARE(m_x->dotMode(), 0);

    // Another variable's animation is left alone.
    m_set->setAnimate(QStringLiteral("t"));
    m_row->setNormal();
    QVERIFY(m_set->animating());
}

void TestVariableRow::tickForAnotherNameChangesNothing()
{
    m_row->setAddDot();
    const QString before = m_row->ui.value->text();
    QSignalSpy changed(m_row, &RyVariableWidget::variableChanged);
    m_set->setAnimate(QStringLiteral("t"));
    m_set->animateTimer();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_row->ui.value->text(), before);
    QCOMPARE(m_x->valueText(), before);
}

void TestVariableRow::undefinedValueKeepsSliderInRange()
{
    m_row->setAddDot();
    m_row->ui.value->setText(QStringLiteral("nonsense"));
    QVERIFY(m_row->ui.valueSlider->value() >= 0);
    QVERIFY(m_row->ui.valueSlider->value() <= m_row->ui.valueSlider->maximum());
}

QTEST_MAIN(TestVariableRow)
#include "tst_variablerow.moc"
