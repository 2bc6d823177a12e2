#include "overlays/RyArcLength.h"

#include "canvas/RyGraphWidget.h"
#include "core/BracketedSearch.h"
#include "core/DebugLog.h"
#include "core/RyArrowMark1.h"
#include "core/RyConstant.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "overlays/CurveMeasures.h"
#include "plot/RyPlane5.h"

#include <QLineF>
#include <QPainter>
#include <QtNumeric>

#include <climits>
#include <cmath>

namespace
{

const QString RecordTag = QStringLiteral("RyArcLength");
constexpr qint8 RecordVersion = 1;
// The number of equal steps of x between the two ends, and so the most
// interior samples.
constexpr int Steps = 100;
// Pixels within which the pointer is on a sample or an end.
constexpr double PickDistance = 10;

double distance(const RyPoint& a, const RyPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double pixelDistance(QPoint pixel, const QPointF& point)
{
    return QLineF(QPointF(pixel), point).length();
}

// Whether a polyline point is a pixel: a sample without a value is not.
bool hasPixel(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

QPoint truncatedPixel(const QPointF& point)
{
    return QPoint(RyToInt(point.x(), INT_MIN), RyToInt(point.y(), INT_MIN));
}

// The stored fields of the record, read apart so that a short record
// changes nothing.
struct StoredFields {
    qint32 functionIndex = -1;
    QString startText;
    RyPoint startPoint;
    RyPoint stopPoint;
    QString stopText;
    qint32 reservedInteger = 0;
    double reservedReal = 0;
    RyOptionGraphArcLength options;
};

} // namespace

RyArcLength::RyArcLength(const RyOptionGraphArcLength&) { }

RyArcLength::~RyArcLength()
{
    qCDebug(ryDebug) << "~RyArcLength(void)";
}

RyArcLength& RyArcLength::operator=(const RyArcLength& other)
{
    functionIndex = other.functionIndex;
    startText = other.startText;
    stopText = other.stopText;
    startPoint = other.startPoint;
    stopPoint = other.stopPoint;
    reservedInteger = other.reservedInteger;
    reservedReal = other.reservedReal;
    options.pen = other.options.pen;
    options.arrowStyle = other.options.arrowStyle;
    options.arrowSize = other.options.arrowSize;
    boundingRect = other.boundingRect;
    valid = other.valid;
    m_inY = other.m_inY;
    return *this;
}

bool RyArcLength::_startIsLow() const
{
    return !(startValue() > stopValue());
}

void RyArcLength::RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants)
{
    valid = false;
    if (page && functionIndex >= 0 && functionIndex < page->functions().size()) {
        const RyFunction5& entry = page->functions().at(functionIndex);
        const RyFunction5& function = *m_curve.of(&entry);
        const RyPlane5& plane = page->plane();
        // Sampled along the curve's own variable t; its point is (t, f(t))
        // or, of a curve x = f(y), (f(t), t).
        m_inY = function.isWrittenInY();
        const auto value = [&function](double t) { return function.Fox(t, SoftUndefinedNumber).y; };
        const auto curvePoint = [this, &value](double t) {
            const double v = value(t);
            return m_inY ? RyPoint(v, t) : RyPoint(t, v);
        };
        // A sample without a value, or one so far off the page that the
        // plane cannot place it (a pole sampled), has no pixel: the drawn
        // section breaks there instead of reaching for it.
        const auto pixel = [&plane](const RyPoint& p) {
            const bool has = HasValue(p) && RyPlane5::placed(plane.S(p));
            return has ? plane.S(p).toQPointF() : QPointF(qQNaN(), qQNaN());
        };

        const RyAngleSystem angles = plane.AngleSystem();
        const double start = TypedNumberValue(startText, constants, angles);
        const double stop = TypedNumberValue(stopText, constants, angles);
        startPoint = curvePoint(start);
        stopPoint = curvePoint(stop);
        const double low = _startIsLow() ? start : stop;
        const double high = _startIsLow() ? stop : start;
        const RyPoint left = _startIsLow() ? startPoint : stopPoint;
        const RyPoint right = _startIsLow() ? stopPoint : startPoint;
        // The value at t of a point of the curve.
        const auto valueOf = [this](const RyPoint& p) { return m_inY ? p.x : p.y; };
        middlePoint = curvePoint((low + high) * 0.5);
        middlePixel = truncatedPixel(plane.S(middlePoint).toQPointF());

        polyline.clear();
        m_samples.clear();
        m_drawn.clear();
        m_endDrawn = {};
        m_laidOut = true;
        arcLength = UndefinedNumber;
        // A curve of a kind the tool does not measure (an entry changed to a
        // polar one), or an end that is no number, has no section.
        if (!takesMeasure(RyCurveMeasure::CurveLength, entry) || !HasValue(low) || !HasValue(high)) {
            valid = true;
            return;
        }
        m_samples.reserve(Steps + 2);
        m_samples.append(left);
        // Measured in the curve's own frame, (t, f(t)): the same chords.
        std::vector<RefinedSample>& measured = m_refinement.samples;
        measured.clear();
        measured.push_back({ low, valueOf(left) });
        const double step = (high - low) / Steps;
        double previous = low;
        double t = low + step;
        double chords = 0;
        bool defined = HasValue(left) && HasValue(right);
        // The sampled t must grow at every step: a step below the spacing of
        // doubles at t (bounds such as 1e17 and 1e17 + 32) would never reach
        // the upper end. Rounding of the steps leaves at most 100 samples on
        // every range that does grow.
        for (int samples = 0; high > t && t > previous && samples < Steps; ++samples) {
            const RyPoint sample = curvePoint(t);
            defined = defined && HasValue(sample);
            chords += distance(sample, m_samples.last());
            m_samples.append(sample);
            measured.push_back({ t, valueOf(sample) });
            previous = t;
            t += step;
        }
        chords += distance(right, m_samples.last());
        measured.push_back({ high, valueOf(right) });
        m_samples.append(right);
        polyline.reserve(m_samples.size());
        for (const RyPoint& p : qAsConst(m_samples))
            polyline.append(pixel(p));
        plane.PlotPolyline(m_samples.constData(), m_samples.size(), m_drawn);
        // An end has its arrowhead where it is on the plot and the section
        // leaves it along the curve.
        const int n = m_samples.size();
        m_endDrawn[0] = HasValue(left) && HasValue(m_samples.at(1)) && plane.OnPlot(left);
        m_endDrawn[1] = HasValue(right) && HasValue(m_samples.at(n - 2)) && plane.OnPlot(right);
        // A section where the curve has a gap, reaches no end or has a
        // pole has no length.
        if (defined)
            arcLength = _refinedLength(function, int(plane.AngleSystem()), chords);
        qCDebug(ryDebug).nospace() << "Arc Length = " << low << " to " << high << " = " << arcLength;
    }
    valid = true;
}

bool RyArcLength::_reachesPole(const RyFunction5& function)
{
    const std::vector<RefinedSample>& samples = m_refinement.samples;
    m_sampleX.resize(samples.size());
    m_sampleSize.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        m_sampleX[i] = samples[i].x;
        m_sampleSize[i] = std::abs(samples[i].value);
    }
    return poleNearSamples(
        [&function](double x) {
            const double y = function.Fox(x, SoftUndefinedNumber).y;
            return HasValue(y) ? std::abs(y) : 0.0;
        },
        m_sampleX.data(), m_sampleSize.data(), int(samples.size()));
}

