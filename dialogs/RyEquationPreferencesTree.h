#pragma once

#include "widgets/RyTreeProperties.h"

class RyEOptions;
class RyEOptionsFontPage;

// The "Equation Options" dialog: seven pages over one equation options
// record, which it edits in place (not owned; it must outlive the dialog;
// without one the pages stay empty and nothing is stored).
// Every page writes into the record when the user leaves it, so a caller that
// wants Cancel to change nothing hands the dialog a copy and takes it back
// only on Accepted. "Set As Default" stores the record as the program's
// default equation options at once; a later Cancel does not undo that.
class RyEquationPreferencesTree : public RyTreeProperties
{
    Q_OBJECT

public:
    // Opens on "Fonts", loaded from the record; no other page is loaded
    // before it is shown.
    explicit RyEquationPreferencesTree(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    // The page on show writes into the record; the whole record goes to the
    // settings group "Default Equation Options"; the system bell sounds.
    void setAsDefault() override;

private:
    RyEOptions* m_options;
    RyEOptionsFontPage* m_fontPage; // owned by the frame, like every page
};
