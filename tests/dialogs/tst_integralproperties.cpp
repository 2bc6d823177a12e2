/*
 * Checks that what is typed and clicked in the integral properties dialog reaches the page's
 * integral, and that what is refused or cancelled does not. Most tests follow one path: build a
 * page, compile its entries by painting it, add an integral and make it current, construct the
 * dialog on the page, change child widgets found by object name, then press a button and read the
 * integral back. Tests that need numbers or labels repaint the page after OK and ask its integral
 * list for them. The settings are shared by the whole program run, so they are emptied around each
 * test, and the beep counter starts again at zero. Values chosen in the lists are compared by item
 * data, since list positions and function indices differ.
 */
#include "RyTestSupport.h"
#include "dialogs/MarkedFieldOk.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "dialogs/RyIntegralProperties.h"
#include "equation/RyFontSetup.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyOptionIntegral.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyShadeStyleCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include <memory>
#include <optional>

RY_ALSO_DECIMAL_COMMA

// The integral properties dialog, built on a page and driven without
// exec(): its form, the function lists by function index, the preview
// notation, what OK, Cancel and "Set As Default" write, and its picture.
class TestIntegralProperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data runs before its
    // namesake and fills the table from which that test is then run once per row.
    void typedNumbers_data();
    void typedNumbers();
    void refusedStripsSayWhy_data();
    void refusedStripsSayWhy();
    void markedFieldOnOkKeepsTheDialogOpen_data();
    void markedFieldOnOkKeepsTheDialogOpen();
    // Qt Test knows the next three by name and does not count them as tests, wherever they stand
    // among the slots: initTestCase() runs once before the first test, init() and cleanup() around
    // every test and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void formTexts_data();
    void formTexts();
    void formProperties();

    void functionListsCarryIndices();
    void integralOnALaterFunction();
    void swapFunctions();
    void nothingToIntegrate();
    void curvesOfY_data();
    void curvesOfY();
    void sumsWithSamplesOnHoles_data();
    void sumsWithSamplesOnHoles();

    void previewText_data();
    void previewText();
    void previewRepaintsAndFits();

    void okWritesEveryField();
    void lowAlphaOpensAtTen();
    void customDashPenIsKept();
    void swapBoundsChangesOnlyTheEdits();
    void setAsDefaultThenCancel();
    void withoutCurrentIntegral_data();
    void withoutCurrentIntegral();

    void picture();

private:
    // A page holding y = x^2, a polar curve and y = x, compiled, with one
    // integral from 0 to b on function `function` made current.
    static std::unique_ptr<RyGraphWidget> integralPage(int function = 0);
    // The integral that page.currentIntegral points at, looked up anew on each call, so a test
    // that changes currentIntegral gets another result afterwards.
    static RyIntegralFunction* current(const RyGraphWidget& page);
    // The integral's text that the dialog's field of that name edits.
    static QString RyIntegralFunction::*fieldText(const QString& field);
    static void clickOk(QDialog& dialog);
    static void clickCancel(QDialog& dialog);
    template <typename Widget> static Widget* child(const QObject& dialog, const char* name);

    // Raised through countBeeps() by the tests that pass it their page; init() sets it back to 0,
    // so a count belongs to one test or data row.
    int m_beeps = 0;
};

// Has to run before any page is made: init() clears whatever QSettings() stands for, so a failure
// to select the settings must stop the run here, and the fonts are installed before the first
// painting.
void TestIntegralProperties::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// Starts from empty settings, so that defaults stored by one test cannot shape the integrals of
// the next. withoutCurrentIntegral() also relies on this when it checks that no "RyG-Integral"
// group exists.
void TestIntegralProperties::init()
{
    m_beeps = 0;
    QSettings().clear();
}

// Clears again after the test, which also removes what the last test of the run stored; Qt Test
// calls this after a failed test too.
void TestIntegralProperties::cleanup()
{
    QSettings().clear();
}

// Searches the whole tree below the dialog, so widgets inside group boxes are found as well. Both
// the object name and the type must match; otherwise the result is null, and the warning puts the
// name looked for in the test log.
template <typename Widget> Widget* TestIntegralProperties::child(const QObject& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

// Goes through the real button, so the dialog's own handling of OK decides whether it closes.
// click() delivers its signals before it returns, and the callers can read dialog.result() and the
// integral on the next line.
void TestIntegralProperties::clickOk(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// Presses Cancel in the same synchronous way; the callers then check what the integral still
// holds.
void TestIntegralProperties::clickCancel(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
}

// The entries get the function indices 0 (y=x^2), 1 (the polar curve) and 2 (y=x), so `function`
// is 0 or 2 for a curve the dialog lists. The order matters: the entries are added and painted
// before an integral refers to them by index. The integral is handed to the page as a raw pointer
// and is not deleted by the tests; AddIntegral() returns its index, which becomes the current one.
std::unique_ptr<RyGraphWidget> TestIntegralProperties::integralPage(int function)
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, { QStringLiteral("y=x^2"), QStringLiteral("r=2sin(3θ)"), QStringLiteral("y=x") });
    // Painting compiles the entries: the lists read their kinds and texts.
    paintedPage(*page, 300, 200);
    auto* integral = new RyIntegralFunction(page->graphOptions().integralOptions);
    integral->functionIndex = function;
    integral->fromText = QStringLiteral("0");
    integral->toText = QStringLiteral("b");
    page->currentIntegral = page->AddIntegral(integral);
    return page;
}

// The cast lets a page taken by const reference hand out an integral that can be written to. The
// pages passed in are created non-const, so this is well defined, and several tests do set fields
// through the result before they open a dialog.
RyIntegralFunction* TestIntegralProperties::current(const RyGraphWidget& page)
{
    return const_cast<RyGraphWidget&>(page).integrals().integral(page.currentIntegral);
}

// Returns a pointer to member rather than a text, so that a test can read the same field before
// and after OK with integral->*text. Any name other than the two bounds gives the divisions, which
// means a misspelt name is not noticed here.
QString RyIntegralFunction::*TestIntegralProperties::fieldText(const QString& field)
{
    if (field == "lowBound")
        return &RyIntegralFunction::fromText;
    return field == "highBound" ? &RyIntegralFunction::toText : &RyIntegralFunction::divisions;
}

