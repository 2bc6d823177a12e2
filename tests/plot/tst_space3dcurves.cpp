/*
 * Checks how a 3D function turns typed text and compiled expressions into drawing elements:
 * points, vectors and parametric curves. Text entries are compiled into the shared m_f and walked
 * in the flat space, while hand-compiled arrays go into a local function that draws in the same
 * space. The resulting elements are turned into short texts and compared as ordered lists, so
 * creation order matters. What these texts leave out, such as depth, pens and single curve points,
 * is read from the elements themselves. The shared constants, space and function are set up anew
 * before each test, because tests change them.
 */
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "equation/RyFontSetup.h"
#include "function/RyFunction5.h"
#include "plot/Ry3DArrow.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPoint.h"
#include "plot/Ry3DPolyLine.h"

#include "RyTestSupport.h"
#include "SpaceTestSupport.h"
#include "function/FunctionTestSupport.h"
#include "function/HandCompiledFunctions.h"

#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

namespace
{

// An element as a short text: the flat space shows world (x, y) on the
// screen unchanged, so the texts read in world coordinates.
QString describe(const Ry3DElement* element)
{
    // arg() writes a double with at most six significant digits and with a decimal point in every
    // locale, so the expected texts hold under a decimal comma too. World z is absent from the
    // text, so tests that care about it look at depth.
    const auto point = [](const QPointF& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    // The type tag alone decides the static_cast, so a case must name exactly the class that
    // carries its tag.
    switch (element->type) {
    case E3D_LINE: {
        const Ry3DLine* line = static_cast<const Ry3DLine*>(element);
        return QStringLiteral("line %1 %2").arg(point(line->p1), point(line->p2));
    }
    case E3D_ARROW: {
        const Ry3DArrow* arrow = static_cast<const Ry3DArrow*>(element);
        return QStringLiteral("arrow %1 from %2").arg(point(arrow->tip), point(arrow->tail));
    }
    case E3D_POINT:
        return QStringLiteral("point %1").arg(point(static_cast<const Ry3DPoint*>(element)->position));
    // Just the number of points is given; tests that need the course of a curve read the points
    // themselves.
    case E3D_POLYLINE:
        return QStringLiteral("polyline of %1").arg(static_cast<const Ry3DPolyLine*>(element)->points.size());
    default:
        return QStringLiteral("type %1").arg(int(element->type));
    }
}

// Keeps the order of the list, which lets a test fix the order in which elements were made.
QStringList describe(const QList<Ry3DElement*>& elements)
{
    QStringList texts;
    for (const Ry3DElement* element : elements)
        texts << describe(element);
    return texts;
}

} // namespace

// QtTest runs each private slot as a test, except the reserved initTestCase() and init(), and
// pairs a slot with the one of the same name plus _data, which supplies its rows.
class TestSpace3DCurves : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void readingPoints_data();
    void readingPoints();
    void pointsFollowTheConstants();
    void pointsAndVectors_data();
    void pointsAndVectors();
    void factorsReadWhole();
    void guideLines();
    void axisTicks();
    void parametricSamples();
    void parametricInThePlaneOfTwoExpressions();
    void parametricDotFollowsTheVariable();
    void parametricNeedsTwoValidArrays();
    void parametricBreaksWhereItHasNoPoint_data();
    void parametricBreaksWhereItHasNoPoint();
    void samplingReachesBothGenerators();
    void curvesWithARange_data();
    void curvesWithARange();

private:
    // The 3D entry compiled on the flat space and walked once.
    QStringList walk(const QString& entry);

    // m_f holds pointers to the space and the constants and is built from a function in
    // m_functions. Being declared last, it is destroyed first, before anything it points to.
    HandCompiledFunctions m_functions;
    RyConstantSet m_constants;
    FlatSpace m_flat;
    RyFunction5 m_f;
};

// Runs before every test and before every data row, so a changed constant, view, pen or dot mode
// does not carry over. Expected values elsewhere rest on a = 2 and t = 0.5 from here.
void TestSpace3DCurves::init()
{
    m_constants.constant(QStringLiteral("a"))->setValue(2);
    m_constants.variable(QStringLiteral("t"))->set(0.5);
    m_constants.variable(QStringLiteral("t"))->setDotMode(0);
    m_flat.space.startDrawing();
    // Puts back the view in which world y is the screen's y;
    // parametricInThePlaneOfTwoExpressions() turns it to z.
    m_flat.options.viewDown = RyVector3D(0, 1, 0);
    // Assigning a fresh function replaces the options and the space pointer as well, so the
    // settings below must come after it.
    m_f = RyFunction5(&m_functions.plane);
    m_f.elements3D.clear();
    m_f.space = &m_flat.space;
    m_f.options.constantSet = &m_constants;
    // Without guide lines a point gives exactly one element, which keeps the expected lists short;
    // guideLines() turns them on.
    m_f.options.Show3DPointLines = false;
}

