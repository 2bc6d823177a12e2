// Drawing of the point lists that are no plain curves: points and vectors,
// complex numbers, traced implicit relations, slope fields and contour
// polylines.

#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/RyArrowMark1.h"
#include "core/RyPointMark1.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// The arc of a polar point's lines has a third of its radius, at most this
// many pixels.
constexpr double MaxArcRadius = 500;
// An implicit run gets end arrows only from this many points on.
constexpr int ArrowedRunPoints = 11;

QPoint wholePixels(const QPointF& p)
{
    return QPoint(int(p.x()), int(p.y()));
}

} // namespace

RyPointMark1 RyFunction5::_pointMarker(const RyPen& pen) const
{
    RyPointMark1 marker;
    marker.pen = pen;
    QColor fill = pen.color();
    fill.setAlpha(255);
    marker.brush = QBrush(fill, Qt::SolidPattern);
    return marker;
}

void RyFunction5::DrawCurvePointVector(
    QPainter* painter, const RyPen& pen, int alpha, double scale, bool polar)
{
    if (!painter || !plane || !currentPoints)
        return;
    RyPointMark1 marker = _pointMarker(pen);
    RyArrowMark1 arrow;
    arrow.pen = pen;
    QColor arrowFill = pen.color();
    arrowFill.setAlpha(alpha);
    arrow.brush = QBrush(arrowFill, Qt::SolidPattern);
    const RyPointType style = RyPointType(options.PointStyle);
    const int size = options.PointSize;

    QVector<RyPoint> smoothRun;
    const auto flush = [&]() {
        if (!smoothRun.isEmpty())
            drawSmoothedLine(painter, pen, scale, smoothRun);
    };
    RyPoint previous(0, 0); // a vector given first starts at the origin
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint& p = entry.point;
        const RyPoint at = plane->S(p);
        switch (entry.connection) {
        case 0:
            flush();
            marker.Draw(painter, at, style, size);
            previous = p;
            smoothRun.append(at);
            if (options.ShowPointLines) {
                RyPen dashed = pen;
                dashed.setStyle(Qt::DashLine);
                painter->setPen(dashed.qPen());
                painter->setBrush(Qt::NoBrush);
                if (!polar) {
                    painter->drawLine(
                        wholePixels(at.toQPointF()), wholePixels(plane->S(RyPoint(0, p.y)).toQPointF()));
                    painter->drawLine(
                        wholePixels(at.toQPointF()), wholePixels(plane->S(RyPoint(p.x, 0)).toQPointF()));
                } else {
                    const QPointF origin = plane->S(RyPoint(0, 0)).toQPointF();
                    const QPointF v = at.toQPointF() - origin;
                    double angle = std::atan2(-v.y(), v.x()) * DegreesPerRadian;
                    if (angle < 0)
                        angle += 360;
                    const double g = std::min(0.33333 * std::hypot(v.x(), v.y()), MaxArcRadius);
                    const QRect square(
                        wholePixels(origin - QPointF(g, g)), wholePixels(origin + QPointF(g, g)));
                    painter->drawArc(square, 0, int(angle * 16));
                    painter->drawLine(wholePixels(at.toQPointF()), wholePixels(origin));
                }
            }
            break;
        case 1:
            flush();
            painter->setPen(pen.qPen());
            painter->drawLine(plane->S(previous).toQPointF(), at.toQPointF());
            marker.Draw(painter, at, style, size);
            previous = p;
            smoothRun.append(at);
            break;
        case 2:
            marker.Draw(painter, at, style, size);
            previous = p;
            smoothRun.append(at);
            break;
        case 6: {
            flush();
            const RyPoint from = plane->S(previous);
            painter->setPen(pen.qPen());
            painter->drawLine(from.toQPointF(), at.toQPointF());
            arrow.Draw(painter, at, from, ArrowTriangle, options.VectorArrowSize, false);
            previous = p;
            break;
        }
        default:
            break;
        }
    }
    flush();
}

