/*
 * Holds the constants and variables of a graph page, steps one of them on a timer, and writes and
 * reads the stored constants with their animation settings. A start stores a name, zeroes the
 * counter and starts the timer; each timeout runs animateTimer, which moves the counter, changes
 * the item that the stored name finds and emits animateTick. That name is the only link to the
 * animated item, so a stop must put the constant back before it replaces the name. Loading sets
 * the counter, direction and name but leaves the timer and m_animating alone.
 */
#include "core/RyConstantSet.h"

#include "core/LoadingGeneration.h"
#include "core/RyConstant.h"
#include "core/RyVariable.h"

#include <QDataStream>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

static const char* const constantNames[RyConstantSet::ConstantCount] = { "a", "b", "c", "d", "m", "k", "v" };
static const char* const variableNames[RyConstantSet::VariableCount]
    = { "x", "y", "z", "r", "t", "th", "ph" };

// Timer intervals in milliseconds for the speeds 1 to 8; any other speed runs at 250.
static const int speedIntervals[8] = { 750, 500, 375, 250, 175, 100, 50, 25 };

// The animation of the constant v (the part of a solid of revolution that is
// drawn) runs through its 36 sectors.
static const int volumeSectors = 36;

// The next version of the values of any set (valuesVersion): one count for
// all sets, so that a version names one set in one state.
static quint64 nextValuesVersion()
{
    static std::atomic<quint64> last { 0 };
    // Incrementing before the return makes 1 the first version, so 0 is not handed out. The atomic
    // keeps the numbers distinct even when sets on several threads ask at once.
    return ++last;
}

RyConstantSet::RyConstantSet()
    : m_timer(new QTimer(this))
    , m_animatedName(neverAnimatedName())
    , m_valuesVersion(nextValuesVersion())
{
    for (int i = 0; i < ConstantCount; ++i) {
        m_constants[i] = new RyConstant(this);
        m_constants[i]->setName(QLatin1String(constantNames[i]));
    }
    for (int i = 0; i < VariableCount; ++i) {
        m_variables[i] = new RyVariable();
        m_variables[i]->setName(QLatin1String(variableNames[i]));
    }
    // Index 6 is v. At 36 all sectors are drawn, and since v is not part of the stored record, a
    // load leaves this value as it is.
    m_constants[6]->setValue(volumeSectors);
    connect(m_timer, &QTimer::timeout, this, &RyConstantSet::animateTimer);
}

RyConstantSet::~RyConstantSet()
{
    for (RyConstant* constant : m_constants)
        delete constant;
    for (RyVariable* variable : m_variables)
        delete variable;
    // The timer is a child and goes last, with the object.
}

void RyConstantSet::noteValueTextChanged()
{
    m_valuesVersion = nextValuesVersion();
}

RyConstant* RyConstantSet::constant(int index) const
{
    return index >= 0 && index < ConstantCount ? m_constants[index] : nullptr;
}

RyConstant* RyConstantSet::constant(const QString& name) const
{
    for (RyConstant* constant : m_constants)
        if (constant->name() == name)
            return constant;
    return nullptr;
}

RyVariable* RyConstantSet::variable(int index) const
{
    return index >= 0 && index < VariableCount ? m_variables[index] : nullptr;
}

RyVariable* RyConstantSet::variable(const QString& name) const
{
    for (RyVariable* variable : m_variables)
        if (variable->name() == name)
            return variable;
    return nullptr;
}

void RyConstantSet::_start(const QString& name)
{
    m_animatedName = name;
    // Step 0 is the saved value itself, so the first tick shows a constant one delta away from it.
    m_counter = 0;
    m_timer->start(timerSpeed());
    m_animating = true;
}

void RyConstantSet::setAnimate(const QString& name)
{
    if (name == m_animatedName) {
        stopAnimation();
        return;
    }
    // Must come before _start: it restores the previously animated constant, which it can find
    // only while the old name is still stored.
    stopAnimation();
    _start(name);
    m_familyIndex = -1;
}

void RyConstantSet::startAnimation(const QString& name)
{
    stopAnimation();
    _start(name);
}

