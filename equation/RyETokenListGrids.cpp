// The grid passes of RyETokenList: the entry dialogs' notation of columns
// and bounds read (FindEntryNotation), and runs of columns built into
// matrices (MakeMatricies).

#include "equation/RyETokenList.h"

#include "equation/BlankOperands.h"
#include "equation/LogicalBracket.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/StructurePass.h"

namespace
{

// The matrix for the run of columns and blanks from i to t, or null when
// the run is too large for a matrix.
RyEToken* buildMatrix(const RyETokenList& list, int i, int t, RyETokenFactory* factory)
{
    int deepest = 0;
    int columns = 0;
    for (int k = i; k <= t; ++k) {
        const RyEToken* token = list.GetAt(k);
        if (token && token->type == TK_COLUMN) {
            ++columns;
            deepest = qMax(deepest, token->ColumnDepth());
        }
    }
    // The typesetting lays a matrix out in fixed tables; a larger one would
    // not fit them.
    if (columns > RyEToken::MatrixTableSize || deepest > RyEToken::MatrixTableSize)
        return nullptr;

    RyEToken* matrix = factory->Create(TK_MATRIX);
    for (int k = i; k <= t; ++k) {
        RyEToken* token = list.GetAt(k);
        if (!token)
            continue;
        if (token->type != TK_COLUMN) {
            matrix->firstList.Add(token); // a blank between two columns
            continue;
        }
        const int depth = token->ColumnDepth();
        for (int row = 0; row < depth; ++row) {
            RyEToken* cell = token->GetColumnRow(row);
            matrix->firstList.Add(cell ? cell : newBrackets(factory, QString()));
        }
        for (int row = depth; row < deepest; ++row)
            matrix->firstList.Add(newBrackets(factory, QString()));
    }
    return matrix;
}

// The last position of the run of blanks and columns after i.
int matrixRunEnd(const RyETokenList& list, int i)
{
    int t = i;
    for (;;) {
        const RyETokenTypes next = list.TokenAt(t + 1);
        if (!isBlank(next) && next != TK_COLUMN)
            return t;
        ++t;
    }
}

bool isEntryBlank(RyETokenTypes type)
{
    return type == TK_SPACE || type == TK_NOSPACE;
}

// The closing bracket of a grid of the entry dialogs after its columns.
bool closesGrid(const RyEToken* opening, const RyEToken* closing)
{
    if (!closing || closing->type != TK_CLOSE)
        return false;
    const QString& open = opening->text;
    const QString& close = closing->text;
    return (open == QLatin1String("[") && close == QLatin1String("]"))
        || (open == QLatin1String("(") && close == QLatin1String(")"))
        || (open == QLatin1String("{") && close == QLatin1String("#"));
}

// The flat list with the closing bracket of every opening one, found once
// so that the entry notation is read in one pass however deep the brackets.
struct MatchedList {
    explicit MatchedList(const RyETokenList& tokens)
        : list(tokens)
        , closing(tokens.count(), -1)
        , outside(tokens.count(), false)
    {
        QVarLengthArray<int, 32> open;
        for (int i = 0; i < tokens.count(); ++i) {
            const RyETokenTypes type = tokens.TokenAt(i);
            if (type == TK_OPEN) {
                outside[i] = open.isEmpty();
                open.append(i);
            } else if (type == TK_CLOSE && !open.isEmpty()) {
                closing[open.last()] = i;
                open.removeLast();
                outside[i] = open.isEmpty();
            }
        }
    }
    RyETokenTypes type(int i) const { return list.TokenAt(i); }

