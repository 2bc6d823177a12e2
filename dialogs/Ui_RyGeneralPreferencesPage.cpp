/*
 * Lays out a preferences form of four labelled combo boxes and one check box, then sets the texts.
 * The combo boxes get no entries here, so whoever uses the form has to fill them.
 */
#include "dialogs/Ui_RyGeneralPreferencesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

void Ui_RyGeneralPreferencesPage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("RyGeneralPreferencesPage"));
    auto* form = new QFormLayout(page);
    // Creates one label and box pair: the label is stored through the reference, the box is
    // returned for the caller to store. Rows appear in call order.
    auto addRow = [&](QLabel*& rowLabel, const char* labelName, const char* boxName) {
        rowLabel = new QLabel(page);
        rowLabel->setObjectName(QString::fromLatin1(labelName));
        auto* box = new QComboBox(page);
        box->setObjectName(QString::fromLatin1(boxName));
        form->addRow(rowLabel, box);
        return box;
    };
    copyResolution = addRow(label, "label", "copyResolution");
    exportResolution = addRow(label_2, "label_2", "exportResolution");
    oleResolution = addRow(label_3, "label_3", "oleResolution");
    transparentPNG = new QCheckBox(page);
    transparentPNG->setObjectName(QStringLiteral("transparentPNG"));
    // Given a single widget, addRow lets it span both columns.
    form->addRow(transparentPNG);
    viewZoom = addRow(label_4, "label_4", "viewZoom");
    // Comes last because it dereferences the labels and check box created above.
    retranslateUi(page);
}

void Ui_RyGeneralPreferencesPage::retranslateUi(QWidget* page)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyGeneralPreferencesPage", text); };
    page->setWindowTitle(tr("Bitmap Resolutions"));
    label->setText(tr("Clipboard Images"));
    label_2->setText(tr("Save As BMP/PNG"));
    label_3->setText(tr("Inserted Object"));
    transparentPNG->setText(tr("Transparent PNG"));
    label_4->setText(tr("View Zoom"));
}
