/*
 * Converts between length texts, values in a unit and hundredths of a millimetre. One table
 * supplies each unit's factor, text, decimals and sample length; parsing finds the unit code, and
 * the stored length is divided by that unit's factor again for display. The current unit and
 * length are shared state, so formatting a given text or length also replaces what the object
 * holds.
 */
#include "core/RyLinearMeasure.h"

#include "core/NumberText.h"

#include <cmath>

namespace
{

// Hundredths of a millimetre in one point, kept at the ten decimals documents
// have always been converted with (not 2540 / 72).
constexpr double hiMetricPerPoint = 35.2777777777;

struct UnitInfo {
    double factor;
    const char* text;
    int decimals;
    const char* standard;
};

// The code indexes the table directly, so rows must stay in code order; codes outside 1 to 4 get
// row 0 with factor 0.
const UnitInfo& unitInfo(int unit)
{
    static const UnitInfo table[] = {
        { 0, "", -1, "" },
        { 100, "mm", 2, "25mm" },
        { 1000, "cm", 3, "2.5cm" },
        { hiMetricPerPoint, "pt", 2, "50pt" },
        { 2540, "\"", 3, "1\"" },
    };
    if (unit < 1 || unit > 4)
        return table[0];
    return table[unit];
}

} // namespace

double RyLinearMeasure::UnitFactor(int unit)
{
    return unitInfo(unit).factor;
}

int RyLinearMeasure::SplitUnit(const QString& text, QString& number)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    int run = end;
    while (run > 0
        && (text.at(run - 1).isLetter() || text.at(run - 1) == QLatin1Char('\'')
            || text.at(run - 1) == QLatin1Char('"')))
        --run;
    // Trying the longest ending first makes "3pimm" pass over "pimm" and "imm" before it splits
    // into "3pi" and mm.
    for (int start = run; start < end; ++start) {
        if (const int unit = UnitOfText(text.mid(start, end - start))) {
            number = text.left(start);
            return unit;
        }
    }
    number = text;
    return 0;
}

int RyLinearMeasure::UnitOfText(const QString& text)
{
    const QString unitText = text.toLower();
    if (unitText == QLatin1String("mm"))
        return 1;
    if (unitText == QLatin1String("cm"))
        return 2;
    if (unitText == QLatin1String("pt"))
        return 3;
    if (unitText == QLatin1String("'") || unitText == QLatin1String("\"") || unitText == QLatin1String("inch")
        || unitText == QLatin1String("in"))
        return 4;
    return 0;
}

// "2.5cm" stores 2.5 * 1000 = 2500 and leaves unit at 2. Unit and length are overwritten even when
// the number cannot be read.
bool RyLinearMeasure::Set(QString text)
{
    QString numberText;
    const int named = SplitUnit(text, numberText);
    unit = named ? named : defaultUnit;
    const double number = RyC(numberText.trimmed(), true);
    m_valid = HasValue(number);
    m_length = number * UnitFactor(unit);
    return m_valid;
}

void RyLinearMeasure::Set(double value)
{
    m_length = UnitToHiMetric(value);
    m_valid = std::isfinite(m_length);
}

double RyLinearMeasure::GetHiMetric(const QString& text)
{
    Set(text);
    // The stored length does not depend on the unit, so this changes only how it is shown: with
    // default 3, "1in" stays 2540 and measures as about 72.
    unit = defaultUnit;
    return m_length;
}

double RyLinearMeasure::GetPointSize() const
{
    return m_length / hiMetricPerPoint;
}

double RyLinearMeasure::UnitToHiMetric(double value) const
{
    return value * UnitFactor(unit);
}

double RyLinearMeasure::Measurement() const
{
    const double factor = UnitFactor(unit);
    return factor == 0 ? 0 : m_length / factor;
}

QString RyLinearMeasure::Unit() const
{
    return QString::fromLatin1(unitInfo(unit).text);
}

QString RyLinearMeasure::MeasurementString(bool withUnit, int decimals) const
{
    // The row for unknown codes holds -1 as well, which then reaches RyC unchanged.
    if (decimals == -1)
        decimals = unitInfo(unit).decimals;
    QString text = RyC(Measurement(), decimals);
    if (withUnit)
        text += Unit();
    return text;
}

QString RyLinearMeasure::MeasurementString(const QString& text, bool withUnit, int decimals)
{
    Set(text);
    return MeasurementString(withUnit, decimals);
}

QString RyLinearMeasure::MeasurementStringFromHimetric(double length, bool withUnit, int decimals)
{
    m_length = length;
    m_valid = std::isfinite(length);
    return MeasurementString(withUnit, decimals);
}

QString RyLinearMeasure::GetStandardMeasurement() const
{
    return QString::fromLatin1(unitInfo(unit).standard);
}
