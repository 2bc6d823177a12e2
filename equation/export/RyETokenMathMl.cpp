/*
 * Turns one token into MathML. GetMathML looks up the token's kind, reports through absorbed
 * whether the token takes the markup before it as its base, and then chooses the markup by kind.
 * Child lists go back through RyETokenList::GetMathML, so nested structures are converted by
 * recursion. The helpers in the unnamed namespace build single elements, while brackets, columns,
 * matrices and big operators have member functions of their own. The methods are const and hand
 * nothing back but the markup and absorbed.
 */
#include "equation/RyEToken.h"

#include "core/RyLocaleInfo.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/MarkupText.h"
#include "equation/export/TokenKinds.h"

// MathML presentation markup of one token. Every element carries the "mml:"
// prefix; the caller declares it. Token texts are escaped (MarkupText.h);
// the fixed markup is written as it stands.

namespace
{

const QChar rightwardsArrow(0x2192);
const QChar leftwardsArrow(0x2190);
const QChar combiningLeftRightArrow(0x20E1);

// The content is finished markup and is not escaped again. A row makes any number of elements
// count as one child, which elements with a fixed number of children, such as mfrac, depend on.
QString row(const QString& content)
{
    return QStringLiteral("<mml:mrow>") + content + QStringLiteral("</mml:mrow>");
}

// An identifier, a text or a number made of a token text.
QString identifier(const QString& text)
{
    return QStringLiteral("<mml:mi>") + xmlEscapedText(text) + QStringLiteral("</mml:mi>");
}

QString plainText(const QString& text)
{
    return QStringLiteral("<mml:mtext>") + xmlEscapedText(text) + QStringLiteral("</mml:mtext>");
}

QString number(const QString& text)
{
    return QStringLiteral("<mml:mn>") + xmlEscapedText(text) + QStringLiteral("</mml:mn>");
}

QString boldIdentifier(const QString& text)
{
    return QStringLiteral("<mml:mi mathvariant=\"bold\">") + xmlEscapedText(text)
        + QStringLiteral("</mml:mi>");
}

// An accent mark (fixed markup) over a row.
QString accentOver(const QString& base, const QString& mark)
{
    // The mark goes in unescaped, so it must not be a character with a meaning in XML. The callers
    // pass arrows, "_", "-", "^", "." and the diaeresis.
    return QStringLiteral("<mml:mover accent=\"true\"><mml:mrow>") + base
        + QStringLiteral("</mml:mrow><mml:mo>") + mark + QStringLiteral("</mml:mo></mml:mover>");
}

// With accentunder true the mark is set close to the base as an accent (the tilde); with false it
// is set like a limit, further below (the bar).
QString markUnder(const QString& base, const QString& mark, bool accent)
{
    return QStringLiteral("<mml:munder accentunder=\"")
        + (accent ? QLatin1String("true") : QLatin1String("false")) + QStringLiteral("\"><mml:mrow>") + base
        + QStringLiteral("</mml:mrow><mml:mo>") + mark + QStringLiteral("</mml:mo></mml:munder>");
}

// An empty open or close string draws nothing on that side. The separators value never shows,
// because mfenced puts separators between its children and the content is wrapped in a single row.
QString fence(const QString& open, const QString& close, const QString& content)
{
    return QStringLiteral("<mml:mfenced open=\"") + xmlEscapedAttribute(open) + QStringLiteral("\" close=\"")
        + xmlEscapedAttribute(close) + QStringLiteral("\" separators=\"|\">\r\n<mml:mrow>") + content
        + QStringLiteral("</mml:mrow></mml:mfenced>\r\n");
}

// The drawn opening and closing characters of a bracket text
// "opening,closing". A side that is missing (no comma, or nothing after it)
// or is "#" (a group closed without a bracket) is drawn as nothing, and so
// gets no fence character either.
struct FenceCharacters {
    QString open;
    QString close;
};

// For "(,]" the comma is at 1 and the result is "(" and "]". For "(," the closing part starts past
// the end and is empty, and "(,#" ends up the same once the "#" is cleared.
FenceCharacters fenceCharacters(const QString& text)
{
    const int comma = text.indexOf(QLatin1Char(','));
    QString opening = comma < 0 ? text : text.left(comma);
    QString closing = comma < 0 ? QString() : text.mid(comma + 1);
    // This has to happen before the characters are picked, or "#" itself would become the fence
    // character.
    if (opening == QLatin1String("#"))
        opening.clear();
    if (closing == QLatin1String("#"))
        closing.clear();
    return FenceCharacters { firstCharacter(opening), lastCharacter(closing) };
}

// The vector named by two capitals, F and L the first and last character.
QString twoCapitalVector(const QString& text, int style)
{
    // Each letter is an identifier of its own: one mi holding two letters would be read as a
    // single name and set upright.
    const QString letters = identifier(firstCharacter(text)) + identifier(lastCharacter(text));
    switch (style) {
    case 0:
        return row(letters);
    case 1:
        return accentOver(letters, rightwardsArrow);
    case 2:
        return accentOver(letters, QStringLiteral("_"));
    case 3:
        return accentOver(letters, combiningLeftRightArrow);
    default:
        return QString();
    }
}

// Style 0 is the bold letter alone, 1 adds a bar below, 2 a tilde below and 3 an arrow above. Any
// other style drops the letter as well. The whole text goes into one identifier, unlike the
// two-capital vector.
QString lowerCaseVector(const QString& text, int style)
{
    const QString letter = boldIdentifier(text);
    switch (style) {
    case 0:
        return row(letter);
    case 1:
        return markUnder(letter, QStringLiteral("_"), false);
    case 2:
        return markUnder(letter, QStringLiteral("~"), true);
    case 3:
        return accentOver(letter, rightwardsArrow);
    default:
        return QString();
    }
}

// The children of msubsup are base, subscript and superscript, in that order. Both scripts get a
// row even when empty, so there are always three. The letter is not escaped; the callers pass P
// and C.
QString countWithScripts(const QString& letter, const QString& lower, const QString& upper)
{
    return QStringLiteral("<mml:msubsup><mml:mrow><mml:mi mathvariant=\"bold\">") + letter
        + QStringLiteral("</mml:mi></mml:mrow>") + row(lower) + row(upper) + QStringLiteral("</mml:msubsup>");
}

} // namespace

