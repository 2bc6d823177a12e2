#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

// The linear notation of the grid entry dialogs (matrix, column vector,
// piecewise function), built from the cell texts exactly as typed: nothing
// is trimmed, checked or escaped. `separator` is the editor's list
// separator ("," with a decimal point, ";" with a decimal comma).

// One cell: empty for an empty text, otherwise the separator (only when
// `addSeparator`), "(", the text and ")". A text of blanks counts as filled.
QString gridCell(const QString& text, QChar separator, bool addSeparator);

// One column, top to bottom: the first cell without a separator, every
// later one with it, so empty cells close up but a filled cell below the
// top row always brings its separator. A column with a filled cell is
// followed by two blanks; one without is the empty text.
QString gridColumn(const QStringList& cells, QChar separator);

// "[", each column (left to right, each its cells top to bottom), "]".
QString matrixNotation(const QVector<QStringList>& columns, QChar separator);

// "(", the one column, ")".
QString columnVectorNotation(const QStringList& cells, QChar separator);

// "{  ", the column of functions, the column of domains, "#". The columns
// close up separately, so functions and domains pair by their order among
// the filled cells, not by their row.
QString piecewiseNotation(const QStringList& functions, const QStringList& domains, QChar separator);
