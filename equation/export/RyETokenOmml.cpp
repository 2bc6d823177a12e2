#include "equation/RyEToken.h"

#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/RyEOptions.h"
#include "equation/RyETypesetContext.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/MarkupText.h"
#include "equation/export/RyOfficeMathWriter.h"
#include "equation/export/TokenKinds.h"

#include <QFont>

#include <cmath>

// Office Math of one token: "m:" elements with HTML (spans, bold and italic
// tags, "&nbsp;") mixed in. Token texts are escaped (MarkupText.h); the
// fixed markup is written as it stands.

namespace
{

const QChar combiningOverline(0x0305);
const QChar combiningDotAbove(0x0307);
const QChar combiningDiaeresis(0x0308);
const QChar combiningTildeBelow(0x0330);
const QChar combiningRightArrowAbove(0x20D7);
const QChar combiningLeftArrowAbove(0x20D6);
const QChar combiningLeftRightArrowAbove(0x20E1);
const QChar leftWhiteSquareBracket(0x27E6);
const QChar rightWhiteSquareBracket(0x27E7);
const QChar minusOrPlus(0x2213);

// Run styling: demi-bold and heavier fonts are bold, medium (57) is not.
bool isBold(const QFont& font)
{
    return font.weight() > QFont::Medium;
}

// Italic and oblique fonts alike.
bool isSlanted(const QFont& font)
{
    return font.style() != QFont::StyleNormal;
}

// A script element with the base `base` and the list as its script: the
// script's run holds the runs of the list's tokens. `element` is "sSup" or
// "sSub", `script` "sup" or "sub".
QString scriptOver(const RyOfficeMathWriter& writer, const RyETokenList& list, const QString& base,
    QLatin1String element, QLatin1String script)
{
    const QString open = QStringLiteral("<m:") + element + QStringLiteral("><m:e>") + base
        + QStringLiteral("</m:e><m:") + script + QStringLiteral("><m:r>");
    const QString close
        = QStringLiteral("</m:r></m:") + script + QStringLiteral("></m:") + element + QLatin1Char('>');
    return writer.list(list, open, close);
}

// The evaluation bar "[F(x)] at a": the base after an empty opening and
// before a vertical bar, the list as the subscript of the whole.
QString evaluationBar(const RyOfficeMathWriter& writer, const RyETokenList& list, const QString& base)
{
    const QString delimited = QStringLiteral("<m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/>"
                                             "<m:ctrlPr></m:ctrlPr></m:dPr><m:e>")
        + base + QStringLiteral("</m:e></m:d>");
    return scriptOver(writer, list, delimited, QLatin1String("sSub"), QLatin1String("sub"));
}

// A radical; without a degree (`degree` null) its degree is hidden.
QString radical(const RyOfficeMathWriter& writer, const RyETokenList& radicand, const RyETokenList* degree)
{
    QString open;
    if (degree) {
        open = QStringLiteral("<m:rad><m:radPr></m:radPr><m:deg>");
        open += writer.list(*degree, QStringLiteral("<m:r>"), QStringLiteral("</m:r>"));
        open += QStringLiteral("</m:deg><m:e><m:r>");
    } else {
        open = QStringLiteral("<m:rad><m:radPr><m:degHide m:val=\"on\"/></m:radPr><m:deg></m:deg><m:e><m:r>");
    }
    return writer.list(radicand, open, QStringLiteral("</m:r></m:e></m:rad>"));
}

// A mark over (or under) the runs of a list: "_" a bar, "^^" Office Math's
// default accent (a circumflex), ":" a dot, "::" two dots. Any other mark
// writes nothing, and the list is not converted.
QString markedList(const RyOfficeMathWriter& writer, const QString& mark, const RyETokenList& list)
{
    QString head;
    switch (modifierMark(mark)) {
    case ModifierMark::Bar:
        head = writer.accentHead(combiningOverline);
        break;
    case ModifierMark::Hat:
        head = writer.plainAccentHead();
        break;
    case ModifierMark::Dot:
        head = writer.accentHead(combiningDotAbove);
        break;
    case ModifierMark::DoubleDot:
        head = writer.accentHead(combiningDiaeresis);
        break;
    case ModifierMark::None:
        return QString();
    }
    return head + writer.list(list, QStringLiteral("<m:r>"), QStringLiteral("</m:r>"))
        + QStringLiteral("</m:e></m:acc>");
}

// The vector named by two capitals, by DoubleCaps: the first and the last
// character of the text, plain (0) or under an arrow (1), a bar (2) or a
// double arrow (3); any other style writes nothing.
QString twoCapitalVector(const RyOfficeMathWriter& writer, const QString& text, int style)
{
    const QString letters = xmlEscapedText(firstCharacter(text) + lastCharacter(text));
    const QString accentEnd = QStringLiteral("</m:e></m:acc>");
    switch (style) {
    case 0:
        return QStringLiteral("<m:r>") + letters + QStringLiteral("</m:r>");
    case 1:
        return writer.accentHead(combiningRightArrowAbove) + letters + accentEnd;
    case 2:
        return writer.accentHead(combiningOverline) + letters + accentEnd;
    case 3:
        return writer.accentHead(combiningLeftRightArrowAbove) + letters + accentEnd;
    default:
        return QString();
    }
}

// A lower-case vector, by DisplayVect: bold (0), bold over a bar (1; Office
// Math puts a bar without a position below its base), over a tilde below (2)
// or under an arrow (3); any other style writes nothing.
QString lowerCaseVector(const RyOfficeMathWriter& writer, const QString& text, int style)
{
    const QString letter = QStringLiteral("<b>") + xmlEscapedText(text) + QStringLiteral("</b>");
    const QString accentEnd = QStringLiteral("</m:e></m:acc>");
    switch (style) {
    case 0:
        return QStringLiteral("<m:r>") + letter + QStringLiteral("</m:r>");
    case 1:
        return writer.elementHead(QLatin1String("bar")) + QStringLiteral("<m:e>") + letter
            + QStringLiteral("</m:e></m:bar>");
    case 2:
        return writer.accentHead(combiningTildeBelow) + letter + accentEnd;
    case 3:
        return writer.accentHead(combiningRightArrowAbove) + letter + accentEnd;
    default:
        return QString();
    }
}

// An arrow over the list, the content in a MathML row.
QString arrowOver(const RyOfficeMathWriter& writer, QChar arrow, const RyETokenList& content)
{
    return writer.list(content, writer.accentHead(arrow) + QStringLiteral("<mml:mrow>"),
        QStringLiteral("</mml:mrow></m:e></m:acc>"));
}

// The delimiter of a bracket group: its opening and closing characters as
// m:begChr and m:endChr values (the token's run styling around the control
// properties), the content list between them.
QString delimited(const RyOfficeMathWriter& writer, const RyETokenList& content, const QString& opening,
    const QString& closing)
{
    QString open = QStringLiteral("<m:d><m:dPr>");
    open += writer.runOpening();
    open += QStringLiteral("<m:begChr m:val=\"");
    open += xmlEscapedAttribute(opening);
    open += QStringLiteral("\"/><m:endChr m:val=\"");
    open += xmlEscapedAttribute(closing);
    open += QStringLiteral("\"/><m:ctrlPr></m:ctrlPr>");
    open += writer.runClosing();
    open += QStringLiteral("</m:dPr><m:e>");
    return writer.list(content, open, QStringLiteral("</m:e></m:d>"));
}

// The body of a bracket group, by its text "opening,closing": bars for
// "|,|" and the floor-like "|[,]|", white square brackets for "[|,|]", no
// delimiter for the invisible brackets ",", and otherwise the text's first
// and last character. "#" closes a group without a bracket (a blank), and
// so does a missing closing bracket: the parser leaves such a group's text
// ending in the comma, which must not show as its closing bracket.
QString bracketBody(const RyOfficeMathWriter& writer, const QString& text, const RyETokenList& content)
{
    switch (bracketKind(text)) {
    case BracketKind::Bars:
        return delimited(writer, content, QStringLiteral("|"), QStringLiteral("|"));
    case BracketKind::DoubleSquare:
        return delimited(writer, content, QString(leftWhiteSquareBracket), QString(rightWhiteSquareBracket));
    case BracketKind::Logical:
        return writer.list(content, QStringLiteral("<m:r>"), QStringLiteral("</m:r>"));
    case BracketKind::Typed:
        break;
    }
    const QString opening = firstCharacter(text);
    if (text.endsWith(QLatin1Char('#')))
        return delimited(writer, content, opening, QStringLiteral(" "));
    if (text.size() > 1 && text.endsWith(QLatin1Char(',')))
        return delimited(writer, content, opening, QString());
    return delimited(writer, content, opening, lastCharacter(text));
}

// A bracket group, under a bar when its modifier is 4, with its two scripts
// (the second child list, superscript first, when it holds exactly two
// tokens; otherwise they are not written). A styled group with scripts
// closes its two runs before the base ends, in the order it opened them.
QString bracketGroup(const RyOfficeMathWriter& writer, const RyEToken& group)
{
    const bool scripts = group.secondList.count() == 2;
    const bool barred = group.modifier == 4;
    QString markup;
    if (scripts) {
        markup += writer.elementHead(QLatin1String("sSubSup"));
        markup += QStringLiteral("<m:e>");
        markup += writer.runOpening();
    }
    markup += writer.runOpening();
    if (barred)
        markup += writer.accentHead(combiningOverline);
    markup += bracketBody(writer, group.text, group.firstList);
    if (barred)
        markup += QStringLiteral("</m:e></m:acc>");
    if (scripts) {
        const RyEToken* superscript = group.secondList.GetAt(0);
        const RyEToken* subscript = group.secondList.GetAt(1);
        markup += writer.runClosing();
        markup += writer.runClosing();
        markup += QStringLiteral("</m:e><m:sub>");
        if (subscript)
            markup += writer.alone(*subscript);
        markup += QStringLiteral("</m:sub><m:sup>");
        if (superscript)
            markup += writer.alone(*superscript);
        markup += QStringLiteral("</m:sup></m:sSubSup>");
        return markup;
    }
    markup += writer.runClosing();
    return markup;
}

// A fraction: nothing without a numerator.
QString fraction(
    const RyOfficeMathWriter& writer, const RyETokenList& numerator, const RyETokenList& denominator)
{
    if (numerator.isEmpty())
        return QString();
    QString markup
        = writer.list(numerator, QStringLiteral("<m:f><m:num><m:r>"), QStringLiteral("</m:r></m:num>"));
    markup
        += writer.list(denominator, QStringLiteral("<m:den><m:r>"), QStringLiteral("</m:r></m:den></m:f>"));
    return markup;
}

// A column as a matrix of one centred column, one row per row of the chain.
QString column(const RyOfficeMathWriter& writer, const RyEToken& top)
{
    const QVector<const RyETokenList*> rows = exportColumnRows(top);
    if (rows.isEmpty())
        return QString();
    QString markup = QStringLiteral("<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"1\"/>"
                                    "<m:mcJc m:val=\"center\"/></m:mcPr></m:mc></m:mcs></m:mPr>");
    for (const RyETokenList* row : rows)
        markup
            += writer.list(*row, QStringLiteral("<m:mr><m:e><m:r>"), QStringLiteral("</m:r></m:e></m:mr>"));
    markup += QStringLiteral("</m:m>");
    return markup;
}

// A permutation or combination, the letter P or C with the first child list
// as its subscript, by PermCombStyle: the second child list as a prescript
// over (2) or under (1) a blank, or as the letter's superscript (0); any
// other style writes nothing.
QString countingSymbol(const RyOfficeMathWriter& writer, const RyEToken& token, QLatin1Char letter, int style)
{
    const auto styledLetter = [&writer, letter] {
        return writer.styled(
            [letter] { return QStringLiteral("<b>") + QChar(letter) + QStringLiteral("</b>"); });
    };
    const auto run = [&writer](const RyETokenList& list) {
        return writer.list(list, QStringLiteral("<m:r>"), QStringLiteral("</m:r>"));
    };
    QString markup;
    switch (style) {
    case 0:
        markup += writer.elementHead(QLatin1String("sSubSup"));
        markup += QStringLiteral("<m:e>");
        markup += styledLetter();
        markup += QStringLiteral("</m:e><m:sub>");
        markup += run(token.firstList);
        markup += QStringLiteral("</m:sub><m:sup>");
        markup += run(token.secondList);
        markup += QStringLiteral("</m:sup></m:sSubSup>");
        return markup;
    case 1:
    case 2: {
        // The prescript's own script first, then a no-break space as the
        // other one.
        const bool above = style == 2;
        markup += writer.elementHead(QLatin1String("sPre"));
        markup += above ? QStringLiteral("<m:sup>") : QStringLiteral("<m:sub>");
        markup += run(token.secondList);
        markup += above ? QStringLiteral("</m:sup><m:sub>&nbsp;</m:sub>")
                        : QStringLiteral("</m:sub><m:sup>&nbsp;</m:sup>");
        markup += QStringLiteral("<m:e>");
        markup += writer.elementHead(QLatin1String("sSub"));
        markup += QStringLiteral("<m:e>");
        markup += styledLetter();
        markup += QStringLiteral("</m:e><m:sub>");
        markup += run(token.firstList);
        markup += QStringLiteral("</m:sub></m:sSub></m:e></m:sPre>");
        return markup;
    }
    default:
        return QString();
    }
}

// The capital letter of a double-struck set symbol, or nothing for any
// other text.
QString doubleStruckLetter(const QString& text)
{
    if (text.size() != 1)
        return QString();
    switch (text.at(0).unicode()) {
    case 0x2102:
        return QStringLiteral("C");
    case 0x2124:
        return QStringLiteral("Z");
    case 0x211D:
        return QStringLiteral("R");
    case 0x2115:
        return QStringLiteral("N");
    case 0x211A:
        return QStringLiteral("Q");
    default:
        return QString();
    }
}

} // namespace

