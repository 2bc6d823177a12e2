#pragma once

#include "plot/RyOptionAxis5.h"

#include <QString>

// One drawn numeric axis: a segment on the screen that carries a value range.
// The plane owns its axes on the heap.
class RyAxis5
{
public:
    RyAxis5() = default;
    RyAxis5(const RyAxis5& other) = default;
    virtual ~RyAxis5() = default;
    virtual RyAxis5& operator=(const RyAxis5& other) = default;

    // The range over which curves are sampled and drawn: the grid range when
    // the options restrict graphs to the grid, otherwise the whole range.
    double drawMin() const { return options.restrictGraphToGrid ? gridMin : min; }
    double drawMax() const { return options.restrictGraphToGrid ? gridMax : max; }

    // The axis' own copy of its options.
    RyOptionAxis5 options;

    // The Max and Min texts as typed (degree marks removed) and the major step
    // text in force (chosen by scale selection, or the user's). Texts, not
    // numbers, so that steps such as "pi/4" stay exact; evaluated when used.
    QString maxText;
    QString minText;
    QString majorText;

    // The value range after every adjustment; values map between the ends of
    // the axis.
    double min = 0;
    double max = 0;
    // The range before the widening for arrows (snapped to the grid).
    double gridMin = 0;
    double gridMax = 0;
};
