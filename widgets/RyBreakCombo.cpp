/*
 * The constructor does all the work: it copies the break style items in.
 */
#include "widgets/RyBreakCombo.h"

#include "widgets/StyleComboItems.h"

RyBreakCombo::RyBreakCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), breakComboItems());
}

RyBreakCombo::~RyBreakCombo() = default;
