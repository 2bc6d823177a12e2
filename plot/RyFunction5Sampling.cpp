// The curve sampler's framework: the regeneration a page runs for every
// function at every paint, the drawn interval, the dispatcher by kind, the
// parameter filler of explicit curves, the edge and jump passes that follow
// it, and the conversion of the results into plane points.

#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/DebugLog.h"
#include "core/DefinedEdge.h"
#include "core/Poles.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "function/TypedNumberReader.h"
#include "plot/CurveBreaks.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RyPlotCut.h"
#include "plot/RyPointSearch.h"
#include "plot/RySpace3D.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Samples a filler run takes at most, before the closing sample.
constexpr int FillerCap = 501;
// Steps of the filler over a range, and over each side of a two-sided
// logarithmic axis.
constexpr int FillerSteps = 500;
constexpr int LogSideSteps = 250;
// Parameters this close to zero are moved on by a tenth of the step, so that
// 1/x is never sampled at 0.
constexpr double NearZero = 1e-8;
// A walk between two samples takes this many steps.
constexpr int WalkSteps = 100;
// The value a curve tends to at a parameter is read this part of the
// parameter (at least of 1) beside it, and again this many times as far.
constexpr double BesideStep = 1e-9;
constexpr double NearBesideFactor = 4;
// Values read there that differ by at most this part of the plot's larger
// side are one limit.
constexpr double LimitTolerance = 1e-3;

// The kind is one of the polar curves.
bool isPolarKind(RyFunctionType kind)
{
    return kind == FT_POLAR || kind == FT_INVERSEPOLAR;
}

// Inside the closed range, for a value that may not be a number.
bool within(double v, double low, double high)
{
    return v >= low && v <= high;
}

} // namespace

// A pole the edge pass met between two samples: where it lies, and the
// places nearest to it on either side, as the pole test bracketed it, with
// their values.
struct RyFunction5::PoleBetweenSamples {
    double at = 0;
    RyPoint bracketBefore;
    RyPoint bracketAfter;
    double spacing = 0; // of the two samples between which it lies
};

void RyFunction5::_sampleAll(bool is3D)
{
    qCDebug(ryDebug) << "drawingelements size" << elements3D.size();
    elements3D.clear();
    if (is3D) {
        GeneratePoints(true);
        SetActiveExec(0, true);
        return;
    }
    RegenerateDomain(false);
    GeneratePoints(false);
    GeneratePOI();
    _fixAllCoordinates();
    FixPointsOfInterest();
}

void RyFunction5::GeneratePOI()
{
    ++pointSearchCount;
    // Only expressions with a list of their own are searched: the second
    // expression of a parametric curve and the parts of a complex number
    // would otherwise search the same list again.
    for (int i = 0; i < execArrays.size(); ++i) {
        const int list = execArrays.at(i).pointListIndex;
        if (list < 0 || list >= pointLists.size())
            continue;
        SetActiveExec(i, true);
        GeneratePOIDispatcher();
    }
    SetActiveExec(0, true);
}

void RyFunction5::GeneratePOIDispatcher()
{
    if (!isValid)
        return;
    // The difference steps of the refinements, from the sample spacing, for
    // the curves searched from their samples.
    const RyFunctionType kind = components.GetType();
    if (kind >= FT_CARTESIAN && kind <= FT_PARAMETRIC && currentPoints && plane && plane->yAxis) {
        const double h = sampleStep != 0 ? sampleStep / 1000 : 1e-6;
        diffStep = h;
        diffStep2 = 2 * h;
        diffStepSquared = h * h;
    }
    RyPointSearchResult found = RyPointSearch(*this, currentPoints, std::move(pointsOfInterest)).Run();
    pointsOfInterest = std::move(found.points);
    if (!currentPoints)
        return;
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    for (int i = 0; i < found.slopes.size() && i < entries.size(); ++i)
        entries[i].slope = found.slopes.at(i);
    for (int i = 0; i < found.secondDerivatives.size() && i < entries.size(); ++i)
        entries[i].secondDerivative = found.secondDerivatives.at(i);
    for (const RyDisplayEntry& turn : qAsConst(found.turns)) {
        const auto after = std::upper_bound(entries.begin(), entries.end(), turn.point.x,
            [](double at, const RyDisplayEntry& e) { return at < e.point.x; });
        entries.insert(after, turn);
    }
}

RyPoint RyFunction5::GetPoint(double parameter, double b, double c, int expression)
{
    SetActiveExec(expression, true);
    return GetPointDispatcher(parameter, b, c);
}

void RyFunction5::_fixAllCoordinates()
{
    for (int i = 0; i < execArrays.size(); ++i) {
        SetActiveExec(i, true);
        FixCoordinates();
    }
    SetActiveExec(0, true);
}

