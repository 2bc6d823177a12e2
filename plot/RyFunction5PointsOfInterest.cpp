// Points of interest of the sampled curves of a 2D page: intercepts, turning
// points, inflections, domain ends, the variable dot, asymptotes found at the
// breaks of a curve and at its far ends, and one point per sample of point
// sets, complex loci and slope fields.

#include "function/RyFunction5.h"

#include "core/RyVariable.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// The difference step of the slopes the search stores.
constexpr double SlopeStep = 1e-10;
// A break walk divides the gap between two samples into this many steps.
constexpr int BreakWalkSteps = 500;
// A walked asymptote is kept only where the curve is at least this large.
constexpr double WalkedMagnitude = 3;
// A break spanning more samples than this is no asymptote.
constexpr int MaxBreakSamples = 24;
// An asymptote found at a break within this of a known one is the same.
constexpr double AsymptoteTolerance = 0.1;
// Halvings that move an asymptote found at a break onto its pole.
constexpr int PoleHalvings = 20;
// Where the far ends of a curve are read for horizontal asymptotes, and a
// little further in.
constexpr double FarEnd = 100000;
constexpr double NearFarEnd = 95000;
// Refined points closer than this part of the sample spacing are the same.
constexpr double RepeatFraction = 0.25;
// Where the slopes of an oblique asymptote are read.
constexpr double ObliqueEnd = 500;
// Room kept for the points found after the samples: asymptotes and the
// like.
constexpr int ReserveBeyondSamples = 16;

bool isUndefined(double v)
{
    return v == UndefinedNumber || v == SoftUndefinedNumber;
}

bool positive(double v)
{
    return v >= 0;
}

} // namespace

void RyFunction5::GeneratePOI()
{
    // Only expressions with a list of their own are searched: the second
    // expression of a parametric curve and the parts of a complex number
    // would otherwise search the same list again.
    for (int i = 0; i < execArrays.size(); ++i) {
        const int list = execArrays.at(i).pointListIndex;
        if (list < 0 || list >= pointLists.size())
            continue;
        SetActiveExec(i, true);
        GeneratePOIDispatcher();
    }
    SetActiveExec(0, true);
}

void RyFunction5::GeneratePOIDispatcher()
{
    if (!isValid)
        return;
    const int first = pointsOfInterest.size();
    switch (components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE:
    case FT_POLAR:
    case FT_INVERSEPOLAR:
    case FT_PARAMETRIC:
        GeneratePOIMain();
        break;
    case FT_POINTS:
    case FT_POLARPOINTS:
        GeneratePOIPointVector();
        break;
    case FT_COMPLEX:
    case FT_COMPLEXPOLAR:
        GeneratePOIComplex();
        break;
    case FT_SLOPEFIELD:
        GeneratePOISlopeField();
        break;
    default:
        break;
    }
    // Inflection candidates, found at nearly every sample, are refined
    // together; a refined inflection has none of the kinds refined below.
    QVector<int> refined, inflections;
    for (int i = first; i < pointsOfInterest.size(); ++i) {
        switch (pointsOfInterest.at(i).type) {
        case POI_INFLECTION:
            inflections.append(i);
            Q_FALLTHROUGH();
        case POI_X_INTERCEPT:
        case POI_HORIZONTAL:
        case POI_VERTICAL_ASYMPTOTE:
            refined.append(i);
            break;
        default:
            break;
        }
    }
    RefineSecondDerivs(inflections, 0);
    for (const int i : qAsConst(refined)) {
        switch (pointsOfInterest.at(i).type) {
        case POI_X_INTERCEPT:
            RefineX(i, 0);
            break;
        case POI_HORIZONTAL:
            RefineSlope(i, 0);
            break;
        case POI_VERTICAL_ASYMPTOTE:
            RefineVerticalAsymptote(i);
            break;
        default:
            break;
        }
    }
    _dropRepeatedPoints(refined);
}

