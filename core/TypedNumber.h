#pragma once

// The exact texts of values that the program keeps and steps exactly (axis
// steps, table arguments): what a user types is read by the one reader of
// typed numbers (function/TypedNumberReader.h), which gives such a text for a
// typed number; this is the arithmetic on it. An exact text is an
// optional numerator, factor letters ("pi", "e" and the constants a, b, c, d,
// m) and an optional "/" with a denominator: '3pi/4', '2a/3', '-pi', '1/2pi'.
//
// Reading such a text: the part before the first "/" is the numerator, the
// rest the denominator. In each part a character up to U+00FF is classified
// by its code: "a", "b", "c", "d", "e" and "m" set that factor and are
// dropped, "p" sets the pi factor and the character after it is skipped (the
// "i" of "pi"); every other character stays. A part whose kept text is empty
// counts 1 and one that is exactly "-" counts -1; otherwise its leading number
// counts (leading blanks and a sign allowed, reading stops at the first
// character that does not fit, no leading number gives 0), read the same way
// whatever the process locale. Factors of the denominator divide: '1/2pi' is
// 1/(2 pi).

#include <QDebug>
#include <QString>

class RyConstantSet;

// An exact fraction: numerator / denominator times each factor whose flag is
// set. Passed by value.
struct ExtFraction {
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool pi = false;
    bool e = false;
    bool a = false;
    bool b = false;
    bool c = false;
    bool d = false;
    bool m = false;

    bool sameFactors(const ExtFraction& other) const;
    bool operator==(const ExtFraction& other) const;
    bool operator!=(const ExtFraction& other) const { return !(*this == other); }
};

QDebug operator<<(QDebug debug, const ExtFraction& fraction);

// The primes 2 to 997 and, as the last entry, 32673: the divisors that
// SimplifyFraction tries.
extern const int RyEquationPrimes[169];

// The value of a lower-case text with "." decimals, in extended precision and
// returned as a double. With a set, the letters a, b, c, d and m multiply (or,
// in the denominator, divide) by the current values of those constants;
// without one they count for nothing. The constants k and v are never factors.
// Never fails: a text without a number gives 0 and the empty text 1.
double String2Decimal(const QString& text, RyConstantSet* set = nullptr);

// String2Decimal of the text lower-cased, with every "," read as ".".
long double EvaluateEx(const QString& text, RyConstantSet* set = nullptr);

// Reads an exact text into a fraction of 64-bit integers. False when the text
// has no exact form of that kind: a part too large for 64 bits or a
// denominator with factor letters; the caller then works with its value.
bool ReadExtFraction(const QString& text, ExtFraction& fraction);

// Divides numerator and denominator by their common primes of
// RyEquationPrimes, trying a prime only while its square does not exceed both
// numbers (2, 3, 5 and 7 are always tried while the denominator is not 1). A
// common prime above that bound stays: 13/26 is left as it is. Stops on 0/0.
void SimplifyFraction(ExtFraction& fraction);

// The exact text of a fraction: '3pi/4', '-pi/2', 'pie', '0pi', '2a/3'.
QString Fraction2String(ExtFraction fraction);
