#pragma once

// The step tables of scales: the texts an axis (and the quick-entry pages,
// for a typed maximum) take the major and minor steps from. Steps are kept as
// texts so that "pi/4" stays exact; they are evaluated where used.

#include <QString>

// The step table an axis takes its major and minor step texts from.
enum RyScaleKind : int { SK_PI = 0, SK_DEGREES = 1, SK_DECIMAL = 2 };

struct RyScaleSteps {
    QString majorText;
    QString minorText;
};

// From the table of `kind`: the major step is the first entry from the third
// on whose value exceeds `eighth` (an eighth of the range), the minor step the
// entry two places before it. The tables: pi/18 .. 4pi and 10 .. 720
// degrees, each ended by a huge entry, far beyond any useful step, that a
// range too wide for them takes; and 1, 2 and 5 times each power of ten from
// 1e-10 up, in plain decimals, as far as the doubles go (NaN, or a range
// beyond them, takes the text 1e43 with the minor step 5e9).
RyScaleSteps scaleStepsFor(RyScaleKind kind, double eighth);

// The plain decimal text of mantissa x 10^exponent, without exponent
// notation: powerOfTenText(-3, 5) is "0.005", powerOfTenText(2) is "100".
QString powerOfTenText(int exponent, int mantissa = 1);
