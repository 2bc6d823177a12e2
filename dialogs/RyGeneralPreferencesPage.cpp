/*
 * Moves a document's output settings between the document and the page's boxes. Each combo item
 * carries its value as item data, and that data, not the label, is read back. The constructor
 * loads no stored values, so updateWidgets must run before the first updateOptions, or the boxes'
 * initial selections would be written to the document.
 */
#include "dialogs/RyGeneralPreferencesPage.h"

#include "canvas/RyGraphicCollection.h"
#include "dialogs/PreferenceFields.h"

#include <QCheckBox>
#include <QComboBox>

namespace
{

// The selected item's data, or `previous` while none is selected.
int selectedResolution(const QComboBox* box, int previous)
{
    // A stored 200 matches no item, so the index is -1 and 200 is returned unchanged.
    return box->currentIndex() < 0 ? previous : box->currentData().toInt();
}

} // namespace

RyGeneralPreferencesPage::RyGeneralPreferencesPage(RyGraphicCollection* document, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_document(document)
{
    m_resolutions = { { tr("72 (Web Images)"), 72 }, { tr("96"), 96 }, { tr("150"), 150 },
        { tr("220 (PowerPoint)"), 220 }, { tr("300 (Default)"), 300 }, { tr("450"), 450 },
        { tr("600 (High Resolution)"), 600 }, { tr("720"), 720 } };
    ui.setupUi(this);
    for (QComboBox* box : { ui.copyResolution, ui.exportResolution, ui.oleResolution }) {
        for (const auto& resolution : m_resolutions)
            box->addItem(resolution.first, resolution.second);
    }
    // Nine items: 125 gives the label "125%" and the value 1.25. Quarter steps are exact in a
    // double, so a stored 1.25 equals its item's data.
    for (int percent = 100; percent <= 300; percent += 25)
        ui.viewZoom->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
}

void RyGeneralPreferencesPage::update()
{
    // Storing comes first; reloading first would overwrite the user's edits with the old values.
    updateOptions();
    updateWidgets();
}

void RyGeneralPreferencesPage::updateWidgets()
{
    if (!m_document)
        return;
    selectComboData(ui.copyResolution, m_document->copyResolution());
    selectComboData(ui.exportResolution, m_document->exportResolution());
    selectComboData(ui.oleResolution, m_document->oleResolution());
    selectComboData(ui.viewZoom, m_document->zoom());
    ui.transparentPNG->setChecked(m_document->transparentPNG());
}

void RyGeneralPreferencesPage::updateOptions()
{
    if (!m_document)
        return;
    m_document->setCopyResolution(selectedResolution(ui.copyResolution, m_document->copyResolution()));
    m_document->setExportResolution(selectedResolution(ui.exportResolution, m_document->exportResolution()));
    m_document->setOleResolution(selectedResolution(ui.oleResolution, m_document->oleResolution()));
    m_document->setTransparentPNG(ui.transparentPNG->isChecked());
    // Without a selection the setter is not called at all, while the resolutions are written back
    // with their old value.
    if (ui.viewZoom->currentIndex() >= 0)
        m_document->setZoom(ui.viewZoom->currentData().toDouble());
}
