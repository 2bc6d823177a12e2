#include "KeyTyping.h"
#include "RyTestSupport.h"

#include "app/RyConstantController.h"
#include "app/RyConstantRangeWidget.h"
#include "app/RyConstantWidget.h"
#include "app/RyStopwatch.h"
#include "app/RyVolumeRevolutionWidget.h"
#include "canvas/RyGraphWidget.h"
#include "core/LoadingGeneration.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

// The constant row (value, step, jog slider, family and animate toggles),
// the animation range row and the volume-of-revolution row, each bound to a
// constant set of its own. The rows' clock is set by hand, so the 50 ms and
// 100 ms rules of the jog slider are tested without sleeping.
class TestConstantRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragMovesByWholeSteps_data();
    void dragMovesByWholeSteps();
    void dragFollowsTheTypedField_data();
    void dragFollowsTheTypedField();
    void stepOfAnExpressionKeepsEveryDigit();
    void closeMovesAreAppliedOnePositionLate();
    void actionBeforeFirstPressStartsFromValue();
    void typedValueIgnoredWhileAnotherAnimates();
    void typedNumbers_data();
    void typedNumbers();
    void loadedValueIsNotMarked();
    void expressionTypedKeyByKey_data();
    void expressionTypedKeyByKey();
    void typedTextShowsWhole_data();
    void typedTextShowsWhole();
    void textEndingUnreadableKeepsTheValue_data();
    void textEndingUnreadableKeepsTheValue();
    void animateAgainStopsAndRestoresSavedValue();
    void familyStopsAnotherAnimation();
    void tickReachesEveryRowButOnlyItsOwnReacts();
    void stepChangeAloneNotifiesNothing();
    void unboundRowIgnoresButtons();

    void speedChangeRestartsTimer();
    void rangeChangeWidensInterval();
    void volumeAnimationHidesRangeControls();
    void nothingChosenReadsNoConstant();
    void speedOneShowsAndWritesTwo();

    void volumeRowFollowsV();
    void volumeSliderWritesValueAndSaved();
    void loadedSetStartsWithWholeSolid();
    void volumeOfTextThatIsNoNumber();
    void volumeSweepKeepsLastSector();

private:
    // Drags the handle of the row's slider from the middle to `position`
    // and lets it go, with more than 100 ms since anything moved.
    static void drag(RyConstantWidget& row, int position);

    RyConstantSet* m_set = nullptr;
};

void TestConstantRows::init()
{
    RyStopwatch::setTestClock(10000);
    m_set = new RyConstantSet;
}

void TestConstantRows::cleanup()
{
    delete m_set;
    m_set = nullptr;
    RyStopwatch::releaseTestClock();
}

void TestConstantRows::drag(RyConstantWidget& row, int position)
{
    RyStopwatch::advanceTestClock(200);
    row.ui.valueSlider->setSliderDown(true);
    row.ui.valueSlider->setSliderPosition(position);
    row.ui.valueSlider->setSliderDown(false);
}

void TestConstantRows::dragMovesByWholeSteps_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("decimal step down to the end") << "1" << ryLocalised("0.1") << -15 << ryLocalised("-0.5");
    QTest::newRow("exact halves") << "1"
                                  << "1/2" << 3 << "5/2";
    QTest::newRow("multiples of pi") << "pi/4"
                                     << "pi/4" << 2 << "3pi/4";
}

void TestConstantRows::dragMovesByWholeSteps()
{
    QFETCH(QString, value);
    QFETCH(QString, step);
    QFETCH(int, position);
    QFETCH(QString, expected);
    RyConstant* a = m_set->constant(0);
    a->adjustValue(value);
    a->setSavedValueText(value);
    a->setDeltaText(step);
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QSignalSpy changed(&row, &RyConstantWidget::constantChanged);

    drag(row, position);

    QCOMPARE(row.ui.valueSlider->value(), 0); // sprung back to the middle
    QCOMPARE(row.ui.value->text(), expected);
    QCOMPARE(a->valueText(), expected);
    QCOMPARE(a->savedValueText(), expected);
    QVERIFY(changed.count() >= 1);
}

