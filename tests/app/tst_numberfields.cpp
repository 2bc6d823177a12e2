#include "KeyTyping.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "app/DialogEditors.h"
#include "app/RyConstantWidget.h"
#include "canvas/GraphPageSupport.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyPen.h"
#include "dialogs/EntryNotation.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/RyAAxesPage.h"
#include "dialogs/RyAGridPage.h"
#include "dialogs/RyAScalesPage.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyEOptionsFontPage.h"
#include "dialogs/RyEOptionsMatixPage.h"
#include "dialogs/RyEOptionsStylePage.h"
#include "dialogs/RyEScientificNotationWizard.h"
#include "dialogs/RyGFunctionsPage.h"
#include "dialogs/RyGraphPreferencesPage.h"
#include "dialogs/RyGraphRulerProperties.h"
#include "dialogs/RyTableProperties.h"
#include "dialogs/TypedNumberFields.h"
#include "equation/RyEOptions.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyTableOfValues.h"
#include "plot/RyPlane5.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The value of the entry y=<text> on a page in radians, the undefined
// number where the entry is not drawn or has no value there.
double entryValue(const QString& text)
{
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 entry(&plane);
    entry.options.Entered = QStringLiteral("y=") + text;
    entry.RegenerateExecs(false);
    if (!entry.isValid || !entry.activeExec)
        return UndefinedNumber;
    const double value = entry.Fox(0, SoftUndefinedNumber).y;
    return HasValue(value) ? value : UndefinedNumber;
}

// "" where the entry's value is the one worked out by hand, to the rounding
// of the evaluator; otherwise both.
QString differsFromExpected(double entry, double expected)
{
    const bool same = expected == UndefinedNumber
        ? entry == UndefinedNumber
        : entry != UndefinedNumber && std::abs(entry - expected) <= 1e-14 * std::max(1.0, std::abs(expected));
    return same ? QString()
                : QStringLiteral("the entry gives %1, expected %2")
                      .arg(QString::number(entry, 'g', 17), QString::number(expected, 'g', 17));
}

QString bits(double value)
{
    return QString::number(value, 'g', 17);
}

// "field: read v, entry w" where a field did not store the entry's value
// (the message is made only then).
#define SAME_AS_ENTRY(field, read, entry)                                                                    \
    RY_VERIFY2((read) == (entry), QStringLiteral("%1: read %2, entry %3").arg(field, bits(read), bits(entry)))

} // namespace

// One table of texts typed into every kind of number field the program has:
// a dialog's field, a constant's value and step, the numbers of the
// preferences, the limits and steps of an axis, the rows of a table counted
// from the axis, the polar rays of the grid, and the widths of the axes and
// grid pens. Each field stores the value of the entry y=<text> to the last
// bit, or, where that entry has no value, marks the text and keeps what it
// had; and the entry has the value worked out by hand for the text.
class TestNumberFields : public QObject
{
    Q_OBJECT

private slots:
    // The equation options read their numbers through the dialogs' fields,
    // which the program installs.
    void initTestCase() { installDialogEditors(); }
    void everyFieldReadsAsTheEntry_data() { _typedNumberRows(); }
    void everyFieldReadsAsTheEntry();
    void pointStepReadsAsTheEntry_data() { _typedNumberRows(); }
    void pointStepReadsAsTheEntry();
    void scientificDecimalReadsAsTheEntry_data() { _typedNumberRows(); }
    void scientificDecimalReadsAsTheEntry();
    void equationOptionsReadAsTheEntry_data() { _typedNumberRows(); }
    void equationOptionsReadAsTheEntry();
    void fontSizesReadAsTheEntry_data() { _typedNumberRows(); }
    void fontSizesReadAsTheEntry();
    void textsTheProgramWritesReadAsBefore();

private:
    // The one table of typed texts ("text") that every field reads, with
    // their values ("expected").
    void _typedNumberRows();
};

