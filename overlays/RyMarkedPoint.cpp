#include "overlays/RyMarkedPoint.h"

#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"

#include <QLineF>

#include <climits>
#include <cmath>

double MarkedPointSensitivity = std::sqrt(10.0);

RyMarkedPoint& RyMarkedPoint::operator=(const RyMarkedPoint& other)
{
    functionIndex = other.functionIndex;
    options.style = other.options.style;
    options.size = other.options.size;
    options.color = other.options.color;
    options.showConstruction = other.options.showConstruction;
    parameter = other.parameter;
    selected = other.selected;
    screenPoint = other.screenPoint;
    point = other.point;
    valid = other.valid;
    return *this;
}

QString RyMarkedPoint::PointString() const
{
    QString text = QStringLiteral("( %1 , %2 )");
    text.replace(QLatin1Char(','), RyLocaleInfo().argumentSeparator);
    return text.arg(RyC(point.x, 8), RyC(point.y, 8));
}

QString RyMarkedPoint::ParameterString() const
{
    return QStringLiteral("t = %1").arg(RyC(parameter, 8));
}

void RyMarkedPoint::Draw(QPainter*, RyPlane5*, RyConstantSet*, double, bool, bool) { }

void RyMarkedPoint::RegeneratePoints(RyGraphWidget*, RyConstantSet*)
{
    valid = false;
}

bool RyMarkedPoint::AmIClose(RyAllFormatPoint& pointer, RyPlane5*)
{
    return QLineF(QPointF(pointer.pixelPosition), screenPoint.toQPointF()).length() < MarkedPointSensitivity;
}

bool RyMarkedPoint::SelectRect(QRect rect)
{
    // A point off every int coordinate (the undefined number) lies in no
    // rectangle.
    selected = rect.contains(QPoint(RyToInt(screenPoint.x, INT_MIN), RyToInt(screenPoint.y, INT_MIN)));
    return selected;
}

void RyMarkedPoint::MoveTo(RyAllFormatPoint, RyAllFormatPoint, double) { }

void RyMarkedPoint::MoveBy(double, double, double) { }
