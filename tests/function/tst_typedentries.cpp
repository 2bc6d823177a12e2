#include "FunctionTestSupport.h"
#include "RyTestSupport.h"
#include "TypedChains.h"
#include "TypedEntries.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/TypedCharacters.h"
#include "equation/FunctionNames.h"
#include "equation/RyEquation6.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"
#include "plot/RyPlane5.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

// Entries and typed numbers read the way a teacher types them (see
// TypedEntries.h): each entry is compared at a few x with an evaluation of
// its own written out under the program's notations. A typed number reads as
// the entry y=<text> does.

RY_ALSO_DECIMAL_COMMA

namespace
{

using Reference = TypedEntryValue;

const double pi = RyPi;
const double e = RyE;

// The value of y=<text> at x on a page in radians; UndefinedNumber where the
// entry has none or does not compile.
class EntryReader
{
public:
    EntryReader() { m_plane.options.AngleSystem = AS_RADIANS; }

    // The constants the entries read, none unless bound (not owned).
    void bind(RyConstantSet* constants) { m_constants = constants; }

    bool compile(const QString& text) { return compileEntry(QStringLiteral("y=") + text); }
    // A whole entry, its relation typed.
    bool compileEntry(const QString& entry)
    {
        m_function = std::make_unique<RyFunction5>(&m_plane);
        m_function->options.Entered = entry;
        m_function->options.constantSet = m_constants;
        m_function->RegenerateExecs(false);
        return m_function->isValid && m_function->activeExec;
    }
    double at(double x) { return m_function->Fox(x, SoftUndefinedNumber).y; }

private:
    RyPlane5 m_plane;
    RyConstantSet* m_constants = nullptr;
    std::unique_ptr<RyFunction5> m_function;
};

QString describe(const QString& text, double x, double program, double reference)
{
    return QStringLiteral("%1 at x=%2: program %3, reference %4")
        .arg(text)
        .arg(x)
        .arg(program, 0, 'g', 17)
        .arg(reference, 0, 'g', 17);
}

// The constants of the page the random entries are read on.
const std::vector<TypedEntryConstant> pageConstants
    = { { QStringLiteral("a"), 2 }, { QStringLiteral("b"), -3 }, { QStringLiteral("c"), 0.5 } };

// Entries made of the choices of a generator seeded with `seed`: always the
// same ones.
TypedEntryMaker seededMaker(quint32 seed, bool textbookSigns)
{
    const auto random = std::make_shared<QRandomGenerator>(seed);
    return TypedEntryMaker([random](int count) { return int(random->bounded(count)); },
        ryDecimalComma() ? QLatin1Char(',') : QLatin1Char('.'), textbookSigns, pageConstants);
}

// The first of `count` entries of the maker that is not drawn, or not drawn
// as its reference, or compared at no place, "" when none; counts those with
// textbook signs. The places left out as too ill-conditioned to compare are
// reported.
QString firstMisreadEntry(TypedEntryMaker& maker, int count, int* withSigns = nullptr)
{
    RyConstantSet constants;
    for (const TypedEntryConstant& constant : pageConstants)
        constants.constant(constant.name)->setValue(constant.value);
    EntryReader entry;
    entry.bind(&constants);
    int skipped = 0;
    const auto report = qScopeGuard([&skipped, count] {
        qInfo("%d entries, %d places not compared by value (decided by rounding)", count, skipped);
    });
    for (int n = 0; n < count; ++n) {
        const TypedEntry piece = maker.make(1 + n % 3);
        if (withSigns)
            *withSigns += piece.textbookSigns;
        else if (piece.textbookSigns)
            return piece.text + QStringLiteral(": a textbook sign from a maker without them");
        if (!entry.compile(piece.text))
            return piece.text + QStringLiteral(": not drawn");
        const QString departure = typedEntryDeparture(
            piece, [&entry](double x) { return entry.at(x); }, &skipped);
        if (!departure.isEmpty())
            return departure;
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Reference)

class TestTypedEntries : public QObject
{
    Q_OBJECT

private slots:
    void entriesAsTyped_data();
    void entriesAsTyped();
    void noValueUnderEachRule_data();
    void noValueUnderEachRule();
    void entriesReadWholeOrNotDrawn_data();
    void entriesReadWholeOrNotDrawn();
    void randomEntriesAsTyped();
    void textbookSigns_data();
    void textbookSigns();
    void entriesAsPrinted_data();
    void entriesAsPrinted();
    void powersOfCallsInDenominators_data();
    void powersOfCallsInDenominators();
    void bracketsTypedAfterNumbers_data();
    void bracketsTypedAfterNumbers();
    void factorialsKeepToTheirOperand_data();
    void factorialsKeepToTheirOperand();
    void printedRootsAndBases_data();
    void printedRootsAndBases();
    void powersOfLogarithmsWithABase_data();
    void powersOfLogarithmsWithABase();
    void digitsAfterBracketsAndLetters_data();
    void digitsAfterBracketsAndLetters();
    void constantsBeforeBracketsInDenominators_data();
    void constantsBeforeBracketsInDenominators();
    void fullStopInEveryLocale_data();
    void fullStopInEveryLocale();
    void signsWithoutOneReading_data();
    void signsWithoutOneReading();
    void bracketedFactorsOfArguments_data();
    void bracketedFactorsOfArguments();
    void towersAndExponentsAsPrinted_data();
    void towersAndExponentsAsPrinted();
    void digitsAfterBracketsBesideSigns_data();
    void digitsAfterBracketsBesideSigns();
    void factorialsBesideRaisedDigits_data();
    void factorialsBesideRaisedDigits();
    void printedFractionsAfterBlanks_data();
    void printedFractionsAfterBlanks();
    void unreadSignsRefused_data();
    void unreadSignsRefused();
    void relationsAsPrinted_data();
    void relationsAsPrinted();
    void randomEntriesWithTextbookSigns();
    void randomChainsAsTyped();
    void typedNumbersAsEntries_data();
    void typedNumbersAsEntries();
    void exactRootsAndLogarithms_data();
    void exactRootsAndLogarithms();
    void typedNumbersOfRandomEntries();
    void barsBesideSquareBrackets_data();
    void barsBesideSquareBrackets();

private:
    // The data row's entry ("text") is drawn as its reference function
    // ("reference") at every place of TypedEntryPlaces.
    void _readAsItsReference();
    // The data row's entry ("text") has the values written out ("values")
    // at x = 0.5, 1 and 2.
    void _readAsItsWrittenValues();
    // The data row's entry ("text") is drawn and has its reference's value
    // ("reference") at every one of readingPlaces.
    void _sameAsItsReference();
    void _sameAsMeant();
    // The same, and where the reference is empty the entry is not drawn.
    void _sameAsItsReferenceOrNotDrawn();
    // The data row's entry ("text") after `head` is drawn as its reference
    // ("reference") at every place of TypedEntryPlaces, or not drawn where
    // the reference is empty.
    void _drawnAsItsReferenceOrNot(const QString& head);
};

// Entries typed the way a textbook prints them, and the program's own
// notations with blanks beside their signs.
void TestTypedEntries::entriesAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    row("1 / x", [](double x) { return 1 / x; });
    row("x / 2", [](double x) { return x / 2; });
    row("x /2", [](double x) { return x / 2; });
    row("x/ 2", [](double x) { return x / 2; });
    row("(x + 1) / 2", [](double x) { return (x + 1) / 2; });
    row("sin(x) / x", [](double x) { return std::sin(x) / x; });
    row("ln(x) / ln(2)", [](double x) { return std::log(x) / std::log(2.0); });
    row("(x^2 - 1) / (x - 1)", [](double x) { return (x * x - 1) / (x - 1); });
    row("1 / - x", [](double x) { return -1 / x; });
    row("x ^ 2", [](double x) { return x * x; });
    row("x^ 2", [](double x) { return x * x; });
    row("x ^2", [](double x) { return x * x; });
    row("x ^ -1", [](double x) { return 1 / x; });
    row("2 ^ x", [](double x) { return std::pow(2.0, x); });
    row("(x + 1) ^ 2", [](double x) { return (x + 1) * (x + 1); });
    row("1 / (x + 1) ^ 2", [](double x) { return 1 / ((x + 1) * (x + 1)); });
    row("x + 1", [](double x) { return x + 1; });
    row("2 x", [](double x) { return 2 * x; });
    row("2 * x", [](double x) { return 2 * x; });
    row("2 \u00D7 x \u2212 1", [](double x) { return 2 * x - 1; });
    row("sin x", [](double x) { return std::sin(x); });
    row("sin 2x", [](double x) { return std::sin(2 * x); });
    row("sin ^2 x", [](double x) { return std::sin(x) * std::sin(x); });
    row("\u03C0 x / 2", [](double x) { return pi * x / 2; });
    row("pi / 2 * x", [](double x) { return pi / 2 * x; });
    row("\u221A x", [](double x) { return std::sqrt(x); });
    row("\u221A(x + 1)", [](double x) { return std::sqrt(x + 1); });
    row("sqrt (x + 1) / 2", [](double x) { return std::sqrt(x + 1) / 2; });
    row("3 root x", [](double x) { return std::cbrt(x); });
    row("1 / 2 x", [](double x) { return x / 2; });
    row("x + 1 / x", [](double x) { return x + 1 / x; });
    row("2 * x / 4", [](double x) { return 2 * (x / 4); });
}

void TestTypedEntries::entriesAsTyped()
{
    _readAsItsReference();
}

void TestTypedEntries::_readAsItsReference()
{
    QFETCH(QString, text);
    QFETCH(Reference, reference);
    EntryReader entry;
    QVERIFY2(entry.compile(text), qPrintable(text));
    for (const double x : TypedEntryPlaces) {
        const double program = entry.at(x);
        QVERIFY2(
            sameTypedEntryValue(program, reference(x)), qPrintable(describe(text, x, program, reference(x))));
    }
}

// Each of the places where the program has no value though the library's
// arithmetic has one (TypedEntryNoValueRule), also where the library would
// go on from it to a number; and an overflow, which is no such place: the
// program carries the infinity on as the library does.
void TestTypedEntries::noValueUnderEachRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    QTest::addColumn<unsigned>("rule");
    const auto row = [](const char* text, unsigned rule, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference << rule;
    };
    row("1/(x - x)", QuotientByZero, [](double x) { return typedQuotient(1, x - x); });
    row("1/(1/(x - x))", QuotientByZero, [](double x) { return typedQuotient(1, typedQuotient(1, x - x)); });
    row("0/(x - x) + 2", QuotientByZero, [](double x) { return typedQuotient(0, x - x) + 2; });
    row("(x - x)^-1", ZeroToNegativePower, [](double x) { return typedPower(x - x, -1); });
    row("atan((x - x)^-1)", ZeroToNegativePower, [](double x) { return std::atan(typedPower(x - x, -1)); });
    row("tan(pi/2) + x", TangentAtPole, [](double x) { return typedTangent(pi / 2) + x; });
    row("atan(tan(pi/2))", TangentAtPole, [](double) { return std::atan(typedTangent(pi / 2)); });
    row("ln(x - x)", InfiniteFunctionValue,
        [](double x) { return typedFunction(TypedEntryFunction::Logarithm, x - x); });
    row("atan(ln(x - x))", InfiniteFunctionValue,
        [](double x) { return std::atan(typedFunction(TypedEntryFunction::Logarithm, x - x)); });
    row("1/e^(1000x)", 0, [](double x) { return 1 / std::exp(1000 * x); });
    row("atan(e^(1000x))", 0, [](double x) { return std::atan(std::exp(1000 * x)); });
}

