/*
 * Lays out the form and ties the button box's accepted signal to closing.
 */
#include "dialogs/RyEColumnVectorWizard.h"

#include <QDialogButtonBox>

RyEColumnVectorWizard::RyEColumnVectorWizard(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
