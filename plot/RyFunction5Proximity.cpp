// Curve proximity: whether a screen point (the pointer) lies on or near a
// function's curve, derivative curves or points of interest. Distances are
// squared screen pixels.

#include "function/RyFunction5.h"

#include "core/Geometry.h"
#include "plot/RyPlotCut.h"

#include <cmath>

namespace
{

// A hit lies within a squared distance below this.
constexpr double Near = 10;
// A later derivative sample replaces the first hit only when this near.
constexpr double Nearer = 1;
// Parametric and implicit lists are examined at about this many samples.
constexpr int ExaminedSamples = 200;
// The complex segment test: the triangle of origin, point and pointer
// must be smaller than this.
constexpr double ComplexArea = 200000;
// A function holds points of interest to look through only below this
// count; the list of points found grows to this many at most.
constexpr int MaxSearchedPoints = 2000;
constexpr int MaxFound = 200;

double squaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

} // namespace

bool RyFunction5::AmIClose(
    QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex, double& parameter)
{
    hitFirstDerivative = false;
    hitSecondDerivative = false;
    switch (components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE:
    case FT_POLAR:
    case FT_INVERSEPOLAR:
        return AmICloseFunction(screenPoint, point, hitScreenPoint, listIndex, parameter)
            || AmICloseDerivative(screenPoint, point, hitScreenPoint, listIndex);
    case FT_PARAMETRIC:
        return AmICloseParametric(screenPoint, point, hitScreenPoint, listIndex, parameter);
    case FT_RELATION:
        return AmICloseImplicit(screenPoint, point, hitScreenPoint, listIndex, parameter);
    case FT_COMPLEX:
    case FT_COMPLEXPOLAR:
        return AmICloseComplex(screenPoint, hitScreenPoint, listIndex, parameter);
    default:
        return false;
    }
}

bool RyFunction5::AmICloseFunction(
    QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex, double& parameter)
{
    if (!plane)
        return false;
    point = plane->L(screenPoint, _isValidPolarEntry());
    listIndex = -1;
    double best = Near;
    const RyPoint pointer = point;
    for (int i = 0; i < execArrays.size(); ++i) {
        SetActiveExec(i, true);
        RyPoint candidate = pointer;
        QPointF candidateScreen;
        const double d2 = AmICloseHelper(screenPoint, candidate, candidateScreen, parameter);
        if (d2 < best) {
            point = candidate;
            hitScreenPoint = candidateScreen;
            listIndex = activeExec->pointListIndex;
            best = d2;
        }
    }
    SetActiveExec(0, true);
    return best < Near;
}

double RyFunction5::AmICloseHelper(
    QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, double& parameter)
{
    const bool polarForm = _isValidPolarEntry();
    const bool inverseForm = _isWrittenInY();
    if (polarForm) {
        // point holds (r, θ).
        if (inverseForm) {
            point.y = _value(point.x);
            parameter = point.x;
        } else {
            point.x = _value(point.y);
            parameter = point.y;
        }
    } else if (inverseForm) {
        point = plane->ToGrid(point, 10);
        point.x = _value(point.y);
        parameter = point.y;
    } else {
        point = plane->ToGrid(point, 10);
        point.y = _value(point.x);
        parameter = point.x;
    }
    // The curve is found only where it is drawn, on the plot.
    RyPoint at;
    hitScreenPoint
        = plane->PlotPoint(plane->Cartesian(point, polarForm, false), at) ? at.toQPointF() : QPointF(-1, -1);
    return squaredDistance(hitScreenPoint, screenPoint);
}

bool RyFunction5::AmICloseDerivative(
    QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex)
{
    listIndex = -1;
    if (!plane)
        return false;
    const bool polarForm = _isValidPolarEntry();
    const bool inverseForm = _isWrittenInY();
    // The first sample within reach is taken, and a later one only when it
    // lies within a pixel.
    const auto search = [&](bool second) {
        if (pointLists.isEmpty())
            return false;
        currentPoints = &pointLists[0];
        double best = Near;
        const RyPlotCut cut(*plane);
        for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
            const RyPoint plotted(entry.point.x, second ? entry.secondDerivative : entry.slope);
            RyPoint at;
            if (!cut.mark(plane->Cartesian(plotted, polarForm, inverseForm), at))
                continue;
            if (best > squaredDistance(at.toQPointF(), screenPoint)) {
                point = plotted;
                hitScreenPoint = at.toQPointF();
                listIndex = activeExec ? activeExec->pointListIndex : -1;
                best = Nearer;
            }
        }
        return best < Near;
    };
    if (options.ShowDerivative && !options.PlotAsPoints && search(false)) {
        hitFirstDerivative = true;
        return true;
    }
    if (options.ShowSecondDerivative && !options.PlotAsPoints && search(true)) {
        hitSecondDerivative = true;
        return true;
    }
    return false;
}

