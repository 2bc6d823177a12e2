#pragma once

#include <QList>

class RyEquation6;

// Lines up the relation signs of equations shown on successive lines: in
// each equation it finds a leading relation (the "=" that begins a
// continuation line) and the first relation after the start, and inserts
// invisible gap tokens (TK_DELTA) into the root lists so that the signs,
// the left-hand sides before them and the text after them start at the same
// x in every line.
//
// The equations must have been measured before align(); align() marks them
// for measuring again.
class RyEquationAligner
{
public:
    // Aligns the equations; nothing with fewer than two.
    void align();

    // In line order; not owned.
    QList<RyEquation6*> equations;
    // The largest left-hand-side gap inserted since the owner last set it to
    // 0; the owner adds it to the width it reserves for the lines.
    int maxLeftGap = 0;

private:
    // Every equation's five gaps from their anchors.
    void _alignHelper();
};