QString RyEToken::GetOMML(const QString& previous, bool& absorbed, const RyEOptions& options,
    int& lastFormatIndex, const QList<RyFontColor>& spanFormats, const RyStrikeOutInfo& strikeOut,
    double size) const
{
    const RyOfficeMathWriter writer(*this, options, lastFormatIndex, spanFormats, strikeOut, size);
    // One run of a text inside the token's run styling.
    const auto styledRun = [&writer](const QString& runText) {
        return writer.styled([&runText] { return RyOfficeMathWriter::plainRun(runText); });
    };

    const TokenKind& kind = tokenKind(type);
    absorbed = kind.takesBase();
    if (!kind.written())
        return kind.settledOutput(QStringLiteral("<m:r>Confused</m:r>"));
    switch (kind.type) {
    case TK_NUMBER:
        return styledRun(localisedNumberText(text));
    case TK_POWER:
        return writer.styled([&] {
            return scriptOver(writer, firstList, previous, QLatin1String("sSup"), QLatin1String("sup"));
        });
    case TK_SUBSCRIPT:
        return writer.styled([&] {
            return scriptOver(writer, firstList, previous, QLatin1String("sSub"), QLatin1String("sub"));
        });
    case TK_FUNCTION:
    case TK_UNIT:
    case TK_SYMBOL:
    case TK_SPACEDSYMBOL:
    case TK_MULTIPLY:
    case TK_QUOTED:
    case TK_VARIABLE:
        return styledRun(text);
    // A division sign, and a slash or "÷" left without one reading.
    case TK_DIVIDE:
    case TK_RAW:
        return styledRun(isWrittenAsDivisionSign(*this) ? QStringLiteral("\u00F7") : text);
    case TK_ARCSINCOSTAN:
        // The three-letter name with the exponent -1.
        return writer.styled([this] {
            return QStringLiteral("<m:sSup><m:e>") + xmlEscapedText(InverseOf())
                + QStringLiteral("</m:e><m:sup><m:r>-1</m:r></m:sup></m:sSup>");
        });
    case TK_SQRT:
        return writer.styled([&] { return radical(writer, firstList, nullptr); });
    case TK_ROOT:
        return writer.styled([&] { return radical(writer, firstList, &secondList); });
    case TK_ROOTBASE:
        return QStringLiteral("TK_ROOTBASE");
    case TK_CODEDRAW2:
        switch (bigOperatorWord(text)) {
        case BigOperatorWord::Limit:
            return _OMMLLimit(options, lastFormatIndex, spanFormats, strikeOut, size);
        case BigOperatorWord::Integral:
            return _OMMLIntegral(options, lastFormatIndex, spanFormats, strikeOut, size);
        case BigOperatorWord::Sum:
            return _OMMLSigma(options, lastFormatIndex, spanFormats, strikeOut, size);
        case BigOperatorWord::Product:
            return _OMMLProduct(options, lastFormatIndex, spanFormats, strikeOut, size);
        case BigOperatorWord::Box:
            return _OMMLBox(options, lastFormatIndex, spanFormats, strikeOut, size);
        case BigOperatorWord::EvaluationBar:
            absorbed = true;
            return evaluationBar(writer, firstList, previous);
        case BigOperatorWord::None:
            return QString();
        }
        return QString();
    case TK_SEPARATOR:
        return styledRun(QString(RyLocaleInfo().argumentSeparator));
    case TK_GREEK:
        // Upright, in the roman script. The span inside the run and the
        // line feed inside the m:scr tag (white space between attributes
        // to an XML reader) belong to the markup as written.
        return writer.styled([this] {
            return QStringLiteral("<m:r><span><m:rPr><m:scr\n m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>")
                + xmlEscapedText(text) + QStringLiteral("</span></m:r>");
        });
    case TK_MODIFIER:
        return markedList(writer, text, firstList);
    case TK_ADD:
        return styledRun(QStringLiteral("+"));
    case TK_SUBTRACT:
        return styledRun(QStringLiteral("-"));
    case TK_EQUAL:
        return styledRun(QStringLiteral("="));
    case TK_SPACE:
        return writer.styled([] { return QStringLiteral("<m:r>&nbsp;</m:r>"); });
    case TK_ABVECTOR:
        return writer.styled([&] { return twoCapitalVector(writer, text, options.DoubleCaps); });
    case TK_LCVECTOR:
        return writer.styled([&] { return lowerCaseVector(writer, text, options.DisplayVect); });
    case TK_BRACKETS:
        return bracketGroup(writer, *this);
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        return writer.styled([&] { return fraction(writer, firstList, secondList); });
    case TK_COLUMN:
        return writer.styled([&] { return column(writer, *this); });
    case TK_IVRIGHT:
        return writer.styled([&] { return arrowOver(writer, combiningRightArrowAbove, firstList); });
    case TK_IVLEFT:
        return writer.styled([&] { return arrowOver(writer, combiningLeftArrowAbove, firstList); });
    case TK_IVBOTH:
        return writer.styled([&] { return arrowOver(writer, combiningLeftRightArrowAbove, firstList); });
    case TK_GREATER:
        return writer.styled([] { return QStringLiteral("<mml:mo>&gt;</mml:mo>"); });
    case TK_LESS:
        return writer.styled([] { return QStringLiteral("<mml:mo>&lt;</mml:mo>"); });
    case TK_DEGREE:
        return writer.styled([this] {
            return QStringLiteral("<m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty m:val=\"p\"/></m:rPr>")
                + xmlEscapedText(text) + QStringLiteral("</m:r>");
        });
    case TK_MATRIX:
        return _OMMLMatrix(options, lastFormatIndex, spanFormats, strikeOut, size);
    case TK_ARC:
        // An accent without a mark: Office Math's default, the circumflex.
        return writer.styled([&] {
            return writer.list(firstList, QStringLiteral("<m:acc><m:accPr></m:accPr><m:e><m:r>"),
                QStringLiteral("</m:r></m:e></m:acc>"));
        });
    case TK_LONGDIV:
        return writer.styled([&] {
            return writer.list(firstList, QStringLiteral("<mml:menclose notation=\"longdiv\">"),
                QStringLiteral("</mml:menclose>"));
        });
    case TK_PERMUTATION:
        return countingSymbol(writer, *this, QLatin1Char('P'), options.PermCombStyle);
    case TK_COMBINATION:
        return countingSymbol(writer, *this, QLatin1Char('C'), options.PermCombStyle);
    case TK_WHOLENUMBER:
    case TK_WDSYMBOL:
    case TK_UNBOLDSYMBOL:
    case TK_SPACEDCOLON:
    case TK_EQUATIONNUMBER:
        return styledRun(text);
    case TK_DOUBLESTRUCK:
        return writer.styled([this] {
            return QStringLiteral("<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr>")
                + doubleStruckLetter(text) + QStringLiteral("</m:r>");
        });
    case TK_MTEXTRASYMBOL:
        // A script l, or the minus-or-plus sign; any other text writes
        // nothing between the run styling.
        return writer.styled([this] {
            if (text == QLatin1String("l"))
                return QStringLiteral(
                    "<m:r><m:rPr><m:scr m:val=\"script\"/><m:sty m:val=\"i\"/></m:rPr>l</m:r>");
            if (text == QLatin1String("m"))
                return RyOfficeMathWriter::plainRun(QString(minusOrPlus));
            return QString();
        });
    default:
        // The silent and the unknown kinds, answered above.
        return QString();
    }
}

