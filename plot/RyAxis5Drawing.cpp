// An axis drawn: its line, ticks and numbers on linear and logarithmic
// scales, its break, its notations and its grid.

#include "plot/RyAxis5.h"

#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/RyArrowMark1.h"
#include "core/RyEExtendedFraction.h"
#include "core/TypedCharacters.h"
#include "plot/GridSteps.h"
#include "plot/ScaleSteps.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

QPointF at(const RyPoint& p)
{
    return QPointF(p.x, p.y);
}

void drawSegment(QPainter* painter, const RyPoint& a, const RyPoint& b)
{
    painter->drawLine(QLineF(at(a), at(b)));
}

// The thin light pen of a faint axis: 0.25 pt, "snow".
RyPen faintPen()
{
    RyPen pen;
    pen.setWidthF(0.25);
    pen.setColor(QColor(QStringLiteral("snow")));
    return pen;
}

// A solid pen of a colour, 1 pt.
QPen solidColourPen(const QColor& colour)
{
    RyPen pen;
    pen.setColor(colour);
    return pen.qPen();
}

// A number's anchor is kept within this many pixels of the origin: far
// beyond any page, and far enough inside the int range that its box's edges,
// a number's size from it, are ints too (a stored tick of 2·10⁹ pixels puts
// the numbers about that far off).
constexpr double FarthestAnchor = 1 << 30;

constexpr int AlignLeft = Qt::AlignLeft;
constexpr int AlignRight = Qt::AlignRight;
constexpr int AlignHCentre = Qt::AlignHCenter;
constexpr int AlignTop = Qt::AlignTop;
constexpr int AlignVCentre = Qt::AlignVCenter;
// RyEquation6's alignment codes for "on the left edge" and "on the baseline".
constexpr int EquationLeft = 1;
constexpr int EquationBaseline = -1;

} // namespace

void RyAxis5::_forEachLogMinorValue(
    int lowDecade, int topDecade, double sign, double reach, const std::function<void(double)>& use) const
{
    for (int i = lowDecade; i <= topDecade; ++i) {
        const double d = decadeValue(i);
        if (!(d <= reach))
            continue;
        const double next = decadeValue(i + 1);
        // The last decade spans nine powers of ten: its multiples are
        // bounded like any other step.
        if (stepCount(1, std::min(next, reach), d) > MostGridSteps)
            continue;
        for (int k = 1; k <= MostGridSteps; ++k) {
            const double m = k * d;
            if (m >= next || m > reach)
                break;
            if (_inGridWindow(sign * m, 0))
                use(sign * m);
        }
    }
}

void RyAxis5::_tickVectors(RyVector& outer, RyVector& inner) const
{
    const int tick = RyPixel(options.AxisPipSize * options.SizeFactor);
    outer = normal2.scaledTo(tick);
    inner = normal2.scaledTo(-tick);
    if (options.TickStyle == 1)
        inner = RyVector(0, 0);
    else if (options.TickStyle == 2)
        outer = RyVector(0, 0);
}

RyVector RyAxis5::_numberOffset() const
{
    RyVector offset = normal2.scaledTo(
        RyPixel(options.AxisPipSize * options.SizeFactor) + RyPixel(options.ScaleGap * options.SizeFactor));
    // A vertical axis' numbers are left-aligned under ScaleSide and
    // right-aligned otherwise, so they go right or left of the line whichever
    // way the normal points; a horizontal axis' numbers go the normal's way,
    // or against it without ScaleSide.
    if (options.Vertical ? (offset.dx < 0) == options.ScaleSide : !options.ScaleSide)
        offset = -offset;
    return offset;
}

bool RyAxis5::_inGridWindow(double v, double tolerance) const
{
    const double f = R(v);
    return (f >= firstGridFraction - tolerance || broken || min >= 0)
        && (f <= lastGridFraction + tolerance || broken || max <= 0);
}

QString RyAxis5::_shownNumberText(const QString& text) const
{
    // Scale numbers are parsed for numbers only: "-2" and "-2pi" start with
    // a negative number, which takes the dash, while the sign of "-pi" or of
    // a fraction such as "-2pi/3" or "-3/4" (the whole fraction is negated)
    // stays a plain hyphen; give them all the same sign.
    if (numberOptions.NegativeNumberStyle != 1 || text.size() < 2 || text.at(0) != QLatin1Char('-'))
        return text;
    const QChar next = text.at(1);
    if ((next.isDigit() || next == QLatin1Char('.')) && !text.contains(QLatin1Char('/')))
        return text;
    return QChar(0x2013) + text.mid(1);
}

