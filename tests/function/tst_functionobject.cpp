/*
 * Checks the function object as a value, meaning what defaults, copies, assignments, resets and
 * stored records carry, and then what its evaluation returns. The selected array and point list
 * are held as pointers into the object's own execArrays and pointLists, so a rebuilt list must be
 * followed by SetActiveExec, and a copy must point into its own lists. Fox evaluates through the
 * selected array, and the tests use its results to show which array that is. The helpers compile
 * arrays from text and fill an object whose members differ from their defaults, so that a lost
 * member shows.
 */
#include "FunctionTestSupport.h"
#include "OldArchiveBytes.h"
#include "OldFunctionBytes.h"
#include "RyTestSupport.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyXmlStreamWriter.h"
#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"
#include "plot/RySpace3D.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{

// A function whose arrays are the given execute texts, the first one active.
void load(RyFunction5& function, const QStringList& texts)
{
    // Clearing leaves activeExec aimed at an array that is gone, and appending may move the arrays
    // in memory, so the selection has to come last.
    function.execArrays.clear();
    for (const QString& text : texts)
        function.execArrays.append(compiledExpression(text));
    function.SetActiveExec(0, true);
}

RyDisplayList listWithPoint(double x, double y)
{
    RyDisplayList list;
    RyDisplayEntry entry;
    entry.point = RyPoint(x, y);
    list.entries.append(entry);
    return list;
}

// A compiled function with two arrays paired with two point lists, the
// kinds of members every group of them filled.
RyFunction5 compiledFunction(RyPlane5* plane)
{
    RyFunction5 f(plane);
    load(f, { QStringLiteral("X^2"), QStringLiteral("X+1") });
    // The pairing is crossed: array 0 uses list 1 with the point (3, 4), and array 1 uses list 0
    // with (1, 2). Code that took the array's index for the list's would pick the wrong points.
    f.execArrays[0].pointListIndex = 1;
    f.execArrays[1].pointListIndex = 0;
    f.pointLists = { listWithPoint(1, 2), listWithPoint(3, 4) };
    // load selected array 0 before there were point lists; selecting it again aims currentPoints
    // at pointLists[1].
    f.SetActiveExec(0, true);
    f.options.Entered = QStringLiteral("y=x^2");
    f.components.AddComponent(QStringLiteral("x^2"), QStringLiteral("y=x^2"), FC_FIRST);
    f.components.typed = true;
    f.components.cartesian = true;
    f.hasPlusMinus = true;
    f.isSystemRelation = true;
    f.relation = OP_LESS;
    RyPointOfInterest poi;
    poi.type = 6;
    f.pointsOfInterest.append(poi);
    f.intersections.append(poi);
    f.screenPoints[7] = QPointF(5, 6);
    f.sampleStep = 0.25;
    f.leftSideExec = compiledExpression(QStringLiteral("X"));
    f.rightSideExec = compiledExpression(QStringLiteral("2"));
    f.denominatorExec = compiledExpression(QStringLiteral("X-1"));
    f.domain.low = -2;
    f.domain.lowText = QStringLiteral("-2");
    f.drawLow = -1;
    f.drawHigh = 1;
    // usesB stays false, so a copy that set the flags wholesale would be noticed.
    f.usesConstant = f.usesA = f.usesK = f.usesSgn = f.usesTrig = f.zMagnitudeRewritten = true;
    // Not carried by a copy:
    f.isValid = true;
    f.sideRelation = OP_GREATER;
    f.hitFirstDerivative = true;
    f.endMarkX = 9;
    f.sampleParameter = 3;
    f.samplePoint3D = RyPoint3D(1, 2, 3);
    f.surfaceGridA.append(RyPoint3D(1, 1, 1));
    f.diffStep = 0.5;
    return f;
}

// Returns what loadAsV3 reports; bytes left over behind the record are not looked at.
bool readOldest(const QByteArray& bytes, RyFunction5& f)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    return f.loadAsV3(in);
}

} // namespace

