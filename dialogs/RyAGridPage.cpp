#include "dialogs/RyAGridPage.h"

RyAGridPage::RyAGridPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("RyAGridPage"));
}

void RyAGridPage::update()
{
    updateWidgets();
}
