#include "overlays/RyIntegralFunction.h"

#include "canvas/RyGraphWidget.h"
#include "core/AliasedOscillation.h"
#include "core/BracketedSearch.h"
#include "core/DebugLog.h"
#include "core/Geometry.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/ReadOld.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "equation/LinearForms.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/RyQuadratic.h"
#include "function/TypedNumberReader.h"
#include "overlays/CurveMeasures.h"
#include "overlays/RyOptionIntegral.h"
#include "plot/Ry3DPolygon.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"
#include "plot/RyPlotCut.h"
#include "plot/RySpace3D.h"
#include "plot/SurfaceCells.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>

namespace
{

const QString RecordTag = QStringLiteral("RyIntegralFunction");
constexpr qint8 RecordVersion = 4;
// Versions 0 and 1 hold nothing after the version byte; version 2 a plain
// toolkit pen; version 4 added the rotation and the end faces.
constexpr quint8 FirstVersionWithFields = 2;
constexpr int FirstRyPenVersion = 3;
constexpr int FirstRotationVersion = 4;

// Whether an integral is taken of the curve: the one answer every tool and
// dialog asks.
bool integrates(const RyFunction5& function)
{
    return takesMeasure(RyCurveMeasure::Integral, function);
}

// Screen pixels per sample of the exact integral, per sample of the minimum
// and maximum strips, and per outline step of Simpson's rule.
constexpr double PixelsPerSample = 3;
// Between the samples of the exact integral's outline, places are added by
// halving (at most FollowingHalvings times, and at most MostFollowingSamples
// per pixel of the plot's extent in all) wherever a curve lies farther than
// this many pixels off the chord halfway: the shading follows the curve,
// and its area is the one measured to within a fraction of a pixel along
// its length.
constexpr double FollowingTolerance = 0.25;
constexpr int FollowingHalvings = 12;
constexpr int MostFollowingSamples = 8;
constexpr double PixelsPerExtremeSample = 5;
constexpr double PixelsPerParabolaStep = 3;
// The search for a strip's extreme ends within this part of the strip's
// width (and the square root of the spacing of doubles at x).
constexpr double ExtremeTolerance = 1e-12;

// The totals start from this many equal intervals between the bounds,
// whatever the picture, and the quadrature from pieces of TotalStride of
// them. A pole the same as a bound (Poles::samePole at the spacing of
// those samples) is at the bound.
constexpr int TotalIntervals = 256;
constexpr size_t TotalStride = 8;

// A region is found by the pointer at least this many pixels wide along
// the curve's variable, as a tangent line is within DerivSensitivity on
// either side.
constexpr double NarrowestReach = 6.4;

// Screen pixels per sample of the outline of a solid, against the axis of
// the variable or a second curve and in bands.
constexpr double PixelsPerSolidSample = 6;
constexpr double PixelsPerSolidSampleAgainstY = 3;
// A solid is swept in steps of 10 degrees, a full turn in 36.
constexpr double SweepStep = 0.17453292519943295;
constexpr int FullSweep = 36;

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

// A value that counts as 0 in the exact integral.
double definedOrZero(double value)
{
    return HasValue(value) ? value : 0.0;
}

// Whether (px, py) lies inside the polygon under the odd-even rule: a ray
// to the left crosses its edges an odd number of times.
template <typename Point> bool oddEvenContains(const Point* corners, int count, double px, double py)
{
    bool inside = false;
    for (int k = 0; k < count; ++k) {
        const Point& a = corners[k];
        const Point& b = corners[k + 1 < count ? k + 1 : 0];
        if (((a.y() < py && py <= b.y()) || (b.y() < py && py <= a.y()))
            && px > a.x() + (b.x() - a.x()) * (py - a.y()) / (b.y() - a.y()))
            inside = !inside;
    }
    return inside;
}

// The screen corners of a solid's element: a surface cell or the flat face.
std::pair<const QPoint*, int> cornersOf(const Ry3DElement* element)
{
    if (element->type == E3D_SURFACEPOLYGON) {
        const auto* cell = static_cast<const Ry3DSurfacePolygon*>(element);
        return { cell->points, cell->count };
    }
    if (element->type == E3D_POLYGON) {
        const auto* face = static_cast<const Ry3DPolygon*>(element);
        return { face->points.constData(), int(face->points.size()) };
    }
    return { nullptr, 0 };
}

// A strip count or sample count taken from a width in pixels: at least 1 and
// at most what the plot's extent (in pixels, along the curve's variable)
// allows.
int samplesPerStrip(double width, double pixelsPerSample, int plotExtent)
{
    const double most = std::max(plotExtent, 0) / pixelsPerSample + 1;
    const double m = std::floor(std::min(width / pixelsPerSample, most));
    return m >= 1 ? int(m) : 1;
}

// Everything a mapping through one axis reads.
struct AxisMapping {
    bool present = false;
    bool logScale = false;
    double min = 0, max = 0;
    // The range the shading is cut to.
    double drawMin = 0, drawMax = 0;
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
        drawMin = axis->drawMin();
        drawMax = axis->drawMax();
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
            && drawMin == o.drawMin && drawMax == o.drawMax && start == o.start && end == o.end
            && beforeStart == o.beforeStart && afterEnd == o.afterEnd && logPosLow == o.logPosLow
            && logPosHigh == o.logPosHigh && logNegLow == o.logNegLow && logNegHigh == o.logNegHigh;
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
// The width of each of `strips` equal strips from `from` to `to`; negative
// when the bounds fall, 0 without strips.
double stripWidth(double from, double to, int strips)
{
    return strips > 0 ? (to - from) / strips : 0.0;
}

// The end of the k-th of `steps` equal steps from `from` to `to` (k from 0,
// the start, to `steps`). Every end is placed from the lower bound
// (from + k h, the last at `to` itself), not by adding h up, so that an end
// falls where the user counts it (0 for -1 to 1 in 10 strips, not 2.8e-17,
// where 1/x is huge rather than undefined) and never beyond the upper bound
// (where a pole at the bound has the other branch's values).
double stepEnd(double from, double to, int steps, int k)
{
    return k >= steps ? to : from + k * stripWidth(from, to, steps);
}

// The strip walker of the sums: calls rule(x0, x1, h) for each strip from
// `from` on, each starting where the last ended.
template <typename Rule> void forEachStrip(double from, double to, int strips, Rule&& rule)
{
    const double h = stripWidth(from, to, strips);
    double x0 = from;
    for (int k = 0; k < strips; ++k) {
        const double x1 = stepEnd(from, to, strips, k + 1);
        rule(x0, x1, h);
        x0 = x1;
    }
}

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
    int plotHeight = 0;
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
            && plotHeight == o.plotHeight && angleSystem == o.angleSystem && decimalSign == o.decimalSign;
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
    m_place = other.m_place;
    m_drawnPolygons = other.m_drawnPolygons;
    m_laidOut = other.m_laidOut;
    m_inY = other.m_inY;
    // A pair's reading belongs to the other's regeneration: the next one
    // here makes it again.
    m_firstRead = nullptr;
    m_secondRead = nullptr;
    m_solved = Solved::Neither;
    m_unclearBranch = false;
    m_solvedFrom[0] = m_solvedFrom[1] = nullptr;
    elements3D.clear();
    m_profile.clear();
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
    inputs->plotHeight = plane.rect.height();
    inputs->angleSystem = int(plane.AngleSystem());
    inputs->decimalSign = RyLocaleInfo().decimalSign;

    // The elements handed out before belong to the space, which deletes
    // them when it starts a picture (before every regeneration of the page):
    // they are never kept. A solid or a flat region in 3D builds them again
    // from the kept outline, which only a change of the inputs samples anew.
    elements3D.clear();
    const bool threeD = rotation == 1 || rotation == 2 || (rotation == 0 && inputs->in3D);
    if (m_lastInputs && inputs->repeatable() && *m_lastInputs == *inputs) {
        firstCurve = first;
        secondCurve = second;
        _readCurves();
        valid = first != nullptr;
        if (threeD && valid)
            _buildSolid(constants);
        return;
    }

