// The integral overlay's exact integral: its totals, the splits between
// the bounds (poles, roots, turns in bands) and the stretches taken whole
// where the samples alias an oscillation, toward a pole or from a bound.

#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralParts.h"

#include "core/AliasedOscillation.h"
#include "core/BracketedSearch.h"
#include "core/Noise.h"
#include "function/RyFunction5.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace IntegralParts;

double RyIntegralFunction::_integrand(double x) const
{
    const double f = definedOrZero(_f(x));
    return againstYAxis ? f : f - definedOrZero(_g(x));
}

void RyIntegralFunction::_sampleTotals()
{
    const int n = TotalIntervals + 1;
    const size_t total = size_t(n);
    m_totalX.resize(total);
    m_totalF.resize(total);
    m_totalValue.resize(total);
    m_totalSize.resize(total);
    for (int i = 0; i < n; ++i)
        m_totalX[size_t(i)] = i == 0 ? fromValue : stepEnd(fromValue, toValue, TotalIntervals, i);
    m_firstRead->Fox(m_totalX.data(), n, SoftUndefinedNumber, m_totalF.data());
    const bool second = !againstYAxis && _hasSecondCurve();
    if (second) {
        m_totalG.resize(total);
        m_secondRead->Fox(m_totalX.data(), n, SoftUndefinedNumber, m_totalG.data());
    }
    for (size_t i = 0; i < total; ++i) {
        const double f = definedOrZero(m_totalF[i]);
        m_totalValue[i] = second ? f - definedOrZero(m_totalG[i]) : f;
        m_totalSize[i] = std::abs(m_totalValue[i]);
    }
}

void RyIntegralFunction::_exactTotals()
{
    valueError = 0;
    areaError = 0;
    signedValue = 0;
    area = 0;
    if (fromValue == toValue)
        return;
    _sampleTotals();
    bool poleAtFrom = false;
    bool poleAtTo = false;
    _findSplits(poleAtFrom, poleAtTo);
    // In bands, x dy runs off with the curve at a pole (there is no band
    // of finite size to it but where the pole stands on the axis).
    if (againstYAxis && !m_poles.empty()) {
        _setUndefined();
        return;
    }
    const auto integrand = [this](double x) { return _integrand(x); };
    const Split from { fromValue, poleAtFrom ? 0.0 : _integrand(fromValue), poleAtFrom };
    const Split to { toValue, poleAtTo ? 0.0 : _integrand(toValue), poleAtTo };
    double sum = 0;
    double sizes = 0;
    double error = 0;
    bool signsWithoutEnd = false;
    const Split* start = &from;
    for (size_t k = 0; k <= m_splits.size(); ++k) {
        const Split& end = k < m_splits.size() ? m_splits[k] : to;
        const AliasedStretch* stretch = _aliasedStretch(start->x, end.x);
        const Quadrature::Total part = stretch ? stretch->total : _partTotal(integrand, *start, end, true);
        if (!part.known()) {
            _setUndefined();
            return;
        }
        signsWithoutEnd = signsWithoutEnd || part.signChangesWithoutEnd;
        double value = part.value;
        error += part.error;
        // In bands a part is the band between the curve and the axis of
        // values, the integral of u dv: u v from end to end less the
        // integral of v du.
        if (againstYAxis) {
            const double ends = end.x * end.value - start->x * start->value;
            value = ends - value;
            error += Noise::ofSum(std::abs(end.x * end.value) + std::abs(start->x * start->value));
        }
        sum += value;
        sizes += std::abs(value);
        start = &end;
    }
    // Against the axis of the variable or a second curve the area takes the
    // sign of the bounds' order, as the sums' areas do; in bands it is the
    // size of the bands.
    signedValue = sum;
    // Toward a pole where the integrand changes sign without end, and
    // beside a stretch the samples alias, the samples miss roots and the
    // parts between the roots they show are not of one sign: the area is
    // the integral of the integrand's size over every part, which may
    // diverge where the integral does not (sin(1/x)/x at 0). Beside a
    // stretch the samples alias, every part but those at a pole is summed
    // hump by hump between the roots a scan finds.
    const bool aliased = !m_aliasedStretches.empty();
    bool sized = true;
    double sizeError = 0;
    if (signsWithoutEnd || aliased) {
        const auto size = [this](double x) { return std::abs(_integrand(x)); };
        sizes = 0;
        start = &from;
        for (size_t k = 0; k <= m_splits.size() && sized; ++k) {
            const Split& end = k < m_splits.size() ? m_splits[k] : to;
            const AliasedStretch* stretch = _aliasedStretch(start->x, end.x);
            const Quadrature::Total part = stretch     ? stretch->size
                : aliased && !start->pole && !end.pole ? _sizeByHumps(start->x, end.x)
                                                       : _partTotal(size, *start, end);
            sized = part.known();
            if (sized) {
                sizes += std::abs(part.value);
                (aliased ? sizeError : error) += part.error;
            }
            start = &end;
        }
    }
    area = !sized ? UndefinedNumber : !againstYAxis && toValue < fromValue ? -sizes : sizes;
    valueError = error + Noise::ofSum(sized && !aliased ? sizes : sum);
    areaError = valueError + (aliased ? sizeError + Noise::ofSum(sizes) : 0.0);
}

