/*
 * Loads the arrowhead items at construction, so the combo is usable straight away.
 */
#include "widgets/RyArrowCombo.h"

#include "widgets/StyleComboItems.h"

RyArrowCombo::RyArrowCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), arrowComboItems());
}

RyArrowCombo::~RyArrowCombo() = default;
