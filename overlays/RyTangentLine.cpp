#include "overlays/RyTangentLine.h"

#include "canvas/RyGraphWidget.h"
#include "core/BracketedSearch.h"
#include "core/Geometry.h"
#include "core/LineText.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RefinedDerivative.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyPointMark1.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "function/RyFunction5.h"
#include "function/RyFunctionType.h"
#include "function/RyNumericAnalysis.h"
#include "function/TypedNumberReader.h"
#include "overlays/CurveMeasures.h"
#include "overlays/RyOptionDerivative.h"
#include "plot/RyAxis5.h"
#include "plot/RyPlane5.h"
#include "plot/RyPointOfInterest.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

double DerivSensitivity = std::sqrt(10.0);

namespace
{

const QString RecordTag = QStringLiteral("RyDerivativeFunction");
constexpr qint8 RecordVersion = 5;
constexpr quint8 FirstReadVersion = 2;
constexpr int FirstRyPenVersion = 3;
// The normal of a horizontal tangent: steep enough to look vertical.
constexpr double VerticalSlope = 100000000.0;
// Slopes below this size show as 0 in the line texts (six places).
constexpr double HorizontalSlope = 0.5e-6;
// A relation's partial derivatives are both 0, to the digits they are known
// to, where each changes the relation over a first step of the derivative by
// less than this part of the relation's size there: a crossing of branches
// or a cusp.
constexpr double SingularPartial = 1e-7;
// The point search starts this part of the heights' scale away from the
// height it looks near, and gives up this many of them away.
constexpr double FirstSearchStep = 1e-10;
// The spacings of doubles either side of a tangent's x within which the
// branches of a curve solved with plus-minus signs are read where they have
// no value at x itself: the rounding of a typed place and of the branches'
// own domain.
constexpr int BranchReach = 64;
constexpr double FarthestSearch = 1e8;
// Each step of the point search is this many times the last, and it takes
// this many at most.
constexpr double SearchGrowth = 1.5;
constexpr int MostSearchSteps = 120;
// A refined root of the gap is taken where the gap there is below this part
// of the gaps at the ends of the step it was found in.
constexpr double RootShare = 1e-6;
// Side of the right-angle mark, in pixels.
constexpr double RightAngleSide = 10.0;

// The equation notation of a line from its slope and intercept as written:
// with places asked (0 or more) as a reader writes it ("y = -2x - 3",
// "y = x + 3", "y = 3"); with places -1, the stored texts that records and
// tips keep, "y = 2x -3" and "y = 2x+ 3", whose sign is read from the
// written intercept, so that a tiny negative one written as "0" still gets
// its plus.
QString lineText(const QString& slope, const QString& written, int places)
{
    if (places >= 0)
        return LineEquationText(slope, written);
    QString text = QStringLiteral("y = ") + slope + QLatin1Char('x');
    if (written.startsWith(QLatin1Char('-')))
        text += QLatin1Char(' ') + written;
    else
        text += QStringLiteral("+ ") + written;
    return text;
}

// A slope in the equation notation: its number, or the word "Undefined" in
// quotation marks where there is none, which the notation shows as a word
// (unquoted, its d would read as the constant d and its e as the number e).
QString slopeText(double slope, int places)
{
    const QString text = ResultText(slope, places);
    return HasValue(slope) ? text : QLatin1Char('"') + text + QLatin1Char('"');
}

// "x = 2": the equation notation of a vertical line, and "y = 3" of a
// horizontal one drawn as such, from its height as written.
QString verticalLineText(double x, int places)
{
    return QStringLiteral("x = ") + RyC(x, places);
}

QString horizontalLineText(const QString& y)
{
    return QStringLiteral("y = ") + y;
}

// Of two heights found (either may be UndefinedNumber), the one nearer to
// `near`; `first` where they are as near.
double nearerOf(double near, double first, double second)
{
    if (!HasValue(first))
        return second;
    if (!HasValue(second))
        return first;
    return std::abs(second - near) < std::abs(first - near) ? second : first;
}

// The ends of a part of a line on the plot, found (`found`) in `line`.
// False (ends unchanged) when there was none.
bool takeEnds(bool found, const QLineF& line, RyPoint& start, RyPoint& end)
{
    if (!found)
        return false;
    start = line.p1();
    end = line.p2();
    return true;
}

// The two screen ends of the part of the line y = m x + b on the plane's
// plot. False (ends unchanged) when no part of it is.
bool lineEnds(const RyPlane5& plane, double m, double b, RyPoint& start, RyPoint& end)
{
    QLineF line;
    return takeEnds(plane.PlotLine(m, b, line), line, start, end);
}

// The same for the vertical line through x, straight on any axes.
bool verticalLineEnds(const RyPlane5& plane, double x, RyPoint& start, RyPoint& end)
{
    QLineF line;
    return plane.yAxis
        && takeEnds(
            plane.PlotSegment(RyPoint(x, plane.yAxis->drawMin()), RyPoint(x, plane.yAxis->drawMax()), line),
            line, start, end);
}

void drawSegment(QPainter* painter, RyPoint a, RyPoint b)
{
    painter->drawLine(a.toQPointF(), b.toQPointF());
}

// Samples of a line bent by a logarithmic axis, per axis: enough for a
// smooth bend at any page size, few enough to draw at every paint.
constexpr int BentLineSamples = 128;

bool bentByAxes(const RyPlane5& plane)
{
    return plane.xAxis && plane.yAxis && (plane.xAxis->logScale || plane.yAxis->logScale);
}

// The value of the axis at the fraction q (0 at its start, 1 at its end).
double valueAtFraction(const RyAxis5& axis, double q)
{
    return axis.L((axis.start + (axis.end - axis.start) * q).toQPointF());
}

// The screen path of the line y = m x + b over the part of it that lies in
// the plane's drawing ranges; empty when no part does. On a logarithmic
// axis the line is no longer straight: it is sampled evenly along both axes
// (so that its steep and its flat stretches are both smooth) and through
// `through`, the x of the touching point, so that it meets the curve there.
QPolygonF bentLinePath(const RyPlane5& plane, double m, double b, double through)
{
    if (!std::isfinite(m) || !std::isfinite(b))
        return QPolygonF();
    const RyAxis5& xAxis = *plane.xAxis;
    const RyAxis5& yAxis = *plane.yAxis;
    double low = plane.xMin();
    double high = xAxis.drawMax();
    const double bottom = yAxis.drawMin();
    const double top = yAxis.drawMax();
    if (m != 0) {
        const double first = (bottom - b) / m;
        const double second = (top - b) / m;
        low = std::max(low, std::min(first, second));
        high = std::min(high, std::max(first, second));
    } else if (!(bottom <= b && b <= top)) {
        return QPolygonF();
    }
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high))
        return QPolygonF();

    std::vector<double> xs { low, high };
    if (low < through && through < high)
        xs.push_back(through);
    const auto sampleAlong = [&xs](const RyAxis5& axis, double from, double to, auto toX) {
        const double q0 = axis.R(from);
        const double q1 = axis.R(to);
        for (int i = 1; i < BentLineSamples; ++i)
            xs.push_back(toX(valueAtFraction(axis, q0 + (q1 - q0) * i / BentLineSamples)));
    };
    sampleAlong(xAxis, low, high, [](double x) { return x; });
    if (m != 0)
        sampleAlong(yAxis, m * low + b, m * high + b, [m, b](double y) { return (y - b) / m; });
    std::sort(xs.begin(), xs.end());

    QPolygonF path;
    path.reserve(int(xs.size()));
    for (double x : xs) {
        if (!(low <= x && x <= high))
            continue;
        const QPointF p = plane.SBeyond(RyPoint(x, m * x + b)).toQPointF();
        if (path.isEmpty() || path.last() != p)
            path << p;
    }
    return path.size() >= 2 ? path : QPolygonF();
}

