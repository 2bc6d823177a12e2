// The number texts, the typed numbers and fractions, the exact forms of
// values, the parameter strings, the reader of every number a user types,
// and the fields that store what it reads: a constant's value, the numbers,
// widths and font sizes of the preference and property pages, and the
// decimal of the scientific notation.
//
// Input: one byte choosing the reader (modulo 9), then UTF-8 text; where a
// reader takes several texts they are the lines of that text. The reader of
// exact powers takes bytes of choices instead (exactPowers).

#include "FuzzTarget.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"
#include "core/RyExactValue.h"
#include "core/RyLocaleInfo.h"
#include "core/RyParameterString.h"
#include "core/TypedNumber.h"
#include "dialogs/EntryNotation.h"
#include "dialogs/PreferenceFields.h"
#include "dialogs/TypedNumberFields.h"
#include "equation/NamedFunction.h"
#include "equation/RyEquation6.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "plot/RyPlane5.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace
{

enum Reader {
    NumberTexts,
    TypedNumbers,
    ExtendedFractions,
    ExactForms,
    ParameterStrings,
    TypedNumberReadings,
    ConstantFields,
    PreferenceFields,
    ExactPowers,
    ReaderCount
};

QString line(const QStringList& lines, int n)
{
    return n < lines.size() ? lines[n] : QString();
}

void numberTexts(const QString& text)
{
    const double value = RyC(text, true);
    // The two failure values differ, nothing else.
    const double orZero = RyC(text, false);
    RY_FUZZ_CHECK(orZero == value || (value == UndefinedNumber && orZero == 0) || std::isnan(value), text);
    for (const int places : { -1, 0, 2, 6, 15 }) {
        const QString shown = RyC(value, places);
        // A number shown to its places reads back no farther from the value
        // than half a unit of the last place, and the rounding of its digits
        // beyond the twelfth.
        const int decimals = places == -1 ? 6 : places;
        if (std::isfinite(value) && std::abs(value) < 1e9 && decimals <= 6) {
            const double back = RyC(shown, true);
            RY_FUZZ_CHECK(
                std::abs(back - value) <= 0.5 * std::pow(10.0, -decimals) + 1e-11 * std::abs(value), text);
        }
    }
    RyToInt(value, -1);
    RyRound(value, 3);
}

void typedNumbers(const QString& text)
{
    String2Decimal(text);
    EvaluateEx(text);
    ExtFraction fraction;
    if (ReadExtFraction(text, fraction)) {
        SimplifyFraction(fraction);
        Fraction2String(fraction);
    }
}

void extendedFractions(const QStringList& lines)
{
    RyEExtendedFraction fraction(line(lines, 0));
    RyEExtendedFraction::TestNum(fraction.text);
    fraction.Add(line(lines, 1));
    fraction.Subtract(line(lines, 2));
    const int factor = line(lines, 3).size() % 7 - 3;
    fraction.ScalarMultiple(factor, nullptr);
    fraction.ScalarDiv(factor);
    fraction.Value();
    fraction.Get();
    fraction.showAsTime = true;
    fraction.Get();
    fraction.use24HourTime = false;
    fraction.showSeconds = true;
    fraction.Get();
}

void exactForms(const QString& text)
{
    const double value = RyC(text, true);
    exact(value, 4, true);
    RyExactValue record;
    record.Set(value, true);
    record.getExact();
}

// A value set under a key that holds neither ":" nor ";" is read back whole,
// and the values of the other keys stay.
void parameterStrings(const QStringList& lines)
{
    RyParameterString record(line(lines, 0));
    QString key = line(lines, 1);
    key.remove(QLatin1Char(':')).remove(QLatin1Char(';'));
    QString value = line(lines, 2);
    value.remove(QLatin1Char(';'));
    const QString otherKey = line(lines, 3);
    const QString otherBefore = record.Get(otherKey);
    record.GetInt(key);
    record.GetDouble(key);
    record.GetType();
    record.Set(key, value);
    const QString what = record.text + QStringLiteral(" / ") + key;
    RY_FUZZ_CHECK(record.Get(key) == value, what);
    if (otherKey != key && !otherKey.contains(QLatin1Char(';')) && !otherKey.isEmpty())
        RY_FUZZ_CHECK(record.Get(otherKey) == otherBefore, what);
}

// Whether instructions name nothing but numbers, pi, e and the constants:
// no variable, no imaginary unit, no logarithm with a base.
bool namesNoVariable(const RyExecArray& infix)
{
    for (const RyExec& exec : infix.execs) {
        switch (WrittenRole(exec.op)) {
        case RyWrittenRole::Operand:
            if (exec.op != OP_NUMBER && exec.op != OP_PI && exec.op != OP_E && exec.op != OP_K
                && !(exec.op >= OP_A && exec.op <= OP_M))
                return false;
            break;
        case RyWrittenRole::Function:
            if (exec.op == OP_LOGBASE || exec.op == OP_CIS)
                return false;
            break;
        case RyWrittenRole::Operator:
        case RyWrittenRole::Factorial:
        case RyWrittenRole::Opening:
        case RyWrittenRole::Closing:
            break;
        default:
            return false;
        }
    }
    return true;
}

// Whether instructions name one of the constants a, b, c, d, m and k.
bool namesConstant(const RyExecArray& infix)
{
    return std::any_of(infix.execs.cbegin(), infix.execs.cend(),
        [](const RyExec& exec) { return exec.op == OP_K || (exec.op >= OP_A && exec.op <= OP_M); });
}

// What the entry y=<text> makes of a text on a page in `angles` with the
// constants of `set`.
struct EntryReading {
    bool drawn = false;
    // Read as one part: no domain, point, condition or second line of its
    // own.
    bool onePart = false;
    // Names a variable, the imaginary unit, a "±", a logarithm with a base
    // or a relation: something that is no number.
    bool namesVariable = false;
    bool namesConstants = false;
    // Drawn as one curve of an expression that names no variable.
    bool constant = false;
    double value = UndefinedNumber; // at x = 0
};

EntryReading readEntry(const QString& text, RyConstantSet& set, RyAngleSystem angles)
{
    static RyPlane5* plane = new RyPlane5;
    plane->options.AngleSystem = angles;
    RyFunction5 entry(plane);
    entry.options.constantSet = &set;
    // An entry's parts lose the blanks at their ends.
    entry.options.Entered = (QStringLiteral("y=") + text).trimmed();
    entry.RegenerateExecs(false);
    EntryReading read;
    read.drawn = entry.isValid && entry.activeExec;
    if (!read.drawn)
        return read;
    read.onePart = entry.components.items.size() == 1 && entry.components.items.at(0).type == FC_FIRST;
    // As typed: the algebra may have solved "y=2y" to "y=0".
    RyExecArray typed;
    const RyRawReading reading
        = String2RawExec(entry.components.GetComponent(FC_FIRST, 1).executeText(), typed);
    if (typed.count() >= 2)
        typed.execs.remove(0, 2); // y =
    // A chain as books print it, y = k(x) = …, is the function k: its text
    // holds a relation, which no field takes, while the entry reads the
    // chain as y = … alone.
    static RyEquation6 parser;
    const bool chain
        = chainedHeadAt(RyFunction5::ExecuteTextOf(parser, entry.options.Entered, false).text) > 0;
    read.namesVariable = chain || !namesNoVariable(typed);
    read.namesConstants = namesConstant(typed);
    read.constant = reading.expression() && entry.execArrays.size() == 1 && !read.namesVariable;
    read.value = entry.Fox(0, SoftUndefinedNumber).y;
    return read;
}

// A field's reading of a text against the entry y=<text> read on the same
// page: the field refuses what the entry does not draw, what the entry reads
// as several parts (a field holds one number), what names a variable (the
// entry draws it, no field reads it), and, where it reads no constant, what
// names one; where the entry is drawn as a number the field has that value
// to the last bit, and where that number has no value, the field refuses.
// A field reads the decimal sign the entry reads, and no other.
void fieldAsEntry(
    const QString& text, const EntryReading& entry, bool readsConstants, bool stored, double value)
{
    if (!entry.drawn || !entry.onePart || entry.namesVariable || (entry.namesConstants && !readsConstants)) {
        RY_FUZZ_CHECK(!stored, text);
    } else if (entry.constant) {
        // No value as the one test has it: either undefined mark, with either
        // sign, which the entry draws as nothing and the field refuses.
        const bool noValue = !HasValue(entry.value);
        if (stored)
            RY_FUZZ_CHECK(value == entry.value || (noValue && value == UndefinedNumber), text);
        else
            RY_FUZZ_CHECK(noValue, text);
    }
}

// A field's value against the entry y=<text> on a page in `angles`; without
// `set` the field reads no constant.
void sameAsEntry(const QString& text, RyConstantSet* set, RyAngleSystem angles, bool stored, double value)
{
    RyConstantSet none;
    fieldAsEntry(text, readEntry(text, set ? *set : none, angles), set, stored, value);
}

// Whether a text stands as one operand when put between round brackets:
// its round brackets pair up, and it holds no other bracket, bar, part
// separator or relation that a bracket would cut.
bool bracketsAsOperand(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            return false;
        else if (QStringView(u"[]{}|#;:<>=\"\n\t").contains(c))
            return false;
    }
    return depth == 0;
}

