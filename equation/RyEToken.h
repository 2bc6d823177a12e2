#pragma once

#include "equation/RyESize.h"
#include "equation/RyETokenList.h"
#include "equation/RyETokenTypes.h"

#include <QBitArray>
#include <QList>
#include <QRect>
#include <QString>

class RyEOptions;

// One node of a parsed equation: a type, a text, a second text and three
// child lists, with what measuring and painting keep on it.
//
// Tokens are made and deleted only by their equation's RyETokenFactory (the
// constructor and destructor are private to it); lists merely point to them.
// Which child list holds what is decided by the pass that builds the token
// (numerator and denominator of a fraction, exponent of a power, ...).
class RyEToken
{
    friend class RyETokenFactory;

public:
    RyEToken(const RyEToken&) = delete;
    RyEToken& operator=(const RyEToken&) = delete;

    // Re-types the token: new type and texts, no bracket modifier, measure again.
    void Reassign(RyETokenTypes newType, const QString& newText, const QString& newSecondText)
    {
        type = newType;
        text = newText;
        secondText = newSecondText;
        modifier = 0;
        dirty = true;
    }

    // With `from` TK_ERROR: this token becomes `to`, its children are left
    // alone. Otherwise every token of this subtree (this one first, then the
    // first, second and third child lists) whose type is `from` becomes `to`.
    void ChangeToken(RyETokenTypes from, RyETokenTypes to);

    // The number of rows of a column chain (row plus the rest): 0 for a
    // token that is not TK_COLUMN or whose second child list is empty or
    // starts with a null pointer; 2 when that list starts with something
    // other than a column; else 1 + the depth of that column.
    int ColumnDepth() const;
    // The first token of row n of this column chain: null when this is no
    // TK_COLUMN or n < 0; a row beyond the last gives the last row's token.
    RyEToken* GetColumnRow(int n) const;

    // Gives this token and every token below it, in the order their
    // characters were typed, the index of the span their text is found in:
    // `text` is the equation's text with the parse's rewrites applied,
    // `used` marks its characters already given to a token, `spans` the span
    // texts (only their lengths count). `end` receives the position after
    // the characters matched last; `last` is the format given last, which
    // tokens without characters of their own (logical brackets) take.
    void allocateFormats(QString& text, QBitArray& used, QList<QString>& spans, int& end, int& last);

    // Stores the fraction level and passes it on to the first and second
    // child lists, one deeper below a TK_SMALLFRACTION so that small
    // fractions shrink. The third child list is not visited.
    void SetFractionLevel(int level, const RyEOptions& options);
    // Stores the script level and passes it on to the child lists, deeper
    // below powers (+1), subscripts (+1.5), combination and permutation
    // counts (+1), the index of roots and limits of brackets (+1) and the
    // limits of big operators.
    void SetPowerParamLevel(double level, const RyEOptions& options);

    RyETokenList firstList; // contents: bracket contents, numerator, exponent, radicand, row ...
    RyETokenList secondList; // second part: denominator, root index, the remaining rows ...
    RyETokenList thirdList; // third part, where a structure has one
    int modifier = 0; // bracket modifier: 0 none, 1 ".", 2 ":", 3 "^", 4 "_"
    RyESize extent; // cached size at the last measuring
    int tokenValue = 0; // per type; the gap width, in pixels, of a TK_DELTA
    int xOffset = 0; // left edge inside its list, set by layout
    RyETokenTypes type = TK_ERROR;
    QString text;
    QString secondText; // for a table replacement, the characters it replaced
    int fractionLevel = 0;
    double powerParamLevel = 0.0;
    QRect drawnRect; // where it was painted last; empty (0, 0, -1, -1) until then
    bool dirty = true; // must be measured again
    int formatIndex = -1; // span format of formatted text; -1 for none

private:
    // Finds the characters of this token's own text.
    void _allocateFormatHelper(int& last, QString& text, QBitArray& used, int& end, QList<QString>& spans);
    // Finds the opening or the closing bracket of a TK_BRACKETS token.
    void _allocateFormatHelperBrackets(
        int& last, QString& text, QBitArray& used, int& end, QList<QString>& spans, bool opening);
    // Marks the first occurrence of `search` whose first character is still
    // free and takes the format of its span; keeps the format when none.
    void _allocateFormatAt(const QString& search, int& last, const QString& text, QBitArray& used, int& end,
        const QList<QString>& spans);

    RyEToken() = default;
    ~RyEToken() = default;
};
