/*
 * Looks up one of the fixed palettes and writes it into the options of a grid and its axes. A
 * caller fetches the colours first and goes on only if the lookup returned true. The background
 * colour is left for the caller to apply, since only grid and axis options are written here.
 */
#include "plot/RyColorScheme.h"

#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlaneGrid1.h"

#include <iterator>

bool colorSchemeColours(RyColorScheme scheme, RyColorSchemeColours& colours)
{
    // clang-format off
    static const RyColorSchemeColours schemes[] = {
        //  background              axes                   major grid              minor grid
        { QColor(255, 255, 255), QColor(0, 0, 0),       QColor(100, 100, 255), QColor(200, 200, 255) },
        { QColor(255, 255, 255), QColor(0, 0, 0),       QColor(175, 175, 175), QColor(200, 200, 200) },
        { QColor(250, 250, 200), QColor(0, 0, 0),       QColor(61, 180, 110),  QColor(61, 180, 110) },
        { QColor(0, 0, 0),       QColor(255, 255, 255), QColor(200, 200, 200), QColor(175, 175, 175) },
    };
    // clang-format on
    if (scheme < 0 || scheme >= int(std::size(schemes)))
        return false;
    // The enum's value is the row index, so CS_DARK (3) picks the fourth row; a new scheme needs
    // its row at the matching position.
    colours = schemes[scheme];
    return true;
}

RyPen applyColorScheme(
    const RyColorSchemeColours& colours, RyOptionPlaneGrid1& grid, std::initializer_list<RyOptionAxis5*> axes)
{
    RyPen majorPen = grid.xGridMajorPen;
    majorPen.setColor(colours.majorGrid);
    RyPen minorPen = grid.xGridMinorPen;
    minorPen.setColor(colours.minorGrid);
    // Reads the first axis unchecked, so the list must not be empty.
    RyPen axesPen = (*axes.begin())->AxisPen;
    axesPen.setColor(colours.axes);

    grid.xGridMajorPen = majorPen;
    grid.yGridMajorPen = majorPen;
    grid.xGridMinorPen = minorPen;
    grid.yGridMinorPen = minorPen;
    grid.MajorDotColor = colours.majorGrid;
    grid.MinorDotColor = colours.minorGrid;
    for (RyOptionAxis5* axis : axes) {
        axis->AxisPen = axesPen;
        axis->MinorTickPen = axesPen;
        axis->MajorTickPen = axesPen;
    }
    return axesPen;
}
