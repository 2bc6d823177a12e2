// Sampling of the explicit kinds y = f(x) and x = f(y), and the
// discontinuities of y = f(x) found from its compiled denominator: vertical
// asymptotes and holes.

#include "function/RyFunction5.h"

#include "core/DefinedEdge.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/Poles.h"
#include "core/RyVariable.h"
#include "function/RyNumericAnalysis.h"
#include "plot/CurveBreaks.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The value sign the searches compare: zero counts as positive.
bool positive(double v)
{
    return v >= 0;
}

// A part of an expression reaches 0 at a place where its value there is at
// most this part of its values a thousandth of a sample spacing either side.
constexpr double ZeroShare = 1e-6;

// Places read across a stretch, and halvings in to its end, to tell that
// it holds no value.
constexpr int StretchReadings = 32;
constexpr int StretchHalvings = 40;
// Steps of the search for a part's change of sign between two samples: far
// more than regula falsi needs to reach neighbouring doubles.
constexpr int SignChangeSteps = 100;

// A part's value below the smallest normal double: it underflowed, losing
// its digits down to 0 (x^100 within 0.00084 of 0). No value is none.
bool underflowed(double v)
{
    return std::abs(v) < std::numeric_limits<double>::min();
}

// Inside the closed range, for a value that may not be a number.
bool within(double v, double low, double high)
{
    return v >= low && v <= high;
}

} // namespace

void RyFunction5::GenerateCartesian(bool is3D)
{
    _generateExplicit(false, is3D);
}

void RyFunction5::GenerateInverseCartesian(bool is3D)
{
    _generateExplicit(true, is3D);
}

void RyFunction5::_generateExplicit(bool inverse, bool is3D)
{
    CreateNewPointsList();
    if (!plane || !plane->xAxis || !plane->yAxis)
        return;
    FillPoints(currentPoints, ParameterLow(), ParameterHigh(), !inverse, is3D && options.ExtrudeIn3D);

    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();
    QVarLengthArray<double, RyDisplayList::ReservedEntries> parameters(n);
    QVarLengthArray<double, RyDisplayList::ReservedEntries> values(n);
    for (int i = 0; i < n; ++i)
        parameters[i] = entries.at(i).point.x;
    // The whole run at once, with the bits of Fox sample by sample.
    Fox(parameters.constData(), n, SoftUndefinedNumber, values.data());

    // The window: the parameter within its axis' drawn range and the domain,
    // the value within the other axis' drawn range (and the interval, where
    // it names the value). An undefined value lies above every window.
    const RyAxis5& xAxis = *plane->xAxis;
    const RyAxis5& yAxis = *plane->yAxis;
    const double parameterLow = std::max(inverse ? yAxis.drawMin() : plane->xMin(), ParameterLow());
    const double parameterHigh = std::min(inverse ? yAxis.drawMax() : xAxis.drawMax(), ParameterHigh());
    const bool valueInterval = IntervalBoundsValue();
    const double valueLow = std::max(inverse ? plane->xMin() : yAxis.drawMin(),
        valueInterval ? domain.low : -std::numeric_limits<double>::infinity());
    const double valueHigh = std::min(inverse ? xAxis.drawMax() : yAxis.drawMax(),
        valueInterval ? domain.high : std::numeric_limits<double>::infinity());

    for (int i = 0; i < n; ++i) {
        RyDisplayEntry& entry = entries[i];
        const double parameter = parameters[i];
        const double value = values[i];
        entry.point.y = value;
        if (i > 0) {
            // The plane slope dy/dx: for x = f(y) the stored pair is
            // (parameter y, value x).
            const double dParameter = parameter - parameters[i - 1];
            const double dValue = value - values[i - 1];
            entry.slope = inverse ? dParameter / dValue : dValue / dParameter;
        }
        const bool inside = within(value, valueLow, valueHigh)
            && within(parameter, parameterLow, parameterHigh) && (!valueInterval || domain.Contains(value));
        entry.inside = inside;
        entry.penUp = !inside;
        entry.jump = 0;
    }
    if (n > 1)
        entries[0].slope = entries.at(1).slope;

    // The variable dot, whatever the variable's dot mode.
    if (const RyVariable* dotVariable = variable()) {
        const double v = dotVariable->value();
        const double value = _value(v);
        samplePoint = inverse ? RyPoint(value, v) : RyPoint(v, value);
        _placeVariableDot(samplePoint);
    }

    if (is3D)
        _extrudeExplicit(inverse);
}

