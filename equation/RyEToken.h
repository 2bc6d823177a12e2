#pragma once

#include "equation/RyESize.h"
#include "equation/RyETokenList.h"
#include "equation/RyETokenTypes.h"
#include "equation/RyFontColor.h"

#include <QBitArray>
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class RyEOptions;
class RyETokenFactory;
struct RyETypesetContext;
struct RyStrikeOutInfo;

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

    // Typesetting. Sizes are device pixels of the painter in use, y growing
    // downward; a token is drawn with its baseline at the y it is given.
    // `spanFormats` are the equation's character formats, `factory` its
    // token owner.

    // Measures the token by its type into the cached extent (only when
    // dirty), with its own font, pen and brush selected on the painter. x is
    // the width of its list before it, `previous` the extent of the token
    // before it in that list (all zero for the first).
    RyESize GetExtent(QPainter* painter, int x, RyESize previous, const RyEOptions& options,
        RyETokenFactory* factory, const QList<RyFontColor>& spanFormats);
    // Draws the token with its baseline at (x, y); `first` is true for the
    // first token of its list. Returns the cached extent, never measures.
    RyESize Draw(QPainter* painter, int x, int y, bool first, const RyEOptions& options,
        RyETokenFactory* factory, const QList<RyFontColor>& spanFormats, RyStrikeOutInfo& strikeOut);
    // Sets the vertical shift of the token's baseline from its list's.
    void SetRenderLevel(int level, const RyEOptions& options);

    // The token's font and colour: the span format's or the options' font,
    // made smaller by the nesting levels when `shrink` is set, then styled by
    // the token's class. Never struck out, never underlined.
    RyFontColor _fontColor(
        const RyEOptions& options, const QList<RyFontColor>& spanFormats, bool shrink) const;
    // Puts the token's font, pen (the general pen, 1/16 of the point size
    // wide, 1/8 with a thick vinculum, in the token's colour) and a solid
    // brush of that colour on the painter; nothing on an inactive painter.
    void SelectGUI(QPainter* painter, const RyEOptions& options, const QList<RyFontColor>& spanFormats) const;
    // Metrics of the painter's current font on its device; of the default
    // font when the painter is null or inactive.
    static QFontMetrics _currentFontMetrics(QPainter* painter);
    // True for exactly "g", "j", "p", "q" or "y".
    static bool HasDescender(const QString& text);

    // Matrix layout of a TK_MATRIX, rebuilt at every measuring: per row the
    // distance from the matrix's top to the row's baseline, per column the
    // widest cell and the column's left edge from the matrix's left edge.
    static constexpr int MatrixTableSize = 20;
    int matrixRowY[MatrixTableSize] = {};
    int matrixColWidth[MatrixTableSize] = {};
    int matrixColX[MatrixTableSize] = {};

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

    // Measuring and drawing routines by token type. A measuring routine
    // fills `size` (all zero on entry) with the token's font already
    // selected; a drawing routine paints with the baseline at y.

    // One-line kinds: text, numbers, operators.
    void _extentText(RyESize& size, const RyETypesetContext& context);
    void _extentQuoted(RyESize& size, const RyETypesetContext& context);
    void _extentNumber(RyESize& size, const RyETypesetContext& context);
    void _drawNumber(int x, int y, const RyETypesetContext& context);
    void _extentDegree(RyESize& size, const RyETypesetContext& context);
    void _drawDegree(int x, int y, const RyETypesetContext& context);
    void _extentSpacedSymbols(RyESize& size, const RyETypesetContext& context, int x);
    void _drawSpacedSymbol(int x, int y, bool first, const RyETypesetContext& context);
    void _extentMultiply(RyESize& size, const RyETypesetContext& context);
    void _extentSubtract(RyESize& size, const RyETypesetContext& context);
    void _drawSubtract(int x, int y, const RyETypesetContext& context);
    void _extentArcSinCosTan(RyESize& size, const RyETypesetContext& context);
    void _drawArcSinCosTan(int x, int y, const RyETypesetContext& context);
    void _extentPermComb(RyESize& size, const RyETypesetContext& context);
    void _drawPermComb(int x, int y, const RyETypesetContext& context);
    void _extentDelta(RyESize& size, const RyETypesetContext& context);
    void _drawText(int x, int y, const RyETypesetContext& context);

    // Two-dimensional kinds: scripts, fractions, columns, matrices, roots,
    // long division.
    void _extentPower(RyESize& size, const RyETypesetContext& context, RyESize previous);
    void _extentSubscript(RyESize& size, const RyETypesetContext& context, RyESize previous);
    void _drawRaisedList(int x, int y, const RyETypesetContext& context);
    void _extentFraction(RyESize& size, const RyETypesetContext& context);
    void _drawFraction(int x, int y, const RyETypesetContext& context);
    void _extentSmallFraction(RyESize& size, const RyETypesetContext& context);
    void _drawSmallFraction(int x, int y, const RyETypesetContext& context);
    void _extentColumn(RyESize& size, const RyETypesetContext& context);
    void _drawColumn(int x, int y, const RyETypesetContext& context);
    void _extentMatrix(RyESize& size, const RyETypesetContext& context, int x);
    void _drawMatrix(int x, int y, const RyETypesetContext& context);
    void _extentSqrt(RyESize& size, const RyETypesetContext& context);
    void _drawSqrt(int x, int y, const RyETypesetContext& context);
    void _extentRoot(RyESize& size, const RyETypesetContext& context);
    void _drawRoot(int x, int y, const RyETypesetContext& context);
    void _extentLongDiv(RyESize& size, const RyETypesetContext& context);
    void _drawLongDiv(int x, int y, const RyETypesetContext& context);

    // The "-1" exponent an inverse trigonometric function shows, made once
    // and reused by every later measuring; owned by the factory.
    RyEToken* m_inverseExponent = nullptr;

    // Brackets, accents and vector marks, drawn symbols; the token report.
