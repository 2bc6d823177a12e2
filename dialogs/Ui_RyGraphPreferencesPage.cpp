/*
 * Lays out a preferences form of three titled groups stacked vertically, each with its own form
 * layout of edits and check boxes. Three local helpers create the groups and rows, and setupUi
 * passes one form pointer between them, so the order of its calls decides which group a row lands
 * in. No values, ranges or validators are set here.
 */
#include "dialogs/Ui_RyGraphPreferencesPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// Stores the new label through the reference and returns the edit. The box passed in should be the
// one that owns the form, since it becomes the parent of both widgets.
QLineEdit* addEditRow(
    QFormLayout* form, QGroupBox* box, QLabel*& label, const char* labelName, const char* editName)
{
    label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QString::fromLatin1(editName));
    form->addRow(label, edit);
    return edit;
}

QCheckBox* addCheckRow(QFormLayout* form, QGroupBox* box, const char* name)
{
    auto* check = new QCheckBox(box);
    check->setObjectName(QString::fromLatin1(name));
    form->addRow(check);
    return check;
}

// Redirects the caller's form pointer to the layout of the new group. Rows added afterwards go
// there, and the previous group can no longer be reached through that pointer.
QGroupBox* addGroup(QVBoxLayout* layout, QWidget* page, const char* name, QFormLayout*& form)
{
    auto* box = new QGroupBox(page);
    box->setObjectName(QString::fromLatin1(name));
    form = new QFormLayout(box);
    layout->addWidget(box);
    return box;
}

} // namespace

void Ui_RyGraphPreferencesPage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("RyGraphPreferencesPage"));
    auto* layout = new QVBoxLayout(page);
    // Null only until the first addGroup call, which must come before any row is added.
    QFormLayout* form = nullptr;

    groupBox = addGroup(layout, page, "groupBox", form);
    shadeAcceptRegion = addCheckRow(form, groupBox, "shadeAcceptRegion");
    dotsDensity = addEditRow(form, groupBox, label, "label", "dotsDensity");

    groupBox_2 = addGroup(layout, page, "groupBox_2", form);
    keyZoomRatio = addEditRow(form, groupBox_2, label_2, "label_2", "keyZoomRatio");
    rightClickOnAxes = addCheckRow(form, groupBox_2, "rightClickOnAxes");
    joinDomainBreaks = addCheckRow(form, groupBox_2, "joinDomainBreaks");
    ukPolar = addCheckRow(form, groupBox_2, "ukPolar");

    groupBox_3 = addGroup(layout, page, "groupBox_3", form);
    domainSize = addEditRow(form, groupBox_3, label_3, "label_3", "domainSize");
    discontinuitySize = addEditRow(form, groupBox_3, label_4, "label_4", "discontinuitySize");
    vectorArrowSize = addEditRow(form, groupBox_3, label_5, "label_5", "vectorArrowSize");
    outOfRangeArrowSize = addEditRow(form, groupBox_3, label_6, "label_6", "outOfRangeArrowSize");
    // Takes up spare height below the groups, so they keep to the top when the page grows.
    layout->addStretch();

    retranslateUi(page);
}

// Needs setupUi to have run, and can be repeated after a language change because it creates
// nothing.
void Ui_RyGraphPreferencesPage::retranslateUi(QWidget* page)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyGraphPreferencesPage", text); };
    page->setWindowTitle(tr("Form"));
    groupBox->setTitle(tr("Half Planes"));
    shadeAcceptRegion->setText(tr("Shade Accept Region"));
    label->setText(tr("Dots Density"));
    groupBox_2->setTitle(tr("General"));
    label_2->setText(tr("Key Zoom Ratio"));
    rightClickOnAxes->setText(tr("Right Click on Axes"));
    joinDomainBreaks->setText(tr("Join Domain Breaks"));
    ukPolar->setText(tr("Restrict Polar to r >= 0 (UK)"));
    groupBox_3->setTitle(tr("Functions"));
    label_3->setText(tr("Domain Size"));
    label_4->setText(tr("Discontinuity Size"));
    label_5->setText(tr("Vector Arrow Size"));
    label_6->setText(tr("Out Of Range Arrow Size"));
}
