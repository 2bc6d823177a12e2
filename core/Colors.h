#pragma once

#include <QColor>

// An opaque pale colour of the same hue: the strongest channel becomes 255,
// the weakest amount * 255. An amount outside 0..1 counts as 0.9.
QColor LightenColor(QColor colour, double amount);
// The colour's hue at saturation `amount` and value 1 - amount^3 (greys give
// a grey of (1 - amount) * 255); keeps the alpha. An amount outside 0..1
// counts as 0.5.
QColor ColorShade(QColor colour, double amount);
// ColorShade for a surface face lit at dot product `dot`: the amount is
// (dot + 5) / 10 kept within 0.2..0.8.
QColor colorShadeFromDotProduct(QColor colour, double dot);
// The bilinear blend: c1..c2 by s, c3..c4 by s, then between those by t.
QColor colorGrid(QColor c1, QColor c2, QColor c3, QColor c4, double s, double t);
// The hue turned by 180 degrees.
QColor complementaryColor(QColor colour);
QColor InvertColor(QColor colour);
QColor randomColor();
