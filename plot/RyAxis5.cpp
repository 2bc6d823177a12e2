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

// The decade table of logarithmic scales: 1e-7 .. 1e10, then 1e19.
constexpr double Decades[RyAxis5::DecadeCount] = { 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2,
    1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e19 };
constexpr int LastDecade = RyAxis5::DecadeCount - 1;

const QStringList& decadeTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        for (int exponent = -7; exponent <= 10; ++exponent)
            t << powerOfTenText(exponent);
        t << powerOfTenText(22);
        return t;
    }();
    return texts;
}

// The decade index of v: the smallest i >= 1 with v < Decades[i], minus 1
// (0 below 1e-6), and the last decade for values beyond the table.
int decadeIndex(double v)
{
    for (int i = 1; i <= LastDecade; ++i) {
        if (v < Decades[i])
            return i - 1;
    }
    return LastDecade;
}

// The smallest j >= 0 with v < Decades[j], and the last decade when none is.
int firstDecadeAbove(double v)
{
    for (int j = 0; j <= LastDecade; ++j) {
        if (v < Decades[j])
            return j;
    }
    return LastDecade;
}

int clampDecade(int index)
{
    return std::clamp(index, 0, LastDecade);
}

// The typical maximum values of an angle axis, each between a blank and a comma.
const QString& angleCues()
{
    static const QString cues = QStringLiteral(" 90, 135, 180, 270, 360, 450, 540, 720, 1080,");
    return cues;
}

// A double truncated toward zero to an int, held inside the int range (NaN
// gives 0), so that far-off screen values never convert out of range.
int truncated(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

const RyPoint UndefinedPoint(UndefinedNumber, UndefinedNumber);

// Most times a layout widens the automatic steps for its numbers.
constexpr int MostStepWidenings = 6;

// The private axes of Width and Height: made on first use, deleted with the
// application object (they hold fonts and equations).
RyAxis5* measuringAxes[2] = { nullptr, nullptr };

void releaseMeasuringAxes()
{
    for (RyAxis5*& axis : measuringAxes) {
        delete axis;
        axis = nullptr;
    }
}

RyAxis5& measuringAxis(int which)
{
    if (!measuringAxes[which]) {
        if (!measuringAxes[0] && !measuringAxes[1])
            qAddPostRoutine(releaseMeasuringAxes);
        measuringAxes[which] = new RyAxis5;
    }
    return *measuringAxes[which];
}

} // namespace

RyAxis5::RyAxis5()
    : endTitleOptions(EP_TEXT)
    , midTitleOptions(EP_TEXT)
    , numberOptions(EP_NUMBERS)
{
    endTitleOptions.LowerCase = 0;
    midTitleOptions.LowerCase = 0;
}

RyAxis5::RyAxis5(const RyAxis5& other)
    : RyAxis5()
{
    RyAxis5::operator=(other);
}

RyAxis5::~RyAxis5() = default;

RyAxis5& RyAxis5::operator=(const RyAxis5& other)
{
    if (this == &other)
        return *this;
    options = other.options;
    angleSystem = other.angleSystem;
    maxText = other.maxText;
    minText = other.minText;
    majorText = other.majorText;
    minorText = other.minorText;
    scaleKind = other.scaleKind;
    enteredMin = other.enteredMin;
    enteredMax = other.enteredMax;
    min = other.min;
    max = other.max;
    gridMin = other.gridMin;
    gridMax = other.gridMax;
    lowValue = other.lowValue;
    minorStep = other.minorStep;
    logScale = other.logScale;
    broken = other.broken;
    breakPoint = other.breakPoint;
    beforeStart = other.beforeStart;
    afterEnd = other.afterEnd;
    start = other.start;
    end = other.end;
    logPosLow = other.logPosLow;
    logPosHigh = other.logPosHigh;
    logNegLow = other.logNegLow;
    logNegHigh = other.logNegHigh;
    posTopDecade = other.posTopDecade;
    posLowDecade = other.posLowDecade;
    negTopDecade = other.negTopDecade;
    negLowDecade = other.negLowDecade;
    breakType = other.breakType;
    showZeroLabel = other.showZeroLabel;
    endsAwayFromZero = other.endsAwayFromZero;
    tickSize = other.tickSize;
    arrowSize = other.arrowSize;
    standardGap = other.standardGap;
    scaleGap = other.scaleGap;
    arrowRatio = other.arrowRatio;
    minGridVector = other.minGridVector;
    maxGridVector = other.maxGridVector;
    minGridIndex = other.minGridIndex;
    maxGridIndex = other.maxGridIndex;
    firstGridFraction = other.firstGridFraction;
    lastGridFraction = other.lastGridFraction;
    direction = other.direction;
    normal = other.normal;
    normal2 = other.normal2;
    endTitleSize = other.endTitleSize;
    midTitleSize = other.midTitleSize;
    titleOffset = other.titleOffset;
    labelWidth = other.labelWidth;
    labelHeight = other.labelHeight;
    maxLabelWidth = other.maxLabelWidth;
    minLabelWidth = other.minLabelWidth;
    thickness = other.thickness;
    originStyleFour = other.originStyleFour;
    leastMajorSpacing = other.leastMajorSpacing;
    m_stepRange = other.m_stepRange;
    endTitleOptions = other.endTitleOptions;
    midTitleOptions = other.midTitleOptions;
    numberOptions = other.numberOptions;
    return *this;
}

