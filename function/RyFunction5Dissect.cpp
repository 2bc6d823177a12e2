// Splitting a typed function line into its parts: expressions, a domain,
// and the bracket groups and operators of a point entry.

#include "function/RyFunction5.h"

#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "equation/NamedFunction.h"
#include "equation/RyEquation6.h"

#include <QRegularExpression>

namespace
{

bool isOpener(QChar c)
{
    return c == '(' || c == '[' || c == '<' || c == '{';
}

bool isCloser(QChar c)
{
    return c == ')' || c == ']' || c == '>' || c == '}';
}

// The position of the first argument separator in `s`, after dropping the
// separators that stand at its start; -1 when there is none.
int firstSeparator(QString& s, QChar separator)
{
    int position = s.indexOf(separator);
    while (position == 0) {
        s.remove(0, 1);
        position = s.indexOf(separator);
    }
    return position;
}

// The opening bracket of the group around position `at`, found by depth
// (all bracket kinds count alike); 0 when there is none.
int groupStart(const QString& s, int at)
{
    int depth = 1;
    for (int i = at - 1; i >= 0; --i) {
        if (isCloser(s.at(i)))
            ++depth;
        else if (isOpener(s.at(i)) && depth > 0 && --depth == 0)
            return i;
    }
    return 0;
}

// The closing bracket of that group; the last character when there is none.
int groupEnd(const QString& s, int at)
{
    int depth = 1;
    for (int i = at + 1; i < s.size(); ++i) {
        if (isOpener(s.at(i)))
            ++depth;
        else if (isCloser(s.at(i)) && depth > 0 && --depth == 0)
            return i;
    }
    return s.size() - 1;
}

// The part type of a bracket group from its first and last character. A
// later rule overrides an earlier one.
RyFunctionComponentType groupType(const QString& group, bool threeCoordinates)
{
    const QChar first = group.at(0);
    const QChar last = group.at(group.size() - 1);
    RyFunctionComponentType type = FC_BADGROUP;
    if (first == '<')
        type = last == '>' && !threeCoordinates ? FC_VECTOR : FC_BADGROUP;
    if (first == '<' && last == '>' && threeCoordinates)
        type = FC_VECTOR3D;
    if ((first == '[' && last != '>') || (last == ']' && first != '<') || (first == '{' && last != '>')
        || (last == '}' && first != '<'))
        type = FC_DOMAIN;
    if (first == '(' && last == ')')
        type = threeCoordinates ? FC_POINT3D : FC_POINT;
    return type;
}

// Whether a part separator stands inside a pair of brackets: the typed
// bounds of an interval or the coordinates of a point were separated with
// the sign that separates parts, as in [0;4] where ";" separates parts. No
// split of such an entry reads as it was written. "<" and ">" are not
// counted: they are relations as often as the brackets of a vector.
bool separatorInsideBrackets(const QString& text, QChar partSeparator)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (c == partSeparator && depth > 0)
            return true;
    }
    return false;
}

// Whether an expression part holds a square bracket or a brace around one
// number alone, as [0,4] where the decimal sign is a comma: no expression
// needs such a group, and it reads as the interval its writer meant only in
// a domain part.
bool holdsBracketedNumber(const QString& text)
{
    for (int open = 0; open < text.size(); ++open) {
        if (!isOpener(text.at(open)) || text.at(open) == '<')
            continue;
        int close = open + 1;
        bool number = false;
        while (close < text.size()
            && (text.at(close).isDigit() || text.at(close) == '.' || text.at(close) == ','
                || text.at(close) == '-' || text.at(close) == QChar(0x2212) || text.at(close) == ' ')) {
            number = number || text.at(close).isDigit();
            ++close;
        }
        if (!number || close >= text.size() || !isCloser(text.at(close)) || text.at(close) == '>')
            continue;
        const bool squareOrBrace
            = text.at(open) == '[' || text.at(open) == '{' || text.at(close) == ']' || text.at(close) == '}';
        if (squareOrBrace)
            return true;
    }
    return false;
}

