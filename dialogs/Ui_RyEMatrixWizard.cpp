/*
 * Builds the matrix form and gives access to its cells by row and column. A constant table of
 * member pointers ties each grid position to its named member, and both setupUi and cell() go
 * through it. setupUi has to run first, since cell() returns null and retranslateUi has no labels
 * to write to until then.
 */
#include "dialogs/Ui_RyEMatrixWizard.h"

#include "dialogs/GridEntryForms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

using Cell = QLineEdit* Ui_RyEMatrixWizard::*;

// clang-format off
const Cell Cells[Ui_RyEMatrixWizard::Rows][Ui_RyEMatrixWizard::Columns] = {
        { &Ui_RyEMatrixWizard::c00, &Ui_RyEMatrixWizard::c01, &Ui_RyEMatrixWizard::c02, &Ui_RyEMatrixWizard::c03, &Ui_RyEMatrixWizard::c04, &Ui_RyEMatrixWizard::c05, &Ui_RyEMatrixWizard::c06, &Ui_RyEMatrixWizard::c07 },
        { &Ui_RyEMatrixWizard::c10, &Ui_RyEMatrixWizard::c11, &Ui_RyEMatrixWizard::c12, &Ui_RyEMatrixWizard::c13, &Ui_RyEMatrixWizard::c14, &Ui_RyEMatrixWizard::c15, &Ui_RyEMatrixWizard::c16, &Ui_RyEMatrixWizard::c17 },
        { &Ui_RyEMatrixWizard::c20, &Ui_RyEMatrixWizard::c21, &Ui_RyEMatrixWizard::c22, &Ui_RyEMatrixWizard::c23, &Ui_RyEMatrixWizard::c24, &Ui_RyEMatrixWizard::c25, &Ui_RyEMatrixWizard::c26, &Ui_RyEMatrixWizard::c27 },
        { &Ui_RyEMatrixWizard::c30, &Ui_RyEMatrixWizard::c31, &Ui_RyEMatrixWizard::c32, &Ui_RyEMatrixWizard::c33, &Ui_RyEMatrixWizard::c34, &Ui_RyEMatrixWizard::c35, &Ui_RyEMatrixWizard::c36, &Ui_RyEMatrixWizard::c37 },
        { &Ui_RyEMatrixWizard::c40, &Ui_RyEMatrixWizard::c41, &Ui_RyEMatrixWizard::c42, &Ui_RyEMatrixWizard::c43, &Ui_RyEMatrixWizard::c44, &Ui_RyEMatrixWizard::c45, &Ui_RyEMatrixWizard::c46, &Ui_RyEMatrixWizard::c47 },
        { &Ui_RyEMatrixWizard::c50, &Ui_RyEMatrixWizard::c51, &Ui_RyEMatrixWizard::c52, &Ui_RyEMatrixWizard::c53, &Ui_RyEMatrixWizard::c54, &Ui_RyEMatrixWizard::c55, &Ui_RyEMatrixWizard::c56, &Ui_RyEMatrixWizard::c57 },
        { &Ui_RyEMatrixWizard::c60, &Ui_RyEMatrixWizard::c61, &Ui_RyEMatrixWizard::c62, &Ui_RyEMatrixWizard::c63, &Ui_RyEMatrixWizard::c64, &Ui_RyEMatrixWizard::c65, &Ui_RyEMatrixWizard::c66, &Ui_RyEMatrixWizard::c67 }
};
// clang-format on

} // namespace

// Looks the member up in the table and reads it from this object: cell(2, 5) yields `c25`. The
// indices go straight into the array without a check, so they must lie within Rows and Columns.
QLineEdit* Ui_RyEMatrixWizard::cell(int row, int column) const
{
    return this->*Cells[row][column];
}

void Ui_RyEMatrixWizard::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RyEMatrixWizard"));
    dialog->resize(632, 300);
    verticalLayout_2 = gridEntryTopLayout(dialog, "verticalLayout_2");
    verticalLayout = gridEntryColumn("verticalLayout");
    for (int spacer = 0; spacer < 3; ++spacer)
        verticalLayout->addItem(gridEntrySpacer());
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    QWidget* previous = nullptr;
    // Runs row by row, so `previous` is null for c00, c07 when c10 is made, and c67 once the loops
    // end; that last cell is then handed to the button box.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            // For row 2 and column 5 the first arg() gives "c2%2" and the second "c25", the name
            // of the member stored below. Both numbers are single digits, which keeps the names
            // distinct.
            QLineEdit* edit
                = gridEntryCell(dialog, QStringLiteral("c%1%2").arg(row).arg(column), previous, true);
            this->*Cells[row][column] = edit;
            gridLayout->addWidget(edit, row, column, 1, 1);
            previous = edit;
        }
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(gridEntrySpacer());
    // `label` and `label_2` receive their widgets from this call, so it must come before
    // retranslateUi.
    horizontalLayout = gridEntryBracketRow(dialog, verticalLayout, label, label_2);
    verticalLayout_2->addLayout(horizontalLayout);
    buttonBox = gridEntryButtonBox(dialog, verticalLayout_2, previous);

    retranslateUi(dialog);
    // Matches slots named on_<object>_<signal> against the dialog's children, so the children must
    // exist and carry their object names by now.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_RyEMatrixWizard::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyEMatrixWizard", "Matrix"));
    label->setText(QCoreApplication::translate("RyEMatrixWizard", "["));
    label_2->setText(QCoreApplication::translate("RyEMatrixWizard", "]"));
}
