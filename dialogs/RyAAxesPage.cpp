/*
 * Moves the look of a plane's x and y axes, with the origin mark, between the options record and
 * the page's controls. The fill and the store are mirror images, so a field added to one needs its
 * counterpart in the other.
 */
#include "dialogs/RyAAxesPage.h"

#include "plot/RyOptionPlane5.h"

RyAAxesPage::RyAAxesPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
}

void RyAAxesPage::update()
{
    // The edits go into the record before it is shown again, or the refill would discard them.
    updateAxes();
    updateWidgets();
}

void RyAAxesPage::updateWidgets()
{
    if (!m_options)
        return;
    const RyOptionAxis5& x = m_options->xAxisOptions;
    const RyOptionAxis5& y = m_options->yAxisOptions;
    showAxisLine(x, ui.xLine);
    showAxisLine(y, ui.yLine);
    showArrows(x, ui.arrows);

    // A style outside 0 to 4 checks none.
    showChoice({ ui.OriginNone, ui.OriginCircle, ui.Originx, ui.Originy, ui.OriginOffset },
        m_options->ShowOriginStyle);

    showTitle(x.NotateEnd, x.NotateEndEqn, x.NotateEndFont, x.NotateEndColor, ui.xEnd);
    showTitle(y.NotateEnd, y.NotateEndEqn, y.NotateEndFont, y.NotateEndColor, ui.yEnd);
    showTitle(x.NotateMid, x.NotateMidEqn, x.NotateMidFont, x.NotateMidColor, ui.xMidTitle);
    showTitle(y.NotateMid, y.NotateMidEqn, y.NotateMidFont, y.NotateMidColor, ui.yMidTitle);
}

void RyAAxesPage::updateAxes()
{
    if (!m_options)
        return;
    // These are references into the record, so each store call below changes it directly.
    RyOptionAxis5& x = m_options->xAxisOptions;
    RyOptionAxis5& y = m_options->yAxisOptions;
    storeAxisLine(x, ui.xLine);
    storeAxisLine(y, ui.yLine);
    storeArrows(ui.arrows, { &x, &y });

    // A button's place in the list is the stored style, counted from 0: Originy is 3. The order
    // must match the one in updateWidgets().
    storeChoice({ ui.OriginNone, ui.OriginCircle, ui.Originx, ui.Originy, ui.OriginOffset },
        m_options->ShowOriginStyle);

    storeTitle(x.NotateEnd, x.NotateEndEqn, x.NotateEndFont, x.NotateEndColor, ui.xEnd);
    storeTitle(y.NotateEnd, y.NotateEndEqn, y.NotateEndFont, y.NotateEndColor, ui.yEnd);
    storeTitle(x.NotateMid, x.NotateMidEqn, x.NotateMidFont, x.NotateMidColor, ui.xMidTitle);
    storeTitle(y.NotateMid, y.NotateMidEqn, y.NotateMidFont, y.NotateMidColor, ui.yMidTitle);
}
