/*
 * Places, draws, hit-tests and stores a ruler between two ends that are kept as typed texts.
 * RegeneratePoints turns the texts into graph points, moves an end attached to a function onto it,
 * and derives the screen points. Drawing and the pointer test work on the part of the line that
 * lies on the plot. A drag runs moveStart to pick an end and then MoveTo, which rewrites that
 * end's texts; the points follow at the next RegeneratePoints. Points on a curve are remembered
 * with everything they were computed from, so unchanged input costs no new evaluation.
 */
#include "overlays/RyGraphRuler.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/DebugLog.h"
#include "core/Painting.h"
#include "core/RyArrowMark1.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyExactValue.h"
#include "core/RyLocaleInfo.h"
#include "core/RyRecordFieldReader.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "plot/RyPlane5.h"
#include "plot/RyPointOfInterest.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstring>

namespace
{

const QString RecordTag = QStringLiteral("RyGraphRuler");
constexpr qint8 RecordVersion = 1;

// Pixels within which a press picks an end to drag.
constexpr double EndPickRadius = 10;
// Pixels beside the line within which the pointer is on the ruler.
constexpr double LineReach = 5;
// Width in points of a selected ruler's line.
constexpr int SelectedLineWidth = 4;
// The angle, in radians, that stands for "no direction" when the ends
// coincide; the text is turned by it all the same.
constexpr double NoDirectionAngle = 1000;

// Bit for bit, so that a not-a-number read from a file compares equal to
// itself and never makes a cache miss on every paint.
bool sameBits(double a, double b)
{
    // Zero and minus zero differ here although == calls them equal; in the cache this costs one
    // more evaluation and never gives a stale point.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool samePoint(const RyPoint& a, const RyPoint& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y);
}

// The x and y texts of "(x, y)" split at the list separator; false, leaving
// them, unless the text holds two coordinates that read as numbers on a page
// in `angles`.
bool splitPointText(const QString& text, RyAngleSystem angles, QString& x, QString& y)
{
    // With a comma as separator, "(1,2)" gives "(1" and "2)", while "(1,,2)" gives three parts and
    // is refused, because empty parts are kept.
    const QStringList parts = text.split(RyLocaleInfo().argumentSeparator, Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    QString readX = parts.at(0);
    QString readY = parts.at(1);
    // The brackets are optional, so "1,2" reads like "(1,2)". At most one is taken from each side,
    // which leaves brackets belonging to a coordinate's own expression in place.
    if (readX.startsWith(QLatin1Char('(')))
        readX.remove(0, 1);
    if (readY.endsWith(QLatin1Char(')')))
        readY.chop(1);
    // Both coordinates are tested before either is assigned, so a bad y cannot leave a new x
    // beside the old y.
    if (!IsReadableTypedNumber(readX, true, angles) || !IsReadableTypedNumber(readY, true, angles))
        return false;
    x = readX;
    y = readY;
    return true;
}

QString pointText(const QString& x, const QString& y)
{
    return QLatin1Char('(') + x + RyLocaleInfo().argumentSeparator + y + QLatin1Char(')');
}

} // namespace

RyGraphRuler::RyGraphRuler() = default;

RyGraphRuler::RyGraphRuler(RyOptionGraphRuler&)
    : RyGraphRuler()
{
}

RyGraphRuler::~RyGraphRuler()
{
    qCDebug(ryDebug) << "~RyGraphRuler(void)";
}

RyGraphRuler& RyGraphRuler::operator=(const RyGraphRuler& other)
{
    if (this == &other)
        return *this;
    // The placed points, screen points, dragged end, function records and remembered snaps are not
    // copied. The target keeps its own until RegeneratePoints places its ends from the copied
    // texts.
    functionIndex = other.functionIndex;
    finishFunction = other.finishFunction;
    startXText = other.startXText;
    startYText = other.startYText;
    finishXText = other.finishXText;
    finishYText = other.finishYText;
    startId = other.startId;
    finishId = other.finishId;
    startKind = other.startKind;
    finishKind = other.finishKind;
    startParameter = other.startParameter;
    finishParameter = other.finishParameter;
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

QString RyGraphRuler::length(bool exactForm, int places) const
{
    // Index -1 marks an end attached to no function. One such end is enough to turn a request for
    // the exact form into a decimal length: ends at (0, 0) and (3, 4) are 5 apart either way, but
    // only the flag passed on differs.
    const bool bothAttached = functionIndex != -1 && finishFunction != -1;
    const double distance = QLineF(startPoint.toQPointF(), finishPoint.toQPointF()).length();
    return exact(distance, places, exactForm && bothAttached);
}

QString RyGraphRuler::PointString() const
{
    return length(false);
}

QString RyGraphRuler::startString() const
{
    return pointText(startXText, startYText);
}

QString RyGraphRuler::finishString() const
{
    return pointText(finishXText, finishYText);
}

bool RyGraphRuler::setStartString(const QString& text, RyAngleSystem angles)
{
    return splitPointText(text, angles, startXText, startYText);
}

bool RyGraphRuler::setFinishString(const QString& text, RyAngleSystem angles)
{
    return splitPointText(text, angles, finishXText, finishYText);
}

bool RyGraphRuler::IsReadablePointText(const QString& text, RyAngleSystem angles)
{
    QString x;
    QString y;
    return splitPointText(text, angles, x, y);
}

void RyGraphRuler::moveStart(QPoint pixel)
{
    const QPointF p(pixel);
    draggedEnd = -1;
    if (QLineF(p, startScreenPoint.toQPointF()).length() < EndPickRadius)
        draggedEnd = 0;
    // The finish is tested last and so wins when both ends are within reach. The test uses the
    // screen points of the last RegeneratePoints, and a distance of exactly 10 picks nothing.
    if (QLineF(p, finishScreenPoint.toQPointF()).length() < EndPickRadius)
        draggedEnd = 1;
}

bool RyGraphRuler::_drawnLine(const RyPlane5* plane, QLineF& line) const
{
    if (!plane) {
        line = QLineF(startScreenPoint.toQPointF(), finishScreenPoint.toQPointF());
        return true;
    }
    // The graph points are passed rather than the screen points, so the plane can cut the line to
    // its plot; false means there is nothing to draw or to hit.
    return plane->PlotSegment(startPoint, finishPoint, line);
}

void RyGraphRuler::Draw(QPainter* painter, RyPlane5* plane, RyConstantSet*, double, bool provisional, bool)
{
    QLineF drawn;
    if (!valid || !painter || !_drawnLine(plane, drawn))
        return;
    const QPointF start = drawn.p1();
    const QPointF finish = drawn.p2();

    // A copy is widened or recoloured; the arrowheads below take options.pen itself and so keep
    // their look when the ruler is selected.
    RyPen linePen = options.pen;
    if (drawnSelected())
        linePen.setWidth(SelectedLineWidth);
    // This comes after the selection test, so a provisional ruler is thin, grey and dotted even
    // while selected. It is drawn without arrowheads or length, and the early return needs its own
    // restore().
    if (provisional) {
        linePen.setColor(QColor(QStringLiteral("grey")));
        linePen.setWidth(1);
        linePen.setStyle(Qt::DotLine);
    }
    painter->save();
    painter->setPen(linePen.qPen());
    painter->drawLine(drawn);
    if (provisional) {
        painter->restore();
        return;
    }

    RyArrowMark1 arrow;
    arrow.pen = options.pen;
    QColor fill = options.pen.color();
    // The arrowhead's fill is opaque even when the pen's colour is translucent.
    fill.setAlpha(255);
    arrow.brush = QBrush(fill, Qt::SolidPattern);
    const auto arrowType = static_cast<RyArrowType>(options.arrowStyle);
    // An end off the plot is not drawn, nor its arrowhead.
    if (!plane || plane->OnPlot(startPoint))
        arrow.Draw(painter, start, finish, arrowType, options.arrowSize, false);
    if (!plane || plane->OnPlot(finishPoint))
        arrow.Draw(painter, finish, start, arrowType, options.arrowSize, false);

    if (options.showLength) {
        // The text runs along the line, from the start towards the finish,
        // centred one text height off the middle of its drawn part on the
        // side of (d.y, -d.x): above a ruler drawn from left to right.
        const QPointF d = finish - start;
        const double g = std::hypot(d.x(), d.y());
        // A perpendicular of length 2, which is scaled to the text height below. For d = (30, 40),
        // g is 50 and n is (1.6, -1.2); a text height of 15 then makes it (12, -9). Coinciding
        // ends have g = 0 and keep n at zero instead of dividing by it.
        QPointF n = g != 0 ? QPointF(2 * d.y() / g, -2 * d.x() / g) : QPointF(0, 0);
        painter->setFont(options.font);
        painter->setPen(options.textColor.isValid() ? options.textColor : QColor(Qt::black));
        const QPointF half = d / 2;
        const QPointF middle = start + half;
        // Pixel y grows downward, hence the minus sign: for half = (10, -10), a line rising to the
        // right, the angle is +45 degrees, and drawText receives it as -45.
        const double angle = std::abs(half.x()) <= 1e-8 && std::abs(half.y()) <= 1e-8
            ? NoDirectionAngle
            : std::atan2(-half.y(), half.x());
        const QString text = length(false);
        // Measured with the painter's device, so the offset suits the resolution of the device
        // being drawn on. The font must already be set on the painter.
        const double h = QFontMetricsF(painter->font(), painter->device()).size(0, text).height();
        const double nLength = std::hypot(n.x(), n.y());
        n = nLength != 0 ? n * (h / nLength) : QPointF(0, 0);
        drawText(painter, RyPixel(middle.x() + n.x()), RyPixel(middle.y() + n.y()),
            Qt::AlignHCenter | Qt::AlignVCenter, text, angle * -DegreesPerRadian);
    }
    painter->restore();
}

void RyGraphRuler::RegeneratePoints(RyGraphWidget* page, RyConstantSet*)
{
    // The ruler counts as not valid until both ends are placed, so Draw skips it in between.
    valid = false;
    startPoint = _placeEnd(page, functionIndex, startXText, startYText, startKind, startParameter,
        startFunctionRecord, m_startSnap);
    finishPoint = _placeEnd(page, finishFunction, finishXText, finishYText, finishKind, finishParameter,
        finishFunctionRecord, m_finishSnap);
    // Without a page there is no plane to map with, and the screen points keep their previous
    // values.
    if (page) {
        startScreenPoint = page->plane().SBeyond(startPoint);
        finishScreenPoint = page->plane().SBeyond(finishPoint);
    }
    qCDebug(ryDebug) << "RegeneratePoints for RyGraphRuler" << this << startXText << startYText << " to "
                     << finishXText << finishYText;
    valid = true;
}

RyPoint RyGraphRuler::_placeEnd(RyGraphWidget* page, qint32 function, const QString& xText,
    const QString& yText, qint32 kind, double parameter, const RyFunction5*& record, CurveSnap& snap)
{
    // Without a page the texts are evaluated with no constants and in radians.
    RyConstantSet* constants = page ? page->constants() : nullptr;
    const RyAngleSystem angles = page ? page->plane().AngleSystem() : AS_RADIANS;
    RyPoint point(TypedNumberValue(xText, constants, angles), TypedNumberValue(yText, constants, angles));
    // An index of -1, or one beyond the page's functions, leaves the end at the typed coordinates.
    if (!page || function < 0 || function >= page->functions().size())
        return point;
    RyFunction5& attached = page->functions()[function];
    record = &attached;
    if (kind != POI_ON_FUNCTION && kind != POI_ON_PARAMETRIC_FUNCTION) {
        // The nearest point of interest: a search of the sampled points,
        // which evaluates nothing.
        attached.UpdatePointEx(point, kind, parameter);
        return point;
    }
    // The inputs must be gathered before UpdatePointEx, which overwrites the point: the key has to
    // hold the typed position, not the one on the curve.
    CurveSnap inputs = _curveSnapInputs(attached, point, kind, parameter);
    // A match returns the remembered point without evaluating the function. Any change in the
    // texts' values, the compiled arrays, the domain, the constants or the angle unit misses and
    // computes the point again.
    if (snap.known && _sameInputs(snap, inputs))
        return snap.result;
    attached.UpdatePointEx(point, kind, parameter);
    inputs.result = point;
    inputs.known = true;
    snap = std::move(inputs);
    return point;
}

RyGraphRuler::CurveSnap RyGraphRuler::_curveSnapInputs(
    const RyFunction5& function, RyPoint from, qint32 kind, double parameter)
{
    // Everything the point on the function is evaluated from: the compiled
    // arrays and the kind that chooses among them, the point list whose
    // array is taken, the stored point of a point entry, the constants and
    // the angle unit.
    CurveSnap inputs;
    inputs.from = from;
    inputs.kind = kind;
    inputs.parameter = parameter;
    inputs.components = function.components;
    inputs.functionValid = function.isValid;
    // The value -2 marks a function without point lists, so gaining or losing the first list
    // changes the key.
    inputs.firstListArray = function.pointLists.isEmpty() ? -2 : function.pointLists.at(0).execIndex;
    inputs.arrays.reserve(function.execArrays.size());
    for (const RyExecArray& array : function.execArrays)
        inputs.arrays.append(array.execs);
    inputs.domainLow = function.domain.low;
    inputs.domainHigh = function.domain.high;
    // The constants come from the function's own options, not from the page, because this key
    // describes what the function evaluates with.
    const RyConstantSet* constants = function.options.constantSet;
    inputs.hasConstants = constants != nullptr;
    for (int i = 0; constants && i < RyConstantSet::ConstantCount; ++i) {
        const RyConstant* constant = constants->constant(i);
        // An absent constant enters the key as 0, so replacing it by one whose value is 0 is not
        // noticed as a change.
        inputs.constants[i] = constant ? constant->value() : 0;
    }
    inputs.angleSystem = function.plane ? int(function.plane->AngleSystem()) : -1;
    return inputs;
}

bool RyGraphRuler::_sameInputs(const CurveSnap& a, const CurveSnap& b)
{
    // The single values are compared before the arrays, so most differences are found without
    // walking the compiled code. A new input of the snap has to be added both here and in
    // _curveSnapInputs, or a stale point would be returned.
    if (!samePoint(a.from, b.from) || a.kind != b.kind || !sameBits(a.parameter, b.parameter)
        || a.functionValid != b.functionValid || a.firstListArray != b.firstListArray
        || !sameBits(a.domainLow, b.domainLow) || !sameBits(a.domainHigh, b.domainHigh)
        || a.hasConstants != b.hasConstants || a.angleSystem != b.angleSystem || a.components != b.components
        || a.arrays != b.arrays)
        return false;
    for (int i = 0; i < RyConstantSet::ConstantCount; ++i) {
        if (!sameBits(a.constants[i], b.constants[i]))
            return false;
    }
    return true;
}

bool RyGraphRuler::AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane)
{
    // Only the drawn part of the line.
    QLineF drawn;
    if (!_drawnLine(plane, drawn))
        return false;
    const QPointF p(pointer.pixelPosition);
    const QPointF s = drawn.p1();
    const QPointF f = drawn.p2();
    const double lineLength = QLineF(s, f).length();
    // Written as a negated test so that a length that is not a number is refused too, along with a
    // zero length that would be divided by below.
    if (!(lineLength > 0))
        return false;
    // The cross product of the line and the pointer's offset, divided by the line's length, is the
    // distance from the endless line. For a line from (0, 0) to (100, 0) and a pointer at (50, 3)
    // it is 300 / 100 = 3.
    const double distance
        = std::abs((p.x() - s.x()) * (f.y() - s.y()) + (f.x() - s.x()) * (s.y() - p.y())) / lineLength;
    // The first two tests keep the pointer between the ends, with a little slack that grows with
    // the distance. On that same line, (101, 3) is 101.04 from the start, within 100 + 3, and
    // counts; (104, 3) is 104.04 away and does not.
    return lineLength + distance >= QLineF(p, s).length() && lineLength + distance >= QLineF(p, f).length()
        && distance < LineReach;
}

bool RyGraphRuler::SelectRect(QRect rect)
{
    const auto pixel = [](const RyPoint& p) { return QPoint(RyToInt(p.x, INT_MIN), RyToInt(p.y, INT_MIN)); };
    // Both ends must lie inside; a rectangle crossed by the line but missing an end deselects the
    // ruler. The whole line counts here, not just its part on the plot.
    selected = rect.contains(pixel(startScreenPoint)) && rect.contains(pixel(finishScreenPoint));
    return selected;
}

void RyGraphRuler::MoveTo(RyAllFormatPoint, RyAllFormatPoint to, double)
{
    // The target is rounded to the look's decimal places before it becomes text, so the end lands
    // on the rounded position. A typed expression such as one naming a constant is replaced by
    // plain numbers.
    const QString x = RyC(to.graphPosition.x, options.decimalPlaces);
    const QString y = RyC(to.graphPosition.y, options.decimalPlaces);
    if (draggedEnd == 0) {
        startXText = x;
        startYText = y;
    } else if (draggedEnd == 1) {
        finishXText = x;
        finishYText = y;
    }
}

void RyGraphRuler::MoveBy(double, double, double) { }

bool RyGraphRuler::ContainsConstant(QString name) const
{
    // One matching coordinate text is enough, since each end's position depends on both of its
    // texts.
    for (const QString* text : { &startXText, &startYText, &finishXText, &finishYText })
        if (TypedNumberNamesConstant(*text, name))
            return true;
    return false;
}

bool RyGraphRuler::HasFunction() const
{
    // Looks at the x texts and not at the attached functions. They are compared as texts, so "1"
    // and "1.0" count as different, and a ruler whose ends share the same x text gives false.
    return !startXText.isEmpty() && startXText != finishXText;
}

bool RyGraphRuler::PointInTable(RyPoint point) const
{
    return boundingRect.contains(QPoint(RyToInt(point.x, INT_MIN), RyToInt(point.y, INT_MIN)));
}

QDataStream& operator<<(QDataStream& stream, const RyGraphRuler& ruler)
{
    // Both x texts come before both y texts, and the reader relies on this order. The computed
    // points are not stored, so a ruler read back needs RegeneratePoints.
    stream << RecordTag << RecordVersion << ruler.functionIndex << ruler.finishFunction << ruler.startXText
           << ruler.finishXText << ruler.startYText << ruler.finishYText << ruler.startId << ruler.finishId
           << ruler.startKind << ruler.finishKind << ruler.startParameter << ruler.finishParameter
           << ruler.options << QLatin1Char('/') + RecordTag + QLatin1Char('/');
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyGraphRuler& ruler)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version == 0)
        return stream;
    // Read into a copy: a short record leaves the ruler as it was.
    RyGraphRuler read;
    read = ruler;
    stream >> read.functionIndex >> read.finishFunction >> read.startXText >> read.finishXText
        >> read.startYText >> read.finishYText >> read.startId >> read.finishId >> read.startKind
        >> read.finishKind >> read.startParameter >> read.finishParameter >> read.options;
    QString closing;
    // The closing text is read but not compared; it matters only in that a stream ending before it
    // fails, and the ruler is then left alone.
    stream >> closing;
    if (stream.status() != QDataStream::Ok)
        return stream;
    const bool wasValid = ruler.valid;
    const QRect rect = ruler.boundingRect;
    ruler = read;
    ruler.valid = wasValid;
    ruler.boundingRect = rect;
    return stream;
}
