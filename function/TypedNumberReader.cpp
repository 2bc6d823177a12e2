#include "function/TypedNumberReader.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "core/TypedNumber.h"
#include "equation/RyEquation6.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace
{

// The constants of a set by index (a, b, c, d, m, k) as the evaluator's
// instructions name them.
constexpr RyOpCode ConstantOps[] = { OP_A, OP_B, OP_C, OP_D, OP_M, OP_K };

int constantIndexOf(RyOpCode op)
{
    for (int i = 0; i < 6; ++i)
        if (ConstantOps[i] == op)
            return i;
    return -1;
}

// How many values an instruction of a constant expression takes from the
// evaluator's stack and how many it leaves; false for instructions that have
// no place in one: variables, relations, lists, the imaginary unit, the
// notation f(x), and a logarithm with a base, whose base the evaluator drops.
bool stackEffect(RyOpCode op, int& takes)
{
    switch (WrittenRole(op)) {
    case RyWrittenRole::Operand:
        takes = 0;
        return op == OP_NUMBER || op == OP_PI || op == OP_E || constantIndexOf(op) >= 0;
    case RyWrittenRole::Operator:
        takes = 2;
        return true;
    case RyWrittenRole::Function:
        takes = 1;
        return op != OP_LOGBASE && op != OP_CIS;
    case RyWrittenRole::Factorial:
        takes = 1;
        return true;
    default:
        return false;
    }
}

// The exact form of a typed number as its postfix instructions give it: an
// integer numerator times factor letters (each at most once) over an integer
// denominator, as the exact notation writes it ('3pi/4', '2a/3').
struct ExactForm {
    bool product = true; // numbers, pi, e and constants joined by × and ÷ alone
    bool integers = true; // each number a whole number
    ExtFraction fraction;
};

// The factor letters of the exact notation by instruction.
constexpr std::pair<RyOpCode, bool ExtFraction::*> FactorLetters[] = {
    { OP_PI, &ExtFraction::pi },
    { OP_E, &ExtFraction::e },
    { OP_A, &ExtFraction::a },
    { OP_B, &ExtFraction::b },
    { OP_C, &ExtFraction::c },
    { OP_D, &ExtFraction::d },
    { OP_M, &ExtFraction::m },
};

bool ExtFraction::*factorOf(RyOpCode op)
{
    for (const auto& letter : FactorLetters)
        if (letter.first == op)
            return letter.second;
    return nullptr;
}

bool anyFactor(const ExtFraction& fraction)
{
    return std::any_of(std::cbegin(FactorLetters), std::cend(FactorLetters),
        [&fraction](const auto& letter) { return fraction.*letter.second; });
}

// Whether the postfix instructions are a typed number, a product and
// quotient of numbers and factor letters ("-2.5", "3pi/4", "2 * pi / 3"),
// and its exact form when every number in it is whole. A letter twice
// ("e*e"), a letter in a divisor ("1/(2pi)"), a sum, a power or a function
// make it an expression. Its value is the evaluator's all the same; only
// what is kept for display and exact steps is decided here.
ExactForm exactFormOf(const RyExecArray& postfix)
{
    ExactForm form;
    QVarLengthArray<ExtFraction, 8> stack;
    const auto fail = [&form] {
        form.product = false;
        return form;
    };
    for (const RyExec& exec : postfix.execs) {
        ExtFraction item;
        if (exec.op == OP_NUMBER) {
            const double value = exec.value;
            // Whole numbers within the 53 bits where a double holds every one.
            if (value == std::trunc(value) && std::abs(value) <= 9007199254740992.0)
                item.numerator = static_cast<qint64>(value);
            else
                form.integers = false;
        } else if (bool ExtFraction::*factor = factorOf(exec.op)) {
            item.numerator = 1;
            item.*factor = true;
        } else if (exec.op == OP_MULTIPLY || exec.op == OP_DIVIDE) {
            if (stack.size() < 2)
                return fail();
            const ExtFraction right = stack.last();
            stack.removeLast();
            ExtFraction left = stack.last();
            stack.removeLast();
            if (exec.op == OP_DIVIDE) {
                if (anyFactor(right))
                    return fail();
                if (__builtin_mul_overflow(left.denominator, right.numerator, &left.denominator)
                    || __builtin_mul_overflow(left.numerator, right.denominator, &left.numerator))
                    form.integers = false;
            } else {
                for (const auto& letter : FactorLetters) {
                    if (!(right.*letter.second))
                        continue;
                    if (left.*letter.second)
                        return fail(); // "e*e" is e squared
                    left.*letter.second = true;
                }
                if (__builtin_mul_overflow(left.numerator, right.numerator, &left.numerator)
                    || __builtin_mul_overflow(left.denominator, right.denominator, &left.denominator))
                    form.integers = false;
            }
            item = left;
        } else {
            return fail();
        }
        stack.append(item);
    }
    if (stack.size() != 1)
        return fail();
    form.fraction = stack.first();
    // The exact notation keeps its sign in the numerator.
    if (form.fraction.denominator < 0) {
        if (form.fraction.numerator == std::numeric_limits<qint64>::min()
            || form.fraction.denominator == std::numeric_limits<qint64>::min())
            form.integers = false;
        else {
            form.fraction.numerator = -form.fraction.numerator;
            form.fraction.denominator = -form.fraction.denominator;
        }
    }
    return form;
}

// The largest whole number below which a double holds every one.
constexpr qint64 WholeDoubles = qint64(1) << 53;

// A number as the decimal its digits write, numerator over denominator:
// the shortest decimal that reads back as `value` (the digits typed, up to
// 15 significant ones). False where they do not fit 53 bits.
bool decimalOf(double value, qint64& numerator, qint64& denominator)
{
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (written.ec != std::errc())
        return false;
    // "-d.ddde±x": the digits, and the power of ten of the first.
    const char* const end = written.ptr;
    const char* c = text;
    const bool negative = *c == '-';
    if (negative)
        ++c;
    qint64 digits = 0;
    int places = -1;
    for (; c < end && *c != 'e'; ++c) {
        if (*c == '.')
            continue;
        if (*c < '0' || *c > '9' || __builtin_mul_overflow(digits, qint64(10), &digits)
            || __builtin_add_overflow(digits, qint64(*c - '0'), &digits))
            return false;
        ++places;
    }
    if (c == end || digits >= WholeDoubles)
        return false;
    // The written text ends without a terminating nul: its exponent read
    // within it.
    const char* const exponentSign = c + 1;
    const char* const exponentDigits = exponentSign + (*exponentSign == '+');
    int power = 0;
    if (std::from_chars(exponentDigits, end, power).ptr != end)
        return false;
    const int exponent = power - places;
    numerator = negative ? -digits : digits;
    denominator = 1;
    for (int k = 0; k < std::abs(exponent); ++k) {
        qint64& scaled = exponent > 0 ? numerator : denominator;
        if (__builtin_mul_overflow(scaled, qint64(10), &scaled))
            return false;
    }
    return std::abs(numerator) < WholeDoubles && denominator < WholeDoubles;
}

// Of a product and quotient of numbers alone, the number typed minus the
// value the evaluator gives it: each number its decimal (decimalOf), the
// whole a fraction of whole numbers of at most 53 bits. 0 where the
// instructions are anything else or the fraction outgrows them.
double remainderOf(const RyExecArray& postfix)
{
    struct Fraction {
        qint64 numerator;
        qint64 denominator;
    };
    QVarLengthArray<Fraction, 8> stack;
    for (const RyExec& exec : postfix.execs) {
        if (exec.op == OP_NUMBER) {
            Fraction number;
            if (!decimalOf(exec.value, number.numerator, number.denominator))
                return 0;
            stack.append(number);
            continue;
        }
        if ((exec.op != OP_MULTIPLY && exec.op != OP_DIVIDE) || stack.size() < 2)
            return 0;
        const Fraction right = stack.last();
        stack.removeLast();
        Fraction& left = stack.last();
        const qint64 times = exec.op == OP_MULTIPLY ? right.numerator : right.denominator;
        const qint64 over = exec.op == OP_MULTIPLY ? right.denominator : right.numerator;
        if (over == 0 || __builtin_mul_overflow(left.numerator, times, &left.numerator)
            || __builtin_mul_overflow(left.denominator, over, &left.denominator))
            return 0;
    }
    if (stack.size() != 1)
        return 0;
    qint64 numerator = stack.first().numerator;
    qint64 denominator = stack.first().denominator;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (std::abs(numerator) >= WholeDoubles || denominator >= WholeDoubles)
        return 0;
    const double value = EvaluatePostfix(postfix, 0, SoftUndefinedNumber, 1, nullptr);
    if (!std::isfinite(value) || !HasValue(value))
        return 0;
    // value × denominator exactly, as its rounded product and the product's
    // rounding error; the numerator lies within a rounding of it, so their
    // difference is exact.
    const double scale = double(denominator);
    const double product = value * scale;
    const double productError = std::fma(value, scale, -product);
    return ((double(numerator) - product) - productError) / scale;
}

// A text compiled as a constant expression.
struct CompiledExpression {
    bool readable = false;
    unsigned constants = 0; // bit i: the constant of index i of a set
    // Whether its value may depend on the angle unit.
    bool anglesUsed = false;
    RyExecArray postfix;
    // Decimal or Exact for a typed number, Expression otherwise.
    TypedNumberReading::Form form = TypedNumberReading::Expression;
    QString exactText; // Exact: the exact notation of the value
    double remainder = 0; // the number typed minus its value (remainderOf)
};

CompiledExpression compileExpression(const QString& text)
{
    CompiledExpression compiled;
    // Kept for the run, as the function compile keeps its options; a parser
    // keeps nothing of one text for the next but its tables.
    static RyEquation6* parser = new RyEquation6;
    // The decimal sign is the entry's: where it is a point, "1,5" is no
    // number in a field as "y = 1,5" is none.
    const QString typed = TypedEntryText(text);
    // Read as the right side of the entry y=<text>, so that the text reads
    // as that entry does: the same parse, the same tokens, the same check
    // that it was read whole.
    // An entry's parts lose the blanks at their ends (a tab or a line end
    // among them) before they are read.
    const QString entry = (QStringLiteral("y=") + typed).trimmed();
    // The entry's parts first: a bracket group that the entry reads as a
    // domain or a point of its own ("sqrt[3)") leaves it no number.
    RyFunction5 parts;
    parts.options.Entered = entry;
    parts.DissectEntered();
    if (parts.components.items.size() != 1 || parts.components.items.at(0).type != FC_FIRST)
        return compiled;
    // The part as the entry reads it: an empty part after a ";" is none.
    const RyExecuteText execute
        = RyFunction5::ExecuteTextOf(*parser, parts.components.items.at(0).text, true);
    RyExecArray array;
    const RyRawReading reading = String2RawExec(execute, array);
    if (!reading.expression() || array.count() < 3 || array.execs.at(0).op != OP_Y
        || array.execs.at(1).op != OP_EQUAL)
        return compiled;
    array.execs.remove(0, 2);
    // Trigonometric and hyperbolic functions; only the first take or give
    // angles, the others read alike in every unit.
    compiled.anglesUsed = reading.uses.usesTrig;
    for (const RyExec& exec : qAsConst(array.execs)) {
        int takes = 0;
        if (exec.op != OP_OPEN && exec.op != OP_CLOSE && !stackEffect(exec.op, takes))
            return compiled;
        const int constant = constantIndexOf(exec.op);
        if (constant >= 0)
            compiled.constants |= 1u << constant;
    }
    RawExec2FunctionExec(array, false);
    // The evaluator pops 0 from an empty stack ("2+" would be 2): every
    // operation must find its operands, and one value must be left.
    int depth = 0;
    for (const RyExec& exec : qAsConst(array.execs)) {
        int takes = 0;
        if (!stackEffect(exec.op, takes) || depth < takes)
            return compiled;
        depth += 1 - takes;
    }
    if (depth != 1)
        return compiled;
    compiled.readable = true;
    compiled.postfix = array;
    const ExactForm exact = exactFormOf(array);
    if (compiled.constants == 0)
        compiled.remainder = remainderOf(array);
    if (exact.product && exact.integers) {
        ExtFraction fraction = exact.fraction;
        SimplifyFraction(fraction);
        compiled.form = TypedNumberReading::Exact;
        compiled.exactText = Fraction2String(fraction);
    } else if (exact.product) {
        compiled.form = TypedNumberReading::Decimal;
    }
    return compiled;
}

// The compiled expressions of the texts read so far under the locale's
// decimal sign. Texts come from fields and documents, so the table is emptied
// when it grows large.
const CompiledExpression& compiledExpression(const QString& text)
{
    static QHash<QString, CompiledExpression> compiled;
    static QChar compiledSign;
    const QChar decimalSign = RyLocaleInfo().decimalSign;
    if (decimalSign != compiledSign) {
        compiled.clear();
        compiledSign = decimalSign;
    }
    const auto found = compiled.constFind(text);
    if (found != compiled.constEnd())
        return *found;
    if (compiled.size() >= 1024)
        compiled.clear();
    return *compiled.insert(text, compileExpression(text));
}

// Whether every constant named by `constants` has a value in the set.
bool constantsDefined(unsigned constants, const RyConstantSet* set)
{
    for (int i = 0; i < 6; ++i) {
        if (!(constants & (1u << i)))
            continue;
        const RyConstant* constant = set->constant(i);
        if (!constant)
            return false;
        if (!HasValue(constant->value()))
            return false;
    }
    return true;
}

double definedValue(double value)
{
    return HasValue(value) ? value : UndefinedNumber;
}

// The form of a text and what it names, and its value with the constants
// of `set` on a page in `angles`. `anglesUsed`, when given, tells whether the
// value may depend on the angle unit (false for every typed number).
TypedNumberReading read(const QString& text, const RyConstantSet* set, bool constantsAllowed,
    RyAngleSystem angles, bool* anglesUsed = nullptr)
{
    TypedNumberReading reading;
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        return reading;
    const CompiledExpression& compiled = compiledExpression(text);
    if (!compiled.readable)
        return reading;
    reading.namesConstants = compiled.constants != 0;
    if (reading.namesConstants && !constantsAllowed)
        return reading;
    reading.form = compiled.form;
    reading.exactText = compiled.exactText;
    reading.remainder = compiled.remainder;
    if (anglesUsed)
        *anglesUsed = compiled.anglesUsed;
    // Radians in one unit, the factor the page's entries are evaluated with.
    const double angleFactor = compiled.anglesUsed ? RyAngleFactor::of(angles).radiansPerUnit : 1;
    if (!reading.namesConstants)
        reading.value
            = definedValue(EvaluatePostfix(compiled.postfix, 0, SoftUndefinedNumber, angleFactor, nullptr));
    else if (set && constantsDefined(compiled.constants, set))
        reading.value
            = definedValue(EvaluatePostfix(compiled.postfix, 0, SoftUndefinedNumber, angleFactor, set));
    return reading;
}

} // namespace

