/*
 * Keeps one variable of the constant set in step with the row's field, slider and mode buttons.
 * loadWidget goes from variable to form with the signals of field and slider blocked;
 * sliderChanged and valueChanged go from form to variable and can set each other off, since each
 * writes the other's widget. Both store nothing while the set animates; animateTick writes the
 * field then. Without a set the handlers change no variable, and setConstantSet does not fill the
 * form: loadWidget has to be called after it.
 */
#include "app/RyVariableWidget.h"

#include "app/ControllerSupport.h"
#include "app/VariableSliderGrid.h"
#include "app/WindowIcons.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "dialogs/TypedNumberFields.h"

#include <QIcon>
#include <QSignalBlocker>

#include <tuple>

RyVariableWidget::RyVariableWidget(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    ui.setupUi(this);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    initControllerIcons();
    ui.normal->setIcon(lazyIcon(QStringLiteral(":/Variables/RyGVariableFull.png")));
    ui.addDot->setIcon(lazyIcon(QStringLiteral(":/Variables/RyGVariableDot.png")));
    ui.justDot->setIcon(lazyIcon(QStringLiteral(":/Variables/RyGVariableOne.png")));
    ui.upToDot->setIcon(lazyIcon(QStringLiteral(":/Variables/RyGVariableLess.png")));
    ui.fromDot->setIcon(lazyIcon(QStringLiteral(":/Variables/RyGVariableGreater.png")));
    for (QPushButton* button : { ui.normal, ui.addDot, ui.upToDot, ui.justDot, ui.fromDot, ui.animate })
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    ui.animate->setIcon(lazyIcon(QStringLiteral(":/Constants/RyGAnimateUp.png")));

    // setChecked does not emit pressed, so loadWidget can show a mode without setting it again.
    connect(ui.normal, &QPushButton::pressed, this, &RyVariableWidget::setNormal);
    connect(ui.addDot, &QPushButton::pressed, this, &RyVariableWidget::setAddDot);
    connect(ui.upToDot, &QPushButton::pressed, this, &RyVariableWidget::setUpToDot);
    connect(ui.fromDot, &QPushButton::pressed, this, &RyVariableWidget::setFromDot);
    connect(ui.justDot, &QPushButton::pressed, this, &RyVariableWidget::setJustDot);
    connect(ui.valueSlider, &QSlider::valueChanged, this, &RyVariableWidget::sliderChanged);
    connect(ui.value, &QLineEdit::textChanged, this, &RyVariableWidget::valueChanged);
    connect(ui.value, &QLineEdit::editingFinished, this, [this]() { m_valueTyping.end(); });
    // An empty field waits for the next text; any other is marked exactly
    // where the variable keeps its last value.
    m_markValue = markRefusedField(ui.value, [this]() {
        return ui.value->text().isEmpty() ? QString()
                                          : constantFieldRefusal(ui.value->text(), m_set, pageAngles(m_page));
    });
    connect(ui.animate, &QPushButton::pressed, this, &RyVariableWidget::animate);
    connect(ui.animate, &QPushButton::clicked, this, &RyVariableWidget::_showAnimation);
}

void RyVariableWidget::setPage(RyGraphWidget* page)
{
    m_page = page;
    m_markValue();
}

void RyVariableWidget::setConstantSet(RyConstantSet* set)
{
    // Ticks of the former set would otherwise still reach this row and be matched by name alone.
    if (m_set)
        disconnect(m_set, &RyConstantSet::animateTick, this, &RyVariableWidget::animateTick);
    m_set = set;
    m_variable = set ? set->variable(m_index) : nullptr;
    if (set)
        connect(set, &RyConstantSet::animateTick, this, &RyVariableWidget::animateTick, Qt::UniqueConnection);
}

void RyVariableWidget::disconnectConstantSet()
{
    if (!m_set)
        return;
    disconnect(m_set, &RyConstantSet::animateTick, this, &RyVariableWidget::animateTick);
    m_set = nullptr;
    // A plain pointer to the set's variable: unlike the QPointer m_set it does not become null by
    // itself when its object is destroyed, which is why m_set is tested along with it.
    m_variable = nullptr;
}

void RyVariableWidget::setFor3D(bool in3D)
{
    ui.fromDot->setVisible(!in3D);
    ui.justDot->setVisible(!in3D);
    ui.upToDot->setVisible(!in3D);
    if (in3D) {
        ui.value->setEnabled(true);
        ui.valueSlider->setEnabled(true);
    }
    // loadWidget reads this flag; on leaving 3D the field and slider stay enabled or disabled as
    // they are until it runs.
    m_for3D = in3D;
}

void RyVariableWidget::setBackgroundColor(QColor& colour)
{
    setRowBackground(this, colour);
}

bool RyVariableWidget::_animated() const
{
    return m_set && m_variable && m_set->animatedName() == m_variable->name();
}

void RyVariableWidget::_placeSlider()
{
    // Needs m_variable, which both callers have checked. The range is set before the position,
    // because a slider clamps a new value to the range it has at that moment.
    const int top = variableSliderTop(m_variable->minimum(), m_variable->maximum(), m_variable->increment());
    ui.valueSlider->setRange(0, top);
    ui.valueSlider->setValue(
        variableSliderPosition(m_variable->value(), m_variable->minimum(), m_variable->increment(), top));
}

