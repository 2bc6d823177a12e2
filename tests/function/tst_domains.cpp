/*
 * Checks how the bounds, end marks, variable and excluded value of a domain are read from text,
 * first on their own and then as part of entire entries. The narrow tests call String2Domain,
 * which returns the domain and also stores it in f.domain, or use the extraction functions and the
 * number line directly. The entry tests compile with RegenerateExecs and then compare f.domain and
 * computed points. The kind of function, the plane's angle unit and the constants have to be set
 * before a text is read, because default bounds and bound values depend on them.
 */
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/RyFunction5.h"
#include "function/RyNumberLine1.h"
#include "plot/RyPlane5.h"

#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

class TestDomains : public QObject
{
    Q_OBJECT
private slots:
    void restriction_data();
    void restriction();
    void pointKeepsItsOrder();
    void boundsReadConstantsAndAngles();
    void defaultsOfTheKinds_data();
    void defaultsOfTheKinds();
    void restrictedPolarAndParametricHaveNoEndMarks();
    void instructionQueries();
    void numberLine_data();
    void numberLine();
    void domainOfAnEntry_data();
    void domainOfAnEntry();
    void conditionsJoinedByCommas_data();
    void conditionsJoinedByCommas();
    void domainsAsPrinted_data();
    void domainsAsPrinted();
};

// The end codes can be read off the rows: 6 is a bound that belongs to the domain ("[" or "<="), 7
// one that does not ("(" or "<"), 2 a brace, 0 no mark, and 1 a side left without restriction. The
// variable column holds 0 where the text names none.
void TestDomains::restriction_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("low");
    QTest::addColumn<QString>("lowText");
    QTest::addColumn<int>("lowEnd");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("highText");
    QTest::addColumn<int>("highEnd");
    QTest::addColumn<int>("variable");
    QTest::addColumn<QString>("excluded"); // empty: none

    // The expected texts go through the same formatter, RyC, as the expected texts elsewhere, so
    // the rows stay right if UnrestrictedReach is changed.
    const double lowDefault = -RyFunction5::UnrestrictedReach, highDefault = RyFunction5::UnrestrictedReach;
    const QString lowDefaultText = RyC(lowDefault, -1), highDefaultText = RyC(highDefault, -1);
    QTest::newRow("no restriction") << "" << true << lowDefault << lowDefaultText << 1 << highDefault
                                    << highDefaultText << 1 << 0 << "";
    QTest::newRow("closed and open") << "[-2, 3)" << true << -2.0 << "-2" << 6 << 3.0 << "3" << 7 << 0 << "";
    QTest::newRow("decimal bounds") << "(-1.5, 0.25]" << true << -1.5 << ryLocalised("-1.5") << 7 << 0.25
                                    << ryLocalised("0.25") << 6 << 0 << "";
    QTest::newRow("braces") << "{0, 1}" << true << 0.0 << "0" << 2 << 1.0 << "1" << 2 << 0 << "";
    QTest::newRow("angle brackets") << "<0, 1>" << true << 0.0 << "0" << 0 << 1.0 << "1" << 0 << 0 << "";
    // When the bounds are swapped, their texts and marks move with them: the ")" that stood beside
    // -2 becomes the low end's 7, and the "[" beside 5 the high end's 6.
    QTest::newRow("reversed interval is ordered") << "[5, -2)" << true << -2.0 << "-2" << 7 << 5.0 << "5" << 6
                                                  << 0 << "";
    QTest::newRow("fraction bound") << "[1/2, 3]" << true << 0.5 << ryLocalised("0.5") << 6 << 3.0 << "3" << 6
                                    << 0 << "";
    // The marks of an interval are its own first and last characters: a
    // bracket of a bound is none where the interval is never closed.
    QTest::newRow("never closed") << "[-2, 3" << true << -2.0 << "-2" << 6 << 3.0 << "3" << 0 << 0 << "";
    QTest::newRow("never closed, bound in brackets") << "[0, sqrt(4)" << true << 0.0 << "0" << 6 << 2.0 << "2"
                                                     << 0 << 0 << "";
    // 3/4! is 3/24 = 0.125. The last ")" closes the factorial's bracket, so the high end gets no
    // mark.
    QTest::newRow("never closed, bound a quotient") << "(0, (3)/(4!)" << true << 0.0 << "0" << 7 << 0.125
                                                    << ryLocalised("0.125") << 0 << 0 << "";
    // An invalid result is still filled as far as it could be read: the low side keeps its default
    // value but has the mark of its bracket, and the high side is complete. Callers have to look
    // at valid first.
    QTest::newRow("missing bound") << "[, 3]" << false << lowDefault << lowDefaultText << 6 << 3.0 << "3" << 6
                                   << 0 << "";
    // A bound that can be read but has no real value is treated like a missing one.
    QTest::newRow("undefined bound") << "[sqrt(-1), 3]" << false << lowDefault << lowDefaultText << 6 << 3.0
                                     << "3" << 6 << 0 << "";
    QTest::newRow("chain, less") << "-2 < x <= 3" << true << -2.0 << "-2" << 7 << 3.0 << "3" << 6 << 1 << "";
    QTest::newRow("chain, greater") << "3 >= x > -2" << true << -2.0 << "-2" << 7 << 3.0 << "3" << 6 << 1 << "";
    // Unlike an interval in brackets, a chain is not put in order: 5 < x < 2 holds for no value,
    // so it is invalid, with both bounds left as read.
    QTest::newRow("reversed chain") << "5 < x < 2" << false << 5.0 << "5" << 7 << 2.0 << "2" << 7 << 1 << "";
    // The two relations point in different directions, so neither is taken over and both sides
    // keep their defaults. The variable is recorded all the same.
    QTest::newRow("mixed chain") << "1 < x > 0" << false << lowDefault << lowDefaultText << 1 << highDefault
                                 << highDefaultText << 1 << 1 << "";
    QTest::newRow("upper bound") << "x <= 4" << true << lowDefault << lowDefaultText << 1 << 4.0 << "4" << 6
                                 << 1 << "";
    QTest::newRow("lower bound") << "x > 1/4" << true << 0.25 << ryLocalised("0.25") << 7 << highDefault
                                 << highDefaultText << 1 << 1 << "";
    QTest::newRow("variable on the right") << "2 < t" << true << 2.0 << "2" << 7 << highDefault
                                           << highDefaultText << 1 << int(OP_T) << "";
    QTest::newRow("bound on the left") << "4 >= x" << true << lowDefault << lowDefaultText << 1 << 4.0 << "4"
                                       << 6 << 1 << "";
    // An excluded value restricts neither side. Both bounds stay at the default, and the 0 is kept
    // apart from them.
    QTest::newRow("excluded value") << QString::fromUtf8("x ≠ 0") << true << lowDefault << lowDefaultText << 1
                                    << highDefault << highDefaultText << 1 << 1 << "0";
    // 14 is the answer of IdentifyVariable for more than one variable, as instructionQueries
    // checks below.
    QTest::newRow("two variables") << "x < y" << false << lowDefault << lowDefaultText << 1 << highDefault
                                   << highDefaultText << 1 << 14 << "";
    // The variable has to stand alone on its side of the relation. Neither a sum with x nor the 2x
    // further down is solved for x.
    QTest::newRow("variable twice") << "x + x > 1" << false << lowDefault << lowDefaultText << 1 << highDefault
                                    << highDefaultText << 1 << 1 << "";
    QTest::newRow("equation is no domain") << "x = 3" << false << lowDefault << lowDefaultText << 1
                                           << highDefault << highDefaultText << 1 << 1 << "";
    QTest::newRow("nothing on the right") << "x >" << false << lowDefault << lowDefaultText << 1 << highDefault
                                          << highDefaultText << 1 << 1 << "";
    QTest::newRow("expression, not the variable") << "2x > 1" << false << lowDefault << lowDefaultText << 1
                                                  << highDefault << highDefaultText << 1 << 1 << "";
    // Two relations are the most a chain may have. With a third nothing is read, although the
    // first two would make a valid chain.
    QTest::newRow("three relations") << "0 < x < 1 < 2" << false << lowDefault << lowDefaultText << 1
                                     << highDefault << highDefaultText << 1 << 1 << "";
    // clang-format on
}

