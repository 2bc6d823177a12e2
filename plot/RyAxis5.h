#pragma once

#include "core/RyPen.h"
#include "core/RyPoint.h"
#include "core/RyVector.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "plot/RyAxisType.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyPlaneMouseRects.h"
#include "plot/ScaleSteps.h"

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <limits>

class QPainter;
class RyEExtendedFraction;
class RyPoint3D;
class RySpace3D;

// One drawn numeric axis: a straight segment between two screen points that
// carries a value range, on a linear, two-sided logarithmic or broken scale.
// Every mapping between plane values and the screen goes through S and L.
//
// Screen points and lengths are device pixels of the painter the axis was
// laid out with (y grows downward); sizes in points from the options are
// multiplied by SizeFactor and truncated. A value that cannot be placed maps
// to beforeStart, afterEnd or the undefined point (UndefinedNumber in both
// coordinates); nothing throws.
//
// Large (it holds two typeset equations): owners keep axes on the heap.
// Assignment copies the options, the range, the steps and the layout, but
// not the equations, minGridValue, maxGridValue or midTitleRect, which the
// next layout recomputes.
class RyAxis5
{
public:
    RyAxis5();
    // A new axis given the other's values by assignment.
    RyAxis5(const RyAxis5& other);
    virtual ~RyAxis5();
    virtual RyAxis5& operator=(const RyAxis5& other);

    // Copies the options, sets the orientation flags, prepares the range,
    // chooses the steps and fills the logarithmic bookkeeping; no screen
    // geometry. Returns endsAwayFromZero.
    virtual bool Initialise(const RyOptionAxis5& axisOptions);
    // Lays the axis out between two screen points (swapped when the options
    // reverse the direction): the same range preparation, with zero pulled
    // in only under IncludeZero and no logarithmic widening in 3D, then room
    // for the end title and the break mark, the measured titles and numbers,
    // the mouse regions of line, arrow, numbers and titles, and the grid
    // positions. The painter must be active on the device that will be drawn
    // on (without one every measured size is 0). Returns thickness.
    virtual int Initialise(RyPoint first, RyPoint second, QPainter* painter, const RyOptionAxis5& axisOptions,
        RyPlaneMouseRects& rects);
    // Writes the placement members of the option copy from AxisType; type 0
    // places the axis by the direction from beforeStart to afterEnd.
    virtual void SetAxisTypeFlags();
    // The thickness a vertical (Width) or horizontal (Height) axis with these
    // options would need, measured with a private axis laid out with the
    // painter. Not re-entrant. The int is not used.
    virtual int Width(QPainter* painter, const RyOptionAxis5& axisOptions, int unused);
    virtual int Height(QPainter* painter, const RyOptionAxis5& axisOptions, int unused);
    // Grid lines across the plane at the axis' own steps: one segment from
    // S(v) + low to S(v) + high for each step v, low and high being the other
    // axis' minGridVector and maxGridVector. The options' Minor and Major
    // texts reading as 0 switch minor lines (and on a logarithmic scale the
    // major ones) off. A step that is 0, negative or not finite draws none of
    // its lines, and more than MostGridSteps of one kind draw none of that
    // kind.
    virtual void DrawGrid(QPainter* painter, RyPen& minorPen, RyPen& majorPen, RyVector low, RyVector high);
    // Paints the laid-out axis: line and break mark, ticks, scale numbers,
    // arrowheads and titles. noText leaves out numbers and titles; faint
    // paints only the line and the break mark, in a thin light pen.
    virtual void Draw(QPainter* painter, bool noText, bool faint);
    // In the 3D space the axis is not painted: it becomes elements of the
    // space, appended straight to its picture (the space owns them, the axis
    // keeps no reference). World points are those of RySpace3D::pointOnAxis
    // for the AxisType option; the axis must be laid out along the
    // projections of its ends.
    //
    // The line in six segments, arrowheads, the end title beyond the high
    // end, minor and major ticks and the scale numbers, at most 200 ticks of
    // each kind.
    void addDrawingElements(RySpace3D* space);
    // One grid line through each minor and each major grid position of this
    // axis, from its projected point moved by `from` to the same point moved
    // by `to` (another axis' minGrid3D and maxGrid3D), at most 200 of each
    // kind. The options' Minor text reading as 0 switches the minor lines
    // off.
    virtual void addGridElements(
        RySpace3D* space, RyPen& minorPen, RyPen& majorPen, RyVector from, RyVector to);
    // The screen vectors from the projection of 0 to those of the low and the
    // high grid end.
    RyVector minGrid3D(RySpace3D* space) const;
    RyVector maxGrid3D(RySpace3D* space) const;
    // The title, thickness and titleOffset part of the layout.
    virtual void SetNotationRects(RyPlaneMouseRects& rects);
    // Measures both titles and pulls the positive end (or, for a range below
    // zero, the start) in by the end title and the standard gap.
    virtual void SetNotationSizes(QPainter* painter);

