#pragma once

// Numbers typed for axis limits, steps, bounds, constant ranges and
// preferences are kept as text and evaluated when used. A typed number is an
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

// Whether the text is a typed number that reads as an entry of the same
// text reads it, so that its value needs no expression evaluator: a
// numerator of pieces joined by product signs ("*", "×", "·", "⋅") or by
// blanks, each a decimal number with "." or "," as its decimal sign, factor
// letters ("pi" or π, "e", and the constants a, b, c, d, m), or a number
// followed by letters; then optionally "/" and a denominator of one such
// piece. Each part may have a sign before it, holds at most one number,
// before its letters, and each letter once; blanks may stand at the ends,
// beside the signs and between pieces. A "/" with a blank beside it divides
// the whole numerator by one factor, as an entry reads it. So "2", " -0.25 ",
// "1,5", "3pi/4", "2*pi", "pi / 2", "2 pi / 3", "2a/3", "PI" are typed
// numbers; "", "x", "2+3", "pi-1", "1/", "2 3", "1 / 2pi", "1e6" (e to the
// 6th as an entry), "ee", "2*pi*3" and "e*" are not. With `constants`, bit i is set there for each constant
// of index i of a set (a, b, c, d, m) whose letter the text holds.
bool IsTypedNumber(const QString& text, unsigned* constants = nullptr);

// The value of a text IsTypedNumber takes, to the last bit the value of the
// same text as an entry: its factors multiplied from the left in double
// precision, the piece after the last product sign over the denominator
// ("2*pi/3" is 2 times pi/3), the whole numerator over it where the slash
// has a blank beside it ("2 * pi / 3" is 2pi over 3). The constants take their values in `set`
// (not-a-number without one). Not-a-number for a text IsTypedNumber does
// not take; an infinity or not-a-number for "1/0".
double TypedNumberEntryValue(const QString& text, const RyConstantSet* set);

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
