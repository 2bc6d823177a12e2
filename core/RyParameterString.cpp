#include "core/RyParameterString.h"

#include "core/NumberText.h"

#include <QStringList>

#include <limits>

namespace
{
const QLatin1Char EntrySeparator(';');
const QLatin1Char KeySeparator(':');
const QLatin1String TypeKey("*PST*");
} // namespace

QString RyParameterString::Get(const QString& key) const
{
    const QVector<QStringRef> entries = text.splitRef(EntrySeparator);
    for (const QStringRef& entry : entries) {
        const QVector<QStringRef> parts = entry.split(KeySeparator);
        if (parts.at(0) == key)
            return parts.size() > 1 ? parts.at(1).toString() : QString();
    }
    return QString();
}

int RyParameterString::GetInt(const QString& key) const
{
    return RyToInt(GetDouble(key), std::numeric_limits<int>::min());
}

double RyParameterString::GetDouble(const QString& key) const
{
    return RyC(Get(key), true);
}

void RyParameterString::Set(const QString& key, const QString& value)
{
    QStringList entries = text.split(EntrySeparator, Qt::SkipEmptyParts);
    bool found = false;
    for (QString& entry : entries) {
        QStringList parts = entry.split(KeySeparator);
        if (parts.at(0) != key)
            continue;
        if (parts.size() > 1)
            parts[1] = value;
        else
            parts.append(value);
        entry = parts.join(KeySeparator);
        found = true;
        break;
    }
    if (!found)
        entries.append(key + KeySeparator + value);
    text = entries.join(EntrySeparator);
}

void RyParameterString::Set(const QString& key, double value)
{
    Set(key, RyC(value, -1));
}

void RyParameterString::SetType(const QString& type)
{
    Set(TypeKey, type);
}

QString RyParameterString::GetType() const
{
    return text.isEmpty() ? QString() : Get(TypeKey);
}

QDebug operator<<(QDebug debug, const RyParameterString& parameters)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyParameterString(" << parameters.text << ')';
    return debug;
}
