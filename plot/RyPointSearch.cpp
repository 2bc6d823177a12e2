// The point search of one sampled curve: its candidates from the samples,
// their refinement, and the points that need no refinement.

#include "plot/RyPointSearch.h"

#include "function/RyFunction5.h"

#include "core/BracketedSearch.h"
#include "core/DefinedEdge.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/Poles.h"
#include "core/RefinedDerivative.h"
#include "core/RyVariable.h"
#include "plot/FarLines.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace
{

// A break walk divides the gap between two samples into this many steps.
constexpr int BreakWalkSteps = 500;
// Halvings that place a pole between two samples well within a millionth
// of the sample spacing.
constexpr int EdgeHalvings = 48;
// Brackets of the pole rule tried within one break of the curve.
constexpr int MaxBreakCandidates = 4;
// A curve is a line at an edge of the plot where this many of its drawn
// samples nearest that edge lie on it.
constexpr int EdgeSamples = 3;
// An inflection the samples show is looked for within this many sample
// spacings of where they bend the other way.
constexpr double InflectionFromSamples = 2;
// Refined points closer than this part of the sample spacing are the same.
constexpr double RepeatFraction = 0.25;
// Room kept for the points found after the samples: asymptotes and the
// like.
constexpr int ReserveBeyondSamples = 16;
// Halvings of the sample spacing tried for values beside a turning point
// on the axis.
constexpr int MeetHalvings = 40;
// A turn whose slope over a thousandth of a sample spacing is at least half
// the slope over the spacing has none: a corner or a cusp.
constexpr double CornerApproach = 1e-3;
constexpr double CornerSlope = 0.5;
// A smooth turn between two drawn samples is drawn through where the stroke
// between them passes it by more than this part of the plot's height (a
// tenth of a pixel on a page a thousand pixels high).
constexpr double PeakMiss = 1e-4;
// Where a curve ends, its value is read again this part of a sample spacing
// further in; an end on the axis has a value of at most this part of that.
constexpr double EndApproach = 1e-6;
constexpr double EndTolerance = 1e-2;
// An inflection is placed from second differences over steps from the
// sample spacing up to this many spacings, each this many times the last;
// the second difference's zero by this many secant steps, the first this
// share of the step from the inflection found.
constexpr double BendStepsOut = 64;
constexpr double BendStepRatio = 8;
// Whether the curve bends the other way past an inflection is read from
// this part of the sample spacing up: two inflections kept apart lie a
// quarter of a spacing apart at least (RepeatFraction), and the readings
// either side of one reach twice the step, short of the other.
constexpr double BendStepsIn = 16;
constexpr int BendSecantSteps = 2;
constexpr double BendSecantShare = 8;
// Steps halved this many times in all; the places extrapolated from them
// come nearer by 16 at each halving where the step is short beside the
// curve's changes, and are taken where they do by at least this much.
constexpr int BendLevels = 4;
constexpr double BendConvergence = 4;

bool positive(double v)
{
    return v >= 0;
}

// The kinds of the points the search places on the curve: its roots, turns
// and inflections.
bool placedOnCurve(int kind)
{
    switch (kind) {
    case POI_X_INTERCEPT:
    case POI_HORIZONTAL_INFLECTION:
    case POI_VERTICAL_INFLECTION:
    case POI_INFLECTION:
    case POI_LOCAL_MAXIMUM:
    case POI_LOCAL_MINIMUM:
        return true;
    default:
        return false;
    }
}

// Whether the curve touches the axis at a turning point x, where its value
// is v, as the crossing search decides that it meets y = 0: the bottom of
// its valley toward 0, between places a sample spacing either side (or as
// far either side as it has values: asin²x on a page a thousand wide), is
// 0 within the rounding the values carry there (Noise::ofValleyBottom). A
// curve that only comes near the axis (x² + 10^-14, and every multiple of
// it) stays off it by more. A turn away from the axis (a maximum above it)
// touches it nowhere near.
template <typename Value> bool meetsZero(const Value& f, double x, double v, bool minimum, double spacing)
{
    if (v == 0)
        return true;
    if (!HasValue(v) || (v > 0) != minimum)
        return false;
    double a = x, b = x, fa = UndefinedNumber, fb = UndefinedNumber;
    for (int halving = 0; halving < MeetHalvings && !(HasValue(fa) && HasValue(fb));
         ++halving, spacing /= 2) {
        a = x - spacing;
        b = x + spacing;
        fa = f(a);
        fb = f(b);
    }
    if (!HasValue(fa) || !HasValue(fb))
        return false;
    const double sign = v > 0 ? 1 : -1;
    const double bottom = valleyBottom(f, a, b, sign);
    const double there = f(bottom);
    if (!HasValue(there))
        return false;
    const double own = Noise::ofValues(there, 0, 1) + Noise::spreadAt(f, bottom, there);
    const double jitter = Noise::roundingAbout(f, bottom, there, b - a);
    return std::abs(there) <= Noise::ofValleyBottom(own, jitter, fa, fb);
}

// Whether a curve that ends with the value `end` goes down to 0 there:
// `end` is 0, or a small part of the value a little way in (the square
// root of an end a rounding away from its place).
bool endsAtZero(double end, double near)
{
    return end == 0 || std::abs(end) <= EndTolerance * std::abs(near);
}

} // namespace

RyPointSearch::RyPointSearch(
    const RyFunction5& function, const RyDisplayList* samples, QVector<RyPointOfInterest> known)
    : function(function)
    , analysis(function)
    , currentPoints(samples)
    , options(function.options)
    , domain(function.domain)
    , plane(function.plane)
    , sampleStep(function.sampleStep)
    , drawLow(function.drawLow)
    , drawHigh(function.drawHigh)
    , usesTrig(function.usesTrig)
    , pointsOfInterest(std::move(known))
{
}

RyPointSearchResult RyPointSearch::Run()
{
    const int first = pointsOfInterest.size();
    if (function.isValid) {
        switch (function.components.GetType()) {
        case FT_CARTESIAN:
        case FT_INVERSE:
        case FT_POLAR:
        case FT_INVERSEPOLAR:
        case FT_PARAMETRIC:
            _searchCurve();
            break;
        case FT_POINTS:
        case FT_POLARPOINTS:
            _searchPointVector();
            break;
        case FT_COMPLEX:
        case FT_COMPLEXPOLAR:
            _searchComplex();
            break;
        case FT_SLOPEFIELD:
            _searchSlopeField();
            break;
        default:
            break;
        }
        _refine(first);
        if (function.components.GetType() == FT_CARTESIAN)
            _dropPointsOfRounding(first);
    }
    result.points = std::move(pointsOfInterest);
    return std::move(result);
}

void RyPointSearch::_dropPointsOfRounding(int first)
{
    const double spacing = std::abs(sampleStep);
    if (!(spacing > 0))
        return;
    QVarLengthArray<RyPoint, 16> holes;
    for (const RyPointOfInterest& poi : qAsConst(pointsOfInterest))
        if (poi.type == POI_POINT_DISCONTINUITY)
            holes.append(poi.point);
    // Within a thousandth of a sample spacing of a hole no turn or
    // inflection the samples show stands but the hole.
    const double holeReach = Poles::Approach * spacing;
    for (int i = first; i < pointsOfInterest.size(); ++i) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        if (poi.type != POI_LOCAL_MAXIMUM && poi.type != POI_LOCAL_MINIMUM && poi.type != POI_INFLECTION
            && poi.type != POI_HORIZONTAL_INFLECTION)
            continue;
        const double x = poi.point.x;
        const bool atHole = std::any_of(holes.cbegin(), holes.cend(), [&](const RyPoint& h) {
            return std::abs(x - h.x) <= holeReach || _turnOfHoleRounding(poi, h, spacing);
        });
        const bool turn = poi.type == POI_LOCAL_MAXIMUM || poi.type == POI_LOCAL_MINIMUM;
        // Where the samples told no bend, nor do differences over their
        // spacing: the second derivative either side, halfway to the
        // window's nearer end, tells the change.
        const auto stands = [&] {
            return turn                ? _bendsBeyondRounding(x, spacing)
                : bendsUntoldBySamples ? _bendChangesAcrossWindow(x)
                                       : _bendChangesBeyondRounding(x, spacing);
        };
        if (atHole || !stands())
            poi.type = POI_NOT_FOUND;
    }
}

