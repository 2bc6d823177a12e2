/*
 * Links a typed axis maximum to its minimum and steps through one ratio, the minimum's distance
 * below zero divided by the maximum. A five-position slider picks the ratio, minimumFromRatio
 * turns it into a minimum text, and ratioFromTexts with locationFromRatio lead back to a position.
 * typedMaximumRefusal tells whether a maximum can be taken, and stepsForTypedMaximum then picks
 * the step texts for the range.
 */
#include "dialogs/QuickEntryAxes.h"

#include "core/NumberText.h"
#include "core/TypedCharacters.h"
#include "dialogs/AxisPageFields.h"
#include "dialogs/TypedNumberFields.h"
#include "plot/RyOptionAxis5.h"

#include <QCoreApplication>

#include <cmath>

namespace
{

// clang-format off
const double SliderRatios[5] = { 0, 0.333333333333333, 1, 3, 20 };
// The upper bound of each position but the last.
const double SliderBounds[4] = { 0.192, 0.57, 1.732, 5.2 };
// Maxima that ask for degree steps; the list ends with 0.
const double DegreeMaxima[] = { 90, 135, 180, 270, 360, 450, 540, 720, 1080, 1260, 1440, 1620, 1800, 0.0 };
// clang-format on

} // namespace

double ratioFromLocation(int location, bool reversed)
{
    // Reversing mirrors the slider about position 2: position 1 reads as 3 and gives ratio 3.
    const int p = reversed ? 4 - location : location;
    if (p < 0 || p > 4)
        return 1;
    return SliderRatios[p];
}

int locationFromRatio(double ratio, bool reversed)
{
    // NaN fails every comparison below and would end at position 4.
    if (std::isnan(ratio))
        return 1;
    // The first bound not below the ratio wins: 0.5 passes 0.192, stops at 0.57 and gives position
    // 1, or 3 when reversed.
    int p = 4;
    for (int i = 0; i < 4; ++i) {
        if (ratio <= SliderBounds[i]) {
            p = i;
            break;
        }
    }
    return reversed ? 4 - p : p;
}

QString minimumFromRatio(const QString& maxText, double ratio, RyAngleSystem angles)
{
    // A maximum of 10 at ratio 3 gives "-30".
    const double product = double(static_cast<long double>(ReadAxisNumber(maxText, angles)) * ratio);
    return RyC(-product, -1);
}

double ratioFromTexts(const QString& maxText, const QString& minText, RyAngleSystem angles)
{
    const long double maximum = ReadAxisNumber(maxText, angles);
    // Avoids dividing by zero; 10 lies above the last slider bound, so locationFromRatio puts it
    // at the end position.
    if (maximum == 0)
        return 10;
    return double(-ReadAxisNumber(minText, angles) / maximum);
}

QString typedMaximumRefusal(
    const QString& maxText, double ratio, const std::optional<QString>& storedMin, RyAngleSystem angles)
{
    if (!IsReadableAxisLimit(maxText, angles))
        return notANumberReason();
    if (storedMin) {
        // A document's axes are read forwards; only a stored pair damaged
        // otherwise reaches this.
        if (!IsOrderedAxisRange(*storedMin, maxText, angles))
            return backwardsRangeReason();
        return IsDrawableAxisRange(*storedMin, maxText, angles) ? QString() : farRangeReason();
    }
    // The minimum is derived from the maximum here, so a negative maximum flips the range: -5 at
    // ratio 1 gives the minimum 5.
    const QString minText = minimumFromRatio(maxText, ratio, angles);
    if (!IsOrderedAxisRange(minText, maxText, angles))
        return QCoreApplication::translate(
            "RyAxisScale", "The maximum must be above 0: the last values are kept");
    return IsDrawableAxisRange(minText, maxText, angles) ? QString() : farRangeReason();
}

RyTypedMaximum stepsForTypedMaximum(const QString& maxText, const QString& minText, const RyOptionAxis5& axis,
    RyAngleSystem angles, QString& majorText, QString& minorText)
{
    RyTypedMaximum chosen;
    const long double m = ReadAxisNumber(maxText, angles);
    const long double n = ReadAxisNumber(minText, angles);
    // Returns before either step text is touched, with no steps chosen.
    if (m == 0)
        return chosen;
    chosen.stepsChosen = true;
    if (TypedNumberText(maxText).contains(QLatin1String("pi")))
        chosen.kind = SK_PI;
    else if (in(double(m), DegreeMaxima))
        chosen.kind = SK_DEGREES;
    // Aims at an eighth of the range: -10 to 10 asks for steps near 2.5. Only steps left automatic
    // are overwritten.
    const RyScaleSteps steps = scaleStepsFor(chosen.kind, double((m - n) / 8));
    if (axis.AutoMajor)
        majorText = steps.majorText;
    if (axis.AutoMinor)
        minorText = steps.minorText;
    return chosen;
}
