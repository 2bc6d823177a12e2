#include "core/RyConstant.h"

#include "core/LoadingGeneration.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyConstantSet.h"
#include "core/RyEExtendedFraction.h"

#include <QDataStream>
#include <QRegularExpression>

#include <cmath>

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
        RyConstantSet* const before = m_set;
        m_deltaText = other.m_deltaText;
        m_typedValue = other.m_typedValue;
        m_typedDelta = other.m_typedDelta;
        m_substitute = other.m_substitute;
        m_active = other.m_active;
        m_set = other.m_set;
        _setValueText(other.m_valueText);
        // The set named before may hold this constant too.
        if (before && before != m_set)
            before->noteValueTextChanged();
    }
    return *this;
}

void RyConstant::setValue(double x)
{
    _changeValueText(RyC(x, -1));
    m_savedValueText = m_valueText;
}

void RyConstant::adjustValue(double x)
{
    _changeValueText(RyC(x, -1));
}

void RyConstant::adjustValue(const QString& text)
{
    _changeValueText(text);
}

void RyConstant::_changeValueText(const QString& text)
{
    if (text == m_valueText)
        return;
    _setValueText(text);
    if (m_set)
        emit m_set->constantChanged();
}

void RyConstant::setDelta(double x)
{
    m_deltaText = RyC(x, -1);
}

void RyConstant::_setValueText(const QString& text)
{
    m_valueText = text;
    if (m_set)
        m_set->noteValueTextChanged();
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

namespace
{

// Whether a typed text is one term of numbers alone, read alike on every
// page and with any constants: digits, decimal signs, pi, square roots,
// products, quotients and brackets, a minus only first. Letters of
// constants or functions that depend on the page's angles are none.
bool isTermOfNumbers(QStringView text)
{
    if (text.startsWith(QLatin1Char('-')))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/')
            || c == QLatin1Char('*') || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c == QLatin1Char(' ') || c == QChar(0x03C0) || c == QChar(0x221A))
            continue;
        if (text.mid(i).startsWith(QLatin1String("pi"))) {
            ++i;
            continue;
        }
        if (text.mid(i).startsWith(QLatin1String("sqrt"))) {
            i += 3;
            continue;
        }
        return false;
    }
    return true;
}

// The value an entry gives a number text the program wrote, a whole or
// decimal number, optionally times pi or e, optionally over a whole
// denominator ("3pi/4"), computed as the evaluator computes it, from left
// to right in doubles; NaN for any other text.
double entryValueOfNumberText(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(-?)(\\d*(?:[.,]\\d+)?|\\d+[.,])(pi|e)?(?:/(\\d+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nan("");
    QString number = match.captured(2);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString factor = match.captured(3);
    if (number.isEmpty() && factor.isEmpty())
        return std::nan("");
    bool read = true;
    double value = number.isEmpty() ? 1.0 : number.toDouble(&read);
    if (!read)
        return std::nan("");
    if (!match.captured(1).isEmpty())
        value = -value;
    if (factor == QLatin1String("pi"))
        value = number.isEmpty() ? (value < 0 ? -RyPi : RyPi) : value * RyPi;
    else if (factor == QLatin1String("e"))
        value = number.isEmpty() ? (value < 0 ? -RyE : RyE) : value * RyE;
    if (!match.captured(4).isEmpty())
        value /= match.captured(4).toDouble();
    return value;
}

} // namespace

QString RyConstant::readBackText() const
{
    // The field keeps the typed text while the value text is the one the
    // typing gave; the value is then that text's reading.
    QString text;
    if (!m_typedValue.typed().isEmpty() && m_typedValue.stored() == m_valueText) {
        text = m_typedValue.typed().trimmed();
        text.replace(QChar(0x2212), QLatin1Char('-'));
        if (!isTermOfNumbers(text))
            text.clear();
    }
    if (text.isEmpty() && entryValueOfNumberText(m_valueText) == value())
        text = m_valueText;
    if (text.isEmpty())
        text = ShortestText(value());
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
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

static const QString currentTag = QStringLiteral("RyConstant2");
static const QString previousTag = QStringLiteral("RyConstant");

bool RyConstant::saveTo(QDataStream& stream) const
{
    stream << currentTag << m_deltaText << m_valueText << m_savedValueText << m_substitute << m_active
           << m_name;
    return stream.status() == QDataStream::Ok;
}

bool RyConstant::loadFromV5(QDataStream& stream)
{
    if (LoadingVersion < 5)
        return false;
    QString tag;
    stream >> tag;
    QString delta;
    QString value;
    QString saved;
    if (tag == currentTag) {
        stream >> delta >> value >> saved;
    } else if (tag == previousTag) {
        double deltaNumber = 0;
        double valueNumber = 0;
        double savedNumber = 0;
        stream >> deltaNumber >> valueNumber >> savedNumber;
        delta = RyC(deltaNumber, -1);
        value = RyC(valueNumber, -1);
        saved = RyC(savedNumber, -1);
    } else {
        // An unknown record: only its tag is read.
        return stream.status() == QDataStream::Ok;
    }
    bool substitute = true;
    bool active = false;
    QString name;
    stream >> substitute >> active >> name;
    if (stream.status() != QDataStream::Ok)
        return false;
    m_deltaText = delta;
    _setValueText(value);
    m_savedValueText = saved;
    m_substitute = substitute;
    m_active = active;
    m_name = name;
    return true;
}

bool RyConstant::loadFromV4(QDataStream& stream)
{
    if (LoadingVersion != 4)
        return false;
    double ignored = 0;
    readOld(stream, ignored);
    readOld(stream, ignored);
    QString delta;
    QString value;
    readOld(stream, delta);
    readOld(stream, value);
    if (stream.status() != QDataStream::Ok)
        return false;
    m_deltaText = delta;
    _setValueText(value);
    // The range centres on the loaded value, not on the value of a new constant.
    m_savedValueText = value;
    return true;
}

bool RyConstant::loadFromV3(QDataStream& stream)
{
    if (LoadingVersion != 3)
        return false;
    // Nothing of this generation's record reaches the constant.
    int number = 0;
    bool flag = false;
    QString text;
    double real = 0;
    readOld(stream, number);
    readOld(stream, flag);
    readOld(stream, flag);
    for (int group = 0; group < 5; ++group) {
        readOld(stream, text);
        readOld(stream, real);
        readOld(stream, flag);
    }
    return stream.status() == QDataStream::Ok;
}

QDataStream& operator>>(QDataStream& stream, RyConstant& constant)
{
    if (!constant.loadFromV5(stream) && !constant.loadFromV4(stream))
        constant.loadFromV3(stream);
    return stream;
}
