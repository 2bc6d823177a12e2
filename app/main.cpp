#include "app/DialogEditors.h"
#include "app/RyGraph5.h"
#include "app/WindowIcons.h"
#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // Everything is drawn with QPainter, never with OpenGL. Without this the
    // toolkit loads an OpenGL driver for the first window, which more than
    // doubles the time to the first window and its memory (a software driver
    // on machines without a graphics card). A value the user set is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    RyFontSetup::install();
    initWindowIcons();
    QApplication::setWindowIcon(lazyIcon(QStringLiteral(":/RyGraph5/RyGraph.png")));

    RyGraph5 window;
    installDialogEditors(window);
    window.create();
    window.show();
    window.runInterview();
    return application.exec();
}
