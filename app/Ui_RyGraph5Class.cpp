/*
 * Gives the main window its three standard parts and its title. The parts are named before
 * connectSlotsByName runs, because that call matches slots by object name.
 */
#include "app/Ui_RyGraph5Class.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>

void Ui_RyGraph5Class::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("RyGraph5Class"));
    window->resize(538, 603);
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // The window owns its central widget and deletes it when another one is set, so the
    // centralWidget pointer must not be used after that.
    window->setCentralWidget(centralWidget);
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(0, 0, 538, 26);
    window->setMenuBar(menuBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_RyGraph5Class::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QCoreApplication::translate("RyGraph5Class", "Ry Graph 6"));
}
