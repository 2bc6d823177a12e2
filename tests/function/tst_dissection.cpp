/*
 * Splits typed entries into parts and checks how each part is classified and which kind of curve
 * or point list the parts add up to. A test puts text into options.Entered, calls DissectEntered
 * and reads f.components back, with partTypes turning the list into a line of words that can be
 * compared. Other tests look at the two texts kept for a part, at the domain recorded during the
 * split, and at the classifier called by itself. The last one feeds random text and asks for
 * general rules rather than exact results.
 */
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added type. A value outside the list ends as "?", which no expected text in the table
// contains.
QString typeName(RyFunctionComponentType type)
{
    switch (type) {
    case FC_WHOLE:
        return QStringLiteral("whole");
    case FC_OPERATOR:
        return QStringLiteral("operator");
    case FC_DOMAIN:
        return QStringLiteral("domain");
    case FC_VECTOR:
        return QStringLiteral("vector");
    case FC_POINT:
        return QStringLiteral("point");
    case FC_BADGROUP:
        return QStringLiteral("bad");
    case FC_PLAIN:
        return QStringLiteral("plain");
    case FC_FIRST:
        return QStringLiteral("first");
    case FC_SECOND:
        return QStringLiteral("second");
    case FC_THIRD:
        return QStringLiteral("third");
    case FC_POLARMARK:
        return QStringLiteral("polar");
    case FC_VECTOR3D:
        return QStringLiteral("vector3d");
    case FC_POINT3D:
        return QStringLiteral("point3d");
    }
    return QStringLiteral("?");
}

// The words follow the order of the list, so a comparison covers the position of the parts as well
// as their types. An empty list gives an empty string, which the rows "empty" and "separators and
// blanks" expect.
QString partTypes(const RyFunctionComponents& components)
{
    QStringList names;
    for (const RyFunctionComponent& part : components.items)
        names << typeName(part.type);
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestDissection : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first and then runs entries() once for each row
    // it added.
    void entries_data();
    void entries();
    void partsKeepWhatWasTyped();
    void domainTestRecordsTheDomain();
    void operatorsAndMarksBeforeGroups();
    void anyTextGivesParts();
};

