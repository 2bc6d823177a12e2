// The compile of a function line: from the typed entry to its kind, its
// postfix arrays, side and denominator arrays, relation and domain. Every
// paint of a page recompiles every function, almost always from unchanged
// inputs: the results of the last compile are kept with what it read and put
// back while none of that changes, and the algebra library's answers come
// from the front end's memory of whole command groups.
//
// How a typed entry is read, stage by stage. Every stage gives one reading
// or refuses; a refused entry is not drawn (isValid is false), and its text
// is kept as typed. A number field reads its text as the entry y=<text>
// would, through the same stages, so the two never differ.
//
//   stage                    file                                how it refuses
//   ----------------------   ---------------------------------   --------------------------------
//   parts of the entry       function/RyFunction5Dissect.cpp     splits the expression from its
//   (DissectEntered)                                             domain part, points and vectors;
//                                                                a part sign inside brackets or a
//                                                                bracket group of no known form
//                                                                leaves nothing to draw
//   structure of the text    equation/RyEquation6.cpp,           a sign without one reading (a
//   (raised digits, "÷" and  equation/RyETokenListDivisionSigns  slash or "÷" without operands,
//   the spaced slash,        .cpp, equation/RyETokenList         "1 / 2x", "x²2") stays a raw
//   fractions, powers,       Fractions.cpp, equation/            token
//   function arguments,      RaisedPowers.h
//   mixed numerals)
//   function names           equation/FunctionNames.h            one table: which names are
//                                                                functions, their inverses, and
//                                                                where a power raises the value;
//                                                                any other name is letters
//   execute text             equation/LinearForms.cpp            RyExecuteText::whole is false
//   (ExecuteTextOf)                                              where numbers stand side by side
//                                                                ("2 3", "x^2 1/2"); writes a raw
//                                                                sign as "÷" and an inverse that
//                                                                does not exist as name⁻¹, which
//                                                                no later stage reads
//   instructions             function/ExecuteTextTokenizer.cpp   RyRawReading::whole is false when
//   (String2RawExec)                                             the parse's answer was, or
//                                                                anything was not read or stands
//                                                                out of place ("**", "1..2");
//                                                                every caller gets the answer
//                                                                with the instructions
//   the compile              function/RyFunction5Compile.cpp,    relations, chains, the f(x)
//   (RegenerateExecs)        function/RelationsAndNotations.cpp  notation and the algebra program;
//                                                                letters no entry of the kind
//                                                                reads, a relation of a kind that
//                                                                cannot trace it: not drawn
//   evaluation order         function/PostfixConversion.cpp      an expression deeper than the
//   (RawExec2FunctionExec)                                       value stack is undefined
//   domain                   function/RyFunction5Domain.cpp,     a domain part not read whole: the
//   (String2Domain)          function/DomainReading.cpp          entry is not drawn
//   values                   function/Evaluator.h                UndefinedNumber wherever a step
//   (EvaluatePostfix)                                            has no real value; nothing made
//                                                                of it has one
//   number fields            function/TypedNumberReader.cpp      refused with a mark where the
//   (ReadTypedNumber)                                            entry y=<text> is not drawn

#include "function/RyFunction5.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "equation/NamedFunction.h"
#include "equation/RyEquation6.h"
#include "function/ComplexEquation.h"
#include "function/PrintedNotations.h"
#include "function/RelationsAndNotations.h"
#include "function/RyAlgebraSystem1.h"
#include "function/RyCompileResults.h"
#include "function/RyMathomaticSession.h"
#include "function/RyPointListFactor.h"

