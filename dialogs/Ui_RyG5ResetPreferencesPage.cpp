/*
 * Builds a small preferences page with a captioned reset button and a button for editing the
 * configuration file. No signals are connected here, so the user of the form has to attach the
 * actions.
 */
#include "dialogs/Ui_RyG5ResetPreferencesPage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

void Ui_ryg5resetpreferencespage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("ryg5resetpreferencespage"));
    auto* layout = new QGridLayout(page);
    label = new QLabel(page);
    label->setObjectName(QStringLiteral("label"));
    reset = new QPushButton(page);
    reset->setObjectName(QStringLiteral("reset"));
    editConfig = new QPushButton(page);
    editConfig->setObjectName(QStringLiteral("editConfig"));
    layout->addWidget(label, 0, 0);
    layout->addWidget(reset, 0, 1);
    layout->addWidget(editConfig, 1, 0, 1, 2);
    // Row 2 and column 2 hold no widgets; as the only ones with stretch they absorb spare space
    // and keep the controls at the top left.
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
    retranslateUi(page);
}

void Ui_ryg5resetpreferencespage::retranslateUi(QWidget* page)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ryg5resetpreferencespage", text); };
    page->setWindowTitle(tr("ryg5resetpreferencespage"));
    label->setText(tr("Reset All Options"));
    reset->setText(tr("Reset"));
    editConfig->setText(tr("Edit Configuration File"));
}
