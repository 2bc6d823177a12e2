#pragma once

// One typed function line of a graph page: a function, relation, point set,
// parametric curve, complex locus, slope field or surface. A page keeps its
// functions by value and copies them freely (undo snapshots, the working copy
// of a dialog, temporary boundary relations), so this is an ordinary copyable
// value; its containers are implicitly shared, so a copy costs little until
// one side writes.
//
// Only `options` is stored. Everything else is derived: the compile rebuilds
// the dissected entry, the compiled arrays, the domain and the use flags from
// options.Entered at every regeneration, and the curve sampler then rebuilds
// the point lists, points of interest and 3D elements. Before each compile
// the page binds what the function does not own: `plane`, `space` and
// options.constantSet.
//
// How a typed entry is read, stage by stage, the file of each stage and how
// it refuses: function/RyFunction5Compile.cpp. A refused entry is not drawn
// (isValid is false), and its text is kept as typed.

#include "core/RyPoint.h"
#include "core/RyPoint3D.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/RyExecArray.h"
#include "function/RyFunctionComponents.h"
#include "function/RyFunctionDomain.h"
#include "function/RyFunctionType.h"
#include "function/RyOptionFunction4.h"
#include "function/RyRelationLink.h"
#include "function/RyUseFlags.h"
#include "plot/RyDisplayList.h"
#include "plot/RyPlane5.h"
#include "plot/RyPointOfInterest.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class Ry3DElement;
class Ry3DLine;
namespace Poles
{
struct Places;
}
class QColor;
class RyEOptions;
class RyEquation6;
class RySpace3D;
class RyConstantSet;
class RyDomainOverlay;
class RyPen;
class RyPointMark1;
struct RyPointListFactor;
class RyVariable;
class QPainter;
class RyXmlStreamWriter;

class RyFunction5 : public RyUseFlags
{
public:
    // Places of the drawing scratch polyline screenPoints.
    static constexpr int ScreenPointCount = 1610;
    // Points of interest a function holds at most.
    static constexpr int MaxPointsOfInterest = 2000;
    // A parametric curve is sampled in this many even steps over its
    // parameter's range.
    static constexpr int ParametricSteps = 1600;

    // An empty function, not bound to a plane.
    RyFunction5();
    // An empty function bound to `plane` (not owned).
    explicit RyFunction5(RyPlane5* plane);
    // Carries the options, the dissected entry, the compiled arrays, the
    // sampled points and the domain, and selects the first array. Not carried:
    // the space binding, the 3D elements, the hit flags, isValid, sideRelation
    // and the sampling state, which keep their initial values.
    RyFunction5(const RyFunction5& other);
    // Copies the same members as the copy constructor into this function and
    // selects the first array; the members not copied keep their values.
    virtual RyFunction5& operator=(const RyFunction5& other);
    // The 3D elements stay in the space, which owns them, or in the kept
    // sampling's batch.
    virtual ~RyFunction5();

    // options.closestPOI = n.
    virtual void SetClosest(int n);
    // Plane coordinate to screen coordinate inside the plane's rectangle,
    // by the drawn ranges of the axes: an x more than 15 pixels beyond the
    // right edge (or left of the left one) lands on the left edge, a y is
    // clamped to the rectangle and 15 pixels above it. UndefinedNumber
    // without a plane or its axes.
    virtual double nx(double x);
    virtual double ny(double y);
    // The inverse maps, clamped to the drawn range and 15 plane units beyond.
    double revx(double px);
    double revy(double py);

    // Rebinds the plane and resets the compile state: no points of interest,
    // no arrays, nothing active.
    void Initialize(RyPlane5* plane);
    // `options` becomes a copy of the record (closestPOI stays this one's).
    void LoadData(RyOptionFunction4 newOptions);
    // Selects the array that Fox evaluates: activeExec points at execArrays[n]
    // inside this function's own (unshared) vector, or is null when n is out
    // of range; activeExecIndex is n either way. With `withPoints`, also
    // selects that array's point list when its pointListIndex is in range
    // (and clears currentPoints when n is out of range); otherwise
    // currentPoints stays.
    void SetActiveExec(int n, bool withPoints);
    // Clears the fourteen kind flags, hasPlusMinus and the use flags before
    // a compile.
    void priv_ClearRegenExecFlags();

    // Compiles options.Entered into everything the sampler and the evaluator
    // need: the parts and kind flags of `components`, the postfix arrays of
    // execArrays (the first one active where the kind has one), the side and
    // denominator arrays, relation, domain, the use flags, hasPlusMinus and
    // isValid. Relations in x and y, complex loci and entries that are not
    // explicit go through the algebra library; without it they stay as typed.
    // `in3D`: the page shows its 3D view, where z = f(x, y) and the axis-named
    // forms are surfaces. Call it with plane, space and options.constantSet
    // bound.
    void RegenerateExecs(bool in3D);
    // Whether a compile asks the algebra library for the denominator of an
    // explicit function whatever its expression. Off: an expression without
    // a division, a power other than a whole number or a function that is a
    // quotient has none in x or y, and asking costs a long entry a tenth of a
    // second. Tests switch it on to compare.
    static bool asksForEveryDenominator;

    // The point (x, value of the active array at x, y): x is read by x, t and
    // theta, y by y and phi (pass SoftUndefinedNumber when there is no second
    // argument). Angles are in the plane's unit (radians without a plane);
    // a, b, c, d, m and k are read from options.constantSet at this call.
    // The value is UndefinedNumber when the expression has no real value
    // there and 0 when no array is active. Changes nothing but a cache.
    RyPoint Fox(double x, double y) const
    {
        ++evaluationCount;
        return RyPoint(
            x, activeExec ? EvaluatePostfix(*activeExec, x, y, _angleFactor(), options.constantSet) : 0);
    }
    // Fox on execArrays[array] (one branch of an entry solved with
    // plus-minus signs), which is not made active; the value 0 where there
    // is no such array, as Fox gives without an active one.
    RyPoint FoxOf(int array, double x, double y) const
    {
        ++evaluationCount;
        return RyPoint(x,
            array >= 0 && array < execArrays.size()
                ? EvaluatePostfix(execArrays.at(array), x, y, _angleFactor(), options.constantSet)
                : 0);
    }
    // Fox's value in extended precision (EvaluatePostfixWide), counted as
    // an evaluation: where Fox gives 0 or a subnormal number for a value
    // that only underflowed, its sign and size. NaN where there is none; 0
    // where no array is active.
    long double FoxWide(double x, double y) const
    {
        ++evaluationCount;
        return activeExec ? EvaluatePostfixWide(*activeExec, x, y, _angleFactor(), options.constantSet) : 0;
    }
    // Fox for the curve samplers, at `count` points (x[i], y): values[i] is
    // exactly Fox(x[i], y).y, bit for bit, undefined points included, but
    // the active array's steps run over blocks of samples, which takes a
    // fraction of the time (see EvaluatePostfix). The angle unit and the
    // constants are read once, at this call. `values` may be `x` itself; the
    // arrays overlap in no other way. Nothing happens for a count below 1.
    void Fox(const double* x, int count, double y, double* values) const
    {
        evaluationCount += std::max(count, 0);
        if (activeExec)
            EvaluatePostfix(*activeExec, x, count, y, _angleFactor(), options.constantSet, values);
        else if (count > 0)
            std::fill_n(values, count, 0.0);
    }

    // The points Fox evaluated since this function was made (copies start
    // at 0): what a paint costs, for diagnostics and benchmarks.
    mutable qint64 evaluationCount = 0;
    // The searches for points of interest run since this function was made
    // (copies start at 0), each over all its expressions.
    qint64 pointSearchCount = 0;
    // Names the results of the last compile: equal serials, equal compiled
    // arrays, so that what was computed from them (an integral's shading)
    // can be kept. A compile put back from its inputs keeps its serial, a
    // copy takes the original's; 0 before the first compile.
    quint64 compileSerial = 0;
    // Names the results of the last sampling in the same way: a sampling put
    // back from its inputs keeps its serial; copies start at 0.
    quint64 samplingSerial = 0;

private:
    // What one compile read and what it left; see RegenerateExecs.
    struct CompiledEntry;
    // What one sampling read and what it left; see RegenerateAllBUTExec.
    struct SampledEntry;
    // The passes of _adjustoffscreen over one list
    // (plot/RyFunction5Sampling.cpp).
    class EdgePass;

public:
    // What a page keeps of a function between paints: the last compile and
    // the last sampling, each with the inputs it was made from, so that a
    // regeneration from the same inputs puts the results back instead of
    // computing them again. Copies of a function do not carry it; a page
    // hands it from a boundary relation to the one that replaces it.
    struct KeptState {
        std::shared_ptr<const CompiledEntry> compile;
        std::shared_ptr<const SampledEntry> sampling;
    };
    KeptState keptState() const { return { m_lastCompile, m_lastSampling }; }
    void adoptKeptState(const KeptState& kept);
    // The next compile and sampling start from the entry.
    void forgetKeptState();

