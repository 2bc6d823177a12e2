/*
 * Builds the style, width and colour widgets of a pen and carries values between them and a pen;
 * the static load and store take the widgets as arguments, so a form that made its own can use the
 * same rules.
 */
#include "dialogs/RyPenWidgets.h"

#include "core/RyPen.h"
#include "dialogs/PreferenceFields.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The widgets belong to `parent`, but the returned column has no parent yet, so the caller must
// put it into a layout.
QVBoxLayout* RyPenWidgets::build(QWidget* parent, const char* suffix)
{
    const QString tail = QString::fromLatin1(suffix);
    penStyle = new RyLineStyleCombo(parent);
    penStyle->setObjectName(QStringLiteral("penStyle") + tail);
    penWidth = makeWidthField(parent, QStringLiteral("penWidth") + tail);
    penColor = new RyColorButton(parent);
    penColor->setObjectName(QStringLiteral("penColor") + tail);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(penStyle);
    row->addWidget(penWidth);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addLayout(row);
    column->addWidget(penColor);
    return column;
}

void RyPenWidgets::load(
    const RyPen& pen, RyLineStyleCombo* style, RyLineWidthCombo* width, RyColorButton* colour)
{
    colour->setColor(pen.color());
    showWidthField(pen, width);
    style->setCurrentIndex(style->findData(int(pen.style())));
}

void RyPenWidgets::store(
    RyPen& pen, const RyLineStyleCombo* style, const RyLineWidthCombo* width, const RyColorButton* colour)
{
    storeWidthField(pen, width, true);
    // Without this test an empty choice would read as 0, which is Qt::NoPen, and the line would
    // vanish.
    if (style->currentIndex() >= 0)
        pen.setStyle(Qt::PenStyle(style->currentData().toInt()));
    pen.setColor(colour->color());
}
