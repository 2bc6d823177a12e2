#include "widgets/RyColorButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPointer>
#include <QSettings>

namespace
{

// The colour dialog holds sixteen custom colours.
constexpr int CustomColorCount = 16;

const QString CustomColorsArray = QStringLiteral("CustomColors");
const QString ColorKey = QStringLiteral("color");

} // namespace

RyColorButton::RyColorButton(QWidget* parent)
    : QPushButton(parent)
    , m_color(QStringLiteral("blue"))
{
    setText(QString());
    connect(this, &QPushButton::clicked, this, &RyColorButton::changeColor);
    QPushButton::update();
}

RyColorButton::~RyColorButton() = default;

void RyColorButton::setColor(QColor colour)
{
    m_color = colour;
    QPushButton::update();
}

void RyColorButton::changeColor()
{
    // On the heap and watched: the page that owns this button may be closed
    // while the dialog runs, taking the button and its child dialog with it.
    QPointer<RyColorButton> self(this);
    QPointer<QColorDialog> dialog = new QColorDialog(m_color, this);
    dialog->setOption(QColorDialog::DontUseNativeDialog);

    {
        // Always all sixteen, whatever size the store records; a missing or
        // unreadable entry gives white.
        QSettings settings;
        settings.beginReadArray(CustomColorsArray);
        for (int i = 0; i < CustomColorCount; ++i) {
            settings.setArrayIndex(i);
            QColor colour = settings.value(ColorKey).value<QColor>();
            if (!colour.isValid())
                colour = QColor(Qt::white);
            QColorDialog::setCustomColor(i, colour);
        }
        settings.endArray();
    }
    setStandardColors(dialog);

    const int result = dialog->exec();
    if (!self || !dialog)
        return;
    if (result == QDialog::Accepted) {
        m_color = dialog->currentColor();
        QPushButton::update();
        emit colorChange();

        QSettings settings;
        settings.beginWriteArray(CustomColorsArray);
        for (int i = 0; i < CustomColorCount; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(ColorKey, QColorDialog::customColor(i));
        }
        settings.endArray();
        settings.sync();
    }
    delete dialog;
}

void RyColorButton::setStandardColors(QColorDialog*)
{
    // Slot index and colour; the other slots keep the toolkit's colours.
    static const struct {
        int slot;
        QRgb rgb;
    } standard[] = {
        { 0, 0x000000 },
        { 1, 0x808080 },
        { 2, 0xa0a0a0 },
        { 3, 0xc8c8c8 },
        { 4, 0xe6e6e6 },
        { 5, 0xffffff },
        { 13, 0x0000ff },
        { 47, 0xdcffe6 },
    };
    for (const auto& entry : standard)
        QColorDialog::setStandardColor(entry.slot, QColor(entry.rgb));
}

void RyColorButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);

    // The swatch leaves a margin of a quarter of the height (5 pixels on
    // buttons up to 23 high) and is always painted opaque.
    const int h = height();
    const int margin = h > 23 ? h / 4 : 5;
    QColor opaque = m_color;
    opaque.setAlpha(255);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(opaque, Qt::SolidPattern));
    painter.drawRect(QRect(margin, margin, width() - 2 * margin, h - 2 * margin));
}