void RyFunction5::_dropRepeatedPoints(const QVector<int>& refined)
{
    // Inflection candidates are found at nearly every sample of a curve and
    // refine to the same few points: a point that repeats an earlier one of
    // the same kind becomes none found, so that each is listed once.
    QVector<int> kept;
    for (const int i : refined) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        if (poi.type == POI_NOT_FOUND)
            continue;
        // Closer than a quarter of the sample spacing, the sampling cannot
        // tell two points apart.
        const double tolerance = std::max(std::abs(sampleStep) * RepeatFraction, 1e-9);
        const auto same = [this, &poi, tolerance](int k) {
            const RyPointOfInterest& other = pointsOfInterest.at(k);
            return other.type == poi.type && std::abs(other.point.x - poi.point.x) <= tolerance;
        };
        if (std::any_of(kept.cbegin(), kept.cend(), same))
            poi.type = POI_NOT_FOUND;
        else
            kept.append(i);
    }
}

void RyFunction5::GeneratePOIMain()
{
    if (!currentPoints || !plane || !plane->yAxis)
        return;
    const RyFunctionType kind = components.GetType();

    // 1. The difference steps of the refinements.
    const double h = sampleStep != 0 ? sampleStep / 1000 : 1e-6;
    diffStep = h;
    diffStep2 = 2 * h;
    diffStepSquared = h * h;

    // 2. The variable dot.
    if (const RyVariable* dotVariable = variable()) {
        if (dotVariable->dotMode() != 0 && _appendPointOfInterest(samplePoint, POI_VARIABLE_VALUE))
            pointsOfInterest.last().parameter = sampleParameter;
    }

    // 3. The y intercept, kept as "none found" when there is no value.
    if (!options.PlotAsPoints) {
        const double v = _value(0);
        _appendPointOfInterest(RyPoint(0, v), isUndefined(v) ? POI_NOT_FOUND : POI_Y_INTERCEPT);
    }

    // 4. Closed and open domain ends.
    const auto domainEnd = [this](qint32 endKind, double at, int pointKind) {
        if (endKind != 6 && endKind != 7)
            return;
        const double v = _value(at);
        _appendPointOfInterest(RyPoint(at, v), isUndefined(v) ? POI_NOT_FOUND : pointKind);
    };
    domainEnd(domain.lowEnd, domain.low, POI_DOMAIN_START);
    domainEnd(domain.highEnd, domain.high, POI_DOMAIN_END);

    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();

    // 5. Plotted as points: the drawn samples themselves.
    if (options.PlotAsPoints) {
        for (const RyDisplayEntry& entry : qAsConst(entries))
            if (entry.inside)
                _appendPointOfInterest(entry.point, POI_POINT);
        return;
    }
    if (n == 0)
        return;

    // 6. Sign changes of value and slope, and inflection candidates. The
    // slopes (and second differences) are evaluated a block at a time.
    std::vector<double> at(n), values(n), before(n);
    for (int i = 0; i < n; ++i)
        at[i] = entries.at(i).point.x;
    Fox(at.data(), n, SoftUndefinedNumber, values.data());
    for (int i = 0; i < n; ++i)
        before[i] = at[i] - SlopeStep;
    Fox(before.data(), n, SoftUndefinedNumber, before.data());
    std::vector<double> second;
    if (options.ShowSecondDerivative) {
        std::vector<double> once(n), twice(n);
        for (int i = 0; i < n; ++i) {
            once[i] = at[i] + h;
            twice[i] = at[i] + 2 * h;
        }
        Fox(once.data(), n, SoftUndefinedNumber, once.data());
        Fox(twice.data(), n, SoftUndefinedNumber, twice.data());
        second.resize(n);
        for (int i = 0; i < n; ++i)
            second[i] = (twice[i] - 2 * once[i] + values[i]) / (h * h);
    }
    // Nearly every sample is an inflection candidate: room for one per
    // sample spares the list's growth, which copies every record so far.
    pointsOfInterest.reserve(
        std::min(MaxPointsOfInterest, pointsOfInterest.size() + n + ReserveBeyondSamples));
    bool ySign = positive(entries.at(0).point.y);
    bool slopeSign = true;
    double previousSlope = 1.0;
    for (int i = 0; i < n; ++i) {
        RyDisplayEntry& entry = entries[i];
        if (positive(entry.point.y) != ySign) {
            ySign = !ySign;
            _appendPointOfInterest(entry.point, POI_X_INTERCEPT);
        }
        const double slope = (values[i] - before[i]) / SlopeStep;
        entry.slope = slope;
        if (!second.empty())
            entry.secondDerivative = second[i];
        if (positive(slope) != slopeSign) {
            slopeSign = !slopeSign;
            if (i >= 3)
                _appendPointOfInterest(entry.point, POI_HORIZONTAL);
        }
        // Signed bound: every sample of negative slope qualifies.
        if (std::abs(slope - previousSlope) > slope / 1000 && i >= 3)
            _appendPointOfInterest(entry.point, POI_INFLECTION);
        previousSlope = slope;
    }

    if (kind != FT_CARTESIAN)
        return;

    // 7. Vertical asymptotes at the breaks of the curve.
    if (n >= 2) {
        const double threshold = usesTrig && plane->AngleSystem() != AS_RADIANS ? 1.5 : 5;
        // Walks from the sample before a break toward the next one while the
        // value is defined (or while it is not); the first place where that
        // no longer holds, or the next sample.
        const auto walk = [this](double from, double to, bool whileDefined) {
            const double s = (to - from) / BreakWalkSteps;
            double x = from;
            for (int k = 0; k <= BreakWalkSteps && x < to; ++k) {
                const bool defined = !isUndefined(_value(x));
                if (defined != whileDefined)
                    break;
                const double next = x + s;
                if (!(next > x))
                    break;
                x = next;
            }
            return x;
        };
        const auto walked = [this](double x) {
            if (std::abs(_value(x)) > WalkedMagnitude
                && _appendPointOfInterest(RyPoint(x, 0), POI_VERTICAL_ASYMPTOTE))
                pointsOfInterest.last().located = true;
        };
        bool inBreak = entries.at(0).penUp;
        int d = 0;
        for (int i = 1; i < n; ++i) {
            const RyDisplayEntry& entry = entries.at(i);
            const RyDisplayEntry& previous = entries.at(i - 1);
            if (!inBreak && entry.penUp) {
                d = i - 1;
                inBreak = true;
                if (entry.point.y == UndefinedNumber && options.VAsym) {
                    const double s = (entry.point.x - previous.point.x) / BreakWalkSteps;
                    walked(walk(previous.point.x, entry.point.x, true) - s);
                }
            } else if (inBreak && !entry.penUp) {
                const RyDisplayEntry& lastBefore = entries.at(d);
                if (d != 0 && i - d <= MaxBreakSamples && std::abs(lastBefore.slope) > threshold
                    && options.VAsym) {
                    const double xm = entries.at(d + (i - d) / 2).point.x;
                    if (std::abs(xm) >= AsymptoteTolerance && NotCalculatedVAsym(xm, AsymptoteTolerance)
                        && _appendPointOfInterest(RyPoint(xm, 0), POI_VERTICAL_ASYMPTOTE)) {
                        pointsOfInterest.last().bracketAfter = entry.point;
                        pointsOfInterest.last().bracketBefore = lastBefore.point;
                    }
                }
                if (previous.point.y == UndefinedNumber && options.VAsym)
                    walked(walk(previous.point.x, entry.point.x, false));
                d = 0;
                inBreak = false;
            }
        }
    }

    if (!options.HAsym)
        return;
    const double yLow = plane->yAxis->drawMin();
    const double yHigh = plane->yAxis->drawMax();
    const auto strictlyInside = [yLow, yHigh](double v) { return v > yLow && v < yHigh; };
    const auto slopeAt = [this](double x, double before) { return (_value(x) - _value(before)) / SlopeStep; };

    // 8. Horizontal asymptotes; with different ones on the two sides only
    // the left one is taken.
    const double fLeft = _value(-FarEnd);
    const double fRight = _value(FarEnd);
    const double slopeLeft = slopeAt(-FarEnd, -100000.0000000001);
    const double slopeRight = slopeAt(FarEnd, FarEnd - SlopeStep);
    const bool flatLeft = std::abs(slopeLeft) <= 1e-8;
    const bool flatRight = std::abs(slopeRight) <= 1e-8;
    if (domain.lowEnd == 1 && domain.highEnd == 1 && std::abs(fLeft - fRight) < 0.005 && flatLeft && flatRight
        && strictlyInside(fLeft)) {
        _appendPointOfInterest(RyPoint(0, (fLeft + fRight) * 0.5), POI_HORIZONTAL_ASYMPTOTE);
    } else if (domain.lowEnd == 1 && std::abs(fLeft - _value(-NearFarEnd)) < 0.005 && flatLeft
        && strictlyInside(fLeft)) {
        _appendPointOfInterest(RyPoint(0, fLeft), POI_HORIZONTAL_ASYMPTOTE);
    } else if (domain.highEnd == 1 && std::abs(fRight - _value(NearFarEnd)) < 0.005 && flatRight
        && strictlyInside(fRight)) {
        _appendPointOfInterest(RyPoint(0, fRight), POI_HORIZONTAL_ASYMPTOTE);
    }

    // 9. An oblique asymptote y = slope x + c, read from both far sides.
    if (domain.lowEnd != 1 || domain.highEnd != 1)
        return;
    const double sLeft = slopeAt(-ObliqueEnd, -500.0000000001);
    const double sRight = slopeAt(ObliqueEnd, 499.9999999999);
    const double sZero = slopeAt(0, -SlopeStep);
    const double fMinus = _value(-ObliqueEnd);
    const double fPlus = _value(ObliqueEnd);
    if (std::abs(sLeft - sRight) <= 0.01 && std::abs(sLeft - (fPlus - fMinus) / 1000) <= 0.01
        && std::abs(sLeft) > 0.01 && std::abs(sLeft - sZero) > 0.01) {
        const double c = (fMinus + fPlus) * 0.5;
        if (strictlyInside(c) && _appendPointOfInterest(RyPoint(0, c), POI_OBLIQUE_ASYMPTOTE))
            pointsOfInterest.last().parameter = sLeft;
    }
}

