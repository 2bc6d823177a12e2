#include "overlays/RyMarkedPoint.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyLocaleInfo.h"
#include "core/RyPen.h"
#include "core/RyPointMark1.h"
#include "core/RyRecordFieldReader.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "plot/RyPlaneCurve.h"
#include "plot/RyPointOfInterest.h"

#include <QLineF>
#include <QPainter>

#include <climits>
#include <cmath>
#include <limits>

double MarkedPointSensitivity = std::sqrt(10.0);

namespace
{

const QString RecordTag = QStringLiteral("RyMarkedPoint");
constexpr quint8 RecordVersion = 3;
// Version 2 records hold a kind that is not read.
constexpr quint8 FirstVersion = 2;

const double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Alpha of the marker's fill.
constexpr int MarkerFillAlpha = 220;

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
    , m_textsParameter(NotANumber)
    , m_textsPoint(NotANumber, NotANumber)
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
    m_textsParameter = other.m_textsParameter;
    m_textsPoint = other.m_textsPoint;
    m_pageAngles = other.m_pageAngles;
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
    return text.arg(ShownNumber(point.x, 8), ShownNumber(point.y, 8));
}

QString RyMarkedPoint::ParameterString(int places) const
{
    return QStringLiteral("t = %1").arg(ShownNumber(parameter, places));
}

