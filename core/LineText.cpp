/*
 * Builds the right-hand side in one string, which stays empty while no term has been written.
 */
#include "core/LineText.h"

QString LineEquationText(const QString& slope, const QString& intercept)
{
    const QLatin1Char minus('-');
    QString text;
    // Matching is by text, not value: a slope of "1.0" gives "1.0x".
    if (slope == QLatin1String("1"))
        text = QStringLiteral("x");
    else if (slope == QLatin1String("-1"))
        text = QStringLiteral("-x");
    else if (slope != QLatin1String("0"))
        text = slope + QLatin1Char('x');
    // With no slope term the intercept keeps its sign: "y = -3".
    if (intercept != QLatin1String("0")) {
        if (text.isEmpty())
            text = intercept;
        else if (intercept.startsWith(minus))
            text += QStringLiteral(" - ") + intercept.mid(1);
        else
            text += QStringLiteral(" + ") + intercept;
    }
    return QStringLiteral("y = ") + (text.isEmpty() ? QStringLiteral("0") : text);
}
