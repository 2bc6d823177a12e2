#pragma once

#include "canvas/RyGraphOverlay.h"

class RySpace3D;

// One integral placed on a graph page: the region under a function (its
// function index) between two bounds, against an axis or against a second
// function, with its value and, turned about an axis, a solid of revolution.
//
// So far the integral holds its functions only: its bounds, its method, its
// regeneration, its drawing and its hit tests come with the integral tools.
// Until then it is never valid, draws nothing and is never hit.
class RyIntegralFunction : public RyGraphOverlay
{
public:
    RyIntegralFunction() = default;
    ~RyIntegralFunction() override = default;
    // Copies the functions and the selected flag; the copy is not valid until
    // it is regenerated.
    RyIntegralFunction& operator=(const RyIntegralFunction& other);

    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    bool SelectRect(QRect rect) override;
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    void MoveBy(double dx, double dy, double dz) override;
    // Detaches the integral from both functions and clears its valid flag.
    void Clear() override;
    // Whether the pointer's page pixel lies in the solid of revolution as the
    // space draws it.
    virtual bool AmIClose3D(RyAllFormatPoint& pointer, RySpace3D* space);

    // Rebuilds the solid of revolution from as many of its 36 sectors as the
    // constant v of the set says (all of them unless 0 <= v <= 36).
    void _regenerateRotate(RyGraphWidget* page, RyConstantSet* constants);

    // The region lies between the function and a second function.
    bool betweenFunctions = false;
    // Index of the second function in the page's function list; negative
    // when the region lies against an axis.
    qint32 secondIndex = -2;
};
