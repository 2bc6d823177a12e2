/*
 * Draws a marker by preparing a pen and brush, setting them on the painter and passing a centre
 * and a drawing unit to one of the shape methods. The prepared tools are cached between calls and
 * derived again when the caller's pen or brush differs from the last one seen. The shape methods
 * are static and hold no state, so they rely on whatever pen and brush the painter has when they
 * are called.
 */
#include "core/RyPointMark1.h"

#include "core/Painting.h"

#include <QLine>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace
{

// Markers are drawn only strictly inside 0 < x, y < MarkerLimit pixels.
constexpr double MarkerLimit = 50000;
// The outline of every marker, in points.
constexpr double OutlinePoints = 0.75;

} // namespace

void RyPointMark1::_updateDrawingTools()
{
    // The flag forces the first build, since a default pen and brush would otherwise match the
    // default sources and leave the tools underived.
    if (m_toolsValid && pen.qPen() == m_sourcePen && brush == m_sourceBrush)
        return;
    m_sourcePen = pen.qPen();
    m_sourceBrush = brush;
    // Works on a copy, so the caller's pen keeps its own width.
    RyPen outline = pen;
    outline.setWidthF(OutlinePoints);
    m_drawPen = outline.qPen();
    // A dashed pen still gives an unbroken outline, and the brush below is likewise filled
    // whatever its pattern.
    m_drawPen.setStyle(Qt::SolidLine);
    m_drawBrush = brush;
    m_drawBrush.setStyle(Qt::SolidPattern);
    m_toolsValid = true;
}

void RyPointMark1::Draw(QPainter* painter, const RyPoint& at, RyPointType type, double scale)
{
    // Written as a negated range test so that a coordinate that is not a number is rejected too:
    // every comparison with it is false.
    if (!painter || !(at.x > 0 && at.x < MarkerLimit && at.y > 0 && at.y < MarkerLimit))
        return;
    _updateDrawingTools();
    painter->setPen(m_drawPen);
    painter->setBrush(m_drawBrush);
    // Comes after the pen and brush are set, so an infinite or undefined scale draws no shape but
    // still changes the painter.
    if (!std::isfinite(scale))
        return;

    const QPointF centre(at.x, at.y);
    // A scale of 10 gives a unit of 2: the arms of a plus then reach 7 pixels and a square has
    // sides of 8.
    const double u = scale / 5;
    const QSizeF unit(u, u);
    switch (type) {
    case PointNone:
        return;
    case PointPlus:
        Cross(painter, centre, unit);
        return;
    case PointCircle:
        Circle(painter, centre, unit);
        return;
    case PointCross:
        Ex(painter, centre, unit);
        return;
    case PointSquare:
        Square(painter, centre, unit);
        return;
    case PointDiamond:
        Diamond(painter, centre, unit);
        return;
    case PointStar:
        Cross(painter, centre, unit);
        Ex(painter, centre, unit);
        return;
    case PointWhiteCircle: {
        static const QBrush white(Qt::white, Qt::SolidPattern);
        // Replaces the fill on the painter only; the cached brush is untouched and is set again by
        // the next marker.
        painter->setBrush(white);
        Circle(painter, centre, unit);
        return;
    }
    case PointHollowCircle: {
        static const QBrush transparent(Qt::transparent, Qt::SolidPattern);
        painter->setBrush(transparent);
        Circle(painter, centre, unit);
        return;
    }
    case PointDot:
    case PointDot2:
    default:
        Dot(painter, centre, unit);
        return;
    }
}

void RyPointMark1::drawPoints(
    QPainter* painter, const QVector<RyPoint>& points, RyPointType type, double scale)
{
    for (const RyPoint& p : points)
        Draw(painter, p, type, scale);
}

void RyPointMark1::Cross(QPainter* painter, QPointF centre, QSizeF unit)
{
    // The width alone sets the reach of all four arms; the unit's height is not used.
    const double r = 3.5 * unit.width();
    const double x = centre.x();
    const double y = centre.y();
    // The arms share this one pixel centre and reuse its x or y, which keeps them exactly
    // horizontal and vertical.
    const QPoint c(RyPixel(x), RyPixel(y));
    const QLine arms[4] = {
        QLine(c, QPoint(RyPixel(x - r), c.y())),
        QLine(c, QPoint(c.x(), RyPixel(y - r))),
        QLine(c, QPoint(RyPixel(x + r), c.y())),
        QLine(c, QPoint(c.x(), RyPixel(y + r))),
    };
    painter->drawLines(arms, 4);
}

void RyPointMark1::Dot(QPainter* painter, QPointF centre, QSizeF unit)
{
    safeDrawEllipse(painter, centre, RyPixel(2 * unit.width()), RyPixel(2 * unit.height()));
}

void RyPointMark1::Circle(QPainter* painter, QPointF centre, QSizeF unit)
{
    safeDrawEllipse(painter, centre, RyPixel(4 * unit.width()), RyPixel(4 * unit.height()));
}

void RyPointMark1::Ex(QPainter* painter, QPointF centre, QSizeF unit)
{
    // Made whole before it is added, so each diagonal starts from the same whole offset on both
    // axes.
    const double g = RyPixel(3 * unit.width()); // whole pixels
    const double x = centre.x();
    const double y = centre.y();
    const QPoint c(RyPixel(x), RyPixel(y));
    const QLine arms[4] = {
        QLine(c, QPoint(RyPixel(x - g), RyPixel(y - g))),
        QLine(c, QPoint(RyPixel(x + g), RyPixel(y + g))),
        QLine(c, QPoint(RyPixel(x + g), RyPixel(y - g))),
        QLine(c, QPoint(RyPixel(x - g), RyPixel(y + g))),
    };
    painter->drawLines(arms, 4);
}

void RyPointMark1::Square(QPainter* painter, QPointF centre, QSizeF unit)
{
    const double w = unit.width();
    const double h = unit.height();
    // The size is converted apart from the corner, so it does not vary with the fraction in the
    // centre's position.
    painter->drawRect(
        QRect(RyPixel(centre.x() - 2 * w), RyPixel(centre.y() - 2 * h), RyPixel(4 * w), RyPixel(4 * h)));
}

void RyPointMark1::Diamond(QPainter* painter, QPointF centre, QSizeF unit)
{
    const double w = 3 * unit.width();
    const double h = 3 * unit.height();
    const double x = centre.x();
    const double y = centre.y();
    // The corners keep their fractions, unlike the pixel positions used by the lines and the
    // square.
    const QPointF corners[4] = { QPointF(x - w, y), QPointF(x, y - h), QPointF(x + w, y), QPointF(x, y + h) };
    painter->drawPolygon(corners, 4, Qt::OddEvenFill);
}
