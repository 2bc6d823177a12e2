#pragma once

#include "equation/RyETokenTypes.h"

#include <QDebug>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringView>

#include <array>

// One entry of a search-and-replace table: the key looked for in typed text
// (case-sensitive), the text it becomes (empty: the key's own characters
// stay) and the type of the token made from a match.
struct CSREntry {
    QString search;
    QString replacement;
    RyETokenTypes type = TK_ERROR;
};

bool operator==(const CSREntry& a, const CSREntry& b);
inline bool operator!=(const CSREntry& a, const CSREntry& b)
{
    return !(a == b);
}
QDebug operator<<(QDebug debug, const CSREntry& entry);

// A table of 200 slots of which at most 199 are counted and searched: once
// 199 entries are counted, each further entry overwrites slot 199, which is
// never searched, and the count stays at 199.
//
// Tables are filled from comma lists (the macro list uses "%"):
// - an item list "sin,cos,tan" gives one entry per item, empty items
//   included, each with an empty replacement;
// - a pair list "pi,960,th,952" gives key and value pairs; a trailing key
//   without a value is dropped. A value of decimal digits only whose number
//   lies in 1 to 65499 stands for the one character of that code ("960" is
//   the character pi); any other value is kept as text.
//
// A table is a value that shares its slots with its copies until one of them
// changes, so an equation can take a ready table without copying 200 slots.
class CSearchReplaceArray
{
public:
    static constexpr int Capacity = 200;

    CSearchReplaceArray();

    // Empties the table, then Add. Returns what Add returns.
    int Set(const QString& list, RyETokenTypes type, bool pairs, char separator = ',');
    // Appends the entries of the list, all of the given type. Returns
    // count - 1 afterwards (-1 for a table that is still empty).
    int Add(const QString& list, RyETokenTypes type, bool pairs, char separator = ',');

    // True when some entry's key equals the text.
    bool Find(QStringView text) const;
    // The first entry in table order whose non-empty key starts the text:
    // the index of the key's last character (key length - 1), or -1.
    int Match(QStringView text) const;
    // A copy of the first entry whose key equals the text, or an empty
    // entry of type TK_ERROR.
    CSREntry Replace(QStringView text) const;
    // The first entry whose key starts the text (an empty key counts); the
    // text is cut down to that key. Without one the text stays and an empty
    // TK_ERROR entry comes back.
    CSREntry ReplaceMatch(QString& text) const;
    // Longest key first; of equal keys the one added later comes first, so
    // Match finds the longest key, and the later of two equal ones.
    void Sort();
    // Replaces, entry by entry in table order, every occurrence of the key
    // by its replacement, or, with an empty replacement, by the key's
    // expanded() form, which later keys can no longer match across. Entries
    // with an empty key are passed over.
    void replaceAll(QString& text) const;

    int count() const { return d->count; }
    int capacity() const { return Capacity; }
    // Slot 0 to 199, counted or not; an empty entry outside that range.
    // Valid until the table changes.
    const CSREntry& at(int slot) const;

private:
    struct Data : QSharedData {
        std::array<CSREntry, Capacity> entries;
        int count = 0;
    };

    void _append(QString search, QString replacement, RyETokenTypes type);

    QSharedDataPointer<Data> d;
};

// The text with the mark U+07AC before each of its characters.
QString expanded(const QString& text);