    _regenpointsprep(page);
    _beginPolygons();
    if (firstCurve && ((!threeD && !_curvesMeasurable()) || _noCommonVariable())) {
        // An entry changed to a kind the tool does not take (a polar curve),
        // or a pair of curves of two forms without a variable in common, has
        // no region here, flat or turned: nothing is drawn and no number is
        // shown. (In 3D every curve is classified as a surface and sampled
        // as before.)
        _setUndefined();
        _regenpointsfinish();
        valid = true;
    } else if (firstCurve) {
        // A rotation outside 0..2, from a damaged record, builds nothing.
        if (threeD)
            _regenerateRotate(page, constants);
        else if (rotation == 0)
            _regenerateMethod(page, constants);
        valid = true;
    }
    _endPolygons(plane);
    if (inputs->repeatable())
        std::swap(m_lastInputs, m_currentInputs);
    else
        m_lastInputs.reset();
}

void RyIntegralFunction::_regenerateMethod(RyGraphWidget* page, RyConstantSet* constants)
{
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

void RyIntegralFunction::_regenpointsprep(RyGraphWidget* page)
{
    qCDebug(ryDebug) << "RyIntegralFunction::_regenpointsprep";
    valid = false;
    const QVector<RyFunction5>& functions = page->functions();
    firstCurve = functionIndex >= 0 && functionIndex < functions.size() ? &functions[functionIndex] : nullptr;
    secondCurve = secondIndex >= 0 && secondIndex < functions.size() ? &functions[secondIndex] : nullptr;
    _readCurves();
    const RyAngleSystem angles = page->plane().AngleSystem();
    fromValue = TypedNumberValue(fromText, page->constants(), angles);
    toValue = TypedNumberValue(toText, page->constants(), angles);
    _chooseBranch();
    volume = 0;
    area = 0;
    signedValue = 0;
    valueError = 0;
    areaError = 0;
    volumeError = 0;
    elements3D.clear();
    m_profile.clear();
}

void RyIntegralFunction::_finishSum(bool defined)
{
    // A sum is its strips' to the rounding of adding them up.
    const int strips = m_polygonCount;
    valueError = 8 * std::numeric_limits<double>::epsilon() * std::sqrt(double(std::max(strips, 1)))
        * std::abs(area);
    areaError = valueError;
    if (!defined)
        _setUndefined();
    _regenpointsfinish();
}

void RyIntegralFunction::_regenpointsfinish()
{
    areaDiffers = std::abs(signedValue - area) > 1e-8;
    // A bound is labelled as typed, which its label shows with the
    // constants' values put in as they read back (ShownNumberText: "a" with
    // a = 1/3 is 1/3, never 0.333333); one that reads a constant and has no
    // value is "Undefined".
    const bool constants = ContainsConstant(QString());
    fromLabel = constants && !HasValue(fromValue) ? ResultText(fromValue, -1) : fromText;
    toLabel = constants && !HasValue(toValue) ? ResultText(toValue, -1) : toText;
}

void RyIntegralFunction::_setUndefined()
{
    signedValue = UndefinedNumber;
    area = UndefinedNumber;
    if (rotation == 1 || rotation == 2)
        volume = UndefinedNumber;
}

bool RyIntegralFunction::_curvesMeasurable() const
{
    // Two curves of different forms neither of which reads along the
    // other's variable have none in common: the second read along the
    // first's would be another curve.
    return firstCurve && integrates(*firstCurve)
        && (!_hasSecondCurve() || (integrates(*secondCurve) && !_noCommonVariable()));
}

RyIntegralFunction::Solved RyIntegralFunction::_pairReading(
    const RyFunction5* first, const RyFunction5* second, RyFunction5* solvedCurve)
{
    if (!first || !second || !integrates(*first) || !integrates(*second)
        || first->isWrittenInY() == second->isWrittenInY())
        return Solved::Neither;
    // A reading of one expression before one of branches, the second
    // curve's before the first's.
    RyFunction5 secondSolved;
    RyFunction5 firstSolved;
    const bool secondReads = second->ReadAlongOtherCoordinate(secondSolved);
    const bool secondAlone = secondReads && !secondSolved.hasPlusMinus;
    const bool firstReads = !secondAlone && first->ReadAlongOtherCoordinate(firstSolved);
    Solved solved = Solved::NoReading;
    if (secondAlone)
        solved = Solved::Second;
    else if (firstReads && !firstSolved.hasPlusMinus)
        solved = Solved::First;
    else if (secondReads)
        solved = Solved::Second;
    else if (firstReads)
        solved = Solved::First;
    if (solvedCurve && solved != Solved::NoReading) {
        *solvedCurve = solved == Solved::Second ? secondSolved : firstSolved;
        solvedCurve->isValid = true;
    }
    return solved;
}

bool RyIntegralFunction::runsAlongY(const RyFunction5* first, const RyFunction5* second)
{
    // A relation the algebra program solves for one curve runs along that
    // curve's variable.
    const bool firstInY = first && measuredInY(*first);
    // Asked at every pointer move of an integral's drag, where reading a
    // pair of curves of both forms solves one of them by the algebra
    // program and compiles the answer: the last reading is kept under the
    // two compiles it was made from.
    struct KeptReading {
        quint64 firstCompile = 0;
        quint64 secondCompile = 0;
        Solved solved = Solved::Neither;
    };
    static thread_local KeptReading kept;
    const quint64 firstCompile = compileOf(first);
    const quint64 secondCompile = compileOf(second);
    const bool keyed = firstCompile != 0 && secondCompile != 0;
    Solved solved = kept.solved;
    if (!keyed || kept.firstCompile != firstCompile || kept.secondCompile != secondCompile) {
        RyMeasuredCurve firstMeasured;
        RyMeasuredCurve secondMeasured;
        solved = _pairReading(firstMeasured.of(first), secondMeasured.of(second), nullptr);
        if (keyed)
            kept = KeptReading { firstCompile, secondCompile, solved };
    }
    return solved == Solved::First ? !firstInY : firstInY;
}

void RyIntegralFunction::_readCurves()
{
    // A relation as the curve the algebra program solves it for.
    const RyFunction5* first = m_firstMeasured.of(firstCurve);
    const RyFunction5* second = m_secondMeasured.of(_hasSecondCurve() ? secondCurve : nullptr);
    const quint64 firstCompile = compileOf(first);
    const quint64 secondCompile = compileOf(second);
    const bool known = firstCompile != 0 && (!second || secondCompile != 0);
    if (!known || m_solvedFrom[0] != first || m_solvedFrom[1] != second || m_solvedCompiles[0] != firstCompile
        || m_solvedCompiles[1] != secondCompile) {
        if (!m_solvedCurve)
            m_solvedCurve = std::make_unique<RyFunction5>();
        m_solved = _pairReading(first, second, m_solvedCurve.get());
        m_solvedFrom[0] = first;
        m_solvedFrom[1] = second;
        m_solvedCompiles[0] = firstCompile;
        m_solvedCompiles[1] = secondCompile;
    }
    m_firstRead = m_solved == Solved::First ? m_solvedCurve.get() : first;
    m_secondRead = m_solved == Solved::Second ? m_solvedCurve.get() : second;
    const bool firstInY = first && first->isWrittenInY();
    m_inY = m_solved == Solved::First ? !firstInY : firstInY;
}

void RyIntegralFunction::_chooseBranch()
{
    m_unclearBranch = false;
    if ((m_solved != Solved::First && m_solved != Solved::Second) || m_solvedCurve->execArrays.size() < 2)
        return;
    const RyFunction5* other = m_solved == Solved::Second ? m_firstRead : m_secondRead;
    const double bounds[] = { fromValue, toValue };
    // The sum of the gaps at the bounds of each branch; a branch without a
    // value at a bound has none.
    int nearest = -1;
    double nearestGap = 0;
    bool alone = false;
    for (int k = 0; k < m_solvedCurve->execArrays.size(); ++k) {
        double gap = 0;
        for (const double bound : bounds)
            gap += std::abs(m_solvedCurve->FoxOf(k, bound, SoftUndefinedNumber).y
                - other->Fox(bound, SoftUndefinedNumber).y);
        if (!HasValue(gap))
            continue;
        // Two branches as near to the other curve's rounding share it.
        const bool same = nearest >= 0
            && std::abs(gap - nearestGap) <= 64 * std::numeric_limits<double>::epsilon() * (gap + nearestGap);
        if (nearest < 0 || (!same && gap < nearestGap)) {
            nearest = k;
            nearestGap = gap;
            alone = true;
        } else if (same) {
            alone = false;
        }
    }
    m_unclearBranch = nearest < 0 || !alone;
    if (!m_unclearBranch)
        m_solvedCurve->SetActiveExec(nearest, false);
}

bool RyIntegralFunction::_boundsUsable(const RyPlane5& plane) const
{
    return HasValue(fromValue) && HasValue(toValue) && RyPlane5::placed(plane.S(_planePoint(fromValue, 0)))
        && RyPlane5::placed(plane.S(_planePoint(toValue, 0)));
}

double RyIntegralFunction::_screenWidth(const RyPlane5& plane, double a, double b) const
{
    const RyPoint from = plane.S(_planePoint(a, 0));
    const RyPoint to = plane.S(_planePoint(b, 0));
    return m_inY ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
}

int RyIntegralFunction::_plotExtent(const RyPlane5& plane) const
{
    return m_inY ? plane.rect.height() : plane.rect.width();
}

int RyIntegralFunction::_frameRotation() const
{
    if (m_inY && (rotation == 1 || rotation == 2))
        return 3 - rotation;
    return rotation;
}

RyPoint RyIntegralFunction::_planePoint(double u, double v) const
{
    return m_inY ? RyPoint(v, u) : RyPoint(u, v);
}

double RyIntegralFunction::_f(double x) const
{
    return m_firstRead->Fox(x, SoftUndefinedNumber).y;
}

double RyIntegralFunction::_g(double x) const
{
    return m_secondRead ? m_secondRead->Fox(x, SoftUndefinedNumber).y : 0.0;
}

int RyIntegralFunction::_sampleCount(const RyPlane5& plane, double pixelsPerSample) const
{
    const double most = std::max(_plotExtent(plane), 0) / pixelsPerSample + 2;
    const double samples
        = std::floor(std::min(_screenWidth(plane, fromValue, toValue) / pixelsPerSample, most));
    return samples >= 1 ? int(samples) : 0;
}

void RyIntegralFunction::_sampleCurves(int n, bool second)
{
    const size_t total = size_t(std::max(n, 0));
    m_sampleX.resize(total);
    m_sampleF.resize(total);
    for (size_t i = 0; i < total; ++i)
        m_sampleX[i] = i == 0 ? fromValue : stepEnd(fromValue, toValue, n - 1, int(i));
    m_firstRead->Fox(m_sampleX.data(), int(total), SoftUndefinedNumber, m_sampleF.data());
    for (double& value : m_sampleF)
        value = definedOrZero(value);
    if (second) {
        m_sampleG.resize(total);
        m_secondRead->Fox(m_sampleX.data(), int(total), SoftUndefinedNumber, m_sampleG.data());
        for (double& value : m_sampleG)
            value = definedOrZero(value);
    }
}

int RyIntegralFunction::_stripCount(RyConstantSet* constants, RyAngleSystem angles) const
{
    // Every constant the count names counts with its value, as the dialog
    // reads it. A value that is no count of strips the page draws (a = 2.5
    // in "a", or a count above MaxStrips) gives no strips: the sum of
    // another count would be shown as this one's.
    const double n = TypedNumberValue(divisions, constants, angles);
    return IsWholeCount(n, 1, MaxStrips) ? int(n) : 0;
}

void RyIntegralFunction::_appendQuad(RyPoint a, RyPoint b, RyPoint c, RyPoint d)
{
    QVector<RyPoint>& quad = _appendPolygon(4);
    quad[0] = a;
    quad[1] = b;
    quad[2] = c;
    quad[3] = d;
}

QVector<RyPoint>& RyIntegralFunction::_appendPolygon(int points)
{
    if (m_polygonCount == m_planePolygons.size())
        m_planePolygons.append(QVector<RyPoint>());
    QVector<RyPoint>& polygon = m_planePolygons[m_polygonCount++];
    polygon.resize(points);
    return polygon;
}

void RyIntegralFunction::_endPolygons(const RyPlane5& plane)
{
    // Cut in graph units, before the plane holds a coordinate beyond an
    // axis at its end: a strip off the plot leaves an empty polygon. Only a
    // polygon the plot cuts is drawn from another one, cut farther out. A
    // place is cut to the plot alone and never drawn.
    const RyPlotCut onPlot(plane);
    const RyPlotCut drawn(plane, RyPlane5::DrawnAreaMargin);
    QVector<QVector<QPointF>>& cut = m_placeOnly ? m_place : shadePolygons;
    (m_placeOnly ? shadePolygons : m_place).clear();
    cut.resize(m_polygonCount);
    m_drawnPolygons.resize(m_placeOnly ? 0 : m_polygonCount);
    for (int i = 0; i < m_polygonCount; ++i) {
        // Made in the curve's own frame; a curve x = f(y) is drawn with its
        // variable up the y axis.
        if (m_inY) {
            for (RyPoint& p : m_planePolygons[i])
                std::swap(p.x, p.y);
        }
        const QVector<RyPoint>& polygon = m_planePolygons.at(i);
        const bool onThePlot = onPlot.polygon(polygon.constData(), polygon.size(), cut[i]);
        if (m_placeOnly)
            continue;
        if (onThePlot)
            drawn.polygon(polygon.constData(), polygon.size(), m_drawnPolygons[i]);
        else
            m_drawnPolygons[i].clear();
    }
    m_laidOut = true;
}

void RyIntegralFunction::_regenerateintegral(RyGraphWidget* page)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _setUndefined();
        _regenpointsfinish();
        return;
    }
    _appendRegion(plane);
    _exactTotals();
    _regenpointsfinish();
}

