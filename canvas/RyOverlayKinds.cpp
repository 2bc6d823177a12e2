// The table of overlay kinds: each kind's list, current index and the
// operations that differ between the kinds.

#include "canvas/RyOverlayKinds.h"

#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoCreate.h"
#include "canvas/RyUndoEdit.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyArcLengthList.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyGraphRulerList.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyMarkedPointList.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"
#include "overlays/RyTangentLine.h"
#include "plot/RyPointOfInterest.h"

#include <QDataStream>

namespace
{

// The page's list of a kind, through its typed accessor.
template <auto Accessor> RyGraphOverlayList& listOf(RyGraphWidget& page)
{
    return (page.*Accessor)();
}

template <auto Accessor> int findOnPlane(RyGraphWidget& page, RyAllFormatPoint& pointer)
{
    return (page.*Accessor)().AtPoint(pointer, &page.plane());
}

// An integral of a page that shows solids of revolution is hit in the space.
int findIntegral(RyGraphWidget& page, RyAllFormatPoint& pointer)
{
    RyIntegralList& list = page.integrals();
    return list.need3D() ? list.At3DPoint(pointer, &page.space()) : list.AtPoint(pointer, &page.plane());
}

bool namesFunction(const RyGraphWidget& page, qint32 index)
{
    return index >= 0 && index < page.functions().size();
}

bool acceptsAny(const RyGraphWidget&, RyGraphOverlay&)
{
    return true;
}

// Tangents follow one function of the page.
bool acceptsOfAFunction(const RyGraphWidget& page, RyGraphOverlay& overlay)
{
    return namesFunction(page, overlay.functionIndex);
}

bool acceptsIntegral(const RyGraphWidget& page, RyGraphOverlay& overlay)
{
    if (!namesFunction(page, overlay.functionIndex))
        return false;
    auto& integral = static_cast<RyIntegralFunction&>(overlay);
    if (integral.secondIndex >= 0)
        integral.betweenFunctions = true;
    return true;
}

// The creation group first, then the append. The record takes over a copy
// the page refused; without an undo stack (or when the stack takes no
// record) a refused copy is deleted here.
template <typename Overlay, typename List, RyOverlayKind Kind>
bool addCopy(RyGraphWidget* page, RyUndo* undo, RyGraphOverlay& provisional)
{
    auto* created = new Overlay;
    *created = static_cast<Overlay&>(provisional);
    if (overlayKind(Kind).clearsProvisional)
        provisional.Clear();
    auto* record
        = new RyUndoCreate<Overlay, List>(&static_cast<List&>(overlayKind(Kind).list(*page)), created);
    bool recorded = false;
    if (undo && undo->OpenNew() == 0) {
        recorded = undo->AddRec(record);
        undo->CloseNew();
    }
    if (!recorded) {
        delete record;
        record = nullptr;
    }
    if (page->AddOverlay(Kind, created) != -1)
        return true;
    if (record)
        record->ownsObject = true;
    else
        delete created;
    return false;
}

template <typename Overlay>
bool recordChange(RyGraphOverlayList& list, int i, RyUndo* undo, const std::function<void()>& change)
{
    auto* overlay = static_cast<Overlay*>(list.at(i));
    if (!overlay)
        return false;
    auto* record = new RyUndoEdit<Overlay>(overlay);
    change();
    if (!undo || !undo->AddRec(record))
        delete record;
    return true;
}

// The overlay's state is copied before the dialog runs. OK makes one undo
// group of that copy; Cancel gives the overlay the copy back, so that what
// the dialog wrote while open is taken back too, and no group is made.
template <typename Overlay, RyOverlayKind Kind>
bool editInPlace(RyGraphWidget* page, RyUndo* undo, const RyOverlayEditor& editor, RyGraphOverlay* overlay)
{
    if (!page || !undo || !editor || !overlay)
        return false;
    // It belongs to this command until the undo stack takes it.
    auto* record = new RyUndoEdit<Overlay>(static_cast<Overlay*>(overlay));
    if (!editor(Kind, page, nullptr)) {
        record->Undo();
        delete record;
        return false;
    }
    undo->OpenNew();
    if (!undo->AddRec(record))
        delete record;
    undo->CloseNew();
    page->SetAllChange(true);
    return true;
}

// The dialog writes only into a copy made from the kind's default look; OK
// makes one undo group of the overlay's previous state and assigns it the
// copy with its points regenerated; Cancel leaves the page untouched.
template <typename Overlay, auto Look, RyOverlayKind Kind>
bool editOnCopy(RyGraphWidget* page, RyUndo* undo, const RyOverlayEditor& editor, RyGraphOverlay* overlay)
{
    if (!page || !undo || !editor || !overlay)
        return false;
    auto* live = static_cast<Overlay*>(overlay);
    Overlay copy(page->graphOptions().*Look);
    copy = *live;
    if (!editor(Kind, page, &copy))
        return false;
    undo->OpenNew();
    auto* record = new RyUndoEdit<Overlay>(live);
    copy.RegeneratePoints(page, nullptr);
    *live = copy;
    if (!undo->AddRec(record))
        delete record;
    undo->CloseNew();
    page->SetAllChange(true);
    return true;
}

template <typename List> void writeList(QDataStream& stream, const RyGraphOverlayList& list)
{
    stream << static_cast<const List&>(list);
}

template <typename List> void readList(QDataStream& stream, RyGraphOverlayList& list)
{
    stream >> static_cast<List&>(list);
}

template <typename List> bool readOldV4(QDataStream& stream, RyGraphOverlayList& list)
{
    return static_cast<List&>(list).loadAsV4(stream);
}

template <typename List> bool readOldV3(QDataStream& stream, RyGraphOverlayList& list)
{
    return static_cast<List&>(list).loadAsV3(stream);
}

template <typename List> void deepCopy(RyGraphOverlayList& into, const RyGraphOverlayList& from)
{
    static_cast<List&>(into).deepCopy(&static_cast<const List&>(from));
}

using Kind = RyOverlayKind;

// In the order of the kind's values.
const RyOverlayKindRow rows[] = {
    { Kind::Integral, listOf<&RyGraphWidget::integrals>, &RyGraphWidget::currentIntegral, findIntegral,
        acceptsIntegral, true, addCopy<RyIntegralFunction, RyIntegralList, Kind::Integral>, true,
        recordChange<RyIntegralFunction>, editInPlace<RyIntegralFunction, Kind::Integral>, 10, true,
        writeList<RyIntegralList>, readList<RyIntegralList>, readOldV4<RyIntegralList>,
        readOldV3<RyIntegralList>, deepCopy<RyIntegralList> },
    { Kind::ArcLength, listOf<&RyGraphWidget::arcLengths>, &RyGraphWidget::currentArcLength,
        findOnPlane<&RyGraphWidget::arcLengths>, acceptsAny, true,
        addCopy<RyArcLength, RyArcLengthList, Kind::ArcLength>, true, recordChange<RyArcLength>,
        editOnCopy<RyArcLength, &RyOptionGraph4::arcLengthOptions, Kind::ArcLength>, 10, false,
        writeList<RyArcLengthList>, readList<RyArcLengthList>, nullptr, nullptr, nullptr },
    { Kind::Tangent, listOf<&RyGraphWidget::tangents>, &RyGraphWidget::currentTangent,
        findOnPlane<&RyGraphWidget::tangents>, acceptsOfAFunction, true,
        addCopy<RyTangentLine, RyDerivativeList, Kind::Tangent>, false, recordChange<RyTangentLine>,
        editInPlace<RyTangentLine, Kind::Tangent>, 10, true, writeList<RyDerivativeList>,
        readList<RyDerivativeList>, readOldV4<RyDerivativeList>, readOldV3<RyDerivativeList>,
        deepCopy<RyDerivativeList> },
    { Kind::MarkedPoint, listOf<&RyGraphWidget::markedPoints>, &RyGraphWidget::currentMarkedPoint,
        findOnPlane<&RyGraphWidget::markedPoints>, acceptsAny, true,
        addCopy<RyMarkedPoint, RyMarkedPointList, Kind::MarkedPoint>, false, recordChange<RyMarkedPoint>,
        editInPlace<RyMarkedPoint, Kind::MarkedPoint>, 10, true, writeList<RyMarkedPointList>,
        readList<RyMarkedPointList>, readOldV4<RyMarkedPointList>, nullptr, deepCopy<RyMarkedPointList> },
    { Kind::Ruler, listOf<&RyGraphWidget::rulers>, &RyGraphWidget::currentRuler,
        findOnPlane<&RyGraphWidget::rulers>, acceptsAny, true,
        addCopy<RyGraphRuler, RyGraphRulerList, Kind::Ruler>, true, recordChange<RyGraphRuler>,
        editOnCopy<RyGraphRuler, &RyOptionGraph4::rulerOptions, Kind::Ruler>, 5, false,
        writeList<RyGraphRulerList>, readList<RyGraphRulerList>, nullptr, nullptr, nullptr },
    { Kind::TableOfValues, listOf<&RyGraphWidget::tablesOfValues>, &RyGraphWidget::currentTableOfValues,
        findOnPlane<&RyGraphWidget::tablesOfValues>, acceptsAny, false,
        addCopy<RyTableOfValues, RyTableOfValuesList, Kind::TableOfValues>, false,
        recordChange<RyTableOfValues>, editInPlace<RyTableOfValues, Kind::TableOfValues>, 0, true,
        writeList<RyTableOfValuesList>, readList<RyTableOfValuesList>, readOldV4<RyTableOfValuesList>,
        nullptr, deepCopy<RyTableOfValuesList> },
};

} // namespace

const RyOverlayKindRow& overlayKind(RyOverlayKind kind)
{
    return rows[static_cast<int>(kind)];
}

const RyOverlayKindRow* overlayKindOfTip(int tipKind)
{
    struct TipOverlay {
        int tipKind;
        RyOverlayKind kind;
    };
    static constexpr TipOverlay tipOverlays[] = { { POI_HIT_RULER, RyOverlayKind::Ruler },
        { POI_HIT_ARC_LENGTH, RyOverlayKind::ArcLength },
        { POI_HIT_MARKED_POINT, RyOverlayKind::MarkedPoint }, { POI_HIT_INTEGRAL, RyOverlayKind::Integral },
        { POI_HIT_SOLID, RyOverlayKind::Integral }, { POI_HIT_TANGENT, RyOverlayKind::Tangent } };
    for (const TipOverlay& each : tipOverlays) {
        if (each.tipKind == tipKind)
            return &overlayKind(each.kind);
    }
    return nullptr;
}
