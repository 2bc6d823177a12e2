#include "core/NumberText.h"

#include "core/TypedCharacters.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

// clang-format off
const QChar Digits[12] = { QLatin1Char('1'), QLatin1Char('2'), QLatin1Char('3'), QLatin1Char('4'),
                           QLatin1Char('5'), QLatin1Char('6'), QLatin1Char('7'), QLatin1Char('8'),
                           QLatin1Char('9'), QLatin1Char('0'), QLatin1Char('.'), QChar(0) };
// clang-format on

// clang-format off
const int Primes[1000] = {
    2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53,
    59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131,
    137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223,
    227, 229, 233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311,
    313, 317, 331, 337, 347, 349, 353, 359, 367, 373, 379, 383, 389, 397, 401, 409,
    419, 421, 431, 433, 439, 443, 449, 457, 461, 463, 467, 479, 487, 491, 499, 503,
    509, 521, 523, 541, 547, 557, 563, 569, 571, 577, 587, 593, 599, 601, 607, 613,
    617, 619, 631, 641, 643, 647, 653, 659, 661, 673, 677, 683, 691, 701, 709, 719,
    727, 733, 739, 743, 751, 757, 761, 769, 773, 787, 797, 809, 811, 821, 823, 827,
    829, 839, 853, 857, 859, 863, 877, 881, 883, 887, 907, 911, 919, 929, 937, 941,
    947, 953, 967, 971, 977, 983, 991, 997, 1009, 1013, 1019, 1021, 1031, 1033, 1039, 1049,
    1051, 1061, 1063, 1069, 1087, 1091, 1093, 1097, 1103, 1109, 1117, 1123, 1129, 1151, 1153, 1163,
    1171, 1181, 1187, 1193, 1201, 1213, 1217, 1223, 1229, 1231, 1237, 1249, 1259, 1277, 1279, 1283,
    1289, 1291, 1297, 1301, 1303, 1307, 1319, 1321, 1327, 1361, 1367, 1373, 1381, 1399, 1409, 1423,
    1427, 1429, 1433, 1439, 1447, 1451, 1453, 1459, 1471, 1481, 1483, 1487, 1489, 1493, 1499, 1511,
    1523, 1531, 1543, 1549, 1553, 1559, 1567, 1571, 1579, 1583, 1597, 1601, 1607, 1609, 1613, 1619,
    1621, 1627, 1637, 1657, 1663, 1667, 1669, 1693, 1697, 1699, 1709, 1721, 1723, 1733, 1741, 1747,
    1753, 1759, 1777, 1783, 1787, 1789, 1801, 1811, 1823, 1831, 1847, 1861, 1867, 1871, 1873, 1877,
    1879, 1889, 1901, 1907, 1913, 1931, 1933, 1949, 1951, 1973, 1979, 1987, 1993, 1997, 1999, 2003,
    2011, 2017, 2027, 2029, 2039, 2053, 2063, 2069, 2081, 2083, 2087, 2089, 2099, 2111, 2113, 2129,
    2131, 2137, 2141, 2143, 2153, 2161, 2179, 2203, 2207, 2213, 2221, 2237, 2239, 2243, 2251, 2267,
    2269, 2273, 2281, 2287, 2293, 2297, 2309, 2311, 2333, 2339, 2341, 2347, 2351, 2357, 2371, 2377,
    2381, 2383, 2389, 2393, 2399, 2411, 2417, 2423, 2437, 2441, 2447, 2459, 2467, 2473, 2477, 2503,
    2521, 2531, 2539, 2543, 2549, 2551, 2557, 2579, 2591, 2593, 2609, 2617, 2621, 2633, 2647, 2657,
    2659, 2663, 2671, 2677, 2683, 2687, 2689, 2693, 2699, 2707, 2711, 2713, 2719, 2729, 2731, 2741,
    2749, 2753, 2767, 2777, 2789, 2791, 2797, 2801, 2803, 2819, 2833, 2837, 2843, 2851, 2857, 2861,
    2879, 2887, 2897, 2903, 2909, 2917, 2927, 2939, 2953, 2957, 2963, 2969, 2971, 2999, 3001, 3011,
    3019, 3023, 3037, 3041, 3049, 3061, 3067, 3079, 3083, 3089, 3109, 3119, 3121, 3137, 3163, 3167,
    3169, 3181, 3187, 3191, 3203, 3209, 3217, 3221, 3229, 3251, 3253, 3257, 3259, 3271, 3299, 3301,
    3307, 3313, 3319, 3323, 3329, 3331, 3343, 3347, 3359, 3361, 3371, 3373, 3389, 3391, 3407, 3413,
    3433, 3449, 3457, 3461, 3463, 3467, 3469, 3491, 3499, 3511, 3517, 3527, 3529, 3533, 3539, 3541,
    3547, 3557, 3559, 3571, 3581, 3583, 3593, 3607, 3613, 3617, 3623, 3631, 3637, 3643, 3659, 3671,
    3673, 3677, 3691, 3697, 3701, 3709, 3719, 3727, 3733, 3739, 3761, 3767, 3769, 3779, 3793, 3797,
    3803, 3821, 3823, 3833, 3847, 3851, 3853, 3863, 3877, 3881, 3889, 3907, 3911, 3917, 3919, 3923,
    3929, 3931, 3943, 3947, 3967, 3989, 4001, 4003, 4007, 4013, 4019, 4021, 4027, 4049, 4051, 4057,
    4073, 4079, 4091, 4093, 4099, 4111, 4127, 4129, 4133, 4139, 4153, 4157, 4159, 4177, 4201, 4211,
    4217, 4219, 4229, 4231, 4241, 4243, 4253, 4259, 4261, 4271, 4273, 4283, 4289, 4297, 4327, 4337,
    4339, 4349, 4357, 4363, 4373, 4391, 4397, 4409, 4421, 4423, 4441, 4447, 4451, 4457, 4463, 4481,
    4483, 4493, 4507, 4513, 4517, 4519, 4523, 4547, 4549, 4561, 4567, 4583, 4591, 4597, 4603, 4621,
    4637, 4639, 4643, 4649, 4651, 4657, 4663, 4673, 4679, 4691, 4703, 4721, 4723, 4729, 4733, 4751,
    4759, 4783, 4787, 4789, 4793, 4799, 4801, 4813, 4817, 4831, 4861, 4871, 4877, 4889, 4903, 4909,
    4919, 4931, 4933, 4937, 4943, 4951, 4957, 4967, 4969, 4973, 4987, 4993, 4999, 5003, 5009, 5011,
    5021, 5023, 5039, 5051, 5059, 5077, 5081, 5087, 5099, 5101, 5107, 5113, 5119, 5147, 5153, 5167,
    5171, 5179, 5189, 5197, 5209, 5227, 5231, 5233, 5237, 5261, 5273, 5279, 5281, 5297, 5303, 5309,
    5323, 5333, 5347, 5351, 5381, 5387, 5393, 5399, 5407, 5413, 5417, 5419, 5431, 5437, 5441, 5443,
    5449, 5471, 5477, 5479, 5483, 5501, 5503, 5507, 5519, 5521, 5527, 5531, 5557, 5563, 5569, 5573,
    5581, 5591, 5623, 5639, 5641, 5647, 5651, 5653, 5657, 5659, 5669, 5683, 5689, 5693, 5701, 5711,
    5717, 5737, 5741, 5743, 5749, 5779, 5783, 5791, 5801, 5807, 5813, 5821, 5827, 5839, 5843, 5849,
    5851, 5857, 5861, 5867, 5869, 5879, 5881, 5897, 5903, 5923, 5927, 5939, 5953, 5981, 5987, 6007,
    6011, 6029, 6037, 6043, 6047, 6053, 6067, 6073, 6079, 6089, 6091, 6101, 6113, 6121, 6131, 6133,
    6143, 6151, 6163, 6173, 6197, 6199, 6203, 6211, 6217, 6221, 6229, 6247, 6257, 6263, 6269, 6271,
    6277, 6287, 6299, 6301, 6311, 6317, 6323, 6329, 6337, 6343, 6353, 6359, 6361, 6367, 6373, 6379,
    6389, 6397, 6421, 6427, 6449, 6451, 6469, 6473, 6481, 6491, 6521, 6529, 6547, 6551, 6553, 6563,
    6569, 6571, 6577, 6581, 6599, 6607, 6619, 6637, 6653, 6659, 6661, 6673, 6679, 6689, 6691, 6701,
    6703, 6709, 6719, 6733, 6737, 6761, 6763, 6779, 6781, 6791, 6793, 6803, 6823, 6827, 6829, 6833,
    6841, 6857, 6863, 6869, 6871, 6883, 6899, 6907, 6911, 6917, 6947, 6949, 6959, 6961, 6967, 6971,
    6977, 6983, 6991, 6997, 7001, 7013, 7019, 7027, 7039, 7043, 7057, 7069, 7079, 7103, 7109, 7121,
    7127, 7129, 7151, 7159, 7177, 7187, 7193, 7207, 7211, 7213, 7219, 7229, 7237, 7243, 7247, 7253,
    7283, 7297, 7307, 7309, 7321, 7331, 7333, 7349, 7351, 7369, 7393, 7411, 7417, 7433, 7451, 7457,
    7459, 7477, 7481, 7487, 7489, 7499, 7507, 7517, 7523, 7529, 7537, 7541, 7547, 7549, 7559, 7561,
    7573, 7577, 7583, 7589, 7591, 7603, 7607, 7621, 7639, 7643, 7649, 7669, 7673, 7681, 7687, 7691,
    7699, 7703, 7717, 7723, 7727, 7741, 7753, 7757, 7759, 7789, 7793, 7817, 7823, 7829, 7841, 7853,
    7867, 7873, 7877, 7879, 7883, 7901, 7907, 7919,};