void TestTypedEntries::noValueUnderEachRule()
{
    QFETCH(QString, text);
    QFETCH(Reference, reference);
    QFETCH(unsigned, rule);
    EntryReader entry;
    QVERIFY2(entry.compile(text), qPrintable(text));
    for (const double x : TypedEntryPlaces) {
        const TypedEntryReference expected = typedEntryReference(reference, x);
        QCOMPARE(expected.rules, rule);
        const double program = entry.at(x);
        QVERIFY2(sameTypedEntryValue(program, expected),
            qPrintable(QStringLiteral("%1 at x=%2: program %3, reference %4")
                           .arg(text)
                           .arg(x)
                           .arg(program, 0, 'g', 17)
                           .arg(describeTypedEntryReference(expected))));
    }
}

// Characters and pairs the compile once dropped or joined: each entry is
// drawn as written or not drawn at all, never as what was read of it. An
// empty reference: not drawn.
void TestTypedEntries::entriesReadWholeOrNotDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const Reference notDrawn;
    // One reading each.
    row("x--2", [](double x) { return x + 2; });
    row("2 - -x", [](double x) { return 2 + x; });
    row("x---2", [](double x) { return x - 2; });
    row("3!+x", [](double x) { return 6 + x; });
    row("3!-x", [](double x) { return 6 - x; });
    row("3!*x", [](double x) { return 6 * x; });
    row("3!^x", [](double x) { return std::pow(6.0, x); });
    row("+x", [](double x) { return x; });
    row("\u00B1x", [](double x) { return x; }); // the first of its two curves
    row("2(\u00B1x)", [](double x) { return 2 * x; });
    row("2(+x)", [](double x) { return 2 * x; });
    row("(x+1", [](double x) { return x + 1; }); // the bracket closes at the end
    row("[x+1]^2", [](double x) { return (x + 1) * (x + 1); });
    // Operator runs, missing operands, unpaired brackets.
    row("x**2", notDrawn);
    row("x*+2", notDrawn);
    row("x^*2", notDrawn);
    row("x^+2", notDrawn);
    row("x//2", notDrawn);
    row("x*/2", notDrawn);
    row("x-", notDrawn);
    row("(x-)", notDrawn);
    row("x-*2", notDrawn);
    row("x+()", notDrawn);
    row("()", notDrawn);
    row("x+1)", notDrawn);
    row("x~2", notDrawn);
    // Relations that no entry has: a second "=", "=" with an inequality,
    // relation pairs that are no sign.
    row("x==2", notDrawn);
    row("x=>2", notDrawn);
    row("x<>2", notDrawn);
    row("x>=2", notDrawn);
    row("x<2", notDrawn);
    // Characters the program reads nowhere.
    row("2\u20ACx", notDrawn); // €
    row("x\u21922", notDrawn); // →
    row("x\u00A72", notDrawn); // §
    row("x h", notDrawn);
    // Hyperbolic names the program has no function of, never cut into
    // letters (cot·h); typed as the guide says, they are read.
    row("coth x", notDrawn);
    row("x³coth x", notDrawn);
    row("sech x", notDrawn);
    row("csch(x)", notDrawn);
    row("arcoth x", notDrawn);
    row("x³/tanh(x)", [](double x) { return x * x * x / std::tanh(x); });
    row("1/cosh(x)", [](double x) { return 1 / std::cosh(x); });
    row("1/sinh(x)", [](double x) { return 1 / std::sinh(x); });
    row("½ln((x + 1)/(x − 1))", [](double x) { return x > 1 ? std::atanh(1 / x) : NAN; });
    // The inverse hyperbolic functions as calculus books print them, by the
    // name or by a raised minus one, each on its own domain; a typed power
    // stays a power of the value, and names of functions the program does
    // not have stay unread with their inverses.
    for (const char* typed : { "arcsinh x", "sinh⁻¹x", "sinh⁻¹ x", "asinh(x)" })
        row(typed, [](double x) { return std::asinh(x); });
    for (const char* typed : { "arccosh x", "cosh⁻¹x", "acosh(x)" })
        row(typed, [](double x) { return x >= 1 ? std::acosh(x) : NAN; });
    for (const char* typed : { "arctanh x", "tanh⁻¹x", "atanh(x)" })
        row(typed, [](double x) { return std::abs(x) < 1 ? std::atanh(x) : NAN; });
    row("arcsinh 2x", [](double x) { return std::asinh(2 * x); });
    row("arcsinh²x", [](double x) { return std::asinh(x) * std::asinh(x); });
    row("2tanh⁻¹(x/2) + 1", [](double x) { return std::abs(x) < 2 ? 2 * std::atanh(x / 2) + 1 : NAN; });
    row("sinh^-1 x", [](double x) { return 1 / std::sinh(x); });
    row("coth⁻¹x", notDrawn);
    row("arccoth x", notDrawn);
    row("arcsech x", notDrawn);
    row("arccsch x", notDrawn);
    row("sech⁻¹x", notDrawn);
    // Numbers side by side: no product a textbook writes.
    row("2 3", notDrawn);
    row("2 3x", notDrawn);
    row("1.2.3x", notDrawn);
    // ... also where one of them ends a power or a fraction, or begins one
    // that is no mixed numeral.
    row("x^2 3", notDrawn);
    row("\u03C0/2 3", notDrawn);
    row("x/2 3", notDrawn);
    row("2 1/2x", notDrawn);
    row("2.5 3/4", notDrawn);
    row("x^2 1/2", notDrawn);
    row("1/2 3/4", notDrawn);
    row("\u03C0/2 1/2", notDrawn);
    row("\u221A2 3", notDrawn);
    row("sqrt 2 3", notDrawn);
    row("sin 2 3", notDrawn);
    // A mixed numeral is made of whole numbers typed as digits alone.
    row("2 1.5/2", notDrawn);
    row("2 3/4.5", notDrawn);
    row("2.000000001 1/2", notDrawn);
    row("2.0 3/4", notDrawn);
    row("x^2 x", [](double x) { return x * x * x; });
    row("1/2 x", [](double x) { return x / 2; });
    row("2 x/3", [](double x) { return 2 * (x / 3); });
    // A full stop beside a number's decimal point: no character dropped.
    row("1..2x", notDrawn);
    row("x + 0.5.", notDrawn);
}

void TestTypedEntries::entriesReadWholeOrNotDrawn()
{
    _drawnAsItsReferenceOrNot(QStringLiteral("y="));
}

void TestTypedEntries::_drawnAsItsReferenceOrNot(const QString& head)
{
    QFETCH(QString, text);
    QFETCH(Reference, reference);
    EntryReader entry;
    const bool drawn = entry.compileEntry(head + text);
    QVERIFY2(drawn == bool(reference), qPrintable(text + (drawn ? " is drawn" : " is not drawn")));
    if (!reference)
        return;
    for (const double x : TypedEntryPlaces) {
        const double program = entry.at(x);
        QVERIFY2(
            sameTypedEntryValue(program, reference(x)), qPrintable(describe(text, x, program, reference(x))));
    }
}

// Entries made at random, blanks beside their signs or not, in the notations
// the program has always read: every one is drawn, as its reference.
void TestTypedEntries::randomEntriesAsTyped()
{
    TypedEntryMaker maker = seededMaker(20240611, false);
    QCOMPARE(firstMisreadEntry(maker, 600), QString());
}

// The same with the textbook signs among them ("÷", raised digits, sin²(x),
// sin^2(x), sin⁻¹(x)): each has one reading, and is drawn as it.
void TestTypedEntries::randomEntriesWithTextbookSigns()
{
    TypedEntryMaker maker = seededMaker(20261215, true);
    int withSigns = 0;
    QCOMPARE(firstMisreadEntry(maker, 600, &withSigns), QString());
    QVERIFY(withSigns > 200);
}

// Chains of two inequalities in y between random bounds, as a textbook
// prints a band between two curves (TypedChains.h): each is drawn as both
// its bounds, each read as typed alone, and the side tests hold below,
// between and above them as the band says.
void TestTypedEntries::randomChainsAsTyped()
{
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    for (const bool textbookSigns : { false, true }) {
        const auto random = std::make_shared<QRandomGenerator>(textbookSigns ? 118 : 117);
        const auto choose = [random](int count) { return int(random->bounded(count)); };
        TypedEntryMaker maker(choose, ryDecimalComma() ? QLatin1Char(',') : QLatin1Char('.'), textbookSigns);
        for (int n = 0; n < 200; ++n) {
            const TypedChain chain = makeTypedChain(maker, choose, 1 + n % 2);
            RyFunction5 function(&plane);
            function.options.Entered = chain.text;
            function.RegenerateExecs(false);
            QCOMPARE(typedChainMisread(function, chain), QString());
        }
    }
}