class TestFunctionObject : public QObject
{
    Q_OBJECT
private slots:
    void newFunctionIsDefined();
    void setActiveExecOutOfRange_data();
    void setActiveExecOutOfRange();
    void setActiveExecKeepsPointsWithoutAList();
    void copyCarriesTheCompiledState();
    void copyHasItsOwnArrays();
    void assignmentKeepsWhatIsNotCopied();
    void assignmentDropsThePreviousPointList();
    void initializeResetsTheCompileState();
    void clearRegenFlags();
    void streamsTheOptionsRecordOnly();
    void oldestRecord();
    void oldestRecordTagsAndDamage();
    void xmlIsTheOptionsElement();

    void fox_data();
    void fox();
    void foxFollowsThePlanesAngleUnit();
    void foxReadsConstantsAtEachCall();
    void foxOverManySamples();
    void foxWithoutAnActiveArray();
};

void TestFunctionObject::newFunctionIsDefined()
{
    RyFunction5 f;
    QVERIFY(!f.isValid);
    QVERIFY(!f.plane);
    QVERIFY(!f.space);
    QVERIFY(!f.activeExec);
    QVERIFY(!f.currentPoints);
    QCOMPARE(f.activeExecIndex, -1);
    QCOMPARE(f.relation, OP_EQUAL);
    QCOMPARE(f.sideRelation, OP_EQUAL);
    // QCOMPARE wants the same type on both sides, hence the qint64 around the -1 that stands for
    // no closest point.
    QCOMPARE(f.options.closestPOI, qint64(-1));
    QCOMPARE(f.options, RyOptionFunction4());
    QCOMPARE(f.domain, RyFunctionDomain());
    QCOMPARE(f.components, RyFunctionComponents());
    QCOMPARE(f.sampleStep, 0.0001);
    // The three defaults belong together: twice 1e-6 is 2e-6, and 1e-6 squared is 1e-12.
    QCOMPARE(f.diffStep, 1e-6);
    QCOMPARE(f.diffStep2, 2e-6);
    QCOMPARE(f.diffStepSquared, 1e-12);
    QCOMPARE(f.screenPoints.size(), int(RyFunction5::ScreenPointCount));
    for (const QPointF& p : qAsConst(f.screenPoints))
        QCOMPARE(p, QPointF(0, 0));
    QCOMPARE(f.leftSideExec.pointListIndex, -1);
    QVERIFY(f.denominatorExec.valid);
    const bool flags[] = { f.hasPlusMinus, f.hitFirstDerivative, f.hitSecondDerivative, f.isSystemRelation,
        f.usesConstant, f.usesA, f.usesB, f.usesC, f.usesD, f.usesM, f.usesK, f.usesTrig, f.usesSgn,
        f.zMagnitudeRewritten };
    for (bool flag : flags)
        QVERIFY(!flag);
    QCOMPARE(f.drawLow, 0.0);
    QCOMPARE(f.drawHigh, 0.0);
    QCOMPARE(f.endMarkX, 0.0);
    QCOMPARE(f.samplePoint, RyPoint(0, 0));
    QCOMPARE(f.samplePoint3D, RyPoint3D(0, 0, 0));
    QCOMPARE(f.sampleParameter, 0.0);

    RyPlane5 plane;
    RyFunction5 bound(&plane);
    QCOMPARE(bound.plane, &plane);
    QVERIFY(!bound.isValid && !bound.usesConstant && !bound.activeExec);
}

void TestFunctionObject::setActiveExecOutOfRange_data()
{
    // clang-format off
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withPoints");
    QTest::newRow("-1 with points") << -1 << true;
    // The object has two arrays, so 2 is the first index past the end.
    QTest::newRow("count with points") << 2 << true;
    QTest::newRow("-1 without points") << -1 << false;
    QTest::newRow("count without points") << 2 << false;
    // clang-format on
}

