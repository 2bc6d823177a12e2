/*
 * Exercises the two axis pages by a round trip: a fixture puts known values into an option record,
 * the page fills its controls from it, a test may edit the controls, and a write-back stores them
 * in the record again. The tests read both ends, so they check what the controls show as well as
 * what the record holds afterwards. Most run for the plane page and the space page alike, choosing
 * between them by a flag given to the fixture. Settings that a control cannot show must survive
 * the trip unless the user picks something else. One test goes through the whole dialog instead,
 * and another checks the layout of the shown page.
 */
#include "AxisPageFixture.h"
#include "RyTestSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "dialogs/RyAAxes3DPage.h"
#include "dialogs/RyAAxesPage.h"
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

#include <cmath>

RY_ALSO_DECIMAL_COMMA

namespace
{

using PageFixture = AxisPageFixture<RyAAxesPage, RyAAxes3DPage>;

// One title of a page: its controls' names and its fields.
struct Title {
    // Names of the title's controls: with the prefix "x" the check box is "xEqn" and the size
    // combo "xFontSize", while the text field is "xNotate" for an end title and "xMid" for a
    // middle one.
    QString textName;
    QString prefix; // of Eqn, FontName, FontSize, Bold, Italic
    QString colourName;
    RyOptionAxis5* axis;
    bool mid;

    // These accessors return references into the axis record, reached through a non-const pointer,
    // so even a const Title can write to it. A Title must not outlive the record that axis points
    // to.
    QString& text() const { return mid ? axis->NotateMid : axis->NotateEnd; }
    bool& equation() const { return mid ? axis->NotateMidEqn : axis->NotateEndEqn; }
    QFont& font() const { return mid ? axis->NotateMidFont : axis->NotateEndFont; }
    QColor& colour() const { return mid ? axis->NotateMidColor : axis->NotateEndColor; }
};

// Lists the end titles of the axes first and, for the plane page only, the middle titles after
// them. The order is the same at each call, so tests can number titles by their index and find
// them again later.
QVector<Title> titlesOf(PageFixture& fixture)
{
    QVector<Title> titles;
    const QVector<RyOptionAxis5*> axes = fixture.axes();
    const QStringList names = fixture.axisNames();
    for (int i = 0; i < axes.size(); ++i)
        titles.append({ names[i] + "Notate", names[i], names[i] + "NotateColor", axes[i], false });
    if (!fixture.in3D()) {
        for (int i = 0; i < axes.size(); ++i)
            titles.append({ names[i] + "Mid", names[i] + "Mid", names[i] + "MidColor", axes[i], true });
    }
    return titles;
}

// The colours as text with alpha, in the order of titlesOf, so that two snapshots can be compared
// as string lists.
QStringList titleColours(PageFixture& fixture)
{
    QStringList colours;
    for (const Title& title : titlesOf(fixture))
        colours << title.colour().name(QColor::HexArgb);
    return colours;
}

} // namespace

// The "Axes" and "Axes 3D" pages of the graph properties dialog: pens, titles
// and their fonts, arrowheads and the origin mark, filled from a record and
// written back; what they keep when the controls cannot say; the road through
// the dialog.
class TestAxesPages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the tests through these slots. It runs initTestCase before the others, and a
    // slot ending in _data builds the table for the test of the same name, which then runs once
    // for each row.
    void initTestCase();
    void widths_data();
    void widths();
    void fonts_data();
    void fonts();
    void arrows_data();
    void arrows();
    void customDashKeepsItsStyle_data();
    void customDashKeepsItsStyle();
    void originMark_data();
    void originMark();
    void titles_data();
    void titles();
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