// The kind is set to cartesian because an unrestricted side takes its default from the kind. Every
// field is compared for invalid rows as well, so this table also pins what is left behind after a
// failure.
void TestDomains::restriction()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, low);
    QFETCH(QString, lowText);
    QFETCH(int, lowEnd);
    QFETCH(double, high);
    QFETCH(QString, highText);
    QFETCH(int, highEnd);
    QFETCH(int, variable);
    QFETCH(QString, excluded);
    RyPlane5 plane;
    RyFunction5 f(&plane);
    f.components.SetType(FT_CARTESIAN, true);
    const RyFunctionDomain d = f.String2Domain(typedInLocale(text));
    // Later steps read the domain from the function rather than from the return value, so the two
    // have to agree.
    QCOMPARE(f.domain, d);
    QCOMPARE(d.valid, valid);
    QCOMPARE(d.low, low);
    QCOMPARE(d.lowText, lowText);
    QCOMPARE(d.lowEnd, lowEnd);
    QCOMPARE(d.high, high);
    QCOMPARE(d.highText, highText);
    QCOMPARE(d.highEnd, highEnd);
    QCOMPARE(d.variable, variable);
    // An empty cell means that no value is excluded. excludedValue is compared only when the flag
    // is set, since without it the number has no meaning.
    QCOMPARE(d.hasExcludedValue, !excluded.isEmpty());
    if (d.hasExcludedValue)
        QCOMPARE(d.excludedValue, excluded.toDouble());
}