// ---------------------------------------------------------------- form

// A bound or number of strips is stored when it reads as a number, an
// expression among them; any other is refused with a mark and the stored one
// kept. A number of strips must also be a whole number of at least 1.
void TestIntegralProperties::typedNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    // Both bounds get the same seven rows. An unclosed bracket as in "sqrt(3" counts as readable,
    // whereas an empty field and "1.2.3" are refused.
    for (const char* field : { "lowBound", "highBound" }) {
        QTest::addRow("%s: sqrt(3)", field) << field << "sqrt(3)" << true;
        QTest::addRow("%s: 3^(1/2)", field) << field << "3^(1/2)" << true;
        QTest::addRow("%s: a constant", field) << field << "-2b" << true;
        QTest::addRow("%s: a word", field) << field << "abcx" << false;
        QTest::addRow("%s: empty", field) << field << "" << false;
        QTest::addRow("%s: part of a number", field) << field << "sqrt(3" << true;
        QTest::addRow("%s: two points", field) << field << "1.2.3" << false;
    }
    // An expression may stand for the number of strips, here 32, and the text is stored as typed,
    // not its value.
    QTest::addRow("divisions: 2^5") << "divisions"
                                    << "2^5" << true;
    QTest::addRow("divisions: a constant") << "divisions"
                                           << "2m" << true;
    QTest::addRow("divisions: not whole") << "divisions"
                                          << "2.5" << false;
    QTest::addRow("divisions: none") << "divisions"
                                     << "0" << false;
    QTest::addRow("divisions: a word") << "divisions"
                                       << "ten" << false;
    // Read with the page's constants, a = 9/4: a product with a fraction is
    // refused as a typed fraction is, never cut to 2 strips.
    QTest::addRow("divisions: constants giving a fraction") << "divisions"
                                                            << "abc" << false;
    // With a = 2.25 this is 4 * 2.25 = 9, a whole number although the constant itself is not one.
    QTest::addRow("divisions: constants giving a whole number") << "divisions"
                                                                << "4a" << true;
    // The largest number accepted; the next row, one higher, is the first refused, so the two pin
    // the limit from both sides.
    QTest::addRow("divisions: the most strips") << "divisions"
                                                << "100000" << true;
    QTest::addRow("divisions: more strips than are drawn") << "divisions"
                                                           << "100001" << false;
    // Sixty nines are far beyond a 64-bit integer, whose largest value is about 9.2e18, so the row
    // covers a number that must be refused without being converted to an integer that wraps round
    // into the range.
    QTest::addRow("divisions: sixty digits") << "divisions" << QString(60, QLatin1Char('9')) << false;
}

// One flag decides every check. A stored text leaves the field without style sheet or tool tip,
// lets OK close the dialog and ends up in the integral; a refused one sets both, keeps the dialog
// open and leaves the integral's old text. With "abcx" in highBound, for instance, the integral
// still holds "b" afterwards.
void TestIntegralProperties::typedNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, stored);
    std::unique_ptr<RyGraphWidget> page = integralPage();
    // Constant 0 is a, set before the dialog exists so that the rows "abc" and "4a" are judged
    // with 9/4 from the start.
    page->constants()->constant(0)->setValue(2.25);
    RyIntegralFunction* integral = page->integrals().integral(0);
    QString RyIntegralFunction::*text = fieldText(field);
    const QString before = integral->*text;
    RyIntegralProperties dialog(page.get());
    auto* edit = child<QLineEdit>(dialog, field.toLatin1().constData());
    // The stored text must open unmarked, or an empty style sheet after typing would not tell an
    // accepted text from a mark that was there already.
    QVERIFY(edit->styleSheet().isEmpty());
    // The rows are written with a point. Under a decimal comma "2.5" is typed as "2,5", and the
    // comparison after OK expects that same text, since the field is stored as typed.
    const QString shown = ryDecimalComma() ? QString(typed).replace('.', ',') : typed;
    edit->setText(shown);
    QCOMPARE(edit->styleSheet().isEmpty(), stored);
    QCOMPARE(edit->toolTip().isEmpty(), stored);
    clickOk(dialog);
    // OK with the field marked stays open.
    QCOMPARE(dialog.result() == QDialog::Accepted, stored);
    QCOMPARE(integral->*text, stored ? shown : before);
}

// A refused number of strips says why, as every field of whole numbers does:
// the range where the number is too large for the integral to draw.
void TestIntegralProperties::refusedStripsSayWhy_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tip");
    const QString whole = QStringLiteral("Not a whole number: the last value is kept");
    const QString range = QStringLiteral("Outside 1 to 100000: the last value is kept");
    QTest::newRow("a word") << "ten" << QStringLiteral("Not a number: the last value is kept");
    // Typed with the decimal sign in force, so that it is read as a number and refused for its
    // fraction.
    QTest::newRow("a fraction") << ryLocalised("2.5") << whole;
    QTest::newRow("constants giving a fraction") << "abc" << whole;
    QTest::newRow("none") << "0" << range;
    QTest::newRow("sixty digits") << QString(60, QLatin1Char('9')) << range;
    QTest::newRow("taken") << "12" << QString();
}

// Needs no OK: the tip is expected as soon as setText() has changed the field.
void TestIntegralProperties::refusedStripsSayWhy()
{
    QFETCH(QString, typed);
    QFETCH(QString, tip);
    std::unique_ptr<RyGraphWidget> page = integralPage();
    page->constants()->constant(0)->setValue(2.25);
    RyIntegralProperties dialog(page.get());
    auto* divisions = child<QLineEdit>(dialog, "divisions");
    divisions->setText(typed);
    QCOMPARE(divisions->toolTip(), tip);
}

// "Set As Default" applies the fields: OK with a field marked as refused,
// though the readable start ("2" of "2 3") was stored then, stays open at
// the field; OK with the field mended stores the mended text.
void TestIntegralProperties::markedFieldOnOkKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("field");
    for (const char* field : { "lowBound", "highBound", "divisions" })
        QTest::newRow(field) << field;
}

