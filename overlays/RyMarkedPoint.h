#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/RyPoint.h"
#include "overlays/RyOptionMarkedPoint.h"

#include <QString>

// The pixel radius within which the pointer is on a marked point: the square
// root of 10.
extern double MarkedPointSensitivity;

// A point marked on a graph page, free or attached to a function of the page
// (its function index), drawn with a marker of its own look and labelled with
// its coordinates.
//
// So far the point holds its look, its position and its parameter; placing
// it from its texts, regenerating, drawing and moving it come with the marked
// point tool. Until then it is never valid and draws nothing.
class RyMarkedPoint : public RyGraphOverlay
{
public:
    RyMarkedPoint() = default;
    ~RyMarkedPoint() override = default;
    // Copies function, look, parameter, position, selected and valid flags.
    RyMarkedPoint& operator=(const RyMarkedPoint& other);

    // "( x , y )" in graph units with up to 8 places, the locale's list
    // separator in place of the comma.
    QString PointString() const;
    // "t = " and the parameter with up to 8 places.
    QString ParameterString() const;

    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer's page pixel lies less than MarkedPointSensitivity
    // from the screen point.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle (edges included) holds the screen point,
    // truncated to whole pixels; deselected otherwise.
    bool SelectRect(QRect rect) override;
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    void MoveBy(double dx, double dy, double dz) override;

    RyOptionMarkedPoint options;
    // Curve parameter t of a point placed on the function itself.
    double parameter = 0;
    // Graph coordinates of the last regeneration.
    RyPoint point;
    // Page pixel coordinates of the last regeneration.
    RyPoint screenPoint;
};
