#include "overlays/RyIntegralFunction.h"

#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/ReadOld.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/TypedNumber.h"
#include "equation/LinearForms.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/RyQuadratic.h"
#include "overlays/RyOptionIntegral.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace
{

const QString RecordTag = QStringLiteral("RyIntegralFunction");
constexpr qint8 RecordVersion = 4;
// Versions 0 and 1 hold nothing after the version byte; version 2 a plain
// toolkit pen; version 4 added the rotation and the end faces.
constexpr quint8 FirstVersionWithFields = 2;
constexpr int FirstRyPenVersion = 3;
constexpr int FirstRotationVersion = 4;

// The running extremes of the minimum and maximum sums start here, so a
// function beyond them everywhere gives strips of this height.
constexpr double ExtremeStart = 10000000;
// A screen coordinate this far out is the plane's undefined point.
constexpr double FarOffPage = UndefinedNumber / 10;
// Screen pixels per sample of the exact integral, per sample of the minimum
// and maximum strips, and per outline step of Simpson's rule.
constexpr double PixelsPerSample = 3;
constexpr double PixelsPerExtremeSample = 5;
constexpr double PixelsPerParabolaStep = 3;

// The rotation is stored in a signed byte.
void rotationField(const RyIntegralFunction& o, RyRecordFieldWriter& f)
{
    f.byte(qint8(o.rotation));
}

void rotationField(RyIntegralFunction& o, RyRecordFieldReader& f)
{
    qint8 stored = 0;
    f.byte(stored);
    o.rotation = stored;
}

// The fields of the data-stream record and of the version-4 archive, in
// order. The archive keeps the pen as its plain pen record and has neither
// rotation nor end faces.
const auto visitRecord = [](auto& o, auto& f) {
    f.integer(o.reserved);
    f.flag(o.betweenFunctions);
    f.text(o.fromText);
    f.text(o.toText);
    f.integer(o.functionIndex);
    f.integer(o.secondIndex);
    f.real(o.signedValue);
    f.real(o.area);
    f.flag(o.againstYAxis);
    f.flag(o.areaDiffers);
    f.plainPen(o.pen);
    f.brush(o.brush);
    f.flag(o.showArea);
    f.text(o.divisions);
    f.integer(o.renderType);
    f.text(o.fromLabel);
    f.text(o.toLabel);
    if (!f.holds(FirstRotationVersion, INT_MAX))
        return;
    rotationField(o, f);
    f.flag(o.showEndCaps);
};

// A value that counts as 0 in the exact integral: the undefined number, or
// no number at all.
double definedOrZero(double value)
{
    return value == UndefinedNumber || !std::isfinite(value) ? 0.0 : value;
}

bool onPage(const RyPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < FarOffPage
        && std::abs(p.y) < FarOffPage;
}

// A strip count or sample count taken from a width in pixels: at least 1 and
// at most what the plot's width allows.
int samplesPerStrip(double width, double pixelsPerSample, const RyPlane5& plane)
{
    const double most = std::max(plane.rect.width(), 0) / pixelsPerSample + 1;
    const double m = std::floor(std::min(width / pixelsPerSample, most));
    return m >= 1 ? int(m) : 1;
}

// Everything a mapping through one axis reads.
struct AxisMapping {
    bool present = false;
    bool logScale = false;
    double min = 0, max = 0;
    RyPoint start, end, beforeStart, afterEnd;
    double logPosLow = 0, logPosHigh = 0, logNegLow = 0, logNegHigh = 0;

    explicit AxisMapping(const RyAxis5* axis = nullptr)
    {
        if (!axis)
            return;
        present = true;
        logScale = axis->logScale;
        min = axis->min;
        max = axis->max;
        start = axis->start;
        end = axis->end;
        beforeStart = axis->beforeStart;
        afterEnd = axis->afterEnd;
        logPosLow = axis->logPosLow;
        logPosHigh = axis->logPosHigh;
        logNegLow = axis->logNegLow;
        logNegHigh = axis->logNegHigh;
    }
    bool operator==(const AxisMapping& o) const
    {
        return present == o.present && logScale == o.logScale && min == o.min && max == o.max
            && start == o.start && end == o.end && beforeStart == o.beforeStart && afterEnd == o.afterEnd
            && logPosLow == o.logPosLow && logPosHigh == o.logPosHigh && logNegLow == o.logNegLow
            && logNegHigh == o.logNegHigh;
    }
};

// The value texts of a constant set, which its values are read from.
struct ConstantTexts {
    const RyConstantSet* set = nullptr;
    std::array<QString, RyConstantSet::ConstantCount> texts;

    void read(const RyConstantSet* constants)
    {
        set = constants;
        for (int i = 0; i < RyConstantSet::ConstantCount; ++i) {
            const RyConstant* constant = constants ? constants->constant(i) : nullptr;
            texts[size_t(i)] = constant ? constant->valueText() : QString();
        }
    }
    bool operator==(const ConstantTexts& o) const { return set == o.set && texts == o.texts; }
};

// Which compile of a function a regeneration evaluated; 0 for none or an
// unknown one.
quint64 compileOf(const RyFunction5* function)
{
    return function ? function->compileSerial : 0;
}

} // namespace

