/*
 * Builds the row in two parts: the name and value line over the slider, then a line with the
 * display-mode buttons at the left and the animate button at the right. The mode buttons go
 * through modeButton, which makes them exclude one another; animate comes straight from the shared
 * helper and so stays independent. setupUi creates everything before it calls retranslateUi. Which
 * mode starts out checked, the slider's range and the signals are left to the row.
 */
#include "app/Ui_RyVariableWidget.h"

#include "app/ControllerSupport.h"

#include <QCoreApplication>
#include <QWidget>

namespace
{

// A display-mode button: one of an auto-exclusive group, not flat.
QPushButton* modeButton(QWidget* row, const char* name)
{
    QPushButton* button = rowToggleButton(row, name);
    // Qt groups auto-exclusive buttons by their parent. All mode buttons have the row as parent,
    // so checking one unchecks the one checked before, and no QButtonGroup is needed. Another
    // auto-exclusive button added to the row would join the same group.
    button->setAutoExclusive(true);
    button->setFlat(false);
    return button;
}

} // namespace

void Ui_RyVariableWidget::setupUi(QWidget* row)
{
    if (row->objectName().isEmpty())
        row->setObjectName(QStringLiteral("RyVariableWidget"));
    row->resize(199, 83);

    verticalLayout = new QVBoxLayout(row);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(2, 2, 2, 2);
    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);

    variableName = new QLabel(row);
    variableName->setObjectName(QStringLiteral("variableName"));
    QFont bold = variableName->font();
    bold.setBold(true);
    variableName->setFont(bold);
    // Keeps short names such as "x =" in a column at least 45 pixels wide.
    variableName->setMinimumWidth(45);
    variableName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(variableName);

    value = new QLineEdit(row);
    value->setObjectName(QStringLiteral("value"));
    value->setMinimumWidth(30);
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont normalWeight = value->font();
    // Clears an inherited bold so that the number stands out from the bold name beside it.
    normalWeight.setBold(false);
    value->setFont(normalWeight);
    // Both widgets are willing to expand, but the stretch of 1 against the label's 0 gives the
    // spare width to the edit.
    horizontalLayout->addWidget(value, 1);
    verticalLayout_2->addLayout(horizontalLayout);

    valueSlider = rowValueSlider(row);
    verticalLayout_2->addWidget(valueSlider);
    verticalLayout->addLayout(verticalLayout_2);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(1);
    normal = modeButton(row, "normal");
    // Within a QDialog an auto-default button can be pressed with Enter while it has the focus.
    normal->setAutoDefault(true);
    horizontalLayout_2->addWidget(normal);
    addDot = modeButton(row, "addDot");
    horizontalLayout_2->addWidget(addDot);
    upToDot = modeButton(row, "upToDot");
    horizontalLayout_2->addWidget(upToDot);
    justDot = modeButton(row, "justDot");
    horizontalLayout_2->addWidget(justDot);
    fromDot = modeButton(row, "fromDot");
    horizontalLayout_2->addWidget(fromDot);
    // Takes the spare width between the mode buttons and animate, which keeps the modes together
    // at the left and animate at the right edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    animate = rowToggleButton(row, "animate");
    horizontalLayout_2->addWidget(animate);
    verticalLayout->addLayout(horizontalLayout_2);

    retranslateUi(row);
}

// Needs the widgets made by setupUi. It also resets the name label to "x =", so a row for another
// variable has to set its own name again after each call.
void Ui_RyVariableWidget::retranslateUi(QWidget* row)
{
    const char* context = "RyVariableWidget";
    row->setWindowTitle(QCoreApplication::translate(context, "Form"));
    variableName->setText(QCoreApplication::translate(context, "x ="));
    value->setToolTip(QCoreApplication::translate(context, "Constant Value"));
    valueSlider->setToolTip(QCoreApplication::translate(context, "Change Constant"));
    normal->setToolTip(QCoreApplication::translate(context, "Show Function"));
    addDot->setToolTip(QCoreApplication::translate(context, "Add Point to Function"));
    upToDot->setToolTip(QCoreApplication::translate(context, "Show Up to Point"));
    justDot->setToolTip(QCoreApplication::translate(context, "Show Just Point on Function"));
    fromDot->setToolTip(QCoreApplication::translate(context, "Show From Point"));
    animate->setToolTip(QCoreApplication::translate(context, "Animate Variable"));
    // Every button of the row is cleared here, which leaves the tooltips as the only wording on
    // them.
    for (QPushButton* button : { normal, addDot, upToDot, justDot, fromDot, animate })
        button->setText(QString());
}
