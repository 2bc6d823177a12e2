#include "equation/options/RyEOptionsMacrosPage.h"

#include "equation/RyEOptions.h"

namespace
{

const QChar PairMark(0x00BB); // », between a shortcut and its expansion

} // namespace

RyEOptionsMacrosPage::RyEOptionsMacrosPage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    m_ui.setupUi(this);
}

void RyEOptionsMacrosPage::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    // The separators alternate: » after a shortcut, a line break after its
    // expansion. A last field without a partner stands alone on its line.
    QString shown;
    shown.reserve(record->MacroList.size());
    bool afterShortcut = true;
    for (QChar c : qAsConst(record->MacroList)) {
        if (c == QLatin1Char('%')) {
            shown += afterShortcut ? PairMark : QChar(QLatin1Char('\n'));
            afterShortcut = !afterShortcut;
        } else {
            shown += c;
        }
    }
    m_ui.plainTextEdit->setPlainText(shown);
}

void RyEOptionsMacrosPage::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    QString text = m_ui.plainTextEdit->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1Char('%'));
    text.replace(QLatin1Char('\t'), QLatin1Char('%'));
    text.replace(PairMark, QLatin1Char('%'));
    while (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    record->MacroList = text;
}
