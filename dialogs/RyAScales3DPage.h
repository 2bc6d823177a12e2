#pragma once

#include "widgets/RyPropertiesPage.h"

class RyOptionSpace3D;

// The "Scales 3D" page: edits the scales of the 3D space in the options record it is
// given (the graph properties dialog's working copy). Its widgets are still
// to come; until then the page is empty and writes nothing.
class RyAScales3DPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    // `options` is not owned and must outlive the page's use.
    explicit RyAScales3DPage(RyOptionSpace3D* options, QWidget* parent = nullptr);

    RyOptionSpace3D* options() const { return m_options; }

public slots:
    // The widgets into the record, then the widgets reloaded.
    void update() override;

private:
    RyOptionSpace3D* m_options;
};
