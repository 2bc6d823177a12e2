/*
 * Checks the parts of the plane, its axes and the 3D space that work before any layout: the angle
 * systems, the range an axis draws, assignment between planes, and who deletes the elements of a
 * space. The planes are filled by hand through their public pointers and options, so there is no
 * painter and no font, and the program runs without a GUI application. Each test builds its own
 * objects, so none depends on an earlier one.
 */
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "plot/Ry3DElement.h"
#include "plot/RyPlane5.h"
#include "plot/RySpace3D.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot it is named after, which then runs once for each row.
class TestPlaneBasics : public QObject
{
    Q_OBJECT
private slots:
    void angleSystemConversion_data();
    void angleSystemConversion();
    void storedAngleSystem_data();
    void storedAngleSystem();
    void drawRange();
    void planeAssignmentKeepsItsOwnAxes();
    void spaceDeletesItsElements();
};

void TestPlaneBasics::angleSystemConversion_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("unitsPerRadian");
    QTest::newRow("degrees") << 0 << 180 / RyPi;
    QTest::newRow("radians") << 1 << 1.0;
    QTest::newRow("grads") << 2 << 200 / RyPi;
    // The code is cast to the enum unchecked, so the conversion itself has to cope with a value
    // that has no enumerator.
    QTest::newRow("unknown code as degrees") << 7 << 180 / RyPi;
}

void TestPlaneBasics::angleSystemConversion()
{
    QFETCH(int, system);
    QFETCH(double, unitsPerRadian);
    QCOMPARE(AngleSystemConversion(RyAngleSystem(system)), unitsPerRadian);
}

void TestPlaneBasics::storedAngleSystem_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    // Only 0, 1 and 2 are read as stored; a value on either side of that range reads as 0.
    QTest::newRow("3") << 3 << 0;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("int max") << 2147483647 << 0;
}

void TestPlaneBasics::storedAngleSystem()
{
    QFETCH(int, stored);
    QFETCH(int, read);
    RyPlane5 plane;
    QCOMPARE(int(plane.AngleSystem()), 0);
    plane.options.AngleSystem = stored;
    QCOMPARE(int(plane.AngleSystem()), read);
    // Reading must not correct the stored number: with 3 stored, AngleSystem() gives 0 while the
    // options still hold 3.
    QCOMPARE(plane.options.AngleSystem, stored);
    // 90 degrees, 100 grads and pi/2 radians are the same quarter turn.
    const double quarter[] = { 90.0, RyPi / 2, 100.0 };
    // The array is indexed by the code, so its order has to be degrees, radians, grads. For grads,
    // 100 / (200 / pi) gives pi / 2.
    QVERIFY(std::fabs(quarter[read] / AngleSystemConversion(plane.AngleSystem()) - RyPi / 2) < 1e-15);
}

void TestPlaneBasics::drawRange()
{
    RyPlane5 plane;
    // Without an x axis the plane answers with UndefinedNumber instead of following the null
    // pointer.
    QCOMPARE(plane.xMin(), UndefinedNumber);

    plane.xAxis = new RyAxis5;
    RyAxis5& x = *plane.xAxis;
    x.min = -10.625;
    x.max = 10.625;
    x.gridMin = -10;
    x.gridMax = 10;
    QCOMPARE(plane.xMin(), -10.625);
    QCOMPARE(x.drawMax(), 10.625);
    // The switch takes effect at once, without a layout in between: the lower end moves from min,
    // -10.625, to gridMin, -10.
    x.options.restrictGraphToGrid = true;
    QCOMPARE(plane.xMin(), -10.0);
    QCOMPARE(x.drawMin(), -10.0);
    QCOMPARE(x.drawMax(), 10.0);
}

void TestPlaneBasics::planeAssignmentKeepsItsOwnAxes()
{
    RyPlane5 source;
    source.options.AngleSystem = 2;
    source.xAxis = new RyAxis5;
    source.xAxis->maxText = QStringLiteral("2pi");
    source.xAxis->majorText = QStringLiteral("pi/2");
    source.yAxis = new RyAxis5;
    source.yAxis->minText = QStringLiteral("-1");

    RyPlane5 target;
    target.xAxis = new RyAxis5;
    RyAxis5* const ownAxis = target.xAxis;
    target = source;
    QCOMPARE(target.AngleSystem(), AS_GRADS);
    // The values are copied into the axis the target already has. Copying the pointer instead
    // would leave two planes holding one axis.
    QCOMPARE(target.xAxis, ownAxis);
    QCOMPARE(target.xAxis->maxText, QStringLiteral("2pi"));
    QCOMPARE(target.xAxis->majorText, QStringLiteral("pi/2"));
    // Only axes both planes have are assigned.
    QCOMPARE(target.yAxis, nullptr);
}

// Counts live elements, so the test sees the space delete them.
class CountedElement : public Ry3DElement
{
public:
    explicit CountedElement(int& live)
        : Ry3DElement(E3D_LINE)
        , m_live(live)
    {
        ++m_live;
    }
    // The space holds its elements as base pointers, so the count falls only because the base
    // destructor is virtual, which override makes the compiler check.
    ~CountedElement() override { --m_live; }
    void draw(QPainter*) override { }

private:
    // Written to by the destructor, so the counter has to outlive the element.
    int& m_live;
};

void TestPlaneBasics::spaceDeletesItsElements()
{
    int live = 0;
    {
        RySpace3D space;
        space.ownedElements << new CountedElement(live) << new CountedElement(live);
        // The first element is now in both lists, but only ownedElements stands for ownership;
        // deleting through both would free it twice.
        space.drawElements << space.ownedElements.first();
        QCOMPARE(space.ownedElements.first()->owner, -1);
        QCOMPARE(space.ownedElements.first()->depth, 0.0);

        space.startDrawing();
        QCOMPARE(live, 0);
        QVERIFY(space.ownedElements.isEmpty() && space.drawElements.isEmpty());
        // Gives the destructor something to delete at the end of the block: live goes back to 1
        // here and must be 0 after the brace.
        space.ownedElements << new CountedElement(live);
    }
    QCOMPARE(live, 0);
}

QTEST_GUILESS_MAIN(TestPlaneBasics)
#include "tst_planebasics.moc"
