/*
 * Turns the domain part of an entry into bounds, end kinds and an excluded value, and tests values
 * against them. ExtractDomain lets the variables named in the instructions decide between the
 * interval reader and the relation reader, both of which store bounds through _setLow and
 * _setHigh. Nothing but `variable` is reset first, so what a reader leaves alone keeps its earlier
 * value: start from a new object, and check `valid` before using the bounds.
 */
#include "function/RyFunctionDomain.h"

#include "function/DomainReading.h"
#include "function/RyExecArray.h"
#include "function/RyOptionFunction4.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Arguments farther apart than this, relative to their size, are different.
constexpr double SameValueTolerance = 1e-12;

} // namespace

// The tolerance is relative above size 1 and absolute below it: ten steps of 0.1 sum to
// 0.9999999999999999 and still meet 1. Infinities need their own test, since an infinite
// difference would lie within an infinite tolerance and make every finite value equal to them.
bool RyFunctionDomain::SameArgument(double a, double b)
{
    // A bound without end is the same only as itself.
    if (!std::isfinite(a) || !std::isfinite(b))
        return a == b;
    return std::abs(a - b) <= SameValueTolerance * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool RyFunctionDomain::Contains(double v) const
{
    if (std::isnan(v))
        return false;
    if (hasExcludedValue && SameArgument(v, excludedValue))
        return false;
    const bool onLow = SameArgument(v, low);
    const bool onHigh = SameArgument(v, high);
    // Comes before the range test, which takes a value on a bound as inside. For (2, 5] a v of 2 +
    // 1e-13 is refused although it exceeds 2, and 5 + 1e-13 is kept.
    if ((onLow && lowEnd == 7) || (onHigh && highEnd == 7))
        return false;
    return (onLow || v > low) && (onHigh || v < high);
}

bool RyFunctionDomain::operator==(const RyFunctionDomain& other) const
{
    return valid == other.valid && low == other.low && high == other.high && lowText == other.lowText
        && highText == other.highText && lowEnd == other.lowEnd && highEnd == other.highEnd
        && variable == other.variable && hasExcludedValue == other.hasExcludedValue
        && (!hasExcludedValue || excludedValue == other.excludedValue);
}

QDebug operator<<(QDebug debug, const RyFunctionDomain& domain)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyFunctionDomain(" << (domain.valid ? "valid" : "invalid") << ", " << domain.low
                    << " (" << domain.lowText << ", end " << domain.lowEnd << ") to " << domain.high << " ("
                    << domain.highText << ", end " << domain.highEnd << "), variable " << domain.variable;
    if (domain.hasExcludedValue)
        debug << ", without " << domain.excludedValue;
    debug << ")";
    return debug;
}

int IdentifyVariable(const RyExecArray& raw)
{
    int found = 0;
    for (const RyExec& exec : raw.execs) {
        switch (exec.op) {
        case OP_X:
        case OP_Y:
        case OP_Z:
        case OP_R:
        case OP_T:
        case OP_THETA:
        case OP_PHI:
            if (found != 0 && found != exec.op)
                return 14;
            found = exec.op;
            break;
        default:
            break;
        }
    }
    return found;
}

void RyFunctionDomain::ExtractDomain(
    QString text, RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options, bool reorder)
{
    variable = IdentifyVariable(raw);
    if (variable == 0)
        TestForBracketDomain(text, raw, plane, options, reorder);
    else if (variable == 14)
        valid = false;
    else
        TestForNonBracketDomain(raw, plane, options);
}

void RyFunctionDomain::_setLow(double value, qint32 end)
{
    low = value;
    // The text comes from the evaluated number, not from what was typed.
    lowText = RyC(value, -1);
    lowEnd = end;
}

void RyFunctionDomain::_setHigh(double value, qint32 end)
{
    high = value;
    highText = RyC(value, -1);
    highEnd = end;
}

void RyFunctionDomain::TestForBracketDomain(
    QString text, RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options, bool reorder)
{
    IntervalBounds bounds;
    if (!ReadIntervalBounds(raw, plane, options ? options->constantSet : nullptr, bounds))
        return;
    qint32 openingEnd = 0, closingEnd = 0;
    ReadIntervalEnds(text, true, openingEnd, closingEnd);
    if (bounds.lowRead)
        _setLow(bounds.low, openingEnd);
    else {
        // Number and text keep their earlier values; only the end kind is recorded.
        valid = false;
        lowEnd = openingEnd;
    }
    if (bounds.highRead)
        _setHigh(bounds.high, closingEnd);
    else {
        valid = false;
        highEnd = closingEnd;
    }
    // Text and end kind move with their bound: (5, 2] becomes 2 closed to 5 open.
    if (reorder && low > high) {
        std::swap(low, high);
        std::swap(lowText, highText);
        std::swap(lowEnd, highEnd);
    }
}

void RyFunctionDomain::TestForNonBracketDomain(RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options)
{
    const RelationReading reading
        = ReadRelations(raw, variable, false, plane, options ? options->constantSet : nullptr);
    switch (reading.form) {
    case RelationReading::Single:
        // The operator counts as standing after the variable. Only one side is written: on a new
        // domain x > 3 gives low 3 with an open end and leaves high at 10000000 with end kind 1.
        switch (reading.op) {
        case OP_GREATER:
            _setLow(reading.value, 7);
            break;
        case OP_GREATEREQUAL:
            _setLow(reading.value, 6);
            break;
        case OP_LESS:
            _setHigh(reading.value, 7);
            break;
        case OP_LESSEQUAL:
            _setHigh(reading.value, 6);
            break;
        default: // ≠
            hasExcludedValue = true;
            excludedValue = reading.value;
            break;
        }
        break;
    case RelationReading::Chain:
        // Written also when the order is wrong, then not valid.
        _setLow(reading.low, reading.lowEnd);
        _setHigh(reading.high, reading.highEnd);
        // Assigned, so this form can also set `valid` back to true; the other forms clear it or
        // leave it.
        valid = reading.ordered;
        break;
    case RelationReading::Unreadable:
        valid = false;
        break;
    }
}