void RyFunction5::GenerateDiscontinuities()
{
    // The denominator is sampled as a curve of the function's own kind, in a
    // list that is dropped again below.
    activeExec = &denominatorExec;
    GeneratePointsDispatcher(false);
    const int first = pointsOfInterest.size();

    const RyFunctionType kind = components.GetType();
    const bool searchable = isValid && components.typed && !components.unclassified
        && (kind == FT_CARTESIAN || kind == FT_INVERSE || kind == FT_POLAR || kind == FT_INVERSEPOLAR);
    if (searchable && denominatorExec.count() > 0 && currentPoints && !currentPoints->entries.isEmpty()) {
        const QVector<RyDisplayEntry>& entries = currentPoints->entries;
        // The sample before each candidate: its root lies between the two.
        QVarLengthArray<double, 16> before;
        bool sign = positive(entries.at(0).point.y);
        for (int k = 1; k < entries.size(); ++k) {
            const RyDisplayEntry& entry = entries.at(k);
            if (positive(entry.point.y) == sign)
                continue;
            sign = !sign;
            // At the first sample after the change.
            if (_appendPointOfInterest(entry.point, POI_DENOMINATOR_ZERO))
                before.append(entries.at(k - 1).point.x);
        }
        // A denominator that is a product or a power changes sign where a
        // factor of it does: there, at that factor's change of sign (x^99
        // about 0, whose values underflow over the last 0.0008 before it,
        // where a root's search stops short). Elsewhere its root.
        QVector<RyExecArray> factors;
        if (pointsOfInterest.size() > first) {
            const QVector<QPair<int, int>> ranges = RyPreparedExec::FactorsWithZeros(denominatorExec.execs);
            if (!(ranges.size() == 1 && ranges.first() == qMakePair(0, denominatorExec.count() - 1)))
                for (const QPair<int, int>& range : ranges)
                    factors.append(denominatorExec.Mid(range.first, range.second));
        }
        for (int i = first; i < pointsOfInterest.size(); ++i) {
            RyPointOfInterest& candidate = pointsOfInterest[i];
            const double from = before.at(i - first);
            const double to = candidate.point.x;
            const double reach = std::abs(to - from) * Poles::Approach;
            double zero = qQNaN();
            for (const RyExecArray& factor : qAsConst(factors))
                if (std::isfinite(zero = _simplestSignChangeOf(factor, from, to, reach)))
                    break;
            if (std::isfinite(zero))
                candidate.point = RyPoint(zero, _value(zero));
            else
                RyNumericAnalysis(*this).RefineX(candidate, 0, from);
        }
    }

    m_logarithmZeros.clear();
    m_divisorZeros.clear();
    if (searchable && (kind == FT_CARTESIAN || kind == FT_INVERSE)) {
        _findZeros(logarithmArgumentExecs, kind == FT_INVERSE, false, m_logarithmZeros);
        _findZeros(divisorExecs, kind == FT_INVERSE, true, m_divisorZeros);
    }

    if (isValid && domain.hasExcludedValue && kind == FT_CARTESIAN) {
        SetActiveExec(0, true);
        _appendPointOfInterest(GetPointDispatcher(domain.excludedValue, 0, 0), POI_POINT_DISCONTINUITY);
    }

    pointLists.clear();
    activeExecIndex = -1;
    activeExec = nullptr;
    currentPoints = nullptr;
}

