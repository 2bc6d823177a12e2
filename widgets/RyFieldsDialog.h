#pragma once

#include <QDialog>

class QLineEdit;

// A dialog with typed fields that mark what they refuse (RefusedFields.h).
// It opens within the free area of its screen (fitToScreen), however small.
// OK applies the dialog only when no field it would apply is marked: with
// one, the dialog stays open, shows that field with the focus in it and
// applies nothing, so that no change of the dialog is taken without the
// others.
class RyFieldsDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // The first field OK would apply that is marked; null when none is.
    virtual QLineEdit* refusedField() const;

public slots:
    // The check above, then acceptFields().
    void accept() final;

protected:
    // What OK applies; it closes the dialog with Accepted (QDialog::accept)
    // last. Base: only that.
    virtual void acceptFields();
    // Brings `field` into view before it takes the focus. Base: nothing.
    virtual void showField(QLineEdit* field);
    void showEvent(QShowEvent* event) override;
};
