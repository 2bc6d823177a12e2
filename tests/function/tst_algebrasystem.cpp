#include "function/RyAlgebraSystem1.h"
#include "function/RyMathomaticSession.h"

#include "AlgebraProgram.h"
#include "RyTestSupport.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

RY_ALSO_DECIMAL_COMMA

namespace
{

// A program that answers every line with one equation, successfully.
class RyAnsweringAlgebraProgram : public RyAlgebraProgramPath
{
public:
    explicit RyAnsweringAlgebraProgram(const QByteArray& equation)
        : RyAlgebraProgramPath("#!/bin/sh\n"
                               "while IFS= read -r line; do\n"
                               "  case \"$line\" in\n"
                               "  'echo '*) printf '%s\\n' \"${line#echo }\" ;;\n"
                               "  'version status') printf 'Mathomatic version 0\\n"
                               "The last main prompt return value is 1\\n' ;;\n"
                               "  *) printf '#1: "
            + equation
            + "\\n' ;;\n"
              "  esac\n"
              "done\n")
    {
    }
};

} // namespace

// The front end against the real program; each test starts with an empty
// cache so that it sees the program's own answers.
class TestAlgebraSystem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees an answer remembered from the row before it.
    void init();

    // Qt Test runs these slots in the order of declaration and calls the one ending in _data first
    // to fill the table for its namesake, so the two names must be changed together.
    void relationship_data();
    void relationship();
    void extractPower_data();
    void extractPower();
    void matchingBracketAndExpression();
    void extractDenominator_data();
    void extractDenominator();
    void replaceSqrt_data();
    void replaceSqrt();

    void libraryNotation_data();
    void libraryNotation();
    void processCutsAtWideCharacters();
    void solve_data();
    void solve();
    void rejectedEntrySendsNoSolve();
    void functionCallsCostNoFurtherExchange();
    void answerWithANewNameIsNotRead();
    void simplify();
    void findDenominator_data();
    void findDenominator();
    void simplifyComplex();
    void simplifyComplexFailures();
    void convertZMagnitude_data();
    void convertZMagnitude();
    void convertZMagnitudeFailures_data();
    void convertZMagnitudeFailures();
    void rootsUseDecimalPoint();
    void findVariables();
    void groupsAreRemembered();
    void unreachableLibraryIsNotRemembered();
    void timedOutGroupIsRemembered();

private:
    // A running total of the shared session, not a count for one test: take it before and after
    // the calls and compare the difference.
    int exchanges() const { return RyMathomaticSession::instance().exchanges(); }
};

void TestAlgebraSystem::init()
{
    CAS.clearCache();
}

void TestAlgebraSystem::relationship_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Position of the relation sign in the text, or -1 if there is none.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The sign is looked for by kind, not from left to right: = is taken before any other. In
    // "a<=b" that gives index 2 and leaves the < on the left side, so callers get "a<" and "b".
    QTest::newRow("a<=b: the = wins") << "a<=b" << 2 << "a<" << "b";
    QTest::newRow("= before < wherever it stands") << "a<b=c" << 3 << "a<b" << "c";
    QTest::newRow("greater or equal sign") << QString("x\u2265y<2") << 1 << "x" << "y<2";
    QTest::newRow("less or equal sign") << QString("x<y\u22642") << 3 << "x<y" << "2";
    QTest::newRow("greater before less") << "x<y>2" << 3 << "x<y" << "2";
    // Without a relation the whole text counts as the left side and the right side is empty.
    QTest::newRow("none") << "x+1" << -1 << "x+1" << "";
    QTest::newRow("empty") << "" << -1 << "" << "";
    // clang-format on
}

void TestAlgebraSystem::relationship()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(CAS._relationship(text), index);
    QCOMPARE(CAS._lhs(text), left);
    QCOMPARE(CAS._rhs(text), right);
}