    // The break mark of a broken scale at breakPoint, in `pen`; nothing when
    // the scale is not broken.
    void DrawBreak(QPainter* painter, RyPen pen);
    // The end title beside the high end (or beside the start of a range
    // below zero) and the middle title. A backquote in either title is
    // written back into the options copy as a degree sign.
    void DrawNotations(QPainter* painter);

    // Chooses scaleKind, majorText and minorText for the present range;
    // `degrees` asks for degree steps. An automatic major step is the first
    // of its table above an eighth of the range that lies at least
    // leastMajorSpacing pixels along the laid-out axis, so that the numbers
    // of a wide range stand apart.
    void SelectScales(bool degrees);

    // One number of a linear scale as Draw writes it: the multiple n of the
    // major step, its value, its text before typesetting, and the box its
    // typeset form takes on the screen, in device pixels.
    struct ScaleNumber {
        double n = 0;
        double value = 0;
        QString text;
        QRect box;
    };
    // The numbers a laid-out linear scale shows (none on a logarithmic
    // scale, without ShowScale or without a painter), measured with the
    // painter, in ascending order.
    QVector<ScaleNumber> scaleNumbers(QPainter* painter);

    // The screen point of value v.
    RyPoint S(double v) const;
    // The position of v along the axis, 0 at start and 1 at end.
    double R(double v) const;
    // The position of v along the axis as R gives it within the range,
    // carried on at the scale's own rate beyond it, where R holds a value
    // at 0 or 1 and S at beforeStart or afterEnd: below 0 before the start,
    // above 1 past the end. Values a logarithmic scale puts at its split
    // point stay there. Not a number for a value that is not one and on an
    // empty linear range.
    // Inline: everything drawn on the plot is mapped through it.
    double RBeyond(double v) const
    {
        if (logScale)
            return _logRBeyond(v);
        return max != min ? (v - min) / (max - min) : std::numeric_limits<double>::quiet_NaN();
    }
    // The screen point at fraction q of the way from start to end, for any
    // q; S(v) is AtFraction(R(v)) inside the range, to the last bit.
    RyPoint AtFraction(double q) const
    {
        return RyPoint(start.x + q * (end.x - start.x), start.y + q * (end.y - start.y));
    }
    // The value at screen point p: the inverse of S. Linear scales
    // extrapolate beyond the ends; a logarithmic scale gives -1 there. A
    // zero-length axis gives UndefinedNumber.
    double L(QPointF p) const;
    // S(v) - S(0).
    RyVector V(double v) const;
    // The point on the axis' line level with S(v), in whole pixels.
    QPoint OnAxis(double v) const;
    // x snapped to the nearest multiple of minorStep / n (halves away from
    // zero); x itself for n <= 0 or a step that is 0 or not finite.
    double ToGrid(double x, int n) const;
    // minorStep / n; callers pass n > 0.
    double Increment(int n) const;
    // The finest difference of values the scale tells apart: a tenth of the
    // minor step, on a logarithmic scale a tenth of its lowest decade; 0
    // without a usable step.
    double valueResolution() const;

    // The range over which curves are sampled and drawn: the grid range when
    // the options restrict graphs to the grid, otherwise the whole range.
    double drawMin() const { return options.restrictGraphToGrid ? gridMin : min; }
    double drawMax() const { return options.restrictGraphToGrid ? gridMax : max; }