void RyFunction5::_findZeros(
    const QVector<RyExecArray>& parts, bool inverse, bool onlyZeros, QVector<double>& zeros) const
{
    // Each part is read at the parameters of the curve's samples, in a list
    // of its own: the active expression and the function's lists stay. Its
    // zeros are the poles of its reciprocal, which lie where the pole rule's
    // brackets of the sampled reciprocal say (a change of sign, or a sample
    // nearest 0), placed in them wherever they lie; with `onlyZeros` the
    // places where it only comes nearest 0 are left out (where it reaches
    // 0 as a difference of terms that cancel, its reciprocal there is
    // rounding, which no pole test reads as running off: whether it reaches
    // 0 is read from its own values).
    if (parts.isEmpty() || !plane || !plane->xAxis || !plane->yAxis)
        return;
    RyDisplayList samples;
    FillPoints(&samples, domain.low, domain.high, !inverse, false);
    const int n = samples.entries.size();
    QVarLengthArray<double, RyDisplayList::ReservedEntries> parameters(n);
    QVarLengthArray<double, RyDisplayList::ReservedEntries> values(n);
    for (int i = 0; i < n; ++i)
        parameters[i] = samples.entries.at(i).point.x;
    const auto at = [&](int i) { return parameters[i]; };
    // The reciprocals of the part's samples, which the bracket rule reads
    // several times each.
    QVarLengthArray<double, RyDisplayList::ReservedEntries> reciprocals(n);
    const auto sampled = [&](int i) { return reciprocals[i]; };
    const auto nearestZero = [&](int i) {
        const bool all = HasValue(values[i - 1]) && HasValue(values[i]) && HasValue(values[i + 1]);
        return !all
            || (std::abs(values[i]) <= std::abs(values[i - 1])
                && std::abs(values[i]) <= std::abs(values[i + 1]));
    };
    const auto reciprocalOf = [](double v) { return HasValue(v) ? 1 / v : qQNaN(); };
    // Where the part is 0 at a sample alone (e^x + e^(-x) - 2, which rounds
    // to 0 within 10^-8 of its zero), its reciprocal there runs off to the
    // largest double, which stands out as the values beside a pole do,
    // rather than to an infinity, which is no value. A stretch of samples
    // where it is 0 is one where it underflowed (x^100 about 0), placed
    // across that stretch below.
    const auto sampledReciprocal = [&](int i) {
        const bool alone = values[i] == 0 && i > 0 && i + 1 < n && HasValue(values[i - 1])
            && HasValue(values[i + 1]) && values[i - 1] != 0 && values[i + 1] != 0;
        return alone ? std::copysign(std::numeric_limits<double>::max(), values[i]) : reciprocalOf(values[i]);
    };
    for (const RyExecArray& part : parts) {
        _valuesOf(part, parameters.constData(), n, values.data());
        for (int i = 0; i < n; ++i)
            reciprocals[i] = sampledReciprocal(i);
        // Read between samples: 0 runs off as at a sample alone, but for a
        // bracket holding a stretch where the part underflowed.
        const auto reciprocal = [this, &part, &reciprocalOf](double x) {
            const double v = _valueOf(part, x);
            return v == 0 ? std::copysign(std::numeric_limits<double>::max(), v) : reciprocalOf(v);
        };
        const auto reciprocalBesideUnderflow
            = [this, &part, &reciprocalOf](double x) { return reciprocalOf(_valueOf(part, x)); };
        // Samples where the part underflowed: its zero lies in that stretch,
        // between the samples beside them where it did not.
        for (int i = 1; i + 1 < n; ++i) {
            if (!underflowed(values[i]))
                continue;
            int j = i;
            while (j + 1 < n && underflowed(values[j + 1]))
                ++j;
            if (j + 1 < n)
                _zerosAcrossUnderflow(part, at(i), at(i - 1), at(j + 1), at(i) - at(i - 1), zeros);
            i = j;
        }
        Poles::forEachBracket(sampled, n, true, true, [&](int first, int last, bool jump) {
            // Where the part's own samples change sign its zero lies between
            // them; elsewhere (a part that only comes near 0 between them,
            // or a jump of its own) where its reciprocal runs off, but for
            // where the reciprocal is smallest in size among its samples,
            // the part farthest from 0.
            double crossing = qQNaN();
            for (int i = first; i < last && !std::isfinite(crossing); ++i)
                crossing = _signChangeOf(part, at(i), values[i], at(i + 1), values[i + 1]);
            if (!jump && !std::isfinite(crossing) && last - first == 2 && !nearestZero(first + 1))
                return;
            const double spacing = (at(last) - at(first)) / (last - first);
            Poles::Places places(spacing);
            if (std::isfinite(crossing))
                places.add(crossing);
            else {
                bool stretch = false;
                for (int i = first; i < last && !stretch; ++i)
                    stretch = underflowed(values[i]) && underflowed(values[i + 1]);
                places = stretch ? Poles::placesBetween(reciprocalBesideUnderflow, at(first), at(last),
                             spacing, CurveBreaks::CrossingHalvings)
                                 : Poles::placesBetween(
                                     reciprocal, at(first), at(last), spacing, CurveBreaks::CrossingHalvings);
            }
            const double reach = std::abs(spacing) * Poles::Approach;
            for (const double x : places) {
                // Where it underflowed within the nearest distance read
                // about the place (between samples that did not): across
                // that stretch.
                bool underflow = false;
                for (const double p : { x, x - reach, x + reach })
                    underflow = underflow
                        || (p > at(first) && p < at(last)
                            && _zerosAcrossUnderflow(part, p, at(first), at(last), spacing, zeros));
                if (underflow)
                    continue;
                // A part that is 0 to its rounding over a stretch (e^x - x
                // - 1 about 0) is placed anywhere in it: it reaches 0 at the
                // simplest number within the nearest distance its quotient
                // is read from, where it does there, and so does one that
                // is no larger there than where it was placed (x at 0,
                // placed a rounding off).
                const double simplest = SimplestBetween(x - reach, x + reach);
                const bool atSimplest = std::isfinite(simplest) && simplest != x
                    && std::abs(_valueOf(part, simplest)) <= std::abs(_valueOf(part, x))
                    && _reachesZero(part, simplest, spacing);
                if (atSimplest)
                    zeros.append(simplest);
                else if (!onlyZeros || _reachesZero(part, x, spacing))
                    zeros.append(x);
                if (std::isfinite(crossing))
                    continue;
                // Two zeros between two samples where the part's own
                // samples keep their sign (x² - 10^-6 between -0.045 and
                // 0.0045): the one beside the place found changes the
                // part's sign between it and the end of the bracket.
                for (const double end : { at(first), at(last) }) {
                    const double near = x + (end < x ? -reach : reach);
                    if (!((end < x) ? end < near : near < end))
                        continue;
                    const double other
                        = _signChangeOf(part, end, _valueOf(part, end), near, _valueOf(part, near));
                    if (std::isfinite(other))
                        zeros.append(other);
                }
            }
        });
    }
    std::sort(zeros.begin(), zeros.end());
    zeros.erase(std::unique(zeros.begin(), zeros.end()), zeros.end());
}

