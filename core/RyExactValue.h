#pragma once

// Exact forms of computed values: a fraction, a whole number times a square
// root, a multiple of pi or of e, or a root times pi or e, written in the
// notation of typed entries ("sr(" opens a square root).

#include <QDebug>
#include <QString>
#include <QtGlobal>

#include <limits>

// numerator x sqrt(radicand) x (pi) x (e) / denominator. The sign of the value
// is carried by the numerator; a radicand of 1 means no root.
struct RyRational {
    qint32 numerator = 0;
    qint32 denominator = 0;
    bool pi = false;
    bool e = false;
    qint16 radicand = 1;

    bool operator==(const RyRational& other) const;
    bool operator!=(const RyRational& other) const { return !(*this == other); }
};

QDebug operator<<(QDebug debug, const RyRational& rational);

// The denominators tried, in the order tried: the order, not the size, decides
// which form is found first (45 and 180 appear twice).
extern const qint32 ExactDenominators[125];

// Where a value is known to: a form is one of it only where the form's own
// value lies this close to it. Without a bound, any form the searches
// accept is one.
constexpr double KnownExactly = std::numeric_limits<double>::infinity();

class RyExactValue
{
public:
    void Set(double value, bool tryExact, double knownTo = KnownExactly);

    // True when one of the searches finds a form that the record can hold
    // and whose value lies within `knownTo` of the value (a computed point is
    // known only so far: a form further from it is some other number, which
    // merely lies near); the record is then filled, otherwise it is left as
    // it was. Each search takes the first denominator in table order that
    // does both.
    bool findExact(RyRational& rational, double value, double knownTo = KnownExactly);

    // A plain fraction within the tolerance; stores numerator and denominator only.
    bool findRational(RyRational& rational, double value, double tolerance);

    // Replaces n/d in the record by the root of n/d as coefficient, radicand
    // and denominator. False (record unchanged) when that root cannot be held
    // or written: a radicand beyond 16 bits or with a prime factor the root
    // text cannot name.
    bool sqrtRational(RyRational& rational);

    static bool isSquare(short n);

    // The text of `rational`; empty when its numerator is 0.
    QString getExact() const;
    // The radicand as a product of roots of primes, "sr(2)sr(3)" for 6.
    QString getSqrtString() const;

    double value = 0;
    bool isExact = false;
    RyRational rational;
};

// Values of this size and below are 0 on an ordinary scale.
constexpr double ExactZeroLimit = 0.001;

// The exact text of a value, or ShownNumber(value, places) when no exact form is
// found (or tryExact is false). Values of size at most `zeroLimit` give "0";
// a finer scale passes its own limit (0 leaves the rounding to places).
// `knownTo`: how far the value is known, as findExact takes it.
QString exact(double value, int places, bool tryExact, double zeroLimit = ExactZeroLimit,
    double knownTo = KnownExactly);

// The product of the prime factors common to a and b (signs ignored).
int HCF(int a, int b);
