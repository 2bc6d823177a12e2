/*
 * Cuts points, lines and areas to a plane's plot and maps what remains to the screen. The
 * constructor measures the plot once as a rectangle in axis fractions; each cut then turns its
 * points into fractions, clips them against that rectangle and maps the result. Without a valid
 * plot the cuts yield nothing.
 */
#include "plot/RyPlotCut.h"

#include "core/Geometry.h"
#include "core/NumberText.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>

RyPlotCut::RyPlotCut(const RyPlane5& plane, double margin)
    : m_x(plane.xAxis)
    , m_y(plane.yAxis)
{
    if (!m_x || !m_y)
        return;
    // Set before the range checks because screen() asks only for the axes: it still maps points
    // when a range that is not finite leaves m_valid false.
    m_xZero = m_x->S(0);
    m_yZero = m_y->S(0);
    double low[2], high[2], slack[2];
    const RyAxis5* axes[2] = { m_x, m_y };
    for (int k = 0; k < 2; ++k) {
        const RyAxis5& axis = *axes[k];
        const double a = axis.RBeyond(axis.drawMin());
        const double b = axis.RBeyond(axis.drawMax());
        // Pixels along the axis, in fractions of it.
        const double length = (axis.end - axis.start).length();
        // On an axis 400 pixels long a pixel is 0.0025, so a margin of 10 widens each end by
        // 0.025. An axis of no length is not widened.
        const double pixel = length > 0 ? 1 / length : 0.0;
        // Ordered, since _reaches and std::clamp need the low fraction first, whichever end of the
        // range has it.
        low[k] = std::min(a, b) - margin * pixel;
        high[k] = std::max(a, b) + margin * pixel;
        slack[k] = RyPlane5::OnPlotSlack * pixel;
        if (!std::isfinite(low[k]) || !std::isfinite(high[k]))
            return;
    }
    m_plot = QRectF(QPointF(low[0], low[1]), QPointF(high[0], high[1]));
    m_reach = m_plot.adjusted(-slack[0], -slack[1], slack[0], slack[1]);
    m_valid = true;
}

bool RyPlotCut::contains(RyPoint p) const
{
    QPointF q;
    return _fractions(p, true, q);
}

RyPoint RyPlotCut::screen(RyPoint p) const
{
    if (!m_x || !m_y || !HasValue(p))
        return RyPoint(UndefinedNumber, UndefinedNumber);
    const QPointF at = _screenAt(QPointF(m_x->RBeyond(p.x), m_y->RBeyond(p.y)));
    return std::isnan(at.x()) || std::isnan(at.y()) ? RyPoint(UndefinedNumber, UndefinedNumber) : RyPoint(at);
}

void RyPlotCut::polyline(const RyPoint* points, int count, QVector<QPolygonF>& pieces) const
{
    if (!m_valid || count < 2)
        return;
    QVector<QPointF> fractions(count);
    // The answer is ignored: a point off the plot keeps its own fractions, from which the clipping
    // finds where the line crosses the edge.
    for (int i = 0; i < count; ++i)
        _fractions(points[i], true, fractions[i]);
    // Runs already in the list are on the screen and must not be mapped again.
    const int first = pieces.size();
    ClipPolyline(fractions.constData(), count, m_plot, pieces);
    for (int i = first; i < pieces.size(); ++i) {
        for (QPointF& q : pieces[i])
            q = _screenAt(q);
    }
}

bool RyPlotCut::segment(RyPoint a, RyPoint b, QLineF& line) const
{
    if (!m_valid)
        return false;
    QPointF from;
    QPointF to;
    _fractions(a, true, from);
    _fractions(b, true, to);
    QLineF part;
    int enterEdge;
    int leaveEdge;
    if (!ClipSegment(from, to, m_plot, part, enterEdge, leaveEdge))
        return false;
    line = QLineF(_screenAt(part.p1()), _screenAt(part.p2()));
    return true;
}

bool RyPlotCut::polygon(const RyPoint* points, int count, QVector<QPointF>& out) const
{
    if (!m_valid || count < 1) {
        out.clear();
        return count > 0;
    }
    // Mapped where it stands when all of it lies on the plot, as a strip of
    // a sum mostly does; cut in fractions otherwise.
    m_fractions.resize(count);
    bool whole = true;
    for (int i = 0; i < count; ++i)
        whole = _fractions(points[i], false, m_fractions[i]) && whole;
    if (whole) {
        out.resize(count);
        for (int i = 0; i < count; ++i)
            out[i] = _screenAt(m_fractions.at(i));
        return false;
    }
    ClipPolygon(m_fractions.constData(), count, m_plot, out, m_scratch);
    for (QPointF& q : out)
        q = _screenAt(q);
    return true;
}

bool RyPlotCut::_fractions(const RyPoint& p, bool undefinedBreaks, QPointF& q) const
{
    if (!m_valid || (undefinedBreaks && (!HasValue(p)))) {
        q = QPointF(qQNaN(), qQNaN());
        return false;
    }
    q = QPointF(m_x->RBeyond(p.x), m_y->RBeyond(p.y));
    // q already holds the unclamped fractions here, and the line and polygon cuts use them despite
    // the false.
    if (!_reaches(q))
        return false;
    // On the edge it lies a hair off.
    q = QPointF(
        std::clamp(q.x(), m_plot.left(), m_plot.right()), std::clamp(q.y(), m_plot.top(), m_plot.bottom()));
    return true;
}
