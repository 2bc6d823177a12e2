/*
 * Starts with the standard width texts; addZero() extends the list on request.
 */
#include "widgets/RyLineWidthCombo.h"

#include "widgets/StyleComboItems.h"

#include <QIcon>

RyLineWidthCombo::RyLineWidthCombo(QWidget* parent)
    : QComboBox(parent)
{
    fillTextCombo(this, lineWidthComboTexts());
    setToolTip(tr("Line Width"));
}

RyLineWidthCombo::~RyLineWidthCombo() = default;

void RyLineWidthCombo::addZero()
{
    // Later items move down one: index 2 becomes 3.
    insertItem(0, QIcon(), QStringLiteral("0pt"));
}
