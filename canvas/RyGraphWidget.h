#pragma once

#include "annotation/RyAnnotation.h"
#include "annotation/RyOptionsAnnotation.h"
#include "canvas/RankOrder.h"
#include "canvas/RyAllFormatPoint.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyOptionGraph4.h"
#include "canvas/RyOverlayKinds.h"
#include "canvas/RyRegion.h"
#include "canvas/Ui_RyGraph5Widget.h"
#include "core/RyXmlElementEntry.h"
#include "function/RyFunction5.h"
#include "overlays/RyArcLengthList.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRulerList.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPointList.h"
#include "overlays/RyTableOfValuesList.h"
#include "plot/RyDomainOverlay.h"
#include "plot/RyPlane5.h"
#include "plot/RyPlaneMouseRects.h"
#include "plot/RyPointOfInterest.h"
#include "plot/RySpace3D.h"

#include <QDataStream>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <memory>

class RyAnnotationList;
class RyArcLength;
class RyConstantSet;
class RyG5UiInterface;
class RyGraphRuler;
class RyMarkedPoint;
class RyTableOfValues;
class RyTangentLine;

// One graph page: the functions, options, plane, 3D space, overlay lists,
// regions, points of interest, annotations and constants of one graph, which
// it regenerates and paints itself.
//
// Nothing is recomputed while the page is edited: editors raise the change
// flags, and the next paint lays the page out (which raises the layout flag
// every time), regenerates it (ForceRegenerate: compile, 3D decision,
// sampling, variable ranges, boundary relations of inequalities, analysis,
// overlays) and draws it, in 2D in a fixed order on the plane, in 3D through
// the space's depth-sorted elements. Screen, pictures and thumbnails all go
// through paint() or drawThumb().
//
// The functions stay in place between paints, so that each keeps its last
// compile: RyFunction5::RegenerateExecs puts it back when nothing it read
// changed, and a repaint costs sampling and drawing only.
class RyGraphWidget : public RyGraphicBase
{
    Q_OBJECT

public:
    // `constants` null: the page makes its own set and owns it; otherwise
    // the set is the caller's. Document pages ask for an undo stack and an
    // annotation list; the graph properties dialog's working copy for
    // neither. `zoom` goes to the input controller.
    RyGraphWidget(RyConstantSet* constants, bool createUndo, bool withAnnotationList, double zoom,
        QWidget* parent = nullptr);
    ~RyGraphWidget() override;

    // Copies what a working copy of the page needs: the current overlay
    // indices, the functions, the domain marks and piecewise lines, the
    // graph options (not the overlay option records), the plane mouse
    // regions, the plane, deep copies of the tangent, integral, marked point
    // and table lists, the found points, the reference rectangle, the
    // regions, show all derivatives, the change flags and the intersections;
    // the annotations when this page has a list. Not copied: the rulers, arc
    // lengths, space, constant set, automatic 3D flag, tip, annotation
    // options and input controller.
    RyGraphWidget& operator=(const RyGraphWidget& other);

    // The graph options from `options`, or the saved defaults when null; the
    // plane and the space from them; show all derivatives off. The change
    // flags stay.
    virtual void Initialize(RyOptionGraph4* options);

    // Lays the page out for drawing into `rect` (page pixels) with `painter`;
    // `scale` multiplies sizes (1 on screen). Stores the device's resolution
    // in GLOBAL_ReportedDPI. With `adjustTables` the plane (or space) is laid
    // out in what the tables of values at the rectangle's edges leave of it,
    // and the layout flag goes up. A rectangle equal to the last one is laid
    // out again only while a change flag is up; a new one becomes the
    // reference rectangle (at least 10 pixels high, the tables' margins not
    // taken off) and sets the sizes in millimetres. Nothing with a null painter; an inactive one
    // changes the rectangle and flags but lays out nothing.
    virtual void SetRect(QPainter* painter, int scale, bool adjustTables, QRect rect);

    // Points the page at another constant set (not owned) and repaints when
    // one of its values changes. False for null, which changes nothing. A set the page made stays
    // the page's and is deleted with it; a set it was given never is.
    bool SetConstants(RyConstantSet* constants);
    RyConstantSet* constants() const { return m_constants; }
    bool ownsConstants() const { return m_ownsConstants; }

