/*
 * Builds the row as two columns: the name, value and step fields in one line over the slider, and
 * the two toggle buttons stacked at the right. The slider and the buttons come from shared
 * helpers, while the two fields are RyRowField objects held through QLineEdit pointers. setupUi
 * ends with retranslateUi, which needs all labels, fields and buttons to exist. Signals, icons and
 * the displayed numbers are left to the row.
 */
#include "app/Ui_RyConstantWidget.h"

#include "app/ControllerSupport.h"
#include "app/RyRowField.h"

#include <QCoreApplication>
#include <QWidget>

void Ui_RyConstantWidget::setupUi(QWidget* row)
{
    if (row->objectName().isEmpty())
        row->setObjectName(QStringLiteral("RyConstantWidget"));
    row->resize(147, 58);
    // Bold is switched off on the row before any child exists, and children inherit the row's
    // font. A bold font set on a parent of the row therefore does not reach them; constantName
    // turns bold on again for itself.
    QFont normal = row->font();
    normal.setBold(false);
    row->setFont(normal);

    horizontalLayout_2 = new QHBoxLayout(row);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(2);
    horizontalLayout_2->setContentsMargins(2, 2, 2, 2);

    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);

    constantName = new QLabel(row);
    constantName->setObjectName(QStringLiteral("constantName"));
    QFont bold = constantName->font();
    bold.setBold(true);
    constantName->setFont(bold);
    horizontalLayout->addWidget(constantName);

    value = new RyRowField(row);
    value->setObjectName(QStringLiteral("value"));
    horizontalLayout->addWidget(value);

    constantName_2 = new QLabel(row);
    constantName_2->setObjectName(QStringLiteral("constantName_2"));
    // The text is an HTML entity without any tag, so the format is set explicitly. Shown as plain
    // text, the label would spell out the entity instead of drawing the Greek letter.
    constantName_2->setTextFormat(Qt::RichText);
    QFont small = constantName_2->font();
    small.setPointSize(8);
    small.setBold(false);
    constantName_2->setFont(small);
    horizontalLayout->addWidget(constantName_2);

    delta = new RyRowField(row);
    delta->setObjectName(QStringLiteral("delta"));
    horizontalLayout->addWidget(delta);
    verticalLayout_2->addLayout(horizontalLayout);

    valueSlider = rowValueSlider(row);
    verticalLayout_2->addWidget(valueSlider);
    horizontalLayout_2->addLayout(verticalLayout_2);

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    // The helper receives the object name along with the parent, which is why no setObjectName
    // follows for the two buttons.
    familyOfCurves = rowToggleButton(row, "familyOfCurves");
    verticalLayout->addWidget(familyOfCurves);
    animate = rowToggleButton(row, "animate");
    verticalLayout->addWidget(animate);
    horizontalLayout_2->addLayout(verticalLayout);

    retranslateUi(row);
}

// Needs the widgets made by setupUi. It writes "a =" whichever constant the row stands for, so
// after a later call the row has to set its own name again.
void Ui_RyConstantWidget::retranslateUi(QWidget* row)
{
    const char* context = "RyConstantWidget";
    row->setWindowTitle(QCoreApplication::translate(context, "Form"));
    constantName->setText(QCoreApplication::translate(context, "a ="));
    value->setToolTip(QCoreApplication::translate(context, "Constant Value"));
    constantName_2->setText(QCoreApplication::translate(context, "&Delta; ="));
    delta->setToolTip(QCoreApplication::translate(context, "Delta"));
    valueSlider->setToolTip(QCoreApplication::translate(context, "Change Constant"));
    familyOfCurves->setToolTip(QCoreApplication::translate(context, "Draw Family of Curves"));
    // The buttons carry no text; the tooltip tells the user what each one does.
    familyOfCurves->setText(QString());
    animate->setToolTip(QCoreApplication::translate(context, "Animate Constant"));
    animate->setText(QString());
}
