#include "equation/options/RyEOptionsPage.h"

RyEOptionsPage::RyEOptionsPage(RyEOptions* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
}

void RyEOptionsPage::update()
{
    updateOptions();
    updateWidgets();
}
