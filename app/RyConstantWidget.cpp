#include "app/RyConstantWidget.h"

#include "app/ControllerSupport.h"
#include "app/WindowIcons.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"
#include "dialogs/TypedNumberFields.h"

#include <QIcon>
#include <QSignalBlocker>

// Slider moves closer together than this are left to sliderAction, in ms.
static const qint64 moveInterval = 50;
// A drag notifies the page at most once per this many ms (strictly more
// than 100 must have passed).
static const qint64 notifyInterval = 100;

RyConstantWidget::RyConstantWidget(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    ui.setupUi(this);
    initControllerIcons();
    ui.familyOfCurves->setIcon(lazyIcon(QStringLiteral(":/Constants/RyGFamilyUp.png")));
    ui.animate->setIcon(lazyIcon(QStringLiteral(":/Constants/RyGAnimateUp.png")));
    ui.valueSlider->setRange(-15, 15);
    ui.valueSlider->setValue(0);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    loadWidget();

    connect(ui.valueSlider, &QSlider::sliderPressed, this, &RyConstantWidget::startSlider);
    connect(ui.valueSlider, &QSlider::sliderMoved, this, &RyConstantWidget::moveSlider);
    connect(ui.valueSlider, &QSlider::sliderReleased, this, &RyConstantWidget::resetSlider);
    connect(ui.valueSlider, &QSlider::actionTriggered, this, &RyConstantWidget::sliderAction);
    connect(ui.animate, &QPushButton::pressed, this, &RyConstantWidget::animate);
    connect(ui.familyOfCurves, &QPushButton::pressed, this, &RyConstantWidget::drawFamily);
    connect(ui.animate, &QPushButton::clicked, this, &RyConstantWidget::_showChoices);
    connect(ui.familyOfCurves, &QPushButton::clicked, this, &RyConstantWidget::_showChoices);
    connect(ui.delta, &QLineEdit::textChanged, this, &RyConstantWidget::deltaChanged);
    connect(ui.value, &QLineEdit::textChanged, this, &RyConstantWidget::valueChanged);
    connect(ui.value, &QLineEdit::editingFinished, this, [this]() { m_valueTyping.end(); });
    connect(ui.delta, &QLineEdit::editingFinished, this, [this]() { m_deltaTyping.end(); });
    // Marked exactly where the constant keeps its last value.
    const auto markOf = [this](QLineEdit* edit) {
        return markRefusedField(
            edit, [this, edit]() { return constantFieldRefusal(edit->text(), m_set, pageAngles(m_page)); });
    };
    m_markValue = markOf(ui.value);
    m_markDelta = markOf(ui.delta);

    m_lastMove.start();
    m_lastNotify.start();
}

void RyConstantWidget::setPage(RyGraphWidget* page)
{
    m_page = page;
    m_markValue();
    m_markDelta();
}

void RyConstantWidget::setBackgroundColor(QColor& colour)
{
    setRowBackground(this, colour);
}

bool RyConstantWidget::containsFocus() const
{
    return ui.delta->hasFocus() || ui.value->hasFocus() || ui.valueSlider->hasFocus()
        || ui.familyOfCurves->hasFocus() || ui.animate->hasFocus();
}

void RyConstantWidget::setConstantSet(RyConstantSet* set)
{
    if (m_set)
        disconnect(m_set, &RyConstantSet::animateTick, this, &RyConstantWidget::animateTick);
    m_set = set;
    m_shownValue.reset();
    m_shownDelta.reset();
    if (!set)
        return;
    m_constant = set->constant(m_index);
    connect(set, &RyConstantSet::animateTick, this, &RyConstantWidget::animateTick, Qt::UniqueConnection);
}

void RyConstantWidget::disconnectConstantSet()
{
    if (!m_set)
        return;
    disconnect(m_set, &RyConstantSet::animateTick, this, &RyConstantWidget::animateTick);
    m_set = nullptr;
}

void RyConstantWidget::loadWidget()
{
    if (!m_constant)
        return;
    const RyConstantSet* set = m_constant->constantSet();
    {
        // Loading shows the constant as it is: the edits' change handlers
        // would make the shown value the centre of the constant's range.
        const QSignalBlocker quietValue(ui.value);
        const QSignalBlocker quietDelta(ui.delta);
        _showStored(ui.value, m_constant->valueFieldText(), m_shownValue);
        _showStored(ui.delta, m_constant->deltaFieldText(), m_shownDelta);
    }
    m_markValue();
    m_markDelta();
    _showChoices();
    const bool animated = set && set->animatedName() == m_constant->name();
    ui.value->setEnabled(!animated);
    ui.delta->setEnabled(!animated);
}

void RyConstantWidget::_showStored(QLineEdit* edit, const QString& fieldText, std::optional<QString>& shown)
{
    // The page loads the rows at every repaint, also between two keys: what
    // is being typed ("sqrt(", refused) stays under the cursor until the
    // constant changes otherwise.
    if (shown == fieldText)
        return;
    showFieldText(edit, fieldText);
    shown = fieldText;
}

