// The numeric analysis of a function of one variable: the search and
// refinement of its inflections, vertical and horizontal ones among them.

#include "function/RyNumericAnalysis.h"

#include "function/RyNumericAnalysisParts.h"

#include "core/BracketedSearch.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/Poles.h"
#include "core/RefinedDerivative.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

// The inflection search reads how the second difference changes to the
// right of its start over this part of the sample spacing (a thousandth
// where the samples lie 0.04 apart), or over the wider part where that
// shows no change.
constexpr double ChangeShare = 0.025;
constexpr double WiderChangeShare = 0.25;
// An inflection is looked at for a vertical tangent where its central
// slope is this many times the slopes a little way off.
constexpr double SteepInflection = 4;

} // namespace

double RyNumericAnalysis::InflectionNear(double x) const
{
    const double h = _differenceReach(x);
    if (!(h > 0))
        return x;
    // The five-point second difference D(k) = (-f(u + 2k) + 16 f(u + k) -
    // 30 f(u) + 16 f(u - k) - f(u - 2k)) / 12k² is f''(u) up to k^4 f^(6)(u)
    // / 90, which alone would place an inflection some ten-billionths off on
    // steps of a few sample spacings. Its extrapolation (16 D(h/4) - D(h/2))
    // / 15 cancels that term, reads the same seven places from u - h to u + h
    // and only the side of 0 is wanted: the sign of 64 S(h/4) - S(h/2), with
    // S(k) = 12k² D(k). 0 where f has no value at one of the seven places.
    // The slope over the last seven places read, from its two ends.
    double slope = 0;
    const auto side = [this, h, &slope](double u) {
        double f[7];
        if (!_sevenValues(u, h, f))
            return 0;
        slope = (f[6] - f[0]) / (2 * h);
        const double quarter = 16 * (f[2] + f[4]) - (f[1] + f[5]) - 30 * f[3];
        const double half = 16 * (f[1] + f[5]) - (f[0] + f[6]) - 30 * f[3];
        return 64 * quarter - half >= 0 ? 1 : -1;
    };
    const double placed = _signChangeNear(x, h, h, 0, side, [this, &slope] { return _shownWidth(slope); });
    if (placed == x)
        return x;
    // At the inflection the second difference over function.diffStep is its
    // truncation, h² f''''/12, within its rounding: where it is not that at
    // the place the extrapolation found, the extrapolation reached beyond
    // where f is like a polynomial, and x stands.
    PlainDerivatives d;
    if (!_plainDerivatives(x, d))
        return placed;
    const double step = std::abs(function.diffStep);
    const double truncation = step * step * d.fourth / 12;
    const double second
        = (_value(placed + step) - 2 * _value(placed) + _value(placed - step)) / (step * step);
    // The second difference over the difference step carries the rounding
    // of its three values, each of the largest size about it (its place
    // times the slope among them).
    const double rounding
        = Noise::ofWeighted(std::max(d.reach, d.size), Noise::SecondDifferenceWeight) / (step * step);
    const double slack = PlainBandMargin * rounding + std::abs(truncation) / 4
        + std::abs(d.third) * _placeSlack(x, _shownWidth(slope));
    return std::abs(second - truncation) <= slack ? placed : x;
}

bool RyNumericAnalysis::VerticalInflectionNear(double x, double& place) const
{
    // Toward a vertical tangent the slope grows without bound: at x the
    // central slope is many times those a little way off.
    const double step = std::abs(function.diffStep);
    const double rise = _value(x + step) - _value(x - step);
    // And the curve goes on through x: it rises less across the difference
    // step than across the spacing the sizes are read at. Across a pole (of
    // 1/(x - 3), tan x) it rises more, and no slope need be read.
    const double spacing = _sizeSpacing();
    const double below = _value(x - spacing);
    const double above = _value(x + spacing);
    if (!(std::abs(rise) <= std::abs(above - below)))
        return false;
    return _steepVerticalInflection(x, rise, _sizesAbout(x, below, above), place);
}