void TestNumberFields::_typedNumberRows()
{
    // Each text with its value worked out by hand, UndefinedNumber where it
    // has none.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double none = UndefinedNumber;
    const auto row = [](const char* text, double expected) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << expected;
    };
    // Plain numbers, the program's own texts among them.
    row("2", 2);
    row("0.5", 0.5);
    row("-0.25", -0.25);
    row("12", 12);
    row("0", 0);
    row("1/2", 0.5);
    row("pi/4", RyPi / 4);
    row("3pi/4", 3 * RyPi / 4);
    row("5.", 5);
    row("2000", 2000);
    // Textbook numbers and constant expressions.
    row("2*pi", 2 * RyPi);
    row("\u2212\u03C0/4", -RyPi / 4);
    row("sqrt(2)", std::sqrt(2.0));
    row("\u221A3", std::sqrt(3.0));
    row("2 3/4", 2.75);
    row("sqrt(100)", 10);
    row("ln(2)/0.3", std::log(2.0) / 0.3);
    // Euler's e beside digits: a power or a product, never a decimal
    // exponent nor a factor counted once.
    row("1e6", std::exp(6.0));
    row("1e1", std::exp(1.0));
    row("ee", std::exp(2.0));
    row("e2", std::exp(2.0));
    row("2e3", 2 * std::exp(3.0));
    row("pi2", RyPi * RyPi);
    // No value, or no reading.
    row("2/+3", none);
    row("0/0", none);
    row("1/0", none);
    row("\u22121/0", none);
    row("pi /", none);
    row("2 3", none);
    row("1..2", none);
    row("1+", none);
    row("", none);
    // A factorial after a sign (found by the numbers fuzzer): minus 1!.
    row("-1!", -1);
    // Typed as they stand in every locale: a field's decimal sign is the
    // entry's, so "1,5" is refused where the sign is a point, as y = 1,5 is.
    const bool comma = RyLocaleInfo().decimalSign == QLatin1Char(',');
    QTest::addRow("as typed: 1,5") << QStringLiteral("1,5") << (comma ? 1.5 : none);
    QTest::addRow("as typed: 2,5pi") << QStringLiteral("2,5pi") << (comma ? 2.5 * RyPi : none);
    if (!comma)
        QTest::addRow("as typed: 1.5") << QStringLiteral("1.5") << 1.5;
}