// Two texts read alike: both refused, or both read with the same value to
// the last bit.
bool readAlike(const QString& a, const QString& b, const RyConstantSet& set)
{
    const TypedNumberReading first = ReadTypedNumber(a, &set, AS_RADIANS);
    const TypedNumberReading second = ReadTypedNumber(b, &set, AS_RADIANS);
    return (first.form == TypedNumberReading::Refused) == (second.form == TypedNumberReading::Refused)
        && (first.value == second.value || (std::isnan(first.value) && std::isnan(second.value)));
}

// What a textbook reader takes a number text T to mean, wherever T reads as
// one operand: a power or a factorial after a logarithm to a base belongs to
// the whole logarithm; a digit after a bracket is its exponent, also of a
// divisor and before "/", as a raised digit is, and a factor where it is the
// base of a power; a factorial after raised digits takes the power and
// raised digits after a factorial raise it; a factorial before an unspaced
// minus ends its operand, also before a mixed numeral; a whole number, a
// blank and a printed fraction is a mixed numeral; a function's call before
// a constant's letter is a factor of its own; a constant before a
// bracket in a denominator makes a product with it, as a number there does;
// two factorial signs are never dropped; where the decimal sign is a comma,
// a full stop between digits reads as the comma does.
void readAsPrinted(const QString& text, const RyConstantSet& set)
{
    if (!bracketsAsOperand(text))
        return;
    const QString t = QStringLiteral("(") + text + QStringLiteral(")");
    const auto check = [&set](const QString& typed, const QString& meant) {
        RY_FUZZ_CHECK(readAlike(typed, meant, set), typed + QStringLiteral(" read otherwise than ") + meant);
    };
    for (const char* base : { "_2", "\u2082", "_(1/3)" }) {
        const QString logarithm = QStringLiteral("log") + QString::fromUtf8(base) + t;
        const QString bracketed = QStringLiteral("(") + logarithm + QStringLiteral(")");
        check(logarithm + QStringLiteral("^2"), bracketed + QStringLiteral("^2"));
        check(logarithm + QStringLiteral("\u00B2"), bracketed + QStringLiteral("\u00B2"));
        check(logarithm + QStringLiteral("!"), bracketed + QStringLiteral("!"));
    }
    check(t + QStringLiteral("2^3"), t + QStringLiteral("*2^3"));
    check(t + QStringLiteral("3\u00B2"), t + QStringLiteral("*3\u00B2"));
    check(t + QStringLiteral("2"), t + QStringLiteral("^2"));
    check(QStringLiteral("6/") + t + QStringLiteral("2"), QStringLiteral("6/") + t + QStringLiteral("^2"));
    check(t + QStringLiteral("2/3"), QStringLiteral("(") + t + QStringLiteral("^2)/3"));
    check(t + QStringLiteral("\u00B2!"), QStringLiteral("(") + t + QStringLiteral("^2)!"));
    check(t + QStringLiteral("!\u00B2"), QStringLiteral("(") + t + QStringLiteral("!)^2"));
    check(t + QStringLiteral("!-2 3/4"), t + QStringLiteral("! - (2+3/4)"));
    check(t + QStringLiteral("+2 \u00BD"), t + QStringLiteral("+5/2"));
    // A function's number in brackets is the factor of the variable's letter
    // after it alone: before a constant's letter it is the argument, and the
    // letter a factor of its own.
    check(QStringLiteral("sin") + t + QStringLiteral("a"), QStringLiteral("sin") + t + QStringLiteral("*a"));
    check(QStringLiteral("1/a") + t, QStringLiteral("1/(a*") + t + QStringLiteral(")"));
    check(QStringLiteral("1/e") + t, QStringLiteral("1/(e*") + t + QStringLiteral(")"));
    RY_FUZZ_CHECK(
        ReadTypedNumber(t + QStringLiteral("!!"), &set, AS_RADIANS).form == TypedNumberReading::Refused,
        t + QStringLiteral("!! is read"));
    if (RyLocaleInfo().decimalSign == QLatin1Char(',')) {
        QString pointed = text;
        for (int i = 1; i + 1 < pointed.size(); ++i) {
            if (pointed.at(i) == QLatin1Char(',') && pointed.at(i - 1).isDigit()
                && pointed.at(i + 1).isDigit())
                pointed[i] = QLatin1Char('.');
        }
        check(pointed, text);
    }
}