bool RyNumericAnalysis::_steepVerticalInflection(
    double x, double rise, const SizesAbout& sizes, double& place) const
{
    const double step = std::abs(function.diffStep);
    if (!(std::abs(rise / (2 * step)) > SteepInflection * sizes.slope))
        return false;
    const auto side = [this, step](double u) {
        const double v = (_value(u + step) - 2 * _value(u) + _value(u - step)) / (step * step);
        return !std::isfinite(v) || !HasValue(_value(u)) || v == 0 ? 0 : v > 0 ? 1 : -1;
    };
    double near = x - BendReach * step;
    double far = x + BendReach * step;
    const int nearSide = side(near);
    if (nearSide == 0 || side(far) != -nearSide)
        return false;
    narrowToSignChange(side, near, far, nearSide);
    const double simplest = SimplestBetween(near, far);
    place = std::isfinite(simplest) ? simplest : near + (far - near) / 2;
    bool vertical = false;
    SlopeAt(place, &vertical);
    return vertical;
}

void RyNumericAnalysis::RefineSecondDerivs(QVector<RyPointOfInterest>& list, const QVector<int>& indices,
    double target, const QVector<double>& valuesAtStarts) const
{
    QVector<RyPointOfInterest*> records;
    QVector<double> values;
    records.reserve(indices.size());
    const bool known = valuesAtStarts.size() == indices.size();
    for (int k = 0; k < indices.size(); ++k) {
        const int n = indices.at(k);
        if (n < 0 || n >= list.size())
            continue;
        records.append(&list[n]);
        if (known)
            values.append(valuesAtStarts.at(k));
    }
    _refineSecondDerivs(records, target, values);
}

// One search of RefineSecondDerivs: where it started, the second difference
// there and how it changes to the right, the probe, and the bracket the
// halvings narrow.
struct RyNumericAnalysis::InflectionSearch {
    RyPointOfInterest* poi;
    double x0;
    double d0 = 0;
    double change = 0;
    double x1 = 0;
    double d1 = 0;
    double high = 0;
    double low = 0;
    // The second difference crosses the target between x0 and x1 by
    // more than its rounding at both.
    bool crosses = false;
    double rounding0 = 0;
    // f at x0 where the caller read it already.
    bool valueKnown = false;
    double value0 = 0;
};

// The second differences of the searches at one place each, read as one
// block of evaluations per step of the searches.
class RyNumericAnalysis::SecondDifferences
{
public:
    explicit SecondDifferences(const RyFunction5& function)
        : function(function)
    {
    }

    // The second differences at `at`, into `second`, as SecondDerivAt
    // computes them, and into `rounding` how far rounding alone may move
    // each: the three values' rounding over h². The values at `at` and a
    // step above and below stay in `middle`, `above` and `below`. Where
    // `known` is given (one per place), the value at a place whose entry is
    // set is `knownValues`' there, not read again.
    void read(const std::vector<char>* known = nullptr, const std::vector<double>* knownValues = nullptr)
    {
        const int count = int(at.size());
        above.resize(at.size());
        below.resize(at.size());
        middle.resize(at.size());
        second.resize(at.size());
        rounding.resize(at.size());
        for (int i = 0; i < count; ++i) {
            above[i] = at[i] + function.diffStep;
            below[i] = at[i] - function.diffStep;
        }
        function.Fox(above.data(), count, SoftUndefinedNumber, above.data());
        function.Fox(below.data(), count, SoftUndefinedNumber, below.data());
        if (known) {
            std::vector<double> unknown;
            for (int i = 0; i < count; ++i)
                if (!(*known)[size_t(i)])
                    unknown.push_back(at[i]);
            function.Fox(unknown.data(), int(unknown.size()), SoftUndefinedNumber, unknown.data());
            size_t next = 0;
            for (int i = 0; i < count; ++i)
                middle[i] = (*known)[size_t(i)] ? (*knownValues)[size_t(i)] : unknown[next++];
        } else {
            function.Fox(at.data(), count, SoftUndefinedNumber, middle.data());
        }
        for (int i = 0; i < count; ++i) {
            rounding[i] = Noise::ofBendSign(above[i], middle[i], below[i]) / function.diffStepSquared;
            second[i] = (above[i] - 2 * middle[i] + below[i]) / function.diffStepSquared;
        }
    }

