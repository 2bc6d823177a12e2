#include "KeyTyping.h"
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOptionGraph4.h"
#include "core/NumberText.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/RyAAxesPage.h"
#include "dialogs/RyAScales3DPage.h"
#include "dialogs/RyAScalesPage.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyAxesPreferencesPage.h"
#include "dialogs/RyEOptionsFontPage.h"
#include "dialogs/RyEOptionsMatixPage.h"
#include "dialogs/RyGraphPreferencesPage.h"
#include "dialogs/RyGraphRulerProperties.h"
#include "dialogs/RyPenWidgets.h"
#include "dialogs/RyTableProperties.h"
#include "equation/RyEOptions.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyTableOfValues.h"
#include "plot/GridSteps.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionSpace3D.h"
#include "widgets/RyLineWidthCombo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// One font size field of the program: typing `text` into it and writing it
// back (OK, or the page's write-back), the font's size; opening it again,
// the field.
struct SizeField {
    const char* name;
    // Types into the field found by `type` in the dialog or page the field
    // belongs to, writes back, and gives the stored size; `shown` takes the
    // field's text as a new dialog or a reload shows it; `again` is the size
    // after one more write-back without an edit.
    std::function<void(
        const std::function<void(QComboBox*)>& type, double& stored, QString& shown, double& again)>
        run;
};

// Each row's font before the typing: 11 points.
QFont elevenPoints()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11);
    return font;
}

QList<SizeField> sizeFields()
{
    QList<SizeField> fields;
    // Write back, reload, write back again: a page's own cycle.
    const auto pageCycle = [](auto& page, QComboBox* size, const std::function<double()>& points,
                               const std::function<void(QComboBox*)>& type, double& stored, QString& shown,
                               double& again, const std::function<void()>& writeBack) {
        type(size);
        writeBack();
        stored = points();
        page.updateWidgets();
        shown = size->currentText();
        writeBack();
        again = points();
    };
    fields.append(
        { "axis title (Axes page)", [pageCycle](auto type, double& stored, QString& shown, double& again) {
             RyOptionPlane5 plane;
             plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
             plane.xAxisOptions.NotateEndFont = elevenPoints();
             RyAAxesPage page(&plane);
             page.updateWidgets();
             pageCycle(
                 page, page.findChild<QComboBox*>(QStringLiteral("xFontSize")),
                 [&] { return plane.xAxisOptions.NotateEndFont.pointSizeF(); }, type, stored, shown, again,
                 [&] { page.updateAxes(); });
         } });
    fields.append(
        { "scale font (Scales page)", [pageCycle](auto type, double& stored, QString& shown, double& again) {
             RyOptionPlane5 plane;
             plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
             plane.xAxisOptions.ScaleFont = plane.yAxisOptions.ScaleFont = elevenPoints();
             RyAScalesPage page(&plane);
             page.updateWidgets();
             pageCycle(
                 page, page.findChild<QComboBox*>(QStringLiteral("FontSize")),
                 [&] { return plane.yAxisOptions.ScaleFont.pointSizeF(); }, type, stored, shown, again,
                 [&] { page.updateAxes(); });
         } });
    fields.append({ "scale font (Scales 3D page)",
        [pageCycle](auto type, double& stored, QString& shown, double& again) {
            RyOptionSpace3D space;
            space.xAxisOptions.ScaleFont = elevenPoints();
            const qint32 angles = AS_RADIANS;
            RyAScales3DPage page(&space, &angles);
            page.updateWidgets();
            pageCycle(
                page, page.findChild<QComboBox*>(QStringLiteral("FontSize")),
                [&] { return space.zAxisOptions.ScaleFont.pointSizeF(); }, type, stored, shown, again,
                [&] { page.update(); });
        } });
    fields.append(
        { "equation options", [pageCycle](auto type, double& stored, QString& shown, double& again) {
             RyEOptions record(EP_TEXT);
             record.Font = elevenPoints();
             RyEOptionsFontPage page(&record);
             page.updateWidgets();
             pageCycle(
                 page, page.findChild<QComboBox*>(QStringLiteral("FontSize")),
                 [&] { return record.Font.pointSizeF(); }, type, stored, shown, again,
                 [&] { page.updateOptions(); });
         } });
    // OK in a new dialog, then OK in another without an edit: a dialog's
    // cycle.
    const auto dialogCycle
        = [](const std::function<std::unique_ptr<QDialog>()>& open, const std::function<double()>& points,
              const std::function<void(QComboBox*)>& type, double& stored, QString& shown, double& again) {
              for (const bool typing : { true, false }) {
                  const std::unique_ptr<QDialog> dialog = open();
                  auto* size = dialog->findChild<QComboBox*>(QStringLiteral("FontSize"));
                  shown = size->currentText();
                  if (typing)
                      type(size);
                  dialog->show();
                  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                  (typing ? stored : again) = points();
              }
          };
    fields.append({ "table heading", [dialogCycle](auto type, double& stored, QString& shown, double& again) {
                       RyGraphWidget page(nullptr, true, true, 1.0);
                       addEntries(page, { "y=x" });
                       auto* table = new RyTableOfValues;
                       table->functionIndex = 0;
                       table->options.headerFont = elevenPoints();
                       page.currentTableOfValues = page.AddTableOfValues(table);
                       dialogCycle([&page] { return std::make_unique<RyTableProperties>(&page); },
                           [&page] {
                               return static_cast<RyTableOfValues*>(
                                   page.tablesOfValues().at(page.currentTableOfValues))
                                   ->options.headerFont.pointSizeF();
                           },
                           type, stored, shown, again);
                   } });
    fields.append({ "ruler", [dialogCycle](auto type, double& stored, QString& shown, double& again) {
                       RyGraphWidget page(nullptr, true, true, 1.0);
                       RyGraphRuler ruler;
                       ruler.startXText = ruler.startYText = ruler.finishXText = ruler.finishYText
                           = QStringLiteral("1");
                       ruler.options.font = elevenPoints();
                       dialogCycle([&] { return std::make_unique<RyGraphRulerProperties>(&page, &ruler); },
                           [&ruler] { return ruler.options.font.pointSizeF(); }, type, stored, shown, again);
                   } });
    fields.append({ "annotation text", [](auto type, double& stored, QString& shown, double& again) {
                       RyAnnotation annotation;
                       RyAnnotation3Properties dialog(&annotation);
                       const Ui_RyAnnotation3Properties& ui = dialog.form();
                       type(ui.FontSize);
                       stored = ui.textEdit->currentCharFormat().fontPointSize();
                       dialog.updateToolbar();
                       shown = ui.FontSize->currentText();
                       again = ui.textEdit->currentCharFormat().fontPointSize();
                   } });
    return fields;
}

} // namespace