// The derivative dy/dx as a textbook prints it at the start of an entry,
// before its relation sign or a sum ("dy/dx = x - y", "dy/dx + 2y = 0"):
// the slope of a slope field, read as the y' typed for it. Blanks may stand
// around its signs ("dy / dx = x - y"), not inside dy or dx ("d y/d x" is
// d(y/d)x); anywhere else d is the page's constant.
QString withDerivativeTyped(const QString& part)
{
    static const QRegularExpression derivative(
        QStringLiteral("^\\s*dy\\s*/\\s*dx(?=\\s*[=<>\u2264\u2265+-])"));
    QString typed = part;
    return typed.replace(derivative, QStringLiteral("y'"));
}

// Re, Im and arg, the real and imaginary parts and the argument of a
// complex number, in any case ("Im z", "im(z)", "Arg z"), written as the
// names the function list holds, so that each takes its argument as every
// function does: "Im z" is Im(z) as "sin x" is sin(x). Only a word of its
// own before an argument is such a name: "are" and "time" keep their letters.
QString withComplexNamesTyped(const QString& part)
{
    static const QRegularExpression name(QStringLiteral("(?<!\\p{L})(re|im|arg)(?=\\s*\\(|\\s+[\\p{L}\\d])"),
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator matches = name.globalMatch(part);
    if (!matches.hasNext())
        return part;
    QString typed;
    int from = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        typed += part.midRef(from, match.capturedStart() - from);
        const QString word = match.captured(1).toLower();
        typed += word == QLatin1String("re") ? QLatin1String("Re")
            : word == QLatin1String("im")    ? QLatin1String("Im")
                                             : QLatin1String("arg");
        from = match.capturedEnd();
    }
    return typed + part.midRef(from);
}

// The execute text of an expression part, with the printed notations that
// the parse does not know written in forms it reads: dy/dx leading the
// entry (`leading`) as y', Re, Im and arg as the names of the function list,
// and then Re(z) and Im(z), the real and imaginary parts of z = x + iy, as
// the x and y of the plane, as |z| and arg(z) are its r and θ: Re(z) = 2 is
// the line x = 2. Only what the parse reads is rewritten: the part keeps its
// typed text, and every text shown of an entry (its preview, its tips, the
// names in the lists of functions) is made from what was typed, never from
// this one.
RyExecuteText printedNotationsRead(RyEquation6& parser, const QString& part, bool expandMinus, bool leading)
{
    const QString typed = leading ? withDerivativeTyped(part) : part;
    RyExecuteText execute = RyFunction5::ExecuteTextOf(parser, withComplexNamesTyped(typed), expandMinus);
    execute.text.replace(QLatin1String("Re(z)"), QLatin1String("(x)"));
    execute.text.replace(QLatin1String("Im(z)"), QLatin1String("(y)"));
    return execute;
}

// Re and Im of anything but z (Re(z²), Im(1/z), Im 2z) have no reading: as
// the products r·e and i·m they would draw another entry.
bool holdsUnreadPartOfZ(RyEquation6& parser, const QString& part)
{
    const QString execute = printedNotationsRead(parser, part, false, false).text;
    return execute.contains(QLatin1String("Re(")) || execute.contains(QLatin1String("Im("));
}

// Whether the typed text before a vector's brackets names a vector function
// with its "=": r(t) =, R(t) =, r =. Asked of its execute text, as every
// name of a function is.
bool namesVectorFunction(RyEquation6& parser, const QString& typed)
{
    return ::namesVectorFunction(RyFunction5::ExecuteTextOf(parser, typed, false).text);
}

// The coordinates of a bracket group such as <a, b, c>, split at the
// argument separators outside every inner bracket.
QStringList coordinatesOf(const QString& group, QChar separator)
{
    QStringList coordinates;
    QString coordinate;
    int depth = 0;
    for (int i = 1; i + 1 < group.size(); ++i) {
        const QChar c = group.at(i);
        if (isOpener(c))
            ++depth;
        else if (isCloser(c))
            --depth;
        if (c == separator && depth == 0) {
            coordinates << coordinate.trimmed();
            coordinate.clear();
        } else {
            coordinate += c;
        }
    }
    return coordinates << coordinate.trimmed();
}

} // namespace

void RyFunction5::_classifyprevectorpoint(QString text, RyFunctionComponents& list)
{
    RyFunctionComponentType type = FC_PLAIN;
    if (text == QLatin1String("+") || text == QLatin1String("-") || text == QLatin1String("*")
        || text == QLatin1String("~"))
        type = FC_OPERATOR;
    else if (text == QLatin1String("p"))
        type = FC_POLARMARK;
    list.AddComponent(text, text, type);
}

