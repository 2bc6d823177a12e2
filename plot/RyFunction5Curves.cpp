// Sampling of the other 2D kinds: polar and parametric curves, complex roots,
// lists of points and vectors, slope fields and their solution curves, and
// the reader of point texts.

#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/DefinedEdge.h"
#include "core/Poles.h"
#include "core/RyVariable.h"
#include "function/RyPointListFactor.h"
#include "plot/CurveBreaks.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Polar curves: even steps over the parameter's range, the last sample on
// the range's end (parametric ones: RyFunction5::ParametricSteps).
constexpr int PolarSteps = 1599;
// A solution curve of a slope field holds at most this many samples; its
// walk takes at most this many steps each way, enough to come to a window
// some ten widths off its point at the usual minor steps (a step is a
// fiftieth of a minor step).
constexpr int SolutionSamples = 1600;
constexpr int SolutionSteps = 16 * SolutionSamples;
// n within this of 1 gives w itself; |a| and |b| within it are zero.
constexpr double ComplexTolerance = 1e-8;
// The roots of a number lie a whole turn's n-th part apart.
constexpr double FullTurn = 2 * RyPi;

// Modes of a point and vector list: how the next point or vector joins the
// current point (the operator codes "+", "-" and "~" of the entry).
enum PointMode { ModeSet = 1, ModeAdd = OP_ADD, ModeSubtract = OP_SUBTRACT, ModeSmooth = 67 };

// The parameters of a polar or parametric curve over its range [low, high],
// so that the curve ends at the range's ends exactly: `steps` even steps,
// the last sample on `high` itself. Plotted as points: the multiples of
// `pointStep` within the range from `pointStart`, the multiple nearest
// `low`, at most MaxPlottedSamples of them (the step widens to fit); none
// where the step or the range is no number.
std::vector<double> rangeParameters(
    double low, double high, int steps, bool asPoints, double pointStart, double pointStep)
{
    std::vector<double> parameters;
    if (!asPoints) {
        parameters.resize(steps + 1);
        const double step = (high - low) / steps;
        for (int i = 0; i < steps; ++i)
            parameters[i] = low + i * step;
        parameters[steps] = high;
        return parameters;
    }
    // A multiple a rounding off an end of the range lies on it.
    const double rounding = 1e-9 * std::max({ 1.0, std::abs(low), std::abs(high) });
    double start = pointStart;
    double step = pointStep;
    if (start < low - rounding)
        start += step;
    const double span = high - start;
    const double wholeSteps = std::floor((span + rounding) / step);
    if (!(wholeSteps >= 0) || !std::isfinite(wholeSteps))
        return parameters;
    int count = int(std::min(wholeSteps + 1, double(RyFunction5::MaxPlottedSamples)));
    if (count == RyFunction5::MaxPlottedSamples)
        step = span / (count - 1);
    parameters.resize(count);
    for (int i = 0; i < count; ++i)
        parameters[i] = start + i * step;
    return parameters;
}

// The samples of a solution curve's walk that its list keeps, in the order
// of the walk: those in the window, and beside each run of them the one
// just outside on either side, where the curve enters or leaves; the
// stretches outside between are left out. At most `room` samples in all.
class SolutionSamplesKept
{
public:
    SolutionSamplesKept(QVector<RyPoint>& out, int room)
        : m_out(out)
        , m_room(room)
    {
    }
    void add(const RyPoint& p, bool inside)
    {
        if (inside && m_waiting)
            _keep(m_waitingPoint, m_waitingNumber);
        m_waiting = false;
        if (inside || m_lastInside) {
            _keep(p, m_added);
        } else {
            m_waiting = true;
            m_waitingPoint = p;
            m_waitingNumber = m_added;
        }
        m_lastInside = inside;
        ++m_added;
    }
    // Goes on after `p`, which another walk added first and kept or not.
    void continueFrom(const RyPoint& p, bool inside, bool kept)
    {
        m_lastInside = inside;
        m_waiting = !inside && !kept;
        m_waitingPoint = p;
        m_waitingNumber = -1;
    }
    bool full() const { return m_out.size() >= m_room; }
    // Whether the first sample added was kept, at once or when the curve
    // came into the window beside it.
    bool keptFirst() const { return m_keptFirst; }

private:
    void _keep(const RyPoint& p, int number)
    {
        if (full())
            return;
        m_out.append(p);
        m_keptFirst = m_keptFirst || number == 0;
    }

