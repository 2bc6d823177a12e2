#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/RyPoint.h"
#include "overlays/RyOptionGraphRuler.h"

#include <QString>

// A measuring line on a graph page between a start and a finish point, each
// free or attached to a function of the page: the start to the function of
// the function index, the finish to finishFunction.
//
// So far the ruler holds its look, its ends and its length; placing the ends
// from their texts, regenerating, drawing and dragging come with the ruler
// tool. Until then it is never valid and draws nothing. Rulers do not move
// with the arrow keys and never report a constant.
class RyGraphRuler : public RyGraphOverlay
{
public:
    RyGraphRuler() = default;
    ~RyGraphRuler() override = default;
    // Copies both functions, the look, the bounding rectangle and the valid
    // flag; not the selected flag nor the ends' points.
    RyGraphRuler& operator=(const RyGraphRuler& other);

    // The distance between the ends in graph units, as exact(distance, 3,
    // exact): "0" up to 0.001, an exact form when `exact` finds one, else up
    // to 3 places. `exact` counts only when both ends are attached.
    QString length(bool exact) const;

    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer's page pixel lies less than 5 pixels from the line
    // between the screen ends, and not beyond them.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle (edges included) holds both screen ends,
    // truncated to whole pixels; deselected otherwise.
    bool SelectRect(QRect rect) override;
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Does nothing.
    void MoveBy(double dx, double dy, double dz) override;

    RyOptionGraphRuler options;
    // Index of the function the finish is attached to; -1 when free.
    qint32 finishFunction = -1;
    // Graph coordinates of the ends after the last regeneration.
    RyPoint startPoint;
    RyPoint finishPoint;
    // Page pixel coordinates of the ends after the last regeneration.
    RyPoint startScreenPoint;
    RyPoint finishScreenPoint;
};