// Signs a worksheet or a word processor puts in a formula, where they have
// one reading: "÷" divides left to right with the products around it, a
// raised digit is a power, a power on a function name (raised or with "^")
// is the power of its value and a raised minus one its inverse; pasted
// dashes, product signs, wide forms and blanks are the keyboard's.
void TestTypedEntries::textbookSigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const auto square = [](double v) { return v * v; };
    row("3÷x", [](double x) { return 3 / x; });
    row("6 ÷ (x + 1)", [](double x) { return 6 / (x + 1); });
    row("x÷2÷4", [](double x) { return x / 2 / 4; });
    row("x^2÷3", [](double x) { return x * x / 3; });
    row("2x÷3", [](double x) { return 2 * x / 3; });
    row("x÷2·3", [](double x) { return x / 2 * 3; });
    row("x ÷ 2 × 3", [](double x) { return x / 2 * 3; });
    row("1÷x + 1", [](double x) { return 1 / x + 1; });
    row("6÷-x", [](double x) { return 6 / -x; });
    row("x÷-2", [](double x) { return x / -2; });
    row("x÷2^2", [](double x) { return x / 4; });
    row("x÷x²", [](double x) { return 1 / x; });
    row("x÷sin x + 1", [](double x) { return x / std::sin(x) + 1; });
    row("x÷√x", [](double x) { return std::sqrt(x); });
    row("x÷|x - 3|", [](double x) { return x / std::abs(x - 3); });
    row("1/x ÷ 2", [](double x) { return 1 / x / 2; });
    row("(x + 1)/2÷3", [](double x) { return (x + 1) / 2 / 3; });
    row("2^(x÷2)", [](double x) { return std::pow(2.0, x / 2); });
    row("sin(x÷2)", [](double x) { return std::sin(x / 2); });
    row("x÷π", [](double x) { return x / pi; });
    row("x²", [](double x) { return x * x; });
    row("x³ − x", [](double x) { return x * x * x - x; });
    row("x⁻¹", [](double x) { return 1 / x; });
    row("3x⁻²", [](double x) { return 3 / (x * x); });
    row("x¹⁰", [](double x) { return std::pow(x, 10); });
    row("(x + 1)²", [](double x) { return (x + 1) * (x + 1); });
    row("2x²", [](double x) { return 2 * x * x; });
    row("−x²", [](double x) { return -x * x; });
    row("2²x", [](double x) { return 4 * x; });
    row("e^x²", [](double x) { return std::exp(x * x); });
    row("e^x^(2)", [](double x) { return std::exp(x * x); });
    row("sin²(x)", [square](double x) { return square(std::sin(x)); });
    row("sin²x", [square](double x) { return square(std::sin(x)); });
    row("cos³(2x)", [](double x) { return std::pow(std::cos(2 * x), 3); });
    row("ln²x", [square](double x) { return square(std::log(x)); });
    row("sin⁻¹(x/3)", [](double x) { return std::asin(x / 3); });
    row("cos⁻¹(x/3)", [](double x) { return std::acos(x / 3); });
    row("tan⁻¹x + 1", [](double x) { return std::atan(x) + 1; });
    row("sec⁻¹(x + 1)", [](double x) { return std::acos(1 / (x + 1)); });
    row("cosec⁻¹(x + 1)", [](double x) { return std::asin(1 / (x + 1)); });
    row("cot⁻¹ x", [](double x) { return std::atan(1 / x); });
    row("sin^2(x)", [square](double x) { return square(std::sin(x)); });
    // A typed power is a power of the value, -1 included.
    row("sin^-1 x", [](double x) { return 1 / std::sin(x); });
    row("sin^(-1)(x)", [](double x) { return 1 / std::sin(x); });
    row("cosec^2 x", [square](double x) { return square(1 / std::sin(x)); });
    row("sinh^2(x)", [square](double x) { return square(std::sinh(x)); });
    row("cosh^2 x", [square](double x) { return square(std::cosh(x)); });
    row("tanh^3(x)", [](double x) { return std::pow(std::tanh(x), 3); });
    row("asin^2(x/3)", [square](double x) { return square(std::asin(x / 3)); });
    row("arccos^2(x/3)", [square](double x) { return square(std::acos(x / 3)); });
    row("atan^2 x", [square](double x) { return square(std::atan(x)); });
    row("ln^2(x)", [square](double x) { return square(std::log(x)); });
    row("ln^2 x", [square](double x) { return square(std::log(x)); });
    row("log^2(x)", [square](double x) { return square(std::log10(x)); });
    row("exp^2(x)", [square](double x) { return square(std::exp(x)); });
    row("abs^2(x − 2)", [square](double x) { return square(x - 2); });
    row("sgn^2(x − 2)", [](double x) { return x == 2 ? 0 : 1; });
    row("gint^2(x)", [square](double x) { return square(std::floor(x)); });
    row("normal^2(x)", [square](double x) { return square(std::exp(-x * x / 2) / std::sqrt(2 * pi)); });
    row("x – 1", [](double x) { return x - 1; });
    row("2∗x", [](double x) { return 2 * x; });
    row("2∙x", [](double x) { return 2 * x; });
    row("ｘ＋１", [](double x) { return x + 1; });
    row("2\u2009x\u2009+\u20091", [](double x) { return 2 * x + 1; });
    row("2 × x · 3 ⋅ x − 1", [](double x) { return 6 * x * x - 1; });
}

void TestTypedEntries::textbookSigns()
{
    _readAsItsReference();
}

// Entries as a textbook prints them. A slash with a blank beside it is the
// division sign of printed text, read as "÷" is: left to right, the term
// before it over the one factor after it, with that factor's powers or a
// function's argument; a blank after the divisor multiplies the quotient. A
// raised digit ends its exponent, so a "/" after it divides the power. A
// whole number, a blank and a fraction of numbers is a mixed numeral. The
// unspaced slash keeps the program's notations (x^2/4 is x^(2/4), sin x/2 is
// sin(x/2), a/b/c is a over b/c), and so does what read right before.
void TestTypedEntries::entriesAsPrinted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    // The spaced slash.
    row("sin x / x", [](double x) { return std::sin(x) / x; });
    row("ln x / ln 2", [](double x) { return std::log(x) / std::log(2.0); });
    row("x^3 / 3 - x", [](double x) { return x * x * x / 3 - x; });
    row("x ^ 2 / 4", [](double x) { return x * x / 4; });
    row("x ^ 1 / 2", [](double x) { return x / 2; });
    row("e^x / 2", [](double x) { return std::exp(x) / 2; });
    row("√x / 2", [](double x) { return std::sqrt(x) / 2; });
    row("√ x / 2", [](double x) { return std::sqrt(x) / 2; });
    row("x / 2 / 2", [](double x) { return x / 4; });
    row("x / 2 / 4", [](double x) { return x / 8; });
    row("2 sin x / 3", [](double x) { return 2 * std::sin(x) / 3; });
    row("2x / 3 + 1", [](double x) { return 2 * x / 3 + 1; });
    row("x² / 3", [](double x) { return x * x / 3; });
    row("(x + 1)^2 / 4", [](double x) { return (x + 1) * (x + 1) / 4; });
    row("1 / x^2 + 1", [](double x) { return 1 / (x * x) + 1; });
    row("1 / sin 2x", [](double x) { return 1 / std::sin(2 * x); });
    row("x / 2 (x + 1)", [](double x) { return x / 2 * (x + 1); });
    row("x /2 + 1", [](double x) { return x / 2 + 1; });
    row("1 /x", [](double x) { return 1 / x; });
    row("1 / - x", [](double x) { return -1 / x; });
    row("x / 2 ÷ 4", [](double x) { return x / 8; });
    row("x ÷ 2 / 4", [](double x) { return x / 8; });
    row("1 ÷ 2 x", [](double x) { return x / 2; });
    row("x÷2 x", [](double x) { return x * x / 2; });
    row("3 ÷ 4 x", [](double x) { return 3 * x / 4; });
    // Raised digits before a slash.
    row("x³/3 − x", [](double x) { return x * x * x / 3 - x; });
    row("x²/(x − 1)", [](double x) { return x * x / (x - 1); });
    row("4x²/(x² + 1)", [](double x) { return 4 * x * x / (x * x + 1); });
    row("3x²/2 − x", [](double x) { return 3 * x * x / 2 - x; });
    row("(x + 1)²/2", [](double x) { return (x + 1) * (x + 1) / 2; });
    row("e^(−x²/2)", [](double x) { return std::exp(-x * x / 2); });
    row("sin(x)²/2", [](double x) { return std::sin(x) * std::sin(x) / 2; });
    row("x⁻¹/2", [](double x) { return 1 / x / 2; });
    row("1/x²", [](double x) { return 1 / (x * x); });
    // Mixed numerals.
    row("2 3/4 + x", [](double x) { return 2.75 + x; });
    row("x − 1 1/2", [](double x) { return x - 1.5; });
    row("−2 1/2 + x", [](double x) { return -2.5 + x; });
    row("2 1/2 x", [](double x) { return 2.5 * x; });
    row("x(1 1/2)", [](double x) { return 1.5 * x; });
    // The unspaced notations, and what read right before.
    row("x^2/4", [](double x) { return std::sqrt(x); });
    row("x^3/3 - x", [](double x) { return x - x; });
    row("sin x/2", [](double x) { return std::sin(x / 2); });
    row("x/2/4", [](double x) { return 2 * x; });
    row("√x/2", [](double x) { return std::sqrt(x / 2); });
    row("e^(-x)/2", [](double x) { return std::exp(-x / 2); });
    row("1 / x", [](double x) { return 1 / x; });
    row("(x + 1) / 2", [](double x) { return (x + 1) / 2; });
    row("1 / (x - 1) + 2", [](double x) { return 1 / (x - 1) + 2; });
    row("x / 2 + 1 / 3", [](double x) { return x / 2 + 1.0 / 3; });
    row("3 / 4 x", [](double x) { return 3 * x / 4; });
}

void TestTypedEntries::entriesAsPrinted()
{
    _readAsItsReference();
}

