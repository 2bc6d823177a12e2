#include "ComboPictures.h"

#include "core/RyArrowMark1.h"
#include "core/RyPen.h"
#include "core/RyPoint.h"
#include "core/RyPointMark1.h"

#include <QPainter>

#include <cmath>

namespace
{

// The line pictures show a mark as a graph draws it at 1 pt lines, magnified
// three times: 240 by 76 pixels are 80 by 25.3 drawing units.
constexpr double LineMagnification = 3;
constexpr double LineY = 13; // drawing units from the top
constexpr double Margin = 4; // drawing units at either end of the line
constexpr int MarkerSize = 10; // arrowhead length, circle radius (drawing units)

const QColor LineColour(64, 64, 64);
const QColor MarkColour(Qt::black);

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

double lineWidthUnits()
{
    return 240 / LineMagnification;
}

// A 1 pt line in the line colour, drawn without antialiasing so that the
// magnified line keeps sharp edges.
void drawSharpLine(QPainter& painter, double from, double to, QColor colour = LineColour)
{
    if (to <= from)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, 1, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(from, LineY), QPointF(to, LineY));
    painter.restore();
}

void drawArrow(QPainter& painter, const RyPoint& tip, const RyPoint& from, RyArrowType type, int size)
{
    RyArrowMark1 mark;
    mark.pen = RyPen(MarkColour);
    mark.brush = QBrush(MarkColour);
    mark.Draw(&painter, tip, from, type, size, false);
}

// How far the marker reaches before (negative) and beyond its tip along the
// line, in drawing units, measured on a scratch picture.
struct Reach {
    double back;
    double front;
};

Reach markerReach(RyArrowType type, bool pointingLeft)
{
    const int width = 480;
    const double tipX = 80;
    QImage scratch = transparentImage(width, 76);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(LineMagnification, LineMagnification);
        const double fromX = pointingLeft ? tipX + 40 : tipX - 40;
        drawArrow(painter, RyPoint(tipX, LineY), RyPoint(fromX, LineY), type, MarkerSize);
    }
    int left = width;
    int right = -1;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < width; ++x)
            if (qAlpha(scratch.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    if (right < 0)
        return { 0, 0 };
    const double leftUnits = left / LineMagnification - tipX;
    const double rightUnits = right / LineMagnification - tipX;
    if (pointingLeft)
        return { rightUnits, -leftUnits };
    return { leftUnits, rightUnits };
}

QImage lineMarkerPicture(RyMarkerPlace place, RyArrowType type)
{
    QImage image = transparentImage(240, 76);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(LineMagnification, LineMagnification);
    const double right = lineWidthUnits() - Margin;

    if (type == 0) {
        drawSharpLine(painter, Margin, right);
        return image;
    }
    // Whole drawing units keep the painters' rounding to pixels in step with
    // the line.
    switch (place) {
    case RyMarkerPlace::Start: {
        const double tip = std::ceil(Margin + markerReach(type, true).front);
        drawSharpLine(painter, tip, right);
        drawArrow(painter, RyPoint(tip, LineY), RyPoint(right, LineY), type, MarkerSize);
        break;
    }
    case RyMarkerPlace::Mid: {
        const Reach reach = markerReach(type, false);
        const double tip = std::round(lineWidthUnits() / 2 - (reach.back + reach.front) / 2);
        drawSharpLine(painter, Margin, right);
        drawArrow(painter, RyPoint(tip, LineY), RyPoint(Margin, LineY), type, MarkerSize);
        break;
    }
    case RyMarkerPlace::End: {
        const double tip = std::floor(right - markerReach(type, false).front);
        drawSharpLine(painter, Margin, tip);
        drawArrow(painter, RyPoint(tip, LineY), RyPoint(Margin, LineY), type, MarkerSize);
        break;
    }
    }
    return image;
}

// The band of a line style: a pen 11 pixels wide in the style; its dash
// pattern is the one a graph draws, in units of the pen width. No line shows
// the band in a very pale grey.
QImage lineStylePicture(Qt::PenStyle style)
{
    QImage image = transparentImage(210, 72);
    QPainter painter(&image);
    QPen pen(style == Qt::NoPen ? QColor(220, 220, 220) : QColor(32, 32, 32), 11,
        style == Qt::NoPen ? Qt::SolidLine : style, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(4, 36), QPointF(206, 36));
    return image;
}

// A point marker as a graph draws it at scale 5, magnified 3.75 times: the
// ring is half the picture wide. The see-through fill of the hollow marker
// shows as light grey, the way the no-shading picture shows transparency.
QImage pointStylePicture(RyPointType type)
{
    constexpr double Magnification = 3.75;
    constexpr double Scale = 5;
    const RyPoint centre(8, 8); // 30, 30 in the picture
    QImage image = transparentImage(60, 60);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Magnification, Magnification);
    if (type == PointHollowCircle) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 200, 200));
        painter.drawEllipse(centre.toQPointF(), 4 * Scale / 5, 4 * Scale / 5);
    }
    RyPointMark1 mark;
    mark.pen = RyPen(MarkColour);
    mark.brush = QBrush(MarkColour);
    mark.Draw(&painter, centre, type, Scale);
    return image;
}

