/*
 * Exercises RyTableProperties against a live RyGraphWidget and checks that what a user does in the
 * form ends up in the table, the page and the settings. A typical test gets a page from
 * tablePage(), builds the dialog on it, works the widgets found by object name through child(),
 * and reads the outcome back through current(). The page's current table index, and any change to
 * the table the dialog is meant to show at the start, have to be in place before the dialog is
 * constructed. Tests share the program's QSettings and the beep counter, so init() resets both
 * before each test and each data row.
 */
#include "RyTestSupport.h"
#include "dialogs/MarkedFieldOk.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "dialogs/RyTableProperties.h"
#include "equation/RyFontSetup.h"
#include "overlays/RyTableOfValues.h"
#include "widgets/RyColorButton.h"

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

// The table of values properties dialog, built on a page and driven without
// exec(): its form, what it shows, the live apply of styles and
// "Automatic", what OK and "Set As Default" write, the sample and a picture.
class TestTableProperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase() runs once before the first test, init()
    // and cleanup() run around every test function and every row of its data.
    void initTestCase();
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table of rows for the slot without that ending,
    // which then runs once per row.
    void formTexts();
    void showsTheTable();
    void styleAppliesAtOnce();
    void automaticEnablesTheValues();
    void fontSizes_data();
    void fontSizes();
    void typedSizeIsNotCompleted();
    void numbers_data();
    void numbers();
    void typedNumbers_data();
    void typedNumbers();
    void markedFieldOnOkKeepsTheDialogOpen_data();
    void markedFieldOnOkKeepsTheDialogOpen();
    void setAsDefaultStoresTheLook();
    void sample();
    void withoutCurrentTable_data();
    void withoutCurrentTable();
    void picture();

private:
    // A page holding y = x^2 and one table of it, made current: style 2,
    // automatic off, 3 places, a 1-point pen, background alpha 200.
    static std::unique_ptr<RyGraphWidget> tablePage();
    // The table the page counts as current, returned as a plain pointer into the page: it must not
    // be deleted, nor used after the page is gone.
    static RyTableOfValues* current(const RyGraphWidget& page);
    static void clickOk(QDialog& dialog);
    // Finds a widget of the form by its type and object name. A miss gives a warning and null, and
    // callers use the result unchecked, so the warning is what tells which name was renamed in the
    // form.
    template <typename Widget> static Widget* child(const QObject& dialog, const char* name);

    // Passed by reference to countBeeps() in the tests that care whether the page beeped; init()
    // sets it back to 0.
    int m_beeps = 0;
};

// A failing QVERIFY here keeps Qt Test from running any of the tests, so none of them clears or
// writes settings before ryUseProgramSettings() has succeeded.
void TestTableProperties::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// Settings are cleared before the page is made, so a look stored by "Set As Default" in one test
// cannot be read back in the next.
void TestTableProperties::init()
{
    m_beeps = 0;
    QSettings().clear();
}

// Runs after a failed test as well, so a test that stops halfway still leaves no stored look
// behind.
void TestTableProperties::cleanup()
{
    QSettings().clear();
}

template <typename Widget> Widget* TestTableProperties::child(const QObject& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

// click() delivers the signal before it returns, so a caller can check dialog.result() and the
// table on the next line.
void TestTableProperties::clickOk(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// The known starting point for the tests. Places, "Automatic" and style differ from those of a
// fresh RyTableOfValues, which shows 6 places, automatic on and another style, so a dialog showing
// its own defaults instead of the table's values would be noticed. Rows that expect a refusal
// compare with these numbers: 3 places, count 7, heading size 11.
std::unique_ptr<RyGraphWidget> TestTableProperties::tablePage()
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, { QStringLiteral("y=x^2") });
    auto* table = new RyTableOfValues;
    // Index 0 is the y=x^2 entry added just above, so the entry has to come first.
    table->functionIndex = 0;
    table->options.style = 2;
    table->automatic = false;
    table->start = QStringLiteral("-2");
    table->increment = QStringLiteral("0.5");
    table->count = 7;
    table->options.decimalPlaces = 3;
    table->options.pen = RyPen(QColor(0, 0, 0));
    table->options.pen.setWidthF(1.0);
    table->options.backgroundBrush = QBrush(QColor(255, 250, 205, 200));
    table->options.headerFont.setPointSizeF(11);
    // AddTableOfValues() takes the raw pointer and its result serves as the index of the current
    // table, the one current() looks up later.
    page->currentTableOfValues = page->AddTableOfValues(table);
    return page;
}

