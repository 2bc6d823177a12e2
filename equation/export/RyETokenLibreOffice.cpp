#include "equation/RyEToken.h"

#include "core/RyLocaleInfo.h"
#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/FormulaText.h"
#include "equation/export/MarkupText.h"

// LibreOffice formula text of one token: the command language of the
// office suite's formula editor, in which words such as "sqrt" and " over "
// build the formula and braces group its parts. Blanks in the fixed texts
// are part of the output. Pieces are joined with appendFormulaText, never
// with QString::arg(): symbol names begin with "%".

namespace
{

// The vector named by two capitals: only the first and the last character
// of the text are written.
QString twoCapitalVector(const QString& text, int style)
{
    const QString letters = firstCharacter(text) + lastCharacter(text);
    switch (style) {
    case 0:
        return letters;
    case 1:
    case 3:
        return QStringLiteral(" widevec{") + letters + QLatin1Char('}');
    case 2:
        return QStringLiteral(" overline{") + letters + QLatin1Char('}');
    default:
        return QString();
    }
}

QString lowerCaseVector(const QString& text, int style)
{
    switch (style) {
    case 0:
        return QStringLiteral(" bold{") + text + QLatin1Char('}');
    case 1:
        return QStringLiteral(" underline{ bold{") + text + QStringLiteral("}}");
    case 2:
        return QStringLiteral(" bold{") + text + QStringLiteral("} csub{\"~\"}");
    case 3:
        return QStringLiteral(" bold{ vec{") + text + QStringLiteral("}}");
    default:
        return QString();
    }
}

// A bracket character as drawn: nothing for the comma of a text with a
// side missing and for "#", which ends a group without a bracket.
QString drawnBracket(const QString& character)
{
    if (character == QLatin1String(",") || character == QLatin1String("#"))
        return QString();
    return character;
}

QString multiplicationSign(int style)
{
    switch (style) {
    case 0:
        return QStringLiteral(" times ");
    case 1:
        // The middle dot's own formula name; a bare "." would turn 2·3
        // into the number 2.3.
        return QStringLiteral(" cdot ");
    case 2:
        return QStringLiteral("*");
    default:
        return QString();
    }
}

} // namespace

QString RyEToken::GetLibreOffice(const QString& previous, bool& absorbed, const RyEOptions& options) const
{
    absorbed = false;
    const auto first = [this, &options]() { return firstList.GetLibreOffice(QString(), QString(), options); };
    const auto second
        = [this, &options]() { return secondList.GetLibreOffice(QString(), QString(), options); };

    // Compared as unsigned, so a damaged negative type is unknown too.
    switch (static_cast<unsigned>(type)) {
    case TK_NUMBER: {
        QString digits = text;
        digits.replace(QLatin1Char('.'), RyLocaleInfo().decimalSign);
        return digits;
    }
    case TK_POWER:
        absorbed = true;
        return joinFormulaText({ previous, QStringLiteral("^"), first() });
    case TK_SUBSCRIPT:
        absorbed = true;
        return joinFormulaText({ previous, QStringLiteral("_"), first() });
    case TK_FUNCTION:
    case TK_UNIT:
    case TK_RAW:
    case TK_QUOTED:
    case TK_DEGREE:
    case TK_WHOLENUMBER:
    case TK_SPACEDCOLON:
        return text;
    case TK_ARCSINCOSTAN:
        return text.left(3) + QStringLiteral("^{-1}");
    case TK_SQRT:
        return joinFormulaText({ QStringLiteral("sqrt"), first() });
    case TK_ROOT: {
        QString index = second();
        if (index.isEmpty() || index == QLatin1String("()"))
            index = QStringLiteral("{2}");
        return joinFormulaText({ QStringLiteral("nroot"), index, first() });
    }
    case TK_ROOTBASE:
        return QStringLiteral("TK_ROOTBASE");
    case TK_CODEDRAW2:
        if (text == QLatin1String("lim"))
            return _libreLimit(options);
        if (text == QLatin1String("int"))
            return _libreIntegral(options);
        if (text == QLatin1String("sigma") || text == QLatin1String("sum"))
            return _libreSigma(options);
        if (text == QLatin1String("product"))
            return _libreProduct(options);
        if (text == QLatin1String("box"))
            return _libreBox(options);
        return QString();
    case TK_SEPARATOR:
        return RyLocaleInfo().argumentSeparator;
    case TK_SYMBOL:
    case TK_SPACEDSYMBOL:
    case TK_GREEK:
    case TK_WDSYMBOL:
    case TK_UNBOLDSYMBOL:
    case TK_DOUBLESTRUCK:
    case TK_MTEXTRASYMBOL:
    case TK_EQUATIONNUMBER:
        return _libreOfficeSymbol(text);
    case TK_MODIFIER:
        if (text == QLatin1String("_"))
            return joinFormulaText({ QStringLiteral(" bar "), first() });
        if (text == QLatin1String("^^"))
            return joinFormulaText({ QStringLiteral(" hat "), first() });
        if (text == QLatin1String(":"))
            return joinFormulaText({ QStringLiteral(" dot "), first() });
        if (text == QLatin1String("::"))
            return joinFormulaText({ QStringLiteral(" ddot "), first() });
        return QString();
    case TK_ADD:
        return QStringLiteral("+");
    case TK_SUBTRACT:
        return QStringLiteral("-");
    case TK_DIVIDE:
        return QStringLiteral(" div ");
    case TK_MULTIPLY:
        return multiplicationSign(options.MultiplyStyle);
    case TK_SPACE:
        return QStringLiteral("~");
    case TK_VARIABLE:
        return QLatin1Char('{') + text + QLatin1Char('}');
    case TK_ABVECTOR:
        return twoCapitalVector(text, options.DoubleCaps);
    case TK_EQUAL:
        return QStringLiteral("=");
    case TK_LCVECTOR:
        return lowerCaseVector(text, options.DisplayVect);
    case TK_BRACKETS:
        return _libreBrackets(options);
    case TK_FRACTION:
    case TK_SMALLFRACTION:
        if (firstList.isEmpty())
            return QString();
        return joinFormulaText(
            { QStringLiteral("{"), first(), QStringLiteral(" over "), second(), QStringLiteral("}") });
    case TK_COLUMN:
        return _libreColumn(options);
    case TK_IVRIGHT:
    case TK_IVLEFT:
    case TK_IVBOTH:
        return joinFormulaText({ QStringLiteral(" widevec "), first() });
    case TK_GREATER:
        return QStringLiteral(">");
    case TK_LESS:
        return QStringLiteral("<");
    case TK_MATRIX:
        return _libreMatrix(options);
    case TK_ARC:
        return joinFormulaText({ QStringLiteral(" widehat {"), first(), QStringLiteral("}") });
    case TK_LONGDIV:
        // The divisor (second child list) is not written.
        return first();
    case TK_PERMUTATION:
    case TK_COMBINATION: {
        // The second child list is the left or upper script, the first the
        // lower one.
        const QString letter = type == TK_PERMUTATION ? QStringLiteral("P") : QStringLiteral("C");
        QString script;
        switch (options.PermCombStyle) {
        case 0:
            script = QStringLiteral("^");
            break;
        case 1:
            script = QStringLiteral(" lsub");
            break;
        case 2:
            script = QStringLiteral(" lsup");
            break;
        default:
            return QString();
        }
        return joinFormulaText({ letter, script, second(), QStringLiteral("_"), first() });
    }
    case TK_ERROR:
    case TK_NOSPACE:
    case TK_OPEN:
    case TK_CLOSE:
    case TK_OPENLOGICAL:
    case TK_CLOSELOGICAL:
    case TK_PARAMETER:
    case TK_TAB:
    case TK_ABS:
    case TK_DELTA:
    case TK_EQUATIONMARKER:
        return QString();
    case TK_COLUMNBREAK: // left only where it split no column
    default:
        return QStringLiteral("Confused");
    }
}

