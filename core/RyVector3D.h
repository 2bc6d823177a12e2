#pragma once

#include <QDataStream>
#include <QDebug>
#include <QMetaType>

// A vector in space. Rotations turn it in place; angles are in radians.
//
// rx, ry and rz are bound to this object's own x, y and z; copying copies the
// values only, never the binding.
class RyVector3D
{
public:
    RyVector3D()
        : x(0)
        , y(0)
        , z(0)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyVector3D(double vx, double vy, double vz)
        : x(vx)
        , y(vy)
        , z(vz)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyVector3D(const RyVector3D& other)
        : x(other.x)
        , y(other.y)
        , z(other.z)
        , rx(x)
        , ry(y)
        , rz(z)
    {
    }
    RyVector3D& operator=(const RyVector3D& other)
    {
        x = other.x;
        y = other.y;
        z = other.z;
        return *this;
    }

    double length() const;
    // Scales to length 1; a vector of length exactly 0 is left unchanged.
    void MakeUnitVector();

    void rotateX(double angle);
    void rotateY(double angle);
    void rotateZ(double angle);
    // About `axis` (scaled to unit length; a zero axis is used as it is). The
    // sense is opposite to rotateX/Y/Z: about (1, 0, 0) by a it turns as
    // rotateX(-a).
    void rotate(RyVector3D axis, double angle);

    bool operator==(const RyVector3D& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const RyVector3D& other) const { return !(*this == other); }

    double x;
    double y;
    double z;
    double& rx;
    double& ry;
    double& rz;
};

QDataStream& operator<<(QDataStream& stream, const RyVector3D& vector);
QDataStream& operator>>(QDataStream& stream, RyVector3D& vector);
QDebug operator<<(QDebug debug, const RyVector3D& vector);

Q_DECLARE_METATYPE(RyVector3D)
