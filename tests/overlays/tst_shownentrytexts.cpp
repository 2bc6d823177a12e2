#include "RyTestSupport.h"
#include "TypedEntries.h"
#include "canvas/GraphPageSupport.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "equation/FunctionNames.h"
#include "function/TypedNumberReader.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyTangentLine.h"
#include "plot/RyPlane5.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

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
    void randomEntriesReadBack();
    void slopeFieldsKeepTheirDerivative_data();
    void slopeFieldsKeepTheirDerivative();
};

namespace
{

// The places the texts are compared at, where every entry of the table has
// a value.
const double places[] = { 1.3, 1.7, 2.4, 2.9 };

// The value of the entry `text` at each place, on a page in radians with
// the constants of `constants`; empty when the entry is not drawn.
QVector<double> valuesOf(const QString& text, RyConstantSet* constants)
{
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 function(&plane);
    function.options.Entered = text;
    function.options.constantSet = constants;
    function.RegenerateExecs(false);
    QVector<double> values;
    if (!function.isValid || !function.activeExec)
        return values;
    for (const double x : places)
        values << function.Fox(x, SoftUndefinedNumber).y;
    return values;
}

// The function's text of a label: between the integral's bounds and its
// "dx", or after the tangent's "d/dx" and before the place it is taken at.
QString functionTextOf(const QString& label)
{
    static const QRegularExpression integral(QStringLiteral("^int\\([^)]*\\)\\s*(.*\\S)\\s+dx$"));
    const QRegularExpressionMatch match = integral.match(label);
    if (match.hasMatch())
        return match.captured(1);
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
    static const QRegularExpression integral(QStringLiteral("^int\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = integral.match(label);
    QVector<double> bounds;
    if (!match.hasMatch())
        return bounds;
    for (const QString& bound : match.captured(1).split(RyLocaleInfo().argumentSeparator))
        bounds << TypedNumberValue(bound, constants, AS_RADIANS);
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

// Every text shown of the entry on a page with the constants above (b as
// given), with an integral of it from a to c/2 and its tangent at 2: each
// read back as an entry has the entry's values at the places, and the
// integral's bounds read back as theirs.
void checkShownTexts(const QString& entry, double b = 3)
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    RyConstantSet* constants = page.constants();
    setPageConstants(constants, b);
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
    const RyFunction5& function = page.functions().at(0);
    const QString integralLabel = page.integrals().Getequation(0, constants);
    const struct {
        const char* name;
        QString text;
    } shown[] = {
        { "curve tip", function.GetEnteredString(constants) },
        { "dialog list", function.GetRearrangedString(constants) },
        { "integral label", functionTextOf(integralLabel) },
        { "integral tip", page.integrals().Getf1(0, constants) },
        { "tangent label", functionTextOf(page.tangents().GetDisplayDerivative(0, constants)) },
        { "tangent tip", page.tangents().Getf1(0, constants) },
    };
    for (const auto& text : shown) {
        // A tangent where the curve has no slope shows no label.
        if (text.text.isEmpty() && !page.tangents().tangent(0)->valid)
            continue;
        const QVector<double> values = valuesOf(text.text, constants);
        QVERIFY2(values.size() == expected.size(),
            qPrintable(QStringLiteral("%1 \"%2\" is not read").arg(text.name, text.text)));
        for (int i = 0; i < values.size(); ++i)
            QVERIFY2(
                sameTypedEntryValue(values.at(i), expected.at(i) == UndefinedNumber ? NAN : expected.at(i)),
                qPrintable(QStringLiteral("%1 \"%2\" at x=%3: %4, the entry %5")
                               .arg(text.name, text.text)
                               .arg(places[i])
                               .arg(values.at(i), 0, 'g', 17)
                               .arg(expected.at(i), 0, 'g', 17)));
    }
    QCOMPARE(boundsOf(integralLabel, constants), QVector<double>({ 2, 2.5 }));
    QCOMPARE(boundsOf(QStringLiteral("int(") + page.integrals().Getlower(0, constants)
                     + RyLocaleInfo().argumentSeparator + page.integrals().Getupper(0, constants)
                     + QLatin1Char(')'),
                 constants),
        QVector<double>({ 2, 2.5 }));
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
}

void TestShownEntryTexts::negativeValuesReadBack()
{
    QFETCH(QString, entry);
    checkShownTexts(entry, -3);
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
        QTest::newRow(entry) << ryLocalised(QString::fromUtf8(entry)) << ryLocalised(QString::fromUtf8(shown))
                             << kind;
    };
    // The slope at the start of an entry holds no constant d; the rest of
    // the entry shows the constants' values (d = 2).
    row("dy/dx = y/x", "dy/dx = (y)/(x)", FT_SLOPEFIELD);
    row("dy/dx = x - y", "dy/dx = x - y", FT_SLOPEFIELD);
    row("dy / dx = x - d y", "dy / dx = x - 2 y", FT_SLOPEFIELD);
    row("dy/dx + 2y = 0", "dy/dx + 2y = 0", FT_SLOPEFIELD);
    row("dy/dx = 2", "dy/dx = 2", FT_SLOPEFIELD);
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
