#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QMainWindow>
#include <QSettings>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Ry Graph 6"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    RyFontSetup::install();

    // The product window replaces this plain window once it exists.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ry Graph 6"));
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
