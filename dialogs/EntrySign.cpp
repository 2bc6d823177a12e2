#include "dialogs/EntrySign.h"

#include "core/Painting.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QRect paintEntrySign(QPainter* painter, const QRect& placeholder, const QString& notation)
{
    if (!painter || !painter->isActive())
        return QRect();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int width = placeholder.right() - placeholder.left() + 1;
    const int height = placeholder.bottom() - placeholder.top() + 1;
    const QPoint centre(
        (placeholder.left() + placeholder.right()) / 2, (placeholder.top() + placeholder.bottom()) / 2);
    if (width <= 0 || height <= 0)
        return QRect();

    RyEquation6 equation;
    RyEOptions options(0);
    equation.Set(notation, options);
    const RyESize natural = equation.GetExtent(painter, options);
    if (natural.width <= 0 || natural.height <= 0)
        return QRect();

    // Glyphs do not scale exactly with the point size, so the size reached
    // is measured and corrected twice more at most.
    double fill = std::min(double(width) / natural.width, double(height) / natural.height);
    RyESize size = natural;
    for (int step = 0; step < 3 && std::abs(0.9 * fill - 1) > 0.01; ++step) {
        options.Font.setPointSizeF(options.Font.pointSizeF() * 0.9 * fill);
        equation.Set(notation, options);
        size = equation.GetExtent(painter, options);
        if (size.width <= 0 || size.height <= 0)
            return QRect();
        fill = std::min(double(width) / size.width, double(height) / size.height);
    }
    equation.horizontalAlignment = Qt::AlignHCenter;
    equation.verticalAlignment = Qt::AlignVCenter;
    equation.Draw(painter, centre.x(), centre.y(), options);

    // Where Draw places a centred box: its left edge half the width left of
    // the centre, its baseline half the height below it less the descent.
    const int left = centre.x() + RyPixel(-0.5 * size.width);
    const int baseline = centre.y() + RyPixel(0.5 * size.height - size.align);
    return QRect(left, baseline + size.align - size.height, size.width, size.height);
}
