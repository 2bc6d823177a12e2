#pragma once

#include "app/Ui_RyVolumeRevolutionWidget.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QPointer>
#include <QWidget>

class QColor;
class RyConstant;
class RyConstantSet;

// The row of the constant controller panel for the constant v of the page's
// constant set: how many of the 36 sectors of every solid of revolution the
// page draws, with a slider over 0 to 36 and an animate button that sweeps v.
class RyVolumeRevolutionWidget : public QWidget
{
    Q_OBJECT
public:
    // The form; the panel reaches some of its widgets directly.
    Ui_RyVolumeRevolutionWidget ui;

    // `index` is 6, the set's constant v.
    RyVolumeRevolutionWidget(int index, QWidget* parent = nullptr);

    void setBackgroundColor(QColor& colour);
    // Binds the row to the set (not owned) and follows its animation ticks.
    void setConstantSet(RyConstantSet* set);
    RyConstantSet* constantSet() const { return m_set; }

signals:
    void constantChanged();
    void controlChanged();

public slots:
    void loadWidget();
    void animateTick(const QString& name);
    void disconnectConstantSet();
    void sliderChanged(int position);
    void animate();

private slots:
    // The button is never shown checked, also not after a click.
    void _uncheck();

private:
    // The slider position of v's value, clamped to the 36 sectors.
    int _sectorPosition() const;

    int m_index;
    QPointer<RyConstantSet> m_set;
    QPointer<RyConstant> m_constant;
};
