/*
 * Builds the dialog as a single column inside an outer layout and fills it with text templates.
 * setupUi creates the widgets from top to bottom, since the order of the addWidget calls is the
 * order on screen, and calls retranslateUi at the end. Several texts contain numbered places that
 * still have to be filled before the dialog is shown.
 */
#include "app/Ui_RyUpdateAvailableDlg.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_RyUpdateAvailableDlg::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyUpdateAvailableDlg"));
    dialog->resize(291, 223);
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    // Makes a named, centred label but does not add it to a layout, so each caller can adjust the
    // font first and chooses the position. The label declared inside is a local variable, not the
    // member of the same name.
    const auto centredLabel = [dialog](const char* name) {
        auto* label = new QLabel(dialog);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    label = centredLabel("label");
    QFont heading(QStringLiteral("Arial"), 21);
    heading.setBold(true);
    label->setFont(heading);
    verticalLayout->addWidget(label);
    newVersion = centredLabel("newVersion");
    verticalLayout->addWidget(newVersion);
    versionCompare = centredLabel("versionCompare");
    // Derived from the label's own font, so only the weight differs from the line above; the
    // heading and the two buttons name their font family outright.
    QFont bold = versionCompare->font();
    bold.setBold(true);
    versionCompare->setFont(bold);
    verticalLayout->addWidget(versionCompare);
    // This spacer and the one below the reminder both expand vertically, so extra height opens
    // around the button group and the texts keep their natural height.
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    const QFont buttonFont(QStringLiteral("Arial"), 14);
    download = new QPushButton(dialog);
    download->setObjectName(QStringLiteral("download"));
    download->setFont(buttonFont);
    verticalLayout->addWidget(download);
    whatsNew = new QPushButton(dialog);
    whatsNew->setObjectName(QStringLiteral("whatsNew"));
    whatsNew->setFont(buttonFont);
    verticalLayout->addWidget(whatsNew);
    closeFirst = centredLabel("closeFirst");
    verticalLayout->addWidget(closeFirst);
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    OK = new QPushButton(dialog);
    OK->setObjectName(QStringLiteral("OK"));
    verticalLayout->addWidget(OK);
    verticalLayout_2->addLayout(verticalLayout);

    retranslateUi(dialog);
}

// Each call puts the raw templates back, so the places must be filled again after it.
void Ui_RyUpdateAvailableDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyUpdateAvailableDlg", "Update Available"));
    label->setText(QCoreApplication::translate("RyUpdateAvailableDlg", "Update Available"));
    newVersion->setText(QCoreApplication::translate(
        "RyUpdateAvailableDlg", "A new version of %1 is available for download."));
    // Filled with 6, 0, 6 and 1 in that order, the line reads "Current Version 6.0   -  New
    // Version  6.1".
    versionCompare->setText(
        QCoreApplication::translate("RyUpdateAvailableDlg", "Current Version %1.%2   -  New Version  %3.%4"));
    download->setText(QCoreApplication::translate("RyUpdateAvailableDlg", "Download %1"));
    whatsNew->setText(QCoreApplication::translate("RyUpdateAvailableDlg", "What's New?"));
    closeFirst->setText(QCoreApplication::translate(
        "RyUpdateAvailableDlg", "Close %1 BEFORE installing downloaded updates."));
    OK->setText(QCoreApplication::translate("RyUpdateAvailableDlg", "OK"));
}
