#pragma once

#include "dialogs/RyFunctionEntryPage.h"
#include "dialogs/Ui_RyGFunctionsPage.h"

#include <QString>

class RyGraphWidget;

// "Function Properties" of the graph properties dialog, the same in 2D and
// 3D: the functions one per line (empty lines are empty functions), the full
// style of the function on the cursor's line (curve, marks, derivatives and
// their pens, point delta), the inequation shading and the angle unit, with
// a typeset preview of the selected line. It edits the dialog's working copy.
class RyGFunctionsPage : public RyFunctionEntryPage
{
    Q_OBJECT

public:
    // Fills the widgets once from `graph` before connecting them, so the
    // first fill rebuilds nothing.
    explicit RyGFunctionsPage(RyGraphWidget* graph, QWidget* parent = nullptr);
    ~RyGFunctionsPage() override;

    // The text the page itself last put into the box.
    const QString& lastFunctionText() const { return m_lastFunctionText; }

public slots:
    // Selected function, shading, function list and angle unit into the
    // copy, then the widgets reloaded.
    void update() override;
    // The text (when it differs from the one last set), the angle unit, the
    // selected function's widgets and the shading widgets.
    void updateWidgets() override;
    // The selected line's style into default style min(line, 9).
    void updateDefaults() override;
    // update() without the reload.
    void updateGraph();
    void updateWidgetsFromSelected(int line) override;
    void updateWidgetsFromShading();
    void updateShadingFromWidgets();

protected:
    void storeSelected(RyOptionFunction4& options) override;

private:
    // Puts the copy's list into the box when it differs from the last text.
    void _buildFunctionString();
    // The widget-triggered write-back: update() unless the page is loading.
    void _updateFromWidget();
    // The selected-function widgets into `options`; a point step the field
    // refuses stores `keptStep`.
    void _storeStyle(RyOptionFunction4& options, const QString& keptStep);

    Ui_RyGFunctionsPage ui;
    QString m_lastFunctionText;
    // The line whose point step the field shows, and the step that line had
    // when the field first showed it, which a refused step leaves in place:
    // the page writes back at every key, so the readable start of a refused
    // text ("2" of "2 3") must not stay.
    int m_pointStepLine = -1;
    QString m_openedPointStep;
};