void RyFunction5::RegenerateDomain(bool)
{
    if (!isValid)
        return;
    if (components.typed && components.points && !components.unclassified)
        return;
    if (!plane || !plane->xAxis || !plane->yAxis)
        return;
    const RyFunctionType kind = components.GetType();
    const bool polar = isPolarKind(kind);
    const RyAxis5& xAxis = *plane->xAxis;
    const RyAxis5& yAxis = *plane->yAxis;
    const auto outsideYRange = [&](double bound, bool low, qint32 endKind) {
        const double v = EndValue(bound, low, endKind == 7);
        return !within(v, yAxis.drawMin(), yAxis.drawMax());
    };

    // The x axis' range decides for every kind; only the replacement value
    // of x = f(y) comes from the y axis.
    // An interval of the curve's value leaves its parameter the window.
    if (plane->xMin() > ParameterLow() && !polar) {
        drawLow = kind == FT_INVERSE ? yAxis.drawMin() : plane->xMin();
        if (domain.lowEnd != 0)
            domain.lowEnd = 1;
    } else {
        drawLow = domain.low;
        if (domain.lowEnd != 0 && outsideYRange(domain.low, true, domain.lowEnd))
            domain.lowEnd = 1;
    }

    if (!(domain.low < domain.high))
        domain.high = domain.low + 0.01;

    if (xAxis.drawMax() < ParameterHigh() && !polar) {
        drawHigh = kind == FT_INVERSE ? yAxis.drawMax() : xAxis.drawMax();
        if (domain.highEnd != 0)
            domain.highEnd = 1;
    } else {
        drawHigh = domain.high;
        if (domain.highEnd != 0 && outsideYRange(domain.high, false, domain.highEnd))
            domain.highEnd = 1;
    }

    // The dot modes act after the drawn interval was taken, so this pass
    // draws the interval as it was.
    if (kind < FT_CARTESIAN || kind > FT_PARAMETRIC)
        return;
    const RyVariable* dotVariable = variable();
    if (!dotVariable)
        return;
    const int mode = dotVariable->dotMode();
    if (mode == 2 || mode == 3) { // up to the dot, or the dot alone
        domain.high = dotVariable->value();
        domain.highText = dotVariable->valueText();
        domain.highEnd = 0;
    }
    if (mode == 4 || mode == 3) { // from the dot on
        domain.low = dotVariable->value();
        domain.lowText = dotVariable->valueText();
        domain.lowEnd = 0;
    }
}

double RyFunction5::ValueBeside(double t, double side) const
{
    return _value(t + side * BesideStep * std::max(1.0, std::abs(t)));
}

double RyFunction5::EndValue(double t, bool low, bool open) const
{
    const double atEnd = _value(t);
    const bool valueAtEnd = HasValue(atEnd);
    if (!open)
        return valueAtEnd ? atEnd : UndefinedNumber;
    // The curve tends to a value where it is read alike at a hair's breadth
    // and at four times that: within a thousandth of the plot's larger
    // side, about a pixel. A pole or an oscillation is read apart.
    const double side = low ? 1 : -1;
    const double nearest = ValueBeside(t, side);
    const double near = _value(t + side * NearBesideFactor * BesideStep * std::max(1.0, std::abs(t)));
    if (!HasValue(nearest) || !HasValue(near))
        return UndefinedNumber;
    double tolerance = LimitTolerance * std::max(1.0, std::abs(nearest));
    if (plane && plane->xAxis && plane->yAxis) {
        tolerance = LimitTolerance
            * std::max(
                plane->xAxis->drawMax() - plane->xMin(), plane->yAxis->drawMax() - plane->yAxis->drawMin());
    }
    if (!(std::abs(nearest - near) <= tolerance))
        return UndefinedNumber;
    // Where the function is continuous at the end, its own value there is
    // the limit, exactly.
    return valueAtEnd && std::abs(atEnd - nearest) <= tolerance ? atEnd : nearest;
}

RyPoint RyFunction5::DomainEndPoint(bool low)
{
    SetActiveExec(0, true);
    const double t = low ? domain.low : domain.high;
    const bool open = (low ? domain.lowEnd : domain.highEnd) == 7;
    double v = EndValue(t, low, open);
    // A curve that ends where the function has no value still ends
    // somewhere: where it tends to.
    if (!open && !HasValue(v))
        v = EndValue(t, low, true);
    if (_isValidPolarEntry())
        return !HasValue(v) ? RyPoint(UndefinedNumber, UndefinedNumber) : PolarPlanePoint(t, v);
    return _isWrittenInY() ? RyPoint(v, t) : RyPoint(t, v);
}

void RyFunction5::GeneratePoints(bool is3D)
{
    pointsOfInterest.clear();
    m_logarithmZeros.clear();
    m_divisorZeros.clear();
    pointLists.clear();
    elements3D.clear();
    currentPoints = nullptr;
    endMarkX = endMarkY = 0;
    if (!is3D)
        GenerateDiscontinuities();
    if (execArrays.isEmpty()) {
        GeneratePointsDispatcher(is3D);
    } else {
        for (int i = 0; i < execArrays.size();) {
            SetActiveExec(i, true);
            i += GeneratePointsDispatcher(is3D);
        }
    }
    SetActiveExec(0, true);
    if (!is3D) {
        RefineDiscontinuities();
        TraceSolvedEquation();
    } else { // a 3D page shows no asymptote: those the sampler found are dropped
        pointsOfInterest.erase(
            std::remove_if(pointsOfInterest.begin(), pointsOfInterest.end(),
                [](const RyPointOfInterest& poi) { return poi.type == POI_VERTICAL_ASYMPTOTE; }),
            pointsOfInterest.end());
    }
}

void RyFunction5::clearDrawingElements()
{
    elements3D.clear();
}

