#pragma once

#include "app/Ui_RyConstantController.h"
#include "core/RyConstantSet.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class RyConstantRangeWidget;
class RyConstantSet;
class RyConstantWidget;
class RyGraphWidget;
class RyVariableWidget;
class RyVolumeRevolutionWidget;

// The panel beside the graph with the controls of the selected page's
// constant set: a row for each constant a, b, c, d, m, k the page uses, the
// volume-of-revolution row while an integral is rotated about an axis, the
// animation speed and range row, and a row for each variable that drives a
// function. The rows read and write the set directly; the panel binds them,
// lays them out (by explicit geometry, 169 pixels wide) and funnels their
// notifications: a changed value leaves as constantChanged(), a changed
// animation or family choice makes every row reload. It stores nothing.
class RyConstantController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowWidth = 169;
    static constexpr int ConstantRowHeight = 56;
    static constexpr int VolumeRowHeight = 40;
    static constexpr int RangeRowHeight = 90;
    static constexpr int VariableRowHeight = 83;

    explicit RyConstantController(QWidget* parent = nullptr);

    // Binds the panel and every row to the set (not owned); null or the
    // bound set changes nothing.
    void setConstants(RyConstantSet* set);
    // Unbinds the rows that follow the set's ticks and forgets the set.
    void disconnectConstants();
    // Remembers the page (not owned); nothing is laid out here.
    void setGraphWidget(RyGraphWidget* page);
    // Shows, places and colours the rows for the bound page and sets the
    // panel's minimum size to 169 x the height they take.
    void updateLayout();
    // A constant row or the range row has the keyboard focus: the window
    // does not lay the panel out then, so a row being typed into stays put.
    bool containsFocus() const;

    RyConstantSet* constantSet() const { return m_set; }
    RyGraphWidget* graphWidget() const;
    RyConstantWidget* constantRow(int index) const;
    RyVariableWidget* variableRow(int index) const;
    RyVolumeRevolutionWidget* volumeRow() const { return m_volumeRow; }
    RyConstantRangeWidget* rangeRow() const { return m_rangeRow; }
    QLabel* constantsHeading() const { return m_constantsHeading; }
    QLabel* animationHeading() const { return m_animationHeading; }
    QLabel* variablesHeading() const { return m_variablesHeading; }
    QLabel* volumeHeading() const { return m_volumeHeading; }

    // The row colours (translucent over the white panel).
    static QColor lightGreen() { return QColor(0, 255, 0, 50); }
    static QColor darkGreen() { return QColor(0, 100, 0, 50); }
    static QColor blue() { return QColor(0, 0, 255, 50); }
    static QColor darkBlue() { return QColor(0, 0, 100, 50); }

signals:
    void constantChanged();

public slots:
    // Forwards a row's notification as constantChanged(), except before the
    // panel's first paint has finished and while it paints.
    void changeConstant();
    // Every row reloads from the bound set.
    void updateControls();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_RyConstantController ui;
    QLabel* _heading(const QString& text, const char* objectName);
    // Shows the heading at (0, y), 169 wide at its own height; the height.
    int _placeHeading(QLabel* heading, int y);

    QPointer<RyConstantSet> m_set;
    QPointer<RyGraphWidget> m_page;
    RyConstantWidget* m_constantRows[6];
    RyVariableWidget* m_variableRows[6];
    RyVolumeRevolutionWidget* m_volumeRow;
    RyConstantRangeWidget* m_rangeRow;
    QLabel* m_constantsHeading;
    QLabel* m_animationHeading;
    QLabel* m_variablesHeading;
    QLabel* m_volumeHeading;
    bool m_forwarding = false;
};
