#include "equation/RyEquation6.h"
#include "function/PrintedNotations.h"
#include "function/RyFunction5.h"

#include <QtTest>

#include <algorithm>

// The printed notations of an entry's expression parts, read in one place:
// each reads as the plain form a textbook reader takes it for, and a name
// anywhere but at the head keeps its letter.

namespace
{

// The instructions of an execute text, without the brackets around a
// single operand, which the notations write: Re(z) is (x).
QVector<RyExec> instructions(const RyExecuteText& text)
{
    RyExecArray array;
    (void)String2RawExec(text, array);
    QVector<RyExec>& execs = array.execs;
    for (int i = 0; i + 2 < execs.size(); ++i) {
        if (execs.at(i).op == OP_OPEN && WrittenRole(execs.at(i + 1).op) == RyWrittenRole::Operand
            && execs.at(i + 2).op == OP_CLOSE) {
            execs.remove(i + 2);
            execs.remove(i);
            i = std::max(-1, i - 2);
        }
    }
    return execs;
}

} // namespace

class TestPrintedNotations : public QObject
{
    Q_OBJECT
private slots:
    void readAsTheirPlainForms_data();
    void readAsTheirPlainForms();
    void modulusBelowABound_data();
    void modulusBelowABound();
};

void TestPrintedNotations::readAsTheirPlainForms_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("plain"); // parsed without the notations read; empty: no reading
    QTest::addColumn<bool>("leading");
    const auto row = [](const char* printed, const char* plain, bool leading = true) {
        QTest::newRow(printed) << QString::fromUtf8(printed) << QString::fromUtf8(plain) << leading;
    };
    // A name at the head is the curve's variable; a curve's own name with
    // its variable is that name.
    row("k(x) = x² - 1", "y = x² - 1");
    row("P(x) = 3x", "y = 3x");
    row("g(y) = y + 1", "x = y + 1");
    row("h(θ) = 2 + cos θ", "r = 2 + cos θ");
    row("y(x) = x + 1", "y = x + 1");
    row("x(t) = cos t", "x = cos t", false);
    row("y(t) = sin t", "y = sin t", false);
    row("r(θ) = 2", "r = 2");
    row("θ(r) = r/2", "θ = r/2");
    row("y(θ) = 3 cos θ", "y = 3 cos θ");
    row("g(x) ≥ x²", "y ≥ x²");
    // Anywhere else a name has no reading; a constant's letter multiplies.
    row("y = 2f(x)", "");
    row("y = x + g(x)", "");
    row("y = 2y(x)", "");
    row("x² = f(x)", "");
    row("h(x) = 3k(x)", "y = 3k(x)");
    row("k(x) + 1 = 7", "k(x) + 1 = 7");
    // The parts and the argument of z in every part, in any case.
    row("Re(z) = 2", "x = 2", false);
    row("im z < 0", "y < 0");
    row("Im(z) > 2Re (z)", "y > 2x");
    row("arg(z) = π/4", "θ = π/4");
    row("0 < Arg z < π/4", "0 < θ < π/4");
    // The slope, and the sector of |arg z|, in the first expression alone.
    row("dy/dx = x - y", "s = x - y");
    row("dy / dx + 2y = 0", "s + 2y = 0");
    row("y' = 2y", "s = 2y");
    row("f'(x) = x", "s = x");
    row("|arg z| < π/4", "-(π/4) < θ < π/4");
    row("|arg(z)| ≤ π/2", "-(π/2) ≤ θ ≤ π/2");
    row("y' = 2y", "y' = 2y", false);
    row("dy/dx = x", "dy/dx = x", false);
    // d elsewhere is the constant.
    row("x dy/dx = y", "x dy/dx = y");
}

void TestPrintedNotations::readAsTheirPlainForms()
{
    QFETCH(QString, printed);
    QFETCH(QString, plain);
    QFETCH(bool, leading);
    RyEquation6 parser;
    const RyExecuteText read = PrintedNotationsRead(parser, printed, false, leading);
    if (plain.isEmpty()) {
        QVERIFY2(!read.whole, qPrintable(read.text));
        return;
    }
    const RyExecuteText expected = RyFunction5::ExecuteTextOf(parser, plain, false);
    QVERIFY2(read.whole, qPrintable(read.text));
    QVERIFY2(instructions(read) == instructions(expected), qPrintable(read.text + " ≠ " + expected.text));
}

// A modulus of one of the variables asked for, below a bound on either
// side, is the chain it stands for; anything else is left as it is.
void TestPrintedNotations::modulusBelowABound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chain"); // empty: left as it is
    const auto row = [](const char* text, const char* chain) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(chain);
    };
    row("(abs(r))<2", "-(2)<r<2");
    row("abs(x)≤3", "-(3)≤x≤3");
    row("2>(abs(r))", "-(2)<r<2");
    row("((π)/(4))≥abs((θ))", "-(((π)/(4)))≤θ≤((π)/(4))");
    row("(abs(r))>2", ""); // outside a band: no chain
    row("(abs(x-1))<2", "");
    row("(abs(z))<2", ""); // not a variable asked for
    row("(abs(r))=2", "");
    row("-2<(abs(r))<2", "");
    row("(abs(r))<", "");
}

void TestPrintedNotations::modulusBelowABound()
{
    QFETCH(QString, text);
    QFETCH(QString, chain);
    QString read = text;
    ModulusBelowBoundRead(read, QStringLiteral("xrθ"));
    QCOMPARE(read, chain.isEmpty() ? text : chain);
}

QTEST_MAIN(TestPrintedNotations)
#include "tst_printednotations.moc"
