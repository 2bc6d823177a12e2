/*
 * Applies page-wide and single-overlay operations to the active overlays of one kind, leaving
 * geometry and hit testing to the overlays' virtual methods. Position in the active half is both
 * paint order and the index callers pass, so removing an overlay shifts the later indices. The
 * selected flags set here are what a later deletion reads.
 */
#include "canvas/RyGraphOverlayList.h"

#include "canvas/RyUndo.h"
#include "canvas/RyUndoDelete.h"

void RyGraphOverlayList::Draw(
    QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool hidden)
{
    // Passes false for provisional because overlays in the list are already placed.
    for (RyGraphOverlay* overlay : m_active)
        overlay->Draw(painter, plane, constants, zoom, false, hidden);
}

void RyGraphOverlayList::RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants)
{
    for (RyGraphOverlay* overlay : m_active)
        overlay->RegeneratePoints(page, constants);
}

void RyGraphOverlayList::MoveBy(int i, double dx, double dy, double dz)
{
    if (RyGraphOverlay* overlay = at(i))
        overlay->MoveBy(dx, dy, dz);
}

void RyGraphOverlayList::MoveTo(int i, RyAllFormatPoint from, RyAllFormatPoint to, double zoom)
{
    if (RyGraphOverlay* overlay = at(i))
        overlay->MoveTo(from, to, zoom);
}

int RyGraphOverlayList::AtPoint(RyAllFormatPoint& pointer, RyPlane5* plane)
{
    // Searches backwards because Draw paints forwards: with overlays 0 and 2 both under the
    // pointer, 2 is answered.
    for (int i = m_active.size() - 1; i >= 0; --i) {
        if (m_active[i]->AmIClose(pointer, plane))
            return i;
    }
    return -1;
}

void RyGraphOverlayList::SetSelect(int i, bool on)
{
    if (RyGraphOverlay* overlay = at(i))
        overlay->selected = on;
}

void RyGraphOverlayList::ClearSelection()
{
    for (RyGraphOverlay* overlay : m_active)
        overlay->selected = false;
}

void RyGraphOverlayList::SelectAll()
{
    for (RyGraphOverlay* overlay : m_active)
        overlay->selected = true;
}

void RyGraphOverlayList::SelectRect(QRect rect)
{
    for (RyGraphOverlay* overlay : m_active)
        overlay->SelectRect(rect);
}

void RyGraphOverlayList::setSpace(RySpace3D* space)
{
    // Reaches only overlays active at the time of the call; one that joins later keeps its own
    // pointer.
    for (RyGraphOverlay* overlay : m_active)
        overlay->space = space;
}

RyPoint RyGraphOverlayList::ModifyPoint(int i, RyPoint point) const
{
    const RyGraphOverlay* overlay = at(i);
    return overlay ? overlay->ModifyPoint(point) : RyPoint(0, 0);
}

bool RyGraphOverlayList::ContainsConstant(QString name) const
{
    for (const RyGraphOverlay* overlay : m_active) {
        if (overlay->ContainsConstant(name))
            return true;
    }
    return false;
}

void RyGraphOverlayList::RemoveFn(int index, bool andAbove)
{
    // Removal shifts the next overlay into position i, so i advances only past a kept one. With
    // function indices 0, 2, 1, 3, RemoveFn(1, true) keeps 0 and appends 2, 1, 3 to the deleted
    // half in that order.
    for (int i = 0; i < m_active.size();) {
        const qint32 function = m_active[i]->functionIndex;
        // Overlays without a function (-1) stay for any index from 0 up, even with andAbove.
        if (function == index || (andAbove && function > index))
            m_deleted.append(m_active.takeAt(i));
        else
            ++i;
    }
}

bool RyGraphOverlayList::DeleteSelected(RyUndo* undo)
{
    return deleteSelectedObjects<RyGraphOverlay>(
        this, undo, [](const RyGraphOverlay& overlay) { return overlay.selected; });
}
