#pragma once

#include "app/Ui_RyConstantRangeWidget.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QPointer>
#include <QWidget>

class QColor;
class RyConstantSet;

// The row of the constant controller panel that sets how the page's
// constant set animates and draws families: speed, range in steps, one-way
// or reversing animation, solid or graded families, and the text of the
// animated or family constant's interval. It keeps no state of its own:
// everything shown is read back from the set, and every change is written
// straight into it and announced with needUpdate().
class RyConstantRangeWidget : public QWidget
{
    Q_OBJECT
public:
    // The form; the panel reaches some of its widgets directly.
    Ui_RyConstantRangeWidget ui;

    explicit RyConstantRangeWidget(QWidget* parent = nullptr);

    void setBackgroundColor(QColor& colour);
    // The sliders or buttons have the keyboard focus.
    bool containsFocus() const;
    RyConstantSet* constantSet() const { return m_set; }

signals:
    void needUpdate();

public slots:
    void loadWidget();
    void updateSpeedSlider(int value);
    void updateRangeSlider(int value);
    // Remembers the set (not owned); no connection is made.
    void setConstantSet(RyConstantSet* set);
    void toggleReverse();
    void toggleGraded();

private:
    QPointer<RyConstantSet> m_set;
};
