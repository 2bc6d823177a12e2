/*
 * Moves the look of the three space axes between the options record and the page's controls. Small
 * tables pair each axis with its controls, so one loop serves x, y and z in both directions.
 * Filling and storing must cover the same fields.
 */
#include "dialogs/RyAAxes3DPage.h"

#include "plot/RyOptionSpace3D.h"

RyAAxes3DPage::RyAAxes3DPage(RyOptionSpace3D* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
}

void RyAAxes3DPage::update()
{
    // Storing comes first: filling first would overwrite the user's edits with the old record.
    updateAxes();
    updateWidgets();
}

void RyAAxes3DPage::updateWidgets()
{
    if (!m_options)
        return;
    // The rows hold references, so nothing is copied and the table must not outlive this call.
    const struct {
        const RyOptionAxis5& axis;
        const RyAxisLineControls& line;
        const RyAxisTitleControls& title;
    } axes[] = { { m_options->xAxisOptions, ui.xLine, ui.xTitle },
        { m_options->yAxisOptions, ui.yLine, ui.yTitle }, { m_options->zAxisOptions, ui.zLine, ui.zTitle } };
    for (const auto& row : axes)
        showAxisLine(row.axis, row.line);
    showArrows(m_options->xAxisOptions, ui.arrows);
    for (const auto& row : axes)
        showTitle(row.axis.NotateEnd, row.axis.NotateEndEqn, row.axis.NotateEndFont, row.axis.NotateEndColor,
            row.title);
}

void RyAAxes3DPage::updateAxes()
{
    if (!m_options)
        return;
    const struct {
        RyOptionAxis5& axis;
        const RyAxisLineControls& line;
        const RyAxisTitleControls& title;
    } axes[] = { { m_options->xAxisOptions, ui.xLine, ui.xTitle },
        { m_options->yAxisOptions, ui.yLine, ui.yTitle }, { m_options->zAxisOptions, ui.zLine, ui.zTitle } };
    for (const auto& row : axes)
        storeAxisLine(row.axis, row.line);
    // All three axes take the one arrow choice, so arrowheads that differed on y or z are replaced
    // by it.
    storeArrows(ui.arrows, { &m_options->xAxisOptions, &m_options->yAxisOptions, &m_options->zAxisOptions });
    for (const auto& row : axes)
        storeTitle(row.axis.NotateEnd, row.axis.NotateEndEqn, row.axis.NotateEndFont, row.axis.NotateEndColor,
            row.title);
}