void TestFunctionObject::setActiveExecOutOfRange()
{
    QFETCH(int, index);
    QFETCH(bool, withPoints);
    RyFunction5 f = compiledFunction(nullptr);
    RyDisplayList* before = f.currentPoints;
    QVERIFY(before);
    f.SetActiveExec(index, withPoints);
    QVERIFY(!f.activeExec);
    // The index is stored even when it is out of range, so activeExecIndex alone does not tell
    // whether an array is active; activeExec does.
    QCOMPARE(f.activeExecIndex, index);
    // With points requested the old list is deselected too; without, currentPoints stays as it
    // was.
    QCOMPARE(f.currentPoints, withPoints ? nullptr : before);
    QCOMPARE(f.Fox(2, 0).y, 0.0);

    // A valid index recovers from the failed selection: X+1 at 2 gives 3, and the points come from
    // list 0.
    f.SetActiveExec(1, true);
    QCOMPARE(f.activeExec, &f.execArrays[1]);
    QCOMPARE(f.currentPoints, &f.pointLists[0]);
    QCOMPARE(f.Fox(2, 0).y, 3.0);
}

void TestFunctionObject::setActiveExecKeepsPointsWithoutAList()
{
    RyFunction5 f = compiledFunction(nullptr);
    RyDisplayList* before = f.currentPoints;
    QCOMPARE(before, &f.pointLists[1]);
    // Both values lie just outside the two lists. The array is selected all the same, while the
    // points remain those chosen with array 0, unlike an array index out of range, which clears
    // them.
    for (int list : { -1, 2 }) {
        f.execArrays[1].pointListIndex = list;
        f.SetActiveExec(1, true);
        QCOMPARE(f.activeExec, &f.execArrays[1]);
        QCOMPARE(f.currentPoints, before);
    }
}

void TestFunctionObject::copyCarriesTheCompiledState()
{
    RyPlane5 plane;
    RySpace3D space;
    RyFunction5 source = compiledFunction(&plane);
    source.space = &space;
    // A null entry is enough to make the list non-empty, which the check for an empty one in the
    // copy needs.
    source.elements3D.append(nullptr);
    source.options.closestPOI = 4;
    // The source stands on its second array, so a copy that took over the selection would give 4
    // at x = 3 instead of 9.
    source.SetActiveExec(1, true);

    const RyFunction5 copy(source);
    QCOMPARE(copy.options, source.options);
    // The options compared equal although closestPOI is 4 in the source, so that comparison passes
    // over the member and it needs its own check.
    QCOMPARE(copy.options.closestPOI, qint64(-1));
    QCOMPARE(copy.components, source.components);
    QCOMPARE(copy.plane, &plane);
    QVERIFY(copy.hasPlusMinus && copy.isSystemRelation);
    QCOMPARE(copy.relation, OP_LESS);
    QCOMPARE(copy.pointsOfInterest, source.pointsOfInterest);
    QCOMPARE(copy.intersections, source.intersections);
    QCOMPARE(copy.screenPoints[7], QPointF(5, 6));
    QCOMPARE(copy.sampleStep, 0.25);
    QCOMPARE(copy.execArrays.size(), 2);
    QCOMPARE(copy.pointLists, source.pointLists);
    QCOMPARE(copy.leftSideExec.execs, source.leftSideExec.execs);
    QCOMPARE(copy.rightSideExec.execs, source.rightSideExec.execs);
    QCOMPARE(copy.denominatorExec.execs, source.denominatorExec.execs);
    QCOMPARE(copy.domain, source.domain);
    QCOMPARE(copy.drawLow, -1.0);
    QCOMPARE(copy.drawHigh, 1.0);
    QVERIFY(copy.usesConstant && copy.usesA && copy.usesK && copy.usesSgn && copy.usesTrig
        && copy.zMagnitudeRewritten);
    QVERIFY(!copy.usesB);

    // The copy starts on its first array, whatever the source had selected.
    QCOMPARE(copy.activeExecIndex, 0);
    QCOMPARE(copy.Fox(3, 0).y, 9.0);

    // Not carried.
    QVERIFY(!copy.space);
    QVERIFY(copy.elements3D.isEmpty());
    QVERIFY(!copy.isValid);
    QCOMPARE(copy.sideRelation, OP_EQUAL);
    QVERIFY(!copy.hitFirstDerivative);
    QCOMPARE(copy.endMarkX, 0.0);
    QCOMPARE(copy.sampleParameter, 0.0);
    QCOMPARE(copy.samplePoint3D, RyPoint3D(0, 0, 0));
    QVERIFY(copy.surfaceGridA.isEmpty());
    QCOMPARE(copy.diffStep, 1e-6);
}

