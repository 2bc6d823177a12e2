/*
 * Tests the options page that edits an equation record's font, the size and family as well as the
 * bold and italic switches. The FontPage fixture ties a record to a page and loads the widgets
 * from it; a test then changes widgets, stores them with update() or by clicking a control that
 * stores at once, and compares the record. The rules checked are that a refused or untouched entry
 * leaves the record alone, that a change reaches just its own member, and that a page without a
 * record ignores these calls.
 */
#include "dialogs/RyEOptionsFontPage.h"
#include "equation/RyEOptions.h"

#include "RyTestSupport.h"
#include "equation/options/OptionPageTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace
{

// A page on a record of preset 0, loaded as the dialog loads it when it
// shows the page.
struct FontPage {
    // updateWidgets() carries the record into the widgets, and the page's update() carries the
    // widgets back into the record; it is not a repaint. The font has to be in the record before
    // the widgets are loaded, or they would show the preset's own font.
    explicit FontPage(const QFont& font = QFont(QStringLiteral("Times New Roman"), 12))
        : record(EP_TEXT)
    {
        record.Font = font;
        page = std::make_unique<RyEOptionsFontPage>(&record);
        page->updateWidgets();
    }
    template <class T> T* widget(const char* name) { return pageWidget<T>(page.get(), name); }
    QComboBox* size() { return widget<QComboBox>("FontSize"); }
    QFontComboBox* family() { return widget<QFontComboBox>("FontName"); }

    // Declared before the page, which is given its address: members are destroyed in reverse
    // order, so the page goes first and its pointer does not outlive the record.
    RyEOptions record;
    std::unique_ptr<RyEOptionsFontPage> page;
};

} // namespace

class TestFontPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }

    void sizeTextsGoThroughTheLengthReader_data();
    void sizeTextsGoThroughTheLengthReader();
    void theFontChoiceIsWrittenAtOnce();
    void oneModifierChangesOnlyItsMember_data();
    void oneModifierChangesOnlyItsMember();
    void familyBoxOffersScalableFontsAndStoresThePick();
    void anUntouchedFamilyIsNotRenamed();
    void onlyFamilyAndSizeOfTheFontChange();
    void pageWithoutRecordDoesNothing();
};

// Lengths are converted to points at 72 to the inch: 15mm is 15 / 25.4 * 72 = 42.519685. `points`
// is the value in the record and `shown` the text in the field, which drops trailing zeros, so
// 0.5in reads "36". For refused rows `points` is the old size, 12.
void TestFontPage::sizeTextsGoThroughTheLengthReader_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byClick"); // "Use Standard Font Size" rather than leaving the page
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");
    // Shown with its fraction, to six places.
    QTest::newRow("millimetres, by the size switch")
        << "15mm" << true << 42.519685039 << ryLocalised("42.519685");
    QTest::newRow("centimetres") << "1cm" << false << 28.346456693 << ryLocalised("28.346457");
    QTest::newRow("inches") << "0.5in" << false << 36.0 << "36";
    QTest::newRow("inch mark") << "1\"" << false << 72.0 << "72";
    QTest::newRow("points named") << "18pt" << false << 18.0 << "18";
    QTest::newRow("bare decimal") << ryLocalised("9.6") << false << 9.6 << ryLocalised("9.6");
    QTest::newRow("the locale's decimal sign") << ryLocalised("12.5") << true << 12.5 << ryLocalised("12.5");
    QTest::newRow("constant expression") << "sqrt(2)cm" << false << 40.0879435003 << ryLocalised("40.087944");
    // Refused: the size stays, and the field keeps the text, marked.
    QTest::newRow("empty keeps the size") << "" << false << 12.0 << "";
    QTest::newRow("text keeps the size") << "abc" << true << 12.0 << "abc";
    QTest::newRow("zero keeps the size") << "0" << false << 12.0 << "0";
    QTest::newRow("negative keeps the size") << "-3" << false << 12.0 << "-3";
    QTest::newRow("unit alone keeps the size") << "mm" << false << 12.0 << "mm";
    QTest::newRow("two numbers keep the size") << "2 3" << true << 12.0 << "2 3";
    QTest::newRow("too large keeps the size") << "2000" << false << 12.0 << "2000";
}