// The text is split at the caret, and brackets around the whole exponent or base are dropped:
// "(x+i#*y)^(3)" gives "3" and "x+i#*y". Without a caret the result is false, yet the outputs are
// still set, to exponent 1 and the whole text as base, so a caller can go on with them.
void TestAlgebraSystem::extractPower_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("base");
    QTest::newRow("bracketed") << "(x+i#*y)^(3)" << true << "3" << "x+i#*y";
    QTest::newRow("plain") << "2*y^2" << true << "2" << "2*y";
    QTest::newRow("none") << "y" << false << "1" << "y";
    // The exponent loses its opening bracket even though none closes it, while the base keeps its
    // own.
    QTest::newRow("unmatched brackets") << "(x+y^(2" << true << "2" << "(x+y";
    // A caret at either end still counts as found; the missing part comes back empty, which a
    // caller has to expect.
    QTest::newRow("caret first") << "^2" << true << "2" << "";
    QTest::newRow("caret last") << "x^" << true << "" << "x";
    // clang-format on
}

void TestAlgebraSystem::extractPower()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, exponent);
    QFETCH(QString, base);
    // Both outputs start with a value no row expects, so the test fails if a call leaves one of
    // them unwritten.
    QString e = "stale", b = "stale";
    QCOMPARE(CAS._extractpower(text, e, b), found);
    QCOMPARE(e, exponent);
    QCOMPARE(b, base);
}

void TestAlgebraSystem::matchingBracketAndExpression()
{
    // The positions used below: brackets open at 1, 2 and 9 and close at 4 and 7. The pairs are 1
    // with 7 and 2 with 4, and the one at 9 stays open. The length is 11, so the last valid index
    // is 10.
    const QString t = "f((a)+b)*(c";
    QCOMPARE(CAS._findmatchingbracket(t, 1), 7);
    QCOMPARE(CAS._findmatchingbracket(t, 7), 1);
    QCOMPARE(CAS._findmatchingbracket(t, 4), 2);
    QCOMPARE(CAS._findmatchingbracket(t, 9), -1); // never closed
    QCOMPARE(CAS._findmatchingbracket(")a", 0), -1);
    // A position that holds no bracket, or lies outside the text, gives -1 just as an unmatched
    // bracket does, so the result alone does not tell these cases apart.
    QCOMPARE(CAS._findmatchingbracket(t, 0), -1); // no bracket
    QCOMPARE(CAS._findmatchingbracket(t, -1), -1);
    QCOMPARE(CAS._findmatchingbracket(t, t.size()), -1);

    // The last argument is the direction, true for forward and false for backward. From a bracket
    // the text up to its partner is taken without the two brackets.
    QCOMPARE(CAS._extractexpressionat(t, 1, true), QString("(a)+b"));
    QCOMPARE(CAS._extractexpressionat(t, 7, false), QString("(a)+b"));
    QCOMPARE(CAS._extractexpressionat(t, 9, true), QString("c")); // unmatched: to the end
    QCOMPARE(CAS._extractexpressionat("a)+b", 1, false), QString("a")); // unmatched: from the start
    // From a character that is no bracket the text runs to the end, or back to the start, and
    // includes that character: position 8 is the *, which appears in both results.
    QCOMPARE(CAS._extractexpressionat(t, 8, true), QString("*(c"));
    QCOMPARE(CAS._extractexpressionat(t, 8, false), QString("f((a)+b)*"));
    // A position outside the text gives an empty result.
    QCOMPARE(CAS._extractexpressionat(t, 99, true), QString());
    QCOMPARE(CAS._extractexpressionat(t, -1, false), QString());
}

void TestAlgebraSystem::extractDenominator_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("denominator"); // empty: not of the form (N)/(D)
    // Only the pair around the whole fraction is removed; the denominator keeps its own brackets,
    // so it can be put into a larger text as it stands.
    QTest::newRow("outer brackets removed") << "((x+1)/(x-2))" << "(x-2)";
    QTest::newRow("plain form") << "(x+1)/(x-2)" << "(x-2)";
    QTest::newRow("nested groups") << "((4*x)-5)/((x-2)*(x+3))" << "((x-2)*(x+3))";
    // The fraction has to be the whole text. Here the +3 belongs to neither group, so "(x-2)"
    // would not be the denominator of the sum as written.
    QTest::newRow("something after the fraction") << "(x+1)/(x-2)+3" << "";
    QTest::newRow("numerator without brackets") << "1/(x-2)" << "";
    QTest::newRow("denominator without brackets") << "(x+1)/x" << "";
    // The text before the slash starts and ends with a bracket, but the two are not partners, so
    // looking at the first and last characters would not be enough.
    QTest::newRow("two groups before the slash") << "(x)*(y)/(x-2)" << "";
    QTest::newRow("slash first") << "/(x)" << "";
    QTest::newRow("slash last") << "(x)/" << "";
    QTest::newRow("no slash") << "(x+1)" << "";
    QTest::newRow("only brackets") << "(())" << "";
    // clang-format on
}

