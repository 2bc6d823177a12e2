/*
 * Recognises names at the start of an equation entry by testing fixed character positions, with no
 * parsing and no stored state. Most questions go through namedFunctionAtStart, which yields a
 * letter and its variable upper-cased, or two zeros; the callers then sort that pair by the table
 * in namesItsOwnVariable. From the result headReadAs derives the curve's variable, on which
 * callsNamePastHead and chainedHeadAt build. Vector names, point names and a leading dy/dx have
 * matchers of their own, since they follow other patterns.
 */
#include "equation/NamedFunction.h"

#include <QChar>
#include <QRegularExpression>
#include <QString>

namespace
{

// Tested on the character right after the closing bracket, this makes the head the whole left
// side: "k*(x)+1=" has "+" there and names nothing.
bool isRelationSign(QChar c)
{
    switch (c.unicode()) {
    case '=':
    case '<':
    case '>':
    case 0x2264: // ≤
    case 0x2265: // ≥
    case 0x2260: // ≠
        return true;
    default:
        return false;
    }
}

// A letter of the Latin alphabet upper-cased, any other character as it is:
// no other alphabet's letter turns into one of these.
ushort latinUpper(QChar c)
{
    const ushort u = c.unicode();
    return u >= 'a' && u <= 'z' ? ushort(u - 'a' + 'A') : u;
}

} // namespace

// A text without a name needs no test of its own here: its variable is 0, which fails the first
// condition.
bool beginsWithFunctionName(QStringView executeText)
{
    const RyNamedFunction named = namedFunctionAtStart(executeText);
    if (named.variable != 'X' && named.variable != 'Y' && named.variable != 0x03B8) // θ
        return false;
    // x and y are names only of a function of themselves, X(x) = … as
    // F(x) = … reads; y(x), x(y) and x(θ) are the curve's own coordinates.
    return (named.name != 'X' && named.name != 'Y') || named.name == named.variable;
}

ushort headReadAs(QStringView executeText)
{
    constexpr ushort Theta = 0x03B8;
    // θ(r) = …: no Latin letter names it, so namedFunctionAtStart does not
    // read it.
    if (executeText.size() > HeadLength
        && (executeText.at(0).unicode() == Theta || executeText.at(0).unicode() == 0x0398) // θ Θ
        && executeText.at(1) == QLatin1Char('*') && executeText.at(2) == QLatin1Char('(')
        && latinUpper(executeText.at(3)) == 'R' && executeText.at(4) == QLatin1Char(')')
        && isRelationSign(executeText.at(HeadLength)))
        return Theta;
    // The size test above must pass before any at() call, since indexes up to HeadLength are read.
    const RyNamedFunction named = namedFunctionAtStart(executeText);
    if (beginsWithFunctionName(executeText))
        return named.variable == 'X' ? 'Y' : named.variable == 'Y' ? 'X' : 'R';
    // Reached by "y*(x)=" and "x*(t)=", which beginsWithFunctionName turns down; "x*(θ)=" fails
    // here too and gives 0.
    if (named.name != 0 && namesItsOwnVariable(named.name, named.variable))
        return named.name;
    return 0;
}

bool callsNamePastHead(QStringView executeText)
{
    const auto isLetter = [](QChar c) {
        const ushort u = latinUpper(c);
        return (u >= 'A' && u <= 'Z') || u == 0x03B8 || u == 0x0398; // θ Θ
    };
    // Only a head that headReadAs accepts is skipped. "f*(t)=" gives 0 there, so the scan starts
    // at its f and reports it as a call.
    const int first = headReadAs(executeText) != 0 ? HeadLength : 0;
    // The window is five characters, letter, "*", "(", letter, ")", so the bound on i + 4 keeps
    // each access inside the text. A letter preceded by another letter is passed over as the end
    // of a longer word, like the n of "sin*(x)".
    for (int i = first; i + 4 < executeText.size(); ++i) {
        if (executeText.at(i + 1) != QLatin1Char('*') || executeText.at(i + 2) != QLatin1Char('(')
            || executeText.at(i + 4) != QLatin1Char(')') || !isLetter(executeText.at(i))
            || !isLetter(executeText.at(i + 3)) || (i > 0 && executeText.at(i - 1).isLetter()))
            continue;
        // The break leaves only the switch, so the scan goes on after a constant: "y=k*(x)+f*(x)"
        // passes k and returns true at f.
        switch (latinUpper(executeText.at(i))) {
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case 'M':
        case 'K':
        case 'E':
            break;
        default:
            return true;
        }
    }
    return false;
}