void TestDissection::entries_data()
{
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<int>("type");
    // The column holds int, and Qt Test stops on a cell whose type differs from its column, hence
    // this copy and the int() around the other enumerators. Function entries expect FT_NONE:
    // dissecting settles the kind of points and of unreadable lists and leaves that of curves
    // open.
    const int none = FT_NONE;
    QTest::newRow("explicit function") << "y=x^2" << "first" << none;
    QTest::newRow("with an interval") << "y=x^2; [0,5]" << "first domain" << none;
    QTest::newRow("with a point as domain") << "y=x^2; (0,5)" << "first domain" << none;
    // After an expression a pair can serve as the domain, as in the row above, but a group of
    // three cannot and leaves no part at all.
    QTest::newRow("3D point dropped") << "y=x^2; (0,5,6)" << "first" << none;
    QTest::newRow("with a relation domain") << "y=x^2; x>0" << "first domain" << none;
    QTest::newRow("parametric") << "x=cos t; y=sin t" << "first second" << none;
    QTest::newRow("parametric with domain") << "x=cos t; y=sin t; [0,5]" << "first second domain" << none;
    // One domain is kept beside a single expression. The later interval takes the role, and the
    // condition before it falls back to plain.
    QTest::newRow("second domain stays plain") << "x=cos t; t>1; [0,5]" << "first plain domain" << none;
    QTest::newRow("parametric with a point") << "x=cos t; y=sin t; (0,1)" << "first second domain" << none;
    QTest::newRow("3D parametric") << "x=cos t; y=sin t; z=t" << "first second third" << none;
    // A domain is found wherever it stands. The remaining expressions are numbered among
    // themselves, so x=cos t is still "first" here although it is the second part.
    QTest::newRow("domain first") << "t>0; x=cos t; y=sin t" << "domain first second" << none;
    QTest::newRow("domain between") << "x=cos t; t>0; y=sin t" << "first domain second" << none;
    QTest::newRow("point") << "(1,2)" << "point" << int(FT_POINTS);
    QTest::newRow("3D point") << "(1,2,3)" << "point3d" << int(FT_POINTS3D);
    QTest::newRow("polar point") << "p(2,30)" << "polar point" << int(FT_POLARPOINTS);
    QTest::newRow("vector sum") << "<1,2>+<3,4>" << "vector operator vector" << int(FT_POINTS);
    // A number before a vector is its factor, however many vectors have one.
    QTest::newRow("factored vectors") << "2<1,-2> - 3<0,4>" << "plain vector plain vector" << int(FT_POINTS);
    QTest::newRow("three factored vectors")
        << "2<1,0> + 3<0,1> - 4<1,1>" << "plain vector plain vector plain vector" << int(FT_POINTS);
    // A group of three coordinates makes the pairs after it count as points in space too, so (4,5)
    // becomes point3d.
    QTest::newRow("3D mark carries on") << "(1,2,3); (4,5)" << "point3d point3d" << int(FT_POINTS3D);
    // The mark is carried on even when the group of three ends up as a domain itself.
    QTest::newRow("3D mark from a domain") << "{1,2,3}; (4,5)" << "domain point3d" << none;
    QTest::newRow("3D vector") << "<1,2,3>" << "vector3d" << int(FT_POINTS3D);
    // Exactly three coordinates mean space; with four the group is an ordinary point again.
    QTest::newRow("four coordinates") << "(1,2,3,4)" << "point" << int(FT_POINTS);
    QTest::newRow("vector beside a plain part") << "y=x; <1,2>" << "plain vector" << int(FT_POINTS);
    QTest::newRow("coordinates without brackets") << "1,2" << "bad" << int(FT_UNCLASSIFIED);
    QTest::newRow("mixed brackets") << "<1,2]" << "bad" << int(FT_UNCLASSIFIED);
    QTest::newRow("two domains") << "(1,2); [0,1]; [2,3]" << "point domain domain" << int(FT_UNCLASSIFIED);
    QTest::newRow("four plain parts") << "a; b; c; d" << "plain plain plain plain" << int(FT_UNCLASSIFIED);
    QTest::newRow("function arguments split") << "y = max(x, 2)" << "first domain" << none;
    QTest::newRow("empty") << "" << "" << none;
    QTest::newRow("separators and blanks") << " ;; ; " << "" << none;
    // The letter p is a polar mark when a group follows directly, as in p(2,30). Alone, or cut off
    // by a separator as in the next row, it is plain.
    QTest::newRow("lone p") << "p" << "plain" << none;
    QTest::newRow("p beside a point") << "p; (1,2)" << "plain point" << int(FT_POINTS);
    QTest::newRow("lone P") << "P" << "plain" << none;
    QTest::newRow("a named point") << "A (1,2)" << "plain point" << int(FT_POINTS);
    // A capital directly before a group is the name of a point and stays plain. With no group, or
    // with one that can be its domain, it is the expression and becomes "first".
    QTest::newRow("a capital alone") << "A" << "first" << none;
    QTest::newRow("a capital and a domain") << "A; [0,1]" << "first domain" << none;
    QTest::newRow("a capital after a point") << "(1,2) A" << "first domain" << none;
    QTest::newRow("leading separator") << ",(1,2)" << "point" << int(FT_POINTS);
    QTest::newRow("polar 3D point") << "p(1,2,3)" << "polar point3d" << int(FT_UNCLASSIFIED);
    QTest::newRow("unclosed group") << "(1,2" << "bad" << int(FT_UNCLASSIFIED);
    QTest::newRow("lone domain") << "[0,1]" << "domain" << none;
    // A capital names a point in space as in the plane, with its "=" too.
    QTest::newRow("a named point in space") << "A(1,4,2)" << "plain point3d" << int(FT_POINTS3D);
    QTest::newRow("a named point with its sign") << "A = (1,2)" << "plain point" << int(FT_POINTS);
    QTest::newRow("a named point in space with its sign") << "M=(1,4,2)" << "plain point3d" << int(FT_POINTS3D);
    // Only a capital names a point, so this reads like an expression followed by a group of three,
    // and the group is dropped.
    QTest::newRow("a small letter before a point in space") << "a(1,4,2)" << "first" << none;
    // Conditions joined by commas are one domain; a group that is no
    // domain makes no expression.
    QTest::newRow("conditions joined by a comma") << "y=x; 1<x<3.5, x≠2" << "first domain" << none;
    // The 5 is no condition, so the list is no domain: the chain before the comma turns plain and
    // the number becomes a bad group.
    QTest::newRow("a comma before a number") << "y=x; 1<x<3, 5" << "plain plain bad" << int(FT_UNCLASSIFIED);
    QTest::newRow("a comma after a parametric pair")
        << "x=cos t; y=sin t, t>0" << "plain bad plain" << int(FT_UNCLASSIFIED);
    // A range after "on" is the domain of what stands before it.
    QTest::newRow("on an interval") << "y=x^2 on [0,4]" << "first domain" << none;
    QTest::newRow("on an open interval") << "y=x^2 on (0,4)" << "first domain" << none;
    QTest::newRow("a vector on an interval") << "r(t) = <t, t^2> on [-2,2]" << "first second domain" << none;
    QTest::newRow("a point on a point") << "(1,2) on (3,4)" << "point domain" << none;
    // A condition after "if", as a piece of a piecewise function is printed.
    QTest::newRow("a piece's condition after if") << "f(x) = x + 1 if x < -2" << "first domain" << none;
    QTest::newRow("a piece's chain after if") << "y = x if -2 < x < 1, x≠0" << "first domain" << none;
    QTest::newRow("a condition after if, blanks around") << "y = x^2   if   x > 0" << "first domain" << none;
    // The word is dropped when nothing follows it and the expression stands alone. Inside a longer
    // word, as in the next row, it is no keyword.
    QTest::newRow("if without a condition") << "y = x if" << "first" << none;
    QTest::newRow("if in a word") << "y = x + ifx" << "first" << none;
    // clang-format on
}