// Fields that must take only what their page can use, one rule for each
// kind of field: every font size field shows and keeps a size with its
// fraction, the step fields of the scales refuse a negative step, and the
// number fields of the preferences take the range the settings keep their
// values in, each refusal marked with its reason.
class TestFieldRanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ryUseProgramSettings()); }
    void fontSizesKeepTheirFraction_data();
    void fontSizesKeepTheirFraction();
    void axisStepsAreZeroOrMore_data();
    void axisStepsAreZeroOrMore();
    void preferencesTakeTheirSettingsRange_data();
    void preferencesTakeTheirSettingsRange();
    void numbersShownAgainKeepTheirValue_data();
    void numbersShownAgainKeepTheirValue();
};

void TestFieldRanges::fontSizesKeepTheirFraction_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");
    const struct {
        const char* typed;
        double points;
        const char* shown;
    } sizes[] = {
        { "20.5", 20.5, "20.5" },
        { "1.5", 1.5, "1.5" },
        { "1/2", 0.5, "0.5" },
        // e, shown to six places and kept to the last bit.
        { "1e1", std::exp(1.0), "2.718282" },
        { "10 1/2", 10.5, "10.5" },
        { "12", 12, "12" },
        { "2mm", 2 / 0.352777777777777777, "5.669291" },
    };
    const QList<SizeField> fields = sizeFields();
    for (int i = 0; i < fields.size(); ++i) {
        for (const auto& size : sizes)
            QTest::addRow("%s: %s", fields.at(i).name, size.typed)
                << i << ryLocalised(QString::fromUtf8(size.typed)) << size.points
                << ryLocalised(QString::fromLatin1(size.shown));
    }
}

