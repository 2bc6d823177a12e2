// An axis of the plane: its range and scale, the steps of its numbers and
// grid, the layout that keeps its numbers apart, and the mapping between its
// values and the page.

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
#include <iterator>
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
    tickSize = RyPixel(options.AxisPipSize * factor);
    arrowSize = RyPixel(options.ArrowSize * factor);
    standardGap = RyPixel(options.StandardGap * factor);
    scaleGap = RyPixel(options.ScaleGap * factor);
    arrowRatio = RyPixel(options.ArrowRatio);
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
        minGridIndex = RyPixel(low);
        maxGridIndex = RyPixel(high);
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
    const int dx = RyPixel(afterEnd.x - beforeStart.x);
    const int dy = RyPixel(afterEnd.y - beforeStart.y);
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
        return QPoint(RyPixel(end.x), RyPixel(p.y));
    return QPoint(RyPixel(p.x), RyPixel(end.y));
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
    // steps for, before the ends were snapped and widened (their ratio
    // first: a range near the largest double times a few pixels overflows).
    wanted = std::max(needed * (m_stepRange / range), leastMajorSpacing * 1.01);
    return false;
}

bool RyAxis5::MeasuringDevice::operator==(const MeasuringDevice& other) const
{
    return kind == other.kind && logicalDpiX == other.logicalDpiX && logicalDpiY == other.logicalDpiY
        && physicalDpiX == other.physicalDpiX && physicalDpiY == other.physicalDpiY;
}

RyAxis5::MeasuringDevice RyAxis5::measuringDevice(const QPainter* painter)
{
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device)
        return MeasuringDevice {};
    return MeasuringDevice { device->devType(), device->logicalDpiX(), device->logicalDpiY(),
        device->physicalDpiX(), device->physicalDpiY() };
}

QSize RyAxis5::_numberExtent(QPainter* painter, const QString& text)
{
    if (!painter)
        return QSize(0, 0);
    const MeasuringDevice measuring = measuringDevice(painter);
    if (!(measuring == m_extentsDevice) || numberOptions != m_extentsOptions
        || m_numberExtents.size() >= MostKeptExtents) {
        m_numberExtents.clear();
        m_extentsDevice = measuring;
        m_extentsOptions = numberOptions;
    }
    const auto known = m_numberExtents.constFind(text);
    if (known != m_numberExtents.constEnd())
        return *known;
    numberEquation.Set(_shownNumberText(text), numberOptions);
    const RyESize extent = numberEquation.GetExtent(painter, numberOptions);
    const QSize size(extent.width, extent.height);
    m_numberExtents.insert(text, size);
    return size;
}

void RyAxis5::_measureNumbers(QPainter* painter)
{
    numberOptions.Font = options.ScaleFont;

    // The grid ends with eight places, or with as many as the numbers of a
    // finer decimal step show, each as the scale writes its numbers.
    const int places = std::max(8, decimalStepPlaces(majorText));
    RyEExtendedFraction high(RyC(gridMax, places));
    high.showAsTime = options.ShowAsTime;
    high.use24HourTime = options.Use24HourTime;
    high.showSeconds = options.ShowSeconds;
    const QSize highSize = _numberExtent(painter, _scaleNumberText(high, gridMax, places));
    labelWidth = highSize.width();
    labelHeight = highSize.height();
    maxLabelWidth = highSize.width();

    minLabelWidth
        = _numberExtent(painter, _scaleNumberText(RyEExtendedFraction(RyC(gridMin, places)), gridMin, places))
              .width();
    if (logScale) {
        if (posLowDecade >= 0)
            minLabelWidth = std::max(minLabelWidth, _numberExtent(painter, decadeText(posLowDecade)).width());
        if (negLowDecade >= 0) {
            const QString negative = QLatin1Char('-') + decadeText(negLowDecade);
            minLabelWidth = std::max(minLabelWidth, _numberExtent(painter, negative).width());
        }
    }

    // The step as its multiples are written: far out with a power of ten.
    const double major = ReadAxisNumber(majorText, angleSystem);
    const QSize step = _numberExtent(painter,
        ShownWithPowerOfTen(major) ? _scaleNumberText(RyEExtendedFraction(majorText), major, places)
                                   : majorText);
    labelWidth = std::max(labelWidth, step.width());
    labelHeight = std::max(labelHeight, step.height());
}

