#include "core/RyExactValue.h"

#include "core/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

const qint32 ExactDenominators[125] = {
    1,
    2,
    3,
    4,
    5,
    6,
    7,
    8,
    9,
    10,
    12,
    15,
    16,
    18,
    20,
    24,
    25,
    27,
    30,
    32,
    33,
    36,
    40,
    45,
    50,
    60,
    70,
    75,
    80,
    90,
    100,
    150,
    180,
    200,
    250,
    300,
    360,
    400,
    500,
    600,
    700,
    720,
    750,
    800,
    900,
    1000,
    11,
    13,
    14,
    17,
    19,
    21,
    22,
    23,
    26,
    28,
    29,
    31,
    34,
    35,
    37,
    38,
    39,
    41,
    42,
    43,
    44,
    45,
    46,
    47,
    48,
    49,
    51,
    52,
    53,
    54,
    55,
    56,
    57,
    58,
    59,
    61,
    62,
    63,
    64,
    65,
    66,
    67,
    68,
    69,
    71,
    72,
    73,
    74,
    76,
    77,
    78,
    79,
    81,
    82,
    83,
    84,
    85,
    86,
    87,
    88,
    89,
    91,
    92,
    93,
    94,
    95,
    96,
    97,
    98,
    99,
    110,
    120,
    125,
    130,
    140,
    160,
    170,
    180,
    190,
};

namespace
{

// Tolerance of every search of findExact.
constexpr double ExactTolerance = 1e-5;

// Roots are reduced and written with the first 100 primes only (2 to 541).
constexpr int RootPrimeCount = 100;

// The first table denominator d for which d * value lies within the tolerance
// of a whole number n, and n/d is the value the caller knows (fits(n, d));
// that number (still a double, it may not fit an int) and d.
template <typename Fits>
bool searchDenominators(
    double value, double tolerance, const Fits& fits, double& numerator, qint32& denominator)
{
    for (qint32 d : ExactDenominators) {
        const double p = d * value;
        const double n = std::round(p); // halves away from zero
        if (std::fabs(p - n) <= tolerance && fits(n, d)) {
            numerator = n;
            denominator = d;
            return true;
        }
    }
    return false;
}

bool fitsInt32(double n)
{
    return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
}

// Splits a square-free radicand into the primes the root text can name.
// False when a prime is repeated or a factor is left over after the table.
bool rootTextCovers(qint64 radicand)
{
    for (int i = 0; i < RootPrimeCount && radicand >= Primes[i]; ++i) {
        if (radicand % Primes[i] == 0) {
            radicand /= Primes[i];
            if (radicand % Primes[i] == 0)
                return false;
        }
    }
    return radicand <= 1;
}

// The root of n/d as coefficient x sqrt(radicand) / denominator, with the
// largest square taken out of the radicand. False, and `out` untouched, when
// the radicand does not fit the record's 16 bits or the root text could not
// name it.
bool rootForm(qint32 n, qint32 d, RyRational& out)
{
    qint64 radicand;
    qint32 denominator;
    if (d >= 0 && d <= std::numeric_limits<short>::max() && RyExactValue::isSquare(static_cast<short>(d))) {
        denominator = static_cast<qint32>(std::lround(std::sqrt(static_cast<double>(d))));
        radicand = n;
    } else {
        denominator = d;
        radicand = static_cast<qint64>(n) * d;
    }

    qint64 coefficient = 1;
    for (int i = 0; i < RootPrimeCount; ++i) {
        const qint64 p = Primes[i];
        // A radicand equal to p * p must still lose that square.
        if (radicand < 2 || radicand < p * p)
            break;
        while (radicand % (p * p) == 0) {
            coefficient *= p;
            radicand /= p * p;
        }
    }
    if (radicand == 0)
        coefficient = 0;

    if (radicand < 0 || radicand > std::numeric_limits<qint16>::max() || !rootTextCovers(radicand))
        return false;
    if (coefficient > std::numeric_limits<qint32>::max())
        return false;

    out.numerator = static_cast<qint32>(coefficient);
    out.denominator = denominator;
    out.pi = false;
    out.e = false;
    out.radicand = static_cast<qint16>(radicand);
    return true;
}

} // namespace

bool RyRational::operator==(const RyRational& other) const
{
    return numerator == other.numerator && denominator == other.denominator && pi == other.pi && e == other.e
        && radicand == other.radicand;
}

QDebug operator<<(QDebug debug, const RyRational& rational)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyRational(" << rational.numerator << " sr " << rational.radicand
                    << (rational.pi ? " pi" : "") << (rational.e ? " e" : "") << " / " << rational.denominator
                    << ')';
    return debug;
}

void RyExactValue::Set(double newValue, bool tryExact, double knownTo)
{
    value = newValue;
    rational = RyRational();
    isExact = tryExact ? findExact(rational, newValue, knownTo) : false;
}