void RyIntegralFunction::_appendRegion(const RyPlane5& plane)
{
    // One sample per 3 pixels between the bounds, never more than the plot
    // is wide, and at both bounds however near they lie: a region a pixel
    // wide is shaded too.
    const int samples = std::max(_sampleCount(plane, PixelsPerSample), fromValue != toValue ? 2 : 1);
    const bool second = !againstYAxis && _hasSecondCurve();
    _sampleCurves(samples, second);
    _followCurves(plane, second);
    const int n = int(m_sampleX.size());

    // The region runs along f from the lower bound and back along g, the x
    // axis or (its mirror) the y axis.
    _outline(m_firstRead, m_sampleF, n, m_upperOutline);
    if (second) {
        _outline(m_secondRead, m_sampleG, n, m_lowerOutline);
    } else {
        m_lowerOutline.resize(againstYAxis ? m_upperOutline.size() : size_t(n));
        for (size_t i = 0; i < m_lowerOutline.size(); ++i)
            m_lowerOutline[i] = againstYAxis ? RyPoint(0, m_upperOutline[i].y) : RyPoint(m_sampleX[i], 0);
    }
    const int upper = int(m_upperOutline.size());
    const int lower = int(m_lowerOutline.size());
    QVector<RyPoint>& polygon = _appendPolygon(upper + lower);
    std::copy(m_upperOutline.cbegin(), m_upperOutline.cend(), polygon.begin());
    std::reverse_copy(m_lowerOutline.cbegin(), m_lowerOutline.cend(), polygon.begin() + upper);
}

namespace
{

// A place of an integral's outline: its variable, the values of both
// curves there (0 for an axis), their screen points (on logarithmic axes
// only), and whether the curves have values there.
struct OutlinePlace {
    double x = 0;
    double f = 0;
    double g = 0;
    RyPoint pf;
    RyPoint pg;
    bool valued = true;
};

} // namespace

// The halving of _followCurves between two places of the outline, with
// what it reads: the curves, the plane's mapping, the plot and the room
// left for places. On linear axes the screen is an affine image of the
// plane there: a curve's distance from the chord halfway is its value's
// distance from the chord's times the pixels per unit of the values' axis,
// and the plot is a range of values.
struct RyIntegralFunction::Following {
    const RyIntegralFunction& integral;
    const RyPlane5& plane;
    bool second;
    int budget;
    bool linear = false;
    double valueScale = 0;
    double lowValue = 0;
    double highValue = 0;
    QRectF plot;

    Following(const RyIntegralFunction& integral, const RyPlane5& plane, bool second, int budget)
        : integral(integral)
        , plane(plane)
        , second(second)
        , budget(budget)
        , plot(plane.rect)
    {
        const RyAxis5* variableAxis = integral.m_inY ? plane.yAxis : plane.xAxis;
        const RyAxis5* valueAxis = integral.m_inY ? plane.xAxis : plane.yAxis;
        linear = variableAxis && valueAxis && !variableAxis->logScale && !valueAxis->logScale
            && valueAxis->max > valueAxis->min;
        if (linear) {
            const RyVector along = valueAxis->end - valueAxis->start;
            valueScale = std::hypot(along.dx, along.dy) / (valueAxis->max - valueAxis->min);
            lowValue = valueAxis->drawMin();
            highValue = valueAxis->drawMax();
        }
    }

    RyPoint pixel(double u, double v) const { return plane.S(integral._planePoint(u, v)); }
    // The screen points of a place, where they are needed.
    void place(OutlinePlace& at) const
    {
        if (linear)
            return;
        at.pf = pixel(at.x, at.f);
        if (second)
            at.pg = pixel(at.x, at.g);
    }
    // Whether the values lie beyond one end of the plot's range of values
    // (every point beyond one edge of the plot), where the cut to the plot
    // leaves that edge whatever lies between.
    bool beyondOneEnd(std::initializer_list<double> values) const
    {
        const auto all = [&values](auto beyond) { return std::all_of(values.begin(), values.end(), beyond); };
        return all([&](double v) { return v < lowValue; }) || all([&](double v) { return v > highValue; });
    }
    bool beyondOneEdge(std::initializer_list<RyPoint> points) const
    {
        const auto all = [&points](auto beyond) { return std::all_of(points.begin(), points.end(), beyond); };
        return all([&](const RyPoint& p) { return p.y < plot.top(); })
            || all([&](const RyPoint& p) { return p.y > plot.bottom(); })
            || all([&](const RyPoint& p) { return p.x < plot.left(); })
            || all([&](const RyPoint& p) { return p.x > plot.right(); });
    }
    // Whether the outline must pass through m between a and b along one
    // curve (the first, or the second): it lies farther than
    // FollowingTolerance from the chord there on the screen, or an end has
    // no value (toward a pole at a bound, where the curve runs up along its
    // asymptote) and the curve still lies on the plot.
    bool follows(const OutlinePlace& a, const OutlinePlace& b, const OutlinePlace& m, bool first) const
    {
        const double va = first ? a.f : a.g;
        const double vb = first ? b.f : b.g;
        const double vm = first ? m.f : m.g;
        if (linear) {
            if (!a.valued || !b.valued)
                return !beyondOneEnd({ a.valued ? va : vb, vm });
            return !beyondOneEnd({ va, vb, vm })
                && std::abs(vm - 0.5 * (va + vb)) * valueScale > FollowingTolerance;
        }
        const RyPoint& pa = first ? a.pf : a.pg;
        const RyPoint& pb = first ? b.pf : b.pg;
        const RyPoint& pm = first ? m.pf : m.pg;
        if (!a.valued || !b.valued)
            return !beyondOneEdge({ a.valued ? pa : pb, pm });
        return !beyondOneEdge({ pa, pb, pm })
            && std::hypot(pm.x - 0.5 * (pa.x + pb.x), pm.y - 0.5 * (pa.y + pb.y)) > FollowingTolerance;
    }
    // Appends the places between a and b, in order, halving while the
    // outline must pass halfway.
    void between(const OutlinePlace& a, const OutlinePlace& b, int depth, std::vector<double>& x,
        std::vector<double>& f, std::vector<double>& g)
    {
        if (depth >= FollowingHalvings || budget <= 0)
            return;
        OutlinePlace m;
        m.x = 0.5 * (a.x + b.x);
        if (m.x == a.x || m.x == b.x)
            return;
        m.f = integral.m_firstRead->Fox(m.x, SoftUndefinedNumber).y;
        m.g = second ? integral.m_secondRead->Fox(m.x, SoftUndefinedNumber).y : 0.0;
        if (!HasValue(m.f) || !HasValue(m.g))
            return;
        place(m);
        if (!follows(a, b, m, true) && !(second && follows(a, b, m, false)))
            return;
        --budget;
        between(a, m, depth + 1, x, f, g);
        x.push_back(m.x);
        f.push_back(m.f);
        g.push_back(m.g);
        between(m, b, depth + 1, x, f, g);
    }
};

