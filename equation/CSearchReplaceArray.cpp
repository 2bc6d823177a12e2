/*
 * Fills, searches and sorts the tables that turn typed text into token entries. Set and Add split
 * a separated list and pass each piece to _append, the one place where slots are written and
 * counted. Lookups walk the counted slots from the front and stop at the first hit, so table order
 * decides the answer, and Sort has to follow the last Add where the longest key should win.
 * Lookups read through constData and leave the slots shared, while writers go through data(),
 * which first copies slots that another table still uses.
 */
#include "equation/CSearchReplaceArray.h"

#include <utility>

namespace
{

// The value of a pair: a run of decimal digits whose number lies in 1 to
// 65499 becomes the one character of that code, anything else stays text.
QString pairValue(const QString& value)
{
    if (value.isEmpty())
        return value;
    int number = 0;
    // Builds the number digit by digit: "960" goes 9, 96, 960 and becomes U+03C0. One character
    // that is no digit, a sign or blank included, returns the whole value as text.
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return value;
        // Saturates above the range, so long digit runs cannot overflow.
        if (number <= 65499)
            number = number * 10 + (c.unicode() - '0');
    }
    // "0" and "65500" stay text; the upper bound also ensures that the cast to 16 bits loses
    // nothing.
    if (number < 1 || number > 65499)
        return value;
    return QString(QChar(static_cast<ushort>(number)));
}

} // namespace

bool operator==(const CSREntry& a, const CSREntry& b)
{
    return a.type == b.type && a.search == b.search && a.replacement == b.replacement;
}

QDebug operator<<(QDebug debug, const CSREntry& entry)
{
    // Restores the stream's spacing on return, so nospace() does not leak into what the caller
    // prints next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "CSREntry(" << entry.search << " -> " << entry.replacement << ", "
                    << tokenTypeName(entry.type) << ')';
    return debug;
}

CSearchReplaceArray::CSearchReplaceArray()
{
    // Every new table shares one empty set of slots until it is filled.
    static const QSharedDataPointer<Data> empty(new Data);
    d = empty;
}

int CSearchReplaceArray::Set(const QString& list, RyETokenTypes type, bool pairs, char separator)
{
    // A sole owner only resets the count. The old strings stay in their slots until overwritten,
    // and at() can still show them. constData is used because data() would detach and copy first.
    if (d.constData()->ref.loadRelaxed() == 1)
        d->count = 0;
    else
        d = new Data; // shared: start afresh rather than copy slots about to be dropped
    return Add(list, type, pairs, separator);
}

int CSearchReplaceArray::Add(const QString& list, RyETokenTypes type, bool pairs, char separator)
{
    const QChar c = QLatin1Char(separator);
    int from = 0;
    if (pairs) {
        // For "pi,960,th,952" the first round stores pi with the character 960 and moves `from` to
        // "th"; the second finds no separator after "952", takes the rest as the value and ends.
        for (;;) {
            const int keyEnd = list.indexOf(c, from);
            if (keyEnd < 0)
                break;
            const int valueEnd = list.indexOf(c, keyEnd + 1);
            const QString key = list.mid(from, keyEnd - from);
            if (valueEnd < 0) {
                _append(key, pairValue(list.mid(keyEnd + 1)), type);
                break;
            }
            _append(key, pairValue(list.mid(keyEnd + 1, valueEnd - keyEnd - 1)), type);
            from = valueEnd + 1;
        }
    } else {
        // The text after the last separator is an item too, so "sin,cos," gives three entries, the
        // last with an empty key.
        for (;;) {
            const int itemEnd = list.indexOf(c, from);
            if (itemEnd < 0) {
                _append(list.mid(from), QString(), type);
                break;
            }
            _append(list.mid(from, itemEnd - from), QString(), type);
            from = itemEnd + 1;
        }
    }
    return d->count - 1;
}