// The screen direction of the line y = m x + b where it passes x, as drawn
// through the plane's mapping.
RyVector directionAt(const RyPlane5& plane, double m, double b, double x)
{
    const double h = 1e-6 * std::max(1.0, std::abs(x));
    return plane.SBeyond(RyPoint(x + h, m * (x + h) + b)) - plane.SBeyond(RyPoint(x - h, m * (x - h) + b));
}

QPolygonF segmentPath(RyPoint start, RyPoint end)
{
    QPolygonF path;
    path << start.toQPointF() << end.toQPointF();
    return path;
}

void drawPath(QPainter* painter, const QPolygonF& path)
{
    if (path.size() == 2)
        painter->drawLine(path[0], path[1]);
    else
        painter->drawPolyline(path);
}

// The line pen of a drawing: the creation tool's dashed dark red, the thin
// snow outline, and a selected line at least 2 points and twice as wide.
// `weight` is then the selected width, 1 otherwise.
RyPen drawingPen(const RyPen& pen, bool provisional, bool outline, bool selected, double& weight)
{
    RyPen drawn = pen;
    if (provisional)
        SetRyPen(drawn, Qt::DashLine, 0.5, QColor(150, 0, 0), -1);
    if (outline)
        SetRyPen(drawn, Qt::SolidLine, 0.25, QColor(QStringLiteral("snow")), -1);
    weight = 1;
    if (selected) {
        drawn.setWidthF(std::max(2.0, 2 * drawn.widthF()));
        weight = drawn.widthF();
    }
    return drawn;
}

// The stored fields of one tangent, the same in every layout; a plain value,
// so that a reader fills a copy and the tangent takes it only when the
// record was read whole.
struct StoredTangent {
    RyPoint touchingPoint;
    RyPoint secondPoint;
    RyPoint tangentStart;
    RyPoint tangentEnd;
    qint32 functionIndex = -1;
    double slope = 0;
    double intercept = 0;
    QString derivativeText;
    QString tangentLineText;
    QString xText;
    QString deltaText;
    RyPen tangentPen;
    qint32 kind = 0;
    RyPoint normalStart;
    RyPoint normalEnd;
    double normalSlope = 0;
    double normalIntercept = 0;
    QString normalLineText;
    RyPen normalPen;
    bool showTangent = true;
    bool showNormal = false;
    bool rightAngleMark = true;
};

template <typename Point, typename Fields> void point(Point& p, Fields& f)
{
    f.real(p.x);
    f.real(p.y);
}

// Data stream, versions 2 to 5: the normal from version 4, the display
// flags from version 5. The archive of the second-oldest generation holds
// the fields of version 3, the pen as its plain pen record.
const auto visitRecord = [](auto& o, auto& f) {
    point(o.touchingPoint, f);
    point(o.secondPoint, f);
    point(o.tangentStart, f);
    point(o.tangentEnd, f);
    f.integer(o.functionIndex);
    f.real(o.slope);
    f.real(o.intercept);
    f.text(o.derivativeText);
    f.text(o.tangentLineText);
    f.text(o.xText);
    f.text(o.deltaText);
    f.plainPen(o.tangentPen);
    f.integer(o.kind);
    if (f.holds(4, INT_MAX)) {
        point(o.normalStart, f);
        point(o.normalEnd, f);
        f.real(o.normalSlope);
        f.real(o.normalIntercept);
        f.text(o.normalLineText);
        f.pen(o.normalPen);
    }
    if (f.holds(5, INT_MAX)) {
        f.flag(o.showTangent);
        f.flag(o.showNormal);
        f.flag(o.rightAngleMark);
    }
};

// The oldest archive: tangents only, no second point and no width.
const auto visitV3 = [](StoredTangent& o, RyRecordFieldReader& f) {
    point(o.touchingPoint, f);
    o.secondPoint = o.touchingPoint;
    point(o.tangentStart, f);
    point(o.tangentEnd, f);
    f.integer(o.functionIndex);
    f.real(o.slope);
    f.real(o.intercept);
    f.text(o.derivativeText);
    f.text(o.tangentLineText);
    f.text(o.xText);
    f.pen(o.tangentPen);
    o.kind = 0;
};

// Copies the stored fields between a tangent and its record's fields, which
// share their names, in either direction.
template <typename To, typename From> void copyStoredFields(To& to, const From& from)
{
    to.touchingPoint = from.touchingPoint;
    to.secondPoint = from.secondPoint;
    to.tangentStart = from.tangentStart;
    to.tangentEnd = from.tangentEnd;
    to.functionIndex = from.functionIndex;
    to.slope = from.slope;
    to.intercept = from.intercept;
    to.derivativeText = from.derivativeText;
    to.tangentLineText = from.tangentLineText;
    to.xText = from.xText;
    to.deltaText = from.deltaText;
    to.tangentPen = from.tangentPen;
    to.kind = from.kind;
    to.normalStart = from.normalStart;
    to.normalEnd = from.normalEnd;
    to.normalSlope = from.normalSlope;
    to.normalIntercept = from.normalIntercept;
    to.normalLineText = from.normalLineText;
    to.normalPen = from.normalPen;
    to.showTangent = from.showTangent;
    to.showNormal = from.showNormal;
    to.rightAngleMark = from.rightAngleMark;
}

