#pragma once

#include "equation/RyESize.h"
#include "equation/RyETokenTypes.h"
#include "equation/RyFontColor.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class QPainter;
class RyConstantSet;
class RyEOptions;
class RyEToken;
class RyETokenFactory;
struct RyStrikeOutInfo;

// An ordered list of token pointers. The list owns none of them: every token
// belongs to the RyETokenFactory of its equation. Copying a list copies its
// pointers only. Null entries are allowed and read as type TK_ERROR.
//
// Indices count from 0. Reading operations answer neutrally outside the list
// (TK_ERROR, "", nullptr, -1); SetAt, RemoveAt and InsertAt ignore an index
// outside the list.
class RyETokenList
{
public:
    RyETokenList() = default;
    RyETokenList(const RyETokenList& other);
    // Copies the other list's pointers; this list's cached size and dirty
    // flag stay as they were.
    RyETokenList& operator=(const RyETokenList& other);

    int count() const { return tokens.size(); }
    bool isEmpty() const { return tokens.isEmpty(); }
    QVector<RyEToken*>::const_iterator begin() const { return tokens.cbegin(); }
    QVector<RyEToken*>::const_iterator end() const { return tokens.cend(); }

    RyETokenTypes TokenAt(int i) const;
    QString InfoAt(int i) const;
    RyEToken* GetAt(int i) const;
    void SetAt(int i, RyEToken* token);
    int Add(RyEToken* token); // returns the new count
    void InsertAt(int i, RyEToken* token); // before i; i == count appends
    void RemoveAt(int i); // the token itself is not deleted
    void RemoveAll();

    // A new token of the type, made by the factory ("^" for TK_POWER),
    // inserted before i. Nothing happens without a factory.
    void InsertCopyAt(int i, RyETokenTypes type, RyETokenFactory* factory);
    // A new token of the type ("+" for TK_ADD, "^" for TK_POWER) appended;
    // returns the new count.
    int AddCopy(RyETokenTypes type, RyETokenFactory* factory);

    // Token i is replaced by a, b and c in this order.
    void SplitAt(int i, RyEToken* a, RyEToken* b, RyEToken* c);
    // Cuts token i in three at the characters start to end (inclusive): a new
    // token of i's type with the text before, token i itself re-typed to
    // `type` in the middle (text `replacement` and second text `second`, or
    // its own characters start..end when the replacement is empty), and a new
    // token of i's type with the text after. Empty outer parts stay in the
    // list (see CleanList). Token i keeps its identity.
    void SplitAt(int i, int start, int end, RyETokenTypes type, RyETokenFactory* factory,
        const QString& replacement, const QString& second);

    void CleanList(); // removes TK_RAW tokens with empty text (this list only)
    // True when every token is TK_NUMBER or TK_BRACKETS and its three child
    // lists are numeric; an empty list is numeric.
    bool Numeric() const;

    // Bracket matching counts TK_OPEN as +1 and TK_CLOSE as -1, whatever
    // their texts.
    int FindClosingBracket(int i) const; // i itself when token i is no TK_OPEN
    int FindOpeningBracket(int i) const; // -1 when token i is no TK_CLOSE
    // The innermost complete pair at or after i: (opening, closing); without
    // one (last opening seen or -1, -1).
    QPair<int, int> FindInnerBracketPair(int i) const;

    // RyEToken::ChangeToken on every token, in order.
    void ChangeTokens(RyETokenTypes from, RyETokenTypes to);
    // Marks every token and list below this one, and this list, for measuring.
    void RecalcExtent();
    // Puts the current values of the constants a, b, c, d and m in place of
    // their variable tokens, through the whole tree.
    void Substitute(RyConstantSet* constants, RyETokenFactory* factory);

    // RyEToken::SetFractionLevel / SetPowerParamLevel on every token.
    void SetFractionLevel(int level, const RyEOptions& options);
    void SetPowerParamLevel(double level, const RyEOptions& options);

    // Parse passes that work right to left on this list and descend into
    // the child lists of its tokens. New tokens come from the factory.

    // Each TK_MODIFIER takes what it decorates into its first child list:
    // the variable or Greek letter before it, the recurring digits after a
    // "_" between numbers, the last digit of a number before it, or a blank
    // when it follows another modifier.
    void ApplyModifiers(RyETokenFactory* factory);
    // number "E" [minus] number becomes number "*" "10" "^" logical "("
    // [minus] number logical ")".
    void FindScientificNotation(RyETokenFactory* factory);
    // A variable "C" or "P" between two operands (numbers, brackets,
    // lower-case variables) becomes TK_COMBINATION or TK_PERMUTATION.
    void FindCombPerm();
    // A minus that is a sign (at the start, or after an operator, an
    // opening bracket, "=" or a separator) joins the number after it.
    void FindNegativeNumbers();
    // Lower-case letters become TK_LCVECTOR: under LowerCase 1 in lists
    // built on the unit vectors i, j, k; under LowerCase 2 the letters whose
    // Letters_* flag is on.
    void FindLowerCaseVectors(const RyEOptions& options);

    // Typesetting (device pixels, y downward; see RyEToken::GetExtent).

    // Lays the tokens out side by side on one baseline and measures them
    // (only when dirty). An empty list is 0 wide and 0 high with the descent
    // of the options' font as its align; adjust and raise are always 0.
    RyESize GetExtent(QPainter* painter, const RyEOptions& options, RyETokenFactory* factory,
        const QList<RyFontColor>& spanFormats);
    // Draws the tokens with the list's baseline at y from x, each shifted by
    // its adjust, and keeps the struck-out run of `strikeOut` going. Nothing
    // on a null or inactive painter.
    void Draw(QPainter* painter, int x, int y, const RyEOptions& options, RyETokenFactory* factory,
        const QList<RyFontColor>& spanFormats, RyStrikeOutInfo& strikeOut);
    // A power right after a bracket group that is lower than the group is
    // shifted so that it sits at the group's top; through this list and the
    // first and second child lists below it.
    void SetInternalLevels(const RyEOptions& options);

    RyESize extent; // cached size at the last measuring
    QVector<RyEToken*> tokens; // not owned
    bool dirty = true; // must be measured again

    // The base of an accent (only when dirty; the result becomes the cached
    // extent): a lone variable is measured as that token, its height cut to
    // three quarters for a letter without ascender (a, c, e, ..., z), so that
    // the accent sits lower; anything else as the whole list.
    RyESize GetExtentForModifier(QPainter* painter, const RyEOptions& options, RyETokenFactory* factory,
        const QList<RyFontColor>& spanFormats);
    // Sets each token's xOffset to the sum of the cached widths before it.
    void SetxOffsets();
    // Appends, for each token, the indent, its index, " - " and the token's
    // report (RyEToken::Report). An empty list appends nothing.
    void Report(QString& out, const QString& indent) const;
};
