/*
 * Exercises a RyConstantSet with its constants, variables, animation and family, and the number
 * texts they show. init puts a new set in m_set for each test. Animation steps come from calling
 * animateTimer directly, often through tick, so values follow from the number of ticks and not
 * from elapsed time; one test waits for the real timer instead. An animated constant steps around
 * its saved value and gets its value back at the stop, while an animated variable walks through
 * its own range and stays where it is.
 */
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"

#include "RyTestSupport.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>

RY_ALSO_DECIMAL_COMMA

// The value texts of the animated constant or variable over n ticks.
static QStringList tick(RyConstantSet& set, int n, const QString& name)
{
    // The texts are collected after each step, so the starting value is not in the list. The name
    // must belong to a constant or a variable of the set, since the result of the variable lookup
    // is used unchecked.
    QStringList shown;
    for (int i = 0; i < n; ++i) {
        set.animateTimer();
        if (RyConstant* constant = set.constant(name))
            shown << constant->valueText();
        else
            shown << set.variable(name)->valueText();
    }
    return shown;
}

static QStringList texts(const char* spaced)
{
    // Exactly one space separates the entries; a second one would add an empty text to the list.
    return QString::fromLatin1(spaced).split(QLatin1Char(' '));
}

class TestConstantSet : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Runs even when a failed comparison has left the test early, which is why the set is deleted
    // here and not at the end of each test.
    void cleanup();
    void newSet();
    void lookUp();
    void timerSpeed_data();
    void timerSpeed();
    void setSpeedRestartsARunningTimer();
    void animateConstant_data();
    void animateConstant();
    void animationSignalsTheName();
    void valueChangesAreSignalledOnce();
    void animateVolume_data();
    void animateVolume();
    void animateVariable_data();
    void animateVariable();
    void timerDrivesTheAnimation();
    void secondSetAnimateStopsAndRestores();
    void family();
    void stepTexts();
    void rangeString();
    void lowAndHigh();
    void assignment();
    void anyConstant();
    void variableRange();
    void extremeStepsStayDefined();

private:
    // Owned by the fixture: created in init and deleted in cleanup, so no value, animation or
    // family carries over between tests or data rows.
    RyConstantSet* m_set = nullptr;
};

void TestConstantSet::init()
{
    m_set = new RyConstantSet;
}

void TestConstantSet::cleanup()
{
    delete m_set;
    m_set = nullptr;
}

void TestConstantSet::newSet()
{
    RyConstantSet& set = *m_set;
    const QStringList names = texts("a b c d m k v");
    // The loop stops before index 6, because v starts at 36 where the other six start at 1.
    for (int i = 0; i < 6; ++i) {
        const RyConstant* constant = set.constant(i);
        QCOMPARE(constant->name(), names.at(i));
        QCOMPARE(constant->valueText(), QStringLiteral("1"));
        QCOMPARE(constant->deltaText(), QStringLiteral("1"));
        QCOMPARE(constant->savedValueText(), QStringLiteral("1"));
        QVERIFY(constant->substitute());
        QVERIFY(!constant->active());
        QCOMPARE(constant->constantSet(), &set);
    }
    QCOMPARE(set.constant(6)->name(), QStringLiteral("v"));
    QCOMPARE(set.constant(6)->valueText(), QStringLiteral("36"));
    QCOMPARE(set.constant(6)->savedValueText(), QStringLiteral("36"));
    const QStringList variableNames = texts("x y z r t th ph");
    for (int i = 0; i < 7; ++i) {
        const RyVariable* variable = set.variable(i);
        QCOMPARE(variable->name(), variableNames.at(i));
        QCOMPARE(variable->valueText(), QStringLiteral("0"));
        QCOMPARE(variable->dotMode(), 0);
        QCOMPARE(variable->minimum(), -10.0);
        QCOMPARE(variable->maximum(), 10.0);
        QCOMPARE(variable->increment(), 0.25);
    }
    QCOMPARE(set.stepCounter(), 0);
    QVERIFY(!set.countingDown());
    QVERIFY(!set.animating());
    // A set that has not animated anything yet carries U+FFFF as its name; after a stop it is
    // U+00FF. Code that compares names has to allow for both.
    QCOMPARE(set.animatedName(), QString(QChar(0xFFFF)));
    QCOMPARE(set.familyIndex(), -1);
    QCOMPARE(set.familyFade(), 0.5);
    QCOMPARE(set.speed(), 4);
    QCOMPARE(set.timerSpeed(), 250);
    QCOMPARE(set.steps(), 5);
    QVERIFY(set.reverse());
    QVERIFY(set.graded());
    QCOMPARE(set.rangeString(), QStringLiteral("No Constant Selected"));
}

