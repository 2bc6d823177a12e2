// An axis in the 3D space: instead of painting itself it becomes elements of
// the space (line segments, arrowheads, title, ticks, numbers and grid
// lines), which the space sorts by depth with everything else in the picture.

#include "plot/RyAxis5.h"

#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/RyEExtendedFraction.h"
#include "plot/GridSteps.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DEquation.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DText.h"
#include "plot/RySpace3D.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

// The axis line is drawn as this many segments, each with its own depth
// key, so that surfaces can pass in front of part of it.
constexpr int AxisSegments = 6;
// Most ticks of one kind, and most grid lines of one kind, along one axis
// in 3D.
constexpr int MostSteps3D = 200;
// The tolerance of the grid window for grid lines.
constexpr double GridLineTolerance = 1e-6;

// Sizes are taken as stored, however large; whatever is computed from them
// is computed in doubles, so that no pixel arithmetic overflows.
int truncatedSize(double v)
{
    return RyPixel(v);
}

RyVector along(const RyVector& v, double length)
{
    RyVector unit = v;
    unit.MakeUnitVector();
    return RyVector(unit.dx * length, unit.dy * length);
}

// A screen point with depth 0: ticks are sorted as lying in the picture's
// middle plane.
RyPoint3D flat(const RyPoint3D& p, const RyVector& offset)
{
    return RyPoint3D(p.x + offset.dx, p.y + offset.dy, 0);
}

RyVector planar(const RyPoint3D& to, const RyPoint3D& from)
{
    return RyVector(to.x - from.x, to.y - from.y);
}

} // namespace

RyPoint3D RyAxis5::_projected(const RySpace3D* space, double v) const
{
    return space->S(RySpace3D::pointOnAxis(v, options.AxisType));
}

void RyAxis5::addDrawingElements(RySpace3D* space)
{
    if (!space)
        return;
    const int type = options.AxisType;
    const auto world = [type](double v) { return RySpace3D::pointOnAxis(v, type); };
    const double factor = options.SizeFactor;
    const auto add = [space](Ry3DElement* element) { space->drawElements.append(element); };

    if (options.ShowAxis) {
        const double step = (max - min) / AxisSegments;
        double a = min;
        // Five segments of one step and the last up to max; the count is
        // bounded even where a + step rounds back to a.
        for (int i = 1; i < AxisSegments && max - step / 2 > a + step; ++i, a += step) {
            Ry3DLine* segment = space->newElement<Ry3DLine>();
            segment->set(space, world(a), world(a + step), options.AxisPen, false);
            add(segment);
        }
        Ry3DLine* last = space->newElement<Ry3DLine>();
        last->set(space, world(a), world(max), options.AxisPen, false);
        add(last);
    }

    const bool arrows = options.ShowAxis && options.ExpandScaleForArrows;
    const int arrowSize = truncatedSize(options.ArrowSize * factor);
    if (arrows && max > 0 && options.ShowPositiveArrow) {
        Ry3DArrow* head = space->newElement<Ry3DArrow>();
        head->set(space, world(max), world(min), options.AxisPen, RyArrowType(options.ArrowType), arrowSize);
        add(head);
    }
    if (arrows && min < 0 && options.ShowNegativeArrow) {
        Ry3DArrow* head = space->newElement<Ry3DArrow>();
        head->set(space, world(min), world(max), options.AxisPen, RyArrowType(options.ArrowType), arrowSize);
        add(head);
    }

    // The end title beyond the high end, along the axis.
    options.NotateEnd.replace(QLatin1Char('`'), QChar(0x00B0));
    endTitleOptions.Font = options.NotateEndFont;
    endTitleOptions.FontColor = options.NotateEndColor;
    endTitleOptions.LowerCase = 0;
    const RyVector titleOffset = along(direction, 2.0 * truncatedSize(options.StandardGap * factor));
    const RyPoint3D titleAt = _projected(space, max) + titleOffset;
    if (options.NotateEndEqn) {
        Ry3DEquation* title = space->newElement<Ry3DEquation>();
        title->setScaled(titleAt, options.NotateEnd, endTitleOptions);
        add(title);
    } else {
        Ry3DText* title = space->newElement<Ry3DText>();
        title->setScaled(titleAt, options.NotateEnd, options.NotateEndFont, options.NotateEndColor);
        add(title);
    }

    RyVector outer;
    RyVector inner;
    _tickVectors(outer, inner);
    numberEquation.horizontalAlignment = Qt::AlignHCenter;
    numberEquation.verticalAlignment = Qt::AlignVCenter;

    const double minor = ReadAxisNumber(minorText, angleSystem);
    const double major = ReadAxisNumber(majorText, angleSystem);
    if (usableStep(minor) && options.ShowTicks) {
        const RyVector halfOuter(outer.dx / 2, outer.dy / 2);
        const RyVector halfInner(inner.dx / 2, inner.dy / 2);
        const double first = std::ceil(gridMin / minor);
        for (int k = 0; k < MostSteps3D; ++k) {
            const double v = (first + k) * minor;
            if (!(v <= gridMax))
                break;
            if (!_inGridWindow(v, 0) || nearMultiple(v, major))
                continue;
            const RyPoint3D p = _projected(space, v);
            Ry3DLine* tick = space->newElement<Ry3DLine>();
            tick->setScaled(flat(p, halfOuter), flat(p, halfInner), options.MinorTickPen, false);
            add(tick);
        }
    }

    numberOptions.Font = options.ScaleFont;
    numberOptions.FontColor = options.ScaleColor;
    numberOptions.WipeBackground = options.BlankUnderScale;
    if (!usableStep(major))
        return;
    const double first = std::ceil(gridMin / major);
    const int pip = truncatedSize(options.AxisPipSize * factor);
    const RyVector numberOffset
        = along(normal2, double(truncatedSize(options.ScaleGap * factor)) + 2.0 * pip);
    // The exact running text of n x major ("3pi/4"), one step behind; a step
    // count beyond the int range is taken in decimals, and the numbers of a
    // decimal step are written from n x major.
    const int places = decimalStepPlaces(majorText);
    RyEExtendedFraction fraction(majorText);
    if (std::abs(first - 1) < double(INT_MAX))
        fraction.ScalarMultiple(int(first) - 1, nullptr);
    else
        fraction.text = RyC((first - 1) * major, 15);
    // The last step may exceed gridMax by its rounding, on either side of zero.
    const double high = gridMax + std::abs(gridMax) * 1e-6;
    for (int k = 0; k < MostSteps3D; ++k) {
        const double n = first + k;
        const double v = n * major;
        if (!(v <= high))
            break;
        if (places < 0)
            _addStep(fraction, v);
        else
            fraction.text = RyC(v, places);
        if (!_inGridWindow(v, 0))
            continue;
        const RyPoint3D p = _projected(space, v);
        if (options.ShowTicks && (n != 0 || endsAwayFromZero)) {
            Ry3DLine* tick = space->newElement<Ry3DLine>();
            tick->setScaled(flat(p, outer), flat(p, inner), options.MajorTickPen, false);
            add(tick);
        }
        if ((n != 0 || showZeroLabel) && options.ShowScale) {
            QString text = _scaleNumberText(fraction, v, places);
            if (scaleKind == SK_DEGREES)
                text += QLatin1Char('`');
            Ry3DEquation* number = space->newElement<Ry3DEquation>();
            number->setScaled(p + numberOffset, text, numberOptions);
            add(number);
        }
    }
}

