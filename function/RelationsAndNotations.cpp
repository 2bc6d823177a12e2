// Relations and notations: the steps that bring one part of an entry to
// Cartesian shape before its kind is decided and its arrays are built.

#include "function/RelationsAndNotations.h"

#include "core/NumberText.h"
#include "function/Evaluator.h"
#include "function/PostfixConversion.h"
#include "function/RyAlgebraSystem1.h"

#include <algorithm>
#include <cmath>

namespace
{

bool isRelation(RyOpCode op)
{
    return op == OP_EQUAL || op == OP_GREATER || op == OP_GREATEREQUAL || op == OP_LESS || op == OP_LESSEQUAL;
}

// How often each code occurs in an array.
struct OpCounts {
    explicit OpCounts(const RyExecArray& array)
    {
        for (const RyExec& exec : array.execs)
            if (exec.op >= 0 && exec.op < RyOpCodeCount)
                ++counts[exec.op];
    }
    bool has(RyOpCode op) const { return counts[op] > 0; }

    int counts[RyOpCodeCount] = {};
};

void rename(RyExecArray& array, RyOpCode from, RyOpCode to)
{
    for (RyExec& exec : array.execs)
        if (exec.op == from)
            exec = RyExec(to, 0);
}

// What a modulus written before a cis may hold: numbers and constants joined
// by products and quotients.
bool isModulusMember(RyOpCode op)
{
    switch (op) {
    case OP_NUMBER:
    case OP_MULTIPLY:
    case OP_DIVIDE:
    case OP_A:
    case OP_B:
    case OP_C:
    case OP_D:
    case OP_M:
    case OP_K:
        return true;
    default:
        return false;
    }
}

// Whether a factor that starts right after `op` may be taken out of the
// expression on its own: the start of a sum, bracket, relation or list, or a
// product whose other factors stay in front (products commute). After a
// quotient or a power it may not: in pi/2*(cis(θ)) the 2 divides.
bool startsFactor(RyOpCode op)
{
    switch (op) {
    case OP_MULTIPLY:
    case OP_OPEN:
    case OP_OPEN2:
    case OP_ADD:
    case OP_SUBTRACT:
    case OP_SIGN:
    case OP_COMMA:
    case OP_SEPARATOR:
    case OP_EQUAL:
    case OP_GREATER:
    case OP_GREATEREQUAL:
    case OP_LESS:
    case OP_LESSEQUAL:
    case OP_NOTEQUAL:
        return true;
    default:
        return false;
    }
}

// Removes brackets that hold nothing but the call abs(...) at `absAt`, so
// that the magnitude stands alone on its side: the execute form writes
// |z-1|=2 as (abs(z-1))=2.
void unwrapMagnitude(const RyAlgebraSystem1& algebra, QString& text, int absAt)
{
    const int open = absAt + 3;
    while (absAt > 0 && text.at(absAt - 1) == QLatin1Char('(')) {
        const int close = algebra._findmatchingbracket(text, open);
        if (close < 0 || algebra._findmatchingbracket(text, absAt - 1) != close + 1)
            return;
        text.remove(close + 1, 1);
        text.remove(absAt - 1, 1);
        --absAt;
    }
}

bool isRelationCharacter(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar(0x2264)
        || c == QChar(0x2265);
}

// A chain whose middle is the magnitude, as the circles of its two links
// joined: 2<=abs(z-i)<=3 becomes 4<=(x-(0))^(2)+(y-(1))^(2)<=9. False for
// any other text, or when the library converts either link to another circle.
bool convertMagnitudeChain(RyAlgebraSystem1& algebra, const QString& chain, QString& converted)
{
    // The relation operators outside brackets, "<=" as one.
    QVector<QPair<int, int>> operators; // [first, end)
    int depth = 0;
    for (int i = 0; i < chain.size(); ++i) {
        const QChar c = chain.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && isRelationCharacter(c)) {
            if (!operators.isEmpty() && operators.last().second == i)
                operators.last().second = i + 1;
            else
                operators.append({ i, i + 1 });
        }
    }
    if (operators.size() != 2)
        return false;
    const int middleStart = operators.at(0).second;
    const QString middle = chain.mid(middleStart, operators.at(1).first - middleStart);
    if (!middle.startsWith(QLatin1String("abs("))
        || algebra._findmatchingbracket(middle, 3) != middle.size() - 1)
        return false;
    QString lower, upper; // A² rel circle, circle rel B²
    if (!algebra.ConvertZMagnitude(chain.left(operators.at(1).first), lower)
        || !algebra.ConvertZMagnitude(chain.mid(middleStart), upper))
        return false;
    int circleEnd = 0;
    while (circleEnd < upper.size() && !isRelationCharacter(upper.at(circleEnd)))
        ++circleEnd;
    if (circleEnd == 0 || !lower.endsWith(upper.left(circleEnd)))
        return false;
    converted = lower + upper.mid(circleEnd);
    return true;
}

