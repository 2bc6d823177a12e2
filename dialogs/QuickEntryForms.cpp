/*
 * Builds the sliders, text rows and check boxes of the quick-entry forms. Each widget gets its
 * parent and an object name, and the caller adds texts and connections.
 */
#include "dialogs/QuickEntryForms.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

QSlider* makeRatioSlider(QWidget* parent, const char* name, Qt::Orientation orientation)
{
    auto* slider = new QSlider(orientation, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, 4);
    slider->setPageStep(1);
    // Position 2 is the ratio 1, so a maximum of 10 goes with a minimum of -10.
    slider->setValue(2);
    slider->setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksLeft);
    return slider;
}

QLineEdit* addAxisRow(
    QWidget* parent, QFormLayout* rows, QLabel*& label, const char* labelName, const char* editName)
{
    // The caller's pointer is set here, so it may be uninitialised before the call.
    label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setMinimumWidth(30);
    rows->addRow(label, edit);
    return edit;
}

QCheckBox* makeRightToLeftCheck(QWidget* parent, const char* name)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setLayoutDirection(Qt::RightToLeft);
    return check;
}
