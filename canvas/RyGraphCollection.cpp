#include "canvas/RyGraphCollection.h"

#include "canvas/RyGraphicBase.h"

#include <QResizeEvent>
#include <QWheelEvent>

RyGraphCollection::RyGraphCollection(QWidget* parent)
    : RyGraphicCollection(parent)
{
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setKeepDisplayFactorAtOne(true);
}

void RyGraphCollection::addGraphic(RyGraphicBase* page)
{
    RyGraphicCollection::addGraphic(page);
    if (page)
        connect(page, &RyGraphicBase::uiMovingFocus, this, &RyGraphicCollection::movingFocus);
}

void RyGraphCollection::wheelEvent(QWheelEvent* event)
{
    if (RyGraphicBase* page = selected())
        sendWheel(page, event);
    else
        event->ignore();
}

void RyGraphCollection::resizeEvent(QResizeEvent* event)
{
    if (RyGraphicBase* page = selected())
        sendResize(page, event);
    QWidget::resizeEvent(event);
}
