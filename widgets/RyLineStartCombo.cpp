/*
 * Requests the Start pictures from the same marker list that the end and middle combos use.
 */
#include "widgets/RyLineStartCombo.h"

#include "widgets/StyleComboItems.h"

RyLineStartCombo::RyLineStartCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), lineMarkerComboItems(RyMarkerPlace::Start));
}

RyLineStartCombo::~RyLineStartCombo() = default;
