/*
 * Drives the 2D and 3D scales pages through their named controls and checks what reaches the
 * option records behind them. A test usually sets values in the fixture's records, calls fill() to
 * show them, edits or clicks controls, then calls writeBack() and compares the records with what
 * the row expects. The bytes of the whole record serve to prove that nothing else changed, with
 * the scale colours compared separately. Auto boxes and restriction buttons are clicked with the
 * mouse on a shown page, because they must write without a writeBack() call. One test goes through
 * the real dialog instead and checks what OK and Cancel leave in the graph's options.
 */
#include "AxisPageFixture.h"
#include "RyTestSupport.h"

#include "canvas/RyGraphWidget.h"
#include "dialogs/AxisPageFields.h"
#include "dialogs/RyAScales3DPage.h"
#include "dialogs/RyAScalesPage.h"
#include "dialogs/RyGraphProperties5.h"
#include "equation/RyFontSetup.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionSpace3D.h"
#include "widgets/RyColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The order matters: fieldNames() builds its list from it, and texts() numbers the stored texts in
// the same sequence. Each entry is also the tail of a control name, as in "xMin" or, with "Auto"
// between, "xAutoMin".
const QStringList FieldKinds { "Min", "Max", "Minor", "Major" };

// One scales page, 2D or 3D, over a factory record of its own.
class PageFixture : public AxisPageFixture<RyAScalesPage, RyAScales3DPage>
{
public:
    using AxisPageFixture::AxisPageFixture;

    // Returns a reference, so that a test can set the stored restriction and later read what a
    // write-back left there, without asking which record the page edits.
    qint32& restriction() { return in3D() ? space().ScaleRestriction : plane().ScaleRestriction; }
    // The limit and step fields, xMin .. zMajor.
    QStringList fieldNames() const
    {
        // Runs axis by axis: xMin, xMax, xMinor, xMajor, then yMin and so on. disabledOf() keeps
        // this order and the string lists are compared in order, so an expected list must follow
        // it too.
        QStringList names;
        for (const QString& axis : axisNames()) {
            for (const QString& kind : FieldKinds)
                names << axis + kind;
        }
        return names;
    }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }

    // Shown, so that a mouse click reaches its controls.
    void show()
    {
        page()->show();
        QVERIFY(QTest::qWaitForWindowExposed(page()));
    }
    // On the indicator: a box or button may be wider than its text.
    void click(const QString& name)
    {
        // Looked up as QAbstractButton, so one helper serves check boxes and radio buttons alike.
        // The point is 8 pixels from the left at half height: a box 20 high is hit at (8, 10).
        QAbstractButton* button = control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Not streamed: compared on their own.
    QStringList scaleColours()
    {
        // The names carry the alpha value too, so a change of opacity alone shows up. On the 2D
        // page the supplementary axis is added by hand because axes() does not hold it; its colour
        // must survive the page's write-backs.
        QStringList colours;
        for (RyOptionAxis5* axis : axes())
            colours << axis->ScaleColor.name(QColor::HexArgb);
        if (!in3D())
            colours << plane().sAxisOptions.ScaleColor.name(QColor::HexArgb);
        return colours;
    }
};

// Gives the stored text itself, not a copy. A kind other than the first three falls through to
// Major, so a new entry in FieldKinds needs its own case here and in autoFlag().
QString& fieldText(RyOptionAxis5& axis, const QString& kind)
{
    if (kind == "Min")
        return axis.Min;
    if (kind == "Max")
        return axis.Max;
    if (kind == "Minor")
        return axis.Minor;
    return axis.Major;
}

// Matches fieldText() kind for kind, and returns a reference because the tests assign through it.
// The kind is what remains of a box's name after the axis letter and "Auto": "yAutoMinor" leads to
// "Minor".
bool& autoFlag(RyOptionAxis5& axis, const QString& kind)
{
    if (kind == "Min")
        return axis.AutoMin;
    if (kind == "Max")
        return axis.AutoMax;
    if (kind == "Minor")
        return axis.AutoMinor;
    return axis.AutoMajor;
}

// Whether the field shows the reddish ground of a refused text, at its
// right end where no text stands.
bool marked(QLineEdit* edit)
{
    // Renders the field into an image, which works for a page not yet shown. The sample lies 4
    // pixels from the right edge at half height; red must exceed green by more than 20, so a white
    // or grey ground, with both equal, does not count as marked. A text long enough to reach that
    // pixel would disturb the reading.
    const QImage shown = edit->grab().toImage();
    const QColor ground = shown.pixelColor(shown.width() - 4, shown.height() / 2);
    return ground.red() > ground.green() + 20;
}

// The names among `names` whose controls are disabled.
QStringList disabledOf(const PageFixture& fixture, const QStringList& names)
{
    // isEnabled() is also false for a control inside a disabled parent, so disabling a whole group
    // would be noticed here as well. It does not depend on the page being shown.
    QStringList disabled;
    for (const QString& name : names) {
        if (!fixture.control<QWidget>(name)->isEnabled())
            disabled << name;
    }
    return disabled;
}

} // namespace

// The "Scales" and "Scales 3D" pages of the graph properties dialog: limits
// and steps as typed texts, the Auto boxes and the restriction buttons that
// write the page at once and decide which fields are enabled, the fixed
// scale's millimetres, the shared scale font and broken scales, and the road
// through the dialog.
class TestScalesPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, before the others, and takes the rows for each test from
    // the slot with the same name and "_data". addPageRows() is declared outside the slots, since
    // Qt Test would otherwise run it as a test.
    void initTestCase();
    void enabling2D_data();
    void enabling2D();
    void clickingFixedAppliesAtOnce();
    void enabling3D();
    void unknownRestrictionSurvives_data();
    void unknownRestrictionSurvives();
    void commitOnClick_data();
    void commitOnClick();
    void logBoxWaitsForWriteBack();
    void texts_data();
    void texts();
    void backwardsRange_data();
    void backwardsRange();
    void measurementShown_data();
    void measurementShown();
    void measurementStored_data();
    void measurementStored();
    void measurementTakesPlainDecimalsOnly();
    void sharedFontAndColour_data();
    void sharedFontAndColour();
    void sharedBreakSettings_data();
    void sharedBreakSettings();
    void noEditNoChange_data();
    void noEditNoChange();
    void nullRecordDoesNothing_data();
    void nullRecordDoesNothing();
    void throughTheDialog_data();
    void throughTheDialog();
    void pictures();

