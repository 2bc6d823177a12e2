// Draws the three axis-preset pictures of the quick-entry page into the
// folder given as the argument: AspectFree.png (free axes: rectangular grid
// cells and a parabola), AspectEqual.png (equal units: square cells and a
// circle) and AspectTrig.png (a trigonometric x axis: one period of a sine).
// Built and run by scripts/make-quick-entry-icons.sh.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace
{

constexpr int Side = 64;

// A white rounded tile with a light grid of `columns` x `rows` cells and
// the two axes through its centre; `draw` adds the curve.
QImage tile(int columns, int rows, const std::function<void(QPainter&, QRectF)>& draw)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(2.5, 2.5, Side - 5, Side - 5);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(frame, 4, 4);

    const QRectF plot = frame.adjusted(5, 5, -5, -5);
    painter.setPen(QPen(QColor(200, 210, 225), 1));
    for (int i = 1; i < columns; ++i) {
        const double x = plot.left() + plot.width() * i / columns;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (int j = 1; j < rows; ++j) {
        const double y = plot.top() + plot.height() * j / rows;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.drawLine(QPointF(plot.left(), plot.center().y()), QPointF(plot.right(), plot.center().y()));
    painter.drawLine(QPointF(plot.center().x(), plot.top()), QPointF(plot.center().x(), plot.bottom()));
    painter.setPen(QPen(QColor(0, 90, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    draw(painter, plot);
    return image;
}

QPainterPath curve(QRectF plot, double from, double to, double yScale, const std::function<double(double)>& f)
{
    QPainterPath path;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (to - from) * i / steps;
        const QPointF p(plot.left() + plot.width() * (t - from) / (to - from),
            plot.center().y() - f(t) * yScale * plot.height() / 2);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    tile(3, 6, [](QPainter& p, QRectF plot) {
        p.drawPath(curve(plot, -1, 1, 0.9, [](double x) { return 2 * x * x - 1; }));
    }).save(folder.filePath(QStringLiteral("AspectFree.png")));

    tile(4, 4, [](QPainter& p, QRectF plot) {
        const double r = plot.width() / 4;
        p.drawEllipse(plot.center(), r, r);
    }).save(folder.filePath(QStringLiteral("AspectEqual.png")));

    tile(4, 2, [](QPainter& p, QRectF plot) {
        p.drawPath(curve(plot, -M_PI, M_PI, 0.8, [](double x) { return std::sin(x); }));
    }).save(folder.filePath(QStringLiteral("AspectTrig.png")));
    return 0;
}
