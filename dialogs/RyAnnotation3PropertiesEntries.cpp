// The annotation editor's slots that run the entry dialogs.

#include "dialogs/EntryNotation.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyEBoundsWizard.h"
#include "dialogs/RyEDerivativeAtPointWizard.h"
#include "dialogs/RyEIntegralWizard.h"
#include "dialogs/RyELimitWizard.h"
#include "dialogs/RyERootWizard.h"
#include "dialogs/RyEScientificNotationWizard.h"
#include "dialogs/RyESummationWizard.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

// Each dialog lives on the stack for one run, without a parent; a rejected
// dialog inserts nothing and leaves the focus and the selection alone.

void RyAnnotation3Properties::nRoot()
{
    // exec() runs its own event loop and returns once the dialog is closed. The dialog object
    // still exists then, so its fields can be read before the function ends and destroys it.
    RyERootWizard dialog;
    if (dialog.exec() == QDialog::Accepted)
        sendText(rootNotation(dialog.form().root->text(), dialog.form().subject->text()));
}

void RyAnnotation3Properties::limit()
{
    RyELimitWizard dialog;
    if (dialog.exec() == QDialog::Accepted)
        sendText(limitNotation(dialog.form().variable->text(), dialog.form().limit->text()));
}

void RyAnnotation3Properties::integral()
{
    RyEIntegralWizard dialog;
    if (dialog.exec() == QDialog::Accepted)
        sendText(integralNotation(dialog.form().lower->text(), dialog.form().upper->text()));
}

// Unlike integral(), which passes just the two limits, this one also takes the subject, and it
// goes first.
void RyAnnotation3Properties::bounds()
{
    RyEBoundsWizard dialog;
    if (dialog.exec() == QDialog::Accepted) {
        // A reference into the dialog, valid because the dialog outlives this block.
        const Ui_RyEBoundsWizard& form = dialog.form();
        sendText(boundsNotation(form.subject->text(), form.lower->text(), form.upper->text()));
    }
}

void RyAnnotation3Properties::ddx()
{
    RyEDerivativeAtPointWizard dialog;
    if (dialog.exec() == QDialog::Accepted)
        sendText(derivativeAtPointNotation(dialog.form().function->text(), dialog.form().point->text()));
}

void RyAnnotation3Properties::sum()
{
    RyESummationWizard dialog;
    if (dialog.exec() == QDialog::Accepted)
        sendText(sumNotation(dialog.form().lower->text(), dialog.form().upper->text()));
}

// Shares the summation dialog with sum(); the wording of the result comes from productNotation().
void RyAnnotation3Properties::product()
{
    RyESummationWizard dialog;
    // Has to come before exec(), which does not return until the user has finished.
    dialog.setAsProduct();
    if (dialog.exec() == QDialog::Accepted)
        sendText(productNotation(dialog.form().lower->text(), dialog.form().upper->text()));
}

// Seeds its dialog from the editor, unlike the other slots here.
void RyAnnotation3Properties::scientific()
{
    RyEScientificNotationWizard dialog;
    // Taken before the dialog runs. The same string goes to scientificNotation() afterwards, next
    // to the decimal field, which the user may have changed meanwhile.
    const QString selection = m_ui.textEdit->textCursor().selection().toPlainText();
    const Ui_RyEScientificNotationWizard& form = dialog.form();
    // With nothing selected the string is empty and the field starts blank.
    form.decimal->setText(selection);
    if (dialog.exec() == QDialog::Accepted)
        sendText(scientificNotation(
            form.mantissa->text(), form.exponent->text(), form.decimal->text(), selection));
}
