// Draws the icons of the main window into app/Resources/ (the files
// app/RyWindowIcons.qrc names): the toolbar commands, the tool modes, the 3D
// buttons, the office products, the film strip arrows and the program's own
// icon. 48 x 48 pixels (the program icon 128 x 128), one palette and one
// line weight, so that the set looks alike on the toolbar.
// Usage: window-icons <app/Resources folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace
{

// Side of the square grid that the drawing code works in. Coordinates, line widths and font sizes
// below are in these units, and save() scales them to the pixels of the image, so an icon of
// another size needs no coordinates of its own.
constexpr int Size = 48;
constexpr double Pi = 3.14159265358979;
const QColor Ink(45, 45, 45);
const QColor Paper(255, 255, 255);
const QColor Blue(30, 100, 210);
const QColor Green(30, 150, 60);
const QColor Red(210, 45, 35);
const QColor Orange(235, 140, 20);
const QColor Grey(150, 150, 150);
// Blue at alpha 70 of 255, roughly a quarter opaque, so that it tints an area without hiding what
// lies under it.
const QColor Shade(30, 100, 210, 70);

// Round caps reach half the width past each end point: a line of width 7 starting at x = 8 paints
// from x = 4.5. Keep that margin in mind when placing strokes near the edge of the grid.
QPen pen(const QColor& colour, double width = 3)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, QRectF r)
{
    // The outline leaves out a 9 by 9 triangle at the top right, so the rectangle must be larger
    // than 9 both ways. It is filled with Paper, which lets a later sheet cover an earlier one.
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 9, r.top());
    path.lineTo(r.right(), r.top() + 9);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(Ink, 2.5));
    p.setBrush(Paper);
    p.drawPath(path);
    // These two lines start at the ends of the cut and meet below it, which closes the fold. For
    // QRectF(8, 4, 28, 36) the cut runs from (27, 4) to (36, 13) and the lines meet at (27, 13).
    p.drawLine(QPointF(r.right() - 9, r.top()), QPointF(r.right() - 9, r.top() + 9));
    p.drawLine(QPointF(r.right() - 9, r.top() + 9), QPointF(r.right(), r.top() + 9));
}

// A small graph: axes and a curve inside the rectangle.
void miniGraph(QPainter& p, QRectF r, const QColor& colour = Blue)
{
    p.setPen(pen(Grey, 1.5));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    QPainterPath curve;
    // 41 points joined by 40 short straight pieces, close enough together to look smooth at icon
    // size.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double x = r.left() + t * r.width();
        // One full sine period, which crosses the horizontal axis at both edges and in the middle.
        // The minus sign turns "up" into a smaller y. With 0.42 of the height the peaks stay
        // inside the rectangle: for a height of 32 centred on y = 24 the curve runs between 10.56
        // and 37.44.
        const double y = r.center().y() - 0.42 * r.height() * std::sin((t - 0.5) * 2 * Pi);
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    p.setPen(pen(colour, 2.5));
    // drawPath() fills an open path too. Without this the brush left by an earlier step, such as
    // the Paper of sheet(), would paint the space between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

// A white cross on a disc of radius 9 around `c`. The centre must therefore stay at least 9 units
// from the edges of the grid, or the disc is cut off.
void plus(QPainter& p, QPointF c, const QColor& colour = Green)
{
    // No outline, or the pen of the previous shape would widen the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, 9, 9);
    p.setPen(pen(Paper, 3));
    p.drawLine(c - QPointF(5, 0), c + QPointF(5, 0));
    p.drawLine(c - QPointF(0, 5), c + QPointF(0, 5));
}

// An arrow head at `tip` pointing along `angle` (radians, screen y down).
void arrowHead(QPainter& p, QPointF tip, double angle, const QColor& colour, double size = 8)
{
    // A filled triangle whose two rear corners lie `size` away from the tip, each 0.45 radians
    // (about 26 degrees) off the axis. With y pointing down, angles grow clockwise on the screen:
    // 0 points right and Pi / 2 points down. At angle 0 and size 8 the rear corners are 7.2 to the
    // left of the tip and 3.5 above and below it.
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - QPointF(size * std::cos(angle - 0.45), size * std::sin(angle - 0.45)));
    head.lineTo(tip - QPointF(size * std::cos(angle + 0.45), size * std::sin(angle + 0.45)));
    head.closeSubpath();
    // The painter keeps this empty pen after the call, so a caller that draws lines next must set
    // its own pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

// Three axes in perspective, the named one (0 x, 1 y, 2 z) in colour.
void axes3D(QPainter& p, int highlighted)
{
    // The common foot of the axes; x runs to the lower right, y to the upper right and z straight
    // up. Callers place other shapes along these lines, so their coordinates depend on these
    // numbers.
    const QPointF origin(22, 28);
    const QPointF ends[3] = { { 42, 36 }, { 38, 16 }, { 22, 5 } };
    const char* names[3] = { "x", "y", "z" };
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels counts in grid units and scales with the painter, whereas a size in points
    // would also depend on the resolution of the image.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        // An index that matches no axis, such as -1, leaves all three grey.
        const QColor colour = i == highlighted ? Blue : Grey;
        p.setPen(pen(colour, i == highlighted ? 3 : 2));
        p.drawLine(origin, ends[i]);
        p.setPen(colour);
        // These points are the left end of the text's baseline, not its top corner, which is why
        // the x label may sit at y = 47 and still fit on the grid.
        const QPointF label = i == 0 ? QPointF(40, 47) : i == 1 ? QPointF(40, 13) : QPointF(26, 9);
        p.drawText(label, QLatin1String(names[i]));
    }
}

