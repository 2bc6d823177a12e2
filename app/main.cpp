#include "canvas/RyG5UiInterface.h"
#include "dialogs/RyGraphProperties5.h"
#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QMainWindow>
#include <QSettings>

int main(int argc, char* argv[])
{
    // Everything is drawn with QPainter, never with OpenGL. Without this the
    // toolkit loads an OpenGL driver for the first window, which more than
    // doubles the time to the first window and its memory (a software driver
    // on machines without a graphics card). A value the user set is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Ry Graph 6"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    RyFontSetup::install();
    // The graph library reaches the graph properties dialog only through
    // this editor.
    RyG5UiInterface::setFunctionEditor(&RyGraphProperties5::runEditor);

    // The product window replaces this plain window once it exists.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ry Graph 6"));
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