QString RyEToken::_libreBrackets(const RyEOptions& options) const
{
    QString open;
    QString close;
    if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|")) {
        open = QStringLiteral("{lline ");
        close = QStringLiteral(" rline}");
    } else if (text == QLatin1String("[|,|]")) {
        open = QStringLiteral("{ldbracket ");
        close = QStringLiteral(" rdbracket}");
    } else if (text == QLatin1String(",")) {
        open = QStringLiteral("{");
        close = QStringLiteral("}");
    } else {
        const QString first = firstCharacter(text);
        const QString last = lastCharacter(text);
        open = _libreOfficeBracket(first);
        close = _libreOfficeBracket(last);
        // A "left" command needs its "right" partner and the other way
        // round, or the formula editor rejects the whole formula. A group
        // never closed ("(,"), closed by "#" (no bracket drawn), or closed
        // by a character without a command gets the invisible bracket
        // "none" on that side; a visible character there stays as text.
        const bool opens = open.startsWith(QLatin1String("{left"));
        const bool closes = close.startsWith(QLatin1String(" right"));
        if (opens && !closes)
            close = drawnBracket(last) + QStringLiteral(" right none}");
        else if (closes && !opens)
            open = QStringLiteral("{left none ") + drawnBracket(first);
    }
    const QString group = firstList.GetLibreOffice(open, close, options);
    // A bar over the whole group.
    if (modifier == 4)
        return joinFormulaText({ QStringLiteral(" overline{"), group, QStringLiteral("}") });
    return group;
}

QString RyEToken::_libreColumn(const RyEOptions& options) const
{
    const QVector<const RyETokenList*> rows = exportColumnRows(*this);
    if (rows.isEmpty())
        return QString();
    QString formula = QStringLiteral("stack {");
    for (const RyETokenList* row : rows) {
        appendFormulaText(formula, row->GetLibreOffice(QString(), QString(), options));
        formula += QLatin1String(" # ");
    }
    // The last separator's "# " goes; its blank stays.
    formula.chop(2);
    formula += QLatin1Char('}');
    return formula;
}

QString RyEToken::_libreOfficeBracket(const QString& character)
{
    if (character == QLatin1String("("))
        return QStringLiteral("{left(");
    if (character == QLatin1String(")"))
        return QStringLiteral(" right)}");
    if (character == QLatin1String("["))
        return QStringLiteral("{left[");
    if (character == QLatin1String("]"))
        return QStringLiteral(" right]}");
    if (character == QLatin1String("{"))
        return QStringLiteral("{left lbrace ");
    if (character == QLatin1String("}"))
        return QStringLiteral(" right rbrace}");
    return character;
}
