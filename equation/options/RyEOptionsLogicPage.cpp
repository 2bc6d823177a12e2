/*
 * Offers a short list of signs for each of four logic words and moves the chosen code between the
 * boxes and the record. The constructor fills the boxes, and loading and saving both walk the
 * pairs from _symbols(), so a sign added there is handled in both directions.
 */
#include "equation/options/RyEOptionsLogicPage.h"

#include "equation/RyEOptions.h"

#include <initializer_list>

namespace
{

// Appends one item per sign: the sign as text, its code point as decimal
// text in the user-data role.
void addSigns(QComboBox* box, std::initializer_list<char16_t> codes)
{
    for (char16_t code : codes)
        box->addItem(QString(QChar(code)), QString::number(code));
}

} // namespace

RyEOptionsLogicPage::RyEOptionsLogicPage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    m_ui.setupUi(this);
    // Each item's data is the decimal code as text, so "&" is stored as "38".
    addSigns(m_ui.andSymbol, { u'&', u'\u2227', u'\u2022' });
    addSigns(m_ui.impliesSymbol, { u'\u2283', u'\u2192' });
    addSigns(m_ui.notSymbol, { u'~', u'\u00AC' });
    addSigns(m_ui.iffSymbol, { u'\u2261', u'\u2194' });
}

QVector<RyEOptionsLogicPage::Symbol> RyEOptionsLogicPage::_symbols() const
{
    using V = RyEOptionValues;
    return { { m_ui.andSymbol, &V::logicAnd }, { m_ui.notSymbol, &V::logicNot },
        { m_ui.impliesSymbol, &V::logicImplies }, { m_ui.iffSymbol, &V::logicIff } };
}

void RyEOptionsLogicPage::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    // findData() gives -1 for a code the box does not offer, which clears the selection;
    // updateOptions() then skips that box and the stored code survives.
    for (const Symbol& symbol : _symbols())
        symbol.box->setCurrentIndex(symbol.box->findData(record->*symbol.member));
}

void RyEOptionsLogicPage::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    for (const Symbol& symbol : _symbols())
        if (symbol.box->currentIndex() >= 0)
            record->*symbol.member = symbol.box->currentData().toString();
}