private:
    // The column "in3D" with a row for each page.
    static void addPageRows();
};

void TestScalesPages::initTestCase()
{
    // A failure here keeps Qt Test from running the test functions at all, so no page is tested
    // without the program settings in place.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestScalesPages::addPageRows()
{
    // The tests that use these rows fetch the column by the name "in3D" and as a bool; both must
    // agree with the declaration here.
    QTest::addColumn<bool>("in3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestScalesPages::enabling2D_data()
{
    // The rows spell out one rule: a field is disabled when its Auto box is ticked, and under
    // restriction 2 all four limits are disabled as well. The two scale fields are the other way
    // round, enabled only under restriction 2.
    QTest::addColumn<int>("restriction");
    QTest::addColumn<QStringList>("ticked"); // Auto boxes
    QTest::addColumn<QStringList>("disabled"); // of the limits, steps and scale fields
    // xAutoMax adds nothing, as xMax is a limit and disabled already, while yAutoMinor adds
    // yMinor, a step that the fixed scale leaves alone. The result is four limits and one step.
    QTest::newRow("fixed") << 2 << QStringList { "xAutoMax", "yAutoMinor" }
                           << QStringList { "xMin", "xMax", "yMin", "yMax", "yMinor" };
    QTest::newRow("fixed, no Auto box")
        << 2 << QStringList {} << QStringList { "xMin", "xMax", "yMin", "yMax" };
    QTest::newRow("free") << 0 << QStringList { "xAutoMin", "yAutoMajor" }
                          << QStringList { "xMin", "yMajor", "xScale", "yScale" };
    QTest::newRow("equal aspect") << 1 << QStringList { "xAutoMin", "yAutoMajor" }
                                  << QStringList { "xMin", "yMajor", "xScale", "yScale" };
    // Ticks all eight boxes, so all eight limit and step fields are disabled, yet xScale and
    // yScale stay enabled: they follow the restriction and no Auto box.
    QTest::newRow("every Auto box, fixed")
        << 2
        << QStringList { "xAutoMin", "xAutoMax", "xAutoMinor", "xAutoMajor", "yAutoMin", "yAutoMax",
               "yAutoMinor", "yAutoMajor" }
        << QStringList { "xMin", "xMax", "xMinor", "xMajor", "yMin", "yMax", "yMinor", "yMajor" };
}

void TestScalesPages::enabling2D()
{
    QFETCH(int, restriction);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, disabled);
    PageFixture fixture(false);
    fixture.plane().ScaleRestriction = restriction;
    // Clears whatever the factory record has ticked, so that the boxes named in the row are the
    // only ones on. Broken scales are switched off for the check on the break style further down.
    for (RyOptionAxis5* axis : fixture.axes()) {
        for (const QString& kind : FieldKinds)
            autoFlag(*axis, kind) = false;
        axis->AllowBreakScale = false;
    }
    const QVector<RyOptionAxis5*> axes = fixture.axes();
    // Takes the name apart: "yAutoMinor" starts with y, which gives index 1, the y axis, and
    // dropping the five characters of "yAuto" leaves "Minor". A name starting with x gives index
    // 0.
    for (const QString& name : ticked)
        autoFlag(*axes[name.startsWith('y')], name.mid(5)) = true;
    fixture.fill();

    const QStringList fields = fixture.fieldNames() + QStringList { "xScale", "yScale" };
    QCOMPARE(disabledOf(fixture, fields), disabled);
    // Everything else stays enabled, the break style without "Allow Broken
    // Scales" too.
    const QList<QWidget*> all = fixture.page()->findChildren<QWidget*>();
    // Walks over every child widget, labels and group boxes included, so a control disabled by
    // mistake is found even when no list in this test names it.
    for (QWidget* widget : all) {
        if (!fields.contains(widget->objectName()))
            QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
    }
    QVERIFY(!fixture.control<QCheckBox>("allowBroken")->isChecked());
    QVERIFY(fixture.control<QWidget>("breakStyle")->isEnabled());
    // Writing back changes nothing of it.
    fixture.writeBack();
    QCOMPARE(disabledOf(fixture, fields), disabled);
}

void TestScalesPages::clickingFixedAppliesAtOnce()
{
    // There is no writeBack() call in this test: the click alone must store the restriction and
    // bring the fields up to date. Going back to free must restore the first state, with xMax and
    // yMinor still disabled by their Auto flags, which the fixed scale must not have touched.
    PageFixture fixture(false);
    fixture.plane().ScaleRestriction = 0;
    RyOptionAxis5& x = fixture.plane().xAxisOptions;
    RyOptionAxis5& y = fixture.plane().yAxisOptions;
    for (const QString& kind : FieldKinds) {
        autoFlag(x, kind) = false;
        autoFlag(y, kind) = false;
    }
    x.AutoMax = true;
    y.AutoMinor = true;
    fixture.fill();
    fixture.show();
    const QStringList fields = fixture.fieldNames() + QStringList { "xScale", "yScale" };
    QCOMPARE(disabledOf(fixture, fields), (QStringList { "xMax", "yMinor", "xScale", "yScale" }));

    fixture.click("scalesFixed");
    QCOMPARE(fixture.plane().ScaleRestriction, 2);
    QCOMPARE(disabledOf(fixture, fields), (QStringList { "xMin", "xMax", "yMin", "yMax", "yMinor" }));

    fixture.click("scalesFree");
    QCOMPARE(fixture.plane().ScaleRestriction, 0);
    QCOMPARE(disabledOf(fixture, fields), (QStringList { "xMax", "yMinor", "xScale", "yScale" }));
}

void TestScalesPages::enabling3D()
{
    PageFixture fixture(true);
    // With all Auto flags off, each of the twelve fields starts enabled, and any field found
    // disabled later must come from the click just made.
    for (RyOptionAxis5* axis : fixture.axes()) {
        for (const QString& kind : FieldKinds)
            autoFlag(*axis, kind) = false;
    }
    fixture.fill();
    fixture.show();
    const QStringList fields = fixture.fieldNames();
    QCOMPARE(disabledOf(fixture, fields), QStringList());
    for (int i = 0; i < fields.size(); ++i) {
        const QString& field = fields[i];
        // Puts "Auto" after the axis letter: "zMajor" becomes "zAutoMajor".
        const QString autoBox = field.left(1) + "Auto" + field.mid(1);
        // Minima below the maxima, so that every range runs forwards.
        const QString typed = QString::fromLatin1(field.endsWith("Min") ? " -7%1" : " 7%1").arg(i);
        // The number differs from field to field, so a text landing in the wrong field would show:
        // xMin, at index 0, gets " -70", xMax " 71" and zMajor, at index 11, " 711". The leading
        // blank must survive the write-back made by each click. The first click ticks the box and
        // the second unticks it, so the next field again starts with none disabled.
        fixture.edit(field)->setText(typed);
        fixture.click(autoBox);
        QCOMPARE(disabledOf(fixture, fields), QStringList { field });
        QCOMPARE(fixture.edit(field)->text(), typed);
        fixture.click(autoBox);
        QCOMPARE(disabledOf(fixture, fields), QStringList());
        QCOMPARE(fixture.edit(field)->text(), typed);
    }

    // "Equal Aspect" changes no enabled state.
    fixture.click("xAutoMin");
    // One limit and one step are left automatic, so that the restriction clicks below have an
    // enabled state which they could wrongly change.
    fixture.click("zAutoMajor");
    const QStringList disabled { "xMin", "zMajor" };
    QCOMPARE(disabledOf(fixture, fields), disabled);
    fixture.click("scalesEqualAspect");
    QCOMPARE(fixture.space().ScaleRestriction, 1);
    QCOMPARE(disabledOf(fixture, fields), disabled);
    fixture.click("scalesFree");
    QCOMPARE(fixture.space().ScaleRestriction, 0);
    QCOMPARE(disabledOf(fixture, fields), disabled);
}

void TestScalesPages::unknownRestrictionSurvives_data()
{
    // The 2D page offers 0, 1 and 2, the 3D page only 0 and 1. A stored 2 is therefore an ordinary
    // value in 2D but one without a button in 3D.
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("stored");
    QTest::newRow("2D: 5") << false << 5;
    QTest::newRow("2D: -1") << false << -1;
    QTest::newRow("3D: fixed") << true << 2;
    QTest::newRow("3D: -1") << true << -1;
}

void TestScalesPages::unknownRestrictionSurvives()
{
    QFETCH(bool, in3D);
    QFETCH(int, stored);
    PageFixture fixture(in3D);
    // A page filled before with a restriction it shows shows none after.
    fixture.restriction() = 1;
    // Filled with 1 first so that a button is really checked. The second fill then has to uncheck
    // it, which exclusive radio buttons do not allow by simply unchecking the current one.
    fixture.fill();
    fixture.restriction() = stored;
    fixture.fill();
    fixture.show();
    const QList<QRadioButton*> buttons = fixture.page()->findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), in3D ? 2 : 3);
    for (QRadioButton* button : buttons)
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    // With no button checked there is no choice to store, so the old number must remain. This is
    // tried by an explicit write-back, by the one an Auto box makes, and by another after it.
    fixture.writeBack();
    fixture.click("xAutoMin"); // a write-back of its own
    fixture.writeBack();
    QCOMPARE(fixture.restriction(), stored);
    for (QRadioButton* button : buttons)
        QVERIFY(!button->isChecked());

    // The odd value is kept only until the user picks a button; from then on the choice replaces
    // it.
    fixture.click("scalesEqualAspect");
    QCOMPARE(fixture.restriction(), 1);
    QVERIFY(fixture.control<QRadioButton>("scalesEqualAspect")->isChecked());
}

