/*
 * Sets up the form with the focus in the root field and paints the root sign behind the fields.
 */
#include "dialogs/RyERootWizard.h"

#include "dialogs/EntrySign.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>

RyERootWizard::RyERootWizard(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_ui.root->setFocus(Qt::OtherFocusReason);
}

RyERootWizard::~RyERootWizard() = default;

void RyERootWizard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // geometry() is relative to the box's parent, so it fits this painter as long as the box is a
    // direct child of the dialog.
    paintEntrySign(&painter, m_ui.groupBox->geometry(), QStringLiteral("sr( )"));
}
