/*
 * Moves values both ways between the row's controls and the constant set. A slider or button
 * handler writes to the set, calls loadWidget() to show what the set now holds, and then emits
 * needUpdate(). Loading can itself move a slider and re-enter its handler; this ends because
 * QSlider emits valueChanged() only when its value really changes.
 */
#include "app/RyConstantRangeWidget.h"

#include "app/ControllerSupport.h"
#include "app/WindowIcons.h"
#include "core/RyConstantSet.h"

#include <QIcon>

RyConstantRangeWidget::RyConstantRangeWidget(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    initControllerIcons();
    ui.reverseAnimation->setIcon(lazyIcon(QStringLiteral(":/Constants/TwoWay.png")));
    ui.showGraduatedFamilyCurves->setIcon(lazyIcon(QStringLiteral(":/Constants/RyGFamilyGraded.png")));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Speed 1 (750 ms a step) is too slow to show a class; the slider starts at 2.
    ui.speed->setRange(RyConstantSet::MinimumOfferedSpeed, RyConstantSet::MaximumSpeed);
    ui.range->setRange(RyConstantSet::MinimumSteps, RyConstantSet::MaximumSteps);

    // Connected after the ranges are set, so a slider value that setRange() has to clamp reaches
    // no handler.
    connect(ui.reverseAnimation, &QPushButton::clicked, this, &RyConstantRangeWidget::toggleReverse);
    connect(ui.showGraduatedFamilyCurves, &QPushButton::clicked, this, &RyConstantRangeWidget::toggleGraded);
    connect(ui.speed, &QSlider::valueChanged, this, &RyConstantRangeWidget::updateSpeedSlider);
    connect(ui.range, &QSlider::valueChanged, this, &RyConstantRangeWidget::updateRangeSlider);
}

void RyConstantRangeWidget::setBackgroundColor(QColor& colour)
{
    setRowBackground(this, colour);
}

bool RyConstantRangeWidget::containsFocus() const
{
    return ui.speed->hasFocus() || ui.range->hasFocus() || ui.showGraduatedFamilyCurves->hasFocus()
        || ui.reverseAnimation->hasFocus();
}

// Nothing is loaded here: the row shows the old values until loadWidget() is called.
void RyConstantRangeWidget::setConstantSet(RyConstantSet* set)
{
    m_set = set;
}

void RyConstantRangeWidget::loadWidget()
{
    if (!m_set)
        return;
    // Each icon shows the mode in force, not the one a click would bring.
    ui.reverseAnimation->setIcon(lazyIcon(m_set->reverse() ? QStringLiteral(":/Constants/TwoWay.png")
                                                           : QStringLiteral(":/Constants/OneWay.png")));
    ui.showGraduatedFamilyCurves->setIcon(
        lazyIcon(m_set->graded() ? QStringLiteral(":/Constants/RyGFamilyGraded.png")
                                 : QStringLiteral(":/Constants/RyGFamilySolid.png")));
    // Either may move its slider, whose handler writes the slider's value
    // back into the set and reloads this row again.
    ui.speed->setValue(m_set->speed());
    ui.range->setValue(m_set->steps());
    // Read after both sliders have been set, since their handlers may just have written to the
    // set.
    ui.rangeInfo->setText(m_set->rangeString());
    // While the volume of revolution sweeps, there is no ui.range or family.
    const bool rangeShown = m_set->animatedName() != QLatin1String("v");
    ui.label_2->setVisible(rangeShown);
    ui.range->setVisible(rangeShown);
    ui.rangeInfo->setVisible(rangeShown);
    ui.showGraduatedFamilyCurves->setVisible(rangeShown);
}

// The argument is ignored in favour of the slider's own value, so a direct call with another
// number stores what the slider shows.
void RyConstantRangeWidget::updateSpeedSlider(int value)
{
    Q_UNUSED(value);
    if (!m_set)
        return;
    m_set->setSpeed(ui.speed->value());
    loadWidget();
    emit needUpdate();
}

void RyConstantRangeWidget::updateRangeSlider(int value)
{
    Q_UNUSED(value);
    if (!m_set)
        return;
    // Stored before the reload, because loadWidget() sets the slider from the set and would
    // otherwise pull it back to the old step count.
    m_set->setSteps(ui.range->value());
    loadWidget();
    emit needUpdate();
}

void RyConstantRangeWidget::toggleReverse()
{
    if (!m_set)
        return;
    // The set holds the only copy of the mode, so the flip starts from its present value; the
    // reload then changes the icon.
    m_set->setReverse(!m_set->reverse());
    loadWidget();
    emit needUpdate();
}

void RyConstantRangeWidget::toggleGraded()
{
    if (!m_set)
        return;
    // Setting an icon emits no clicked(), so unlike the sliders this reload cannot call its own
    // handler again.
    m_set->setGraded(!m_set->graded());
    loadWidget();
    emit needUpdate();
}
