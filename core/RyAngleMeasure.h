#pragma once

#include "core/AngleSystem.h"

#include <QString>

// An angle unit code of RyAngleSystem: 0 degrees, 1 radians, 2 grads. Unlike a
// plane, an angle measure with another code converts to 0 and has no unit text.
using RyAngleMeasureUnit = int;

// An angle kept in radians, entered and shown in a unit.
class RyAngleMeasure
{
public:
    double GetRadian() const { return m_angle; }
    void SetRadian(double radians) { m_angle = radians; }
    double GetDegree() const;

    // value in the current unit.
    void Set(double value);
    double UnitToRadian(double value) const;

    double Measurement() const;
    double RadianToUnit() const { return Measurement(); }
    QString Unit() const;
    QString MeasurementString(int decimals) const;
    // Up to six significant digits, no unit; empty for an unknown unit.
    QString RadianToUnitString() const;
    QString GetStandardAngle() const;

    RyAngleMeasureUnit unit = AS_DEGREES;

private:
    double m_angle = 0; // radians
};

// The text of an angle for coordinate texts, in the program's linear equation
// notation: degrees with a degree sign, grads with "^g", radians as a multiple
// of pi when the angle is a whole number of quarter degrees and with "^(rad)"
// otherwise; a radian angle shown as zero is a plain "0". "Undefined" for an
// angle that does not exist; empty for an unknown unit.
QString AngleString(double radians, RyAngleMeasureUnit unit, int decimals);
