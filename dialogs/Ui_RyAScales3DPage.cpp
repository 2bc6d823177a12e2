/*
 * Builds a page of axis limits, scale restriction and number font for three axes. setupUi nests a
 * column inside a row inside the outer layout, so that spacers can take the room to the right and
 * at the bottom, and stacks the axis boxes, the restriction box and the font box in that column.
 * Shared helpers fill the axis and font structs, and retranslateUi later hands the same structs to
 * the matching text helpers, so it depends on setupUi having run.
 */
#include "dialogs/Ui_RyAScales3DPage.h"

#include "widgets/RyColorButton.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_RyAScales3DPage::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyAScales3DPage"));
    page->resize(501, 323);

    outerLayout = new QVBoxLayout(page);
    outerLayout->setSpacing(6);
    outerLayout->setContentsMargins(11, 11, 11, 11);
    contentRow = new QHBoxLayout;
    contentRow->setSpacing(6);
    outerLayout->addLayout(contentRow);
    column = new QVBoxLayout;
    column->setSpacing(6);
    contentRow->addLayout(column);
    // Lets spare width collect to the right of the column.
    rightSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    contentRow->addItem(rightSpacer);

    axisRow = new QHBoxLayout;
    axisRow->setSpacing(2);
    column->addLayout(axisRow);
    groupBox_2 = addGroupBox(page, axisRow, QStringLiteral("groupBox_2"));
    // The returned struct is kept in the form because retranslateUi needs it again to set the
    // texts of this box.
    xScales = buildAxisScaleBox(
        groupBox_2, QStringLiteral("x"), { "label", "label_2", "label_3", "label_4" }, 60);
    groupBox_3 = addGroupBox(page, axisRow, QStringLiteral("groupBox_3"));
    yScales = buildAxisScaleBox(
        groupBox_3, QStringLiteral("y"), { "label_8", "label_6", "label_7", "label_5" }, 75);
    groupBox_4 = addGroupBox(page, axisRow, QStringLiteral("groupBox_4"));
    zScales = buildAxisScaleBox(
        groupBox_4, QStringLiteral("z"), { "label_9", "label_10", "label_11", "label_12" }, 75);

    // Goes into the column rather than axisRow, which places it under the three axis boxes.
    groupBox_5 = addGroupBox(page, column, QStringLiteral("groupBox_5"));
    scalesLayout = new QHBoxLayout(groupBox_5);
    scalesLayout->setSpacing(2);
    scalesLayout->setContentsMargins(4, 4, 4, 4);
    restrictionColumn = new QVBoxLayout;
    restrictionColumn->setSpacing(2);
    scalesLayout->addLayout(restrictionColumn);
    // Both buttons have groupBox_5 as parent, and that shared parent alone makes them exclude each
    // other.
    scalesFree = makeNamedWidget<QRadioButton>(groupBox_5, QStringLiteral("scalesFree"));
    scalesEqualAspect = makeNamedWidget<QRadioButton>(groupBox_5, QStringLiteral("scalesEqualAspect"));
    restrictionColumn->addWidget(scalesFree);
    restrictionColumn->addWidget(scalesEqualAspect);

    fontRow = new QHBoxLayout;
    fontRow->setSpacing(2);
    column->addLayout(fontRow);
    groupBox = addGroupBox(page, fontRow, QStringLiteral("groupBox"));
    buildFontBox(groupBox, font, FontColor);

    // The Minimum policy makes 468 a lower limit for the width, which fits the initial page: 501
    // less two margins of 11 leaves 479. The Expanding policy lets the height shrink below its
    // hint, so 539 does not force the 323 high page to grow.
    bottomSpacer = new QSpacerItem(468, 539, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column->addItem(bottomSpacer);

    // Comes after the last widget is built, since the texts are set through the fields filled
    // above.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyAScales3DPage::retranslateUi(QWidget* page)
{
    const char* context = "RyAScales3DPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyAScales3DPage"));
    groupBox_2->setTitle(tr("x Axis"));
    groupBox_3->setTitle(tr("y Axis"));
    groupBox_4->setTitle(tr("z Axis"));
    groupBox_5->setTitle(tr("Scales"));
    groupBox->setTitle(tr("Scale Font"));
    // Pointers are used so that the loop reads the form's own structs instead of copies.
    for (const RyAxisScaleForm* axis : { &xScales, &yScales, &zScales })
        retranslateAxisScale(*axis, context);
    scalesFree->setText(tr("Free"));
    scalesEqualAspect->setText(tr("Equal Aspect"));
    retranslateFont(font, FontColor, context);
}
