#pragma once

#include "canvas/RyAllFormatPoint.h"
#include "canvas/RyGraphOverlay.h"
#include "canvas/RyObjectVector.h"

#include <QRect>
#include <QString>

class QPainter;
class RyConstantSet;
class RyGraphWidget;
class RyPlane5;
class RySpace3D;
class RyUndo;

// The operations the page and the input controller apply to a whole overlay
// list. Every loop visits the active half only; "overlay i" is the active
// overlay at position i. The concrete list of each overlay kind derives from
// it and deletes the overlays of both halves when it is destroyed; this base
// deletes none.
class RyGraphOverlayList : public RyObjectVector<RyGraphOverlay>
{
public:
    RyGraphOverlayList() = default;
    ~RyGraphOverlayList() override = default;

    // Draws every overlay, first to last (the last on top).
    virtual void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool hidden);
    virtual void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants);
    // Moves overlay i by a graph offset; nothing for an index out of range.
    virtual void MoveBy(int i, double dx, double dy, double dz);
    // Drags overlay i; nothing for an index out of range.
    virtual void MoveTo(int i, RyAllFormatPoint from, RyAllFormatPoint to, double zoom);

    // The index of the overlay under the pointer, the one drawn on top when
    // several are; -1 when none.
    int AtPoint(RyAllFormatPoint& pointer, RyPlane5* plane);
    // Nothing for an index out of range.
    void SetSelect(int i, bool on);
    void ClearSelection();
    void SelectAll();
    // Asks every overlay to select itself when it lies in the rectangle;
    // existing selections stay.
    void SelectRect(QRect rect);
    void setSpace(RySpace3D* space);
    // Overlay i's constraint of the point; (0, 0) for i = -1 or out of range.
    RyPoint ModifyPoint(int i, RyPoint point) const;
    // Whether any overlay's texts use the constant.
    bool ContainsConstant(QString name) const;
    // Moves every overlay of the function `index` (with `andAbove` also those
    // of any later function) to the deleted half, where the list keeps them.
    // The function indices of the others are not changed.
    void RemoveFn(int index, bool andAbove);
    // Moves every selected overlay, in order, to the end of the deleted half
    // (selected flags kept) and adds one delete record per overlay to the
    // group that the caller opened on `undo`. A record the stack does not
    // take (no group open) is dropped again. True when the active half was
    // not empty.
    bool DeleteSelected(RyUndo* undo);
};
