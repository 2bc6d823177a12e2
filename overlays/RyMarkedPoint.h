#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/AngleSystem.h"
#include "core/RyPoint.h"
#include "overlays/RyOptionMarkedPoint.h"

#include <QDataStream>
#include <QString>

class RyFunction5;

// The pixel radius within which the pointer is on a marked point: the square
// root of 10.
extern double MarkedPointSensitivity;

// A point marked on a graph page, drawn with a marker of its own look and
// optionally with dashed construction lines to both axes. Its position is
// held as two texts, evaluated at every regeneration, so "pi/4" or a text
// with a constant works.
//
// A free point (function index -1) stays where its texts put it. An attached
// point is moved at every regeneration: onto its function's nearest point of
// interest of its kind (a maximum followed while a constant moves), onto the
// function at its parameter (kinds 24 and 25), or, on a slope-field sample,
// it stays and seeds the slope field's solution curve through it. The texts
// are never rewritten from a snapped position.
//
// A record keeps the texts but not the parameter, so the texts of a point on
// a function follow the point wherever its parameter or its curve moves it,
// and a point read back finds its parameter in them: x of y = f(x), y of
// x = f(y), (r, θ) of r = f(θ) and θ = f(r) (the texts the pointer places
// there), the nearest curve point of a parametric curve. A parameter held in
// a text is written to the last bit, and so are both coordinates of a
// parametric curve's point.
class RyMarkedPoint : public RyGraphOverlay
{
public:
    // Free, not valid, the factory look, empty texts, kind 0, parameter 0,
    // both points undefined.
    RyMarkedPoint();
    // The same with the look of `options`.
    explicit RyMarkedPoint(const RyOptionMarkedPoint& options);
    // A fresh object assigned from the other point.
    RyMarkedPoint(const RyMarkedPoint& other);
    ~RyMarkedPoint() override = default;
    // Copies texts, function, kind, function pointer, look, parameter,
    // slope-field flag, selected flag, both points and the valid flag; not
    // the bounding rectangle.
    RyMarkedPoint& operator=(const RyMarkedPoint& other);

    // "( x , y )" in graph units with up to 8 places, the locale's list
    // separator in place of the comma.
    QString PointString() const;
    // "t = " and the parameter with up to `places` places.
    QString ParameterString(int places = 8) const;

    // The marker at the screen point of the last regeneration (1.5 times the
    // size when selected); with construction lines, dashed 0.5-point lines to
    // (0, y) and (x, 0) on `plane`. Only `painter`, `plane` and `hidden` are
    // used.
    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    // Evaluates the texts, snaps onto the function (see the class comment)
    // and maps the point onto the page's plane. A function index outside the
    // page's functions leaves the point free for this pass. Without a page
    // the point stays not valid.
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer's page pixel lies less than MarkedPointSensitivity
    // from the screen point.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle (edges included) holds the screen point,
    // truncated to whole pixels; deselected otherwise.
    bool SelectRect(QRect rect) override;
    // The texts become the target's graph position with 6 places; an
    // attached point snaps again from them at the next regeneration, a point
    // on a function stays at its parameter and its texts follow it again.
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Adds the offsets to the values of the texts (6 places) and `dt` to the
    // parameter; the texts of a point on a function then follow its new
    // parameter.
    void MoveBy(double dx, double dy, double dt) override;
    // Whether either text follows the constant `name`
    // (TypedNumberNamesConstant); the empty name asks for any of a, b, c, d
    // and m.
    bool ContainsConstant(QString name) const override;

    // The record "RyMarkedPoint" of the older archive layout: texts,
    // function, selected flag and look; the kind is not kept (0). False with
    // another tag or a version of 0 or less (nothing more read) and when the
    // closing text is wrong; a record cut short changes nothing.
    bool loadAsV4(QDataStream& stream);

    RyOptionMarkedPoint options;
    // The position as typed or placed.
    QString xText;
    QString yText;
    // The point-of-interest kind the attached point snaps to; 24 and 25 are
    // points on the function itself, placed at the parameter.
    qint32 kind = 0;
    // Curve parameter of kinds 24 and 25 (x of y = f(x), y of x = f(y), the
    // angle or t); what ParameterString shows.
    double parameter = 0;
    // The point sits on a slope-field sample and seeds its solution curve.
    bool onSlopeField = false;
    // The page's function the point was last regenerated against; not owned,
    // valid only until the page's function list changes.
    RyFunction5* function = nullptr;
    // Graph coordinates of the last regeneration.
    RyPoint point;
    // Page pixel coordinates of the last regeneration.
    RyPoint screenPoint;

private:
    friend QDataStream& operator>>(QDataStream& stream, RyMarkedPoint& point);

    // What a stored record cannot carry is rebuilt from its kind: the
    // slope-field flag now, the parameter of kinds 24 and 25 from the texts
    // at the first regeneration that finds the function.
    void _afterReading();
    // False while the function cannot tell (not compiled or not sampled).
    bool _parameterFromTexts(RyFunction5& curve);
    // The texts of the point on `curve` at the parameter, in the form
    // _parameterFromTexts reads.
    void _textsFromParameter(RyFunction5& curve);

    bool m_parameterFromTexts = false;
    // The parameter and the point the texts were last written for or read
    // as; not a number while the texts follow nothing.
    double m_textsParameter;
    RyPoint m_textsPoint;
    // The angle unit of the page of the last regeneration, in which MoveBy
    // reads the texts as the page read them.
    RyAngleSystem m_pageAngles = AS_RADIANS;
};

// The data-stream record "RyMarkedPoint", version 3: texts, function index,
// kind and the look. Version 2 is read with kind 0; another tag reads nothing
// more, versions 0 and 1 nothing after their byte. A damaged or short record
// leaves the point as it was.
QDataStream& operator<<(QDataStream& stream, const RyMarkedPoint& point);
QDataStream& operator>>(QDataStream& stream, RyMarkedPoint& point);