// A size typed with a fraction is the font's size, shown again with its
// fraction, and a write-back that changes nothing keeps it to the last bit.
void TestFieldRanges::fontSizesKeepTheirFraction()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(double, points);
    QFETCH(QString, shown);
    const SizeField size = sizeFields().at(field);
    double stored = 0;
    double again = 0;
    QString text;
    bool marked = true;
    size.run(
        [&](QComboBox* box) {
            retypeKeys(box->lineEdit(), typed);
            marked = !box->lineEdit()->toolTip().isEmpty();
        },
        stored, text, again);
    QVERIFY2(!marked, qPrintable(typed));
    QVERIFY2(std::abs(stored - points) <= 1e-9 * points, qPrintable(QString::number(stored, 'g', 17)));
    QCOMPARE(text, shown);
    QCOMPARE(again, stored);
}

void TestFieldRanges::axisStepsAreZeroOrMore_data()
{
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    const QString negative = QStringLiteral("A step is 0 or more: the last value is kept");
    const QString none = QStringLiteral("Not a number: the last value is kept");
    const struct {
        const char* typed;
        QString reason;
    } steps[] = {
        { "0", QString() },
        { "1/2", QString() },
        { "pi/4", QString() },
        { "0.25", QString() },
        { "-1", negative },
        { "\u22121", negative },
        { "-0.5", negative },
        { "-pi", negative },
        { "1/0", none },
        { "abc", none },
    };
    for (const bool threeD : { false, true }) {
        for (const char* field : { "xMinor", "xMajor" }) {
            for (const auto& step : steps)
                QTest::addRow("%s %s: %s", threeD ? "3D" : "2D", field, step.typed)
                    << threeD << QString::fromLatin1(field) << ryLocalised(QString::fromUtf8(step.typed))
                    << step.reason;
        }
    }
}

// A step the axis steps by is stored as typed; a negative one, which would
// leave the axis without numbers, ticks and grid lines, is refused with a
// mark that says why, and the axis keeps its step.
void TestFieldRanges::axisStepsAreZeroOrMore()
{
    QFETCH(bool, threeD);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    RyOptionPlane5 plane;
    plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
    RyOptionSpace3D space;
    RyOptionAxis5& x = threeD ? space.xAxisOptions : plane.xAxisOptions;
    x.AutoMinor = x.AutoMajor = false;
    x.Minor = QStringLiteral("1");
    x.Major = QStringLiteral("2");
    const qint32 angles = AS_RADIANS;
    std::unique_ptr<QWidget> page;
    if (threeD)
        page = std::make_unique<RyAScales3DPage>(&space, &angles);
    else
        page = std::make_unique<RyAScalesPage>(&plane);
    QMetaObject::invokeMethod(page.get(), "updateWidgets");
    auto* edit = page->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    retypeKeys(edit, typed);
    QCOMPARE(edit->toolTip(), reason);
    if (!threeD && field == QLatin1String("xMajor") && typed == QLatin1String("-1"))
        page->grab().save(ryTestOutputPath(QStringLiteral("fieldranges-scales-major-minus-1.png")));
    QMetaObject::invokeMethod(page.get(), "update");
    const QString& stored = field == QLatin1String("xMinor") ? x.Minor : x.Major;
    QCOMPARE(stored, reason.isEmpty() ? typed : QString(field == QLatin1String("xMinor") ? "1" : "2"));
    // The axis laid out from what was stored keeps steps to number, tick
    // and grid by: a minor step of 0 leaves the major one.
    if (stored == QLatin1String("0") && field == QLatin1String("xMajor"))
        return;
    RyAxis5 axis;
    axis.Initialise(x);
    QVERIFY2(usableStep(ReadAxisNumber(axis.majorText, AS_RADIANS)), qPrintable(axis.majorText));
    QVERIFY2(usableStep(axis.minorStep), qPrintable(axis.minorText));
}

void TestFieldRanges::preferencesTakeTheirSettingsRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    const double refused = UndefinedNumber;
    const struct {
        const char* field;
        const char* typed;
        double value;
    } rows[] = {
        { "keyZoomRatio", "-1", refused },
        { "keyZoomRatio", "0", refused },
        { "keyZoomRatio", "1", refused },
        { "keyZoomRatio", "1.01", 1.01 },
        { "keyZoomRatio", "1.5", 1.5 },
        { "keyZoomRatio", "sqrt(2)", std::sqrt(2.0) },
        { "keyZoomRatio", "10", 10 },
        { "keyZoomRatio", "10.5", refused },
        { "dotsDensity", "49", refused },
        { "dotsDensity", "50", 50 },
        { "dotsDensity", "500", 500 },
        { "dotsDensity", "501", refused },
        { "domainSize", "-1", refused },
        { "domainSize", "0", 0 },
        { "domainSize", "100", 100 },
        { "domainSize", "101", refused },
        { "vectorArrowSize", "101", refused },
        { "outOfRangeArrowSize", "101", refused },
        { "discontinuitySize", "101", refused },
        { "originRadius", "50", 50 },
        { "originRadius", "51", refused },
        { "breakWidth", "51", refused },
        { "breakHeight", "-1", refused },
        { "axisTickSize", "30", 30 },
        { "axisTickSize", "31", refused },
        { "arrowSize", "31", refused },
    };
    for (const auto& row : rows)
        QTest::addRow("%s: %s", row.field, row.typed)
            << QString::fromLatin1(row.field) << ryLocalised(QString::fromLatin1(row.typed)) << row.value;
}

