#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/AngleSystem.h"
#include "core/Quadrature.h"
#include "core/RyPen.h"
#include "core/RyPoint.h"
#include "core/RyPoint3D.h"
#include "overlays/CurveMeasures.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

class Ry3DElement;
class RyFunction5;
class RyOptionIntegral;
class RyPlane5;
class RySpace3D;

// One integral placed on a graph page: the region under a function (its
// function index) between two bounds typed as text, against the x axis,
// against the y axis or against a second function, computed exactly or as
// one of seven sums over equal strips, with its signed value, its area, the
// screen polygons of its shading and, turned about an axis, a solid of
// revolution.
//
// The page regenerates every integral at every paint. An integral keeps its
// polygons and totals while nothing it reads has changed (its texts, method
// and kind of region, its functions' compiles, the plane's mapping, the
// constants, the page's 3D view), so a repaint of an unchanged page
// evaluates no function for it.
//
// Methods (renderType): 0 the exact integral, 1 trapezium, 2 Simpson's rule,
// 3 minimum, 4 maximum, 5 midpoint, 6 left and 7 right sums.
//
// Of a curve x = f(y) the bounds, the strips and the integral run along y:
// every method works on the curve's own variable and the values of the
// curve, and the shading and the solid are those of the curve as drawn,
// turned about the axis the rotation names. Of a pair of a curve y = f(x)
// and a curve x = f(y) one is read along the other's variable, solved for
// it as a textbook solves it (see runsAlongY). The exact integral, its area
// and the volume of a solid are computed from the curve alone, the same
// whatever the picture; where the integrand runs off without bound at a
// place of the interval, they are the improper integrals where these
// converge.
class RyIntegralFunction : public RyGraphOverlay
{
public:
    // Methods and the most strips a sum is made of.
    enum RenderType {
        Exact = 0,
        Trapezium = 1,
        Simpsons = 2,
        Minimum = 3,
        Maximum = 4,
        Midpoint = 5,
        Left = 6,
        Right = 7,
    };
    static constexpr int MaxStrips = 100000;

    RyIntegralFunction();
    // A new integral with the look, method and strips of the options.
    explicit RyIntegralFunction(const RyOptionIntegral& options);
    // The 3D elements belong to the space, the functions to the page.
    ~RyIntegralFunction() override;
    // Copies everything a regeneration does not make again, the polygons,
    // totals and function pointers and the selected flag; not the valid
    // flag, the labels, the bound values or the 3D elements, which belong to
    // the other integral's picture. The copy regenerates in full.
    RyIntegralFunction& operator=(const RyIntegralFunction& other);

