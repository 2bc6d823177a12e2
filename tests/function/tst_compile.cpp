#include "AlgebraProgram.h"
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyAlgebraSystem1.h"
#include "function/RyCompileResults.h"
#include "function/RyFunction5.h"
#include "function/RyMathomaticSession.h"
#include "plot/RyPlane5.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <iterator>
#include <type_traits>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The postfix array of an execute text (decimal point).
QVector<RyExec> postfix(const QString& text, bool secondAsFirst = false)
{
    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(ryLocalised(text)), array);
    RawExec2FunctionExec(array, secondAsFirst);
    return array.execs;
}

// The value of one compiled array; the function's selection is restored.
double valueOf(RyFunction5& f, int index, double x, double y = SoftUndefinedNumber)
{
    const int selected = f.activeExecIndex;
    f.SetActiveExec(index, false);
    const double value = f.Fox(x, y).y;
    f.SetActiveExec(selected, false);
    return value;
}

bool near(double a, double b, double tolerance = 1e-12)
{
    return std::abs(a - b) < tolerance;
}

QString pointText(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// A relation holds at each point `inside` and fails at each `outside`, and
// its other sense the other way round.
void checkSides(RyFunction5& f, const QList<QPointF>& inside, const QList<QPointF>& outside)
{
    for (const QPointF& p : inside) {
        QVERIFY2(f.SatisfiesRelationNoEqual(RyPoint(p.x(), p.y()), true), qPrintable(pointText(p)));
        QVERIFY2(!f.SatisfiesRelationNoEqual(RyPoint(p.x(), p.y()), false), qPrintable(pointText(p)));
    }
    for (const QPointF& p : outside) {
        QVERIFY2(!f.SatisfiesRelationNoEqual(RyPoint(p.x(), p.y()), true), qPrintable(pointText(p)));
        QVERIFY2(f.SatisfiesRelationNoEqual(RyPoint(p.x(), p.y()), false), qPrintable(pointText(p)));
    }
}

// Texts of pieces that entries are made of, in any order, and whether the
// page shows its 3D view; always the same ones.
struct RandomEntry {
    QString typed;
    bool in3D;
};
QVector<RandomEntry> randomlyTypedEntries()
{
    const QStringList pieces = { "x", "y", "z", "r", "t", "θ", "φ", "s", "i", "a", "pi", "e", "+", "-", "*",
        "/", "^", "(", ")", "=", "<", ">", "≤", "≥", "±", "|", ",", ";", "[", "]", "{", "}", "0", "1", "2",
        ".5", " ", "sin", "cis", "abs", "sqrt", "f(x)", "y'", "p", "<1,2>", "(1,2)" };
    QRandomGenerator random(20240611);
    QVector<RandomEntry> entries;
    for (int n = 0; n < 500; ++n) {
        QString typed;
        const int length = random.bounded(1, 12);
        for (int k = 0; k < length; ++k)
            typed += pieces[random.bounded(pieces.size())];
        const bool in3D = random.bounded(4) == 0;
        entries.append({ typed, in3D });
    }
    return entries;
}

// Whether two functions hold the same compile results, member by member.
void compareCompiles(const RyFunction5& a, const RyFunction5& b)
{
    VisitCompileResults(a, b, [](const auto& first, const auto& second) {
        using Member = std::decay_t<decltype(first)>;
        if (QTest::currentTestFailed())
            return;
        if constexpr (std::is_same_v<Member, QVector<RyExecArray>>) {
            QCOMPARE(first.size(), second.size());
            for (int i = 0; i < first.size(); ++i) {
                QCOMPARE(first[i].execs, second[i].execs);
                QCOMPARE(first[i].valid, second[i].valid);
                QCOMPARE(first[i].pointListIndex, second[i].pointListIndex);
            }
        } else if constexpr (std::is_same_v<Member, RyExecArray>) {
            QCOMPARE(first.execs, second.execs);
        } else {
            QCOMPARE(first, second);
        }
    });
    if (QTest::currentTestFailed())
        return;
    if (a.activeExecIndex >= 0)
        QCOMPARE(a.activeExec, &a.execArrays[a.activeExecIndex]);
    else
        QVERIFY(!a.activeExec);
}

// The value a textbook gives: the slope dy/dx at (x, y) of a slope field,
// y at x (or x at y) of an explicit curve, coordinate k (0 x, 1 y, 2 z) at
// t of a vector function.
using BookValue = std::function<double(double, double)>;

} // namespace

Q_DECLARE_METATYPE(BookValue)

class TestCompile : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void explicitFunction();
    void kinds_data();
    void kinds();
    void inequality();
    void nothingOfTheLastCompileSurvives();
    void plusMinus_data();
    void plusMinus();
    void moreThanThreePlusMinus();
    void pointsAndDomains();
    void domainPart();
    void domainsOfModuliAndOfR_data();
    void domainsOfModuliAndOfR();
    void functionOfThetaOnADegreePage();
    void chainOfInequalities_data();
    void chainOfInequalities();
    void chainBoundsKeepTheirRelations();
    void notDrawn_data();
    void notDrawn();
    void sphericalFormsOnA3DPage_data();
    void sphericalFormsOnA3DPage();
    void printedForms_data();
    void printedForms();
    void functionsOfOtherVariables_data();
    void functionsOfOtherVariables();
    void parametricPlane_data();
    void parametricPlane();
    void parametricSpace_data();
    void parametricSpace();
    void smallNumbersKeepTheirDigits();
    void minusSignsAndShownCharacters_data();
    void minusSignsAndShownCharacters();
    void compiledFunctionsServeTheirReaders();

    void recompileEqualsFreshCompile_data();
    void recompileEqualsFreshCompile();
    void recompileFollowsItsInputs();

    void implicitRelationIsSolved();
    void solvedEquationKeepsItsSides_data();
    void solvedEquationKeepsItsSides();
    void relationWithAFunctionIsSolved_data();
    void relationWithAFunctionIsSolved();
    void inequalityWithAFunctionIsSolved();
    void inequalitiesInOneVariable_data();
    void inequalitiesInOneVariable();
    void equationsInSpace_data();
    void equationsInSpace();
    void relationWithItsVariableInAFunctionIsTraced_data();
    void relationWithItsVariableInAFunctionIsTraced();
    void raisedDigitsOverNumbersInRelations();
    void denominator();
    void answersWithPiReadBack();
    void logarithmArguments_data();
    void logarithmArguments();
    void divisors_data();
    void divisors();
    void denominatorIsAskedForOnlyWhereThereMayBeOne();
    void complexLocus();
    void complexEquations_data();
    void complexEquations();
    void lociOfModuli_data();
    void lociOfModuli();
    void constantsInModuliOfZ_data();
    void constantsInModuliOfZ();
    void regionsOfZ_data();
    void regionsOfZ();
    void moduliOfNumbers_data();
    void moduliOfNumbers();
    void polarComplexLocus();
    void magnitudeOfZ();
    void withoutAlgebraProgram();
    void missingProgramIsNotStartedAtEveryPaint();
    void randomEntries();

private:
    void compile(const QString& typed, bool in3D = false);
    // Compiles the entry on a 2D page and checks that it is drawn as `kind`,
    // or not drawn (-1); whether the test goes on with it.
    bool compiledAs(const QString& typed, int kind);

    RyPlane5 m_plane;
    RyFunction5 m_f;
};

void TestCompile::init()
{
    m_plane.options.AngleSystem = AS_DEGREES;
    m_f = RyFunction5(&m_plane);
}

void TestCompile::compile(const QString& typed, bool in3D)
{
    m_f.options.Entered = typedInLocale(typed);
    m_f.RegenerateExecs(in3D);
}

bool TestCompile::compiledAs(const QString& typed, int kind)
{
    compile(typed);
    if (kind < 0) {
        [this] { QVERIFY(!m_f.isValid); }();
        return false;
    }
    [this, kind] {
        QVERIFY(m_f.isValid);
        QCOMPARE(int(m_f.components.GetType()), kind);
    }();
    return !QTest::currentTestFailed();
}

void TestCompile::explicitFunction()
{
    compile("y=x^2");
    QCOMPARE(m_f.execArrays.size(), 1);
    QCOMPARE(m_f.execArrays[0].execs, postfix("x^(2)"));
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.activeExecIndex, 0);
    QCOMPARE(m_f.activeExec, &m_f.execArrays[0]);
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.relation, OP_EQUAL);
    QVERIFY(!m_f.hasPlusMinus);
    QCOMPARE(m_f.options.Stripped, QString("x^(2)"));
    QCOMPARE(m_f.Fox(3, SoftUndefinedNumber).y, 9.0);
    QCOMPARE(m_f.denominatorExec.count(), 0);
}

void TestCompile::kinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expression"); // the first array, as execute text
    QTest::addColumn<bool>("secondAsFirst");
    QTest::newRow("constant") << "3" << false << int(FT_CARTESIAN) << "3" << false;
    QTest::newRow("inverse") << "x=y^2" << false << int(FT_INVERSE) << "y^(2)" << true;
    QTest::newRow("y alone") << "y^2" << false << int(FT_INVERSE) << "y^(2)" << true;
    QTest::newRow("f(x)") << "f(x)=x+1" << false << int(FT_CARTESIAN) << "x+1" << false;
    QTest::newRow("polar") << "r=2sin(θ)" << false << int(FT_POLAR) << "2*(sin(x))" << false;
    QTest::newRow("inverse polar") << "θ=r^2" << false << int(FT_INVERSEPOLAR) << "x^(2)" << false;
    QTest::newRow("slope field") << "y'=x*y" << false << int(FT_SLOPEFIELD) << "x*y" << false;
    QTest::newRow("slope field f'") << "f'(x)=x-y" << false << int(FT_SLOPEFIELD) << "x-y" << false;
    QTest::newRow("surface") << "z=x*y" << false << int(FT_SURFACE) << "x*y" << false;
    QTest::newRow("y= on a 3D page") << "y=x^2" << true << int(FT_SURFACEY) << "x^(2)" << false;
    // The value of y = f(x, z) is read at (x, z), of x = f(y, z) at (z, y).
    QTest::newRow("y = x² + z² on a 3D page")
        << "y = x² + z²" << true << int(FT_SURFACEY) << "x^(2)+y^(2)" << false;
    QTest::newRow("y = x + z on a 3D page") << "y = x + z" << true << int(FT_SURFACEY) << "x+y" << false;
    QTest::newRow("x = y² + z² on a 3D page")
        << "x = y² + z²" << true << int(FT_SURFACEX) << "y^(2)+x^(2)" << false;
    QTest::newRow("x = y − 2z on a 3D page") << "x = y − 2z" << true << int(FT_SURFACEX) << "y-2*x" << false;
    QTest::newRow("polar surface") << "r=θ+φ" << false << int(FT_POLARSURFACE) << "x+y" << false;
    QTest::newRow("product with no relation") << "x*y" << false << int(FT_RELATION) << "x*y" << false;
    QTest::newRow("every constant") << "y=a x^2+b x+c+d+m+k+e+π" << false << int(FT_CARTESIAN)
                                    << "a*x^(2)+b*x+c+d+m+k+e+π" << false;
    // The curve's own name with its variable reads as f(x) does.
    QTest::newRow("y(x)") << "y(x)=x+1" << false << int(FT_CARTESIAN) << "x+1" << false;
    QTest::newRow("x(y)") << "x(y) = y^2" << false << int(FT_INVERSE) << "y^(2)" << true;
    QTest::newRow("r(θ)") << "r(θ)=2" << false << int(FT_POLAR) << "2" << false;
    QTest::newRow("θ(r)") << "θ(r)=r/2" << false << int(FT_INVERSEPOLAR) << "x/2" << false;
    // The leading variable on the other side too, and no solution the
    // library can give: traced where the two sides are equal.
    QTest::newRow("y=sin(xy)") << "y=sin(x y)" << false << int(FT_RELATION) << "(sin(x*y))" << false;
    QTest::newRow("y=cos(xy)") << "y = cos(x y)" << false << int(FT_RELATION) << "(cos(x*y))" << false;
    QTest::newRow("x=sin(xy)") << "x=sin(x y)" << false << int(FT_RELATION) << "(sin(x*y))" << false;
    QTest::newRow("y=x+sin(xy)") << "y=x+sin(x y)" << false << int(FT_RELATION) << "x+(sin(x*y))" << false;
}

void TestCompile::kinds()
{
    QFETCH(QString, typed);
    QFETCH(bool, in3D);
    QFETCH(int, kind);
    QFETCH(QString, expression);
    QFETCH(bool, secondAsFirst);
    if (typed == "x*y")
        REQUIRE_ALGEBRA_PROGRAM(); // the library is asked to solve it first
    compile(typed, in3D);
    QCOMPARE(int(m_f.components.GetType()), kind);
    QCOMPARE(m_f.execArrays.size(), 1);
    QCOMPARE(m_f.execArrays[0].execs, postfix(expression, secondAsFirst));
    QVERIFY(m_f.isValid);
}

void TestCompile::inequality()
{
    compile("y>x");
    QCOMPARE(m_f.relation, OP_GREATER);
    QCOMPARE(m_f.sideRelation, OP_GREATER);
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.execArrays.size(), 1);
    QCOMPARE(m_f.execArrays[0].execs, postfix("x"));
    QCOMPARE(m_f.leftSideExec.execs, postfix("y"));
    QCOMPARE(m_f.rightSideExec.execs, postfix("x"));

    compile("y≤x^2-1");
    QCOMPARE(m_f.relation, OP_LESSEQUAL);
    QCOMPARE(m_f.execArrays[0].execs, postfix("x^(2)-1"));

    // The divisor of "÷" ends at a relation sign typed as itself.
    for (const char* typed : { "6÷x ≥ y", "6÷x≥y", "y ≤ 6÷x", "1 < y ≤ 6÷x" }) {
        compile(QString::fromUtf8(typed));
        QVERIFY2(m_f.isValid, typed);
        QVERIFY2(m_f.SatisfiesRelationNoEqual(RyPoint(2, 2), true), typed);
        QVERIFY2(!m_f.SatisfiesRelationNoEqual(RyPoint(2, 4), true), typed);
    }
}

