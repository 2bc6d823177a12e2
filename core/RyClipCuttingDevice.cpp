#include "core/RyClipCuttingDevice.h"

#include "core/ClipCutting.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QTextItem>
#include <QVector>

#include <algorithm>
#include <cmath>

// The engine of a RyClipCuttingDevice: a painter on the target, brought into
// the state of the painter on the device before each shape is passed on.
// It takes every feature, so that the painter on the device hands it every
// shape as painted and the painter on the target does what it always does
// for that target (the SVG generator's painter, for one, draws pattern
// brushes as pictures).
class RyClipCuttingEngine : public QPaintEngine
{
public:
    explicit RyClipCuttingEngine(QPaintDevice* target)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_target(target)
    {
    }

    bool begin(QPaintDevice*) override
    {
        // The target's engine may not have taken its painter's first state.
        m_stateWaiting = true;
        return m_out.begin(m_target);
    }
    bool end() override { return m_out.end(); }
    // The state is read from the painter when a shape comes.
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return QPaintEngine::User; }

    // The whole-number forms are turned into these by the base class.
    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(
        const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override;
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override;
    void drawTextItem(const QPointF& p, const QTextItem& item) override;

private:
    enum Place { Inside, Cut, Outside };

    // Brings the target's painter into the state of the painter on the
    // device, and reads the clip.
    void _follow();
    // One pixel of the device in the painter's coordinates, at most.
    double _pixel() const;
    // The box that the ink of a shape within `bounds` can cover: widened
    // by the pen's reach when it is stroked, and by a pixel of
    // antialiasing.
    QRectF _ink(const QRectF& bounds, bool stroked) const;
    // Where ink within `ink` lies against the clip.
    Place _place(const QRectF& ink) const;
    // The outline of the pen along `shape`, as a region to fill.
    QPainterPath _outline(const QPainterPath& shape) const;
    // Paints what of `shape` (filled when `filled`, and stroked) lies in the
    // clip. Under a convex clip its lines and curves are cut and stroked
    // with the pen, so that they stay lines; false, and nothing painted,
    // when the cut leaves all of the shape (the caller paints it as it
    // came). Under any other clip the pen's outline is cut and filled.
    bool _drawCut(const QPainterPath& shape, bool filled);
    // Strokes the runs of a cut with `pen`, each dash pattern carried on
    // from where the run begins along the line it was cut from. A solid
    // run the clip cuts at both ends ends flat there, as the clip ends it.
    void _strokeRuns(const QVector<RyCutRun>& runs, const QPen& pen);
    // One shape within `bounds`: painted as it came by `whole` where it lies
    // inside the clip, as what of `shape()` the clip leaves where it cuts
    // it, not at all outside.
    template <typename Whole, typename Shape>
    void _drawShape(const QRectF& bounds, bool filled, const Whole& whole, const Shape& shape)
    {
        switch (_place(_ink(bounds, true))) {
        case Inside:
            whole();
            _drew();
            break;
        case Cut:
            if (!_drawCut(shape(), filled)) {
                whole();
                _drew();
            }
            break;
        case Outside:
            break;
        }
    }
    // `r` and its `source` cut to the clip's bounding box; false when
    // nothing is left.
    bool _cutPicture(QRectF& r, QRectF& source) const;
    // A picture's part `source` in `r`: drawn by `draw` with the target and
    // source rectangles of what the clip leaves of it.
    template <typename Draw> void _drawPicture(const QRectF& r, const QRectF& source, const Draw& draw)
    {
        _follow();
        QRectF target = r;
        QRectF part = source;
        const Place place = _place(_ink(r.normalized(), false));
        if (place == Outside || (place == Cut && !_cutPicture(target, part)))
            return;
        draw(target, part);
        _drew();
    }
    // The target's painter drew with the state it was given.
    void _drew() { m_stateWaiting = false; }

    QPaintDevice* m_target; // not owned
    QPainter m_out;
    // Whether the painter on the device clips, and to what, in its
    // coordinates.
    bool m_clipped = false;
    QPainterPath m_clip;
    QRectF m_clipBox;
    // The clip's corners when it is a convex polygon (a plot's rectangle),
    // else empty.
    QPolygonF m_corners;
    // The target's painter was given a state it has not drawn with yet.
    bool m_stateWaiting = false;
};