StoredTangent storedFields(const RyTangentLine& tangent)
{
    StoredTangent fields;
    copyStoredFields(fields, tangent);
    return fields;
}

} // namespace

RyTangentLine::RyTangentLine()
    : normalPen(tangentPen)
{
}

RyTangentLine::RyTangentLine(const RyOptionDerivative& look)
    : tangentPen(look.pen)
    , normalPen(look.pen)
    , kind(look.kind)
{
}

RyTangentLine::RyTangentLine(const RyTangentLine& other)
    : RyGraphOverlay()
{
    *this = other;
}

RyTangentLine& RyTangentLine::operator=(const RyTangentLine& other)
{
    if (this == &other)
        return *this;
    functionIndex = other.functionIndex;
    derivativeText = other.derivativeText;
    touchingPoint = other.touchingPoint;
    secondPoint = other.secondPoint;
    xText = other.xText;
    deltaText = other.deltaText;
    tangentLineText = other.tangentLineText;
    normalLineText = other.normalLineText;
    tangentPen = other.tangentPen;
    selected = other.selected;
    slope = other.slope;
    intercept = other.intercept;
    normalSlope = other.normalSlope;
    normalIntercept = other.normalIntercept;
    vertical = other.vertical;
    kind = other.kind;
    showTangent = other.showTangent;
    showNormal = other.showNormal;
    rightAngleMark = other.rightAngleMark;
    normalPen = other.normalPen;
    // The other's function belongs to its own page, which may be gone before
    // this copy is regenerated.
    function = nullptr;
    m_hasEvaluated = false;
    m_textsEvaluated = false;
    return *this;
}

bool RyTangentLine::EvaluationKey::operator==(const EvaluationKey& o) const
{
    return xText == o.xText && deltaText == o.deltaText && kind == o.kind && function == o.function
        && compiled == o.compiled && entered == o.entered && angleSystem == o.angleSystem
        && withConstants == o.withConstants && constantValues == o.constantValues
        && decimalPoint == o.decimalPoint
        && (nearHeight == o.nearHeight || (std::isnan(nearHeight) && std::isnan(o.nearHeight)));
}

RyTangentLine::EvaluationKey RyTangentLine::_evaluationKey(RyConstantSet* constants) const
{
    EvaluationKey key;
    key.xText = xText;
    key.deltaText = deltaText;
    key.kind = kind;
    key.function = function;
    if (function) {
        if (function->activeExec)
            key.compiled = function->activeExec->execs;
        key.entered = function->options.Entered;
        if (function->plane)
            key.angleSystem = function->plane->AngleSystem();
    }
    key.withConstants = constants != nullptr;
    if (constants) {
        for (int i = 0; i < RyConstantSet::ConstantCount; ++i) {
            const RyConstant* constant = constants->constant(i);
            key.constantValues.append(constant ? constant->valueText() : QString());
        }
    }
    key.decimalPoint = QLocale().decimalPoint();
    if (_findsPointNear())
        key.nearHeight = touchingPoint.y;
    return key;
}

bool RyTangentLine::_findsPointNear() const
{
    const CurveForm form = _curveForm();
    return form == CurveInY || form == RelationCurve
        || (form == ExplicitCurve && function->execArrays.size() > 1);
}

int RyTangentLine::_nearestBranch(double x, double near) const
{
    if (!function || function->execArrays.size() <= 1 || !HasValue(x))
        return -1;
    if (!HasValue(near))
        near = 0;
    int nearest = -1;
    double distance = 0;
    for (int i = 0; i < function->execArrays.size(); ++i) {
        const double y = function->FoxOf(i, x, SoftUndefinedNumber).y;
        if (HasValue(y) && (nearest < 0 || std::abs(y - near) < distance)) {
            nearest = i;
            distance = std::abs(y - near);
        }
    }
    return nearest;
}

double RyTangentLine::_branchesPlace(double x) const
{
    if (!function || function->execArrays.size() <= 1 || !HasValue(x))
        return x;
    const auto anyValue = [this](double at) {
        for (int i = 0; i < function->execArrays.size(); ++i)
            if (HasValue(function->FoxOf(i, at, SoftUndefinedNumber).y))
                return true;
        return false;
    };
    if (anyValue(x))
        return x;
    double below = x;
    double above = x;
    for (int k = 0; k < BranchReach; ++k) {
        below = std::nextafter(below, -std::numeric_limits<double>::infinity());
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        if (anyValue(below))
            return below;
        if (anyValue(above))
            return above;
    }
    return x;
}

double RyTangentLine::_branchValue(double at) const
{
    return m_branch >= 0 ? function->FoxOf(m_branch, at, SoftUndefinedNumber).y
                         : function->Fox(at, SoftUndefinedNumber).y;
}

double RyTangentLine::_branchSlope(
    double at, bool& vertical, double& knownTo, RefinedDerivative::Bend* bend) const
{
    knownTo = 0;
    double slope = 0;
    const RefinedDerivative::Outcome found = RefinedDerivative::fromScale(
        [this](double t) { return _branchValue(t); }, [](double v) { return HasValue(v); }, at, slope,
        RyNumericAnalysis(*function).FirstSlopeStepAt(at), &knownTo, bend);
    vertical = found == RefinedDerivative::Vertical;
    return found == RefinedDerivative::Slope ? slope : UndefinedNumber;
}

double RyTangentLine::_pointOnBranches(double x, double near)
{
    m_branch = -1;
    if (function->execArrays.size() <= 1)
        return _pointOnCurve(x, near);
    // Each branch x = f(y) holds its own points at x (x = ±√(e^y − y) one
    // on each side): the one nearest the height looked near.
    int nearest = -1;
    double found = UndefinedNumber;
    for (int i = 0; i < function->execArrays.size(); ++i) {
        m_branch = i;
        const double y = _pointOnCurve(x, near);
        if (HasValue(y) && (nearest < 0 || std::abs(y - near) < std::abs(found - near))) {
            nearest = i;
            found = y;
        }
    }
    m_branch = nearest;
    return found;
}