// Compiles first, then empties the list and starts a new drawing, then generates, so the result
// covers this entry alone. The elements stay in m_f.elements3D and the verdict in m_f.isValid,
// where callers can inspect them until the next walk.
QStringList TestSpace3DCurves::walk(const QString& entry)
{
    m_f.options.Entered = typedInLocale(entry);
    m_f.RegenerateExecs(true);
    m_f.elements3D.clear();
    m_flat.space.startDrawing();
    m_f.Generate3DPointVector(false);
    return describe(m_f.elements3D);
}

// Text that lacks its brackets or separators reads as the origin, not as an error, and so do empty
// brackets. The kind of bracket does not matter, even when the two differ.
void TestSpace3DCurves::readingPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RyPoint3D>("point");
    QTest::newRow("two coordinates lie in z = 0") << "(1, 2)" << RyPoint3D(1, 2, 0);
    QTest::newRow("three coordinates") << "(1, 2, 3)" << RyPoint3D(1, 2, 3);
    QTest::newRow("no brackets") << "1, 2, 3" << RyPoint3D(0, 0, 0);
    QTest::newRow("no separator") << "(1 2 3)" << RyPoint3D(0, 0, 0);
    QTest::newRow("vector brackets") << "<1, -2, 3.5>" << RyPoint3D(1, -2, 3.5);
    QTest::newRow("brackets need not match") << "<1, 2, 3)" << RyPoint3D(1, 2, 3);
    // Each coordinate is evaluated as an expression of its own: 2*3 = 6, 1/4 = 0.25 and -(4-1) =
    // -3. The inner brackets must not be taken for the end of the point.
    QTest::newRow("expressions") << "(2*3, 1/4, -(4-1))" << RyPoint3D(6, 0.25, -3);
    QTest::newRow("constants") << "(a, 0, 1)" << RyPoint3D(2, 0, 1);
    // A coordinate that cannot be evaluated becomes UndefinedNumber by itself; x and z keep their
    // values.
    QTest::newRow("a coordinate without a value") << "(1, sqrt(-1), 3)" << RyPoint3D(1, UndefinedNumber, 3);
    QTest::newRow("empty text") << "" << RyPoint3D(0, 0, 0);
    QTest::newRow("empty brackets") << "()" << RyPoint3D(0, 0, 0);
    QTest::newRow("separators alone") << "(,,)" << RyPoint3D(0, 0, 0);
}

// Calls the reader directly, without compiling an entry. Reading must not draw, hence the check
// that no element was made.
void TestSpace3DCurves::readingPoints()
{
    QFETCH(QString, text);
    QFETCH(RyPoint3D, point);
    const RyPoint3D read = m_f.string2Point3D(typedInLocale(text));
    QVERIFY2(read == point, qPrintable(QStringLiteral("(%1, %2, %3)").arg(read.x).arg(read.y).arg(read.z)));
    QVERIFY(m_f.elements3D.isEmpty());
}

// The same entry is walked before and after the constant changes, so a value remembered from the
// first walk would show up as the old x of 2.
void TestSpace3DCurves::pointsFollowTheConstants()
{
    QCOMPARE(walk("(a, 0, 1)"), QStringList { "point 2,0" });
    m_constants.constant(QStringLiteral("a"))->setValue(-3.5);
    QCOMPARE(walk("(a, 0, 1)"), QStringList { "point -3.5,0" });
    // A scale factor that is a constant.
    QCOMPARE(walk("a<1, 2, 0>"), (QStringList { "line 0,0 -3.5,-7", "arrow -3.5,-7 from 0,0" }));
}