void RyAxis5::_setNumber(const QString& text)
{
    const QString shown = _shownNumberText(text);
    if (scaleKind == SK_DEGREES)
        numberEquation.Set(shown + QLatin1Char('`'), numberOptions);
    else
        numberEquation.Set(shown, numberOptions);
}

void RyAxis5::Draw(QPainter* painter, bool noText, bool faint)
{
    if (!painter)
        return;
    breakType = options.BreakType;
    const double factor = options.SizeFactor;
    RyVector outer;
    RyVector inner;
    _tickVectors(outer, inner);

    const RyPen linePen = faint ? faintPen() : options.AxisPen;
    painter->setPen(linePen.qPen());
    if (options.ShowAxis) {
        DrawBreak(painter, linePen);
        drawSegment(painter, start, end);
    }

    if (options.Vertical) {
        numberEquation.horizontalAlignment = options.ScaleSide ? AlignLeft : AlignRight;
        numberEquation.verticalAlignment = AlignVCentre;
    } else {
        numberEquation.horizontalAlignment = AlignHCentre;
        numberEquation.verticalAlignment = AlignTop;
    }

    if (logScale)
        _drawLogScale(painter, outer, inner, noText, faint);
    else
        _drawLinearScale(painter, outer, inner, noText, faint);

    if (options.ShowAxis && options.ExpandScaleForArrows && !faint) {
        const bool alwaysArrows = !options.IncludeZero && !options.AllowBreakScale;
        RyArrowMark1 arrow;
        arrow.pen = options.AxisPen;
        QColor fill = options.AxisPen.color();
        fill.setAlpha(255);
        arrow.brush = QBrush(fill, Qt::SolidPattern);
        const RyArrowType type = RyArrowType(options.ArrowType);
        const int size = RyPixel(options.ArrowSize * factor);
        if ((max > 0 || alwaysArrows) && options.ShowPositiveArrow)
            arrow.Draw(painter, end, start, type, size, false);
        if ((min < 0 || alwaysArrows) && options.ShowNegativeArrow)
            arrow.Draw(painter, start, end, type, size, false);
    }

    if (!noText && !faint)
        DrawNotations(painter);
}

void RyAxis5::_drawLinearScale(
    QPainter* painter, const RyVector& outer, const RyVector& inner, bool noText, bool faint)
{
    const double minor = ReadAxisNumber(minorText, angleSystem);
    const double major = ReadAxisNumber(majorText, angleSystem);
    const QPen tickPen = options.AxisPen.qPen();
    const RyVector halfOuter = outer * 0.5;
    const RyVector halfInner = inner * 0.5;

    // Minor ticks from one step below a negative low end, each where no
    // major tick stands.
    if (usableStep(minor) && options.ShowTicks && !faint) {
        const double first = std::ceil(gridMin / minor) - (gridMin < 0 ? 1 : 0);
        const double count = stepCount(first, gridMax, minor);
        if (count <= MostGridSteps) {
            painter->setPen(tickPen);
            for (int i = 0; i < int(count); ++i) {
                const double v = (first + i) * minor;
                if (v > gridMax)
                    break;
                if (nearMultiple(v, major) || !_inGridWindow(v, 0))
                    continue;
                const RyPoint p = S(v);
                drawSegment(painter, p + halfOuter, p + halfInner);
            }
        }
    }

    painter->setFont(options.ScaleFont);
    numberOptions.Font = options.ScaleFont;
    numberOptions.FontColor = options.ScaleColor;
    numberOptions.WipeBackground = options.BlankUnderScale;
    painter->setPen(solidColourPen(options.ScaleColor));
    if (faint)
        return;

    const RyVector offset = _numberOffset();
    _forEachMajorStep([&](double n, double v, const QString& text) {
        painter->setPen(tickPen);
        if (!_inGridWindow(v, 0))
            return;
        const RyPoint p = S(v);
        if (options.ShowTicks && (n != 0 || endsAwayFromZero))
            drawSegment(painter, p + outer, p + inner);
        if (!options.ShowScale || (n == 0 && !showZeroLabel) || noText)
            return;
        _setNumber(text);
        int x = RyPixel(p.x + offset.dx);
        const int y = RyPixel(p.y + offset.dy);
        if (n == 0 && originStyleFour)
            x -= numberEquation.GetExtent(painter, numberOptions).width;
        numberEquation.Draw(painter, x, y, numberOptions);
    });
}