struct RyIntegralFunction::InputKey {
    const RyGraphWidget* page = nullptr;
    bool in3D = false;
    qint32 functionIndex = -1;
    qint32 secondIndex = -1;
    bool firstPresent = false;
    bool secondPresent = false;
    quint64 firstCompile = 0;
    quint64 secondCompile = 0;
    bool betweenFunctions = false;
    bool againstYAxis = false;
    qint32 renderType = 0;
    qint32 rotation = 0;
    QString fromText;
    QString toText;
    QString divisions;
    ConstantTexts pageConstants;
    ConstantTexts givenConstants;
    AxisMapping xMapping;
    AxisMapping yMapping;
    int plotWidth = 0;
    int angleSystem = 0;
    QChar decimalSign;

    // Whether the regeneration can be trusted to come out the same again:
    // every function it read has a known compile.
    bool repeatable() const
    {
        return (!firstPresent || firstCompile != 0) && (!secondPresent || secondCompile != 0);
    }

    bool operator==(const InputKey& o) const
    {
        return page == o.page && in3D == o.in3D && functionIndex == o.functionIndex
            && secondIndex == o.secondIndex && firstPresent == o.firstPresent
            && secondPresent == o.secondPresent && firstCompile == o.firstCompile
            && secondCompile == o.secondCompile && betweenFunctions == o.betweenFunctions
            && againstYAxis == o.againstYAxis && renderType == o.renderType && rotation == o.rotation
            && fromText == o.fromText && toText == o.toText && divisions == o.divisions
            && pageConstants == o.pageConstants && givenConstants == o.givenConstants
            && xMapping == o.xMapping && yMapping == o.yMapping && plotWidth == o.plotWidth
            && angleSystem == o.angleSystem && decimalSign == o.decimalSign;
    }
};

RyIntegralFunction::RyIntegralFunction()
{
    fromText = QStringLiteral("-1");
    toText = QStringLiteral("1");
    divisions = QStringLiteral("10");
}

RyIntegralFunction::RyIntegralFunction(const RyOptionIntegral& options)
    : RyIntegralFunction()
{
    showArea = options.showArea;
    brush = options.brush;
    pen = options.pen;
    renderType = options.renderType;
    divisions = options.divisions;
    showEndCaps = false;
}

RyIntegralFunction::~RyIntegralFunction() = default;

RyIntegralFunction& RyIntegralFunction::operator=(const RyIntegralFunction& other)
{
    if (this == &other)
        return *this;
    reserved = other.reserved;
    betweenFunctions = other.betweenFunctions;
    fromText = other.fromText;
    toText = other.toText;
    functionIndex = other.functionIndex;
    secondIndex = other.secondIndex;
    firstCurve = other.firstCurve;
    secondCurve = other.secondCurve;
    signedValue = other.signedValue;
    area = other.area;
    againstYAxis = other.againstYAxis;
    selected = other.selected;
    areaDiffers = other.areaDiffers;
    pen = other.pen;
    brush = other.brush;
    showArea = other.showArea;
    renderType = other.renderType;
    divisions = other.divisions;
    rotation = other.rotation;
    volume = other.volume;
    showEndCaps = other.showEndCaps;
    shadePolygons = other.shadePolygons;
    elements3D = other.elements3D;
    m_lastInputs.reset();
    return *this;
}

// Regeneration.

