/*
 * Builds the text box and preview areas of the function pages and paints a function's typeset form
 * into a rectangle. The widget made as a preview place paints no equation itself; a page has to
 * call the drawing function with an active painter and the rectangle to fill. That function
 * typesets the entry twice, first to measure it at the options' own font size and then to draw it
 * at the scaled size.
 */
#include "dialogs/FunctionFormParts.h"

#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include <QFont>
#include <QPainter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

QTextEdit* makeFunctionEntry(QWidget* page)
{
    auto* entry = new QTextEdit(page);
    entry->setObjectName(QStringLiteral("functionEntry"));
    QFont font = entry->font();
    font.setPointSize(12);
    entry->setFont(font);
    entry->setMinimumHeight(100);
    entry->setAcceptRichText(false);
    // Tab moves on to the next widget instead of putting a tab character into the function text.
    entry->setTabChangesFocus(true);
    return entry;
}

void addFunctionTextRows(QWidget* page, QVBoxLayout* layout, QTextEdit*& entry, QWidget*& equationPlace)
{
    entry = makeFunctionEntry(page);
    layout->addWidget(entry, 1);
    equationPlace = makePreviewPlace(page, "equationwidget");
    equationPlace->setMinimumHeight(100);
    layout->addWidget(equationPlace, 1);
}

QWidget* makePreviewPlace(QWidget* parent, const char* name)
{
    auto* place = new QWidget(parent);
    place->setObjectName(QString::fromLatin1(name));
    place->setAutoFillBackground(false);
    return place;
}

double drawFunctionPreview(QPainter* painter, QRect area, const QString& entry)
{
    if (!painter || area.width() <= 0 || area.height() <= 0)
        return 0;
    RyEOptions options(EP_FUNCTIONS);
    RyEquation6 equation;
    equation.Set(entry, options);
    const RyESize extent = equation.GetExtent(painter, options);
    if (!(extent.width > 0) || !(extent.height > 0))
        return 0;
    // For an area of 200 by 100 and an extent of 100 by 20 the ratios are 2 and 5, so the scale is
    // 0.9 * 2 = 1.8. A 10-point font then becomes 18 points, while a 20-point one would reach 36
    // and is held at 30.
    const double scale = 0.9
        * std::min(
            double(area.width()) / double(extent.width), double(area.height()) / double(extent.height));
    options.Font.setPointSizeF(std::min(30.0, options.Font.pointSizeF() * scale));
    // The first typesetting used the unscaled font, so it is repeated before drawing. The new
    // extent is not measured.
    equation.Set(entry, options);
    equation.horizontalAlignment = Qt::AlignHCenter;
    equation.verticalAlignment = Qt::AlignVCenter;
    equation.Draw(painter, (area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2, options);
    return options.Font.pointSizeF();
}
