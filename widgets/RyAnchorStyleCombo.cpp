/*
 * Fills the list once, in the constructor, from the shared anchor style table, with pictures sized
 * 55 by 19.
 */
#include "widgets/RyAnchorStyleCombo.h"

#include "widgets/StyleComboItems.h"

RyAnchorStyleCombo::RyAnchorStyleCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), anchorStyleComboItems());
}

RyAnchorStyleCombo::~RyAnchorStyleCombo() = default;
