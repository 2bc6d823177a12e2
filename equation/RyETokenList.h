#pragma once

#include "equation/RyESize.h"
#include "equation/RyETokenTypes.h"
#include "equation/RyFontColor.h"

#include <QBitArray>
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
    // their variable tokens, through the whole tree. A letter that names a
    // function where an entry's text begins (k(x) = …, equation/NamedFunction.h)
    // is the function's name and stays: at the start of a list (the whole
    // text, brackets) or of a token's third list, which reads on after the
    // token (int's integrand).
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

    // Structure passes: from the flat list with its logical brackets they
    // build the nested tree. Each works on this list and, where said, on the
    // child lists below it, walking lists one after another rather than by
    // recursion, so that deeply nested input cannot exhaust the stack. Bad
    // input (unmatched brackets, missing operands) gives empty or partial
    // groups, never an index outside a list.

    // The bars "|" of this list (not of child lists) become opening and
    // closing brackets with the text "|": bars alternate, and a bar right
    // after a bar repeats what that bar did inside an open pair, so "||x||"
    // nests.
    void ChangeTK_ABS();
    // The linear notation of the annotation editor's entry dialogs, in this
    // flat list before the columns are built, where the separator is no
    // column operator of its own:
    // - a grid, the matrix "[(1),(3)  (2),(4)  ]", the column vector
    //   "((1),(-2),(3)  )" or the piecewise function "{  (f),(g)  (c),(d)  #":
    //   an opening bracket (a brace followed by two blanks), columns of cells
    //   (each a bracket group, joined by separators, a column closed by two
    //   blanks), and the matching closing bracket. The separators become
    //   column breaks and the cells' own brackets are not drawn.
    // - the bounds "[F]lower,upper": a square bracket followed without a
    //   blank by two bounds joined by the separator becomes "[F]" followed by
    //   the column of the upper over the lower bound, each in logical
    //   brackets, which the bracket then carries as its limits.
    void FindEntryNotation(RyETokenFactory* factory);
    // Puts logical brackets around both operands of every operator of the
    // type (TK_DIVIDE, TK_COLUMNBREAK or TK_SEPARATOR) and around the whole
    // construct; chains nest to the right. The division signs are left to
    // FindDivisionSigns. A power whose exponent ends where it was written
    // before "/" is the left operand with its base ("x²/3", "(x + 1)2/3"),
    // where the exponent of a typed "^" is the operand alone ("x^2/3" is
    // x^(2/3)).
    void FindFC(RyETokenTypes type, RyETokenFactory* factory);
    // A factorial written after a power whose exponent ends where it was
    // written (raised digits, "x²!", or a number typed after its base,
    // "x2!") takes the power with its base: the two go between logical
    // brackets, so that the factorial is of the power and not of the
    // exponent. This flat list only, before FindFC.
    void EncloseFactorialsOfPowers(RyETokenFactory* factory);
    // The division signs, "÷" and the slash with a blank beside it, once
    // FindFC(TK_DIVIDE) grouped the other slashes: left to right, each
    // divides the term before it by the one factor after it. A spaced slash
    // is grouped as a fraction bar is, with these operands; the divisor of
    // a "÷" is put between logical brackets. A sign without one reading
    // becomes raw text (see DivisionSign.h).
    void FindDivisionSigns(RyETokenFactory* factory);
    // Replaces every bracketed operator of the type by a TK_FRACTION ("/",
    // between new logical brackets) or a TK_COLUMN holding the left operand
    // in its first and the right operand in its second child list.
    void MakeFC(RyETokenTypes type, RyETokenFactory* factory);
    // Each "^" sign of this list only becomes a TK_POWER holding the bracket
    // group after it; the power stands after its base.
    void MakePowers(RyETokenFactory* factory);
    // The same for the subscript signs, in this list and all below it.
    void MakeSubscripts(RyETokenFactory* factory);
    // Each indicated-vector arrow takes the number, letter or bracket group
    // after it into its first child list.
    void MakeVectors();
    // Square roots take the group after the sign (radicand).
    void MakeSqrt(RyETokenFactory* factory);
    // Roots take the group after the sign (radicand) and the bracket group
    // before it (index, second child list).
    void MakeRoot(RyETokenFactory* factory);
    // Prefix signs of the type (TK_ARC) take the group after them.
    void MakePrefix(RyETokenFactory* factory, RyETokenTypes type);
    // Midfix signs of the type (TK_LONGDIV, TK_COMBINATION, TK_PERMUTATION)
    // take the group after them and the bracket group before them; an empty
    // operand gets a blank.
    void MakeMidfix(RyETokenFactory* factory, RyETokenTypes type);
    // Big-operator words ("int", "sum", "lim", "box" ...) take their limits
    // from typed brackets after them (first and second child list, split at
    // the last separator) and, for integrals, sums and products, the body up
    // to the next blank (third child list).
    void MakeCodedraw(RyETokenFactory* factory);
    // Every matched bracket pair, innermost first, becomes one TK_BRACKETS
    // token ("(,)", "|,|", "," for logical brackets) holding its contents;
    // an opening bracket never closed takes the rest of its list.
    void MakeBrackets(RyETokenFactory* factory);
    // A bracket group followed by the modifier "_" loses its brackets and
    // carries the mark as its bracket modifier (4). This list only.
    void ApplyBracketModifiers(RyETokenFactory* factory);
    // Brackets whose contents start with a variable and its subscript are
    // not drawn; through the first child lists below.
    void FindLogicalBracketsAroundIndexedVariables();
    // A two-row column right after a bracket group becomes the group's
    // limits (its second child list); fractions in them are drawn small.
    void CheckColumnAfterBrackets();
    // A column followed by at least `minimum` (0 or 1) blanks or columns
    // becomes, with them, one TK_MATRIX holding the cells column by column,
    // each column filled up with empty brackets to the deepest one. A run of
    // more columns, or with a column of more rows, than the typesetting's
    // matrix tables hold (RyEToken::MatrixTableSize) stays columns.
    void MakeMatricies(int minimum, RyETokenFactory* factory);
    // A whole number, a blank and a numeric fraction: the fraction becomes
    // TK_SMALLFRACTION and the blank an empty TK_ERROR token.
    void FindMixedNumerals(const RyEOptions& options);
    // The fraction of the mixed numeral that starts at position k ("2 3/4",
    // two and three quarters): a whole number, a blank (or the empty token
    // FindMixedNumerals leaves for it) and a fraction of two whole numbers,
    // bare or alone in the group the parse gives it. Whole numbers as typed:
    // digits alone, the first with a minus or not, none in a bracket typed
    // ("2 1.5/2", "2.0 3/4" and "2 (3)/4" are none); null where the tokens
    // there are none. The typesetting draws it small, and the execute form
    // adds it to the whole number, whether it is drawn small or not.
    RyEToken* MixedNumeralFraction(int k) const;

    // Gives every token of the list and below it the span format its
    // characters came from (see RyEToken::allocateFormats).
    void allocateFormats(QString& text, QBitArray& used, QList<QString>& spans, int& end, int& last);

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

    // Linear texts of the list (LinearForms.cpp). The flat form writes "*"
    // between implied factors (ImplicitProductPairs) and "1*" after the
    // minus of a negative number raised to a power; `forExecution` reaches
    // this list's own tokens only. The display form drops no-space marks
    // (and multiplication signs with `hideMultiply`) and keeps two numbers
    // apart with "*".
    QString GetFlatString(bool forExecution) const;
    QString GetDisplayString(bool symbolText, bool hideMultiply) const;

    // Export (defined in equation/export/, library ry_equation_export).

    // `open`, the MathML of the tokens in reading order and `close`. A
    // multiplication sign writes nothing, so its operands stand side by
    // side; "*" stands between two adjacent numbers.
    QString GetMathML(const QString& open, const QString& close, const RyEOptions& options) const;
    // `open`, the Office Math of the tokens in reading order and `close`;
    // "*" stands between two adjacent numbers. The context arguments as for
    // RyEToken::GetOMML.
    QString GetOMML(const QString& open, const QString& close, const RyEOptions& options,
        int& lastFormatIndex, const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut,
        double size) const;
    // `open`, the LibreOffice formula text of the tokens in reading order
    // and `close`; "*" stands between two adjacent numbers, and a blank
    // between two pieces where a word would otherwise run into letters.
    QString GetLibreOffice(const QString& open, const QString& close, const RyEOptions& options) const;
    // `open`, the LaTeX of the tokens in reading order and `close`; "*"
    // stands between two adjacent numbers, and a blank between a control
    // word and a letter that follows it (appendLatex).
    QString GetLatex(const QString& open, const QString& close, const RyEOptions& options) const;
};
