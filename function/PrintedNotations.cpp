#include "function/PrintedNotations.h"

#include "equation/NamedFunction.h"
#include "function/RyAlgebraSystem1.h"
#include "function/RyFunction5.h"

#include <QRegularExpression>

namespace
{

constexpr ushort ThetaLetter = 0x03B8;

// The derivative dy/dx leading an entry (leadingDerivativeLength), read as
// the y' typed for it.
QString withDerivativeTyped(const QString& part)
{
    const int derivative = leadingDerivativeLength(part);
    return derivative ? QStringLiteral("y'") + part.mid(derivative) : part;
}

// The text without the brackets that enclose all of it: ((x)) is x.
QString withoutEnclosingBrackets(QString text)
{
    while (text.startsWith(QLatin1Char('(')) && CAS._findmatchingbracket(text, 0) == text.size() - 1)
        text = text.mid(1, text.size() - 2);
    return text;
}

// The variable whose modulus a side of a relation is, as abs((v)) or
// (abs(v)); 0 for any other side.
QChar variableOfModulus(const QString& side)
{
    const QString modulus = withoutEnclosingBrackets(side);
    if (!modulus.startsWith(QLatin1String("abs("))
        || CAS._findmatchingbracket(modulus, 3) != modulus.size() - 1)
        return QChar();
    const QString inside = withoutEnclosingBrackets(modulus.mid(4, modulus.size() - 5));
    return inside.size() == 1 ? inside.at(0) : QChar();
}

bool standsForRelation(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar(0x2264)
        || c == QChar(0x2265) || c == QChar(0x2260);
}

// Re, Im and arg as names before their argument, in any case.
const QRegularExpression& complexNames()
{
    static const QRegularExpression name(QStringLiteral("(?<!\\p{L})(re|im|arg)(?=\\s*\\(|\\s+[\\p{L}\\d])"),
        QRegularExpression::CaseInsensitiveOption);
    return name;
}

} // namespace

QString WithComplexNamesTyped(const QString& part, bool keepPrincipal)
{
    QRegularExpressionMatchIterator matches = complexNames().globalMatch(part);
    if (!matches.hasNext())
        return part;
    QString typed;
    int from = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        typed += part.midRef(from, match.capturedStart() - from);
        const QString word = match.captured(1).toLower();
        const bool principal = keepPrincipal && match.captured(1).startsWith(QLatin1Char('A'));
        typed += word == QLatin1String("re") ? QLatin1String("Re")
            : word == QLatin1String("im")    ? QLatin1String("Im")
            : principal                      ? QLatin1String("Arg")
                                             : QLatin1String("arg");
        from = match.capturedEnd();
    }
    return typed + part.midRef(from);
}

QVector<int> PrincipalArgumentsAt(const QString& part)
{
    QVector<int> places;
    QRegularExpressionMatchIterator matches = complexNames().globalMatch(part);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString word = match.captured(1);
        if (word.startsWith(QLatin1Char('A')) && word.compare(QLatin1String("arg"), Qt::CaseInsensitive) == 0)
            places << match.capturedStart(1);
    }
    return places;
}

bool NamesPrincipalArgument(const QString& part)
{
    return !PrincipalArgumentsAt(part).isEmpty();
}

RyExecuteText PrintedNotationsRead(RyEquation6& parser, const QString& part, bool expandMinus, bool leading)
{
    const QString typed = leading ? withDerivativeTyped(part) : part;
    RyExecuteText execute = RyFunction5::ExecuteTextOf(parser, WithComplexNamesTyped(typed), expandMinus);
    QString& text = execute.text;
    // A chain as books print it, y = g(x) = …, names its function as its
    // head alone does.
    text.remove(0, chainedHeadAt(text));
    // A name called past the head (y = 2f(x), y = x + y(x)) has no reading.
    if (callsNamePastHead(text))
        execute.whole = false;
    // The head k(x) = … as the curve's variable, and a curve's own name
    // with its variable as that name; the letter of the name is no constant
    // and no π then.
    const ushort head = headReadAs(text);
    if (head != 0)
        text.replace(0, HeadLength, head == ThetaLetter ? QChar(ThetaLetter) : QChar(head).toLower());
    // The parts and the argument of z = x + iy, as |z| is its r.
    text.replace(QLatin1String("Re(z)"), QLatin1String("(x)"));
    text.replace(QLatin1String("Im(z)"), QLatin1String("(y)"));
    text.replace(QLatin1String("arg(z)"), QString(QChar(ThetaLetter)));
    if (leading) {
        // One placeholder per plus-minus sign, later compiled once with +1
        // and once with -1.
        text.replace(QChar(0x00B1), QLatin1String("+SIGN*"));
        text.replace(QLatin1String("y'"), QLatin1String("s"));
        text.replace(QLatin1String("f'(x)"), QLatin1String("s"));
        ModulusBelowBoundRead(text, QString(QChar(ThetaLetter)));
    }
    return execute;
}

bool HoldsUnreadPartOfZ(RyEquation6& parser, const QString& part)
{
    const QString execute = PrintedNotationsRead(parser, part, false, false).text;
    return execute.contains(QLatin1String("Re(")) || execute.contains(QLatin1String("Im("));
}

void ModulusBelowBoundRead(QString& executeText, const QString& variables)
{
    int at = -1;
    for (int i = 0; i < executeText.size(); ++i) {
        if (!standsForRelation(executeText.at(i)))
            continue;
        if (at >= 0)
            return; // a chain or a relation of two signs already
        at = i;
    }
    if (at < 0)
        return;
    const QChar sign = executeText.at(at);
    const QString left = executeText.left(at);
    const QString right = executeText.mid(at + 1);
    const bool below = sign == QLatin1Char('<') || sign == QChar(0x2264);
    const bool above = sign == QLatin1Char('>') || sign == QChar(0x2265);
    QChar variable;
    QString bound;
    if (below) {
        variable = variableOfModulus(left);
        bound = right;
    } else if (above) {
        variable = variableOfModulus(right);
        bound = left;
    }
    if (variable.isNull() || !variables.contains(variable) || bound.isEmpty())
        return;
    const QChar chainSign = sign == QLatin1Char('<') || sign == QLatin1Char('>') ? QChar('<') : QChar(0x2264);
    executeText = QStringLiteral("-(") + bound + QLatin1Char(')') + chainSign + variable + chainSign + bound;
}
