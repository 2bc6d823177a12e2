/*
 * Sets up the form and closes the dialog as accepted when its button box reports acceptance.
 */
#include "dialogs/RyEBoundsWizard.h"

#include <QDialogButtonBox>
#include <QLineEdit>

RyEBoundsWizard::RyEBoundsWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

RyEBoundsWizard::~RyEBoundsWizard() = default;
