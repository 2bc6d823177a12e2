#pragma once

#include "dialogs/Ui_RyAScales3DPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionSpace3D;

// The "Scales 3D" page: the scales of the x, y and z axes of the 3D space in
// the options record it is given (the graph properties dialog's working
// copy): limits and steps as typed texts with their Auto boxes, the scale
// restriction (free or equal aspect), and the scale numbers' font and colour,
// shown from the x axis and written to all three.
//
// A click on an Auto box or a restriction button writes the whole page and
// fills it again, so the enabled fields follow at once; every other edit
// waits for the dialog's write-back.
class RyAScales3DPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use; without it
    // the page shows and stores nothing. `angleSystem` is the page's stored
    // angle unit (the plane options' AngleSystem, not owned; null: not
    // known), in which typed limits and steps are read. The controls stay
    // unfilled until updateWidgets().
    RyAScales3DPage(RyOptionSpace3D* options, const qint32* angleSystem, QWidget* parent = nullptr);

    RyOptionSpace3D* options() const { return m_options; }

public slots:
    // updateAxes(), then updateWidgets(), so the controls show what was
    // stored with their enabled states.
    void update() override;
    // The record into the controls; then which fields are enabled.
    void updateWidgets() override;
    // The controls into the record.
    void updateAxes();

private:
    Ui_RyAScales3DPage ui;
    RyOptionSpace3D* m_options;
    const qint32* m_angleSystem;
};