void TestAxesPages::initTestCase()
{
    // A failure here stops the run before the first test. Settings and fonts are both set up
    // before a page is built.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// Stays out of the slots, since QtTest would otherwise run it as a test. It may only be called
// from a _data function, where a table is open for columns and rows.
void TestAxesPages::addPageRows()
{
    QTest::addColumn<bool>("in3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

// When stored is false, points and shown are those of the untouched factory pen. The expected
// values for lengths with a unit go through hundredths of a millimetre: 1.5mm is 150, and 150 /
// 35.2777777777 gives 4.251969 points; 0.2in is 508, which gives 14.4.
void TestAxesPages::widths_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");
    // A bare number counts as points. The range includes both 0 and 25, so 25.5 is already
    // refused. The texts are expressions: "e2" means e squared, 7.389056, and "2 3/4" is 2.75, yet
    // "2 3" has no reading and leaves the pen alone.
    struct Case {
        const char* name;
        const char* typed;
        bool stored;
        double points;
        const char* shown;
    };
    // The factory pens are 0.75 points, "0.75pt".
    const Case cases[] = {
        { "millimetres", "1.5mm", true, 150 / 35.2777777777, "4.251969pt" },
        { "inches", "0.2in", true, 508 / 35.2777777777, "14.4pt" },
        { "bare number", "2.25", true, 2.25, "2.25pt" },
        { "points", "2.25pt", true, 2.25, "2.25pt" },
        { "blank before the unit", "12 pt", true, 12, "12pt" },
        { "unit in capitals", "2MM", true, 200 / 35.2777777777, "5.669291pt" },
        { "zero", "0", true, 0, "0pt" },
        { "widest", "25", true, 25, "25pt" },
        { "empty", "", false, 0.75, "0.75pt" },
        { "no number", "wide", false, 0.75, "0.75pt" },
        { "negative", "-1", false, 0.75, "0.75pt" },
        { "wider than a stored pen", "30", false, 0.75, "0.75pt" },
        { "just too wide", "25.5", false, 0.75, "0.75pt" },
        // Read as every number field reads its number.
        { "a fraction", "1/2", true, 0.5, "0.5pt" },
        { "a root in points", "sqrt(2)pt", true, std::sqrt(2.0), "1.414214pt" },
        { "a mixed numeral", "2 3/4", true, 2.75, "2.75pt" },
        { "e beside a digit", "e2", true, std::exp(2.0), "7.389056pt" },
        { "numbers side by side", "2 3", false, 0.75, "0.75pt" },
        { "a quotient left open", "pi /", false, 0.75, "0.75pt" },
        { "no value", "1/0", false, 0.75, "0.75pt" },
    };
    // The 20 cases run on both pages, which makes 40 rows; the page name in front keeps the row
    // names distinct.
    for (bool in3D : { false, true }) {
        for (const Case& c : cases) {
            // The typed and the shown text go through ryLocalised, as they must match the number
            // format in use, while points is a plain number and needs no conversion.
            QTest::addRow("%s: %s", in3D ? "3D" : "2D", c.name)
                << in3D << ryLocalised(c.typed) << c.stored << c.points << ryLocalised(c.shown);
        }
    }
}

// Types the same text into the width combo of each axis, writes back once, then checks the pen and
// the combo of each axis. A refused text must leave the pen as it was and must also vanish from
// the combo.
void TestAxesPages::widths()
{
    QFETCH(bool, in3D);
    QFETCH(QString, typed);
    QFETCH(bool, stored);
    QFETCH(double, points);
    QFETCH(QString, shown);
    PageFixture fixture(in3D);
    fixture.fill();
    for (const QString& axis : fixture.axisNames()) {
        auto* width = fixture.control<QComboBox>(axis + "LineWidth");
        width->setEditText(typed);
        // A text that is not stored is marked.
        QCOMPARE(width->lineEdit()->toolTip().isEmpty(), stored);
    }
    fixture.writeBack();

    const QVector<RyOptionAxis5*> axes = fixture.axes();
    for (int i = 0; i < axes.size(); ++i) {
        const RyPen& pen = axes[i]->AxisPen;
        // QCOMPARE on doubles allows a tiny relative difference, which the converted units need.
        // The stricter == below is kept for texts without a unit or in points, where no conversion
        // may disturb the value.
        QCOMPARE(pen.widthF(), points);
        // Widths typed in points are stored exactly as typed.
        if (stored && !typed.contains("m") && !typed.contains("M") && !typed.contains("in"))
            QVERIFY(pen.widthF() == points);
        QCOMPARE(pen.widthString(), shown);
        QCOMPARE(pen.qPen().widthF(), points);
        // The write-back also renews the controls: "1.5mm" comes back as "4.251969pt", and a
        // refused "30" as "0.75pt".
        QCOMPARE(fixture.control<QComboBox>(fixture.axisNames()[i] + "LineWidth")->currentText(), shown);
    }
}

// Each row gives a font to store, what the controls must show for it, an optional edit, and what
// the record must hold afterwards. Weights are on the Qt 5 scale, where 50 is normal and 75 bold.
// The buttons know only pressed or released, so a write-back turns 25 and 57 into 50, and 63 and
// 87 into 75.
void TestAxesPages::fonts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("typedSize"); // null: the size combo is left alone
    QTest::addColumn<QString>("pickedFamily"); // null: no family is picked
    QTest::addColumn<bool>("showsBold");
    QTest::addColumn<bool>("showsItalic");
    QTest::addColumn<QString>("shownSize");
    QTest::addColumn<QString>("storedFamily");
    QTest::addColumn<int>("storedWeight");
    QTest::addColumn<bool>("storedItalic");
    QTest::addColumn<double>("storedSize");
    QTest::addColumn<QString>("shownAfter");

    const QString times = QStringLiteral("Times New Roman");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const int normal = QFont::StyleNormal;
    QTest::newRow("light weight: B released, normal")
        << times << 25 << normal << 12.0 << QString() << QString() << false << false << "12" << times << 50
        << false << 12.0 << "12";
    QTest::newRow("weight 57: B released, normal")
        << times << 57 << normal << 12.0 << QString() << QString() << false << false << "12" << times << 50
        << false << 12.0 << "12";
    QTest::newRow("demibold: B pressed, bold")
        << times << 63 << normal << 12.0 << QString() << QString() << true << false << "12" << times << 75
        << false << 12.0 << "12";
    QTest::newRow("heavy weight: B pressed, bold")
        << times << 87 << normal << 12.0 << QString() << QString() << true << false << "12" << times << 75
        << false << 12.0 << "12";
    QTest::newRow("oblique: i pressed, italic")
        << times << 50 << int(QFont::StyleOblique) << 12.0 << QString() << QString() << false << true << "12"
        << times << 50 << true << 12.0 << "12";
    QTest::newRow("half point shown and kept")
        << times << 50 << normal << 13.5 << QString() << QString() << false << false << ryLocalised("13.5")
        << times << 50 << false << 13.5 << ryLocalised("13.5");
    QTest::newRow("typed fraction of a point")
        << times << 50 << normal << 12.0 << ryLocalised("9.5") << QString() << false << false << "12" << times
        << 50 << false << 9.5 << ryLocalised("9.5");
    // 0.8cm is 800 hundredths of a millimetre, and 800 / 35.2777777777 gives 22.677165 points. The
    // record keeps the full value; only the shown text is rounded.
    QTest::newRow("typed centimetres")
        << times << 50 << normal << 12.0 << ryLocalised("0.8cm") << QString() << false << false << "12"
        << times << 50 << false << 800 / 35.2777777777 << ryLocalised("22.677165");
    // Zero is allowed as a pen width but not as a font size, so the old 13.5 stays and the combo
    // shows it again.
    QTest::newRow("zero keeps the size")
        << times << 50 << normal << 13.5 << "0" << QString() << false << false << ryLocalised("13.5") << times
        << 50 << false << 13.5 << ryLocalised("13.5");
    QTest::newRow("no number keeps the size")
        << times << 50 << normal << 13.5 << "abc" << QString() << false << false << ryLocalised("13.5")
        << times << 50 << false << 13.5 << ryLocalised("13.5");
    // The family name must come back as it was stored when nobody picks another, whatever entry
    // the font combo finds for it.
    QTest::newRow("alias family kept without a pick")
        << times << 75 << int(QFont::StyleItalic) << 12.0 << QString() << QString() << true << true << "12"
        << times << 75 << true << 12.0 << "12";
    QTest::newRow("picked family stored") << times << 50 << normal << 12.0 << QString() << dejaVu << false
                                          << false << "12" << dejaVu << 50 << false << 12.0 << "12";
    QTest::newRow("installed family kept without a pick")
        << dejaVu << 50 << normal << 12.0 << QString() << QString() << false << false << "12" << dejaVu << 50
        << false << 12.0 << "12";
}

// Gives one font to all titles of a page before the fill, then edits and checks each title by
// itself. Both pages run within one row, each with a fresh fixture.
void TestAxesPages::fonts()
{
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(int, style);
    QFETCH(double, size);
    QFETCH(QString, typedSize);
    QFETCH(QString, pickedFamily);
    QFETCH(bool, showsBold);
    QFETCH(bool, showsItalic);
    QFETCH(QString, shownSize);
    QFETCH(QString, storedFamily);
    QFETCH(int, storedWeight);
    QFETCH(bool, storedItalic);
    QFETCH(double, storedSize);
    QFETCH(QString, shownAfter);

    QFont font(family);
    font.setPointSizeF(size);
    font.setWeight(weight);
    font.setStyle(QFont::Style(style));
    for (bool in3D : { false, true }) {
        PageFixture fixture(in3D);
        const QVector<Title> titles = titlesOf(fixture);
        for (const Title& title : titles)
            title.font() = font;
        fixture.fill();
        for (const Title& title : titles) {
            const QString where = title.textName;
            QVERIFY2(fixture.control<QPushButton>(title.prefix + "Bold")->isChecked() == showsBold,
                qPrintable(where));
            QVERIFY2(fixture.control<QPushButton>(title.prefix + "Italic")->isChecked() == showsItalic,
                qPrintable(where));
            QCOMPARE(fixture.control<QComboBox>(title.prefix + "FontSize")->currentText(), shownSize);
            // Null and empty differ here: only a null text leaves the combo alone, while "0" and
            // "abc" are really typed and have to be refused by the page.
            if (!typedSize.isNull())
                fixture.control<QComboBox>(title.prefix + "FontSize")->setEditText(typedSize);
            if (!pickedFamily.isNull()) {
                auto* combo = fixture.control<QFontComboBox>(title.prefix + "FontName");
                // findText gives -1 for a family the combo lacks. The comparison that follows then
                // fails at once, instead of letting the test go on without a pick.
                combo->setCurrentIndex(combo->findText(pickedFamily));
                QCOMPARE(combo->currentText(), pickedFamily);
            }
        }
        fixture.writeBack();
        for (const Title& title : titles) {
            const QFont stored = title.font();
            const QString where = title.textName;
            QVERIFY2(stored.family() == storedFamily, qPrintable(where + ": " + stored.family()));
            QVERIFY2(stored.weight() == storedWeight, qPrintable(where));
            QVERIFY2(stored.italic() == storedItalic, qPrintable(where));
            // italic() is true for oblique fonts too, so the style is compared as well: an oblique
            // font must come back as StyleItalic.
            QCOMPARE(stored.style(), storedItalic ? QFont::StyleItalic : QFont::StyleNormal);
            QCOMPARE(stored.pointSizeF(), storedSize);
            QCOMPARE(fixture.control<QComboBox>(title.prefix + "FontSize")->currentText(), shownAfter);
        }
    }
}

// Type 3 has an entry in the combo. Type 9 has none, so the combo shows no current item, yet the
// write-back must still store 9.
void TestAxesPages::arrows_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("xType");
    QTest::addColumn<int>("shownType"); // 0: no current item
    QTest::addColumn<int>("storedType");
    for (bool in3D : { false, true }) {
        const char* page = in3D ? "3D" : "2D";
        QTest::addRow("%s: style offered", page) << in3D << 3 << 3 << 3;
        QTest::addRow("%s: style not offered", page) << in3D << 9 << 0 << 9;
    }
}

