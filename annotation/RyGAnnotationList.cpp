/*
 * Refreshes the anchored annotations among the active ones on the page given, in list order.
 */
#include "annotation/RyGAnnotationList.h"

#include "canvas/RyGraphWidget.h"

void RyGAnnotationList::Update(RyGraphWidget* page, double zoom)
{
    if (!page)
        return;
    for (RyAnnotation* annotation : qAsConst(m_active)) {
        if (annotation->Anchored)
            page->refreshAnnotation(*annotation, zoom, true, false);
    }
}
