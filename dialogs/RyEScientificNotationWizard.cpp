#include "dialogs/RyEScientificNotationWizard.h"

#include <QDialogButtonBox>

RyEScientificNotationWizard::RyEScientificNotationWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

RyEScientificNotationWizard::~RyEScientificNotationWizard() = default;
