/*
 * Builds a page of axis limits, scale restriction, number font and broken scales for two axes.
 * setupUi fills rows 0 to 3 of an outer grid, using shared helpers for the axis and font boxes and
 * adding the logarithmic switches to the axis boxes afterwards. The helpers' results stay in the
 * form's fields, from which retranslateUi then sets the texts, so setupUi has to run first. The
 * restriction buttons and the millimetre fields are not tied to each other here.
 */
#include "dialogs/Ui_RyAScalesPage.h"

#include "widgets/RyBreakCombo.h"
#include "widgets/RyColorButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// The row has no parent yet; the caller must add it to a layout, which then owns it.
QHBoxLayout* makeBoxRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    return row;
}

} // namespace

void Ui_RyAScalesPage::setupUi(QWidget* page)
{
    // Only an unnamed page is named, so a name set by the caller survives.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyAScalesPage"));
    page->resize(355, 302);

    outerLayout = new QGridLayout(page);
    outerLayout->setSpacing(2);
    outerLayout->setContentsMargins(4, 4, 4, 4);

    axisRow = makeBoxRow();
    outerLayout->addLayout(axisRow, 0, 0);
    groupBox_2 = addGroupBox(page, axisRow, QStringLiteral("groupBox_2"));
    xScales = buildAxisScaleBox(
        groupBox_2, QStringLiteral("x"), { "label", "label_2", "label_3", "label_4" }, 60);
    xLog = makeNamedWidget<QCheckBox>(groupBox_2, QStringLiteral("xLog"));
    // The switch is appended after the helper has filled the box, so it comes last in the layout
    // that the helper returned in xScales.
    xScales.layout->addWidget(xLog);
    groupBox_3 = addGroupBox(page, axisRow, QStringLiteral("groupBox_3"));
    yScales = buildAxisScaleBox(
        groupBox_3, QStringLiteral("y"), { "label_8", "label_6", "label_7", "label_5" }, 75);
    yLog = makeNamedWidget<QCheckBox>(groupBox_3, QStringLiteral("yLog"));
    yScales.layout->addWidget(yLog);

    // Placed straight into the outer grid, unlike the other boxes, which share a row with a
    // neighbour.
    groupBox_5 = makeNamedWidget<QGroupBox>(page, QStringLiteral("groupBox_5"));
    outerLayout->addWidget(groupBox_5, 1, 0);
    // Sits alone in column 1, so that spare width can go beside the boxes rather than all into
    // them.
    rightSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    outerLayout->addItem(rightSpacer, 1, 1);
    scalesLayout = new QHBoxLayout(groupBox_5);
    scalesLayout->setSpacing(2);
    scalesLayout->setContentsMargins(4, 4, 4, 4);
    restrictionColumn = new QVBoxLayout;
    restrictionColumn->setSpacing(2);
    scalesLayout->addLayout(restrictionColumn);
    scalesFree = makeNamedWidget<QRadioButton>(groupBox_5, QStringLiteral("scalesFree"));
    scalesEqualAspect = makeNamedWidget<QRadioButton>(groupBox_5, QStringLiteral("scalesEqualAspect"));
    scalesFixed = makeNamedWidget<QRadioButton>(groupBox_5, QStringLiteral("scalesFixed"));
    // Shown from top to bottom in the order of the restriction numbers. All three have the same
    // parent, which is what makes them exclusive.
    for (QRadioButton* button : { scalesFree, scalesEqualAspect, scalesFixed })
        restrictionColumn->addWidget(button);
    measurementGrid = new QGridLayout;
    measurementGrid->setSpacing(2);
    scalesLayout->addLayout(measurementGrid);
    // Fills column 0 and pushes the number fields and their units away from the radio buttons. It
    // stands in row 0 only, but a grid column has one width, so the y row moves with it.
    measurementSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    measurementGrid->addItem(measurementSpacer, 0, 0);
    xScale = makeNamedWidget<QLineEdit>(groupBox_5, QStringLiteral("xScale"));
    xScale->setMaximumWidth(60);
    label_9 = makeNamedWidget<QLabel>(groupBox_5, QStringLiteral("label_9"));
    yScale = makeNamedWidget<QLineEdit>(groupBox_5, QStringLiteral("yScale"));
    yScale->setMaximumWidth(60);
    label_10 = makeNamedWidget<QLabel>(groupBox_5, QStringLiteral("label_10"));
    // Row 0 is for x and row 1 for y, each with its number in column 1 and its unit text in column
    // 2.
    measurementGrid->addWidget(xScale, 0, 1);
    measurementGrid->addWidget(label_9, 0, 2);
    measurementGrid->addWidget(yScale, 1, 1);
    measurementGrid->addWidget(label_10, 1, 2);

    fontRow = makeBoxRow();
    outerLayout->addLayout(fontRow, 2, 0);
    groupBox = addGroupBox(page, fontRow, QStringLiteral("groupBox"));
    // Fills both font and FontColor, which retranslateFont needs again below.
    buildFontBox(groupBox, font, FontColor);
    groupBox_4 = addGroupBox(page, fontRow, QStringLiteral("groupBox_4"));
    brokenLayout = makeGroupLayout(groupBox_4);
    allowBroken = makeNamedWidget<QCheckBox>(groupBox_4, QStringLiteral("allowBroken"));
    breakStyle = makeNamedWidget<RyBreakCombo>(groupBox_4, QStringLiteral("breakStyle"));
    brokenLayout->addWidget(allowBroken);
    brokenLayout->addWidget(breakStyle);

    // Row 3 holds nothing else and takes the spare height, so the boxes stay at the top.
    bottomSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    outerLayout->addItem(bottomSpacer, 3, 0);

    retranslateUi(page);
    // Looks up children by object name, so it has to run once they all exist and are named.
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyAScalesPage::retranslateUi(QWidget* page)
{
    const char* context = "RyAScalesPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyAScalesPage"));
    groupBox_2->setTitle(tr("x Axis"));
    groupBox_3->setTitle(tr("y Axis"));
    groupBox_5->setTitle(tr("Scales"));
    groupBox->setTitle(tr("Scale Font"));
    groupBox_4->setTitle(tr("Broken Scales"));
    // The axis texts are looked up in this page's context, so they need entries there even though
    // the helper is shared.
    retranslateAxisScale(xScales, context);
    retranslateAxisScale(yScales, context);
    xLog->setText(tr("Logarithmic Scale"));
    yLog->setText(tr("Logarithmic Scale"));
    scalesFree->setText(tr("Free"));
    scalesEqualAspect->setText(tr("Equal Aspect"));
    scalesFixed->setText(tr("Fixed"));
    xScale->setInputMask(QString());
    // Completes the number to its left: with 10 in xScale the row reads "10 mm = 1 x unit".
    label_9->setText(tr("mm = 1 x unit"));
    yScale->setInputMask(QString());
    label_10->setText(tr("mm = 1 y unit"));
    retranslateFont(font, FontColor, context);
    allowBroken->setText(tr("Allow Broken Scales"));
}