void RyFunction5::GeneratePOIPointVector()
{
    if (!currentPoints)
        return;
    const int kind = components.GetType() == FT_POLARPOINTS ? POI_VECTOR_POINT : POI_POINT;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
        _appendPointOfInterest(entry.point, kind);
}

void RyFunction5::GeneratePOIComplex()
{
    if (!currentPoints)
        return;
    const int kind = components.GetType() == FT_COMPLEXPOLAR ? POI_COMPLEX_CIS_POINT : POI_COMPLEX_POINT;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
        _appendPointOfInterest(entry.point, kind);
}

void RyFunction5::GeneratePOISlopeField()
{
    if (!currentPoints)
        return;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
        if (_appendPointOfInterest(entry.point, POI_SLOPE_FIELD))
            pointsOfInterest.last().parameter = entry.slope;
}

void RyFunction5::RefineVerticalAsymptote(int index)
{
    if (index < 0 || index >= pointsOfInterest.size() || pointsOfInterest.at(index).located)
        return;
    RyPointOfInterest& poi = pointsOfInterest[index];
    double a = poi.bracketBefore.x;
    double b = poi.bracketAfter.x;
    double m = a;
    for (int i = 0; i < PoleHalvings; ++i) {
        m = (a + b) / 2;
        const double fa = _value(a), fb = _value(b), fm = _value(m);
        const bool changeLow = positive(fa) != positive(fm);
        const bool changeHigh = positive(fm) != positive(fb);
        if (!changeLow && !changeHigh) {
            // Toward the larger value.
            if (std::abs(fa) > std::abs(fb))
                b = m;
            else
                a = m;
        } else if (changeLow && !changeHigh) {
            if (std::abs(fm) > std::abs(fb))
                b = m;
        } else if (!changeLow && changeHigh) {
            if (std::abs(fm) > std::abs(fa))
                a = m;
        }
    }
    poi.point.x = m;
}

RyPoint RyFunction5::GetPoint(double parameter, double b, double c, int expression)
{
    SetActiveExec(expression, true);
    return GetPointDispatcher(parameter, b, c);
}