bool RyFunction5::_zerosAcrossUnderflow(const RyExecArray& part, double inside, double low, double high,
    double spacing, QVector<double>& zeros) const
{
    const auto underflowsAt = [&](double u) { return underflowed(_valueOf(part, u)); };
    if (!underflowsAt(inside) || underflowsAt(low) || underflowsAt(high))
        return false;
    // The ends of the stretch, each between its last place below the
    // smallest normal double and the first value beside it, which must lie
    // within the resolution of doubles of it: the part underflowed there. A
    // part that cancels to its rounding (e^x - x - 1 about 0) is 0 at places
    // among values of that rounding, far larger.
    double inLow = inside, beyondLow = low;
    double inHigh = inside, beyondHigh = high;
    DefinedEdge::halve(underflowsAt, inLow, beyondLow, Poles::EdgeHalvings);
    DefinedEdge::halve(underflowsAt, inHigh, beyondHigh, Poles::EdgeHalvings);
    const double digitsLost = std::numeric_limits<double>::min() / Noise::Resolution;
    if (!(std::abs(_valueOf(part, beyondLow)) < digitsLost
            && std::abs(_valueOf(part, beyondHigh)) < digitsLost))
        return false;
    // Its values there say nothing of where it is 0; its parts do. A sum
    // whose terms all underflowed is 0 where each term is, and a term where
    // one of its factors changes sign across the stretch: a power where
    // its base does, x^100 at 0 (its values lie unevenly about it where
    // another factor or term grows across the stretch, x^100 - x^101).
    // Where the terms reach 0 at different places (x^100 + (x - 0.001)^100)
    // the sum reaches it nowhere: it only underflowed.
    const double reach = std::abs(spacing) * Poles::Approach;
    Poles::Places common(spacing);
    bool firstTerm = true;
    for (const QPair<int, int>& termRange : RyPreparedExec::TermsOf(part.execs)) {
        const RyExecArray term = part.Mid(termRange.first, termRange.second);
        Poles::Places termZeros(spacing);
        for (const QPair<int, int>& factorRange : RyPreparedExec::FactorsWithZeros(term.execs)) {
            const RyExecArray factor = term.Mid(factorRange.first, factorRange.second);
            const double zero = _simplestSignChangeOf(factor, beyondLow, beyondHigh, reach);
            if (std::isfinite(zero))
                termZeros.add(zero);
        }
        if (firstTerm) {
            common = termZeros;
            firstTerm = false;
            continue;
        }
        Poles::Places kept(spacing);
        for (const double zero : common)
            if (std::any_of(termZeros.begin(), termZeros.end(),
                    [&](double other) { return Poles::samePole(zero, other, spacing); }))
                kept.add(zero);
        common = kept;
    }
    for (const double zero : common)
        zeros.append(zero);
    return true;
}

