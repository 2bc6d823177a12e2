#include "plot/RyPlane5.h"

#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/RyPointMark1.h"
#include "plot/GridSteps.h"
#include "plot/RyLabelAxis2.h"
#include "plot/RyPlotCut.h"

#include <QBrush>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace
{

const RyPoint UndefinedPoint(UndefinedNumber, UndefinedNumber);

// Most times a layout moves the x axis' ends in for numbers past the page's
// edges.
constexpr int MostNumberRoomPasses = 4;

RyAxisType kindOf(const RyAxis5* axis)
{
    if (!axis)
        return AT_NONE;
    return dynamic_cast<const RyLabelAxis2*>(axis) ? AT_CATEGORY : AT_NUMERIC;
}

// Makes `axis` a new axis of the type unless it already is one (or always,
// with `always`); the old one is deleted.
void replaceAxis(RyAxis5*& axis, RyAxisType& type, RyAxisType wanted, bool always)
{
    if (!always && axis && kindOf(axis) == wanted) {
        type = wanted;
        return;
    }
    delete axis;
    axis = wanted == AT_CATEGORY ? new RyLabelAxis2 : new RyAxis5;
    type = wanted;
}

RyAxisType wantedKind(const RyOptionAxis5& axisOptions)
{
    return axisOptions.CategoryLabels.isEmpty() ? AT_NUMERIC : AT_CATEGORY;
}

// The step an axis reads from one of its step texts.
double evaluatedStep(const RyAxis5& axis, const QString& text)
{
    return ReadAxisNumber(text, axis.angleSystem);
}

// Whether r lies within 1e-5 of a multiple of step; a step that gives no
// remainder (0) counts every r as a multiple.
bool majorRadius(double r, double step)
{
    const double rest = std::abs(std::fmod(r, step));
    return !(rest > 1e-5) || std::abs(step) - rest <= 1e-5;
}

// A grid dot painter: a 0.1 pt pen of the colour and a solid fill of the
// colour made opaque.
struct DotMark {
    DotMark(const QColor& colour, int style, int size)
        : type(RyPointType(style))
        , size(size)
    {
        RyPen pen;
        pen.setWidthF(0.1);
        pen.setColor(colour);
        mark.pen = pen;
        QColor fill = colour;
        fill.setAlpha(255);
        mark.brush = QBrush(fill, Qt::SolidPattern);
    }
    void draw(QPainter* painter, const RyPoint& at) { mark.Draw(painter, at, type, size); }

    RyPointMark1 mark;
    RyPointType type;
    double size;
};

QRect pixelSquare(const RyPoint& p)
{
    return QRect(QPoint(RyPixel(p.x), RyPixel(p.y)), QPoint(RyPixel(p.x + 1), RyPixel(p.y + 1)));
}

} // namespace

RyPlane5::~RyPlane5()
{
    delete xAxis;
    delete yAxis;
    delete sAxis;
}

RyPlane5& RyPlane5::operator=(const RyPlane5& other)
{
    if (this == &other)
        return *this;
    options = other.options;
    if (xAxis && other.xAxis)
        *xAxis = *other.xAxis;
    if (yAxis && other.yAxis)
        *yAxis = *other.yAxis;
    // The types name the objects this plane holds: a type copied onto a
    // missing axis, or onto one of the other kind, would keep the next
    // layout from creating the right one.
    xAxisType = kindOf(xAxis);
    yAxisType = kindOf(yAxis);
    obliqueVector = other.obliqueVector;
    rectOrigin = other.rectOrigin;
    rectWidthVector = other.rectWidthVector;
    rectHeightVector = other.rectHeightVector;
    originPoint = other.originPoint;
    rect = other.rect;
    xThickness = other.xThickness;
    yThickness = other.yThickness;
    hasCategoryAxis = other.hasCategoryAxis;
    return *this;
}

// ---------------------------------------------------------------------------
// Axes

void RyPlane5::_createAxes()
{
    hasCategoryAxis = false;
    const RyAxisType xKind = wantedKind(options.xAxisOptions);
    const RyAxisType yKind = wantedKind(options.yAxisOptions);
    replaceAxis(xAxis, xAxisType, xKind, false);
    replaceAxis(yAxis, yAxisType, yKind, false);
    hasCategoryAxis = xKind == AT_CATEGORY || yKind == AT_CATEGORY;
    if (options.UseSupplementaryAxis) {
        RyAxisType sKind = AT_NONE;
        const RyAxisType wanted = wantedKind(options.sAxisOptions);
        replaceAxis(sAxis, sKind, wanted, true);
        hasCategoryAxis = hasCategoryAxis || wanted == AT_CATEGORY;
    } else {
        delete sAxis;
        sAxis = nullptr;
    }
    if (hasCategoryAxis)
        options.ScaleRestriction = 0;
    _setAxesAngleSystem();
}

