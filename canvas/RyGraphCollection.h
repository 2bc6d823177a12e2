#pragma once

#include "canvas/RyGraphicCollection.h"

// The document of graph pages as the main window shows it: the page
// collection, with the pointer tracked, no context menu and the display
// factor kept at 1.0. The wheel and resizes go to the selected page.
class RyGraphCollection : public RyGraphicCollection
{
    Q_OBJECT

public:
    explicit RyGraphCollection(QWidget* parent = nullptr);
    ~RyGraphCollection() override = default;

    // Appends and selects the page, and lets the focus moves its input
    // controller reports reach movingFocus().
    void addGraphic(RyGraphicBase* page) override;

protected:
    // To the selected page only; nothing without one.
    void wheelEvent(QWheelEvent* event) override;
    // To the selected page, then the widget's own handling.
    void resizeEvent(QResizeEvent* event) override;
};