void RyAxis5::_setLineRegions(RyPlaneMouseRects& rects) const
{
    // Sizes in doubles: tick and arrow sizes come from documents as stored.
    const double tick = tickSize;
    const double arrow = arrowSize;
    const double ra = double(arrowRatio) * arrowSize;
    const double x0 = RyPixel(beforeStart.x);
    const double y0 = RyPixel(beforeStart.y);
    if (!options.Vertical) {
        const double e = RyPixel(afterEnd.x - endTitleSize.width() - ra);
        const double width = RyPixel(e - beforeStart.x);
        rects.regions[APR_HORIZONTAL_LINE]
            = RyPlaneMouseRects::region(x0, RyPixel(beforeStart.y - tick), width, 2 * tick);
        rects.regions[APR_HORIZONTAL_NUMBERS]
            = RyPlaneMouseRects::region(x0, RyPixel(tick + beforeStart.y), width, labelHeight + tick);
        rects.regions[APR_HORIZONTAL_ARROW]
            = RyPlaneMouseRects::region(e, RyPixel(beforeStart.y - arrow), ra, 2 * arrow);
    } else {
        const double t = RyPixel(afterEnd.y + endTitleSize.height() + ra);
        const double height = RyPixel(t - beforeStart.y);
        rects.regions[APR_VERTICAL_LINE]
            = RyPlaneMouseRects::region(RyPixel(beforeStart.x - tick), y0, 2 * tick, height);
        rects.regions[APR_VERTICAL_NUMBERS] = RyPlaneMouseRects::region(
            RyPixel(beforeStart.x - 2 * tick - labelWidth), y0, tick + labelWidth, height);
        rects.regions[APR_VERTICAL_ARROW]
            = RyPlaneMouseRects::region(RyPixel(beforeStart.x - arrow), t, 2 * arrow, -ra);
    }
}

QSize RyAxis5::_titleExtent(QPainter* painter, const QString& text, bool typeset, RyEOptions& titleOptions)
{
    if (!painter)
        return QSize(0, 0);
    // A plain title is measured in the painter's font, a typeset one with
    // its options.
    const MeasuringDevice device = measuringDevice(painter);
    const QFont font = typeset ? titleOptions.Font : painter->font();
    for (const MeasuredTitle& known : qAsConst(m_measuredTitles))
        if (known.text == text && known.typeset == typeset && known.device == device && known.font == font
            && (!typeset || known.options == titleOptions))
            return known.size;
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
    if (m_measuredTitles.size() >= MostMeasuredTitles)
        m_measuredTitles.removeFirst();
    m_measuredTitles.append({ text, typeset, font, typeset ? titleOptions : RyEOptions(), device, size });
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
    const double g = RyPixel(options.StandardGap * options.SizeFactor)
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
        thickness = RyPixel(
            midTitleSize.height() + std::max(breakHeight, double(options.AxisPipSize)) + 1.3 * labelHeight);
        const double f = RyPixel(afterEnd.x - endTitleSize.width() - ra) + ra;
        const double m = RyPixel(start.x + 0.5 * (end.x - start.x));
        rects.regions[APR_HORIZONTAL_END_TITLE]
            = RyPlaneMouseRects::region(f, RyPixel(beforeStart.y - 0.5 * endTitleSize.height()),
                endTitleSize.width(), endTitleSize.height());
        const double reach = std::max(breakHeight, tick) + labelHeight;
        rects.regions[APR_HORIZONTAL_MID_TITLE]
            = RyPlaneMouseRects::region(RyPixel(m - 0.5 * midTitleSize.width()),
                RyPixel(reach + beforeStart.y), midTitleSize.width(), midTitleSize.height());
        titleOffset = RyPixel(std::abs(beforeStart.y - reach - start.y));
        return;
    }

    // A text middle title is drawn turned, so its height lies across the axis.
    const int midAcross = options.NotateMidEqn ? midTitleSize.width() : midTitleSize.height();
    thickness = RyPixel(std::max({ double(minLabelWidth), double(labelWidth), double(maxLabelWidth) })
        + std::max(tick, breakHeight) + tick + midAcross);
    thickness = std::max(thickness, endTitleSize.width() / 2);

    const double t = RyPixel(afterEnd.y + endTitleSize.height() + ra) - ra;
    const double m = RyPixel(start.y + 0.5 * (end.y - start.y));
    const double x = beforeStart.x - 2 * tick - labelWidth;
    rects.regions[APR_VERTICAL_END_TITLE]
        = RyPlaneMouseRects::region(RyPixel(beforeStart.x - endTitleSize.width() / 2),
            t - endTitleSize.height(), endTitleSize.width(), endTitleSize.height());
    if (options.NotateMidEqn) {
        rects.regions[APR_VERTICAL_MID_TITLE] = RyPlaneMouseRects::region(RyPixel(x - midTitleSize.width()),
            RyPixel(m - 0.5 * midTitleSize.height()), midTitleSize.width(), midTitleSize.height());
    } else {
        rects.regions[APR_VERTICAL_MID_TITLE] = RyPlaneMouseRects::region(RyPixel(x - midTitleSize.height()),
            RyPixel(m - 0.5 * midTitleSize.width()), midTitleSize.height(), midTitleSize.width());
    }
    const int w = options.NotateMidEqn ? labelHeight : labelWidth;
    titleOffset = RyPixel(std::abs(beforeStart.x - 2 * tick - w - start.x));
}