void RyAxis5::_forEachMajorStep(const std::function<void(double, double, const QString&)>& use) const
{
    const double major = ReadAxisNumber(majorText, angleSystem);
    if (!usableStep(major))
        return;
    const double first = std::trunc(std::ceil(gridMin / major));
    // The last step may exceed gridMax by its rounding: a millionth of the
    // step, or the rounding of gridMax itself far from zero (a tolerance of
    // a part of gridMax would take in whole steps past the end there).
    const double high = gridMax + std::max(major * 1e-6, std::abs(gridMax) * 1e-15);
    if (stepCount(first, high, major) > MostGridSteps)
        return;

    // The exact running text of n x major ("3pi/4"), one step behind; the
    // numbers of a decimal step are written from n x major instead.
    const int places = decimalStepPlaces(majorText);
    RyEExtendedFraction fraction(majorText);
    fraction.showAsTime = options.ShowAsTime;
    fraction.use24HourTime = options.Use24HourTime;
    fraction.showSeconds = options.ShowSeconds;
    // A step count beyond the int range (a broken scale far from zero) is
    // taken in decimals.
    if (std::abs(first - 1) < double(INT_MAX))
        fraction.ScalarMultiple(int(first) - 1, nullptr);
    else
        fraction.text = RyC((first - 1) * major, 15);
    for (int k = 0; k <= MostGridSteps; ++k) {
        const double n = first + k;
        const double v = n * major;
        if (v > high)
            break;
        if (places < 0)
            _addStep(fraction, v);
        else
            fraction.text = RyC(v, places);
        if (options.ScaleAbsolute && v < 0) {
            RyEExtendedFraction positive = fraction;
            if (places < 0)
                positive.ScalarMultiple(-1, nullptr);
            else
                positive.text = RyC(-v, places);
            use(n, v, _scaleNumberText(positive, -v, places));
        } else {
            use(n, v, _scaleNumberText(fraction, v, places));
        }
    }
}

void RyAxis5::_addStep(RyEExtendedFraction& running, double value) const
{
    running.Add(majorText);
    // Beyond 64 bits the exact sum falls back to decimals, whose roundings
    // would add up over the steps (a step of 2·10³⁰⁷ walked up from -10³⁰⁸
    // came to 0 at 5·10³⁹): a multiple that far out goes on from its value,
    // n x major, where it is written with a power of ten anyway.
    if (ShownWithPowerOfTen(value))
        running.text = RyC(value, -1);
}

QString RyAxis5::_scaleNumberText(const RyEExtendedFraction& number, double value, int places)
{
    // From 10^17 fixed notation writes digits the double does not hold
    // (2·10⁵⁰ as 2000000000000000015259539682183774006589929941893120):
    // there the number is written as every computed number is shown.
    if (!number.showAsTime && ShownWithPowerOfTen(value))
        return ShownNumber(value, places);
    return number.Get();
}

QVector<RyAxis5::ScaleNumber> RyAxis5::scaleNumbers(QPainter* painter)
{
    QVector<ScaleNumber> numbers;
    if (!painter || logScale || !options.ShowScale)
        return numbers;
    numberOptions.Font = options.ScaleFont;
    const RyVector offset = _numberOffset();
    _forEachMajorStep([&](double n, double v, const QString& text) {
        if ((n == 0 && !showZeroLabel) || !_inGridWindow(v, 0))
            return;
        const RyPoint p = S(v);
        const QSize size = _numberExtent(painter, scaleKind == SK_DEGREES ? text + QLatin1Char('`') : text);
        // Placed as Draw aligns the numbers at their anchors: a horizontal
        // axis' centred below, a vertical axis' centred beside.
        const int x = RyPixel(std::clamp(p.x + offset.dx, -FarthestAnchor, FarthestAnchor));
        const int y = RyPixel(std::clamp(p.y + offset.dy, -FarthestAnchor, FarthestAnchor));
        QRect box(QPoint(x - size.width() / 2, y), size);
        if (options.Vertical)
            box.moveTo(options.ScaleSide ? x : x - size.width(), y - size.height() / 2);
        if (n == 0 && originStyleFour)
            box.translate(-size.width(), 0);
        numbers.append({ n, v, text, box });
    });
    return numbers;
}

