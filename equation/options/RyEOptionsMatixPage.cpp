/*
 * Shows the two matrix gaps in millimetres while the record keeps them as whole hundredths, and
 * maps the three alignment buttons to MatrixAlign. A gap that does not read as a finite number
 * leaves its member as it was.
 */
#include "equation/options/RyEOptionsMatixPage.h"

#include "core/NumberText.h"
#include "equation/RyEOptions.h"
#include "equation/options/OptionChoices.h"
#include "equation/options/OptionPictures.h"

#include <cmath>

namespace
{

// Hundredths of a millimetre shown as millimetres: 500 as 5, 250 as 2.5.
QString millimetreText(int hundredths)
{
    return RyC(hundredths / 100.0, 6);
}

// A gap typed in millimetres ("2.5" or "2,5") into hundredths.
void readGap(const QString& text, int& hundredths)
{
    const double millimetres = RyC(text, true);
    if (millimetres == UndefinedNumber || !std::isfinite(millimetres))
        return;
    // Rounding comes before the conversion because the product can fall just short: 0.29 * 100 is
    // 28.999999999999996 in binary and has to become 29.
    hundredths = RyToInt(std::round(millimetres * 100), hundredths);
}

} // namespace

RyEOptionsMatixPage::RyEOptionsMatixPage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    initOptionPictures();
    m_ui.setupUi(this);
}

QVector<QRadioButton*> RyEOptionsMatixPage::_alignments() const
{
    // The order is the stored meaning: left is 0, center 1 and right 2. Loading and saving share
    // this list, so they cannot disagree.
    return { m_ui.left, m_ui.center, m_ui.right };
}

void RyEOptionsMatixPage::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    m_ui.columnGap->setText(millimetreText(record->MatrixHorizontalSpacing));
    m_ui.rowGap->setText(millimetreText(record->MatrixVerticalSpacing));
    showChoice(_alignments(), record->MatrixAlign);
}

void RyEOptionsMatixPage::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    readGap(m_ui.columnGap->text(), record->MatrixHorizontalSpacing);
    readGap(m_ui.rowGap->text(), record->MatrixVerticalSpacing);
    readChoice(_alignments(), record->MatrixAlign);
}
