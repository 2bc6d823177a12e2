/*
 * Sets up the form and ties the check of the decimal field to all three texts, since its verdict
 * depends on them together.
 */
#include "dialogs/RyEScientificNotationWizard.h"

#include "dialogs/EntryNotation.h"
#include "dialogs/TypedNumberFields.h"

#include <QDialogButtonBox>
#include <QLineEdit>

RyEScientificNotationWizard::RyEScientificNotationWizard(QWidget* parent)
    : RyFieldsDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &RyFieldsDialog::accept);
    // The lambda keeps a copy of this struct; its members are widget pointers, so each call still
    // reads the current texts.
    const Ui_RyEScientificNotationWizard& ui = m_ui;
    markRefusedField(m_ui.decimal,
        [ui]() {
            return scientificDecimalRefusal(ui.mantissa->text(), ui.exponent->text(), ui.decimal->text());
        },
        { m_ui.mantissa, m_ui.exponent });
}

RyEScientificNotationWizard::~RyEScientificNotationWizard() = default;
