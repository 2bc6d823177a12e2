/*
 * Draws a triangular diagram in two stages. Initialise sets margins aside for numbers and titles,
 * then fixes the side length and the lower left corner in device pixels. Draw must come after it
 * and places everything relative to those values: S turns three shares into a screen point, and
 * grid, numbers and arrows start from such points. Screen y grows downwards, so moving towards the
 * apex subtracts from y.
 */
#include "plot/RyTriAxes2.h"

#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/RyArrowMark1.h"
#include "core/RyPen.h"
#include "plot/RyOptionPlane5.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

#include <algorithm>

namespace
{

// The height of an equilateral triangle of side 1.
constexpr double Rise = 0.866025403;

QPointF at(const RyPoint& p)
{
    return p.toQPointF();
}

// A point the fraction t of the way from a to b.
RyPoint between(const RyPoint& a, const RyPoint& b, double t)
{
    return a + (b - a) * t;
}

} // namespace

int RyTriAxes2::Initialise(QRect rect, RyOptionPlane5* planeOptions, QPainter* painter, RyPlaneMouseRects&)
{
    // A null pointer is stored as well, which turns Draw into a no-op; the result is 0 in either
    // case.
    options = planeOptions;
    area = rect;
    if (!options)
        return 0;
    // The titles are copied here, whereas Draw reads pen, fonts and colours from the options each
    // time. A changed title therefore shows only after another Initialise.
    titleA = options->TriGraph_A;
    titleB = options->TriGraph_B;
    titleC = options->TriGraph_C;

    QSize number(0, 0);
    int titleHeight = 0;
    // Without a painter the text sizes stay zero, and so do the margins.
    if (painter) {
        const RyOptionAxis5& x = options->xAxisOptions;
        number = QFontMetrics(x.ScaleFont, painter->device()).size(0, QStringLiteral("100"));
        titleHeight = QFontMetrics(x.NotateMidFont, painter->device()).size(0, QStringLiteral("Hg")).height();
        painter->setFont(x.ScaleFont);
    }
    const int w = number.width();
    const int h = number.height();
    // Room for the numbers beside and below the triangle, and for the base's title.
    area.setTop(area.top() + h);
    // The base title starts 1.5 h under the triangle, which leaves it 1.5 title heights.
    area.setBottom(RyPixel(RyPixel(area.bottom() - 1.5 * h) - 1.5 * titleHeight));
    area.setLeft(area.left() + 2 * w);
    area.setRight(area.right() - 2 * w);

    // The + 1 is there because QRect's bottom and right are the last pixels inside. An area 400
    // wide and 300 high allows a side of 300 / 0.866 = 346 by height, so the height decides.
    side = RyPixel(std::min((area.bottom() + 1 - area.top()) / Rise, double(area.right() + 1 - area.left())));
    originX = (rect.left() + rect.right()) / 2 - side / 2;
    // The base lies half the triangle's height below the middle of the area, which centres the
    // triangle vertically.
    originY = RyPixel((side / 2.0) * Rise + (area.top() + area.bottom()) / 2);
    return 0;
}

RyPoint RyTriAxes2::S(double a, double b, double c) const
{
    const double sum = a + b + c;
    if (sum == 0)
        return RyPoint(UndefinedNumber, UndefinedNumber);
    const double fa = a / sum;
    const double fb = b / sum;
    // The share c only acts through the sum. S(50, 0, 50) gives fa = 0.5 and fb = 0, so a quarter
    // of the side to the right and half the height up: the middle of the left side.
    return RyPoint(originX + (2 * fb + fa) * side * 0.5, originY - fa * side * Rise);
}