void TestNumberFields::everyFieldReadsAsTheEntry()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double entry = entryValue(text);
    QVERIFY2(
        differsFromExpected(entry, expected).isEmpty(), qPrintable(differsFromExpected(entry, expected)));
    const bool refused = entry == UndefinedNumber;

    // A field of a dialog (a tangent's "at", a table's start): the text is
    // stored as typed and read by the reader of typed numbers.
    {
        QLineEdit edit;
        markUnreadableNumberField(&edit, true, AS_RADIANS);
        edit.setText(text);
        QCOMPARE(edit.toolTip().isEmpty(), !refused);
        QString stored = QStringLiteral("1");
        QCOMPARE(storeTypedNumber(stored, &edit, QStringLiteral("1"), true, AS_RADIANS), !refused);
        if (!refused)
            SAME_AS_ENTRY("dialog field", TypedNumberValue(stored, nullptr, AS_RADIANS), entry);
    }

    // A constant's value and step, typed key by key into its row.
    {
        RyConstantSet set;
        RyConstant* a = set.constant(0);
        a->setValue(3);
        a->setDeltaText(QStringLiteral("1"));
        RyConstantWidget row(0);
        row.setConstantSet(&set);
        row.loadWidget();
        for (QLineEdit* edit : { row.ui.value, row.ui.delta }) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            typeKeys(edit, text);
            QCOMPARE(edit->text(), text);
            QCOMPARE(edit->toolTip().isEmpty(), !refused);
        }
        SAME_AS_ENTRY("constant value", a->value(), refused ? 3.0 : entry);
        SAME_AS_ENTRY("constant's saved value", a->savedValue(), refused ? 3.0 : entry);
        SAME_AS_ENTRY("constant step", a->delta(), refused ? 1.0 : entry);
    }

    // The numbers of the preferences: a decimal and a whole number.
    {
        RyOptionGraph4 options;
        options.planeOptions.KeyZoomRatio = 1.5;
        options.FRDivisions = 150;
        RyGraphPreferencesPage page(&options);
        page.updateWidgets();
        auto* ratio = page.findChild<QLineEdit*>(QStringLiteral("keyZoomRatio"));
        auto* density = page.findChild<QLineEdit*>(QStringLiteral("dotsDensity"));
        ratio->setText(text);
        density->setText(text);
        // Each within the range its setting is kept in.
        const bool zoom = !refused && entry >= RyOptionPlane5::LeastKeyZoomRatio
            && entry <= RyOptionPlane5::GreatestKeyZoomRatio;
        QCOMPARE(ratio->toolTip().isEmpty(), zoom);
        // A whole number field refuses a fraction ("0.5", "1e1") too.
        const bool whole = !refused && std::floor(entry) == entry && entry >= RyOptionGraph4::FewestDivisions
            && entry <= RyOptionGraph4::MostDivisions;
        QCOMPARE(density->toolTip().isEmpty(), whole);
        page.update();
        SAME_AS_ENTRY("key zoom ratio", options.planeOptions.KeyZoomRatio, zoom ? entry : 1.5);
        QCOMPARE(options.FRDivisions, whole ? int(entry) : 150);
    }

    // An axis's maximum and step on the Scales page, the axis laid out from
    // them, and the rows of a table counted from that axis.
    {
        RyGraphWidget graph(nullptr, true, true, 1.0);
        addEntries(graph, { "y=x" });
        RyOptionPlane5& plane = graph.graphOptions().planeOptions;
        plane.AngleSystem = AS_RADIANS;
        RyOptionAxis5& x = plane.xAxisOptions;
        x.Min = QStringLiteral("-1000");
        x.Max = QStringLiteral("1000");
        x.Major = QStringLiteral("1");
        x.AutoMin = x.AutoMax = x.AutoMajor = false;
        // A thousand numbers on a 400-pixel axis are not what this checks:
        // without them the page is laid out alike and typesets none.
        x.ShowScale = false;
        RyAScalesPage page(&plane);
        page.updateWidgets();
        auto* max = page.findChild<QLineEdit*>(QStringLiteral("xMax"));
        auto* major = page.findChild<QLineEdit*>(QStringLiteral("xMajor"));
        max->setText(text);
        major->setText(text);
        QCOMPARE(max->toolTip().isEmpty(), !refused);
        // A negative step steps nowhere.
        QCOMPARE(major->toolTip().isEmpty(), !refused && entry >= 0);
        // The step of the table stays 1.
        major->setText(QStringLiteral("1"));
        page.updateAxes();
        QCOMPARE(x.Max, refused ? QStringLiteral("1000") : text);
        paintedPage(graph, 400, 300);
        const RyAxis5& axis = *graph.plane().xAxis;
        SAME_AS_ENTRY("axis maximum", axis.enteredMax, refused ? 1000.0 : entry);
        RyFunction5& function = graph.functions()[0];
        // Rows by 1 from -1000 up to the maximum, none past it.
        QCOMPARE(function.GetTableOfValuesCount(), int(std::floor(axis.enteredMax + 1000)) + 1);
    }

    // The length of an x unit of a fixed scale on the Scales page, in
    // millimetres from 0.001 to 10000, stored in hundredths.
    {
        RyOptionPlane5 plane;
        plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.ScaleRestriction = 2;
        plane.xScaleMeasurement = 1000;
        RyAScalesPage page(&plane);
        page.updateWidgets();
        auto* scale = page.findChild<QLineEdit*>(QStringLiteral("xScale"));
        retypeKeys(scale, text);
        QCOMPARE(scale->text(), text);
        const bool drawn = !refused && entry >= 0.001 && entry <= 10000;
        QCOMPARE(scale->toolTip().isEmpty(), drawn);
        page.updateAxes();
        SAME_AS_ENTRY("scale", plane.xScaleMeasurement, drawn ? 100 * entry : 1000.0);
    }

    // The polar rays of the Grid page, a whole number the grid draws (0 to
    // 72), and the width of its x major pen in points.
    {
        RyOptionPlane5 plane;
        plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.gridOptions.PolarRays = 36;
        plane.gridOptions.xGridMajorPen.setWidthF(1.5);
        RyAGridPage page(&plane);
        page.updateWidgets();
        auto* rays = page.findChild<QLineEdit*>(QStringLiteral("polarRays"));
        rays->setText(text);
        const bool drawnRays = !refused && std::floor(entry) == entry && entry >= 0 && entry <= 72;
        QCOMPARE(rays->toolTip().isEmpty(), drawnRays);
        auto* width = page.findChild<QComboBox*>(QStringLiteral("xMajorLineWidth"));
        width->lineEdit()->setText(text + QStringLiteral("pt"));
        const bool drawnWidth = !refused && entry >= 0 && entry <= 25;
        QCOMPARE(width->lineEdit()->toolTip().isEmpty(), drawnWidth);
        page.updateAxes();
        QCOMPARE(plane.gridOptions.PolarRays, drawnRays ? int(entry) : 36);
        SAME_AS_ENTRY("grid width", plane.gridOptions.xGridMajorPen.widthF(), drawnWidth ? entry : 1.5);
    }

    // The width of the x axis on the Axes page.
    {
        RyOptionPlane5 plane;
        plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.xAxisOptions.AxisPen.setWidthF(1.5);
        RyAAxesPage page(&plane);
        page.updateWidgets();
        auto* width = page.findChild<QComboBox*>(QStringLiteral("xLineWidth"));
        width->lineEdit()->setText(text);
        const bool drawnWidth = !refused && entry >= 0 && entry <= 25;
        QCOMPARE(width->lineEdit()->toolTip().isEmpty(), drawnWidth);
        page.updateAxes();
        SAME_AS_ENTRY("axis width", plane.xAxisOptions.AxisPen.widthF(), drawnWidth ? entry : 1.5);
    }
}

