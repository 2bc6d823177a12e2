#pragma once

// The form in which the evaluator runs a postfix expression. The depth of the
// value stack at every instruction of a postfix array is fixed by the
// instructions alone (constants push nothing when no constant set is bound,
// an empty stack pops as 0), so each stack place can be given its own
// register once, and the array turns into a short list of register steps:
// x^2-4 becomes "r8 = x·x; r8 = r8 - 4". Operands that are numbers are folded
// into the step that uses them, operations on two numbers are done once, and
// an expression that overflows the stack or always fails is known to be
// undefined before it runs.
//
// An array keeps its prepared form (RyExecArray::Prepared) together with a
// shared copy of the instructions it was made from: while that copy is held,
// any change of the array's instructions detaches them, so comparing the two
// data pointers tells reliably whether the prepared form still fits. (As with
// any copy of a Qt container, a reference to an instruction taken before an
// evaluation must not be written through after it.)

#include "function/RyExec.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QtGlobal>

class RyConstant;
class RyConstantSet;

class RyPreparedExec
{
public:
    // Places of the value stack; an expression that needs more is undefined.
    static constexpr int StackCapacity = 199;

    // True when this was prepared from these very instructions, for a binding
    // with or without a constant set.
    bool IsFor(const QVector<RyExec>& execs, bool withConstants) const
    {
        return m_source.isSharedWith(execs) && m_prepared && m_withConstants == withConstants;
    }
    void Prepare(const QVector<RyExec>& execs, bool withConstants);

    // See EvaluatePostfix. Allocates nothing.
    double Run(double x, double y, double angleFactor, const RyConstantSet* constants) const;

    // For tests: how many register steps the expression became.
    int StepCount() const { return m_steps.size(); }

    struct Step {
        quint8 code;
        quint8 target; // register written
        quint8 left; // register read: the operand of a function, the left operand otherwise
        quint8 right; // register read: the right operand
        double number; // the number operand of the steps that have one
    };

private:
    struct Operand;
    void _clear();
    void _bindConstants(const RyConstantSet* constants) const;
    Operand _emitBinary(RyOpCode op, quint8 target, const Operand& left, const Operand& right);
    void _emitFunction(int code, quint8 target, const Operand& argument);

    QVector<RyExec> m_source; // shared with the array it was made from
    bool m_prepared = false;
    bool m_withConstants = false;
    QVector<Step> m_steps;
    quint8 m_constantsUsed = 0; // bit i: constant i of a, b, c, d, m, k
    quint8 m_usedConstantCount = 0;
    quint8 m_usedConstants[6] = {}; // the indices of the constants used, ascending
    bool m_undefined = false; // overflows the stack or fails whatever x and y are
    bool m_resultIsNumber = true;
    double m_resultNumber = 0;
    quint8 m_resultRegister = 0;

    // The constant values of the last run, so that a run reads a constant
    // with two loads and a comparison instead of asking the set: a value is
    // read again when the constant's value text is no longer the very text it
    // was read from (the copy kept here holds that text alive, so a new text
    // can never take its place in memory). The set is watched by a guarded
    // pointer: a set that was deleted, or another set, binds anew. The set
    // owns its constants as long as it lives.
    struct ConstantValue {
        const RyConstant* constant = nullptr;
        bool read = false;
        QString text;
        double value = 0;
    };
    mutable QPointer<QObject> m_constantSet;
    mutable ConstantValue m_constantValues[6];
};

Q_DECLARE_TYPEINFO(RyPreparedExec::Step, Q_PRIMITIVE_TYPE);
