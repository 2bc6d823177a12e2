/*
 * Holds the value as text and reads it as a number on demand; slider moves and animation steps
 * work on the grid of minimum and increment, then store their result as text again.
 */
#include "core/RyVariable.h"

#include "core/DebugLog.h"
#include "core/NumberText.h"

#include <QDebug>

#include <cmath>

RyVariable::RyVariable()
    : m_valueText(QStringLiteral("0"))
{
}

double RyVariable::value() const
{
    return RyC(m_valueText, true);
}

void RyVariable::set(double x)
{
    qCDebug(ryDebug) << "set variable to double " << x;
    m_valueText = RyC(x, -1);
}

void RyVariable::set(const QString& text)
{
    qCDebug(ryDebug) << "set variable to string " << text;
    m_valueText = text;
}

void RyVariable::setFromSliderPos(int position)
{
    m_valueText = RyC(position * m_increment + m_minimum, -1);
}

void RyVariable::setMinMaxInc(double low, double high, double increment)
{
    // Written as a negation so that NaN is refused too.
    if (!(increment > 0))
        return;
    m_increment = increment;
    // floor rounds down below zero as well: -0.3 with increment 0.25 gives -0.5.
    m_minimum = std::floor(low / increment) * increment;
    m_maximum = std::floor(high / increment) * increment;
}

void RyVariable::autoIncrement(bool reverse)
{
    double d = value();
    if (reverse && m_descending) {
        d -= m_increment;
        if (d < m_minimum) {
            m_descending = false;
            // Turns round one step above the minimum, so the limit is not shown twice running.
            d = m_minimum + m_increment;
        }
    } else {
        if (!reverse)
            m_descending = false;
        d += m_increment;
        if (d > m_maximum) {
            if (reverse) {
                m_descending = true;
                d = m_maximum - m_increment;
            } else {
                d = m_minimum;
            }
        }
    }
    set(d);
}