void TestConstantSet::lookUp()
{
    QCOMPARE(m_set->constant(QStringLiteral("m")), m_set->constant(4));
    QCOMPARE(m_set->variable(QStringLiteral("th")), m_set->variable(5));
    // An index outside 0 to 6 and an unknown name both give null. Constants and variables are
    // looked up separately, so x is no constant and a is no variable.
    QVERIFY(!m_set->constant(7));
    QVERIFY(!m_set->constant(-1));
    QVERIFY(!m_set->constant(QStringLiteral("x")));
    QVERIFY(!m_set->variable(7));
    QVERIFY(!m_set->variable(QStringLiteral("a")));
}

void TestConstantSet::timerSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    // The position in the array is the speed, and the entry is the interval in milliseconds.
    // Speeds 1 to 8 have their own intervals, from 750 down to 25; 0, 9 and negative speeds fall
    // back to 250, the interval of speed 4.
    const int intervals[] = { 250, 750, 500, 375, 250, 175, 100, 50, 25, 250 };
    for (int speed = 0; speed <= 9; ++speed)
        QTest::addRow("speed %d", speed) << speed << intervals[speed];
    QTest::newRow("negative speed") << -3 << 250;
}

void TestConstantSet::timerSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    m_set->setSpeed(speed);
    // The speed is kept as given even where the interval falls back, so 9 stays 9 while the timer
    // uses 250.
    QCOMPARE(m_set->speed(), speed);
    QCOMPARE(m_set->timerSpeed(), interval);
}

void TestConstantSet::setSpeedRestartsARunningTimer()
{
    // The timer has no accessor in use here; it is found as a child object of the set.
    QTimer* timer = m_set->findChild<QTimer*>();
    QVERIFY(timer);
    m_set->setSpeed(6);
    // With no animation running, setSpeed must not start the timer. Once it runs, a new speed has
    // to take effect at once: 100 ms at speed 6 becomes 25 ms at speed 8.
    QVERIFY(!timer->isActive());
    m_set->setAnimate(QStringLiteral("a"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    m_set->setSpeed(8);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 25);
    m_set->stopAnimation();
    QVERIFY(!timer->isActive());
}

void TestConstantSet::animateConstant_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("delta");
    QTest::addColumn<QStringList>("shown");
    // With value 1, delta 1 and 5 steps the counter climbs to 5, which shows 6, then descends to
    // -5, which shows -4, and turns again.
    QTest::newRow("reversing") << true << "1"
                               << "1" << texts("2 3 4 5 6 5 4 3 2 1 0 -1 -2 -3 -4 -3 -2");
    // One way, the counter jumps from 5 to -5, so 6 is followed by -4 and a full cycle shows
    // eleven values.
    QTest::newRow("one way") << false << "1"
                             << "1" << texts("2 3 4 5 6 -4 -3 -2 -1 0 1 2 3 4 5 6 -4");
    // The sums stay exact and reduced: pi + 2 * pi/4 is shown as 3pi/2, and the fifth step, 9pi/4,
    // is the turning point.
    QTest::newRow("exact quarters of pi") << true << "pi"
                                          << "pi/4" << texts("5pi/4 3pi/2 7pi/4 2pi 9pi/4 2pi");
    // Three times 0.1 in binary floating point is not exactly 0.3, yet the text must read 0.3
    // without trailing digits.
    QTest::newRow("decimal steps") << true << "0"
                                   << "0.1"
                                   << QStringList { ryLocalised("0.1"), ryLocalised("0.2"),
                                          ryLocalised("0.3") };
}

