#include "AlgebraProgram.h"
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"

#include <QPointF>
#include <QtTest>

#include <cmath>
#include <memory>

// Functions named as textbooks name them, typed exactly as printed (only the
// typography of −, ², √, π, θ and built-up fractions on one line): a single
// letter with its variable alone in brackets, as the whole left side of the
// first relation sign, is the function's name, whatever the letter means
// elsewhere. Each entry is compared at three places with a value written out
// by hand. Anywhere else the letter keeps its meaning: a constant multiplies,
// and p and q alone are letters the page does not know.

RY_ALSO_DECIMAL_COMMA

namespace
{

using Places = QVector<QPointF>; // (x, value there), or (θ, r), (y, x)

const double pi = RyPi;

// A function line on a page in radians with the constants a = 2 and k = 3.
class Entry
{
public:
    Entry()
    {
        m_plane.options.AngleSystem = AS_RADIANS;
        m_constants.constant(QStringLiteral("a"))->setValue(2);
        m_constants.constant(QStringLiteral("k"))->setValue(3);
    }

    // The values of a, b, c, d, m and k.
    void setConstants(std::initializer_list<double> values)
    {
        const char* const names[] = { "a", "b", "c", "d", "m", "k" };
        int i = 0;
        for (const double value : values)
            m_constants.constant(QLatin1String(names[i++]))->setValue(value);
    }

    RyFunction5& compile(const QString& typed, bool in3D = false)
    {
        m_function = std::make_unique<RyFunction5>(&m_plane);
        m_function->options.constantSet = &m_constants;
        m_function->options.Entered = typedInLocale(typed);
        m_function->RegenerateExecs(in3D);
        return *m_function;
    }

private:
    RyPlane5 m_plane;
    RyConstantSet m_constants;
    std::unique_ptr<RyFunction5> m_function;
};

bool drawn(const RyFunction5& f)
{
    return f.isValid && f.activeExec && f.components.GetType() != FT_UNCLASSIFIED;
}

void compareAtPlaces(const RyFunction5& f, const Places& places)
{
    for (const QPointF& place : places) {
        const double value = f.Fox(place.x(), SoftUndefinedNumber).y;
        QVERIFY2(std::abs(value - place.y()) <= 1e-9 * std::max(1.0, std::abs(place.y())),
            qPrintable(
                QStringLiteral("at %1: %2, not %3").arg(place.x()).arg(value, 0, 'g', 17).arg(place.y())));
    }
}

} // namespace

class TestNamedFunctions : public QObject
{
    Q_OBJECT
private slots:
    void namedAsPrinted_data();
    void namedAsPrinted();
    void productsWithConstantsStay_data();
    void productsWithConstantsStay();
    void everyLetterAtTheHead_data();
    void everyLetterAtTheHead();
    void chainsAsPrinted_data();
    void chainsAsPrinted();
    void everyLetterInAChain_data();
    void everyLetterInAChain();
    void everyLetterCalledElsewhere_data();
    void everyLetterCalledElsewhere();
    void lettersRefused_data();
    void lettersRefused();
    void piStaysPi_data();
    void piStaysPi();
    void otherNotationsKeepTheirKinds_data();
    void otherNotationsKeepTheirKinds();
    void aNamedConstantHasNoSlider();
    void slopeFieldsWithNames_data();
    void slopeFieldsWithNames();
    void logarithmWithASubscriptBase_data();
    void logarithmWithASubscriptBase();
};

