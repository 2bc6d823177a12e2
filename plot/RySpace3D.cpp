#include "plot/RySpace3D.h"

#include "core/NumberText.h"
#include "core/Painting.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DEquation.h"
#include "plot/Ry3DFourgon.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPoint.h"
#include "plot/Ry3DPolyLine.h"
#include "plot/Ry3DPolygon.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/Ry3DText.h"
#include "plot/RyAxis5.h"
#include "plot/RyLabelAxis2.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RyPlaneMouseRects.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{

// The side of the tiny rectangle a projected point stands for in a bounding
// rectangle.
constexpr double PointRectSide = 1e-7;
// A point marker is hit within this distance of the pointer, in pixels.
constexpr double PointHitRadius = 10;
// One zoom step of the wheel.
constexpr double WheelZoomFactor = 1.2;
// The turn of the view about world y at a key press, in radians.
constexpr double KeyTurn = 0.1;

RyAxis5* newAxis(RyAxisType kind)
{
    switch (kind) {
    case AT_NUMERIC:
        return new RyAxis5;
    case AT_CATEGORY:
        return new RyLabelAxis2;
    default:
        return nullptr;
    }
}

// Makes `axis` one of kind k, deleting the old one when the kind changes.
void replaceAxis(RyAxis5*& axis, RyAxisType& kind, RyAxisType k)
{
    if (k == kind)
        return;
    delete axis;
    axis = newAxis(k);
    kind = k;
}

RyAxisType kindFor(const RyOptionAxis5& record)
{
    return record.CategoryLabels.isEmpty() ? AT_NUMERIC : AT_CATEGORY;
}

// The low or high end of an axis record's range as the axis itself reads
// it on a page in `angles`: a degree mark after the number only chooses the
// degree steps. An end without a value lies at 0, so that the box, the fit
// and the projection stay finite.
double rangeEnd(const RyOptionAxis5& record, bool upper, RyAngleSystem angles)
{
    if (!record.CategoryLabels.isEmpty())
        return upper ? record.GetMax(angles) : record.GetMin(angles);
    QString text = upper ? record.Max : record.Min;
    text.remove(QLatin1Char('`'));
    const double v = ReadAxisNumber(text, angles);
    return HasValue(v) ? v : 0;
}

double low(const RyOptionAxis5& record, RyAngleSystem angles)
{
    return rangeEnd(record, false, angles);
}

double high(const RyOptionAxis5& record, RyAngleSystem angles)
{
    return rangeEnd(record, true, angles);
}

// Half the diagonal of a box of the three side lengths.
double halfDiagonal(double x, double y, double z)
{
    return 0.5 * std::sqrt(x * x + y * y + z * z);
}

// The drawn span of an axis when it can equalise: positive and finite.
double usableSpan(const RyAxis5* axis)
{
    if (!axis)
        return 0;
    const double span = axis->drawMax() - axis->drawMin();
    return std::isfinite(span) && span > 0 ? span : 0;
}

// The fraction of c within min..max, clamped to 0..1, as a colour channel;
// an undefined fraction counts as 0.
int channel(double c, double min, double max)
{
    double f = (c - min) / (max - min);
    if (std::isnan(f))
        f = 0;
    f = std::clamp(f, 0.0, 1.0);
    return int(f * 255);
}

QRectF pointRect(const RyPoint3D& projected)
{
    return QRectF(projected.x, projected.y, PointRectSide, PointRectSide);
}

} // namespace

RySpace3D::~RySpace3D()
{
    _deleteOwnedElements();
    delete xAxis;
    delete yAxis;
    delete zAxis;
}

RySpace3D& RySpace3D::operator=(const RySpace3D& other)
{
    if (this == &other)
        return *this;
    options = other.options;
    m_angleSystem = other.m_angleSystem;
    // Axes of the other's kinds first, so that a kind recorded here always
    // matches the object that stands for it.
    AddxAxis(other.xAxisType);
    AddyAxis(other.yAxisType);
    AddzAxis(other.zAxisType);
    if (xAxis && other.xAxis)
        *xAxis = *other.xAxis;
    if (yAxis && other.yAxis)
        *yAxis = *other.yAxis;
    if (zAxis && other.zAxis)
        *zAxis = *other.zAxis;
    pageRect = other.pageRect;
    hasLabelAxis = other.hasLabelAxis;
    return *this;
}