    // Which array Fox evaluates and which point list is current, by their
    // places in this function, so that a selection can be made again after
    // the arrays or lists were put back. `valid` is false when a pointer
    // points at none of them.
    struct Selection {
        int activeExecIndex = -1;
        int execPlace = -1; // index into execArrays, or one of the places below
        int listPlace = -1; // index into pointLists, -1 none
        bool valid = true;
        static constexpr int NoExec = -1;
        static constexpr int LeftSide = -2;
        static constexpr int RightSide = -3;
        static constexpr int Denominator = -4;
    };
    Selection selection() const;
    void restoreSelection(const Selection& selection);

    // Everything sampling reads besides the compile, as bytes: the plane's
    // and the space's options and layout (ranges, pixel size, axis mapping,
    // logarithmic axes and breaks, angle unit, 3D view, surface resolution
    // and shading), the decimal sign, the algebra library's cache generation
    // and the reported resolution. Equal bytes, equal mapping.
    static QByteArray samplingEnvironment(const RyPlane5* plane, const RySpace3D* space);

    // Curve sampling (plot/RyFunction5Sampling.cpp, plot/RyFunction5Cartesian.cpp).
    // Every regeneration of a page rebuilds the point lists, the points of
    // interest and the 3D element references, or puts back the ones of the
    // last sampling when nothing it read has changed; between
    // regenerations drawing, hit tests and tables only read them.

    // Full re-sampling of a compiled function. On a 2D page: the drawn
    // interval, every expression's list, the discontinuities, and the lists
    // and points of interest turned into plane points. On a 3D page only the
    // lists and the 3D elements. Expression 0 is active afterwards, its list
    // current. A sampling from the inputs of the last one (the compile, the
    // options, the bindings, the constants the entry uses, the variables and
    // the sampling environment) puts its results back as it left them; 3D
    // elements put back are held by the space until its next startDrawing.
    // `environment`, when given, is samplingEnvironment of the plane and
    // the space named in it, made after their last change; a page samples
    // all its functions in one environment.
    struct SamplingEnvironment {
        const RyPlane5* plane = nullptr;
        const RySpace3D* space = nullptr;
        QByteArray bytes;
    };
    void RegenerateAllBUTExec(bool unused, bool is3D, const SamplingEnvironment* environment = nullptr);
    // drawLow and drawHigh from the domain and the axes' drawn ranges; end
    // marks of ends that lie outside become 1 (the curve goes on); then the
    // dot mode of the kind's variable may move the domain's ends to its value.
    void RegenerateDomain(bool unused);
    // The value of the active expression a hair's breadth from the parameter
    // t on the side `side` (+1 above, -1 below): where the value it tends
    // to at t is read. The step is a billionth of t, at least of 1.
    double ValueBeside(double t, double side) const;
    // The value with which the curve ends at its domain bound t, reached
    // from inside (`low`: t is the low bound, reached from above). An end
    // that holds its point ends at the value there (undefined where there
    // is none); an open end (`open`) at the value the function tends to
    // from inside, which is its value at t where it is continuous there,
    // and undefined where it tends to none (a pole, an oscillation such as
    // sin(1/x) at 0). Every mark, line and point at a domain end asks this.
    double EndValue(double t, bool low, bool open) const;
    // The plane point where the curve of expression 0, made active, ends
    // at its domain's low or high bound, as EndValue gives it; at a closed
    // end without a value, where the curve tends to.
    RyPoint DomainEndPoint(bool low);
    // Clears lists, points of interest and 3D elements, then samples every
    // compiled expression; on 2D pages with the discontinuity search around it.
    void GeneratePoints(bool is3D);
    // Forgets the 3D element references (the space or the kept sampling owns
    // them).
    void clearDrawingElements();
    // Samples the active expression by kind; the number of expressions it
    // consumed (2 for a parametric curve, 3 for a 3D one, else 1).
    int GeneratePointsDispatcher(bool is3D);
    // Appends an empty list for the active expression and makes it current.
    void CreateNewPointsList();
    // Fills `list` with samples whose point.x is the parameter, ascending,
    // over low .. high within the drawn range of the x axis (alongX) or the
    // y axis: 500 steps (the space's resolution with useSpaceResolution), 250
    // on each side of a two-sided logarithmic axis, at most 501 samples and
    // one closing sample past the end. No sample falls on zero unless the
    // function is plotted as points.
    void FillPoints(RyDisplayList* list, double low, double high, bool alongX, bool useSpaceResolution) const;
    // Plot-as-points: the step is |PointDelta| (1 for 0), read as every
    // typed number is (TypedNumberValue, with the constants and the plane's
    // angle unit), and the start a whole multiple of it.
    void _adjustforplotaspoints(double& start, double& step) const;
    // Moves the inside sample of every window crossing of the current list to
    // the last (or first) parameter still inside, walked at a hundredth of
    // the sample spacing and narrowed to the border; a lone sample inside
    // keeps its place and gets the two borders beside it, and a curve that
    // crosses the whole window between two samples gets the two borders
    // between them (a pole or a jump there gets none). Sets sampleStep to
    // the list's spacing. Returns the poles it met between two samples, in
    // the order met, which AdjustBreaks hands to _addAsymptotesAtPoles.
    struct PoleBetweenSamples;
    QVector<PoleBetweenSamples> _adjustoffscreen();
    // Of y = f(x), each pole as a vertical asymptote on it, but where one
    // is known there already (a root of the denominator, or the same pole
    // of another branch of a plus-minus entry); none for the denominator's
    // own samples.
    void _addAsymptotesAtPoles(const QVector<PoleBetweenSamples>& poles);
    // Marks jumps of y = f(x) and x = f(y): a sample whose slope differs
    // from its two agreeing neighbours gets penUp and jump, with the two
    // samples moved to either side of the step.
    void _adjuststeps();
    // The default parameter step of the kind: angles for r = f(θ), a
    // hundredth of the domain for θ = f(r) and parametric curves, else 0.
    double ParamInc() const;

    // Samples y = f(x) (x = f(y)) into a new list: point (x, f(x)) (for
    // x = f(y) (y, f(y))), the slope from the previous sample, and the window
    // and domain test; then the variable dot.
    void GenerateCartesian(bool is3D);
    void GenerateInverseCartesian(bool is3D);
    // Candidate vertical asymptotes (kind 15) where the sampled denominator
    // changes sign, refined to its roots, and the hole of the domain (kind
    // 16). Leaves no list, no active expression and no current list.
    void GenerateDiscontinuities();
    // Decides every candidate with expression 0 active: a vertical asymptote
    // (27) when the function changes sign across it or is large beside it,
    // else a hole (16) at the mean of the values beside it.
    void RefineDiscontinuities();
    // True when no vertical asymptote lies within tolerance of x.
    bool NotCalculatedVAsym(double x, double tolerance) const;
    // Where y = f(x) has no value on the side `side` (+1 or -1) of `edge`
    // because its values ran off past the largest double (e^(-1/x) from
    // -0.0014 in to 0), not because its domain ends: the zeros of divisors
    // and logarithms' arguments that the stretch without values reaches
    // from there, where the poles lie (0 and 0.001 of 1/(x^50(x - 0.001)^50),
    // which overflows from -0.0008 to 0.0018), the nearest first. Every
    // pole of such a function lies at such a zero: a stretch that reaches
    // none holds no pole (1/e^(800x² - 800) overflows about 0 and is at
    // most e^800 there), and the places are empty. Nothing where the values
    // do not run off past the largest double there. `spacing` is the sample
    // spacing there.
    std::optional<Poles::Places> PolesAcrossOverflow(double edge, double side, double spacing) const;
    // The places of the poles found at `place`, at the edge of a stretch
    // where the values ran off past the largest double or inside it: the
    // zeros that stretch reaches (PolesAcrossOverflow), none where it
    // reaches none; `place` itself elsewhere. `spacing` is the sample
    // spacing there.
    Poles::Places PolesAbout(double place, double spacing) const;
    // The edge and jump passes on a non-empty current list; a polar list is
    // broken in the plane (_breakPolar).
    void AdjustBreaks();
    // | |a| - b | <= 0.001.
    static bool _neardecimal(double a, double b);
    // Whether f(floor(e1.x) + d) lies nearer e2's value than e1's.
    bool _testdecimal(const RyDisplayEntry& e1, const RyDisplayEntry& e2, double d) const;
    // The current list turned into plane points: (y, x) of x = f(y) swapped,
    // polar samples converted; other kinds unchanged.
    void FixCoordinates();
    // Points of interest of x = f(y), polar and parametric curves in plane
    // terms, and every one given its screen point.
    void FixPointsOfInterest();