// Printed exercises, each with its values at three places worked out by hand.
void TestNamedFunctions::namedAsPrinted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Places>("places");
    const auto row = [](const char* typed, RyFunctionType kind, const Places& places) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << int(kind) << places;
    };
    // clang-format off
    // Read before as the constant k and a relation: vertical lines, a slider.
    row("k(x) = (x − 3)³(x − 2)²", FT_CARTESIAN, { { 0, -108 }, { 1, -8 }, { 4, 4 } });
    row("a(x) = (x² + 2x − 3)/(x² − 1)", FT_CARTESIAN, { { 0, 3 }, { 2, 5.0 / 3 }, { -2, -1 } });
    row("b(x) = (x² − x − 6)/(x² − 4)", FT_CARTESIAN, { { 0, 1.5 }, { 1, 2 }, { 3, 0 } });
    row("m(x) = −2x(x − 1)(x + 3)", FT_CARTESIAN, { { -1, -8 }, { 0.5, 1.75 }, { 2, -20 } });
    row("c(x) = 5", FT_CARTESIAN, { { 0, 5 }, { 1, 5 }, { -7, 5 } });
    row("d(x) = x/2 + 1", FT_CARTESIAN, { { 0, 1 }, { 2, 2 }, { -4, -1 } });
    // Read before as π.
    row("p(x) = (2x − 3)/(x + 4)", FT_CARTESIAN, { { 0, -0.75 }, { 1, -0.2 }, { 6, 0.9 } });
    // Read before as a slope field.
    row("s(x) = 4/(x − 2)²", FT_CARTESIAN, { { 0, 1 }, { 1, 4 }, { 2.5, 16 } });
    row("m(x) = 6 cosec((π/3)x + π)", FT_CARTESIAN, { { 0.5, -12 }, { 1.5, -6 }, { 2.5, -12 } });
    // Read before as a surface, which turned the page 3D.
    row("z(x) = (x + 2)²(x − 5)/((x − 3)(x + 1)(x + 4))", FT_CARTESIAN,
        { { 0, 5.0 / 3 }, { 1, 1.8 }, { 2, 8.0 / 3 } });
    // Not drawn before.
    row("g(x) = √(x + 2)", FT_CARTESIAN, { { -1, 1 }, { 2, 2 }, { 7, 3 } });
    row("h(x) = |x − 1| + 4", FT_CARTESIAN, { { -2, 7 }, { 1, 4 }, { 3, 6 } });
    row("j(x) = 3 − x²", FT_CARTESIAN, { { 0, 3 }, { 1, 2 }, { 2, -1 } });
    row("n(x) = x³ − 4x", FT_CARTESIAN, { { -1, 3 }, { 1, -3 }, { 3, 15 } });
    row("q(x) = (x + 1)/(x − 2)", FT_CARTESIAN, { { 0, -0.5 }, { 3, 4 }, { 5, 2 } });
    row("w(x) = 2^x", FT_CARTESIAN, { { 0, 1 }, { 1, 2 }, { 3, 8 } });
    row("r(x) = √(25 − x²)", FT_CARTESIAN, { { 0, 5 }, { 3, 4 }, { -4, 3 } });
    row("u(x) = 1/(x + 1)", FT_CARTESIAN, { { 0, 1 }, { 1, 0.5 }, { 3, 0.25 } });
    row("v(x) = 4 − 2x", FT_CARTESIAN, { { 0, 4 }, { 1, 2 }, { 3, -2 } });
    row("l(x) = ln(x)", FT_CARTESIAN, { { 1, 0 }, { std::exp(1.0), 1 }, { std::exp(2.0), 2 } });
    row("o(x) = x² − 9", FT_CARTESIAN, { { 0, -9 }, { 3, 0 }, { -1, -8 } });
    // Letters that mean something of their own elsewhere.
    row("e(x) = 2x + 1", FT_CARTESIAN, { { 0, 1 }, { 1, 3 }, { -2, -3 } });
    row("i(x) = x² + 1", FT_CARTESIAN, { { 0, 1 }, { 2, 5 }, { -3, 10 } });
    row("t(x) = 1/x", FT_CARTESIAN, { { 1, 1 }, { 2, 0.5 }, { -4, -0.25 } });
    row("f(x) = x² − 1", FT_CARTESIAN, { { 0, -1 }, { 1, 0 }, { 3, 8 } });
    row("K(x) = x − 1", FT_CARTESIAN, { { 0, -1 }, { 1, 0 }, { 5, 4 } });
    row("P(x) = 3x", FT_CARTESIAN, { { 0, 0 }, { 1, 3 }, { -2, -6 } });
    // Of y and of θ, and with an inequality.
    row("g(y) = y² − 1", FT_INVERSE, { { 0, -1 }, { 1, 0 }, { 2, 3 } });
    row("k(y) = 2y", FT_INVERSE, { { 0, 0 }, { 1, 2 }, { -3, -6 } });
    row("h(θ) = 2 + cos θ", FT_POLAR, { { 0, 3 }, { pi / 2, 2 }, { pi, 1 } });
    row("p(θ) = 4", FT_POLAR, { { 0, 4 }, { 1, 4 }, { 2, 4 } });
    row("g(x) ≥ x²", FT_CARTESIAN, { { 0, 0 }, { 1, 1 }, { -2, 4 } });
    // clang-format on
}