// The cartesian kind set beforehand gives the FT_NONE rows their force: they pass only if
// DissectEntered clears what an earlier run left in the components.
void TestDissection::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, parts);
    QFETCH(int, type);
    RyPlane5 plane;
    RyFunction5 f(&plane);
    f.components.SetType(FT_CARTESIAN, true); // a kind from an earlier compile
    f.options.Entered = typedInLocale(entry);
    f.DissectEntered();
    QCOMPARE(partTypes(f.components), parts);
    QCOMPARE(int(f.components.GetType()), type);
}

// A part carries two texts: execute, the rewritten form that is compiled, and text, the form shown
// to the user. Each pair of checks compares both for one entry, so a rewriting that leaks into the
// shown text fails here.
void TestDissection::partsKeepWhatWasTyped()
{
    RyFunction5 f;
    f.options.Entered = typedInLocale(QStringLiteral("y = x - 1; [0, 5]"));
    f.DissectEntered();
    QCOMPARE(f.components.items.size(), 2);
    // One expression is parsed without expanding its minus signs.
    QCOMPARE(f.components.items[0].execute, QStringLiteral("y=x-1"));
    QCOMPARE(f.components.items[0].text, QStringLiteral("y = x - 1"));
    // A domain keeps its blanks in execute as well, while the expression before it has lost them.
    QCOMPARE(f.components.items[1].execute, typedInLocale(QStringLiteral("[0, 5]")));
    QCOMPARE(f.components.GetDomain(), typedInLocale(QStringLiteral("[0, 5]")));

    // The same object is dissected again, so reading items[0] also proves that the new list
    // replaces the old one instead of being appended to it.
    f.options.Entered = typedInLocale(QStringLiteral("x = t - 1; y = sin t"));
    f.DissectEntered();
    // With two expressions a minus sign is expanded to a factor: "- 1" turns into "-1*1", where
    // the single expression above kept "x-1".
    QCOMPARE(f.components.items[0].execute, QStringLiteral("x=t-1*1"));
    QCOMPARE(f.components.items[0].text, QStringLiteral("x = t - 1"));
    QCOMPARE(f.components.items[1].execute, QStringLiteral("y=(sin(t))"));
    QCOMPARE(f.components.items[1].text, QStringLiteral("y = sin t"));

    // Printed notations are read in the execute text alone: what is shown
    // of a part is what was typed.
    f.options.Entered = QStringLiteral("dy/dx = x y");
    f.DissectEntered();
    QCOMPARE(f.components.items[0].execute, QStringLiteral("s=x*y"));
    QCOMPARE(f.components.items[0].text, QStringLiteral("dy/dx = x y"));
    f.options.Entered = QStringLiteral("K(x) = 2x");
    f.DissectEntered();
    QCOMPARE(f.components.items[0].execute, QStringLiteral("y=2*x"));
    QCOMPARE(f.components.items[0].text, QStringLiteral("K(x) = 2x"));
    f.options.Entered = QStringLiteral("Re z > 1");
    f.DissectEntered();
    QCOMPARE(f.components.items[0].execute, QStringLiteral("((x))>1"));
    QCOMPARE(f.components.items[0].text, QStringLiteral("Re z > 1"));
    f.options.Entered = typedInLocale(QStringLiteral("r(t) = <2cos t, 2 sin t>"));
    f.DissectEntered();
    QCOMPARE(partTypes(f.components), QStringLiteral("first second"));
    // Each coordinate of the vector becomes an expression of its own. The "x=" is put in front in
    // execute alone, and the shown text is just the coordinate.
    QCOMPARE(f.components.items[0].execute, QStringLiteral("x=2*(cos(t))"));
    QCOMPARE(f.components.items[0].text, QStringLiteral("2cos t"));
    QCOMPARE(f.components.items[1].text, QStringLiteral("2 sin t"));
}

