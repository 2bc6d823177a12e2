#include "plot/RyPointOfInterest.h"

#include "core/AngleSystem.h"
#include "core/LineText.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/RyAngleMeasure.h"
#include "core/RyExactValue.h"
#include "core/RyLocaleInfo.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

RyPointOfInterest::RyPointOfInterest(const RyPointOfInterest& other)
    : QObject()
{
    *this = other;
}

RyPointOfInterest& RyPointOfInterest::operator=(const RyPointOfInterest& other)
{
    point = other.point;
    bracketAfter = other.bracketAfter;
    bracketBefore = other.bracketBefore;
    screenPoint = other.screenPoint;
    type = other.type;
    fn = other.fn;
    fn2 = other.fn2;
    segment = other.segment;
    sortKey = other.sortKey;
    id = other.id;
    regionUsed = other.regionUsed;
    located = other.located;
    onEquation = other.onEquation;
    boundaryCount = other.boundaryCount;
    parameter = other.parameter;
    knownTo = other.knownTo;
    return *this;
}

bool RyPointOfInterest::operator==(const RyPointOfInterest& other) const
{
    return point == other.point && bracketAfter == other.bracketAfter && bracketBefore == other.bracketBefore
        && screenPoint == other.screenPoint && type == other.type && fn == other.fn && fn2 == other.fn2
        && segment == other.segment && sortKey == other.sortKey && id == other.id
        && regionUsed == other.regionUsed && located == other.located && onEquation == other.onEquation
        && boundaryCount == other.boundaryCount && parameter == other.parameter && knownTo == other.knownTo;
}

QDebug operator<<(QDebug debug, const RyPointOfInterest& poi)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPointOfInterest(kind " << poi.type << ", " << poi.point << ", after "
                    << poi.bracketAfter << ", before " << poi.bracketBefore << ", screen " << poi.screenPoint
                    << ", fn " << poi.fn << ", fn2 " << poi.fn2 << ", segment " << poi.segment
                    << ", sort key " << poi.sortKey << ", id " << poi.id
                    << (poi.regionUsed ? ", region used" : "") << (poi.located ? ", located" : "")
                    << (poi.onEquation ? ", on an equation" : "") << ", boundaries " << poi.boundaryCount
                    << ", parameter " << poi.parameter << ")";
    return debug;
}

namespace
{

const QString TipType = QStringLiteral("POI4");

// An index read from a tip text; anything a 16-bit index cannot hold (a
// missing or unreadable value among them) is no index.
qint16 tipIndex(const RyParameterString& tip, const QString& key)
{
    const int value = tip.GetInt(key);
    return value < -1 || value > std::numeric_limits<qint16>::max() ? qint16(-1) : qint16(value);
}

} // namespace

QString RyPointOfInterest::SaveToTipString() const
{
    RyParameterString tip;
    tip.SetType(TipType);
    // The point to its last bit, so that a tool pressed on the tip takes
    // the very point the tip names (a vertex at √3, not the x shown).
    tip.Set(QStringLiteral("px"), RoundTripText(point.x));
    tip.Set(QStringLiteral("py"), RoundTripText(point.y));
    tip.Set(QStringLiteral("type"), double(type));
    tip.Set(QStringLiteral("fn"), double(fn));
    tip.Set(QStringLiteral("fn2"), double(fn2));
    tip.Set(QStringLiteral("id"), double(id));
    tip.Set(QStringLiteral("parameter"), parameter);
    return tip.text;
}

void RyPointOfInterest::LoadFromTipString(const RyParameterString& tip)
{
    if (tip.GetType() != TipType)
        return;
    point.x = tip.GetDouble(QStringLiteral("px"));
    point.y = tip.GetDouble(QStringLiteral("py"));
    parameter = tip.GetDouble(QStringLiteral("parameter"));
    // A kind the 32-bit field cannot hold (the undefined number of a missing
    // or unreadable value among them) is no kind.
    const double kind = tip.GetDouble(QStringLiteral("type"));
    type = std::isfinite(kind) && kind > -2147483649.0 && kind < 2147483648.0 ? qint32(kind) : POI_NONE;
    fn = tipIndex(tip, QStringLiteral("fn"));
    fn2 = tipIndex(tip, QStringLiteral("fn2"));
    id = tipIndex(tip, QStringLiteral("id"));
}