void TestConstantSet::animateConstant()
{
    QFETCH(bool, reverse);
    QFETCH(QString, saved);
    QFETCH(QString, delta);
    QFETCH(QStringList, shown);
    RyConstant* a = m_set->constant(0);
    a->adjustValue(saved);
    // The steps are counted from the saved text, so it is set along with the value; otherwise the
    // range would still centre on 1.
    a->setSavedValueText(saved);
    a->setDeltaText(delta);
    m_set->setReverse(reverse);
    m_set->setAnimate(QStringLiteral("a"));
    QVERIFY(m_set->animating());
    QCOMPARE(m_set->animatedConstantIndex(), 0);
    QCOMPARE(tick(*m_set, shown.size(), QStringLiteral("a")), shown);
    // Stepping changes the shown value alone. If the saved text moved too, the centre would drift
    // with every tick.
    QCOMPARE(a->savedValueText(), saved);
}

void TestConstantSet::animationSignalsTheName()
{
    QSignalSpy spy(m_set, &RyConstantSet::animateTick);
    m_set->setAnimate(QStringLiteral("a"));
    m_set->animateTimer();
    m_set->animateTimer();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
    m_set->stopAnimation();
    // A tick after the stop still emits the signal, now with U+00FF, the name of a stopped set.
    m_set->animateTimer();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toString(), QString(QChar(0x00FF)));
}

void TestConstantSet::valueChangesAreSignalledOnce()
{
    QSignalSpy changes(m_set, &RyConstantSet::constantChanged);
    RyConstant* a = m_set->constant(QStringLiteral("a"));
    a->setValue(2);
    QCOMPARE(changes.count(), 1);
    // Setting the value it already has is not a change, whether it comes as a number or as a text,
    // so the count stays at 1.
    a->setValue(2);
    a->adjustValue(QStringLiteral("2"));
    QCOMPARE(changes.count(), 1);
    a->adjustValue(QStringLiteral("pi/4"));
    m_set->constant(QStringLiteral("k"))->adjustValue(0.5);
    QCOMPARE(changes.count(), 3);

    // One per animation step of a constant, and the value given back at the
    // stop; none for an animated variable.
    changes.clear();
    m_set->setAnimate(QStringLiteral("b"));
    m_set->animateTimer();
    m_set->animateTimer();
    QCOMPARE(changes.count(), 2);
    m_set->stopAnimation();
    // b went from 1 to 3 in two ticks; giving back the 1 at the stop is the third change.
    QCOMPARE(changes.count(), 3);
    m_set->setAnimate(QStringLiteral("x"));
    m_set->animateTimer();
    QCOMPARE(changes.count(), 3);
    m_set->stopAnimation();

    // A constant outside a set signals nothing, and nothing fails.
    RyConstant loose(nullptr);
    loose.setValue(7);
    QCOMPARE(loose.value(), 7.0);
}

void TestConstantSet::animateVolume_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("afterTop");
    QTest::newRow("reversing") << true << texts("35 34");
    QTest::newRow("one way") << false << texts("1 2");
}

void TestConstantSet::animateVolume()
{
    QFETCH(bool, reverse);
    QFETCH(QStringList, afterTop);
    m_set->setReverse(reverse);
    m_set->setAnimate(QStringLiteral("v"));
    QStringList expected;
    // v ignores its value of 36 at the start and counts from 1 up to 36, regardless of the 5 steps
    // that bound the other constants. Then it turns back to 35 or begins again at 1.
    for (int i = 1; i <= 36; ++i)
        expected << QString::number(i);
    expected << afterTop;
    QCOMPARE(tick(*m_set, expected.size(), QStringLiteral("v")), expected);
    m_set->stopAnimation();
    QCOMPARE(m_set->constant(6)->valueText(), QStringLiteral("36"));
}

