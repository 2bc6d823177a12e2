#pragma once

#include "core/AngleSystem.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionPlane5.h"

// The two-dimensional coordinate system of a graph page. It keeps its own
// copy of the plane options and owns its x and y axes (none until the page
// lays the plane out).
class RyPlane5
{
public:
    RyPlane5() = default;
    RyPlane5(const RyPlane5&) = delete;
    virtual ~RyPlane5();
    // Copies the options, and the axes where both planes have them; the axes
    // themselves stay this plane's own.
    virtual RyPlane5& operator=(const RyPlane5& other);

    // The option AngleSystem when it is 0, 1 or 2; any other stored value
    // reads as degrees. Inline: every evaluation of a function asks it.
    RyAngleSystem AngleSystem() const
    {
        const int code = options.AngleSystem;
        return code == AS_RADIANS || code == AS_GRADS ? RyAngleSystem(code) : AS_DEGREES;
    }

    // The low end of the x range over which curves are drawn (the x axis'
    // drawMin()); the undefined number while the plane has no x axis.
    double xMin() const;

    RyOptionPlane5 options;
    RyAxis5* xAxis = nullptr; // owned
    RyAxis5* yAxis = nullptr; // owned
};

// The angle factor of a plane's unit; both factors 1 (radians) without a plane.
inline RyAngleFactor AngleFactorOf(const RyPlane5* plane)
{
    return plane ? RyAngleFactor::of(plane->AngleSystem()) : RyAngleFactor();
}
