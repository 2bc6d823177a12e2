/*
 * Exercises the passes that work on a relation as an infix instruction array: counting its signs,
 * adding a missing left side, renaming polar and parametric variables to x and y, dividing it into
 * sides, and writing cis out as cosine and sine. A text goes through raw() into an array, the pass
 * changes that array in place, and the result is compared as instructions or as the text the array
 * reports. The tests for the modulus of z work on plain text instead and go through CAS, the one
 * algebra object they share. Its cache is therefore cleared before each test.
 */
#include "AlgebraProgram.h"
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "function/ExecuteTextTokenizer.h"
#include "function/RelationsAndNotations.h"
#include "function/RyAlgebraSystem1.h"
#include "function/RyMathomaticSession.h"
#include "plot/RyPlane5.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The infix array of an execute text, as the compile tokenizes it.
RyExecArray raw(const QString& text)
{
    // The reading that the tokenizer returns is dropped, so a text that is read only in part still
    // gives its instructions. The row "z=2*(cis(30" depends on that.
    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(text), array);
    return array;
}

// Kind flags as letters, in the order of RyFunctionComponents (see
// tst_functionkinds): i p x y z c o t j s S X Y u.
QString flagLetters(const RyFunctionComponents& c)
{
    QString letters;
    // The order of this table is the order of the letters in the result. With cartesian, inverse
    // and polar set the string is "ipc", whichever was set first.
    const std::pair<bool, char> flags[] = { { c.inverse, 'i' }, { c.polar, 'p' }, { c.parametricX, 'x' },
        { c.parametricY, 'y' }, { c.parametricZ, 'z' }, { c.cartesian, 'c' }, { c.points, 'o' },
        { c.typed, 't' }, { c.complex, 'j' }, { c.slopeField, 's' }, { c.surface, 'S' }, { c.surfaceX, 'X' },
        { c.surfaceY, 'Y' }, { c.unclassified, 'u' } };
    for (const auto& flag : flags)
        if (flag.first)
            letters += QLatin1Char(flag.second);
    return letters;
}

} // namespace

class TestRelations : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so an answer
    // cached by one row cannot serve the next.
    void init() { CAS.clearCache(); }

    void countRelations_data();
    void countRelations();
    void addRelationship_data();
    void addRelationship();
    void convertToCartesian_data();
    void convertToCartesian();
    void convertToCartesianOnlySetsFlags();

    void sidesOfARelation();
    void sidesDivideAtTheLastSign();
    void sidesWithoutRelation();
    void resetRelationship();

    void cisInDegreesAndRadians();
    void cisModulus_data();
    void cisModulus();
    void cisThatCannotBeConverted();

    void zMagnitude_data();
    void zMagnitude();
    void zMagnitudeLeftAlone_data();
    void zMagnitudeLeftAlone();
    void zMagnitudeWithoutProgram();
};

void TestRelations::countRelations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("expression") << "x^(2)+1" << 0;
    QTest::newRow("equation") << "y=x" << 1;
    QTest::newRow("chain") << "a<x<b" << 2;
    // Five different signs in one chain count as five; the chain need not make sense as a
    // relation.
    QTest::newRow("every sign") << "a=b>c≥d<e≤f" << 5;
    QTest::newRow("not equal is no relation here") << "x≠1" << 0;
}

void TestRelations::countRelations()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(CountRelationSigns(raw(text)), count);
}

// The left side follows from the variables in the text: x alone or no variable gives y=, y alone
// gives x=, an angle gives r=, r gives q=, and i or cis gives z=. Mixtures that fit no single form
// stay as they are. θ is reported as q and φ as h.
void TestRelations::addRelationship_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("constant") << "3"
                              << "y=3";
    QTest::newRow("x alone") << "(sin(x))"
                             << "y=(sin(x))";
    QTest::newRow("y alone") << "y^(2)"
                             << "x=y^(2)";
    QTest::newRow("theta") << "(sin(θ))"
                           << "r=(sin(q))";
    QTest::newRow("phi") << "φ*2"
                         << "r=h*2";
    QTest::newRow("r") << "r^(2)"
                       << "q=r^(2)";
    // φ beside r does not stop the θ= form, while θ beside r does, two rows groups further down.
    QTest::newRow("r with phi") << "r*φ"
                                << "q=r*h";
    QTest::newRow("imaginary unit") << "2+3*i"
                                    << "z=2+3*i";
    QTest::newRow("cis") << "2*(cis(30))"
                         << "z=2*(cis(30))";
    // Neither a nor t decides the left side, so the text is treated like a constant and gets y=.
    QTest::newRow("t and constants are not counted") << "a*t"
                                                     << "y=a*t";
    QTest::newRow("x and y: nothing") << "x*y"
                                      << "x*y";
    // The left side for r would be θ itself, which would then stand on both sides of the relation.
    QTest::newRow("r and theta: nothing") << "r*(sin(θ))"
                                          << "r*(sin(q))";
    QTest::newRow("x with i: nothing") << "x+i"
                                       << "x+i";
    // Either i or cis alone leads to z=, but the two together leave the text without a left side.
    QTest::newRow("cis with i: nothing") << "(cis(30))+i"
                                         << "(cis(30))+i";
    QTest::newRow("has a relation") << "y=x^(2)"
                                    << "y=x^(2)";
    QTest::newRow("has an inequality") << "x<3"
                                       << "x<3";
}

