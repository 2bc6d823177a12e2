/*
 * Runs the whole equation options dialog on a record and checks when edits get from the pages into
 * it. Switching rows writes the page being left and loads the page being opened, and OK writes the
 * page on show. "Set As Default" stores the record in the settings at once, whatever button
 * follows. A number that cannot be used holds OK back until it is mended. The Dialog helper finds
 * the widgets by name, and showableRecord() supplies values that survive a trip through every
 * page.
 */
#include "dialogs/RyEOptionsFontPage.h"
#include "dialogs/RyEquationPreferencesTree.h"
#include "equation/RyEOptions.h"

#include "RyTestSupport.h"
#include "equation/options/OptionPageTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

namespace
{

// In the order of the dialog's list, because show() uses the position of a title as the row
// number. A title that is not spelled exactly like this gives -1, which is no row at all.
const QStringList PageTitles
    = { "Fonts", "Vectors", "Styles", "Logic Symbols", "Units", "Matrix", "Shortcuts" };

// A dialog on its record, with the ways a user drives it.
struct Dialog {
    // Builds the dialog but does not show it. Tests that depend on the keyboard focus or on
    // rendering have to call dialog.show() and wait for it.
    explicit Dialog(RyEOptions* record)
        : dialog(record)
    {
    }
    QListWidget* list() { return dialog.findChild<QListWidget*>(QStringLiteral("tree")); }
    QWidget* page(const char* name) { return pageWidget<QWidget>(&dialog, name); }
    void show(const QString& title) { list()->setCurrentRow(PageTitles.indexOf(title)); }
    QPushButton* button(QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
    }
    QPushButton* setAsDefault() { return pageWidget<QPushButton>(&dialog, "setAsDefault"); }
    template <class T> T* widget(const char* name) { return pageWidget<T>(&dialog, name); }

    RyEquationPreferencesTree dialog;
};

// A record that every page can show as it is: the shortcuts without a
// trailing separator (the page drops it), the size a whole number of points.
RyEOptions showableRecord(int preset)
{
    RyEOptions record(preset);
    // Takes off every trailing separator, not just one: "a%b%%" becomes "a%b".
    while (record.MacroList.endsWith(QLatin1Char('%')))
        record.MacroList.chop(1);
    record.Font = QFont(QStringLiteral("Times New Roman"));
    record.Font.setPointSizeF(12);
    // Shown as 1.15, a number whose hundredfold falls just below 115 in binary, so it returns
    // unchanged only if the page rounds.
    record.MatrixHorizontalSpacing = 115;
    record.logicAnd = QStringLiteral("8744"); // "or", which the and-box does not offer
    return record;
}

} // namespace

class TestEquationOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }
    // Runs before each test and data row. withoutRecordNothingIsStored() expects an empty store,
    // and the test before it fills that store with defaults.
    void init() { clearOptionSettings(); }

    void opensOnFontsWithTheOtherPagesUnloaded();
    void aPageShowsWhatItWroteAfterAVisitElsewhere();
    void okWritesThePageOnShowAndKeepsEarlierPages();
    void setAsDefaultStoresTheWholeRecordAndSurvivesCancel();
    void withoutRecordNothingIsStored();
    void refusedNumbersKeepTheDialogOpen();
    void visitingEveryPageWithoutEditsChangesNothing_data();
    void visitingEveryPageWithoutEditsChangesNothing();
    void everyPageRendersWithItsPictures();
};

void TestEquationOptionsDialog::opensOnFontsWithTheOtherPagesUnloaded()
{
    RyEOptions record(EP_TEXT);
    // A size set by the test itself, so that "15" in the combo box shows the font page was loaded
    // from this record.
    record.Font.setPointSizeF(15);
    Dialog d(&record);
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Equation Options"));
    QStringList titles;
    for (int row = 0; row < d.list()->count(); ++row)
        titles << d.list()->item(row)->text();
    QCOMPARE(titles, PageTitles);
    QCOMPARE(d.list()->currentRow(), 0);
    QWidget* fonts = d.page("RyEOptionsFontPage");
    QVERIFY(qobject_cast<RyEOptionsFontPage*>(fonts));
    QCOMPARE(d.dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget(), fonts);
    QCOMPARE(d.widget<QComboBox>("FontSize")->currentText(), QStringLiteral("15"));
    // The dialog is never shown in this test, so isVisible() would be false. isVisibleTo() asks
    // whether the button would appear together with the dialog.
    QVERIFY(d.setAsDefault()->isVisibleTo(&d.dialog));
    // Pages never shown are not loaded.
    QCOMPARE(d.widget<QLineEdit>("columnGap")->text(), QString());
    QCOMPARE(d.widget<QLineEdit>("rowGap")->text(), QString());
    QVERIFY(!d.widget<QCheckBox>("autorecognition")->isChecked());
    QVERIFY(d.widget<QPlainTextEdit>("plainTextEdit")->toPlainText().isEmpty());
}

