/*
 * Measures and paints the marks set over or under a base in an equation. GetExtent and Draw both
 * branch on the kind text and the options, and both take their distances from the painter's
 * current font, so the same font must be set for both calls. Only GetExtent adds room to the
 * height; Draw takes the extent it is given and places each mark against the top edge or the
 * baseline of that box.
 */
#include "equation/RyEModifierRender.h"

#include "core/Painting.h"
#include "equation/RyEOptions.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>
#include <QPointF>

#include <algorithm>

using namespace RyETypeset;

namespace
{

// The room an arrow takes above its base.
int arrowRoom(int descent)
{
    return std::max(descent, RyPixel(1.33 * descent));
}

// Arrow heads of size w, with their tip at (tip, y).
void drawHead(QPainter* painter, double tip, double y, int w, bool pointsRight, bool filled)
{
    // The back edge lies w behind the tip, on the side the arrow comes from: tip 50 and w 8 put it
    // at x 42 for a right arrow and 58 for a left one, with corners 4 above and below the shaft.
    const double back = pointsRight ? tip - w : tip + w;
    const int half = w / 2;
    const QPointF corners[3] = { { tip, y }, { back, y + half }, { back, y - half } };
    if (filled) {
        painter->drawPolygon(corners, 3);
    } else {
        painter->drawLine(QLineF(corners[1], corners[0]));
        painter->drawLine(QLineF(corners[0], corners[2]));
    }
}

// Writes the text centred on the base's middle, with its baseline at y.
void writeCentred(QPainter* painter, const QFontMetrics& font, int x, int width, int y, const QString& text)
{
    painter->drawText(x + width / 2 - font.horizontalAdvance(text) / 2, y, text);
}

} // namespace

QSize RyEModifierRender::GetExtent(
    QPainter* painter, const QString& kind, RyESize base, const RyEOptions& options, bool descender)
{
    const QFontMetrics font = metrics(painter, currentFont(painter));
    const int d = font.descent();
    // Kinds without a branch below, such as ":", "::" and "_", keep one descent of room.
    int extra = d;
    if (kind == QLatin1String("^^")) {
        extra = d + font.ascent() / 2;
    } else if (kind == QLatin1String("IVLEFT") || kind == QLatin1String("IVRIGHT")
        || kind == QLatin1String("IVBOTH") || kind == QLatin1String("arc")) {
        extra = arrowRoom(d);
    } else if (kind == QLatin1String("AB")) {
        extra = options.DoubleCaps != 0 ? arrowRoom(d) : 0;
    } else if (kind == QLatin1String("LC")) {
        switch (options.DisplayVect) {
        case 2:
            extra = RyPixel(d * (descender ? 1.5 : 0.5));
            break;
        case 3:
            extra = arrowRoom(d);
            break;
        // Style 1 lands here too: its line goes under the baseline and takes no room above the
        // base.
        default:
            extra = 0;
            break;
        }
    }
    return QSize(std::max(base.width, font.averageCharWidth()), base.height + extra);
}

void RyEModifierRender::Draw(QPainter* painter, int x, int y, const QString& kind, RyESize base,
    const RyEOptions& options, bool descender)
{
    if (!isActive(painter))
        return;
    const QFontMetrics font = metrics(painter, currentFont(painter));
    const int d = font.descent();
    const int a = font.averageCharWidth();
    const int w = RyPixel(1.33 * d); // arrow size
    const int half = w / 2;
    // align is the part of the box below the baseline: y 100, height 30 and align 8 give a top of
    // 78.
    const int top = y - base.height + base.align; // top of the base's box
    const bool filled = options.ArrowHeadStyle == 0;
    const auto shaft = [&](int shaftY) { painter->drawLine(x, shaftY, x + base.width, shaftY); };

    if (kind == QLatin1String("_")) {
        shaft(top);
    } else if (kind == QLatin1String(":")) {
        writeCentred(painter, font, x, base.width, top, QStringLiteral("."));
    } else if (kind == QLatin1String("::")) {
        writeCentred(painter, font, x - a / 3, base.width, top, QStringLiteral("."));
        writeCentred(painter, font, x + a / 3, base.width, top, QStringLiteral("."));
    } else if (kind == QLatin1String("^^")) {
        writeCentred(painter, font, x, base.width, top + d, QStringLiteral("^"));
    } else if (kind == QLatin1String("arc")) {
        // Only the upper half of an ellipse 2 * w high is drawn, so the arc rises w above its
        // ends.
        painter->drawArc(x + 1, top + 1 - w, base.width, 2 * w, 0, 180 * 16);
    } else if (kind == QLatin1String("IVRIGHT") || kind == QLatin1String("IVLEFT")
        || kind == QLatin1String("IVBOTH")) {
        // The shaft runs half an arrow above the box. "IVBOTH" passes both tests below and so gets
        // two heads.
        const int shaftY = top - half;
        shaft(shaftY);
        if (kind != QLatin1String("IVLEFT"))
            drawHead(painter, x + base.width, shaftY, w, true, filled);
        if (kind != QLatin1String("IVRIGHT"))
            drawHead(painter, x, shaftY, w, false, filled);
    } else if (kind == QLatin1String("AB")) {
        const int shaftY = top + half;
        if (options.DoubleCaps >= 1 && options.DoubleCaps <= 3)
            shaft(shaftY);
        // 1 gives a head at the right end, 2 the shaft alone, 3 a head at both ends.
        if (options.DoubleCaps == 1 || options.DoubleCaps == 3)
            drawHead(painter, x + base.width, shaftY, w, true, filled);
        if (options.DoubleCaps == 3)
            drawHead(painter, x, shaftY, w, false, filled);
    } else if (kind == QLatin1String("LC")) {
        switch (options.DisplayVect) {
        case 1: {
            // With d = 6 the line lies 4 below the baseline, or 8 under a letter with a descender.
            const int k = (descender ? 4 * d : 2 * d) / 3;
            painter->drawLine(x, y + k, x + a, y + k);
            break;
        }
        case 2:
            writeCentred(
                painter, font, x, base.width, RyPixel(y + d * (descender ? 3.5 : 2.5)), QStringLiteral("~"));
            break;
        case 3:
            shaft(top + w);
            // The arrow of a vector letter is always filled.
            drawHead(painter, x + base.width, top + w, w, true, true);
            break;
        default:
            break;
        }
    }
}