void TestNamedFunctions::namedAsPrinted()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(Places, places);
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    QVERIFY2(drawn(f), "not drawn");
    QCOMPARE(int(f.components.GetType()), kind);
    QCOMPARE(f.execArrays.size(), 1);
    compareAtPlaces(f, places);
    // The name is no constant: no slider comes with it.
    QVERIFY(!f.usesConstant);
}

// The name is only a letter with its variable alone in brackets, alone on
// the left side: everywhere else a constant before brackets multiplies them,
// as it always has. With a = 2 and k = 3.
void TestNamedFunctions::productsWithConstantsStay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Places>("places");
    QTest::addColumn<bool>("solved"); // by the algebra program
    const auto row = [](const char* typed, RyFunctionType kind, const Places& places, bool solved) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << int(kind) << places << solved;
    };
    // clang-format off
    row("y = a(x)", FT_CARTESIAN, { { -1, -2 }, { 0.5, 1 }, { 3, 6 } }, false);
    row("y = k(x − 1)", FT_CARTESIAN, { { 0, -3 }, { 1, 0 }, { 3, 6 } }, false);
    row("y = 2a(x + 1)", FT_CARTESIAN, { { 0, 4 }, { 1, 8 }, { -1, 0 } }, false);
    // 2(x + 1) = 4 is the line x = 1; k x + 1 = 7 the line x = 2.
    row("a(x + 1) = 4", FT_INVERSE, { { 0, 1 }, { 1, 1 }, { 5, 1 } }, true);
    row("k(x) + 1 = 7", FT_INVERSE, { { 0, 2 }, { 1, 2 }, { 5, 2 } }, true);
    // clang-format on
}

void TestNamedFunctions::productsWithConstantsStay()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(Places, places);
    QFETCH(bool, solved);
    if (solved)
        REQUIRE_ALGEBRA_PROGRAM();
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    QVERIFY2(drawn(f), "not drawn");
    QCOMPARE(int(f.components.GetType()), kind);
    compareAtPlaces(f, places);
    QVERIFY(f.usesConstant); // the constant's slider
}

// Every letter a name may have, small or capital, names a function at the
// head of an entry, with x, y and θ: y = …, x = … and r = …. The curve's
// own letters x and y keep their curves: x(θ) names none, and y(θ) is y as a
// function of θ, which runs along the horizontal axis.
void TestNamedFunctions::everyLetterAtTheHead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind"); // -1: not drawn
    for (const QChar letter : QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const ushort upper = letter.toUpper().unicode();
        for (const QChar variable : { QChar('x'), QChar('y'), QChar(0x03B8) }) {
            const QString typed = QString(letter) + QLatin1Char('(') + variable + QStringLiteral(") = ")
                + variable + QStringLiteral("² − 1");
            int kind = variable == QLatin1Char('x') ? FT_CARTESIAN
                : variable == QLatin1Char('y')      ? FT_INVERSE
                                                    : FT_POLAR;
            if (variable.unicode() == 0x03B8 && upper == 'X')
                kind = -1;
            else if (variable.unicode() == 0x03B8 && upper == 'Y')
                kind = FT_CARTESIAN;
            QTest::newRow(qPrintable(typed)) << typed << kind;
        }
    }
}

