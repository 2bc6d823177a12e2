/*
 * Turns one token into LaTeX by a switch on its kind, with child lists converted through their own
 * GetLatex, which takes an opening and a closing text. Power and subscript write the text handed
 * in as previous in front of their script, and absorbed reports whether the kind takes a base.
 * Bracket groups and columns are built by the two methods at the end, while big operators, boxes,
 * matrices and symbols go to other members. In the switch and its helpers, a style number without
 * a case gives an empty text.
 */
#include "equation/RyEToken.h"

#include "core/RyLocaleInfo.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/LatexText.h"
#include "equation/export/MarkupText.h"
#include "equation/export/TokenKinds.h"

// LaTeX of one token: the body of a formula, math mode throughout. Pieces
// are joined with appendLatex(), so a control word never runs into a letter.

namespace
{

// The text is taken by value, so the caller's string stays as it was and the call can stand in a
// return.
QString joined(QString text, const QString& piece)
{
    appendLatex(text, piece);
    return text;
}

// The second append looks at the text with the first piece already in it: "\frac", "a" and "b"
// give "\frac ab", with a blank only after the command.
QString joined(QString text, const QString& piece, const QString& more)
{
    appendLatex(text, piece);
    appendLatex(text, more);
    return text;
}

// The vector named by two capitals: its first and last character.
QString twoCapitalVector(const QString& text, int style)
{
    // Characters in between are dropped, so "ABC" gives "AC"; a text of one character is written
    // twice.
    const QString letters = firstCharacter(text) + lastCharacter(text);
    switch (style) {
    case 0:
        return letters;
    case 1:
    case 3:
        return QStringLiteral("\\vec{") + letters + QLatin1Char('}');
    case 2:
        return QStringLiteral("\\overline{") + letters + QLatin1Char('}');
    default:
        return QString();
    }
}

QString lowerCaseVector(const QString& text, int style)
{
    switch (style) {
    case 0:
        return QStringLiteral("\\bold{") + text + QLatin1Char('}');
    case 1:
        return QStringLiteral("\\underline{\\bold{") + text + QStringLiteral("}}");
    case 2:
        return QStringLiteral("\\underset{\\sim}{\\bold{") + text + QStringLiteral("}}");
    case 3:
        return QStringLiteral("\\bold{\\vec{") + text + QStringLiteral("}}");
    default:
        return QString();
    }
}

// A permutation or combination count: the letter, the upper or left number
// (`upper`) and the lower number as scripts, placed as the style says.
QString countWithScripts(const char* letter, const QString& lower, const QString& upper, int style)
{
    const QString name = QStringLiteral("\\textrm{") + QLatin1String(letter) + QLatin1Char('}');
    const QString below = QLatin1Char('_') + lower;
    switch (style) {
    case 0:
        return name + QLatin1Char('^') + upper + below;
    case 1:
        // A script written ahead of the name lands on its left. With upper "{n}" and lower "{r}",
        // style 1 gives "_{n}\textrm{P}_{r}", where style 0 gives "\textrm{P}^{n}_{r}".
        return QLatin1Char('_') + upper + name + below;
    case 2:
        return QLatin1Char('^') + upper + name + below;
    default:
        return QString();
    }
}

} // namespace