void RyMarkedPoint::Draw(QPainter* painter, RyPlane5* plane, RyConstantSet*, double, bool, bool hidden)
{
    // S would put a point off the plot at the end of an axis.
    if (!valid || hidden || !painter || !HasValue(point) || (plane && !plane->OnPlot(point)))
        return;
    RyPen pen;
    SetRyPen(pen, Qt::SolidLine, 0.25, options.color, -1);
    RyPointMark1 marker;
    marker.pen = pen;
    QColor fill = options.color;
    fill.setAlpha(MarkerFillAlpha);
    marker.brush = QBrush(fill, Qt::SolidPattern);
    const double size = drawnSelected() ? options.size * 1.5 : options.size;
    marker.Draw(painter, screenPoint, RyPointType(options.style), size);

    if (!options.showConstruction || !plane)
        return;
    QPoint at, onYAxis, onXAxis;
    if (!truncatedPixel(plane->SBeyond(point), at) || !truncatedPixel(plane->S(RyPoint(0, point.y)), onYAxis)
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
    m_pageAngles = page->plane().AngleSystem();
    point = RyPoint(
        TypedNumberValue(xText, constants, m_pageAngles), TypedNumberValue(yText, constants, m_pageAngles));
    QVector<RyFunction5>& functions = page->functions();
    if (functionIndex >= 0 && functionIndex < functions.size()) {
        function = &functions[functionIndex];
        if (onSlopeField) {
            function->AddDifferentialCurve(point);
        } else if (!placedOnCurve(kind)) {
            function->UpdatePointEx(point, kind, parameter);
        } else {
            const bool read = m_parameterFromTexts && _parameterFromTexts(*function);
            if (read)
                m_parameterFromTexts = false;
            function->UpdatePointEx(point, kind, parameter);
            if (read) {
                m_textsParameter = parameter;
                m_textsPoint = point;
            } else if (!m_parameterFromTexts) {
                _textsFromParameter(*function);
            }
        }
    }
    // Off the plot the point is neither drawn nor hit nor selected by a
    // band: it has no screen position. A point on the plot's edge, by the
    // rounding of its computed value a hair beyond it, is on the plot.
    const RyPlane5& plane = page->plane();
    RyPoint at;
    screenPoint
        = HasValue(point) && plane.PlotPoint(point, at) ? at : RyPoint(UndefinedNumber, UndefinedNumber);
    valid = true;
}

bool RyMarkedPoint::_parameterFromTexts(RyFunction5& curve)
{
    // A function that is not compiled and sampled cannot tell its
    // parameter; the next regeneration tries again.
    if (!curve.isValid)
        return false;
    const RyFunctionType curveKind = curve.components.GetType();
    switch (curveKind) {
    case FT_CARTESIAN:
        parameter = point.x;
        return true;
    case FT_INVERSE:
        parameter = point.y;
        return true;
    case FT_POLAR:
    case FT_INVERSEPOLAR:
    case FT_PARAMETRIC:
        if (curve.pointLists.isEmpty())
            return false;
        break;
    default:
        // A point on a relation or a locus stays at its texts.
        return true;
    }
    double nearest = 0;
    double distance = 0;
    // The point lies on the curve of the first point list: that list and its
    // array are read.
    curve.SetActiveExec(curve.pointLists.at(0).execIndex, true);
    const bool onCurve = RyPlaneCurve(curve).NearestParameter(point, nearest, distance);
    if (curveKind == FT_POLAR || curveKind == FT_INVERSEPOLAR) {
        // The texts the pointer places on a polar curve are (r, θ); a point
        // moved by texts of an older document may hold its plane point.
        // Whichever reading lies nearer to its curve is taken.
        const bool angleFirst = curveKind == FT_POLAR;
        const double polarParameter = angleFirst ? point.y : point.x;
        const double polarValue = angleFirst ? point.x : point.y;
        const double value = curve.Fox(polarParameter, SoftUndefinedNumber).y;
        const double polarGap = std::abs(value - polarValue);
        if (HasValue(value) && std::isfinite(polarGap) && (!onCurve || polarGap <= distance)) {
            parameter = polarParameter;
            return true;
        }
    }
    if (!onCurve)
        return false;
    parameter = nearest;
    return true;
}

void RyMarkedPoint::_textsFromParameter(RyFunction5& curve)
{
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!curve.isValid || !HasValue(point)
        || (same(parameter, m_textsParameter) && same(point.x, m_textsPoint.x)
            && same(point.y, m_textsPoint.y)))
        return;
    // The point was just placed at the parameter with the first point
    // list's array active.
    const double value = curve.Fox(parameter, SoftUndefinedNumber).y;
    switch (curve.components.GetType()) {
    case FT_CARTESIAN:
        xText = RoundTripText(parameter);
        yText = RyC(point.y, -1);
        break;
    case FT_INVERSE:
        xText = RyC(point.x, -1);
        yText = RoundTripText(parameter);
        break;
    case FT_POLAR:
        xText = RyC(value, -1);
        yText = RoundTripText(parameter);
        break;
    case FT_INVERSEPOLAR:
        xText = RoundTripText(parameter);
        yText = RyC(value, -1);
        break;
    case FT_PARAMETRIC:
        xText = RoundTripText(point.x);
        yText = RoundTripText(point.y);
        break;
    default:
        // Relations and loci place the point at its texts.
        return;
    }
    m_textsParameter = parameter;
    m_textsPoint = point;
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
    m_textsParameter = NotANumber;
}

void RyMarkedPoint::MoveBy(double dx, double dy, double dt)
{
    // A text with constants ("1/m") moves from the value it had at the
    // last regeneration; one without a value stays.
    const auto moved = [this](const QString& text, double last, double d) {
        const double value = TypedNumberValue(text, nullptr, m_pageAngles);
        const double from = HasValue(value) ? value : last;
        return HasValue(from) ? RyC(from + d, -1) : text;
    };
    xText = moved(xText, point.x, dx);
    yText = moved(yText, point.y, dy);
    parameter += dt;
    m_textsParameter = NotANumber;
}

bool RyMarkedPoint::ContainsConstant(QString name) const
{
    return TypedNumberNamesConstant(xText, name) || TypedNumberNamesConstant(yText, name);
}

void RyMarkedPoint::_afterReading()
{
    onSlopeField = kind == POI_SLOPE_FIELD;
    m_parameterFromTexts = placedOnCurve(kind);
    m_textsParameter = NotANumber;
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