RyTangentLine::CurveForm RyTangentLine::_formOf(const RyFunction5* function)
{
    if (!function)
        return NoCurve;
    const RyFunctionType type = function->components.GetType();
    if (!takesMeasure(RyCurveMeasure::Tangent, type))
        return NoCurve;
    switch (type) {
    case FT_CARTESIAN:
        return ExplicitCurve;
    case FT_INVERSE:
        return CurveInY;
    case FT_RELATION:
        return RelationCurve;
    default:
        return NoCurve;
    }
}

double RyTangentLine::_curveGap(double x, double y) const
{
    if (!HasValue(x) || !HasValue(y))
        return UndefinedNumber;
    if (m_branchesJoined) {
        // The product of y - f(x) over the branches, 0 on each of them.
        double product = 1;
        for (int i = 0; i < function->execArrays.size(); ++i) {
            const double f = function->FoxOf(i, x, SoftUndefinedNumber).y;
            if (!HasValue(f))
                return UndefinedNumber;
            product *= y - f;
        }
        return product;
    }
    if (_curveForm() == RelationCurve)
        return function->RelationValue(RyPoint(x, y));
    // x = f(y): the array reads the y it is handed as its x.
    const double f = _branchValue(y);
    return HasValue(f) ? x - f : UndefinedNumber;
}

double RyTangentLine::_heightScale(double near) const
{
    // The heights of the page the point is looked for on, or of the point
    // itself where that lies beyond them; 1 only where there are none.
    double scale = std::abs(near);
    if (function && function->plane && function->plane->yAxis) {
        const RyAxis5& axis = *function->plane->yAxis;
        const double span = std::abs(axis.drawMax() - axis.drawMin());
        if (std::isfinite(span))
            scale = std::max(scale, span);
    }
    return scale > 0 ? scale : 1.0;
}

// One side of the outward search for the curve's point at an x: the last
// height looked at and its gap, and the ones a step before.
struct RyTangentLine::SearchSide {
    double y;
    double gap;
    double yBefore;
    double gapBefore = UndefinedNumber;
};

double RyTangentLine::_pointOnCurve(double x, double near) const
{
    if (!HasValue(x))
        return UndefinedNumber;
    if (!HasValue(near))
        near = 0;
    const double g0 = _curveGap(x, near);
    if (g0 == 0)
        return near;
    // Outward from `near` on both sides, each step a half larger than the
    // last, from a hair's breadth of the page's heights to far beyond any
    // plot: the nearest point either side finds first.
    const double scale = _heightScale(near);
    SearchSide below { near, g0, near };
    SearchSide above { near, g0, near };
    double step = FirstSearchStep * scale;
    for (int k = 0; k < MostSearchSteps && step < FarthestSearch * scale; ++k, step *= SearchGrowth) {
        const double fromBelow = _searchStep(x, below, near - step, k > 0);
        const double fromAbove = _searchStep(x, above, near + step, k > 0);
        const double best = nearerOf(near, fromBelow, fromAbove);
        // |gap| least at the height looked near, within the first step.
        if (k == 0 && !HasValue(best) && _leastAtNear(x, near, g0, below.gap, above.gap))
            return near;
        // A root within the first step is the height looked near, to the
        // search's resolution: a second search from the height found keeps
        // it.
        if (HasValue(best))
            return k == 0 ? near : best;
    }
    return UndefinedNumber;
}

double RyTangentLine::_searchStep(double x, SearchSide& side, double y, bool stepped) const
{
    const double g = _curveGap(x, y);
    double found = UndefinedNumber;
    if (HasValue(g) && HasValue(side.gap) && (g > 0) != (side.gap > 0)) {
        found = g == 0 ? y : _rootBetween(x, side.y, side.gap, y, g);
    } else if (stepped && HasValue(g) && HasValue(side.gap) && HasValue(side.gapBefore)
        && std::abs(side.gap) < std::abs(side.gapBefore) && std::abs(side.gap) <= std::abs(g)) {
        // |gap| fell to side.y and rises again beyond it.
        found = _touchingBetween(x, side.yBefore, y, side.y);
    }
    side.gapBefore = side.gap;
    side.yBefore = side.y;
    side.gap = g;
    side.y = y;
    return found;
}

bool RyTangentLine::_leastAtNear(double x, double near, double g0, double gBelow, double gAbove) const
{
    return HasValue(gBelow) && HasValue(gAbove) && std::abs(g0) <= std::abs(gBelow)
        && std::abs(g0) <= std::abs(gAbove) && _touches(x, near, std::abs(g0));
}

double RyTangentLine::_rootBetween(double x, double a, double ga, double b, double gb) const
{
    const auto gap = [this, x](double y) { return _curveGap(x, y); };
    const double root = bracketedRoot(gap, a, ga, b, gb);
    const double g = gap(root);
    if (!HasValue(g))
        return UndefinedNumber;
    if (std::abs(g) <= RootShare * std::max(std::abs(ga), std::abs(gb)))
        return root;
    // Ends so close to the root that their gaps are near its rounding tell
    // little: the gap comes to 0 at a root, falling with the distance to
    // it, while across a jump or a pole it keeps its size or grows.
    const double wide = std::abs(b - a) / 4;
    const double far = std::max(std::abs(gap(root - wide)), std::abs(gap(root + wide)));
    const double close = std::max(std::abs(gap(root - wide / 16)), std::abs(gap(root + wide / 16)));
    return HasValue(far) && HasValue(close) && close <= far / 4 ? root : UndefinedNumber;
}

double RyTangentLine::_touchingBetween(double x, double a, double b, double m) const
{
    const auto size = [this, x](double y) {
        const double g = _curveGap(x, y);
        return HasValue(g) ? std::abs(g) : std::numeric_limits<double>::infinity();
    };
    const BracketedMinimum least = bracketedMinimum(size, std::min(a, b), std::max(a, b), m, size(m), 0);
    return _touches(x, least.x, least.value) ? least.x : UndefinedNumber;
}