void RyIntegralFunction::_followCurves(const RyPlane5& plane, bool second)
{
    Following following(*this, plane, second, MostFollowingSamples * std::max(_plotExtent(plane), 1));
    // A sample whose value was counted as 0 may have had none.
    const auto hasValue = [](const RyFunction5* curve, double x, double value) {
        return value != 0 || HasValue(curve->Fox(x, SoftUndefinedNumber).y);
    };
    std::vector<double>& x = m_followX;
    std::vector<double>& f = m_followF;
    std::vector<double>& g = m_followG;
    x.clear();
    f.clear();
    g.clear();
    const size_t n = m_sampleX.size();
    OutlinePlace last;
    for (size_t i = 0; i < n; ++i) {
        OutlinePlace at;
        at.x = m_sampleX[i];
        at.f = m_sampleF[i];
        at.g = second ? m_sampleG[i] : 0.0;
        at.valued = hasValue(m_firstRead, at.x, at.f) && (!second || hasValue(m_secondRead, at.x, at.g));
        following.place(at);
        if (i > 0 && (last.valued || at.valued))
            following.between(last, at, 0, x, f, g);
        x.push_back(at.x);
        f.push_back(at.f);
        g.push_back(at.g);
        last = at;
    }
    std::swap(m_sampleX, x);
    std::swap(m_sampleF, f);
    if (second)
        std::swap(m_sampleG, g);
}

void RyIntegralFunction::_outline(
    const RyFunction5* curve, const std::vector<double>& values, int n, std::vector<RyPoint>& outline) const
{
    outline.clear();
    const double forward = toValue < fromValue ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        const size_t at = size_t(i);
        const double x = m_sampleX[at];
        // A sample without a value (counted as 0) where the curve has
        // values beside it: the outline reaches there from each side that
        // lies between the bounds to where the curve tends on that side,
        // up along an asymptote or to the limit at a gap.
        if (values[at] != 0 || HasValue(curve->Fox(x, SoftUndefinedNumber).y)) {
            outline.push_back(RyPoint(x, values[at]));
            continue;
        }
        const double before = i > 0 ? curve->ValueBeside(x, -forward) : UndefinedNumber;
        const double after = i + 1 < n ? curve->ValueBeside(x, forward) : UndefinedNumber;
        if (!HasValue(before) && !HasValue(after)) {
            outline.push_back(RyPoint(x, 0));
            continue;
        }
        if (i > 0)
            outline.push_back(RyPoint(x, definedOrZero(before)));
        if (i + 1 < n)
            outline.push_back(RyPoint(x, definedOrZero(after)));
    }
}

double RyIntegralFunction::_integrand(double x) const
{
    const double f = definedOrZero(_f(x));
    return againstYAxis ? f : f - definedOrZero(_g(x));
}

void RyIntegralFunction::_sampleTotals()
{
    const int n = TotalIntervals + 1;
    const size_t total = size_t(n);
    m_totalX.resize(total);
    m_totalF.resize(total);
    m_totalValue.resize(total);
    m_totalSize.resize(total);
    for (int i = 0; i < n; ++i)
        m_totalX[size_t(i)] = i == 0 ? fromValue : stepEnd(fromValue, toValue, TotalIntervals, i);
    m_firstRead->Fox(m_totalX.data(), n, SoftUndefinedNumber, m_totalF.data());
    const bool second = !againstYAxis && _hasSecondCurve();
    if (second) {
        m_totalG.resize(total);
        m_secondRead->Fox(m_totalX.data(), n, SoftUndefinedNumber, m_totalG.data());
    }
    for (size_t i = 0; i < total; ++i) {
        const double f = definedOrZero(m_totalF[i]);
        m_totalValue[i] = second ? f - definedOrZero(m_totalG[i]) : f;
        m_totalSize[i] = std::abs(m_totalValue[i]);
    }
}

void RyIntegralFunction::_exactTotals()
{
    valueError = 0;
    areaError = 0;
    signedValue = 0;
    area = 0;
    if (fromValue == toValue)
        return;
    _sampleTotals();
    bool poleAtFrom = false;
    bool poleAtTo = false;
    _findSplits(poleAtFrom, poleAtTo);
    // In bands, x dy runs off with the curve at a pole (there is no band
    // of finite size to it but where the pole stands on the axis).
    if (againstYAxis && !m_poles.empty()) {
        _setUndefined();
        return;
    }
    const auto integrand = [this](double x) { return _integrand(x); };
    const Split from { fromValue, poleAtFrom ? 0.0 : _integrand(fromValue), poleAtFrom };
    const Split to { toValue, poleAtTo ? 0.0 : _integrand(toValue), poleAtTo };
    double sum = 0;
    double sizes = 0;
    double error = 0;
    bool signsWithoutEnd = false;
    const Split* start = &from;
    for (size_t k = 0; k <= m_splits.size(); ++k) {
        const Split& end = k < m_splits.size() ? m_splits[k] : to;
        const AliasedStretch* stretch = _aliasedStretch(start->x, end.x);
        const Quadrature::Total part = stretch ? stretch->total : _partTotal(integrand, *start, end, true);
        if (!part.known()) {
            _setUndefined();
            return;
        }
        signsWithoutEnd = signsWithoutEnd || part.signChangesWithoutEnd;
        double value = part.value;
        error += part.error;
        // In bands a part is the band between the curve and the axis of
        // values, the integral of u dv: u v from end to end less the
        // integral of v du.
        if (againstYAxis) {
            const double ends = end.x * end.value - start->x * start->value;
            value = ends - value;
            error += 4 * std::numeric_limits<double>::epsilon()
                * (std::abs(end.x * end.value) + std::abs(start->x * start->value));
        }
        sum += value;
        sizes += std::abs(value);
        start = &end;
    }
    // Against the axis of the variable or a second curve the area takes the
    // sign of the bounds' order, as the sums' areas do; in bands it is the
    // size of the bands.
    signedValue = sum;
    // Toward a pole where the integrand changes sign without end, and
    // beside a stretch the samples alias, the samples miss roots and the
    // parts between the roots they show are not of one sign: the area is
    // the integral of the integrand's size over every part, which may
    // diverge where the integral does not (sin(1/x)/x at 0). Beside a
    // stretch the samples alias, every part but those at a pole is summed
    // hump by hump between the roots a scan finds.
    const bool aliased = !m_aliasedStretches.empty();
    bool sized = true;
    double sizeError = 0;
    if (signsWithoutEnd || aliased) {
        const auto size = [this](double x) { return std::abs(_integrand(x)); };
        sizes = 0;
        start = &from;
        for (size_t k = 0; k <= m_splits.size() && sized; ++k) {
            const Split& end = k < m_splits.size() ? m_splits[k] : to;
            const AliasedStretch* stretch = _aliasedStretch(start->x, end.x);
            const Quadrature::Total part = stretch     ? stretch->size
                : aliased && !start->pole && !end.pole ? _sizeByHumps(start->x, end.x)
                                                       : _partTotal(size, *start, end);
            sized = part.known();
            if (sized) {
                sizes += std::abs(part.value);
                (aliased ? sizeError : error) += part.error;
            }
            start = &end;
        }
    }
    area = !sized ? UndefinedNumber : !againstYAxis && toValue < fromValue ? -sizes : sizes;
    const double rounding = 4 * std::numeric_limits<double>::epsilon();
    valueError = error + rounding * (sized && !aliased ? sizes : std::abs(sum));
    areaError = valueError + (aliased ? sizeError + rounding * sizes : 0.0);
}

Quadrature::Total RyIntegralFunction::_sizeByHumps(double a, double b) const
{
    Quadrature::Total unknown;
    unknown.error = std::numeric_limits<double>::infinity();
    return Quadrature::sizeByHumps([this](double x) { return _integrand(x); }, a, b).value_or(unknown);
}

const RyIntegralFunction::AliasedStretch* RyIntegralFunction::_aliasedStretch(double a, double b) const
{
    for (const AliasedStretch& stretch : m_aliasedStretches)
        if (stretch.from == a && stretch.to == b)
            return &stretch;
    return nullptr;
}

double RyIntegralFunction::_totalSpacing() const
{
    return std::abs(toValue - fromValue) / TotalIntervals;
}

bool RyIntegralFunction::_insideBounds(double x) const
{
    const double direction = toValue < fromValue ? -1 : 1;
    return direction * (x - fromValue) > 0 && direction * (toValue - x) > 0;
}

void RyIntegralFunction::_findSplits(bool& poleAtFrom, bool& poleAtTo)
{
    m_splits.clear();
    _placePoles(poleAtFrom, poleAtTo);
    // Toward a pole where the integrand changes sign without end, the
    // quadrature integrates the stretch whole (see _findWholeStretches).
    m_wholeStretches.clear();
    m_aliasedStretches.clear();
    if (!againstYAxis) {
        _findWholeStretches(poleAtFrom, poleAtTo);
        _findAliasedStretches(poleAtFrom, poleAtTo);
    }
    _splitAtSignChanges();
    if (againstYAxis)
        _splitAtTurns();
    const double direction = toValue < fromValue ? -1 : 1;
    std::sort(m_splits.begin(), m_splits.end(),
        [direction](const Split& a, const Split& b) { return direction * a.x < direction * b.x; });
    m_splits.erase(std::unique(m_splits.begin(), m_splits.end(),
                       [](const Split& a, const Split& b) { return a.x == b.x; }),
        m_splits.end());
}

