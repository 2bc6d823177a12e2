#pragma once

#include <QDebug>
#include <QRectF>

// One statistic region of a plane's mouse regions: a rectangle, or a circle
// sector given by its centre, two bounding angles and a radius.
struct RySRegionRec {
    // Rectangle record: the rectangle in screen pixels. Sector record: x and y
    // are the centre, width and height the two bounding angles in degrees,
    // measured clockwise on the screen, in either order.
    QRectF rect;
    // Carried with the record for its owner; never interpreted here.
    int value1 = 0;
    int value2 = 0;
    // -1 a rectangle record; above 0 a sector of this radius in pixels; any
    // other value a record that no point hits.
    int radius = -1;

    bool operator==(const RySRegionRec& other) const
    {
        return rect == other.rect && value1 == other.value1 && value2 == other.value2
            && radius == other.radius;
    }
    bool operator!=(const RySRegionRec& other) const { return !(*this == other); }
};

inline QDebug operator<<(QDebug debug, const RySRegionRec& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RySRegionRec(" << record.rect << ", " << record.value1 << ", " << record.value2
                    << ", radius " << record.radius << ')';
    return debug;
}