public:
    // For a big operator ("int", "sigma", "sum", "product"): the size of the
    // sign with its limits, without the operand, which starts at its width.
    // Written when the token is measured.
    RyESize operatorExtent;

    // Appends one line for this token (type name, align and adjust of the
    // cached extent, the text with its accent mark in double quotes, the
    // token value), then the reports of its non-empty child lists indented
    // by " 1 ", " 2 " or " 3 ". Lines end with "\r\n".
    void Report(QString& out, const QString& indent) const;

private:
    void _extentBrackets(RyESize& size, const RyETypesetContext& context);
    void _drawBrackets(int x, int y, const RyETypesetContext& context);

    void _extentModifier(RyESize& size, const RyETypesetContext& context);
    void _drawModifier(int x, int y, const RyETypesetContext& context);
    void _extentArc(RyESize& size, const RyETypesetContext& context);
    void _drawArc(int x, int y, const RyETypesetContext& context);
    void _extentIndicatedVector(RyESize& size, const RyETypesetContext& context);
    void _drawIVLeft(int x, int y, const RyETypesetContext& context);
    void _drawIVRight(int x, int y, const RyETypesetContext& context);
    void _drawIVBoth(int x, int y, const RyETypesetContext& context);
    void _drawIndicatedVector(int x, int y, const RyETypesetContext& context, const QString& kind);
    void _extentABVector(RyESize& size, const RyETypesetContext& context);
    void _drawABVector(int x, int y, const RyETypesetContext& context);
    void _extentLCVector(RyESize& size, const RyETypesetContext& context);
    void _drawLCVector(int x, int y, const RyETypesetContext& context);

    void _extentCodeDraw(RyESize& size, const RyETypesetContext& context);
    void _drawCodeDraw(int x, int y, const RyETypesetContext& context);

