/*
 * Tests the 2D and the 3D grid page against the grid records they edit. A PageFixture holds a
 * shown page and its records: a test sets fields through grid(), shows them with fill(), works the
 * controls and reads the record again, either after writeBack() or straight after a click on a
 * switch that stores by itself. Table tests may borrow a page from sharedPage(), which outlives
 * the row, and then have to call fill() so that the widgets show the record of their own row. Two
 * further tests go through the whole properties dialog on a graph widget, and the last one checks
 * the layout of the bare pages.
 */
#include "AxisPageFixture.h"
#include "RyTestSupport.h"
#include "TableFixture.h"

#include "canvas/GraphPageSupport.h"
#include "canvas/RyGraphWidget.h"
#include "dialogs/RyAGrid3DPage.h"
#include "dialogs/RyAGridPage.h"
#include "dialogs/RyGraphProperties5.h"
#include "equation/RyFontSetup.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionSpace3D.h"
#include "widgets/RyColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <cmath>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// One grid page, 2D or 3D, over a factory record of its own, shown so that
// its buttons take clicks.
class PageFixture : public AxisPageFixture<RyAGridPage, RyAGrid3DPage>
{
public:
    explicit PageFixture(bool in3D, bool bound = true)
        : AxisPageFixture(in3D, bound)
    {
        // Mouse clicks need a page that is on screen, hence the wait. qFatal() ends the whole run,
        // whereas a QVERIFY would merely return from the constructor and let the test go on with a
        // page that takes no clicks.
        page()->show();
        if (!QTest::qWaitForWindowExposed(page()))
            qFatal("the page was never shown");
    }

    // Both dimensions use the same record type, kept in different places, so a test can name its
    // fields without asking for the dimension. The reference leads into the record itself, and
    // what is written through it shows at the next fill().
    RyOptionPlaneGrid1& grid() { return in3D() ? space().gridOptions : plane().gridOptions; }

    // The prefixes of the page's pen controls with their pens.
    QVector<QPair<QString, RyPen*>> pens()
    {
        // Four entries in 2D and six in 3D, x before y before z and major before minor; page3D()
        // matches this order by index with its box names and titles. The pointers lead into the
        // record, so a test that needs the old values copies the pens first.
        RyOptionPlaneGrid1& g = grid();
        QVector<QPair<QString, RyPen*>> all { { "xMajor", &g.xGridMajorPen }, { "xMinor", &g.xGridMinorPen },
            { "yMajor", &g.yGridMajorPen }, { "yMinor", &g.yGridMinorPen } };
        if (in3D())
            all << qMakePair(QStringLiteral("zMajor"), &g.zGridMajorPen)
                << qMakePair(QStringLiteral("zMinor"), &g.zGridMinorPen);
        return all;
    }

