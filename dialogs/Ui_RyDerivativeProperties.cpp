/*
 * Builds the tangent and secant dialog as two columns, filling the public members as it goes.
 * setupUi works down the left column group by group, adds the button column on the right and calls
 * retranslateUi last, because the texts go to widgets that must already exist. The two pen groups
 * are built by the same RyPenWidgets code and differ in their name suffix. Nothing is checked,
 * filled in or connected here.
 */
#include "dialogs/Ui_RyDerivativeProperties.h"

#include "dialogs/OverlayFormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// The box gets no title here; retranslateUi sets it, so that it follows the language.
QGroupBox* groupBoxNamed(QWidget* parent, const char* name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

void Ui_RyDerivativeProperties::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyDerivativeProperties"));
    auto* columns = new QHBoxLayout(dialog);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));

    groupBox = groupBoxNamed(dialog, "groupBox");
    auto* functionGrid = new QGridLayout(groupBox);
    functionGrid->setObjectName(QStringLiteral("gridLayout"));
    firstFunction = makeFunctionChoice(groupBox, "firstFunction");
    label = makeCentredLabel(groupBox, "label");
    at = makeNamed<QLineEdit>(groupBox, "at");
    label_2 = makeCentredLabel(groupBox, "label_2");
    delta = makeNamed<QLineEdit>(groupBox, "delta");
    // The function list spans both columns of row 0. Rows 1 and 2 pair each label with the edit
    // below it: "at" in column 0, "delta" in column 1.
    functionGrid->addWidget(firstFunction, 0, 0, 1, 2);
    functionGrid->addWidget(label, 1, 0);
    functionGrid->addWidget(label_2, 1, 1);
    functionGrid->addWidget(at, 2, 0);
    functionGrid->addWidget(delta, 2, 1);
    left->addWidget(groupBox);

    groupBox_3 = groupBoxNamed(dialog, "groupBox_3");
    auto* kinds = new QHBoxLayout(groupBox_3);
    kinds->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Both buttons have groupBox_3 as parent, which makes them exclude each other; neither is
    // checked at this point.
    tangent = makeNamed<QRadioButton>(groupBox_3, "tangent");
    secant = makeNamed<QRadioButton>(groupBox_3, "secant");
    kinds->addWidget(tangent);
    kinds->addWidget(secant);
    left->addWidget(groupBox_3);

    frame = makeNamed<QFrame>(dialog, "frame");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMinimumSize(240, 70);
    // The frame is the only item of the left column with a stretch factor, so it takes the extra
    // height when the dialog grows, and never gets smaller than 240 by 70.
    left->addWidget(frame, 1);

    groupBox_2 = groupBoxNamed(dialog, "groupBox_2");
    auto* tangentColumn = new QVBoxLayout(groupBox_2);
    // build creates the pen widgets on the group box and returns their layout, which has to be
    // added to the group's own layout to be arranged in it.
    tangentColumn->addLayout(tangentPen.build(groupBox_2));
    groupBox_5 = groupBoxNamed(dialog, "groupBox_5");
    auto* normalColumn = new QVBoxLayout(groupBox_5);
    // The suffix "n" keeps the object names apart from those of the first pen: penStyle there,
    // penStylen here. Without it, a lookup by name would be ambiguous.
    normalColumn->addLayout(normalPen.build(groupBox_5, "n"));
    auto* pens = new QHBoxLayout;
    pens->setObjectName(QStringLiteral("horizontalLayout_3"));
    pens->addWidget(groupBox_2);
    pens->addWidget(groupBox_5);
    left->addLayout(pens);

    groupBox_4 = groupBoxNamed(dialog, "groupBox_4");
    auto* display = new QVBoxLayout(groupBox_4);
    display->setObjectName(QStringLiteral("verticalLayout_3"));
    showTangent = makeNamed<QCheckBox>(groupBox_4, "showTangent");
    showNormal = makeNamed<QCheckBox>(groupBox_4, "showNormal");
    showRightAngle = makeNamed<QCheckBox>(groupBox_4, "showRightAngle");
    display->addWidget(showTangent);
    display->addWidget(showNormal);
    display->addWidget(showRightAngle);
    left->addWidget(groupBox_4);
    // Stretch 1 gives the extra width to this column; the button column, added without a factor,
    // keeps to the width it needs.
    columns->addLayout(left, 1);

    columns->addLayout(makeDefaultButtonColumn(dialog, "verticalLayout_2", 6, true, setAsDefault, buttonBox));
    retranslateUi(dialog);
}

// The pens get no text of their own here, only the titles of the groups around them.
void Ui_RyDerivativeProperties::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyDerivativeProperties", text); };
    dialog->setWindowTitle(tr("Tangent/Secant Line Properties"));
    groupBox->setTitle(tr("Function"));
    label->setText(tr("at"));
    label_2->setText(tr("delta"));
    groupBox_3->setTitle(tr("Tangent or Secant"));
    tangent->setText(tr("Tangent"));
    secant->setText(tr("Secant"));
    groupBox_2->setTitle(tr("Tangent/Secant Pen"));
    groupBox_5->setTitle(tr("Normal Pen"));
    groupBox_4->setTitle(tr("Display"));
    showTangent->setText(tr("Show Tangent Line"));
    showNormal->setText(tr("Show Normal Line"));
    showRightAngle->setText(tr("Show Right Angle Mark"));
    setAsDefault->setText(tr("Set As Default"));
}
