#pragma once

// The class of an axis of a plane or space, by which its owner knows which
// object to create. Not the AxisType option of an axis, which places it.
enum RyAxisType : int {
    // A numeric axis, RyAxis5.
    AT_NUMERIC = 0,
    // A category axis, whose scale shows texts instead of numbers.
    AT_CATEGORY = 1,
    // A plane or space that has no axis yet.
    AT_NONE = 2,
};