// Valid only while currentTableOfValues is a real index. The const_cast lets callers hand in a
// const reference and still get a table they can change; the pages themselves come from
// tablePage() and are not const.
RyTableOfValues* TestTableProperties::current(const RyGraphWidget& page)
{
    return static_cast<RyTableOfValues*>(
        const_cast<RyGraphWidget&>(page).tablesOfValues().at(page.currentTableOfValues));
}

void TestTableProperties::formTexts()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableProperties dialog(page.get());
    QCOMPARE(dialog.objectName(), QStringLiteral("RyTableProperties"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table of Values Properties"));
    // Form order: every text-bearing widget of the form, as created.
    QStringList texts;
    // findChildren() lists a widget before its own children and siblings in creation order, so a
    // group's title comes ahead of its contents: "Style", "Vertical", then the four vertical
    // styles. Push buttons other than "setAsDefault" are passed over, which leaves OK and its
    // neighbours out of the list.
    for (QObject* object : dialog.findChildren<QObject*>()) {
        if (auto* box = qobject_cast<QGroupBox*>(object))
            texts << box->title();
        else if (auto* label = qobject_cast<QLabel*>(object))
            texts << label->text();
        else if (qobject_cast<QRadioButton*>(object) || qobject_cast<QCheckBox*>(object)
            || object->objectName() == QLatin1String("setAsDefault"))
            texts << qobject_cast<QAbstractButton*>(object)->text();
    }
    const QStringList expected { "Style", "Vertical", "Line", "Tee", "Ladder", "Grid", "Horizontal", "Line",
        "Tee", "Ladder", "Grid", "Entries", "Automatic", "Decimal Places", "Start From", "Increment", "Count",
        "Shading", "Opacity", "Pen", "Heading", "Entries", "Set Color From Function", "Set As Default" };
    QCOMPARE(texts, expected);
    // The colour buttons are not part of the list above, so their lack of a caption is checked by
    // itself.
    for (const char* name : { "ShadeColor", "penColor", "FontColor", "FontColor_2" })
        QCOMPARE(child<RyColorButton>(dialog, name)->text(), QString());
    QCOMPARE(child<QSlider>(dialog, "ShadeOpacity")->minimum(), 10);
    QCOMPARE(child<QSlider>(dialog, "ShadeOpacity")->maximum(), 255);
}

void TestTableProperties::showsTheTable()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableProperties dialog(page.get());
    // Style 2 is the vertical ladder. The horizontal styles have the same names with "_2" added,
    // so both are checked to tell the two groups apart.
    QVERIFY(child<QRadioButton>(dialog, "ladder")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "ladder_2")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "Automatic")->isChecked());
    for (const char* name : { "startFrom", "increment", "count" })
        QVERIFY(child<QLineEdit>(dialog, name)->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, "decimalPlace")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(dialog, "startFrom")->text(), QStringLiteral("-2"));
    QCOMPARE(child<QLineEdit>(dialog, "increment")->text(), QStringLiteral("0.5"));
    QCOMPARE(child<QLineEdit>(dialog, "count")->text(), QStringLiteral("7"));
    // The slider works in alpha units, not percent: the brush's alpha of 200 appears as 200.
    QCOMPARE(child<QSlider>(dialog, "ShadeOpacity")->value(), 200);
    QCOMPARE(child<QComboBox>(dialog, "penWidth")->currentText(), QStringLiteral("1pt"));
    QCOMPARE(child<QComboBox>(dialog, "FontSize")->currentText(), QStringLiteral("11"));

    // A table with the factory look.
    auto* fresh = new RyTableOfValues;
    // Only the function is set; everything else stays as the constructor of RyTableOfValues leaves
    // it. The new table becomes current before the second dialog is built, because that dialog is
    // to show this one.
    fresh->functionIndex = 0;
    page->currentTableOfValues = page->AddTableOfValues(fresh);
    RyTableProperties factory(page.get());
    QVERIFY(child<QRadioButton>(factory, "grid_2")->isChecked());
    QVERIFY(child<QCheckBox>(factory, "Automatic")->isChecked());
    QVERIFY(!child<QLineEdit>(factory, "count")->isEnabled());
    QCOMPARE(child<QLineEdit>(factory, "decimalPlace")->text(), QStringLiteral("6"));
}