double RyAxis5::decadeValue(int index)
{
    return index >= 0 && index <= LastDecade ? Decades[index] : 0.0;
}

const QString& RyAxis5::decadeText(int index)
{
    static const QString none;
    return index >= 0 && index <= LastDecade ? decadeTexts().at(index) : none;
}

// ---------------------------------------------------------------------------
// Range preparation

bool RyAxis5::Initialise(const RyOptionAxis5& axisOptions)
{
    options = axisOptions;
    leastMajorSpacing = 0;
    SetAxisTypeFlags();
    const bool degrees = _readRange();
    _settleRange();
    double snappedLow = 0;
    double snappedHigh = 0;
    _finishRange(false, degrees, snappedLow, snappedHigh);
    return endsAwayFromZero;
}

bool RyAxis5::_readRange()
{
    breakType = options.BreakType;
    const double factor = options.SizeFactor;
    tickSize = truncated(options.AxisPipSize * factor);
    arrowSize = truncated(options.ArrowSize * factor);
    standardGap = truncated(options.StandardGap * factor);
    scaleGap = truncated(options.ScaleGap * factor);
    arrowRatio = truncated(options.ArrowRatio);
    showZeroLabel = options.ShowZero;

    maxText = options.Max;
    minText = options.Min;
    const QChar degreeMark = QLatin1Char('`');
    const bool degrees = maxText.contains(degreeMark);
    maxText.remove(degreeMark);
    minText.remove(degreeMark);

    max = ReadAxisNumber(maxText, angleSystem);
    min = ReadAxisNumber(minText, angleSystem);
    enteredMin = min;
    enteredMax = max;
    logScale = options.LogScale;
    return degrees;
}

void RyAxis5::_settleRange()
{
    if (min > max)
        max = min;
    if (min == max) {
        // (max + 1) x 1.1 widens every range it can; at -11 and below it
        // would give an empty or inverted range, so those grow by a tenth of
        // their size instead (at least 1).
        const double widened = (max + 1) * 1.1;
        max = widened > min ? widened : min + std::max(1.0, 0.1 * std::abs(min));
        enteredMax = max;
    }

    broken = false;
    if (!options.AllowBreakScale || logScale)
        return;
    if (min > 0 && max > 0 && min / (max - min) < 1e9 && (!options.AutoMin || min / max > 0.4)) {
        broken = true;
        breakPoint = beforeStart;
    } else if (min < 0 && max < 0 && min / (max - min) < 1e9 && (!options.AutoMax || max / min > 0.4)) {
        broken = true;
        breakPoint = afterEnd;
    }
}

void RyAxis5::_finishRange(bool layout, bool degrees, double& snappedLow, double& snappedHigh)
{
    lowValue = min;
    if (!broken && !logScale && (!layout || options.IncludeZero)) {
        if (min > 0)
            min = 0;
        else if (max < 0)
            max = 0;
    }

    SelectScales(degrees);
    _fillDecades();

    minorStep = ReadAxisNumber(minorText, angleSystem);
    gridMin = min;
    gridMax = max;

    // End snapping to multiples of the minor step u. Without a usable step
    // (0, negative, beyond the doubles, or a typed text that is no plain
    // number such as "2a", which reads as the undefined number) the ends
    // stay and there are no grid indices: snapping to the undefined number
    // would stretch the axis to a trillion.
    const double u = minorStep;
    snappedLow = min;
    snappedHigh = max;
    minGridIndex = 0;
    maxGridIndex = 0;
    if (usableStep(u)) {
        const double low = min == 0 ? 0.0 : std::floor(min / u);
        const double high = max == 0 ? 0.0 : std::ceil(max / u);
        minGridIndex = truncated(low);
        maxGridIndex = truncated(high);
        if (!logScale) {
            snappedLow = low * u;
            snappedHigh = high * u;
        }
    }
    if (options.AutoMax)
        max = gridMax = snappedHigh;
    if (options.AutoMin)
        min = gridMin = snappedLow;

    if (options.ExpandScaleForArrows) {
        if (logScale) {
            if (!layout || !options.In3D) {
                max *= 1.5;
                if (lowValue < 0)
                    lowValue *= 1.5;
            }
        } else {
            const double w = gridMax - gridMin;
            if (!(min >= 0 && options.IncludeZero))
                min -= w * 0.0625;
            if (!(max <= 0 && options.IncludeZero))
                max += w * 0.0625;
        }
    }

    _fillLogExponents();
    endsAwayFromZero = !options.In3D && std::abs(gridMax) > 1e-8 && std::abs(gridMin) > 1e-8;
}

