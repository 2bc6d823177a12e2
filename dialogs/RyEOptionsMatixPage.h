#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsMatixPage.h"

#include <QVector>

class QRadioButton;

// "Matrix": the gaps between the columns and between the rows of a typeset
// matrix, typed in millimetres (the record keeps hundredths of a
// millimetre), and the alignment of the cells.
class RyEOptionsMatixPage : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsMatixPage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    // A gap is stored to the nearest hundredth of a millimetre, unclamped; a
    // field that holds no number, or one whose hundredths do not fit the
    // member, leaves its member as it was.
    void updateOptions() override;

private:
    QVector<QRadioButton*> _alignments() const;

    Ui_RyEOptionsMatixPage m_ui;
};
