/*
 * Builds a form that takes a number either as mantissa and exponent or as a plain decimal. Both
 * ways of entry are visible together, and nothing here links or clears the fields. setupUi creates
 * the labels without text, and retranslateUi fills them in.
 */
#include "dialogs/Ui_RyEScientificNotationWizard.h"

#include "dialogs/EntryFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void Ui_RyEScientificNotationWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyEScientificNotationWizard", 204, 134);
    auto* verticalLayout_2 = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout_2", true);

    auto* horizontalLayout = makeEntryLayout(new QHBoxLayout, "horizontalLayout");
    mantissa = makeEntryField(dialog, "mantissa", 70, QSizePolicy::Maximum);
    horizontalLayout->addWidget(mantissa);
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    // Starts from the label's own font, so the family and style stay as they were and just the
    // size changes.
    QFont font = label->font();
    font.setPointSize(25);
    label->setFont(font);
    horizontalLayout->addWidget(label);
    // The spacer under the exponent raises it like a power.
    auto* verticalLayout = makeEntryLayout(new QVBoxLayout, "verticalLayout");
    // Made after `mantissa` and before `decimal`; with no tab order set, focus moves through the
    // fields in that order and ends at OK.
    exponent = makeEntryField(dialog, "exponent", 50, QSizePolicy::Maximum);
    verticalLayout->addWidget(exponent);
    verticalLayout->addItem(makeVerticalSpacer());
    horizontalLayout->addLayout(verticalLayout);
    verticalLayout_2->addLayout(horizontalLayout);

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(label_2);
    decimal = makeEntryField(dialog, "decimal");
    verticalLayout_2->addWidget(decimal);

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout_2->addWidget(buttonBox);
    retranslateUi(dialog);
}

void Ui_RyEScientificNotationWizard::retranslateUi(QDialog* dialog)
{
    auto tr
        = [](const char* text) { return QCoreApplication::translate("RyEScientificNotationWizard", text); };
    dialog->setWindowTitle(tr("Scientific Notation"));
    // The multiplication sign belongs to the source text, so a translation has to be keyed on the
    // whole string including it.
    label->setText(tr("\u00d7 10"));
    label_2->setText(tr("or enter the number as a decimal"));
}
