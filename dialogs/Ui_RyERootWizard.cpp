/*
 * Builds the nth-root form, with two fields set diagonally in a grid inside a group box. Spacers
 * in the other grid cells hold the fields apart. retranslateUi needs `groupBox`, so setupUi calls
 * it after creating the widgets.
 */
#include "dialogs/Ui_RyERootWizard.h"

#include "dialogs/EntryFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

void Ui_RyERootWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyERootWizard", 206, 225);
    auto* verticalLayout = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout", true);

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // No tab order is set, so focus follows creation: `root` is made before `subject`, and the
    // button box last.
    root = makeEntryField(groupBox, "root");
    subject = makeEntryField(groupBox, "subject");
    // `root` sits at row 1, column 0 and `subject` at row 3, column 3. The spacers in rows 0, 2
    // and 4 and in columns 1 and 2 keep space around and between them.
    gridLayout->addItem(makeVerticalSpacer(), 0, 0);
    gridLayout->addWidget(root, 1, 0);
    gridLayout->addItem(makeHorizontalSpacer(), 1, 1);
    gridLayout->addItem(makeHorizontalSpacer(), 1, 2);
    gridLayout->addItem(makeHorizontalSpacer(), 1, 3);
    gridLayout->addItem(makeVerticalSpacer(), 2, 0);
    gridLayout->addItem(makeHorizontalSpacer(), 3, 0);
    gridLayout->addWidget(subject, 3, 3);
    gridLayout->addItem(makeVerticalSpacer(), 4, 3);
    verticalLayout->addWidget(groupBox);

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout->addWidget(buttonBox);
    retranslateUi(dialog);
}

void Ui_RyERootWizard::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyERootWizard", "nth Root"));
    groupBox->setTitle(QString());
}
