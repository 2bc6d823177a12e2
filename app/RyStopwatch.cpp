/*
 * Keeps one clock for the stopwatches: the hand-set time while testClock is 0 or more, otherwise
 * the milliseconds since processClock was first asked.
 */
#include "app/RyStopwatch.h"

#include <QElapsedTimer>

namespace
{

// -1 while the clock runs by itself.
qint64 testClock = -1;

QElapsedTimer& processClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

} // namespace

qint64 RyStopwatch::now()
{
    return testClock >= 0 ? testClock : processClock().elapsed();
}

void RyStopwatch::setTestClock(qint64 milliseconds)
{
    // Clamped at 0, since a negative value would let the process clock run.
    testClock = qMax<qint64>(0, milliseconds);
}

void RyStopwatch::advanceTestClock(qint64 milliseconds)
{
    setTestClock(now() + milliseconds);
}

void RyStopwatch::releaseTestClock()
{
    testClock = -1;
}