void TestCompile::nothingOfTheLastCompileSurvives()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("y>1/(x-2)");
    QCOMPARE(m_f.relation, OP_GREATER);
    QVERIFY(m_f.denominatorExec.count() > 0);
    // No relation sign: neither the relation nor the removed sign of the
    // last entry may come back.
    compile("x*y");
    QCOMPARE(m_f.relation, OP_EQUAL);
    QCOMPARE(m_f.sideRelation, OP_EQUAL);
    QCOMPARE(m_f.denominatorExec.count(), 0);
    QCOMPARE(m_f.leftSideExec.count(), 0);

    compile("(z-1)^2=i");
    QCOMPARE(m_f.execArrays.size(), 5);
    QVERIFY(!m_f.activeExec);
    compile("");
    QVERIFY(m_f.execArrays.isEmpty());
    QVERIFY(!m_f.isValid);
    QVERIFY(!m_f.activeExec);
}

void TestCompile::plusMinus_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<double>>("values"); // of each array at x = 2
    QTest::newRow("one") << "y=x±1" << QList<double> { 3, 1 };
    QTest::newRow("leading") << "y=±x" << QList<double> { 2, -2 };
    QTest::newRow("two") << "y=±x±1" << QList<double> { 3, -1, 1, -3 };
    QTest::newRow("three") << "y=±x±1±10" << QList<double> { 13, 9, 11, 7, -7, -11, -9, -13 };
}

void TestCompile::plusMinus()
{
    QFETCH(QString, typed);
    QFETCH(QList<double>, values);
    compile(typed);
    QVERIFY(m_f.hasPlusMinus);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.activeExecIndex, 0);
    QCOMPARE(m_f.execArrays.size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(valueOf(m_f, i, 2), values[i]);
}

void TestCompile::moreThanThreePlusMinus()
{
    compile("y=±x±1±2±3");
    QVERIFY(!m_f.isValid);
    QVERIFY(!m_f.activeExec);
    QVERIFY(m_f.execArrays.isEmpty());
    QCOMPARE(m_f.components.GetType(), FT_UNCLASSIFIED);
}

void TestCompile::pointsAndDomains()
{
    compile("(1,2)");
    QCOMPARE(m_f.execArrays.size(), 1);
    QCOMPARE(m_f.execArrays[0].count(), 0);
    QVERIFY(m_f.isValid);
    QVERIFY(!m_f.activeExec);
    QCOMPARE(m_f.components.GetType(), FT_POINTS);

    compile("<1,2>+<3,4>");
    QCOMPARE(m_f.execArrays.size(), 1);
    QVERIFY(m_f.isValid);

    compile("[0,1]");
    QVERIFY(m_f.execArrays.isEmpty());
    QVERIFY(!m_f.isValid);

    compile("1,2"); // a bad group is no point
    QVERIFY(!m_f.isValid);

    // Points whose every coordinate reads whole are drawn; a coordinate read
    // in part would put the point elsewhere.
    for (const char* typed : { "(1.5,-2)", "(1,2),(3,4)", "<1,2>~<3,4>", "(1,2,3)", "(1,2^3)" }) {
        compile(QString::fromUtf8(typed));
        QVERIFY2(m_f.isValid, typed);
    }
    for (const char* typed : { "(1,2\u20AC)", "(1,2-)", "(1,2**3)", "<1,2>~<3,4\u2192>", "(1,2,3\u00A7)" }) {
        compile(QString::fromUtf8(typed));
        QVERIFY2(!m_f.isValid, typed);
    }
}

// A domain written with a modulus, |v| < c, is the chain −c < v < c; a
// range of r is the domain of θ = f(r), which reaches through the pole where
// r is negative, and of no other kind.
void TestCompile::domainsOfModuliAndOfR_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind"); // -1: not drawn
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const auto row = [](const char* typed, int kind, double low, double high) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << kind << low << high;
    };
    row("θ = π/4; −2 < r < 2", FT_INVERSEPOLAR, -2, 2);
    row("θ = π/4; |r| < 2", FT_INVERSEPOLAR, -2, 2);
    row("θ = π/4; 2 > |r|", FT_INVERSEPOLAR, -2, 2);
    row("θ = π/4; 0 ≤ r ≤ 3", FT_INVERSEPOLAR, 0, 3);
    row("θ = r/2; −1 < r < 1", FT_INVERSEPOLAR, -1, 1);
    row("y = x²; |x| < 2", FT_CARTESIAN, -2, 2);
    row("y = x²; |x| ≤ 1.5", FT_CARTESIAN, -1.5, 1.5);
    row("x = y²; |y| < 1", FT_INVERSE, -1, 1);
    row("r = 2; 0 < r < 1", -1, 0, 0);
    row("y = x; −2 < r < 2", -1, 0, 0);
    row("y = x²; |x| > 2", -1, 0, 0);
    row("y = x²; |x − 1| < 2", -1, 0, 0);
}

void TestCompile::domainsOfModuliAndOfR()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(double, low);
    QFETCH(double, high);
    m_plane.options.AngleSystem = AS_RADIANS;
    if (!compiledAs(typed, kind))
        return;
    QCOMPARE(m_f.domain.low, low);
    QCOMPARE(m_f.domain.high, high);
}

// A trigonometry book's graph of a function of θ on a page in degrees, with
// its range of θ: as typed in x.
void TestCompile::functionOfThetaOnADegreePage()
{
    m_plane.options.AngleSystem = AS_DEGREES;
    compile(QStringLiteral("y = sin(3θ); 0 ≤ θ ≤ 360"));
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.domain.low, 0.0);
    QCOMPARE(m_f.domain.high, 360.0);
    QVERIFY(near(m_f.Fox(10, SoftUndefinedNumber).y, 0.5, 1e-9));
    QVERIFY(near(m_f.Fox(30, SoftUndefinedNumber).y, 1, 1e-9));
    compile(QStringLiteral("y = sin(3θ); 0 ≤ θ ≤ 2π"));
    QVERIFY(m_f.isValid);
    QVERIFY(near(m_f.domain.high, 2 * RyPi, 1e-12)); // 2π degrees, as in x
}

void TestCompile::domainPart()
{
    compile("y=x^2; [0,5)");
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.domain.low, 0.0);
    QCOMPARE(m_f.domain.high, 5.0);
    QCOMPARE(m_f.domain.highEnd, 7);

    compile("y=x^2");
    QCOMPARE(m_f.domain.low, -RyFunction5::UnrestrictedReach); // the kind's default comes back

    compile("r=2; x>1"); // polar: 0 to a full turn, no end marks
    QCOMPARE(m_f.components.GetType(), FT_POLAR);
    QCOMPARE(m_f.domain.high, 360.0);

    // A chain after the separator is the domain, not a region.
    compile("y=x(4-x); 0<=x<=4");
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.relation, OP_EQUAL);
    QCOMPARE(m_f.execArrays.size(), 1);
    QCOMPARE(m_f.domain.low, 0.0);
    QCOMPARE(m_f.domain.high, 4.0);
}

// A chain of inequalities is the region where every one of them holds: each
// bound a curve of its own, in the order written, and the side tests true
// between the bounds and false beyond each one (the other way round for the
// other side). On a 3D page the bounds are surfaces, or the chain is not
// drawn where they are not (kindIn3D -1).
void TestCompile::chainOfInequalities_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("bounds"); // each curve's value at 2
    QTest::addColumn<QList<QPointF>>("inside");
    QTest::addColumn<QList<QPointF>>("outside");
    QTest::addColumn<int>("kindIn3D");
    QTest::addColumn<bool>("needsProgram");
    using Points = QList<QPointF>;
    // clang-format off
    QTest::newRow("1 < y < 3") << "1 < y < 3" << int(FT_CARTESIAN) << QList<double> { 1, 3 }
        << Points { { 0, 2 }, { -7, 1.2 }, { 5, 2.9 } } << Points { { 0, 0.5 }, { 5, 0.9 }, { 0, 3.5 }, { -7, 3.1 } }
        << int(FT_SURFACEY) << false;
    QTest::newRow("3 > y > 1") << "3>y>1" << int(FT_CARTESIAN) << QList<double> { 3, 1 }
        << Points { { 0, 2 } } << Points { { 0, 0.5 }, { 0, 3.5 } } << int(FT_SURFACEY) << false;
    QTest::newRow("-2 <= x <= 3") << "-2 <= x <= 3" << int(FT_INVERSE) << QList<double> { -2, 3 }
        << Points { { 0, 0 }, { -1.9, 8 }, { 2.9, -8 } } << Points { { -2.5, 0 }, { 3.5, 0 }, { -9, 1 } }
        << int(FT_SURFACEX) << false;
    QTest::newRow("0 ≤ y ≤ x") << "0 ≤ y ≤ x" << int(FT_CARTESIAN) << QList<double> { 0, 2 }
        << Points { { 2, 1 }, { 5, 4.5 }, { 5, 0.5 } } << Points { { 2, -1 }, { 2, 3 }, { -1, -0.5 }, { -1, 0.5 } }
        << int(FT_SURFACEY) << false;
    QTest::newRow("x < y < 3") << "x<y<3" << int(FT_CARTESIAN) << QList<double> { 2, 3 }
        << Points { { 0, 1 }, { 2, 2.5 } } << Points { { 2, 1 }, { 0, 4 } } << int(FT_SURFACEY) << false;
    QTest::newRow("0 < x < y") << "0<x<y" << int(FT_INVERSE) << QList<double> { 0, 2 }
        << Points { { 1, 2 } } << Points { { -1, 2 }, { 3, 2 } } << int(FT_SURFACEX) << false;
    QTest::newRow("1 < r < 2") << "1<r<2" << int(FT_POLAR) << QList<double> { 1, 2 }
        << Points { { 1.5, 0 }, { 0, -1.2 }, { -1, 1 } } << Points { { 0.5, 0 }, { 2, 2 }, { 0, -0.2 } }
        << -1 << false;
    QTest::newRow("1 < x + y < 3") << "1 < x + y < 3" << int(FT_CARTESIAN) << QList<double> { -1, 1 }
        << Points { { 0, 2 }, { 2, 0 } } << Points { { 0, 0 }, { 2, 2 } } << int(FT_SURFACEY) << true;
    // clang-format on
}

void TestCompile::chainOfInequalities()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QList<double>, bounds);
    QFETCH(QList<QPointF>, inside);
    QFETCH(QList<QPointF>, outside);
    QFETCH(int, kindIn3D);
    QFETCH(bool, needsProgram);
    if (needsProgram)
        REQUIRE_ALGEBRA_PROGRAM();
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(int(m_f.components.GetType()), kind);
    QCOMPARE(m_f.execArrays.size(), bounds.size());
    for (int i = 0; i < bounds.size(); ++i)
        QVERIFY2(near(valueOf(m_f, i, 2), bounds.at(i)), qPrintable(QString::number(valueOf(m_f, i, 2))));
    checkSides(m_f, inside, outside);

    compile(typed, true);
    QCOMPARE(m_f.isValid, kindIn3D >= 0);
    if (kindIn3D >= 0) {
        QCOMPARE(int(m_f.components.GetType()), kindIn3D);
        QCOMPARE(m_f.execArrays.size(), bounds.size());
    }
}

// Each bound of a chain is drawn as its own inequality is: dashed where it
// is strict.
void TestCompile::chainBoundsKeepTheirRelations()
{
    const auto strict = [this](int array) {
        const RyOpCode op = m_f.relationOfArray(array);
        return op == OP_LESS || op == OP_GREATER;
    };
    compile("-2 < x ≤ 3");
    QVERIFY(strict(0));
    QVERIFY(!strict(1));
    compile("x^2 - 4 ≤ y < 4 - x^2");
    QVERIFY(!strict(0));
    QVERIFY(strict(1));
    compile("y < x");
    QVERIFY(strict(0));
}

// What the program cannot draw as written is not drawn, never drawn as
// another entry: a chain whose links are no curves of one kind, a letter
// or name that is nothing on the page the entry is drawn on (s outside a
// slope field, i and cis outside a complex locus, a name no function has,
// read as a product of letters), a polar relation the library cannot solve.
void TestCompile::notDrawn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("implicit links") << "0 < sin(x y) < 1/2";
    QTest::newRow("links of two kinds") << "1 < y < 3 < x";
    QTest::newRow("complex links") << "1 < z < 2";
    QTest::newRow("csc") << "y = csc(x)";
    for (const char* name : { "y = x³coth x", "y = coth x", "y = sech x", "y = csch x", "y = arcoth x" })
        QTest::newRow(name) << QString::fromUtf8(name);
    QTest::newRow("sqr") << "y = sqr(x)";
    QTest::newRow("s outside a slope field") << "y = x + s";
    QTest::newRow("s in an inequality") << "y < x + s";
    QTest::newRow("s in a relation") << "x^2 + s y^2 = 1";
    QTest::newRow("i outside a complex locus") << "y = x + i";
    QTest::newRow("cis outside a complex locus") << "y = cis(x)";
    QTest::newRow("f alone") << "y = 2 f x";
    QTest::newRow("s in a parametric part") << "x = cos(t); y = sin(t) + s";
    QTest::newRow("numbers side by side in a parametric part") << "x = t; y = t^2 1/2";
    QTest::newRow("numbers side by side in a domain") << "y = x; x < 2 3";
    QTest::newRow("a domain without its sign") << "y = x; x 1";
    QTest::newRow("a range of t without its sign") << "x = t² + 2t + 1; y = t + 1; t  1";
    QTest::newRow("a range of t without its sign, in 3D") << "x = t; y = t²; z = 1; t  1";
    QTest::newRow("no coordinate holds t") << "x = 1; y = 2";
    QTest::newRow("a coordinate of x") << "x = t; y = x";
    QTest::newRow("polar, unsolved") << "r = θ + sin(r)";
    QTest::newRow("mixed polar and x") << "r=x";
    // A logarithm's base whose group is never closed holds the rest of the
    // line: it has no argument, as log_(2) typed alone has none.
    QTest::newRow("a base never closed") << "y = log_(x + 1";
    QTest::newRow("a base never closed after a sum") << "y = log_3 x + log_(2";
    QTest::newRow("a base never closed holding a factorial") << "y=log_(3(4)!";
    QTest::newRow("a base never closed holding a decimal sign") << "y=log_(0.(x)";
    QTest::newRow("a base closed alone") << "y = log_(2)";
    // A semicolon parts an entry where the decimal sign is a point: the
    // point is typed with a comma (with ":" for the parts where the
    // decimal sign is a comma, which this row then types).
    QTest::newRow("a point with a semicolon") << "(1;4)";
    // Printed forms the program does not read (the README says what to
    // type): the dot of a derivative in time, a path of z in t.
    QTest::newRow("ẏ = y") << QStringLiteral("ẏ = y");
    QTest::newRow("ẏ = y(1 − y)") << QStringLiteral("ẏ = y(1 − y)");
    QTest::newRow("ẏ = 1 − y²") << QStringLiteral("ẏ = 1 − y²");
    QTest::newRow("ẏ = y, the dot typed as a mark") << QStringLiteral("y\u0307 = y");
    QTest::newRow("a path of z in t") << QStringLiteral("z = (1 + i) + e^(it); 0 ≤ t ≤ 2π");
    QTest::newRow("a path of z in t without a range") << QStringLiteral("z = 2e^(it)");
    // The vector form of a line as linear-algebra books print it, a
    // direction times t plus a point (type the one vector of t).
    QTest::newRow("x⃗ = t⟨3, 4⟩ + ⟨2, 6⟩") << QStringLiteral("x⃗ = t⟨3, 4⟩ + ⟨2, 6⟩");
    QTest::newRow("x⃗ = t⟨1, 3, 1⟩ + ⟨1, 1, 0⟩") << QStringLiteral("x⃗ = t⟨1, 3, 1⟩ + ⟨1, 1, 0⟩");
    QTest::newRow("x⃗ = ⟨2, 6⟩ + t⟨3, 4⟩") << QStringLiteral("x⃗ = ⟨2, 6⟩ + t⟨3, 4⟩");
    // A product of vectors, the cross product or the number a dot product
    // is, typed with any product sign: never its vectors head to tail.
    for (const char* product : { "⟨5, −6, 4⟩ × ⟨−1, 0, 4⟩", "<5, -6, 4>*<-1, 0, 4>", "⟨1, 2⟩ · ⟨3, 4⟩",
             "<1,2> ⋅ <3,4>", "(1, 2) × ⟨3, 4⟩", "⟨3, 4⟩ × (1, 2)", "(1, 2) + ⟨1, 0⟩ × ⟨0, 1⟩" })
        QTest::newRow(product) << QString::fromUtf8(product);
    // A relation with "≠" is the plane without a set: never its sides traced
    // as "=" (y ≠ 4x drawn as the line x = 0), nor the set itself.
    for (const char* relation : { "y ≠ 4x", "y ≠ x", "y ≠ 2", "x ≠ 3", "y ≠ 2x + 1", "y ≠ x²", "y a3=/4 x",
             "y ≠ 4x; x > 0", "x = t; y ≠ t", "r ≠ 2", "z ≠ 1 + i" })
        QTest::newRow(relation) << QString::fromUtf8(relation);
}

