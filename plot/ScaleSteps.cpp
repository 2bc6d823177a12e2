#include "plot/ScaleSteps.h"

#include "core/NumberText.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <limits>

#include <vector>

namespace
{

// A step table: values ascending with the exact texts that become the step
// texts, ending in the entry (value -1) that a range too wide for the table
// lands on.
struct StepTable {
    std::vector<double> values;
    QStringList texts;
};

// "1" followed by `zeros` zeros: the last entry of a table.
QString hugeStepText(int zeros)
{
    return QLatin1Char('1') + QString(zeros, QLatin1Char('0'));
}

const StepTable& piSteps()
{
    static const StepTable table = [] {
        StepTable t;
        t.values
            = { RyPi / 18, RyPi / 12, RyPi / 6, RyPi / 4, RyPi / 3, RyPi / 2, RyPi, 2 * RyPi, 4 * RyPi, -1 };
        t.texts = QStringList { QStringLiteral("pi/18"), QStringLiteral("pi/12"), QStringLiteral("pi/6"),
            QStringLiteral("pi/4"), QStringLiteral("pi/3"), QStringLiteral("pi/2"), QStringLiteral("pi"),
            QStringLiteral("2pi"), QStringLiteral("4pi"), hugeStepText(41) };
        return t;
    }();
    return table;
}

const StepTable& degreeSteps()
{
    static const StepTable table = [] {
        StepTable t;
        for (int degrees : { 10, 15, 30, 45, 60, 90, 180, 360, 720 }) {
            t.values.push_back(degrees);
            t.texts << QString::number(degrees);
        }
        t.values.push_back(-1);
        t.texts << hugeStepText(41);
        return t;
    }();
    return table;
}

// The decimal steps: 1, 2 and 5 times each power of ten from 1e-10 up,
// numbered from 0 for 1e-10; each value is the double nearest its text.
constexpr int DecimalLowestExponent = -10;
struct DecimalStep {
    int mantissa; // 1, 2 or 5
    int exponent;
};
DecimalStep decimalStep(int place)
{
    static constexpr int Mantissas[3] = { 1, 2, 5 };
    return { Mantissas[((place % 3) + 3) % 3],
        DecimalLowestExponent + (place >= 0 ? place / 3 : (place - 2) / 3) };
}

QString decimalStepText(int place)
{
    const DecimalStep step = decimalStep(place);
    return powerOfTenText(step.exponent, step.mantissa);
}

// The largest power of ten that a double holds exactly (powerOfTen).
constexpr int MostExactPowerOfTen = 22;

// Within 1e-22 .. 1e22 the mantissa and the power of ten are both exact, so
// one product or quotient rounds the step once: the double nearest its text,
// without reading a text. A layout asks for a few steps at each pass of its
// step widening. Farther out the short form "5e-7" of the number is read
// rather than its text, which there has hundreds of digits: the same double.
double decimalStepValue(int place)
{
    const DecimalStep step = decimalStep(place);
    if (std::abs(step.exponent) <= MostExactPowerOfTen) {
        return step.exponent >= 0 ? step.mantissa * powerOfTen(step.exponent)
                                  : step.mantissa / powerOfTen(-step.exponent);
    }
    return (QByteArray::number(step.mantissa) + 'e' + QByteArray::number(step.exponent)).toDouble();
}

// The text a range too wide for the decimal steps (or no number) lands on:
// no major step falls inside any range.
const QString& hugeDecimalStep()
{
    static const QString text = hugeStepText(43);
    return text;
}

} // namespace

QString powerOfTenText(int exponent, int mantissa)
{
    const QString digit = QString::number(mantissa);
    if (exponent >= 0)
        return digit + QString(exponent, QLatin1Char('0'));
    return QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digit;
}

RyScaleSteps scaleStepsFor(RyScaleKind kind, double eighth)
{
    if (kind == SK_DECIMAL) {
        // The first step above the eighth, from the third on: a guess of
        // its place from the decimal exponent, then place by place.
        if (!(eighth < std::numeric_limits<double>::max()))
            return { hugeDecimalStep(), decimalStepText(59) };
        int place = 2;
        if (eighth > 0)
            place = std::max(place, 3 * (int(std::floor(std::log10(eighth))) - DecimalLowestExponent) - 3);
        // Past the doubles a step is infinite: every finite eighth stops there.
        while (!(eighth < decimalStepValue(place)))
            ++place;
        if (std::isinf(decimalStepValue(place)))
            return { hugeDecimalStep(), decimalStepText(place - 2) };
        return { decimalStepText(place), decimalStepText(place - 2) };
    }
    const StepTable& table = kind == SK_PI ? piSteps() : degreeSteps();
    const int last = int(table.values.size()) - 1;
    int j = 2;
    while (j < last && !(eighth < table.values[j]))
        ++j;
    return { table.texts.at(j), table.texts.at(j - 2) };
}