void TestConstantRows::dragFollowsTheTypedField_data()
{
    QTest::addColumn<bool>("step"); // typed into the step, else into the value
    QTest::addColumn<QString>("typed");
    // Two steps on from 3 by 1: the value reached, and the text the slider
    // writes where it is exact (empty: a decimal of every digit the value
    // needs, never one cut to six places).
    QTest::addColumn<double>("reached");
    QTest::addColumn<QString>("expected");
    const double root2 = std::sqrt(2.0);
    QTest::newRow("step: a root") << true << "sqrt(2)" << 3 + 2 * root2 << "";
    QTest::newRow("step: a root sign") << true << "\u221A2" << 3 + 2 * root2 << "";
    QTest::newRow("step: a fraction") << true << "1/2" << 4.0 << "4";
    QTest::newRow("step: a mixed number") << true << "1 1/2" << 6.0 << "6";
    QTest::newRow("value: a root") << false << "sqrt(2)" << root2 + 2 << "";
    QTest::newRow("value: a fraction") << false << "1/2" << 2.5 << "5/2";
    // Refused: the step stays 1, the value 3.
    QTest::newRow("step: two numbers") << true << "2 3" << 5.0 << "5";
    QTest::newRow("step: no value") << true << "1/0" << 5.0 << "5";
    QTest::newRow("value: two numbers") << false << "2 3" << 5.0 << "5";
}

// A step or value typed key by key into the row is what a drag of the slider
// steps by or starts from: the value the field read, as the constant stores
// it, never what an older reading of the typed text makes of it.
void TestConstantRows::dragFollowsTheTypedField()
{
    QFETCH(bool, step);
    QFETCH(QString, typed);
    QFETCH(double, reached);
    QFETCH(QString, expected);
    RyConstant* a = m_set->constant(0);
    a->setValue(3);
    a->setSavedValueText(QStringLiteral("3"));
    a->setDeltaText(QStringLiteral("1"));
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QLineEdit* field = step ? row.ui.delta : row.ui.value;
    field->selectAll();
    typeKeys(field, typed);
    QCOMPARE(field->text(), typed);
    drag(row, 2);
    QCOMPARE(a->value(), reached);
    if (!expected.isEmpty())
        QCOMPARE(a->valueText(), expected);
    QCOMPARE(row.ui.value->text(), a->valueText());
}

// A value of pi/4 stepped once by a typed sqrt(2) is pi/4 + sqrt(2) =
// 2.19961172577..., not the 2.199612 of six places; steps of decimals stay
// decimals of six places (1 + 3 x 0.1 is "1.3", not 1.3000000000000003).
void TestConstantRows::stepOfAnExpressionKeepsEveryDigit()
{
    RyConstant* a = m_set->constant(0);
    a->adjustValue(QStringLiteral("pi/4"));
    a->setSavedValueText(QStringLiteral("pi/4"));
    a->setDeltaText(QStringLiteral("1"));
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    row.ui.delta->setText(QStringLiteral("sqrt(2)"));
    drag(row, 1);
    const double sum = M_PI / 4 + std::sqrt(2.0);
    QVERIFY2(std::abs(a->value() - sum) <= 1e-15 * sum, qPrintable(a->valueText()));
    QCOMPARE(row.ui.value->text(), a->valueText());
    // Stepped back, the value is pi/4 again but for the last bit.
    drag(row, -1);
    QVERIFY2(std::abs(a->value() - M_PI / 4) <= 1e-15, qPrintable(a->valueText()));

    a->adjustValue(QStringLiteral("1"));
    row.loadWidget();
    row.ui.delta->setText(ryLocalised("0.1"));
    drag(row, 3);
    QCOMPARE(a->valueText(), ryLocalised("1.3"));
}

