/*
 * Creates the seven cells in a loop and reaches them by row number through a table of member
 * pointers, which setupUi uses for storing and cell() for reading.
 */
#include "dialogs/Ui_RyEColumnVectorWizard.h"

#include "dialogs/GridEntryForms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

using Cell = QLineEdit* Ui_RyEColumnVectorWizard::*;

// Entry i is the member for row i, so the order must run from top to bottom. Changing Rows calls
// for a matching member and entry.
const Cell Cells[Ui_RyEColumnVectorWizard::Rows] = { &Ui_RyEColumnVectorWizard::c00,
    &Ui_RyEColumnVectorWizard::c10, &Ui_RyEColumnVectorWizard::c20, &Ui_RyEColumnVectorWizard::c30,
    &Ui_RyEColumnVectorWizard::c40, &Ui_RyEColumnVectorWizard::c50, &Ui_RyEColumnVectorWizard::c60 };

} // namespace

// The index is used unchecked, so row must be 0 to 6; before setupUi the result is null.
QLineEdit* Ui_RyEColumnVectorWizard::cell(int row) const
{
    return this->*Cells[row];
}

void Ui_RyEColumnVectorWizard::setupUi(QDialog* dialog)
{
    // A name already given by the caller is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RyEColumnVectorWizard"));
    dialog->resize(238, 290);
    verticalLayout_2 = gridEntryTopLayout(dialog, "verticalLayout_2");
    verticalLayout = gridEntryColumn("verticalLayout");
    verticalLayout->addItem(gridEntrySpacer());
    QWidget* previous = nullptr;
    for (int row = 0; row < Rows; ++row) {
        // Row 3 gives "c3" plus "0", hence "c30". previous is null for the first cell and c60
        // after the loop.
        QLineEdit* edit
            = gridEntryCell(dialog, QStringLiteral("c%1").arg(row) + QLatin1Char('0'), previous, true);
        this->*Cells[row] = edit;
        verticalLayout->addWidget(edit);
        previous = edit;
    }
    horizontalLayout = gridEntryBracketRow(dialog, verticalLayout, label, label_2);
    verticalLayout_2->addLayout(horizontalLayout);
    buttonBox = gridEntryButtonBox(dialog, verticalLayout_2, previous);

    retranslateUi(dialog);
    // Matches slots of the dialog called on_<object name>_<signal> to its children, so it has to
    // follow the naming of the widgets.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_RyEColumnVectorWizard::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyEColumnVectorWizard", "Column Vector"));
    label->setText(QCoreApplication::translate("RyEColumnVectorWizard", "("));
    label_2->setText(QCoreApplication::translate("RyEColumnVectorWizard", ")"));
}