void TestConstantSet::animateVariable_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("aroundTop");
    QTest::addColumn<QStringList>("aroundBottom");
    QTest::newRow("reversing") << true << texts("9.75 10 9.75 9.5") << texts("-9.75 -10 -9.75 -9.5");
    QTest::newRow("one way") << false << texts("9.75 10 -10 -9.75") << QStringList();
}

void TestConstantSet::animateVariable()
{
    QFETCH(bool, reverse);
    QFETCH(QStringList, aroundTop);
    QFETCH(QStringList, aroundBottom);
    for (QString& text : aroundTop)
        text = ryLocalised(text);
    for (QString& text : aroundBottom)
        text = ryLocalised(text);
    m_set->setReverse(reverse);
    m_set->setAnimate(QStringLiteral("x"));
    QCOMPARE(m_set->animatedVariableIndex(), 0);
    QCOMPARE(tick(*m_set, 2, QStringLiteral("x")), QStringList({ ryLocalised("0.25"), ryLocalised("0.5") }));
    // The variable stands at 0.5, and 36 steps of 0.25 bring it to 9.5, so the next tick shows
    // 9.75, the first text around the top.
    tick(*m_set, 36, QStringLiteral("x"));
    QCOMPARE(tick(*m_set, aroundTop.size(), QStringLiteral("x")), aroundTop);
    if (!aroundBottom.isEmpty()) {
        // After the top the variable is back at 9.5; 76 steps of 0.25 make 19 and take it down to
        // -9.5, just before the bottom. One way there is no descent, hence the empty list.
        tick(*m_set, 76, QStringLiteral("x"));
        QCOMPARE(tick(*m_set, aroundBottom.size(), QStringLiteral("x")), aroundBottom);
    }
    // A stopped variable keeps the value it reached.
    const QString reached = m_set->variable(0)->valueText();
    // Naming the animated variable again stops it, as with a constant, but no earlier value is
    // given back.
    m_set->setAnimate(QStringLiteral("x"));
    QCOMPARE(m_set->variable(0)->valueText(), reached);
}

void TestConstantSet::timerDrivesTheAnimation()
{
    QSignalSpy spy(m_set, &RyConstantSet::animateTick);
    m_set->setSpeed(8);
    m_set->setAnimate(QStringLiteral("b"));
    // wait runs the event loop, which lets the timer fire, and returns at the first signal. At
    // speed 8 that is due after 25 ms; the 2000 ms are a margin for slow machines.
    QVERIFY(spy.wait(2000));
    QCOMPARE(spy.first().first().toString(), QStringLiteral("b"));
    // One step has been made by then, so b shows 1 + 1 = 2.
    QCOMPARE(m_set->constant(1)->valueText(), QStringLiteral("2"));
}

void TestConstantSet::secondSetAnimateStopsAndRestores()
{
    m_set->setAnimate(QStringLiteral("a"));
    tick(*m_set, 3, QStringLiteral("a"));
    QCOMPARE(m_set->constant(0)->valueText(), QStringLiteral("4"));
    m_set->setAnimate(QStringLiteral("a"));
    QVERIFY(!m_set->animating());
    QCOMPARE(m_set->animatedName(), QString(QChar(0x00FF)));
    QCOMPARE(m_set->constant(0)->valueText(), QStringLiteral("1"));
    QVERIFY(!m_set->findChild<QTimer*>()->isActive());

    // Another name stops the first animation and starts anew from counter 0.
    m_set->setAnimate(QStringLiteral("a"));
    tick(*m_set, 2, QStringLiteral("a"));
    m_set->setAnimate(QStringLiteral("b"));
    QCOMPARE(m_set->constant(0)->valueText(), QStringLiteral("1"));
    QCOMPARE(m_set->stepCounter(), 0);
    QCOMPARE(m_set->animatedName(), QStringLiteral("b"));
}

