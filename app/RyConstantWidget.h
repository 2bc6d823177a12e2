#pragma once

#include "app/ControllerSupport.h"
#include "app/RyStopwatch.h"
#include "app/Ui_RyConstantWidget.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyTypedText.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

class QColor;
class RyConstant;
class RyConstantSet;
class RyGraphWidget;

// One row of the constant controller panel for a constant a, b, c, d, m or
// k of the selected page's constant set: the value and step edits, a jog
// slider that moves the value in whole steps from where it stood when the
// handle was grabbed (the handle springs back to the middle on release), and
// the family and animate toggles. The row reads and writes the set directly;
// a changed value leaves as constantChanged(), a changed animation or family
// choice also as controlChanged().
class RyConstantWidget : public QWidget
{
    Q_OBJECT
public:
    // The form; the panel reaches some of its widgets directly.
    Ui_RyConstantWidget ui;

    // `index` 0 to 5 for a, b, c, d, m, k.
    RyConstantWidget(int index, QWidget* parent = nullptr);

    void setBackgroundColor(QColor& colour);
    // One of the edits, the slider or the buttons has the keyboard focus.
    bool containsFocus() const;

    int index() const { return m_index; }
    RyConstantSet* constantSet() const { return m_set; }

signals:
    void constantChanged();
    void controlChanged();

public slots:
    void loadWidget();
    void updateConstant() { }
    void animateTick(const QString& name);
    // Binds the row to the set (not owned) and follows its animation ticks.
    void setConstantSet(RyConstantSet* set);
    // Stops following the set's ticks and forgets the set; the constant
    // stays known.
    void disconnectConstantSet();
    // The page whose constants the row shows (not owned), in whose angle
    // unit a typed value's angles are read.
    void setPage(RyGraphWidget* page);
    void startSlider();
    void moveSlider(int position);
    void sliderAction(int action);
    void resetSlider();
    void drawFamily();
    void animate();
    void valueChanged(const QString& text);
    void deltaChanged(const QString& text);

private slots:
    // A click toggles a checkable button after its press was handled: the
    // toggles always show the set's state, not the click's.
    void _showChoices();

private:
    // Shows `fieldText`, the text typed for the constant's stored text or
    // that text itself, in `edit` unless it is `shown`, the text the field
    // last showed or stored, which it then holds.
    void _showStored(QLineEdit* edit, const QString& fieldText, std::optional<QString>& shown);
    // start text + position x step, exact where both texts are exact.
    QString _steppedValue(int position) const;
    // The edit and the constant (value and saved value) take the text.
    void _applySliderValue(const QString& text);

    int m_index;
    // Neither is owned: both belong to the page's set, so a page deleted
    // while the row still points at it leaves the pointers null.
    QPointer<RyConstantSet> m_set;
    QPointer<RyConstant> m_constant;
    QPointer<RyGraphWidget> m_page;
    // Mark the value and the step field again, after a load (which sets
    // their texts quietly) and when the page changes.
    std::function<void()> m_markValue;
    std::function<void()> m_markDelta;
    // The texts the value and step fields last showed or stored for the
    // constant (valueFieldText, deltaFieldText; none since the set was
    // bound): a load leaves a field alone while its constant still gives
    // that text, so that what is being typed stays.
    std::optional<QString> m_shownValue;
    std::optional<QString> m_shownDelta;
    // The constant's value, saved value and the text typed for them, and
    // its step with the text typed for it, before the user began to type
    // into the value or the step field: a refused text gives them back.
    RyTypingStart<std::tuple<QString, QString, RyTypedText>> m_valueTyping;
    RyTypingStart<std::pair<QString, RyTypedText>> m_deltaTyping;
    QString m_startText;
    bool m_handlePressed = false;
    RyStopwatch m_lastMove;
    RyStopwatch m_lastNotify;
    bool m_sliderReady = false;
};
