#pragma once

// The search for the points of interest of one sampled curve of a 2D page:
// intercepts, turning points, inflections, domain ends, the variable dot,
// asymptotes found at the breaks of a curve and at its far ends, and one
// point per sample of point sets, complex loci and slope fields. It reads a
// function and its samples and changes neither: what it finds comes back as
// a value, which the function takes into its points of interest and its
// point list (RyFunction5::GeneratePOIDispatcher).

#include "function/RyNumericAnalysis.h"
#include "plot/RyDisplayList.h"
#include "plot/RyPointOfInterest.h"

#include <QHash>
#include <QVector>

#include <limits>
#include <utility>
#include <vector>

class RyFunction5;
class RyFunctionDomain;
class RyOptionFunction4;
class RyPlane5;

// What the search of one curve gives back.
struct RyPointSearchResult {
    // The points of interest known before the search, then the ones it
    // found, in the order found: the id of each is its place in the list,
    // which holds at most RyFunction5::MaxPointsOfInterest. Candidates
    // that the refinement rejected stay, as kind 5 (none found).
    QVector<RyPointOfInterest> points;
    // Curves searched from their samples (y = f(x), x = f(y), polar and
    // parametric, not plotted as points): the derivative at each sample of
    // the list, in its order, and, with the second derivative shown, the
    // second difference there. Empty otherwise.
    QVector<double> slopes;
    QVector<double> secondDerivatives;
    // y = f(x) and x = f(y): samples to add to the list, in ascending
    // parameter order, each where the curve turns between two samples of
    // one drawn run without a slope (a corner, a cusp), or where the stroke
    // between them passes the turn by more than a little of the plot's
    // height (a fast oscillation), so that the curve is drawn through the
    // turn.
    QVector<RyDisplayEntry> turns;
};

class RyPointSearch
{
public:
    // The search of `function`'s active expression over `samples`, its
    // current list still in the sampler's stored order (parameter, value);
    // null for none. `known` are the points of interest found before (the
    // discontinuities, the poles the sampler met, the points of the
    // function's other expressions): an asymptote near one of them is the
    // same, and the points found are numbered after them. The refinements
    // read the function's difference steps as they are.
    RyPointSearch(
        const RyFunction5& function, const RyDisplayList* samples, QVector<RyPointOfInterest> known);