void RyAxis5::_fillDecades()
{
    posTopDecade = decadeIndex(max);
    posLowDecade = clampDecade(posTopDecade - 3);
    if (lowValue > 0) {
        posLowDecade = firstDecadeAbove(lowValue / 10);
        negTopDecade = negLowDecade = -1;
    } else if (lowValue == 0) {
        // Four decades below the top, and no negative side.
        posLowDecade = clampDecade(posTopDecade - 4);
        negTopDecade = negLowDecade = -1;
    } else if (lowValue < 0) {
        negTopDecade = decadeIndex(-min);
        negLowDecade = clampDecade(negTopDecade - 3);
        if (max > 0) {
            const int common = negTopDecade <= posTopDecade ? std::min(negTopDecade - 1, posTopDecade - 3)
                                                            : std::min(posTopDecade - 1, negTopDecade - 3);
            posLowDecade = negLowDecade = clampDecade(common);
        } else if (max < 0) {
            negLowDecade = firstDecadeAbove(max / -10);
            posTopDecade = posLowDecade = -1;
        } else {
            negLowDecade = clampDecade(negTopDecade - 4);
            posTopDecade = posLowDecade = -1;
        }
    }
}

void RyAxis5::_fillLogExponents()
{
    if (max > 0)
        logPosHigh = std::log10(max);
    if (lowValue > 0) {
        // One-sided: the negative span is 0.
        logPosLow = logNegLow = logNegHigh = std::floor(std::log10(lowValue));
    } else if (lowValue < 0) {
        logNegHigh = std::log10(-lowValue);
        logNegLow = std::log10(decadeValue(negLowDecade));
        if (max > 0)
            logPosLow = std::log10(decadeValue(posLowDecade));
        else
            logPosHigh = logPosLow = 0;
    } else if (lowValue == 0) {
        // Four decades below the top.
        logPosLow = logNegLow = logNegHigh = std::floor(logPosHigh - 4);
    }
}

void RyAxis5::SelectScales(bool degrees)
{
    scaleKind = SK_DECIMAL;
    m_stepRange = max - min;
    double t = m_stepRange * 0.125;
    // At least the step whose numbers stand apart at the axis' present
    // length.
    const double pixelsPerUnit = std::hypot(end.x - start.x, end.y - start.y) / m_stepRange;
    if (options.AutoMajor && !logScale && leastMajorSpacing > 0 && pixelsPerUnit > 0
        && std::isfinite(pixelsPerUnit))
        t = std::max(t, leastMajorSpacing / pixelsPerUnit);
    if (TypedNumberText(maxText).contains(QLatin1String("pi"))) {
        scaleKind = SK_PI;
    } else if (options.DetectAngleCues) {
        const QString cue = QLatin1Char(' ') + maxText + QLatin1Char(',');
        if (degrees || angleCues().contains(cue))
            scaleKind = SK_DEGREES;
    } else if (degrees) {
        scaleKind = SK_DEGREES;
    }

    const RyScaleSteps steps = scaleStepsFor(RyScaleKind(scaleKind), t);
    majorText = steps.majorText;
    minorText = steps.minorText;

    if (!options.AutoMajor)
        majorText = AxisStepText(options.Major, angleSystem);
    if (!options.AutoMinor) {
        minorText = AxisStepText(options.Minor, angleSystem);
        if (ReadAxisNumber(minorText, angleSystem) == 0)
            minorText = majorText;
    }
}