    QVector<RyPoint>& m_out;
    const int m_room;
    bool m_lastInside = false;
    bool m_waiting = false;
    RyPoint m_waitingPoint;
    int m_waitingNumber = -1; // of the waiting sample among those added
    int m_added = 0;
    bool m_keptFirst = false;
};

// One sample of a curve in the plane at a parameter: its plane point, the
// point as its list holds it, and whether it is drawn.
struct CurveSample {
    RyPoint plane;
    RyPoint stored;
    bool inside = false;
};

// Breaks a curve in the plane, sampled in `entries` by ascending parameter,
// where it leaves the window, with samples added on the border, and where a
// coordinate runs off toward a pole or jumps between two samples inside; a
// curve that crosses the whole window between two samples gets the two
// borders between them. planeOf(i) is the plane point of sample i;
// shortStep(i) may tell at less cost that neither coordinate's step from
// sample i - 1 to sample i is long (CurveBreaks::LongStep); sampleAt(parameter)
// is a CurveSample and componentAt(c, parameter) the plane coordinate c (0 x,
// 1 y) there. A sample outside the window breaks the curve, which comes back
// at the next sample inside.
template <typename PlaneOf, typename ShortStep, typename SampleAt, typename ComponentAt>
void breakPlaneCurve(QVector<RyDisplayEntry>& entries, const RyPlane5& plane, const PlaneOf& planeOf,
    const ShortStep& shortStep, const SampleAt& sampleAt, const ComponentAt& componentAt)
{
    using CurveBreaks::BandPassage;
    const int n = entries.size();
    // The window by coordinate.
    const double low[2] = { plane.xAxis->drawMin(), plane.yAxis->drawMin() };
    const double high[2] = { plane.xAxis->drawMax(), plane.yAxis->drawMax() };
    const auto coordinate = [](const RyPoint& p, int c) { return c == 0 ? p.x : p.y; };
    const auto evaluateInWindow = [&](double t, CurveSample& sample) {
        sample = sampleAt(t);
        return sample.inside;
    };
    const auto close = [&](const CurveSample& a, const CurveSample& b) {
        for (int c = 0; c < 2; ++c)
            if (!(std::abs(coordinate(a.plane, c) - coordinate(b.plane, c))
                    <= (high[c] - low[c]) * CurveBreaks::BorderPrecision))
                return false;
        return true;
    };
    // Each sample's plane point once, for the pair before it and the pair
    // after it.
    int known = -1;
    CurveSample knownSample;
    const auto sampleOf = [&](int i) {
        if (i != known) {
            const RyDisplayEntry& e = entries.at(i);
            knownSample = CurveSample { planeOf(i), e.point, e.inside };
            known = i;
        }
        return knownSample;
    };
    // The border between a parameter whose sample is drawn and one whose
    // sample is not. Where the outside sample has no value, the curve ends
    // between them, drawn up to the last place where it has one if that
    // lies in the window, or runs off toward a pole there or sampled on its
    // very place (tan t at π/2): either way the border is the last place the
    // curve is drawn.
    const auto hasValue = [](const CurveSample& s) { return HasValue(s.stored.x) && HasValue(s.stored.y); };
    const auto border
        = [&](double in, const CurveSample& sampleIn, double out, const CurveSample& sampleOut) {
              if (!hasValue(sampleOut)) {
                  const double edge
                      = DefinedEdge::stretchEnd([&](double t) { return hasValue(sampleAt(t)); }, in, out);
                  const auto runsOff = [&](int c) {
                      return Poles::unboundedToward([&](double t) { return componentAt(c, t); }, edge,
                          in < edge ? -1 : 1, std::abs(in - edge));
                  };
                  const CurveSample atEdge = sampleAt(edge);
                  if (edge != in && atEdge.inside && !runsOff(0) && !runsOff(1))
                      return std::make_pair(edge, atEdge);
              }
              return CurveBreaks::narrowToBorder(in, sampleIn, out, sampleOut, evaluateInWindow, close);
          };

    // Samples the pass adds, each before the sample of index `before`, in the
    // order of the list. One with penUp starts a run of its own.
    struct Insertion {
        int before;
        std::pair<double, CurveSample> at;
        bool penUp;
    };
    QVarLengthArray<Insertion, 8> insertions;
    // Samples inside the window after a jump between them and the sample
    // before: each starts a run of its own.
    QVarLengthArray<int, 8> jumps;

    for (int i = 1; i < n; ++i) {
        const double a = entries.at(i - 1).parameter;
        const double b = entries.at(i).parameter;
        if (!(a < b) || (entries.at(i - 1).inside && entries.at(i).inside && shortStep(i)))
            continue;
        const CurveSample p = sampleOf(i - 1);
        const CurveSample q = sampleOf(i);
        if (p.inside != q.inside) {
            // The curve leaves or enters the window: it is drawn to the border.
            insertions.append({ i, p.inside ? border(a, p, b, q) : border(b, q, a, p), false });
            continue;
        }
        for (int c = 0; c < 2; ++c) {
            const double u = coordinate(p.plane, c);
            const double v = coordinate(q.plane, c);
            const auto value = [&componentAt, c](double t) { return componentAt(c, t); };
            if (p.inside) {
                // Both inside: a long step may pass through a pole, the curve
                // leaving the window toward infinity; its values either side
                // of the pole run off beyond the window.
                if (!(std::abs(v - u) > (high[c] - low[c]) * CurveBreaks::LongStep))
                    continue;
                const double middle = (u + v) / 2;
                const double beyondWindow = std::max(high[c] - middle, middle - low[c]);
                const BandPassage passage = CurveBreaks::passAcrossStep(a, u, b, v, beyondWindow, value);
                if (passage.kind == BandPassage::Through)
                    continue;
                if (passage.kind == BandPassage::RunsOff) {
                    insertions.append({ i, border(a, p, passage.a, sampleAt(passage.a)), false });
                    insertions.append({ i, border(b, q, passage.b, sampleAt(passage.b)), true });
                } else {
                    jumps.append(i);
                }
                break;
            }
            // Both outside, on opposite sides of the window: a continuous
            // curve crosses the whole window between them, a pole or a jump
            // leaves it (as y = f(x) curves decide).
            const int side = CurveBreaks::sideOfBand(u, low[c], high[c]);
            if (side == 0 || CurveBreaks::sideOfBand(v, low[c], high[c]) != -side)
                continue;
            const BandPassage passage = CurveBreaks::passAcrossBand(a, u, b, v, low[c], high[c], 0, value);
            if (passage.kind == BandPassage::Through) {
                const CurveSample at = sampleAt(passage.at);
                if (at.inside) {
                    insertions.append({ i, border(passage.at, at, a, p), false });
                    insertions.append({ i, border(passage.at, at, b, q), false });
                }
            }
            break;
        }
    }

    for (RyDisplayEntry& entry : entries)
        entry.penUp = !entry.inside;
    for (const int i : qAsConst(jumps))
        entries[i].penUp = true;
    if (insertions.isEmpty())
        return;
    QVector<RyDisplayEntry> refined;
    refined.reserve(n + insertions.size());
    int next = 0;
    for (int i = 0; i < n; ++i) {
        for (; next < insertions.size() && insertions.at(next).before == i; ++next) {
            RyDisplayEntry entry;
            entry.point = insertions.at(next).at.second.stored;
            entry.parameter = insertions.at(next).at.first;
            entry.inside = true;
            entry.penUp = insertions.at(next).penUp;
            refined.append(entry);
        }
        refined.append(entries.at(i));
    }
    entries.swap(refined);
}

} // namespace