    // Searches by the function's kind and refines the points found: each
    // candidate is placed, repeats are dropped, inflections are placed
    // again, and a point where the function has no value becomes none
    // found. Once per search object: the list is handed over.
    RyPointSearchResult Run();

private:
    // y = f(x), x = f(y), polar and parametric kinds: the variable dot, the
    // y intercept, the domain ends, and from the samples the sign changes
    // of value and slope, inflection candidates, vertical asymptotes at
    // breaks, and horizontal and oblique asymptotes.
    void _searchCurve();
    // One point per sample of a point list, a complex locus, a slope field.
    void _searchPointVector();
    void _searchComplex();
    void _searchSlopeField();
    // The refinements of the points found from index `first` on, by kind,
    // in the steps below, in this order.
    void _refine(int first);
    // Each root, turning point and inflection candidate placed by its
    // search, and repeats dropped; the indices of those refined.
    QVector<int> _refineCandidates(int first);
    // The values the samples were read at for the inflection candidates at
    // these indices, in their order; empty where they are not those the
    // samples gave.
    QVector<double> _inflectionStartValues(const QVector<int>& inflections) const;
    // Each inflection kept placed again, as closely as a root.
    void _placeInflectionsAgain(const QVector<int>& refined);
    // y = f(x) and x = f(y): each inflection through which the curve stands
    // vertical named so.
    void _nameVerticalInflections(const QVector<int>& refined);
    // y = f(x) and x = f(y): an inflection wherever the samples bend the
    // other way beyond the rounding of their values and none was found
    // within a sample spacing or two, or within the readings the bends were
    // read over where those lie farther apart, placed where the
    // extrapolated second difference changes sign (InflectionNear): where
    // the second difference over the difference step is all rounding
    // (1000000 + 2 sin x about π), or the search from the samples went past
    // it to another inflection a few sample spacings off, or not as far as
    // the samples of a nearly straight stretch; where that difference
    // reaches over both, or not as far as the readings, by the second
    // differences over steps from their spacing (_inflectionByBends).
    void _addInflectionsTheSamplesShow(int first);
    // Where no bend between the samples is told beyond their rounding: an
    // inflection where the second derivative is told beyond its error to change sign
    // between the window's ends, placed by halving on that sign, unless one
    // of `inflections` lies on the window.
    void _addInflectionAcrossWindow(const QVector<double>& inflections);
    // The sign of the second derivative at x (RefinedDerivative), +1 or
    // -1; 0 where it is within its error or none is read.
    int _bendSign(double x) const;
    // Whether the second derivative is told to change sign at x, read
    // halfway from x to the window's nearer end on either side.
    bool _bendChangesAcrossWindow(double x) const;
    // Each root, turning point and inflection from index `first` on that
    // stands at a hole or where the curve has no value (or, on
    // `explicitCurve`, does not go on to both sides) becomes none found;
    // on `explicitCurve`, so does the y intercept where a hole or a pole
    // stands at 0.
    void _dropPointsWithoutValue(int first, bool explicitCurve);
    bool _besideHole(const RyPointOfInterest& poi, const QVector<double>& holes) const;
    bool _hasValueWhereFound(const RyPointOfInterest& poi, bool explicitCurve) const;
    // How far each point from index `first` on, and each vertical
    // asymptote, is known (PlaceKnownTo).
    void _recordPlacesKnown(int first);
    // Each intercept, turning point and inflection from index `first` on
    // whose place lies off the window's span of the curve's variable (the
    // search reaches past its edges, and an inflection's search runs on to
    // where the bend changes, far out on cos x) becomes none found: no
    // curve there is drawn and no tip reaches it.
    void _dropPointsOffWindow(int first);
    // An inflection of y = f(x) placed again from second differences over
    // steps long enough for their rounding, and known as far as their
    // extrapolation to no step tells, where that is nearer than its
    // knownTo.
    void _placeInflectionByBends(RyPointOfInterest& poi) const;
    // Where second differences about an inflection found at x, over steps
    // from `spacing` (the sample spacing) up, place it within a spacing of
    // x: into `place`, and how far it is known into `best` where that is
    // nearer than `best` was; from step to step until it is no farther
    // than `enough`.
    void _inflectionByBends(double x, double spacing, double enough, double& place, double& best) const;
    // The place near x where the second difference over `step` is 0, and
    // its change per unit of x there (`slopeGuess` where not 0); false
    // where secant steps from x leave the step's reach or meet a place
    // without a value.
    bool _zeroOfBend(double x, double step, double slopeGuess, double& zero, double& slope) const;

    // The steps of _searchCurve over the samples, in this order. The sign
    // changes of value and slope, as x intercept and turning point
    // candidates, and inflection candidates; the slopes (and second
    // differences, with `h` their step, when the second derivative is
    // shown) into the result.
    void _searchSignChanges(const QVector<RyDisplayEntry>& entries, double h);
    // Its steps, in this order.
    // The samples' places and values, and the values a slope's step
    // (SlopeStepAt) before each, read a block at a time.
    struct SampleReadings {
        std::vector<double> at;
        std::vector<double> values;
        std::vector<double> before;
        std::vector<double> steps;
    };
    SampleReadings _readSamples(const QVector<RyDisplayEntry>& entries) const;
    // The second differences at the samples over the step `h`, into the
    // result.
    void _recordSecondDifferences(const SampleReadings& readings, double h);
    // The signs of value and slope the first sample is compared with, and
    // the place they were read at before the first sample (NaN where they
    // are the first sample's own).
    struct OpeningSigns {
        bool value = true;
        bool slope = true;
        double opening = std::numeric_limits<double>::quiet_NaN();
    };
    OpeningSigns _openingSigns(const QVector<RyDisplayEntry>& entries, const SampleReadings& readings) const;
    // The x intercept, turning point and inflection candidates where the
    // samples' signs change from `signs` on, and the slopes into the
    // result.
    void _appendSampledCandidates(
        const QVector<RyDisplayEntry>& entries, const SampleReadings& readings, OpeningSigns signs);
    // y = f(x): vertical asymptotes at the breaks of the curve, where it
    // stops having a value and on the drawn ends of its domain.
    void _searchVerticalAsymptotes(const QVector<RyDisplayEntry>& entries);
    // y = f(x): on each side where the domain goes on without end, the
    // horizontal or oblique asymptote the curve comes to there, once where
    // both sides come to the same line.
    void _searchFarAsymptotes();
    // Of the refined points of interest at these indices, each that repeats
    // an earlier one of its kind becomes none found.
    void _dropRepeatedPoints(const QVector<int>& refined);
    // x intercepts of y = f(x) (y intercepts of x = f(y)) that no sign
    // change of the samples shows, among the points of interest from index
    // `first` on: turning points and corners on the axis, and ends of the
    // curve on it.
    void _addRootsWithoutSignChange(int first);
    // Each turning point from index `first` on, on the plot, that falls
    // between two samples of one drawn run, as a sample for the result's
    // turns: where the curve's slope has none there (a corner, a cusp), or
    // the stroke between the samples passes it by.
    void _drawToTurns(int first);
    // Whether the curve is the line y = slope x + intercept (every sample
    // with a value on it, and at least one sample): a curve that is a line
    // does not tend to it.
    bool _isLine(double slope, double intercept) const;
    // Whether the drawn samples nearest the plot's low edge (its high edge
    // with `high`) lie on that line, to the rounding of their values.
    bool _endsOnLine(double slope, double intercept, bool high) const;
    // The largest size of the samples' values: how near a line they must
    // come to lie on it, for a function and every multiple of it alike.
    double _samplesSize() const;

