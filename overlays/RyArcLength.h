#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/RyPoint.h"
#include "overlays/RyOptionGraphArcLength.h"

#include <QPoint>

// The length of a stretch of the curve of a function of the page (its
// function index) between a start and a stop x.
//
// So far the arc length holds its look, its ends, its middle and its length;
// measuring, drawing, hit testing and dragging come with the arc length tool.
// Until then it is never valid, draws nothing and is never hit. Arc lengths
// do not move with the arrow keys.
class RyArcLength : public RyGraphOverlay
{
public:
    RyArcLength() = default;
    ~RyArcLength() override = default;
    // Copies the function, the ends, the look, the bounding rectangle and the
    // valid flag; not the selected flag, the length nor the middle.
    RyArcLength& operator=(const RyArcLength& other);

    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    bool SelectRect(QRect rect) override;
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Does nothing.
    void MoveBy(double dx, double dy, double dz) override;

    RyOptionGraphArcLength options;
    // (start x, function value there) and (stop x, function value there)
    // from the last measurement, graph units.
    RyPoint startPoint;
    RyPoint stopPoint;
    // Sum of the chord lengths, graph units.
    double arcLength = 0;
    // The curve point at the mean of start and stop x, and its page pixel.
    RyPoint middlePoint;
    QPoint middlePixel;
};