void RyPlane5::_setAxesAngleSystem()
{
    for (RyAxis5* axis : { xAxis, yAxis, sAxis }) {
        if (axis)
            axis->angleSystem = AngleSystem();
    }
}

void RyPlane5::AddxAxis(RyAxisType type)
{
    if (type == AT_NUMERIC || type == AT_CATEGORY)
        replaceAxis(xAxis, xAxisType, type, false);
    _setAxesAngleSystem();
}

void RyPlane5::AddyAxis(RyAxisType type)
{
    if (type == AT_NUMERIC || type == AT_CATEGORY)
        replaceAxis(yAxis, yAxisType, type, false);
    _setAxesAngleSystem();
}

void RyPlane5::AddSupplementaryAxis(RyAxisType type)
{
    RyAxisType ignored = AT_NONE;
    if (type == AT_NUMERIC || type == AT_CATEGORY)
        replaceAxis(sAxis, ignored, type, true);
    _setAxesAngleSystem();
}

// ---------------------------------------------------------------------------
// Layout

void RyPlane5::Initialise(const RyOptionPlane5& planeOptions)
{
    options = planeOptions;
    _createAxes();
}

bool RyPlane5::Initialise(QRect r, const RyOptionPlane5& planeOptions, QPainter* painter)
{
    RyPlaneMouseRects discarded;
    return Initialise(r, planeOptions, painter, discarded);
}

bool RyPlane5::Initialise(
    QRect r, const RyOptionPlane5& planeOptions, QPainter* painter, RyPlaneMouseRects& rects)
{
    options = planeOptions;
    return SetRect(r, painter, rects);
}

bool RyPlane5::SetRect(QRect r, QPainter* painter, RyPlaneMouseRects& rects)
{
    if (!painter)
        return false;
    _createAxes();
    return _layOut(r, painter, rects);
}

