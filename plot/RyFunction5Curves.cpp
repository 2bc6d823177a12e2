// Sampling of the other 2D kinds: polar and parametric curves, complex roots,
// lists of points and vectors, slope fields and their solution curves, and
// the reader of point texts.

#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/RyVariable.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Polar curves: steps over the domain and samples (three past its end).
constexpr int PolarSteps = 1599;
constexpr int PolarSamples = 1603;
// Parametric curves: steps over the domain and samples.
constexpr int ParametricSteps = 1600;
constexpr int ParametricSamples = 1604;
// A solution curve of a slope field holds at most this many samples.
constexpr int SolutionSamples = 1600;
// n within this of 1 gives w itself; |a| and |b| within it are zero.
constexpr double ComplexTolerance = 1e-8;
constexpr double FullTurn = 6.283185307;

// Modes of a point and vector list: how the next point or vector joins the
// current point (the operator codes "+", "-" and "~" of the entry).
enum PointMode { ModeSet = 1, ModeAdd = OP_ADD, ModeSubtract = OP_SUBTRACT, ModeSmooth = 67 };

// The samples of a plotted-as-points polar or parametric curve over
// `span` by `step`, counted as whole steps plus `extra`, capped; the step
// widens to fit under the cap. 0 when the span or the step is no number.
int plottedCount(double span, double& step, int wholeExtra, int extra)
{
    const double steps = span / step;
    if (!(steps >= 0) || !std::isfinite(steps))
        return extra;
    if (steps + wholeExtra + extra > RyFunction5::MaxPlottedSamples) {
        step = span / (RyFunction5::MaxPlottedSamples - wholeExtra - extra);
        return RyFunction5::MaxPlottedSamples;
    }
    return int(steps + wholeExtra) + extra;
}

} // namespace

void RyFunction5::GeneratePolar()
{
    CreateNewPointsList();
    if (!plane)
        return;
    const RyFunctionType kind = components.GetType();
    const double k = 1 / AngleSystemConversion(plane->AngleSystem());
    double start = domain.low;
    double step = (domain.high - start) / PolarSteps;
    int count = PolarSamples;
    if (options.PlotAsPoints) {
        _adjustforplotaspoints(start, step);
        count = plottedCount(domain.high - start, step, 1, 4);
    }

    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    entries.resize(count);
    std::vector<double> parameters(count), values(count);
    for (int i = 0; i < count; ++i)
        parameters[i] = start + i * step;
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

void RyFunction5::GenerateParametric()
{
    if (!activeExec || !activeExec->valid || !plane)
        return;
    CreateNewPointsList();
    const int xIndex = activeExecIndex;
    double start = domain.low;
    double step = (domain.high - start) / ParametricSteps;
    int n = ParametricSamples;
    if (options.PlotAsPoints) {
        _adjustforplotaspoints(start, step);
        n = plottedCount(domain.high - start, step, 0, 4);
    }

    std::vector<double> parameters(n), values(n);
    for (int j = 0; j < n; ++j)
        parameters[j] = start + j * step;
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
        // Never broken: a curve that leaves the window is joined straight
        // to where it comes back.
        entry.inside = plane->Visible(entry.point);
    }
    SetActiveExec(xIndex, false);
}

void RyFunction5::GenerateComplex()
{
    if (!activeExec || !activeExec->valid)
        return;
    CreateNewPointsList();
    RyDisplayList* list = currentPoints;
    double values[5];
    for (int i = 0; i < 5; ++i) {
        SetActiveExec(i, false);
        values[i] = Fox(0, SoftUndefinedNumber).y;
    }
    SetActiveExec(0, false);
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
    double y = y0;
    for (int j = 0; j < MaxSlopeFieldSteps && y <= y1 && !xs.isEmpty(); ++j) {
        Fox(xs.constData(), xs.size(), y, slopes.data());
        for (int i = 0; i < xs.size(); ++i) {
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

    // One direction from the start: the y step before the sample, the x step
    // after it, while the curve is visible and neither steep nor turning
    // sharply; `room` samples at most.
    const auto walk = [&](double direction, QVector<RyPoint>& out, int room) {
        RyPoint cur = start;
        double m = slopeAt(start);
        bool goOn = true;
        while (plane->Visible(cur) && out.size() < room && goOn) {
            cur.y += direction * h * m;
            out.append(cur);
            const double next = slopeAt(cur);
            cur.x += direction * h;
            goOn = std::abs(next) > std::abs(m - next) || std::abs(next) < 6;
            m = next;
        }
    };

    QVector<RyPoint> backward { start };
    walk(-1, backward, SolutionSamples);
    QVector<RyPoint> points;
    points.reserve(SolutionSamples);
    for (int i = backward.size() - 1; i >= 0; --i)
        points.append(backward.at(i));
    walk(1, points, SolutionSamples);

    const double xLow = std::max(plane->xMin(), domain.low);
    const double xHigh = std::min(plane->xAxis->drawMax(), domain.high);
    const double yLow = plane->yAxis->drawMin(), yHigh = plane->yAxis->drawMax();
    for (const RyPoint& p : qAsConst(points)) {
        RyDisplayEntry entry;
        entry.point = p;
        entry.inside = p.y >= yLow && p.y <= yHigh && p.x >= xLow && p.x <= xHigh;
        entry.penUp = !entry.inside;
        list->entries.append(entry);
    }
    list->breakArrows = false;
}
