#pragma once

#include "core/RyPoint.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

// The plot of a laid-out plane (both axes' drawing ranges) as what is drawn
// on it is cut to, and the mapping that draws it: S inside the ranges, and
// beyond them, where S holds a coordinate at its axis' end, the axis
// carried on at its own scale (RyAxis5::RBeyond). Lines and areas are cut in
// the axes' fractions, where the plot is a rectangle on any layout, before
// anything is mapped: a part off the plot leaves nothing along its edge.
//
// A point within RyPlane5::OnPlotSlack pixels of the plot, as a computed
// value on an edge may be by rounding, is on the plot, and lines and areas
// take it as lying on the edge. Made for one layout of the plane, which
// must outlive it; cheap to make, and cheaper to keep for many cuts, whose
// room it keeps (so one is not shared between threads).
class RyPlotCut
{
public:
    // The plot of `plane` widened by `margin` pixels each way. Nothing is on
    // it without axes or with a range that is not finite.
    explicit RyPlotCut(const RyPlane5& plane, double margin = 0);

    // Whether p lies on the (widened) plot.
    bool contains(RyPoint p) const;
    // The screen point of p (RyPlane5::SBeyond); the undefined point for a
    // coordinate without a value.
    RyPoint screen(RyPoint p) const;
    // Whether a mark at p is drawn, that is whether p lies on the plot, and
    // where: its screen point in `at` when it does. Inline: hit tests ask
    // it of every sample.
    bool mark(RyPoint p, RyPoint& at) const
    {
        // contains and screen, with the fractions taken once: the mark
        // stands where p is, also a hair off the plot.
        if (!m_valid || !HasValue(p))
            return false;
        const QPointF q(m_x->RBeyond(p.x), m_y->RBeyond(p.y));
        if (!_reaches(q))
            return false;
        at = RyPoint(_screenAt(q));
        return true;
    }
    // The parts of the polyline on the plot, on the screen, appended to
    // `pieces` as runs of at least two points; a point with a coordinate
    // without a value breaks the line.
    void polyline(const RyPoint* points, int count, QVector<QPolygonF>& pieces) const;
    // The part of segment a-b on the plot, on the screen; false when no part
    // of it is.
    bool segment(RyPoint a, RyPoint b, QLineF& line) const;
    // The polygon cut to the plot, on the screen, written into `out` (its
    // room reused): the same region under either fill rule, its edges along
    // the plot's sides where it was cut; empty when nothing is left or a
    // corner is not a number. The undefined number counts as the far-off
    // value it is. Answers whether anything was cut off.
    bool polygon(const RyPoint* points, int count, QVector<QPointF>& out) const;

private:
    // The fractions of p along both axes, brought onto the plot where they
    // lie within the slack; false when p lies farther off. Not a number for
    // a coordinate without a value when `undefinedBreaks`.
    bool _fractions(const RyPoint& p, bool undefinedBreaks, QPointF& q) const;
    // Whether fractions q lie on the plot, the slack included.
    bool _reaches(const QPointF& q) const
    {
        return m_reach.left() <= q.x() && q.x() <= m_reach.right() && m_reach.top() <= q.y()
            && q.y() <= m_reach.bottom();
    }
    // The screen point at fractions q; S's sum, term for term.
    QPointF _screenAt(const QPointF& q) const
    {
        return (m_xZero + (m_x->AtFraction(q.x()) - m_xZero) + (m_y->AtFraction(q.y()) - m_yZero))
            .toQPointF();
    }

    const RyAxis5* m_x = nullptr;
    const RyAxis5* m_y = nullptr;
    // S of 0 on each axis, which S's sum takes the displacements from.
    RyPoint m_xZero;
    RyPoint m_yZero;
    bool m_valid = false;
    // The plot in fractions, widened by the margin, and by the slack too.
    QRectF m_plot;
    QRectF m_reach;
    // Room for the polygons cut, kept from one to the next.
    mutable QVector<QPointF> m_fractions;
    mutable QVector<QPointF> m_scratch;
};
