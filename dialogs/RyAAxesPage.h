#pragma once

#include "dialogs/Ui_RyAAxesPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionPlane5;

// The "Axes" page: the look of the x and y axes of a 2D plane in the options
// record it is given (the graph properties dialog's working copy): each
// axis's pen, whether its line, ticks and scale numbers are drawn, its end
// and mid titles with their fonts and colours; the origin mark; and the
// arrowheads, shown from the x axis and written to both. Nothing else of the
// record is touched, the supplementary axis included. The controls reach the
// record only when the dialog asks for a write-back.
class RyAAxesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use; without it
    // the page shows and stores nothing. The controls stay unfilled until
    // updateWidgets().
    explicit RyAAxesPage(RyOptionPlane5* options, QWidget* parent = nullptr);

    RyOptionPlane5* options() const { return m_options; }

public slots:
    // updateAxes(), then updateWidgets(), so the controls show what was
    // stored.
    void update() override;
    // The record into the controls.
    void updateWidgets() override;
    // The controls into the record.
    void updateAxes();

private:
    RyOptionPlane5* m_options;
    Ui_RyAAxesPage ui;
};
