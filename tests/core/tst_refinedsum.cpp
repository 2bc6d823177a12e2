#include "core/RefinedSum.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace
{

using Curve = std::function<double(double)>;

// Trapezia under the curve and chords along it.
double trapezium(const RefinedSample& a, const RefinedSample& b)
{
    return (b.x - a.x) * (a.value + b.value) / 2;
}

double chord(const RefinedSample& a, const RefinedSample& b)
{
    return std::hypot(b.x - a.x, b.value - a.value);
}

// `pieces` equal pieces from a to b.
void sampleEvenly(RefinedSum& sum, const Curve& f, double a, double b, int pieces)
{
    sum.samples.resize(size_t(pieces + 1));
    for (int i = 0; i <= pieces; ++i) {
        const double x = i == pieces ? b : a + (b - a) * i / pieces;
        sum.samples[size_t(i)] = { x, f(x) };
    }
}

} // namespace

// The self-refining totals under volumes and lengths.
class TestRefinedSum : public QObject
{
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void whatCannotBeMadeRight_data();
    void whatCannotBeMadeRight();
    void pointsWithoutAValue();
};

void TestRefinedSum::totals_data()
{
    QTest::addColumn<int>("kind"); // 0 area, 1 length
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<double>("exact");
    QTest::addColumn<int>("curve");

    QTest::newRow("x^4 over 0..2, two pieces") << 0 << 0.0 << 2.0 << 2 << 6.4 << 0;
    QTest::newRow("x^4 over 2..0: a falling total") << 0 << 2.0 << 0.0 << 4 << -6.4 << 0;
    // A whole number of periods between the samples: they alone see a line.
    QTest::newRow("sin over 10 periods, 10 pieces") << 0 << 0.0 << 20 * M_PI << 10 << 0.0 << 1;
    QTest::newRow("|x - 1/3|: a kink between samples") << 0 << 0.0 << 1.0 << 2 << 5.0 / 18 << 2;
    QTest::newRow("half circle, upright at its ends") << 1 << -1.0 << 1.0 << 100 << M_PI << 3;
    QTest::newRow("sin over 10 periods, length, 10 pieces")
        << 1 << 0.0 << 20 * M_PI << 10 << 76.40395578 << 1;
}

void TestRefinedSum::totals()
{
    QFETCH(int, kind);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, pieces);
    QFETCH(double, exact);
    QFETCH(int, curve);
    const Curve curves[] = {
        [](double x) { return x * x * x * x; },
        [](double x) { return std::sin(x); },
        [](double x) { return std::abs(x - 1.0 / 3); },
        [](double x) { return std::sqrt(std::max(0.0, 1 - x * x)); },
    };
    const Curve& f = curves[curve];
    RefinedSum sum;
    sampleEvenly(sum, f, from, to, pieces);
    const auto sampler = [&f](double x, RefinedSample& s) {
        s = { x, f(x) };
        return true;
    };
    const double total = kind == 0 ? sum.total(sampler, trapezium) : sum.total(sampler, chord);
    const double scale = std::max(std::abs(exact), 1.0);
    QVERIFY2(std::abs(total - exact) <= 1e-7 * scale, qPrintable(QString::number(total, 'g', 12)));
    QVERIFY2(sum.known(total), qPrintable(QString::number(sum.unsettled())));
}

void TestRefinedSum::whatCannotBeMadeRight_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("known");
    // A jump settles: its piece's changes shrink with the piece.
    QTest::newRow("a step at 1/3") << 0 << true;
    // 1/x from its pole (taken as 0 there): every halving adds about as
    // much again, until the samples run out.
    QTest::newRow("1/x from 0") << 1 << false;
    QTest::newRow("ln x from 0") << 2 << true;
}

void TestRefinedSum::whatCannotBeMadeRight()
{
    QFETCH(int, curve);
    QFETCH(bool, known);
    const Curve curves[] = {
        [](double x) { return x < 1.0 / 3 ? 0.0 : 1.0; },
        [](double x) { return x > 0 ? 1 / x : 0.0; },
        [](double x) { return x > 0 ? std::log(x) : 0.0; },
    };
    const Curve& f = curves[curve];
    RefinedSum sum;
    sampleEvenly(sum, f, 0, 1, 10);
    const double total = sum.total(
        [&f](double x, RefinedSample& s) {
            s = { x, f(x) };
            return true;
        },
        trapezium);
    QCOMPARE(sum.known(total), known);
}

void TestRefinedSum::pointsWithoutAValue()
{
    // x^2 over 0..2 with no value between 1/2 and 1: the piece that would
    // need a sample there keeps its trapezium, 0.3125; the rest is refined
    // to 1/24 and 7/3.
    RefinedSum sum;
    const Curve square = [](double x) { return x * x; };
    sampleEvenly(sum, square, 0, 2, 4);
    const double total = sum.total(
        [&square](double x, RefinedSample& s) {
            s = { x, square(x) };
            return !(x > 0.5 && x < 1);
        },
        trapezium);
    QVERIFY2(std::abs(total - (1.0 / 24 + 0.3125 + 7.0 / 3)) <= 1e-12,
        qPrintable(QString::number(total, 'g', 12)));
    // The piece left as it was makes the total unknown.
    QVERIFY(std::isinf(sum.unsettled()));
    QVERIFY(!sum.known(total));
}

QTEST_APPLESS_MAIN(TestRefinedSum)
#include "tst_refinedsum.moc"
