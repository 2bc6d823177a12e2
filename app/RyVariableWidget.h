#pragma once

#include "app/ControllerSupport.h"
#include "app/Ui_RyVariableWidget.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyTypedText.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class QColor;
class RyConstantSet;
class RyGraphWidget;
class RyVariable;

// One row of the constant controller panel for a variable x, y, z, r, t or
// θ of the page's constant set: the value edit and slider, the five display
// modes of the functions the variable drives (whole curve, with a dot, up to
// the dot, just the dot, from the dot on) and the animate button. A changed
// value or mode leaves as variableChanged(), a started or stopped animation
// also as controlChanged().
class RyVariableWidget : public QWidget
{
    Q_OBJECT
public:
    // The form; the panel reaches some of its widgets directly.
    Ui_RyVariableWidget ui;

    // `index` 0 to 5 for x, y, z, r, t, θ.
    RyVariableWidget(int index, QWidget* parent = nullptr);

    // Binds the row to the set (not owned) and follows its animation ticks.
    void setConstantSet(RyConstantSet* set);
    // Stops following the set's ticks and forgets the set.
    void disconnectConstantSet();
    // The page whose variables the row shows (not owned), in whose angle
    // unit a typed value's angles are read.
    void setPage(RyGraphWidget* page);
    // In 3D only the whole curve and the added dot are offered, and the
    // value can be set in every mode.
    void setFor3D(bool in3D);
    void setBackgroundColor(QColor& colour);

    int index() const { return m_index; }
    RyConstantSet* constantSet() const { return m_set; }
    bool for3D() const { return m_for3D; }

signals:
    void variableChanged();
    void controlChanged();

public slots:
    void loadWidget();
    void animateTick(const QString& name);
    void setNormal();
    void setAddDot();
    void setUpToDot();
    void setFromDot();
    void setJustDot();
    void sliderChanged(int position);
    void animate();
    void valueChanged(const QString& text);
    // Not connected: as sliderChanged with the given position (moveSlider)
    // or the slider's own (sliderAction), only while the ready flag is set.
    void moveSlider(int position);
    void sliderAction(int action);

private slots:
    // The animate toggle always shows the set's state, not the click's.
    void _showAnimation();

private:
    void _setMode(int mode);
    // The slider's range and position for the variable's value and grid.
    void _placeSlider();
    bool _animated() const;

    int m_index;
    QPointer<RyConstantSet> m_set;
    QPointer<RyGraphWidget> m_page;
    // Marks the value field again, after a load (which sets its text
    // quietly) and when the page changes.
    std::function<void()> m_markValue;
    // The variable's value and the text typed for it before the user began
    // to type into the field, which a refused text gives back.
    RyTypingStart<std::pair<QString, RyTypedText>> m_valueTyping;
    RyVariable* m_variable = nullptr; // the set's; valid while m_set is
    bool m_ready = true;
    bool m_for3D = false;
};