namespace
{

QRectF pointsBox(const QPointF* points, int count)
{
    if (count < 1)
        return QRectF();
    double left = points[0].x();
    double right = left;
    double top = points[0].y();
    double bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The outline of the rectangle, or of the ellipse in it.
QPainterPath boxPath(const QRectF& rect, bool ellipse)
{
    QPainterPath path;
    if (ellipse)
        path.addEllipse(rect);
    else
        path.addRect(rect);
    return path;
}

} // namespace

void RyClipCuttingEngine::_follow()
{
    const QPainter* from = painter();
    if (!from)
        return;
    const auto take = [this](bool differs, const auto& apply) {
        if (differs) {
            apply();
            m_stateWaiting = true;
        }
    };
    take(m_out.pen() != from->pen(), [&] { m_out.setPen(from->pen()); });
    take(m_out.brush() != from->brush(), [&] { m_out.setBrush(from->brush()); });
    take(m_out.brushOrigin() != from->brushOrigin(), [&] { m_out.setBrushOrigin(from->brushOrigin()); });
    take(m_out.background() != from->background(), [&] { m_out.setBackground(from->background()); });
    take(m_out.backgroundMode() != from->backgroundMode(),
        [&] { m_out.setBackgroundMode(from->backgroundMode()); });
    take(m_out.font() != from->font(), [&] { m_out.setFont(from->font()); });
    const QTransform transform = from->combinedTransform();
    take(m_out.transform() != transform, [&] { m_out.setTransform(transform); });
    take(m_out.renderHints() != from->renderHints(), [&] {
        m_out.setRenderHints(m_out.renderHints(), false);
        m_out.setRenderHints(from->renderHints(), true);
    });
    take(m_out.compositionMode() != from->compositionMode(),
        [&] { m_out.setCompositionMode(from->compositionMode()); });
    take(m_out.opacity() != from->opacity(), [&] { m_out.setOpacity(from->opacity()); });

    m_clipped = from->hasClipping();
    if (m_clipped) {
        const QPainterPath clip = from->clipPath();
        if (clip != m_clip || m_clip.isEmpty()) {
            m_clip = clip;
            m_clipBox = m_clip.boundingRect();
            m_corners = convexClipCorners(m_clip);
        }
    }
}

double RyClipCuttingEngine::_pixel() const
{
    bool invertible = false;
    const QTransform back = m_out.transform().inverted(&invertible);
    if (!invertible)
        return 0;
    // The norm of the whole matrix bounds the length it gives any unit step.
    return std::sqrt(back.m11() * back.m11() + back.m12() * back.m12() + back.m21() * back.m21()
        + back.m22() * back.m22());
}

QRectF RyClipCuttingEngine::_ink(const QRectF& bounds, bool stroked) const
{
    const double pixel = _pixel();
    double reach = pixel;
    const QPen& pen = m_out.pen();
    if (stroked && pen.style() != Qt::NoPen) {
        const double width = pen.isCosmetic() ? std::max(pen.widthF(), 1.0) * pixel : pen.widthF();
        double factor = 1;
        if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
            factor = std::max(pen.miterLimit(), 1.0);
        if (pen.capStyle() == Qt::SquareCap)
            factor = std::max(factor, M_SQRT2);
        reach += width / 2 * factor;
    }
    return bounds.adjusted(-reach, -reach, reach, reach);
}

RyClipCuttingEngine::Place RyClipCuttingEngine::_place(const QRectF& ink) const
{
    if (!m_clipped)
        return Inside;
    if (!ink.intersects(m_clipBox))
        return Outside;
    if (m_clip.contains(ink))
        return Inside;
    return m_clip.intersects(ink) ? Cut : Outside;
}

QPainterPath RyClipCuttingEngine::_outline(const QPainterPath& shape) const
{
    const QPen& pen = m_out.pen();
    const QPainterPathStroker stroker(pen);
    if (!pen.isCosmetic())
        return stroker.createStroke(shape);
    // A cosmetic pen's width is in the device's pixels.
    bool invertible = false;
    const QTransform back = m_out.transform().inverted(&invertible);
    if (!invertible)
        return QPainterPath();
    return back.map(stroker.createStroke(m_out.transform().map(shape)));
}

bool RyClipCuttingEngine::_drawCut(const QPainterPath& shape, bool filled)
{
    const QPen pen = m_out.pen();
    const QBrush brush = m_out.brush();
    const bool stroked = pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush;
    RyCutLines lines;
    if (!m_corners.isEmpty()) {
        // A cosmetic pen counts its dashes in the device's pixels.
        const QTransform measure = pen.isCosmetic() ? m_out.transform() : QTransform();
        lines = cutToConvexClip(shape, m_corners, measure, pen.style() == Qt::SolidLine);
        // Inside a convex clip, a shape's lines hold its fill.
        if (lines.whole)
            return false;
    }
    QPainterPath area;
    if (filled && brush.style() != Qt::NoBrush)
        area = shape.intersected(m_clip);
    QPainterPath outline;
    if (stroked && m_corners.isEmpty())
        outline = _outline(shape).intersected(m_clip);
    if (area.isEmpty() && outline.isEmpty() && (!stroked || lines.runs.isEmpty()))
        return true;
    if (!area.isEmpty() || !outline.isEmpty()) {
        m_out.setPen(Qt::NoPen);
        if (!area.isEmpty())
            m_out.drawPath(area);
        if (!outline.isEmpty()) {
            m_out.setBrush(pen.brush());
            m_out.drawPath(outline);
        }
    }
    if (stroked && !lines.runs.isEmpty())
        _strokeRuns(lines.runs, pen);
    m_out.setPen(pen);
    m_out.setBrush(brush);
    m_stateWaiting = true;
    return true;
}

void RyClipCuttingEngine::_strokeRuns(const QVector<RyCutRun>& runs, const QPen& pen)
{
    m_out.setBrush(Qt::NoBrush);
    const bool dashed = pen.style() != Qt::SolidLine;
    // Dashes are counted in pen widths; a pen of width 0 draws one pixel
    // wide.
    const double unit = pen.widthF() > 0 ? pen.widthF() : 1;
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    QPolygonF polyline;
    for (const RyCutRun& run : runs) {
        if (dashed) {
            QPen carried = pen;
            carried.setDashOffset(pen.dashOffset() + run.start / unit);
            m_out.setPen(carried);
        } else {
            m_out.setPen(run.cutAtStart && run.cutAtEnd ? flat : pen);
        }
        if (!run.straight) {
            m_out.drawPath(run.path);
            continue;
        }
        polyline.clear();
        for (int i = 0; i < run.path.elementCount(); ++i)
            polyline.append(run.path.elementAt(i));
        m_out.drawPolyline(polyline);
    }
}

bool RyClipCuttingEngine::_cutPicture(QRectF& r, QRectF& source) const
{
    const QRectF part = r.normalized() & m_clipBox;
    if (part.isEmpty() || r.width() == 0 || r.height() == 0)
        return false;
    const double sx = source.width() / r.width();
    const double sy = source.height() / r.height();
    source = QRectF(source.left() + (part.left() - r.left()) * sx, source.top() + (part.top() - r.top()) * sy,
        part.width() * sx, part.height() * sy);
    r = part;
    return true;
}

void RyClipCuttingEngine::drawPath(const QPainterPath& path)
{
    _follow();
    _drawShape(
        path.controlPointRect(), true, [&] { m_out.drawPath(path); }, [&] { return path; });
}

void RyClipCuttingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    _follow();
    if (count < 1)
        return;
    const Qt::FillRule rule = mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill;
    const auto whole = [&] {
        if (mode == PolylineMode)
            m_out.drawPolyline(points, count);
        else if (mode == ConvexMode)
            m_out.drawConvexPolygon(points, count);
        else
            m_out.drawPolygon(points, count, rule);
    };
    const auto shape = [&] {
        QPainterPath polygon(points[0]);
        for (int i = 1; i < count; ++i)
            polygon.lineTo(points[i]);
        if (mode != PolylineMode)
            polygon.closeSubpath();
        polygon.setFillRule(rule);
        return polygon;
    };
    _drawShape(pointsBox(points, count), mode != PolylineMode, whole, shape);
}