// The point step of a function plotted as points, typed on the Functions
// page: a step the entry reads is stored as typed and the curve is sampled at
// whole multiples of its size (of 1 for 0); a refused step keeps the one the
// function had, and the field keeps the typed text, marked.
void TestNumberFields::pointStepReadsAsTheEntry()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double entry = entryValue(text);
    QVERIFY2(
        differsFromExpected(entry, expected).isEmpty(), qPrintable(differsFromExpected(entry, expected)));
    const bool refused = entry == UndefinedNumber;

    RyGraphWidget graph(nullptr, true, true, 1.0);
    addEntries(graph, { "y=x" });
    graph.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    graph.functions()[0].options.PlotAsPoints = true;
    graph.functions()[0].options.PointDelta = QStringLiteral("1");
    {
        RyGFunctionsPage page(&graph);
        page.updateWidgets();
        auto* step = page.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        retypeKeys(step, text);
        QCOMPARE(step->text(), text);
        QCOMPARE(step->toolTip().isEmpty(), !refused);
        page.update();
        QCOMPARE(step->text(), text);
    }
    QCOMPARE(graph.functions()[0].options.PointDelta, refused ? QStringLiteral("1") : text);

    paintedPage(graph, 400, 300);
    const RyFunction5& function = graph.functions()[0];
    QVERIFY(!function.pointLists.isEmpty());
    const QVector<RyDisplayEntry>& samples = function.pointLists.at(0).entries;
    QVERIFY(samples.size() >= 2);
    const double size = refused || entry == 0 ? 1 : std::abs(entry);
    const double first = samples.at(0).point.x;
    SAME_AS_ENTRY("first point", first, std::round(first / size) * size);
    for (int i = 1; i < std::min(int(samples.size()), 5); ++i)
        SAME_AS_ENTRY("point step", samples.at(i).point.x, samples.at(i - 1).point.x + size);
}