void RyFunction5::DrawCurveComplex(QPainter* painter, const RyPen& pen)
{
    if (!painter || !plane || !currentPoints)
        return;
    RyPointMark1 marker = _pointMarker(pen);
    const QPointF origin = plane->S(RyPoint(0, 0)).toQPointF();
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint at = plane->S(entry.point);
        painter->setPen(pen.qPen());
        painter->drawLine(origin, at.toQPointF());
        marker.Draw(painter, at, RyPointType(options.PointStyle), options.PointSize);
    }
}

void RyFunction5::DrawCurveImplicit(QPainter* painter, RyPen pen, int alpha, double scale)
{
    if (!painter || !plane || !currentPoints)
        return;
    if (relation == OP_GREATER || relation == OP_LESS)
        pen.setStyle(Qt::DashLine);
    screenPoints.detach();

    // A run's first two and last two points, for its end arrows (a long run
    // is drawn in pieces, so the scratch array may no longer hold them).
    int runLength = 0;
    QPointF firstPoints[2], lastPoints[2];
    int n = 0;
    const auto store = [&](const QPointF& q) {
        _storeRunPoint(painter, pen, q, n);
        if (runLength < 2)
            firstPoints[runLength] = q;
        lastPoints[0] = lastPoints[1];
        lastPoints[1] = q;
        ++runLength;
    };
    const auto endRun = [&]() {
        if (n > 0)
            _drawtoscreen(painter, pen, n);
        if (options.ShowFunctionArrows && runLength >= ArrowedRunPoints) {
            const auto planeOf = [this](const QPointF& q) { return plane->L(QPointF(wholePixels(q))); };
            Arrows(painter, planeOf(firstPoints[0]), planeOf(firstPoints[1]), true, alpha, scale);
            Arrows(painter, planeOf(lastPoints[1]), planeOf(lastPoints[0]), false, alpha, scale);
        }
        n = 0;
        runLength = 0;
    };

    // Each traced path is one run; its first point (penUp) starts it.
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        if (entry.penUp) {
            endRun();
            if (plane->Visible(entry.point))
                store(plane->S(entry.point).toQPointF());
        } else if (entry.inside && plane->Visible(entry.point)) {
            store(plane->S(entry.point).toQPointF());
        }
    }
    endRun();
}

void RyFunction5::DrawSlopeField(QPainter* painter, RyPen pen, int alpha)
{
    if (!painter || !plane || !plane->xAxis || !plane->yAxis || !currentPoints)
        return;
    SetRyPenAlpha(pen, alpha);
    painter->setPen(pen.qPen());

    // Half the length of a segment: eight tenths of half a grid cell of the
    // field, by the steps the field was sampled with.
    const QRect r = plane->rect.normalized();
    const double width = r.right() + 1 - r.left();
    const double height = r.bottom() + 1 - r.top();
    const auto cells = [](const RyAxis5* axis) {
        const double count = (axis->max - axis->min) / axis->minorStep;
        return std::isfinite(count) && count >= 0 && count < 1e9 ? int(count) : 0;
    };
    int nx = cells(plane->xAxis);
    int ny = cells(plane->yAxis);
    if (nx == 0 && ny == 0)
        nx = ny = 1;
    const double ratio = options.slopeRatio;
    const double across = nx > 0 ? width / (2 * nx * ratio) : HUGE_VAL;
    const double down = ny > 0 ? height / (2 * ny * ratio) : HUGE_VAL;
    const double halfLength = std::min(across, down) * 0.8;
    const int length = std::isfinite(halfLength) && std::abs(halfLength) < 1e6 ? int(halfLength) : 0;

    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint& p = entry.point;
        const double s = entry.slope;
        const double norm = std::sqrt(1 + s * s);
        const RyPoint q(p.x + 0.1 / norm, p.y + 0.1 * s / norm);
        const QPointF at = plane->S(p).toQPointF();
        QPointF u = plane->S(q).toQPointF() - at;
        const double size = std::hypot(u.x(), u.y());
        u = size > 0 && std::isfinite(size) ? u * (length / size) : QPointF(0, 0);
        painter->drawLine(at + u, at - u);
    }
}

void RyFunction5::drawContours(QPainter* painter, const RyPen& pen)
{
    if (!painter || !currentPoints)
        return;
    painter->setPen(pen.qPen());
    for (const QVector<QPointF>& polygon : qAsConst(currentPoints->polygons))
        painter->drawPolyline(polygon.constData(), polygon.size());
}
