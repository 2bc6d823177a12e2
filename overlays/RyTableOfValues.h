#pragma once

#include "canvas/RyGraphOverlay.h"

// A table of a function's values (its function index) placed on a graph page.
//
// So far the table holds its function only: its arguments, its values, its
// layout, its drawing and its hit test come with the table tool. Until then
// it is never valid, draws nothing and is never hit. Tables do not move with
// the arrow keys.
class RyTableOfValues : public RyGraphOverlay
{
public:
    RyTableOfValues() = default;
    ~RyTableOfValues() override = default;
    // Copies the function and the selected flag; the copy is not valid until
    // it is regenerated.
    RyTableOfValues& operator=(const RyTableOfValues& other);

    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    bool SelectRect(QRect rect) override;
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Does nothing.
    void MoveBy(double dx, double dy, double dz) override;
};
