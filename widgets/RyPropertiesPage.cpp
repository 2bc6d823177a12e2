/*
 * Supplies empty defaults for a page's hooks, with updateDefaults() falling back on update().
 */
#include "widgets/RyPropertiesPage.h"

RyPropertiesPage::RyPropertiesPage(QWidget* parent)
    : QWidget(parent)
{
}

// Hides QWidget::update(), so this call requests no repaint.
void RyPropertiesPage::update() { }

void RyPropertiesPage::updateDefaults()
{
    update();
}

void RyPropertiesPage::updateWidgets() { }

void RyPropertiesPage::setDefaultFocus() { }
