#pragma once

// Numeric analysis of a function on its active array, for the
// points-of-interest search, the intersection finder, tangents and shading:
// slopes, second differences and the refinement of points
// of interest. Each routine reads the function as one of a single variable,
// f(x) = Fox(x, SoftUndefinedNumber).y. A value is what HasValue says is
// one, however large; a place where f has none lies outside its defined
// part.
//
// The reader changes nothing of the function but its evaluation count; a
// refinement writes what it finds into the record it is handed. It reads
// the function's difference steps, sample spacing, domain and plane as they
// are at each call. These run for every point of interest of every curve at
// every repaint, so they evaluate through Fox.

#include "core/Noise.h"
#include "core/RyPoint.h"
#include "function/RyFunction5.h"
#include "plot/RyPointOfInterest.h"

#include <QVector>

#include <limits>
#include <vector>

class RyNumericAnalysis
{
public:
    // Reads `function`, which must outlive the reader (not owned).
    explicit RyNumericAnalysis(const RyFunction5& function)
        : function(function)
    {
    }

    // How close a value must come to its target to count as found:
    // Noise::ReachedShare of the larger of the values where the search
    // starts and those a little way either side (ValueSizeAbout), so that a
    // function of large values (x^2 - 10^6, 10^6 (x - 5.01)) has roots as
    // its tenth part has, and a function and every multiple of it have the
    // same; and no closer than the rounding of the place moves the value.
    static constexpr double ValueTolerance = Noise::ReachedShare;

    // The slope f'(x) right to about ten significant digits where f is
    // smooth at x (RefinedDerivative); UndefinedNumber where it has none (no
    // value at x, a corner or a jump there, a vertical tangent). With
    // `vertical`, whether the tangent at x is the vertical line through the
    // curve's point: both sides climb to the same infinity, as x^(1/3) at 0
    // does (not at the end of a domain). With `knownTo`, how far the slope
    // found may lie from the slope (RefinedDerivative). The searches keep
    // SlopeFrom.
    double SlopeAt(double x, bool* vertical = nullptr, double* knownTo = nullptr) const;
    // The backward difference (f(x) - f(x - h)) / h, h = SlopeStepAt(x),
    // given f(x) = valueAtX: the slope the searches use, which costs one
    // more evaluation and is good to about five digits.
    double SlopeFrom(double x, double valueAtX) const;
    // The step of SlopeFrom at x: a small part of the sample spacing, and a
    // few roundings of x at least, so that the slope is read alike at any
    // place and on any scale.
    double SlopeStepAt(double x) const;
    // The first step a refined slope at x starts from (RefinedDerivative):
    // relative to the sampling and to the place.
    double FirstSlopeStepAt(double x) const;
    // The second difference (f(x + diffStep) - 2 f(x) + f(x - diffStep)) /
    // diffStepSquared, centred on x so that its zeros are the inflections'
    // places.
    double SecondDerivAt(double x) const;
    // How large f's values are about x, which the value tolerances of the
    // root and crossing searches are parts of: the larger of its
    // values a step of the size spacing (sixteen difference steps) either
    // side, 0 where neither has one. Not at x, where a search may have ended
    // on a pole.
    double ValueSizeAbout(double x) const;

