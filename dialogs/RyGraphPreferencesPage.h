#pragma once

#include "dialogs/Ui_RyGraphPreferencesPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionGraph4;

// The "Graph" page of the preferences: half-plane shading, key zoom, right
// clicks on axes, joined domain breaks and the mark sizes of the ten default
// function styles, edited in place in a page's graph options (not owned;
// without them the page shows and stores nothing). Each number field takes
// the range the settings keep its preference in; a number outside it, or a
// text that is no number, is marked and keeps the stored value.
class RyGraphPreferencesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    explicit RyGraphPreferencesPage(RyOptionGraph4* options, QWidget* parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    void updateOptions();

private:
    RyOptionGraph4* m_options;
    Ui_RyGraphPreferencesPage ui;
};
