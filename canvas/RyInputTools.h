#pragma once

#include "canvas/RyAllFormatPoint.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QString>
#include <QtGlobal>

class QPainter;
class RyAnnotation;
class RyG5UiInterface;
class RyGraphWidget;
class RyPointOfInterest;
class RyUndo;

// The page's tool modes, by the numbers the product window's tool buttons
// set and the page shares with its input controller. 2 is no tool: the
// pointer selects and drags but makes nothing.
enum class RyToolMode : int {
    Select = 0,
    Integral = 1,
    NoTool = 2,
    Zoom = 3,
    Tangent = 4,
    MarkedPoint = 5,
    TableOfValues = 6,
    ArcLength = 7,
    Ruler = 8,
};

// Whether a point of interest of this kind lies on a curve, one of those the
// tools snap to: intercepts, extrema, inflections, crossings and any point on
// the curve.
bool isCurvePointKind(qint32 kind);

// One tool of the input controller: what a left press and release of a 2D
// page do in its mode and, for the creation tools, the provisional overlay
// the tool fills in while it is dragged and draws in the preview look. A
// tool belongs to its controller, whose pointer state (press point, current
// point, band) it reads and writes.
class RyInputTool
{
public:
    explicit RyInputTool(RyG5UiInterface& controller)
        : m_controller(controller)
    {
    }
    virtual ~RyInputTool() = default;
    RyInputTool(const RyInputTool&) = delete;
    RyInputTool& operator=(const RyInputTool&) = delete;

    // The press after the hit tests; `selected`: the press selected
    // something. Answers whether the page must repaint. A tool that acts
    // only at the release starts a band and answers false.
    virtual bool press(RyGraphWidget* page, const RyAnnotation& tip, bool selected);
    // The release after the selections were cleared; answers whether the
    // page changed.
    virtual bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip)
        = 0;
    // A move of a drag with nothing picked: true when the provisional
    // overlay follows the pointer, which ends the move.
    virtual bool follow(RyGraphWidget*) { return false; }
    // A drag of the pick drops what the tool had begun.
    virtual void dropProvisional() { }
    // The provisional overlay in the preview look on the controller's last
    // page; answers whether it is shown.
    virtual bool drawProvisional(QPainter*) { return false; }

protected:
    bool _drawProvisional(RyGraphOverlay& overlay, bool visible, QPainter* painter);
    // Says, through the window, why the last press made nothing, when it
    // set a reason; once.
    void _sayWhyNothingWasMade(RyGraphWidget* page);

    RyG5UiInterface& m_controller;
    // Why the press made nothing on the curve the tip named (a curve of a
    // kind the tool does not take, a point off the curve), said at the
    // release; empty otherwise.
    QString m_refusal;
};

// The select tool: a press near an axis grabs the axes, elsewhere it starts
// a band; the release selects what it hit, shifts the grabbed axes or
// selects what lies in the band.
class RySelectTool : public RyInputTool
{
public:
    using RyInputTool::RyInputTool;
    bool press(RyGraphWidget* page, const RyAnnotation& tip, bool selected) override;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;

protected:
    // After a press that grabbed the axes, shifts them by the pointer's
    // travel; false when the press grabbed nothing.
    bool _releaseGrabbedAxes(const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo);
};

// The zoom tool: pressed as the select tool; the release on nothing picked
// shifts the grabbed axes or zooms to the band (by two about a click).
class RyZoomTool : public RySelectTool
{
public:
    using RySelectTool::RySelectTool;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
};

// A creation tool: it owns the overlay it fills in while it is pressed and
// dragged and that its release hands to the page's add, and draws it in the
// preview look while it is shown.
template <typename Overlay> class RyCreationTool : public RyInputTool
{
public:
    using RyInputTool::RyInputTool;
    bool drawProvisional(QPainter* painter) override
    {
        return _drawProvisional(m_provisional, m_visible, painter);
    }
    Overlay& provisional() { return m_provisional; }

protected:
    Overlay m_provisional;
    // Shown from the first move that the overlay follows until the release.
    bool m_visible = false;
};

// The integral tool: the press sets up the lower bound from the hover tip's
// point of interest or the pointer, a drag moves the upper bound, the
// release adds the integral.
class RyIntegralTool : public RyCreationTool<RyIntegralFunction>
{
public:
    using RyCreationTool::RyCreationTool;
    bool press(RyGraphWidget* page, const RyAnnotation& tip, bool selected) override;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
    bool follow(RyGraphWidget* page) override;
    void dropProvisional() override { m_provisional.Clear(); }
    // The release on a 3D page picks only a solid of revolution under the
    // tip, and hides the preview.
    bool release3D(RyGraphWidget* page, const RyAnnotation& tip);
};

// The tangent tool: the press touches the curve at the tip's point, a drag
// turns the tangent into a secant, the release adds it (or picks a tangent).
class RyTangentTool : public RyCreationTool<RyTangentLine>
{
public:
    using RyCreationTool::RyCreationTool;
    bool press(RyGraphWidget* page, const RyAnnotation& tip, bool selected) override;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
    bool follow(RyGraphWidget* page) override;
    void dropProvisional() override { m_provisional.functionIndex = -1; }

private:
    // Touches the relation of the provisional tangent, pressed on a sample
    // of its trace, at the press's x snapped to the grid; false where the
    // relation has no point there within the pointer's reach.
    bool _touchAtGridPoint(RyGraphWidget* page, const RyPointOfInterest& poi);
    // Touches a curve y = f(x) of several branches (y = ±√(…) of a
    // relation), pressed on a sample of its trace, where the branches meet
    // at the end of their domain and the curve stands upright, when that
    // place lies within the pointer's reach; false otherwise.
    bool _touchWhereBranchesMeet(RyGraphWidget* page, const RyPointOfInterest& poi);
};

// The marked-point tool: the release marks the tip's point of a curve or a
// free point on the grid.
class RyMarkedPointTool : public RyCreationTool<RyMarkedPoint>
{
public:
    using RyCreationTool::RyCreationTool;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
};

// The table-of-values tool: the release places a table of the function
// under the hover tip at the press pixel.
class RyTableOfValuesTool : public RyCreationTool<RyTableOfValues>
{
public:
    using RyCreationTool::RyCreationTool;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
};

// The arc-length tool: the press starts at the tip's point or, on a page of
// one function, at the pointer; a drag moves the stop; the release adds the
// section when it has length.
class RyArcLengthTool : public RyCreationTool<RyArcLength>
{
public:
    using RyCreationTool::RyCreationTool;
    bool press(RyGraphWidget* page, const RyAnnotation& tip, bool selected) override;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
    bool follow(RyGraphWidget* page) override;
    void dropProvisional() override { m_provisional.Clear(); }
};

// The ruler tool: each end attached to the tip's point of interest or free
// at fifths of the step; a click without a move adds nothing.
class RyRulerTool : public RyCreationTool<RyGraphRuler>
{
public:
    using RyCreationTool::RyCreationTool;
    bool press(RyGraphWidget* page, const RyAnnotation& tip, bool selected) override;
    bool release(
        const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip) override;
    bool follow(RyGraphWidget* page) override;
    // Without a start the release adds no ruler over the dragged one's own
    // tip.
    void dropProvisional() override;
};
