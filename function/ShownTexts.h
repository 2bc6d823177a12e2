#pragma once

// The texts the program shows of an entry with the page's constants' values
// put in: the curve's tip and live values, the integral's and the tangent's
// labels and tips, the dialogs' lists. Each is made here, from the entry as
// its reader reads it (the same pieces, the same characters read, the same
// parse), and written back by the display form, which puts in the brackets
// and product signs that reading needs: typed again, every one reads back as
// the entry. Callers compose their labels around these texts and never
// write them again.

#include <QString>

class RyConstantSet;

// The text shown of an entry: each piece written with the constants a, b,
// c, d and m as their values, the pieces joined by the separators typed
// between them; a slope field's leading dy/dx and a function's name at the
// head stay as typed. Without a constant set the entry comes back as typed.
QString ShownEntryText(const QString& entered, RyConstantSet* constants);

// The text shown of a typed number or bound (an integral's limit), read as
// the right side of the entry y=<text> is; as typed without a constant set.
QString ShownNumberText(const QString& typed, RyConstantSet* constants);
