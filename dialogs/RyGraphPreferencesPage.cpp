#include "dialogs/RyGraphPreferencesPage.h"

#include "canvas/RyOptionGraph4.h"
#include "dialogs/PreferenceFields.h"

#include <QCheckBox>
#include <QLineEdit>

RyGraphPreferencesPage::RyGraphPreferencesPage(RyOptionGraph4* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
    for (QLineEdit* edit :
        { ui.dotsDensity, ui.domainSize, ui.discontinuitySize, ui.vectorArrowSize, ui.outOfRangeArrowSize })
        markUnreadableIntegerField(edit);
    markUnreadableDecimalField(ui.keyZoomRatio);
}

void RyGraphPreferencesPage::update()
{
    updateOptions();
    updateWidgets();
}

void RyGraphPreferencesPage::updateWidgets()
{
    if (!m_options)
        return;
    const RyOptionFunction4& style = m_options->functionStyles[0];
    ui.shadeAcceptRegion->setChecked(m_options->FRAgree);
    showNumberField(ui.dotsDensity, m_options->FRDivisions);
    showNumberField(ui.domainSize, style.EndCircleSize);
    showNumberField(ui.discontinuitySize, style.PointDiscontinuitySize);
    showNumberField(ui.vectorArrowSize, style.VectorArrowSize);
    showNumberField(ui.outOfRangeArrowSize, style.OutOfRangeArrowSize);
    showNumberField(ui.keyZoomRatio, m_options->planeOptions.KeyZoomRatio);
    ui.rightClickOnAxes->setChecked(m_options->RightClickOnAxes);
    ui.joinDomainBreaks->setChecked(m_options->JoinDomainJumps);
    ui.ukPolar->setChecked(style.UKPolar);
}

void RyGraphPreferencesPage::updateOptions()
{
    if (!m_options)
        return;
    m_options->FRAgree = ui.shadeAcceptRegion->isChecked();
    m_options->FRDivisions = readIntegerField(ui.dotsDensity, m_options->FRDivisions);
    // Each style keeps its own value where the text is no number.
    for (RyOptionFunction4& style : m_options->functionStyles) {
        style.EndCircleSize = readIntegerField(ui.domainSize, style.EndCircleSize);
        style.VectorArrowSize = readIntegerField(ui.vectorArrowSize, style.VectorArrowSize);
        style.OutOfRangeArrowSize = readIntegerField(ui.outOfRangeArrowSize, style.OutOfRangeArrowSize);
        style.PointDiscontinuitySize = readIntegerField(ui.discontinuitySize, style.PointDiscontinuitySize);
        style.UKPolar = ui.ukPolar->isChecked();
    }
    m_options->planeOptions.KeyZoomRatio
        = readNumberField(ui.keyZoomRatio, m_options->planeOptions.KeyZoomRatio);
    m_options->RightClickOnAxes = ui.rightClickOnAxes->isChecked();
    m_options->JoinDomainJumps = ui.joinDomainBreaks->isChecked();
}
