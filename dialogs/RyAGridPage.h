#pragma once

#include "dialogs/Ui_RyAGridPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionPlane5;

// The "Grid" page: the grid of a 2D plane in the options record it is given
// (the graph properties dialog's working copy): shown or not, as lines or as
// point marks, the major and minor pens of x and y, the marker, size and
// colour of the major and minor points, and the polar grid with its number
// of rays. The z pens and the plane flags of 3D grids are left alone.
// "Show Grid", "Lines", "Points" and "Polar Grid" store the page at once and
// enable what the new choice draws with; everything else reaches the record
// only when the dialog asks for a write-back.
class RyAGridPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use; without it
    // the page shows and stores nothing. The controls stay unfilled until
    // updateWidgets().
    explicit RyAGridPage(RyOptionPlane5* options, QWidget* parent = nullptr);

    RyOptionPlane5* options() const { return m_options; }

public slots:
    // updateAxes(), then updateWidgets(), so the controls show what was
    // stored.
    void update() override;
    // The record into the controls, then the enabling of the controls from
    // the switches as shown.
    void updateWidgets() override;
    // The controls into the record, disabled ones included.
    void updateAxes();

private:
    void _enableBySwitches();

    RyOptionPlane5* m_options;
    Ui_RyAGridPage ui;
};