    // "105mm x 70mm": the drawing area in whole millimetres.
    QString canvasSize() const;
    int widthMM() const { return m_widthMM; }
    int heightMM() const { return m_heightMM; }
    // Width / height of the reference rectangle in whole numbers (0 for a
    // page taller than wide).
    double aspectRatio() const { return m_aspectRatio; }

    void setZoom(double zoom) override;
    // "Empty" without functions, else the first function's entry.
    QString report() const override;

    // Copies the preference fields of `preferences` (the dialog of program
    // preferences) into the graph options, the ten default styles, every
    // function and the plane's axes. No change flag goes up.
    void UpdateExtendedOptions(RyOptionGraph4& preferences);
    // Keeps the 2D and 3D axis ranges in step: in 3D the plane takes the
    // space's x and y ranges, in 2D the other way round.
    void syncronizeAxesAndSpace();
    void setUsingInDraw();

    // The ranks of the functions' values at x: indices by ascending value,
    // for at most RankOrder::Positions functions; equal neighbours flagged.
    virtual RankOrder OrderAt(double x);

    // Regeneration. ForceRegenerate runs both passes and returns whether the
    // second one regenerated anything.
    virtual bool ForceRegenerate();
    // First pass, only while a change flag is up: binds and compiles every
    // function and decides whether the page is 3D.
    void RegenerateFunctionsPartA();
    // Second pass: sampling, variable ranges, boundary relations, analysis,
    // overlays; clears the flags. Without a flag it only regenerates marked
    // points that were dragged. True when something was regenerated.
    bool RegenerateFunctionsPartB(RyConstantSet* constants, bool& anyComplex);
    // Crossings the page keeps at most.
    static constexpr int MaxIntersections = 200;
    // Drops what regeneration keeps between paints (every function's last
    // compile and sampling, the boundary relations' and the last crossings,
    // regions and piecewise lines), so that the next regeneration computes
    // everything from the entries.
    void forgetKeptState();
    // Drops the boundary relations (normally the trailing functions).
    void RemoveSystemFunctions();
    // Binds a function, or every function of the page, to the page's own
    // plane, 3D space and constant set: functions copied in from another
    // page still point into that one.
    void BindFunction(RyFunction5& function);
    void BindFunctions();
    // The graph options ask for 3D, or the functions or integrals need it.
    bool in3DMode() const { return m_options.mode3D || m_automatic3D; }
    // The edited, display or layout flag is up.
    bool AnyChange() const { return m_editedChange || m_displayChange || m_layoutChange; }
    // First pass, then whether a function that is not a boundary relation
    // uses the constant of this evaluator code (any constant for -1).
    bool ContainsConstant(int operand);
    bool ContainsVariable(bool flag, int variable);
    // Marks which of a, b, c, d, m, k the functions or the overlays (the
    // texts of tangents, integrals, arc lengths, tables of values, marked
    // points and rulers) use; true when any is used.
    bool FindActiveConstants(RyConstantSet& set);
    // Whether the page asks for the constant controller: it uses one of its
    // constants (marking them in its set), or an integral turned in 3D.
    bool NeedsController() { return FindActiveConstants(*m_constants) || m_integrals.need3D(); }
    // Functions whose last compile left something to evaluate, boundary
    // relations included.
    int NumberFunctions() const;
    // The parameter step of function i; 0 out of range.
    double ParamInc(int i) const;
    // The inequalities of the page: one per entry with an inequality sign,
    // a chain's links each.
    int NumberRelations() const;

    // Analysis of the sampled functions, in the second pass of a 2D page
    // (canvas/RyGraphWidgetAnalysis.cpp, canvas/RyGraphWidgetRegions.cpp).

