#include "core/ClipCutting.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Parameters this near an end of a line or curve are its end.
constexpr double EndTolerance = 1e-9;

// A cubic curve by its four control points; a line is one too, its inner
// points on it, but lines are cut on their own, exactly.
using Cubic = std::array<QPointF, 4>;

QPointF cubicPoint(const Cubic& c, double t)
{
    const double s = 1 - t;
    return s * s * s * c[0] + 3 * s * s * t * c[1] + 3 * s * t * t * c[2] + t * t * t * c[3];
}

// The part of `c` from `from` to `to` (0 <= from < to <= 1), by de
// Casteljau's construction.
Cubic cubicPart(const Cubic& c, double from, double to)
{
    // The curve's first part up to t.
    const auto head = [](const Cubic& k, double t) {
        const QPointF ab = k[0] + t * (k[1] - k[0]);
        const QPointF bc = k[1] + t * (k[2] - k[1]);
        const QPointF cd = k[2] + t * (k[3] - k[2]);
        const QPointF abc = ab + t * (bc - ab);
        const QPointF bcd = bc + t * (cd - bc);
        return Cubic { k[0], ab, abc, abc + t * (bcd - abc) };
    };
    // The curve's last part from t.
    const auto tail = [&head](const Cubic& k, double t) {
        const Cubic reversed = head(Cubic { k[3], k[2], k[1], k[0] }, 1 - t);
        return Cubic { reversed[3], reversed[2], reversed[1], reversed[0] };
    };
    Cubic part = c;
    if (to < 1)
        part = head(part, to);
    if (from > 0)
        part = tail(part, from / to);
    // The ends exactly where the curve has them.
    part[0] = from > 0 ? cubicPoint(c, from) : c[0];
    part[3] = to < 1 ? cubicPoint(c, to) : c[3];
    return part;
}

// The length of a cubic curve: its control polygon and its chord bound it
// from above and below, and meet as it is halved.
double cubicLength(const Cubic& c, int depth = 0)
{
    const double chord = QLineF(c[0], c[3]).length();
    const double polygon
        = QLineF(c[0], c[1]).length() + QLineF(c[1], c[2]).length() + QLineF(c[2], c[3]).length();
    if (depth >= 16 || polygon - chord <= 1e-3 * std::max(polygon, 1e-9))
        return (2 * chord + polygon) / 3;
    const Cubic first = cubicPart(c, 0, 0.5);
    const Cubic second = cubicPart(c, 0.5, 1);
    return cubicLength(first, depth + 1) + cubicLength(second, depth + 1);
}

// The roots in (0, 1) of a0 + a1 t + a2 t^2 + a3 t^3, appended to `roots`:
// the polynomial is monotonic between the roots of its derivative, and its
// root in each such stretch where it changes sign is found by halving.
void addCubicRoots(double a0, double a1, double a2, double a3, QVector<double>& roots)
{
    const auto value = [&](double t) { return ((a3 * t + a2) * t + a1) * t + a0; };
    // The turning points: roots of a1 + 2 a2 t + 3 a3 t^2.
    double stops[4] = { 0, 0, 0, 1 };
    int count = 1;
    const double qa = 3 * a3;
    const double qb = 2 * a2;
    const double qc = a1;
    const auto addStop = [&](double t) {
        if (t > 0 && t < 1)
            stops[count++] = t;
    };
    if (qa != 0) {
        const double discriminant = qb * qb - 4 * qa * qc;
        if (discriminant >= 0) {
            const double root = std::sqrt(discriminant);
            // The two roots without the loss of subtracting near equals.
            const double q = -0.5 * (qb + (qb >= 0 ? root : -root));
            if (q != 0) {
                addStop(q / qa);
                addStop(qc / q);
            } else {
                addStop(0);
            }
        }
    } else if (qb != 0) {
        addStop(-qc / qb);
    }
    stops[count++] = 1;
    // 0 and 1 are in place already; only the two turning points may be out
    // of order.
    if (count == 4 && stops[1] > stops[2])
        std::swap(stops[1], stops[2]);
    for (int i = 0; i + 1 < count; ++i) {
        double low = stops[i];
        double high = stops[i + 1];
        double lowValue = value(low);
        const double highValue = value(high);
        if (i > 0 && lowValue == 0)
            roots.append(low);
        if (high <= low || (lowValue < 0) == (highValue < 0) || lowValue == 0 || highValue == 0)
            continue;
        for (int step = 0; step < 60 && high - low > 1e-12; ++step) {
            const double middle = 0.5 * (low + high);
            const double middleValue = value(middle);
            if ((middleValue < 0) == (lowValue < 0)) {
                low = middle;
                lowValue = middleValue;
            } else {
                high = middle;
            }
        }
        roots.append(0.5 * (low + high));
    }
}

