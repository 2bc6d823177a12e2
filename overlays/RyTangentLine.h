#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/AngleSystem.h"
#include "core/RefinedDerivative.h"
#include "core/RyPen.h"
#include "core/RyPoint.h"
#include "function/RyExec.h"

#include <QDataStream>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QVector>

class RyFunction5;
class RyOptionDerivative;

// The pixel radius within which the pointer is on a tangent or its normal:
// the square root of 10.
extern double DerivSensitivity;

// A tangent or secant of a function of the page (its function index), with
// its normal and the right-angle mark where the two meet. The touching x and
// the secant's width are texts ("pi/4" and "a" work), evaluated at every
// regeneration; the line is y = slope * x + intercept in plane coordinates,
// drawn across the visible plane. Its three texts in the equation notation
// (derivative, tangent line, normal line) feed the page's tips and
// annotations.
//
// On a curve y = f(x) the touching point is (x, f(x)). On a curve x = f(y),
// on an implicit relation F(x, y) = 0 and on y = f(x) solved with
// plus-minus signs (one expression per branch) one x may have several
// points: the tangent touches the one at its x nearest to the height of the
// point it touched before (so that it keeps to the branch it was placed on,
// by the tool at the pointer or by the last regeneration), and its slope is
// that of the curve there, -F_x / F_y of a relation. Other kinds of entry
// (polar and parametric curves, points, loci) have no tangent here: it is
// not drawn.
class RyTangentLine : public RyGraphOverlay
{
public:
    // Not valid, no function; a tangent at an empty x text with delta "1",
    // both pens the default pen, tangent shown, normal hidden, right-angle
    // mark on. Its second point is its touching point, slopes, intercepts and
    // screen ends are 0 until a regeneration computes them.
    RyTangentLine();
    // The same with both pens and the kind taken from the page's tangent
    // look.
    explicit RyTangentLine(const RyOptionDerivative& look);
    RyTangentLine(const RyTangentLine& other);
    ~RyTangentLine() override = default;
    // Copies function index, the points, the texts the user typed and the
    // texts, slopes and intercepts of the last regeneration, pens, kind, the
    // display flags and the selected flag. Not copied: the valid flag, the
    // screen ends, the two display texts, the marker position and the
    // function binding, which come back with the next regeneration (and
    // drawing) of the copy on its own page.
    RyTangentLine& operator=(const RyTangentLine& other);