    // The crossings of every pair of curves (y = f(x), x = f(y), polar), the
    // boundary relations included: stored in the page's list (at most
    // MaxIntersections, in the order found, id = index) and in both curves'
    // own lists (fn the owner, segment the owner's sample). A 3D page keeps
    // the lists of its last 2D regeneration.
    void RegenerateIntersections();
    // The crossings of the active sample lists of functions a and b (a < b).
    void RegenerateIntersectionsHelper(int a, int b);
    // The shaded regions of the inequalities: the feasible region of the
    // system (FROnly, with at least one entry besides the four boundary
    // relations and one inequality) or one half-plane per entry; polygons
    // when FRSolid is on and CanFRSolid(), dots otherwise or when the walk
    // along the curves fails.
    void RegenerateRegions();
    // Empties the regions, then each compiled entry's half-plane in order;
    // `reversed` 0 shades the side where its relation holds, 1 the other.
    // An entry whose polygons fail is dotted; earlier entries keep theirs.
    void RegenerateHalfPlanes(int reversed);
    // Appends the polygons of entry k's half-plane; false when the walk
    // fails, and then nothing of entry k is left in the list.
    bool RegenerateHalfPlaneForFunction(int k, int reversed);
    // The region list becomes the polygons of the feasible region; false
    // when the walk fails.
    bool RegenerateFeasibleRegionAsPolygons();
    // Appends the dot grid of entry k's half-plane (dot centres in device
    // pixels); nothing for a plot too small for a grid. Always true.
    bool RegenerateHalfPlaneForFunctionAsDots(int k, int reversed);
    // The region list becomes the one dot grid of the feasible region.
    void RegenerateFeasibleRegionAsDots();
    // Polygons can be built: every function is y = f(x), x = f(y) or a
    // point set, and none holds a plus-minus sign.
    bool CanFRSolid() const;
    // p satisfies every compiled inequality of the page, boundary relations
    // included (a point on a boundary curve counts).
    bool SatisfiesAllRelations(RyPoint p);
    // For a point on curves a and b: false unless k is one of them and the
    // other a boundary relation, or both are boundary relations; then p
    // satisfies entry k in `sense` (false: the reversed relation) and every
    // boundary relation. Equations and entries that did not compile count
    // as satisfied.
    bool SatisfiesOneRelationAndBounds(RyPoint p, int k, int a, int b, bool sense);
    // The radius in device pixels of the dots of the last dot grid.
    double dotRadius() const { return m_dotGrid.radius; }
    // The lattice of the last dot grid.
    const RyDotGrid& dotGrid() const { return m_dotGrid; }
    // The grey dotted lines joining a piece that ends where another begins
    // (upper bound of one domain within 1e-8 of the lower bound of
    // another), from the end of the first piece to the start of the next.
    // A 3D page keeps the list of its last 2D regeneration.
    void GeneratePiecewiseDefinedLines();

