// Input, overlay management and the turning of the 3D view of a graph page.

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "canvas/RyUndo.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <utility>

// The page's content is recorded before the controller sees the press, so that the release can
// tell whether the whole gesture changed anything. A null record means that no gesture is open.
void RyGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_undo) {
        // A gesture whose release never came is judged now.
        if (!m_gestureStart.isNull())
            markChangedSince(m_gestureStart);
        m_gestureStart = contentRecord();
    }
    // Without an undo stack the left press still reaches the controller; only the recording is
    // left out.
    if (event->button() == Qt::LeftButton && m_controller->LMouseButtonDown(event, this, m_tip))
        updateAll();
}

void RyGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_undo)
        return;
    // Taking the record also empties it, so the next press does not judge this gesture again. A
    // release without a recorded press is compared with the content at this moment, which leaves
    // only the release's own changes to be found.
    const QByteArray before = m_gestureStart.isNull() ? contentRecord() : std::exchange(m_gestureStart, {});
    bool repaint = false;
    if (event->button() == Qt::RightButton)
        repaint = m_controller->RMouseButtonUp(event, this, m_undo, m_tip, &m_annotationOptions);
    else if (event->button() == Qt::LeftButton)
        repaint = m_controller->LMouseButtonUp(event, this, m_undo, m_tip);
    // A click that selects, a band over nothing, a tool that found nothing
    // to add or a menu left without a choice changes nothing.
    markChangedSince(before);
    if (repaint)
        updateAll();
}

void RyGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Moves take no record of their own: what a drag changes is found at the release, against the
    // record made at the press.
    if (m_undo && m_controller->MouseMove(event, this, m_undo, m_tip, &m_annotationOptions))
        updateAll();
}

bool RyGraphWidget::pointerLeft()
{
    return m_controller->PointerLeft(m_tip);
}

// A page without an undo stack (a working copy) leaves keys and the wheel to
// its parent.
void RyGraphWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_undo) {
        RyGraphicBase::wheelEvent(event);
        return;
    }
    // A wheel step has no press or release, so each event is compared on its own, with the record
    // taken before the controller acts.
    const QByteArray before = contentRecord();
    const bool repaint = m_controller->WheelEvent(event, this, m_undo);
    markChangedSince(before);
    if (repaint)
        updateAll();
}

void RyGraphWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_undo) {
        RyGraphicBase::keyPressEvent(event);
        return;
    }
    // As with the wheel, each key press is a complete change of its own, and the record must come
    // before KeyDown.
    const QByteArray before = contentRecord();
    const bool repaint = m_controller->KeyDown(this, m_undo, event, m_tip);
    markChangedSince(before);
    if (repaint)
        updateAll();
}

void RyGraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_undo && event->button() == Qt::LeftButton)
        emit changeToSelectMode();
}

void RyGraphWidget::resizeEvent(QResizeEvent*)
{
    // A 2D page follows its new size at the next paint's layout anyway.
    if (!in3DMode())
        return;
    // The request is set before updateAll, so that the update it asks for already finds it.
    m_space.refitRequested = true;
    updateAll();
}

int RyGraphWidget::editGraph(int firstKey)
{
    // Without an undo stack nothing is edited and the caller gets its key back unchanged.
    if (!m_undo)
        return firstKey;
    return m_controller->EditFunctions(this, m_undo, firstKey);
}

// Answers the overlay's index in its kind's list, or -1 when it is refused. A refused overlay is
// neither stored nor deleted here, so it stays with the caller.
int RyGraphWidget::AddOverlay(RyOverlayKind kind, RyGraphOverlay* overlay)
{
    const RyOverlayKindRow& row = overlayKind(kind);
    // The null test must come first, as accepts takes the overlay by reference.
    if (!overlay || !row.accepts(*this, *overlay))
        return -1;
    if (row.addRaisesDisplay)
        m_displayChange = true;
    return row.list(*this).push_back(overlay);
}

int RyGraphWidget::AddIntegral(RyIntegralFunction* integral)
{
    return AddOverlay(RyOverlayKind::Integral, integral);
}