bool POICompare(const RyPointOfInterest& a, const RyPointOfInterest& b)
{
    return a.type < b.type;
}

QString RyPointOfInterest::Description(RyOptionPOI*, bool pointOnPlane) const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("QObject", text); };
    switch (type) {
    case POI_Y_INTERCEPT:
        return tr("y Intercept");
    case POI_X_INTERCEPT:
    case POI_X_INTERCEPT_OF_X_CURVE:
        return tr("x Intercept");
    case POI_HORIZONTAL:
        return QStringLiteral("Horizontal");
    case POI_HORIZONTAL_INFLECTION:
        return tr("Point of Horizontal Inflection");
    case POI_NOT_FOUND:
        return QStringLiteral("POI_NONEFOUND");
    case POI_LOCAL_MAXIMUM:
        return tr("Local Maximum");
    case POI_LOCAL_MINIMUM:
        return tr("Local Minimum");
    case POI_INTERSECTION:
        return tr("Point of Intersection");
    case POI_TURNING_POINT:
        return QStringLiteral("Turning Point");
    case POI_VERTICAL_INFLECTION:
        return tr("Point of Vertical Inflection");
    case POI_INFLECTION:
        return tr("Point of Inflection");
    case POI_POINT:
        return pointOnPlane ? tr("Point on Plane") : QString();
    case POI_POLAR_TURNING_POINT:
        return tr("Polar Turning Point");
    case POI_POINT_DISCONTINUITY:
        return tr("Point Discontinuity");
    case POI_ON_FUNCTION:
    case POI_ON_PARAMETRIC_FUNCTION:
        return tr("Point on Function");
    case POI_VERTICAL_ASYMPTOTE:
        return tr("Vertical Asymptote");
    case POI_HORIZONTAL_ASYMPTOTE:
        return tr("Horizontal Asymptote");
    case POI_OBLIQUE_ASYMPTOTE:
        return tr("Oblique Asymptote");
    case POI_SLOPE_FIELD:
        return tr("Slope at");
    case POI_ON_FIRST_DERIVATIVE:
        return tr("Point on First Derivative");
    case POI_ON_SECOND_DERIVATIVE:
        return tr("Point on Second Derivative");
    default:
        return QString();
    }
}

namespace
{

// Polar angles are wrapped into one turn, in radians.
constexpr double HalfTurn = RyPi;
constexpr double FullTurn = 2 * RyPi;
// The angle given to a point at the origin, which has none.
constexpr double OriginAngle = 1000;

// "( %1 , %2 )" with the list separator of the system locale.
QString rectangularTemplate()
{
    return QStringLiteral("( %1 , %2 )").replace(QLatin1Char(','), RyLocaleInfo().argumentSeparator);
}

// Angle (in `system`) and radius of a Cartesian point; the angle of the
// origin, which has none, is 1000 in the unit.
RyPoint angleAndRadius(RyPoint p, RyAngleSystem system)
{
    double angle = std::atan2(p.y, p.x);
    if (system == AS_DEGREES)
        angle *= DegreesPerRadian;
    else if (system == AS_GRADS)
        angle *= AngleSystemConversion(AS_GRADS);
    if (std::abs(p.x) <= 1e-8 && std::abs(p.y) <= 1e-8)
        angle = OriginAngle;
    return RyPoint(angle, std::sqrt(p.x * p.x + p.y * p.y));
}

// The angle part of the polar and cis forms, from an angle in `system`
// wrapped into one turn (half a turn added first when asked). Grads are
// wrapped as radians and shown in grads.
// An angle a rounding short of a full turn, which is a full turn at the
// places shown, is shown as 0.
QString wrappedAngleText(double angle, RyAngleSystem system, int places, bool addHalfTurn)
{
    if (system != AS_DEGREES && system != AS_RADIANS && system != AS_GRADS)
        return QString();
    double radians = angle;
    if (system == AS_GRADS) {
        radians /= AngleSystemConversion(AS_GRADS);
        RyPointOfInterest::FixAngle(radians, AS_RADIANS, addHalfTurn);
    } else {
        RyPointOfInterest::FixAngle(radians, system, addHalfTurn);
        if (system == AS_DEGREES)
            radians /= DegreesPerRadian;
    }
    const int shownPlaces = places < 0 ? 6 : places;
    if (system == AS_GRADS ? RyRound(radians * GradsPerRadian, shownPlaces) == 400
                           : RyRound(radians * DegreesPerRadian, shownPlaces) == 360)
        radians = 0;
    return AngleString(radians, system, places);
}

} // namespace