void RyConstantSet::stopAnimation()
{
    // A name that merely came from a document has no running animation behind it, so its constant
    // is not reset. The lookup has to happen before m_animatedName is replaced below.
    if (m_animating) {
        if (RyConstant* animated = constant(animatedConstantIndex()))
            animated->adjustValue(animated->savedValueText());
        m_timer->stop();
    }
    m_animatedName = stoppedName();
    m_animating = false;
}

void RyConstantSet::setFamily(int index)
{
    // Clearing the family returns before stopAnimation, so a running animation goes on; choosing a
    // different index ends it.
    if (index == m_familyIndex) {
        m_familyIndex = -1;
        return;
    }
    m_familyIndex = index;
    stopAnimation();
}

void RyConstantSet::setSpeed(int speed)
{
    m_speed = speed;
    if (m_timer->isActive()) {
        m_timer->stop();
        m_timer->start(timerSpeed());
    }
}

int RyConstantSet::timerSpeed() const
{
    // setSpeed stores any int, so the range test here protects the table. Speed 6 reads
    // speedIntervals[5], which is 100 ms.
    return m_speed >= 1 && m_speed <= 8 ? speedIntervals[m_speed - 1] : 250;
}

int RyConstantSet::animatedConstantIndex() const
{
    for (int i = 0; i < ConstantCount; ++i)
        if (m_animatedName == QLatin1String(constantNames[i]))
            return i;
    return -1;
}

int RyConstantSet::animatedVariableIndex() const
{
    for (int i = 0; i < VariableCount; ++i)
        if (m_animatedName == QLatin1String(variableNames[i]))
            return i;
    return -1;
}

// Each index is -1 when it selects nothing, so qMax picks the one that is set. With both at -1,
// constant() answers null and the fallback text is returned.
QString RyConstantSet::rangeString() const
{
    // A family index read from a damaged document may name no constant.
    const RyConstant* shown = constant(qMax(m_familyIndex, animatedConstantIndex()));
    if (!shown)
        return tr("No Constant Selected");
    return shown->name() + QLatin1String(" [") + shown->lowStr() + QLatin1String(" , ") + shown->highStr()
        + QLatin1String(" ] ");
}

bool RyConstantSet::AnyConstant() const
{
    for (int i = 0; i < 6; ++i)
        if (m_constants[i]->active())
            return true;
    return false;
}

void RyConstantSet::_stepConstant(RyConstant* animated)
{
    // stepStr works from the saved value, which stepping does not touch, so rounding cannot build
    // up from tick to tick.
    animated->adjustValue(animated->stepStr(m_counter));
    // In 64 bits: steps read from a document may be any int.
    const qint64 steps = m_steps;
    // The end is tested after the value is shown, so both ends of the range appear. With 5 steps
    // and m_reverse, the counter runs 4, 5, 4 and so on to -5, then up again.
    if (m_counter >= steps) {
        if (m_reverse) {
            m_countingDown = true;
        } else {
            // One below the low end, because the next tick adds 1 before showing: with 5 steps, -6
            // is stored and -5 is the next value shown.
            m_counter = static_cast<int>(qMax<qint64>(-steps - 1, std::numeric_limits<int>::min()));
            m_countingDown = false;
        }
    } else if (m_counter <= -steps) {
        m_countingDown = false;
    }
}

void RyConstantSet::_stepVolume(RyConstant* volume)
{
    // For v the counter is the value, not a number of deltas. Without m_reverse, 36 is followed by
    // a stored 0 and a shown 1; with it, by 35 and on down to 0, where counting turns up.
    volume->adjustValue(m_counter);
    if (m_counter >= volumeSectors) {
        if (m_reverse) {
            m_countingDown = true;
        } else {
            m_counter = 0;
            m_countingDown = false;
        }
    } else if (m_counter <= 0) {
        m_countingDown = false;
    }
}

void RyConstantSet::animateTimer()
{
    // The counter also moves while a variable is animated, and then nothing turns it round, so the
    // two limits keep it from overflowing.
    if (m_countingDown) {
        if (m_counter > std::numeric_limits<int>::min())
            --m_counter;
    } else if (m_counter < std::numeric_limits<int>::max()) {
        ++m_counter;
    }

    // Constants are tried before variables. A name that matches neither changes no value, but the
    // tick is still emitted.
    const int constantIndex = animatedConstantIndex();
    if (constantIndex == 6)
        _stepVolume(m_constants[6]);
    else if (constantIndex >= 0)
        _stepConstant(m_constants[constantIndex]);
    else if (RyVariable* animated = variable(animatedVariableIndex()))
        animated->autoIncrement(m_reverse);

    emit animateTick(m_animatedName);
}

