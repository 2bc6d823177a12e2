// Single points of a compiled function: the point of the curve for a
// parameter, the side of a relation, snapping to samples and points of
// interest, tables of values, y at an x, and the use queries.

#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/Noise.h"
#include "core/RyEExtendedFraction.h"
#include "core/RyExactValue.h"
#include "core/TypedNumber.h"
#include "equation/NamedFunction.h"
#include "function/RyNumericAnalysis.h"
#include "function/ShownTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Rows of a table of values whose size is not given otherwise.
constexpr int DefaultRows = 13;
constexpr int ParametricRows = 21;

// Turns of a polar region's angle range that a point's angles are tried in.
constexpr int MaxRegionTurns = 64;

// The text a table of values starts or steps from for an end of the domain
// whose own text is `text`: that text where it reads as the end (also the
// full turn's "2pi", whose end is 2pi rounded to four places, 6.2832), else
// the end's fraction or fraction of pi where one holds it to the last digits
// ("pi/2" for a domain written to pi/2, whose text is the rounded
// "1.570796"), else the decimal that reads as the end.
QString domainEndText(double end, const QString& text)
{
    const int kind = text.isEmpty() ? 0 : RyEExtendedFraction::TestNum(text);
    if (kind != 0) {
        const double value = RyEExtendedFraction(text).Value();
        if (RyFunctionDomain::SameArgument(value, end) || (kind == 2 && std::round(value * 1e4) / 1e4 == end))
            return text;
    }
    RyExactValue form;
    if (form.findExact(form.rational, end) && form.rational.radicand < 2 && !form.rational.e) {
        ExtFraction fraction;
        fraction.numerator = form.rational.numerator;
        fraction.denominator = form.rational.denominator;
        fraction.pi = form.rational.pi;
        SimplifyFraction(fraction);
        const QString exactText = Fraction2String(fraction);
        if (RyEExtendedFraction::TestNum(exactText) == 2
            && RyFunctionDomain::SameArgument(RyEExtendedFraction(exactText).Value(), end))
            return exactText;
    }
    return RoundTripText(end);
}

} // namespace

bool RyFunction5::_isValidPolarEntry() const
{
    return components.typed && components.polar && !components.unclassified;
}

bool RyFunction5::_isWrittenInY() const
{
    return components.typed && components.inverse && !components.unclassified;
}

void RyFunction5::_activateSideArray(RyExecArray& array)
{
    activeExec = &array;
    activeExecIndex = -1; // not one of execArrays
}

RyPoint RyFunction5::GetPointDispatcher(double a, double b, double c)
{
    if (!isValid)
        return RyPoint(0, 0);
    switch (components.GetType()) {
    case FT_CARTESIAN:
        return GetPointCartesian(a, b, c);
    case FT_INVERSE:
        return GetPointInverseCartesian(a, b, c);
    case FT_POLAR:
    case FT_INVERSEPOLAR:
        return GetPointPolar(a, b, c);
    case FT_PARAMETRIC:
        return GetPointParametric(a, b, c);
    case FT_POINTS:
    case FT_POLARPOINTS:
        return GetPointPointVector(a, b, c, false);
    case FT_RELATION:
        return GetPointImplicit(a, b, c);
    case FT_COMPLEX:
    case FT_COMPLEXPOLAR:
        return GetPointComplex(a, b, c);
    default:
        return RyPoint(0, 0);
    }
}

RyPoint RyFunction5::GetPointCartesian(double a, double, double) const
{
    return Fox(a, SoftUndefinedNumber);
}

RyPoint RyFunction5::GetPointInverseCartesian(double a, double b, double c) const
{
    return GetPointCartesian(a, b, c);
}

RyPoint RyFunction5::GetPointPolar(double, double, double c) const
{
    return PolarPlanePoint(c, Fox(c, SoftUndefinedNumber).y);
}

RyPoint RyFunction5::PolarPlanePoint(double parameter, double value) const
{
    const double k = _anglesPerRadian();
    double angle = parameter / k;
    double radius = value;
    if (_isValidPolarEntry() && components.inverse) { // θ = f(r)
        angle = value / k;
        radius = parameter;
    }
    return RyPoint(radius * std::cos(angle), radius * std::sin(angle));
}

RyPoint RyFunction5::GetPointParametric(double, double, double c)
{
    SetActiveExec(0, false);
    const double x = Fox(c, SoftUndefinedNumber).y;
    SetActiveExec(1, false);
    const double y = Fox(c, SoftUndefinedNumber).y;
    SetActiveExec(0, false);
    return RyPoint(x, y);
}