void RyAxis5::SetAxisTypeFlags()
{
    if (options.AxisType != 0) {
        options.SetAxisTypeFlags();
        return;
    }
    // Automatic placement by the whole-pixel direction of the axis; a
    // diagonal (or no direction at all) leaves the placement as it was.
    const int dx = truncated(afterEnd.x - beforeStart.x);
    const int dy = truncated(afterEnd.y - beforeStart.y);
    const qint64 adx = std::abs(qint64(dx));
    const qint64 ady = std::abs(qint64(dy));
    if (adx == ady)
        return;
    constexpr int Left = Qt::AlignLeft, Right = Qt::AlignRight, Centre = Qt::AlignHCenter;
    constexpr int Top = Qt::AlignTop, Bottom = Qt::AlignBottom;
    RyOptionAxis5& o = options;
    o.Vertical = ady > adx;
    o.MidNotationSide = !o.Vertical;
    o.ScaleSide = !o.Vertical;
    o.ScaleAlign = Centre | Top;
    if (!o.Vertical) {
        o.FlipNormal = dx <= 0;
        o.EndNotationAlign = (dx > 0 ? Left : Right) | Top;
        o.MidNotationAlign = (dx > 0 ? Right : Left) | Top;
    } else {
        o.FlipNormal = dy <= 0;
        o.EndNotationAlign = Right | (dy > 0 ? Bottom : Top);
        o.MidNotationAlign = Right | (dy > 0 ? Top : Bottom);
    }
}

// ---------------------------------------------------------------------------
// Mapping

double RyAxis5::_logFraction(double v, bool& below, bool& above) const
{
    const double posSpan = logPosHigh - logPosLow;
    const double negSpan = logNegHigh - logNegLow;
    const double total = posSpan + negSpan;
    // A scale without extent puts every value at its start.
    const double perDecade = total > 0 ? 1 / total : 0.0;
    const double split = negSpan * perDecade;
    below = above = false;
    if (std::abs(v) <= 1e-8)
        return split;
    if (v > 0) {
        const double e = std::log10(v);
        above = e > logPosHigh;
        return e < logPosLow ? split : split + (e - logPosLow) * perDecade;
    }
    const double e = std::log10(-v);
    below = e > logNegHigh;
    return e < logNegLow ? split : split - (e - logNegLow) * perDecade;
}

RyPoint RyAxis5::S(double v) const
{
    if (!logScale) {
        if (min - 0.101 <= v && v <= max + 0.101 && max != min)
            return AtFraction((v - min) / (max - min));
        if (v < min)
            return beforeStart;
        if (v > max)
            return afterEnd;
        return UndefinedPoint;
    }
    if (std::isnan(v))
        return UndefinedPoint;
    bool below, above;
    const double q = _logFraction(v, below, above);
    if (below)
        return beforeStart;
    if (above)
        return afterEnd;
    return AtFraction(q);
}

double RyAxis5::R(double v) const
{
    if (!logScale) {
        if (min <= v && v <= max && max != min)
            return (v - min) / (max - min);
        if (v < min)
            return 0;
        if (v > max)
            return 1;
        return UndefinedNumber;
    }
    if (std::isnan(v))
        return UndefinedNumber;
    bool below, above;
    const double q = _logFraction(v, below, above);
    return below ? 0.0 : above ? 1.0 : q;
}

double RyAxis5::_logRBeyond(double v) const
{
    if (std::isnan(v))
        return v;
    bool below, above;
    return _logFraction(v, below, above);
}

double RyAxis5::L(QPointF p) const
{
    const bool vertical = options.Vertical;
    const double c = vertical ? p.y() : p.x();
    const double c0 = vertical ? start.y : start.x;
    const double c1 = vertical ? end.y : end.x;
    if (c1 == c0)
        return UndefinedNumber;
    const double u = (c - c0) / (c1 - c0);
    if (!logScale)
        return min + (max - min) * u;

    if (c < std::min(c0, c1) || c > std::max(c0, c1))
        return -1;
    const double posSpan = logPosHigh - logPosLow;
    const double negSpan = logNegHigh - logNegLow;
    const double total = posSpan + negSpan;
    const double split = total > 0 ? negSpan / total : 0.0;
    if (u == split)
        return 0;
    if (u > split)
        return std::pow(10.0, logPosLow + (u - split) * total);
    return -std::pow(10.0, logNegLow + (split - u) * total);
}

RyVector RyAxis5::V(double v) const
{
    return S(v) - S(0);
}

QPoint RyAxis5::OnAxis(double v) const
{
    const RyPoint p = S(v);
    if (options.Vertical)
        return QPoint(truncated(end.x), truncated(p.y));
    return QPoint(truncated(p.x), truncated(end.y));
}

double RyAxis5::ToGrid(double x, int n) const
{
    if (n <= 0)
        return x;
    const double s = minorStep / n;
    // A step of 0, or one that is no number (a typed "1/0"), has no
    // multiples.
    if (s == 0 || !std::isfinite(s) || !HasValue(minorStep))
        return x;
    return std::round(x / s) * s;
}

double RyAxis5::Increment(int n) const
{
    return minorStep / n;
}

double RyAxis5::valueResolution() const
{
    // The scale is chosen from the range alone, so the resolution is the
    // same at every size of the page.
    const double step = logScale ? std::pow(10.0, std::floor(logPosLow)) : minorStep;
    if (!usableStep(step))
        return 0;
    return step / 10;
}

