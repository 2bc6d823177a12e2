#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsMacrosPage.h"

// "Shortcuts": the user's shortcuts of the equation notation, one per line
// as the shortcut, » and its expansion. The record keeps them as one text of
// fields separated by "%": shortcut, expansion, shortcut, expansion ...
class RyEOptionsMacrosPage : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsMacrosPage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    // A line break, a tab, » and a typed "%" all separate fields; the
    // separators at the end are dropped. Nothing is trimmed.
    void updateOptions() override;

private:
    Ui_RyEOptionsMacrosPage m_ui;
};
