#include "RyTestSupport.h"
#include "TypedEntries.h"
#include "canvas/GraphPageSupport.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyTypedText.h"
#include "equation/FunctionNames.h"
#include "function/ShownTexts.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyTangentLine.h"
#include "plot/RyPlane5.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

RY_ALSO_DECIMAL_COMMA

// Every text the program shows of an entry, with the constants' values put
// in, reads back as the same function: the curve's tip and live value, the
// integral's label, bounds and tip, the tangent's label and tip, and the
// dialogs' lists. Each is read back through the entry reader and compared
// with the entry at a few places.
class TestShownEntryTexts : public QObject
{
    Q_OBJECT

private slots:
    void shownTextsReadBack_data();
    void shownTextsReadBack();
    void everyFunctionName_data();
    void everyFunctionName();
    void negativeValuesReadBack_data();
    void negativeValuesReadBack();
    void typedConstantsReadBack_data();
    void typedConstantsReadBack();
    void shownNumbersReadBack_data();
    void shownNumbersReadBack();
    void examplesOfTheGuide_data();
    void examplesOfTheGuide();
    void randomEntriesReadBack();
    void slopeFieldsKeepTheirDerivative_data();
    void slopeFieldsKeepTheirDerivative();
};

namespace
{

// The places the texts are compared at, where every entry of the table has
// a value.
const double places[] = { 1.3, 1.7, 2.4, 2.9 };

// The entry `text` compiled on a page in radians with the constants of
// `constants`.
struct CompiledEntry {
    CompiledEntry(const QString& text, RyConstantSet* constants)
        : function(&plane)
    {
        plane.options.AngleSystem = AS_RADIANS;
        function.options.Entered = text;
        function.options.constantSet = constants;
        function.RegenerateExecs(false);
    }
    RyPlane5 plane;
    RyFunction5 function;
};

// The value of the entry `text` at each of `at`, on a page in radians with
// the constants of `constants`; empty when the entry is not drawn.
template <class Places>
QVector<double> valuesAt(const QString& text, RyConstantSet* constants, const Places& at)
{
    CompiledEntry compiled(text, constants);
    RyFunction5& function = compiled.function;
    QVector<double> values;
    if (!function.isValid || !function.activeExec)
        return values;
    for (const double x : at)
        values << function.Fox(x, SoftUndefinedNumber).y;
    return values;
}

QVector<double> valuesOf(const QString& text, RyConstantSet* constants)
{
    return valuesAt(text, constants, places);
}

// The domain an entry is read with on a page in radians.
RyFunctionDomain domainOf(const QString& text, RyConstantSet* constants)
{
    return CompiledEntry(text, constants).function.domain;
}

QString describe(const RyFunctionDomain& domain)
{
    QString text;
    QDebug(&text) << domain;
    return text;
}

// Where the bounds of an integral's label, "int(from,to) …", end: the
// index of the bracket that closes them; -1 where the label has none.
int integralBoundsEnd(const QString& label)
{
    if (!label.startsWith(QLatin1String("int(")))
        return -1;
    int depth = 0;
    for (int i = 3; i < label.size(); ++i) {
        if (label.at(i) == QLatin1Char('('))
            ++depth;
        else if (label.at(i) == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

// The function's text of a label: between the integral's bounds and its
// "dx", or after the tangent's "d/dx" and before the place it is taken at.
QString functionTextOf(const QString& label)
{
    const int bounds = integralBoundsEnd(label);
    if (bounds >= 0 && label.endsWith(QLatin1String(" dx")))
        return label.mid(bounds + 1, label.size() - bounds - 4).trimmed();
    QString text = label;
    if (text.startsWith(QLatin1String("d/dx ")))
        text = text.mid(5);
    const int at = text.indexOf(QLatin1String("   @("));
    return at >= 0 ? text.left(at) : text;
}

// The bounds of an integral's label, "int(from,to) …", as the fields read
// them; empty where the label has none.
QVector<double> boundsOf(const QString& label, RyConstantSet* constants)
{
    QVector<double> bounds;
    const int end = integralBoundsEnd(label);
    if (end < 0)
        return bounds;
    // The separator between the bounds stands outside their brackets.
    const QChar separator = RyLocaleInfo().argumentSeparator;
    int depth = 0;
    int from = 4;
    for (int i = from; i <= end; ++i) {
        const QChar c = label.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (i == end || (c == separator && depth == 0)) {
            bounds << TypedNumberValue(label.mid(from, i - from), constants, AS_RADIANS);
            from = i + 1;
        }
    }
    return bounds;
}

// The page of the exercises the texts were found wrong on: radians, a = 2,
// b = 3, c = 5, d = 0.5, k = 4, m = 1.5.
void setPageConstants(RyConstantSet* constants, double b = 3)
{
    const std::pair<const char*, double> values[]
        = { { "a", 2 }, { "b", b }, { "c", 5 }, { "d", 0.5 }, { "k", 4 }, { "m", 1.5 } };
    for (const auto& value : values)
        constants->constant(QString::fromLatin1(value.first))->setValue(value.second);
}

// A constant's value typed into its field, kept as the field keeps it: the
// value text is the typed text where the program's number texts read it as
// the same number ("1/3", "pi/4"), else the shortest decimal of the value
// ("sqrt(2)" is 1.4142135623730951), and the field shows the typed text.
void typeConstant(RyConstantSet* constants, const char* name, const char* typed)
{
    const QString text = ryLocalised(QString::fromUtf8(typed));
    const double value = TypedNumberValue(text, constants, AS_RADIANS);
    QVERIFY2(HasValue(value), typed);
    const QString stored = RyC(text, true) == value ? text : ShortestText(value);
    RyConstant* constant = constants->constant(QString::fromLatin1(name));
    constant->adjustValue(stored);
    constant->setSavedValueText(stored);
    constant->setTypedValue(RyTypedText(text, stored));
}

// Constants that are no short decimals, as a teacher types them: a = 1/3,
// b = √2, d = π/4, m = −2/3, beside c = 5 and k = 4.
void setTypedPageConstants(RyConstantSet* constants)
{
    const std::pair<const char*, const char*> typed[] = { { "a", "1/3" }, { "b", "sqrt(2)" }, { "c", "5" },
        { "d", "pi/4" }, { "k", "4" }, { "m", "-2/3" } };
    for (const auto& constant : typed)
        typeConstant(constants, constant.first, constant.second);
}

// Whether the entry is a curve y = f(x) with a slope at x = 2, where the
// tangent is taken: a value there and on either side, and the slopes on
// either side alike (no jump, no corner).
bool hasSlopeAtTwo(const QString& entry, RyConstantSet* constants)
{
    CompiledEntry compiled(entry, constants);
    RyFunction5& function = compiled.function;
    if (!function.isValid || !function.activeExec || function.components.GetType() != FT_CARTESIAN)
        return false;
    const double h = 1e-4;
    const double left = function.Fox(2 - h, SoftUndefinedNumber).y;
    const double middle = function.Fox(2, SoftUndefinedNumber).y;
    const double right = function.Fox(2 + h, SoftUndefinedNumber).y;
    if (!HasValue(left) || !HasValue(middle) || !HasValue(right))
        return false;
    const double before = (middle - left) / h;
    const double after = (right - middle) / h;
    return std::abs(after - before) <= 1e-2 * std::max(1.0, std::abs(before));
}

// Every text shown of the entry on a page with the constants that
// `setConstants` gives, with an integral of it from a to c/2 and its tangent
// at 2: each read back as an entry has the entry's values at the places and
// its domain, and the integral's bounds read back as theirs. Where the entry
// has a slope at 2 the tangent is valid and its label and tip are read back
// too.
void checkShownTexts(const QString& entry, const std::function<void(RyConstantSet*)>& setConstants)
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    RyConstantSet* constants = page.constants();
    setConstants(constants);
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("a");
    integral->toText = QStringLiteral("c/2");
    if (page.AddIntegral(integral) < 0)
        page.integrals().push_back(integral);
    auto* tangent = new RyTangentLine(page.graphOptions().derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("2");
    page.AddDerivative(tangent);
    page.SetAllChange();
    paintedPage(page, 400, 300);

    const QVector<double> expected = valuesOf(entry, constants);
    QVERIFY2(expected.size() == int(std::size(places)), qPrintable(entry + " is not drawn"));
    const RyFunctionDomain domain = domainOf(entry, constants);
    const RyFunction5& function = page.functions().at(0);
    const QString integralLabel = page.integrals().Getequation(0, constants);
    const struct {
        const char* name;
        QString text;
    } shown[] = {
        { "curve tip", function.GetEnteredString(constants) },
        { "integral label", functionTextOf(integralLabel) },
        { "integral tip", page.integrals().Getf1(0, constants) },
        { "tangent label", functionTextOf(page.tangents().GetDisplayDerivative(0, constants)) },
        { "tangent tip", page.tangents().Getf1(0, constants) },
    };
    const bool tangentValid = page.tangents().tangent(0)->valid;
    QVERIFY2(tangentValid || !hasSlopeAtTwo(entry, constants),
        qPrintable(entry + QStringLiteral(": the tangent at 2 is not valid")));
    for (const auto& text : shown) {
        // A tangent where the curve has no slope shows no label.
        if (!tangentValid && QByteArray(text.name).startsWith("tangent"))
            continue;
        const QVector<double> values = valuesOf(text.text, constants);
        QVERIFY2(values.size() == expected.size(),
            qPrintable(QStringLiteral("%1 \"%2\" is not read").arg(text.name, text.text)));
        const RyFunctionDomain shownDomain = domainOf(text.text, constants);
        QVERIFY2(shownDomain == domain,
            qPrintable(QStringLiteral("%1 \"%2\" is read over %3, the entry over %4")
                           .arg(text.name, text.text, describe(shownDomain), describe(domain))));
        for (int i = 0; i < values.size(); ++i)
            QVERIFY2(
                sameTypedEntryValue(values.at(i), expected.at(i) == UndefinedNumber ? NAN : expected.at(i)),
                qPrintable(QStringLiteral("%1 \"%2\" at x=%3: %4, the entry %5")
                               .arg(text.name, text.text)
                               .arg(places[i])
                               .arg(values.at(i), 0, 'g', 17)
                               .arg(expected.at(i), 0, 'g', 17)));
    }
    const QVector<double> bounds = { TypedNumberValue(QStringLiteral("a"), constants, AS_RADIANS),
        TypedNumberValue(QStringLiteral("c/2"), constants, AS_RADIANS) };
    QCOMPARE(boundsOf(integralLabel, constants), bounds);
    QCOMPARE(boundsOf(QStringLiteral("int(") + page.integrals().Getlower(0, constants)
                     + RyLocaleInfo().argumentSeparator + page.integrals().Getupper(0, constants)
                     + QLatin1Char(')'),
                 constants),
        bounds);
}

void checkShownTexts(const QString& entry, double b = 3)
{
    checkShownTexts(entry, [b](RyConstantSet* constants) { setPageConstants(constants, b); });
}

// An entry typed with a decimal point, "{sep}" for the separator of
// arguments and conditions and "{part}" for the separator of an entry's
// parts, in the form the running locale reads.
QString typedEntry(const char* entry)
{
    const RyLocaleInfo locale;
    QString text = ryLocalised(QString::fromUtf8(entry));
    text.replace(QLatin1String("{sep}"), QString(locale.argumentSeparator));
    text.replace(QLatin1String("{part}"), QString(locale.partSeparator));
    return text;
}

} // namespace

void TestShownEntryTexts::shownTextsReadBack_data()
{
    QTest::addColumn<QString>("entry");
    const auto row = [](const char* entry) { QTest::newRow(entry) << typedEntry(entry); };
    // Printed roots of every index, whose radicand the display writes before
    // the power it stands for.
    row("y = 1/∛(x − 1)");
    row("y = 1/⁵√(12 − x)");
    row("y = ⁴√(x + 1)");
    row("y = ∛(x − 1) − 2");
    row("y = ∜(3x − 2)");
    row("y = 2∛(x + 1)/3");
    row("y = ∛x² + 1");
    row("y = ∛(2x)");
    row("y = 3root(x + 1)");
    row("y = (x − 1)^(1/3)");
    row("y = √(x − 1)");
    row("y = √x/2");
    // The constants' values put in.
    row("y = a ∛(x − b)");
    row("y = ∛(a x)/b");
    row("a(x) = ∛(x + a)");
    // A constant's value in brackets after a root written as a power would
    // be read with its exponent.
    row("y=∛(x)aa/4");
    row("y = ⁴√x b/2");
    // The other notations an entry is read in.
    row("y = 3 cos (π/3)x");
    row("y = x/(x + 1)2");
    row("y = (x + 1)2/3");
    row("y = 2 ½ + x");
    row("y = 3!−2 3/4 + x");
    row("y = 2 3/4 x");
    row("y = x ÷ 2 + 1");
    row("y = 2 sin x / 3");
    row("y = 1 / 2 x");
    row("y = 1/2(x + 1)");
    row("y = x³/3 − x");
    row("y = e^(−x²/2)");
    row("y = sin²x + cos x²");
    row("y = log_2(x)^2");
    row("y = log_(1/3)(x)^2");
    row("y = 2²! + x");
    row("y = (1 + 1)2! + x");
    row("y = 4!² + x");
    row("y = |x − 3|/2");
    row("y = −½(x − 4)");
    row("g(x) = √(x + 2)");
    // Product signs, which the texts leave out only where the product reads
    // the same without them.
    row("y = 2*x + a*x");
    row("y = (x + 1)*(x − 1)");
    row("y = x*2 + 1");
    row("y = (x + 1)*3");
    row("y = x^2*3");
    row("y = sin(x)*2");
    row("y = sin(2)*x");
    row("y = (1/2)*3 + x");
    row("y = x/2*3");
    row("y = e*2 + x");
    row("y = π*2x");
    row("y = x*−2 + 5");
    row("y = 2 3/4*x");
    row("y = a*2 + x");
    // Constants side by side: as numbers they would stand side by side.
    row("y = a b");
    row("y = 2 a b");
    row("y = a b + x");
    row("g(x) = a b x");
    row("y = m a");
    row("y = a d");
    row("dy/dx = m m");
    row("y = ab");
    row("y = k m x");
    row("y = 2 d");
    row("y=cos (2 d)- cos(sin(2))");
    // A constant after a letter or a bracket, where a digit is its power.
    row("y=xa");
    row("y=(x+1)a");
    row("y=sin(x)a");
    row("y=|x|a");
    row("y=πa");
    row("y=ea");
    row("y=πax");
    row("y=x²a");
    row("y=xd");
    row("y=cos(πa)x");
    row("y=x a");
    // A root, then its power: the root, written as a power, in brackets.
    row("y=∛(x)^2");
    row("y=∛(x)²");
    row("y=∜(x)^2");
    row("y=∛(x)^x");
    row("y=∛(8)^2");
    row("y=-∛ (2)^2");
    row("y=((∜(2)^((-2)))^2)^2");
    row("y=∛x²");
    row("y=∛(x+1)^2");
    row("y=√(x)^2");
    row("y=∛(x)!");
    // Bars of a number.
    row("y=|2|");
    row("y=|-2|");
    row("y=|a|");
    row("y=|2| + x");
    // A constant's value in square brackets or braces, or in marks of two
    // kinds: never a number alone in them, which reads as an interval.
    row("y=[a]x");
    row("y={a}x + 1");
    row("y={a)x");
    row("y={{{{d)x");
    row("y=[-d]x");
    row("y=x|2|");
    row("y = |2-2|");
    row("y'=|2|");
    // The parts of an entry, whatever separates them.
    row("y=x {part} 0 < x < 2");
    row("y = x {part} 1 < x < 3.5{sep} x ≠ 2");
    row("y=∛(x) {part} 0 < x < 2.5{sep} x ≠ 2");
    row("y=x{part} 0<x<2");
    row("f(x) = x + 1 if x > 1.5");
    // A function's argument that is more than a number and letters.
    row("y=sin x/2");
    row("y=cos 2/2");
    row("y = sin x/2 + 1");
    row("y=sin πx/2");
    row("y=2 sin x/3");
    row("y'=tan(sin(cos 2/2))");
    row("y=√2/2");
    row("y = sin xa");
    row("y = sin x*a");
    row("y = sin x*(x + 1)");
    // Printed fractions beside a slash.
    row("y=(x+1)/¾");
    row("y=½/4");
    row("y=2/⅔");
    row("y=x/½");
    row("y=x + ½/2");
    row("y=2½/3");
    row("y′ = 2/⅔");
    row("y=½÷4");
    row("y=½ / 4");
    // A number before a root of a number.
    row("y=2∛(2)");
    row("y=2∛(8)");
    row("y=3∜(16)");
    row("y=2∛2");
    row("y=a∛(2)");
    row("y=1.5∛(2)");
    row("y=2 ∛(2)");
    row("y=sin(log_0.5(2∜(2)))");
    row("y=2*∛(2)");
    row("y=2∛(x+1)");
    row("y=x∛(2)");
    // A constant in a function's brackets before the variable: a product.
    row("y=cos(a)x");
    row("y=ln(a)x");
    row("y=exp(a)x");
    row("y=log_2(a)x");
    row("y=cos(d)x");
    row("y=cos(a) x");
    row("y=cos(a+1)x");
    row("y=sin(½)*x");
    row("y=ln(½)*x");
    row("y=sin(½) x");
    row("y=sin(π/3)*x");
    // Towers, and functions in exponents.
    row("y=(x+1)^(3)^(2)");
    row("y=(x+1)^3^2");
    row("y=x^(3)^(2)");
    row("y=((x+1)^3)^2");
    row("y=2^sin(x)");
    row("y=e^sin x + 1");
    row("y=2^√x");
    row("y=a^sin(x)");
    // A constant's value in brackets after a power keeps its product sign.
    row("y=x²d/x");
    row("y=x^2 d/x");
    row("y=x²a/x");
    row("y=x^2 (1{sep}5]");
    // A product sign typed before a fraction after a power stays: the
    // fraction is written in brackets, "x^(2)(3)/(4)" has no reading.
    row("y=x^2*3/4");
    row("y=x²*3/4");
    row("y=x^2*(x+1)/4");
    row("y=π2*3/4 x");
    // A constant's value ending one fraction before a number beginning the
    // next is a product of the two.
    row("y=x²/m  4x/9");
    row("y=x/a 3x/4");
    // A constant's value after a number's decimal sign is no part of it.
    row("y=x(1.a");
    row("y=1.a x");
    // A group never closed ends the text: the groups around it stay open.
    row("y=2sqrt(x[0");
    row("y=a sqrt(x+a");
    row("y=x/(x+a");
    row("y=x/|x");
    row(";;;;m(x)=x^(1)");
    row("y=xx/||2");
    row("y=|x-(1|/x^221)");
    row(";m(x) = x + m");
    row("y∛(x(x-11)");
    row("y=2*∛{{{y{{(2)");
    row("y=(x+1");
    row("y=sqrt(x+1");
    row("y=√(x+1");
    row("y=x^(2");
    row("y=[x");
    row("y=|x+1");
    // A line end typed last stands for nothing, also after such a group.
    row("y=∛(x\r");
    row("y=a sqrt(x+a\t");
    // Marks that are written as nothing stand between a function's argument
    // and the factor after it: the argument still ends there.
    row("y=cosa&()x");
    // An "E" after a letter is Euler's number, a factor of a function's
    // bare argument as typed; only after digits would it be their power of
    // ten.
    row("y=sin xE");
    row("y=sin xE^(x");
    row("y=sin xE^(x)");
    row("y=me");
    // A constant's value after a factorial sign is a factor, as its letter
    // is; digits there would have no reading.
    row("y=a!m");
    row("y=me!m");
    // A product sign typed before a fraction of numbers after a root, a
    // square root, a call or a quotient stays: without it the fraction would
    // join what stands before it.
    row("y=∛(x)*3/4");
    row("y=∛x·3/4");
    row("y=∛x × 3/4");
    row("y=∜(x)*3/4");
    row("y=⁵√(x)*2/2");
    row("y=∛(x)*2.5/2");
    row("y=∛(x)*a/2");
    row("y=sqrt(x+1)*2/3");
    row("y=√(x+1)*2/3");
    row("y=sqrt(2)*2/3 + x");
    row("y=sin(x+1)*2/3");
    row("y=ln(x+1)*2/3");
    row("y=x/2*3/4");
    row("y=x / 2*3/4");
    row("y=x ÷ 2*3/4");
    row("y=2/x*3/4");
    row("y=∛(x)/2*3/4");
    row("y=∛(x)*(x+1)/2");
    row("y=x ÷ 2!*3/4");
    row("y=x/3!*3/4");
    // No factor stands right after the divisor of a "÷" without a sign: it
    // would be read as dividing by the product, or not at all.
    row("y=x ÷ 2*x");
    row("y=x ÷ 2!*x/4");
    row("y=x ÷ a*sin(x)");
    row("y=x ÷ 2²*(x + 1)");
    // A mixed numeral keeps the product sign after it before a number, and
    // a constant's value before a fraction of numbers is no mixed numeral.
    row("y=2 3/4 * 2 + x");
    row("y=3 1/3 × 2 + x");
    row("y=2 3/4 · 2 + x");
    row("y=x * 2 3/4 * 2");
    row("y=2 3/4 a + x");
    row("y=2 3/4 * a + x");
    row("y=2 3/4 (a) + x");
    row("y=(2 3/4) a + x");
    row("y=2 3/4 × x");
    row("y=a 3/4 + x");
    row("y=a 1/2 + x");
    row("y=a 3/4 x");
    row("y=x + a 3/4");
    row("y=2 a 3/4 + x");
    row("y=c 3/4 + x");
    row("y=m 1/3 + x");
    row("y=a ½ + x");
    row("y=a (3/4) + x");
    row("y=2 a/4 + x");
    // A minus between "^" and a function or a root sign.
    row("y=e^-sin x");
    row("y=e^-sin(x)");
    row("y=e^−sin(x)");
    row("y=e^-cos(x) + 1");
    row("y=2^-√x");
    row("y=2^-∛x");
    row("y=2^-sqrt(x)");
    // Points, intervals and vectors, which the entry's reader takes apart
    // from the expressions beside them, are shown apart, with their marks as
    // typed: joined, a digit after a group would be its power, a number
    // beside it a factor with a sign, a mixed numeral's fraction before it
    // its denominator, and a mark typed alone would be closed.
    row("(1{sep}3)0");
    row("(1{sep}3) 1");
    row("[1{sep}3)a");
    row("2 3/4(1{sep}3)");
    row("y = x² [0{sep} π");
    row("y = x² {part} [0{sep} π");
    row("⟨cos t{sep} sin t⟩{part} [0{sep} π\n");
    row("y = x² [0{sep} 3/4!");
    row("y = x² [0{sep} √(a) + 1");
    row("(1(2{sep}3)");
    // Letters after a constant that spell Re, Im or arg are no name: after
    // the constant's value they would be.
    row("r = are(θ)");
    row("r = aRE(θ)");
    row("y = (x + 1 (0{sep} 3)");
    row("y=2 (x{sep}{sep}#2)");
    row("y=x (2{sep}p(1{sep}2>)");
    // A column is read as its first row, which after a letter is no name
    // called.
    row("y = x*x&2 + b");
    row("y*x&2+b+b*x+c");
    // A column as a function's argument is its first row alone: a letter in
    // a later row leaves the argument a number, which the variable after
    // the call would join (cos(2)x is cos(2x)).
    row("y=cos(2&x)x");
    row("y=cos(2&x)*x");
    row("y=cos(2&x) x");
    row("y=cos(2&)x");
    row("y=ln(2&x)x");
    row("y=cos(π/3&x)x");
    row("y=sqrt(2&x)x");
    row("y=cos(((2)))x");
    // Subscript digits end a logarithm's base where they end: a number
    // after them is its argument.
    row("y = log₉2 + x");
    row("y = log₉2x");
    row("y = log₁₀100x");
    // The inverse hyperbolic functions by either name.
    row("y = sinh⁻¹x");
    row("y = arctanh(x/3)");
    row("y = cosh⁻¹(x + 1)");
    // A root is shown as a power of its radicand: a constant's value after
    // a divisor that is a root meets the root's index, and is written with
    // its sign.
    row("yaa∛(x)aa/∛(x)aa/4");
    row("y = a/∛(x)a/4");
    row("y = a/√(x)a/4");
    row("y = a/∜(x + 1)a");
    // Bars right inside square brackets, or right beside them: the bars the
    // display form writes around brackets, "|[x]|", are the modulus alone.
    row("y = [|x − 1| + 2]");
    row("y = 2[|x| − 3] + 1");
    row("y = [|x| − 3]");
    row("y = [|x| + |x − 1|]");
    row("y = [ |x| − 3]");
    row("y = [2|x| − 3]");
    row("y = [|x − 3|]");
    row("y = [ |x − 3| ]");
    row("y = [|x|]");
    row("y = [x + 1]|x − 2|");
    row("y = |[x − 1] + 2|");
    // A constant's value after a number typed with its decimal sign last,
    // blanks between: the reader reads a number across them.
    row("A(1.a(0. am");
    row("y=0. a");
    row("y=x(0. a");
    row("y=2.  am");
    row("y=2. ax");
    row("y=2. (a)");
    row("y=2. |a|");
    // A decimal comma with a blank on each side parts no number.
    if (RyLocaleInfo().decimalSign == QLatin1Char('.'))
        row("y=2 . a");
}

void TestShownEntryTexts::shownTextsReadBack()
{
    QFETCH(QString, entry);
    checkShownTexts(entry);
}

// Every name of a function: with a number in its brackets before the
// variable, with a fraction sign there, with an argument that is a quotient,
// and after the variable. The marks the compile writes are no names typed,
// and cis gives a complex number, no curve.
void TestShownEntryTexts::everyFunctionName_data()
{
    QTest::addColumn<QString>("entry");
    for (const RyFunctionName& function : FunctionNames) {
        if (function.function == RyFunction::Sign || function.function == RyFunction::LogBase
            || function.function == RyFunction::Cis)
            continue;
        const QString name = QString::fromLatin1(function.name);
        for (const char* form : { "y=%1(a)x", "y=%1(d)x", "y=%1(½)*x", "y=%1 x/2", "y=x%1(a)" }) {
            const QString entry = QString::fromUtf8(form).arg(name);
            QTest::newRow(qPrintable(entry)) << entry;
        }
    }
}

void TestShownEntryTexts::everyFunctionName()
{
    QFETCH(QString, entry);
    checkShownTexts(entry);
}

// A constant's negative value, b = -3, keeps its sign where a power, a
// factorial or a factor before it would take the number alone.
void TestShownEntryTexts::negativeValuesReadBack_data()
{
    QTest::addColumn<QString>("entry");
    const auto row = [](const char* entry) { QTest::newRow(entry) << typedEntry(entry); };
    row("y = x + b²");
    row("y = x + b^2");
    row("y = b^2 x");
    row("y = x b");
    row("y = xb");
    row("y = x - b");
    row("y = -b x");
    row("y = x + b! + 1");
    row("y = 2b");
    row("y = sin b x");
    row("y = x^b");
    row("y = ∛b x");
    row("y = |b| x");
    row("y = (x + 1)b");
    row("y = 2.b");
    row("y = 2. b");
    if (RyLocaleInfo().decimalSign == QLatin1Char('.'))
        row("y = 2 . bx");
}

void TestShownEntryTexts::negativeValuesReadBack()
{
    QFETCH(QString, entry);
    checkShownTexts(entry, -3);
}

// Constants that are no short decimals, typed as a teacher types them (a =
// 1/3, b = √2, d = π/4, m = −2/3): every text shown reads back as the entry,
// to the last digits, never as the value rounded to six places.
void TestShownEntryTexts::typedConstantsReadBack_data()
{
    QTest::addColumn<QString>("entry");
    const auto row = [](const char* entry) { QTest::newRow(entry) << typedEntry(entry); };
    row("y = x^a");
    row("a(x) = x^a");
    row("y = x + b²");
    row("y = x + b^2");
    row("y = a x");
    row("y = x a");
    row("y = xa");
    row("y = 2a x");
    row("y = a b x");
    row("y = a/x");
    row("y = x/a");
    row("y = 1/a(x)");
    row("y = sin(d x)");
    row("y = cos(d)x");
    row("y = sin d x");
    row("y = d x + m");
    row("y = x + m");
    row("y = x - m");
    row("y = m x²");
    row("y = x m");
    row("y = x^m");
    row("y = m^2 x");
    row("y = e^(m x)");
    row("y = |m| x");
    row("y = x² d/x");
    row("y = ∛(a x)");
    row("y = ∛a x");
    row("y = a 3/4 + x");
    row("y = b^x");
    row("y = x^b");
    row("y = (x + a)^2");
    row("y = sin(x)^a");
    row("y = a! x");
    row("y = 1.a x");
    row("y = x(1.a");
    row("y = x(0. a");
    row("y = 2. m x");
    row("y = 2.m");
    row("y = 2. b x");
    row("y = 2. d");
    row("y = ab");
    row("y = m a");
    row("y = x/m + 1");
    row("y = a^-x");
    row("y = d^2 x");
    // A value left out, "≠" typed as "=/" too: read in a domain part alone.
    row("y = a3 x {part} x ≠ 4a");
    row("y = a3 x if x =/ 4a");
    row("y = cos(a&x)x");
    row("y=[|10-e ^(exp(2))|]");
}

void TestShownEntryTexts::typedConstantsReadBack()
{
    QFETCH(QString, entry);
    checkShownTexts(entry, setTypedPageConstants);
}

// A number typed into a field (an integral's bound), shown with the
// constants' values put in, reads back in a field as the number typed: on
// the page of the exercises and on one of constants that are no short
// decimals.
void TestShownEntryTexts::shownNumbersReadBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("typedConstants");
    for (const char* typed : { "a", "b", "d", "m", "2a", "b²", "a 3/4", "a/2", "∛(8)*2/2", "sqrt(2)*2/3",
             "2 3/4 * 2", "-m", "1/a", "m^2", "d*4" })
        for (const bool typedConstants : { false, true })
            QTest::newRow(qPrintable(QString::fromUtf8(typed) + (typedConstants ? " typed" : "")))
                << ryLocalised(QString::fromUtf8(typed)) << typedConstants;
}

void TestShownEntryTexts::shownNumbersReadBack()
{
    QFETCH(QString, typed);
    QFETCH(bool, typedConstants);
    RyConstantSet constants;
    if (typedConstants)
        setTypedPageConstants(&constants);
    else
        setPageConstants(&constants);
    const double value = TypedNumberValue(typed, &constants, AS_RADIANS);
    QVERIFY(HasValue(value));
    const QString shown = ShownNumberText(typed, &constants);
    const double shownValue = TypedNumberValue(shown, &constants, AS_RADIANS);
    RY_VERIFY2(shownValue == value,
        QStringLiteral("%1 shown as %2: %3, typed %4")
            .arg(typed, shown)
            .arg(shownValue, 0, 'g', 17)
            .arg(value, 0, 'g', 17));
}

// The shown texts the user's guide gives as examples are the texts shown:
// with a = 2, b = 3 (−3 where its value is negative) and d = 0.5, or with
// the typed constants (a = 1/3).
void TestShownEntryTexts::examplesOfTheGuide_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("typedConstants");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* entry, bool typed, double b, const char* shown) {
        QTest::newRow(entry) << typedEntry(entry) << typed << b << typedEntry(shown);
    };
    row("y = x/|x", false, 3, "y = (x)/((x))");
    row("y = [a]x", false, 3, "y = (2)x");
    row("y = a b", false, 3, "y = 2 * 3");
    row("y = cos(a)x", false, 3, "y = cos(2)*x");
    row("y = x + b²", false, -3, "y = x + (-3)^(2)");
    row("y = x²d/x", false, 3, "y = x^(2)*(0.5)/(x)");
    row("y = ∛(x)^2", false, 3, "y = (x^((1)/3))^(2)");
    row("z = im(z)", false, 3, "z = Im(z)");
    row("y = ∛(x)*3/4", false, 3, "y = x^((1)/3)*(3)/(4)");
    row("y = x/2*3/4", false, 3, "y = (x)/(2)*(3)/(4)");
    row("y = 2 3/4 * 2", false, 3, "y = 2 3/4 * 2");
    row("y = a 3/4", false, 3, "y = 2 * (3)/(4)");
    row("y = x^a", true, 0, "y = x^(1/3)");
    row("y = a x", true, 0, "y = (1/3) x");
    // An integral's bound: a number field's text, not an entry.
    row("a", true, 0, "(1/3)");
    // Ranges and names as books print them, shown as they are read.
    row("y = sin x(−π ≤ x ≤ 2π)", false, 3, "y = sin x{part} -π ≤ x ≤ 2π");
    row("r(t) = ⟨e^t cos t{sep} e^t sin t⟩{part} t ∈ [0{sep} 4π]", false, 3,
        "r(t) = <e^(t) cos t{sep} e^(t) sin t>{part} 0 ≤ t ≤ 4π");
    row("y = x{part} x ∈ (0{sep} 4]", false, 3, "y = x{part} 0 < x ≤ 4");
    row("ℓ(x) = 1/(3 + 2x + x²)", false, 3, "l(x) = (1)/(3 + 2x + x^(2))");
    row("√3y − 3x = 3", false, 3, "sqrt(3y) - 3x = 3");
    row("y = log₂(x + 2)", false, 3, "y = log2(x + 2)");
    row("y = log₉2", false, 3, "y = log9 2");
}