// One combo and two check boxes serve all axes of a page. They are filled from the first axis, and
// the write-back gives their values to every axis: with 9 on the first axis and 1 on the others,
// all end with 9.
void TestAxesPages::arrows()
{
    QFETCH(bool, in3D);
    QFETCH(int, xType);
    QFETCH(int, shownType);
    QFETCH(int, storedType);
    PageFixture fixture(in3D);
    QVector<RyOptionAxis5*> axes = fixture.axes();
    axes[0]->ArrowType = xType;
    axes[0]->ShowNegativeArrow = true;
    axes[0]->ShowPositiveArrow = true;
    // The other axes start with opposite values, so the checks after the write-back can only pass
    // if the first axis's settings were really copied to them.
    for (int i = 1; i < axes.size(); ++i) {
        axes[i]->ArrowType = 1;
        axes[i]->ShowNegativeArrow = false;
        axes[i]->ShowPositiveArrow = false;
    }
    fixture.fill();
    auto* combo = fixture.control<QComboBox>("arrow");
    // Zero is the table's mark for an empty selection and is not compared as an arrow type.
    if (shownType)
        QCOMPARE(combo->currentData().toInt(), shownType);
    else
        QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(fixture.control<QCheckBox>("showNegativeArrows")->isChecked());
    QVERIFY(fixture.control<QCheckBox>("showPositiveArrows")->isChecked());

    fixture.writeBack();
    for (RyOptionAxis5* axis : axes) {
        QCOMPARE(axis->ArrowType, storedType);
        QVERIFY(axis->ShowNegativeArrow);
        QVERIFY(axis->ShowPositiveArrow);
    }

    // Ticking a box off reaches every axis.
    fixture.control<QCheckBox>("showNegativeArrows")->setChecked(false);
    fixture.writeBack();
    for (RyOptionAxis5* axis : axes) {
        QVERIFY(!axis->ShowNegativeArrow);
        QVERIFY(axis->ShowPositiveArrow);
    }
}

