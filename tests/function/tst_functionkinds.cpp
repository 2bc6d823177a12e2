/*
 * Checks how a set of kind flags condenses into one function kind and back, how a compiled array
 * is sorted into those flags, and which variable belongs to a kind. Flag sets are written as
 * strings of letters, which withFlags turns into RyFunctionComponents objects that can be compared
 * whole. In the classification cases an array goes in, and the flags, the position of its relation
 * and the possibly rewritten array come out. The slots build their own objects, so none depends on
 * another having run.
 */
#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "function/RyFunction5.h"

#include <QtTest>

namespace
{

// Kind flags named by letters, in the order of RyFunctionComponents:
// i inverse, p polar, x y z parametric, c cartesian, o points, t typed,
// j complex, s slope field, S surface, X Y surface forms, u unclassified.
RyFunctionComponents withFlags(const QString& letters)
{
    // Letters missing from the string leave the defaults in place: an empty string gives a default
    // object, and "tc" differs from it in typed and cartesian alone.
    RyFunctionComponents c;
    for (QChar letter : letters) {
        switch (letter.unicode()) {
        case 'i':
            c.inverse = true;
            break;
        case 'p':
            c.polar = true;
            break;
        case 'x':
            c.parametricX = true;
            break;
        case 'y':
            c.parametricY = true;
            break;
        case 'z':
            c.parametricZ = true;
            break;
        case 'c':
            c.cartesian = true;
            break;
        case 'o':
            c.points = true;
            break;
        case 't':
            c.typed = true;
            break;
        case 'j':
            c.complex = true;
            break;
        case 's':
            c.slopeField = true;
            break;
        case 'S':
            c.surface = true;
            break;
        case 'X':
            c.surfaceX = true;
            break;
        case 'Y':
            c.surfaceY = true;
            break;
        case 'u':
            c.unclassified = true;
            break;
        default:
            // qFatal ends the program, so a mistyped letter in a table row cannot pass as a
            // smaller flag set.
            qFatal("unknown flag letter");
        }
    }
    return c;
}

} // namespace

class TestFunctionKinds : public QObject
{
    Q_OBJECT
private slots:
    void getType_data();
    void getType();
    void setTypeReadsBack();
    void setTypeAddsToTheFlags();
    void parametricQueries();
    void countAndExecute();

    void classifyArray_data();
    void classifyArray();
    void classifyEmptyArray();
    void independentVariable();
};

// The rows pin which flag wins. With u the kind is FT_UNCLASSIFIED, with or without t; failing
// that, a missing t gives FT_NONE even for "cip"; only then do the other letters decide, and
// combinations that fit no kind come out as FT_UNCLASSIFIED again.
void TestFunctionKinds::getType_data()
{
    // clang-format off
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("type");
    QTest::newRow("nothing") << "" << int(FT_NONE);
    QTest::newRow("typed alone") << "t" << int(FT_RELATION);
    QTest::newRow("unclassified outranks") << "tcu" << int(FT_UNCLASSIFIED);
    QTest::newRow("unclassified untyped") << "u" << int(FT_UNCLASSIFIED);
    QTest::newRow("flags without typed") << "cip" << int(FT_NONE);
    QTest::newRow("cartesian") << "tc" << int(FT_CARTESIAN);
    QTest::newRow("cartesian ignores a surface form") << "tcX" << int(FT_CARTESIAN);
    QTest::newRow("inverse") << "tci" << int(FT_INVERSE);
    QTest::newRow("polar after classification") << "tpc" << int(FT_POLAR);
    QTest::newRow("inverse polar") << "tpic" << int(FT_INVERSEPOLAR);
    QTest::newRow("parametric with cartesian") << "txyc" << int(FT_PARAMETRIC);
    // One half of a parametric pair is not enough for a kind, whereas z without x and y is passed
    // over, as the "tz" row shows.
    QTest::newRow("x(t) alone") << "tx" << int(FT_UNCLASSIFIED);
    QTest::newRow("3D parametric") << "txyzc" << int(FT_PARAMETRIC3D);
    QTest::newRow("points") << "to" << int(FT_POINTS);
    QTest::newRow("polar points") << "top" << int(FT_POLARPOINTS);
    QTest::newRow("3D points") << "toS" << int(FT_POINTS3D);
    QTest::newRow("polar 3D points") << "topS" << int(FT_UNCLASSIFIED);
    QTest::newRow("relation ignores z(t)") << "tz" << int(FT_RELATION);
    QTest::newRow("complex") << "tjc" << int(FT_COMPLEX);
    QTest::newRow("complex polar") << "tjp" << int(FT_COMPLEXPOLAR);
    QTest::newRow("complex slope field") << "tjs" << int(FT_UNCLASSIFIED);
    QTest::newRow("slope field") << "tsc" << int(FT_SLOPEFIELD);
    QTest::newRow("slope field with points") << "tso" << int(FT_UNCLASSIFIED);
    QTest::newRow("surface") << "tSz" << int(FT_SURFACE);
    QTest::newRow("surface x") << "tSX" << int(FT_SURFACEX);
    QTest::newRow("surface y") << "tSY" << int(FT_SURFACEY);
    // X and Y contradict each other on a plain surface, but beside p they are ignored, so the next
    // row still gives FT_POLARSURFACE.
    QTest::newRow("surface x and y") << "tSXY" << int(FT_UNCLASSIFIED);
    QTest::newRow("polar surface") << "tSpXY" << int(FT_POLARSURFACE);
    QTest::newRow("inverse alone") << "ti" << int(FT_UNCLASSIFIED);
    QTest::newRow("cartesian points") << "tco" << int(FT_UNCLASSIFIED);
    // clang-format on
}