int RyFunction5::_selectFirstList()
{
    if (pointLists.isEmpty()) {
        currentPoints = nullptr;
        return -1;
    }
    currentPoints = &pointLists[0];
    return 0;
}

bool RyFunction5::_closestSample(QPointF screenPoint, int examinedList, RyPoint& point,
    QPointF& hitScreenPoint, int& hitListIndex, double& parameter)
{
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();
    const int step = n >= ExaminedSamples ? n / ExaminedSamples : 1;
    double best = Near;
    // Only the samples on the plot are drawn.
    const RyPlotCut cut(*plane);
    for (int i = 0; i < n; i += step) {
        const RyDisplayEntry& entry = entries.at(i);
        RyPoint at;
        if (!cut.mark(entry.point, at))
            continue;
        const double d2 = squaredDistance(at.toQPointF(), screenPoint);
        if (d2 < best) {
            point = entry.point;
            hitScreenPoint = at.toQPointF();
            hitListIndex = examinedList;
            parameter = entry.parameter;
            best = d2;
        }
    }
    return best < Near;
}

bool RyFunction5::AmICloseParametric(
    QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex, double& parameter)
{
    const int first = _selectFirstList();
    if (first < 0 || !plane) {
        listIndex = -1;
        return false;
    }
    return _closestSample(screenPoint, first, point, hitScreenPoint, listIndex, parameter);
}

bool RyFunction5::AmICloseImplicit(
    QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex, double& parameter)
{
    return AmICloseParametric(screenPoint, point, hitScreenPoint, listIndex, parameter);
}

bool RyFunction5::AmICloseComplex(
    QPointF screenPoint, QPointF& hitScreenPoint, int& listIndex, double& parameter)
{
    const int first = _selectFirstList();
    if (first < 0 || !plane)
        return false;
    // The segments as drawn: from the origin to each number, cut at the
    // plot's edges.
    const RyPlotCut cut(*plane);
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        QLineF drawn;
        if (!cut.segment(RyPoint(0, 0), entry.point, drawn))
            continue;
        const QPointF origin = drawn.p1();
        const QPointF at = drawn.p2();
        const double a = std::sqrt(squaredDistance(at, origin));
        const double b = std::sqrt(squaredDistance(screenPoint, origin));
        const double c = std::sqrt(squaredDistance(screenPoint, at));
        // Within the lens over the segment, and near it. A pointer on the
        // segment makes a flat triangle, whose area rounding may leave
        // without a value: no area at all.
        const double area = HeronsAreaTriangle(a, b, c);
        if (a > b && a > c && !(area >= ComplexArea)) {
            hitScreenPoint = screenPoint;
            listIndex = first;
            parameter = entry.parameter;
            return true;
        }
    }
    return false;
}

void RyFunction5::FindClosePOI(QPointF screenPoint, QVector<RyPointOfInterest>& found, int functionIndex)
{
    const int count = pointsOfInterest.size();
    if (count < 1 || count >= MaxSearchedPoints || !plane)
        return;
    for (const RyPointOfInterest& poi : qAsConst(pointsOfInterest)) {
        if (poi.type == POI_NOT_FOUND)
            continue;
        const QPointF at = poi.screenPoint;
        double d2;
        double threshold = Near;
        switch (poi.type) {
        case POI_VERTICAL_ASYMPTOTE:
            d2 = (at.x() - screenPoint.x()) * (at.x() - screenPoint.x());
            break;
        case POI_HORIZONTAL_ASYMPTOTE:
            d2 = (at.y() - screenPoint.y()) * (at.y() - screenPoint.y());
            break;
        case POI_OBLIQUE_ASYMPTOTE: {
            const RyPoint p = plane->L(screenPoint);
            const RyPoint foot = ProjectPointToLine(p, poi.parameter, poi.point.y);
            d2 = squaredDistance(plane->SBeyond(p).toQPointF(), plane->SBeyond(foot).toQPointF());
            break;
        }
        case POI_SLOPE_FIELD:
            d2 = squaredDistance(at, screenPoint);
            threshold = 100 / options.slopeRatio;
            break;
        default:
            d2 = squaredDistance(at, screenPoint);
            break;
        }
        if (d2 < threshold && found.size() < MaxFound) {
            found.append(poi);
            found.last().fn = qint16(functionIndex);
        }
    }
}