    // The second differences at place(s) for each search s of `live` that
    // `which` selects, passed on to take(s, value, rounding).
    template <typename Which, typename Place, typename Take>
    void step(std::vector<InflectionSearch>& live, const Which& which, const Place& place, const Take& take)
    {
        at.resize(live.size());
        size_t count = 0;
        for (const InflectionSearch& s : live)
            if (which(s))
                at[count++] = place(s);
        at.resize(count);
        if (at.empty())
            return;
        read();
        size_t k = 0;
        for (InflectionSearch& s : live) {
            if (which(s)) {
                take(s, second[k], rounding[k]);
                ++k;
            }
        }
    }

    std::vector<double> at, second, rounding, middle, above, below;

private:
    const RyFunction5& function;
};

// Where the searches ended, the middle of each last bracket, what was read
// there, and what kind of point each end is.
struct RyNumericAnalysis::InflectionEnds {
    // The places, and there the second difference, the value and the
    // values a difference step above and below.
    std::vector<double> x, second, value, above, below;
    // Of each end, the first end of the block whose last bracket its own
    // meets, within a difference step (itself where there is none): the
    // same place, about which what tells an end's kind is read once, at
    // that first end, and kept for the others.
    std::vector<int> place;
    // Kept at the first end of each place, once read: its values a size
    // spacing below and above (sizesRead 1), and with them the sizes of the
    // values about it, _sizesAbout (sizesRead 2).
    std::vector<char> sizesRead;
    std::vector<SizesAbout> sizes;
    std::vector<double> spacedBelow, spacedAbove;
    // Whether each end is an inflection so far, and one through which the
    // curve stands vertical, at verticalPlace[i].
    std::vector<char> inflects, vertical;
    std::vector<double> verticalPlace;
};

void RyNumericAnalysis::_refineSecondDerivs(
    const QVector<RyPointOfInterest*>& records, double target, const QVector<double>& valuesAtStarts) const
{
    // The steps of RefineSecondDeriv, each taken for every point still
    // searched before the next: what a point reads and writes is its own
    // (but the readings about a place its end shares), so the order of the
    // evaluations changes no result.
    std::vector<InflectionSearch> live;
    live.reserve(size_t(records.size()));
    for (RyPointOfInterest* poi : records)
        live.push_back({ poi, poi->point.x });
    if (valuesAtStarts.size() == records.size()) {
        for (size_t i = 0; i < live.size(); ++i) {
            live[i].valueKnown = true;
            live[i].value0 = valuesAtStarts.at(int(i));
        }
    }
    if (live.empty())
        return;
    SecondDifferences differences(function);
    _startInflectionSearches(live, differences);
    _bracketInflections(live, differences, target);
    InflectionEnds ends = _readInflectionEnds(live, differences);
    _tellInflections(live, differences, target, ends);
    _placeInflections(live, ends);
    _markHorizontalInflections(live, ends);
}

