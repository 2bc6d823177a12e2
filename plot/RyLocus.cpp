// Which way an entry is drawn, and the questions answered alike for both
// ways but where they meet another entry (plot/RyLocusMeetings.cpp).

#include "plot/RyLocus.h"

#include "function/RyFunction5.h"
#include "function/RyNumericAnalysis.h"

namespace
{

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
        return true;
    }
}

bool RyLocus::Holds(RyPoint p, bool sense) const
{
    return m_function.RelationHoldsAt(p, sense);
}