    // On the indicator: a check box stretched by its layout takes clicks on
    // its indicator and text only.
    void click(const QString& name) const
    {
        auto* button = control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }
    // Typed into the edit as a user would, over what it holds.
    void type(QLineEdit* edit, const QString& text) const
    {
        // Delete empties the edit before any key follows, so typing "" leaves an empty field and
        // not the old text.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Left in the width combo's edit, not yet confirmed. (Typed key by key,
    // the combo's completion would add the unit of its item "1.5pt".)
    void typeWidth(const QString& prefix, const QString& text) const
    {
        control<QComboBox>(prefix + "LineWidth")->setEditText(text);
    }
};

const QStringList xPenWidgets { "xMajorLineStyle", "xMajorLineWidth", "xMajorColor", "xMinorLineStyle",
    "xMinorLineWidth", "xMinorColor" };
const QStringList yPenWidgets { "yMajorLineStyle", "yMajorLineWidth", "yMajorColor", "yMinorLineStyle",
    "yMinorLineWidth", "yMinorColor" };
const QStringList markerWidgets { "PointStyleMajor", "PointColorMajor", "PointStyleMinor",
    "PointColorMinor" };
// The two size sliders are listed here and not with the markers, because they stay enabled while
// lines are drawn or the grid is off. The switches stay enabled too, as they are the way back from
// each state.
const QStringList alwaysEnabled { "showGrid", "lines", "points", "polarGrid", "label", "PointSizeMajor",
    "PointSizeMinor", "groupBox", "groupBox_2", "groupBox_3", "groupBox_4", "groupBox_5", "groupBox_6" };

// The widgets of `names` whose enabled state is not `enabled`.
QStringList enabledOtherwise(const PageFixture& fixture, const QStringList& names, bool enabled)
{
    // Names are collected instead of a single bool, so a failure message can list each widget in
    // the wrong state; an empty list means that all are right.
    QStringList wrong;
    for (const QString& name : names) {
        if (fixture.control<QWidget>(name)->isEnabled() != enabled)
            wrong << name;
    }
    return wrong;
}

// A grid record whose every field the pages show differs from the factory
// record, with widths held as texts that read as their widths.
void setShowableValues(RyOptionPlaneGrid1& grid)
{
    // Each pen gets a width, style and colour of its own, so values that end up in the wrong pen
    // show. The texts follow the order of pens[] below: "2mm" goes to x major and "0" to z minor.
    const QString widths[] = { "2mm", "1.5", "0.1in", "3pt", "0.05cm", "0" };
    const Qt::PenStyle styles[]
        = { Qt::DashLine, Qt::DotLine, Qt::NoPen, Qt::DashDotDotLine, Qt::SolidLine, Qt::DashDotLine };
    RyPen* pens[] = { &grid.xGridMajorPen, &grid.xGridMinorPen, &grid.yGridMajorPen, &grid.yGridMinorPen,
        &grid.zGridMajorPen, &grid.zGridMinorPen };
    for (int i = 0; i < 6; ++i) {
        pens[i]->setWidthF(widths[i]);
        pens[i]->setStyle(styles[i]);
        pens[i]->setColor(QColor(30 * i, 200 - 20 * i, 90));
    }
    grid.ShowGrid = false;
    grid.showGridxy = false;
    grid.showGridyz = true;
    grid.showGridxz = true;
    grid.ShowGridDots = true;
    grid.UsePolarGrid = true;
    grid.PolarRays = 36;
    // The sizes lie within the sliders' range of 1 to 30. A size outside it would be clamped by a
    // plain write-back, as markers() shows, and noEditNoChange() would then find changed bytes.
    grid.MajorDot = 5;
    grid.MinorDot = 8;
    grid.MajorDotSize = 12;
    grid.MinorDotSize = 1;
    grid.MajorDotColor = QColor(250, 10, 10);
    grid.MinorDotColor = QColor(10, 10, 250, 128);
}

} // namespace

// The "Grid" and "Grid 3D" pages of the graph properties dialog: pens, point
// marks and the polar grid filled from a record and written back, the 2D
// page's enabling by its switches, what each page leaves to the other, and
// the road through the dialog.
class TestGridPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enabling2D_data();
    void enabling2D();
    void switchClickStoresFirst();
    void widths_data();
    void widths();
    void customDashKeepsItsStyle_data();
    void customDashKeepsItsStyle();
    void markers();
    void rays_data();
    void rays();
    void page3D();
    void otherPageFieldsAlone_data();
    void otherPageFieldsAlone();
    void noEditNoChange_data();
    void noEditNoChange();
    void nullRecordDoesNothing_data();
    void nullRecordDoesNothing();
    void throughTheDialog2D_data();
    void throughTheDialog2D();
    void throughTheDialog3D();
    void pictures();
    void cleanupTestCase();

private:
    // The shown page of each dimension that the rows of a table share, over
    // the factory records again for each row.
    PageFixture& sharedPage(bool in3D);

    TableFixture<PageFixture, bool> m_pages;
};

void TestGridPages::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestGridPages::cleanupTestCase()
{
    m_pages.clear();
}

PageFixture& TestGridPages::sharedPage(bool in3D)
{
    // The lambda builds the page when there is none for this dimension yet. The reset follows on
    // each call, so no row starts from values that an earlier row stored.
    PageFixture& fixture = m_pages.get([in3D] { return std::make_unique<PageFixture>(in3D); }, in3D);
    fixture.resetRecords();
    return fixture;
}

void TestGridPages::enabling2D_data()
{
    // The last four columns follow from these first three: the pens are enabled when the grid is
    // shown with lines, the marks when it is shown with points, and the rays when it is shown and
    // polar. With the grid off all four are false. The polar switch has no effect on pens and
    // marks.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<bool>("xPens");
    QTest::addColumn<bool>("yPens");
    QTest::addColumn<bool>("markers");
    QTest::addColumn<bool>("rays");
    // clang-format off
    //                                               shown  dots   polar  xPens  yPens  marks  rays
    QTest::newRow("on, lines, not polar")         << true  << false << false << true  << true  << false << false;
    QTest::newRow("on, points, not polar")        << true  << true  << false << false << false << true  << false;
    QTest::newRow("on, lines, polar")             << true  << false << true  << true  << false << false << true;
    QTest::newRow("on, points, polar")            << true  << true  << true  << false << false << true  << true;
    QTest::newRow("off, lines, not polar")        << false << false << false << false << false << false << false;
    QTest::newRow("off, points, not polar")       << false << true  << false << false << false << false << false;
    QTest::newRow("off, lines, polar")            << false << false << true  << false << false << false << false;
    QTest::newRow("off, points, polar")           << false << true  << true  << false << false << false << false;
    // clang-format on
}

