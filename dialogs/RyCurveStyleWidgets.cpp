/*
 * Builds the widgets for a curve's look and carries values between them and a RyOptionFunction4.
 * build has to run first, because the other methods use the pointers it fills without a null
 * check. load and store are counterparts: the line style and the marker travel as item data, not
 * as positions in the combo, so the items may be reordered without changing what is stored.
 */
#include "dialogs/RyCurveStyleWidgets.h"

#include "dialogs/OverlayFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "function/RyOptionFunction4.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

QGridLayout* RyCurveStyleWidgets::build(QWidget* parent)
{
    // Created without a parent, so the caller must put it into a layout or on a widget; the
    // widgets themselves belong to `parent`.
    auto* grid = new QGridLayout;
    label_5 = makeCentredLabel(parent, "label_5");
    label_6 = makeCentredLabel(parent, "label_6");
    label_7 = makeCentredLabel(parent, "label_7");
    label_8 = makeCentredLabel(parent, "label_8");
    LineStyle = new RyLineStyleCombo(parent);
    LineStyle->setObjectName(QStringLiteral("LineStyle"));
    LineWidth = makeWidthField(parent, QStringLiteral("LineWidth"));
    PointStyle = new RyPointStyleCombo(parent);
    PointStyle->setObjectName(QStringLiteral("PointStyle"));
    PointSize = new QSlider(Qt::Horizontal, parent);
    PointSize->setObjectName(QStringLiteral("PointSize"));
    PointSize->setRange(1, 30);
    FunctionColor = new RyColorButton(parent);
    FunctionColor->setObjectName(QStringLiteral("FunctionColor"));
    FunctionColor->setMinimumWidth(35);

    grid->addWidget(label_5, 0, 0);
    grid->addWidget(label_6, 0, 1);
    grid->addWidget(LineStyle, 1, 0);
    grid->addWidget(LineWidth, 1, 1);
    grid->addWidget(label_7, 2, 0);
    grid->addWidget(label_8, 2, 1);
    grid->addWidget(PointStyle, 3, 0);
    grid->addWidget(PointSize, 3, 1);
    // Row 0, column 2, spanning 4 rows and 1 column: the button stands beside both pairs of labels
    // and widgets.
    grid->addWidget(FunctionColor, 0, 2, 4, 1);
    return grid;
}

void RyCurveStyleWidgets::retranslate(const char* context)
{
    // The struct is no QObject and has no tr() of its own, so the texts are looked up under the
    // context the caller passes.
    label_5->setText(QCoreApplication::translate(context, "Line Style"));
    label_6->setText(QCoreApplication::translate(context, "Width"));
    label_7->setText(QCoreApplication::translate(context, "Point Style"));
    label_8->setText(QCoreApplication::translate(context, "Size"));
}

void RyCurveStyleWidgets::load(const RyOptionFunction4& style) const
{
    FunctionColor->setColor(style.Pen.color());
    showWidthField(style.Pen, LineWidth);
    LineStyle->setCurrentIndex(LineStyle->findData(int(style.Pen.style())));
    PointStyle->setCurrentIndex(PointStyle->findData(int(style.PointStyle)));
    // The slider clamps to its range: a stored size of 40 shows as 30, and the next store writes
    // 30 back.
    PointSize->setValue(style.PointSize);
}

void RyCurveStyleWidgets::store(RyOptionFunction4& style) const
{
    style.setPenColor(FunctionColor->color());
    storeWidthField(style.Pen, LineWidth, true);
    // Without this test an empty choice would read as 0, which is Qt::NoPen, and the curve would
    // lose its line.
    if (LineStyle->currentIndex() >= 0)
        style.Pen.setStyle(Qt::PenStyle(LineStyle->currentData().toInt()));
    if (PointStyle->currentIndex() >= 0)
        style.PointStyle = PointStyle->currentData().toInt();
    style.PointSize = PointSize->value();
}
