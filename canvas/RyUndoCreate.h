#pragma once

#include "canvas/RyUndoRec.h"

// The record of an object added to an owning list (an overlay or an
// annotation). Undo moves the object to the list's deleted half, redo back to
// the end of its active half; the list keeps owning it either way. Object and
// List are the object's type and its list's, which offers MovePtrToDeleted
// and MovePtrToActive for such objects.
template <typename Object, typename List> class RyUndoCreate : public RyUndoRec
{
public:
    RyUndoCreate(List* owner, Object* created)
        : list(owner)
        , object(created)
    {
    }
    ~RyUndoCreate() override
    {
        if (ownsObject)
            delete object;
    }
    RyUndoCreate(const RyUndoCreate&) = delete;
    RyUndoCreate& operator=(const RyUndoCreate&) = delete;

    void Report(QString& text) override
    {
        text += QStringLiteral("UndoCreate %1 \r\n").arg(undoReportAddress(object));
    }
    void Undo() override
    {
        if (list && object)
            list->MovePtrToDeleted(object);
    }
    void Redo() override
    {
        if (list && object)
            list->MovePtrToActive(object);
    }

    List* list; // not owned
    Object* object; // owned by the list, or by the record when ownsObject
    bool ownsObject = false;
};
