#include "canvas/RyCurveProximity.h"

#include "canvas/RyDrawnSamples.h"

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

// The curve's point at the parameter under the screen point (snapped to a
// tenth of the minor steps for y = f(x) and x = f(y)) and the squared pixel
// distance to it; `point` holds the pointer's plane point on entry ((r, θ) in
// polar form).
double nearestOnCurve(
    const RyFunction5& f, QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, double& parameter)
{
    const bool polarForm = f.isValidPolarEntry();
    const bool inverseForm = f.isWrittenInY();
    if (polarForm) {
        // point holds (r, θ).
        if (inverseForm) {
            point.y = f.Fox(point.x, SoftUndefinedNumber).y;
            parameter = point.x;
        } else {
            point.x = f.Fox(point.y, SoftUndefinedNumber).y;
            parameter = point.y;
        }
    } else if (inverseForm) {
        point = f.plane->ToGrid(point, 10);
        point.x = f.Fox(point.y, SoftUndefinedNumber).y;
        parameter = point.y;
    } else {
        point = f.plane->ToGrid(point, 10);
        point.y = f.Fox(point.x, SoftUndefinedNumber).y;
        parameter = point.x;
    }
    // The curve is found only where it is drawn, on the plot.
    RyPoint at;
    hitScreenPoint = f.plane->PlotPoint(f.plane->Cartesian(point, polarForm, false), at) ? at.toQPointF()
                                                                                         : QPointF(-1, -1);
    return squaredDistance(hitScreenPoint, screenPoint);
}

// The entry of list `list` (the current one) nearest to the screen point
// among every step-th, as drawn, and its squared distance; `best` where none
// is nearer, and the out values then untouched.
double nearestEntry(const RyFunction5& f, const RyDrawnSamples& drawn, int list, QPointF screenPoint,
    int step, double best, RyPoint& point, QPointF& hitScreenPoint, double& parameter)
{
    int index = -1;
    best = drawn.nearestMark(screenPoint, step, best, index);
    if (index >= 0) {
        const RyDisplayEntry& entry = f.pointLists.at(list).entries.at(index);
        point = entry.point;
        hitScreenPoint = drawn.markAt(index);
        parameter = entry.parameter;
    }
    return best;
}

// Of the chords drawn between the samples of list `list`, the one that
// passes the pointer's height nearest to it along the screen's x: the
// squared distance along x, and the point of the chord there; `best` where
// none is nearer, and the out values then untouched.
double nearestAtHeight(const RyFunction5& f, int list, QPointF screenPoint, double best, RyPoint& point,
    QPointF& hitScreenPoint, double& parameter)
{
    RyDrawnSamples::Chord chord;
    best = drawnSamples(f, list).nearestAtHeight(screenPoint, best, chord);
    if (chord.index > 0) {
        const QVector<RyDisplayEntry>& entries = f.pointLists.at(list).entries;
        const RyDisplayEntry& previous = entries.at(chord.index - 1);
        const RyDisplayEntry& entry = entries.at(chord.index);
        point = previous.point + (entry.point - previous.point) * chord.t;
        hitScreenPoint = QPointF(screenPoint.x() + chord.across, screenPoint.y());
        parameter = previous.parameter + chord.t * (entry.parameter - previous.parameter);
    }
    return best;
}

// y = f(x), x = f(y) and the polar forms: the nearest of the function's
// arrays, each made active in turn; the first is active again afterwards.
// Where the curve stands steep (beside a vertical tangent, where the
// branches of x² + y² = 1 meet), the point at the snapped place lies far
// along it from the pointer, above or below it: where no array's lies
// within reach, the curve as drawn is read at the pointer's height, within
// the same reach across.
bool nearCurveOfArrays(RyFunction5& f, QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint,
    int& listIndex, double& parameter)
{
    if (!f.plane)
        return false;
    point = f.plane->L(screenPoint, f.isValidPolarEntry());
    listIndex = -1;
    double best = Near;
    const RyPoint pointer = point;
    for (int i = 0; i < f.execArrays.size(); ++i) {
        f.SetActiveExec(i, true);
        RyPoint candidate = pointer;
        QPointF candidateScreen;
        const double d2 = nearestOnCurve(f, screenPoint, candidate, candidateScreen, parameter);
        if (d2 < best) {
            point = candidate;
            hitScreenPoint = candidateScreen;
            listIndex = f.activeExec->pointListIndex;
            best = d2;
        }
    }
    // Polar forms are read at the pointer's own angle, and their points
    // are (r, θ).
    for (int i = 0; best >= Near && !f.isValidPolarEntry() && i < f.execArrays.size(); ++i) {
        f.SetActiveExec(i, true);
        const int list = f.activeExec->pointListIndex;
        if (list < 0 || list >= f.pointLists.size())
            continue;
        RyPoint sample;
        QPointF sampleScreen;
        double sampleParameter = 0;
        if (nearestAtHeight(f, list, screenPoint, Near, sample, sampleScreen, sampleParameter) < Near) {
            point = sample;
            hitScreenPoint = sampleScreen;
            parameter = sampleParameter;
            listIndex = f.activeExec->pointListIndex;
            best = 0;
        }
    }
    f.SetActiveExec(0, true);
    return best < Near;
}