// The expected lists follow a current position that starts at the origin. A point moves it there;
// a vector draws a line and an arrowhead from it and leaves it at the tip, where the next vector
// begins.
void TestSpace3DCurves::pointsAndVectors_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("elements");
    QTest::newRow("a point") << "(1, 2, 3)" << QStringList { "point 1,2" };
    QTest::newRow("points stand alone") << "(1, 2, 3)(4, 5, 6)" << QStringList { "point 1,2", "point 4,5" };
    // The joining line follows the second point in the list, since it can be drawn only when both
    // ends are known. Without the + there is no line.
    QTest::newRow("points joined by +")
        << "(1, 2, 3)+(4, 5, 6)" << QStringList { "point 1,2", "point 4,5", "line 1,2 4,5" };
    QTest::newRow("a chain of points")
        << "(0, 0, 0)+(1, 0, 0)+(1, 1, 0)"
        << QStringList { "point 0,0", "point 1,0", "line 0,0 1,0", "point 1,1", "line 1,0 1,1" };
    QTest::newRow("vectors run head to tail")
        << "<1, 0, 0><0, 2, 0>"
        << QStringList { "line 0,0 1,0", "arrow 1,0 from 0,0", "line 1,0 1,2", "arrow 1,2 from 1,0" };
    // The factor carries over to the next vector: <0, 2, 0> becomes (0, 4, 0), so the second arrow
    // runs from 2,0 to 2,4.
    QTest::newRow("a scale factor doubles every vector after it")
        << "2<1, 0, 0><0, 2, 0>"
        << QStringList { "line 0,0 2,0", "arrow 2,0 from 0,0", "line 2,0 2,4", "arrow 2,4 from 2,0" };
    QTest::newRow("a vector from a point")
        << "(1, 1, 1)<2, 0, 0>" << QStringList { "point 1,1", "line 1,1 3,1", "arrow 3,1 from 1,1" };
    QTest::newRow("+ adds the vector at the tip")
        << "(1, 1, 1)+<2, 0, 0>" << QStringList { "point 1,1", "line 1,1 3,1", "arrow 3,1 from 1,1" };
    // Unlike a scale factor, the minus applies to one vector only: x goes 1 - 2 = -1, then the
    // next vector is added, taking y from 1 to 2 and not to 0.
    QTest::newRow("- subtracts the vector at the tip")
        << "(1, 1, 1)-<2, 0, 0><0, 1, 0>"
        << QStringList { "point 1,1", "line 1,1 -1,1", "arrow -1,1 from 1,1", "line -1,1 -1,2",
               "arrow -1,2 from -1,1" };
    QTest::newRow("a negative factor subtracts")
        << "(1, 1, 1)-2<1, 0, 0>" << QStringList { "point 1,1", "line 1,1 -1,1", "arrow -1,1 from 1,1" };
    // 2*3 = 6 times 0.5 moves x by 3, from 1 to 4. Taking just the 3 next to the bracket would end
    // at 2.5.
    QTest::newRow("the whole factor: a product")
        << "(1, 1, 1)+2*3<0.5, 0, 0>" << QStringList { "point 1,1", "line 1,1 4,1", "arrow 4,1 from 1,1" };
    QTest::newRow("the whole factor: a fraction")
        << "1/2<2, 4, 0>" << QStringList { "line 0,0 1,2", "arrow 1,2 from 0,0" };
    QTest::newRow("the whole factor: a root")
        << "sqrt(4)<1, 0, 0>" << QStringList { "line 0,0 2,0", "arrow 2,0 from 0,0" };
    // The second vector has length 1 again, so the tip goes from 3 to 4; a factor of 3 carried
    // across the + would end at 6.
    QTest::newRow("an operator resets the factor")
        << "3<1, 0, 0>+<1, 0, 0>"
        << QStringList { "line 0,0 3,0", "arrow 3,0 from 0,0", "line 3,0 4,0", "arrow 4,0 from 3,0" };
}

void TestSpace3DCurves::pointsAndVectors()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, elements);
    QCOMPARE(walk(entry), elements);
    // Every element was created in the function's space, which owns it.
    for (Ry3DElement* element : qAsConst(m_f.elements3D))
        QVERIFY(m_flat.space.ownedElements.contains(element));
    // Together with the loop above, equal sizes show that no element was made in the space and
    // left out of the function's list.
    QCOMPARE(m_f.elements3D.size(), m_flat.space.ownedElements.size());
    QVERIFY(m_flat.space.drawElements.isEmpty()); // the page hands them over
}