void RyAxis5::addGridElements(RySpace3D* space, RyPen& minorPen, RyPen& majorPen, RyVector from, RyVector to)
{
    if (!space)
        return;
    const auto add = [space](Ry3DElement* element) { space->drawElements.append(element); };
    const auto gridLine = [&](double v, const RyPen& pen) {
        const RyPoint3D p = _projected(space, v);
        Ry3DLine* line = space->newElement<Ry3DLine>();
        line->setScaled(p + from, p + to, pen, false);
        add(line);
    };

    const bool minorSwitch = ReadAxisNumber(options.Minor, angleSystem) != 0;
    const double minorValue = ReadAxisNumber(minorText, angleSystem);
    const double majorValue = ReadAxisNumber(majorText, angleSystem);

    if (usableStep(minorValue) && minorSwitch) {
        // Every ratio-th minor position (0 among them) carries a major line.
        const qint64 ratio = minorStepsPerMajor(majorValue, minorValue);
        const qint64 last = std::min(qint64(maxGridIndex), qint64(minGridIndex) + MostSteps3D - 1);
        for (qint64 i = minGridIndex; i <= last; ++i) {
            const double v = double(i) * minorValue;
            if (i % ratio == 0 || !_inGridWindow(v, GridLineTolerance))
                continue;
            gridLine(v, minorPen);
        }
    }

    if (usableStep(majorValue)) {
        const long double first = std::ceil(static_cast<long double>(gridMin) / majorValue);
        for (int k = 0; k < MostSteps3D; ++k) {
            const double v = double((first + k) * majorValue);
            if (!(v <= gridMax))
                break;
            if (_inGridWindow(v, GridLineTolerance))
                gridLine(v, majorPen);
        }
    }
}

RyVector RyAxis5::minGrid3D(RySpace3D* space) const
{
    return planar(_projected(space, minGridValue), _projected(space, 0));
}

RyVector RyAxis5::maxGrid3D(RySpace3D* space) const
{
    return planar(_projected(space, maxGridValue), _projected(space, 0));
}
