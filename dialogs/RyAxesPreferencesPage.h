#pragma once

#include "dialogs/Ui_RyAxesPreferencesPage.h"
#include "widgets/RyPropertiesPage.h"

class RyOptionPlane5;

// The "Axes" page of the preferences: background, origin radius and the axis
// settings shown from the x axis and written to the x and the y axis alike,
// edited in place in a page's plane options (not owned; without them the page
// shows and stores nothing). The supplementary axis is not touched. Each
// size field takes the range the settings keep its size in; a number
// outside it, or a text that is no number, is marked and keeps the x axis's
// value.
class RyAxesPreferencesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    explicit RyAxesPreferencesPage(RyOptionPlane5* options, QWidget* parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    void updateOptions();

private:
    RyOptionPlane5* m_options;
    Ui_RyAxesPreferencesPage ui;
};
