#include "plot/LinesOfOneVariable.h"

#include "core/BracketedSearch.h"
#include "core/DefinedEdge.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "plot/CellSideCrossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Its own namespace: the sources of a folder are compiled in batches, where
// anonymous namespaces share their names.
namespace LineSearching
{

using LinesOfOneVariable::Line;
using LinesOfOneVariable::Relation;

using CellSideCrossings::nonNegative;

// Halvings of the distance over which KnownTo reads how far a place is
// known: from the reach down to the resolution of doubles at any place.
constexpr int KnownToHalvings = 64;

// The rounding the value `value` of g carries at t: the jitter its values
// show beside t (either way, where it has values there), their own, and how
// far g moves within the rounding of the place t (core/Noise.h).
double roundingAt(const Relation& g, double t, double value)
{
    const double ahead = Noise::carriedAt(g, t, value, 1);
    const double behind = Noise::carriedAt(g, t, value, -1);
    return std::max({ Noise::spreadAt(g, t, value), ahead, behind });
}

// Whether g at t comes to 0 within the rounding of its values there.
bool reachesZeroAt(const Relation& g, double t, double value)
{
    return HasValue(value) && std::abs(value) <= roundingAt(g, t, value);
}

// The place of a line found at t and known to `knownTo`: the simplest
// number that near where g has a value there, as a root of y = g(x) is
// placed; none (NaN) where g has no value at that number, a hole (the
// relation holds on no line there: (x - 1)²/(x - 1) at 1); t where only
// long numbers lie that near.
double placeOf(const Relation& g, double t, double knownTo)
{
    const double simplest = SimplestBetween(t - knownTo, t + knownTo);
    if (std::isnan(simplest) || simplest == t)
        return t;
    return HasValue(g(simplest)) ? simplest : std::numeric_limits<double>::quiet_NaN();
}

// The lines found, each with its place and how far it is known.
class Finder
{
public:
    Finder(const Relation& g, double low, double high, int readings)
        : m_g(g)
        , m_step((high - low) / readings)
    {
        m_places.reserve(readings + 1);
        m_values.reserve(readings + 1);
        for (int i = 0; i <= readings; ++i) {
            m_places.push_back(low + i * m_step);
            m_values.push_back(g(m_places.back()));
        }
    }

    std::vector<Line> lines()
    {
        const int n = int(m_places.size());
        for (int i = 0; i + 1 < n; ++i)
            _searchStretch(i);
        for (int i = 0; i < n; ++i)
            _searchValley(i);
        std::sort(m_found.begin(), m_found.end(),
            [](const Found& a, const Found& b) { return a.line.at < b.line.at; });
        // One line found from both stretches about a reading on it, or as a
        // change of sign and as a valley's bottom: within how far either is
        // known of the other.
        std::vector<Line> lines;
        double lastKnownTo = 0;
        for (const Found& found : m_found) {
            if (!lines.empty() && found.line.at - lines.back().at <= std::max(found.knownTo, lastKnownTo))
                continue;
            lines.push_back(found.line);
            lastKnownTo = found.knownTo;
        }
        return lines;
    }

private:
    // A change of sign between readings i and i + 1 that is no pole, a
    // root beside a pole between readings of one sign, or where g comes to
    // 0 at the end of the stretch where it has values.
    void _searchStretch(int i)
    {
        double p = m_places[i], q = m_places[i + 1];
        double gp = m_values[i], gq = m_values[i + 1];
        double at = 0;
        if (CellSideCrossings::crossingOnSide(m_g, p, gp, q, gq, at)) {
            _addRoot(p, gp, q, gq);
            return;
        }
        p = m_places[i];
        q = m_places[i + 1];
        gp = m_values[i];
        gq = m_values[i + 1];
        if (HasValue(gp) && HasValue(gq)) {
            if (nonNegative(gp) == nonNegative(gq)
                && CellSideCrossings::rootBesidePole(m_g, p, gp, q, gq, at))
                _addRoot(p, gp, q, gq);
            return;
        }
        if (HasValue(gp) == HasValue(gq))
            return;
        // The stretch with values ends between the readings.
        const double defined = HasValue(gp) ? p : q;
        const double end = DefinedEdge::lastDefined(m_g, defined, HasValue(gp) ? q : p);
        const double value = m_g(end);
        if (std::abs(value) < std::abs(HasValue(gp) ? gp : gq) && reachesZeroAt(m_g, end, value))
            _add(end, true);
    }

    // The root between p and q, where g has the values gp and gq of
    // opposite signs (or one 0), to the resolution of doubles.
    void _addRoot(double p, double gp, double q, double gq)
    {
        if (!std::isfinite(gp) || !std::isfinite(gq))
            return;
        _add(bracketedRoot(m_g, p, gp, q, gq), false);
    }