void TestScalesPages::commitOnClick_data()
{
    addPageRows();
}

void TestScalesPages::commitOnClick()
{
    // A click on one Auto box writes the whole page, not just its own flag: xMajor, typed on
    // another axis, must arrive together with yMin and the y axis's AutoMin.
    QFETCH(bool, in3D);
    PageFixture fixture(in3D);
    RyOptionAxis5& x = *fixture.axes()[0];
    RyOptionAxis5& y = *fixture.axes()[1];
    // Off at the start, so that the click ticks the box. The field is then disabled but must still
    // show the text that was just stored.
    y.AutoMin = false;
    fixture.fill();
    fixture.show();
    // Taken after the fill and compared again after the typing: setting a text must leave the
    // record alone until something writes the page back.
    const QByteArray before = fixture.recordBytes();
    fixture.edit("yMin")->setText("-2pi");
    fixture.edit("xMajor")->setText("0.5");
    QCOMPARE(fixture.recordBytes(), before);

    fixture.click("yAutoMin");
    QCOMPARE(y.Min, QStringLiteral("-2pi"));
    QCOMPARE(x.Major, QStringLiteral("0.5"));
    QVERIFY(y.AutoMin);
    QVERIFY(!fixture.edit("yMin")->isEnabled());
    QCOMPARE(fixture.edit("yMin")->text(), QStringLiteral("-2pi"));
}

void TestScalesPages::logBoxWaitsForWriteBack()
{
    // Unlike an Auto box or a restriction button, the log box changes only its own look when
    // clicked. No other control's enabled state hangs on it here, and the record is unchanged
    // until writeBack().
    PageFixture fixture(false);
    fixture.fill();
    fixture.show();
    const QByteArray before = fixture.recordBytes();
    fixture.click("xLog");
    QVERIFY(fixture.control<QCheckBox>("xLog")->isChecked());
    QCOMPARE(fixture.recordBytes(), before);
    fixture.writeBack();
    QVERIFY(fixture.plane().xAxisOptions.LogScale);
    QVERIFY(!fixture.plane().yAxisOptions.LogScale);

    // Each box binds its own axis.
    fixture.control<QCheckBox>("xLog")->setChecked(false);
    fixture.control<QCheckBox>("yLog")->setChecked(true);
    fixture.writeBack();
    QVERIFY(!fixture.plane().xAxisOptions.LogScale);
    QVERIFY(fixture.plane().yAxisOptions.LogScale);
}

