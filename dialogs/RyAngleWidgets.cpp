/*
 * Builds a group box with two radio buttons and converts between their state and an angle system
 * number; build() has to run first, because the other methods work on the widgets it creates.
 */
#include "dialogs/RyAngleWidgets.h"

#include "core/AngleSystem.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* RyAngleWidgets::build(QWidget* parent)
{
    groupBox_2 = new QGroupBox(parent);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    auto* layout = new QVBoxLayout(groupBox_2);
    // The common parent makes the two buttons exclude each other, so load() need not uncheck the
    // other one.
    Degrees = new QRadioButton(groupBox_2);
    Degrees->setObjectName(QStringLiteral("Degrees"));
    Radians = new QRadioButton(groupBox_2);
    Radians->setObjectName(QStringLiteral("Radians"));
    layout->addWidget(Degrees);
    layout->addWidget(Radians);
    return groupBox_2;
}

void RyAngleWidgets::retranslate(const char* context)
{
    groupBox_2->setTitle(QCoreApplication::translate(context, "Angle Measurement"));
    Degrees->setText(QCoreApplication::translate(context, "Degrees"));
    Radians->setText(QCoreApplication::translate(context, "Radians"));
}

void RyAngleWidgets::load(int angleSystem) const
{
    if (angleSystem != AS_DEGREES)
        Radians->setChecked(true);
    else
        Degrees->setChecked(true);
}

int RyAngleWidgets::angleSystem() const
{
    // With neither button checked, as before load(), the answer is AS_RADIANS.
    return Degrees->isChecked() ? AS_DEGREES : AS_RADIANS;
}