// ---------------------------------------------------------------------------
// Axes and layout

void RySpace3D::AddxAxis(RyAxisType k)
{
    replaceAxis(xAxis, xAxisType, k);
    _setAxesAngleSystem();
}

void RySpace3D::AddyAxis(RyAxisType k)
{
    replaceAxis(yAxis, yAxisType, k);
    _setAxesAngleSystem();
}

void RySpace3D::AddzAxis(RyAxisType k)
{
    replaceAxis(zAxis, zAxisType, k);
    _setAxesAngleSystem();
}

void RySpace3D::setAngleSystem(RyAngleSystem angles)
{
    m_angleSystem = angles;
    _setAxesAngleSystem();
}

void RySpace3D::_setAxesAngleSystem()
{
    for (RyAxis5* axis : { xAxis, yAxis, zAxis }) {
        if (axis)
            axis->angleSystem = m_angleSystem;
    }
}

void RySpace3D::_matchAxisKinds()
{
    const RyAxisType x = kindFor(options->xAxisOptions);
    const RyAxisType y = kindFor(options->yAxisOptions);
    const RyAxisType z = kindFor(options->zAxisOptions);
    hasLabelAxis = x == AT_CATEGORY || y == AT_CATEGORY || z == AT_CATEGORY;
    AddxAxis(x);
    AddyAxis(y);
    AddzAxis(z);
}

bool RySpace3D::Initialise(RyOptionSpace3D& spaceOptions)
{
    options = &spaceOptions;
    _matchAxisKinds();
    if (hasLabelAxis)
        spaceOptions.ScaleRestriction = 0;
    return false;
}

bool RySpace3D::Initialise(QRect r, RyOptionSpace3D& spaceOptions, QPainter* painter)
{
    RyPlaneMouseRects discarded;
    return Initialise(r, spaceOptions, painter, discarded);
}

bool RySpace3D::Initialise(
    QRect r, RyOptionSpace3D& spaceOptions, QPainter* painter, RyPlaneMouseRects& rects)
{
    options = &spaceOptions;
    return SetRect(r, painter, rects);
}

bool RySpace3D::SetRect(QRect r, QPainter* painter, RyPlaneMouseRects& rects)
{
    if (!painter || !options)
        return false;
    _matchAxisKinds();
    options->xAxisOptions.SizeFactor = options->SizeFactor;
    options->yAxisOptions.SizeFactor = options->SizeFactor;
    options->zAxisOptions.SizeFactor = options->SizeFactor;
    if (hasLabelAxis)
        options->ScaleRestriction = 0;

    // An empty y or z range is laid out over one unit.
    double yMax = high(options->yAxisOptions, m_angleSystem);
    if (yMax == low(options->yAxisOptions, m_angleSystem))
        yMax += 1;
    double zMax = high(options->zAxisOptions, m_angleSystem);
    if (zMax == low(options->zAxisOptions, m_angleSystem))
        zMax += 1;

    pageRect = r;
    _layOutWithSettledFactors(painter, rects, yMax, zMax);
    // The first layout fits; a refit request waits for the layout after it.
    // The axes' steps, and with them the spans the factors come from, may
    // follow their length on the screen: the fitted layout settles again.
    if (firstLayout) {
        _fit(r);
        firstLayout = false;
        _layOutWithSettledFactors(painter, rects, yMax, zMax);
    } else if (refitRequested) {
        _fit(r);
        refitRequested = false;
        _layOutWithSettledFactors(painter, rects, yMax, zMax);
    }
    return false;
}

void RySpace3D::_layOutWithSettledFactors(
    QPainter* painter, RyPlaneMouseRects& rects, double yMax, double zMax)
{
    // The equalising factors come from the spans of the axes as laid out,
    // and the axes are laid out along ends projected with the factors: after
    // a range changed or the view was fitted, the factors of the previous
    // layout would stretch this picture, and only the next one would be
    // right. Laid out again until the factors hold (once or twice).
    for (int pass = 0; pass < 4; ++pass) {
        const double before[] = { xScale, yScale, zScale };
        _getCurrentAxesBoundingRect();
        const bool settled = pass > 0 && xScale == before[0] && yScale == before[1] && zScale == before[2];
        if (settled)
            return;
        _layOutAxes(painter, rects, yMax, zMax);
    }
}