bool RyPlane5::_layOut(QRect r, QPainter* painter, RyPlaneMouseRects& rects)
{
    const int oldxThickness = xThickness;
    const int oldyThickness = yThickness;
    RyOptionAxis5& xo = options.xAxisOptions;
    RyOptionAxis5& yo = options.yAxisOptions;
    RyOptionAxis5& so = options.sAxisOptions;
    // The supplementary axis keeps its own SizeFactor.
    xo.SizeFactor = options.SizeFactor;
    yo.SizeFactor = options.SizeFactor;
    const bool supplementary = options.UseSupplementaryAxis && sAxis;

    const int left = r.left();
    const int top = r.top();
    const int right = r.right();
    const int bottom = r.bottom();
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    // In doubles, like every position below: gaps and axis thicknesses come
    // from stored sizes, however large.
    const double gap = options.StandardGap;

    const double yWidth = yAxis->Width(painter, yo, height);
    const double sWidth = supplementary ? sAxis->Width(painter, so, height) : 0;
    const double xHeight = xAxis->Height(painter, xo, width);

    rect = r;
    rectOrigin = RyPoint(left, bottom);
    rectWidthVector = RyVector(width, 0);
    rectHeightVector = RyVector(0, -height);

    const double xMax = xo.GetMax(AngleSystem());
    const double xMin = xo.GetMin(AngleSystem());
    double yMax = yo.GetMax(AngleSystem());
    const double yMin = yo.GetMin(AngleSystem());
    if (yMax == yMin)
        yMax += 1;

    // The y axis' ends: room below for the x axis' numbers when the x axis
    // lies at the bottom, and room above when it lies at the top.
    int yHeight = -1;
    auto heightOfyOptions = [&] {
        if (yHeight < 0)
            yHeight = xAxis->Height(painter, yo, width);
        return yHeight;
    };
    const double yLow = bottom - (yMin >= 0 ? xHeight : gap);
    const double yHigh = yMax > 0 ? top + gap : double(top) + heightOfyOptions();
    double sLow = 0;
    double sHigh = 0;
    if (supplementary) {
        sLow = bottom - (so.GetMin(AngleSystem()) >= 0 ? xHeight : gap);
        sHigh = so.GetMax(AngleSystem()) > 0 ? top + gap : double(top) + heightOfyOptions();
    }

    // First y layout: where its zero lies, the x axis goes.
    const double yLine = left + gap + yWidth;
    yAxis->Initialise(RyPoint(yLine, yLow), RyPoint(yLine, yHigh), painter, yo, rects);
    originPoint = yAxis->S(0);
    // How far left of its line the y axis' numbers reach, as they will be
    // drawn (its length, and so its numbers, stay when it moves sideways).
    const QRect yNumbers = _numbersBox(*yAxis, yAxisType, painter);
    const double yReach = yNumbers.isEmpty() ? 0.0 : yLine - yNumbers.left();

    double xStart = left + gap;
    double xEnd = right - gap;
    if (xMin >= 0) {
        xStart = left + yWidth + gap;
        if (supplementary)
            xEnd = right - sWidth - gap;
    }
    if (xMax <= 0)
        xEnd = right - gap - std::max(double(xo.BreakHeight), double(xo.AxisPipSize));
    xThickness
        = xAxis->Initialise(RyPoint(xStart, originPoint.y), RyPoint(xEnd, originPoint.y), painter, xo, rects);
    // Every number of both axes shows whole on the page: where one reaches
    // past its left or right edge, the x axis starts or ends further in by
    // as much as moves that number back (a number at fraction q of the axis
    // moves by 1 - q of a move of the start and by q of one of the end).
    // The scale the shorter axis takes may write other numbers: the passes
    // go on until all fit, a few at most.
    for (int pass = 0; pass < MostNumberRoomPasses; ++pass) {
        double startIn = 0;
        double endIn = 0;
        const auto stepIn = [](double& in, double overflow, double share) {
            if (overflow > 0 && share > 0)
                in = std::max(in, std::ceil(overflow / share));
        };
        // The y axis stands at the x axis' zero.
        const double zero = std::clamp(xAxis->RBeyond(0), 0.0, 1.0);
        stepIn(startIn, left - (xAxis->S(0).x - yReach), 1 - zero);
        const double along = xAxis->end.x - xAxis->start.x;
        for (const RyAxis5::ScaleNumber& number : _shownNumbers(*xAxis, xAxisType, painter)) {
            const double at = (number.box.center().x() - xAxis->start.x) / along;
            const double q = std::isfinite(at) ? std::clamp(at, 0.0, 1.0) : 0.0;
            stepIn(startIn, left - number.box.left(), 1 - q);
            stepIn(endIn, number.box.right() - right, q);
        }
        if (!(startIn > 0 || endIn > 0))
            break;
        xStart += startIn;
        xEnd -= endIn;
        xThickness = xAxis->Initialise(
            RyPoint(xStart, originPoint.y), RyPoint(xEnd, originPoint.y), painter, xo, rects);
    }
    originPoint.x = xAxis->S(0).x;

    // Second y layout: through the x axis' zero.
    yThickness
        = yAxis->Initialise(RyPoint(originPoint.x, yLow), RyPoint(originPoint.x, yHigh), painter, yo, rects);
    originPoint.y = yAxis->S(0).y;

    // Scale restriction: the axis of the coarser scale is brought to the
    // finer one (equal scales), or both to the fixed measurements.
    if (options.ScaleRestriction == 1) {
        const double xScale = xAxis->GetHiMetricPerUnit(painter);
        const double yScale = yAxis->GetHiMetricPerUnit(painter);
        int unused = 0;
        int shift = 0;
        if (xScale > yScale) {
            xAxis->SetHimetricPerUnit(painter, yScale, options.RectBias, unused, shift);
            _moveAxisAcross(*yAxis, *xAxis, &RyPoint::x, shift);
        } else {
            yAxis->SetHimetricPerUnit(painter, xScale, options.RectBias, unused, shift);
            _moveAxisAcross(*xAxis, *yAxis, &RyPoint::y, shift);
        }
    } else if (options.ScaleRestriction == 2) {
        int unused = 0;
        int xShift = 0;
        int yShift = 0;
        xAxis->SetHimetricPerUnit(
            painter, options.xScaleMeasurement * options.SizeFactor, options.RectBias, unused, xShift);
        yAxis->SetHimetricPerUnit(
            painter, options.yScaleMeasurement * options.SizeFactor, options.RectBias, unused, yShift);
        _moveAxisAcross(*yAxis, *xAxis, &RyPoint::x, xShift);
        _moveAxisAcross(*xAxis, *yAxis, &RyPoint::y, yShift);
    }

    if (supplementary) {
        const double sLine = xAxis->S(xMax).x;
        sAxis->Initialise(RyPoint(sLine, sLow), RyPoint(sLine, sHigh), painter, so, rects);
    }

    // The plot area and the origin mark, then everything the layout wrote.
    const RyPoint a = S(RyPoint(xAxis->min, yAxis->max));
    const RyPoint b = S(RyPoint(xAxis->max, yAxis->min));
    rects.regions[APR_PLOT_AREA] = RyPlaneMouseRects::region(a.x, a.y, b.x - a.x, b.y - a.y);
    const RyPoint origin = S(RyPoint(0, 0));
    // Any stored radius, however large or negative, is taken as it is.
    const double radius = options.ShowOriginRadius;
    rects.regions[APR_ORIGIN]
        = RyPlaneMouseRects::region(origin.x - radius, origin.y - radius, 2 * radius, 2 * radius);
    StartBoundingRect(boundingRect, a);
    AddPointToBoundingRect(boundingRect, b);
    rects.AddToBoundingRect(boundingRect);

    return xThickness != oldxThickness || yThickness != oldyThickness;
}

