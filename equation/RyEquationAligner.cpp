#include "equation/RyEquationAligner.h"

#include "equation/RyEquation6.h"

#include <algorithm>

void RyEquationAligner::align()
{
    if (equations.size() < 2)
        return;
    for (RyEquation6* equation : qAsConst(equations)) {
        if (!equation)
            continue;
        equation->ClearDeltas();
        equation->FillTokenOffsetList(0);
    }
    _alignHelper();
    for (RyEquation6* equation : qAsConst(equations)) {
        if (!equation)
            continue;
        maxLeftGap = std::max(maxLeftGap, equation->leftGap);
        // Each gap goes before an index no larger than the previous one, so
        // a line reads: lead sign, its two gaps, left gap, left-hand side,
        // gap, main sign, gap, the rest.
        if (equation->mainAnchor.found()) {
            equation->AddDelta(equation->mainAnchor.index + 1, equation->afterGap);
            equation->AddDelta(equation->mainAnchor.index, equation->beforeGap);
            equation->AddDelta(equation->mainAnchor.gapIndex, equation->leftGap);
        }
        const int p = equation->leadAnchor.found() ? 1 : 0;
        equation->AddDelta(p, equation->leadSpaceGap);
        equation->AddDelta(p, equation->leadWidthGap);
    }
    for (RyEquation6* equation : qAsConst(equations)) {
        if (!equation)
            continue;
        equation->rootList.RecalcExtent();
        equation->measure = true;
    }
}

namespace
{

// Whether a line after the first with some text has a leading relation
// (`lead`) or a relation after its start (`main`).
struct LaterAnchors {
    bool lead = false;
    bool main = false;
};

LaterAnchors laterAnchors(const QList<RyEquation6*>& equations)
{
    LaterAnchors later;
    for (int i = 1; i < equations.size(); ++i) {
        const RyEquation6* equation = equations.at(i);
        if (!equation || equation->sourceText.isEmpty())
            continue;
        later.lead = later.lead || equation->leadAnchor.found();
        later.main = later.main || equation->mainAnchor.found();
    }
    return later;
}

// Continuation lines that begin with a relation sign line it up with the
// sign of the first line, where no later line has a relation after its
// start: their leading relation becomes their main one.
void leadAnchorsAsMain(const QList<RyEquation6*>& equations, LaterAnchors& later)
{
    const RyEquation6* first = equations.at(0);
    bool laterMain = false;
    for (int i = 1; i < equations.size(); ++i)
        laterMain = laterMain || (equations.at(i) && equations.at(i)->mainAnchor.found());
    if (laterMain || first->leadAnchor.found() || !first->mainAnchor.found() || !later.lead)
        return;
    for (int i = 1; i < equations.size(); ++i) {
        RyEquation6* equation = equations.at(i);
        if (!equation || !equation->leadAnchor.found() || equation->mainAnchor.found())
            continue;
        equation->mainAnchor = equation->leadAnchor;
        equation->mainAnchor.gapIndex = 0;
        equation->leadAnchor = RyEAnchor();
    }
    later.main = true;
    later.lead = false;
}

// The gaps that give every line's leading relation the width and the space
// after it of the widest; a line without one gets both whole.
void alignLeadAnchors(const QList<RyEquation6*>& equations)
{
    int leadWidth = 0;
    int leadSpace = 0;
    for (const RyEquation6* equation : equations) {
        if (!equation || !equation->leadAnchor.found())
            continue;
        leadWidth = std::max(leadWidth, equation->leadAnchor.width);
        leadSpace = std::max(leadSpace, equation->leadAnchor.spaceAfter);
    }
    if (leadWidth <= 0)
        return;
    for (RyEquation6* equation : equations) {
        if (!equation)
            continue;
        if (equation->leadAnchor.found()) {
            equation->leadWidthGap = leadWidth - equation->leadAnchor.width;
            equation->leadSpaceGap = leadSpace - equation->leadAnchor.spaceAfter;
        } else {
            equation->leadWidthGap = leadWidth;
            equation->leadSpaceGap = leadSpace;
        }
    }
}

// The gaps that put every line's main relation at the same x, with the
// same space before and after it as the line that has most.
void alignMainAnchors(const QList<RyEquation6*>& equations)
{
    int mainLeft = 0;
    int mainAfter = 0;
    int mainBefore = 0;
    for (const RyEquation6* equation : equations) {
        if (!equation || !equation->mainAnchor.found())
            continue;
        mainLeft = std::max(mainLeft, equation->mainAnchor.leftWidth);
        mainAfter = std::max(mainAfter, equation->mainAnchor.spaceAfter);
        mainBefore = std::max(mainBefore, equation->mainAnchor.spaceBefore);
    }
    for (RyEquation6* equation : equations) {
        if (!equation || !equation->mainAnchor.found())
            continue;
        if (mainAfter > 0)
            equation->afterGap = mainAfter - equation->mainAnchor.spaceAfter;
        if (mainBefore > 0)
            equation->beforeGap = mainBefore - equation->mainAnchor.spaceBefore;
        if (mainLeft > 0)
            equation->leftGap = mainLeft - equation->mainAnchor.leftWidth;
    }
}

} // namespace

void RyEquationAligner::_alignHelper()
{
    const RyEquation6* first = equations.value(0);
    if (!first)
        return;
    LaterAnchors later = laterAnchors(equations);
    leadAnchorsAsMain(equations, later);
    if (later.lead || first->leadAnchor.found())
        alignLeadAnchors(equations);
    if (later.main || first->mainAnchor.found())
        alignMainAnchors(equations);
}