bool RyPointSearch::_turnOfHoleRounding(
    const RyPointOfInterest& turn, const RyPoint& hole, double spacing) const
{
    // A factor that vanishes at the hole (π - x) vanishes at the double
    // nearest the place, not at the place itself: relative to its value it
    // carries the place's rounding over its distance from it, and so does
    // the quotient. Where that outweighs how far the curve has moved from
    // the hole's limit, the turn is that rounding's: (π - x)tan(x/2) turns
    // about 10^-5 from π, where the rounding of π over the distance meets
    // the curve's fall of x²/6.
    if (turn.type != POI_LOCAL_MAXIMUM && turn.type != POI_LOCAL_MINIMUM)
        return false;
    const double off = std::abs(turn.point.x - hole.x);
    if (!(off > 0 && off <= spacing) || !HasValue(hole.y) || !HasValue(turn.point.y))
        return false;
    const double rounding = Noise::placeRounding(hole.x, hole.y / off);
    if (std::abs(turn.point.y - hole.y) <= rounding)
        return true;
    // A quotient whose parts both vanish at the hole is read there from
    // their roundings, which grow toward it: between the turn and the hole
    // its values jitter by more than the turn parts from the hole's limit,
    // and the turn is that jitter's (|x|/√(1 - cos x) about 0, where 1 -
    // cos x rounds to 10^-16 of 1, turns 2·10^-4 from its hole, 4·10^-9
    // above √2). The jitter is read at the turn and halfway to the hole,
    // over steps toward it.
    const auto value = [this](double u) { return _value(u); };
    const double towardHole = hole.x > turn.point.x ? 1 : -1;
    const double halfway = turn.point.x + towardHole * off / 2;
    const double jitter = std::max(Noise::jitterAt(value, turn.point.x, turn.point.y, towardHole, off),
        Noise::jitterAt(value, halfway, _value(halfway), towardHole, off / 2));
    return std::abs(turn.point.y - hole.y) <= jitter;
}

bool RyPointSearch::_bendsBeyondRounding(double x, double spacing) const
{
    // The second differences over a sample spacing at the point and a
    // spacing either side (an inflection's bend lies beside it), each
    // against the jitter of the values about its own middle over a part of
    // that spacing (beside a hole the rounding of a quotient whose parts
    // both vanish there grows toward it).
    const auto value = [this](double u) { return _value(u); };
    bool measured = false;
    for (const double middle : { x - spacing, x, x + spacing }) {
        const double at = _value(middle);
        const double second = _value(middle - spacing) - 2 * at + _value(middle + spacing);
        if (!HasValue(second) || !std::isfinite(second))
            continue;
        const double jitter = std::max(
            Noise::jitterAt(value, middle, at, 1, spacing), Noise::jitterAt(value, middle, at, -1, spacing));
        if (!(jitter > 0) || std::abs(second) > Noise::BendRoundings * jitter)
            return true;
        measured = true;
    }
    return !measured;
}

bool RyPointSearch::_bendChangesBeyondRounding(double x, double spacing) const
{
    // The second differences centred a step either side of x, over that
    // step, each against the jitter of the values about its middle. A
    // straight piece beside a corner (arcsin(sin x), about 3π/2) bends on
    // the corner's side alone at every step; a curve bent one way (x(√(x²
    // + 1) - x), whose far values carry the rounding of a difference that
    // cancels) has both sides alike or neither told. The steps start short
    // of the spacing: over a spacing the readings after one of two
    // inflections a spacing apart reach past the other, and bend as those
    // before it do.
    const auto value = [this](double u) { return _value(u); };
    bool oneSideTold = false;
    for (double step = Noise::growingStep(x, spacing / BendStepsIn); step <= BendStepsOut * spacing;
         step *= 2) {
        const int below = Noise::bendSide(value, x - step, step);
        const int above = Noise::bendSide(value, x + step, step);
        if (below != 0 && above != 0)
            return below == -above;
        if (below != 0 || above != 0) {
            if (oneSideTold)
                return false;
            oneSideTold = true;
        }
    }
    return false;
}

bool RyPointSearch::_bendChangesAcrossWindow(double x) const
{
    // Read halfway from x to each end of the window, as far as the nearer
    // end: where the bend changes at x, that far on either side it is told
    // as at the ends.
    const double reach = std::min(x - drawLow, drawHigh - x) / 2;
    if (!(reach > 0))
        return false;
    const int below = _bendSign(x - reach);
    return below != 0 && _bendSign(x + reach) == -below;
}

void RyPointSearch::_refine(int first)
{
    const QVector<int> refined = _refineCandidates(first);
    const RyFunctionType kind = function.components.GetType();
    // The samples of a parametric curve are plane points, not values of its
    // parameter: what follows places points along the curve's variable.
    if (kind == FT_PARAMETRIC)
        return;
    const bool explicitCurve = kind == FT_CARTESIAN || kind == FT_INVERSE;
    _placeInflectionsAgain(refined);
    if (explicitCurve) {
        _nameVerticalInflections(refined);
        _addInflectionsTheSamplesShow(first);
    }
    if (explicitCurve && !options.PlotAsPoints)
        _addRootsWithoutSignChange(first);
    _dropPointsWithoutValue(first, explicitCurve);
    if (explicitCurve && !options.PlotAsPoints)
        _drawToTurns(first);
    if (explicitCurve) {
        _recordPlacesKnown(first);
        _dropPointsOffWindow(first);
    }
}

void RyPointSearch::_dropPointsOffWindow(int first)
{
    if (!plane || !plane->xAxis || !plane->yAxis)
        return;
    // The window's span of the curve's variable (y for x = f(y)), which the
    // samples cover. A point above or below the window stays: it is the
    // curve's over that span, and a label linked to it follows it off the
    // plot and back (the maximum of a sin x as a grows past the top).
    const RyAxis5& along = function.components.GetType() == FT_INVERSE ? *plane->yAxis : *plane->xAxis;
    // A point known no closer than an edge's rounding, or than its own
    // place, from outside the edge is on it (an inflection at the window's
    // low end placed a rounding before it).
    const auto within = [](double v, double low, double high, double known) {
        return v >= low - std::max(known, Noise::placeRounding(low, 1))
            && v <= high + std::max(known, Noise::placeRounding(high, 1));
    };
    for (int i = first; i < pointsOfInterest.size(); ++i) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        if ((poi.type == POI_Y_INTERCEPT || placedOnCurve(poi.type))
            && !within(poi.point.x, along.drawMin(), along.drawMax(), poi.knownTo.x))
            poi.type = POI_NOT_FOUND;
    }
}

QVector<int> RyPointSearch::_refineCandidates(int first)
{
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
            refined.append(i);
            break;
        default:
            break;
        }
    }
    analysis.RefineSecondDerivs(pointsOfInterest, inflections, 0, _inflectionStartValues(inflections));
    // A root or a turning point of a curve read from its samples lies
    // between the sample it was found at and the one before.
    const auto from
        = [this](int i) { return sampleBefore.value(i, std::numeric_limits<double>::quiet_NaN()); };
    for (const int i : qAsConst(refined)) {
        switch (pointsOfInterest.at(i).type) {
        case POI_X_INTERCEPT:
            // The value changes sign across a pole between the two samples
            // (x·3^(1/x), below 0 left of 0, where it reads -0, and far above
            // it right of 0): that change is the pole's, not a root's.
            if (_changesSideAtPoleBetween(from(i), pointsOfInterest.at(i).point.x))
                pointsOfInterest[i].type = POI_NOT_FOUND;
            else
                analysis.RefineX(pointsOfInterest[i], 0, from(i));
            break;
        case POI_HORIZONTAL:
            // The slope changes sign across a pole between the two samples
            // (x·3^(1/x) - 1 rises to -1 left of 0 and falls from +∞ right
            // of it): that change is the pole's, not a turn's.
            if (_poleBetween(from(i), pointsOfInterest.at(i).point.x))
                pointsOfInterest[i].type = POI_NOT_FOUND;
            else
                analysis.RefineSlope(pointsOfInterest[i], 0, from(i));
            break;
        default:
            break;
        }
    }
    _dropRepeatedPoints(refined);
    return refined;
}

QVector<double> RyPointSearch::_inflectionStartValues(const QVector<int>& inflections) const
{
    // Each starts from the value its sample was read at: the candidates
    // are those the samples gave, in the same order.
    QVector<double> startValues;
    if (valueAtSample.size() != size_t(inflections.size()))
        return startValues;
    startValues.reserve(inflections.size());
    for (int k = 0; k < inflections.size(); ++k) {
        if (valueAtSample[size_t(k)].first != inflections.at(k))
            return {};
        startValues.append(valueAtSample[size_t(k)].second);
    }
    return startValues;
}