// On a page of each angle unit: a reading is a finite value or the undefined
// number, refused texts have none, a field accepts exactly what reads with a
// value, and a text read again (from the kept compile) reads the same. The
// form does not depend on the unit, nor does the value of a typed number;
// where no page is known a field accepts what reads on a page of some unit.
// Against the entry y=<text> (fieldAsEntry), and a number that entry draws
// is read, also where it has no value.
void typedNumberReadings(const QString& text)
{
    RyConstantSet set;
    set.constant(0)->setValue(2.5);
    set.constant(4)->setValue(-3);
    bool readableSomewhere = false;
    const TypedNumberReading inRadians = ReadTypedNumber(text, &set, AS_RADIANS);
    for (const RyAngleSystem angles : { AS_RADIANS, AS_DEGREES, AS_GRADS }) {
        const TypedNumberReading reading = ReadTypedNumber(text, &set, angles);
        RY_FUZZ_CHECK(std::isfinite(reading.value), text);
        if (reading.form == TypedNumberReading::Refused)
            RY_FUZZ_CHECK(reading.value == UndefinedNumber, text);
        RY_FUZZ_CHECK(reading.exactText.isEmpty() == (reading.form != TypedNumberReading::Exact), text);
        RY_FUZZ_CHECK(reading.form == inRadians.form && reading.exactText == inRadians.exactText, text);
        if (reading.form == TypedNumberReading::Exact || reading.form == TypedNumberReading::Decimal)
            RY_FUZZ_CHECK(reading.value == inRadians.value, text);
        RY_FUZZ_CHECK(ReadTypedNumber(text, &set, angles) == reading, text);
        RY_FUZZ_CHECK(TypedNumberValue(text, &set, angles) == reading.value, text);
        const bool readable = reading.form != TypedNumberReading::Refused
            && (reading.namesConstants || reading.value != UndefinedNumber);
        RY_FUZZ_CHECK(IsReadableTypedNumber(text, true, angles) == readable, text);
        readableSomewhere = readableSomewhere || readable;
        const TypedNumberReading alone = ReadTypedNumber(text, nullptr, angles);
        RY_FUZZ_CHECK(alone.form == TypedNumberReading::Refused || !alone.namesConstants, text);
        if (!reading.namesConstants)
            RY_FUZZ_CHECK(alone == reading, text);
        if (angles == AS_RADIANS) {
            const EntryReading entry = readEntry(text, set, angles);
            const bool taken = reading.form != TypedNumberReading::Refused;
            fieldAsEntry(text, entry, true, taken, reading.value);
            // Read as a number the entry draws also where it has no value.
            if (entry.drawn && entry.onePart && entry.constant)
                RY_FUZZ_CHECK(taken, text);
        }
    }
    RY_FUZZ_CHECK(IsReadableTypedNumber(text, true) == readableSomewhere, text);
    if (inRadians.form != TypedNumberReading::Refused)
        readAsPrinted(text, set);
}

