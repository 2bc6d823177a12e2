#include "dialogs/RyAAxes3DPage.h"

RyAAxes3DPage::RyAAxes3DPage(RyOptionSpace3D* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("RyAAxes3DPage"));
}

void RyAAxes3DPage::update()
{
    updateWidgets();
}