void RyNumericAnalysis::_startInflectionSearches(
    std::vector<InflectionSearch>& live, SecondDifferences& differences) const
{
    const auto all = [](const InflectionSearch&) { return true; };
    // At the start, with the values there the caller read.
    differences.at.clear();
    std::vector<char> known;
    std::vector<double> values;
    for (const InflectionSearch& s : live) {
        differences.at.push_back(s.x0);
        known.push_back(s.valueKnown);
        values.push_back(s.value0);
    }
    differences.read(&known, &values);
    for (size_t i = 0; i < live.size(); ++i) {
        live[i].d0 = differences.second[i];
        live[i].rounding0 = differences.rounding[i];
    }
    differences.step(
        live, all, [this](const InflectionSearch& s) { return s.x0 + _changeStep(s.x0, ChangeShare); },
        [this](InflectionSearch& s, double d, double) {
            s.change = (d - s.d0) / _changeStep(s.x0, ChangeShare);
        });
    // A second difference that shows no change over a thousandth is read
    // again over a hundredth: one still flat gives no direction to search.
    const auto flat = [](const InflectionSearch& s) { return s.change == 0; };
    differences.step(
        live, flat, [this](const InflectionSearch& s) { return s.x0 + _changeStep(s.x0, WiderChangeShare); },
        [this](InflectionSearch& s, double d, double) {
            s.change = (d - s.d0) / _changeStep(s.x0, WiderChangeShare);
        });
    for (const InflectionSearch& s : live)
        if (s.change == 0)
            s.poi->type = POI_NOT_FOUND;
    live.erase(std::remove_if(live.begin(), live.end(), flat), live.end());
}

void RyNumericAnalysis::_bracketInflections(
    std::vector<InflectionSearch>& live, SecondDifferences& differences, double target) const
{
    const auto all = [](const InflectionSearch&) { return true; };
    // The probe must land on the other side of the target.
    const auto probe = [target](InflectionSearch& s, double x1, double d, double r) {
        s.x1 = x1;
        s.d1 = d;
        s.crosses = std::min(std::abs(s.d0 - target) - s.rounding0, std::abs(d - target) - r) > 0
            && (s.d0 > target) != (d > target);
    };
    differences.step(
        live, all, [target](const InflectionSearch& s) { return s.x0 - 4 * (target - s.d0) / s.change; },
        [&probe, target](InflectionSearch& s, double d, double r) {
            probe(s, s.x0 - 4 * (target - s.d0) / s.change, d, r);
        });
    differences.step(
        live,
        [target](const InflectionSearch& s) {
            return (s.d1 > target && s.d0 > target) || (s.d1 < target && s.d0 < target) || s.d1 == target;
        },
        [target](const InflectionSearch& s) { return s.x0 + 4 * (target - s.d0) / s.change; },
        [&probe, target](InflectionSearch& s, double d, double r) {
            probe(s, s.x0 + 4 * (target - s.d0) / s.change, d, r);
        });

    const auto crossesNot = [](const InflectionSearch& s) { return !s.crosses; };
    for (const InflectionSearch& s : live)
        if (crossesNot(s))
            s.poi->type = POI_NOT_FOUND;
    live.erase(std::remove_if(live.begin(), live.end(), crossesNot), live.end());

    // The halvings of bisect.
    for (InflectionSearch& s : live) {
        s.high = s.d1 > s.d0 ? s.x1 : s.x0;
        s.low = s.d1 > s.d0 ? s.x0 : s.x1;
    }
    for (int i = 0; i < BisectionHalvings; ++i) {
        differences.step(
            live, all, [](const InflectionSearch& s) { return (s.high + s.low) / 2; },
            [target](InflectionSearch& s, double d, double) {
                (d > target ? s.high : s.low) = (s.high + s.low) / 2;
            });
    }
}

RyNumericAnalysis::InflectionEnds RyNumericAnalysis::_readInflectionEnds(
    const std::vector<InflectionSearch>& live, SecondDifferences& differences) const
{
    // The end, at the middle of the last bracket: its value, second
    // difference and slope.
    differences.at.clear();
    for (const InflectionSearch& s : live)
        differences.at.push_back((s.high + s.low) / 2);
    differences.read();
    InflectionEnds ends;
    ends.x = differences.at;
    ends.second = differences.second;
    ends.value = differences.middle;
    ends.above = differences.above;
    ends.below = differences.below;
    // Inflection candidates are found at nearly every sample, and most
    // searches of a curve end in the few brackets of its inflections (or of
    // its poles), within a difference step of one another.
    const double step = std::abs(function.diffStep);
    const int count = int(live.size());
    std::vector<int> firsts;
    ends.place.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const InflectionSearch& s = live[size_t(i)];
        const auto meets = [&](int k) {
            const InflectionSearch& other = live[size_t(k)];
            return std::min(s.low, s.high) <= std::max(other.low, other.high)
                && std::min(other.low, other.high) <= std::max(s.low, s.high)
                && std::abs(ends.x[size_t(i)] - ends.x[size_t(k)]) <= step;
        };
        const auto first = std::find_if(firsts.cbegin(), firsts.cend(), meets);
        ends.place[size_t(i)] = first != firsts.cend() ? *first : i;
        if (first == firsts.cend())
            firsts.push_back(i);
    }
    ends.sizesRead.assign(size_t(count), 0);
    ends.sizes.resize(size_t(count));
    ends.spacedBelow.resize(size_t(count));
    ends.spacedAbove.resize(size_t(count));
    return ends;
}