double RyArcLength::_refinedLength(const RyFunction5& function, int angleSystem, double chords)
{
    // The chords of the drawn samples fall short of the curve by a part in
    // 10^4 to 10^6; shorter chords between them, extrapolated, give the
    // places the length shows. Where they cannot (a pole between samples,
    // a gap the samples missed), the length is undefined.
    if (!std::isfinite(chords))
        return UndefinedNumber;
    MeasuredLength& now = m_measuring;
    now.compile = function.compileSerial;
    now.angleSystem = angleSystem;
    for (int i = 0; i < RyConstantSet::ConstantCount; ++i) {
        const RyConstant* constant
            = function.options.constantSet ? function.options.constantSet->constant(i) : nullptr;
        now.constants[size_t(i)] = constant ? constant->value() : 0.0;
    }
    now.samples = m_refinement.samples;
    const MeasuredLength& last = m_measured;
    // A compile without a serial is not known to be the same.
    if (now.compile != 0 && now.compile == last.compile && now.angleSystem == last.angleSystem
        && now.constants == last.constants && now.samples == last.samples)
        return last.length;
    now.length = UndefinedNumber;
    if (!_reachesPole(function)) {
        const double length = m_refinement.total(
            [&function](double x, RefinedSample& s) {
                s = { x, function.Fox(x, SoftUndefinedNumber).y };
                return HasValue(s.value);
            },
            [](const RefinedSample& a, const RefinedSample& b) {
                return std::hypot(b.x - a.x, b.value - a.value);
            });
        if (m_refinement.known(length))
            now.length = length;
    }
    std::swap(m_measured, m_measuring);
    return m_measured.length;
}

QVector<QPolygonF> RyArcLength::_drawnPieces() const
{
    if (m_laidOut)
        return m_drawn;
    QVector<QPolygonF> runs;
    const int n = polyline.size();
    for (int first = 0; first < n;) {
        if (!hasPixel(polyline.at(first))) {
            ++first;
            continue;
        }
        int end = first + 1;
        while (end < n && hasPixel(polyline.at(end)))
            ++end;
        if (end - first >= 2)
            runs.append(QPolygonF(polyline.mid(first, end - first)));
        first = end;
    }
    return runs;
}

bool RyArcLength::_endDrawn(int end) const
{
    if (m_laidOut)
        return m_endDrawn[size_t(end)];
    const int n = polyline.size();
    return n >= 2 && hasPixel(polyline.at(end == 0 ? 0 : n - 1))
        && hasPixel(polyline.at(end == 0 ? 1 : n - 2));
}

