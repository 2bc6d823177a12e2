// The grid entry slots of the annotation editor: matrix, column vector and
// piecewise function.

#include "dialogs/GridNotation.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyEColumnVectorWizard.h"
#include "dialogs/RyEMatrixWizard.h"
#include "dialogs/RyEPDFWizard.h"

#include <QLineEdit>

// Collects the cells column by column: the outer index is the column, the inner one the row, so
// the cell at row 1, column 0 ends up in columns[0][1].
void RyAnnotation3Properties::matrix()
{
    RyEMatrixWizard wizard(nullptr);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // Created with one empty list per column, because columns[column] must exist before a cell can
    // be appended to it.
    QVector<QStringList> columns(Ui_RyEMatrixWizard::Columns);
    for (int column = 0; column < Ui_RyEMatrixWizard::Columns; ++column)
        for (int row = 0; row < Ui_RyEMatrixWizard::Rows; ++row)
            columns[column].append(wizard.ui.cell(row, column)->text());
    sendText(matrixNotation(columns, m_listSeparator));
}

void RyAnnotation3Properties::columnVector()
{
    RyEColumnVectorWizard wizard(nullptr);
    if (wizard.exec() != QDialog::Accepted)
        return;
    QStringList cells;
    for (int row = 0; row < Ui_RyEColumnVectorWizard::Rows; ++row)
        cells.append(wizard.ui.cell(row)->text());
    sendText(columnVectorNotation(cells, m_listSeparator));
}

// Builds two parallel lists: entry i of functions belongs to entry i of domains. Blank pieces are
// appended too, which keeps the indexes matched.
void RyAnnotation3Properties::PDF()
{
    RyEPDFWizard wizard(nullptr);
    if (wizard.exec() != QDialog::Accepted)
        return;
    QStringList functions;
    QStringList domains;
    for (int piece = 0; piece < Ui_RyEPDFWizard::Pieces; ++piece) {
        functions.append(wizard.ui.function(piece)->text());
        domains.append(wizard.ui.domain(piece)->text());
    }
    sendText(piecewiseNotation(functions, domains, m_listSeparator));
}

// Forwards to gridCell() with the dialog's list separator, the same one the three slots above hand
// to their notation functions.
QString RyAnnotation3Properties::_m(QString val, bool addSep)
{
    return gridCell(val, m_listSeparator, addSep);
}