void TestGridPages::enabling2D()
{
    QFETCH(bool, shown);
    QFETCH(bool, dots);
    QFETCH(bool, polar);
    QFETCH(bool, xPens);
    QFETCH(bool, yPens);
    QFETCH(bool, markers);
    QFETCH(bool, rays);
    // A failed QVERIFY2 returns from the lambda only, so the other ways of reaching the same row
    // are still tried; the text in how tells them apart in the messages.
    auto check = [&](const PageFixture& fixture, const QString& how) {
        QVERIFY2(fixture.control<QCheckBox>("showGrid")->isChecked() == shown, qPrintable(how));
        QVERIFY2(fixture.control<QRadioButton>("points")->isChecked() == dots, qPrintable(how));
        QVERIFY2(fixture.control<QRadioButton>("lines")->isChecked() == !dots, qPrintable(how));
        QVERIFY2(fixture.control<QCheckBox>("polarGrid")->isChecked() == polar, qPrintable(how));
        const QStringList wrong = enabledOtherwise(fixture, xPenWidgets, xPens)
            + enabledOtherwise(fixture, yPenWidgets, yPens)
            + enabledOtherwise(fixture, markerWidgets, markers)
            + enabledOtherwise(fixture, { "polarRays" }, rays)
            + enabledOtherwise(fixture, alwaysEnabled, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(how + ": " + wrong.join(", ")));
    };

    {
        PageFixture& fixture = sharedPage(false);
        fixture.grid().ShowGrid = shown;
        fixture.grid().ShowGridDots = dots;
        fixture.grid().UsePolarGrid = polar;
        fixture.fill();
        check(fixture, "filled");
    }
    // The same row reached by a click on each of the four buttons, from the
    // row that differs by that switch.
    const QString lastSwitch = dots ? "points" : "lines";
    // A click cannot uncheck a radio button, so the one to click is the one that ends up checked:
    // "points" for a row with dots, "lines" for a row without. Over all rows of the table both get
    // their turn.
    for (const QString& button : { QStringLiteral("showGrid"), lastSwitch, QStringLiteral("polarGrid") }) {
        PageFixture& fixture = sharedPage(false);
        // Just the clicked switch starts out opposite. For the row "on, points, not polar" and the
        // button "points" the page is filled with the grid on, lines and no polar grid, and the
        // click then leads to the row.
        fixture.grid().ShowGrid = button == "showGrid" ? !shown : shown;
        fixture.grid().ShowGridDots = button == lastSwitch ? !dots : dots;
        fixture.grid().UsePolarGrid = button == "polarGrid" ? !polar : polar;
        fixture.fill();
        fixture.click(button);
        check(fixture, "clicked " + button);
        // No writeBack() comes before these checks: the click on a 2D switch has to store by
        // itself.
        QCOMPARE(fixture.grid().ShowGrid, shown);
        QCOMPARE(fixture.grid().ShowGridDots, dots);
        QCOMPARE(fixture.grid().UsePolarGrid, polar);
    }
}

void TestGridPages::switchClickStoresFirst()
{
    PageFixture fixture(false);
    fixture.fill();
    // This field is enabled now and disabled after the click, which is why the order matters: the
    // typed width must reach the pen before the page is filled again, or the refill would put the
    // old width in its place.
    QVERIFY(fixture.control<QWidget>("yMinorLineWidth")->isEnabled());
    QVERIFY(!fixture.control<QWidget>("polarRays")->isEnabled());
    fixture.typeWidth("yMinor", ryLocalised("1.5"));
    // Lines without a polar grid leave the Rays field disabled: the count
    // comes from the program.
    auto* rays = fixture.control<QLineEdit>("polarRays");
    rays->setText("36");
    fixture.click("points");

    const RyOptionPlaneGrid1& grid = fixture.grid();
    QVERIFY(grid.ShowGridDots);
    QCOMPARE(grid.yGridMinorPen.widthString(), ryLocalised("1.5"));
    QCOMPARE(grid.yGridMinorPen.widthF(), 1.5);
    QCOMPARE(grid.PolarRays, 36);
    // Shown again from the record, with the new row's enabling.
    QCOMPARE(fixture.control<QComboBox>("yMinorLineWidth")->currentText(), ryLocalised("1.5"));
    QCOMPARE(rays->text(), QStringLiteral("36"));
    QVERIFY(!fixture.control<QWidget>("yMinorLineWidth")->isEnabled());
    QVERIFY(!rays->isEnabled());
}