void TestNamedFunctions::everyLetterAtTheHead()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    if (kind < 0) {
        QVERIFY(!drawn(f));
        return;
    }
    QVERIFY2(drawn(f), "not drawn");
    QCOMPARE(int(f.components.GetType()), kind);
    QCOMPARE(f.execArrays.size(), 1);
    compareAtPlaces(f, { { 0, -1 }, { 2, 3 }, { -3, 8 } });
    QVERIFY(!f.usesConstant); // the name's letter is no constant
}

// A book's seven graphs, printed as chains y = g(x) = …: each is the
// function its name names, as g(x) = … is (they were not drawn, and
// y = z(x) = … turned the page into an empty 3D box). Values worked out by
// hand.
void TestNamedFunctions::chainsAsPrinted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Places>("places");
    const double e = std::exp(1.0);
    const auto row = [](const char* typed, RyFunctionType kind, const Places& places) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << int(kind) << places;
    };
    // clang-format off
    row("y = g(x) = e^(−0.25x)", FT_CARTESIAN, { { 0, 1 }, { 4, 1 / e }, { -8, e * e } });
    row("y = h(x) = 2e^x + 1", FT_CARTESIAN, { { 0, 3 }, { 1, 2 * e + 1 }, { std::log(2.0), 5 } });
    row("y = w(x) = 3ln(x) + 4", FT_CARTESIAN, { { 1, 4 }, { e, 7 }, { e * e, 10 } });
    row("y = z(x) = −0.2 ln(2x − 5) + 1", FT_CARTESIAN, { { 3, 1 }, { (5 + e) / 2, 0.8 }, { 4, 1 - 0.2 * std::log(3.0) } });
    row("y = f(x) = x² − 4", FT_CARTESIAN, { { 0, -4 }, { 2, 0 }, { -3, 5 } });
    row("y = k(x) = 3x", FT_CARTESIAN, { { 0, 0 }, { 1, 3 }, { -2, -6 } });
    row("y = a(x) = 2x + 1", FT_CARTESIAN, { { 0, 1 }, { 1, 3 }, { -2, -3 } });
    row("y = P(x) = x³", FT_CARTESIAN, { { 0, 0 }, { 2, 8 }, { -1, -1 } });
    row("y = y(x) = x + 1", FT_CARTESIAN, { { 0, 1 }, { 2, 3 }, { -1, 0 } });
    row("y=g(x)=x+1", FT_CARTESIAN, { { 0, 1 }, { 2, 3 }, { -1, 0 } });
    row("x = g(y) = y² − 1", FT_INVERSE, { { 0, -1 }, { 2, 3 }, { -3, 8 } });
    row("r = h(θ) = 2 + cos θ", FT_POLAR, { { 0, 3 }, { pi / 2, 2 }, { pi, 1 } });
    // clang-format on
}

void TestNamedFunctions::chainsAsPrinted()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(Places, places);
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    QVERIFY2(drawn(f), "not drawn");
    QCOMPARE(int(f.components.GetType()), kind);
    QCOMPARE(f.execArrays.size(), 1);
    compareAtPlaces(f, places);
    QVERIFY(!f.usesConstant); // the name's letter is no constant
}

// Every letter a name may have, after the letter of its curve: y = L(x) =
// …, x = L(y) = … and r = L(θ) = … read as L(x) = …, L(y) = … and L(θ) =
// … do, on a 2D page, the letters of space (z, w) among them. On a 3D page
// the chain is what its head is there. x(θ) names no function, and y(θ) =
// … is y as a function of θ: neither is r = …. A chain whose first letter
// is not the curve its head names (x = g(x) = …, z = g(x) = …) is none.
void TestNamedFunctions::everyLetterInAChain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("kind"); // -1: not drawn
    const QString theta(QChar(0x03B8));
    for (const QChar letter : QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const ushort upper = letter.toUpper().unicode();
        const std::pair<QString, QString> curves[] = { { QStringLiteral("y"), QStringLiteral("x") },
            { QStringLiteral("x"), QStringLiteral("y") }, { QStringLiteral("r"), theta } };
        for (const auto& [curve, variable] : curves) {
            const QString typed = QStringLiteral("%1 = %2(%3) = %3² − 1").arg(curve, letter, variable);
            int kind = variable == QLatin1String("x") ? FT_CARTESIAN
                : variable == QLatin1String("y")      ? FT_INVERSE
                                                      : FT_POLAR;
            if (variable == theta && (upper == 'X' || upper == 'Y'))
                kind = -1;
            QTest::newRow(qPrintable(typed)) << typed << false << kind;
        }
    }
    const auto row = [](const char* typed, bool in3D, int kind) {
        QTest::newRow(qPrintable(QString::fromUtf8(typed) + (in3D ? QStringLiteral(", 3D") : QString())))
            << QString::fromUtf8(typed) << in3D << kind;
    };
    row("y = z(x) = x² − 1", true, FT_SURFACEY);
    row("y = w(x) = x² − 1", true, FT_SURFACEY);
    row("x = g(x) = x² − 1", false, -1);
    row("z = g(x) = x² − 1", false, -1);
    row("y = g(y) = y² − 1", false, -1);
    row("r = g(x) = x² − 1", false, -1);
}

