/*
 * Loads the pen style pictures at construction and sets a translated tip that names the choice.
 */
#include "widgets/RyLineStyleCombo.h"

#include "widgets/StyleComboItems.h"

RyLineStyleCombo::RyLineStyleCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(55, 19), lineStyleComboItems());
    setToolTip(tr("Line Style"));
}

RyLineStyleCombo::~RyLineStyleCombo() = default;
