#pragma once

#include "core/AngleSystem.h"
#include "core/RyPoint3D.h"
#include "plot/Ry3DElement.h"
#include "plot/RyAxisType.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <memory>

class QKeyEvent;
class QPainter;
class QWheelEvent;
class RyAxis5;
class RyOptionAxis5;
class RyOptionSpace3D;
class RyPen;
class RyPlaneMouseRects;

// The three-dimensional coordinate space of a graph page. It owns its three
// axes, projects world points orthographically through the view frame kept
// in the page's space options, fits the projected box of the axes into the
// page rectangle, and paints a picture as flat elements sorted by depth
// (nearest last).
//
// The space owns every element created for its picture and deletes them
// when it starts the next picture or is destroyed; the element lists of
// functions and overlays only refer to them.
//
// World points are in axis units; screen points are device pixels of the
// painter the space was laid out with, y growing downward; depth grows
// toward the viewer.
class RySpace3D
{
public:
    // No options, no axes, both lists empty.
    RySpace3D() = default;
    RySpace3D(const RySpace3D&) = delete;
    virtual ~RySpace3D();
    // Takes the other's options pointer, its axis kinds (making axes of
    // those kinds) and the values of its axes, its page rectangle and its
    // label flag. Elements, equalising factors and the layout flags stay.
    virtual RySpace3D& operator=(const RySpace3D& other);

    // Binds the page's options (not owned) and makes axes of the kinds the
    // axis records ask for; a category axis forces ScaleRestriction to 0.
    // Lays nothing out. Returns false.
    virtual bool Initialise(RyOptionSpace3D& spaceOptions);
    // Binds the options and lays the space out in r (SetRect); the first
    // form with mouse regions that are thrown away. Return false.
    virtual bool Initialise(QRect r, RyOptionSpace3D& spaceOptions, QPainter* painter);
    virtual bool Initialise(
        QRect r, RyOptionSpace3D& spaceOptions, QPainter* painter, RyPlaneMouseRects& rects);
    // Lays the three axes out along their projected ends for the page
    // rectangle r, fitting the picture into r on the first layout and when a
    // refit is requested. Nothing without a painter or options. Returns false.
    virtual bool SetRect(QRect r, QPainter* painter, RyPlaneMouseRects& rects);
    // The background; the plane paints its grid here too, the space has its
    // grid among the elements.
    virtual void DrawBackgroundAndGrid(QPainter* painter);
    // The three axes painted directly along their laid-out screen lines, x,
    // y and z, with the options' size factor and, with useAlt, their
    // alternative end titles; noText leaves out numbers and titles. Without
    // elements or depth: the preview of the 3D quick-entry page.
    virtual void DrawB(QPainter* painter, bool useAlt, bool noText);
    // Fills pageRect with BackgroundColor when the options ask for it, and
    // makes that brush the painter's background.
    virtual void DrawBackground(QPainter* painter);

    // The projection of world point w: x and y on the screen, z the depth.
    RyPoint3D S(const RyPoint3D& w) const;
    // The world point at value v on an axis of placement type `axisType`:
    // along x for 1 and 5, along y for 2, 3, 4 and 6, along z for 7, the
    // origin for any other type.
    static RyPoint3D pointOnAxis(double v, int axisType);
    // Whether each coordinate of w lies within its axis' range, ends
    // included; false while an axis is missing or for an undefined value.
    bool Visible(const RyPoint3D& w) const;
    // Cuts the segment a-b to the box of the option ranges, where surfaces
    // are cut and the box is drawn: each end outside it
    // moves along the segment to the face where the segment meets the box.
    // False, leaving a and b, when no part of the segment is in the box or a
    // coordinate is undefined; true and unchanged while an axis is missing
    // (there is no box to cut at).
    bool cutToBox(RyPoint3D& a, RyPoint3D& b) const;
    // Each coordinate snapped by its axis (unchanged without one).
    RyPoint3D ToGrid(const RyPoint3D& w, int n) const;
    // The three axes' Increment(n) (0 without an axis); callers pass n > 0.
    RyPoint3D Increments(int n) const;
    // The x axis' drawMin(); the undefined number without an x axis.
    double xMin() const;
    // Half the diagonal of the box of the option ranges, each end times the
    // options' extentFactor; 0 without options.
    double diameter() const;
    // The depth difference of two world points (unscaled coordinates).
    double angle(const RyPoint3D& a, const RyPoint3D& b) const;
    // Red, green and blue from the position of x, y and z within the option
    // ranges; opaque.
    QColor color(const RyPoint3D& w) const;