int RyGraphWidget::AddDerivative(RyTangentLine* tangent)
{
    // The methods named after derivatives work on the tangent kind and its list.
    return AddOverlay(RyOverlayKind::Tangent, tangent);
}

int RyGraphWidget::AddMarkedPoint(RyMarkedPoint* point)
{
    return AddOverlay(RyOverlayKind::MarkedPoint, point);
}

int RyGraphWidget::AddRuler(RyGraphRuler* ruler)
{
    return AddOverlay(RyOverlayKind::Ruler, ruler);
}

int RyGraphWidget::AddArcLength(RyArcLength* arcLength)
{
    return AddOverlay(RyOverlayKind::ArcLength, arcLength);
}

int RyGraphWidget::AddTableOfValues(RyTableOfValues* table)
{
    return AddOverlay(RyOverlayKind::TableOfValues, table);
}

RyGraphOverlayList& RyGraphWidget::overlayList(RyOverlayKind kind)
{
    return overlayKind(kind).list(*this);
}

int& RyGraphWidget::currentOverlay(RyOverlayKind kind)
{
    // The row holds a pointer to a member, and the answer is a reference to the page's own index:
    // writing to it changes which overlay is current.
    return this->*overlayKind(kind).current;
}

int RyGraphWidget::FindOverlay(RyOverlayKind kind, RyAllFormatPoint pointer)
{
    const RyOverlayKindRow& row = overlayKind(kind);
    // The result is stored as well as returned, so a search that finds nothing also replaces the
    // earlier current index.
    return this->*row.current = row.find(*this, pointer);
}

void RyGraphWidget::FindOverlays(const RyAllFormatPoint& pointer)
{
    // Each kind's hit test reads and sets only its own list and index, so
    // their order does not matter.
    for (const RyOverlayKind kind : AllOverlayKinds)
        FindOverlay(kind, pointer);
}

int RyGraphWidget::FindIntegral(RyAllFormatPoint pointer)
{
    return FindOverlay(RyOverlayKind::Integral, pointer);
}

int RyGraphWidget::FindDerivative(RyAllFormatPoint pointer)
{
    return FindOverlay(RyOverlayKind::Tangent, pointer);
}

int RyGraphWidget::FindMarkedPoint(RyAllFormatPoint pointer)
{
    return FindOverlay(RyOverlayKind::MarkedPoint, pointer);
}

int RyGraphWidget::FindTableOfValues(RyAllFormatPoint pointer)
{
    return FindOverlay(RyOverlayKind::TableOfValues, pointer);
}

int RyGraphWidget::FindRuler(RyAllFormatPoint pointer)
{
    return FindOverlay(RyOverlayKind::Ruler, pointer);
}

int RyGraphWidget::FindArcLength(RyAllFormatPoint pointer)
{
    return FindOverlay(RyOverlayKind::ArcLength, pointer);
}

void RyGraphWidget::DeleteOverlay(RyOverlayKind kind, int i)
{
    // Into the deleted half, where the list keeps (and finally deletes) it.
    RyGraphOverlayList& list = overlayList(kind);
    // An index for which the list has no overlay does nothing. The kind's current index is not
    // touched here; DeleteCurrentOverlay resets it itself.
    if (RyGraphOverlay* overlay = list.at(i))
        list.MovePtrToDeleted(overlay);
}

void RyGraphWidget::DeleteCurrentOverlay(RyOverlayKind kind)
{
    // This is a reference, so the reset below reaches the page's index. It has to follow the
    // deletion, which still needs the old value.
    int& current = currentOverlay(kind);
    if (current >= 0)
        DeleteOverlay(kind, current);
    current = -1;
}

void RyGraphWidget::DeleteDerivative(int i)
{
    DeleteOverlay(RyOverlayKind::Tangent, i);
}

void RyGraphWidget::DeleteIntegral(int i)
{
    DeleteOverlay(RyOverlayKind::Integral, i);
}

void RyGraphWidget::DeleteMarkedPoint(int i)
{
    DeleteOverlay(RyOverlayKind::MarkedPoint, i);
}

