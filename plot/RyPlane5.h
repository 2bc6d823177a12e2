#pragma once

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyPoint.h"
#include "core/RyVector.h"
#include "plot/RyAxis5.h"
#include "plot/RyAxisType.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyPlaneMouseRects.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <cmath>

class QPainter;

// The two-dimensional coordinate system of a graph page. It keeps its own
// copy of the plane options, owns its x and y axes and, while the options
// ask for it, a supplementary axis (numeric RyAxis5 or category RyLabelAxis2
// by the axis options), lays them out in a screen rectangle under the scale
// restriction, maps between plane values and screen points (Cartesian or
// polar) and draws background, grid, axes and origin mark.
//
// Screen points are device pixels of the painter of the last layout. Every
// paint lays the plane out again (SetRect) before anything maps through it;
// before a layout with a painter the mappings work on unlaid axes and mean
// nothing, and before the axes exist (Initialise or SetRect) none may be
// asked for.
class RyPlane5
{
public:
    RyPlane5() = default;
    RyPlane5(const RyPlane5&) = delete;
    virtual ~RyPlane5();
    // Copies the options, the axes where both planes have them (the axes
    // stay this plane's own objects), and the layout: oblique vector,
    // rectangle, origin, thicknesses and hasCategoryAxis. The axis types
    // describe this plane's own axes, so they follow what it holds. The
    // supplementary axis, boundingRect and noOrigin stay.
    virtual RyPlane5& operator=(const RyPlane5& other);

    // Copies the options and creates axes of the kinds they ask for.
    virtual void Initialise(const RyOptionPlane5& planeOptions);
    // Copies the options and lays the plane out in r; the first form with a
    // temporary set of mouse regions (previews). Returns SetRect's answer.
    virtual bool Initialise(QRect r, const RyOptionPlane5& planeOptions, QPainter* painter);
    virtual bool Initialise(
        QRect r, const RyOptionPlane5& planeOptions, QPainter* painter, RyPlaneMouseRects& rects);
    // A parallelogram plane: origin corner p, x axis along xVector, y axis
    // along yVector; both axes numeric, ticks parallel to the other axis.
    // Returns whether either axis thickness changed; a null painter only
    // creates the axes.
    virtual bool Initialise(RyPoint p, RyVector xVector, RyVector yVector, const RyOptionPlane5& planeOptions,
        QPainter* painter, RyPlaneMouseRects& rects);
    // The rectangle layout in r narrowed by |v.x| on either side and widened
    // by |v.y| at top and bottom; rect and its vectors stay those of r.
    virtual bool InitialiseOblique(
        QRect r, RyVector v, const RyOptionPlane5& planeOptions, QPainter* painter, RyPlaneMouseRects& rects);
    // Lays the plane out in r (edges inclusive): recreates axes of the wrong
    // kind and the supplementary axis, measures and places the axes so that
    // they cross at their zero points, applies the scale restriction, and
    // writes the mouse regions of axes, origin and plot area into rects and
    // boundingRect. True when either axis thickness changed; false without
    // work for a null painter.
    virtual bool SetRect(QRect r, QPainter* painter, RyPlaneMouseRects& rects);

    // DrawBackground, then DrawGrid when the grid is shown.
    virtual void DrawBackgroundAndGrid(QPainter* painter);
    // The axes and the origin circle. altTitles shows the alternative end
    // titles; noText leaves out numbers and titles (previews).
    virtual void DrawB(QPainter* painter, bool altTitles, bool noText);
    // The grid of the grid options: rectangular lines (drawn whether or not
    // ShowGrid is set; callers test it), rectangular dots, polar circles and
    // rays, or polar dots.
    virtual void DrawGrid(QPainter* painter);
    // Fills rect with BackgroundColor, and makes it the painter's
    // background, when FillBackground is set.
    virtual void DrawBackground(QPainter* painter);
    // Screen y of the y axis' max and min, and x of the x axis' min and max,
    // on the axes' lines; truncated.
    virtual int ScreenTop();
    virtual int ScreenBottom();
    virtual int ScreenLeft();
    virtual int ScreenRight();

    // Replace one axis by a new one of the type (AT_NUMERIC or AT_CATEGORY;
    // any other type changes nothing). The x and y forms do nothing when the
    // axis already has the type; the supplementary form always replaces.
    void AddxAxis(RyAxisType type);
    void AddyAxis(RyAxisType type);
    void AddSupplementaryAxis(RyAxisType type);