// Whether an execute text holds at most one modulus of an expression in z
// and, outside it, neither z nor x nor y (of the names only exp holds one of
// those letters).
bool holdsOneModulusAlone(const RyAlgebraSystem1& algebra, const QString& text)
{
    QString rest = text;
    int moduli = 0;
    for (int at = rest.indexOf(QLatin1String("abs(")); at >= 0;
         at = rest.indexOf(QLatin1String("abs("), at)) {
        const int close = algebra._findmatchingbracket(rest, at + 3);
        if (close < 0)
            return true; // for the reading that reports it
        if (rest.mid(at, close - at + 1).contains(QLatin1Char('z'))) {
            ++moduli;
            rest.remove(at, close - at + 1);
        } else {
            at = close;
        }
    }
    rest.remove(QLatin1String("exp"));
    return moduli <= 1 && !rest.contains(QLatin1Char('z')) && !rest.contains(QLatin1Char('x'))
        && !rest.contains(QLatin1Char('y'));
}

} // namespace

bool ReplaceZMagnitude(RyAlgebraSystem1& algebra, QString& text)
{
    const int absAt = text.indexOf(QLatin1String("abs("));
    if (absAt < 0)
        return false; // nothing for the library to do
    QString relation = text;
    unwrapMagnitude(algebra, relation, absAt);
    relation = ToLibraryNotation(relation);
    QString converted;
    if (!algebra.ConvertZMagnitude(relation, converted)
        && !convertMagnitudeChain(algebra, relation, converted))
        return false;
    // A z on the other side would stand beside x and y: a surface.
    if (converted.contains(QLatin1Char('z')))
        return false;
    text = FromLibraryNotation(converted);
    return true;
}

bool ReplaceZModuliInPlane(RyAlgebraSystem1& algebra, QString& text)
{
    QString relation = ToLibraryNotation(text);
    bool any = false;
    for (int at = relation.indexOf(QLatin1String("abs(")); at >= 0;
         at = relation.indexOf(QLatin1String("abs("), at + 1)) {
        const int open = at + 3;
        const int close = algebra._findmatchingbracket(relation, open);
        if (close < 0)
            return false;
        const QString inside = relation.mid(open + 1, close - open - 1);
        if (!inside.contains(QLatin1Char('z')))
            continue;
        QString modulus;
        if (!algebra.ModulusInPlane(inside, modulus))
            return false;
        relation.replace(at, close - at + 1, QLatin1Char('(') + modulus + QLatin1Char(')'));
        any = true;
    }
    // With x and y beside it, z would make a surface of the entry.
    if (!any || relation.contains(QLatin1Char('z')))
        return false;
    text = FromLibraryNotation(relation);
    return true;
}

bool RewriteModuliOfZ(RyAlgebraSystem1& algebra, QString& text)
{
    // A modulus alone is a circle or a polar curve in its own right; moduli
    // among more of z, x or y are the relation z = x + iy makes of them, and
    // so is a modulus that gives no circle.
    if (!holdsOneModulusAlone(algebra, text) && ReplaceZModuliInPlane(algebra, text))
        return true;
    text.replace(QLatin1String("abs(z)"), QLatin1String("r"));
    return ReplaceZMagnitude(algebra, text) || ReplaceZModuliInPlane(algebra, text);
}

int CountRelationSigns(const RyExecArray& array)
{
    int count = 0;
    for (const RyExec& exec : array.execs)
        if (isRelation(exec.op))
            ++count;
    return count;
}

