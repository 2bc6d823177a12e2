#pragma once

// Reading the bounds of a domain or a number line from the raw (infix)
// instructions of its text: the interval form "[a, b)" and the relation
// forms "x > w" and "a < x <= b". The records that keep the result
// (RyFunctionDomain, RyNumberLine1) decide what each reading means to them.

#include "function/RyExec.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class RyConstantSet;
class RyExecArray;
class RyPlane5;

// The value of the instructions first..last, at x = 0 without a second
// argument, angles in the plane's unit (radians without a plane). False when
// the range is empty or the value has no real result (the soft undefined
// value of a power included): a missing or undefined bound is no bound.
bool EvaluateBound(const RyExecArray& raw, int first, int last, const RyPlane5* plane,
    const RyConstantSet* constants, double& value);

// The position of the comma of the interval form: "(" or "<" first, ")" or
// ">" last and a comma between; -1 when the instructions have another form.
int IntervalComma(const RyExecArray& raw);

// The two bounds of the interval form. False when the instructions have
// another form.
struct IntervalBounds {
    bool lowRead = false; // false: the lower bound is missing or undefined
    double low = 0;
    bool highRead = false;
    double high = 0;
};
bool ReadIntervalBounds(
    const RyExecArray& raw, const RyPlane5* plane, const RyConstantSet* constants, IntervalBounds& bounds);

// The end kinds of an interval from its typed text (the execute text writes
// every bracket as a parenthesis): its first and last characters where they
// are its own marks, an opening bracket not closed before the last character
// and a closing one not opened after the first (the bracket of a bound,
// sin(1) in [0, sin(1), is none); square brackets closed (6), parentheses
// open (7), braces a brace end (2) when `braces`, anything else no mark (0).
void ReadIntervalEnds(const QString& text, bool braces, qint32& lowEnd, qint32& highEnd);

// What the relation form says about `variable`.
struct RelationReading {
    enum Form { Unreadable, Single, Chain };
    Form form = Unreadable;
    // Single: "variable op value"; a relation written with the variable on
    // the right is turned round (w < x reads x > w).
    RyOpCode op = OP_END;
    double value = 0;
    bool variableOnRight = false;
    // Chain: a < x <= b or a > x >= b, as ordered bounds with end kinds
    // (6 closed, 7 open); `ordered` is false when the upper bound is below
    // the lower.
    double low = 0;
    double high = 0;
    qint32 lowEnd = 0;
    qint32 highEnd = 0;
    bool ordered = false;
};
// Unreadable when the variable occurs more than once, the relations are
// neither one nor two, a side is neither the variable alone nor a value, or a
// chain mixes directions or holds = or ≠. With `countEqual`, = is a relation
// like >, >=, <, <= and ≠.
RelationReading ReadRelations(const RyExecArray& raw, int variable, bool countEqual, const RyPlane5* plane,
    const RyConstantSet* constants);

// The conditions of a domain written as a list, as books print one:
// "1 < x < 3.5, x ≠ 2", each condition a relation, joined by the argument
// separator outside every bracket. Empty unless the text holds two or more
// conditions and each holds a relation sign (<, >, ≤, ≥ or ≠) and no "=" of
// an equation: an interval or a point keeps its separator within its
// brackets, and the parts of a vector or of an equation are no conditions.
// Whether each reads as a condition is the domain reader's to say.
QStringList DomainConditions(const QString& text, QChar separator);