void TestFunctionObject::copyHasItsOwnArrays()
{
    RyFunction5 source = compiledFunction(nullptr);
    const RyFunction5 copy(source);
    QVERIFY(copy.activeExec);
    // A member-by-member copy of the pointers would still aim at the source's arrays and dangle
    // once the source is gone; the copy has to select again within its own lists.
    QCOMPARE(copy.activeExec, &copy.execArrays[0]);
    QVERIFY(copy.activeExec != source.activeExec);
    QCOMPARE(copy.currentPoints, &copy.pointLists[1]);
    QVERIFY(copy.currentPoints != source.currentPoints);

    // Changing the source afterwards leaves the copy's results alone.
    source.execArrays[0] = compiledExpression(QStringLiteral("X^3"));
    source.pointLists[1].entries[0].point = RyPoint(-7, -7);
    // The source's array 0 was replaced in its place, so its activeExec sees the new one: 2 cubed
    // is 8, while the copy still squares to 4.
    QCOMPARE(source.Fox(2, 0).y, 8.0);
    QCOMPARE(copy.Fox(2, 0).y, 4.0);
    QCOMPARE(copy.currentPoints->entries[0].point, RyPoint(3, 4));

    // And the other way round.
    RyFunction5 second(copy);
    second.execArrays.clear();
    second.SetActiveExec(0, true);
    QCOMPARE(copy.Fox(2, 0).y, 4.0);
    QCOMPARE(copy.execArrays.size(), 2);

    // A page's list of functions and its undo snapshot share their elements
    // until one side writes; the writer then holds copies that evaluate
    // through their own arrays.
    QVector<RyFunction5> page { copy };
    const QVector<RyFunction5> snapshot = page;
    // Calling the non-const operator makes the vector detach and copy its elements. Without the
    // re-aimed pointer, page[0] would go on evaluating the snapshot's X^2 and return 4.
    page[0].execArrays[0] = compiledExpression(QStringLiteral("X^3"));
    QCOMPARE(page[0].activeExec, &page[0].execArrays[0]);
    QCOMPARE(page[0].Fox(2, 0).y, 8.0);
    QCOMPARE(snapshot[0].Fox(2, 0).y, 4.0);
}

void TestFunctionObject::assignmentKeepsWhatIsNotCopied()
{
    RySpace3D space;
    const RyFunction5 source = compiledFunction(nullptr);
    RyFunction5 target;
    target.space = &space;
    target.isValid = true;
    target.sideRelation = OP_LESSEQUAL;
    target.options.closestPOI = 3;
    target.endMarkY = 12;
    // Assignment covers the same members as copying, but what it leaves out keeps the target's
    // value, where a new copy has the default. Within the options, closestPOI is the one checked
    // to stay behind.
    target = source;
    QCOMPARE(target.space, &space);
    QVERIFY(target.isValid);
    QCOMPARE(target.sideRelation, OP_LESSEQUAL);
    QCOMPARE(target.options.closestPOI, qint64(3));
    QCOMPARE(target.endMarkY, 12.0);
    QCOMPARE(target.options.Entered, QStringLiteral("y=x^2"));
    QCOMPARE(target.activeExec, &target.execArrays[0]);
    QCOMPARE(target.Fox(-3, 0).y, 9.0);

    // The reference makes this a self-assignment, after which the arrays must still be there and
    // the selection must point at them.
    RyFunction5& same = target;
    target = same;
    QCOMPARE(target.activeExec, &target.execArrays[0]);
    QCOMPARE(target.Fox(-3, 0).y, 9.0);
}

