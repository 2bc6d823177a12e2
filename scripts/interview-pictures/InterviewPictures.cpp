#include "InterviewPictures.h"

#include "canvas/RyGraphWidget.h"
#include "function/RyFunction5.h"

#include <QPainter>

#include <functional>

namespace
{

constexpr int PictureSize = 183;

struct Picture {
    const char* name;
    QStringList entries;
    std::function<void(RyOptionGraph4&)> options;
};

void smallPlane(RyOptionGraph4& options, const char* low, const char* high)
{
    for (RyOptionAxis5* axis : { &options.planeOptions.xAxisOptions, &options.planeOptions.yAxisOptions }) {
        axis->Min = QString::fromLatin1(low);
        axis->Max = QString::fromLatin1(high);
        axis->ShowScale = false;
    }
    options.planeOptions.gridOptions.ShowGrid = false;
}

void styles(RyOptionGraph4& options, const std::function<void(RyOptionFunction4&)>& change)
{
    for (RyOptionFunction4& style : options.functionStyles)
        change(style);
}

void marks(RyOptionGraph4& options, int size)
{
    styles(options, [size](RyOptionFunction4& style) {
        style.EndCircleSize = size;
        style.PointDiscontinuitySize = size;
    });
}

void axes(RyOptionGraph4& options, const std::function<void(RyOptionAxis5&)>& change)
{
    change(options.planeOptions.xAxisOptions);
    change(options.planeOptions.yAxisOptions);
}

const QStringList Piecewise = { "y=x+3 {x<1}", "y=x-2 {x>=1}" };
const QStringList Discontinuity = { "y=0.5x+2 {x<=-1}", "y=(x^2-1)/(x-1) {x>-1}" };

QVector<Picture> pictures()
{
    return {
        { "RyGRegion1", { "y>=x" }, [](RyOptionGraph4& o) { o.FRAgree = true; } },
        { "RyGRegion2", { "y>=x" }, [](RyOptionGraph4& o) { o.FRAgree = false; } },
        { "RyGDomainJoin1", Piecewise, [](RyOptionGraph4& o) { o.JoinDomainJumps = true; } },
        { "RyGDomainJoin2", Piecewise, [](RyOptionGraph4& o) { o.JoinDomainJumps = false; } },
        { "RyGDomainSize1", Discontinuity, [](RyOptionGraph4& o) { marks(o, 3); } },
        { "RyGDomainSize2", Discontinuity, [](RyOptionGraph4& o) { marks(o, 5); } },
        { "RyGDomainSize3", Discontinuity, [](RyOptionGraph4& o) { marks(o, 8); } },
        { "RyGOutOfRange1", { "y=x^2-3" },
            [](RyOptionGraph4& o) { styles(o, [](RyOptionFunction4& s) { s.ShowFunctionArrows = true; }); } },
        { "RyGOutOfRange2", { "y=x^2-3" },
            [](RyOptionGraph4& o) {
                styles(o, [](RyOptionFunction4& s) { s.ShowFunctionArrows = false; });
            } },
        { "RyGAsymptotes1", { "y=tan(x)" },
            [](RyOptionGraph4& o) {
                o.planeOptions.AngleSystem = 1;
                styles(o, [](RyOptionFunction4& s) { s.VAsym = true; });
            } },
        { "RyGAsymptotes2", { "y=tan(x)" },
            [](RyOptionGraph4& o) {
                o.planeOptions.AngleSystem = 1;
                styles(o, [](RyOptionFunction4& s) { s.VAsym = false; });
            } },
        { "RyGAsymptotesOther1", { "y=x/2+1/x" },
            [](RyOptionGraph4& o) { styles(o, [](RyOptionFunction4& s) { s.HAsym = false; }); } },
        { "RyGAsymptotesOther2", { "y=x/2+1/x" },
            [](RyOptionGraph4& o) { styles(o, [](RyOptionFunction4& s) { s.HAsym = true; }); } },
        { "RyGFeasible1", { "y>=x^2-4", "y<=x+1" },
            [](RyOptionGraph4& o) {
                o.FROnly = true;
                o.FRAgree = true;
            } },
        { "RyGFeasible2", { "y>=x^2-4", "y<=x+1" },
            [](RyOptionGraph4& o) {
                o.FROnly = false;
                o.FRAgree = true;
            } },
        { "RyAArrows1", {}, [](RyOptionGraph4&) {} },
        { "RyAArrows2", {},
            [](RyOptionGraph4& o) { axes(o, [](RyOptionAxis5& a) { a.ShowNegativeArrow = false; }); } },
        { "RyAArrows3", {},
            [](RyOptionGraph4& o) { axes(o, [](RyOptionAxis5& a) { a.ExpandScaleForArrows = false; }); } },
        { "RyAGridEdge1", {},
            [](RyOptionGraph4& o) {
                o.planeOptions.gridOptions.ShowGrid = true;
                smallPlane(o, "-4.6", "4.6");
                axes(o, [](RyOptionAxis5& a) { a.LargeGrid = false; });
            } },
        { "RyAGridEdge2", {},
            [](RyOptionGraph4& o) {
                o.planeOptions.gridOptions.ShowGrid = true;
                smallPlane(o, "-4.6", "4.6");
                axes(o, [](RyOptionAxis5& a) { a.LargeGrid = true; });
            } },
        { "RyAOrigin1", {}, [](RyOptionGraph4& o) { o.planeOptions.ShowOriginStyle = 0; } },
        { "RyAOrigin2", {}, [](RyOptionGraph4& o) { o.planeOptions.ShowOriginStyle = 1; } },
        { "RyAOrigin3", {}, [](RyOptionGraph4& o) { o.planeOptions.ShowOriginStyle = 4; } },
        { "RyABrokenScales0", {},
            [](RyOptionGraph4& o) { axes(o, [](RyOptionAxis5& a) { a.AllowBreakScale = false; }); } },
        { "RyABrokenScales1", {},
            [](RyOptionGraph4& o) {
                smallPlane(o, "10", "20");
                axes(o, [](RyOptionAxis5& a) { a.BreakType = 1; });
            } },
        { "RyABrokenScales2", {},
            [](RyOptionGraph4& o) {
                smallPlane(o, "10", "20");
                axes(o, [](RyOptionAxis5& a) { a.BreakType = 0; });
            } },
        { "RyABrokenScales3", {},
            [](RyOptionGraph4& o) {
                smallPlane(o, "10", "20");
                axes(o, [](RyOptionAxis5& a) { a.BreakType = 4; });
            } },
    };
}

QString pathOf(const char* name)
{
    return QStringLiteral(":/Wizard/Resources/%1.png").arg(QString::fromLatin1(name));
}

} // namespace

QStringList interviewPicturePaths()
{
    QStringList paths;
    for (const Picture& picture : pictures())
        paths << pathOf(picture.name);
    return paths;
}

QImage drawInterviewPicture(const QString& path)
{
    for (const Picture& picture : pictures()) {
        if (pathOf(picture.name) != path)
            continue;
        RyGraphWidget page(nullptr, false, false, 1.0);
        RyOptionGraph4& options = page.graphOptions();
        smallPlane(options, "-5", "5");
        picture.options(options);
        for (const QString& entry : picture.entries) {
            RyFunction5 function;
            function.options = options.functionStyles[page.functions().size() % 10];
            function.options.Entered = entry;
            page.functions().append(function);
        }
        page.SetAllChange();
        QImage image(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        page.paint(&painter, image.rect());
        return image;
    }
    return QImage();
}
