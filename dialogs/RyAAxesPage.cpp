#include "dialogs/RyAAxesPage.h"

#include "plot/RyOptionPlane5.h"

#include <QRadioButton>

RyAAxesPage::RyAAxesPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    ui.setupUi(this);
}

void RyAAxesPage::update()
{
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

    // Auto-exclusive buttons refuse to clear the checked one, and a style
    // outside 0 to 4 checks none.
    QRadioButton* const origins[]
        = { ui.OriginNone, ui.OriginCircle, ui.Originx, ui.Originy, ui.OriginOffset };
    for (int style = 0; style < 5; ++style) {
        origins[style]->setAutoExclusive(false);
        origins[style]->setChecked(style == m_options->ShowOriginStyle);
        origins[style]->setAutoExclusive(true);
    }

    showTitle(x.NotateEnd, x.NotateEndEqn, x.NotateEndFont, x.NotateEndColor, ui.xEnd);
    showTitle(y.NotateEnd, y.NotateEndEqn, y.NotateEndFont, y.NotateEndColor, ui.yEnd);
    showTitle(x.NotateMid, x.NotateMidEqn, x.NotateMidFont, x.NotateMidColor, ui.xMidTitle);
    showTitle(y.NotateMid, y.NotateMidEqn, y.NotateMidFont, y.NotateMidColor, ui.yMidTitle);
}

void RyAAxesPage::updateAxes()
{
    if (!m_options)
        return;
    RyOptionAxis5& x = m_options->xAxisOptions;
    RyOptionAxis5& y = m_options->yAxisOptions;
    storeAxisLine(x, ui.xLine);
    storeAxisLine(y, ui.yLine);
    storeArrows(ui.arrows, { &x, &y });

    const QRadioButton* const origins[]
        = { ui.OriginNone, ui.OriginCircle, ui.Originx, ui.Originy, ui.OriginOffset };
    for (int style = 0; style < 5; ++style) {
        if (origins[style]->isChecked())
            m_options->ShowOriginStyle = style;
    }

    storeTitle(x.NotateEnd, x.NotateEndEqn, x.NotateEndFont, x.NotateEndColor, ui.xEnd);
    storeTitle(y.NotateEnd, y.NotateEndEqn, y.NotateEndFont, y.NotateEndColor, ui.yEnd);
    storeTitle(x.NotateMid, x.NotateMidEqn, x.NotateMidFont, x.NotateMidColor, ui.xMidTitle);
    storeTitle(y.NotateMid, y.NotateMidEqn, y.NotateMidFont, y.NotateMidColor, ui.yMidTitle);
}