    // The physical scale in hundredths of a millimetre per value unit, by the
    // logical resolution of the painter's device; 0 for an axis of length 0,
    // an empty range or no device.
    double GetHiMetricPerUnit(QPainter* painter) const;
    // Makes the physical scale `wanted`: with rangeMode, or when the scale
    // must shrink, the value range changes (about zero, or keeping the end
    // nearer zero); otherwise the axis shortens about its middle and shiftA
    // and shiftB tell how far its crossing point moved. Re-chooses the step
    // texts in every case; a changed range also takes the new minor step for
    // minorStep and the grid indices. A wanted scale that is not a positive number only
    // re-chooses the texts.
    void SetHimetricPerUnit(QPainter* painter, double wanted, bool rangeMode, int& shiftA, int& shiftB);

    // The decade table of logarithmic scales: 1e-7 .. 1e10 at 0..17 and 1e19
    // at 18; 0 outside 0..18. Texts in plain decimals ("0.001", "100"; the
    // text at 18 is 1e22); empty outside 0..18.
    static constexpr int DecadeCount = 19;
    static double decadeValue(int index);
    static const QString& decadeText(int index);

    // The axis' own copy of its options; the placement members are written
    // by SetAxisTypeFlags.
    RyOptionAxis5 options;
    // The angle unit of the page the axis belongs to, in which the angles of
    // an expression typed as a limit or step are read ("acos(-1)" is 180 in
    // degrees). The plane or space that owns the axis sets it before the
    // layout.
    RyAngleSystem angleSystem = AS_RADIANS;

    // Max and Min as typed with every degree mark removed, and the major and
    // minor step texts in force (from a step table or the options). Texts,
    // not numbers, so that steps such as "pi/4" stay exact; evaluated when
    // used.
    QString maxText;
    QString minText;
    QString majorText;
    QString minorText;
    int scaleKind = SK_PI; // an RyScaleKind

    // Min and Max as read, before any adjustment (enteredMax takes the
    // widened value of an empty range).
    double enteredMin = 0;
    double enteredMax = 0;
    // The value range after every adjustment; values map between start and end.
    double min = 0;
    double max = 0;
    // The range before the widening for arrows (snapped to the grid).
    double gridMin = 0;
    double gridMax = 0;
    // min before zero was pulled into the range: the low end of a broken or
    // logarithmic scale.
    double lowValue = 0;
    // minorText evaluated: the step of snapping and keyboard increments.
    double minorStep = 0;
    bool logScale = false;
    // The scale does not start at zero; the break mark stands at breakPoint.
    bool broken = false;
    RyPoint breakPoint;
    // The two points the axis was laid out between; S gives them for values
    // below and above the range.
    RyPoint beforeStart;
    RyPoint afterEnd;
    // The screen points of min and max, inside the two above by the room for
    // the end title and the break mark.
    RyPoint start;
    RyPoint end;
    // Base-10 exponents of the low and high end of the positive side, and of
    // the low and high magnitude of the negative side, of a logarithmic scale.
    double logPosLow = 1.0;
    double logPosHigh = 1.0;
    double logNegLow = 1.0;
    double logNegHigh = 1.0;
    // Indices into the decade table of the top and lowest decade of each
    // side; -1 where a side does not exist.
    int posTopDecade = -1;
    int posLowDecade = -1;
    int negTopDecade = -1;
    int negLowDecade = -1;
    int breakType = 0;
    // Label the zero point; the plane sets it before drawing.
    bool showZeroLabel = false;
    // Both grid ends lie away from zero (never in 3D).
    bool endsAwayFromZero = false;
    // Option sizes times SizeFactor, truncated, in pixels.
    int tickSize = 0;
    int arrowSize = 0;
    int standardGap = 0;
    int scaleGap = 0;
    int arrowRatio = 0; // ArrowRatio truncated

