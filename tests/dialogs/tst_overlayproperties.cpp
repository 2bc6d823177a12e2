/*
 * Drives the four property dialogs of graph overlays without running them modally: each test
 * builds a page, opens a dialog on it, finds the widgets by object name, changes them and clicks a
 * real button. Marked points and tangents belong to the page and are found through its current
 * index, while arc lengths and rulers are handed over as a working copy. The tangent dialog writes
 * its function, position and kind at once; the other dialogs hold their values back until OK or
 * "Set As Default". That button stores defaults both in the page's options and in QSettings, so
 * the settings are emptied around each test. Two tables reuse one page for all their rows through
 * fixtures that are dropped at the end.
 */
#include "RyTestSupport.h"
#include "TableFixture.h"
#include "dialogs/MarkedFieldOk.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/PlatformServices.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "dialogs/RyArcLengthProperties.h"
#include "dialogs/RyDerivativeProperties.h"
#include "dialogs/RyGraphRulerProperties.h"
#include "dialogs/RyMarkedPointProperties.h"
#include "equation/LinearForms.h"
#include "equation/RyFontSetup.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTangentLine.h"
#include "widgets/RyColorButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

RY_ALSO_DECIMAL_COMMA

// The properties dialogs of marked points, tangents, arc lengths and
// rulers, built on a page (and a working copy) and driven without exec():
// their forms, what they show, what OK, Cancel and "Set As Default" write,
// and pictures of the four.
class TestOverlayProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formTexts_data();
    void formTexts();
    void sliderRanges();

    void markedPointShowsAndWritesItsLook();
    void markedPointStyleWithoutItemIsKept();
    void markedPointSizeIsKeptInRange_data();
    void markedPointSizeIsKeptInRange();
    void markedPointSetAsDefaultLeavesThePoint();
    void markedPointWithoutCurrentPoint();

    void tangentListsCurvesByIndex();
    void tangentOfARelation();
    void tangentTakesPositionAndKindAtOnce();
    void tangentPreviewLabel_data();
    void tangentPreviewLabel();
    void tangentPreviewFontFitsTheFrame();
    void tangentPensAndSwitches();
    void tangentSetAsDefaultStoresPenAndKind();
    void tangentWithoutCurrentTangent_data();
    void tangentWithoutCurrentTangent();

    void arcLengthEditsTheCopy();
    void arcLengthSetAsDefault();

    void rulerAttachedStartIsDisabled();
    void rulerEndTexts_data();
    void rulerEndTexts();
    void typedNumbers_data();
    void typedNumbers();
    void markedFieldOnOkKeepsTheDialogOpen_data();
    void markedFieldOnOkKeepsTheDialogOpen();
    void rulerFont_data();
    void rulerFont();
    void rulerFractionalFontSizeIsKept();
    void rulerSetAsDefault();

    void pictures();

private:
    // A page holding y = x^2, a polar curve and y = x^3, compiled, with one
    // tangent on function `function` made current.
    static std::unique_ptr<RyGraphWidget> tangentPage(int function = 0);
    // The dialog of the overlay whose position field `field` names ("at"
    // and "delta" of a secant, an arc length's "startPoint" and
    // "finishPoint", a ruler's "rulerStart" and "rulerFinish"), opened with
    // each x text (and the secant's width) `opened` and each y text 3, on a
    // page in degrees: the page of tangentPage(), painted once for the rows
    // of a table, its tangent as made and then given the row's texts.
    struct PositionDialog {
        // Not owned: the page lives in m_positionPages and serves every row, so a row must put
        // back what it depends on.
        RyGraphWidget* page = nullptr; // the table's
        RyArcLength arc;
        RyGraphRuler ruler;
        // Declared after arc and ruler because the dialog is given pointers to them; members are
        // destroyed in reverse order, so the dialog goes first.
        std::unique_ptr<QDialog> dialog;
        QLineEdit* edit = nullptr;
        // The overlay's text of the field.
        std::function<QString()> stored;
    };
    std::unique_ptr<PositionDialog> positionDialog(const QString& field, const QString& opened);
    static void clickOk(QDialog& dialog);
    static void clickCancel(QDialog& dialog);
    template <typename Widget> static Widget* child(const QObject& dialog, const char* name);

    // Raised through countBeeps() by the tests that connect it to their page, and set to 0 by
    // init() before each test.
    int m_beeps = 0;
    // The page of the position dialogs, and its tangent as it was made.
    struct PositionPage {
        // Must stay above made: members are initialised in the order of their declaration, and
        // made is copied from this page's tangent.
        std::unique_ptr<RyGraphWidget> page = tangentPage();
        // A copy taken before any row edits the tangent. positionDialog() assigns it back, so a
        // row does not see the texts of the one before.
        const RyTangentLine made = *page->tangents().tangent(0);
    };
    TableFixture<PositionPage> m_positionPages;
    // The four dialogs whose texts formTexts reads, on a page of their own.
    struct FormDialogs {
        // Page, arc and ruler stand before the dialogs, which take their addresses on construction
        // and must be destroyed before them.
        RyGraphWidget page { nullptr, true, true, 1.0 };
        RyArcLength arc;
        RyGraphRuler ruler;
        RyMarkedPointProperties point { &page };
        RyDerivativeProperties tangent { &page };
        RyArcLengthProperties arcLength { &page, &arc };
        RyGraphRulerProperties rulerDialog { &page, &ruler };
    };
    TableFixture<FormDialogs> m_formDialogs;
};

// A failure in initTestCase() makes Qt Test skip all the test functions. If the program's settings
// cannot be set up, no test therefore gets to clear or write any.
void TestOverlayProperties::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// Qt Test calls this before each row of a table as well as before each plain test, so beeps and
// stored defaults never carry over from one row to the next.
void TestOverlayProperties::init()
{
    m_beeps = 0;
    QSettings().clear();
}

void TestOverlayProperties::cleanup()
{
    // cleanup() also runs after a test that failed half-way, so defaults stored by then are
    // removed too.
    QSettings().clear();
}

void TestOverlayProperties::cleanupTestCase()
{
    m_positionPages.clear();
    m_formDialogs.clear();
}

// Searches the whole widget tree of the dialog for both name and type. A right name on a widget of
// another type also gives null; the warning then says which name was asked for before the caller
// uses the result.
template <typename Widget> Widget* TestOverlayProperties::child(const QObject& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

// Clicking the button, rather than calling accept(), sends the test through the dialog's own
// handling of OK, including its refusal of marked fields. After a refusal result() is still 0,
// which equals QDialog::Rejected, because the dialog was never closed.
void TestOverlayProperties::clickOk(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

void TestOverlayProperties::clickCancel(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
}

// The entries get the function indices 0, 1 and 2 in the order given, so the polar curve sits
// between the two that can carry a tangent. That gap lets tests tell a function index from a row
// of the combo box.
std::unique_ptr<RyGraphWidget> TestOverlayProperties::tangentPage(int function)
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page, { QStringLiteral("y=x^2"), QStringLiteral("r=2sin(3θ)"), QStringLiteral("y=x^3") });
    // Painting compiles the entries: the list reads their kinds and texts.
    paintedPage(*page, 300, 200);
    auto* tangent = new RyTangentLine(page->graphOptions().derivativeOptions);
    tangent->functionIndex = function;
    tangent->xText = QStringLiteral("1");
    // The page keeps this very object, not a copy, which is why tests may hold on to the pointer
    // and read it after the dialog has written. AddDerivative() returns the index that makes it
    // the current tangent, the one a dialog opens on.
    page->currentTangent = page->AddDerivative(tangent);
    return page;
}

