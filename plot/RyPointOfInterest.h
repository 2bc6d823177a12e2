#pragma once

#include "core/AngleSystem.h"
#include "core/Noise.h"
#include "core/RyParameterString.h"
#include "core/RyPoint.h"

#include <QDebug>
#include <QObject>
#include <QPointF>
#include <QVector>

// The kinds of points of interest, as stored in documents and tip texts. Any
// code outside 0 to 38 behaves like POI_NONE.
enum RyPOIKind : qint32 {
    POI_NONE = 0, // a record not yet given a kind
    POI_Y_INTERCEPT = 1, // the curve's point at x = 0
    POI_X_INTERCEPT = 2, // a root: a sign change of the values refined, or where the curve touches the axis,
                         // ends on it or has a corner on it
    POI_HORIZONTAL = 3, // a sign change of the slope, not yet classified
    POI_HORIZONTAL_INFLECTION = 4,
    POI_NOT_FOUND = 5, // no value, or the refinement failed; never drawn or hit
    POI_LOCAL_MAXIMUM = 6,
    POI_LOCAL_MINIMUM = 7,
    POI_INTERSECTION = 8, // crossing of the curves fn and fn2
    POI_TURNING_POINT = 9, // of a curve x = f(y)
    POI_VERTICAL_INFLECTION = 10, // of a curve x = f(y)
    POI_X_INTERCEPT_OF_X_CURVE = 11, // x intercept of a curve x = f(y)
    POI_INFLECTION = 12, // a change of the second derivative, refined
    POI_POINT = 13, // a point entry, a sample marked as a point, or a bare point of the plane
    POI_POLAR_TURNING_POINT = 14,
    POI_DENOMINATOR_ZERO = 15, // a zero of the curve's denominator, refined
    POI_POINT_DISCONTINUITY = 16, // of a curve y = f(x)
    POI_HIT_TANGENT = 17,
    POI_HIT_INTEGRAL = 18,
    POI_DOMAIN_START = 19,
    POI_DOMAIN_END = 20,
    POI_VECTOR_POINT = 21, // a point of a vectors entry, in Cartesian coordinates
    POI_COMPLEX_POINT = 22, // a + bi
    POI_COMPLEX_CIS_POINT = 23, // shown in cis form
    POI_ON_FUNCTION = 24, // hit record of a point on a function's curve
    POI_ON_PARAMETRIC_FUNCTION = 25, // the same on a parametric curve
    POI_HIT_MARKED_POINT = 26,
    POI_VERTICAL_ASYMPTOTE = 27,
    POI_HORIZONTAL_ASYMPTOTE = 28,
    POI_OBLIQUE_ASYMPTOTE = 29,
    POI_SLOPE_FIELD = 30, // a sample of a slope field
    POI_ON_FIRST_DERIVATIVE = 31,
    POI_ON_SECOND_DERIVATIVE = 32,
    POI_HIT_RULER = 33,
    POI_HIT_ARC_LENGTH = 34,
    POI_VARIABLE_VALUE = 35, // the curve's point at its variable's current value
    POI_VARIABLE_VALUE_POLAR = 36, // held as (angle, radius)
    POI_VARIABLE_VALUE_PARAMETRIC = 37,
    POI_HIT_SOLID = 38, // hit record of an integral's solid of revolution
};

// A notable point of a graph page, named by a kind code: an intercept,
// stationary point, inflection, discontinuity or asymptote of a curve, a
// crossing of two curves, or a hit record of what lies under the pointer.
//
// A copyable value: copying copies the fields and never the object base
// (each copy is a fresh, parentless object). The object base gives the kind
// names their translation context; the record has no signals or slots.
class RyOptionPOI;

class RyPointOfInterest : public QObject
{
public:
    RyPointOfInterest() = default;
    RyPointOfInterest(const RyPointOfInterest& other);
    RyPointOfInterest& operator=(const RyPointOfInterest& other);
    ~RyPointOfInterest() override = default;

    bool operator==(const RyPointOfInterest& other) const;
    bool operator!=(const RyPointOfInterest& other) const { return !(*this == other); }