void RyPointOfInterest::FixAngle(double& angle, RyAngleSystem system, bool addHalfTurn)
{
    if (!std::isfinite(angle))
        return;
    if (system == AS_DEGREES)
        angle /= AngleSystemConversion(AS_DEGREES);
    if (addHalfTurn)
        angle += HalfTurn;
    // Into [0, one turn): fmod first, so that a huge angle does not loop for
    // ever; then the exact steps of one turn (a full turn is 0).
    if (std::abs(angle) > 1000 * FullTurn)
        angle = std::fmod(angle, FullTurn);
    while (angle < 0)
        angle += FullTurn;
    while (angle >= FullTurn)
        angle -= FullTurn;
    if (system == AS_DEGREES)
        angle *= DegreesPerRadian;
}

QString RyPointOfInterest::PolarPointString(RyPoint p, RyAngleSystem system, int places)
{
    const double radius = p.y;
    const QString angle = wrappedAngleText(p.x, system, places, radius < 0);
    return rectangularTemplate().arg(ShownNumber(std::abs(radius), places), angle);
}

QString RyPointOfInterest::CisPointString(RyPoint p, RyAngleSystem system, int places)
{
    const RyPoint polar = angleAndRadius(p, system);
    return ShownNumber(polar.y, places) + QStringLiteral(" cis ")
        + wrappedAngleText(polar.x, system, places, false);
}

int RyPointOfInterest::PlacesOnScale(int places, double finest)
{
    if (!(finest > 0 && finest < ExactZeroLimit))
        return places;
    return std::max(places, int(std::ceil(-std::log10(finest) - 1e-9)));
}

int RyPointOfInterest::PlacesKnown(double value, int places, double knownTo)
{
    if (!(knownTo > 0) || !std::isfinite(knownTo) || !std::isfinite(value))
        return places;
    // The most places, of those asked, to which every number within
    // knownTo of the value rounds alike.
    const int asked = places < 0 ? DefaultPlaces : places;
    for (int shown = asked; shown > 0; --shown)
        if (RyRound(value - knownTo, shown) == RyRound(value + knownTo, shown))
            return shown == asked ? places : shown;
    return 0;
}

double RyPointOfInterest::KnownTo(double value, double finest)
{
    return 0.5 * powerOfTen(-PlacesOnScale(MostShownPlaces, finest)) + Noise::ofFoundValue(value);
}

