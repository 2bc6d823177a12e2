/*
 * Builds the 3D axes form in code: a row of three line boxes, a row of three title boxes and an
 * arrow box, with expanding spacers taking the spare width and height. setupUi fills the member
 * pointers and control structs, and retranslateUi then reads them to set the texts, so setupUi has
 * to run first. It calls retranslateUi itself, which can be called again later when the language
 * changes.
 */
#include "dialogs/Ui_RyAAxes3DPage.h"

#include "dialogs/AxisPageForms.h"

#include <QCoreApplication>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_RyAAxes3DPage::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyAAxes3DPage"));
    page->resize(597, 382);
    page->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    // Constructed on the page, this becomes its top-level layout. Qt refuses a second one, so a
    // page is set up only once.
    outerLayout = new QVBoxLayout(page);
    outerLayout->setSpacing(6);
    outerLayout->setContentsMargins(11, 11, 11, 11);
    contentRow = new QHBoxLayout;
    contentRow->setSpacing(6);
    outerLayout->addLayout(contentRow);
    bottomSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    outerLayout->addItem(bottomSpacer);
    column = new QVBoxLayout;
    column->setSpacing(6);
    contentRow->addLayout(column);
    rightSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    contentRow->addItem(rightSpacer);

    lineRow = new QHBoxLayout;
    lineRow->setSpacing(6);
    column->addLayout(lineRow);
    titleRow = new QHBoxLayout;
    titleRow->setSpacing(2);
    column->addLayout(titleRow);
    // The entries hold references to the members, so an assignment through a const entry still
    // writes to the form: axis.lineBox in the first entry is groupBox itself.
    const struct {
        const char* axis;
        QGroupBox*& lineBox;
        const char* lineBoxName;
        RyAxisLineControls& line;
        QGroupBox*& titleBox;
        const char* titleBoxName;
        RyAxisTitleControls& title;
    } axes[] = {
        { "x", groupBox, "groupBox", xLine, groupBox_4, "groupBox_4", xTitle },
        { "y", groupBox_2, "groupBox_2", yLine, groupBox_5, "groupBox_5", yTitle },
        { "z", groupBox_7, "groupBox_7", zLine, groupBox_8, "groupBox_8", zTitle },
    };
    // Row by row, so that the focus moves along the rows.
    for (const auto& axis : axes) {
        axis.lineBox = addGroupBox(page, lineRow, QString::fromLatin1(axis.lineBoxName));
        axis.line = buildAxisLineBox(axis.lineBox, QString::fromLatin1(axis.axis));
    }
    for (const auto& axis : axes) {
        // For "y" the names passed on are "y", "yNotate" and "yNotateColor".
        const QString name = QString::fromLatin1(axis.axis);
        axis.titleBox = addGroupBox(page, titleRow, QString::fromLatin1(axis.titleBoxName));
        axis.title = buildTitleBox(
            axis.titleBox, name, name + QStringLiteral("Notate"), name + QStringLiteral("NotateColor"));
        // Three titles share one row, so the caps stop long texts and font names from widening it.
        axis.title.text->setMaximumWidth(120);
        axis.title.font.family->setMaximumWidth(160);
    }

    groupBox_6 = addGroupBox(page, column, QStringLiteral("groupBox_6"));
    arrows = buildArrowBox(groupBox_6);

    retranslateUi(page);
    // Slots are matched by object name, so every child must already exist and be named.
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyAAxes3DPage::retranslateUi(QWidget* page)
{
    const char* context = "RyAAxes3DPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyAAxes3DPage"));
    groupBox->setTitle(tr("x Axis"));
    groupBox_2->setTitle(tr("y Axis"));
    groupBox_7->setTitle(tr("z Axis"));
    groupBox_4->setTitle(tr("x Axis"));
    groupBox_5->setTitle(tr("y Axis"));
    groupBox_8->setTitle(tr("z Axis"));
    groupBox_6->setTitle(tr("Arrows"));
    for (const RyAxisLineControls* line : { &xLine, &yLine, &zLine })
        retranslateAxisLine(*line, context);
    for (const RyAxisTitleControls* title : { &xTitle, &yTitle, &zTitle })
        retranslateTitle(*title, context);
    retranslateArrows(arrows, context);
}