void TestAlgebraSystem::extractDenominator()
{
    QFETCH(QString, text);
    QFETCH(QString, denominator);
    QString found = "stale";
    // The empty denominator of a row doubles as the expected failure. On failure the output must
    // keep its old value, unlike in the power helper above, which writes its outputs either way.
    QCOMPARE(CAS._extractdenominator(text, found), !denominator.isEmpty());
    QCOMPARE(found, denominator.isEmpty() ? QString("stale") : denominator);
}

void TestAlgebraSystem::replaceSqrt_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Both roots are rewritten, each keeping its brackets: the inner sqrt(x) becomes (x)^0.5, and
    // the outer one puts its own pair and a second ^0.5 around that.
    QTest::newRow("nested") << "sqrt(sqrt(x))" << "((x)^0.5)^0.5";
    QTest::newRow("two in a row") << "sqrt(x)+sqrt(y+1)" << "(x)^0.5+(y+1)^0.5";
    QTest::newRow("inner brackets") << "2*sqrt((x+1)*(x-1))" << "2*((x+1)*(x-1))^0.5";
    QTest::newRow("unmatched: rest unchanged") << "sqrt(x)+sqrt(y" << "(x)^0.5+sqrt(y";
    // The first sqrt has no closing partner, so nothing after it is touched either, although the
    // inner sqrt(x) is balanced.
    QTest::newRow("unmatched outer") << "sqrt(sqrt(x)" << "sqrt(sqrt(x)";
    QTest::newRow("none") << "x^2" << "x^2";
    // clang-format on
}

void TestAlgebraSystem::replaceSqrt()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The text is changed in place; there is no result to check.
    CAS.replaceSqrt(text);
    QCOMPARE(text, expected);
}

// The one way back from the library's notation, for its answers and for
// texts made of them and of what was sent: the pi that the program writes
// for π in what it sends comes back as π too.
void TestAlgebraSystem::libraryNotation_data()
{
    // The answer doubles as the name of its row, so two rows should not share one. Both columns go
    // through fromUtf8 because π takes more than one byte in the source.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("read");
    const auto row = [](const char* answer, const char* read) {
        QTest::newRow(answer) << QString::fromUtf8(answer) << QString::fromUtf8(read);
    };
    row("y=2*pi#*x", "y=2*π*x");
    row("y=(sin(pi*x))-1", "y=(sin(π*x))-1");
    row("pi", "π");
    row("(x-pi)", "(x-π)");
    row("y=e#^x+i#", "y=e^x+i");
    // The i# at the end of pi# is not the imaginary unit: pi# has to be read as a whole, or the
    // first factor would come back as "pi".
    row("y=pi#*i#", "y=π*i");
    row("y=spin+pi_2", "y=spin+pi_2"); // a pi inside a longer name stays
    row("y_imag=1", "y_imag=1");
}

void TestAlgebraSystem::libraryNotation()
{
    QFETCH(QString, answer);
    QFETCH(QString, read);
    QCOMPARE(FromLibraryNotation(answer), read);
    // π goes to the library as its pi#, and comes back.
    QCOMPARE(FromLibraryNotation(ToLibraryNotation(read)), read);
}

