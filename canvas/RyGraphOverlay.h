#pragma once

#include "canvas/RyAllFormatPoint.h"
#include "core/RyPoint.h"

#include <QObject>
#include <QRect>
#include <QString>

class QPainter;
class RyConstantSet;
class RyGraphWidget;
class RyPlane5;
class RySpace3D;

// The base of every analytical object placed on a graph page: integrals,
// tangents, marked points, tables of values, rulers and arc lengths. An
// overlay belongs to one function of the page (or none), is rebuilt from the
// page's functions and axes at every regeneration, and is owned by the
// overlay list of its kind.
//
// Overlays are not copied as objects: a subclass copies by default
// construction followed by its own assignment. The base copy constructor
// copies the function index and the bounding rectangle and leaves the copy
// not valid and not selected.
class RyGraphOverlay : public QObject
{
public:
    RyGraphOverlay() = default;
    RyGraphOverlay(const RyGraphOverlay& other);
    RyGraphOverlay& operator=(const RyGraphOverlay&) = delete;
    ~RyGraphOverlay() override = default;

    // Paints the overlay. Nothing while it is not valid or when `hidden` is
    // true; `provisional` is true only while the input controller draws an
    // overlay that is still being placed. `zoom` is the page's display scale.
    virtual void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom,
        bool provisional, bool hidden)
        = 0;
    // Recomputes everything drawable from the page's functions and axes and
    // sets the valid flag when that succeeded.
    virtual void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) = 0;
    // Whether the pointer is on the overlay.
    virtual bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) = 0;
    // Selects the overlay when it lies in the screen rectangle and answers
    // the selected flag.
    virtual bool SelectRect(QRect rect) = 0;
    // Drags by the difference between two pointer positions.
    virtual void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) = 0;
    // Moves by an offset in graph units (the arrow keys).
    virtual void MoveBy(double dx, double dy, double dz) = 0;
    // Valid, with a draw scale of 1.
    virtual void Validate();
    // Detaches the overlay from its function.
    virtual void Clear();
    virtual bool HasFunction() const;
    // Whether a text of the overlay uses the constant (false here).
    virtual bool ContainsConstant(QString name) const;
    // The point as the overlay constrains it (unchanged here).
    virtual RyPoint ModifyPoint(RyPoint point) const;
    // No function, not valid, not selected.
    virtual void Reset();

    // Index in the page's function list of the function the overlay belongs
    // to; -1 for none.
    qint32 functionIndex = -1;
    // The last regeneration produced drawable data.
    bool valid = false;
    bool selected = false;
    // Whether a drawing now shows the overlay as selected: on the screen
    // only (selectionMarksShown).
    bool drawnSelected() const;
    // Screen rectangle of the overlay for hit tests and rectangle selection;
    // null (0, 0, -1, -1) until the overlay lays itself out.
    QRect boundingRect;
    // The scale of the last drawing; screen offsets are divided by it.
    double drawScale = 1.0;
    // The page's 3D space, for overlays that can draw in 3D; not owned.
    RySpace3D* space = nullptr;
};
