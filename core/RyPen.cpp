#include "core/RyPen.h"

#include "core/DebugLog.h"
#include "core/GuardedRead.h"
#include "core/NumberText.h"
#include "core/RyLinearMeasure.h"

#include <cmath>

namespace
{

// Halves round away from zero.
double quarterPoints(double width)
{
    return std::round(4 * width) * 0.25;
}

} // namespace

RyPen::RyPen()
{
    // Read once: the same text gives the same width, and pens are made by
    // the hundred with every set of options.
    static const double defaultPoints = pointsFromText(QStringLiteral("1pt"));
    setWidthF(defaultPoints, QStringLiteral("1pt"));
}

RyPen::RyPen(const QPen& pen)
    : m_pen(pen)
{
    m_points = m_pen.widthF() * 72 / m_resolution;
    setStringFromWidth();
}

RyPen::RyPen(const QColor& colour)
    : m_pen(colour)
{
    setPointSizeFromQPenSize();
}

RyPen::RyPen(Qt::PenStyle style)
    : m_pen(style)
{
    setPointSizeFromQPenSize();
}

RyPen& RyPen::operator=(const RyPen& other)
{
    m_pen = other.m_pen;
    m_widthText = other.m_widthText;
    m_points = other.m_points;
    return *this;
}

RyPen& RyPen::operator=(const QPen& pen)
{
    m_pen = pen;
    setPointSizeFromQPenSize();
    return *this;
}

void RyPen::_applyWidth()
{
    m_pen.setWidthF(m_points / 72 * m_resolution);
}

void RyPen::setWidthF(double points)
{
    m_points = points;
    _applyWidth();
    setStringFromWidth();
}

double RyPen::pointsFromText(const QString& text)
{
    RyLinearMeasure measure(3);
    const bool readable = measure.Set(text);
    const double points = measure.GetPointSize();
    if (!readable || points > 1e8)
        return 0.25;
    return points;
}

void RyPen::setWidthF(const QString& text)
{
    m_points = pointsFromText(text);
    m_widthText = text;
    _applyWidth();
}

void RyPen::setWidthF(double points, const QString& text)
{
    m_points = points;
    m_widthText = text;
    _applyWidth();
}

void RyPen::setStringFromWidth()
{
    m_widthText = RyC(m_points, -1) + QStringLiteral("pt");
}

void RyPen::setPointSizeFromQPenSize()
{
    m_resolution = 72;
    m_points = quarterPoints(m_pen.widthF());
    setStringFromWidth();
}

bool RyPen::dataValid() const
{
    return std::fabs(pointsFromText(m_widthText) - m_points) <= 1e-8;
}

void RyPen::limitStoredWidth()
{
    if (m_points < 0)
        setWidthF(0.0);
    if (m_points > 25)
        setWidthF(2.0);
}

void RyPen::setFromStoredPen(const QPen& pen)
{
    *this = pen;
    // As the present reader: a width that is not a number is a damaged pen.
    if (std::isnan(m_points)) {
        *this = RyPen();
        return;
    }
    limitStoredWidth();
}

bool RyPen::operator==(const RyPen& other) const
{
    // What the stream record holds, field by field: the toolkit's own
    // comparison also looks at flags of its pen that no record carries (such
    // as whether the width was ever set), so a pen of width 0 or 1 would
    // differ from its own reloaded copy.
    const QPen& a = m_pen;
    const QPen& b = other.m_pen;
    return a.brush() == b.brush() && a.widthF() == b.widthF() && a.style() == b.style()
        && a.capStyle() == b.capStyle() && a.joinStyle() == b.joinStyle() && a.miterLimit() == b.miterLimit()
        && a.dashPattern() == b.dashPattern() && a.dashOffset() == b.dashOffset()
        && a.isCosmetic() == b.isCosmetic() && m_points == other.m_points && m_widthText == other.m_widthText;
}

QDataStream& operator<<(QDataStream& stream, const RyPen& pen)
{
    return stream << pen.qPen() << pen.widthF() << pen.widthString();
}

QDataStream& operator>>(QDataStream& stream, RyPen& pen)
{
    QPen qpen;
    double points = 0;
    QString text;
    ryReadPen(stream, qpen) >> points >> text;
    qCDebug(ryDebug) << "RyPen operator>>" << points << text;

    if (stream.status() != QDataStream::Ok || std::isnan(points)) {
        // A damaged record gives the default pen.
        pen = RyPen();
        return stream;
    }

    pen.m_pen = qpen;
    pen.m_points = points;
    pen.m_widthText = text;
    pen.limitStoredWidth();
    if (!pen.dataValid()) {
        pen._applyWidth();
        pen.setStringFromWidth();
    }
    return stream;
}

QDebug operator<<(QDebug debug, const RyPen& pen)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPen(" << pen.qPen() << ", " << pen.widthF() << "pt, " << pen.widthString() << ')';
    return debug;
}

void SetRyPen(RyPen& pen, Qt::PenStyle style, double points, QColor colour, int alpha)
{
    pen.setStyle(style);
    pen.setWidthF(points);
    if (alpha != -1)
        colour.setAlpha(alpha);
    pen.setColor(colour);
}

void SetRyPenAlpha(RyPen& pen, int alpha)
{
    QColor colour = pen.color();
    colour.setAlpha(alpha);
    pen.setColor(colour);
}

void SetQBrushAlpha(QBrush& brush, int alpha)
{
    QColor colour = brush.color();
    colour.setAlpha(alpha);
    brush.setColor(colour);
}