// The brush of a shading style in black, its pattern magnified three times;
// solid shading at 62 % opacity; no shading a light grey checkerboard.
QImage shadeStylePicture(Qt::BrushStyle style)
{
    QImage image = transparentImage(210, 72);
    QPainter painter(&image);
    const QRect all = image.rect();
    if (style == Qt::NoBrush) {
        constexpr int Square = 12;
        for (int y = 0; y < all.height(); y += Square)
            for (int x = 0; x < all.width(); x += Square)
                if ((x / Square + y / Square) % 2 == 0)
                    painter.fillRect(QRect(x, y, Square, Square), QColor(208, 208, 208));
        return image;
    }
    if (style == Qt::SolidPattern) {
        painter.fillRect(all, QColor(0, 0, 0, 158));
        return image;
    }
    QBrush brush(Qt::black, style);
    brush.setTransform(QTransform::fromScale(3, 3));
    painter.fillRect(all, brush);
    return image;
}

// Anchor styles: 1 a dot, 2 a line, 3 a line to a dot, 4 a line to an
// arrowhead, 5 to 7 the same with the line over the left three quarters only.
QImage anchorStylePicture(int anchor)
{
    QImage image = transparentImage(240, 76);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(LineMagnification, LineMagnification);
    const double right = lineWidthUnits() - Margin;
    const double threeQuarters = 60;
    const double dotX = right - 4;
    const bool shortLine = anchor >= 5;
    const double lineEnd = shortLine ? threeQuarters : (anchor == 3 ? dotX : right);
    if (anchor != 1)
        drawSharpLine(painter, Margin, lineEnd);
    if (anchor == 1 || anchor == 3 || anchor == 6) {
        RyPointMark1 dot;
        dot.pen = RyPen(MarkColour);
        dot.brush = QBrush(MarkColour);
        dot.Draw(&painter, RyPoint(dotX, LineY), PointCircle, 5);
    }
    if (anchor == 4 || anchor == 7)
        drawArrow(painter, RyPoint(lineEnd, LineY), RyPoint(Margin, LineY), ArrowTriangle, 8);
    return image;
}

// Break styles on a vertical axis along the left edge and a horizontal axis
// across the middle: 0 a zigzag notch, 1 two slanted strokes over a gap,
// 2 no break, 3 the axis starting halfway across, 4 a short piece, a gap,
// then the rest.
QImage breakPicture(int breakStyle)
{
    QImage image = transparentImage(240, 76);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(LineMagnification, LineMagnification);
    painter.setPen(QPen(MarkColour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    const double axisX = 3;
    const double right = lineWidthUnits() - 3;
    painter.drawLine(QPointF(axisX, 2), QPointF(axisX, 24));
    auto axisPiece
        = [&](double from, double to) { painter.drawLine(QPointF(from, LineY), QPointF(to, LineY)); };
    switch (breakStyle) {
    case 0: {
        const QPointF zigzag[] = { { axisX, LineY }, { 12, LineY }, { 14, LineY - 4 }, { 17, LineY + 4 },
            { 19, LineY }, { right, LineY } };
        painter.drawPolyline(zigzag, 6);
        break;
    }
    case 1:
        axisPiece(axisX, 13);
        axisPiece(17, right);
        painter.drawLine(QPointF(11, LineY + 4), QPointF(15, LineY - 4));
        painter.drawLine(QPointF(15, LineY + 4), QPointF(19, LineY - 4));
        break;
    case 2:
        axisPiece(axisX, right);
        break;
    case 3:
        axisPiece(40, right);
        break;
    case 4:
        axisPiece(axisX, 10);
        axisPiece(18, right);
        break;
    }
    return image;
}

} // namespace

QVector<RyStyleComboItem> allComboPictureItems()
{
    QVector<RyStyleComboItem> all;
    all << lineStyleComboItems() << pointStyleComboItems() << shadeStyleComboItems()
        << anchorStyleComboItems() << breakComboItems() << lineMarkerComboItems(RyMarkerPlace::Start)
        << lineMarkerComboItems(RyMarkerPlace::Mid) << lineMarkerComboItems(RyMarkerPlace::End)
        << arrowComboItems();
    QVector<RyStyleComboItem> pictures;
    for (const RyStyleComboItem& item : qAsConst(all))
        if (!item.picture.isEmpty())
            pictures.append(item);
    return pictures;
}

QImage drawComboPicture(const RyStyleComboItem& item)
{
    const QString folder = item.picture.section(QLatin1Char('/'), 1, 1);
    if (folder == QLatin1String("RyLineCombo"))
        return lineStylePicture(Qt::PenStyle(item.code));
    if (folder == QLatin1String("RyPointCombo"))
        return pointStylePicture(RyPointType(item.code));
    if (folder == QLatin1String("RyShadeCombo"))
        return shadeStylePicture(Qt::BrushStyle(item.code));
    if (folder == QLatin1String("RyAnchorCombo"))
        return anchorStylePicture(item.code);
    if (folder == QLatin1String("RyBreakCombo"))
        return breakPicture(item.code);
    if (folder == QLatin1String("RyLineStartCombo"))
        return lineMarkerPicture(RyMarkerPlace::Start, RyArrowType(item.code));
    if (folder == QLatin1String("RyLineMidCombo"))
        return lineMarkerPicture(RyMarkerPlace::Mid, RyArrowType(item.code));
    // The arrow combo shows the end combo's pictures of the same codes.
    if (folder == QLatin1String("RyLineEndCombo") || folder == QLatin1String("RyArrowCombo"))
        return lineMarkerPicture(RyMarkerPlace::End, RyArrowType(item.code));
    return QImage();
}