void RyIntegralFunction::RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants)
{
    if (!page)
        return;
    if (!constants)
        constants = page->constants();

    const QVector<RyFunction5>& functions = page->functions();
    const auto functionAt
        = [&functions](qint32 i) { return i >= 0 && i < functions.size() ? &functions[i] : nullptr; };
    const RyPlane5& plane = page->plane();
    // Filled in place: a repaint allocates nothing here.
    if (!m_currentInputs)
        m_currentInputs = std::make_unique<InputKey>();
    InputKey* inputs = m_currentInputs.get();
    inputs->page = page;
    inputs->in3D = page->in3DMode();
    inputs->functionIndex = functionIndex;
    inputs->secondIndex = secondIndex;
    const RyFunction5* first = functionAt(functionIndex);
    const RyFunction5* second = functionAt(secondIndex);
    inputs->firstPresent = first;
    inputs->secondPresent = second;
    inputs->firstCompile = compileOf(first);
    inputs->secondCompile = compileOf(second);
    inputs->betweenFunctions = betweenFunctions;
    inputs->againstYAxis = againstYAxis;
    inputs->renderType = renderType;
    inputs->rotation = rotation;
    inputs->fromText = fromText;
    inputs->toText = toText;
    inputs->divisions = divisions;
    inputs->pageConstants.read(page->constants());
    inputs->givenConstants.read(constants);
    inputs->xMapping = AxisMapping(plane.xAxis);
    inputs->yMapping = AxisMapping(plane.yAxis);
    inputs->plotWidth = plane.rect.width();
    inputs->angleSystem = int(plane.AngleSystem());
    inputs->decimalSign = RyLocaleInfo().decimalSign;

    // A solid's elements belong to the space, which deletes them at every
    // picture: solids and flat regions in 3D are always built again.
    const bool threeD = rotation == 1 || rotation == 2 || (rotation == 0 && inputs->in3D);
    if (!threeD && m_lastInputs && inputs->repeatable() && *m_lastInputs == *inputs) {
        firstCurve = first;
        secondCurve = second;
        valid = first != nullptr;
        return;
    }

    _regenpointsprep(page);
    _beginPolygons();
    if (firstCurve) {
        if (threeD) {
            _regenerateRotate(page, constants);
        } else if (rotation == 0) {
            switch (renderType) {
            case Exact:
                _regenerateintegral(page);
                break;
            case Trapezium:
                _regeneratetrapezium(page, constants);
                break;
            case Simpsons:
                _regeneratesimpsons(page, constants);
                break;
            case Minimum:
            case Maximum:
                _regenerateminmax(page, constants, renderType == Maximum);
                break;
            case Midpoint:
                _regeneratemid(page, constants);
                break;
            case Left:
                _regenerateleft(page, constants);
                break;
            case Right:
                _regenerateright(page, constants);
                break;
            default:
                break;
            }
        }
        valid = true;
    }
    _endPolygons();
    if (inputs->repeatable())
        std::swap(m_lastInputs, m_currentInputs);
    else
        m_lastInputs.reset();
}

void RyIntegralFunction::_regenpointsprep(RyGraphWidget* page)
{
    qCDebug(ryDebug) << "RyIntegralFunction::_regenpointsprep";
    valid = false;
    const QVector<RyFunction5>& functions = page->functions();
    firstCurve = functionIndex >= 0 && functionIndex < functions.size() ? &functions[functionIndex] : nullptr;
    secondCurve = secondIndex >= 0 && secondIndex < functions.size() ? &functions[secondIndex] : nullptr;
    fromValue = double(EvaluateEx(fromText, page->constants()));
    toValue = double(EvaluateEx(toText, page->constants()));
    volume = 0;
    area = 0;
    signedValue = 0;
    elements3D.clear();
    hitRegion3D = QRegion();
}

void RyIntegralFunction::_regenpointsfinish()
{
    areaDiffers = std::abs(signedValue - area) > 1e-8;
    if (ContainsConstant(QString())) {
        fromLabel = RyC(fromValue, -1);
        toLabel = RyC(toValue, -1);
    } else {
        fromLabel = fromText;
        toLabel = toText;
    }
}

bool RyIntegralFunction::_boundsUsable(const RyPlane5& plane) const
{
    return std::isfinite(fromValue) && std::isfinite(toValue) && onPage(plane.S(RyPoint(fromValue, 0)))
        && onPage(plane.S(RyPoint(toValue, 0)));
}