// ---------------------------------------------------------------------------
// Layout

int RyAxis5::Initialise(RyPoint first, RyPoint second, QPainter* painter, const RyOptionAxis5& axisOptions,
    RyPlaneMouseRects& rects)
{
    options = axisOptions;
    if (options.ReverseDirection)
        std::swap(first, second);
    beforeStart = start = first;
    afterEnd = end = second;

    SetAxisTypeFlags();
    const bool degrees = _readRange();

    direction = afterEnd - beforeStart;
    direction.MakeUnitVector();
    normal = RyVector(-direction.dy, direction.dx);
    if (options.FlipNormal)
        normal = RyVector(-normal.dx, -normal.dy);
    normal2 = normal;

    _settleRange();
    SetNotationSizes(painter);

    if (broken) {
        const double room = options.BreakWidth * 6 * options.SizeFactor;
        const RyVector b(direction.dx * room, direction.dy * room);
        if (max > 0)
            start += b;
        else
            end -= b;
    }

    // The steps are widened, and the range finished again, until the
    // numbers of the major steps stand apart (the snapped ends move a
    // little with each step).
    const double settledMin = min;
    const double settledMax = max;
    leastMajorSpacing = 0;
    double snappedLow = 0;
    double snappedHigh = 0;
    m_numberExtents.clear();
    m_keepNumberExtents = true;
    for (int pass = 0;; ++pass) {
        _finishRange(true, degrees, snappedLow, snappedHigh);
        _measureNumbers(painter);
        double wanted = 0;
        if (pass == MostStepWidenings || _numbersApart(painter, wanted))
            break;
        leastMajorSpacing = wanted;
        min = settledMin;
        max = settledMax;
    }
    m_keepNumberExtents = false;
    m_numberExtents.clear();

    _setLineRegions(rects);
    SetNotationRects(rects);
    midTitleRect = rects.regions[options.Vertical ? APR_VERTICAL_MID_TITLE : APR_HORIZONTAL_MID_TITLE];

    minGridValue = options.LargeGrid ? min : snappedLow;
    maxGridValue = options.LargeGrid ? max : snappedHigh;
    const RyPoint zero = S(0);
    minGridVector = S(minGridValue) - zero;
    maxGridVector = S(maxGridValue) - zero;
    firstGridFraction = R(snappedLow);
    lastGridFraction = R(snappedHigh) * 1.01;

    endsAwayFromZero = !options.In3D && std::abs(gridMax) > 1e-8 && std::abs(gridMin) > 1e-8;
    return thickness;
}

