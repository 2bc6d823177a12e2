#pragma once

// Shared by the tests of the 3D space and its elements: space options with
// ranges, and a space whose projection is the identity. Pages to lay a space
// out on are those of AxisTestPage.h.

#include "plot/RyOptionSpace3D.h"
#include "plot/RySpace3D.h"

#include "AxisTestPage.h"

#include <QString>

// Factory space options with the three ranges as texts.
inline RyOptionSpace3D spaceOptions(const QString& xMin, const QString& xMax, const QString& yMin,
    const QString& yMax, const QString& zMin, const QString& zMax)
{
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    o.SetSpace(xMin, xMax, yMin, yMax, zMin, zMax);
    return o;
}

inline RyOptionSpace3D spaceOptions()
{
    return spaceOptions(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("-10"),
        QStringLiteral("10"), QStringLiteral("-10"), QStringLiteral("10"));
}

// A space bound to options whose view maps world (x, y, z) to the screen
// point (x, y) with depth z: the elements' own arithmetic shows through
// unchanged. Never laid out, so its equalising factors stay 1.
struct FlatSpace {
    FlatSpace()
    {
        options.viewRight = RyVector3D(1, 0, 0);
        options.viewDown = RyVector3D(0, 1, 0);
        options.viewDepth = RyVector3D(0, 0, 1);
        space.options = &options;
    }
    FlatSpace(const FlatSpace&) = delete;
    FlatSpace& operator=(const FlatSpace&) = delete;

    RyOptionSpace3D options;
    RySpace3D space;
};