// The derivative curves shown (not plotted as points), the first before the
// second; marks the function's hit flag of the one hit.
bool nearDerivative(
    RyFunction5& f, QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex)
{
    listIndex = -1;
    if (!f.plane)
        return false;
    const bool polarForm = f.isValidPolarEntry();
    const bool inverseForm = f.isWrittenInY();
    // The first sample within reach is taken, and a later one only when it
    // lies within a pixel.
    const auto search = [&](bool second) {
        if (f.pointLists.isEmpty())
            return false;
        f.currentPoints = &f.pointLists[0];
        double best = Near;
        const RyPlotCut cut(*f.plane);
        for (const RyDisplayEntry& entry : qAsConst(f.currentPoints->entries)) {
            const RyPoint plotted(entry.point.x, second ? entry.secondDerivative : entry.slope);
            RyPoint at;
            if (!cut.mark(f.plane->Cartesian(plotted, polarForm, inverseForm), at))
                continue;
            if (best > squaredDistance(at.toQPointF(), screenPoint)) {
                point = plotted;
                hitScreenPoint = at.toQPointF();
                listIndex = f.activeExec ? f.activeExec->pointListIndex : -1;
                best = Nearer;
            }
        }
        return best < Near;
    };
    if (f.options.ShowDerivative && !f.options.PlotAsPoints && search(false)) {
        f.hitFirstDerivative = true;
        return true;
    }
    if (f.options.ShowSecondDerivative && !f.options.PlotAsPoints && search(true)) {
        f.hitSecondDerivative = true;
        return true;
    }
    return false;
}

// The first point list made current, for the tests that examine it; its
// index, or -1 (and no current list) when there is none.
int selectFirstList(RyFunction5& f)
{
    if (f.pointLists.isEmpty()) {
        f.currentPoints = nullptr;
        return -1;
    }
    f.currentPoints = &f.pointLists[0];
    return 0;
}

// The sample nearest to the screen point among every step-th of the current
// list, and where none of those is within reach, among all of them: the
// samples between lie farther apart on the screen than the reach where the
// curve runs fast (x = 3t², y = 4t³ at t = 1), and the curve is drawn
// through them.
bool closestSample(const RyFunction5& f, QPointF screenPoint, int examinedList, RyPoint& point,
    QPointF& hitScreenPoint, int& hitListIndex, double& parameter)
{
    const RyDrawnSamples& drawn = drawnSamples(f, examinedList);
    const int n = f.pointLists.at(examinedList).entries.size();
    const int step = n >= ExaminedSamples ? n / ExaminedSamples : 1;
    double best
        = nearestEntry(f, drawn, examinedList, screenPoint, step, Near, point, hitScreenPoint, parameter);
    if (best >= Near && step > 1)
        best = nearestEntry(f, drawn, examinedList, screenPoint, 1, Near, point, hitScreenPoint, parameter);
    if (best < Near)
        hitListIndex = examinedList;
    return best < Near;
}

// Parametric curves and relations: the samples of the first list.
bool nearSamples(RyFunction5& f, QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex,
    double& parameter)
{
    const int first = selectFirstList(f);
    if (first < 0 || !f.plane) {
        listIndex = -1;
        return false;
    }
    return closestSample(f, screenPoint, first, point, hitScreenPoint, listIndex, parameter);
}

// Complex numbers: the segments from the origin to each number of the first
// list.
bool nearSegments(
    RyFunction5& f, QPointF screenPoint, QPointF& hitScreenPoint, int& listIndex, double& parameter)
{
    const int first = selectFirstList(f);
    if (first < 0 || !f.plane)
        return false;
    // The segments as drawn: from the origin to each number, cut at the
    // plot's edges.
    const RyPlotCut cut(*f.plane);
    for (const RyDisplayEntry& entry : qAsConst(f.currentPoints->entries)) {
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

} // namespace

bool curveNear(RyFunction5& f, QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex,
    double& parameter)
{
    f.hitFirstDerivative = false;
    f.hitSecondDerivative = false;
    switch (f.components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE:
    case FT_POLAR:
    case FT_INVERSEPOLAR:
        return nearCurveOfArrays(f, screenPoint, point, hitScreenPoint, listIndex, parameter)
            || nearDerivative(f, screenPoint, point, hitScreenPoint, listIndex);
    case FT_PARAMETRIC:
    case FT_RELATION:
        return nearSamples(f, screenPoint, point, hitScreenPoint, listIndex, parameter);
    case FT_COMPLEX:
    case FT_COMPLEXPOLAR:
        return nearSegments(f, screenPoint, hitScreenPoint, listIndex, parameter);
    default:
        return false;
    }
}

void pointsOfInterestNear(
    const RyFunction5& f, QPointF screenPoint, QVector<RyPointOfInterest>& found, int functionIndex)
{
    const int count = f.pointsOfInterest.size();
    if (count < 1 || count >= MaxSearchedPoints || !f.plane)
        return;
    for (const RyPointOfInterest& poi : qAsConst(f.pointsOfInterest)) {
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
            const RyPoint p = f.plane->L(screenPoint);
            const RyPoint foot = ProjectPointToLine(p, poi.parameter, poi.point.y);
            d2 = squaredDistance(f.plane->SBeyond(p).toQPointF(), f.plane->SBeyond(foot).toQPointF());
            break;
        }
        case POI_SLOPE_FIELD:
            d2 = squaredDistance(at, screenPoint);
            threshold = 100 / f.options.slopeRatio;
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