void TestTableProperties::styleAppliesAtOnce()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableProperties dialog(page.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Setting the text is followed by no OK; the click on "tee" is what has to carry the 4 into
    // the table along with the style.
    child<QLineEdit>(dialog, "decimalPlace")->setText(QStringLiteral("4"));
    child<QRadioButton>(dialog, "tee")->click();
    QCOMPARE(current(*page)->options.style, 1);
    QCOMPARE(current(*page)->options.decimalPlaces, 4); // every widget applied
    // The table is compared directly after the click, but the sample is given time: QTRY_COMPARE
    // keeps the event loop running until the sample has the new style or the wait runs out.
    QTRY_COMPARE(dialog.sample().options.style, 1);
    // Rejecting does not take back what was applied live, so the style is still 1 afterwards.
    dialog.reject();
    QCOMPARE(current(*page)->options.style, 1);
}

void TestTableProperties::automaticEnablesTheValues()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    // Switched on before the dialog exists, so the box starts checked and the first click turns it
    // off.
    current(*page)->automatic = true;
    RyTableProperties dialog(page.get());
    auto* automatic = child<QCheckBox>(dialog, "Automatic");
    QVERIFY(!child<QLineEdit>(dialog, "startFrom")->isEnabled());
    automatic->click();
    QVERIFY(!current(*page)->automatic);
    for (const char* name : { "startFrom", "increment", "count" })
        QVERIFY(child<QLineEdit>(dialog, name)->isEnabled());
    automatic->click();
    QVERIFY(current(*page)->automatic);
    QVERIFY(!child<QLineEdit>(dialog, "count")->isEnabled());
}

void TestTableProperties::fontSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::newRow("bare") << "10" << 10.0;
    QTest::newRow("centimetre") << "1cm" << 28.3465;
    // Refused: the field is marked, and OK stays open and applies nothing.
    QTest::newRow("zero keeps") << "0" << 11.0;
    QTest::newRow("no length keeps") << "big" << 11.0;
    QTest::newRow("two numbers keep") << "2 3" << 11.0;
}

void TestTableProperties::fontSizes()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    std::unique_ptr<RyGraphWidget> page = tablePage();
    // Bold is set so that the last check can show that a new size changes the size alone and
    // leaves the rest of the font as it was.
    current(*page)->options.headerFont.setBold(true);
    RyTableProperties dialog(page.get());
    child<QComboBox>(dialog, "FontSize")->setEditText(text);
    clickOk(dialog);
    // The row's name decides the expectation: "zero keeps" and "two numbers keep" both contain
    // "keep", "bare" does not.
    const bool refused = QByteArray(QTest::currentDataTag()).contains("keep");
    QCOMPARE(child<QComboBox>(dialog, "FontSize")->lineEdit()->toolTip().isEmpty(), !refused);
    // An untouched dialog has result 0, so 0 here means that OK did not close it.
    QCOMPARE(dialog.result(), refused ? 0 : int(QDialog::Accepted));
    // The tolerance covers the rounding of 28.3465 in the data row.
    QVERIFY2(qAbs(current(*page)->options.headerFont.pointSizeF() - points) < 0.01,
        qPrintable(QString::number(current(*page)->options.headerFont.pointSizeF())));
    QVERIFY(current(*page)->options.headerFont.bold());
}