// The point list selected before an assignment belonged to the lists the
// assignment replaced; keeping it would leave a pointer into freed memory.
void TestFunctionObject::assignmentDropsThePreviousPointList()
{
    RyFunction5 target = compiledFunction(nullptr);
    QVERIFY(target.currentPoints);
    RyFunction5 source;
    // With index -1, SetActiveExec leaves currentPoints alone, so selecting the array cannot
    // replace the old pointer; the assignment has to reset it itself. The list added next is there
    // but paired with no array.
    load(source, { QStringLiteral("X") }); // pointListIndex -1
    source.pointLists = { listWithPoint(0, 0) };
    target = source;
    QCOMPARE(target.activeExec, &target.execArrays[0]);
    QVERIFY(!target.currentPoints);
}

void TestFunctionObject::initializeResetsTheCompileState()
{
    RyPlane5 plane;
    RyFunction5 f = compiledFunction(nullptr);
    f.options.closestPOI = 5;
    f.Initialize(&plane);
    QCOMPARE(f.plane, &plane);
    QCOMPARE(f.options.closestPOI, qint64(-1));
    QVERIFY(f.pointsOfInterest.isEmpty());
    QVERIFY(f.execArrays.isEmpty());
    QVERIFY(!f.activeExec && !f.currentPoints);
    QCOMPARE(f.activeExecIndex, -1);
    QCOMPARE(f.sampleStep, 0.0001);
    QCOMPARE(f.relation, OP_EQUAL);
    QVERIFY(!f.usesA && !f.usesK && !f.usesSgn && !f.zMagnitudeRewritten);
    // No array is active after the reset, and Fox then gives 0.
    QCOMPARE(f.Fox(1, 0).y, 0.0);

    RyOptionFunction4 options;
    options.Entered = QStringLiteral("y=3");
    // LoadData replaces the options but leaves the closest point at 2, whereas Initialize above
    // set it back to -1.
    f.options.closestPOI = 2;
    f.LoadData(options);
    QCOMPARE(f.options, options);
    QCOMPARE(f.options.closestPOI, qint64(2));
    // SetClosest stores the number as given, negative ones included.
    f.SetClosest(-7);
    QCOMPARE(f.options.closestPOI, qint64(-7));
}

void TestFunctionObject::clearRegenFlags()
{
    RyFunction5 f = compiledFunction(nullptr);
    f.components.unclassified = true;
    f.usesB = true;
    f.priv_ClearRegenExecFlags();
    // The flags are reset but the component text stays. That item would make the next comparison
    // with a default object fail, so it is removed from a copy first.
    QCOMPARE(f.components.items.size(), 1);
    RyFunctionComponents flagsOnly = f.components;
    flagsOnly.Clear();
    QCOMPARE(flagsOnly, RyFunctionComponents());
    QVERIFY(
        !f.hasPlusMinus && !f.usesConstant && !f.usesA && !f.usesB && !f.usesK && !f.usesTrig && !f.usesSgn);
    QVERIFY(f.zMagnitudeRewritten); // not a compile flag of this step
}

void TestFunctionObject::streamsTheOptionsRecordOnly()
{
    RyQuietMessages quiet; // the record writes diagnostic lines
    RyFunction5 f = compiledFunction(nullptr);
    f.options.slopeRatio = 2;

    QByteArray functionBytes, optionsBytes;
    {
        QDataStream out(&functionBytes, QIODevice::WriteOnly);
        // QDataStream encodes some types differently from version to version, so both writers, and
        // the reader below, are set to the same one.
        out.setVersion(QDataStream::Qt_4_6);
        out << f;
        QDataStream optionsOut(&optionsBytes, QIODevice::WriteOnly);
        optionsOut.setVersion(QDataStream::Qt_4_6);
        optionsOut << f.options;
    }
    QCOMPARE(functionBytes, optionsBytes);

    RyFunction5 read;
    QDataStream in(functionBytes);
    in.setVersion(QDataStream::Qt_4_6);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Being at the end shows that the reader consumed exactly what the writer produced. Only the
    // options come back; the arrays stay empty.
    QVERIFY(in.atEnd());
    QCOMPARE(read.options, f.options);
    QVERIFY(read.execArrays.isEmpty());
}