// A pair of coordinates has the same form as an interval but must not be sorted. With false as the
// last argument (5, -2) stays 5 and -2, where String2Domain would turn it into -2 and 5.
void TestDomains::pointKeepsItsOrder()
{
    RyExecArray raw;
    const QString text = typedInLocale(QStringLiteral("(5, -2)"));
    // The instructions come from the execute form, with the minus sign expanded, while the marks
    // belong to the text as typed. If the text were not read whole, the checks below would say
    // nothing, hence the QVERIFY.
    QVERIFY(String2RawExec(RyExecuteText::written(typedInLocale(QStringLiteral("(5,-1*2)"))), raw).whole);
    RyFunctionDomain point;
    point.ExtractDomain(text, raw, nullptr, nullptr, false);
    QVERIFY(point.valid);
    QCOMPARE(point.low, 5.0);
    QCOMPARE(point.high, -2.0);
    QCOMPARE(point.lowText, QStringLiteral("5"));
    QCOMPARE(point.highText, QStringLiteral("-2"));

    // Without brackets and comma the interval reader changes nothing.
    RyFunctionDomain untouched;
    QVERIFY(String2RawExec(RyExecuteText::written(QStringLiteral("5")), raw).whole);
    untouched.TestForBracketDomain(QStringLiteral("5"), raw, nullptr, nullptr, true);
    // Equality with a freshly built domain covers all the compared fields at once, so a partial
    // write would show.
    QCOMPARE(untouched, RyFunctionDomain());
}

void TestDomains::boundsReadConstantsAndAngles()
{
    // Declared before the function that points to it, so it is destroyed after it.
    RyConstantSet constants;
    constants.constant(QStringLiteral("a"))->setValue(3);
    RyPlane5 plane;
    RyFunction5 f(&plane);
    f.options.constantSet = &constants;
    f.components.SetType(FT_CARTESIAN, true);

    RyFunctionDomain d = f.String2Domain(typedInLocale(QStringLiteral("[-a, 2a]")));
    QVERIFY(d.valid);
    // With a = 3, -a gives -3 and 2a gives 6.
    QCOMPARE(d.low, -3.0);
    QCOMPARE(d.high, 6.0);

    // sin(90) is 1 in degrees, hence 10. In radians the bound would be about 8.94.
    d = f.String2Domain(QStringLiteral("x < 10sin(90)"));
    QCOMPARE(d.high, 10.0); // degrees, the plane's unit
    // The unit is changed on the plane while the function stays the same, and the next reading has
    // to work with the new unit.
    plane.options.AngleSystem = AS_RADIANS;
    d = f.String2Domain(typedInLocale(QStringLiteral("[0, 2pi]")));
    QCOMPARE(d.high, 2 * RyPi);
    // A typed 2pi is evaluated and its text is the formatted number, whereas the default range of
    // a polar curve in radians carries the text "2pi".
    QCOMPARE(d.highText, RyC(2 * RyPi, -1));
}

// Without a typed domain the kind decides. Cartesian functions and relations are unrestricted with
// mark 1 at both ends. Polar curves run over a full turn in the plane's unit. Parametric ones run
// from 0 to 20, or over a full turn when they use trigonometry, so that a circle closes.
void TestDomains::defaultsOfTheKinds_data()
{
    // clang-format off
    QTest::addColumn<QString>("flags"); // p polar, i inverse, x y z parametric, c cartesian, r a relation
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<bool>("usesTrig");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("highText");
    QTest::addColumn<int>("ends");
    QTest::newRow("cartesian") << "c" << int(AS_DEGREES) << false << -RyFunction5::UnrestrictedReach << RyFunction5::UnrestrictedReach
                                    << RyC(RyFunction5::UnrestrictedReach, -1) << 1;
    // The letter r sets none of the flags read in the test: here a relation is the case in which
    // all of them are false.
    QTest::newRow("relation") << "r" << int(AS_DEGREES) << false << -RyFunction5::UnrestrictedReach << RyFunction5::UnrestrictedReach
                                    << RyC(RyFunction5::UnrestrictedReach, -1) << 1;
    QTest::newRow("polar, degrees") << "pc" << int(AS_DEGREES) << false << 0.0 << 360.0 << "360" << 0;
    // The default turn is the rounded 6.2832 and not 2 * RyPi. QCOMPARE tells the two apart, so
    // the literal must match the one in use.
    QTest::newRow("polar, radians") << "pc" << int(AS_RADIANS) << false << 0.0 << 6.2832 << "2pi" << 0;
    QTest::newRow("polar, grads") << "pc" << int(AS_GRADS) << false << 0.0 << 400.0 << "400" << 0;
    // The full turn does not apply to the inverse form, whose variable is the radius. It gets 0 to
    // 10.
    QTest::newRow("inverse polar") << "pci" << int(AS_RADIANS) << false << 0.0 << 10.0 << "10" << 0;
    QTest::newRow("parametric") << "xyc" << int(AS_DEGREES) << false << 0.0 << 20.0 << "20" << 0;
    QTest::newRow("parametric with trigonometry")
        << "xyc" << int(AS_DEGREES) << true << 0.0 << 360.0 << "360" << 0;
    QTest::newRow("3D parametric with trigonometry")
        << "xyz" << int(AS_RADIANS) << true << 0.0 << 6.2832 << "2pi" << 0;
    // clang-format on
}

