#pragma once

#include <QString>

// The linear notation that the entry dialogs of the annotation editor
// insert, built from the texts of their fields exactly as typed: nothing is
// trimmed, checked or escaped. Sums, products, integrals and bounds separate
// their two texts by "," in every locale.

// "(root)root(subject)"
QString rootNotation(const QString& root, const QString& subject);
// "lim(variable->limit)"
QString limitNotation(const QString& variable, const QString& limit);
// "int(lower,upper)"
QString integralNotation(const QString& lower, const QString& upper);
// "[subject]lower,upper": no bracket closes the bounds.
QString boundsNotation(const QString& subject, const QString& lower, const QString& upper);
// "d/dx function @(point)"
QString derivativeAtPointNotation(const QString& function, const QString& point);
// "sigma(lower,upper)"
QString sumNotation(const QString& lower, const QString& upper);
// "product(lower,upper)"
QString productNotation(const QString& lower, const QString& upper);

// What the scientific-notation dialog inserts in place of `selection` (the
// selected plain text, empty without a selection):
// - a typed mantissa or exponent gives "mantissa" + "E" + "exponent", both as
//   typed, whatever `decimal` holds;
// - otherwise a typed `decimal` is read as every typed number is, as the
//   entry y=<decimal> on a page in radians ("1234,5", "2pi", "sqrt(2)";
//   "1e5" is e to the 5th), and written as mantissa "E" exponent, the
//   mantissa with at most six decimals in the system locale, so that it may
//   round up to 10 ("10E-2"); a negative number gives "-" before the form of
//   its size; 0 and a text without a value ("2 3", "1/0") give `selection`
//   unchanged;
// - with all three fields empty, `selection` followed by "1.2E5" (which the
//   dialog does not let through: scientificDecimalRefusal).
QString scientificNotation(
    const QString& mantissa, const QString& exponent, const QString& decimal, const QString& selection);
// Why the scientific-notation dialog refuses its texts, which its decimal
// field shows: a decimal it would read has no value (notANumberReason), or
// all three fields are empty, which holds no number to write; empty where
// scientificNotation writes the texts as the user means them.
QString scientificDecimalRefusal(const QString& mantissa, const QString& exponent, const QString& decimal);
