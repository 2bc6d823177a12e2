#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsFontPage.h"

#include <QPair>
#include <QVector>

class QCheckBox;
struct RyEOptionValues;

// "Fonts": whether equations take the font of the text around them or a
// standard font, the standard font's family and size, whether the standard
// overrides fonts set by hand, and bold and italic for five classes of
// tokens. A click on either font choice or on "Use Standard Font Size"
// writes the whole page at once.
class RyEOptionsFontPage : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsFontPage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    void updateOptions() override;

private:
    using Modifier = QPair<QCheckBox*, bool RyEOptionValues::*>;
    QVector<Modifier> _modifiers() const;

    Ui_RyEOptionsFontPage m_ui;
};
