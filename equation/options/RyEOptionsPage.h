#pragma once

#include "widgets/RyPropertiesPage.h"

class RyEOptions;

// The base of the pages of the equation options dialog. Each page edits some
// members of one RyEOptions record, held by pointer: not owned, it must
// outlive the page, and it may be null, in which case the page loads nothing
// and writes nothing. The constructors build the form but do not load it:
// the dialog loads a page when it shows it.
class RyEOptionsPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    explicit RyEOptionsPage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    // Writes the widgets into the record, then loads them from it again, so
    // that the page shows what was stored in the record's own form; a field
    // marked as refused keeps what was typed in it.
    void update() override;
    // Writes the widgets into the record.
    virtual void updateOptions() = 0;

protected:
    RyEOptions* options() const { return m_options; }

private:
    RyEOptions* m_options;
};