void TestRelations::addRelationship()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    RyExecArray array = raw(text);
    AddRelationship(array);
    QCOMPARE(array.GetExecuteString(), result);
    // The inserted instructions carry no number.
    for (const RyExec& exec : qAsConst(array.execs))
        if (exec.op != OP_NUMBER)
            QCOMPARE(exec.value, 0.0);
}

// The array is rewritten in place, flags record what the relation was before its variables were
// renamed, and the return value is the kind. The letters in the flags column may come in any
// order, since the test sorts them.
void TestRelations::convertToCartesian_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("kind");
    // r becomes y and θ becomes x, so a polar curve takes the form of y as a function of x. The p
    // flag is then what still tells it from a cartesian one.
    QTest::newRow("polar") << "r=2*(sin(θ))" << false << "y=2*(sin(x))"
                           << "p" << int(FT_NONE);
    QTest::newRow("polar, z may stand") << "r=z*θ" << false << "y=z*x"
                                        << "p" << int(FT_NONE);
    // With both angles present there are two free variables: θ becomes x, φ becomes y and r
    // becomes z.
    QTest::newRow("polar surface") << "r=θ+φ" << false << "z=x+y"
                                   << "tSp" << int(FT_POLARSURFACE);
    // The coordinate on the left turns into y and the parameter t into x, so this row and the next
    // end in the same form. The x or y flag keeps the two apart.
    QTest::newRow("parametric x") << "x=(cos(t))" << false << "y=(cos(x))"
                                  << "xt" << int(FT_UNCLASSIFIED);
    QTest::newRow("parametric y") << "y=(sin(t))" << false << "y=(sin(x))"
                                  << "yt" << int(FT_UNCLASSIFIED);
    QTest::newRow("parametric z") << "z=t" << false << "y=x"
                                  << "zt" << int(FT_RELATION);
    QTest::newRow("surface") << "z=x*y" << false << "z=x*y"
                             << "tS" << int(FT_SURFACE);
    // This row and the next have the same text. in3D alone decides whether z=3 stays a surface or
    // becomes y=3 with the complex flag.
    QTest::newRow("z on a 3D page") << "z=3" << true << "z=3"
                                    << "tS" << int(FT_SURFACE);
    QTest::newRow("z on a plane page") << "z=3" << false << "y=3"
                                       << "tj" << int(FT_COMPLEX);
    QTest::newRow("cis locus") << "z=2*(cis(θ))" << false << "z=2*(cis(x))"
                               << "p" << int(FT_NONE);
    // A fixed angle gives one complex value, so z turns into y; the locus above, with θ as its
    // variable, keeps z and has θ renamed to x.
    QTest::newRow("cis without angle variable") << "z=2*(cis(30))" << false << "y=2*(cis(30))"
                                                << "pjt" << int(FT_COMPLEXPOLAR);
    QTest::newRow("relation in x and y") << "x^(2)+y^(2)=4" << false << "x^(2)+y^(2)=4"
                                         << "" << int(FT_NONE);
    // r together with x fits neither the polar nor the cartesian form. The text stays untouched
    // and the u flag reports it.
    QTest::newRow("x with r") << "r=x" << false << "r=x"
                              << "tu" << int(FT_UNCLASSIFIED);
    QTest::newRow("no variable") << "3=3" << false << "3=3"
                                 << "tu" << int(FT_UNCLASSIFIED);
}

