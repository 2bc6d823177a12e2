/*
 * Checks the option record of a 3D space: its full and partial resets, the turning of its view,
 * the standard orientations, the axis limits and copying. Each test builds its own
 * RyOptionSpace3D, so the tests share no state and need no order among themselves. The view tests
 * change the three view vectors through the record's own methods and then pass them to
 * isViewFrame, which recomputes the depth from the other two. The reset and copy tests start from
 * changedSpace(), so that a field left untouched can be told from one that was set.
 */
#include "core/NumberText.h"
#include "plot/RyOptionSpace3D.h"

#include "OptionRecordSamples.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

static bool near(const RyVector3D& v, double x, double y, double z, double tolerance = 1e-7)
{
    // The tolerance is absolute, per component and inclusive. The default 1e-7 leaves room for
    // expected values written with seven decimals, whose rounding error is at most 5e-8.
    return std::fabs(v.x - x) <= tolerance && std::fabs(v.y - y) <= tolerance
        && std::fabs(v.z - z) <= tolerance;
}

static double dot(const RyVector3D& a, const RyVector3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// viewRight, viewDown and viewDepth are unit vectors, viewDepth is the
// normalised viewDown x viewRight and, unless `skewed`, the three are at right
// angles.
static bool isViewFrame(const RyOptionSpace3D& o, bool skewed = false)
{
    const RyVector3D& r = o.viewRight;
    const RyVector3D& d = o.viewDown;
    const RyVector3D& n = o.viewDepth;
    // The order is down x right; swapping the operands would flip the sign. With right (1, 0, 0)
    // and down (0, 0, -1) it gives (0, -1, 0).
    RyVector3D cross(d.y * r.z - d.z * r.y, d.z * r.x - d.x * r.z, d.x * r.y - d.y * r.x);
    // The product of two unit vectors is shorter than 1 when they are not at right angles, so a
    // skewed frame needs this step before the comparison with the unit viewDepth.
    cross.MakeUnitVector();
    return std::fabs(r.length() - 1) < 1e-9 && std::fabs(d.length() - 1) < 1e-9
        && std::fabs(n.length() - 1) < 1e-9 && (skewed || std::fabs(dot(r, d)) < 1e-5)
        && near(n, cross.x, cross.y, cross.z, 1e-9);
}

class TestSpaceOptions : public QObject
{
    Q_OBJECT
private slots:
    void factoryDefaults();
    void miniInitKeepsThePlacement();
    void rotations();
    void rotationsKeepAFrame_data();
    void rotationsKeepAFrame();
    void standardOrientations_data();
    void standardOrientations();
    void homeOrientationIsTheFactoryFrame();
    void otherOrientationsOnlyRebuildTheDepth();
    void zeroViewStaysZero();
    void setSpace();
    void copiesAreWhole();
};

void TestSpaceOptions::factoryDefaults()
{
    RyOptionSpace3D o = changedSpace();
    // Set away from 1 so that the check of SizeFactor below can only pass if Initialise resets it.
    o.SizeFactor = 2;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    QCOMPARE(o.viewRight.x, -0.7071067811865475);
    QCOMPARE(o.viewRight.y, 0.7071067811865475);
    // QCOMPARE compares doubles relative to their size, so against 0.0 this asks for an exact
    // zero, unlike near().
    QCOMPARE(o.viewRight.z, 0.0);
    // The squares are 0.2 + 0.2 + 0.6 = 1, and those of viewDepth 0.3 + 0.3 + 0.4 = 1.
    QVERIFY(near(o.viewDown, 0.4472136, 0.4472136, -0.7745967));
    QVERIFY(near(o.viewDepth, 0.5477226, 0.5477226, 0.6324555));
    QVERIFY(isViewFrame(o));
    QVERIFY(o.useShading);
    QCOMPARE(o.shadingOpacity, quint8(150));
    QCOMPARE(o.surfaceResolution, quint8(50));
    QCOMPARE(o.ScaleRestriction, 0);
    QCOMPARE(o.KeyZoomRatio, 1.33);
    QVERIFY(!o.FillBackground);
    QCOMPARE(o.BackgroundColor, QColor(Qt::white));
    QCOMPARE(o.screenScale, RyPoint(1, 1));
    QCOMPARE(o.centre, RyPoint(0, 0));
    QCOMPARE(o.SizeFactor, 1.0);
    QCOMPARE(o.extentFactor, 2.2);

    // The axes of the space run along world x, y and z.
    QCOMPARE(o.xAxisOptions.AxisType, 1);
    QCOMPARE(o.yAxisOptions.AxisType, 2);
    QCOMPARE(o.zAxisOptions.AxisType, 7);
    for (const RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions }) {
        QVERIFY(axis->In3D);
        QVERIFY(!axis->ShowTicks && !axis->ShowScale && !axis->ShowNegativeArrow);
    }
    QCOMPARE(o.zAxisOptions.NotateEnd, QStringLiteral("z"));
    QCOMPARE(o.yAxisOptions.NotateEnd, QStringLiteral("y"));
    // The grid takes its factory values too.
    RyOptionPlaneGrid1 grid = changedGrid();
    // A changed grid reset on its own serves as the expected record, which spares this test a
    // second list of grid defaults.
    grid.Initialise(QString());
    QCOMPARE(o.gridOptions, grid);
}