void RySpace3D::_layOutAxes(QPainter* painter, RyPlaneMouseRects& rects, double yMax, double zMax)
{
    const auto screen = [this](double x, double y, double z) {
        const RyPoint3D p = S(RyPoint3D(x, y, z));
        return RyPoint(p.x, p.y);
    };
    const RyOptionAxis5& x = options->xAxisOptions;
    const RyOptionAxis5& y = options->yAxisOptions;
    const RyOptionAxis5& z = options->zAxisOptions;
    if (xAxis)
        xAxis->Initialise(
            screen(low(x, m_angleSystem), 0, 0), screen(high(x, m_angleSystem), 0, 0), painter, x, rects);
    if (yAxis)
        yAxis->Initialise(screen(0, low(y, m_angleSystem), 0), screen(0, yMax, 0), painter, y, rects);
    if (zAxis)
        zAxis->Initialise(screen(0, 0, low(z, m_angleSystem)), screen(0, 0, zMax), painter, z, rects);
}

void RySpace3D::_fit(const QRect& r)
{
    options->screenScale = RyPoint(1, 1);
    options->centre = RyPoint(0, 0);
    _getCurrentAxesBoundingRect();
    const double d = _fittedDiameter();
    const double width = double(r.right()) - r.left() + 1;
    const double height = double(r.bottom()) - r.top() + 1;
    if (d > 0 && std::isfinite(d)) {
        options->screenScale = RyPoint(width / d, height / d);
        options->centre = RyPoint(
            d * 0.5 * options->screenScale.x + r.left(), d * 0.5 * options->screenScale.y + r.top());
    } else {
        // Nothing to fit: the origin in the middle at one pixel per unit.
        options->centre = RyPoint(r.left() + width / 2, r.top() + height / 2);
    }
}

void RySpace3D::_setEqualisingFactors()
{
    xScale = yScale = zScale = 1;
    if (!options || options->ScaleRestriction != 0)
        return;
    // An axis whose span is not a positive finite number (a fresh axis not
    // yet laid out has span 0) keeps the factor 1.
    const double x = usableSpan(xAxis);
    const double y = usableSpan(yAxis);
    const double z = usableSpan(zAxis);
    const double m = std::max({ x, y, z });
    if (x > 0)
        xScale = m / x;
    if (y > 0)
        yScale = m / y;
    if (z > 0)
        zScale = m / z;
}

QRectF RySpace3D::_getCurrentAxesBoundingRect()
{
    QRectF r;
    if (!options) {
        _setEqualisingFactors();
        return r;
    }
    const double k = RyOptionSpace3D::extentFactor;
    const RyOptionAxis5& x = options->xAxisOptions;
    const RyOptionAxis5& y = options->yAxisOptions;
    const RyOptionAxis5& z = options->zAxisOptions;
    StartBoundingRect(r, RyPoint3D(k * high(x, m_angleSystem), 0, 0));
    AddPointToBoundingRect(r, RyPoint3D(k * low(x, m_angleSystem), 0, 0));
    AddPointToBoundingRect(r, RyPoint3D(0, k * high(y, m_angleSystem), 0));
    AddPointToBoundingRect(r, RyPoint3D(0, k * low(y, m_angleSystem), 0));
    AddPointToBoundingRect(r, RyPoint3D(0, 0, k * high(z, m_angleSystem)));
    AddPointToBoundingRect(r, RyPoint3D(0, 0, k * low(z, m_angleSystem)));
    return r;
}

void RySpace3D::StartBoundingRect(QRectF& r, const RyPoint3D& w)
{
    _setEqualisingFactors();
    r = pointRect(S(w));
}

void RySpace3D::AddPointToBoundingRect(QRectF& r, const RyPoint3D& w) const
{
    r = r.normalized().united(pointRect(S(w))).normalized();
}

