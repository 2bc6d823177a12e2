#include "InterviewPictures.h"

#include "canvas/RyGraphWidget.h"
#include "core/RyLocaleInfo.h"
#include "function/RyFunction5.h"

#include <QPainter>

#include <cmath>
#include <functional>

namespace
{

constexpr int PictureSize = 183;

// What the generator draws over the page painting, in the page's own
// coordinates once it is laid out: a label, a frame, a sign.
using Decoration = std::function<void(QPainter&, RyGraphWidget&)>;

struct Picture {
    const char* name;
    QStringList entries;
    std::function<void(RyOptionGraph4&)> options;
    Decoration decoration = nullptr;
    // The entries are the pieces of one function and share the first line
    // style; otherwise line n takes style n.
    bool pieces = false;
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

// An expression restricted to a domain, written as a user types it: the two
// parts apart by ";", or by ":" where ";" separates arguments (decimal comma).
QString restricted(const char* expression, const char* domain)
{
    const QChar parts
        = RyLocaleInfo().argumentSeparator != QLatin1Char(';') ? QLatin1Char(';') : QLatin1Char(':');
    return QString::fromLatin1(expression) + parts + QLatin1Char(' ') + QString::fromLatin1(domain);
}

// Two lines that jump at x = 1: open at the end of the first piece, filled
// at the start of the second.
QStringList piecewise()
{
    return { restricted("y=x+3", "x<1"), restricted("y=x-2", "x>=1") };
}

// A filled end at x = -1, an open start there, and a hole at x = 1 where
// (x^2-1)/(x-1) is undefined.
QStringList discontinuity()
{
    return { restricted("y=x/2+2", "x<=-1"), restricted("y=(x^2-1)/(x-1)", "x>-1") };
}

// Text in the colour of the first line, its left end at (x, y) of the plane.
Decoration label(const char* text, double x, double y)
{
    return [text, x, y](QPainter& painter, RyGraphWidget& page) {
        QFont font = painter.font();
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(page.graphOptions().functionStyles[0].Pen.color());
        painter.drawText(page.plane().S(RyPoint(x, y)).toQPointF(), QString::fromUtf8(text));
    };
}

// A red frame round the top left corner of the plane, from its edge to
// the middle of the second grid square.
void cornerFrame(QPainter& painter, RyGraphWidget& page)
{
    const RyPlane5& plane = page.plane();
    const QPointF corner = plane.S(RyPoint(plane.xAxis->min, plane.yAxis->max)).toQPointF();
    const QPointF inside = plane.S(RyPoint(-2.5, 2.5)).toQPointF();
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(corner - QPointF(2, 2), inside));
}

// Fixed scale steps: ticks (and grid lines) at every `minor`, numbers at
// every `major`.
void steps(RyOptionAxis5& axis, const char* major, const char* minor)
{
    axis.AutoMajor = false;
    axis.Major = QString::fromLatin1(major);
    axis.AutoMinor = false;
    axis.Minor = QString::fromLatin1(minor);
}

// A grid of whole units from -4 to 4. The axes reach a little further, to
// make room for their arrowheads: the grid lines stop at -4 and 4 and leave
// that margin empty, or, with `toTheEdge`, run on to the edge of the plane.
void unitGrid(RyOptionGraph4& options, bool toTheEdge)
{
    smallPlane(options, "-4", "4");
    options.planeOptions.gridOptions.ShowGrid = true;
    axes(options, [toTheEdge](RyOptionAxis5& a) {
        steps(a, "1", "1");
        a.LargeGrid = toTheEdge;
    });
}

// Axes numbered at -4 and 4 only, so that the zero of the diagonal
// origin mark reads as a number of the scale.
void numberedAxes(RyOptionGraph4& options, qint32 originStyle)
{
    options.planeOptions.ShowOriginStyle = originStyle;
    axes(options, [](RyOptionAxis5& a) {
        a.ShowScale = true;
        steps(a, "4", "1");
    });
}

// Axes with a tick at every unit and arrowheads large enough to be seen at
// the smaller size the arrows page shows its pictures at; `room` is
// ExpandScaleForArrows, without which no arrowhead is drawn.
void arrowAxes(RyOptionGraph4& options, bool negativeArrow, bool room)
{
    smallPlane(options, "-4", "4");
    axes(options, [negativeArrow, room](RyOptionAxis5& a) {
        steps(a, "1", "1");
        a.ArrowSize = 15;
        a.ShowNegativeArrow = negativeArrow;
        a.ExpandScaleForArrows = room;
    });
}

// A prohibition sign (a red ring with a bar) on the corner of the axes.
void prohibitionSign(QPainter& painter, RyGraphWidget& page)
{
    const RyPlane5& plane = page.plane();
    const QPointF centre = plane.S(RyPoint(plane.xAxis->min, plane.yAxis->min)).toQPointF();
    const double r = 16;
    painter.setPen(QPen(QColor(220, 0, 0), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    const double d = r * std::sqrt(0.5);
    painter.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
}

QVector<Picture> pictures()
{
    return {
        { "RyGRegion1", { "y>=x" }, [](RyOptionGraph4& o) { o.FRAgree = true; }, label("y ≥ x", 1.2, 4.2) },
        { "RyGRegion2", { "y>=x" }, [](RyOptionGraph4& o) { o.FRAgree = false; }, label("y ≥ x", 1.2, 4.2) },
        { "RyGDomainJoin1", piecewise(), [](RyOptionGraph4& o) { o.JoinDomainJumps = true; }, nullptr, true },
        { "RyGDomainJoin2", piecewise(), [](RyOptionGraph4& o) { o.JoinDomainJumps = false; }, nullptr,
            true },
        { "RyGDomainSize1", discontinuity(), [](RyOptionGraph4& o) { marks(o, 3); }, nullptr, true },
        { "RyGDomainSize2", discontinuity(), [](RyOptionGraph4& o) { marks(o, 5); }, nullptr, true },
        { "RyGDomainSize3", discontinuity(), [](RyOptionGraph4& o) { marks(o, 8); }, nullptr, true },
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
        // The feasible region alone, shaded where both hold; then each
        // half-plane shaded where its inequation fails, which leaves the
        // feasible region clear.
        { "RyGFeasible1", { "y>=x^2-4", "y<=x+1" },
            [](RyOptionGraph4& o) {
                o.FROnly = true;
                o.FRAgree = true;
            } },
        { "RyGFeasible2", { "y>=x^2-4", "y<=x+1" },
            [](RyOptionGraph4& o) {
                o.FROnly = false;
                o.FRAgree = false;
            } },
        { "RyAArrows1", {}, [](RyOptionGraph4& o) { arrowAxes(o, true, true); } },
        { "RyAArrows2", {}, [](RyOptionGraph4& o) { arrowAxes(o, false, true); } },
        { "RyAArrows3", {}, [](RyOptionGraph4& o) { arrowAxes(o, true, false); } },
        { "RyAGridEdge1", {}, [](RyOptionGraph4& o) { unitGrid(o, false); }, cornerFrame },
        { "RyAGridEdge2", {}, [](RyOptionGraph4& o) { unitGrid(o, true); }, cornerFrame },
        { "RyAOrigin1", {}, [](RyOptionGraph4& o) { numberedAxes(o, 0); } },
        { "RyAOrigin2", {}, [](RyOptionGraph4& o) { numberedAxes(o, 1); } },
        { "RyAOrigin3", {}, [](RyOptionGraph4& o) { numberedAxes(o, 4); } },
        { "RyABrokenScales0", {},
            [](RyOptionGraph4& o) {
                smallPlane(o, "10", "20");
                axes(o, [](RyOptionAxis5& a) { a.AllowBreakScale = false; });
            },
            prohibitionSign },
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
            function.options = options.functionStyles[picture.pieces ? 0 : page.functions().size() % 10];
            function.options.Entered = entry;
            page.functions().append(function);
        }
        page.SetAllChange();
        // At 96 dots per inch whatever the screen says (the offscreen
        // screen says 100, test runners fix 96): the page takes its size in
        // millimetres and its fonts' pixel sizes from the image.
        QImage image(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMetre = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        page.paint(&painter, image.rect());
        if (picture.decoration)
            picture.decoration(painter, page);
        return image;
    }
    return QImage();
}
