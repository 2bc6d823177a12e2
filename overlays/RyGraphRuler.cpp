#include "overlays/RyGraphRuler.h"

#include "core/NumberText.h"
#include "core/RyExactValue.h"

#include <QLineF>

#include <climits>

RyGraphRuler& RyGraphRuler::operator=(const RyGraphRuler& other)
{
    functionIndex = other.functionIndex;
    finishFunction = other.finishFunction;
    options.font = other.options.font;
    options.textColor = other.options.textColor;
    options.showLength = other.options.showLength;
    options.arrowStyle = other.options.arrowStyle;
    options.arrowSize = other.options.arrowSize;
    options.decimalPlaces = other.options.decimalPlaces;
    options.pen = other.options.pen;
    boundingRect = other.boundingRect;
    valid = other.valid;
    return *this;
}

QString RyGraphRuler::length(bool exactForm) const
{
    const bool bothAttached = functionIndex != -1 && finishFunction != -1;
    const double distance = QLineF(startPoint.toQPointF(), finishPoint.toQPointF()).length();
    return exact(distance, 3, exactForm && bothAttached);
}

void RyGraphRuler::Draw(QPainter*, RyPlane5*, RyConstantSet*, double, bool, bool) { }

void RyGraphRuler::RegeneratePoints(RyGraphWidget*, RyConstantSet*)
{
    valid = false;
}

bool RyGraphRuler::AmIClose(RyAllFormatPoint& pointer, RyPlane5*)
{
    const QPointF p(pointer.pixelPosition);
    const QPointF s = startScreenPoint.toQPointF();
    const QPointF f = finishScreenPoint.toQPointF();
    const double lineLength = QLineF(s, f).length();
    if (!(lineLength > 0))
        return false;
    const double distance
        = std::abs((p.x() - s.x()) * (f.y() - s.y()) + (f.x() - s.x()) * (s.y() - p.y())) / lineLength;
    return lineLength + distance >= QLineF(p, s).length() && lineLength + distance >= QLineF(p, f).length()
        && distance < 5;
}

bool RyGraphRuler::SelectRect(QRect rect)
{
    const auto pixel = [](const RyPoint& p) { return QPoint(RyToInt(p.x, INT_MIN), RyToInt(p.y, INT_MIN)); };
    selected = rect.contains(pixel(startScreenPoint)) && rect.contains(pixel(finishScreenPoint));
    return selected;
}

void RyGraphRuler::MoveTo(RyAllFormatPoint, RyAllFormatPoint, double) { }

void RyGraphRuler::MoveBy(double, double, double) { }