// A constant's value field: the text it stores has the reading's value to
// the last bit, as the constant reads it (RyC) and as its slider steps it
// (RyEExtendedFraction), and the field is marked exactly where it stores
// nothing, which is where the reading has no value.
void constantFields(const QString& text)
{
    RyConstantSet set;
    set.constant(0)->setValue(2.5);
    set.constant(4)->setValue(-3);
    for (const RyAngleSystem angles : { AS_RADIANS, AS_DEGREES }) {
        const double value = TypedNumberValue(text, &set, angles);
        const QString stored = constantValueText(text, &set, angles);
        RY_FUZZ_CHECK(stored.isEmpty() == (value == UndefinedNumber), text);
        RY_FUZZ_CHECK(constantFieldRefusal(text, &set, angles).isEmpty() == !stored.isEmpty(), text);
        if (!stored.isEmpty()) {
            RY_FUZZ_CHECK(RyC(stored, true) == value, text + QStringLiteral(" stored as ") + stored);
            RY_FUZZ_CHECK(
                RyEExtendedFraction::TestNum(stored) != 0, text + QStringLiteral(" stored as ") + stored);
            RyConstant constant(nullptr);
            constant.adjustValue(stored);
            RY_FUZZ_CHECK(constant.value() == value, text);
        }
        if (angles == AS_RADIANS)
            sameAsEntry(text, &set, angles, !stored.isEmpty(), value);
    }
}