void TestSpaceOptions::miniInitKeepsThePlacement()
{
    RyOptionSpace3D o = changedSpace();
    o.SizeFactor = 2;
    o.MiniInit(PT_SPACE, QStringLiteral("Space"));
    QCOMPARE(o.xAxisOptions.AxisType, 1);
    QCOMPARE(o.yAxisOptions.AxisType, 2);
    QCOMPARE(o.zAxisOptions.AxisType, 7);
    QCOMPARE(o.zAxisOptions.Max, QStringLiteral("10"));
    QCOMPARE(o.zAxisOptions.AxisPen.widthF(), 0.5);
    QCOMPARE(o.ScaleRestriction, 0);
    QCOMPARE(o.SizeFactor, 1.0);
    // Everything else stays.
    const RyOptionSpace3D before = changedSpace();
    // The whole records cannot be compared, because the axes and the scale were reset above; these
    // fields stand for the part that is kept.
    QCOMPARE(o.gridOptions, before.gridOptions);
    QCOMPARE(o.viewRight, before.viewRight);
    QCOMPARE(o.shadingOpacity, before.shadingOpacity);
    QCOMPARE(o.BackgroundColor, before.BackgroundColor);
    // The reset of an axis is partial too: its type, maximum and pen width changed above, its end
    // label did not.
    QCOMPARE(o.zAxisOptions.NotateEnd, before.zAxisOptions.NotateEnd);
}

void TestSpaceOptions::rotations()
{
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    const RyVector3D down = o.viewDown;
    // A quarter turn takes (x, y) to (-y, x): viewRight goes from (-0.707, 0.707, 0) to (-0.707,
    // -0.707, 0).
    o.rotateZ(RyPi / 2);
    QVERIFY(near(o.viewRight, -0.7071068, -0.7071068, 0));
    QVERIFY(std::fabs(o.viewDown.z - down.z) < 1e-12);
    QVERIFY(isViewFrame(o));

    // A turn about x keeps the x components.
    const RyOptionSpace3D before = o;
    o.rotateX(0.4);
    QVERIFY(std::fabs(o.viewRight.x - before.viewRight.x) < 1e-12);
    QVERIFY(std::fabs(o.viewDown.x - before.viewDown.x) < 1e-12);
    // And turning back restores the frame.
    o.rotateX(-0.4);
    QVERIFY(near(o.viewRight, before.viewRight.x, before.viewRight.y, before.viewRight.z, 1e-12));
    QVERIFY(near(o.viewDepth, before.viewDepth.x, before.viewDepth.y, before.viewDepth.z, 1e-12));
}

void TestSpaceOptions::rotationsKeepAFrame_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("angle");
    QTest::newRow("x by 0.1") << 0 << 0.1;
    QTest::newRow("y by -2") << 1 << -2.0;
    QTest::newRow("z by pi") << 2 << RyPi;
    // Angles are in radians and need not lie within one turn: 100 is nearly 16 turns.
    QTest::newRow("y by 100") << 1 << 100.0;
}

void TestSpaceOptions::rotationsKeepAFrame()
{
    QFETCH(int, axis);
    QFETCH(double, angle);
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    // A timer turns the view thousands of times; it stays a unit frame.
    for (int i = 0; i < 2000; ++i) {
        if (axis == 0)
            o.rotateX(angle);
        else if (axis == 1)
            o.rotateY(angle);
        else
            o.rotateZ(angle);
    }
    // Checked once after all turns, so that small errors can add up: a length growing by 1e-12 a
    // turn would be off by 2e-9 here, past the limit of 1e-9.
    QVERIFY(isViewFrame(o));
}

void TestSpaceOptions::standardOrientations_data()
{
    QTest::addColumn<int>("orientation");
    // The world axis that points up on the screen (-viewDown is largest
    // along it), as index 0, 1, 2 and sign.
    QTest::addColumn<int>("upAxis");
    QTest::addColumn<int>("upSign");
    QTest::newRow("0, z up") << 0 << 2 << 1;
    QTest::newRow("1, y up") << 1 << 1 << 1;
    QTest::newRow("2, y up") << 2 << 1 << 1;
    QTest::newRow("3, z down") << 3 << 2 << -1;
    QTest::newRow("4, z up") << 4 << 2 << 1;
    QTest::newRow("5, y down") << 5 << 1 << -1;
    QTest::newRow("6, y down") << 6 << 1 << -1;
    QTest::newRow("7, z down") << 7 << 2 << -1;
}