// A text the axis reads is stored as typed; any other is refused: the field
// is marked while it holds it, and a write-back keeps the stored text and
// shows it again. Limits read past their degree marks, steps do not. Each
// limit is typed beside the stored other one, which the texts lie between.
void TestScalesPages::texts_data()
{
    // Limits and steps have separate expectations because they are judged differently: "90`" is a
    // valid limit but no valid step, and the same goes for the negative number, here written with
    // the typographic minus sign.
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("limitStored");
    QTest::addColumn<bool>("stepStored");
    for (bool in3D : { false, true }) {
        const char* page = in3D ? "3D" : "2D";
        QTest::addRow("%s: blanks kept", page) << in3D << " 3 " << true << true;
        QTest::addRow("%s: an expression", page) << in3D << "2pi/3" << true << true;
        // A negative step steps nowhere.
        QTest::addRow("%s: minus sign", page) << in3D << "\u22123" << true << false;
        QTest::addRow("%s: degree mark", page) << in3D << "90`" << true << false;
        QTest::addRow("%s: empty", page) << in3D << "" << false << false;
        QTest::addRow("%s: beyond the doubles", page) << in3D << "1/0" << false << false;
        QTest::addRow("%s: a word", page) << in3D << "abc" << false << false;
        QTest::addRow("%s: root sign", page) << in3D << "\u221A2" << true << true;
        QTest::addRow("%s: square root", page) << in3D << "sqrt(3)" << true << true;
        QTest::addRow("%s: root of a variable", page) << in3D << "\u221Ax" << false << false;
        QTest::addRow("%s: a constant", page) << in3D << "2a" << false << false;
        QTest::addRow("%s: the undefined number", page) << in3D << "1000000000001.2" << false << false;
    }
}

void TestScalesPages::texts()
{
    QFETCH(bool, in3D);
    QFETCH(QString, typed);
    QFETCH(bool, limitStored);
    QFETCH(bool, stepStored);
    // Goes through the texts twice, leaving first the maxima and then the minima as stored. The
    // same text in both limits of an axis would make an empty range and be refused for that
    // reason, which would hide whether the text itself can be read.
    for (const QString& untyped : { QStringLiteral("Max"), QStringLiteral("Min") }) {
        PageFixture fixture(in3D);
        int i = 0;
        for (RyOptionAxis5* axis : fixture.axes()) {
            // Gives every field a text of its own: the x axis gets -101, 102, 0.3 and 4, the y
            // axis -105, 106, 0.7 and 8. The narrowest range is thus -101 to 102, which holds
            // every readable text in the table, 90 being the largest.
            axis->Min = QStringLiteral("-10%1").arg(++i);
            axis->Max = QStringLiteral("10%1").arg(++i);
            axis->Minor = QStringLiteral("0.%1").arg(++i);
            axis->Major = QStringLiteral("%1").arg(++i);
        }
        const QByteArray storedBefore = fixture.recordBytes();
        fixture.fill();
        const QStringList fields = fixture.fieldNames();
        for (const QString& field : fields) {
            if (field.endsWith(untyped))
                continue;
            QLineEdit* edit = fixture.edit(field);
            QVERIFY(!marked(edit));
            edit->setText(typed);
            // Steps use the step column, limits the other. The mark and the tool tip must go
            // together: a refused text has both, an accepted one neither.
            const bool stored = field.endsWith("Min") || field.endsWith("Max") ? limitStored : stepStored;
            // Marked while it holds a text that is refused.
            QCOMPARE(marked(edit), !stored);
            QCOMPARE(edit->toolTip().isEmpty(), stored);
        }
        fixture.writeBack();
        // When neither kind of field takes the text, the whole record has to be byte for byte what
        // it was, which also covers values this test does not look at one by one.
        if (!limitStored && !stepStored)
            QCOMPARE(fixture.recordBytes(), storedBefore);
        const QVector<RyOptionAxis5*> axes = fixture.axes();
        // Restarts the numbering so that each stored text can be worked out again. The counter
        // must advance for every field, the untyped one included, or the expected texts after it
        // would be off. After a refusal the field itself must show that old text again, without
        // its mark.
        i = 0;
        for (int a = 0; a < axes.size(); ++a) {
            for (const QString& kind : FieldKinds) {
                const bool stored = kind == untyped  ? false
                    : kind == "Min" || kind == "Max" ? limitStored
                                                     : stepStored;
                const QString before = QString(kind == "Min" ? "-10%1"
                        : kind == "Max"                      ? "10%1"
                        : kind == "Minor"                    ? "0.%1"
                                                             : "%1")
                                           .arg(++i);
                const QString expected = stored ? typed : before;
                QCOMPARE(fieldText(*axes[a], kind), expected);
                QLineEdit* edit = fixture.edit(fixture.axisNames()[a] + kind);
                QCOMPARE(edit->text(), expected);
                QVERIFY(!marked(edit));
            }
        }
    }
}

