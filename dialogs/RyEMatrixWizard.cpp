/*
 * Sets up the form and accepts the dialog on the button box's signal.
 */
#include "dialogs/RyEMatrixWizard.h"

#include <QDialogButtonBox>

RyEMatrixWizard::RyEMatrixWizard(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
