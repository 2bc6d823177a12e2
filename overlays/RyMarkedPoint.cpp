#include "overlays/RyMarkedPoint.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyLocaleInfo.h"
#include "core/RyPen.h"
#include "core/RyPointMark1.h"
#include "core/RyRecordFieldReader.h"
#include "core/TypedNumber.h"
#include "function/RyFunction5.h"
#include "overlays/RyPointOfInterest.h"

#include <QLineF>
#include <QPainter>

#include <climits>
#include <cmath>

double MarkedPointSensitivity = std::sqrt(10.0);

namespace
{

const QString RecordTag = QStringLiteral("RyMarkedPoint");
constexpr quint8 RecordVersion = 3;
// Version 2 records hold a kind that is not read.
constexpr quint8 FirstVersion = 2;

// Alpha of the marker's fill.
constexpr int MarkerFillAlpha = 220;

// A coordinate of the undefined number (or of a moved undefined text, which
// lies beyond it) places the point nowhere.
bool defined(const RyPoint& p)
{
    return std::abs(p.x) < UndefinedNumber && std::abs(p.y) < UndefinedNumber;
}

bool placedOnCurve(qint32 kind)
{
    return kind == POI_ON_FUNCTION || kind == POI_ON_PARAMETRIC_FUNCTION;
}

// A pixel coordinate truncated toward zero; a point of the undefined number
// (or any value no int holds) has none.
bool truncatedPixel(const RyPoint& p, QPoint& pixel)
{
    const int x = RyToInt(p.x, INT_MIN);
    const int y = RyToInt(p.y, INT_MIN);
    if (x == INT_MIN || y == INT_MIN)
        return false;
    pixel = QPoint(x, y);
    return true;
}

} // namespace

RyMarkedPoint::RyMarkedPoint()
    : point(UndefinedNumber, UndefinedNumber)
    , screenPoint(UndefinedNumber, UndefinedNumber)
{
}

RyMarkedPoint::RyMarkedPoint(const RyOptionMarkedPoint& look)
    : RyMarkedPoint()
{
    options.style = look.style;
    options.size = look.size;
    options.color = look.color;
    options.showConstruction = look.showConstruction;
}

RyMarkedPoint::RyMarkedPoint(const RyMarkedPoint& other)
    : RyMarkedPoint()
{
    *this = other;
}

