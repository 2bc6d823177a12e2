/*
 * Draws the notation for a derivative taken at a point, with edit fields where the function and
 * the point belong. setupUi fills one row from left to right with the fraction, the function, the
 * vertical bar and the point, then adds the OK button below and calls retranslateUi. No tab order
 * is set, so the focus follows the order of creation: function, point, button box.
 */
#include "dialogs/Ui_RyEDerivativeAtPointWizard.h"

#include "dialogs/EntryFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// Changes a copy of the label's own font, so the family stays that of the dialog. Centring keeps
// "d" and "dx" in line above and below the fraction bar.
QLabel* italicLabel(QDialog* dialog, const char* objectName)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(objectName));
    QFont font = label->font();
    font.setPointSize(30);
    font.setItalic(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Serves for both lines of the form: HLine gives the fraction bar, VLine the bar before the point.
// Plain shadow draws it flat in the text colour, 5 pixels thick.
QFrame* bar(QDialog* dialog, const char* objectName, QFrame::Shape shape)
{
    auto* line = new QFrame(dialog);
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(5);
    return line;
}

} // namespace

void Ui_RyEDerivativeAtPointWizard::setupUi(QDialog* dialog)
{
    startEntryForm(dialog, "RyEDerivativeAtPointWizard", 300, 162);
    auto* verticalLayout_3 = makeEntryLayout(new QVBoxLayout(dialog), "verticalLayout_3", true);
    auto* horizontalLayout = makeEntryLayout(new QHBoxLayout, "horizontalLayout");

    auto* verticalLayout = makeEntryLayout(new QVBoxLayout, "verticalLayout");
    label = italicLabel(dialog, "label");
    line = bar(dialog, "line", QFrame::HLine);
    line->setMidLineWidth(5);
    label_2 = italicLabel(dialog, "label_2");
    verticalLayout->addWidget(label);
    verticalLayout->addWidget(line);
    verticalLayout->addWidget(label_2);
    horizontalLayout->addLayout(verticalLayout);

    function = makeEntryField(dialog, "function");
    horizontalLayout->addWidget(function);
    line_2 = bar(dialog, "line_2", QFrame::VLine);
    horizontalLayout->addWidget(line_2);

    auto* verticalLayout_2 = makeEntryLayout(new QVBoxLayout, "verticalLayout_2");
    // Takes the free height above the field and so pushes point down to the foot of the bar, where
    // the notation has it.
    verticalLayout_2->addItem(makeVerticalSpacer());
    point = makeEntryField(dialog, "point", 70, QSizePolicy::Maximum);
    verticalLayout_2->addWidget(point);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);

    buttonBox = makeOkOnlyButtonBox(dialog);
    verticalLayout_3->addWidget(buttonBox);
    retranslateUi(dialog);
}

void Ui_RyEDerivativeAtPointWizard::retranslateUi(QDialog* dialog)
{
    auto tr
        = [](const char* text) { return QCoreApplication::translate("RyEDerivativeAtPointWizard", text); };
    dialog->setWindowTitle(tr("Derivative at a Point"));
    label->setText(tr("d"));
    label_2->setText(tr("dx"));
    // Unlike the calls above, this sets the content of an edit field: each call puts "x=" back in
    // place of what the field holds.
    point->setText(tr("x="));
}