void RyIntegralFunction::_placePoles(bool& poleAtFrom, bool& poleAtTo)
{
    // The poles, at the bounds or inside; a pole within a hair of a bound
    // (found at the edge of a part without values) is the bound's.
    m_poles.clear();
    Quadrature::polesNearSamples([this](double x) { return std::abs(_integrand(x)); }, m_totalX.data(),
        m_totalSize.data(), int(m_totalX.size()), m_poles);
    _dropAliasedPoles();
    poleAtFrom = false;
    poleAtTo = false;
    const double spacing = _totalSpacing();
    for (const double pole : m_poles) {
        if (Poles::samePole(pole, fromValue, spacing))
            poleAtFrom = true;
        else if (Poles::samePole(pole, toValue, spacing))
            poleAtTo = true;
        else if (_insideBounds(pole))
            m_splits.push_back({ pole, 0.0, true });
    }
}

bool RyIntegralFunction::_cutsBetween(double a, double b) const
{
    const auto overlaps = [&](double c, double d) {
        return std::min(a, b) < std::max(c, d) && std::max(a, b) > std::min(c, d);
    };
    return std::none_of(m_poles.cbegin(), m_poles.cend(), [&](double pole) {
        return (pole - a) * (pole - b) <= 0;
    }) && std::none_of(m_wholeStretches.cbegin(), m_wholeStretches.cend(), [&](const WholeStretch& s) {
        return overlaps(s.pole, s.end);
    }) && std::none_of(m_aliasedStretches.cbegin(), m_aliasedStretches.cend(), [&](const AliasedStretch& s) {
        return overlaps(s.from, s.to);
    });
}

void RyIntegralFunction::_splitAtSignChanges()
{
    // Where the integrand changes sign between two samples (samples of 0
    // between them, where it has no value, are passed over), not across a
    // pole, which splits there already, nor in a stretch integrated whole.
    // In bands the curve's roots, where a shell about the axis of the
    // variable changes side.
    const auto integrand = [this](double x) { return _integrand(x); };
    const std::vector<double>& v = m_totalValue;
    const std::vector<double>& at = m_totalX;
    size_t last = 0;
    bool started = false;
    for (size_t i = 0; i < at.size(); ++i) {
        if (v[i] == 0)
            continue;
        if (started && (v[i] > 0) != (v[last] > 0) && _cutsBetween(at[last], at[i])) {
            const double x = bracketedRoot(integrand, at[last], v[last], at[i], v[i]);
            if (_insideBounds(x))
                m_splits.push_back({ x, _integrand(x), false });
        }
        last = i;
        started = true;
    }
}

void RyIntegralFunction::_splitAtTurns()
{
    // Where the curve turns between samples: the steps between samples
    // change sign (equal samples between them passed over); the turn is
    // refined from the sample where the steps met.
    const std::vector<double>& v = m_totalValue;
    const std::vector<double>& at = m_totalX;
    size_t last = 0;
    for (size_t i = 1; i < at.size(); ++i) {
        const double step = v[i] - v[i - 1];
        if (step == 0)
            continue;
        const double lastStep = last > 0 ? v[last] - v[last - 1] : 0.0;
        if (last > 0 && (step > 0) != (lastStep > 0)) {
            const double sign = lastStep > 0 ? -1 : 1;
            const double a = at[last - 1];
            const double b = at[i];
            const BracketedMinimum turn = bracketedMinimum([&](double x) { return sign * _integrand(x); },
                std::min(a, b), std::max(a, b), at[last], sign * v[last], ExtremeTolerance * std::abs(b - a));
            if (_insideBounds(turn.x))
                m_splits.push_back({ turn.x, sign * turn.value, false });
        }
        last = i;
    }
    // And where it crosses the axis of values, where u changes sign.
    if (_insideBounds(0))
        m_splits.push_back({ 0, _integrand(0), false });
}

namespace
{

// A divisor's least size between two places, in parts of its size at
// them, at which it reaches 0 there: the search for the least place ends
// within the square root of the spacing of doubles (1.5e-8) of the stretch,
// where a divisor that comes to 0 as |x - p| does is that part of its size
// at the ends.
constexpr double DivisorAtZero = 1e-8;

// Whether `part` (a divisor, a denominator or a logarithm's argument of a
// curve, evaluated as the curve evaluates it) reaches 0 between a and b:
// it changes sign there, or its smallest size there is within DivisorAtZero
// of its size at the ends.
bool partReachesZero(const RyExecArray& part, const RyFunction5& curve, double a, double b)
{
    const double angleFactor = AngleFactorOf(curve.plane).radiansPerUnit;
    const auto value = [&](double x) {
        return EvaluatePostfix(part, x, SoftUndefinedNumber, angleFactor, curve.options.constantSet);
    };
    const double atA = value(a);
    const double atB = value(b);
    if (!HasValue(atA) || !HasValue(atB) || (atA > 0) != (atB > 0) || atA == 0 || atB == 0)
        return true;
    const auto size = [&](double x) {
        const double v = value(x);
        return HasValue(v) ? std::abs(v) : 0.0;
    };
    const double middle = 0.5 * (a + b);
    const BracketedMinimum least
        = bracketedMinimum(size, std::min(a, b), std::max(a, b), middle, size(middle), 0);
    return least.value <= DivisorAtZero * std::max(std::abs(atA), std::abs(atB));
}

// Whether a curve's parts whose zeros are its poles reach 0 between a and
// b; true where it has no such parts, whose poles only samples find.
bool curvePoleBetween(const RyFunction5* curve, double a, double b)
{
    if (!curve)
        return false;
    bool parts = false;
    bool reaches = false;
    const auto look = [&](const RyExecArray& part) {
        if (part.execs.isEmpty())
            return;
        parts = true;
        reaches = reaches || partReachesZero(part, *curve, a, b);
    };
    look(curve->denominatorExec);
    for (const RyExecArray& part : curve->divisorExecs)
        look(part);
    for (const RyExecArray& part : curve->logarithmArgumentExecs)
        look(part);
    return !parts || reaches;
}

} // namespace

void RyIntegralFunction::_dropAliasedPoles()
{
    const double spacing = _totalSpacing();
    // The integrand changes sign again and again within a sample spacing of
    // the place: an oscillation the samples alias.
    const auto aliased = [&](double pole) { return _aliasedAbout(pole, spacing); };
    const auto keep = [&](double pole) {
        if (!aliased(pole))
            return true;
        // Within the reach the search places a pole to (see Poles::samePole).
        const double reach = Poles::sameDistance(spacing);
        return curvePoleBetween(m_firstRead, pole - reach, pole + reach)
            || (!againstYAxis && _hasSecondCurve()
                && curvePoleBetween(m_secondRead, pole - reach, pole + reach));
    };
    m_poles.erase(std::remove_if(m_poles.begin(), m_poles.end(), [&](double pole) { return !keep(pole); }),
        m_poles.end());
}

bool RyIntegralFunction::_aliasedAbout(double middle, double reach) const
{
    return Noise::aliasedAbout([this](double x) { return _integrand(x); }, middle, reach);
}

bool RyIntegralFunction::_aliasedStretchFrom(double bound, double other, double& end) const
{
    const double spacing = _totalSpacing();
    const double direction = other > bound ? 1 : -1;
    // Over the sample spacing on the inner side of a place.
    const auto aliasedAt = [&](double x) { return _aliasedAbout(x + direction * spacing, spacing); };
    if (!aliasedAt(bound))
        return false;
    // The samples from the bound on; the last two read past the other bound.
    const int n = int(m_totalX.size());
    const auto sample
        = [&](int i) { return bound == fromValue ? m_totalX[size_t(i)] : m_totalX[size_t(n - 1 - i)]; };
    int low = 0;
    int high = n - 3;
    if (high <= low || aliasedAt(sample(high))) {
        end = other;
    } else {
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (aliasedAt(sample(middle)) ? low : high) = middle;
        }
        end = sample(high);
    }
    return std::none_of(
        m_poles.cbegin(), m_poles.cend(), [&](double pole) { return (pole - bound) * (pole - end) <= 0; });
}

void RyIntegralFunction::_findAliasedStretches(bool poleAtFrom, bool poleAtTo)
{
    m_aliasedStretches.clear();
    const auto integrand = [this](double x) { return _integrand(x); };
    double fromEnd = fromValue;
    double toEnd = toValue;
    const bool fromAliased = !poleAtFrom && _aliasedStretchFrom(fromValue, toValue, fromEnd);
    const bool toAliased = !poleAtTo && fromEnd != toValue && _aliasedStretchFrom(toValue, fromValue, toEnd);
    const double direction = toValue < fromValue ? -1 : 1;
    // Stretches from both bounds that meet make one.
    if (fromAliased && toAliased && direction * (toEnd - fromEnd) <= 0)
        fromEnd = toValue;
    const auto take = [&](double a, double b) {
        const std::optional<Quadrature::Total> total = Quadrature::aliasedStretchIntegral(integrand, a, b);
        if (!total || !total->known())
            return;
        m_aliasedStretches.push_back({ a, b, *total, _sizeByHumps(a, b) });
        for (const double end : { a, b }) {
            if (end != fromValue && end != toValue)
                m_splits.push_back({ end, _integrand(end), false });
        }
    };
    if (fromAliased)
        take(fromValue, fromEnd);
    if (toAliased && fromEnd != toValue)
        take(toEnd, toValue);
}

