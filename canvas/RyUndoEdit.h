#pragma once

#include "canvas/RyUndoRec.h"

// The record of a value changed in place: it holds a full copy of the other
// state of the value. The copy is taken when the record is built, so it must
// be built before the value changes. Undo and redo are the same swap of the
// live value and the copy. Value needs a default constructor and assignment.
template <typename Value> class RyUndoEdit : public RyUndoRec
{
public:
    explicit RyUndoEdit(Value* live)
        : target(live)
    {
        if (target)
            copy = *target;
    }

    void Report(QString& text) override
    {
        text += QStringLiteral("UndoEdit %1 \r\n").arg(undoReportAddress(target));
    }
    void Undo() override { _swap(); }
    void Redo() override { _swap(); }
    virtual void SetCopy(const Value& value) { copy = value; }

    Value copy;
    Value* target; // not owned

private:
    void _swap()
    {
        if (!target)
            return;
        Value previous;
        previous = *target;
        *target = copy;
        copy = previous;
    }
};