    // Moves point of interest `poi` to where f, its slope or its second
    // difference reaches `target`, and writes its kind: 5 when nothing was
    // found there (a position that is not a finite number, or where f has no
    // value, never counts as found), 4 for a horizontal inflection, 10 for a
    // vertical one, 6 for a maximum and 7 for a minimum. Every tolerance is
    // a part of the function's own values where it is asked (_sizesAbout),
    // so that a function and every multiple of it get the same answers: a
    // value is found within ValueTolerance of the larger of the values where
    // the search starts and those a little way either side, a slope is 0
    // within 1e-4 of the slopes a little way off (and the central slope's
    // own error). RefineX also gives up, kind 5, on a point that moved more
    // than half a percent of the drawn x range, or whose value lies farther
    // from the target than the values a little way either side of where it
    // started (a search started a rounding from a pole); a root through
    // which the curve stands vertical is found where the value changes sign.
    // RefineSlope reads the central slope and places a maximum or minimum
    // where that changes sign, and names it one only where it changes sign
    // about it beyond its rounding, the way its kind says, and no pole
    // stands there. With `from`, the point was sampled where the value (the
    // slope) changed sign between the samples at `from` and at the point:
    // the root found lies between them, and the turning point too, a minimum
    // where the slope went from falling to rising, a maximum otherwise,
    // wherever the search would have gone to another one.
    void RefineX(
        RyPointOfInterest& poi, double target, double from = std::numeric_limits<double>::quiet_NaN()) const;
    void RefineSlope(
        RyPointOfInterest& poi, double target, double from = std::numeric_limits<double>::quiet_NaN()) const;
    // The same refinement of the second difference, of the records of `list`
    // at `indices` (those out of range are left alone): an inflection only
    // where the second difference changes sign about it by more than its
    // rounding and is smallest there, or, where it is not, the curve stands
    // vertical there (VerticalInflectionNear). Each step of the search takes
    // the second differences of all the points as one block, and what tells
    // an end's kind about its place (the bend a few difference steps either
    // side, the sizes of the values) is read once for the ends that meet
    // there (in brackets that overlap, within a difference step); each end
    // is told by its own second difference, value and slope. The positions
    // and kinds are those of one point at a time, bit for bit, but where
    // the readings about a place differ from those about an end beside it
    // by their rounding. `valuesAtStarts`, where it holds one value for each
    // of `indices`, holds f at each record's x as the caller read it there
    // (Fox's own, bit for bit), which the search takes rather than reading
    // it again.
    void RefineSecondDerivs(QVector<RyPointOfInterest>& list, const QVector<int>& indices, double target,
        const QVector<double>& valuesAtStarts = {}) const;
    // How far the place and the value of a refined root, turning point,
    // inflection or pole `poi` (of y = f(x) in the search's order: the
    // variable, then the value) are known: how far out from it the curve
    // stays, to the rounding of its values, on the axis (a root; where it
    // only touches the axis, to the square root of that rounding), at its
    // height (a flat inflection) or with 1/f at 0 (a pole, as 1/(1 + cos x)
    // about π); a maximum or minimum as far as its slope tells the change
    // of sign about it, where that is nearer than how far the curve stays
    // at its height (_turnKnownTo); an inflection as far as its second
    // difference tells the change of sign. The value moved by the slope
    // over that distance. (0, 0) where
    // the function has no value at the point; other kinds keep their own.
    RyPoint PlaceKnownTo(const RyPointOfInterest& poi) const;
    // Whether two values read of the function differ by more than their
    // rounding: the one test of the searches whether a change of value is
    // rounding.
    static bool ValuesToldApart(double a, double b);
    // Whether the value v read at x stands at or above 0, as the searches
    // tell the side of a root: v >= 0, but where a double holds the value
    // only as 0 or a subnormal number (Noise::mayBeUnderflow), the side of
    // its value through the extended range, and where that is 0 too, the
    // side its sign keeps (-0 below): x·3^(1/x), which reads -0 as it comes
    // to 0 from below, stays below. A value that only underflowed is no
    // root.
    bool AtOrAboveZero(double x, double v) const;
    // Whether the function has a value at x: x lies in its domain (an open
    // end left out) and the active array gives a number there. The table of
    // values asks the same.
    bool HasValueAt(double x) const;
    // Whether the function has a value where a point found at x (a root, a
    // turning point, an inflection) stands. A search ends a rounding away
    // from its place, and a point a rounding beside a hole (sin x / x at 0)
    // or an open end (x ln x at 0) is no point: its place is the simplest
    // number within a millionth of a sample spacing of x (0, or the one of
    // the fewest significant digits), or x where only long numbers lie that
    // near. Where the defined part ends that near, the place is looked for
    // between the last place with a value and the first without, to the
    // resolution of doubles: the closed end of sqrt(x + 4) at -4 has one.
    bool HasValueAtPlace(double x) const;
    // The place of a point a search found at x, which ends a rounding away
    // from it: the simplest number within a millionth of a sample spacing
    // of x (0, or the one of the fewest significant digits), as
    // HasValueAtPlace reads it; x where only long numbers lie that near.
    double PlaceOf(double x) const;
    // Whether the function has values on both sides of a point found at x,
    // as near as HasValueAtPlace looks for its place: a turning point or an
    // inflection needs the curve on both sides, which an end of the domain
    // (closed or open) or of the defined part does not have.
    bool HasValuesAround(double x) const;
    // The inflection near x that a search of the second difference placed
    // within its rounding: where a sixth-order second difference (reaching
    // about a thirtieth of max(1, |x|), at most sixteen sample spacings)
    // changes sign, to a thousandth of the last place a tip shows of it; x
    // where no change of sign lies near.
    double InflectionNear(double x) const;
    // Whether an inflection found at x is one through which the curve
    // stands vertical: where it is far steeper at x than a little way off,
    // the change of sign of the second difference is halved down to
    // neighbouring doubles, and true, with the simplest number there (0, a
    // whole number) or their middle in `place`, where the tangent there is
    // vertical (SlopeAt).
    bool VerticalInflectionNear(double x, double& place) const;
    // Whether the curve bends on both sides of an inflection found at x: a
    // second difference a few difference steps either side of it is made
    // of values that are not all the same (where they underflow to 0, as
    // 3/(5 + 10^(1/x)) just right of 0 does, or the curve is a constant
    // piece, it does not bend).
    bool BendsOnBothSides(double x) const;
    // Whether the curve goes on through a point found at x: no jump lies
    // within the few difference steps either side over which the searches
    // read its turn or bend (arctan(1/x) at 0, whose second difference
    // changes sign across its jump, and whose slope read across it does).
    // Told by halving a bracket about x toward its larger change: across a
    // jump the change stays beyond the rounding of the values however
    // narrow the bracket; a curve that goes on moves over it by ever less,
    // also through a vertical tangent.
    bool GoesOnThrough(double x) const;
    // The root for `target` near x, where a Newton search ended within the
    // value's tolerance, placed to a thousandth of the last place a tip
    // shows of it: by halving where the value changes sign within a few
    // Newton steps of x, else (a root of even order) where the value comes
    // closest to the target there; x where it comes no closer.
    double RootToShownPlaces(double x, double target) const;

private:
    // f(x) of the numeric routines, as Fox gives it.
    double _value(double x) const { return function.Fox(x, SoftUndefinedNumber).y; }

