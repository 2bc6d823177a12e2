#pragma once

#include "plot/RySRegionRec.h"
#include "plot/RySRegionRecords.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector>

class QPainter;

// The parts of a plane a mouse position can refer to. An axis counts as
// horizontal or vertical by its derived Vertical option; when several axes of
// one orientation are laid out into the same record, the last one's regions
// stand. The values are fixed; 0, 1, 3, 4 and 16 are written by no layout.
enum RyAxisPlaneRegion : int {
    APR_UNUSED_0 = 0,
    APR_UNUSED_1 = 1,
    // The square of side 2 x ShowOriginRadius about the screen point of (0, 0).
    APR_ORIGIN = 2,
    APR_UNUSED_3 = 3,
    APR_UNUSED_4 = 4,
    // Horizontal axis: the band along its line up to the arrowhead, one tick
    // length to each side; the arrowhead at the high end; the band of the
    // scale numbers; the middle title; the end title.
    APR_HORIZONTAL_LINE = 5,
    APR_HORIZONTAL_ARROW = 6,
    APR_HORIZONTAL_NUMBERS = 7,
    APR_HORIZONTAL_MID_TITLE = 8,
    APR_HORIZONTAL_END_TITLE = 9,
    // The same five of a vertical axis.
    APR_VERTICAL_LINE = 10,
    APR_VERTICAL_ARROW = 11,
    APR_VERTICAL_NUMBERS = 12,
    APR_VERTICAL_MID_TITLE = 13,
    APR_VERTICAL_END_TITLE = 14,
    // The screen rectangle spanned by the axes' value ranges.
    APR_PLOT_AREA = 15,
    APR_UNUSED_16 = 16,
    // No region: the answer of GetAxisRegion for a point outside all of them.
    APR_NONE = 17
};

// Where a layout left the parts of a plane that a mouse position could refer
// to: seventeen region rectangles in device pixels, written at every layout
// of the page's plane or space and by each axis they lay out, and a list of
// statistic regions (rectangles and circle sectors) with hit tests of their
// own. Each graph page owns one; measuring-only layouts use a temporary one.
// A plain value type: copying copies every member.
class RyPlaneMouseRects
{
public:
    static constexpr int RegionCount = 17;

    // Every region the null rectangle; no statistic records, with room for
    // 3000 reserved.
    RyPlaneMouseRects();

    // The smallest region index whose rectangle contains p, its right and
    // bottom edge rows included; APR_NONE when none does. A null region
    // contains no point.
    RyAxisPlaneRegion GetAxisRegion(QPoint p) const;
    // The rectangle of region r; the null rectangle for an index outside 0..16.
    QRect GetAxisRegionRect(RyAxisPlaneRegion r) const;
    // Outlines region r with the painter's pen and no brush.
    void drawRect(QPainter* painter, RyAxisPlaneRegion r) const;
    // Outlines every statistic record's rectangle, in order, in half-transparent
    // red and with no brush; the seventeen regions are not drawn.
    void drawRects(QPainter* painter) const;

    // The first statistic record hit by p: a rectangle record whose rectangle
    // contains p (edges included), or a sector record (radius above 0) for
    // which PtInSector holds. On a hit the result list holds exactly that
    // record and the answer is true; otherwise the list is left as it was.
    bool GetStatRecAtPoint(QPoint p, RySRegionRecords& out) const;
    // Whether p lies in the sector of the record: its angle from the centre
    // (whole pixels), in degrees clockwise on the screen and folded into
    // (-270, 90], lies between the two bounding angles, and its distance is at
    // most the radius. The centre itself is never in a sector.
    static bool PtInSector(QPointF p, const RySRegionRec& record);
    // Every record whose rectangle's two corners (x, y) and (x + width,
    // y + height) lie in q (normalised, right and bottom rows included), in
    // record order; sector records are tested by the same four numbers. The
    // list is emptied before the first record is added and left as it was
    // when none qualifies.
    void GetStatRecsInRect(const QRect& q, RySRegionRecords& out) const;

    // The region of the rectangle at (x, y) of the given width and height,
    // normalised as QRect(x, y, width, height).normalized() would be, with
    // each number truncated toward zero; the region between two corners,
    // whichever way round, as QRect(corner, corner).normalized() would be.
    // Both compute in doubles and hold every edge within RegionLimit pixels
    // of 0: sizes stored in documents and the screen points of far-off
    // values can be anything, and neither making a region nor its width or
    // height may overflow.
    static QRect region(double x, double y, double width, double height);
    static QRect regionBetween(double x1, double y1, double x2, double y2);
    static constexpr int RegionLimit = 1 << 29;

    // Unites `bounds` (normalized) with every region rectangle, each
    // normalized; null regions add nothing.
    void AddToBoundingRect(QRect& bounds) const;

    bool operator==(const RyPlaneMouseRects& other) const;
    bool operator!=(const RyPlaneMouseRects& other) const { return !(*this == other); }

    // Indexed by RyAxisPlaneRegion; normalised rectangles in device pixels.
    QRect regions[RegionCount];
    // Statistic regions in insertion order.
    QVector<RySRegionRec> statRecords;
};

QDebug operator<<(QDebug debug, const RyPlaneMouseRects& rects);
