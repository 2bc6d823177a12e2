#pragma once

#include <QString>

class RyConstantSet;

// A number held as text, with exact arithmetic on exact texts ('pi/4' plus
// 'pi/4' gives 'pi/2') and decimal arithmetic otherwise, so that steps like
// pi/4 stay exact. Get() can show the value, read as hours, as a time of day.
// A small value object: set the text and flags, apply operations, read Get().
class RyEExtendedFraction
{
public:
    RyEExtendedFraction() = default;
    explicit RyEExtendedFraction(const QString& value)
        : text(value)
    {
    }

    // The class of a text: 2 exact ('3pi/4', '0', the empty text), 1 decimal
    // ('2.5', or '2,5' under a decimal comma), 0 not a number.
    static int TestNum(const QString& text);

    // Each replaces the stored text and answers false, with an empty text,
    // when a text is not a number. The sum, difference and products stay
    // exact while both sides are exact texts of the same factors (or one of
    // them is "0") and the integers fit in 64 bits; otherwise they are
    // decimal texts of the value.
    bool Add(QString value);
    bool Subtract(QString value);
    bool ScalarMultiple(int factor, RyConstantSet* set);
    bool ScalarDiv(int divisor);

    // EvaluateEx of the text, without constants.
    double Value() const;
    // The text, or in time display the time of day ("09:05", "9:05 am").
    QString Get() const;

    QString text;
    bool showAsTime = false;
    bool use24HourTime = true;
    bool showSeconds = false;
};
