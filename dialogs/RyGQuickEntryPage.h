#pragma once

#include "dialogs/RyFunctionEntryPage.h"
#include "dialogs/Ui_RyGQuickEntryPage.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyPlane5.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class RyGraphWidget;

// "Quick Entry", the page the 2D graph properties dialog opens on: the
// functions one per line (empty lines make no function), the axis labels
// and maxima, two five-stop sliders that set how far each axis reaches below
// zero, three axis presets, the inequation shading, the style of the
// function on the cursor's line, the angle unit, exact values and the grid,
// with a preview of the axes' shape and of the selected line typeset. It
// edits the dialog's working copy.
//
// The axis minima and steps are held by the page and reach the copy at the
// next commit (updateGraph), which update(), the presets, the sliders and the
// dialog (on leaving the page and on OK) run.
class RyGQuickEntryPage : public RyFunctionEntryPage
{
    Q_OBJECT

public:
    explicit RyGQuickEntryPage(RyGraphWidget* graph, QWidget* parent = nullptr);
    ~RyGQuickEntryPage() override;

    // Remembers `key` and reloads: a non-empty key becomes a new last line of
    // the function text, once, with the cursor at its end.
    void setFirstKey(QString key);

    // Minima from the typed maxima and the ratios, for each axis whose
    // maximum was typed or whose slider moved since the load (an axis as
    // stored keeps its stored minimum).
    void setMinFromRatios();
    // The sliders placed by the ratios.
    void resetSliders();

    double hRatio() const { return m_hRatio; }
    double vRatio() const { return m_vRatio; }
    const QString& xMinText() const { return m_xMinText; }
    const QString& yMinText() const { return m_yMinText; }
    const QString& xMajorText() const { return m_xMajorText; }
    const QString& xMinorText() const { return m_xMinorText; }
    const QString& yMajorText() const { return m_yMajorText; }
    const QString& yMinorText() const { return m_yMinorText; }
    QRect axesRect() const { return m_axesRect; }

public slots:
    // Commit, then reload.
    void update() override;
    void updateWidgets() override;
    // The selected line's style into default style min(line, 9), and the
    // shading brush in use.
    void updateDefaults() override;
    // Commit, then the preset of the plane options, then reload.
    void axesFree();
    void axesSquare();
    void axesTrig();
    // Writes the page into the copy.
    void updateGraph();
    void updateWidgetsFromSelected(int line) override;
    void updateWidgetsFromShading();
    void updateShadingFromWidgets();
    // A slider moved: the ratio, the minima, a commit and reload, and the
    // axes preview repainted.
    void horizontalslider(int value);
    void verticalslider(int value);
    // A maximum was typed: steps from it (pi steps check "Radians", degree
    // steps "Degrees", for the x axis only) and the minima; all change flags
    // up. Both read the edit, not the argument. A maximum that the axis
    // cannot read is marked and chooses nothing, gives back the unit that
    // its readable start chose, and a commit keeps that axis's stored range
    // and steps.
    void xMaxChanged(QString unused);
    void yMaxChanged(QString unused);

protected:
    void storeSelected(RyOptionFunction4& options) override;
    // The shape of the axes only, whatever the graph shows besides.
    void paintAxesPreview(QPainter* painter) override;

private:
    // A commit from a widget, unless the page is loading.
    void _updateFromWidget();
    // The angle unit chosen on the page, in which the typed maxima are read.
    RyAngleSystem _angles() const;
    // Another unit chosen: the minima made from the maxima and the marks of
    // the maxima follow.
    void _angleUnitChanged();
    void _applyPreset(void (RyOptionPlane5::*preset)());
    // Why the x or the y maximum is refused (typedMaximumRefusal), empty
    // when a commit stores it.
    QString _xMaxRefusal() const;
    QString _yMaxRefusal() const;

    Ui_RyGQuickEntryPage ui;
    QString m_firstKey;
    double m_hRatio = 1;
    // Mark the maximum fields again when a slider changes the ratio, which
    // decides whether the range made from a maximum runs forwards.
    std::function<void()> m_markXMax;
    std::function<void()> m_markYMax;
    double m_vRatio = 1;
    QString m_xMinText;
    QString m_yMinText;
    QString m_xMajorText;
    QString m_yMajorText;
    QString m_xMinorText;
    QString m_yMinorText;
    // Each axis shows its stored range until its maximum is typed or its
    // slider moved: a commit stores that range again as it is, whatever
    // ratio it makes.
    bool m_xAsStored = false;
    bool m_yAsStored = false;
    QRect m_axesRect;
    // Whether "Degrees" was chosen before a maximum being typed chose the
    // other unit ("pi" radians, "360" degrees); none when no typed maximum
    // chose one since the teacher last chose or the page was loaded. A
    // refused maximum ("pi+") gives that unit back, as it gives back its
    // steps: the readable start of a text must not stay applied.
    std::optional<bool> m_degreesBeforeTypedMaximum;
    // The axes preview: laid out and drawn afresh at every paint.
    RyOptionPlane5 m_previewOptions;
    RyPlane5 m_previewPlane;
};
