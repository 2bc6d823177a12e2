/*
 * Builds the widget tree of the marked point dialog and writes its texts. setupUi runs first: it
 * points the members at their widgets, nests the layouts and ends by calling retranslateUi, which
 * dereferences those members and so cannot run before it. After that retranslateUi may be called
 * again by itself, since it only sets texts and creates nothing.
 */
#include "dialogs/Ui_RyMarkedPointProperties.h"

#include "dialogs/OverlayFormParts.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

void Ui_RyMarkedPointProperties::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyMarkedPointProperties"));
    auto* horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(4, 4, 4, 4);

    // Created without a parent, like the grid below; addLayout later hands each to the layout
    // around it, and Qt then deletes them with the dialog.
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(2);
    label_7 = makeCentredLabel(dialog, "label_7");
    label_8 = makeCentredLabel(dialog, "label_8");
    PointStyle = new RyPointStyleCombo(dialog);
    PointStyle->setObjectName(QStringLiteral("PointStyle"));
    // No range is set here, so the slider starts with Qt's default of 0 to 99.
    PointSize = new QSlider(Qt::Horizontal, dialog);
    PointSize->setObjectName(QStringLiteral("PointSize"));
    gridLayout->addWidget(label_7, 0, 0);
    gridLayout->addWidget(label_8, 0, 1);
    gridLayout->addWidget(PointStyle, 1, 0);
    gridLayout->addWidget(PointSize, 1, 1);
    verticalLayout->addLayout(gridLayout);
    PointColor = new RyColorButton(dialog);
    PointColor->setObjectName(QStringLiteral("PointColor"));
    verticalLayout->addWidget(PointColor);
    // Takes up the spare height, so the check box below stays at the bottom of the column.
    verticalLayout->addStretch();
    showConstructionLines = new QCheckBox(dialog);
    showConstructionLines->setObjectName(QStringLiteral("showConstructionLines"));
    verticalLayout->addWidget(showConstructionLines);
    horizontalLayout->addLayout(verticalLayout);

    // The helper is handed setAsDefault and buttonBox; retranslateUi writes a text on
    // setAsDefault, so this call has to come before it.
    horizontalLayout->addLayout(
        makeDefaultButtonColumn(dialog, "verticalLayout_2", 2, true, setAsDefault, buttonBox));
    retranslateUi(dialog);
}

void Ui_RyMarkedPointProperties::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyMarkedPointProperties", text); };
    dialog->setWindowTitle(tr("Marked Point Properties"));
    label_7->setText(tr("Point Style"));
    label_8->setText(tr("Size"));
    showConstructionLines->setText(tr("Show Construction Lines"));
    setAsDefault->setText(tr("Set As Default"));
}
