/*
 * Checks a stopwatch read in milliseconds against a settable clock shared by its instances and, in
 * one test, against the running process clock. Where exact figures matter, the clock is set before
 * the watch starts and then advanced; cleanup() releases it after each test, so the process clock
 * test does not meet a frozen clock.
 */
#include "app/RyStopwatch.h"

#include <QElapsedTimer>
#include <QtTest>

// The millisecond stopwatch of the controller rows and of the window's
// focus-away rule ("more than 1000 ms away"), on a clock tests can set.
class TestStopwatch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { RyStopwatch::releaseTestClock(); }

    void neverStartedReadsZero();
    void elapsedOnTheTestClock_data();
    void elapsedOnTheTestClock();
    void processClockRuns();
};

void TestStopwatch::neverStartedReadsZero()
{
    RyStopwatch::setTestClock(5000);
    RyStopwatch watch;
    QVERIFY(!watch.isValid());
    QCOMPARE(watch.elapsed(), 0);
    RyStopwatch::advanceTestClock(60000);
    QCOMPARE(watch.elapsed(), 0);
}

void TestStopwatch::elapsedOnTheTestClock_data()
{
    QTest::addColumn<qint64>("away");
    QTest::addColumn<bool>("moreThanASecond");
    QTest::newRow("0 ms") << qint64(0) << false;
    // The limit is strict: 1000 ms is not yet more than a second.
    QTest::newRow("1000 ms") << qint64(1000) << false;
    QTest::newRow("1001 ms") << qint64(1001) << true;
}

void TestStopwatch::elapsedOnTheTestClock()
{
    QFETCH(qint64, away);
    QFETCH(bool, moreThanASecond);
    RyStopwatch::setTestClock(123456);
    RyStopwatch watch;
    watch.start();
    RyStopwatch::advanceTestClock(away);
    QCOMPARE(watch.elapsed(), away);
    QCOMPARE(watch.elapsed() > 1000, moreThanASecond);
    watch.restart();
    QCOMPARE(watch.elapsed(), 0);
}

void TestStopwatch::processClockRuns()
{
    RyStopwatch watch;
    watch.start();
    QElapsedTimer reference;
    // Started after the watch, so at 20 ms here the watch must read at least 20.
    reference.start();
    while (reference.elapsed() < 20)
        QTest::qWait(5);
    QVERIFY(watch.elapsed() >= 20);
    QVERIFY(watch.elapsed() < 5000);
}

QTEST_GUILESS_MAIN(TestStopwatch)
#include "tst_stopwatch.moc"
