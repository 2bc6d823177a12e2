#pragma once

#include "dialogs/Ui_RyELimitWizard.h"

#include <QDialog>

// The limit dialog of the annotation editor: the variable and the value it
// approaches, typed into boxes below a painted "lim" over an arrow.
// The dialog only collects texts, checks nothing and has OK only (Escape or
// the window's close button rejects it); the editor builds the notation
// from the fields after it was accepted.
class RyELimitWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyELimitWizard(QWidget* parent = nullptr);
    ~RyELimitWizard() override;

    // The fields, by their object names.
    const Ui_RyELimitWizard& form() const { return m_ui; }

protected:
    // The sign "lim(->)", typeset anew at 90 % of the limiting side of
    // `groupBox` and centred on it, on the dialog's own surface under
    // the child widgets.
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_RyELimitWizard m_ui;
};
