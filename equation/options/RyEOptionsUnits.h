#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsUnits.h"

// "Units": the words the equation engine sets as units, one per line. The
// record keeps them as one text separated by ",". Every line is a word as
// typed: nothing is trimmed, and an empty line is an empty word.
class RyEOptionsUnits : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsUnits(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    Ui_RyEOptionsUnits m_ui;
};