void RyPointSearch::_placeInflectionsAgain(const QVector<int>& refined)
{
    // The search of the second difference places an inflection only to
    // within its rounding; each one kept is placed again, as closely as a
    // root. Two may then meet.
    bool placedAgain = false;
    for (const int i : refined) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        if (poi.type != POI_INFLECTION && poi.type != POI_HORIZONTAL_INFLECTION)
            continue;
        poi.point.x = analysis.InflectionNear(poi.point.x);
        poi.point.y = _value(poi.point.x);
        placedAgain = true;
    }
    if (placedAgain)
        _dropRepeatedPoints(refined);
}

void RyPointSearch::_nameVerticalInflections(const QVector<int>& refined)
{
    // An inflection where the curve goes on through a vertical tangent (the
    // cube root's at 0) is named so, on x = f(y) as a horizontal one.
    bool placedVertical = false;
    for (const int i : refined) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        double place = 0;
        if (poi.type == POI_INFLECTION && analysis.VerticalInflectionNear(poi.point.x, place)) {
            poi.type = POI_VERTICAL_INFLECTION;
            poi.point = RyPoint(place, _value(place));
            placedVertical = true;
        }
    }
    if (placedVertical)
        _dropRepeatedPoints(refined);
}

void RyPointSearch::_addInflectionsTheSamplesShow(int first)
{
    if (!currentPoints)
        return;
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const double spacing = std::abs(sampleStep);
    if (entries.size() < 4 || !(spacing > 0))
        return;
    // The samples, each with whether the curve is drawn to it from the one
    // before, and before the first two readings a sample spacing apart
    // where the curve goes on there: as the sampler's closing sample lies a
    // spacing past the window's high edge, so that an inflection on either
    // edge of the window is told alike.
    struct Reading {
        RyPoint point;
        bool drawnTo;
    };
    std::vector<Reading> readings;
    readings.reserve(size_t(entries.size()) + 2);
    const RyDisplayEntry& opening = entries.at(0);
    if (!opening.jump && !opening.penUp) {
        const double before[2] = { opening.point.x - 2 * spacing, opening.point.x - spacing };
        const Reading earlier[2] = { { RyPoint(before[0], _value(before[0])), true },
            { RyPoint(before[1], _value(before[1])), true } };
        if (HasValue(earlier[0].point.y) && HasValue(earlier[1].point.y))
            readings.insert(readings.end(), earlier, earlier + 2);
    }
    for (const RyDisplayEntry& entry : entries)
        readings.push_back({ entry.point, !entry.jump && !entry.penUp });
    // The bend between three neighbouring readings of one drawn run, +1 or
    // -1, 0 where it is within the rounding of their values or one has
    // none.
    const auto bend = [&readings](size_t i) {
        const RyPoint& a = readings[i - 1].point;
        const RyPoint& b = readings[i].point;
        const RyPoint& c = readings[i + 1].point;
        if (!HasValue(a.y) || !HasValue(b.y) || !HasValue(c.y) || !readings[i].drawnTo
            || !readings[i + 1].drawnTo || !(a.x < b.x && b.x < c.x))
            return 0;
        // The rise is the second difference a - 2b + c times the spacing
        // where the samples are evenly spaced: half the span they cover.
        const double rise = (c.y - b.y) * (b.x - a.x) - (b.y - a.y) * (c.x - b.x);
        const double rounding = Noise::ofBendSign(a.y, b.y, c.y) * ((c.x - a.x) / 2);
        return !(std::abs(rise) > rounding) ? 0 : rise > 0 ? 1 : -1;
    };
    QVector<double> inflections;
    for (int i = first; i < pointsOfInterest.size(); ++i) {
        const int kind = pointsOfInterest.at(i).type;
        if (kind == POI_INFLECTION || kind == POI_HORIZONTAL_INFLECTION || kind == POI_VERTICAL_INFLECTION)
            inflections.append(pointsOfInterest.at(i).point.x);
    }
    const auto value = [this](double x) { return _value(x); };
    int previous = 0;
    // The reading the last bend told was read about.
    size_t previousAt = 0;
    bool anyBendTold = false;
    for (size_t i = 1; i + 1 < readings.size(); ++i) {
        const int side = bend(i);
        anyBendTold = anyBendTold || side != 0;
        if (side == 0 || previous == 0 || side == previous) {
            if (side != 0) {
                previous = side;
                previousAt = i;
            }
            if (side == 0 && !HasValue(readings[i].point.y))
                previous = 0;
            continue;
        }
        const bool neighbours = previousAt == i - 1;
        previous = side;
        previousAt = i;
        // The curve bends the other way from about reading i - 1 on: an
        // inflection lies within a sample spacing or two of reading i,
        // unless one was found there. Where the curve is nearly straight the
        // sampler reads it many spacings apart (ln x / x about its
        // inflection at e^(3/2), 28 spacings): where the bends at both
        // readings are told, it lies within the readings they were read
        // over. A straight piece between two bends told (a zigzag's between
        // its corners) has none.
        const double at = readings[i - 1].point.x + (readings[i].point.x - readings[i - 1].point.x) / 2;
        const double reach = std::max(InflectionFromSamples * spacing,
            neighbours ? std::max(at - readings[i - 2].point.x, readings[i + 1].point.x - at) : 0.0);
        const auto near = [&](double x) { return std::abs(x - at) <= reach; };
        if (std::any_of(inflections.cbegin(), inflections.cend(), near))
            continue;
        // Where the difference that places an inflection reaches over
        // another one beside it (two inflections a few sample spacings
        // apart), or not as far as the readings, the second differences
        // over steps from the readings' spacing place it.
        double place = analysis.InflectionNear(at);
        if (place == at) {
            const double readingSpacing = std::max(spacing, reach / InflectionFromSamples);
            double known = std::numeric_limits<double>::infinity();
            _inflectionByBends(at, readingSpacing, RyPointOfInterest::KnownTo(at, 0), place, known);
            if (!std::isfinite(known))
                continue;
            // Now within the extrapolated difference's reach: placed by it
            // where that stays within what the bends know.
            const double polished = analysis.InflectionNear(place);
            if (std::abs(polished - place) <= known)
                place = polished;
        }
        if (!near(place) || Poles::poleAt(value, place, spacing))
            continue;
        const double y = _value(place);
        if (HasValue(y) && _appendPointOfInterest(RyPoint(place, y), POI_INFLECTION))
            inflections.append(place);
    }
    // A window too narrow for the curve's bends between its samples to
    // exceed the rounding of their values (sin x over 10^-6 about π, where
    // the bend over a spacing is 10^-24 beside values rounded to 10^-22)
    // shows no change of bend from them: the second derivative, read at the
    // window's ends over steps from a part of the place, tells it.
    bendsUntoldBySamples = !anyBendTold;
    if (bendsUntoldBySamples)
        _addInflectionAcrossWindow(inflections);
}

int RyPointSearch::_bendSign(double x) const
{
    // Over RefinedDerivative's own steps, from a part of the place down:
    // not the window's width, on which the rounding of the values leaves
    // the bend about an inflection untold far wider than the window.
    const auto value = [this](double u) { return _value(u); };
    const auto defined = [](double v) { return HasValue(v) && std::isfinite(v); };
    double slope = 0;
    double slopeError = 0;
    RefinedDerivative::Bend bend;
    if (RefinedDerivative::fromScale(value, defined, x, slope, 0, &slopeError, &bend)
            != RefinedDerivative::Slope
        || !(std::abs(bend.value) > bend.error))
        return 0;
    return bend.value > 0 ? 1 : -1;
}

void RyPointSearch::_addInflectionAcrossWindow(const QVector<double>& inflections)
{
    double low = drawLow;
    double high = drawHigh;
    const double width = high - low;
    if (!(width > 0) || !std::isfinite(width))
        return;
    // One inflection found on the window already is the change there.
    if (std::any_of(
            inflections.cbegin(), inflections.cend(), [&](double x) { return x >= low && x <= high; }))
        return;
    const int lowSide = _bendSign(low);
    if (lowSide == 0 || _bendSign(high) != -lowSide)
        return;
    // Halved while the bend at the middle is told beyond its error: the
    // change lies where it is not, or within the rounding of the places.
    const double least = Noise::ofBracket(width);
    while (high - low > Noise::ofBracketEnd(low + (high - low) / 2, least)) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high))
            break;
        const int side = _bendSign(middle);
        if (side == 0)
            break;
        (side == lowSide ? low : high) = middle;
    }
    // The bend is not told about the middle of what is left: the place is
    // known no closer than that.
    const double place = low + (high - low) / 2;
    const double spacing = std::abs(sampleStep);
    const auto value = [this](double x) { return _value(x); };
    if (Poles::poleAt(value, place, spacing > 0 ? spacing : high - low))
        return;
    const double y = _value(place);
    if (HasValue(y))
        _appendPointOfInterest(RyPoint(place, y), POI_INFLECTION);
}