// A size typed into the heading's box, key by key as a person types, is the
// size stored: the box completes nothing from its list, so a typed "2"
// never becomes the listed "20" at Tab.
void TestTableProperties::typedSizeIsNotCompleted()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableProperties dialog(page.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* size = child<QComboBox>(dialog, "FontSize");
    // Without a listed "20" there would be nothing to complete "2" to, and the test would pass
    // without proving anything.
    QVERIFY(size->findText(QStringLiteral("20")) >= 0);
    QLineEdit* edit = size->lineEdit();
    edit->setFocus();
    // With the old "11" selected, the first key replaces it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2"));
    QCOMPARE(size->currentText(), QStringLiteral("2"));
    // Tab leaves the field, the second moment at which a completion could replace the typed text;
    // the first is the key press checked above.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(size->currentText(), QStringLiteral("2"));
    QVERIFY(edit->toolTip().isEmpty());
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(current(*page)->options.headerFont.pointSizeF(), 2.0);
}

// Each row fills both fields, and one refused field keeps both stored values: with "40" places the
// good count "12" is not stored, and with a count of 100000000 the good "2" places are not either.
// Negative places are accepted, as the row storing -2 shows. 99999999999 lies beyond 2147483647,
// the largest 32-bit int, and must not wrap round to some smaller number.
void TestTableProperties::numbers_data()
{
    QTest::addColumn<QString>("places");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("storedPlaces");
    QTest::addColumn<int>("storedCount");
    QTest::newRow("fractions keep") << "2.9"
                                    << "4.7" << 3 << 7;
    QTest::newRow("e keeps") << "1e1"
                             << "1e1" << 3 << 7;
    QTest::newRow("negative places") << "-2"
                                     << "2" << -2 << 2;
    QTest::newRow("no number keeps") << "x"
                                     << "x" << 3 << 7;
    // A number the table cannot draw is refused with a mark, never cut to
    // the nearest it can: ten places at most, 10000 entries.
    QTest::newRow("places beyond ten") << "40"
                                       << "12" << 3 << 7;
    QTest::newRow("most places and entries") << "10"
                                             << "10000" << 10 << 10000;
    QTest::newRow("entries beyond those drawn") << "2"
                                                << "100000000" << 3 << 7;
    QTest::newRow("beyond 32 bits keeps") << "99999999999"
                                          << "-99999999999" << 3 << 7;
}

void TestTableProperties::numbers()
{
    QFETCH(QString, places);
    QFETCH(QString, count);
    QFETCH(int, storedPlaces);
    QFETCH(int, storedCount);
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableProperties dialog(page.get());
    // The rows are written with a point; where the comma is the decimal sign, "2.9" is typed as
    // "2,9", so the row still tests a fraction and not a foreign separator.
    child<QLineEdit>(dialog, "decimalPlace")->setText(ryDecimalComma() ? places.replace('.', ',') : places);
    child<QLineEdit>(dialog, "count")->setText(ryDecimalComma() ? count.replace('.', ',') : count);
    clickOk(dialog);
    QCOMPARE(current(*page)->options.decimalPlaces, storedPlaces);
    QCOMPARE(current(*page)->count, storedCount);
}

// A start or increment is stored when it reads as a number, an expression
// among them; any other is refused with a mark and the stored one kept.
void TestTableProperties::typedNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    for (const char* field : { "startFrom", "increment" }) {
        QTest::addRow("%s: ln(2)/0.3", field) << field << ryLocalised("ln(2)/0.3") << true;
        QTest::addRow("%s: \u221A2", field) << field << "\u221A2" << true;
        QTest::addRow("%s: pi/4", field) << field << "pi/4" << true;
        QTest::addRow("%s: a variable", field) << field << "2x" << false;
        QTest::addRow("%s: empty", field) << field << "" << false;
        QTest::addRow("%s: unclosed sum", field) << field << "1+" << false;
    }
}