bool RyTangentLine::_touches(double x, double y, double miss) const
{
    // The gap a first step of the derivative away along x, where it moves
    // by its slope along x: a miss within SingularPartial of that is the
    // curve's point at x, to far more places than are shown.
    const double step = RefinedDerivative::FirstStep * std::max(1.0, std::abs(x));
    double across = 0;
    for (const double side : { -1.0, 1.0 }) {
        const double g = _curveGap(x + side * step, y);
        if (HasValue(g))
            across = std::max(across, std::abs(g));
    }
    return across > 0 && std::isfinite(across) && miss <= SingularPartial * across;
}

double RyTangentLine::_slopeOnCurve(double x, double y, bool& vertical, double& knownTo) const
{
    vertical = false;
    knownTo = 0;
    const auto defined = [](double v) { return HasValue(v); };
    if (_curveForm() == CurveInY) {
        // dx/dy of x = f(y), its reciprocal the slope: 0 where f climbs to
        // an infinity, a vertical tangent where f' is 0 to the places shown.
        bool steep = false;
        double dxdyKnownTo = 0;
        const double dxdy = _branchSlope(y, steep, dxdyKnownTo);
        if (steep)
            return 0;
        if (!HasValue(dxdy))
            return UndefinedNumber;
        if (std::abs(dxdy) < HorizontalSlope) {
            vertical = true;
            return UndefinedNumber;
        }
        knownTo = dxdyKnownTo / (dxdy * dxdy);
        return 1 / dxdy;
    }
    // -F_x / F_y, each partial right to about ten digits. The relation is
    // measured in its own size about the point, the largest of its values
    // a first step of the derivative away along either axis: a relation and
    // its multiples get the same tangent.
    const double stepX = RefinedDerivative::FirstStep * std::max(1.0, std::abs(x));
    const double stepY = RefinedDerivative::FirstStep * std::max(1.0, std::abs(y));
    double size = 0;
    for (const RyPoint& p :
        { RyPoint(x - stepX, y), RyPoint(x + stepX, y), RyPoint(x, y - stepY), RyPoint(x, y + stepY) }) {
        const double v = _curveGap(p.x, p.y);
        if (HasValue(v))
            size = std::max(size, std::abs(v));
    }
    if (!(size > 0) || !std::isfinite(size))
        return UndefinedNumber;
    double fx = 0;
    double fy = 0;
    // In parts of the size, where the gap has a value at all.
    const auto inSize = [size](double g) { return HasValue(g) ? g / size : UndefinedNumber; };
    const auto alongX = [this, y, &inSize](double t) { return inSize(_curveGap(t, y)); };
    const auto alongY = [this, x, &inSize](double t) { return inSize(_curveGap(x, t)); };
    double fxKnownTo = 0;
    double fyKnownTo = 0;
    if (RefinedDerivative::at(alongX, defined, x, fx, 0, &fxKnownTo) != RefinedDerivative::Slope
        || RefinedDerivative::at(alongY, defined, y, fy, 0, &fyKnownTo) != RefinedDerivative::Slope)
        return UndefinedNumber;
    // F_y is 0 (to the digits the partials are known to) where the curve
    // stands upright; both are at a point where branches cross or the curve
    // has a cusp, which has no one tangent. A slope that steep would be the
    // rounding of the partials, not the curve's: the vertical line through
    // a touching x typed as 2√3 touches the curve there.
    if (std::abs(fx) * stepX <= SingularPartial && std::abs(fy) * stepY <= SingularPartial)
        return UndefinedNumber;
    if (std::abs(fy) * stepY <= SingularPartial || std::abs(fy) <= 1e-10 * std::abs(fx)) {
        vertical = true;
        return UndefinedNumber;
    }
    // The quotient's error, the parts of both partials' errors.
    knownTo = std::abs(fx / fy) * (fxKnownTo / std::abs(fx) + fyKnownTo / std::abs(fy));
    if (!std::isfinite(knownTo))
        knownTo = 0;
    return -fx / fy;
}

double RyTangentLine::_heightKnownTo(double at, double value) const
{
    if (!HasValue(value))
        return 0;
    // A value read from the curve's expression carries the jitter its
    // neighbours show; one found by a search of a relation or of x = f(y)
    // the rounding of the few values it was read from.
    const double rounding = Noise::ofValues(value, value, 1);
    if (_curveForm() != ExplicitCurve || !HasValue(at))
        return rounding;
    const double jitter = Noise::jitterAt([this](double t) { return _branchValue(t); }, at, value, 1, 0);
    return std::isfinite(jitter) ? std::max(rounding, jitter) : rounding;
}

double RyTangentLine::_heightAt(double x, double near) const
{
    switch (_curveForm()) {
    case ExplicitCurve:
        return _branchValue(x);
    case CurveInY:
    case RelationCurve:
        return _pointOnCurve(x, near);
    case NoCurve:
        break;
    }
    return UndefinedNumber;
}

void RyTangentLine::RegenerateStrings(RyConstantSet* constants)
{
    if (!function)
        return;
    // In the angle unit the function is evaluated in.
    const RyAngleSystem angles = AngleSystemOf(function->plane);
    const double near = touchingPoint.y;
    const double readAt = _placeTouchingPoint(_touchingX(constants, angles), near);
    m_functionText = function->GetEnteredString(constants);
    m_valuesShown = constants != nullptr;
    m_namesHeight = _findsPointNear();
    m_delta = UndefinedNumber;
    m_derivativeForm = kind == 0 || kind == 1 ? TangentForm : KeptForm;
    vertical = false;
    m_slopeKnownTo = 0;
    if (kind == 0)
        _takeTangentSlope(readAt, near);
    else if (kind == 1)
        _takeSecantSlope(readAt, TypedNumberValue(deltaText, constants, angles));
    else
        m_placeRemainder = 0;
    _takeLines();
    _storeTexts();
}

double RyTangentLine::_touchingX(RyConstantSet* constants, RyAngleSystem angles)
{
    const TypedNumberReading typed = ReadTypedNumber(xText, constants, angles);
    const double x = typed.value;
    m_placeRemainder = HasValue(x) ? typed.remainder : 0;
    // The tool places a tangent at a point of the curve (a vertex at √3) and
    // names its x to the places shown: where the text is that name of the
    // point's x, the point's own x is read, not the rounded one beside it;
    // unless the point lies within the rounding of the place the text
    // names (a tenth of the grid's step far from 0, computed with a
    // rounding of its own), which is then the place.
    if (HasValue(touchingPoint.x) && x != touchingPoint.x && xText == RyC(touchingPoint.x, -1)
        && !(std::abs(touchingPoint.x - x) <= Noise::placeRounding(x, 1))) {
        m_placeRemainder = 0;
        return touchingPoint.x;
    }
    return x;
}