    const RyETokenList& list;
    QVector<int> closing; // -1 for an unclosed opening and for other tokens
    // Brackets of a pair that stands in no other pair. The notation is read
    // there only: inside a group the big operators read the separator as the
    // divider of their limits.
    QVector<bool> outside;
};

// Reads the columns of a grid from i (after its opening bracket and, for a
// brace, its two blanks): each column an optional separator, then cells,
// each a bracket group, joined by separators, then two blanks. Answers the
// position after the last column, or -1 when the tokens are no such columns
// or no column stands there. The separators and cell brackets read are
// collected for the caller.
int readGridColumns(
    const MatchedList& m, int i, QVarLengthArray<int, 32>& separators, QVarLengthArray<int, 32>& cellBrackets)
{
    int columns = 0;
    while (m.type(i) == TK_OPEN || m.type(i) == TK_SEPARATOR) {
        if (m.type(i) == TK_SEPARATOR) {
            // A column whose first cell stands below the top row.
            separators.append(i);
            ++i;
        }
        for (;;) {
            if (m.type(i) != TK_OPEN || m.closing.at(i) < 0)
                return -1;
            cellBrackets.append(i);
            cellBrackets.append(m.closing.at(i));
            i = m.closing.at(i) + 1;
            if (m.type(i) != TK_SEPARATOR)
                break;
            separators.append(i);
            ++i;
        }
        if (!isEntryBlank(m.type(i)) || !isEntryBlank(m.type(i + 1)))
            return -1;
        i += 2;
        ++columns;
    }
    return columns > 0 ? i : -1;
}

// Whether a token ends a bound of "[F]lower,upper" outside brackets.
bool endsBound(RyETokenTypes type)
{
    return isEntryBlank(type) || type == TK_SEPARATOR || type == TK_CLOSE || type == TK_EQUAL
        || type == TK_GREATER || type == TK_LESS || type == TK_TAB || type == TK_ERROR;
}

// The end (exclusive) of a bound from i: bracket groups are taken whole, and
// the bound ends at a blank, a separator, a relation or a closing bracket
// outside them. -1 when a bracket of the bound is never closed.
int boundEnd(const MatchedList& m, int i)
{
    while (i < m.list.count() && !endsBound(m.type(i))) {
        if (m.type(i) == TK_OPEN) {
            if (m.closing.at(i) < 0)
                return -1;
            i = m.closing.at(i);
        }
        ++i;
    }
    return i;
}

// Whether the list can hold any entry notation: two blanks in a row (the
// end of a grid's column), or "]" followed by a separator later on. Most
// lines hold neither and are left at that.
bool mayHoldEntryNotation(const RyETokenList& list)
{
    bool squareClosing = false;
    for (int i = 0; i < list.count(); ++i) {
        const RyETokenTypes type = list.TokenAt(i);
        if (isEntryBlank(type) && isEntryBlank(list.TokenAt(i + 1)))
            return true;
        if (type == TK_CLOSE && list.GetAt(i)->text == QLatin1String("]"))
            squareClosing = true;
        else if (type == TK_SEPARATOR && squareClosing)
            return true;
    }
    return false;
}

} // namespace

