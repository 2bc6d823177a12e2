#include "plot/ScaleSteps.h"

#include "core/NumberText.h"

#include <QStringList>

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

// 1, 2 and 5 times each power of ten from 1e-10 to 1e9, then 1e10. Values
// are read from the texts, so that each is the double nearest its text.
const StepTable& decimalSteps()
{
    static const StepTable table = [] {
        StepTable t;
        for (int exponent = -10; exponent <= 9; ++exponent) {
            for (int mantissa : { 1, 2, 5 })
                t.texts << powerOfTenText(exponent, mantissa);
        }
        t.texts << powerOfTenText(10);
        for (const QString& text : qAsConst(t.texts))
            t.values.push_back(text.toDouble());
        t.values.push_back(-1);
        t.texts << hugeStepText(43);
        return t;
    }();
    return table;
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
    const StepTable& table = kind == SK_PI ? piSteps() : kind == SK_DEGREES ? degreeSteps() : decimalSteps();
    const int last = int(table.values.size()) - 1;
    int j = 2;
    while (j < last && !(eighth < table.values[j]))
        ++j;
    return { table.texts.at(j), table.texts.at(j - 2) };
}