void TestFunctionObject::oldestRecord()
{
    RyFunction5 f;
    QVERIFY(readOldest(oldestFunctionRecord(), f));
    QCOMPARE(f.options.Entered, QStringLiteral("y=2x"));
    QVERIFY(f.options.ShowDerivative);
    QVERIFY(f.options.ShowSecondDerivative);
    QVERIFY(!f.options.VAsym); // from the inner options record

    // The newer old generation is the options record's own reader.
    QBuffer buffer;
    buffer.setData(oldText("RyOptionFunction3") + oldInt(0, 2) + oldText("/RyOptionFunction3/"));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QVERIFY(f.loadAsV4(in));
}

void TestFunctionObject::oldestRecordTagsAndDamage()
{
    RyFunction5 f;
    // The closing tag is checked after the fields have been stored, so a failed load can leave
    // values behind; the return value has to be tested, not the contents.
    QVERIFY(!readOldest(oldestFunctionRecord("/RyFunctionDataX/"), f));
    QCOMPARE(f.options.Entered, QStringLiteral("y=2x")); // what was read stays

    QByteArray otherTag = oldestFunctionRecord();
    // A wrong opening tag is noticed before a field is stored, so the object still equals a new
    // one and can serve for the next attempt as well.
    otherTag[1] = 'X';
    RyFunction5 untouched;
    QVERIFY(!readOldest(otherTag, untouched));
    QCOMPARE(untouched.options, RyOptionFunction4());

    QByteArray oldVersion = oldestFunctionRecord();
    oldVersion[16] = 2;
    QVERIFY(!readOldest(oldVersion, untouched));
    QCOMPARE(untouched.options, RyOptionFunction4());

    // Cut or damaged records never crash and never read as complete.
    RyQuietMessages quiet;
    const QByteArray whole = oldestFunctionRecord();
    // The loop stops one byte short of the whole record, so it runs through the proper prefixes,
    // starting with no bytes at all, and they must all be refused.
    for (int length = 0; length < whole.size(); ++length) {
        RyFunction5 g;
        QVERIFY(!readOldest(whole.left(length), g));
    }
    for (int i = 0; i < whole.size(); ++i) {
        QByteArray damaged = whole;
        damaged[i] = char(0xff);
        RyFunction5 g;
        // The result is not checked, since a changed byte inside a value can still leave a record
        // that reads to its end; what counts is that the call returns.
        readOldest(damaged, g);
    }
}

void TestFunctionObject::xmlIsTheOptionsElement()
{
    RyFunction5 f;
    f.options.Entered = QStringLiteral("y=x");
    QString viaFunction, viaOptions;
    {
        RyXmlStreamWriter writer(&viaFunction);
        f.writeXML(writer);
        RyXmlStreamWriter optionsWriter(&viaOptions);
        f.options.writeXML(optionsWriter);
    }
    // This pins the element's name and version, and the comparison after it shows that the
    // function adds nothing around its options.
    QVERIFY(viaFunction.startsWith(QStringLiteral("<RyOptionsFunction version=\"9\">")));
    QCOMPARE(viaFunction, viaOptions);
}

void TestFunctionObject::fox_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem"); // -1 for no plane
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("square at -3") << "X^2" << -1 << -3.0 << 9.0;
    // An exponent of 1/3 has a real value for a negative base, here -2; 0.25 in the next row is an
    // even root and has none.
    QTest::newRow("odd root of a negative base") << "(-8)^(1/3)" << -1 << 0.0 << -2.0;
    QTest::newRow("no real root") << "(-2)^0.25" << -1 << 0.0 << UndefinedNumber;
    QTest::newRow("sine of 90 degrees") << "SIN(90)" << int(AS_DEGREES) << 0.0 << 1.0;
    // In floating point the tangent of a right angle is a huge finite number, so the evaluator has
    // to recognise the pole itself.
    QTest::newRow("tangent of 90 degrees") << "TAN(90)" << int(AS_DEGREES) << 0.0 << UndefinedNumber;
    QTest::newRow("sine of 100 grads") << "SIN(100)" << int(AS_GRADS) << 0.0 << 1.0;
    QTest::newRow("sine in radians") << "SIN(X)" << int(AS_RADIANS) << 0.5 << std::sin(0.5);
    QTest::newRow("no plane reads radians") << "SIN(X)" << -1 << 0.5 << std::sin(0.5);
    // For inverse functions the unit applies to the result: the arc tangent of 1 is 45, not 0.785.
    QTest::newRow("arc tangent in degrees") << "ATAN(X)" << int(AS_DEGREES) << 1.0 << 45.0;
    QTest::newRow("factorial") << "5!" << -1 << 0.0 << 120.0;
    QTest::newRow("division by zero") << "1/0" << -1 << 0.0 << UndefinedNumber;
    QTest::newRow("a pole") << "1/(X-2)" << -1 << 2.0 << UndefinedNumber;
    // Without a constant set A pushes nothing, and the sum reads the missing operand as 0, giving
    // 0 + 1.
    QTest::newRow("constant without a set") << "A+1" << -1 << 0.0 << 1.0;
    // clang-format on
}

