/*
 * Works out a vector's length, scales and turns it in place, and passes it through data and debug
 * streams. MakeUnitVector() divides by length(), and rotate() uses it to prepare the axis. Each
 * rotation starts from copies of the old components, because a component already turned must not
 * feed into the next.
 */
#include "core/RyVector3D.h"

#include <cmath>

double RyVector3D::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void RyVector3D::MakeUnitVector()
{
    const double l = length();
    // Dividing by a zero length would make the components NaN.
    if (l == 0)
        return;
    x /= l;
    y /= l;
    z /= l;
}

void RyVector3D::rotateX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double oldY = y;
    const double oldZ = z;
    // Turns y towards z: (0, 1, 0) by pi/2 becomes (0, 0, 1).
    y = oldY * c - oldZ * s;
    z = oldZ * c + oldY * s;
}

void RyVector3D::rotateY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double oldX = x;
    const double oldZ = z;
    // Turns z towards x, so here the minus sign falls to z.
    x = oldX * c + oldZ * s;
    z = oldZ * c - oldX * s;
}

void RyVector3D::rotateZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double oldX = x;
    const double oldY = y;
    x = oldX * c - oldY * s;
    y = oldY * c + oldX * s;
}

void RyVector3D::rotate(RyVector3D axis, double angle)
{
    // The axis is a copy: scaling it leaves the caller's vector alone.
    axis.MakeUnitVector();
    const double ux = axis.x;
    const double uy = axis.y;
    const double uz = axis.z;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double w = 1 - c;
    const double oldX = x;
    const double oldY = y;
    const double oldZ = z;
    // About (0, 0, 1) by pi/2, (1, 0, 0) gets y = (0 - 1) * 1 = -1. A zero axis leaves only the c
    // terms, which scale the vector by c.
    x = (ux * ux * w + c) * oldX + (ux * uy * w + uz * s) * oldY + (ux * uz * w - uy * s) * oldZ;
    y = (ux * uy * w - uz * s) * oldX + (uy * uy * w + c) * oldY + (uy * uz * w + ux * s) * oldZ;
    z = (ux * uz * w + uy * s) * oldX + (uy * uz * w - ux * s) * oldY + (uz * uz * w + c) * oldZ;
}

QDataStream& operator<<(QDataStream& stream, const RyVector3D& vector)
{
    return stream << vector.x << vector.y << vector.z;
}

QDataStream& operator>>(QDataStream& stream, RyVector3D& vector)
{
    // Must keep the order in which operator<< writes.
    return stream >> vector.x >> vector.y >> vector.z;
}

QDebug operator<<(QDebug debug, const RyVector3D& vector)
{
    // Restores the caller's spacing, which nospace() changes.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyVector3D(" << vector.x << ", " << vector.y << ", " << vector.z << ')';
    return debug;
}