void TestTableProperties::typedNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, stored);
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableOfValues* table = current(*page);
    // The stored text, "-2" or "0.5", noted before the dialog can touch the table.
    const QString before = field == "startFrom" ? table->start : table->increment;
    RyTableProperties dialog(page.get());
    auto* edit = child<QLineEdit>(dialog, field.toLatin1().constData());
    // The field must start unmarked, or the checks after setText() could not tell a new mark from
    // an old one.
    QVERIFY(edit->styleSheet().isEmpty());
    edit->setText(typed);
    // The mark follows the text at once, before OK: a style sheet and a tool tip, both present or
    // both absent.
    QCOMPARE(edit->styleSheet().isEmpty(), stored);
    QCOMPARE(edit->toolTip().isEmpty(), stored);
    clickOk(dialog);
    // OK with the field marked stays open.
    QCOMPARE(dialog.result() == QDialog::Accepted, stored);
    // The text is stored as typed and not as its value: "pi/4" stays "pi/4".
    QCOMPARE(field == "startFrom" ? table->start : table->increment, stored ? typed : before);
}

// A style chosen applies the fields: OK with a field marked as no number,
// though the style click stored the readable start ("2" of "2 3"), stays
// open at the field; OK with the field mended stores the mended text.
void TestTableProperties::markedFieldOnOkKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("start") << "startFrom";
    QTest::newRow("increment") << "increment";
}

void TestTableProperties::markedFieldOnOkKeepsTheDialogOpen()
{
    QFETCH(QString, field);
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableOfValues* table = current(*page);
    // A pointer to member, so the same test body reads start or increment, whichever the row
    // names.
    QString RyTableOfValues::*text
        = field == "startFrom" ? &RyTableOfValues::start : &RyTableOfValues::increment;
    RyTableProperties dialog(page.get());
    auto* edit = child<QLineEdit>(dialog, field.toLatin1().constData());
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2"));
    // The click applies the fields while the text is still the readable "2". It does not move the
    // cursor, so the " 3" typed next continues the text to "2 3".
    child<QRadioButton>(dialog, "grid")->click();
    QCOMPARE(table->options.style, 3);
    QTest::keyClicks(edit, QStringLiteral(" 3"));
    okAtMarkedFieldThenMended(dialog, edit, QStringLiteral("2 3"), QStringLiteral("7"));
    // A failed check inside the helper only returns from the helper. Without this the test would
    // go on and report follow-on failures.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(table->*text, QStringLiteral("7"));
    QCOMPARE(table->options.style, 3);
}

// The look has to arrive in three places: the table itself, the page's options and the stored
// settings. The button applies the form first, so the red pen set in the dialog reaches the table
// without OK.
void TestTableProperties::setAsDefaultStoresTheLook()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    countBeeps(page.get(), m_beeps);
    RyTableProperties dialog(page.get());
    child<RyColorButton>(dialog, "penColor")->setColor(Qt::red);
    child<QPushButton>(dialog, "setAsDefault")->click();
    QCOMPARE(m_beeps, 1);
    // The dialog was not shown, so it is the result of 0 that tells the button left it open.
    QVERIFY(dialog.isVisible() || dialog.result() == 0);
    QCOMPARE(current(*page)->options.pen.color(), QColor(Qt::red));
    QCOMPARE(page->graphOptions().tableOfValuesOptions.pen.color(), QColor(Qt::red));
    QCOMPARE(page->graphOptions().tableOfValuesOptions.style, 2);
    // Read into a separate object straight from the settings, so the red cannot come from the
    // page. init() emptied the settings, so it can only have been written by this click.
    RyOptionTableOfValues stored;
    stored.readSettings(QStringLiteral("RyG-TableOfValues"));
    QCOMPARE(stored.pen.color(), QColor(Qt::red));
    RyTableOfValues later;
    // A table given the page's options, as a later one would be, takes over the red pen.
    later.options = page->graphOptions().tableOfValuesOptions;
    QCOMPARE(later.options.pen.color(), QColor(Qt::red));
}