void TestConstantSet::family()
{
    m_set->setFamily(2);
    QCOMPARE(m_set->familyIndex(), 2);
    // Choosing the same family again switches it off, in the way setAnimate toggles an animation.
    m_set->setFamily(2);
    QCOMPARE(m_set->familyIndex(), -1);

    m_set->setAnimate(QStringLiteral("b"));
    tick(*m_set, 1, QStringLiteral("b"));
    m_set->setFamily(2);
    QVERIFY(!m_set->animating());
    // The tick had raised b to 2. Choosing a family ends the animation and gives back the 1.
    QCOMPARE(m_set->constant(1)->valueText(), QStringLiteral("1"));

    // setAnimate clears the family; startAnimation keeps it.
    m_set->setAnimate(QStringLiteral("a"));
    QCOMPARE(m_set->familyIndex(), -1);
    // The order matters: setFamily stops an animation, so it has to come before startAnimation if
    // both are to be in force.
    m_set->setFamily(3);
    m_set->startAnimation(QStringLiteral("a"));
    QVERIFY(m_set->animating());
    QCOMPARE(m_set->familyIndex(), 3);
}

void TestConstantSet::stepTexts()
{
    RyConstant* c = m_set->constant(2);
    c->setSavedValueText(QStringLiteral("1/2"));
    c->setDeltaText(QStringLiteral("1/4"));
    // 1/2 + 2 * 1/4 is 1. The ends lie five steps away: 1/2 - 5/4 is -3/4 and 1/2 + 5/4 is 7/4.
    QCOMPARE(c->stepStr(2), QStringLiteral("1"));
    QCOMPARE(c->lowStr(), QStringLiteral("-3/4"));
    QCOMPARE(c->highStr(), QStringLiteral("7/4"));

    RyConstant loose(nullptr);
    // The number of steps belongs to the set, so a constant without one has no ends and gives
    // empty texts. stepStr is told the step and still works: 1 + 3 * 1 is 4.
    QCOMPARE(loose.lowStr(), QString());
    QCOMPARE(loose.highStr(), QString());
    QCOMPARE(loose.stepStr(3), QStringLiteral("4"));
}

void TestConstantSet::rangeString()
{
    m_set->setAnimate(QStringLiteral("a"));
    QCOMPARE(m_set->rangeString(), QStringLiteral("a [-4 , 6 ] "));
    m_set->stopAnimation();
    m_set->constant(3)->setSavedValueText(QStringLiteral("pi"));
    m_set->constant(3)->setDeltaText(QStringLiteral("pi/2"));
    m_set->setSteps(2);
    m_set->setFamily(3);
    // With 2 steps of pi/2 around pi the ends are 0 and 2pi. The lower one is written 0pi, and the
    // spaces inside the brackets belong to the text.
    QCOMPARE(m_set->rangeString(), QStringLiteral("d [0pi , 2pi ] "));
    m_set->setAnimate(QStringLiteral("x"));
    // Starting x clears the family, and a variable is not a constant, so no range is left to show.
    QCOMPARE(m_set->rangeString(), QStringLiteral("No Constant Selected"));
    // A family index that names no constant.
    m_set->setFamily(9);
    QCOMPARE(m_set->rangeString(), QStringLiteral("No Constant Selected"));
}

void TestConstantSet::lowAndHigh()
{
    RyConstant* a = m_set->constant(0);
    a->setValue(2);
    a->setDelta(0.5);
    // 2 - 5 * 0.5 is -0.5 and 2 + 5 * 0.5 is 4.5.
    QCOMPARE(a->low(), -0.5);
    QCOMPARE(a->high(), 4.5);
    a->setDeltaText(QStringLiteral("x"));
    QCOMPARE(a->delta(), UndefinedNumber);
    // A delta text that is no number yields UndefinedNumber, which then enters the sum like any
    // other value; high does not test for it.
    QCOMPARE(a->high(), 2 + 5 * UndefinedNumber);
    RyConstant loose(nullptr);
    QCOMPARE(loose.low(), 0.0);
    QCOMPARE(loose.high(), 0.0);
}