void TestNamedFunctions::everyLetterInAChain()
{
    QFETCH(QString, typed);
    QFETCH(bool, in3D);
    QFETCH(int, kind);
    Entry entry;
    const RyFunction5& f = entry.compile(typed, in3D);
    if (kind < 0) {
        QVERIFY(!drawn(f));
        return;
    }
    QVERIFY2(drawn(f), "not drawn");
    QCOMPARE(int(f.components.GetType()), kind);
    QVERIFY(!f.usesConstant);
    if (in3D)
        return;
    QCOMPARE(f.execArrays.size(), 1);
    compareAtPlaces(f, { { 0, -1 }, { 2, 3 }, { -3, 8 } });
}

// A name called anywhere but at the head is no name: never the curve's own
// variable (y = 2f(x) was read y = 2y, drawn as y = 0, and y = x + f(x) as
// x = 0; y = 2y(x) was read y = 2xy and solved to y = 0). A constant's
// letter and e keep their values there and multiply the bracket; any other
// letter, the curve's own x, y and z among them, makes an entry without a
// reading, which is not drawn. With a = 2, b = −3, c = 1/2, d = 5, m = 7
// and k = 3.
void TestNamedFunctions::everyLetterCalledElsewhere_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Places>("places"); // empty: not drawn
    const QString known = QStringLiteral("abcdmke");
    const double value[] = { 2, -3, 0.5, 5, 7, 3, std::exp(1.0) };
    const auto row = [](const QString& typed, double factor, double letter) {
        Places places;
        if (!std::isnan(letter))
            for (const double x : { -1.0, 0.5, 2.0 })
                places << QPointF(x, factor == 0 ? x + letter * x : factor * letter * x);
        QTest::newRow(qPrintable(typed)) << typed << places;
    };
    for (const QChar letter : QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const int at = known.indexOf(letter.toLower());
        const double v = at >= 0 ? value[at] : qQNaN();
        row(QStringLiteral("y = 2%1(x)").arg(letter), 2, v);
        row(QStringLiteral("y = x + %1(x)").arg(letter), 0, v);
    }
    // Beside another name at the head; the variable in brackets of any
    // curve.
    row(QStringLiteral("h(x) = 3k(x)"), 3, 3);
    row(QStringLiteral("g(x) = 2f(x)"), 2, qQNaN());
    row(QStringLiteral("f(x) = x + f(x)"), 0, qQNaN());
    row(QStringLiteral("y = x(t)"), 1, qQNaN());
    row(QStringLiteral("x = 2y(y)"), 1, qQNaN());
    row(QStringLiteral("r = 2θ(r)"), 1, qQNaN());
}

void TestNamedFunctions::everyLetterCalledElsewhere()
{
    QFETCH(QString, typed);
    QFETCH(Places, places);
    Entry entry;
    entry.setConstants({ 2, -3, 0.5, 5, 7, 3 });
    const RyFunction5& f = entry.compile(typed);
    if (places.isEmpty()) {
        QVERIFY(!drawn(f));
        return;
    }
    QVERIFY2(drawn(f), "not drawn");
    QCOMPARE(int(f.components.GetType()), int(FT_CARTESIAN));
    compareAtPlaces(f, places);
}