void TestRelations::convertToCartesian()
{
    QFETCH(QString, text);
    QFETCH(bool, in3D);
    QFETCH(QString, result);
    QFETCH(QString, flags);
    QFETCH(int, kind);
    RyFunctionComponents components;
    RyExecArray array = raw(text);
    QCOMPARE(int(ConvertToCartesianForProcessing(array, components, in3D)), kind);
    // θ reads back as "q".
    result.replace(QChar(0x03B8), QLatin1Char('q'));
    QCOMPARE(array.GetExecuteString(), result);
    QString expectedFlags;
    // Puts the letters of the row into the order that flagLetters() uses, so "tSp" becomes "ptS".
    // A letter missing from this string would drop out of the expectation without notice.
    for (QChar letter : QStringLiteral("ipxyzcotjsSXYu"))
        if (flags.contains(letter))
            expectedFlags += letter;
    QCOMPARE(flagLetters(components), expectedFlags);
}

void TestRelations::convertToCartesianOnlySetsFlags()
{
    RyFunctionComponents flags;
    // Two flags are set beforehand to show that the conversion adds to the components and clears
    // nothing: polar joins them and the result is "ipc". A caller that reuses the components has
    // to reset them itself.
    flags.cartesian = true;
    flags.inverse = true;
    RyExecArray array = raw("r=2*(sin(θ))");
    ConvertToCartesianForProcessing(array, flags, false);
    QCOMPARE(flagLetters(flags), QString("ipc"));
    QCOMPARE(flags.GetType(), FT_NONE); // `typed` is the classifier's to set
}

void TestRelations::sidesOfARelation()
{
    // Starts as another sign than the one in the text, so OP_LESS below can only come from the
    // call.
    RyOpCode relation = OP_EQUAL;
    RyExecArray leftSide, rightSide;
    RyExecArray array = raw("y<x^(2)");
    QString left, right;
    RemoveRelationshipandLoadSideExecs(array, relation, leftSide, rightSide, left, right);
    QCOMPARE(relation, OP_LESS);
    // The array keeps its two sides but now holds an equals sign; the sign that was there survives
    // only in relation.
    QCOMPARE(array.GetExecuteString(), QString("y=x^(2)"));
    QCOMPARE(left, QString("y"));
    QCOMPARE(right, QString("x^(2)"));
    // The side arrays hold the compiled form of each side, not a slice of the infix array, hence
    // the comparison with compiledExpression().
    QCOMPARE(leftSide.execs, compiledExpression("y").execs);
    QCOMPARE(rightSide.execs, compiledExpression("x^(2)").execs);
}

// With two signs the last one is reported and marks the division. Both are replaced by an equals
// sign, so "a<x≥b" gives the left side "a=x", and the < is reported nowhere.
void TestRelations::sidesDivideAtTheLastSign()
{
    RyOpCode relation = OP_EQUAL;
    RyExecArray leftSide, rightSide;
    RyExecArray array = raw("a<x≥b");
    QString left, right;
    RemoveRelationshipandLoadSideExecs(array, relation, leftSide, rightSide, left, right);
    QCOMPARE(relation, OP_GREATEREQUAL);
    QCOMPARE(array.GetExecuteString(), QString("a=x=b"));
    QCOMPARE(left, QString("a=x"));
    QCOMPARE(right, QString("b"));
}

void TestRelations::sidesWithoutRelation()
{
    // Without a sign in the text this value is left as the caller set it, so it tells nothing
    // about whether a relation was found.
    RyOpCode relation = OP_GREATER;
    RyExecArray leftSide = raw("1"), rightSide;
    RyExecArray array = raw("x^(2)");
    // Old content in the left text and the left array shows that both are emptied; the whole
    // expression goes to the right side.
    QString left = "kept", right;
    RemoveRelationshipandLoadSideExecs(array, relation, leftSide, rightSide, left, right);
    QCOMPARE(relation, OP_GREATER);
    QVERIFY(left.isEmpty());
    QCOMPARE(leftSide.count(), 0);
    QCOMPARE(right, QString("x^(2)"));
    QCOMPARE(rightSide.execs, compiledExpression("x^(2)").execs);
    QCOMPARE(array.GetExecuteString(), QString("x^(2)"));
}

void TestRelations::resetRelationship()
{
    RyOpCode relation = OP_EQUAL;
    RyExecArray leftSide, rightSide;
    RyExecArray array = raw("y≤x^(2)");
    QString left, right;
    RemoveRelationshipandLoadSideExecs(array, relation, leftSide, rightSide, left, right);
    QCOMPARE(array.GetExecuteString(), QString("y=x^(2)"));
    // Undoes the replacement made by the split, using the sign saved in relation. The comparison
    // is with a fresh reading of the original text, instruction by instruction.
    ResetRelationship(array, relation);
    QCOMPARE(array.execs, raw("y≤x^(2)").execs);
}