// A width typed in a unit the pen reads alike stays the pen's text; one
// the pen reads otherwise ("sqrt(2)") gives its points with a width text
// rebuilt from them; a text that does not read, or a width the page does
// not store (above 25 points), is marked and leaves the pen as it was.
void TestGridPages::widths_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("points"); // NaN: refused
    QTest::addColumn<QString>("stored"); // the pen's width text after
    struct Case {
        const char* name;
        const char* typed;
        double points;
        const char* stored;
    };
    // NaN marks the refused rows. It has to be tested with std::isnan(), since it compares unequal
    // even to itself. The stored text of these rows is not read, because widths() compares such
    // pens with their copies instead.
    const double refused = std::nan("");
    // A point is 1/72 inch, so 0.25cm is 0.25 / 2.54 * 72, about 7.087 points, and 1mm is 72 /
    // 25.4, about 2.835. A bare number counts as points. For sqrt(2) the text is rebuilt with six
    // decimals and therefore rounded, while the width itself still has to match the root within
    // 1e-9.
    const Case cases[] = {
        { "centimetres", "0.25cm", 0.25 / 2.54 * 72, "0.25cm" },
        { "millimetres", "1mm", 72 / 25.4, "1mm" },
        { "bare number", "3", 3, "3" },
        { "points", "2.25pt", 2.25, "2.25pt" },
        { "a fraction", "1/2", 0.5, "1/2" },
        { "a root", "sqrt(2)", std::sqrt(2.0), "1.414214pt" },
        { "no number", "thin", refused, "" },
        { "empty", "", refused, "" },
        { "numbers side by side", "2 3", refused, "" },
        { "a quotient left open", "pi /", refused, "" },
        { "wider than a page stores", "30pt", refused, "" },
    };
    for (bool in3D : { false, true }) {
        for (const Case& c : cases)
            QTest::addRow("%s: %s", in3D ? "3D" : "2D", c.name)
                << in3D << ryLocalised(c.typed) << c.points << ryLocalised(c.stored);
    }
}

void TestGridPages::widths()
{
    QFETCH(bool, in3D);
    QFETCH(QString, typed);
    QFETCH(double, points);
    QFETCH(QString, stored);
    PageFixture& fixture = sharedPage(in3D);
    fixture.fill();
    // These are copies because the write-back changes the pens in place. Both loops run over
    // pens() in the same order, so the counter i pairs each pen with its own copy.
    QVector<RyPen> before;
    for (const auto& pen : fixture.pens())
        before << *pen.second;
    for (const auto& pen : fixture.pens()) {
        auto* width = fixture.control<QComboBox>(pen.first + "LineWidth");
        width->setEditText(typed);
        // The tooltip is the mark of a refused text. It has to be there right after the edit,
        // before any write-back, and has to stay empty for a text that reads.
        QCOMPARE(width->lineEdit()->toolTip().isEmpty(), !std::isnan(points));
    }
    fixture.writeBack();
    int i = 0;
    for (const auto& pen : fixture.pens()) {
        const RyPen& was = before.at(i++);
        if (std::isnan(points)) {
            QVERIFY2(*pen.second == was, qPrintable(pen.first));
        } else {
            QVERIFY2(qAbs(pen.second->widthF() - points) < 1e-9, qPrintable(pen.first));
            QCOMPARE(pen.second->widthString(), stored);
        }
        // After the write-back the field shows the pen's own text in either case, so a refused
        // "thin" gives way to the width still in force.
        QCOMPARE(
            fixture.control<QComboBox>(pen.first + "LineWidth")->currentText(), pen.second->widthString());
    }
}

void TestGridPages::customDashKeepsItsStyle_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestGridPages::customDashKeepsItsStyle()
{
    QFETCH(bool, in3D);
    PageFixture fixture(in3D);
    RyPen& pen = fixture.grid().yGridMinorPen;
    QPen dashed = pen.qPen();
    // Setting a pattern turns the style of a QPen into Qt::CustomDashLine. The numbers are dash,
    // gap, dash, gap in units of the pen width.
    dashed.setDashPattern({ 3, 2, 1, 2 });
    pen = RyPen(dashed);
    pen.setWidthF(pen.widthString()); // the width as the page re-derives it
    const RyPen before = pen;
    QCOMPARE(before.style(), Qt::CustomDashLine);

    fixture.fill();
    // No item stands for a custom dash, so the index is -1. The write-back has to take that as no
    // choice made: storing some style from the list would lose the dash pattern.
    QCOMPARE(fixture.control<QComboBox>("yMinorLineStyle")->currentIndex(), -1);
    fixture.writeBack();
    QCOMPARE(pen, before);
    QCOMPARE(pen.qPen().dashPattern(), dashed.dashPattern());
}