int RyFunction5::GeneratePointsDispatcher(bool is3D)
{
    if (!isValid || !activeExec)
        return 1;
    const bool nonEmpty = activeExec->count() > 0;
    switch (components.GetType()) {
    case FT_CARTESIAN:
    case FT_INVERSE:
        if (nonEmpty) {
            _generateExplicit(components.GetType() == FT_INVERSE, is3D);
            if (currentPoints && !currentPoints->entries.isEmpty())
                AdjustBreaks();
        }
        return 1;
    case FT_POLAR:
    case FT_INVERSEPOLAR:
        if (nonEmpty) {
            GeneratePolar();
            if (currentPoints && !currentPoints->entries.isEmpty())
                AdjustBreaks();
        }
        return 1;
    case FT_PARAMETRIC:
        // Both coordinate expressions go together; an empty first one is
        // skipped alone, so the next expression is sampled by itself.
        if (!nonEmpty)
            return 1;
        GenerateParametric();
        return 2;
    case FT_POINTS:
    case FT_POLARPOINTS:
        GeneratePointVector(components.GetType() == FT_POLARPOINTS, false);
        return 1;
    case FT_RELATION:
        if (nonEmpty && plane && plane->xAxis && plane->yAxis) {
            // The interval bounds the coordinate it names: one of y keeps
            // the points of the curve traced over the window that lie in it.
            const bool inY = domain.variable == OP_Y;
            GenerateImplicitPoints(std::max(plane->xMin(), inY ? plane->xMin() : domain.low),
                std::min(plane->xAxis->drawMax(), inY ? plane->xAxis->drawMax() : domain.high),
                plane->yAxis->drawMin(), plane->yAxis->drawMax());
            if (inY && domain.valid && currentPoints) {
                bool kept = false;
                for (RyDisplayEntry& entry : currentPoints->entries) {
                    const bool was = kept;
                    kept = entry.inside && domain.Contains(entry.point.y);
                    entry.penUp = entry.penUp || !kept || !was;
                    entry.inside = kept;
                }
            }
        }
        return 1;
    case FT_COMPLEX:
    case FT_COMPLEXPOLAR:
        if (nonEmpty)
            GenerateComplex();
        return 1;
    case FT_SLOPEFIELD:
        if (nonEmpty)
            GenerateSlopeField();
        return 1;
    case FT_SURFACE:
    case FT_SURFACEX:
    case FT_SURFACEY:
    case FT_POLARSURFACE:
        if (nonEmpty && is3D)
            _sampleSurface(SurfaceKind());
        return 1;
    case FT_POINTS3D:
        Generate3DPointVector(false);
        return 1;
    case FT_PARAMETRIC3D:
        Generate3DParametric();
        return 3;
    default:
        // Nothing to sample for the remaining kinds.
        return 1;
    }
}

void RyFunction5::CreateNewPointsList()
{
    pointLists.append(RyDisplayList());
    RyDisplayList& list = pointLists.last();
    list.entries.reserve(RyDisplayList::ReservedEntries);
    list.breakArrows = true;
    list.execIndex = activeExecIndex;
    currentPoints = &list;
    if (activeExec)
        activeExec->pointListIndex = pointLists.size() - 1;
}

void RyFunction5::FillPoints(
    RyDisplayList* list, double low, double high, bool alongX, bool useSpaceResolution) const
{
    if (!list || !plane)
        return;
    const RyAxis5* axis = alongX ? plane->xAxis : plane->yAxis;
    if (!axis)
        return;

    const bool logarithmic = axis->logScale;
    double start, end, negStart = 0, negEnd = 0;
    bool twoSided = false;
    if (logarithmic) {
        // In decimal exponents; the bounds are compared with them as they are.
        start = std::max(low, axis->logPosLow);
        end = std::min(high, axis->logPosHigh);
        negStart = std::max(low, axis->logNegLow);
        negEnd = std::min(high, axis->logNegHigh);
        twoSided = axis->logNegHigh != axis->logPosLow;
    } else {
        start = std::max(low, alongX ? plane->xMin() : axis->drawMin());
        end = std::min(high, axis->drawMax());
    }

    const RyOptionSpace3D* spaceOptions = space ? space->options : nullptr;
    // A stored resolution of 0 samples at the coarsest grid, one step.
    double step = useSpaceResolution && spaceOptions
        ? (end - start) / std::max(1, surfaceGridSteps(spaceOptions->surfaceResolution))
        : (end - start) / FillerSteps;
    if (!(start < end)) {
        step = 1e-8;
        start = end - 4e-8;
    }
    double negStep = 0;
    if (logarithmic && twoSided) {
        step = (end - start) / LogSideSteps;
        negStep = (negStart - negEnd) / LogSideSteps; // toward zero: negative or zero
    }
    const bool asPoints = options.PlotAsPoints;
    if (asPoints) {
        _adjustforplotaspoints(start, step);
        // The negative side walks toward zero by the same step.
        negStep = -step;
    }

    QVector<RyDisplayEntry>& entries = list->entries;
    entries.clear();
    entries.reserve(RyDisplayList::ReservedEntries);
    const auto append = [&entries](double parameter) {
        entries.append(RyDisplayEntry());
        entries.last().point.x = parameter;
    };

    if (logarithmic && twoSided && negEnd >= negStart) {
        double t = negEnd;
        do {
            append(-std::pow(10.0, t));
            const double next = t + negStep;
            t = std::abs(next) <= NearZero ? next + negStep / 10 : next;
        } while (entries.size() < FillerCap && !(t < negStart));
    }

    double t = start;
    if (entries.size() < FillerCap) {
        while (t <= end) {
            append(logarithmic ? std::pow(10.0, t) : t);
            double next = t + step;
            if (std::abs(next) <= NearZero && !asPoints)
                next += step / 10;
            t = next;
            if (entries.size() >= FillerCap)
                break;
        }
    }
    // The closing sample: the first parameter past the end (or the next one
    // when the cap stopped the loop); the generators flag it as outside when
    // it lies past the window or the domain.
    if (t != end)
        append(logarithmic ? std::pow(10.0, t) : t);
}

void RyFunction5::_adjustforplotaspoints(double& start, double& step) const
{
    // Read as the field that took it reads it, with the page's constants
    // and angle unit: a step with no value is the undefined number.
    step = std::abs(
        TypedNumberValue(options.PointDelta, options.constantSet, plane ? plane->AngleSystem() : AS_RADIANS));
    if (step == 0)
        step = 1;
    // The whole multiple of the step nearest to the start, halves going up.
    start = std::floor(start / step + 0.5) * step;
}

void RyFunction5::AdjustBreaks()
{
    if (!currentPoints || currentPoints->entries.isEmpty())
        return;
    _addAsymptotesAtPoles(_adjustoffscreen());
    _adjuststeps();
    // Polar curves are drawn to the window's border in the plane.
    const RyFunctionType kind = components.GetType();
    if (kind == FT_POLAR || kind == FT_INVERSEPOLAR)
        _breakPolar();
}