double RyIntegralFunction::_screenWidth(const RyPlane5& plane, double a, double b)
{
    return std::abs(plane.S(RyPoint(b, 0)).x - plane.S(RyPoint(a, 0)).x);
}

double RyIntegralFunction::_f(double x) const
{
    return firstCurve->Fox(x, SoftUndefinedNumber).y;
}

double RyIntegralFunction::_g(double x) const
{
    return _hasSecondCurve() ? secondCurve->Fox(x, SoftUndefinedNumber).y : 0.0;
}

int RyIntegralFunction::_stripCount(RyConstantSet* constants) const
{
    // The label of an integral leaves the constant d a letter once (the d of
    // "dx") by clearing its one-shot substitution flag; the strips always
    // take every constant's value, and the flags stay as they were.
    std::array<bool, RyConstantSet::ConstantCount> flags {};
    for (int i = 0; constants && i < RyConstantSet::ConstantCount; ++i) {
        if (RyConstant* constant = constants->constant(i)) {
            flags[size_t(i)] = constant->substitute();
            constant->setSubstitute(true);
        }
    }
    const double n = RyC(Substitute(divisions, constants, EP_FUNCTIONS), true);
    for (int i = 0; constants && i < RyConstantSet::ConstantCount; ++i) {
        if (RyConstant* constant = constants->constant(i))
            constant->setSubstitute(flags[size_t(i)]);
    }
    // Clamped before it becomes an integer: a typed count of any size costs
    // no more than MaxStrips strips.
    if (n == UndefinedNumber || !(n >= 1))
        return 0;
    return int(std::min(n, double(MaxStrips)));
}

QVector<QPointF>& RyIntegralFunction::_appendPolygon(int points)
{
    if (m_polygonCount == shadePolygons.size())
        shadePolygons.append(QVector<QPointF>());
    QVector<QPointF>& polygon = shadePolygons[m_polygonCount++];
    polygon.resize(points);
    return polygon;
}

void RyIntegralFunction::_endPolygons()
{
    if (shadePolygons.size() != m_polygonCount)
        shadePolygons.resize(m_polygonCount);
}

void RyIntegralFunction::_regenerateintegral(RyGraphWidget* page)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _regenpointsfinish();
        return;
    }
    // One sample per 3 pixels between the bounds, never more than the plot
    // is wide.
    const double most = std::max(plane.rect.width(), 0) / PixelsPerSample + 2;
    const double samples
        = std::floor(std::min(_screenWidth(plane, fromValue, toValue) / PixelsPerSample, most));
    const int n = samples >= 1 ? int(samples) : 0;
    const double h = n > 1 ? (toValue - fromValue) / (n - 1) : 0.0;
    const bool second = !againstYAxis && _hasSecondCurve();

    // Samples x0 .. x(n-1), then the panel midpoints m1 .. m(n-1), which the
    // y-axis form does not evaluate.
    const int midpoints = n > 1 && !againstYAxis ? n - 1 : 0;
    const size_t total = size_t(n + midpoints);
    m_sampleX.resize(total);
    m_sampleF.resize(total);
    double x = fromValue;
    for (int i = 0; i < n; ++i) {
        m_sampleX[size_t(i)] = x;
        if (i > 0 && midpoints)
            m_sampleX[size_t(n + i - 1)] = x - h / 2;
        x += h;
    }
    firstCurve->Fox(m_sampleX.data(), int(total), SoftUndefinedNumber, m_sampleF.data());
    if (second) {
        m_sampleG.resize(total);
        secondCurve->Fox(m_sampleX.data(), int(total), SoftUndefinedNumber, m_sampleG.data());
    }
    for (double& value : m_sampleF)
        value = definedOrZero(value);
    if (second) {
        for (double& value : m_sampleG)
            value = definedOrZero(value);
    }
    const auto g = [&](size_t i) { return second ? m_sampleG[i] : 0.0; };

    QVector<QPointF>& polygon = _appendPolygon(2 * n);
    for (int i = 0; i < n; ++i) {
        const double xi = m_sampleX[size_t(i)];
        const double fi = m_sampleF[size_t(i)];
        polygon[i] = plane.S(RyPoint(xi, fi)).toQPointF();
        polygon[2 * n - 1 - i]
            = plane.S(againstYAxis ? RyPoint(0, fi) : RyPoint(xi, g(size_t(i)))).toQPointF();
    }

    double sum = 0;
    double absoluteSum = 0;
    for (int i = 1; i < n; ++i) {
        const size_t previous = size_t(i - 1);
        const size_t current = size_t(i);
        double term;
        if (againstYAxis) {
            const double midpoint = m_sampleX[current] - h / 2;
            term = (m_sampleF[current] - m_sampleF[previous]) * midpoint;
        } else {
            const size_t middle = size_t(n + i - 1);
            term = (m_sampleF[previous] + 4 * m_sampleF[middle] + m_sampleF[current])
                - (g(previous) + 4 * g(middle) + g(current));
        }
        sum += term;
        absoluteSum += std::abs(term);
    }
    if (againstYAxis) {
        signedValue = sum;
        area = absoluteSum;
    } else {
        signedValue = h / 6 * sum;
        area = h / 6 * absoluteSum;
    }
    _regenpointsfinish();
}