void TestFunctionKinds::getType()
{
    QFETCH(QString, flags);
    QFETCH(int, type);
    QCOMPARE(int(withFlags(flags).GetType()), type);
}

void TestFunctionKinds::setTypeReadsBack()
{
    // The starting flags lack t and contain u, which would outrank the new kind, so a kind reads
    // back only if SetType with true drops the old flags first. FT_RESERVED has no flags of its
    // own and reads back as a relation.
    for (int t = 0; t <= 19; ++t) {
        RyFunctionComponents c = withFlags(QStringLiteral("pSou"));
        c.SetType(RyFunctionType(t), true);
        QCOMPARE(int(c.GetType()), t == FT_RESERVED ? int(FT_RELATION) : t);
    }
    RyFunctionComponents reserved;
    reserved.SetType(FT_RESERVED, true);
    QCOMPARE(reserved, withFlags(QStringLiteral("t")));
    RyFunctionComponents outside;
    outside.SetType(RyFunctionType(42), true);
    QCOMPARE(outside, withFlags(QStringLiteral("t")));
}

void TestFunctionKinds::setTypeAddsToTheFlags()
{
    RyFunctionComponents c = withFlags(QStringLiteral("tp"));
    // With false the parametric flags join the p already there, and that mixture has no kind. The
    // same call with true removes p, and the kind is clear again.
    c.SetType(FT_PARAMETRIC, false);
    QCOMPARE(c.GetType(), FT_UNCLASSIFIED);
    c.SetType(FT_PARAMETRIC, true);
    QCOMPARE(c.GetType(), FT_PARAMETRIC);

    RyFunctionComponents none = withFlags(QStringLiteral("tc"));
    // FT_NONE takes away t and leaves c standing.
    none.SetType(FT_NONE, false);
    QCOMPARE(none, withFlags(QStringLiteral("c")));
}

void TestFunctionKinds::parametricQueries()
{
    // The two queries differ in how they treat z: a set z rules out isParametricXY, while a
    // missing z does not rule out isParametricXYZ. Both need t, and y alone is enough for the
    // first.
    const RyFunctionComponents plane = withFlags(QStringLiteral("txyc"));
    const RyFunctionComponents space = withFlags(QStringLiteral("txyz"));
    const RyFunctionComponents untyped = withFlags(QStringLiteral("xy"));
    QVERIFY(plane.isParametricXY());
    QVERIFY(!space.isParametricXY());
    QVERIFY(plane.isParametricXYZ());
    QVERIFY(space.isParametricXYZ());
    QVERIFY(!untyped.isParametricXYZ());
    QVERIFY(withFlags(QStringLiteral("ty")).isParametricXY());
}

