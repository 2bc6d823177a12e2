#pragma once

// The axis arithmetic of the quick-entry pages. Each axis is shaped by its
// typed maximum and a five-stop slider that sets how far the axis reaches
// below zero, as a ratio of its maximum: minimum = -(maximum x ratio). The
// stops stand for the ratios 0, 0.333333333333333, 1, 3 and 20; position 0
// puts zero at the axis' low end, position 2 in the middle.

#include "core/AngleSystem.h"
#include "plot/ScaleSteps.h"

#include <QString>

#include <optional>

class RyOptionAxis5;

// The ratio of slider position p (of 4 - p when reversed); 1 outside 0 to 4.
double ratioFromLocation(int location, bool reversed);
// The slider position of a ratio, each bound belonging to the lower
// position: <= 0.192 gives 0, <= 0.57 gives 1, <= 1.732 gives 2, <= 5.2
// gives 3, beyond 4 (4 minus that when reversed); NaN gives 1.
int locationFromRatio(double ratio, bool reversed);

// The texts below are read as the axes of a page in `angles` read them.
//
// The minimum text of an axis whose maximum text is `maxText`:
// -(maximum x ratio) with up to six decimals, "0" rather than "-0".
QString minimumFromRatio(const QString& maxText, double ratio, RyAngleSystem angles);
// -minimum / maximum of the two texts, or 10 when the maximum reads as 0.
double ratioFromTexts(const QString& maxText, const QString& minText, RyAngleSystem angles);

// Why a quick-entry page refuses the maximum of an axis, empty when it
// stores it. While the page shows the axis as stored (`storedMin`: neither
// the maximum typed nor the slider moved since the page was loaded), the
// stored range is what is stored again, whatever ratio it makes: a range
// from -10 to 0, which no slider position gives, is taken as it is. Once
// the maximum is typed or the slider moved, the minimum is the one `ratio`
// makes, which lies below the maximum exactly when the maximum is above 0,
// and the tip says so: the page has no minimum field. A maximum the axis
// cannot read is no number.
QString typedMaximumRefusal(
    const QString& maxText, double ratio, const std::optional<QString>& storedMin, RyAngleSystem angles);

// What a typed maximum chose.
struct RyTypedMaximum {
    // False for a maximum that reads as 0: no steps were chosen.
    bool stepsChosen = false;
    // The table the steps came from: pi for a text holding "pi", degrees for
    // a maximum of 90, 135, 180, 270, 360, 450, 540, 720, 1080, 1260, 1440,
    // 1620 or 1800 exactly, otherwise decimal.
    RyScaleKind kind = SK_DECIMAL;
};

// The steps for an axis whose maximum was typed as `maxText` while its
// minimum was `minText`: from the table of the maximum's kind, the first
// step above an eighth of the range (scaleStepsFor). The step texts change
// only where the axis chooses its steps itself (AutoMajor, AutoMinor).
RyTypedMaximum stepsForTypedMaximum(const QString& maxText, const QString& minText, const RyOptionAxis5& axis,
    RyAngleSystem angles, QString& majorText, QString& minorText);
