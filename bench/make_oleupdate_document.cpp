// Writes the document that the whole-process benchmark (bench_oleupdate.sh)
// refreshes with OLEUPDATE: pages of y = x^2 - 4, y = 1/(x - 3) and
// y = tan(x) (x in radians) on -10..10 by -10..10 with grid and axes, each stored as last
// seen at 1000 x 800 (its reference rectangle). The pages are never painted.
//
//     make_oleupdate_document <file> [pages]      (1 to 100 pages, default 1)
//
// The settings store of the environment is read (run it with the
// benchmark's own XDG_CONFIG_HOME).

#include "app/RyGraph5.h"
#include "canvas/RyGraphWidget.h"
#include "function/RyFunction5.h"

#include <QApplication>
#include <QRect>

#include <cstdio>

namespace
{

void fillPage(RyGraphWidget& page)
{
    for (const char* entry : { "y=x^2-4", "y=1/(x-3)", "y=tan(x)" }) {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[page.functions().size() % 10];
        function.options.Entered = QString::fromLatin1(entry);
        page.functions().append(function);
    }
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.SetPlane(-10, 10, -10, 10);
    // tan(x) with x in radians, as gnuplot reads it.
    plane.AngleSystem = AS_RADIANS;
    plane.gridOptions.ShowGrid = true;
    plane.xAxisOptions.ShowAxis = true;
    plane.yAxisOptions.ShowAxis = true;
    page.setReferenceRect(QRect(0, 0, 1000, 800));
    page.SetAllChange();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool read = true;
    const int pages = arguments.size() > 2 ? arguments.at(2).toInt(&read) : 1;
    if (arguments.size() < 2 || !read || pages < 1 || pages > 100) {
        std::fprintf(stderr, "usage: make_oleupdate_document <file> [pages, 1 to 100]\n");
        return 2;
    }
    RyGraph5 window;
    window.setArguments({ arguments.at(0) });
    window.create();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            window.newGraphic();
        fillPage(*window.selectedPage());
    }
    if (!window.saveFile(arguments.at(1))) {
        std::fprintf(stderr, "make_oleupdate_document: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