void TestFontPage::sizeTextsGoThroughTheLengthReader()
{
    QFETCH(QString, typed);
    QFETCH(bool, byClick);
    QFETCH(double, points);
    QFETCH(QString, shown);
    FontPage f;
    QCOMPARE(f.size()->currentText(), QStringLiteral("12"));
    // Typed: a refused text the user typed stays in the field.
    f.size()->lineEdit()->selectAll();
    QTest::keyClick(f.size()->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(f.size()->lineEdit(), typed);
    // The two ways of storing the page. Clicking the switch writes the size as well as the switch
    // itself, without a call of update().
    if (byClick)
        f.widget<QCheckBox>("useStandardFontSize")->click();
    else
        f.page->update();
    QVERIFY2(qAbs(f.record.Font.pointSizeF() - points) < 1e-6,
        qPrintable(QString::number(f.record.Font.pointSizeF(), 'g', 12)));
    QCOMPARE(f.size()->currentText(), shown);
    // The rows that keep the value are refused, and only they are marked.
    const bool refused = QByteArray(QTest::currentDataTag()).contains("keep");
    QCOMPARE(f.size()->lineEdit()->toolTip().isEmpty(), !refused);
    // The switch starts off and is clicked once in the byClick rows. It is stored even when the
    // size beside it is refused, as in the row typing "abc".
    QCOMPARE(f.record.useStandardFontSize, byClick);
}

void TestFontPage::theFontChoiceIsWrittenAtOnce()
{
    FontPage f;
    QVERIFY(!f.record.useStandardFont);
    QRadioButton* current = f.widget<QRadioButton>("useCurrent");
    QRadioButton* standard = f.widget<QRadioButton>("useStandard");
    QVERIFY(current->isChecked());
    QVERIFY(!standard->isChecked());

    // The click writes the whole page, not just the switch.
    f.widget<QCheckBox>("italicGreek")->setChecked(true);
    f.widget<QCheckBox>("forceEquationsToStandard")->setChecked(false);
    standard->click();
    QVERIFY(f.record.useStandardFont);
    QVERIFY(f.record.GreekItalic);
    QVERIFY(!f.record.forceEquationsToStandard);

    f.widget<QCheckBox>("boldUnits")->setChecked(false);
    current->click();
    QVERIFY(!f.record.useStandardFont);
    QVERIFY(!f.record.UnitsBold);
    QVERIFY(current->isChecked());

    // The other widgets wait for the dialog.
    f.widget<QCheckBox>("forceEquationsToStandard")->click();
    f.widget<QCheckBox>("boldFunctions")->click();
    QVERIFY(!f.record.forceEquationsToStandard);
    QVERIFY(!f.record.FunctionsBold);
}

void TestFontPage::oneModifierChangesOnlyItsMember_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("member");
    // Each row pairs the check box's object name with the key under which the record stores that
    // switch; the two spellings differ, as in "boldQuoted" and "QuoteBold".
    const char* rows[][2] = { { "boldVariable", "VariablesBold" }, { "italicVariable", "VariablesItalic" },
        { "boldGreek", "GreekBold" }, { "italicGreek", "GreekItalic" }, { "boldFunctions", "FunctionsBold" },
        { "italicFunctions", "FunctionsItalic" }, { "boldQuoted", "QuoteBold" },
        { "italicQuoted", "QuoteItalic" }, { "boldUnits", "UnitsBold" }, { "italicUnits", "UnitsItalic" } };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestFontPage::oneModifierChangesOnlyItsMember()
{
    QFETCH(QString, box);
    QFETCH(QString, member);
    FontPage f;
    // Copied before the click, to compare the whole record afterwards. A box wired to the wrong
    // member, or a second member changed along with it, would show in the list of differing keys.
    const RyEOptions before(f.record);
    QCheckBox* check = f.widget<QCheckBox>(qPrintable(box));
    QVERIFY(check);
    QCOMPARE(check->text(),
        box.startsWith(QLatin1String("bold")) ? QStringLiteral("Bold") : QStringLiteral("Italic"));
    // The click flips whatever state the preset has, so the test works for switches that start on
    // and for those that start off.
    check->click();
    f.page->update();
    QCOMPARE(differingKeys(before, f.record), QStringList({ member }));
    QCOMPARE(check->isChecked(), storedKeys(f.record).value(member).toBool());
}

void TestFontPage::familyBoxOffersScalableFontsAndStoresThePick()
{
    FontPage f;
    QFontComboBox* family = f.family();
    QCOMPARE(family->fontFilters(), QFontComboBox::FontFilters(QFontComboBox::ScalableFonts));
    QVERIFY(family->count() > 0);
    const QFontDatabase fonts;
    for (int i = 0; i < family->count(); ++i)
        QVERIFY2(fonts.isScalable(family->itemText(i)), qPrintable(family->itemText(i)));
    // The record's family is shown as the family it is drawn with.
    QCOMPARE(family->currentText(), QFontInfo(f.record.Font).family());

    // Picks an entry other than the current one, so that the selection really changes: index 1 if
    // the box stands at 0, otherwise 0. The count is checked before the entry is read, since index
    // 1 needs a second family.
    const int other = family->currentIndex() == 0 ? 1 : 0;
    QVERIFY(family->count() > 1);
    const QString picked = family->itemText(other);
    family->setCurrentIndex(other);
    f.page->update();
    QCOMPARE(f.record.Font.family(), picked);
    QCOMPARE(family->currentText(), picked);
    QCOMPARE(f.record.Font.pointSizeF(), 12.0);
}

void TestFontPage::anUntouchedFamilyIsNotRenamed()
{
    FontPage f;
    f.page->update();
    // Stored a second time to show that the first pass left nothing in the widgets or the record
    // that would rename the family on the next one.
    f.page->update();
    QCOMPARE(f.record.Font.family(), QStringLiteral("Times New Roman"));

    // A family the box does not offer: the box shows the font it resolves
    // to, and leaving the page keeps the name.
    FontPage missing(QFont(QStringLiteral("No Such Family Here"), 12));
    missing.page->update();
    QCOMPARE(missing.record.Font.family(), QStringLiteral("No Such Family Here"));
}

// Storing has to change the record's existing font. Building a new one from the family and size
// shown would lose the bold, italic and underline set here, for which these two widgets have no
// place.
void TestFontPage::onlyFamilyAndSizeOfTheFontChange()
{
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    FontPage f(font);
    f.size()->setEditText(QStringLiteral("20"));
    f.page->update();
    QCOMPARE(f.record.Font.pointSizeF(), 20.0);
    QVERIFY(f.record.Font.bold());
    QVERIFY(f.record.Font.italic());
    QVERIFY(f.record.Font.underline());
}

void TestFontPage::pageWithoutRecordDoesNothing()
{
    // With no record there is nothing to load or store. The box checked by hand has to stay
    // checked through updateWidgets(), and the radio button is clicked because that path stores at
    // once, without update().
    RyEOptionsFontPage page(nullptr);
    auto* bold = pageWidget<QCheckBox>(&page, "boldGreek");
    bold->setChecked(true);
    page.updateWidgets();
    page.update();
    pageWidget<QRadioButton>(&page, "useStandard")->click();
    QVERIFY(bold->isChecked());
}

QTEST_MAIN(TestFontPage)
#include "tst_equationfontpage.moc"