void RySpace3D::AddRectToBoundingRect(QRectF& r, const QRectF& q) const
{
    r = r.normalized().united(q).normalized();
}

// ---------------------------------------------------------------------------
// Mapping

RyPoint3D RySpace3D::S(const RyPoint3D& w) const
{
    if (!options)
        return RyPoint3D(UndefinedNumber, UndefinedNumber, 0);
    const double x = w.x * xScale;
    const double y = w.y * yScale;
    const double z = w.z * zScale;
    const RyVector3D& right = options->viewRight;
    const RyVector3D& down = options->viewDown;
    const RyVector3D& toward = options->viewDepth;
    return RyPoint3D(options->centre.x + options->screenScale.x * (right.x * x + right.y * y + right.z * z),
        options->centre.y + options->screenScale.y * (down.x * x + down.y * y + down.z * z),
        toward.x * x + toward.y * y + toward.z * z);
}

RyPoint3D RySpace3D::pointOnAxis(double v, int axisType)
{
    switch (axisType) {
    case 1:
    case 5:
        return RyPoint3D(v, 0, 0);
    case 2:
    case 3:
    case 4:
    case 6:
        return RyPoint3D(0, v, 0);
    case 7:
        return RyPoint3D(0, 0, v);
    default:
        return RyPoint3D(0, 0, 0);
    }
}

bool RySpace3D::Visible(const RyPoint3D& w) const
{
    if (!xAxis || !yAxis || !zAxis)
        return false;
    const auto within = [](const RyAxis5* axis, double c) { return axis->min <= c && c <= axis->max; };
    return within(xAxis, w.x) && within(yAxis, w.y) && within(zAxis, w.z);
}

bool RySpace3D::cutToBox(RyPoint3D& a, RyPoint3D& b) const
{
    if (!xAxis || !yAxis || !zAxis || !options)
        return true;
    // The part of the segment a + s (b - a) in the box, 0 <= from <= s <=
    // to <= 1, narrowed by each axis in turn.
    double from = 0, to = 1;
    const RyOptionAxis5* ranges[3]
        = { &options->xAxisOptions, &options->yAxisOptions, &options->zAxisOptions };
    const double starts[3] = { a.x, a.y, a.z };
    const double ends[3] = { b.x, b.y, b.z };
    for (int i = 0; i < 3; ++i) {
        const double low = ::low(*ranges[i], m_angleSystem), high = ::high(*ranges[i], m_angleSystem);
        const double u = starts[i], v = ends[i];
        if (!std::isfinite(u) || !std::isfinite(v))
            return false;
        if (u == v) {
            if (u < low || u > high)
                return false;
            continue;
        }
        // Where the coordinate reaches each bound, in the segment's parameter.
        double enter = (low - u) / (v - u);
        double leave = (high - u) / (v - u);
        if (enter > leave)
            std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
        if (from > to)
            return false;
    }
    const RyPoint3D d(b.x - a.x, b.y - a.y, b.z - a.z);
    const auto at = [&](double s) {
        // The ends themselves stay exact.
        if (s == 0)
            return a;
        if (s == 1)
            return b;
        return RyPoint3D(a.x + s * d.x, a.y + s * d.y, a.z + s * d.z);
    };
    const RyPoint3D cutA = at(from), cutB = at(to);
    a = cutA;
    b = cutB;
    return true;
}

RyPoint3D RySpace3D::ToGrid(const RyPoint3D& w, int n) const
{
    return RyPoint3D(xAxis ? xAxis->ToGrid(w.x, n) : w.x, yAxis ? yAxis->ToGrid(w.y, n) : w.y,
        zAxis ? zAxis->ToGrid(w.z, n) : w.z);
}

RyPoint3D RySpace3D::Increments(int n) const
{
    return RyPoint3D(
        xAxis ? xAxis->Increment(n) : 0, yAxis ? yAxis->Increment(n) : 0, zAxis ? zAxis->Increment(n) : 0);
}

double RySpace3D::xMin() const
{
    return xAxis ? xAxis->drawMin() : UndefinedNumber;
}

