#include "dialogs/EntryNotation.h"

#include "core/NumberText.h"
#include "dialogs/TypedNumberFields.h"
#include "function/TypedNumberReader.h"

#include <QCoreApplication>

#include <cmath>

QString rootNotation(const QString& root, const QString& subject)
{
    return QLatin1Char('(') + root + QLatin1String(")root(") + subject + QLatin1Char(')');
}

QString limitNotation(const QString& variable, const QString& limit)
{
    return QLatin1String("lim(") + variable + QLatin1String("->") + limit + QLatin1Char(')');
}

QString integralNotation(const QString& lower, const QString& upper)
{
    return QLatin1String("int(") + lower + QLatin1Char(',') + upper + QLatin1Char(')');
}

QString boundsNotation(const QString& subject, const QString& lower, const QString& upper)
{
    return QLatin1Char('[') + subject + QLatin1Char(']') + lower + QLatin1Char(',') + upper;
}

QString derivativeAtPointNotation(const QString& function, const QString& point)
{
    return QLatin1String("d/dx ") + function + QLatin1String(" @(") + point + QLatin1Char(')');
}

QString sumNotation(const QString& lower, const QString& upper)
{
    return QLatin1String("sigma(") + lower + QLatin1Char(',') + upper + QLatin1Char(')');
}

QString productNotation(const QString& lower, const QString& upper)
{
    return QLatin1String("product(") + lower + QLatin1Char(',') + upper + QLatin1Char(')');
}

namespace
{

constexpr double Ln10 = 2.302585092994046;

// Whether the dialog writes the decimal rather than the mantissa and
// exponent or its example.
bool decimalUsed(const QString& mantissa, const QString& exponent, const QString& decimal)
{
    return mantissa.isEmpty() && exponent.isEmpty() && !decimal.isEmpty();
}

// The decimal's value as the entry y=<decimal> gives it; the undefined
// number where that entry has none.
double decimalValue(const QString& decimal)
{
    return TypedNumberValue(decimal, nullptr, AS_RADIANS);
}

// `value` (finite, above 0) as mantissa "E" exponent.
QString scientificForm(double value)
{
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    // Ten to the power of the exponent, through the natural exponential; below
    // about 1e-307 that power is no longer a normal number, so the value is
    // first scaled up by 1e300 and the power taken 300 places higher.
    const double mantissa = exponent < -300 ? value * 1e300 / std::exp(Ln10 * (exponent + 300))
                                            : value / std::exp(Ln10 * exponent);
    return RyC(mantissa, -1) + QLatin1Char('E') + RyC(double(exponent), -1);
}

} // namespace

QString scientificNotation(
    const QString& mantissa, const QString& exponent, const QString& decimal, const QString& selection)
{
    if (!decimalUsed(mantissa, exponent, decimal)) {
        if (!mantissa.isEmpty() || !exponent.isEmpty())
            return mantissa + QLatin1Char('E') + exponent;
        return selection + QLatin1String("1.2E5");
    }
    const double value = decimalValue(decimal);
    // Tested before any logarithm: a number that is not finite has no
    // exponent, and converting one to an integer is undefined.
    if (value == 0 || !HasValue(value))
        return selection;
    if (value < 0)
        return QLatin1Char('-') + scientificForm(-value);
    return scientificForm(value);
}

QString scientificDecimalRefusal(const QString& mantissa, const QString& exponent, const QString& decimal)
{
    if (mantissa.isEmpty() && exponent.isEmpty() && decimal.isEmpty())
        return QCoreApplication::translate(
            "RyEScientificNotationWizard", "No number: type a decimal, or a mantissa and an exponent");
    if (decimalUsed(mantissa, exponent, decimal) && !HasValue(decimalValue(decimal)))
        return notANumberReason();
    return QString();
}
