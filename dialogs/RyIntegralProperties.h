#pragma once

#include "dialogs/Ui_RyIntegralProperties.h"
#include "widgets/RyFieldsDialog.h"

#include <QString>

class QComboBox;
class QPaintEvent;
class RyConstantSet;
class RyFunction5;
class RyGraphWidget;
class RyIntegralFunction;

// The properties of the page's current integral, edited in place: the
// function and the second function or axis it lies against, the bounds, the
// method and its divisions, the show-area switch, shading, outline and the
// solid of revolution, with a typeset preview of the integral above the
// methods.
//
// The integral changes only on OK and "Set As Default"; Cancel leaves it as
// it is at that moment (what "Set As Default" applied stays). The editing
// dispatch keeps its own copy for undo. "Set As Default" also makes the
// integral's brush, pen, method, divisions and show-area switch the page's
// default look of new integrals, stores it in the settings group
// "RyG-Integral" and beeps; the dialog stays open.
class RyIntegralProperties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // `page` (not owned) must outlive the dialog; its current integral index
    // is taken now. Both function lists hold the page's functions that are
    // typed, classified, neither polar nor written as x = f(y) and have a
    // text, each with its function index as item data; the second list
    // starts with "x Axis" (-1) and "y Axis" (-2). Without a current
    // integral the widgets stay at their initial state, nothing is applied
    // and no preview is drawn.
    explicit RyIntegralProperties(RyGraphWidget* page, QWidget* parent = nullptr);
    ~RyIntegralProperties() override;

    // The integral edited; null when the index taken names no active one.
    RyIntegralFunction* integral() const;

    // The notation the preview typesets, from the widgets, as the page's
    // labels and tips write the integral (RyIntegralList::integralText):
    // "int(low,high) f  dx" ("dy" along y), with " - [g]" after f for a
    // second function, and "  (y Axis)" after it against the y axis; f and g
    // are the chosen functions as the page shows them.
    QString previewText() const;
    // The point size of the preview's font at its last paint; 0 before any,
    // or when there was nothing to draw.
    double previewPointSize() const { return m_previewPointSize; }

public slots:
    // The integral into the widgets; a function, second function, pen style
    // or brush style no item carries leaves its list without a choice.
    virtual void updateWidgets();
    // The widgets into the integral. A list or method group without a
    // choice leaves its fields as they were; an empty first-function list
    // (nothing on the page to integrate) detaches the integral (index -1).
    virtual void updateOptions();
    // Exchanges the two bound texts (the integral changes only on OK).
    void swapBounds();
    // Exchanges the first and the second function, by their indices, while
    // the second list shows a function.
    void swapFunctions();
    virtual void setAsDefault();

protected:
    // updateOptions, then the dialog closes with Accepted; OK reaches it
    // only while no field is marked as refused.
    void acceptFields() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // "Swap" of the functions is enabled while the second list shows a
    // function.
    void _updateSwapFunctions();
    // The page's constants, with which the number of strips is read; null
    // without a page.
    const RyConstantSet* _constants() const;
    // Whether the integral of the chosen functions runs along y
    // (RyIntegralFunction::runsAlongY), its bands against the x axis.
    bool _chosenInY() const;
    // The page's function chosen in `list`; null for an axis or none.
    const RyFunction5* _chosenFunction(const QComboBox* list) const;

    Ui_RyIntegralProperties ui;
    int m_integralIndex; // the page's current integral when built; -1 none
    RyGraphWidget* m_page; // not owned
    // The bounds and the number of strips when the dialog opened, which a
    // field marked as refused gives back to the integral.
    QString m_openedFromText;
    QString m_openedToText;
    QString m_openedDivisions;
    double m_previewPointSize = 0;
};