void TestRelations::cisInDegreesAndRadians()
{
    RyPlane5 plane;
    for (int system : { int(AS_DEGREES), int(AS_RADIANS), int(AS_GRADS) }) {
        plane.options.AngleSystem = system;
        RyExecArray array = raw("3*(cis(90))");
        ConvertCisToCartesian(array, AngleFactorOf(&plane), nullptr);
        // The conversion is the number of units in one radian. In degrees 90 becomes about 1.5708,
        // in grads about 1.4137, and in radians it stays 90.
        const double radians = 90 / AngleSystemConversion(RyAngleSystem(system));
        // The modulus 3 is repeated in both terms. The ones at positions 3 and 7 only hold the
        // places of the cosine and the sine, counting the opening bracket as position 0.
        RyExecArray expected = raw("(3*1+3*1*i)");
        expected.execs[3].value = std::cos(radians);
        expected.execs[7].value = std::sin(radians);
        QCOMPARE(array.execs, expected.execs);
    }
    // In degrees the sine of a right angle is 1 (up to the unit's ten digits).
    plane.options.AngleSystem = AS_DEGREES;
    RyExecArray array = raw("3*(cis(90))");
    ConvertCisToCartesian(array, AngleFactorOf(&plane), nullptr);
    // The sine is flat at a right angle, so a small error in the unit hardly shows: an angle off
    // by 1e-9 lowers the sine by about 5e-19, far below this tolerance.
    QVERIFY(std::abs(array.execs[7].value - 1) < 1e-12);
}

void TestRelations::cisModulus_data()
{
    // The converted text with the cosine and sine of the angle written c
    // and s. A factor that does not stand alone before the call stays where
    // it is and the modulus is 1.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("number") << "z=2*(cis(60))"
                            << "z=(2*c+2*s*i)";
    QTest::newRow("alone") << "z=(cis(60))"
                           << "z=(1*c+1*s*i)";
    // The whole run of constants before the call is taken as the modulus, divisor included, and is
    // written into both terms.
    QTest::newRow("product of constants") << "z=2*a/3*(cis(60))"
                                          << "z=(2*a/3*c+2*a/3*s*i)";
    QTest::newRow("pi is no modulus") << "z=π*(cis(60))"
                                      << "z=pi*(1*c+1*s*i)";
    // The modulus reaches back as far as pi and stops there, so the 2 moves into the brackets and
    // pi stays outside.
    QTest::newRow("factor after pi") << "z=π*2*(cis(60))"
                                     << "z=pi*(2*c+2*s*i)";
    // Taking the 2 as modulus would leave pi divided by the whole bracket instead of multiplied by
    // it.
    QTest::newRow("divisor stays") << "z=π/2*(cis(60))"
                                   << "z=pi/2*(1*c+1*s*i)";
    // The 2 belongs to the power. Moved into the brackets, it would make the whole converted call
    // the exponent of 3.
    QTest::newRow("exponent stays") << "z=3^2*(cis(60))"
                                    << "z=3^2*(1*c+1*s*i)";
    // The brackets around the result are needed here: without them the minus would apply to the
    // cosine term alone.
    QTest::newRow("after a difference") << "z=1-2*(cis(60))"
                                        << "z=1-(2*c+2*s*i)";
    // Each call gets its own modulus; the second has no factor before it and gets 1.
    QTest::newRow("two calls") << "z=2*(cis(60))+(cis(60))"
                               << "z=(2*c+2*s*i)+(1*c+1*s*i)";
    QTest::newRow("call without outer brackets") << "z=2*cis(60)"
                                                 << "z=2*(1*c+1*s*i)";
}

void TestRelations::cisModulus()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    RyExecArray array = raw(text);
    // A default angle factor leaves the angle in radians, so 60 means 60 radians, with a cosine of
    // about -0.952 and a sine of about -0.305. No other number in the rows equals either value.
    ConvertCisToCartesian(array, RyAngleFactor(), nullptr); // radians
    QString written;
    for (const RyExec& exec : qAsConst(array.execs)) {
        // An exact comparison is enough, because the expected value comes from the same function
        // with the same argument.
        if (exec.op == OP_NUMBER && exec.value == std::cos(60.0))
            written += QLatin1Char('c');
        else if (exec.op == OP_NUMBER && exec.value == std::sin(60.0))
            written += QLatin1Char('s');
        else
            written += exec.ReportOp();
    }
    QCOMPARE(written, result);
}