    // Each turning point and inflection from index `first` on of y = f(x)
    // that is none: one at a hole (the function has no value there, and
    // its search was led there by the rounding about it), a turn where the
    // curve bends by no more than its own rounding (a line read through a
    // quotient whose parts both vanish beside it), or an inflection where
    // its bend does not change sign beyond that rounding (a straight piece
    // beside a corner, a curve whose far values carry the rounding of a
    // difference that cancels) becomes none found.
    void _dropPointsOfRounding(int first);
    // Whether a turn within `spacing` (a sample spacing) of a hole lies
    // within the rounding that the place of the hole gives the values
    // there, or that the values carry between it and the hole: the curve's
    // turn toward that rounding, not its own.
    bool _turnOfHoleRounding(const RyPointOfInterest& turn, const RyPoint& hole, double spacing) const;
    // Whether the curve about x, its samples `spacing` apart, bends by more
    // than the rounding its values carry there.
    bool _bendsBeyondRounding(double x, double spacing) const;
    // Whether the curve bends one way a little before x and the other way
    // a little after it, each beyond the rounding its values carry there:
    // read over steps from a part of `spacing` (a sample spacing) up until
    // one side is told, at which the other must be too, or at the next.
    bool _bendChangesBeyondRounding(double x, double spacing) const;

    // Appends a point of interest of `kind` at p while the list holds fewer
    // than RyFunction5::MaxPointsOfInterest; false when full.
    bool _appendPointOfInterest(const RyPoint& p, int kind);
    // True when no vertical asymptote of the list lies within tolerance of x.
    bool NotCalculatedVAsym(double x, double tolerance) const;
    // The value of the active expression at x.
    double _value(double x) const;
    // A vertical asymptote found so far that lies strictly between a and
    // b; none where either is no number.
    const RyPointOfInterest* _poleBetween(double a, double b) const;
    // Whether the value changes side of 0 across a vertical asymptote
    // between a and b (AtOrAboveZero on each side near it).
    bool _changesSideAtPoleBetween(double a, double b) const;

    // What the search reads of the function; named as the function names
    // them.
    const RyFunction5& function;
    // The refinements and the place tests of the points found.
    const RyNumericAnalysis analysis;
    const RyDisplayList* currentPoints;
    const RyOptionFunction4& options;
    const RyFunctionDomain& domain;
    const RyPlane5* plane;
    const double sampleStep;
    const double drawLow;
    const double drawHigh;
    const bool usesTrig;

    // The list being found, and the rest of the result.
    QVector<RyPointOfInterest> pointsOfInterest;
    RyPointSearchResult result;
    // Of the x intercept and turning point candidates read from the
    // samples, by their index in the list: the parameter of the sample
    // before the one each was found at.
    QHash<int, double> sampleBefore;
    // Of the inflection candidates, in the order found: the index of each
    // in the list, and the value the search read at the sample it was found
    // at (Fox's, bit for bit).
    std::vector<std::pair<int, double>> valueAtSample;
    // Set where the samples' bends all lie within the rounding their values
    // carry: the window shows too little of the curve for them.
    bool bendsUntoldBySamples = false;
};
