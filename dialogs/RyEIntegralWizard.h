#pragma once

#include "dialogs/Ui_RyEIntegralWizard.h"

#include <QDialog>

// The definite-integral dialog of the annotation editor: the two bounds,
// typed into boxes beside a painted integral sign.
// The dialog only collects texts, checks nothing and has OK only (Escape or
// the window's close button rejects it); the editor builds the notation
// from the fields after it was accepted.
class RyEIntegralWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyEIntegralWizard(QWidget* parent = nullptr);
    ~RyEIntegralWizard() override;

    // The fields, by their object names.
    const Ui_RyEIntegralWizard& form() const { return m_ui; }

protected:
    // The sign "int", typeset anew at 90 % of the limiting side of
    // `frame` and centred on it, on the dialog's own surface under
    // the child widgets.
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_RyEIntegralWizard m_ui;
};