// The parameters [from, to] of a line from `a` to `b` that lie inside the
// clip: the line's ends kept between the edges' lines it crosses going in
// and coming out. False when no length of it is inside.
bool cutLine(const QPolygonF& corners, const QPointF& a, const QPointF& b, double& from, double& to)
{
    from = 0;
    to = 1;
    const QPointF d = b - a;
    const int n = corners.size();
    for (int i = 0; i < n; ++i) {
        const QPointF& v = corners[i];
        const QPointF edge = corners[(i + 1) % n] - v;
        // Inside this edge where start + t * step >= 0.
        const double start = cross(edge, a - v);
        const double step = cross(edge, d);
        if (step == 0) {
            if (start < 0)
                return false;
            continue;
        }
        const double t = -start / step;
        if (step > 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    // An end on an edge, within rounding, is where the line ends: a run
    // does not break at a corner that lies on the clip's edge.
    if (from < EndTolerance)
        from = 0;
    if (to > 1 - EndTolerance)
        to = 1;
    // A line that only touches the clip leaves nothing.
    return from < to;
}

// The parameter intervals of the curve `c` that lie inside the clip, in
// order, appended to `kept`.
void cutCubic(const QPolygonF& corners, const Cubic& c, QVector<std::pair<double, double>>& kept)
{
    QVector<double> cuts;
    const int n = corners.size();
    for (int i = 0; i < n; ++i) {
        const QPointF& v = corners[i];
        const QPointF edge = corners[(i + 1) % n] - v;
        // How far inside the edge each control point is: the curve's own
        // distance is their Bernstein blend, and lies between them.
        double b[4];
        for (int k = 0; k < 4; ++k)
            b[k] = cross(edge, c[size_t(k)] - v);
        if (b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0)
            continue;
        if (b[0] < 0 && b[1] < 0 && b[2] < 0 && b[3] < 0)
            return;
        addCubicRoots(
            b[0], 3 * (b[1] - b[0]), 3 * (b[2] - 2 * b[1] + b[0]), b[3] - 3 * b[2] + 3 * b[1] - b[0], cuts);
    }
    cuts.erase(std::remove_if(cuts.begin(), cuts.end(),
                   [](double t) { return t < EndTolerance || t > 1 - EndTolerance; }),
        cuts.end());
    cuts.append(0);
    cuts.append(1);
    std::sort(cuts.begin(), cuts.end());
    for (int i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i];
        const double to = cuts[i + 1];
        if (to <= from || !insideConvexClip(corners, cubicPoint(c, 0.5 * (from + to))))
            continue;
        if (!kept.isEmpty() && kept.last().second == from)
            kept.last().second = to;
        else
            kept.append({ from, to });
    }
}

// Gathers the runs of one subpath after another.
class RunMaker
{
public:
    RunMaker(const QPolygonF& corners, const QTransform& measure, bool joinClosed, RyCutLines& result)
        : m_corners(corners)
        , m_measure(measure)
        , m_joinClosed(joinClosed)
        , m_result(result)
    {
    }

    void moveTo(const QPointF& p)
    {
        _endSubpath();
        m_subpathStart = p;
        m_current = p;
        m_currentMeasured = m_measure.map(p);
        m_along = 0;
        m_segments = 0;
        m_firstRun = -1;
    }

    void lineTo(const QPointF& p)
    {
        const QPointF a = m_current;
        m_current = p;
        const QPointF measured = m_measure.map(p);
        const double length = QLineF(m_currentMeasured, measured).length();
        m_currentMeasured = measured;
        ++m_segments;
        double from = 0;
        double to = 1;
        if (!cutLine(m_corners, a, p, from, to)) {
            _cutOff();
        } else {
            if (from > 0 || to < 1)
                m_result.whole = false;
            const QPointF start = from > 0 ? a + from * (p - a) : a;
            _startRun(from, start, m_along + from * length);
            m_run.path.lineTo(to < 1 ? a + to * (p - a) : p);
            if (to < 1)
                _endRun(true);
        }
        m_along += length;
    }

    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& p)
    {
        const Cubic curve { m_current, c1, c2, p };
        m_current = p;
        ++m_segments;
        Cubic measured;
        for (size_t k = 0; k < 4; ++k)
            measured[k] = m_measure.map(curve[k]);
        m_currentMeasured = measured[3];
        const double length = cubicLength(measured);
        m_kept.clear();
        cutCubic(m_corners, curve, m_kept);
        if (m_kept.size() != 1 || m_kept[0].first > 0 || m_kept[0].second < 1)
            m_result.whole = false;
        if (m_kept.isEmpty())
            _cutOff();
        for (const auto& [from, to] : qAsConst(m_kept)) {
            const Cubic part = cubicPart(curve, from, to);
            const double before = from > 0 ? cubicLength(cubicPart(measured, 0, from)) : 0;
            _startRun(from, part[0], m_along + before);
            m_run.path.cubicTo(part[1], part[2], part[3]);
            m_run.straight = false;
            if (to < 1)
                _endRun(true);
        }
        m_along += length;
    }

    void finish() { _endSubpath(); }

private:
    // Goes on with the open run when the part kept starts where the
    // segment does, else starts a run at `at`.
    void _startRun(double from, const QPointF& at, double along)
    {
        if (m_open && from == 0)
            return;
        _endRun(true);
        const bool atStart = m_segments == 1 && from == 0;
        if (atStart)
            m_firstRun = m_result.runs.size();
        m_run = RyCutRun();
        m_run.path.moveTo(at);
        m_run.start = along;
        m_run.cutAtStart = !atStart;
        m_open = true;
    }

    void _endRun(bool cut)
    {
        if (!m_open)
            return;
        m_run.cutAtEnd = cut;
        m_result.runs.append(m_run);
        m_open = false;
    }

    void _cutOff()
    {
        m_result.whole = false;
        _endRun(true);
    }

    void _endSubpath()
    {
        const bool closed = m_segments > 1 && m_current == m_subpathStart;
        const bool throughStart = m_open && m_firstRun >= 0;
        _endRun(false);
        const int last = m_result.runs.size() - 1;
        if (!m_joinClosed || !closed || !throughStart || last <= m_firstRun)
            return;
        // The last run ends where the first begins: one run through the
        // start, which begins where the last did.
        RyCutRun joined = m_result.runs.takeLast();
        const QPainterPath& first = m_result.runs.at(m_firstRun).path;
        for (int i = 1; i < first.elementCount(); ++i) {
            const QPainterPath::Element& e = first.elementAt(i);
            if (e.isLineTo()) {
                joined.path.lineTo(e);
            } else if (e.isCurveTo() && i + 2 < first.elementCount()) {
                joined.path.cubicTo(e, first.elementAt(i + 1), first.elementAt(i + 2));
                i += 2;
            }
        }
        joined.straight = joined.straight && m_result.runs.at(m_firstRun).straight;
        joined.cutAtEnd = m_result.runs.at(m_firstRun).cutAtEnd;
        m_result.runs[m_firstRun] = joined;
    }

    const QPolygonF& m_corners;
    const QTransform& m_measure;
    const bool m_joinClosed;
    RyCutLines& m_result;
    QPointF m_subpathStart;
    QPointF m_current;
    QPointF m_currentMeasured;
    // The length of the subpath up to the current point, measured.
    double m_along = 0;
    int m_segments = 0;
    // The run of the subpath that begins at its start, -1 for none.
    int m_firstRun = -1;
    RyCutRun m_run;
    bool m_open = false;
    QVector<std::pair<double, double>> m_kept;
};

} // namespace

