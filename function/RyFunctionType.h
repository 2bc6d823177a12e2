#pragma once

// The kind of a function: how it is compiled, sampled, drawn and analysed.
// It is never stored as a number; RyFunctionComponents::GetType reads it from
// the fourteen kind flags of the dissected entry, and SetType writes it as
// flags.
enum RyFunctionType : int {
    FT_NONE = 0, // nothing decided
    FT_CARTESIAN = 1, // y = f(x)
    FT_INVERSE = 2, // x = f(y)
    FT_POLAR = 3, // r = f(θ)
    FT_INVERSEPOLAR = 4, // θ = f(r)
    FT_PARAMETRIC = 5, // x = f(t), y = g(t)
    FT_POINTS = 6, // Cartesian points and vectors
    FT_POLARPOINTS = 7, // polar points and vectors
    FT_RELATION = 8, // implicit relation or inequality in x and y
    FT_COMPLEX = 9, // locus of a complex number z
    FT_COMPLEXPOLAR = 10, // locus of a complex number written with cis
    FT_SLOPEFIELD = 11, // slope field of s = f(x, y)
    FT_SURFACE = 12, // z = f(x, y)
    FT_SURFACEX = 13, // x = f(y, z)
    FT_SURFACEY = 14, // y = f(x, z)
    FT_POLARSURFACE = 15, // r in terms of θ and φ
    FT_POINTS3D = 16, // 3D points and vectors
    FT_RESERVED = 17, // never read back: setting it reads as FT_RELATION
    FT_PARAMETRIC3D = 18, // x = f(t), y = g(t), z = h(t)
    FT_UNCLASSIFIED = 19 // the entry fits no kind
};