void RyIntegralFunction::_regenerateleft(RyGraphWidget* page, RyConstantSet* constants)
{
    _regenerateonepoint(page, constants, 0, false);
}

void RyIntegralFunction::_regeneratemid(RyGraphWidget* page, RyConstantSet* constants)
{
    _regenerateonepoint(page, constants, 0.5, false);
}

void RyIntegralFunction::_regenerateright(RyGraphWidget* page, RyConstantSet* constants)
{
    _regenerateonepoint(page, constants, 1, true);
}

void RyIntegralFunction::_regenerateonepoint(
    RyGraphWidget* page, RyConstantSet* constants, double offset, bool rightEnd)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _regenpointsfinish();
        return;
    }
    const int n = _stripCount(constants);
    if (againstYAxis) {
        _regenerateagainsty(page, n, rightEnd ? 1 : 0);
        return;
    }
    const double h = n > 0 ? (toValue - fromValue) / n : 0.0;
    double x0 = fromValue;
    for (int k = 0; k < n; ++k) {
        const double x1 = x0 + h;
        const double at = rightEnd ? x1 : x0 + offset * h;
        const double f = _f(at);
        const double g = _g(at);
        QVector<QPointF>& strip = _appendPolygon(4);
        strip[0] = plane.S(RyPoint(x0, f)).toQPointF();
        strip[1] = plane.S(RyPoint(x1, f)).toQPointF();
        strip[2] = plane.S(RyPoint(x1, g)).toQPointF();
        strip[3] = plane.S(RyPoint(x0, g)).toQPointF();
        signedValue += (f - g) * h;
        area += std::abs(f - g) * h;
        x0 = x1;
    }
    _regenpointsfinish();
}

void RyIntegralFunction::_regenerateminmax(RyGraphWidget* page, RyConstantSet* constants, bool maximum)
{
    const RyPlane5& plane = page->plane();
    // No strips against the y axis: the totals stay 0.
    if (!_boundsUsable(plane) || againstYAxis) {
        _regenpointsfinish();
        return;
    }
    const int n = _stripCount(constants);
    const double h = n > 0 ? (toValue - fromValue) / n : 0.0;
    // Every strip is sampled at least at its left end.
    const int m = n > 0
        ? samplesPerStrip(_screenWidth(plane, fromValue, fromValue + h), PixelsPerExtremeSample, plane)
        : 0;
    const double step = m > 0 ? h / m : 0.0;
    const double startValue = maximum ? -ExtremeStart : ExtremeStart;
    const auto better = [maximum](double candidate, double extreme) {
        return maximum ? candidate > extreme : candidate < extreme;
    };
    const bool second = _hasSecondCurve();
    double x0 = fromValue;
    for (int k = 0; k < n; ++k) {
        const double x1 = x0 + h;
        double f = startValue;
        double g = second ? startValue : 0.0;
        double x = x0;
        for (int j = 0; j < m; ++j) {
            const double fx = _f(x);
            if (better(fx, f))
                f = fx;
            if (second) {
                const double gx = _g(x);
                if (better(gx, g))
                    g = gx;
            }
            x += step;
        }
        QVector<QPointF>& strip = _appendPolygon(4);
        strip[0] = plane.S(RyPoint(x0, f)).toQPointF();
        strip[1] = plane.S(RyPoint(x1, f)).toQPointF();
        strip[2] = plane.S(RyPoint(x1, g)).toQPointF();
        strip[3] = plane.S(RyPoint(x0, g)).toQPointF();
        signedValue += (f - g) * h;
        area += std::abs(f - g) * h;
        x0 = x1;
    }
    _regenpointsfinish();
}