    // The screen point of plane point p: the x axis' zero point moved by the
    // displacements of p.x along the x axis and of p.y along the y axis. A
    // coordinate an axis cannot place moves the result towards the undefined
    // point, far off any page.
    RyPoint S(RyPoint p) const;
    // Whether a screen point from S is one a page can be drawn at: finite and
    // short of the undefined point's region (a tenth of the undefined
    // number), where coordinates the axes cannot place end up.
    static bool placed(const RyPoint& screen)
    {
        return std::isfinite(screen.x) && std::isfinite(screen.y) && std::abs(screen.x) < UndefinedNumber / 10
            && std::abs(screen.y) < UndefinedNumber / 10;
    }
    // polar: p is (r, angle in the plane's unit), or (angle, r) when swap is
    // set; otherwise swap takes p as (y, x).
    RyPoint S(RyPoint p, bool polar, bool swap) const;
    // The plane point (x, y) that S(p, polar, swap) maps.
    RyPoint Cartesian(RyPoint p, bool polar, bool swap) const;
    // The plane point at screen point q; polar: (r, angle in the plane's
    // unit, from -pi to pi in that unit). The third flag (pairs given angle
    // first) does not change the result.
    RyPoint L(QPointF q, bool polar = false, bool angleFirst = false) const;
    // Each coordinate snapped to its axis' minor step / n; p itself for n <= 0.
    RyPoint ToGrid(RyPoint p, int n) const;
    // (x, y) resolution of the two axes' scales (RyAxis5::valueResolution);
    // (0, 0) without axes.
    RyPoint valueResolution() const;
    // Whether p lies within both axes' drawing ranges; false without axes.
    bool Visible(RyPoint p) const;
    // The screen outline of the part of the plane that curves are drawn in,
    // the points Visible takes in: the corners of both axes' drawing ranges,
    // in order round the parallelogram. Empty without axes or when a corner
    // is not a finite point.
    QPolygonF PlotArea() const;
    // The screen point of p: S's own inside both axes' ranges, and beyond
    // them, where S holds a coordinate at its axis' end, the axis carried on
    // at its own scale. Whatever is drawn on the plot is mapped with it, so
    // that a line that leaves the plot keeps its direction up to the edge.
    // The undefined point for a coordinate without a value.
    RyPoint SBeyond(RyPoint p) const;
    // Whether p lies on the plot: within both axes' drawing ranges, as for
    // Visible, or off them by at most OnPlotSlack pixels, as a value rounded
    // off the limit it lies on is. A point marked on the plot is drawn at
    // SBeyond(p) when this holds, and not at all otherwise.
    bool OnPlot(RyPoint p) const;
    static constexpr double OnPlotSlack = 0.5;
    // OnPlot and SBeyond in one: whether a point marked at p is drawn, and
    // its screen point in `at` when it is.
    bool PlotPoint(RyPoint p, RyPoint& at) const;
    // The parts of a plane polyline on the plot (where OnPlot holds), on the
    // screen: cut where the line leaves and enters the plot, each part
    // appended to `pieces` as a run of at least two points. A point within
    // OnPlotSlack of the plot is drawn on its edge. A point with a
    // coordinate without a value breaks the line. Nothing without axes.
    // This and the three above are RyPlotCut's, for one cut; many cuts of
    // one layout share one RyPlotCut, which also cuts areas.
    void PlotPolyline(const RyPoint* points, int count, QVector<QPolygonF>& pieces) const;
    // How far past the plot, in pixels, an area drawn clipped to PlotArea
    // is cut (RyPlotCut::polygon): farther than half any pen's width, so
    // that no outline shows where the plot's edge cuts it.
    static constexpr double DrawnAreaMargin = 1000;
    // The part of segment a-b on the plot, on the screen; false when no
    // part of it is.
    bool PlotSegment(RyPoint a, RyPoint b, QLineF& line) const;
    // The part of the line y = slope x + intercept on the plot, on the
    // screen; false when it misses the plot or is not a line.
    bool PlotLine(double slope, double intercept, QLineF& line) const;
    // Restricts the painter to PlotArea() within the clip it has; false, and
    // the painter left as it was, without a plot area.
    bool ClipToPlotArea(QPainter* painter) const;
    // (x minor step / n, y minor step / n).
    RyVector Increments(int n) const;

