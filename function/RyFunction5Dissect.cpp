// Splitting a typed function line into its parts: expressions, a domain,
// and the bracket groups and operators of a point entry.

#include "function/RyFunction5.h"

#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "equation/NamedFunction.h"
#include "equation/RyEquation6.h"
#include "function/DomainReading.h"
#include "function/EntryPieces.h"
#include "function/PrintedNotations.h"

namespace
{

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
// a domain part. Bars written "|[" … "]|", as the texts shown of an entry
// write them (|[2]| for |2|), are no interval.
bool holdsBracketedNumber(const QString& text)
{
    for (int open = 0; open < text.size(); ++open) {
        if (!opensEntryGroup(text.at(open)) || text.at(open) == '<')
            continue;
        if (text.at(open) == '[' && open > 0 && text.at(open - 1) == '|')
            continue;
        int close = open + 1;
        bool number = false;
        while (close < text.size()
            && (text.at(close).isDigit() || text.at(close) == '.' || text.at(close) == ','
                || text.at(close) == '-' || text.at(close) == QChar(0x2212) || text.at(close) == ' ')) {
            number = number || text.at(close).isDigit();
            ++close;
        }
        if (!number || close >= text.size() || !closesEntryGroup(text.at(close)) || text.at(close) == '>')
            continue;
        const bool squareOrBrace
            = text.at(open) == '[' || text.at(open) == '{' || text.at(close) == ']' || text.at(close) == '}';
        if (squareOrBrace)
            return true;
    }
    return false;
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
        if (opensEntryGroup(c))
            ++depth;
        else if (closesEntryGroup(c))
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

// The part with another type.
RyFunctionComponent retyped(RyFunctionComponent part, RyFunctionComponentType type)
{
    part.type = type;
    return part;
}

// Whether the text before a bracket group ends with the word "on", as a
// range is printed after it.
bool endsWithWordOn(const QString& before)
{
    return before == QLatin1String("on") || before.endsWith(QLatin1String(" on"));
}

// The bracket groups of an entry's pieces (the texts between its part
// separators), each with the text written before it, and the text after the
// last group of each piece. Once a group of three coordinates is seen, every
// later group is taken as three-dimensional. A piece that is a domain
// already (a list of conditions) is kept whole.
RyFunctionComponents bracketGroupsOf(const RyFunctionComponents& pieces, QChar argumentSeparator)
{
    RyFunctionComponents groups;
    bool threeCoordinates = false;
    for (const RyFunctionComponent& piece : pieces.items) {
        if (piece.type == FC_DOMAIN) {
            groups.AddComponent(piece); // a list of conditions, whose separators join them
            continue;
        }
        const QString& s = piece.execute;
        int rest = 0;
        for (const RyEntryGroup& at : EntryGroups(s, argumentSeparator, rest)) {
            const QString group = s.mid(at.start, at.end - at.start + 1).trimmed();
            if (group.count(argumentSeparator) == 2)
                threeCoordinates = true;
            RyFunctionComponentType type = EntryGroupType(group, threeCoordinates);
            QString before = s.mid(at.before, at.start - at.before).trimmed();
            // A range printed after "on" is the domain of what stands before
            // it: ⟨t, t²⟩ on [−2, 2], y = x² on (0, 4).
            if ((type == FC_DOMAIN || type == FC_POINT) && endsWithWordOn(before)) {
                before = before.chopped(2).trimmed();
                type = FC_DOMAIN;
            }
            RyFunction5::_classifyprevectorpoint(before, groups);
            groups.AddComponent(group, group, type);
        }
        const QString after = s.mid(rest).trimmed();
        groups.AddComponent(after, after, FC_PLAIN);
    }
    return groups;
}

// How many parts of each type a list of bracket groups holds.
struct PartCounts {
    explicit PartCounts(const RyFunctionComponents& parts)
        : plain(parts.CountType(FC_PLAIN))
        , domains(parts.CountType(FC_DOMAIN))
        , points3D(parts.CountType(FC_POINT3D))
        , vectors3D(parts.CountType(FC_VECTOR3D))
        , points(parts.CountType(FC_POINT) + points3D)
        , vectors(parts.CountType(FC_VECTOR) + vectors3D)
        , operators(parts.CountType(FC_OPERATOR))
        , badGroups(parts.CountType(FC_BADGROUP))
        , polarMarks(parts.CountType(FC_POLARMARK))
    {
    }
    int plain, domains, points3D, vectors3D, points, vectors, operators, badGroups, polarMarks;
};

// Reads the parts of one entry: an expression part into its execute text,
// with the printed notations read, keeping what was typed; a part as a
// domain, which the function records whether it is one or not.
class PartReader
{
public:
    PartReader(RyFunction5& function, RyEquation6& parser)
        : m_function(function)
        , m_parser(parser)
    {
    }
    RyFunctionComponent parsed(
        const RyFunctionComponent& part, bool expandMinus, RyFunctionComponentType type)
    {
        RyFunctionComponent result;
        result.Set(
            PrintedNotationsRead(m_parser, part.execute, expandMinus, type == FC_FIRST), part.text, type);
        return result;
    }
    bool isDomain(const RyFunctionComponent& part) { return m_function.String2Domain(part.execute).valid; }

private:
    RyFunction5& m_function;
    RyEquation6& m_parser;
};

// Whether the expression parts hold what no expression is read from: an
// interval that its decimal sign turned into a bracketed number, or Re or
// Im of anything but z.
bool holdsUnreadExpression(const RyFunctionComponents& parts, int plain, RyEquation6& parser)
{
    for (int k = 1; k <= plain; ++k) {
        const QString text = parts.GetComponent(FC_PLAIN, k).text;
        if (holdsBracketedNumber(text) || HoldsUnreadPartOfZ(parser, text))
            return true;
    }
    return false;
}

// Whether the first plain part of a list is the polar mark or a point's
// name, which no expression is: a lone p or P, or a name before a point's
// brackets, P(1, 2), A(1, 4, 2) or A = (1, 4, 2), which is no expression A
// on the domain (1, 2), nor the constant a beside a point in space.
bool startsWithMarkOrName(const RyFunctionComponents& parts)
{
    const auto first = std::find_if(parts.items.cbegin(), parts.items.cend(),
        [](const RyFunctionComponent& part) { return part.type == FC_PLAIN; });
    if (first == parts.items.cend())
        return false;
    if (first->text == QLatin1String("p") || first->text == QLatin1String("P"))
        return true;
    return namesPoint(first->text) && first + 1 != parts.items.cend()
        && ((first + 1)->type == FC_POINT || (first + 1)->type == FC_POINT3D);
}

// One expression, with a domain part or a point read as its domain.
RyFunctionComponents oneExpression(const RyFunctionComponents& parts, PartReader& reader)
{
    RyFunctionComponents result;
    result.AddComponent(reader.parsed(parts.GetComponent(FC_PLAIN, 1), false, FC_FIRST));
    const RyFunctionComponent domainPart = parts.GetComponent(FC_DOMAIN, 1);
    if (domainPart.type == FC_DOMAIN) {
        reader.isDomain(domainPart);
        result.AddComponent(domainPart);
    }
    // A point beside an expression is read as its domain.
    const RyFunctionComponent point = parts.GetComponent(FC_POINT, 1);
    if (point.type == FC_POINT) {
        reader.isDomain(point);
        result.AddComponent(retyped(point, FC_DOMAIN));
    }
    return result;
}

// The domain part or point given besides the expressions of a curve: a
// point that reads as a domain is one.
void addDomainBesides(RyFunctionComponents& result, const RyFunctionComponents& parts, PartReader& reader)
{
    const RyFunctionComponent domainPart = parts.GetComponent(FC_DOMAIN, 1);
    if (domainPart.type == FC_DOMAIN) {
        reader.isDomain(domainPart);
        result.AddComponent(domainPart);
    }
    const RyFunctionComponent point = parts.GetComponent(FC_POINT, 1);
    if (point.type == FC_POINT)
        result.AddComponent(reader.isDomain(point) ? retyped(point, FC_DOMAIN) : point);
}

// Two expressions, or an expression and its domain, with at most one
// domain part or point besides.
RyFunctionComponents twoExpressions(
    const RyFunctionComponents& parts, const PartCounts& counts, PartReader& reader)
{
    RyFunctionComponents result;
    result.AddComponent(reader.parsed(parts.GetComponent(FC_PLAIN, 1), true, FC_FIRST));
    const RyFunctionComponent second = parts.GetComponent(FC_PLAIN, 2);
    if (counts.points + counts.domains == 0) {
        result.AddComponent(
            reader.isDomain(second) ? retyped(second, FC_DOMAIN) : reader.parsed(second, true, FC_SECOND));
        return result;
    }
    // A domain is given already: a second one stays a plain part.
    result.AddComponent(reader.isDomain(second) ? second : reader.parsed(second, true, FC_SECOND));
    addDomainBesides(result, parts, reader);
    return result;
}

// x(t), y(t) and z(t), with at most one of the three a domain, or with a
// domain besides: a fourth plain part that reads as one, x = cos t;
// y = sin t; z = t; 0 ≤ t ≤ π, or a domain part or point.
RyFunctionComponents threeExpressions(
    const RyFunctionComponents& parts, const PartCounts& counts, PartReader& reader)
{
    RyFunctionComponents result;
    const RyFunctionComponentType expressions[] = { FC_FIRST, FC_SECOND, FC_THIRD };
    // A domain given besides: a plain part that reads as one is a second
    // domain and stays a plain part.
    const bool domainBesides = counts.points + counts.domains > 0;
    bool domainTaken = domainBesides;
    int expression = 0;
    for (int k = 1; k <= counts.plain; ++k) {
        const RyFunctionComponent part = parts.GetComponent(FC_PLAIN, k);
        if (reader.isDomain(part)) {
            result.AddComponent(domainTaken ? part : retyped(part, FC_DOMAIN));
            domainTaken = true;
        } else
            result.AddComponent(reader.parsed(part, true, expressions[expression++]));
    }
    addDomainBesides(result, parts, reader);
    return result;
}

// How many of the plain parts read as a domain.
int plainDomains(const RyFunctionComponents& parts, int plain, PartReader& reader)
{
    int domains = 0;
    for (int k = 1; k <= plain; ++k)
        domains += reader.isDomain(parts.GetComponent(FC_PLAIN, k)) ? 1 : 0;
    return domains;
}

// Points and vectors: the groups stay as they are, and the flags say their
// kind, or that the list is of no kind.
void markPointsEntry(RyFunctionComponents& parts, const PartCounts& counts)
{
    // Plain parts among points and vectors are their factors, as many as
    // they have; more than three expressions alone are none.
    const bool tooManyExpressions = counts.plain > 3 && counts.points + counts.vectors == 0;
    if (counts.domains > 1 || counts.badGroups > 0 || tooManyExpressions
        || ((counts.vectors > 0 || counts.operators > 0) && counts.domains > 0)) {
        parts.typed = true;
        parts.unclassified = true;
    }
    if ((counts.points > 0 || counts.vectors > 0 || counts.operators > 0) && counts.domains == 0
        && counts.badGroups == 0) {
        parts.typed = true;
        parts.points = true;
        if (counts.points3D + counts.vectors3D > 0)
            parts.surface = true;
        if (counts.polarMarks > 0)
            parts.polar = true;
    }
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
    const QChar partSeparator = locale.partSeparator;

    // The pieces between part separators and before a condition after "if";
    // empty ones are dropped. Every part of the entry is read from here on,
    // with the signs the program itself shows read as typed.
    components.Clear();
    const QString typed = TypedEntryText(options.Entered);
    if (separatorInsideBrackets(typed, partSeparator))
        return; // no parts: not drawn
    const QVector<RyEntryPiece> pieces = EntryPieces(typed, partSeparator);
    for (const RyEntryPiece& each : pieces) {
        const QString& piece = each.text;
        // Conditions joined by the argument separator are one domain part,
        // 1 < x < 3.5, x ≠ 2, read whole or not at all: none is dropped. A
        // list that gives no domain is split into groups as any text, and
        // is no expression then either.
        const bool conditions
            = !DomainConditions(piece, argumentSeparator).isEmpty() && String2Domain(piece).valid;
        if (conditions)
            components.AddComponent(piece.trimmed(), piece.trimmed(), FC_DOMAIN);
        else
            components.AddComponent(piece, piece, FC_WHOLE);
    }
    // From here on the list holds the groups, and every flag is down.
    components = bracketGroupsOf(components, argumentSeparator);
    const PartCounts counts(components);

    RyEquation6 parser;
    PartReader reader(*this, parser);
    if (holdsUnreadExpression(components, counts.plain, parser)) {
        components.Clear();
        return;
    }
    const bool markOrName = startsWithMarkOrName(components);
    RyFunctionComponents result;
    // A vector whose coordinates hold t, r(t) = <cos t, sin t>, is the curve
    // its tip traces: the parametric curve of its coordinates, with the
    // domain of t after it if one is given. As one arrow it would be the
    // vector at no t at all.
    if (counts.vectors == 1 && counts.points + counts.operators + counts.badGroups + counts.polarMarks == 0) {
        int at = 0;
        while (components.items.at(at).type != FC_VECTOR && components.items.at(at).type != FC_VECTOR3D)
            ++at;
        const int after = components.items.size() - at - 1;
        const QStringList coordinates = coordinatesOf(components.items.at(at).text, argumentSeparator);
        const bool named = at == 0 || (at == 1 && namesVectorFunction(parser, components.items.at(0).text));
        const bool domainAfter = after == 0 || (after == 1 && reader.isDomain(components.items.at(at + 1)));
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
                    result.AddComponent(reader.parsed(part, true, expressions[k]));
                }
                if (after == 1)
                    result.AddComponent(retyped(components.items.at(at + 1), FC_DOMAIN));
                components = result;
                return;
            }
        }
    }
    // Beside vectors and operators a plain part is a factor of the vector
    // after it, however many there are: 2<1, -2> - 3<0, 4> is a sum of
    // multiples, no pair of expressions.
    // A bracket group that is neither a point, a vector nor an interval
    // belongs to no expression: dropped, it would leave the entry drawn
    // without it (y = x; 1 < x < 3, 5 as cut at its comma).
    const int pointsAndDomains = counts.points + counts.domains;
    const bool vectorSum = counts.operators + counts.vectors > 0;
    const bool expressions = !vectorSum && counts.badGroups == 0;
    if (counts.plain == 1 && pointsAndDomains <= 1 && expressions && !markOrName)
        components = oneExpression(components, reader);
    else if (counts.plain == 2 && pointsAndDomains <= 1 && expressions)
        components = twoExpressions(components, counts, reader);
    else if (expressions
        && ((counts.plain == 3 && pointsAndDomains <= 1)
            || (counts.plain == 4 && pointsAndDomains == 0
                && plainDomains(components, counts.plain, reader) == 1)))
        components = threeExpressions(components, counts, reader);
    else
        markPointsEntry(components, counts);
}
