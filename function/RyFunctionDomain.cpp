#include "function/RyFunctionDomain.h"

#include "function/Evaluator.h"
#include "function/RyExecArray.h"
#include "function/RyFunction5.h"
#include "function/RyOptionFunction4.h"
#include "plot/AngleSystem.h"
#include "plot/RyPlane5.h"

#include <cmath>
#include <utility>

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

namespace {

bool isDomainRelation(RyOpCode op)
{
    return op == OP_GREATER || op == OP_GREATEREQUAL || op == OP_LESS || op == OP_LESSEQUAL || op == OP_NOTEQUAL;
}

bool isLessFamily(RyOpCode op)
{
    return op == OP_LESS || op == OP_LESSEQUAL;
}

bool isGreaterFamily(RyOpCode op)
{
    return op == OP_GREATER || op == OP_GREATEREQUAL;
}

// The end kind next to a relation: closed for <= and >=, open otherwise.
qint32 endOf(RyOpCode op)
{
    return op == OP_LESSEQUAL || op == OP_GREATEREQUAL ? 6 : 7;
}

// The value of the raw instructions first..last, evaluated at x = 0 without
// a second argument. False when the range is empty or the value has no real
// result (the soft undefined value of a power included): an interval
// without a bound, or with an undefined one, is no domain.
bool evaluate(const RyExecArray& raw, int first, int last, RyPlane5* plane, RyOptionFunction4* options,
              double& value)
{
    RyExecArray part = raw.Mid(first, last);
    if (part.count() == 0)
        return false;
    RyFunction5::RawExec2FunctionExec(part, false);
    if (part.count() == 0)
        return false;
    const double angleFactor = plane ? 1 / AngleSystemConversion(plane->AngleSystem()) : 1;
    const double result
        = EvaluatePostfix(part, 0, SoftUndefinedNumber, angleFactor, options ? options->constantSet : nullptr);
    if (!std::isfinite(result) || result == UndefinedNumber || result == SoftUndefinedNumber)
        return false;
    value = result;
    return true;
}

// The end kind a bracket marks: square brackets closed, parentheses open,
// braces a brace end, angle brackets no mark.
qint32 bracketEnd(QChar bracket)
{
    switch (bracket.unicode()) {
    case '[': case ']': return 6;
    case '(': case ')': return 7;
    case '{': case '}': return 2;
    default: return 0;
    }
}

// Whether the instructions first..last are exactly the variable.
bool isVariableAlone(const RyExecArray& raw, int first, int last, int variable)
{
    return first == last && first >= 0 && first < raw.count() && raw.execs.at(first).op == variable;
}

} // namespace

