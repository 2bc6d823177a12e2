/*
 * Sets up the form and hands the button box's accepted signal to QDialog::accept, leaving the
 * texts in their fields.
 */
#include "dialogs/RyEDerivativeAtPointWizard.h"

#include <QDialogButtonBox>
#include <QLineEdit>

RyEDerivativeAtPointWizard::RyEDerivativeAtPointWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

RyEDerivativeAtPointWizard::~RyEDerivativeAtPointWizard() = default;