// The decimal of the scientific-notation dialog, where neither a mantissa
// nor an exponent is typed: written as the value the entry gives it, or,
// where the entry has none (the empty decimal too, which holds no number),
// marked, and OK leaves the dialog open.
void TestNumberFields::scientificDecimalReadsAsTheEntry()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double entry = entryValue(text);
    QVERIFY2(
        differsFromExpected(entry, expected).isEmpty(), qPrintable(differsFromExpected(entry, expected)));
    const bool refused = entry == UndefinedNumber;

    RyEScientificNotationWizard dialog;
    QLineEdit* decimal = dialog.form().decimal;
    retypeKeys(decimal, text);
    QCOMPARE(decimal->toolTip().isEmpty(), !refused);
    const QString selection = QStringLiteral("xy");
    QString written = selection;
    if (text.isEmpty())
        written = selection + QStringLiteral("1.2E5");
    else if (!refused)
        written = scientificNotation(QString(), QString(), RoundTripText(entry), selection);
    QCOMPARE(scientificNotation(QString(), QString(), text, selection), written);
    dialog.show();
    dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.isVisible(), refused);
    QCOMPARE(dialog.result(), refused ? 0 : int(QDialog::Accepted));
}

// The numbers of the equation options: the matrix gaps in millimetres,
// stored in hundredths, and the tab width, a whole number of pixels from 0
// to 999.
void TestNumberFields::equationOptionsReadAsTheEntry()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double entry = entryValue(text);
    QVERIFY2(
        differsFromExpected(entry, expected).isEmpty(), qPrintable(differsFromExpected(entry, expected)));
    const bool refused = entry == UndefinedNumber;

    RyEOptions record(EP_TEXT);
    record.MatrixHorizontalSpacing = 500;
    record.TabWidth = 40;
    {
        RyEOptionsMatixPage page(&record);
        page.updateWidgets();
        auto* gap = page.findChild<QLineEdit*>(QStringLiteral("columnGap"));
        retypeKeys(gap, text);
        QCOMPARE(gap->toolTip().isEmpty(), !refused);
        page.updateOptions();
        QCOMPARE(record.MatrixHorizontalSpacing, refused ? 500 : int(std::round(entry * 100)));
    }
    {
        RyEOptionsStylePage page(&record);
        page.updateWidgets();
        auto* width = page.findChild<QLineEdit*>(QStringLiteral("tabWidth"));
        retypeKeys(width, text);
        QCOMPARE(width->text(), text);
        const bool drawn = !refused && std::floor(entry) == entry && entry >= 0 && entry <= 999;
        QCOMPARE(width->toolTip().isEmpty(), drawn);
        page.updateOptions();
        QCOMPARE(record.TabWidth, drawn ? int(entry) : 40);
    }
}

// Font sizes, typed into the size fields of the Scales page, a table, a
// ruler, the annotation editor and the equation options: a size above 0
// and up to MaxFontPoints is the font's, to the last bit; any other is
// marked and the font keeps its size (the annotation editor gives the text
// back the size it had before the typing began).
void TestNumberFields::fontSizesReadAsTheEntry()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double entry = entryValue(text);
    QVERIFY2(
        differsFromExpected(entry, expected).isEmpty(), qPrintable(differsFromExpected(entry, expected)));
    const bool taken = entry != UndefinedNumber && entry > 0 && entry <= MaxFontPoints;
    const double kept = 11;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kept);
    const auto typeSize = [&text, taken](QWidget* within, const QString& name) {
        auto* size = within->findChild<QComboBox*>(name);
        retypeKeys(size->lineEdit(), text);
        QCOMPARE(size->currentText(), text);
        QCOMPARE(size->lineEdit()->toolTip().isEmpty(), taken);
    };