bool namesFunctionOfUndrawnVariable(QStringView executeText)
{
    const RyNamedFunction named = namedFunctionAtStart(executeText);
    // The zero test is needed because namesItsOwnVariable is false for a missing name as well,
    // which the last line would turn into true.
    if (named.name == 0 || named.variable == 'X' || named.variable == 'Y' || named.variable == 0x03B8)
        return false;
    return !namesItsOwnVariable(named.name, named.variable);
}

bool namesFunctionAtStart(QStringView executeText)
{
    return beginsWithFunctionName(executeText) || namesFunctionOfUndrawnVariable(executeText);
}

bool namesVectorFunction(QStringView executeText)
{
    // Books print a vector's name with a letter of any alphabet and marks
    // over it (r⃗, α), which a product sign does not always follow.
    if (executeText.isEmpty() || !executeText.at(0).isLetter())
        return false;
    // Marks are separate characters after their letter, so "r⃗*(t)=" has end at 2 and leaves
    // "*(t)=", then "(t)=" once the product sign is dropped.
    int end = 1;
    while (end < executeText.size() && executeText.at(end).isMark())
        ++end;
    QStringView rest = executeText.mid(end);
    if (rest.startsWith(QLatin1Char('*')))
        rest = rest.mid(1);
    if (rest == QLatin1String("="))
        return true;
    // The exact size of 4 rejects a text that goes on after the "=".
    return rest.size() == 4 && rest.at(0) == QLatin1Char('(') && latinUpper(rest.at(1)) == 'T'
        && rest.at(2) == QLatin1Char(')') && rest.at(3) == QLatin1Char('=');
}

bool namesPoint(QStringView textBeforeBrackets)
{
    QStringView name = textBeforeBrackets;
    // One "=" is removed and the blank before it trimmed, so "A =" becomes "A"; "AB" or "p" still
    // fails below.
    if (name.endsWith(QLatin1Char('=')))
        name = name.chopped(1).trimmed();
    return name.size() == 1 && name.at(0) >= QLatin1Char('A') && name.at(0) <= QLatin1Char('Z');
}

int chainedHeadAt(QStringView executeText)
{
    constexpr int CurveLength = 2; // the letter and its "="
    // "y=g*(x)=" has 8 characters with its second "=" at index 7. Testing for that sign here
    // narrows headReadAs, which would accept any relation sign.
    if (executeText.size() <= CurveLength + HeadLength || executeText.at(1) != QLatin1Char('=')
        || executeText.at(CurveLength + HeadLength) != QLatin1Char('='))
        return 0;
    // headReadAs returns the small θ, and latinUpper leaves Θ alone, so the capital is folded here
    // for the comparison to hold. "x=g*(x)=" gives 0, as its head reads as Y.
    const ushort curve = latinUpper(executeText.at(0)) == 0x0398 ? ushort(0x03B8) // Θ
                                                                 : latinUpper(executeText.at(0));
    const ushort head = headReadAs(executeText.mid(CurveLength));
    return head != 0 && head == curve ? CurveLength : 0;
}

bool namesItsOwnVariable(ushort name, ushort variable)
{
    switch (name) {
    case 'Y':
        // y(θ) = 3 cos θ: a function of θ as a trigonometry book graphs it.
        return variable == 'X' || variable == 'T' || variable == 0x03B8;
    case 'X':
        return variable == 'Y' || variable == 'T';
    case 'Z':
        return variable == 'T';
    case 'R':
        return variable == 0x03B8;
    case 0x03B8:
        return variable == 'R';
    default:
        return false;
    }
}

// The length test comes first because the later ones index up to 5. A name must be a Latin letter,
// while the variable may also be θ, with Θ folded into it so that callers compare against one
// value.
RyNamedFunction namedFunctionAtStart(QStringView executeText)
{
    if (executeText.size() < 6 || executeText.at(1) != QLatin1Char('*')
        || executeText.at(2) != QLatin1Char('(') || executeText.at(4) != QLatin1Char(')')
        || !isRelationSign(executeText.at(5)))
        return {};
    const ushort name = latinUpper(executeText.at(0));
    ushort variable = latinUpper(executeText.at(3));
    if (variable == 0x0398) // Θ
        variable = 0x03B8;
    if (name < 'A' || name > 'Z' || ((variable < 'A' || variable > 'Z') && variable != 0x03B8))
        return {};
    return { name, variable };
}

int leadingDerivativeLength(const QString& typedText)
{
    // The lookahead requires the sign after dx without counting it or the blanks before it: "dy /
    // dx = x - y" gives 7. "dy/dx*y = 1" gives 0, as "*" is not among the signs. Being static, the
    // pattern is built once.
    static const QRegularExpression derivative(
        QStringLiteral("^\\s*dy\\s*/\\s*dx(?=\\s*[=<>\u2264\u2265+-])"));
    const QRegularExpressionMatch match = derivative.match(typedText);
    return match.hasMatch() ? match.capturedLength() : 0;
}