void RyVariableWidget::loadWidget()
{
    if (!m_set || !m_variable)
        return;
    // Loading shows the variable as it is: the edit's and the slider's
    // change handlers would write it back, put on the slider's grid.
    const QSignalBlocker quietValue(ui.value);
    const QSignalBlocker quietSlider(ui.valueSlider);
    showFieldText(ui.value, m_variable->valueFieldText());
    m_markValue();
    QPushButton* modes[] = { ui.normal, ui.addDot, ui.upToDot, ui.justDot, ui.fromDot };
    const int mode = m_variable->dotMode();
    if (mode >= 0 && mode < 5)
        modes[mode]->setChecked(true);
    const bool editable = mode != 0 || m_for3D;
    ui.value->setEnabled(editable);
    ui.valueSlider->setEnabled(editable);
    _placeSlider();
    // While this variable animates, the ticks write the edit.
    const bool animated = _animated();
    ui.animate->setChecked(animated);
    if (animated)
        ui.value->setEnabled(false);
    // moveSlider and sliderAction do nothing until a later handler sets the flag again.
    m_ready = false;
}

void RyVariableWidget::_showAnimation()
{
    // The press has already run animate(), but the release then toggles the checkable button by
    // itself; clicked comes after that toggle, so the state is put right here.
    ui.animate->setChecked(_animated());
}

void RyVariableWidget::_setMode(int mode)
{
    if (!m_set || !m_variable)
        return;
    m_variable->setDotMode(mode);
    loadWidget();
    emit variableChanged();
}

void RyVariableWidget::setNormal()
{
    if (!m_set || !m_variable)
        return;
    m_variable->setDotMode(0);
    loadWidget();
    // Unlike _setMode, this also ends the animation if it is this variable's; one running under
    // another name goes on.
    if (_animated())
        m_set->stopAnimation();
    emit variableChanged();
}

void RyVariableWidget::setAddDot()
{
    _setMode(1);
}

void RyVariableWidget::setUpToDot()
{
    _setMode(2);
}

void RyVariableWidget::setJustDot()
{
    _setMode(3);
}

void RyVariableWidget::setFromDot()
{
    _setMode(4);
}

void RyVariableWidget::sliderChanged(int position)
{
    qCDebug(ryControllerLog) << "sliderChanged" << position;
    if (m_set && m_variable && !m_set->animating()) {
        qCDebug(ryControllerLog) << "sliderChanged Update" << position;
        m_ready = false;
        m_variable->setFromSliderPos(position);
        // A changed text runs valueChanged before this call returns, so the variable is set a
        // second time, from the text, and variableChanged goes out from there as well as below.
        ui.value->setText(m_variable->valueText());
        emit variableChanged();
    }
    m_ready = true;
}

void RyVariableWidget::valueChanged(const QString& text)
{
    qCDebug(ryControllerLog) << "valueChanged" << text;
    if (m_set && m_variable && !m_set->animating()) {
        qCDebug(ryControllerLog) << "valueChanged Update" << text;
        // Called before the variable is changed, so that it is handed the value from before this
        // key.
        m_valueTyping.follow(ui.value, { m_variable->valueText(), m_variable->typedValue() });
        // A text that gives no number is refused, marked: the variable
        // keeps the value it had before the typing began, not the one an
        // earlier key gave it. An empty field waits for the next text.
        QString stored = constantValueText(text, m_set, pageAngles(m_page));
        RyTypedText typed(text, stored);
        const bool refused = stored.isEmpty() && !text.isEmpty();
        if (refused) {
            // With no remembered start, or with the variable still at it, there is nothing to give
            // back and no change to announce. Otherwise the start returns: with 5 stored, typing 2
            // stores 2, and a refused text after it puts 5 back.
            const auto& before = m_valueTyping.before();
            if (!before || before->first == m_variable->valueText()) {
                m_ready = true;
                return;
            }
            std::tie(stored, typed) = *before;
        }
        m_ready = false;
        m_variable->set(stored);
        m_variable->setTypedValue(typed);
        emit variableChanged();
        // Moving the slider puts the ui.value on the grid (sliderChanged),
        // which answers the typing rather than ending it; a refused text
        // stays in the field, marked.
        const QSignalBlocker quietSlider(refused ? ui.valueSlider : nullptr);
        // sliderChanged can write the field and so re-enter this method, whose follow() call works
        // on the same member; the copy keeps the start of the user's typing.
        const auto typing = m_valueTyping;
        if (!text.isEmpty())
            _placeSlider();
        m_valueTyping = typing;
    }
    m_ready = true;
}

void RyVariableWidget::moveSlider(int position)
{
    if (!m_ready)
        return;
    qCDebug(ryControllerLog) << "moveSlider" << position;
    qCDebug(ryControllerLog) << "moveSlider Update" << position;
    sliderChanged(position);
    m_ready = false;
}

void RyVariableWidget::sliderAction(int action)
{
    if (!m_ready)
        return;
    qCDebug(ryControllerLog) << "sliderAction " << action;
    qCDebug(ryControllerLog) << "sliderAction Update" << action;
    sliderChanged(ui.valueSlider->value());
    m_ready = true;
}

void RyVariableWidget::animate()
{
    if (!m_set || !m_variable)
        return;
    m_set->setAnimate(m_variable->name());
    // An animated variable draws its curve growing towards the point.
    if (m_set->animating() && m_variable->dotMode() == 0)
        m_variable->setDotMode(2);
    emit variableChanged();
    emit controlChanged();
    loadWidget();
}

void RyVariableWidget::animateTick(const QString& name)
{
    // The set's ticks reach each row bound to it, whatever name they carry; a row answers only its
    // own.
    if (!m_set || !m_variable || name != m_variable->name())
        return;
    m_ready = false;
    // This runs valueChanged, which does not store the text back as long as the set reports that
    // it is animating.
    ui.value->setText(m_variable->valueText());
    emit variableChanged();
    qCDebug(ryControllerLog) << "RyVariableWidget::animateTick emit variableChanged";
    m_ready = true;
}