RyPoint RyFunction5::GetPointComplex(double a, double b, double) const
{
    return RyPoint(a, b);
}

RyPoint RyFunction5::GetPointImplicit(double a, double b, double c) const
{
    return GetPointComplex(a, b, c);
}

RyPoint RyFunction5::GetPointPointVector(double, double, double, bool) const
{
    return RyPoint(domain.low, domain.high);
}

bool RyFunction5::RegionInterval(bool& inY) const
{
    const RyFunctionType kind = components.GetType();
    if ((kind != FT_CARTESIAN && kind != FT_INVERSE && kind != FT_RELATION) || _isValidPolarEntry()
        || !domain.valid || !(std::isfinite(domain.low) || std::isfinite(domain.high)))
        return false;
    inY = domain.variable == OP_Y || (domain.variable != OP_X && kind == FT_INVERSE);
    return true;
}

bool RyFunction5::IntervalBoundsValue() const
{
    const RyFunctionType kind = components.GetType();
    return domain.valid
        && ((kind == FT_CARTESIAN && domain.variable == OP_Y)
            || (kind == FT_INVERSE && domain.variable == OP_X));
}

double RyFunction5::ParameterLow() const
{
    return IntervalBoundsValue() ? -std::numeric_limits<double>::infinity() : domain.low;
}

double RyFunction5::ParameterHigh() const
{
    return IntervalBoundsValue() ? std::numeric_limits<double>::infinity() : domain.high;
}

bool RyFunction5::SatisfiesRelationNoEqual(RyPoint p, bool sense)
{
    const bool holds = RelationHoldsAt(p, sense);
    _activateSideArray(rightSideExec);
    return holds;
}

bool RyFunction5::RelationHoldsAt(RyPoint p, bool sense) const
{
    if (!_isValidPolarEntry()) {
        // Beyond its interval the region's inequality fails, whatever its
        // sides give there.
        bool inY = false;
        const bool beyond = RegionInterval(inY) && !domain.Contains(inY ? p.y : p.x);
        return beyond ? !sense : _relationHolds(p, sense);
    }
    const double k = _anglesPerRadian();
    const double radius = std::sqrt(p.x * p.x + p.y * p.y);
    double angle;
    if (p.y != 0)
        angle = k * std::atan2(p.y, p.x);
    else if (p.x < 0 && principalArgument)
        angle = RyPi * k; // Arg of a negative number
    else
        angle = p.x >= 0 ? 0 : -RyPi * k;
    bool holds;
    double low = 0, high = 0;
    if (components.inverse && !principalArgument && _angleRangeOfChain(low, high)) {
        // A range of arg, low < θ < high, is the sector it names, however
        // far it reaches past half a turn: the point lies in it when one of
        // its angles does. Its ends hold within the rounding of the angle:
        // that of its own place, and what the rounding of the point's place
        // moves it by, at most that of a radian.
        const auto inRange = [low, high, k](double a) {
            const double rounding = Noise::placeRounding(a, 1) + Noise::placeRounding(k, 1);
            return a >= low - rounding && a <= high + rounding;
        };
        holds = _holdsAtAnAngleInRange(angle, radius, low, inRange, sense);
    } else if (components.inverse) {
        holds = _relationHolds(RyPoint(angle, radius), sense);
    } else {
        // r = f(θ): the region is made of the points (r, θ) with θ in the
        // entry's range, as its curve is; the point lies in it when one of
        // its angles in the range does, and outside it when every one of them
        // does (or none lies in the range). A range of more than
        // MaxRegionTurns turns (the unbounded default of a function) is no
        // range: the point's own angle, above -half a turn and up to half a
        // turn, decides.
        const double turn = 2 * RyPi * k;
        const bool ranged = domain.valid && std::isfinite(domain.low) && std::isfinite(domain.high)
            && domain.high - domain.low <= MaxRegionTurns * turn;
        if (ranged)
            holds = _holdsAtAnAngleInRange(
                angle, radius, domain.low, [this](double a) { return domain.Contains(a); }, sense);
        else
            holds = _relationHolds(RyPoint(angle, radius), sense);
    }
    return holds;
}