void AddRelationship(RyExecArray& array)
{
    if (CountRelationSigns(array) > 0)
        return;
    const OpCounts n(array);
    const bool x = n.has(OP_X), y = n.has(OP_Y), theta = n.has(OP_THETA), phi = n.has(OP_PHI);
    const bool r = n.has(OP_R), i = n.has(OP_I), cis = n.has(OP_CIS);

    RyOpCode dependent = OP_END;
    if (!x && !y && !theta && !phi && !r && !i && !cis)
        dependent = OP_Y; // a constant
    else if (x && !y && !theta && !phi && !r && !i && !cis)
        dependent = OP_Y;
    else if (y && !x && !theta && !phi && !r && !i && !cis)
        dependent = OP_X;
    else if ((theta || phi) && !x && !y && !r && !i && !cis)
        dependent = OP_R;
    else if (r && !x && !y && !theta && !i && !cis)
        dependent = OP_THETA;
    else if (i && !x && !y && !theta && !phi && !r && !cis)
        dependent = OP_Z;
    else if (cis && !x && !y && !theta && !phi && !r && !i)
        dependent = OP_Z;
    if (dependent == OP_END)
        return;
    array.InsertExec(OP_EQUAL, 0);
    array.InsertExec(dependent, 0);
}

RyFunctionType ConvertToCartesianForProcessing(
    RyExecArray& array, RyFunctionComponents& flags, bool in3D, bool coordinateOfCurve)
{
    const OpCounts n(array);
    // "y = 2" among a curve's coordinates: its letter alone on the left, a
    // constant right of the sign, read as a coordinate in t that has the
    // same value for every t.
    const auto constantCoordinate = [&array] {
        const QVector<RyExec>& execs = array.execs;
        if (execs.size() < 3 || execs.at(1).op != OP_EQUAL)
            return false;
        const RyOpCode letter = execs.at(0).op;
        if (letter != OP_X && letter != OP_Y && letter != OP_Z)
            return false;
        return std::none_of(execs.cbegin() + 2, execs.cend(), [](const RyExec& exec) {
            return exec.op == OP_X || exec.op == OP_Y || exec.op == OP_Z || exec.op == OP_R || exec.op == OP_T
                || exec.op == OP_THETA || exec.op == OP_PHI || isRelation(exec.op);
        });
    };
    const bool x = n.has(OP_X), y = n.has(OP_Y), z = n.has(OP_Z), r = n.has(OP_R);
    const bool t = n.has(OP_T) || (coordinateOfCurve && constantCoordinate());
    const bool theta = n.has(OP_THETA), phi = n.has(OP_PHI), cis = n.has(OP_CIS), slope = n.has(OP_S);

    // On a 3D page r and θ are spherical coordinates, θ about the z axis: an
    // entry of θ alone, or one solved for θ, is a set of half-planes about
    // that axis (θ = π/4), which no surface of the page draws; read on as a
    // radius of θ and φ it would be a sphere (of radius π/4).
    const bool solvedForTheta
        = array.execs.size() >= 2 && array.execs.at(0).op == OP_THETA && isRelation(array.execs.at(1).op);
    if ((r || theta) && !x && !y && !t && !phi && in3D && (!r || solvedForTheta)) {
        flags.typed = flags.unclassified = true;
    } else if ((r || theta) && !x && !y && !t && !phi) {
        flags.polar = true;
        rename(array, OP_R, OP_Y);
        rename(array, OP_THETA, OP_X);
    } else if (r && phi && !x && !y && !t) {
        flags.typed = flags.surface = flags.polar = true;
        rename(array, OP_R, OP_Z);
        rename(array, OP_THETA, OP_X);
        rename(array, OP_PHI, OP_Y);
    } else if (x && t && !y && !r && !theta && !phi) {
        flags.parametricX = flags.typed = true;
        rename(array, OP_X, OP_Y);
        rename(array, OP_T, OP_X);
    } else if (y && t && !x && !r && !theta && !phi) {
        flags.parametricY = flags.typed = true;
        rename(array, OP_T, OP_X);
    } else if (z && t && !x && !r && !theta && !phi) {
        flags.parametricZ = flags.typed = true;
        rename(array, OP_Z, OP_Y);
        rename(array, OP_T, OP_X);
    } else if (z && (x || y || in3D)) {
        flags.typed = flags.surface = true;
    } else if (z && !x && !y && !r && !t && !theta && !phi) {
        flags.typed = flags.complex = true;
        if (cis)
            flags.polar = true;
        rename(array, OP_Z, OP_Y);
    } else if ((x || y || slope) && !r && !t && !theta && !phi) {
        // Already Cartesian; a slope alone is a constant slope field
        // (dy/dx = 2).
    } else if (y && theta && !x && !r && !t && !phi && !slope) {
        // y = f(θ), a function of θ as a trigonometry book graphs it, with
        // θ along the horizontal axis: y = f(x).
        rename(array, OP_THETA, OP_X);
    } else {
        flags.typed = flags.unclassified = true;
    }
    return flags.GetType();
}