// Builds one row's dialog in four steps: borrow the table's page, restore its tangent, give every
// overlay the opened text, then create only the dialog that the field belongs to. edit and stored
// give the caller one way to type and to read back, whichever dialog it is.
std::unique_ptr<TestOverlayProperties::PositionDialog> TestOverlayProperties::positionDialog(
    const QString& field, const QString& opened)
{
    auto shown = std::make_unique<PositionDialog>();
    PositionDialog& d = *shown;
    const PositionPage& kept = m_positionPages.get([] { return std::make_unique<PositionPage>(); });
    d.page = kept.page.get();
    d.page->currentTangent = 0;
    RyTangentLine* tangent = d.page->tangents().tangent(0);
    *tangent = kept.made;
    // Kind 1 is a secant. The width field is enabled only for a secant, so the rows for "delta"
    // need it.
    tangent->kind = 1;
    tangent->xText = tangent->deltaText = opened;
    d.arc.startText = d.arc.stopText = opened;
    d.ruler.startXText = d.ruler.finishXText = opened;
    d.ruler.startYText = d.ruler.finishYText = QStringLiteral("3");
    // The ruler's fields carry the same object names as those of the arc length dialog. The table
    // therefore calls them rulerStart and rulerFinish, and the last branch turns these back into
    // the real names.
    QString edit = field;
    if (field == "at" || field == "delta") {
        d.dialog = std::make_unique<RyDerivativeProperties>(d.page);
        d.stored = [tangent, at = field == "at"]() { return at ? tangent->xText : tangent->deltaText; };
    } else if (field == "startPoint" || field == "finishPoint") {
        d.dialog = std::make_unique<RyArcLengthProperties>(d.page, &d.arc);
        // Captures the structure by reference. That holds because it lives on the heap: returning
        // the unique_ptr moves the pointer and not the object.
        d.stored = [&d, start = field == "startPoint"]() { return start ? d.arc.startText : d.arc.stopText; };
    } else {
        d.dialog = std::make_unique<RyGraphRulerProperties>(d.page, &d.ruler);
        const bool start = field == "rulerStart";
        edit = start ? "startPoint" : "finishPoint";
        d.stored = [&d, start]() { return start ? d.ruler.startString() : d.ruler.finishString(); };
    }
    d.edit = child<QLineEdit>(*d.dialog, edit.toLatin1().constData());
    return shown;
}

// ---------------------------------------------------------------- forms

void TestOverlayProperties::formTexts_data()
{
    // An empty name stands for the dialog itself and its window title. The tool tip defaults to
    // empty, so a row that gives none also checks that the widget has none.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const auto row = [](const char* dialog, const char* name, const char* text, const char* toolTip = "") {
        QTest::addRow("%s %s", dialog, name) << dialog << name << text << toolTip;
    };
    row("point", "", "Marked Point Properties");
    row("point", "label_7", "Point Style");
    row("point", "label_8", "Size");
    row("point", "showConstructionLines", "Show Construction Lines");
    row("point", "setAsDefault", "Set As Default");

    row("tangent", "", "Tangent/Secant Line Properties");
    row("tangent", "groupBox", "Function");
    row("tangent", "label", "at");
    row("tangent", "label_2", "delta");
    row("tangent", "groupBox_3", "Tangent or Secant");
    row("tangent", "tangent", "Tangent");
    row("tangent", "secant", "Secant");
    row("tangent", "groupBox_2", "Tangent/Secant Pen");
    row("tangent", "groupBox_5", "Normal Pen");
    row("tangent", "groupBox_4", "Display");
    row("tangent", "showTangent", "Show Tangent Line");
    row("tangent", "showNormal", "Show Normal Line");
    row("tangent", "showRightAngle", "Show Right Angle Mark");
    row("tangent", "setAsDefault", "Set As Default");

    row("arc", "", "Curve Length Properties");
    row("arc", "label", "Start");
    row("arc", "label_2", "Stop");
    row("arc", "groupBox_3", "Arrows");
    row("arc", "groupBox_2", "Pen");
    row("arc", "arrowStyle", "", "Arrowhead style");
    row("arc", "arrowSize", "", "Size of arrows");
    row("arc", "setAsDefault", "Set As Default");

    row("ruler", "", "Ruler Properties");
    row("ruler", "label", "Start Point");
    row("ruler", "label_2", "Finish Point");
    row("ruler", "groupBox_3", "Arrows");
    row("ruler", "groupBox_2", "Pen");
    row("ruler", "arrowStyle", "", "Arrowhead style");
    row("ruler", "arrowSize", "", "Size of arrows");
    row("ruler", "showLength", "Show Length", "Show measurement on line instead of text");
    row("ruler", "FontName", "", "Font name");
    row("ruler", "FontSize", "", "Font size");
    row("ruler", "Bold", "B", "Bold font");
    row("ruler", "Italic", "i", "Italic font");
    row("ruler", "FontColor", "", "Font color");
    row("ruler", "setAsDefault", "Set As Default");
}

void TestOverlayProperties::formTexts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    // The rows only read the dialogs: one of each for the table.
    FormDialogs& forms = m_formDialogs.get([] { return std::make_unique<FormDialogs>(); });
    // The ruler dialog is the fallback, so a misspelt dialog name in a row would be looked up
    // there.
    QDialog* shown = &forms.rulerDialog;
    if (dialog == QLatin1String("point"))
        shown = &forms.point;
    else if (dialog == QLatin1String("tangent"))
        shown = &forms.tangent;
    else if (dialog == QLatin1String("arc"))
        shown = &forms.arcLength;

    if (name.isEmpty()) {
        QCOMPARE(shown->windowTitle(), text);
        return;
    }
    auto* widget = shown->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    // Stays null for a widget that is no label, button or group box, such as a combo box or
    // slider. QString treats null and empty as equal, so these rows give an empty text and really
    // test the tool tip.
    QString shownText;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        shownText = label->text();
        QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        shownText = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        shownText = group->title();
    }
    QCOMPARE(shownText, text);
    QCOMPARE(widget->toolTip(), toolTip);
}

// The range 1 to 30 is also the rule for stored sizes: a size outside it is shown at the nearer
// end and written back that way on OK, as the tests for marked points and arc lengths show.
void TestOverlayProperties::sliderRanges()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyArcLength arc;
    RyGraphRuler ruler;
    RyMarkedPointProperties point(&page);
    RyArcLengthProperties arcDialog(&page, &arc);
    RyGraphRulerProperties rulerDialog(&page, &ruler);
    for (QSlider* slider : { child<QSlider>(point, "PointSize"), child<QSlider>(arcDialog, "arrowSize"),
             child<QSlider>(rulerDialog, "arrowSize") }) {
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 30);
    }
    // The list type is spelled out because the two pointers have different types, from which the
    // compiler could not deduce a common one.
    for (const QDialog* dialog : std::initializer_list<const QDialog*> { &arcDialog, &rulerDialog }) {
        auto* arrowSize = child<QSlider>(*dialog, "arrowSize");
        QCOMPARE(arrowSize->pageStep(), 2);
        QCOMPARE(arrowSize->tickInterval(), 2);
        QCOMPARE(arrowSize->tickPosition(), QSlider::TicksAbove);
        QVERIFY(child<QComboBox>(*dialog, "penWidth")->isEditable());
    }
    QVERIFY(child<QComboBox>(rulerDialog, "FontSize")->isEditable());
    QVERIFY(child<QPushButton>(rulerDialog, "Bold")->isCheckable());
    QVERIFY(child<QPushButton>(rulerDialog, "Bold")->font().bold());
    QVERIFY(child<QPushButton>(rulerDialog, "Italic")->font().italic());
}