void TestConstantRows::closeMovesAreAppliedOnePositionLate()
{
    RyConstant* a = m_set->constant(0);
    a->setValue(1);
    a->setDeltaText("1");
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QSlider* slider = row.ui.valueSlider;
    RyStopwatch::advanceTestClock(200);
    slider->setSliderDown(true);
    slider->setSliderPosition(1);
    QCOMPARE(a->valueText(), QStringLiteral("2"));
    // 10 ms later: the move is skipped and the action applies the position
    // before it, so the value stays one step behind.
    RyStopwatch::advanceTestClock(10);
    slider->setSliderPosition(2);
    QCOMPARE(a->valueText(), QStringLiteral("2"));
    RyStopwatch::advanceTestClock(60);
    slider->setSliderPosition(3);
    QCOMPARE(a->valueText(), QStringLiteral("4"));
    slider->setSliderDown(false);
    QCOMPARE(row.ui.value->text(), QStringLiteral("4"));
}

void TestConstantRows::actionBeforeFirstPressStartsFromValue()
{
    RyConstant* a = m_set->constant(0);
    a->setValue(2);
    a->setDeltaText("1");
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    // The first action only arms the row; the second steps from the value
    // as it stands (the slider was at 1 before it).
    row.ui.valueSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(a->valueText(), QStringLiteral("2"));
    row.ui.valueSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(a->valueText(), QStringLiteral("3"));
    QCOMPARE(row.ui.value->text(), QStringLiteral("3"));
}

void TestConstantRows::typedValueIgnoredWhileAnotherAnimates()
{
    m_set->constant(0)->setValue(1);
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QSignalSpy changed(&row, &RyConstantWidget::constantChanged);

    m_set->setAnimate(QStringLiteral("b"));
    row.ui.value->setText(QStringLiteral("7"));
    QCOMPARE(m_set->constant(0)->valueText(), QStringLiteral("1"));
    QCOMPARE(changed.count(), 0);

    m_set->stopAnimation();
    row.ui.value->setText(QStringLiteral("8"));
    QCOMPARE(m_set->constant(0)->valueText(), QStringLiteral("8"));
    QCOMPARE(m_set->constant(0)->savedValueText(), QStringLiteral("8"));
    QCOMPARE(changed.count(), 1);
}

// A value or step is stored as typed where the constant reads that text as
// the value the field shows, else as its exact form, else as the shortest
// decimal text of that value; a text without a value is refused, marked,
// and the constant keeps what it had.
void TestConstantRows::typedNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("angles"); // the page's unit, -1 for no page
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::newRow("fraction") << "1/2" << -1 << "1/2";
    QTest::newRow("pi/4") << "pi/4" << -1 << "pi/4";
    QTest::newRow("decimal") << ryLocalised("0.5") << -1 << ryLocalised("0.5");
    QTest::newRow("product sign, which the constant reads too") << "2*pi" << -1 << "2*pi";
    QTest::newRow("unicode minus and pi") << "\u2212\u03C0/4" << -1 << "\u2212\u03C0/4";
    QTest::newRow("blank: the exact form") << "2 pi" << -1 << "2pi";
    QTest::newRow("root") << "sqrt(2)" << -1 << ryLocalised("1.4142135623730951");
    QTest::newRow("radical sign") << "\u221A3" << -1 << ryLocalised("1.7320508075688772");
    QTest::newRow("e times e") << "ee" << -1 << ryLocalised("7.3890560989306495");
    QTest::newRow("a variable") << "2x" << -1 << QString();
    QTest::newRow("a sum left open") << "1+" << -1 << QString();
    QTest::newRow("a sign without its operand") << "2/+3" << -1 << QString();
    QTest::newRow("0/0") << "0/0" << -1 << QString();
    QTest::newRow("1/0") << "1/0" << -1 << QString();
    QTest::newRow("-1/0") << "\u22121/0" << -1 << QString();
    // The value the page's entries give, to the last bit: the arc sine in
    // radians over π/180 rounds a unit of the last place above 30.
    QTest::newRow("asin(0.5) on a page in degrees")
        << "asin(0.5)" << int(AS_DEGREES) << ryLocalised("30.000000000000004");
    QTest::newRow("asin(0.5) on a page in radians")
        << "asin(0.5)" << int(AS_RADIANS) << ryLocalised("0.5235987755982989");
    QTest::newRow("tan(90) on a page in degrees") << "tan(90)" << int(AS_DEGREES) << QString();
    QTest::newRow("pi/4 on a page in degrees") << "pi/4" << int(AS_DEGREES) << "pi/4";
}