// Follows one field through accept, refuse and mend. "2" is typed over the old text and applied by
// "Set As Default", " 3" then turns the field into the unreadable "2 3", and after the mending to
// "7" the integral must hold "7" and not the "2" stored on the way.
void TestIntegralProperties::markedFieldOnOkKeepsTheDialogOpen()
{
    QFETCH(QString, field);
    std::unique_ptr<RyGraphWidget> page = integralPage();
    RyIntegralFunction* integral = page->integrals().integral(0);
    QString RyIntegralFunction::*text = fieldText(field);
    RyIntegralProperties dialog(page.get());
    auto* edit = child<QLineEdit>(dialog, field.toLatin1().constData());
    // With the old text selected the first key replaces it. Typed without this, the "2" would join
    // the old bound or number of strips.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2"));
    child<QPushButton>(dialog, "setAsDefault")->click();
    QTest::keyClicks(edit, QStringLiteral(" 3"));
    okAtMarkedFieldThenMended(dialog, edit, QStringLiteral("2 3"), QStringLiteral("7"));
    // A comparison that fails inside the helper returns from the helper alone, so the failure has
    // to be asked for here before going on.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(integral->*text, QStringLiteral("7"));
}

// Pairs object names with the texts they must show. The two colour buttons are listed with an
// empty text, since they carry none; a name added here must belong to a group box, a label or a
// button, the three kinds formTexts() can read.
void TestIntegralProperties::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const char* text) { QTest::newRow(name) << name << text; };
    row("label", "Calculate the integral between");
    row("label_2", "and");
    row("label_3", "from");
    row("label_4", "to");
    row("swapFunctions", "Swap");
    row("swapBounds", "Swap");
    row("showArea", "Show Area if Different");
    row("groupBox", "Style");
    row("styleIntegral", "Integral");
    row("styleMinimum", "Minimum");
    row("styleLeft", "Left");
    row("styleTrapezium", "Trapezium");
    row("styleMaximum", "Maximum");
    row("styleRight", "Right");
    row("styleSimpsonsRule", "Simpson's Rule");
    row("styleMidpoint", "Midpoint");
    row("label_5", "Divisions");
    row("groupBox_3", "Shading");
    row("ShadeColor", "");
    row("label_9", "Opacity");
    row("groupBox_2", "Pen");
    row("penColor", "");
    row("groupBox_4", "Volumes of Solids of Rotation");
    row("noRotate", "No Volume of Rotation");
    row("xRotate", "Rotate Around x Axis");
    row("yRotate", "Rotate Around y Axis");
    row("showEndCaps", "Fill Ends of Volume");
    row("setAsDefault", "Set As Default");
}

// Uses the generated form class without the dialog around it, so no page is needed. The lists hold
// one item each before the second translation; a count of 1 after it shows both that the item
// survived and that the form brings no items of its own.
void TestIntegralProperties::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // The form alone, translated a second time: the function lists stay.
    QDialog bare;
    Ui_RyIntegralProperties ui;
    ui.setupUi(&bare);
    ui.firstFunction->addItem(QStringLiteral("y=x"), 0);
    ui.secondFunction->addItem(QStringLiteral("x Axis"), -1);
    ui.retranslateUi(&bare);
    QCOMPARE(ui.firstFunction->count(), 1);
    QCOMPARE(ui.secondFunction->count(), 1);
    QObject* widget = bare.findChild<QObject*>(name);
    QVERIFY(widget);
    // A group box keeps its text in title() and a label is no button, so both are asked for first;
    // whatever is left is read as an abstract button, which covers push buttons, radio buttons,
    // check boxes and the colour buttons.
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(box->title(), text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(widget)->text(), text);
}

// Checks properties that other tests build on: the slider's lowest value of 10 is what
// lowAlphaOpensAtTen() runs into, and the two axes stand at positions 0 and 1 of the second list,
// ahead of the functions.
void TestIntegralProperties::formProperties()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    RyIntegralProperties dialog(page.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Integral Properties"));
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.isSizeGripEnabled());
    QCOMPARE(dialog.size(), QSize(633, 466));
    auto* slider = child<QSlider>(dialog, "ShadeOpacity");
    QCOMPARE(slider->minimum(), 10);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(child<QCheckBox>(dialog, "showArea")->layoutDirection(), Qt::RightToLeft);

    auto* second = child<QComboBox>(dialog, "secondFunction");
    QCOMPARE(second->itemText(0), QStringLiteral("x Axis"));
    QCOMPARE(second->itemText(1), QStringLiteral("y Axis"));
}

// ---------------------------------------------------------------- function lists

void TestIntegralProperties::functionListsCarryIndices()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    RyIntegralProperties dialog(page.get());
    auto* first = child<QComboBox>(dialog, "firstFunction");
    auto* second = child<QComboBox>(dialog, "secondFunction");
    QCOMPARE(first->count(), 2);
    const QVector<RyFunction5>& functions = page->functions();
    // As the page shows them, as typed.
    QCOMPARE(first->itemText(0), QStringLiteral("y=x^2"));
    QCOMPARE(first->itemData(0).toInt(), 0);
    QCOMPARE(first->itemText(1), QStringLiteral("y=x"));
    QCOMPARE(first->itemData(1).toInt(), 2);
    QCOMPARE(second->count(), 4);
    // The axes have negative data, which no function index can equal, so findData() serves for
    // axes and functions alike.
    const QList<int> data { -1, -2, 0, 2 };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(second->itemData(i).toInt(), data.at(i));
    QCOMPARE(second->itemText(2), QStringLiteral("y=x^2"));
    QCOMPARE(second->itemText(3), QStringLiteral("y=x"));
    QVERIFY(functions.size() == 3);
    // A new integral lies against the x axis.
    QCOMPARE(second->currentIndex(), 0);
    // An axis cannot be the first function, so there is nothing to swap while one is chosen as the
    // second.
    QVERIFY(!child<QPushButton>(dialog, "swapFunctions")->isEnabled());
}

