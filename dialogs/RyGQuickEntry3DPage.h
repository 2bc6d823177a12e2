#pragma once

#include "dialogs/RyFunctionEntryPage.h"
#include "dialogs/Ui_RyGQuickEntry3DPage.h"
#include "plot/RyOptionSpace3D.h"

#include <QRect>
#include <QString>

#include <functional>

class QLineEdit;
class QSlider;
class RyGraphWidget;

// "Quick Entry 3D", the page the graph properties dialog opens on for a
// graph in 3D: the functions one per line (empty lines make no function),
// the labels and maxima of the x, y and z axes of the 3D space with a
// five-stop ratio slider each, the style of the function on the cursor's
// line, the angle unit, how surfaces are drawn (shaded with an opacity, or
// contour lines, and the number of divisions) and the grid, with a preview
// of the three axes and of the selected line typeset. It edits the dialog's
// working copy; every slider move and every typed maximum commits the whole
// page at once, except a maximum that the axis cannot read, which stays in
// its field, marked, while that axis keeps its stored range.
class RyGQuickEntry3DPage : public RyFunctionEntryPage
{
    Q_OBJECT

public:
    // The axes in the order of their arrays.
    enum Axis { X = 0, Y = 1, Z = 2 };

    explicit RyGQuickEntry3DPage(RyGraphWidget* graph, QWidget* parent = nullptr);
    ~RyGQuickEntry3DPage() override;

    // As on the 2D page: a non-empty key becomes a new last line, once.
    void setFirstKey(QString key);
    void setMinFromRatios();
    void resetSliders();

    double ratio(Axis axis) const { return m_axes[axis].ratio; }
    const QString& minText(Axis axis) const { return m_axes[axis].minText; }
    const QString& majorText(Axis axis) const { return m_axes[axis].majorText; }
    const QString& minorText(Axis axis) const { return m_axes[axis].minorText; }
    QRect axesRect() const { return m_axesRect; }

public slots:
    void update() override;
    void updateWidgets() override;
    // The selected line's curve style into default style min(line, 9).
    void updateDefaults() override;
    void updateGraph();
    void updateWidgetsFromSelected(int line) override;
    void xSlider(int value);
    void ySlider(int value);
    void zSlider(int value);
    void xMaxChanged(QString unused);
    void yMaxChanged(QString unused);
    void zMaxChanged(QString unused);

protected:
    void storeSelected(RyOptionFunction4& options) override;
    // The shape of the axes only, whatever the graph shows besides.
    void paintAxesPreview(QPainter* painter) override;

private:
    // What the page holds of one axis until the commit, and its widgets.
    struct AxisState {
        QSlider* slider = nullptr;
        QLineEdit* label = nullptr;
        QLineEdit* maximum = nullptr;
        double ratio = 1;
        QString minText;
        QString majorText;
        QString minorText;
        // The axis shows its stored range until its maximum is typed or its
        // slider moved: a commit stores that range again as it is, whatever
        // ratio it makes, and the minimum does not follow the ratio.
        bool asStored = false;
        // Marks the maximum field again: the ratio decides whether the range
        // made from it runs forwards.
        std::function<void()> markMaximum;
        // Why the typed maximum is refused on a page in `angles`; empty
        // when it is stored.
        QString refusal(RyAngleSystem angles) const;
    };

    // The angle unit chosen on the page, in which the typed maxima are read.
    RyAngleSystem _angles() const;
    // Another unit chosen: the minima made from the maxima and the marks of
    // the maxima follow.
    void _angleUnitChanged();

    RyOptionAxis5& _spaceAxis(Axis axis) const;
    void _sliderMoved(Axis axis, int value);
    void _maximumTyped(Axis axis);

    Ui_RyGQuickEntry3DPage ui;
    QString m_firstKey;
    AxisState m_axes[3];
    QRect m_axesRect;
    // The axes preview options; a fresh space draws them at every paint.
    RyOptionSpace3D m_previewOptions;
};
