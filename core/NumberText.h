#pragma once

// The number vocabulary of the program: the one number-to-text and
// text-to-number conversion, the undefined number, and small helpers on
// numbers and texts. Nothing here throws; failures come back as
// UndefinedNumber, 0, false or an unchanged text.

#include <QChar>
#include <QString>

#include <cmath>

// Marks an undefined or failed value everywhere. An ordinary finite double
// (exactly 1000000000001.199951171875), compared for equality by callers.
constexpr double UndefinedNumber = 1000000000001.2;

// Passed to the evaluator as the second argument when there is none; the
// numeric searches give it for "not found". Like UndefinedNumber, a value
// that does not exist: an expression that reads it has no value.
constexpr double SoftUndefinedNumber = 1000000000001.5;

// Whether v is exactly one of the two marks above, as a producer wrote it.
// The evaluator asks it of the arguments it is given (a second argument of
// SoftUndefinedNumber is none), branch-free so that a block of arguments
// takes it in vector operations. Every other "has it a value" is HasValue.
constexpr bool IsUndefinedMark(double v)
{
    return (v == UndefinedNumber) | (v == SoftUndefinedNumber);
}

// The one test of whether v is a value, for every number a computation
// gives, a point holds (HasValue(RyPoint)) or a user is shown. A value is a
// finite number that is neither mark, with either sign: a mark whose sign
// a caller turned (a coordinate mirrored or swapped) is still none. Not a
// number is none, and so is either infinity: every result a user sees is
// finite. Every other finite number is a value, however large (a surface
// and the numeric searches also ask narrower questions of their own).
inline bool HasValue(double v)
{
    return std::isfinite(v) && !IsUndefinedMark(std::fabs(v));
}

// The one test of a count typed as a number, for every reader of one (the
// strips of an integral, read with the page's constants at each drawing, and
// every field of whole numbers): a value that is a whole number from
// `lowest` to `highest`. A value with a fraction, or one outside the range,
// is no count; it is never cut or clamped to one the user did not type.
inline bool IsWholeCount(double v, double lowest, double highest)
{
    return HasValue(v) && std::floor(v) == v && v >= lowest && v <= highest;
}

// Significant digits a shown number is read to. The digits beyond them are
// the rounding of the computation that made it (a slope of -1.5 comes out as
// -1.4999999999999636, one of 0.5 as 0.49999999999982), which no reader sees
// and which must not decide how the number rounds; a place is no simpler
// than a number of more digits.
constexpr int ShownDigits = 12;

// 10^n, exact for 0 <= n <= 22 (where a double holds it exactly).
double powerOfTen(int n);

// The number of the fewest significant decimal digits from a to b (either
// order), 0 when they enclose it; NaN when every number between them needs
// more than ShownDigits digits, or either end is not finite.
double SimplestBetween(double a, double b);

constexpr double RyPi = 3.141592653589793;
constexpr double RyE = 2.718281828459045;

// The characters that count as digits: '1'..'9', '0', '.', then the 0 terminator.
extern const QChar Digits[12];

// The first 1000 primes, 2 to 7919, ascending.
extern const int Primes[1000];

// Fixed notation in the system locale with `places` decimals (-1 means 6),
// group separators, trailing zeros and a trailing decimal sign removed,
// "-0" shown as "0". Rounded as a reader rounds the number: from its first
// 12 significant digits, so that the last bits of a computation do not
// count, halves away from zero (5.5 is 6, -1.5 is -2, 0.15 is 0.2). Asked
// for more digits than ShownDigits it writes the double as it is.
QString RyC(double value, int places);

// The fewest digits that give the value back, in fixed notation in the
// system locale (never an exponent), formed as RyC forms its text; the
// double as it is, with no rounding to shown digits.
QString ShortestText(double value);

// A computed number as a tip, a label or a result shows it: RyC(value,
// places) while its whole part has at most 17 digits (the most a double
// needs to be told from its neighbours; fixed notation writes every such
// number exactly, in at most 17 digits and the places asked). Beyond, from
// 10^17 in size, where fixed notation would write digits past those (10^200
// would take 201), the 15 significant digits every double holds, trailing
// zeros dropped, times a power of ten in raised digits: "1×10²⁰⁰",
// "-1.5×10²⁰", "7.52626916531597×10³⁰⁵" (sinh 705), with the decimal sign of
// the system locale; no place after the decimal sign is lost, since every
// double that large is a whole number. The entry y=<text> reads either form
// back as the number to the digits shown (not "1.5e200", where e is Euler's
// number).
QString ShownNumber(double value, int places);

// Whether ShownNumber writes the value with a power of ten: from 10^17 in
// size, finite.
bool ShownWithPowerOfTen(double value);

// A computed result as the user sees it: ShownNumber(value, places), or the
// translated "Undefined" where it has no value (HasValue): never a mark
// shown as a number.
QString ResultText(double value, int places);

// The text of RyC(value, places) with the fewest places from 6 up that RyC
// reads back as exactly the value; 17 places where none up to them does
// (values below 1e-6 in magnitude lose digits there). For positions that
// must come back from a stored text to the last bit.
QString RoundTripText(double value);

// A number text the program wrote (a stored value, a setting, a record, a
// constant's value text, an exact form such as '3pi/4'): "pi" and "e" are
// factors before the first "/", "," reads as "." there, an optional plain
// denominator follows the "/". On failure UndefinedNumber when
// undefinedOnFailure, else 0. Independent of the process locale. A number a
// user types is read as the entry y=<text> reads it
// (function/TypedNumberReader.h), never here: "1e6" here is 16e, there e^6.
double RyC(QString text, bool undefinedOnFailure);

// A 32-bit integer from a double, or `fallback` when it has no value
// (HasValue) or lies outside the int range.
int RyToInt(double value, int fallback = 0);

// Named RyRound: the C library already owns ::round(long double).
int RyRound(long double x);
double RyRound(long double x, int places);

QChar GetDigit(double x, int position);

bool in(QChar c, const QChar* list);
bool in(int n, const int* list);
bool in(double v, const double* list);

void TrimLeft(QString& text, QChar c);
void TrimLeft(QString& text, const QString& set);
void TrimRight(QString& text, QChar c);
void TrimRight(QString& text, const QString& set);
void SpanIncluding(QString& text, const QString& set);
void SpanExcluding(QString& text, const QString& set);
void StripAllBut(QString& text, const QString& keep);

bool isUpperCase(const QString& text);
bool isLowerCase(const QString& text);

int hexToInt(QChar c);
int hexToInt(const QString& text);

bool isInt(double x);
bool isSquare(double x);
bool isPrime(int n);