bool TypedNumberReading::operator==(const TypedNumberReading& other) const
{
    return form == other.form && value == other.value && exactText == other.exactText
        && namesConstants == other.namesConstants && remainder == other.remainder;
}

QDebug operator<<(QDebug debug, const TypedNumberReading& reading)
{
    static const char* const forms[] = { "refused", "exact", "decimal", "expression" };
    QDebugStateSaver saver(debug);
    debug.nospace() << "TypedNumberReading(" << forms[reading.form] << ", "
                    << QString::number(reading.value, 'g', 17);
    if (!reading.exactText.isEmpty())
        debug << ", " << reading.exactText;
    if (reading.namesConstants)
        debug << ", names constants";
    debug << ')';
    return debug;
}

TypedNumberReading ReadTypedNumber(const QString& text, const RyConstantSet* constants, RyAngleSystem angles)
{
    return read(text, constants, constants != nullptr, angles);
}

double TypedNumberValue(const QString& text, const RyConstantSet* constants, RyAngleSystem angles)
{
    return read(text, constants, constants != nullptr, angles).value;
}

namespace
{

bool readable(const TypedNumberReading& reading)
{
    return reading.form != TypedNumberReading::Refused && (reading.namesConstants || HasValue(reading.value));
}

} // namespace

bool IsReadableTypedNumber(const QString& text, bool constantsAllowed, RyAngleSystem angles)
{
    return readable(read(text, nullptr, constantsAllowed, angles));
}

bool IsReadableTypedNumber(const QString& text, bool constantsAllowed)
{
    bool anglesUsed = false;
    if (readable(read(text, nullptr, constantsAllowed, AS_RADIANS, &anglesUsed)))
        return true;
    if (!anglesUsed)
        return false;
    return readable(read(text, nullptr, constantsAllowed, AS_DEGREES))
        || readable(read(text, nullptr, constantsAllowed, AS_GRADS));
}

unsigned TypedNumberConstants(const QString& text)
{
    const CompiledExpression& compiled = compiledExpression(text);
    return compiled.readable ? compiled.constants : 0;
}

bool TypedNumberNamesConstant(const QString& text, const QString& name)
{
    // The names by index of a set; an empty name asks for any but k.
    static const QString names = QStringLiteral("abcdmk");
    const int index = name.size() == 1 ? names.indexOf(name.at(0)) : -1;
    unsigned wanted = 0;
    if (name.isEmpty())
        wanted = (1u << 5) - 1;
    else if (index >= 0)
        wanted = 1u << index;
    return wanted != 0 && (TypedNumberConstants(text) & wanted) != 0;
}
