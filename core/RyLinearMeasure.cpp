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

void removeCharacters(QString& text, const QString& characters)
{
    for (QChar c : characters)
        text.remove(c, Qt::CaseInsensitive);
}

} // namespace

double RyLinearMeasure::UnitFactor(int unit)
{
    return unitInfo(unit).factor;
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

bool RyLinearMeasure::Set(QString text)
{
    text = text.trimmed();

    // What is left of the text without the characters of a number and the
    // blanks (one between number and unit, "12 pt", is allowed). Read for
    // every pen of a document, so done without a regular expression.
    QString unitText;
    unitText.reserve(text.size());
    for (const QChar c : qAsConst(text)) {
        const char16_t code = c.unicode();
        const bool number = (code >= u'0' && code <= u'9') || code == u'.' || code == u',' || code == u'-';
        // Tab, line feed, vertical tab, form feed, carriage return, space.
        const bool blank = (code >= 9 && code <= 13) || code == u' ';
        if (!number && !blank)
            unitText += c;
    }

    // The unit letters are removed whatever their case, so "2.5CM" reads too.
    switch (UnitOfText(unitText)) {
    case 1: {
        unit = 1;
        int end = text.size();
        while (end > 0 && text.at(end - 1).toLower() == QLatin1Char('m'))
            --end;
        text.truncate(end);
        break;
    }
    case 2:
        unit = 2;
        removeCharacters(text, QStringLiteral("cm"));
        break;
    case 3:
        unit = 3;
        removeCharacters(text, QStringLiteral("pt"));
        break;
    case 4:
        unit = 4;
        removeCharacters(text, QStringLiteral("inch\"'"));
        break;
    default:
        unit = defaultUnit;
        break;
    }

    const double number = RyC(text.trimmed(), true);
    m_valid = number != UndefinedNumber && std::isfinite(number);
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
