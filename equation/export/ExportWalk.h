#pragma once

#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"
#include "equation/RyETokenTypes.h"

#include <QString>
#include <QVector>

#include <utility>

// How every export format (MathML, LaTeX, LibreOffice formula text, Office
// Math) walks a token list and reads a matrix. Each format has its own token
// converter; the order in which tokens reach it, and the way their outputs
// are joined, is written here once. A format's list converter is one call:
//
//   QString RyETokenList::GetLatex(const QString& open, const QString& close,
//       const RyEOptions& options) const
//   {
//       return exportTokenList(*this, open, close,
//           [&options](const RyEToken& token, const QString& previous, bool& absorbed) {
//               return token.GetLatex(previous, absorbed, options);
//           });
//   }
//
// and its matrix finds its cells with exportMatrixLayout(), converting each
// cell token alone (an empty `previous`, the absorbed flag ignored). A
// format whose pieces cannot always stand side by side passes its own way
// of appending one to another (ExportAppend).

// What a format's list walk does with a TK_MULTIPLY token.
enum class ExportMultiply {
    // Handed to the token converter like any other token.
    Convert,
    // Not converted: it counts as a token whose output is empty, so the
    // output held back before it is written and the token after it gets no
    // base (MathML, where the operands of a product stand side by side).
    WriteNothing,
};

// How a format puts a piece of output after the text before it: plain
// concatenation, unless the format needs a separator where two pieces meet
// (LibreOffice formula text keeps two words apart, LaTeX a control word and
// a letter).
struct ExportAppend {
    void operator()(QString& text, const QString& piece) const { text += piece; }
};

// Lists nested deeper than this are written as their opening and closing
// texts alone. The parser builds trees of any depth, and every level costs
// the converters a few nested calls, so this keeps a pathological input
// (thousands of nested brackets) from exhausting the call stack.
constexpr int ExportMaximumNesting = 1500;

// Counts the list walks running on this thread while it lives.
class ExportNestingGuard
{
public:
    ExportNestingGuard();
    ~ExportNestingGuard();
    ExportNestingGuard(const ExportNestingGuard&) = delete;
    ExportNestingGuard& operator=(const ExportNestingGuard&) = delete;

    bool tooDeep() const;
};

// Converts one list: `open`, the outputs of the list's tokens in reading
// order, then `close`.
//
// `convertToken(const RyEToken& token, const QString& previous, bool& absorbed)`
// is the format's token converter; it returns the token's output. The walk
// holds every output back by one token as the pending text and hands it to
// the next token as `previous`. A token that writes `previous` into its own
// output (a power or a subscript, whose base it is) sets `absorbed`; its
// output is then written at once and nothing stays pending, so a token after
// it gets an empty `previous`. Otherwise the pending text is written and the
// new output becomes pending. `absorbed` is false whenever the converter is
// called.
//
// Further rules, alike in every format:
// - TK_NOSPACE tokens are passed over entirely: not converted, and the
//   tokens on either side count as adjacent;
// - between the outputs of two adjacent TK_NUMBER tokens stands "*";
// - a null entry counts as a token of type TK_ERROR with an empty output
//   and never reaches the converter;
// - TK_MULTIPLY as `multiply` says;
// - a list nested deeper than ExportMaximumNesting gives `open` and `close`
//   alone;
// - every piece (an output, the "*", `close`) is added to the text before
//   it by `append(QString& text, const QString& piece)`.
//
// Each child list is converted by its own call, with its own pending text.
template <class ConvertToken, class Append = ExportAppend>
QString exportTokenList(const RyETokenList& list, const QString& open, const QString& close,
    ConvertToken&& convertToken, ExportMultiply multiply = ExportMultiply::Convert, Append append = Append())
{
    const ExportNestingGuard nesting;
    QString result = open;
    if (nesting.tooDeep()) {
        append(result, close);
        return result;
    }
    QString pending;
    int lastType = TK_ERROR;
    for (const RyEToken* token : list) {
        const int type = token ? token->type : TK_ERROR;
        if (type == TK_NOSPACE)
            continue;
        if (type == TK_NUMBER && lastType == TK_NUMBER) {
            append(result, pending);
            append(result, QStringLiteral("*"));
            pending.clear();
        }
        bool absorbed = false;
        QString output;
        if (token && !(type == TK_MULTIPLY && multiply == ExportMultiply::WriteNothing))
            output = convertToken(*token, pending, absorbed);
        if (absorbed) {
            append(result, output);
            pending.clear();
        } else {
            append(result, pending);
            pending = std::move(output);
        }
        lastType = type;
    }
    append(result, pending);
    append(result, close);
    return result;
}

// The cells of a TK_MATRIX as the export formats read them. The matrix's
// first child list holds the cells column by column, top to bottom, one
// token each (as a rule a bracket group), the columns separated by runs of
// TK_SPACE tokens.
struct ExportMatrixLayout {
    // Where each column's cells begin, in list order: 0 when the list starts
    // with a TK_BRACKETS token, and the position after each run of TK_SPACE
    // tokens (the list's length after a run that ends the list). Row r of a
    // column is its start plus r.
    QVector<int> columnStarts;
    // The most TK_BRACKETS tokens of a column that a TK_SPACE run closes; a
    // last column with no run after it is not counted.
    int rowCount = 0;

    // Row `row` of the matrix whose cell list is `cells`: for each column
    // that starts inside the list, in order, the token at the column's start
    // plus `row`, or null for an empty cell (a position past the list, on a
    // TK_SPACE token or on a null entry).
    QVector<const RyEToken*> cellsOfRow(const RyETokenList& cells, int row) const;
};

ExportMatrixLayout exportMatrixLayout(const RyETokenList& cells);

// The rows of a TK_COLUMN chain, top to bottom: the column token holds the
// top row in its first child list, and the first token of its second child
// list carries the next row in the same way (its type is not looked at).
// The chain ends at an empty or missing second child list, a null entry or
// a row token whose first child list is empty; no rows when the column's
// own first child list is empty.
QVector<const RyETokenList*> exportColumnRows(const RyEToken& column);
