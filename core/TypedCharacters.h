#pragma once

// The program writes some signs as typography: the minus sign U+2212, the
// product signs "×" and "·", and π. Typed back, copied from a picture or an
// annotation, they read as the characters a keyboard gives. Both readings
// are made once, where an entry or a number text is read, never per
// evaluation; a text without such a sign comes back as it is, its
// characters not copied.

#include <QString>

// An entry with the minus sign U+2212 and the en dash U+2013 read as "-",
// the product signs "×" (U+00D7), "·" (U+00B7), "⋅" (U+22C5), "∗" (U+2217)
// and "∙" (U+2219) read as "*", the prime "′" (U+2032) as "'", the script
// ℓ (U+2113) as the letter l, the angle
// brackets "⟨" "⟩" (U+27E8, U+27E9, and U+2329, U+232A) that pair up as "<"
// and ">", the full-width forms of ASCII characters as those characters,
// the typographic blanks as " ", and a vulgar fraction ("½", "⅔") as the
// bracketed quotient it stands for where a term begins (½x is (1/2)x) and as
// a mixed numeral after a whole number (2½ is (2+1/2)). π, "÷" and raised
// digits are left to the equation engine, which reads them where they have
// one reading; every other character stays as it is. A range printed as a
// domain part with "∈", t ∈ [0, 4π], is the chain 0 ≤ t ≤ 4π, and one
// printed in round brackets right after a curve's expression,
// y = sin x(−π ≤ x ≤ 2π), is its domain part, y = sin x; −π ≤ x ≤ 2π (with
// the locale's separators).
QString TypedEntryText(const QString& entry);

// A typed number (an axis limit or step, an overlay's bound, a constant's
// value) with the minus sign U+2212 read as "-", π as "pi", and the product
// signs ("*", "×", "·", "⋅") of its numerator left out where it reads the
// same without them: a number and its factor letters are a product already,
// so "2·π" reads as "2pi" and "π*2" as "pi2". Where it would not ("2*pi*3",
// whose digits would join, "e*e", "e*", a product of two numbers "2·3") and
// in a denominator ("1/2*pi" is half of pi, "1/2pi" is not) the signs stay
// as "*", which no reader of typed numbers accepts.
QString TypedNumberText(const QString& text);

// Whether TypedNumberText may change the text: readers of typed numbers that
// are asked often ask this first and copy nothing for a plain number.
bool HoldsShownNumberSigns(const QString& text);