void RyIntegralFunction::_findWholeStretches(bool poleAtFrom, bool poleAtTo)
{
    // The poles in the order of the walk, a bound's at the bound.
    std::vector<double>& places = m_polePlaces;
    places.clear();
    if (poleAtFrom)
        places.push_back(fromValue);
    for (const Split& split : m_splits)
        if (split.pole)
            places.push_back(split.x);
    const double direction = toValue < fromValue ? -1 : 1;
    std::sort(places.begin() + (poleAtFrom ? 1 : 0), places.end(),
        [direction](double a, double b) { return direction * a < direction * b; });
    if (poleAtTo)
        places.push_back(toValue);
    // Whether the samples change sign between a and b as often as they do
    // where they alias an oscillation: a root or two of the integrand they
    // cut at as before.
    const auto signsChange = [this](double a, double b) {
        const auto inside = [&](int i) {
            const double x = m_totalX[size_t(i)];
            return (x - a) * (x - b) < 0 ? m_totalValue[size_t(i)] : 0.0;
        };
        return Noise::aliases(Noise::signChanges(inside, int(m_totalX.size())));
    };
    const auto integrand = [this](double x) { return _integrand(x); };
    const size_t count = places.size();
    for (size_t k = 0; k < count; ++k) {
        const double pole = places[k];
        // Halfway to the next pole, or to the bound.
        const double ends[2] = { k > 0 ? 0.5 * (places[k - 1] + pole) : fromValue,
            k + 1 < count ? 0.5 * (pole + places[k + 1]) : toValue };
        for (const double end : ends) {
            if (end == pole || !signsChange(pole, end))
                continue;
            const Quadrature::Total total = Quadrature::integralFromPole(integrand, pole, end - pole);
            if (total.signChangesWithoutEnd || total.diverges)
                m_wholeStretches.push_back({ pole, end, total });
        }
    }
}

template <typename F>
Quadrature::Total RyIntegralFunction::_fromPole(const F& integrand, double pole, double end, bool value) const
{
    if (value) {
        for (const WholeStretch& stretch : m_wholeStretches)
            if (stretch.pole == pole && stretch.end == end)
                return stretch.total;
    }
    return Quadrature::integralFromPole(integrand, pole, end - pole);
}

template <typename F>
Quadrature::Total RyIntegralFunction::_partTotal(
    const F& integrand, const Split& from, const Split& to, bool value)
{
    if (!from.pole && !to.pole) {
        // Pieces between every TotalStride-th sample of the totals that lies
        // inside the part start the quadrature.
        const double direction = to.x < from.x ? -1 : 1;
        m_breaks.clear();
        m_breaks.push_back(from.x);
        for (size_t i = 0; i < m_totalX.size(); i += TotalStride) {
            const double x = m_totalX[i];
            if (direction * (x - from.x) > 0 && direction * (to.x - x) > 0)
                m_breaks.push_back(x);
        }
        m_breaks.push_back(to.x);
        return Quadrature::regularIntegral(integrand, m_breaks.data(), int(m_breaks.size()));
    }
    const auto reversed = [](Quadrature::Total total) {
        total.value = -total.value;
        return total;
    };
    if (from.pole && to.pole) {
        const double middle = 0.5 * (from.x + to.x);
        Quadrature::Total total = _fromPole(integrand, from.x, middle, value);
        total += reversed(_fromPole(integrand, to.x, middle, value));
        return total;
    }
    if (from.pole)
        return _fromPole(integrand, from.x, to.x, value);
    return reversed(_fromPole(integrand, to.x, from.x, value));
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

std::optional<int> RyIntegralFunction::_sumStrips(
    RyGraphWidget* page, RyConstantSet* constants, std::optional<double> againstYWhere)
{
    if (!_boundsUsable(page->plane())) {
        _setUndefined();
        _regenpointsfinish();
        return std::nullopt;
    }
    if (againstYAxis && !againstYWhere) {
        _regenpointsfinish();
        return std::nullopt;
    }
    const int n = _stripCount(constants, page->plane().AngleSystem());
    if (n == 0) {
        // No strips are drawn, and the sum has no value; the region the
        // strips would cover stays where the pointer finds the integral.
        _appendRegion(page->plane());
        m_placeOnly = true;
        _setUndefined();
        _regenpointsfinish();
        return std::nullopt;
    }
    if (againstYAxis) {
        _regenerateagainsty(n, *againstYWhere);
        return std::nullopt;
    }
    return n;
}

void RyIntegralFunction::_regenerateonepoint(
    RyGraphWidget* page, RyConstantSet* constants, double offset, bool rightEnd)
{
    const std::optional<int> n = _sumStrips(page, constants, rightEnd ? 1 : 0);
    if (!n)
        return;
    bool defined = true;
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double h) {
        const double at = rightEnd ? x1 : x0 + offset * h;
        const double f = _f(at);
        const double g = _g(at);
        defined = defined && HasValue(f) && HasValue(g);
        _appendQuad(RyPoint(x0, f), RyPoint(x1, f), RyPoint(x1, g), RyPoint(x0, g));
        signedValue += (f - g) * h;
        area += std::abs(f - g) * h;
    });
    _finishSum(defined);
}

void RyIntegralFunction::_regenerateminmax(RyGraphWidget* page, RyConstantSet* constants, bool maximum)
{
    // No strips against the y axis: the totals stay 0.
    const std::optional<int> n = _sumStrips(page, constants, std::nullopt);
    if (!n)
        return;
    const RyPlane5& plane = page->plane();
    const double h = stripWidth(fromValue, toValue, *n);
    // Every strip is sampled at both ends and at m - 1 inner points, and
    // its extreme refined from the best of them.
    const int m = *n > 0 ? samplesPerStrip(_screenWidth(plane, fromValue, fromValue + h),
                      PixelsPerExtremeSample, _plotExtent(plane))
                         : 0;
    const double step = m > 0 ? h / m : 0.0;
    const size_t count = size_t(m) + 1;
    m_stripX.resize(count);
    m_stripF.resize(count);
    m_stripG.resize(count);
    // A strip starts where the last one ended: its left end's values are
    // the last strip's right end's.
    double endF = *n > 0 ? _f(fromValue) : 0.0;
    double endG = *n > 0 ? _g(fromValue) : 0.0;
    bool defined = true;
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double) {
        m_stripX[0] = x0;
        m_stripF[0] = endF;
        m_stripG[0] = endG;
        double x = x0;
        for (int j = 1; j < m; ++j) {
            x += step;
            m_stripX[size_t(j)] = x;
            m_stripF[size_t(j)] = _f(x);
            m_stripG[size_t(j)] = _g(x);
        }
        endF = _f(x1);
        endG = _g(x1);
        m_stripX[size_t(m)] = x1;
        m_stripF[size_t(m)] = endF;
        m_stripG[size_t(m)] = endG;
        const StripExtreme extreme = _stripExtreme(m, maximum);
        // A strip without an extreme reaches to the undefined number.
        const double top = extreme.found ? extreme.f : UndefinedNumber;
        const double bottom = extreme.found ? extreme.g : 0.0;
        defined = defined && extreme.found;
        _appendQuad(RyPoint(x0, top), RyPoint(x1, top), RyPoint(x1, bottom), RyPoint(x0, bottom));
        signedValue += (top - bottom) * h;
        area += std::abs(top - bottom) * h;
    });
    _finishSum(defined);
}

RyIntegralFunction::StripExtreme RyIntegralFunction::_stripExtreme(int m, bool maximum)
{
    // The search looks for the smallest value of `sign` (f - g); where f or
    // g has no value there is none.
    const double sign = maximum ? -1 : 1;
    const auto signedDifference = [sign](double f, double g) {
        return !HasValue(f) || !HasValue(g) ? std::numeric_limits<double>::infinity() : sign * (f - g);
    };
    const auto value = [&](double x) { return signedDifference(_f(x), _g(x)); };
    const auto sampleValue
        = [&](int j) { return signedDifference(m_stripF[size_t(j)], m_stripG[size_t(j)]); };
    const SampledLeast least = leastNearSamples(value, m_stripX.data(), sampleValue, m + 1,
        ExtremeTolerance * std::abs(m_stripX[size_t(m)] - m_stripX[0]));
    // A strip holding a pole, or without a value, has no extreme.
    StripExtreme extreme;
    if (least.pole || least.value == std::numeric_limits<double>::infinity())
        return extreme;
    extreme.found = true;
    extreme.x = least.x;
    if (least.sample >= 0) {
        extreme.f = m_stripF[size_t(least.sample)];
        extreme.g = m_stripG[size_t(least.sample)];
    } else {
        extreme.f = _f(least.x);
        extreme.g = _g(least.x);
    }
    return extreme;
}

void RyIntegralFunction::_regeneratetrapezium(RyGraphWidget* page, RyConstantSet* constants)
{
    const std::optional<int> n = _sumStrips(page, constants, 0.5);
    if (!n)
        return;
    // Each strip starts at the heights the last one ended at.
    double f0 = *n > 0 ? _f(fromValue) : 0.0;
    double g0 = *n > 0 ? _g(fromValue) : 0.0;
    bool defined = HasValue(f0) && HasValue(g0);
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double h) {
        const double f1 = _f(x1);
        const double g1 = _g(x1);
        defined = defined && HasValue(f1) && HasValue(g1);
        _appendQuad(RyPoint(x0, f0), RyPoint(x1, f1), RyPoint(x1, g1), RyPoint(x0, g0));
        signedValue += (f0 + f1 - g0 - g1) * h / 2;
        area += std::abs(f0 + f1 - g0 - g1) * h / 2;
        f0 = f1;
        g0 = g1;
    });
    _finishSum(defined);
}

