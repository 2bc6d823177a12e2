#pragma once

#include "dialogs/Ui_RyArcLengthProperties.h"
#include "widgets/RyFieldsDialog.h"

class RyArcLength;
class RyGraphWidget;

// The properties of one arc length: the start and stop texts (stored as
// typed, evaluated at the next regeneration), the arrowheads and the pen.
// It edits the working copy its caller hands it and never touches the
// page's list: the editing dispatch copies the copy back on OK, inside an
// undo group, and throws it away on Cancel. "Set As Default" makes the
// shown pen and arrowheads the page's default look of new arc lengths,
// stores it in the settings group "RyG-ArcLength" and beeps; the dialog
// stays open.
class RyArcLengthProperties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // `page` and `arcLength` (neither owned) must outlive the dialog.
    RyArcLengthProperties(RyGraphWidget* page, RyArcLength* arcLength, QWidget* parent = nullptr);
    ~RyArcLengthProperties() override;

    // The arc length into the widgets: an arrow or pen style no item
    // carries leaves its combo without a current item, and the slider keeps
    // the arrow size within 1 to 30. Nothing without an arc length.
    virtual void updateWidgets();
    // The widgets into the arc length: a combo without a current item leaves
    // its style as it was; the pen width is read from its text as typed
    // (points when bare; an unreadable text gives 0.25 points and stays the
    // width text). Nothing without an arc length.
    virtual void updateOptions();

public slots:
    virtual void setAsDefault();

protected:
    // updateOptions, then the dialog closes with Accepted; OK reaches it
    // only while no field is marked as refused.
    void acceptFields() override;

private:
    Ui_RyArcLengthProperties ui;
    RyArcLength* m_arcLength; // the caller's working copy, not owned
    RyGraphWidget* m_page; // not owned
    // The ends when the dialog opened, which a field marked as no number
    // gives back to the arc length.
    QString m_openedStartText;
    QString m_openedStopText;
};