    // The name of the record's kind ("Local Maximum", ...), translated; empty
    // for kinds without one. Kind 13 is "Point on Plane" only with
    // `pointOnPlane`. The options are not read.
    QString Description(RyOptionPOI* options, bool pointOnPlane) const;
    // The coordinates text: "( x , y )" with the locale's list separator for
    // plain points, "a + bi " for complex points, polar and cis forms, the
    // asymptote equations, "(??,??)" for hit records and kinds without a
    // form. `system` is the plane's angle unit, `exactValues` asks for exact
    // forms, `places` the decimal places. `resolution` holds the finest
    // differences of x and of y that the page's scale tells apart
    // (RyPlane5::valueResolution): where one is finer than a thousandth, the
    // coordinates of that axis are shown to its places, however small; 0
    // is an ordinary scale, on which values up to a thousandth show as 0.
    // The options are not read.
    QString PointString(RyOptionPOI* options, RyAngleSystem system, bool exactValues, int places,
        RyPoint resolution = RyPoint(0, 0)) const;
    // "( radius , angle )" of a point held as (angle in `system`, radius),
    // the angle wrapped into one turn (half a turn on for a negative
    // radius): degrees with a degree sign, radians and grads ("^g"), each
    // to `places` places.
    static QString PolarPointString(RyPoint p, RyAngleSystem system, int places);
    // The most decimal places a tip or a label asks PointString for (an
    // annotation's places reach 10).
    static constexpr int MostShownPlaces = 10;
    // The places PointString writes a coordinate to when asked for `places`
    // on a scale whose finest difference is `finest`: `places`, or the
    // places of `finest` where it is finer than a thousandth.
    static int PlacesOnScale(int places, double finest);
    // The places, of `places` asked (-1 for DefaultPlaces), to which a
    // coordinate `value` known to within `knownTo` is shown right: the most
    // to which every number that near rounds alike (none below units where
    // not even those do); all asked where `knownTo` is 0, not set.
    static int PlacesKnown(double value, int places, double knownTo);
    static constexpr int DefaultPlaces = 6;
    // How far a coordinate `value` of a point of interest is known, on a
    // scale whose finest difference is `finest`, where the point's own
    // `knownTo` says no further: the searches place a point within a small
    // part of the last place a tip or label may show of it (MostShownPlaces,
    // or the places of a finer scale), so to half that place, and a computed
    // value to a few roundings of its size. An exact form stands for the
    // coordinate only within this (-√(71π/2), a minimum of 2 sin(x²), is no
    // √1130 π/10, which lies 4.5e-7 from it).
    static double KnownTo(double value, double finest);
    // A crossing is known to where the two curves' values agree within this
    // part of the point's size, as their search leaves them: the part a
    // search counts a value reached within (Noise::ReachedShare).
    static constexpr double CrossingKnownTo = Noise::ReachedShare;
    // "modulus cis angle" of a Cartesian point, the angle as above.
    static QString CisPointString(RyPoint p, RyAngleSystem system, int places);
    // Wraps an angle in `system` into one turn, after adding half a turn
    // when asked.
    static void FixAngle(double& angle, RyAngleSystem system, bool addHalfTurn);

    // The record as a key:value text of type "POI4" (position, kind,
    // functions, id and parameter, numbers to six decimal places), as
    // annotations keep the point they belong to.
    QString SaveToTipString() const;
    // Sets those fields from such a text; a text of another type changes
    // nothing. Missing numbers read as the undefined number; a missing or
    // out-of-range kind as 0 and indices as -1.
    void LoadFromTipString(const RyParameterString& tip);

    // 1. The position in plane coordinates; for hit records of overlays the
    // pointer's plane point. Kinds 14 and 36 hold (angle in the plane's
    // unit, radius); kind 27 the asymptote's x and y 0; kinds 28 and 29 x 0
    // and the asymptote's value at x = 0.
    RyPoint point;
    // 2, 3. Kind 27 only: the curve samples just after and just before the
    // asymptote, by sample order. Left at (0, 0) by every other kind.
    RyPoint bracketAfter;
    RyPoint bracketBefore;
    // 4. The position in device pixels of the plane mapping, filled by the
    // maker; hit tests and drawing use it. Records of polar and parametric
    // curves kept in the curve's own coordinates lie at no pixel (the
    // undefined number in both).
    QPointF screenPoint;
    // 5. Kind code, a RyPOIKind; stored as any 32-bit number a document holds.
    qint32 type = POI_NONE;
    // 6, 7. Index of the function in the page's list (for overlay hit records
    // the overlay's function), and the second function: the other curve of a
    // crossing, the second function of an integral, solid or ruler hit.
    qint16 fn = -1;
    qint16 fn2 = -1;
    // 8. In the copies of a crossing that each of its two functions keeps:
    // that function's sample at which the curves cross; -1 in the page's own
    // list of crossings.
    qint16 segment = -1;
    // 9. Working key of the inequality-region builder: `segment`, or 9999
    // for a crossing it sets aside.
    qint16 sortKey = -1;
    // 10. Curve points and crossings: the record's index in the list it was
    // made for; overlay hit records: the overlay's index in its list; kinds
    // 24, 25, 31 and 32: the index of the point list that was hit.
    qint16 id = -1;
    // 11. Working flag of the inequality-region builder.
    bool regionUsed = false;
    // 12. Kind 27: placed on its pole by the search that found it (between
    // two samples, or at the edge of an undefined region), rather than at a
    // root of the curve's denominator.
    bool located = false;
    // 13. Crossings: at least one of the two functions is an equation rather
    // than an inequality.
    bool onEquation = false;
    // 14. Crossings: how many of the two functions (0, 1 or 2) are boundary
    // relations of inequality shading; only a count of 0 is drawn.
    qint16 boundaryCount = -1;
    // 15. Kinds 24, 25, 31, 32: the curve's own variable at the hit; kind 29:
    // the asymptote's slope; kind 30: the slope at the sample; kinds 35 to
    // 37: the value of the curve's variable; otherwise 0.
    double parameter = 0;
    // 16. How far each coordinate of a point that a search placed is known
    // beyond the places a tip shows (KnownTo), in plane units: a root where
    // the curve only touches the axis, a flat turn, a double pole, the y of
    // a steep inflection, a limit decided from a band; for kind 29, x holds
    // how far the slope is known. (0, 0) for the rest. Made with the point
    // at each sampling and kept in no record.
    RyPoint knownTo;
};

QDebug operator<<(QDebug debug, const RyPointOfInterest& poi);

// The order in which the page lists the points of interest near the
// pointer: a goes first exactly when its kind code is smaller.
bool POICompare(const RyPointOfInterest& a, const RyPointOfInterest& b);

// Appends a point of interest of `kind` at p to `list`, with its place in
// the list as its id, while the list holds fewer than `most`; false when
// it is full.
bool AppendPointOfInterest(QVector<RyPointOfInterest>& list, const RyPoint& p, int kind, int most);
// Whether a vertical asymptote of `list` lies within `tolerance` of x.
bool HasVerticalAsymptoteNear(const QVector<RyPointOfInterest>& list, double x, double tolerance);