void RyConstantWidget::_showChoices()
{
    const RyConstantSet* set = m_constant ? m_constant->constantSet() : nullptr;
    ui.familyOfCurves->setChecked(set && set->familyIndex() == m_index);
    ui.animate->setChecked(set && set->animatedName() == m_constant->name());
}

void RyConstantWidget::animateTick(const QString& name)
{
    if (!m_constant || name != m_constant->name())
        return;
    m_shownValue = m_constant->valueFieldText();
    ui.value->setText(*m_shownValue);
    emit constantChanged();
    qCDebug(ryControllerLog) << "RyConstantWidget::animateTick emit constantChanged";
}

void RyConstantWidget::startSlider()
{
    // The value as the constant stores it: the field may hold a text as
    // typed ("sqrt(2)") or one it refuses, which the exact fractions do not
    // read.
    if (m_constant)
        m_startText = m_constant->valueText();
    m_handlePressed = true;
}

QString RyConstantWidget::_steppedValue(int position) const
{
    // The step as the constant stores it, as startSlider takes the value.
    RyEExtendedFraction step(m_constant->deltaText());
    step.ScalarMultiple(position, nullptr);
    // Before the handle was ever pressed the start is the ui.value as it stands.
    RyEExtendedFraction sum(m_handlePressed ? m_startText : m_constant->valueText());
    sum.Add(step.Get());
    return sum.Get();
}

void RyConstantWidget::_applySliderValue(const QString& text)
{
    ui.value->setText(text);
    ui.value->repaint();
    m_constant->adjustValue(text);
    m_constant->setSavedValueText(text);
    m_shownValue = m_constant->valueFieldText();
}

void RyConstantWidget::moveSlider(int position)
{
    if (!m_constant)
        return;
    if (m_lastMove.elapsed() <= moveInterval || m_lastNotify.elapsed() <= moveInterval)
        return;
    _applySliderValue(_steppedValue(position));
    qCDebug(ryControllerLog) << "moveSlider" << position << ui.value->text();
    if (m_lastNotify.elapsed() > notifyInterval) {
        emit constantChanged();
        m_lastNotify.restart();
    }
    m_lastMove.restart();
    m_sliderReady = false;
}

void RyConstantWidget::sliderAction(int action)
{
    if (m_sliderReady && m_constant) {
        // The toolkit reports the action before it moves the slider: this is
        // the position before the action.
        _applySliderValue(_steppedValue(ui.valueSlider->value()));
        qCDebug(ryControllerLog) << "sliderAction" << action << ui.value->text();
        emit constantChanged();
        m_lastNotify.restart();
        m_lastMove.restart();
    }
    m_sliderReady = true;
}

void RyConstantWidget::resetSlider()
{
    ui.valueSlider->setValue(0);
}

void RyConstantWidget::drawFamily()
{
    if (!m_set)
        return;
    m_set->setFamily(m_index);
    emit constantChanged();
    emit controlChanged();
    loadWidget();
}

void RyConstantWidget::animate()
{
    if (!m_set || !m_constant)
        return;
    m_set->setAnimate(m_constant->name());
    emit constantChanged();
    emit controlChanged();
    loadWidget();
}

void RyConstantWidget::valueChanged(const QString& text)
{
    qCDebug(ryControllerLog) << "RyConstantWidget::valueChanged" << ui.value->text();
    if (!m_set || m_set->animating() || !m_constant)
        return;
    const auto current
        = std::make_tuple(m_constant->valueText(), m_constant->savedValueText(), m_constant->typedValue());
    m_valueTyping.follow(ui.value, current);
    // A text that gives no number is refused, marked: the constant keeps
    // the value it had before the typing began, not the one an earlier key
    // gave it. A text that reads is stored as the program's readers take
    // it, and kept as typed for the field.
    QString stored = constantValueText(text, m_set, pageAngles(m_page));
    QString saved = stored;
    RyTypedText typed(text, stored);
    if (stored.isEmpty()) {
        const auto& before = m_valueTyping.before();
        if (!before || *before == current)
            return;
        std::tie(stored, saved, typed) = *before;
    }
    m_constant->adjustValue(stored);
    m_constant->setSavedValueText(saved);
    m_constant->setTypedValue(typed);
    m_shownValue = m_constant->valueFieldText();
    m_sliderReady = false;
    emit constantChanged();
}

void RyConstantWidget::deltaChanged(const QString& text)
{
    qCDebug(ryControllerLog) << "deltaChanged" << text;
    if (!m_constant)
        return;
    m_deltaTyping.follow(ui.delta, { m_constant->deltaText(), m_constant->typedDelta() });
    // A refused step gives back the one before the typing began.
    const QString stored = constantValueText(text, m_set, pageAngles(m_page));
    const auto& before = m_deltaTyping.before();
    if (stored.isEmpty() && !before)
        return;
    const auto step = stored.isEmpty() ? *before : std::make_pair(stored, RyTypedText(text, stored));
    m_constant->setDeltaText(step.first);
    m_constant->setTypedDelta(step.second);
    m_shownDelta = m_constant->deltaFieldText();
}