// A factor that does not read whole as a number leaves the entry undrawn,
// and nothing after it is walked.
void TestSpace3DCurves::factorsReadWhole()
{
    // The first entry has two numbers with no operator between them, the last an operator with
    // nothing after it. The point in front is drawn before the factor is read, so one element
    // remains.
    for (const char* entry : { "(1, 1, 1)+2 3<1, 0, 0>", "(1, 1, 1)+x<1, 0, 0>", "(1, 1, 1)+2*<1, 0, 0>" }) {
        QCOMPARE(walk(QString::fromLatin1(entry)), QStringList { "point 1,1" });
        QVERIFY2(!m_f.isValid, entry);
    }
    // A sound entry in the same function makes it valid again, so the failure does not stick. The
    // three elements are point, line and arrowhead.
    QCOMPARE(walk("(1, 1, 1)+2*3<0.5, 0, 0>").size(), 3);
    QVERIFY(m_f.isValid);
}

// With guide lines on, a point is followed by three lines: two in the plane z = 0 that end at its
// foot, and one from the foot up to the point. The flat view hides height, so the last one reads
// as 1,2 to 1,2 and is told apart by its depth.
void TestSpace3DCurves::guideLines()
{
    m_f.options.Show3DPointLines = true;
    m_f.options.Pen.setColor(Qt::darkBlue);
    // A width other than 0.5 shows that guide lines take the colour of the function's pen but
    // neither its width nor its style.
    m_f.options.Pen.setWidthF(2);
    const QStringList point = walk("(1, 2, 3)");
    QCOMPARE(point, (QStringList { "point 1,2", "line 1,0 1,2", "line 0,2 1,2", "line 1,2 1,2" }));
    // The last guide line rises from the foot (1, 2, 0) to the point.
    const Ry3DLine* rise = static_cast<const Ry3DLine*>(m_f.elements3D.at(3));
    // A line's depth is twice the sum of its end heights, here 2 * (0 + 3) = 6, which is four
    // times the mean height.
    QCOMPARE(rise->depth, 2 * (0.0 + 3.0));
    for (int i = 1; i < 4; ++i) {
        const Ry3DLine* line = static_cast<const Ry3DLine*>(m_f.elements3D.at(i));
        QCOMPARE(line->pen.style(), Qt::DotLine);
        QCOMPARE(line->pen.widthF(), 0.5);
        QCOMPARE(line->pen.color(), QColor(Qt::darkBlue));
    }

    // Each vector tip gets its three as well, after its line and arrowhead.
    QCOMPARE(walk("<1, 0, 2><0, 1, 0>").size(), 2 * (2 + 3));
    // Five elements belong to each vector, so index 9 is the last guide line of the second tip (1,
    // 1, 2). It rises from height 0 to 2, giving depth 4.
    QCOMPARE(describe(m_f.elements3D.at(9)), QStringLiteral("line 1,1 1,1"));
    QCOMPARE(m_f.elements3D.at(9)->depth, 2 * (0.0 + 2.0));
}

// Each coordinate gives one dot on its own axis: (1, 0, 0), (0, 2, 0) and (0, 0, 3). The last one
// shows at 0,0 because the flat view drops z.
void TestSpace3DCurves::axisTicks()
{
    RyPen pen(QColor(Qt::red));
    m_f.addPoint3DTicks(&m_flat.space, RyPoint3D(1, 2, 3), pen);
    QCOMPARE(describe(m_f.elements3D), (QStringList { "point 1,0", "point 0,2", "point 0,0" }));
    const Ry3DPoint* onZ = static_cast<const Ry3DPoint*>(m_f.elements3D.at(2));
    // A dot's depth is four times its height plus 0.05, so 12.2 here. That is 0.2 more than a line
    // at the same height would have.
    QCOMPARE(onZ->depth, 4 * (3 + 0.05));
    QCOMPARE(int(onZ->pointType), int(PointDot));
    QCOMPARE(onZ->size, 5);
}