void RyAxis5::_drawLogScale(
    QPainter* painter, const RyVector& outer, const RyVector& inner, bool noText, bool faint)
{
    if (faint)
        return;
    const QPen tickPen = options.AxisPen.qPen();
    const RyVector halfOuter = outer * 0.5;
    const RyVector halfInner = inner * 0.5;

    // Minor ticks at k x 10^i inside each decade of one side.
    auto minorTicks = [&](int low, int top, double sign, double reach) {
        if (low < 0 || !options.ShowTicks)
            return;
        painter->setPen(tickPen);
        _forEachLogMinorValue(low, top, sign, reach, [&](double v) {
            const RyPoint p = S(v);
            drawSegment(painter, p + halfOuter, p + halfInner);
        });
    };
    minorTicks(posLowDecade, posTopDecade, 1, gridMax);
    minorTicks(negLowDecade, negTopDecade, -1, std::abs(gridMin));

    numberOptions.Font = options.ScaleFont;
    numberOptions.FontColor = options.ScaleColor;
    numberOptions.WipeBackground = options.BlankUnderScale;
    const double zeroFraction = R(0);
    const RyVector offset = _numberOffset();

    RyEExtendedFraction fraction;
    fraction.showAsTime = options.ShowAsTime;
    fraction.use24HourTime = options.Use24HourTime;
    fraction.showSeconds = options.ShowSeconds;
    // One labelled full tick at each decade of one side; the label at the
    // fraction of zero (where a one-sided scale starts, or the two halves
    // meet) is left out.
    auto decades = [&](int low, int top, double sign, const QString& prefix) {
        for (int j = low <= 0 ? low + 1 : low; j <= top; ++j) {
            const double v = sign * decadeValue(j);
            const RyPoint p = S(v);
            painter->setPen(tickPen);
            if (!_inGridWindow(v, 0))
                continue;
            if (options.ShowTicks)
                drawSegment(painter, p + outer, p + inner);
            if (options.ShowScale && R(v) != zeroFraction && p.x != -1 && !noText) {
                fraction.text = prefix + decadeText(j);
                numberEquation.Set(fraction.Get(), numberOptions);
                numberEquation.Draw(
                    painter, RyPixel(p.x + offset.dx), RyPixel(p.y + offset.dy), numberOptions);
            }
        }
    };
    decades(posLowDecade, posTopDecade, 1, QString());
    decades(negLowDecade, negTopDecade, -1, QStringLiteral("-"));
}

void RyAxis5::DrawBreak(QPainter* painter, RyPen pen)
{
    breakType = options.BreakType;
    if (!painter || !broken)
        return;
    const RyVector t = normal2.scaledTo(RyPixel(options.SizeFactor * options.AxisPipSize));
    // BreakWidth is taken in device units, the height in points.
    RyVector w = direction * options.BreakWidth;
    if (max < 0)
        w = -w;
    const RyVector h = (-normal).scaledTo(RyPixel(options.BreakHeight * options.SizeFactor));
    const RyPoint& b = breakPoint;
    painter->setPen(pen.qPen());
    switch (breakType) {
    case 0: // zigzag
        drawSegment(painter, b + t, b - t);
        drawSegment(painter, b, b + w * 2);
        drawSegment(painter, b + w * 2, b + w * 3 + h);
        drawSegment(painter, b + w * 3 + h, b + w * 5 - h);
        drawSegment(painter, b + w * 5 - h, b + w * 6);
        drawSegment(painter, b + w * 6, b + w * 9);
        break;
    case 1: // double slash
        drawSegment(painter, b + t, b - t);
        drawSegment(painter, b, b + w * 3);
        drawSegment(painter, b + w * 3, b + w * 2 - h);
        drawSegment(painter, b + w * 2 - h, b + w * 4 + h);
        drawSegment(painter, b + w * 4 - h, b + w * 6 + h);
        drawSegment(painter, b + w * 6 + h, b + w * 5);
        drawSegment(painter, b + w * 5, b + w * 9);
        break;
    case 2: // plain
        drawSegment(painter, b, b + w * 9);
        break;
    case 4: // gap
        drawSegment(painter, b + t, b - t);
        drawSegment(painter, b, b + w * 3);
        drawSegment(painter, b + w * 5, b + w * 9);
        break;
    default: // 3 and anything else: no mark
        break;
    }
}