void TestCompile::notDrawn()
{
    QFETCH(QString, typed);
    RyWithoutAlgebraProgram absent; // nothing here needs it
    compile(typed);
    QVERIFY(!m_f.isValid);
}

// On a 3D page r, θ and φ are spherical coordinates, θ the angle about the
// z axis and φ the angle from it: r = 5 is the sphere, and a radius of θ and
// φ a surface (its value is read at (θ, φ), in radians here). θ = π/4 is a
// half-plane about the z axis, which the page does not draw, so an entry of
// θ alone or solved for θ is not drawn, never a sphere of radius π/4; nor
// is φ = π/4, a cone. What the README gives to type instead: the cylinder
// x² + y² = 25 of a book's cylindrical r = 5 (two sheets, y = ±√(25 − x²)
// over x and z) and the cone z = √(x² + y²).
void TestCompile::sphericalFormsOnA3DPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind"); // -1: not drawn
    QTest::addColumn<double>("value"); // at (0.5, 0.25)
    const auto row = [](const char* typed, int kind, double value = 0) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << kind << value;
    };
    row("r = 5", FT_POLARSURFACE, 5);
    row("r = 2 + θ", FT_POLARSURFACE, 2.5);
    row("r = θ + φ", FT_POLARSURFACE, 0.75);
    row("r(θ) = θ²", FT_POLARSURFACE, 0.25);
    row("θ = π/4", -1);
    row("θ = 1", -1);
    row("θ = π/2", -1);
    row("θ = π/4; 0 ≤ r ≤ 2", -1);
    row("π/4 = θ", -1);
    row("θ = r", -1);
    row("θ(r) = r/2", -1);
    row("r²", -1);
    row("φ = π/4", -1);
    row("x² + y² = 25", FT_SURFACEY, std::sqrt(25 - 0.25));
    row("z = √(x² + y²)", FT_SURFACE, std::sqrt(0.3125));
}

void TestCompile::sphericalFormsOnA3DPage()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(double, value);
    m_plane.options.AngleSystem = AS_RADIANS;
    compile(typed, true);
    QCOMPARE(m_f.isValid, kind >= 0);
    if (kind < 0)
        return;
    QCOMPARE(int(m_f.components.GetType()), kind);
    QCOMPARE(m_f.Fox(0.5, 0.25).y, value);
}

// Exercises of the less common kinds as open textbooks print them, each
// with its kind (-1: not drawn) and the book's values at three places. The
// page's constant d is 3: it stays the constant wherever it is not the d
// of a leading dy/dx, whose slider would otherwise appear.
void TestCompile::printedForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<BookValue>("book");
    QTest::addColumn<bool>("usesD");
    QTest::addColumn<bool>("needsProgram"); // the library solves it
    const auto row
        = [](const char* typed, int kind, BookValue book, bool usesD = false, bool needsProgram = false) {
              QTest::newRow(typed) << QString::fromUtf8(typed) << kind << book << usesD << needsProgram;
          };
    const auto none = [](double, double) { return 0.0; };
    const BookValue circle = [](double t, double k) { return k == 0 ? std::cos(t) : std::sin(t); };
    const BookValue helix = [](double t, double k) {
        return k == 0 ? std::cos(t) : k == 1 ? std::sin(t) : t;
    };

    // Slope fields: dy/dx leading the entry is the slope, as y' is.
    row("dy/dx = x − y", FT_SLOPEFIELD, [](double x, double y) { return x - y; });
    row("dy/dx = 2y", FT_SLOPEFIELD, [](double, double y) { return 2 * y; });
    row("dy/dx = xy", FT_SLOPEFIELD, [](double x, double y) { return x * y; });
    row("dy/dx = (y + xy)/x", FT_SLOPEFIELD, [](double x, double y) { return (y + x * y) / x; });
    row("dy/dx = e^(x − y)", FT_SLOPEFIELD, [](double x, double y) { return std::exp(x - y); });
    row("dy/dx=x-y", FT_SLOPEFIELD, [](double x, double y) { return x - y; });
    row("dy / dx = x − y", FT_SLOPEFIELD, [](double x, double y) { return x - y; });
    row("dy/dx = −0.4(y − 72)", FT_SLOPEFIELD, [](double, double y) { return -0.4 * (y - 72); });
    row(
        "dy/dx + 2y = 0", FT_SLOPEFIELD, [](double, double y) { return -2 * y; }, false, true);
    row("y′ = −2y", FT_SLOPEFIELD, [](double, double y) { return -2 * y; });
    row("y' = −2y", FT_SLOPEFIELD, [](double, double y) { return -2 * y; });
    // A constant slope: parallel segments.
    row("dy/dx = 2", FT_SLOPEFIELD, [](double, double) { return 2.0; });
    row("y' = 1", FT_SLOPEFIELD, [](double, double) { return 1.0; });
    row("dy/dx = x y", FT_SLOPEFIELD, [](double x, double y) { return x * y; });
    row("y' = x", FT_SLOPEFIELD, [](double x, double) { return x; });
    row("y′ = −2", FT_SLOPEFIELD, [](double, double) { return -2.0; });
    row("dy/dx = π", FT_SLOPEFIELD, [](double, double) { return RyPi; });
    row("s = 2", FT_SLOPEFIELD, [](double, double) { return 2.0; });
    row("y' = t³", -1, none);
    row("dy/dt = t² cos t", -1, none);
    row("T′(t) = −0.4(T − 72)", -1, none);
    row("dy/dx = x − y; y(0) = 1", -1, none);
    // d elsewhere is the page's constant.
    row(
        "y = d x", FT_CARTESIAN, [](double x, double) { return 3 * x; }, true);
    row(
        "y = dx²", FT_CARTESIAN, [](double x, double) { return 3 * x * x; }, true);
    row(
        "y = dx^2", FT_CARTESIAN, [](double x, double) { return 3 * x * x; }, true);
    row(
        "y = x/d", FT_CARTESIAN, [](double x, double) { return x / 3; }, true);
    // Vector functions: the curve the tip traces. Their angle brackets as
    // printed, and one of t alone, or among other vectors, is no arrow.
    row("r(t) = ⟨cos t, sin t⟩", FT_PARAMETRIC, circle);
    row("r(t) = <cos t, sin t>", FT_PARAMETRIC, circle);
    row("⟨cos t, sin t⟩", FT_PARAMETRIC, circle);
    row("r = \u2329cos t, sin t\u232A", FT_PARAMETRIC, circle);
    row("r(t) = ⟨cos t, sin t⟩; [0, π]", FT_PARAMETRIC, circle);
    row("r(t) = ⟨cos t, sin t⟩; 0 ≤ t ≤ π", FT_PARAMETRIC, circle);
    row("f(t) = ⟨2t, t²⟩", FT_PARAMETRIC, [](double t, double k) { return k == 0 ? 2 * t : t * t; });
    row("r(t) = ⟨cos t, sin t, t⟩", FT_PARAMETRIC3D, helix);
    row("r(t) = <cos t, sin t, t>", FT_PARAMETRIC3D, helix);
    // A coordinate without t is that constant for every t.
    row("r(t) = ⟨2 cos t, 2 sin t, 4⟩", FT_PARAMETRIC3D, [](double t, double k) {
        return k == 0 ? 2 * std::cos(t) : k == 1 ? 2 * std::sin(t) : 4;
    });
    row("x = t²; y = 3; z = t³/3", FT_PARAMETRIC3D, [](double t, double k) {
        return k == 0 ? t * t : k == 1 ? 3 : t * t * t / 3;
    });
    row("z = a; x = t; y = 2t", FT_PARAMETRIC3D, [](double t, double k) {
        return k == 0 ? t : k == 1 ? 2 * t : 1;
    });
    row("r(t) = ⟨t, 2⟩", FT_PARAMETRIC, [](double t, double k) { return k == 0 ? t : 2; });
    // The vector form of a line, x⃗ = t⟨3, 4⟩ + ⟨2, 6⟩, typed as the README
    // gives it: one vector of t.
    row("x⃗ = ⟨2 + 3t, 6 + 4t⟩", FT_PARAMETRIC,
        [](double t, double k) { return k == 0 ? 2 + 3 * t : 6 + 4 * t; });
    row("x⃗ = ⟨1 + t, 1 + 3t, t⟩", FT_PARAMETRIC3D, [](double t, double k) {
        return k == 0 ? 1 + t : k == 1 ? 1 + 3 * t : t;
    });
    // Named as every function is, in either case, or by the letter alone.
    const BookValue circleOfTwo = [](double t, double k) { return 2 * (k == 0 ? std::cos(t) : std::sin(t)); };
    const BookValue parabola = [](double t, double k) { return k == 0 ? t : t * t; };
    row("r(t) = <2cos t, 2 sin t>", FT_PARAMETRIC, circleOfTwo);
    row("R(t) = ⟨2cos t, 2 sin t⟩", FT_PARAMETRIC, circleOfTwo);
    row("R ( t ) = ⟨2cos t, 2 sin t⟩", FT_PARAMETRIC, circleOfTwo);
    row("v(t) = <t, t^2>", FT_PARAMETRIC, parabola);
    row("r = <t, t^2>", FT_PARAMETRIC, parabola);
    row("V = ⟨t, t²⟩", FT_PARAMETRIC, parabola);
    row("α(t) = ⟨t, t²⟩", FT_PARAMETRIC, parabola);
    row("r\u20D7(t) = ⟨t, t²⟩", FT_PARAMETRIC, parabola);
    row("r\u20D7 = ⟨t, t²⟩", FT_PARAMETRIC, parabola);
    row("r( T )= ⟨t, −t²⟩", FT_PARAMETRIC, [](double t, double k) { return k == 0 ? t : -t * t; });
    row("r(t) = <t, t^2> + <1, 0>", -1, none);
    row("r(x) = <t, t^2>", -1, none);
    row("2r(t) = <t, t^2>", -1, none);
    row("⟨cos t, sin t⟩ + ⟨1, 0⟩", -1, none);
    row("2⟨cos t, sin t⟩", -1, none);
    row("r(s) = ⟨cos s, sin s⟩", -1, none);
    row("(cos t, sin t)", -1, none);
    row("(x, 2)", -1, none);
    // Points and vectors with printed brackets; a lone bracket is no
    // relation.
    row("⟨4, 1⟩", FT_POINTS, none);
    row("⟨4, 1⟩ + ⟨1, 1⟩", FT_POINTS, none);
    row("⟨1, 2, 3⟩", FT_POINTS3D, none);
    // A capital letter before a point's brackets is the point's name.
    row("P(1, 2)", FT_POINTS, none);
    row("P (1, 2)", FT_POINTS, none);
    row("A(1, 2)", FT_POINTS, none);
    row("p(1, 2)", FT_POLARPOINTS, none);
    row("x ⟨ 4", -1, none);
    row("y ⟩ x", -1, none);
    row("(1, 2); [0, 1]; [2, 3]", -1, none);
    // Re(z) and Im(z) are x and y, the line Re(z) = 2 is x = 2; Re and Im
    // of anything else are not read.
    row("Re(z) = 2", FT_INVERSE, [](double, double) { return 2.0; });
    row("re(z) = 2", FT_INVERSE, [](double, double) { return 2.0; });
    row("Im(z) = −1", FT_CARTESIAN, [](double, double) { return -1.0; });
    row("Im(z) = Re(z)", FT_CARTESIAN, [](double x, double) { return x; });
    row("Im(z) > 2Re (z)", FT_CARTESIAN, [](double x, double) { return 2 * x; });
    row("Re(z²) = 1", -1, none);
    row("Im(1/z) = 2", -1, none);
    row("Im z = 2", FT_CARTESIAN, [](double, double) { return 2.0; });
    row("Im z² = 1", -1, none);
    row("Im 2z = 1", -1, none);
    row("z = x + t", -1, none);
    // x and y name functions of themselves as any other letter does.
    row("X(x) = x^2", FT_CARTESIAN, [](double x, double) { return x * x; });
    row("x(x) = 2x + 1", FT_CARTESIAN, [](double x, double) { return 2 * x + 1; });
    row("Y(y) = y³", FT_INVERSE, [](double y, double) { return y * y * y; });
    row("F(x) = √(x + 3) − 2", FT_CARTESIAN, [](double x, double) { return std::sqrt(x + 3) - 2; });
    row("Re z = 1", FT_INVERSE, [](double, double) { return 1.0; });
    // Vulgar fractions: the number where a term begins, a mixed numeral
    // after a whole number.
    row("y = ½x", FT_CARTESIAN, [](double x, double) { return x / 2; });
    row("y = −⅔x + 1", FT_CARTESIAN, [](double x, double) { return -2 * x / 3 + 1; });
    row("y = 2½x", FT_CARTESIAN, [](double x, double) { return 2.5 * x; });
    row("y = (x + 1)/¾", FT_CARTESIAN, [](double x, double) { return (x + 1) / 0.75; });
    row("dy/dx = −½(y − 4)", FT_SLOPEFIELD, [](double, double y) { return -0.5 * (y - 4); });
    row("y = x½", -1, none);
    row("y = 1.5½x", -1, none);
    // A function of θ as a trigonometry book graphs it, θ along the
    // horizontal axis.
    row("y = 3 cos(θ)", FT_CARTESIAN, [](double x, double) { return 3 * std::cos(x); });
    row("y = sin(3θ)", FT_CARTESIAN, [](double x, double) { return std::sin(3 * x); });
    row("y(θ) = 2 sin θ", FT_CARTESIAN, [](double x, double) { return 2 * std::sin(x); });
    row("x = 3 cos(θ)", -1, none);
    row("y = r cos(θ)", -1, none);
    // Sums of multiples of vectors, however many.
    row("2⟨1, −2⟩ − 3⟨0, 4⟩", FT_POINTS, none);
    row("⟨1, −2⟩ + 2⟨0, 4⟩ − 7⟨−5, 7⟩", FT_POINTS, none);
    // Ranges printed with "∈", or in brackets right after the expression.
    row("r(t) = ⟨cos t, sin t⟩; t ∈ [0, π]", FT_PARAMETRIC, circle);
    row("x = t; y = t²; t ∈ (0, 20]", FT_PARAMETRIC, parabola);
    row("y = x²(−2 ≤ x ≤ 2)", FT_CARTESIAN, [](double x, double) { return x * x; });
    row("y = x²(x + 1)", FT_CARTESIAN, [](double x, double) { return x * x * (x + 1); });
    row("y = x² (−2 ≤ x ≤ 2)", -1, none);
    row("y = x; x ∈ {0, 2}", -1, none);
    row("γ(t) = (t², t³); t ∈ [0, 2]", -1, none);
    // Notations books print: square brackets are brackets, ℓ is l, and a
    // letter after the number under a root sign is under it too.
    row("f(x) = [x]", FT_CARTESIAN, [](double x, double) { return x; });
    row("f(x) = 2x − [2x]", FT_CARTESIAN, [](double, double) { return 0.0; });
    row("f(x) = 2x − gint(2x)", FT_CARTESIAN, [](double x, double) { return 2 * x - std::floor(2 * x); });
    row("ℓ(x) = 1/(3 + 2x + x²)", FT_CARTESIAN, [](double x, double) { return 1 / (3 + 2 * x + x * x); });
    row(
        "√3 y − 3x = 3", FT_CARTESIAN, [](double x, double) { return (3 * x + 3) / std::sqrt(3.0); }, false,
        true);
    row(
        "7^x = 2", FT_INVERSE, [](double, double) { return std::log(2.0) / std::log(7.0); }, false, true);
    row("7^x = −1", -1, none, false, true);
}

