#include "canvas/RyG5UiInterface.h"

#include "core/DebugLog.h"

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

bool RyG5UiInterface::MouseMove(QMouseEvent*, RyGraphWidget*, RyUndo*, RyAnnotation&, RyOptionsAnnotation*)
{
    return false;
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