void TestConstantRows::typedNumbers()
{
    QFETCH(QString, typed);
    QFETCH(int, angles);
    QFETCH(QString, stored);
    m_set->constant(0)->setValue(3);
    m_set->constant(0)->setDeltaText(QStringLiteral("1"));
    RyGraphWidget page(m_set, false, false, 1.0);
    RyOptionGraph4 options = page.graphOptions();
    options.planeOptions.AngleSystem = angles;
    page.Initialize(&options);
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    if (angles >= 0)
        row.setPage(&page);
    row.loadWidget();
    row.ui.value->setText(typed);
    row.ui.delta->setText(typed);
    QCOMPARE(row.ui.value->toolTip().isEmpty(), !stored.isEmpty());
    QCOMPARE(row.ui.delta->toolTip().isEmpty(), !stored.isEmpty());
    QCOMPARE(m_set->constant(0)->valueText(), stored.isEmpty() ? QStringLiteral("3") : stored);
    QCOMPARE(m_set->constant(0)->deltaText(), stored.isEmpty() ? QStringLiteral("1") : stored);
}

// A row shows the constant it is given unmarked, also after a refused text:
// loading puts the constant's own value back in the fields.
void TestConstantRows::loadedValueIsNotMarked()
{
    m_set->constant(0)->setValue(3);
    m_set->constant(0)->setDeltaText(QStringLiteral("1"));
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QCOMPARE(row.ui.value->text(), QStringLiteral("3"));
    QVERIFY2(row.ui.value->toolTip().isEmpty(), qPrintable(row.ui.value->toolTip()));
    QVERIFY2(row.ui.delta->toolTip().isEmpty(), qPrintable(row.ui.delta->toolTip()));
    QVERIFY(row.ui.value->styleSheet().isEmpty());
    row.ui.value->setText(QStringLiteral("xyz"));
    QVERIFY(!row.ui.value->toolTip().isEmpty());
    m_set->constant(0)->setValue(4);
    row.loadWidget();
    QCOMPARE(row.ui.value->text(), QStringLiteral("4"));
    QVERIFY(row.ui.value->toolTip().isEmpty());
    QVERIFY(row.ui.value->styleSheet().isEmpty());
}

// A teacher types an expression key by key while the page repaints after
// each key, as it does, and every repaint loads the rows: what is typed
// stays in the field, and the constant takes the value of the whole text.
void TestConstantRows::expressionTypedKeyByKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("asin(0.5) in degrees") << "asin(0.5)" << ryLocalised("30.000000000000004");
    QTest::newRow("sqrt(2)") << "sqrt(2)" << ryLocalised("1.4142135623730951");
    QTest::newRow("a plain number") << ryLocalised("2.5") << ryLocalised("2.5");
}

void TestConstantRows::expressionTypedKeyByKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    m_set->constant(0)->setValue(3);
    m_set->constant(0)->setDeltaText(QStringLiteral("1"));
    RyGraphWidget page(m_set, false, false, 1.0);
    RyOptionGraph4 options = page.graphOptions();
    options.planeOptions.AngleSystem = AS_DEGREES;
    page.Initialize(&options);
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.setPage(&page);
    row.loadWidget();
    row.ui.value->selectAll();
    for (const QChar key : typed) {
        QTest::keyClicks(row.ui.value, QString(key));
        row.loadWidget();
    }
    QCOMPARE(row.ui.value->text(), typed);
    QVERIFY(row.ui.value->toolTip().isEmpty());
    QCOMPARE(m_set->constant(0)->valueText(), stored);
    // Loaded after a change from elsewhere, the field shows the new value.
    m_set->constant(0)->setValue(4);
    row.loadWidget();
    QCOMPARE(row.ui.value->text(), QStringLiteral("4"));
}