// A function named with a variable that no curve of the page is drawn in
// is not drawn, as f(t) = … is not: never a locus of z (whose page shows
// Re(z) and Im(z) on its axes), nor a product of letters.
void TestCompile::functionsOfOtherVariables_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("r(z), a rational function in z") << QStringLiteral("r(z) = z/(z² + z − 12)");
    QTest::newRow("r(z), read as polar") << QStringLiteral("r(z) = (2z − 1)/(−2z² − 5z + 3)");
    QTest::newRow("f(z)") << QStringLiteral("f(z) = z^2");
    QTest::newRow("G(z)") << QStringLiteral("G(z) = 1/z");
    QTest::newRow("f(t)") << QStringLiteral("f(t) = 2 sin(t − 5π/6)");
    QTest::newRow("k(t), the constant's letter") << QStringLiteral("k(t) = t^2");
}

void TestCompile::functionsOfOtherVariables()
{
    QFETCH(QString, typed);
    compile(typed);
    QVERIFY(!m_f.isValid);
    const RyFunctionType kind = m_f.components.GetType();
    QVERIFY2(kind != FT_COMPLEX && kind != FT_COMPLEXPOLAR, qPrintable(QString::number(kind)));
}

void TestCompile::printedForms()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(BookValue, book);
    QFETCH(bool, usesD);
    QFETCH(bool, needsProgram);
    if (needsProgram)
        REQUIRE_ALGEBRA_PROGRAM();
    RyConstantSet constants;
    constants.constant(QStringLiteral("d"))->setValue(3);
    m_f.options.constantSet = &constants;
    m_plane.options.AngleSystem = AS_RADIANS;
    if (!compiledAs(typed, kind))
        return;
    QCOMPARE(m_f.ContainsConstant(OP_D), usesD);
    const auto check = [](double program, double reference, double a, double b) {
        QVERIFY2(near(program, reference, 1e-9),
            qPrintable(
                QStringLiteral("at (%1, %2): %3, the book %4").arg(a).arg(b).arg(program).arg(reference)));
    };
    const double places[][2] = { { 0.5, -1 }, { 1.5, 2 }, { -2, 0.25 } };
    switch (kind) {
    case FT_SLOPEFIELD:
        for (const auto& p : places)
            check(m_f.Fox(p[0], p[1]).y, book(p[0], p[1]), p[0], p[1]);
        break;
    case FT_CARTESIAN:
    case FT_INVERSE:
        for (const auto& p : places)
            check(valueOf(m_f, 0, p[0]), book(p[0], 0), p[0], 0);
        break;
    case FT_PARAMETRIC:
    case FT_PARAMETRIC3D:
        // The domain of t where none is given: a full turn when the curve
        // turns, else the parametric curves' 0 to 20.
        QCOMPARE(m_f.domain.low, 0.0);
        QVERIFY(near(m_f.domain.high,
            typed.contains(QStringLiteral("π"))         ? RyPi
                : typed.contains(QStringLiteral("cos")) ? 2 * RyPi
                                                        : 20,
            1e-4));
        for (int k = 0; k < (kind == FT_PARAMETRIC ? 2 : 3); ++k)
            for (const double t : { 0.5, 1.0, 2.0 })
                check(valueOf(m_f, k, t), book(t, k), t, k);
        QVERIFY(m_f.execArrays[0].valid);
        QVERIFY(!m_f.execArrays[1].valid);
        if (kind == FT_PARAMETRIC3D) {
            // The same curve on a 3D page, where z = 4 alone would be a plane.
            compile(typed, true);
            QCOMPARE(int(m_f.components.GetType()), kind);
            for (const double t : { 0.5, 1.0, 2.0 })
                check(valueOf(m_f, 2, t), book(t, 2), t, 2);
        }
        break;
    default:
        break;
    }
}

void TestCompile::parametricPlane_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("x then y") << "x=cos(t); y=sin(t)";
    QTest::newRow("y then x") << "y=sin(t); x=cos(t)";
    QTest::newRow("with a domain") << "x=cos(t); y=sin(t); [0,90]";
    QTest::newRow("x(t) and y(t)") << "x(t)=cos(t); y(t)=sin(t)";
}

void TestCompile::parametricPlane()
{
    QFETCH(QString, typed);
    compile(typed);
    QCOMPARE(m_f.components.GetType(), FT_PARAMETRIC);
    QCOMPARE(m_f.execArrays.size(), 3);
    QCOMPARE(m_f.execArrays[0].execs, postfix("(cos(x))"));
    QCOMPARE(m_f.execArrays[1].execs, postfix("(sin(x))"));
    QCOMPARE(m_f.execArrays[2].count(), 0);
    QVERIFY(m_f.execArrays[0].valid);
    QVERIFY(!m_f.execArrays[1].valid);
    QVERIFY(!m_f.execArrays[2].valid);
    QCOMPARE(m_f.activeExecIndex, 0);
    QVERIFY(m_f.isValid);
}

void TestCompile::parametricSpace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in3D");
    const QString parts[] = { "x=cos(t)", "y=sin(t)", "z=t/10" };
    const int orders[6][3] = { { 0, 1, 2 }, { 1, 0, 2 }, { 0, 2, 1 }, { 2, 0, 1 }, { 2, 1, 0 }, { 1, 2, 0 } };
    for (bool in3D : { false, true }) {
        for (const auto& order : orders) {
            const QString typed = parts[order[0]] + "; " + parts[order[1]] + "; " + parts[order[2]];
            QTest::newRow(qPrintable(typed + (in3D ? " in 3D" : ""))) << typed << in3D;
        }
    }
}

void TestCompile::parametricSpace()
{
    QFETCH(QString, typed);
    QFETCH(bool, in3D);
    compile(typed, in3D);
    QCOMPARE(m_f.components.GetType(), FT_PARAMETRIC3D);
    QCOMPARE(m_f.execArrays.size(), 3);
    // In degrees with the unit's ten digits.
    QVERIFY(near(valueOf(m_f, 0, 60), 0.5, 1e-9));
    QVERIFY(near(valueOf(m_f, 1, 30), 0.5, 1e-9));
    QVERIFY(near(valueOf(m_f, 2, 5), 0.5));
    QVERIFY(m_f.execArrays[0].valid);
    QVERIFY(!m_f.execArrays[1].valid);
    QVERIFY(!m_f.execArrays[2].valid);
    QVERIFY(m_f.isValid);
}

void TestCompile::smallNumbersKeepTheirDigits()
{
    compile("y=0.000000001x");
    QVERIFY(std::abs(m_f.Fox(1, SoftUndefinedNumber).y - 1e-9) < 1e-24);
    compile("y=123456.789012345+x");
    QVERIFY(near(m_f.Fox(0, SoftUndefinedNumber).y, 123456.789012345));

    // Through the algebra library and back.
    REQUIRE_ALGEBRA_PROGRAM();
    compile("x+y=0.000000001");
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QVERIFY(std::abs(m_f.Fox(0, SoftUndefinedNumber).y - 1e-9) < 1e-24);
}

// Minus signs in every combination, and the characters the program itself
// shows (the minus sign U+2212, the product dots, π), each read as its typed
// form.
void TestCompile::minusSignsAndShownCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QPointF>>("values"); // (x, y) on the curve
    const QList<QPointF> twice { { 2, 4 }, { -1.5, -3 } };
    // clang-format off
    QTest::newRow("minus a negative number") << "y=x--3" << QList<QPointF> { { 2, 5 }, { -1, 2 } };
    QTest::newRow("minus a negated x") << "y=2--x" << QList<QPointF> { { 2, 4 }, { -1, 1 } };
    QTest::newRow("inside brackets") << "y=((x--3)^2)/2" << QList<QPointF> { { 1, 8 }, { -3, 0 } };
    QTest::newRow("minus a negated power") << "y=2--3^2" << QList<QPointF> { { 0, 11 } };
    QTest::newRow("three minuses") << "y=x---3" << QList<QPointF> { { 2, -1 } };
    QTest::newRow("difference") << "y=x-3" << QList<QPointF> { { 2, -1 } };
    QTest::newRow("leading sign") << "y=-x" << QList<QPointF> { { 2, -2 } };
    QTest::newRow("negative power") << "y=-3^2+x" << QList<QPointF> { { 1, -8 } };
    QTest::newRow("negative exponent") << "y=x^-2" << QList<QPointF> { { 2, 0.25 } };
    QTest::newRow("sign after a product") << "y=2*-x" << QList<QPointF> { { 3, -6 } };
    QTest::newRow("sign before a bracket") << "y=-(x+1)" << QList<QPointF> { { 1, -2 } };
    QTest::newRow("bracketed negative number") << "y=x-(-3)" << QList<QPointF> { { 2, 5 } };
    QTest::newRow("minus sign") << "y=\u2212x+3" << QList<QPointF> { { 2, 1 }, { -1, 4 } };
    QTest::newRow("minus sign minus a negative number") << "y=x\u2212\u22123" << QList<QPointF> { { 2, 5 } };
    QTest::newRow("minus sign in a denominator") << "y=1/\u2212x" << QList<QPointF> { { 2, -0.5 } };
    QTest::newRow("minus sign in an exponent") << "y=x^\u22122" << QList<QPointF> { { 2, 0.25 } };
    QTest::newRow("middle dot") << "y=x\u00B72" << twice;
    QTest::newRow("dot operator") << "y=x\u22C52" << twice;
    QTest::newRow("times sign") << "y=x\u00D72" << twice;
    QTest::newRow("pi") << "y=2\u03C0 x" << QList<QPointF> { { 1, 2 * RyPi }, { 0.5, RyPi } };
    QTest::newRow("pi before x") << "y=\u03C0x/2" << QList<QPointF> { { 1, RyPi / 2 } };
    QTest::newRow("pi over x") << "y=2\u03C0/x" << QList<QPointF> { { 4, RyPi / 2 } };
    QTest::newRow("root sign") << "y=\u221Ax" << QList<QPointF> { { 4, 2 }, { 2.25, 1.5 } };
    QTest::newRow("root sign over a bracket") << "y=\u221A(x+5)" << QList<QPointF> { { 4, 3 } };
    QTest::newRow("number before a root sign") << "y=2\u221Ax" << QList<QPointF> { { 9, 6 } };
    QTest::newRow("x before a root sign") << "y=x\u221A4" << QList<QPointF> { { 3, 6 } };
    QTest::newRow("root of a product") << "y=\u221A3x" << QList<QPointF> { { 3, 3 }, { 12, 6 } };
    QTest::newRow("root of a number, then x") << "y=\u221A4 x" << QList<QPointF> { { 3, 6 } };
    QTest::newRow("root of a power") << "y=\u221Ax^2" << QList<QPointF> { { -3, 3 }, { 2, 2 } };
    QTest::newRow("root sign in a denominator") << "y=1/\u221Ax" << QList<QPointF> { { 4, 0.5 } };
    QTest::newRow("root sign, then minus sign") << "y=\u221Ax\u22121" << QList<QPointF> { { 9, 2 } };
    QTest::newRow("root sign before a sine") << "y=\u221Asin x" << QList<QPointF> { { 90, 1 }, { 270, UndefinedNumber } };
    QTest::newRow("root sign before a root sign") << "y=\u221A\u221Ax" << QList<QPointF> { { 16, 2 } };
    QTest::newRow("root of a bracketed sine") << "y=\u221A(sin(x))" << QList<QPointF> { { 90, 1 } }; // degrees
    // clang-format on
}

