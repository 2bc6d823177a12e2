/*
 * Builds the arrow style combo and size slider shared by several dialogs, and moves a style and
 * size in and out of them. build() must come first, since the other methods use the pointers it
 * sets.
 */
#include "dialogs/RyArrowWidgets.h"

#include "widgets/RyLineStartCombo.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QSlider>
#include <QVBoxLayout>

QGroupBox* RyArrowWidgets::build(QWidget* parent)
{
    group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("groupBox_3"));
    auto* column = new QVBoxLayout(group);
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setSpacing(6);
    column->setContentsMargins(11, 11, 11, 11);
    arrowStyle = new RyLineStartCombo(group);
    arrowStyle->setObjectName(QStringLiteral("arrowStyle"));
    arrowSize = new QSlider(Qt::Horizontal, group);
    arrowSize->setObjectName(QStringLiteral("arrowSize"));
    arrowSize->setRange(1, 30);
    arrowSize->setPageStep(2);
    arrowSize->setTickPosition(QSlider::TicksAbove);
    arrowSize->setTickInterval(2);
    column->addWidget(arrowStyle);
    column->addWidget(arrowSize);
    return group;
}

void RyArrowWidgets::retranslate(const char* context) const
{
    group->setTitle(QCoreApplication::translate(context, "Arrows"));
    arrowStyle->setToolTip(QCoreApplication::translate(context, "Arrowhead style"));
    arrowSize->setToolTip(QCoreApplication::translate(context, "Size of arrows"));
}

void RyArrowWidgets::load(qint8 style, qint8 size) const
{
    // findData() gives -1 for an unknown style, and index -1 clears the combo.
    arrowStyle->setCurrentIndex(arrowStyle->findData(int(style)));
    // The slider clamps: a size of 0 shows as 1, and store() then returns 1.
    arrowSize->setValue(size);
}

void RyArrowWidgets::store(qint8& style, qint8& size) const
{
    // Without this check an empty selection would read as 0 and overwrite the style.
    if (arrowStyle->currentIndex() >= 0)
        style = qint8(arrowStyle->currentData().toInt());
    size = qint8(arrowSize->value());
}