// ---------------------------------------------------------- marked point

void TestOverlayProperties::markedPointShowsAndWritesItsLook()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    // The page takes the point over in AddMarkedPoint(). The test keeps its pointer to see what
    // the dialog writes into that same object.
    auto* point = new RyMarkedPoint;
    point->options.style = 9;
    point->options.size = 12;
    point->options.color = Qt::red;
    point->options.showConstruction = true;
    point->xText = QStringLiteral("1");
    page.currentMarkedPoint = page.AddMarkedPoint(point);

    RyMarkedPointProperties dialog(&page);
    auto* style = child<QComboBox>(dialog, "PointStyle");
    auto* size = child<QSlider>(dialog, "PointSize");
    auto* colour = child<RyColorButton>(dialog, "PointColor");
    auto* lines = child<QCheckBox>(dialog, "showConstructionLines");
    QCOMPARE(style->currentData().toInt(), 9);
    QCOMPARE(size->value(), 12);
    QCOMPARE(colour->color(), QColor(Qt::red));
    QVERIFY(lines->isChecked());

    // Styles are found by the data of the items, not by their position, so reordering the combo
    // box does not change which style is stored.
    style->setCurrentIndex(style->findData(5));
    size->setValue(20);
    colour->setColor(Qt::green);
    lines->setChecked(false);
    // Nothing reaches the point before OK.
    QCOMPARE(point->options.style, 9);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(point->options.style, 5);
    QCOMPARE(point->options.size, 20);
    QCOMPARE(point->options.color, QColor(Qt::green));
    QVERIFY(!point->options.showConstruction);
    // The dialog has to leave the rest of the point alone: its position text is not among the
    // things it edits.
    QCOMPARE(point->xText, QStringLiteral("1"));
}

void TestOverlayProperties::markedPointStyleWithoutItemIsKept()
{
    // Style 7 (the second dot) is allowed by the settings and carried by no
    // item: the combo shows none, and OK keeps 7 rather than storing 0, which
    // would make the marker vanish.
    RyGraphWidget page(nullptr, true, true, 1.0);
    auto* point = new RyMarkedPoint;
    point->options.style = 7;
    page.currentMarkedPoint = page.AddMarkedPoint(point);
    RyMarkedPointProperties dialog(&page);
    QCOMPARE(child<QComboBox>(dialog, "PointStyle")->currentIndex(), -1);
    clickOk(dialog);
    QCOMPARE(point->options.style, 7);
}

// Both ends and the limit itself: 0 is raised to 1, 45 is cut to 30, and 30 passes unchanged.
void TestOverlayProperties::markedPointSizeIsKeptInRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("45") << 45 << 30;
    QTest::newRow("30") << 30 << 30;
}

// Nothing is edited between opening and OK, yet the stored size changes: a point of size 45 opens
// at 30 and is saved as 30.
void TestOverlayProperties::markedPointSizeIsKeptInRange()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    RyGraphWidget page(nullptr, true, true, 1.0);
    auto* point = new RyMarkedPoint;
    point->options.size = stored;
    page.currentMarkedPoint = page.AddMarkedPoint(point);
    RyMarkedPointProperties dialog(&page);
    QCOMPARE(child<QSlider>(dialog, "PointSize")->value(), shown);
    clickOk(dialog);
    QCOMPARE(point->options.size, shown);
}

// "Set As Default" followed by Cancel must leave the defaults changed and the point untouched. The
// defaults are checked twice, in the options of the page and in a fresh object read from the
// settings, as either could be missed without the other noticing.
void TestOverlayProperties::markedPointSetAsDefaultLeavesThePoint()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    countBeeps(&page, m_beeps);
    auto* point = new RyMarkedPoint;
    point->options.style = 9;
    point->options.size = 12;
    point->options.color = Qt::red;
    page.currentMarkedPoint = page.AddMarkedPoint(point);
    const RyOptionMarkedPoint before = point->options;

    RyMarkedPointProperties dialog(&page);
    // Shown for real, so that isVisible() after the click proves the button did not close the
    // dialog.
    dialog.show();
    auto* style = child<QComboBox>(dialog, "PointStyle");
    style->setCurrentIndex(style->findData(4));
    child<QSlider>(dialog, "PointSize")->setValue(17);
    child<RyColorButton>(dialog, "PointColor")->setColor(QColor(10, 120, 30));
    child<QCheckBox>(dialog, "showConstructionLines")->setChecked(true);
    child<QPushButton>(dialog, "setAsDefault")->click();
    QVERIFY(dialog.isVisible());
    clickCancel(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QCOMPARE(point->options, before);
    RyOptionMarkedPoint expected;
    expected.style = 4;
    expected.size = 17;
    expected.color = QColor(10, 120, 30);
    expected.showConstruction = true;
    QCOMPARE(page.graphOptions().markedPointOptions, expected);
    RyOptionMarkedPoint stored;
    stored.readSettings(QStringLiteral("RyG-MarkedPoint"));
    QCOMPARE(stored, expected);
    QCOMPARE(m_beeps, 1);
}

void TestOverlayProperties::markedPointWithoutCurrentPoint()
{
    // No current point, and an index the list no longer has (an undo took
    // the point away): nothing is shown and OK changes nothing.
    for (int index : { -1, 1 }) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        auto* point = new RyMarkedPoint;
        point->options.size = 12;
        page.AddMarkedPoint(point);
        page.currentMarkedPoint = index;
        const RyOptionMarkedPoint before = point->options;
        RyMarkedPointProperties dialog(&page);
        QVERIFY(!dialog.markedPoint());
        child<QSlider>(dialog, "PointSize")->setValue(25);
        clickOk(dialog);
        QCOMPARE(point->options, before);
        // "Set As Default" stores the page's default as it was.
        const RyOptionMarkedPoint defaults = page.graphOptions().markedPointOptions;
        // Called directly rather than by a click; with no point to read from, the slider's 25 must
        // not slip into the defaults.
        dialog.setAsDefault();
        QCOMPARE(page.graphOptions().markedPointOptions, defaults);
    }
}

// --------------------------------------------------------------- tangent

void TestOverlayProperties::tangentListsCurvesByIndex()
{
    // Function 2 is y = x^3. It appears in row 1 of the combo box because the polar curve is left
    // out, so the row and the function index differ here, and a dialog that mixed them up would
    // fail.
    std::unique_ptr<RyGraphWidget> page = tangentPage(2);
    RyTangentLine* tangent = page->tangents().tangent(0);
    RyDerivativeProperties dialog(page.get());
    auto* functions = child<QComboBox>(dialog, "firstFunction");
    // The polar curve is not listed; each entry carries its function index.
    QCOMPARE(functions->count(), 2);
    QCOMPARE(functions->itemData(0).toInt(), 0);
    QCOMPARE(functions->itemData(1).toInt(), 2);
    // As the page shows it, as typed.
    QCOMPARE(functions->itemText(1), QStringLiteral("y=x^3"));
    QCOMPARE(functions->currentIndex(), 1);
    // OK without a choice must write back the index 2 from the item's data, not the row 1.
    clickOk(dialog);
    QCOMPARE(tangent->functionIndex, 2);

    // Choosing the first entry moves the tangent to function 0 at once.
    RyDerivativeProperties again(page.get());
    child<QComboBox>(again, "firstFunction")->setCurrentIndex(0);
    QCOMPARE(tangent->functionIndex, 0);
}