// A minimum typed at or above its maximum is refused with it, on either side:
// both fields are marked while they make no range, and a write-back keeps the
// stored range of that axis. An expression's angles are in the page's unit.
void TestScalesPages::backwardsRange_data()
{
    // A range is stored only if it passes two tests: the minimum lies below the maximum, and the
    // limits and their distance stay within what an axis draws. The angle unit is a column because
    // it can turn the same two texts round.
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("angles");
    QTest::addColumn<bool>("stored");
    for (bool in3D : { false, true }) {
        const char* page = in3D ? "3D" : "2D";
        // Out to where an axis draws: 10^308 from 0 and 10^308 wide.
        QTest::addRow("%s: -10 to 10^308", page) << in3D << "-10"
                                                 << "10^308" << int(AS_RADIANS) << true;
        // 10^(-320) is far below the smallest normal double but still greater than 0, so the range
        // counts as forwards, however narrow.
        QTest::addRow("%s: 0 to 10^(-320)", page) << in3D << "0"
                                                  << "10^(-320)" << int(AS_RADIANS) << true;
        // Each limit alone would pass, being 10^308 from 0, but their distance is 2*10^308, more
        // than a double can hold.
        QTest::addRow("%s: -10^308 to 10^308, too wide", page) << in3D << "-10^308"
                                                               << "10^308" << int(AS_RADIANS) << false;
        // 1.5*10^308 is still a finite double, so this row tests the limit on the distance from 0
        // and not an overflow in reading the number.
        QTest::addRow("%s: -10 to 1.5*10^308, too far", page) << in3D << "-10"
                                                              << "1.5*10^308" << int(AS_RADIANS) << false;
        QTest::addRow("%s: backwards", page) << in3D << "5"
                                             << "-5" << int(AS_RADIANS) << false;
        QTest::addRow("%s: empty", page) << in3D << "pi"
                                         << "pi" << int(AS_RADIANS) << false;
        QTest::addRow("%s: minimum above the stored maximum", page) << in3D << "12"
                                                                    << "10" << int(AS_RADIANS) << false;
        QTest::addRow("%s: forwards", page) << in3D << "-sqrt(2)"
                                            << "sqrt(3)" << int(AS_RADIANS) << true;
        // In radians asin(1) is about 1.57 and lies below 2. In degrees it is 90, so the same two
        // texts run backwards in the next row.
        QTest::addRow("%s: asin(1) to 2 in radians", page) << in3D << "asin(1)"
                                                           << "2" << int(AS_RADIANS) << true;
        QTest::addRow("%s: asin(1) to 2 in degrees, 90 to 2", page) << in3D << "asin(1)"
                                                                    << "2" << int(AS_DEGREES) << false;
        QTest::addRow("%s: -acos(-1) to acos(-1) in degrees", page) << in3D << "-acos(-1)"
                                                                    << "acos(-1)" << int(AS_DEGREES) << true;
    }
}

void TestScalesPages::backwardsRange()
{
    QFETCH(bool, in3D);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, angles);
    QFETCH(bool, stored);
    PageFixture fixture(in3D);
    // Set on the plane's record for the 3D page too: the row with asin(1) and 2 in degrees has to
    // be refused on both pages, so the 3D page must judge its limits by this unit as well.
    fixture.plane().AngleSystem = angles;
    for (RyOptionAxis5* axis : fixture.axes()) {
        axis->Min = QStringLiteral("-10");
        axis->Max = QStringLiteral("10");
    }
    fixture.fill();
    const QString axisName = fixture.axisNames().first();
    QLineEdit* minEdit = fixture.edit(axisName + "Min");
    QLineEdit* maxEdit = fixture.edit(axisName + "Max");
    // Between these two lines the new minimum stands beside the old maximum of 10, so 12 makes no
    // range for a moment. The marks are checked only once both texts are in, and must then reflect
    // the pair.
    minEdit->setText(min);
    maxEdit->setText(max);
    QCOMPARE(marked(minEdit), !stored);
    QCOMPARE(marked(maxEdit), !stored);
    // The tip says why: the limits run backwards, or lie beyond what an
    // axis draws.
    const bool far = IsOrderedAxisRange(min, max, RyAngleSystem(angles));
    const QString reason = stored ? QString() : far ? farRangeReason() : backwardsRangeReason();
    QCOMPARE(minEdit->toolTip(), reason);
    QCOMPARE(maxEdit->toolTip(), reason);
    fixture.writeBack();
    RyOptionAxis5& axis = *fixture.axes().first();
    QCOMPARE(axis.Min, stored ? min : QStringLiteral("-10"));
    QCOMPARE(axis.Max, stored ? max : QStringLiteral("10"));
    QCOMPARE(minEdit->text(), axis.Min);
    QVERIFY(!marked(minEdit));
    QVERIFY(!marked(maxEdit));
    // The other axes keep their ranges.
    for (RyOptionAxis5* other : fixture.axes().mid(1)) {
        QCOMPARE(other->Min, QStringLiteral("-10"));
        QCOMPARE(other->Max, QStringLiteral("10"));
    }
}

void TestScalesPages::measurementShown_data()
{
    // The record holds hundredths of the unit the field shows: 2500 appears as 25 and 987.6 as
    // 9.876. Expected texts with decimals pass through ryLocalised(), as the field writes them
    // with the locale's decimal sign.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("factory") << 1000.0 << "10";
    QTest::newRow("whole") << 2500.0 << "25";
    QTest::newRow("fraction") << 987.6 << ryLocalised("9.876");
    QTest::newRow("more decimals") << 1234.5 << ryLocalised("12.345");
    QTest::newRow("six decimals") << 333.3333 << ryLocalised("3.333333");
}

void TestScalesPages::measurementShown()
{
    QFETCH(double, stored);
    QFETCH(QString, shown);
    PageFixture fixture(false);
    fixture.plane().xScaleMeasurement = stored;
    fixture.plane().yScaleMeasurement = stored;
    fixture.fill();
    QCOMPARE(fixture.edit("xScale")->text(), shown);
    QCOMPARE(fixture.edit("yScale")->text(), shown);
    // Two write-backs keep the value exactly.
    fixture.writeBack();
    fixture.writeBack();
    // Compared with == on purpose, because QCOMPARE accepts doubles that are merely close and
    // would miss a small drift.
    QVERIFY(fixture.plane().xScaleMeasurement == stored);
    QVERIFY(fixture.plane().yScaleMeasurement == stored);
    QCOMPARE(fixture.edit("xScale")->text(), shown);
}