// GeneratePoints() must pick the generator by the type of the function: the curve sampler for
// FT_PARAMETRIC3D, the point walker for FT_POINTS3D.
void TestSpace3DCurves::samplingReachesBothGenerators()
{
    RyFunction5 curve = m_functions.make(QStringList { "X", "X^2", "X/2" }, FT_PARAMETRIC3D);
    curve.space = &m_flat.space;
    curve.options.constantSet = &m_constants;
    curve.domain.low = 0;
    curve.domain.high = 1;
    curve.GeneratePoints(true);
    QCOMPARE(describe(curve.elements3D), QStringList { "polyline of 100" });
    QCOMPARE(curve.activeExecIndex, 0);

    const QStringList walked = walk("(1, 2, 3)");
    QCOMPARE(int(m_f.components.GetType()), int(FT_POINTS3D));
    m_flat.space.startDrawing();
    // The list still holds the elements of walk() at this call. Equal texts afterwards therefore
    // also show that GeneratePoints() replaces the list and does not append to it.
    m_f.GeneratePoints(true);
    QCOMPARE(describe(m_f.elements3D), walked);
    // Rules out that the comparison passed because both lists were empty.
    QVERIFY(!walked.isEmpty());
}

// The three arrays give x, y and z for the parameter t. With x = t, the spacing of the samples can
// be read straight from x, and y = x^2 can be checked point by point.
void TestSpace3DCurves::parametricSamples()
{
    RyFunction5 curve = m_functions.make(QStringList { "X", "X^2", "X/2" }, FT_PARAMETRIC3D);
    curve.space = &m_flat.space;
    curve.options.constantSet = &m_constants;
    curve.domain.low = 0;
    curve.domain.high = 1;
    curve.Generate3DParametric();
    QCOMPARE(describe(curve.elements3D), QStringList { "polyline of 100" });
    const Ry3DPolyLine* line = static_cast<const Ry3DPolyLine*>(curve.elements3D.first());
    QCOMPARE(line->depth, 0.0);
    QCOMPARE(line->points.first(), QPointF(0, 0));
    // 100 points make 99 steps of 1/99, so both ends of the domain are sampled.
    QVERIFY(std::fabs(line->points.at(99).x() - 1) < 1e-12);
    for (int i = 1; i < 100; ++i) {
        QVERIFY(std::fabs(line->points.at(i).x() - line->points.at(i - 1).x() - 1.0 / 99) < 1e-12);
        QVERIFY(std::fabs(line->points.at(i).y() - std::pow(line->points.at(i).x(), 2)) < 1e-12);
    }
    QCOMPARE(static_cast<const RyPen&>(line->pen), curve.options.Pen);
    // The point at t = 0.5 is kept, and the first array is active again.
    QCOMPARE(curve.samplePoint3D, RyPoint3D(0.5, 0.25, 0.25));
    // 0.5 is the value init() gives t. It falls between samples 49/99 and 50/99, so this point is
    // computed apart from the polyline.
    QCOMPARE(curve.sampleParameter, 0.5);
    QCOMPARE(curve.activeExecIndex, 0);
    // The index and the pointer must name the same array; sampling has to leave both on the first
    // one.
    QCOMPARE(curve.activeExec, &curve.execArrays[0]);
}

// With two expressions the missing z counts as 0, so the circle lies flat and every screen y is 0
// in this view.
void TestSpace3DCurves::parametricInThePlaneOfTwoExpressions()
{
    // A view that shows world z on the screen's y axis.
    m_flat.options.viewDown = RyVector3D(0, 0, 1);
    RyFunction5 curve = m_functions.make(QStringList { "COS(X)", "SIN(X)" }, FT_PARAMETRIC3D);
    curve.space = &m_flat.space;
    curve.domain.low = 0;
    curve.domain.high = 6;
    curve.Generate3DParametric();
    QCOMPARE(curve.elements3D.size(), 1);
    const Ry3DPolyLine* line = static_cast<const Ry3DPolyLine*>(curve.elements3D.first());
    QCOMPARE(line->points.size(), 100);
    for (const QPointF& p : line->points)
        QCOMPARE(p.y(), 0.0);
    QCOMPARE(curve.samplePoint3D.z, 0.0);
    QCOMPARE(curve.activeExecIndex, 0);
}

