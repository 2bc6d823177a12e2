#pragma once

#include <QtGlobal>

// A millisecond stopwatch of the controller rows, on one clock shared by all
// of them. The clock is the monotonic clock of the process unless a test
// sets it by hand, so that the rows' 50 ms and 100 ms rules are tested
// without sleeping. A stopwatch that was never started reads 0 ms.
class RyStopwatch
{
public:
    void start() { m_startedAt = now(); }
    void restart() { start(); }
    bool isValid() const { return m_startedAt >= 0; }
    // Milliseconds since the last start; 0 when never started.
    qint64 elapsed() const { return isValid() ? now() - m_startedAt : 0; }

    // The clock in milliseconds.
    static qint64 now();
    // Tests: the clock reads `milliseconds` until it is set again or
    // released; advance moves a set clock on.
    static void setTestClock(qint64 milliseconds);
    static void advanceTestClock(qint64 milliseconds);
    static void releaseTestClock();

private:
    qint64 m_startedAt = -1;
};