void RyFunction5::GeneratePolar()
{
    CreateNewPointsList();
    if (!plane)
        return;
    const RyFunctionType kind = components.GetType();
    const double k = 1 / AngleSystemConversion(plane->AngleSystem());
    double pointStart = domain.low;
    double pointStep = 0;
    if (options.PlotAsPoints)
        _adjustforplotaspoints(pointStart, pointStep);
    const std::vector<double> parameters = rangeParameters(
        domain.low, _polarSweepEnd(), PolarSteps, options.PlotAsPoints, pointStart, pointStep);
    const int count = int(parameters.size());

    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    entries.resize(count);
    std::vector<double> values(count);
    Fox(parameters.data(), count, SoftUndefinedNumber, values.data());
    for (int i = 0; i < count; ++i) {
        RyDisplayEntry& entry = entries[i];
        const double p = parameters[i];
        const double v = values[i];
        entry = RyDisplayEntry();
        entry.point = RyPoint(p, v);
        entry.parameter = p;
        entry.inside = true;
        // The plane point: θ = f(r) samples (r, θ), r = f(θ) samples (θ, r).
        const RyPoint planePoint = kind == FT_INVERSEPOLAR
            ? RyPoint(p * std::cos(v * k), p * std::sin(v * k))
            : RyPoint(v * std::cos(p * k), v * std::sin(p * k));
        if (!plane->Visible(planePoint) || (v < 0 && options.UKPolar))
            entry.inside = false;
        entry.penUp = !entry.inside;
    }

    // The variable dot, as (angle, radius).
    if (const RyVariable* dotVariable = variable()) {
        const double v = dotVariable->value();
        samplePoint = kind == FT_INVERSEPOLAR ? RyPoint(_value(v), v) : RyPoint(v, _value(v));
        _placeVariableDot(plane->Cartesian(samplePoint, true, true));
    }
}

