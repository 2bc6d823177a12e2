/*
 * Builds the about box on a dialog handed in by the caller and then sets its translatable texts.
 * setupUi must run first, because it creates the OK button that retranslateUi writes to. The icon
 * label and the version label get neither a picture nor a text here, so whoever uses the form has
 * to fill them.
 */
#include "app/Ui_RyAboutDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

void Ui_RyAboutDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyAboutDialog"));
    auto* grid = new QGridLayout(dialog);

    icon = new QLabel(dialog);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setMinimumSize(32, 32);
    icon->setMaximumSize(48, 48);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(icon, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    product = new QLabel(dialog);
    product->setObjectName(QStringLiteral("product"));
    QFont font(QStringLiteral("Arial"), 17);
    font.setBold(true);
    font.setWeight(75);
    product->setFont(font);
    // The palette is a copy, so the colours take effect only when setPalette hands it back. Each
    // role is set per colour group, which keeps the line green in an inactive window and grey only
    // when the label is disabled.
    QPalette palette = product->palette();
    const QColor green(20, 132, 3);
    const QColor grey(120, 120, 120);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
        palette.setColor(QPalette::Active, role, green);
        palette.setColor(QPalette::Inactive, role, green);
        palette.setColor(QPalette::Disabled, role, grey);
    }
    product->setPalette(palette);
    grid->addWidget(product, 0, 1, Qt::AlignLeft | Qt::AlignTop);

    auto* buttons = new QHBoxLayout();
    // The expanding spacer takes the spare width and so pushes OK to the right edge.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ok = new QPushButton(dialog);
    ok->setObjectName(QStringLiteral("ok"));
    buttons->addWidget(ok);
    // One row high and two columns wide, so the button row runs under both the icon and the
    // version line.
    grid->addLayout(buttons, 1, 0, 1, 2);

    retranslateUi(dialog);
}

void Ui_RyAboutDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RyAboutDialog", "About"));
    ok->setText(QCoreApplication::translate("RyAboutDialog", "OK"));
}
