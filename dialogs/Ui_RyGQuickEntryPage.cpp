/*
 * Builds the widgets and nested layouts of a quick entry form for a function and two axes, then
 * gives them their texts. setupUi runs once per page, stores each widget that is needed later in a
 * public member, and finishes by calling retranslateUi, which writes through those members and so
 * can't come first. The shading, curve and angle parts build their own widgets, and are handed the
 * same translation context so that their texts are looked up with the rest.
 */
#include "dialogs/Ui_RyGQuickEntryPage.h"

#include "dialogs/FunctionFormParts.h"
#include "dialogs/QuickEntryForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

QPushButton* presetButton(QWidget* parent, QHBoxLayout* row, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(35, 35);
    // Inside a dialog a QPushButton is auto-default unless told otherwise, and Enter typed in one
    // of the axis edits could then press a preset.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

void Ui_RyGQuickEntryPage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("RyGQuickEntryPage"));
    auto* layout = new QVBoxLayout(page);
    addFunctionTextRows(page, layout, functionEntry, equationwidget);

    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    AxesGroup = new QGroupBox(page);
    AxesGroup->setObjectName(QStringLiteral("AxesGroup"));
    auto* axes = new QHBoxLayout(AxesGroup);
    auto* preview = new QGridLayout;
    horizontalSlider = makeRatioSlider(AxesGroup, "horizontalSlider", Qt::Horizontal);
    horizontalSlider->setFixedWidth(120);
    verticalSlider = makeRatioSlider(AxesGroup, "verticalSlider", Qt::Vertical);
    verticalSlider->setFixedHeight(120);
    axeswidget = makePreviewPlace(AxesGroup, "axeswidget");
    // Equal maximum and minimum pin the preview at 120 by 120, matching the slider lengths set
    // above, so each slider runs along a whole edge. Change the sizes together.
    axeswidget->setMaximumSize(120, 120);
    axeswidget->setMinimumSize(120, 120);
    // Cell (0, 0) stays empty, which puts one slider directly above the preview and the other
    // directly to its left.
    preview->addWidget(horizontalSlider, 0, 1);
    preview->addWidget(verticalSlider, 1, 0);
    preview->addWidget(axeswidget, 1, 1);
    axes->addLayout(preview);
    auto* edits = new QVBoxLayout;
    auto* rows = new QFormLayout;
    // The label comes back through the reference argument and the edit as the result. The y rows
    // come first, so label and label_2 belong to y; the texts in retranslateUi rely on this
    // pairing.
    yAxis = addAxisRow(AxesGroup, rows, label, "label", "yAxis");
    yMax = addAxisRow(AxesGroup, rows, label_2, "label_2", "yMax");
    xAxis = addAxisRow(AxesGroup, rows, label_3, "label_3", "xAxis");
    xMax = addAxisRow(AxesGroup, rows, label_4, "label_4", "xMax");
    edits->addLayout(rows);
    auto* presets = new QHBoxLayout;
    freeAxesButton = presetButton(AxesGroup, presets, "freeAxesButton");
    squareAxesButton = presetButton(AxesGroup, presets, "squareAxesButton");
    trigAxesButton = presetButton(AxesGroup, presets, "trigAxesButton");
    presets->addStretch();
    edits->addLayout(presets);
    axes->addLayout(edits);
    left->addWidget(AxesGroup);
    left->addWidget(shading.build(page));
    lower->addLayout(left);

    auto* right = new QVBoxLayout;
    FunctionGroup = new QGroupBox(page);
    FunctionGroup->setObjectName(QStringLiteral("FunctionGroup"));
    auto* functionLayout = new QVBoxLayout(FunctionGroup);
    // This part returns a bare layout, unlike shading and angle, whose build results are added as
    // widgets. That is why its group box is created and titled here.
    functionLayout->addLayout(curve.build(FunctionGroup));
    right->addWidget(FunctionGroup);
    right->addWidget(angle.build(page));
    findExactValues = makeRightToLeftCheck(page, "findExactValues");
    right->addWidget(findExactValues);
    ShowGrid = makeRightToLeftCheck(page, "ShowGrid");
    right->addWidget(ShowGrid);
    right->addStretch();
    lower->addLayout(right);
    layout->addLayout(lower);

    retranslateUi(page);
}

// Only sets texts, so it can be called again after a language change without rebuilding the form.
void Ui_RyGQuickEntryPage::retranslateUi(QWidget* page)
{
    const char* context = "RyGQuickEntryPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyGQuickEntryPage"));
    AxesGroup->setTitle(tr("Axes"));
    label->setText(tr("y Axis"));
    label_2->setText(tr("y Max"));
    label_3->setText(tr("x Axis"));
    label_4->setText(tr("x Max"));
    horizontalSlider->setToolTip(tr("x Axis"));
    verticalSlider->setToolTip(tr("y Axis"));
    shading.retranslate(context);
    FunctionGroup->setTitle(tr("Selected Function"));
    curve.retranslate(context);
    angle.retranslate(context);
    findExactValues->setText(tr("Find Exact Values"));
    ShowGrid->setText(tr("Show Grid"));
}