Quadrature::Total RyIntegralFunction::_sizeByHumps(double a, double b) const
{
    Quadrature::Total unknown;
    unknown.error = std::numeric_limits<double>::infinity();
    return Quadrature::sizeByHumps([this](double x) { return _integrand(x); }, a, b).value_or(unknown);
}

const RyIntegralFunction::AliasedStretch* RyIntegralFunction::_aliasedStretch(double a, double b) const
{
    for (const AliasedStretch& stretch : m_aliasedStretches)
        if (stretch.from == a && stretch.to == b)
            return &stretch;
    return nullptr;
}

double RyIntegralFunction::_totalSpacing() const
{
    return std::abs(toValue - fromValue) / TotalIntervals;
}

bool RyIntegralFunction::_insideBounds(double x) const
{
    const double direction = toValue < fromValue ? -1 : 1;
    return direction * (x - fromValue) > 0 && direction * (toValue - x) > 0;
}

void RyIntegralFunction::_findSplits(bool& poleAtFrom, bool& poleAtTo)
{
    m_splits.clear();
    _placePoles(poleAtFrom, poleAtTo);
    // Toward a pole where the integrand changes sign without end, the
    // quadrature integrates the stretch whole (see _findWholeStretches).
    m_wholeStretches.clear();
    m_aliasedStretches.clear();
    if (!againstYAxis) {
        _findWholeStretches(poleAtFrom, poleAtTo);
        _findAliasedStretches(poleAtFrom, poleAtTo);
    }
    _splitAtSignChanges();
    if (againstYAxis)
        _splitAtTurns();
    const double direction = toValue < fromValue ? -1 : 1;
    std::sort(m_splits.begin(), m_splits.end(),
        [direction](const Split& a, const Split& b) { return direction * a.x < direction * b.x; });
    m_splits.erase(std::unique(m_splits.begin(), m_splits.end(),
                       [](const Split& a, const Split& b) { return a.x == b.x; }),
        m_splits.end());
}

void RyIntegralFunction::_placePoles(bool& poleAtFrom, bool& poleAtTo)
{
    // The poles, at the bounds or inside; a pole within a hair of a bound
    // (found at the edge of a part without values) is the bound's.
    m_poles.clear();
    Quadrature::polesNearSamples([this](double x) { return std::abs(_integrand(x)); }, m_totalX.data(),
        m_totalSize.data(), int(m_totalX.size()), m_poles);
    _dropAliasedPoles();
    poleAtFrom = false;
    poleAtTo = false;
    const double spacing = _totalSpacing();
    for (const double pole : m_poles) {
        if (Poles::samePole(pole, fromValue, spacing))
            poleAtFrom = true;
        else if (Poles::samePole(pole, toValue, spacing))
            poleAtTo = true;
        else if (_insideBounds(pole))
            m_splits.push_back({ pole, 0.0, true });
    }
}

bool RyIntegralFunction::_cutsBetween(double a, double b) const
{
    const auto overlaps = [&](double c, double d) {
        return std::min(a, b) < std::max(c, d) && std::max(a, b) > std::min(c, d);
    };
    return std::none_of(m_poles.cbegin(), m_poles.cend(), [&](double pole) {
        return (pole - a) * (pole - b) <= 0;
    }) && std::none_of(m_wholeStretches.cbegin(), m_wholeStretches.cend(), [&](const WholeStretch& s) {
        return overlaps(s.pole, s.end);
    }) && std::none_of(m_aliasedStretches.cbegin(), m_aliasedStretches.cend(), [&](const AliasedStretch& s) {
        return overlaps(s.from, s.to);
    });
}

