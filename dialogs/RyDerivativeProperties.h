#pragma once

#include "dialogs/Ui_RyDerivativeProperties.h"
#include "widgets/RyFieldsDialog.h"

#include <QString>

#include <functional>

class QPaintEvent;
class RyGraphWidget;
class RyTangentLine;

// The properties of the page's current tangent (the one the page's tangent
// finder found last), edited in place: its function, x and delta texts,
// tangent or secant, the tangent and normal pens and the three display
// switches, with a typeset preview of the derivative label.
//
// A change of function, x, delta or tangent-or-secant reaches the tangent at
// once (and the preview follows); pens and display switches reach it with
// the next such change, OK or "Set As Default". Cancel undoes nothing: the
// editing dispatch keeps the copy it took before and decides what OK
// records. "Set As Default" makes the tangent's pen and kind the page's
// default look of new tangents, stores it in the settings group
// "RyG-Derivative" and beeps; the dialog stays open.
class RyDerivativeProperties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // `page` (not owned) must outlive the dialog; its current tangent index
    // is taken now. The function list holds the page's functions that are
    // typed, classified, neither polar nor written as x = f(y) and have a
    // text, each with its function index as item data. Without a current
    // tangent the widgets stay at their initial state, nothing is applied
    // and no preview is drawn.
    explicit RyDerivativeProperties(RyGraphWidget* page, QWidget* parent = nullptr);
    ~RyDerivativeProperties() override;

    // The tangent edited; null when the index taken names no active tangent.
    RyTangentLine* tangent() const;

    // The label the preview typesets, from the widgets: "d/dx f @(x = at)",
    // or for a secant "(tri)/(trix) f @(x = at trix = delta)", where f is
    // the chosen function as the page shows it (its tips write it so).
    QString previewLabel() const;
    // The point size of the label's font at the last paint of the preview;
    // 0 before any, or when there was nothing to draw.
    double previewPointSize() const { return m_previewPointSize; }

    using QDialog::update;

public slots:
    // The tangent into the widgets; an entry of the function list is chosen
    // by its item data, and a pen style, function or kind no item carries
    // leaves its widget without a choice. "delta" is enabled for a secant.
    virtual void updateWidgets();
    // The widgets into the tangent. A pen width is read from its text as
    // typed (points when bare; an unreadable text gives 0.25 points and
    // stays the pen's width text). A widget without a choice leaves its
    // field as it was; an x or delta marked as no number gives the tangent
    // the text it had when the dialog opened.
    virtual void updateOptions();
    // updateOptions, updateWidgets, then a repaint of the preview.
    virtual void update();
    virtual void setAsDefault();

protected:
    // updateOptions, then the dialog closes with Accepted; OK reaches it
    // only while no field is marked as refused.
    void acceptFields() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_RyDerivativeProperties ui;
    RyGraphWidget* m_page; // not owned
    int m_tangentIndex; // the page's current tangent when built; -1 none
    // The x and delta texts when the dialog opened, which a field marked as
    // no number gives back to the tangent.
    QString m_openedXText;
    QString m_openedDeltaText;
    double m_previewPointSize = 0;
    // Set while update() runs: filling the widgets must not apply them again.
    bool m_updating = false;
    // Why the x typed makes no tangent: no number, or a tangent with no line
    // to draw there (RyTangentLine::noLineReason) with the function and
    // kind chosen; empty where it makes one. The field is marked with it,
    // and OK refused, while it is not empty.
    QString _atRefusal() const;
    // Checks the mark of the x field again.
    std::function<void()> m_checkAt;
};