void TestConstantRows::typedTextShowsWhole_data()
{
    QTest::addColumn<bool>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whole");
    for (const bool step : { true, false }) {
        const char* field = step ? "step" : "value";
        QTest::addRow("%s: sqrt(2)", field) << step << "sqrt(2)" << true;
        QTest::addRow("%s: pi/4", field) << step << "pi/4" << true;
        QTest::addRow("%s: -3pi/4", field) << step << "-3pi/4" << true;
        // Wider than the row: its start.
        QTest::addRow("%s: sqrt(2)/7 + 1/3", field) << step << "sqrt(2)/7 + 1/3" << false;
    }
}

// A text typed into a row's field, which the row keeps, is shown whole in
// the row as the controller lays it out, in the font a desktop gives the
// window (9 points): once the field is left, and again at every load. A
// text wider than the row shows its start, never its end alone.
void TestConstantRows::typedTextShowsWhole()
{
    QFETCH(bool, step);
    QFETCH(QString, typed);
    QFETCH(bool, whole);
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSize(9);
    QApplication::setFont(desktop);
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    m_set->constant(0)->setValue(3);
    m_set->constant(0)->setDeltaText(QStringLiteral("1"));
    RyGraphWidget page(m_set, false, false, 1.0);
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.setPage(&page);
    row.resize(RyConstantController::RowWidth, RyConstantController::ConstantRowHeight);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.loadWidget();
    QLineEdit* edit = step ? row.ui.delta : row.ui.value;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    row.loadWidget();
    row.layout()->activate();
    QCOMPARE(edit->text(), typed);
    QVERIFY(edit->toolTip().isEmpty());
    row.grab().save(ryTestOutputPath(
        QStringLiteral("constantrow-%1-%2.png")
            .arg(step ? "step" : "value", QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
    // Its first character at the field's left edge, and, shown whole,
    // nothing of it beyond the right one.
    const int middle = edit->height() / 2;
    QCOMPARE(edit->cursorPositionAt(QPoint(1, middle)), 0);
    const int atRight = edit->cursorPositionAt(QPoint(edit->width() - 2, middle));
    QVERIFY2((atRight == int(typed.size())) == whole, qPrintable(QString::number(atRight)));
    // The other field keeps its room for its own text.
    QLineEdit* other = step ? row.ui.value : row.ui.delta;
    QCOMPARE(other->cursorPositionAt(QPoint(other->width() - 2, middle)), int(other->text().size()));
}

// Every key applies the field: a text whose start reads ("2" of "2 3") and
// whose whole does not leaves the constant as it was before the typing
// began, also once the field is left, and a readable text typed after it
// is taken.
void TestConstantRows::textEndingUnreadableKeepsTheValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("value: 2 3") << "value"
                                << "2 3";
    QTest::newRow("value: 5 7") << "value"
                                << "5 7";
    QTest::newRow("step: 2 3") << "delta"
                               << "2 3";
}

void TestConstantRows::textEndingUnreadableKeepsTheValue()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    RyConstant* a = m_set->constant(0);
    a->setValue(3);
    a->setDeltaText(QStringLiteral("1"));
    const QString savedBefore = a->savedValueText();
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QSignalSpy changed(&row, &RyConstantWidget::constantChanged);
    QLineEdit* edit = field == "value" ? row.ui.value : row.ui.delta;
    const auto stored = [&]() { return field == "value" ? a->valueText() : a->deltaText(); };
    const QString before = stored();
    edit->selectAll();
    // The page repaints after each key and loads the rows.
    for (const QChar key : typed) {
        QTest::keyClicks(edit, QString(key));
        row.loadWidget();
    }
    QCOMPARE(edit->text(), typed);
    QVERIFY(!edit->toolTip().isEmpty());
    QCOMPARE(stored(), before);
    QCOMPARE(a->savedValueText(), savedBefore);
    if (field == "value")
        QVERIFY(!changed.isEmpty());
    QTest::keyClick(edit, Qt::Key_Enter);
    row.loadWidget();
    QCOMPARE(stored(), before);

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4"));
    QCOMPARE(stored(), QStringLiteral("4"));
    QVERIFY(edit->toolTip().isEmpty());
}

void TestConstantRows::animateAgainStopsAndRestoresSavedValue()
{
    RyConstant* a = m_set->constant(0);
    a->setValue(1);
    a->setDeltaText("1");
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    row.show();
    QSignalSpy control(&row, &RyConstantWidget::controlChanged);

    QTest::mouseClick(row.ui.animate, Qt::LeftButton);
    QVERIFY(m_set->animating());
    QCOMPARE(m_set->animatedName(), QStringLiteral("a"));
    QVERIFY(row.ui.animate->isChecked()); // the click does not undo the row's state
    QVERIFY(!row.ui.value->isEnabled());
    QVERIFY(!row.ui.delta->isEnabled());
    m_set->animateTimer();
    QVERIFY(a->valueText() != QStringLiteral("1"));
    QCOMPARE(row.ui.value->text(), a->valueText());

    QTest::mouseClick(row.ui.animate, Qt::LeftButton);
    QVERIFY(!m_set->animating());
    QCOMPARE(a->valueText(), QStringLiteral("1"));
    QCOMPARE(row.ui.value->text(), QStringLiteral("1"));
    QVERIFY(!row.ui.animate->isChecked());
    QVERIFY(row.ui.value->isEnabled());
    QCOMPARE(control.count(), 2);
}

void TestConstantRows::familyStopsAnotherAnimation()
{
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    row.show();
    m_set->setAnimate(QStringLiteral("b"));

    QTest::mouseClick(row.ui.familyOfCurves, Qt::LeftButton);
    QVERIFY(!m_set->animating());
    QCOMPARE(m_set->familyIndex(), 0);
    QVERIFY(row.ui.familyOfCurves->isChecked());

    QTest::mouseClick(row.ui.familyOfCurves, Qt::LeftButton);
    QCOMPARE(m_set->familyIndex(), -1);
    QVERIFY(!row.ui.familyOfCurves->isChecked());
}

void TestConstantRows::tickReachesEveryRowButOnlyItsOwnReacts()
{
    m_set->constant(0)->setValue(1);
    RyConstant* b = m_set->constant(1);
    b->setValue(2);
    b->setDeltaText("1");
    RyConstantWidget rowA(0), rowB(1);
    for (RyConstantWidget* row : { &rowA, &rowB }) {
        row->setConstantSet(m_set);
        row->loadWidget();
    }
    QSignalSpy changedA(&rowA, &RyConstantWidget::constantChanged);
    QSignalSpy changedB(&rowB, &RyConstantWidget::constantChanged);
    m_set->setAnimate(QStringLiteral("b"));

    m_set->animateTimer();
    QCOMPARE(changedA.count(), 0);
    QCOMPARE(rowA.ui.value->text(), QStringLiteral("1"));
    QCOMPARE(changedB.count(), 1);
    QCOMPARE(rowB.ui.value->text(), b->valueText());
    QVERIFY(b->valueText() != QStringLiteral("2"));

    // Unbound, the row no longer follows the ticks.
    rowB.disconnectConstantSet();
    m_set->animateTimer();
    QCOMPARE(changedB.count(), 1);
}

void TestConstantRows::stepChangeAloneNotifiesNothing()
{
    RyConstantWidget row(0);
    row.setConstantSet(m_set);
    row.loadWidget();
    QSignalSpy changed(&row, &RyConstantWidget::constantChanged);
    row.ui.delta->setText(ryLocalised("0.5"));
    QCOMPARE(m_set->constant(0)->deltaText(), ryLocalised("0.5"));
    QCOMPARE(changed.count(), 0);
}

void TestConstantRows::unboundRowIgnoresButtons()
{
    RyConstantWidget row(0);
    QSignalSpy changed(&row, &RyConstantWidget::constantChanged);
    row.animate();
    row.drawFamily();
    row.ui.value->setText(QStringLiteral("3"));
    row.moveSlider(4);
    QCOMPARE(changed.count(), 0);

    // A row whose page (and set) was deleted forgets the constant too.
    auto* set = new RyConstantSet;
    row.setConstantSet(set);
    row.disconnectConstantSet();
    delete set;
    row.loadWidget();
    row.moveSlider(2);
    QCOMPARE(changed.count(), 0);
}

void TestConstantRows::speedChangeRestartsTimer()
{
    RyConstantRangeWidget row;
    row.setConstantSet(m_set);
    row.loadWidget();
    QCOMPARE(row.ui.speed->value(), 4);
    m_set->constant(0)->setDeltaText("1");
    m_set->setAnimate(QStringLiteral("a"));
    row.loadWidget();
    const QString before = row.ui.rangeInfo->text();
    QSignalSpy update(&row, &RyConstantRangeWidget::needUpdate);

    row.ui.speed->setValue(6);
    QCOMPARE(m_set->speed(), 6);
    auto* timer = m_set->findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    QCOMPARE(row.ui.rangeInfo->text(), before);
    QCOMPARE(update.count(), 1);
}

void TestConstantRows::rangeChangeWidensInterval()
{
    RyConstant* a = m_set->constant(0);
    a->setValue(1);
    a->setDeltaText("1");
    m_set->setAnimate(QStringLiteral("a"));
    RyConstantRangeWidget row;
    row.setConstantSet(m_set);
    row.loadWidget();
    QCOMPARE(row.ui.range->value(), 5);
    QCOMPARE(row.ui.rangeInfo->text(), QStringLiteral("a [-4 , 6 ] "));

    row.ui.range->setValue(10);
    QCOMPARE(m_set->steps(), 10);
    QCOMPARE(row.ui.rangeInfo->text(), QStringLiteral("a [-9 , 11 ] "));
}

void TestConstantRows::volumeAnimationHidesRangeControls()
{
    RyConstantRangeWidget row;
    row.setConstantSet(m_set);
    m_set->setAnimate(QStringLiteral("v"));
    row.loadWidget();
    for (QWidget* hidden : std::initializer_list<QWidget*> {
             row.ui.label_2, row.ui.range, row.ui.rangeInfo, row.ui.showGraduatedFamilyCurves })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!row.ui.speed->isHidden());
    QVERIFY(!row.ui.reverseAnimation->isHidden());

    m_set->setAnimate(QStringLiteral("v"));
    row.loadWidget();
    QVERIFY(!row.ui.range->isHidden());
}