// Dot mode 0 draws the curve alone, and modes 1 to 4 each add the same dot at the variable's
// value. At t = 0.5 that is (0.5, 1, 1.5), with depth 4 * 1.55 = 6.2.
void TestSpace3DCurves::parametricDotFollowsTheVariable()
{
    RyFunction5 curve = m_functions.make(QStringList { "X", "2*X", "3*X" }, FT_PARAMETRIC3D);
    curve.space = &m_flat.space;
    curve.options.constantSet = &m_constants;
    curve.domain.low = -1;
    curve.domain.high = 1;
    for (int mode : { 0, 1, 2, 3, 4 }) {
        m_constants.variable(QStringLiteral("t"))->setDotMode(mode);
        curve.elements3D.clear();
        curve.Generate3DParametric();
        if (mode == 0) {
            QCOMPARE(describe(curve.elements3D), QStringList { "polyline of 100" });
        } else {
            QCOMPARE(describe(curve.elements3D), (QStringList { "polyline of 100", "point 0.5,1" }));
            QCOMPARE(curve.elements3D.last()->depth, 4 * (1.5 + 0.05));
        }
    }
    // The dot moves with the variable.
    m_constants.variable(QStringLiteral("t"))->set(-0.25);
    // The mode is still 4 from the last round of the loop, so the dot is drawn, now at x = -0.25
    // and y = 2 * -0.25 = -0.5.
    curve.elements3D.clear();
    curve.Generate3DParametric();
    QCOMPARE(describe(curve.elements3D.last()), QStringLiteral("point -0.25,-0.5"));
}

// Three cases must end quietly with no elements: a single array, an invalid first array and a
// function without a space.
void TestSpace3DCurves::parametricNeedsTwoValidArrays()
{
    RyFunction5 single = m_functions.make(QStringList { "X" }, FT_PARAMETRIC3D);
    single.space = &m_flat.space;
    single.Generate3DParametric();
    QVERIFY(single.elements3D.isEmpty());

    RyFunction5 invalid = m_functions.make(QStringList { "X", "X", "X" }, FT_PARAMETRIC3D);
    invalid.space = &m_flat.space;
    invalid.execArrays[0].valid = false;
    // Array 0 is made active again after its flag was changed, so the function works from the
    // invalid state.
    invalid.SetActiveExec(0, false);
    invalid.Generate3DParametric();
    QVERIFY(invalid.elements3D.isEmpty());

    // Without a space nothing is made, and nothing is made elsewhere.
    RyFunction5 spaceless = m_functions.make(QStringList { "X", "X", "X" }, FT_PARAMETRIC3D);
    spaceless.Generate3DParametric();
    QVERIFY(spaceless.elements3D.isEmpty());
    QVERIFY(m_flat.space.ownedElements.isEmpty());
}

void TestSpace3DCurves::parametricBreaksWhereItHasNoPoint_data()
{
    QTest::addColumn<QStringList>("arrays");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The pieces drawn, and the parameters between which each lies: every
    // point of a piece has its t within one of them.
    QTest::addColumn<QList<double>>("pieces");
    QTest::newRow("x = sec t, y = tan t: poles at pi/2 and 3pi/2")
        << QStringList { "1/COS(X)", "TAN(X)", "0" } << 0.0 << 2 * M_PI
        << QList<double> { 0, M_PI / 2, M_PI / 2, 3 * M_PI / 2, 3 * M_PI / 2, 2 * M_PI };
    QTest::newRow("x = tan t, y = 2, z = t")
        << QStringList { "TAN(X)", "2", "X" } << 0.0 << 2 * M_PI
        << QList<double> { 0, M_PI / 2, M_PI / 2, 3 * M_PI / 2, 3 * M_PI / 2, 2 * M_PI };
    // The step is 2/99, so sample 49 lies at about -0.0101 and has no root, while sample 50 at
    // about 0.0101 starts the only piece.
    QTest::newRow("x = t, y = sqrt t: nothing below 0")
        << QStringList { "X", "SQRT(X)", "X" } << -1.0 << 1.0 << QList<double> { 0, 1 };
    QTest::newRow("a helix, whole") << QStringList { "5*COS(X)", "5*SIN(X)", "X" } << 0.0 << 2 * M_PI
                                    << QList<double> { 0, 2 * M_PI };
    // Near the ends x changes by about 59 from one sample to the next, though nothing is missing
    // in between. A large jump alone must not split the curve.
    QTest::newRow("steep but continuous: x = 1000 t^3")
        << QStringList { "1000*X^3", "X", "0" } << -1.0 << 1.0 << QList<double> { -1, 1 };
}