QString RyEToken::styleOMMLStart(const RyEOptions& options, int& lastFormatIndex,
    const QList<RyFontColor>& spanFormats, double size, bool shrink) const
{
    if (formatIndex == -1)
        return QString();
    const RyFontColor style = _fontColor(options, spanFormats, shrink);
    const QFont& font = style.font;
    // The caller's zoom; one that cannot divide leaves the sizes alone.
    const double divisor = std::isfinite(size) && size > 0 ? size : 1.0;

    QString opening;
    if (isBold(font))
        opening += QStringLiteral("<b>");
    if (isSlanted(font))
        opening += QStringLiteral("<i>");
    opening += QStringLiteral("<span style='font-size:");
    opening += RyC(RyETypeset::pointSize(font) / divisor, -1);
    opening += QStringLiteral("pt;font-family:\"");
    opening += xmlEscapedSingleQuotedAttribute(font.family());
    opening += QStringLiteral("\";");
    if (style.color.isValid() && style.color.rgba() != qRgb(0, 0, 0)) {
        opening += QStringLiteral("color:");
        opening += style.color.name();
        opening += QLatin1Char(';');
    }
    opening += QStringLiteral("'>");
    lastFormatIndex = formatIndex;
    return opening;
}

QString RyEToken::styleOMMLEnd(
    const RyEOptions& options, int& /*lastFormatIndex*/, const QList<RyFontColor>& spanFormats) const
{
    if (formatIndex == -1)
        return QString();
    // Shrinking changes the size alone, so these are the tags the opening
    // wrote whatever its flag.
    const QFont font = _fontColor(options, spanFormats, false).font;
    QString closing = QStringLiteral("</span>");
    if (isSlanted(font))
        closing += QStringLiteral("</i>");
    if (isBold(font))
        closing += QStringLiteral("</b>");
    return closing;
}

bool RyEToken::isNumberFraction() const
{
    if (type != TK_FRACTION)
        return false;
    // Numerator and denominator are each a bracket group around one number.
    const auto isOneNumber = [](const RyEToken* part) {
        return part && part->firstList.count() == 1 && part->firstList.TokenAt(0) == TK_NUMBER;
    };
    return isOneNumber(firstList.GetAt(0)) && isOneNumber(secondList.GetAt(0));
}
