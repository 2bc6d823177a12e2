#include "core/RyAngleMeasure.h"

#include "core/NumberText.h"
#include "core/RyEExtendedFraction.h"

#include <QRegularExpression>

#include <cmath>

namespace
{

// Kept at the ten digits that angle texts have always been converted with.
constexpr double degreesPerRadian = 57.29577951;
constexpr double gradsPerRadian = 63.66197724;

const QChar degreeSign(0x00B0);

} // namespace

double RyAngleMeasure::GetDegree() const
{
    return m_angle * degreesPerRadian;
}

void RyAngleMeasure::Set(double value)
{
    m_angle = UnitToRadian(value);
}

bool RyAngleMeasure::Set(QString text)
{
    static const QRegularExpression notNumber(QStringLiteral("[^0123456789\\-,.]"));
    text = text.trimmed();
    text.remove(notNumber);
    const double value = RyC(text, true);
    Set(value);
    return value != UndefinedNumber;
}

double RyAngleMeasure::UnitToRadian(double value) const
{
    switch (unit) {
    case RyAngleDegrees:
        return value / degreesPerRadian;
    case RyAngleRadians:
        return value;
    case RyAngleGrads:
        return value / gradsPerRadian;
    default:
        return 0;
    }
}

double RyAngleMeasure::Measurement() const
{
    switch (unit) {
    case RyAngleDegrees:
        return m_angle * degreesPerRadian;
    case RyAngleRadians:
        return m_angle;
    case RyAngleGrads:
        return m_angle * gradsPerRadian;
    default:
        return 0;
    }
}

QString RyAngleMeasure::Unit() const
{
    switch (unit) {
    case RyAngleDegrees:
        return QString(degreeSign);
    case RyAngleRadians:
        return QStringLiteral("r");
    case RyAngleGrads:
        return QStringLiteral("g");
    default:
        return QString();
    }
}

QString RyAngleMeasure::MeasurementString(int decimals) const
{
    return RyC(Measurement(), decimals) + Unit();
}

QString RyAngleMeasure::RadianToUnitString() const
{
    if (unit < RyAngleDegrees || unit > RyAngleGrads)
        return QString();
    return QStringLiteral("%1").arg(Measurement());
}

QString RyAngleMeasure::GetStandardAngle() const
{
    switch (unit) {
    case RyAngleDegrees:
        return QStringLiteral("45") + degreeSign;
    case RyAngleRadians:
        return QStringLiteral("pi/4");
    case RyAngleGrads:
        return QStringLiteral("50grad");
    default:
        return QString();
    }
}

QString AngleString(double radians, RyAngleMeasureUnit unit, int decimals)
{
    switch (unit) {
    case RyAngleDegrees: {
        QString text = RyC(radians * degreesPerRadian, decimals);
        if (text.contains(QLatin1Char('.'))) {
            TrimRight(text, QLatin1Char('0'));
            TrimRight(text, QLatin1Char('.'));
        }
        return text + degreeSign;
    }
    case RyAngleGrads:
        return RyC(radians * gradsPerRadian, decimals) + QStringLiteral("^g");
    case RyAngleRadians: {
        // -1 decimals means 6, as in every number text.
        const int places = decimals == -1 ? 6 : decimals;
        const double degrees = RyRound(radians * degreesPerRadian, places);
        const double quarters = 4 * degrees;
        if (std::fabs(quarters - std::round(quarters)) <= 1e-5) {
            // A whole number of quarter degrees: an exact multiple of pi/1440,
            // brought to lowest terms by exact fraction arithmetic.
            RyEExtendedFraction fraction(RyC(8 * degrees, 0) + QStringLiteral("pi/1440"));
            fraction.Add(QStringLiteral("0"));
            return fraction.Get();
        }
        return RyC(RyRound(radians, places), -1) + QStringLiteral("^(rad)");
    }
    default:
        return QString();
    }
}
