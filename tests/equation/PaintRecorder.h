/*
 * Painting calls made through a QPainter on the device end up in the engine it owns, which appends
 * one record per text item, line, polygon, path or rectangle. State changes arrive separately and
 * are kept, so that each later drawing call can map its coordinates and note the pen. Tests then
 * read the records in painting order, or pick them by kind or by text.
 */
#pragma once

// A paint device that records what is painted on it, in device coordinates,
// so that tests can assert where text, lines and shapes went.

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

// Fields that don't belong to the record's kind keep their defaults.
struct PaintRecord {
    enum Kind { Text, Line, Polygon, Path, Rect };
    Kind kind = Text;
    QString text; // Text: the characters drawn
    QPointF at; // Text: the baseline start
    QFont font; // Text: the font
    QLineF line; // Line
    QPolygonF polygon; // Polygon
    QRectF bounds; // Path, Rect, Polygon: bounding rectangle
    QPen pen; // the pen in use
};

class PaintRecordingEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter leaves transforming to the engine, so the drawing
    // functions must map coordinates themselves.
    PaintRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Records are not cleared here: a second painter on the same device appends to those of the
    // first.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only values flagged as dirty are taken over; the others stay as last stored.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        PaintRecord r = record(PaintRecord::Text);
        r.text = item.text();
        r.at = m_transform.map(p);
        // The font is stored unscaled, although the position is mapped.
        r.font = item.font();
        records.append(r);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PaintRecord r = record(PaintRecord::Line);
            r.line = m_transform.map(lines[i]);
            records.append(r);
        }
    }
    // The draw mode is not recorded, so an open polyline and a filled polygon give the same kind
    // of record.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        PaintRecord r = record(PaintRecord::Polygon);
        for (int i = 0; i < count; ++i)
            r.polygon << m_transform.map(points[i]);
        r.bounds = r.polygon.boundingRect();
        records.append(r);
    }
    void drawPath(const QPainterPath& path) override
    {
        PaintRecord r = record(PaintRecord::Path);
        // Mapping before taking the bounds keeps them tight under a rotation.
        r.bounds = m_transform.map(path).boundingRect();
        records.append(r);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PaintRecord r = record(PaintRecord::Rect);
            // Under a rotation this is the upright rectangle around the turned one.
            r.bounds = m_transform.mapRect(rects[i]);
            records.append(r);
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }

    QVector<PaintRecord> records;

    QVector<PaintRecord> ofKind(PaintRecord::Kind kind) const
    {
        QVector<PaintRecord> found;
        for (const PaintRecord& r : records)
            if (r.kind == kind)
                found << r;
        return found;
    }
    // The first text record with exactly this text; a record with an empty
    // text when there is none.
    PaintRecord text(const QString& characters) const
    {
        for (const PaintRecord& r : records)
            if (r.kind == PaintRecord::Text && r.text == characters)
                return r;
        // Its kind is Text by default, so a caller detects a miss by the empty text, not by the
        // kind.
        return PaintRecord();
    }

private:
    PaintRecord record(PaintRecord::Kind kind) const
    {
        PaintRecord r;
        r.kind = kind;
        r.pen = m_pen;
        return r;
    }
    QTransform m_transform;
    QPen m_pen;
};

// 96 dots per inch, as a QImage by default, 2000 by 2000 pixels.
class PaintRecorder : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out a modifiable engine.
    mutable PaintRecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            // Pixels / 96 * 25.4 in whole numbers: 508000 / 960 gives 529 mm.
            return 2000 * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The ratio of 1 in Qt's fixed-point scale.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};
