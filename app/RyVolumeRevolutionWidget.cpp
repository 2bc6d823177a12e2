/*
 * Ties a slider of 0 to 36 whole sectors to one constant of the set. A slider move is stored by
 * sliderChanged, also when loadWidget or animateTick makes the move, since neither blocks the
 * signal. setConstantSet has to come first, and loadWidget after it fills the form.
 */
#include "app/RyVolumeRevolutionWidget.h"

#include "app/ControllerSupport.h"
#include "app/WindowIcons.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QIcon>

// A solid of revolution is drawn in this many sectors.
static const int sectors = 36;

RyVolumeRevolutionWidget::RyVolumeRevolutionWidget(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    ui.setupUi(this);
    initControllerIcons();
    ui.animate->setIcon(lazyIcon(QStringLiteral(":/Constants/RyGAnimateUp.png")));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    connect(ui.valueSlider, &QSlider::valueChanged, this, &RyVolumeRevolutionWidget::sliderChanged);
    connect(ui.animate, &QPushButton::pressed, this, &RyVolumeRevolutionWidget::animate);
    connect(ui.animate, &QPushButton::clicked, this, &RyVolumeRevolutionWidget::_uncheck);
}

void RyVolumeRevolutionWidget::setBackgroundColor(QColor& colour)
{
    setRowBackground(this, colour);
}

void RyVolumeRevolutionWidget::setConstantSet(RyConstantSet* set)
{
    if (m_set)
        disconnect(m_set, &RyConstantSet::animateTick, this, &RyVolumeRevolutionWidget::animateTick);
    m_set = set;
    if (!set)
        return;
    m_constant = set->constant(m_index);
    connect(
        set, &RyConstantSet::animateTick, this, &RyVolumeRevolutionWidget::animateTick, Qt::UniqueConnection);
}

void RyVolumeRevolutionWidget::disconnectConstantSet()
{
    if (!m_set)
        return;
    disconnect(m_set, &RyConstantSet::animateTick, this, &RyVolumeRevolutionWidget::animateTick);
    m_set = nullptr;
}

int RyVolumeRevolutionWidget::_sectorPosition() const
{
    // v may hold any text; a value that is not a number, or one far outside
    // the sectors, must not be converted to int unclamped.
    const double v = m_constant->value();
    // Written as a negation so that NaN, for which every comparison is false, also gives 0.
    if (!(v > 0))
        return 0;
    // Fractions are cut off: 7.8 gives 7, while 40 gives 36.
    return v >= sectors ? sectors : int(v);
}

void RyVolumeRevolutionWidget::loadWidget()
{
    if (!m_set || !m_constant)
        return;
    ui.valueSlider->setRange(0, sectors);
    ui.valueSlider->setValue(_sectorPosition());
    ui.animate->setChecked(false);
}

void RyVolumeRevolutionWidget::_uncheck()
{
    // The press has run animate() already; clicked follows the toggle that the release makes, so
    // the button does not stay down.
    ui.animate->setChecked(false);
}

void RyVolumeRevolutionWidget::sliderChanged(int position)
{
    qCDebug(ryControllerLog) << "sliderChanged" << position;
    if (!m_constant)
        return;
    qCDebug(ryControllerLog) << "sliderChanged Update" << position;
    m_constant->setValue(position);
    emit constantChanged();
}

void RyVolumeRevolutionWidget::animate()
{
    if (!m_set)
        return;
    // The name is fixed here, while animateTick compares with the name of the constant at m_index;
    // the row follows its own animation only if that constant is v.
    m_set->setAnimate(QStringLiteral("v"));
    emit constantChanged();
    emit controlChanged();
    loadWidget();
}

void RyVolumeRevolutionWidget::animateTick(const QString& name)
{
    if (!m_constant || name != m_constant->name())
        return;
    ui.valueSlider->setValue(_sectorPosition());
    emit constantChanged();
    qCDebug(ryControllerLog) << "RyVolumeRevolutionWidget::animateTick emit variableChanged";
}
