#pragma once

// The kind of graph whose factory defaults a plane or space option record
// takes. The graph options use PT_PLANE for the plane and PT_SPACE for the
// space; the other kinds preset the ranges and axis placements of charts.
// Any other value takes the common defaults only.
enum RyPlaneType : int {
    // A function graph: x axis below, y axis placed vertically.
    PT_PLANE = 0,
    // The y and supplementary axes keep placement type 0.
    PT_UNPLACED_1 = 1,
    PT_UNPLACED_2 = 2,
    // A probability density: x from -4 to 4, y from 0 to 0.5, every end
    // chosen automatically.
    PT_DISTRIBUTION = 3,
    // x and y from 0, every end chosen automatically.
    PT_FIRST_QUADRANT = 4,
    // x and y from 0 with a supplementary axis on the other side of the plot.
    PT_TWO_VALUE_AXES = 5,
    PT_SPACE = 6,
};
