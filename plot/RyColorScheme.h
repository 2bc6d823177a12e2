#pragma once

#include <QColor>

#include <initializer_list>

class RyOptionAxis5;
class RyOptionPlaneGrid1;
class RyPen;

// The colour schemes a plane or space can be given in one step: background,
// axes, major and minor grid.
enum RyColorScheme : int {
    // White, black axes, a blue grid.
    CS_BLUE_GRID = 0,
    // White, black axes, a grey grid.
    CS_GREY_GRID = 1,
    // Cream, black axes, a green grid.
    CS_GREEN_GRID = 2,
    // Black, white axes, a grey grid.
    CS_DARK = 3,
};

struct RyColorSchemeColours {
    QColor background;
    QColor axes;
    QColor majorGrid;
    QColor minorGrid;
};

// The colours of `scheme`; false (and `colours` unchanged) for a value that
// is not a scheme.
bool colorSchemeColours(RyColorScheme scheme, RyColorSchemeColours& colours);

// Gives the x and y grid pens and the dots the scheme's grid colours (the pens
// keep their widths and styles: copies of the x pens) and every pen of the
// axes a copy of the first axis' pen in the axes colour. The z grid pens stay.
// Returns the axes pen, for further pens of the owner.
RyPen applyColorScheme(const RyColorSchemeColours& colours, RyOptionPlaneGrid1& grid,
    std::initializer_list<RyOptionAxis5*> axes);
