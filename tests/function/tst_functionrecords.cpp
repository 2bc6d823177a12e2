/*
 * Checks the plain records that hold a dissected function entry: one part, the list of parts with
 * its flags, and a domain. Tests of the list mostly start from one shared five-part sample, so the
 * positions and counts they expect follow from the order in which it is filled. Each slot builds
 * its own local records, so none depends on another having run.
 */
#include "function/RyFunctionComponents.h"
#include "function/RyFunctionDomain.h"

#include "RyTestSupport.h"

#include <QtTest>

// Parts of an entry like "y=x^2 (0,5] <1,2>" after dissection.
static RyFunctionComponents sampleEntry()
{
    RyFunctionComponents entry;
    // Execute text comes first, typed text second. Where the two differ in spacing, a test can
    // tell which of them came back.
    entry.AddComponent(QStringLiteral("y=x^2"), QStringLiteral("y = x^2"), FC_FIRST);
    entry.AddComponent(QStringLiteral("(0,5]"), QStringLiteral("( 0 , 5 ]"), FC_DOMAIN);
    entry.AddComponent(QStringLiteral("<1,2>"), QStringLiteral("<1,2>"), FC_VECTOR);
    // Domains and vectors alternate, so a lookup of the second of either type has to pass over a
    // part of the other type.
    entry.AddComponent(QStringLiteral("[-1,1]"), QStringLiteral("[-1, 1]"), FC_DOMAIN);
    entry.AddComponent(QStringLiteral("<3,4>"), QStringLiteral("<3,4>"), FC_VECTOR);
    return entry;
}

class TestFunctionRecords : public QObject
{
    Q_OBJECT
private slots:
    void newPartIsAnEmptyWhole();
    void addComponent();
    void getComponent_data();
    void getComponent();
    void getDomain();
    void assignmentCopiesFlagsAndParts();
    void clearAndClearFlagsAreIndependent();
    void newDomain();
};

void TestFunctionRecords::newPartIsAnEmptyWhole()
{
    RyFunctionComponent part;
    QVERIFY(part.execute.isEmpty());
    QVERIFY(part.text.isEmpty());
    QCOMPARE(part.type, FC_WHOLE);

    // The two texts differ only by a trailing space, enough to show a copy that mixed them up.
    part.Set(QStringLiteral("x"), QStringLiteral("x "), FC_PLAIN);
    RyFunctionComponent copy(part);
    QCOMPARE(copy, part);
    RyFunctionComponent assigned;
    assigned = part;
    QCOMPARE(assigned.execute, QStringLiteral("x"));
    QCOMPARE(assigned.text, QStringLiteral("x "));
    QCOMPARE(assigned.type, FC_PLAIN);
}

void TestFunctionRecords::addComponent()
{
    RyFunctionComponents entry;
    // An empty execute text makes this overload add nothing, even with typed text given. The
    // overload taking a whole component appends even an empty one.
    entry.AddComponent(QString(), QStringLiteral("typed"), FC_PLAIN);
    QVERIFY(entry.items.isEmpty());

    entry.AddComponent(RyFunctionComponent());
    QCOMPARE(entry.items.size(), 1);
    QCOMPARE(entry.items[0], RyFunctionComponent());

    entry.AddComponent(QStringLiteral("x^2"), QString(), FC_FIRST);
    QCOMPARE(entry.items.size(), 2);
    QCOMPARE(entry.items[1].execute, QStringLiteral("x^2"));
    QCOMPARE(entry.items[1].type, FC_FIRST);
}

void TestFunctionRecords::getComponent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("execute");
    QTest::addColumn<int>("foundType");

    QTest::newRow("first of its type") << int(FC_FIRST) << 1 << "y=x^2" << int(FC_FIRST);
    // n counts from 1 among parts of the asked type: <1,2> is the first vector, [-1,1] is passed
    // over, <3,4> is the second.
    QTest::newRow("second vector past other types") << int(FC_VECTOR) << 2 << "<3,4>" << int(FC_VECTOR);
    QTest::newRow("second domain") << int(FC_DOMAIN) << 2 << "[-1,1]" << int(FC_DOMAIN);
    // From here on nothing matches, and the lookup answers with an empty FC_WHOLE part instead of
    // failing.
    QTest::newRow("n = 0") << int(FC_FIRST) << 0 << "" << int(FC_WHOLE);
    QTest::newRow("negative n") << int(FC_VECTOR) << -1 << "" << int(FC_WHOLE);
    QTest::newRow("fewer parts than n") << int(FC_VECTOR) << 3 << "" << int(FC_WHOLE);
    QTest::newRow("type absent") << int(FC_POINT3D) << 1 << "" << int(FC_WHOLE);
    QTest::newRow("unused type value") << 2 << 1 << "" << int(FC_WHOLE);
}