void TestAlgebraSystem::processCutsAtWideCharacters()
{
    // The macro holds QSKIP, which returns from the function it stands in, so it belongs in the
    // test itself and ahead of the first call that needs the program.
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    // θ ends the command: only x+1 reaches the library.
    QVERIFY(CAS.Process(QString("x+1\u03b8+2"), answer, false));
    // The calls that pass false keep the spaces the program prints, while the one that passes true
    // gets its answer without them.
    QCOMPARE(answer, QString("answer = x + 1"));
    QVERIFY(CAS.Process("y = 2 * x", answer, true));
    QCOMPARE(answer, QString("y=2*x"));
    // Too long for the command buffer: refused without reaching the library.
    const int before = exchanges();
    // A refused command also empties the output, so the answer of the call before cannot be
    // mistaken for a new one.
    QVERIFY(!CAS.Process(QString(2000, 'x'), answer, false));
    QCOMPARE(answer, QString());
    QCOMPARE(exchanges(), before);
    // ... unless a wide character ends it in time.
    QVERIFY(CAS.Process("x+5" + QString(QChar(0x3b8)) + QString(3000, 'x'), answer, false));
    QCOMPARE(answer, QString("answer = x + 5"));
}

void TestAlgebraSystem::solve_data()
{
    // clang-format off
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("answer");
    // The name "sign" in an answer stands for ±, so one text covers both the upper and the lower
    // half of the circle.
    QTest::newRow("circle for y") << "x^2+y^2=1" << "y" << true << "y=((1-x^2)^(1/2))*sign";
    // The entry may write pi and e or pi# and e#, and both rows expect the same answer. Solve
    // leaves that answer in the library's notation; turning it back is the separate step tested in
    // libraryNotation.
    QTest::newRow("constants in the answer") << "y=pi*x+e" << "x" << true << "x=-1*(e#-y)/pi#";
    QTest::newRow("library notation in") << "y=pi#*x+e#" << "x" << true << "x=-1*(e#-y)/pi#";
    QTest::newRow("line") << "2*y-4*x=2" << "y" << true << "y=1+(2*x)";
    QTest::newRow("bare expression: no work done") << "x+1" << "x" << false << "";
    QTest::newRow("variable missing") << "x^2+y^2=1" << "z" << false << "";
    QTest::newRow("unbalanced") << "x+(1=y" << "y" << false << "";
    // The library reads no functions: a call without the variable is solved
    // around and put back in brackets.
    QTest::newRow("call") << "y+1=(sin(x))" << "y" << true << "y=(sin(x))-1";
    QTest::newRow("call under a root") << "y^(2)=36*(cos(2*x))" << "y" << true
                                       << "y=((36*(cos(2*x)))^(1/2))*sign";
    QTest::newRow("call raised to a power") << "y+1=((sin(x))^(2))" << "y" << true << "y=(sin(x))^2-1";
    QTest::newRow("same call twice") << "y*(sin(x))=(sin(x))+1" << "y" << true << "y=((sin(x))+1)/(sin(x))";
    QTest::newRow("two calls") << "y*(1+(cos(x)))=(abs(x))" << "y" << true << "y=(abs(x))/(1+(cos(x)))";
    QTest::newRow("nested calls") << "2*y=(sin((cos(x))))" << "y" << true << "y=(sin((cos(x))))/2";
    QTest::newRow("logarithm to a base") << "y-1=(log\\(2)(x))" << "y" << true << "y=(log\\(2)(x))+1";
    // The entry already uses the name sign, so the ± that comes from the square root is called
    // sign0. The two signs are independent and must not be merged.
    QTest::newRow("the entry's ± and the library's") << "y^(2)=(sin(x))+sign*1" << "y" << true
                                                     << "y=(((sin(x))+sign)^(1/2))*sign0";
    // If the call were named fn_1 too, the library would see y+fn_1=fn_1 and cancel the two,
    // giving y=0.
    QTest::newRow("a name the equation uses is not taken") << "y+fn_1=(sin(x))" << "y" << true
                                                           << "y=(sin(x))-fn_1";
    QTest::newRow("names the equation uses are not taken twice") << "y*(cos(x))+fn_1=(sin(x))" << "y" << true
        << "y=((sin(x))-fn_1)/(cos(x))";
    // A call may hold other variables, here y, as long as the one solved for stands outside it.
    QTest::newRow("variable outside the call") << "y=x+(sin(y))" << "x" << true << "x=-1*((sin(y))-y)";
    QTest::newRow("variable inside the call") << "y=(sin(x*y))" << "y" << false << "";
    QTest::newRow("variable inside one call of two") << "y+(sin(y))=(cos(x))" << "y" << false << "";
    QTest::newRow("variable only inside a call") << "y=(sin(x))" << "x" << false << "";
    QTest::newRow("call never closed") << "y=(sin(x)" << "y" << false << "";
    // clang-format on
}

