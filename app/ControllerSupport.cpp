/*
 * Helpers that build and refresh the rows of the constant controller panel. Buttons and sliders
 * are created as children of the row, which therefore deletes them, and showFieldText touches a
 * field just when its text differs.
 */
#include "app/ControllerSupport.h"

#include <QBrush>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

Q_LOGGING_CATEGORY(ryControllerLog, "ry.app.controller", QtWarningMsg)

void initControllerIcons()
{
    // The function-local static runs the registration at the first call and skips it afterwards.
    // Q_INIT_RESOURCE has to stand outside any namespace.
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyControllerIcons);
        return true;
    }();
    Q_UNUSED(registered);
}

void setRowBackground(QWidget* row, const QColor& colour)
{
    // Changes a copy of the row's palette, so the other roles keep their brushes.
    QPalette palette = row->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    row->setPalette(palette);
}

QPushButton* rowToggleButton(QWidget* row, const char* objectName)
{
    auto* button = new QPushButton(row);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(25, 25);
    button->setIconSize(QSize(24, 24));
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setFlat(true);
    return button;
}

QSlider* rowValueSlider(QWidget* row)
{
    auto* slider = new QSlider(row);
    slider->setObjectName(QStringLiteral("valueSlider"));
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setAutoFillBackground(false);
    return slider;
}

bool showFieldText(QLineEdit* edit, const QString& fieldText)
{
    if (edit->text() == fieldText)
        return false;
    edit->setText(fieldText);
    // A row's fields are narrow: a long text ("1.7320508075688772") shows
    // its leading digits, not its last ones.
    edit->setCursorPosition(0);
    return true;
}