    // Curve drawing (plot/RyFunction5Drawing.cpp). Painter coordinates are
    // device pixels; widths are in points; `scale` multiplies mark sizes.
    // Marks that must lie above every curve (end circles, jump lines,
    // chevrons) are appended to `marks`, which the page paints after all
    // curves.

    // Every point list of the function, with its derivative curves unless
    // `snow` (a 0.01 pt hairline pass in the colour "snow").
    void DrawCurve(QPainter* painter, QVector<RyDomainOverlay>& marks, int alpha, double penWidth,
        double scale, bool snow);
    // The curve once for each value of the page's family constant, faded by
    // powers of fadeBase away from the middle when `graded`; the constant's
    // value and the lists are as before afterwards.
    void DrawFamily(QPainter* painter, QVector<RyDomainOverlay>& marks, int unused, double fadeBase,
        bool graded, double scale, bool snow);
    // currentPoints by the function's kind.
    void DrawCurveDispatcher(QPainter* painter, QVector<RyDomainOverlay>& marks, int alpha, double penWidth,
        bool firstList, double scale, bool snow);
    // The runs of currentPoints, their jump marks, the domain end marks, the
    // variable dot and the parameter direction chevrons.
    void DrawCurveMain(
        QPainter* painter, QVector<RyDomainOverlay>& marks, RyPen pen, int alpha, double scale);
    // Holes and asymptotes from the points of interest.
    void DrawCurveDiscontinuities(QPainter* painter, RyPen pen, int alpha, double scale);
    // Arrowheads where the curve leaves and re-enters the drawing area.
    void DrawCurveBreakArrows(QPainter* painter, int alpha, double scale);
    // One out-of-range arrowhead at `end`, a plane point near the border of
    // the drawing area, pointing away from the curve's inner side.
    void Arrows(QPainter* painter, RyPoint end, RyPoint second, bool lowEnd, int alpha, double scale);
    void DrawDerivative(QPainter* painter);
    void DrawSecondDerivative(QPainter* painter);
    // Which side of a jump between the samples a and b is closed: 1 the
    // later, 0 the earlier, 2 neither (the function has no value at the
    // jump), -1 no guess (the jump is not near a whole number or a simple
    // fraction).
    int GuessBreakLowOpen(const RyDisplayEntry& a, const RyDisplayEntry& b) const;
    // Three chevrons along a parametric curve pointing toward increasing t.
    void addParameterDirectionArrows(int alpha, QVector<RyDomainOverlay>& marks);
    // The first `count` screenPoints as one polyline, or as point markers
    // when plotted as points.
    void _drawtoscreen(QPainter* painter, const RyPen& pen, int count);
    // Draws the screen points smoothed and empties the vector.
    void drawSmoothedLine(QPainter* painter, const RyPen& pen, double scale, QVector<RyPoint>& points);
    // A circle of diameter 50 around each point.
    void PlotCurveAsPoints(QPainter* painter, const RyPen& pen, const QPointF* points, int count);

    // The other 2D kinds (plot/RyFunction5Curves.cpp). Each generator
    // samples the active expression into a new list of its own.

    // r = f(θ) and θ = f(r): 1600 samples of (angle, radius) or (radius,
    // angle) over the domain, the last on its end; a sample whose
    // plane point is not visible (or, with UKPolar, whose radius is
    // negative) is outside. Plotted as points the step is PointDelta, with
    // at most MaxPlottedSamples samples.
    void GeneratePolar();
    // Where the sweep of a polar curve ends: the domain's high end, except
    // that the boundary of a region θ = f(r) with no domain typed, whose
    // shading fills the plot at every radius, sweeps r on to the plot's
    // farthest corner from the pole.
    double _polarSweepEnd() const;
    // x(t) from the active expression and y(t) from the next one: 1601
    // samples (x(t), y(t)) with t in `parameter` over the domain, the last
    // on its end, refined where their chords leave the curve
    // (_refineParametric); `inside` is their visibility. Nothing for an
    // expression that is not valid.
    void GenerateParametric();
    // Adds samples of the parametric curve (x(t) the expression xIndex, y(t)
    // the next) between two samples, one of them in the window, wherever
    // the chord between them may leave the curve by more than half a pixel
    // on the screen: where three samples in a row lie off one line, the
    // steps about them are halved while the sample halfway lies that far
    // off the chord; where the curve moves many times faster over a step
    // than over a step beside it, the step is halved whatever its halfway
    // sample shows (a circle run through in t from 0 to 10^6 turns almost
    // wholly between its first two samples). At most MostParametricHalvings
    // halvings deep and MostRefinedSamples samples more.
    void _refineParametric(int xIndex);
    // Break the current list of a parametric curve (x(t) the expression
    // xIndex, y(t) the next) or of a polar curve where it leaves the window,
    // with samples added on the border, and where a coordinate runs off
    // toward a pole or jumps between two samples inside; a curve that
    // crosses the whole window between two samples gets the two borders
    // between them. Not when plotted as points.
    void _breakParametric(int xIndex);
    void _breakPolar();
    // The n-th roots of w = a + bi moved by c + di, with n, a, b, c, d the
    // values of expressions 0 to 4 (0 where one is missing): one sample per
    // root, at most MaxComplexRoots; the single point w + c + di for n = 1.
    void GenerateComplex();
    // Points and vectors from the entry's parts, each sample with its
    // `connection` to the previous one (0 separate, 1 straight, 2 smooth, 6 a
    // vector). The current point before the first point or vector is the
    // origin. With `polar` the pairs are (radius, angle).
    void GeneratePointVector(bool polar, bool unused);
    // Reads a point text such as (2, 3) or <3, 4> into the low and high
    // bounds of a domain record of the function's kind, which also becomes
    // the function's domain.
    RyFunctionDomain String2Point(QString text);
    // The factor of a point and vector list (function/RyPointListFactor.h)
    // that the plain text before one of its points or vectors gives, its
    // number read whole as a typed number (ReadTypedNumber, in the plane's
    // angle unit, with the function's constants).
    RyPointListFactor ReadPointListFactor(const QString& text) const;
    // Every plus-minus sign of the text becomes "+" (plus) or "-".
    static void ReplacePlusMinus(QString& text, bool plus);
    // One sample (x, y) with slope f(x, y) per grid point of the axes'
    // entered ranges, row by row from the bottom, stepped by each axis'
    // minor step / slopeRatio; none when a step is not a positive number;
    // at most MaxSlopeFieldSteps in each direction.
    void GenerateSlopeField();
    // Appends a list holding the solution curve of the slope field through
    // `start`, by fixed steps of a fiftieth of the x axis' minor step in
    // both directions, walked from the start to the window wherever that
    // is: the samples in the window and those just outside where the curve
    // enters or leaves it, at most 1600; the start alone when the curve
    // never comes into the window. Nothing for other kinds.
    void AddDifferentialCurve(RyPoint start);

    // Implicit relations (plot/RyFunction5Implicit.cpp): the zero set of
    // left side - right side traced over 150 x 150 cells of the window into
    // one list (the cell walk is plot/RyImplicitGrid.h), each path a run
    // whose first sample has penUp, followed by the runs where the sides
    // are equal without crossing (plot/TouchingLoci.h).
    void GenerateImplicitPoints(double xLow, double xHigh, double yLow, double yHigh);
    // A solved equation (solvedEquation) whose sampled branches have values
    // at no two neighbouring samples, its sides traced over the page's
    // sampled interval into one more list, `traced` and of no array, where
    // a set of one point is a run of one point. Nothing where the branches
    // hold a run: a curve the page samples is drawn as its branches alone.
    void TraceSolvedEquation();
    // Six halvings of p .. q toward the zero of g along x at height y (along
    // y at x), g(p) being gp; the last midpoint.
    double RefineGridX(double p, double gp, double q, double unused, double y);
    double RefineGridY(double p, double gp, double q, double unused, double x);

    // Points of interest, found on 2D pages after sampling and before the
    // lists become plane points (plot/RyFunction5Sampling.cpp); the search
    // itself is plot/RyPointSearch.h.