void RyPlane5::_setZeroLabel(RyAxis5& axis) const
{
    const int style = options.ShowOriginStyle;
    if (&axis == xAxis) {
        axis.showZeroLabel = style == 2 || style == 4 || !options.yAxisOptions.ShowAxis;
        axis.originStyleFour = style == 4;
    } else {
        axis.showZeroLabel = style == 3 || !options.xAxisOptions.ShowAxis;
        axis.originStyleFour = false;
    }
}

QVector<RyAxis5::ScaleNumber> RyPlane5::_shownNumbers(RyAxis5& axis, RyAxisType type, QPainter* painter) const
{
    if (type != AT_NUMERIC)
        return {};
    // With the zero label the drawing gives the axis; the layout leaves the
    // axis as it was.
    const bool zeroLabel = axis.showZeroLabel;
    const bool styleFour = axis.originStyleFour;
    _setZeroLabel(axis);
    QVector<RyAxis5::ScaleNumber> numbers = axis.scaleNumbers(painter);
    axis.showZeroLabel = zeroLabel;
    axis.originStyleFour = styleFour;
    return numbers;
}

QRect RyPlane5::_numbersBox(RyAxis5& axis, RyAxisType type, QPainter* painter) const
{
    QRect box;
    for (const RyAxis5::ScaleNumber& number : _shownNumbers(axis, type, painter))
        box |= number.box;
    return box;
}

void RyPlane5::_moveAxisAcross(RyAxis5& moved, RyAxis5& other, double RyPoint::*coordinate, int d)
{
    moved.beforeStart.*coordinate += d;
    moved.afterEnd.*coordinate += d;
    moved.start.*coordinate += d;
    moved.end.*coordinate += d;
    moved.breakPoint.*coordinate = moved.end.*coordinate;
    other.breakPoint.*coordinate += d;
    originPoint.*coordinate += d;
}

bool RyPlane5::InitialiseOblique(
    QRect r, RyVector v, const RyOptionPlane5& planeOptions, QPainter* painter, RyPlaneMouseRects& rects)
{
    obliqueVector = v;
    const int across = RyPixel(std::abs(v.dx));
    const int along = RyPixel(std::abs(v.dy));
    const bool changed = Initialise(r.adjusted(across, -along, -across, along), planeOptions, painter, rects);
    rect = r;
    rectOrigin = RyPoint(r.left(), r.bottom());
    rectWidthVector = RyVector(r.width(), 0);
    rectHeightVector = RyVector(0, -r.height());
    return changed;
}