void TestGridPages::markers()
{
    PageFixture fixture(false);
    RyOptionPlaneGrid1& grid = fixture.grid();
    auto* majorSize = fixture.control<QSlider>("PointSizeMajor");
    auto* minorSize = fixture.control<QSlider>("PointSizeMinor");
    auto* majorStyle = fixture.control<QComboBox>("PointStyleMajor");
    auto* minorStyle = fixture.control<QComboBox>("PointStyleMinor");

    // The sliders clamp to 1 to 30, so -2 is shown as 1 and the write-back stores that 1 although
    // nobody moved the slider. The dot style behaves otherwise: 7 has no item, the index is -1,
    // and the record keeps its 7.
    grid.MajorDotSize = -2;
    grid.MinorDotSize = 7;
    grid.MajorDot = 7; // the second dot, which no item offers
    grid.MinorDot = 4;
    grid.MajorDotColor = QColor(1, 2, 3);
    grid.MinorDotColor = QColor(4, 5, 6, 7);
    grid.ShowGridDots = true;
    fixture.fill();
    QCOMPARE(majorSize->value(), 1);
    QCOMPARE(minorSize->value(), 7);
    QCOMPARE(majorStyle->currentIndex(), -1);
    QCOMPARE(minorStyle->currentData().toInt(), 4);
    QVERIFY(fixture.control<QRadioButton>("points")->isChecked());
    QVERIFY(!fixture.control<QRadioButton>("lines")->isChecked());
    fixture.writeBack();
    QCOMPARE(grid.MajorDotSize, 1);
    QCOMPARE(grid.MinorDotSize, 7);
    QCOMPARE(grid.MajorDot, 7);
    QCOMPARE(grid.MinorDot, 4);
    QCOMPARE(grid.MajorDotColor, QColor(1, 2, 3));
    QCOMPARE(grid.MinorDotColor, QColor(4, 5, 6, 7));
    QVERIFY(grid.ShowGridDots);
    QVERIFY(fixture.control<QRadioButton>("points")->isChecked());

    grid.MajorDotSize = 31;
    fixture.fill();
    QCOMPARE(majorSize->value(), 30);
    fixture.writeBack();
    QCOMPARE(grid.MajorDotSize, 30);

    // Picked items and moved sliders are stored.
    majorStyle->setCurrentIndex(majorStyle->findData(9));
    minorSize->setValue(12);
    fixture.control<RyColorButton>("PointColorMinor")->setColor(Qt::darkGreen);
    fixture.writeBack();
    QCOMPARE(grid.MajorDot, 9);
    QCOMPARE(grid.MinorDotSize, 12);
    QCOMPARE(grid.MinorDotColor, QColor(Qt::darkGreen));

    // "Lines" picked is stored as lines.
    fixture.click("lines");
    // Read straight after the click, without a write-back, as in enabling2D().
    QVERIFY(!grid.ShowGridDots);
}

// The number of rays is a whole number the grid draws, 0 to 72, typed as
// every number is; any other text is marked and the count stays.
void TestGridPages::rays_data()
{
    // A null string stands for nothing typed, while "" is a row that empties the field, so rays()
    // has to ask isNull() and not isEmpty(). The next column holds the text after the write-back,
    // not the one seen while typing.
    QTest::addColumn<QString>("typed"); // null: nothing typed
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("marked");
    QTest::newRow("shown as stored") << QString() << "36" << 36 << false;
    QTest::newRow("one digit") << "7"
                               << "7" << 7 << false;
    // An accepted text comes back as the plain number, so "000" turns into "0" and "sqrt(16)" into
    // "4". The limit itself, 72, is still taken, and 73 is the first that is not.
    QTest::newRow("zero rays") << "000"
                               << "0" << 0 << false;
    QTest::newRow("the most the grid draws") << "72"
                                             << "72" << 72 << false;
    QTest::newRow("an expression") << "sqrt(16)"
                                   << "4" << 4 << false;
    QTest::newRow("more than the grid draws") << "73"
                                              << "36" << 36 << true;
    QTest::newRow("four digits") << "1234"
                                 << "36" << 36 << true;
    QTest::newRow("negative") << "-1"
                              << "36" << 36 << true;
    QTest::newRow("empty keeps the count") << ""
                                           << "36" << 36 << true;
    QTest::newRow("letters are refused") << "ab"
                                         << "36" << 36 << true;
    QTest::newRow("a doubled full stop is refused, not read as 12") << "1..2"
                                                                    << "36" << 36 << true;
    QTest::newRow("numbers side by side") << "2 3"
                                          << "36" << 36 << true;
}