// The number fields of the preference and property pages: what they take,
// what they mark and a width typed with a unit, each as the entry y=<text>
// reads on a page in radians without constants.
void preferenceFields(const QString& text)
{
    const double value = TypedNumberValue(text, nullptr, AS_RADIANS);
    const bool read = value != UndefinedNumber;
    QLineEdit edit(text);
    markUnreadableDecimalField(&edit);
    RY_FUZZ_CHECK(edit.toolTip().isEmpty() == read, text);
    const double unread = -12345.5;
    RY_FUZZ_CHECK(readNumberField(&edit, unread) == (read ? value : unread), text);
    // A whole number: a value without a fraction, within the int range; a
    // fraction is refused, never cut.
    const bool whole = read && std::floor(value) == value && value < 2147483648.0 && value >= -2147483648.0;
    RY_FUZZ_CHECK(readIntegerField(&edit, -7) == (whole ? int(value) : -7), text);
    markUnreadableIntegerField(&edit);
    RY_FUZZ_CHECK(edit.toolTip().isEmpty() == whole, text);
    // A width in points: the number's value to the last bit.
    double points = unread;
    RY_FUZZ_CHECK(readPointLength(text + QStringLiteral("pt"), points) == read, text);
    RY_FUZZ_CHECK(points == (read ? value : unread), text);
    // A number in a range, and a font size: the same number, within theirs.
    const bool ranged = read && value >= 0.001 && value <= 10000;
    RY_FUZZ_CHECK(readNumberField(&edit, unread, 0.001, 10000) == (ranged ? value : unread), text);
    markUnreadableDecimalField(&edit, 0.001, 10000);
    RY_FUZZ_CHECK(edit.toolTip().isEmpty() == ranged, text);
    const bool sized = read && value > 0 && value <= MaxFontPoints;
    points = unread;
    RY_FUZZ_CHECK(readFontSize(text + QStringLiteral("pt"), points) == sized, text);
    RY_FUZZ_CHECK(points == (sized ? value : unread), text);
    // The decimal of the scientific notation: refused exactly where it has
    // no value, and written, or the selection kept, otherwise.
    RY_FUZZ_CHECK(scientificDecimalRefusal(QString(), QString(), text).isEmpty() == read, text);
    const QString written = scientificNotation(QString(), QString(), text, QStringLiteral("xy"));
    RY_FUZZ_CHECK(read == (written != QStringLiteral("xy")) || value == 0 || text.isEmpty(), text);
    sameAsEntry(text, nullptr, AS_RADIANS, read, value);
}

