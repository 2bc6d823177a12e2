#include "dialogs/RyAScalesPage.h"

RyAScalesPage::RyAScalesPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("RyAScalesPage"));
}

void RyAScalesPage::update()
{
    updateWidgets();
}