QString RyEToken::GetLatex(const QString& previous, bool& absorbed, const RyEOptions& options) const
{
    // The child lists are converted only in the cases that call these, with no text put around
    // them.
    const auto first = [this, &options]() { return firstList.GetLatex(QString(), QString(), options); };
    const auto second = [this, &options]() { return secondList.GetLatex(QString(), QString(), options); };

    const TokenKind& kind = tokenKind(type);
    // Set before the first return, so the caller gets a value on every path, also for kinds that
    // write nothing.
    absorbed = kind.takesBase();
    if (!kind.written())
        return kind.settledOutput(QStringLiteral("Confused"));
    switch (kind.type) {
    case TK_NUMBER: {
        QString digits = text;
        // The replacement works on a copy, because the token itself keeps "." as its mark.
        digits.replace(QLatin1Char('.'), RyLocaleInfo().decimalSign);
        return digits;
    }
    case TK_POWER:
        // "^" is no letter and so ends a control word at the end of previous; no blank is needed.
        // "x" and "{2}" give "x^{2}".
        return previous + QLatin1Char('^') + first();
    case TK_FUNCTION:
        return QStringLiteral("\\operatorname{") + text + QLatin1Char('}');
    case TK_ARCSINCOSTAN:
        // InverseOf() supplies the function name; for "sin" the result is
        // "\operatorname{sin}^{-1}".
        return QStringLiteral("\\operatorname{") + InverseOf() + QStringLiteral("}^{-1}");
    case TK_SQRT:
        // The command goes in as the opening text, which leaves joining it to the radicand to the
        // list conversion.
        return firstList.GetLatex(QStringLiteral("\\sqrt"), QString(), options);
    case TK_ROOT: {
        QString index = second();
        // A missing index can also arrive as "()". Either way 2 is written, so a radicand "{x}"
        // gives "\sqrt[{2}]{x}".
        if (index.isEmpty() || index == QLatin1String("()"))
            index = QStringLiteral("{2}");
        return QStringLiteral("\\sqrt[") + index + QLatin1Char(']') + first();
    }
    case TK_ROOTBASE:
        return QStringLiteral("TK_ROOTBASE");
    case TK_CODEDRAW2:
        switch (bigOperatorWord(text)) {
        case BigOperatorWord::Limit:
            return _latexLimit(options);
        case BigOperatorWord::Integral:
            return _latexIntegral(options);
        case BigOperatorWord::Sum:
            return _latexSigma(options);
        case BigOperatorWord::Product:
            return _latexProduct(options);
        case BigOperatorWord::Box:
            return _latexBox(options);
        // Nothing is written for these, child lists included.
        case BigOperatorWord::EvaluationBar:
        case BigOperatorWord::None:
            return QString();
        }
        return QString();
    case TK_SEPARATOR:
        return QString(RyLocaleInfo().argumentSeparator);
    // A division sign, and a slash or "÷" left without one reading.
    case TK_DIVIDE:
    case TK_RAW:
        if (isWrittenAsDivisionSign(*this))
            return QStringLiteral("\\div");
        // Raw text may hold characters that TeX would act on: "50%" becomes "50\%".
        return latexEscapedText(text);
    case TK_UNIT:
    case TK_QUOTED:
    case TK_SPACEDCOLON:
        return latexEscapedText(text);
    case TK_SYMBOL:
    case TK_SPACEDSYMBOL:
    case TK_GREEK:
    case TK_WDSYMBOL:
    case TK_UNBOLDSYMBOL:
    case TK_DOUBLESTRUCK:
    case TK_MTEXTRASYMBOL:
    case TK_EQUATIONNUMBER:
        // A command such as "\leq" comes back without a blank after it, so text that follows must
        // be added with appendLatex.
        return _latexOfficeSymbol(text);
    case TK_MODIFIER:
        switch (modifierMark(text)) {
        case ModifierMark::Bar:
            // The content may begin with a letter, hence joined(): "x" gives "\bar x", while "{x}"
            // gives "\bar{x}".
            return joined(QStringLiteral("\\bar"), first());
        case ModifierMark::Hat:
            return joined(QStringLiteral("\\hat"), first());
        case ModifierMark::Dot:
            return joined(QStringLiteral("\\dot"), first());
        case ModifierMark::DoubleDot:
            return joined(QStringLiteral("\\ddot"), first());
        case ModifierMark::None:
            return QString();
        }
        return QString();
    case TK_ADD:
        return QStringLiteral("+");
    case TK_SUBTRACT:
        return QStringLiteral("-");
    case TK_MULTIPLY:
        switch (options.MultiplyStyle) {
        case 0:
            return QStringLiteral("\\times");
        case 1:
            // The middle dot as the symbol table writes it; a bare "." would
            // turn 2·3 into the number 2.3.
            return QStringLiteral("\\cdot");
        case 2:
            return QStringLiteral("\\ast");
        default:
            return QString();
        }
    case TK_SPACE:
        // TeX ignores an ordinary blank in math mode; "~" is a space that shows.
        return QStringLiteral("~");
    case TK_VARIABLE:
        // The braces make the name one unit, so a script after "{ab}" belongs to the whole name
        // and not just to its last letter.
        return QLatin1Char('{') + text + QLatin1Char('}');
    case TK_SUBSCRIPT:
        return previous + QLatin1Char('_') + first();
    case TK_ABVECTOR:
        return twoCapitalVector(text, options.DoubleCaps);
    case TK_EQUAL:
        return QStringLiteral("=");
    case TK_LCVECTOR:
        return lowerCaseVector(text, options.DisplayVect);
    case TK_BRACKETS:
        return _latexBrackets(options);
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        // Without a numerator the whole fraction is left out, even when there is a denominator.
        if (firstList.isEmpty())
            return QString();
        return joined(QStringLiteral("\\frac"), first(), second());
    case TK_COLUMN:
        return _latexColumn(options);
    case TK_IVRIGHT:
        // The closing brace already ends the command, so the content can follow directly.
        return QStringLiteral("\\overset{\\rightarrow}") + first();
    case TK_IVLEFT:
        return QStringLiteral("\\overset{\\leftarrow}") + first();
    case TK_IVBOTH:
        return QStringLiteral("\\overset{\\leftrightarrow} ") + first();
    case TK_GREATER:
        return QStringLiteral(">");
    case TK_LESS:
        return QStringLiteral("<");
    case TK_DEGREE:
        // Written without previous: the ring is a superscript on whatever text comes before, as in
        // "30^{\circ}".
        return QStringLiteral("^{\\circ}");
    case TK_MATRIX:
        return _latexMatrix(options);
    case TK_ARC:
        return firstList.GetLatex(QStringLiteral("\\widehat {"), QStringLiteral("}"), options);
    case TK_LONGDIV:
        // The divisor, held in the second child list, is not written.
        return first();
    case TK_PERMUTATION:
        // The first child list is the lower number and the second the upper or left one; swapping
        // them would exchange n and r.
        return countWithScripts("P", first(), second(), options.PermCombStyle);
    case TK_COMBINATION:
        return countWithScripts("C", first(), second(), options.PermCombStyle);
    case TK_WHOLENUMBER:
        // Unlike TK_NUMBER, the decimal mark is not replaced here.
        return text;
    default:
        // The silent and the unknown kinds, answered above.
        return QString();
    }
}