// The flags are set one by one rather than through SetType, so that each row states exactly which
// of them lead to its default.
void TestDomains::defaultsOfTheKinds()
{
    QFETCH(QString, flags);
    QFETCH(int, angleSystem);
    QFETCH(bool, usesTrig);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, highText);
    QFETCH(int, ends);
    RyPlane5 plane;
    plane.options.AngleSystem = angleSystem;
    RyFunction5 f(&plane);
    RyFunctionComponents& c = f.components;
    c.typed = true;
    c.polar = flags.contains('p');
    c.inverse = flags.contains('i');
    c.parametricX = flags.contains('x');
    c.parametricY = flags.contains('y');
    c.parametricZ = flags.contains('z');
    c.cartesian = flags.contains('c');
    f.usesTrig = usesTrig;
    // An empty text asks for the defaults and counts as a valid domain.
    const RyFunctionDomain d = f.String2Domain(QString());
    QVERIFY(d.valid);
    QCOMPARE(d.low, low);
    QCOMPARE(d.lowText, RyC(low, -1));
    QCOMPARE(d.high, high);
    QCOMPARE(d.highText, highText);
    QCOMPARE(d.lowEnd, ends);
    QCOMPARE(d.highEnd, ends);
}

// Polar and plane parametric curves drop the end marks even when brackets or relations were typed,
// while the bounds themselves are kept.
void TestDomains::restrictedPolarAndParametricHaveNoEndMarks()
{
    RyPlane5 plane;
    RyFunction5 polar(&plane);
    polar.components.SetType(FT_POLAR, true);
    RyFunctionDomain d = polar.String2Domain(typedInLocale(QStringLiteral("[0, 90)")));
    QCOMPARE(d.high, 90.0);
    QCOMPARE(d.lowEnd, 0);
    QCOMPARE(d.highEnd, 0);
    QCOMPARE(polar.domain.highEnd, 0);

    RyFunction5 parametric(&plane);
    parametric.components.SetType(FT_PARAMETRIC, true);
    // One bound keeps the default span of 20 on its other side.
    d = parametric.String2Domain(QStringLiteral("t <= 5"));
    // 5 - 20 = -15. A cartesian function would have gone down to the unrestricted default here.
    QCOMPARE(d.low, -15.0);
    QCOMPARE(d.lowText, QStringLiteral("-15"));
    QCOMPARE(d.high, 5.0);
    QCOMPARE(d.highEnd, 0);

    // A 3D parametric curve keeps the marks it was given.
    RyFunction5 spatial(&plane);
    spatial.components.SetType(FT_PARAMETRIC3D, true);
    d = spatial.String2Domain(typedInLocale(QStringLiteral("[0, 5)")));
    QCOMPARE(d.lowEnd, 6);
    QCOMPARE(d.highEnd, 7);
}

// These functions work on the instruction list alone, with no function or plane. IdentifyVariable
// gives 0 for no variable, the variable's own code when one occurs however often, and 14 when
// different ones occur.
void TestDomains::instructionQueries()
{
    QCOMPARE(IdentifyVariable(ops("2 + 3")), 0);
    QCOMPARE(IdentifyVariable(ops("q > 0 < q")), int(OP_THETA));
    QCOMPARE(IdentifyVariable(ops("h < 1")), int(OP_PHI));
    QCOMPARE(IdentifyVariable(ops("r < 1")), int(OP_R)); // of θ = f(r)
    QCOMPARE(IdentifyVariable(ops("x < z")), 14);
    QCOMPARE(CountRelations(ops("1 < x <= 2")), 2);
    // An equals sign does not count as a relation, which is why an equation gives no domain above.
    QCOMPARE(CountRelations(ops("x = 2")), 0);
    // The index counts from zero over all instructions: x, =, 2 and then >= at 3. The equals sign
    // is passed over.
    QCOMPARE(FindRelation(ops("x = 2 >= 1")), 3);
    // 1000000 stands for "none found", for an empty list too, so the result must be compared with
    // it before it is used as an index.
    QCOMPARE(FindRelation(ops("x = 2")), 1000000);
    QCOMPARE(FindRelation(RyExecArray()), 1000000);
}