    // Points of interest under the pointer. FindPOI fills foundPoints with
    // the compiled functions' points of interest near the pixel, by
    // ascending kind; whether it found any.
    bool FindPOI(QPoint pixel);
    // The first crossing of the page's list (boundary relations left out)
    // whose screen point lies within a squared distance below 10 of the
    // pointer's pixel; a default point when there is none.
    RyPointOfInterest FindPointOfIntersection(RyAllFormatPoint pointer);
    // Markers of every crossing and of the functions' points of interest.
    void DrawPOI(QPainter* painter, double unused);
    // Highlights the point of interest an anchored annotation belongs to
    // (read back from its ParameterString): construction lines, an angle
    // arc, the asymptote, or a marker of `scale` × 25 or 50.
    void DrawHighlightPOI(QPainter* painter, RyAnnotation& annotation, double scale);
    // Hit tests of the hover tips (canvas/RyGraphWidgetHitTests.cpp). Each
    // answers a fresh point of interest naming what lies under the pointer:
    // kind 24 (25 parametric, 31 and 32 on a shown derivative) for the first
    // compiled function within reach, boundary relations left out; 17, 18,
    // 26, 33, 34 for the top-most overlay of the kind; 38 for a solid of
    // revolution. Kind 0, fn and id -1 for nothing. The 3D function test sets
    // no kind, only the function (fn) that owns the element under the
    // pointer.
    RyPointOfInterest FindCloseFunction(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseIntegral(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseTangentLine(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseMarkedPoint(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseRuler(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseArcLength(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseVolume(RyAllFormatPoint pointer);
    RyPointOfInterest FindCloseFunction3D(RyAllFormatPoint pointer);
    // Fills `tip` for what lies under the pointer of a 2D page, in this
    // order of precedence: ruler, arc length, marked point, crossing, the
    // curves' points of interest, integral, tangent, function. False, with
    // only the source tag and "fn" -1 set, for nothing
    // (canvas/RyGraphWidgetTips.cpp).
    bool CheckGraphTipRyD(RyAnnotation& tip, RyAllFormatPoint pointer);
    // The 3D tip: the solid of revolution under the pointer, else the
    // function that owns the surface or point there (anchored at the
    // pointer); false for nothing.
    bool CheckGraphTip3D(RyAnnotation& tip, RyAllFormatPoint pointer);
    // A tip for the grid point of the 2D plane nearest the pointer; outside
    // the visible plane the tip is left as it was. Always true.
    bool GetPointOnPlaneTip(RyAnnotation& tip, RyAllFormatPoint pointer);
    // Refreshes the anchors and placeholder values of the linked
    // annotations from the objects they were made for, found again
    // (canvas/RyGraphWidgetLiveValues.cpp). An annotation whose object is
    // now of another kind is left as it was.
    void updateAnnotations();
    // The refresh of one annotation, whatever its Anchored: its object found
    // again, the anchor moved there (drawn at `zoom`) and the placeholders it
    // holds given their values, "$point" in exact forms when `exactValues`.
    // `allKinds` adds the values of rulers and solids. False, the annotation
    // unchanged, when the object found is of another kind than ObjectType.
    bool refreshAnnotation(RyAnnotation& annotation, double zoom, bool exactValues, bool allKinds);
    // Places every anchored annotation of a 2D page from its point in graph
    // units on the plane as it is laid out now: its anchor at the point's
    // place, or, for a point off the plot, at the end of an axis, the
    // annotation then not drawn at all (nor hit) until the point is back,
    // and marked open where its curve leaves the point out (a hole, an open
    // end of a domain). Every drawing of the list runs it
    // after the layout, so that a zoom, a pan, a change of the scales or of
    // the page's size, and the undoing of any of them, moves the anchors
    // with the view; the object itself is found again only by
    // updateAnnotations.
    void placeAnnotationAnchors();
    // Whether the graph still has the point an annotation's anchor marks, as
    // the annotation's last refresh found: false while an edit has left its
    // curve without a point of that kind (no x intercept any more), the
    // annotation then not drawn.
    bool annotationPointExists(const RyAnnotation& annotation) const
    {
        return !m_annotationsWithoutPoint.contains(&annotation);
    }
    // The object a tip's point of interest names, on the page as it is now:
    // the overlay of its kind at its id (only in that overlay's list), a
    // crossing of the same two functions (same id, or within 0.001 in x
    // and 0.01 in y), the curve point it belongs to (the nearest sample;
    // a point off the plot stays where it is), or one of the
    // function's points of interest (same id and second function, or same
    // kind within 1e-8; any horizontal asymptote). Failing that the old
    // point with fn -1. Only existing functions and entries are read.
    RyPointOfInterest GetPoiFromOldInfo(RyPointOfInterest old);

    // Painting. paint: layout, regeneration, drawing, annotations, signals;
    // the same page on the screen and in every output. drawPointerTip: the
    // hover tip over it, on the screen only, built again for the page as it
    // is now. drawThumb: the page scaled into a box, without signals, also
    // while drawing is disabled.
    void paint(QPainter* painter, QRect rect) override;
    void drawPointerTip(QPainter* painter, QRect rect) override;
    bool pointerLeft() override;
    void drawThumb(QPainter* painter, QColor background, int x, int y, int width, int height) override;
    // The regeneration check and the drawing of plane or space, regions,
    // curves and overlays; the result of the second pass.
    virtual bool DrawInstructions(QPainter* painter, int scale, bool thumbnail);
    // The piecewise lines (while JoinDomainJumps is on) and the curves'
    // domain marks (dotted jump lines only while it is on).
    void DrawDomainOverlays(QPainter* painter, double scale);
    // The shaded regions, under everything else.
    void DrawRegions(QPainter* painter, double scale);

    void selectAll() override;

    // Document records (canvas/RyGraphWidgetRecords.cpp). The functions a
    // page record stores: all of them less the four boundary relations that
    // regeneration appends behind the entered ones.
    int StoredFunctionCount() const;
    // The page record without the window's and the layout's rectangles,
    // with every annotation as not selected, and of the constants only what
    // their controls edit (RyConstantSet::controlledRecord).
    QByteArray contentRecord() const override;
    // One page of a document of the previous ("RyFuncGraph4") and of the
    // oldest ("RyGraphData3") archive generation; true when the page was
    // read.
    bool LoadFromV4(QDataStream& stream);
    bool LoadFromV3(QDataStream& stream);

    // The XML form (canvas/RyGraphWidgetXml.cpp): a "RyGraphWidget" element
    // of version 5 with the derivative switch, the stored function count and
    // the stored functions' options. Reading takes the derivative switch
    // alone; the functions, options, overlays and constants stay as they
    // are. The entries point into this page.
    QList<RyXmlElementEntry> XMLEntries();
    void writeXML(RyXmlStreamWriter& writer) const;
    void readXML(RyXmlStreamReader& reader);

    // Input and overlay management (canvas/RyGraphWidgetInput.cpp). The
    // page interprets no input itself: its events go to the input
    // controller, and a page without an undo stack (the properties dialog's
    // working copy) hands on only the left press.

    // The graph properties editor through the controller (the key is not
    // read); answers true. Without an undo stack (the dialog's working
    // copy) it opens nothing and answers firstKey.
    int editGraph(int firstKey);
    // The tool mode shared with the controller: 0 select, 1 integral,
    // 3 zoom, 4 tangent, 5 marked point, 6 table of values, 7 arc length,
    // 8 ruler.
    void setMouseMode(int mode) { m_toolMode = mode; }
    // Each appends the overlay (owned by its list from then on) and returns
    // its position. An integral or tangent whose function index names no
    // function is not taken (-1). All but the table raise the display flag.
    int AddIntegral(RyIntegralFunction* integral);
    int AddDerivative(RyTangentLine* tangent);
    int AddMarkedPoint(RyMarkedPoint* point);
    int AddRuler(RyGraphRuler* ruler);
    int AddArcLength(RyArcLength* arcLength);
    int AddTableOfValues(RyTableOfValues* table);
    // The same for an overlay of any kind, by the kind's add check.
    int AddOverlay(RyOverlayKind kind, RyGraphOverlay* overlay);
    // The top-most overlay of the kind under the pointer (-1 none), which
    // also becomes the current index of the kind.
    int FindIntegral(RyAllFormatPoint pointer);
    int FindDerivative(RyAllFormatPoint pointer);
    int FindMarkedPoint(RyAllFormatPoint pointer);
    int FindTableOfValues(RyAllFormatPoint pointer);
    int FindRuler(RyAllFormatPoint pointer);
    int FindArcLength(RyAllFormatPoint pointer);
    int FindOverlay(RyOverlayKind kind, RyAllFormatPoint pointer);
    // The find of every kind: each current index is set.
    void FindOverlays(const RyAllFormatPoint& pointer);
    // The list and the current index of a kind.
    RyGraphOverlayList& overlayList(RyOverlayKind kind);
    int& currentOverlay(RyOverlayKind kind);
    // Overlay i goes to the deleted half of its list, which keeps it.
    void DeleteDerivative(int i);
    void DeleteIntegral(int i);
    void DeleteMarkedPoint(int i);
    void DeleteTableOfValues(int i);
    void DeleteOverlay(RyOverlayKind kind, int i);
    // The same for the current overlay of the kind, which then becomes -1.
    void DeleteCurrentDerivative();
    void DeleteCurrentIntegral();
    void DeleteCurrentMarkedPoint();
    void DeleteCurrentTableOfValues();
    void DeleteCurrentOverlay(RyOverlayKind kind);
    // The selected overlays of every list go to their deleted halves, with
    // one delete record each in the group the caller opened on `undo`; all
    // current indices become -1. True when any list was not empty.
    bool DeleteSelection(RyUndo* undo);

    // 3D view. toggle3DMode flips the graph options' 3D switch, repaints and
    // returns the new value. toggleAuto3D flips autoRotate and stops or
    // starts the rotation timer. A direction toggle flips its switch; on, it
    // turns its opposite off and (re)starts the timer; off, the timer runs
    // on only while another direction is on.
    bool toggle3DMode();
    void toggleAuto3D();
    void toggleRotateXAuto();
    void toggleRotateX2Auto();
    void toggleRotateYAuto();
    void toggleRotateY2Auto();
    void toggleRotateZAuto();
    void toggleRotateZ2Auto();
    // Runs the timer every RotationInterval ms while a direction is on.
    void checkAutoRotateTimer();
    // Milliseconds between rotation ticks.
    static constexpr int RotationInterval = 100;

    // The event handlers, public so that the document can hand its wheel
    // and resize events to the selected page. On a page with an undo stack
    // every press and release, key and wheel turn marks the page modified
    // when it changed the page's content (contentRecord), and only then: a
    // press, the moves and the release are judged together.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The parts of the page.
    QVector<RyFunction5>& functions() { return m_functions; }
    const QVector<RyFunction5>& functions() const { return m_functions; }
    RyOptionGraph4& graphOptions() { return m_options; }
    const RyOptionGraph4& graphOptions() const { return m_options; }
    RyOptionsAnnotation& annotationOptions() { return m_annotationOptions; }
    RyPlane5& plane() { return m_plane; }
    RySpace3D& space() { return m_space; }
    RyPlaneMouseRects& planeMouseRects() { return m_planeMouseRects; }
    RyAnnotationList* annotations() const { return m_annotations; }
    RyAnnotation& tip() { return m_tip; }
    RyG5UiInterface* controller() const { return m_controller; }
    RyDerivativeList& tangents() { return m_tangents; }
    RyIntegralList& integrals() { return m_integrals; }
    RyGraphRulerList& rulers() { return m_rulers; }
    RyArcLengthList& arcLengths() { return m_arcLengths; }
    RyMarkedPointList& markedPoints() { return m_markedPoints; }
    RyTableOfValuesList& tablesOfValues() { return m_tables; }
    const QVector<RyDomainOverlay>& domainMarks() const { return m_domainMarks; }
    QVector<RyDomainOverlay>& piecewiseLines() { return m_piecewiseLines; }
    QVector<RyPointOfInterest>& foundPoints() { return m_foundPoints; }
    QVector<RyPointOfInterest>& intersections() { return m_intersections; }
    RyRegionVector& regions() { return m_regions; }
    QTimer& rotationTimer() { return m_rotationTimer; }
    int toolMode() const { return m_toolMode; }
    int pointedAnnotation() const { return m_pointedAnnotation; }
    bool automatic3D() const { return m_automatic3D; }
    bool anyComplex() const { return m_anyComplex; }
    bool drawingEnabled() const { return m_drawingEnabled; }
    void setDrawingEnabled(bool on) { m_drawingEnabled = on; }
    bool showAllDerivatives() const { return m_showAllDerivatives; }
    void setShowAllDerivatives(bool on) { m_showAllDerivatives = on; }

    // The change flags (edited, display, layout, general).
    bool editedChange() const { return m_editedChange; }
    bool displayChange() const { return m_displayChange; }
    bool layoutChange() const { return m_layoutChange; }
    bool generalChange() const { return m_generalChange; }
    void setDisplayChange(bool on = true) { m_displayChange = on; }

    // The overlay indices the last hit test of each kind found (-1 none).
    int currentIntegral = -1;
    int currentTangent = -1;
    int currentMarkedPoint = -1;
    int currentTableOfValues = -1;
    int currentRuler = -1;
    int currentArcLength = -1;

    // The step of one rotation tick: 5 degrees, in radians.
    static constexpr double RotationStep = 0.08726646;

signals:
    void expandController();
    void collapseController();
    void constantFound();
    void changeToSelectMode();
    void rectChanged();
    void editedFunction();
    void setRectCalled();
    void updateConstantController();
    void updateControllerToolbar();

public slots:
    void SetAllChange(bool on);
    void SetAllChange();
    // One tick of the 3D rotation: the view turns by RotationStep about x, y
    // and z as the graph options' rotation switches ask, then repaints.
    void performAnimation();
    void handleEditedFunction();
    // Clears the tip, repaints and asks the main window to refresh its
    // controller toolbar.
    void modifyUpdate();
    // Home orientations of the 3D view; the view is fitted again at the next
    // layout. The modified mark is the caller's: a key or a command that
    // turned the view marks the page.
    void setSpaceHomeOrientationzUp();
    void setSpaceHomeOrientationzLeft();
    void setSpaceHomeOrientationzRight();

private:
    friend QDataStream& operator<<(QDataStream& stream, const RyGraphWidget& page);
    friend QDataStream& operator>>(QDataStream& stream, RyGraphWidget& page);
    // Rows 1 to 17 of the page record into the page; see operator>>.
    void _readRecord(QDataStream& stream);
    // The page record as a document stores it, or without what only shows
    // the page (contentRecord).
    void _writeRecord(QDataStream& stream, bool asStored) const;
    // The overlay lists of a page of the older archive generations, each by
    // the reader of its kind for that generation.
    void _readOldLists(
        QDataStream& stream, bool (*RyOverlayKindRow::*reader)(QDataStream&, RyGraphOverlayList&));
    // After any page record, read or not: the plane and its axes from the
    // options, every change flag up.
    void _afterReading();
    // SetRect and ForceRegenerate, and both again when the regeneration
    // turned the page to or from 3D; whether anything was regenerated.
    bool _layOutAndRegenerate(QPainter* painter, QRect rect);
    // Whether an entry of the user follows a boundary relation in the list.
    bool _entriesFollowSystemFunctions() const;
    // Steps 6 to 8 of the second pass, or on a 2D page their results put
    // back when nothing they read has changed since they were made;
    // `environment` is the sampling environment of the page's plane and space.
    void _regenerateAnalysis(bool threeD, const QByteArray& environment);
    // The boundary relations just appended take over what their
    // predecessors kept.
    void _adoptBoundaryRelations();
    // The ranges of the variables x, y, r, th and t from the axes.
    void _setVariableRanges(bool anyTrigonometry);
    // Appends the four boundary relations just inside the drawn ranges.
    void _appendBoundaryRelations();
    // For an annotation of an overlay: the overlay's index in its list now,
    // found through the annotation's link, put into `object` and into the
    // annotation's stored tip text (-1 while the overlay is deleted). An
    // annotation without a link of this page is linked to the overlay at
    // its stored index.
    void _followLinkedOverlay(RyAnnotation& annotation, RyPointOfInterest& object);
    // The anchor of one annotation from its AnchorPoint (of the kind
    // ObjectType) on the plane as laid out now, drawn at `zoom`.
    void _placeAnchor(RyAnnotation& annotation, double zoom) const;
    // Whether the point an annotation marks is drawn open by its curve: a
    // hole, or the end of an open domain.
    bool _drawnOpen(const RyAnnotation& annotation) const;
    // The 3D and 2D parts of DrawInstructions.
    void _draw3D(QPainter* painter, int scale);
    void _draw2D(QPainter* painter, int scale, bool thumbnail);
    // The lists of the kinds, each over the one before.
    template <std::size_t Count>
    void _drawOverlays(QPainter* painter, const RyOverlayKind (&kinds)[Count], int scale);
    // The shared polygon walk of the half-plane of entry k (k)
    // and of the feasible region (-1); see RyGraphWidgetRegions.cpp.
    bool _walkRegionPolygons(int k, int reversed);
    // Makes every function's first expression and its list active again.
    void _restoreActiveExpressions();
    // The crossings of the active sample lists of `first` (function a) and
    // `second` (function b, or a copy of a with another array active where
    // b is a), stored in the page's list and in both functions' lists (in
    // a's once where b is a).
    void _searchCrossings(RyFunction5& first, int a, RyFunction5& second, int b);
    // The corners where the links of function a, a chain of inequalities,
    // meet each other (2y² - 1 ≤ x ≤ y²: its parabolas at (1, ±1)); the two
    // halves of one link are one curve. Leaves the first array active.
    void _searchChainCorners(int a);
    // The dot grid over the plane of one entry's half-plane (k, reversed)
    // or of the feasible region (k -1); false when the plot is too small.
    bool _dotGrid(int k, int reversed, RyRegion& region);
    // Flips one direction switch of the rotation against its opposite.
    void _toggleRotation(bool& direction, bool& opposite);
    // A home orientation of the view, then refit and repaint.
    void _setHomeOrientation(void (RyOptionGraph4::*orientation)());

    // In construction order.
    // The set in use: the page's own or one given to it (not owned).
    RyConstantSet* m_constants;
    RyAnnotationList* m_annotations = nullptr; // owned when m_hasAnnotationList
    // The annotations whose point the last refresh did not find
    // (annotationPointExists). Emptied by each refresh of the whole list;
    // an annotation that leaves the list leaves it too.
    QSet<const RyAnnotation*> m_annotationsWithoutPoint;
    bool m_hasAnnotationList;
    bool m_ownsConstants = false;
    // The set the page made, deleted with it even after SetConstants pointed
    // the page at another one; null when the page was given a set.
    RyConstantSet* m_ownConstants = nullptr;
    // Shared by reference with the input controller.
    int m_pointedAnnotation = -1;
    int m_toolMode = 0;
    // Off while the graph properties dialog edits the page: paint then
    // stops after layout and regeneration.
    bool m_drawingEnabled = true;
    RyAnnotation m_tip;
    // The content at the press of the gesture under way, to be judged at its
    // release; null between gestures.
    QByteArray m_gestureStart;
    // The drawing area in whole millimetres, set by SetRect.
    int m_widthMM = 0;
    int m_heightMM = 0;
    double m_aspectRatio = 0;
    RyG5UiInterface* m_controller = nullptr; // owned
    QTimer m_rotationTimer;
    // The entries in list order; the boundary relations at the end while
    // they exist.
    QVector<RyFunction5> m_functions;
    // End marks and dotted lines the curves report while drawn; emptied
    // before every 2D drawing.
    QVector<RyDomainOverlay> m_domainMarks;
    QVector<RyDomainOverlay> m_piecewiseLines;
    RyOptionGraph4 m_options;
    RyOptionsAnnotation m_annotationOptions;
    RyPlaneMouseRects m_planeMouseRects;
    RyPlane5 m_plane;
    RySpace3D m_space;
    bool m_automatic3D = false;
    RyDerivativeList m_tangents;
    RyIntegralList m_integrals;
    RyGraphRulerList m_rulers;
    RyArcLengthList m_arcLengths;
    RyMarkedPointList m_markedPoints;
    RyTableOfValuesList m_tables;
    bool m_showAllDerivatives = false;
    // Passed by paint to SetRect; never changed.
    bool m_adjustTables = true;
    QVector<RyPointOfInterest> m_foundPoints;
    RyRegionVector m_regions;
    bool m_editedChange = false;
    bool m_displayChange = false;
    bool m_layoutChange = false;
    bool m_generalChange = false;
    QVector<RyPointOfInterest> m_intersections;
    // Of the last dot grid, device pixels.
    RyDotGrid m_dotGrid;
    // A function was complex at the last regeneration: the axes show their
    // alternative end titles.
    bool m_anyComplex = false;
    // What the boundary relations removed at the start of the last second
    // pass kept, in their order.
    QVector<RyFunction5::KeptState> m_keptBoundaryRelations;
    // The crossings, regions and piecewise lines of the last 2D
    // regeneration, with everything they were made from; not copied.
    struct KeptAnalysis;
    std::shared_ptr<const KeptAnalysis> m_keptAnalysis;
    Ui_RyGraph5Widget m_form;
};

// The page record "RyGraphWidget", version 6: the derivative switch, the
// stored functions, the options, the tangent, integral, marked point and
// table lists, the annotations (when the page has a list), the window and
// reference rectangles, the constants (when the page owns its set), the
// rulers and arc lengths. Versions 5 (without rulers and arc lengths) and
// above are read, a later one as 6. A record of another class or of an older
// version marks the stream corrupt; the record is never trusted beyond the
// data that remains. Whatever was read, the plane is refreshed from the
// options and every change flag goes up.
QDataStream& operator<<(QDataStream& stream, const RyGraphWidget& page);
QDataStream& operator>>(QDataStream& stream, RyGraphWidget& page);
