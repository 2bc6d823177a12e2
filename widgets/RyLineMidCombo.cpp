/*
 * Differs from the start and end combos in the place it requests, Mid, which selects the pictures.
 */
#include "widgets/RyLineMidCombo.h"

#include "widgets/StyleComboItems.h"

RyLineMidCombo::RyLineMidCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), lineMarkerComboItems(RyMarkerPlace::Mid));
}

RyLineMidCombo::~RyLineMidCombo() = default;
