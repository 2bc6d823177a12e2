#pragma once

// Shared by the drawing tests of axes and planes: a recording page to lay
// out and draw on, and readers of what was drawn.

#include "equation/PaintRecorder.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyPlaneMouseRects.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cmath>

// A 96-dpi recording device with an active painter; layout and drawing use
// the same painter, as a page paint does.
struct RecordingPage {
    RecordingPage() { painter.begin(&device); }
    ~RecordingPage() { painter.end(); }

    QVector<PaintRecord> records(PaintRecord::Kind kind) const { return device.engine.ofKind(kind); }
    void clear() { device.engine.records.clear(); }

    PaintRecorder device;
    QPainter painter;
    RyPlaneMouseRects rects;
};

// Factory options of the function plane, with both ranges.
inline RyOptionPlane5 planeOptions(double xMin, double xMax, double yMin, double yMax)
{
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    o.SetPlane(xMin, xMax, yMin, yMax);
    return o;
}

// A tick of a horizontal axis: a vertical segment crossing or touching the
// axis line at height y.
struct Tick {
    double value; // where it stands, read back through the axis
    double length;
    double above; // reach above the line (screen pixels)
    double below;
};

inline QVector<Tick> horizontalTicks(const QVector<PaintRecord>& lines, const RyAxis5& axis, double y)
{
    QVector<Tick> ticks;
    for (const PaintRecord& r : lines) {
        const QLineF& l = r.line;
        if (std::abs(l.x1() - l.x2()) > 1e-6 || l.y1() == l.y2())
            continue;
        const double top = std::min(l.y1(), l.y2());
        const double bottom = std::max(l.y1(), l.y2());
        if (top > y + 1e-6 || bottom < y - 1e-6)
            continue;
        ticks << Tick { axis.L(QPointF(l.x1(), y)), bottom - top, y - top, bottom - y };
    }
    return ticks;
}

// The values of the ticks of one length, rounded to `places` decimals.
inline QList<double> tickValues(const QVector<Tick>& ticks, double length, int places = 6)
{
    QList<double> values;
    const double f = std::pow(10.0, places);
    for (const Tick& t : ticks) {
        if (std::abs(t.length - length) < 1e-6)
            values << std::round(t.value * f) / f;
    }
    std::sort(values.begin(), values.end());
    return values;
}

inline QList<double> range(double first, double last, double step)
{
    QList<double> values;
    for (double v = first; v <= last + 1e-9; v += step)
        values << std::round(v * 1e6) / 1e6;
    return values;
}

// The characters drawn with their middle within `reach` pixels of x, in
// drawing order (typeset numbers come in pieces: "3", "π", "4").
inline QString textNear(const QVector<PaintRecord>& texts, double x, double reach)
{
    QString found;
    for (const PaintRecord& r : texts) {
        const double middle = r.at.x() + QFontMetricsF(r.font).horizontalAdvance(r.text) / 2;
        if (std::abs(middle - x) <= reach)
            found += r.text;
    }
    return found;
}
