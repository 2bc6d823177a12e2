#pragma once

// The name an entry gives its function, as a textbook names it: k(x) = …,
// g(y) = …, h(θ) = …. The compile reads the name as the notation f(x)
// (y = …, x = …, r = …), never as the letter's own meaning, and the texts
// shown with the constants' values put in keep it as typed; both ask this
// one rule, so that a letter is a name for the curve exactly where it is a
// name in its labels. The names of vector functions (r(t) = ⟨…⟩) and of
// points (P(1, 2)) are told here too, for the dissection of an entry and
// for the functions page, which keeps a capital name as typed.

#include <QStringView>

// Whether an execute text (as RyEquation6::GetExecuteText writes it: no
// blanks, and a product sign between a letter and the bracket after it)
// begins with the name of a function: one letter with its variable x, y or θ
// alone in brackets, the whole left side of the first relation sign
// (= < > ≤ ≥ ≠), as "k*(x)=", "G*(Y)<" and "s*(θ)≠" do. Every letter is a
// name there, capital or small, whatever it means elsewhere: a constant
// (k(x) = …), e, i, p, q, r, s, t, z, and x and y of themselves, X(x) and
// Y(y). Otherwise x and y name their own curves alone, y(x) and x(y), which
// the notation pass of the compile reads itself: x(θ) = … is a coordinate of
// a parametric curve, which no name makes a polar one. Case is ignored, so that the tokenizer's upper-cased
// copy reads as the text does.
bool beginsWithFunctionName(QStringView executeText);

// Whether an execute text begins with the name of a function (one letter
// with one variable alone in brackets, the whole left side of the first
// relation sign) whose variable is none of the page's: f(t) = …, r(z) = …,
// g(n) = …. Such an entry is not drawn, never read as a product of letters
// nor as a locus of z. A curve's own name (namesItsOwnVariable: x(t), y(t)
// and z(t) of a parametric curve) is none.
bool namesFunctionOfUndrawnVariable(QStringView executeText);

// The letter the head of an execute text is read as (upper-cased Latin, θ as
// itself): the curve's variable for the name of a function
// (beginsWithFunctionName: 'Y' for k(x) = …, 'X' for g(y) = …, 'R' for
// h(θ) = …), and the name itself for a curve's own name with its variable
// (namesItsOwnVariable: 'Y' for y(x) = …, 'X' for x(y) = … and x(t) = …, 'Z'
// for z(t) = …, 'R' for r(θ) = …, θ for θ(r) = …). The head is the first
// HeadLength characters, the letter, its product sign and its variable in
// brackets, before a relation sign; 0 where the text begins with no head.
// A name anywhere but at the start is no head: y = 2f(x) keeps its f.
ushort headReadAs(QStringView executeText);
// The characters of the head headReadAs reads.
constexpr int HeadLength = 5;

// Whether an execute text calls a name past its head: a letter with one
// variable alone in brackets (g*(x), f*(x), y*(x), x*(t), θ*(r)) anywhere
// but as the head headReadAs reads, which no textbook writes for a product.
// Such a call is no name and no curve's variable, and has no reading. A
// letter with a value of its own on every page, a constant (a, b, c, d, m,
// k) or Euler's e, multiplies the bracket instead, as y = k(x) and
// a(x + 1) = 4 always have.
bool callsNamePastHead(QStringView executeText);

// Whether a curve is written as `name` of `variable` (upper-cased Latin
// letters, θ as itself): y(x), x(y), r(θ), θ(r), y(θ) of a curve in θ
// along the horizontal axis, and x(t), y(t) and z(t) of a parametric curve.
// Such a name stands for the curve itself.
bool namesItsOwnVariable(ushort name, ushort variable);

// Whether an execute text names a function at its start and not a curve by
// its own coordinate: beginsWithFunctionName or
// namesFunctionOfUndrawnVariable. F(x) = …, G(t) = … and R(t) = ⟨…⟩ do; y(x)
// = … and x(t) = … do not.
bool namesFunctionAtStart(QStringView executeText);

// Whether an execute text is the name of a vector function with its "=" and
// nothing else: a letter with its variable t (r*(t)=, R*(t)=) or alone (r=,
// v=). Case is ignored as for every name; the letter may be of any alphabet
// and carry marks (α(t)=, r⃗=), as books print a vector's name.
bool namesVectorFunction(QStringView executeText);

// Whether the text written before a point's brackets (trimmed) names the
// point: one capital Latin letter, alone or with its "=", P(1, 2) and
// A = (1, 4, 2) as books print them. Such a name scales nothing and is kept
// as typed; the small p is the polar mark.
bool namesPoint(QStringView textBeforeBrackets);

// The characters before the head of an execute text printed as a chain,
// y = g(x) = …: the curve's letter and its "=", before a head (headReadAs)
// that reads as that letter and is itself followed by "=", as "y=g*(x)=",
// "x=k*(y)=" and "r=h*(θ)=" are. The chain names the function as its head
// alone does (g(x) = …). 0 where the text is no such chain.
int chainedHeadAt(QStringView executeText);

// The characters of the derivative dy/dx as a textbook prints it at the
// start of a typed entry, before its relation sign or a sum ("dy/dx = x -
// y", "dy/dx + 2y = 0"): the slope of a slope field, blanks before it
// included. Blanks may stand around its "/" ("dy / dx = x - y"), not inside
// dy or dx ("d y/d x" is d(y/d)x); anywhere else d is the page's constant.
// 0 where the text begins with no such derivative. The entry is read with
// it as the slope, and every text shown of the entry keeps it as typed.
int leadingDerivativeLength(const QString& typedText);

// The letters of the name a text begins with: `name` a Latin letter and
// `variable` a Latin letter or θ, upper-cased; both 0 where the text begins
// with no name. The one rule the two questions above ask.
struct RyNamedFunction {
    ushort name = 0;
    ushort variable = 0;
};
RyNamedFunction namedFunctionAtStart(QStringView executeText);