void TestCompile::minusSignsAndShownCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QList<QPointF>, values);
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.execArrays.size(), 1);
    for (const QPointF& point : values)
        QCOMPARE(m_f.Fox(point.x(), SoftUndefinedNumber).y, point.y());
}

void TestCompile::recompileEqualsFreshCompile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("needsProgram");
    QTest::newRow("explicit") << "y=x^2; [0,5]" << false;
    QTest::newRow("inequality") << "y<a*x" << false;
    QTest::newRow("chain") << "0<y<a*x" << false;
    QTest::newRow("plus-minus") << "y=±x±1" << false;
    QTest::newRow("parametric") << "y=sin(t); x=cos(t); z=t" << false;
    QTest::newRow("points") << "(1,2); <3,4>" << false;
    QTest::newRow("nothing") << "[0,1]" << false;
    QTest::newRow("solved") << "x^2+y^2=1" << true;
    QTest::newRow("complex") << "(z-1)^3=8i" << true;
    QTest::newRow("magnitude") << "|z-1|<2" << true;
}

void TestCompile::recompileEqualsFreshCompile()
{
    QFETCH(QString, typed);
    QFETCH(bool, needsProgram);
    if (needsProgram)
        REQUIRE_ALGEBRA_PROGRAM();
    compile(typed);
    // What the sampler and the page change between compiles.
    if (!m_f.execArrays.isEmpty()) {
        m_f.execArrays[0].valid = !m_f.execArrays[0].valid;
        m_f.execArrays[0].pointListIndex = 3;
        m_f.execArrays.last().execs.append(RyExec(OP_NUMBER, 1));
    }
    m_f.SetActiveExec(m_f.execArrays.size() - 1, true);
    m_f.domain.low = 42;
    m_f.components.SetType(FT_SURFACE, true);
    m_f.options.Stripped = "read from a document"; // stays where no expression writes it
    m_f.RegenerateExecs(false);

    RyFunction5 fresh(&m_plane);
    fresh.options.Entered = m_f.options.Entered;
    fresh.options.Stripped = "read from a document";
    fresh.RegenerateExecs(false);
    compareCompiles(m_f, fresh);
}

void TestCompile::recompileFollowsItsInputs()
{
    RyConstantSet constants;
    m_f.options.constantSet = &constants;
    constants.constant(QStringLiteral("a"))->setValue(2);
    compile("y=x; [0,a]");
    QCOMPARE(m_f.domain.high, 2.0);
    constants.constant(QStringLiteral("a"))->setValue(3);
    m_f.RegenerateExecs(false);
    QCOMPARE(m_f.domain.high, 3.0);

    compile("r=1");
    QCOMPARE(m_f.domain.high, 360.0);
    m_plane.options.AngleSystem = AS_RADIANS;
    m_f.RegenerateExecs(false);
    QCOMPARE(m_f.domain.highText, QString("2pi"));

    compile("y=x^2");
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    m_f.RegenerateExecs(true);
    QCOMPARE(m_f.components.GetType(), FT_SURFACEY);
    m_f.options.Entered = typedInLocale("y=x^3");
    m_f.RegenerateExecs(true);
    QCOMPARE(m_f.execArrays[0].execs, postfix("x^(3)"));

    // A copy compiles on its own and selects its own arrays.
    RyFunction5 copy(m_f);
    copy.RegenerateExecs(true);
    compareCompiles(copy, m_f);

    REQUIRE_ALGEBRA_PROGRAM();
    compile("x^2+y^2=1");
    const int exchanges = RyMathomaticSession::instance().exchanges();
    m_f.RegenerateExecs(false);
    QCOMPARE(RyMathomaticSession::instance().exchanges(), exchanges);
    CAS.clearCache(); // what the library said before is forgotten
    m_f.RegenerateExecs(false);
    QVERIFY(RyMathomaticSession::instance().exchanges() > exchanges);
}

void TestCompile::compiledFunctionsServeTheirReaders()
{
    compile("y<x");
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(3, 1), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(1, 3), true));

    compile("r=2");
    const RyPoint top = m_f.GetPointDispatcher(0, 0, 90);
    QVERIFY(near(top.x, 0, 1e-9));
    QVERIFY(near(top.y, 2));

    compile("x=cos(t); y=sin(t)");
    const RyPoint onCircle = m_f.GetPointDispatcher(0, 0, 90);
    QVERIFY(near(onCircle.x, 0, 1e-9));
    QVERIFY(near(onCircle.y, 1));
}

void TestCompile::implicitRelationIsSolved()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("x^2+y^2=1");
    QCOMPARE(m_f.execArrays.size(), 2);
    QVERIFY(m_f.hasPlusMinus);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QVERIFY(near(valueOf(m_f, 0, 0.6), 0.8));
    QVERIFY(near(valueOf(m_f, 1, 0.6), -0.8));
    QCOMPARE(m_f.options.Stripped, QString("((1-x^2)^(1/2))*sign"));
    // The sides are the relation as typed.
    QCOMPARE(m_f.leftSideExec.execs, postfix("x^(2)+y^(2)"));
    QCOMPARE(m_f.rightSideExec.execs, postfix("1"));
}

// An equation of the plane that the library solves compiles as its
// solution wherever its set lies and however small it is, one point or
// none; a page traces its sides where the branches draw nothing there.
// Entries explicit as typed, inequalities, unsolved relations and surfaces
// are not traced so.
void TestCompile::solvedEquationKeepsItsSides_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("branches");
    QTest::addColumn<bool>("traced");
    QTest::newRow("circle far off") << "(x-50)^2+(y-30)^2=9" << false << int(FT_CARTESIAN) << 2 << true;
    QTest::newRow("small circle") << "x^2+y^2=10^(-14)" << false << int(FT_CARTESIAN) << 2 << true;
    QTest::newRow("scaled point") << "10^12*x^2+y^2=0" << false << int(FT_CARTESIAN) << 2 << true;
    QTest::newRow("point") << "x^2+y^2=0" << false << int(FT_CARTESIAN) << 2 << true;
    QTest::newRow("point of a level set") << "9-x^2-y^2=9" << false << int(FT_CARTESIAN) << 2 << true;
    QTest::newRow("no point") << "x^2+y^2=-1" << false << int(FT_CARTESIAN) << 2 << true;
    QTest::newRow("hyperbola") << "x*y=1" << false << int(FT_CARTESIAN) << 1 << true;
    QTest::newRow("explicit as typed") << "y=sqrt(-x^2)" << false << int(FT_CARTESIAN) << 1 << false;
    QTest::newRow("inequality") << "x^2+y^2<1" << false << int(FT_CARTESIAN) << 2 << false;
    QTest::newRow("unsolved") << "sin(x)=cos(y)" << false << int(FT_RELATION) << 1 << false;
    QTest::newRow("sphere") << "x^2+y^2+z^2=1" << true << int(FT_SURFACE) << 2 << false;
}

void TestCompile::solvedEquationKeepsItsSides()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(bool, in3D);
    QFETCH(int, kind);
    QFETCH(int, branches);
    QFETCH(bool, traced);
    compile(typed, in3D);
    QVERIFY(m_f.isValid);
    QCOMPARE(int(m_f.components.GetType()), kind);
    QCOMPARE(m_f.execArrays.size(), branches);
    QCOMPARE(m_f.solvedEquation, traced);
    if (traced) {
        QCOMPARE(m_f.leftSideExec.execs, postfix(typed.section('=', 0, 0)));
        QCOMPARE(m_f.rightSideExec.execs, postfix(typed.section('=', 1)));
    }
}

// The algebra library reads no functions; a call whose argument does not
// hold the variable solved for is solved around, as a textbook solves
// y + 1 = sin x for y. The values are the textbook's solved forms, worked
// out by hand; the page measures angles in degrees unless `radians`. With
// two branches the second is the negative of the first.
void TestCompile::relationWithAFunctionIsSolved_data()
{
    const double undefined = std::nan("");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("branches");
    QTest::addColumn<QList<QPointF>>("points"); // (x, y), (θ, r) or (y, x) on the first branch
    // clang-format off
    QTest::newRow("y + 1 = sin x: y = sin x - 1") << "y + 1 = sin x" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { 30, -0.5 }, { 90, 0 }, { 210, -1.5 } };
    QTest::newRow("2y = cos x: y = cos(x)/2") << "2y = cos x" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { 0, 0.5 }, { 60, 0.25 }, { 180, -0.5 } };
    QTest::newRow("y - x = ln x: y = x + ln x") << "y − x = ln x" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { 0.5, -0.1931471805599453 }, { 1, 1 }, { 2.718281828459045, 3.718281828459045 } };
    QTest::newRow("lemniscate r² = 36 cos(2θ): r = ±6√(cos 2θ)") << "r² = 36 cos(2θ)" << false << int(FT_POLAR)
        << 2 << QList<QPointF> { { 0, 6 }, { 30, 4.242640687119285 }, { 60, undefined } };
    QTest::newRow("lemniscate r² = 4 sin θ: r = ±2√(sin θ)") << "r² = 4 sin θ" << false << int(FT_POLAR) << 2
        << QList<QPointF> { { 30, 1.4142135623730951 }, { 90, 2 }, { 270, undefined } };
    QTest::newRow("parabola r(1 + cos θ) = 5: r = 5/(1 + cos θ)") << "r(1 + cos θ) = 5" << false << int(FT_POLAR)
        << 1 << QList<QPointF> { { 0, 2.5 }, { 90, 5 }, { 120, 10 } };
    QTest::newRow("2r = sin θ: r = sin(θ)/2") << "2r = sin θ" << false << int(FT_POLAR) << 1
        << QList<QPointF> { { 30, 0.25 }, { 90, 0.5 }, { 270, -0.5 } };
    QTest::newRow("limaçon r - 1 = cos θ: r = 1 + cos θ") << "r − 1 = cos θ" << false << int(FT_POLAR) << 1
        << QList<QPointF> { { 0, 2 }, { 60, 1.5 }, { 180, 0 } };
    QTest::newRow("2y - 4 = 3 cos x: y = 2 + 3cos(x)/2") << "2y − 4 = 3 cos x" << false << int(FT_CARTESIAN)
        << 1 << QList<QPointF> { { 0, 3.5 }, { 60, 2.75 }, { 180, 0.5 } };
    QTest::newRow("y/2 = e^x: y = 2e^x") << "y/2 = e^x" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { -1, 0.7357588823428847 }, { 0, 2 }, { 1, 5.43656365691809 } };
    QTest::newRow("power of a function: y + 1 = sin²x") << "y + 1 = sin²x" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { 0, -1 }, { 30, -0.75 }, { 90, 0 } };
    QTest::newRow("under a root: 2y = √x") << "2y = √x" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { -1, undefined }, { 0, 0 }, { 4, 1 } };
    QTest::newRow("absolute value: 3y = |x|") << "3y = |x|" << false << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { -3, 1 }, { 0, 0 }, { 6, 2 } };
    QTest::newRow("the same call twice: y sin x = sin x + 1") << "y sin x = sin x + 1" << false
        << int(FT_CARTESIAN) << 1 << QList<QPointF> { { 30, 3 }, { 90, 2 }, { 210, -1 } };
    QTest::newRow("nested calls, radians: 2y = sin(cos x)") << "2y = sin(cos x)" << true << int(FT_CARTESIAN)
        << 1 << QList<QPointF> { { 0, 0.42073549240394825 }, { 1, 0.2571976292617746 },
                                 { 3.141592653589793, -0.42073549240394825 } };
    QTest::newRow("radians: y + 1 = sin x") << "y + 1 = sin x" << true << int(FT_CARTESIAN) << 1
        << QList<QPointF> { { 0, -1 }, { 1.5707963267948966, 0 }, { 3.141592653589793, -1 } };
    // y stays inside the sine; x does not: x = y - sin y.
    QTest::newRow("y = x + sin y: x = y - sin y") << "y = x + sin y" << false << int(FT_INVERSE) << 1
        << QList<QPointF> { { 0, 0 }, { 30, 29.5 }, { 90, 89 } };
    QTest::newRow("slope field y' + 1 = sin x") << "y' + 1 = sin x" << false << int(FT_SLOPEFIELD) << 1
        << QList<QPointF> { { 30, -0.5 }, { 90, 0 }, { 210, -1.5 } };
    // clang-format on
}

void TestCompile::relationWithAFunctionIsSolved()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(bool, radians);
    QFETCH(int, kind);
    QFETCH(int, branches);
    QFETCH(QList<QPointF>, points);
    if (radians)
        m_plane.options.AngleSystem = AS_RADIANS;
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(int(m_f.components.GetType()), kind);
    QCOMPARE(m_f.execArrays.size(), branches);
    QCOMPARE(m_f.hasPlusMinus, branches > 1);
    for (const QPointF& p : points) {
        for (int branch = 0; branch < branches; ++branch) {
            const double value = valueOf(m_f, branch, p.x());
            const double expected = branch == 0 ? p.y() : -p.y();
            const QString shown = pointText(p) + ": " + QString::number(value, 'g', 17);
            // Degrees reach the evaluator through a rounded factor.
            QVERIFY2(
                std::isnan(expected) ? !HasValue(value) : near(value, expected, 1e-7), qPrintable(shown));
        }
    }
}

// The boundary is the solved curve; which side holds is read from the
// sides as typed, so dividing by -2 turns nothing round.
void TestCompile::inequalityWithAFunctionIsSolved()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("y + 1 < sin x");
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.relation, OP_LESS);
    QVERIFY(near(valueOf(m_f, 0, 30), -0.5, 1e-7));
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(90, -0.5), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(90, 0.5), true));

    compile("−2y ≥ cos x");
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.relation, OP_GREATEREQUAL);
    QVERIFY(near(valueOf(m_f, 0, 60), -0.25, 1e-7));
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(0, -1), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(0, 0), true));
}

