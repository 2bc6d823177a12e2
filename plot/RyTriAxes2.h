#pragma once

#include "core/RyPoint.h"

#include <QRect>
#include <QString>

class QPainter;
class RyOptionPlane5;
class RyPlaneMouseRects;

// A triangular (ternary) diagram: an equilateral triangle whose sides carry
// percentage scales A (left side, growing towards the apex), B (right side,
// towards the lower right corner) and C (base, towards the lower left
// corner), with a 10 % grid, the three titles and an arrow beside each
// side. Titles, grid pen, fonts and colours come from the plane options
// (the x axis options for fonts and colours).
class RyTriAxes2
{
public:
    RyTriAxes2() = default;
    virtual ~RyTriAxes2() = default;

    // Lays the triangle out in rect, leaving margins for numbers and titles
    // measured with the painter; the options must outlive the drawing.
    // Returns 0; rects is not touched.
    int Initialise(QRect rect, RyOptionPlane5* planeOptions, QPainter* painter, RyPlaneMouseRects& rects);
    // The screen point of shares a, b and c (any positive scale: they are
    // normalised by their sum); the undefined point when the sum is 0.
    RyPoint S(double a, double b, double c) const;
    // Grid, numbers, titles and arrows; nothing before Initialise.
    void Draw(QPainter* painter);

    RyOptionPlane5* options = nullptr; // not owned
    QString titleA;
    QString titleB;
    QString titleC;
    // The given rectangle less the margins.
    QRect area { QPoint(0, 0), QPoint(-1, -1) };
    // Side length and lower left corner (the C corner), device pixels.
    int side = 0;
    int originX = 0;
    int originY = 0;
};