QPolygonF convexClipCorners(const QPainterPath& clip)
{
    const int count = clip.elementCount();
    QPolygonF corners;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = clip.elementAt(i);
        if ((i == 0) != e.isMoveTo() || (i > 0 && !e.isLineTo()))
            return QPolygonF();
        const QPointF p(e);
        if (corners.isEmpty() || corners.last() != p)
            corners.append(p);
    }
    if (corners.size() > 1 && corners.first() == corners.last())
        corners.removeLast();
    // Corners on a straight edge are no corners.
    for (int i = 0; i < corners.size() && corners.size() >= 3;) {
        const int n = corners.size();
        const QPointF& before = corners[(i + n - 1) % n];
        const QPointF& after = corners[(i + 1) % n];
        if (cross(corners[i] - before, after - corners[i]) == 0)
            corners.remove(i);
        else
            ++i;
    }
    const int n = corners.size();
    if (n < 3)
        return QPolygonF();
    // Convex: every corner turns the same way, and the turns go round once
    // (a star turns the same way at each corner but goes round twice).
    double turning = 0;
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF in = corners[i] - corners[(i + n - 1) % n];
        const QPointF out = corners[(i + 1) % n] - corners[i];
        const double turn = cross(in, out);
        const int side = turn > 0 ? 1 : -1;
        if (sign != 0 && side != sign)
            return QPolygonF();
        sign = side;
        turning += std::atan2(turn, QPointF::dotProduct(in, out));
    }
    if (std::abs(std::abs(turning) - 2 * M_PI) > 1e-6)
        return QPolygonF();
    if (sign < 0)
        std::reverse(corners.begin(), corners.end());
    return corners;
}

