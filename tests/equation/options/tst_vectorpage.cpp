/*
 * Checks the options page for vector notation: its radio groups, its switch for automatic
 * recognition and its 26 letter boxes. Most controls only change on screen, and their choice
 * reaches the record with update(). The recognition switch and the lower-case choices act at once,
 * because they also decide which other controls are enabled. A choice survives while its control
 * is disabled, and a stored value that no button stands for is left alone.
 */
#include "equation/RyEOptions.h"
#include "equation/options/RyEOptionsVectorPage.h"

#include "OptionPageTesting.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace
{

// A button's place in its list is the number the record stores for it where the tests check one:
// DCVectors is 1 and DCLineSegments 2.
const char* const DoubleCapitals[] = { "DCIgnore", "DCVectors", "DCLineSegments", "DCLines" };
// Stored in DisplayVect by the same rule, LCBold as 0 and LCTildeBelow as 2.
const char* const Marks[] = { "LCBold", "LCLineBelow", "LCTildeBelow", "LCArrow" };
// Stored in LowerCase as 0, 1 and 2. Only the last one opens the letter boxes.
const char* const LowerCase[] = { "LCIgnore", "LCBestGuess", "LCSelectLetters" };

// A page with a record of its own, made from a preset and shown at once, so a test starts with
// widgets that agree with the record.
struct VectorPage {
    explicit VectorPage(int preset = EP_TEXT)
        : record(preset)
        , page(std::make_unique<RyEOptionsVectorPage>(&record))
    {
        page->updateWidgets();
    }
    template <class T> T* widget(const char* name) { return pageWidget<T>(page.get(), name); }
    QRadioButton* radio(const char* name) { return widget<QRadioButton>(name); }
    // The letter boxes have one-letter object names, so the character is made into a string with a
    // closing zero for the lookup.
    QCheckBox* letter(char c)
    {
        const char name[2] = { c, 0 };
        return widget<QCheckBox>(name);
    }
    // The names of the widgets among `names` that are enabled.
    QStringList enabled(std::initializer_list<const char*> names)
    {
        // Keeps the order of the given names, so a test can compare the result with a plain list.
        // Each name has to exist on the page, since the result of findChild is used unchecked.
        QStringList on;
        for (const char* name : names)
            if (page->findChild<QWidget*>(QLatin1String(name))->isEnabled())
                on << QLatin1String(name);
        return on;
    }
    int enabledLetters()
    {
        int count = 0;
        for (char c = 'a'; c <= 'z'; ++c)
            count += letter(c)->isEnabled() ? 1 : 0;
        return count;
    }

    // Comes before the page, which works on it through a pointer, and so is destroyed after it.
    RyEOptions record;
    std::unique_ptr<RyEOptionsVectorPage> page;
};

} // namespace

class TestVectorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }

    void presetZeroShowsItsChoices();
    void recognitionSwitchEnablesAndKeepsTheChoices();
    void selectedLettersAreKeptWhenNotInUse();
    void choicesReachTheRecordOnlyAtTheNextUpdate();
    void eachGroupIsOneExclusiveChoice();
    void presetsWithoutRecognitionShowTheirChoices_data();
    void presetsWithoutRecognitionShowTheirChoices();
    void aValueNoButtonStandsForIsKept();
    void pageWithoutRecordStaysClear();
};

// The letters start unchecked and disabled, because the preset chooses LCBestGuess and not
// LCSelectLetters.
void TestVectorPage::presetZeroShowsItsChoices()
{
    VectorPage f;
    QVERIFY(f.widget<QCheckBox>("autorecognition")->isChecked());
    QVERIFY(f.widget<QCheckBox>("detectColumnVectors")->isChecked());
    QVERIFY(f.radio("DCVectors")->isChecked());
    QVERIFY(f.radio("LCArrow")->isChecked());
    QVERIFY(f.radio("arrowTriangle")->isChecked());
    QVERIFY(f.radio("LCBestGuess")->isChecked());
    for (char c = 'a'; c <= 'z'; ++c) {
        QVERIFY(!f.letter(c)->isChecked());
        QCOMPARE(f.letter(c)->text(), QString(QChar(c)));
    }
    QCOMPARE(f.enabledLetters(), 0);
}

