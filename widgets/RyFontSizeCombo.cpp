/*
 * Fills the combo with plain size texts, without pictures, when it is constructed.
 */
#include "widgets/RyFontSizeCombo.h"

#include "widgets/StyleComboItems.h"

RyFontSizeCombo::RyFontSizeCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillTextCombo(this, fontSizeComboTexts());
}

RyFontSizeCombo::~RyFontSizeCombo() = default;
