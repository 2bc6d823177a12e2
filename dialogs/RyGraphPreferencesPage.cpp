/*
 * Edits a graph options record in place. Some settings exist once in the record, while the mark
 * sizes and UKPolar exist in each function style: they are shown from the first style and written
 * to all. The constructor loads no values, so updateWidgets has to fill the fields before
 * updateOptions first reads them.
 */
#include "dialogs/RyGraphPreferencesPage.h"

#include "canvas/RyOptionGraph4.h"
#include "dialogs/PreferenceFields.h"

#include <QCheckBox>
#include <QLineEdit>

namespace
{
// The mark sizes of the function styles.
constexpr int MostMark = RyOptionFunction4::MostMarkSize;
} // namespace

RyGraphPreferencesPage::RyGraphPreferencesPage(RyOptionGraph4* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
    // The limits given to the marking helpers here are repeated when updateOptions reads the
    // fields. Both places must change together, or a field could be marked and still stored, or
    // refused without a mark.
    markUnreadableIntegerField(
        ui.dotsDensity, RyOptionGraph4::FewestDivisions, RyOptionGraph4::MostDivisions);
    for (QLineEdit* edit :
        { ui.domainSize, ui.discontinuitySize, ui.vectorArrowSize, ui.outOfRangeArrowSize })
        markUnreadableIntegerField(edit, 0, MostMark);
    markUnreadableDecimalField(
        ui.keyZoomRatio, RyOptionPlane5::LeastKeyZoomRatio, RyOptionPlane5::GreatestKeyZoomRatio);
}

void RyGraphPreferencesPage::update()
{
    // Stores before reloading, so a refused text is replaced by the value that was kept.
    updateOptions();
    updateWidgets();
}

void RyGraphPreferencesPage::updateWidgets()
{
    if (!m_options)
        return;
    // The first style stands for all of them; differing values in the other styles are not visible
    // on the page.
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
    // The current value is passed as the fallback for a text that cannot be used.
    m_options->FRDivisions = readIntegerField(ui.dotsDensity, m_options->FRDivisions,
        RyOptionGraph4::FewestDivisions, RyOptionGraph4::MostDivisions);
    // Each style keeps its own value where the text is refused.
    for (RyOptionFunction4& style : m_options->functionStyles) {
        // With stored sizes 4 and 7 the field shows 4, and storing it sets both styles to 4. If
        // the text is refused, they stay 4 and 7.
        style.EndCircleSize = readIntegerField(ui.domainSize, style.EndCircleSize, 0, MostMark);
        style.VectorArrowSize = readIntegerField(ui.vectorArrowSize, style.VectorArrowSize, 0, MostMark);
        style.OutOfRangeArrowSize
            = readIntegerField(ui.outOfRangeArrowSize, style.OutOfRangeArrowSize, 0, MostMark);
        style.PointDiscontinuitySize
            = readIntegerField(ui.discontinuitySize, style.PointDiscontinuitySize, 0, MostMark);
        // A check box has no refused state, so this value is made the same in every style.
        style.UKPolar = ui.ukPolar->isChecked();
    }
    m_options->planeOptions.KeyZoomRatio
        = readShownNumberField(ui.keyZoomRatio, m_options->planeOptions.KeyZoomRatio,
            RyOptionPlane5::LeastKeyZoomRatio, RyOptionPlane5::GreatestKeyZoomRatio);
    m_options->RightClickOnAxes = ui.rightClickOnAxes->isChecked();
    m_options->JoinDomainJumps = ui.joinDomainBreaks->isChecked();
}
