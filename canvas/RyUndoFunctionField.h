#pragma once

#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndoRec.h"
#include "function/RyOptionFunction4.h"

// The record of one field of a function's options changed in place (a
// display switch, the slope-line size). It names the field by page, function
// index and member, never by address: the function editor's undo replaces
// the page's function list, and painting a page with inequalities appends
// and removes boundary relations, so a pointer into the list would dangle.
// Undo and redo swap the field with the copy; when the index no longer
// names a function of the page they do nothing. The page owns the undo
// stack, so it outlives the record.
template <typename Value> class RyUndoFunctionField : public RyUndoRec
{
public:
    // Copies the field's present value; build it before the change.
    RyUndoFunctionField(RyGraphWidget* page, int function, Value RyOptionFunction4::*field)
        : page(page)
        , function(function)
        , field(field)
    {
        if (Value* live = _live())
            copy = *live;
    }

    void Report(QString& text) override
    {
        text += QStringLiteral("UndoFunctionField %1 %2 \r\n").arg(undoReportAddress(page)).arg(function);
    }
    void Undo() override { _swap(); }
    void Redo() override { _swap(); }

    RyGraphWidget* page; // not owned
    int function;
    Value RyOptionFunction4::*field;
    Value copy {};

private:
    Value* _live() const
    {
        if (!page || function < 0 || function >= page->functions().size())
            return nullptr;
        return &(page->functions()[function].options.*field);
    }
    void _swap()
    {
        if (Value* live = _live()) {
            const Value previous = *live;
            *live = copy;
            copy = previous;
        }
    }
};