double RyFunction5::_polarSweepEnd() const
{
    const bool region = components.GetType() == FT_INVERSEPOLAR && inequalityCount() > 0;
    if (!region || !components.GetDomain().isEmpty() || !plane || !plane->xAxis || !plane->yAxis)
        return domain.high;
    const double x = std::max(std::abs(plane->xMin()), std::abs(plane->xAxis->drawMax()));
    const double y = std::max(std::abs(plane->yAxis->drawMin()), std::abs(plane->yAxis->drawMax()));
    const double corner = std::hypot(x, y);
    return std::isfinite(corner) ? std::max(domain.high, corner) : domain.high;
}

void RyFunction5::GenerateParametric()
{
    if (!activeExec || !activeExec->valid || !plane)
        return;
    CreateNewPointsList();
    const int xIndex = activeExecIndex;
    double pointStart = domain.low;
    double pointStep = 0;
    if (options.PlotAsPoints)
        _adjustforplotaspoints(pointStart, pointStep);
    const std::vector<double> parameters = rangeParameters(
        domain.low, domain.high, ParametricSteps, options.PlotAsPoints, pointStart, pointStep);
    const int n = int(parameters.size());
    std::vector<double> values(n);
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    entries.resize(n);
    Fox(parameters.data(), n, SoftUndefinedNumber, values.data());
    for (int j = 0; j < n; ++j) {
        RyDisplayEntry& entry = entries[j];
        entry = RyDisplayEntry();
        entry.point.x = values[j];
        entry.parameter = parameters[j];
    }
    const RyVariable* t = variable();
    sampleParameter = t ? t->value() : 0;
    samplePoint.x = _value(sampleParameter);

    // y(t) is the next expression; the list stays current.
    SetActiveExec(xIndex + 1, false);
    samplePoint.y = _value(sampleParameter);
    _placeVariableDot(samplePoint);
    Fox(parameters.data(), n, SoftUndefinedNumber, values.data());
    for (int j = 0; j < n; ++j) {
        RyDisplayEntry& entry = entries[j];
        entry.point.y = values[j];
        entry.inside = plane->Visible(entry.point);
    }
    _refineParametric(xIndex);
    _breakParametric(xIndex);
    SetActiveExec(xIndex, false);
}

namespace
{

// Whether p lies farther than `reach` from the line through a and b (from
// a where they meet); squares in place of roots, as the test runs over
// every sample.
bool offLine(const RyPoint& p, const RyPoint& a, const RyPoint& b, double reach)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double px = p.x - a.x;
    const double py = p.y - a.y;
    const double square = dx * dx + dy * dy;
    if (!(square > 0))
        return px * px + py * py > reach * reach;
    const double cross = px * dy - py * dx;
    return cross * cross > reach * reach * square;
}

// How far a chord may lie from the curve it stands for, in pixels.
constexpr double ChordPixels = 0.5;
// A step over which the curve moves more than this many times as fast as
// over a step beside it is halved whatever its halfway sample shows.
constexpr double SpeedRatio = 4;

} // namespace