// The number line reads the same notations by rules of its own: unrestricted sides reach to
// 100000, braces leave no mark, and an equation is accepted as a single point. In invalid rows the
// bounds are just what was left behind.
void TestDomains::numberLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("low");
    QTest::addColumn<int>("lowEnd");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("highEnd");
    QTest::addColumn<bool>("complement");
    QTest::newRow("whole line") << "" << true << -100000.0 << 1 << 100000.0 << 1 << false;
    QTest::newRow("interval") << "[1.5, 3)" << true << 1.5 << 6 << 3.0 << 7 << false;
    // The bounds stay as typed, where String2Domain would have sorted them, so low may exceed high
    // in a valid result.
    QTest::newRow("not reordered") << "[3, 1]" << true << 3.0 << 6 << 1.0 << 6 << false;
    QTest::newRow("braces mark nothing") << "{1, 3}" << true << 1.0 << 0 << 3.0 << 0 << false;
    QTest::newRow("missing bound") << "(, 3)" << false << -100000.0 << 7 << 3.0 << 7 << false;
    // A single point is an interval whose two bounds are equal and closed.
    QTest::newRow("one point") << "x = 2" << true << 2.0 << 6 << 2.0 << 6 << false;
    // The bounds are those of the single point, but open, and complement says that everything
    // outside them is meant. Code that reads the bounds without this flag would see an empty
    // interval.
    QTest::newRow("all but one point") << QString::fromUtf8("x ≠ 2") << true << 2.0 << 7 << 2.0 << 7 << true;
    QTest::newRow("point with x on the right") << "2 = x" << true << -100000.0 << 1 << 100000.0 << 1 << false;
    QTest::newRow("bound with x on the right") << "2 > x" << true << -100000.0 << 1 << 2.0 << 7 << false;
    QTest::newRow("lower bound") << "x >= -1" << true << -1.0 << 6 << 100000.0 << 1 << false;
    QTest::newRow("chain") << "-1 <= x < 3" << true << -1.0 << 6 << 3.0 << 7 << false;
    QTest::newRow("reversed chain") << "3 < x < 1" << false << 3.0 << 7 << 1.0 << 7 << false;
    QTest::newRow("equals in a chain") << "1 = x < 3" << false << -100000.0 << 1 << 100000.0 << 1 << false;
    QTest::newRow("y alone") << "y < 2" << false << -100000.0 << 1 << 100000.0 << 1 << false;
    QTest::newRow("x and y: not read") << "x < y" << true << -100000.0 << 1 << 100000.0 << 1 << false;
    // The test sets the constant a to 4.
    QTest::newRow("constant bound") << "x < a" << true << -100000.0 << 1 << 4.0 << 7 << false;
    // A bound not read whole marks nothing.
    QTest::newRow("operator run in a bound") << "x < 2**3" << false << -100000.0 << 1 << 0.0 << 7 << false;
    QTest::newRow("dangling operator in an interval") << "[0, 4*]" << false << 0.0 << 6 << 0.0 << 6 << false;
    QTest::newRow("sign after a slash") << "x < 2/+3" << false << -100000.0 << 1 << 3.0 << 7 << false;
    // clang-format on
}

// No plane or function is involved; the line needs only its text and the constants, which are
// assigned before Set because Set evaluates the bounds.
void TestDomains::numberLine()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, low);
    QFETCH(int, lowEnd);
    QFETCH(double, high);
    QFETCH(int, highEnd);
    QFETCH(bool, complement);
    RyConstantSet constants;
    constants.constant(QStringLiteral("a"))->setValue(4);
    RyNumberLine1 line;
    line.constantSet = &constants;
    line.Set(typedInLocale(text));
    QCOMPARE(line.text, typedInLocale(text));
    QCOMPARE(line.valid, valid);
    QCOMPARE(line.low, low);
    QCOMPARE(line.lowEnd, lowEnd);
    QCOMPARE(line.high, high);
    QCOMPARE(line.highEnd, highEnd);
    QCOMPARE(line.complement, complement);
    // Comparing the two bools with != is an exclusive or: true if exactly one of x and y occurs.
    // It works on the bare text because no row uses these letters for anything else.
    QCOMPARE(line.oneVariable, text.contains('x') != text.contains('y'));
}

// The main function and the moc output need the class declaration only, so the member functions
// defined after them in the same file are still part of the test.
QTEST_GUILESS_MAIN(TestDomains)
#include "tst_domains.moc"

