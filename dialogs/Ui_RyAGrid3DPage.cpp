/*
 * Builds the 3D grid form: a check box for the grid, one for each coordinate plane, a sunken line,
 * and six pen boxes with major pens above minor ones. setupUi creates everything and ends by
 * calling retranslateUi, which relies on the pointers stored before it. The pens are kept under x,
 * y and z names while their captions name planes, a mapping that any code using them has to
 * follow.
 */
#include "dialogs/Ui_RyAGrid3DPage.h"

#include "dialogs/AxisPageForms.h"
#include "widgets/RyColorButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_RyAGrid3DPage::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyAGrid3DPage"));
    page->resize(568, 417);

    horizontalLayout_14 = new QHBoxLayout(page);
    horizontalLayout_14->setSpacing(6);
    horizontalLayout_14->setContentsMargins(11, 11, 11, 11);
    verticalLayout_9 = new QVBoxLayout;
    verticalLayout_9->setSpacing(6);
    horizontalLayout_14->addLayout(verticalLayout_9);
    // Takes the spare width to the right, so the column of controls stays at the left edge.
    horizontalSpacer = new QSpacerItem(4, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_14->addItem(horizontalSpacer);

    showGrid = makeNamedWidget<QCheckBox>(page, QStringLiteral("showGrid"));
    verticalLayout_9->addWidget(showGrid);
    horizontalLayout_13 = new QHBoxLayout;
    horizontalLayout_13->setSpacing(6);
    showGridxy = makeNamedWidget<QCheckBox>(page, QStringLiteral("showGridxy"));
    showGridyz = makeNamedWidget<QCheckBox>(page, QStringLiteral("showGridyz"));
    showGridxz = makeNamedWidget<QCheckBox>(page, QStringLiteral("showGridxz"));
    // Same order of planes as the pen boxes below, xy, yz, xz, so switches and pens read alike
    // from left to right.
    for (QCheckBox* plane : { showGridxy, showGridyz, showGridxz })
        horizontalLayout_13->addWidget(plane);
    verticalLayout_9->addLayout(horizontalLayout_13);
    frame = makeSunkenLine(page, QStringLiteral("frame"));
    verticalLayout_9->addWidget(frame);

    horizontalLayout_7 = new QHBoxLayout;
    horizontalLayout_7->setSpacing(2);
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(2);
    // Row by row, so that the focus moves along the rows; column 2 stays
    // empty.
    addPenBoxes(page, gridLayout,
        { { groupBox, "groupBox", 0, 0, pens.xMajor, "xMajor" },
            { groupBox_2, "groupBox_2", 0, 1, pens.yMajor, "yMajor" },
            { groupBox_8, "groupBox_8", 0, 3, pens.zMajor, "zMajor" },
            { groupBox_3, "groupBox_3", 1, 0, pens.xMinor, "xMinor" },
            { groupBox_4, "groupBox_4", 1, 1, pens.yMinor, "yMinor" },
            { groupBox_7, "groupBox_7", 1, 3, pens.zMinor, "zMinor" } });
    horizontalLayout_7->addLayout(gridLayout);
    verticalLayout_9->addLayout(horizontalLayout_7);
    // Added after the pen boxes, it absorbs the spare height and keeps the controls at the top.
    verticalSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_9->addItem(verticalSpacer);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyAGrid3DPage::retranslateUi(QWidget* page)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyAGrid3DPage", text); };
    page->setWindowTitle(tr("RyAGridPage"));
    showGrid->setText(tr("Show Grid"));
    showGridxy->setText(tr("Show xy Grid"));
    showGridyz->setText(tr("Show yz Grid"));
    showGridxz->setText(tr("Show xz Grid"));
    // Captions pair x with xy, y with yz and z with xz: the box of pens.zMajor, groupBox_8, reads
    // "xz Major".
    groupBox->setTitle(tr("xy Major"));
    groupBox_2->setTitle(tr("yz Major"));
    groupBox_8->setTitle(tr("xz Major"));
    groupBox_3->setTitle(tr("xy Minor"));
    groupBox_4->setTitle(tr("yz Minor"));
    groupBox_7->setTitle(tr("xz Minor"));
    // The colour buttons are given an empty text, so they show no caption in any language.
    for (const RyPenControls* pen :
        { &pens.xMajor, &pens.xMinor, &pens.yMajor, &pens.yMinor, &pens.zMajor, &pens.zMinor })
        pen->colour->setText(QString());
}
