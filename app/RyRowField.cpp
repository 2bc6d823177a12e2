#include "app/RyRowField.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

RyRowField::RyRowField(QWidget* parent)
    : QLineEdit(parent)
{
    // Laid out again at every change of the text; a field left shows the
    // start of a text wider than itself.
    connect(this, &QLineEdit::textChanged, this, [this]() { updateGeometry(); });
    connect(this, &QLineEdit::editingFinished, this, [this]() { setCursorPosition(0); });
}

QSize RyRowField::sizeHint() const
{
    ensurePolished();
    // The line edit's own margin beside its text, in pixels on either side.
    constexpr int TextMargin = 2;
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = textMargins();
    const int width
        = metrics.horizontalAdvance(text()) + 2 * TextMargin + margins.left() + margins.right() + 1;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize framed
        = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, metrics.height()), this);
    return QSize(std::max(framed.width(), LeastWidth), QLineEdit::sizeHint().height());
}

QSize RyRowField::minimumSizeHint() const
{
    return QSize(LeastWidth, QLineEdit::minimumSizeHint().height());
}