void RyGraphWidget::DeleteTableOfValues(int i)
{
    DeleteOverlay(RyOverlayKind::TableOfValues, i);
}

void RyGraphWidget::DeleteCurrentDerivative()
{
    DeleteCurrentOverlay(RyOverlayKind::Tangent);
}

void RyGraphWidget::DeleteCurrentIntegral()
{
    DeleteCurrentOverlay(RyOverlayKind::Integral);
}

void RyGraphWidget::DeleteCurrentMarkedPoint()
{
    DeleteCurrentOverlay(RyOverlayKind::MarkedPoint);
}

void RyGraphWidget::DeleteCurrentTableOfValues()
{
    DeleteCurrentOverlay(RyOverlayKind::TableOfValues);
}

bool RyGraphWidget::DeleteSelection(RyUndo* undo)
{
    // Every list, whatever the earlier ones answered.
    bool any = false;
    // DeleteSelected stands left of the || so that it runs for every list. With the operands
    // swapped, the first list that deleted something would keep the later ones from being asked.
    for (const RyOverlayKind kind : DeletionOrder)
        any = overlayList(kind).DeleteSelected(undo) || any;
    // Deleting can leave an index naming another overlay or none, so all the current ones are
    // dropped, even when nothing was selected.
    for (const RyOverlayKind kind : AllOverlayKinds)
        currentOverlay(kind) = -1;
    return any;
}

bool RyGraphWidget::toggle3DMode()
{
    m_options.mode3D = !m_options.mode3D;
    updateAll();
    // The answer is the mode after the switch: true when the page is now in 3D.
    return m_options.mode3D;
}

void RyGraphWidget::toggleAuto3D()
{
    m_options.autoRotate = !m_options.autoRotate;
    if (m_options.autoRotate)
        m_rotationTimer.start(RotationInterval);
    else
        m_rotationTimer.stop();
}

// Both references must be flags of m_options, since the timer check reads them there. Switching a
// direction on clears its opposite, so the two never turn against each other: with rotateXAuto on,
// toggling rotateX2Auto leaves only rotateX2Auto on. Switching one off leaves the other as it is.
void RyGraphWidget::_toggleRotation(bool& direction, bool& opposite)
{
    direction = !direction;
    if (direction)
        opposite = false;
    // This comes after both flags are settled, because the timer is decided from their new values.
    checkAutoRotateTimer();
}

void RyGraphWidget::toggleRotateXAuto()
{
    _toggleRotation(m_options.rotateXAuto, m_options.rotateX2Auto);
}

void RyGraphWidget::toggleRotateX2Auto()
{
    // The same pair as in toggleRotateXAuto with the roles swapped; the first flag is the one
    // being toggled.
    _toggleRotation(m_options.rotateX2Auto, m_options.rotateXAuto);
}

void RyGraphWidget::toggleRotateYAuto()
{
    _toggleRotation(m_options.rotateYAuto, m_options.rotateY2Auto);
}

void RyGraphWidget::toggleRotateY2Auto()
{
    _toggleRotation(m_options.rotateY2Auto, m_options.rotateYAuto);
}

void RyGraphWidget::toggleRotateZAuto()
{
    _toggleRotation(m_options.rotateZAuto, m_options.rotateZ2Auto);
}

void RyGraphWidget::toggleRotateZ2Auto()
{
    _toggleRotation(m_options.rotateZ2Auto, m_options.rotateZAuto);
}

void RyGraphWidget::checkAutoRotateTimer()
{
    const RyOptionGraph4& o = m_options;
    // One flag is enough to keep the timer going. With rotateXAuto and rotateYAuto on, switching X
    // off leaves it running for Y, and switching Y off as well stops it. Starting a timer that
    // already runs begins its interval afresh.
    if (o.rotateXAuto || o.rotateX2Auto || o.rotateYAuto || o.rotateY2Auto || o.rotateZAuto || o.rotateZ2Auto)
        m_rotationTimer.start(RotationInterval);
    else
        m_rotationTimer.stop();
}