#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace
{

// The parts of a parametric entry as they are compiled; off unless enabled
// ("ry.function.compile.debug=true").
Q_LOGGING_CATEGORY(compileLog, "ry.function.compile", QtWarningMsg)

const QChar Theta(0x03B8);
// Plus-minus signs of one expression that are read, one array per choice
// of their signs.
constexpr int MostSignPlaceholders = 3;

// A number that survives the trip through text: every significant digit,
// a decimal point whatever the locale (the algebra library reads nothing
// else) and no exponent (which neither the tokenizer nor the library reads).
void appendNumber(QString& text, double value)
{
    if (!std::isfinite(value))
        value = UndefinedNumber;
    text += QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// An infix array as text that the tokenizer reads back into the same
// instructions and that the algebra library reads too. With `libraryUnit`
// the imaginary unit is written as the library's i#.
QString compileText(const RyExecArray& array, bool libraryUnit = false)
{
    QString text;
    RyOpCode previous = OP_END;
    for (const RyExec& exec : array.execs) {
        switch (exec.op) {
        case OP_NUMBER:
            // "x--2" would not read back as a difference.
            if (exec.value < 0 && previous == OP_SUBTRACT) {
                text += QLatin1Char('(');
                appendNumber(text, exec.value);
                text += QLatin1Char(')');
            } else
                appendNumber(text, exec.value);
            break;
        case OP_I:
            text += libraryUnit ? QLatin1String("i#") : QLatin1String("i");
            break;
        // Symbols whose usual written form the tokenizer does not read back.
        case OP_THETA:
            text += Theta;
            break;
        case OP_PHI:
            text += QChar(0x03C6);
            break;
        case OP_GREATEREQUAL:
            text += QChar(0x2265);
            break;
        case OP_LESSEQUAL:
            text += QChar(0x2264);
            break;
        case OP_NOTEQUAL:
            text += QChar(0x2260);
            break;
        default:
            text += exec.ReportOp();
            break;
        }
        previous = exec.op;
    }
    return text;
}

// The text after the first "=", or the whole text.
QString afterFirstEqual(const QString& text)
{
    const int at = text.indexOf(QLatin1Char('='));
    return at < 0 ? text : text.mid(at + 1);
}

// Whether the library can read the whole text: it stops at the first
// character above U+00FF.
bool isLatin1(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

bool anyParametric(const RyFunctionComponents& c)
{
    return c.parametricX || c.parametricY || c.parametricZ;
}

// Whether y and φ read the evaluator's first argument: in x = f(y) the
// independent variable is y.
bool readsSecondAsFirst(const RyFunctionComponents& c)
{
    return c.typed && c.inverse && !c.unclassified;
}

// The kind of surface an axis-named form gives on a 3D page is no use to a
// parametric curve, whose parts are renamed y = f(x) for processing.
bool surfacesAllowed(const RyFunctionComponents& c, bool in3D)
{
    return in3D && !anyParametric(c);
}

// Instructions that may stand right after an exponent without becoming part
// of it in the library's reading.
bool followsAnOperand(RyOpCode op)
{
    return op == OP_ADD || op == OP_SUBTRACT || op == OP_MULTIPLY || op == OP_POWER || op == OP_CLOSE;
}

// Instructions that make no quotient: numbers and letters, sums and
// products, brackets, and functions whose value is no quotient.
// clang-format off
constexpr RyOpCode NoQuotient[] = {
    OP_X, OP_Y, OP_Z, OP_R, OP_T, OP_THETA, OP_PHI, OP_S, OP_A, OP_B, OP_C, OP_D, OP_M, OP_K, OP_PI, OP_E,
    OP_NUMBER, OP_ADD, OP_SUBTRACT, OP_MULTIPLY, OP_OPEN, OP_CLOSE,
    OP_SIN, OP_COS, OP_SINH, OP_COSH, OP_ASIN, OP_ACOS, OP_ATAN, OP_ABS, OP_GINT, OP_SGN, OP_LN, OP_LOG,
};
// clang-format on

// Whether the algebra library can find a denominator in x or y in an infix
// array: only where it has a division, a power whose exponent is not a whole
// number of at least 0 (x^-1 is 1/x), or a function whose value is a
// quotient (tan, sec, e^-x, a logarithm to a base ...). Every instruction
// not known to make no quotient counts as a possible one, so that skipping
// the question never changes a result.
bool mayHaveDenominator(const QVector<RyExec>& infix)
{
    for (int i = 0; i < infix.size(); ++i) {
        const RyOpCode op = infix[i].op;
        if (std::find(std::begin(NoQuotient), std::end(NoQuotient), op) != std::end(NoQuotient))
            continue;
        if (op != OP_POWER)
            return true;
        // A whole exponent of at least 0, alone or in brackets (^2, ^(2)),
        // and then an operation or the end.
        const bool bracketed = i + 1 < infix.size() && infix[i + 1].op == OP_OPEN;
        const int number = i + (bracketed ? 2 : 1);
        if (number >= infix.size() || infix[number].op != OP_NUMBER)
            return true;
        const double exponent = infix[number].value;
        if (!(exponent >= 0) || std::floor(exponent) != exponent)
            return true;
        const int last = bracketed ? number + 1 : number; // the exponent's last instruction
        if (bracketed && (last >= infix.size() || infix[last].op != OP_CLOSE))
            return true;
        if (last + 1 < infix.size() && !followsAnOperand(infix[last + 1].op))
            return true;
        i = last;
    }
    return false;
}

// Letters and names that have a value only in entries of another kind: s
// the slope of a slope field, i the imaginary unit and cis of a complex
// locus, z, r and t, which the kinds that read them rename, and the f of
// the notation f(x). The evaluator passes over them or reads them as x, so
// an expression that still holds one once its kind has renamed its
// variables would be drawn as another function: csc(x), which no function
// is named, as the product c*s*c*x, worth 0, cis(x) as x, and the slope
// field y' = t³ as nothing at all.
constexpr RyOpCode LettersOfOtherKinds[] = { OP_Z, OP_R, OP_T, OP_S, OP_I, OP_F, OP_CIS };
bool holdsLetterWithoutValue(const QVector<RyExec>& execs)
{
    return std::any_of(execs.cbegin(), execs.cend(), [](const RyExec& exec) {
        return std::find(std::begin(LettersOfOtherKinds), std::end(LettersOfOtherKinds), exec.op)
            != std::end(LettersOfOtherKinds);
    });
}

// Whether an expression holds "≠": read as a domain part alone (y = 1/x;
// x ≠ 0). A curve or relation with it is the plane without a set, which the
// program draws nowhere; its sides traced as "=" would be another set.
bool holdsNotEqualSign(const QVector<RyExec>& execs)
{
    return std::any_of(
        execs.cbegin(), execs.cend(), [](const RyExec& exec) { return exec.op == OP_NOTEQUAL; });
}

// The plus-minus placeholders of an infix array.
int signPlaceholders(const RyExecArray& array)
{
    return int(std::count_if(
        array.execs.cbegin(), array.execs.cend(), [](const RyExec& exec) { return exec.op == OP_SIGN; }));
}

// The postfix arrays of an infix array with plus-minus placeholders: one per
// choice of signs, the first placeholder's sign changing fastest.
QVector<RyExecArray> arraysOfSignChoices(const RyExecArray& array, bool secondAsFirst)
{
    const int placeholders = signPlaceholders(array);
    QVector<RyExecArray> arrays;
    for (int choice = 0; choice < (1 << placeholders); ++choice) {
        RyExecArray signs = array;
        int placeholder = 0;
        for (RyExec& exec : signs.execs) {
            if (exec.op == OP_SIGN) {
                exec = RyExec(OP_NUMBER, (choice >> placeholder) & 1 ? -1 : 1);
                ++placeholder;
            }
        }
        RyFunction5::RawExec2FunctionExec(signs, secondAsFirst);
        arrays.append(signs);
    }
    return arrays;
}

// Kind flags that no implicit relation of x and y has.
bool anyFlagBeyondTheExplicit(const RyFunctionComponents& c)
{
    return c.polar || anyParametric(c) || c.points || c.complex || c.slopeField || c.surface || c.surfaceX
        || c.surfaceY;
}

// The kinds whose sides the page's region shading tests: the curves of the
// plane and the implicit relations.
bool sidesAreTested(RyFunctionType kind)
{
    return kind == FT_CARTESIAN || kind == FT_INVERSE || kind == FT_POLAR || kind == FT_INVERSEPOLAR
        || kind == FT_RELATION;
}

// The kinds whose links a chain of inequalities is drawn with: curves and
// surfaces sampled from their own arrays, one or more per link. An implicit
// relation is traced from its one pair of sides.
bool chainsAsItsKind(RyFunctionType kind)
{
    return (sidesAreTested(kind) && kind != FT_RELATION) || kind == FT_SURFACE || kind == FT_SURFACEX
        || kind == FT_SURFACEY;
}

// The variables of the plane's, space's and parametric entries.
constexpr RyOpCode Variables[] = { OP_X, OP_Y, OP_Z, OP_R, OP_T, OP_THETA, OP_PHI };

bool isVariable(const RyExec& exec)
{
    return std::find(std::begin(Variables), std::end(Variables), exec.op) != std::end(Variables);
}

// The variable a side of a relation is when it is one letter alone, else
// OP_END.
RyOpCode loneVariable(const QVector<RyExec>& side)
{
    if (side.size() != 1 || !isVariable(side.first()))
        return OP_END;
    return side.first().op;
}

// The same inequality read from right to left: a < b is b > a.
RyOpCode reversedInequality(RyOpCode op)
{
    switch (op) {
    case OP_LESS:
        return OP_GREATER;
    case OP_LESSEQUAL:
        return OP_GREATEREQUAL;
    case OP_GREATER:
        return OP_LESS;
    case OP_GREATEREQUAL:
        return OP_LESSEQUAL;
    default:
        return op;
    }
}

// Whether the raw instructions of a point part are one point or vector,
// (a, b), (a, b, c) or <a, b>, each of its coordinates read whole and a
// number: a variable there has no value, and the point would be drawn
// wherever the reader of its text leaves it.
bool isOnePoint(const RyExecArray& raw, const RyRawReading& reading)
{
    const int count = raw.count();
    if (!reading.whole || !reading.list || count < 2 || holdsLetterWithoutValue(raw.execs)
        || std::any_of(raw.execs.cbegin(), raw.execs.cend(), isVariable))
        return false;
    const RyOpCode first = raw.execs.first().op;
    const RyOpCode last = raw.execs.last().op;
    if ((first != OP_OPEN && first != OP_LESS) || (last != OP_CLOSE && last != OP_GREATER))
        return false;
    // No bracket closes before the end: "(1,2)(3)" is no point.
    int depth = 0;
    for (int i = 1; i < count - 1; ++i) {
        const RyOpCode op = raw.execs.at(i).op;
        depth += op == OP_OPEN ? 1 : op == OP_CLOSE ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return true;
}

bool isVectorPart(const RyFunctionComponent& part)
{
    return part.type == FC_VECTOR || part.type == FC_VECTOR3D;
}

// Whether a product sign ("*", and "×" or "·" as typed) stands beside a
// vector of a list of points and vectors: the cross product of ⟨5, −6, 4⟩ ×
// ⟨−1, 0, 4⟩, or the number a dot product is, which the list would draw as
// its two arrows head to tail, their sum.
bool productOfVector(const QVector<RyFunctionComponent>& parts)
{
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).type != FC_OPERATOR || parts.at(i).text != QLatin1String("*"))
            continue;
        if ((i > 0 && isVectorPart(parts.at(i - 1)))
            || (i + 1 < parts.size() && isVectorPart(parts.at(i + 1))))
            return true;
    }
    return false;
}

// Keeps the part of `array` in `range` (a logarithm's argument, a divisor)
// in `parts`, whose zeros are candidate poles (and, for a divisor, holes),
// each once: a divisor as it stands in the expression, whose zeros stay
// where the library's denominator cancels them ((x + 1)((x - 1)/(x - 1))
// has no value at 1). With `applied` the part is what those postfix
// instructions make of the range: the cosine of tan's argument, or the
// argument of arctanh less 1.
void keepPartWithZeros(const RyExecArray& array, const QPair<int, int>& range, QVector<RyExecArray>& parts,
    std::initializer_list<RyExec> applied = {})
{
    RyExecArray whole = array.Mid(range.first, range.second);
    if (whole.count() > 0)
        for (const RyExec& exec : applied)
            whole.AddExec(exec.op, exec.value);
    // The part reaches 0 where one of its factors does: a power where its
    // base does (x^100 at 0, where its values underflow about 0 and change
    // no sign), a product where a factor does, a part in bars where what they
    // hold does; those are kept. An exponential reaches 0 nowhere.
    for (const QPair<int, int>& factor : RyPreparedExec::FactorsWithZeros(whole.execs)) {
        const RyExecArray part = whole.Mid(factor.first, factor.second);
        // A part of numbers alone (the ln 2 of a base the algebra wrote
        // out, the 2 of x/2) is the same at every x: it has no zero to find.
        const bool varies = std::any_of(part.execs.cbegin(), part.execs.cend(), [](const RyExec& exec) {
            return exec.op == OP_X || exec.op == OP_Y || exec.op == OP_T || exec.op == OP_THETA
                || exec.op == OP_PHI || ConstantIndex(exec.op) >= 0;
        });
        const bool known = std::any_of(parts.cbegin(), parts.cend(),
            [&part](const RyExecArray& other) { return other.execs == part.execs; });
        if (varies && !known)
            parts.append(part);
    }
}

// Every modulus of a complex number in an execute text, |2 + 3i| written
// abs(2+3*i), becomes its value in brackets: a real number, which every kind
// of entry reads (|z| = |2 + 3i| is the circle of radius √13, as |z| = √13
// is). A modulus that holds a variable, or no imaginary unit, stays.
void replaceModuliOfNumbers(QString& text, const RyComplexScope& scope)
{
    const QLatin1String call("abs(");
    for (int at = text.indexOf(call); at >= 0; at = text.indexOf(call, at + 1)) {
        const int open = at + call.size() - 1;
        int close = open;
        for (int depth = 0; close < text.size(); ++close) {
            depth += text.at(close) == QLatin1Char('(') ? 1 : text.at(close) == QLatin1Char(')') ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (close >= text.size())
            return;
        RyExecArray raw;
        const RyExecuteText content = RyExecuteText::written(text.mid(open + 1, close - open - 1));
        if (!String2RawExec(content, raw).expression())
            continue;
        const bool complexNumber
            = std::any_of(raw.execs.cbegin(), raw.execs.cend(), [](const RyExec& e) { return e.op == OP_I; })
            && std::none_of(raw.execs.cbegin(), raw.execs.cend(),
                [](const RyExec& e) { return isVariable(e) || e.op == OP_S || e.op == OP_F; });
        RyComplex value;
        if (!complexNumber || !EvaluateComplexInfix(raw.execs, RyComplex(0, 0), scope, value))
            continue;
        QString modulus(QLatin1Char('('));
        appendNumber(modulus, std::abs(value));
        modulus += QLatin1Char(')');
        text.replace(at, close - at + 1, modulus);
    }
}

// Whether an answer of the algebra library holds `word` as a name of its
// own (i# not as the end of pi#).
bool holdsLibraryWord(const QString& answer, QLatin1String word)
{
    for (int at = answer.indexOf(word); at >= 0; at = answer.indexOf(word, at + 1)) {
        const int end = at + word.size();
        if ((at == 0 || !RyMathomaticSession::isIdentifierCharacter(answer.at(at - 1)))
            && (end == answer.size() || !RyMathomaticSession::isIdentifierCharacter(answer.at(end))))
            return true;
    }
    return false;
}

// Whether an answer holds the library's imaginary unit: a root that is no
// real number.
bool holdsLibraryImaginaryUnit(const QString& answer)
{
    return holdsLibraryWord(answer, QLatin1String("i#"));
}

// Whether the instructions read a variable of the plane or of a curve.
bool readsAVariable(const QVector<RyExec>& execs)
{
    return std::any_of(execs.cbegin(), execs.cend(), [](const RyExec& exec) {
        return exec.op == OP_X || exec.op == OP_Y || exec.op == OP_Z || exec.op == OP_R || exec.op == OP_T
            || exec.op == OP_THETA || exec.op == OP_PHI || exec.op == OP_S;
    });
}

// The relation `text` solved for its leading variable (s, z, y, then x) by
// the algebra library where the classifier found the entry explicit in none
// (`components` of no kind): `text` becomes the answer and
// `factorDividedOut` a factor the solving divided out. True when `text` is
// the library's answer.
bool solveForLeadingVariable(QString& text, const RyFunctionComponents& components, RyOpCode sideRelation,
    bool in3D, QString& factorDividedOut, QString& tracedWholeAnswer)
{
    bool solved = false;
    const QString unsolved = text;
    if (components.GetType() == FT_NONE && isLatin1(text)) {
        for (const char* variable : { "s", "z", "y", "x" }) {
            QString answer;
            solved = CAS.Solve(text, QLatin1String(variable), answer);
            // An inequality whose sides are equal at no real place (the
            // library's roots are complex: x² - 4x > -6, -2x² - 18 > 0) holds
            // everywhere or nowhere on each side of the places where a side
            // has no value: its sides are compared where they are drawn, as
            // an unsolved relation's are, rather than along lines of no value.
            if (solved && sideRelation != OP_EQUAL && holdsLibraryImaginaryUnit(answer)) {
                solved = false;
                break;
            }
            if (solved) {
                if (variable[0] != 's' && sideRelation == OP_EQUAL)
                    CAS.FactorDividedOut(text, QLatin1String(variable), answer, factorDividedOut);
                text = answer;
                break;
            }
        }
    }
    // In the plane such a relation is traced whole, as one the library does
    // not solve: its explicit form would leave that set out (x = 0 of
    // x y - x = 0). A polar entry has no such tracing and keeps its form.
    if (!factorDividedOut.isEmpty() && !in3D && !anyFlagBeyondTheExplicit(components)) {
        solved = false;
        tracedWholeAnswer = text;
        text = unsolved;
        factorDividedOut.clear();
    }
    return solved;
}

// The parts of every array of an explicit function whose zeros are its
// candidate poles, each once: the arguments of its logarithms and its
// divisors, among them the cosine or sine that tan, sec, cot and cosec
// divide by, and arctanh's argument less 1 and plus 1.
void collectPartsWithZeros(const QVector<RyExecArray>& execArrays,
    QVector<RyExecArray>& logarithmArgumentExecs, QVector<RyExecArray>& divisorExecs)
{
    for (const RyExecArray& array : qAsConst(execArrays)) {
        const RyPreparedExec::OperandParts parts = RyPreparedExec::PartsWithZeros(array.execs);
        for (const auto& argument : parts.logarithmArguments)
            keepPartWithZeros(array, argument, logarithmArgumentExecs);
        for (const auto& divisor : parts.divisors)
            keepPartWithZeros(array, divisor, divisorExecs);
        for (const auto& argument : parts.cosineDivisorArguments)
            keepPartWithZeros(array, argument, divisorExecs, { RyExec(OP_COS, 0) });
        for (const auto& argument : parts.sineDivisorArguments)
            keepPartWithZeros(array, argument, divisorExecs, { RyExec(OP_SIN, 0) });
        // arctanh u is half the logarithm of (1 + u)/(1 - u).
        for (const auto& argument : parts.inverseTanhArguments)
            for (const double end : { 1.0, -1.0 })
                keepPartWithZeros(array, argument, logarithmArgumentExecs,
                    { RyExec(OP_NUMBER, end), RyExec(OP_SUBTRACT, 0) });
    }
}

} // namespace

bool RyFunction5::asksForEveryDenominator = false;

bool RyFunction5::_compileComplex(const RyExecArray& equation)
{
    // An inequality has no points; a chain never reaches here.
    if (sideRelation != OP_EQUAL || CountRelationSigns(equation) != 1)
        return false;
    const int at = int(std::find_if(equation.execs.cbegin(), equation.execs.cend(), [](const RyExec& exec) {
        return exec.op == OP_EQUAL;
    }) - equation.execs.cbegin());
    const QVector<RyExec> left = equation.execs.mid(0, at);
    const QVector<RyExec> right = equation.execs.mid(at + 1);

    const RyComplexScope scope { _angleFactor(), options.constantSet };
    QVector<RyComplexRoots> groups;
    if (ComplexRootGroupsOf(left, right, scope, groups)) {
        // Five arrays a group; the first of each is the one the sampler
        // draws the group's roots from. The constants of the page were read
        // at their present values; a change of one compiles the entry again.
        for (const RyComplexRoots& roots : qAsConst(groups)) {
            const double values[]
                = { roots.n, roots.w.real(), roots.w.imag(), roots.centre.real(), roots.centre.imag() };
            RyExecArray array;
            for (double value : values) {
                array.Reset();
                array.AddExec(OP_NUMBER, value);
                execArrays.append(array);
                array.valid = false;
            }
        }
        return true;
    }
    // z = w where w holds what complex arithmetic does not read here: the
    // library's split, which has no constant to lose.
    RyComplex ignored;
    const bool leftIsZ = left.size() == 1 && left.first().op == OP_Y;
    const bool rightWithoutZ
        = std::none_of(right.cbegin(), right.cend(), [](const RyExec& exec) { return exec.op == OP_Y; });
    if (leftIsZ && rightWithoutZ && !EvaluateComplexInfix(right, 0, scope, ignored))
        return _compileComplexByLibrary(compileText(equation, true));
    return false;
}

bool RyFunction5::_compileComplexByLibrary(const QString& equation)
{
    QString parts[5]; // exponent, right real, right imaginary, left real, left imaginary
    if (!CAS.SimplifyComplex(equation, parts[1], parts[2], parts[3], parts[4], parts[0]))
        return false;
    // Only the first is a curve of its own; the sampler reads the others with it.
    RyExecArray array;
    for (const QString& part : parts) {
        if (!String2RawExec(RyExecuteText::written(FromLibraryNotation(part)), array).expression())
            return false;
        RawExec2FunctionExec(array, false);
        execArrays.append(array);
        array.valid = false;
    }
    return true;
}

bool RyFunction5::_isCurveOfT() const
{
    if (components.CountType(FC_SECOND) == 0)
        return false;
    RyExecArray raw;
    for (const int partType : { FC_FIRST, FC_SECOND, FC_THIRD }) {
        for (int n = 1; n <= components.CountType(partType); ++n) {
            (void)::String2RawExec(components.GetComponent(partType, n).executeText(), raw);
            if (std::any_of(
                    raw.execs.cbegin(), raw.execs.cend(), [](const RyExec& exec) { return exec.op == OP_T; }))
                return true;
        }
    }
    return false;
}

RyExecArray RyFunction5::_compileParametricPart(
    int partType, bool in3D, RyFunctionType kind, bool coordinateOfCurve, int& coordinate, bool& readable)
{
    const RyFunctionComponent part = components.GetComponent(partType, 1);
    qCDebug(compileLog) << (partType == FC_SECOND ? "Parametric 2nd" : "Parametric 3rd") << part.execute;
    const bool hadX = components.parametricX, hadY = components.parametricY, hadZ = components.parametricZ;

    RyExecArray array;
    readable = String2RawExec(part.executeText(), array).expression() && !holdsNotEqualSign(array.execs);
    AddRelationship(array);
    ConvertToCartesianForProcessing(array, components, in3D, coordinateOfCurve);
    coordinate = !hadX && components.parametricX ? 1
        : !hadY && components.parametricY        ? 2
        : !hadZ && components.parametricZ        ? 3
                                                 : 0;
    const int relationAt = ClassifyArray(array, surfacesAllowed(components, in3D), kind);

    RyExecArray expression;
    expression.execs = array.execs.mid(relationAt + 1);
    readable = readable && !holdsLetterWithoutValue(expression.execs);
    RawExec2FunctionExec(expression, readsSecondAsFirst(components));
    expression.valid = false;
    return expression;
}

void RyFunction5::_placeSecondPart(RyExecArray part, int firstCoordinate, int coordinate)
{
    if (firstCoordinate == 1 || coordinate > firstCoordinate) {
        execArrays.append(part);
    } else {
        // It gives an earlier coordinate (x after y or z, y after z), or
        // none: it leads.
        part.valid = true;
        execArrays.insert(0, part);
        if (execArrays.size() > 1)
            execArrays[1].valid = false;
    }
    SetActiveExec(0, true);
}

void RyFunction5::_placeThirdPart(RyExecArray part, bool xGiven, bool yGiven, bool zGiven)
{
    // A two-part entry compiles its missing third part as an empty array,
    // placed by the same rules.
    if (xGiven && yGiven)
        execArrays.append(part); // z(t)
    if (yGiven && zGiven) {
        part.valid = true; // x(t) leads
        execArrays.insert(0, part);
        for (int i = 1; i < execArrays.size(); ++i)
            execArrays[i].valid = false;
    }
    if (zGiven && xGiven)
        execArrays.insert(qMin(1, execArrays.size()), part); // y(t)
    SetActiveExec(0, true);
}

// What one compile read (the entry, the page's view and angle unit, the
// locale, the algebra front end's memory, the constants) and what it left in
// the function. The constant values matter only when the entry uses a
// constant: domain bounds and cis angles are evaluated with them.
struct RyFunction5::CompiledEntry {
    static constexpr int ConstantCount = 6; // a, b, c, d, m, k

    QString entered;
    bool in3D = false;
    int angleSystem = -1; // -1 without a plane
    QChar decimalSign;
    int casGeneration = 0;
    bool readsConstants = false;
    bool hasConstantSet = false;
    double constantValues[ConstantCount] = {};

    RyCompileResults results;
    bool writesStripped = false; // entries without an expression leave options.Stripped
    quint64 serial = 0;
};

namespace
{

double constantValue(const RyConstantSet* set, int index)
{
    const RyConstant* constant = set ? set->constant(index) : nullptr;
    return constant ? constant->value() : UndefinedNumber;
}

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A new compile serial of any function; never 0.
quint64 nextCompileSerial()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace

void RyFunction5::RegenerateExecs(bool in3D)
{
    // Every paint compiles every function again, almost always from the same
    // inputs: then the results of the last compile are put back as they were
    // left, which is what compiling again would give.
    if (m_lastCompile && _sameInputs(*m_lastCompile, in3D)) {
        _restoreCompile(*m_lastCompile);
        compileSerial = m_lastCompile->serial;
        return;
    }
    const int casGeneration = CAS.cacheGeneration();
    const int transportFailures = RyMathomaticSession::instance().transportFailures();
    _compileEntry(in3D);
    // An entry of no kind draws nothing: it is not drawn, as one that does
    // not read.
    const RyFunctionType kind = components.GetType();
    if (kind == FT_NONE || kind == FT_UNCLASSIFIED)
        isValid = false;
    _rememberCompile(in3D, casGeneration, transportFailures);
    compileSerial = m_lastCompile ? m_lastCompile->serial : nextCompileSerial();
}

bool RyFunction5::_sameInputs(const CompiledEntry& entry, bool in3D) const
{
    if (entry.in3D != in3D || entry.angleSystem != (plane ? int(plane->AngleSystem()) : -1)
        || entry.casGeneration != CAS.cacheGeneration() || entry.entered != options.Entered
        || entry.decimalSign != RyLocaleInfo().decimalSign)
        return false;
    if (!entry.readsConstants)
        return true;
    if (entry.hasConstantSet != (options.constantSet != nullptr))
        return false;
    for (int i = 0; i < CompiledEntry::ConstantCount; ++i)
        if (!sameNumber(entry.constantValues[i], constantValue(options.constantSet, i)))
            return false;
    return true;
}

void RyFunction5::_rememberCompile(bool in3D, int casGeneration, int transportFailures)
{
    // Answers the algebra library could not give because it could not be
    // reached are not answers about the entry.
    if (RyMathomaticSession::instance().transportFailures() != transportFailures
        || CAS.cacheGeneration() != casGeneration) {
        m_lastCompile.reset();
        return;
    }
    auto entry = std::make_shared<CompiledEntry>();
    entry->entered = options.Entered;
    entry->in3D = in3D;
    entry->angleSystem = plane ? int(plane->AngleSystem()) : -1;
    entry->decimalSign = RyLocaleInfo().decimalSign;
    entry->casGeneration = casGeneration;
    entry->readsConstants = usesConstant;
    entry->hasConstantSet = options.constantSet != nullptr;
    for (int i = 0; i < CompiledEntry::ConstantCount; ++i)
        entry->constantValues[i] = constantValue(options.constantSet, i);

    VisitCompileResults(entry->results, *this, [](auto& kept, const auto& current) { kept = current; });
    // The function's own vector must stay unshared: activeExec points into it.
    entry->results.execArrays.detach();
    entry->writesStripped = components.CountType(FC_FIRST) > 0;
    entry->serial = nextCompileSerial();
    m_lastCompile = std::move(entry);
}

void RyFunction5::_restoreCompile(const CompiledEntry& entry)
{
    VisitCompileResults(*this, entry.results, [&](auto& current, const auto& kept) {
        using Member = std::decay_t<decltype(current)>;
        if constexpr (std::is_same_v<Member, QVector<RyExecArray>>) {
            // Arrays whose instructions are still the remembered ones keep
            // the form the evaluator prepared from them.
            if (current.size() != kept.size()) {
                current = kept;
                current.detach();
            } else {
                for (int i = 0; i < current.size(); ++i) {
                    RyExecArray& array = current[i];
                    const RyExecArray& remembered = kept.at(i);
                    if (!array.execs.isSharedWith(remembered.execs))
                        array.execs = remembered.execs;
                    array.pointListIndex = remembered.pointListIndex;
                    array.valid = remembered.valid;
                    array.kind = remembered.kind;
                }
            }
        } else if constexpr (std::is_same_v<Member, RyFunctionComponents>) {
            if (current != kept)
                current = kept;
        } else if constexpr (std::is_same_v<Member, QString>) {
            if (entry.writesStripped) // options.Stripped
                current = kept;
        } else {
            current = kept;
        }
    });
    // The selection a compile leaves: the first array, or none.
    activeExec = nullptr;
    currentPoints = nullptr;
    if (activeExecIndex >= 0)
        SetActiveExec(activeExecIndex, true);
}

void RyFunction5::_compileEntry(bool in3D)
{
    // Nothing of an earlier compile is read, nor left to be read: a relation
    // or side arrays of the previous entry would otherwise survive an entry
    // that has none.
    priv_ClearRegenExecFlags();
    sideRelation = OP_EQUAL;
    relation = OP_EQUAL;
    domain = RyFunctionDomain(); // kinds that read no domain part keep none
    DissectEntered();
    _findconstants(); // the use flags cover domain and point parts too
    execArrays.clear();
    activeExec = nullptr;
    activeExecIndex = -1;
    currentPoints = nullptr;
    zMagnitudeRewritten = false;
    principalArgument = false;
    solvedReading.clear();
    solvedEquation = false;
    leftSideExec.Reset();
    rightSideExec.Reset();
    relationLinks.clear();
    denominatorExec.Reset();
    logarithmArgumentExecs.clear();
    divisorExecs.clear();

    if (components.items.isEmpty()) {
        isValid = false;
        return;
    }
    if (components.CountType(FC_FIRST) == 0) {
        _compilePointEntry();
        return;
    }
    // A part without t among parts that hold it is a coordinate of the curve
    // with one value for every t (x = 1; y = 5 sin t is a piece of the line
    // x = 1), not a curve of its own.
    const bool curveOfT = _isCurveOfT();
    RyFunctionType kind = FT_NONE;
    if (!_compileFirstExpression(in3D, curveOfT, kind))
        return;
    if (!_compileFurtherParts(in3D, kind, curveOfT)) {
        isValid = false;
        return;
    }
    // The domain parts are read even where nothing is drawn: the domain is a
    // result of the compile, kept with it.
    const bool domainsReadWhole = _readDomainParts();
    isValid = activeExec && activeExec->count() > 0 && domainsReadWhole;
    const RyFunctionType solvedKind = components.GetType();
    solvedEquation = solvedEquation && isValid && (solvedKind == FT_CARTESIAN || solvedKind == FT_INVERSE)
        && leftSideExec.count() > 0 && rightSideExec.count() > 0;
}

void RyFunction5::_compilePointEntry()
{
    // Points and vectors: the sampler reads them from the parts.
    const int pointParts = components.CountType(FC_POINT) + components.CountType(FC_VECTOR)
        + components.CountType(FC_VECTOR3D) + components.CountType(FC_POINT3D);
    // A coordinate read in part would put the point elsewhere.
    isValid = pointParts > 0 && !productOfVector(components.items);
    RyEquation6 parser;
    RyExecArray raw;
    for (const RyFunctionComponent& part : qAsConst(components.items)) {
        // A factor read in part would put the points after it elsewhere.
        if (part.type == FC_PLAIN)
            isValid = isValid && ReadPointListFactor(part.text).readable;
        if (part.type != FC_POINT && part.type != FC_VECTOR && part.type != FC_POINT3D
            && part.type != FC_VECTOR3D)
            continue;
        const RyRawReading reading = String2RawExec(ExecuteTextOf(parser, part.text, true), raw);
        isValid = isValid && isOnePoint(raw, reading);
    }
    if (isValid)
        execArrays.append(RyExecArray());
}

bool RyFunction5::_compileFirstExpression(bool in3D, bool curveOfT, RyFunctionType& kind)
{
    const RyFunctionComponent first = components.GetComponent(FC_FIRST, 1);
    options.Stripped = afterFirstEqual(first.text);
    RyExecuteText text = first.executeText();
    // A function of a variable that no curve of the page is drawn in,
    // f(t) = … or r(z) = …, is not drawn: read as it stands it would be a
    // product of letters or a locus of z.
    if (namesFunctionOfUndrawnVariable(text.text)) {
        components.typed = true;
        components.unclassified = true;
        isValid = false;
        return false;
    }
    replaceModuliOfNumbers(text.text, RyComplexScope { _angleFactor(), options.constantSet });
    zMagnitudeRewritten = RewriteModuliOfZ(CAS, text.text);
    principalArgument = NamesPrincipalArgument(first.text);

    RyExecArray a;
    // An f left in the instructions is the letter of a name where no name
    // is read (only the head names a function), which has no value.
    const bool readable = String2RawExec(text, a).expression() && !holdsNotEqualSign(a.execs)
        && std::none_of(a.execs.cbegin(), a.execs.cend(), [](const RyExec& exec) { return exec.op == OP_F; });
    // Two relation signs or more make a chain of inequalities.
    if (!readable || CountRelationSigns(a) <= 1)
        return _compileExpression(a, readable, in3D, true, kind, curveOfT);
    if (_compileChain(a, in3D))
        return true;
    components.typed = true;
    components.unclassified = true;
    isValid = false;
    return false;
}

bool RyFunction5::_compileFurtherParts(bool in3D, RyFunctionType kind, bool curveOfT)
{
    const auto parametricCurve = [this] { return components.typed && anyParametric(components); };
    // A further expression that is no domain means something only to a
    // parametric curve: drawn without it, the entry would be another one.
    if (!parametricCurve())
        return components.CountType(FC_SECOND) + components.CountType(FC_THIRD) == 0;

    // The first expression's flags say which coordinate it gave.
    const int firstCoordinate = components.parametricX ? 1 : components.parametricY ? 2 : 3;
    int coordinate = 0;
    bool readable = true;
    // A typed part that reads in part, or gives no coordinate of its own (a
    // slip such as "t  1", read as y = t, or a coordinate given twice),
    // would leave the curve drawn without it.
    const auto refused = [this, &coordinate, &readable](int partType) {
        return !readable || (components.CountType(partType) > 0 && coordinate == 0);
    };
    RyExecArray second = _compileParametricPart(FC_SECOND, in3D, kind, curveOfT, coordinate, readable);
    if (refused(FC_SECOND))
        return false;
    _placeSecondPart(second, firstCoordinate, coordinate);
    if (parametricCurve()) {
        const bool xGiven = components.parametricX, yGiven = components.parametricY,
                   zGiven = components.parametricZ;
        RyExecArray third = _compileParametricPart(FC_THIRD, in3D, kind, curveOfT, coordinate, readable);
        if (refused(FC_THIRD))
            return false;
        _placeThirdPart(third, xGiven, yGiven, zGiven);
    }
    return true;
}

bool RyFunction5::_readDomainParts()
{
    // Any point parts are read first, then the domain part (the empty text
    // when there is none, which gives the kind's default).
    bool domainsReadWhole = true;
    for (int n = 1; n <= components.CountType(FC_POINT); ++n) {
        String2Domain(components.GetComponent(FC_POINT, n).execute);
        domainsReadWhole = domainsReadWhole && domainReadWhole;
    }
    String2Domain(components.GetComponent(FC_DOMAIN, 1).execute);
    domainsReadWhole = domainsReadWhole && domainReadWhole;
    // A typed domain that gives none (x < y, [x, 2], 3 < x, x < 1, a range
    // of r beside a curve of another variable), a second domain part (y = x;
    // x > 1; x < 3, whose second the dissection keeps as a plain part) or a
    // point that is no domain would leave the curve drawn over another
    // domain: the entry is not drawn without them.
    const int domainParts = components.CountType(FC_DOMAIN);
    if ((domainParts > 0 && !domain.valid) || domainParts > 1 || components.CountType(FC_PLAIN) > 0
        || components.CountType(FC_POINT) > 0)
        domainsReadWhole = false;
    return domainsReadWhole;
}

bool RyFunction5::_compileExpression(RyExecArray a, bool readable, bool in3D, bool withDenominator,
    RyFunctionType& kind, bool coordinateOfCurve)
{
    // An entry that cannot be read whole is not drawn: what was read of it
    // would be another function. Its kind is still told, as for an entry
    // that compiles to nothing ("y=").
    AddRelationship(a);
    kind = ConvertToCartesianForProcessing(a, components, in3D, coordinateOfCurve);
    if (!readable) {
        ClassifyArray(a, surfacesAllowed(components, in3D), kind);
        components.typed = true;
        isValid = false;
        return false;
    }
    QString leftText, rightText;
    RemoveRelationshipandLoadSideExecs(a, sideRelation, leftSideExec, rightSideExec, leftText, rightText);

    switch (components.GetType()) {
    case FT_COMPLEXPOLAR:
        ConvertCisToCartesian(a, _planeAngleFactor(), options.constantSet);
        Q_FALLTHROUGH();
    case FT_COMPLEX:
        isValid = _compileComplex(a);
        if (!isValid)
            execArrays.clear();
        return false;
    default:
        break;
    }
    QString text = compileText(a);

    // Solving: an entry that is not explicit in its leading variable.
    ClassifyArray(a, surfacesAllowed(components, in3D), kind);
    // A factor the solving divided out, whose own set the relation holds on
    // too: x of x y - x = 0, solved as y = 1.
    QString factorDividedOut;
    QString tracedWholeAnswer;
    const QString typed = text;
    bool solved
        = solveForLeadingVariable(text, components, sideRelation, in3D, factorDividedOut, tracedWholeAnswer);
    // An answer that is no solution of the relation as typed is not taken:
    // the relation is traced, as one the library does not solve.
    if (solved && !_answerLiesWhereSidesHaveValues(text)) {
        solved = false;
        text = typed;
    }
    // Its branches may have values at no two neighbouring samples of a page
    // (y = ±√(−x²) of x² + y² = 0), where the page traces its sides. An
    // inequality keeps its solution alone, whose sides the shading tests.
    solvedEquation = solved && sideRelation == OP_EQUAL && !in3D && !anyFlagBeyondTheExplicit(components);
    // The curve the library solved such a relation for stays its reading
    // along x (or y) where it is one expression.
    if (!tracedWholeAnswer.isEmpty()) {
        RyFunction5 curve(plane);
        curve.options = options;
        if (_curveOfAnswer(tracedWholeAnswer, curve) && curve.execArrays.size() == 1)
            solvedReading = tracedWholeAnswer;
    }
    options.Stripped = afterFirstEqual(text);
    RyExecArray expression;
    if (!_readExpression(text, in3D, kind, a, expression)) {
        isValid = false;
        return false;
    }
    QString denominatorText;
    QVector<RyExec> denominatorInfix;
    _appendExpressionArrays(expression, solved, denominatorText, denominatorInfix);
    if (solved && hasPlusMinus && solvedReading.isEmpty() && sideRelation == OP_EQUAL && !in3D
        && components.GetType() == FT_CARTESIAN)
        _readAsCurveInY(typed);
    // In space the set of a factor the solving divided out is a surface of
    // its own, drawn with the entry's: the plane x = 4 of (x - 4)(z - 2) = 0.
    if (!factorDividedOut.isEmpty())
        _appendFactorSurfaces(factorDividedOut, in3D);

    // Vertical asymptotes and candidate poles, of an explicit function only.
    if (withDenominator && (solved || components.GetType() == FT_CARTESIAN)) {
        _compileDenominator(denominatorText, denominatorInfix);
        collectPartsWithZeros(execArrays, logarithmArgumentExecs, divisorExecs);
    }
    return _settleImplicitKind(solved);
}

bool RyFunction5::_readExpression(
    QString text, bool in3D, RyFunctionType kind, RyExecArray& array, RyExecArray& expression)
{
    // The pi of compileText, kept where the library did not answer, reads
    // back as π too.
    text = FromLibraryNotation(text);
    // The instructions written back, or the library's answer: texts of the
    // program's own, read as their characters give them.
    const bool answerReadWhole = String2RawExec(RyExecuteText::written(text), array).expression();
    // The inequality that became "=" for the side arrays comes back.
    ResetRelationship(array, sideRelation);
    const int relationAt = ClassifyArray(array, surfacesAllowed(components, in3D), kind);
    expression.execs = array.execs.mid(relationAt + 1);
    // The expression drawn, as the algebra library gave it back: the relation
    // chain of the entry was checked before it was split.
    if (!answerReadWhole) {
        qCDebug(compileLog) << "Unread answer" << text;
        return false;
    }
    return !holdsLetterWithoutValue(expression.execs);
}

void RyFunction5::_appendExpressionArrays(
    RyExecArray expression, bool solved, QString& denominatorText, QVector<RyExec>& denominatorInfix)
{
    // Plus-minus placeholders: one array per choice of signs.
    const int placeholders = signPlaceholders(expression);
    const bool secondAsFirst = readsSecondAsFirst(components);
    if (placeholders == 0) {
        denominatorText = compileText(expression);
        denominatorInfix = expression.execs;
        RawExec2FunctionExec(expression, secondAsFirst);
        execArrays.append(expression);
        SetActiveExec(0, true);
    } else if (placeholders <= MostSignPlaceholders) {
        hasPlusMinus = true;
        execArrays += arraysOfSignChoices(expression, secondAsFirst);
        SetActiveExec(0, true);
    } else if (!solved) {
        components.typed = true;
        components.unclassified = true;
    } else {
        RawExec2FunctionExec(expression, secondAsFirst);
        execArrays.append(expression);
        components.ClearFlags();
        components.typed = true;
    }
}

void RyFunction5::_compileDenominator(const QString& text, const QVector<RyExec>& infix)
{
    // The library's answer costs a long entry a tenth of a second; it is
    // only asked where there may be a quotient.
    if (text.isEmpty() || !(asksForEveryDenominator || mayHaveDenominator(infix)))
        return;
    QString denominator;
    if (!CAS.FindDenominator(text, denominator))
        return;
    if (String2RawExec(RyExecuteText::written(FromLibraryNotation(denominator)), denominatorExec)
            .expression())
        RawExec2FunctionExec(denominatorExec, true);
    else
        denominatorExec.Reset(); // no asymptotes rather than wrong ones
}

bool RyFunction5::_settleImplicitKind(bool solved)
{
    // What neither the classifier nor the library made explicit is an
    // implicit relation, traced where its two sides are equal: its leading
    // variable stands on the other side too (y = sin(x y)), or it has none.
    // The explicit form the classifier saw first would evaluate the other
    // side with no value for that variable. A polar, parametric, complex or
    // 3D entry has no such tracing and is not drawn.
    if (!solved && !components.typed && !components.unclassified) {
        components.cartesian = false;
        components.inverse = false;
        if (anyFlagBeyondTheExplicit(components)) {
            components.typed = true;
            components.unclassified = true;
            isValid = false;
            return false;
        }
    }
    if (!solved && (!components.typed || components.unclassified))
        components.typed = true;

    // Where the sides are what is drawn (an implicit relation) or what the
    // region shading tests (an inequality), they must hold no letter without
    // a value either.
    if (sidesAreTested(components.GetType())
        && (holdsLetterWithoutValue(leftSideExec.execs) || holdsLetterWithoutValue(rightSideExec.execs))) {
        isValid = false;
        return false;
    }
    return true;
}

void RyFunction5::_appendFactorSurfaces(const QString& factor, bool in3D)
{
    const auto isSurface = [](RyFunctionType kind) {
        return kind == FT_SURFACE || kind == FT_SURFACEX || kind == FT_SURFACEY;
    };
    const RyFunctionType kind = components.GetType();
    if (!isSurface(kind))
        return;
    // Its set is the relation factor = 0, compiled as an entry of its own
    // (whose solving may divide out a factor again).
    RyFunction5 set(plane);
    set.space = space;
    set.options = options;
    RyExecArray equation;
    if (!set.String2RawExec(
                RyExecuteText::written(FromLibraryNotation(factor) + QStringLiteral("=0")), equation)
             .expression())
        return;
    RyFunctionType variablesKind = FT_NONE;
    if (!set._compileExpression(equation, true, in3D, false, variablesKind)
        || !isSurface(set.components.GetType()))
        return;
    for (RyExecArray array : qAsConst(set.execArrays)) {
        if (array.kind == FT_NONE)
            array.kind = set.components.GetType();
        if (array.kind == kind)
            array.kind = FT_NONE;
        array.pointListIndex = -1;
        execArrays.append(array);
    }
    // The arrays may have moved.
    SetActiveExec(0, true);
}

bool RyFunction5::ReadAlongOtherCoordinate(RyFunction5& along) const
{
    const RyFunctionType kind = components.GetType();
    if ((kind != FT_CARTESIAN && kind != FT_INVERSE) || !isValid || hasPlusMinus || execArrays.size() != 1)
        return false;
    // The curve as the compile drew it, its variable's value written out:
    // y = <stripped> or x = <stripped>, in the notation the library reads.
    const bool inY = kind == FT_INVERSE;
    const QString relation = (inY ? QStringLiteral("x=") : QStringLiteral("y=")) + options.Stripped;
    if (options.Stripped.isEmpty() || !isLatin1(relation))
        return false;
    QString answer;
    if (!CAS.Solve(relation, inY ? QStringLiteral("y") : QStringLiteral("x"), answer))
        return false;

    RyFunction5 solved(plane);
    solved.options = options;
    if (!_curveOfAnswer(answer, solved) || solved.components.GetType() != (inY ? FT_CARTESIAN : FT_INVERSE))
        return false;
    along = solved;
    along.isValid = true;
    return true;
}

void RyFunction5::_readAsCurveInY(const QString& typed)
{
    // Solved for y only with plus-minus signs, a relation the library
    // solves for x as one curve (x + y² = 4 as x = 4 − y²) is that curve
    // to the measures, as a textbook reads it.
    QString answer;
    if (!isLatin1(typed) || !CAS.Solve(typed, QStringLiteral("x"), answer))
        return;
    RyFunction5 curve(plane);
    curve.options = options;
    if (_curveOfAnswer(answer, curve) && curve.execArrays.size() == 1
        && curve.components.GetType() == FT_INVERSE)
        solvedReading = answer;
}

bool RyFunction5::ReadAsSolvedCurve(RyFunction5& curve) const
{
    if (solvedReading.isEmpty() || !isValid)
        return false;
    RyFunction5 solved(plane);
    solved.options = options;
    if (!_curveOfAnswer(solvedReading, solved) || solved.execArrays.size() != 1)
        return false;
    curve = solved;
    curve.isValid = true;
    return true;
}

bool RyFunction5::_curveOfAnswer(const QString& answer, RyFunction5& curve) const
{
    RyExecArray array;
    if (!curve.String2RawExec(RyExecuteText::written(FromLibraryNotation(answer)), array).expression())
        return false;
    // The answer must lead with x or y and stand free of that letter on
    // the right; its plus-minus signs give one array per branch, as an
    // entry's do.
    const int relationAt = curve.ClassifyArray(array, false, FT_NONE);
    const RyFunctionType kind = curve.components.GetType();
    if (relationAt < 0 || (kind != FT_CARTESIAN && kind != FT_INVERSE))
        return false;
    RyExecArray expression;
    expression.execs = array.execs.mid(relationAt + 1);
    if (expression.execs.isEmpty() || holdsLetterWithoutValue(expression.execs)
        || signPlaceholders(expression) > MostSignPlaceholders)
        return false;
    curve.execArrays = arraysOfSignChoices(expression, readsSecondAsFirst(curve.components));
    curve.hasPlusMinus = curve.execArrays.size() > 1;
    // The curve's own expression, as the library wrote it: a curve read
    // from a relation (x = y²/8 of y² = 8x) is solved again for its other
    // variable from this, not from the relation's text its options came
    // with.
    curve.options.Stripped = afterFirstEqual(answer);
    curve.SetActiveExec(0, true);
    // Known the same while this curve's compile is.
    curve.compileSerial = compileSerial;
    curve.isValid = true;
    return true;
}

bool RyFunction5::_answerLiesWhereSidesHaveValues(const QString& answer) const
{
    if (holdsLibraryWord(answer, QLatin1String("inf")))
        return false;
    RyFunction5 curve(plane);
    curve.options = options;
    if (!_curveOfAnswer(answer, curve))
        return true;
    const bool placesOfY = curve.components.GetType() == FT_CARTESIAN; // y = c
    for (const RyExecArray& branch : qAsConst(curve.execArrays)) {
        if (readsAVariable(branch.execs))
            continue; // a curve, whose points the sampler reads
        const double c = EvaluatePostfix(branch, 0, 0, _angleFactor(), options.constantSet);
        const RyPoint place = placesOfY ? RyPoint(0, c) : RyPoint(c, 0);
        if (!HasValue(c) || !HasValue(_sideValue(leftSideExec, place))
            || !HasValue(_sideValue(rightSideExec, place)))
            return false;
    }
    return true;
}

bool RyFunction5::_compileChain(const RyExecArray& chain, bool in3D)
{
    // The sides between the relation signs, which stand outside every
    // bracket in a chain that reads whole.
    QVector<QVector<RyExec>> sides(1);
    QVector<RyOpCode> signs;
    for (const RyExec& exec : chain.execs) {
        if (WrittenRole(exec.op) == RyWrittenRole::Relation) {
            signs.append(exec.op);
            sides.append(QVector<RyExec>());
        } else {
            sides.last().append(exec);
        }
    }

    std::vector<std::unique_ptr<RyFunction5>> links;
    for (int k = 0; k < signs.size(); ++k) {
        QVector<RyExec> left = sides.at(k);
        QVector<RyExec> right = sides.at(k + 1);
        RyOpCode sign = signs.at(k);
        // A link is compiled with the variable it bounds leading where that
        // stands alone on one side: 1 < y as y > 1, which is explicit as it
        // stands, and both links of x < y < 3 as bounds of y, the variable
        // between them.
        const RyOpCode leftVariable = loneVariable(left);
        const RyOpCode rightVariable = loneVariable(right);
        const bool rightIsBetween = k + 1 < signs.size();
        const bool leftIsBetween = k > 0;
        const bool rightLeads = rightVariable != OP_END
            && (leftVariable == OP_END ? std::none_of(left.cbegin(), left.cend(),
                    [rightVariable](const RyExec& exec) { return exec.op == rightVariable; })
                                       : rightIsBetween && !leftIsBetween);
        if (rightLeads) {
            std::swap(left, right);
            sign = reversedInequality(sign);
        }
        RyExecArray inequality;
        inequality.execs = left;
        inequality.AddExec(sign);
        inequality.execs += right;

        auto link = std::make_unique<RyFunction5>(plane);
        link->space = space;
        link->options = options;
        RyFunctionType variablesKind = FT_NONE;
        if (!link->_compileExpression(inequality, true, in3D, false, variablesKind))
            return false;
        const RyFunctionType kind = link->components.GetType();
        if (!chainsAsItsKind(kind) || (!links.empty() && kind != links.front()->components.GetType())
            || !link->activeExec || link->activeExec->count() == 0)
            return false;
        links.push_back(std::move(link));
    }

    // The chain takes the kind, the relation and the sides of its first
    // link, and the boundaries of all of them. A denominator would be one
    // link's, and its poles would be marked on the others' curves: the
    // boundaries are sampled without one, as a function the library finds
    // none for is.
    const RyFunction5& first = *links.front();
    const QVector<RyFunctionComponent> parts = components.items;
    components = first.components;
    components.items = parts;
    relation = first.relation;
    sideRelation = first.sideRelation;
    leftSideExec = first.leftSideExec;
    rightSideExec = first.rightSideExec;
    for (const std::unique_ptr<RyFunction5>& link : links) {
        relationLinks.append({ link->leftSideExec, link->rightSideExec, link->relation, execArrays.size() });
        execArrays += link->execArrays;
        hasPlusMinus = hasPlusMinus || link->hasPlusMinus;
    }
    SetActiveExec(0, true);
    return true;
}
