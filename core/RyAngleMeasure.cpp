/*
 * Converts angles between radians and degrees or grads, and turns them into text. The class keeps
 * the angle in radians and applies the unit on the way in and on the way out, so changing the unit
 * re-expresses the same angle: 180 set in degrees reads 200 once the unit is grads. AngleString
 * works apart from the class, on a radian value and a unit passed to it.
 */
#include "core/RyAngleMeasure.h"

#include "core/NumberText.h"
#include "core/RyEExtendedFraction.h"

#include <cmath>

namespace
{

const QChar degreeSign(0x00B0);

} // namespace

double RyAngleMeasure::GetDegree() const
{
    return m_angle * DegreesPerRadian;
}

void RyAngleMeasure::Set(double value)
{
    // With an unknown unit the conversion gives 0, so the angle held before is replaced by zero.
    m_angle = UnitToRadian(value);
}

double RyAngleMeasure::UnitToRadian(double value) const
{
    switch (unit) {
    case AS_DEGREES:
        return value / DegreesPerRadian;
    case AS_RADIANS:
        return value;
    case AS_GRADS:
        return value / GradsPerRadian;
    default:
        return 0;
    }
}

double RyAngleMeasure::Measurement() const
{
    switch (unit) {
    case AS_DEGREES:
        return m_angle * DegreesPerRadian;
    case AS_RADIANS:
        return m_angle;
    case AS_GRADS:
        return m_angle * GradsPerRadian;
    default:
        return 0;
    }
}

QString RyAngleMeasure::Unit() const
{
    switch (unit) {
    case AS_DEGREES:
        return QString(degreeSign);
    case AS_RADIANS:
        return QStringLiteral("r");
    case AS_GRADS:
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
    if (!isAngleSystem(unit))
        return QString();
    // With no format given, Qt uses its general one, so a large value turns to an exponent:
    // 1234567 reads 1.23457e+06.
    return QStringLiteral("%1").arg(Measurement());
}

QString RyAngleMeasure::GetStandardAngle() const
{
    switch (unit) {
    case AS_DEGREES:
        return QStringLiteral("45") + degreeSign;
    case AS_RADIANS:
        return QStringLiteral("pi/4");
    case AS_GRADS:
        return QStringLiteral("50grad");
    default:
        return QString();
    }
}

QString AngleString(double radians, RyAngleMeasureUnit unit, int decimals)
{
    // An unknown unit skips this test and ends in the empty text below, even for an angle without
    // a value.
    if (isAngleSystem(unit) && !HasValue(radians))
        return ResultText(UndefinedNumber, decimals);
    switch (unit) {
    case AS_DEGREES: {
        QString text = RyC(radians * DegreesPerRadian, decimals);
        // Without the test for a point, trimming zeros would turn 90 into 9.
        if (text.contains(QLatin1Char('.'))) {
            TrimRight(text, QLatin1Char('0'));
            TrimRight(text, QLatin1Char('.'));
        }
        return text + degreeSign;
    }
    case AS_GRADS:
        return RyC(radians * GradsPerRadian, decimals) + QStringLiteral("^g");
    case AS_RADIANS: {
        // -1 decimals means 6, as in every number text.
        const int places = decimals == -1 ? 6 : decimals;
        // Rounding comes before the quarter test, so the places shown decide: 22.501 degrees at
        // two places counts as 22.5 and becomes 180pi/1440, which is pi/8.
        const double degrees = RyRound(radians * DegreesPerRadian, places);
        const double quarters = 4 * degrees;
        const double rounded = RyRound(radians, places);
        const bool wholeQuarters = std::fabs(quarters - std::round(quarters)) <= 1e-5;
        // An angle shown as zero is a plain 0: no multiple of pi, no unit.
        if (wholeQuarters ? std::round(quarters) == 0 : rounded == 0)
            return QStringLiteral("0");
        if (wholeQuarters) {
            // A whole number of quarter degrees: an exact multiple of pi/1440,
            // brought to lowest terms by exact fraction arithmetic.
            RyEExtendedFraction fraction(RyC(8 * degrees, 0) + QStringLiteral("pi/1440"));
            fraction.Add(QStringLiteral("0"));
            return fraction.Get();
        }
        return RyC(rounded, -1) + QStringLiteral("^(rad)");
    }
    default:
        return QString();
    }
}