// The value absorbed has on entry is ignored. When it comes back true, the caller must use the
// result in place of previous, or the base would appear twice. TK_POWER and TK_SUBSCRIPT are the
// cases that write previous into their markup.
QString RyEToken::GetMathML(const QString& previous, bool& absorbed, const RyEOptions& options) const
{
    // As lambdas, the child lists are converted just for the kinds that ask for them; each call
    // walks the list anew.
    const auto first = [this, &options]() { return firstList.GetMathML(QString(), QString(), options); };
    const auto second = [this, &options]() { return secondList.GetMathML(QString(), QString(), options); };

    const TokenKind& kind = tokenKind(type);
    // Set ahead of the early return, so the caller gets a definite answer for kinds that are not
    // written too.
    absorbed = kind.takesBase();
    if (!kind.written())
        return kind.settledOutput(QStringLiteral("<mml:mtext>Confused</mml:mtext>"));
    switch (kind.type) {
    case TK_NUMBER:
        // This text passes through localisedNumberText, whereas TK_WHOLENUMBER below writes its
        // text unchanged.
        return number(localisedNumberText(text));
    case TK_POWER:
        // The row makes a base of several elements, or an empty one, count as the first of the two
        // children msup takes.
        return QStringLiteral("<mml:msup>") + row(previous) + first() + QStringLiteral("</mml:msup>");
    case TK_FUNCTION:
        // A one-character mi is italic by default, so the normal variant keeps even a one-letter
        // function name upright.
        return QStringLiteral("<mml:mi mathvariant=\"normal\">") + xmlEscapedText(text)
            + QStringLiteral("</mml:mi>");
    case TK_ARCSINCOSTAN:
        return QStringLiteral("<mml:msup><mml:mrow><mml:mi mathvariant=\"normal\">")
            + xmlEscapedText(InverseOf())
            + QStringLiteral(
                "</mml:mi></mml:mrow><mml:mrow><mml:mo>-</mml:mo><mml:mn>1</mml:mn></mml:mrow></mml:msup>");
    case TK_SQRT:
        // The content of msqrt is an implied row, so the list needs none of its own; mroot below
        // takes exactly two children, radicand first and degree second, and so needs both rows.
        return QStringLiteral("<mml:msqrt>") + first() + QStringLiteral("</mml:msqrt>");
    case TK_ROOT:
        return QStringLiteral("<mml:mroot>") + row(first()) + row(second()) + QStringLiteral("</mml:mroot>");
    case TK_ROOTBASE:
        return QStringLiteral("TK_ROOTBASE");
    case TK_CODEDRAW2:
        switch (bigOperatorWord(text)) {
        case BigOperatorWord::Limit:
            return _mathMlLimit(options);
        case BigOperatorWord::Integral:
            return _mathlMlIntegral(options);
        case BigOperatorWord::Sum:
            return _mathlMlSigma(options);
        case BigOperatorWord::Product:
            return _mathlMlProduct(options);
        case BigOperatorWord::Box:
            return _mathMlBox(options);
        case BigOperatorWord::EvaluationBar:
        case BigOperatorWord::None:
            return QString();
        }
        // Each case above returns; this line answers a value outside them.
        return QString();
    case TK_SEPARATOR:
        // The token's own text is not used: the sign comes from the locale information at the time
        // of the export.
        return QStringLiteral("<mml:mo>") + RyLocaleInfo().argumentSeparator + QStringLiteral("</mml:mo>");
    // A division sign, and a slash or "÷" left without one reading.
    case TK_DIVIDE:
    case TK_RAW:
        if (isWrittenAsDivisionSign(*this))
            return QStringLiteral("<mml:mo>\u00F7</mml:mo>");
        return plainText(text);
    case TK_UNIT:
    case TK_QUOTED:
    case TK_SPACEDCOLON:
        return plainText(text);
    case TK_SYMBOL:
    case TK_SPACEDSYMBOL:
    case TK_GREEK:
    case TK_VARIABLE:
    case TK_DEGREE:
    case TK_WDSYMBOL:
    case TK_UNBOLDSYMBOL:
    case TK_DOUBLESTRUCK:
    case TK_MTEXTRASYMBOL:
    case TK_EQUATIONNUMBER:
        return identifier(text);
    case TK_MODIFIER:
        switch (modifierMark(text)) {
        case ModifierMark::Bar:
            return accentOver(first(), QStringLiteral("-"));
        case ModifierMark::Hat:
            return accentOver(first(), QStringLiteral("^"));
        case ModifierMark::Dot:
            return accentOver(first(), QStringLiteral("."));
        case ModifierMark::DoubleDot:
            return accentOver(first(), QChar(0x00A8)); // diaeresis
        // An unknown mark drops the marked content along with the mark, since first() is never
        // called.
        case ModifierMark::None:
            return QString();
        }
        return QString();
    case TK_ADD:
        return QStringLiteral("<mml:mo>+</mml:mo>");
    case TK_SUBTRACT:
        return QStringLiteral("<mml:mo>-</mml:mo>");
    case TK_MULTIPLY:
        // Reached only by a direct call (a matrix cell): a list writes
        // nothing for a multiplication.
        return QStringLiteral("<mml:mo>*</mml:mo>");
    case TK_SPACE:
        // A no-break space, because MathML readers trim ordinary blanks at the ends of a token
        // element and the space would vanish.
        return QStringLiteral("<mml:mi>") + QChar(0x00A0) + QStringLiteral("</mml:mi>");
    case TK_SUBSCRIPT:
        return QStringLiteral("<mml:msub>") + previous + row(first()) + QStringLiteral("</mml:msub>");
    case TK_ABVECTOR:
        return twoCapitalVector(text, options.DoubleCaps);
    case TK_EQUAL:
        return QStringLiteral("<mml:mo>=</mml:mo>");
    case TK_LCVECTOR:
        return lowerCaseVector(text, options.DisplayVect);
    case TK_BRACKETS:
        return _mathMlBrackets(options);
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        // Without a numerator nothing is written, even if there is a denominator. An empty
        // denominator still gets its row, so mfrac keeps its two children.
        if (firstList.isEmpty())
            return QString();
        return QStringLiteral("<mml:mfrac>") + row(first()) + row(second()) + QStringLiteral("</mml:mfrac>");
    case TK_COLUMN:
        return _mathMlColumn(options);
    case TK_IVRIGHT:
        return accentOver(first(), rightwardsArrow);
    case TK_IVLEFT:
        return accentOver(first(), leftwardsArrow);
    case TK_IVBOTH:
        return accentOver(first(), combiningLeftRightArrow);
    case TK_GREATER:
        // Fixed markup does not pass through the escaping helpers, so this sign and the next are
        // spelled as entities here.
        return QStringLiteral("<mml:mo>&gt;</mml:mo>");
    case TK_LESS:
        return QStringLiteral("<mml:mo>&lt;</mml:mo>");
    case TK_MATRIX:
        return _mathMlMatrix(options);
    case TK_ARC:
        // Built by hand instead of through accentOver, so this mover carries no accent attribute.
        return QStringLiteral("<mml:mover>") + row(first()) + QStringLiteral("<mml:mo>") + QChar(0x2312)
            + QStringLiteral("</mml:mo></mml:mover>");
    case TK_LONGDIV:
        return QStringLiteral("<mml:menclose notation=\"longdiv\">") + first()
            + QStringLiteral("</mml:menclose>");
    case TK_PERMUTATION:
        // The first child list becomes the subscript and the second the superscript, here and for
        // the combination.
        return countWithScripts(QStringLiteral("P"), first(), second());
    case TK_COMBINATION:
        return countWithScripts(QStringLiteral("C"), first(), second());
    case TK_WHOLENUMBER:
        return number(text);
    default:
        // The silent and the unknown kinds, answered above.
        return QString();
    }
}

