#pragma once

#include "dialogs/Ui_RyAGrid3DPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionSpace3D;

// The "Grid 3D" page: the grid of the 3D space in the options record it is
// given (the graph properties dialog's working copy): shown or not, on which
// of the xy, yz and xz planes, and the major and minor pens of x, y and z,
// which draw those planes' grids in that order. The point marks and the
// polar grid of 2D grids are left alone. No control is ever disabled.
// "Show Grid" stores the page at once; everything else reaches the record
// only when the dialog asks for a write-back.
class RyAGrid3DPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use; without it
    // the page shows and stores nothing. The controls stay unfilled until
    // updateWidgets().
    explicit RyAGrid3DPage(RyOptionSpace3D* options, QWidget* parent = nullptr);

    RyOptionSpace3D* options() const { return m_options; }

public slots:
    // updateAxes(), then updateWidgets(), so the controls show what was
    // stored.
    void update() override;
    // The record into the controls.
    void updateWidgets() override;
    // The controls into the record.
    void updateAxes();

private:
    RyOptionSpace3D* m_options;
    Ui_RyAGrid3DPage ui;
};