// A circular arrow around `c`, clockwise or not.
void turnArrow(QPainter& p, QPointF c, double radius, bool clockwise, const QColor& colour = Orange)
{
    // The circle is flattened to 0.55 of its width, as if seen at a slant. The height 1.1 * radius
    // is twice 0.55 * radius, and the computation of the tip below must use the same factor to
    // land on the ellipse.
    const QRectF box(c.x() - radius, c.y() - radius * 0.55, 2 * radius, 1.1 * radius);
    p.setPen(pen(colour, 2.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, and a
    // negative span runs clockwise. Both arcs start at 200 degrees and cover 300, leaving a gap of
    // 60.
    p.drawArc(box, 200 * 16, clockwise ? -300 * 16 : 300 * 16);
    // The angle at which the arc stops, in radians: -100 degrees for a clockwise arc, 500 (the
    // same place as 140) for the other.
    const double end = (clockwise ? 200 - 300 : 200 + 300) * Pi / 180;
    const QPointF tip(c.x() + radius * std::cos(end), c.y() - radius * 0.55 * std::sin(end));
    const double tangent = clockwise ? -end + Pi / 2 + Pi : -end - Pi / 2 + Pi;
    arrowHead(p, tip, tangent, colour, 7);
}

// Paints `text` in white, centred on a rounded tile of 38 by 38. The text is not fitted to the
// tile, so callers pass a smaller `pixels` for longer texts: 22 for one letter, down to 14 for
// "TeX".
void letterBadge(QPainter& p, const QColor& colour, const QString& text, int pixels = 22)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(5, 5, 38, 38), 8, 8);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Paper);
    p.drawText(QRectF(5, 5, 38, 38), Qt::AlignCenter, text);
}

// The outline starts at `tip` and extends 17 to the right of it and 26 below, so a tip at (16, 8)
// fills the grid down to (33, 34).
void pointer(QPainter& p, QPointF tip)
{
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip + QPointF(0, 22));
    path.lineTo(tip + QPointF(6, 17));
    path.lineTo(tip + QPointF(10, 26));
    path.lineTo(tip + QPointF(14, 24));
    path.lineTo(tip + QPointF(10, 15));
    path.lineTo(tip + QPointF(17, 15));
    path.closeSubpath();
    p.setPen(pen(Ink, 2));
    p.setBrush(Paper);
    p.drawPath(path);
}