bool RyPlane5::Initialise(RyPoint p, RyVector xVector, RyVector yVector, const RyOptionPlane5& planeOptions,
    QPainter* painter, RyPlaneMouseRects& rects)
{
    options = planeOptions;
    hasCategoryAxis = false;
    replaceAxis(xAxis, xAxisType, AT_NUMERIC, false);
    replaceAxis(yAxis, yAxisType, AT_NUMERIC, false);
    RyOptionAxis5& xo = options.xAxisOptions;
    RyOptionAxis5& yo = options.yAxisOptions;
    xo.SizeFactor = options.SizeFactor;
    yo.SizeFactor = options.SizeFactor;
    if (!painter)
        return false;

    const int oldxThickness = xThickness;
    const int oldyThickness = yThickness;
    rectOrigin = p;
    rectWidthVector = xVector;
    rectHeightVector = yVector;
    StartBoundingRect(rect, p);
    AddPointToBoundingRect(rect, p + xVector);
    AddPointToBoundingRect(rect, p + yVector);
    AddPointToBoundingRect(rect, p + xVector + yVector);

    RyVector xUnit = xVector;
    xUnit.MakeUnitVector();
    RyVector yUnit = yVector;
    yUnit.MakeUnitVector();
    const int gap = options.StandardGap;
    const int xHeight = xAxis->Height(painter, xo, 0);
    const int yWidth = yAxis->Width(painter, yo, 0);
    RyPoint yLow = p + yUnit * (yo.GetMin(AngleSystem()) >= 0 ? xHeight : gap);
    RyPoint yHigh = p + yVector - yUnit * (yo.GetMax(AngleSystem()) <= 0 ? xHeight : gap);
    yAxis->Initialise(yLow, yHigh, painter, yo, rects);

    const RyVector d = yAxis->S(0) - p;
    const double startRoom = gap + (xo.GetMin(AngleSystem()) >= 0 ? yWidth : 0);
    const double endRoom
        = gap + (xo.GetMax(AngleSystem()) >= 0 ? std::max(xo.BreakHeight, xo.AxisPipSize) : 0);
    xThickness
        = xAxis->Initialise(p + d + xUnit * startRoom, p + d + xVector - xUnit * endRoom, painter, xo, rects);

    const RyVector shift = xAxis->S(0) - yAxis->S(0);
    yLow += shift;
    yHigh += shift;
    yThickness = yAxis->Initialise(yLow, yHigh, painter, yo, rects);
    // Ticks run parallel to the other axis.
    yAxis->normal2 = -xAxis->direction;
    xAxis->normal2 = yAxis->direction;
    yAxis->options.RotateNotations = false;
    originPoint = S(RyPoint(0, 0));
    return xThickness != oldxThickness || yThickness != oldyThickness;
}

void RyPlane5::StartBoundingRect(QRect& bounds, RyPoint p)
{
    bounds = pixelSquare(p);
}

void RyPlane5::AddPointToBoundingRect(QRect& bounds, RyPoint p)
{
    bounds = bounds.normalized().united(pixelSquare(p));
}

void RyPlane5::AddRectToBoundingRect(QRect& bounds, const QRect& other)
{
    bounds = bounds.normalized().united(other.normalized());
}

// ---------------------------------------------------------------------------
// Mapping

RyPoint RyPlane5::S(RyPoint p) const
{
    if (!xAxis || !yAxis)
        return UndefinedPoint;
    const RyPoint xZero = xAxis->S(0);
    return xZero + (xAxis->S(p.x) - xZero) + (yAxis->S(p.y) - yAxis->S(0));
}

RyPoint RyPlane5::S(RyPoint p, bool polar, bool swap) const
{
    return S(Cartesian(p, polar, swap));
}

RyPoint RyPlane5::Cartesian(RyPoint p, bool polar, bool swap) const
{
    if (polar) {
        const double f = AngleSystemConversion(AngleSystem());
        const double r = swap ? p.y : p.x;
        const double angle = (swap ? p.x : p.y) / f;
        return RyPoint(r * std::cos(angle), r * std::sin(angle));
    }
    return swap ? RyPoint(p.y, p.x) : p;
}

RyPoint RyPlane5::L(QPointF q, bool polar, bool) const
{
    if (!xAxis || !yAxis)
        return UndefinedPoint;
    const double x = xAxis->L(q);
    const double y = yAxis->L(q);
    if (!polar)
        return RyPoint(x, y);
    const double f = AngleSystemConversion(AngleSystem());
    const double r = std::sqrt(x * x + y * y);
    double angle = 0;
    if (y != 0)
        angle = f * std::atan2(y, x);
    else if (x < 0)
        angle = -RyPi * f;
    return RyPoint(r, angle);
}

