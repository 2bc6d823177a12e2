#pragma once

#include <QString>
#include <QtGlobal>

// One change on a graph page that the undo stack can take back and make
// again. A record refers to the live object or value it restores and never
// owns it; the undo stack owns the record once it has taken it.
class RyUndoRec
{
public:
    RyUndoRec() = default;
    RyUndoRec(const RyUndoRec&) = delete;
    RyUndoRec& operator=(const RyUndoRec&) = delete;
    virtual ~RyUndoRec() = default;

    // Appends this record's line of the stack's report (debugging output);
    // nothing by default.
    virtual void Report(QString& text);
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    // The undo group the record belongs to: -1 until RyUndo::AddRec stamps it.
    qint32 group = -1;
};

// The address of an object as the report lines write it: a signed decimal
// number without leading blanks or zeros.
QString undoReportAddress(const void* object);