void TestGridPages::rays()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(bool, marked);
    PageFixture& fixture = sharedPage(false);
    // Without the polar grid the Rays field would be disabled and take no keys.
    fixture.grid().UsePolarGrid = true;
    fixture.grid().PolarRays = 36;
    fixture.fill();
    auto* rays = fixture.control<QLineEdit>("polarRays");
    QCOMPARE(rays->text(), QStringLiteral("36"));
    if (!typed.isNull())
        fixture.type(rays, typed);
    // No key is filtered out while typing: the field holds "ab" or "1234" just as typed, and until
    // the write-back the tooltip alone tells that the text is refused.
    QCOMPARE(rays->text(), typed.isNull() ? QStringLiteral("36") : typed);
    QCOMPARE(!rays->toolTip().isEmpty(), marked);
    fixture.writeBack();
    QCOMPARE(fixture.grid().PolarRays, stored);
    QCOMPARE(rays->text(), shown);
}

void TestGridPages::page3D()
{
    PageFixture fixture(true);
    RyOptionPlaneGrid1& grid = fixture.grid();
    fixture.fill();
    QVERIFY(grid.ShowGrid);

    // Clearing "Show Grid" stores it, and every widget, a half-typed width
    // included, and disables nothing.
    fixture.typeWidth("zMinor", "2");
    fixture.click("showGrid");
    QVERIFY(!grid.ShowGrid);
    QCOMPARE(grid.zGridMinorPen.widthString(), QStringLiteral("2"));
    QCOMPARE(grid.zGridMinorPen.widthF(), 2.0);
    QStringList disabled;
    // The page is searched for its widgets instead of using the name lists above, so a control
    // added later is covered without a change here.
    for (QWidget* widget : fixture.page()->findChildren<QWidget*>()) {
        if (!widget->isEnabled())
            disabled << widget->objectName();
    }
    QVERIFY2(disabled.isEmpty(), qPrintable(disabled.join(", ")));

    // A plane box waits for the write-back.
    const bool planes[][3] = { { true, false, true }, { false, false, false }, { false, true, false } };
    // The columns are xy, yz and xz, in the order of names[] below. The first row mixes the
    // states, the second turns all planes off, and the third differs from that in yz alone.
    for (const auto& plane : planes) {
        fixture.fill();
        const QByteArray before = fixture.recordBytes();
        const char* names[] = { "showGridxy", "showGridyz", "showGridxz" };
        for (int i = 0; i < 3; ++i) {
            auto* box = fixture.control<QCheckBox>(names[i]);
            // Clicked only if the state differs, because a click on a box that is already right
            // would flip it away from the wanted state.
            if (box->isChecked() != plane[i])
                fixture.click(names[i]);
            QCOMPARE(box->isChecked(), plane[i]);
        }
        // Comparing the bytes and not just the three flags also catches a click that stores some
        // other field. "Show Grid" behaves otherwise on this page: its click stores at once.
        QCOMPARE(fixture.recordBytes(), before);
        fixture.writeBack();
        QCOMPARE(grid.showGridxy, plane[0]);
        QCOMPARE(grid.showGridyz, plane[1]);
        QCOMPARE(grid.showGridxz, plane[2]);
    }

    // Distinct colours land in the pens the group boxes name: "yz Major" is
    // the y major pen.
    const QVector<QPair<QString, RyPen*>> pens = fixture.pens();
    // With i from 0 to 5 the colours run from (0, 255, 7) to (200, 55, 7), all valid and no two
    // alike, so pens that were swapped cannot pass.
    for (int i = 0; i < pens.size(); ++i)
        fixture.control<RyColorButton>(pens[i].first + "Color")->setColor(QColor(40 * i, 255 - 40 * i, 7));
    fixture.writeBack();
    for (int i = 0; i < pens.size(); ++i)
        QCOMPARE(pens[i].second->color(), QColor(40 * i, 255 - 40 * i, 7));
    // Listed in the order of pens(), which puts the y pens under "yz" and the z pens under "xz".
    // The numbers in the object names do not follow that order: "xy Minor" is groupBox_3 and "yz
    // Major" is groupBox_2.
    const QStringList boxes { "groupBox", "groupBox_3", "groupBox_2", "groupBox_4", "groupBox_8",
        "groupBox_7" };
    const QStringList titles { "xy Major", "xy Minor", "yz Major", "yz Minor", "xz Major", "xz Minor" };
    for (int i = 0; i < pens.size(); ++i) {
        auto* box = fixture.control<QGroupBox>(boxes[i]);
        QCOMPARE(box->title(), titles[i]);
        QCOMPARE(box->findChild<RyColorButton*>()->objectName(), pens[i].first + "Color");
    }
}