double RyFunction5::_simplestSignChangeOf(const RyExecArray& part, double a, double b, double reach) const
{
    const double zero = _signChangeOf(part, a, _valueOf(part, a), b, _valueOf(part, b));
    if (!std::isfinite(zero))
        return zero;
    // Found to neighbouring doubles, about 0 a few of the smallest doubles
    // off it: at the simplest number within `reach`, where the part is no
    // larger.
    const double simplest = SimplestBetween(zero - reach, zero + reach);
    if (std::isfinite(simplest) && std::abs(_valueOf(part, simplest)) <= std::abs(_valueOf(part, zero)))
        return simplest;
    return zero;
}

bool RyFunction5::_reachesZero(const RyExecArray& part, double x, double spacing) const
{
    // Where the part reaches 0, its value there is a rounding of what it is
    // a little way off (the place is halved down to neighbouring doubles);
    // where it only comes near 0 (x^2 + 10^-6), about as large.
    const double at = std::abs(_valueOf(part, x));
    const double beside = std::abs(spacing) * Poles::Approach;
    bool besideValue = false;
    for (const double side : { -1.0, 1.0 }) {
        const double v = _valueOf(part, x + side * beside);
        if (!HasValue(v))
            continue;
        besideValue = true;
        if (!(at <= ZeroShare * std::abs(v)))
            return false;
    }
    return besideValue;
}

double RyFunction5::_signChangeOf(const RyExecArray& part, double a, double fa, double b, double fb) const
{
    if (!(HasValue(fa) && HasValue(fb) && fa != 0 && fb != 0 && (fa > 0) != (fb > 0)))
        return qQNaN();
    // Regula falsi, the value of an end kept twice in a row halved
    // (Illinois), to neighbouring doubles; a halving where the chord's place
    // falls outside.
    int kept = 0; // -1: a was kept at the last step, 1: b
    for (int k = 0; k < SignChangeSteps; ++k) {
        const double chord = b - fb * (b - a) / (fb - fa);
        const double c = chord > std::min(a, b) && chord < std::max(a, b) ? chord : a + (b - a) / 2;
        if (c == a || c == b)
            break;
        const double fc = _valueOf(part, c);
        if (!HasValue(fc))
            return qQNaN();
        if (fc == 0)
            return c;
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (kept == -1)
                fa /= 2;
            kept = -1;
        } else {
            a = c;
            fa = fc;
            if (kept == 1)
                fb /= 2;
            kept = 1;
        }
    }
    return std::abs(fa) <= std::abs(fb) ? a : b;
}