    // A valley of g whose bottom is reading i (or a run of readings of one
    // value from i), with neighbours of one sign farther from 0: a line
    // where its least value comes to 0 within its rounding, two where it
    // dips across 0 between the readings.
    void _searchValley(int i)
    {
        const int n = int(m_places.size());
        const double here = m_values[i];
        if (!HasValue(here) || (i > 0 && m_values[i - 1] == here))
            return; // a run of one value is searched from its first reading
        int last = i;
        while (last + 1 < n && m_values[last + 1] == here)
            ++last;
        // Its neighbours; none beyond an end of the window.
        const bool hasBefore = i > 0, hasAfter = last + 1 < n;
        const double before = hasBefore ? m_values[i - 1] : here;
        const double after = hasAfter ? m_values[last + 1] : here;
        if (!HasValue(before) || !HasValue(after) || nonNegative(before) != nonNegative(here)
            || nonNegative(after) != nonNegative(here))
            return; // a change of sign or the end of the values, searched as a stretch
        // Nearer 0 than both neighbours, and not as near as both.
        const double sign = nonNegative(here) ? 1 : -1;
        const double bottom = sign * here, low = sign * before, high = sign * after;
        if (!(bottom <= low && bottom <= high && (bottom < low || bottom < high)))
            return;
        const auto phi = [this, sign](double t) {
            const double v = m_g(t);
            return HasValue(v) ? sign * v : std::numeric_limits<double>::infinity();
        };
        const double a = m_places[hasBefore ? i - 1 : i], b = m_places[hasAfter ? last + 1 : last];
        BracketedMinimum least = bracketedMinimum(phi, a, b, m_places[i], bottom, 0);
        // At an end of the window the valley may go on falling beyond
        // it: its least value there is none.
        if ((!hasBefore && least.x - a <= least.resolution) || (!hasAfter && b - least.x <= least.resolution))
            return;
        if (runsIntoPole(phi, least, a, b))
            return;
        _settleTurn(phi, a, b, least);
        if (!std::isfinite(least.value))
            return;
        const double value = sign * least.value;
        if (reachesZeroAt(m_g, least.x, value)) {
            _add(least.x, true);
        } else if (least.value < 0) {
            _addRoot(a, before, least.x, value);
            _addRoot(least.x, value, b, after);
        }
    }

    // The least value of phi placed where its slope changes sign, about
    // the place the search found, where that reads a value at least as
    // small: a bracketed search places a smooth least value to only about
    // the square root of the resolution of doubles, over which a root of
    // even order (sin² x at π) still rises far beyond its rounding.
    template <typename Phi>
    void _settleTurn(const Phi& phi, double a, double b, BracketedMinimum& least) const
    {
        const double low = std::max(a, least.x - least.resolution);
        const double high = std::min(b, least.x + least.resolution);
        const auto slope = [&phi](double t) {
            const double h = Noise::ofStep(t);
            return phi(t + h) - phi(t - h);
        };
        const double atLow = slope(low), atHigh = slope(high);
        if (!(atLow < 0 && atHigh > 0))
            return;
        const double turn = bracketedRoot(slope, low, atLow, high, atHigh);
        const double value = phi(turn);
        if (value <= least.value) {
            least.x = turn;
            least.value = value;
        }
    }

    // A line found at t, placed (placeOf) where g has a value there.
    void _add(double t, bool touch)
    {
        const double knownTo = LinesOfOneVariable::KnownTo(m_g, t, m_step);
        const double at = placeOf(m_g, t, knownTo);
        if (std::isnan(at) || !HasValue(m_g(at)))
            return;
        m_found.push_back({ { at, touch }, knownTo });
    }

    const Relation& m_g;
    double m_step;
    std::vector<double> m_places;
    std::vector<double> m_values;
    // A line found, and how far its place is known.
    struct Found {
        Line line;
        double knownTo;
    };
    std::vector<Found> m_found;
};

} // namespace LineSearching

namespace LinesOfOneVariable
{

std::vector<Line> Find(const Relation& g, double low, double high, int readings)
{
    if (!(low < high) || readings < 1)
        return {};
    return LineSearching::Finder(g, low, high, readings).lines();
}

double KnownTo(const Relation& g, double at, double reach)
{
    const double value = g(at);
    if (!HasValue(value))
        return 0;
    const double rounding = LineSearching::roundingAt(g, at, value);
    const auto within = [&](double d) {
        for (const double t : { at - d, at + d }) {
            const double v = g(t);
            if (!HasValue(v) || std::abs(v) > rounding)
                return false;
        }
        return true;
    };
    // The largest distance (to the resolution of doubles) within which g
    // stays within that rounding either way.
    double inside = 0, outside = reach;
    if (within(outside))
        return reach;
    for (int i = 0; i < LineSearching::KnownToHalvings; ++i) {
        const double middle = inside + (outside - inside) / 2;
        if (middle == inside || middle == outside)
            break;
        (within(middle) ? inside : outside) = middle;
    }
    return std::max(inside, Noise::ofFoundPlace(at));
}

} // namespace LinesOfOneVariable
