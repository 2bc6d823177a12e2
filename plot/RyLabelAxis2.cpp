/*
 * Lays out and draws an axis whose scale is a row of texts, each text taking one unit of value.
 * Initialise copies the options, sets the range from the label count, measures the labels and from
 * their size picks their turning, the thickness and the mouse regions. Draw and DrawGrid work from
 * that stored state, so Initialise has to run first on the same object. S turns category values
 * into screen points in layout and drawing alike. Width and Height run the same layout on a
 * temporary axis and keep only the thickness.
 */
#include "plot/RyLabelAxis2.h"

#include "core/NumberText.h"
#include "core/Painting.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace
{

// Most categories the drawing walks through.
constexpr int MostCategories = 200;

void drawSegment(QPainter* painter, const RyPoint& a, const RyPoint& b)
{
    painter->drawLine(QLineF(a.toQPointF(), b.toQPointF()));
}

// A rectangle between two corners, whichever way round.
QRect cornerRect(double x1, double y1, double x2, double y2)
{
    // A vertical axis laid out upward has a start.y greater than its end.y, so the corners can
    // arrive in either order.
    return RyPlaneMouseRects::regionBetween(x1, y1, x2, y2);
}

} // namespace

int RyLabelAxis2::Initialise(RyPoint first, RyPoint second, QPainter* painter,
    const RyOptionAxis5& axisOptions, RyPlaneMouseRects& rects)
{
    options = axisOptions;
    beforeStart = start = first;
    afterEnd = end = second;
    SetAxisTypeFlags();
    options.FlipNormal = false;

    const double factor = options.SizeFactor;
    tickSize = RyPixel(options.AxisPipSize * factor);
    arrowSize = RyPixel(options.ArrowSize * factor);
    arrowRatio = RyPixel(options.ArrowRatio);
    standardGap = RyPixel(options.StandardGap * factor);
    scaleGap = RyPixel(options.ScaleGap * factor);

    labels = options.CategoryLabels;
    const int n = labels.size();
    // Three labels give the range 0 to 3, with the texts at 0.5, 1.5 and 2.5.
    min = enteredMin = 0;
    max = enteredMax = n;
    direction = afterEnd - beforeStart;
    direction.MakeUnitVector();
    // A quarter turn of the direction. With screen y growing downward, an axis from left to right
    // has a normal pointing down, and one running upward has a normal pointing right; the label
    // offsets in Draw build on this.
    normal = RyVector(-direction.dy, direction.dx);
    normal2 = normal;
    // Without labels both ends would be 0 and the range would have no length; the axis then runs
    // from 0 to 1.1.
    if (max == min)
        max = enteredMax = (max + 1) * 1.1;

    broken = false;
    SetNotationSizes(painter);
    gridMin = min;
    gridMax = max;

    // MaxLabelSize measures in the painter's current font, so ScaleFont must be set before it.
    // Without a painter the label size is (0, 0) and the layout still goes through.
    if (painter)
        painter->setFont(options.ScaleFont);
    const QSize labelSize = MaxLabelSize(painter);
    const int lw = labelSize.width();
    const int lh = labelSize.height();
    labelWidth = lw;
    labelHeight = lh;
    labelMode = 0;
    labelEvery = 1;
    // Goes through S, so the end points and the range must be set by now.
    const double c = CategoryWidth();
    // In doubles: the tick size comes from documents as stored.
    const double pip = options.AxisPipSize;
    const int midHeight = midTitleSize.height();

    int categoryThickness = 0;
    if (options.Vertical) {
        if (lh > 0.9 * c)
            labelEvery = std::max(1, RyPixel(lh / c + 1));
        // Labels beside a vertical axis are not turned, so their width adds to the thickness,
        // which is at least half the end title's width.
        categoryThickness = std::max(RyPixel(pip + lw + midHeight + standardGap), endTitleSize.width() / 2);
        rects.regions[APR_VERTICAL_LINE]
            = cornerRect(beforeStart.x - pip, start.y, beforeStart.x + pip, end.y);
        rects.regions[APR_VERTICAL_NUMBERS]
            = cornerRect(beforeStart.x - pip - lw, start.y, beforeStart.x - pip, end.y);
    } else {
        int across = lh;
        // The turning depends on how the widest label compares with one category. With lw = 50, a
        // category of 60 pixels keeps the labels upright, one of 20 turns them by -60 degrees (50
        // < 3 * 20, across = 47), and one of 10 turns them by 270 degrees (across = 50).
        if (c > lw) {
            categoryThickness = RyPixel(pip + lh + midHeight + standardGap);
        } else if (lw < 3 * c) {
            labelMode = 1;
            across = RyPixel(0.94 * lw);
            categoryThickness = RyPixel(pip + 0.94 * lw + midHeight + standardGap);
        } else {
            labelMode = 2;
            across = lw;
            categoryThickness = RyPixel(pip + lw + midHeight + standardGap);
        }
        if (lw > 0.9 * c)
            labelEvery = std::max(1, RyPixel(lh / c + 1));
        rects.regions[APR_HORIZONTAL_LINE]
            = cornerRect(beforeStart.x, beforeStart.y - pip, afterEnd.x, beforeStart.y + pip);
        rects.regions[APR_HORIZONTAL_NUMBERS]
            = cornerRect(beforeStart.x, beforeStart.y + pip, afterEnd.x, beforeStart.y + pip + across);
    }

    SetNotationRects(rects);
    thickness = categoryThickness;
    midTitleRect = rects.regions[options.Vertical ? APR_VERTICAL_MID_TITLE : APR_HORIZONTAL_MID_TITLE];
    firstGridFraction = R(gridMin);
    lastGridFraction = R(gridMax);
    const RyPoint zero = S(0);
    minGridValue = min;
    maxGridValue = max;
    // Screen offsets from value 0. As min is 0 here, the first has no length and the second spans
    // the whole axis.
    minGridVector = S(min) - zero;
    maxGridVector = S(max) - zero;
    return thickness;
}