void RyAxis5::DrawNotations(QPainter* painter)
{
    if (!painter)
        return;
    const int gap = RyPixel(options.StandardGap * options.SizeFactor);
    // The backquote of the notation is the degree mark.
    const QChar degreeMark = QLatin1Char('`');
    const QChar degreeSign(0x00B0);
    QString& endTitle = options.UseNotateEndAlt ? options.NotateEndAlt : options.NotateEnd;
    endTitle.replace(degreeMark, degreeSign);

    endTitleOptions.Font = options.NotateEndFont;
    endTitleOptions.FontColor = options.NotateEndColor;
    endTitleOptions.LowerCase = 0;
    midTitleOptions.LowerCase = 0;
    painter->setPen(solidColourPen(options.NotateEndColor));
    painter->setFont(options.NotateEndFont);

    QSize size;
    if (options.NotateEndEqn) {
        titleEquation.Set(endTitle, endTitleOptions);
        const RyESize extent = titleEquation.GetExtent(painter, endTitleOptions);
        size = QSize(extent.width, extent.height);
    } else {
        size = QFontMetrics(painter->font(), painter->device()).size(0, endTitle);
    }
    const int w = size.width();
    const int h = size.height();

    RyPoint anchor;
    if (options.In3D) {
        anchor = end + direction.scaledTo(2 * gap);
    } else {
        const RyVector side = normal.scaledTo(options.Vertical ? endTitleSize.width() * 0.5 : h * 0.25);
        if (gridMax > 0) {
            const RyVector along = direction.scaledTo(gap + (options.Vertical ? h * 0.25 : 0.0));
            anchor = end + along + side;
        } else {
            const RyVector along = direction * gap;
            anchor = RyPoint(start.x - along.dx - side.dx - w, start.y - along.dy + side.dy);
        }
    }
    if (!endTitle.isEmpty()) {
        const int x = RyPixel(anchor.x);
        const int y = RyPixel(anchor.y);
        if (options.NotateEndEqn) {
            titleEquation.horizontalAlignment = EquationLeft;
            titleEquation.verticalAlignment = EquationBaseline;
            titleEquation.Draw(painter, x, y, endTitleOptions);
        } else if (options.In3D) {
            drawText(painter, x, y, options.EndNotationAlign, endTitle, 0);
        } else {
            painter->drawText(x, y, endTitle);
        }
    }

    options.NotateMid.replace(degreeMark, degreeSign);
    const QString& midTitle = options.NotateMid;
    painter->setFont(options.NotateMidFont);
    midTitleOptions.FontColor = options.NotateMidColor;
    midTitleOptions.Font = options.NotateMidFont;
    painter->setPen(QPen(options.NotateMidColor));
    titleEquation.Set(midTitle, midTitleOptions);
    const int h2 = titleEquation.GetExtent(painter, midTitleOptions).height;
    if (options.MidNotationSide) {
        titleEquation.horizontalAlignment = EquationLeft;
        titleEquation.verticalAlignment = EquationBaseline;
    } else {
        titleEquation.horizontalAlignment = AlignRight;
        titleEquation.verticalAlignment = AlignTop;
    }
    if (midTitleSize.height() <= 0)
        return;

    RyVector v = (end - start) * 0.5;
    if (options.NotateMidEqn && options.Vertical)
        v = v.scaledTo(v.length() + h2 * 0.5);
    const RyVector o = normal.scaledTo(titleOffset);
    v = options.MidNotationSide ? v + o : v - o;
    if (options.NotateMidEqn) {
        titleEquation.Draw(painter, RyPixel(start.x + v.dx), RyPixel(start.y + v.dy), midTitleOptions);
    } else if (options.Vertical) {
        const QRect& r = midTitleRect;
        painter->save();
        painter->translate((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
        painter->rotate(-90);
        painter->drawText(RyPixel(-r.height() / 2.0), RyPixel(r.width() * 0.2), midTitle);
        painter->restore();
    } else {
        painter->drawText(midTitleRect, AlignHCentre | AlignTop, midTitle);
    }
}

// ---------------------------------------------------------------------------
// Grid lines

void RyAxis5::DrawGrid(QPainter* painter, RyPen& minorPen, RyPen& majorPen, RyVector low, RyVector high)
{
    if (!painter)
        return;
    breakType = options.BreakType;
    if (logScale) {
        // The options' own step texts switch lines off when they read as 0.
        const bool minorSwitch = ReadAxisNumber(options.Minor, angleSystem) != 0;
        const bool majorSwitch = ReadAxisNumber(options.Major, angleSystem) != 0;
        _drawLogGrid(painter, minorPen, majorPen, low, high, minorSwitch, majorSwitch);
    } else {
        _drawLinearGrid(painter, minorPen, majorPen, low, high, 0, false);
    }
}

void RyAxis5::_drawLinearGrid(QPainter* painter, const RyPen& minorPen, const RyPen& majorPen,
    const RyVector& low, const RyVector& high, double shift, bool categoryScale)
{
    const double minor = ReadAxisNumber(minorText, angleSystem);
    const double major = ReadAxisNumber(majorText, angleSystem);
    const bool minorSwitch = ReadAxisNumber(options.Minor, angleSystem) != 0;
    const bool majorSwitch = ReadAxisNumber(options.Major, angleSystem) != 0;
    constexpr double tolerance = 1e-6;
    auto line = [&](double v) {
        const RyPoint p = S(v);
        drawSegment(painter, p + low, p + high);
    };

    if (usableStep(minor) && minorSwitch
        && qint64(maxGridIndex) - qint64(minGridIndex) + 1 <= qint64(MostGridSteps)) {
        // Every ratio-th index is a major position.
        const qint64 ratio = minorStepsPerMajor(major, minor);
        painter->setPen(minorPen.qPen());
        for (qint64 i = minGridIndex; i <= maxGridIndex; ++i) {
            const double v = double(i) * minor + shift;
            if (i == 0 || i % ratio == 0 || !_inGridWindow(v, tolerance))
                continue;
            line(v);
        }
    }

    if (!usableStep(major) || (categoryScale && !majorSwitch))
        return;
    const long double first = std::trunc(std::ceil(static_cast<long double>(gridMin) / major));
    if (stepCount(double(first), gridMax, major) > MostGridSteps)
        return;
    painter->setPen(majorPen.qPen());
    for (int k = 0; k <= MostGridSteps; ++k) {
        const long double n = first + k;
        const double v = double(n * major);
        if (v > gridMax)
            break;
        if ((n != 0 || !categoryScale) && _inGridWindow(v + shift, tolerance))
            line(v + shift);
    }
}

void RyAxis5::_drawLogGrid(QPainter* painter, const RyPen& minorPen, const RyPen& majorPen,
    const RyVector& low, const RyVector& high, bool minorSwitch, bool majorSwitch)
{
    auto line = [&](double v) {
        const RyPoint p = S(v);
        drawSegment(painter, p + low, p + high);
    };
    // Minor lines at k x 10^i in each decade of one side.
    auto minorLines = [&](int lowDecade, int topDecade, double sign, double reach) {
        if (!(0 <= lowDecade && lowDecade <= topDecade) || !minorSwitch)
            return;
        painter->setPen(minorPen.qPen());
        _forEachLogMinorValue(lowDecade, topDecade, sign, reach, line);
    };
    minorLines(posLowDecade, posTopDecade, 1, gridMax);
    minorLines(negLowDecade, negTopDecade, -1, std::abs(gridMin));

    // Major lines at the decades; on the positive side ShowZero also turns
    // them on.
    auto majorLines = [&](int lowDecade, int topDecade, double sign, bool shown) {
        const int s = lowDecade > 0 ? lowDecade - 1 : lowDecade;
        if (!(s < topDecade) || !shown)
            return;
        painter->setPen(majorPen.qPen());
        for (int j = s + 1; j <= topDecade; ++j) {
            const double v = sign * decadeValue(j);
            if (_inGridWindow(v, 0))
                line(v);
        }
    };
    majorLines(posLowDecade, posTopDecade, 1, majorSwitch || options.ShowZero);
    majorLines(negLowDecade, negTopDecade, -1, majorSwitch);
}
