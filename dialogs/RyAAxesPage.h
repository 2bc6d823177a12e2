#pragma once

#include "widgets/RyPropertiesPage.h"

class RyOptionPlane5;

// The "Axes" page: edits the axes of a 2D plane in the options record it is
// given (the graph properties dialog's working copy). Its widgets are still
// to come; until then the page is empty and writes nothing.
class RyAAxesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use.
    explicit RyAAxesPage(RyOptionPlane5* options, QWidget* parent = nullptr);

    RyOptionPlane5* options() const { return m_options; }

public slots:
    // The widgets into the record, then the widgets reloaded.
    void update() override;

private:
    RyOptionPlane5* m_options;
};