void RyArcLength::Draw(QPainter* painter, RyPlane5* plane, RyConstantSet*, double, bool, bool hidden)
{
    if (!valid || hidden || !painter)
        return;
    RyPen pen = options.pen;
    if (drawnSelected())
        pen.setWidthF(std::max(1.5 * pen.widthF(), 4.0));
    painter->save();
    painter->setPen(pen.qPen());
    painter->setBrush(Qt::NoBrush);
    // Drawn as far as the curve is: the section breaks where the curve has
    // no value and ends at the edges of the plot, which also cut its pen.
    if (plane)
        plane->ClipToPlotArea(painter);
    const QVector<QPolygonF> pieces = _drawnPieces();
    for (const QPolygonF& piece : pieces)
        painter->drawPolyline(piece);
    // An end on the curve and on the plot begins the first piece or ends
    // the last.
    RyArrowMark1 arrow;
    arrow.pen = options.pen;
    QColor fill = options.pen.color();
    fill.setAlpha(255);
    arrow.brush = QBrush(fill, Qt::SolidPattern);
    const RyArrowType type = static_cast<RyArrowType>(options.arrowStyle);
    if (!pieces.isEmpty() && _endDrawn(0))
        arrow.Draw(painter, pieces.first().at(0), pieces.first().at(1), type, options.arrowSize, false);
    if (!pieces.isEmpty() && _endDrawn(1)) {
        const QPolygonF& last = pieces.last();
        arrow.Draw(
            painter, last.at(last.size() - 1), last.at(last.size() - 2), type, options.arrowSize, false);
    }
    painter->restore();
}

bool RyArcLength::AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane)
{
    // Only where the section is drawn.
    if (plane) {
        const QPolygonF plot = plane->PlotArea();
        if (!plot.isEmpty() && !plot.containsPoint(QPointF(pointer.pixelPosition), Qt::OddEvenFill))
            return false;
    }
    for (const QPolygonF& piece : _drawnPieces()) {
        for (const QPointF& point : piece) {
            if (pixelDistance(pointer.pixelPosition, point) < PickDistance)
                return true;
        }
    }
    return false;
}

bool RyArcLength::SelectRect(QRect rect)
{
    const QVector<QPolygonF> pieces = _drawnPieces();
    selected = !pieces.isEmpty() && rect.contains(truncatedPixel(pieces.first().first()))
        && rect.contains(truncatedPixel(pieces.last().last()));
    return selected;
}

void RyArcLength::moveStart(QPoint pixel)
{
    draggedEnd = NoEnd;
    const QVector<QPolygonF> pieces = _drawnPieces();
    if (pieces.isEmpty())
        return;
    if (_endDrawn(0) && pixelDistance(pixel, pieces.first().first()) < PickDistance)
        draggedEnd = _startIsLow() ? StartEnd : StopEnd;
    if (_endDrawn(1) && pixelDistance(pixel, pieces.last().last()) < PickDistance)
        draggedEnd = _startIsLow() ? StopEnd : StartEnd;
}

void RyArcLength::MoveTo(RyAllFormatPoint, RyAllFormatPoint to, double)
{
    const QString text = RyC(m_inY ? to.graphPosition.y : to.graphPosition.x, -1);
    if (draggedEnd == StartEnd)
        startText = text;
    else if (draggedEnd == StopEnd)
        stopText = text;
}

void RyArcLength::MoveBy(double, double, double) { }

bool RyArcLength::ContainsConstant(QString name) const
{
    return TypedNumberNamesConstant(startText, name) || TypedNumberNamesConstant(stopText, name);
}

bool RyArcLength::readRecord(QDataStream& stream)
{
    QString tag;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != RecordTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (version == 0)
        return true;
    StoredFields read;
    read.options = options;
    QString closing;
    stream >> read.functionIndex >> read.startText >> read.startPoint >> read.stopPoint >> read.stopText
        >> read.reservedInteger >> read.reservedReal >> read.options >> closing;
    if (stream.status() != QDataStream::Ok)
        return false;
    functionIndex = read.functionIndex;
    startText = read.startText;
    startPoint = read.startPoint;
    stopPoint = read.stopPoint;
    stopText = read.stopText;
    reservedInteger = read.reservedInteger;
    reservedReal = read.reservedReal;
    options = read.options;
    return true;
}

QDataStream& operator<<(QDataStream& stream, const RyArcLength& arc)
{
    stream << RecordTag << RecordVersion << arc.functionIndex << arc.startText << arc.startPoint
           << arc.stopPoint << arc.stopText << arc.reservedInteger << arc.reservedReal << arc.options
           << QLatin1Char('/') + RecordTag + QLatin1Char('/');
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyArcLength& arc)
{
    arc.readRecord(stream);
    return stream;
}

QDebug operator<<(QDebug debug, const RyArcLength& arc)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyArcLength(function " << arc.functionIndex << ", " << arc.startText << " to "
                    << arc.stopText << ", length " << arc.arcLength << ", " << arc.options << ")";
    return debug;
}