// Entries with a domain as people type them, under the locale of the run: a
// domain is a part of its own after the part separator (";", or ":" where
// the decimal sign is a comma). Written otherwise, the entry is not drawn;
// never drawn as another function. For drawn entries the bounds and the
// values at a few places inside them.
void TestDomains::domainOfAnEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QVector<double>>("places");
    QTest::addColumn<QVector<double>>("values");

    // The entries below are typed out literally for each locale and not converted, because the
    // separators themselves are under test. The same text can be drawn in one branch and refused
    // in the other.
    const bool comma = ryDecimalComma();
    const auto drawn
        = [](const char* entry, double low, double high, QVector<double> places, QVector<double> values) {
              QTest::newRow(entry) << QString::fromUtf8(entry) << true << low << high << places << values;
          };
    // The test fetches all columns before it looks at drawn, so these rows need cells too; their
    // zeros and empty lists are never compared.
    const auto notDrawn = [](const char* entry) {
        QTest::newRow(entry) << QString::fromUtf8(entry) << false << 0.0 << 0.0 << QVector<double>()
                             << QVector<double>();
    };
    const QVector<double> x4 = { 1, 2, 3 }; // x(4-x): 3, 4, 3
    if (!comma) {
        drawn("y=x(4-x); 0<=x<=4", 0, 4, x4, { 3, 4, 3 });
        // The upper side is not restricted, so it has the default bound. At 0.5 and 2 the function
        // gives 2 and 0.5.
        drawn("y=1/x; x>0", 0, RyFunction5::UnrestrictedReach, { 0.5, 2 }, { 2, 0.5 });
        drawn("y=x^2; [-1,2)", -1, 2, { -0.5, 1.5 }, { 0.25, 2.25 });
        // A bracket interval beside the expression is its domain.
        drawn("y=x(4-x) [0,4]", 0, 4, x4, { 3, 4, 3 });
        notDrawn("y=x(4-x) {0<=x<=4}");
        notDrawn("y=x(4-x), 0<=x<=4");
        // Where the decimal sign is a point, the colon separates no parts, so this and the
        // following colon entries are refused and not drawn without their domain.
        notDrawn("y=1/x: x>0");
        notDrawn("y=x(4-x): 0<=x<=4");
        notDrawn("y=x(20-2x)^2: 0<=x<=10");
        notDrawn("y=x(4-x) [0;4]");
        notDrawn("y=x^2: [-1;2)");
        notDrawn("y=x^2: [-1,2)");
        notDrawn("y=x^2: {-1;2}");
        // A part that is neither a domain nor a curve's second expression.
        notDrawn("y=x; 5");
        notDrawn("y=x^2; 2x");
        drawn("y=x^2; x>0", 0, RyFunction5::UnrestrictedReach, { 1, 2 }, { 1, 4 });
        // A bound not read whole would restrict the entry to another domain.
        notDrawn("y = x; x < 2**3");
        notDrawn("y = x; [0, 4*]");
        notDrawn("y = x; x < 2/+3");
        notDrawn("y = x; x < 2^3 4");
        notDrawn("y = x; [0, 1..2]");
        // 2^3 is 8, the counterpart of the refused 2**3: a power in a bound is fine as long as the
        // bound is read to its end.
        drawn("y = x; x < 2^3", -RyFunction5::UnrestrictedReach, 8, { 7 }, { 7 });
        drawn("y = x; [0, 2/3]", 0, 2.0 / 3, { 0.5 }, { 0.5 });
    } else {
        // With a decimal comma the roles shift: ":" separates the parts and ";" the two bounds of
        // an interval.
        drawn("y=x(4-x): 0<=x<=4", 0, 4, x4, { 3, 4, 3 });
        drawn("y=1/x: x>0", 0, RyFunction5::UnrestrictedReach, { 0.5, 2 }, { 2, 0.5 });
        drawn("y=x^2: [-1;2)", -1, 2, { -0.5, 1.5 }, { 0.25, 2.25 });
        // At 1 this is 1 · 18² = 324, at 5 it is 5 · 10² = 500.
        drawn("y=x(20-2x)^2: 0<=x<=10", 0, 10, { 1, 5 }, { 324, 500 });
        drawn("y=x(4-x) [0;4]", 0, 4, x4, { 3, 4, 3 });
        notDrawn("y=x(20-2x)^2, 0<=x<=10");
        notDrawn("y=x(4-x) [0,4]");
        notDrawn("y=x(4-x) [0,4)");
        notDrawn("y=x(4-x) {0<=x<=4}");
        notDrawn("y=1/x; x>0");
        notDrawn("y=x^2; [-1;2)");
        notDrawn("y=x^2: [-1,2)");
        notDrawn("y=x: 5");
        notDrawn("y=x :2");
        notDrawn("y=x^2: 2x");
        notDrawn("y = x: x < 2**3");
        notDrawn("y = x: [0; 4*]");
        notDrawn("y = x: x < 2/+3");
        drawn("y = x: x < 2^3", -RyFunction5::UnrestrictedReach, 8, { 7 }, { 7 });
    }
}

// The whole path is run here, from the typed text through RegenerateExecs to computed values. An
// entry counts as drawn when the function is valid and has active instructions, and for a refused
// one nothing further is checked.
void TestDomains::domainOfAnEntry()
{
    QFETCH(QString, entry);
    QFETCH(bool, drawn);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QVector<double>, places);
    QFETCH(QVector<double>, values);
    RyPlane5 plane;
    RyFunction5 f(&plane);
    f.options.Entered = entry;
    f.RegenerateExecs(false);
    QCOMPARE(f.isValid && f.activeExec, drawn);
    if (!drawn)
        return;
    QVERIFY(f.domain.valid);
    QCOMPARE(f.domain.low, low);
    QCOMPARE(f.domain.high, high);
    // places and values run in parallel, so a row has to give one value for each place.
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(f.Fox(places.at(i), SoftUndefinedNumber).y, values.at(i));
}