void RyFunction5::DissectEntered()
{
    const RyLocaleInfo locale;
    const QChar argumentSeparator = locale.argumentSeparator;
    const QChar partSeparator = argumentSeparator != QLatin1Char(';') ? QLatin1Char(';') : QLatin1Char(':');

    // The pieces between part separators; empty ones are dropped. Every part
    // of the entry is read from here on, with the signs the program itself
    // shows read as typed.
    components.Clear();
    const QString typed = TypedEntryText(options.Entered);
    if (separatorInsideBrackets(typed, partSeparator))
        return; // no parts: not drawn
    const QStringList pieces = typed.split(partSeparator);
    for (const QString& piece : pieces)
        components.AddComponent(piece, piece, FC_WHOLE);

    // Bracket groups, the text before each and the text after the last.
    // Once a group of three coordinates is seen, every later group is taken
    // as three-dimensional.
    RyFunctionComponents groups;
    bool threeCoordinates = false;
    for (const RyFunctionComponent& piece : qAsConst(components.items)) {
        QString s = piece.execute;
        int separator = firstSeparator(s, argumentSeparator);
        while (separator >= 0) {
            const int start = groupStart(s, separator);
            const int end = groupEnd(s, separator);
            _classifyprevectorpoint(s.left(start).trimmed(), groups);
            const QString group = s.mid(start, end - start + 1).trimmed();
            if (group.count(argumentSeparator) == 2)
                threeCoordinates = true;
            groups.AddComponent(group, group, groupType(group, threeCoordinates));
            s = s.mid(end + 1);
            separator = firstSeparator(s, argumentSeparator);
        }
        s = s.trimmed();
        groups.AddComponent(s, s, FC_PLAIN);
    }
    components = groups;

    const int plain = components.CountType(FC_PLAIN);
    const int domains = components.CountType(FC_DOMAIN);
    const int points3D = components.CountType(FC_POINT3D);
    const int vectors3D = components.CountType(FC_VECTOR3D);
    const int points = components.CountType(FC_POINT) + points3D;
    const int vectors = components.CountType(FC_VECTOR) + vectors3D;
    const int operators = components.CountType(FC_OPERATOR);
    const int badGroups = components.CountType(FC_BADGROUP);
    const int polarMarks = components.CountType(FC_POLARMARK);

    RyEquation6 parser;
    // An expression part parsed into its execute text, keeping what was
    // typed, with the printed notations read as their typed forms.
    const auto parsed
        = [&parser](const RyFunctionComponent& part, bool expandMinus, RyFunctionComponentType type) {
              RyFunctionComponent result;
              result.Set(
                  printedNotationsRead(parser, part.execute, expandMinus, type == FC_FIRST), part.text, type);
              return result;
          };
    // Whether the part reads as a domain; records that domain either way.
    const auto isDomain
        = [this](const RyFunctionComponent& part) { return String2Domain(part.execute).valid; };
    const auto retyped = [](RyFunctionComponent part, RyFunctionComponentType type) {
        part.type = type;
        return part;
    };

    const RyFunctionComponent firstPlain = components.GetComponent(FC_PLAIN, 1);
    // A polar mark or a point's name is no expression, P(1, 2) no
    // expression P on the domain (1, 2).
    const bool markOrName = firstPlain.text == QLatin1String("p") || namesPoint(firstPlain.text);
    RyFunctionComponents result;
    // An expression holding an interval that its decimal sign turned into a
    // bracketed number is not drawn, nor one with Re or Im of anything but z.
    for (int k = 1; k <= plain; ++k) {
        const QString text = components.GetComponent(FC_PLAIN, k).text;
        if (holdsBracketedNumber(text) || holdsUnreadPartOfZ(parser, text)) {
            components.Clear();
            return;
        }
    }
    // A vector whose coordinates hold t, r(t) = <cos t, sin t>, is the curve
    // its tip traces: the parametric curve of its coordinates, with the
    // domain of t after it if one is given. As one arrow it would be the
    // vector at no t at all.
    if (vectors == 1 && points + operators + badGroups + polarMarks == 0) {
        int at = 0;
        while (components.items.at(at).type != FC_VECTOR && components.items.at(at).type != FC_VECTOR3D)
            ++at;
        const int after = components.items.size() - at - 1;
        const QStringList coordinates = coordinatesOf(components.items.at(at).text, argumentSeparator);
        const bool named = at == 0 || (at == 1 && namesVectorFunction(parser, components.items.at(0).text));
        const bool domainAfter = after == 0 || (after == 1 && isDomain(components.items.at(at + 1)));
        if (named && domainAfter && (coordinates.size() == 2 || coordinates.size() == 3)) {
            bool holdsT = false;
            RyExecArray raw;
            for (const QString& coordinate : coordinates) {
                (void)String2RawExec(ExecuteTextOf(parser, coordinate, true), raw);
                holdsT = holdsT || std::any_of(raw.execs.cbegin(), raw.execs.cend(), [](const RyExec& exec) {
                    return exec.op == OP_T;
                });
            }
            if (holdsT) {
                const QString names[] = { QStringLiteral("x="), QStringLiteral("y="), QStringLiteral("z=") };
                const RyFunctionComponentType expressions[] = { FC_FIRST, FC_SECOND, FC_THIRD };
                for (int k = 0; k < coordinates.size(); ++k) {
                    RyFunctionComponent part;
                    // Read as the coordinate it gives, shown as typed.
                    part.Set(names[k] + coordinates.at(k), coordinates.at(k), FC_PLAIN);
                    result.AddComponent(parsed(part, true, expressions[k]));
                }
                if (after == 1)
                    result.AddComponent(retyped(components.items.at(at + 1), FC_DOMAIN));
                components = result;
                return;
            }
        }
    }
    if (plain == 1 && points + domains <= 1 && operators + vectors + badGroups == 0 && !markOrName) {
        result.AddComponent(parsed(firstPlain, false, FC_FIRST));
        const RyFunctionComponent domainPart = components.GetComponent(FC_DOMAIN, 1);
        if (domainPart.type == FC_DOMAIN) {
            isDomain(domainPart);
            result.AddComponent(domainPart);
        }
        // A point beside an expression is read as its domain.
        const RyFunctionComponent point = components.GetComponent(FC_POINT, 1);
        if (point.type == FC_POINT) {
            isDomain(point);
            result.AddComponent(retyped(point, FC_DOMAIN));
        }
    } else if (plain == 2 && points + domains <= 1) {
        result.AddComponent(parsed(firstPlain, true, FC_FIRST));
        const RyFunctionComponent second = components.GetComponent(FC_PLAIN, 2);
        if (points + domains == 0) {
            result.AddComponent(
                isDomain(second) ? retyped(second, FC_DOMAIN) : parsed(second, true, FC_SECOND));
        } else {
            // A domain is given already: a second one stays a plain part.
            result.AddComponent(isDomain(second) ? second : parsed(second, true, FC_SECOND));
            const RyFunctionComponent domainPart = components.GetComponent(FC_DOMAIN, 1);
            if (domainPart.type == FC_DOMAIN) {
                isDomain(domainPart);
                result.AddComponent(domainPart);
            }
            const RyFunctionComponent point = components.GetComponent(FC_POINT, 1);
            if (point.type == FC_POINT)
                result.AddComponent(isDomain(point) ? retyped(point, FC_DOMAIN) : point);
        }
    } else if (plain == 3 && points + domains == 0) {
        // x(t), y(t) and z(t), with at most one of the three a domain.
        const RyFunctionComponentType expressions[] = { FC_FIRST, FC_SECOND, FC_THIRD };
        bool domainTaken = false;
        for (int k = 1; k <= 3; ++k) {
            const RyFunctionComponent part = components.GetComponent(FC_PLAIN, k);
            if (isDomain(part)) {
                result.AddComponent(domainTaken ? part : retyped(part, FC_DOMAIN));
                domainTaken = true;
            } else
                result.AddComponent(parsed(part, true, expressions[domainTaken ? k - 2 : k - 1]));
        }
    } else {
        // Points and vectors: the groups stay as they are.
        if (domains > 1 || badGroups > 0 || plain > 3 || ((vectors > 0 || operators > 0) && domains > 0)) {
            components.typed = true;
            components.unclassified = true;
        }
        if ((points > 0 || vectors > 0 || operators > 0) && domains == 0 && badGroups == 0) {
            components.typed = true;
            components.points = true;
            if (points3D + vectors3D > 0)
                components.surface = true;
            if (polarMarks > 0)
                components.polar = true;
        }
        return;
    }
    components = result;
}
