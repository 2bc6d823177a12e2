/*
 * Lays out an expression in square brackets with its two bounds beside it, much as it is written
 * on paper. setupUi nests the bracketed field and the column of bounds in one row, puts the OK
 * button below, sets the texts and finally fixes the tab order, which differs from the order of
 * creation.
 */
#include "dialogs/Ui_RyEBoundsWizard.h"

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

// The font is copied, enlarged and set again, so the family and style of the dialog are kept. The
// 60 points make the bracket taller than the field.
QLabel* bracketLabel(QDialog* dialog, const char* objectName)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(objectName));
    QFont font = label->font();
    font.setPointSize(60);
    label->setFont(font);
    return label;
}

} // namespace

void Ui_RyEBoundsWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyEBoundsWizard", 257, 148);
    auto* verticalLayout_2 = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout_2", true);
    auto* horizontalLayout_2 = makeEntryLayout(new QHBoxLayout, "horizontalLayout_2");

    auto* horizontalLayout = makeEntryLayout(new QHBoxLayout, "horizontalLayout");
    label = bracketLabel(dialog, "label");
    subject = makeEntryField(dialog, "subject");
    label_2 = bracketLabel(dialog, "label_2");
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(subject);
    horizontalLayout->addWidget(label_2);
    horizontalLayout_2->addLayout(horizontalLayout);

    auto* verticalLayout = makeEntryLayout(new QVBoxLayout, "verticalLayout");
    upper = makeEntryField(dialog, "upper", 50, QSizePolicy::Maximum);
    lower = makeEntryField(dialog, "lower", 50, QSizePolicy::Maximum);
    // A spacer above each bound pushes them apart, so that lower ends up at the foot of the
    // column.
    verticalLayout->addItem(makeVerticalSpacer());
    verticalLayout->addWidget(upper);
    verticalLayout->addItem(makeVerticalSpacer());
    verticalLayout->addWidget(lower);
    horizontalLayout_2->addLayout(verticalLayout);
    verticalLayout_2->addLayout(horizontalLayout_2);

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout_2->addWidget(buttonBox);
    retranslateUi(dialog);
    // The focus goes from subject to lower, upper and the button box, although upper was created
    // first. Each call starts from the widget the previous one placed, so the calls must stay in
    // this order.
    QWidget::setTabOrder(subject, lower);
    QWidget::setTabOrder(lower, upper);
    QWidget::setTabOrder(upper, buttonBox);
}

void Ui_RyEBoundsWizard::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyEBoundsWizard", text); };
    dialog->setWindowTitle(tr("RyEBoundsWizard"));
    label->setText(tr("["));
    label_2->setText(tr("]"));
}
