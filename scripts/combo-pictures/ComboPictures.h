#pragma once

// The artwork of the style combo boxes, drawn with the program's own pens,
// brushes and marker painters, so that each picture shows what its item's
// code draws on a graph. make-combo-pictures.sh writes these pictures into
// widgets/Resources/Combos/; the widgets tests draw them again and compare.

#include "widgets/StyleComboItems.h"

#include <QImage>
#include <QVector>

// Every item that has a picture, of every picture combo.
QVector<RyStyleComboItem> allComboPictureItems();

// The picture of an item, chosen by the combo folder of its resource path
// (":/RyLineStartCombo/..." and so on) and drawn for its code. A null image
// for a folder that is not a combo's.
QImage drawComboPicture(const RyStyleComboItem& item);