void TestAxesPages::customDashKeepsItsStyle_data()
{
    addPageRows();
}

// The style combo has no entry for a custom dash pattern and stands at -1. A write-back in that
// state must keep the whole pen, while a picked entry must replace its style.
void TestAxesPages::customDashKeepsItsStyle()
{
    QFETCH(bool, in3D);
    PageFixture fixture(in3D);
    // A reference into the record, so y shows the result of each write-back without being fetched
    // again.
    RyOptionAxis5& y = *fixture.axes()[1];
    QPen dashed = y.AxisPen.qPen();
    // Setting a pattern also switches the pen to Qt::CustomDashLine. The numbers are dash and gap
    // lengths in units of the pen width: 3 on, 2 off, 1 on, 2 off.
    dashed.setDashPattern({ 3, 2, 1, 2 });
    y.AxisPen = RyPen(dashed);
    const RyPen before = y.AxisPen;
    QCOMPARE(before.style(), Qt::CustomDashLine);

    fixture.fill();
    QCOMPARE(fixture.control<QComboBox>("yLineStyle")->currentIndex(), -1);
    fixture.writeBack();
    QCOMPARE(y.AxisPen, before);
    QCOMPARE(y.AxisPen.qPen().dashPattern(), dashed.dashPattern());

    // A style picked from the combo replaces the pattern.
    auto* style = fixture.control<QComboBox>("yLineStyle");
    // The entries carry the Qt pen style as an int, so the entry is found by that value and not by
    // its text or position.
    style->setCurrentIndex(style->findData(int(Qt::DotLine)));
    fixture.writeBack();
    QCOMPARE(y.AxisPen.style(), Qt::DotLine);
}

