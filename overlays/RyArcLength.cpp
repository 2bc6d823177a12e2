#include "overlays/RyArcLength.h"

RyArcLength& RyArcLength::operator=(const RyArcLength& other)
{
    functionIndex = other.functionIndex;
    startPoint = other.startPoint;
    stopPoint = other.stopPoint;
    options.pen = other.options.pen;
    options.arrowStyle = other.options.arrowStyle;
    options.arrowSize = other.options.arrowSize;
    boundingRect = other.boundingRect;
    valid = other.valid;
    return *this;
}

void RyArcLength::Draw(QPainter*, RyPlane5*, RyConstantSet*, double, bool, bool) { }

void RyArcLength::RegeneratePoints(RyGraphWidget*, RyConstantSet*)
{
    valid = false;
}

bool RyArcLength::AmIClose(RyAllFormatPoint&, RyPlane5*)
{
    return false;
}

bool RyArcLength::SelectRect(QRect)
{
    return selected;
}

void RyArcLength::MoveTo(RyAllFormatPoint, RyAllFormatPoint, double) { }

void RyArcLength::MoveBy(double, double, double) { }