// A relation is listed and named whole, and the tangent moved onto it by
// the dialog touches the relation (y = x/2 at (0, 0) for
// sin y + y = x³ + x), not the curve of its right side (y = x at 0).
void TestOverlayProperties::tangentOfARelation()
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    // The expected slope needs radians. Differentiating gives (cos y + 1) y' = 3x² + 1, so y' =
    // 1/2 at (0, 0) and the normal has slope -2. In degrees the derivative of sin y at 0 would be
    // pi/180, and the slope would be close to 1.
    page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(*page,
        { QStringLiteral("y=x^2"), QStringLiteral("sin(y)+y=x^3+x"), QStringLiteral("x=cos(t); y=sin(t)") });
    paintedPage(*page, 300, 200);
    auto* tangent = new RyTangentLine(page->graphOptions().derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("0");
    page->currentTangent = page->AddDerivative(tangent);
    paintedPage(*page, 300, 200);

    RyDerivativeProperties dialog(page.get());
    auto* functions = child<QComboBox>(dialog, "firstFunction");
    // No tangent is drawn to the parametric curve: it is not offered.
    QCOMPARE(functions->count(), 2);
    QCOMPARE(functions->itemData(1).toInt(), 1);
    QCOMPARE(functions->itemText(1), QStringLiteral("sin(y)+y=x^3+x"));
    functions->setCurrentIndex(1);
    QCOMPARE(dialog.previewLabel(), QStringLiteral("d/dx sin(y)+y=x^(3)+x @(x = 0)"));
    clickOk(dialog);
    QCOMPARE(tangent->functionIndex, 1);

    RyDerivativeList& list = page->tangents();
    // The tangent is worked out again at two picture sizes, since the slope and the touching point
    // must not depend on the pixels of the page.
    for (const QSize size : { QSize(300, 200), QSize(1024, 768) }) {
        page->SetAllChange();
        paintedPage(*page, size.width(), size.height());
        QVERIFY(tangent->valid);
        QVERIFY(std::abs(tangent->touchingPoint.x) < 1e-12 && std::abs(tangent->touchingPoint.y) < 1e-12);
        // The expected text goes through the same substitution as the displayed one, and through
        // ryLocalised() for the decimal sign, so that two texts of the same form are compared.
        QCOMPARE(list.GetDisplayTangentLine(0, page->constants(), 6),
            Substitute(ryLocalised(QStringLiteral("y = 0.5x")), page->constants(), EP_FUNCTIONS));
        QCOMPARE(list.GetDisplayNormalLine(0, page->constants(), 6),
            Substitute(ryLocalised(QStringLiteral("y = -2x")), page->constants(), EP_FUNCTIONS));
    }
}

// Position, width and kind reach the page's tangent while the dialog is open, before any button is
// clicked. The width field follows the kind: disabled for a tangent, enabled for a secant.
void TestOverlayProperties::tangentTakesPositionAndKindAtOnce()
{
    std::unique_ptr<RyGraphWidget> page = tangentPage();
    RyTangentLine* tangent = page->tangents().tangent(0);
    RyDerivativeProperties dialog(page.get());
    auto* at = child<QLineEdit>(dialog, "at");
    auto* delta = child<QLineEdit>(dialog, "delta");
    QCOMPARE(at->text(), QStringLiteral("1"));
    QVERIFY(child<QRadioButton>(dialog, "tangent")->isChecked());
    QVERIFY(!delta->isEnabled());

    at->clear();
    QTest::keyClicks(at, QStringLiteral("2"));
    QCOMPARE(tangent->xText, QStringLiteral("2"));
    child<QRadioButton>(dialog, "secant")->click();
    QCOMPARE(tangent->kind, 1);
    QVERIFY(delta->isEnabled());
    delta->setText(QStringLiteral("0.5"));
    QCOMPARE(tangent->deltaText, QStringLiteral("0.5"));
    child<QRadioButton>(dialog, "tangent")->click();
    QCOMPARE(tangent->kind, 0);
    QVERIFY(!delta->isEnabled());

    // Typing inside the text keeps the cursor where the user types.
    at->setText(QStringLiteral("pi/4"));
    at->setCursorPosition(2);
    QTest::keyClicks(at, QStringLiteral("3"));
    QCOMPARE(tangent->xText, QStringLiteral("pi3/4"));
    QCOMPARE(at->cursorPosition(), 3);

    // What was applied stays after Cancel: restoring it is the dispatch's.
    clickCancel(dialog);
    QCOMPARE(tangent->xText, QStringLiteral("pi3/4"));
}

// The listed column equals the entry in each row, blanks and typographic signs included: the combo
// box shows the function as typed, whatever the label makes of it.
void TestOverlayProperties::tangentPreviewLabel_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("secant");
    QTest::addColumn<QString>("listed");
    QTest::newRow("tangent") << "y = x² − 4" << false << "y = x² − 4";
    QTest::newRow("secant") << "y = x² − 4" << true << "y = x² − 4";
    QTest::newRow("named, with blanks") << "F(x) = cos x" << false << "F(x) = cos x";
    QTest::newRow("a constant") << "y = a x²" << false << "y = a x²";
    // In the program's own notation: (((1)/((sqrt(abs(x))))))+e^(-1*x^(2)).
    QTest::newRow("a long entry") << "y = 1/√|x| + e^(−x²)" << false << "y = 1/√|x| + e^(−x²)";
    QTest::newRow("a relation") << "sin(y) + y = x³ + x" << false << "sin(y) + y = x³ + x";
    QTest::newRow("a curve x = f(y)") << "x = y² − 2y" << false << "x = y² − 2y";
}

// The dialog lists the function as typed and typesets it in its label as
// the page's tip does, the constants' values put in.
void TestOverlayProperties::tangentPreviewLabel()
{
    QFETCH(QString, entry);
    QFETCH(bool, secant);
    QFETCH(QString, listed);
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    // The polar entry comes first only to shift the indices: the tested function has index 1 but
    // is the one item of the combo box.
    addEntries(*page, { QStringLiteral("r = 2"), entry });
    // Gives the row with y = a x² a value to put in; the other rows do not use a.
    page->constants()->constant(QStringLiteral("a"))->setValue(2);
    paintedPage(*page, 300, 200);
    auto* tangent = new RyTangentLine(page->graphOptions().derivativeOptions);
    tangent->functionIndex = 1;
    tangent->xText = QStringLiteral("1");
    tangent->deltaText = QStringLiteral("2");
    tangent->kind = secant ? 1 : 0;
    page->currentTangent = page->AddDerivative(tangent);
    paintedPage(*page, 300, 200);
    RyDerivativeProperties dialog(page.get());
    auto* functions = child<QComboBox>(dialog, "firstFunction");
    QCOMPARE(functions->count(), 1);
    QCOMPARE(functions->currentText(), listed);
    const QString label = dialog.previewLabel();
    // These pieces belong to the program's internal notation, as in the long entry of the table.
    // In the label they would mean that the function was shown untranslated.
    QVERIFY2(
        !label.contains(QLatin1String("abs(")) && !label.contains(QLatin1String("^(-1")), qPrintable(label));
    // The label's function is the tip's, up to the point where the tip
    // names the x.
    const QString tip = page->tangents().GetDisplayDerivative(0, page->constants());
    const QString mark = secant ? RyTangentLine::SecantMark : QStringLiteral("d/dx ");
    QVERIFY2(label.startsWith(mark), qPrintable(label));
    // Cuts out what lies between the mark and the position. For a label "d/dx f @(x = 1)" the mark
    // has 5 characters and the position starts at 6, so mid(5, 1) is "f".
    const QString function = label.mid(mark.size(), label.indexOf(QLatin1String(" @(x = 1")) - mark.size());
    // The added blank makes sure that the tip's function ends where the label's does, and is not
    // just a longer one with the same beginning.
    QVERIFY2(
        tip.startsWith(mark + function + QLatin1Char(' ')), qPrintable(tip + QLatin1String(" | ") + label));
}