void TestFunctionObject::fox()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    QFETCH(double, x);
    QFETCH(double, expected);
    RyPlane5 plane;
    plane.options.AngleSystem = angleSystem;
    // A negative unit marks the rows without a plane; the value stored in plane above is then not
    // read.
    RyFunction5 f(angleSystem < 0 ? nullptr : &plane);
    load(f, { text });
    const RyPoint p = f.Fox(x, SoftUndefinedNumber);
    QCOMPARE(p.x, x);
    RY_COMPARE_VALUE(p.y, expected);
    double value = -1;
    // The overload for many samples, called with one, must agree with the single call. The -1 put
    // in beforehand would show that nothing was written.
    f.Fox(&x, 1, SoftUndefinedNumber, &value);
    RY_COMPARE_VALUE(value, expected);
}

// The angle factor is kept between evaluations; a new unit of the plane must
// still be seen at the next one.
void TestFunctionObject::foxFollowsThePlanesAngleUnit()
{
    RyPlane5 plane;
    RyFunction5 f(&plane);
    load(f, { QStringLiteral("SIN(X)") });
    // A new plane measures in degrees, so the sine of 90 is 1.
    QCOMPARE(f.Fox(90, 0).y, 1.0);
    plane.options.AngleSystem = AS_RADIANS;
    QCOMPARE(f.Fox(90, 0).y, std::sin(90.0));
    plane.options.AngleSystem = 7; // out of range: degrees
    QCOMPARE(f.Fox(90, 0).y, 1.0);

    RyPlane5 gradPlane;
    gradPlane.options.AngleSystem = AS_GRADS;
    RyFunction5 copy(f);
    // The kept factor belongs to the other plane's unit, so exchanging the plane must be noticed
    // too: 100 grads are a right angle and give 1. Without a plane the angle is read in radians.
    copy.plane = &gradPlane;
    QCOMPARE(copy.Fox(100, 0).y, 1.0);
    copy.plane = nullptr;
    QCOMPARE(copy.Fox(1, 0).y, std::sin(1.0));

    // The second argument is read by y.
    load(f, { QStringLiteral("X*Y") });
    QCOMPARE(f.Fox(3, 4).y, 12.0);
    load(f, { QStringLiteral("SIN(Y)") });
    // The soft undefined value is passed in as y, but the result is the ordinary UndefinedNumber.
    QCOMPARE(f.Fox(3, SoftUndefinedNumber).y, UndefinedNumber);
}

void TestFunctionObject::foxReadsConstantsAtEachCall()
{
    RyConstantSet constants;
    RyFunction5 f;
    f.options.constantSet = &constants;
    load(f, { QStringLiteral("A*X+K") });
    // The values are set after the text was compiled, so the array must refer to the constants and
    // not hold their values: 2 * 3 + 0.5 is 6.5, then -1 * 3 + 0.5 is -2.5.
    constants.constant(QStringLiteral("a"))->setValue(2);
    constants.constant(QStringLiteral("k"))->setValue(0.5);
    QCOMPARE(f.Fox(3, 0).y, 6.5);
    constants.constant(QStringLiteral("a"))->setValue(-1);
    QCOMPARE(f.Fox(3, 0).y, -2.5);
    f.options.constantSet = nullptr;
    // a and k push nothing: the product meets an empty stack, which reads 0.
    QCOMPARE(f.Fox(3, 0).y, 0.0);
}

