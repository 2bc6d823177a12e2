/*
 * Keeps edits as records on two lists used as stacks, taking from the end of one and appending to
 * the other, so a group's order reverses on undo and is restored on redo. Group numbers mark where
 * a step ends. The caller opens a mode, fetches records until null, runs each record's Undo or
 * Redo itself, then closes the mode, which moves the numbering on.
 */
#include "canvas/RyUndo.h"

#include "canvas/RyUndoRec.h"

RyUndo::~RyUndo()
{
    DeleteRedoList();
    DeleteUndoList();
    qDeleteAll(m_spent);
}

int RyUndo::OpenNew()
{
    if (_anyOpen())
        return 1;
    m_newOpen = true;
    m_recordCount = 0;
    ++m_undoGroup;
    DeleteRedoList();
    return 0;
}

bool RyUndo::AddRec(RyUndoRec* record)
{
    if (!m_newOpen || !record)
        return false;
    record->group = m_undoGroup;
    m_undoList.append(record);
    ++m_recordCount;
    return true;
}

int RyUndo::CloseNew()
{
    if (!m_newOpen)
        return 2;
    m_newOpen = false;
    // Gives back the number OpenNew took, so the numbering keeps no gap; the redo records are gone
    // all the same.
    if (m_recordCount == 0)
        --m_undoGroup;
    return 0;
}

int RyUndo::OpenForUndo()
{
    if (_anyOpen())
        return 1;
    m_undoOpen = true;
    // Even with answer 4 the undo mode is open, so CloseForUndo must follow before another mode
    // can open.
    return m_undoGroup == 0 ? 4 : 0;
}

RyUndoRec* RyUndo::GetUndoRec()
{
    if (!m_undoOpen || m_undoList.isEmpty() || m_undoList.last()->group != m_undoGroup)
        return nullptr;
    RyUndoRec* record = m_undoList.takeLast();
    if (m_redoDisabled) {
        // The caller still uses the returned pointer, so the record is kept rather than deleted.
        m_spent.append(record);
    } else {
        m_redoList.append(record);
        m_redoGroup = record->group;
    }
    return record;
}

int RyUndo::CloseForUndo()
{
    if (!m_undoOpen)
        return 2;
    m_undoOpen = false;
    // An undo of nothing leaves the numbering at 0: below it the next group
    // would be numbered 0 and could never be undone.
    if (m_undoGroup > 0)
        --m_undoGroup;
    return 0;
}

int RyUndo::OpenForRedo()
{
    if (!_anyOpen() && !m_redoDisabled)
        m_redoOpen = true;
    return 0;
}

RyUndoRec* RyUndo::GetRedoRec()
{
    if (!m_redoOpen || m_redoList.isEmpty() || m_redoDisabled || m_redoList.last()->group != m_redoGroup)
        return nullptr;
    RyUndoRec* record = m_redoList.takeLast();
    m_undoList.append(record);
    m_undoGroup = record->group;
    return record;
}

int RyUndo::CloseForRedo()
{
    if (m_redoOpen) {
        m_redoOpen = false;
        // After group 2 is redone this becomes 3, the number the next GetRedoRec must match.
        ++m_redoGroup;
    }
    return 0;
}

int RyUndo::GetNumRedo() const
{
    // With groups 3 and 2 of three undone, this gives 2 - 1 = 1, not 2.
    return m_redoList.isEmpty() ? 0 : m_redoGroup - m_undoGroup;
}

void RyUndo::ClearUndo()
{
    DeleteUndoList();
    m_newOpen = m_undoOpen = m_redoOpen = false;
    m_undoGroup = 0;
    m_redoGroup = 0;
    DeleteRedoList();
}

QString RyUndo::UndoReport() const
{
    QString text;
    for (RyUndoRec* record : m_undoList)
        record->Report(text);
    return text;
}

void RyUndo::DeleteLastRec()
{
    if (m_undoList.isEmpty() || m_undoList.last()->group != m_undoGroup)
        return;
    delete m_undoList.takeLast();
    // The numbering goes back only when the group has no record left, so that
    // the records still on the list stay numbered 1 to the newest group.
    const bool groupLeft = !m_undoList.isEmpty() && m_undoList.last()->group == m_undoGroup;
    if (!groupLeft && m_undoGroup > 0)
        --m_undoGroup;
}

void RyUndo::DeleteUndoList()
{
    qDeleteAll(m_undoList);
    m_undoList.clear();
}

void RyUndo::DeleteRedoList()
{
    qDeleteAll(m_redoList);
    m_redoList.clear();
}
