/*
 * Turns a typed restriction into two bounds with end kinds, ready to be drawn on a number line.
 * Set first resets the record to the whole line, then lets a relation in one variable narrow it,
 * then an interval, whose bounds replace what came before. Validity is settled last, from all the
 * readings together. Comparison and debug output work on the finished record.
 */
#include "function/RyNumberLine1.h"
#include "function/ExecuteTextTokenizer.h"

#include "equation/RyEquation6.h"
#include "function/DomainReading.h"
#include "function/RyFunction5.h"

void RyNumberLine1::Set(QString newText)
{
    // A record can be set again, so each result field starts afresh; constantSet is kept and has
    // to be in place before the call.
    text = newText;
    valid = true;
    low = -100000;
    high = 100000;
    lowEnd = 1;
    highEnd = 1;
    oneVariable = false;
    complement = false;

    RyEquation6 parser;
    RyExecArray raw;
    // Held until the end, because the chain case below assigns valid outright and would overwrite
    // an earlier failure.
    const bool whole = String2RawExec(RyFunction5::ExecuteTextOf(parser, text, true), raw).whole;

    bool hasX = false, hasY = false;
    for (const RyExec& exec : qAsConst(raw.execs)) {
        hasX = hasX || exec.op == OP_X;
        hasY = hasY || exec.op == OP_Y;
    }
    // Exclusive or: "x < y" names both and "[1, 2)" neither, so the relation step is skipped for
    // them.
    oneVariable = hasX != hasY;
    if (oneVariable) {
        const RelationReading reading = ReadRelations(raw, OP_X, true, nullptr, constantSet);
        switch (reading.form) {
        case RelationReading::Single:
            // With x on the right only the order relations are read.
            if (reading.variableOnRight && (reading.op == OP_EQUAL || reading.op == OP_NOTEQUAL))
                break;
            switch (reading.op) {
            case OP_GREATER:
                // "x > 2" gives low 2 with end 7, while high stays 100000 with end 1.
                low = reading.value;
                lowEnd = 7;
                break;
            case OP_GREATEREQUAL:
                low = reading.value;
                lowEnd = 6;
                break;
            case OP_LESS:
                high = reading.value;
                highEnd = 7;
                break;
            case OP_LESSEQUAL:
                high = reading.value;
                highEnd = 6;
                break;
            case OP_EQUAL:
                low = high = reading.value;
                lowEnd = highEnd = 6;
                break;
            default: // ≠
                low = high = reading.value;
                lowEnd = highEnd = 7;
                complement = true;
                break;
            }
            break;
        case RelationReading::Chain:
            low = reading.low;
            lowEnd = reading.lowEnd;
            high = reading.high;
            highEnd = reading.highEnd;
            valid = reading.ordered;
            break;
        case RelationReading::Unreadable:
            valid = false;
            break;
        }
    }

    IntervalBounds bounds;
    if (ReadIntervalBounds(raw, nullptr, constantSet, bounds)) {
        ReadIntervalEnds(text, false, lowEnd, highEnd);
        if (bounds.lowRead)
            low = bounds.low;
        if (bounds.highRead)
            high = bounds.high;
        // Both bounds must be read; one that was not keeps its earlier value.
        valid = valid && bounds.lowRead && bounds.highRead;
    }
    // A bound read in part would mark another number.
    valid = valid && whole;
}

// The text counts too, so "x>2" and "x > 2" differ despite equal bounds; constantSet is not
// compared.
bool RyNumberLine1::operator==(const RyNumberLine1& other) const
{
    return text == other.text && valid == other.valid && low == other.low && high == other.high
        && lowEnd == other.lowEnd && highEnd == other.highEnd && oneVariable == other.oneVariable
        && complement == other.complement;
}

QDebug operator<<(QDebug debug, const RyNumberLine1& line)
{
    // Restores the caller's spacing setting, which nospace() changes, on return.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyNumberLine1(" << line.text << ", " << (line.valid ? "valid" : "invalid") << ", "
                    << line.low << " (end " << line.lowEnd << ") to " << line.high << " (end " << line.highEnd
                    << ")" << (line.complement ? ", complement" : "") << ")";
    return debug;
}
