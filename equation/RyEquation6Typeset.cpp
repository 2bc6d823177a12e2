// Measuring and painting whole equations.

#include "core/Painting.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyEquation6.h"
#include "equation/RyStrikeOutInfo.h"

#include <QPainter>

#include <algorithm>

using namespace RyETypeset;

namespace
{

// The placement flag of turned text that puts the baseline on the anchor.
constexpr int BaselineFlag = 0x10;

// Vertical shift of the reference point for the toolkit's vertical
// alignment flags; the baseline for anything else.
int verticalOffset(int alignment, const RyESize& size)
{
    // Height counts the whole box and align the part below the baseline. With height 30 and align
    // 10, top gives 20, bottom -10 and centre 5, which Draw adds to y to get the baseline. The
    // whole value is compared, so combined flags fall to the default.
    switch (alignment) {
    case Qt::AlignTop:
        return size.height - size.align;
    case Qt::AlignBottom:
        return -size.align;
    case Qt::AlignVCenter:
        return RyPixel(0.5 * size.height - size.align);
    default:
        return 0;
    }
}

int horizontalOffset(int alignment, const RyESize& size)
{
    // Draw adds this to the left edge: for width 40, right alignment gives -40 and centring -20.
    // Anything else starts the box at x.
    switch (alignment) {
    case Qt::AlignRight:
        return -size.width;
    case Qt::AlignHCenter:
        return RyPixel(-0.5 * size.width);
    default:
        return 0;
    }
}

void strokeOpenRun(QPainter* painter, RyStrikeOutInfo& strikeOut)
{
    // The reset after the stroke keeps the same run from being struck twice; the line takes
    // whatever pen the painter holds at that moment.
    if (!strikeOut.active)
        return;
    painter->drawLine(QLineF(strikeOut.rect.topLeft(), strikeOut.rect.bottomRight()));
    strikeOut.reset();
}

} // namespace

RyESize RyEquation6::GetExtent(QPainter* painter, const RyEOptions& options)
{
    // Without an active painter the last extent is returned and the flag stays set, so the next
    // call with an active one still measures.
    if (measure && isActive(painter))
        return GetExtentEx(painter, options);
    return extent;
}

RyESize RyEquation6::GetExtentEx(QPainter* painter, const RyEOptions& options)
{
    // While the flag is clear the options are ignored; whoever changes something that affects the
    // size must set it first.
    if (measure) {
        extent = rootList.GetExtent(painter, options, &factory, spanFormats);
        measure = false;
    }
    return extent;
}

void RyEquation6::Draw(QPainter* painter, int x, int y, const RyEOptions& options)
{
    if (!isActive(painter))
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBackgroundMode(options.WipeBackground ? Qt::OpaqueMode : Qt::TransparentMode);

    // Measured afresh on each call, leaving the cached extent and its flag untouched.
    const RyESize size = rootList.GetExtent(painter, options, &factory, spanFormats);
    const int dy = verticalOffset(verticalAlignment, size);
    const int dx = horizontalOffset(horizontalAlignment, size);

    // The mode is noted before it goes transparent, so the box is filled once below and the text
    // does not paint its own background.
    wiped = painter->backgroundMode() == Qt::OpaqueMode;
    painter->setBackgroundMode(Qt::TransparentMode);
    const QColor background = painter->background().color();

    rootList.SetInternalLevels(options);

    if (wiped) {
        RyPen pen(background);
        pen.setWidthF(0.25);
        painter->setBrush(QBrush(background));
        painter->setPen(pen.qPen());
        // QRect's corner points are inclusive, hence the -1 on the right and bottom.
        painter->drawRect(QRect(QPoint(x + dx, y + dy + size.align - size.height),
            QPoint(x + dx + size.width - 1, y + dy + size.align - 1)));
    }

    RyStrikeOutInfo strikeOut;
    rootList.Draw(painter, x + dx, y + dy, options, &factory, spanFormats, strikeOut);
    // A run that reaches the end of the line has no later token to close it, so its stroke is
    // drawn here.
    strokeOpenRun(painter, strikeOut);
}

void RyEquation6::DrawInRect(QPainter* painter, const QRect& rectangle, const RyEOptions& options)
{
    measure = true;
    rootList.RecalcExtent();
    const RyESize size = GetExtent(painter, options);

    // QRect::right() is left + width - 1, so the 1 restores the true width.
    const int w = rectangle.right() - rectangle.left() + 1;
    const int h = rectangle.bottom() - rectangle.top() + 1;
    // An empty equation or a degenerate rectangle keeps the options' size.
    double scale = 1;
    int offset = 0;
    if (size.width > 0 && size.height > 0 && w > 0 && h > 0) {
        // The tighter direction decides: a 200 x 40 equation in a 100 x 30 rectangle gives
        // min(0.75, 0.5) = 0.5. Above 1 the font keeps its size and the spare height is split, so
        // height 40 in 60 starts 10 lower.
        const double ratio = std::min(double(h) / size.height, double(w) / size.width);
        if (ratio > 1) {
            if (h > size.height)
                offset = (h - size.height) / 2;
        } else {
            scale = ratio;
        }
    }

    QFont font = options.Font;
    scaleFont(font, std::min(scale, 1.0));
    // One scratch record for the process, overwritten at every call.
    static RyEOptions* scratch = nullptr;
    if (!scratch)
        scratch = new RyEOptions;
    *scratch = options;
    scratch->Font = font;

    forceParse = true;
    // The equation stays set with the scaled options after this call.
    Set(sourceText, *scratch);

    // The box's top on the rectangle's top (plus the centring offset),
    // whatever the vertical alignment.
    const RyESize fitted = GetExtent(painter, *scratch);
    // Draw adds the same vertical offset again, so subtracting it here cancels it.
    const int y = rectangle.top() + offset + (fitted.height - fitted.align)
        - verticalOffset(verticalAlignment, fitted);
    Draw(painter, rectangle.left(), y, *scratch);
}

void drawEquation(QPainter* painter, int x, int y, int flags, RyEquation6& equation,
    const RyEOptions& options, double angle)
{
    if (!isActive(painter))
        return;
    const RyESize size = equation.GetExtent(painter, options);
    const double w = size.width;
    const double h = size.height;

    // dx and dy run from the box's centre to its anchored point; negated below, they put that
    // point on the origin. For height 30 and align 10, the baseline case gives dy = 5, a top at
    // -20 and so a baseline at 0.
    double dx = 0;
    if (flags & Qt::AlignRight)
        dx = 0.5 * w;
    else if (flags & Qt::AlignLeft)
        dx = -0.5 * w;
    double dy = 0;
    if (flags & BaselineFlag)
        dy = 0.5 * h - size.align;
    else if (flags & Qt::AlignBottom)
        dy = 0.5 * h;
    else if (flags & Qt::AlignTop)
        dy = -0.5 * h;

    painter->save();
    // Moving before turning makes the anchor the centre of rotation.
    painter->translate(x, y);
    painter->rotate(angle);
    painter->setBrush(Qt::NoBrush);
    // Left and top make Draw take its coordinates as the box's corner; the equation keeps both
    // settings afterwards.
    equation.horizontalAlignment = Qt::AlignLeft;
    equation.verticalAlignment = Qt::AlignTop;
    equation.Draw(painter, RyPixel(-dx - 0.5 * w), RyPixel(-dy - 0.5 * h), options);
    painter->restore();
}
