/*
 * Builds the widget tree of the dialog and then puts the translated texts on it. setupUi hands its
 * member pointers to shared helpers that create the rows, groups and button column, and places the
 * results in nested layouts. retranslateUi dereferences those members, so it may run only once
 * setupUi has filled them; after that it can be repeated, for instance on a language change.
 */
#include "dialogs/Ui_RyArcLengthProperties.h"

#include "dialogs/OverlayFormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

void Ui_RyArcLengthProperties::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyArcLengthProperties"));
    auto* horizontalLayout_3 = new QHBoxLayout(dialog);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(11, 11, 11, 11);
    // Has no parent yet; the addLayout call further down gives it to horizontalLayout_3, which
    // then owns it.
    auto* verticalLayout_5 = new QVBoxLayout;
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(6);

    // label and label_2 are null until this call sets them.
    verticalLayout_5->addLayout(makeEndTextsRow(dialog, label, startPoint, label_2, finishPoint));

    auto* horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(6);
    horizontalLayout_4->addWidget(arrows.build(dialog));
    groupBox_2 = makePenGroup(dialog, pen);
    horizontalLayout_4->addWidget(groupBox_2);
    verticalLayout_5->addLayout(horizontalLayout_4);
    verticalLayout_5->addStretch();
    horizontalLayout_3->addLayout(verticalLayout_5);

    horizontalLayout_3->addLayout(
        makeDefaultButtonColumn(dialog, "verticalLayout_6", 6, false, setAsDefault, buttonBox));
    retranslateUi(dialog);
    // The form's own range; the dialog widens it to 1 to 30.
    arrows.arrowSize->setRange(2, 30);
}

void Ui_RyArcLengthProperties::retranslateUi(QDialog* dialog)
{
    // Kept in a variable because the arrow widgets translate their own texts and must look them up
    // in the same context.
    const char* context = "RyArcLengthProperties";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    dialog->setWindowTitle(tr("Curve Length Properties"));
    label->setText(tr("Start"));
    label_2->setText(tr("Stop"));
    arrows.retranslate(context);
    groupBox_2->setTitle(tr("Pen"));
    setAsDefault->setText(tr("Set As Default"));
}
