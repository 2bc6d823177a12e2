/*
 * Builds the parts from which a grid entry form is put together. The top layout is installed on
 * the dialog at once, whereas columns, the bracket row and spacers start without an owner and gain
 * one when they are added to a layout. Cells and the button box are linked into the Tab order
 * through `previous`, so a caller makes them in the order the user should visit them and passes
 * each one on to the next call.
 */
#include "dialogs/GridEntryForms.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

QVBoxLayout* gridEntryTopLayout(QDialog* dialog, const char* name)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setObjectName(QLatin1String(name));
    return layout;
}

namespace
{

QLabel* bracketLabel(QDialog* dialog, const char* name)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    // A default-constructed font starts from the application's font, not from one set on the
    // dialog.
    QFont font;
    font.setPointSize(150);
    label->setFont(font);
    return label;
}

} // namespace

QVBoxLayout* gridEntryColumn(const char* name)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(6);
    layout->setObjectName(QLatin1String(name));
    return layout;
}

QHBoxLayout* gridEntryBracketRow(QDialog* dialog, QLayout* middle, QLabel*& opening, QLabel*& closing)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    opening = bracketLabel(dialog, "label");
    closing = bracketLabel(dialog, "label_2");
    row->addWidget(opening);
    // The row becomes the parent of `middle`, which therefore must not already sit in another
    // layout.
    row->addLayout(middle);
    row->addWidget(closing);
    return row;
}

QSpacerItem* gridEntrySpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QLineEdit* gridEntryCell(QDialog* dialog, const QString& name, QWidget* previous, bool narrow)
{
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(name);
    if (narrow)
        edit->setMaximumWidth(50);
    if (previous)
        QWidget::setTabOrder(previous, edit);
    return edit;
}

QDialogButtonBox* gridEntryButtonBox(QDialog* dialog, QVBoxLayout* top, QWidget* previous)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setOrientation(Qt::Horizontal);
    buttons->setStandardButtons(QDialogButtonBox::Ok);
    if (previous)
        QWidget::setTabOrder(previous, buttons);
    // The box is appended at the moment of the call, so the rows meant to stand above it must be
    // in `top` already.
    top->addWidget(buttons);
    return buttons;
}