    // How large f is about x, which the tolerances of the searches are
    // parts of, so that a function and every multiple of it get the same
    // answers; read from its values one, two and three steps of
    // _sizeSpacing either side, not at x, where a search may have ended on
    // a pole: the larger of its values a step either side (0 where neither
    // has one), of its slopes and of its second differences on each side,
    // and its third difference across x.
    struct SizesAbout {
        double value = 0;
        double slope = 0;
        double curvature = 0;
        double third = 0;
    };
    SizesAbout _sizesAbout(double x) const;
    // The same, given f's values `below` and `above` a step either side.
    SizesAbout _sizesAbout(double x, double below, double above) const;
    // The same from f's values at x + k s for k in SizeReadingSteps, with s
    // `spacing` (_sizeSpacing: sixteen difference steps, the sixty-second
    // part of a sample spacing).
    static constexpr int SizeReadings = 6;
    static constexpr double SizeReadingSteps[SizeReadings] = { -3, -2, -1, 1, 2, 3 };
    static SizesAbout _sizesFrom(const double (&values)[SizeReadings], double spacing);
    double _sizeSpacing() const;
    // The sides read about x at `reach` and twice as far and so on, out to
    // about two sample spacings, until `side` (-1, 1, or 0 where it cannot
    // tell) tells both: true, with them in `sides`, where it does.
    template <typename Side>
    bool _sidesAbout(double x, double reach, const Side& side, int (&sides)[2]) const;
    // The side of a second difference v of `target`: 0 within `rounding`
    // or without a value.
    static int _bendSide(double v, double target, double rounding);
    // Whether the second difference changes sign about ends[i] beyond its
    // rounding, read at `reach` either side and farther out, into
    // changes[i] for each i in `which`.
    void _bendsChangeAt(const std::vector<double>& ends, const std::vector<int>& which, double target,
        double reach, std::vector<char>& changes) const;
    // The central difference (f(x + diffStep) - f(x - diffStep)) / (2
    // diffStep), which the refinement of turning points reads: its rounding
    // is a thousandth of the backward difference's.
    double _centralSlope(double x) const;
    // The side of 0 that f(b) - f(a) stands on, read through the extended
    // range (FoxWide): +1 or -1 where it is more than the rounding of the
    // two values, 0 where it is not or either has no value. For values a
    // double holds only as 0 or subnormal numbers, whose change the
    // doubles do not tell.
    int _sideOfChangeThroughUnderflow(double a, double b) const;
    // Whether the values about x, read through the extended range, turn
    // there the way a minimum (or a maximum) does: for a turn whose value
    // a double holds only as 0 or a subnormal number.
    bool _turnsThroughUnderflow(double x, bool minimum) const;
    // The place near x where the central slope changes sign, falling to
    // rising for a minimum, rising to falling otherwise; x where no such
    // change lies within about two sample spacings (`bracketed`, when
    // given, tells which).
    double _turningPointNear(double x, bool minimum, bool* bracketed = nullptr) const;
    // A turn of the slope near x, a corner among them, makes `poi` the
    // minimum or maximum there; false (the point unchanged) without one.
    bool _cornerAt(RyPointOfInterest& poi, double x) const;
    // Whether the central slope changes sign about x beyond its rounding,
    // falling to rising for a minimum, rising to falling otherwise: read at
    // the nearest distance (from a few difference steps out to about two
    // sample spacings) at which both sides tell a sign.
    bool _turnsAt(double x, bool minimum) const;