void TestScalesPages::measurementStored_data()
{
    // The tag is part of the test: measurementStored() expects a tool tip exactly when it contains
    // "keep", so a new row with a refused text needs that word and one with an accepted text must
    // avoid it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored"); // the previous is 1000
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("fraction") << ryLocalised("12.5") << 1250.0 << ryLocalised("12.5");
    // The rows 0.001 and 10000 mark the two ends of the accepted range, both included; 0.0005 and
    // 10001 further down lie just outside and leave the previous value standing.
    QTest::newRow("smallest") << ryLocalised("0.001") << 0.1 << ryLocalised("0.001");
    QTest::newRow("largest") << "10000" << 1000000.0 << "10000";
    QTest::newRow("empty keeps") << "" << 1000.0 << "10";
    QTest::newRow("zero keeps") << "0" << 1000.0 << "10";
    QTest::newRow("zero with decimals keeps") << ryLocalised("0.000") << 1000.0 << "10";
    QTest::newRow("negative keeps") << "-3" << 1000.0 << "10";
    QTest::newRow("no number keeps") << "mm" << 1000.0 << "10";
    QTest::newRow("below the range keeps") << ryLocalised("0.0005") << 1000.0 << "10";
    QTest::newRow("above the range keeps") << "10001" << 1000.0 << "10";
    QTest::newRow("two numbers keep") << "2 3" << 1000.0 << "10";
}

// The scale field takes what is typed key by key, and reads it as every
// number field does: "e" is no exponent there ("1e1" is e), and a fraction
// is no pair of digits.
void TestScalesPages::measurementTakesPlainDecimalsOnly()
{
    // Expected values are in hundredths, as stored. "1e1" is read as 1 times e times 1, about
    // 2.718, and stored as 271.8, where an exponent would have given 1000; "1/2" is 0.5 and stored
    // as 50.
    const std::pair<const char*, double> typed[] = { { "1e1", 100 * M_E }, { "1/2", 50 } };
    for (const auto& [text, hundredths] : typed) {
        PageFixture fixture(false);
        // The scale field is enabled only under this restriction, and the test types into it with
        // key events, which a disabled field would not take.
        fixture.plane().ScaleRestriction = 2;
        fixture.fill();
        QLineEdit* scale = fixture.edit("xScale");
        // The first key then replaces the shown number instead of being added to it. Comparing the
        // text afterwards proves that no key was rejected on the way.
        scale->selectAll();
        QTest::keyClicks(scale, QString::fromLatin1(text));
        QCOMPARE(scale->text(), QString::fromLatin1(text));
        QVERIFY(scale->toolTip().isEmpty());
        fixture.writeBack();
        QCOMPARE(fixture.plane().xScaleMeasurement, hundredths);
    }
}

void TestScalesPages::measurementStored()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAfter);
    PageFixture fixture(false);
    fixture.plane().ScaleRestriction = 2;
    // Differs from the x scale's 1000, so a value written to the wrong axis would be noticed.
    fixture.plane().yScaleMeasurement = 500;
    fixture.fill();
    fixture.edit("xScale")->setText(typed);
    QCOMPARE(
        fixture.edit("xScale")->toolTip().isEmpty(), !QByteArray(QTest::currentDataTag()).contains("keep"));
    fixture.writeBack();
    QCOMPARE(fixture.plane().xScaleMeasurement, stored);
    QCOMPARE(fixture.edit("xScale")->text(), shownAfter);
    QCOMPARE(fixture.plane().yScaleMeasurement, 500.0);
    fixture.edit("yScale")->setText(typed);
    fixture.writeBack();
    // A row expecting 1000 is one whose text was refused, since no accepted text in the table
    // gives that number; the y scale then keeps its own 500. A new row that legitimately stores
    // 1000 would break this shortcut.
    QCOMPARE(fixture.plane().yScaleMeasurement, stored == 1000.0 ? 500.0 : stored);
}

void TestScalesPages::sharedFontAndColour_data()
{
    addPageRows();
}