void TestShownEntryTexts::examplesOfTheGuide()
{
    QFETCH(QString, entry);
    QFETCH(bool, typedConstants);
    QFETCH(double, b);
    QFETCH(QString, shown);
    RyConstantSet constants;
    if (typedConstants)
        setTypedPageConstants(&constants);
    else
        setPageConstants(&constants, b);
    const bool field = !entry.contains(QLatin1Char('='));
    QCOMPARE(field ? ShownNumberText(entry, &constants) : ShownEntryText(entry, &constants), shown);
}

// Entries made at random in every notation the program reads
// (TypedEntries.h), with the page's constants: the text shown of each reads
// back as the entry, at the places the made entries are read at.
void TestShownEntryTexts::randomEntriesReadBack()
{
    RyConstantSet constants;
    const std::vector<TypedEntryConstant> pageConstants
        = { { QStringLiteral("a"), 2 }, { QStringLiteral("b"), -3 }, { QStringLiteral("c"), 0.5 } };
    for (const TypedEntryConstant& constant : pageConstants)
        constants.constant(constant.name)->setValue(constant.value);
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    const auto compiled = [&plane, &constants](const QString& text) {
        auto function = std::make_unique<RyFunction5>(&plane);
        function->options.Entered = text;
        function->options.constantSet = &constants;
        function->RegenerateExecs(false);
        return function;
    };
    int read = 0;
    for (const bool textbookSigns : { false, true }) {
        const auto random = std::make_shared<QRandomGenerator>(textbookSigns ? 147 : 146);
        TypedEntryMaker maker([random](int count) { return int(random->bounded(count)); },
            ryDecimalComma() ? QLatin1Char(',') : QLatin1Char('.'), textbookSigns, pageConstants);
        for (int n = 0; n < 400; ++n) {
            const QString entry = QStringLiteral("y=") + maker.make(1 + n % 3).text;
            const std::unique_ptr<RyFunction5> typed = compiled(entry);
            if (!typed->isValid || !typed->activeExec)
                continue;
            const QString shown = typed->GetEnteredString(&constants);
            const std::unique_ptr<RyFunction5> back = compiled(shown);
            QVERIFY2(
                back->isValid && back->activeExec, qPrintable(entry + " shown as " + shown + " is not read"));
            for (const double x : TypedEntryPlaces) {
                const double value = back->Fox(x, SoftUndefinedNumber).y;
                const double expected = typed->Fox(x, SoftUndefinedNumber).y;
                RY_VERIFY2(sameTypedEntryValue(value, expected == UndefinedNumber ? NAN : expected),
                    QStringLiteral("%1 shown as %2 at x=%3: %4, the entry %5")
                        .arg(entry, shown)
                        .arg(x)
                        .arg(value, 0, 'g', 17)
                        .arg(expected, 0, 'g', 17));
            }
            ++read;
        }
    }
    QVERIFY(read > 700);
}