    // The refinement of RefineSecondDerivs, of the records given, in named
    // steps over the searches still running (InflectionSearch) and the
    // second differences they read as one block (SecondDifferences).
    struct InflectionSearch;
    class SecondDifferences;
    struct InflectionEnds;
    void _refineSecondDerivs(const QVector<RyPointOfInterest*>& records, double target,
        const QVector<double>& valuesAtStarts) const;
    // The second difference at each search's start and its change over a
    // fortieth of a sample spacing (a fourth where that shows none) to the
    // right; a search whose second difference does not change there ends,
    // none found.
    void _startInflectionSearches(std::vector<InflectionSearch>& live, SecondDifferences& differences) const;
    // The step `share` of a sample spacing from x, and a few roundings of x
    // at least.
    double _changeStep(double x, double share) const;
    // A probe four Newton steps of the second difference away, on the other
    // side where the first lands on the start's side of the target, then
    // the halvings of bisect between the start and the probe. A search
    // whose probes find no change of sign beyond rounding ends there, none
    // found, where it was sampled: only a change of sign makes an
    // inflection, and halving toward none would tell nothing more.
    void _bracketInflections(
        std::vector<InflectionSearch>& live, SecondDifferences& differences, double target) const;
    // Where each search ended, the middle of its last bracket, and the
    // value, second difference and values a difference step either side
    // read there; and the place each end shares with earlier ones.
    InflectionEnds _readInflectionEnds(
        const std::vector<InflectionSearch>& live, SecondDifferences& differences) const;
    // Whether the second difference changes sign about each end beyond its
    // rounding, and is smallest there or the curve stands vertical there:
    // into the ends' inflects, vertical and verticalPlace.
    void _tellInflections(const std::vector<InflectionSearch>& live, SecondDifferences& differences,
        double target, InflectionEnds& ends) const;
    // Each search's record moved to its end, with its kind; then every
    // inflection found that is flat there becomes a horizontal one.
    void _placeInflections(const std::vector<InflectionSearch>& live, const InflectionEnds& ends) const;
    void _markHorizontalInflections(const std::vector<InflectionSearch>& live, InflectionEnds& ends) const;
    // The values a size spacing either side of the place of end i, and
    // the sizes about it, read at its first end once; the first gives the
    // index of that end.
    size_t _placeSpaced(InflectionEnds& ends, int i) const;
    const SizesAbout& _placeSizes(InflectionEnds& ends, int i) const;
    // VerticalInflectionNear of end i, from its own values a difference
    // step either side and those kept about its place.
    bool _verticalInflectionAtEnd(InflectionEnds& ends, int i) const;
    // The rest of VerticalInflectionNear at x, where the curve rises by
    // `rise` across two difference steps and `sizes` are those about x.
    bool _steepVerticalInflection(double x, double rise, const SizesAbout& sizes, double& place) const;