// Compares the font size of the preview for a short and a very long function. Each reading follows
// a grab(), which lays out and paints the dialog without showing it.
void TestOverlayProperties::tangentPreviewFontFitsTheFrame()
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    addEntries(*page,
        { QStringLiteral("y=x"), QStringLiteral("y=x^7+3x^6-2x^5+x^4-12x^3+9x^2-11x+sin(x)+cos(x)+tan(x)") });
    paintedPage(*page, 300, 200);
    auto* tangent = new RyTangentLine(page->graphOptions().derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    page->currentTangent = page->AddDerivative(tangent);
    RyDerivativeProperties dialog(page.get());
    dialog.resize(dialog.sizeHint());
    auto* functions = child<QComboBox>(dialog, "firstFunction");

    QVERIFY(!dialog.grab().isNull());
    const double shortLabel = dialog.previewPointSize();
    QVERIFY(shortLabel > 0);
    QVERIFY(shortLabel <= 30);

    // A frame far larger than the label: the font stops at 30 points.
    dialog.resize(1600, 1400);
    QVERIFY(!dialog.grab().isNull());
    QCOMPARE(dialog.previewPointSize(), 30.0);
    // Back to the first size, so that the long label is measured in the same frame as the short
    // one and only the text differs.
    dialog.resize(dialog.sizeHint());

    functions->setCurrentIndex(1);
    QVERIFY(!dialog.grab().isNull());
    const double longLabel = dialog.previewPointSize();
    QVERIFY(longLabel > 0);
    QVERIFY2(longLabel < shortLabel, qPrintable(QStringLiteral("%1 %2").arg(longLabel).arg(shortLabel)));
}

// The widgets whose names end in an additional n belong to the normal's pen, the others to the
// tangent's. Both widths get the same value, and style and colour are checked on the normal's pen.
void TestOverlayProperties::tangentPensAndSwitches()
{
    std::unique_ptr<RyGraphWidget> page = tangentPage();
    RyTangentLine* tangent = page->tangents().tangent(0);
    tangent->showTangent = true;
    tangent->showNormal = false;
    tangent->rightAngleMark = true;
    RyDerivativeProperties dialog(page.get());
    QCOMPARE(child<QCheckBox>(dialog, "showTangent")->isChecked(), true);
    QCOMPARE(child<QCheckBox>(dialog, "showNormal")->isChecked(), false);
    QCOMPARE(child<QCheckBox>(dialog, "showRightAngle")->isChecked(), true);

    child<QComboBox>(dialog, "penWidth")->setEditText(QStringLiteral("2mm"));
    child<QComboBox>(dialog, "penWidthn")->setEditText(QStringLiteral("2mm"));
    auto* normalStyle = child<QComboBox>(dialog, "penStylen");
    normalStyle->setCurrentIndex(normalStyle->findData(int(Qt::DashLine)));
    child<RyColorButton>(dialog, "penColorn")->setColor(Qt::blue);
    child<QCheckBox>(dialog, "showTangent")->setChecked(false);
    child<QCheckBox>(dialog, "showNormal")->setChecked(true);
    child<QCheckBox>(dialog, "showRightAngle")->setChecked(false);
    clickOk(dialog);

    // Widths are kept in points: 2 mm are 2 / 25.4 * 72 = 5.6693. The text keeps the unit as
    // typed, which is why widthString() is compared separately.
    QVERIFY(qAbs(tangent->tangentPen.widthF() - 5.6693) < 0.001);
    QVERIFY(qAbs(tangent->normalPen.widthF() - 5.6693) < 0.001);
    QCOMPARE(tangent->tangentPen.widthString(), QStringLiteral("2mm"));
    QCOMPARE(tangent->normalPen.style(), Qt::DashLine);
    QCOMPARE(tangent->normalPen.color(), QColor(Qt::blue));
    QVERIFY(!tangent->showTangent);
    QVERIFY(tangent->showNormal);
    QVERIFY(!tangent->rightAngleMark);

    // An unreadable width is marked, and OK stays at it and changes
    // nothing.
    RyDerivativeProperties again(page.get());
    auto* width = child<QComboBox>(again, "penWidth");
    width->setEditText(QStringLiteral("wide"));
    QVERIFY(!width->lineEdit()->toolTip().isEmpty());
    clickOk(again);
    // Rejected is also the value of a dialog that was never closed, so this says that OK did not
    // accept. The old width and its text must both still be there.
    QCOMPARE(again.result(), int(QDialog::Rejected));
    QVERIFY(qAbs(tangent->tangentPen.widthF() - 5.6693) < 0.001);
    QCOMPARE(tangent->tangentPen.widthString(), QStringLiteral("2mm"));
}

// The button is clicked twice, giving one beep each time, so the dialog must stay usable after the
// first. It is never accepted, so the defaults come from the button alone.
void TestOverlayProperties::tangentSetAsDefaultStoresPenAndKind()
{
    std::unique_ptr<RyGraphWidget> page = tangentPage();
    countBeeps(page.get(), m_beeps);
    RyDerivativeProperties dialog(page.get());
    child<QComboBox>(dialog, "penWidth")->setEditText(QStringLiteral("3pt"));
    child<RyColorButton>(dialog, "penColor")->setColor(QColor(0, 128, 0));
    child<QRadioButton>(dialog, "secant")->click();
    child<QPushButton>(dialog, "setAsDefault")->click();
    child<QPushButton>(dialog, "setAsDefault")->click();
    QCOMPARE(m_beeps, 2);

    const RyOptionDerivative& defaults = page->graphOptions().derivativeOptions;
    QCOMPARE(defaults.kind, 1);
    QCOMPARE(defaults.pen.widthF(), 3.0);
    QCOMPARE(defaults.pen.color(), QColor(0, 128, 0));
    // A fresh object is filled from the settings, which shows that the values would outlast this
    // page and not just live in its options.
    RyOptionDerivative stored;
    stored.readSettings(QStringLiteral("RyG-Derivative"));
    QCOMPARE(stored.kind, 1);
    QCOMPARE(stored.pen.widthF(), 3.0);
    QCOMPARE(stored.pen.color(), QColor(0, 128, 0));
}

// The page has one tangent, at index 0: -1 means that none is current, and 3 is an index the list
// does not have.
void TestOverlayProperties::tangentWithoutCurrentTangent_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("none") << -1;
    QTest::newRow("stale") << 3;
}