    // The dispatcher for every expression that has a point list of its own,
    // then expression 0 active.
    void GeneratePOI();
    // Searches the current list of the active expression (RyPointSearch)
    // after setting the difference steps of the refinements from the sample
    // spacing, and takes in what the search found: its points of interest,
    // the derivative at every sample of a curve (and the second difference,
    // when shown), and the samples at corners the curve is drawn to.
    void GeneratePOIDispatcher();
    // Expression `expression` made active with its list, and its curve
    // point for the parameter.
    RyPoint GetPoint(double parameter, double b, double c, int expression);

    // Drawing of point sets, complex loci, relations, slope fields and
    // contours (plot/RyFunction5PointSets.cpp); `pen` is the curve pen.
    void DrawCurvePointVector(QPainter* painter, const RyPen& pen, int alpha, double scale, bool polar);
    void DrawCurveComplex(QPainter* painter, const RyPen& pen);
    void DrawCurveImplicit(QPainter* painter, RyPen pen, int alpha, double scale);
    void DrawSlopeField(QPainter* painter, RyPen pen, int alpha);
    void drawContours(QPainter* painter, const RyPen& pen);

    // Samples of a polar or parametric curve plotted as points, and roots
    // of a complex number, at most: counts typed by the user.
    static constexpr int MaxPlottedSamples = 100000;
    // Bounds of the refinement of a parametric curve: halvings of its
    // sample steps (a curve whose speed varies by 10^6 along its range needs
    // some twenty) and samples added to the 1601 it starts from.
    static constexpr int MostParametricHalvings = 24;
    static constexpr int MostRefinedSamples = 16000;
    // The bounds -UnrestrictedReach and UnrestrictedReach of the variable
    // of every kind but the polar and parametric ones where the entry sets
    // none: a side whose bound lies there goes on without end, and is drawn
    // to the window's edge however wide the window (GoesOnWithoutEnd).
    static constexpr double UnrestrictedReach = std::numeric_limits<double>::infinity();
    // Whether the variable goes on without end below (`low`) or above: no
    // bound was typed on that side.
    bool GoesOnWithoutEnd(bool low) const
    {
        return low ? domain.low == -UnrestrictedReach : domain.high == UnrestrictedReach;
    }
    static constexpr int MaxComplexRoots = 10000;
    // Grid points of a slope field in each direction at most.
    static constexpr int MaxSlopeFieldSteps = 500;

    // The compile's first two steps, forwarded to function/ExecuteTextTokenizer.h
    // and function/PostfixConversion.h. The tokenizer also adds what the text
    // uses to the use flags below (the compile clears them first).
    RyRawReading String2RawExec(const RyExecuteText& text, RyExecArray& out);
    RyOpCode Translate(const QString& token);
    static void RawExec2FunctionExec(RyExecArray& array, bool secondAsFirst);

    // Sets kind flags of `components` from the leading variable and relation
    // of an infix array: y = f(x) is Cartesian, x = f(y) inverse, z = ... a
    // surface (or in 2D a complex locus), s = ... a slope field; y = and x =
    // become surfaces in 3D or for kind FT_SURFACE, and the array is then
    // rewritten so that z leads. `typed` ends clear when the leading variable
    // reappears on the right, or when there is no relation. Stores the first
    // relation's code in `relation` and returns its index; -1 (relation
    // unchanged) when the array has none.
    int ClassifyArray(RyExecArray& array, bool in3D, RyFunctionType kind);
    // The independent variable of the kind, from the bound constant set: x
    // for y = f(x), y for x = f(y), th for r = f(θ), r for θ = f(r), t for
    // parametric curves. Null for every other kind and without a constant set.
    RyVariable* variable() const;

    // The domain of the entry's current kind restricted by `text` (an
    // interval such as [-2, 3) or relations such as -2 < x <= 3; empty for
    // none). Also stored in `domain`. Its `valid` is false when the text is
    // not a domain; the bounds read before the failure stay.
    RyFunctionDomain String2Domain(QString text);

    // String2Domain and String2Point: the domain record of the kind's
    // defaults restricted by the text, stored as `domain`; `reorder` puts
    // the two bounds of an interval in ascending order.
    RyFunctionDomain _readDomain(QString text, bool reorder);

    // Splits options.Entered into the parts of `components`: the expressions
    // (parsed into execute texts), the domain, and the points, vectors and
    // operators of a point entry. Point entries also get their kind flags;
    // every other entry leaves all flags clear for the compile to set. May
    // change `domain` (each candidate domain is tried on it).
    void DissectEntered();
    // Appends the text written before a bracket group: "+", "-", "*" or "~"
    // as an operator, "p" as the polar mark, anything else as a plain part,
    // nothing when empty.
    static void _classifyprevectorpoint(QString text, RyFunctionComponents& list);

    // The execute text of a part of an entry (a function, a domain), parsed
    // by `parser` as function text, with the parse's answer whether it has
    // one reading; with `expandMinus` every "-" is written "-1*".
    static RyExecuteText ExecuteTextOf(RyEquation6& parser, const QString& text, bool expandMinus);

    // Reads the document record of the older archive generation that wrote
    // the options record alone, and of the oldest one, "RyFunctionData3",
    // which also held the entered text and the derivative switches. True
    // when the record's closing tag was found.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
    // The options record's XML element.
    void writeXML(RyXmlStreamWriter& writer) const;

    // Numeric analysis on the active array (slopes, second differences,
    // inverse values, the refinement of points of interest) is read by
    // RyNumericAnalysis (function/RyNumericAnalysis.h). These refine point
    // of interest n of this function as its RefineX, RefineSlope and
    // RefineSecondDerivs do (which must exist; nothing happens otherwise).
    // RefineSecondDerivs(points, target) is RefineSecondDeriv(n, target) for
    // every n of `points`: the same positions and kinds bit for bit, but
    // each step of the search takes the second differences of all the
    // points as one block.
    void RefineX(int n, double target);
    void RefineSlope(int n, double target);
    void RefineSecondDeriv(int n, double target);
    void RefineSecondDerivs(const QVector<int>& points, double target);

    // Single points of the curve, tables of values and use queries.

    // What Gety returns when the curve has no y at that x; deliberately not
    // the evaluator's UndefinedNumber.
    static constexpr double NoYFound = 1000000000001.1;

    // The point of the curve for the function's kind: `a` an x value (or the
    // y of x = f(y)), (a, b) a plane point and `c` a parameter value (an
    // angle in the plane's unit for polar curves). (0, 0) for a function
    // that is not valid and for kinds without single points.
    RyPoint GetPointDispatcher(double a, double b, double c);
    // The dispatcher's branches, for one kind each and with its arguments.
    // (a, f(a)) on the active array; for x = f(y) in the order (y, x).
    RyPoint GetPointCartesian(double a, double b, double c) const;
    RyPoint GetPointInverseCartesian(double a, double b, double c) const;
    // r = f(θ) at θ = c, or θ = f(r) at r = c, as a plane point.
    RyPoint GetPointPolar(double a, double b, double c) const;
    // (x(c), y(c)) from the first two arrays; leaves the first active.
    RyPoint GetPointParametric(double a, double b, double c);
    // The plane point of a polar curve whose array gives `value` at
    // `parameter` (the angle of r = f(θ) or the radius of θ = f(r), in the
    // plane's angle unit).
    RyPoint PolarPlanePoint(double parameter, double value) const;
    // The plane point (a, b) itself.
    RyPoint GetPointComplex(double a, double b, double c) const;
    RyPoint GetPointImplicit(double a, double b, double c) const;
    // The stored point of a point entry (the domain bounds hold its
    // coordinates). The flag is not read.
    RyPoint GetPointPointVector(double a, double b, double c, bool flag) const;