QString RyPointOfInterest::PointString(
    RyOptionPOI*, RyAngleSystem system, bool exactValues, int places, RyPoint resolution) const
{
    // A crossing's coordinates as far as its search knows them, or, where
    // it did not say, as far as the curves' values agree there.
    const double crossing = CrossingKnownTo * std::max(std::abs(point.x), std::abs(point.y));
    const bool crossingUnknown = type == POI_INTERSECTION && !(knownTo.x > 0) && !(knownTo.y > 0);
    const RyPoint known = crossingUnknown ? RyPoint(crossing, crossing) : knownTo;
    // A maximum's or minimum's place is known as far as its slope tells
    // the change of sign about it, an inflection's as far as its bend
    // tells that of the bend: no place is shown past that. The others'
    // knownTo bound only their exact forms.
    const bool shownAsKnown = type == POI_LOCAL_MAXIMUM || type == POI_LOCAL_MINIMUM || type == POI_INFLECTION
        || type == POI_HORIZONTAL_INFLECTION;
    const auto onAxis = [&](double value, double finest, double placed) {
        const double within = std::max(KnownTo(value, finest), placed);
        const auto shown
            = [&](int asked) { return shownAsKnown ? PlacesKnown(value, asked, placed) : asked; };
        if (!(finest > 0 && finest < ExactZeroLimit))
            return exact(value, shown(places), exactValues, ExactZeroLimit, within);
        // No value flattened to 0 that the places of the finest difference
        // show.
        return exact(value, shown(PlacesOnScale(places, finest)), exactValues, 0, within);
    };
    const auto x = [&](double value) { return onAxis(value, resolution.x, known.x); };
    const auto y = [&](double value) { return onAxis(value, resolution.y, known.y); };
    const auto number = [&](double value) { return onAxis(value, 0, known.x); };
    switch (type) {
    case POI_Y_INTERCEPT:
    case POI_X_INTERCEPT:
    case POI_HORIZONTAL:
    case POI_HORIZONTAL_INFLECTION:
    case POI_NOT_FOUND:
    case POI_LOCAL_MAXIMUM:
    case POI_LOCAL_MINIMUM:
    case POI_INTERSECTION:
    case POI_TURNING_POINT:
    case POI_VERTICAL_INFLECTION:
    case POI_X_INTERCEPT_OF_X_CURVE:
    case POI_INFLECTION:
    case POI_POINT:
    case POI_POINT_DISCONTINUITY:
    case POI_DOMAIN_START:
    case POI_DOMAIN_END:
    case POI_HIT_MARKED_POINT:
    case POI_SLOPE_FIELD:
    case POI_VARIABLE_VALUE:
    case POI_VARIABLE_VALUE_PARAMETRIC:
        return rectangularTemplate().arg(x(point.x), y(point.y));
    case POI_COMPLEX_POINT:
        return QStringLiteral("%1 + %2i ").arg(x(point.x), y(point.y));
    case POI_POLAR_TURNING_POINT:
    case POI_VARIABLE_VALUE_POLAR:
        return PolarPointString(point, system, places);
    case POI_VECTOR_POINT:
        return PolarPointString(angleAndRadius(point, system), system, places);
    case POI_COMPLEX_CIS_POINT:
        return CisPointString(point, system, places);
    case POI_VERTICAL_ASYMPTOTE:
        return QStringLiteral("x = %1").arg(x(point.x));
    case POI_HORIZONTAL_ASYMPTOTE:
        return QStringLiteral("y = %1").arg(y(point.y));
    case POI_OBLIQUE_ASYMPTOTE:
        return LineEquationText(number(parameter), y(point.y));
    default:
        return QStringLiteral("(\?\?,\?\?)");
    }
}

bool AppendPointOfInterest(QVector<RyPointOfInterest>& list, const RyPoint& p, int kind, int most)
{
    const int count = list.size();
    if (count >= most)
        return false;
    // Made in place: each record is an object of its own, and a copy of a
    // temporary would make and free a second one.
    list.resize(count + 1);
    RyPointOfInterest& poi = list.last();
    poi.point = p;
    poi.type = kind;
    poi.id = qint16(count);
    return true;
}

bool HasVerticalAsymptoteNear(const QVector<RyPointOfInterest>& list, double x, double tolerance)
{
    for (const RyPointOfInterest& poi : list)
        if (poi.type == POI_VERTICAL_ASYMPTOTE && std::abs(poi.point.x - x) <= tolerance)
            return true;
    return false;
}