// The edge pass over the current list of y = f(x) or x = f(y). Between two
// neighbouring samples one of three passes looks where the curve meets the
// border of the window: across poles between two drawn samples, across the
// whole window between two samples outside it, and the walk from a sample
// inside to one outside. A pass moves a sample to the border or collects
// borders to add before a sample; insertBorders adds them, and the poles met
// go to the list the pass was given.
//
// The window is the range the value must stay in (y for y = f(x), x for
// x = f(y)) and the parameter's part of the axes within the domain: a curve
// also leaves the window past the end of its axis, and its last sample then
// moves up to that end.
class RyFunction5::EdgePass
{
public:
    // Over `entries`, the current list of `function`, whose plane has both
    // axes; the poles met are appended to `poles` in the order met.
    EdgePass(
        const RyFunction5& function, QVector<RyDisplayEntry>& entries, QVector<PoleBetweenSamples>& poles);

    // Samples i - 1 and i drawn, i not starting a run: a long step between
    // them, or a root of the denominator or of a logarithm's argument, may
    // pass through poles, the curve leaving the window toward infinity and
    // coming back from the other side of each, as its values either side run
    // off beyond the window. Each branch is then drawn to the border, the
    // near sides of the first and the last pole: two borders are collected
    // before sample i, the later one starting a run of its own, and each pole
    // is appended. Nothing where no pole lies between them or the curve does
    // not run off there. A pole is always broken, even where its borders take
    // the list past its reserved room (a window holding many poles of a fast
    // tan).
    void acrossPole(int i);
    // Samples i - 1 and i outside, on opposite sides of the window, both
    // within the parameter's part of it: a continuous curve crosses the
    // whole window between them, and its two borders are collected before
    // sample i while the list has room for them. A pole there is appended
    // and gets no border; a jump gets neither.
    void acrossWindow(int i);
    // One of samples i - 1 and i drawn, the other outside: walks from the
    // earlier to the later in a hundredth of their spacing to where the
    // curve enters or leaves the window and narrows that step to the
    // border, to which the inside sample moves. A lone sample inside, with
    // the curve entering before it and leaving after it, keeps its place:
    // its borders are collected beside it while the list has room.
    void walkToBorder(int i);
    // Adds the collected borders to the list, drawn, each before its sample;
    // each, and the sample after it, gets the slope from the sample before
    // it. Nothing changes when none was collected.
    void insertBorders();

private:
    // A border to add before the sample of index `before`; with penUp it
    // starts a run of its own, the far side of a pole.
    struct Insertion {
        int before;
        RyPoint point;
        bool penUp = false;
    };

    double _value(double parameter) const { return m_function._value(parameter); }
    bool _inWindow(double parameter, double value) const
    {
        return within(value, m_valueLow, m_valueHigh) && within(parameter, m_parameterLow, m_parameterHigh);
    }
    // Whether `count` more samples fit within the room reserved for the list.
    bool _roomFor(int count) const
    {
        return m_sampleCount + m_insertions.size() + count <= RyDisplayList::ReservedEntries;
    }
    // The border between a parameter `in` inside the window and one `out`
    // outside it, with their values: the inside end of their bracket
    // narrowed to the border, as a sample. The curve is drawn up to an end
    // of its domain, typed or where it stops having a value, when its value
    // there lies in the window. Toward a pole there (ln(x + 1) at -1) it runs
    // off instead: the last place with a value is no end of it, and `in`
    // stays.
    RyPoint _border(double in, double valueIn, double out, double valueOut) const;
    // Appends the pole at x that `passage` bracketed between two samples
    // `spacing` apart.
    void _addPole(double x, const CurveBreaks::BandPassage& passage, double spacing);

    const RyFunction5& m_function;
    QVector<RyDisplayEntry>& m_entries;
    QVector<PoleBetweenSamples>& m_poles;
    // The samples of the list before any border is added.
    const int m_sampleCount;
    const bool m_inverse;
    double m_valueLow = 0;
    double m_valueHigh = 0;
    double m_parameterLow = 0;
    double m_parameterHigh = 0;
    // How near the two ends of a bracket narrowed to the border end, in
    // units of the value.
    double m_borderPrecision = 0;
    // Roots of the denominator and zeros of a logarithm's argument, in
    // ascending order: a pole may lie between two drawn samples whose values
    // differ too little to be looked at.
    QVarLengthArray<double, 16> m_candidateRoots;
    // In the order of the list; within the room reserved for it, except the
    // borders beside a pole.
    QVarLengthArray<Insertion, 8> m_insertions;
};

RyFunction5::EdgePass::EdgePass(
    const RyFunction5& function, QVector<RyDisplayEntry>& entries, QVector<PoleBetweenSamples>& poles)
    : m_function(function)
    , m_entries(entries)
    , m_poles(poles)
    , m_sampleCount(entries.size())
    , m_inverse(function.components.GetType() == FT_INVERSE)
{
    const RyPlane5& plane = *function.plane;
    m_valueLow = m_inverse ? plane.xMin() : plane.yAxis->drawMin();
    m_valueHigh = m_inverse ? plane.xAxis->drawMax() : plane.yAxis->drawMax();
    // An interval of the value is a border of the curve as the window is.
    if (function.IntervalBoundsValue()) {
        m_valueLow = std::max(m_valueLow, function.domain.low);
        m_valueHigh = std::min(m_valueHigh, function.domain.high);
    }
    m_parameterLow = std::max(m_inverse ? plane.yAxis->drawMin() : plane.xMin(), function.ParameterLow());
    m_parameterHigh
        = std::min(m_inverse ? plane.yAxis->drawMax() : plane.xAxis->drawMax(), function.ParameterHigh());
    m_borderPrecision = (m_valueHigh - m_valueLow) * CurveBreaks::BorderPrecision;
    if (function.activeExec != &function.denominatorExec) {
        for (const RyPointOfInterest& poi : qAsConst(function.pointsOfInterest))
            if (poi.type == POI_DENOMINATOR_ZERO)
                m_candidateRoots.append(poi.point.x);
        m_candidateRoots.append(function.m_logarithmZeros.constData(), function.m_logarithmZeros.size());
        m_candidateRoots.append(function.m_divisorZeros.constData(), function.m_divisorZeros.size());
        std::sort(m_candidateRoots.begin(), m_candidateRoots.end());
    }
}

