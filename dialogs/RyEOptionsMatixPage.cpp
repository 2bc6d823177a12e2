#include "dialogs/RyEOptionsMatixPage.h"

#include "core/NumberText.h"
#include "dialogs/PreferenceFields.h"
#include "equation/RyEOptions.h"
#include "equation/options/OptionChoices.h"
#include "equation/options/OptionPictures.h"

#include <QLineEdit>

#include <cmath>
#include <limits>

namespace
{

// Hundredths of a millimetre shown as millimetres: 500 as 5, 250 as 2.5.
QString millimetreText(int hundredths)
{
    return RyC(hundredths / 100.0, 6);
}

// The gaps a field takes, in millimetres: those whose hundredths a record
// holds.
constexpr double LeastGap = std::numeric_limits<qint32>::min() / 100.0;
constexpr double GreatestGap = std::numeric_limits<qint32>::max() / 100.0;

// A gap typed in millimetres into hundredths; a text the field marks keeps
// `hundredths`.
void readGap(const QLineEdit* edit, int& hundredths)
{
    const double millimetres = readNumberField(edit, UndefinedNumber, LeastGap, GreatestGap);
    if (HasValue(millimetres))
        hundredths = RyToInt(std::round(millimetres * 100), hundredths);
}

} // namespace

RyEOptionsMatixPage::RyEOptionsMatixPage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    initOptionPictures();
    m_ui.setupUi(this);
    // Without a record the fields stay empty and are never read.
    if (options) {
        markUnreadableDecimalField(m_ui.columnGap, LeastGap, GreatestGap);
        markUnreadableDecimalField(m_ui.rowGap, LeastGap, GreatestGap);
    }
}

QVector<QRadioButton*> RyEOptionsMatixPage::_alignments() const
{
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
    readGap(m_ui.columnGap, record->MatrixHorizontalSpacing);
    readGap(m_ui.rowGap, record->MatrixVerticalSpacing);
    readChoice(_alignments(), record->MatrixAlign);
}