    // The option AngleSystem when it is 0, 1 or 2; any other stored value
    // reads as degrees. Inline: every evaluation of a function asks it.
    RyAngleSystem AngleSystem() const { return angleSystemOfCode(options.AngleSystem); }

    // The low end of the x range over which curves are drawn (the x axis'
    // drawMin()); the undefined number while the plane has no x axis.
    double xMin() const;

    // The smallest rectangle holding the one-pixel squares at the points, or
    // that and another rectangle (both normalized).
    static void StartBoundingRect(QRect& bounds, RyPoint p);
    static void AddPointToBoundingRect(QRect& bounds, RyPoint p);
    static void AddRectToBoundingRect(QRect& bounds, const QRect& other);

    // Suppresses the origin circle and makes the axes faint for one DrawB,
    // which clears it.
    bool noOrigin = false;
    // The plane's own copy of its options; the axes are laid out with the
    // axis options inside it.
    RyOptionPlane5 options;
    RyAxis5* xAxis = nullptr; // owned
    RyAxis5* yAxis = nullptr; // owned
    // Owned; exists only while UseSupplementaryAxis is set (recreated at
    // every layout).
    RyAxis5* sAxis = nullptr;
    RyAxisType xAxisType = AT_NONE;
    RyAxisType yAxisType = AT_NONE;
    // The vector last given to InitialiseOblique.
    RyVector obliqueVector;
    // The layout's corner (bottom-left of the rectangle, or the origin
    // corner of a parallelogram) and its two side vectors ((width, 0) and
    // (0, -height) for a rectangle).
    RyPoint rectOrigin;
    RyVector rectWidthVector;
    RyVector rectHeightVector;
    // The screen point of the plane's origin (0, 0).
    RyPoint originPoint;
    // The rectangle of the last layout.
    QRect rect { QPoint(0, 0), QPoint(-1, -1) };
    // The value range's screen rectangle united with every mouse region.
    QRect boundingRect { QPoint(0, 0), QPoint(-1, -1) };
    // The thicknesses of the last x and y axis layouts.
    int xThickness = 0;
    int yThickness = 0;
    // Some axis carries category labels; the scale restriction is then off.
    bool hasCategoryAxis = false;

private:
    // Creates the x, y and supplementary axes of the kinds the options ask
    // for; a category axis turns the scale restriction off.
    void _createAxes();
    // Gives every axis the plane's angle unit, in which it reads its texts.
    void _setAxesAngleSystem();
    // The rectangle layout steps after the options are in place.
    bool _layOut(QRect r, QPainter* painter, RyPlaneMouseRects& rects);
    // Whether the x or the y axis shows its zero label, and the x axis' one
    // beside the origin, by the origin style and the axes shown.
    void _setZeroLabel(RyAxis5& axis) const;
    // The numbers a laid-out numeric axis shows as the plane draws it
    // (RyAxis5::scaleNumbers); none on a category axis. _numbersBox: the box
    // they all take, empty where there are none.
    QVector<RyAxis5::ScaleNumber> _shownNumbers(RyAxis5& axis, RyAxisType type, QPainter* painter) const;
    QRect _numbersBox(RyAxis5& axis, RyAxisType type, QPainter* painter) const;
    // Moves a laid-out axis across itself by d pixels in one screen
    // coordinate (the y axis sideways in x, the x axis vertically in y),
    // with both break marks and the origin.
    void _moveAxisAcross(RyAxis5& moved, RyAxis5& other, double RyPoint::*coordinate, int d);
    void _drawPolarGrid(QPainter* painter, bool dots);
    void _drawRectangularDots(QPainter* painter);
};

// The angle factor of a plane's unit; both factors 1 (radians) without a plane.
inline RyAngleFactor AngleFactorOf(const RyPlane5* plane)
{
    return plane ? RyAngleFactor::of(plane->AngleSystem()) : RyAngleFactor();
}

// The angle unit of a plane; radians without a plane, as AngleFactorOf.
inline RyAngleSystem AngleSystemOf(const RyPlane5* plane)
{
    return plane ? plane->AngleSystem() : AS_RADIANS;
}