void RyIntegralFunction::_splitAtSignChanges()
{
    // Where the integrand changes sign between two samples (samples of 0
    // between them, where it has no value, are passed over), not across a
    // pole, which splits there already, nor in a stretch integrated whole.
    // In bands the curve's roots, where a shell about the axis of the
    // variable changes side.
    const auto integrand = [this](double x) { return _integrand(x); };
    const std::vector<double>& v = m_totalValue;
    const std::vector<double>& at = m_totalX;
    size_t last = 0;
    bool started = false;
    for (size_t i = 0; i < at.size(); ++i) {
        if (v[i] == 0)
            continue;
        if (started && (v[i] > 0) != (v[last] > 0) && _cutsBetween(at[last], at[i])) {
            const double x = bracketedRoot(integrand, at[last], v[last], at[i], v[i]);
            if (_insideBounds(x))
                m_splits.push_back({ x, _integrand(x), false });
        }
        last = i;
        started = true;
    }
}

void RyIntegralFunction::_splitAtTurns()
{
    // Where the curve turns between samples: the steps between samples
    // change sign (equal samples between them passed over); the turn is
    // refined from the sample where the steps met.
    const std::vector<double>& v = m_totalValue;
    const std::vector<double>& at = m_totalX;
    size_t last = 0;
    for (size_t i = 1; i < at.size(); ++i) {
        const double step = v[i] - v[i - 1];
        if (step == 0)
            continue;
        const double lastStep = last > 0 ? v[last] - v[last - 1] : 0.0;
        if (last > 0 && (step > 0) != (lastStep > 0)) {
            const double sign = lastStep > 0 ? -1 : 1;
            const double a = at[last - 1];
            const double b = at[i];
            const BracketedMinimum turn = bracketedMinimum([&](double x) { return sign * _integrand(x); },
                std::min(a, b), std::max(a, b), at[last], sign * v[last], ExtremeTolerance * std::abs(b - a));
            if (_insideBounds(turn.x))
                m_splits.push_back({ turn.x, sign * turn.value, false });
        }
        last = i;
    }
    // And where it crosses the axis of values, where u changes sign.
    if (_insideBounds(0))
        m_splits.push_back({ 0, _integrand(0), false });
}

namespace
{

// A divisor's least size between two places, in parts of its size at
// them, at which it reaches 0 there: the search for the least place ends
// within the square root of the spacing of doubles (1.5e-8) of the stretch,
// where a divisor that comes to 0 as |x - p| does is that part of its size
// at the ends.
constexpr double DivisorAtZero = 1e-8;

// Whether `part` (a divisor, a denominator or a logarithm's argument of a
// curve, evaluated as the curve evaluates it) reaches 0 between a and b:
// it changes sign there, or its smallest size there is within DivisorAtZero
// of its size at the ends.
bool partReachesZero(const RyExecArray& part, const RyFunction5& curve, double a, double b)
{
    const double angleFactor = AngleFactorOf(curve.plane).radiansPerUnit;
    const auto value = [&](double x) {
        return EvaluatePostfix(part, x, SoftUndefinedNumber, angleFactor, curve.options.constantSet);
    };
    const double atA = value(a);
    const double atB = value(b);
    if (!HasValue(atA) || !HasValue(atB) || (atA > 0) != (atB > 0) || atA == 0 || atB == 0)
        return true;
    const auto size = [&](double x) {
        const double v = value(x);
        return HasValue(v) ? std::abs(v) : 0.0;
    };
    const double middle = 0.5 * (a + b);
    const BracketedMinimum least
        = bracketedMinimum(size, std::min(a, b), std::max(a, b), middle, size(middle), 0);
    return least.value <= DivisorAtZero * std::max(std::abs(atA), std::abs(atB));
}

// Whether a curve's parts whose zeros are its poles reach 0 between a and
// b; true where it has no such parts, whose poles only samples find.
bool curvePoleBetween(const RyFunction5* curve, double a, double b)
{
    if (!curve)
        return false;
    bool parts = false;
    bool reaches = false;
    const auto look = [&](const RyExecArray& part) {
        if (part.execs.isEmpty())
            return;
        parts = true;
        reaches = reaches || partReachesZero(part, *curve, a, b);
    };
    look(curve->denominatorExec);
    for (const RyExecArray& part : curve->divisorExecs)
        look(part);
    for (const RyExecArray& part : curve->logarithmArgumentExecs)
        look(part);
    return !parts || reaches;
}

} // namespace

void RyIntegralFunction::_dropAliasedPoles()
{
    const double spacing = _totalSpacing();
    // The integrand changes sign again and again within a sample spacing of
    // the place: an oscillation the samples alias.
    const auto aliased = [&](double pole) { return _aliasedAbout(pole, spacing); };
    const auto keep = [&](double pole) {
        if (!aliased(pole))
            return true;
        // Within the reach the search places a pole to (see Poles::samePole).
        const double reach = Poles::sameDistance(spacing);
        return curvePoleBetween(m_firstRead, pole - reach, pole + reach)
            || (!againstYAxis && _hasSecondCurve()
                && curvePoleBetween(m_secondRead, pole - reach, pole + reach));
    };
    m_poles.erase(std::remove_if(m_poles.begin(), m_poles.end(), [&](double pole) { return !keep(pole); }),
        m_poles.end());
}

