#pragma once

#include "core/RyLineDefinition.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QRect>

class RyPoint;

// A planar vector. Directions are measured on a plane whose y axis points
// down (the screen): the angle of (dx, dy) is atan2(-dy, dx), so angles grow
// anticlockwise as seen and lie in (-pi, pi].
//
// rdx and rdy are bound to this object's own dx and dy; copying copies the
// values only, never the binding.
class RyVector
{
public:
    RyVector()
        : dx(0)
        , dy(0)
        , rdx(dx)
        , rdy(dy)
    {
    }
    RyVector(double x, double y)
        : dx(x)
        , dy(y)
        , rdx(dx)
        , rdy(dy)
    {
    }
    RyVector(const RyVector& other)
        : dx(other.dx)
        , dy(other.dy)
        , rdx(dx)
        , rdy(dy)
    {
    }
    RyVector& operator=(const RyVector& other)
    {
        dx = other.dx;
        dy = other.dy;
        return *this;
    }

    double length() const;
    // Scales to length 1; a vector of length exactly 0 stays (0, 0).
    void MakeUnitVector();
    // The vector of the same direction and the given length (a negative
    // length reverses it); a vector of length 0 gives (0, 0).
    RyVector scaledTo(double newLength) const;
    RyVector operator*(double factor) const { return RyVector(dx * factor, dy * factor); }
    RyVector operator+(const RyVector& other) const { return RyVector(dx + other.dx, dy + other.dy); }
    RyVector operator-(const RyVector& other) const { return RyVector(dx - other.dx, dy - other.dy); }
    RyVector operator-() const { return RyVector(-dx, -dy); }
    // The anticlockwise turn from this vector to `other`, in (0, 6.283185307]
    // for non-zero vectors; the same direction gives 6.283185307, not 0.
    double ACWAngle(const RyVector& other) const;
    // 0 zero vector, 1 mostly right, 2 mostly left, 3 mostly up, 4 mostly down
    // (a diagonal counts as vertical).
    int ClassifyAngle() const;
    // Snaps the direction to the nearest multiple of `degrees`, keeping the
    // length. A step that is not positive leaves the vector unchanged.
    void roundAngle(int degrees);
    // The part of the line through p along this vector that lies between the
    // rectangle's edges: the start towards the right edge, the end towards the
    // left edge. A vector along an axis gives p twice.
    RyLineDefinition ConstrainedAdd(const RyPoint& p, const QRect& rect) const;

    // The two coordinates as doubles of the older archive layout (0 where the
    // data ends). Always true.
    bool loadAsV4(QDataStream& stream);

    bool operator==(const RyVector& other) const { return dx == other.dx && dy == other.dy; }
    bool operator!=(const RyVector& other) const { return !(*this == other); }

    double dx;
    double dy;
    double& rdx;
    double& rdy;
};

QDataStream& operator<<(QDataStream& stream, const RyVector& vector);
QDataStream& operator>>(QDataStream& stream, RyVector& vector);
QDebug operator<<(QDebug debug, const RyVector& vector);

Q_DECLARE_METATYPE(RyVector)
