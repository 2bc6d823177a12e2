#pragma once

#include "dialogs/Ui_RyEColumnVectorWizard.h"

#include <QDialog>

// The column vector dialog: the entries of a column vector of up to seven rows. It only collects the texts,
// OK only; Escape or the window's close button rejects it. The caller reads the fields of `ui` after exec()
// and builds the notation (see GridNotation.h).
class RyEColumnVectorWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyEColumnVectorWizard(QWidget* parent);

    Ui_RyEColumnVectorWizard ui;
};
