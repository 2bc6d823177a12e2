#pragma once

// A paint device that draws nothing and records every primitive the painter
// hands to its engine as a short text, with the pen and brush in force, so
// tests can compare geometry exactly.

#include <QBrush>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QStringList>

#include <charconv>
#include <cmath>

struct RecordedShape {
    QString text;
    QPen pen;
    QBrush brush;
    QPainterPath path; // pies and other paths
    QPolygonF points; // the points of a polygon or polyline
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brush = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { _add(QStringLiteral("pixmap")); }

    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            _add(QStringLiteral("line %1 %2").arg(_point(lines[i].p1()), _point(lines[i].p2())));
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            _add(QStringLiteral("line %1 %2").arg(_point(lines[i].p1()), _point(lines[i].p2())));
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            _add(QStringLiteral("rect %1").arg(_rect(rects[i])));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            _add(QStringLiteral("rect %1").arg(_rect(rects[i])));
    }
    void drawEllipse(const QRectF& r) override { _add(QStringLiteral("ellipse %1").arg(_rect(r))); }
    void drawEllipse(const QRect& r) override { _add(QStringLiteral("ellipse %1").arg(_rect(r))); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        _addPolygon(QPolygonF(QVector<QPointF>(points, points + count)), mode);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF at;
        at.reserve(count);
        for (int i = 0; i < count; ++i)
            at << QPointF(points[i]);
        _addPolygon(at, mode);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            _add(QStringLiteral("point %1").arg(_point(points[i])));
    }
    void drawPoints(const QPoint* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            _add(QStringLiteral("point %1").arg(_point(points[i])));
    }
    void drawPath(const QPainterPath& path) override
    {
        _add(QStringLiteral("path"));
        shapes.last().path = path;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        _add(QStringLiteral("text %1 %2").arg(_point(p), item.text()));
    }

    QStringList texts() const
    {
        QStringList all;
        for (const RecordedShape& s : shapes)
            all << s.text;
        return all;
    }

    QList<RecordedShape> shapes;

private:
    static QString _number(double v) { return QString::number(v, 'g', 10); }
    static QString _point(const QPointF& p) { return _number(p.x()) + QLatin1Char(',') + _number(p.y()); }
    static QString _rect(const QRectF& r)
    {
        return _point(r.topLeft()) + QLatin1Char(' ') + _number(r.width()) + QLatin1Char('x')
            + _number(r.height());
    }
    static QString _mode(PolygonDrawMode mode)
    {
        switch (mode) {
        case OddEvenMode:
            return QStringLiteral("polygon");
        case WindingMode:
            return QStringLiteral("winding-polygon");
        case ConvexMode:
            return QStringLiteral("convex-polygon");
        case PolylineMode:
            return QStringLiteral("polyline");
        }
        return QString();
    }
    // "<mode> x,y x,y ...", each number as _number writes it. A curve's
    // polyline has thousands of points: written into one text, without a
    // string for each number, it is recorded without an allocation per
    // point, which would be most of a drawing test's time under the
    // sanitizers.
    void _addPolygon(const QPolygonF& points, PolygonDrawMode mode)
    {
        QString text = _mode(mode);
        text.reserve(text.size() + 1 + 24 * points.size());
        text += QLatin1Char(' ');
        for (int i = 0; i < points.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(' ');
            _appendNumber(text, points.at(i).x());
            text += QLatin1Char(',');
            _appendNumber(text, points.at(i).y());
        }
        _add(text);
        shapes.last().points = points;
    }
    // Appends what _number writes. The general format to ten places writes
    // the same as it for every finite number but -0, which _number writes
    // as "0"; and it reads no locale (printf would write a decimal comma
    // under de_DE).
    static void _appendNumber(QString& text, double v)
    {
        if (!std::isfinite(v)) {
            text += _number(v);
            return;
        }
        char digits[32];
        const std::to_chars_result written
            = std::to_chars(digits, digits + sizeof digits, v == 0 ? 0.0 : v, std::chars_format::general, 10);
        text += QLatin1String(digits, int(written.ptr - digits));
    }
    void _add(const QString& text)
    {
        shapes.append(RecordedShape { text, m_pen, m_brush, QPainterPath(), QPolygonF() });
    }

    QPen m_pen;
    QBrush m_brush;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    ~RecordingPaintDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine; }
    QStringList texts() const { return engine.texts(); }
    const QList<RecordedShape>& shapes() const { return engine.shapes; }
    // The points of each polyline drawn.
    QVector<QPolygonF> polylines() const
    {
        QVector<QPolygonF> found;
        for (const RecordedShape& s : engine.shapes)
            if (s.text.startsWith(QLatin1String("polyline")))
                found << s.points;
        return found;
    }

    mutable RecordingPaintEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 35278;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }
};

// A rectangle as "left,top widthxheight" for failure messages.
inline QByteArray rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()).toUtf8();
}