void TestConstantRows::nothingChosenReadsNoConstant()
{
    RyConstantRangeWidget row;
    row.setConstantSet(m_set);
    row.loadWidget();
    QCOMPARE(row.ui.rangeInfo->text(), QStringLiteral("No Constant Selected"));

    QSignalSpy update(&row, &RyConstantRangeWidget::needUpdate);
    const bool reverse = m_set->reverse();
    const bool graded = m_set->graded();
    row.ui.reverseAnimation->click();
    row.ui.showGraduatedFamilyCurves->click();
    QCOMPARE(m_set->reverse(), !reverse);
    QCOMPARE(m_set->graded(), !graded);
    QCOMPARE(update.count(), 2);
}

void TestConstantRows::speedOneShowsAndWritesTwo()
{
    RyConstantRangeWidget row;
    row.setConstantSet(m_set);
    row.loadWidget();
    QCOMPARE(row.ui.speed->value(), 4);

    RyConstantSet slowest;
    slowest.setSpeed(1);
    row.setConstantSet(&slowest);
    row.loadWidget();
    QCOMPARE(row.ui.speed->value(), 2);
    QCOMPARE(slowest.speed(), 2);
}

void TestConstantRows::volumeRowFollowsV()
{
    RyVolumeRevolutionWidget row(6);
    row.setConstantSet(m_set);
    row.loadWidget();
    QCOMPARE(m_set->constant(6)->valueText(), QStringLiteral("36"));
    QCOMPARE(row.ui.valueSlider->maximum(), 36);
    QCOMPARE(row.ui.valueSlider->value(), 36);
}