bool RyFunction5::_holdsAtAnAngleInRange(
    double angle, double radius, double low, const std::function<bool(double)>& inRange, bool sense) const
{
    const double turn = 2 * RyPi * _anglesPerRadian();
    double first = angle + turn * std::ceil((low - angle) / turn);
    if (inRange(first - turn))
        first -= turn; // within the rounding of a closed low end
    if (radius == 0 && !inRange(first))
        first = low; // the pole has every angle
    bool holds = !sense;
    int angles = 0;
    for (double a = first; angles <= MaxRegionTurns && inRange(a); a += turn) {
        ++angles;
        const bool side = _relationHolds(RyPoint(a, radius), sense);
        if (side == sense) {
            holds = side;
            break;
        }
    }
    return holds;
}

bool RyFunction5::_angleRangeOfChain(double& low, double& high) const
{
    // θ = f(r) holds its angle as x and its radius as y.
    const auto isAngleAlone
        = [](const RyExecArray& side) { return side.count() == 1 && side.execs.at(0).op == OP_X; };
    const auto isConstant = [](const RyExecArray& side) {
        return side.count() > 0
            && std::none_of(side.execs.cbegin(), side.execs.cend(), [](const RyExec& exec) {
                   return exec.op == OP_X || exec.op == OP_Y || exec.op == OP_Z || exec.op == OP_T
                       || exec.op == OP_R || exec.op == OP_THETA || exec.op == OP_PHI;
               });
    };
    if (relationLinks.size() != 2)
        return false;
    const RyRelationLink& lower = relationLinks.at(0);
    const RyRelationLink& upper = relationLinks.at(1);
    if (!isAngleAlone(lower.right) || !isAngleAlone(upper.left) || !isConstant(lower.left)
        || !isConstant(upper.right))
        return false;
    const double a = _sideValue(lower.left, RyPoint(0, 0));
    const double b = _sideValue(upper.right, RyPoint(0, 0));
    if (!HasValue(a) || !HasValue(b))
        return false;
    low = std::min(a, b);
    high = std::max(a, b);
    return true;
}

bool RyFunction5::_relationHolds(RyPoint p, bool sense) const
{
    if (relationLinks.isEmpty())
        return _sidesHold(leftSideExec, relation, rightSideExec, p, sense);
    // Inside a chain every link holds; outside it one of them fails.
    const auto linkHolds = [this, p, sense](const RyRelationLink& link) {
        return _sidesHold(link.left, link.relation, link.right, p, sense);
    };
    return sense ? std::all_of(relationLinks.cbegin(), relationLinks.cend(), linkHolds)
                 : std::any_of(relationLinks.cbegin(), relationLinks.cend(), linkHolds);
}

int RyFunction5::inequalityCount() const
{
    if (!relationLinks.isEmpty())
        return int(relationLinks.size());
    const bool inequality = relation == OP_GREATER || relation == OP_GREATEREQUAL || relation == OP_LESS
        || relation == OP_LESSEQUAL;
    return inequality ? 1 : 0;
}

RyOpCode RyFunction5::relationOfArray(int index) const
{
    RyOpCode found = relation;
    for (const RyRelationLink& link : relationLinks)
        if (link.firstArray <= index)
            found = link.relation;
    return found;
}

double RyFunction5::RelationValue(RyPoint p, double* size) const
{
    if (components.GetType() != FT_RELATION || leftSideExec.count() == 0 || rightSideExec.count() == 0)
        return UndefinedNumber;
    const double left = _sideValue(leftSideExec, p);
    const double right = _sideValue(rightSideExec, p);
    if (size)
        *size = std::abs(left) + std::abs(right);
    return HasValue(left) && HasValue(right) ? left - right : UndefinedNumber;
}

double RyFunction5::_sideValue(const RyExecArray& side, RyPoint p) const
{
    ++evaluationCount;
    return EvaluatePostfix(side, p.x, p.y, _angleFactor(), options.constantSet);
}

