/*
 * Builds the form shared by the page dialogs: a title list and a scrolling page stack above a row
 * of buttons. setupUi creates the widgets and stores them in the members, which are null until
 * then, calls retranslateUi for the texts and last connects OK and Cancel. The pages themselves
 * are added later by the dialog.
 */
#include "widgets/Ui_RyTreeProperties.h"

#include "widgets/ScreenFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

void Ui_RyTreeProperties::setupUi(QDialog* dialog)
{
    // A name the dialog has already been given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RyTreeProperties"));
    dialog->resize(640, 440);
    dialog->setSizeGripEnabled(true);

    auto* dialogLayout = new QVBoxLayout(dialog);
    auto* pagesLayout = new QHBoxLayout;
    tree = new QListWidget(dialog);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setMinimumWidth(150);
    tree->setMaximumWidth(250);
    tree->setDropIndicatorShown(false);
    tree->setAlternatingRowColors(false);
    pagesLayout->addWidget(tree);
    // The pages scroll where the screen is smaller than the largest of
    // them, so that the buttons below stay on it.
    pageScroller = new RyPageScroller(dialog);
    pageScroller->setObjectName(QStringLiteral("pageScroller"));
    QSizePolicy stretching(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The list has stretch 0, so extra width goes to the pages.
    stretching.setHorizontalStretch(1);
    pageScroller->setSizePolicy(stretching);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    stackedWidget = new QStackedWidget;
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    pageScroller->setWidget(stackedWidget);
    pagesLayout->addWidget(pageScroller);
    dialogLayout->addLayout(pagesLayout);

    auto* buttonsLayout = new QHBoxLayout;
    setAsDefault = new QPushButton(dialog);
    setAsDefault->setObjectName(QStringLiteral("setAsDefault"));
    // Push buttons in a dialog are auto-default unless told otherwise; switched off here and for
    // "Apply", so that Enter does not trigger either when it has the focus.
    setAsDefault->setAutoDefault(false);
    buttonsLayout->addWidget(setAsDefault);
    applyButton = new QPushButton(dialog);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    applyButton->setAutoDefault(false);
    buttonsLayout->addWidget(applyButton);
    buttonsLayout->addStretch();
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    buttonsLayout->addWidget(buttonBox);
    dialogLayout->addLayout(buttonsLayout);

    retranslateUi(dialog);
    // accept() and reject() are virtual, so a dialog's own overrides run although QDialog's are
    // named here.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_RyTreeProperties::retranslateUi(QDialog* dialog)
{
    // Replaces any title set earlier, so a dialog with its own title has to set it after this
    // call.
    dialog->setWindowTitle(QCoreApplication::translate("RyTreeProperties", "Dialog"));
    setAsDefault->setText(QCoreApplication::translate("RyTreeProperties", "Set As Default"));
    applyButton->setText(QCoreApplication::translate("RyTreeProperties", "Apply"));
}
