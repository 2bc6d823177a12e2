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

RyAngleSystem RyPlane5::AngleSystem() const
{
    switch (options.AngleSystem) {
    case AS_RADIANS:
        return AS_RADIANS;
    case AS_GRADS:
        return AS_GRADS;
    default:
        return AS_DEGREES;
    }
}

double RyPlane5::xMin() const
{
    return xAxis ? xAxis->drawMin() : UndefinedNumber;
}
