/*
 * Looks up and edits packed records by splitting the text anew on each call, so the text is the
 * only state and direct changes to it take effect at once. Number and type access goes through the
 * string Get and Set, which act on the first entry with a key.
 */
#include "core/RyParameterString.h"

#include "core/NumberText.h"

#include <QStringList>

#include <algorithm>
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
        const int colon = entry.indexOf(KeySeparator);
        // An entry without a colon is a bare key, so the caller cannot tell it from a missing key
        // or an empty value.
        if ((colon < 0 ? entry : entry.left(colon)) == key)
            return colon < 0 ? QString() : entry.mid(colon + 1).toString();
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
    const QString entry = key + KeySeparator + value;
    bool found = false;
    for (QString& existing : entries) {
        const int colon = existing.indexOf(KeySeparator);
        if ((colon < 0 ? existing : existing.left(colon)) != key)
            continue;
        // The whole old value goes, whatever ":" it held.
        existing = entry;
        found = true;
        // Later duplicates stay in the text, hidden from Get, which also stops at the first match.
        break;
    }
    if (!found)
        entries.append(entry);
    text = entries.join(EntrySeparator);
}

void RyParameterString::Set(const QString& key, double value)
{
    Set(key, RyC(value, -1));
}

void RyParameterString::Remove(const QString& key)
{
    // Empty entries are kept here, unlike in Set: removing a from "a:1;;b:2" leaves ";b:2".
    QStringList entries = text.split(EntrySeparator);
    const auto hasKey = [&](const QString& entry) {
        const int colon = entry.indexOf(KeySeparator);
        return (colon < 0 ? entry : entry.left(colon)) == key;
    };
    entries.erase(std::remove_if(entries.begin(), entries.end(), hasKey), entries.end());
    text = entries.join(EntrySeparator);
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
