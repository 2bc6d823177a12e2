#pragma once

#include "canvas/RyUndo.h"
#include "canvas/RyUndoRec.h"

#include <QVector>

// The record of an object removed from an owning list: the object went to the
// list's deleted half. Undo brings it back to the end of the active half, redo
// removes it again; the list keeps owning it either way.
template <typename Object, typename List> class RyUndoDelete : public RyUndoRec
{
public:
    RyUndoDelete(List* owner, Object* deleted)
        : list(owner)
        , object(deleted)
    {
    }

    void Undo() override
    {
        if (list && object)
            list->MovePtrToActive(object);
    }
    void Redo() override
    {
        if (list && object)
            list->MovePtrToDeleted(object);
    }

    List* list; // not owned
    Object* object; // not owned: the list owns it
};

// Moves every object of the list's active half that `isSelected` accepts to
// the end of its deleted half, in order, with one delete record per object
// for the group the caller opened on `undo` (a record the stack does not take
// is dropped again). True when the active half was not empty.
template <typename Object, typename List, typename IsSelected>
bool deleteSelectedObjects(List* list, RyUndo* undo, IsSelected isSelected)
{
    const QVector<Object*> active = list->activeHalf();
    for (Object* object : active) {
        if (!isSelected(*object))
            continue;
        if (undo) {
            auto* record = new RyUndoDelete<Object, List>(list, object);
            if (!undo->AddRec(record))
                delete record;
        }
        list->MovePtrToDeleted(object);
    }
    return !active.isEmpty();
}