// Many samples at once give the bits of one sample at a time, undefined
// values included, and read the unit and the constants at each call.
void TestFunctionObject::foxOverManySamples()
{
    RyPlane5 plane;
    RyConstantSet constants;
    constants.constant(QStringLiteral("a"))->setValue(3);
    RyFunction5 f(&plane);
    f.options.constantSet = &constants;
    load(f, { QStringLiteral("A*SIN(X)*COS(X)/(X-90)+SQRT(X)") });
    QVector<double> xs;
    for (int i = 0; i <= 1000; ++i)
        xs.append(i / 2.5 - 100); // through the pole at 90 and the negative x without a root
    const auto check = [&](const char* what, QVector<double>& values) {
        values.fill(-1, xs.size());
        f.Fox(xs.constData(), xs.size(), SoftUndefinedNumber, values.data());
        int undefined = 0;
        for (int i = 0; i < xs.size(); ++i) {
            const double expected = f.Fox(xs[i], SoftUndefinedNumber).y;
            // QCOMPARE accepts doubles that are nearly equal, so the bytes are compared to catch a
            // difference in the last bit or in the sign of a zero.
            QVERIFY2(std::memcmp(&values[i], &expected, sizeof(double)) == 0,
                qPrintable(QString("%1 at %2: %3, alone %4")
                               .arg(what)
                               .arg(xs[i])
                               .arg(values[i], 0, 'g', 17)
                               .arg(expected, 0, 'g', 17)));
            undefined += expected == UndefinedNumber;
        }
        // The samples run from -100 to 300 in steps of 0.4. Indices 0 to 249 are negative and have
        // no square root, and index 475 is 475 / 2.5 - 100 = 90, the pole: 250 + 1.
        QCOMPARE(undefined, 251); // x < 0 and x = 90
        // In place: the values replace the samples.
        QVector<double> inPlace = xs;
        f.Fox(inPlace.constData(), inPlace.size(), SoftUndefinedNumber, inPlace.data());
        QCOMPARE(inPlace, values);
    };
    QVector<double> degrees, radians, grads, changedConstant;
    check("degrees", degrees);
    plane.options.AngleSystem = AS_RADIANS;
    check("radians", radians);
    // If the unit were read only once, both runs would pass check and still be equal, so the
    // results are compared with each other as well.
    QVERIFY(radians != degrees);
    plane.options.AngleSystem = AS_GRADS;
    check("grads", grads);
    QVERIFY(grads != degrees && grads != radians);
    // Back to radians, so that the constant is the only difference from the earlier radians run.
    plane.options.AngleSystem = AS_RADIANS;
    constants.constant(QStringLiteral("a"))->setValue(-3);
    check("a = -3", changedConstant);
    QVERIFY(changedConstant != radians);

    double untouched = 7;
    // A count of 0 must write nothing.
    f.Fox(xs.constData(), 0, 0, &untouched);
    QCOMPARE(untouched, 7.0);
}

void TestFunctionObject::foxWithoutAnActiveArray()
{
    RyFunction5 f;
    // The y passed in does not come through as the result: without an active array it is 0, while
    // x is kept.
    QCOMPARE(f.Fox(4, 1), RyPoint(4, 0));
    const double xs[3] = { 1, 2, 3 };
    double values[3] = { -1, -1, -1 };
    f.Fox(xs, 3, 0, values);
    QVERIFY(values[0] == 0 && values[1] == 0 && values[2] == 0);
    RyFunction5 endOnly;
    endOnly.execArrays.append(RyExecArray());
    // An array that ends at once is active but computes no value, and the result is 0 just as
    // without an array.
    endOnly.execArrays[0].AddExec(OP_END);
    endOnly.SetActiveExec(0, false);
    QCOMPARE(endOnly.Fox(4, 1), RyPoint(4, 0));
}

// The planes and spaces used here are created without a GUI application.
QTEST_GUILESS_MAIN(TestFunctionObject)
#include "tst_functionobject.moc"
