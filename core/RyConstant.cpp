#include "core/RyConstant.h"

#include "core/NumberText.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"

#include <limits>

RyConstant::RyConstant(RyConstantSet* set)
    : m_valueText(QStringLiteral("1"))
    , m_deltaText(QStringLiteral("1"))
    , m_savedValueText(m_valueText)
    , m_set(set)
{
}

RyConstant& RyConstant::operator=(const RyConstant& other)
{
    if (this != &other) {
        m_deltaText = other.m_deltaText;
        m_valueText = other.m_valueText;
        m_substitute = other.m_substitute;
        m_active = other.m_active;
        m_set = other.m_set;
    }
    return *this;
}

void RyConstant::setValue(double x)
{
    m_valueText = RyC(x, -1);
    m_savedValueText = m_valueText;
}

void RyConstant::adjustValue(double x)
{
    m_valueText = RyC(x, -1);
}

void RyConstant::adjustValue(const QString& text)
{
    m_valueText = text;
}

void RyConstant::setDelta(double x)
{
    m_deltaText = RyC(x, -1);
}

double RyConstant::value() const
{
    if (!m_parsed || !m_valueText.isSharedWith(m_parsedText)) {
        m_parsedValue = RyC(m_valueText, true);
        m_parsedText = m_valueText;
        m_parsed = true;
    }
    return m_parsedValue;
}

double RyConstant::savedValue() const
{
    return RyC(m_savedValueText, true);
}

double RyConstant::delta() const
{
    return RyC(m_deltaText, true);
}

double RyConstant::low() const
{
    if (!m_set)
        return 0.0;
    return savedValue() - m_set->steps() * delta();
}

double RyConstant::high() const
{
    if (!m_set)
        return 0.0;
    return savedValue() + m_set->steps() * delta();
}

QString RyConstant::stepStr(int n) const
{
    RyEExtendedFraction start(m_savedValueText);
    RyEExtendedFraction step(m_deltaText);
    step.ScalarMultiple(n, nullptr);
    start.Add(step.Get());
    return start.Get();
}

QString RyConstant::lowStr() const
{
    if (!m_set)
        return QString();
    // -steps of the most negative int has no int: the range then ends one short.
    const int steps = m_set->steps();
    return stepStr(steps == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -steps);
}

QString RyConstant::highStr() const
{
    if (!m_set)
        return QString();
    return stepStr(m_set->steps());
}