// A power written after a function call raises the call, also where the
// call is the denominator of an unspaced slash, as a power after a bracket
// group does: 2/sin(x)^2 is 2 over sin²x, never (2/sin x)². The values are
// written out at x = 0.5, 1 and 2.
void TestTypedEntries::powersOfCallsInDenominators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("values");
    const auto row = [](const char* text, QVector<double> values) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << values;
    };
    row("2/sin(x)^2", { 8.701370598680086, 2.824565854874784, 2.418900874126076 });
    row("2/sin(x)²", { 8.701370598680086, 2.824565854874784, 2.418900874126076 });
    row("4/exp(x)^2", { 1.4715177646857691, 0.5413411329464508, 0.07326255555493671 });
    row("3/√(x)^2", { 6, 3, 1.5 });
    row("1/-cos(x)^2", { -1.2984464104095248, -3.425518820814759, -5.774399204041917 });
    row("2/sin(x)^2 + 1", { 9.701370598680086, 3.824565854874784, 3.418900874126076 });
    // Read right before: a bracket group and bars with their power.
    row("2/(x)^2", { 8, 2, 0.5 });
    row("2/|x|^2", { 8, 2, 0.5 });
}

void TestTypedEntries::powersOfCallsInDenominators()
{
    _readAsItsWrittenValues();
}

void TestTypedEntries::_readAsItsWrittenValues()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, values);
    EntryReader entry;
    QVERIFY2(entry.compile(text), qPrintable(text));
    const double places[] = { 0.5, 1, 2 };
    for (int i = 0; i < 3; ++i) {
        const double program = entry.at(places[i]);
        QVERIFY2(sameTypedEntryValue(program, values.at(i)),
            qPrintable(describe(text, places[i], program, values.at(i))));
    }
}

// A bracket typed right after a number makes a product of them, as in 2(3),
// also where the bracket group is the numerator of a slash that the page
// draws without it; it is no mixed numeral. The values are written out at
// x = 0.5, 1 and 2.
void TestTypedEntries::bracketsTypedAfterNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("values");
    const auto row = [](const char* text, QVector<double> values) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << values;
    };
    row("2(1 + x)/2", { 1.5, 2, 3 });
    row("2(x + 1)/2", { 1.5, 2, 3 });
    row("2(3)/x", { 12, 6, 3 });
    row("2(2x)/2", { 1, 2, 4 });
    row("2 (-2)/2", { -2, -2, -2 });
    row("2 (3)/(4)", { 1.5, 1.5, 1.5 });
    row("2 (3/4)", { 1.5, 1.5, 1.5 });
    row("x + 2(1.5)/3", { 1.5, 2, 3 });
    // In a denominator, as the number and a letter are: 1/2(x) is 1/2x.
    row("1/2(x)", { 1, 0.5, 0.25 });
    row("1/2x", { 1, 0.5, 0.25 });
    row("1/2(π)", { 0.5 / pi, 0.5 / pi, 0.5 / pi });
    row("1/2π", { 0.5 / pi, 0.5 / pi, 0.5 / pi });
    row("1/2(x + 1)", { 1 / 3.0, 0.25, 1 / 6.0 });
    row("3/2(x)² − 1", { 5, 0.5, -0.625 });
    row("1/−2(x)", { -1, -0.5, -0.25 });
    row("1/2(x)(x + 1)", { 1.5, 1, 0.75 });
    // Mixed numerals beside them.
    row("2 3/4", { 2.75, 2.75, 2.75 });
    row("-2 1/2 + x", { -2, -1.5, -0.5 });
    row("x(1 1/2)", { 0.75, 1.5, 3 });
}

void TestTypedEntries::bracketsTypedAfterNumbers()
{
    _readAsItsWrittenValues();
}

// A factorial belongs to the operand it is written after, beside "/" and
// "÷" as anywhere, and has a value only at the whole numbers from 0. The
// values are written out at x = 0.5, 1 and 2; NaN where there is none.
void TestTypedEntries::factorialsKeepToTheirOperand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("values");
    const auto row = [](const char* text, QVector<double> values) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << values;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    row("x/3!", { 0.5 / 6, 1 / 6.0, 2 / 6.0 });
    row("2/3!", { 1 / 3.0, 1 / 3.0, 1 / 3.0 });
    row("ln(2!)/2!", { std::log(2.0) / 2, std::log(2.0) / 2, std::log(2.0) / 2 });
    row("3!/x", { 12, 6, 3 });
    row("3! / x", { 12, 6, 3 });
    row("x ÷ 3!", { 0.5 / 6, 1 / 6.0, 2 / 6.0 });
    row("x÷3! + 1", { 1 + 0.5 / 6, 1 + 1 / 6.0, 1 + 2 / 6.0 });
    row("3!x", { 3, 6, 12 });
    row("3!(x + 1)", { 9, 12, 18 });
    row("2x!/3", { none, 2 / 3.0, 4 / 3.0 });
    row("(x + 1)!/2", { none, 1, 3 });
    row("1/(x + 1)!", { none, 0.5, 1 / 6.0 });
    row("x²/4! × 2", { 0.5 * 0.5 / 12, 1 / 12.0, 4 / 12.0 });
    row("x!", { none, 1, 2 });
    row("(2 − x)!", { none, 1, 1 });
    row("(−x)!", { none, none, none });
    // A factorial of a factorial is bracketed as it is meant.
    row("(x!)!", { none, 1, 2 });
    row("(3!)! + x", { 720.5, 721, 722 });
}

void TestTypedEntries::factorialsKeepToTheirOperand()
{
    _readAsItsWrittenValues();
}

// The roots a book prints with their index in the sign, ∛, ∜ and ⁵√, are
// the real roots of that index, the odd ones of a negative number too, as
// (x − 1)^(1/3) is; a logarithm's base lowered with "_" is the base a
// subscript gives. The values are written out at x = 0.5, 1 and 2; NaN
// where there is none.
void TestTypedEntries::printedRootsAndBases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("values");
    const auto row = [](const char* text, QVector<double> values) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << values;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    row("∛(x − 1) − 2", { -std::cbrt(0.5) - 2, -2, -1 });
    row("∛x", { std::cbrt(0.5), 1, std::cbrt(2.0) });
    row("2∛x", { 2 * std::cbrt(0.5), 2, 2 * std::cbrt(2.0) });
    row("x ∛x", { 0.5 * std::cbrt(0.5), 1, 2 * std::cbrt(2.0) });
    row("x∛x", { 0.5 * std::cbrt(0.5), 1, 2 * std::cbrt(2.0) });
    row("1/∛x", { 1 / std::cbrt(0.5), 1, 1 / std::cbrt(2.0) });
    row("∛x² + 1", { std::cbrt(0.25) + 1, 2, std::cbrt(4.0) + 1 });
    row("∛∛(−x)", { -std::pow(0.5, 1 / 9.0), -1, -std::pow(2.0, 1 / 9.0) });
    row("∜(x − 1)", { none, 0, 1 });
    row("⁵√(x + 2)", { std::pow(2.5, 0.2), std::pow(3.0, 0.2), std::pow(4.0, 0.2) });
    row("⁵√(x − 1)", { -std::pow(0.5, 0.2), 0, 1 });
    row("⁸√(−x)", { none, none, none });
    row("⁸√(2 − x)", { std::pow(1.5, 0.125), 1, 0 });
    // A raised number after what it raises stays a power.
    row("x²√x", { 0.25 * std::sqrt(0.5), 1, 4 * std::sqrt(2.0) });
    row("log_2(x + 1)", { std::log2(1.5), 1, std::log2(3.0) });
    row("log_(1/3)(x)", { std::log(0.5) / std::log(1 / 3.0), 0, std::log(2.0) / std::log(1 / 3.0) });
    row("log_0.5(x/100)",
        { std::log(0.005) / std::log(0.5), std::log(0.01) / std::log(0.5), std::log(0.02) / std::log(0.5) });
    row("2 log_2 x", { -2, 0, 2 });
    row("log₂(x + 1)", { std::log2(1.5), 1, std::log2(3.0) });
    // Subscript digits end the base where they end: a number right after
    // them begins the argument, as after a blank.
    row("log₂2x", { 0, 1, 2 });
    row("log₂ 8x", { 2, 3, 4 });
    row("log₉2 + x",
        { std::log(2.0) / std::log(9.0) + 0.5, std::log(2.0) / std::log(9.0) + 1,
            std::log(2.0) / std::log(9.0) + 2 });
    row("log₁₀100x", { std::log10(50.0), 2, std::log10(200.0) });
    row("log₂.5x", { -2, -1, 0 });
    row("log₈2 + log₈(4x²)", { std::log(2.0) / std::log(8.0), 1, std::log(32.0) / std::log(8.0) });
}

void TestTypedEntries::printedRootsAndBases()
{
    _readAsItsWrittenValues();
}

namespace
{

// The places the tables below read their entries at, on both sides of 0.
const double readingPlaces[] = { -1, 0.5, 1, 2, 2.6 };

// Whether the entry is drawn and has its reference's value (or none where
// the reference has none) at every one of readingPlaces; "" when it has.
QString departureAtPlaces(EntryReader& entry, const QString& text, const Reference& reference)
{
    if (!entry.compile(text))
        return text + QStringLiteral(" is not drawn");
    for (const double x : readingPlaces) {
        const double program = entry.at(x);
        if (!sameTypedEntryValue(program, reference(x)))
            return describe(text, x, program, reference(x));
    }
    return QString();
}

} // namespace