bool RyAxis5::_numbersApart(QPainter* painter, double& wanted)
{
    // A 3D axis writes its numbers in the space, turned with it.
    if (!painter || logScale || !options.AutoMajor || options.In3D)
        return true;
    QVector<double> values;
    QStringList texts;
    _forEachMajorStep([&](double, double v, const QString& text) {
        values.append(v);
        texts.append(scaleKind == SK_DEGREES ? text + QLatin1Char('`') : text);
    });
    const int count = values.size();
    const double range = max - min;
    const double pixelsPerUnit = std::hypot(end.x - start.x, end.y - start.y) / range;
    if (count < 2 || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return true;
    // The widest of the numbers at either end: the digits of a scale grow
    // toward its ends, and a step of 0.5 writes every other number longer.
    int along = 0;
    int height = 0;
    for (const int i : { 0, 1, count - 2, count - 1 }) {
        const QSize size = _numberExtent(painter, texts.at(i));
        along = std::max(along, options.Vertical ? size.height() : size.width());
        height = std::max(height, size.height());
    }
    // Apart by half the height of a number at least.
    const double needed = along + 0.5 * height;
    if ((values.at(1) - values.at(0)) * pixelsPerUnit >= needed)
        return true;
    // SelectScales reckons the pixels per unit from the range it chose the
    // steps for, before the ends were snapped and widened.
    wanted = std::max(needed * m_stepRange / range, leastMajorSpacing * 1.01);
    return false;
}

QSize RyAxis5::_numberExtent(QPainter* painter, const QString& text)
{
    if (!painter)
        return QSize(0, 0);
    if (m_keepNumberExtents)
        for (const QPair<QString, QSize>& known : qAsConst(m_numberExtents))
            if (known.first == text)
                return known.second;
    numberEquation.Set(_shownNumberText(text), numberOptions);
    const RyESize extent = numberEquation.GetExtent(painter, numberOptions);
    const QSize size(extent.width, extent.height);
    if (m_keepNumberExtents)
        m_numberExtents.append({ text, size });
    return size;
}

void RyAxis5::_measureNumbers(QPainter* painter)
{
    numberOptions.Font = options.ScaleFont;

    // The grid ends with eight places, or with as many as the numbers of a
    // finer decimal step show.
    const int places = std::max(8, decimalStepPlaces(majorText));
    RyEExtendedFraction high(RyC(gridMax, places));
    high.showAsTime = options.ShowAsTime;
    high.use24HourTime = options.Use24HourTime;
    high.showSeconds = options.ShowSeconds;
    const QSize highSize = _numberExtent(painter, high.Get());
    labelWidth = highSize.width();
    labelHeight = highSize.height();
    maxLabelWidth = highSize.width();

    minLabelWidth = _numberExtent(painter, RyC(gridMin, places)).width();
    if (logScale) {
        if (posLowDecade >= 0)
            minLabelWidth = std::max(minLabelWidth, _numberExtent(painter, decadeText(posLowDecade)).width());
        if (negLowDecade >= 0) {
            const QString negative = QLatin1Char('-') + decadeText(negLowDecade);
            minLabelWidth = std::max(minLabelWidth, _numberExtent(painter, negative).width());
        }
    }

    const QSize step = _numberExtent(painter, majorText);
    labelWidth = std::max(labelWidth, step.width());
    labelHeight = std::max(labelHeight, step.height());
}

void RyAxis5::_setLineRegions(RyPlaneMouseRects& rects) const
{
    // Sizes in doubles: tick and arrow sizes come from documents as stored.
    const double tick = tickSize;
    const double arrow = arrowSize;
    const double ra = double(arrowRatio) * arrowSize;
    const double x0 = truncated(beforeStart.x);
    const double y0 = truncated(beforeStart.y);
    if (!options.Vertical) {
        const double e = truncated(afterEnd.x - endTitleSize.width() - ra);
        const double width = truncated(e - beforeStart.x);
        rects.regions[APR_HORIZONTAL_LINE]
            = RyPlaneMouseRects::region(x0, truncated(beforeStart.y - tick), width, 2 * tick);
        rects.regions[APR_HORIZONTAL_NUMBERS]
            = RyPlaneMouseRects::region(x0, truncated(tick + beforeStart.y), width, labelHeight + tick);
        rects.regions[APR_HORIZONTAL_ARROW]
            = RyPlaneMouseRects::region(e, truncated(beforeStart.y - arrow), ra, 2 * arrow);
    } else {
        const double t = truncated(afterEnd.y + endTitleSize.height() + ra);
        const double height = truncated(t - beforeStart.y);
        rects.regions[APR_VERTICAL_LINE]
            = RyPlaneMouseRects::region(truncated(beforeStart.x - tick), y0, 2 * tick, height);
        rects.regions[APR_VERTICAL_NUMBERS] = RyPlaneMouseRects::region(
            truncated(beforeStart.x - 2 * tick - labelWidth), y0, tick + labelWidth, height);
        rects.regions[APR_VERTICAL_ARROW]
            = RyPlaneMouseRects::region(truncated(beforeStart.x - arrow), t, 2 * arrow, -ra);
    }
}

QSize RyAxis5::_titleExtent(QPainter* painter, const QString& text, bool typeset, RyEOptions& titleOptions)
{
    if (!painter)
        return QSize(0, 0);
    QSize size;
    if (typeset) {
        titleEquation.Set(text, titleOptions);
        const RyESize extent = titleEquation.GetExtent(painter, titleOptions);
        size = QSize(extent.width, extent.height);
    } else {
        size = QFontMetrics(painter->font(), painter->device()).size(0, text);
    }
    if (size.width() == 0)
        size.setHeight(0);
    return size;
}

void RyAxis5::SetNotationSizes(QPainter* painter)
{
    endTitleSize = QSize(0, 0);
    midTitleSize = QSize(0, 0);
    endTitleOptions.Font = options.NotateEndFont;
    midTitleOptions.Font = options.NotateMidFont;

    if (painter) {
        painter->setFont(options.NotateEndFont);
        const QString endTitle = options.UseNotateEndAlt ? options.NotateEndAlt : options.NotateEnd;
        endTitleSize = _titleExtent(painter, endTitle, options.NotateEndEqn, endTitleOptions);
        painter->setFont(options.NotateMidFont);
        midTitleSize = _titleExtent(painter, options.NotateMid, options.NotateMidEqn, midTitleOptions);
    }

    if (options.In3D)
        return;
    // The end title sits between end and afterEnd at the positive end, or at
    // the start when the whole range lies below zero.
    const double g = truncated(options.StandardGap * options.SizeFactor)
        + (options.Vertical ? endTitleSize.height() : endTitleSize.width());
    const RyVector d(direction.dx * g, direction.dy * g);
    if (max > 0)
        end -= d;
    else
        start += d;
}

void RyAxis5::SetNotationRects(RyPlaneMouseRects& rects)
{
    // Sizes in doubles: tick, break and arrow sizes come from documents as
    // stored.
    const double ra = double(arrowRatio) * arrowSize;
    const double breakHeight = options.BreakHeight;
    const double tick = tickSize;
    if (!options.Vertical) {
        thickness = truncated(
            midTitleSize.height() + std::max(breakHeight, double(options.AxisPipSize)) + 1.3 * labelHeight);
        const double f = truncated(afterEnd.x - endTitleSize.width() - ra) + ra;
        const double m = truncated(start.x + 0.5 * (end.x - start.x));
        rects.regions[APR_HORIZONTAL_END_TITLE]
            = RyPlaneMouseRects::region(f, truncated(beforeStart.y - 0.5 * endTitleSize.height()),
                endTitleSize.width(), endTitleSize.height());
        const double reach = std::max(breakHeight, tick) + labelHeight;
        rects.regions[APR_HORIZONTAL_MID_TITLE]
            = RyPlaneMouseRects::region(truncated(m - 0.5 * midTitleSize.width()),
                truncated(reach + beforeStart.y), midTitleSize.width(), midTitleSize.height());
        titleOffset = truncated(std::abs(beforeStart.y - reach - start.y));
        return;
    }

    // A text middle title is drawn turned, so its height lies across the axis.
    const int midAcross = options.NotateMidEqn ? midTitleSize.width() : midTitleSize.height();
    thickness = truncated(std::max({ double(minLabelWidth), double(labelWidth), double(maxLabelWidth) })
        + std::max(tick, breakHeight) + tick + midAcross);
    thickness = std::max(thickness, endTitleSize.width() / 2);

    const double t = truncated(afterEnd.y + endTitleSize.height() + ra) - ra;
    const double m = truncated(start.y + 0.5 * (end.y - start.y));
    const double x = beforeStart.x - 2 * tick - labelWidth;
    rects.regions[APR_VERTICAL_END_TITLE]
        = RyPlaneMouseRects::region(truncated(beforeStart.x - endTitleSize.width() / 2),
            t - endTitleSize.height(), endTitleSize.width(), endTitleSize.height());
    if (options.NotateMidEqn) {
        rects.regions[APR_VERTICAL_MID_TITLE] = RyPlaneMouseRects::region(truncated(x - midTitleSize.width()),
            truncated(m - 0.5 * midTitleSize.height()), midTitleSize.width(), midTitleSize.height());
    } else {
        rects.regions[APR_VERTICAL_MID_TITLE]
            = RyPlaneMouseRects::region(truncated(x - midTitleSize.height()),
                truncated(m - 0.5 * midTitleSize.width()), midTitleSize.height(), midTitleSize.width());
    }
    const int w = options.NotateMidEqn ? labelHeight : labelWidth;
    titleOffset = truncated(std::abs(beforeStart.x - 2 * tick - w - start.x));
}

int RyAxis5::Height(QPainter* painter, const RyOptionAxis5& axisOptions, int)
{
    RyPlaneMouseRects discarded;
    measuringAxis(0).angleSystem = angleSystem;
    return measuringAxis(0).RyAxis5::Initialise(
        RyPoint(10, 10), RyPoint(100, 10), painter, axisOptions, discarded);
}

int RyAxis5::Width(QPainter* painter, const RyOptionAxis5& axisOptions, int)
{
    RyPlaneMouseRects discarded;
    measuringAxis(1).angleSystem = angleSystem;
    return measuringAxis(1).RyAxis5::Initialise(
        RyPoint(10, 100), RyPoint(10, 10), painter, axisOptions, discarded);
}

// ---------------------------------------------------------------------------
// Physical scale

double RyAxis5::GetHiMetricPerUnit(QPainter* painter) const
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device)
        return 0;
    const bool vertical = options.Vertical;
    const int dpi = vertical ? device->logicalDpiY() : device->logicalDpiX();
    const double length = std::abs(vertical ? end.y - start.y : end.x - start.x);
    const double range = std::abs(max - min);
    if (dpi <= 0 || range == 0 || !std::isfinite(range))
        return 0;
    return (2540.0 / dpi) * length / range;
}

