/*
 * Shows a large sigma or pi as the sign of the dialog, by way of one routine that picks a letter
 * or a Greek character to suit the label's font.
 */
#include "dialogs/RyESummationWizard.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>

RyESummationWizard::RyESummationWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    _showSign(m_ui.label->text(), QChar(0x03A3));
}

RyESummationWizard::~RyESummationWizard() = default;

void RyESummationWizard::setAsProduct()
{
    setWindowTitle(tr("Product"));
    _showSign(QStringLiteral("P"), QChar(0x03A0));
}

bool RyESummationWizard::showsSymbolFont(const QFont& font)
{
    // QFontInfo reports the font really matched, while QFont::family() would only repeat the
    // requested name.
    return QFontInfo(font).family().contains(QLatin1String("Symbol"), Qt::CaseInsensitive);
}

void RyESummationWizard::_showSign(const QString& symbolLetter, QChar greekCapital)
{
    if (showsSymbolFont(m_ui.label->font())) {
        m_ui.label->setText(symbolLetter);
        return;
    }
    // Only the point size is carried over; the family is the default one.
    QFont font;
    font.setPointSize(m_ui.label->font().pointSize());
    m_ui.label->setFont(font);
    m_ui.label->setText(greekCapital);
}