    // Whether plane point p lies on the side of the relation that `sense`
    // names (true: the side the relation describes, as the region shading
    // asks), both sides being compiled on their own. Strict and non-strict
    // relations are treated alike, and a point within 0.0001 of the boundary
    // counts for both sides. False for an equation and where either side is
    // undefined. A chain of inequalities (relationLinks) describes the side
    // on which every link holds; the other side is where one of them fails.
    // A polar inequality r = f(θ) holds only where an angle of p within the
    // entry's θ range (its domain) does; an inequality in x and y with an
    // interval typed after it (RegionInterval) holds only within it, and on
    // the other side everywhere beyond it. Leaves rightSideExec active.
    bool SatisfiesRelationNoEqual(RyPoint p, bool sense);
    // The same test through the const interface: nothing is made active.
    bool RelationHoldsAt(RyPoint p, bool sense) const;
    // Whether an interval typed after an inequality in x and y (y = f(x),
    // x = f(y) or an implicit relation, a chain too) bounds its region on
    // at least one side, as it bounds the curve: `inY` tells whether the
    // interval is one of y (written in y, or on x = f(y) without its
    // letter), else it is one of x.
    bool RegionInterval(bool& inY) const;
    // Whether the interval typed after a curve y = f(x) or x = f(y) names
    // its value (y of y = f(x), x of x = f(y)) rather than its parameter:
    // the curve is then sampled over the whole window and keeps the points
    // whose value lies in the interval.
    bool IntervalBoundsValue() const;
    // The parameter's interval that the domain leaves to the curve: the
    // domain's bounds, or the whole line where the interval bounds the
    // value (IntervalBoundsValue).
    double ParameterLow() const;
    double ParameterHigh() const;
    // The left side less the right side of an implicit relation at the
    // plane point p, 0 on its curve (the boundary of an inequality);
    // UndefinedNumber where a side has no value there, and for every other
    // kind of entry. With `size`, also the size of the numbers whose
    // difference it is (|left side| + |right side|). Changes nothing but the
    // evaluation count.
    double RelationValue(RyPoint p, double* size = nullptr) const;
    // Whether an implicit relation's two sides read one of x and y and not
    // the other (a relation without a chain), which the page draws as the
    // lines x = c (y = c) where it holds: x alone with `alongX`, else y.
    bool readsOneCoordinate(bool& alongX) const;
    // The entry is a curve x = f(y): typed, classified and written in y.
    bool isWrittenInY() const { return _isWrittenInY(); }
    // The entry is typed and not unclassified, and polar or written as
    // x = f(y).
    bool isValidPolarEntry() const { return _isValidPolarEntry(); }
    // This curve read along its other coordinate, as a textbook solves it
    // for that letter: a curve y = f(x) (or a relation the compile solved
    // for y, x + 4y = 8) as x = g(y), a curve x = f(y) as y = g(x). `along`
    // becomes a function of that form with this one's options, plane and
    // constant set and the solved expression as its array, or, where the
    // answer has plus-minus signs (y = x² gives x = ±√y), one array per
    // branch as an entry's are (hasPlusMinus, the first active); Fox reads
    // it at the other coordinate. False, with `along` left alone, where the
    // curve has no such reading: it is no curve of x or y, it has several
    // branches itself (y = ±√x), or the algebra library solves it for no
    // such expression.
    bool ReadAlongOtherCoordinate(RyFunction5& along) const;
    // A relation in x and y that the compile traces whole although the
    // algebra library solves it for one curve y = f(x) (or x = f(y)), a
    // factor it divided out holding the relation too (y³ = x² solved as
    // y = x^(2/3)): `curve` becomes that curve, a function of its form with
    // this one's options, plane and constant set and the solved expression
    // as its one array, read by Fox as the curve is. False, with `curve`
    // left alone, for every other entry, and where the library's answer has
    // branches.
    bool ReadAsSolvedCurve(RyFunction5& curve) const;
    // Whether ReadAsSolvedCurve gives a curve, and whether that curve is
    // written x = f(y).
    bool readsAsSolvedCurve() const { return !solvedReading.isEmpty(); }
    bool solvedCurveWrittenInY() const { return solvedReading.startsWith(QLatin1Char('x')); }
    // Moves p to the nearest sample of point list `list` (which becomes
    // currentPoints; null when the index is out of range): for `mode` 0 the
    // sample's point, 1 (x, slope), 2 (x, second derivative). Any other mode,
    // no list or an empty list leave p unchanged.
    void UpdatePoint(RyPoint& p, int list, int mode);
    // Moves p onto the curve for a point of that kind: for points placed on
    // the function (kinds 24 and 25) the plane point of the first point
    // list's array at `parameter`, the curve's own variable (x of y = f(x),
    // y of x = f(y), the angle or t); otherwise the nearest point of
    // interest of that kind. Unchanged when there is none, and for kinds 24
    // and 25 when the function is not valid.
    void UpdatePointEx(RyPoint& p, int kind, double parameter);
    // The table-of-values point at v, from the first array (left active):
    // (v, f(v)) for explicit and polar kinds, (x(v), y(v)) for parametric
    // curves, (0, 0) otherwise.
    RyPoint GetFox(double v);
    // The domain of the entry's own variable (x, y, θ, r or t by kind) as
    // the entry writes it, its ends open or closed as typed: sampling later
    // turns the marks of ends outside the window into plain ones, and dot
    // modes move the ends. False, and `written` unchanged, when the entry has
    // no domain or interval part. `domain` is left as it was.
    bool WrittenDomain(RyFunctionDomain& written);
    // The defaults of a table of values: the start and step as texts (such as
    // "-10", "pi/6"), the number of rows. From the axis of the independent
    // variable for explicit functions, from the domain for polar and
    // parametric curves, from the drawn samples of the first point list when
    // the function is plotted as points. A step that is not a positive
    // number gives 13 rows. Start and count select the first point list.
    QString GetTableOfValuesStart();
    QString GetTableOfValuesInc() const;
    int GetTableOfValuesCount();
    // y on the curve at x: f(x) for y = f(x); for x = f(y) the y with f(y) =
    // x, within 0.1, found by ten Newton steps from 0. NoYFound for other
    // kinds, when not valid and when the search fails.
    double Gety(double x) const;
    // The value y = f(x) (x = f(y)) takes at x where it has none, as the
    // page names the place: the value of its hole there, where the curve
    // meets itself from both sides (sin(x)/x at 0 is 1); undefined at a
    // pole, a jump, an end of its domain, where it has no one limit, and
    // where the function has not been sampled. A hole the page has named
    // at x gives the value it is named with; elsewhere (off the window) the
    // hole is decided as the page decides one, over its sample spacing.
    double HoleValue(double x) const;
    // The entered text as the page shows it, in its labels and tips and in
    // the dialogs' lists and previews, with the current values of a, b, c, d
    // and m put in (ShownEntryText); unchanged without a constant set.
    QString GetEnteredString(RyConstantSet* constants) const;
    // Whether the function uses constant `code` (OP_A to OP_K; any other
    // code asks for any constant), in its compiled text or its point step.
    bool ContainsConstant(int code) const;
    // Sets the use flags again from the parts' execute texts (nothing is
    // cleared first).
    void _findconstants();
    // Whether the function's kind has the variable `code` (OP_X, OP_Y, ...)
    // as its independent variable; any other code asks whether the kind
    // has one at all. The flag is not read.
    bool ContainsVariable(bool flag, int code) const;

    // 3D points, vectors and parametric curves: the entry becomes elements
    // of the bound space, appended to elements3D (the space owns them); no
    // point list is filled. Nothing happens without a space.

    // Walks the parts of a 3D point and vector entry in order: "+" and "-"
    // parts and signed scale factors set how the next point or vector
    // counts, points stand alone or, after "+", are joined to the one
    // before, and vectors run head to tail from the position reached (after
    // "+" or "-" the vector is added to or subtracted from it). With
    // keepTip, points and vectors do not move the position reached. Only
    // what lies within the box is drawn: lines (vectors, joins and guide
    // lines) are cut at its faces, and a point marker or arrowhead outside
    // it is left out with the guide lines toward it.
    void Generate3DPointVector(bool keepTip);
    // Samples x(t), y(t) and z(t) (z = 0 for an entry of two expressions)
    // 100 times over the domain into one polyline, and marks the point at
    // the t variable's value while its dot mode is not 0. Needs a valid
    // active array and at least two arrays; leaves the first active.
    void Generate3DParametric();
    // The point a coordinate text such as "(1, 2, 3)", "<a, 0, 1>" or
    // "(1, 2)" (z = 0) denotes, with the constants' present values; (0, 0, 0)
    // for a text without brackets or separator. A coordinate without a value
    // is the undefined number.
    RyPoint3D string2Point3D(QString text);
    // The dotted guide lines of point p, when Show3DPointLines is on: from
    // the x and y axes to its foot in the plane z = 0, and from the foot up
    // to p.
    void addPoint3DLines(const RyPoint3D& p);
    // Dot markers at the projections of p on the three axes, created in
    // `target`.
    void addPoint3DTicks(RySpace3D* target, const RyPoint3D& p, const RyPen& pen);

    // Surfaces (plot/RyFunction5Surfaces.cpp): z = f(x, y), x = f(y, z),
    // y = f(x, z) and r = f(θ, φ) sampled on a grid of the space's
    // resolution and turned into elements of the bound space, appended to
    // elements3D; and the 3D forms of y = f(x) and x = f(y). Nothing happens
    // without a space.

