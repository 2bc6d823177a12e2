#pragma once

#include "dialogs/Ui_RyAAxes3DPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionSpace3D;

// The "Axes 3D" page: the look of the x, y and z axes of the 3D space in the
// options record it is given (the graph properties dialog's working copy):
// each axis's pen, whether its line, ticks and scale numbers are drawn, and
// its end title with font and colour; and the arrowheads, shown from the x
// axis and written to all three. Nothing else of the record is touched. The
// controls reach the record only when the dialog asks for a write-back.
class RyAAxes3DPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use; without it
    // the page shows and stores nothing. The controls stay unfilled until
    // updateWidgets().
    explicit RyAAxes3DPage(RyOptionSpace3D* options, QWidget* parent = nullptr);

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
    Ui_RyAAxes3DPage ui;
};
