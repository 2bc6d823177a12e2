/*
 * Puts a slider and an animate button side by side in one line, both made by the shared row
 * helpers. setupUi must come before retranslateUi, which writes to both widgets. The slider's
 * range is not set here.
 */
#include "app/Ui_RyVolumeRevolutionWidget.h"

#include "app/ControllerSupport.h"

#include <QCoreApplication>
#include <QWidget>

void Ui_RyVolumeRevolutionWidget::setupUi(QWidget* row)
{
    // Only an unnamed row receives the class name; a name given earlier stays.
    if (row->objectName().isEmpty())
        row->setObjectName(QStringLiteral("RyVolumeRevolutionWidget"));
    row->resize(188, 47);

    horizontalLayout = new QHBoxLayout(row);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(2, 2, 2, 2);
    valueSlider = rowValueSlider(row);
    horizontalLayout->addWidget(valueSlider);
    animate = rowToggleButton(row, "animate");
    horizontalLayout->addWidget(animate);

    retranslateUi(row);
}

void Ui_RyVolumeRevolutionWidget::retranslateUi(QWidget* row)
{
    const char* context = "RyVolumeRevolutionWidget";
    row->setWindowTitle(QCoreApplication::translate(context, "Form"));
    valueSlider->setToolTip(QCoreApplication::translate(context, "Change Constant"));
    animate->setToolTip(QCoreApplication::translate(context, "Animate Variable"));
    animate->setText(QString());
}