void TestFunctionRecords::getComponent()
{
    QFETCH(int, type);
    QFETCH(int, n);
    QFETCH(QString, execute);
    QFETCH(int, foundType);

    const RyFunctionComponents entry = sampleEntry();
    const RyFunctionComponent part = entry.GetComponent(type, n);
    QCOMPARE(part.execute, execute);
    QCOMPARE(int(part.type), foundType);
    // No sample part is of type FC_WHOLE, so here it can only mean "not found".
    if (foundType == FC_WHOLE)
        QVERIFY(part.text.isEmpty());
}

void TestFunctionRecords::getDomain()
{
    // The typed text of the first domain part, not its execute text.
    QCOMPARE(sampleEntry().GetDomain(), QStringLiteral("( 0 , 5 ]"));
    RyFunctionComponents none;
    none.AddComponent(QStringLiteral("x"), QStringLiteral("x"), FC_FIRST);
    QVERIFY(none.GetDomain().isEmpty());
}

void TestFunctionRecords::assignmentCopiesFlagsAndParts()
{
    RyFunctionComponents source = sampleEntry();
    source.polar = true;
    source.slopeField = true;
    source.unclassified = true;

    RyFunctionComponents target;
    // The target starts with a part and a flag the source lacks. An assignment that merged would
    // leave six parts or keep cartesian set.
    target.AddComponent(QStringLiteral("old"), QStringLiteral("old"), FC_PLAIN);
    target.cartesian = true;
    target = source;
    QCOMPARE(target, source);
    QVERIFY(!target.cartesian);
    QCOMPARE(target.items.size(), 5);
    QCOMPARE(target.items[3].text, QStringLiteral("[-1, 1]"));

    // Assigned through the base reference, as the compile passes records.
    RyFunctionComponents& alias = target;
    // This is self-assignment: emptying the list before copying it would lose all five parts.
    target = alias;
    QCOMPARE(target, source);

    const RyFunctionComponents copy(source);
    QCOMPARE(copy, source);
}

void TestFunctionRecords::clearAndClearFlagsAreIndependent()
{
    RyFunctionComponents entry = sampleEntry();
    entry.inverse = true;
    entry.surfaceY = true;

    // Each call resets one half of the record: ClearFlags keeps the parts, Clear keeps the flags.
    // A fully empty record needs both.
    entry.ClearFlags();
    QCOMPARE(entry.items.size(), 5);
    QCOMPARE(entry, sampleEntry());

    entry.complex = true;
    entry.Clear();
    QVERIFY(entry.items.isEmpty());
    QVERIFY(entry.complex);
}

void TestFunctionRecords::newDomain()
{
    const RyFunctionDomain domain;
    QVERIFY(domain.valid);
    QCOMPARE(domain.low, -100000000.0);
    QCOMPARE(domain.high, 10000000.0);
    QCOMPARE(domain.lowEnd, 1);
    QCOMPARE(domain.highEnd, 1);
    QCOMPARE(domain.variable, 0);
    QVERIFY(!domain.hasExcludedValue);
    QVERIFY(domain.lowText.isEmpty() && domain.highText.isEmpty());

    RyFunctionDomain changed = domain;
    changed.low = 0;
    changed.hasExcludedValue = true;
    changed.excludedValue = 2;
    RyFunctionDomain copy = changed;
    QCOMPARE(copy, changed);
    // Guards against an equality that ignores the changed fields and would let the comparison
    // above pass for nothing.
    QVERIFY(copy != domain);
}

QTEST_GUILESS_MAIN(TestFunctionRecords)
#include "tst_functionrecords.moc"
