#include "overlays/RyIntegralFunction.h"

RyIntegralFunction& RyIntegralFunction::operator=(const RyIntegralFunction& other)
{
    betweenFunctions = other.betweenFunctions;
    functionIndex = other.functionIndex;
    secondIndex = other.secondIndex;
    selected = other.selected;
    return *this;
}

void RyIntegralFunction::Draw(QPainter*, RyPlane5*, RyConstantSet*, double, bool, bool) { }

void RyIntegralFunction::RegeneratePoints(RyGraphWidget*, RyConstantSet*)
{
    valid = false;
}

bool RyIntegralFunction::AmIClose(RyAllFormatPoint&, RyPlane5*)
{
    return false;
}

bool RyIntegralFunction::SelectRect(QRect)
{
    return selected;
}

void RyIntegralFunction::MoveTo(RyAllFormatPoint, RyAllFormatPoint, double) { }

void RyIntegralFunction::MoveBy(double, double, double) { }

void RyIntegralFunction::Clear()
{
    functionIndex = -1;
    secondIndex = -1;
    betweenFunctions = false;
    valid = false;
}

bool RyIntegralFunction::AmIClose3D(RyAllFormatPoint&, RySpace3D*)
{
    return false;
}

void RyIntegralFunction::_regenerateRotate(RyGraphWidget*, RyConstantSet*) { }