void TestIntegralProperties::integralOnALaterFunction()
{
    // The polar curve before y = x is not listed: the positions of the list
    // and the function indices differ.
    std::unique_ptr<RyGraphWidget> page = integralPage(2);
    // A dialog that mistook the index 2 for a position would find no such item in a first list of
    // two, and one that stored the position would write 1 on OK.
    RyIntegralProperties dialog(page.get());
    auto* first = child<QComboBox>(dialog, "firstFunction");
    QCOMPARE(first->currentData().toInt(), 2);
    clickOk(dialog);
    QCOMPARE(current(*page)->functionIndex, 2);

    // Against y = x^2 as second function.
    RyIntegralProperties between(page.get());
    auto* second = child<QComboBox>(between, "secondFunction");
    // Looked up by data: function 0 stands at position 2 here, behind the two axes, while position
    // 0 is the x axis.
    second->setCurrentIndex(second->findData(0));
    clickOk(between);
    QCOMPARE(current(*page)->secondIndex, 0);
    QVERIFY(current(*page)->betweenFunctions);
    QVERIFY(!current(*page)->againstYAxis);
    RyIntegralProperties reopened(page.get());
    QCOMPARE(child<QComboBox>(reopened, "secondFunction")->currentData().toInt(), 0);
}

// Swapping exchanges the choices of the two lists and leaves the integral alone until OK. The
// second half sets the y axis against the curve: the swap must then be unavailable from the button
// and without effect when called directly.
void TestIntegralProperties::swapFunctions()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    RyIntegralProperties dialog(page.get());
    auto* first = child<QComboBox>(dialog, "firstFunction");
    auto* second = child<QComboBox>(dialog, "secondFunction");
    auto* swap = child<QPushButton>(dialog, "swapFunctions");
    second->setCurrentIndex(second->findData(2));
    QVERIFY(swap->isEnabled());
    swap->click();
    QCOMPARE(first->currentData().toInt(), 2);
    QCOMPARE(second->currentData().toInt(), 0);
    QCOMPARE(current(*page)->functionIndex, 0); // only on OK
    clickOk(dialog);
    QCOMPARE(current(*page)->functionIndex, 2);
    QCOMPARE(current(*page)->secondIndex, 0);

    RyIntegralProperties againstAxis(page.get());
    auto* axes = child<QComboBox>(againstAxis, "secondFunction");
    axes->setCurrentIndex(1);
    QVERIFY(!child<QPushButton>(againstAxis, "swapFunctions")->isEnabled());
    // Called as a method because click() does nothing on a disabled button; the dialog itself has
    // to refuse as well, leaving y=x first and the y axis second.
    againstAxis.swapFunctions();
    QCOMPARE(child<QComboBox>(againstAxis, "firstFunction")->currentData().toInt(), 2);
    QCOMPARE(axes->currentIndex(), 1);
    clickOk(againstAxis);
    QVERIFY(current(*page)->againstYAxis);
    // The y axis is not stored under its list value -2. The integral keeps -1 as second index, as
    // for the x axis, and the flag againstYAxis tells the two apart.
    QCOMPARE(current(*page)->secondIndex, -1);
    QVERIFY(!current(*page)->betweenFunctions);
}

// A page with a polar curve alone offers no first function, yet the second list still has its two
// axes. The integral starts out on function 0, and OK must replace that by -1.
void TestIntegralProperties::nothingToIntegrate()
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, { QStringLiteral("r=2sin(3θ)") });
    paintedPage(*page, 300, 200);
    auto* integral = new RyIntegralFunction(page->graphOptions().integralOptions);
    integral->functionIndex = 0;
    page->currentIntegral = page->AddIntegral(integral);
    QCOMPARE(page->currentIntegral, 0);

    RyIntegralProperties dialog(page.get());
    QCOMPARE(child<QComboBox>(dialog, "firstFunction")->count(), 0);
    QCOMPARE(child<QComboBox>(dialog, "secondFunction")->count(), 2);
    clickOk(dialog);
    // An empty combo box returns an invalid QVariant as current data, and toInt() makes 0 of it,
    // which is the polar curve's index here. The -1 shows that the empty list is told apart from a
    // choice of function 0.
    QCOMPARE(current(*page)->functionIndex, -1);
}