void TestAlgebraSystem::solve()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, equation);
    QFETCH(QString, variable);
    QFETCH(bool, solved);
    QFETCH(QString, answer);
    QString result;
    QCOMPARE(CAS.Solve(equation, variable, result), solved);
    // After a failed solve the content of the output is not checked, so nothing here promises what
    // it holds.
    if (solved)
        QCOMPARE(result, answer);
}

void TestAlgebraSystem::rejectedEntrySendsNoSolve()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    const int before = exchanges();
    QVERIFY(!CAS.Solve("x+(1", "y", answer));
    // A solve takes two exchanges, one to enter the equation and one to solve it. The refused
    // entry stops after the first, so the good equation below brings the total to three.
    QCOMPARE(exchanges() - before, 1);
    QVERIFY(CAS.Solve("x^2=y", "x", answer));
    QCOMPARE(exchanges() - before, 3);
}

// Naming function calls costs no exchange of its own: an equation the
// library cannot solve is not sent, or sent as it was before.
void TestAlgebraSystem::functionCallsCostNoFurtherExchange()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    int before = exchanges();
    QVERIFY(!CAS.Solve("y+1=(sin(x))", "s", answer)); // with the call named, s stands nowhere
    QCOMPARE(exchanges() - before, 0);
    QVERIFY(!CAS.Solve("y+1=(sin(x))", "x", answer)); // in the call: sent as it is, refused on entry
    QCOMPARE(exchanges() - before, 1);
    before = exchanges();
    QVERIFY(CAS.Solve("y+1=(sin(x))", "y", answer));
    QCOMPARE(exchanges() - before, 2); // entered, solved
    // Counted from the same start as the call before, so a total that is still two means that the
    // repeat cost nothing.
    QVERIFY(CAS.Solve("y+1=(sin(x))", "y", answer));
    QCOMPARE(exchanges() - before, 2); // remembered
    QCOMPARE(answer, QString("y=(sin(x))-1"));
}

// An answer that names what the equation did not cannot be read back: the
// solve fails, whatever the library says.
void TestAlgebraSystem::answerWithANewNameIsNotRead()
{
    QString answer;
    {
        RyAnsweringAlgebraProgram program("y = fn_1 - 1");
        QVERIFY(CAS.Solve("y+1=(sin(x))", "y", answer));
        QCOMPARE(answer, QString("y=(sin(x))-1"));
    }
    {
        // fn_1 is known but integer1 was never sent, so the whole answer is refused. The output
        // must not show the temporary name either.
        RyAnsweringAlgebraProgram program("y = fn_1 - integer1");
        QVERIFY(!CAS.Solve("y+1=(sin(x))", "y", answer));
        QVERIFY(!answer.contains("fn_1"));
    }
    {
        // The equation has a single call, so fn_2 was never given out and there is nothing to put
        // in its place.
        RyAnsweringAlgebraProgram program("y = fn_2 - 1");
        QVERIFY(!CAS.Solve("y+1=(sin(x))", "y", answer));
    }
}

void TestAlgebraSystem::simplify()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    QVERIFY(CAS.Simplify("(2)*(2)", answer));
    // A bare expression comes back with "answer=" in front, whereas an equation keeps its own left
    // side, as the third case shows. A caller has to cut at the = to get the value.
    QCOMPARE(answer, QString("answer=4"));
    QVERIFY(CAS.Simplify("x+x", answer));
    QCOMPARE(answer, QString("answer=2*x"));
    QVERIFY(CAS.Simplify("y=x*x+0.5e1", answer));
    QCOMPARE(answer, QString("y=x^2+5"));
    QVERIFY(!CAS.Simplify("x+(1", answer));
}