void RyAxis5::SetHimetricPerUnit(QPainter* painter, double wanted, bool rangeMode, int& shiftA, int& shiftB)
{
    const double present = GetHiMetricPerUnit(painter);
    shiftB = 0;
    bool rangeChanged = false;
    if (present != 0 && wanted > 0 && std::isfinite(wanted)) {
        const double k = present / wanted;
        if (k < 1 || rangeMode) {
            rangeChanged = true;
            // The screen length stays; the range scales by k about zero, or
            // about the end nearer zero for a range on one side of it.
            if (min <= 0 && 0 <= max) {
                min *= k;
                max *= k;
                gridMin *= k;
                gridMax *= k;
            } else if (min > 0) {
                const double d = k * min - min;
                max = k * max - d;
                gridMax = k * gridMax - d;
            } else {
                const double d = k * max - max;
                min = k * min - d;
                gridMin = k * gridMin - d;
            }
        } else {
            // The range stays; the axis shortens about its middle.
            minGridVector = RyVector(minGridVector.dx / k, minGridVector.dy / k);
            maxGridVector = RyVector(maxGridVector.dx / k, maxGridVector.dy / k);
            if (k > 1) {
                const bool vertical = options.Vertical;
                double& startC = vertical ? start.y : start.x;
                double& endC = vertical ? end.y : end.x;
                const int zeroBefore = truncated(vertical ? S(0).y : S(0).x);
                const int middle = truncated(0.5 * (startC + endC));
                const double oldStart = startC;
                const double oldEnd = endC;
                startC = middle + truncated(truncated(startC - middle) / k);
                endC = middle + truncated(truncated(endC - middle) / k);
                if (gridMin <= 0 && 0 <= gridMax) {
                    shiftB = truncated((vertical ? S(0).y : S(0).x) - zeroBefore);
                } else if (gridMin > 0) {
                    shiftA = shiftB = truncated(startC - oldStart);
                } else if (gridMax < 0) {
                    shiftA = shiftB = truncated(endC - oldEnd);
                }
            }
        }
    }
    SelectScales(false);
    if (!rangeChanged)
        return;
    // The minor grid and snapping follow the new range and step, so that
    // grid lines reach as far as the ticks. The grid fractions and vectors
    // hold: the grid ends keep their places on the screen.
    minorStep = ReadAxisNumber(minorText, angleSystem);
    const double u = minorStep;
    minGridIndex = 0;
    maxGridIndex = 0;
    if (usableStep(u)) {
        minGridIndex = truncated(gridMin == 0 ? 0.0 : std::ceil(gridMin / u - 1e-9));
        maxGridIndex = truncated(gridMax == 0 ? 0.0 : std::floor(gridMax / u + 1e-9));
    }
}