RyPoint RyPlane5::ToGrid(RyPoint p, int n) const
{
    if (n <= 0 || !xAxis || !yAxis)
        return p;
    return RyPoint(xAxis->ToGrid(p.x, n), yAxis->ToGrid(p.y, n));
}

RyPoint RyPlane5::valueResolution() const
{
    if (!xAxis || !yAxis)
        return RyPoint(0, 0);
    return RyPoint(xAxis->valueResolution(), yAxis->valueResolution());
}

bool RyPlane5::Visible(RyPoint p) const
{
    if (!xAxis || !yAxis)
        return false;
    return xAxis->drawMin() <= p.x && p.x <= xAxis->drawMax() && yAxis->drawMin() <= p.y
        && p.y <= yAxis->drawMax();
}

QPolygonF RyPlane5::PlotArea() const
{
    if (!xAxis || !yAxis)
        return QPolygonF();
    const double x[2] = { xAxis->drawMin(), xAxis->drawMax() };
    const double y[2] = { yAxis->drawMin(), yAxis->drawMax() };
    QPolygonF area;
    for (const RyPoint& corner :
        { RyPoint(x[0], y[0]), RyPoint(x[1], y[0]), RyPoint(x[1], y[1]), RyPoint(x[0], y[1]) }) {
        const RyPoint p = S(corner);
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return QPolygonF();
        area << p.toQPointF();
    }
    return area;
}

RyPoint RyPlane5::SBeyond(RyPoint p) const
{
    return RyPlotCut(*this).screen(p);
}

bool RyPlane5::OnPlot(RyPoint p) const
{
    return RyPlotCut(*this).contains(p);
}

void RyPlane5::PlotPolyline(const RyPoint* points, int count, QVector<QPolygonF>& pieces) const
{
    RyPlotCut(*this).polyline(points, count, pieces);
}

bool RyPlane5::PlotPoint(RyPoint p, RyPoint& at) const
{
    return RyPlotCut(*this).mark(p, at);
}

bool RyPlane5::PlotSegment(RyPoint a, RyPoint b, QLineF& line) const
{
    return RyPlotCut(*this).segment(a, b, line);
}

bool RyPlane5::PlotLine(double slope, double intercept, QLineF& line) const
{
    if (!xAxis || !yAxis || !std::isfinite(slope) || !std::isfinite(intercept))
        return false;
    // Every point of the line on the plot lies between these two, however
    // steep it is.
    const double left = xAxis->drawMin();
    const double right = xAxis->drawMax();
    return PlotSegment(
        RyPoint(left, slope * left + intercept), RyPoint(right, slope * right + intercept), line);
}

bool RyPlane5::ClipToPlotArea(QPainter* painter) const
{
    const QPolygonF area = PlotArea();
    if (!painter || area.isEmpty())
        return false;
    // The usual plane is upright: a rectangle clips fastest.
    const bool upright = area[0].x() == area[3].x() && area[1].x() == area[2].x()
        && area[0].y() == area[1].y() && area[2].y() == area[3].y();
    if (upright) {
        painter->setClipRect(area.boundingRect(), Qt::IntersectClip);
    } else {
        QPainterPath outline;
        outline.addPolygon(area);
        outline.closeSubpath();
        painter->setClipPath(outline, Qt::IntersectClip);
    }
    return true;
}

RyVector RyPlane5::Increments(int n) const
{
    if (!xAxis || !yAxis)
        return RyVector(0, 0);
    return RyVector(xAxis->Increment(n), yAxis->Increment(n));
}

double RyPlane5::xMin() const
{
    return xAxis ? xAxis->drawMin() : UndefinedNumber;
}

int RyPlane5::ScreenTop()
{
    return yAxis ? RyPixel(S(RyPoint(0, yAxis->max)).y) : 0;
}

int RyPlane5::ScreenBottom()
{
    return yAxis ? RyPixel(S(RyPoint(0, yAxis->min)).y) : 0;
}

int RyPlane5::ScreenLeft()
{
    return xAxis ? RyPixel(S(RyPoint(xAxis->min, 0)).x) : 0;
}

int RyPlane5::ScreenRight()
{
    return xAxis ? RyPixel(S(RyPoint(xAxis->max, 0)).x) : 0;
}

// ---------------------------------------------------------------------------
// Drawing

void RyPlane5::DrawBackground(QPainter* painter)
{
    if (!painter || !options.FillBackground)
        return;
    const QBrush brush(options.BackgroundColor, Qt::SolidPattern);
    painter->fillRect(rect, brush);
    painter->setBackground(brush);
}

