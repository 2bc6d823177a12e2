#include "plot/RyAxis5.h"

#include "core/NumberText.h"
#include "core/RyEExtendedFraction.h"
#include "core/TypedNumber.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace
{

// A step table: values ascending with the exact texts that become the step
// texts, ending in the entry (value -1) that a range too wide for the table
// lands on.
struct StepTable {
    std::vector<double> values;
    QStringList texts;
};

const QString& hugeStepText(int zeros)
{
    static const QString pi = QLatin1Char('1') + QString(41, QLatin1Char('0'));
    static const QString decimal = QLatin1Char('1') + QString(43, QLatin1Char('0'));
    return zeros == 41 ? pi : decimal;
}

const StepTable& piSteps()
{
    static const StepTable table = [] {
        StepTable t;
        t.values
            = { RyPi / 18, RyPi / 12, RyPi / 6, RyPi / 4, RyPi / 3, RyPi / 2, RyPi, 2 * RyPi, 4 * RyPi, -1 };
        t.texts = QStringList { QStringLiteral("pi/18"), QStringLiteral("pi/12"), QStringLiteral("pi/6"),
            QStringLiteral("pi/4"), QStringLiteral("pi/3"), QStringLiteral("pi/2"), QStringLiteral("pi"),
            QStringLiteral("2pi"), QStringLiteral("4pi"), hugeStepText(41) };
        return t;
    }();
    return table;
}

const StepTable& degreeSteps()
{
    static const StepTable table = [] {
        StepTable t;
        for (int degrees : { 10, 15, 30, 45, 60, 90, 180, 360, 720 }) {
            t.values.push_back(degrees);
            t.texts << QString::number(degrees);
        }
        t.values.push_back(-1);
        t.texts << hugeStepText(41);
        return t;
    }();
    return table;
}

// The plain decimal text of 10^exponent (no exponent notation).
QString powerOfTenText(int exponent, int mantissa = 1)
{
    const QString digit = QString::number(mantissa);
    if (exponent >= 0)
        return digit + QString(exponent, QLatin1Char('0'));
    return QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digit;
}

// 1, 2 and 5 times each power of ten from 1e-10 to 1e9, then 1e10. Values
// are read from the texts, so that each is the double nearest its text.
const StepTable& decimalSteps()
{
    static const StepTable table = [] {
        StepTable t;
        for (int exponent = -10; exponent <= 9; ++exponent) {
            for (int mantissa : { 1, 2, 5 })
                t.texts << powerOfTenText(exponent, mantissa);
        }
        t.texts << powerOfTenText(10);
        for (const QString& text : qAsConst(t.texts))
            t.values.push_back(text.toDouble());
        t.values.push_back(-1);
        t.texts << hugeStepText(43);
        return t;
    }();
    return table;
}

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

// A typed range end: not a number, or a number beyond the doubles ("1/0"),
// gives the undefined number.
double readRangeEnd(const QString& text)
{
    const double value = RyC(text, true);
    return std::isfinite(value) ? value : UndefinedNumber;
}

const RyPoint UndefinedPoint(UndefinedNumber, UndefinedNumber);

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

    max = readRangeEnd(maxText);
    min = readRangeEnd(minText);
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

    minorStep = static_cast<double>(EvaluateEx(minorText));
    gridMin = min;
    gridMax = max;

    // End snapping to multiples of the minor step u. Without a usable step
    // (0, negative, beyond the doubles, or a typed text that is no plain
    // number such as "2a", which reads as the undefined number) the ends
    // stay and there are no grid indices: snapping to the undefined number
    // would stretch the axis to a trillion.
    const double u = RyC(minorText, true);
    snappedLow = min;
    snappedHigh = max;
    minGridIndex = 0;
    maxGridIndex = 0;
    if (u > 0 && std::isfinite(u) && u != UndefinedNumber) {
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
    const double t = std::min((max - min) * 0.125, 1e8);
    if (maxText.contains(QLatin1String("pi"))) {
        scaleKind = SK_PI;
    } else if (options.DetectAngleCues) {
        const QString cue = QLatin1Char(' ') + maxText + QLatin1Char(',');
        if (degrees || angleCues().contains(cue))
            scaleKind = SK_DEGREES;
    } else if (degrees) {
        scaleKind = SK_DEGREES;
    }

    const StepTable& table = scaleKind == SK_PI ? piSteps()
        : scaleKind == SK_DEGREES               ? degreeSteps()
                                                : decimalSteps();
    // The first step larger than an eighth of the range, from the third
    // entry on; the minor step two places below it.
    const int last = int(table.values.size()) - 1;
    int j = 2;
    while (j < last && !(t < table.values[j]))
        ++j;
    majorText = table.texts.at(j);
    minorText = table.texts.at(j - 2);

    if (!options.AutoMajor)
        majorText = options.Major;
    if (!options.AutoMinor) {
        minorText = options.Minor;
        if (EvaluateEx(minorText) == 0)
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
        if (e > logPosHigh) {
            above = true;
            return 1;
        }
        return e < logPosLow ? split : split + (e - logPosLow) * perDecade;
    }
    const double e = std::log10(-v);
    if (e > logNegHigh) {
        below = true;
        return 0;
    }
    return e < logNegLow ? split : split - (e - logNegLow) * perDecade;
}

RyPoint RyAxis5::S(double v) const
{
    if (!logScale) {
        if (min - 0.101 <= v && v <= max + 0.101 && max != min) {
            const double f = (v - min) / (max - min);
            return RyPoint(start.x + f * (end.x - start.x), start.y + f * (end.y - start.y));
        }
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
    return RyPoint(start.x + q * (end.x - start.x), start.y + q * (end.y - start.y));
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
    // A step of 0, or one beyond the doubles (a typed "1/0"), has no multiples.
    if (s == 0 || !std::isfinite(s))
        return x;
    return std::round(x / s) * s;
}

double RyAxis5::Increment(int n) const
{
    return minorStep / n;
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

    double snappedLow = 0;
    double snappedHigh = 0;
    _finishRange(true, degrees, snappedLow, snappedHigh);
    _measureNumbers(painter);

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

QSize RyAxis5::_numberExtent(QPainter* painter, const QString& text)
{
    if (!painter)
        return QSize(0, 0);
    numberEquation.Set(text, numberOptions);
    const RyESize extent = numberEquation.GetExtent(painter, numberOptions);
    return QSize(extent.width, extent.height);
}

void RyAxis5::_measureNumbers(QPainter* painter)
{
    numberOptions.Font = options.ScaleFont;

    RyEExtendedFraction high(RyC(gridMax, 8));
    high.showAsTime = options.ShowAsTime;
    high.use24HourTime = options.Use24HourTime;
    high.showSeconds = options.ShowSeconds;
    const QSize highSize = _numberExtent(painter, high.Get());
    labelWidth = highSize.width();
    labelHeight = highSize.height();
    maxLabelWidth = highSize.width();

    minLabelWidth = _numberExtent(painter, RyC(gridMin, 8)).width();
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
    const int ra = arrowRatio * arrowSize;
    const int x0 = truncated(beforeStart.x);
    const int y0 = truncated(beforeStart.y);
    if (!options.Vertical) {
        const int e = truncated(afterEnd.x - endTitleSize.width() - ra);
        const int width = truncated(double(e) - beforeStart.x);
        rects.regions[APR_HORIZONTAL_LINE]
            = QRect(x0, truncated(beforeStart.y - tickSize), width, 2 * tickSize).normalized();
        rects.regions[APR_HORIZONTAL_NUMBERS]
            = QRect(x0, truncated(tickSize + beforeStart.y), width, labelHeight + tickSize).normalized();
        rects.regions[APR_HORIZONTAL_ARROW]
            = QRect(e, truncated(beforeStart.y - arrowSize), ra, 2 * arrowSize).normalized();
    } else {
        const int t = truncated(afterEnd.y + endTitleSize.height() + ra);
        const int height = truncated(double(t) - beforeStart.y);
        rects.regions[APR_VERTICAL_LINE]
            = QRect(truncated(beforeStart.x - tickSize), y0, 2 * tickSize, height).normalized();
        rects.regions[APR_VERTICAL_NUMBERS]
            = QRect(truncated(beforeStart.x - 2 * tickSize - labelWidth), y0, tickSize + labelWidth, height)
                  .normalized();
        rects.regions[APR_VERTICAL_ARROW]
            = QRect(truncated(beforeStart.x - arrowSize), t, 2 * arrowSize, -ra).normalized();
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
    const int ra = arrowRatio * arrowSize;
    const int breakHeight = options.BreakHeight;
    if (!options.Vertical) {
        thickness = truncated(
            midTitleSize.height() + std::max(breakHeight, options.AxisPipSize) + 1.3 * labelHeight);
        const int f = truncated(afterEnd.x - endTitleSize.width() - ra) + ra;
        const int m = truncated(start.x + 0.5 * (end.x - start.x));
        rects.regions[APR_HORIZONTAL_END_TITLE]
            = QRect(f, truncated(beforeStart.y - 0.5 * endTitleSize.height()), endTitleSize.width(),
                endTitleSize.height())
                  .normalized();
        const int reach = std::max(breakHeight, tickSize) + labelHeight;
        rects.regions[APR_HORIZONTAL_MID_TITLE] = QRect(truncated(m - 0.5 * midTitleSize.width()),
            truncated(reach + beforeStart.y), midTitleSize.width(), midTitleSize.height())
                                                      .normalized();
        titleOffset = truncated(std::abs(beforeStart.y - reach - start.y));
        return;
    }

    // A text middle title is drawn turned, so its height lies across the axis.
    const int midAcross = options.NotateMidEqn ? midTitleSize.width() : midTitleSize.height();
    thickness = std::max({ minLabelWidth, labelWidth, maxLabelWidth }) + std::max(tickSize, breakHeight)
        + tickSize + midAcross;
    thickness = std::max(thickness, endTitleSize.width() / 2);

    const int t = truncated(afterEnd.y + endTitleSize.height() + ra) - ra;
    const int m = truncated(start.y + 0.5 * (end.y - start.y));
    const double x = beforeStart.x - 2 * tickSize - labelWidth;
    rects.regions[APR_VERTICAL_END_TITLE] = QRect(truncated(beforeStart.x - endTitleSize.width() / 2),
        t - endTitleSize.height(), endTitleSize.width(), endTitleSize.height())
                                                .normalized();
    if (options.NotateMidEqn) {
        rects.regions[APR_VERTICAL_MID_TITLE] = QRect(truncated(x - midTitleSize.width()),
            truncated(m - 0.5 * midTitleSize.height()), midTitleSize.width(), midTitleSize.height())
                                                    .normalized();
    } else {
        rects.regions[APR_VERTICAL_MID_TITLE] = QRect(truncated(x - midTitleSize.height()),
            truncated(m - 0.5 * midTitleSize.width()), midTitleSize.height(), midTitleSize.width())
                                                    .normalized();
    }
    const int w = options.NotateMidEqn ? labelHeight : labelWidth;
    titleOffset = truncated(std::abs(beforeStart.x - 2 * tickSize - w - start.x));
}

int RyAxis5::Height(QPainter* painter, const RyOptionAxis5& axisOptions, int)
{
    RyPlaneMouseRects discarded;
    return measuringAxis(0).RyAxis5::Initialise(
        RyPoint(10, 10), RyPoint(100, 10), painter, axisOptions, discarded);
}

int RyAxis5::Width(QPainter* painter, const RyOptionAxis5& axisOptions, int)
{
    RyPlaneMouseRects discarded;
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
    if (present != 0 && wanted > 0 && std::isfinite(wanted)) {
        const double k = present / wanted;
        if (k < 1 || rangeMode) {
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
}
