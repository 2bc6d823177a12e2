#pragma once

// Typical entries of a maths class, parsed under the annotation preset (0),
// that between them hold every structure the export formats write. Each
// format's tests convert all of them.

#include <QString>
#include <QStringList>

struct ExportCorpusEntry {
    const char* structure; // what the entry shows, as a test row name
    const char* text; // the typed text
};

// clang-format off
const ExportCorpusEntry exportCorpus[] = {
    { "polynomial with powers", "y=x^2+3x-1" },
    { "fraction", "y=(x+1)/(x-2)" },
    { "sum of fractions", "1/2+3/4=5/4" },
    { "mixed numeral", "2 3/4" },
    { "square root", "sqrt(x^2+1)" },
    { "root with an index", "(3)root(x+1)" },
    { "subscripts", "x\\1+x\\2" },
    { "exponent of a group", "e^-(x^2)" },
    { "bar over a letter and a group", "x_+(a+b)_" },
    { "hat and dots", "x^^+y:+z::" },
    { "round brackets", "(x+1)(x-1)" },
    { "square and curly brackets", "[x-1]+{y}" },
    { "absolute value and norm", "|x-2|+||v||" },
    { "floor and double brackets", "|[x]|+[|y|]" },
    { "column vector", "(1,2,3)" },
    { "column vector by rows", "(x&y)" },
    { "matrix with one blank", "(1&2 3&4)" },
    { "matrix with two blanks", "(1&2&3  4&5&6)" },
    { "matrix with a short column", "(1&2&3 4&5)" },
    { "integral with limits", "int(0,1) x^2 dx" },
    { "integral without limits", "int x dx" },
    { "sum", "sum(i=1,n) i^2" },
    { "product", "product(i=1,n) i" },
    { "limit", "lim(x->0) sin x/x" },
    { "box", "box(x=2)" },
    { "two-capital vectors", "AB+BC=AC" },
    { "lower-case vectors", "a = 3i + 4j" },
    { "arrow vectors", "-->a+<--(b)+<->(c)" },
    { "combination and permutation", "nCr+5P2" },
    { "bracket with limits after it", "[x^2]3&1" },
    { "Greek letters", "al+be=th pi r^2" },
    { "set symbols", "x element RR" },
    { "set operations", "A $or B subset C" },
    { "relations", "x^2 >= 0" },
    { "inequalities", "0<x<2.5 y>1" },
    { "functions", "sin^2 x+cos^2 x=1" },
    { "logarithm to a base", "log2 x" },
    { "inverse function", "sin-1 x" },
    { "long division", "12div3" },
    { "arc", "arc AB" },
    { "units, ticks and a quote", "5cm+2mm ck \"area\"" },
    { "scientific notation", "6.02E23" },
    { "equation number", "y=2x (1)" },
};
// clang-format on

constexpr int exportCorpusCount = static_cast<int>(sizeof(exportCorpus) / sizeof(exportCorpus[0]));
