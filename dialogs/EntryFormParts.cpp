/*
 * Builds the pieces of a dialog form one at a time and hands each back to the caller. Nothing here
 * puts a field, button box or spacer into a layout or connects a signal, so the caller does both.
 */
#include "dialogs/EntryFormParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSpacerItem>

void startEntryForm(QDialog* dialog, const char* objectName, int width, int height)
{
    // A name given to the dialog before the call is kept, while the size is set either way.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(objectName));
    dialog->resize(width, height);
}

QBoxLayout* makeEntryLayout(QBoxLayout* layout, const char* objectName, bool margins)
{
    layout->setObjectName(QLatin1String(objectName));
    layout->setSpacing(6);
    if (margins)
        layout->setContentsMargins(11, 11, 11, 11);
    return layout;
}

QDialogButtonBox* makeOkOnlyButtonBox(QWidget* parent)
{
    auto* buttonBox = new QDialogButtonBox(parent);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    return buttonBox;
}

QLineEdit* makeEntryField(QWidget* parent, const char* objectName, int maximumWidth,
    QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setSizePolicy(horizontal, vertical);
    // Passing 0 on to Qt would squeeze the field to no width at all, so 0 and negative values
    // leave Qt's own maximum in force.
    if (maximumWidth > 0)
        field->setMaximumWidth(maximumWidth);
    return field;
}

QSpacerItem* makeHorizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* makeVerticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}