void RyETokenList::FindEntryNotation(RyETokenFactory* factory)
{
    if (!factory || !mayHoldEntryNotation(*this))
        return;
    const MatchedList matched(*this);
    // Bounds move tokens; they are rebuilt after the walk, from the right so
    // that the positions found stay valid.
    QVarLengthArray<QPair<int, QPair<int, int>>, 4> bounds; // "]", separator, end
    for (int i = 0; i + 1 < count(); ++i) {
        RyEToken* token = GetAt(i);
        if (!token)
            continue;
        if (token->type == TK_OPEN) {
            if (!matched.outside.at(i))
                continue;
            int first = i + 1;
            if (token->text == QLatin1String("{")) {
                if (!isEntryBlank(TokenAt(first)) || !isEntryBlank(TokenAt(first + 1)))
                    continue;
                first += 2;
            }
            QVarLengthArray<int, 32> separators;
            QVarLengthArray<int, 32> cellBrackets;
            const int end = readGridColumns(matched, first, separators, cellBrackets);
            if (end < 0 || !closesGrid(token, GetAt(end)))
                continue;
            for (int s : separators)
                GetAt(s)->Reassign(TK_COLUMNBREAK, QStringLiteral("&"), QString());
            for (int b : cellBrackets)
                makeLogical(GetAt(b));
            i = end;
            continue;
        }
        if (token->type != TK_CLOSE || token->text != QLatin1String("]") || !matched.outside.at(i))
            continue;
        const int lowerEnd = boundEnd(matched, i + 1);
        if (lowerEnd <= i + 1 || TokenAt(lowerEnd) != TK_SEPARATOR)
            continue;
        const int upperEnd = boundEnd(matched, lowerEnd + 1);
        if (upperEnd <= lowerEnd + 1)
            continue;
        bounds.append({ i, { lowerEnd, upperEnd } });
        i = upperEnd - 1;
    }
    // "[F]lower,upper" becomes "[F](upper)&(lower)" in logical brackets: the
    // column's first row is the upper bound.
    for (int b = bounds.size() - 1; b >= 0; --b) {
        const int closing = bounds.at(b).first;
        const int separator = bounds.at(b).second.first;
        const int end = bounds.at(b).second.second;
        const QVector<RyEToken*> lower = tokens.mid(closing + 1, separator - closing - 1);
        const QVector<RyEToken*> upper = tokens.mid(separator + 1, end - separator - 1);
        RyEToken* columnBreak = GetAt(separator);
        columnBreak->Reassign(TK_COLUMNBREAK, QStringLiteral("&"), QString());
        QVector<RyEToken*> column;
        column.reserve(end - closing + 3);
        column << factory->Create(TK_OPEN) << upper << factory->Create(TK_CLOSE) << columnBreak
               << factory->Create(TK_OPEN) << lower << factory->Create(TK_CLOSE);
        tokens.remove(closing + 1, end - closing - 1);
        for (int k = 0; k < column.size(); ++k)
            tokens.insert(closing + 1 + k, column.at(k));
    }
}

void RyETokenList::MakeMatricies(int minimum, RyETokenFactory* factory)
{
    if (!factory)
        return;
    const int m = qBound(0, minimum, 1);

    // A column's rows are searched before the column itself becomes part of
    // a matrix, so this pass keeps its own stack of lists being walked.
    struct Frame {
        RyETokenList* list;
        int i;
        int stage; // 0: search the first child list, 1: the second, 2: the token itself
        int plainUntil; // positions up to here belong to a run left as columns
    };
    QVarLengthArray<Frame, 32> stack;
    stack.append(Frame { this, 0, 0, -1 });
    while (!stack.isEmpty()) {
        Frame& frame = stack.last();
        RyETokenList& list = *frame.list;
        if (frame.i >= list.count()) {
            stack.removeLast();
            continue;
        }
        RyEToken* token = list.GetAt(frame.i);
        if (frame.stage == 0) {
            frame.stage = 1;
            if (token && !token->firstList.isEmpty())
                stack.append(Frame { &token->firstList, 0, 0, -1 });
            continue;
        }
        if (frame.stage == 1) {
            frame.stage = 2;
            if (token && !token->secondList.isEmpty())
                stack.append(Frame { &token->secondList, 0, 0, -1 });
            continue;
        }
        if (token && token->type == TK_COLUMN && frame.i > frame.plainUntil) {
            const int t = matrixRunEnd(list, frame.i);
            if (t - frame.i >= m) {
                if (RyEToken* matrix = buildMatrix(list, frame.i, t, factory)) {
                    removeRange(list, frame.i + 1, t);
                    list.SetAt(frame.i, matrix);
                } else {
                    frame.plainUntil = t;
                }
            }
        }
        frame.i += 1;
        frame.stage = 0;
    }
}

RyEToken* RyEToken::GetColumnRow(int n) const
{
    if (type != TK_COLUMN || n < 0)
        return nullptr;
    const RyEToken* column = this;
    for (;;) {
        if (n == 0)
            return column->firstList.GetAt(0);
        RyEToken* rest = column->secondList.GetAt(0);
        if (!rest || rest->type != TK_COLUMN)
            return rest; // the last row, whatever n is
        column = rest;
        --n;
    }
}