double RySpace3D::diameter() const
{
    if (!options)
        return 0;
    const double k = RyOptionSpace3D::extentFactor;
    const auto span = [k, this](const RyOptionAxis5& a) {
        return k * high(a, m_angleSystem) - k * low(a, m_angleSystem);
    };
    return halfDiagonal(
        span(options->xAxisOptions), span(options->yAxisOptions), span(options->zAxisOptions));
}

double RySpace3D::_fittedDiameter() const
{
    if (!options)
        return 0;
    // The box the fit puts into the page holds the axes' box as it is
    // drawn: each axis times its equalising factor (axes of unequal ranges
    // are drawn equally long), and as far on each side of the origin, which
    // the fit puts in the middle, as the farther end of the range.
    const double k = RyOptionSpace3D::extentFactor;
    const auto span = [k, this](const RyOptionAxis5& a, double factor) {
        return 2 * k * std::max(std::abs(low(a, m_angleSystem)), std::abs(high(a, m_angleSystem))) * factor;
    };
    return halfDiagonal(span(options->xAxisOptions, xScale), span(options->yAxisOptions, yScale),
        span(options->zAxisOptions, zScale));
}

double RySpace3D::angle(const RyPoint3D& a, const RyPoint3D& b) const
{
    if (!options)
        return 0;
    const RyVector3D& toward = options->viewDepth;
    return toward.x * (a.x - b.x) + toward.y * (a.y - b.y) + toward.z * (a.z - b.z);
}

QColor RySpace3D::color(const RyPoint3D& w) const
{
    if (!options)
        return QColor(0, 0, 0);
    const RyOptionAxis5& x = options->xAxisOptions;
    const RyOptionAxis5& y = options->yAxisOptions;
    const RyOptionAxis5& z = options->zAxisOptions;
    return QColor(channel(w.x, low(x, m_angleSystem), high(x, m_angleSystem)),
        channel(w.y, low(y, m_angleSystem), high(y, m_angleSystem)),
        channel(w.z, low(z, m_angleSystem), high(z, m_angleSystem)), 255);
}

// ---------------------------------------------------------------------------
// The picture

Ry3DElement* RySpace3D::new3DElement(Ry3DElementTypes t)
{
    Ry3DElement* element = nullptr;
    switch (t) {
    case E3D_LINE:
        element = new Ry3DLine;
        break;
    case E3D_POLYGON:
        element = new Ry3DPolygon;
        break;
    case E3D_SURFACEPOLYGON:
        element = new Ry3DSurfacePolygon;
        break;
    case E3D_TEXT:
        element = new Ry3DText;
        break;
    case E3D_EQUATION:
        element = new Ry3DEquation;
        break;
    case E3D_ARROW:
        element = new Ry3DArrow;
        break;
    case E3D_POLYLINE:
        element = new Ry3DPolyLine;
        break;
    case E3D_POINT:
        element = new Ry3DPoint;
        break;
    case E3D_FOURGON:
        element = new Ry3DFourgon;
        break;
    }
    if (element)
        ownedElements.append(element);
    return element;
}

void RySpace3D::_deleteOwnedElements()
{
    for (Ry3DElement* element : qAsConst(ownedElements)) {
        if (!element->inBatch)
            delete element;
    }
}

void RySpace3D::startDrawing()
{
    _deleteOwnedElements();
    ownedElements.clear();
    drawElements.clear();
    m_heldBatches.clear();
}

std::shared_ptr<const Ry3DElementBatch> RySpace3D::keepElements(const QList<Ry3DElement*>& elements)
{
    const bool keepable = !elements.isEmpty()
        && std::none_of(elements.cbegin(), elements.cend(), [](const Ry3DElement* e) { return e->inBatch; });
    if (!keepable)
        return nullptr;
    auto batch = std::make_shared<Ry3DElementBatch>();
    batch->elements = elements;
    for (Ry3DElement* element : elements)
        element->inBatch = true;
    m_heldBatches.append(batch);
    return batch;
}

void RySpace3D::holdElements(const std::shared_ptr<const Ry3DElementBatch>& batch)
{
    if (!batch)
        return;
    ownedElements.append(batch->elements);
    m_heldBatches.append(batch);
}