// A 3D parametric curve is drawn where it has points: no line joins the two
// sides of a pole or reaches a place where the curve has no value.
void TestSpace3DCurves::parametricBreaksWhereItHasNoPoint()
{
    QFETCH(QStringList, arrays);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, pieces);
    RyFunction5 curve = m_functions.make(arrays, FT_PARAMETRIC3D);
    curve.space = &m_flat.space;
    curve.options.constantSet = &m_constants;
    curve.domain.low = low;
    curve.domain.high = high;
    curve.Generate3DParametric();
    // The bounds come in pairs, so six numbers mean three polylines.
    QCOMPARE(curve.elements3D.size(), pieces.size() / 2);
    // The flat view shows (x, y); t is read back from the points by the
    // parameter of the sample they were made from.
    const double step = (high - low) / 99;
    // Runs on through all pieces and never goes back, so the pieces and the points in them must
    // come in order of rising t.
    int sample = 0;
    for (int k = 0; k < curve.elements3D.size(); ++k) {
        QCOMPARE(int(curve.elements3D.at(k)->type), int(E3D_POLYLINE));
        const Ry3DPolyLine* line = static_cast<const Ry3DPolyLine*>(curve.elements3D.at(k));
        QVERIFY(line->points.size() >= 2);
        for (const QPointF& p : line->points) {
            // The next sample that has this point.
            const auto pointAt = [&](double t) {
                // Evaluates the three arrays at t and takes the result through the same space
                // mapping as the drawing, so that the two screen points can be compared. QPointF
                // compares with a small tolerance, which absorbs rounding.
                const RyPoint3D at
                    = curve.space->S(RyPoint3D(EvaluatePostfix(curve.execArrays.at(0), t, 0, 1, nullptr),
                        EvaluatePostfix(curve.execArrays.at(1), t, 0, 1, nullptr),
                        EvaluatePostfix(curve.execArrays.at(2), t, 0, 1, nullptr)));
                return QPointF(at.x, at.y);
            };
            // Skips samples that were not drawn, such as those without a value. Reaching 100 means
            // the point matches no remaining sample of the curve.
            while (sample < 100 && pointAt(low + sample * step) != p)
                ++sample;
            QVERIFY(sample < 100);
            const double t = low + sample * step;
            QVERIFY2(t >= pieces.at(2 * k) - 1e-12 && t <= pieces.at(2 * k + 1) + 1e-12,
                qPrintable(QStringLiteral("piece %1 has t = %2").arg(k).arg(t)));
            // The samples nearest the poles lie a quarter step away, about 0.016, where sec t is
            // about 63. The limit is thus far above what these rows reach and catches points that
            // run off at a pole.
            QVERIFY(std::abs(p.x()) < 1e6 && std::abs(p.y()) < 1e6);
        }
    }
}