void TestAlgebraSystem::findDenominator_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("denominator");
    // How many exchanges the row may cost: none if the text already is a fraction in brackets, one
    // if the entry is refused, two if it is entered and then worked on.
    QTest::addColumn<int>("exchanges");
    QTest::newRow("(N)/(D) needs no library") << "(x+1)/(x-2)" << true << "(x-2)" << 0;
    // The sum becomes (x+1+3*(x-2))/(x-2) = (4*x-5)/(x-2), whose denominator can then be cut off.
    QTest::newRow("brought to one fraction") << "(x+1)/(x-2)+3" << true << "(x-2)" << 2;
    QTest::newRow("one fraction in x and y") << "1/x+1/y" << true << "(x*y)" << 2;
    // The sum has the denominator a-2, but one without x or y is reported as not found. That is
    // known only after the library has answered, hence the two exchanges.
    QTest::newRow("denominator without x or y") << "(a+1)/(a-2)+3" << false << "" << 2;
    QTest::newRow("no fraction") << "x^2+1" << false << "" << 2;
    QTest::newRow("rejected") << "x+(1" << false << "" << 1;
    // clang-format on
}

void TestAlgebraSystem::findDenominator()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, denominator);
    QFETCH(int, exchanges);
    QString result = "stale";
    // The column fetched above hides the member function of the same name, so the function has to
    // be called through this.
    const int before = this->exchanges();
    QCOMPARE(CAS.FindDenominator(text, result), found);
    QCOMPARE(result, found ? denominator : QString("stale"));
    QCOMPARE(this->exchanges() - before, exchanges);
}

void TestAlgebraSystem::simplifyComplex()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString rightReal, rightImaginary, leftReal, leftImaginary, exponent;
    // The left side is split into base and exponent, and the base is set to zero and solved for y.
    // The right side is solved as y=x^2+3*i#*x and split into its real and imaginary parts. In an
    // imaginary part a 1 stands where i# was, hence 3*x*1.
    QVERIFY(CAS.SimplifyComplex(
        "(x+i#*y)^(2)=x^2+3*i#*x", rightReal, rightImaginary, leftReal, leftImaginary, exponent));
    QCOMPARE(exponent, QString("2"));
    QCOMPARE(rightReal, QString("y=x^2"));
    QCOMPARE(rightImaginary, QString("y=3*x*1"));
    // The base x+i#*y is zero where y = x*i#.
    QCOMPARE(leftReal, QString("y=0"));
    QCOMPARE(leftImaginary, QString("y=x*1"));

    // A square root is a power of 0.5; pi# keeps its "i".
    QVERIFY(CAS.SimplifyComplex(
        "sqrt(x+i#*y)=e#+pi#*i#", rightReal, rightImaginary, leftReal, leftImaginary, exponent));
    QCOMPARE(exponent, QString("0.5"));
    QCOMPARE(rightReal, QString("y=e#"));
    QCOMPARE(rightImaginary, QString("y=pi#*1"));
}

void TestAlgebraSystem::simplifyComplexFailures()
{
    REQUIRE_ALGEBRA_PROGRAM();
    // The base holds no y: the left outputs stay as they were.
    QString rightReal, rightImaginary, leftReal = "left real", leftImaginary = "left imaginary", exponent;
    QVERIFY(
        CAS.SimplifyComplex("(x)^(2)=3+4*i#", rightReal, rightImaginary, leftReal, leftImaginary, exponent));
    QCOMPARE(rightReal, QString("y=3"));
    QCOMPARE(rightImaginary, QString("y=4*1"));
    QCOMPARE(leftReal, QString("left real"));
    QCOMPARE(leftImaginary, QString("left imaginary"));
    // Remembered: the same holds from the cache.
    leftReal = "other";
    QVERIFY(
        CAS.SimplifyComplex("(x)^(2)=3+4*i#", rightReal, rightImaginary, leftReal, leftImaginary, exponent));
    QCOMPARE(leftReal, QString("other"));
    QCOMPARE(rightImaginary, QString("y=4*1"));

    // The right side cannot be solved for y.
    QVERIFY(!CAS.SimplifyComplex(
        "(x+i#*y)^(2)=3+(4", rightReal, rightImaginary, leftReal, leftImaginary, exponent));
}

