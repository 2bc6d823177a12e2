#pragma once

#include "equation/RyEAnchor.h"
#include "equation/RyEOptions.h"
#include "equation/RyESearchReplaceTables.h"
#include "equation/RyESize.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"
#include "equation/RyExecuteText.h"
#include "equation/RyFontColor.h"

#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class RyConstantSet;

// One equation: a line of typed mathematics, the token tree it parses into,
// the vocabulary tables the parse uses, and what the typesetting keeps on it.
//
// Set() parses; it keeps the previous tree when neither the text nor the
// options that change the layout (Font, VerticalSpacing, DetectColumnVectors,
// AlignEquals) changed. Every token belongs to the equation's factory and
// dies at the next parse that does not keep the tree, so no pointer into the
// tree may be kept across a Set().
//
// Held by value as a member; never copied.
class RyEquation6
{
public:
    RyEquation6();
    ~RyEquation6();
    RyEquation6(const RyEquation6&) = delete;
    RyEquation6& operator=(const RyEquation6&) = delete;

    // Parses the text under the options; true when it parsed, false when the
    // previous parse was kept. Never fails: every text gives some tree, and
    // what no pass recognises stays raw text or variables.
    bool Set(const QString& text, const RyEOptions& options);
    // Parses text given as spans of character formats (the spans joined
    // give the text) and gives every token the index of the span its
    // characters came from. False, keeping tree and formats, when the text
    // equals the last one parsed and no parse is forced; the options take
    // no part in that test.
    bool Set(const QString& text, QList<QString> spans, const QList<RyFontColor>& formats,
        const RyEOptions& options);

    // Fills the vocabulary tables from the options, at the first parse and
    // afterwards only when the options' ReloadTables is on.
    void LoadSearchReplace(const RyEOptions& options);
    // The vocabulary of the parse, as the last LoadSearchReplace left it.
    const RyESearchReplaceTables& searchTables() const { return m_tables; }

    // Puts the current values of the constants a, b, c, d and m into the
    // tree. Marks nothing for measuring.
    void Substitute(RyConstantSet* constants) { rootList.Substitute(constants, &factory); }

    // The passes of the parse that work on the root list itself (not on
    // child lists). Set() runs them in their order; they are public so that
    // each can be checked on a list built by hand.

    // Every double-quoted stretch of raw text becomes a TK_QUOTED token that
    // keeps its quotation marks; an unclosed quote runs to the end of its
    // raw token.
    void FindQuotedText();
    // Every match of the table in raw text becomes a token of the entry's
    // type, showing the replacement and remembering the typed characters in
    // its second text. Left to right, longest key first at each position.
    void FindAndReplace(const CSearchReplaceArray& table);
    // The same for matches that stand between blanks (or U+00BB, or the
    // ends of their raw token).
    void FindAndReplaceWithWhiteSpace(const CSearchReplaceArray& table);
    // The numbers of the raw text become TK_NUMBER tokens: digits with at
    // most one decimal sign, the system locale's or the full stop; a
    // trailing full stop is left out, and a lone full stop becomes
    // TK_QUOTED ".".
    void FindNumbers();
    // Every character of the set in raw text becomes a one-character token
    // of the type.
    void FindChar(const QString& characters, RyETokenTypes type);
    // After each power and subscript sign: typed brackets become logical, or
    // the operand run (a leading minus, then numbers, units, Greek letters,
    // variables and further powers) is put between logical brackets.
    void FixPowerAndSubBrackets();
    // A run of subscript digits right after "log" is its base, as textbooks
    // print it: log₂(x + 2) reads as log2(x + 2) does; so is what "_" right
    // after "log" lowers: log_2(x + 1), log_(1/3)(x). A subscript digit
    // anywhere else stays raw text, which no entry reads.
    void FindLogSubscriptBases();
    // The printed roots "∛x", "∜x" and "⁵√x", as the roots "3root x",
    // "4root x" and "5root x" they are.
    void FindPrintedRoots();
    // A run of raised digits, led by at most one raised minus ("x²", "x⁻¹",
    // "2x²³"), right after what a power sign may stand on becomes that
    // power: a power sign that keeps the raised characters as its text, and
    // the exponent as one number. A run right after a factorial sign raises
    // the factorial ("4!²" is (4!)²). A run that is not such a power, or
    // that a number follows ("x²2"), stays raw text.
    void FindRaisedPowers();
    // A number typed right after a variable, closing bracket, Greek letter
    // or unit is its exponent as a raised run is: one number between
    // logical brackets, after a power sign that keeps the typed number as
    // its text, so that the exponent ends where the number does ("(x + 1)2/3"
    // is (x + 1)² over 3, "x/(x + 1)2" is x over (x + 1)²). A number with a
    // power sign of its own after it is no such exponent.
    void FindTypedDigitPowers();
    // A number right after a function becomes its exponent, or the base of
    // "log"; so does one that a later pass leaves right after a variable,
    // closing bracket, Greek letter or unit. A number with a power sign of
    // its own after it is no such exponent.
    void AddImpliedPowers();
    // Functions, inverse functions, square roots and arcs: the argument,
    // and the whole construct, between logical brackets. A square root
    // before a function or another root takes that whole construct.
    void AddFunctionAndSqrtLogicalBrackets();
    // Roots, long divisions, combinations and permutations: each operand,
    // and the whole construct, between logical brackets.
    void AddMidfixLogicalBrackets();
    // Two adjacent capital letters, with no third capital on either side,
    // become one TK_ABVECTOR.
    void FindABVectors();
    // Logical brackets around a bracket group with the powers it carries.
    void AddBracketsPowerLogicalBrackets();
    // Brackets whose contents start with an indexed variable are not drawn.
    void FindLogicalBracketsAroundIndexedVariables();