// A root or a logarithm of a power that a book prints, made of choices, and
// the number it is exactly: the n-th root of k^n is k (of −k^n, −k for an
// odd n), its m-th power k^m, the logarithm of k^n to the base k is n, so
// are log(10^n) and ln(e^n); and the factorial of one that is a small whole
// number has the factorial's value.
struct ExactPower {
    QString text;
    double value = 0;
};

ExactPower makeExactPower(RyFuzzInput& input)
{
    const int form = input.byte() % 8;
    const int n = 2 + input.byte() % 9;
    const int k = 2 + (input.byte() * 256 + input.byte()) % 999;
    const quint8 variant = input.byte();
    const int m = 2 + variant % 3;
    const double power = std::pow(double(k), n);
    if (power >= 0x1p53 || (form == 6 && std::pow(double(k), m) >= 0x1p53))
        return {};
    // The negative power, for a root of an odd index.
    const bool negative = (variant & 8) && n % 2 == 1 && (form <= 2 || form == 6);
    const QString radicand
        = (negative ? QStringLiteral("\u2212") : QString()) + QString::number(power, 'f', 0);
    static const char* const raisedIndex[] = { "", "", "", "", "", "⁵", "⁶", "⁷", "⁸", "⁹", "¹⁰" };
    ExactPower made;
    made.value = negative ? -k : k;
    switch (form) {
    case 0:
        made.text = (n == 2          ? QStringLiteral("√")
                            : n == 3 ? QStringLiteral("∛")
                            : n == 4 ? QStringLiteral("∜")
                                     : QString::fromUtf8(raisedIndex[n]) + QStringLiteral("√"))
            + QStringLiteral("(%1)").arg(radicand);
        break;
    case 1:
        made.text = QStringLiteral("%1root(%2)").arg(n).arg(radicand);
        break;
    case 2:
        made.text = QStringLiteral("(%1)^(1/%2)").arg(radicand).arg(n);
        break;
    case 3:
        made.text = QStringLiteral("%1^(1/%2)").arg(radicand).arg(n);
        break;
    case 4:
        made.text = QStringLiteral("log_%1(%2)").arg(k).arg(radicand);
        made.value = n;
        break;
    case 5:
        made.text = variant & 16 ? QStringLiteral("ln(e^%1)").arg(n)
                                 : QStringLiteral("log(%1)").arg(std::pow(10.0, n), 0, 'f', 0);
        made.value = n;
        break;
    case 6:
        made.text = QStringLiteral("(%1)^(%2/%3)").arg(radicand).arg(m).arg(n);
        made.value = std::pow(made.value, m);
        break;
    default:
        made.text = QStringLiteral("log_%1(%2^%3)").arg(k).arg(k).arg(n);
        made.value = n;
        break;
    }
    if ((variant & 4) && made.value >= 0 && made.value <= 20) {
        made.text = QStringLiteral("(%1)!").arg(made.text);
        double product = 1;
        for (int i = 2; i <= int(made.value); ++i)
            product *= i;
        made.value = product;
    }
    return made;
}

