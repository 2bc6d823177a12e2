/*
 * Sets up the form and lets its button box accept the dialog.
 */
#include "dialogs/RyEPDFWizard.h"

#include <QDialogButtonBox>

RyEPDFWizard::RyEPDFWizard(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