std::optional<Poles::Places> RyFunction5::PolesAcrossOverflow(double edge, double side, double spacing) const
{
    // From the last place with a value: a search that found the edge to
    // within its own halvings (the largest value it read) may stop short of
    // it, where the values still stand in its way.
    // A stretch narrower than that reach (x(π/4)^(1/x) has values again
    // right of 0, 0.00034 past its edge) is read nearer, halved in to it.
    const auto value = [this](double x) { return _value(x); };
    double within = edge + side * std::abs(spacing) * Poles::Approach;
    for (int k = 0; k < Poles::EdgeHalvings && HasValue(_value(within)); ++k)
        within = edge + (within - edge) / 2;
    if (!HasValue(_value(within)))
        edge = DefinedEdge::halvedToEdge(value, edge, within, Poles::EdgeHalvings);
    // The values grow toward the edge and stand at the largest double's
    // size there, or a part of them ran off where the whole goes on past
    // the largest double: x(π/4)^(1/x) is -6·10^304 at -0.00034, where
    // (π/4)^(1/x) leaves the doubles, and about -10^309 a little nearer 0,
    // as the extended range reads it.
    const double atEdge = std::abs(_value(edge));
    const double before = std::abs(_value(edge - side * std::abs(spacing) * Poles::Approach));
    if (!(HasValue(atEdge) && atEdge > before))
        return std::nullopt;
    if (!(atEdge >= Poles::OverflowShare * std::numeric_limits<double>::max())) {
        const long double beyond = std::fabs(FoxWide(within, SoftUndefinedNumber));
        if (HasValue(_value(within))
            || !(beyond > std::numeric_limits<double>::max() && std::isfinite(beyond)))
            return std::nullopt;
    }
    // The zeros beyond the edge, nearest first, as far as the stretch
    // without values reaches.
    QVarLengthArray<double, 16> beyond;
    for (const QVector<double>* zeros : { &m_divisorZeros, &m_logarithmZeros })
        for (const double zero : *zeros)
            if ((zero - edge) * side > 0)
                beyond.append(zero);
    std::sort(beyond.begin(), beyond.end(),
        [&](double a, double b) { return (a - edge) * side < (b - edge) * side; });
    Poles::Places poles(spacing);
    double from = edge;
    for (const double zero : beyond) {
        if (!_noValueBetween(from, zero))
            break;
        poles.add(zero);
        from = zero;
    }
    return poles;
}

Poles::Places RyFunction5::PolesAbout(double place, double spacing) const
{
    // A pole placed at the edge of a stretch without values, on either side
    // of it, or inside it (in its middle, where it is narrow beside the
    // spacing: e^(-1/x) overflows over the last 0.0014 before 0, narrow on a
    // window 2000 wide): from its edge on either side, within a spacing.
    const auto value = [this](double x) { return _value(x); };
    const double beside = std::abs(spacing) * Poles::Approach;
    const bool inside = !HasValue(_value(place));
    for (const double side : { -1.0, 1.0 }) {
        double edge = place;
        if (inside) {
            // Out by the spacing, doubled while the stretch goes on (a pole
            // placed in a bracket narrowed to less than a spacing).
            double out = place - side * std::abs(spacing);
            for (int k = 0; k < Poles::EdgeHalvings && !HasValue(_value(out)); ++k)
                out = place + (out - place) * 2;
            if (!HasValue(_value(out)))
                continue;
            edge = DefinedEdge::halvedToEdge(value, out, place, Poles::EdgeHalvings);
        }
        if (!inside && HasValue(_value(edge + side * beside)))
            continue;
        if (const std::optional<Poles::Places> zeros = PolesAcrossOverflow(edge, side, spacing))
            return *zeros;
    }
    Poles::Places poles(spacing);
    poles.add(place);
    return poles;
}

bool RyFunction5::_noValueBetween(double a, double b) const
{
    for (int k = 1; k < StretchReadings; ++k)
        if (HasValue(_value(a + (b - a) * k / StretchReadings)))
            return false;
    double d = (b - a) / StretchReadings;
    for (int k = 0; k < StretchHalvings; ++k, d /= 2) {
        const double x = a + d;
        if (x == a)
            break;
        if (HasValue(_value(x)))
            return false;
    }
    return true;
}