    // A new element of type t with its creation values, owned by the space
    // until the next startDrawing; null for a type outside 0..8.
    Ry3DElement* new3DElement(Ry3DElementTypes t);
    // The same, typed: Element is one of the element classes.
    template <typename Element> Element* newElement()
    {
        return static_cast<Element*>(new3DElement(Element::Type));
    }
    // Deletes every owned element and empties both lists; every pointer
    // handed out before is gone afterwards, except those of batches, which
    // the space stops holding.
    void startDrawing();
    // Moves `elements`, made by this space since its last startDrawing, into
    // a new batch that owns them; they stay listed in ownedElements, and the
    // space holds the batch, until the next startDrawing. Null, and nothing
    // moved, when the list is empty or holds an element of another batch.
    std::shared_ptr<const Ry3DElementBatch> keepElements(const QList<Ry3DElement*>& elements);
    // Lists the batch's elements in ownedElements again and holds the batch
    // until the next startDrawing, so that the picture never outlives them.
    void holdElements(const std::shared_ptr<const Ry3DElementBatch>& batch);
    // Stamps each element of the list with `owner` (a function's index, -1
    // for overlays) and appends it to the picture, in order.
    void addDrawingElements(QList<Ry3DElement*>& list, int owner);
    // The elements of the x, y and z axes, appended to the picture.
    void addAxesElements();
    // The grid lines of the grid planes the options show, appended to the
    // picture.
    void addGridElements();
    // Sorts the picture by ascending depth key (equal keys keep the order
    // they were added in, so pictures are reproducible) and paints it.
    void draw(QPainter* painter);
    // The owner of the element under screen point p in the picture last
    // painted: the nearest surface polygon containing p or point marker
    // within 10 pixels; -1 for none. Other elements are never hit.
    int findCloseElement(QPointF p) const;

    // A wheel turned forward zooms in by 1.2, any other turn out by 1.2.
    void wheelEvent(QWheelEvent* event);
    // Any key turns the view about the world y axis by 0.1 radian.
    void keyEvent(QKeyEvent* event);

    // Bounding rectangles of projected points (screen units). Start
    // recomputes the equalising factors and makes r a tiny rectangle at
    // S(w); the others widen r to hold S(w) or q.
    void StartBoundingRect(QRectF& r, const RyPoint3D& w);
    void AddPointToBoundingRect(QRectF& r, const RyPoint3D& w) const;
    void AddRectToBoundingRect(QRectF& r, const QRectF& q) const;

    // Replace the axis when kind k differs from its present kind: a
    // category axis for 1, a numeric one for 0, none for any other value.
    void AddxAxis(RyAxisType k);
    void AddyAxis(RyAxisType k);
    void AddzAxis(RyAxisType k);

    // The next SetRect fits the picture into its rectangle again (the page
    // sets it when resized, reoriented or edited).
    bool refitRequested = false;
    // The first SetRect fits; a graph read from a document clears it to keep
    // its stored screen scale and centre.
    bool firstLayout = true;
    // The page's space options, not owned: the view, the screen scale and
    // centre, the axis and grid records.
    RyOptionSpace3D* options = nullptr;

    // Every element created since the last startDrawing(), in creation order,
    // and those of the batches held since; owned, or by their batch.
    QList<Ry3DElement*> ownedElements;
    // The elements of the picture being painted, each also in ownedElements;
    // after draw() in painting order.
    QList<Ry3DElement*> drawElements;

    // Owned; null until the first Initialise or SetRect.
    RyAxis5* xAxis = nullptr;
    RyAxis5* yAxis = nullptr;
    RyAxis5* zAxis = nullptr;
    RyAxisType xAxisType = AT_NONE;
    RyAxisType yAxisType = AT_NONE;
    RyAxisType zAxisType = AT_NONE;
    // Factors applied to world coordinates before projection so that, with
    // ScaleRestriction 0, the three axes are drawn equally long.
    double xScale = 1;
    double yScale = 1;
    double zScale = 1;
    // Some axis record carries category labels.
    bool hasLabelAxis = false;
    // The rectangle last given to SetRect.
    QRect pageRect;

    // The angle unit of the page, in which the axes read the angles of an
    // expression typed as a limit or step; radians until the page sets it.
    RyAngleSystem angleSystem() const { return m_angleSystem; }
    void setAngleSystem(RyAngleSystem angles);

private:
    RyAngleSystem m_angleSystem = AS_RADIANS;
    // The batches whose elements are listed in ownedElements.
    QVector<std::shared_ptr<const Ry3DElementBatch>> m_heldBatches;

    // Deletes the owned elements that belong to no batch.
    void _deleteOwnedElements();
    // Makes each axis of the kind its record asks for and sets hasLabelAxis.
    void _matchAxisKinds();
    // Gives every axis the page's angle unit.
    void _setAxesAngleSystem();
    // The equalising factors from the axes' drawn spans.
    void _setEqualisingFactors();
    // The box of the option ranges times extentFactor, projected.
    QRectF _getCurrentAxesBoundingRect();
    // Lays the axes out with the equalising factors of their own layout.
    void _layOutWithSettledFactors(QPainter* painter, RyPlaneMouseRects& rects, double yMax, double zMax);
    // Lays the three axes out between the projections of their ends.
    void _layOutAxes(QPainter* painter, RyPlaneMouseRects& rects, double yMax, double zMax);
    // The diameter the fit uses: that of the box about the origin that
    // holds the axes' box as drawn.
    double _fittedDiameter() const;
    // Screen scale and centre that put the axes' box, as drawn, into r.
    void _fit(const QRect& r);
    // The grid lines of `lines` spanning the grid vectors of `across`.
    void _addGridPlane(RyAxis5* lines, RyAxis5* across, RyPen& minorPen, RyPen& majorPen);
};