void TestOverlayProperties::tangentWithoutCurrentTangent()
{
    QFETCH(int, index);
    // Function 2 is chosen so that picking row 0 below, which stands for function 0, would be
    // visible if it wrongly reached the tangent.
    std::unique_ptr<RyGraphWidget> page = tangentPage(2);
    page->currentTangent = index;
    RyTangentLine* tangent = page->tangents().tangent(0);
    const QString x = tangent->xText;
    RyDerivativeProperties dialog(page.get());
    QVERIFY(!dialog.tangent());
    QCOMPARE(child<QLineEdit>(dialog, "at")->text(), QString());
    child<QLineEdit>(dialog, "at")->setText(QStringLiteral("5"));
    child<QComboBox>(dialog, "firstFunction")->setCurrentIndex(0);
    QVERIFY(!dialog.grab().isNull());
    // With no tangent there is nothing to typeset: even after painting, the size stays 0.
    QCOMPARE(dialog.previewPointSize(), 0.0);
    clickOk(dialog);
    QCOMPARE(tangent->xText, x);
    QCOMPARE(tangent->functionIndex, 2);
}

// ------------------------------------------------------------ arc length

void TestOverlayProperties::arcLengthEditsTheCopy()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyArcLength copy;
    // Beyond the slider's range of 1 to 30. The dialog shows 30, and the copy keeps 40 until an
    // accepted OK writes the 30.
    copy.options.arrowSize = 40;
    copy.options.arrowStyle = 25; // carried by no item
    copy.startText = QStringLiteral("0");
    copy.stopText = QStringLiteral("1");
    RyArcLengthProperties dialog(&page, &copy);
    QCOMPARE(child<QSlider>(dialog, "arrowSize")->value(), 30);
    QCOMPARE(child<QComboBox>(dialog, "arrowStyle")->currentIndex(), -1);
    QCOMPARE(child<QLineEdit>(dialog, "startPoint")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(dialog, "finishPoint")->text(), QStringLiteral("1"));
    QCOMPARE(child<QComboBox>(dialog, "penWidth")->currentText(), copy.options.pen.widthString());

    child<QLineEdit>(dialog, "startPoint")->setText(QStringLiteral("pi/2"));
    // A width that does not read is marked, and OK applies nothing.
    auto* width = child<QComboBox>(dialog, "penWidth");
    // A copy, so that the later comparison covers the whole pen and not just its width.
    const RyPen penBefore = copy.options.pen;
    width->setEditText(QStringLiteral("wide"));
    // The refusal is for the dialog as a whole: the new start text is valid, but neither it nor
    // the slider's 30 may be written while the width is marked.
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The cast is needed because QCOMPARE wants both sides to have the same type, and the size is
    // stored as a qint8.
    QCOMPARE(copy.options.arrowSize, qint8(40));
    QCOMPARE(copy.startText, QStringLiteral("0"));
    QVERIFY(copy.options.pen == penBefore);
    width->setEditText(ryLocalised("1.5"));
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(copy.options.arrowSize, qint8(30));
    // As with the marked point's style, a value that no item carries is kept, not replaced by that
    // of some item.
    QCOMPARE(copy.options.arrowStyle, qint8(25));
    QCOMPARE(copy.startText, QStringLiteral("pi/2"));
    QCOMPARE(copy.stopText, QStringLiteral("1"));
    QCOMPARE(copy.options.pen.widthF(), 1.5);
    QCOMPARE(copy.options.pen.widthString(), ryLocalised("1.5"));
    // The dialog edits only the copy it was given. Adding the arc length to the page is left to
    // the caller, so the page's list is still empty after OK.
    QCOMPARE(page.arcLengths().count(), 0);

    // Size 0 opens at the slider's lower end.
    copy.options.arrowSize = 0;
    RyArcLengthProperties again(&page, &copy);
    clickOk(again);
    QCOMPARE(copy.options.arrowSize, qint8(1));
}

// "Set As Default" first applies the shown values to the copy and also stores its options. The
// start text therefore changes in the copy, while the defaults are checked for arrow and pen only.
void TestOverlayProperties::arcLengthSetAsDefault()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    countBeeps(&page, m_beeps);
    RyArcLength copy;
    copy.startText = QStringLiteral("0");
    RyArcLengthProperties dialog(&page, &copy);
    auto* style = child<QComboBox>(dialog, "arrowStyle");
    style->setCurrentIndex(style->findData(3));
    child<QSlider>(dialog, "arrowSize")->setValue(12);
    child<QComboBox>(dialog, "penWidth")->setEditText(QStringLiteral("1.5"));
    auto* penStyle = child<QComboBox>(dialog, "penStyle");
    penStyle->setCurrentIndex(penStyle->findData(int(Qt::DotLine)));
    child<RyColorButton>(dialog, "penColor")->setColor(QColor(200, 0, 200));
    child<QLineEdit>(dialog, "startPoint")->setText(QStringLiteral("-1"));
    child<QPushButton>(dialog, "setAsDefault")->click();
    clickCancel(dialog);
    QCOMPARE(m_beeps, 1);

    // The copy took the shown values (the caller throws it away on Cancel).
    QCOMPARE(copy.startText, QStringLiteral("-1"));
    const RyOptionGraphArcLength& defaults = page.graphOptions().arcLengthOptions;
    QCOMPARE(defaults.arrowStyle, qint8(3));
    QCOMPARE(defaults.arrowSize, qint8(12));
    QCOMPARE(defaults.pen.widthF(), 1.5);
    QCOMPARE(defaults.pen.style(), Qt::DotLine);
    QCOMPARE(defaults.pen.color(), QColor(200, 0, 200));
    RyOptionGraphArcLength stored;
    stored.readSettings(QStringLiteral("RyG-ArcLength"));
    QCOMPARE(stored.arrowStyle, qint8(3));
    QCOMPARE(stored.arrowSize, qint8(12));
    QCOMPARE(stored.pen.widthF(), 1.5);
    QCOMPARE(stored.pen.style(), Qt::DotLine);
    QCOMPARE(stored.pen.color(), QColor(200, 0, 200));
}

// ----------------------------------------------------------------- ruler

void TestOverlayProperties::rulerAttachedStartIsDisabled()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyGraphRuler ruler;
    // Giving the ruler a function index is what locks its start: the field still shows the point
    // but cannot be edited, while the finish stays free. The index matters here, not the function,
    // as the page has none.
    ruler.functionIndex = 0;
    ruler.startXText = QStringLiteral("1");
    ruler.startYText = QStringLiteral("2");
    ruler.finishXText = QStringLiteral("3");
    ruler.finishYText = QStringLiteral("4");
    RyGraphRulerProperties dialog(&page, &ruler);
    auto* start = child<QLineEdit>(dialog, "startPoint");
    auto* finish = child<QLineEdit>(dialog, "finishPoint");
    QCOMPARE(start->text(), ruler.startString());
    QVERIFY(!start->isEnabled());
    QCOMPARE(finish->text(), ruler.finishString());
    QVERIFY(finish->isEnabled());
    // OK must hand back all four coordinate texts as they were, for the locked end as well as the
    // free one.
    clickOk(dialog);
    QCOMPARE(ruler.startXText, QStringLiteral("1"));
    QCOMPARE(ruler.startYText, QStringLiteral("2"));
    QCOMPARE(ruler.finishXText, QStringLiteral("3"));
    QCOMPARE(ruler.finishYText, QStringLiteral("4"));
}