void RemoveRelationshipandLoadSideExecs(RyExecArray& array, RyOpCode& sideRelation, RyExecArray& leftSide,
    RyExecArray& rightSide, QString& leftText, QString& rightText)
{
    int divide = -1;
    for (int i = 0; i < array.execs.size(); ++i) {
        RyExec& exec = array.execs[i];
        if (!isRelation(exec.op))
            continue;
        sideRelation = exec.op;
        exec = RyExec(OP_EQUAL, 0);
        divide = i;
    }

    leftSide.Reset();
    if (divide > 0)
        leftSide.execs = array.execs.mid(0, divide);
    leftText = leftSide.GetExecuteString();
    RawExec2FunctionExec(leftSide, false);

    rightSide.Reset();
    rightSide.execs = array.execs.mid(divide + 1);
    rightText = rightSide.GetExecuteString();
    RawExec2FunctionExec(rightSide, false);
}

void ResetRelationship(RyExecArray& array, RyOpCode sideRelation)
{
    for (RyExec& exec : array.execs) {
        if (exec.op == OP_EQUAL) {
            exec = RyExec(sideRelation, 0);
            return;
        }
    }
}

void ConvertCisToCartesian(RyExecArray& array, const RyAngleFactor& angleUnit, const RyConstantSet* constants)
{
    // The angle is evaluated in the plane's unit and wanted in radians.
    const double unitsPerRadian = angleUnit.unitsPerRadian;
    QVector<RyExec>& execs = array.execs;

    int from = 0; // a cis that cannot be converted is passed over
    for (;;) {
        int g = -1;
        for (int i = from; i < execs.size(); ++i) {
            if (execs.at(i).op == OP_CIS) {
                g = i;
                break;
            }
        }
        if (g < 0)
            break;
        from = g + 1;

        // The angle: the bracket group after the name.
        if (g + 1 >= execs.size() || !IsOpeningBracket(execs.at(g + 1).op))
            continue;
        const int e = ClosingBracket(execs, g + 1);
        if (e < 0)
            continue;
        RyExecArray angle = array.Mid(g + 1, e);
        RawExec2FunctionExec(angle, false);
        const double value
            = EvaluatePostfix(angle, 0, SoftUndefinedNumber, angleUnit.radiansPerUnit, constants);
        if (!HasValue(value))
            continue;
        const double radians = value / unitsPerRadian;
        const double c = std::cos(radians), s = std::sin(radians);

        // The stretch replaced: the call, with the brackets the execute form
        // puts around it when they are there, and a modulus written before
        // those as a factor.
        int first = g, last = e;
        RyExecArray modulus;
        const bool wrapped = g >= 1 && IsOpeningBracket(execs.at(g - 1).op) && e + 1 < execs.size()
            && IsClosingBracket(execs.at(e + 1).op);
        if (wrapped) {
            first = g - 1;
            last = e + 1;
            if (g >= 3 && execs.at(g - 2).op == OP_MULTIPLY && isModulusMember(execs.at(g - 3).op)) {
                int start = g - 3;
                while (start > 0 && isModulusMember(execs.at(start - 1).op))
                    --start;
                while (start <= g - 3 && execs.at(start).op == OP_MULTIPLY)
                    ++start;
                const bool standsAlone = start == 0 || startsFactor(execs.at(start - 1).op);
                if (start <= g - 3 && execs.at(start).op != OP_DIVIDE && standsAlone) {
                    modulus = array.Mid(start, g - 3);
                    first = start;
                }
            }
        }
        if (modulus.count() == 0)
            modulus.AddExec(OP_NUMBER, 1);

        RyExecArray cartesian;
        cartesian.AddExec(OP_OPEN);
        cartesian.execs += modulus.execs;
        cartesian.AddExec(OP_MULTIPLY);
        cartesian.AddExec(OP_NUMBER, c);
        cartesian.AddExec(OP_ADD);
        cartesian.execs += modulus.execs;
        cartesian.AddExec(OP_MULTIPLY);
        cartesian.AddExec(OP_NUMBER, s);
        cartesian.AddExec(OP_MULTIPLY);
        cartesian.AddExec(OP_I);
        cartesian.AddExec(OP_CLOSE);
        array.Replace(first, last, cartesian);
        from = first + cartesian.count();
    }
}