void TestVectorPage::recognitionSwitchEnablesAndKeepsTheChoices()
{
    VectorPage f;
    f.radio("LCTildeBelow")->click(); // waits for the next update
    // Switching recognition off writes the page, which carries the waiting tilde choice into the
    // record as 2.
    f.widget<QCheckBox>("autorecognition")->click();
    QVERIFY(!f.record.UseAutomaticVectors);
    QCOMPARE(f.record.DisplayVect, 2); // the whole page was written
    for (const char* name : DoubleCapitals)
        QVERIFY2(!f.radio(name)->isEnabled(), name);
    for (const char* name : Marks)
        QVERIFY2(!f.radio(name)->isEnabled(), name);
    for (const char* name : LowerCase)
        QVERIFY2(!f.radio(name)->isEnabled(), name);
    QCOMPARE(f.enabledLetters(), 0);
    // These four do not depend on recognition: the switch itself has to stay usable, and column
    // vectors and arrow heads keep their choice.
    QCOMPARE(f.enabled({ "autorecognition", "detectColumnVectors", "arrowTriangle", "arrowLines" }),
        QStringList({ "autorecognition", "detectColumnVectors", "arrowTriangle", "arrowLines" }));

    // Switching back on must bring back the earlier choices, the tilde included, and not the
    // preset's.
    f.widget<QCheckBox>("autorecognition")->click();
    QVERIFY(f.record.UseAutomaticVectors);
    QVERIFY(f.radio("DCVectors")->isChecked() && f.radio("DCVectors")->isEnabled());
    QVERIFY(f.radio("LCTildeBelow")->isChecked() && f.radio("LCTildeBelow")->isEnabled());
    QVERIFY(f.radio("LCBestGuess")->isChecked() && f.radio("LCBestGuess")->isEnabled());
    QCOMPARE(f.record.DoubleCaps, 1);
    QCOMPARE(f.record.LowerCase, 1);
}

void TestVectorPage::selectedLettersAreKeptWhenNotInUse()
{
    VectorPage f;
    // Takes effect without update(): the record holds 2 at once and all the letters open.
    f.radio("LCSelectLetters")->click();
    QCOMPARE(f.record.LowerCase, 2);
    QCOMPARE(f.enabledLetters(), 26);
    for (char c : { 'a', 'm', 'z' })
        f.letter(c)->click();

    // Closes the letters but keeps their check marks, so that choosing LCSelectLetters again finds
    // a, m and z as they were left.
    f.radio("LCIgnore")->click();
    QCOMPARE(f.record.LowerCase, 0);
    QCOMPARE(f.enabledLetters(), 0);
    QVERIFY(f.letter('m')->isChecked());

    f.radio("LCSelectLetters")->click();
    QCOMPARE(f.enabledLetters(), 26);
    for (char c = 'a'; c <= 'z'; ++c) {
        const bool chosen = c == 'a' || c == 'm' || c == 'z';
        QCOMPARE(f.letter(c)->isChecked(), chosen);
        // The record has to agree with the boxes for the unchosen letters too, not just for the
        // three clicked ones.
        QCOMPARE(f.record.isVectorLetter(QChar(c)), chosen);
    }
    QVERIFY(f.record.Letters_A && f.record.Letters_M && f.record.Letters_Z);

    f.radio("LCBestGuess")->click();
    QCOMPARE(f.record.LowerCase, 1);
    QCOMPARE(f.enabledLetters(), 0);
    // The letter stays in the record although best guess does not use it.
    QVERIFY(f.record.Letters_M);
}