void TestFunctionKinds::countAndExecute()
{
    RyFunctionComponents c;
    // With no components the result is empty; the entered text passed in is not used as a
    // fallback.
    QCOMPARE(c.CountType(FC_FIRST), 0);
    QCOMPARE(c.GetExecute(QStringLiteral("entered")), QString());
    c.AddComponent(QStringLiteral("cos(t)"), QStringLiteral("x=cos t"), FC_FIRST);
    c.AddComponent(QStringLiteral("sin(t)"), QStringLiteral("y=sin t"), FC_SECOND);
    c.AddComponent(QStringLiteral("t"), QStringLiteral("z=t"), FC_THIRD);
    c.AddComponent(QStringLiteral("[0,1]"), QStringLiteral("[0,1]"), FC_DOMAIN);
    c.AddComponent(QStringLiteral("[2,3]"), QStringLiteral("[2,3]"), FC_DOMAIN);
    QCOMPARE(c.CountType(FC_DOMAIN), 2);
    QCOMPARE(c.CountType(FC_THIRD), 1);
    QCOMPARE(c.GetExecute(QStringLiteral("entered")), QStringLiteral("x=cos t")); // no kind yet
    c.SetType(FT_PARAMETRIC, true);
    QCOMPARE(c.GetExecute(QString()), QStringLiteral("x=cos t; y=sin t"));
    c.SetType(FT_PARAMETRIC3D, true);
    QCOMPARE(c.GetExecute(QString()), QStringLiteral("x=cos t; y=sin t; z=t"));
    // A point kind hands back the entered text, although the components added above are still
    // there. The parametric kinds before it joined the components' second strings with "; " and
    // left out the domains.
    c.SetType(FT_POLARPOINTS, true);
    QCOMPARE(c.GetExecute(QStringLiteral("p(1,2)")), QStringLiteral("p(1,2)"));
}

// The index column is the position of the relation in the array, counted from 0: in "x 2 ^ + y 2 ^
// = 1" the equals sign is element 7. Without a relation it is -1.
void TestFunctionKinds::classifyArray_data()
{
    // clang-format off
    QTest::addColumn<QString>("array");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rewritten"); // empty: unchanged
    QTest::addColumn<int>("relation");
    const int noKind = FT_NONE;
    QTest::newRow("y = x^2") << "y = x 2 ^" << false << noKind << "tc" << 1 << "" << int(OP_EQUAL);
    // In 3D an equation solved for y is kept as a surface solved for z: y and z change places
    // throughout the array, and Y records the exchange. The next row gets the same result in 2D by
    // asking for FT_SURFACE.
    QTest::newRow("y = x^2 in 3D") << "y = x 2 ^" << true << noKind << "tSY" << 1 << "z = x 2 ^" << int(OP_EQUAL);
    QTest::newRow("y = x^2 as a surface") << "y = x 2 ^" << false << int(FT_SURFACE) << "tSY" << 1 << "z = x 2 ^"
                                          << int(OP_EQUAL);
    // Explicit in y although the exchanged y stands on the right; y on the
    // right as typed makes it otherwise.
    QTest::newRow("y = x + z in 3D") << "y = x + z" << true << noKind << "tSY" << 1 << "z = x + y" << int(OP_EQUAL);
    QTest::newRow("y = y + z in 3D: solved later") << "y = y + z" << true << noKind << "SY" << 1 << "z = z + y"
                                                   << int(OP_EQUAL);
    // The left side makes it cartesian, but y also stands on the right, so it is not explicit and
    // t stays clear. The rows "z = z + 1" and "s = s" lose t in the same way.
    QTest::newRow("y = y + x") << "y = y + x" << false << noKind << "c" << 1 << "" << int(OP_EQUAL);
    QTest::newRow("x = y^2") << "x = y 2 ^" << false << noKind << "tci" << 1 << "" << int(OP_EQUAL);
    QTest::newRow("x = y in 3D") << "x = y" << true << noKind << "tSX" << 1 << "z = y" << int(OP_EQUAL);
    QTest::newRow("x^2 + y^2 = 1") << "x 2 ^ + y 2 ^ = 1" << false << noKind << "" << 7 << "" << int(OP_EQUAL);
    QTest::newRow("y > x") << "y > x" << false << noKind << "tc" << 1 << "" << int(OP_GREATER);
    QTest::newRow("z = x + y as a surface") << "z = x + y" << false << int(FT_SURFACE) << "tS" << 1 << ""
                                            << int(OP_EQUAL);
    QTest::newRow("z = 1 + i in 2D") << "z = 1 + i" << false << int(FT_RELATION) << "tj" << 1 << ""
                                     << int(OP_EQUAL);
    // The cartesian kind passed in overrides in3D: z is read as the dependent variable of a plane
    // curve, and the array is not rewritten.
    QTest::newRow("z = x in 3D with kind 1") << "z = x" << true << int(FT_CARTESIAN) << "tc" << 1 << ""
                                             << int(OP_EQUAL);
    QTest::newRow("z = z + 1") << "z = z + 1" << false << noKind << "j" << 1 << "" << int(OP_EQUAL);
    QTest::newRow("s = x*y") << "s = x * y" << false << noKind << "ts" << 1 << "" << int(OP_EQUAL);
    // A slope field needs an equals sign, so this inequality gets no flags, whereas "y > x" above
    // stays cartesian.
    QTest::newRow("s > 0") << "s > 0" << false << noKind << "" << 1 << "" << int(OP_GREATER);
    QTest::newRow("s = s") << "s = s" << false << noKind << "s" << 1 << "" << int(OP_EQUAL);
    QTest::newRow("no relation") << "x + 1" << false << noKind << "" << -1 << "" << int(OP_NOTEQUAL);
    QTest::newRow("y alone") << "y" << false << noKind << "" << -1 << "" << int(OP_NOTEQUAL);
    // clang-format on
}