    // The surface resolution a grid is sampled at: the option kept within
    // 0 .. MaxSurfaceResolution, whatever a document stored.
    static constexpr int MaxSurfaceResolution = 255;
    static int surfaceGridSteps(int resolution);
    // Samples the active array on the grid of `kind` (12 to 15) into a new
    // current list: rowCount rows of rowLength samples (a, b, Fox(a, b)),
    // a row per value of the first parameter a, both parameters at
    // min + i × step for i = 0 .. n (the last exactly at the maximum): a, b
    // are x, y for 12, z, y for 13 (x = f(y, z)), x, z for 14 (y = f(x, z)),
    // over the drawing ranges of those axes, and two angles for 15. Also
    // fills the section lines surfaceGridA (a = the x variable's value) and
    // surfaceGridB (b = the y variable's value) with their samples inside
    // the box, as points of space. A range of no width gives one sample, a resolution of 0 one
    // sample per range, a range that is not a number no grid at all.
    void GenerateSurface(RyFunctionType kind);
    // The grid of the current list from the sampling layout (a, b, v) to
    // space points: (v, b, a) for 13, (a, v, b) for 14, spherical for 15;
    // other kinds unchanged.
    void fix3DPoints(RyFunctionType kind);
    // The mesh of `list` as polylines cut at the faces of the box, across
    // the rows and then along them, and the section lines.
    void generateContourLines(RyDisplayList* list);
    // One shaded polygon per drawable cell of `list`, the halves of a
    // plus-minus surface joined, and the section lines.
    void fillSurfacePolygons(RyDisplayList* list);
    // Joins the cut edges of shaded polygons of elements3D made for the
    // same grid cell (their first corners agree in x and y): each flagged
    // vertex of the earlier polygon and the same vertex of the later one
    // both move to their midpoint.
    void alignUndefinedPolygons();
    // Kinds 12 to 18 need the 3D space.
    static bool functionTypeIs3D(RyFunctionType kind);
    // The kind of surface the active array is sampled and drawn as: its own
    // where it has one (a factor's plane), else the function's.
    RyFunctionType SurfaceKind() const
    {
        return activeExec && activeExec->kind != FT_NONE ? activeExec->kind : components.GetType();
    }
    // The current list's curve as polylines at height z, broken where the
    // samples are.
    void _addContourLine(double z);
    // A vertical sheet of shaded pieces between plane points p1 and p2 from
    // zFrom to zTo, zStep high (the last piece ends exactly at zTo); only
    // the pieces inside the box are drawn.
    void _addSurfaceColumn(RyPoint p1, RyPoint p2, double zFrom, double zTo, double zStep, const QColor& fill,
        const QColor& edge);
    // A vertical line at plane point p from z1 to z2.
    void _addZLine(RyPoint p, double z1, double z2);
    // Moves the samples on either side of a change between defined and
    // undefined within a row of the current grid toward the change, in
    // hundredths of the gap. Nothing calls it.
    void _adjust3DSurface(RyDisplayList* list);

    // The point list of the active array, an element of pointLists; not owned.
    RyDisplayList* currentPoints = nullptr;
    // The dissected entry and the fourteen kind flags.
    RyFunctionComponents components;
    // Drawing scratch of ScreenPointCount screen points; all zero at first.
    QVector<QPointF> screenPoints;
    // Parameter step of the current sampling.
    double sampleStep = 0.0001;
    // What is stored; options.constantSet is the page's (not owned).
    RyOptionFunction4 options;
    QVector<RyPointOfInterest> pointsOfInterest;
    // Crossings with other functions, filled and sorted by the page.
    QVector<RyPointOfInterest> intersections;
    // Orders `intersections` for the polygon walk of the inequality regions
    // and clears every corner mark (regionUsed). For the half-plane of entry
    // k the key is sortKey: the crossing's segment, or 9999 for a crossing
    // of two user curves and for one of a user curve other than k with a
    // boundary relation. For the feasible region the key is the segment
    // itself, set to 9999 on crossings with an equation. Ascending by key,
    // then x, then y.
    void SortIntersectionsForHalfPlane(int k);
    void SortIntersectionsForFR();
    // The 3D elements this function added to the page's space; the space
    // owns them.
    QList<Ry3DElement*> elements3D;
    // The main expression held plus-minus signs and was compiled once per
    // choice of signs.
    bool hasPlusMinus = false;
    // The last curve hit test found the first or the second derivative
    // curve.
    bool hitFirstDerivative = false;
    bool hitSecondDerivative = false;
    // One of the boundary relations the page appends to itself for
    // inequality regions and removes again.
    bool isSystemRelation = false;
    RyPlane5* plane = nullptr; // not owned
    RySpace3D* space = nullptr; // not owned
    // Sampled point lists; RyExecArray::pointListIndex selects one.
    QVector<RyDisplayList> pointLists;
    // The compiled postfix arrays.
    QVector<RyExecArray> execArrays;
    // The two sides of a relation compiled on their own.
    RyExecArray leftSideExec;
    RyExecArray rightSideExec;
    // The inequalities of a chain such as 1 < y < 3, one per relation sign,
    // in the order written; empty for every other entry. execArrays then
    // holds the boundary of each link in the same order (two or more for a
    // link solved with plus-minus signs), and leftSideExec, rightSideExec and
    // relation are those of the first link.
    QVector<RyRelationLink> relationLinks;
    // The relation whose boundary execArrays[index] is: its link's in a
    // chain, else `relation`. A strict one is drawn dashed.
    RyOpCode relationOfArray(int index) const;
    // How many inequalities of a system the entry is: a chain as many as
    // its links, as if each were typed on a line of its own; any other
    // inequality one; an equation none.
    int inequalityCount() const;
    // The denominator of an explicit function, for vertical asymptotes.
    RyExecArray denominatorExec;
    // The arguments of the logarithms of an explicit function, whose zeros
    // are candidate poles as the denominator's are.
    QVector<RyExecArray> logarithmArgumentExecs;
    // The divisors of the quotients of an explicit function as they stand in
    // it, whose zeros are candidate poles and holes as the denominator's
    // are, also where the algebra's denominator cancels them.
    QVector<RyExecArray> divisorExecs;
    // The array Fox evaluates: an element of execArrays, or null.
    RyExecArray* activeExec = nullptr;
    int activeExecIndex = -1;
    // The entry's relation: OP_EQUAL, OP_GREATER, OP_GREATEREQUAL, OP_LESS
    // or OP_LESSEQUAL.
    RyOpCode relation = OP_EQUAL;
    RyFunctionDomain domain;
    // Whether the text of `domain` was read whole; an entry whose domain
    // part was not ("x < 2**3", "[0, 4*]") is not drawn, as a bound read in
    // part would restrict it to another domain.
    bool domainReadWhole = true;
    // The drawn interval: the domain within the axes.
    double drawLow = 0;
    double drawHigh = 0;
    // The last compile left something to sample, draw and intersect.
    bool isValid = false;
    // The use flags (the base RyUseFlags) are set while the entry is
    // tokenized and cleared by the compile first.
    // The algebra library rewrote a magnitude of z in the entry.
    bool zMagnitudeRewritten = false;
    // The entry names Arg, the principal argument, rather than arg: its
    // θ of a point lies above −π and up to π, also in a range past π.
    bool principalArgument = false;
    // Of a relation traced whole although the algebra library solved it for
    // one curve (see ReadAsSolvedCurve): the library's answer, "y=…" or
    // "x=…" in its notation, of one expression; empty for every other entry.
    QString solvedReading;
    // An equation of the plane that the algebra library solved into a curve
    // y = f(x) or x = f(y), whose sides leftSideExec and rightSideExec keep
    // the relation as typed: where the curve's branches have values at no
    // two neighbouring samples of a page (a radicand of −x², a circle
    // between the samples or off the page), the page traces the sides
    // (TraceSolvedEquation), marking a set of one point.
    bool solvedEquation = false;
    // The relation taken out of an array when the side arrays were loaded.
    RyOpCode sideRelation = OP_EQUAL;
    // Sampling state of the curve sampler.
    // Screen point of the variable dot (samplePoint); (0, 0) when not
    // computed, the undefined number when the dot lies off the plot.
    double endMarkX = 0;
    double endMarkY = 0;
    // The curve's point at the current value of the kind's variable (the
    // variable dot): a plane point, for polar kinds (angle, radius); and the
    // parameter of that point on a parametric curve.
    RyPoint samplePoint;
    double sampleParameter = 0;
    // The point of a 3D parametric curve at the t variable's value.
    RyPoint3D samplePoint3D;
    QVector<RyPoint3D> surfaceGridA;
    QVector<RyPoint3D> surfaceGridB;
    // Difference steps h, 2h and h² of the refinement of points of interest.
    double diffStep = 1e-6;
    double diffStep2 = 2e-6;
    double diffStepSquared = 1e-12;

private:
    struct SamplingInputs;
    SamplingInputs _samplingInputs(bool is3D, const SamplingEnvironment* environment) const;
    void _rememberSampling(SamplingInputs inputs);
    void _restoreSampling(const SampledEntry& entry);
    // Puts back the last sampling of a 2D page when a sampling now, from the
    // domain and drawn interval it left, would read what it read; false,
    // changing nothing, otherwise. A family drawing, which samples the
    // family's members over the function's lists, leaves the present
    // value's lists and points so without searching them again.
    bool _putBackPlaneSampling();
    // Full re-sampling; RegenerateAllBUTExec puts a kept one back instead.
    void _sampleAll(bool is3D);
    // The compile itself, from the entered text.
    void _compileEntry(bool in3D);
    // Steps of _compileEntry, in order. An entry of points and vectors alone,
    // which the sampler reads from its parts: isValid says whether each part
    // reads whole as one point (read in part, it would be drawn elsewhere).
    void _compilePointEntry();
    // The first expression, a chain of inequalities (compiled link by link)
    // or one expression (_compileExpression, which gives `kind`); false when
    // the compile ends with it.
    bool _compileFirstExpression(bool in3D, bool curveOfT, RyFunctionType& kind);
    // The further parts of a parametric curve, in the order x(t), y(t),
    // z(t); false when the entry is not drawn, since without a part it would
    // be another curve.
    bool _compileFurtherParts(bool in3D, RyFunctionType kind, bool curveOfT);
    // The point parts and the domain part read into `domain`; true when they
    // give the entry's domain whole, without which the curve would be drawn
    // over another domain.
    bool _readDomainParts();
    // Whether `entry` was compiled from exactly what a compile now would read.
    bool _sameInputs(const CompiledEntry& entry, bool in3D) const;
    // Records the inputs and results of the compile just made, or forgets
    // them when it depended on something not recorded.
    void _rememberCompile(bool in3D, int casGeneration, int transportFailures);
    void _restoreCompile(const CompiledEntry& entry);