// ---------------------------------------------------------------------------
// Drawing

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
    const int tick = truncated(options.AxisPipSize * options.SizeFactor);
    outer = normal2.scaledTo(tick);
    inner = normal2.scaledTo(-tick);
    if (options.TickStyle == 1)
        inner = RyVector(0, 0);
    else if (options.TickStyle == 2)
        outer = RyVector(0, 0);
}

RyVector RyAxis5::_numberOffset() const
{
    RyVector offset = normal2.scaledTo(truncated(options.AxisPipSize * options.SizeFactor)
        + truncated(options.ScaleGap * options.SizeFactor));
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
        const int size = truncated(options.ArrowSize * factor);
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
        int x = truncated(p.x + offset.dx);
        const int y = truncated(p.y + offset.dy);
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
            fraction.Add(majorText);
        else
            fraction.text = RyC(v, places);
        if (options.ScaleAbsolute && v < 0) {
            RyEExtendedFraction positive = fraction;
            if (places < 0)
                positive.ScalarMultiple(-1, nullptr);
            else
                positive.text = RyC(-v, places);
            use(n, v, positive.Get());
        } else {
            use(n, v, fraction.Get());
        }
    }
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
        const int x = truncated(p.x + offset.dx);
        const int y = truncated(p.y + offset.dy);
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
                    painter, truncated(p.x + offset.dx), truncated(p.y + offset.dy), numberOptions);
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
    const RyVector t = normal2.scaledTo(truncated(options.SizeFactor * options.AxisPipSize));
    // BreakWidth is taken in device units, the height in points.
    RyVector w = direction * options.BreakWidth;
    if (max < 0)
        w = -w;
    const RyVector h = (-normal).scaledTo(truncated(options.BreakHeight * options.SizeFactor));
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
    const int gap = truncated(options.StandardGap * options.SizeFactor);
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
        const int x = truncated(anchor.x);
        const int y = truncated(anchor.y);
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
        titleEquation.Draw(painter, truncated(start.x + v.dx), truncated(start.y + v.dy), midTitleOptions);
    } else if (options.Vertical) {
        const QRect& r = midTitleRect;
        painter->save();
        painter->translate((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
        painter->rotate(-90);
        painter->drawText(truncated(-r.height() / 2.0), truncated(r.width() * 0.2), midTitle);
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