void RyTriAxes2::Draw(QPainter* painter)
{
    if (!painter || !options)
        return;
    const RyOptionAxis5& x = options->xAxisOptions;
    const QPen gridPen = options->TriGraph_GridPen.qPen();

    // The grid every 10 %; the lines at 0 are the sides.
    painter->setPen(gridPen);
    for (int k = 0; k <= 100; k += 10) {
        const int m = 100 - k;
        // Each line holds one share at k: a here, then c, then b. At k = 100 it shrinks to a
        // corner.
        painter->drawLine(QLineF(at(S(k, 0, m)), at(S(k, m, 0))));
        painter->drawLine(QLineF(at(S(0, m, k)), at(S(m, 0, k))));
        painter->drawLine(QLineF(at(S(m, k, 0)), at(S(0, k, m))));
    }

    // The percentages of the three scales.
    RyPen numberPen;
    numberPen.setColor(x.ScaleColor);
    painter->setPen(numberPen.qPen());
    painter->setFont(x.ScaleFont);
    // Measured with the same font and sample text as in Initialise, so that the offsets below fit
    // the margins reserved there.
    const double h = QFontMetrics(x.ScaleFont, painter->device()).size(0, QStringLiteral("100")).height();
    for (int k = 0; k <= 100; k += 10) {
        const int m = 100 - k;
        const QString text = RyC(k, 1);
        const RyPoint a = S(k, 0, m);
        const RyPoint b = S(m, k, 0);
        const RyPoint c = S(0, m, k);
        drawText(painter, RyPixel(a.x - 0.3 * h), RyPixel(a.y + 0.5 * h), Qt::AlignRight | Qt::AlignBottom,
            text, 0);
        drawText(painter, RyPixel(b.x + 0.5 * h), RyPixel(b.y + 0.5 * h), Qt::AlignLeft | Qt::AlignBottom,
            text, 0);
        drawText(painter, RyPixel(c.x), RyPixel(c.y + 0.3 * h), Qt::AlignHCenter | Qt::AlignTop, text, 0);
    }

    // The titles beside the middles of the sides, turned along them.
    RyPen titlePen;
    titlePen.setColor(x.NotateMidColor);
    painter->setPen(titlePen.qPen());
    painter->setFont(x.NotateMidFont);
    const QFontMetrics titleMetrics(x.NotateMidFont, painter->device());
    const double hA = titleMetrics.size(0, titleA).height();
    const double hB = titleMetrics.size(0, titleB).height();
    const double hC = titleMetrics.size(0, titleC).height();
    const double u = 2 * h;
    const double middleY = originY - 0.5 * side * Rise;
    const int titleFlags = Qt::AlignHCenter | Qt::AlignBottom;
    const double leftX = originX + 0.25 * side;
    // (-Rise, -0.5) is the unit normal pointing out of the left side, so the title moves straight
    // away from it, past the numbers.
    drawText(painter, RyPixel(leftX - (u + 0.3 * hA) * Rise), RyPixel(middleY - (u + 0.3 * hA) * 0.5),
        titleFlags, titleA, 300);
    const double rightX = originX + 0.75 * side;
    drawText(painter, RyPixel(rightX + (u + 0.3 * hB) * Rise), RyPixel(middleY - (u + 0.3 * hB) * 0.5),
        titleFlags, titleB, 60);
    // The numbers start 0.3 h below the base and are h high, ending at 1.3 h, just above this
    // title.
    drawText(painter, RyPixel(originX + 0.5 * side), RyPixel(originY + 1.5 * h),
        Qt::AlignHCenter | Qt::AlignTop, titleC, 0);

    // An arrow beside each side, pointing the way its share grows.
    RyArrowMark1 arrow;
    RyPen arrowPen;
    arrowPen.setWidthF(0.25);
    arrowPen.setColor(Qt::black);
    arrow.pen = arrowPen;
    const double d = 1.5 * h - 0.1 * hC;
    const RyPoint apex = S(1, 0, 0);
    const RyPoint lowerRight = S(0, 1, 0);
    const RyPoint lowerLeft = S(0, 0, 1);
    auto sideArrow = [&](const RyPoint& from, const RyPoint& to, const RyVector& away) {
        const RyPoint tail = between(from, to, 0.35) + away;
        const RyPoint tip = between(from, to, 0.65) + away;
        // Set for each shaft, so that it does not depend on the pen left by the previous arrow
        // head.
        painter->setPen(gridPen);
        painter->drawLine(QLineF(at(tail), at(tip)));
        arrow.Draw(painter, tip, tail, ArrowNotched, 10, false);
    };
    sideArrow(lowerLeft, apex, RyVector(-Rise, -0.5) * d);
    sideArrow(apex, lowerRight, RyVector(Rise, -0.5) * d);
    sideArrow(lowerRight, lowerLeft, RyVector(0, d));
}
