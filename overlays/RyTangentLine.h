#pragma once

#include "canvas/RyGraphOverlay.h"

// A tangent, secant or normal drawn at a point of a function of the page (its
// function index).
//
// So far the tangent holds its function only: its point, its lines, its
// texts, its drawing and its hit test come with the tangent tool. Until then
// it is never valid, draws nothing and is never hit.
class RyTangentLine : public RyGraphOverlay
{
public:
    RyTangentLine() = default;
    ~RyTangentLine() override = default;
    // Copies the function and the selected flag; the copy is not valid until
    // it is regenerated.
    RyTangentLine& operator=(const RyTangentLine& other);

    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    bool SelectRect(QRect rect) override;
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    void MoveBy(double dx, double dy, double dz) override;
};
