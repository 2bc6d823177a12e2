#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsStylePage.h"

#include <QPair>
#include <QVector>

class QCheckBox;
class QRadioButton;
struct RyEOptionValues;

// "Styles": the multiplication sign, the look of negative numbers, the
// notation of combinations and permutations, where the limits of an
// integral stand, the tab width and five typesetting switches. Each style
// is a group of picture buttons; the pictures show the choice typeset.
class RyEOptionsStylePage : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsStylePage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    // The tab width is stored as typed, unclamped; an empty field leaves it
    // as it was, and so does a group without a selected button.
    void updateOptions() override;

private:
    using Style = QPair<QVector<QRadioButton*>, int RyEOptionValues::*>;
    using Switch = QPair<QCheckBox*, bool RyEOptionValues::*>;
    QVector<Style> _styles() const;
    QVector<Switch> _switches() const;

    Ui_RyEOptionsStylePage m_ui;
};
