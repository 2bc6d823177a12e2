/*
 * Builds the row from nested layouts: an outer column holds a line with the sliders at the left
 * and the buttons at the right, and below that line the range text. setupUi creates all widgets
 * first and calls retranslateUi last, since that method dereferences the labels and buttons.
 * Slider ranges, button icons and signal connections are not set here and are left to the row.
 */
#include "app/Ui_RyConstantRangeWidget.h"

#include <QCoreApplication>
#include <QWidget>

void Ui_RyConstantRangeWidget::setupUi(QWidget* row)
{
    // A name the row already has is kept; the class name is only the fallback.
    if (row->objectName().isEmpty())
        row->setObjectName(QStringLiteral("RyConstantRangeWidget"));
    row->resize(146, 90);

    verticalLayout_3 = new QVBoxLayout(row);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(2, 2, 2, 2);
    // The inner layouts are made without a parent and get one when addLayout puts them into the
    // outer layout. The widgets, in contrast, get the row as parent at once.
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    label = new QLabel(row);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label);
    speed = new QSlider(row);
    speed->setObjectName(QStringLiteral("speed"));
    speed->setOrientation(Qt::Horizontal);
    verticalLayout->addWidget(speed);
    label_2 = new QLabel(row);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label_2);
    range = new QSlider(row);
    range->setObjectName(QStringLiteral("range"));
    range->setOrientation(Qt::Horizontal);
    verticalLayout->addWidget(range);
    horizontalLayout->addLayout(verticalLayout);

    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    reverseAnimation = new QPushButton(row);
    reverseAnimation->setObjectName(QStringLiteral("reverseAnimation"));
    // A fixed size keeps the layout from stretching the button, so spare width goes to the slider
    // column.
    reverseAnimation->setFixedSize(25, 25);
    reverseAnimation->setCheckable(false);
    verticalLayout_2->addWidget(reverseAnimation);
    showGraduatedFamilyCurves = new QPushButton(row);
    showGraduatedFamilyCurves->setObjectName(QStringLiteral("showGraduatedFamilyCurves"));
    showGraduatedFamilyCurves->setFixedSize(25, 25);
    // A 19 pixel icon in the 25 pixel button leaves 3 pixels on each side.
    showGraduatedFamilyCurves->setIconSize(QSize(19, 19));
    showGraduatedFamilyCurves->setCheckable(false);
    verticalLayout_2->addWidget(showGraduatedFamilyCurves);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);

    rangeInfo = new QLabel(row);
    rangeInfo->setObjectName(QStringLiteral("rangeInfo"));
    // Starts from the label's own font, so the family stays as inherited and only size and weight
    // change.
    QFont info = rangeInfo->font();
    info.setPointSize(10);
    info.setBold(false);
    rangeInfo->setFont(info);
    rangeInfo->setAlignment(Qt::AlignCenter);
    verticalLayout_3->addWidget(rangeInfo);

    retranslateUi(row);
}

// Safe to call only after setupUi. A later call also puts the placeholder back into rangeInfo, so
// a range shown there has to be written again afterwards.
void Ui_RyConstantRangeWidget::retranslateUi(QWidget* row)
{
    const char* context = "RyConstantRangeWidget";
    row->setWindowTitle(QCoreApplication::translate(context, "Form"));
    label->setText(QCoreApplication::translate(context, "Speed"));
    label_2->setText(QCoreApplication::translate(context, "Range"));
    reverseAnimation->setToolTip(QCoreApplication::translate(context, "One Way or Reversing Animation"));
    reverseAnimation->setText(QString());
    showGraduatedFamilyCurves->setToolTip(
        QCoreApplication::translate(context, "Solid or Graded Families of Curves"));
    showGraduatedFamilyCurves->setText(QString());
    rangeInfo->setText(QCoreApplication::translate(context, "No Constant Selected"));
}
