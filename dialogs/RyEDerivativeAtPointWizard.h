#pragma once

#include "dialogs/Ui_RyEDerivativeAtPointWizard.h"

#include <QDialog>

// The derivative-at-a-point dialog of the annotation editor: the function
// after d/dx and the point of evaluation (opening with "x=").
// The dialog only collects texts, checks nothing and has OK only (Escape or
// the window's close button rejects it); the editor builds the notation
// from the fields after it was accepted.
class RyEDerivativeAtPointWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyEDerivativeAtPointWizard(QWidget* parent = nullptr);
    ~RyEDerivativeAtPointWizard() override;

    // The fields, by their object names.
    const Ui_RyEDerivativeAtPointWizard& form() const { return m_ui; }

private:
    Ui_RyEDerivativeAtPointWizard m_ui;
};