double RyFunction5::_sampleSpacingAt(double x) const
{
    for (const RyDisplayList& list : qAsConst(pointLists)) {
        const QVector<RyDisplayEntry>& entries = list.entries;
        if (entries.size() >= 2 && entries.first().point.x <= x && x <= entries.last().point.x)
            return (entries.last().point.x - entries.first().point.x) / (entries.size() - 1);
    }
    return 0.0;
}

double RyFunction5::_spacingForPoleTest(double x) const
{
    const double spacing = _sampleSpacingAt(x);
    return spacing > 0 ? spacing : std::abs(sampleStep);
}

void RyFunction5::_cutRunsAt(double x)
{
    for (RyDisplayList& list : pointLists) {
        QVector<RyDisplayEntry>& entries = list.entries;
        for (int i = 1; i < entries.size(); ++i) {
            if (!(entries.at(i - 1).point.x < x && x < entries.at(i).point.x))
                continue;
            if (entries.at(i - 1).inside && entries.at(i).inside)
                entries[i].penUp = true;
            break;
        }
    }
}

void RyFunction5::_decideLogarithmZeros()
{
    const auto value = [this](double x) { return _value(x); };
    for (const double x : qAsConst(m_logarithmZeros)) {
        const double spacing = _sampleSpacingAt(x);
        if (!(spacing > 0 && Poles::poleAt(value, x, spacing)))
            continue;
        _cutRunsAt(x);
        if (!NotCalculatedVAsym(x, Poles::sameDistance(spacing)))
            continue;
        if (_appendPointOfInterest(RyPoint(x, 0), POI_VERTICAL_ASYMPTOTE))
            pointsOfInterest.last().located = true;
    }
}

void RyFunction5::_decideDenominatorZero(RyPointOfInterest& poi)
{
    const auto value = [this](double x) { return _value(x); };
    const double x = poi.point.x;
    const double spacing = _sampleSpacingAt(x);
    if (spacing > 0 && Poles::poleAt(value, x, spacing)) {
        // A pole that the sampler, the search or a logarithm's argument
        // placed there already is the same line, listed once.
        poi.type
            = NotCalculatedVAsym(x, Poles::sameDistance(spacing)) ? POI_VERTICAL_ASYMPTOTE : POI_NOT_FOUND;
        _cutRunsAt(x);
        return;
    }
    const double spacingThere = spacing > 0 ? spacing : std::abs(sampleStep);
    Poles::Meeting meeting = Poles::meetingAt(value, x, spacingThere);
    if (meeting.kind != Poles::Meeting::Hole) {
        poi.type = POI_NOT_FOUND;
        return;
    }
    // A hole is where the function has no value: at the simplest number
    // within the nearest distance its limit is read from where it has none
    // (0, where e^x - x - 1 is 0 to its rounding over a stretch, or where
    // x^(-1) was placed a rounding off).
    const double same = Poles::Approach * spacingThere;
    const double simplest = SimplestBetween(x - same, x + same);
    if (std::isfinite(simplest) && simplest != x && !HasValue(value(simplest))) {
        const Poles::Meeting there = Poles::meetingAt(value, simplest, spacingThere);
        if (there.kind == Poles::Meeting::Hole) {
            poi.point.x = simplest;
            meeting = there;
        }
    }
    poi.type = POI_POINT_DISCONTINUITY;
    poi.point.y = meeting.value;
}

void RyFunction5::_decideExcludedValue()
{
    if (!domain.hasExcludedValue)
        return;
    const auto value = [this](double x) { return _value(x); };
    const double x = domain.excludedValue;
    const double spacing = _spacingForPoleTest(x);
    for (RyPointOfInterest& poi : pointsOfInterest) {
        if (poi.type != POI_POINT_DISCONTINUITY || poi.point.x != x)
            continue;
        const Poles::Meeting meeting = Poles::meetingWithoutPole(value, x, spacing);
        if (meeting.kind != Poles::Meeting::Hole)
            poi.type = POI_NOT_FOUND;
        else if (!HasValue(poi.point.y))
            poi.point.y = meeting.value;
    }
}