void RyIntegralFunction::_regeneratetrapezium(RyGraphWidget* page, RyConstantSet* constants)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _regenpointsfinish();
        return;
    }
    const int n = _stripCount(constants);
    if (againstYAxis) {
        _regenerateagainsty(page, n, 0.5);
        return;
    }
    const double h = n > 0 ? (toValue - fromValue) / n : 0.0;
    double x0 = fromValue;
    double f0 = n > 0 ? _f(x0) : 0.0;
    double g0 = n > 0 ? _g(x0) : 0.0;
    for (int k = 0; k < n; ++k) {
        const double x1 = x0 + h;
        const double f1 = _f(x1);
        const double g1 = _g(x1);
        QVector<QPointF>& strip = _appendPolygon(4);
        strip[0] = plane.S(RyPoint(x0, f0)).toQPointF();
        strip[1] = plane.S(RyPoint(x1, f1)).toQPointF();
        strip[2] = plane.S(RyPoint(x1, g1)).toQPointF();
        strip[3] = plane.S(RyPoint(x0, g0)).toQPointF();
        const double contribution = (f0 + f1 - g0 - g1) * h / 2;
        signedValue += contribution;
        area += std::abs(f0 + f1 - g0 - g1) * h / 2;
        x0 = x1;
        f0 = f1;
        g0 = g1;
    }
    _regenpointsfinish();
}

void RyIntegralFunction::_regeneratesimpsons(RyGraphWidget* page, RyConstantSet* constants)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _regenpointsfinish();
        return;
    }
    const int n = _stripCount(constants);
    if (againstYAxis) {
        _regenerateagainsty(page, n, 0.5);
        return;
    }
    const double h = n > 0 ? (toValue - fromValue) / n : 0.0;
    // Outline steps of every strip's parabolas, from the first strip's width.
    const int m = n > 0
        ? samplesPerStrip(_screenWidth(plane, fromValue, fromValue + h), PixelsPerParabolaStep, plane)
        : 0;
    const double step = m > 0 ? h / m : 0.0;
    double sum = 0;
    double absoluteSum = 0;
    double x0 = fromValue;
    double f0 = n > 0 ? _f(x0) : 0.0;
    double g0 = n > 0 ? _g(x0) : 0.0;
    RyQuadratic qf;
    RyQuadratic qg;
    for (int k = 0; k < n; ++k) {
        const double x1 = x0 + h;
        const double xm = x0 + h / 2;
        const double fm = _f(xm);
        const double f1 = _f(x1);
        const double gm = _g(xm);
        const double g1 = _g(x1);
        qf.SetThreePoints(x0, f0, xm, fm, x1, f1);
        qg.SetThreePoints(x0, g0, xm, gm, x1, g1);
        QVector<QPointF>& strip = _appendPolygon(2 * m + 2);
        double x = x0;
        for (int j = 0; j <= m; ++j) {
            strip[j] = plane.S(RyPoint(x, qf.Fox(x))).toQPointF();
            strip[2 * m + 1 - j] = plane.S(RyPoint(x, qg.Fox(x))).toQPointF();
            x += step;
        }
        const double bracket = f0 + 4 * fm + f1 - g0 - 4 * gm - g1;
        sum += bracket;
        absoluteSum += std::abs(bracket);
        x0 = x1;
        f0 = f1;
        g0 = g1;
    }
    signedValue = sum * h / 6;
    area = absoluteSum * h / 6;
    _regenpointsfinish();
}

