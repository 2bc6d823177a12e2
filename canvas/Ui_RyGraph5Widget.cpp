/*
 * Gives a page widget its default name, size and title, then connects its slots.
 */
#include "canvas/Ui_RyGraph5Widget.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

void Ui_RyGraph5Widget::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyGraph5Widget"));
    page->resize(861, 879);
    retranslateUi(page);
    // Matching goes by object name, so the name must be set before.
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyGraph5Widget::retranslateUi(QWidget* page)
{
    page->setWindowTitle(QCoreApplication::translate("RyGraph5Widget", "RyGraph5Widget"));
}
