// Draws the icons of the constant controller panel's rows into
// app/Resources/ (the files app/RyControllerIcons.qrc names): the animate
// and family toggles, the one-way and reversing animation, solid and graded
// families, and the five display modes of a variable. 48 x 48 pixels, for
// buttons that show them at 24 x 24 on screens of double resolution.
// Usage: controller-icons <app/Resources folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace
{

// The drawing functions below use fixed pixel coordinates laid out for 48, so another value here
// would change the canvas but not scale the drawings.
constexpr int Size = 48;
const QColor Ink(40, 40, 40);
const QColor Curve(20, 90, 200);
const QColor Dot(210, 40, 30);

// A curve across the icon: a gentle wave from x0 to x1 (pixels).
QPainterPath wave(double x0, double x1, double yShift = 0)
{
    // The phase is measured from x = 6, not from x0, so a partial wave lies exactly on the full
    // one. From 6 to 42 it runs through three quarters of a period: y is 24 at x = 6, 13 at 18, 24
    // at 30 and 35 at 42 (y grows downwards).
    QPainterPath path;
    for (double x = x0; x <= x1 + 0.01; x += 0.5) {
        const double y = 24 + yShift - 11 * std::sin((x - 6) / 36.0 * 3.14159 * 1.5);
        if (x == x0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    return path;
}

// Height of the unshifted wave at x. The formula must stay the same as in wave(), or the dots
// leave their curves; at x = 27 it gives about 19.8.
double waveY(double x)
{
    return 24 - 11 * std::sin((x - 6) / 36.0 * 3.14159 * 1.5);
}

// Drawn before the curve and the dot, which then cover it; the horizontal line at y = 24 is the
// wave's middle.
void axes(QPainter& p)
{
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.drawLine(QPointF(4, 24), QPointF(44, 24));
    p.drawLine(QPointF(8, 6), QPointF(8, 42));
}

void curve(QPainter& p, const QPainterPath& path, const QColor& colour = Curve, double width = 3.5)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With a brush set, drawPath would also fill an open path, as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void dot(QPainter& p, double x)
{
    // The white rim sets the dot apart from the curve beneath it, so the dot has to be drawn after
    // the curve.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Dot);
    p.drawEllipse(QPointF(x, waveY(x)), 5.5, 5.5);
}

// direction is 1 for a head pointing right and -1 for left; the base lies 12 pixels behind the
// tip. A tip at 44 puts the base at 32, so a shaft ending at 34 runs 2 pixels into the head and
// leaves no gap.
void arrowHead(QPainter& p, QPointF tip, double direction)
{
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-12 * direction, -7));
    head.lineTo(tip + QPointF(-12 * direction, 7));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(head);
}

// Three members of a family of parabolas, from dark to faint when graded.
void family(QPainter& p, bool graded)
{
    const double shifts[] = { -10, 0, 10 };
    for (int i = 0; i < 3; ++i) {
        QPainterPath path;
        for (double x = 6; x <= 42; x += 0.5) {
            // The middle parabola has its vertex at (24, 8) and falls to about y = 31 at x = 6 and
            // 42.
            const double y = 8 + shifts[i] + (x - 24) * (x - 24) / 14.0;
            if (x == 6)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        QColor colour = Curve;
        // Graded keeps the middle curve opaque and makes both outer ones fainter and, below,
        // thinner.
        if (graded)
            colour.setAlpha(i == 1 ? 255 : 90);
        curve(p, path, colour, graded && i != 1 ? 2.0 : 3.0);
    }
}

// Each entry pairs a path relative to the output folder with the function that draws it on a
// fresh, transparent picture.
const std::pair<const char*, std::function<void(QPainter&)>> icons[] = {
    { "Constants/RyGAnimateUp.png",
        [](QPainter& p) {
            QPainterPath play;
            play.moveTo(14, 9);
            play.lineTo(38, 24);
            play.lineTo(14, 39);
            play.closeSubpath();
            p.setPen(QPen(QColor(0, 100, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(40, 170, 60));
            p.drawPath(play);
        } },
    { "Constants/RyGFamilyUp.png", [](QPainter& p) { family(p, false); } },
    { "Constants/RyGFamilySolid.png", [](QPainter& p) { family(p, false); } },
    { "Constants/RyGFamilyGraded.png", [](QPainter& p) { family(p, true); } },
    { "Constants/TwoWay.png",
        [](QPainter& p) {
            p.setPen(QPen(Ink, 3.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(14, 24), QPointF(34, 24));
            arrowHead(p, QPointF(44, 24), 1);
            arrowHead(p, QPointF(4, 24), -1);
        } },
    { "Constants/OneWay.png",
        [](QPainter& p) {
            p.setPen(QPen(Ink, 3.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(6, 14), QPointF(6, 34));
            p.drawLine(QPointF(6, 24), QPointF(34, 24));
            arrowHead(p, QPointF(44, 24), 1);
        } },
    { "Variables/RyGVariableFull.png",
        [](QPainter& p) {
            axes(p);
            curve(p, wave(6, 42));
        } },
    { "Variables/RyGVariableDot.png",
        [](QPainter& p) {
            axes(p);
            curve(p, wave(6, 42));
            dot(p, 27);
        } },
    { "Variables/RyGVariableLess.png",
        [](QPainter& p) {
            axes(p);
            curve(p, wave(6, 27));
            dot(p, 27);
        } },
    { "Variables/RyGVariableGreater.png",
        [](QPainter& p) {
            axes(p);
            curve(p, wave(27, 42));
            dot(p, 27);
        } },
    { "Variables/RyGVariableOne.png",
        [](QPainter& p) {
            axes(p);
            // The whole curve stays as a faint, thin trace so that the dot stands out.
            curve(p, wave(6, 42), QColor(20, 90, 200, 45), 2.0);
            dot(p, 27);
        } },
};

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& icon : icons) {
        QImage picture(Size, Size, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        icon.second(painter);
        painter.end();
        const QString path = folder.filePath(QLatin1String(icon.first));
        // Saving does not create folders, so the icon's subfolder is made first.
        QDir().mkpath(QFileInfo(path).path());
        // The first failure ends the run; icons already written stay.
        if (!picture.save(path, "PNG"))
            return 1;
    }
    return 0;
}
