#pragma once

// Relations and notations: each part of an entry passes through these on its
// way from execute text to compiled array, so that every notation reaches
// the kind classifier in Cartesian shape. The arrays are infix. Each takes
// what it reads and sets; none holds state of its own.

#include "core/AngleSystem.h"
#include "function/RyExecArray.h"
#include "function/RyFunctionComponents.h"
#include "function/RyFunctionType.h"

#include <QString>

class RyAlgebraSystem1;
class RyConstantSet;

// A relation on the magnitude of a complex expression in z, such as
// abs(z-3)=2, becomes the relation in x and y it describes (through the
// algebra library `algebra`): true. Any other text, or one the library
// cannot convert, stays as it is: false.
bool ReplaceZMagnitude(RyAlgebraSystem1& algebra, QString& text);
// Every modulus of an expression in z becomes the square root of the sum of
// the squares of its real and imaginary parts with z = x + iy, so that
// |z - 1| + |z + 1| = 4, |z^2 - 1| = 1 and |z| = y + 1 are relations in x
// and y: true. False, and the text as it was, when there is no such modulus,
// when the library cannot take one apart, or when z stands outside the
// moduli too.
bool ReplaceZModuliInPlane(RyAlgebraSystem1& algebra, QString& text);
// The moduli of z in an execute text (the printed notations were read with
// the entry's parts, function/PrintedNotations.h): |z| as r, and a modulus
// of more than z in x and y by the algebra program. True when the library
// rewrote a modulus in x and y (the entry's zMagnitudeRewritten).
bool RewriteModuliOfZ(RyAlgebraSystem1& algebra, QString& text);
// The number of =, >, >=, < and <= instructions (≠ is no relation here;
// the domain reader's CountRelations counts it and leaves = out).
int CountRelationSigns(const RyExecArray& array);
// An expression without a relation sign gets "v =" in front, v chosen from
// its variables: y for none or x alone, x for y alone, r for θ or φ, θ for
// r, z for the imaginary unit or cis alone. Other mixtures (x*y) and arrays
// that hold a relation stay as they are.
void AddRelationship(RyExecArray& array);
// Renames polar (r, θ), polar-surface (r, θ, φ), parametric (x, y or z with
// t) and complex (z) notation into x and y and sets the kind flags of
// `flags` that say so; a z with x or y, or any z on a 3D page, is a
// surface; x and y alone change nothing; anything else is unclassified.
// With `coordinateOfCurve` (the part is one of a curve's coordinates whose
// other parts hold t) a coordinate given by a constant, "y = 2", is that
// coordinate of the curve for every t. Only sets flags. Returns the kind
// the flags now give.
RyFunctionType ConvertToCartesianForProcessing(
    RyExecArray& array, RyFunctionComponents& flags, bool in3D, bool coordinateOfCurve = false);
// Compiles the two sides of the array's relation into `leftSide` and
// `rightSide` (postfix; their infix texts go to the two texts) and turns
// every inequality of the array into "=". The last relation sign divides the
// sides and gives `sideRelation`; without one, the left side is empty, the
// right side the whole array and `sideRelation` stays.
void RemoveRelationshipandLoadSideExecs(RyExecArray& array, RyOpCode& sideRelation, RyExecArray& leftSide,
    RyExecArray& rightSide, QString& leftText, QString& rightText);
// Puts `sideRelation` back into the first "=" of the array.
void ResetRelationship(RyExecArray& array, RyOpCode sideRelation);
// Writes every modulus*(cis(angle)) as (modulus*cos+modulus*sin*i), the
// cosine and sine as numbers; the angle is evaluated in the plane's unit
// `angleUnit` with the constants of `constants` (none without a set). A cis
// whose angle is not a bracket group or has no value stays as it is.
void ConvertCisToCartesian(
    RyExecArray& array, const RyAngleFactor& angleUnit, const RyConstantSet* constants);