void RyPlane5::DrawBackgroundAndGrid(QPainter* painter)
{
    DrawBackground(painter);
    if (options.gridOptions.ShowGrid)
        DrawGrid(painter);
}

void RyPlane5::DrawB(QPainter* painter, bool altTitles, bool noText)
{
    if (!painter || !xAxis || !yAxis) {
        noOrigin = false;
        return;
    }
    for (RyAxis5* axis : { xAxis, yAxis }) {
        axis->options.SizeFactor = options.SizeFactor;
        axis->options.UseNotateEndAlt = altTitles;
    }
    _setZeroLabel(*xAxis);
    _setZeroLabel(*yAxis);
    const int style = options.ShowOriginStyle;

    xAxis->Draw(painter, noText, noOrigin);
    yAxis->Draw(painter, noText, noOrigin);
    if (options.UseSupplementaryAxis && sAxis) {
        sAxis->options.SizeFactor = options.SizeFactor;
        sAxis->Draw(painter, noText, noOrigin);
    }

    if (style == 1 && !noOrigin) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(options.ShowOriginPen.qPen());
        const int radius = RyPixel(options.ShowOriginRadius * options.SizeFactor);
        safeDrawEllipse(painter, originPoint.toQPointF(), radius, radius);
    }
    noOrigin = false;
}

void RyPlane5::DrawGrid(QPainter* painter)
{
    if (!painter || !xAxis || !yAxis)
        return;
    RyOptionPlaneGrid1& grid = options.gridOptions;
    if (!grid.UsePolarGrid && !grid.ShowGridDots) {
        xAxis->DrawGrid(
            painter, grid.xGridMinorPen, grid.xGridMajorPen, yAxis->minGridVector, yAxis->maxGridVector);
        yAxis->DrawGrid(
            painter, grid.yGridMinorPen, grid.yGridMajorPen, xAxis->minGridVector, xAxis->maxGridVector);
        return;
    }
    if (!grid.ShowGrid)
        return;
    if (grid.UsePolarGrid)
        _drawPolarGrid(painter, grid.ShowGridDots);
    else
        _drawRectangularDots(painter);
}

void RyPlane5::_drawPolarGrid(QPainter* painter, bool dots)
{
    const RyAxis5& x = *xAxis;
    const RyAxis5& y = *yAxis;
    const RyOptionPlaneGrid1& grid = options.gridOptions;
    const double minor = evaluatedStep(x, x.minorText);
    const double major = evaluatedStep(x, x.majorText);
    // The largest circle about the origin inside the grid range.
    const double reach = std::min({ -x.gridMin, x.gridMax, -y.gridMin, y.gridMax });
    // A step typed as 0 turns its circles off, as it turns the axis's ticks
    // off: read as the axis reads it.
    const bool minorShown = evaluatedStep(x, options.xAxisOptions.Minor) != 0;
    const bool majorShown = evaluatedStep(x, options.xAxisOptions.Major) != 0;
    const int rays = std::clamp(int(grid.PolarRays), 0, int(RyOptionPlaneGrid1::MostPolarRays));
    const double turn = rays > 0 ? 2 * RyPi / rays : 0;
    painter->setBrush(Qt::NoBrush);

    // Calls draw(r) for r = step, 2 step, ... up to reach, leaving out the
    // major radii when asked to; nothing for a step that is unusable, and
    // nothing when the circles (or, for dots, their points) are too many.
    auto radii = [&](double step, bool skipMajor, double perCircle, auto draw) {
        if (!usableStep(step) || !(reach >= step))
            return;
        const double count = stepCount(1, reach, step);
        if (count > MostGridSteps || count * perCircle > MostGridDots)
            return;
        for (int j = 1; j <= int(count); ++j) {
            const double r = j * step;
            if (r > reach)
                break;
            if (!skipMajor || !majorRadius(r, major))
                draw(r);
        }
    };

    if (!dots) {
        auto circle = [&](double r) {
            const RyPoint a = S(RyPoint(-r, r));
            const RyPoint b = S(RyPoint(r, -r));
            safeDrawEllipse(painter, RyPixel(a.x), RyPixel(a.y), RyPixel(b.x - a.x), RyPixel(b.y - a.y));
        };
        if (minorShown) {
            painter->setPen(grid.xGridMinorPen.qPen());
            radii(minor, true, 1, circle);
        }
        if (majorShown) {
            painter->setPen(grid.xGridMajorPen.qPen());
            radii(major, false, 1, circle);
        }
        // Rays are drawn only with room for them: a range that does not
        // reach beyond zero on every side has none.
        if (rays > 0 && reach > 0) {
            painter->setPen(grid.xGridMajorPen.qPen());
            const QPointF centre = S(RyPoint(0, 0)).toQPointF();
            for (int k = 0; k < rays; ++k) {
                const double angle = k * turn;
                const RyPoint tip = S(RyPoint(reach * std::cos(angle), reach * std::sin(angle)));
                painter->drawLine(QLineF(centre, tip.toQPointF()));
            }
        }
        return;
    }

    if (rays <= 0)
        return;
    // The dots of one circle, leaving out those on either axis.
    auto ring = [&](DotMark& mark, double r) {
        for (int k = 0; k < rays; ++k) {
            const RyPoint p(r * std::cos(k * turn), r * std::sin(k * turn));
            if (std::abs(p.x) > 1e-8 && std::abs(p.y) > 1e-8)
                mark.draw(painter, S(p));
        }
    };
    if (minorShown) {
        DotMark mark(grid.MinorDotColor, grid.MinorDot, grid.MinorDotSize);
        radii(minor, true, rays, [&](double r) { ring(mark, r); });
    }
    if (majorShown) {
        DotMark mark(grid.MajorDotColor, grid.MajorDot, grid.MajorDotSize);
        radii(major, false, rays, [&](double r) { ring(mark, r); });
    }
}