void TestRelations::cisThatCannotBeConverted()
{
    // No bracket after the name, a bracket never closed, an angle with no
    // value: each stays, and a later call is still converted.
    for (const QString& text :
        { QStringLiteral("cis"), QStringLiteral("z=2*(cis(30"), QStringLiteral("z=(cis(1/0))") }) {
        RyExecArray array = raw(text);
        // The copy keeps the old instructions: QVector shares its data until one side is changed,
        // and the conversion then detaches the array.
        const QVector<RyExec> before = array.execs;
        ConvertCisToCartesian(array, RyAngleFactor(), nullptr);
        QCOMPARE(array.execs, before);
    }
    // The angle 1/0 has no value and its call stays, while the second call has angle 0, cosine 1
    // and sine 0, which gives 1*1+1*0*i.
    RyExecArray array = raw("z=(cis(1/0))+(cis(0))");
    ConvertCisToCartesian(array, RyAngleFactor(), nullptr);
    QCOMPARE(array.GetExecuteString(), raw("z=(cis(1/0))+(1*1+1*0*i)").GetExecuteString());
}

// Both sides are squared, which removes the root in the modulus. The centre is split into its real
// part, taken from x, and its imaginary part, taken from y.
void TestRelations::zMagnitude_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // The execute form brackets the call; the brackets go.
    QTest::newRow("circle") << "(abs(z-3))=2"
                            << "(x-(3))^(2)+(y-(0))^(2)=4";
    // z+i is z minus the centre -i, so the real part is 0 and the imaginary part is -1, written as
    // -1*1. The sides keep their places and 4 becomes 16.
    QTest::newRow("on the right") << "4=(abs(z+i))"
                                  << "16=(x-(0))^(2)+(y-(-1*1))^(2)";
    // Squaring keeps the direction of the sign here, as neither side is negative.
    QTest::newRow("inequality") << "(abs(z-1))<2"
                                << "(x-(1))^(2)+(y-(0))^(2)<4";
    QTest::newRow("pi goes and comes back") << "(abs(z-π))=1"
                                            << "(x-(π))^(2)+(y-(0))^(2)=1";
    QTest::newRow("e comes back") << "(abs(z-e))=1"
                                  << "(x-(e))^(2)+(y-(0))^(2)=1";
    // The square of 0.001 is written as a fraction and so stays exact.
    QTest::newRow("small radius") << "(abs(z-1))=0.001"
                                  << "(x-(1))^(2)+(y-(0))^(2)=1/1000000";
}

void TestRelations::zMagnitude()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, text);
    QFETCH(QString, result);
    const bool rewritten = ReplaceZMagnitude(CAS, text);
    // The text is compared before the return value, so a failing row shows what the text became
    // and not just a false.
    QCOMPARE(text, result);
    QVERIFY(rewritten);
}

void TestRelations::zMagnitudeLeftAlone_data()
{
    // In each of these rows the call must return false and leave the text exactly as it was.
    QTest::addColumn<QString>("text");
    QTest::newRow("no magnitude") << "y=x^(2)";
    QTest::newRow("magnitude of x") << "(abs(x-1))=2";
    // The factor would have to be squared along with the magnitude, giving 4 times the sum of
    // squares; such a side is left alone.
    QTest::newRow("not alone on its side") << "2*(abs(z-1))=2";
    QTest::newRow("no relation") << "(abs(z-1))";
    QTest::newRow("unmatched") << "(abs(z-1=2";
}

void TestRelations::zMagnitudeLeftAlone()
{
    QFETCH(QString, text);
    QString changed = text;
    const bool rewritten = ReplaceZMagnitude(CAS, changed);
    QCOMPARE(changed, text);
    QVERIFY(!rewritten);
}

void TestRelations::zMagnitudeWithoutProgram()
{
    // The absence lasts as long as this object lives, so it has to be a named variable that
    // outlasts the call below.
    RyWithoutAlgebraProgram absent;
    QString text = "(abs(z-3))=2";
    // Without the program the rewrite fails at once, as a failed start: it
    // never waits out the time limit of an exchange.
    const int timeoutsBefore = RyMathomaticSession::instance().timeouts();
    const bool rewritten = ReplaceZMagnitude(CAS, text);
    QCOMPARE(text, QString("(abs(z-3))=2"));
    QVERIFY(!rewritten);
    QCOMPARE(RyMathomaticSession::instance().timeouts(), timeoutsBefore);
}

// Qt Test supplies main() without a GUI. The moc output is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRelations)
#include "tst_relations.moc"