// An inequality in one variable is shaded where it holds, also where its
// sides are equal nowhere (the library's roots are complex): then it holds
// everywhere, nowhere, or changes only where a side has no value, at the
// pole of (x² + 3)/(3x − 2). Points on either side of where it changes, and
// far out.
void TestCompile::inequalitiesInOneVariable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QPointF>>("inside");
    QTest::addColumn<QList<QPointF>>("outside");
    using Points = QList<QPointF>;
    const Points everywhere = { { 0, 0 }, { 2, -3 }, { -1e6, 7 }, { 1e6, 1e6 } };
    QTest::newRow("every x") << "x² − 4x > −6" << everywhere << Points {};
    QTest::newRow("every x, typed the other way round") << "−6 < x² − 4x" << everywhere << Points {};
    QTest::newRow("no x") << "−2x² − 18 > 0" << Points {} << everywhere;
    QTest::newRow("no x, not strict") << "2x² + x + 6 ≤ 0" << Points {} << everywhere;
    QTest::newRow("no y") << "y² + 1 < 0" << Points {} << everywhere;
    QTest::newRow("left of a pole") << "(x² + 3)/(3x − 2) ≤ 0"
                                    << Points { { 0, 0 }, { 0.66, 5 }, { -1e6, -2 } }
                                    << Points { { 0.67, 0 }, { 2, -5 }, { 1e6, 3 } };
    // Sides that meet: shaded between the lines of the roots, as before.
    QTest::newRow("roots") << "x² − 4 > 0" << Points { { 3, 0 }, { -2.1, 5 } }
                           << Points { { 0, 0 }, { 1.9, -1 } };

    // A constant over a polynomial, whose sides are equal nowhere (the
    // library's answer is infinite): it changes only at the pole.
    QTest::newRow("1/(x − 2) < 0") << "1/(x − 2) < 0" << Points { { 0, 0 }, { 1.9, 0 } }
                                   << Points { { 2.1, 0 }, { 9, 9 } };
    QTest::newRow("2/(x − 1) > 0") << "2/(x − 1) > 0" << Points { { 2, 0 }, { 9, 1 } }
                                   << Points { { 0, 0 }, { -5, 1 } };
    QTest::newRow("1/x < 0") << "1/x < 0" << Points { { -1, 0 }, { -1000, 3 } } << Points { { 1, 0 } };
    QTest::newRow("1/x > 0") << "1/x > 0" << Points { { 1, 0 } } << Points { { -1, 0 } };
    QTest::newRow("−3/(x + 4) ≥ 0") << "−3/(x + 4) ≥ 0" << Points { { -5, 0 } }
                                    << Points { { -3, 0 }, { 0, 0 } };
    QTest::newRow("1/(3x − 2) ≤ 0") << "1/(3x − 2) ≤ 0" << Points { { 0, 0 } } << Points { { 1, 0 } };
    QTest::newRow("1/(x − 2) ≥ 0") << "1/(x − 2) ≥ 0" << Points { { 3, 0 } } << Points { { 0, 0 } };
    QTest::newRow("1/(x² + 1) > 0") << "1/(x² + 1) > 0" << Points { { 0, 0 }, { 5, 5 }, { -7, 2 } }
                                    << Points {};
    QTest::newRow("5/(x² + 1) < 0") << "5/(x² + 1) < 0" << Points {} << Points { { 0, 0 } };
    QTest::newRow("(x + 1)/(x − 2) < 0")
        << "(x + 1)/(x − 2) < 0" << Points { { 0, 0 } } << Points { { -2, 0 }, { 3, 0 } };
    QTest::newRow("3/(x − 2) < 1") << "3/(x − 2) < 1" << Points { { 0, 0 }, { 9, 0 } }
                                   << Points { { 2.5, 0 } };
    QTest::newRow("(x² + 3)/(3x − 2) ≤ 0")
        << "(x² + 3)/(3x − 2) ≤ 0" << Points { { 0, 0 }, { 0.66, 5 }, { -1000000, -2 } }
        << Points { { 0.67, 0 }, { 2, -5 }, { 1000000, 3 } };
    QTest::newRow("y < 1/(x − 2)") << "y < 1/(x − 2)" << Points { { 0, -5 }, { 3, 0 } }
                                   << Points { { 0, 0 }, { 3, 2 } };

    // Sides far smaller than 1, each decided by the rounding its values
    // carry, and the same multiplied through by 10¹⁰.
    const auto small = [](const char* typed, const Points& inside, const Points& outside) {
        QTest::newRow(typed) << typed << inside << outside;
        const QString times = QString::fromUtf8(typed)
                                  .replace(QStringLiteral(" ≤ "), QStringLiteral(" ≤ 10000000000·"))
                                  .replace(QStringLiteral(" ≥ "), QStringLiteral(" ≥ 10000000000·"))
                                  .replace(QStringLiteral(" < "), QStringLiteral(" < 10000000000·"))
                                  .prepend(QStringLiteral("10000000000·"));
        QTest::newRow(qPrintable(times)) << times << inside << outside;
    };
    small("(1/9)^x ≤ (1/243)^4", { { 10.001, 0 }, { 15, 3 } }, { { 9.999, 0 }, { 7, 0 }, { 0, 0 } });
    small("(1/10)^x ≤ 10^(−12)", { { 12.001, 0 }, { 20, 0 } }, { { 11.999, 0 }, { 7, 0 } });
    small("x²/1000000000 ≤ 1/100000000", { { 3.162, 0 }, { 0, 0 }, { -3, 5 } },
        { { 3.163, 0 }, { -4, 0 }, { 10, 0 } });
    small("e^(−x) ≥ e^(−30)", { { 29.999, 0 }, { 0, 0 } }, { { 30.001, 0 }, { 35, 0 } });
    small("2^(−x) < 2^(−1000)", { { 1000.001, 0 }, { 1010, 0 } }, { { 999.999, 0 }, { 995, 0 } });
    // Large sides, right before as after.
    QTest::newRow("control: x² ≤ 10")
        << "x² ≤ 10" << Points { { 3.162, 0 }, { -3, 5 } } << Points { { 3.163, 0 }, { -4, 0 } };
    QTest::newRow("control: 9^x ≥ 243^4")
        << "9^x ≥ 243^4" << Points { { 10.001, 0 } } << Points { { 9.999, 0 } };
}

void TestCompile::inequalitiesInOneVariable()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QList<QPointF>, inside);
    QFETCH(QList<QPointF>, outside);
    compile(typed);
    QVERIFY(m_f.isValid);
    QVERIFY(m_f.relation != OP_EQUAL);
    checkSides(m_f, inside, outside);
}

// On a 3D page an equation is drawn where it is solved for one coordinate;
// no surface is traced from the sides of one that is not (z in an
// exponent, which the library does not take out).
void TestCompile::equationsInSpace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("z in an exponent") << "cos(xy) = e^z − 2" << false;
    QTest::newRow("solved") << "z = ln(cos(xy) + 2)" << true;
    QTest::newRow("z outside its function") << "cos(xy) = z − 2" << true;
}

void TestCompile::equationsInSpace()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(bool, drawn);
    compile(typed, true);
    QCOMPARE(m_f.isValid, drawn);
    if (drawn)
        QCOMPARE(m_f.components.GetType(), FT_SURFACE);
}

// Where the variable solved for stays inside a function, the library has
// nothing to solve: a relation in x and y is traced where its two sides are
// equal, a polar one is not drawn.
void TestCompile::relationWithItsVariableInAFunctionIsTraced_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("y = sin(x y)") << "y = sin(x y)" << int(FT_RELATION) << true;
    QTest::newRow("y = x + sin(x y)") << "y = x + sin(x y)" << int(FT_RELATION) << true;
    QTest::newRow("y + sin y = cos x") << "y + sin y = cos x" << int(FT_RELATION) << true;
    QTest::newRow("y = cos(x + y)") << "y = cos(x + y)" << int(FT_RELATION) << true;
    QTest::newRow("r = sin(r θ)") << "r = sin(r θ)" << int(FT_UNCLASSIFIED) << false;
}

void TestCompile::relationWithItsVariableInAFunctionIsTraced()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(bool, drawn);
    compile(typed);
    QCOMPARE(int(m_f.components.GetType()), kind);
    QCOMPARE(m_f.isValid, drawn);
    if (drawn) {
        // Traced from the sides as typed.
        QVERIFY(m_f.leftSideExec.count() > 0);
        QVERIFY(m_f.rightSideExec.count() > 0);
    }
}

// A raised digit ends its exponent, so that x²/4 is x² over 4: the ellipse
// of a textbook is solved and drawn, and its region shaded inside.
void TestCompile::raisedDigitsOverNumbersInRelations()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("x²/4 + y²/9 = 1");
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.execArrays.size(), 2);
    for (const double x : { 0.5, 1.0, 1.9 }) {
        const double y = 3 * std::sqrt(1 - x * x / 4);
        QVERIFY(near(std::abs(valueOf(m_f, 0, x)), y, 1e-9));
        QVERIFY(near(valueOf(m_f, 0, x), -valueOf(m_f, 1, x), 1e-9));
    }

    compile("x²/9 + y²/4 ≤ 1");
    QVERIFY(m_f.isValid);
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(2.9, 0), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(3.1, 0), true));
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(0, -1.9), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(0, -2.1), true));
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(2, 1.4), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(2, 1.6), true));
}

void TestCompile::denominator()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("1/(x-2)");
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.denominatorExec.execs, postfix("(x-2)", true));
    QVERIFY(m_f.isValid);

    compile("y=x+1/(x-2)");
    QCOMPARE(m_f.denominatorExec.execs, postfix("(x-2)", true));

    compile("y=x^2");
    QCOMPARE(m_f.denominatorExec.count(), 0);

    // The denominator as the entry wrote it, π among it: the pi the program
    // sends comes back as π.
    compile("y = 1/(x − π)");
    QCOMPARE(m_f.denominatorExec.execs, postfix("(x-π)", true));
}

// The algebra program hands a call back as the entry wrote it, with the pi
// the program writes for π: the solution of a relation with a function in
// it reads that pi as π.
void TestCompile::answersWithPiReadBack()
{
    REQUIRE_ALGEBRA_PROGRAM();
    m_plane.options.AngleSystem = AS_RADIANS;
    compile("y + 1 = sin(π x)");
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QVERIFY(near(m_f.Fox(0.5, SoftUndefinedNumber).y, 0, 1e-12));
    QVERIFY(near(m_f.Fox(1.5, SoftUndefinedNumber).y, -2, 1e-12));
}

void TestCompile::logarithmArguments_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("arguments");
    // Bars reach 0 where what they hold does.
    QTest::newRow("bars") << "y = ln|x|" << QStringList { "x" };
    QTest::newRow("bars around a difference") << "y = ln|x² − 0.0001|" << QStringList { "x^2-0.0001" };
    // The algebra writes log_2 u as ln u / ln 2; ln 2 has no zero to look for.
    QTest::newRow("with a base, not the base") << "y = log_2(x^2 − 4x + 4)" << QStringList { "x^2-4x+4" };
    QTest::newRow("each once, in a product") << "y = ln(x) + log(x + 1)·ln(x)" << QStringList { "x", "x+1" };
    QTest::newRow("nested, inner first") << "y = ln(ln(x))" << QStringList { "x", "ln(x)" };
    QTest::newRow("none") << "y = x^2 + e^x" << QStringList {};
    QTest::newRow("a power's base") << "y = ln(x^100 + 1) + ln(x^100)" << QStringList { "x^100+1", "x" };
    // arctanh runs off as a logarithm where its argument is 1 or −1.
    QTest::newRow("arctanh") << "y = arctanh(x/2)" << QStringList { "x/2-1", "x/2-(-1)" };
    QTest::newRow("tanh⁻¹") << "y = tanh⁻¹x + ln x" << QStringList { "x", "x-1", "x-(-1)" };
}

// The argument of every logarithm of y = f(x) is compiled on its own: where
// it reaches 0 the function may have a pole.
void TestCompile::logarithmArguments()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QStringList, arguments);
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.logarithmArgumentExecs.size(), arguments.size());
    for (int i = 0; i < arguments.size(); ++i)
        QCOMPARE(m_f.logarithmArgumentExecs.at(i).execs, postfix(arguments.at(i), true));
}

void TestCompile::divisors_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("divisors");
    // The slash takes the bracket before it: the divisor stands, whatever
    // the product makes of the quotient.
    QTest::newRow("in a product") << "y = (x + 1)(x − 1)/(x − 1)" << QStringList { "x-1" };
    QTest::newRow("bars") << "y = sin x / |x − 1|" << QStringList { "x-1" };
    QTest::newRow("nested, inner first") << "y = 1/((x + 1)/x)" << QStringList { "x", "x+1" };
    QTest::newRow("each once") << "y = 2/x + 3/x" << QStringList { "x" };
    QTest::newRow("numbers alone have no zero") << "y = x/2 + 3" << QStringList {};
    // tan and sec divide by the cosine of their argument, cot and cosec by
    // its sine.
    QTest::newRow("tan and sec") << "y = (π − x)tan(x/2) + sec x" << QStringList { "cos(x/2)", "cos(x)" };
    QTest::newRow("cot beside a quotient") << "y = cot(2x)/x" << QStringList { "x", "sin(2x)" };
    QTest::newRow("tan of a number") << "y = x tan 2" << QStringList {};
    // A divisor is 0 where a factor of it is: a power where its base is, a
    // product where either factor is; an exponential never.
    QTest::newRow("a power's base") << "y = 1/(x² − 0.000001)^50" << QStringList { "x^2-0.000001" };
    QTest::newRow("each factor's base") << "y = 1/(x^50(x − 0.001)^50)" << QStringList { "x", "x-0.001" };
    QTest::newRow("a quotient's dividend") << "y = 1/(√(x − 2)/x)" << QStringList { "x", "x-2" };
    QTest::newRow("no exponential") << "y = 1/e^(800x² − 800)" << QStringList {};
    QTest::newRow("no power of a number") << "y = 5/(x 2^x)" << QStringList { "x" };
}

// The divisor of every quotient of y = f(x) is compiled on its own: where it
// reaches 0 the function has a pole or a hole.
void TestCompile::divisors()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QStringList, divisors);
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.divisorExecs.size(), divisors.size());
    for (int i = 0; i < divisors.size(); ++i)
        QCOMPARE(m_f.divisorExecs.at(i).execs, postfix(divisors.at(i), true));
}

