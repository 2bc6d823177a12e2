#pragma once

#include "dialogs/Ui_RyEBoundsWizard.h"

#include <QDialog>

// The bounds dialog of the annotation editor: an antiderivative between
// square brackets and the bounds at which it is evaluated.
// The dialog only collects texts, checks nothing and has OK only (Escape or
// the window's close button rejects it); the editor builds the notation
// from the fields after it was accepted.
class RyEBoundsWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyEBoundsWizard(QWidget* parent = nullptr);
    ~RyEBoundsWizard() override;

    // The fields, by their object names.
    const Ui_RyEBoundsWizard& form() const { return m_ui; }

private:
    Ui_RyEBoundsWizard m_ui;
};
