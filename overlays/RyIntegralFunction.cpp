// The integral overlay: its regeneration from the page and the curves it
// reads, the polygons it shades, and how it is drawn, found, moved and
// shown.

#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralParts.h"

#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/Noise.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstantSet.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "plot/Ry3DPolygon.h"
#include "plot/RyPlotCut.h"
#include "plot/SurfaceCells.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace IntegralParts;

namespace
{

// A region is found by the pointer at least this many pixels wide along
// the curve's variable, as a tangent line is within DerivSensitivity on
// either side.
constexpr double NarrowestReach = 6.4;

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

quint64 compileOf(const RyFunction5* function)
{
    return function ? function->compileSerial : 0;
}

} // namespace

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
    valueError = Noise::ofLongSum(area, strips);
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
        // Two branches as near to the other curve's rounding share it: the
        // gaps, of values solved for from the relation, differ by no more
        // than such values round to.
        const bool same = nearest >= 0 && std::abs(gap - nearestGap) <= Noise::ofSolved(gap + nearestGap);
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

double RyIntegralFunction::_sampleF(double x) const
{
    const double f = _f(x);
    return HasValue(f) ? f : m_firstRead->HoleValue(x);
}

double RyIntegralFunction::_sampleG(double x) const
{
    if (!m_secondRead)
        return 0.0;
    const double g = _g(x);
    return HasValue(g) ? g : m_secondRead->HoleValue(x);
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