void RyClipCuttingEngine::drawLines(const QLineF* lines, int count)
{
    _follow();
    QVector<QLineF> inside;
    QVector<QLineF> cut;
    for (int i = 0; i < count; ++i) {
        const QLineF& line = lines[i];
        switch (_place(_ink(QRectF(line.p1(), line.p2()).normalized(), true))) {
        case Inside:
            inside.append(line);
            break;
        case Cut:
            cut.append(line);
            break;
        case Outside:
            break;
        }
    }
    if (!inside.isEmpty()) {
        m_out.drawLines(inside.constData(), inside.size());
        _drew();
    }
    if (cut.isEmpty())
        return;
    QPainterPath path;
    for (const QLineF& line : qAsConst(cut)) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    if (!_drawCut(path, false)) {
        m_out.drawLines(cut.constData(), cut.size());
        _drew();
    }
}

void RyClipCuttingEngine::drawRects(const QRectF* rects, int count)
{
    _follow();
    for (int i = 0; i < count; ++i) {
        const QRectF& rect = rects[i];
        _drawShape(
            rect.normalized(), true, [&] { m_out.drawRect(rect); }, [&] { return boxPath(rect, false); });
    }
}

void RyClipCuttingEngine::drawEllipse(const QRectF& rect)
{
    _follow();
    _drawShape(
        rect.normalized(), true, [&] { m_out.drawEllipse(rect); }, [&] { return boxPath(rect, true); });
}

