/*
 * Moves the background and axis options between a RyOptionPlane5 and the widgets of a preferences
 * page. Settings shared by both axes are shown from the x axis, and on storing they are read into
 * the x axis and copied to the y axis. Tick styles differ: one radio button stands for a pair of
 * values, one per axis. Without options both directions do nothing.
 */
#include "dialogs/RyAxesPreferencesPage.h"

#include "dialogs/PreferenceFields.h"
#include "plot/RyOptionPlane5.h"
#include "widgets/RyColorButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

RyAxesPreferencesPage::RyAxesPreferencesPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
    // updateOptions() reads these fields with the same limits, so change a limit in both places.
    markUnreadableIntegerField(ui.originRadius, 0, RyOptionPlane5::MostOriginRadius);
    for (QLineEdit* edit : { ui.breakWidth, ui.breakHeight })
        markUnreadableIntegerField(edit, 0, RyOptionAxis5::MostBreakSize);
    markUnreadableIntegerField(ui.axisTickSize, 0, RyOptionAxis5::MostTickSize);
    markUnreadableIntegerField(ui.arrowSize, 0, RyOptionAxis5::MostArrowSize);
}

// Stores first, then reloads, so the fields show the values actually held. The reverse order would
// overwrite what the user typed.
void RyAxesPreferencesPage::update()
{
    updateOptions();
    updateWidgets();
}

void RyAxesPreferencesPage::updateWidgets()
{
    if (!m_options)
        return;
    const RyOptionAxis5& x = m_options->xAxisOptions;
    const RyOptionAxis5& y = m_options->yAxisOptions;
    ui.fillBackground->setChecked(m_options->FillBackground);
    ui.backgroundColor->setColor(m_options->BackgroundColor);
    showNumberField(ui.originRadius, m_options->ShowOriginRadius);
    showNumberField(ui.breakWidth, x.BreakWidth);
    showNumberField(ui.breakHeight, x.BreakHeight);
    showNumberField(ui.axisTickSize, x.AxisPipSize);
    showNumberField(ui.arrowSize, x.ArrowSize);

    // Ticks on both sides of either axis show as "Both Sides"; a pair with a
    // style the buttons do not offer selects nothing.
    const int tx = x.TickStyle;
    const int ty = y.TickStyle;
    QRadioButton* tick = nullptr;
    // The pairs (0, 2) and (2, 0) both select "Both Sides", though the button itself stands for
    // (0, 0). Storing afterwards therefore turns either pair into (0, 0). A pair such as (1, 3)
    // matches no branch and leaves tick null.
    if ((tx == 0 && ty >= 0 && ty <= 2) || ((tx == 1 || tx == 2) && ty == 0))
        tick = ui.bothSides;
    else if (tx == 1 && ty == 1)
        tick = ui.belowLeft;
    else if (tx == 1 && ty == 2)
        tick = ui.belowRight;
    else if (tx == 2 && ty == 1)
        tick = ui.aboveLeft;
    else if (tx == 2 && ty == 2)
        tick = ui.aboveRight;
    if (tick)
        tick->setChecked(true);

    ui.blankUnderScale->setChecked(x.BlankUnderScale);
    ui.allowSpaceForArrows->setChecked(x.ExpandScaleForArrows);
    ui.expandGridToEdge->setChecked(x.LargeGrid);
    ui.restrictGraphToGrid->setChecked(x.restrictGraphToGrid);
}

void RyAxesPreferencesPage::updateOptions()
{
    if (!m_options)
        return;
    RyOptionAxis5& x = m_options->xAxisOptions;
    RyOptionAxis5& y = m_options->yAxisOptions;
    m_options->FillBackground = ui.fillBackground->isChecked();
    m_options->BackgroundColor = ui.backgroundColor->color();
    m_options->ShowOriginRadius
        = readIntegerField(ui.originRadius, m_options->ShowOriginRadius, 0, RyOptionPlane5::MostOriginRadius);
    x.BreakWidth = readIntegerField(ui.breakWidth, x.BreakWidth, 0, RyOptionAxis5::MostBreakSize);
    x.BreakHeight = readIntegerField(ui.breakHeight, x.BreakHeight, 0, RyOptionAxis5::MostBreakSize);
    x.AxisPipSize = readIntegerField(ui.axisTickSize, x.AxisPipSize, 0, RyOptionAxis5::MostTickSize);
    x.ArrowSize = readIntegerField(ui.arrowSize, x.ArrowSize, 0, RyOptionAxis5::MostArrowSize);
    // Must follow the reads above, or the y axis would receive the previous x values.
    y.BreakWidth = x.BreakWidth;
    y.BreakHeight = x.BreakHeight;
    y.AxisPipSize = x.AxisPipSize;
    y.ArrowSize = x.ArrowSize;

    // (x, y) tick styles: 0 both sides, 1 below/left, 2 above/right.
    const struct {
        QRadioButton* button;
        int x;
        int y;
    } ticks[] = { { ui.bothSides, 0, 0 }, { ui.aboveRight, 2, 2 }, { ui.aboveLeft, 2, 1 },
        { ui.belowRight, 1, 2 }, { ui.belowLeft, 1, 1 } };
    // Stops at the first checked button. With none checked, both tick styles keep their values, so
    // a pair the buttons do not offer survives a store.
    for (const auto& tick : ticks) {
        if (tick.button->isChecked()) {
            x.TickStyle = tick.x;
            y.TickStyle = tick.y;
            break;
        }
    }

    x.BlankUnderScale = ui.blankUnderScale->isChecked();
    x.ExpandScaleForArrows = ui.allowSpaceForArrows->isChecked();
    x.LargeGrid = ui.expandGridToEdge->isChecked();
    // The y axis takes the x axis's new flags here, replacing any different values it held.
    y.BlankUnderScale = x.BlankUnderScale;
    y.ExpandScaleForArrows = x.ExpandScaleForArrows;
    y.LargeGrid = x.LargeGrid;
    x.restrictGraphToGrid = ui.restrictGraphToGrid->isChecked();
    y.restrictGraphToGrid = x.restrictGraphToGrid;
}
