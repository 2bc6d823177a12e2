#include "equation/RyEToken.h"

#include "core/RyLocaleInfo.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/RyEOptions.h"
#include "equation/export/ExportWalk.h"
#include "equation/export/FormulaText.h"
#include "equation/export/MarkupText.h"
#include "equation/export/TokenKinds.h"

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
    const auto first = [this, &options]() { return firstList.GetLibreOffice(QString(), QString(), options); };
    const auto second
        = [this, &options]() { return secondList.GetLibreOffice(QString(), QString(), options); };

    const TokenKind& kind = tokenKind(type);
    absorbed = kind.takesBase();
    if (!kind.written())
        return kind.settledOutput(QStringLiteral("Confused"));
    switch (kind.type) {
    case TK_NUMBER: {
        QString digits = text;
        digits.replace(QLatin1Char('.'), RyLocaleInfo().decimalSign);
        return digits;
    }
    case TK_POWER:
        return joinFormulaText({ previous, QStringLiteral("^"), first() });
    case TK_SUBSCRIPT:
        return joinFormulaText({ previous, QStringLiteral("_"), first() });
    // A division sign, and a slash or "÷" left without one reading.
    case TK_DIVIDE:
    case TK_RAW:
        if (isWrittenAsDivisionSign(*this))
            return QStringLiteral(" div ");
        return text;
    case TK_FUNCTION:
    case TK_UNIT:
    case TK_QUOTED:
    case TK_DEGREE:
    case TK_WHOLENUMBER:
    case TK_SPACEDCOLON:
        return text;
    case TK_ARCSINCOSTAN:
        return InverseOf() + QStringLiteral("^{-1}");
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
        switch (bigOperatorWord(text)) {
        case BigOperatorWord::Limit:
            return _libreLimit(options);
        case BigOperatorWord::Integral:
            return _libreIntegral(options);
        case BigOperatorWord::Sum:
            return _libreSigma(options);
        case BigOperatorWord::Product:
            return _libreProduct(options);
        case BigOperatorWord::Box:
            return _libreBox(options);
        case BigOperatorWord::EvaluationBar:
        case BigOperatorWord::None:
            return QString();
        }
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
        switch (modifierMark(text)) {
        case ModifierMark::Bar:
            return joinFormulaText({ QStringLiteral(" bar "), first() });
        case ModifierMark::Hat:
            return joinFormulaText({ QStringLiteral(" hat "), first() });
        case ModifierMark::Dot:
            return joinFormulaText({ QStringLiteral(" dot "), first() });
        case ModifierMark::DoubleDot:
            return joinFormulaText({ QStringLiteral(" ddot "), first() });
        case ModifierMark::None:
            return QString();
        }
        return QString();
    case TK_ADD:
        return QStringLiteral("+");
    case TK_SUBTRACT:
        return QStringLiteral("-");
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
    default:
        // The silent and the unknown kinds, answered above.
        return QString();
    }
}

QString RyEToken::_libreBrackets(const RyEOptions& options) const
{
    QString open;
    QString close;
    switch (bracketKind(text)) {
    case BracketKind::Bars:
        open = QStringLiteral("{lline ");
        close = QStringLiteral(" rline}");
        break;
    case BracketKind::DoubleSquare:
        open = QStringLiteral("{ldbracket ");
        close = QStringLiteral(" rdbracket}");
        break;
    case BracketKind::Logical:
        open = QStringLiteral("{");
        close = QStringLiteral("}");
        break;
    case BracketKind::Typed: {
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
        break;
    }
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
