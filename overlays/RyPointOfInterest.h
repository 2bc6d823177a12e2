#pragma once

#include "core/RyPoint.h"

#include <QDebug>
#include <QObject>
#include <QVector>

// A notable point of a graph page, named by a kind code: an intercept,
// stationary point, inflection, discontinuity or asymptote of a curve, a
// crossing of two curves, or a hit record of what lies under the pointer.
//
// A copyable value: copying copies the fields and never the object base
// (each copy is a fresh, parentless object). The object base gives the kind
// names their translation context; the record has no signals or slots.
class RyPointOfInterest : public QObject
{
public:
    RyPointOfInterest() = default;
    RyPointOfInterest(const RyPointOfInterest& other);
    RyPointOfInterest& operator=(const RyPointOfInterest& other);
    ~RyPointOfInterest() override = default;

    bool operator==(const RyPointOfInterest& other) const;
    bool operator!=(const RyPointOfInterest& other) const { return !(*this == other); }

    // Position in plane coordinates.
    RyPoint point;
    // Kind code, 0 (no kind yet) to 38; for example 2 x intercept, 3 a
    // horizontal point not yet classified, 4 point of horizontal inflection,
    // 5 not found, 6 local maximum, 7 local minimum, 12 point of inflection,
    // 16 point discontinuity, 24 and 25 point on a function's curve.
    qint32 type = 0;
};

QDebug operator<<(QDebug debug, const RyPointOfInterest& poi);