void RyClipCuttingEngine::drawPoints(const QPointF* points, int count)
{
    _follow();
    // A point is too small to cut: it is drawn where it lies in the clip.
    QVector<QPointF> kept;
    for (int i = 0; i < count; ++i) {
        if (!m_clipped || m_clip.contains(points[i]))
            kept.append(points[i]);
    }
    if (!kept.isEmpty()) {
        m_out.drawPoints(kept.constData(), kept.size());
        _drew();
    }
}

void RyClipCuttingEngine::drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source)
{
    _drawPicture(
        r, source, [&](const QRectF& target, const QRectF& part) { m_out.drawPixmap(target, pixmap, part); });
}

void RyClipCuttingEngine::drawImage(
    const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags)
{
    _drawPicture(r, source,
        [&](const QRectF& target, const QRectF& part) { m_out.drawImage(target, image, part, flags); });
}

void RyClipCuttingEngine::drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset)
{
    _follow();
    QRectF target = r;
    QPointF start = offset;
    switch (_place(_ink(r.normalized(), false))) {
    case Outside:
        return;
    case Cut:
        target = r.normalized() & m_clipBox;
        if (target.isEmpty())
            return;
        start += target.topLeft() - r.normalized().topLeft();
        break;
    case Inside:
        break;
    }
    m_out.drawTiledPixmap(target, pixmap, start);
    _drew();
}

void RyClipCuttingEngine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    _follow();
    const QPen pen = m_out.pen();
    if (pen.style() == Qt::NoPen)
        return;
    // Glyphs reach somewhat beyond their advance (slanted and accented
    // letters).
    const double height = item.ascent() + item.descent();
    const double overhang = height / 4;
    const QRectF box(p.x() - overhang, p.y() - item.ascent() - overhang, item.width() + 2 * overhang,
        height + 2 * overhang);
    switch (_place(_ink(box, false))) {
    case Inside: {
        // Straight to the target's engine: the painter on the device has
        // drawn the text's background and decorations already. The engine
        // first takes the state the painter has for it.
        QPaintEngine* engine = m_out.paintEngine();
        if (!engine)
            return;
        if (m_stateWaiting) {
            engine->syncState();
            _drew();
        }
        engine->drawTextItem(p, item);
        break;
    }
    case Cut: {
        QPainterPath glyphs;
        glyphs.addText(p, item.font(), item.text());
        const QPainterPath part = glyphs.intersected(m_clip);
        if (part.isEmpty())
            return;
        const QBrush brush = m_out.brush();
        m_out.setPen(Qt::NoPen);
        m_out.setBrush(pen.brush());
        m_out.drawPath(part);
        m_out.setPen(pen);
        m_out.setBrush(brush);
        m_stateWaiting = true;
        break;
    }
    case Outside:
        break;
    }
}

RyClipCuttingDevice::RyClipCuttingDevice(QPaintDevice* target)
    : m_target(target)
{
}

RyClipCuttingDevice::~RyClipCuttingDevice() = default;

QPaintEngine* RyClipCuttingDevice::paintEngine() const
{
    if (!m_target)
        return nullptr;
    if (!m_engine)
        m_engine = std::make_unique<RyClipCuttingEngine>(m_target);
    return m_engine.get();
}

int RyClipCuttingDevice::metric(PaintDeviceMetric metric) const
{
    if (!m_target)
        return QPaintDevice::metric(metric);
    switch (metric) {
    case PdmWidth:
        return m_target->width();
    case PdmHeight:
        return m_target->height();
    case PdmWidthMM:
        return m_target->widthMM();
    case PdmHeightMM:
        return m_target->heightMM();
    case PdmNumColors:
        return m_target->colorCount();
    case PdmDepth:
        return m_target->depth();
    case PdmDpiX:
        return m_target->logicalDpiX();
    case PdmDpiY:
        return m_target->logicalDpiY();
    case PdmPhysicalDpiX:
        return m_target->physicalDpiX();
    case PdmPhysicalDpiY:
        return m_target->physicalDpiY();
    case PdmDevicePixelRatio:
        return m_target->devicePixelRatio();
    case PdmDevicePixelRatioScaled:
        return int(m_target->devicePixelRatioF() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