// Conditions on the variable joined by commas, as a precalculus book prints
// a piece of a piecewise function: all of them hold, one domain with the
// bounds that restrict most and the one value left out. A list that leaves
// no value, leaves out two, or bounds two variables is no domain. Typed in
// the locale of the run (the conditions joined by ";" where the decimal sign
// is a comma).
void TestDomains::conditionsJoinedByCommas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("low");
    QTest::addColumn<int>("lowEnd");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("highEnd");
    QTest::addColumn<QString>("excluded"); // empty: none
    const auto row
        = [](const char* text, double low, int lowEnd, double high, int highEnd, const char* excluded) {
              QTest::newRow(text) << QString::fromUtf8(text) << true << low << lowEnd << high << highEnd
                                  << QString::fromLatin1(excluded);
          };
    // The zeros are placeholders: the test returns for an invalid row before it fetches the
    // bounds.
    const auto none = [](const char* text) {
        QTest::newRow(text) << QString::fromUtf8(text) << false << 0.0 << 0 << 0.0 << 0 << QString();
    };
    const double below = -RyFunction5::UnrestrictedReach,
                 above = RyFunction5::UnrestrictedReach; // the bounds of no restriction, end kind 1
    // clang-format off
    row("1 < x < 3.5, x ≠ 2", 1, 7, 3.5, 7, "2");
    row("x ≠ 2, 1 < x < 3.5", 1, 7, 3.5, 7, "2");
    row("1<x<3.5,x≠2", 1, 7, 3.5, 7, "2");
    row("x > 1, x <= 3", 1, 7, 3, 6, "");
    row("x ≤ 3, x > 1", 1, 7, 3, 6, "");
    row("x ≥ 0, x ≠ 1", 0, 6, above, 1, "1");
    row("x ≠ -1, x < 4", below, 1, 4, 7, "-1");
    row("x < 4, x > -2, x ≠ 0", -2, 7, 4, 7, "0");
    row("t ≥ 0, t ≤ 2π, t ≠ π", 0, 6, 2 * RyPi, 6, "3.141592653589793");
    // The bound that restricts most; where two meet, the open one.
    row("0 ≤ x < 2, x > 1", 1, 7, 2, 7, "");
    // Both conditions end at 2, one with and one without the value. All conditions must hold, so 2
    // is out and the end is 7.
    row("0 ≤ x ≤ 2, x < 2", 0, 6, 2, 7, "");
    // At 1 the open end wins over the closed one. On the high side 4 is smaller than 5 and brings
    // its closed end along.
    row("x ≥ 1, 1 < x < 5, x ≤ 4", 1, 7, 4, 6, "");
    // One value remains, and that is still a domain. With x > 2 instead, as in a row below, none
    // remains and the list is invalid.
    row("x ≥ 2, x ≤ 2", 2, 6, 2, 6, "");
    // The same value left out twice counts once; two different values are refused, since a domain
    // has room for one.
    row("x ≠ 2, x ≠ 2", below, 1, above, 1, "2");
    none("x > 3, x < 1");
    none("x > 2, x ≤ 2");
    none("x ≠ 1, x ≠ 2");
    none("x > 1, t < 2");
    none("x > 1, y < 2");
    none("x > 1, x + 1 < 3");
    // One condition that is invalid by itself spoils the whole list, even if the others could be
    // read.
    none("5 < x < 2, x ≠ 3");
    none("x > 1, x < 2**3");
    // clang-format on
}

// The bounds are fetched after the check of valid, so what an invalid list leaves in its fields is
// not pinned here, unlike in restriction().
void TestDomains::conditionsJoinedByCommas()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 f(&plane);
    f.components.SetType(FT_CARTESIAN, true);
    const RyFunctionDomain d = f.String2Domain(typedInLocale(text));
    QCOMPARE(f.domain, d);
    QCOMPARE(d.valid, valid);
    if (!valid)
        return;
    QFETCH(double, low);
    QFETCH(int, lowEnd);
    QFETCH(double, high);
    QFETCH(int, highEnd);
    QFETCH(QString, excluded);
    QCOMPARE(d.low, low);
    QCOMPARE(d.lowEnd, lowEnd);
    QCOMPARE(d.high, high);
    QCOMPARE(d.highEnd, highEnd);
    // The texts are compared with the formatted bounds, so a bound taken from another condition
    // must bring its own text and not leave the earlier one.
    QCOMPARE(d.lowText, RyC(low, -1));
    QCOMPARE(d.highText, RyC(high, -1));
    QCOMPARE(d.hasExcludedValue, !excluded.isEmpty());
    if (d.hasExcludedValue)
        QCOMPARE(d.excludedValue, excluded.toDouble());
}

