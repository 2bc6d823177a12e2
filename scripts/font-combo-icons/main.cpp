// Draws the nine 16 x 16 icons of the annotation editor's formatting row into
// the folder given as the argument: fontBold.png, fontItalic.png,
// fontStrikeOut.png, fontIncrease.png, fontDecrease.png, justifyLeft.png,
// justifyCentre.png, justifyRight.png and fontEquation.png. Built and run by
// scripts/make-font-combo-icons.sh.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace
{

constexpr int Side = 16;
const QColor Ink(30, 30, 30);
const QColor Accent(0, 90, 200);

QImage icon(const std::function<void(QPainter&)>& draw)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    return image;
}

QFont serif(int pixels, bool bold, bool italic)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A letter centred in the rectangle, as a filled outline.
void letter(
    QPainter& painter, const QString& text, const QFont& font, const QRectF& box, const QColor& colour)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    painter.fillPath(path, colour);
}

// Four lines of text placed by `align` (0 left, 1 centre, 2 right).
void paragraph(QPainter& painter, int align)
{
    const int lengths[] = { 12, 8, 12, 6 };
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        const int length = lengths[row];
        const int left = align == 0 ? 2 : align == 1 ? 2 + (12 - length) / 2 : 14 - length;
        painter.fillRect(QRect(left, 3 + 3 * row, length, 2), Ink);
    }
}

// A small triangle pointing up or down, its tip at the given height.
void triangle(QPainter& painter, double x, double y, bool up)
{
    QPainterPath path;
    const double h = up ? 3.5 : -3.5;
    path.moveTo(x, y);
    path.lineTo(x - 3, y + h);
    path.lineTo(x + 3, y + h);
    path.closeSubpath();
    painter.fillPath(path, Accent);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QRectF whole(0, 0, Side, Side);

    icon([&](QPainter& p) {
        letter(p, QStringLiteral("B"), serif(15, true, false), whole, Ink);
    }).save(folder.filePath(QStringLiteral("fontBold.png")));
    icon([&](QPainter& p) {
        letter(p, QStringLiteral("I"), serif(15, false, true), whole, Ink);
    }).save(folder.filePath(QStringLiteral("fontItalic.png")));
    icon([&](QPainter& p) {
        letter(p, QStringLiteral("S"), serif(15, false, false), whole, Ink);
        p.fillRect(QRectF(1, 7.5, 14, 1.5), QColor(200, 30, 30));
    }).save(folder.filePath(QStringLiteral("fontStrikeOut.png")));
    icon([&](QPainter& p) {
        letter(p, QStringLiteral("A"), serif(14, true, false), QRectF(0, 2, 11, 14), Ink);
        triangle(p, 12.5, 1.5, true);
    }).save(folder.filePath(QStringLiteral("fontIncrease.png")));
    icon([&](QPainter& p) {
        letter(p, QStringLiteral("A"), serif(10, true, false), QRectF(0, 5, 10, 11), Ink);
        triangle(p, 12.5, 5.5, false);
    }).save(folder.filePath(QStringLiteral("fontDecrease.png")));
    icon([&](QPainter& p) { paragraph(p, 0); }).save(folder.filePath(QStringLiteral("justifyLeft.png")));
    icon([&](QPainter& p) { paragraph(p, 1); }).save(folder.filePath(QStringLiteral("justifyCentre.png")));
    icon([&](QPainter& p) { paragraph(p, 2); }).save(folder.filePath(QStringLiteral("justifyRight.png")));
    // Underlining marks mathematics: an italic x squared over a line.
    icon([&](QPainter& p) {
        letter(p, QStringLiteral("x"), serif(14, false, true), QRectF(0, 0, 11, 13), Ink);
        letter(p, QStringLiteral("2"), serif(8, false, false), QRectF(10, 0, 6, 7), Ink);
        p.fillRect(QRectF(1, 13.5, 14, 1.5), Accent);
    }).save(folder.filePath(QStringLiteral("fontEquation.png")));
    return 0;
}