int IdentifyVariable(const RyExecArray& raw)
{
    int found = 0;
    for (const RyExec& exec : raw.execs) {
        switch (exec.op) {
        case OP_X: case OP_Y: case OP_Z: case OP_T: case OP_THETA: case OP_PHI:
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

int CountRelations(const RyExecArray& raw)
{
    int count = 0;
    for (const RyExec& exec : raw.execs)
        if (isDomainRelation(exec.op))
            ++count;
    return count;
}

int FindRelation(const RyExecArray& raw)
{
    for (int i = 0; i < raw.count(); ++i)
        if (isDomainRelation(raw.execs.at(i).op))
            return i;
    return 1000000;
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

void RyFunctionDomain::TestForBracketDomain(
    QString text, RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options, bool reorder)
{
    const int count = raw.count();
    if (count == 0)
        return;
    const RyOpCode first = raw.execs.first().op;
    const RyOpCode last = raw.execs.last().op;
    int comma = -1;
    for (int i = 0; i < count && comma < 0; ++i)
        if (raw.execs.at(i).op == OP_COMMA)
            comma = i;
    if ((first != OP_OPEN && first != OP_LESS) || (last != OP_CLOSE && last != OP_GREATER) || comma < 0)
        return;

    double value = 0;
    if (evaluate(raw, 1, comma - 1, plane, options, value)) {
        low = value;
        lowText = RyC(value, -1);
    } else
        valid = false;
    if (evaluate(raw, comma + 1, count - 2, plane, options, value)) {
        high = value;
        highText = RyC(value, -1);
    } else
        valid = false;

    // The marks come from the typed text: the execute text writes every
    // bracket pair as parentheses.
    lowEnd = 0;
    highEnd = 0;
    for (QChar c : qAsConst(text)) {
        if (c == '[' || c == '(' || c == '{' || c == '<') {
            lowEnd = bracketEnd(c);
            break;
        }
    }
    for (int i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == ']' || c == ')' || c == '}' || c == '>') {
            highEnd = bracketEnd(c);
            break;
        }
    }

    if (reorder && low > high) {
        std::swap(low, high);
        std::swap(lowText, highText);
        std::swap(lowEnd, highEnd);
    }
}

void RyFunctionDomain::TestForNonBracketDomain(RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options)
{
    const int count = raw.count();
    int occurrences = 0;
    for (const RyExec& exec : qAsConst(raw.execs))
        if (exec.op == variable)
            ++occurrences;
    if (occurrences > 1) {
        valid = false;
        return;
    }
    const auto setLow = [this](double value, qint32 end) {
        low = value;
        lowText = RyC(value, -1);
        lowEnd = end;
    };
    const auto setHigh = [this](double value, qint32 end) {
        high = value;
        highText = RyC(value, -1);
        highEnd = end;
    };

    const int relations = CountRelations(raw);
    if (relations == 1) {
        const int k = FindRelation(raw);
        RyOpCode op = raw.execs.at(k).op;
        double w = 0;
        if (isVariableAlone(raw, 0, k - 1, variable)) {
            if (!evaluate(raw, k + 1, count - 1, plane, options, w)) {
                valid = false;
                return;
            }
        } else if (isVariableAlone(raw, k + 1, count - 1, variable)) {
            if (!evaluate(raw, 0, k - 1, plane, options, w)) {
                valid = false;
                return;
            }
            // w R x reads as x R' w with the relation turned round.
            switch (op) {
            case OP_GREATER: op = OP_LESS; break;
            case OP_GREATEREQUAL: op = OP_LESSEQUAL; break;
            case OP_LESS: op = OP_GREATER; break;
            case OP_LESSEQUAL: op = OP_GREATEREQUAL; break;
            default: break;
            }
        } else {
            valid = false;
            return;
        }
        switch (op) {
        case OP_GREATER: setLow(w, 7); break;
        case OP_GREATEREQUAL: setLow(w, 6); break;
        case OP_LESS: setHigh(w, 7); break;
        case OP_LESSEQUAL: setHigh(w, 6); break;
        default: // ≠
            hasExcludedValue = true;
            excludedValue = w;
            break;
        }
        return;
    }

    if (relations == 2) {
        const int first = FindRelation(raw);
        int second = first + 1;
        while (!isDomainRelation(raw.execs.at(second).op))
            ++second;
        const RyOpCode r1 = raw.execs.at(first).op;
        const RyOpCode r2 = raw.execs.at(second).op;
        double a = 0, b = 0;
        if (!isVariableAlone(raw, first + 1, second - 1, variable) || !evaluate(raw, 0, first - 1, plane, options, a)
            || !evaluate(raw, second + 1, count - 1, plane, options, b)) {
            valid = false;
            return;
        }
        if (isLessFamily(r1) && isLessFamily(r2)) {
            setLow(a, endOf(r1));
            setHigh(b, endOf(r2));
            if (b < a)
                valid = false;
        } else if (isGreaterFamily(r1) && isGreaterFamily(r2)) {
            setLow(b, endOf(r2));
            setHigh(a, endOf(r1));
            if (a < b)
                valid = false;
        } else
            valid = false;
        return;
    }

    valid = false;
}
