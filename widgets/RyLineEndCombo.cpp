/*
 * Takes its items from the marker table shared with the start and middle combos, asking for the
 * End pictures.
 */
#include "widgets/RyLineEndCombo.h"

#include "widgets/StyleComboItems.h"

RyLineEndCombo::RyLineEndCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), lineMarkerComboItems(RyMarkerPlace::End));
}

RyLineEndCombo::~RyLineEndCombo() = default;
