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

void RyEquationAligner::_alignHelper()
{
    RyEquation6* first = equations.value(0);
    if (!first)
        return;

    // Lines after the first with some text: do they have anchors?
    bool anyLead = false;
    bool anyMain = false;
    for (int i = 1; i < equations.size(); ++i) {
        const RyEquation6* equation = equations.at(i);
        if (!equation || equation->sourceText.isEmpty())
            continue;
        anyLead = anyLead || equation->leadAnchor.found();
        anyMain = anyMain || equation->mainAnchor.found();
    }

    // Continuation lines that begin with a relation sign line it up with the
    // sign of the first line.
    bool laterMain = false;
    for (int i = 1; i < equations.size(); ++i)
        laterMain = laterMain || (equations.at(i) && equations.at(i)->mainAnchor.found());
    if (!laterMain && !first->leadAnchor.found() && first->mainAnchor.found() && anyLead) {
        for (int i = 1; i < equations.size(); ++i) {
            RyEquation6* equation = equations.at(i);
            if (!equation || !equation->leadAnchor.found() || equation->mainAnchor.found())
                continue;
            equation->mainAnchor = equation->leadAnchor;
            equation->mainAnchor.gapIndex = 0;
            equation->leadAnchor = RyEAnchor();
        }
        anyMain = true;
        anyLead = false;
    }

    int leadWidth = 0;
    int leadSpace = 0;
    if (anyLead || first->leadAnchor.found()) {
        for (const RyEquation6* equation : qAsConst(equations)) {
            if (!equation || !equation->leadAnchor.found())
                continue;
            leadWidth = std::max(leadWidth, equation->leadAnchor.width);
            leadSpace = std::max(leadSpace, equation->leadAnchor.spaceAfter);
        }
    }

    int mainLeft = 0;
    if (anyMain || first->mainAnchor.found()) {
        int mainAfter = 0;
        int mainBefore = 0;
        for (const RyEquation6* equation : qAsConst(equations)) {
            if (!equation || !equation->mainAnchor.found())
                continue;
            mainLeft = std::max(mainLeft, equation->mainAnchor.leftWidth);
            mainAfter = std::max(mainAfter, equation->mainAnchor.spaceAfter);
            mainBefore = std::max(mainBefore, equation->mainAnchor.spaceBefore);
        }
        for (RyEquation6* equation : qAsConst(equations)) {
            if (!equation || !equation->mainAnchor.found())
                continue;
            if (mainAfter > 0)
                equation->afterGap = mainAfter - equation->mainAnchor.spaceAfter;
            if (mainBefore > 0)
                equation->beforeGap = mainBefore - equation->mainAnchor.spaceBefore;
        }
    }

    if (leadWidth > 0) {
        for (RyEquation6* equation : qAsConst(equations)) {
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

    if (mainLeft > 0) {
        for (RyEquation6* equation : qAsConst(equations)) {
            if (equation && equation->mainAnchor.found())
                equation->leftGap = mainLeft - equation->mainAnchor.leftWidth;
        }
    }
}
