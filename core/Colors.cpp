/*
 * Derives colours from other colours by channel arithmetic, holding no state apart from Qt's
 * global random generator. Shading, given directly or through a dot product, and lightening each
 * split the hue circle into sixths and rebuild the channels from the position within a sixth.
 * Channels computed as fractions are truncated, not rounded, and clamped to 0..255. Alpha survives
 * shading, inverting and complementing; the other results are opaque.
 */
#include "core/Colors.h"

#include "core/NumberText.h"
#include "core/SettingsClamp.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace
{

// A channel value truncated to an integer and kept in 0..255.
int clampedChannel(double value)
{
    return std::clamp(RyToInt(value), 0, 255);
}

bool inUnitRange(double amount)
{
    return amount >= 0 && amount <= 1; // false for NaN too
}

// Only the hue of `colour` is used; its own saturation and brightness are dropped. Pure red at s =
// 0.5 has v = 0.875 and p = t = 0.4375, giving (223, 111, 111).
QColor shade(const QColor& colour, double s)
{
    const double r = colour.redF();
    const double g = colour.greenF();
    const double b = colour.blueF();
    const double max = std::max({ r, g, b });
    const double min = std::min({ r, g, b });

    QColor result;
    // Black is tested first so that min / max never divides by zero. Greys must leave here too,
    // since max - min divides below.
    if (max == 0 || 1 - min / max == 0) {
        const int grey = clampedChannel((1 - s) * 255);
        result = QColor(grey, grey, grey);
    } else {
        double hue;
        if (max == r) {
            hue = (g - b) * 60 / (max - min);
            if (g < b)
                hue += 360;
        } else if (max == g) {
            hue = (b - r) * 60 / (max - min) + 120;
        } else {
            hue = (r - g) * 60 / (max - min) + 240;
        }
        const double v = 1 - s * s * s;
        const int i = static_cast<int>(std::floor(hue / 60)); // hue lies in [0, 360)
        const double f = hue / 60 - i;
        const double p = (1 - s) * v;
        const double q = (1 - s * f) * v;
        const double t = (1 - (1 - f) * s) * v;
        double red, green, blue;
        // In each sixth one channel stays at v and one at p, while the third climbs from p to v
        // (t) or falls back (q).
        switch (i) {
        case 0:
            red = v, green = t, blue = p;
            break;
        case 1:
            red = q, green = v, blue = p;
            break;
        case 2:
            red = p, green = v, blue = t;
            break;
        case 3:
            red = p, green = q, blue = v;
            break;
        case 4:
            red = t, green = p, blue = v;
            break;
        default:
            red = v, green = p, blue = q;
            break;
        }
        result = QColor(clampedChannel(red * 255), clampedChannel(green * 255), clampedChannel(blue * 255));
    }
    result.setAlpha(colour.alpha());
    return result;
}

} // namespace

QColor LightenColor(QColor colour, double amount)
{
    if (!inUnitRange(amount))
        amount = 0.9;
    const double r = colour.redF();
    const double g = colour.greenF();
    const double b = colour.blueF();
    const double max = std::max({ r, g, b });
    const double min = std::min({ r, g, b });
    const int low = clampedChannel(amount * 255);
    if (max == min)
        return QColor(low, low, low);

    // Dividing by max - min is safe only after the grey return above.
    double h; // hue in sixths of a turn
    if (r == min)
        h = 3 - (g - b) / (max - min);
    else if (g == min)
        h = 5 - (b - r) / (max - min);
    else
        h = 1 - (r - g) / (max - min);
    // Pure red has green as its minimum and gives 5 + 1 = 6, hence the case shared with 0.
    const int i = static_cast<int>(std::floor(h)); // h lies in [0, 6]
    double f = h - i;
    // The middle channel rises in even sixths and falls in odd ones. Yellow gives h = 1, so f
    // turns from 0 to 1 and mid is 255.
    if (i % 2 == 1)
        f = 1 - f;
    const int mid = clampedChannel(((1 - amount) * f + amount) * 255);

    switch (i) {
    case 0:
    case 6:
        return QColor(255, mid, low);
    case 1:
        return QColor(mid, 255, low);
    case 2:
        return QColor(low, 255, mid);
    case 3:
        return QColor(low, mid, 255);
    case 4:
        return QColor(mid, low, 255);
    case 5:
        return QColor(255, low, mid);
    default:
        return QColor(200, 200, 200);
    }
}

QColor ColorShade(QColor colour, double amount)
{
    if (!inUnitRange(amount))
        amount = 0.5;
    return shade(colour, amount);
}

// Dots of -1 and 1 give 0.4 and 0.6, so the limits matter only beyond -3 and 3. A larger dot gives
// a darker, more saturated shade.
QColor colorShadeFromDotProduct(QColor colour, double dot)
{
    return shade(colour, checkSetting((dot + 5) / 10, 0.2, 0.8));
}

QColor colorGrid(QColor c1, QColor c2, QColor c3, QColor c4, double s, double t)
{
    // With s or t outside 0..1 this extrapolates, and the clamp keeps the channel valid.
    auto blend = [](int from, int to, double k) { return clampedChannel(from + (to - from) * k); };
    const QColor a(
        blend(c1.red(), c2.red(), s), blend(c1.green(), c2.green(), s), blend(c1.blue(), c2.blue(), s));
    const QColor b(
        blend(c3.red(), c4.red(), s), blend(c3.green(), c4.green(), s), blend(c3.blue(), c4.blue(), s));
    return QColor(blend(a.red(), b.red(), t), blend(a.green(), b.green(), t), blend(a.blue(), b.blue(), t));
}

QColor complementaryColor(QColor colour)
{
    int h, s, v, a;
    colour.getHsv(&h, &s, &v, &a);
    // Qt reports hue -1 for greys, which becomes 179 here, a valid hue without effect at
    // saturation 0.
    h = (h + 180) % 360;
    return QColor::fromHsv(h, s, v, a);
}

QColor InvertColor(QColor colour)
{
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue(), colour.alpha());
}

QColor randomColor()
{
    QRandomGenerator* generator = QRandomGenerator::global();
    // 256 divides the generator's 32-bit range evenly, so no channel value is favoured.
    const int red = static_cast<int>(generator->generate() % 256);
    const int green = static_cast<int>(generator->generate() % 256);
    const int blue = static_cast<int>(generator->generate() % 256);
    return QColor(red, green, blue);
}
