/*
 * Does arithmetic on numbers held as text, keeping fractions with factors such as pi exact where
 * it can and writing decimals otherwise. An operation first classes its texts with TestNum: a 0
 * clears the stored text and fails, 2 tries integer arithmetic, and whatever that cannot hold
 * falls through to EvaluateEx and decimalText. The stored text is both operand and result, so the
 * order of calls matters. A cleared text classes as 2 again, so a later call can succeed after a
 * failure; callers must check each answer, not just the last.
 */
#include "core/RyEExtendedFraction.h"

#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "core/TypedNumber.h"

#include <algorithm>
#include <cmath>

namespace
{

// TestNum of a text as typed.
int kindOfTyped(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return 2;
    const QChar decimalSign = RyLocaleInfo().decimalSign;
    // Starts as exact and drops to 1 at a decimal sign. Only the characters are checked, not their
    // order, so a 2 does not promise that ReadExtFraction can read the text; callers test both.
    int kind = 2;
    int slashes = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u == 'p' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('i')) {
            ++i;
            continue;
        }
        const bool acceptable = in(c, Digits) || u == '/' || u == 'e' || u == 'a' || u == 'b' || u == 'c'
            || u == 'd' || u == 'm' || u == '-' || u == 0x00AF || c == decimalSign;
        if (!acceptable)
            return 0;
        if (u == '/')
            ++slashes;
        if (u == ',' || u == '.' || u == 0x00B7)
            kind = 1;
    }
    // One slash is allowed, also beside a decimal sign: "1/2.5" is 1, while "1/2/3" is 0.
    return slashes > 1 ? 0 : kind;
}

} // namespace

int RyEExtendedFraction::TestNum(const QString& text)
{
    return HoldsShownNumberSigns(text) ? kindOfTyped(TypedNumberText(text)) : kindOfTyped(text);
}

// The decimal text of a value computed from the stored one: a sum of
// decimals at six places where it is one but for rounding (1 - 15 x 0.1 is
// "-0.5"), and otherwise every digit it needs to read back as the value
// (pi/4 + 1.4142135623730951 is "2.199611725770543", not "2.199612"), so
// that a step never moves a value to a neighbour of where it belongs.
static QString decimalText(long double sum)
{
    const double value = static_cast<double>(sum);
    const double sixPlaces = std::round(value * 1e6) / 1e6;
    // The tolerance is 1e-12 up to size 1 and grows with the value beyond that, as double rounding
    // does: near 2000 it is about 2e-9.
    if (std::abs(value - sixPlaces) <= 1e-12 * std::max(1.0, std::abs(value)))
        return RyC(value, -1);
    return RoundTripText(value);
}

bool RyEExtendedFraction::Add(QString value)
{
    // kindOfTyped accepts the locale's decimal sign, so either sign in the added text is turned
    // into that one first. The parameter is a copy, so the caller's text stays as it was.
    const QChar decimalSign = RyLocaleInfo().decimalSign;
    for (QChar& c : value)
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = decimalSign;

    const int storedKind = TestNum(text);
    const int addedKind = TestNum(value);
    if (storedKind == 0 || addedKind == 0) {
        text.clear();
        return false;
    }
    if (storedKind == 2 && addedKind == 2) {
        ExtFraction x;
        ExtFraction y;
        // Unlike factors, as in pi/4 + 1/2, have no common fraction and go to the decimal route.
        // "0" is let through because it fits beside any factor.
        if (ReadExtFraction(text, x) && ReadExtFraction(value, y)
            && (x.sameFactors(y) || text == QLatin1String("0") || value == QLatin1String("0"))) {
            // x/B + y/D = (A D + C B) / (B D), unless a product leaves 64 bits.
            ExtFraction sum;
            // "1/4" + "1/4" gives 4 + 4 over 16, which SimplifyFraction brings to 1/2. An overflow
            // at any step abandons sum, and the text is still untouched for the decimal route.
            qint64 left = 0;
            qint64 right = 0;
            if (!__builtin_mul_overflow(x.numerator, y.denominator, &left)
                && !__builtin_mul_overflow(y.numerator, x.denominator, &right)
                && !__builtin_add_overflow(left, right, &sum.numerator)
                && !__builtin_mul_overflow(x.denominator, y.denominator, &sum.denominator)) {
                // Both sides have equal factors here unless one is "0"; the "or" then takes the
                // factor from the other side, so "0" + "pi/4" keeps its pi.
                sum.pi = x.pi || y.pi;
                sum.e = x.e || y.e;
                sum.a = x.a || y.a;
                sum.b = x.b || y.b;
                sum.c = x.c || y.c;
                sum.d = x.d || y.d;
                sum.m = x.m || y.m;
                SimplifyFraction(sum);
                text = Fraction2String(sum);
                return true;
            }
        }
    }
    text = decimalText(EvaluateEx(value, nullptr) + EvaluateEx(text, nullptr));
    return true;
}

