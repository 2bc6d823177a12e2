// Drawing of the point lists that are no plain curves: points and vectors,
// complex numbers, traced implicit relations, slope fields and contour
// polylines.

#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/RyArrowMark1.h"
#include "core/RyPointMark1.h"
#include "plot/RyPlotCut.h"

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
    RyPen dashed = pen;
    dashed.setStyle(Qt::DashLine);

    // Whatever lies off the plot leaves no mark: a point is marked only
    // where it is on the plot, lines and vectors are cut at the plot's
    // edges, and a smooth run, drawn through the points where they are, is
    // clipped there.
    const RyPlotCut cut(*plane);
    const auto mark = [&](const RyPoint& p) {
        RyPoint at;
        if (cut.mark(p, at))
            marker.Draw(painter, at, style, size);
    };
    // The part of segment a-b on the plot; the lines from a point to the
    // axes stand on whole pixels.
    const auto drawCut = [&](const RyPoint& a, const RyPoint& b, bool wholePixel) {
        QLineF line;
        if (!cut.segment(a, b, line))
            return;
        if (wholePixel)
            painter->drawLine(wholePixels(line.p1()), wholePixels(line.p2()));
        else
            painter->drawLine(line);
    };

    // The plane points of the present smooth run.
    QVector<RyPoint> smoothRun;
    const auto flush = [&]() {
        if (smoothRun.size() == 1) {
            // One point is drawn as a point, where it is on the plot.
            RyPoint at;
            if (cut.mark(smoothRun.first(), at))
                smoothRun.first() = at;
            else
                smoothRun.clear();
        } else {
            for (RyPoint& p : smoothRun)
                p = cut.screen(p);
        }
        if (smoothRun.isEmpty())
            return;
        painter->save();
        if (smoothRun.size() > 1)
            plane->ClipToPlotArea(painter);
        drawSmoothedLine(painter, pen, scale, smoothRun);
        painter->restore();
    };
    // A point without a value ends the smooth run and starts none.
    const auto addToRun = [&](const RyPoint& p) {
        if (!HasValue(p))
            flush();
        else
            smoothRun.append(p);
    };

    const RyPoint origin(0, 0);
    RyPoint previous = origin; // a vector given first starts at the origin
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint& p = entry.point;
        switch (entry.connection) {
        case 0:
            flush();
            mark(p);
            previous = p;
            addToRun(p);
            if (options.ShowPointLines) {
                painter->setPen(dashed.qPen());
                painter->setBrush(Qt::NoBrush);
                if (!polar) {
                    drawCut(p, RyPoint(0, p.y), true);
                    drawCut(p, RyPoint(p.x, 0), true);
                } else {
                    // The arc about the origin, a third of the way out,
                    // from the x axis through the point's angle.
                    const RyPoint o = cut.screen(origin);
                    const RyPoint at = cut.screen(p);
                    if (RyPlane5::placed(o) && RyPlane5::placed(at)) {
                        const QPointF centre = o.toQPointF();
                        const QPointF v = at.toQPointF() - centre;
                        double angle = std::atan2(-v.y(), v.x()) * DegreesPerRadian;
                        if (angle < 0)
                            angle += 360;
                        const double g = std::min(0.33333 * std::hypot(v.x(), v.y()), MaxArcRadius);
                        const QRect square(
                            wholePixels(centre - QPointF(g, g)), wholePixels(centre + QPointF(g, g)));
                        painter->save();
                        plane->ClipToPlotArea(painter);
                        painter->drawArc(square, 0, int(angle * 16));
                        painter->restore();
                    }
                    drawCut(p, origin, true);
                }
            }
            break;
        case 1:
            flush();
            painter->setPen(pen.qPen());
            drawCut(previous, p, false);
            mark(p);
            previous = p;
            addToRun(p);
            break;
        case 2:
            mark(p);
            previous = p;
            addToRun(p);
            break;
        case 6: {
            flush();
            painter->setPen(pen.qPen());
            QLineF line;
            const bool shown = cut.segment(previous, p, line);
            if (shown)
                painter->drawLine(line);
            // The arrowhead where the vector ends on the plot, pointing
            // along it: away from its start, or from where it enters the
            // plot when the start lies too far off to place.
            RyPoint tip;
            if (cut.mark(p, tip)) {
                RyPoint from = cut.screen(previous);
                if (!RyPlane5::placed(from) && shown)
                    from = RyPoint(line.p1());
                if (RyPlane5::placed(from))
                    arrow.Draw(painter, tip, from, ArrowTriangle, options.VectorArrowSize, false);
            }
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
    // Each number's segment from the origin, as far as it lies on the plot,
    // and its marker where it is on the plot.
    const RyPlotCut cut(*plane);
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        painter->setPen(pen.qPen());
        QLineF line;
        if (cut.segment(RyPoint(0, 0), entry.point, line))
            painter->drawLine(line);
        RyPoint at;
        if (cut.mark(entry.point, at))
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
    int runEntries = 0; // of the list, visible or not
    QPointF firstPoints[2], lastPoints[2];
    // The run's first and last entries: a closed path (a circle traced
    // whole) ends on its first point, and has no end for an arrow to show.
    RyPoint runStart, runEnd;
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
        // A run of one point is a set of one point (x² + y² = 0), marked as
        // a point is.
        if (runEntries == 1 && runLength == 1)
            _pointMarker(pen).Draw(
                painter, RyPoint(firstPoints[0]), RyPointType(options.PointStyle), options.PointSize);
        else if (n > 0)
            _drawtoscreen(painter, pen, n);
        const bool closed = runEntries > 2 && runStart == runEnd;
        if (options.ShowFunctionArrows && runLength >= ArrowedRunPoints && !closed) {
            const auto planeOf = [this](const QPointF& q) { return plane->L(QPointF(wholePixels(q))); };
            Arrows(painter, planeOf(firstPoints[0]), planeOf(firstPoints[1]), true, alpha, scale);
            Arrows(painter, planeOf(lastPoints[1]), planeOf(lastPoints[0]), false, alpha, scale);
        }
        n = 0;
        runLength = 0;
        runEntries = 0;
    };

    // Each traced path is one run; its first point (penUp) starts it.
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        if (entry.penUp) {
            endRun();
            runStart = entry.point;
        }
        runEnd = entry.point;
        ++runEntries;
        if (entry.penUp) {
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

    // A segment stands at each sample on the plot, pointing along the
    // field there, and is cut at the plot's edges.
    const RyPlotCut cut(*plane);
    painter->save();
    plane->ClipToPlotArea(painter);
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint& p = entry.point;
        RyPoint centre;
        if (!cut.mark(p, centre))
            continue;
        const double s = entry.slope;
        const double norm = std::sqrt(1 + s * s);
        const RyPoint q(p.x + 0.1 / norm, p.y + 0.1 * s / norm);
        const QPointF at = centre.toQPointF();
        QPointF u = cut.screen(q).toQPointF() - at;
        const double size = std::hypot(u.x(), u.y());
        u = size > 0 && std::isfinite(size) ? u * (length / size) : QPointF(0, 0);
        painter->drawLine(at + u, at - u);
    }
    painter->restore();
}

void RyFunction5::drawContours(QPainter* painter, const RyPen& pen)
{
    if (!painter || !currentPoints)
        return;
    painter->setPen(pen.qPen());
    for (const QVector<QPointF>& polygon : qAsConst(currentPoints->polygons))
        painter->drawPolyline(polygon.constData(), polygon.size());
}
