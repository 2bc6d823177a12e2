/*
 * Builds a brush-style combo from the shared shading items, then copies each text to its tooltip,
 * which needs the filled list.
 */
#include "widgets/RyShadeStyleCombo.h"

#include "widgets/StyleComboItems.h"

RyShadeStyleCombo::RyShadeStyleCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(77, 22), shadeStyleComboItems());
    for (int i = 0; i < count(); ++i)
        setItemData(i, itemText(i), Qt::ToolTipRole);
    setToolTip(tr("Brush Style"));
}

RyShadeStyleCombo::~RyShadeStyleCombo() = default;