RyPoint RyFunction5::EdgePass::_border(double in, double valueIn, double out, double valueOut) const
{
    const RyFunctionDomain& domain = m_function.domain;
    if (!within(out, m_parameterLow, m_parameterHigh)) {
        const double end = out > m_parameterHigh ? m_parameterHigh : m_parameterLow;
        if (end == domain.low || end == domain.high) {
            out = end;
            valueOut = _value(out);
        }
    }
    const auto value = [this](double parameter) { return _value(parameter); };
    if (!HasValue(valueOut)) {
        const double edge = DefinedEdge::lastDefined(value, in, out);
        if (edge == in || Poles::unboundedToward(value, edge, in < edge ? -1 : 1, std::abs(in - edge)))
            return RyPoint(in, valueIn);
        out = edge;
        valueOut = _value(edge);
    }
    if (_inWindow(out, valueOut))
        return RyPoint(out, valueOut);
    const auto evaluateInWindow = [this](double parameter, double& v) {
        v = _value(parameter);
        return _inWindow(parameter, v);
    };
    const double precision = m_borderPrecision;
    const auto close = [precision](double a, double b) { return std::abs(a - b) <= precision; };
    const auto end = CurveBreaks::narrowToBorder(in, valueIn, out, valueOut, evaluateInWindow, close);
    return RyPoint(end.first, end.second);
}

void RyFunction5::EdgePass::_addPole(double x, const CurveBreaks::BandPassage& passage, double spacing)
{
    m_poles.append({ x, RyPoint(passage.a, passage.valueA), RyPoint(passage.b, passage.valueB), spacing });
}

void RyFunction5::EdgePass::acrossPole(int i)
{
    const double a = m_entries.at(i - 1).point.x;
    const double b = m_entries.at(i).point.x;
    const double u = m_entries.at(i - 1).point.y;
    const double v = m_entries.at(i).point.y;
    const auto firstRoot = std::upper_bound(m_candidateRoots.cbegin(), m_candidateRoots.cend(), a);
    const bool rootBetween = firstRoot != m_candidateRoots.cend() && *firstRoot < b;
    if (!(std::abs(v - u) > (m_valueHigh - m_valueLow) * CurveBreaks::LongStep) && !rootBetween)
        return;
    const auto value = [this](double parameter) { return _value(parameter); };
    const double middle = (u + v) / 2;
    const double beyondWindow = std::max(m_valueHigh - middle, middle - m_valueLow);
    CurveBreaks::BandPassage passage = CurveBreaks::passAcrossStep(a, u, b, v, beyondWindow, value);
    Poles::Places places(b - a);
    if (passage.kind == CurveBreaks::BandPassage::RunsOff) {
        places.add(passage.pole);
    } else {
        // A curve that dips toward a pole and comes back (ln|x|) passes
        // through the middle of its step: the candidate roots tell, and so
        // does a half the halving left behind where the curve turns back
        // (1/√|x - 2|, or tan(40x) with two samples a period).
        for (auto root = firstRoot; root != m_candidateRoots.cend() && *root < b; ++root)
            if (Poles::poleAt(value, *root, b - a))
                places.add(*root);
        if (passage.overshot)
            for (const double x : Poles::polesBetween(value, passage.overshootLow, passage.overshootHigh,
                     b - a, CurveBreaks::CrossingHalvings))
                places.add(x);
        if (places.empty())
            return;
        const double first = *std::min_element(places.begin(), places.end());
        const double last = *std::max_element(places.begin(), places.end());
        passage = CurveBreaks::runOffAt(first, last, a, b, m_valueLow, m_valueHigh, value);
        if (passage.kind != CurveBreaks::BandPassage::RunsOff)
            return;
    }
    // The bracket of a half looked at from the later end runs backward.
    if (passage.b < passage.a) {
        std::swap(passage.a, passage.b);
        std::swap(passage.valueA, passage.valueB);
    }
    m_insertions.append({ i, _border(a, u, passage.a, passage.valueA) });
    m_insertions.append({ i, _border(b, v, passage.b, passage.valueB), true });
    for (const double x : places)
        _addPole(x, passage, b - a);
}

void RyFunction5::EdgePass::acrossWindow(int i)
{
    if (!_roomFor(2))
        return;
    const double a = m_entries.at(i - 1).point.x;
    const double b = m_entries.at(i).point.x;
    const double valueA = m_entries.at(i - 1).point.y;
    const double valueB = m_entries.at(i).point.y;
    const int sideA = CurveBreaks::sideOfBand(valueA, m_valueLow, m_valueHigh);
    if (sideA == 0 || CurveBreaks::sideOfBand(valueB, m_valueLow, m_valueHigh) != -sideA
        || !within(a, m_parameterLow, m_parameterHigh) || !within(b, m_parameterLow, m_parameterHigh))
        return;
    const auto value = [this](double parameter) { return _value(parameter); };
    const CurveBreaks::BandPassage passage
        = CurveBreaks::passAcrossBand(a, valueA, b, valueB, m_valueLow, m_valueHigh, 0, value);
    if (passage.kind == CurveBreaks::BandPassage::RunsOff)
        _addPole(passage.pole, passage, b - a);
    if (passage.kind != CurveBreaks::BandPassage::Through)
        return;
    m_insertions.append({ i, _border(passage.at, passage.value, passage.a, passage.valueA) });
    m_insertions.append({ i, _border(passage.at, passage.value, passage.b, passage.valueB) });
}