bool RyPointSearch::_besideHole(const RyPointOfInterest& poi, const QVector<double>& holes) const
{
    // A point that a search placed beside a hole, no farther from it than
    // the point is known (PlaceKnownTo), is the hole's, which has no value
    // (the maximum of 2 + sin x / x in degrees, at 0).
    const double spacing = std::abs(sampleStep);
    for (const double hole : holes) {
        const double off = std::abs(hole - poi.point.x);
        if (off <= spacing && off <= analysis.PlaceKnownTo(poi).x)
            return true;
    }
    return false;
}

bool RyPointSearch::_hasValueWhereFound(const RyPointOfInterest& poi, bool explicitCurve) const
{
    switch (poi.type) {
    case POI_X_INTERCEPT:
        return analysis.HasValueAtPlace(poi.point.x);
    case POI_HORIZONTAL_INFLECTION:
    case POI_VERTICAL_INFLECTION:
    case POI_INFLECTION:
        // The curve bends on both sides of an inflection: not where it is
        // flat to the last bit on one (its values underflow to 0 there, or
        // it is a constant piece).
        if (!analysis.BendsOnBothSides(poi.point.x))
            return false;
        Q_FALLTHROUGH();
    case POI_LOCAL_MAXIMUM:
    case POI_LOCAL_MINIMUM:
        return analysis.HasValueAtPlace(poi.point.x)
            && (!explicitCurve
                || (analysis.HasValuesAround(poi.point.x) && analysis.GoesOnThrough(poi.point.x)));
    default:
        return true;
    }
}

void RyPointSearch::_dropPointsWithoutValue(int first, bool explicitCurve)
{
    // Where the function has no value there is no intercept, turning point
    // or inflection: a search that ends a rounding beside a hole or an open
    // end found none. On a curve y = f(x) or x = f(y), a turning point or an
    // inflection is one only where the curve goes on to both sides: at an
    // end of its domain, or of its defined part, or at either open end of
    // a jump, it has neither, whatever the function does beyond.
    QVector<double> holes;
    bool breakAtZero = false;
    for (const RyPointOfInterest& poi : qAsConst(pointsOfInterest)) {
        if (poi.type == POI_POINT_DISCONTINUITY)
            holes.append(poi.point.x);
        if ((poi.type == POI_POINT_DISCONTINUITY || poi.type == POI_VERTICAL_ASYMPTOTE)
            && analysis.PlaceOf(poi.point.x) == 0)
            breakAtZero = true;
    }
    for (int i = first; i < pointsOfInterest.size(); ++i) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        // A hole or a pole at 0 is where the curve has no value, whatever
        // the evaluator reads at 0 itself: sin x / sin(x + π) reads 0 there
        // and 1/sin(x + π) 8·10^15, as sin π rounds to 1.2·10^-16.
        if (poi.type == POI_Y_INTERCEPT && breakAtZero && explicitCurve)
            poi.type = POI_NOT_FOUND;
        else if (placedOnCurve(poi.type)
            && (_besideHole(poi, holes) || !_hasValueWhereFound(poi, explicitCurve)))
            poi.type = POI_NOT_FOUND;
    }
}

void RyPointSearch::_recordPlacesKnown(int first)
{
    // How far each point found is known, for the exact forms shown of it,
    // and each pole the sampler met.
    for (int i = 0; i < pointsOfInterest.size(); ++i) {
        RyPointOfInterest& poi = pointsOfInterest[i];
        if (i < first && poi.type != POI_VERTICAL_ASYMPTOTE)
            continue;
        if (poi.type == POI_INFLECTION && i >= first && function.components.GetType() == FT_CARTESIAN)
            _placeInflectionByBends(poi);
        else
            poi.knownTo = analysis.PlaceKnownTo(poi);
        // A maximum or minimum known less closely than a tip may show it
        // (a flat top, 1/(x^10 - 1) at 0, known to some hundredths) stands
        // at the simplest number it may be, which the places shown of it
        // round to alike.
        if ((poi.type == POI_LOCAL_MAXIMUM || poi.type == POI_LOCAL_MINIMUM)
            && poi.knownTo.x > 0.5 * powerOfTen(-RyPointOfInterest::MostShownPlaces)) {
            const double simplest = SimplestBetween(poi.point.x - poi.knownTo.x, poi.point.x + poi.knownTo.x);
            const double value = std::isfinite(simplest) ? _value(simplest) : UndefinedNumber;
            const double lower = poi.type == POI_LOCAL_MAXIMUM ? poi.point.y - value : value - poi.point.y;
            if (HasValue(value) && lower <= poi.knownTo.y)
                poi.point = RyPoint(simplest, value);
        }
    }
}

bool RyPointSearch::_zeroOfBend(double x, double step, double slopeGuess, double& zero, double& slope) const
{
    // The second difference over `step` changes sign where the curve's bend
    // does, moved from it by some step² times a ratio of its derivatives;
    // secant steps from x find that place, the first a Newton step where
    // the slope is guessed.
    const auto bend = [this, step](double u) {
        const double below = _value(u - step), at = _value(u), above = _value(u + step);
        return HasValue(below) && HasValue(at) && HasValue(above) ? (below - 2 * at) + above : qQNaN();
    };
    double a = x, fa = bend(a);
    if (!std::isfinite(fa))
        return false;
    if (fa == 0 && slopeGuess != 0) {
        zero = x;
        slope = slopeGuess;
        return true;
    }
    const double newton = slopeGuess != 0 ? x - fa / slopeGuess : qQNaN();
    double b = std::abs(newton - x) <= step ? newton : x + step / BendSecantShare;
    double fb = bend(b);
    slope = (fb - fa) / (b - a);
    for (int k = 0; k < BendSecantSteps && fb != 0; ++k) {
        if (!std::isfinite(fb))
            return false;
        // The second difference reads alike at both places: settled where
        // it is all the rounding of the values it sums (sin(πx/4) + 1000
        // about 104, where it reads one rounding of 1000 at both).
        if (fb == fa) {
            if (!(std::abs(fb) <= Noise::ofWeighted(_value(b), Noise::SecondDifferenceWeight)))
                return false;
            break;
        }
        const double c = b - fb * (b - a) / (fb - fa);
        if (!(std::abs(c - x) <= step))
            return false;
        // Settled to the rounding of the place.
        if (std::abs(c - b) <= Noise::ofSettledStep(b))
            break;
        a = b;
        fa = fb;
        b = c;
        fb = bend(c);
    }
    zero = b;
    return std::isfinite(fb) && std::isfinite(slope) && slope != 0;
}

void RyPointSearch::_placeInflectionByBends(RyPointOfInterest& poi) const
{
    // Where the bends know the place to every place a tip may show, the
    // search's own estimate is not asked; otherwise the nearer of the two
    // holds, the bends' place only within the search's estimate.
    const double spacing = std::abs(sampleStep);
    const double x = poi.point.x;
    const double enough = RyPointOfInterest::KnownTo(x, 0);
    double known = std::numeric_limits<double>::infinity();
    double place = x;
    if (spacing > 0)
        _inflectionByBends(x, spacing, enough, place, known);
    if (!(known <= enough)) {
        poi.knownTo = analysis.PlaceKnownTo(poi);
        if (!(known < poi.knownTo.x && std::abs(place - x) <= poi.knownTo.x))
            return;
    }
    // A place found already within what is known stays; it is known as far
    // as the new place is, and its distance from it.
    const double off = std::abs(place - x);
    if (off <= known) {
        known += off;
        place = x;
    }
    const double at = place == x ? poi.point.y : _value(place);
    if (!HasValue(at)) {
        poi.knownTo = analysis.PlaceKnownTo(poi);
        return;
    }
    const double rounding = Noise::ofFoundValue(at);
    const double moved = std::max(std::abs(_value(place + known) - at), std::abs(_value(place - known) - at));
    poi.point = RyPoint(place, at);
    poi.knownTo = RyPoint(known, moved + rounding);
}

