/*
 * Sets up the form with the focus on the variable and paints the sign at each repaint.
 */
#include "dialogs/RyELimitWizard.h"

#include "dialogs/EntrySign.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>

RyELimitWizard::RyELimitWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_ui.variable->setFocus(Qt::OtherFocusReason);
}

RyELimitWizard::~RyELimitWizard() = default;

void RyELimitWizard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The group box's geometry serves as dialog coordinates, which holds for a direct child.
    paintEntrySign(&painter, m_ui.groupBox->geometry(), QStringLiteral("lim(->)"));
}
