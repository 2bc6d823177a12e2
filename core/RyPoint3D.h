#pragma once

#include "core/RyVector.h"
#include "core/RyVector3D.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

// A point in space.
//
// rx, ry and rz are bound to this object's own x, y and z; copying copies the
// values only, never the binding.
class RyPoint3D
{
public:
    RyPoint3D()
        : x(0)
        , y(0)
        , z(0)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyPoint3D(double px, double py, double pz)
        : x(px)
        , y(py)
        , z(pz)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyPoint3D(const RyVector3D& v)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyPoint3D(const RyPoint3D& other)
        : x(other.x)
        , y(other.y)
        , z(other.z)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyPoint3D& operator=(const RyPoint3D& other)
    {
        x = other.x;
        y = other.y;
        z = other.z;
        return *this;
    }

    RyVector3D operator-(const RyPoint3D& other) const
    {
        return RyVector3D(x - other.x, y - other.y, z - other.z);
    }
    RyPoint3D operator+(const RyVector3D& v) const { return RyPoint3D(x + v.x, y + v.y, z + v.z); }
    // Moves in x and y only; z stays.
    RyPoint3D operator+(const RyVector& v) const { return RyPoint3D(x + v.dx, y + v.dy, z); }

    bool operator==(const RyPoint3D& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const RyPoint3D& other) const { return !(*this == other); }

    double x;
    double y;
    double z;
    double& rx;
    double& ry;
    double& rz;
};

QDataStream& operator<<(QDataStream& stream, const RyPoint3D& point);
QDataStream& operator>>(QDataStream& stream, RyPoint3D& point);
QDebug operator<<(QDebug debug, const RyPoint3D& point);

Q_DECLARE_METATYPE(RyPoint3D)
