/*
 * Puts a check in front of OK: accept() asks refusedField() first, then either leads the user to
 * that field or hands over to acceptFields().
 */
#include "widgets/RyFieldsDialog.h"

#include "widgets/RefusedFields.h"
#include "widgets/ScreenFit.h"

#include <QLineEdit>
#include <QToolTip>

QLineEdit* RyFieldsDialog::refusedField() const
{
    return firstRefusedField(this);
}

void RyFieldsDialog::accept()
{
    if (QLineEdit* field = refusedField()) {
        // Comes before setFocus(), since a field on a hidden page takes no keyboard focus until it
        // is shown.
        showField(field);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        // Why OK did nothing, where the eye already is.
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), fieldRefusal(field), field);
        return;
    }
    acceptFields();
}

void RyFieldsDialog::acceptFields()
{
    QDialog::accept();
}

void RyFieldsDialog::showField(QLineEdit*) { }

void RyFieldsDialog::showEvent(QShowEvent* event)
{
    fitToScreen(this);
    QDialog::showEvent(event);
}