    // The root of odd order that a Newton search for `target` reached near
    // x (value y, last step `step`, within `tolerance` of it), placed where
    // the value changes sign; x itself near a simple root or where no
    // change of sign is near.
    double _rootOfHigherOrder(double x, double y, double step, double target, double tolerance) const;
    // RootToShownPlaces for a search whose values count as found within
    // `tolerance` of the target.
    double _rootToShownPlaces(double x, double target, double tolerance) const;
    // The least distance a root near x is placed to, where the shown width
    // there is `width`: that width, and no less than a found place's
    // rounding.
    static double _rootPlacedTo(double x, double width);
    // The root x a search reached from the sample at x0 (value y0), or,
    // where x lies off the samples at x0 and `from` and the value changes
    // sign between them at a root (within `tolerance` of the target), that
    // root, halved down to neighbouring doubles. `steep`: the root is one
    // through which the curve stands vertical, whose value is not within
    // `tolerance` of the target but a small part of the samples' values.
    double _rootInBracket(
        double x, double x0, double y0, double from, double target, double tolerance, bool& steep) const;

    // The steps of RefineSlope from the point's place alone: a probe for the
    // turn, then Newton on the central slope from the end of the bracket
    // where it is larger, or, where the probe finds the slope keeping its
    // sign, a corner or a flat inflection.
    void _refineSlope(RyPointOfInterest& poi, double target) const;
    // The probe of _refineSlope from x0 (central slope slope0): four Newton
    // steps of the slope toward the target, or as far the other way where
    // only that finds the change of sign; its central slope in `slope`.
    double _slopeProbe(double x0, double slope0, double target, double& slope) const;
    // A point whose slope keeps its sign about the sampled turn at x0: the
    // corner there, else a flat inflection where the second difference
    // changes sign, else none.
    void _refineFlatTurn(RyPointOfInterest& poi, double x0) const;
    // Where the slope changed sign between the samples at `from` and x0 and
    // the searches of the slope found no turn: a maximum or minimum where
    // the values stay at the largest (smallest) of those read there and
    // out either side, within rounding, out to where they lie told below
    // (above) it on both sides, in steps that grow over a flat top; `poi`
    // placed at it (extremeBetween) with its kind, or left as it was.
    void _flatTurnByValues(RyPointOfInterest& poi, double x0, double from) const;
    // The simplest number (the middle where none is short) of the stretch
    // about x, between low and high where the values are told apart from
    // x's, over which they stay at x's value within rounding; NaN where the
    // stretch reaches low or high, or the curve does not go on from it on
    // both sides (it jumps, or has no value, at an edge).
    double _middleOfFlat(double x, double low, double high) const;
    // Newton on the central slope from `start`, to `tolerance` of the
    // target; `residual` is the last slope less the target.
    double _newtonOnSlope(double start, double target, double tolerance, double& residual) const;
    // Where the slope changed sign between the samples at `from` and x0
    // (where `poi` was sampled): unless `poi` is the turn of that kind
    // between them, the turn between them halved down, where the central
    // slope tells it beyond its rounding at both samples.
    void _turnBetween(RyPointOfInterest& poi, double target, double x0, double from) const;