void TestConstantSet::assignment()
{
    RyConstant* a = m_set->constant(0);
    RyConstant* b = m_set->constant(1);
    b->setValue(7);
    b->adjustValue(QStringLiteral("3/2"));
    b->setDeltaText(QStringLiteral("1/2"));
    b->setSubstitute(false);
    b->setActive(true);
    RyConstant loose(nullptr);
    loose = *b;
    QCOMPARE(loose.valueText(), QStringLiteral("3/2"));
    QCOMPARE(loose.deltaText(), QStringLiteral("1/2"));
    QVERIFY(!loose.substitute());
    QVERIFY(loose.active());
    // Assignment copies value, delta, both flags and the pointer to the set. Name and saved value
    // stay the target's own, so that a remains a after taking the value of b.
    QCOMPARE(loose.constantSet(), m_set);
    QCOMPARE(loose.savedValueText(), QStringLiteral("1"));
    QCOMPARE(loose.name(), QString());
    *a = *b;
    QCOMPARE(a->name(), QStringLiteral("a"));
    QCOMPARE(a->value(), 1.5);
}

void TestConstantSet::anyConstant()
{
    QVERIFY(!m_set->AnyConstant());
    m_set->constant(6)->setActive(true);
    // v, at index 6, does not count as an active constant here, while k, at index 5, does.
    QVERIFY(!m_set->AnyConstant());
    m_set->constant(5)->setActive(true);
    QVERIFY(m_set->AnyConstant());
}

void TestConstantSet::variableRange()
{
    RyVariable* x = m_set->variable(0);
    x->setMinMaxInc(-3.3, 7.9, 0.5);
    // Both limits are rounded down to a multiple of the increment: -3.3 / 0.5 = -6.6 gives -7 and
    // thus -3.5, and 7.9 / 0.5 = 15.8 gives 15 and thus 7.5.
    QCOMPARE(x->minimum(), -3.5);
    QCOMPARE(x->maximum(), 7.5);
    QCOMPARE(x->increment(), 0.5);
    x->setMinMaxInc(-1, 1, 0);
    x->setMinMaxInc(-1, 1, -0.5);
    x->setMinMaxInc(-1, 1, std::numeric_limits<double>::quiet_NaN());
    // An increment of zero, below zero or NaN makes the whole call void, so the limits of -1 and 1
    // are not taken over either.
    QCOMPARE(x->minimum(), -3.5);
    QCOMPARE(x->increment(), 0.5);
    x->setFromSliderPos(3);
    // The position counts increments from the minimum: -3.5 + 3 * 0.5 is -2.
    QCOMPARE(x->valueText(), QStringLiteral("-2"));
    x->set(QStringLiteral("pi"));
    QCOMPARE(x->value(), RyPi);
    x->set(QStringLiteral("?"));
    QCOMPARE(x->value(), UndefinedNumber);
}

void TestConstantSet::extremeStepsStayDefined()
{
    // Steps read from a damaged document may be any int.
    for (const int steps : { std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1 }) {
        m_set->setSteps(steps);
        // One way, the counter jumps to the negative of the steps, and the least int has no
        // positive counterpart: negating it in int overflows, which is undefined in C++.
        m_set->setReverse(false);
        m_set->setAnimate(QStringLiteral("a"));
        tick(*m_set, 3, QStringLiteral("a"));
        QVERIFY(!m_set->rangeString().isEmpty());
        m_set->stopAnimation();
    }
}

QTEST_GUILESS_MAIN(TestConstantSet)
#include "tst_constantset.moc"
