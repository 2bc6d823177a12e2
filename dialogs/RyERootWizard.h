#pragma once

#include "dialogs/Ui_RyERootWizard.h"

#include <QDialog>

// The nth-root dialog of the annotation editor: the index and the radicand,
// typed into boxes placed about a painted root sign.
// The dialog only collects texts, checks nothing and has OK only (Escape or
// the window's close button rejects it); the editor builds the notation
// from the fields after it was accepted.
class RyERootWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyERootWizard(QWidget* parent = nullptr);
    ~RyERootWizard() override;

    // The fields, by their object names.
    const Ui_RyERootWizard& form() const { return m_ui; }

protected:
    // The sign "sr( )", typeset anew at 90 % of the limiting side of
    // `groupBox` and centred on it, on the dialog's own surface under
    // the child widgets.
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_RyERootWizard m_ui;
};