    // Steps of RegenerateExecs.
    // The first expression from its instructions (tokenized, notations
    // rewritten, `readable` whether they read whole) to its kind, arrays,
    // sides and, `withDenominator`, denominator, and the kind its variables
    // gave (`kind`, which the parametric parts are classified with);
    // `coordinateOfCurve` as for ConvertToCartesianForProcessing. False when
    // the compile ends with it: isValid then says whether anything is drawn.
    bool _compileExpression(RyExecArray a, bool readable, bool in3D, bool withDenominator,
        RyFunctionType& kind, bool coordinateOfCurve = false);
    // Steps of _compileExpression, in order. The library's answer or the
    // relation as written (`text`) read back into `array` and classified,
    // and the expression drawn; false when the entry is not drawn.
    bool _readExpression(
        QString text, bool in3D, RyFunctionType kind, RyExecArray& array, RyExecArray& expression);
    // The expression's postfix arrays, one for each choice of its plus-minus
    // signs; without such signs also its text and instructions, which the
    // denominator is found from.
    void _appendExpressionArrays(
        RyExecArray expression, bool solved, QString& denominatorText, QVector<RyExec>& denominatorInfix);
    // denominatorExec, whose zeros are the vertical asymptotes: the algebra
    // library's denominator of `text`, asked only where `infix` may hold a
    // quotient, since the answer is slow.
    void _compileDenominator(const QString& text, const QVector<RyExec>& infix);
    // The kind the entry ends with: an implicit relation where neither the
    // classifier nor the library made it explicit. False when it is not
    // drawn.
    bool _settleImplicitKind(bool solved);
    // A chain of two or more inequalities pointing one way (a < y < b), as
    // the region where all of them hold: each link compiled as an entry of
    // its own, its boundary drawn and its sides kept in relationLinks. False
    // when the links are not all curves of one kind of the plane, which the
    // page cannot draw together.
    bool _compileChain(const RyExecArray& chain, bool in3D);
    // `curve` (with this one's plane and options) read from the algebra
    // library's answer "y=…" or "x=…": a curve of that form whose arrays
    // are the answer's branches. False where the answer is no such curve.
    bool _curveOfAnswer(const QString& answer, RyFunction5& curve) const;
    // Whether the algebra library's answer for a relation holds where the
    // relation's sides (leftSideExec, rightSideExec) have values: each
    // branch that is a place (x = c, y = c) is one where both sides have a
    // value, and none is infinite. The library solves the equation of the
    // sides, whose roots may lie where a side has none ((x² - 4)/(x - 2) =
    // 0 at 2) or at no number (1/(x - 2) = 0 at infinity).
    bool _answerLiesWhereSidesHaveValues(const QString& answer) const;
    // Sets solvedReading to the library's answer for x of the relation as
    // typed, where that is one curve x = f(y).
    void _readAsCurveInY(const QString& typed);
    // The set of a factor the solving of a surface divided out (a text of
    // the algebra library, x-4 of (x - 4)(z - 2) = 0 solved as z = 2), as
    // arrays of their own kind after the entry's: the plane x = 4. Nothing
    // where the factor's set is no surface over two coordinates.
    void _appendFactorSurfaces(const QString& factor, bool in3D);
    // The points of a complex equation (its infix array, z renamed y, one
    // "="), as the exponent n, the real and imaginary parts of w and of the
    // centre c of the n-th roots of w moved by c, each an array of its own;
    // false when the equation has no such reading.
    bool _compileComplex(const RyExecArray& equation);
    // The same five arrays from the algebra library's split of z = w.
    bool _compileComplexByLibrary(const QString& equation);
    // One part of a parametric entry as a postfix array (the expression right
    // of its relation sign), the coordinate flag it set (0 none, 1 x, 2 y,
    // 3 z), and whether its text reads whole (RyRawReading::expression).
    RyExecArray _compileParametricPart(int partType, bool in3D, RyFunctionType kind, bool coordinateOfCurve,
        int& coordinate, bool& readable);
    // Whether the entry is a curve in t: two or more expression parts, one of
    // them holding t.
    bool _isCurveOfT() const;
    // Where the second and the third part of a parametric entry go, so that
    // the arrays end in the order x(t), y(t), z(t) with only the first valid.
    void _placeSecondPart(RyExecArray part, int firstCoordinate, int coordinate);
    void _placeThirdPart(RyExecArray part, bool xGiven, bool yGiven, bool zGiven);

    // The equation options of function text (preset 5), shared by every
    // parse of an entry's parts.
    static const RyEOptions& _functionTextOptions();
    // The members the copy constructor and the assignment carry, in order.
    void _copyFrom(const RyFunction5& other);
    // Adds what a tokenized text uses to the use flags.
    void _addUseFlags(const RyUseFlags& flags);
    // The angle factor of the plane's unit (radians without a plane). Kept for
    // the plane's last unit, so that an evaluation neither converts nor
    // divides; the unit is compared at every call, so that a unit changed on
    // a live page counts from the next evaluation on.
    const RyAngleFactor& _planeAngleFactor() const
    {
        const int system = plane ? int(plane->AngleSystem()) : -1;
        if (Q_UNLIKELY(system != m_angleSystem)) {
            m_angleSystem = system;
            m_angleFactor = AngleFactorOf(plane);
        }
        return m_angleFactor;
    }
    // Radians in one angle unit of the plane, which the evaluator multiplies by.
    double _angleFactor() const { return _planeAngleFactor().radiansPerUnit; }