// Values 0 to 4 each have a radio button. For others, such as 6 or -1, no button is checked, and
// the value must survive until the user clicks one.
void TestAxesPages::originMark_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown"); // empty: no button checked
    QTest::addColumn<QString>("clicked"); // empty: nothing clicked
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("none") << 0 << "OriginNone"
                          << "" << 0;
    QTest::newRow("circle") << 1 << "OriginCircle"
                            << "" << 1;
    QTest::newRow("x axis form") << 2 << "Originx"
                                 << "" << 2;
    QTest::newRow("y axis form") << 3 << "Originy"
                                 << "" << 3;
    QTest::newRow("offset") << 4 << "OriginOffset"
                            << "" << 4;
    QTest::newRow("unknown style survives") << 6 << ""
                                            << "" << 6;
    QTest::newRow("negative style survives") << -1 << ""
                                             << "" << -1;
    QTest::newRow("choosing Offset") << 1 << "OriginCircle"
                                     << "OriginOffset" << 4;
    QTest::newRow("choosing None over an unknown style") << 6 << ""
                                                         << "OriginNone" << 0;
}

void TestAxesPages::originMark()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, clicked);
    QFETCH(int, storedAfter);
    // In the order of the stored values, 0 to 4.
    const QStringList buttons { "OriginNone", "OriginCircle", "Originx", "Originy", "OriginOffset" };
    PageFixture fixture(false);
    // A page filled before with another mark shows only the new one.
    fixture.plane().ShowOriginStyle = stored == 3 ? 2 : 3;
    fixture.fill();
    // The first fill has checked a button of another value. For a stored 6 the second fill must
    // therefore clear that button and leave none checked, which a fresh page would not put to the
    // test.
    fixture.plane().ShowOriginStyle = stored;
    fixture.fill();
    for (const QString& name : buttons)
        QVERIFY2(fixture.control<QRadioButton>(name)->isChecked() == (name == shown), qPrintable(name));
    if (!clicked.isEmpty())
        fixture.control<QRadioButton>(clicked)->click();
    fixture.writeBack();
    QCOMPARE(fixture.plane().ShowOriginStyle, storedAfter);
    // Without a click the buttons must look the same after the write-back as before it. For an
    // unknown value the expected name is empty and matches no button, so all must stay unchecked.
    const QString checked = clicked.isEmpty() ? shown : clicked;
    for (const QString& name : buttons)
        QVERIFY2(fixture.control<QRadioButton>(name)->isChecked() == (name == checked), qPrintable(name));
}

