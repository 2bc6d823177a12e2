/*
 * Turns the infix instructions of a domain or number line into bounds, end kinds and relations.
 * The instruction readers find a comma or the relation signs by position and hand the stretches
 * beside them to EvaluateBound, which converts each to postfix and evaluates it. ReadIntervalEnds
 * and DomainConditions work on the typed text instead, where the kinds of bracket can still be
 * told apart. No state is kept between calls, and a failed reading shows in a flag, a form, an end
 * kind of 0 or an empty list.
 */
#include "function/DomainReading.h"

#include "core/AngleSystem.h"
#include "function/EntryPieces.h"
#include "function/Evaluator.h"
#include "function/PostfixConversion.h"
#include "function/RyExecArray.h"
#include "function/RyFunctionDomain.h"
#include "plot/RyPlane5.h"

#include <algorithm>
#include <cmath>

namespace
{

bool isRelation(RyOpCode op, bool countEqual)
{
    return op == OP_GREATER || op == OP_GREATEREQUAL || op == OP_LESS || op == OP_LESSEQUAL
        || op == OP_NOTEQUAL || (countEqual && op == OP_EQUAL);
}

int countRelations(const RyExecArray& raw, bool countEqual)
{
    int count = 0;
    for (const RyExec& exec : raw.execs)
        if (isRelation(exec.op, countEqual))
            ++count;
    return count;
}

// The first relation at `from` or later; -1 when there is none.
int findRelation(const RyExecArray& raw, bool countEqual, int from = 0)
{
    for (int i = from; i < raw.count(); ++i)
        if (isRelation(raw.execs.at(i).op, countEqual))
            return i;
    return -1;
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

RyOpCode turnedRound(RyOpCode op)
{
    switch (op) {
    case OP_GREATER:
        return OP_LESS;
    case OP_GREATEREQUAL:
        return OP_LESSEQUAL;
    case OP_LESS:
        return OP_GREATER;
    case OP_LESSEQUAL:
        return OP_GREATEREQUAL;
    default:
        return op; // = and ≠ read the same both ways
    }
}

bool isVariableAlone(const RyExecArray& raw, int first, int last, int variable)
{
    // An empty side arrives with last one below first, as when a relation stands at either end,
    // and fails the first test. The range tests must come before at().
    return first == last && first >= 0 && first < raw.count() && raw.execs.at(first).op == variable;
}

// Where the bracket at `at` is paired, going in `step` (1 from an opener, -1
// from a closer) and counting every kind of bracket alike; past the text's
// end (its size, or -1) where it never is.
int pairedAt(const QString& text, int at, int step)
{
    int depth = 0;
    // The caller makes sure that a bracket stands at the start; on another character the depth
    // would be 0 at once and the start itself would be returned.
    for (int i = at; i >= 0 && i < text.size(); i += step) {
        const bool in = step > 0 ? opensEntryGroup(text.at(i)) : closesEntryGroup(text.at(i));
        const bool out = step > 0 ? closesEntryGroup(text.at(i)) : opensEntryGroup(text.at(i));
        depth += in ? 1 : out ? -1 : 0;
        if (depth == 0)
            return i;
    }
    return step > 0 ? int(text.size()) : -1;
}

qint32 bracketEnd(QChar bracket, bool braces)
{
    switch (bracket.unicode()) {
    case '[':
    case ']':
        return 6;
    case '(':
    case ')':
        return 7;
    case '{':
    case '}':
        return braces ? 2 : 0;
    default:
        return 0;
    }
}

} // namespace

int CountRelations(const RyExecArray& raw)
{
    // = is left out here: x = 3 counts 0 relations, 1 < x < 3 counts 2.
    return countRelations(raw, false);
}

int FindRelation(const RyExecArray& raw)
{
    const int index = findRelation(raw, false);
    // No relation gives 1000000, not the -1 of the helper, so a test for a negative index does not
    // notice it.
    return index < 0 ? 1000000 : index;
}

bool EvaluateBound(const RyExecArray& raw, int first, int last, const RyPlane5* plane,
    const RyConstantSet* constants, double& value)
{
    // The conversion rewrites the array it is given, so it gets a part of its own and raw stays
    // infix for the next bound.
    RyExecArray part = raw.Mid(first, last);
    if (part.count() == 0)
        return false;
    RawExec2FunctionExec(part, false);
    if (part.count() == 0)
        return false;
    const double angleFactor = AngleFactorOf(plane).radiansPerUnit;
    const double result = EvaluatePostfix(part, 0, SoftUndefinedNumber, angleFactor, constants);
    if (!HasValue(result))
        return false;
    // Written on success only: after a failure the caller's number is as it was.
    value = result;
    return true;
}

int IntervalComma(const RyExecArray& raw)
{
    const int count = raw.count();
    if (count == 0)
        return -1;
    const RyOpCode first = raw.execs.first().op;
    const RyOpCode last = raw.execs.last().op;
    if ((first != OP_OPEN && first != OP_LESS) || (last != OP_CLOSE && last != OP_GREATER))
        return -1;
    for (int i = 0; i < count; ++i)
        if (raw.execs.at(i).op == OP_COMMA)
            return i;
    return -1;
}

bool ReadIntervalBounds(
    const RyExecArray& raw, const RyPlane5* plane, const RyConstantSet* constants, IntervalBounds& bounds)
{
    const int comma = IntervalComma(raw);
    if (comma < 0)
        return false;
    const int count = raw.count();
    // For (2, 5) the comma is instruction 2 of 0 to 4, so the bounds are 1..1 and 3..3. In (, 5)
    // the lower range is 1..0, which is empty: lowRead stays false, yet the form counts as an
    // interval and the result is true.
    bounds.lowRead = EvaluateBound(raw, 1, comma - 1, plane, constants, bounds.low);
    bounds.highRead = EvaluateBound(raw, comma + 1, count - 2, plane, constants, bounds.high);
    return true;
}

void ReadIntervalEnds(const QString& text, bool braces, qint32& lowEnd, qint32& highEnd)
{
    const QString openers = braces ? QStringLiteral("[({<") : QStringLiteral("[(<");
    const QString closers = braces ? QStringLiteral("])}>") : QStringLiteral("])>");
    lowEnd = 0;
    highEnd = 0;
    const QString interval = text.trimmed();
    if (interval.isEmpty())
        return;
    const int last = int(interval.size()) - 1;
    // Counting all brackets alike lets [1, 3) pair its two ends, giving 6 and 7. In (1)+(2) the
    // first bracket closes at position 2, before the last character, and is no mark. In [0, sin(1)
    // the first is never closed and gives 6, while the last pairs with the one after sin and
    // leaves 0.
    if (openers.contains(interval.at(0)) && pairedAt(interval, 0, 1) >= last)
        lowEnd = bracketEnd(interval.at(0), braces);
    if (closers.contains(interval.at(last)) && pairedAt(interval, last, -1) <= 0)
        highEnd = bracketEnd(interval.at(last), braces);
}

RelationReading ReadRelations(const RyExecArray& raw, int variable, bool countEqual, const RyPlane5* plane,
    const RyConstantSet* constants)
{
    // The form is set last, so every early return below hands back Unreadable.
    RelationReading reading;
    const int count = raw.count();
    int occurrences = 0;
    for (const RyExec& exec : raw.execs)
        if (exec.op == variable)
            ++occurrences;
    // With one occurrence at most, a side evaluated as a bound cannot hold the variable once it is
    // found alone elsewhere.
    if (occurrences > 1)
        return reading;

    const int relations = countRelations(raw, countEqual);
    if (relations == 1) {
        const int k = findRelation(raw, countEqual);
        const RyOpCode op = raw.execs.at(k).op;
        if (isVariableAlone(raw, 0, k - 1, variable)) {
            if (!EvaluateBound(raw, k + 1, count - 1, plane, constants, reading.value))
                return reading;
            reading.op = op;
        } else if (isVariableAlone(raw, k + 1, count - 1, variable)) {
            if (!EvaluateBound(raw, 0, k - 1, plane, constants, reading.value))
                return reading;
            // 3 < x is stored as x > 3 with value 3, so callers need only one orientation.
            reading.op = turnedRound(op);
            reading.variableOnRight = true;
        } else
            return reading;
        reading.form = RelationReading::Single;
        return reading;
    }

    if (relations == 2) {
        const int first = findRelation(raw, countEqual);
        const int second = findRelation(raw, countEqual, first + 1);
        const RyOpCode r1 = raw.execs.at(first).op;
        const RyOpCode r2 = raw.execs.at(second).op;
        double a = 0, b = 0;
        // In 1 < x <= 4 the relations are instructions 1 and 3: the variable must fill 2..2, and
        // the bounds are 0..0 and 4..4.
        if (!isVariableAlone(raw, first + 1, second - 1, variable)
            || !EvaluateBound(raw, 0, first - 1, plane, constants, a)
            || !EvaluateBound(raw, second + 1, count - 1, plane, constants, b))
            return reading;
        if (isLessFamily(r1) && isLessFamily(r2)) {
            reading.low = a;
            reading.lowEnd = endOf(r1);
            reading.high = b;
            reading.highEnd = endOf(r2);
        } else if (isGreaterFamily(r1) && isGreaterFamily(r2)) {
            // A falling chain swaps the bounds together with their ends: 4 >= x > 1 gives low 1
            // open and high 4 closed, the same as 1 < x <= 4.
            reading.low = b;
            reading.lowEnd = endOf(r2);
            reading.high = a;
            reading.highEnd = endOf(r1);
        } else
            return reading;
        // 5 < x < 2 is still a Chain, with ordered false; equal bounds count as ordered.
        reading.ordered = reading.high >= reading.low;
        reading.form = RelationReading::Chain;
    }
    return reading;
}

QStringList DomainConditions(const QString& text, QChar separator)
{
    QStringList conditions;
    int depth = 0;
    int from = 0;
    // The loop runs one step past the text and meets a separator there, which adds the last
    // condition. If a bracket is still open at that point, the last piece is dropped.
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : separator;
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && depth > 0)
            --depth;
        else if (c == separator && depth == 0) {
            conditions << text.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    const auto isCondition = [](const QString& condition) {
        // "<" and ">" begin and end the brackets of a vector.
        if (condition.startsWith(QLatin1Char('<')) || condition.endsWith(QLatin1Char('>')))
            return false;
        bool relation = false;
        for (int i = 0; i < condition.size(); ++i) {
            switch (condition.at(i).unicode()) {
            case '<':
            case '>':
            case 0x2264: // ≤
            case 0x2265: // ≥
            case 0x2260: // ≠
                // The scan goes on after a relation sign, since a later = can still refuse the
                // condition.
                relation = true;
                break;
            case '=':
                // An equation is no condition; "<=" and ">=" are.
                if (i == 0
                    || (condition.at(i - 1) != QLatin1Char('<') && condition.at(i - 1) != QLatin1Char('>')))
                    return false;
                break;
            default:
                break;
            }
        }
        return relation;
    };
    // One failing piece refuses the whole list: "x > 1, y = 2" gives nothing, and so does "x > 1,"
    // with its empty second piece.
    if (conditions.size() < 2 || !std::all_of(conditions.cbegin(), conditions.cend(), isCondition))
        return {};
    return conditions;
}
