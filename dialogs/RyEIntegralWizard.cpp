/*
 * Sets up the form with the focus on the lower bound and paints the sign at each repaint.
 */
#include "dialogs/RyEIntegralWizard.h"

#include "dialogs/EntrySign.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>

RyEIntegralWizard::RyEIntegralWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_ui.lower->setFocus(Qt::OtherFocusReason);
}

RyEIntegralWizard::~RyEIntegralWizard() = default;

void RyEIntegralWizard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // geometry() is relative to the frame's parent, so this fits while that is the dialog.
    paintEntrySign(&painter, m_ui.frame->geometry(), QStringLiteral("int"));
}