    // The top level of the token tree.
    RyETokenList rootList;
    // The text of the last parse.
    QString sourceText;
    // Size at the last measuring; written by the typesetting only.
    RyESize extent;
    // Toolkit alignment flags used when painting: horizontally 2 right,
    // 4 centred, anything else left; vertically 0x20 top, 0x40 bottom,
    // 0x80 centred, anything else on the baseline.
    int horizontalAlignment = 1;
    int verticalAlignment = -1;
    // Copy of the options of the last parse, made by assignment; serves the
    // typesetting and the test whether a Set() must parse again.
    RyEOptions equationOptions;
    // The next Set() parses even when text and options are unchanged.
    bool forceParse = false;
    // The tree changed since the last measuring.
    bool measure = false;
    // Owns every token of the tree.
    RyETokenFactory factory { 100 };
    // Character formats of formatted text; a token's format index points here.
    QList<RyFontColor> spanFormats;

    // Typesetting. Sizes are device pixels of the painter in use.

    // The cached size; measured again first when the tree changed and the
    // painter is active (an inactive or null painter keeps the old size).
    RyESize GetExtent(QPainter* painter, const RyEOptions& options);
    // The same, measuring whenever the tree changed, whatever the painter's
    // state (tokens then measure in the painter's current font).
    RyESize GetExtentEx(QPainter* painter, const RyEOptions& options);
    // Paints the equation with its reference point at (x, y), placed there
    // by the horizontal and vertical alignment; fills its box first with the
    // painter's background colour when the options ask to wipe it.
    void Draw(QPainter* painter, int x, int y, const RyEOptions& options);
    // Parses the equation again at a font size that makes it fit the
    // rectangle (never larger than the options' font) and draws it at the
    // rectangle's left edge, its box's top at the rectangle's top, centred
    // vertically when the rectangle is taller.
    void DrawInRect(QPainter* painter, const QRect& rectangle, const RyEOptions& options);
    // True when the source text is empty, whatever the tree holds.
    bool Empty() const { return sourceText.isEmpty(); }

    // Whether the last Draw filled the equation's box.
    bool wiped = false;

private:
    class CharacterClasses;
    class KeyStarts;
    struct KeyStartIndex;

    RyESearchReplaceTables m_tables;
    // Which characters start a key, for each of m_tables; rebuilt with them.
    std::unique_ptr<KeyStartIndex> m_keyStarts;

    void _cutCharacters(const CharacterClasses& classes);
    template <class Accept> void _findAndReplace(const CSearchReplaceArray& table, Accept accept);
    // The parse's passes, in stages: texts of the tables replaced, signs and
    // letters cut into tokens, printed forms read (modifiers, printed roots
    // and raised powers), the operands of fraction bars, columns and
    // division signs bracketed, the signs built with their operands, and the
    // groups built (fractions, columns, brackets, matrices, mixed numerals).
    void _runPasses(const RyEOptions& options);
    void _replaceTableTexts(const RyEOptions& options);
    void _cutSignsAndLetters(const RyEOptions& options);
    void _readPrintedForms(const RyEOptions& options);
    void _bracketOperands(const RyEOptions& options);
    void _buildSigns(const RyEOptions& options);
    void _buildGroups(const RyEOptions& options);
    // The parse's rewrites (quotes kept, tables applied) done on a plain text.
    void _rewriteLikeParse(QString& working, QList<QString>& spans) const;