    // Nothing while not valid. `provisional` draws the creation tool's dashed
    // dark red line, `outline` a thin snow-white line without markers.
    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool outline) override;
    // Binds the page's function at the function index (not valid and no
    // function when the index names none; not valid while the function has
    // no compiled expression), evaluates the texts and lays the tangent and
    // the normal across the plane's drawing ranges. Where the function has
    // no value or no slope at the touching point the tangent is not valid
    // either, its slopes and intercepts are the undefined number and its
    // texts empty; where its tangent is vertical it is valid (see
    // `vertical`).
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer lies within DerivSensitivity pixels of the tangent
    // line or, failing that, of the normal, whether they are shown or not;
    // never while the tangent is not valid. On
    // a hit the pointer record is moved onto the line: plane point the foot
    // of the perpendicular, pixel point its screen point, global point (0, 0).
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle (edges included) holds the marker position
    // of the last drawing.
    bool SelectRect(QRect rect) override;
    // The touching x becomes the plane x of `to`; its text that number with
    // up to 6 places.
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // A tangent, or a secant with Shift or Control held, moves its touching
    // point by dx (x text rewritten, delta text kept); a secant without them
    // moves its second point, and its delta text becomes the new width.
    void MoveBy(double dx, double dy, double dz) override;
    // Whether the x or the delta text follows the constant `name`
    // (TypedNumberNamesConstant); the empty name asks for any of a, b, c, d
    // and m.
    bool ContainsConstant(QString name) const override;
    // The point of the tangent line with the x of p; on a vertical tangent,
    // the point at the height of p.
    RyPoint ModifyPoint(RyPoint point) const override;

    // Computes the touching (and second) point, the slopes and intercepts
    // and the three texts from the x and delta texts; `constants` may be
    // null (no constant is then a factor and the display texts are the texts
    // as typed). Needs the function bound.
    void RegenerateStrings(RyConstantSet* constants);
    // What a secant's derivative text begins with, Δ/Δx and a blank; the
    // function's text follows it.
    static inline const QString SecantMark = QStringLiteral("(tri)/(trix) ");
    // The derivative, tangent-line and normal-line texts.
    struct Texts {
        QString derivative;
        QString tangentLine;
        QString normalLine;
    };
    // The three texts with every number the last evaluation computed (the
    // touching x, the width and slope, the lines' coefficients) at `places`
    // decimals, -1 for up to 6 as in the stored texts; the stored texts
    // themselves while the tangent has not been evaluated since it was
    // copied or read.
    Texts textsAt(int places) const;
    // Why the last regeneration found no line to draw, as the window says
    // it where a tangent is asked for there: the curve takes no tangent (or
    // does not compile), has no point at the touching x (or at the secant's
    // second x), or no one slope at its point. Empty where it found a line,
    // and before a regeneration bound the tangent to a function.
    QString noLineReason() const;
    // The foot of the perpendicular from p to the tangent line.
    RyPoint ProjectPoint(RyPoint p) const;
    // The secant's width: second x - touching x (not a number counts as a
    // width).
    bool hasWidth() const;

    // The record "RyDerivativeFunction" in the older archive layouts. False
    // with another tag or a version of 0 or less; otherwise whether the
    // closing text was right. A record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
    // The record "RyDerivativeFunction" of the data stream (versions 2 to
    // 5). True when the tag and version were taken; whether the fields were
    // read whole is the stream's status. Fields a version lacks keep their
    // values; the valid and selected flags and the display texts are left
    // alone.
    bool readRecord(QDataStream& stream);

    // Plane coordinates: x from the x text, y the function's value there (on
    // a curve x = f(y) or a relation, its point at x nearest to the height
    // this held before).
    RyPoint touchingPoint;
    // Plane coordinates of the secant's other point, a width further on;
    // computed only for a secant.
    RyPoint secondPoint;
    // Screen ends of the drawn tangent (or secant) line and of the normal,
    // from the last regeneration that found two visible ends of each.
    RyPoint tangentStart;
    RyPoint tangentEnd;
    RyPoint normalStart;
    RyPoint normalEnd;
    double slope = 0;
    double intercept = 0;
    // -1 / slope, or 100000000 for a horizontal tangent.
    double normalSlope = 0;
    double normalIntercept = 0;
    // The tangent is the vertical line through the touching point: the
    // curve climbs to the same infinity on both sides of it (x^(1/3) at 0),
    // so it has no slope there. Slope and intercept are then the undefined
    // number, the tangent-line text "x = " and the touching x, and the
    // normal the horizontal line through the touching point (normal slope
    // 0), "y = " and the touching y. Set by each evaluation.
    bool vertical = false;
    // Equation-notation texts of the last regeneration.
    QString derivativeText;
    QString tangentLineText;
    QString normalLineText;
    // The touching x as typed, and as shown: the evaluated x when the last
    // regeneration had a constant set.
    QString xText;
    QString xDisplayText;
    // The secant's width as typed, and as shown.
    QString deltaText = QStringLiteral("1");
    QString deltaDisplayText;
    // The page's function at the function index, bound by each regeneration;
    // not owned, and only good until the page's function list changes.
    RyFunction5* function = nullptr;
    RyPen tangentPen;
    RyPen normalPen;
    // 0 tangent, 1 secant; documents may hold other values, which keep the
    // slope and texts as they were.
    qint32 kind = 0;
    bool showTangent = true;
    bool showNormal = false;
    bool rightAngleMark = true;
    // Screen position of the touching point as last drawn.
    RyPoint markerPosition;