void TestTableProperties::sample()
{
    // A vertical and a horizontal style: both start at the frame's corner.
    for (const int style : { 2, 6 }) {
        std::unique_ptr<RyGraphWidget> page = tablePage();
        current(*page)->options.style = style;
        RyTableProperties dialog(page.get());
        dialog.resize(dialog.sizeHint());
        // grab() paints the dialog without showing it, and comes before the sample is read so that
        // its rectangle belongs to a finished painting.
        const QImage picture = dialog.grab().toImage();
        const RyTableOfValues& drawn = dialog.sample();
        QVERIFY(drawn.valid);
        // The sample shows fixed values of its own: y = x^2 would give 1 and 4 here, not 5 and 8.
        // Only the options come from the table.
        QCOMPARE(drawn.firstValues, QStringList({ "1", "2" }));
        QCOMPARE(drawn.secondValues, QStringList({ "5", "8" }));
        QCOMPARE(drawn.options, current(*page)->options);
        const QPoint corner = child<QFrame>(dialog, "frame")->mapTo(&dialog, QPoint(0, 0));
        const QRect box = drawn.GetBoundingRect();
        QVERIFY(box.width() > 20 && box.height() > 20);
        QCOMPARE(box.topLeft(), corner);
        // The pale yellow background, not the dialog's grey.
        const QColor inside = picture.pixelColor(corner + QPoint(box.width() / 2, box.height() - 3));
        // A neutral grey has equal red and blue and cannot meet both limits. The brush (255, 250,
        // 205) at alpha 200 over a grey of 240 gives a red of about 252 and a blue of about 213,
        // which does.
        QVERIFY2(inside.red() > 240 && inside.blue() < 230, qPrintable(inside.name()));
    }
}

// The page holds one table, at index 0: -1 stands for no current table, and 2 points past the end,
// as an index can once tables are gone.
void TestTableProperties::withoutCurrentTable_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("none") << -1;
    QTest::newRow("stale") << 2;
}

void TestTableProperties::withoutCurrentTable()
{
    QFETCH(int, index);
    std::unique_ptr<RyGraphWidget> page = tablePage();
    countBeeps(page.get(), m_beeps);
    // Set before the dialog is built, which then has to find no table and leave its fields empty.
    page->currentTableOfValues = index;
    RyTableProperties dialog(page.get());
    QVERIFY(!dialog.table());
    QCOMPARE(child<QLineEdit>(dialog, "count")->text(), QString());
    // Style, "Set As Default" and OK are all clicked, and none may beep or change the one table on
    // the page.
    child<QRadioButton>(dialog, "tee")->click();
    child<QPushButton>(dialog, "setAsDefault")->click();
    clickOk(dialog);
    QCOMPARE(m_beeps, 0);
    // The table is fetched by its index 0, because current() would look it up with the invalid
    // one.
    QCOMPARE(page->tablesOfValues().at(0)->selected, false);
    QCOMPARE(static_cast<RyTableOfValues*>(page->tablesOfValues().at(0))->options.style, 2);
    QVERIFY(!dialog.grab().isNull());
    QVERIFY(!dialog.sample().valid);

    // A dialog without any page must still be built, take OK and paint, with no sample drawn.
    RyTableProperties noPage(nullptr);
    clickOk(noPage);
    QVERIFY(!noPage.grab().isNull());
    QVERIFY(!noPage.sample().valid);
}

// Saves a picture of the shown dialog for people to look at. It is not compared with a reference;
// the test asks only that the sample was drawn and the file written.
void TestTableProperties::picture()
{
    std::unique_ptr<RyGraphWidget> page = tablePage();
    RyTableProperties dialog(page.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(dialog.sample().valid);
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("tableproperties.png"))));
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTableProperties)
#include "tst_tableproperties.moc"