// A power or a factorial written after a logarithm to a base belongs to the
// whole logarithm, as after log(x) and ln(x): log_2(x)^2 is (log₂ x)², never
// log x over (log 2)². Every base as typed (after "_", in brackets, as a
// lowered digit, with a decimal), every power and the factorial.
void TestTypedEntries::powersOfLogarithmsWithABase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    struct Base {
        const char* typed; // after "log"
        double value;
    };
    const Base bases[] = { { "_2", 2 }, { "_0.5", 0.5 }, { "_(1/3)", 1 / 3.0 }, { "_10", 10 }, { "₂", 2 },
        { "_(0.5)", 0.5 } };
    struct After {
        const char* typed;
        double (*apply)(double v, double x);
    };
    const After afters[] = {
        { "^2", [](double v, double) { return v * v; } },
        { "²", [](double v, double) { return v * v; } },
        { " ^ 3", [](double v, double) { return v * v * v; } },
        { "^(-1)", [](double v, double) { return 1 / v; } },
        { "!", [](double v, double) { return typedFactorial(v); } },
        { "² + x", [](double v, double x) { return v * v + x; } },
    };
    for (const Base& base : bases) {
        for (const After& after : afters) {
            const QString text
                = ryLocalised(QStringLiteral("log%1(x)%2")
                                  .arg(QString::fromUtf8(base.typed), QString::fromUtf8(after.typed)));
            const double b = base.value;
            const auto apply = after.apply;
            QTest::newRow(qPrintable(text))
                << text << Reference([b, apply](double x) { return apply(std::log(x) / std::log(b), x); });
        }
    }
    const Reference squareOfLog2 = [](double x) { return std::pow(std::log2(x), 2); };
    QTest::newRow("bracketed as meant") << QStringLiteral("(log_2(x))^2") << squareOfLog2;
    QTest::newRow("blank before the argument") << QStringLiteral("log_2 (x)^2") << squareOfLog2;
    QTest::newRow("argument without brackets")
        << QStringLiteral("log_2 x^2") << Reference([](double x) { return std::log2(x * x); });
    QTest::newRow("implied base") << QStringLiteral("log2(x)^2") << squareOfLog2;
    QTest::newRow("power x of a positive logarithm") << QStringLiteral(
        "log_2(x + 2)^x") << Reference([](double x) { return std::pow(std::log2(x + 2), x); });
    QTest::newRow("in a product") << QStringLiteral("3log_2(x)^2 − 1")
                                  << Reference([](double x) { return 3 * std::pow(std::log2(x), 2) - 1; });
    QTest::newRow("in a denominator") << QStringLiteral("1/log_2(x)^2")
                                      << Reference([](double x) { return 1 / std::pow(std::log2(x), 2); });
    QTest::newRow("factorial of a whole value")
        << QStringLiteral("log_2(4)! + x") << Reference([](double x) { return 2 + x; });
}

void TestTypedEntries::powersOfLogarithmsWithABase()
{
    _sameAsItsReference();
}

void TestTypedEntries::_sameAsItsReference()
{
    QFETCH(QString, text);
    QFETCH(Reference, reference);
    EntryReader entry;
    const QString departure = departureAtPlaces(entry, text, reference);
    QVERIFY2(departure.isEmpty(), qPrintable(departure));
}

void TestTypedEntries::_sameAsItsReferenceOrNotDrawn()
{
    QFETCH(QString, text);
    QFETCH(Reference, reference);
    if (reference) {
        _sameAsItsReference();
        return;
    }
    EntryReader entry;
    QVERIFY2(!entry.compile(text), qPrintable(text + " is drawn"));
}

// A digit typed right after a bracket or a letter is its exponent where it
// is the whole exponent ("(x + 1)2" is (x + 1)², "x2" is x²), and the factor
// it is printed as where it is itself the base of a power: (x² + x)2^x is
// (x² + x) times 2^x, a calculus book's product rule exercise.
void TestTypedEntries::digitsAfterBracketsAndLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const auto timesPower
        = [](double base) { return [base](double x) { return (x * x + x) * std::pow(base, x); }; };
    row("(x² + x)2^x", timesPower(2));
    row("(x^2 + x)2^x", timesPower(2));
    row("(x² + x)2 ^ x", timesPower(2));
    row("(x² + x)10^x", timesPower(10));
    row("(x² + x)0.5^x", timesPower(0.5));
    row("(x² + x)2^(x + 1)", [](double x) { return (x * x + x) * std::pow(2.0, x + 1); });
    row("(x + 1)2²", [](double x) { return 4 * (x + 1); });
    row("(x + 1)3^2 − x", [](double x) { return 9 * (x + 1) - x; });
    row("x2^x", [](double x) { return x * std::pow(2.0, x); });
    row("|x|2^x", [](double x) { return std::abs(x) * std::pow(2.0, x); });
    row("sin(x)2^x", [](double x) { return std::sin(x) * std::pow(2.0, x); });
    // The whole exponent.
    row("(x + 1)2", [](double x) { return (x + 1) * (x + 1); });
    row("(x + 1)2 + 2^x", [](double x) { return (x + 1) * (x + 1) + std::pow(2.0, x); });
    row("x2", [](double x) { return x * x; });
    row("x3 − x2", [](double x) { return x * x * x - x * x; });
    row("(x + 1)2(x − 1)", [](double x) { return (x + 1) * (x + 1) * (x - 1); });
    row("|x|2", [](double x) { return x * x; });
    row("(x + 1)^2", [](double x) { return (x + 1) * (x + 1); });
}

void TestTypedEntries::digitsAfterBracketsAndLetters()
{
    _sameAsItsReference();
}

// A bracket typed right after a constant of a denominator (a, b, c, d, m, k,
// e and π) is its product with the constant, as after a number there:
// 1/a(x) is 1/(ax) as 1/2(x) is 1/(2x), never (1/a)·x. The constants hold
// values of both signs and a fraction.
void TestTypedEntries::constantsBeforeBracketsInDenominators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    struct Constant {
        const char* name;
        double value;
    };
    const Constant constants[] = { { "a", 2 }, { "b", -3 }, { "c", 0.5 }, { "d", 5 }, { "m", -2 }, { "k", 4 },
        { "e", e }, { "π", pi }, { "2", 2 }, { "0.5", 0.5 } };
    for (const Constant& constant : constants) {
        const double c = constant.value;
        const QString name = ryLocalised(QString::fromUtf8(constant.name));
        const auto row = [&name](const char* form, Reference reference) {
            const QString text = QString::fromUtf8(form).replace(QLatin1Char('L'), name);
            QTest::newRow(qPrintable(text)) << text << reference;
        };
        row("1/L(x)", [c](double x) { return typedQuotient(1, c * x); });
        row("1/L(x + 1)", [c](double x) { return typedQuotient(1, c * (x + 1)); });
        row("3/L(x)² − 1", [c](double x) { return typedQuotient(3, c * x * x) - 1; });
        row("1/Lx", [c](double x) { return typedQuotient(1, c * x); });
        row("L(x)/2", [c](double x) { return c * x / 2; });
    }
}

void TestTypedEntries::constantsBeforeBracketsInDenominators()
{
    QFETCH(QString, text);
    QFETCH(Reference, reference);
    RyConstantSet constants;
    constants.constant(0)->setValue(2);
    constants.constant(1)->setValue(-3);
    constants.constant(2)->setValue(0.5);
    constants.constant(3)->setValue(5);
    constants.constant(4)->setValue(-2);
    constants.constant(5)->setValue(4);
    EntryReader entry;
    entry.bind(&constants);
    const QString departure = departureAtPlaces(entry, text, reference);
    QVERIFY2(departure.isEmpty(), qPrintable(departure));
}

// A number typed with a full stop is that number in every locale, where the
// decimal sign is a comma too: in a logarithm's base, an exponent, a
// fraction, a function's argument, as it is in "0.5x". Typed so in both
// runs of the test, never written in the locale's form.
void TestTypedEntries::fullStopInEveryLocale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << QString::fromUtf8(text) << reference;
    };
    const Reference notDrawn;
    row("log_0.5(x)", [](double x) { return std::log(x) / std::log(0.5); });
    row("log_1.5(x)", [](double x) { return std::log(x) / std::log(1.5); });
    row("log_(0.5)(x)", [](double x) { return std::log(x) / std::log(0.5); });
    row("0.5x", [](double x) { return 0.5 * x; });
    row("1.5", [](double) { return 1.5; });
    row("0.5/x", [](double x) { return typedQuotient(0.5, x); });
    row("x/0.5", [](double x) { return x / 0.5; });
    row("x^0.5", [](double x) { return std::sqrt(x); });
    row("2^0.5x", [](double x) { return std::pow(2.0, 0.5 * x); });
    row("(x + 1)0.5", [](double x) { return std::sqrt(x + 1); });
    row("sin 0.5x", [](double x) { return std::sin(0.5 * x); });
    row("√0.5x", [](double x) { return std::sqrt(0.5 * x); });
    row("(x + 2)^2.5/2", [](double x) { return std::pow(x + 2, 1.25); });
    row(".5x", [](double x) { return 0.5 * x; });
    row("2.5 3/4", notDrawn);
    row("1.2.3x", notDrawn);
    row("1..2x", notDrawn);
    row("x + 0.5.", notDrawn);
}

void TestTypedEntries::fullStopInEveryLocale()
{
    _sameAsItsReferenceOrNotDrawn();
}

// Where the notation has two readings the entry is not drawn: the divisor
// of "÷" followed by an implied product or made a fraction by "/", a sign
// with no operand.
void TestTypedEntries::signsWithoutOneReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("÷ with no dividend") << QStringLiteral("÷x");
    QTest::newRow("÷ with no divisor") << QStringLiteral("x÷");
    QTest::newRow("raised plus") << QStringLiteral("x⁺");
    QTest::newRow("raised n") << QStringLiteral("xⁿ");
    QTest::newRow("vulgar fraction after a letter") << QStringLiteral("x½");
    QTest::newRow("raised minus before a root sign") << QStringLiteral("⁻√x");
    QTest::newRow("spaced slash with no dividend") << QStringLiteral("2 + / x");
    QTest::newRow("spaced slash with no divisor") << QStringLiteral("x /");
    QTest::newRow("spaced slash before a fraction") << QStringLiteral("x / 1/2");
    QTest::newRow("spaced slash before an implied product") << QStringLiteral("x / 2(x + 1)");
    QTest::newRow("numbers side by side after a divisor") << QStringLiteral("x / 2 3");
    QTest::newRow("raised digit before a number") << QStringLiteral("x²2");
    QTest::newRow("raised digit of a function before a number") << QStringLiteral("sin²2");
    QTest::newRow("number after a factorial") << QStringLiteral("3!2");
    // A power after a signed call in an exponent takes the minus with it to
    // some readers and not to others.
    QTest::newRow("power after a signed call in an exponent") << QStringLiteral("e^-sin(x)^2");
    // "n!!" is a double factorial to some readers and (n!)! to others; two
    // factorial signs never cancel.
    for (const char* text :
        { "4!!", "5!!", "x!!", "(x)!!", "2x!!", "(x + 1)!!", "3!!x", "x/4!!", "x!!!", "x!! + 1" })
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestTypedEntries::signsWithoutOneReading()
{
    QFETCH(QString, text);
    EntryReader entry;
    QVERIFY2(!entry.compile(text), qPrintable(text));
}

