#pragma once

#include "annotation/RyAnnotationList.h"

class RyGraphWidget;

// The annotation list with a refresh of its own. The page refreshes its
// annotations after each regeneration itself (RyGraphWidget::
// updateAnnotations, which also knows the values of rulers and solids);
// nothing in the program calls Update.
class RyGAnnotationList : public RyAnnotationList
{
public:
    // For each anchored active annotation in order: its object found again
    // on the page; unless that is now of another kind than its ObjectType,
    // the anchor moves there, drawn at `zoom`, and the placeholders it holds
    // take their values, "$point" in exact forms where they exist. Nothing
    // without a page.
    void Update(RyGraphWidget* page, double zoom);
};
