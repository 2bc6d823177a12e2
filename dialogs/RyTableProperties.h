#pragma once

#include "dialogs/Ui_RyTableProperties.h"
#include "overlays/RyTableOfValues.h"
#include "widgets/RyFieldsDialog.h"

class QPaintEvent;
class RyGraphWidget;

// The properties of the page's current table of values, edited in place:
// its style, whether start, increment and count follow the function, those
// three values, the decimal places, shading, pen, the heading and entry
// fonts with their colours and the colour-from-function switch, with a
// small sample table painted in the look being edited.
//
// A click on a style or on "Automatic" applies every widget at once and
// repaints the sample; the other widgets reach the table with the next such
// click, OK or "Set As Default". What was applied stays when the dialog is
// cancelled: the editing dispatch keeps its own copy for undo. "Set As
// Default" also makes the table's whole look the page's default look of new
// tables, stores it in the settings group "RyG-TableOfValues" and beeps; the
// dialog stays open.
class RyTableProperties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // `page` (not owned) must outlive the dialog; its current table index is
    // taken now. Without a current table the widgets stay at their initial
    // state, nothing is applied and no sample is painted.
    explicit RyTableProperties(RyGraphWidget* page, QWidget* parent = nullptr);
    ~RyTableProperties() override;

    // The table edited; null when the index taken names no active one.
    RyTableOfValues* table() const;
    // The sample as the last paint left it: the table's look, "1", "2"
    // under the x title and "5", "8" under the y title, its top-left corner
    // at the frame's. Not valid before a paint that drew it.
    const RyTableOfValues& sample() const { return m_sample; }

    using QDialog::update;

public slots:
    // The table into the widgets; "Start From", "Increment" and "Count" are
    // enabled while the table is not automatic.
    virtual void updateWidgets();
    // The widgets into the table. A pen width is read from its text as typed
    // (points when bare). Decimal places and count are read as numbers and
    // truncated (the places kept within the look's range); a text that is
    // no number keeps the previous value. A font size is a length, points
    // when bare; one of 0 or less, or no length, keeps the size. The font
    // lists change the family only.
    virtual void updateOptions();
    // updateOptions, updateWidgets, then a repaint with the sample.
    virtual void update();
    virtual void setAsDefault();

protected:
    // updateOptions, then the dialog closes with Accepted; OK reaches it
    // only while no field is marked as refused.
    void acceptFields() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_RyTableProperties ui;
    RyGraphWidget* m_page; // not owned
    qint32 m_tableIndex; // the page's current table when built; -1 none
    // Start and increment when the dialog opened, which a field marked as
    // no number gives back to the table.
    QString m_openedStart;
    QString m_openedIncrement;
    // Drawn in the frame at every paint; owned by the dialog, so that it
    // never outlives the application.
    RyTableOfValues m_sample;
    // Set while update() runs: filling the widgets must not apply them again.
    bool m_updating = false;
};