    // Layout results.
    // From S(0) to the first and to the last grid position, and their values.
    RyVector minGridVector;
    RyVector maxGridVector;
    double minGridValue = 0;
    double maxGridValue = 0;
    // The multiples of the minor step at the grid ends (0 without a step).
    int minGridIndex = 0;
    int maxGridIndex = 0;
    // R of the first grid position, and R of the last one times 1.01.
    double firstGridFraction = 0;
    double lastGridFraction = 0;
    // Unit vector from beforeStart to afterEnd (zero for coincident points).
    RyVector direction;
    // The direction turned a quarter, negated under FlipNormal: down for a
    // rightward x axis, left for an upward y axis. normal2 equals it after
    // layout; a plane may turn it parallel to its other axis.
    RyVector normal;
    RyVector normal2;
    // The titles as they will be drawn; a title of width 0 has height 0.
    QSize endTitleSize { -1, -1 };
    QSize midTitleSize { -1, -1 };
    // The middle title's rectangle (a copy of its mouse region).
    QRect midTitleRect;
    // Across the axis, from start to the outer edge of ticks and numbers.
    int titleOffset = 0;
    // The largest typeset number measured (the high grid end and the major
    // step), and the widths of the high and low grid end.
    int labelWidth = -1;
    int labelHeight = -1;
    int maxLabelWidth = 0;
    int minLabelWidth = 0;
    // The room the axis needs across its line.
    int thickness = 0;
    // Set by the plane before drawing.
    bool originStyleFour = false;
    // The least distance in pixels, along the axis as SelectScales reckons
    // it from the range before the ends are snapped, between two major
    // steps whose numbers stand apart; set by the layout from the measured
    // numbers, 0 before (no bound).
    double leastMajorSpacing = 0;

    // The typeset titles and scale numbers; re-set before every measurement
    // and drawing, never copied.
    RyEquation6 titleEquation;
    RyEquation6 numberEquation;
    // Equation options of the end and middle title (preset 0, lower-case
    // vectors off) and of the scale numbers (preset 4).
    RyEOptions endTitleOptions;
    RyEOptions midTitleOptions;
    RyEOptions numberOptions;

protected:
    // From a tick's point to the anchor of its scale number: across the
    // axis by the tick length and the scale gap, on the side the numbers'
    // alignment reads from.
    RyVector _numberOffset() const;
    // Ticks cross the axis (outer along normal2, inner against it, each one
    // tick length) unless TickStyle keeps them to one side.
    void _tickVectors(RyVector& outer, RyVector& inner) const;
    // The grid lines of a linear scale: minor lines at the minor indices
    // between minGridIndex and maxGridIndex (not at 0, nor where a major line
    // stands), major lines at the multiples of the major step; every value
    // moved by `shift`. A category scale skips the major line at 0 and obeys
    // the Major switch for major lines too.
    void _drawLinearGrid(QPainter* painter, const RyPen& minorPen, const RyPen& majorPen, const RyVector& low,
        const RyVector& high, double shift, bool categoryScale);

private:
    // The projection in `space` of value v on this axis: screen x and y,
    // depth z.
    RyPoint3D _projected(const RySpace3D* space, double v) const;
    // The first part of every range preparation: sizes from the options,
    // the texts and the range as read. True when Max holds a degree mark.
    bool _readRange();
    // An empty range widened; a range far from zero marked broken.
    void _settleRange();
    // Zero pull-in, steps, decades, end snapping and arrow widening, and the
    // logarithmic exponents. The snapped ends (multiples of the minor step,
    // or min and max of a logarithmic scale, before the automatic ends and
    // the widening) come back through the two references.
    void _finishRange(bool layout, bool degrees, double& snappedLow, double& snappedHigh);
    void _fillDecades();
    void _fillLogExponents();
    // Width and height of the typeset text with the number options; 0 x 0
    // without a painter.
    QSize _numberExtent(QPainter* painter, const QString& text);
    QSize _titleExtent(QPainter* painter, const QString& text, bool typeset, RyEOptions& titleOptions);
    // The widths and heights of the numbers: labelWidth and the rest.
    void _measureNumbers(QPainter* painter);
    void _setLineRegions(RyPlaneMouseRects& rects) const;
    // Whether the value at fraction R(v) lies between the first and the last
    // grid position, widened by tolerance; broken scales and ends that do not
    // reach beyond zero let everything through on that side.
    bool _inGridWindow(double v, double tolerance) const;
    void _drawLinearScale(
        QPainter* painter, const RyVector& outer, const RyVector& inner, bool noText, bool faint);
    // Calls `use` with n, n x major and the number's text (a time of day in
    // time mode, without its sign under ScaleAbsolute) for every multiple of
    // the major step from the first at or above gridMin up to gridMax (and
    // its rounding); nothing without a usable step or beyond MostGridSteps
    // steps.
    void _forEachMajorStep(const std::function<void(double, double, const QString&)>& use) const;
    // Whether the numbers of the major steps stand apart along the laid-out
    // axis; when they do not, the spacing SelectScales must ask for instead.
    bool _numbersApart(QPainter* painter, double& wanted);
    // Calls `use` with sign x k x 10^i for k = 1, 2, ... inside each decade
    // i of one side (sign -1: the negative side), up to `reach` and within
    // the grid window.
    void _forEachLogMinorValue(int lowDecade, int topDecade, double sign, double reach,
        const std::function<void(double)>& use) const;
    void _drawLogScale(
        QPainter* painter, const RyVector& outer, const RyVector& inner, bool noText, bool faint);
    void _drawLogGrid(QPainter* painter, const RyPen& minorPen, const RyPen& majorPen, const RyVector& low,
        const RyVector& high, bool minorSwitch, bool majorSwitch);
    // Adds the exact major step to the running text of its multiples, which
    // now stand at `value`.
    void _addStep(RyEExtendedFraction& running, double value) const;
    // The text of the scale number of `value`, whose exact or decimal text
    // (with `places` places; -1 for an exact step) `number` holds: that text
    // (a time of day in time mode), or, where fixed notation would write
    // digits the double does not hold, the value as ShownNumber writes it
    // ("2×10⁵⁰"), which reads back as the value to its digits.
    static QString _scaleNumberText(const RyEExtendedFraction& number, double value, int places);
    // The typeset number text at one step, with the degree mark of a degree
    // scale, set into numberEquation.
    QString _shownNumberText(const QString& text) const;
    void _setNumber(const QString& text);
    // RBeyond on a logarithmic scale.
    double _logRBeyond(double v) const;
    // The fraction along the axis of a logarithmic value, carried on beyond
    // the ends; `below` and `above` tell a value beyond the negative or the
    // positive top decade. See S.
    double _logFraction(double v, bool& below, bool& above) const;

