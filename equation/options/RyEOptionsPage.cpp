/*
 * Holds the options pointer and runs saving and reloading as one step, saving first so that the
 * reload does not discard new input.
 */
#include "equation/options/RyEOptionsPage.h"

#include "widgets/RefusedFields.h"

RyEOptionsPage::RyEOptionsPage(RyEOptions* options, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_options(options)
{
}

void RyEOptionsPage::update()
{
    keepingRefusedTexts(this, [this]() {
        updateOptions();
        updateWidgets();
    });
}