size_t RyNumericAnalysis::_placeSpaced(InflectionEnds& ends, int i) const
{
    const size_t p = size_t(ends.place[size_t(i)]);
    if (ends.sizesRead[p] == 0) {
        const double spacing = _sizeSpacing();
        ends.spacedBelow[p] = _value(ends.x[p] - spacing);
        ends.spacedAbove[p] = _value(ends.x[p] + spacing);
        ends.sizesRead[p] = 1;
    }
    return p;
}

const RyNumericAnalysis::SizesAbout& RyNumericAnalysis::_placeSizes(InflectionEnds& ends, int i) const
{
    const size_t p = _placeSpaced(ends, i);
    if (ends.sizesRead[p] == 1) {
        ends.sizes[p] = _sizesAbout(ends.x[p], ends.spacedBelow[p], ends.spacedAbove[p]);
        ends.sizesRead[p] = 2;
    }
    return ends.sizes[p];
}

bool RyNumericAnalysis::_verticalInflectionAtEnd(InflectionEnds& ends, int i) const
{
    // The end's own rise across two difference steps, as
    // VerticalInflectionNear reads it where the step is positive.
    if (function.diffStep < 0)
        return VerticalInflectionNear(ends.x[size_t(i)], ends.verticalPlace[size_t(i)]);
    const size_t p = _placeSpaced(ends, i);
    const double rise = ends.above[size_t(i)] - ends.below[size_t(i)];
    if (!(std::abs(rise) <= std::abs(ends.spacedAbove[p] - ends.spacedBelow[p])))
        return false;
    return _steepVerticalInflection(
        ends.x[size_t(i)], rise, _placeSizes(ends, i), ends.verticalPlace[size_t(i)]);
}

