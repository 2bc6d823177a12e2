#pragma once

// A small record packed into one line of text: entries "key:value" joined by
// ";", the record's type kept under the key "*PST*". Keys and values are not
// escaped: a key holds neither ":" nor ";", a value no ";". A value runs from
// the first ":" after its key to the next ";", so it may hold ":" ("09:05").

#include <QDebug>
#include <QString>

class RyParameterString
{
public:
    RyParameterString() = default;
    explicit RyParameterString(const QString& entries)
        : text(entries)
    {
    }

    // The value of the first entry with the key (all of it after the key's
    // ":"); empty when there is none or the entry has no ":".
    QString Get(const QString& key) const;
    // The value truncated towards zero; INT_MIN when missing, not a number or
    // outside the int range.
    int GetInt(const QString& key) const;
    // UndefinedNumber when the key is missing or its value is not a number.
    double GetDouble(const QString& key) const;

    // Replaces the whole value of the first entry with the key, or appends
    // "key:value". Empty entries are dropped on every Set.
    void Set(const QString& key, const QString& value);
    void Set(const QString& key, double value);
    // Takes out every entry with the key; the other entries stay exactly as
    // they stand, empty ones included.
    void Remove(const QString& key);

    void SetType(const QString& type);
    QString GetType() const;

    bool operator==(const RyParameterString& other) const { return text == other.text; }
    bool operator!=(const RyParameterString& other) const { return text != other.text; }

    QString text;
};

QDebug operator<<(QDebug debug, const RyParameterString& parameters);