void TestVectorPage::choicesReachTheRecordOnlyAtTheNextUpdate()
{
    VectorPage f;
    const RyEOptions before(f.record);
    f.radio("DCLineSegments")->click();
    f.radio("LCBold")->click();
    f.radio("arrowLines")->click();
    f.widget<QCheckBox>("detectColumnVectors")->click();
    // Four controls were clicked and none wrote to the record, unlike the recognition switch and
    // the lower-case choices.
    QCOMPARE(differingKeys(before, f.record), QStringList());
    f.page->update();
    QStringList changed = differingKeys(before, f.record);
    changed.sort();
    // Exactly the four clicked settings differ, so update() writes the rest of the page back
    // unchanged.
    QCOMPARE(changed, QStringList({ "ArrowHeadStyle", "DetectColumnVectors", "DisplayVect", "DoubleCaps" }));
    QCOMPARE(f.record.DoubleCaps, 2);
    QCOMPARE(f.record.DisplayVect, 0);
    QCOMPARE(f.record.ArrowHeadStyle, 1);
    QVERIFY(!f.record.DetectColumnVectors);
}

// The groups share one page, so a click in one of them must not clear the buttons of another. Two
// groups are changed in turn and the others are looked at after each click.
void TestVectorPage::eachGroupIsOneExclusiveChoice()
{
    VectorPage f;
    f.radio("DCLines")->click();
    QVERIFY(!f.radio("DCVectors")->isChecked());
    QVERIFY(f.radio("LCArrow")->isChecked());
    QVERIFY(f.radio("arrowTriangle")->isChecked());
    QVERIFY(f.radio("LCBestGuess")->isChecked());
    f.radio("arrowLines")->click();
    QVERIFY(f.radio("DCLines")->isChecked());
    QVERIFY(!f.radio("arrowTriangle")->isChecked());
}

void TestVectorPage::presetsWithoutRecognitionShowTheirChoices_data()
{
    QTest::addColumn<int>("preset");
    for (int preset = 2; preset <= 6; ++preset)
        QTest::addRow("preset %d", preset) << preset;
}

// With recognition off the choices are still shown, but disabled; the arrow heads stay open
// because they do not belong to it.
void TestVectorPage::presetsWithoutRecognitionShowTheirChoices()
{
    QFETCH(int, preset);
    VectorPage f(preset);
    QVERIFY(!f.widget<QCheckBox>("autorecognition")->isChecked());
    QVERIFY(f.radio("DCIgnore")->isChecked());
    QVERIFY(f.radio("LCBold")->isChecked());
    QVERIFY(f.radio("LCIgnore")->isChecked());
    QVERIFY(!f.radio("DCIgnore")->isEnabled());
    QVERIFY(f.radio("arrowTriangle")->isEnabled());
}

void TestVectorPage::aValueNoButtonStandsForIsKept()
{
    VectorPage f;
    // Checks a button first, so that updateWidgets() really has one to clear when the unknown
    // value comes.
    f.radio("DCLines")->click();
    f.page->update();
    // A record changed elsewhere to a value without a button: the group
    // shows no choice and leaves the value alone.
    f.record.DoubleCaps = 7;
    f.page->updateWidgets();
    for (const char* name : DoubleCapitals)
        QVERIFY2(!f.radio(name)->isChecked(), name);
    // With no button checked the group has nothing to write, so the 7 stays. Writing a default
    // here would lose a value that the page cannot show.
    f.page->update();
    QCOMPARE(f.record.DoubleCaps, 7);
}

void TestVectorPage::pageWithoutRecordStaysClear()
{
    RyEOptionsVectorPage page(nullptr);
    page.updateWidgets();
    // With a record these two clicks would enable and disable other controls. Without one they
    // change only the clicked buttons themselves.
    pageWidget<QCheckBox>(&page, "autorecognition")->click();
    pageWidget<QRadioButton>(&page, "LCSelectLetters")->click();
    page.update();
    for (QRadioButton* button : page.findChildren<QRadioButton*>())
        QVERIFY(button->isEnabled());
    // One click has checked the box, so it started clear and nothing set it back.
    QVERIFY(pageWidget<QCheckBox>(&page, "autorecognition")->isChecked());
}

QTEST_MAIN(TestVectorPage)
#include "tst_vectorpage.moc"