bool RyEExtendedFraction::Subtract(QString value)
{
    // Flips the leading sign and leaves the rest to Add: subtracting "-1/2" adds "1/2".
    if (value.startsWith(QLatin1Char('-')))
        value.remove(0, 1);
    else
        value.prepend(QLatin1Char('-'));
    return Add(value);
}

bool RyEExtendedFraction::ScalarMultiple(int factor, RyConstantSet* set)
{
    const int kind = TestNum(text);
    if (kind == 0) {
        text.clear();
        return false;
    }
    ExtFraction x;
    // On overflow x holds a wrapped numerator, but it is not used again: the decimal route starts
    // from the text. The set is read only there, since the exact route keeps letters as factors.
    if (kind == 2 && ReadExtFraction(text, x) && !__builtin_mul_overflow(x.numerator, factor, &x.numerator)) {
        SimplifyFraction(x);
        text = Fraction2String(x);
        return true;
    }
    text = decimalText(EvaluateEx(text, set) * factor);
    return true;
}

bool RyEExtendedFraction::ScalarDiv(int divisor)
{
    const int kind = TestNum(text);
    if (kind == 0) {
        text.clear();
        return false;
    }
    ExtFraction x;
    // Dividing multiplies the denominator, which keeps the result exact: "pi/4" divided by 2 is
    // pi/8.
    if (kind == 2 && ReadExtFraction(text, x)
        && !__builtin_mul_overflow(x.denominator, divisor, &x.denominator)) {
        SimplifyFraction(x);
        text = Fraction2String(x);
        return true;
    }
    text = decimalText(EvaluateEx(text, nullptr) / divisor);
    return true;
}

double RyEExtendedFraction::Value() const
{
    return static_cast<double>(EvaluateEx(text, nullptr));
}

// Minutes, seconds and 24-hour hours are written with two digits.
static QString twoDigits(double value)
{
    QString digits = RyC(value, -1);
    // Pads a single character only, so 5 becomes "05" and a negative hour such as -5 stays as it
    // is.
    if (digits.size() == 1)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

QString RyEExtendedFraction::Get() const
{
    if (!showAsTime)
        return text;
    const double hours = Value();
    // Rounding down instead of towards zero keeps the minutes positive for negative hours: -1.5 is
    // -2 hours plus 30 minutes.
    const double wholeHours = std::floor(hours);
    const double minutes = (hours - wholeHours) * 60;
    const double wholeMinutes = std::floor(minutes);
    // Seconds are cut, not rounded: 13.5078125 hours leave 30.46875 minutes and then 28.125
    // seconds, shown as "13:30:28" or "1:30:28 pm".
    const double seconds = std::floor((minutes - wholeMinutes) * 60);
    // The hour of the day keeps the sign of the hours: negative times are not folded into the day.
    const double hourOfDay = std::fmod(wholeHours, 24.0);

    QString time;
    if (use24HourTime) {
        time = twoDigits(hourOfDay) + QLatin1Char(':') + twoDigits(wholeMinutes);
        if (showSeconds)
            time += QLatin1Char(':') + twoDigits(seconds);
    } else {
        time = RyC(std::fmod(hourOfDay, 12.0), -1) + QLatin1Char(':') + twoDigits(wholeMinutes);
        if (showSeconds)
            time += QLatin1Char(':') + twoDigits(seconds);
        time += hourOfDay >= 12 ? QLatin1String(" pm") : QLatin1String(" am");
    }
    return time;
}
