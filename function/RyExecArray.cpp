#include "function/RyExecArray.h"

#include <algorithm>

RyExecArray& RyExecArray::operator=(const RyExecArray& other)
{
    execs = other.execs;
    kind = other.kind;
    return *this;
}

void RyExecArray::AddExec(RyOpCode op, double value)
{
    execs.append(RyExec(op, value));
}

void RyExecArray::InsertExec(RyOpCode op, int index)
{
    // An index outside the array would write outside it: it is clamped.
    execs.insert(qBound(0, index, execs.size()), RyExec(op, 0));
}

RyExecArray RyExecArray::Mid(int first, int last) const
{
    RyExecArray part;
    if (first < 0 || last < first || last >= execs.size())
        return part;
    part.execs = execs.mid(first, last - first + 1);
    return part;
}

void RyExecArray::Replace(int first, int last, RyExecArray other)
{
    if (first < 0 || last < first || first >= execs.size() || last >= execs.size())
        return;
    // Removed directly rather than by marking and compacting, so that
    // OP_DELETED marks a caller left elsewhere in the array stay where they are.
    QVector<RyExec> result;
    result.reserve(execs.size() - (last - first + 1) + other.execs.size());
    result.append(execs.mid(0, first));
    result.append(other.execs);
    result.append(execs.mid(last + 1));
    execs.swap(result);
}

void RyExecArray::Reset()
{
    execs.clear();
}

void RyExecArray::StripDeleted()
{
    const auto isDeleted = [](const RyExec& exec) { return exec.op == OP_DELETED; };
    if (std::none_of(execs.cbegin(), execs.cend(), isDeleted))
        return; // leaves the instructions shared and their prepared form valid
    QVector<RyExec> kept;
    kept.reserve(execs.size());
    for (const RyExec& exec : qAsConst(execs))
        if (exec.op != OP_DELETED)
            kept.append(exec);
    execs.swap(kept);
}

QString RyExecArray::GetExecuteString() const
{
    QString text;
    for (const RyExec& exec : execs)
        text += exec.ReportOp();
    return text;
}

QDebug operator<<(QDebug debug, const RyExecArray& array)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyExecArray(" << array.GetExecuteString() << ", pointListIndex "
                    << array.pointListIndex << (array.valid ? ", valid" : ", not valid") << ')';
    return debug;
}