void TestEquationOptionsDialog::aPageShowsWhatItWroteAfterAVisitElsewhere()
{
    RyEOptions record(EP_TEXT);
    Dialog d(&record);
    d.show("Styles");
    QVERIFY(d.widget<QRadioButton>("multiplication0")->isChecked());
    d.widget<QRadioButton>("multiplication2")->click();
    d.show("Units");
    // Written by the switch to "Units", without OK: leaving a page is enough to store it in the
    // record.
    QCOMPARE(record.MultiplyStyle, 2);
    // Changed behind the page's back: the page reloads from the record.
    record.TabWidth = 40;
    d.show("Styles");
    QVERIFY(d.widget<QRadioButton>("multiplication2")->isChecked());
    QCOMPARE(d.widget<QLineEdit>("tabWidth")->text(), QStringLiteral("40"));
}

void TestEquationOptionsDialog::okWritesThePageOnShowAndKeepsEarlierPages()
{
    RyEOptions record(EP_TEXT);
    Dialog d(&record);
    // The dialog opens on "Fonts", so this edit is on the page being shown, and the switch to
    // "Matrix" is what writes it.
    d.widget<QCheckBox>("boldGreek")->setChecked(true);
    d.show("Matrix");
    QVERIFY(record.GreekBold);
    d.widget<QLineEdit>("columnGap")->setText(QStringLiteral("2.5"));
    d.widget<QRadioButton>("right")->click();
    // Still the old value: text in the field of the page on show does not reach the record until
    // the page is left or OK is clicked. OK then stores "2.5" as 250.
    QCOMPARE(record.MatrixHorizontalSpacing, 500);
    d.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record.MatrixHorizontalSpacing, 250);
    QCOMPARE(record.MatrixAlign, 2);
    QVERIFY(record.GreekBold);
}

void TestEquationOptionsDialog::setAsDefaultStoresTheWholeRecordAndSurvivesCancel()
{
    RyEOptions record(EP_TEXT);
    Dialog d(&record);
    d.widget<QCheckBox>("boldFunctions")->setChecked(true);
    d.show("Vectors");
    d.widget<QRadioButton>("DCLines")->click();
    d.widget<QRadioButton>("arrowLines")->click();
    // Clicked with "Vectors" still on show, so the button has to write that page into the record
    // itself before it stores the whole of it.
    d.setAsDefault()->click();

    // Every key of the record as it stands, the page on show and the page
    // left among them.
    QMap<QString, QVariant> written;
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Default Equation Options"));
        for (const QString& key : settings.allKeys())
            written.insert(key, settings.value(key));
    }
    // One setting per key of the record. A new option that is stored changes this number.
    QCOMPARE(written.size(), 105);
    QVERIFY(written == storedKeys(record));

    d.button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
    // Starts from another preset than the edited record, so that matching values come from the
    // settings rather than from a shared starting point.
    RyEOptions defaults(EP_PRESET2);
    defaults.readSettings(QStringLiteral("Default Equation Options"));
    QCOMPARE(defaults.DoubleCaps, 3);
    QCOMPARE(defaults.ArrowHeadStyle, 1);
    QVERIFY(defaults.FunctionsBold);
    QCOMPARE(defaults.DisplayVect, 3); // preset 0's choice, stored from the record
}

void TestEquationOptionsDialog::withoutRecordNothingIsStored()
{
    Dialog d(nullptr);
    // Visits all the pages, since each is both loaded and left on the way and has to cope with the
    // null record in both steps.
    for (const QString& title : PageTitles)
        d.show(title);
    d.setAsDefault()->click();
    d.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    QVERIFY(QSettings().allKeys().isEmpty());
    QVERIFY(d.widget<QLineEdit>("columnGap")->text().isEmpty());
}

