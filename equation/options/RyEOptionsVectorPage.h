#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsVectorPage.h"

#include <QPair>
#include <QVector>

class QCheckBox;
class QRadioButton;
struct RyEOptionValues;

// "Vectors": whether vectors are recognised automatically, whether commas
// separate the rows of column vectors, how two capitals such as AB are read,
// how a lower-case vector is marked and which letters are vectors, and the
// arrowhead of the arrows drawn over symbols.
//
// The choices that only matter under automatic recognition are disabled
// without it, and the letters also unless "Select Letters" is chosen; the
// enabling follows the record, so a click on the recognition box or on a
// letters choice writes the whole page at once. Disabled choices are
// written back like the others: switching back finds them as they were.
class RyEOptionsVectorPage : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsVectorPage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    // A group without a selected button leaves its member as it was.
    void updateOptions() override;

private:
    using Choice = QPair<QVector<QRadioButton*>, int RyEOptionValues::*>;
    // In the order DoubleCaps, DisplayVect, LowerCase, ArrowHeadStyle.
    QVector<Choice> _choices() const;

    Ui_RyEOptionsVectorPage m_ui;
    QVector<QCheckBox*> m_letters; // a to z
};