void TestIntegralProperties::curvesOfY_data()
{
    // The second list's item: a function index, -1 the x axis, -2 the y
    // axis; the rotation button; what the window shows.
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("rotate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("around");

    // Left empty where a row has no rotation. For the first region the width is (y + 1) - (y -
    // 1)^2 = 3y - y^2, so the area is 27/2 - 9 = 4.5; the washers give pi times the integral of (y
    // + 1)^2 - (y - 1)^4, which is pi(21 - 33/5) = 72pi/5.
    const QString none;
    // The region between x = y + 1 and x = (y - 1)^2 for y from 0 to 3.
    QTest::newRow("between, about the y axis: washers 72pi/5") << 1 << "yRotate"
                                                               << "4.5"
                                                               << "45.238934"
                                                               << "rotated around y axis";
    // Shells of radius y and width 3y - y^2: 2pi(27 - 81/4) = 27pi/2, about 42.411501.
    QTest::newRow("between, about the x axis: shells 27pi/2") << 1 << "xRotate"
                                                              << "4.5"
                                                              << "42.411501"
                                                              << "rotated around x axis";
    // Against the y axis: the region the integral of x dy measures.
    QTest::newRow("y axis, about the y axis: 21pi") << -2 << "yRotate"
                                                    << "7.5"
                                                    << "65.973446"
                                                    << "rotated around y axis";
    // Shells of radius y and width y + 1: 2pi(9 + 9/2) = 27pi. The area of the same region is 9/2
    // + 3 = 7.5.
    QTest::newRow("y axis, about the x axis: 27pi") << -2 << "xRotate"
                                                    << "7.5"
                                                    << "84.823002"
                                                    << "rotated around x axis";
    // Against the x axis: the triangle under x = y + 1, x from 1 to 4.
    QTest::newRow("x axis, flat") << -1 << "noRotate"
                                  << "4.5" << none << none;
    // The bounds 0 and 3 are values of y, and x = y + 1 turns them into x from 1 to 4. Discs of
    // radius x - 1 then give pi * 27/3 = 9pi, and the triangle's area is 3 * 3/2 = 4.5.
    QTest::newRow("x axis, about the x axis: 9pi") << -1 << "xRotate"
                                                   << "4.5"
                                                   << "28.274334"
                                                   << "rotated around x axis";
}

// Curves x = f(y) are offered, and an integral made of them in the dialog
// runs along y and turns about the axis chosen, whatever the page's size.
void TestIntegralProperties::curvesOfY()
{
    QFETCH(int, second);
    QFETCH(QString, rotate);
    QFETCH(QString, value);
    QFETCH(QString, volume);
    QFETCH(QString, around);

    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, { QStringLiteral("x=y+1"), QStringLiteral("x=(y-1)^2"), QStringLiteral("y=x") });
    paintedPage(*page, 300, 200);
    auto* integral = new RyIntegralFunction(page->graphOptions().integralOptions);
    // Starts on y=x, so that the change to a curve x = f(y) is made by the dialog and not by the
    // setup.
    integral->functionIndex = 2;
    page->currentIntegral = page->AddIntegral(integral);

    RyIntegralProperties dialog(page.get());
    auto* first = child<QComboBox>(dialog, "firstFunction");
    auto* secondList = child<QComboBox>(dialog, "secondFunction");
    // All three entries can be integrated here, so list positions and indices agree; the second
    // list has the two axes on top of them.
    QCOMPARE(first->count(), 3);
    QCOMPARE(first->itemData(0).toInt(), 0);
    QCOMPARE(first->itemData(1).toInt(), 1);
    QCOMPARE(secondList->count(), 5);
    first->setCurrentIndex(first->findData(0));
    secondList->setCurrentIndex(secondList->findData(second));
    child<QLineEdit>(dialog, "lowBound")->setText(QStringLiteral("0"));
    child<QLineEdit>(dialog, "highBound")->setText(QStringLiteral("3"));
    child<QRadioButton>(dialog, rotate.toLatin1().constData())->click();
    // Holds for every row, those against the x axis included: the preview names dy even where the
    // page's label, checked further down, ends in dx.
    QVERIFY2(dialog.previewText().contains(QStringLiteral("  dy")), qPrintable(dialog.previewText()));
    clickOk(dialog);

    RyIntegralList& list = page->integrals();
    // The exact figures must come out the same at both sizes, which a result summed over pixels
    // would not manage. SetAllChange() and the painting come before the values are read, so that
    // these belong to the size just set.
    for (const QSize size : { QSize(640, 480), QSize(1280, 900) }) {
        page->SetAllChange();
        paintedPage(*page, size.width(), size.height());
        QCOMPARE(list.Getintegral(0, page->constants()), ryLocalised(value));
        // A flat integral reports its volume as "0" while its rotation text is empty, hence the
        // replacement for the empty column.
        QCOMPARE(list.getVolume(0, page->constants()),
            ryLocalised(volume.isEmpty() ? QStringLiteral("0") : volume));
        QCOMPARE(list.getRotatedString(0), around);
        // Along y, but for the bands against the x axis, x wide.
        const QString label = list.Getequation(0, page->constants());
        QVERIFY2(
            label.endsWith(second == -1 ? QStringLiteral("dx") : QStringLiteral("dy")), qPrintable(label));
    }
    // Reopened, the dialog shows what was chosen.
    RyIntegralProperties reopened(page.get());
    QCOMPARE(child<QComboBox>(reopened, "secondFunction")->currentData().toInt(), second);
}

// A sum made in the dialog whose samples fall where the curve has a hole
// takes the hole's value, as the books work it, at any page size; one on a
// pole has no value. The values are worked by hand: Simpson's rule with the
// books' n = 4 (2 strips of the dialog) of sin(x)/x on [−π, π] is
// (π/6)(0 + 4·2/π + 2·1 + 4·2/π + 0) = 8/3 + π/3.
void TestIntegralProperties::sumsWithSamplesOnHoles_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<QString>("value");
    // Takes the texts as UTF-8, since they hold signs such as π, ² and the long minus. The value
    // passes through ryLocalised() to match the decimal sign in force; the word "Undefined" goes
    // the same way.
    const auto row = [](const char* name, const char* entry, const char* from, const char* to,
                         const char* method, const char* strips, const char* value) {
        QTest::newRow(name) << QString::fromUtf8(entry) << QString::fromUtf8(from) << QString::fromUtf8(to)
                            << method << strips << ryLocalised(value);
    };
    row("Simpson's rule of sin x/x, n = 4: 8/3 + π/3", "y = sin(x)/x", "−π", "π", "styleSimpsonsRule", "2",
        "3.713864");
    // Four strips of width π/2 sample the same five points as the Simpson row: (π/2)(0 + 2/π + 1 +
    // 2/π + 0) = 2 + π/2. The dialog thus counts one strip per width here but two widths per strip
    // for Simpson's rule.
    row("trapezium rule of sin x/x, 4 strips: 2 + π/2", "y = sin(x)/x", "-pi", "pi", "styleTrapezium", "4",
        "3.570796");
    // The single midpoint is the hole at x = 0, where the curve tends to 1, so the sum is 2 * 1.
    row("midpoint sum of sin x/x, 1 strip", "y = sin(x)/x", "-1", "1", "styleMidpoint", "1", "2");
    // Away from the hole at x = 1 the curve is x + 1. The left ends 0, 0.5, 1 and 1.5 give 0.5(1 +
    // 1.5 + 2 + 2.5) = 3.5, the third sample being the hole; the right ends give 0.5(1.5 + 2 + 2.5
    // + 3) = 4.5.
    row("left sum of (x² − 1)/(x − 1), 4 strips", "y = (x² − 1)/(x − 1)", "0", "2", "styleLeft", "4", "3.5");
    row("right sum of (x² − 1)/(x − 1), 4 strips", "y = (x² − 1)/(x − 1)", "0", "2", "styleRight", "4",
        "4.5");
    // The left ends are -1, -0.5, 0 and 0.5, and the third is the pole, where there is no limit to
    // put in.
    row("left sum of 1/x, 4 strips: a pole", "y = 1/x", "-1", "1", "styleLeft", "4", "Undefined");
}

