#include "annotation/RyAnnotationList.h"
#include "app/RyGraph5.h"
#include "app/WindowIcons.h"
#include "canvas/RyG5UiInterface.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyGraphProperties5.h"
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
    // The graph library reaches the graph properties dialog and the
    // annotation editor only through these editors.
    RyG5UiInterface::setFunctionEditor(&RyGraphProperties5::runEditor);
    RyAnnotationList::setAnnotationEditor(&RyAnnotation3Properties::runEditor);
    initWindowIcons();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/RyGraph5/RyGraph.png")));

    RyGraph5 window;
    window.create();
    window.show();
    window.runInterview();
    return application.exec();
}
