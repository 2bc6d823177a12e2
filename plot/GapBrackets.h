#pragma once

// Where to search a gap read at a row of places in order (two curves'
// difference at the places of their samples, a relation read along a
// curve): between two places where it changes sign, about a place where
// it is 0, and about a place nearer 0 than the places either side with the
// sign it has (a valley of the gap may dip across 0 and out again, or
// touch 0, between them). The gap is read once at each place; it may have
// no value there (HasValue).

#include "core/NumberText.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

namespace GapBrackets
{

// Two meetings found within this part of the searched bracket of each
// other are one (a touch on the end shared by two brackets).
constexpr double SamePlacePart = 1e-4;

// A stretch of the row, by the indices of its ends, where the gap is
// searched: it changes sign (`signChange`) or comes nearest 0 there.
struct Bracket {
    int low = 0;
    int high = 0;
    bool signChange = false;
};

// Whether two gaps lie on opposite sides of 0.
inline bool opposite(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// Whether the gap `beside` a place where it is `here` leaves `here` the
// bottom of a valley on that side: not across 0 from it, not 0, and no
// nearer 0. A valley is 0 or nearer 0 than the places either side that
// have a gap, with their sign, and nearer than at one of them (deeper).
inline bool besideValley(double here, double beside)
{
    return !opposite(beside, here) && beside != 0 && !(std::abs(beside) < std::abs(here));
}

inline bool deeper(double beside, double here)
{
    return std::abs(beside) > std::abs(here);
}

// The brackets of the `count` places, whose gaps `gapAt(i)` gives, in the
// order of the places.
template <typename GapAt> QVector<Bracket> find(int count, const GapAt& gapAt)
{
    QVector<Bracket> brackets;
    // Whether the places before, at and after i have a gap, each read once
    // as the walk moves on.
    bool before = false;
    bool here = count > 0 && HasValue(gapAt(0));
    for (int i = 0; i < count; ++i) {
        const bool after = i + 1 < count && HasValue(gapAt(i + 1));
        if (here) {
            const double gap = gapAt(i);
            if (after && opposite(gap, gapAt(i + 1)))
                brackets.append({ i, i + 1, true });
            if ((before || after) && (!before || besideValley(gap, gapAt(i - 1)))
                && (!after || besideValley(gap, gapAt(i + 1)))
                && ((before && deeper(gapAt(i - 1), gap)) || (after && deeper(gapAt(i + 1), gap))))
                brackets.append({ before ? i - 1 : i, after ? i + 1 : i, false });
        }
        before = here;
        here = after;
    }
    return brackets;
}

// How far the place of a touch at `bottom` is known, where the gap is 0
// within `rounding`: as far as the gap stays within it, read as a parabola
// through the bottom and the steeper of the bracket's ends, a and b, where
// the gap is ga and gb. 0 where neither end tells.
inline double touchKnownTo(double a, double ga, double b, double gb, double bottom, double rounding)
{
    double bend = 0;
    if (a != bottom)
        bend = std::max(bend, std::abs(ga) / ((a - bottom) * (a - bottom)));
    if (b != bottom)
        bend = std::max(bend, std::abs(gb) / ((b - bottom) * (b - bottom)));
    return bend > 0 ? std::sqrt(rounding / bend) : 0;
}

// Whether one of the meetings `found` lies at u, within SamePlacePart of
// the stretch `width` wide searched for it (`placeOf` gives a meeting's
// place along the search): a meeting found already, not judged again.
template <typename Found, typename PlaceOf>
bool foundNear(const QVector<Found>& found, double u, double width, const PlaceOf& placeOf)
{
    return std::any_of(found.cbegin(), found.cend(),
        [&](const Found& known) { return std::abs(placeOf(known) - u) <= SamePlacePart * width; });
}

// What a search read at the last `Count` places, in a ring: the place a
// root or valley search ends at is one it read last, or nearly, and the
// judgements of a meeting read the ends of its bracket again. A place is
// the same double, -0 told from 0 (1/x has a value at each).
template <typename Values, int Count> class KeptPlaces
{
public:
    // The values kept for u; null where none are.
    const Values* find(double u) const
    {
        const int kept = std::min(m_count, Count);
        for (int i = 0; i < kept; ++i) {
            if (m_kept[i].u == u && std::signbit(m_kept[i].u) == std::signbit(u))
                return &m_kept[i].values;
        }
        return nullptr;
    }
    void keep(double u, const Values& values) { m_kept[m_count++ % Count] = { u, values }; }

private:
    struct Kept {
        double u = 0;
        Values values;
    };
    std::array<Kept, Count> m_kept {};
    int m_count = 0;
};

// The place of a meeting found at u and known to `knownTo`: the simplest
// number that near, where the reading there (`at`, with `defined()`) is no
// farther from 0 by `size` than at u; u itself otherwise. `there` is set to
// the reading at the place returned.
template <typename At, typename Size, typename Reading>
double simplestMeetingPlace(double u, double knownTo, const At& at, const Size& size, Reading& there)
{
    there = at(u);
    if (!(knownTo > 0))
        return u;
    const double simplest = SimplestBetween(u - knownTo, u + knownTo);
    if (simplest == u)
        return u;
    const Reading atSimplest = at(simplest);
    if (!atSimplest.defined() || !(std::abs(size(atSimplest)) <= std::abs(size(there))))
        return u;
    there = atSimplest;
    return simplest;
}

} // namespace GapBrackets