bool insideConvexClip(const QPolygonF& corners, const QPointF& point)
{
    const int n = corners.size();
    if (n < 3)
        return false;
    for (int i = 0; i < n; ++i) {
        if (cross(corners[(i + 1) % n] - corners[i], point - corners[i]) < 0)
            return false;
    }
    return true;
}

QDebug operator<<(QDebug debug, const RyCutRun& run)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "RyCutRun(start " << run.start << (run.straight ? ", straight" : ", curved")
                    << (run.cutAtStart ? ", cut at its start" : "")
                    << (run.cutAtEnd ? ", cut at its end" : "") << ':';
    for (int i = 0; i < run.path.elementCount(); ++i) {
        const QPainterPath::Element& e = run.path.elementAt(i);
        debug << (e.isMoveTo()  ? " M "
                : e.isLineTo()  ? " L "
                : e.isCurveTo() ? " C "
                                : " ")
              << e.x << ',' << e.y;
    }
    debug << ')';
    return debug;
}

RyCutLines cutToConvexClip(
    const QPainterPath& shape, const QPolygonF& corners, const QTransform& measure, bool joinClosed)
{
    RyCutLines result;
    if (corners.size() < 3) {
        result.whole = shape.isEmpty();
        return result;
    }
    RunMaker maker(corners, measure, joinClosed, result);
    const int count = shape.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = shape.elementAt(i);
        if (e.isMoveTo()) {
            maker.moveTo(e);
        } else if (e.isLineTo()) {
            maker.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < count) {
            maker.cubicTo(e, shape.elementAt(i + 1), shape.elementAt(i + 2));
            i += 2;
        }
    }
    maker.finish();
    return result;
}