bool RyFunction5::_sidesHold(
    const RyExecArray& leftSide, RyOpCode sides, const RyExecArray& rightSide, RyPoint p, bool sense) const
{
    const double left = _sideValue(leftSide, p);
    const double right = _sideValue(rightSide, p);
    if (!HasValue(left) || !HasValue(right))
        return false;

    bool lessSide; // the relation describes left <= right
    switch (sides) {
    case OP_LESS:
    case OP_LESSEQUAL:
        lessSide = true;
        break;
    case OP_GREATER:
    case OP_GREATEREQUAL:
        lessSide = false;
        break;
    default:
        return false;
    }
    if (lessSide == sense ? left <= right : left >= right)
        return true;
    // A point on the boundary holds either way: its sides are equal within
    // the rounding they carry there, whatever their size, so that a point
    // found on the boundary holds and sides of 10^-300 are decided as sides
    // of 1 are.
    const auto gap = [&](double x, double y) {
        const double a = _sideValue(leftSide, RyPoint(x, y));
        const double b = _sideValue(rightSide, RyPoint(x, y));
        return HasValue(a) && HasValue(b) ? a - b : UndefinedNumber;
    };
    return std::abs(left - right) <= Noise::ofSidesAt(gap, p.x, p.y, left, right);
}

void RyFunction5::UpdatePoint(RyPoint& p, int list, int mode)
{
    currentPoints = nullptr;
    if (list < 0 || list >= pointLists.size())
        return;
    currentPoints = &pointLists[list];
    if (mode < 0 || mode > 2)
        return;
    double best = 10000000000.0;
    RyPoint nearest = p;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint candidate(entry.point.x,
            mode == 0       ? entry.point.y
                : mode == 1 ? entry.slope
                            : entry.secondDerivative);
        const double distance = DistanceBetweenPoints(candidate, p);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    p = nearest;
}

void RyFunction5::UpdatePointEx(RyPoint& p, int kind, double parameter)
{
    if (kind == POI_ON_FUNCTION || kind == POI_ON_PARAMETRIC_FUNCTION) {
        // A function that cannot be evaluated keeps the point where it is
        // rather than sending it to the origin.
        if (pointLists.isEmpty() || !isValid)
            return;
        SetActiveExec(pointLists.at(0).execIndex, true);
        // The parameter is the curve's own variable: x of y = f(x), y of
        // x = f(y), the angle or t of polar and parametric curves.
        switch (components.GetType()) {
        case FT_CARTESIAN:
            p = GetPointCartesian(parameter, p.y, parameter);
            break;
        case FT_INVERSE: {
            const RyPoint swapped = GetPointInverseCartesian(parameter, p.y, parameter);
            p = RyPoint(swapped.y, swapped.x);
            break;
        }
        default:
            p = GetPointDispatcher(p.x, p.y, parameter);
            break;
        }
        return;
    }
    double best = 1000000;
    RyPoint nearest = p;
    for (const RyPointOfInterest& poi : qAsConst(pointsOfInterest)) {
        if (poi.type != kind)
            continue;
        const double distance = DistanceBetweenPoints(poi.point, p);
        if (distance < best) {
            best = distance;
            nearest = poi.point;
        }
    }
    p = nearest;
}

RyPoint RyFunction5::GetFox(double v)
{
    SetActiveExec(0, false);
    if (!isValid)
        return RyPoint(0, 0);
    switch (components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE:
    case FT_POLAR:
    case FT_INVERSEPOLAR:
        return Fox(v, 0);
    case FT_PARAMETRIC:
        return GetPointParametric(v, 0, v);
    default:
        return RyPoint(0, 0);
    }
}

bool RyFunction5::WrittenDomain(RyFunctionDomain& written)
{
    const int points = components.CountType(FC_POINT);
    if (components.GetDomain().isEmpty() && points == 0)
        return false;
    // Read as the compile reads it: the point parts, then the domain part.
    const RyFunctionDomain drawn = domain;
    for (int n = 1; n <= points; ++n)
        String2Domain(components.GetComponent(FC_POINT, n).execute);
    written = String2Domain(components.GetComponent(FC_DOMAIN, 1).execute);
    domain = drawn;
    return true;
}

const RyAxis5* RyFunction5::_tableAxis() const
{
    if (!plane)
        return nullptr;
    switch (components.GetType()) {
    case FT_CARTESIAN:
        return plane->xAxis;
    case FT_INVERSE:
        return plane->yAxis;
    default:
        return nullptr;
    }
}

const RyDisplayList* RyFunction5::_firstPointList()
{
    if (pointLists.isEmpty())
        return nullptr;
    currentPoints = &pointLists[0];
    return currentPoints;
}

