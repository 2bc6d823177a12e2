/*
 * Names, sizes and titles the panel. connectSlotsByName looks only at children that exist during
 * setupUi, so the slots of widgets added later are not connected by name.
 */
#include "app/Ui_RyConstantController.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

void Ui_RyConstantController::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("RyConstantController"));
    panel->resize(187, 571);
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void Ui_RyConstantController::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(QCoreApplication::translate("RyConstantController", "RyConstantController"));
}
