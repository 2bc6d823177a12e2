#pragma once

#include "canvas/RyUndoRec.h"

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
