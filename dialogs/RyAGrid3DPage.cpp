#include "dialogs/RyAGrid3DPage.h"

RyAGrid3DPage::RyAGrid3DPage(RyOptionSpace3D* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("RyAGrid3DPage"));
}

void RyAGrid3DPage::update()
{
    updateWidgets();
}