void TestAxesPages::titles_data()
{
    addPageRows();
}

// Fills the controls of all titles first, writes back once and only then compares. As the values
// differ from title to title, a control tied to the wrong field shows up as a mismatch.
void TestAxesPages::titles()
{
    QFETCH(bool, in3D);
    PageFixture fixture(in3D);
    // Every axis hidden: its titles are stored all the same.
    for (RyOptionAxis5* axis : fixture.axes())
        axis->ShowAxis = false;
    fixture.fill();
    const QVector<Title> titles = titlesOf(fixture);
    // Distinct texts, one of them blank-padded and one empty, distinct
    // Eqn states and colours.
    QStringList typed;
    // Blanks around a text must be kept and an empty text must be stored as empty. The index
    // drives the rest: title 2, for example, gets Eqn checked and the colour (20, 20, 30).
    for (int i = 0; i < titles.size(); ++i) {
        QString text = QStringLiteral("t%1 %2").arg(i).arg(titles[i].textName);
        if (i == 0)
            text = QStringLiteral("  x  ");
        if (i == 1)
            text.clear();
        typed << text;
        fixture.control<QLineEdit>(titles[i].textName)->setText(text);
        fixture.control<QCheckBox>(titles[i].prefix + "Eqn")->setChecked(i % 2 == 0);
        fixture.control<RyColorButton>(titles[i].colourName)->setColor(QColor(10 * i, 20, 30));
    }
    fixture.writeBack();
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(titles[i].text(), typed[i]);
        QCOMPARE(titles[i].equation(), i % 2 == 0);
        QCOMPARE(titles[i].colour(), QColor(10 * i, 20, 30));
    }
    for (RyOptionAxis5* axis : fixture.axes())
        QVERIFY(!axis->ShowAxis);
}

