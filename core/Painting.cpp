/*
 * Draws rotated text and range-checked ellipses through a QPainter, turns doubles into pixel
 * integers, and keeps one flag that tells whether a page is being painted on the screen. A guard
 * object sets the flag when built and puts the earlier value back when destroyed, while the query
 * function only reads it. The text and ellipse functions draw nothing when the painter is null.
 */
#include "core/Painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <cmath>
#include <limits>

namespace
{

constexpr int EllipseLimit = 1000000;

// Asks the toolkit for the baseline: on a rectangle that fits the text
// exactly this alignment bit has no visible effect of its own.
constexpr int AlignBaseline = 0x10;

bool inEllipseRange(double v)
{
    return v >= 0 && v <= EllipseLimit;
}
bool validRadius(int r)
{
    return r > 0 && r <= EllipseLimit;
}

// Whether a page is being painted on the screen.
bool screenPainting = false;

} // namespace

bool selectionMarksShown()
{
    return screenPainting;
}

RyScreenPainting::RyScreenPainting()
    : m_before(screenPainting)
{
    screenPainting = true;
}

RyScreenPainting::~RyScreenPainting()
{
    // Putting back the saved value instead of false keeps the flag set for an outer guard when a
    // nested one ends.
    screenPainting = m_before;
}

int RyPixel(double value)
{
    // NaN compares false with both limits below, so it must be caught before the cast, which would
    // be undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

QSizeF drawText(QPainter* painter, int x, int y, int flags, const QString& text, double angle)
{
    if (!painter)
        return QSizeF();
    const QFontMetricsF metrics(painter->font(), painter->device());
    const QSizeF size = metrics.size(0, text);
    const double w = size.width();
    const double h = size.height();

    double dx = 0;
    if (flags & Qt::AlignRight)
        dx = w / 2;
    else if (flags & Qt::AlignLeft)
        dx = -w / 2;

    double dy = 0;
    if (flags & AlignBaseline)
        dy = h / 2 - metrics.descent();
    else if (flags & Qt::AlignBottom)
        dy = h / 2;
    else if (flags & Qt::AlignTop)
        dy = -h / 2;

    painter->save();
    // Translating first makes the anchor the origin, so the rotation turns the text about it.
    painter->translate(x, y);
    painter->rotate(angle);
    // With Qt::AlignLeft, dx is -w / 2 and the left edge becomes 0, so the text starts at the
    // anchor; with Qt::AlignRight the left edge is -w and the text ends there.
    painter->drawText(QRectF(-w / 2 - dx, -h / 2 - dy, w, h), flags, text);
    painter->restore();
    return size;
}

void safeDrawEllipse(QPainter* painter, int x, int y, int width, int height)
{
    if (!painter || !inEllipseRange(x) || !inEllipseRange(y) || !validRadius(width) || !validRadius(height))
        return;
    painter->drawEllipse(QRect(x, y, width, height));
}

void safeDrawEllipse(QPainter* painter, QPoint centre, int rx, int ry)
{
    if (!painter || !inEllipseRange(centre.x()) || !inEllipseRange(centre.y()) || !validRadius(rx)
        || !validRadius(ry))
        return;
    // Only the centre is range-checked, so the rectangle may start below 0: centre (0, 0) with
    // radii 5 gives a 10 by 10 rectangle from (-5, -5).
    painter->drawEllipse(QRect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void safeDrawEllipse(QPainter* painter, QPointF centre, int rx, int ry)
{
    // NaN fails the range test.
    if (!painter || !inEllipseRange(centre.x()) || !inEllipseRange(centre.y()) || !validRadius(rx)
        || !validRadius(ry))
        return;
    painter->drawEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry));
}
