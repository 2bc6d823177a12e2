/*
 * Counts nested list walks so that runaway nesting can be cut off, and turns a matrix's flat cell
 * list and a column's chained rows into rows that an export can loop over.
 */
#include "equation/export/ExportWalk.h"

namespace
{

thread_local int nesting = 0;

} // namespace

ExportNestingGuard::ExportNestingGuard()
{
    ++nesting;
}

ExportNestingGuard::~ExportNestingGuard()
{
    --nesting;
}

bool ExportNestingGuard::tooDeep() const
{
    // The guard has already counted itself, so the 1500th nested walk still runs and the next one
    // is too deep.
    return nesting > ExportMaximumNesting;
}

ExportMatrixLayout exportMatrixLayout(const RyETokenList& cells)
{
    ExportMatrixLayout layout;
    const int count = cells.count();
    if (count > 0 && cells.TokenAt(0) == TK_BRACKETS)
        layout.columnStarts.append(0);
    int run = 0;
    int i = 0;
    while (i < count) {
        const RyETokenTypes type = cells.TokenAt(i);
        if (type == TK_SPACE) {
            // Two brackets, a space and two brackets give starts 0 and 3 and a rowCount of 2,
            // taken from the first column.
            layout.rowCount = qMax(layout.rowCount, run);
            run = 0;
            while (i < count && cells.TokenAt(i) == TK_SPACE)
                ++i;
            layout.columnStarts.append(i);
            continue;
        }
        if (type == TK_BRACKETS)
            ++run;
        ++i;
    }
    return layout;
}

QVector<const RyEToken*> ExportMatrixLayout::cellsOfRow(const RyETokenList& cells, int row) const
{
    QVector<const RyEToken*> rowCells;
    const int count = cells.count();
    for (const int start : columnStarts) {
        if (start >= count)
            continue;
        const RyEToken* cell = start + row < count ? cells.GetAt(start + row) : nullptr;
        rowCells.append(cell && cell->type != TK_SPACE ? cell : nullptr);
    }
    return rowCells;
}

QVector<const RyETokenList*> exportColumnRows(const RyEToken& column)
{
    // The pointers lead into the column's own tree and last only as long as it does.
    QVector<const RyETokenList*> rows;
    for (const RyEToken* row = &column; row && !row->firstList.isEmpty(); row = row->secondList.GetAt(0))
        rows.append(&row->firstList);
    return rows;
}