void CSearchReplaceArray::_append(QString search, QString replacement, RyETokenTypes type)
{
    Data* data = d.data();
    CSREntry& slot = data->entries[static_cast<size_t>(data->count)];
    slot.search = std::move(search);
    slot.replacement = std::move(replacement);
    slot.type = type;
    // The count stops at 199, which keeps the slot index above within the array however long the
    // list is.
    if (data->count + 1 < Capacity)
        ++data->count;
}

bool CSearchReplaceArray::Find(QStringView text) const
{
    const Data* data = d.constData();
    for (int i = 0; i < data->count; ++i) {
        if (QStringView(data->entries[static_cast<size_t>(i)].search) == text)
            return true;
    }
    return false;
}

int CSearchReplaceArray::Match(QStringView text) const
{
    if (text.isEmpty())
        return -1;
    const Data* data = d.constData();
    const QChar first = text.front();
    for (int i = 0; i < data->count; ++i) {
        const QString& search = data->entries[static_cast<size_t>(i)].search;
        // Comparing the first character rejects most keys cheaply before the full test. With the
        // key "sin", "sinx" answers 2; a one-character key answers 0, so callers must test for -1
        // and not for zero.
        if (!search.isEmpty() && search.at(0) == first && text.startsWith(search))
            return search.size() - 1;
    }
    return -1;
}

CSREntry CSearchReplaceArray::Replace(QStringView text) const
{
    const Data* data = d.constData();
    for (int i = 0; i < data->count; ++i) {
        const CSREntry& entry = data->entries[static_cast<size_t>(i)];
        if (QStringView(entry.search) == text)
            return entry;
    }
    return CSREntry();
}

CSREntry CSearchReplaceArray::ReplaceMatch(QString& text) const
{
    const Data* data = d.constData();
    for (int i = 0; i < data->count; ++i) {
        const CSREntry& entry = data->entries[static_cast<size_t>(i)];
        if (text.startsWith(entry.search)) {
            // With the key "sin", the caller's "sinx" becomes "sin", so the caller needs its own
            // copy if it still wants the rest.
            text.truncate(entry.search.size());
            return entry;
        }
    }
    return CSREntry();
}

// For "pi", "sin", "th" the first round gives sin, pi, th and the second sin, th, pi. Equal
// lengths swap as well, so sorting an already sorted table turns them round again: a second call
// gives sin, pi, th.
void CSearchReplaceArray::Sort()
{
    Data* data = d.data();
    auto& entries = data->entries;
    // An exchange sort whose tie rule (the later of two equal lengths comes
    // first) is part of what Match answers; keep it as it is.
    for (int i = 1; i < data->count; ++i) {
        for (int j = 0; j < i; ++j) {
            if (entries[static_cast<size_t>(i)].search.size()
                >= entries[static_cast<size_t>(j)].search.size())
                std::swap(entries[static_cast<size_t>(i)], entries[static_cast<size_t>(j)]);
        }
    }
}

void CSearchReplaceArray::replaceAll(QString& text) const
{
    const Data* data = d.constData();
    for (int i = 0; i < data->count; ++i) {
        const CSREntry& entry = data->entries[static_cast<size_t>(i)];
        // An empty key would put its replacement between every two characters.
        if (entry.search.isEmpty())
            continue;
        // Later entries work on the text as already changed, so table order matters. After "sin"
        // has been expanded, a later "in" no longer matches inside it, because the mark stands
        // between its letters.
        text.replace(entry.search, entry.replacement.isEmpty() ? expanded(entry.search) : entry.replacement,
            Qt::CaseSensitive);
    }
}

const CSREntry& CSearchReplaceArray::at(int slot) const
{
    // Static, so that the reference returned for a slot out of range stays valid after the call.
    static const CSREntry none;
    if (slot < 0 || slot >= Capacity)
        return none;
    return d.constData()->entries[static_cast<size_t>(slot)];
}

QString expanded(const QString& text)
{
    QString result;
    // Each character becomes two, so "sin" yields six and the string never has to grow.
    result.reserve(text.size() * 2);
    for (const QChar c : text) {
        result.append(QChar(0x07AC));
        result.append(c);
    }
    return result;
}
