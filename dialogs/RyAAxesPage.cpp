#include "dialogs/RyAAxesPage.h"

RyAAxesPage::RyAAxesPage(RyOptionPlane5* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("RyAAxesPage"));
}

void RyAAxesPage::update()
{
    updateWidgets();
}