void TestFunctionKinds::classifyArray()
{
    QFETCH(QString, array);
    QFETCH(bool, in3D);
    QFETCH(int, kind);
    QFETCH(QString, flags);
    QFETCH(int, index);
    QFETCH(QString, rewritten);
    QFETCH(int, relation);
    RyFunction5 f;
    f.components.typed = true; // cleared first, whatever the array
    f.relation = OP_NOTEQUAL; // kept when there is no relation
    // ClassifyArray rewrites this array in place, which is why it is compared again after the
    // call.
    RyExecArray exec = ops(array);
    QCOMPARE(f.ClassifyArray(exec, in3D, RyFunctionType(kind)), index);
    QCOMPARE(f.components, withFlags(flags));
    QCOMPARE(exec.execs, ops(rewritten.isEmpty() ? array : rewritten).execs);
    QCOMPARE(int(f.relation), relation);
}

void TestFunctionKinds::classifyEmptyArray()
{
    RyFunction5 f;
    f.components = withFlags(QStringLiteral("tc"));
    f.relation = OP_LESS;
    RyExecArray empty;
    // Even with nothing to classify, typed is cleared; c and the relation keep their earlier
    // values.
    QCOMPARE(f.ClassifyArray(empty, true, FT_SURFACE), -1);
    QCOMPARE(f.components, withFlags(QStringLiteral("c")));
    QCOMPARE(f.relation, OP_LESS);
}

void TestFunctionKinds::independentVariable()
{
    RyFunction5 f;
    f.components.SetType(FT_CARTESIAN, true);
    QVERIFY(!f.variable()); // no constant set bound

    RyConstantSet constants;
    f.options.constantSet = &constants;
    const struct {
        RyFunctionType type;
        const char* name; // null: none
    } cases[] = { { FT_CARTESIAN, "x" }, { FT_INVERSE, "y" }, { FT_POLAR, "th" }, { FT_INVERSEPOLAR, "r" },
        { FT_PARAMETRIC, "t" }, { FT_POINTS, nullptr }, { FT_PARAMETRIC3D, nullptr }, { FT_NONE, nullptr } };
    for (const auto& c : cases) {
        // Passing true drops the previous case's flags, so the variable depends on this kind
        // alone.
        f.components.SetType(c.type, true);
        RyVariable* v = f.variable();
        if (c.name) {
            QVERIFY(v);
            QCOMPARE(v->name(), QLatin1String(c.name));
            // The pointers must match: the function hands out the constant set's own variable, not
            // one of equal name.
            QCOMPARE(v, constants.variable(QLatin1String(c.name)));
        } else {
            QVERIFY(!v);
        }
    }
}

// The guiless main needs no display. The moc file has to be included because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestFunctionKinds)
#include "tst_functionkinds.moc"
