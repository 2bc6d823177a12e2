/*
 * Answers which axis region or statistics record lies at a point, and which records a selection
 * rectangle encloses. The region builders turn floating-point coordinates into integer rectangles,
 * passing through one path that truncates, orders and limits the edges. Both point queries scan
 * their list from the start and stop at the first hit, so storage order decides between
 * overlapping entries. The record queries write to the caller's list only when something matches,
 * so its earlier content survives a miss.
 */
#include "plot/RyPlaneMouseRects.h"

#include "core/AngleSystem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// A number truncated toward zero and held within the region limit; NaN
// gives 0.
double heldEdge(double v)
{
    if (std::isnan(v))
        return 0;
    // Clamping comes before the caller's conversion to int, which is undefined for a double
    // outside the int range.
    return std::clamp(
        std::trunc(v), double(-RyPlaneMouseRects::RegionLimit), double(RyPlaneMouseRects::RegionLimit));
}

// The edges low..high of a normalised QRect: a span that runs backwards
// (high below low - 1) is turned round as QRect::normalized() does.
void normalise(double& low, double& high)
{
    // Edges are inclusive, so high == low - 1 is an empty span and stays as it is. For low 10 and
    // high 4 the result is 5..9, five pixels wide.
    if (high < low - 1) {
        const double l = high + 1;
        high = low - 1;
        low = l;
    }
}

QRect heldRect(double left, double top, double right, double bottom)
{
    // Ordering uses the full doubles; once held to the limit, two distant edges could be equal and
    // their direction lost.
    normalise(left, right);
    normalise(top, bottom);
    return QRect(
        QPoint(int(heldEdge(left)), int(heldEdge(top))), QPoint(int(heldEdge(right)), int(heldEdge(bottom))));
}

} // namespace

QRect RyPlaneMouseRects::region(double x, double y, double width, double height)
{
    const double left = std::trunc(x);
    const double top = std::trunc(y);
    // The -1 makes the last edge inclusive: x 2.7 and width 3.9 give 2..4, three pixels. A zero
    // width gives an empty span.
    return heldRect(left, top, left + std::trunc(width) - 1, top + std::trunc(height) - 1);
}

QRect RyPlaneMouseRects::regionBetween(double x1, double y1, double x2, double y2)
{
    return heldRect(std::trunc(x1), std::trunc(y1), std::trunc(x2), std::trunc(y2));
}

RyPlaneMouseRects::RyPlaneMouseRects()
{
    statRecords.reserve(3000);
}

RyAxisPlaneRegion RyPlaneMouseRects::GetAxisRegion(QPoint p) const
{
    for (int i = 0; i < RegionCount; ++i) {
        if (regions[i].contains(p))
            return RyAxisPlaneRegion(i);
    }
    return APR_NONE;
}

void RyPlaneMouseRects::AddToBoundingRect(QRect& bounds) const
{
    bounds = bounds.normalized();
    for (const QRect& region : regions)
        bounds = bounds.united(region.normalized());
}

QRect RyPlaneMouseRects::GetAxisRegionRect(RyAxisPlaneRegion r) const
{
    return r >= 0 && r < RegionCount ? regions[r] : QRect();
}

void RyPlaneMouseRects::drawRect(QPainter* painter, RyAxisPlaneRegion r) const
{
    if (!painter || r < 0 || r >= RegionCount)
        return;
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(regions[r]);
}

void RyPlaneMouseRects::drawRects(QPainter* painter) const
{
    if (!painter)
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(255, 0, 0, 128));
    for (const RySRegionRec& record : statRecords)
        painter->drawRect(record.rect);
}

bool RyPlaneMouseRects::GetStatRecAtPoint(QPoint p, RySRegionRecords& out) const
{
    for (const RySRegionRec& record : statRecords) {
        // A radius of exactly -1 marks a plain rectangle, a positive one a sector; any other value
        // never hits.
        const bool hit = record.radius == -1 ? record.rect.contains(QPointF(p))
                                             : record.radius > 0 && PtInSector(QPointF(p), record);
        if (hit) {
            out.items = { record };
            return true;
        }
    }
    return false;
}

bool RyPlaneMouseRects::PtInSector(QPointF p, const RySRegionRec& record)
{
    // The centre counts in whole pixels, truncated toward zero.
    const double dx = p.x() - std::trunc(record.rect.x());
    const double dy = p.y() - std::trunc(record.rect.y());
    // The centre has no direction: it belongs to no sector, whatever its angles.
    if (std::abs(dy) <= 1e-8 && std::abs(dx) <= 1e-8)
        return false;
    // Degrees clockwise on the screen (y grows downward), folded into (-270, 90].
    double angle = std::atan2(-dy, dx) * -DegreesPerRadian;
    if (angle > 90)
        angle -= 360;
    // For a sector, the rect's width and height hold its two bounding angles in degrees, in either
    // order. They are compared unfolded, so they must use the same scale as the angle above:
    // straight down is 90, left is -180.
    const double low = std::min(record.rect.width(), record.rect.height());
    const double high = std::max(record.rect.width(), record.rect.height());
    return low <= angle && angle <= high && record.radius >= std::sqrt(dx * dx + dy * dy);
}

void RyPlaneMouseRects::GetStatRecsInRect(const QRect& q, RySRegionRecords& out) const
{
    const QRect n = q.normalized();
    // The +1 restores the full pixel extent: columns 10..19 become 10.0 to 20.0.
    const QRectF area(n.left(), n.top(), n.right() - n.left() + 1, n.bottom() - n.top() + 1);
    bool emptied = false;
    for (const RySRegionRec& record : statRecords) {
        const QRectF& r = record.rect;
        if (!area.contains(QPointF(r.x(), r.y()))
            || !area.contains(QPointF(r.x() + r.width(), r.y() + r.height())))
            continue;
        if (!emptied) {
            out.items.clear();
            emptied = true;
        }
        out.items.append(record);
    }
}

bool RyPlaneMouseRects::operator==(const RyPlaneMouseRects& other) const
{
    for (int i = 0; i < RegionCount; ++i) {
        if (regions[i] != other.regions[i])
            return false;
    }
    return statRecords == other.statRecords;
}

QDebug operator<<(QDebug debug, const RyPlaneMouseRects& rects)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPlaneMouseRects(";
    for (int i = 0; i < RyPlaneMouseRects::RegionCount; ++i) {
        if (!rects.regions[i].isNull())
            debug << i << ": " << rects.regions[i] << ", ";
    }
    debug << rects.statRecords.size() << " statistic records)";
    return debug;
}