double RyTangentLine::_placeTouchingPoint(double x, double near)
{
    const CurveForm form = _curveForm();
    m_branchesJoined = false;
    // The place the curve is read at: x, or on a curve of several branches
    // the nearest place within the rounding of x where they have values.
    const double readAt = form == ExplicitCurve ? _branchesPlace(x) : x;
    m_branch = form == ExplicitCurve ? _nearestBranch(readAt, near) : -1;
    touchingPoint = RyPoint(x, form == CurveInY ? _pointOnBranches(x, near) : _heightAt(readAt, near));
    m_heightKnownTo = _heightKnownTo(readAt, touchingPoint.y);
    return readAt;
}

double RyTangentLine::_slopeAtPoint(double readAt, RefinedDerivative::Bend* bend)
{
    return _curveForm() == ExplicitCurve
        ? _branchSlope(readAt, vertical, m_slopeKnownTo, bend)
        : _slopeOnCurve(touchingPoint.x, touchingPoint.y, vertical, m_slopeKnownTo);
}

void RyTangentLine::_moveToThePlaceTyped(const RefinedDerivative::Bend& bend)
{
    // The touching x typed lies a remainder beside the double it was read
    // at (10⁹ + 1.3 lies 4.8·10⁻⁸ from it), which the intercept y - m·x
    // multiplies by x times the curve's bend: the point and the slope are
    // carried over that remainder by the slope and the bend there, and
    // are known as far as the bend is.
    const double d = m_placeRemainder;
    if (d == 0 || _curveForm() != ExplicitCurve || !HasValue(slope) || !HasValue(touchingPoint.y)
        || !std::isfinite(bend.error)) {
        m_placeRemainder = 0;
        return;
    }
    touchingPoint.y += slope * d + bend.value * d * d / 2;
    m_heightKnownTo += std::abs(d) * m_slopeKnownTo;
    slope += bend.value * d;
    m_slopeKnownTo += std::abs(d) * bend.error;
}

void RyTangentLine::_takeTangentSlope(double readAt, double near)
{
    RefinedDerivative::Bend bend;
    slope = _slopeAtPoint(readAt, &bend);
    _moveToThePlaceTyped(bend);
    // Where the branches of a curve solved with plus-minus signs meet (x² +
    // 4y² = 16 at 4, where y = ±√(16 − x²)/2 ends), no branch has a slope:
    // the curve they make together, read as the relation that each of them
    // holds, stands upright there.
    if (_curveForm() != ExplicitCurve || function->execArrays.size() <= 1 || HasValue(slope) || vertical)
        return;
    m_branchesJoined = true;
    const double y = touchingPoint.y;
    const double joined = _pointOnCurve(readAt, HasValue(y) ? y : near);
    bool upright = false;
    double ignored = 0;
    if (HasValue(joined))
        _slopeOnCurve(readAt, joined, upright, ignored);
    m_branchesJoined = upright;
    if (upright) {
        touchingPoint.y = joined;
        m_heightKnownTo = _heightKnownTo(UndefinedNumber, joined);
        vertical = true;
    }
}

void RyTangentLine::_takeSecantSlope(double readAt, double delta)
{
    m_delta = delta;
    const double x = touchingPoint.x;
    const double y = touchingPoint.y;
    const double secondX = HasValue(x) && HasValue(m_delta) ? x + m_delta : UndefinedNumber;
    secondPoint = RyPoint(secondX, _heightAt(secondX, y));
    const double width = secondX - x;
    if (width == 0) {
        RefinedDerivative::Bend bend;
        slope = _slopeAtPoint(readAt, &bend);
        _moveToThePlaceTyped(bend);
        return;
    }
    // A secant's two points are read at the doubles of their places.
    m_placeRemainder = 0;
    slope = (secondPoint.y - y) / width;
    m_slopeKnownTo = (m_heightKnownTo + _heightKnownTo(secondX, secondPoint.y)) / std::abs(width);
    m_derivativeForm = SecantForm;
}

void RyTangentLine::_takeLines()
{
    const double x = touchingPoint.x;
    const double y = touchingPoint.y;
    // Without a value at the point, or a slope there (a corner, a jump, a
    // vertical tangent at the end of a domain), there is no line to draw or
    // name; nor on an entry that is no curve of x or y.
    m_hasLine = _curveForm() != NoCurve && HasValue(x) && HasValue(y) && (HasValue(slope) || vertical)
        && (kind != 1 || HasValue(secondPoint.y) || !hasWidth());
    if (!m_hasLine) {
        vertical = false;
        slope = intercept = normalSlope = normalIntercept = UndefinedNumber;
    } else if (vertical) {
        slope = intercept = UndefinedNumber;
        normalSlope = 0;
        normalIntercept = y;
    } else {
        // A tangent whose slope shows as 0 is horizontal, and its normal
        // the vertical line through the touching point. At the place typed,
        // a remainder beside x.
        normalSlope = _horizontal() ? VerticalSlope : -1 / slope;
        intercept = y - slope * x - slope * m_placeRemainder;
        normalIntercept = y - normalSlope * x - normalSlope * m_placeRemainder;
    }
}

void RyTangentLine::_storeTexts()
{
    m_textsEvaluated = true;
    xDisplayText = m_valuesShown ? ResultText(touchingPoint.x, -1) : xText;
    if (kind == 1)
        deltaDisplayText = m_valuesShown ? ResultText(m_delta, -1) : deltaText;
    const Texts texts = textsAt(-1);
    if (m_derivativeForm != KeptForm || !m_hasLine)
        derivativeText = texts.derivative;
    tangentLineText = texts.tangentLine;
    normalLineText = texts.normalLine;
}

