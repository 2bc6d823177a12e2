#pragma once

// The options of one axis as the user sets them. The plane and space option
// records embed one per axis; an axis copies its record when it is laid out.
class RyOptionAxis5
{
public:
    // Curves are sampled and drawn only over the grid-snapped range, not over
    // the range widened for the axis arrows.
    bool restrictGraphToGrid = false;
};