// clang-format on

namespace
{

// 10^-ShownDigits: the unit of the last shown digit of a number below 1.
constexpr double LastShownDigit = 1e-12;
static_assert(ShownDigits == 12, "LastShownDigit is 10^-ShownDigits");

// The value as a reader rounds it to `places` decimals: from its first
// ShownDigits significant digits, in decimal, halves away from zero (5.5 is
// 6, -1.5 is -2, 0.15 is 0.2), as the double nearest to that number, which
// fixed notation with `places` decimals writes exactly. A value asked for to
// more digits than ShownDigits is left as it is.
double readerRounded(double value, int places)
{
    if (!std::isfinite(value) || value == 0 || places < 0)
        return value;
    // The value in units of the last place kept, and `whole` 10 to the
    // number of its digits before that place. With all its shown digits
    // before the place it is written as it is; and unless it lies within a
    // unit of its last shown digit (twice the most by which rounding to the
    // shown digits moves it) of a half of the last place kept, its shown
    // digits round as the double does.
    const double size = std::abs(value);
    const double scaled = size * powerOfTen(places);
    double whole = 1;
    int digitsBefore = 0;
    while (whole <= scaled && digitsBefore < ShownDigits) {
        whole *= 10;
        ++digitsBefore;
    }
    if (digitsBefore >= ShownDigits)
        return value;
    if (std::abs(scaled - std::floor(scaled) - 0.5) > whole * LastShownDigit)
        return value;
    // "d.ddddddddddde+x": the digits, correctly rounded from the double.
    const QString scientific = QString::number(size, 'e', ShownDigits - 1);
    const int exponent = scientific.midRef(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    // The digits before the place rounded at.
    const int kept = exponent + 1 + places;
    if (kept >= ShownDigits)
        return value;
    if (kept < 0)
        return std::copysign(0.0, value);
    const QString digits = scientific.left(1) + scientific.mid(2, ShownDigits - 1);
    qint64 rounded = kept > 0 ? digits.leftRef(kept).toLongLong() : 0;
    if (digits.at(kept) >= QLatin1Char('5'))
        ++rounded;
    return std::copysign(double(rounded) / powerOfTen(places), value);
}

} // namespace

double powerOfTen(int n)
{
    static constexpr double Exact[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
        1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    return n >= 0 && n < int(std::size(Exact)) ? Exact[n] : std::pow(10.0, n);
}

double SimplestBetween(double a, double b)
{
    double low = std::min(a, b), high = std::max(a, b);
    if (!std::isfinite(low) || !std::isfinite(high))
        return std::numeric_limits<double>::quiet_NaN();
    if (low <= 0 && high >= 0)
        return 0;
    const bool negative = high < 0;
    if (negative) {
        const double mirrored = -low;
        low = -high;
        high = mirrored;
    }
    const int magnitude = int(std::floor(std::log10(high)));
    for (int digits = 1; digits <= ShownDigits; ++digits) {
        // Multiples of 10^last, the place of the last digit.
        const int last = magnitude - digits + 1;
        if (std::abs(last) > 22)
            continue;
        const double unit = powerOfTen(std::abs(last));
        const double count = last >= 0 ? std::ceil(low / unit) : std::ceil(low * unit);
        // A product or quotient rounded across a whole number puts the
        // multiple one off: its neighbours are tried too.
        for (const double k : { count - 1, count, count + 1 }) {
            const double candidate = last >= 0 ? k * unit : k / unit;
            if (candidate >= low && candidate <= high)
                return negative ? -candidate : candidate;
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

namespace
{

// Fixed notation of the value in the system locale with `precision` digits
// after the decimal sign (a QLocale precision), group separators, trailing
// zeros and a trailing decimal sign removed, "-0" written "0".
QString fixedText(double value, int precision)
{
    // The system locale is read once; later changes of it are not seen.
    static const QLocale locale = QLocale::system();
    static const QChar decimalSign = locale.decimalPoint();
    static const QChar groupSeparator = locale.groupSeparator();

    QString text = locale.toString(value, 'f', precision);
    if (groupSeparator != decimalSign)
        text.remove(groupSeparator);
    if (text.contains(decimalSign)) {
        int end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
            --end;
        text.truncate(end);
    }
    int end = text.size();
    while (end > 0 && text.at(end - 1) == decimalSign)
        --end;
    text.truncate(end);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

QString RyC(double value, int places)
{
    const int decimals = places == -1 ? 6 : places;
    return fixedText(readerRounded(value, decimals), decimals);
}

QString ShortestText(double value)
{
    return fixedText(value, QLocale::FloatingPointShortest);
}

bool ShownWithPowerOfTen(double value)
{
    constexpr int mostWholeDigits = std::numeric_limits<double>::max_digits10;
    static const double wholeDigitsBeyond = powerOfTen(mostWholeDigits);
    const double size = std::abs(value);
    return size >= wholeDigitsBeyond && !std::isinf(size);
}

QString ShownNumber(double value, int places)
{
    if (!ShownWithPowerOfTen(value))
        return RyC(value, places);
    const double size = std::abs(value);
    // "d.dddddddddddddde+x": the digits every double holds, correctly
    // rounded; the two a double may need beyond them to be told from its
    // neighbours lie below the rounding with which a reader forms a power of
    // ten that large.
    const int digits = std::numeric_limits<double>::digits10;
    QString scientific = QString::number(size, 'e', digits - 1);
    // Rounded up past the largest double, the digits would read as no
    // number: they are cut instead.
    if (std::isinf(scientific.toDouble())) {
        scientific = QString::number(size, 'e', digits + 1);
        scientific.remove(digits + 1, 2);
    }
    const int e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.midRef(e + 1).toInt();
    // The mantissa, from 1 to 10, without its trailing zeros, with the
    // decimal sign of the system locale (read once, as RyC reads it).
    static const QChar decimalSign = QLocale::system().decimalPoint();
    QString text = scientific.left(e);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text.replace(QLatin1Char('.'), decimalSign);
    if (value < 0)
        text.prepend(QLatin1Char('-'));
    text += QChar(0x00D7) + QStringLiteral("10");
    // The raised digits ⁰ ¹ ² ³ ⁴ ... ⁹.
    static constexpr char16_t Raised[10]
        = { 0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079 };
    for (const QChar digit : QString::number(exponent))
        text += QChar(Raised[digit.digitValue()]);
    return text;
}

QString ResultText(double value, int places)
{
    if (!HasValue(value))
        return QCoreApplication::translate("NumberText", "Undefined");
    return ShownNumber(value, places);
}

QString RoundTripText(double value)
{
    QString text;
    for (int places = 6; places <= 17; ++places) {
        text = RyC(value, places);
        if (RyC(text, true) == value)
            break;
    }
    return text;
}

// Plain decimal notation with "." as the decimal sign, whatever the process
// locale (QString::toDouble always reads the C locale).
static bool readPlainNumber(const QString& text, long double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

double RyC(QString text, bool undefinedOnFailure)
{
    const double failure = undefinedOnFailure ? UndefinedNumber : 0.0;
    if (text.isEmpty())
        return failure;

    if (HoldsShownNumberSigns(text))
        text = TypedNumberText(text);
    text.replace(QLatin1String("pi"), QLatin1String("p"));
    const int slash = text.indexOf(QLatin1Char('/'));
    const QString numeratorText = slash < 0 ? text : text.left(slash);

    bool piFactor = false;
    bool eFactor = false;
    QString kept;
    kept.reserve(numeratorText.size());
    for (QChar c : numeratorText) {
        if (c == QLatin1Char(','))
            kept += QLatin1Char('.');
        else if (c == QLatin1Char('p'))
            piFactor = true;
        else if (c == QLatin1Char('e'))
            eFactor = true;
        else
            kept += c;
    }

    long double numerator = 1;
    if (kept == QLatin1String("-"))
        numerator = -1;
    else if (!kept.isEmpty() && !readPlainNumber(kept, numerator))
        return failure;

    long double denominator = 1;
    if (slash >= 0) {
        const QString denominatorText = text.mid(slash + 1);
        if (!denominatorText.isEmpty() && !readPlainNumber(denominatorText, denominator))
            return failure;
    }

    long double result = numerator;
    if (piFactor)
        result *= static_cast<long double>(RyPi);
    if (eFactor)
        result *= static_cast<long double>(RyE);
    return static_cast<double>(result / denominator);
}

int RyToInt(double value, int fallback)
{
    if (!HasValue(value))
        return fallback;
    if (value >= 2147483648.0 || value < -2147483648.0)
        return fallback;
    return static_cast<int>(value);
}

int RyRound(long double x)
{
    const long double f = std::floor(x);
    const long double r = (x - f >= 0.5L) ? f + 1 : f;
    return RyToInt(static_cast<double>(r));
}

double RyRound(long double x, int places)
{
    const double scale = std::pow(10.0, places);
    const double shifted = static_cast<double>(x * static_cast<long double>(scale) + 0.5L);
    return std::floor(shifted) / scale;
}

QChar GetDigit(double x, int position)
{
    const double s = std::pow(10.0, std::abs(position));
    const double divisor = position >= 0 ? s : 1.0 / s;
    double d = std::fmod(x / divisor, 10.0);
    d += x >= 0 ? 1e-9 : -1e-9;
    int digit = 0;
    if (!(d >= 10.0) && std::isfinite(d))
        digit = static_cast<int>(d);
    return QChar(QLatin1Char('0').unicode() + std::abs(digit));
}

bool in(QChar c, const QChar* list)
{
    for (; !list->isNull(); ++list)
        if (*list == c)
            return true;
    return false;
}

bool in(int n, const int* list)
{
    for (; *list != 0; ++list)
        if (*list == n)
            return true;
    return false;
}

bool in(double v, const double* list)
{
    for (; *list != 0.0; ++list)
        if (*list == v)
            return true;
    return false;
}

void TrimLeft(QString& text, QChar c)
{
    int start = 0;
    while (start < text.size() && text.at(start) == c)
        ++start;
    text.remove(0, start);
}

void TrimLeft(QString& text, const QString& set)
{
    int start = 0;
    while (start < text.size() && set.contains(text.at(start)))
        ++start;
    text.remove(0, start);
}

void TrimRight(QString& text, QChar c)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1) == c)
        --end;
    text.truncate(end);
}

void TrimRight(QString& text, const QString& set)
{
    int end = text.size();
    while (end > 0 && set.contains(text.at(end - 1)))
        --end;
    text.truncate(end);
}

void SpanIncluding(QString& text, const QString& set)
{
    int end = 0;
    while (end < text.size() && set.contains(text.at(end)))
        ++end;
    text.truncate(end);
}

void SpanExcluding(QString& text, const QString& set)
{
    int end = 0;
    while (end < text.size() && !set.contains(text.at(end)))
        ++end;
    text.truncate(end);
}

void StripAllBut(QString& text, const QString& keep)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (keep.contains(c))
            kept += c;
    text = kept;
}

bool isUpperCase(const QString& text)
{
    QString copy = text;
    SpanIncluding(copy, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    return copy == text;
}

bool isLowerCase(const QString& text)
{
    QString copy = text;
    SpanIncluding(copy, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    return copy == text;
}

int hexToInt(QChar c)
{
    const ushort u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return 0;
}

int hexToInt(const QString& text)
{
    // Sum and weight wrap like 32-bit integers: only the last eight digits count.
    quint32 sum = 0;
    quint32 weight = 1;
    for (int i = text.size() - 1; i >= 0; --i) {
        sum += weight * static_cast<quint32>(hexToInt(text.at(i)));
        weight *= 16;
    }
    return static_cast<int>(sum);
}

bool isInt(double x)
{
    const double n = std::floor(x + 0.5);
    return std::fabs(x - n) <= 1e-8;
}

bool isSquare(double x)
{
    if (std::isnan(x) || x < 0)
        return false;
    const double r = std::sqrt(x);
    const double n = std::floor(r + 0.5);
    return std::fabs(r - n) <= 1e-8;
}

bool isPrime(int n)
{
    for (int p : Primes)
        if (p == n)
            return true;
    return false;
}