namespace
{

// The preference a field of the Graph or the Axes page of the preferences
// edits.
double preference(const RyOptionGraph4& options, const QString& field)
{
    const RyOptionFunction4& style = options.functionStyles[0];
    const RyOptionAxis5& x = options.planeOptions.xAxisOptions;
    const std::pair<const char*, double> values[] = {
        { "keyZoomRatio", options.planeOptions.KeyZoomRatio },
        { "dotsDensity", options.FRDivisions },
        { "domainSize", style.EndCircleSize },
        { "vectorArrowSize", style.VectorArrowSize },
        { "outOfRangeArrowSize", style.OutOfRangeArrowSize },
        { "discontinuitySize", style.PointDiscontinuitySize },
        { "originRadius", options.planeOptions.ShowOriginRadius },
        { "breakWidth", x.BreakWidth },
        { "breakHeight", x.BreakHeight },
        { "axisTickSize", x.AxisPipSize },
        { "arrowSize", x.ArrowSize },
    };
    for (const auto& [name, value] : values) {
        if (field == QLatin1String(name))
            return value;
    }
    return UndefinedNumber;
}

} // namespace

// What a preference field takes is kept as it is by the settings, read
// back at the next start; what the settings would move into their range
// is refused, marked with the range, and the preference keeps its value.
void TestFieldRanges::preferencesTakeTheirSettingsRange()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, value);
    const bool taken = value != UndefinedNumber;
    RyOptionGraph4 options;
    options.Initialize();
    const double before = preference(options, field);
    QVERIFY(before != UndefinedNumber);
    RyGraphPreferencesPage graphPage(&options);
    RyAxesPreferencesPage axesPage(&options.planeOptions);
    graphPage.updateWidgets();
    axesPage.updateWidgets();
    QLineEdit* edit = graphPage.findChild<QLineEdit*>(field);
    if (!edit)
        edit = axesPage.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    retypeKeys(edit, typed);
    QVERIFY2(edit->toolTip().isEmpty() == taken, qPrintable(edit->toolTip()));
    if (!taken)
        QVERIFY2(edit->toolTip().startsWith(QLatin1String("Outside")), qPrintable(edit->toolTip()));
    graphPage.update();
    axesPage.update();
    QCOMPARE(preference(options, field), taken ? value : before);
    // The settings keep it as it is.
    options.writeSettings(QStringLiteral("RyG"));
    RyOptionGraph4 read;
    read.Initialize();
    read.readSettings(QStringLiteral("RyG"));
    QCOMPARE(preference(read, field), preference(options, field));
}

