#pragma once

#include "dialogs/Ui_RyAScalesPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionPlane5;

// The "Scales" page: the scales of the x and y axes of a 2D plane in the
// options record it is given (the graph properties dialog's working copy):
// limits and steps as typed texts with their Auto boxes, the logarithmic
// switches, the scale restriction with the fixed scale's millimetres per
// unit (0.001 to 10000, marked outside), and the scale numbers' font, colour
// and broken scales, shown from the x axis and written to both. The
// supplementary axis is left alone.
//
// A click on an Auto box or a restriction button writes the whole page and
// fills it again, so the enabled fields follow at once; every other edit
// waits for the dialog's write-back.
class RyAScalesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use; without it
    // the page shows and stores nothing. The controls stay unfilled until
    // updateWidgets().
    explicit RyAScalesPage(RyOptionPlane5* options, QWidget* parent = nullptr);

    RyOptionPlane5* options() const { return m_options; }

public slots:
    // updateAxes(), then updateWidgets(), so the controls show what was
    // stored with their enabled states.
    void update() override;
    // The record into the controls; then which fields are enabled.
    void updateWidgets() override;
    // The controls into the record.
    void updateAxes();

private:
    void _enableFields();

    Ui_RyAScalesPage ui;
    RyOptionPlane5* m_options;
};
