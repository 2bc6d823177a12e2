/*
 * Builds the page for entering a 3D function, with axis controls and a preview on the left and
 * curve, angle and render settings on the right. The shared blocks `curve` and `angle` are built
 * into the layout first and given their texts later, so retranslateUi depends on setupUi having
 * finished. The form sets ranges and captions but connects no signals itself, which leaves the
 * sliders and fields independent until its user links them.
 */
#include "dialogs/Ui_RyGQuickEntry3DPage.h"

#include "dialogs/FunctionFormParts.h"
#include "dialogs/QuickEntryForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>

void Ui_RyGQuickEntry3DPage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("RyGQuickEntry3DPage"));
    auto* layout = new QVBoxLayout(page);
    // Supplies both the text field and the preview place at the top of the page through the last
    // two arguments.
    addFunctionTextRows(page, layout, functionEntry, equationwidget);

    auto* lower = new QHBoxLayout;
    AxesGroup = new QGroupBox(page);
    AxesGroup->setObjectName(QStringLiteral("AxesGroup"));
    auto* axes = new QVBoxLayout(AxesGroup);
    auto* controls = new QHBoxLayout;
    auto* sliders = new QVBoxLayout;
    // Three sliders stand beside six form rows, so they are spaced wider than the rows are.
    sliders->setSpacing(23);
    xSlider = makeRatioSlider(AxesGroup, "xSlider", Qt::Horizontal);
    ySlider = makeRatioSlider(AxesGroup, "ySlider", Qt::Horizontal);
    zSlider = makeRatioSlider(AxesGroup, "zSlider", Qt::Horizontal);
    for (QSlider* slider : { xSlider, ySlider, zSlider })
        sliders->addWidget(slider);
    controls->addLayout(sliders);
    controls->setSpacing(0);
    auto* rows = new QFormLayout;
    // Each call appends one row, so the call order is the order on screen: y, x, then z, with the
    // axis before its maximum. The call also sets the label passed to it, and retranslateUi later
    // writes the caption there.
    yAxis = addAxisRow(AxesGroup, rows, label, "label", "yAxis");
    yMax = addAxisRow(AxesGroup, rows, label_2, "label_2", "yMax");
    xAxis = addAxisRow(AxesGroup, rows, label_3, "label_3", "xAxis");
    xMax = addAxisRow(AxesGroup, rows, label_4, "label_4", "xMax");
    zAxis = addAxisRow(AxesGroup, rows, label_10, "label_10", "zAxis");
    zMax = addAxisRow(AxesGroup, rows, label_11, "label_11", "zMax");
    controls->addLayout(rows);
    axes->addLayout(controls);
    axeswidget = makePreviewPlace(AxesGroup, "axeswidget");
    // The preview keeps at least 160 by 160 pixels. As the one item with stretch in this column,
    // it also takes the height left over by the controls.
    axeswidget->setMinimumSize(160, 160);
    axes->addWidget(axeswidget, 1);
    lower->addWidget(AxesGroup);

    auto* right = new QVBoxLayout;
    FunctionGroup = new QGroupBox(page);
    FunctionGroup->setObjectName(QStringLiteral("FunctionGroup"));
    auto* functionLayout = new QVBoxLayout(FunctionGroup);
    functionLayout->addLayout(curve.build(FunctionGroup));
    right->addWidget(FunctionGroup);
    right->addWidget(angle.build(page));

    groupBox_3 = new QGroupBox(page);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    auto* render = new QVBoxLayout(groupBox_3);
    // Shares its parent with `contourLines`, and Qt makes radio buttons with a common parent
    // exclusive: checking one unchecks the other. Moving either to another parent would end that.
    // Neither is checked here, so the initial choice is up to the form's user.
    shaded = new QRadioButton(groupBox_3);
    shaded->setObjectName(QStringLiteral("shaded"));
    render->addWidget(shaded);
    label_9 = new QLabel(groupBox_3);
    label_9->setObjectName(QStringLiteral("label_9"));
    label_9->setAlignment(Qt::AlignCenter);
    render->addWidget(label_9);
    ShadeOpacity = new QSlider(Qt::Horizontal, groupBox_3);
    ShadeOpacity->setObjectName(QStringLiteral("ShadeOpacity"));
    // A slider clamps its value to the range: it starts at 10 instead of 0, and setting 5 would
    // also give 10.
    ShadeOpacity->setRange(10, 255);
    render->addWidget(ShadeOpacity);
    contourLines = new QRadioButton(groupBox_3);
    contourLines->setObjectName(QStringLiteral("contourLines"));
    render->addWidget(contourLines);
    line = new QFrame(groupBox_3);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    render->addWidget(line);
    label_12 = new QLabel(groupBox_3);
    label_12->setObjectName(QStringLiteral("label_12"));
    label_12->setAlignment(Qt::AlignCenter);
    render->addWidget(label_12);
    xDivisions = new QSlider(Qt::Horizontal, groupBox_3);
    xDivisions->setObjectName(QStringLiteral("xDivisions"));
    // The minimum of 1 keeps a count of zero from being selected.
    xDivisions->setRange(1, 120);
    xDivisions->setSingleStep(1);
    // Paging up from 1 gives 21, 41, 61, 81 and 101, then stops at 120 because 121 is out of
    // range.
    xDivisions->setPageStep(20);
    render->addWidget(xDivisions);
    ShowGrid = makeRightToLeftCheck(groupBox_3, "ShowGrid");
    render->addWidget(ShowGrid);
    right->addWidget(groupBox_3);
    // Takes the spare height of the right column, so the three groups stay together at the top.
    right->addStretch();
    lower->addLayout(right);
    layout->addLayout(lower);

    retranslateUi(page);
}

void Ui_RyGQuickEntry3DPage::retranslateUi(QWidget* page)
{
    // One context serves the page and both blocks; `curve` and `angle` must have been built before
    // their retranslate calls below.
    const char* context = "RyGQuickEntry3DPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyGQuickEntry3DPage"));
    AxesGroup->setTitle(tr("Axes"));
    label->setText(tr("y Axis"));
    label_2->setText(tr("y Max"));
    label_3->setText(tr("x Axis"));
    label_4->setText(tr("x Max"));
    label_10->setText(tr("z Axis"));
    label_11->setText(tr("z Max"));
    // The sliders stand x, y, z beside rows that run y, x, z.
    xSlider->setToolTip(tr("x Axis"));
    ySlider->setToolTip(tr("y Axis"));
    zSlider->setToolTip(tr("z Axis"));
    FunctionGroup->setTitle(tr("Selected Function"));
    curve.retranslate(context);
    angle.retranslate(context);
    groupBox_3->setTitle(tr("Render Style"));
    shaded->setText(tr("Shaded"));
    label_9->setText(tr("Opacity"));
    contourLines->setText(tr("Contour Lines"));
    label_12->setText(tr("Number of Divisions"));
    ShowGrid->setText(tr("Show Grid"));
}
