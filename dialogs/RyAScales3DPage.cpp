#include "dialogs/RyAScales3DPage.h"

RyAScales3DPage::RyAScales3DPage(RyOptionSpace3D* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("RyAScales3DPage"));
}

void RyAScales3DPage::update()
{
    updateWidgets();
}