public:
    // Linear texts of this token and its subtree (LinearForms.cpp). The flat
    // form groups every structure in parentheses; `forExecution` writes
    // spaced symbols as their symbol and leaves quoted text out, for this
    // token only. The display form is for reading; both flags reach every
    // level.
    QString GetFlatString(bool forExecution) const;
    QString GetDisplayString(bool symbolText, bool hideMultiply) const;

    // Export to other mathematical software. Defined in equation/export/
    // (library ry_equation_export); nothing in this library calls them.

    // MathML presentation markup of this token, every element with the
    // "mml:" prefix. `previous` is the markup of the token before it that
    // its list has not written yet: a power or a subscript writes it as its
    // base and sets `absorbed` (cleared on entry for every other type). Token
    // texts are escaped for XML. Never fails: an unknown type gives
    // "<mml:mtext>Confused</mml:mtext>", types without markup an empty text.
    QString GetMathML(const QString& previous, bool& absorbed, const RyEOptions& options) const;
    // LibreOffice formula text of this token; `previous` and `absorbed` as
    // for GetMathML. Token texts are copied as they stand; symbols become
    // their formula names. Never fails: an unknown type gives "Confused",
    // types without a formula an empty text.
    QString GetLibreOffice(const QString& previous, bool& absorbed, const RyEOptions& options) const;

    // LaTeX of this token, for the body of a formula (no "$", no
    // environment). `previous` and `absorbed` as for GetMathML: a power or a
    // subscript writes `previous` as its base. Token texts are written as
    // they stand, but for "%", "&", "#" and "$" in quoted text, raw text,
    // units and the spaced colon (LatexText.h). Never fails: an unknown type
    // gives "Confused", types without LaTeX an empty text.
    QString GetLatex(const QString& previous, bool& absorbed, const RyEOptions& options) const;

    // Office Math markup of this token: "m:" elements (a few "mml:" ones)
    // mixed with HTML, without any namespace declaration. `previous`,
    // `absorbed` and a type without markup as in GetMathML; an unknown type,
    // and a column break left outside a column (type 57), give
    // "<m:r>Confused</m:r>". The other five arguments are the
    // conversion's context, handed unchanged to every call below:
    // `lastFormatIndex` receives the format index of the run opened last
    // (see styleOMMLStart) and nothing reads it; `spanFormats` are the
    // equation's character formats; `strikeOut` is only passed on; `size`
    // divides every font size written (a value that is not finite or not
    // above 0 counts as 1).
    QString GetOMML(const QString& previous, bool& absorbed, const RyEOptions& options, int& lastFormatIndex,
        const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const;
    // The HTML around the Office Math of a token with a character format:
    // "<b>" (weight above 57), "<i>" (not upright) and a span whose style
    // holds the font size in points over `size`, the family and a colour
    // other than black; the closing text ends the same tags. Both are empty
    // for a token without a format (format index -1). The opening sets
    // `lastFormatIndex` to this token's format index; the closing does not
    // touch it. `shrink` makes the size that of the token's nesting levels.
    QString styleOMMLStart(const RyEOptions& options, int& lastFormatIndex,
        const QList<RyFontColor>& spanFormats, double size, bool shrink) const;
    QString styleOMMLEnd(
        const RyEOptions& options, int& lastFormatIndex, const QList<RyFontColor>& spanFormats) const;
    // True for a fraction whose numerator and denominator are each a bracket
    // group holding one number alone; false for anything else, also for a
    // fraction with an empty numerator or denominator.
    bool isNumberFraction() const;
    // The function a TK_ARCSINCOSTAN is the inverse of: its text without
    // the inverse mark "-1" or "⁻¹" ("sin" of "sin-1", "cosec" of
    // "cosec⁻¹"), or the first three characters of a text without one.
    QString InverseOf() const;
    // The Office Math evaluation bar "|" with the first child list as its
    // subscript, after a no-break space as its base; empty when that list
    // is. The context arguments as for GetOMML. The converter writes the bar
    // of a TK_CODEDRAW2 "@" itself, with the markup before it as the base,
    // so nothing in the program calls this.
    QString _OMMLAt(const RyEOptions& options, int& lastFormatIndex, const QList<RyFontColor>& spanFormats,
        const RyStrikeOutInfo& strikeOut, double size) const;

private:
    // The MathML of the structures (equation/export/RyETokenMathMlStructures.cpp):
    // the limit, integral, sum, product and box words of a TK_CODEDRAW2, and
    // the cells of a TK_MATRIX. None takes a base.
    QString _mathMlLimit(const RyEOptions& options) const;
    QString _mathlMlIntegral(const RyEOptions& options) const;
    QString _mathlMlSigma(const RyEOptions& options) const;
    QString _mathlMlProduct(const RyEOptions& options) const;
    QString _mathMlBox(const RyEOptions& options) const;
    QString _mathMlMatrix(const RyEOptions& options) const;
    // A big operator's sign with its limits (first and second child list)
    // under or beside it, then its operand (third child list).
    QString _mathMlBigOperator(const QString& sign, bool limitsBeside, const RyEOptions& options) const;
    QString _mathMlBrackets(const RyEOptions& options) const;
    QString _mathMlColumn(const RyEOptions& options) const;

    // The Office Math of the limit, integral, sum, product and box words of
    // a TK_CODEDRAW2 (equation/export/RyETokenOmmlStructures.cpp), each one
    // whole element styled by this token and taking no base; the arguments
    // as for GetOMML. Only the integral reads an option (IntegralStyle).
    QString _OMMLLimit(const RyEOptions& options, int& lastFormatIndex, const QList<RyFontColor>& spanFormats,
        const RyStrikeOutInfo& strikeOut, double size) const;
    QString _OMMLIntegral(const RyEOptions& options, int& lastFormatIndex,
        const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const;
    QString _OMMLSigma(const RyEOptions& options, int& lastFormatIndex, const QList<RyFontColor>& spanFormats,
        const RyStrikeOutInfo& strikeOut, double size) const;
    QString _OMMLProduct(const RyEOptions& options, int& lastFormatIndex,
        const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const;
    QString _OMMLBox(const RyEOptions& options, int& lastFormatIndex, const QList<RyFontColor>& spanFormats,
        const RyStrikeOutInfo& strikeOut, double size) const;
    // The Office Math matrix of a TK_MATRIX: row r holds the r-th cell of
    // every column (ExportMatrixLayout), a cell that is no bracket group in
    // a run of its own.
    QString _OMMLMatrix(const RyEOptions& options, int& lastFormatIndex,
        const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut, double size) const;

    // The LibreOffice formula text of the structures
    // (equation/export/RyETokenLibreOfficeStructures.cpp). None takes a base.
    QString _libreLimit(const RyEOptions& options) const;
    QString _libreIntegral(const RyEOptions& options) const;
    QString _libreSigma(const RyEOptions& options) const;
    QString _libreProduct(const RyEOptions& options) const;
    // A box is not written: an empty text.
    QString _libreBox(const RyEOptions& options) const;
    QString _libreMatrix(const RyEOptions& options) const;
    // A sum or product word with its limits as "csub{...} csup{...} ",
    // then its operand.
    QString _libreBigOperator(const QString& word, const RyEOptions& options) const;
    // A bracket group and a column (equation/export/RyETokenLibreOffice.cpp).
    QString _libreBrackets(const RyEOptions& options) const;
    QString _libreColumn(const RyEOptions& options) const;
    // The bracket command of one bracket character: "(" gives "{left(",
    // ")" gives " right)}"; a character without a command comes back
    // unchanged.
    static QString _libreOfficeBracket(const QString& character);
    // The formula name of a symbol text of exactly one character ("π" gives
    // "%pi", "≤" gives "<="); any other text comes back unchanged
    // (equation/export/RyETokenLibreOfficeSymbols.cpp).
    static QString _libreOfficeSymbol(const QString& symbol);
    // The LaTeX command of a symbol of one character ("\pi" for π, "^{\circ}"
    // for the degree sign); any other text comes back as it is
    // (equation/export/RyETokenLatexSymbols.cpp).
    static QString _latexOfficeSymbol(const QString& symbol);
    // The LaTeX of the structures (equation/export/RyETokenLatexStructures.cpp).
    // The delimiter of one bracket character, opening or closing a brace
    // group ("{\left(", " \right)}"); any other text comes back as it is.
    static QString _latexOfficeBracket(const QString& bracket);
    QString _latexLimit(const RyEOptions& options) const;
    QString _latexIntegral(const RyEOptions& options) const;
    QString _latexSigma(const RyEOptions& options) const;
    QString _latexProduct(const RyEOptions& options) const;
    QString _latexBox(const RyEOptions& options) const;
    QString _latexMatrix(const RyEOptions& options) const;
    // A big operator's command, its limits (first and second child list) as
    // scripts when `withLimits`, then its operand (third child list).
    QString _latexBigOperator(const QString& command, bool withLimits, const RyEOptions& options) const;
    QString _latexBrackets(const RyEOptions& options) const;
    QString _latexColumn(const RyEOptions& options) const;
};