// Picks an opening and a closing text by the kind of bracket and has the list conversion set them
// around the content. In the fixed kinds the opening text starts a brace group that the closing
// text ends, so the two must be changed together.
QString RyEToken::_latexBrackets(const RyEOptions& options) const
{
    QString open;
    QString close;
    switch (bracketKind(text)) {
    case BracketKind::Bars:
        open = QStringLiteral("{\\left | ");
        close = QStringLiteral(" \\right |}");
        break;
    case BracketKind::DoubleSquare:
        // "\!" is a negative thin space that pulls the two brackets together. Having no "\left" or
        // "\right", they do not grow with the content.
        open = QStringLiteral("{\\lbrack\\!\\lbrack ");
        close = QStringLiteral(" \\rbrack\\!\\rbrack}");
        break;
    case BracketKind::Logical:
        // A brace group, nothing drawn.
        open = QStringLiteral("{");
        close = QStringLiteral("}");
        break;
    case BracketKind::Typed: {
        // A character without a command comes back as itself, which is why both sides are checked
        // below.
        open = _latexOfficeBracket(firstCharacter(text));
        close = _latexOfficeBracket(lastCharacter(text));
        // An opening "," or "#" draws nothing.
        if (!open.startsWith(QLatin1String("{\\left")) && open.contains(QLatin1String("\\right")))
            open.clear();
        // "\left" and "\right" come in pairs, or no renderer takes the
        // formula at all. A side without its command gets the invisible
        // delimiter "."; a character drawn there stays as text beside it:
        // "|x)" gives "{\left.|{x} \right)}".
        const bool opens = open.startsWith(QLatin1String("{\\left"));
        // Tested with contains(), since most closing delimiters begin with a blank, as " \right)}"
        // does, and "\right.}" does not.
        const bool closes = close.contains(QLatin1String("\\right"));
        // For the bracket text "(|" the closing side "|" becomes "|\right.}", which also closes
        // the brace group opened by "{\left(".
        if (opens && !closes)
            close += QLatin1String("\\right.}");
        else if (closes && !opens)
            open.prepend(QLatin1String("{\\left."));
        break;
    }
    }
    const QString group = firstList.GetLatex(open, close, options);
    // A bar over the whole group (its text is then empty).
    if (modifier == 4)
        return QStringLiteral("\\overline{") + group + QLatin1Char('}');
    return group;
}

QString RyEToken::_latexColumn(const RyEOptions& options) const
{
    const QVector<const RyETokenList*> rows = exportColumnRows(*this);
    // No rows give an empty text rather than an empty matrix environment.
    if (rows.isEmpty())
        return QString();
    // The rows, separated by "\\" and a line feed.
    QString latex = QStringLiteral("\\begin{matrix}");
    for (int r = 0; r < rows.size(); ++r) {
        // The separator goes in front of each row but the first, so none trails after the last,
        // and an empty row still keeps its line.
        if (r > 0)
            latex += QLatin1String("\\\\\n");
        appendLatex(latex, rows.at(r)->GetLatex(QString(), QString(), options));
    }
    latex += QLatin1String("\n\\end{matrix}");
    return latex;
}
