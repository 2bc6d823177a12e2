/*
 * Provides plain default behaviour for an overlay tied to a function by index, where -1 means
 * none.
 */
#include "canvas/RyGraphOverlay.h"

#include "core/Painting.h"

// A QObject cannot be copied, so the copy gets a fresh base without a parent; the selected and
// valid flags are not taken over.
RyGraphOverlay::RyGraphOverlay(const RyGraphOverlay& other)
    : QObject()
    , functionIndex(other.functionIndex)
    , boundingRect(other.boundingRect)
{
}

void RyGraphOverlay::Validate()
{
    valid = true;
    drawScale = 1.0;
}

void RyGraphOverlay::Clear()
{
    functionIndex = -1;
}

bool RyGraphOverlay::drawnSelected() const
{
    return selected && selectionMarksShown();
}

bool RyGraphOverlay::HasFunction() const
{
    return functionIndex != -1;
}

bool RyGraphOverlay::ContainsConstant(QString) const
{
    return false;
}

RyPoint RyGraphOverlay::ModifyPoint(RyPoint point) const
{
    return point;
}

void RyGraphOverlay::Reset()
{
    functionIndex = -1;
    valid = false;
    selected = false;
}