// The derivative of the head's function is its slope; a name called beside
// it is no name either. A constant's letter multiplies.
void TestNamedFunctions::slopeFieldsWithNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("dy/dx = f(x)") << QStringLiteral("dy/dx = f(x)") << false;
    QTest::newRow("dy/dx = x − f(x)") << QStringLiteral("dy/dx = x − f(x)") << false;
    QTest::newRow("y′ = 2f(x)") << QStringLiteral("y′ = 2f(x)") << false;
    QTest::newRow("f′(x) = f(x)") << QStringLiteral("f′(x) = f(x)") << false;
    QTest::newRow("dy/dx = g(x)") << QStringLiteral("dy/dx = g(x)") << false;
    QTest::newRow("dy/dx = k(x)") << QStringLiteral("dy/dx = k(x)") << true;
    QTest::newRow("f′(x) = x − y") << QStringLiteral("f′(x) = x − y") << true;
}

void TestNamedFunctions::slopeFieldsWithNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, drawn);
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    QCOMPARE(f.isValid, drawn);
    if (!drawn)
        return;
    QCOMPARE(int(f.components.GetType()), int(FT_SLOPEFIELD));
    // The slope at (2, 1): k x with k = 3, or x − y.
    QCOMPARE(f.Fox(2, 1).y, typed.contains(QLatin1Char('k')) ? 6.0 : 1.0);
}

// Letters the page does not know are not drawn, p and q among them (they
// once read as π and as θ, which a Cartesian entry read as x); a name
// counts only where it stands alone on the left side.
void TestNamedFunctions::lettersRefused_data()
{
    QTest::addColumn<QString>("typed");
    for (const char* typed :
        { "y = p", "y = 2p", "y = P", "y = x + q", "y = q", "y = Q", "y = x + g", "y = g(x)", "x² = g(x)",
            "g(x)", "g(x) + 1 = 4", "g(x + 1) = 4", "g(t) = 2 sin(t)", "m(x) = 6 csc((π/3)x + π)", "y = f(x)",
            "x² = f(x)", "f(x)", "f(x) + 1 = 4", "y = f(y)", "r = f(θ)", "θ = f(r)",
            // Chains that name no function: of another variable, called
            // past the head, or no second "=".
            "y = g(t) = 2 sin(t)", "y = 2g(x) = x²", "y = g(x) = 2f(x)", "y = g(x) + 1 = x²", "y = g(x)",
            "y = g(x) = h(x) = x²" })
        QTest::newRow(typed) << QString::fromUtf8(typed);
}

void TestNamedFunctions::lettersRefused()
{
    QFETCH(QString, typed);
    Entry entry;
    QVERIFY(!drawn(entry.compile(typed)));
}

// π, and pi typed as its name, are π.
void TestNamedFunctions::piStaysPi_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Places>("places");
    QTest::newRow("π") << QStringLiteral("y = π") << Places { { 0, pi }, { 1, pi }, { 2, pi } };
    QTest::newRow("pi") << QStringLiteral("y = pi") << Places { { 0, pi }, { 1, pi }, { 2, pi } };
    QTest::newRow("2πx") << QStringLiteral("y = 2πx") << Places { { 0, 0 }, { 0.5, pi }, { 1, 2 * pi } };
    QTest::newRow("sin(πx)") << QStringLiteral("y = sin(πx)") << Places { { 0, 0 }, { 0.5, 1 }, { 1.5, -1 } };
    QTest::newRow("r = π") << QStringLiteral("r = π + θ")
                           << Places { { 0, pi }, { 1, pi + 1 }, { pi, 2 * pi } };
}

void TestNamedFunctions::piStaysPi()
{
    QFETCH(QString, typed);
    QFETCH(Places, places);
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    QVERIFY(drawn(f));
    compareAtPlaces(f, places);
}

