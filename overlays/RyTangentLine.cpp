#include "overlays/RyTangentLine.h"

RyTangentLine& RyTangentLine::operator=(const RyTangentLine& other)
{
    functionIndex = other.functionIndex;
    selected = other.selected;
    return *this;
}

void RyTangentLine::Draw(QPainter*, RyPlane5*, RyConstantSet*, double, bool, bool) { }

void RyTangentLine::RegeneratePoints(RyGraphWidget*, RyConstantSet*)
{
    valid = false;
}

bool RyTangentLine::AmIClose(RyAllFormatPoint&, RyPlane5*)
{
    return false;
}

bool RyTangentLine::SelectRect(QRect)
{
    return selected;
}

void RyTangentLine::MoveTo(RyAllFormatPoint, RyAllFormatPoint, double) { }

void RyTangentLine::MoveBy(double, double, double) { }