bool RyIntegralFunction::_aliasedAbout(double middle, double reach) const
{
    return Noise::aliasedAbout([this](double x) { return _integrand(x); }, middle, reach);
}

bool RyIntegralFunction::_aliasedStretchFrom(double bound, double other, double& end) const
{
    const double spacing = _totalSpacing();
    const double direction = other > bound ? 1 : -1;
    // Over the sample spacing on the inner side of a place.
    const auto aliasedAt = [&](double x) { return _aliasedAbout(x + direction * spacing, spacing); };
    if (!aliasedAt(bound))
        return false;
    // The samples from the bound on; the last two read past the other bound.
    const int n = int(m_totalX.size());
    const auto sample
        = [&](int i) { return bound == fromValue ? m_totalX[size_t(i)] : m_totalX[size_t(n - 1 - i)]; };
    int low = 0;
    int high = n - 3;
    if (high <= low || aliasedAt(sample(high))) {
        end = other;
    } else {
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (aliasedAt(sample(middle)) ? low : high) = middle;
        }
        end = sample(high);
    }
    return std::none_of(
        m_poles.cbegin(), m_poles.cend(), [&](double pole) { return (pole - bound) * (pole - end) <= 0; });
}

void RyIntegralFunction::_findAliasedStretches(bool poleAtFrom, bool poleAtTo)
{
    m_aliasedStretches.clear();
    const auto integrand = [this](double x) { return _integrand(x); };
    double fromEnd = fromValue;
    double toEnd = toValue;
    const bool fromAliased = !poleAtFrom && _aliasedStretchFrom(fromValue, toValue, fromEnd);
    const bool toAliased = !poleAtTo && fromEnd != toValue && _aliasedStretchFrom(toValue, fromValue, toEnd);
    const double direction = toValue < fromValue ? -1 : 1;
    // Stretches from both bounds that meet make one.
    if (fromAliased && toAliased && direction * (toEnd - fromEnd) <= 0)
        fromEnd = toValue;
    const auto take = [&](double a, double b) {
        const std::optional<Quadrature::Total> total = Quadrature::aliasedStretchIntegral(integrand, a, b);
        if (!total || !total->known())
            return;
        m_aliasedStretches.push_back({ a, b, *total, _sizeByHumps(a, b) });
        for (const double end : { a, b }) {
            if (end != fromValue && end != toValue)
                m_splits.push_back({ end, _integrand(end), false });
        }
    };
    if (fromAliased)
        take(fromValue, fromEnd);
    if (toAliased && fromEnd != toValue)
        take(toEnd, toValue);
}

void RyIntegralFunction::_findWholeStretches(bool poleAtFrom, bool poleAtTo)
{
    // The poles in the order of the walk, a bound's at the bound.
    std::vector<double>& places = m_polePlaces;
    places.clear();
    if (poleAtFrom)
        places.push_back(fromValue);
    for (const Split& split : m_splits)
        if (split.pole)
            places.push_back(split.x);
    const double direction = toValue < fromValue ? -1 : 1;
    std::sort(places.begin() + (poleAtFrom ? 1 : 0), places.end(),
        [direction](double a, double b) { return direction * a < direction * b; });
    if (poleAtTo)
        places.push_back(toValue);
    // Whether the samples change sign between a and b as often as they do
    // where they alias an oscillation: a root or two of the integrand they
    // cut at as before.
    const auto signsChange = [this](double a, double b) {
        const auto inside = [&](int i) {
            const double x = m_totalX[size_t(i)];
            return (x - a) * (x - b) < 0 ? m_totalValue[size_t(i)] : 0.0;
        };
        return Noise::aliases(Noise::signChanges(inside, int(m_totalX.size())));
    };
    const auto integrand = [this](double x) { return _integrand(x); };
    const size_t count = places.size();
    for (size_t k = 0; k < count; ++k) {
        const double pole = places[k];
        // Halfway to the next pole, or to the bound.
        const double ends[2] = { k > 0 ? 0.5 * (places[k - 1] + pole) : fromValue,
            k + 1 < count ? 0.5 * (pole + places[k + 1]) : toValue };
        for (const double end : ends) {
            if (end == pole || !signsChange(pole, end))
                continue;
            const Quadrature::Total total = Quadrature::integralFromPole(integrand, pole, end - pole);
            if (total.signChangesWithoutEnd || total.diverges)
                m_wholeStretches.push_back({ pole, end, total });
        }
    }
}