#define TYPE_SIZE(within, name)                                                                              \
    typeSize(within, name);                                                                                  \
    if (QTest::currentTestFailed())                                                                          \
    return

    {
        RyOptionPlane5 plane;
        plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.xAxisOptions.ScaleFont = font;
        plane.yAxisOptions.ScaleFont = font;
        RyAScalesPage page(&plane);
        page.updateWidgets();
        TYPE_SIZE(&page, QStringLiteral("FontSize"));
        page.updateAxes();
        SAME_AS_ENTRY("scale font", plane.xAxisOptions.ScaleFont.pointSizeF(), taken ? entry : kept);
    }
    {
        RyGraphWidget page(nullptr, true, true, 1.0);
        RyGraphRuler ruler;
        ruler.startXText = ruler.startYText = ruler.finishXText = ruler.finishYText = QStringLiteral("1");
        ruler.options.font = font;
        RyGraphRulerProperties dialog(&page, &ruler);
        TYPE_SIZE(&dialog, QStringLiteral("FontSize"));
        dialog.show();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), taken ? int(QDialog::Accepted) : 0);
        SAME_AS_ENTRY("ruler font", ruler.options.font.pointSizeF(), taken ? entry : kept);
    }
    {
        RyGraphWidget page(nullptr, true, true, 1.0);
        addEntries(page, { "y=x" });
        auto* table = new RyTableOfValues;
        table->functionIndex = 0;
        table->automatic = false;
        table->start = QStringLiteral("-2");
        table->increment = QStringLiteral("1");
        table->count = 5;
        table->options.headerFont = font;
        page.currentTableOfValues = page.AddTableOfValues(table);
        RyTableProperties dialog(&page);
        TYPE_SIZE(&dialog, QStringLiteral("FontSize"));
        dialog.show();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), taken ? int(QDialog::Accepted) : 0);
        const auto* stored
            = static_cast<RyTableOfValues*>(page.tablesOfValues().at(page.currentTableOfValues));
        SAME_AS_ENTRY("table font", stored->options.headerFont.pointSizeF(), taken ? entry : kept);
    }
    {
        RyAnnotation annotation;
        RyAnnotation3Properties dialog(&annotation);
        const Ui_RyAnnotation3Properties& ui = dialog.form();
        ui.FontSize->setCurrentIndex(ui.FontSize->findText(QStringLiteral("20")));
        QCOMPARE(ui.textEdit->currentCharFormat().fontPointSize(), 20.0);
        TYPE_SIZE(&dialog, QStringLiteral("FontSize"));
        SAME_AS_ENTRY(
            "annotation text", ui.textEdit->currentCharFormat().fontPointSize(), taken ? entry : 20.0);
    }
    {
        RyEOptions record(EP_TEXT);
        record.Font = font;
        RyEOptionsFontPage page(&record);
        page.updateWidgets();
        TYPE_SIZE(&page, QStringLiteral("FontSize"));
        page.updateOptions();
        SAME_AS_ENTRY("equation font", record.Font.pointSizeF(), taken ? entry : kept);
    }
}

// The numbers the program writes into fields, settings and documents (six
// places in the locale's form, the fewest places that give a value back,
// the exact forms of the fractions, a pen's width text) read in every
// field as the program's own reader (RyC) reads them, to the last bit, and
// a constant keeps them as they are.
void TestNumberFields::textsTheProgramWritesReadAsBefore()
{
    QRandomGenerator random(11);
    QStringList decimals { QStringLiteral("0") };
    for (int n = 0; n < 400; ++n) {
        const double value = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-5, 9));
        decimals << RyC(value, -1) << RyC(value, 8) << RoundTripText(value);
    }
    const QStringList exact { QStringLiteral("pi/4"), QStringLiteral("-3pi/4"), QStringLiteral("2pi"),
        QStringLiteral("5/22"), QStringLiteral("-e") };
    for (const QString& text : decimals + exact) {
        const double own = RyC(text, true);
        SAME_AS_ENTRY(text, TypedNumberValue(text, nullptr, AS_RADIANS), own);
        QLineEdit edit(text);
        SAME_AS_ENTRY(text, readNumberField(&edit, UndefinedNumber), own);
        RyConstantSet set;
        QCOMPARE(constantValueText(text, &set, AS_RADIANS), text);
    }
    // A pen's width text: a decimal number of points, the number exactly.
    for (const QString& number : qAsConst(decimals)) {
        const QString text = number + QStringLiteral("pt");
        double points = 0;
        QVERIFY2(readPointLength(text, points), qPrintable(text));
        SAME_AS_ENTRY(text, points, RyC(number, true));
    }
}

QTEST_MAIN(TestNumberFields)
#include "tst_numberfields.moc"
