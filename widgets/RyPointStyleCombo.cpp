/*
 * Lists the point markers as 15 by 15 pictures; a form that allows no marker calls addNone()
 * afterwards.
 */
#include "widgets/RyPointStyleCombo.h"

#include "core/RyPointMark1.h"
#include "widgets/StyleComboItems.h"

#include <QIcon>

RyPointStyleCombo::RyPointStyleCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillPictureCombo(this, QSize(15, 15), pointStyleComboItems());
}

RyPointStyleCombo::~RyPointStyleCombo() = default;

void RyPointStyleCombo::addNone()
{
    // Calling this twice lists the item twice.
    insertItem(0, QIcon(), tr("None"), int(PointNone));
}
