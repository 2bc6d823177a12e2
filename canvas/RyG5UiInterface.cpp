#include "canvas/RyG5UiInterface.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"

#include <QMouseEvent>

RyG5UiInterface::RyG5UiInterface(int& toolMode, int& pointedAnnotation, RyAnnotationList* annotations)
    : m_toolMode(toolMode)
    , m_pointedAnnotation(pointedAnnotation)
    , m_annotations(annotations)
{
    m_toolMode = 0;
}

RyG5UiInterface::~RyG5UiInterface()
{
    qCDebug(ryDebug) << "~RyG5UiInterface()";
}

bool RyG5UiInterface::LMouseButtonDown(QMouseEvent*, RyGraphWidget*, RyAnnotation&)
{
    return false;
}

bool RyG5UiInterface::LMouseButtonUp(QMouseEvent*, RyGraphWidget*, RyUndo*, RyAnnotation&)
{
    return false;
}

bool RyG5UiInterface::RMouseButtonUp(
    QMouseEvent*, RyGraphWidget*, RyUndo*, RyAnnotation&, RyOptionsAnnotation*)
{
    return false;
}

RyAllFormatPoint RyG5UiInterface::pointerAt(QPoint widgetPosition, RyGraphWidget* page) const
{
    const double zoom = m_zoom > 0 ? m_zoom : 1.0;
    const QPoint pixel(int(widgetPosition.x() / zoom), int(widgetPosition.y() / zoom));
    return RyAllFormatPoint(widgetPosition, pixel, page->plane().L(QPointF(pixel)));
}

bool RyG5UiInterface::MouseMove(QMouseEvent* event, RyGraphWidget* page, RyUndo*, RyAnnotation& tip,
    RyOptionsAnnotation* annotationOptions)
{
    if (!event || !page)
        return false;
    const RyAllFormatPoint pointer = pointerAt(event->pos(), page);
    // The hover tip, once per pixel the pointer reaches.
    if (pointer.pixelPosition == m_lastHoverPixel)
        return false;
    m_lastHoverPixel = pointer.pixelPosition;
    RyAnnotation fresh = annotationOptions ? RyAnnotation(annotationOptions) : RyAnnotation();
    const bool found
        = page->in3DMode() ? page->CheckGraphTip3D(fresh, pointer) : page->CheckGraphTipRyD(fresh, pointer);
    const bool wasShown = tip.Visible;
    if (found) {
        tip = fresh;
        tip.Show(true);
        return true;
    }
    tip.Clear(true);
    return wasShown;
}

bool RyG5UiInterface::WheelEvent(QWheelEvent*, RyGraphWidget*, RyUndo*)
{
    return false;
}

bool RyG5UiInterface::KeyDown(RyGraphWidget*, RyUndo*, QKeyEvent*, RyAnnotation&)
{
    return false;
}

int RyG5UiInterface::EditFunctions(RyGraphWidget*, RyUndo*, int)
{
    return 0;
}

void RyG5UiInterface::SelectAll(RyGraphWidget*) { }

void RyG5UiInterface::DrawTempIntegral(QPainter*) { }

void RyG5UiInterface::DrawTempRuler(QPainter*) { }

void RyG5UiInterface::DrawTempArc(QPainter*) { }

void RyG5UiInterface::DrawTempDertivative(QPainter*) { }

bool RyG5UiInterface::DrawSelectRect(QPainter*)
{
    return false;
}
