#include "core/TypedNumber.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/TypedCharacters.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>

const int RyEquationPrimes[169] = { 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67,
    71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179,
    181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293,
    307, 311, 313, 317, 331, 337, 347, 349, 353, 359, 367, 373, 379, 383, 389, 397, 401, 409, 419, 421, 431,
    433, 439, 443, 449, 457, 461, 463, 467, 479, 487, 491, 499, 503, 509, 521, 523, 541, 547, 557, 563, 569,
    571, 577, 587, 593, 599, 601, 607, 613, 617, 619, 631, 641, 643, 647, 653, 659, 661, 673, 677, 683, 691,
    701, 709, 719, 727, 733, 739, 743, 751, 757, 761, 769, 773, 787, 797, 809, 811, 821, 823, 827, 829, 839,
    853, 857, 859, 863, 877, 881, 883, 887, 907, 911, 919, 929, 937, 941, 947, 953, 967, 971, 977, 983, 991,
    997, 32673 };

namespace
{

// Factor letters of one part of a typed number, as bits.
enum FactorBit : unsigned {
    PiBit = 1u << 0,
    EBit = 1u << 1,
    ABit = 1u << 2,
    BBit = 1u << 3,
    CBit = 1u << 4,
    DBit = 1u << 5,
    MBit = 1u << 6,
    ConstantBits = ABit | BBit | CBit | DBit | MBit,
};

// The kept characters of one part. Characters outside ASCII are kept as
// '\x01', which no number accepts, so that they stop the reading where the
// original character would.
using KeptText = QVarLengthArray<char, 64>;

struct ScannedPart {
    KeptText kept;
    unsigned factors = 0;
};

// Scans text[begin, end) into its factors and kept characters. `typed` reads
// the text as EvaluateEx does: lower-cased, with "," as ".".
void scanPart(const QChar* text, int begin, int end, bool typed, ScannedPart& part)
{
    for (int i = begin; i < end; ++i) {
        ushort u = text[i].unicode();
        if (typed) {
            if (u == ',')
                u = '.';
            else if (u >= 'A' && u <= 'Z')
                u = static_cast<ushort>(u + ('a' - 'A'));
            else if (u > 127)
                u = QChar::toLower(u);
        }
        switch (u) {
        case 'a':
            part.factors |= ABit;
            continue;
        case 'b':
            part.factors |= BBit;
            continue;
        case 'c':
            part.factors |= CBit;
            continue;
        case 'd':
            part.factors |= DBit;
            continue;
        case 'e':
            part.factors |= EBit;
            continue;
        case 'm':
            part.factors |= MBit;
            continue;
        case 'p':
            part.factors |= PiBit;
            ++i; // the "i" of "pi", whatever it is
            continue;
        default:
            part.kept.append(u < 128 ? static_cast<char>(u) : '\x01');
        }
    }
}

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading blanks and one sign, as the C library reads them. False when a
// second sign follows: then no number leads the text.
bool skipBlanksAndSign(const char*& s, const char* end, bool& negative)
{
    while (s < end && isCSpace(*s))
        ++s;
    negative = false;
    if (s < end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    return !(s < end && (*s == '+' || *s == '-'));
}

// The leading decimal number of a text (hexadecimal after "0x", infinity and
// not-a-number as the C library reads them), 0 when there is none. A number
// beyond the double range gives an infinity or 0.
double leadingDecimal(const char* s, const char* end)
{
    bool negative = false;
    if (!skipBlanksAndSign(s, end, negative))
        return 0.0;
    double value = 0.0;
    std::chars_format format = std::chars_format::general;
    if (end - s >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        format = std::chars_format::hex;
        s += 2;
    }
    const std::from_chars_result result = std::from_chars(s, end, value, format);
    if (result.ec == std::errc::result_out_of_range) {
        long double wide = 0;
        if (std::from_chars(s, end, wide, format).ec == std::errc())
            value = static_cast<double>(wide);
        else
            value = std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// The leading base-10 integer of a text, 0 when there is none; false when it
// does not fit a signed 64-bit integer.
bool leadingInteger(const char* s, const char* end, qint64& value)
{
    value = 0;
    bool negative = false;
    if (!skipBlanksAndSign(s, end, negative))
        return true;
    long long magnitude = 0;
    const std::from_chars_result result = std::from_chars(s, end, magnitude, 10);
    if (result.ec == std::errc::result_out_of_range)
        return false;
    if (result.ec != std::errc())
        return true;
    value = negative ? -magnitude : magnitude;
    return true;
}

bool isLoneMinus(const KeptText& kept)
{
    return kept.size() == 1 && kept.at(0) == '-';
}

double partDecimal(const ScannedPart& part)
{
    if (part.kept.isEmpty())
        return 1.0;
    if (isLoneMinus(part.kept))
        return -1.0;
    return leadingDecimal(part.kept.constData(), part.kept.constData() + part.kept.size());
}

bool partInteger(const ScannedPart& part, qint64& value)
{
    if (part.kept.isEmpty()) {
        value = 1;
        return true;
    }
    if (isLoneMinus(part.kept)) {
        value = -1;
        return true;
    }
    return leadingInteger(part.kept.constData(), part.kept.constData() + part.kept.size(), value);
}

// Splits a text at its first "/" and scans both parts.
void scanTypedText(const QString& text, bool typed, ScannedPart& numerator, ScannedPart& denominator)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    const int numeratorEnd = slash < 0 ? text.size() : slash;
    scanPart(text.constData(), 0, numeratorEnd, typed, numerator);
    if (slash >= 0)
        scanPart(text.constData(), slash + 1, text.size(), typed, denominator);
}

// As scanTypedText, with the signs the program shows read as typed.
void scanText(const QString& text, bool typed, ScannedPart& numerator, ScannedPart& denominator)
{
    if (HoldsShownNumberSigns(text))
        scanTypedText(TypedNumberText(text), typed, numerator, denominator);
    else
        scanTypedText(text, typed, numerator, denominator);
}

// The product of the factors of one part.
long double factorProduct(unsigned factors, RyConstantSet* set)
{
    long double product = 1;
    if (factors & PiBit)
        product *= static_cast<long double>(RyPi);
    if (factors & EBit)
        product *= static_cast<long double>(RyE);
    if (set && (factors & ConstantBits)) {
        static const unsigned constantBits[5] = { ABit, BBit, CBit, DBit, MBit };
        for (int i = 0; i < 5; ++i)
            if ((factors & constantBits[i]) && set->constant(i))
                product *= static_cast<long double>(set->constant(i)->value());
    }
    return product;
}

double evaluate(const QString& text, RyConstantSet* set, bool typed)
{
    ScannedPart numerator;
    ScannedPart denominator;
    scanText(text, typed, numerator, denominator);
    const long double top = factorProduct(numerator.factors, set) * partDecimal(numerator);
    const long double bottom
        = static_cast<long double>(partDecimal(denominator)) * factorProduct(denominator.factors, set);
    return static_cast<double>(top / bottom);
}

} // namespace

double String2Decimal(const QString& text, RyConstantSet* set)
{
    return evaluate(text, set, false);
}

long double EvaluateEx(const QString& text, RyConstantSet* set)
{
    return evaluate(text, set, true);
}

bool ReadExtFraction(const QString& text, ExtFraction& fraction)
{
    ScannedPart numerator;
    ScannedPart denominator;
    scanText(text, false, numerator, denominator);
    if (denominator.factors != 0)
        return false;
    ExtFraction read;
    if (!partInteger(numerator, read.numerator) || !partInteger(denominator, read.denominator))
        return false;
    read.pi = numerator.factors & PiBit;
    read.e = numerator.factors & EBit;
    read.a = numerator.factors & ABit;
    read.b = numerator.factors & BBit;
    read.c = numerator.factors & CBit;
    read.d = numerator.factors & DBit;
    read.m = numerator.factors & MBit;
    fraction = read;
    return true;
}

void SimplifyFraction(ExtFraction& fraction)
{
    const bool negative = fraction.numerator < 0;
    // The magnitude as unsigned, so that the most negative numerator has one.
    quint64 n
        = negative ? 0 - static_cast<quint64>(fraction.numerator) : static_cast<quint64>(fraction.numerator);
    qint64 d = fraction.denominator;
    if (n == 0 && d == 0)
        return; // every prime divides both: nothing to reduce
    const quint64 original = n;
    for (const int prime : RyEquationPrimes) {
        if (d == 1)
            break;
        const qint64 square = static_cast<qint64>(prime) * prime;
        if (static_cast<quint64>(square) > n && square > d && prime > 9)
            break;
        while (n % static_cast<quint64>(prime) == 0 && d % prime == 0) {
            n /= static_cast<quint64>(prime);
            d /= prime;
        }
    }
    if (n != original)
        fraction.numerator = negative ? -static_cast<qint64>(n) : static_cast<qint64>(n);
    fraction.denominator = d;
}

QString Fraction2String(ExtFraction fraction)
{
    QString text;
    if ((fraction.numerator == 1 || fraction.numerator == -1) && (fraction.pi || fraction.e)) {
        if (fraction.numerator == -1)
            text += QLatin1Char('-');
    } else {
        text += QString::number(fraction.numerator);
    }
    if (fraction.pi)
        text += QLatin1String("pi");
    if (fraction.e)
        text += QLatin1Char('e');
    if (fraction.a)
        text += QLatin1Char('a');
    if (fraction.b)
        text += QLatin1Char('b');
    if (fraction.c)
        text += QLatin1Char('c');
    if (fraction.d)
        text += QLatin1Char('d');
    if (fraction.m)
        text += QLatin1Char('m');
    if (fraction.denominator != 1) {
        text += QLatin1Char('/');
        text += QString::number(fraction.denominator);
    }
    return text;
}

bool ExtFraction::sameFactors(const ExtFraction& other) const
{
    return pi == other.pi && e == other.e && a == other.a && b == other.b && c == other.c && d == other.d
        && m == other.m;
}

bool ExtFraction::operator==(const ExtFraction& other) const
{
    return numerator == other.numerator && denominator == other.denominator && sameFactors(other);
}

QDebug operator<<(QDebug debug, const ExtFraction& fraction)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ExtFraction(" << Fraction2String(fraction) << ')';
    return debug;
}
