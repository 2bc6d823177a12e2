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
    m_ui.label->setText(QStringLiteral("P"));
    setWindowTitle(tr("Product"));
    _showSign(QStringLiteral("P"), QChar(0x03A0));
}

void RyESummationWizard::_showSign(const QString& symbolLetter, QChar greekCapital)
{
    // The family the font system picks for "Symbol": a symbol font carries
    // "Symbol" in its name ("Symbol", "Standard Symbols PS"); any other
    // family would show a plain Latin letter.
    const QFontInfo resolved(m_ui.label->font());
    if (resolved.family().contains(QLatin1String("Symbol"), Qt::CaseInsensitive)) {
        m_ui.label->setText(symbolLetter);
        return;
    }
    QFont font = QFont();
    font.setPointSize(m_ui.label->font().pointSize());
    m_ui.label->setFont(font);
    m_ui.label->setText(greekCapital);
}