void RyFunction5::_refineParametric(int xIndex)
{
    if (options.PlotAsPoints || !currentPoints || !plane || !plane->xAxis || !plane->yAxis)
        return;
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();
    if (n < 2)
        return;
    // The screen point of a sample, carried on beyond the window as the
    // plane maps points in it; no number where the sample has none.
    const RyAxis5& xAxis = *plane->xAxis;
    const RyAxis5& yAxis = *plane->yAxis;
    const RyPoint yZero = yAxis.AtFraction(yAxis.RBeyond(0));
    const auto defined = [](const RyDisplayEntry& e) { return HasValue(e.point.x) && HasValue(e.point.y); };
    const auto toScreen = [&](const RyDisplayEntry& e) {
        if (!defined(e))
            return RyPoint(qQNaN(), qQNaN());
        const RyPoint y = yAxis.AtFraction(yAxis.RBeyond(e.point.y));
        return xAxis.AtFraction(xAxis.RBeyond(e.point.x)) + RyVector(y.x - yZero.x, y.y - yZero.y);
    };
    std::vector<RyPoint> screen(n);
    for (int i = 0; i < n; ++i)
        screen[i] = toScreen(entries.at(i));

    // Squared lengths of steps in pixels, and whether the curve runs more
    // than SpeedRatio times as fast over one step (square, parameter step
    // dt) as over another.
    const auto square = [](const RyPoint& p, const RyPoint& q) {
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        return dx * dx + dy * dy;
    };
    const auto faster = [](double square, double dt, double otherSquare, double otherDt) {
        return square * otherDt * otherDt > SpeedRatio * SpeedRatio * otherSquare * dt * dt;
    };
    constexpr double LongestChord = ChordPixels * ChordPixels;

    // A sample between two others, with its screen point.
    struct Sample {
        RyDisplayEntry entry;
        RyPoint at;
    };
    const auto sampleAt = [&](double t) {
        Sample s;
        SetActiveExec(xIndex, false);
        s.entry.point.x = _value(t);
        SetActiveExec(xIndex + 1, false);
        s.entry.point.y = _value(t);
        s.entry.parameter = t;
        s.entry.inside = plane->Visible(s.entry.point);
        s.at = toScreen(s.entry);
        return s;
    };

    // Samples added, each before the sample of index `before`, in the order
    // of the list.
    struct Insertion {
        int before;
        RyDisplayEntry entry;
    };
    std::vector<Insertion> insertions;
    int before = 0;
    // Halves the step from a to b: its halfway sample is added where it lies
    // off the chord, or where the step is `racing` (runs many times faster
    // than the step beside it); the halves are looked at in turn, in the
    // order of the list.
    const auto halve
        = [&](const auto& self, const Sample& a, const Sample& b, bool racing, int depth) -> void {
        if (depth >= MostParametricHalvings || int(insertions.size()) >= MostRefinedSamples)
            return;
        const double ta = a.entry.parameter;
        const double tb = b.entry.parameter;
        const double middle = ta + (tb - ta) / 2;
        if (!(std::min(ta, tb) < middle && middle < std::max(ta, tb)))
            return;
        const Sample m = sampleAt(middle);
        if (!defined(m.entry))
            return;
        const bool off = offLine(m.at, a.at, b.at, ChordPixels);
        if (!off && !racing)
            return;
        const double first = square(a.at, m.at);
        const double second = square(m.at, b.at);
        const double dt1 = std::abs(middle - ta);
        const double dt2 = std::abs(tb - middle);
        const bool firstRacing = first > LongestChord && faster(first, dt1, second, dt2);
        const bool secondRacing = second > LongestChord && faster(second, dt2, first, dt1);
        if (off || firstRacing)
            self(self, a, m, firstRacing, depth + 1);
        if (int(insertions.size()) < MostRefinedSamples)
            insertions.push_back({ before, m.entry });
        if (off || secondRacing)
            self(self, m, b, secondRacing, depth + 1);
    };

    // Each sample's step before it (squared length, parameter step) and
    // whether it lies off the line of its neighbours, worked once.
    std::vector<double> squares(n, qQNaN());
    std::vector<double> steps(n, qQNaN());
    std::vector<char> bends(n, 0);
    for (int i = 1; i < n; ++i) {
        squares[i] = square(screen[i - 1], screen[i]);
        steps[i] = std::abs(entries.at(i).parameter - entries.at(i - 1).parameter);
        if (i + 1 < n)
            bends[i] = offLine(screen[i], screen[i - 1], screen[i + 1], ChordPixels);
    }
    for (int i = 1; i < n && int(insertions.size()) < MostRefinedSamples; ++i) {
        const RyDisplayEntry& a = entries.at(i - 1);
        const RyDisplayEntry& b = entries.at(i);
        if (!(a.inside || b.inside) || !(squares[i] >= 0))
            continue;
        // Faster than the step before or after it (a step beside it with
        // no number compares as false). Three samples off one line tell
        // that the curve bends about the step; a straight run needs no
        // look between its samples.
        const bool racing = squares[i] > LongestChord
            && ((i >= 2 && faster(squares[i], steps[i], squares[i - 1], steps[i - 1]))
                || (i + 1 < n && faster(squares[i], steps[i], squares[i + 1], steps[i + 1])));
        if (!racing && !bends[i - 1] && !bends[i])
            continue;
        before = i;
        halve(halve, Sample { a, screen[i - 1] }, Sample { b, screen[i] }, racing, 0);
    }
    SetActiveExec(xIndex, false);
    if (insertions.empty())
        return;

    QVector<RyDisplayEntry> refined;
    refined.reserve(n + int(insertions.size()));
    auto next = insertions.cbegin();
    for (int i = 0; i < n; ++i) {
        for (; next != insertions.cend() && next->before == i; ++next)
            refined.append(next->entry);
        refined.append(entries.at(i));
    }
    entries.swap(refined);
}