void RyPlane5::_drawRectangularDots(QPainter* painter)
{
    const RyAxis5& x = *xAxis;
    const RyAxis5& y = *yAxis;
    const RyOptionPlaneGrid1& grid = options.gridOptions;
    const double xMinor = evaluatedStep(x, x.minorText);
    const double yMinor = evaluatedStep(y, y.minorText);
    const double xMajor = evaluatedStep(x, x.majorText);
    const double yMajor = evaluatedStep(y, y.majorText);

    // Calls draw(j, k) for every crossing (j x xStep, k x yStep) from the
    // given low ends up to the grid's high ends; nothing when there would be
    // too many.
    auto crossings = [&](double xStep, double yStep, double xLow, double yLow, auto draw) {
        if (!usableStep(xStep) || !usableStep(yStep))
            return;
        const double j0 = std::ceil(xLow / xStep);
        const double k0 = std::ceil(yLow / yStep);
        const double columns = stepCount(j0, x.gridMax, xStep);
        const double rows = stepCount(k0, y.gridMax, yStep);
        if (columns > MostGridSteps || rows > MostGridSteps || columns * rows > MostGridDots)
            return;
        for (int a = 0; a < int(columns); ++a) {
            const double j = j0 + a;
            if (j * xStep > x.gridMax)
                break;
            for (int b = 0; b < int(rows); ++b) {
                const double k = k0 + b;
                if (k * yStep > y.gridMax)
                    break;
                draw(j, k);
            }
        }
    };

    // Minor steps per major step; 0 when the major step is smaller than the
    // minor one (or unusable), and then no crossing counts as major.
    auto perMajor = [](double major, double minor) {
        const double ratio = std::trunc(major / minor);
        return std::isfinite(ratio) && ratio >= 1 ? ratio : 0.0;
    };
    const double p = perMajor(xMajor, xMinor);
    const double q = perMajor(yMajor, yMinor);
    DotMark minorMark(grid.MinorDotColor, grid.MinorDot, grid.MinorDotSize);
    crossings(xMinor, yMinor, x.gridMin, y.gridMin, [&](double j, double k) {
        if (j == 0 || k == 0)
            return;
        if (p > 0 && q > 0 && std::fmod(j, p) == 0 && std::fmod(k, q) == 0)
            return;
        minorMark.draw(painter, S(RyPoint(j * xMinor, k * yMinor)));
    });

    // Major crossings, like minor ones, within the grid range (not in the
    // room widened for the arrows at the low ends).
    DotMark majorMark(grid.MajorDotColor, grid.MajorDot, grid.MajorDotSize);
    crossings(xMajor, yMajor, x.gridMin, y.gridMin, [&](double i, double l) {
        if (i != 0 && l != 0)
            majorMark.draw(painter, S(RyPoint(i * xMajor, l * yMajor)));
    });
}