void TestIntegralProperties::sumsWithSamplesOnHoles()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, method);
    QFETCH(QString, strips);
    QFETCH(QString, value);

    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    // The expected values need radians: there sin(x)/x tends to 1 at 0, in degrees it would tend
    // to π/180. Set before the entries are added and compiled.
    page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(*page, { entry });
    paintedPage(*page, 300, 200);
    auto* integral = new RyIntegralFunction(page->graphOptions().integralOptions);
    integral->functionIndex = 0;
    page->currentIntegral = page->AddIntegral(integral);

    RyIntegralProperties dialog(page.get());
    auto* first = child<QComboBox>(dialog, "firstFunction");
    first->setCurrentIndex(first->findData(0));
    auto* second = child<QComboBox>(dialog, "secondFunction");
    second->setCurrentIndex(second->findData(-1));
    // The method column holds the object name of a radio button, so each row picks its rule as a
    // user would.
    child<QRadioButton>(dialog, method.toLatin1().constData())->click();
    child<QLineEdit>(dialog, "lowBound")->setText(from);
    child<QLineEdit>(dialog, "highBound")->setText(to);
    child<QLineEdit>(dialog, "divisions")->setText(strips);
    clickOk(dialog);
    // Confirms that the bounds and strips were all readable. With one of them refused the dialog
    // would stay open, and the values below would be those of some other sum.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    for (const QSize size : { QSize(640, 480), QSize(1280, 900) }) {
        page->SetAllChange();
        paintedPage(*page, size.width(), size.height());
        QCOMPARE(page->integrals().Getintegral(0, page->constants()), value);
    }
}

// ---------------------------------------------------------------- preview

void TestIntegralProperties::previewText_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("suffix");
    // The second entry is a polar curve, which keeps y = a x at function index 2 and so away from
    // its list position.
    const QStringList typed { QStringLiteral("y = x² − 4"), QStringLiteral("r=2"),
        QStringLiteral("y = a x") };
    QTest::newRow("x axis") << typed << -1 << QString();
    // The one row with a suffix: the notation of the integral does not show that the region lies
    // against the y axis, so the preview adds it.
    QTest::newRow("y axis") << typed << -2 << QStringLiteral("  (y Axis)");
    QTest::newRow("function") << typed << 2 << QString();
    // Written in the program's own notation these would show as abs(x) and
    // e^(-1*x^(2)).
    QTest::newRow("a long entry") << QStringList {
        QStringLiteral("y = 1/√|x| + 1/√|x − 1| + 1/√|x − 2| + e^(−x²)")
    } << -1 << QString();
    QTest::newRow("a curve x = f(y)")
        << QStringList { QStringLiteral("x = y² − 2y"), QStringLiteral("y = x") } << 1 << QString();
}

// The preview writes the integral as the page's labels and tips do, the
// functions as the page shows them.
void TestIntegralProperties::previewText()
{
    QFETCH(QStringList, entries);
    QFETCH(int, second);
    QFETCH(QString, suffix);
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, entries);
    // Set before the painting that compiles the entries, one of which uses a.
    page->constants()->constant(QStringLiteral("a"))->setValue(2);
    paintedPage(*page, 300, 200);
    auto* integral = new RyIntegralFunction(page->graphOptions().integralOptions);
    integral->functionIndex = 0;
    // Spells out in the integral's fields what the second list says in one number: 2 becomes
    // secondIndex 2 with betweenFunctions, -2 becomes secondIndex -1 with againstYAxis, and -1
    // leaves both flags off.
    integral->secondIndex = second >= 0 ? second : -1;
    integral->betweenFunctions = second >= 0;
    integral->againstYAxis = second == -2;
    integral->fromText = QStringLiteral("0");
    integral->toText = QStringLiteral("3");
    page->currentIntegral = page->AddIntegral(integral);
    // Painted again now that the integral exists, before the dialog and the page's label are
    // compared.
    paintedPage(*page, 300, 200);
    RyIntegralProperties dialog(page.get());
    QCOMPARE(child<QComboBox>(dialog, "firstFunction")->currentText(), entries.at(0));
    const QString text = dialog.previewText();
    QVERIFY2(
        !text.contains(QLatin1String("abs(")) && !text.contains(QLatin1String("^(-1")), qPrintable(text));
    if (second == -2) {
        // In bands the page's label names the heights; the dialog names the
        // bounds and the axis.
        QCOMPARE(text,
            RyIntegralList::integralText(QStringLiteral("0"), QStringLiteral("3"),
                RyIntegralList::integrandText(page->functions().at(0), nullptr, page->constants()), false,
                page->constants())
                + suffix);
        return;
    }
    // Except against the y axis, the expected text is taken from the page itself, so the test asks
    // for agreement between dialog and page and not for one fixed wording.
    QCOMPARE(text, page->integrals().Getequation(0, page->constants()) + suffix);
}

// previewPointSize() tells which font size the last painting settled on, so it is read after the
// preview has been painted; the QTRY checks keep the event loop running until that has happened.
void TestIntegralProperties::previewRepaintsAndFits()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    RyIntegralProperties dialog(page.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(dialog.previewPointSize() > 0);
    QVERIFY(dialog.previewPointSize() <= 30);
    const double shortText = dialog.previewPointSize();

    // Typing a bound repaints the preview at once.
    auto* low = child<QLineEdit>(dialog, "lowBound");
    low->setFocus();
    // The keys land behind the "0" already in the field, which makes the bound
    // 0-1000000*pi/7+sqrt(2); the preview text is therefore expected to start with
    // "int(0-1000000".
    QTest::keyClicks(low, QStringLiteral("-1000000*pi/7+sqrt(2)"));
    QVERIFY2(
        dialog.previewText().startsWith(QStringLiteral("int(0-1000000")), qPrintable(dialog.previewText()));
    // The width is unchanged and the text much longer, so it fits at a smaller size only. The
    // preview text changes at once, the size with the next painting, hence the waiting check.
    QTRY_VERIFY(dialog.previewPointSize() < shortText);

    // A method changes nothing of the notation.
    const QString before = dialog.previewText();
    child<QRadioButton>(dialog, "styleMidpoint")->click();
    QCOMPARE(dialog.previewText(), before);

    // A frame far larger than the text: the font stops at 30 points.
    low->setText(QStringLiteral("0"));
    dialog.resize(1800, 1600);
    // grab() paints the dialog into a pixmap before it returns, so the next line can read the new
    // size without waiting.
    QVERIFY(!dialog.grab().isNull());
    QCOMPARE(dialog.previewPointSize(), 30.0);
}

