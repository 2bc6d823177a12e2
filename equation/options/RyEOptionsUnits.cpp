/*
 * Converts the unit list between the record's commas and the editor's lines, so "m,cm" shows as
 * two lines.
 */
#include "equation/options/RyEOptionsUnits.h"

#include "equation/RyEOptions.h"

RyEOptionsUnits::RyEOptionsUnits(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    m_ui.setupUi(this);
}

void RyEOptionsUnits::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    QString shown = record->UnitsList;
    shown.replace(QLatin1Char(','), QLatin1Char('\n'));
    m_ui.units->setPlainText(shown);
}

void RyEOptionsUnits::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    QString text = m_ui.units->toPlainText();
    // A comma typed within a line is kept as it is, so that line comes back as two after a reload.
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    record->UnitsList = text;
}