    // The shading, strips one by one, odd-even filled, clipped to the
    // plane's plot area as the curves are, with no outline where the plot's
    // edge cuts it; nothing while not valid.
    // `preview`: grey dashes over a hatch (the integral being dragged out);
    // `highlight`: a thin "snow" outline without fill; otherwise pen and
    // brush, the outline 4 points wide while selected. The constants and
    // zoom are not used.
    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool preview,
        bool highlight) override;
    // Recomputes bounds, polygons, totals and labels from the texts and the
    // page's functions, plane and constants. `constants` puts its values into
    // the division text; null means the page's own set.
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer's page pixel lies inside the shading (odd-even over
    // all polygons together) where it is drawn, within the plane's plot area;
    // of a sum without a count of strips, inside the region the strips would
    // cover. Never for an integral that is not valid.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when every polygon point (of the region of a sum without a
    // count of strips), truncated to whole pixels, lies in the rectangle
    // (edges included); without polygons too. Answers the flag.
    bool SelectRect(QRect rect) override;
    // Moves the bound nearer to the graph x of `to` onto it (the upper one on
    // a tie; the graph y of a curve x = f(y)) and rewrites both bound texts
    // as numbers.
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Moves the upper bound by dx (by dy of a curve x = f(y)), the lower one
    // while Shift or Ctrl is held; both bound texts become numbers. dz is
    // not used.
    void MoveBy(double dx, double dy, double dz) override;
    // No functions, not valid, against the x axis.
    void Clear() override;
    // Whether a bound or the division text follows the constant `name`
    // (TypedNumberNamesConstant); the empty name asks for any of a, b, c, d
    // and m.
    bool ContainsConstant(QString name) const override;
    // Whether the pointer's page pixel lies inside the screen polygon of any
    // element of the solid (odd-even rule), hidden ones included. The space
    // is not used: the elements hold their screen polygons.
    virtual bool AmIClose3D(RyAllFormatPoint& pointer, RySpace3D* space);

    // "rotated around x axis" or "rotated around y axis" (translated) for
    // rotation 1 or 2; empty otherwise.
    QString rotatedString() const;

    // The records "RyIntegralFunction" of the two older archive generations;
    // false with another tag or a version below 1 (before anything changes),
    // otherwise whether the closing tag was right. A record cut short
    // changes nothing.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
    // Reads the data-stream record (see operator>>); false when its tag is
    // another class's or its version holds no fields.
    bool readRecord(QDataStream& stream);

    // The solid of revolution, or the flat region of an unturned integral on
    // a page in 3D: samples the outline of the region (one sample per 6
    // pixels, per 3 against the other axis), computes the volume and the
    // signed value and area (a sum's are its strips', as in 2D), and builds
    // the 3D elements in the base's space.
    void _regenerateRotate(RyGraphWidget* page, RyConstantSet* constants);
    // Turns both vectors by one sweep step (10 degrees) about the axis of
    // the rotation; unchanged for rotation 0.
    void _rotateIntegralVectors(RyVector3D& a, RyVector3D& b) const;

    // Always 0; stored and copied.
    qint32 reserved = 0;
    // The region lies between the function and a second function.
    bool betweenFunctions = false;
    // The bounds as typed (numbers, fractions, pi, e, the constants a, b, c,
    // d, m) and as labels show them (the current numbers when a bound or the
    // division text uses a constant).
    QString fromText;
    QString toText;
    QString fromLabel;
    QString toLabel;
    // Index of the second function in the page's function list; negative
    // when the region lies against an axis. Of two curves of different forms
    // the region lies between them along the variable runsAlongY gives;
    // where neither reads along the other's variable it has no value.
    qint32 secondIndex = -2;
    // Signed value of the integral or sum, and the sum of the absolute
    // contributions of its parts or strips; both take the sign of the
    // bounds' order. Both are UndefinedNumber where there is no such number:
    // a bound without a value, an integrand without bound on the interval, a
    // strip without a height, a function the tool does not integrate.
    double signedValue = 0;
    double area = 0;
    // The area differs from the signed value by more than 1e-8.
    bool areaDiffers = false;
    // Labels also give the area when it differs.
    bool showArea = true;
    // Outline of the shading; colour and width of the lines of solids.
    RyPen pen;
    // Fill of the shading; base colour of solids.
    QBrush brush;
    // The region lies between the curve and the axis of its values, made of
    // bands across the curve's variable: the y axis of y = f(x), the x axis
    // of x = f(y). Otherwise, against an axis, it lies between the curve and
    // the axis of its variable.
    bool againstYAxis = false;
    // One of RenderType; anything else builds nothing.
    qint32 renderType = Exact;
    // Number of strips of the sums, as typed.
    QString divisions;
    // 0 none, 1 turned about the x axis, 2 about the y axis (the axes of the
    // plane, for curves of either form).
    qint32 rotation = 0;
    // Volume of the solid of revolution; UndefinedNumber as the totals.
    double volume = 0;
    // Bounds of the error of signedValue, area and volume, from the
    // computation that made them: a value is shown with only the places
    // they vouch for. Not stored; a regeneration makes them anew.
    double valueError = 0;
    double areaError = 0;
    double volumeError = 0;
    // The solid gets its end faces.
    bool showEndCaps = true;
    // The elements of the solid; owned by the space, which deletes them when
    // it starts its next picture. Every regeneration makes them anew.
    QList<Ry3DElement*> elements3D;
    // The page's functions at the function index and at secondIndex, or
    // null; not owned, set by every regeneration.
    const RyFunction5* firstCurve = nullptr;
    const RyFunction5* secondCurve = nullptr;
    // The shading in page pixels, as far as it lies on the plane's plot (cut
    // in graph units, so that nothing off the plot is held at its edge): one
    // polygon for the exact integral, one per strip for the sums, none for a
    // strip wholly off the plot.
    QVector<QVector<QPointF>> shadePolygons;
    // The bounds' values at the last regeneration, in graph units.
    double fromValue = 0;
    double toValue = 0;

    // Whether the integral runs along y, as the last regeneration found:
    // the bounds are heights (see runsAlongY).
    bool writtenInY() const { return m_inY; }
    // Whether an integral of `first`, against an axis or between it and
    // `second` (null for none), runs along y: the variable of the first
    // curve, y of a curve x = f(y); of a pair of a curve y = f(x) and a
    // curve x = f(y), the first curve's variable where the second solves for
    // it with one expression (y = x as x = y, x + 4y = 8 as x = 8 - 4y), else
    // the second's where the first solves so for that one, else the first's
    // or the second's where one solves with branches. Of a solved curve with
    // branches
    // (y = x² as x = ±√y) the region lies against the branch that comes
    // nearest the other curve at the two bounds; where two come as near,
    // it has no value. The canvas tools and the dialog bound an integral by
    // it.
    static bool runsAlongY(const RyFunction5* first, const RyFunction5* second);