double RyFunction5::HoleValue(double x) const
{
    // The page's records of x = f(y) are (f(y), y), in the plane's terms.
    const bool inverse = components.GetType() == FT_INVERSE;
    for (const RyPointOfInterest& poi : pointsOfInterest)
        if (poi.type == POI_POINT_DISCONTINUITY && (inverse ? poi.point.y : poi.point.x) == x)
            return inverse ? poi.point.x : poi.point.y;
    const double spacing = _spacingForPoleTest(x);
    if (!(spacing > 0) || HasValue(_value(x)))
        return UndefinedNumber;
    // A pole the page has found there, as near as it tells two poles apart,
    // needs no second look.
    if (!inverse && HasVerticalAsymptoteNear(pointsOfInterest, x, Poles::sameDistance(spacing)))
        return UndefinedNumber;
    const auto value = [this](double u) { return _value(u); };
    const Poles::Meeting meeting = Poles::meetingWithoutPole(value, x, spacing);
    return meeting.kind == Poles::Meeting::Hole && meeting.bothSides ? meeting.value : UndefinedNumber;
}

void RyFunction5::_decideDivisorZeros()
{
    const RyNumericAnalysis analysis(*this);
    const auto value = [this](double x) { return _value(x); };
    for (const double x : qAsConst(m_divisorZeros)) {
        const double spacing = _spacingForPoleTest(x);
        const double same = Poles::sameDistance(spacing);
        const double beside = spacing * Poles::Approach;
        const bool known = std::any_of(
            pointsOfInterest.cbegin(), pointsOfInterest.cend(), [&](const RyPointOfInterest& poi) {
                return (poi.type == POI_VERTICAL_ASYMPTOTE || poi.type == POI_POINT_DISCONTINUITY)
                    && std::abs(poi.point.x - x) <= same;
            });
        if (known)
            continue;
        if (!analysis.HasValueAt(x - beside) || !analysis.HasValueAt(x + beside)) {
            // Inside a stretch without values: a pole where the values ran
            // off past the largest double toward it from an edge of the
            // stretch within a spacing (the poles ±0.001 of 1/(x² -
            // 10^-6)^50, each inside a stretch 0.0007 wide, both between two
            // samples on a window 20 wide). Wider stretches the walks from
            // the samples in them look after.
            for (const double side : { -1.0, 1.0 }) {
                const double out = x + side * spacing;
                if (!HasValue(_value(out)))
                    continue;
                const double edge = DefinedEdge::halvedToEdge(value, out, x, Poles::EdgeHalvings);
                const std::optional<Poles::Places> poles = PolesAcrossOverflow(edge, -side, spacing);
                const bool reached = poles
                    && std::any_of(poles->begin(), poles->end(), [&](double pole) { return pole == x; });
                if (reached && _appendPointOfInterest(RyPoint(x, 0), POI_VERTICAL_ASYMPTOTE)) {
                    pointsOfInterest.last().located = true;
                    break;
                }
            }
            continue;
        }
        RyPointOfInterest candidate;
        candidate.point = RyPoint(x, 0);
        _decideDenominatorZero(candidate);
        if ((candidate.type == POI_VERTICAL_ASYMPTOTE || candidate.type == POI_POINT_DISCONTINUITY)
            && _appendPointOfInterest(candidate.point, candidate.type))
            pointsOfInterest.last().located = candidate.type == POI_VERTICAL_ASYMPTOTE;
    }
}

void RyFunction5::RefineDiscontinuities()
{
    _decideLogarithmZeros();
    for (RyPointOfInterest& poi : pointsOfInterest)
        if (poi.type == POI_DENOMINATOR_ZERO)
            _decideDenominatorZero(poi);
    _decideExcludedValue();
    _decideDivisorZeros();
}

bool RyFunction5::NotCalculatedVAsym(double x, double tolerance) const
{
    return !HasVerticalAsymptoteNear(pointsOfInterest, x, tolerance);
}

bool RyFunction5::_neardecimal(double a, double b)
{
    return std::abs(std::abs(a) - b) <= 0.001;
}

bool RyFunction5::_testdecimal(const RyDisplayEntry& e1, const RyDisplayEntry& e2, double d) const
{
    const double v = _value(std::floor(e1.point.x) + d);
    return std::abs(v - e1.point.y) > std::abs(v - e2.point.y);
}