void RyFunction5::_breakParametric(int xIndex)
{
    if (options.PlotAsPoints || !currentPoints || !plane || !plane->xAxis || !plane->yAxis)
        return;
    // Where a parametric curve leaves the window it ends, with no arrow: the
    // out-of-range arrows follow a curve in x.
    currentPoints->breakArrows = false;
    // x(t) and y(t) are the expressions xIndex and xIndex + 1; without the
    // second, y is 0, as in the samples.
    const auto component = [this, xIndex](int c, double t) {
        SetActiveExec(xIndex + c, false);
        return _value(t);
    };
    const auto sampleAt = [&](double t) {
        const RyPoint p(component(0, t), component(1, t));
        return CurveSample { p, p, plane->Visible(p) };
    };
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    breakPlaneCurve(
        currentPoints->entries, *plane, [&entries](int i) { return entries.at(i).point; },
        [](int) { return false; }, sampleAt, component);
    SetActiveExec(xIndex, false);
}

void RyFunction5::_breakPolar()
{
    if (options.PlotAsPoints || !currentPoints || !plane || !plane->xAxis || !plane->yAxis)
        return;
    const bool angleFirst = components.GetType() != FT_INVERSEPOLAR;
    const double k = 1 / AngleSystemConversion(plane->AngleSystem());
    // The samples hold (θ, r) for r = f(θ) and (r, θ) for θ = f(r).
    const auto planeOf = [angleFirst, k](const RyPoint& stored) {
        const double angle = (angleFirst ? stored.x : stored.y) * k;
        const double radius = angleFirst ? stored.y : stored.x;
        return RyPoint(radius * std::cos(angle), radius * std::sin(angle));
    };
    const auto sampleAt = [&](double p) {
        const double v = _value(p);
        const RyPoint stored(p, v);
        const RyPoint at = planeOf(stored);
        return CurveSample { at, stored, plane->Visible(at) && !(v < 0 && options.UKPolar) };
    };
    // Two samples inside with no long step between them, told without their
    // plane points: a step of a coordinate is at most that of the radius
    // and the arc of the smaller radius.
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const double longStep = CurveBreaks::LongStep
        * std::min(plane->xAxis->drawMax() - plane->xAxis->drawMin(),
            plane->yAxis->drawMax() - plane->yAxis->drawMin());
    const auto shortStep = [&](int i) {
        const RyPoint& from = entries.at(i - 1).point;
        const RyPoint& to = entries.at(i).point;
        const double r0 = angleFirst ? from.y : from.x, r1 = angleFirst ? to.y : to.x;
        const double a0 = angleFirst ? from.x : from.y, a1 = angleFirst ? to.x : to.y;
        return std::abs(r1 - r0) + std::min(std::abs(r0), std::abs(r1)) * std::abs((a1 - a0) * k) <= longStep;
    };
    breakPlaneCurve(
        currentPoints->entries, *plane, [&](int i) { return planeOf(entries.at(i).point); }, shortStep,
        sampleAt,
        [&](int c, double p) {
            const RyPoint at = sampleAt(p).plane;
            return c == 0 ? at.x : at.y;
        });
}

void RyFunction5::GenerateComplex()
{
    if (!activeExec || !activeExec->valid)
        return;
    CreateNewPointsList();
    RyDisplayList* list = currentPoints;
    // The five arrays from the active one on: an entry whose roots are those
    // of several numbers has a group of five for each.
    const int first = activeExecIndex;
    double values[5];
    for (int i = 0; i < 5; ++i) {
        SetActiveExec(first + i, false);
        values[i] = Fox(0, SoftUndefinedNumber).y;
    }
    SetActiveExec(first, false);
    const double n = values[0], a = values[1], b = values[2], c = values[3], d = values[4];

    const auto append = [list](double x, double y) {
        list->entries.append(RyDisplayEntry());
        list->entries.last().point = RyPoint(x, y);
    };
    if (std::abs(n - 1) <= ComplexTolerance) {
        append(a + c, b + d);
        return;
    }
    if (!(n > 0))
        return;
    const double radius = std::pow(std::sqrt(a * a + b * b), 1 / n);
    const double angle
        = std::abs(b) <= ComplexTolerance && std::abs(a) <= ComplexTolerance ? 1000.0 : std::atan2(b, a);
    // A whole n gives n roots, a fractional one the next whole number of
    // points; a typed n is capped.
    const int roots = int(std::min(std::ceil(n), double(MaxComplexRoots)));
    for (int m = 0; m < roots; ++m) {
        const double at = m * (FullTurn / n) + angle / n;
        append(radius * std::cos(at) + c, radius * std::sin(at) + d);
    }
}