    // f(x) of the function as one of a single variable, as Fox gives it.
    double _value(double x) const { return Fox(x, SoftUndefinedNumber).y; }
    // The value of `array` (one of this function's, not the active one) as
    // Fox gives it, and at `count` points as the block Fox does; counted
    // alike.
    double _valueOf(const RyExecArray& array, double x) const
    {
        ++evaluationCount;
        return EvaluatePostfix(array, x, SoftUndefinedNumber, _angleFactor(), options.constantSet);
    }
    void _valuesOf(const RyExecArray& array, const double* x, int count, double* values) const
    {
        evaluationCount += std::max(count, 0);
        EvaluatePostfix(array, x, count, SoftUndefinedNumber, _angleFactor(), options.constantSet, values);
    }
    // The entry is typed and not unclassified, and polar or written as
    // x = f(y).
    bool _isValidPolarEntry() const;
    bool _isWrittenInY() const;
    // Makes `array` (a side array of this function) the one Fox evaluates.
    void _activateSideArray(RyExecArray& array);
    // The value of a side array at p, as Fox gives it.
    double _sideValue(const RyExecArray& side, RyPoint p) const;
    // Whether p lies on the side of left `sides` right that `sense` names
    // (see SatisfiesRelationNoEqual).
    bool _sidesHold(const RyExecArray& leftSide, RyOpCode sides, const RyExecArray& rightSide, RyPoint p,
        bool sense) const;
    // The same for the whole relation (every link of a chain) at p, given
    // in the variables the sides are written in.
    bool _relationHolds(RyPoint p, bool sense) const;
    // Whether the relation of a polar region holds (`sense`) at one of the
    // angles of the point at `angle` and `radius` that `inRange` takes, low
    // the least of them: tried from the first at or above `low`, one turn
    // after the other, for at most MaxRegionTurns turns.
    bool _holdsAtAnAngleInRange(double angle, double radius, double low,
        const std::function<bool(double)>& inRange, bool sense) const;
    // The bounds of a chain low < θ < high (or high > θ > low, either sign
    // ≤) whose middle is the angle alone and whose ends are numbers: a
    // range of arg. False for any other relation.
    bool _angleRangeOfChain(double& low, double& high) const;
    // Angle units of the plane in one radian; 1 without a plane.
    double _anglesPerRadian() const { return _planeAngleFactor().unitsPerRadian; }
    // The axis of a table of values of an explicit function; null otherwise.
    const RyAxis5* _tableAxis() const;
    // The first point list, made currentPoints; null when there is none.
    const RyDisplayList* _firstPointList();

    // Steps of the curve sampler and of curve drawing.
    // Appends a point of interest of `kind` at p, with its index as id, while
    // the function holds fewer than MaxPointsOfInterest; false when full.
    bool _appendPointOfInterest(const RyPoint& p, int kind);
    // y = f(x) (inverse false) or x = f(y) into a new list.
    void _generateExplicit(bool inverse, bool is3D);
    // Where each of `parts` (a logarithm's argument, a divisor) reaches 0
    // between or at its samples, in ascending order, each once: candidate
    // poles, as the denominator's roots are. Without `onlyZeros` also where
    // a part only comes nearest 0, which a pole test then sorts out.
    void _findZeros(
        const QVector<RyExecArray>& parts, bool inverse, bool onlyZeros, QVector<double>& zeros) const;
    QVector<double> m_logarithmZeros;
    QVector<double> m_divisorZeros;
    // Whether `part` underflowed over a stretch about `inside` (x^100 +
    // x^102 about 0), between `low` and `high` where it did not, its values
    // beside the stretch coming down to it; if so, where it reaches 0
    // there is appended to `zeros`: where every term of it reaches 0, as
    // its factors tell (0 for x^100 - x^101, nowhere for x^100 + (x -
    // 0.001)^100). `spacing` is the sample spacing there.
    bool _zerosAcrossUnderflow(const RyExecArray& part, double inside, double low, double high,
        double spacing, QVector<double>& zeros) const;
    // Whether `part` reaches 0 at x, a place its samples `spacing` apart
    // bracket: not only comes near it.
    bool _reachesZero(const RyExecArray& part, double x, double spacing) const;
    // Whether y = f(x) has no value anywhere strictly between a and b, as
    // far as places spread over the stretch and halving in to a tell.
    bool _noValueBetween(double a, double b) const;
    // Where `part`, whose values at a and b are fa and fb, changes sign
    // between them; NaN where they do not have opposite signs or the part
    // has no value at a place read between.
    double _signChangeOf(const RyExecArray& part, double a, double fa, double b, double fb) const;
    // The same at the simplest number within `reach` of that place where
    // the part is no larger there (0 for x^99 about 0, whose sign change is
    // found a few of the smallest doubles off it).
    double _simplestSignChangeOf(const RyExecArray& part, double a, double b, double reach) const;
    // The steps of RefineDiscontinuities.
    // The sample spacing of the list that holds x (0 where none does): the
    // pole test reads the curve from it; _spacingForPoleTest falls back to
    // the sampling step.
    double _sampleSpacingAt(double x) const;
    double _spacingForPoleTest(double x) const;
    // Two drawn samples on either side of a pole would be joined by a stroke
    // across it where the window is tall enough to hold both: the later one
    // starts a new run. Every list is cut, as the branches of a plus-minus
    // entry share the denominator.
    void _cutRunsAt(double x);
    // A zero of a logarithm's argument is a pole or nothing: where the
    // function keeps a value beside it, it has one there or none at all.
    void _decideLogarithmZeros();
    // A root of the denominator is a pole, a hole where the curve meets
    // itself (whatever its value there), or nothing where it jumps (the jump
    // pass marks it) or has no value on either side: `poi` becomes a
    // vertical asymptote, a hole at its limit, or none found.
    void _decideDenominatorZero(RyPointOfInterest& poi);
    // An excluded value is a hole where the curve meets itself there, at its
    // value there or, where it has none, its limit; where the curve runs
    // off, jumps or has no value about it, it is none (a pole there is one
    // as any other: 1/x²; x ≠ 0).
    void _decideExcludedValue();
    // A zero of a divisor is decided as a denominator's root where no pole
    // or hole stands there yet; only a pole, or a hole the curve reaches
    // from both sides (an open end of the domain has its own mark), is
    // kept.
    void _decideDivisorZeros();
    // The 3D forms of an explicit curve just sampled: a line at height 0, or
    // with ExtrudeIn3D level lines and vertical lines or shaded columns.
    void _extrudeExplicit(bool inverse);
    // The dispatcher's surface rows: the grid, mapped to space points, then
    // shaded cells or the mesh by the space options. Only on a 3D page: a 2D
    // page never paints the space, so elements made there would pile up in
    // it.
    void _sampleSurface(RyFunctionType kind);
    // The section lines, 4 points wide, of each variable x and y whose dot
    // mode is not 0.
    void _addSectionLines();
    // Appends a polyline of `run` in the function's pen to elements3D and
    // empties the run; an empty run makes no element.
    void _emitRun(QVector<QPointF>& run);
    // A line of the space from `from` to `to` in `pen`, cut at the faces of
    // the box; null, and no element made, for a line wholly outside it.
    Ry3DLine* _boxedLine(RyPoint3D from, RyPoint3D to, const RyPen& pen);
    // FixCoordinates for the list of every expression; expression 0 active
    // afterwards.
    void _fixAllCoordinates();
    // The variable of the dot that curve drawing shows: t for parametric
    // curves, θ for r = f(θ), r for θ = f(r), y for x = f(y), x otherwise.
    RyVariable* _dotVariable() const;
    // endMarkX and endMarkY for the variable dot at the plane point (x, y).
    void _placeVariableDot(const RyPoint& planePoint);
    // A run of screen points drawn so far is flushed when the scratch array
    // is full, and continued from its last point.
    void _storeRunPoint(QPainter* painter, const RyPen& pen, QPointF point, int& count);
    // Draws the samples' derivative values (a member of each entry) as runs.
    void _drawDerivativeRuns(QPainter* painter, RyPen pen, double RyDisplayEntry::*derivative);

    // g(x, y) = left side - right side of a relation, no value where either
    // side has none; leaves the right side active. With `size`, also
    // |left| + |right|, the size of the numbers whose rounding g carries.
    double _relationValue(double x, double y, double* size = nullptr);
    // Traces the sides over the rectangle into currentPoints' entries
    // (GenerateImplicitPoints); leaves the right side active. A relation
    // in one coordinate alone is drawn as its lines (_traceLines).
    void _traceSides(double xLow, double xHigh, double yLow, double yHigh);
    // The relation of one coordinate alone, g(t) = left side - right side,
    // read along that coordinate at `across` of the other.
    double _relationAlong(bool alongX, double t, double across);
    // The lines x = c (y = c) where a relation in x (y) alone holds
    // (plot/LinesOfOneVariable.h) over the rectangle: one run each, of a
    // sample at every corner of the tracing grid across it.
    void _traceLines(bool alongX, double xLow, double xHigh, double yLow, double yHigh);
    // The screen point of a point-list sample, and the marker of the curve
    // pen (fill at full alpha) that point sets and complex loci draw.
    RyPointMark1 _pointMarker(const RyPen& pen) const;

    // The last compile's inputs and results; not carried by copies, which
    // compile in full.
    std::shared_ptr<const CompiledEntry> m_lastCompile;
    // The last sampling's inputs and results; not carried by copies.
    std::shared_ptr<const SampledEntry> m_lastSampling;

    // The unit m_angleFactor is for: a RyAngleSystem code, -1 without a plane.
    mutable int m_angleSystem = -1;
    mutable RyAngleFactor m_angleFactor;
};

// A function is stored as its options record alone.
QDataStream& operator<<(QDataStream& stream, const RyFunction5& function);
QDataStream& operator>>(QDataStream& stream, RyFunction5& function);
