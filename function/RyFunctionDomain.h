#pragma once

#include "core/NumberText.h"

#include <QDebug>
#include <QString>

class RyExecArray;
class RyOptionFunction4;
class RyPlane5;

// The restriction of a function's independent variable, read from the domain
// part of its entry at every compile; never stored.
//
// End kinds of each bound, as curve drawing marks them: 0 no mark, 1 the
// curve simply continues (an out-of-range arrow may stand there), 2 brace,
// 6 closed end, 7 open end.
//
// Variable codes: 0 none; otherwise the instruction code of the one variable
// the domain names (1 x, 2 y, 3 z, 5 t, 6 theta, 13 phi); 14 for more than
// one of them. r does not count.
class RyFunctionDomain
{
public:
    // Reads a restriction from a domain text and its raw (infix) instructions
    // into this domain: an interval in brackets when the instructions name no
    // variable, relations when they name one, and no domain (valid false)
    // when they name several. Bounds are evaluated in the plane's angle unit
    // with the constant set of `options` (either may be null). `reorder` puts
    // the bounds of an interval in ascending order; a point (a, b) read with
    // this reader keeps its order.
    void ExtractDomain(
        QString text, RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options, bool reorder);
    // The interval form: "(" or "<" first, ")" or ">" last and a comma
    // between. The end kinds come from the typed text's first opening and last
    // closing bracket: "[" and "]" closed (6), "(" and ")" open (7), braces 2,
    // angle brackets 0. Anything else changes nothing.
    void TestForBracketDomain(
        QString text, RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options, bool reorder);
    // The relation form: x > w, w <= x, x ≠ w, or a chain a < x <= b (or
    // a > x >= b) with the variable alone in the middle. Writes the bounds
    // with their texts and end kinds; anything else clears `valid`.
    void TestForNonBracketDomain(RyExecArray& raw, RyPlane5* plane, RyOptionFunction4* options);

    // Whether the variable may take the value v: within the bounds (an open
    // end (7) left out, every other end kind kept) and not the excluded value.
    // Values within a few units of the last place of a bound count as on it,
    // so that an argument summed from exact steps meets a closed end.
    bool Contains(double v) const;
    // Whether two values of the variable are the same to within a few units
    // of their last place: the test Contains puts to its bounds.
    static bool SameArgument(double a, double b);

    bool operator==(const RyFunctionDomain& other) const;
    bool operator!=(const RyFunctionDomain& other) const { return !(*this == other); }

    // False when the domain text cannot be read.
    bool valid = true;
    // The unrestricted bounds are deliberately not symmetric: the upper one
    // is ten times smaller in size.
    double low = -100000000.0;
    double high = 10000000.0;
    QString lowText;
    QString highText;
    qint32 lowEnd = 1;
    qint32 highEnd = 1;
    qint32 variable = 0;
    // A single value left out of the domain; excludedValue means something
    // only while hasExcludedValue is set.
    bool hasExcludedValue = false;
    double excludedValue = UndefinedNumber;

private:
    // A bound with its text and end kind.
    void _setLow(double value, qint32 end);
    void _setHigh(double value, qint32 end);
};

QDebug operator<<(QDebug debug, const RyFunctionDomain& domain);

// The variable code of an instruction array: 0 when it names none of x, y,
// z, r, t, theta and phi, the code of the one it names, 14 for several.
int IdentifyVariable(const RyExecArray& raw);
// The number of >, >=, <, <= and ≠ instructions.
int CountRelations(const RyExecArray& raw);
// The index of the first of them; 1000000 when there is none.
int FindRelation(const RyExecArray& raw);
