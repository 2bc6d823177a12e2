/*
 * Builds the form for a function defined in pieces, with a heading row above pairs of entry cells.
 * A table of member pointers maps a piece and a column to the named field, so setupUi can fill the
 * members in a loop and the two accessors can read them back. The accessors return null before
 * setupUi has run.
 */
#include "dialogs/Ui_RyEPDFWizard.h"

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

using Cell = QLineEdit* Ui_RyEPDFWizard::*;

// Column 0 the functions, column 1 their domains.
// clang-format off
const Cell Cells[Ui_RyEPDFWizard::Pieces][2] = {
    { &Ui_RyEPDFWizard::f1, &Ui_RyEPDFWizard::f1_2 },
    { &Ui_RyEPDFWizard::f2, &Ui_RyEPDFWizard::f2_2 },
    { &Ui_RyEPDFWizard::f3, &Ui_RyEPDFWizard::f3_2 },
    { &Ui_RyEPDFWizard::f4, &Ui_RyEPDFWizard::f4_2 },
    { &Ui_RyEPDFWizard::f5, &Ui_RyEPDFWizard::f5_2 },
};
// clang-format on

} // namespace

// Piece numbers start at 0 while the member names start at 1, so function(0) is `f1`. The index is
// not checked and must be below Pieces.
QLineEdit* Ui_RyEPDFWizard::function(int piece) const
{
    return this->*Cells[piece][0];
}

QLineEdit* Ui_RyEPDFWizard::domain(int piece) const
{
    return this->*Cells[piece][1];
}

void Ui_RyEPDFWizard::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RyEPDFWizard"));
    dialog->resize(334, 198);
    verticalLayout = gridEntryTopLayout(dialog, "verticalLayout");
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 0, 1, 1);
    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 0, 1, 1, 1);

    // `previous` carries the cell just made into the next call, going from a function to its
    // domain and then to the next piece: f1, f1_2, f2 and so on up to f5_2.
    QWidget* previous = nullptr;
    for (int piece = 0; piece < Pieces; ++piece)
        for (int column = 0; column < 2; ++column) {
            // Piece 4 gives "f5" and "f5_2", placed in grid row 5 because row 0 holds the
            // headings.
            const QString name
                = column == 0 ? QStringLiteral("f%1").arg(piece + 1) : QStringLiteral("f%1_2").arg(piece + 1);
            QLineEdit* edit = gridEntryCell(dialog, name, previous, false);
            this->*Cells[piece][column] = edit;
            gridLayout->addWidget(edit, piece + 1, column, 1, 1);
            previous = edit;
        }
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(gridEntrySpacer());
    buttonBox = gridEntryButtonBox(dialog, verticalLayout, previous);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_RyEPDFWizard::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyEPDFWizard", "Piecewise Defined Function"));
    label->setText(QCoreApplication::translate("RyEPDFWizard", "Functions"));
    label_2->setText(QCoreApplication::translate("RyEPDFWizard", "Domains"));
}
