#pragma once

#include "dialogs/Ui_RyEPDFWizard.h"

#include <QDialog>

// The piecewise-function dialog: up to five functions, each beside its domain. It only collects the texts, OK
// only; Escape or the window's close button rejects it. The caller reads the fields of `ui` after exec() and
// builds the notation (see GridNotation.h).
class RyEPDFWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyEPDFWizard(QWidget* parent);

    Ui_RyEPDFWizard ui;
};