QSize RyLabelAxis2::MaxLabelSize(QPainter* painter) const
{
    if (!painter || labels.isEmpty())
        return QSize(0, 0);
    const QFontMetrics metrics(painter->font(), painter->device());
    QSize largest(0, 0);
    for (const QString& label : labels) {
        // With flags 0 a line break in a label counts, so a label of several lines is measured at
        // its full height.
        const QSize size = metrics.size(0, label);
        // Width and height grow independently: labels of 80 x 12 and 30 x 24 give 80 x 24, a size
        // neither has.
        largest = largest.expandedTo(size);
    }
    return largest;
}

double RyLabelAxis2::CategoryWidth() const
{
    return (S(1) - S(0)).length();
}

// Initialise chooses its branch by axisOptions.Vertical, not by the two points, so the options
// must already be those of a vertical axis. The painter is left with ScaleFont set.
int RyLabelAxis2::Width(QPainter* painter, const RyOptionAxis5& axisOptions, int length)
{
    // The near end is at 10, so a length of 200 puts the far end at 210. Without a positive length
    // the ends are 10 and 100.
    const double l = length > 0 ? length + 10 : 100;
    RyLabelAxis2 measuring;
    RyPlaneMouseRects discarded;
    return measuring.Initialise(RyPoint(10, l), RyPoint(10, 10), painter, axisOptions, discarded);
}

// The horizontal counterpart of Width: the options must have Vertical off.
int RyLabelAxis2::Height(QPainter* painter, const RyOptionAxis5& axisOptions, int length)
{
    const double l = length > 0 ? length + 10 : 100;
    RyLabelAxis2 measuring;
    RyPlaneMouseRects discarded;
    return measuring.Initialise(RyPoint(10, 10), RyPoint(l, 10), painter, axisOptions, discarded);
}