QString RyTangentLine::noLineReason() const
{
    if (!function || (m_textsEvaluated && m_hasLine))
        return QString();
    // An entry of a kind without tangents, or one that does not compile.
    if (_curveForm() == NoCurve || !function->isValid || !function->activeExec)
        return noMeasureReason(RyCurveMeasure::Tangent);
    if (!m_textsEvaluated)
        return QString();
    // Blanks that do not break keep each equation on one line.
    const auto at = [](double v) { return ResultText(v, -1); };
    const double x = touchingPoint.x;
    if (!HasValue(x))
        return QCoreApplication::translate("RyTangentLine", "The tangent's x is no number.");
    if (!HasValue(touchingPoint.y))
        return QCoreApplication::translate("RyTangentLine",
            "The curve has no point at x\u00A0=\u00A0%1: a tangent touches the curve at one of its points.")
            .arg(at(x));
    if (kind == 1 && hasWidth() && !HasValue(secondPoint.y))
        return QCoreApplication::translate(
            "RyTangentLine", "The curve has no point at the secant's second x\u00A0=\u00A0%1.")
            .arg(at(secondPoint.x));
    return QCoreApplication::translate("RyTangentLine",
        "The curve has no one tangent at (%1,\u00A0%2): it has no slope there (a corner, a cusp, a "
        "crossing of branches or an end of the curve).")
        .arg(at(x), at(touchingPoint.y));
}

bool RyTangentLine::_horizontal() const
{
    return std::abs(slope) < HorizontalSlope;
}

RyTangentLine::Texts RyTangentLine::textsAt(int places) const
{
    if (!m_textsEvaluated)
        return { derivativeText, tangentLineText, normalLineText };
    if (!m_hasLine)
        return {};
    const double x = touchingPoint.x;
    const double y = touchingPoint.y;
    // Each number to the places, of those asked, that its error leaves
    // right: the slope's own, the height's rounding, and what the slope's
    // error makes of an intercept a long way from x = 0.
    const auto known = [places](double value, double knownTo) {
        return RyC(value, RyPointOfInterest::PlacesKnown(value, places, knownTo));
    };
    const double normalKnownTo = _horizontal() ? 0 : m_slopeKnownTo / (slope * slope);
    const auto interceptKnownTo = [this, x](double lineSlope, double lineSlopeKnownTo) {
        return m_heightKnownTo + std::abs(x) * lineSlopeKnownTo
            + Noise::ofValues(lineSlope * x, lineSlope * x, 1);
    };
    const auto line = [&](double lineSlope, double lineIntercept, double lineSlopeKnownTo) {
        return lineText(known(lineSlope, lineSlopeKnownTo),
            known(lineIntercept, interceptKnownTo(lineSlope, lineSlopeKnownTo)), places);
    };
    Texts texts;
    const QString shownX = m_valuesShown ? ResultText(x, places) : xText;
    // On a curve x = f(y) or a relation the point's height too: the x alone
    // does not tell it.
    const QString shownY = m_namesHeight ? QStringLiteral("  y =") + known(y, m_heightKnownTo) : QString();
    const QString shownSlope = HasValue(slope) ? known(slope, m_slopeKnownTo) : slopeText(slope, places);
    switch (m_derivativeForm) {
    case TangentForm:
        texts.derivative = m_functionText + QStringLiteral("   @(x =") + shownX + shownY
            + QStringLiteral(") = ") + shownSlope;
        break;
    case SecantForm:
        texts.derivative = SecantMark + m_functionText + QStringLiteral("   @(x =") + shownX + shownY
            + QStringLiteral("  trix =") + (m_valuesShown ? ResultText(m_delta, places) : deltaText)
            + QStringLiteral(") = ") + shownSlope;
        break;
    case KeptForm:
        texts.derivative = derivativeText;
        break;
    }
    if (vertical) {
        texts.tangentLine = verticalLineText(x, places);
        texts.normalLine = horizontalLineText(known(y, m_heightKnownTo));
    } else {
        texts.tangentLine = line(slope, intercept, m_slopeKnownTo);
        texts.normalLine
            = _horizontal() ? verticalLineText(x, places) : line(normalSlope, normalIntercept, normalKnownTo);
    }
    return texts;
}

void RyTangentLine::RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants)
{
    valid = false;
    if (!page || functionIndex < 0 || functionIndex >= page->functions().size()) {
        function = nullptr;
        m_hasEvaluated = false;
        return;
    }
    function = &page->functions()[functionIndex];
    // A function whose entry no longer compiles evaluates to 0 everywhere:
    // no tangent until it compiles again.
    if (!function->isValid || !function->activeExec) {
        m_hasEvaluated = false;
        return;
    }
    // Only the evaluation is kept between regenerations; the ends follow the
    // plane's mapping, which costs no evaluation.
    EvaluationKey key = _evaluationKey(constants);
    if (!m_hasEvaluated || !(key == m_evaluated)) {
        RegenerateStrings(constants);
        m_evaluated = std::move(key);
        // The point found is the one the next regeneration looks near.
        if (_findsPointNear())
            m_evaluated.nearHeight = touchingPoint.y;
        m_hasEvaluated = true;
    }
    valid = m_hasLine;
    if (valid)
        _layOutLines(page->plane());
}

void RyTangentLine::_layOutLines(const RyPlane5& plane)
{
    const bool tangentEnds = vertical ? verticalLineEnds(plane, touchingPoint.x, tangentStart, tangentEnd)
                                      : lineEnds(plane, slope, intercept, tangentStart, tangentEnd);
    const bool normalEnds = lineEnds(plane, normalSlope, normalIntercept, normalStart, normalEnd);
    const bool bent = bentByAxes(plane);
    // A vertical line stays straight on logarithmic axes.
    if (!bent || vertical)
        m_tangentPath = tangentEnds ? segmentPath(tangentStart, tangentEnd) : QPolygonF();
    else
        m_tangentPath = bentLinePath(plane, slope, intercept, touchingPoint.x);
    if (!bent)
        m_normalPath = normalEnds ? segmentPath(normalStart, normalEnd) : QPolygonF();
    else
        m_normalPath = bentLinePath(plane, normalSlope, normalIntercept, touchingPoint.x);
}