void TestAxesPages::noEditNoChange_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<bool>("edited");
    for (bool in3D : { false, true }) {
        QTest::addRow("%s: factory", in3D ? "3D" : "2D") << in3D << false;
        QTest::addRow("%s: edited", in3D ? "3D" : "2D") << in3D << true;
    }
}

// Filling and writing back without an edit must leave the record byte for byte the same, both for
// factory values and for changed ones. The changed values are therefore limited to what the
// controls can show and return exactly.
void TestAxesPages::noEditNoChange()
{
    QFETCH(bool, in3D);
    QFETCH(bool, edited);
    PageFixture fixture(in3D);
    if (edited) {
        int i = 0;
        for (RyOptionAxis5* axis : fixture.axes()) {
            axis->AxisPen.setWidthF(1.5 + i);
            axis->AxisPen.setColor(QColor(200, 40 * i, 10));
            axis->AxisPen.setStyle(i % 2 ? Qt::DashDotLine : Qt::NoPen);
            axis->ShowAxis = i % 2;
            axis->ShowTicks = !(i % 2);
            axis->ShowScale = false;
            // The arrow settings are the same for all axes on purpose: the write-back copies one
            // set to every axis, so differing values would not come back unchanged.
            axis->ArrowType = 4;
            axis->ShowNegativeArrow = false;
            axis->ShowPositiveArrow = true;
            ++i;
        }
        i = 0;
        for (const Title& title : titlesOf(fixture)) {
            title.text() = QStringLiteral(" title %1 ").arg(i);
            title.equation() = i % 2;
            QFont font(i % 2 ? QStringLiteral("DejaVu Sans") : QStringLiteral("Times New Roman"));
            font.setPointSizeF(9 + i);
            // Only Normal and Bold are used, since a write-back would turn weights between or
            // beyond them into one of these two.
            font.setWeight(i % 2 ? QFont::Bold : QFont::Normal);
            font.setItalic(i % 3 == 0);
            title.font() = font;
            title.colour() = QColor(0, 100 + 20 * i, 0);
            ++i;
        }
        fixture.plane().ShowOriginStyle = 3;
    }
    // Taken after the changes above, so it is the state that the fill and the write-backs have to
    // preserve. The title colours are compared on their own as well.
    const QByteArray before = fixture.recordBytes();
    const QStringList coloursBefore = titleColours(fixture);

    fixture.fill();
    QCOMPARE(fixture.recordBytes(), before);
    // An edit waits for a write-back; filling again drops it.
    fixture.control<QComboBox>("xLineWidth")->setEditText("3pt");
    fixture.control<QLineEdit>("xNotate")->setText("edited");
    QCOMPARE(fixture.recordBytes(), before);
    fixture.fill();

    // The second write-back starts from controls that the first has renewed, so a value that
    // drifts a little with each pass is caught too.
    fixture.writeBack();
    fixture.writeBack();
    QCOMPARE(fixture.recordBytes(), before);
    QCOMPARE(titleColours(fixture), coloursBefore);
}

void TestAxesPages::nullRecordDoesNothing_data()
{
    addPageRows();
}

// The false makes a fixture whose page has no record to work on. Filling, updating and writing
// back must then return without touching anything: the typed text stays in its control and the
// fixture's own record keeps its bytes.
void TestAxesPages::nullRecordDoesNothing()
{
    QFETCH(bool, in3D);
    PageFixture fixture(in3D, false);
    const QByteArray before = fixture.recordBytes();
    fixture.control<QLineEdit>("xNotate")->setText("typed");
    fixture.fill();
    fixture.updateAxes();
    fixture.writeBack();
    QCOMPARE(fixture.control<QLineEdit>("xNotate")->text(), QStringLiteral("typed"));
    QCOMPARE(fixture.recordBytes(), before);
}

