/*
 * Drives the equation style page through its widgets and checks what reaches the options record
 * behind it. The tests share one cycle: the record fills the widgets through updateWidgets(), a
 * click or typed keys change a widget, and update() writes the widgets back to the record. A
 * fixture pairs a record with a page that points to it, and is built afresh for each value or data
 * row, so no edit carries over. The last test runs the same cycle on a page that has no record.
 */
#include "dialogs/RyEOptionsStylePage.h"
#include "equation/RyEOptions.h"

#include "equation/options/OptionPageTesting.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace
{

// The page keeps working on the address of record, so record is declared before page: it is built
// first and destroyed last. Swapping the two members would hand the page a record not yet
// constructed.
struct StylePage {
    explicit StylePage(int preset = EP_TEXT)
        : record(preset)
        , page(std::make_unique<RyEOptionsStylePage>(&record))
    {
        page->updateWidgets();
    }
    template <class T> T* widget(const char* name) { return pageWidget<T>(page.get(), name); }
    // The bytes made by qPrintable last until the end of this full expression, which covers the
    // lookup but would not cover a stored pointer.
    QRadioButton* radio(const QString& name) { return widget<QRadioButton>(qPrintable(name)); }
    QLineEdit* tabWidth() { return widget<QLineEdit>("tabWidth"); }
    // The selected button of a group, by the common part of its names
    // ("multiplication"), as its value; -1 when none.
    int selected(const QString& group, int buttons)
    {
        // Each button from 0 to buttons - 1 must exist, because the result of the lookup is
        // dereferenced unchecked. A count that is too small would give -1 for a later button.
        for (int i = 0; i < buttons; ++i)
            if (radio(group + QString::number(i))->isChecked())
                return i;
        return -1;
    }

    RyEOptions record;
    std::unique_ptr<RyEOptionsStylePage> page;
};

} // namespace

class TestStylePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }

    void stylesShowTheirButton_data();
    void stylesShowTheirButton();
    void aChoiceInOneGroupLeavesTheOthers();
    void tabWidthIsStoredAsTyped_data();
    void tabWidthIsStoredAsTyped();
    void switchesReachTheirMembers_data();
    void switchesReachTheirMembers();
    void pageWithoutRecordDoesNothing();
};

void TestStylePage::stylesShowTheirButton_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("member");
    // Size of the group. Button names end in 0 to buttons - 1, and that number is also the value
    // the record stores.
    QTest::addColumn<int>("buttons");
    QTest::newRow("multiplication") << "multiplication"
                                    << "MultiplyStyle" << 3;
    QTest::newRow("negative numbers") << "negative"
                                      << "NegativeNumberStyle" << 3;
    QTest::newRow("combinations") << "combperm"
                                  << "PermCombStyle" << 3;
    QTest::newRow("integrals") << "integral"
                               << "IntegralStyle" << 2;
}

void TestStylePage::stylesShowTheirButton()
{
    QFETCH(QString, group);
    QFETCH(QString, member);
    QFETCH(int, buttons);
    for (int value = 0; value < buttons; ++value) {
        StylePage f;
        // The last branch takes any other name, so a new data row needs its own branch here or it
        // would test IntegralStyle.
        int* field = member == QLatin1String("MultiplyStyle") ? &f.record.MultiplyStyle
            : member == QLatin1String("NegativeNumberStyle")  ? &f.record.NegativeNumberStyle
            : member == QLatin1String("PermCombStyle")        ? &f.record.PermCombStyle
                                                              : &f.record.IntegralStyle;
        *field = value;
        f.page->updateWidgets();
        QCOMPARE(f.selected(group, buttons), value);
        QVERIFY(f.radio(group + QString::number(value))->text().isEmpty());
        QVERIFY(!f.radio(group + QString::number(value))->icon().isNull());

        // Choosing another button stores its value at the next update.
        const int other = (value + 1) % buttons;
        // The remainder wraps round, so the button clicked is never the one already checked: with
        // 3 buttons, value 2 goes to 0.
        f.radio(group + QString::number(other))->click();
        // The click alone must leave the record as it was; the write belongs to update().
        QCOMPARE(*field, value);
        f.page->update();
        QCOMPARE(*field, other);
    }
}

void TestStylePage::aChoiceInOneGroupLeavesTheOthers()
{
    StylePage f;
    f.record.IntegralStyle = 1;
    f.record.PermCombStyle = 2;
    f.page->updateWidgets();
    QVERIFY(f.radio("integral1")->isChecked());
    QVERIFY(f.radio("combperm2")->isChecked());
    // Copied after the two styles are set, so that the comparison below sees just what update()
    // changes.
    const RyEOptions before(f.record);
    f.radio("negative2")->click();
    // Nothing here sets this style, so 0 is what the text preset gives.
    QCOMPARE(f.selected("multiplication", 3), 0);
    QCOMPARE(f.selected("combperm", 3), 2);
    QCOMPARE(f.selected("integral", 2), 1);
    f.page->update();
    QCOMPARE(differingKeys(before, f.record), QStringList({ "NegativeNumberStyle" }));
    QCOMPARE(f.record.NegativeNumberStyle, 2);
}