// The field and the entry read a made exact power as that number, to the
// last bit, on a page of each unit.
void exactPowers(RyFuzzInput& input)
{
    const ExactPower made = makeExactPower(input);
    if (made.text.isEmpty())
        return;
    RyConstantSet none;
    for (const RyAngleSystem angles : { AS_RADIANS, AS_DEGREES }) {
        const double field = TypedNumberValue(made.text, nullptr, angles);
        RY_FUZZ_CHECK(field == made.value, made.text + QStringLiteral(" read as ") + RyC(field, 17));
        const EntryReading entry = readEntry(made.text, none, angles);
        RY_FUZZ_CHECK(entry.drawn && entry.value == made.value,
            made.text + QStringLiteral(" drawn at ") + RyC(entry.value, 17));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryFuzzStart();
    RyFuzzInput input(data, size);
    const int reader = input.byte() % ReaderCount;
    if (reader == ExactPowers) {
        exactPowers(input);
        return 0;
    }
    const QString text = input.restText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    switch (reader) {
    case NumberTexts:
        numberTexts(text);
        break;
    case TypedNumbers:
        typedNumbers(text);
        break;
    case ExtendedFractions:
        extendedFractions(lines);
        break;
    case ExactForms:
        exactForms(text);
        break;
    case TypedNumberReadings:
        typedNumberReadings(text);
        break;
    case ConstantFields:
        constantFields(text);
        break;
    case PreferenceFields:
        preferenceFields(text);
        break;
    case ExactPowers:
        break; // read from the bytes above
    default:
        parameterStrings(lines);
        break;
    }
    return 0;
}

QVector<QByteArray> ryFuzzSeeds()
{
    QVector<QByteArray> seeds;
    auto add = [&seeds](int reader, const QString& text) { seeds << ryFuzzByte(reader) + text.toUtf8(); };
    // Number texts as the program writes them, and as people type them.
    for (const double value : { 0.0, -2.5, 1.0 / 3, 1e-7, 123456789.125, -1e300, UndefinedNumber, RyPi })
        add(NumberTexts, RyC(value, -1));
    for (const char* text : { "1/4", "pi", "2pi/3", "-e", "1,5", "3000000000", "1e5", " -7.25", "abc" }) {
        add(NumberTexts, QString::fromLatin1(text));
        add(TypedNumbers, QString::fromLatin1(text));
        add(ExactForms, QString::fromLatin1(text));
    }
    for (const char* text : { "3pi/4", "2a/3", "1/2pi", "-pi", "pie", "9223372036854775807/3" })
        add(TypedNumbers, QString::fromLatin1(text));
    add(ExtendedFractions, QStringLiteral("pi/4\npi/4\n1/3\nxx"));
    add(ExtendedFractions, QStringLiteral("9.5\n0.25\n-1\nx"));
    add(ExtendedFractions, QStringLiteral("0\n2/3\n3/4\n"));
    for (const double value : { 0.5, std::sqrt(2.0) / 2, RyPi / 6, 2.0 / 7, -1.25e-4 })
        add(ExactForms, RyC(value, 15));
    RyParameterString record;
    record.SetType(QStringLiteral("POI4"));
    record.Set(QStringLiteral("px"), 1.5);
    record.Set(QStringLiteral("t"), QStringLiteral("09:05"));
    add(ParameterStrings, record.text + QStringLiteral("\nt\n10:30\npx"));
    add(ParameterStrings, QStringLiteral("a:1:2;;b\na\n5\nb"));
    for (const char* text : { "ln(2)/0.3", "sqrt(3)", "3^(1/2)", "pi-1", "2a/3", "sqrt(m)", "1.2.3", "2 3",
             "sqrt(2", "abs(-2)", "3!", "x+1", "1/0", "e^2", "(1;2)" })
        add(TypedNumberReadings, QString::fromLatin1(text));
    // Typed with blanks and product signs.
    for (const char* text : { " pi ", "pi / 2", "e / 2", "e*e", "pi*pi", "2*pi*3", "3e*0", "e*", "pi*", "*pi",
             "2 ^ 3", "1 - 2 / 4", "sin(pi / 2)", "2*pi/3", "1/2*pi", "1e6", "-2.5e/3", "2 a / b" })
        add(TypedNumberReadings, QString::fromLatin1(text));
    add(TypedNumberReadings, QStringLiteral("2\u00B7\u03C0/3"));
    add(TypedNumberReadings, QStringLiteral("\u2212 \u03C0 / 4"));
    add(TypedNumberReadings, QStringLiteral("\u221A2"));
    add(TypedNumberReadings, QStringLiteral("\u2212\u03C0/4"));
    // Texts a field once read otherwise than its entry.
    for (const char* text : { "3PI/4", "PI", "Pi/2", "2/+3", "2 3/4", "2 1/2x", "2.5 3/4", "x^2 3", "pi/2 3",
             "1..2", "0.5.", "2**3", "5." })
        add(TypedNumberReadings, QString::fromLatin1(text));
    add(TypedNumberReadings, QStringLiteral("2\u00D7\u03C0"));
    add(TypedNumberReadings, QStringLiteral("2\u2217\u03C0"));
    // Texts the constant and preference fields once stored otherwise than
    // they showed them, or stored without a value.
    for (const char* text : { "1e6", "ee", "pi2", "e2", "2e3", "2/+3", "0/0", "1/0", "-1/0", "sqrt(2)",
             "2 3/4", "1/2", "pi/4", "3pi/4", "2*pi", "0.5", "-0", "1e-30", "sqrt(2)/10^20", "2a", "a/0" }) {
        add(ConstantFields, QString::fromLatin1(text));
        add(PreferenceFields, QString::fromLatin1(text));
    }
    add(ConstantFields, QStringLiteral("\u2212\u03C0/4"));
    // Texts the entry draws that name a variable or hold several parts: no
    // field takes them.
    for (const char* text : { "x", "2x", "y", "sin(t)", "x^2-1", "2;3", "2\n3", "1=1", "2 < 3", "\u00B12" }) {
        add(TypedNumberReadings, QString::fromUtf8(text));
        add(ConstantFields, QString::fromUtf8(text));
        add(PreferenceFields, QString::fromUtf8(text));
    }
    add(PreferenceFields, RyC(0.5, -1));
    // Texts a field once read otherwise than a textbook reader: powers and
    // factorials after a logarithm to a base, doubled factorials, a base with
    // a full stop where the decimal sign is a comma.
    for (const char* text : { "log_2(8)^2", "log\u2082(8)\u00B2", "log_2(8)!", "(log_2(8))^2", "log_2(4)!",
             "4!!", "3!!", "5!!!", "(4!)!", "log_0.5(2)", "log_1.5(2)", "log_0,5(2)", "1.5", "(1+2)2^3",
             "1/e(2)", "6/(1+2)2", "2/(2/2)2", "(1+2)2/3", "(1+2)2 / 3", "3!-2 3/4", "3! - 2 3/4",
             "3!-2\u00BD", "4!\u00B2", "3!\u00B2", "2\u00B2!", "3\u00B2!", "3^2!", "2 \u00BD", "-2 \u00BD",
             "1\u00BD 3", "\u00BD 3", "2,5 \u00BD", "1.5\u00BD" }) {
        add(TypedNumberReadings, QString::fromUtf8(text));
        add(ConstantFields, QString::fromUtf8(text));
        add(PreferenceFields, QString::fromUtf8(text));
    }
    // Roots and logarithms of exact powers that a field and an entry once
    // read a unit of the last place off.
    for (const char* text : { "∛(8)", "∛(−8)", "∛(27)", "∛(64)", "(∛(8))!", "log(1000)", "(log(1000))!",
             "(log(100))!", "∜(16)", "(log_2(8))!", "(√4)!", "(8^(1/3))!" })
        add(TypedNumberReadings, QString::fromUtf8(text));
    // Made exact powers: every form, with the factorial and a negative
    // radicand.
    for (int form = 0; form < 8; ++form)
        for (const int variant : { 0, 4, 8 + 1, 16 + 4 })
            seeds << ryFuzzByte(ExactPowers) + ryFuzzByte(form) + ryFuzzByte(form + 1) + ryFuzzByte(0)
                    + ryFuzzByte(1 + form) + ryFuzzByte(variant);
    return seeds;
}