void RyIntegralFunction::_regeneratesimpsons(RyGraphWidget* page, RyConstantSet* constants)
{
    const std::optional<int> n = _sumStrips(page, constants, 0.5);
    if (!n)
        return;
    const RyPlane5& plane = page->plane();
    const double h = stripWidth(fromValue, toValue, *n);
    // Outline steps of every strip's parabolas, from the first strip's width.
    const int m = *n > 0 ? samplesPerStrip(_screenWidth(plane, fromValue, fromValue + h),
                      PixelsPerParabolaStep, _plotExtent(plane))
                         : 0;
    const double step = m > 0 ? h / m : 0.0;
    double sum = 0;
    double absoluteSum = 0;
    double f0 = *n > 0 ? _f(fromValue) : 0.0;
    double g0 = *n > 0 ? _g(fromValue) : 0.0;
    RyQuadratic qf;
    RyQuadratic qg;
    bool defined = HasValue(f0) && HasValue(g0);
    forEachStrip(fromValue, toValue, *n, [&](double x0, double x1, double) {
        const double xm = x0 + h / 2;
        const double fm = _f(xm);
        const double f1 = _f(x1);
        const double gm = _g(xm);
        const double g1 = _g(x1);
        for (const double value : { fm, f1, gm, g1 })
            defined = defined && HasValue(value);
        qf.SetThreePoints(x0, f0, xm, fm, x1, f1);
        qg.SetThreePoints(x0, g0, xm, gm, x1, g1);
        QVector<RyPoint>& strip = _appendPolygon(2 * m + 2);
        double x = x0;
        for (int j = 0; j <= m; ++j) {
            strip[j] = RyPoint(x, qf.Fox(x));
            strip[2 * m + 1 - j] = RyPoint(x, qg.Fox(x));
            x += step;
        }
        const double bracket = f0 + 4 * fm + f1 - g0 - 4 * gm - g1;
        sum += bracket;
        absoluteSum += std::abs(bracket);
        f0 = f1;
        g0 = g1;
    });
    signedValue = sum * h / 6;
    area = absoluteSum * h / 6;
    _finishSum(defined);
}

void RyIntegralFunction::_regenerateagainsty(int strips, double where)
{
    double f0 = strips > 0 ? _f(fromValue) : 0.0;
    bool defined = HasValue(f0);
    forEachStrip(fromValue, toValue, strips, [&](double x0, double x1, double) {
        const double f1 = _f(x1);
        defined = defined && HasValue(f1);
        // The band's edge away from the y axis: at the left end, at the right
        // end, or slanting from one end to the other (trapezium, Simpson's).
        const double lowX = where == 1 ? x1 : x0;
        const double highX = where == 0 ? x0 : x1;
        _appendQuad(RyPoint(lowX, f0), RyPoint(highX, f1), RyPoint(0, f1), RyPoint(0, f0));
        const double width = where == 0 ? x0 : where == 1 ? x1 : (x0 + x1) / 2;
        const double contribution = (f1 - f0) * width;
        signedValue += contribution;
        area += std::abs(contribution);
        f0 = f1;
    });
    _finishSum(defined);
}

void RyIntegralFunction::_regenerateRotate(RyGraphWidget* page, RyConstantSet* constants)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _setUndefined();
        _regenpointsfinish();
        _buildSolid(constants);
        return;
    }
    const int n = _sampleCount(plane, againstYAxis ? PixelsPerSolidSampleAgainstY : PixelsPerSolidSample);
    const bool second = !againstYAxis && _hasSecondCurve();
    _sampleCurves(n, second);

    m_profile.resize(size_t(2 * n));
    for (int i = 0; i < n; ++i) {
        const size_t at = size_t(i);
        const double xi = m_sampleX[at];
        const double fi = m_sampleF[at];
        const RyPoint curve = _planePoint(xi, fi);
        const RyPoint back
            = againstYAxis ? _planePoint(0, fi) : _planePoint(xi, second ? m_sampleG[at] : 0.0);
        m_profile[at] = QPointF(curve.x, curve.y);
        m_profile[size_t(2 * n - 1 - i)] = QPointF(back.x, back.y);
    }
    // The totals and the volume from the curves alone, whatever the
    // outline's samples (bounds too close on screen for an outline are
    // measured all the same).
    _exactTotals();
    volumeError = 0;
    if (rotation == 1 || rotation == 2) {
        const Quadrature::Total solid = _volumeOfSolid();
        volume = solid.known() ? solid.value : UndefinedNumber;
        volumeError = solid.known() ? solid.error : 0.0;
    }
    qCDebug(ryDebug) << "volume = " << volume;
    _regenpointsfinish();
    if (renderType != Exact) {
        // A sum is worth what its strips add up to, on a page in 3D as in
        // 2D; the solid and its volume are the region's. Its strips are
        // not drawn in 3D.
        const double solidVolume = volume;
        signedValue = 0;
        area = 0;
        _regenerateMethod(page, constants);
        volume = solidVolume;
        _beginPolygons();
    }
    _buildSolid(constants);
}

Quadrature::Total RyIntegralFunction::_volumeOfSolid()
{
    Quadrature::Total total;
    if (fromValue == toValue)
        return total;
    const auto value = [](double y) { return definedOrZero(y); };
    // In the curve's own frame: u its variable, v its values; turned about
    // the axis of u (1) or of v (2).
    const int turn = _frameRotation();

    if (againstYAxis) {
        // The bands of a curve that runs off have no size (see _exactTotals).
        if (!m_poles.empty()) {
            total.error = std::numeric_limits<double>::infinity();
            return total;
        }
        // Horizontal bands from the axis of values out to the curve, v
        // monotone and u, v of one sign between two splits: discs of radius
        // u about the axis of values, pi u^2 |dv|, shells of radius |v| and
        // length |u| about the axis of the variable, 2 pi |u v| |dv|, each
        // integrated by parts over the part.
        Split start { fromValue, value(_f(fromValue)), false };
        for (size_t k = 0; k <= m_splits.size(); ++k) {
            const Split end = k < m_splits.size() ? Split { m_splits[k].x, value(_f(m_splits[k].x)), false }
                                                  : Split { toValue, value(_f(toValue)), false };
            const double a = start.x;
            const double b = end.x;
            const double va = start.value;
            const double vb = end.value;
            Quadrature::Total part;
            double ends = 0;
            if (turn == 2) {
                part = _partTotal([&](double u) { return 2 * M_PI * u * value(_f(u)); }, start, end);
                ends = M_PI * (b * b * vb - a * a * va);
            } else {
                part = _partTotal(
                    [&](double u) {
                        const double v = value(_f(u));
                        return M_PI * v * v;
                    },
                    start, end);
                ends = M_PI * (b * vb * vb - a * va * va);
            }
            if (!part.known())
                return part;
            total.value += std::abs(ends - part.value);
            total.error += part.error + 4 * std::numeric_limits<double>::epsilon() * std::abs(ends);
            total.magnitude += part.magnitude + std::abs(ends);
            start = end;
        }
        return total;
    }

    // The parts of the exact integral: the bounds, its splits and poles.
    bool poleAtFrom = false;
    bool poleAtTo = false;
    const double spacing = _totalSpacing();
    for (const double pole : m_poles) {
        poleAtFrom = poleAtFrom || Poles::samePole(pole, fromValue, spacing);
        poleAtTo = poleAtTo || Poles::samePole(pole, toValue, spacing);
    }
    const auto overParts = [&](const auto& integrand) {
        Quadrature::Total sum;
        const Split from { fromValue, 0.0, poleAtFrom };
        const Split to { toValue, 0.0, poleAtTo };
        const Split* start = &from;
        for (size_t k = 0; k <= m_splits.size(); ++k) {
            const Split& end = k < m_splits.size() ? m_splits[k] : to;
            sum += _partTotal(integrand, *start, end);
            start = &end;
        }
        sum.value = std::abs(sum.value);
        return sum;
    };

    if (turn == 1) {
        // The cross-section at u: a washer between the two edges of the
        // region when both lie on one side of the axis, the disc of the
        // farther edge when the region reaches across it.
        return overParts([&](double u) {
            const double f = value(_f(u));
            const double g = value(_g(u));
            return f * g >= 0 ? M_PI * std::abs(f * f - g * g) : M_PI * std::max(f * f, g * g);
        });
    }

    // About the axis of values, shells: the region's section at u sweeps a
    // shell of radius |u|.
    const double low = std::min(fromValue, toValue);
    const double high = std::max(fromValue, toValue);
    if (low >= 0 || high <= 0) {
        return overParts(
            [&](double u) { return 2 * M_PI * std::abs(u) * std::abs(value(_f(u)) - value(_g(u))); });
    }
    // Where the region lies on both sides of the axis, the sections at u
    // and -u sweep the same shell, and where they overlap the solid holds
    // that part once: radii from 0 to the farther bound, split at the
    // nearer one and at the poles' distances from the axis.
    const auto section = [&](double u, double& bottom, double& top) {
        if (u < low || u > high)
            return false;
        const double f = value(_f(u));
        const double g = value(_g(u));
        bottom = std::min(f, g);
        top = std::max(f, g);
        return true;
    };
    const auto shell = [&](double r) {
        double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0;
        const bool right = section(r, bottom1, top1);
        const bool left = r > 0 && section(-r, bottom2, top2);
        double height = (right ? top1 - bottom1 : 0.0) + (left ? top2 - bottom2 : 0.0);
        if (right && left)
            height -= std::max(0.0, std::min(top1, top2) - std::max(bottom1, bottom2));
        return 2 * M_PI * r * height;
    };
    const double nearer = std::min(-low, high);
    const double farther = std::max(-low, high);
    std::vector<Split> radii { { 0, 0, false }, { nearer, 0, false }, { farther, 0, false } };
    for (const double pole : m_poles)
        radii.push_back({ std::abs(pole), 0, true });
    std::sort(radii.begin(), radii.end(), [](const Split& a, const Split& b) { return a.x < b.x; });
    // One place once, a pole where any of its copies is one.
    std::vector<Split> places;
    for (const Split& place : radii) {
        if (!places.empty() && Poles::samePole(places.back().x, place.x, spacing))
            places.back().pole = places.back().pole || place.pole;
        else
            places.push_back(place);
    }
    for (size_t k = 1; k < places.size(); ++k)
        total += _partTotal(shell, places[k - 1], places[k]);
    total.value = std::abs(total.value);
    return total;
}

