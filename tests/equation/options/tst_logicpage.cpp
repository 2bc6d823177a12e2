/*
 * Checks the options page that lets a user pick the signs for and, implies, not and iff. The
 * record keeps each sign as the decimal text of its Unicode number, while a combo box shows the
 * character and carries that text as item data. Tests fill the record, call updateWidgets() to
 * show it, change a box and call update() to write it back. A box without a matching entry has
 * index -1, and update() then leaves the record's text alone.
 */
#include "equation/RyEOptions.h"
#include "equation/options/RyEOptionsLogicPage.h"

#include "OptionPageTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace
{

// A page bound to a record of its own, so that no test sees another's changes. Nothing is shown
// until the test calls updateWidgets().
struct LogicPage {
    LogicPage()
        : record(EP_TEXT)
        , page(std::make_unique<RyEOptionsLogicPage>(&record))
    {
    }
    // Finds a box by its object name, so renaming it on the page breaks the tests here.
    QComboBox* box(const char* name) { return pageWidget<QComboBox>(page.get(), name); }

    // Declared before the page, which is given its address: members are built in this order and
    // destroyed in reverse, so the record outlives the page.
    RyEOptions record;
    std::unique_ptr<RyEOptionsLogicPage> page;
};

// The record's defaults of the four signs on the page.
void setDefaults(RyEOptions& record)
{
    // 8226 is 0x2022, the bullet. All four codes are among those their boxes offer, so each box
    // can show a choice.
    record.logicAnd = QStringLiteral("8226");
    record.logicImplies = QStringLiteral("8835");
    record.logicNot = QStringLiteral("126");
    record.logicIff = QStringLiteral("8801");
}

} // namespace

class TestLogicPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }

    void boxesOfferTheirSigns_data();
    void boxesOfferTheirSigns();
    void theDefaultsEachSelectASign();
    void aChosenSignIsStoredAsItsCode();
    void aCodeNoBoxOffersIsKept();
    void theOtherLogicSignsNeverChange();
    void pageWithoutRecordDoesNothing();
};

// Character i of the signs and entry i of the codes describe the same item. For "and", the second
// sign U+2227 goes with "8743", since 0x2227 is 8743.
void TestLogicPage::boxesOfferTheirSigns_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("signs");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("and") << "andSymbol"
                         << "And Symbol" << QString::fromUtf8("&\u2227\u2022")
                         << QStringList({ "38", "8743", "8226" });
    QTest::newRow("implies") << "impliesSymbol"
                             << "Implies Symbol" << QString::fromUtf8("\u2283\u2192")
                             << QStringList({ "8835", "8594" });
    QTest::newRow("not") << "notSymbol"
                         << "Not Symbol" << QString::fromUtf8("~\u00AC") << QStringList({ "126", "172" });
    QTest::newRow("iff") << "iffSymbol"
                         << "Iff Symbol" << QString::fromUtf8("\u2261\u2194")
                         << QStringList({ "8801", "8596" });
}

void TestLogicPage::boxesOfferTheirSigns()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, signs);
    QFETCH(QStringList, codes);
    LogicPage f;
    QComboBox* combo = f.box(qPrintable(box));
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), codes.size());
    // Indexing by character works because each of these signs takes a single QChar; a sign outside
    // the basic plane would take two and shift the rest.
    for (int i = 0; i < combo->count(); ++i) {
        QCOMPARE(combo->itemText(i), QString(signs.at(i)));
        QCOMPARE(combo->itemData(i), QVariant(codes.at(i)));
        // Checks the table against itself, so a wrong code in a row cannot pass just because the
        // page has the same mistake.
        QCOMPARE(QString::number(signs.at(i).unicode()), codes.at(i));
    }
    // Looks for the text on any label of the page; which box the label stands beside is not
    // checked.
    bool labelled = false;
    for (QLabel* text : f.page->findChildren<QLabel*>())
        labelled = labelled || text->text() == label;
    QVERIFY(labelled);
}

