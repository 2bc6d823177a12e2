/*
 * Builds the entry form of the integral dialog on a dialog the caller supplies. The member
 * pointers stay null until setupUi has run. retranslateUi writes the window title alone, so
 * repeating it after a language change leaves typed bounds as they are.
 */
#include "dialogs/Ui_RyEIntegralWizard.h"

#include "dialogs/EntryFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

void Ui_RyEIntegralWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyEIntegralWizard", 155, 204);
    auto* verticalLayout_2 = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout_2", true);
    auto* horizontalLayout = makeEntryLayout(new QHBoxLayout, "horizontalLayout");

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // The frame has no contents to give it width, so this minimum keeps the panel from collapsing
    // in a narrow dialog.
    frame->setMinimumSize(30, 0);
    frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(frame, 1);

    auto* verticalLayout = makeEntryLayout(new QVBoxLayout, "verticalLayout");
    upper = makeEntryField(dialog, "upper", 50, QSizePolicy::MinimumExpanding);
    lower = makeEntryField(dialog, "lower", 50, QSizePolicy::MinimumExpanding);
    verticalLayout->addWidget(upper);
    verticalLayout->addItem(makeVerticalSpacer());
    verticalLayout->addWidget(lower);
    horizontalLayout->addLayout(verticalLayout, 1);
    verticalLayout_2->addLayout(horizontalLayout);

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout_2->addWidget(buttonBox);
    retranslateUi(dialog);
    // By creation, focus would run upper, lower, OK; this makes it lower, upper, OK. The second
    // call builds on the place `upper` gets in the first.
    QWidget::setTabOrder(lower, upper);
    QWidget::setTabOrder(upper, buttonBox);
}

void Ui_RyEIntegralWizard::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyEIntegralWizard", "Integral"));
}