void RyIntegralFunction::_regenerateagainsty(RyGraphWidget* page, int strips, double where)
{
    const RyPlane5& plane = page->plane();
    const double h = strips > 0 ? (toValue - fromValue) / strips : 0.0;
    double x0 = fromValue;
    double f0 = strips > 0 ? _f(x0) : 0.0;
    for (int k = 0; k < strips; ++k) {
        const double x1 = x0 + h;
        const double f1 = _f(x1);
        // The band's edge away from the y axis: at the left end, at the right
        // end, or slanting from one end to the other (trapezium, Simpson's).
        const double lowX = where == 1 ? x1 : x0;
        const double highX = where == 0 ? x0 : x1;
        QVector<QPointF>& strip = _appendPolygon(4);
        strip[0] = plane.S(RyPoint(lowX, f0)).toQPointF();
        strip[1] = plane.S(RyPoint(highX, f1)).toQPointF();
        strip[2] = plane.S(RyPoint(0, f1)).toQPointF();
        strip[3] = plane.S(RyPoint(0, f0)).toQPointF();
        const double width = where == 0 ? x0 : where == 1 ? x1 : (x0 + x1) / 2;
        const double contribution = (f1 - f0) * width;
        signedValue += contribution;
        area += std::abs(contribution);
        x0 = x1;
        f0 = f1;
    }
    _regenpointsfinish();
}

void RyIntegralFunction::_regenerateRotate(RyGraphWidget*, RyConstantSet*) { }

// Drawing, hit testing and moving.

void RyIntegralFunction::Draw(
    QPainter* painter, RyPlane5*, RyConstantSet*, double, bool preview, bool highlight)
{
    if (!valid || !painter)
        return;
    painter->save();
    if (preview) {
        RyPen dashes(pen);
        SetRyPen(dashes, Qt::DashLine, 1, QColor(150, 150, 150), -1);
        painter->setPen(dashes.qPen());
        painter->setBrush(QBrush(QColor(100, 150, 150, 150), Qt::BDiagPattern));
    } else if (highlight) {
        RyPen outline(QColor(QStringLiteral("snow")));
        outline.setWidthF(0.1);
        painter->setPen(outline.qPen());
        painter->setBrush(Qt::NoBrush);
    } else {
        // The stored pen stays as it is; only this drawing is wider.
        RyPen outline(pen);
        if (selected)
            outline.setWidth(4);
        painter->setPen(outline.qPen());
        painter->setBrush(brush);
    }
    for (const QVector<QPointF>& polygon : qAsConst(shadePolygons)) {
        if (!polygon.isEmpty())
            painter->drawPolygon(polygon.constData(), polygon.size(), Qt::OddEvenFill);
    }
    painter->restore();
}

bool RyIntegralFunction::AmIClose(RyAllFormatPoint& pointer, RyPlane5*)
{
    if (!valid || !firstCurve)
        return false;
    const double px = pointer.pixelPosition.x();
    const double py = pointer.pixelPosition.y();
    bool inside = false;
    for (const QVector<QPointF>& polygon : qAsConst(shadePolygons)) {
        const int count = polygon.size();
        for (int k = 0; k < count; ++k) {
            const QPointF& a = polygon[k];
            const QPointF& b = polygon[k + 1 < count ? k + 1 : 0];
            if (((a.y() < py && py <= b.y()) || (b.y() < py && py <= a.y()))
                && px > a.x() + (b.x() - a.x()) * (py - a.y()) / (b.y() - a.y()))
                inside = !inside;
        }
    }
    return inside;
}

bool RyIntegralFunction::SelectRect(QRect rect)
{
    const auto pixel = [](double v) { return RyToInt(std::trunc(v), INT_MIN); };
    bool inside = true;
    for (const QVector<QPointF>& polygon : qAsConst(shadePolygons)) {
        for (const QPointF& p : polygon) {
            if (!rect.contains(QPoint(pixel(p.x()), pixel(p.y())))) {
                inside = false;
                break;
            }
        }
        if (!inside)
            break;
    }
    selected = inside;
    return selected;
}

void RyIntegralFunction::MoveTo(RyAllFormatPoint, RyAllFormatPoint to, double)
{
    const double x = to.graphPosition.x;
    if (std::abs(x - toValue) > std::abs(x - fromValue))
        fromValue = x;
    else
        toValue = x;
    fromText = RyC(fromValue, -1);
    toText = RyC(toValue, -1);
    m_lastInputs.reset();
}

void RyIntegralFunction::MoveBy(double dx, double, double)
{
    if (IsSHIFTpressed() || IsCTRLpressed())
        fromValue += dx;
    else
        toValue += dx;
    fromText = RyC(fromValue, -1);
    toText = RyC(toValue, -1);
    m_lastInputs.reset();
}

void RyIntegralFunction::Clear()
{
    functionIndex = -1;
    secondIndex = -1;
    betweenFunctions = false;
    valid = false;
    againstYAxis = false;
    firstCurve = nullptr;
    secondCurve = nullptr;
}

