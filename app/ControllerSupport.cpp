#include "app/ControllerSupport.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

Q_LOGGING_CATEGORY(ryControllerLog, "ry.app.controller", QtWarningMsg)

void initControllerIcons()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyControllerIcons);
        return true;
    }();
    Q_UNUSED(registered);
}

void setRowBackground(QWidget* row, const QColor& colour)
{
    QPalette palette = row->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    row->setPalette(palette);
}

QPushButton* rowToggleButton(QWidget* row, const char* objectName)
{
    auto* button = new QPushButton(row);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(25, 25);
    button->setIconSize(QSize(24, 24));
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setFlat(true);
    return button;
}

QSlider* rowValueSlider(QWidget* row)
{
    auto* slider = new QSlider(row);
    slider->setObjectName(QStringLiteral("valueSlider"));
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setAutoFillBackground(false);
    return slider;
}

bool showFieldText(QLineEdit* edit, const QString& fieldText)
{
    if (edit->text() == fieldText)
        return false;
    edit->setText(fieldText);
    // A row's fields are narrow: a long text ("1.7320508075688772") shows
    // its leading digits, not its last ones.
    edit->setCursorPosition(0);
    return true;
}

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