double RyConstantSet::boundedFamilyFade(double fade)
{
    // std::clamp would hand a NaN back unchanged, since every comparison with it is false, so it
    // is caught first. A fade of 1.7 becomes 1.
    if (std::isnan(fade))
        return DefaultFamilyFade;
    return std::clamp(fade, 0.0, 1.0);
}

// Only a, b, c, d and m are stored.
static const int storedConstants = 5;

bool RyConstantSet::saveTo(QDataStream& stream) const
{
    stream << QStringLiteral("RyConstantSet");
    for (int i = 0; i < storedConstants; ++i)
        m_constants[i]->saveTo(stream);
    // loadFromV5 must read these in the same order and types; qint32 fixes the width of the
    // integers in the stream.
    stream << qint32(m_counter) << m_countingDown << m_familyFade << qint32(m_speed) << qint32(m_steps)
           << m_reverse << m_graded << qint32(m_familyIndex) << m_animatedName;
    // QDataStream keeps its first error, so this one test also covers the constants, whose own
    // results are dropped above.
    return stream.status() == QDataStream::Ok;
}

QByteArray RyConstantSet::controlledRecord() const
{
    // Meant for comparison, before an edit and after it. Without the tag, flags and counter, these
    // bytes are not a record loadFromV5 can read.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < storedConstants; ++i)
        stream << m_constants[i]->valueText() << m_constants[i]->deltaText()
               << m_constants[i]->savedValueText();
    stream << m_familyFade << qint32(m_speed) << qint32(m_steps) << m_reverse << m_graded
           << qint32(m_familyIndex) << m_animatedName;
    return bytes;
}

bool RyConstantSet::loadFromV5(QDataStream& stream)
{
    if (LoadingVersion < 5)
        return false;
    QString tag;
    stream >> tag;
    // Constants take their texts as they are read, whereas the settings wait in locals until the
    // stream is known to have held the whole record.
    for (int i = 0; i < storedConstants; ++i)
        stream >> *m_constants[i];
    qint32 counter = 0;
    bool countingDown = false;
    double familyFade = 0;
    qint32 speed = 0;
    qint32 steps = 0;
    bool reverse = false;
    bool graded = false;
    qint32 familyIndex = 0;
    QString animatedName;
    stream >> counter >> countingDown >> familyFade >> speed >> steps >> reverse >> graded >> familyIndex
        >> animatedName;
    if (stream.status() != QDataStream::Ok)
        return false;
    m_counter = counter;
    m_countingDown = countingDown;
    // A document holds what any program wrote; the drawing takes powers of
    // it and turns them into alpha values.
    m_familyFade = boundedFamilyFade(familyFade);
    // A stored speed of 1 becomes 2, and 50 steps become 30. The family index needs no clamp,
    // because constant() answers null outside 0 to 6.
    m_speed = std::clamp<qint32>(speed, MinimumOfferedSpeed, MaximumSpeed);
    m_steps = std::clamp<qint32>(steps, MinimumSteps, MaximumSteps);
    m_reverse = reverse;
    m_graded = graded;
    m_familyIndex = familyIndex;
    m_animatedName = animatedName;
    return true;
}

bool RyConstantSet::_loadConstants(QDataStream& stream, int generation)
{
    // Returns before touching the stream, so the caller can still try another reader. The
    // operator>> below chooses the record layout by the same LoadingVersion, which lets one loop
    // serve both generations.
    if (LoadingVersion != generation)
        return false;
    for (int i = 0; i < storedConstants; ++i)
        stream >> *m_constants[i];
    return stream.status() == QDataStream::Ok;
}

bool RyConstantSet::loadFromV4(QDataStream& stream)
{
    return _loadConstants(stream, 4);
}

bool RyConstantSet::loadFromV3(QDataStream& stream)
{
    return _loadConstants(stream, 3);
}