private:
    // What the evaluated points and texts depend on: equal keys give equal
    // results, so a regeneration that finds its key unchanged keeps them.
    struct EvaluationKey {
        QString xText;
        QString deltaText;
        qint32 kind = 0;
        const RyFunction5* function = nullptr;
        QVector<RyExec> compiled;
        QString entered;
        int angleSystem = 0;
        bool withConstants = false;
        QStringList constantValues;
        QChar decimalPoint;
        // On a curve x = f(y) or a relation, the height the point is looked
        // for near: the touching point's y as it stood (after an
        // evaluation, as the evaluation left it).
        double nearHeight = 0;
        bool operator==(const EvaluationKey& other) const;
    };
    EvaluationKey _evaluationKey(RyConstantSet* constants) const;

    // How the function gives its points: y = f(x), x = f(y), an implicit
    // relation, or none a tangent is drawn to.
    enum CurveForm { ExplicitCurve, CurveInY, RelationCurve, NoCurve };
    static CurveForm _formOf(const RyFunction5* function);
    CurveForm _curveForm() const { return _formOf(function); }
    // On a curve x = f(y) or a relation: x - f(y) or F(x, y), 0 on the
    // curve; with m_branchesJoined, the product of y - f(x) over the
    // branches of y = f(x). UndefinedNumber where it has no value.
    double _curveGap(double x, double y) const;
    // The y of the curve's point at x nearest to `near` (where the gap
    // changes sign, not across a pole or a jump, or comes to 0 between
    // larger sizes beside it, where the vertical line through x touches the
    // curve); `near` itself where the point lies within the search's first
    // step of it; UndefinedNumber where the vertical line through x meets
    // the curve nowhere.
    double _pointOnCurve(double x, double near) const;
    struct SearchSide;
    // One step of the point search on one side, to the height y (`stepped`
    // after the first): the root where the gap changes sign since the last
    // height, or the touching point where |gap| fell to the last height and
    // rises again; UndefinedNumber where neither. Moves the side on to y.
    double _searchStep(double x, SearchSide& side, double y, bool stepped) const;
    // Whether |gap| is least at the height looked near, g0 there, within
    // the first step either side (gBelow, gAbove), and 0 there.
    bool _leastAtNear(double x, double near, double g0, double gBelow, double gAbove) const;
    // The root of the gap between a and b, where it has the signs of ga and
    // gb; UndefinedNumber where it is a pole or a jump of the gap instead.
    double _rootBetween(double x, double a, double ga, double b, double gb) const;
    // Where the gap comes to 0 without changing sign (the vertical line
    // through x touches the curve, at its point farthest left or right):
    // the place where |gap| is least between a and b, from m, where it
    // touches 0 there; UndefinedNumber otherwise.
    double _touchingBetween(double x, double a, double b, double m) const;
    // Whether a gap of size `miss` at (x, y) is 0 to the digits the gap is
    // known to: within SingularPartial of its size a first step of the
    // derivative away along x.
    bool _touches(double x, double y, double miss) const;
    // The scale of heights the point search steps by: the height span of
    // the function's plane, or |near| where that is larger.
    double _heightScale(double near) const;
    // The slope of the curve at its point (x, y) of x = f(y) or a relation;
    // UndefinedNumber where it has none (a corner, a singular point), with
    // `vertical` set where the tangent is the vertical line through it.
    // `knownTo` is set to how far the slope found may lie from the slope.
    double _slopeOnCurve(double x, double y, bool& vertical, double& knownTo) const;
    // The touching point's y, or the secant's second point's, for the
    // function's form (on the branch m_branch of y = f(x)).
    double _heightAt(double x, double near) const;
    // Whether the point at x depends on the height it is looked for near:
    // the function has several points at one x.
    bool _findsPointNear() const;
    // Of y = f(x) solved with plus-minus signs, the expression whose value
    // at x lies nearest to `near`; -1 (the active one) for a single
    // expression or where none has a value.
    int _nearestBranch(double x, double near) const;
    // Where no branch of a curve solved with plus-minus signs has a value
    // at x, the nearest place within the rounding of x (BranchReach
    // spacings of doubles) where one has: the double of a place typed as √3
    // may lie a hair beyond the x where the branches meet. x itself
    // otherwise.
    double _branchesPlace(double x) const;
    // The value of the branch m_branch (the active expression where -1) at
    // `at`: y of y = f(x) at x, x of x = f(y) at y.
    double _branchValue(double at) const;
    // The slope of the branch m_branch along its own variable: dy/dx of
    // y = f(x), dx/dy of x = f(y); `knownTo` set to how far the slope found
    // may lie from it, and with `bend` the second derivative there.
    double _branchSlope(
        double at, bool& vertical, double& knownTo, RefinedDerivative::Bend* bend = nullptr) const;
    // How far the value read at the touching point may lie from the
    // curve's: the rounding it carries.
    double _heightKnownTo(double at, double value) const;
    // Of x = f(y) solved with plus-minus signs, the point at x nearest to
    // `near` over all the branches, m_branch set to the branch it lies on
    // (-1 for a single expression).
    double _pointOnBranches(double x, double near);
    void _layOutLines(const RyPlane5& plane);
    // The steps of RegenerateStrings. The touching x its text names (the
    // tool's point's own x where the text is that x to the places shown),
    // with m_placeRemainder what it lacks of the place typed.
    double _touchingX(RyConstantSet* constants, RyAngleSystem angles);
    // Reads the touching point at x, on the branch nearest `near`, and the
    // rounding its height carries; the place the curve is read at.
    double _placeTouchingPoint(double x, double near);
    // The slope at the touching point, read at `readAt` on y = f(x);
    // `vertical` and the slope's error set, and on y = f(x) with `bend`
    // the second derivative there.
    double _slopeAtPoint(double readAt, RefinedDerivative::Bend* bend = nullptr);
    // On y = f(x), the touching point and the slope carried from the
    // double they were read at to the place typed (m_placeRemainder
    // beside it) by the slope and the `bend` there; the remainder is
    // dropped where they cannot be.
    void _moveToThePlaceTyped(const RefinedDerivative::Bend& bend);
    // The tangent's slope, or where the branches of y = f(x) meet the
    // vertical tangent of the relation they make together.
    void _takeTangentSlope(double readAt, double near);
    // The secant's second point `delta` further along, and its slope (the
    // tangent's where the width is 0).
    void _takeSecantSlope(double readAt, double delta);
    // Whether there is a line, and the lines' slopes and intercepts.
    void _takeLines();
    // The display texts of x and the width, and the stored texts.
    void _storeTexts();
    // The old-archive record with the fields that `visit` lists.
    template <typename Visit> bool _loadOld(QDataStream& stream, Visit visit);

    // |slope| shows as 0 at six places: the tangent counts as horizontal.
    bool _horizontal() const;

    EvaluationKey m_evaluated;
    bool m_hasEvaluated = false;
    // What textsAt builds the texts from, as the last evaluation left it:
    // the function's text with the constants put in, whether the touching x
    // and the width are shown as values (with a constant set) or as typed,
    // the width, and the form of the derivative text (a kind other than
    // tangent and secant keeps the text it was read with).
    enum DerivativeForm { TangentForm, SecantForm, KeptForm };
    QString m_functionText;
    bool m_valuesShown = false;
    // The derivative text also names the touching point's y (the x alone
    // does not tell the point of a curve x = f(y) or a relation).
    bool m_namesHeight = false;
    // The expression of y = f(x) or x = f(y) the point lies on (see
    // _nearestBranch and _pointOnBranches).
    int m_branch = -1;
    // The point lies where the branches of y = f(x) solved with plus-minus
    // signs meet, read as the relation their product makes (see
    // _curveGap): the tangent is vertical there.
    bool m_branchesJoined = false;
    double m_delta = 0;
    DerivativeForm m_derivativeForm = TangentForm;
    // How far the touching point's y and the slope may lie from the
    // curve's: the rounding of the values and the error of the refined
    // slope. The texts show the places these leave right.
    double m_heightKnownTo = 0;
    double m_slopeKnownTo = 0;
    // The touching x typed minus the double the curve is read at
    // (TypedNumberReading::remainder), 0 where the lines are those at that
    // double: the intercepts are those of the lines at the place typed.
    double m_placeRemainder = 0;
    // Texts computed by RegenerateStrings since the tangent was copied or
    // read.
    bool m_textsEvaluated = false;
    // The last evaluation found a line: a value and a slope at the touching
    // point (and a value at a secant's second point).
    bool m_hasLine = false;
    // The lines as drawn, in screen pixels: the segment between the ends on
    // linear axes, a polyline on a logarithmic one; empty when the last
    // regeneration found no visible part of the line.
    QPolygonF m_tangentPath;
    QPolygonF m_normalPath;
};

// The record "RyDerivativeFunction", version 5.
QDataStream& operator<<(QDataStream& stream, const RyTangentLine& tangent);
QDataStream& operator>>(QDataStream& stream, RyTangentLine& tangent);