void RyTangentLine::Draw(
    QPainter* painter, RyPlane5* plane, RyConstantSet*, double zoom, bool provisional, bool outline)
{
    if (!valid || !painter || !plane)
        return;
    double weight = 1;
    const RyPen pen = drawingPen(tangentPen, provisional, outline, drawnSelected(), weight);
    painter->setPen(pen.qPen());
    painter->setBrush(Qt::NoBrush);

    if (!showTangent && !showNormal)
        showTangent = true;
    // The touching point as drawn: off the plot it has neither marker nor
    // right-angle mark.
    markerPosition = plane->SBeyond(touchingPoint);
    const bool touchingShown = plane->OnPlot(touchingPoint);
    if (showTangent) {
        if (!m_tangentPath.isEmpty())
            drawPath(painter, m_tangentPath);
        if (showNormal && rightAngleMark && touchingShown && !m_tangentPath.isEmpty()
            && !m_normalPath.isEmpty()) {
            // The sides follow the lines as drawn where they meet.
            const bool bent = bentByAxes(*plane);
            const RyVector u = (bent && !vertical ? directionAt(*plane, slope, intercept, touchingPoint.x)
                                                  : tangentEnd - tangentStart)
                                   .scaledTo(RightAngleSide);
            const RyVector v = (bent ? directionAt(*plane, normalSlope, normalIntercept, touchingPoint.x)
                                     : normalEnd - normalStart)
                                   .scaledTo(RightAngleSide);
            const RyPoint c = markerPosition;
            drawSegment(painter, c + u, c + u + v);
            drawSegment(painter, c + v, c + u + v);
        }
    }

    if (!outline) {
        RyPointMark1 marker;
        SetRyPen(marker.pen, Qt::SolidLine, 0.25, pen.color(), -1);
        QColor fill = pen.color();
        fill.setAlpha(std::clamp(int(3 * weight), 0, 255));
        marker.brush = QBrush(fill, Qt::SolidPattern);
        // Only points on the plot: on a broken axis a point beyond the
        // drawing ranges still has a place on the page, where nothing else is.
        if (touchingShown)
            marker.Draw(painter, markerPosition, PointCircle, 3 * weight * zoom);
        if (RyPoint at; kind == 1 && hasWidth() && plane->PlotPoint(secondPoint, at))
            marker.Draw(painter, at, PointCircle, 3 * weight * zoom);
    }

    const RyPen normal = drawingPen(normalPen, provisional, outline, drawnSelected(), weight);
    painter->setPen(normal.qPen());
    painter->setBrush(Qt::NoBrush);
    if (showNormal && !m_normalPath.isEmpty())
        drawPath(painter, m_normalPath);
}

bool RyTangentLine::AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane)
{
    // A tangent that draws nothing (its function gone or not compiling) is
    // not under the pointer either.
    if (!plane || !valid)
        return false;
    for (const RyPoint& q : { ProjectPoint(pointer.graphPosition),
             ProjectPointToLine(pointer.graphPosition, normalSlope, normalIntercept) }) {
        // The lines are drawn on the plot only.
        if (!plane->OnPlot(q))
            continue;
        const RyPoint s = plane->SBeyond(q);
        const QPoint pixel(RyToInt(std::trunc(s.x), INT_MIN), RyToInt(std::trunc(s.y), INT_MIN));
        const double dx = double(pixel.x()) - pointer.pixelPosition.x();
        const double dy = double(pixel.y()) - pointer.pixelPosition.y();
        if (DerivSensitivity > std::sqrt(dx * dx + dy * dy)) {
            pointer.globalPosition = QPoint(0, 0);
            pointer.pixelPosition = pixel;
            pointer.graphPosition = q;
            return true;
        }
    }
    return false;
}

bool RyTangentLine::SelectRect(QRect rect)
{
    // A position off every int coordinate lies in no rectangle.
    selected = rect.contains(QPoint(RyToInt(markerPosition.x, INT_MIN), RyToInt(markerPosition.y, INT_MIN)));
    return selected;
}

void RyTangentLine::MoveTo(RyAllFormatPoint, RyAllFormatPoint to, double)
{
    touchingPoint.x = to.graphPosition.x;
    xText = RyC(touchingPoint.x, -1);
}

void RyTangentLine::MoveBy(double dx, double, double)
{
    if (IsSHIFTpressed() || IsCTRLpressed() || kind == 0) {
        // The width stays: both points move.
        touchingPoint.x += dx;
        secondPoint.x += dx;
        xText = RyC(touchingPoint.x, -1);
    } else {
        secondPoint.x += dx;
        deltaText = RyC(secondPoint.x - touchingPoint.x, -1);
    }
}

bool RyTangentLine::ContainsConstant(QString name) const
{
    return TypedNumberNamesConstant(xText, name) || TypedNumberNamesConstant(deltaText, name);
}

RyPoint RyTangentLine::ModifyPoint(RyPoint p) const
{
    if (vertical)
        return ProjectPoint(p);
    return RyPoint(p.x, slope * p.x + intercept);
}

RyPoint RyTangentLine::ProjectPoint(RyPoint p) const
{
    if (vertical)
        return RyPoint(touchingPoint.x, p.y);
    return ProjectPointToLine(p, slope, intercept);
}

bool RyTangentLine::hasWidth() const
{
    return secondPoint.x - touchingPoint.x != 0;
}

bool RyTangentLine::loadAsV4(QDataStream& stream)
{
    return _loadOld(stream, visitRecord);
}

bool RyTangentLine::loadAsV3(QDataStream& stream)
{
    return _loadOld(stream, visitV3);
}

template <typename Visit> bool RyTangentLine::_loadOld(QDataStream& stream, Visit visit)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;
    StoredTangent read = storedFields(*this);
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    const bool closed = fields.readInto(read, RecordTag, visit);
    if (stream.status() != QDataStream::Ok)
        return false;
    copyStoredFields(*this, read);
    valid = selected = false;
    m_hasEvaluated = false;
    m_textsEvaluated = false;
    return closed;
}

bool RyTangentLine::readRecord(QDataStream& stream)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version < FirstReadVersion)
        return false;
    StoredTangent read = storedFields(*this);
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    fields.readInto(read, RecordTag, visitRecord);
    if (stream.status() == QDataStream::Ok) {
        copyStoredFields(*this, read);
        m_hasEvaluated = false;
        m_textsEvaluated = false;
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, const RyTangentLine& tangent)
{
    RyRecordFieldWriter::writeTagged(stream, RecordTag, RecordVersion, storedFields(tangent), visitRecord);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyTangentLine& tangent)
{
    tangent.readRecord(stream);
    return stream;
}