void RyPointSearch::_inflectionByBends(
    double x, double spacing, double enough, double& place, double& best) const
{
    // The zeros z(h) of the second difference over steps h, h/2, h/4 and
    // h/8 lie about the inflection as c·h² + O(h⁴) where h is short beside
    // the curve's own changes: extrapolated from each two, the places they
    // give come nearer by about 16 at each halving there, and the last two
    // differ by about how far the last is off, to which the rounding of
    // the second difference over its slope adds. Steps from the sample
    // spacing up, for values whose rounding a short step's differences
    // drown in (10^6 + 2 sin x); the step that knows the place nearest
    // holds, within a sample spacing of x.
    const double here = _value(x);
    if (!HasValue(here))
        return;
    // The rounding of a second difference of values about `here`, each
    // known as a value found is.
    const double rounding = Noise::ofFoundValue(Noise::SecondDifferenceWeight * here);
    const auto value = [this](double u) { return _value(u); };
    for (double step = Noise::growingStep(x, spacing); step <= BendStepsOut * spacing && !(best <= enough);
         step *= BendStepRatio) {
        double zeros[BendLevels];
        double slope = 0;
        bool found = true;
        // The second difference over half the step changes a quarter as
        // fast.
        for (int k = 0; k < BendLevels && found; ++k)
            found = _zeroOfBend(
                k == 0 ? x : zeros[k - 1], std::ldexp(step, -k), k == 0 ? 0 : slope / 4, zeros[k], slope);
        if (!found)
            continue;
        double extrapolated[BendLevels - 1];
        for (int k = 0; k + 1 < BendLevels; ++k)
            extrapolated[k] = zeros[k + 1] + (zeros[k + 1] - zeros[k]) / 3;
        const double jitter = Noise::jitterAt(value, x, here, 1, std::ldexp(step, 1 - BendLevels));
        const double ofRounding
            = Noise::BendRoundings * (rounding + (std::isfinite(jitter) ? jitter : 0)) / std::abs(slope);
        const double last = std::abs(extrapolated[BendLevels - 2] - extrapolated[BendLevels - 3]);
        const double first = std::abs(extrapolated[BendLevels - 3] - extrapolated[BendLevels - 4]);
        if (!(last <= first / BendConvergence + ofRounding))
            continue;
        const double known = last + ofRounding;
        const double nearest = extrapolated[BendLevels - 2];
        if (!(known < best) || !(std::abs(nearest - x) <= spacing))
            continue;
        best = known;
        place = nearest;
    }
}

void RyPointSearch::_drawToTurns(int first)
{
    if (!currentPoints || !plane || !plane->xAxis || !plane->yAxis)
        return;
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const double spacing = std::abs(sampleStep);
    if (entries.size() < 2 || !(spacing > 0))
        return;
    const bool inverse = function.components.GetType() == FT_INVERSE;
    const double valueLow = inverse ? plane->xMin() : plane->yAxis->drawMin();
    const double valueHigh = inverse ? plane->xAxis->drawMax() : plane->yAxis->drawMax();
    // The slope from x toward one side over a step, and over a thousandth
    // of it: at a smooth turn the nearer one is about a thousandth of the
    // farther, at a corner as large (|x|), at a cusp larger (x^(2/3)).
    const auto slopeHasNoValue = [&](double x, double v) {
        for (const double side : { -1.0, 1.0 }) {
            const double far = (_value(x + side * spacing) - v) / spacing;
            const double nearStep = spacing * CornerApproach;
            const double near = (_value(x + side * nearStep) - v) / nearStep;
            if (std::isfinite(far) && std::isfinite(near) && std::abs(near) >= CornerSlope * std::abs(far)
                && far != 0)
                return true;
        }
        return false;
    };
    // The samples with the turns added so far, as the list will hold them;
    // a copy made at the first one.
    QVector<RyDisplayEntry> withTurns;
    const int found = pointsOfInterest.size();
    for (int k = first; k < found; ++k) {
        const RyPointOfInterest& poi = pointsOfInterest.at(k);
        if (poi.type != POI_LOCAL_MINIMUM && poi.type != POI_LOCAL_MAXIMUM)
            continue;
        const QVector<RyDisplayEntry>& samples = withTurns.isEmpty() ? entries : withTurns;
        const double x = poi.point.x;
        const double v = poi.point.y;
        if (!HasValue(v) || !(v >= valueLow && v <= valueHigh)
            || samples.size() >= RyDisplayList::ReservedEntries)
            continue;
        // Between two samples of one drawn run.
        const auto after = std::upper_bound(samples.cbegin(), samples.cend(), x,
            [](double at, const RyDisplayEntry& e) { return at < e.point.x; });
        if (after == samples.cbegin() || after == samples.cend())
            continue;
        const int i = int(after - samples.cbegin());
        const RyDisplayEntry& before = samples.at(i - 1);
        if (!before.inside || !after->inside || after->penUp || !(before.point.x < x))
            continue;
        // The stroke between the two samples, at the turn's place.
        const double along = (x - before.point.x) / (after->point.x - before.point.x);
        const double stroke = before.point.y + along * (after->point.y - before.point.y);
        const bool corner = slopeHasNoValue(x, v);
        if (!corner && !(std::abs(stroke - v) > PeakMiss * (valueHigh - valueLow)))
            continue;
        // The curve turns there with no slope, or the stroke passes the turn
        // by: drawn up to the point itself.
        RyDisplayEntry turn;
        turn.point = RyPoint(x, v);
        turn.slope = corner ? UndefinedNumber : 0;
        turn.secondDerivative = corner ? UndefinedNumber : 0;
        if (!corner && options.ShowSecondDerivative) {
            const double h = function.diffStep;
            turn.secondDerivative = (_value(x + 2 * h) - 2 * _value(x + h) + v) / (h * h);
        }
        turn.inside = true;
        turn.penUp = false;
        if (withTurns.isEmpty())
            withTurns = entries;
        withTurns.insert(i, turn);
        result.turns.append(turn);
    }
    std::sort(result.turns.begin(), result.turns.end(),
        [](const RyDisplayEntry& a, const RyDisplayEntry& b) { return a.point.x < b.point.x; });
}

void RyPointSearch::_addRootsWithoutSignChange(int first)
{
    if (!currentPoints)
        return;
    const auto value = [this](double x) { return _value(x); };
    // Nearer than a quarter of the sample spacing, the sampling cannot tell
    // two roots apart.
    const double spacing = std::abs(sampleStep);
    const double repeat = spacing * RepeatFraction;
    QVarLengthArray<double, 16> roots;
    for (int i = first; i < pointsOfInterest.size(); ++i)
        if (pointsOfInterest.at(i).type == POI_X_INTERCEPT)
            roots.append(pointsOfInterest.at(i).point.x);
    const auto add = [&](double x) {
        if (std::any_of(
                roots.cbegin(), roots.cend(), [&](double root) { return std::abs(root - x) <= repeat; }))
            return;
        if (_appendPointOfInterest(RyPoint(x, 0), POI_X_INTERCEPT))
            roots.append(x);
    };

    const int found = pointsOfInterest.size();

    // Where the curve ends on the axis: at the edge of its defined part
    // between two samples, or at a closed end of its domain.
    const auto endsOnTheAxis = [&](double end, double inward) {
        const double v = _value(end);
        const double near = _value(end + inward * spacing * EndApproach);
        if (HasValue(v) && HasValue(near) && endsAtZero(v, near))
            add(end);
    };
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    for (int i = 1; i < entries.size(); ++i) {
        const double before = entries.at(i - 1).point.y;
        const double after = entries.at(i).point.y;
        if (HasValue(before) == HasValue(after))
            continue;
        const bool endsAfter = !HasValue(after);
        const double defined = entries.at(endsAfter ? i - 1 : i).point.x;
        const double undefined = entries.at(endsAfter ? i : i - 1).point.x;
        endsOnTheAxis(DefinedEdge::lastDefined(value, defined, undefined), endsAfter ? -1 : 1);
    }
    if (domain.lowEnd == 6)
        endsOnTheAxis(domain.low, 1);
    if (domain.highEnd == 6)
        endsOnTheAxis(domain.high, -1);

    // A turning point on the axis: the curve touches it there, or has a
    // corner on it; the root is placed as closely as a tip shows it, where
    // the curve does not end there on the axis (x² on [0, 5) at 0, which
    // the sample before the window's edge shows as a turn).
    for (int i = first; i < found; ++i) {
        const RyPointOfInterest& poi = pointsOfInterest.at(i);
        if ((poi.type == POI_LOCAL_MINIMUM || poi.type == POI_LOCAL_MAXIMUM)
            && meetsZero(value, poi.point.x, poi.point.y, poi.type == POI_LOCAL_MINIMUM, spacing))
            add(analysis.RootToShownPlaces(poi.point.x, 0));
    }
}

void RyPointSearch::_dropRepeatedPoints(const QVector<int>& refined)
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
        const double tolerance = std::abs(sampleStep) * RepeatFraction;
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

