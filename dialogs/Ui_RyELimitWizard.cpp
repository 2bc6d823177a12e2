/*
 * Builds the limit dialog's form by nesting a row of two fields in a group box on the caller's
 * dialog. setupUi stores the widgets in the members and then calls retranslateUi. That method
 * dereferences `groupBox`, so it cannot run before setupUi.
 */
#include "dialogs/Ui_RyELimitWizard.h"

#include "dialogs/EntryFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

void Ui_RyELimitWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyELimitWizard", 244, 144);
    auto* verticalLayout = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout", true);

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* verticalLayout_2 = makeEntryLayout(new QVBoxLayout(groupBox), "verticalLayout_2", true);
    // Placed ahead of the row, the spacer holds the fields below the space where the sign is
    // painted.
    verticalLayout_2->addItem(makeVerticalSpacer());
    auto* horizontalLayout = makeEntryLayout(new QHBoxLayout, "horizontalLayout");
    variable = makeEntryField(groupBox, "variable", 60, QSizePolicy::Maximum);
    limit = makeEntryField(groupBox, "limit", 60, QSizePolicy::Maximum);
    horizontalLayout->addWidget(variable);
    horizontalLayout->addItem(makeHorizontalSpacer());
    horizontalLayout->addItem(makeHorizontalSpacer());
    horizontalLayout->addItem(makeHorizontalSpacer());
    horizontalLayout->addWidget(limit);
    // Items 0 and 4 are the fields, items 1 to 3 the spacers. Equal stretch on the spacers alone
    // sends spare width into the gap.
    for (int item = 1; item <= 3; ++item)
        horizontalLayout->setStretch(item, 1);
    verticalLayout_2->addLayout(horizontalLayout);
    verticalLayout->addWidget(groupBox);

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout->addWidget(buttonBox);
    retranslateUi(dialog);
    QWidget::setTabOrder(variable, limit);
    QWidget::setTabOrder(limit, buttonBox);
}

void Ui_RyELimitWizard::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyELimitWizard", "Limit"));
    groupBox->setTitle(QString());
}