RyMarkedPoint& RyMarkedPoint::operator=(const RyMarkedPoint& other)
{
    xText = other.xText;
    yText = other.yText;
    functionIndex = other.functionIndex;
    kind = other.kind;
    function = other.function;
    options.style = other.options.style;
    options.size = other.options.size;
    options.color = other.options.color;
    options.showConstruction = other.options.showConstruction;
    parameter = other.parameter;
    onSlopeField = other.onSlopeField;
    m_parameterFromTexts = other.m_parameterFromTexts;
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

void RyMarkedPoint::Draw(QPainter* painter, RyPlane5* plane, RyConstantSet*, double, bool, bool hidden)
{
    // S would put a point outside the visible plane at the end of an axis.
    if (!valid || hidden || !painter || !defined(point) || (plane && !plane->Visible(point)))
        return;
    RyPen pen;
    SetRyPen(pen, Qt::SolidLine, 0.25, options.color, -1);
    RyPointMark1 marker;
    marker.pen = pen;
    QColor fill = options.color;
    fill.setAlpha(MarkerFillAlpha);
    marker.brush = QBrush(fill, Qt::SolidPattern);
    const double size = selected ? options.size * 1.5 : options.size;
    marker.Draw(painter, screenPoint, RyPointType(options.style), size);

    if (!options.showConstruction || !plane)
        return;
    QPoint at, onYAxis, onXAxis;
    if (!truncatedPixel(plane->S(point), at) || !truncatedPixel(plane->S(RyPoint(0, point.y)), onYAxis)
        || !truncatedPixel(plane->S(RyPoint(point.x, 0)), onXAxis))
        return;
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(0.5);
    painter->save();
    painter->setPen(pen.qPen());
    painter->drawLine(at, onYAxis);
    painter->drawLine(at, onXAxis);
    painter->restore();
}

void RyMarkedPoint::RegeneratePoints(RyGraphWidget* page, RyConstantSet*)
{
    valid = false;
    if (!page)
        return;
    // The page's constants, also for the tools' own points, which are
    // handed none.
    RyConstantSet* constants = page->constants();
    point = RyPoint(EvaluateCoordinateText(xText, constants), EvaluateCoordinateText(yText, constants));
    QVector<RyFunction5>& functions = page->functions();
    if (functionIndex >= 0 && functionIndex < functions.size()) {
        function = &functions[functionIndex];
        if (onSlopeField) {
            function->AddDifferentialCurve(point);
        } else {
            if (m_parameterFromTexts && placedOnCurve(kind))
                _parameterFromTexts(*function);
            function->UpdatePointEx(point, kind, parameter);
        }
    }
    // Outside the visible plane the point is neither drawn nor hit nor
    // selected by a band: it has no screen position.
    const RyPlane5& plane = page->plane();
    screenPoint
        = defined(point) && plane.Visible(point) ? plane.S(point) : RyPoint(UndefinedNumber, UndefinedNumber);
    valid = true;
}

void RyMarkedPoint::_parameterFromTexts(const RyFunction5& curve)
{
    // A function that is not sampled yet cannot tell its parameter; the next
    // regeneration tries again.
    switch (curve.components.GetType()) {
    case FT_CARTESIAN:
        if (!curve.isValid)
            return;
        parameter = point.x;
        break;
    case FT_INVERSE:
        if (!curve.isValid)
            return;
        parameter = point.y;
        break;
    default: {
        // The parameter of the sample nearest to the point, over every list
        // of the curve.
        double best = -1;
        for (const RyDisplayList& list : curve.pointLists) {
            for (const RyDisplayEntry& entry : list.entries) {
                const double dx = entry.point.x - point.x;
                const double dy = entry.point.y - point.y;
                const double d2 = dx * dx + dy * dy;
                if (std::isfinite(d2) && (best < 0 || d2 < best)) {
                    best = d2;
                    parameter = entry.parameter;
                }
            }
        }
        if (best < 0)
            return;
        break;
    }
    }
    m_parameterFromTexts = false;
}

bool RyMarkedPoint::AmIClose(RyAllFormatPoint& pointer, RyPlane5*)
{
    return QLineF(QPointF(pointer.pixelPosition), screenPoint.toQPointF()).length() < MarkedPointSensitivity;
}

bool RyMarkedPoint::SelectRect(QRect rect)
{
    // A point off every int coordinate (the undefined number) lies in no
    // rectangle.
    QPoint pixel;
    selected = truncatedPixel(screenPoint, pixel) && rect.contains(pixel);
    return selected;
}

void RyMarkedPoint::MoveTo(RyAllFormatPoint, RyAllFormatPoint to, double)
{
    xText = RyC(to.graphPosition.x, -1);
    yText = RyC(to.graphPosition.y, -1);
}

void RyMarkedPoint::MoveBy(double dx, double dy, double dt)
{
    // A text with constants ("1/m") moves from the value it had at the
    // last regeneration.
    const auto moved = [](const QString& text, double last, double d) {
        const double value = RyC(text, true);
        return RyC((value == UndefinedNumber ? last : value) + d, -1);
    };
    xText = moved(xText, point.x, dx);
    yText = moved(yText, point.y, dy);
    parameter += dt;
}

bool RyMarkedPoint::ContainsConstant(QString name) const
{
    if (!name.isEmpty())
        return xText.contains(name) || yText.contains(name);
    for (const QString& text : { xText, yText }) {
        for (const char* letter : { "a", "b", "c", "d", "m" }) {
            if (text.contains(QLatin1String(letter)))
                return true;
        }
    }
    return false;
}

void RyMarkedPoint::_afterReading()
{
    onSlopeField = kind == POI_SLOPE_FIELD;
    m_parameterFromTexts = placedOnCurve(kind);
}

bool RyMarkedPoint::loadAsV4(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    QString x, y;
    int index = -1, storedKind = 0;
    bool wasSelected = false;
    readOld(stream, x);
    readOld(stream, y);
    readOld(stream, index);
    readOld(stream, storedKind);
    readOld(stream, wasSelected);
    RyOptionMarkedPoint look = options;
    look.loadAsV4(stream);
    QString end;
    readOld(stream, end);
    if (stream.status() != QDataStream::Ok)
        return false;
    xText = x;
    yText = y;
    functionIndex = index;
    // The archive's kinds are not those of the present generation.
    kind = POI_NONE;
    selected = wasSelected;
    options = look;
    _afterReading();
    return end == QLatin1Char('/') + RecordTag + QLatin1Char('/');
}

QDataStream& operator<<(QDataStream& stream, const RyMarkedPoint& point)
{
    stream << RecordTag << qint8(RecordVersion) << point.xText << point.yText << qint32(point.functionIndex)
           << point.kind << point.options << QLatin1Char('/') + RecordTag + QLatin1Char('/');
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyMarkedPoint& point)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version < FirstVersion)
        return stream;
    QString x, y;
    qint32 index = -1, kind = 0;
    stream >> x >> y >> index >> kind;
    RyOptionMarkedPoint look = point.options;
    stream >> look;
    QString end;
    stream >> end;
    if (stream.status() != QDataStream::Ok)
        return stream;
    point.xText = x;
    point.yText = y;
    point.functionIndex = index;
    point.kind = version < RecordVersion ? qint32(POI_NONE) : kind;
    point.options = look;
    point._afterReading();
    return stream;
}