    // The layout between two fixed points that Height and Width make with
    // a private axis, or the thickness it gave before under the same
    // options, angle unit and device.
    int _measuredThickness(QPainter* painter, const RyOptionAxis5& axisOptions, RyAngleSystem angles,
        RyPoint first, RyPoint second);

    // The range SelectScales last chose the steps for.
    double m_stepRange = 0;
    // The extents of the numbers measured, by their text, under what they
    // were measured with: the number options as an equation lays out a text
    // with them (RyEOptions::operator==) and the kind and resolution of the
    // paint device. A layout measures the same texts at every pass of its
    // step widening, and every paint lays the axis out again; a change of
    // either starts the list afresh. At most MostKeptExtents texts; never
    // copied.
    struct MeasuringDevice {
        int kind = 0;
        int logicalDpiX = 0;
        int logicalDpiY = 0;
        int physicalDpiX = 0;
        int physicalDpiY = 0;
        bool operator==(const MeasuringDevice& other) const;
    };
    static MeasuringDevice measuringDevice(const QPainter* painter);
    static constexpr int MostKeptExtents = 256;
    QHash<QString, QSize> m_numberExtents;
    RyEOptions m_extentsOptions;
    MeasuringDevice m_extentsDevice;
    // The thicknesses a private axis of Height or Width measured last, by
    // what they were measured with: a plane asks for those of its x, y and
    // supplementary axis at every layout. Never copied.
    struct MeasuredThickness {
        RyOptionAxis5 options;
        RyAngleSystem angles;
        MeasuringDevice device;
        int thickness;
    };
    static constexpr int MostMeasuredThicknesses = 4;
    QVector<MeasuredThickness> m_measuredThicknesses;
    // The sizes of the titles measured last (the end and the middle title
    // of every layout), by their text, whether typeset, the font they were
    // measured in, the options a typeset one was laid out with and the
    // device. Never copied.
    struct MeasuredTitle {
        QString text;
        bool typeset;
        QFont font;
        RyEOptions options;
        MeasuringDevice device;
        QSize size;
    };
    static constexpr int MostMeasuredTitles = 4;
    QVector<MeasuredTitle> m_measuredTitles;
};