// Gives every icon a new image and a new painter, so pens, brushes, fonts and rotations set by one
// `draw` cannot reach the next. `draw` runs before this returns, and works in grid units whatever
// `size` is.
void save(
    const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw, int size = Size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted with
    // antialiasing over it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The cast keeps the fraction: 128 pixels give a factor of 2.67, where integer division would
    // give 2 and leave the right and lower parts empty.
    p.scale(size / double(Size), size / double(Size));
    draw(p);
    // The painter must let go of the image before it is written.
    p.end();
    // Creates missing parent folders as well, and does nothing when the folder is already there.
    QDir().mkpath(folder);
    // The file format follows from the extension in `name`.
    image.save(folder + QLatin1Char('/') + name);
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the first icon is drawn, because Qt needs the application object to use
    // fonts.
    QGuiApplication application(argc, argv);
    // Without a target folder nothing is written and the exit code is 1.
    if (argc < 2)
        return 1;
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString toolbar = root + QStringLiteral("/Toolbar");
    const QString filmStrip = root + QStringLiteral("/FilmStrip");

    // Pages and files.
    save(toolbar, "ToolbarNewPage.png", [](QPainter& p) {
        sheet(p, QRectF(8, 4, 28, 36));
        miniGraph(p, QRectF(12, 16, 20, 18));
        // Painted last, so that the badge lies on top of the sheet's corner.
        plus(p, QPointF(36, 37));
    });
    save(toolbar, "ToolbarNewCopyPage.png", [](QPainter& p) {
        sheet(p, QRectF(4, 2, 26, 32));
        // Shifted by (8, 7) from the first sheet and covering it, so only a strip at the top and
        // left of the one behind stays visible.
        sheet(p, QRectF(12, 9, 26, 32));
        miniGraph(p, QRectF(16, 20, 18, 16));
        plus(p, QPointF(37, 38));
    });
    save(toolbar, "ToolbarNewFile.png", [](QPainter& p) { sheet(p, QRectF(10, 4, 28, 40)); });
    save(toolbar, "ToolbarOpen.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(QColor(245, 200, 90));
        p.drawRect(QRectF(4, 12, 36, 28));
        QPolygonF front;
        // The open front flap: its lower edge coincides with that of the folder behind it, and its
        // upper edge is shifted 6 to the right, which makes it lean.
        front << QPointF(10, 20) << QPointF(46, 20) << QPointF(40, 40) << QPointF(4, 40);
        p.setBrush(QColor(250, 220, 130));
        p.drawPolygon(front);
    });
    save(toolbar, "ToolbarSave.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(6, 6, 36, 36), 4, 4);
        p.setBrush(Paper);
        p.drawRect(QRectF(13, 6, 22, 13));
        p.setBrush(QColor(220, 225, 235));
        p.drawRect(QRectF(12, 26, 24, 16));
    });
    save(toolbar, "ToolbarPrint.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(13, 4, 22, 14));
        p.setBrush(QColor(200, 205, 215));
        // The body covers the lower end of the paper behind it, and the printed sheet is then
        // drawn over the body, so paper seems to go in at the back and come out in front.
        p.drawRoundedRect(QRectF(4, 16, 40, 18), 3, 3);
        p.setBrush(Paper);
        p.drawRect(QRectF(12, 28, 24, 16));
        p.setPen(pen(Grey, 1.5));
        p.drawLine(QPointF(16, 34), QPointF(32, 34));
        p.drawLine(QPointF(16, 39), QPointF(28, 39));
    });
    save(toolbar, "ToolbarCopy.png", [](QPainter& p) {
        sheet(p, QRectF(4, 3, 24, 30));
        sheet(p, QRectF(18, 14, 24, 30));
        miniGraph(p, QRectF(21, 26, 18, 15));
    });
    save(toolbar, "ToolbarCut.png", [](QPainter& p) {
        p.setPen(pen(Ink, 3));
        // The blades cross at (24, 21.5). Each ends about 6.4 from the centre of a ring of radius
        // 6 drawn below, so the strokes of blade and ring touch; move them together.
        p.drawLine(QPointF(14, 4), QPointF(30, 32));
        p.drawLine(QPointF(34, 4), QPointF(18, 32));
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Red, 3));
        p.drawEllipse(QPointF(14, 37), 6, 6);
        p.drawEllipse(QPointF(34, 37), 6, 6);
    });
    save(toolbar, "ToolbarPaste.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(QColor(200, 150, 90));
        p.drawRoundedRect(QRectF(6, 6, 30, 38), 3, 3);
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(14, 3, 14, 7));
        // Drawn after the board, whose right edge is at 36, and reaching to 42, so that the sheet
        // lies on it and sticks out.
        sheet(p, QRectF(20, 16, 22, 28));
    });

    // The office link.
    save(toolbar, "GreenTick.png", [](QPainter& p) {
        p.setPen(pen(Green, 7));
        // Both strokes share the point (19, 38), where their round caps merge into a smooth
        // corner.
        p.drawLine(QPointF(8, 26), QPointF(19, 38));
        p.drawLine(QPointF(19, 38), QPointF(40, 10));
    });
    save(toolbar, "RedCross.png", [](QPainter& p) {
        p.setPen(pen(Red, 7));
        p.drawLine(QPointF(10, 10), QPointF(38, 38));
        p.drawLine(QPointF(38, 10), QPointF(10, 38));
    });
    save(toolbar, "BlueLink.png", [](QPainter& p) {
        p.setPen(pen(Blue, 5));
        p.setBrush(Qt::NoBrush);
        // The origin has to move to the middle before the rotation; the other way round the shape
        // would turn about the top left corner and leave the grid. The negative angle makes the
        // chain rise to the right.
        p.translate(24, 24);
        p.rotate(-45);
        // A radius of 7 is half the height of 14, which makes the ends full half circles. The two
        // links overlap between -2 and 2.
        p.drawRoundedRect(QRectF(-20, -7, 22, 14), 7, 7);
        p.drawRoundedRect(QRectF(-2, -7, 22, 14), 7, 7);
    });
    save(toolbar, "wordMac.png",
        [](QPainter& p) { letterBadge(p, QColor(40, 85, 170), QStringLiteral("W")); });
    save(toolbar, "powerpointMac.png",
        [](QPainter& p) { letterBadge(p, QColor(200, 70, 40), QStringLiteral("P")); });
    save(toolbar, "oneNoteWin.png",
        [](QPainter& p) { letterBadge(p, QColor(120, 50, 150), QStringLiteral("N")); });
    save(toolbar, "pagesMac.png",
        [](QPainter& p) { letterBadge(p, QColor(240, 150, 30), QStringLiteral("Pg"), 18); });
    save(toolbar, "keynoteMac.png",
        [](QPainter& p) { letterBadge(p, QColor(30, 140, 220), QStringLiteral("K")); });
    save(toolbar, "libreOffice.png",
        [](QPainter& p) { letterBadge(p, QColor(40, 160, 90), QStringLiteral("L")); });
    save(toolbar, "mathML.png",
        [](QPainter& p) { letterBadge(p, QColor(90, 90, 90), QStringLiteral("ML"), 16); });
    save(toolbar, "latex.png",
        [](QPainter& p) { letterBadge(p, QColor(0, 120, 120), QStringLiteral("TeX"), 14); });
    save(toolbar, "ToolbarHelp.png", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QPointF(24, 24), 19, 19);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(28);
        font.setBold(true);
        font.setItalic(true);
        p.setFont(font);
        p.setPen(Paper);
        p.drawText(QRectF(5, 5, 38, 38), Qt::AlignCenter, QStringLiteral("i"));
    });

    // Editing and tool modes.
    save(toolbar, "ToolbarEdit.png", [](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(22);
        font.setItalic(true);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Blue);
        p.drawText(QRectF(0, 2, 48, 30), Qt::AlignCenter, QStringLiteral("f(x)"));
        p.setPen(pen(Ink, 3));
        p.drawLine(QPointF(12, 42), QPointF(36, 42));
        p.setPen(pen(Orange, 4));
        p.drawLine(QPointF(30, 38), QPointF(42, 26));
    });
    save(toolbar, "ToolbarSelect.png", [](QPainter& p) { pointer(p, QPointF(16, 8)); });
    save(toolbar, "ToolbarIntegral.png", [](QPainter& p) {
        QPainterPath area;
        // Starts on the base line, so that the first lineTo() of the loop draws the left side from
        // (12, 40) up to (12, 30).
        area.moveTo(12, 40);
        for (int i = 0; i <= 24; ++i) {
            const double x = 12 + i;
            // An arch that starts and ends at y = 30 and peaks at y = 16 for i = 12.
            area.lineTo(x, 30 - 14 * std::sin(i / 24.0 * Pi));
        }
        area.lineTo(36, 40);
        area.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Shade);
        p.drawPath(area);
        // Drawn after the shaded area so that the axes and the curve stay crisp on top of it.
        miniGraph(p, QRectF(4, 8, 40, 32));
        p.setPen(pen(Ink, 2));
        p.drawLine(QPointF(4, 40), QPointF(44, 40));
    });
    save(toolbar, "ToolbarTangent.png", [](QPainter& p) {
        QPainterPath curve;
        for (int i = 0; i <= 40; ++i) {
            const double x = 4 + i;
            // A parabola that starts flat at (4, 40) and climbs to (44, 4.8).
            const double y = 40 - 0.022 * (x - 4) * (x - 4);
            if (i == 0)
                curve.moveTo(x, y);
            else
                curve.lineTo(x, y);
        }
        p.setPen(pen(Blue, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        // The tangent at x = 28: slope 2 * 0.022 * 24.
        const double slope = 2 * 0.022 * 24;
        // The height of the curve at x = 28: 40 - 12.67 = 27.33. The slope is 1.056, so the line
        // drawn 14 to either side runs from y = 42.1 to y = 12.5. The constants repeat those of
        // the curve and must change with it, or the line no longer touches it.
        const double y0 = 40 - 0.022 * 24 * 24;
        p.setPen(pen(Red, 2.5));
        p.drawLine(QPointF(14, y0 + slope * 14), QPointF(42, y0 - slope * 14));
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawEllipse(QPointF(28, y0), 3.5, 3.5);
    });
    save(toolbar, "ToolbarTable.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(6, 6, 36, 36));
        p.setBrush(QColor(200, 220, 250));
        // The heading band ends at y = 15; with the lines at 24 and 33 this gives four rows of 9
        // each.
        p.drawRect(QRectF(6, 6, 36, 9));
        p.setPen(pen(Ink, 1.5));
        for (double y : { 24.0, 33.0 })
            p.drawLine(QPointF(6, y), QPointF(42, y));
        p.drawLine(QPointF(24, 6), QPointF(24, 42));
    });
    save(toolbar, "ToolbarPoints.png", [](QPainter& p) {
        miniGraph(p, QRectF(4, 6, 40, 36));
        p.setPen(pen(Paper, 1.5));
        p.setBrush(Red);
        p.drawEllipse(QPointF(34, 15), 5, 5);
    });
    save(toolbar, "ToolbarZoom.png", [](QPainter& p) {
        p.setPen(pen(Ink, 3));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(20, 20), 13, 13);
        p.setPen(pen(Ink, 6));
        // The handle starts 14.1 from the centre of the lens, just within the outer edge of its
        // stroke at 14.5, so no gap shows between them.
        p.drawLine(QPointF(30, 30), QPointF(42, 42));
        p.setPen(pen(Blue, 3));
        p.drawLine(QPointF(14, 20), QPointF(26, 20));
        p.drawLine(QPointF(20, 14), QPointF(20, 26));
    });
    save(toolbar, "ToolbarArcLength.png", [](QPainter& p) {
        miniGraph(p, QRectF(4, 8, 40, 32), Grey);
        QPainterPath arc;
        for (int i = 0; i <= 20; ++i) {
            const double t = 0.3 + i / 20.0 * 0.45;
            const double x = 4 + t * 40;
            // The formula of miniGraph() for the rectangle passed above (centre y 24, width 40,
            // height 32), so the red piece lies exactly on the grey curve. It covers t from 0.3 to
            // 0.75, that is from x = 16 to the peak at (34, 10.56). A change to the rectangle or
            // to the 0.42 is needed in both places.
            const double y = 24 - 0.42 * 32 * std::sin((t - 0.5) * 2 * Pi);
            if (i == 0)
                arc.moveTo(x, y);
            else
                arc.lineTo(x, y);
        }
        p.setPen(pen(Red, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    });
    save(toolbar, "ToolbarRuler.png", [](QPainter& p) {
        p.translate(24, 24);
        p.rotate(-35);
        p.setPen(pen(Ink, 2));
        p.setBrush(QColor(250, 215, 110));
        p.drawRect(QRectF(-21, -7, 42, 14));
        // A mark every 4 units. Those divisible by 8, zero and negative ones included, reach the
        // middle of the ruler, and the others are 4 long.
        for (int i = -16; i <= 16; i += 4)
            p.drawLine(QPointF(i, -7), QPointF(i, i % 8 == 0 ? 0 : -3));
    });

    // 3D.
    const struct {
        const char* name;
        // Indexes both the axes of axes3D() and the `centres` below, so it must be 0, 1 or 2.
        int axis;
        bool clockwise;
    } rotations[] = { { "ToolbarRotatex.png", 0, false }, { "ToolbarRotatex2.png", 0, true },
        { "ToolbarRotatey.png", 1, false }, { "ToolbarRotatey2.png", 1, true },
        { "ToolbarRotatez.png", 2, false }, { "ToolbarRotatez2.png", 2, true } };
    for (const auto& rotation : rotations) {
        save(toolbar, rotation.name, [rotation](QPainter& p) {
            axes3D(p, rotation.axis);
            // Each centre lies on its own axis to within a rounding, so the arrow encircles it: on
            // the x axis, which runs from (22, 28) to (42, 36), x = 34 gives y = 32.8.
            const QPointF centres[3] = { { 34, 33 }, { 31, 21 }, { 22, 14 } };
            turnArrow(p, centres[rotation.axis], 8, rotation.clockwise);
        });
    }
    const struct {
        const char* name;
        double angle; // direction of the z axis, degrees from the right, counter-clockwise
        QPointF label; // top left of the axis name
    } orientations[] = { { "ToolbarzUp.png", 90, { 29, 3 } }, { "ToolbarzLeft.png", 180, { 3, 8 } },
        { "ToolbarzRight.png", 0, { 32, 8 } } };
    for (const auto& orientation : orientations) {
        save(toolbar, orientation.name, [orientation](QPainter& p) {
            const QPointF centre(24, 26);
            const double a = orientation.angle * Pi / 180;
            // The sine is subtracted because y grows downwards: at 90 degrees the axis ends at
            // (24, 8), above the centre.
            const QPointF end(centre.x() + 18 * std::cos(a), centre.y() - 18 * std::sin(a));
            // The other two axes are unnamed and stand 2.3 radians (about 132 degrees) to either
            // side of z, so they turn with it. For z up they end near (13.6, 35.3) and (34.4,
            // 35.3).
            p.setPen(pen(Grey, 2));
            p.drawLine(
                centre, QPointF(centre.x() + 14 * std::cos(a + 2.3), centre.y() - 14 * std::sin(a + 2.3)));
            p.drawLine(
                centre, QPointF(centre.x() + 14 * std::cos(a - 2.3), centre.y() - 14 * std::sin(a - 2.3)));
            p.setPen(pen(Blue, 3.5));
            p.drawLine(centre, end);
            // The tip lies 3 beyond the end of the line, past its round cap. The angle changes
            // sign because `a` counts counter-clockwise while arrowHead() counts clockwise.
            arrowHead(p, end + QPointF(3 * std::cos(a), -3 * std::sin(a)), -a, Blue, 9);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(15);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Blue);
            p.drawText(QRectF(orientation.label, QSizeF(14, 14)), Qt::AlignCenter, QStringLiteral("z"));
        });
    }
    save(toolbar, "ToolbarRotateAuto.png", [](QPainter& p) {
        // Matches no axis, so none is singled out.
        axes3D(p, -1);
        turnArrow(p, QPointF(24, 28), 16, false, Green);
    });
    save(toolbar, "ToolbarForce3D.png", [](QPainter& p) {
        // A cube in outline.
        p.setPen(pen(Blue, 2.5));
        // Nearly transparent, so the faces get only a light tint and the edges carry the shape.
        p.setBrush(QColor(30, 100, 210, 40));
        p.drawRect(QRectF(8, 16, 24, 24));
        QPolygonF top;
        // The top and side faces share their corners with the front square and run back by (10,
        // -10): (32, 40) becomes (42, 30). Moving one corner means moving it in each face that
        // uses it.
        top << QPointF(8, 16) << QPointF(18, 6) << QPointF(42, 6) << QPointF(32, 16);
        p.drawPolygon(top);
        QPolygonF side;
        side << QPointF(32, 16) << QPointF(42, 6) << QPointF(42, 30) << QPointF(32, 40);
        p.drawPolygon(side);
    });
    save(toolbar, "ToolbarExpand.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(6, 8, 36, 32));
        p.setPen(pen(Green, 3));
        for (double y : { 17.0, 24.0, 31.0 })
            p.drawLine(QPointF(12, y), QPointF(26, y));
        arrowHead(p, QPointF(14, 24), Pi, Blue, 10);
        // Set after arrowHead(), which leaves the painter without a pen. The shaft starts at 16, a
        // little behind the tip at 14.
        p.setPen(pen(Blue, 3));
        p.drawLine(QPointF(36, 24), QPointF(16, 24));
    });
    save(toolbar, "ToolbarCollapse.png", [](QPainter& p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(6, 8, 36, 32));
        arrowHead(p, QPointF(36, 24), 0, Blue, 10);
        p.setPen(pen(Blue, 3));
        // Stops 3 short of the tip at x = 36, so that the round cap does not blunt the point.
        p.drawLine(QPointF(12, 24), QPointF(33, 24));
    });

    // Film strip arrows.
    save(filmStrip, "FilmStripLeft.png", [](QPainter& p) {
        QPolygonF arrow;
        arrow << QPointF(12, 24) << QPointF(34, 8) << QPointF(34, 40);
        p.setPen(pen(Blue, 3));
        p.setBrush(QColor(30, 100, 210, 160));
        p.drawPolygon(arrow);
    });
    save(filmStrip, "FilmStripRight.png", [](QPainter& p) {
        QPolygonF arrow;
        // The left arrow mirrored about x = 24: each x becomes 48 - x.
        arrow << QPointF(36, 24) << QPointF(14, 8) << QPointF(14, 40);
        p.setPen(pen(Blue, 3));
        p.setBrush(QColor(30, 100, 210, 160));
        p.drawPolygon(arrow);
    });

    // The program: a graph on a rounded tile.
    save(
        root, "RyGraph.png",
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 132, 3));
            p.drawRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
            p.setBrush(Paper);
            // Leaves a green frame 4 wide around the white field.
            p.drawRoundedRect(QRectF(5, 5, 38, 38), 6, 6);
            miniGraph(p, QRectF(8, 8, 32, 32), Red);
        },
        128);
    return 0;
}