void TestStylePage::tabWidthIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // An accepted entry is rewritten as its value by update(), so 007 comes back as 7.
    QTest::newRow("leading zeros") << "007" << 7 << "7";
    QTest::newRow("above the settings range") << "200" << 200 << "200";
    QTest::newRow("widest") << "999" << 999 << "999";
    QTest::newRow("zero") << "0" << 0 << "0";
    QTest::newRow("a quotient") << "80/2" << 40 << "40";
    QTest::newRow("constant expression") << "sqrt(400)" << 20 << "20";
    // Refused: the width stays, and the field keeps the text, marked.
    QTest::newRow("empty keeps the width") << "" << 80 << "";
    QTest::newRow("letters keep the width") << "abc" << 80 << "abc";
    QTest::newRow("two numbers keep the width") << "1 2" << 80 << "1 2";
    QTest::newRow("negative keeps the width") << "-1" << 80 << "-1";
    QTest::newRow("too wide keeps the width") << "1000" << 80 << "1000";
    QTest::newRow("a fraction keeps the width") << "12.7" << 80 << "12.7";
    // 81/2 is 40.5, not a whole number, while 80/2 above gives 40 and is taken.
    QTest::newRow("a quotient with a fraction keeps the width") << "81/2" << 80 << "81/2";
}

void TestStylePage::tabWidthIsStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    StylePage f;
    // The refused rows expect 80 as the width kept, so the preset is checked before typing.
    QCOMPARE(f.tabWidth()->text(), QStringLiteral("80"));
    f.tabWidth()->selectAll();
    // Clearing is a step of its own because the empty row sends no keys and would otherwise leave
    // 80 in the field.
    f.tabWidth()->del();
    QTest::keyClicks(f.tabWidth(), typed);
    f.page->update();
    QCOMPARE(f.record.TabWidth, stored);
    QCOMPARE(f.tabWidth()->text(), shown);
    // The rows that keep the value are refused, and only they are marked.
    const bool refused = QByteArray(QTest::currentDataTag()).contains("keep");
    // Row names matter here: one containing "keep" expects a tooltip, and any other expects none.
    // Renaming a row can turn its expectation round.
    QCOMPARE(f.tabWidth()->toolTip().isEmpty(), !refused);
}

void TestStylePage::switchesReachTheirMembers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::newRow("align") << "alignEqual"
                           << "AlignEquals"
                           << "Align Equal Signs";
    QTest::newRow("mixed numerals") << "formatMixedNumerals"
                                    << "ShrinkNonAlgebraicFractions"
                                    << "Format Mixed Numerals";
    QTest::newRow("decimal point") << "raiseDecimalPoint"
                                   << "RaiseDecimal"
                                   << "Raise Decimal Point";
    QTest::newRow("background") << "wipeBackground"
                                << "WipeBackground"
                                << "Wipe Background";
    QTest::newRow("equation numbers") << "convertEquationNumbers"
                                      << "UseWingdings"
                                      << "Convert (1), (2) etc";
}

void TestStylePage::switchesReachTheirMembers()
{
    QFETCH(QString, box);
    QFETCH(QString, member);
    QFETCH(QString, text);
    StylePage f;
    QCheckBox* check = f.widget<QCheckBox>(qPrintable(box));
    QCOMPARE(check->text(), text);
    // The starting state comes from the record, so the test holds whether the preset has the
    // switch on or off.
    QCOMPARE(check->isChecked(), storedKeys(f.record).value(member).toBool());
    const RyEOptions before(f.record);
    check->click();
    f.page->update();
    // One click may change this one key and no other, which catches a box wired to a neighbouring
    // member.
    QCOMPARE(differingKeys(before, f.record), QStringList({ member }));
    QCOMPARE(storedKeys(f.record).value(member).toBool(), check->isChecked());
}

void TestStylePage::pageWithoutRecordDoesNothing()
{
    RyEOptionsStylePage page(nullptr);
    page.updateWidgets();
    auto* tabWidth = pageWidget<QLineEdit>(&page, "tabWidth");
    QVERIFY(tabWidth->text().isEmpty());
    // The typed text must survive update(): with no record to store to, the field is neither
    // cleared nor rewritten.
    QTest::keyClicks(tabWidth, QStringLiteral("12"));
    page.update();
    QCOMPARE(tabWidth->text(), QStringLiteral("12"));
    for (QRadioButton* button : page.findChildren<QRadioButton*>())
        QVERIFY(!button->isChecked());
}

// Widgets need the application object this macro creates. The moc file is included below because
// the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestStylePage)
#include "tst_equationstylepage.moc"