// The kind of the bracket text decides how body is built, and the bar is added afterwards in one
// place, so it works the same for all the forms.
QString RyEToken::_mathMlBrackets(const RyEOptions& options) const
{
    QString body;
    switch (bracketKind(text)) {
    case BracketKind::Bars:
        body = fence(
            QStringLiteral("|"), QStringLiteral("|"), firstList.GetMathML(QString(), QString(), options));
        break;
    case BracketKind::DoubleSquare:
        body = fence(QChar(0x27E6), QChar(0x27E7), firstList.GetMathML(QString(), QString(), options));
        break;
    case BracketKind::Logical:
        // No fence is drawn, but the row still holds the content together as one element.
        body = firstList.GetMathML(QStringLiteral("<mml:mrow>"), QStringLiteral("</mml:mrow>"), options);
        break;
    case BracketKind::Typed: {
        // Just this kind takes its fence characters from the text itself; the bars and the white
        // square brackets are fixed.
        const FenceCharacters characters = fenceCharacters(text);
        body = fence(characters.open, characters.close, firstList.GetMathML(QString(), QString(), options));
        break;
    }
    }
    // A bar over the whole group.
    if (modifier == 4)
        return QStringLiteral("<mml:mover accent=\"true\">") + body
            + QStringLiteral("<mml:mo>-</mml:mo></mml:mover>");
    return body;
}

QString RyEToken::_mathMlColumn(const RyEOptions& options) const
{
    const QVector<const RyETokenList*> rows = exportColumnRows(*this);
    // A column without rows writes nothing at all, not an empty table.
    if (rows.isEmpty())
        return QString();
    QString markup = QStringLiteral("<mml:mtable>");
    // Inside this loop the variable hides the helper function row(), which cannot be called here
    // by that name.
    for (const RyETokenList* row : rows) {
        // The table tags travel as the opening and closing text of the list, so all the tokens of
        // one row share a single cell.
        markup += row->GetMathML(
            QStringLiteral("<mml:mtr><mml:mtd>"), QStringLiteral("</mml:mtd></mml:mtr>"), options);
    }
    markup += QStringLiteral("</mml:mtable>");
    return markup;
}