void RyNumericAnalysis::_tellInflections(const std::vector<InflectionSearch>& live,
    SecondDifferences& differences, double target, InflectionEnds& ends) const
{
    // The second differences BendReach difference steps either side of
    // each place.
    const int count = int(live.size());
    const double reach = BendReach * std::abs(function.diffStep);
    std::vector<size_t> slot(size_t(count), 0);
    differences.at.clear();
    for (int i = 0; i < count; ++i) {
        if (ends.place[size_t(i)] != i)
            continue;
        slot[size_t(i)] = differences.at.size();
        differences.at.push_back(ends.x[size_t(i)] - reach);
        differences.at.push_back(ends.x[size_t(i)] + reach);
    }
    differences.read();
    const std::vector<double>& second = differences.second;
    const std::vector<double>& rounding = differences.rounding;
    // The second difference changes sign about the inflection beyond its
    // rounding, read a few difference steps either side and out to about
    // two sample spacings: not where the search ended on a place where the
    // difference reached across a pole, nor where the curve is flat to
    // rounding (3/(5 + 10^(1/x)) left of 0, whose values are 3/5 to the last
    // bits). And it is smallest at the inflection: larger there than those
    // steps either side, the search ended on a pole of it, which is an
    // inflection only where the curve goes on through it with a vertical
    // tangent (the cube root's at 0). Farther out it is read only where the
    // point's kind or place depends on it: a point that is none either way
    // (the rounding of a curve's straight parts, which ends a search by the
    // hundred) costs no more.
    ends.inflects.assign(size_t(count), 0);
    ends.vertical.assign(size_t(count), 0);
    ends.verticalPlace.assign(size_t(count), 0.0);
    std::vector<int> farther;
    for (int i = 0; i < count; ++i) {
        const size_t k = slot[size_t(ends.place[size_t(i)])];
        const int below = _bendSide(second[k], target, rounding[k]);
        const int above = _bendSide(second[k + 1], target, rounding[k + 1]);
        const double off = std::abs(ends.second[size_t(i)] - target);
        const bool smallest = off <= std::abs(second[k] - target) && off <= std::abs(second[k + 1] - target);
        if (below != 0 && above != 0) {
            const bool change = below == -above;
            ends.vertical[size_t(i)] = change && !smallest && _verticalInflectionAtEnd(ends, i);
            ends.inflects[size_t(i)] = change && (smallest || ends.vertical[size_t(i)]);
        } else if (smallest) {
            // Kept at its end, an inflection only where the search crossed
            // the target there.
            if (live[size_t(i)].crosses && HasValue(RyPoint(ends.x[size_t(i)], ends.value[size_t(i)])))
                farther.push_back(i);
        } else if (_verticalInflectionAtEnd(ends, i)) {
            // None unless the curve stands vertical there and the second
            // difference changes sign about it.
            ends.vertical[size_t(i)] = 1;
            farther.push_back(i);
        }
    }
    // Farther out, once about each place.
    std::vector<int> places;
    for (const int i : farther)
        if (std::find(places.cbegin(), places.cend(), ends.place[size_t(i)]) == places.cend())
            places.push_back(ends.place[size_t(i)]);
    std::vector<char> changes(size_t(count), 0);
    _bendsChangeAt(ends.x, places, target, 2 * reach, changes);
    for (const int i : farther) {
        ends.inflects[size_t(i)] = changes[size_t(ends.place[size_t(i)])];
        ends.vertical[size_t(i)] = ends.vertical[size_t(i)] && ends.inflects[size_t(i)];
    }
}

void RyNumericAnalysis::_placeInflections(
    const std::vector<InflectionSearch>& live, const InflectionEnds& ends) const
{
    for (size_t i = 0; i < live.size(); ++i) {
        RyPointOfInterest& poi = *live[i].poi;
        poi.point.x = ends.x[i];
        poi.point.y = ends.value[i];
        if (!ends.inflects[i])
            poi.type = POI_NOT_FOUND;
        else if (ends.vertical[i]) {
            poi.type = POI_VERTICAL_INFLECTION;
            poi.point = RyPoint(ends.verticalPlace[i], _value(ends.verticalPlace[i]));
        }
        // Only a second difference that changes sign makes an inflection:
        // one that stays on one side (ln x, the bottom of x^4) or moves by
        // rounding alone (a straight line) makes none.
        if (!live[i].crosses || !HasValue(poi.point))
            poi.type = POI_NOT_FOUND;
    }
}

void RyNumericAnalysis::_markHorizontalInflections(
    const std::vector<InflectionSearch>& live, InflectionEnds& ends) const
{
    // The central slope parts from f' by its truncation, h^2 f'''/6, and by
    // its rounding: at a flat inflection it is no more than those and a
    // small part of the slopes a little way off, read about its place.
    const double step = function.diffStep;
    for (int i = 0; i < int(live.size()); ++i) {
        if (live[size_t(i)].poi->type != POI_INFLECTION)
            continue;
        const SizesAbout& sizes = _placeSizes(ends, i);
        const double above = ends.above[size_t(i)], below = ends.below[size_t(i)];
        const double x = ends.x[size_t(i)];
        const double slope = (above - below) / ((x + step) - (x - step));
        const double slopeError
            = function.diffStepSquared * sizes.third / 6 + Noise::ofValues(above, below, 2 * step);
        if (std::abs(slope) <= SlopeTolerance * sizes.slope + slopeError)
            live[size_t(i)].poi->type = POI_HORIZONTAL_INFLECTION;
    }
}
