// Input, overlay management and the turning of the 3D view of a graph page.

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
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

void RyGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_controller->LMouseButtonDown(event, this, m_tip))
        updateAll();
}

void RyGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_undo)
        return;
    bool changed = false;
    if (event->button() == Qt::RightButton)
        changed = m_controller->RMouseButtonUp(event, this, m_undo, m_tip, &m_annotationOptions);
    else if (event->button() == Qt::LeftButton)
        changed = m_controller->LMouseButtonUp(event, this, m_undo, m_tip);
    if (changed) {
        setModified(true);
        updateAll();
    }
}

void RyGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_undo && m_controller->MouseMove(event, this, m_undo, m_tip, &m_annotationOptions))
        updateAll();
}

// A page without an undo stack (a working copy) leaves keys and the wheel to
// its parent.
void RyGraphWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_undo)
        RyGraphicBase::wheelEvent(event);
    else if (m_controller->WheelEvent(event, this, m_undo))
        updateAll();
}

void RyGraphWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_undo)
        RyGraphicBase::keyPressEvent(event);
    else if (m_controller->KeyDown(this, m_undo, event, m_tip))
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
    m_space.refitRequested = true;
    updateAll();
}

int RyGraphWidget::editGraph(int firstKey)
{
    if (!m_undo)
        return firstKey;
    return m_controller->EditFunctions(this, m_undo, firstKey);
}

namespace
{

bool namesFunction(qint32 index, int count)
{
    return index >= 0 && index < count;
}

} // namespace

int RyGraphWidget::AddIntegral(RyIntegralFunction* integral)
{
    if (!integral || !namesFunction(integral->functionIndex, m_functions.size()))
        return -1;
    if (integral->secondIndex >= 0)
        integral->betweenFunctions = true;
    m_displayChange = true;
    return m_integrals.push_back(integral);
}

int RyGraphWidget::AddDerivative(RyTangentLine* tangent)
{
    if (!tangent || !namesFunction(tangent->functionIndex, m_functions.size()))
        return -1;
    m_displayChange = true;
    return m_tangents.push_back(tangent);
}

int RyGraphWidget::AddMarkedPoint(RyMarkedPoint* point)
{
    if (!point)
        return -1;
    m_displayChange = true;
    return m_markedPoints.push_back(point);
}

int RyGraphWidget::AddRuler(RyGraphRuler* ruler)
{
    if (!ruler)
        return -1;
    m_displayChange = true;
    return m_rulers.push_back(ruler);
}

int RyGraphWidget::AddArcLength(RyArcLength* arcLength)
{
    if (!arcLength)
        return -1;
    m_displayChange = true;
    return m_arcLengths.push_back(arcLength);
}

int RyGraphWidget::AddTableOfValues(RyTableOfValues* table)
{
    // No flag: every layout raises one, so the table is made at the next
    // paint.
    if (!table)
        return -1;
    return m_tables.push_back(table);
}

int RyGraphWidget::FindIntegral(RyAllFormatPoint pointer)
{
    currentIntegral = m_integrals.need3D() ? m_integrals.At3DPoint(pointer, &m_space)
                                           : m_integrals.AtPoint(pointer, &m_plane);
    return currentIntegral;
}

int RyGraphWidget::FindDerivative(RyAllFormatPoint pointer)
{
    return currentTangent = m_tangents.AtPoint(pointer, &m_plane);
}

int RyGraphWidget::FindMarkedPoint(RyAllFormatPoint pointer)
{
    return currentMarkedPoint = m_markedPoints.AtPoint(pointer, &m_plane);
}

int RyGraphWidget::FindTableOfValues(RyAllFormatPoint pointer)
{
    return currentTableOfValues = m_tables.AtPoint(pointer, &m_plane);
}

int RyGraphWidget::FindRuler(RyAllFormatPoint pointer)
{
    return currentRuler = m_rulers.AtPoint(pointer, &m_plane);
}

int RyGraphWidget::FindArcLength(RyAllFormatPoint pointer)
{
    return currentArcLength = m_arcLengths.AtPoint(pointer, &m_plane);
}

namespace
{

// Into the deleted half, where the list keeps (and finally deletes) it.
template <class List> void deleteOverlay(List& list, int i)
{
    if (auto* overlay = list.at(i))
        list.MovePtrToDeleted(overlay);
}

template <class List> void deleteCurrent(List& list, int& current)
{
    if (current >= 0)
        deleteOverlay(list, current);
    current = -1;
}

} // namespace

void RyGraphWidget::DeleteDerivative(int i)
{
    deleteOverlay(m_tangents, i);
}

void RyGraphWidget::DeleteIntegral(int i)
{
    deleteOverlay(m_integrals, i);
}

void RyGraphWidget::DeleteMarkedPoint(int i)
{
    deleteOverlay(m_markedPoints, i);
}

void RyGraphWidget::DeleteTableOfValues(int i)
{
    deleteOverlay(m_tables, i);
}

void RyGraphWidget::DeleteCurrentDerivative()
{
    deleteCurrent(m_tangents, currentTangent);
}

void RyGraphWidget::DeleteCurrentIntegral()
{
    deleteCurrent(m_integrals, currentIntegral);
}

void RyGraphWidget::DeleteCurrentMarkedPoint()
{
    deleteCurrent(m_markedPoints, currentMarkedPoint);
}

void RyGraphWidget::DeleteCurrentTableOfValues()
{
    deleteCurrent(m_tables, currentTableOfValues);
}

bool RyGraphWidget::DeleteSelection(RyUndo* undo)
{
    // Every list, whatever the earlier ones answered.
    bool any = m_tangents.DeleteSelected(undo);
    any = m_integrals.DeleteSelected(undo) || any;
    any = m_tables.DeleteSelected(undo) || any;
    any = m_markedPoints.DeleteSelected(undo) || any;
    any = m_arcLengths.DeleteSelected(undo) || any;
    any = m_rulers.DeleteSelected(undo) || any;
    currentIntegral = currentTangent = currentMarkedPoint = -1;
    currentTableOfValues = currentRuler = currentArcLength = -1;
    return any;
}

bool RyGraphWidget::toggle3DMode()
{
    m_options.mode3D = !m_options.mode3D;
    updateAll();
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

void RyGraphWidget::_toggleRotation(bool& direction, bool& opposite)
{
    direction = !direction;
    if (direction)
        opposite = false;
    checkAutoRotateTimer();
}

void RyGraphWidget::toggleRotateXAuto()
{
    _toggleRotation(m_options.rotateXAuto, m_options.rotateX2Auto);
}

void RyGraphWidget::toggleRotateX2Auto()
{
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
    if (o.rotateXAuto || o.rotateX2Auto || o.rotateYAuto || o.rotateY2Auto || o.rotateZAuto || o.rotateZ2Auto)
        m_rotationTimer.start(RotationInterval);
    else
        m_rotationTimer.stop();
}