// ---------------------------------------------------------------- OK, Cancel, defaults

void TestIntegralProperties::okWritesEveryField()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    countBeeps(page.get(), m_beeps);
    RyIntegralProperties dialog(page.get());
    child<QRadioButton>(dialog, "styleMidpoint")->click();
    child<QRadioButton>(dialog, "yRotate")->click();
    child<QLineEdit>(dialog, "divisions")->setText(QStringLiteral("12"));
    // The width is typed with its unit; the pen gets the bare number 1.5.
    child<QComboBox>(dialog, "penWidth")->setEditText(QStringLiteral("1.5pt"));
    child<RyColorButton>(dialog, "penColor")->setColor(QColor(200, 0, 0));
    auto* penStyle = child<RyLineStyleCombo>(dialog, "penStyle");
    // Styles are found by the Qt enum value kept as item data, so the test does not depend on the
    // order of the list.
    penStyle->setCurrentIndex(penStyle->findData(int(Qt::DashLine)));
    child<QSlider>(dialog, "ShadeOpacity")->setValue(128);
    child<RyColorButton>(dialog, "ShadeColor")->setColor(QColor(0, 0, 255));
    auto* shadeStyle = child<RyShadeStyleCombo>(dialog, "ShadeStyle");
    shadeStyle->setCurrentIndex(shadeStyle->findData(int(Qt::HorPattern)));
    child<QCheckBox>(dialog, "showArea")->setChecked(false);
    child<QCheckBox>(dialog, "showEndCaps")->setChecked(false);
    child<QLineEdit>(dialog, "highBound")->setText(ryLocalised("2.5"));
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const RyIntegralFunction* integral = current(*page);
    QCOMPARE(integral->renderType, 5);
    QCOMPARE(integral->rotation, 2);
    QCOMPARE(integral->divisions, QStringLiteral("12"));
    QCOMPARE(integral->pen.widthF(), 1.5);
    QCOMPARE(integral->pen.color(), QColor(200, 0, 0));
    QCOMPARE(integral->pen.style(), Qt::DashLine);
    // One brush colour comes from two controls: the button gives red, green and blue, the slider
    // gives the alpha of 128.
    QCOMPARE(integral->brush.color(), QColor(0, 0, 255, 128));
    QCOMPARE(integral->brush.style(), Qt::HorPattern);
    QVERIFY(!integral->showArea);
    QVERIFY(!integral->showEndCaps);
    QCOMPARE(integral->fromText, QStringLiteral("0"));
    QCOMPARE(integral->toText, ryLocalised("2.5"));
    QCOMPARE(m_beeps, 0);

    // Every method button stands for its own method.
    const QList<QPair<const char*, int>> methods { { "styleIntegral", 0 }, { "styleTrapezium", 1 },
        { "styleSimpsonsRule", 2 }, { "styleMinimum", 3 }, { "styleMaximum", 4 }, { "styleLeft", 6 },
        { "styleRight", 7 } };
    // Together with the midpoint's 5 above, the codes 0 to 7 are covered. Each round writes the
    // code through one dialog and opens another to see the same button checked, so writing and
    // reading must agree on the numbers.
    for (const auto& [name, type] : methods) {
        RyIntegralProperties again(page.get());
        child<QRadioButton>(again, name)->click();
        clickOk(again);
        QCOMPARE(current(*page)->renderType, type);
        RyIntegralProperties shown(page.get());
        QVERIFY(child<QRadioButton>(shown, name)->isChecked());
    }
}

// An alpha of 5 lies below the slider's minimum of 10, and a slider moves such a value to its
// nearest end. OK then writes the slider's value, so the alpha rises from 5 to 10 although nothing
// was edited.
void TestIntegralProperties::lowAlphaOpensAtTen()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    current(*page)->brush = QBrush(QColor(10, 20, 30, 5), Qt::SolidPattern);
    RyIntegralProperties dialog(page.get());
    QCOMPARE(child<QSlider>(dialog, "ShadeOpacity")->value(), 10);
    clickOk(dialog);
    QCOMPARE(current(*page)->brush.color(), QColor(10, 20, 30, 10));
}

void TestIntegralProperties::customDashPenIsKept()
{
    // A custom dash (as a document may hold) and a brush style the shading
    // list does not offer: both lists show no choice and OK keeps them.
    std::unique_ptr<RyGraphWidget> page = integralPage();
    current(*page)->pen.setStyle(Qt::CustomDashLine);
    current(*page)->brush.setStyle(Qt::Dense4Pattern);
    // Makes sure that the pen took the style before the dialog opens; without that the comparison
    // after OK would prove nothing.
    QCOMPARE(current(*page)->pen.style(), Qt::CustomDashLine);
    RyIntegralProperties dialog(page.get());
    // Index -1 means that no item is chosen. OK has to treat it as "leave the style alone", since
    // there is no item data to write.
    QCOMPARE(child<RyLineStyleCombo>(dialog, "penStyle")->currentIndex(), -1);
    QCOMPARE(child<RyShadeStyleCombo>(dialog, "ShadeStyle")->currentIndex(), -1);
    clickOk(dialog);
    QCOMPARE(current(*page)->pen.style(), Qt::CustomDashLine);
    QCOMPARE(current(*page)->brush.style(), Qt::Dense4Pattern);
}

