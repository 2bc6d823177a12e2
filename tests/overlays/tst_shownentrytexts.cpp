#include "RyTestSupport.h"
#include "TypedEntries.h"
#include "canvas/GraphPageSupport.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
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
// integral's label and tip, the tangent's label and tip. Each is read back
// through the entry reader and compared with the entry at a few places.
class TestShownEntryTexts : public QObject
{
    Q_OBJECT

private slots:
    void shownTextsReadBack_data();
    void shownTextsReadBack();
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

} // namespace

void TestShownEntryTexts::shownTextsReadBack_data()
{
    QTest::addColumn<QString>("entry");
    const auto row = [](const char* entry) { QTest::newRow(entry) << ryLocalised(QString::fromUtf8(entry)); };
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
}

void TestShownEntryTexts::shownTextsReadBack()
{
    QFETCH(QString, entry);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    RyConstantSet* constants = page.constants();
    constants->constant(QStringLiteral("a"))->setValue(2);
    constants->constant(QStringLiteral("b"))->setValue(-3);
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("2");
    integral->toText = QStringLiteral("3");
    if (page.AddIntegral(integral) < 0)
        page.integrals().push_back(integral);
    auto* tangent = new RyTangentLine(page.graphOptions().derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("2");
    page.AddDerivative(tangent);
    page.SetAllChange();
    paintedPage(page, 400, 300);

    const QVector<double> expected = valuesOf(entry, constants);
    QCOMPARE(expected.size(), int(std::size(places)));
    const RyFunction5& function = page.functions().at(0);
    const struct {
        const char* name;
        QString text;
    } shown[] = {
        { "curve tip", function.GetEnteredString(constants) },
        { "integral label", functionTextOf(page.integrals().Getequation(0, constants)) },
        { "integral tip", page.integrals().Getf1(0, constants) },
        { "tangent label", functionTextOf(page.tangents().GetDisplayDerivative(0, constants)) },
        { "tangent tip", page.tangents().Getf1(0, constants) },
    };
    for (const auto& text : shown) {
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