void TestOverlayProperties::rulerEndTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // The list separator is ";" where the decimal sign is ",", else ",".
    if (ryDecimalComma()) {
        QTest::newRow("3;4") << "3;4"
                             << "3"
                             << "4";
        // The outer brackets are dropped and the text is split at the semicolon only, so the comma
        // stays in "1,5" and y becomes "-2".
        QTest::newRow("(1,5;-2)") << "(1,5;-2)"
                                  << "1,5"
                                  << "-2";
    } else {
        QTest::newRow("(2,-1)") << "(2,-1)"
                                << "2"
                                << "-1";
        QTest::newRow("1.5,pi") << "1.5,pi"
                                << "1.5"
                                << "pi";
    }
    // A single number is no point. The expected 7 and 8 are the coordinates the ruler had before,
    // set in rulerEndTexts().
    QTest::newRow("no separator") << "5"
                                  << "7"
                                  << "8";
}

void TestOverlayProperties::rulerEndTexts()
{
    QFETCH(QString, typed);
    QFETCH(QString, x);
    QFETCH(QString, y);
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyGraphRuler ruler;
    ruler.startXText = ruler.startYText = QStringLiteral("0");
    // Unlike any typed value of the table, so that a kept coordinate cannot be mistaken for a
    // newly stored one.
    ruler.finishXText = QStringLiteral("7");
    ruler.finishYText = QStringLiteral("8");
    RyGraphRulerProperties dialog(&page, &ruler);
    child<QLineEdit>(dialog, "finishPoint")->setText(typed);
    clickOk(dialog);
    QCOMPARE(ruler.finishXText, x);
    QCOMPARE(ruler.finishYText, y);
}

// A tangent's position and width, a curve length's ends and a ruler's ends
// are stored when they read as numbers on their page, expressions among
// them, with angles in the page's unit (degrees here); any other is refused
// with a mark and the stored one kept.
void TestOverlayProperties::typedNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    const QString separator = RyLocaleInfo().argumentSeparator;
    for (const char* field : { "at", "delta", "startPoint", "finishPoint" }) {
        QTest::addRow("%s: sqrt(2)", field) << field << "sqrt(2)" << true;
        QTest::addRow("%s: -ln(3)", field) << field << "-ln(3)" << true;
        QTest::addRow("%s: a variable", field) << field << "sqrt(x)" << false;
        QTest::addRow("%s: empty", field) << field << "" << false;
        // This row and the next tell degrees from radians. The sine of 100 degrees is about 0.98
        // and has a root, while that of 100 radians is about -0.51 and has none. Likewise tan(90)
        // has no value in degrees but is about -2.0 in radians.
        QTest::addRow("%s: sqrt(sin(100)), a value in degrees", field) << field << "sqrt(sin(100))" << true;
        QTest::addRow("%s: tan(90), none in degrees", field) << field << "tan(90)" << false;
    }
    for (const char* field : { "rulerStart", "rulerFinish" }) {
        // The points are typed with brackets because typedNumbers() compares the typed text
        // directly with startString() or finishString().
        QTest::addRow("%s: expressions", field) << field << "(sqrt(2)" + separator + "pi-1)" << true;
        QTest::addRow("%s: a word", field) << field << "(1" + separator + "one)" << false;
        QTest::addRow("%s: one coordinate", field) << field << "(sqrt(2))" << false;
        QTest::addRow("%s: tan(90), none in degrees", field)
            << field << "(1" + separator + "tan(90))" << false;
    }
}

void TestOverlayProperties::typedNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, stored);
    // Opens with "0.5", which reads as a number, so the field starts unmarked and a refused row
    // has a stored value to fall back on.
    const std::unique_ptr<PositionDialog> d = positionDialog(field, QStringLiteral("0.5"));
    QCOMPARE(d->page->plane().AngleSystem(), AS_DEGREES);
    const QString before = d->stored();
    QVERIFY(d->edit->styleSheet().isEmpty());
    d->edit->setText(typed);
    // A tangent applies every key: a refused text stays in its field.
    QCOMPARE(d->edit->text(), typed);
    // The flag serves twice: an accepted text leaves both the style sheet and the tool tip empty,
    // a refused one must set both.
    QCOMPARE(d->edit->styleSheet().isEmpty(), stored);
    QCOMPARE(d->edit->toolTip().isEmpty(), stored);
    clickOk(*d->dialog);
    // OK with the field marked stays open.
    QCOMPARE(d->dialog->result() == QDialog::Accepted, stored);
    QCOMPARE(d->stored(), stored ? typed : before);
}

// OK with a field marked as no number, though the readable start of the
// text ("2" of "2 3") was stored before (the tangent applies every key, and
// "Set As Default" applies the other dialogs), stays open at the field; OK
// with the field mended stores the mended text.
void TestOverlayProperties::markedFieldOnOkKeepsTheDialogOpen_data()
{
    // start reads as a number or point on its own, but start and rest together do not: "2" is
    // stored, then "2 3" is marked.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("rest");
    const QString separator = RyLocaleInfo().argumentSeparator;
    for (const char* field : { "at", "delta", "startPoint", "finishPoint" }) {
        QTest::addRow("%s: 2 3", field) << field << "2"
                                        << " 3";
        QTest::addRow("%s: 5 7", field) << field << "5"
                                        << " 7";
    }
    for (const char* field : { "rulerStart", "rulerFinish" })
        QTest::addRow("%s: (2, 1) 3", field) << field << "(2" + separator + "1)"
                                             << " 3";
}

void TestOverlayProperties::markedFieldOnOkKeepsTheDialogOpen()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, rest);
    const std::unique_ptr<PositionDialog> d = positionDialog(field, QStringLiteral("sqrt(2)"));
    // Selecting the opened "sqrt(2)" lets the first key replace it; otherwise the digits would be
    // added to it.
    d->edit->selectAll();
    QTest::keyClicks(d->edit, start);
    QVERIFY(d->edit->toolTip().isEmpty());
    // Makes all the dialogs alike: the tangent stored the start while it was typed, and this click
    // stores it for the others. The rest typed next then makes the field unreadable again.
    child<QPushButton>(*d->dialog, "setAsDefault")->click();
    QTest::keyClicks(d->edit, rest);
    okAtMarkedFieldThenMended(*d->dialog, d->edit, start + rest, start);
    // A failed check inside a helper returns only from the helper, so the test has to ask for
    // itself and stop.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(d->stored(), start);
}

void TestOverlayProperties::rulerFont_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("points");
    QTest::newRow("14") << "14" << 14.0;
    // One centimetre is 72 / 2.54 = 28.3465 points.
    QTest::newRow("1cm") << "1cm" << 28.3465;
    QTest::newRow("9.5") << ryLocalised(QStringLiteral("9.5")) << 9.5;
    // A null text means that the size field is left alone. It also tells this row from the refused
    // ones, which expect 11 points too.
    QTest::newRow("as shown") << QString() << 11.0;
    // No size: the field is marked, and OK stays open and applies nothing.
    QTest::newRow("big") << "big" << 11.0;
    QTest::newRow("0") << "0" << 11.0;
    QTest::newRow("2 3") << "2 3" << 11.0;
}