void TestAlgebraSystem::convertZMagnitude_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("converted");
    // The centre is the z for which the inside of abs is zero, here 3+0*i, and the other side is
    // squared: 2 becomes 4.
    QTest::newRow("circle") << "abs(z-3)=2" << "(x-(3))^(2)+(y-(0))^(2)=4";
    // Zero lies at z=-i#, so y is compared with -1, written -1*1 because the 1 stands for i#. The
    // sides are not swapped, so a relation with abs on the right keeps its direction.
    QTest::newRow("abs on the right: left side squared") << "4=abs(z+i#)" << "16=(x-(0))^(2)+(y-(-1*1))^(2)";
    QTest::newRow("disc") << "abs(z-1-2*i#)<3" << "(x-(1))^(2)+(y-(2*1))^(2)<9";
    QTest::newRow("greater or equal") << QString("abs(z-1)\u22652") << QString("(x-(1))^(2)+(y-(0))^(2)\u22654");
    QTest::newRow("operator of two characters") << "abs(z-1)<=a" << "(x-(1))^(2)+(y-(0))^(2)<=a^2";
    QTest::newRow("two characters, abs on the right") << "2>=abs(z)" << "4>=(x-(0))^(2)+(y-(0))^(2)";
    // |k*z-c| = |k|*|z-c/k|
    QTest::newRow("coefficient of z") << "abs(2*z-1)=2" << "(x-(1/2))^(2)+(y-(0))^(2)=1";
    // i#*z=1 gives z=-i#, and since |i#|=1 the radius stays 3 and its square is 9.
    QTest::newRow("imaginary coefficient") << "abs(i#*z-1)=3" << "(x-(0))^(2)+(y-(-1*1))^(2)=9";
    // Here k is 1/a, so the bound 2 grows to 2*|a| and its square is 4*a^2; squaring also makes
    // the sign of a irrelevant.
    QTest::newRow("constant divisor") << "abs((z-1)/a)>2" << "(x-(1))^(2)+(y-(0))^(2)>4*a^2";
    // clang-format on
}

void TestAlgebraSystem::convertZMagnitude()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, relation);
    QFETCH(QString, converted);
    QString result;
    QVERIFY(CAS.ConvertZMagnitude(relation, result));
    QCOMPARE(result, converted);
}

void TestAlgebraSystem::convertZMagnitudeFailures_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    // To be converted, a relation needs abs alone on one side and an inside of the first degree in
    // z. The rows break one condition or another.
    QTest::newRow("no abs") << "x^2+y^2=4";
    QTest::newRow("no z inside") << "abs(x-1)=2";
    QTest::newRow("unmatched abs") << "abs(z-1=2";
    QTest::newRow("no relation") << "abs(z-1)";
    // z^2-1 is zero at both 1 and -1, so there is no single centre.
    QTest::newRow("not a circle") << "abs(z^2-1)=2";
    QTest::newRow("factor before abs") << "2*abs(z-1)<=3";
    QTest::newRow("term after abs") << "abs(z-1)+1=3";
    QTest::newRow("text after abs on the right") << "3=abs(z-1)*2";
    QTest::newRow("relation inside abs") << "abs(z=1)";
    QTest::newRow("rejected by the library") << "abs(z-(1)=2)";
    // clang-format on
}

void TestAlgebraSystem::convertZMagnitudeFailures()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, relation);
    QString result = "as it was";
    QVERIFY(!CAS.ConvertZMagnitude(relation, result));
    // A failed conversion must not write its output, so a caller can pass the text it wants to
    // keep.
    QCOMPARE(result, QString("as it was"));
}

void TestAlgebraSystem::rootsUseDecimalPoint()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    // The arguments are the degree of the root, then the real and the imaginary part of the
    // number. The roots come back one to a line.
    QVERIFY(CAS.Roots(2, 0.25, 0, answer));
    QCOMPARE(answer, QString("0.5\n-0.5"));
    // The three cube roots of -8 have size 2 and lie a third of a turn apart: -2 and
    // 1±2*sin(60°)*i, where 2*sin(60°) is about 1.732.
    QVERIFY(CAS.Roots(3, -8, 0, answer));
    QCOMPARE(answer, QString("1+1.73205080757*i#\n-2\n1-1.73205080757*i#"));
}