bool RyIntegralFunction::ContainsConstant(QString name) const
{
    if (!name.isEmpty())
        return toText.contains(name) || fromText.contains(name) || divisions.contains(name);
    for (const QChar letter :
        { QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c'), QLatin1Char('d'), QLatin1Char('m') }) {
        if (fromText.contains(letter) || toText.contains(letter) || divisions.contains(letter))
            return true;
    }
    return false;
}

bool RyIntegralFunction::AmIClose3D(RyAllFormatPoint&, RySpace3D*)
{
    return false;
}

QString RyIntegralFunction::rotatedString() const
{
    if (rotation == 1)
        return QCoreApplication::translate("QObject", "rotated around x axis");
    if (rotation == 2)
        return QCoreApplication::translate("QObject", "rotated around y axis");
    return QString();
}

// Stream records.

namespace
{

// Copies the fields a record holds, so that a record is read into a copy and
// taken only when the stream stayed good. The base's operator= is not used:
// it leaves the labels out.
void copyStored(const RyIntegralFunction& from, RyIntegralFunction& to)
{
    to.reserved = from.reserved;
    to.betweenFunctions = from.betweenFunctions;
    to.fromText = from.fromText;
    to.toText = from.toText;
    to.functionIndex = from.functionIndex;
    to.secondIndex = from.secondIndex;
    to.signedValue = from.signedValue;
    to.area = from.area;
    to.againstYAxis = from.againstYAxis;
    to.areaDiffers = from.areaDiffers;
    to.pen = from.pen;
    to.brush = from.brush;
    to.showArea = from.showArea;
    to.divisions = from.divisions;
    to.renderType = from.renderType;
    to.fromLabel = from.fromLabel;
    to.toLabel = from.toLabel;
    to.rotation = from.rotation;
    to.showEndCaps = from.showEndCaps;
}

// Reads the fields `visit` lists and the closing text into a copy of the
// integral; the copy is taken when the stream stayed good. Whether the
// closing text was right.
template <typename Visit>
bool readFields(QDataStream& stream, RyRecordFieldReader& fields, RyIntegralFunction& integral, Visit visit)
{
    RyIntegralFunction read;
    copyStored(integral, read);
    visit(read, fields);
    const bool closed = fields.closingTag(RecordTag);
    if (stream.status() != QDataStream::Ok)
        return false;
    copyStored(read, integral);
    return closed;
}

} // namespace

bool RyIntegralFunction::readRecord(QDataStream& stream)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version < FirstVersionWithFields)
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    readFields(stream, fields, *this, visitRecord);
    m_lastInputs.reset();
    return true;
}

bool RyIntegralFunction::loadAsV4(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    m_lastInputs.reset();
    return readFields(stream, fields, *this, visitRecord);
}

bool RyIntegralFunction::loadAsV3(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    m_lastInputs.reset();
    return readFields(stream, fields, *this, [&stream](RyIntegralFunction& o, RyRecordFieldReader& f) {
        QString skippedText;
        bool skippedFlag = false;
        f.integer(o.reserved);
        f.flag(o.betweenFunctions);
        f.text(o.fromText);
        f.text(o.toText);
        f.integer(o.functionIndex);
        f.integer(o.secondIndex);
        f.text(skippedText);
        f.text(skippedText);
        f.real(o.signedValue);
        f.real(o.area);
        f.flag(o.againstYAxis);
        f.flag(skippedFlag);
        f.flag(o.areaDiffers);
        QColor colour;
        readOldColorref(stream, colour);
        o.brush = QBrush(colour, Qt::SolidPattern);
        f.flag(o.showArea);
    });
}

QDataStream& operator<<(QDataStream& stream, const RyIntegralFunction& integral)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, integral, visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyIntegralFunction& integral)
{
    integral.readRecord(stream);
    return stream;
}

QDebug operator<<(QDebug debug, const RyIntegralFunction& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyIntegralFunction(function " << o.functionIndex << ", second " << o.secondIndex
                    << (o.betweenFunctions ? ", between" : "") << (o.againstYAxis ? ", against y" : "")
                    << ", from " << o.fromText << " to " << o.toText << ", method " << o.renderType
                    << ", divisions " << o.divisions << ", value " << o.signedValue << ", area " << o.area
                    << ", rotation " << o.rotation << ")";
    return debug;
}