void TestLogicPage::theDefaultsEachSelectASign()
{
    LogicPage f;
    setDefaults(f.record);
    f.page->updateWidgets();
    QCOMPARE(f.box("andSymbol")->currentText(), QString(QChar(0x2022)));
    QCOMPARE(f.box("impliesSymbol")->currentText(), QString(QChar(0x2283)));
    QCOMPARE(f.box("notSymbol")->currentText(), QStringLiteral("~"));
    QCOMPARE(f.box("iffSymbol")->currentText(), QString(QChar(0x2261)));
}

void TestLogicPage::aChosenSignIsStoredAsItsCode()
{
    LogicPage f;
    setDefaults(f.record);
    f.page->updateWidgets();
    // Copied after the defaults are set, so that the comparison below finds only what the page
    // changed.
    const RyEOptions before(f.record);
    f.box("andSymbol")->setCurrentIndex(1); // ∧
    f.box("iffSymbol")->setCurrentIndex(1); // ↔
    // Choosing in a box leaves the record as it was; update() does the writing.
    QCOMPARE(f.record.logicAnd, QStringLiteral("8226"));
    f.page->update();
    QCOMPARE(f.record.logicAnd, QStringLiteral("8743"));
    QCOMPARE(f.record.logicIff, QStringLiteral("8596"));
    QStringList changed = differingKeys(before, f.record);
    // Sorted so that the test does not depend on the order in which the keys are reported.
    changed.sort();
    QCOMPARE(changed, QStringList({ "logicAnd", "logicIff" }));
    // Name and code alternate. A sign without a code keeps its place as an empty entry, as in
    // "_or,,", and the untouched signs keep their defaults.
    QCOMPARE(f.record.logicList(), QStringLiteral("_and,8743,_or,,_imp,8835,_not,126,_qed,,_iff,8596,_nor,"));
}

void TestLogicPage::aCodeNoBoxOffersIsKept()
{
    LogicPage f; // the constructors leave the logic signs empty
    f.record.logicNot = QStringLiteral("8744"); // a sign of "or"
    f.page->updateWidgets();
    // Three members are empty and the fourth holds a code its box does not offer, so none of the
    // boxes finds an entry.
    for (const char* name : { "andSymbol", "impliesSymbol", "notSymbol", "iffSymbol" })
        QCOMPARE(f.box(name)->currentIndex(), -1);
    // With nothing chosen this must not replace the stored text by an empty one or by the first
    // entry.
    f.page->update();
    QCOMPARE(f.record.logicAnd, QString());
    QCOMPARE(f.record.logicNot, QStringLiteral("8744"));
    QCOMPARE(f.box("notSymbol")->currentIndex(), -1);

    // Once a sign is chosen the member follows it.
    f.box("notSymbol")->setCurrentIndex(1);
    f.page->update();
    QCOMPARE(f.record.logicNot, QStringLiteral("172"));
}

void TestLogicPage::theOtherLogicSignsNeverChange()
{
    LogicPage f;
    setDefaults(f.record);
    f.record.logicOr = QStringLiteral("8744");
    f.record.logicQed = QStringLiteral("8756");
    f.record.logicNor = QStringLiteral("8711");
    f.page->updateWidgets();
    // Chooses the first sign in all four boxes, so that update() has something to write for each
    // of them.
    for (const char* name : { "andSymbol", "impliesSymbol", "notSymbol", "iffSymbol" })
        f.box(name)->setCurrentIndex(0);
    f.page->update();
    QCOMPARE(f.record.logicOr, QStringLiteral("8744"));
    QCOMPARE(f.record.logicQed, QStringLiteral("8756"));
    QCOMPARE(f.record.logicNor, QStringLiteral("8711"));
    // Shows that update() really wrote, as the default was "8226"; otherwise the three unchanged
    // signs would prove nothing.
    QCOMPARE(f.record.logicAnd, QStringLiteral("38"));
}

void TestLogicPage::pageWithoutRecordDoesNothing()
{
    RyEOptionsLogicPage page(nullptr);
    auto* box = pageWidget<QComboBox>(&page, "andSymbol");
    // The third and last sign, which shows that the box is filled without a record too. Neither
    // call below may reset the choice.
    box->setCurrentIndex(2);
    page.updateWidgets();
    page.update();
    QCOMPARE(box->currentIndex(), 2);
}

QTEST_MAIN(TestLogicPage)
#include "tst_logicpage.moc"
