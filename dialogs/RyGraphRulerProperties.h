#pragma once

#include "dialogs/Ui_RyGraphRulerProperties.h"
#include "widgets/RyFieldsDialog.h"

class RyGraphRuler;
class RyGraphWidget;

// The properties of one ruler: the texts of its two ends, its arrowheads and
// pen, whether its length is shown, and the font and colour of the length
// text. It edits the working copy its caller hands it and never touches
// the page's list: the editing dispatch regenerates the copy and assigns it
// to the live ruler on OK, inside an undo group, and throws it away on
// Cancel. "Set As Default" makes the shown look the page's default look of
// new rulers, stores it in the settings group "RyG-Ruler" and beeps; the
// dialog stays open. The ruler's decimal places are not edited here.
class RyGraphRulerProperties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // `page` and `ruler` (neither owned) must outlive the dialog.
    RyGraphRulerProperties(RyGraphWidget* page, RyGraphRuler* ruler, QWidget* parent = nullptr);
    ~RyGraphRulerProperties() override;

    // The ruler into the widgets; the font size is shown with its fraction.
    // An end attached to a function shows its
    // texts in a disabled edit. An arrow or pen style no item carries leaves
    // its combo without a current item; the slider keeps the arrow size
    // within 1 to 30. Nothing without a ruler.
    virtual void updateWidgets();
    // The widgets into the ruler. An end's edit is split at the locale's
    // list separator into its x and y texts; an edit without one leaves the
    // texts as they were. The font size is read as a length, points when
    // bare ("1cm" is about 28.35 points); a text that is no length, or no
    // positive one, leaves the size as it was. A combo without a current
    // item leaves its style as it was. Nothing without a ruler.
    virtual void updateOptions();

public slots:
    virtual void setAsDefault();

protected:
    // updateOptions, then the dialog closes with Accepted; OK reaches it
    // only while no field is marked as refused.
    void acceptFields() override;

private:
    Ui_RyGraphRulerProperties ui;
    RyGraphRuler* m_ruler; // the caller's working copy, not owned
    RyGraphWidget* m_page; // not owned
    // The coordinate texts of the ends when the dialog opened, which a
    // field marked as no point gives back to the ruler.
    QString m_openedStartX;
    QString m_openedStartY;
    QString m_openedFinishX;
    QString m_openedFinishY;
};
