#pragma once

#include "core/NumberText.h"
#include "core/RyVector.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QPointF>

// A planar point of doubles (plane or screen coordinates).
//
// rx and ry are bound to this object's own x and y; copying copies the
// values only, never the binding.
class RyPoint
{
public:
    RyPoint()
        : x(0)
        , y(0)
        , rx(x)
        , ry(y)
    {
    }
    RyPoint(double px, double py)
        : x(px)
        , y(py)
        , rx(x)
        , ry(y)
    {
    }
    RyPoint(const QPointF& point)
        : x(point.x())
        , y(point.y())
        , rx(x)
        , ry(y)
    {
    }
    RyPoint(const RyPoint& other)
        : x(other.x)
        , y(other.y)
        , rx(x)
        , ry(y)
    {
    }
    RyPoint& operator=(const RyPoint& other)
    {
        x = other.x;
        y = other.y;
        return *this;
    }

    QPointF toQPointF() const { return QPointF(x, y); }

    // The vector from `other` to this point.
    RyVector operator-(const RyPoint& other) const { return RyVector(x - other.x, y - other.y); }
    RyPoint operator+(const RyVector& v) const { return RyPoint(x + v.dx, y + v.dy); }
    RyPoint operator-(const RyVector& v) const { return RyPoint(x - v.dx, y - v.dy); }
    RyPoint& operator+=(const RyVector& v)
    {
        x += v.dx;
        y += v.dy;
        return *this;
    }
    RyPoint& operator-=(const RyVector& v)
    {
        x -= v.dx;
        y -= v.dy;
        return *this;
    }

    // The two coordinates as doubles of the older archive layout (0 where the
    // data ends). Always true.
    bool loadAsV4(QDataStream& stream);

    bool operator==(const RyPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const RyPoint& other) const { return !(*this == other); }

    double x;
    double y;
    double& rx;
    double& ry;
};

// Orders by x alone: points with equal x are equivalent.
inline bool operator<(const RyPoint& a, const RyPoint& b)
{
    return a.x < b.x;
}

// Whether both coordinates are values (HasValue).
inline bool HasValue(const RyPoint& p)
{
    return HasValue(p.x) && HasValue(p.y);
}

double DistanceBetweenPoints(const RyPoint& a, const RyPoint& b);

QDataStream& operator<<(QDataStream& stream, const RyPoint& point);
QDataStream& operator>>(QDataStream& stream, RyPoint& point);
QDebug operator<<(QDebug debug, const RyPoint& point);

Q_DECLARE_METATYPE(RyPoint)