// A function's name, a number in brackets and a letter right after them, as
// a trigonometry book prints the argument's factor: cos (π/3)x is
// cos((π/3)x), as cos 2x is cos(2x), for every name the evaluator reads.
// Each row is read against the same entry with the argument bracketed whole.
// A blank or a sign after the bracket, or a letter inside it, leaves the
// call its own operand.
void TestTypedEntries::bracketedFactorsOfArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meant");
    const auto row = [](const QString& text, const QString& meant) {
        QTest::newRow(qPrintable(text)) << ryLocalised(text) << ryLocalised(meant);
    };
    for (const RyFunctionName& name : FunctionNames) {
        // The root sign and the marks the compile writes are no names typed
        // before an argument; cis gives a complex number, no curve.
        if (name.function == RyFunction::Sqrt || name.function == RyFunction::Sign
            || name.function == RyFunction::LogBase || name.function == RyFunction::Cis)
            continue;
        const QString f = QString::fromLatin1(name.name);
        row(f + "(4/3)x", f + "((4/3)x)");
        row(f + " (π/4)x", f + "((π/4)x)");
        row("2 " + f + "(1.5)x + 1", "2 " + f + "((1.5)x) + 1");
        row(f + "(3/2)x²", f + "((3/2)x²)");
        row("1/" + f + "(3/2)x", "1/" + f + "((3/2)x)");
        if (powerAppliesToValue(f))
            row(f + "²(3/2)x", "(" + f + "((3/2)x))^2");
    }
    // The trigonometry book's exercise, and what reads as before.
    row("2 sin πx + 3 cos (π/3)x", "2 sin(πx) + 3 cos((π/3)x)");
    row("cos(π/3)", "0.5");
    row("cos(x)x", "x cos(x)");
    row("cos (π/3) x", "0.5x");
    row("cos(π/3)*x", "0.5x");
    row("cos(π/3)(x)", "0.5x");
    row("sin(2.)x", "sin((2.)x)");
    row("cos(π/3)2", "cos(π/3)^2");
    row("sin(x/3)x", "x sin(x/3)");
    row("√(2)x", "x√2");
    row("sqrt(2)x", "x√2");
    // Before e, π and i a bracketed number is a factor of its own, as before
    // a constant's letter: the rule is the variable's.
    row("ln(2)e", "e ln(2)");
    row("ln(3)e x", "e x ln(3)");
    row("cos(π/3)π + x", "0.5π + x");
    row("ln(2)x", "ln(2x)");
}

void TestTypedEntries::bracketedFactorsOfArguments()
{
    _sameAsMeant();
}

// A tower of powers is read from its top in every form, on a bracket group
// as on a letter; a function or a root right after "^" is the exponent with
// its argument, and a root right after a function its argument.
void TestTypedEntries::towersAndExponentsAsPrinted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meant");
    const auto row = [](const char* text, const char* meant) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << ryLocalised(QString::fromUtf8(meant));
    };
    row("(x+1)^(3)^(2)", "(x+1)^9");
    row("(x+1)^3^2", "(x+1)^9");
    row("(x+1)^(3^2)", "(x+1)^9");
    row("x^(3)^(2)", "x^9");
    row("(x)^(3)^(2)", "x^9");
    row("|x - 2|^(1)^(2)", "|x - 2|");
    row("(1+1)^(3)^(2) + x", "512 + x");
    row("((x+1)^3)^2", "(x+1)^6");
    row("2^sin(x)", "2^(sin(x))");
    row("e^sin(x)", "e^(sin(x))");
    row("e^sin x + 1", "e^(sin(x)) + 1");
    row("3^ln(x)", "3^(ln(x))");
    row("2^√x", "2^(√x)");
    // A minus before the function or the root is the exponent's sign.
    row("e^-sin x", "e^(-sin(x))");
    row("e^-sin(x)", "e^(-sin(x))");
    row("e^−sin(x)", "e^(-sin(x))");
    row("e^-cos(x) + 1", "e^(-cos(x)) + 1");
    row("e^-ln(x)", "e^(-ln(x))");
    row("2^-√x", "2^(-√x)");
    row("2^-√(x)", "2^(-√x)");
    row("2^-∛x", "2^(-∛x)");
    row("2^-sqrt(x)", "2^(-√x)");
    row("x^-sin(x)", "x^(-sin(x))");
    row("e^-x²", "e^(-x²)");
    row("cos√(x² + 1)", "cos(√(x² + 1))");
    row("sin √x", "sin(√x)");
}

void TestTypedEntries::towersAndExponentsAsPrinted()
{
    _sameAsMeant();
}

// The entry `text` reads as the entry `meant`, at every place where that
// has a value, and it has one somewhere.
void TestTypedEntries::_sameAsMeant()
{
    QFETCH(QString, text);
    QFETCH(QString, meant);
    EntryReader entry;
    EntryReader reference;
    QVERIFY2(reference.compile(meant), qPrintable(meant));
    QVERIFY2(entry.compile(text), qPrintable(text));
    int valued = 0;
    for (const double x : readingPlaces) {
        const double program = entry.at(x);
        const double expected = reference.at(x);
        valued += expected != UndefinedNumber;
        QVERIFY2(sameTypedEntryValue(program, expected == UndefinedNumber ? NAN : expected),
            qPrintable(describe(text, x, program, expected)));
    }
    QVERIFY2(valued > 0, qPrintable(meant));
}

// A number typed right after a bracket is the bracket's power as a raised
// digit is, beside every sign: the divisor of "/" with its power
// (x/(x + 1)2 is x over (x + 1)²), a numerator before an unspaced "/" whose
// exponent ends where the digit does ((x + 1)2/3 is (x + 1)² over 3, as x2/3
// is x² over 3), and before "÷", "*" and a spaced "/". A "^" typed after the
// bracket keeps the program's own reading ((x + 1)^2/3 has the exponent
// 2/3), and a number that is itself the base of a power is a factor.
void TestTypedEntries::digitsAfterBracketsBesideSigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const auto overSquare = [](double x) { return x / ((x + 1) * (x + 1)); };
    const auto squareOverThree = [](double x) { return (x + 1) * (x + 1) / 3; };
    // The divisor's power.
    row("x/(x + 1)2", overSquare);
    row("x/(x + 1)²", overSquare);
    row("x/(x + 1)^2", overSquare);
    row("x / (x + 1)2", overSquare);
    row("x ÷ (x + 1)2", overSquare);
    row("x/(x + 1)2 + 1", [](double x) { return x / ((x + 1) * (x + 1)) + 1; });
    row("2/sin(x)2", [](double x) { return 2 / (std::sin(x) * std::sin(x)); });
    row("x/|x|2", [](double x) { return x / (x * x); });
    row("1/x2", [](double x) { return 1 / (x * x); });
    row("(exp(x) + 2)/(2/2)2", [](double x) { return std::exp(x) + 2; });
    row("2/( π÷2÷2)2", [](double) { return 2 / (pi * pi / 16); });
    row("x/(x + 1)2.5", [](double x) { return x / std::pow(x + 1, 2.5); });
    // The numerator's power.
    row("(x + 1)2/3", squareOverThree);
    row("(x + 1)²/3", squareOverThree);
    row("(x + 1)2 / 3", squareOverThree);
    row("(x + 1)2÷3", squareOverThree);
    row("(x + 1)2*3", [](double x) { return 3 * (x + 1) * (x + 1); });
    row("(x + 1)2/x", [](double x) { return (x + 1) * (x + 1) / x; });
    row("(x + 1)3/2", [](double x) { return std::pow(x + 1, 3) / 2; });
    row("|x|2/3", [](double x) { return x * x / 3; });
    row("sin(x)2/3", [](double x) { return std::sin(x) * std::sin(x) / 3; });
    row("(x + 1)0.5/2", [](double x) { return std::sqrt(x + 1) / 2; });
    row("x2/3", [](double x) { return x * x / 3; });
    row("2x2/3", [](double x) { return 2 * x * x / 3; });
    // Read as before.
    row("(x + 1)^2/3", [](double x) { return std::pow(x + 1, 2 / 3.0); });
    row("x^2/3", [](double x) { return std::cbrt(x * x); });
    row("(x + 1)2^x/3", [](double x) { return (x + 1) * std::pow(2.0, x / 3); });
    row("(x + 1)2x", [](double x) { return (x + 1) * (x + 1) * x; });
}

void TestTypedEntries::digitsAfterBracketsBesideSigns()
{
    _sameAsItsReference();
}

// A factorial after raised digits takes the power, as the raised digits end
// where they end (x²! is (x²)!), and so after a number typed after a letter
// or a bracket, which is such a power; a raised digit after a factorial
// raises the factorial (4!² is (4!)², as 4!^2 is). A typed "^" keeps its
// exponent's factorial (x^2! is x^(2!)). The values are written out at
// x = 0.5, 1 and 2; NaN where there is none.
void TestTypedEntries::factorialsBesideRaisedDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("values");
    const auto row = [](const char* text, QVector<double> values) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << values;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    row("x²!", { none, 1, 24 });
    row("2x²!", { none, 2, 48 });
    row("x²! + 1", { none, 2, 25 });
    row("x³!", { none, 1, 40320 });
    row("2²! + x", { 24.5, 25, 26 });
    row("e²!", { none, none, none });
    row("(x + 1)²!", { none, 24, 362880 });
    row("x2!", { none, 1, 24 });
    row("(x + 1)2!", { none, 24, 362880 });
    row("x²!/2", { none, 0.5, 12 });
    row("3/x²!", { none, 3, 0.125 });
    row("x!²", { none, 1, 4 });
    row("2x!²", { none, 2, 8 });
    row("(x + 1)!²", { none, 4, 36 });
    row("4!² + x", { 576.5, 577, 578 });
    row("x!²/2", { none, 0.5, 2 });
    row("2/x!²", { none, 2, 0.5 });
    // Read as before.
    row("x^2!", { 0.25, 1, 4 });
    row("(x²)!", { none, 1, 24 });
    row("4!^2", { 576, 576, 576 });
    row("(3!)² + x", { 36.5, 37, 38 });
}

void TestTypedEntries::factorialsBesideRaisedDigits()
{
    _readAsItsWrittenValues();
}