void TestScalesPages::sharedFontAndColour()
{
    // The page has one set of font and colour controls for all its axes. It shows those of the x
    // axis, and a write-back gives them to every axis in axes(), but the supplementary axis keeps
    // its own.
    QFETCH(bool, in3D);
    PageFixture fixture(in3D);
    QVector<RyOptionAxis5*> axes = fixture.axes();
    QFont xFont(QStringLiteral("DejaVu Sans"));
    xFont.setPointSizeF(10.5);
    // Just above QFont::Medium, 57, and well below Bold, so neither this weight nor the oblique
    // style is one the two buttons can express exactly. They must still appear pressed.
    xFont.setWeight(58);
    xFont.setStyle(QFont::StyleOblique);
    axes[0]->ScaleFont = xFont;
    axes[0]->ScaleColor = QColor(200, 10, 20);
    // The other axes differ from x in family, size and colour, with sizes from 21 and blues from
    // 50 upwards, so a page that showed the wrong axis would be caught.
    for (int i = 1; i < axes.size(); ++i) {
        axes[i]->ScaleFont = QFont(QStringLiteral("Times New Roman"), 20 + i);
        axes[i]->ScaleColor = QColor(0, 0, 50 * i);
    }
    RyOptionAxis5& supplementary = fixture.plane().sAxisOptions;
    const QFont supplementaryFont(QStringLiteral("Times New Roman"), 30);
    supplementary.ScaleFont = supplementaryFont;
    supplementary.ScaleColor = Qt::green;

    fixture.fill();
    QCOMPARE(fixture.control<QFontComboBox>("FontName")->currentText(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(fixture.control<QComboBox>("FontSize")->currentText(), ryLocalised(QStringLiteral("10.5")));
    QVERIFY(fixture.control<QPushButton>("Bold")->isChecked());
    QVERIFY(fixture.control<QPushButton>("Italic")->isChecked());
    QCOMPARE(fixture.control<RyColorButton>("FontColor")->color(), QColor(200, 10, 20));

    fixture.writeBack();
    // Even without an edit the write-back turns weight 58 into Bold and oblique into italic,
    // because each button only knows on and off. Family and size come through unchanged.
    QFont stored = xFont;
    stored.setWeight(QFont::Bold);
    stored.setStyle(QFont::StyleItalic);
    for (RyOptionAxis5* axis : axes) {
        QCOMPARE(axis->ScaleFont, stored);
        QCOMPARE(axis->ScaleColor, QColor(200, 10, 20));
    }
    QCOMPARE(supplementary.ScaleFont, supplementaryFont);
    QCOMPARE(supplementary.ScaleColor, QColor(Qt::green));

    // A size typed in millimetres, "B" and "i" released, another colour.
    fixture.control<QComboBox>("FontSize")->setEditText("10mm");
    fixture.control<QPushButton>("Bold")->setChecked(false);
    fixture.control<QPushButton>("Italic")->setChecked(false);
    fixture.control<RyColorButton>("FontColor")->setColor(Qt::blue);
    fixture.writeBack();
    for (RyOptionAxis5* axis : axes) {
        // 10 mm are 1000 hundredths of a millimetre, and a point is 35.2777777777 of them, which
        // makes about 28.3465 points. The box then shows the size in points, rounded to six
        // decimals.
        QCOMPARE(axis->ScaleFont.pointSizeF(), 1000 / 35.2777777777);
        QCOMPARE(axis->ScaleFont.weight(), int(QFont::Normal));
        QCOMPARE(axis->ScaleFont.style(), QFont::StyleNormal);
        QCOMPARE(axis->ScaleColor, QColor(Qt::blue));
    }
    QCOMPARE(fixture.control<QComboBox>("FontSize")->currentText(), ryLocalised(QStringLiteral("28.346457")));

    // A size that cannot be read keeps the one stored.
    fixture.control<QComboBox>("FontSize")->setEditText("big");
    fixture.writeBack();
    for (RyOptionAxis5* axis : axes)
        QCOMPARE(axis->ScaleFont.pointSizeF(), 1000 / 35.2777777777);
}

void TestScalesPages::sharedBreakSettings_data()
{
    // Like the font, the break settings are shown from the x axis and written to both. xStyle is
    // what the x axis holds, and storedStyle is what both axes must hold after a write-back
    // without an edit.
    QTest::addColumn<int>("xStyle");
    QTest::addColumn<int>("shownStyle"); // -1: no current item
    QTest::addColumn<int>("storedStyle");
    QTest::newRow("style offered") << 2 << 2 << 2;
    QTest::newRow("style not offered keeps the x axis's") << 9 << -1 << 9;
}

void TestScalesPages::sharedBreakSettings()
{
    QFETCH(int, xStyle);
    QFETCH(int, shownStyle);
    QFETCH(int, storedStyle);
    PageFixture fixture(false);
    RyOptionAxis5& x = fixture.plane().xAxisOptions;
    RyOptionAxis5& y = fixture.plane().yAxisOptions;
    x.AllowBreakScale = true;
    x.BreakType = xStyle;
    // Opposite to the x axis in both settings, so that the first write-back has something to
    // change on the y axis.
    y.AllowBreakScale = false;
    y.BreakType = 0;
    fixture.fill();
    QVERIFY(fixture.control<QCheckBox>("allowBroken")->isChecked());
    auto* combo = fixture.control<QComboBox>("breakStyle");
    // Style 9 has no entry in the list, so the box must show no choice at all; the write-back then
    // copies the x axis's 9 to the y axis instead of some default.
    if (shownStyle < 0)
        QCOMPARE(combo->currentIndex(), -1);
    else
        QCOMPARE(combo->currentData().toInt(), shownStyle);
    fixture.writeBack();
    for (RyOptionAxis5* axis : { &x, &y }) {
        QVERIFY(axis->AllowBreakScale);
        QCOMPARE(axis->BreakType, storedStyle);
    }

    // A pick reaches both axes.
    fixture.control<QCheckBox>("allowBroken")->setChecked(false);
    // The style number is looked up in the item data, so the test does not depend on the order of
    // the entries.
    combo->setCurrentIndex(combo->findData(4));
    fixture.writeBack();
    for (RyOptionAxis5* axis : { &x, &y }) {
        QVERIFY(!axis->AllowBreakScale);
        QCOMPARE(axis->BreakType, 4);
    }
}

void TestScalesPages::noEditNoChange_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<bool>("edited");
    for (bool in3D : { false, true }) {
        QTest::addRow("%s: factory", in3D ? "3D" : "2D") << in3D << false;
        QTest::addRow("%s: edited", in3D ? "3D" : "2D") << in3D << true;
    }
}

void TestScalesPages::noEditNoChange()
{
    QFETCH(bool, in3D);
    QFETCH(bool, edited);
    PageFixture fixture(in3D);
    if (edited) {
        // Bold and italic exactly, and the same font for every axis: the shared controls can give
        // back just this without loss, so the write-back has nothing to change. A weight such as
        // 58 would come back as Bold.
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(9);
        font.setWeight(QFont::Bold);
        font.setItalic(true);
        int i = 0;
        for (RyOptionAxis5* axis : fixture.axes()) {
            // The stored texts are deliberately awkward: blanks around the minimum, a null maximum
            // and "1/0" as a step, which would be refused if typed. A text the user has not
            // touched must be kept whether or not it can be read.
            axis->Min = QStringLiteral(" -%1pi ").arg(i + 1);
            axis->Max = QString(); // null stays null
            axis->Minor = QStringLiteral("0.25");
            axis->Major = QStringLiteral("1/0");
            // The flags alternate: the x axis has AutoMin off and AutoMax on, the y axis the
            // reverse. A page that mixed up the axes or the two boxes would change the record.
            axis->AutoMin = i % 2;
            axis->AutoMax = !(i % 2);
            axis->AutoMinor = false;
            axis->AutoMajor = i == 1;
            axis->LogScale = !in3D && i == 1;
            axis->ScaleFont = font;
            axis->ScaleColor = QColor(10, 120, 200);
            axis->AllowBreakScale = false;
            axis->BreakType = 3;
            ++i;
        }
        fixture.restriction() = 1;
        fixture.plane().xScaleMeasurement = 987.6;
        fixture.plane().yScaleMeasurement = 333.3333;
        fixture.plane().sAxisOptions.ScaleColor = Qt::red;
    }
    // Taken before the first fill, so that a change made merely by showing the record is caught
    // too.
    const QByteArray before = fixture.recordBytes();
    const QStringList coloursBefore = fixture.scaleColours();

    fixture.fill();
    QCOMPARE(fixture.recordBytes(), before);
    // An edit waits for a write-back; filling again drops it.
    fixture.edit("xMin")->setText("edited");
    fixture.control<QComboBox>("FontSize")->setEditText("30");
    QCOMPARE(fixture.recordBytes(), before);
    fixture.fill();

    // The second call starts from whatever the first one left in the fields, so a value that
    // shifts a little with each round trip would show up here.
    fixture.writeBack();
    fixture.writeBack();
    QCOMPARE(fixture.recordBytes(), before);
    QCOMPARE(fixture.scaleColours(), coloursBefore);
}

void TestScalesPages::nullRecordDoesNothing_data()
{
    addPageRows();
}

void TestScalesPages::nullRecordDoesNothing()
{
    QFETCH(bool, in3D);
    // The second argument leaves the page without a record, while the fixture's own records can
    // still be read as bytes for the comparison.
    PageFixture fixture(in3D, false);
    const QByteArray before = fixture.recordBytes();
    fixture.edit("xMin")->setText("typed");
    fixture.control<QCheckBox>("xAutoMin")->setChecked(true);
    fixture.fill();
    // With a record, the ticked Auto box would disable xMin at this point. Without one the page
    // must leave its controls as they are, so the field stays enabled and keeps the typed text
    // through the fill, the write-back and the click.
    fixture.updateAxes();
    fixture.writeBack();
    fixture.show();
    fixture.click("scalesEqualAspect");
    QCOMPARE(fixture.edit("xMin")->text(), QStringLiteral("typed"));
    QVERIFY(fixture.edit("xMin")->isEnabled());
    QCOMPARE(fixture.recordBytes(), before);
}

void TestScalesPages::throughTheDialog_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2D, OK") << false << true;
    QTest::newRow("2D, Cancel") << false << false;
    QTest::newRow("3D, OK") << true << true;
    QTest::newRow("3D, Cancel") << true << false;
}