// Each curve is given both as separate equations and as one vector r(t), with the same expected
// ends. The first and last points are those at the low and high parameter.
void TestSpace3DCurves::curvesWithARange_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<RyPoint3D>("first");
    QTest::addColumn<RyPoint3D>("last");
    const RyPoint3D segmentStart(2, 1, 4), segmentEnd(3, -1, 3);
    QTest::newRow("x = 2 + t; y = 1 − 2t; z = 4 − t; 0 ≤ t ≤ 1")
        << QStringLiteral("x = 2 + t; y = 1 − 2t; z = 4 − t; 0 ≤ t ≤ 1") << 0.0 << 1.0 << segmentStart
        << segmentEnd;
    QTest::newRow("r(t) = ⟨2 + t, 1 − 2t, 4 − t⟩; 0 ≤ t ≤ 1")
        << QStringLiteral("r(t) = ⟨2 + t, 1 − 2t, 4 − t⟩; 0 ≤ t ≤ 1") << 0.0 << 1.0 << segmentStart
        << segmentEnd;
    // The range may stand before the equations as well as after them.
    QTest::newRow("the range first: 0 ≤ t ≤ 1; x = 2 + t; y = 1 − 2t; z = 4 − t")
        << QStringLiteral("0 ≤ t ≤ 1; x = 2 + t; y = 1 − 2t; z = 4 − t") << 0.0 << 1.0 << segmentStart
        << segmentEnd;
    QTest::newRow("x = cos t; y = sin t; z = t; 0 ≤ t ≤ π")
        << QStringLiteral("x = cos t; y = sin t; z = t; 0 ≤ t ≤ π") << 0.0 << M_PI << RyPoint3D(1, 0, 0)
        << RyPoint3D(-1, 0, M_PI);
    QTest::newRow("r(t) = ⟨cos t, sin t, t⟩; 0 ≤ t ≤ π")
        << QStringLiteral("r(t) = ⟨cos t, sin t, t⟩; 0 ≤ t ≤ π") << 0.0 << M_PI << RyPoint3D(1, 0, 0)
        << RyPoint3D(-1, 0, M_PI);
    // What the README gives for the symmetric equations
    // (x − 3)/4 = (y + 1)/2 = z − 3: the line through (3, −1, 3) along
    // ⟨4, 2, 1⟩, across the box.
    QTest::newRow("x = 3 + 4t; y = −1 + 2t; z = 3 + t; −5 ≤ t ≤ 5")
        << QStringLiteral("x = 3 + 4t; y = −1 + 2t; z = 3 + t; −5 ≤ t ≤ 5") << -5.0 << 5.0
        << RyPoint3D(-17, -11, -2) << RyPoint3D(23, 9, 8);
    QTest::newRow("r(t) = ⟨3 + 4t, −1 + 2t, 3 + t⟩; −5 ≤ t ≤ 5")
        << QStringLiteral("r(t) = ⟨3 + 4t, −1 + 2t, 3 + t⟩; −5 ≤ t ≤ 5") << -5.0 << 5.0
        << RyPoint3D(-17, -11, -2) << RyPoint3D(23, 9, 8);
}
// Checks the compiled entry before the drawing: its type, the domain taken from the typed range,
// and the coordinates at both ends. A failure there points to the reading of the text, a later one
// to the sampling.
void TestSpace3DCurves::curvesWithARange()
{
    QFETCH(QString, entry);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(RyPoint3D, first);
    QFETCH(RyPoint3D, last);
    m_f.options.Entered = typedInLocale(entry);
    m_f.RegenerateExecs(true);
    QCOMPARE(int(m_f.components.GetType()), int(FT_PARAMETRIC3D));
    QVERIFY(m_f.isValid);
    QCOMPARE(m_f.domain.low, low);
    // The upper bound may be π, which is read from text, so it gets a tolerance.
    QVERIFY(std::abs(m_f.domain.high - high) < 1e-12);
    QCOMPARE(m_f.execArrays.size(), 3);
    // The coordinates at both ends of the range.
    for (const auto& end : { std::make_pair(low, first), std::make_pair(high, last) }) {
        const RyPoint3D at(EvaluatePostfix(m_f.execArrays.at(0), end.first, 0, 1, nullptr),
            EvaluatePostfix(m_f.execArrays.at(1), end.first, 0, 1, nullptr),
            EvaluatePostfix(m_f.execArrays.at(2), end.first, 0, 1, nullptr));
        QVERIFY2(std::abs(at.x - end.second.x) < 1e-12 && std::abs(at.y - end.second.y) < 1e-12
                && std::abs(at.z - end.second.z) < 1e-12,
            qPrintable(QStringLiteral("t = %1").arg(end.first)));
    }
    // Drawn as one line between them: the flat view shows (x, y).
    m_flat.space.startDrawing();
    m_f.GeneratePoints(true);
    QCOMPARE(describe(m_f.elements3D), QStringList { "polyline of 100" });
    const Ry3DPolyLine* line = static_cast<const Ry3DPolyLine*>(m_f.elements3D.first());
    // The box reaches from -10 to 10 on each axis, with the border counted as inside.
    const auto inBox = [](const RyPoint3D& p) {
        return std::abs(p.x) <= 10 && std::abs(p.y) <= 10 && std::abs(p.z) <= 10;
    };
    // Only a curve with both ends in the box must start and finish exactly at them; otherwise its
    // polyline may begin and end elsewhere.
    if (inBox(first) && inBox(last)) {
        QVERIFY(std::abs(line->points.first().x() - first.x) < 1e-12);
        QVERIFY(std::abs(line->points.first().y() - first.y) < 1e-12);
        QVERIFY(std::abs(line->points.last().x() - last.x) < 1e-12);
        QVERIFY(std::abs(line->points.last().y() - last.y) < 1e-12);
        // The remaining rows are straight lines, tested by a cross product that is zero on the
        // line. Divided by the length, here hypot(40, 20) or about 44.7, it is the distance from
        // the line, so the limit allows 1e-9.
        return;
    }
    // A line that leaves the box: its points lie on it.
    for (const QPointF& p : line->points)
        QVERIFY2(std::abs((p.x() - first.x) * (last.y - first.y) - (p.y() - first.y) * (last.x - first.x))
                < 1e-9 * std::hypot(last.x - first.x, last.y - first.y),
            qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after the definition.
QTEST_MAIN(TestSpace3DCurves)
#include "tst_space3dcurves.moc"