private:
    // What a regeneration read; equal keys give equal results.
    struct InputKey;

    // The common first step: the functions, the bounds' values, totals 0.
    void _regenpointsprep(RyGraphWidget* page);
    // The common last step: areaDiffers and the labels.
    void _regenpointsfinish();
    // The last step of a sum: the totals undefined unless every strip had
    // its heights, then the common last step.
    void _finishSum(bool defined);
    // The 2D outline or strips of the integral's method, and its totals.
    void _regenerateMethod(RyGraphWidget* page, RyConstantSet* constants);
    // The exact integral: its outline through samples 3 pixels apart, its
    // totals from _exactTotals.
    void _regenerateintegral(RyGraphWidget* page);
    // The sums.
    void _regenerateleft(RyGraphWidget* page, RyConstantSet* constants);
    void _regeneratemid(RyGraphWidget* page, RyConstantSet* constants);
    void _regenerateright(RyGraphWidget* page, RyConstantSet* constants);
    void _regenerateminmax(RyGraphWidget* page, RyConstantSet* constants, bool maximum);
    void _regeneratetrapezium(RyGraphWidget* page, RyConstantSet* constants);
    void _regeneratesimpsons(RyGraphWidget* page, RyConstantSet* constants);
    // Left, midpoint and right sums: the strip's heights at x0 + offset·h.
    void _regenerateonepoint(RyGraphWidget* page, RyConstantSet* constants, double offset, bool rightEnd);
    // The strips against the y axis: horizontal bands reaching from the y
    // axis to the curve, at the x of `where` (0 left end, 1 right end, 0.5
    // both ends' mean).
    void _regenerateagainsty(int strips, double where);

    // The start every sum shares: the strip count, or no value when the
    // totals are finished already (bounds the plane cannot place, a count
    // that gives no strips, which leaves them undefined, or the y-axis
    // form, which _regenerateagainsty draws at `againstYWhere`, or leaves
    // empty when there is none).
    std::optional<int> _sumStrips(
        RyGraphWidget* page, RyConstantSet* constants, std::optional<double> againstYWhere);
    // The number of strips the division text asks for on a page in
    // `angles`, 1 to MaxStrips; 0 where it gives no whole number of them,
    // which leaves the sum undefined.
    int _stripCount(RyConstantSet* constants, RyAngleSystem angles) const;
    // Both totals (and the volume of a solid) have no value.
    void _setUndefined();
    // Whether the functions are of the kinds the integral tool takes.
    bool _curvesMeasurable() const;
    // Both bounds are finite numbers the plane can place on the axis of the
    // curve's variable.
    bool _boundsUsable(const RyPlane5& plane) const;
    // The screen extent of [a, b] of the curve's variable (along the x axis
    // for y = f(x), the y axis for x = f(y)) as the plane maps it, and that
    // of the plot.
    double _screenWidth(const RyPlane5& plane, double a, double b) const;
    int _plotExtent(const RyPlane5& plane) const;
    // The rotation about the axes of the curve's own frame: 1 about the
    // axis of its variable, 2 about the axis of its values.
    int _frameRotation() const;
    // The plane point of the curve's variable u and value v.
    RyPoint _planePoint(double u, double v) const;
    // f(x) of the first and of the second curve (0 without one), the
    // undefined number where the expression has no value; each read along
    // the integral's variable.
    double _f(double x) const;
    double _g(double x) const;
    // The same at a sample of a sum: where the curve has a hole, the value
    // the page names the hole with (a sample of sin(x)/x at 0 is 1);
    // undefined at a pole.
    double _sampleF(double x) const;
    double _sampleG(double x) const;
    // Whether a second curve bounds the region.
    bool _hasSecondCurve() const { return betweenFunctions && secondCurve; }
    // Which curve of a pair of two forms is read along the other's
    // variable: neither (a pair of one form, or none that reads so), the
    // second, or the first.
    enum class Solved { Neither, Second, First, NoReading };
    // The reading of `first` and `second` that runsAlongY describes, and the
    // solved curve in `solvedCurve` (when not null) where one is solved.
    static Solved _pairReading(const RyFunction5* first, const RyFunction5* second, RyFunction5* solvedCurve);
    // Binds m_firstRead, m_secondRead and m_inY for the bound curves,
    // solving one of a pair of two forms again only when either's compile
    // changed.
    void _readCurves();
    // Of a solved curve with branches, makes the one active that comes
    // nearest the other curve at the bounds (fromValue, toValue); where
    // none does alone, m_unclearBranch.
    void _chooseBranch();
    // Two curves of different forms with no variable in common: neither
    // solves for the other's, or the branch of the solved one is not clear.
    bool _noCommonVariable() const { return m_solved == Solved::NoReading || m_unclearBranch; }
    // Samples between the bounds, one per `pixelsPerSample` screen pixels
    // and never more than the plot's extent allows plus 2; 0 when the bounds
    // lie closer than that.
    int _sampleCount(const RyPlane5& plane, double pixelsPerSample) const;
    // Fills m_sampleX with x0 .. x(n-1) in n - 1 equal steps from fromValue
    // to toValue, the last at toValue itself, and m_sampleF (and with
    // `second` m_sampleG) with the curves' values there, undefined values
    // as 0.
    void _sampleCurves(int n, bool second);
    // Adds places to m_sampleX, m_sampleF (and with `second` m_sampleG)
    // between samples where a curve bends away from the chord between them
    // on the screen, so that the outline follows it (see
    // FollowingTolerance). Not between samples where a curve has no value.
    void _followCurves(const RyPlane5& plane, bool second);
    struct Following;
    // The outline of the exact integral along `curve` from its n samples'
    // `values` (m_sampleX): a sample's point, or at a sample where the curve
    // has no value, its points beside it on each side that lies between the
    // bounds (0 where there is none either).
    void _outline(const RyFunction5* curve, const std::vector<double>& values, int n,
        std::vector<RyPoint>& outline) const;
    // What the exact integral integrates at x, undefined values as 0: f - g
    // between two curves, f against an axis.
    double _integrand(double x) const;

    // A place where the exact integral is split: the bounds, and between
    // them the poles of the integrand and where it changes sign (against an
    // axis of the variable or a second curve), or where the curve turns,
    // crosses the axis of values or its own (in bands), so that every part
    // adds its size to the area.
    struct Split {
        double x = 0;
        double value = 0; // the integrand at x (0 at a pole)
        bool pole = false; // the integrand runs off without bound at x
    };
    // The samples the totals start from, TotalIntervals + 1 of them from
    // the lower bound to the upper one whatever the picture: m_totalX and
    // the integrand there, m_totalValue (undefined values as 0), and its
    // size m_totalSize.
    void _sampleTotals();
    // The signed value and the area of the exact integral and their error:
    // each part between splits integrated to the places it shows, improper
    // where it ends at a pole; both undefined where one of them diverges
    // (or, in bands, where the integrand has a pole) or cannot be made
    // right.
    void _exactTotals();
    // The spacing of the samples the totals start from.
    double _totalSpacing() const;
    // The splits between the bounds, in the order of the walk, and whether
    // the integrand runs off at the bounds themselves.
    void _findSplits(bool& poleAtFrom, bool& poleAtTo);
    // Whether x lies strictly between the bounds.
    bool _insideBounds(double x) const;
    // The poles the samples find (m_poles), a split at each inside, and
    // whether one stands at either bound.
    void _placePoles(bool& poleAtFrom, bool& poleAtTo);
    // Whether a sign change between the samples at a and b is a split: no
    // pole lies between them, nor a stretch integrated whole.
    bool _cutsBetween(double a, double b) const;
    // A split at each root between samples of unlike signs.
    void _splitAtSignChanges();
    // In bands, a split at each turn of the curve between samples and where
    // it crosses the axis of values.
    void _splitAtTurns();
    // The integral of `integrand` over the part between two splits,
    // improper from an end at a pole; of the integrand's value (`value`),
    // the quadrature's answer for a stretch it integrated whole.
    template <typename F>
    Quadrature::Total _partTotal(const F& integrand, const Split& from, const Split& to, bool value = false);
    // The integral from `pole` to `end`, improper at the pole (see
    // _partTotal).
    template <typename F>
    Quadrature::Total _fromPole(const F& integrand, double pole, double end, bool value) const;
    // Toward a pole where the integrand changes sign without end
    // (sin(1/x²)/x at 0) the samples alias its oscillation: the sign changes
    // they show are no cuts of it. Each stretch from a pole to halfway to
    // the next (or to the bound) over which the samples change sign again
    // and again (Noise::aliases) is asked of the quadrature whole; where it finds the integrand
    // changing sign without end toward the pole (or the integral diverging), the stretch's integral is the
    // quadrature's, hump by hump, and no sign change of the samples cuts it (m_wholeStretches).
    void _findWholeStretches(bool poleAtFrom, bool poleAtTo);
    // Where the integrand changes sign again and again within a sample
    // spacing of a place inside where the samples peak (an oscillation they
    // alias, sin(1/x²)/x away from 0),
    // the place is a pole only where the function has one: a divisor, its
    // denominator or a logarithm's argument of a curve reaches 0 there (or
    // the curve has none of these, so that only its samples tell). Other
    // such places leave m_poles.
    void _dropAliasedPoles();
    struct WholeStretch {
        double pole = 0;
        double end = 0;
        Quadrature::Total total;
    };
    // Whether the integrand, read about `middle` within `reach`, changes
    // sign as only an oscillation the samples alias does (Noise's measure).
    bool _aliasedAbout(double middle, double reach) const;
    // From a bound that is no pole, near which the integrand changes sign
    // again and again within a sample spacing (sin(1/x²)/x from 0.001), the
    // stretch up to the first sample where it no longer does (or to the
    // other bound) is taken whole, hump by hump (Quadrature's
    // aliasedStretchIntegral): no sign change of the samples cuts it, and a
    // split stands at its inner end (m_aliasedStretches).
    void _findAliasedStretches(bool poleAtFrom, bool poleAtTo);
    // The stretch found from `bound` inward, where the integrand aliases
    // there; false where it does not, or a pole lies in it.
    bool _aliasedStretchFrom(double bound, double other, double& end) const;
    struct AliasedStretch {
        double from = 0;
        double to = 0;
        Quadrature::Total total;
        // The integral of the integrand's size there; its error infinite
        // where the humps could not be added up.
        Quadrature::Total size;
    };
    // The stretch from a to b (in the order of the walk), if one is.
    const AliasedStretch* _aliasedStretch(double a, double b) const;
    // The integral of the integrand's size from a to b, hump by hump between
    // the roots a scan finds (Quadrature's sizeByHumps); its error infinite
    // where the humps could not be added up.
    Quadrature::Total _sizeByHumps(double a, double b) const;

    // The largest (maximum) or smallest value of f - g over a strip, from
    // its m + 1 samples m_stripX, m_stripF, m_stripG (ends included), then
    // refined from the best sample: at the place found, the values of f and
    // g. Not found where no sample has a value, or where f - g grows
    // without bound in the strip.
    struct StripExtreme {
        bool found = false;
        double x = 0;
        double f = 0;
        double g = 0;
    };
    StripExtreme _stripExtreme(int m, bool maximum);
    // The volume of the solid turned from the region, over the parts of the
    // exact integral, right to the places it shows; not known where it
    // diverges.
    Quadrature::Total _volumeOfSolid();
    // The 3D elements of the solid, or of the flat region, from m_profile:
    // k sweep steps of every profile segment (the ends only with
    // showEndCaps), then the leading face when k < 36 or not turned.
    void _buildSolid(RyConstantSet* constants);

    // The next polygon of the shading with `points` points in graph units,
    // reusing the room of earlier regenerations.
    QVector<RyPoint>& _appendPolygon(int points);
    // The next polygon: the four plane points a, b, c, d.
    void _appendQuad(RyPoint a, RyPoint b, RyPoint c, RyPoint d);
    void _beginPolygons()
    {
        m_polygonCount = 0;
        m_placeOnly = false;
    }
    // Appends the region between the bounds as one polygon: along the
    // curve from the lower bound and back along the second curve, the x
    // axis or the y axis, sampled every few pixels. The bounds must be
    // usable (_boundsUsable).
    void _appendRegion(const RyPlane5& plane);
    // The polygons the pointer and a selection rectangle find the integral
    // by: its shading, or its place while it draws none.
    const QVector<QVector<QPointF>>& _hitPolygons() const
    {
        return shadePolygons.isEmpty() ? m_place : shadePolygons;
    }
    // The polygons made, on the plane's plot: shadePolygons and
    // m_drawnPolygons.
    void _endPolygons(const RyPlane5& plane);

    // The polygons of the regeneration under way in graph units, and their
    // number (the vector keeps the room of earlier ones).
    QVector<QVector<RyPoint>> m_planePolygons;
    int m_polygonCount = 0;
    // The polygons of this regeneration are the integral's place, not its
    // shading (see m_place).
    bool m_placeOnly = false;
    // Where a sum without a count of strips (a constant made it a fraction)
    // answers the pointer: the region its strips would cover, in page
    // pixels on the plot, never drawn; empty while the integral draws its
    // shading. Its tip ("Undefined"), its menu and its dialog stay in
    // reach there, where the count is mended.
    QVector<QVector<QPointF>> m_place;
    // What Draw fills after a regeneration on a page (m_laidOut) in place of
    // a polygon of shadePolygons that the plot cut: the polygon cut to the
    // plot widened by RyPlane5::DrawnAreaMargin, so that the plot area's
    // clip, not an outline, ends the shading at its edges. Empty where the
    // plot cut nothing; Draw then fills shadePolygons' own.
    QVector<QVector<QPointF>> m_drawnPolygons;
    bool m_laidOut = false;
    // Sample abscissas and values of the outline, kept for reuse.
    std::vector<double> m_sampleX;
    std::vector<double> m_sampleF;
    std::vector<double> m_sampleG;
    // Room for the samples with the places that follow the curves.
    std::vector<double> m_followX;
    std::vector<double> m_followF;
    std::vector<double> m_followG;
    // The samples of the totals (see _sampleTotals), the poles found among
    // them, and the breaks a regular part starts from; kept for reuse.
    std::vector<double> m_totalX;
    std::vector<double> m_totalF;
    std::vector<double> m_totalG;
    std::vector<double> m_totalValue;
    std::vector<double> m_totalSize;
    std::vector<double> m_poles;
    std::vector<double> m_breaks;
    // The stretches integrated whole by the last totals, and room for the
    // poles in the order of the walk.
    std::vector<WholeStretch> m_wholeStretches;
    std::vector<AliasedStretch> m_aliasedStretches;
    std::vector<double> m_polePlaces;
    // The integral runs along y (see writtenInY), as the last regeneration
    // found it.
    bool m_inY = false;
    // The curves as the integral reads them, along its variable: firstCurve
    // and secondCurve, or in place of one of a pair of two forms, that
    // curve solved for the other's variable (m_solvedCurve). Not owned but
    // for the solved one; set by every regeneration.
    const RyFunction5* m_firstRead = nullptr;
    const RyFunction5* m_secondRead = nullptr;
    // The pair's reading, kept under the curves and compiles it was made
    // from (a compile of serial 0 is never known to be the same).
    std::unique_ptr<RyFunction5> m_solvedCurve;
    // The first and second curve as a measure reads them (a relation as the
    // curve the algebra program solves it for).
    RyMeasuredCurve m_firstMeasured;
    RyMeasuredCurve m_secondMeasured;
    Solved m_solved = Solved::Neither;
    // No branch of the solved curve comes nearest the other at the bounds
    // of the last regeneration.
    bool m_unclearBranch = false;
    const RyFunction5* m_solvedFrom[2] = { nullptr, nullptr };
    quint64 m_solvedCompiles[2] = { 0, 0 };
    // The outline of the exact integral along the curve and back along
    // what bounds it (the second curve, or an axis), kept for reuse.
    std::vector<RyPoint> m_upperOutline;
    std::vector<RyPoint> m_lowerOutline;
    std::vector<Split> m_splits;
    // The samples of one strip of the lower and upper sums.
    std::vector<double> m_stripX;
    std::vector<double> m_stripF;
    std::vector<double> m_stripG;
    // The closed outline of the region a solid is swept from, in graph
    // units in the plane z = 0: points 0 .. n-1 along the curve from the
    // lower bound, points n .. 2n-1 back along the second curve or axis.
    // Kept while the inputs stay the same, so that the elements, which the
    // space deletes at every picture, are rebuilt without evaluating.
    std::vector<QPointF> m_profile;
    // Room for the profile turned by 0 .. k steps, ring after ring.
    std::vector<RyPoint3D> m_rings;
    // The inputs of the last full regeneration (null until there was one
    // and after a move), and the room the next regeneration reads its
    // inputs into.
    std::unique_ptr<InputKey> m_lastInputs;
    std::unique_ptr<InputKey> m_currentInputs;
};

// The record "RyIntegralFunction", version 4. Reading: another tag reads
// nothing more; versions 0 and 1 nothing after the version byte; version 2
// holds a plain pen and no rotation or end faces, version 3 no rotation or
// end faces. A damaged or short record leaves the integral as it was and the
// stream failed.
QDataStream& operator<<(QDataStream& stream, const RyIntegralFunction& integral);
QDataStream& operator>>(QDataStream& stream, RyIntegralFunction& integral);
QDebug operator<<(QDebug debug, const RyIntegralFunction& integral);
