#pragma once

#include "core/NumberText.h"
#include "function/RyExec.h"

// A factor of a point and vector list, the plain text before one of its
// points or vectors ("2", "+3", "-a/2", "+sqrt(2)"): an optional "+" or "-",
// which tells how the next vector joins the current point, and then a
// number by which the coordinates of every point and vector up to the next
// operator are multiplied. RyFunction5::ReadPointListFactor reads one.
struct RyPointListFactor {
    RyOpCode sign = OP_END; // OP_ADD, OP_SUBTRACT, or OP_END for none
    bool scaled = false; // a number follows the sign
    // Whether the text reads as a factor; an entry with a factor that does
    // not is not drawn.
    bool readable = true;
    // The number, UndefinedNumber where it has no value (a constant's value
    // among them); only when `scaled`.
    double value = 1;

    // Takes the factor into a walk along the list: `mode` becomes the sign,
    // or `plainMode` for a number without one, and `scale` the number. False
    // where the walk ends here: at a factor that does not read, or without a
    // value, which the points after it would share.
    bool applyTo(int& mode, double& scale, int plainMode) const
    {
        if (sign != OP_END)
            mode = sign;
        else if (scaled)
            mode = plainMode;
        if (scaled)
            scale = value;
        return readable && (!scaled || HasValue(value));
    }
};