void TestOverlayProperties::rulerFont()
{
    QFETCH(QString, size);
    QFETCH(double, points);
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyGraphRuler ruler;
    ruler.startXText = ruler.startYText = ruler.finishXText = ruler.finishYText = QStringLiteral("1");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    // 63 is Qt's demi-bold and 75 its bold. The Bold button opens checked for 63, so an accepted
    // OK writes 75, while a refused one must leave the font at 63.
    font.setWeight(63);
    ruler.options.font = font;
    RyGraphRulerProperties dialog(&page, &ruler);
    QCOMPARE(child<QComboBox>(dialog, "FontSize")->currentText(), QStringLiteral("11"));
    QVERIFY(child<QPushButton>(dialog, "Bold")->isChecked());
    QVERIFY(!child<QPushButton>(dialog, "Italic")->isChecked());
    if (!size.isNull())
        child<QComboBox>(dialog, "FontSize")->setEditText(size);
    // Changed in every row, so that a refused size also shows whether the valid change to italics
    // was held back with it.
    child<QPushButton>(dialog, "Italic")->click();
    clickOk(dialog);
    // A row with a text of its own and 11 points is one of the refused sizes. The whole font must
    // then equal the original, including its weight and upright style.
    if (!size.isNull() && points == 11.0) {
        QVERIFY(!child<QComboBox>(dialog, "FontSize")->lineEdit()->toolTip().isEmpty());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(ruler.options.font, font);
        return;
    }
    QVERIFY2(qAbs(ruler.options.font.pointSizeF() - points) < 0.01,
        qPrintable(QString::number(ruler.options.font.pointSizeF())));
    QCOMPARE(ruler.options.font.weight(), 75);
    QCOMPARE(ruler.options.font.style(), QFont::StyleItalic);
    // Compared with what the font box shows, not with the name given above, so the test does not
    // depend on that family being installed.
    QCOMPARE(ruler.options.font.family(), child<QFontComboBox>(dialog, "FontName")->currentFont().family());
}

// A size read or written as a whole number would turn 9.5 into 9 or 10 although the user touched
// nothing.
void TestOverlayProperties::rulerFractionalFontSizeIsKept()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyGraphRuler ruler;
    ruler.startXText = ruler.startYText = ruler.finishXText = ruler.finishYText = QStringLiteral("1");
    ruler.options.font.setPointSizeF(9.5);
    RyGraphRulerProperties dialog(&page, &ruler);
    QCOMPARE(child<QComboBox>(dialog, "FontSize")->currentText(), ryLocalised(QStringLiteral("9.5")));
    clickOk(dialog);
    QCOMPARE(ruler.options.font.pointSizeF(), 9.5);
}

void TestOverlayProperties::rulerSetAsDefault()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    countBeeps(&page, m_beeps);
    RyGraphRuler ruler;
    // No widget is set for this value here; it must travel to the defaults with the rest of the
    // ruler's options.
    ruler.options.decimalPlaces = 3;
    RyGraphRulerProperties dialog(&page, &ruler);
    child<QComboBox>(dialog, "FontSize")->setEditText(QStringLiteral("20"));
    child<RyColorButton>(dialog, "FontColor")->setColor(QColor(0, 0, 160));
    child<QCheckBox>(dialog, "showLength")->setChecked(false);
    auto* style = child<QComboBox>(dialog, "arrowStyle");
    style->setCurrentIndex(style->findData(0));
    child<QSlider>(dialog, "arrowSize")->setValue(9);
    child<QComboBox>(dialog, "penWidth")->setEditText(QStringLiteral("2pt"));
    child<RyColorButton>(dialog, "penColor")->setColor(QColor(0, 160, 0));
    child<QPushButton>(dialog, "setAsDefault")->click();
    clickCancel(dialog);
    QCOMPARE(m_beeps, 1);

    const RyOptionGraphRuler& defaults = page.graphOptions().rulerOptions;
    // Equality with the ruler's own options shows that the button applied the form to the ruler as
    // well, and Cancel did not take that back.
    QCOMPARE(defaults, ruler.options);
    QCOMPARE(defaults.font.pointSizeF(), 20.0);
    QCOMPARE(defaults.textColor, QColor(0, 0, 160));
    QVERIFY(!defaults.showLength);
    QCOMPARE(defaults.arrowStyle, qint8(0));
    QCOMPARE(defaults.arrowSize, qint8(9));
    QCOMPARE(defaults.decimalPlaces, qint8(3));
    QCOMPARE(defaults.pen.widthF(), 2.0);
    QCOMPARE(defaults.pen.color(), QColor(0, 160, 0));
    // The settings keep everything but the text colour.
    RyOptionGraphRuler stored;
    stored.readSettings(QStringLiteral("RyG-Ruler"));
    QCOMPARE(stored.font.pointSizeF(), 20.0);
    QVERIFY(!stored.showLength);
    QCOMPARE(stored.arrowStyle, qint8(0));
    QCOMPARE(stored.arrowSize, qint8(9));
    QCOMPARE(stored.decimalPlaces, qint8(3));
    QCOMPARE(stored.pen.widthF(), 2.0);
    QCOMPARE(stored.pen.color(), QColor(0, 160, 0));
}

// -------------------------------------------------------------- pictures

void TestOverlayProperties::pictures()
{
    std::unique_ptr<RyGraphWidget> page = tangentPage();
    // Turned into a secant of width 0.5, so the picture shows the width field enabled and filled.
    page->tangents().tangent(0)->kind = 1;
    page->tangents().tangent(0)->deltaText = QStringLiteral("0.5");
    auto* point = new RyMarkedPoint;
    point->options.style = 9;
    point->options.size = 12;
    point->options.color = Qt::red;
    point->options.showConstruction = true;
    page->currentMarkedPoint = page->AddMarkedPoint(point);
    RyArcLength arc(page->graphOptions().arcLengthOptions);
    arc.startText = QStringLiteral("-1");
    arc.stopText = QStringLiteral("pi/2");
    RyGraphRuler ruler;
    ruler.options = page->graphOptions().rulerOptions;
    ruler.startXText = QStringLiteral("0");
    ruler.startYText = QStringLiteral("0");
    ruler.finishXText = QStringLiteral("3");
    ruler.finishYText = QStringLiteral("4");

    // The dialogs come after the page, arc and ruler they point to, so they are destroyed before
    // them at the end of the test.
    RyMarkedPointProperties pointDialog(page.get());
    RyDerivativeProperties tangentDialog(page.get());
    RyArcLengthProperties arcDialog(page.get(), &arc);
    RyGraphRulerProperties rulerDialog(page.get(), &ruler);
    const QList<QPair<QDialog*, QString>> dialogs { { &pointDialog, QStringLiteral("markedpoint") },
        { &tangentDialog, QStringLiteral("tangent") }, { &arcDialog, QStringLiteral("arclength") },
        { &rulerDialog, QStringLiteral("ruler") } };
    for (const auto& [dialog, name] : dialogs) {
        dialog->show();
        // Waits until the window system has really shown the window, so the picture is taken of a
        // dialog in its final layout.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QImage picture = dialog->grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("overlayproperties-%1.png").arg(name))));
        dialog->hide();
    }
    // The tangent dialog has been painted by now, so its preview must have found a font size; 0
    // would mean an empty preview in the saved picture.
    QVERIFY(tangentDialog.previewPointSize() > 0);
}

QTEST_MAIN(TestOverlayProperties)
#include "tst_overlayproperties.moc"