void RyFunction5::EdgePass::walkToBorder(int i)
{
    const double from = m_entries.at(i - 1).point.x;
    const double to = m_entries.at(i).point.x;
    const double walkStep = (to - from) / WalkSteps;
    const bool entering = m_entries.at(i).inside;
    const bool lone = entering ? i + 1 < m_sampleCount && !m_entries.at(i + 1).inside
                               : i >= 2 && !m_entries.at(i - 2).inside;
    const auto place = [&](RyPoint at, int moved) {
        if (!lone)
            m_entries[moved].point = at;
        else if (_roomFor(1))
            m_insertions.append({ i, at });
    };
    // The walk takes its hundred steps (one more for rounding) and ends
    // where the step no longer moves the parameter; the step it ends on is
    // then narrowed to the border.
    double b = from;
    double previous = b;
    double previousValue = 0;
    for (int k = 0; k <= WalkSteps && b < to; ++k) {
        const double v = _value(b);
        if (entering) {
            if (_inWindow(b, v)) {
                place(k > 0 ? _border(b, v, previous, previousValue) : RyPoint(b, v), i);
                return;
            }
        } else if (!_inWindow(b, v)) {
            const double last = b - walkStep;
            const double lastValue = _value(last);
            place(k > 0 ? _border(last, lastValue, b, v) : RyPoint(last, lastValue), i - 1);
            return;
        }
        previous = b;
        previousValue = v;
        const double next = b + walkStep;
        if (!(next > b))
            break;
        b = next;
    }
    // The border lies within the last step of the walk, before the sample
    // itself (toward a pole the value changes most there).
    if (previous > from) {
        const double sampleValue = m_entries.at(i).point.y;
        if (entering)
            place(_border(to, sampleValue, previous, previousValue), i);
        else
            place(_border(previous, previousValue, to, sampleValue), i - 1);
    }
}

void RyFunction5::EdgePass::insertBorders()
{
    if (m_insertions.isEmpty())
        return;
    const int n = m_sampleCount;
    QVector<RyDisplayEntry> refined;
    refined.reserve(std::max(RyDisplayList::ReservedEntries, n + int(m_insertions.size())));
    const auto append = [&](const RyDisplayEntry& entry, bool newSlope) {
        refined.append(entry);
        if (!newSlope || refined.size() < 2)
            return;
        RyDisplayEntry& last = refined.last();
        const RyPoint& before = refined.at(refined.size() - 2).point;
        const double dParameter = last.point.x - before.x;
        const double dValue = last.point.y - before.y;
        last.slope = m_inverse ? dParameter / dValue : dValue / dParameter;
    };
    int next = 0;
    for (int i = 0; i < n; ++i) {
        const bool added = next < m_insertions.size() && m_insertions.at(next).before == i;
        for (; next < m_insertions.size() && m_insertions.at(next).before == i; ++next) {
            RyDisplayEntry entry;
            entry.point = m_insertions.at(next).point;
            entry.inside = true;
            entry.penUp = m_insertions.at(next).penUp;
            append(entry, true);
        }
        append(m_entries.at(i), added);
    }
    m_entries.swap(refined);
}

QVector<RyFunction5::PoleBetweenSamples> RyFunction5::_adjustoffscreen()
{
    QVector<PoleBetweenSamples> poles;
    if (options.PlotAsPoints || !currentPoints || currentPoints->entries.size() < 2)
        return poles;
    if (!plane || !plane->xAxis || !plane->yAxis)
        return poles;
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();
    EdgePass pass(*this, entries, poles);
    // Polar samples are left where they are; only the step is taken.
    if (!isPolarKind(components.GetType())) {
        for (int i = 1; i < n; ++i) {
            const RyDisplayEntry& before = entries.at(i - 1);
            const RyDisplayEntry& sample = entries.at(i);
            if (!(before.point.x < sample.point.x))
                continue;
            if (sample.inside != before.inside)
                pass.walkToBorder(i);
            else if (!sample.inside)
                pass.acrossWindow(i);
            else if (!sample.penUp)
                pass.acrossPole(i);
        }
    }
    // Of samples 1 and 2 where the walk left them.
    if (n >= 4)
        sampleStep = entries.at(2).point.x - entries.at(1).point.x;
    pass.insertBorders();
    return poles;
}

void RyFunction5::_addAsymptotesAtPoles(const QVector<PoleBetweenSamples>& poles)
{
    // A pole of y = f(x) found between two samples is its vertical
    // asymptote, placed on the pole, unless one is known there already (a
    // root of the denominator, or the same pole of another branch of a
    // plus-minus entry). The denominator's own samples have none.
    const bool asymptotes
        = components.GetType() == FT_CARTESIAN && options.VAsym && activeExec != &denominatorExec;
    if (!asymptotes)
        return;
    for (const PoleBetweenSamples& pole : poles) {
        // A pole met where a part of the values ran off past the largest
        // double stands where the whole does (x(π/4)^(1/x) at 0, not at
        // -0.00034).
        const double x = RyPointSearch::PoleAcrossOverflow(*this, pole.at, pole.spacing);
        const auto known = [&](const RyPointOfInterest& poi) {
            return (poi.type == POI_VERTICAL_ASYMPTOTE || poi.type == POI_DENOMINATOR_ZERO)
                && Poles::samePole(poi.point.x, x, pole.spacing);
        };
        if (std::any_of(pointsOfInterest.cbegin(), pointsOfInterest.cend(), known))
            continue;
        if (_appendPointOfInterest(RyPoint(x, 0), POI_VERTICAL_ASYMPTOTE)) {
            pointsOfInterest.last().located = true;
            pointsOfInterest.last().bracketBefore = pole.bracketBefore;
            pointsOfInterest.last().bracketAfter = pole.bracketAfter;
        }
    }
}

