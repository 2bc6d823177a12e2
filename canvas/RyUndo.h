#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class RyUndoRec;

// The undo stack of one document page. Every edit is one group: OpenNew, one
// or more AddRec, CloseNew. Undo and redo take or give back one whole group:
// its records are undone newest first and redone in the order they were
// added. The stack owns every record it has taken; a record never owns the
// object it refers to, so destroying the stack destroys records only.
//
// At most one of three modes is open at a time: a new group, an undo or a
// redo. Result codes: 0 done, 1 another mode is open, 2 the mode to be closed
// is not open, 4 nothing to undo.
class RyUndo
{
public:
    RyUndo() = default;
    RyUndo(const RyUndo&) = delete;
    RyUndo& operator=(const RyUndo&) = delete;
    ~RyUndo();

    // Opens a new group and deletes every redo record (the redo history ends
    // here). 1 with any mode open, nothing changed.
    int OpenNew();
    // Appends the record to the open group, stamped with its number; the
    // stack owns it from now on. True when taken; false, and the record stays
    // the caller's, when no group is open or the record is null.
    bool AddRec(RyUndoRec* record);
    // Closes the group; a group without records leaves no trace in the
    // numbering. 2 when no group is open.
    int CloseNew();

    // Opens an undo: 1 with any mode open; otherwise the undo is open and the
    // answer is 4 when there is nothing to undo, else 0.
    int OpenForUndo();
    // The next record of the group being undone, moved to the redo list; null
    // at the end of the group or with no undo open. The stack keeps owning it.
    RyUndoRec* GetUndoRec();
    // 2 when no undo is open.
    int CloseForUndo();

    // Opens a redo when no mode is open and redo is on. Always 0.
    int OpenForRedo();
    // The next record of the group being redone, moved back to the undo list;
    // null at the end of the group, with no redo open or with redo off.
    RyUndoRec* GetRedoRec();
    // Always 0.
    int CloseForRedo();

    // The number of groups that can be undone.
    int GetNumUndo() const { return m_undoGroup; }
    // Above 0 when something can be redone; callers only compare it with 0.
    int GetNumRedo() const;

    // Deletes every record, closes every mode and starts the numbering anew.
    void ClearUndo();
    // Off: undone records go to no redo list and nothing can be redone.
    void SetRedoMode(bool on) { m_redoDisabled = !on; }
    // The report lines of every record that can be undone, oldest first.
    QString UndoReport() const;
    // Deletes the newest record when it belongs to the newest group; a group
    // left without records no longer counts.
    void DeleteLastRec();
    void DeleteUndoList();
    void DeleteRedoList();

    bool isNewOpen() const { return m_newOpen; }
    bool isUndoOpen() const { return m_undoOpen; }
    bool isRedoOpen() const { return m_redoOpen; }
    int recordCount() const { return m_recordCount; }

private:
    bool _anyOpen() const { return m_newOpen || m_undoOpen || m_redoOpen; }

    bool m_newOpen = false;
    bool m_undoOpen = false;
    bool m_redoOpen = false;
    // Number of the newest group that can be undone; the groups on the undo
    // list are numbered 1 to m_undoGroup without gaps.
    qint32 m_undoGroup = 0;
    // Number of the group that the next redo takes.
    qint32 m_redoGroup = 0;
    // Records added to the open group.
    qint32 m_recordCount = 0;
    bool m_redoDisabled = false;
    // Owned, oldest first.
    QList<RyUndoRec*> m_undoList;
    // Owned; the record the next redo takes is last.
    QList<RyUndoRec*> m_redoList;
    // Owned: records undone while redo was off, which no list holds any more
    // but a caller may still be using; deleted with the stack.
    QList<RyUndoRec*> m_spent;
};