// A number, a blank and a printed fraction ("2 ½") is a mixed numeral, as
// "2 1/2" and "2½" are, where the number is whole, and otherwise has no
// reading; a printed fraction beside a number after a blank ("1½ 3", "½ 3")
// is numbers side by side. Never a product. A factorial before an unspaced
// minus ends its operand: "3!−2 3/4" is 3! minus 2¾. An empty reference:
// not drawn.
void TestTypedEntries::printedFractionsAfterBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const auto constant = [](double value) { return Reference([value](double) { return value; }); };
    const Reference notDrawn;
    row("2 ½", constant(2.5));
    row("2 ¾", constant(2.75));
    row("2 ⅔", constant(8 / 3.0));
    row("−2 ½", constant(-2.5));
    row("-2 ½", constant(-2.5));
    row("2 ½ + x", [](double x) { return 2.5 + x; });
    row("x − 1 ½", [](double x) { return x - 1.5; });
    row("1 ½x", [](double x) { return 1.5 * x; });
    row("1½ 3", notDrawn);
    row("½ 3", notDrawn);
    row("½ ½", notDrawn);
    row("2¾ 2", notDrawn);
    row("x + 1½ 3", notDrawn);
    row("2 ½ 3", notDrawn);
    row("2.5 ½", notDrawn);
    row("x2 ½", notDrawn);
    row("2  ½", notDrawn);
    // Read as before.
    row("2½", constant(2.5));
    row("2 1/2", constant(2.5));
    row("−2 1/2", constant(-2.5));
    row("2 3", notDrawn);
    row("x ½", [](double x) { return x / 2; });
    // A mixed numeral after a factorial and a minus.
    row("3!−2 3/4", constant(3.25));
    row("3!-2 3/4", constant(3.25));
    row("5!−2 3/4", constant(117.25));
    row("x!−1 1/2", [](double x) { return typedFactorial(x) - 1.5; });
    row("(x + 1)!−1 1/2", [](double x) { return typedFactorial(x + 1) - 1.5; });
    row("x − (5!−2 3/4*2 − 2)", [](double x) { return x - 112.5; });
    row("3! − 2 3/4", constant(3.25));
    row("3!+2 3/4", constant(8.75));
    row("3!−2½", constant(3.5));
    row("3!−2", constant(4));
    row("3!−x", [](double x) { return 6 - x; });
}

void TestTypedEntries::printedFractionsAfterBlanks()
{
    _sameAsItsReferenceOrNotDrawn();
}

// Entries whose execute text holds a character or a pair that no evaluator
// reads, written as itself so that the compile refuses the entry. Each row
// names what the execute text must hold.
void TestTypedEntries::unreadSignsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unread");
    const auto row = [](const char* text, const char* unread) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(unread);
    };
    row("1÷2x", "÷");
    row("1 / 2x", "÷");
    row("6÷2(1 + 2)", "÷");
    row("6 / 2(1 + 2)", "÷");
    row("x÷2π", "÷");
    row("x÷1/2", "÷");
    row("x÷÷2", "÷");
    row("x²2", "²");
    row("sin⁻²(x)", "⁻²");
    row("ln⁻¹(x)", "⁻¹");
    row("sqrt^2(x)", "√");
    row("sqrt^2 x", "√");
    row("x**2", "**");
    row("x — 1", "—");
    row("x⁄2", "⁄");
    row("x∕2", "∕");
    row("2•x", "•");
    row("x\u200B+ 1", "\u200B");
    row("x :2", " :");
    row("sin 90`", "`");
    row("2x°", "°");
}

void TestTypedEntries::unreadSignsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, unread);
    RyEquation6 parser;
    const QString execute = RyFunction5::ExecuteTextOf(parser, TypedEntryText(text), true).text;
    QVERIFY2(execute.contains(unread), qPrintable(execute));
    EntryReader entry;
    QVERIFY2(!entry.compile(text), qPrintable(execute));
}

// Whole entries as books print them, relation and all: each drawn as the
// book means it, or not drawn (an empty reference). A relation with "≠" is
// the plane without a set, which no entry draws: traced as its sides, it
// would be another set (y ≠ 4x the line x = 0). "≠" is read in a domain
// part alone.
void TestTypedEntries::relationsAsPrinted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const Reference notDrawn;
    row("y ≠ 4x", notDrawn);
    row("y ≠ x", notDrawn);
    row("y ≠ 2", notDrawn);
    row("x ≠ 3", notDrawn);
    row("y ≠ 2x + 1", notDrawn);
    row("y ≠ x²", notDrawn);
    row("y a3=/4 x", notDrawn);
    row("4x ≠ y", notDrawn);
    row("y = x if x ≠ 2", [](double x) { return x; });
    row("y = x if x =/ 2", [](double x) { return x; });
}

void TestTypedEntries::relationsAsPrinted()
{
    _drawnAsItsReferenceOrNot(QString());
}

// Texts typed into a number field: each reads as the entry y=<text> does,
// or is refused when that entry has no value.
void TestTypedEntries::typedNumbersAsEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // UndefinedNumber: refused
    const double refused = UndefinedNumber;
    const auto row = [](const char* text, double value) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << value;
    };
    row(" pi ", pi);
    row("pi / 2", pi / 2);
    row("e / 2", e / 2);
    row("\u2212 \u03C0 / 4", -pi / 4);
    row("2 pi", 2 * pi);
    row("e*e", e * e);
    row("pi*pi", pi * pi);
    row("2*pi*3", 2 * pi * 3);
    row("3e*0", 0);
    row("2*pi", 2 * pi);
    row("2\u00B7\u03C0/3", 2 * (pi / 3));
    row("2pi/3", 2 * pi / 3);
    row("1/2*pi", 0.5 * pi);
    row("2 ^ 3", 8);
    row("(1+1)^(3)^(2)", 512);
    row("2^(3)^(2)", 512);
    // The greatest integer is typed gint; the printed floor is not read.
    row("gint(-1.5)", -2);
    row("\u230A1.5\u230B", refused);
    row("floor(1.5)", refused);
    row("1 - 2 / 4", 0.5);
    row("sin(pi / 2)", 1);
    row("\u221A 2 / 2", std::sqrt(2.0) / 2);
    row("\u221A2/2", 1);
    row("2 pi / 3", 2 * pi / 3);
    row("2pi / 3", 2 * pi / 3);
    row("2 * pi / 3", 2 * pi / 3);
    row("1 / 2 pi", pi / 2);
    row("1 / 2pi", refused);
    // 5 pi / 6 and 5 * (pi / 6) differ in the last bit.
    row("5 pi / 6", 5 * pi / 6);
    row("5*pi/6", 5 * (pi / 6));
    row("\u221A(2) / 2", std::sqrt(2.0) / 2);
    row("1e6", std::pow(e, 6));
    row("1e-5", e - 5);
    row("e*", refused);
    row("pi*", refused);
    row("*pi", refused);
    row("2 3", refused);
    row("pi /", refused);
    // A number ending in its decimal sign, then more: a full stop there is
    // a mark of its own, a decimal comma stays in the number.
    row("5.", 5);
    row("52.e/3", 52 * e / 3);
    row("52.e", 52 * e);
    row("52./3", ryDecimalComma() ? 52.0 / 3 : refused);
    // Read as the entry reads them, not by a grammar of fields of their own.
    row("3PI/4", refused); // P times the imaginary unit
    row("PI", refused);
    row("Pi/2", refused);
    row("2/+3", refused);
    row("2\u00D7\u03C0", 2 * pi);
    row("2\u2217\u03C0", 2 * pi);
    row("2 3/4", 2.75);
    row("-2 1/2", -2.5);
    row("2 1/2x", refused);
    row("2.5 3/4", refused);
    row("\u03C0/2 3", refused);
    row("2^3 4", refused);
    row("1/2 3/4", refused);
    row("\u221A2 3", refused);
    row("2 1.5/2", refused);
    row("2.000000001 1/2", refused);
    row("2 (3)/(4)", 1.5);
    // A vulgar fraction is its number; after a whole number, a mixed
    // numeral.
    row("½", 0.5);
    row("⅔π", 2 * pi / 3);
    row("1½", 1.5);
    row("−2¾", -2.75);
    row("2.5½", refused);
    row("-2!", -2); // minus the factorial, as -2^2 is minus the square
    row("-2.!", -2); // a number ending in its decimal sign is the same number
    row("2.!", 2);
    row("-3.^2", -9);
    row("-0!", -1);
    // A minus typed apart from its number is the same minus.
    row("- 2!", -2);
    row("- 3^2", -9);
    row("− 3²", -9);
    row("- 3.^2", -9);
    row("2*- 3!", -12);
    row("- 3 ! 23/4", -34.5);
    row("2/3!", 1 / 3.0);
    row("3!/2", 3);
    row("∛8", 2);
    row("∛(−27)", -3);
    row("⁴√16", 2);
    row("log_2(8)", 3);
    row("1..2", refused);
    row("0.5.", refused);
    row("2**3", refused);
    row("3\t", 3); // the blanks at the ends of an entry's part
    row("sqrt[3)", refused); // "[3)" is an interval: the entry's domain part
    // A power or a factorial after a logarithm to a base takes the whole
    // logarithm.
    row("log_2(8)^2", 9);
    row("log₂(8)²", 9);
    row("(log_2(8))^2", 9);
    row("log_2(4)!", 2);
    row("log_10(100)^-1", 0.5);
    // Two factorial signs are read as one or the other, never cancelled.
    row("4!!", refused);
    row("3!!", refused);
    row("5!!!", refused);
    row("(3!)!", 720);
    // A digit that is the base of a power is a factor.
    row("(1 + 2)2^3", 24);
    row("(1 + 2)2", 9);
    // A number after a bracket is its power, a factorial after raised
    // digits takes the power and a raised digit after a factorial raises
    // it; a printed fraction after a whole number and a blank is a mixed
    // numeral, beside a number otherwise none.
    row("6/(1 + 2)2", 2 / 3.0);
    row("2/(2/2)2", 2);
    row("(1 + 2)2/3", 3);
    row("(1 + 2)2 / 3", 3);
    row("(1 + 2)2÷3", 3);
    row("(1 + 2)2*3", 27);
    row("(1 + 2)^2/3", std::cbrt(9.0));
    row("3!−2 3/4", 3.25);
    row("3!-2 3/4", 3.25);
    row("3! − 2 3/4", 3.25);
    row("4!²", 576);
    row("3!²", 36);
    row("4!^2", 576);
    row("2²!", 24);
    row("3²!", 362880);
    row("(3²)!", 362880);
    row("3^2!", 9);
    row("2 ½", 2.5);
    row("2 ¾", 2.75);
    row("-2 ½", -2.5);
    row("1½ 3", refused);
    row("½ 3", refused);
    row("2 ½ 3", refused);
    row("2.5 ½", refused);
    // The full stop is a decimal sign also where the locale's is a comma.
    const auto typed = [](const char* text, double value) {
        QTest::newRow(qPrintable(QStringLiteral("typed %1").arg(QString::fromUtf8(text))))
            << QString::fromUtf8(text) << value;
    };
    typed("log_0.5(2)", -1);
    typed("log_1.5(2)", std::log(2.0) / std::log(1.5));
    typed("1.5", 1.5);
    typed("0.5/2", 0.25);
    typed("2^0.5", std::sqrt(2.0));
}