// Numbers typed key by key that the entry y=<text> does not read, or that
// the options cannot hold, are marked on their pages and stay there across
// page switches; OK stays at the first of them, in the order of the pages,
// and nothing typed in them is stored, also not by "Set As Default".
// Mended, OK applies them.
void TestEquationOptionsDialog::refusedNumbersKeepTheDialogOpen()
{
    RyEOptions record = showableRecord(EP_TEXT);
    const RyEOptions before = record;
    Dialog d(&record);
    d.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    // Types through key events, because the marking is about text a user typed, and checks that
    // the field keeps the text and explains itself in a tool tip.
    const auto type = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QCOMPARE(field->text(), text);
        QVERIFY(!field->toolTip().isEmpty());
    };
    QLineEdit* size = d.widget<QComboBox>("FontSize")->lineEdit();
    type(size, QStringLiteral("2000"));
    d.show("Styles");
    QLineEdit* tab = d.widget<QLineEdit>("tabWidth");
    type(tab, QStringLiteral("2 3"));
    d.show("Matrix");
    QLineEdit* gap = d.widget<QLineEdit>("rowGap");
    // An expression the field can take as text but that has no finite value, unlike "3/4" further
    // down.
    type(gap, QStringLiteral("1/0"));
    d.show("Fonts");
    d.setAsDefault()->click();
    RyEOptions defaults(EP_TEXT);
    defaults.readSettings(QStringLiteral("Default Equation Options"));
    // The mark on "Styles" holds for "Set As Default" too: the stored defaults give the old tab
    // width and not something read out of "2 3".
    QCOMPARE(defaults.TabWidth, before.TabWidth);

    d.button(QDialogButtonBox::Ok)->click();
    // Rejected is also the result a QDialog starts with, so this says that OK did not accept. That
    // the dialog is still open follows from the focus check below.
    QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(size->text(), QStringLiteral("2000"));
    QVERIFY(size->hasFocus());
    QCOMPARE(record.Font.pointSizeF(), before.Font.pointSizeF());
    QCOMPARE(record.TabWidth, before.TabWidth);
    QCOMPARE(record.MatrixVerticalSpacing, before.MatrixVerticalSpacing);

    // Typed without selecting first: OK has to leave the refused text selected, or "20" would be
    // added to "2000" and not replace it. The same holds for the tab width below.
    QTest::keyClicks(size, QStringLiteral("20"));
    d.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
    // With the font size mended, OK moves on to the next refused field and brings its page to the
    // front, although "Fonts" was on show.
    QCOMPARE(d.list()->currentItem()->text(), QStringLiteral("Styles"));
    QVERIFY(tab->hasFocus());
    QTest::keyClicks(tab, QStringLiteral("sqrt(900)"));
    d.show("Matrix");
    gap->setFocus();
    // Selected by hand here, as the test goes to this field itself before OK has had a reason to
    // stop at it.
    gap->selectAll();
    QTest::keyClicks(gap, QStringLiteral("3/4"));
    d.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record.Font.pointSizeF(), 20.0);
    // sqrt(900) gives 30, stored as it is, while 3/4 is a gap of 0.75 and is stored as 75
    // hundredths.
    QCOMPARE(record.TabWidth, 30);
    QCOMPARE(record.MatrixVerticalSpacing, 75);
}

void TestEquationOptionsDialog::visitingEveryPageWithoutEditsChangesNothing_data()
{
    QTest::addColumn<int>("preset");
    for (int preset = 0; preset <= 6; ++preset)
        QTest::addRow("preset %d", preset) << preset;
}

void TestEquationOptionsDialog::visitingEveryPageWithoutEditsChangesNothing()
{
    QFETCH(int, preset);
    const RyEOptions original = showableRecord(preset);
    RyEOptions record(original);
    Dialog d(&record);
    for (const QString& title : PageTitles)
        d.show(title);
    // Going back to "Fonts" leaves the last page, "Shortcuts", so that it is written like the
    // others. OK then writes "Fonts" itself.
    d.show("Fonts");
    d.button(QDialogButtonBox::Ok)->click();
    QVERIFY(record == original);
    QCOMPARE(differingKeys(record, original), QStringList());
    QCOMPARE(record.Font.family(), QStringLiteral("Times New Roman"));
}

// Each page as the dialog shows it, saved for a person to look at; every
// picture of the pages is loaded from the bundle.
void TestEquationOptionsDialog::everyPageRendersWithItsPictures()
{
    RyEOptions record(EP_TEXT);
    record.logicAnd = QStringLiteral("8743");
    record.logicImplies = QStringLiteral("8835");
    record.logicNot = QStringLiteral("172");
    record.logicIff = QStringLiteral("8801");
    Dialog d(&record);
    d.dialog.resize(d.dialog.sizeHint().expandedTo(QSize(760, 480)));
    d.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));

    // A label without text is taken to be a picture, so an empty pixmap means its image was not
    // found. The object name in the message tells which one.
    for (QLabel* label : d.dialog.findChildren<QLabel*>())
        if (label->text().isEmpty())
            QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(label->objectName()));
    int icons = 0;
    for (QRadioButton* button : d.dialog.findChildren<QRadioButton*>())
        if (button->text().isEmpty()) {
            QVERIFY2(!button->icon().pixmap(button->iconSize()).isNull(), qPrintable(button->objectName()));
            ++icons;
        }
    // Guards the loop above, which would pass without checking anything if no radio button were
    // left without text. Adding or removing a picture button changes the number.
    QCOMPARE(icons, 11);

    for (const QString& title : PageTitles) {
        d.show(title);
        // Lets the page switch be laid out and painted before the dialog is grabbed.
        QApplication::processEvents();
        const QImage image = d.dialog.grab().toImage();
        QVERIFY(!image.isNull());
        QString file = title.toLower();
        // "Logic Symbols" ends up in "equation-options-logic-symbols.png".
        file.replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(image.save(ryTestOutputPath(QStringLiteral("equation-options-%1.png").arg(file))));
    }
}

QTEST_MAIN(TestEquationOptionsDialog)
#include "tst_equationoptionsdialog.moc"