void RyPointSearch::_searchCurve()
{
    if (!currentPoints || !plane || !plane->yAxis)
        return;
    const RyFunctionType kind = function.components.GetType();

    // 1. The difference step of the second differences, as the function
    // keeps it for its refinements.
    const double h = function.diffStep;

    // 2. The variable dot.
    if (const RyVariable* dotVariable = function.variable()) {
        if (dotVariable->dotMode() != 0 && _appendPointOfInterest(function.samplePoint, POI_VARIABLE_VALUE))
            pointsOfInterest.last().parameter = function.sampleParameter;
    }

    // 3. The y intercept, kept as "none found" when there is no value: none
    // at 0 itself, or 0 outside the domain (of the curve's variable; a
    // parametric curve is read at a plane x here).
    if (!options.PlotAsPoints) {
        const double v = _value(0);
        const bool hasValue = kind == FT_PARAMETRIC ? HasValue(v) : analysis.HasValueAt(0);
        _appendPointOfInterest(RyPoint(0, v), hasValue ? POI_Y_INTERCEPT : POI_NOT_FOUND);
    }

    // 4. Closed and open domain ends.
    const auto domainEnd = [this](qint32 endKind, double at, bool low, int pointKind) {
        if (endKind != 6 && endKind != 7)
            return;
        const double v = function.EndValue(at, low, endKind == 7);
        _appendPointOfInterest(RyPoint(at, v), HasValue(v) ? pointKind : POI_NOT_FOUND);
    };
    domainEnd(domain.lowEnd, domain.low, true, POI_DOMAIN_START);
    domainEnd(domain.highEnd, domain.high, false, POI_DOMAIN_END);

    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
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

    // 6. Sign changes of value and slope, and inflection candidates.
    _searchSignChanges(entries, h);

    if (kind != FT_CARTESIAN)
        return;

    // 7. Vertical asymptotes at the breaks of the curve and where it ends.
    if (n >= 2)
        _searchVerticalAsymptotes(entries);

    // 8 and 9. Horizontal and oblique asymptotes, read at the far ends.
    if (options.HAsym)
        _searchFarAsymptotes();
}

void RyPointSearch::_searchSignChanges(const QVector<RyDisplayEntry>& entries, double h)
{
    const SampleReadings readings = _readSamples(entries);
    if (options.ShowSecondDerivative)
        _recordSecondDifferences(readings, h);
    // Nearly every sample is an inflection candidate: room for one per
    // sample spares the list's growth, which copies every record so far.
    const int n = entries.size();
    valueAtSample.reserve(size_t(n));
    pointsOfInterest.reserve(
        std::min(RyFunction5::MaxPointsOfInterest, pointsOfInterest.size() + n + ReserveBeyondSamples));
    _appendSampledCandidates(entries, readings, _openingSigns(entries, readings));
}

RyPointSearch::SampleReadings RyPointSearch::_readSamples(const QVector<RyDisplayEntry>& entries) const
{
    // The slopes (and second differences) are evaluated a block at a time.
    // The sampler read f at its samples, and the passes that move a sample
    // read it where they move it to, but for the two samples about a jump,
    // the first of which the jump pass places a step before where it read
    // its value: those, and the samples of a parametric curve (plane
    // points, not values of its parameter), are read again.
    const int n = entries.size();
    const bool sampledValues = function.components.GetType() != FT_PARAMETRIC;
    SampleReadings readings;
    readings.at.resize(size_t(n));
    readings.values.resize(size_t(n));
    readings.before.resize(size_t(n));
    readings.steps.resize(size_t(n));
    std::vector<int> unread;
    for (int i = 0; i < n; ++i) {
        readings.at[i] = entries.at(i).point.x;
        readings.values[i] = entries.at(i).point.y;
        if (!sampledValues || entries.at(i).jump || (i + 1 < n && entries.at(i + 1).jump))
            unread.push_back(i);
    }
    std::vector<double> again(unread.size());
    for (size_t k = 0; k < unread.size(); ++k)
        again[k] = readings.at[size_t(unread[k])];
    function.Fox(again.data(), int(again.size()), SoftUndefinedNumber, again.data());
    for (size_t k = 0; k < unread.size(); ++k)
        readings.values[size_t(unread[k])] = again[k];
    // The slopes' steps, as the refinements read them (SlopeStepAt).
    for (int i = 0; i < n; ++i) {
        readings.steps[i] = analysis.SlopeStepAt(readings.at[i]);
        readings.before[i] = readings.at[i] - readings.steps[i];
    }
    function.Fox(readings.before.data(), n, SoftUndefinedNumber, readings.before.data());
    return readings;
}

void RyPointSearch::_recordSecondDifferences(const SampleReadings& readings, double h)
{
    const int n = int(readings.at.size());
    std::vector<double> once(readings.at.size()), twice(readings.at.size());
    for (int i = 0; i < n; ++i) {
        once[i] = readings.at[i] + h;
        twice[i] = readings.at[i] + 2 * h;
    }
    function.Fox(once.data(), n, SoftUndefinedNumber, once.data());
    function.Fox(twice.data(), n, SoftUndefinedNumber, twice.data());
    QVector<double>& second = result.secondDerivatives;
    second.resize(n);
    for (int i = 0; i < n; ++i)
        second[i] = (twice[i] - 2 * once[i] + readings.values[i]) / (h * h);
}

RyPointSearch::OpeningSigns RyPointSearch::_openingSigns(
    const QVector<RyDisplayEntry>& entries, const SampleReadings& readings) const
{
    // The signs the first sample is compared with: those of a reading a
    // sample spacing before it, where the samples of y = f(x) and x = f(y)
    // start at the window's edge, as the sampler's closing sample lies a
    // spacing past its other edge; so that a root or a turn on either edge
    // of the window is found alike. Elsewhere (polar and parametric curves,
    // a reading without a value) the first sample's own.
    const RyFunctionType kind = function.components.GetType();
    const bool explicitCurve = kind == FT_CARTESIAN || kind == FT_INVERSE;
    OpeningSigns signs;
    signs.value = explicitCurve ? analysis.AtOrAboveZero(entries.at(0).point.x, entries.at(0).point.y)
                                : positive(entries.at(0).point.y);
    signs.slope
        = explicitCurve ? positive((readings.values[0] - readings.before[0]) / readings.steps[0]) : true;
    if (explicitCurve && std::abs(sampleStep) > 0) {
        const double at0 = entries.at(0).point.x - std::abs(sampleStep);
        const double step = analysis.SlopeStepAt(at0);
        double read[2] = { at0, at0 - step };
        function.Fox(read, 2, SoftUndefinedNumber, read);
        if (HasValue(read[0]) && HasValue(read[1])) {
            signs.opening = at0;
            signs.value = analysis.AtOrAboveZero(at0, read[0]);
            signs.slope = positive((read[0] - read[1]) / step);
        }
    }
    return signs;
}

void RyPointSearch::_appendSampledCandidates(
    const QVector<RyDisplayEntry>& entries, const SampleReadings& readings, OpeningSigns signs)
{
    const int n = entries.size();
    // The samples of a parametric curve are plane points: no parameters
    // about a candidate to keep.
    const RyFunctionType kind = function.components.GetType();
    const bool parameters = kind != FT_PARAMETRIC;
    const auto keepFrom = [&](int i) {
        if (i == 0 && !std::isnan(signs.opening))
            sampleBefore.insert(pointsOfInterest.size() - 1, signs.opening);
        else if (parameters && i > 0)
            sampleBefore.insert(pointsOfInterest.size() - 1, entries.at(i - 1).point.x);
    };
    // Polar and parametric curves keep the first samples' slopes out of it,
    // where their first turns are read from three samples on.
    const bool explicitCurve = kind == FT_CARTESIAN || kind == FT_INVERSE;
    const int firstTurn = explicitCurve ? 0 : 3;
    const std::vector<double>& values = readings.values;
    const std::vector<double>& before = readings.before;
    double previousSlope = 1.0;
    result.slopes.resize(n);
    for (int i = 0; i < n; ++i) {
        const RyDisplayEntry& entry = entries.at(i);
        // A value that only underflowed keeps the side it came from (read
        // through the extended range): no root.
        if (positive(entry.point.y) != signs.value
            && (!parameters || analysis.AtOrAboveZero(entry.point.x, entry.point.y) != signs.value)) {
            signs.value = !signs.value;
            if (_appendPointOfInterest(entry.point, POI_X_INTERCEPT))
                keepFrom(i);
        }
        const double slope = (values[i] - before[i]) / readings.steps[i];
        result.slopes[i] = slope;
        // Where the change over the slope's step is rounding (a curve flat
        // to its last bits there: 1/(1 + (x/10^13)²) on a page 10^10 wide,
        // the top of 1/(x^10 - 1)), the change from the sample before tells
        // the sign, where it is more.
        bool rising = positive(slope);
        if (explicitCurve && i > 0 && !RyNumericAnalysis::ValuesToldApart(before[i], values[i])
            && RyNumericAnalysis::ValuesToldApart(values[i - 1], values[i]))
            rising = values[i] > values[i - 1];
        if (rising != signs.slope) {
            signs.slope = !signs.slope;
            if (i >= firstTurn && _appendPointOfInterest(entry.point, POI_HORIZONTAL))
                keepFrom(i);
        }
        // A change of the slope by more than a thousandth of its size: on
        // a straight line only rounding moves it, by far less.
        if (std::abs(slope - previousSlope) > std::abs(slope) / 1000 && i >= 3
            && _appendPointOfInterest(entry.point, POI_INFLECTION) && parameters)
            valueAtSample.emplace_back(pointsOfInterest.size() - 1, values[i]);
        previousSlope = slope;
    }
}