    // The structure passes: they turn the flat, bracketed list into the
    // nested tree. Each starts on the root list and descends into child
    // lists as it needs.
    void _changeAbsoluteBars(); // "|" pairs into brackets
    void _keepBarBracketsPaired(); // "|[" and "]|" only as a pair
    void _findFC(RyETokenTypes type); // fraction and column operands bracketed
    void _makePowers(); // exponents into their TK_POWER tokens
    void _makeVectors(); // indicated-vector arrows over their operands
    void _makeSubscripts(); // indices into their TK_SUBSCRIPT tokens
    void _makeSqrt(); // radicands into TK_SQRT
    void _makeRoot(); // index and radicand into TK_ROOT
    void _makeCodedraw(); // big operators with limits and operand
    void _makePrefix(RyETokenTypes type); // prefix operators with their operand
    void _makeMidfix(RyETokenTypes type); // midfix operators with both operands
    void _makeFC(RyETokenTypes type); // TK_FRACTION and TK_COLUMN tokens
    void _makeBrackets(); // bracket pairs into TK_BRACKETS
    void _applyBracketModifiers(); // "_" after a bracket group
    void _findLogicalBracketsAroundIndexedVariables(); // indexed variables
    void _checkColumnAfterBrackets(); // a column right after brackets
    void _makeMatricies(); // rows of columns into TK_MATRIX
    void _findMixedNumerals(const RyEOptions& options); // whole number and small fraction

    // Lining up stacked equations at their relation signs (RyEquationAligner).
public:
    // A relation sign that starts the root list, and the first one after it.
    RyEAnchor leadAnchor;
    RyEAnchor mainAnchor;
    // Widths, in pixels, of the gaps the aligner inserts: after a leading
    // sign (padding the sign, then the space after it), before the left-hand
    // side, and before and after the main sign. 0 when reset.
    int leadWidthGap = 0;
    int leadSpaceGap = 0;
    int leftGap = 0;
    int beforeGap = 0;
    int afterGap = 0;

    // Sets the xOffset of every root token from the cached widths, finds
    // both anchors and resets the gaps. The left-hand side's gap goes to the
    // start of the list (after a leading sign) with mode 0, before the main
    // sign otherwise. The list must have been measured.
    void FillTokenOffsetList(int mode);
    // The same with the marks of an older symbol font as anchors: symbols
    // starting with a backslash and spaced symbols starting with "@"; sets no gap index.
    void FillTokenOffsetList(const RyEOptions& options);
    // Removes every TK_DELTA token from the root list.
    void ClearDeltas();
    // Inserts a TK_DELTA gap of `width` pixels before root token `index`;
    // nothing unless 0 <= index < number of root tokens.
    void AddDelta(int index, int width);
    // Inserts, at `position` (0 to the number of root tokens), a gap that
    // moves root token `index` to x = target; nothing for an index or
    // position outside the list.
    void ApplyOffset(int index, int target, int position);
    // The total width of the TK_DELTA gaps of the root list.
    int TotalDeltas() const;

public:
    // Linear texts of the whole tree (LinearForms.cpp), made anew at each
    // call. The execute form is the flat form for the function compiler: a
    // power of a trigonometric function applies to its value, a logarithm
    // to a base becomes a quotient of logarithms, and with `expandMinus`
    // every "-" becomes "-1*". The display form drops every backslash when
    // the options build subscripts without one (the function preset).
    // GetExecuteText gives the execute form with the answer whether the line
    // has one reading, which every reader of it takes along.
    QString GetFlatString() const;
    RyExecuteText GetExecuteText(bool expandMinus) const;
    QString GetDisplayString(bool symbolText, bool hideMultiply) const;

    // Export to other mathematical software (defined in equation/export/,
    // library ry_equation_export), under the options of the last parse. The
    // tree must not be parsed again while a conversion runs.

    // The root list as one MathML row, "<mml:mrow>" ... "</mml:mrow>": a
    // fragment with the "mml:" prefix but without its declaration, for the
    // caller to place inside its own math element.
    QString GetMathML() const;
    // The root list as Office Math ("m:" elements mixed with HTML, see
    // RyEToken::GetOMML), with no element around it and no namespace
    // declared. Tokens parsed from formatted spans get their run styling,
    // font sizes divided by `size` (the zoom by which the caller enlarged
    // the fonts; a value that is not finite or not above 0 counts as 1). An
    // equation without tokens gives an empty text.
    QString GetOMML(double size) const;

    // The root list as LibreOffice formula text (the command language of
    // its formula editor, such as "{x}^2 over 3"), with nothing around it.
    QString GetLibreOffice() const;
    // The root list as LaTeX: the body of a formula, without "$" and
    // without an environment, for the caller to place.
    QString GetLatex() const;
};

// Draws the equation turned by `angle` degrees about the anchor (x, y),
// placed by the flags of the program's turned text: none centres its box on
// the anchor; 1 puts its left edge, 2 its right edge there (2 wins); 0x20 its
// top edge, 0x40 its bottom edge (0x40 wins); 0x10 its baseline, whatever the
// other vertical bits say. Leaves the equation aligned left and top. Nothing
// on a null or inactive painter.
void drawEquation(QPainter* painter, int x, int y, int flags, RyEquation6& equation,
    const RyEOptions& options, double angle);
