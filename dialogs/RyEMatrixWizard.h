#pragma once

#include "dialogs/Ui_RyEMatrixWizard.h"

#include <QDialog>

// The matrix dialog: the cells of a matrix of up to 7 rows and 8 columns. It only collects the texts, OK
// only; Escape or the window's close button rejects it. The caller reads the fields of `ui` after exec() and
// builds the notation (see GridNotation.h).
class RyEMatrixWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyEMatrixWizard(QWidget* parent);

    Ui_RyEMatrixWizard ui;
};
