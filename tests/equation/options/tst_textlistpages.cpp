/*
 * Checks two options pages that edit a stored list as lines of text: shortcuts with their
 * expansions, and units. The shortcut list separates its fields by percent signs and the unit list
 * by commas; updateWidgets() turns the stored text into lines and update() turns the lines back.
 * The two differ in how they treat the end of the text: the shortcut page drops trailing
 * separators, while the unit page keeps them. Most tests are tables of typed or stored text with
 * the expected result.
 */
#include "equation/RyEOptions.h"
#include "equation/options/RyEOptionsMacrosPage.h"
#include "equation/options/RyEOptionsUnits.h"

#include "OptionPageTesting.h"

#include <QPlainTextEdit>
#include <QtTest>

namespace
{

// Stands between a shortcut and its expansion in the editor; the record has a percent sign there.
const QChar Pair(0x00BB); // »

// Lines written with » as "»", joined by line breaks.
QString lines(std::initializer_list<const char*> each)
{
    // An empty last entry gives a final line break: "a»b" and "" join to "a»b" followed by a
    // break.
    QStringList joined;
    for (const char* line : each)
        joined << QString::fromUtf8(line);
    return joined.join(QLatin1Char('\n'));
}

} // namespace

class TestTextListPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }

    void storedShortcutsShowAsLines_data();
    void storedShortcutsShowAsLines();
    void typedShortcutsAreStored_data();
    void typedShortcutsAreStored();
    void unitsShowOnePerLine();
    void typedUnitsAreStoredAsTyped_data();
    void typedUnitsAreStoredAsTyped();
    void pagesWithoutRecordDoNothing();
};

// The stored fields are taken two by two, shortcut then expansion. "a%b%%c%d" has the fields a, b,
// nothing, c and d, which gives the lines "a»b", "»c" and "d". A last field without a partner
// stands alone, without the » sign.
void TestTextListPages::storedShortcutsShowAsLines_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two pairs") << "sq%x^2%cb%x^3" << lines({ "sq»x^2", "cb»x^3" });
    QTest::newRow("a shortcut without expansion") << "sq%x^2%cb%x^3%r" << lines({ "sq»x^2", "cb»x^3", "r" });
    QTest::newRow("an empty shortcut") << "a%b%%c%d" << lines({ "a»b", "»c", "d" });
    QTest::newRow("blanks stay") << " a % b" << lines({ " a » b" });
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextListPages::storedShortcutsShowAsLines()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    RyEOptions record(EP_TEXT);
    record.MacroList = stored;
    RyEOptionsMacrosPage page(&record);
    auto* editor = pageWidget<QPlainTextEdit>(&page, "plainTextEdit");
    // Building the page shows nothing yet; the text comes with updateWidgets().
    QVERIFY(editor->toPlainText().isEmpty());
    page.updateWidgets();
    QCOMPARE(editor->toPlainText(), shown);
    // Left without an edit, the page stores the same text again.
    page.update();
    QCOMPARE(record.MacroList, stored);
    QCOMPARE(editor->toPlainText(), shown);
}

// A line break, a tab, » and % all count as the same separator, and separators at the end are
// dropped. An empty line in the middle therefore stays as an empty field: "p»q", "" and "r»s"
// become "p%q%%r%s".
void TestTextListPages::typedShortcutsAreStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("an empty line between pairs") << lines({ "p»q", "", "r»s" }) << "p%q%%r%s";
    QTest::newRow("a last line break") << lines({ "a»b", "c»d", "" }) << "a%b%c%d";
    QTest::newRow("three empty lines") << lines({ "a»b", "c»d", "", "", "" }) << "a%b%c%d";
    QTest::newRow("tab, and shortcut and expansion on two lines")
        << lines({ "sq\tx^2", "cb", "x^3" }) << "sq%x^2%cb%x^3";
    QTest::newRow("a typed percent separates") << lines({ "a%b" }) << "a%b";
    // Nothing but separators counts as trailing from start to end, so the list becomes empty.
    QTest::newRow("only separators") << lines({ "»", "\t", "" }) << "";
}

// After storing, the page shows the text anew in pairs. With n percent signs there are n + 1
// fields and (n + 1) / 2 full pairs, rounded down: "p%q%%r%s" has 4 signs and shows 2 pairs, and
// an empty list shows none.
void TestTextListPages::typedShortcutsAreStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    RyEOptions record(EP_TEXT);
    RyEOptionsMacrosPage page(&record);
    page.updateWidgets();
    auto* editor = pageWidget<QPlainTextEdit>(&page, "plainTextEdit");
    editor->setPlainText(typed);
    page.update();
    QCOMPARE(record.MacroList, stored);
    // Shown again in the record's form: one pair per line.
    QCOMPARE(editor->toPlainText().count(Pair), (stored.count(QLatin1Char('%')) + 1) / 2);
}

void TestTextListPages::unitsShowOnePerLine()
{
    RyEOptions record(EP_TEXT);
    record.UnitsList = QStringLiteral("cm,kg,mol");
    RyEOptionsUnits page(&record);
    page.updateWidgets();
    auto* editor = pageWidget<QPlainTextEdit>(&page, "units");
    QCOMPARE(editor->toPlainText(), lines({ "cm", "kg", "mol" }));
    // Each unit is a paragraph of its own, with no empty one after the last.
    QCOMPARE(editor->document()->blockCount(), 3);
    page.update();
    QCOMPARE(record.UnitsList, QStringLiteral("cm,kg,mol"));
}

// Each line break becomes one comma and nothing is trimmed, so a final break leaves a final comma:
// "cm,kg,mol,". A typed comma is stored like a line break, and the two cannot be told apart
// afterwards.
void TestTextListPages::typedUnitsAreStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a last line break") << lines({ "cm", "kg", "mol", "" }) << "cm,kg,mol,";
    QTest::newRow("an empty line") << lines({ "cm", "", "kg" }) << "cm,,kg";
    QTest::newRow("blanks stay") << lines({ " cm", "kg " }) << " cm,kg ";
    QTest::newRow("a typed comma") << lines({ "cm,kg" }) << "cm,kg";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextListPages::typedUnitsAreStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    RyEOptions record(EP_TEXT);
    RyEOptionsUnits page(&record);
    page.updateWidgets();
    pageWidget<QPlainTextEdit>(&page, "units")->setPlainText(typed);
    page.update();
    QCOMPARE(record.UnitsList, stored);
}

// Without a record update() has nowhere to store the text, and it must leave what was typed in the
// editor as it is.
void TestTextListPages::pagesWithoutRecordDoNothing()
{
    RyEOptionsMacrosPage macros(nullptr);
    RyEOptionsUnits units(nullptr);
    pageWidget<QPlainTextEdit>(&macros, "plainTextEdit")->setPlainText(QStringLiteral("a»b"));
    pageWidget<QPlainTextEdit>(&units, "units")->setPlainText(QStringLiteral("cm"));
    macros.update();
    units.update();
    QCOMPARE(pageWidget<QPlainTextEdit>(&macros, "plainTextEdit")->toPlainText(), QString::fromUtf8("a»b"));
    QCOMPARE(pageWidget<QPlainTextEdit>(&units, "units")->toPlainText(), QStringLiteral("cm"));
}

QTEST_MAIN(TestTextListPages)
#include "tst_textlistpages.moc"