namespace
{

// One number field of the program shown from what it keeps: the text typed
// into it is written back (`run` types it through `type`), the field is
// shown again from what was kept and written back once more without an
// edit. `kept` reads what the field's record keeps, in the field's unit.
struct KeptNumberField {
    std::function<void(
        const std::function<void(QLineEdit*)>& type, double& stored, QString& shown, double& again)>
        run;
};

KeptNumberField keptNumberField(const QString& name)
{
    // Shows, takes the typing, writes back, shows again, writes back again.
    const auto cycle
        = [](QLineEdit* edit, const std::function<void()>& show, const std::function<void()>& writeBack,
              const std::function<double()>& kept, const std::function<void(QLineEdit*)>& type,
              double& stored, QString& shown, double& again) {
              show();
              type(edit);
              writeBack();
              stored = kept();
              show();
              shown = edit->text();
              writeBack();
              again = kept();
          };
    if (name == QLatin1String("Key Zoom Ratio"))
        return { [cycle](auto type, double& stored, QString& shown, double& again) {
            RyOptionGraph4 options;
            options.Initialize();
            RyGraphPreferencesPage page(&options);
            cycle(
                page.findChild<QLineEdit*>(QStringLiteral("keyZoomRatio")), [&] { page.updateWidgets(); },
                [&] { page.updateOptions(); }, [&] { return options.planeOptions.KeyZoomRatio; }, type,
                stored, shown, again);
        } };
    if (name == QLatin1String("mm per unit"))
        return { [cycle](auto type, double& stored, QString& shown, double& again) {
            RyOptionPlane5 plane;
            plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
            plane.ScaleRestriction = 2;
            RyAScalesPage page(&plane);
            cycle(
                page.findChild<QLineEdit*>(QStringLiteral("xScale")), [&] { page.updateWidgets(); },
                [&] { page.updateAxes(); }, [&] { return plane.xScaleMeasurement / 100; }, type, stored,
                shown, again);
        } };
    if (name == QLatin1String("pen width"))
        return { [cycle](auto type, double& stored, QString& shown, double& again) {
            QWidget parent;
            RyPenWidgets widgets;
            // The parent owns the column, as a dialog's layout does.
            parent.setLayout(widgets.build(&parent));
            RyPen pen;
            cycle(
                widgets.penWidth->lineEdit(), [&] { widgets.load(pen); }, [&] { widgets.store(pen); },
                [&] { return pen.widthF(); }, type, stored, shown, again);
        } };
    return { [cycle](auto type, double& stored, QString& shown, double& again) {
        RyEOptions record(EP_TEXT);
        RyEOptionsMatixPage page(&record);
        cycle(
            page.findChild<QLineEdit*>(QStringLiteral("columnGap")), [&] { page.updateWidgets(); },
            [&] { page.updateOptions(); }, [&] { return record.MatrixHorizontalSpacing / 100.0; }, type,
            stored, shown, again);
    } };
}

} // namespace

void TestFieldRanges::numbersShownAgainKeepTheirValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("shown");
    const double root2 = std::sqrt(2.0);
    const double e = std::exp(1.0);
    const struct {
        const char* field;
        const char* typed;
        double kept;
        const char* shown;
    } rows[] = {
        // Kept to the last bit, shown again to six places.
        { "Key Zoom Ratio", "sqrt(2)", root2, "1.414214" },
        { "Key Zoom Ratio", "1e1", e, "2.718282" },
        { "Key Zoom Ratio", "1.5", 1.5, "1.5" },
        { "mm per unit", "sqrt(2)", root2, "1.414214" },
        { "mm per unit", "pi/4", M_PI / 4, "0.785398" },
        { "mm per unit", "12.5", 12.5, "12.5" },
        // A width the pen reads as typed keeps its text.
        { "pen width", "sqrt(2)", root2, "1.414214pt" },
        { "pen width", "1e1", e, "2.718282pt" },
        { "pen width", "1/2", 0.5, "1/2" },
        { "pen width", "2.5pt", 2.5, "2.5pt" },
        // Hundredths of a millimetre.
        { "matrix gap", "sqrt(2)", 1.41, "1.41" },
        { "matrix gap", "pi/4", 0.79, "0.79" },
        { "matrix gap", "2.5", 2.5, "2.5" },
    };
    for (const auto& row : rows)
        QTest::addRow("%s: %s", row.field, row.typed)
            << QString::fromLatin1(row.field) << ryLocalised(QString::fromLatin1(row.typed)) << row.kept
            << ryLocalised(QString::fromLatin1(row.shown));
}

// A number field keeps what it was typed, to the places the README names
// for it, and shows it again so: a write-back of what it shows, as every
// OK and every change of a dialog's page does, keeps the number to the
// last bit, never the six places shown.
void TestFieldRanges::numbersShownAgainKeepTheirValue()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, kept);
    QFETCH(QString, shown);
    double stored = 0;
    double again = 0;
    QString text;
    bool marked = true;
    keptNumberField(field).run(
        [&](QLineEdit* edit) {
            retypeKeys(edit, typed);
            marked = !edit->toolTip().isEmpty();
        },
        stored, text, again);
    QVERIFY2(!marked, qPrintable(typed));
    QVERIFY2(std::abs(stored - kept) <= 1e-15 * kept, qPrintable(QString::number(stored, 'g', 17)));
    QCOMPARE(text, shown);
    QCOMPARE(again, stored);
}

QTEST_MAIN(TestFieldRanges)
#include "tst_fieldranges.moc"
