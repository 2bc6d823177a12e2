/*
 * Moves the style settings between an equation options record and the form. The tables from
 * _styles() and _switches() pair widgets with the members they edit, and updateWidgets() and
 * updateOptions() both walk them, so a row added to a table is loaded and stored alike. The tab
 * width stands outside the tables because it is typed text. Without a record neither direction
 * does anything.
 */
#include "dialogs/RyEOptionsStylePage.h"

#include "core/NumberText.h"
#include "dialogs/PreferenceFields.h"
#include "equation/RyEOptions.h"
#include "equation/options/OptionChoices.h"
#include "equation/options/OptionPictures.h"

namespace
{

// The tab widths a field takes, in pixels.
constexpr int WidestTab = 999;

} // namespace

RyEOptionsStylePage::RyEOptionsStylePage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    initOptionPictures();
    m_ui.setupUi(this);
    // Without a record the field stays empty and is never read.
    if (options)
        markUnreadableIntegerField(m_ui.tabWidth, 0, WidestTab);
}

QVector<RyEOptionsStylePage::Style> RyEOptionsStylePage::_styles() const
{
    using V = RyEOptionValues;
    // The member pointers belong to RyEOptionValues but are applied to a RyEOptions, which works
    // because the record derives from that struct. The integral group has two buttons, the others
    // three.
    return { { { m_ui.multiplication0, m_ui.multiplication1, m_ui.multiplication2 }, &V::MultiplyStyle },
        { { m_ui.negative0, m_ui.negative1, m_ui.negative2 }, &V::NegativeNumberStyle },
        { { m_ui.combperm0, m_ui.combperm1, m_ui.combperm2 }, &V::PermCombStyle },
        { { m_ui.integral0, m_ui.integral1 }, &V::IntegralStyle } };
}

QVector<RyEOptionsStylePage::Switch> RyEOptionsStylePage::_switches() const
{
    using V = RyEOptionValues;
    return { { m_ui.formatMixedNumerals, &V::ShrinkNonAlgebraicFractions },
        { m_ui.raiseDecimalPoint, &V::RaiseDecimal }, { m_ui.convertEquationNumbers, &V::UseWingdings },
        { m_ui.wipeBackground, &V::WipeBackground }, { m_ui.alignEqual, &V::AlignEquals } };
}

void RyEOptionsStylePage::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    for (const Style& style : _styles())
        showChoice(style.first, record->*style.second);
    for (const Switch& flag : _switches())
        flag.first->setChecked(record->*flag.second);
    m_ui.tabWidth->setText(RyC(double(record->TabWidth), -1));
}

void RyEOptionsStylePage::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    for (const Switch& flag : _switches())
        record->*flag.second = flag.first->isChecked();
    // The present width goes in as the fallback, so a field left empty assigns the member its own
    // value.
    record->TabWidth = readIntegerField(m_ui.tabWidth, record->TabWidth, 0, WidestTab);
    // Each member is handed over itself, not a result assigned to it, so a group without a
    // selected button can leave it untouched.
    for (const Style& style : _styles())
        readChoice(style.first, record->*style.second);
}