void RyFunction5::_adjuststeps()
{
    const RyFunctionType kind = components.GetType();
    if ((kind != FT_CARTESIAN && kind != FT_INVERSE) || !currentPoints)
        return;
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const int n = entries.size();
    if (n < 3)
        return;
    const auto value = [this](double parameter) { return _value(parameter); };
    for (int i = 1; i < n - 1; ++i) {
        const RyDisplayEntry& before = entries.at(i - 1);
        const RyDisplayEntry& here = entries.at(i);
        const RyDisplayEntry& after = entries.at(i + 1);
        // A sample drawn beside a pole starts a run: its slope spans the
        // pole, and no step lies before it.
        if (!before.inside || !here.inside || !after.inside || here.penUp || before.penUp)
            continue;
        const double s = here.slope;
        const double tolerance = std::max(1e-10, std::abs(s / 10));
        // The neighbours agree and this slope does not: a step lies between
        // the previous sample and this one.
        if (!(std::abs(before.slope - after.slope) <= tolerance && std::abs(s - before.slope) > tolerance))
            continue;
        const double from = before.point.x;
        const double to = here.point.x;
        const double h = (to - from) / WalkSteps;
        double a = from;
        double previous = before.point.y;
        double lastEvaluated = a;
        double lastValue = previous;
        // The sub-step across which the value changes most: where a step
        // smaller than the walk's threshold lies, if there is one.
        RyPoint widestFrom(from, previous);
        RyPoint widestTo(from, previous);
        double widest = -1;
        bool found = false;
        for (int k = 0; k <= WalkSteps && a < to; ++k) {
            const double v = _value(a);
            lastEvaluated = a;
            lastValue = v;
            const double change = std::abs(previous - v);
            if (!(change <= widest)) {
                widest = change;
                widestFrom = RyPoint(a - h, previous);
                widestTo = RyPoint(a, v);
            }
            if (change > 0.01) {
                found = true;
                break;
            }
            previous = v;
            const double next = a + h;
            if (!(next > a))
                break;
            a = next;
        }
        // The walk stops short of this sample, which may stand just past the
        // step.
        if (!found && !(std::abs(previous - here.point.y) <= widest)) {
            widest = std::abs(previous - here.point.y);
            widestFrom = RyPoint(lastEvaluated, previous);
            widestTo = here.point;
        }
        // A curve whose slope merely changes fast, as about an inflection,
        // passes through the values between the two ends of the sub-step:
        // it is drawn on, unmarked. A step stays apart down to the
        // resolution of doubles, and a pole runs off.
        if (widest >= 0 && HasValue(widestFrom.y) && HasValue(widestTo.y)) {
            const bool continuous = widest == 0
                || CurveBreaks::passAcrossStep(widestFrom.x, widestFrom.y, widestTo.x, widestTo.y, 0, value)
                        .kind
                    == CurveBreaks::BandPassage::Through;
            if (continuous)
                continue;
        }
        if (found || widest > 0) {
            entries[i - 1].point = widestFrom;
            entries[i].point = widestTo;
        } else {
            entries[i - 1].point = RyPoint(lastEvaluated, lastValue);
        }
        entries[i].penUp = true;
        entries[i].jump = 1;
    }
}

double RyFunction5::ParamInc() const
{
    if (!isValid)
        return 0;
    switch (components.GetType()) {
    case FT_INVERSEPOLAR:
    case FT_PARAMETRIC:
        return (domain.high - domain.low) / 100;
    case FT_POLAR: // five degrees; five grads as well
        return plane && plane->AngleSystem() == AS_RADIANS ? 0.087266462 : 5;
    default:
        return 0;
    }
}

double RyFunction5::nx(double x)
{
    if (!plane || !plane->xAxis)
        return UndefinedNumber;
    const QRect& r = plane->rect;
    const double w = r.right() - r.left();
    const double range = plane->xAxis->drawMax() - plane->xMin();
    double d = range == 0 ? 0 : (x - plane->xMin()) * w / range;
    if (!(d >= 0 && d <= w + 15))
        d = 0;
    return r.left() + d;
}

double RyFunction5::ny(double y)
{
    if (!plane || !plane->yAxis)
        return UndefinedNumber;
    const QRect& r = plane->rect;
    const double h = r.bottom() - r.top();
    const double low = plane->yAxis->drawMin();
    const double range = plane->yAxis->drawMax() - low;
    double d = range == 0 ? 0 : (y - low) * h / range;
    if (!(d >= 0)) // below the range, or no number
        d = 0;
    d = std::min(d, h + 15);
    return r.top() + (h - d);
}

double RyFunction5::revx(double px)
{
    if (!plane || !plane->xAxis)
        return UndefinedNumber;
    const QRect& r = plane->rect;
    const double low = plane->xMin();
    const double range = plane->xAxis->drawMax() - low;
    const double v = r.left() == r.right() ? px : range * (px - r.left()) / (r.right() - r.left());
    const double d = std::min(std::max(0.0, v), range + 15);
    return low + d;
}

double RyFunction5::revy(double py)
{
    if (!plane || !plane->yAxis)
        return UndefinedNumber;
    const QRect& r = plane->rect;
    const double low = plane->yAxis->drawMin();
    const double range = plane->yAxis->drawMax() - low;
    const double v = r.top() == r.bottom() ? py : range * (py - r.top()) / (r.bottom() - r.top());
    const double d = std::min(std::max(0.0, v), range + 15);
    return low + (range - d);
}

