#pragma once

// The notations of printed exercises that the parse of an entry does not
// read as a textbook means them, read in one place: the dissection gives
// every expression part of an entry its execute text with them read
// (PrintedNotationsRead), and every later reader of the part (the use
// flags, the kinds, the compile) takes that text. What was typed stays the
// part's text, which every text shown of an entry is made from.
//
//   printed                          read as               in
//   dy/dx leading the entry          y′                    the first expression, before the parse
//   Re, Im, arg in any case          the names the function list holds, before the parse
//   k(x) = …, g(y) = …, h(θ) = …     y = …, x = …, r = …   every expression, at its head alone
//   y(x) =, x(t) =, r(θ) =, θ(r) =   y =, x =, r =, θ =    every expression, at its head alone
//   y = g(x) = …, x = k(y) = …       g(x) = …, k(y) = …    every expression, before its head
//   Re(z), Im(z), arg(z)             x, y, θ               every expression
//   y′, f′(x)                        s, the slope          the first expression
//   ±                                +SIGN*, a placeholder the first expression
//   |arg z| < c, |θ| < c             −c < θ < c            the first expression
//   |v| < c, a domain of v           −c < v < c            a domain part (ModulusBelowBoundRead)
//
// Where a name stands is the name rule's (equation/NamedFunction.h): a name
// called anywhere but at the head is no name and no curve's variable, and
// the text has no reading (y = 2f(x), y = x + y(x)), while a constant's
// letter multiplies the bracket after it (y = k(x − 1)). The moduli of z,
// which the algebra program rewrites in x and y, are the compile's
// (RewriteModuliOfZ, function/RelationsAndNotations.h).

#include "equation/RyExecuteText.h"

#include <QString>
#include <QVector>

class RyEquation6;

// Re, Im and arg, the real and imaginary parts and the argument of a
// complex number, in any case ("Im z", "im(z)", "Arg z"), written as the
// names the function list holds, so that each takes its argument as every
// function does: "Im z" is Im(z) as "sin x" is sin(x). Only a word of its
// own before an argument is such a name: "are" and "time" keep their letters.
// Every text shown of the part is made from it so typed, `keepPrincipal`:
// there Arg, the principal argument, keeps its capital ("ARG z" is Arg z).
QString WithComplexNamesTyped(const QString& part, bool keepPrincipal = false);

// Whether the part names the principal argument, Arg with a capital A
// ("Arg z", "ARG(z)"), whose values lie above −π and up to π; arg in a
// range is any argument of z in it, as a book reads it.
bool NamesPrincipalArgument(const QString& part);
// The places of those names' first letters in the part.
QVector<int> PrincipalArgumentsAt(const QString& part);

// The execute text of an expression part as `parser` reads it, with the
// printed notations read; `leading` for the first expression of an entry.
RyExecuteText PrintedNotationsRead(RyEquation6& parser, const QString& part, bool expandMinus, bool leading);

// Whether an expression part holds Re or Im of anything but z (Re(z²),
// Im(1/z), Im 2z): as the products r·e and i·m they would draw another
// entry.
bool HoldsUnreadPartOfZ(RyEquation6& parser, const QString& part);

// A relation of one sign between the modulus of one variable and a bound,
// |v| < c, |v| ≤ c, c > |v| or c ≥ |v| in an execute text, as the chain
// −c < v < c (with ≤ for ≤ and ≥) that it stands for: a domain written
// with a modulus, |x| < 2, and in an entry the sector |arg z| < π/4.
// `variables` holds the letters of v that are read (as the execute text
// writes them); any other text is left as it is.
void ModulusBelowBoundRead(QString& executeText, const QString& variables);