void RyPointSearch::_searchVerticalAsymptotes(const QVector<RyDisplayEntry>& entries)
{
    const int n = entries.size();
    // Walks from the sample before a break toward the next one while the
    // value is defined (or while it is not); the first place where that
    // no longer holds, or the next sample.
    const auto walk = [this](double from, double to, bool whileDefined) {
        const double s = (to - from) / BreakWalkSteps;
        double x = from;
        for (int k = 0; k <= BreakWalkSteps && x < to; ++k) {
            const bool defined = HasValue(_value(x));
            if (defined != whileDefined)
                break;
            const double next = x + s;
            if (!(next > x))
                break;
            x = next;
        }
        return x;
    };
    const auto value = [this](double x) { return _value(x); };
    // A walk ends at a defined place x within one walk step of where the
    // curve stops being defined, on the side `beyond` of x. Only a pole
    // there is an asymptote; a curve that simply ends there (arcsin at
    // ±1, a square root at 0) has none, whatever its value. It stands
    // at that end, not at the walk's step before it (or in the middle of a
    // stretch without a value about a pole), unless the sampler placed it
    // there already.
    const auto walked = [&](double x, double beyond, double spacing) {
        const double without = x + beyond * spacing / BreakWalkSteps;
        const double edge = DefinedEdge::lastDefined(value, x, without);
        std::optional<Poles::Places> places = function.PolesAcrossOverflow(edge, beyond, spacing);
        if (!places) {
            if (!Poles::unboundedToward(value, edge, -beyond, spacing))
                return;
            places.emplace(spacing);
            places->add(Poles::poleBesideStretch(value, edge, without, spacing));
        }
        for (const double place : *places)
            if (NotCalculatedVAsym(place, Poles::sameDistance(spacing))
                && _appendPointOfInterest(RyPoint(place, 0), POI_VERTICAL_ASYMPTOTE))
                pointsOfInterest.last().located = true;
    };
    // A break whose samples all have values (outside the window): its poles
    // lie in the brackets the pole rule names among its samples and the
    // drawn ones either side (a change of sign, a largest value), each
    // placed wherever it lies in its bracket and kept where the curve is
    // unbounded there, so that a pole is marked whatever the window's y
    // range. A break that runs from the plot's edge (`fromEdge`, the
    // sample `before` on it) or to it (`toEdge`, `after` on it) holds the
    // poles between that edge and the drawn curve too: the sample at the
    // edge is an end of the row, beside which a pole the curve runs off
    // toward lies on the plot.
    const auto polesInBreak = [&](int before, int after, bool fromEdge, bool toEdge) {
        int candidates = 0;
        // Each run of samples with values on its own: the walks look after
        // the edges of the stretches without one between them, which hold
        // no end of a run (1/(x^100 e^(100x)) has no value below -7.08,
        // where e^(100x) underflows, and its pole at 0 in the same break).
        for (int runStart = before; runStart <= after;) {
            if (!HasValue(entries.at(runStart).point.y)) {
                ++runStart;
                continue;
            }
            int runEnd = runStart;
            while (runEnd < after && HasValue(entries.at(runEnd + 1).point.y))
                ++runEnd;
            const bool lowEnd = runStart == before && fromEdge;
            const bool highEnd = runEnd == after && toEdge;
            const int from = runStart == before && !fromEdge ? std::max(0, before - 1) : runStart;
            const int to = runEnd == after && !toEdge ? std::min(n - 1, after + 1) : runEnd;
            runStart = runEnd + 1;
            const auto sampled = [&](int j) { return entries.at(from + j).point.y; };
            Poles::forEachBracket(
                sampled, to - from + 1, lowEnd, highEnd, [&](int first, int last, bool jump) {
                    if (candidates++ >= MaxBreakCandidates)
                        return;
                    const double a = entries.at(from + first).point.x, b = entries.at(from + last).point.x;
                    // Two samples whose values jump through infinity hold one
                    // pole: where one is known between them already, that is it.
                    if (jump && !NotCalculatedVAsym(a + (b - a) / 2, std::abs(b - a) / 2))
                        return;
                    const double spacing = (b - a) / (last - first);
                    for (const double found : Poles::polesBetween(value, a, b, spacing, EdgeHalvings)) {
                        for (const double x : function.PolesAbout(found, spacing)) {
                            if (NotCalculatedVAsym(x, Poles::sameDistance(spacing))
                                && _appendPointOfInterest(RyPoint(x, 0), POI_VERTICAL_ASYMPTOTE)) {
                                pointsOfInterest.last().located = true;
                                pointsOfInterest.last().bracketAfter = entries.at(after).point;
                                pointsOfInterest.last().bracketBefore = entries.at(before).point;
                            }
                        }
                    }
                });
        }
    };
    // A break that runs from the first sample or to the last may hold a
    // pole on an end of the domain where that end is drawn: the curve
    // runs off there (x tan x on (-pi/2, pi/2) at both ends).
    const double spacing = entries.at(n - 1).point.x - entries.at(n - 2).point.x;
    const auto poleAtDomainEnd = [&](bool low) {
        const double end = low ? domain.low : domain.high;
        if (!options.VAsym || (low ? drawLow : drawHigh) != end
            || !NotCalculatedVAsym(end, Poles::sameDistance(spacing)))
            return;
        // Read from the last place with a value, as a walk would reach it.
        const double inward = low ? 1 : -1;
        const double edge = DefinedEdge::lastDefined(value, end + inward * std::abs(spacing), end);
        if (Poles::unboundedToward(value, edge, inward, std::abs(spacing))
            && _appendPointOfInterest(RyPoint(end, 0), POI_VERTICAL_ASYMPTOTE))
            pointsOfInterest.last().located = true;
    };
    // The samples on the plot's edges: the sampler's last one lies beyond
    // it, and closes the row.
    int firstOnPlot = 0;
    while (firstOnPlot < n - 1 && entries.at(firstOnPlot).point.x < drawLow)
        ++firstOnPlot;
    int lastOnPlot = n - 1;
    while (lastOnPlot > 0 && entries.at(lastOnPlot).point.x > drawHigh)
        --lastOnPlot;
    bool inBreak = entries.at(0).penUp;
    if (inBreak)
        poleAtDomainEnd(true);
    // The last drawn sample before the break in progress; the first sample,
    // itself in the break, for one that runs from it.
    int d = 0;
    bool fromEdge = inBreak;
    for (int i = 1; i < n; ++i) {
        const RyDisplayEntry& entry = entries.at(i);
        const RyDisplayEntry& previous = entries.at(i - 1);
        if (!inBreak && entry.penUp) {
            d = i - 1;
            inBreak = true;
            fromEdge = false;
        } else if (inBreak && !entry.penUp) {
            if (options.VAsym)
                polesInBreak(fromEdge ? std::max(d, firstOnPlot) : d, i,
                    fromEdge && entries.at(firstOnPlot).penUp, false);
            inBreak = false;
        }
        // Where the curve stops or starts having a value, walked from
        // the sample that has one, drawn or off the window alike: the
        // asymptote does not depend on how far the y range reaches.
        const bool hadValue = HasValue(previous.point.y);
        const bool hasValue = HasValue(entry.point.y);
        if (hadValue != hasValue && options.VAsym) {
            const double spacing = entry.point.x - previous.point.x;
            if (hadValue)
                walked(walk(previous.point.x, entry.point.x, true) - spacing / BreakWalkSteps, 1, spacing);
            else
                walked(walk(previous.point.x, entry.point.x, false), -1, spacing);
        }
    }
    if (inBreak) {
        poleAtDomainEnd(false);
        if (options.VAsym && lastOnPlot > d && entries.at(lastOnPlot).penUp)
            polesInBreak(d, lastOnPlot, fromEdge && entries.at(firstOnPlot).penUp, true);
    }
}

