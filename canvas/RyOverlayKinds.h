#pragma once

#include "canvas/RyAllFormatPoint.h"

#include <functional>

class QDataStream;
class RyGraphOverlay;
class RyGraphOverlayList;
class RyGraphWidget;
class RyUndo;

// The six kinds of overlay a page holds. The values index the properties
// dialogs of a window (RyPageEditors::overlayEditors).
enum class RyOverlayKind { Integral, ArcLength, Tangent, MarkedPoint, Ruler, TableOfValues };

// The properties dialog of an overlay kind: it runs on `page` and answers
// whether the user accepted it. The in-place kinds write into the page's
// current overlay of the kind (`workingCopy` is null), the others only into
// `workingCopy`, an overlay of the kind equal to the current one.
using RyOverlayEditor
    = std::function<bool(RyOverlayKind kind, RyGraphWidget* page, RyGraphOverlay* workingCopy)>;

// One kind of overlay as the page and its input controller handle it: every
// operation that differs between the kinds is a field here, and the page
// and the controller loop over the orders below instead of naming the kinds.
struct RyOverlayKindRow {
    RyOverlayKind kind;
    // The page's list of the kind.
    RyGraphOverlayList& (*list)(RyGraphWidget& page);
    // The page's current index of the kind: what the last find of the kind
    // answered, -1 for none.
    int RyGraphWidget::*current;
    // The top-most overlay of the kind under the pointer, -1 for none.
    int (*find)(RyGraphWidget& page, RyAllFormatPoint& pointer);

    // The add check: whether the page takes the overlay. It may complete the
    // overlay first (an integral with a second function lies between two).
    bool (*accepts)(const RyGraphWidget& page, RyGraphOverlay& overlay);
    // Whether an add raises the page's display flag; a table of values is
    // made at the next paint, whose layout raises one anyway.
    bool addRaisesDisplay;
    // The controller's add: a new overlay equal to `provisional`, its
    // creation recorded in one undo group and then handed to the page's add.
    bool (*addCopy)(RyGraphWidget* page, RyUndo* undo, RyGraphOverlay& provisional);
    // Whether the controller's add clears the provisional overlay it copied
    // (the others keep their fields for the tool's next use).
    bool clearsProvisional;

    // One change of overlay i recorded in the undo group the caller opened:
    // a record of its state before, then `change`. False when i names no
    // overlay of the list.
    bool (*recordChange)(RyGraphOverlayList& list, int i, RyUndo* undo, const std::function<void()>& change);
    // The properties dialog on `overlay` of the kind (see
    // RyG5UiInterface::_editintegral): in place, or on a working copy for
    // the arc length and the ruler.
    bool (*edit)(RyGraphWidget* page, RyUndo* undo, const RyOverlayEditor& editor, RyGraphOverlay* overlay);
    // A drag moves the pointer to this fraction of the minor step before
    // the overlay follows it (0: not snapped).
    int dragDivisions;
    // Whether the arrow keys move the overlay by steps.
    bool movesByKeys;

    // The list's stream record.
    void (*write)(QDataStream& stream, const RyGraphOverlayList& list);
    void (*read)(QDataStream& stream, RyGraphOverlayList& list);
    // The list in a page of the older archive generations; null where that
    // generation had no list of the kind.
    bool (*readOldV4)(QDataStream& stream, RyGraphOverlayList& list);
    bool (*readOldV3)(QDataStream& stream, RyGraphOverlayList& list);
    // Deep copy of the list into another page's; null for the kinds a copy
    // of a page leaves as they are (rulers and arc lengths).
    void (*deepCopy)(RyGraphOverlayList& into, const RyGraphOverlayList& from);
};

// The row of a kind.
const RyOverlayKindRow& overlayKind(RyOverlayKind kind);
// The row of the kind of overlay that a hover tip (or annotation) of the
// point-of-interest kind `tipKind` names, its index in the list being the
// tip's id; a solid of revolution is an integral's. Null for the kinds that
// name no overlay.
const RyOverlayKindRow* overlayKindOfTip(int tipKind);

// Every kind, in the order of the page's current indices.
inline constexpr RyOverlayKind AllOverlayKinds[]
    = { RyOverlayKind::Integral, RyOverlayKind::Tangent, RyOverlayKind::MarkedPoint,
          RyOverlayKind::TableOfValues, RyOverlayKind::Ruler, RyOverlayKind::ArcLength };

// The orders below are fixed: changing one changes what the user sees, what
// a click picks or the bytes of a stored document.

// Painting, in three layers around the plane's axes and the curves: the
// integrals' areas and the tangents under the axes, the tables of values
// over the axes but under the curves, the rest over the curves; the last
// kind painted lies on top.
inline constexpr RyOverlayKind PaintedUnderAxes[] = { RyOverlayKind::Integral, RyOverlayKind::Tangent };
inline constexpr RyOverlayKind PaintedUnderCurves[] = { RyOverlayKind::TableOfValues };
inline constexpr RyOverlayKind PaintedOverCurves[]
    = { RyOverlayKind::ArcLength, RyOverlayKind::Ruler, RyOverlayKind::MarkedPoint };

// Where overlays of several kinds lie under the pointer, the first kind with
// a current overlay is the one picked. A press never picks an integral (an
// integral is picked at the release, so that a press inside its area can
// still start a band or a drag).
inline constexpr RyOverlayKind PressPickOrder[] = { RyOverlayKind::MarkedPoint, RyOverlayKind::Tangent,
    RyOverlayKind::Ruler, RyOverlayKind::ArcLength, RyOverlayKind::TableOfValues };
// The release's pick, and the drag's: the one overlay a drag moves.
inline constexpr RyOverlayKind ReleasePickOrder[] = { RyOverlayKind::MarkedPoint, RyOverlayKind::Tangent,
    RyOverlayKind::Integral, RyOverlayKind::TableOfValues, RyOverlayKind::Ruler, RyOverlayKind::ArcLength };
// "Edit Properties..." edits the first current overlay of these kinds; a
// table of values alone is edited from its own menu.
inline constexpr RyOverlayKind EditOrder[] = { RyOverlayKind::Integral, RyOverlayKind::ArcLength,
    RyOverlayKind::Tangent, RyOverlayKind::MarkedPoint, RyOverlayKind::Ruler };

// Deleting the selection: the delete records join the undo group in this
// order.
inline constexpr RyOverlayKind DeletionOrder[]
    = { RyOverlayKind::Tangent, RyOverlayKind::Integral, RyOverlayKind::TableOfValues,
          RyOverlayKind::MarkedPoint, RyOverlayKind::ArcLength, RyOverlayKind::Ruler };

// Regeneration of a 2D page, after the functions and their analysis (a 3D
// page regenerates its integrals alone).
inline constexpr RyOverlayKind RegenerationOrder[] = { RyOverlayKind::Tangent, RyOverlayKind::MarkedPoint,
    RyOverlayKind::TableOfValues, RyOverlayKind::Integral, RyOverlayKind::Ruler, RyOverlayKind::ArcLength };

// The page's stream record holds the lists in two runs: these four after the
// graph options (the older archive generations held the first four, or the
// first two, here too) ...
inline constexpr RyOverlayKind RecordedBeforeAnnotations[] = { RyOverlayKind::Tangent,
    RyOverlayKind::Integral, RyOverlayKind::MarkedPoint, RyOverlayKind::TableOfValues };
// ... and these two, added by a later version, after the constants.
inline constexpr RyOverlayKind RecordedAfterConstants[] = { RyOverlayKind::Ruler, RyOverlayKind::ArcLength };