void RyLabelAxis2::Draw(QPainter* painter, bool, bool faint)
{
    if (!painter)
        return;
    breakType = options.BreakType;
    const double factor = options.SizeFactor;
    const int tick = RyPixel(options.AxisPipSize * factor);
    const int gap = RyPixel(options.ScaleGap * factor);
    RyVector outer;
    RyVector inner;
    _tickVectors(outer, inner);

    painter->setPen(options.AxisPen.qPen());
    if (options.ShowAxis) {
        DrawBreak(painter, options.AxisPen);
        painter->setPen(options.AxisPen.qPen());
        drawSegment(painter, start, end);
    }

    // Must come before the MaxLabelSize call below, which reads the painter's font.
    painter->setFont(options.ScaleFont);
    numberOptions.FontColor = options.ScaleColor;
    const QPen labelPen(options.ScaleColor);
    painter->setPen(labelPen);
    const int lw = labelWidth;
    const int lh = labelHeight;
    RyVector o = normal2.scaledTo(tick + gap);
    // The normal turned back into the axis direction, half a label height long. It centres the
    // labels of a vertical axis on their category.
    const RyVector along = RyVector(normal2.dy, -normal2.dx).scaledTo(MaxLabelSize(painter).height() / 2.0);
    const RyVector halfLabel(lw / 2.0, 0);
    double angle = 0;
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    if (options.Vertical) {
        o = options.ScaleSide ? along - o : o - along;
        alignment = (options.ScaleSide ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    } else if (!options.ScaleSide) {
        o = o + halfLabel;
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    } else if (labelMode == 0) {
        // With tick + gap = 8, lw = 40 and a category middle at (100, 300), o becomes (-20, -8).
        // The box then starts at x = 100 + 20 - 40 = 80 and y = 308, so it is centred below the
        // middle.
        o = -o - halfLabel;
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    } else {
        o = -o - halfLabel - along;
        angle = labelMode == 1 ? -60 : 270;
        alignment = Qt::AlignRight | Qt::AlignTop;
    }

    numberOptions.WipeBackground = options.BlankUnderScale;
    if (options.ShowTicks && !labels.isEmpty()) {
        const double first = options.LabelTickLocation ? 0.5 : 1.0;
        const QPen tickPen = options.MinorTickPen.qPen();
        // With three labels the ticks fall at 0.5, 1.5 and 2.5 when LabelTickLocation is set,
        // otherwise at 1, 2 and 3. The bound includes gridMax so that the last category still gets
        // its label in the second case.
        for (int i = 0; i < MostCategories && first + i <= gridMax; ++i) {
            const RyPoint p = S(first + i);
            const RyPoint middle = S(i + 0.5);
            // A tick exactly on gridMax is left out here; the axis end has its own tick further
            // down.
            if (gridMax > first + i && !faint) {
                painter->setPen(tickPen);
                drawSegment(painter, p + outer * 0.5, p + inner * 0.5);
            }
            if (!options.ShowScale || faint || i >= labels.size())
                continue;
            painter->setPen(labelPen);
            // Each label moves and turns the painter, so the transform is restored before the next
            // one; otherwise the turns would add up.
            painter->save();
            const double x = middle.x - o.dx - lw;
            const double y = middle.y - o.dy;
            const QPointF centre(x + lw / 2.0, y + lh / 2.0);
            QRectF box(-lw / 2.0, -lh / 2.0, lw, lh);
            if (labelMode == 1)
                box.translate(-0.5 * (o.dy + lw), -0.86666 * (o.dy + lh));
            else if (labelMode == 2)
                box.translate(-0.5 * lw - o.dy, -0.5 * lh);
            painter->translate(centre);
            painter->rotate(angle);
            painter->drawText(box, alignment, labels.at(i));
            painter->restore();
        }
    }

    if (!faint && options.ShowAxis) {
        painter->setPen(options.MajorTickPen.qPen());
        if (max > 0 && options.ShowPositiveArrow) {
            const RyPoint p = S(max);
            // Full length, where the category ticks take half of outer and inner. An axis without
            // labels gets this tick too, at 1.1.
            drawSegment(painter, p + outer, p + inner);
        }
        if (options.ShowNegativeArrow && options.ExpandScaleForArrows && options.ShowTickAtZero) {
            const RyPoint p = S(0);
            drawSegment(painter, p + outer, p + inner);
        }
    }

    DrawNotations(painter);
}

void RyLabelAxis2::DrawGrid(QPainter* painter, RyPen& minorPen, RyPen& majorPen, RyVector low, RyVector high)
{
    if (!painter || logScale)
        return;
    // Copied from the options here as in Draw, so neither relies on the other having run first.
    breakType = options.BreakType;
    // With the ticks at the category middles the lines stand between them.
    const double shift = options.LabelTickLocation ? -0.5 : 0.0;
    _drawLinearGrid(painter, minorPen, majorPen, low, high, shift, true);
}