void RySpace3D::addDrawingElements(QList<Ry3DElement*>& list, int owner)
{
    for (Ry3DElement* element : qAsConst(list)) {
        element->owner = owner;
        drawElements.append(element);
    }
}

void RySpace3D::addAxesElements()
{
    for (RyAxis5* axis : { xAxis, yAxis, zAxis })
        if (axis)
            axis->addDrawingElements(this);
}

void RySpace3D::_addGridPlane(RyAxis5* lines, RyAxis5* across, RyPen& minorPen, RyPen& majorPen)
{
    if (lines && across)
        lines->addGridElements(this, minorPen, majorPen, across->minGrid3D(this), across->maxGrid3D(this));
}

void RySpace3D::addGridElements()
{
    if (!options || !options->gridOptions.ShowGrid)
        return;
    // One pen pair per grid plane: xy the x pens, xz the z pens, yz the y pens.
    RyOptionPlaneGrid1& grid = options->gridOptions;
    if (grid.showGridxy) {
        _addGridPlane(xAxis, yAxis, grid.xGridMinorPen, grid.xGridMajorPen);
        _addGridPlane(yAxis, xAxis, grid.xGridMinorPen, grid.xGridMajorPen);
    }
    if (grid.showGridxz) {
        _addGridPlane(xAxis, zAxis, grid.zGridMinorPen, grid.zGridMajorPen);
        _addGridPlane(zAxis, xAxis, grid.zGridMinorPen, grid.zGridMajorPen);
    }
    if (grid.showGridyz) {
        _addGridPlane(yAxis, zAxis, grid.yGridMinorPen, grid.yGridMajorPen);
        _addGridPlane(zAxis, yAxis, grid.yGridMinorPen, grid.yGridMajorPen);
    }
}

void RySpace3D::draw(QPainter* painter)
{
    std::stable_sort(drawElements.begin(), drawElements.end(),
        [](const Ry3DElement* a, const Ry3DElement* b) { return *a < *b; });
    for (Ry3DElement* element : qAsConst(drawElements))
        element->draw(painter);
}

int RySpace3D::findCloseElement(QPointF p) const
{
    const QPoint q(RyPixel(std::floor(p.x() + 0.5)), RyPixel(std::floor(p.y() + 0.5)));
    for (int i = drawElements.size() - 1; i >= 0; --i) {
        const Ry3DElement* element = drawElements.at(i);
        if (element->type == E3D_SURFACEPOLYGON) {
            if (static_cast<const Ry3DSurfacePolygon*>(element)->polygon().containsPoint(q, Qt::WindingFill))
                return element->owner;
        } else if (element->type == E3D_POINT) {
            const QPointF d = static_cast<const Ry3DPoint*>(element)->position - p;
            if (d.x() * d.x() + d.y() * d.y() < PointHitRadius * PointHitRadius)
                return element->owner;
        }
    }
    return -1;
}

void RySpace3D::DrawBackgroundAndGrid(QPainter* painter)
{
    DrawBackground(painter);
}

void RySpace3D::DrawB(QPainter* painter, bool useAlt, bool noText)
{
    if (!painter || !options)
        return;
    for (RyAxis5* axis : { xAxis, yAxis, zAxis }) {
        if (!axis)
            continue;
        axis->options.SizeFactor = options->SizeFactor;
        axis->options.UseNotateEndAlt = useAlt;
        axis->Draw(painter, noText, false);
    }
}

void RySpace3D::DrawBackground(QPainter* painter)
{
    if (!painter || !options || !options->FillBackground)
        return;
    const QBrush background(options->BackgroundColor, Qt::SolidPattern);
    painter->fillRect(pageRect, background);
    painter->setBackground(background);
}

// ---------------------------------------------------------------------------
// Mouse and keys

void RySpace3D::wheelEvent(QWheelEvent* event)
{
    if (!options || !event)
        return;
    const double f = event->angleDelta().y() > 0 ? WheelZoomFactor : 1 / WheelZoomFactor;
    options->screenScale = RyPoint(options->screenScale.x * f, options->screenScale.y * f);
}

void RySpace3D::keyEvent(QKeyEvent*)
{
    if (options)
        options->rotateY(KeyTurn);
}