void TestShownEntryTexts::slopeFieldsKeepTheirDerivative_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    const auto row = [](const char* entry, const char* shown, int kind) {
        QTest::newRow(entry) << typedEntry(entry) << typedEntry(shown) << kind;
    };
    // The slope at the start of an entry holds no constant d; the rest of
    // the entry shows the constants' values (d = 2).
    row("dy/dx = y/x", "dy/dx = (y)/(x)", FT_SLOPEFIELD);
    row("dy/dx = x - y", "dy/dx = x - y", FT_SLOPEFIELD);
    row("dy / dx = x - d y", "dy / dx = x - 2 y", FT_SLOPEFIELD);
    row("dy/dx + 2y = 0", "dy/dx + 2y = 0", FT_SLOPEFIELD);
    row("dy/dx = 2", "dy/dx = 2", FT_SLOPEFIELD);
    // A separator typed first leaves a blank part, which is dropped, and a
    // point is no expression: the slope still starts the entry.
    row("{part}dy/dx = x − d y", "{part}dy/dx = x - 2 y", FT_SLOPEFIELD);
    row(" {part} dy/dx = (x − y", " {part} dy/dx = (x - y)", FT_SLOPEFIELD);
    row("(1{sep} 2) dy/dx = x − d y", "(1{sep} 2) dy/dx = x - 2 y", FT_SLOPEFIELD);
    // Anywhere else d is the page's constant.
    row("y = dx²", "y = 2x^(2)", FT_CARTESIAN);
}

// The curve's tip of a slope field shows its derivative as typed, whatever
// the page's d, and reads back as the same field: the same segments.
void TestShownEntryTexts::slopeFieldsKeepTheirDerivative()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(int, kind);
    const auto drawn = [](const QString& text, QString* tip) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        addEntries(page, { text });
        page.constants()->constant(QStringLiteral("d"))->setValue(2);
        page.SetAllChange();
        paintedPage(page, 400, 300);
        const RyFunction5& function = page.functions().at(0);
        if (tip)
            *tip = function.GetEnteredString(page.constants());
        return std::make_pair(int(function.components.GetType()), function.pointLists);
    };
    QString tip;
    const auto typed = drawn(entry, &tip);
    QCOMPARE(tip, shown);
    QCOMPARE(typed.first, kind);
    QVERIFY(!typed.second.isEmpty());
    const auto readBack = drawn(tip, nullptr);
    QCOMPARE(readBack.first, kind);
    QVERIFY(readBack.second == typed.second);
}

QTEST_MAIN(TestShownEntryTexts)
#include "tst_shownentrytexts.moc"