void TestGridPages::otherPageFieldsAlone_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestGridPages::otherPageFieldsAlone()
{
    QFETCH(bool, in3D);
    PageFixture fixture(in3D);
    RyOptionPlaneGrid1& grid = fixture.grid();
    setShowableValues(grid);
    // This must be a copy, as grid is a reference to the record that the page is about to change.
    const RyOptionPlaneGrid1 before = grid;
    // Everything the page shows changed on the page.
    fixture.fill();
    for (const auto& pen : fixture.pens()) {
        fixture.control<QComboBox>(pen.first + "LineWidth")->setEditText("4");
        fixture.control<RyColorButton>(pen.first + "Color")->setColor(Qt::cyan);
    }
    if (in3D) {
        // The record starts with xy off and yz on, so one click each leaves xy on and yz off, as
        // checked below. ShowGrid starts off as well, and the later click turns it on.
        for (const char* name : { "showGridxy", "showGridyz", "showGridxz" })
            fixture.click(name);
    } else {
        fixture.control<QSlider>("PointSizeMajor")->setValue(20);
        // The grid is still off here, so the field is disabled. setText() works all the same,
        // because the enabled state holds back user input only.
        fixture.control<QLineEdit>("polarRays")->setText("5");
        fixture.click("lines");
        fixture.click("polarGrid");
    }
    fixture.click("showGrid");
    fixture.writeBack();
    QVERIFY(grid.ShowGrid);
    QCOMPARE(grid.xGridMajorPen.widthF(), 4.0);

    if (in3D) {
        // The dot and polar fields are part of the 3D record too, since both dimensions share the
        // type, but this page has no business with them. Writing defaults into them would fail
        // here.
        QCOMPARE(grid.ShowGridDots, before.ShowGridDots);
        QCOMPARE(grid.UsePolarGrid, before.UsePolarGrid);
        QCOMPARE(grid.PolarRays, before.PolarRays);
        QCOMPARE(grid.MajorDot, before.MajorDot);
        QCOMPARE(grid.MinorDot, before.MinorDot);
        QCOMPARE(grid.MajorDotSize, before.MajorDotSize);
        QCOMPARE(grid.MinorDotSize, before.MinorDotSize);
        QCOMPARE(grid.MajorDotColor, before.MajorDotColor);
        QCOMPARE(grid.MinorDotColor, before.MinorDotColor);
        QVERIFY(grid.showGridxy);
        QVERIFY(!grid.showGridyz);
    } else {
        // The counterpart for the 2D page, which must leave the z pens and the three plane flags
        // as they were.
        QCOMPARE(grid.zGridMajorPen, before.zGridMajorPen);
        QCOMPARE(grid.zGridMinorPen, before.zGridMinorPen);
        QCOMPARE(grid.showGridxy, before.showGridxy);
        QCOMPARE(grid.showGridyz, before.showGridyz);
        QCOMPARE(grid.showGridxz, before.showGridxz);
        QCOMPARE(grid.MajorDotSize, 20);
        QCOMPARE(grid.PolarRays, 5);
        QVERIFY(!grid.UsePolarGrid);
        QVERIFY(!grid.ShowGridDots);
    }
}

void TestGridPages::noEditNoChange_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<bool>("showable");
    for (bool in3D : { false, true }) {
        QTest::addRow("%s: factory", in3D ? "3D" : "2D") << in3D << false;
        QTest::addRow("%s: other values", in3D ? "3D" : "2D") << in3D << true;
    }
}

void TestGridPages::noEditNoChange()
{
    QFETCH(bool, in3D);
    QFETCH(bool, showable);
    PageFixture fixture(in3D);
    if (showable)
        setShowableValues(fixture.grid());
    const QByteArray before = fixture.recordBytes();
    fixture.fill();
    QCOMPARE(fixture.recordBytes(), before);
    // An edit waits for a write-back; filling again drops it.
    fixture.control<QComboBox>("xMajorLineWidth")->setEditText("3pt");
    QCOMPARE(fixture.recordBytes(), before);
    fixture.fill();
    // Written back twice, because the second call starts from the widgets as the first has left
    // them and must not find anything to change either.
    fixture.writeBack();
    fixture.writeBack();
    QCOMPARE(fixture.recordBytes(), before);
}

