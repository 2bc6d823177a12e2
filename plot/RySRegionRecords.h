#pragma once

#include "plot/RySRegionRec.h"

#include <QVector>

// The result list of the statistic-region queries of RyPlaneMouseRects.
struct RySRegionRecords {
    QVector<RySRegionRec> items;

    // A copy of item i; an empty rectangle record when i is no index of the list.
    RySRegionRec GetAt(int i) const { return i >= 0 && i < items.size() ? items.at(i) : RySRegionRec(); }
};