// Asking the library for a denominator only where the expression may have
// one changes no result: the same entries compile to the same whether the
// library is asked every time or not.
void TestCompile::denominatorIsAskedForOnlyWhereThereMayBeOne()
{
    REQUIRE_ALGEBRA_PROGRAM();
    // clang-format off
    const char* const typedEntries[] = {
        // trigonometric
        "y=tan(x)", "y=sin(x)/cos(x)", "y=(1)/(sin(x))", "y=(x)/(sin(x)-1/2)", "y=sec(x)", "y=cosec(x)+x",
        "y=cot(x)", "y=sin(x)^(-1)", "y=cos(x)^2+sin(x)^2", "y=sin(x)*cos(x)", "y=(sin(x)+1)/(cos(x)+2)",
        "y=x*sin(1/x)", "y=tanh(x)", "y=asin(x)^2", "y=atan(x)/x", "r=sin(2θ)",
        // powers, quotients and none
        "y=2^x", "y=x^0.5", "y=x^(-2)+x", "y=(x+1)^(-1)+x", "y=x+(x-1)^-2", "y=(x^2+1)^(-1/2)", "y=e^(-x)",
        "y=1/x+1/(x-1)", "y=(x+1)/(x-2)+3", "y>1/(x-2)", "x=1/(y-1)", "y=x^3-2x+1", "y=1.5x^2+0.25",
        "x^2+y^2=1",
    };
    // clang-format on
    QVector<RandomEntry> entries;
    for (const char* typed : typedEntries)
        entries.append({ QString::fromUtf8(typed), false });
    entries += randomlyTypedEntries();

    int denominators = 0;
    for (const RandomEntry& entry : qAsConst(entries)) {
        RyFunction5 skipping(&m_plane);
        skipping.options.Entered = typedInLocale(entry.typed);
        skipping.RegenerateExecs(entry.in3D);
        RyFunction5 asking(&m_plane);
        asking.options.Entered = skipping.options.Entered;
        RyFunction5::asksForEveryDenominator = true;
        asking.RegenerateExecs(entry.in3D);
        RyFunction5::asksForEveryDenominator = false;
        compareCompiles(skipping, asking);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable("entry: " + entry.typed));
        denominators += skipping.denominatorExec.count() > 0;
    }
    QVERIFY(denominators >= 5);

    // A polynomial needs no library at all, a quotient does.
    auto exchangesOf = [&](const char* typed) {
        CAS.clearCache();
        const int before = RyMathomaticSession::instance().exchanges();
        compile(QString::fromUtf8(typed));
        return RyMathomaticSession::instance().exchanges() - before;
    };
    QCOMPARE(exchangesOf("y=x^(3)-2x+x^2*3-1"), 0);
    QCOMPARE(m_f.denominatorExec.count(), 0);
    QVERIFY(exchangesOf("y=x^3+1/(x-2)") > 0);
    QCOMPARE(m_f.denominatorExec.execs, postfix("(x-2)", true));
}

void TestCompile::complexLocus()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("(z-1)^3=8i");
    QCOMPARE(m_f.components.GetType(), FT_COMPLEX);
    QVERIFY(m_f.isValid);
    QVERIFY(!m_f.activeExec);
    QCOMPARE(m_f.execArrays.size(), 5);
    // Exponent, then the real and imaginary parts of the right side and of
    // the zero of the base.
    const double expected[] = { 3, 0, 8, 1, 0 };
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(valueOf(m_f, i, 0, 0), expected[i]);
        QCOMPARE(m_f.execArrays[i].valid, i == 0);
    }
}

// Equations in z as exercises print them, with the points the book gives
// (none: not drawn). Each is the n-th roots of a number moved by a centre,
// whatever side its constant stands on.
void TestCompile::complexEquations_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<QPointF>>("points");
    const double h = std::sqrt(3.0) / 2, r3 = std::sqrt(3.0);
    const auto row = [](const char* typed, QVector<QPointF> points) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << points;
    };
    row("z³ − i = 0", { { h, 0.5 }, { -h, 0.5 }, { 0, -1 } });
    row("z³ = i", { { h, 0.5 }, { -h, 0.5 }, { 0, -1 } });
    row("z³ − 8 = 0", { { 2, 0 }, { -1, r3 }, { -1, -r3 } });
    row("0 = z³ − 8", { { 2, 0 }, { -1, r3 }, { -1, -r3 } });
    row("z² − 2z + 2 = 0", { { 1, 1 }, { 1, -1 } });
    row("z² + 1 = 0", { { 0, 1 }, { 0, -1 } });
    row("z² − 4 = 0", { { 2, 0 }, { -2, 0 } });
    row("(z − 1)(z + 1) = 0", { { 1, 0 }, { -1, 0 } });
    row("(z − i)(z + i) = 4", { { r3, 0 }, { -r3, 0 } });
    row("(2z)² = 4", { { 1, 0 }, { -1, 0 } });
    row("2z + 1 = 3i", { { -0.5, 1.5 } });
    row("z = 1 + 2i", { { 1, 2 } });
    row("z = 2(cos(π/6) + i sin(π/6))", { { std::sqrt(3.0), 1 } });
    // An angle is in the page's unit: a degree mark is read on no page,
    // never dropped to leave 30 radians.
    row("z = 2 cis 30°", {});
    row("z = 2 cis(30°)", {});
    const double r2 = std::sqrt(2.0);
    row("z^4 = −16", { { r2, r2 }, { -r2, r2 }, { -r2, -r2 }, { r2, -r2 } });
    row("(z − 1)³ + 8 = 0", { { 2, r3 }, { -1, 0 }, { 2, -r3 } });
    row("z^(1/2) = 2", { { 4, 0 } });
    row("(z − 50)³ = 8", { { 52, 0 }, { 49, r3 }, { 49, -r3 } });
    // A product equal to 0: the roots of each factor.
    row("(z − 1)(z² + 4) = 0", { { 1, 0 }, { 0, 2 }, { 0, -2 } });
    row("0 = 2z(z³ − 8)", { { 0, 0 }, { 2, 0 }, { -1, r3 }, { -1, -r3 } });
    row("(z − 1)(z − 2)(z − 3) = 0", { { 1, 0 }, { 2, 0 }, { 3, 0 } });
    // A side reads every function a curve reads: the secant, cotangent and
    // cosecant of a quadratic as its cosine, tangent and sine do.
    const double sec1 = 1 / std::cos(1.0), cot1 = std::cos(1.0) / std::sin(1.0), cosec1 = 1 / std::sin(1.0);
    row("z^2 = sec(1)", { { std::sqrt(sec1), 0 }, { -std::sqrt(sec1), 0 } });
    row("z^2 = 1/cos(1)", { { std::sqrt(sec1), 0 }, { -std::sqrt(sec1), 0 } });
    row("z^2 = cot(1)", { { std::sqrt(cot1), 0 }, { -std::sqrt(cot1), 0 } });
    row("z² − 2z = cosec(1)", { { 1 + std::sqrt(1 + cosec1), 0 }, { 1 - std::sqrt(1 + cosec1), 0 } });
    row("z² = sec(i)", { { std::sqrt(1 / std::cosh(1.0)), 0 }, { -std::sqrt(1 / std::cosh(1.0)), 0 } });
    row("z = gint(2.5) + 3!i", { { 2, 6 } });
    row("z = log_2(8)", { { 3, 0 } });
    row("z = √(−4)", { { 0, 2 } });
    row("z² = ln(−1)",
        { { std::sqrt(RyPi / 2), std::sqrt(RyPi / 2) }, { -std::sqrt(RyPi / 2), -std::sqrt(RyPi / 2) } });
    // No reading as the roots of one number: drawn nowhere, least of all at 0.
    row("z³ − 3z + 1 = 0", {});
    row("z = z + 1", {});
    row("z² = 1/z + 1", {});
    row("z > 1", {});
    row("(z − 1)(z³ − 3z + 1) = 0", {});
    row("0(z − 1) = 0", {});
    row("|z − 1| = z", {});
}

void TestCompile::complexEquations()
{
    QFETCH(QString, typed);
    QFETCH(QVector<QPointF>, points);
    m_plane.options.AngleSystem = AS_RADIANS;
    compile(typed);
    if (points.isEmpty()) {
        QVERIFY(!m_f.isValid);
        QVERIFY(m_f.execArrays.isEmpty());
        return;
    }
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.components.GetType(), FT_COMPLEX);
    m_f.GeneratePoints(false);
    QVector<RyDisplayEntry> drawn;
    for (const RyDisplayList& list : qAsConst(m_f.pointLists))
        drawn += list.entries;
    QCOMPARE(drawn.size(), points.size());
    for (const QPointF& book : points) {
        const bool found = std::any_of(drawn.cbegin(), drawn.cend(), [&book](const RyDisplayEntry& e) {
            return near(e.point.x, book.x(), 1e-12) && near(e.point.y, book.y(), 1e-12);
        });
        QString seen;
        for (const RyDisplayEntry& e : drawn)
            seen += QStringLiteral(" (%1, %2)").arg(e.point.x, 0, 'g', 17).arg(e.point.y, 0, 'g', 17);
        QVERIFY2(found, qPrintable(pointText(book) + QStringLiteral(" not among") + seen));
    }
}

// Loci whose moduli hold more than z plus a constant, as the relation in x
// and y that z = x + iy makes of them: three points of the book's curve lie
// on the compiled one, and a fourth point, off the book's curve, does not.
// A modulus of a complex number is its size, a real number: the locus is
// the one typed with that number.
void TestCompile::moduliOfNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("same");
    QTest::newRow("|z| = |2 + 3i|") << "|z| = |2 + 3i|"
                                    << "|z| = √13";
    QTest::newRow("|z − 1| = |3 − 4i|") << "|z − 1| = |3 − 4i|"
                                        << "|z − 1| = 5";
    QTest::newRow("|i|") << "|z + i| ≤ 2|i|"
                         << "|z + i| ≤ 2";
    QTest::newRow("of a quotient") << "|z| = |(1 + i)/(1 − i)| + 1"
                                   << "|z| = 2";
}

void TestCompile::moduliOfNumbers()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QString, same);
    compile(same);
    QVERIFY(m_f.isValid);
    const RyFunctionType kind = m_f.components.GetType();
    const RyOpCode relation = m_f.relation;
    QVector<double> values;
    for (int i = 0; i < m_f.execArrays.size(); ++i)
        for (const double x : { 0.0, 30.0, 200.0 })
            values << valueOf(m_f, i, x);
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.components.GetType(), kind);
    QCOMPARE(m_f.relation, relation);
    QVector<double> typedValues;
    for (int i = 0; i < m_f.execArrays.size(); ++i)
        for (const double x : { 0.0, 30.0, 200.0 })
            typedValues << valueOf(m_f, i, x);
    QCOMPARE(typedValues.size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        QVERIFY2(
            near(typedValues.at(i), values.at(i), 1e-12), qPrintable(QString::number(typedValues.at(i))));
}

void TestCompile::lociOfModuli_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<QPointF>>("on");
    QTest::addColumn<QPointF>("off");
    const double h = std::sqrt(3.0) / 2;
    const auto row = [](const char* typed, QVector<QPointF> on, QPointF off) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << on << off;
    };
    // (x² + y²)² = 2(x² − y²)
    row("|z² − 1| = 1", { { std::sqrt(2.0), 0 }, { h, 0.5 }, { -h, -0.5 } }, { 1, 1 });
    // x²/4 + y²/3 = 1
    row("|z − 1| + |z + 1| = 4", { { 2, 0 }, { 0, std::sqrt(3.0) }, { 1, -1.5 } }, { 0, 0 });
    // y = −x
    row("|z − i| = |z + 1|", { { 1, -1 }, { -2, 2 }, { 0.5, -0.5 } }, { 1, 1 });
    // y = (x² − 1)/2
    row("|z| = Im(z) + 1", { { 1, 0 }, { 3, 4 }, { 0, -0.5 } }, { 0, 0 });
    // The circle of one modulus, as before, and annuli as chains: the
    // circles of both links.
    row("|z − 1| = 2", { { 3, 0 }, { -1, 0 }, { 1, 2 } }, { 1, 0 });
    row("|z - i| = 2", { { 0, 3 }, { 0, -1 }, { 2, 1 } }, { 0, 1 });
    row("2 ≤ |z − i| ≤ 3", { { 0, 3 }, { 2, 1 }, { 0, 4 }, { -3, 1 } }, { 0, 1 });
    row("2 < |z − 1| < 5", { { 3, 0 }, { 1, -2 }, { 6, 0 }, { 1, 5 } }, { 2, 0 });
}

void TestCompile::lociOfModuli()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QVector<QPointF>, on);
    QFETCH(QPointF, off);
    compile(typed);
    QVERIFY(m_f.isValid);
    QVERIFY(m_f.zMagnitudeRewritten); // the page shows the complex plane
    const RyFunctionType kind = m_f.components.GetType();
    // Whether (x, y) lies on the compiled curve: on one of the explicit
    // branches the library solved it into, or where the traced relation's
    // sides are equal.
    const auto lies = [this, kind](QPointF p) {
        if (kind == FT_RELATION) {
            const double left = EvaluatePostfix(m_f.leftSideExec, p.x(), p.y(), 1, nullptr);
            const double right = EvaluatePostfix(m_f.rightSideExec, p.x(), p.y(), 1, nullptr);
            return near(left, right, 1e-9);
        }
        for (int i = 0; i < m_f.execArrays.size(); ++i) {
            if (kind == FT_CARTESIAN && near(valueOf(m_f, i, p.x()), p.y(), 1e-9))
                return true;
            if (kind == FT_INVERSE && near(valueOf(m_f, i, p.y()), p.x(), 1e-9))
                return true;
        }
        return false;
    };
    QVERIFY2(
        kind == FT_RELATION || kind == FT_CARTESIAN || kind == FT_INVERSE, qPrintable(QString::number(kind)));
    for (const QPointF& p : on)
        QVERIFY2(lies(p), qPrintable(pointText(p)));
    QVERIFY2(!lies(off), qPrintable(pointText(off)));
}