void TestGridPages::nullRecordDoesNothing_data()
{
    QTest::addColumn<bool>("in3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestGridPages::nullRecordDoesNothing()
{
    QFETCH(bool, in3D);
    // The second argument leaves the page without a record, while the fixture still has its own;
    // their bytes show whether a page wrote to one of them nevertheless.
    PageFixture fixture(in3D, false);
    const QByteArray before = fixture.recordBytes();
    // The text reads as no width, so any refill or correction of the field would show. It has to
    // survive the fill, the write-back and the click below.
    fixture.control<QComboBox>("xMajorLineWidth")->setEditText("typed");
    fixture.fill();
    fixture.updateAxes();
    fixture.writeBack();
    fixture.click("showGrid");
    QCOMPARE(fixture.control<QComboBox>("xMajorLineWidth")->currentText(), QStringLiteral("typed"));
    QCOMPARE(fixture.recordBytes(), before);
}

void TestGridPages::throughTheDialog2D_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestGridPages::throughTheDialog2D()
{
    QFETCH(bool, accepted);
    RyGraphWidget page(nullptr, true, true, 1.0);
    // A reference into the widget's own options, so what OK stores there can be read through it
    // after the dialog is gone.
    RyOptionPlaneGrid1& live = page.graphOptions().planeOptions.gridOptions;
    for (RyPen* pen :
        { &live.xGridMajorPen, &live.xGridMinorPen, &live.yGridMajorPen, &live.yGridMinorPen }) {
        pen->setColor(Qt::magenta);
        pen->setStyle(Qt::SolidLine);
        pen->setWidthF(QStringLiteral("2pt"));
    }
    page.SetAllChange();
    auto magentaPixels = [&page] {
        const QImage picture = paintedPage(page, 400, 300);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Magenta is (255, 0, 255); the thresholds also admit pixels that smoothing has
                // blended slightly with their surroundings. The condition adds 0 or 1 to the
                // count.
                count += c.red() > 200 && c.blue() > 200 && c.green() < 100;
            }
        }
        return count;
    };
    // Proves that the grid does paint in magenta. Without this the zero expected after OK could
    // come from a grid that was not visible to begin with.
    QVERIFY(magentaPixels() > 100);
    auto liveBytes = [&page] { return liveOptionBytes(page, false); };
    const QByteArray before = liveBytes();
    {
        // The dialog lives in a block of its own, so its destructor has run before the record is
        // checked, after Cancel as well as after OK.
        RyGraphProperties5 dialog(&page);
        QVERIFY(selectDialogPage(dialog, QStringLiteral("Grid")));
        auto* showGrid = dialog.findChild<RyAGridPage*>()->findChild<QCheckBox*>(QStringLiteral("showGrid"));
        QVERIFY(showGrid->isChecked());
        showGrid->click();
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        buttons->button(accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    }
    if (accepted) {
        QVERIFY(!live.ShowGrid);
        page.SetAllChange();
        QCOMPARE(magentaPixels(), 0);
    } else {
        QCOMPARE(liveBytes(), before);
    }
}

void TestGridPages::throughTheDialog3D()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().mode3D = true;
    RyOptionPlaneGrid1& live = page.graphOptions().spaceOptions.gridOptions;
    // Starts as false, so the single click followed by OK has to bring true into the live record.
    live.showGridyz = false;
    {
        RyGraphProperties5 dialog(&page);
        QVERIFY(selectDialogPage(dialog, QStringLiteral("Grid 3D")));
        dialog.findChild<RyAGrid3DPage*>()->findChild<QCheckBox*>(QStringLiteral("showGridyz"))->click();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    QVERIFY(live.showGridyz);
}

void TestGridPages::pictures()
{
    for (bool in3D : { false, true }) {
        PageFixture fixture(in3D);
        fixture.fill();
        RyPropertiesPage* page = fixture.page();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QImage picture = page->grab().toImage();
        QVERIFY(!picture.isNull());
        picture.save(ryTestOutputPath(QStringLiteral("gridpage-%1.png").arg(in3D ? "3d" : "2d")));
        // Every group box lies inside the page, none over another.
        const QList<QGroupBox*> boxes = page->findChildren<QGroupBox*>();
        QCOMPARE(boxes.size(), 6);
        // geometry() is relative to a box's parent, so these comparisons are meant for boxes
        // placed directly on the page; a box nested in another would be measured from the wrong
        // origin. With j starting at i + 1 the six boxes give 15 pairs, each compared once.
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY(page->rect().contains(boxes[i]->geometry()));
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY(!boxes[i]->geometry().intersects(boxes[j]->geometry()));
        }
    }
}

QTEST_MAIN(TestGridPages)
#include "tst_gridpages.moc"
