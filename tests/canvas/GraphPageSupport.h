#pragma once

// Shared by the tests of the graph page and the document widget: pages with
// typed entries, pictures to paint them into, and readers of the pixels.

#include "canvas/RyGraphWidget.h"
#include "core/Painting.h"
#include "core/RyPen.h"
#include "function/RyFunction5.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

// A white picture of width x height pixels whose device reports `dpi`
// dots per inch.
inline QImage whitePicture(int width, int height, int dpi = 96)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    picture.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    picture.fill(Qt::white);
    return picture;
}

// The plane's axes from "xMin xMax yMin yMax" as a teacher types them in
// the scales page; false, and nothing changed, unless there are four.
inline bool setPlaneRanges(RyOptionPlane5& plane, const QString& ranges)
{
    const QStringList ends = ranges.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (ends.size() != 4)
        return false;
    plane.xAxisOptions.Min = ends.at(0);
    plane.xAxisOptions.Max = ends.at(1);
    plane.yAxisOptions.Min = ends.at(2);
    plane.yAxisOptions.Max = ends.at(3);
    return true;
}

// Appends the entries as the function editor does, each with the default
// style of its line, and raises every change flag.
inline void addEntries(RyGraphWidget& page, const QStringList& entries)
{
    for (const QString& entry : entries) {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[page.functions().size() % 10];
        function.options.Entered = entry;
        page.functions().append(function);
    }
    page.SetAllChange();
}

// The page painted into a new white picture of width x height, antialiased,
// as the document does: as every output has it, and with `screen` as the
// screen shows it, with the marks of what is selected and the pointer's tip
// over it.
inline QImage paintedPage(RyGraphWidget& page, int width, int height, int dpi = 96, bool screen = false)
{
    QImage picture = whitePicture(width, height, dpi);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!screen) {
        page.paint(&painter, picture.rect());
        return picture;
    }
    const RyScreenPainting onScreen;
    page.paint(&painter, picture.rect());
    page.drawPointerTip(&painter, picture.rect());
    return picture;
}

// The page as the screen shows it, selection and tip included.
inline QImage shownPage(RyGraphWidget& page, int width, int height)
{
    return paintedPage(page, width, height, 96, true);
}

// The pen colour of function i.
inline QColor penColour(const RyGraphWidget& page, int i)
{
    return page.functions().at(i).options.Pen.color();
}

// Whether some pixel within `radius` of the point has a colour within
// `tolerance` of `colour` in each channel (antialiasing blends the edges).
inline bool colourNear(
    const QImage& picture, QPointF at, const QColor& colour, int radius = 2, int tolerance = 40)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
            if (!picture.rect().contains(p))
                continue;
            const QColor c = picture.pixelColor(p);
            if (std::abs(c.red() - colour.red()) <= tolerance
                && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

// Whether every pixel of the picture is white.
inline bool allWhite(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] != 0xFFFFFFFFu)
                return false;
        }
    }
    return true;
}

// The box of the picture's coloured pixels (the surface and curves; axes,
// grid and texts are black or grey), in fractions of the picture's size.
inline QRectF colouredBox(const QImage& picture)
{
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 128
                || std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() })
                    <= 40)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right < 0)
        return QRectF();
    const double w = picture.width();
    const double h = picture.height();
    return QRectF(QPointF(left / w, top / h), QPointF(right / w, bottom / h));
}

// "" when every edge of `box`, in a picture of `size`, lies within a pixel
// of each picture of the same edge of `expected`, in a picture of
// `expectedSize` (both boxes in fractions of their picture), else both boxes.
inline QString boxMismatch(const QRectF& box, QSize size, const QRectF& expected, QSize expectedSize)
{
    const double across = 1.0 / size.width() + 1.0 / expectedSize.width();
    const double down = 1.0 / size.height() + 1.0 / expectedSize.height();
    if (std::abs(box.left() - expected.left()) < across && std::abs(box.right() - expected.right()) < across
        && std::abs(box.top() - expected.top()) < down && std::abs(box.bottom() - expected.bottom()) < down)
        return QString();
    QString text;
    QDebug(&text) << box << "where" << expected << "was expected";
    return text;
}

// Whether the polygon of a region (not of dots) holds the plane point.
inline bool polygonContains(const RyRegion& region, const RyPoint& p)
{
    QPolygonF polygon;
    for (const RyPoint& q : region.points)
        polygon.append(QPointF(q.x, q.y));
    return polygon.containsPoint(QPointF(p.x, p.y), Qt::OddEvenFill);
}

// Whether the page's regions shade the plane point: inside a polygon, or
// within a dot's cell of a dot's centre.
inline bool shadedAt(RyGraphWidget& page, const RyPoint& p)
{
    const RyPoint s = page.plane().S(p);
    const double reach = 2 * page.dotRadius();
    for (const RyRegion& region : qAsConst(page.regions())) {
        if (region.dots) {
            if (std::any_of(region.points.cbegin(), region.points.cend(), [&](const RyPoint& dot) {
                    return std::abs(dot.x - s.x) <= reach && std::abs(dot.y - s.y) <= reach;
                }))
                return true;
            continue;
        }
        if (polygonContains(region, p))
            return true;
    }
    return false;
}
