#include "overlays/RyTableOfValues.h"

RyTableOfValues& RyTableOfValues::operator=(const RyTableOfValues& other)
{
    functionIndex = other.functionIndex;
    selected = other.selected;
    return *this;
}

void RyTableOfValues::Draw(QPainter*, RyPlane5*, RyConstantSet*, double, bool, bool) { }

void RyTableOfValues::RegeneratePoints(RyGraphWidget*, RyConstantSet*)
{
    valid = false;
}

bool RyTableOfValues::AmIClose(RyAllFormatPoint&, RyPlane5*)
{
    return false;
}

bool RyTableOfValues::SelectRect(QRect)
{
    return selected;
}

void RyTableOfValues::MoveTo(RyAllFormatPoint, RyAllFormatPoint, double) { }

void RyTableOfValues::MoveBy(double, double, double) { }