    // The first to fourth derivatives about x, from five values some
    // difference steps apart, and the size whose rounding the values carry:
    // the largest of them, or of x times the slope; false where f has no
    // value at one of them or a difference is no number.
    struct PlainDerivatives;
    bool _plainDerivatives(double x, PlainDerivatives& derivatives) const;
    // How far off a place near x that a search narrowed down to `width` may
    // be read.
    double _placeSlack(double x, double width) const;
    // A thousandth of the last place a tip or label shows of a point's x on
    // this page's scales, or less where the curve's `slope` makes its y
    // move by more than a thousandth of y's last place shown.
    double _shownWidth(double slope) const;
    // SlopeFrom, and in `defined` whether f has a value at both places.
    double _slopeFrom(double x, double valueAtX, bool& defined) const;
    // How far a value read at x may lie from the function's own there, by
    // the rounding of x alone, where the slope is `slope`.
    double _placeRounding(double x, double slope) const;
    // Walks from x toward the undefined side in `step`s, halving the step at
    // each undefined try; the last defined place reached.
    double _edgeOfDefinedPart(double x, double step) const;
    // The minimum (maximum without `minimum`) near x that the central slope
    // placed within its rounding: where an extrapolated central slope
    // (reaching as far as the inflection search's) changes sign, falling to
    // rising for a minimum, to a thousandth of the last place a tip shows of
    // its x; x where no such change lies near or where x already lies within
    // that.
    double _turnToShownPlaces(double x, bool minimum) const;
    // The sign of the central slope at u extrapolated over h, h/2 and h/4
    // (_turnToShownPlaces); 0 where f has no value at one of its seven
    // places or, `beyondRounding`, where it lies within its rounding.
    int _extrapolatedSlopeSide(double u, double h, bool beyondRounding) const;
    // The side at u of the extrapolated slope read over the shortest of
    // h/16, h/4 that tells it beyond its rounding, else over h.
    int _slopeSideAt(double u, double h) const;
    // How far the maximum (minimum with `minimum`) placed at x is known:
    // the nearest distance, growing fourfold from a few roundings of x, at
    // which the extrapolated slope tells the change of sign about it on
    // both sides; `flat`, how far the curve stays at its height, where
    // that is no farther.
    double _turnKnownTo(double x, bool minimum, double flat) const;
    // The reach of the differences that place inflections and turns near x:
    // a thirty-second of max(1, |x|), at most sixteen sample spacings; 0 for
    // an x that is not finite.
    double _differenceReach(double x) const;
    // f at u - h, u - h/2, u - h/4, u, u + h/4, u + h/2 and u + h; false
    // where f has no value at one of them.
    bool _sevenValues(double u, double h, double (&values)[7]) const;
    // Where side(u) (+1 or -1, 0 where it cannot tell) changes sign within
    // `radius` of x, searched from a millionth of h outward and halved down
    // to width(); x where no change lies within it, where it changes the
    // other way from `sideBefore` (0: either way), or where the halved
    // bracket holds x.
    template <typename Side, typename Width>
    double _signChangeNear(
        double x, double h, double radius, int sideBefore, const Side& side, const Width& width) const;

    // What the analysis reads; named as the point search names it.
    const RyFunction5& function;
};