namespace
{

// The indices of the first and the last drawn sample; -1 for none.
void drawnRange(const RyDisplayList& list, int& first, int& last)
{
    first = last = -1;
    for (int i = 0; i < list.entries.size(); ++i) {
        if (!list.entries.at(i).inside)
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
}

} // namespace

QString RyFunction5::GetTableOfValuesStart()
{
    const RyFunctionType kind = components.GetType();
    const QString zero = QStringLiteral("0");
    if (options.PlotAsPoints) {
        const RyDisplayList* list = _firstPointList();
        if (!list || kind < FT_CARTESIAN || kind > FT_PARAMETRIC)
            return zero;
        int first, last;
        drawnRange(*list, first, last);
        if (first < 0)
            return zero;
        if (kind == FT_PARAMETRIC)
            return domainEndText(domain.low, domain.lowText);
        const RyPoint& point = list->entries.at(first).point;
        return RyC(kind == FT_INVERSE ? point.y : point.x, -1);
    }
    switch (kind) {
    case FT_CARTESIAN:
    case FT_INVERSE: {
        const RyAxis5* axis = _tableAxis();
        return axis ? axis->minText : zero;
    }
    case FT_POLAR:
    case FT_INVERSEPOLAR:
    case FT_PARAMETRIC:
        return domainEndText(domain.low, domain.lowText);
    default:
        return zero;
    }
}

QString RyFunction5::GetTableOfValuesInc() const
{
    if (options.PlotAsPoints)
        return options.PointDelta;
    switch (components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE: {
        const RyAxis5* axis = _tableAxis();
        return axis ? axis->majorText : QStringLiteral("0");
    }
    case FT_POLAR: // a twelfth of a turn
        switch (plane ? plane->AngleSystem() : AS_RADIANS) {
        case AS_DEGREES:
            return QStringLiteral("30");
        case AS_GRADS:
            return QStringLiteral("100/3");
        default:
            return QStringLiteral("pi/6");
        }
    case FT_INVERSEPOLAR:
        return QStringLiteral("1");
    case FT_PARAMETRIC: {
        // A twentieth of the domain, exact where both ends are (pi/20 from 0
        // to pi), else the decimal that reads as it: the last row falls on
        // the domain's end.
        const QString low = domainEndText(domain.low, domain.lowText);
        const QString high = domainEndText(domain.high, domain.highText);
        // The fractions subtract only their own kind; 0 is taken away by
        // leaving it.
        RyEExtendedFraction step(high);
        if (RyEExtendedFraction::TestNum(low) == 2 && RyEExtendedFraction::TestNum(high) == 2
            && (low == QLatin1String("0") || step.Subtract(low)) && step.ScalarDiv(ParametricRows - 1)
            && RyEExtendedFraction::TestNum(step.text) == 2)
            return step.text;
        return RoundTripText(
            (RyEExtendedFraction(high).Value() - RyEExtendedFraction(low).Value()) / (ParametricRows - 1));
    }
    default:
        return QStringLiteral("0");
    }
}

int RyFunction5::GetTableOfValuesCount()
{
    const RyFunctionType kind = components.GetType();
    if (options.PlotAsPoints) {
        const RyDisplayList* list = _firstPointList();
        if (!list)
            return DefaultRows;
        int first, last;
        drawnRange(*list, first, last);
        return first < 0 ? 0 : last - first + 1;
    }
    switch (kind) {
    case FT_CARTESIAN:
    case FT_INVERSE: {
        const RyAxis5* axis = _tableAxis();
        if (!axis)
            return DefaultRows;
        // The axis's texts as the axis reads them, in the page's angle unit,
        // so that the rows run over the axis the page shows.
        const double min = ReadAxisNumber(axis->minText, axis->angleSystem);
        const double max = ReadAxisNumber(axis->maxText, axis->angleSystem);
        const double step = ReadAxisNumber(axis->majorText, axis->angleSystem);
        // An unreadable text would otherwise ask for billions of rows.
        if (!HasValue(min) || !HasValue(max) || !HasValue(step) || !(step > 0))
            return DefaultRows;
        // The rows the axis shows: none past its maximum (0 to e by 1 is 0,
        // 1, 2), and the maximum's own where the steps reach it but for
        // rounding (0 to 1 by 0.1 is 9.999... steps).
        double steps = std::floor((max - min) / step);
        if (RyFunctionDomain::SameArgument(min + (steps + 1) * step, max))
            steps += 1;
        return RyRound(steps) + 1;
    }
    case FT_PARAMETRIC:
        return ParametricRows;
    default:
        return DefaultRows;
    }
}

double RyFunction5::Gety(double x) const
{
    if (!isValid)
        return NoYFound;
    switch (components.GetType()) {
    case FT_CARTESIAN:
        return Fox(x, SoftUndefinedNumber).y;
    case FT_INVERSE: {
        // Newton on f(y) - x from y = 0.
        double y = 0;
        for (int i = 0; i < 10; ++i) {
            const double value = _value(y);
            double slope = RyNumericAnalysis(*this).SlopeFrom(y, value);
            if (slope == 0)
                slope = 0.0001;
            y -= (value - x) / slope;
            if (!std::isfinite(y))
                return NoYFound;
        }
        return std::abs(_value(y) - x) < 0.1 ? y : NoYFound;
    }
    default:
        return NoYFound;
    }
}

QString RyFunction5::GetEnteredString(RyConstantSet* constants) const
{
    return ShownEntryText(options.Entered, constants);
}

bool RyFunction5::ContainsConstant(int code) const
{
    const QString& step = options.PointDelta;
    switch (code) {
    case OP_A:
        return usesA || step.contains(QLatin1Char('a'));
    case OP_B:
        return usesB || step.contains(QLatin1Char('b'));
    case OP_C:
        return usesC || step.contains(QLatin1Char('c'));
    case OP_D:
        return usesD || step.contains(QLatin1Char('d'));
    case OP_M:
        return usesM || step.contains(QLatin1Char('m'));
    case OP_K:
        return usesK || step.contains(QLatin1Char('k'));
    default:
        if (usesConstant)
            return true;
        for (QChar letter : step)
            if (QStringLiteral("abcdmk").contains(letter))
                return true;
        return false;
    }
}

void RyFunction5::_findconstants()
{
    RyExecArray scratch;
    for (const RyFunctionComponent& part : qAsConst(components.items)) {
        // A point's name is no constant, A(1, 4, 2) as P(1, 2): no slider
        // comes with it.
        if (part.type == FC_PLAIN && namesPoint(part.text))
            continue;
        (void)String2RawExec(part.executeText(), scratch); // for the use flags it adds
    }
}

bool RyFunction5::ContainsVariable(bool, int code) const
{
    const RyFunctionType kind = components.GetType();
    switch (code) {
    case OP_X:
        return kind == FT_CARTESIAN || kind == FT_SURFACE;
    case OP_Y:
        return kind == FT_INVERSE || kind == FT_SURFACE;
    case OP_Z:
    case OP_PHI:
        return false;
    case OP_R:
        return kind == FT_INVERSEPOLAR;
    case OP_T:
        return kind == FT_PARAMETRIC || kind == FT_PARAMETRIC3D;
    case OP_THETA:
        return kind == FT_POLAR || kind == FT_POLARSURFACE;
    default:
        return (kind >= FT_CARTESIAN && kind <= FT_PARAMETRIC) || kind == FT_SURFACE
            || kind == FT_PARAMETRIC3D;
    }
}

namespace
{

// Exchange sort of the crossings by key, x and y: each position takes the
// smallest of the entries after it.
template <typename Key> void sortCrossings(QVector<RyPointOfInterest>& list, Key key)
{
    const auto before = [&key](const RyPointOfInterest& a, const RyPointOfInterest& b) {
        if (key(a) != key(b))
            return key(a) < key(b);
        if (a.point.x != b.point.x)
            return a.point.x < b.point.x;
        return a.point.y < b.point.y;
    };
    for (int p = 0; p < list.size(); ++p) {
        for (int q = p + 1; q < list.size(); ++q) {
            if (before(list.at(q), list.at(p)))
                std::swap(list[p], list[q]);
        }
    }
}

// The key of a crossing the region walk sets aside.
constexpr qint16 SetAsideKey = 9999;

} // namespace

void RyFunction5::SortIntersectionsForHalfPlane(int k)
{
    for (RyPointOfInterest& crossing : intersections) {
        crossing.regionUsed = false;
        crossing.sortKey = crossing.segment;
        if (crossing.boundaryCount == 0
            || (crossing.boundaryCount == 1 && crossing.fn != k && crossing.fn2 != k))
            crossing.sortKey = SetAsideKey;
    }
    sortCrossings(intersections, [](const RyPointOfInterest& crossing) { return crossing.sortKey; });
}

void RyFunction5::SortIntersectionsForFR()
{
    for (RyPointOfInterest& crossing : intersections) {
        crossing.regionUsed = false;
        if (crossing.onEquation)
            crossing.segment = SetAsideKey;
    }
    sortCrossings(intersections, [](const RyPointOfInterest& crossing) { return crossing.segment; });
}