// The notations that look like a name and are none keep their kinds.
void TestNamedFunctions::otherNotationsKeepTheirKinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("kind");
    const auto row = [](const char* typed, bool in3D, RyFunctionType kind) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << in3D << int(kind);
    };
    row("s = x y", false, FT_SLOPEFIELD);
    row("y' = x − y", false, FT_SLOPEFIELD);
    row("f'(x) = x − y", false, FT_SLOPEFIELD);
    row("x(t) = cos t; y(t) = sin t", false, FT_PARAMETRIC);
    row("x(t) = cos t; y(t) = sin t; z(t) = t", false, FT_PARAMETRIC3D);
    row("p(2, 30)", false, FT_POLARPOINTS);
    row("y(x) = x + 1", false, FT_CARTESIAN);
    row("x(y) = y²", false, FT_INVERSE);
    row("r(θ) = 2", false, FT_POLAR);
    row("θ(r) = r/2", false, FT_INVERSEPOLAR);
    row("z = x y", true, FT_SURFACE);
    row("z(x) = x²", true, FT_SURFACEY); // y = x² on a 3D page, as typed so
}

void TestNamedFunctions::otherNotationsKeepTheirKinds()
{
    QFETCH(QString, typed);
    QFETCH(bool, in3D);
    QFETCH(int, kind);
    Entry entry;
    const RyFunction5& f = entry.compile(typed, in3D);
    QVERIFY(f.isValid);
    QCOMPARE(int(f.components.GetType()), kind);
}

// k is a constant wherever it is not the name: its slider comes with it.
void TestNamedFunctions::aNamedConstantHasNoSlider()
{
    Entry entry;
    RyFunction5& named = entry.compile(QStringLiteral("k(x) = (x − 3)³(x − 2)²"));
    QVERIFY(!named.ContainsConstant(OP_K));
    RyFunction5& both = entry.compile(QStringLiteral("k(x) = k x²"));
    QVERIFY(both.ContainsConstant(OP_K));
    compareAtPlaces(both, { { 1, 3 }, { 2, 12 }, { -1, 3 } });
}

// A base printed as a subscript after log is its base, and the preview
// draws what the curve is: log₂(x + 2) as log2(x + 2) is drawn and shown.
// A subscript anywhere else is read nowhere.
void TestNamedFunctions::logarithmWithASubscriptBase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asTyped"); // the same entry with the base typed after log
    QTest::addColumn<Places>("places"); // empty: not drawn
    QTest::newRow("log₂") << QStringLiteral("y = log₂(x + 2)") << QStringLiteral("y = log2(x + 2)")
                          << Places { { 0, 1 }, { 2, 2 }, { 6, 3 } };
    QTest::newRow("log₁₀") << QStringLiteral("y = log₁₀(x)") << QStringLiteral("y = log10(x)")
                           << Places { { 1, 0 }, { 10, 1 }, { 100, 2 } };
    QTest::newRow("log₂x") << QStringLiteral("y = log₂x") << QStringLiteral("y = log2x")
                           << Places { { 1, 0 }, { 2, 1 }, { 8, 3 } };
    QTest::newRow("named") << QStringLiteral("g(x) = log₃(x)") << QStringLiteral("g(x) = log3(x)")
                           << Places { { 1, 0 }, { 3, 1 }, { 9, 2 } };
    QTest::newRow("x₂") << QStringLiteral("y = x₂") << QString() << Places {};
}

void TestNamedFunctions::logarithmWithASubscriptBase()
{
    QFETCH(QString, typed);
    QFETCH(QString, asTyped);
    QFETCH(Places, places);
    Entry entry;
    const RyFunction5& f = entry.compile(typed);
    QCOMPARE(drawn(f), !places.isEmpty());
    compareAtPlaces(f, places);
    if (asTyped.isEmpty())
        return;
    // The preview typesets the parsed entry: the same tree as the typed base.
    RyEquation6 subscript, plain;
    RyEOptions options(EP_FUNCTIONS);
    subscript.Set(typed, options);
    plain.Set(asTyped, options);
    QCOMPARE(subscript.GetFlatString(), plain.GetFlatString());
}

QTEST_MAIN(TestNamedFunctions)
#include "tst_namedfunctions.moc"
