#pragma once

// The function text of the graph properties pages: the graph's function list
// shown as one line per function, and the list rebuilt from the typed lines.
// A style belongs to a line number, not to a text: line i keeps the options
// of the function that stood at i before the rebuild, and a line beyond the
// old list takes default style i mod 10.

#include <QString>

class QTextEdit;
class RyGraphWidget;
class RyOptionFunction4;

// The entries of the graph's functions that are not boundary relations, in
// list order, with one "\n" between two entries and none after the last.
QString functionListText(const RyGraphWidget& graph);

// Rebuilds the graph's function list from `typed`, split at every "\n" and
// lower-cased but for the capital names of functions and points (F(x) = …,
// P(1, 2)); empty parts are kept, so an empty text is one empty line. Line i
// takes the options of the i-th function that is not a boundary relation,
// or default style i mod 10 beyond them, and the line as its entry; it is
// bound to the graph's plane, 3D space and constant set. With
// `keepEmptyLines` every line becomes a function (the functions page);
// without, empty lines make none but still count (the quick-entry pages).
// All four change flags go up.
void rebuildFunctionList(RyGraphWidget& graph, const QString& typed, bool keepEmptyLines);

// The style the widgets of line `line` show: that function's options while
// the line has a function, else default style line mod 10.
const RyOptionFunction4& lineStyle(const RyGraphWidget& graph, int line);

// The default style "Set As Default" writes from line `line`: min(line, 9).
// Lines at or beyond 10 take default style line mod 10 when new, so a style
// stored from line 12 lands in style 9 while a new line 12 takes style 2.
RyOptionFunction4& defaultStyleToStore(RyGraphWidget& graph, int line);

// The number of the text block (line) that holds the box's cursor, from 0.
int cursorLine(const QTextEdit* box);
