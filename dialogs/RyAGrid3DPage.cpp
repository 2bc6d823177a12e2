/*
 * Moves the space's grid switches and pens between the options record and the page's controls. A
 * click on the grid switch runs a full store and refill, so pending edits to the pens and planes
 * are stored with it.
 */
#include "dialogs/RyAGrid3DPage.h"

#include "plot/RyOptionSpace3D.h"

#include <QCheckBox>

RyAGrid3DPage::RyAGrid3DPage(RyOptionSpace3D* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
    // The plane boxes wait for a write-back.
    connect(ui.showGrid, &QAbstractButton::clicked, this, &RyAGrid3DPage::update);
}

void RyAGrid3DPage::update()
{
    updateAxes();
    updateWidgets();
}

void RyAGrid3DPage::updateWidgets()
{
    if (!m_options)
        return;
    const RyOptionPlaneGrid1& grid = m_options->gridOptions;
    showGridPens(grid, ui.pens);
    // setChecked() does not emit clicked, so this fill does not start update() again.
    ui.showGrid->setChecked(grid.ShowGrid);
    ui.showGridxy->setChecked(grid.showGridxy);
    ui.showGridxz->setChecked(grid.showGridxz);
    ui.showGridyz->setChecked(grid.showGridyz);
}

void RyAGrid3DPage::updateAxes()
{
    if (!m_options)
        return;
    RyOptionPlaneGrid1& grid = m_options->gridOptions;
    storeGridPens(grid, ui.pens);
    grid.ShowGrid = ui.showGrid->isChecked();
    grid.showGridxy = ui.showGridxy->isChecked();
    grid.showGridxz = ui.showGridxz->isChecked();
    grid.showGridyz = ui.showGridyz->isChecked();
}