// Entries with their domains as books print them: drawn on the domain all
// of their conditions give, or not drawn; never drawn over part of it (the
// book's piece f(x) = 1 − (3/4)(x − 1); 1 < x < 3.5, x ≠ 2 was drawn on
// 1 < x, to the window's edge). A condition left as a part of its own after
// a second part separator, a list that reads in part, and a typed domain
// that gives none leave the entry undrawn, as drawn without them it would be
// another curve. A range printed after "on" is the domain (these were not
// drawn). Typed in the locale of the run.
void TestDomains::domainsAsPrinted_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("excluded"); // UndefinedNumber: none
    QTest::addColumn<QVector<QPointF>>("values");
    const auto drawn
        = [](const char* entry, double low, double high, double excluded, QVector<QPointF> values) {
              QTest::newRow(entry) << QString::fromUtf8(entry) << true << low << high << excluded << values;
          };
    const auto notDrawn = [](const char* entry) {
        QTest::newRow(entry) << QString::fromUtf8(entry) << false << 0.0 << 0.0 << 0.0 << QVector<QPointF>();
    };
    // clang-format off
    drawn("f(x) = 1 − (3/4)(x − 1); 1 < x < 3.5, x ≠ 2", 1, 3.5, 2, { { 1.5, 0.625 }, { 3, -0.5 } });
    drawn("f(x) = 2x + 1; −3 ≤ x < 1, x ≠ 0", -3, 1, 0, { { -2, -3 }, { 0.5, 2 } });
    drawn("y = x²; x ≥ −1, x ≤ 2", -1, 2, UndefinedNumber, { { -0.5, 0.25 }, { 1.5, 2.25 } });
    // For curves of t a point in the list is the parameter and the y coordinate there, not x and y
    // of the curve.
    drawn("x = cos t; y = sin t; 0 ≤ t ≤ π, t ≠ π/2", 0, RyPi, RyPi / 2,
        { { 0.5, std::sin(0.5) }, { 2, std::sin(2.0) } });
    drawn("r(t) = ⟨t, t²⟩; −2 ≤ t ≤ 2, t ≠ 0", -2, 2, 0, { { -1, 1 }, { 1.5, 2.25 } });
    notDrawn("f(x) = 1 − (3/4)(x − 1); 1 < x < 3.5, x ≠ 2, x ≠ 3");
    notDrawn("y = x; x > 3, x < 1");
    notDrawn("y = x; x > 1, t < 2");
    notDrawn("y = x; x > 1, x < 2**3");
    notDrawn("y = x; 1 < x < 3, 5");
    notDrawn("y = x; 1 < x < 3, x");
    // A second part of conditions, which the compile took for nothing.
    notDrawn("y = x; x > 1; x < 3");
    notDrawn("f(x) = x; 1 < x < 3.5; x ≠ 2");
    notDrawn("x = cos t; y = sin t; t > 0; t < 1");
    // A typed domain that gives none.
    notDrawn("y = x; [x, 2]");
    notDrawn("y = x; [sqrt(−1), 3]");
    notDrawn("y = x; (x, 2)");
    drawn("r(t) = ⟨t, t²⟩ on [−2, 2]", -2, 2, UndefinedNumber, { { -1, 1 }, { 1.5, 2.25 } });
    // The y coordinate is checked for the curve in space as well, so the expected values are those
    // of sin t.
    drawn("⟨cos t, sin t, t⟩ on [0, 2π]", 0, 2 * RyPi, UndefinedNumber, { { 1, std::sin(1.0) }, { 4, std::sin(4.0) } });
    drawn("y = x² on [0, 4]", 0, 4, UndefinedNumber, { { 1, 1 }, { 4, 16 } });
    // The open end leaves 4 out, so the second place is 3.5 with 3.5² = 12.25. The closed interval
    // above can be tested at 4 itself.
    drawn("y = x² on (0, 4)", 0, 4, UndefinedNumber, { { 1, 1 }, { 3.5, 12.25 } });
    drawn("x = cos t; y = sin t on [0, π]", 0, RyPi, UndefinedNumber, { { 1, std::sin(1.0) }, { 3, std::sin(3.0) } });
    // "on" needs a range in brackets after it and a blank before it. Without either the entry is
    // refused, not drawn unrestricted.
    notDrawn("y = x² on");
    notDrawn("y = x² on 4");
    notDrawn("y = x²on [0, 4]");
    // Dissecting gives a point and a domain here, and a point has no variable that a domain could
    // restrict.
    notDrawn("(1, 2) on (3, 4)");
    notDrawn("y = x² on [0, 4] on [1, 2]");
    // clang-format on
}

// Radians are set before the compile, because the expected values come from std::sin and the
// bounds are multiples of π.
void TestDomains::domainsAsPrinted()
{
    QFETCH(QString, entry);
    QFETCH(bool, drawn);
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 f(&plane);
    f.options.Entered = typedInLocale(entry);
    f.RegenerateExecs(false);
    QCOMPARE(f.isValid && f.activeExec, drawn);
    if (!drawn)
        return;
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, excluded);
    QFETCH(QVector<QPointF>, values);
    QVERIFY(f.domain.valid);
    QCOMPARE(f.domain.low, low);
    QCOMPARE(f.domain.high, high);
    // UndefinedNumber serves as the cell for "none". The comparison works because it is an
    // ordinary number; a NaN would differ from itself.
    QCOMPARE(f.domain.hasExcludedValue, excluded != UndefinedNumber);
    if (f.domain.hasExcludedValue) {
        QCOMPARE(f.domain.excludedValue, excluded);
        // The excluded value lies between the bounds, so Contains has to check it in addition to
        // low and high.
        QVERIFY(!f.domain.Contains(excluded));
    }
    // Of a curve of t, y at the parameter.
    for (const QPointF& value : values) {
        QVERIFY(f.domain.Contains(value.x()));
        const RyFunctionType kind = f.components.GetType();
        // A parametric curve has no single function of x to evaluate, so its point is computed
        // from the parameter. The other kinds go through Fox.
        const double at = kind == FT_PARAMETRIC || kind == FT_PARAMETRIC3D
            ? f.GetPointParametric(value.x(), 0, value.x()).y
            : f.Fox(value.x(), SoftUndefinedNumber).y;
        // An absolute tolerance leaves room for rounding in the compiled expression, which need
        // not compute in the order used for the expected value. The 17 digits in the message are
        // enough to tell any two doubles apart.
        QVERIFY2(std::abs(at - value.y()) < 1e-12, qPrintable(QString::number(at, 'g', 17)));
    }
}