void RyPointSearch::_searchFarAsymptotes()
{
    const double yLow = plane->yAxis->drawMin();
    const double yHigh = plane->yAxis->drawMax();
    const double xLow = plane->xMin();
    const double xHigh = plane->xAxis ? plane->xAxis->drawMax() : xLow;
    // A far line along the window's edge is on it: y = 0 of (x - 1)/(x² - 1)
    // is the lower edge of a window from y = 0 up, as the book draws it.
    const auto onWindow = [yLow, yHigh](double v) { return v >= yLow && v <= yHigh; };

    // The size of the function's values as drawn, which decides whether
    // they settle far out; 0 where none is drawn, so that the limit alone
    // decides.
    double scale = 0;
    if (currentPoints)
        for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
            if (entry.inside && HasValue(entry.point.y))
                scale = std::max(scale, std::abs(entry.point.y));

    // 8 and 9. The line the curve comes to on each side where its domain
    // goes on without end: a horizontal asymptote, or an oblique one. A side
    // goes on where no bound was typed on it: its bound is the default's.
    const auto withoutEnd = [this](bool low) { return function.GoesOnWithoutEnd(low); };
    const FarLines::Value value = [this](double x) { return _value(x); };
    FarLines::Line sides[2];
    if (withoutEnd(true))
        sides[0] = FarLines::OnSide(value, -1, scale, std::abs(xLow));
    if (withoutEnd(false))
        sides[1] = FarLines::OnSide(value, 1, scale, std::abs(xHigh));
    // The same line on both sides is one asymptote: the heights and the
    // slopes of the two agree within how far each is known and their
    // rounding.
    const auto same = [](double a, double b, double aKnownTo, double bKnownTo) {
        return std::abs(a - b) <= Noise::ofValues(a, b, 1) + aKnownTo + bKnownTo;
    };
    if (sides[0].found && sides[1].found && sides[0].oblique == sides[1].oblique
        && same(sides[0].height, sides[1].height, sides[0].heightKnownTo, sides[1].heightKnownTo)
        && same(sides[0].slope, sides[1].slope, sides[0].slopeKnownTo, sides[1].slopeKnownTo)) {
        // Each side read it to within its own readings: it stands at the
        // simplest number between the two (y = 0 of (x - 1)/(x² + 2), read
        // as 0 on one side and -10^-11 on the other), or halfway where every
        // number between them has more digits than are shown.
        const auto between = [](double a, double b) {
            const double simplest = SimplestBetween(a, b);
            return std::isfinite(simplest) ? simplest : (a + b) / 2;
        };
        sides[0].height = between(sides[0].height, sides[1].height);
        sides[0].slope = between(sides[0].slope, sides[1].slope);
        sides[0].heightKnownTo = std::max(sides[0].heightKnownTo, sides[1].heightKnownTo);
        sides[0].slopeKnownTo = std::max(sides[0].slopeKnownTo, sides[1].slopeKnownTo);
        sides[1].found = false;
    }
    for (int side = 0; side < 2; ++side) {
        const FarLines::Line& line = sides[side];
        if (!line.found)
            continue;
        if (!line.oblique) {
            // A curve that is the line itself (a constant, the bound y = 2
            // of y < 2 or of -1 < y < 2) tends to no line: it is one.
            if (onWindow(line.height) && !_isLine(0, line.height)
                && _appendPointOfInterest(RyPoint(0, line.height), POI_HORIZONTAL_ASYMPTOTE))
                pointsOfInterest.last().knownTo = RyPoint(0, line.heightKnownTo);
            continue;
        }
        // An oblique line on the plot: its heights at the plot's two sides
        // are not both above it or both below it (a corner is on it).
        const double atLow = line.slope * xLow + line.height;
        const double atHigh = line.slope * xHigh + line.height;
        const bool onPlot = !(std::min(atLow, atHigh) > yHigh || std::max(atLow, atHigh) < yLow);
        // A side of the curve that is the line, off the plot and at its
        // edge (of |x - 1| + 4), comes to no line: it is one.
        if (line.onLine && _endsOnLine(line.slope, line.height, side == 1))
            continue;
        if (onPlot && !_isLine(line.slope, line.height)
            && _appendPointOfInterest(RyPoint(0, line.height), POI_OBLIQUE_ASYMPTOTE)) {
            pointsOfInterest.last().parameter = line.slope;
            pointsOfInterest.last().knownTo = RyPoint(line.slopeKnownTo, line.heightKnownTo);
        }
    }
}

bool RyPointSearch::_endsOnLine(double slope, double intercept, bool high) const
{
    if (!currentPoints)
        return false;
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    int onLine = 0;
    for (int k = 0; k < entries.size() && onLine < EdgeSamples; ++k) {
        const RyDisplayEntry& entry = entries.at(high ? entries.size() - 1 - k : k);
        if (!entry.inside || !HasValue(entry.point.y))
            continue;
        // On it to the rounding of the values alone: x/3 + x²e^(-x) stands
        // off y = x/3 by 8 x 10^-11 at x = 30, which is no line's rounding.
        const double line = slope * entry.point.x + intercept;
        if (!(std::abs(entry.point.y - line) <= Noise::ofValues(entry.point.y, line, 1)))
            return false;
        ++onLine;
    }
    return onLine == EdgeSamples;
}

bool RyPointSearch::_isLine(double slope, double intercept) const
{
    if (!currentPoints)
        return false;
    const double size = _samplesSize();
    bool sampled = false;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const double value = entry.point.y;
        if (!HasValue(value))
            continue;
        const double onLine = slope * entry.point.x + intercept;
        // On it within Noise::OnLineShare of the line's height, at least of
        // the largest value of the samples.
        if (!(std::abs(value - onLine) <= Noise::OnLineShare * std::max(size, std::abs(onLine))))
            return false;
        sampled = true;
    }
    return sampled;
}

double RyPointSearch::_samplesSize() const
{
    double size = 0;
    if (currentPoints)
        for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
            if (HasValue(entry.point.y) && std::isfinite(entry.point.y))
                size = std::max(size, std::abs(entry.point.y));
    return size;
}

void RyPointSearch::_searchPointVector()
{
    if (!currentPoints)
        return;
    const int kind = function.components.GetType() == FT_POLARPOINTS ? POI_VECTOR_POINT : POI_POINT;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
        _appendPointOfInterest(entry.point, kind);
}

void RyPointSearch::_searchComplex()
{
    if (!currentPoints)
        return;
    const int kind
        = function.components.GetType() == FT_COMPLEXPOLAR ? POI_COMPLEX_CIS_POINT : POI_COMPLEX_POINT;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
        _appendPointOfInterest(entry.point, kind);
}

void RyPointSearch::_searchSlopeField()
{
    if (!currentPoints)
        return;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries))
        if (_appendPointOfInterest(entry.point, POI_SLOPE_FIELD))
            pointsOfInterest.last().parameter = entry.slope;
}

bool RyPointSearch::_appendPointOfInterest(const RyPoint& p, int kind)
{
    return AppendPointOfInterest(pointsOfInterest, p, kind, RyFunction5::MaxPointsOfInterest);
}

bool RyPointSearch::NotCalculatedVAsym(double x, double tolerance) const
{
    return !HasVerticalAsymptoteNear(pointsOfInterest, x, tolerance);
}

const RyPointOfInterest* RyPointSearch::_poleBetween(double a, double b) const
{
    if (!(std::isfinite(a) && std::isfinite(b)) || a == b)
        return nullptr;
    const auto found
        = std::find_if(pointsOfInterest.cbegin(), pointsOfInterest.cend(), [&](const RyPointOfInterest& poi) {
              return poi.type == POI_VERTICAL_ASYMPTOTE && poi.point.x > std::min(a, b)
                  && poi.point.x < std::max(a, b);
          });
    return found == pointsOfInterest.cend() ? nullptr : &*found;
}

bool RyPointSearch::_changesSideAtPoleBetween(double a, double b) const
{
    const RyPointOfInterest* pole = _poleBetween(a, b);
    if (!pole)
        return false;
    // The side of 0 on each side of it: read near it, a part of the way to
    // the sample on that side and a part of that again (as a pole is
    // read), and at that sample where the values nearer have none (where
    // they ran off past the largest double).
    const double place = pole->point.x;
    int sides[2] = {};
    for (int k = 0; k < 2; ++k) {
        const double end = k == 0 ? std::min(a, b) : std::max(a, b);
        for (const double part : { Poles::Approach * Poles::Approach, Poles::Approach, 1.0 }) {
            const double x = place + (end - place) * part;
            const double v = _value(x);
            if (HasValue(v)) {
                sides[k] = analysis.AtOrAboveZero(x, v) ? 1 : -1;
                break;
            }
        }
    }
    return sides[0] != 0 && sides[1] != 0 && sides[0] != sides[1];
}

double RyPointSearch::_value(double x) const
{
    return function.Fox(x, SoftUndefinedNumber).y;
}
