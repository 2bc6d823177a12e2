// Which way an entry is drawn, and the questions answered alike for both
// ways but where they meet another entry (plot/RyLocusMeetings.cpp).

#include "plot/RyLocus.h"

#include "function/RyFunction5.h"
#include "function/RyNumericAnalysis.h"
#include "plot/LinesOfOneVariable.h"
#include "plot/RyImplicitGrid.h"

#include <cmath>

namespace
{

// The kind alone decides, except that a polar surface is also asked for its polar flag. A kind
// with no case here falls to Unread, which keeps it out of the crossings.
RyLocus::Reading readingOf(const RyFunction5& function)
{
    switch (function.components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE:
    case FT_POLAR:
    case FT_INVERSEPOLAR:
    case FT_PARAMETRIC:
        return RyLocus::AlongParameter;
    case FT_POLARSURFACE:
        // A polar surface holds a curve r = f(θ) where the page draws it in
        // the plane.
        return function.components.polar ? RyLocus::AlongParameter : RyLocus::Unread;
    case FT_RELATION:
        return RyLocus::Traced;
    default:
        return RyLocus::Unread;
    }
}

} // namespace

RyLocus::RyLocus(const RyFunction5& function)
    : m_function(function)
{
}

RyLocus::Reading RyLocus::reading() const
{
    // Classified once per locus: if the function's kind changed afterwards, this object would go
    // on answering with the old reading.
    if (!m_readingKnown) {
        m_reading = readingOf(m_function);
        m_readingKnown = true;
    }
    return m_reading;
}

bool RyLocus::takesPartInCrossings() const
{
    return reading() != Unread;
}

bool RyLocus::HasValueAt(RyPoint p) const
{
    switch (m_function.components.GetType()) {
    case FT_CARTESIAN:
        return RyNumericAnalysis(m_function).HasValueAtPlace(p.x);
    case FT_INVERSE:
        return RyNumericAnalysis(m_function).HasValueAtPlace(p.y);
    case FT_RELATION:
        return HasValue(m_function.RelationValue(p));
    default:
        // Unread kinds land here too and answer true without evaluating anything.
        return true;
    }
}

bool RyLocus::Holds(RyPoint p, bool sense) const
{
    return m_function.RelationHoldsAt(p, sense);
}

RyPointSearchResult RyLocus::Points(const RyDisplayList* samples, QVector<RyPointOfInterest> known) const
{
    // Only one branch runs, so `known` is moved from once. For a traced relation its points stay
    // at the front of the result, and are all of it when no line is listed.
    if (reading() != Traced)
        return RyPointSearch(m_function, samples, std::move(known)).Run();
    RyPointSearchResult found;
    found.points = std::move(known);
    bool alongX = false;
    // The call to readsOneCoordinate fills `alongX`, so it has to come before _listLines is given
    // it.
    if (m_function.isValid && samples && m_function.readsOneCoordinate(alongX))
        _listLines(*samples, alongX, found.points);
    return found;
}

void RyLocus::_listLines(const RyDisplayList& samples, bool alongX, QVector<RyPointOfInterest>& points) const
{
    const QVector<RyDisplayEntry>& entries = samples.entries;
    for (int i = 0; i < entries.size(); ++i) {
        // Only a raised pen starts a run: with penUp at entries 0 and 3 of five, the runs are 0 to
        // 2 and 3 to 4.
        if (!entries.at(i).penUp)
            continue;
        // Each run is one line, across the window from its first sample to
        // its last, one grid cell apart.
        const RyPoint& first = entries.at(i).point;
        const double at = alongX ? first.x : first.y;
        const double across = alongX ? first.y : first.x;
        int last = i;
        while (last + 1 < entries.size() && !entries.at(last + 1).penUp)
            ++last;
        const RyPoint& end = entries.at(last).point;
        // The run's length is measured along the line, from -5 to 5 giving 10 / Cells; a run of a
        // single sample gives 0.
        const double reach = std::abs((alongX ? end.y : end.x) - across) / RyImplicitGrid::Cells;
        // Moves across the line, through the coordinate the relation reads, while the other stays
        // at the run's first sample.
        const auto g = [this, alongX, across](double t) {
            return m_function.RelationValue(alongX ? RyPoint(t, across) : RyPoint(across, t));
        };
        const double knownTo = LinesOfOneVariable::KnownTo(g, at, reach);
        const RyPoint place = alongX ? RyPoint(at, 0) : RyPoint(0, at);
        // A refusal ends the listing but keeps the lines already added. It must return before
        // last() is written to, which would otherwise alter an earlier point.
        if (!AppendPointOfInterest(points, place, alongX ? POI_X_INTERCEPT_OF_X_CURVE : POI_Y_INTERCEPT,
                RyFunction5::MaxPointsOfInterest))
            return;
        points.last().knownTo = alongX ? RyPoint(knownTo, 0) : RyPoint(0, knownTo);
    }
}