void RyFunction5::GeneratePointVector(bool polar, bool)
{
    CreateNewPointsList();
    RyDisplayList* list = currentPoints;
    const double k = 1 / AngleSystemConversion(plane ? plane->AngleSystem() : AS_RADIANS);
    int mode = ModeSet;
    double scale = 1.0;
    RyPoint current(0, 0); // before the first point or vector: the origin
    const auto append = [list, &current](qint16 connection) {
        list->entries.append(RyDisplayEntry());
        list->entries.last().point = current;
        list->entries.last().connection = connection;
    };

    // The parts are copied: reading a point stores it as the domain.
    const QVector<RyFunctionComponent> parts = components.items;
    for (const RyFunctionComponent& part : parts) {
        switch (part.type) {
        case FC_OPERATOR:
            if (part.text == QLatin1String("+"))
                mode = ModeAdd;
            else if (part.text == QLatin1String("-"))
                mode = ModeSubtract;
            else if (part.text == QLatin1String("~"))
                mode = ModeSmooth;
            scale = 1.0;
            break;
        case FC_PLAIN:
            if (!ReadPointListFactor(part.text).applyTo(mode, scale, ModeSet))
                return;
            break;
        case FC_VECTOR:
        case FC_POINT: {
            const RyFunctionDomain q = String2Point(part.text);
            const double u1 = q.low * scale, u2 = q.high * scale;
            const RyPoint v = polar ? RyPoint(u1 * std::cos(u2 * k), u1 * std::sin(u2 * k)) : RyPoint(u1, u2);
            if (part.type == FC_VECTOR) {
                if (mode == ModeSmooth)
                    break;
                if (mode == ModeSubtract)
                    current = RyPoint(current.x - v.x, current.y - v.y);
                else if (mode == ModeAdd)
                    current = RyPoint(current.x + v.x, current.y + v.y);
                else
                    current = v;
                append(6);
                mode = ModeSet;
            } else {
                current = v;
                if (mode == ModeAdd) {
                    append(1);
                    mode = ModeSet;
                } else if (mode == ModeSmooth) {
                    append(2);
                    mode = ModeSet;
                } else {
                    append(0);
                }
            }
            break;
        }
        default:
            break;
        }
    }
}

RyFunctionDomain RyFunction5::String2Point(QString text)
{
    // The bounds keep the order of the two coordinates.
    return _readDomain(std::move(text), false);
}

void RyFunction5::ReplacePlusMinus(QString& text, bool plus)
{
    text.replace(QChar(0x00B1), plus ? QLatin1String("+") : QLatin1String("-"));
}

void RyFunction5::GenerateSlopeField()
{
    if (!activeExec || !activeExec->valid || !plane || !plane->xAxis || !plane->yAxis)
        return;
    CreateNewPointsList();
    const RyAxis5& xAxis = *plane->xAxis;
    const RyAxis5& yAxis = *plane->yAxis;
    const double x0 = ReadAxisNumber(xAxis.minText, xAxis.angleSystem);
    const double x1 = ReadAxisNumber(xAxis.maxText, xAxis.angleSystem);
    const double y0 = ReadAxisNumber(yAxis.minText, yAxis.angleSystem);
    const double y1 = ReadAxisNumber(yAxis.maxText, yAxis.angleSystem);
    const double dx = xAxis.minorStep / options.slopeRatio;
    const double dy = yAxis.minorStep / options.slopeRatio;
    SetActiveExec(0, false);
    // A step that is no positive number would never reach the end.
    if (!(dx > 0 && std::isfinite(dx) && dy > 0 && std::isfinite(dy)))
        return;

    QVarLengthArray<double, MaxSlopeFieldSteps> xs;
    double x = x0;
    for (int i = 0; i < MaxSlopeFieldSteps && x <= x1; ++i) {
        xs.append(x);
        const double next = x + dx;
        if (!(next > x))
            break;
        x = next;
    }
    QVarLengthArray<double, MaxSlopeFieldSteps> slopes(xs.size());
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    // A place where the slope has no value has a segment only where the
    // slope runs off toward it along x or y: the field stands upright there
    // (dy/dx = x/y on the x axis). Elsewhere (√x and ln x left of the y
    // axis) the field has no direction, and no segment.
    const auto upright = [this, dx, dy](double x, double y) {
        return Poles::poleAt([this, y](double t) { return Fox(t, y).y; }, x, dx)
            || Poles::poleAt([this, x](double t) { return Fox(x, t).y; }, y, dy);
    };
    double y = y0;
    for (int j = 0; j < MaxSlopeFieldSteps && y <= y1 && !xs.isEmpty(); ++j) {
        Fox(xs.constData(), xs.size(), y, slopes.data());
        for (int i = 0; i < xs.size(); ++i) {
            if (!HasValue(slopes.at(i)) && !upright(xs.at(i), y))
                continue;
            entries.append(RyDisplayEntry());
            entries.last().point = RyPoint(xs.at(i), y);
            entries.last().slope = slopes.at(i);
        }
        const double next = y + dy;
        if (!(next > y))
            break;
        y = next;
    }
}