void RyIntegralFunction::_rotateIntegralVectors(RyVector3D& a, RyVector3D& b) const
{
    if (rotation == 1) {
        a.rotateX(SweepStep);
        b.rotateX(SweepStep);
    } else if (rotation == 2) {
        a.rotateY(-SweepStep);
        b.rotateY(-SweepStep);
    }
}

void RyIntegralFunction::_buildSolid(RyConstantSet* constants)
{
    if (!space || !space->options)
        return;
    const bool turned = rotation == 1 || rotation == 2;
    // The sweep follows the constant v, so animating v from 0 to 36 builds
    // the solid; any other value shows it whole.
    int steps = FullSweep;
    if (const RyConstant* v = constants ? constants->constant(QStringLiteral("v")) : nullptr) {
        const double value = v->value();
        if (value >= 0 && value <= FullSweep)
            steps = int(value);
    }
    const QColor c1 = brush.color();
    const QColor c2 = pen.color();
    const int size = int(m_profile.size());
    const int n = size / 2;

    if (turned && size > 0) {
        // Ring j is the outline turned by j steps, each made from the one
        // before by one step, so every corner is turned as often as the
        // sweep has stepped.
        m_rings.resize(size_t(steps + 1) * size_t(size));
        for (int i = 0; i < size; ++i)
            m_rings[size_t(i)] = RyPoint3D(m_profile[size_t(i)].x(), m_profile[size_t(i)].y(), 0);
        for (int j = 1; j <= steps; ++j) {
            const size_t from = size_t(j - 1) * size_t(size);
            const size_t to = from + size_t(size);
            for (int i = 0; i + 1 < size; i += 2) {
                RyVector3D a(m_rings[from + i].x, m_rings[from + i].y, m_rings[from + i].z);
                RyVector3D b(m_rings[from + i + 1].x, m_rings[from + i + 1].y, m_rings[from + i + 1].z);
                _rotateIntegralVectors(a, b);
                m_rings[to + i] = RyPoint3D(a);
                m_rings[to + i + 1] = RyPoint3D(b);
            }
        }
        const auto sweep = [&](int s, int t) {
            for (int j = 0; j < steps; ++j) {
                const RyPoint3D& a = m_rings[size_t(j) * size_t(size) + size_t(s)];
                const RyPoint3D& b = m_rings[size_t(j) * size_t(size) + size_t(t)];
                const RyPoint3D& a1 = m_rings[size_t(j + 1) * size_t(size) + size_t(s)];
                const RyPoint3D& b1 = m_rings[size_t(j + 1) * size_t(size) + size_t(t)];
                auto* cell = space->newElement<Ry3DSurfacePolygon>();
                fillSurfacePolygonFromFunction(cell, space, a, b, b1, a1, 0, 0, c1, nullptr);
                cell->fillColor.setAlpha(c1.alpha());
                cell->edgeColor = c2;
                cell->edgeWidth = pen.widthF();
                cell->highlighted = drawnSelected();
                elements3D.append(cell);
            }
        };
        for (int i = 0; i + 1 < n; ++i)
            sweep(i, i + 1);
        if (showEndCaps)
            sweep(n - 1, n);
        for (int i = n; i + 1 < size; ++i)
            sweep(i, i + 1);
        if (showEndCaps)
            sweep(size - 1, 0);
    }

    if (turned && steps >= FullSweep)
        return;
    // The flat region at the leading edge of an unfinished sweep, or the
    // region itself on a page in 3D, filled with the pen colour.
    auto* face = space->newElement<Ry3DPolygon>();
    face->points.reserve(size);
    double depth = 0;
    for (const QPointF& p : m_profile) {
        RyVector3D w(p.x(), p.y(), 0);
        if (rotation == 1)
            w.rotateX(SweepStep * steps);
        else if (rotation == 2)
            w.rotateY(-SweepStep * steps);
        const RyPoint3D screen = space->S(RyPoint3D(w));
        face->addPoint(screenVertex(screen));
        depth += screen.z;
    }
    // Sorted among the cells of the solid by its mean depth, on the scale
    // of their keys.
    if (size > 0)
        face->depth = 4 * depth / size;
    face->pen.brush = QBrush(c2, Qt::SolidPattern);
    face->pen.setColor(c2);
    face->polygonHighlighted = drawnSelected();
    elements3D.append(face);
}

// Drawing, hit testing and moving.

void RyIntegralFunction::Draw(
    QPainter* painter, RyPlane5* plane, RyConstantSet*, double, bool preview, bool highlight)
{
    if (!valid || !painter)
        return;
    painter->save();
    // Shaded as far as the curves are drawn, never over the axes' ends: the
    // polygons cut beyond the plot, where their outline is clipped away.
    if (plane)
        plane->ClipToPlotArea(painter);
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
        if (drawnSelected())
            outline.setWidth(4);
        painter->setPen(outline.qPen());
        painter->setBrush(brush);
    }
    for (int i = 0; i < shadePolygons.size(); ++i) {
        const QVector<QPointF>& cut = m_laidOut ? m_drawnPolygons.value(i) : QVector<QPointF>();
        const QVector<QPointF>& polygon = cut.isEmpty() ? shadePolygons.at(i) : cut;
        if (!polygon.isEmpty())
            painter->drawPolygon(polygon.constData(), polygon.size(), Qt::OddEvenFill);
    }
    painter->restore();
}

bool RyIntegralFunction::AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane)
{
    if (!valid || !firstCurve)
        return false;
    const double px = pointer.pixelPosition.x();
    const double py = pointer.pixelPosition.y();
    // Only where the area is drawn.
    if (plane) {
        const QPolygonF plot = plane->PlotArea();
        if (!plot.isEmpty() && !plot.containsPoint(QPointF(px, py), Qt::OddEvenFill))
            return false;
    }
    // A region narrower than the pointer's reach along the curve's variable
    // is found as if it were that wide about its middle: the pointer's
    // offset from the middle is shrunk to the region's width.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const QVector<QPointF>& polygon : _hitPolygons()) {
        for (const QPointF& p : polygon) {
            low = std::min(low, m_inY ? p.y() : p.x());
            high = std::max(high, m_inY ? p.y() : p.x());
        }
    }
    const double width = high - low;
    double hx = px;
    double hy = py;
    if (width >= 0 && width < NarrowestReach) {
        const double middle = 0.5 * (low + high);
        double& along = m_inY ? hy : hx;
        along = middle + (along - middle) * (width / NarrowestReach);
    }
    bool inside = false;
    for (const QVector<QPointF>& polygon : _hitPolygons())
        inside ^= oddEvenContains(polygon.constData(), int(polygon.size()), hx, hy);
    return inside;
}

bool RyIntegralFunction::SelectRect(QRect rect)
{
    const auto pixel = [](double v) { return RyToInt(std::trunc(v), INT_MIN); };
    bool inside = true;
    for (const QVector<QPointF>& polygon : _hitPolygons()) {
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
    // Along the curve's variable: the y of a curve x = f(y).
    const double x = m_inY ? to.graphPosition.y : to.graphPosition.x;
    if (std::abs(x - toValue) > std::abs(x - fromValue))
        fromValue = x;
    else
        toValue = x;
    fromText = RyC(fromValue, -1);
    toText = RyC(toValue, -1);
    m_lastInputs.reset();
}

void RyIntegralFunction::MoveBy(double dx, double dy, double)
{
    const double step = m_inY ? dy : dx;
    if (IsSHIFTpressed() || IsCTRLpressed())
        fromValue += step;
    else
        toValue += step;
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
    m_firstRead = nullptr;
    m_secondRead = nullptr;
}

bool RyIntegralFunction::ContainsConstant(QString name) const
{
    return TypedNumberNamesConstant(fromText, name) || TypedNumberNamesConstant(toText, name)
        || TypedNumberNamesConstant(divisions, name);
}

bool RyIntegralFunction::AmIClose3D(RyAllFormatPoint& pointer, RySpace3D*)
{
    const double px = pointer.pixelPosition.x();
    const double py = pointer.pixelPosition.y();
    for (int i = elements3D.size() - 1; i >= 0; --i) {
        const auto [corners, count] = cornersOf(elements3D.at(i));
        if (!oddEvenContains(corners, count, px, py))
            continue;
        qCDebug(ryDebug) << "in 3D rotated volume" << [this] {
            QRect bounds;
            for (const Ry3DElement* element : qAsConst(elements3D)) {
                const auto [points, size] = cornersOf(element);
                for (int k = 0; k < size; ++k)
                    bounds |= QRect(points[k], QSize(1, 1));
            }
            return bounds;
        }();
        return true;
    }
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