// A centre or radius written with roots, π, e, the page's constants,
// fractions or functions of numbers gives the set its decimal value gives:
// the same kind, the same branches at every x and the same side of the
// relation at every point.
void TestCompile::constantsInModuliOfZ_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("decimals");
    const auto d = [](double v) { return QString::number(v, 'g', 17); };
    const QString r2 = d(std::sqrt(2.0)), r3 = d(std::sqrt(3.0));
    const auto row = [](const char* typed, const QString& decimals) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << decimals;
    };
    // As a complex-variables text prints them.
    row("|z − (−1 − √2 i)| = 7/8", "|z − (−1 − " + r2 + " i)| = 0.875");
    row("|z − (−1 − √2 i)| ≤ 7/8", "|z − (−1 − " + r2 + " i)| ≤ 0.875");
    row("0 < |z − (2 + √3 i)| ≤ 1/2", "0 < |z − (2 + " + r3 + " i)| ≤ 0.5");
    row("|z + 1 + √2 i| = 7/8", "|z + 1 + " + r2 + " i| = 0.875");
    row("|z − √2| = 1", "|z − " + r2 + "| = 1");
    // Roots in the radius and in both circles of an annulus.
    row("|z − 1| > √2", "|z − 1| > " + r2);
    row("1 ≤ |z − √2 i| ≤ √5", "1 ≤ |z − " + r2 + " i| ≤ " + d(std::sqrt(5.0)));
    // Other constants: π and e, a page constant, a cube root, a function
    // of a number, a root of a negative number (2i), a factor of z.
    row("|z − π| = e", "|z − " + d(M_PI) + "| = " + d(M_E));
    row("|z − a i| < √3", "|z − 1.5 i| < " + r3);
    row("|z − ∛2| = 1", "|z − " + d(std::cbrt(2.0)) + "| = 1");
    row("|z − sin(π/6)| = ln 2", "|z − " + d(std::sin(M_PI / 6)) + "| = " + d(std::log(2.0)));
    row("|z − √(−4)| = 1", "|z − 2i| = 1");
    row("|2z − √2| ≤ 1", "|2z − " + r2 + "| ≤ 1");
    // Moduli among more of z.
    row("|z − √2| + |z + √2| = 4", "|z − " + r2 + "| + |z + " + r2 + "| = 4");
}

void TestCompile::constantsInModuliOfZ()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QString, decimals);
    RyConstantSet constants;
    constants.constant(QStringLiteral("a"))->setValue(1.5);
    m_plane.options.AngleSystem = AS_RADIANS;
    m_f.options.constantSet = &constants;
    compile(decimals);
    QVERIFY2(m_f.isValid, "the decimals are drawn");
    RyFunction5 book = m_f;
    compile(typed);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.zMagnitudeRewritten, book.zMagnitudeRewritten);
    QCOMPARE(int(m_f.components.GetType()), int(book.components.GetType()));
    QCOMPARE(m_f.execArrays.size(), book.execArrays.size());
    const auto same = [](double a, double b) {
        return a == b || (HasValue(a) && HasValue(b) && std::abs(a - b) <= 1e-9 * (1 + std::abs(b)));
    };
    for (int i = -12; i <= 12; ++i) {
        const double x = 0.3183 * i + 0.0271;
        for (int k = 0; k < book.execArrays.size(); ++k)
            QVERIFY2(same(valueOf(m_f, k, x), valueOf(book, k, x)),
                qPrintable(QStringLiteral("array %1 at %2").arg(k).arg(x)));
        for (int j = -12; j <= 12; ++j) {
            const RyPoint p(x, 0.2917 * j - 0.0133);
            QVERIFY2(same(m_f.RelationValue(p), book.RelationValue(p)), qPrintable(pointText(p.toQPointF())));
            for (const bool sense : { true, false })
                QVERIFY2(m_f.SatisfiesRelationNoEqual(p, sense) == book.SatisfiesRelationNoEqual(p, sense),
                    qPrintable(pointText(p.toQPointF())));
        }
    }
}

// Regions of z as printed, with a name taking its argument as a function
// does: the points where they hold and where they do not.
void TestCompile::regionsOfZ_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<QPointF>>("inside");
    QTest::addColumn<QVector<QPointF>>("outside");
    QTest::addColumn<int>("angles");
    const auto row
        = [](const char* typed, QVector<QPointF> inside, QVector<QPointF> outside, int angles = AS_RADIANS) {
              QTest::newRow(typed) << QString::fromUtf8(typed) << inside << outside << angles;
          };
    row("Im z < 0", { { 1, -1 }, { -3, -0.5 }, { 0, -2 } }, { { 1, 1 }, { -2, 0.25 } });
    row("Im(z) < 0", { { 1, -1 }, { -3, -0.5 }, { 0, -2 } }, { { 1, 1 }, { -2, 0.25 } });
    row("Re z > 1", { { 2, 0 }, { 1.5, -3 }, { 4, 2 } }, { { 0.5, 0 }, { -2, 5 } });
    row("Im z > Re z", { { 0, 1 }, { -2, -1 }, { 3, 4 } }, { { 1, 0 }, { -1, -2 } });
    row("0 < Arg z < π/4", { { 2, 1 }, { 5, 0.5 }, { 1, 0.9 } }, { { 1, 2 }, { -1, 0.1 }, { 1, -1 } });
    row("0 < Arg(z) < π/4", { { 2, 1 }, { 5, 0.5 }, { 1, 0.9 } }, { { 1, 2 }, { -1, 0.1 }, { 1, -1 } });
    row("0 < arg z < π/4", { { 2, 1 }, { 5, 0.5 }, { 1, 0.9 } }, { { 1, 2 }, { -1, 0.1 }, { 1, -1 } });
    // A modulus of the argument below a bound: the sector on both sides of
    // the positive x axis.
    row("|arg z| < π/4", { { 2, 1 }, { 2, -1 }, { 5, 0.5 } }, { { 1, 2 }, { 1, -2 }, { -1, 0.1 } });
    row("|arg(z)| ≤ π/4", { { 2, 1 }, { 2, -1 }, { 5, 0.5 } }, { { 1, 2 }, { 1, -2 }, { -1, 0.1 } });
    row("π/4 > |Arg z|", { { 2, 1 }, { 2, -1 }, { 5, 0.5 } }, { { 1, 2 }, { 1, -2 }, { -1, 0.1 } });
    // A range of arg is the sector it names, past ±π too: the points one of
    // whose arguments lies in it. Q1 .. Q4 stand for points of the quadrants.
    const QPointF q1(2, 1), q2(-1, 3), q3(-2, -0.5), q4(1, -2);
    const QPointF up(0, 2), left(-3, 0), down(0, -1), right(4, 0);
    row("0 < arg z < 3π/2", { q1, q2, q3, up, left }, { q4, { 3, -1 } });
    row("π/2 < arg z < 3π/2", { q2, q3, left }, { q1, q4, right });
    row("π < arg z < 2π", { q3, q4, down }, { q1, q2, up });
    row("3π/4 < arg z ≤ 5π/4", { { -2, 1 }, { -2, -1 }, left }, { q1, { -1, 2 }, { -1, -2 }, q4 });
    row("−3π/2 < arg z < 0", { q2, q3, q4, down, left }, { q1 });
    row("−π < arg z < −π/2", { q3 }, { q1, q2, q4, up, right });
    row("−π/2 < arg z < π/2", { q1, q4, right }, { q2, q3, left });
    row("2π < arg z < 5π/2", { q1 }, { q2, q3, q4, down, left });
    row("3π/2 > arg z > π/2", { q2, q3, left }, { q1, q4, right });
    row("0 < arg z < 270 on a page in degrees", { q1, q2, q3, up, left }, { q4, { 3, -1 } }, AS_DEGREES);
    row("−270 < arg z < −90 on a page in degrees", { q2, q3, left }, { q1, q4, right }, AS_DEGREES);
    // Arg is the principal argument, above −π and up to π: a range past
    // π is cut there.
    row("0 < Arg z < 3π/2", { q1, q2, up, left }, { q3, q4, down });
    row("π/2 < Arg z < 3π/2", { q2, left }, { q1, q3, q4, down, right });
    row("−3π/2 < Arg z < 0", { q3, q4, down }, { q1, q2, up, left });
    row("−π/2 < Arg z < π/2", { q1, q4, right }, { q2, q3, left });
    row("π < Arg z < 2π", {}, { q1, q2, q3, q4, up, down, right });
    // One bound alone reads the principal argument, as before.
    row("arg z > π/2", { q2 }, { q1, q3, q4, right, down });
    row("Arg z < 0", { q3, q4 }, { q1, q2, up });
}

void TestCompile::regionsOfZ()
{
    QFETCH(QString, typed);
    QFETCH(QVector<QPointF>, inside);
    QFETCH(QVector<QPointF>, outside);
    QFETCH(int, angles);
    m_plane.options.AngleSystem = RyAngleSystem(angles);
    compile(typed.section(QLatin1String(" on a page"), 0, 0));
    QVERIFY(m_f.isValid);
    for (const QPointF& p : inside)
        QVERIFY2(m_f.SatisfiesRelationNoEqual(RyPoint(p.x(), p.y()), true), qPrintable(pointText(p)));
    for (const QPointF& p : outside)
        QVERIFY2(!m_f.SatisfiesRelationNoEqual(RyPoint(p.x(), p.y()), true), qPrintable(pointText(p)));
}

void TestCompile::polarComplexLocus()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("z=2cis(30)");
    QCOMPARE(m_f.components.GetType(), FT_COMPLEXPOLAR);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.execArrays.size(), 5);
    QVERIFY(std::abs(valueOf(m_f, 1, 0, 0) - std::sqrt(3.0)) < 1e-9);
    QVERIFY(std::abs(valueOf(m_f, 2, 0, 0) - 1) < 1e-9);
}

void TestCompile::magnitudeOfZ()
{
    REQUIRE_ALGEBRA_PROGRAM();
    compile("|z-3|=2");
    QVERIFY(m_f.zMagnitudeRewritten);
    QCOMPARE(m_f.execArrays.size(), 2); // the two halves of the circle
    QVERIFY(near(valueOf(m_f, 0, 3), 2));
    QVERIFY(near(valueOf(m_f, 1, 3), -2));

    compile("abs(z)=2"); // a circle about 0 is polar
    QVERIFY(!m_f.zMagnitudeRewritten);
    QCOMPARE(m_f.components.GetType(), FT_POLAR);
}

void TestCompile::withoutAlgebraProgram()
{
    RyWithoutAlgebraProgram absent;
    // No compile waits for the missing program: one start is tried, it fails
    // at once, and every later call fails without a start, an exchange or a
    // wait for an answer.
    RyMathomaticSession& session = RyMathomaticSession::instance();
    const auto restorePause
        = qScopeGuard([&session] { session.setRestartPause(RyMathomaticSession::DefaultRestartPauseMs); });
    session.setRestartPause(600000); // far longer than the test runs
    const int startsBefore = session.startAttempts();
    const int exchangesBefore = session.exchanges();
    const int timeoutsBefore = session.timeouts();
    compile("x^2+y^2=1");
    QCOMPARE(m_f.components.GetType(), FT_RELATION);
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.leftSideExec.execs, postfix("x^(2)+y^(2)"));
    QCOMPARE(m_f.rightSideExec.execs, postfix("1"));

    // A quotient of two bracket groups needs no library; anything else does.
    compile("1/(x-2)");
    QCOMPARE(m_f.components.GetType(), FT_CARTESIAN);
    QCOMPARE(m_f.denominatorExec.execs, postfix("(x-2)", true));
    compile("y=x+1/(x-2)");
    QCOMPARE(m_f.denominatorExec.count(), 0);
    QVERIFY(m_f.isValid);

    compile("|z-3|=2");
    QVERIFY(!m_f.zMagnitudeRewritten);

    // Roots of a number need no library; a number only the library reads
    // is not drawn without it.
    compile("(z-1)^3=8i");
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.execArrays.size(), 5);
    compile("z=asin(2)");
    QVERIFY(!m_f.isValid);
    QVERIFY(m_f.execArrays.isEmpty());
    QVERIFY(session.startAttempts() - startsBefore <= 1);
    QCOMPARE(session.exchanges(), exchangesBefore);
    QCOMPARE(session.timeouts(), timeoutsBefore);
}

void TestCompile::missingProgramIsNotStartedAtEveryPaint()
{
    REQUIRE_ALGEBRA_PROGRAM();
    const QString relation = "x^2+y^2<9";
    // A paint with the program at hand: the relation is solved for y.
    RyFunction5 reference(&m_plane);
    reference.options.Entered = relation;
    reference.RegenerateExecs(false);
    QVERIFY(reference.hasPlusMinus);

    RyMathomaticSession& session = RyMathomaticSession::instance();
    const auto restorePause
        = qScopeGuard([&session] { session.setRestartPause(RyMathomaticSession::DefaultRestartPauseMs); });
    RyWithoutAlgebraProgram absent;
    session.setRestartPause(600000); // far longer than the test runs
    const int startsBefore = session.startAttempts();
    const int failuresBefore = session.transportFailures();
    compile(relation);
    QCOMPARE(session.startAttempts() - startsBefore, 1);
    QVERIFY(!m_f.hasPlusMinus); // left as typed

    // Each paint recompiles; none tries to start the program again, and
    // every refused call counts as a transport failure, so no compile and no
    // algebra answer of this time is kept.
    for (int paint = 0; paint < 50; ++paint)
        compile(relation);
    QCOMPARE(session.startAttempts() - startsBefore, 1);
    QVERIFY(session.transportFailures() - failuresBefore > 50);
    QVERIFY(!m_f.hasPlusMinus);

    // The program appears and the pause runs out: the next paint compiles in
    // full and draws the relation.
    absent.restoreSystemPath();
    session.setRestartPause(50);
    QTest::qWait(100);
    compile(relation);
    QCOMPARE(session.startAttempts() - startsBefore, 2);
    compareCompiles(m_f, reference);
    QVERIFY(m_f.hasPlusMinus);
    QVERIFY(near(valueOf(m_f, 0, 0), 3));
    QVERIFY(near(valueOf(m_f, 1, 0), -3));
    QVERIFY(m_f.SatisfiesRelationNoEqual(RyPoint(1, 1), true));
    QVERIFY(!m_f.SatisfiesRelationNoEqual(RyPoint(3, 1), true));
}

void TestCompile::randomEntries()
{
    // Any text compiles to a consistent state, and again to the same one.
    RyWithoutAlgebraProgram absent; // fast, and no text can keep the program busy
    for (const RandomEntry& entry : randomlyTypedEntries()) {
        const QString& typed = entry.typed;
        const bool in3D = entry.in3D;
        m_f.options.Entered = typed;
        // Compiled in full from the same starting point.
        RyFunction5 fresh(m_f);
        fresh.RegenerateExecs(in3D);
        m_f.RegenerateExecs(in3D);
        if (m_f.activeExec) {
            QVERIFY2(
                m_f.activeExecIndex >= 0 && m_f.activeExecIndex < m_f.execArrays.size(), qPrintable(typed));
            QCOMPARE(m_f.activeExec, &m_f.execArrays[m_f.activeExecIndex]);
        }
        if (m_f.isValid)
            QVERIFY2(!m_f.execArrays.isEmpty(), qPrintable(typed));

        m_f.RegenerateExecs(in3D);
        compareCompiles(m_f, fresh);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable("entry: " + typed));
    }
}

QTEST_MAIN(TestCompile)
#include "tst_compile.moc"