void RyFunction5::_placeVariableDot(const RyPoint& planePoint)
{
    // S would put a dot off the plot at the end of an axis.
    RyPoint at(UndefinedNumber, UndefinedNumber);
    if (plane)
        plane->PlotPoint(planePoint, at);
    endMarkX = at.x;
    endMarkY = at.y;
}

void RyFunction5::FixCoordinates()
{
    if (!currentPoints)
        return;
    const RyFunctionType kind = components.GetType();
    if (kind != FT_INVERSE && !isPolarKind(kind))
        return;
    const double k = 1 / AngleSystemConversion(plane ? plane->AngleSystem() : AS_RADIANS);
    for (RyDisplayEntry& entry : currentPoints->entries) {
        RyPoint& p = entry.point;
        switch (kind) {
        case FT_INVERSE:
            std::swap(p.x, p.y);
            break;
        case FT_POLAR: { // (θ, r)
            const double theta = p.x * k, radius = p.y;
            p = RyPoint(radius * std::cos(theta), radius * std::sin(theta));
            break;
        }
        default: { // (r, θ)
            const double radius = p.x, theta = p.y * k;
            p = RyPoint(radius * std::cos(theta), radius * std::sin(theta));
            break;
        }
        }
    }
}

void RyFunction5::FixPointsOfInterest()
{
    const RyFunctionType kind = components.GetType();
    if (kind < FT_CARTESIAN || kind > FT_SLOPEFIELD || kind == FT_RELATION || !plane)
        return;
    const double k = 1 / AngleSystemConversion(plane->AngleSystem());
    // Records of polar and parametric curves that keep their curve's own
    // coordinates ((angle, radius), or (t, x(t))) have no place on the page:
    // they lie at no pixel, so the pointer never finds them and no marker
    // is drawn for them.
    const QPointF nowhere(UndefinedNumber, UndefinedNumber);
    // Nor has a point off the plot, which S would put at the end of an axis;
    // one on its edge, a hair beyond it by rounding, is on it. An asymptote
    // is a line: its tests read one coordinate of its position whatever the
    // other is.
    const RyPlotCut plot(*plane);
    const auto screenOf = [this, &plot, nowhere](const RyPoint& p, int type) {
        const bool line = type == POI_VERTICAL_ASYMPTOTE || type == POI_HORIZONTAL_ASYMPTOTE
            || type == POI_OBLIQUE_ASYMPTOTE;
        RyPoint at;
        if (line)
            return plane->S(p).toQPointF();
        return plot.mark(p, at) ? at.toQPointF() : nowhere;
    };
    for (RyPointOfInterest& poi : pointsOfInterest) {
        switch (kind) {
        case FT_INVERSE:
            if (poi.type != POI_VARIABLE_VALUE) {
                std::swap(poi.point.x, poi.point.y);
                std::swap(poi.knownTo.x, poi.knownTo.y);
            }
            switch (poi.type) {
            case POI_Y_INTERCEPT:
                poi.type = POI_X_INTERCEPT_OF_X_CURVE;
                break;
            case POI_X_INTERCEPT:
            case POI_X_INTERCEPT_OF_X_CURVE:
                poi.type = POI_Y_INTERCEPT;
                break;
            case POI_HORIZONTAL_INFLECTION:
                poi.type = POI_VERTICAL_INFLECTION;
                break;
            case POI_VERTICAL_INFLECTION:
                poi.type = POI_HORIZONTAL_INFLECTION;
                break;
            case POI_LOCAL_MAXIMUM:
            case POI_LOCAL_MINIMUM:
                poi.type = POI_TURNING_POINT;
                break;
            default:
                break;
            }
            poi.screenPoint = screenOf(poi.point, poi.type);
            break;
        case FT_POLAR:
        case FT_INVERSEPOLAR: {
            const bool angleFirst = kind == FT_POLAR;
            switch (poi.type) {
            case POI_Y_INTERCEPT:
            case POI_X_INTERCEPT:
            case POI_HORIZONTAL_INFLECTION:
            case POI_VERTICAL_INFLECTION:
                poi.type = POI_NOT_FOUND;
                break;
            case POI_LOCAL_MAXIMUM:
            case POI_LOCAL_MINIMUM: {
                // A polar turning point is held as (angle, radius), as its
                // text reads it, also on a curve θ = f(r).
                poi.type = POI_POLAR_TURNING_POINT;
                if (!angleFirst)
                    std::swap(poi.point.x, poi.point.y);
                const double theta = poi.point.x * k;
                const double radius = poi.point.y;
                poi.screenPoint
                    = screenOf(RyPoint(radius * std::cos(theta), radius * std::sin(theta)), poi.type);
                break;
            }
            case POI_VARIABLE_VALUE:
                poi.type = POI_VARIABLE_VALUE_POLAR;
                poi.screenPoint = screenOf(
                    RyPoint(poi.point.y * std::cos(poi.point.x * k), poi.point.y * std::sin(poi.point.x * k)),
                    poi.type);
                break;
            default:
                poi.screenPoint = nowhere;
                break;
            }
            break;
        }
        case FT_PARAMETRIC:
            if (poi.type == POI_VARIABLE_VALUE) {
                poi.type = POI_VARIABLE_VALUE_PARAMETRIC;
                poi.screenPoint = screenOf(poi.point, poi.type);
            } else {
                poi.screenPoint = nowhere;
            }
            break;
        default:
            // y = f(x), point lists, complex loci and slope fields: plane
            // points already.
            poi.screenPoint = screenOf(poi.point, poi.type);
            break;
        }
    }
}

bool RyFunction5::_appendPointOfInterest(const RyPoint& p, int kind)
{
    return AppendPointOfInterest(pointsOfInterest, p, kind, MaxPointsOfInterest);
}
