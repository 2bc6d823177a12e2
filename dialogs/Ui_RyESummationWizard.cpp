/*
 * Builds the form with two bounds above and below a large sign, each bound centred in a row of its
 * own. setupUi creates the widgets, and retranslateUi supplies the sign and the starting bounds
 * along with the title.
 */
#include "dialogs/Ui_RyESummationWizard.h"

#include "dialogs/EntryFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// A row of the field between two spacers.
QHBoxLayout* centredRow(const char* objectName, QLineEdit* field)
{
    // The cast back holds because a QHBoxLayout goes in. The row has no parent yet; the caller's
    // addLayout() takes ownership.
    auto* row = static_cast<QHBoxLayout*>(makeEntryLayout(new QHBoxLayout, objectName));
    row->addItem(makeHorizontalSpacer());
    row->addWidget(field);
    row->addItem(makeHorizontalSpacer());
    return row;
}

} // namespace

void Ui_RyESummationWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyESummationWizard", 147, 202);
    auto* verticalLayout = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout", true);

    upper = makeEntryField(dialog, "upper", 50);
    verticalLayout->addLayout(centredRow("horizontalLayout", upper));

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    QFont font(QStringLiteral("Symbol"));
    font.setPointSize(60);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label);

    lower = makeEntryField(dialog, "lower", 50);
    verticalLayout->addLayout(centredRow("horizontalLayout_2", lower));

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout->addWidget(buttonBox);
    retranslateUi(dialog);
    // Focus starts at the lower bound, although `upper` was created first.
    QWidget::setTabOrder(lower, upper);
    QWidget::setTabOrder(upper, buttonBox);
}

void Ui_RyESummationWizard::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyESummationWizard", text); };
    dialog->setWindowTitle(tr("Sum"));
    // The bounds and the sign are reset on each call, so a caller with other values must set them
    // afterwards.
    upper->setText(tr("10"));
    label->setText(tr("S"));
    lower->setText(tr("i=1"));
}