void TestAxesPages::throughTheDialog_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2D, OK") << false << true;
    QTest::newRow("2D, Cancel") << false << false;
    QTest::newRow("3D, OK") << true << true;
    QTest::newRow("3D, Cancel") << true << false;
}

// Edits one control in the real dialog and presses a real button. After OK the edit must be in the
// graph's options and its neighbours unchanged; after Cancel the options must have the same bytes
// as before.
void TestAxesPages::throughTheDialog()
{
    QFETCH(bool, in3D);
    QFETCH(bool, accepted);
    RyGraphWidget page(nullptr, true, true, 1.0);
    // Set before the snapshot and before the dialog is built, so both see the right mode.
    page.graphOptions().mode3D = in3D;
    const QByteArray before = liveOptionBytes(page, in3D);
    // A copy, not a reference, to show later that editing the x axis left the pen of the y axis
    // alone.
    const RyPen yPen = page.graphOptions().planeOptions.yAxisOptions.AxisPen;
    {
        // The inner block destroys the dialog before the options are read, so the checks see what
        // remains once it has gone.
        RyGraphProperties5 dialog(&page);
        QVERIFY(selectDialogPage(dialog, in3D ? "Axes 3D" : "Axes"));
        if (in3D)
            dialog.findChild<QLineEdit*>(QStringLiteral("zNotate"))->setText(QStringLiteral("height"));
        else
            dialog.findChild<QComboBox*>(QStringLiteral("xLineWidth"))->setEditText(QStringLiteral("2pt"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        // Clicking the button, rather than calling accept() or reject(), also covers the
        // connection from the button box to the dialog.
        buttons->button(accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    }
    const RyOptionGraph4& options = page.graphOptions();
    if (!accepted) {
        QCOMPARE(liveOptionBytes(page, in3D), before);
    } else if (in3D) {
        QCOMPARE(options.spaceOptions.zAxisOptions.NotateEnd, QStringLiteral("height"));
        QCOMPARE(options.spaceOptions.xAxisOptions.NotateEnd, QStringLiteral("x"));
    } else {
        QCOMPARE(options.planeOptions.xAxisOptions.AxisPen.widthF(), 2.0);
        QCOMPARE(options.planeOptions.xAxisOptions.AxisPen.widthString(), QStringLiteral("2pt"));
        QCOMPARE(options.planeOptions.yAxisOptions.AxisPen, yPen);
    }
}

// Shows each page, saves its picture for viewing, and checks the layout from the geometry of the
// group boxes.
void TestAxesPages::pictures()
{
    for (bool in3D : { false, true }) {
        PageFixture fixture(in3D);
        fixture.fill();
        RyPropertiesPage* page = fixture.page();
        page->show();
        // The layout is final only once the window is on screen, so the picture and the geometry
        // checks wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QImage picture = page->grab().toImage();
        QVERIFY(!picture.isNull());
        picture.save(ryTestOutputPath(QStringLiteral("axespage-%1.png").arg(in3D ? "3d" : "2d")));
        // Every group box lies inside the page, none over another.
        const QList<QGroupBox*> boxes = page->findChildren<QGroupBox*>();
        // The fixed count keeps the loops below from passing on an empty or incomplete list. It
        // has to follow when a group box is added or removed.
        QCOMPARE(boxes.size(), in3D ? 7 : 8);
        for (int i = 0; i < boxes.size(); ++i) {
            // geometry() is relative to the parent widget, so this comparison holds for boxes that
            // are direct children of the page.
            QVERIFY(page->rect().contains(boxes[i]->geometry()));
            // Starting at i + 1 compares each pair once and never a box with itself.
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY(!boxes[i]->geometry().intersects(boxes[j]->geometry()));
        }
    }
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestAxesPages)
#include "tst_axespages.moc"