// Swapping is an edit like any other: Cancel drops it and OK stores it. The stored result runs
// from 2 to -1, so a lower bound above the upper one is accepted as it stands.
void TestIntegralProperties::swapBoundsChangesOnlyTheEdits()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    current(*page)->fromText = QStringLiteral("-1");
    current(*page)->toText = QStringLiteral("2");
    RyIntegralProperties dialog(page.get());
    child<QPushButton>(dialog, "swapBounds")->click();
    QCOMPARE(child<QLineEdit>(dialog, "lowBound")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>(dialog, "highBound")->text(), QStringLiteral("-1"));
    QCOMPARE(current(*page)->fromText, QStringLiteral("-1"));
    clickCancel(dialog);
    QCOMPARE(current(*page)->fromText, QStringLiteral("-1"));
    QCOMPARE(current(*page)->toText, QStringLiteral("2"));

    RyIntegralProperties accepted(page.get());
    accepted.swapBounds();
    clickOk(accepted);
    QCOMPARE(current(*page)->fromText, QStringLiteral("2"));
    QCOMPARE(current(*page)->toText, QStringLiteral("-1"));
}

// Once "Set As Default" is pressed the fields are applied in three places: the current integral,
// the page's integral options and the settings. Cancel afterwards takes none of it back.
void TestIntegralProperties::setAsDefaultThenCancel()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    countBeeps(page.get(), m_beeps);
    RyIntegralProperties dialog(page.get());
    child<QRadioButton>(dialog, "styleTrapezium")->click();
    child<QLineEdit>(dialog, "divisions")->setText(QStringLiteral("25"));
    child<QCheckBox>(dialog, "showArea")->setChecked(false);
    child<RyColorButton>(dialog, "ShadeColor")->setColor(QColor(255, 0, 0));
    child<QSlider>(dialog, "ShadeOpacity")->setValue(90);
    child<QComboBox>(dialog, "penWidth")->setEditText(QStringLiteral("2pt"));
    child<RyColorButton>(dialog, "penColor")->setColor(QColor(0, 0, 128));
    child<QPushButton>(dialog, "setAsDefault")->click();
    clickCancel(dialog);
    // One beep for the whole sequence. In withoutCurrentIntegral() the same button is pressed with
    // no integral to apply to, and the count stays 0.
    QCOMPARE(m_beeps, 1);

    const RyIntegralFunction* integral = current(*page);
    QCOMPARE(integral->renderType, 1);
    QCOMPARE(integral->divisions, QStringLiteral("25"));
    const RyOptionIntegral& defaults = page->graphOptions().integralOptions;
    // A fresh record filled from the settings, so the values compared are those that were stored
    // and not the ones the page holds in memory.
    RyOptionIntegral stored;
    stored.readSettings(QStringLiteral("RyG-Integral"));
    // The cast gives both pointers the same type, which the braced list needs: &stored alone would
    // be a pointer to a non-const record.
    for (const RyOptionIntegral* record : { &defaults, static_cast<const RyOptionIntegral*>(&stored) }) {
        QCOMPARE(record->renderType, 1);
        QCOMPARE(record->divisions, QStringLiteral("25"));
        QVERIFY(!record->showArea);
        QCOMPARE(record->brush.color(), QColor(255, 0, 0, 90));
        QCOMPARE(record->pen.color(), QColor(0, 0, 128));
        QCOMPARE(record->pen.widthF(), 2.0);
    }
}

// The page holds a single integral, at index 0, so 4 points past the end, as an index might after
// integrals have been removed.
void TestIntegralProperties::withoutCurrentIntegral_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("none") << -1;
    QTest::newRow("stale") << 4;
}

// With no integral behind it the dialog still opens, takes input and closes, but writes nowhere:
// not to the integral at index 0, not to the settings. The same must hold with no page at all.
void TestIntegralProperties::withoutCurrentIntegral()
{
    QFETCH(int, index);
    std::unique_ptr<RyGraphWidget> page = integralPage();
    countBeeps(page.get(), m_beeps);
    // Remembered before currentIntegral is changed, because current() looks the integral up
    // through it.
    const int renderType = current(*page)->renderType;
    const QString divisions = current(*page)->divisions;
    page->currentIntegral = index;
    RyIntegralProperties dialog(page.get());
    QVERIFY(!dialog.integral());
    QCOMPARE(child<QLineEdit>(dialog, "lowBound")->text(), QString());
    child<QRadioButton>(dialog, "styleRight")->click();
    child<QLineEdit>(dialog, "divisions")->setText(QStringLiteral("3"));
    child<QPushButton>(dialog, "setAsDefault")->click();
    clickOk(dialog);
    QCOMPARE(m_beeps, 0);
    const RyIntegralFunction* integral = page->integrals().integral(0);
    QCOMPARE(integral->renderType, renderType);
    QCOMPARE(integral->divisions, divisions);
    // Proves something only because init() emptied the settings before this row.
    QVERIFY(!QSettings().childGroups().contains(QStringLiteral("RyG-Integral")));
    QVERIFY(!dialog.grab().isNull());
    // Stays at 0 even after grab() has painted the dialog: with no integral there is no text to
    // fit.
    QCOMPARE(dialog.previewPointSize(), 0.0);

    RyIntegralProperties noPage(nullptr);
    clickOk(noPage);
    QVERIFY(!noPage.grab().isNull());
    QCOMPARE(noPage.previewPointSize(), 0.0);
}

// ---------------------------------------------------------------- picture

void TestIntegralProperties::picture()
{
    std::unique_ptr<RyGraphWidget> page = integralPage();
    // The second index and betweenFunctions are set together, as OK would leave them; the integral
    // then runs between y=x^2 and y=x.
    current(*page)->secondIndex = 2;
    current(*page)->betweenFunctions = true;
    current(*page)->toText = QStringLiteral("2");
    // 2 is the code of Simpson's rule, as the list of methods in okWritesEveryField() has it.
    current(*page)->renderType = 2;
    current(*page)->divisions = QStringLiteral("8");
    current(*page)->rotation = 1;
    RyIntegralProperties dialog(page.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(dialog.previewPointSize() > 0);
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("integralproperties.png"))));
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestIntegralProperties)
#include "tst_integralproperties.moc"
