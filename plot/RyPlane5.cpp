#include "plot/RyPlane5.h"

#include "core/NumberText.h"

RyPlane5::~RyPlane5()
{
    delete xAxis;
    delete yAxis;
}

RyPlane5& RyPlane5::operator=(const RyPlane5& other)
{
    if (this == &other)
        return *this;
    options = other.options;
    if (xAxis && other.xAxis)
        *xAxis = *other.xAxis;
    if (yAxis && other.yAxis)
        *yAxis = *other.yAxis;
    return *this;
}

double RyPlane5::xMin() const
{
    return xAxis ? xAxis->drawMin() : UndefinedNumber;
}