void TestScalesPages::throughTheDialog()
{
    // Checks the live options of a graph widget. The dialog lives in a block of its own, so it is
    // closed and destroyed before the options are looked at.
    QFETCH(bool, in3D);
    QFETCH(bool, accepted);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().mode3D = in3D;
    const QByteArray before = liveOptionBytes(page, in3D);
    {
        RyGraphProperties5 dialog(&page);
        QVERIFY(selectDialogPage(dialog, in3D ? "Scales 3D" : "Scales"));
        // Other pages of the dialog have controls of the same names.
        QWidget* scales = in3D ? static_cast<QWidget*>(dialog.findChild<RyAScales3DPage*>())
                               : dialog.findChild<RyAScalesPage*>();
        QVERIFY(scales && scales->isVisibleTo(&dialog));
        // Searches below the scales page only, and stops the program with the name of a missing
        // control, since the callers use the pointer without a check.
        auto find = [scales](const char* name) {
            QWidget* found = scales->findChild<QWidget*>(QString::fromLatin1(name));
            if (!found)
                qFatal("no control %s", name);
            return found;
        };
        if (in3D) {
            qobject_cast<QLineEdit*>(find("zMin"))->setText(QStringLiteral("-1"));
        } else {
            // Typed before the button is clicked, as the fixed scale disables xMax, and the click
            // has to carry this text along. xScale comes after it, because the click is what
            // enables that field.
            qobject_cast<QLineEdit*>(find("xMax"))->setText(QStringLiteral("20"));
            // The fixed scale, as a click gives it: the page writes back at once.
            auto* fixed = qobject_cast<QRadioButton*>(find("scalesFixed"));
            fixed->click();
            QVERIFY(!find("xMax")->isEnabled());
            qobject_cast<QLineEdit*>(find("xScale"))->setText(QStringLiteral("5"));
        }
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        buttons->button(accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    }
    const RyOptionGraph4& options = page.graphOptions();
    // The page has already written back once by the click on the fixed scale, so Cancel must leave
    // the live options untouched despite that write.
    if (!accepted) {
        QCOMPARE(liveOptionBytes(page, in3D), before);
    } else if (in3D) {
        QCOMPARE(options.spaceOptions.zAxisOptions.Min, QStringLiteral("-1"));
    } else {
        QCOMPARE(options.planeOptions.xAxisOptions.Max, QStringLiteral("20"));
        QCOMPARE(options.planeOptions.ScaleRestriction, 2);
        // The typed 5 is stored as 500 hundredths, while the y scale, which nobody edited, stays
        // at the factory's 1000.
        QCOMPARE(options.planeOptions.xScaleMeasurement, 500.0);
        QCOMPARE(options.planeOptions.yScaleMeasurement, 1000.0);
    }
}

void TestScalesPages::pictures()
{
    for (bool in3D : { false, true }) {
        PageFixture fixture(in3D);
        fixture.fill();
        RyPropertiesPage* page = fixture.page();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QImage picture = page->grab().toImage();
        QVERIFY(!picture.isNull());
        // Saved for looking at by eye; the checks that follow use the widgets' geometry and not
        // the picture.
        picture.save(ryTestOutputPath(QStringLiteral("scalespage-%1.png").arg(in3D ? "3d" : "2d")));
        // Every group box lies inside the page, none over another.
        const QList<QGroupBox*> boxes = page->findChildren<QGroupBox*>();
        QCOMPARE(boxes.size(), 5);
        // geometry() is relative to a widget's parent, so the comparison with the page's rectangle
        // and between boxes relies on the group boxes being direct children of the page. The inner
        // loop starts at i + 1 and so meets each pair once.
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY(page->rect().contains(boxes[i]->geometry()));
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY(!boxes[i]->geometry().intersects(boxes[j]->geometry()));
        }
        // The x fields at most 60 wide, the y and z ones 75.
        for (const QString& name : fixture.fieldNames())
            QCOMPARE(fixture.edit(name)->maximumWidth(), name.startsWith('x') ? 60 : 75);
    }
}

// Supplies main() with an application object for the widgets. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestScalesPages)
#include "tst_scalespages.moc"