bool RyExactValue::findExact(RyRational& result, double x, double knownTo)
{
    // The six searches in the order tried: the value itself or its square,
    // each plain, over pi and over e.
    struct Search {
        double factor;
        bool square;
        bool pi;
        bool e;
    };
    static const Search searches[6] = {
        { 1, false, false, false },
        { 1, true, false, false },
        { RyPi, false, true, false },
        { RyPi, true, true, false },
        { RyE, false, false, true },
        { RyE, true, false, true },
    };

    const double b = std::fabs(x);
    for (const Search& search : searches) {
        const double v = search.square ? b * b / search.factor / search.factor : b / search.factor;
        // The form's own value lies within `knownTo` of the value's size.
        const auto fits = [&search, b, knownTo](double n, qint32 d) {
            const double ratio = n / d;
            const double form = (search.square ? std::sqrt(ratio) : ratio) * search.factor;
            return !(std::fabs(form - b) > knownTo);
        };
        double n = 0;
        qint32 d = 0;
        if (!searchDenominators(v, ExactTolerance, fits, n, d))
            continue;
        // The first search that accepts decides; a form it finds that the
        // record cannot hold means no form at all rather than a wrong one.
        RyRational found = result;
        if (!fitsInt32(n))
            return false;
        if (search.square) {
            if (!rootForm(static_cast<qint32>(n), d, found))
                return false;
        } else {
            found.numerator = static_cast<qint32>(n);
            found.denominator = d;
        }
        if (search.pi)
            found.pi = true;
        if (search.e)
            found.e = true;
        // The table's order may find a multiple of the fraction first (8/11
        // at 33 as 24/33): the form is kept in lowest terms, the same value.
        if (found.denominator > 1) {
            const int common = HCF(found.numerator, found.denominator);
            found.numerator /= common;
            found.denominator /= common;
        }
        if (x < 0)
            found.numerator = -found.numerator;
        result = found;
        return true;
    }
    return false;
}

bool RyExactValue::findRational(RyRational& result, double x, double tolerance)
{
    double n = 0;
    qint32 d = 0;
    const auto any = [](double, qint32) { return true; };
    if (!searchDenominators(x, tolerance, any, n, d) || !fitsInt32(n))
        return false;
    result.numerator = static_cast<qint32>(n);
    result.denominator = d;
    return true;
}

bool RyExactValue::sqrtRational(RyRational& result)
{
    return rootForm(result.numerator, result.denominator, result);
}

bool RyExactValue::isSquare(short n)
{
    if (n < 0)
        return false;
    const double root = std::sqrt(static_cast<double>(n));
    return std::fabs(root - std::floor(root)) <= 1e-8;
}

QString RyExactValue::getExact() const
{
    if (rational.numerator == 0)
        return QString();
    const bool hasRoot = rational.radicand >= 2;
    QString text;
    if (rational.denominator != 1)
        text += QLatin1Char('(');
    if (rational.numerator != 1 || !(hasRoot || rational.pi || rational.e))
        text += RyC(rational.numerator, -1);
    if (hasRoot)
        text += getSqrtString();
    if (rational.pi)
        text += QLatin1String("pi");
    if (rational.e)
        text += QLatin1Char('e');
    if (rational.denominator != 1)
        text += QLatin1String(")/") + RyC(rational.denominator, -1);
    return text;
}

QString RyExactValue::getSqrtString() const
{
    quint16 r = static_cast<quint16>(rational.radicand);
    QString text;
    for (int i = 0; i < RootPrimeCount && r >= Primes[i]; ++i) {
        const int p = Primes[i];
        if (r % p == 0) {
            text += QLatin1String("sr(") + RyC(p, -1) + QLatin1Char(')');
            r /= p;
        }
    }
    return text;
}

QString exact(double x, int places, bool tryExact, double zeroLimit, double knownTo)
{
    if (std::fabs(x) <= zeroLimit)
        return QStringLiteral("0");
    RyExactValue value;
    value.Set(x, tryExact, knownTo);
    const QString text = value.getExact();
    return text.isEmpty() ? ShownNumber(x, places) : text;
}

int HCF(int a, int b)
{
    // Euclid on 64-bit magnitudes, so that a factor larger than the square
    // root of the numbers is found too and the smallest int has a magnitude.
    qint64 x = std::llabs(static_cast<qint64>(a));
    qint64 y = std::llabs(static_cast<qint64>(b));
    while (y != 0) {
        const qint64 r = x % y;
        x = y;
        y = r;
    }
    if (x == 0)
        return 1; // no common factor of 0 and 0 worth dividing by
    if (x > std::numeric_limits<int>::max())
        x /= 2; // only 2^31 itself: the largest common factor that fits
    return static_cast<int>(x);
}
