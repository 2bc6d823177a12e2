#include "dialogs/RyAScalesPage.h"

#include "core/NumberText.h"
#include "dialogs/PreferenceFields.h"
#include "plot/RyOptionPlane5.h"
#include "widgets/RyBreakCombo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace
{

// The scale measurements are stored in hundredths of a millimetre per unit
// and shown in millimetres.
constexpr double HundredthsPerMillimetre = 100;
// The millimetres per unit a scale field takes.
constexpr double LeastScale = 0.001;
constexpr double GreatestScale = 10000;

void showMeasurement(QLineEdit* edit, double hundredths)
{
    showNumberField(edit, hundredths / HundredthsPerMillimetre);
}

// A text that reads as a number of millimetres the field takes gives the
// new measurement; the field marks any other ("", "0", "1/0", "20000"),
// which keeps the previous one. An unchanged text keeps the stored value
// exactly: the field shows it to six decimals only.
void storeMeasurement(const QLineEdit* edit, double& hundredths)
{
    const double shown = hundredths / HundredthsPerMillimetre;
    const double millimetres = readShownNumberField(edit, shown, LeastScale, GreatestScale);
    if (millimetres != shown)
        hundredths = HundredthsPerMillimetre * millimetres;
}

} // namespace

RyAScalesPage::RyAScalesPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
    markUnreadableDecimalField(ui.xScale, LeastScale, GreatestScale);
    markUnreadableDecimalField(ui.yScale, LeastScale, GreatestScale);
    const RyAxisScaleControls& x = ui.xScales.fields;
    const RyAxisScaleControls& y = ui.yScales.fields;
    // Without options nothing is stored: the fields are judged as for no page.
    const qint32* angleSystem = m_options ? &m_options->AngleSystem : nullptr;
    markUnreadableAxisScale(x, angleSystem);
    markUnreadableAxisScale(y, angleSystem);
    for (QAbstractButton* button :
        std::initializer_list<QAbstractButton*> { x.autoMin, x.autoMax, x.autoMajor, x.autoMinor, y.autoMin,
            y.autoMax, y.autoMajor, y.autoMinor, ui.scalesFree, ui.scalesEqualAspect, ui.scalesFixed })
        connect(button, &QAbstractButton::clicked, this, &RyAScalesPage::update);
}

void RyAScalesPage::update()
{
    updateAxes();
    updateWidgets();
}

void RyAScalesPage::updateWidgets()
{
    if (!m_options)
        return;
    const RyOptionAxis5& x = m_options->xAxisOptions;
    const RyOptionAxis5& y = m_options->yAxisOptions;
    showScaleFont(x, ui.font, ui.FontColor);
    ui.allowBroken->setChecked(x.AllowBreakScale);
    selectComboData(ui.breakStyle, x.BreakType);
    ui.xLog->setChecked(x.LogScale);
    ui.yLog->setChecked(y.LogScale);
    showAxisScale(x, ui.xScales.fields);
    showAxisScale(y, ui.yScales.fields);
    // A restriction outside 0 to 2 checks none.
    showChoice({ ui.scalesFree, ui.scalesEqualAspect, ui.scalesFixed }, m_options->ScaleRestriction);
    showMeasurement(ui.xScale, m_options->xScaleMeasurement);
    showMeasurement(ui.yScale, m_options->yScaleMeasurement);
    _enableFields();
}

void RyAScalesPage::_enableFields()
{
    const bool fixed = ui.scalesFixed->isChecked();
    enableAxisScale(ui.xScales.fields, fixed);
    enableAxisScale(ui.yScales.fields, fixed);
    ui.xScale->setEnabled(fixed);
    ui.yScale->setEnabled(fixed);
}

void RyAScalesPage::updateAxes()
{
    if (!m_options)
        return;
    RyOptionAxis5& x = m_options->xAxisOptions;
    RyOptionAxis5& y = m_options->yAxisOptions;
    storeScaleFont(ui.font, ui.FontColor, { &x, &y });
    // A combo without a current item keeps the x axis's style.
    x.AllowBreakScale = ui.allowBroken->isChecked();
    readComboData(ui.breakStyle, x.BreakType);
    y.AllowBreakScale = x.AllowBreakScale;
    y.BreakType = x.BreakType;
    x.LogScale = ui.xLog->isChecked();
    y.LogScale = ui.yLog->isChecked();
    storeAxisScale(x, ui.xScales.fields, &m_options->AngleSystem);
    storeAxisScale(y, ui.yScales.fields, &m_options->AngleSystem);
    storeChoice({ ui.scalesFree, ui.scalesEqualAspect, ui.scalesFixed }, m_options->ScaleRestriction);
    storeMeasurement(ui.xScale, m_options->xScaleMeasurement);
    storeMeasurement(ui.yScale, m_options->yScaleMeasurement);
}
