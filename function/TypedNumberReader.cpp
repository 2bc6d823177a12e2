#include "function/TypedNumberReader.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"
#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "core/TypedNumber.h"
#include "equation/RyEquation6.h"
#include "function/Evaluator.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"

#include <QHash>

#include <algorithm>
#include <cmath>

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

// Whether every number of a typed text is one plain decimal. The entry
// parser reads "1.2.3" as the product 1.2 x .3, "1..2" as 1.2 and "2 3" as
// the product 6, none of which is what was meant; nor is 90 for "90`", whose
// degree mark it drops.
bool plainNumbers(const QString& text, QChar decimalSign)
{
    int points = 0;
    bool inNumber = false;
    bool blankAfterNumber = false;
    for (const QChar c : text) {
        const bool point = c == decimalSign;
        if (c.isDigit() || point) {
            if (blankAfterNumber)
                return false;
            if (!inNumber)
                points = 0;
            if (point && ++points > 1)
                return false;
            inNumber = true;
        } else if (c == QLatin1Char('`')) {
            return false;
        } else if (c.isSpace()) {
            blankAfterNumber = blankAfterNumber || inNumber;
            inNumber = false;
        } else {
            inNumber = false;
            blankAfterNumber = false;
        }
    }
    return true;
}

// A text compiled as a constant expression.
struct CompiledExpression {
    bool readable = false;
    unsigned constants = 0; // bit i: the constant of index i of a set
    // Whether its value may depend on the angle unit.
    bool anglesUsed = false;
    RyExecArray postfix;
};

CompiledExpression compileExpression(const QString& text, QChar decimalSign)
{
    CompiledExpression compiled;
    // Kept for the run, as the function compile keeps its options; a parser
    // keeps nothing of one text for the next but its tables.
    static RyEquation6* parser = new RyEquation6;
    QString typed = TypedEntryText(text);
    // A point is a decimal sign in every typed number, as in EvaluateEx; the
    // entry parser reads the locale's.
    if (decimalSign != QLatin1Char('.'))
        typed.replace(QLatin1Char('.'), decimalSign);
    if (!plainNumbers(typed, decimalSign))
        return compiled;
    const QString execute = RyFunction5::ExecuteTextOf(*parser, typed, true);
    RyExecArray array;
    // Trigonometric and hyperbolic functions; only the first take or give
    // angles, the others read alike in every unit.
    compiled.anglesUsed = String2RawExec(execute, array).usesTrig;
    int open = 0;
    for (const RyExec& exec : qAsConst(array.execs)) {
        if (exec.op == OP_OPEN)
            ++open;
        else if (exec.op == OP_CLOSE && --open < 0)
            return compiled;
        int takes = 0;
        if (exec.op != OP_OPEN && exec.op != OP_CLOSE && !stackEffect(exec.op, takes))
            return compiled;
        const int constant = constantIndexOf(exec.op);
        if (constant >= 0)
            compiled.constants |= 1u << constant;
    }
    if (open != 0 || array.count() == 0)
        return compiled;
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
    return *compiled.insert(text, compileExpression(text, decimalSign));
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
        const double value = constant->value();
        if (!std::isfinite(value) || value == UndefinedNumber)
            return false;
    }
    return true;
}

double definedValue(double value)
{
    return std::isfinite(value) && value != UndefinedNumber && value != SoftUndefinedNumber ? value
                                                                                            : UndefinedNumber;
}

// The form of a text and what it names, its value with the constants of
// `set` on a page in `angles`, and with `exact` its exact text. Without
// `exact` nothing is allocated for a typed number, which is read at every
// paint. `anglesUsed`, when given, tells whether the value may depend on
// the angle unit (false for every typed number).
// `typedNumbers` lets a typed number skip the expression evaluator.
TypedNumberReading read(const QString& text, const RyConstantSet* set, bool constantsAllowed, bool exact,
    RyAngleSystem angles, bool* anglesUsed = nullptr, bool typedNumbers = true)
{
    TypedNumberReading reading;
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        return reading;
    unsigned constants = 0;
    if (typedNumbers && IsTypedNumber(text, &constants)) {
        reading.namesConstants = constants != 0;
        if (reading.namesConstants && !constantsAllowed)
            return reading;
        // Which of the two forms it is only matters with the exact text; a
        // value alone is read without it.
        reading.form = TypedNumberReading::Decimal;
        ExtFraction fraction;
        // Lower-cased, as EvaluateEx reads it, and without the blanks an
        // entry reads the same without ("pi / 2" is "pi/2").
        QString lower;
        if (exact) {
            lower = text.toLower();
            lower.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
            lower = lower.trimmed();
        }
        if (exact && RyEExtendedFraction::TestNum(lower) == 2 && ReadExtFraction(lower, fraction)) {
            reading.form = TypedNumberReading::Exact;
            SimplifyFraction(fraction);
            reading.exactText = Fraction2String(fraction);
        }
        if (!reading.namesConstants || (set && constantsDefined(constants, set)))
            reading.value = definedValue(TypedNumberEntryValue(text, set));
        return reading;
    }
    const CompiledExpression& compiled = compiledExpression(text);
    if (!compiled.readable)
        return reading;
    reading.namesConstants = compiled.constants != 0;
    if (reading.namesConstants && !constantsAllowed)
        return reading;
    reading.form = TypedNumberReading::Expression;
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
        && namesConstants == other.namesConstants;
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
    return read(text, constants, constants != nullptr, true, angles);
}

TypedNumberReading ReadTypedNumberByEvaluator(
    const QString& text, const RyConstantSet* constants, RyAngleSystem angles)
{
    return read(text, constants, constants != nullptr, false, angles, nullptr, false);
}

double TypedNumberValue(const QString& text, const RyConstantSet* constants, RyAngleSystem angles)
{
    return read(text, constants, constants != nullptr, false, angles).value;
}

namespace
{

bool readable(const TypedNumberReading& reading)
{
    return reading.form != TypedNumberReading::Refused
        && (reading.namesConstants || reading.value != UndefinedNumber);
}

} // namespace

bool IsReadableTypedNumber(const QString& text, bool constantsAllowed, RyAngleSystem angles)
{
    return readable(read(text, nullptr, constantsAllowed, false, angles));
}

bool IsReadableTypedNumber(const QString& text, bool constantsAllowed)
{
    bool anglesUsed = false;
    if (readable(read(text, nullptr, constantsAllowed, false, AS_RADIANS, &anglesUsed)))
        return true;
    if (!anglesUsed)
        return false;
    return readable(read(text, nullptr, constantsAllowed, false, AS_DEGREES))
        || readable(read(text, nullptr, constantsAllowed, false, AS_GRADS));
}

unsigned TypedNumberConstants(const QString& text)
{
    unsigned constants = 0;
    if (IsTypedNumber(text, &constants))
        return constants;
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