void RyFunction5::AddDifferentialCurve(RyPoint start)
{
    if (components.GetType() != FT_SLOPEFIELD || !plane || !plane->xAxis || !plane->yAxis)
        return;
    CreateNewPointsList();
    RyDisplayList* list = currentPoints;
    const double h = plane->Increments(10).dx / 5;
    const auto slopeAt = [this](const RyPoint& p) { return Fox(p.x, p.y).y; };
    // The curve is drawn within the window and the domain.
    const double xLow = std::max(plane->xMin(), domain.low);
    const double xHigh = std::min(plane->xAxis->drawMax(), domain.high);
    const double yLow = plane->yAxis->drawMin(), yHigh = plane->yAxis->drawMax();
    const auto drawn
        = [&](const RyPoint& p) { return p.y >= yLow && p.y <= yHigh && p.x >= xLow && p.x <= xHigh; };

    // One direction from the start by classical Runge-Kutta steps of h, each
    // sample at its own x, wherever the window is: off it the walk goes on
    // toward it, and through it, until it has passed the window's far side
    // in x (where the solution never comes back), turns steep and sharply,
    // loses its value, or has taken SolutionSteps steps. The slope at each
    // new sample serves both the stop test and the first stage of the next
    // step.
    const auto walk = [&](double direction, SolutionSamplesKept& kept) {
        const double step = direction * h;
        RyPoint cur = start;
        double m = slopeAt(start);
        bool goOn = true;
        for (int k = 0; k < SolutionSteps && goOn && !kept.full(); ++k) {
            if (direction > 0 ? cur.x > xHigh : cur.x < xLow)
                break;
            const double k2 = slopeAt(RyPoint(cur.x + step / 2, cur.y + step / 2 * m));
            const double k3 = slopeAt(RyPoint(cur.x + step / 2, cur.y + step / 2 * k2));
            const double k4 = slopeAt(RyPoint(cur.x + step, cur.y + step * k3));
            // A stage where the field has no slope ends the walk: a step
            // taken with the undefined number would land far off as if the
            // solution went on there.
            if (!HasValue(m) || !HasValue(k2) || !HasValue(k3) || !HasValue(k4))
                break;
            cur = RyPoint(cur.x + step, cur.y + step / 6 * (m + 2 * k2 + 2 * k3 + k4));
            if (!HasValue(cur.y))
                break;
            kept.add(cur, drawn(cur));
            const double next = slopeAt(cur);
            goOn = std::abs(next) > std::abs(m - next) || std::abs(next) < 6;
            m = next;
        }
    };

    // Backward first, from the start itself; then forward, the start kept
    // or waiting as the backward walk left it.
    QVector<RyPoint> backward;
    SolutionSamplesKept backwardKept(backward, SolutionSamples);
    backwardKept.add(start, drawn(start));
    walk(-1, backwardKept);
    QVector<RyPoint> points;
    points.reserve(SolutionSamples);
    for (int i = backward.size() - 1; i >= 0; --i)
        points.append(backward.at(i));
    SolutionSamplesKept forwardKept(points, SolutionSamples);
    forwardKept.continueFrom(start, drawn(start), backwardKept.keptFirst());
    walk(1, forwardKept);
    // A curve that never comes into the window holds its start alone.
    if (points.isEmpty())
        points.append(start);

    for (const RyPoint& p : qAsConst(points)) {
        RyDisplayEntry entry;
        entry.point = p;
        entry.inside = drawn(p);
        entry.penUp = !entry.inside;
        list->entries.append(entry);
    }
    list->breakArrows = false;
}
