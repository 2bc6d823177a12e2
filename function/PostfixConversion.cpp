#include "function/PostfixConversion.h"

#include "function/CIntStack.h"

namespace
{

// Operation-code sets of the postfix conversion.
bool isOperand(int op)
{
    switch (op) {
    case OP_X:
    case OP_T:
    case OP_A:
    case OP_B:
    case OP_C:
    case OP_D:
    case OP_M:
    case OP_S:
    case OP_NUMBER:
    case OP_PI:
    case OP_E:
    case OP_I:
    case OP_FACTORIAL:
    case OP_K:
        return true;
    default:
        return false;
    }
}

bool isLowOperator(int op)
{
    return op == OP_ADD || op == OP_SUBTRACT || op == OP_SIGN;
}

bool isMiddleOperator(int op)
{
    return op == OP_MULTIPLY || op == OP_DIVIDE;
}

bool isPoppedByMiddleOperator(int op)
{
    return op == OP_MULTIPLY || op == OP_DIVIDE || op == OP_POWER;
}

// What a closing bracket leaves on the stack under its opening bracket;
// anything else there (a function name, a relation, ...) is written out.
bool isKeptUnderClosingBracket(int op)
{
    switch (op) {
    case OP_END:
    case OP_X:
    case OP_NUMBER:
    case OP_MULTIPLY:
    case OP_DIVIDE:
    case OP_ADD:
    case OP_SUBTRACT:
    case OP_POWER:
    case OP_OPEN:
        return true;
    default:
        return false;
    }
}

} // namespace

void RawExec2FunctionExec(RyExecArray& array, bool secondAsFirst)
{
    const QVector<RyExec> input = array.execs;
    QVector<RyExec>& output = array.execs;
    output.clear();
    output.reserve(input.size());

    // An empty stack pops as 0 (OP_END), which also serves as a bottom mark.
    CIntStack stack;
    bool overflow = false;
    auto push = [&](int op) {
        if (!stack.Push(op))
            overflow = true;
    };
    auto write = [&](int op) { output.append(RyExec(RyOpCode(op), 0)); };

    for (const RyExec& exec : input) {
        if (overflow)
            break;
        const int op = exec.op;
        if (op == OP_END)
            break;
        if (isOperand(op))
            output.append(exec);
        else if (isLowOperator(op)) {
            int top;
            while ((top = stack.Pop()) != OP_END && top != OP_OPEN)
                write(top);
            if (top == OP_OPEN)
                push(OP_OPEN);
            push(op);
        } else if (isMiddleOperator(op)) {
            int top = stack.Pop();
            while (isPoppedByMiddleOperator(top)) {
                write(top);
                top = stack.Pop();
            }
            push(top); // an empty stack's 0 goes back as a bottom mark
            push(op);
        } else if (op == OP_CLOSE) {
            int top;
            while ((top = stack.Pop()) != OP_END && top != OP_OPEN)
                write(top);
            // A function waiting under the bracket follows its argument.
            top = stack.Pop();
            if (isKeptUnderClosingBracket(top))
                push(top);
            else
                write(top);
        } else if (op == OP_Y || op == OP_PHI)
            write(secondAsFirst ? OP_X : OP_Y);
        else if (op == OP_THETA)
            write(OP_X);
        else
            push(op);
    }
    if (overflow) {
        output.clear();
        return;
    }
    int top;
    while ((top = stack.Pop()) != OP_END && top != OP_OPEN)
        write(top);
}