void TestTypedEntries::typedNumbersAsEntries()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const TypedNumberReading reading = ReadTypedNumber(text, nullptr, AS_RADIANS);
    QCOMPARE(reading.form == TypedNumberReading::Refused, value == UndefinedNumber);
    QVERIFY2(value == UndefinedNumber ? reading.value == UndefinedNumber
                                      : sameTypedEntryValue(reading.value, value),
        qPrintable(describe(text, 0, reading.value, value)));
    QCOMPARE(TypedNumberValue(text, nullptr, AS_RADIANS), reading.value);
    QCOMPARE(IsReadableTypedNumber(text, false, AS_RADIANS), value != UndefinedNumber);
    QCOMPARE(IsReadableTypedNumber(text, false), value != UndefinedNumber);
    // The entry of the same text, to the last bit.
    EntryReader entry;
    if (value != UndefinedNumber) {
        QVERIFY(entry.compile(text));
        // QCOMPARE would take two doubles within 1e-12 of each other as equal.
        QVERIFY2(reading.value == entry.at(0), qPrintable(describe(text, 0, reading.value, entry.at(0))));
    }
}

// A root or a logarithm whose value is a whole number is that number, in an
// entry and in a number field alike: the n-th root of k^n is k and the
// logarithm of k^n to the base k is n, for n and k from 2 to 10, as a book
// prints them; so a factorial of one has a value. So is a logarithm to a
// base the computer holds only to its rounding, as the book means the base:
// log_(1/k)(k^n) is −n and log_(1/k)(1/k^n) is n (the double nearest 1/3
// raised to −5 is no 243). Each row is one form for one n, with %1 standing
// for k^n and %2 for k, read for every k.
enum class ExactValue { K, N, MinusN };
Q_DECLARE_METATYPE(ExactValue)

void TestTypedEntries::exactRootsAndLogarithms_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("n");
    QTest::addColumn<ExactValue>("value");
    const char* const raised[] = { "", "", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "¹⁰" };
    for (int n = 2; n <= 10; ++n) {
        const QString printed = n == 2 ? QStringLiteral("√(%1)")
            : n == 3                   ? QStringLiteral("∛(%1)")
            : n == 4                   ? QStringLiteral("∜(%1)")
                                       : QString::fromUtf8(raised[n]) + QStringLiteral("√(%1)");
        QTest::addRow("printed root of index %d", n) << printed << n << ExactValue::K;
        QTest::addRow("%droot", n) << QString::number(n) + QStringLiteral("root(%1)") << n << ExactValue::K;
        QTest::addRow("power 1/%d", n)
            << QStringLiteral("(%1)^(1/") + QString::number(n) + ")" << n << ExactValue::K;
        QTest::addRow("log to the base k of k^%d", n) << QStringLiteral("log_%2(%1)") << n << ExactValue::N;
        QTest::addRow("ln(e^%d)", n) << QStringLiteral("ln(e^%1)").arg(n) << n << ExactValue::N;
        QTest::addRow("ln(exp(%d))", n) << QStringLiteral("ln(exp(%1))").arg(n) << n << ExactValue::N;
        QTest::addRow("log to the base 1/k of k^%d", n)
            << QStringLiteral("log_(1/%2)(%1)") << n << ExactValue::MinusN;
        QTest::addRow("log to the base 1/k of k^%d written as a power", n)
            << QStringLiteral("log_(1/%2)(%2^") + QString::number(n) + ")" << n << ExactValue::MinusN;
        QTest::addRow("log to the base 1/k of 1/k^%d", n)
            << QStringLiteral("log_(1/%2)(1/%1)") << n << ExactValue::N;
    }
    for (int n = 2; n <= 10; ++n)
        QTest::addRow("log of 10^%d", n)
            << QStringLiteral("log(%1)").arg(std::pow(10.0, n), 0, 'f', 0) << n << ExactValue::N;
}

void TestTypedEntries::exactRootsAndLogarithms()
{
    QFETCH(QString, form);
    QFETCH(int, n);
    QFETCH(ExactValue, value);
    const bool valueIsK = value == ExactValue::K;
    for (int k = 2; k <= 10; ++k) {
        const QString power = QString::number(std::pow(double(k), n), 'f', 0);
        const QString text
            = ryLocalised(QString(form).replace("%1", power).replace("%2", QString::number(k)));
        const double expected = valueIsK ? k : value == ExactValue::N ? n : -n;
        const double field = TypedNumberValue(text, nullptr, AS_RADIANS);
        QVERIFY2(field == expected, qPrintable(describe(text, 0, field, expected)));
        EntryReader entry;
        QVERIFY2(entry.compile(text), qPrintable(text));
        QVERIFY2(entry.at(0) == expected, qPrintable(describe(text, 0, entry.at(0), expected)));
        // Its factorial has the value of the whole number's.
        if (expected >= 0 && expected <= 10) {
            const QString withFactorial = QStringLiteral("(%1)!").arg(text);
            QVERIFY2(TypedNumberValue(withFactorial, nullptr, AS_RADIANS) == factorial(expected),
                qPrintable(withFactorial));
        }
        // The root of a negative power of odd index is the negative root.
        if (valueIsK && n % 2 == 1) {
            const QString negative = ryLocalised(QString(form).replace("%1", "−" + power));
            QVERIFY2(TypedNumberValue(negative, nullptr, AS_RADIANS) == -expected, qPrintable(negative));
        }
    }
}

// The random entries with a number in place of x, typed into a number
// field: the field reads what the entry does, to the last bit, and refuses
// only what the entry cannot evaluate.
void TestTypedEntries::typedNumbersOfRandomEntries()
{
    TypedEntryMaker maker = seededMaker(7, false);
    EntryReader entry;
    int read = 0;
    for (int n = 0; n < 600; ++n) {
        QString text = maker.make(n % 3).text;
        text.replace(QLatin1Char('x'), ryLocalised(QStringLiteral("(1.5)")));
        const bool compiled = entry.compile(text);
        const double entryValue = compiled ? entry.at(0) : UndefinedNumber;
        const TypedNumberReading reading = ReadTypedNumber(text, nullptr, AS_RADIANS);
        QVERIFY2(compiled == (reading.form != TypedNumberReading::Refused), qPrintable(text));
        QVERIFY2(reading.value == entryValue, qPrintable(describe(text, 0, reading.value, entryValue)));
        read += reading.value != UndefinedNumber;
    }
    QVERIFY(read > 500);
}

// Square brackets are brackets: what stands inside them is read as inside
// round ones, also where bars stand right after the opening bracket or
// right before the closing one, or where bars follow or precede the pair
// ("[|x − 1| + 2]" is |x − 1| + 2, never the marks "[|" and "|]" of an
// integer part). The bracket written beside bars in a shown text, "|[x]|",
// is the modulus of x.
void TestTypedEntries::barsBesideSquareBrackets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reference>("reference");
    const auto row = [](const char* text, Reference reference) {
        QTest::newRow(text) << ryLocalised(QString::fromUtf8(text)) << reference;
    };
    const auto abs = [](double v) { return std::fabs(v); };
    row("[|x − 1| + 2]", [=](double x) { return abs(x - 1) + 2; });
    row("[ |x − 1| + 2]", [=](double x) { return abs(x - 1) + 2; });
    row("2[|x| − 3] + 1", [=](double x) { return 2 * (abs(x) - 3) + 1; });
    row("[|x| + |x − 1|]", [=](double x) { return abs(x) + abs(x - 1); });
    row("[ |x| + |x − 1| ]", [=](double x) { return abs(x) + abs(x - 1); });
    row("[|x| − 3]", [=](double x) { return abs(x) - 3; });
    row("[2|x| − 3]", [=](double x) { return 2 * abs(x) - 3; });
    row("[|x − 3|]", [=](double x) { return abs(x - 3); });
    row("[ |x − 3| ]", [=](double x) { return abs(x - 3); });
    row("[|x|]", [=](double x) { return abs(x); });
    row("[|x|]²", [=](double x) { return x * x; });
    row("3[|x|]", [=](double x) { return 3 * abs(x); });
    row("[x + |x|]", [=](double x) { return x + abs(x); });
    row("[x + 1]|x|", [=](double x) { return (x + 1) * abs(x); });
    row("[x + 1]|x − 2|", [=](double x) { return (x + 1) * abs(x - 2); });
    row("|x|[x + 1]", [=](double x) { return abs(x) * (x + 1); });
    row("|[x − 1] + 2|", [=](double x) { return abs(x + 1); });
    row("|2[x − 1]|", [=](double x) { return abs(2 * (x - 1)); });
    row("[|x|][|x − 1|]", [=](double x) { return abs(x) * abs(x - 1); });
    row("|[x]|", [=](double x) { return abs(x); });
    row("[|[x − 1]| + 2]", [=](double x) { return abs(x - 1) + 2; });
    row("|[x − |[x]|]|", [=](double x) { return abs(x - abs(x)); });
}

void TestTypedEntries::barsBesideSquareBrackets()
{
    _readAsItsReference();
}

QTEST_MAIN(TestTypedEntries)
#include "tst_typedentries.moc"
