/*
 * Holds a segment as a plain value that can be compared, printed and stored in a QVariant.
 */
#pragma once

#include <QDebug>
#include <QMetaType>
#include <QPointF>

// A segment given by its two end points (plain coordinate pairs).
class RyLineDefinition
{
public:
    RyLineDefinition() = default;
    RyLineDefinition(const QPointF& startPoint, const QPointF& endPoint)
        : start(startPoint)
        , end(endPoint)
    {
    }

    double length() const;

    // Direction counts: the same segment with its ends swapped compares unequal, although its
    // length is the same.
    bool operator==(const RyLineDefinition& other) const { return start == other.start && end == other.end; }
    bool operator!=(const RyLineDefinition& other) const { return !(*this == other); }

    QPointF start;
    QPointF end;
};

QDebug operator<<(QDebug debug, const RyLineDefinition& line);

Q_DECLARE_METATYPE(RyLineDefinition)