// DissectEntered tests parts for being a domain by reading them into f.domain, so that member
// changes as a side effect of the split.
void TestDissection::domainTestRecordsTheDomain()
{
    RyFunction5 f;
    f.options.Entered = typedInLocale(QStringLiteral("y=x^2; [-1, 4)"));
    f.DissectEntered();
    QVERIFY(f.domain.valid);
    QCOMPARE(f.domain.low, -1.0);
    QCOMPARE(f.domain.high, 4.0);
    // 7 marks an end that does not belong to the domain, here the one closed by ")".
    QCOMPARE(f.domain.highEnd, 7);

    // The last part tested is what stays recorded, accepted or not.
    f.options.Entered = typedInLocale(QStringLiteral("x=cos t; y=sin t"));
    f.DissectEntered();
    QVERIFY(!f.domain.valid);
}

// Each call appends to the list it is given, except for the empty text, which adds nothing: nine
// texts give eight parts. That puts "P" at index 5 and "++" at index 7, a run of operator signs
// being plain rather than an operator.
void TestDissection::operatorsAndMarksBeforeGroups()
{
    RyFunctionComponents list;
    for (const char* text : { "+", "-", "*", "~", "p", "P", "x", "", "++" })
        RyFunction5::_classifyprevectorpoint(QString::fromLatin1(text), list);
    QCOMPARE(partTypes(list), QStringLiteral("operator operator operator operator polar plain plain plain"));
    QCOMPARE(list.items[5].text, QStringLiteral("P"));
    QCOMPARE(list.items[7].execute, QStringLiteral("++"));
}

// Random entries of brackets, separators, operators and letters, fixed seed:
// every text gives a list of parts with texts, and a kind.
void TestDissection::anyTextGivesParts()
{
    const QString alphabet = QStringLiteral("()[]{}<>,;:p+-*~/^=xyt012 .");
    // The fixed seed repeats the same entries on every run, so an entry printed by a failure can
    // be met again.
    QRandomGenerator random(20261212);
    // Declared outside the loop so that it outlives each function that is given its address.
    RyPlane5 plane;
    for (int round = 0; round < 3000; ++round) {
        QString entry;
        // bounded(24) yields 0 to 23, so empty entries take part as well.
        const int length = random.bounded(24);
        for (int i = 0; i < length; ++i)
            entry += alphabet.at(random.bounded(alphabet.size()));
        RyFunction5 f(&plane);
        f.options.Entered = entry;
        f.DissectEntered();
        for (const RyFunctionComponent& part : qAsConst(f.components.items))
            QVERIFY2(!part.text.isEmpty(), qPrintable(entry));
        const int type = f.components.GetType();
        // The range test relies on FT_NONE being the lowest and FT_UNCLASSIFIED the highest kind.
        // A kind added outside these two would fail it.
        QVERIFY2(type >= FT_NONE && type <= FT_UNCLASSIFIED, qPrintable(entry));
    }
}

// Runs without a GUI application object. The moc output has to be included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDissection)
#include "tst_dissection.moc"