int RyAxis5::Height(QPainter* painter, const RyOptionAxis5& axisOptions, int)
{
    return measuringAxis(0)._measuredThickness(
        painter, axisOptions, angleSystem, RyPoint(10, 10), RyPoint(100, 10));
}

int RyAxis5::Width(QPainter* painter, const RyOptionAxis5& axisOptions, int)
{
    return measuringAxis(1)._measuredThickness(
        painter, axisOptions, angleSystem, RyPoint(10, 100), RyPoint(10, 10));
}

int RyAxis5::_measuredThickness(
    QPainter* painter, const RyOptionAxis5& axisOptions, RyAngleSystem angles, RyPoint first, RyPoint second)
{
    // The layout between fixed points reads nothing but the options, the
    // angle unit and the device it measures on (the placement an unknown
    // AxisType leaves as it was names only alignments, which no thickness
    // reads): a thickness measured before under all three is that again.
    const MeasuringDevice device = measuringDevice(painter);
    for (const MeasuredThickness& known : qAsConst(m_measuredThicknesses))
        if (known.angles == angles && known.device == device && known.options == axisOptions)
            return known.thickness;
    RyPlaneMouseRects discarded;
    angleSystem = angles;
    const int measured = RyAxis5::Initialise(first, second, painter, axisOptions, discarded);
    if (m_measuredThicknesses.size() >= MostMeasuredThicknesses)
        m_measuredThicknesses.removeFirst();
    m_measuredThicknesses.append({ axisOptions, angles, device, measured });
    return measured;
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
        // The screen length stays; the range scales by k about zero, or
        // about the end nearer zero for a range on one side of it.
        double scaled[4] = { min, max, gridMin, gridMax };
        if (min <= 0 && 0 <= max) {
            for (double& end : scaled)
                end *= k;
        } else if (min > 0) {
            const double d = k * min - min;
            scaled[1] = k * max - d;
            scaled[3] = k * gridMax - d;
        } else {
            const double d = k * max - max;
            scaled[0] = k * min - d;
            scaled[2] = k * gridMin - d;
        }
        // A range scaled beyond the doubles (an equal scale beside an axis
        // 10^308 long) stays, and the axis shortens instead.
        const bool finite = std::all_of(std::begin(scaled), std::end(scaled), [](double v) {
            return std::isfinite(v);
        }) && std::isfinite(scaled[1] - scaled[0]);
        if ((k < 1 || rangeMode) && finite) {
            rangeChanged = true;
            min = scaled[0];
            max = scaled[1];
            gridMin = scaled[2];
            gridMax = scaled[3];
        } else if (k >= 1) {
            // The range stays; the axis shortens about its middle.
            minGridVector = RyVector(minGridVector.dx / k, minGridVector.dy / k);
            maxGridVector = RyVector(maxGridVector.dx / k, maxGridVector.dy / k);
            if (k > 1) {
                const bool vertical = options.Vertical;
                double& startC = vertical ? start.y : start.x;
                double& endC = vertical ? end.y : end.x;
                const int zeroBefore = RyPixel(vertical ? S(0).y : S(0).x);
                const int middle = RyPixel(0.5 * (startC + endC));
                const double oldStart = startC;
                const double oldEnd = endC;
                startC = middle + RyPixel(RyPixel(startC - middle) / k);
                endC = middle + RyPixel(RyPixel(endC - middle) / k);
                if (gridMin <= 0 && 0 <= gridMax) {
                    shiftB = RyPixel((vertical ? S(0).y : S(0).x) - zeroBefore);
                } else if (gridMin > 0) {
                    shiftA = shiftB = RyPixel(startC - oldStart);
                } else if (gridMax < 0) {
                    shiftA = shiftB = RyPixel(endC - oldEnd);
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
        minGridIndex = RyPixel(gridMin == 0 ? 0.0 : std::ceil(gridMin / u - 1e-9));
        maxGridIndex = RyPixel(gridMax == 0 ? 0.0 : std::floor(gridMax / u + 1e-9));
    }
}