void TestConstantRows::volumeSliderWritesValueAndSaved()
{
    RyVolumeRevolutionWidget row(6);
    row.setConstantSet(m_set);
    row.loadWidget();
    QSignalSpy changed(&row, &RyVolumeRevolutionWidget::constantChanged);
    row.ui.valueSlider->setValue(9);
    QCOMPARE(m_set->constant(6)->valueText(), QStringLiteral("9"));
    QCOMPARE(m_set->constant(6)->savedValueText(), QStringLiteral("9"));
    QCOMPARE(changed.count(), 1);
}

void TestConstantRows::loadedSetStartsWithWholeSolid()
{
    m_set->constant(6)->setValue(9);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QVERIFY(m_set->saveTo(out));
    }
    const int generation = LoadingVersion;
    LoadingVersion = 6;
    RyConstantSet loaded;
    QDataStream in(bytes);
    const bool read = loaded.loadFromV5(in);
    LoadingVersion = generation;
    QVERIFY(read);

    RyVolumeRevolutionWidget row(6);
    row.setConstantSet(&loaded);
    row.loadWidget();
    QCOMPARE(loaded.constant(6)->valueText(), QStringLiteral("36"));
    QCOMPARE(row.ui.valueSlider->value(), 36);
}

void TestConstantRows::volumeOfTextThatIsNoNumber()
{
    // The undefined number read from such a text does not fit an int: the
    // slider takes an end of its range instead of an overflowed position.
    RyVolumeRevolutionWidget row(6);
    row.setConstantSet(m_set);
    m_set->constant(6)->adjustValue(QStringLiteral("lots"));
    row.loadWidget();
    QCOMPARE(row.ui.valueSlider->value(), 36);
    m_set->constant(6)->adjustValue(QStringLiteral("-1e300"));
    row.loadWidget();
    QCOMPARE(row.ui.valueSlider->value(), 0);
}

void TestConstantRows::volumeSweepKeepsLastSector()
{
    RyVolumeRevolutionWidget row(6);
    row.setConstantSet(m_set);
    row.loadWidget();
    row.show();
    QSignalSpy control(&row, &RyVolumeRevolutionWidget::controlChanged);
    QTest::mouseClick(row.ui.animate, Qt::LeftButton);
    QCOMPARE(m_set->animatedName(), QStringLiteral("v"));
    QVERIFY(!row.ui.animate->isChecked());
    for (int i = 0; i < 3; ++i)
        m_set->animateTimer();
    const QString swept = m_set->constant(6)->valueText();
    QCOMPARE(QString::number(row.ui.valueSlider->value()), swept);
    QCOMPARE(m_set->constant(6)->savedValueText(), swept);

    QTest::mouseClick(row.ui.animate, Qt::LeftButton);
    QVERIFY(!m_set->animating());
    QCOMPARE(m_set->constant(6)->valueText(), swept);
    QVERIFY(!row.ui.animate->isChecked());
    QCOMPARE(control.count(), 2);
}

QTEST_MAIN(TestConstantRows)
#include "tst_constantrows.moc"