void TestAlgebraSystem::findVariables()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    QVERIFY(CAS.FindVariables("x*y+a", answer));
    // One line for each variable, its name followed by a semicolon. The order of the lines is left
    // open by the checks.
    QCOMPARE(answer.split('\n').size(), 3);
    QVERIFY(answer.contains("x;") && answer.contains("y;") && answer.contains("a;"));
    QVERIFY(!CAS.FindVariables("x+(1", answer));
}

void TestAlgebraSystem::groupsAreRemembered()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString first, second;
    int before = exchanges();
    QVERIFY(CAS.Solve("x^2+y^2=1", "y", first));
    QCOMPARE(exchanges() - before, 2);
    before = exchanges();
    QVERIFY(CAS.Solve("x^2+y^2=1", "y", second));
    QCOMPARE(exchanges(), before);
    QCOMPARE(second, first);
    // Failures are remembered as well; other inputs are not confused.
    QVERIFY(!CAS.Solve("x^2+y^2=1", "z", second));
    // Taken after the first failure for z, so the two exchanges expected below belong to the solve
    // for x alone; the repeated failure adds none. The variable is therefore part of what an
    // answer is remembered under.
    before = exchanges();
    QVERIFY(!CAS.Solve("x^2+y^2=1", "z", second));
    QVERIFY(CAS.Solve("x^2+y^2=1", "x", second));
    QCOMPARE(second, QString("x=((1-y^2)^(1/2))*sign"));
    QCOMPARE(exchanges() - before, 2);

    // A remembered failure leaves an output untouched, as the first call did.
    QString converted = "kept";
    QVERIFY(!CAS.ConvertZMagnitude("abs(x-1)=2", converted));
    QVERIFY(!CAS.ConvertZMagnitude("abs(x-1)=2", converted));
    QCOMPARE(converted, QString("kept"));
}

void TestAlgebraSystem::unreachableLibraryIsNotRemembered()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QString answer;
    QString converted = "kept";
    // Both flags start as true, the opposite of what is expected, so a false can come only from
    // the calls.
    bool withoutProgram = true;
    bool convertedWithoutProgram = true;
    {
        RyWithoutAlgebraProgram absent;
        withoutProgram = CAS.Solve("y-2*x=0", "y", answer);
        convertedWithoutProgram = CAS.ConvertZMagnitude("abs(z-3)=2", converted);
    }
    QVERIFY(!withoutProgram);
    QVERIFY(!convertedWithoutProgram);
    QCOMPARE(converted, QString("kept"));

    QVERIFY(CAS.Solve("y-2*x=0", "y", answer));
}

void TestAlgebraSystem::timedOutGroupIsRemembered()
{
    // Long enough for the stand-in to start on a busy machine (starting counts
    // against the same limit), short enough to keep the test quick.
    constexpr int TimeLimitMs = 500;
    RyMathomaticSession& session = RyMathomaticSession::instance();
    QString answer;
    bool first = true;
    bool second = true;
    int timeouts = 0;
    int timeoutsAfterSecond = 0;
    {
        // A program that never answers: every exchange times out, on any
        // machine.
        RySilentAlgebraProgram silent;
        session.setTimeLimit(TimeLimitMs);
        const int before = session.timeouts();
        first = CAS.Simplify("x+x", answer);
        timeouts = session.timeouts() - before;
        second = CAS.Simplify("x+x", answer);
        timeoutsAfterSecond = session.timeouts() - before;
        session.setTimeLimit(RyMathomaticSession::DefaultTimeLimitMs);
        CAS.clearCache(); // keep the stand-in's failure out of later tests
    }
    // The checks wait until the limit is back: a failing QVERIFY returns at once, and inside the
    // block that would leave the short limit in force for whatever runs next.
    QVERIFY(!first);
    QVERIFY(!second);
    QCOMPARE(timeouts, 1);
    // The failed group was not sent again, so it did not wait out the time
    // limit a second time.
    QCOMPARE(timeoutsAfterSecond, 1);

    // Placed this late so that the timeout part above also runs where the real program is missing;
    // only the last check needs it.
    REQUIRE_ALGEBRA_PROGRAM();
    QVERIFY(CAS.Simplify("x+x", answer));
}

// Supplies a main with a QCoreApplication, so the tests run without a display. The moc file has to
// be included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestAlgebraSystem)
#include "tst_algebrasystem.moc"
