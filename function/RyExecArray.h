#pragma once

// One compiled expression: a flat sequence of instructions. The tokenizer fills
// it in written (infix) order, the compile edits it in place, the converter
// rewrites it once into postfix order, and from then on the evaluator only
// reads it. Brackets are instructions in infix arrays and gone from postfix
// ones; there is no nesting.

#include "function/RyExec.h"
#include "function/RyFunctionType.h"
#include "function/RyPreparedExec.h"

#include <QDebug>
#include <QString>
#include <QVector>

class RyExecArray
{
public:
    RyExecArray() = default;
    // Copying takes every member; assignment takes the instructions and the
    // kind they are read as only, so an array that a function pairs with one
    // of its point lists keeps that pairing when new instructions are
    // assigned to it.
    RyExecArray(const RyExecArray& other) = default;
    RyExecArray& operator=(const RyExecArray& other);

    void AddExec(RyOpCode op, double value = 0);
    // Inserts (op, 0) before `index`; `index` equal to the count appends, one
    // beyond the ends inserts at that end.
    void InsertExec(RyOpCode op, int index);
    // Copies of the instructions first..last, both included; an empty array
    // when the range does not lie inside this one.
    RyExecArray Mid(int first, int last) const;
    // Replaces the instructions first..last by copies of all of `other`'s;
    // nothing happens when the range does not lie inside this array.
    void Replace(int first, int last, RyExecArray other);
    // Removes every instruction; pointListIndex and valid stay.
    void Reset();
    // Compacts the array, dropping every OP_DELETED instruction.
    void StripDeleted();
    // The written forms of all instructions, joined without separators: an
    // infix array reads like the notation again, a postfix array as its sequence.
    QString GetExecuteString() const;

    int count() const { return execs.size(); }

    // The form the evaluator runs, made from the present instructions when
    // they changed since the last call.
    const RyPreparedExec& Prepared(bool withConstants) const
    {
        if (Q_UNLIKELY(!m_prepared.IsFor(execs, withConstants)))
            m_prepared.Prepare(execs, withConstants);
        return m_prepared;
    }

    int pointListIndex = -1; // the owning function's point list of this expression, -1 for none
    bool valid = true; // whether the curve generators sample this array
    // The kind of surface the array is sampled as where it is not its
    // function's (FT_NONE): the plane x = 4 of a factor x - 4 of the entry
    // (x - 4)(z - 2) = 0, whose own solving gave z = 2.
    RyFunctionType kind = FT_NONE;
    QVector<RyExec> execs;

private:
    mutable RyPreparedExec m_prepared;
};

QDebug operator<<(QDebug debug, const RyExecArray& array);
