#include "dialogs/RyAGridPage.h"

#include "core/NumberText.h"
#include "dialogs/PreferenceFields.h"
#include "plot/RyOptionPlane5.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace
{

void showPoints(const RyGridPointControls& controls, int marker, int size, const QColor& colour)
{
    selectComboData(controls.style, marker);
    controls.size->setValue(size); // held within the slider's 1 to 30
    controls.colour->setColor(colour);
}

// A combo without a current item (a marker none of its items carries)
// keeps the marker.
void storePoints(const RyGridPointControls& controls, qint32& marker, qint32& size, QColor& colour)
{
    int picked = marker;
    if (readComboData(controls.style, picked))
        marker = picked;
    size = controls.size->value();
    colour = controls.colour->color();
}

void enablePen(const RyPenControls& pen, bool enabled)
{
    pen.style->setEnabled(enabled);
    pen.width->setEnabled(enabled);
    pen.colour->setEnabled(enabled);
}

} // namespace

RyAGridPage::RyAGridPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
    ui.major.size->setRange(1, 30);
    ui.minor.size->setRange(1, 30);
    markUnreadableIntegerField(ui.polarRays, 0, RyOptionPlaneGrid1::MostPolarRays);
    for (QAbstractButton* button :
        { static_cast<QAbstractButton*>(ui.showGrid), static_cast<QAbstractButton*>(ui.lines),
            static_cast<QAbstractButton*>(ui.points), static_cast<QAbstractButton*>(ui.polarGrid) })
        connect(button, &QAbstractButton::clicked, this, &RyAGridPage::update);
}

void RyAGridPage::update()
{
    updateAxes();
    updateWidgets();
}

void RyAGridPage::updateWidgets()
{
    if (!m_options)
        return;
    const RyOptionPlaneGrid1& grid = m_options->gridOptions;
    showGridPens(grid, ui.pens);
    showPoints(ui.major, grid.MajorDot, grid.MajorDotSize, grid.MajorDotColor);
    showPoints(ui.minor, grid.MinorDot, grid.MinorDotSize, grid.MinorDotColor);
    ui.polarGrid->setChecked(grid.UsePolarGrid);
    ui.polarRays->setText(RyC(grid.PolarRays, -1));
    ui.showGrid->setChecked(grid.ShowGrid);
    // The two are auto-exclusive: checking one clears the other.
    (grid.ShowGridDots ? ui.points : ui.lines)->setChecked(true);
    _enableBySwitches();
}

void RyAGridPage::updateAxes()
{
    if (!m_options)
        return;
    RyOptionPlaneGrid1& grid = m_options->gridOptions;
    storeGridPens(grid, ui.pens);
    storePoints(ui.major, grid.MajorDot, grid.MajorDotSize, grid.MajorDotColor);
    storePoints(ui.minor, grid.MinorDot, grid.MinorDotSize, grid.MinorDotColor);
    // Neither checked (a page never filled) keeps the field.
    if (ui.lines->isChecked())
        grid.ShowGridDots = false;
    if (ui.points->isChecked())
        grid.ShowGridDots = true;
    grid.UsePolarGrid = ui.polarGrid->isChecked();
    // A count the grid does not draw (more than MostPolarRays) is refused,
    // as are texts that are no number: the field is marked.
    grid.PolarRays = readIntegerField(ui.polarRays, grid.PolarRays, 0, RyOptionPlaneGrid1::MostPolarRays);
    grid.ShowGrid = ui.showGrid->isChecked();
}

void RyAGridPage::_enableBySwitches()
{
    const bool shown = ui.showGrid->isChecked();
    const bool asLines = ui.lines->isChecked();
    const bool polar = ui.polarGrid->isChecked();
    // A polar grid draws its circles and rays with the x pens.
    enablePen(ui.pens.xMajor, shown && asLines);
    enablePen(ui.pens.xMinor, shown && asLines);
    enablePen(ui.pens.yMajor, shown && asLines && !polar);
    enablePen(ui.pens.yMinor, shown && asLines && !polar);
    for (const RyGridPointControls* marks : { &ui.major, &ui.minor }) {
        marks->style->setEnabled(shown && !asLines);
        marks->colour->setEnabled(shown && !asLines);
    }
    ui.polarRays->setEnabled(shown && polar);
}
