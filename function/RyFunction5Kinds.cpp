// The kind of a function as the compile reads it from a compiled array, and
// the independent variable of each kind.

#include "function/RyFunction5.h"

#include "core/RyConstantSet.h"

namespace
{

bool isRelation(RyOpCode op)
{
    return op == OP_EQUAL || op == OP_GREATER || op == OP_GREATEREQUAL || op == OP_LESS || op == OP_LESSEQUAL;
}

// Whether `variable` occurs at `from` or later.
bool occursFrom(const QVector<RyExec>& execs, RyOpCode variable, int from)
{
    for (int i = from; i < execs.size(); ++i)
        if (execs.at(i).op == variable)
            return true;
    return false;
}

// Exchanges two variables throughout the array, through OP_SWAP marks.
void exchange(QVector<RyExec>& execs, RyOpCode first, RyOpCode second)
{
    const auto rewrite = [&execs](RyOpCode from, RyOpCode to) {
        for (RyExec& exec : execs)
            if (exec.op == from)
                exec = RyExec(to, 0);
    };
    rewrite(first, OP_SWAP);
    rewrite(second, first);
    rewrite(OP_SWAP, second);
}

} // namespace

int RyFunction5::ClassifyArray(RyExecArray& array, bool in3D, RyFunctionType kind)
{
    RyFunctionComponents& flags = components;
    flags.typed = false;
    QVector<RyExec>& execs = array.execs;
    const int count = execs.size();
    if (count == 0)
        return -1;
    const bool hasRelation = count >= 2 && isRelation(execs.at(1).op);
    // The leading variable must not stand on the right side as well.
    const int rightSideFrom = hasRelation ? 1 : 0;

    const RyOpCode leading = execs.at(0).op;
    // Asked before a surface's variables are exchanged: y = x² + z² is
    // explicit in y, and only its y on the right would make it otherwise.
    const bool leadingOnTheRight = occursFrom(execs, leading, rightSideFrom);
    switch (leading) {
    case OP_Z:
        if (hasRelation) {
            if ((kind >= FT_SURFACE && kind <= FT_PARAMETRIC3D) || in3D)
                flags.SetType(kind, false);
            else {
                flags.typed = true; // z = ... on a plane page: a complex locus
                flags.complex = true;
            }
        }
        break;
    case OP_Y:
    case OP_X:
        if (hasRelation) {
            flags.typed = true;
            if (kind == FT_SURFACE || in3D) {
                flags.surface = true;
                (leading == OP_Y ? flags.surfaceY : flags.surfaceX) = true;
                // The leading variable now marks the former z.
                exchange(execs, leading, OP_Z);
            } else {
                flags.cartesian = true;
                if (leading == OP_X)
                    flags.inverse = true;
            }
        }
        break;
    case OP_S:
        // An inequality in the slope is no slope field.
        if (hasRelation && execs.at(1).op == OP_EQUAL) {
            flags.typed = true;
            flags.slopeField = true;
        }
        break;
    default:
        break;
    }
    if ((leading == OP_Z || leading == OP_Y || leading == OP_X || leading == OP_S) && leadingOnTheRight)
        flags.typed = false;

    for (int i = 0; i < count; ++i) {
        if (isRelation(execs.at(i).op)) {
            relation = execs.at(i).op;
            return i;
        }
    }
    return -1;
}

RyVariable* RyFunction5::variable() const
{
    const RyConstantSet* constants = options.constantSet;
    if (!constants)
        return nullptr;
    switch (components.GetType()) {
    case FT_CARTESIAN:
        return constants->variable(QStringLiteral("x"));
    case FT_INVERSE:
        return constants->variable(QStringLiteral("y"));
    case FT_POLAR:
        return constants->variable(QStringLiteral("th"));
    case FT_INVERSEPOLAR:
        return constants->variable(QStringLiteral("r"));
    case FT_PARAMETRIC:
        return constants->variable(QStringLiteral("t"));
    default:
        return nullptr;
    }
}