void TestSpaceOptions::standardOrientations()
{
    QFETCH(int, orientation);
    QFETCH(int, upAxis);
    QFETCH(int, upSign);
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    o.rotateY(1); // any frame before
    o.orientate(RySpaceStandardOrientation(orientation));
    // The four views with x nearly along the line of sight are stored with
    // right and down about 3.4 degrees off a right angle.
    const bool skewed = orientation >= 4;
    QVERIFY(isViewFrame(o, skewed));
    // Checks the skew in both directions. For unit vectors the dot product is the cosine of their
    // angle, and 3.4 degrees off a right angle gives about 0.059.
    QCOMPARE(std::fabs(dot(o.viewRight, o.viewDown)) > 0.05, skewed);
    const double up[] = { -o.viewDown.x, -o.viewDown.y, -o.viewDown.z };
    // Finds the component of largest size, whatever its sign. The factory frame has up = (-0.447,
    // -0.447, 0.775), which gives index 2 and sign 1.
    int largest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(up[i]) > std::fabs(up[largest]))
            largest = i;
    QCOMPARE(largest, upAxis);
    QCOMPARE(up[largest] > 0 ? 1 : -1, upSign);
}

void TestSpaceOptions::homeOrientationIsTheFactoryFrame()
{
    RyOptionSpace3D factory;
    factory.Initialise(PT_SPACE, QStringLiteral("Space"));
    RyOptionSpace3D o = factory;
    o.rotateX(0.7);
    // The orientation replaces the frame instead of turning it further, so nothing of the 0.7 turn
    // may remain.
    o.orientate(SO_Z_UP);
    for (auto member :
        { &RyOptionSpace3D::viewRight, &RyOptionSpace3D::viewDown, &RyOptionSpace3D::viewDepth }) {
        const RyVector3D& v = factory.*member;
        QVERIFY(near(o.*member, v.x, v.y, v.z, 1e-6));
    }
}

void TestSpaceOptions::otherOrientationsOnlyRebuildTheDepth()
{
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    o.viewRight = RyVector3D(2, 0, 0);
    o.viewDown = RyVector3D(0, 0, -3);
    o.viewDepth = RyVector3D(5, 5, 5);
    // A value outside 0 to 7 selects no stored view. Right and down are kept but scaled to length
    // 1, and the old depth (5, 5, 5) is discarded for down x right = (0, -1, 0).
    o.orientate(RySpaceStandardOrientation(9));
    QCOMPARE(o.viewRight, RyVector3D(1, 0, 0));
    QCOMPARE(o.viewDown, RyVector3D(0, 0, -1));
    QVERIFY(near(o.viewDepth, 0, -1, 0, 1e-15));
    o.orientate(RySpaceStandardOrientation(-1));
    QCOMPARE(o.viewRight, RyVector3D(1, 0, 0));
}

void TestSpaceOptions::zeroViewStaysZero()
{
    // A view vector of length 0 is not divided by its length.
    RyOptionSpace3D o;
    // Initialise is left out on purpose, as the view vectors of a new record are zero. Dividing by
    // their length would turn them into NaN.
    o.rotateZ(1);
    QCOMPARE(o.viewRight, RyVector3D());
    QCOMPARE(o.viewDown, RyVector3D());
    QCOMPARE(o.viewDepth, RyVector3D());
}

void TestSpaceOptions::setSpace()
{
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    for (RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions })
        axis->CategoryLabels = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    // The arguments are minimum and maximum for x, y and z in turn. The limits are stored as text:
    // 1e-7 becomes "0", while 1e-6 is still written out, without an exponent.
    o.SetSpace(-1.5, 1.5, 0, 0.0000001, -2, 1e-6);
    QCOMPARE(o.xAxisOptions.Min, ryLocalised(QStringLiteral("-1.5")));
    QCOMPARE(o.xAxisOptions.Max, ryLocalised(QStringLiteral("1.5")));
    QCOMPARE(o.yAxisOptions.Min, QStringLiteral("0"));
    QCOMPARE(o.yAxisOptions.Max, QStringLiteral("0"));
    QCOMPARE(o.zAxisOptions.Min, QStringLiteral("-2"));
    QCOMPARE(o.zAxisOptions.Max, ryLocalised(QStringLiteral("0.000001")));
    for (const RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions })
        QVERIFY(axis->CategoryLabels.isEmpty());

    // The first call emptied the labels, so one is put back to show that the text overload clears
    // them as well.
    o.zAxisOptions.CategoryLabels = QStringList { QStringLiteral("a") };
    o.SetSpace(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
        QStringLiteral("-pi"), QStringLiteral("pi"));
    // Text limits are stored as typed and not evaluated, so an expression such as -pi stays
    // readable.
    QCOMPARE(o.zAxisOptions.Min, QStringLiteral("-pi"));
    QCOMPARE(o.yAxisOptions.Max, QStringLiteral("d"));
    QVERIFY(o.zAxisOptions.CategoryLabels.isEmpty());
}

void TestSpaceOptions::copiesAreWhole()
{
    RyOptionSpace3D source = changedSpace();
    source.SizeFactor = 5;
    RyOptionSpace3D target;
    target = source;
    QCOMPARE(target, source);
    // The view vectors are copied by value.
    source.rotateZ(1);
    // If the two records shared their vectors, target would have turned along with source and the
    // two would still be equal.
    QVERIFY(target.viewRight != source.viewRight);
}

QTEST_MAIN(TestSpaceOptions)
#include "tst_spaceoptions.moc"
