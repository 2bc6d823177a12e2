/*
 * Walks the children of an XML element and stores their contents in variables named by a list of
 * entries. readNextElement() finds the entry for the next child and readEntry() picks the typed
 * reader, which collects the text through _readContent() and converts it. All of them share the
 * reader's position: a typed reader stops on an end element, and readNextElement() then steps past
 * it. A caller repeats readNextElement() until it returns "Finished".
 */
#include "core/RyXmlStreamReader.h"

#include "core/DebugLog.h"
#include "core/NumberText.h"

#include <QDebug>

#include <cmath>
#include <limits>

bool RyXmlStreamReader::_readContent(QString& content)
{
    while (!atEnd()) {
        readNext();
        // Each run replaces the one before: "1", a comment and "2" give "2", not "12".
        if (isCharacters())
            content = text().toString();
        else if (isEndElement())
            return true;
    }
    return false;
}

template <typename Integer> void RyXmlStreamReader::_readInteger(Integer& value)
{
    QString content;
    if (!_readContent(content))
        return;
    // The checks come before the cast because converting a double outside int's range is
    // undefined. The narrowing then goes through int: 300 read into an unsigned char gives 300 -
    // 256 = 44, and -1.9 gives -1 in a signed type.
    const double number = RyC(content, true);
    // The undefined number and anything else beyond an int is no integer.
    if (!HasValue(number) || number >= 2147483648.0 || number < -2147483648.0)
        return;
    value = static_cast<Integer>(static_cast<int>(number));
}

void RyXmlStreamReader::readElement(QString& text)
{
    // Written straight into the variable, so a run met before the input breaks off is kept; the
    // number readers work on a local text instead.
    _readContent(text);
}

void RyXmlStreamReader::readElement(int& value)
{
    _readInteger(value);
}
void RyXmlStreamReader::readElement(signed char& value)
{
    _readInteger(value);
}
void RyXmlStreamReader::readElement(short& value)
{
    _readInteger(value);
}
void RyXmlStreamReader::readElement(unsigned char& value)
{
    _readInteger(value);
}

void RyXmlStreamReader::readElement(double& value)
{
    QString content;
    if (_readContent(content))
        value = RyC(content, true);
}

void RyXmlStreamReader::readElement(bool& flag)
{
    QString content;
    if (!_readContent(content))
        return;
    // The words are tried before the number. Text that is neither leaves the flag as it was.
    content = content.trimmed();
    if (content.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        flag = true;
        return;
    }
    if (content.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        flag = false;
        return;
    }
    const double number = RyC(content, true);
    if (HasValue(number))
        flag = number != 0;
}

// T must be the variable's real type, since the void pointer carries none: an XmlInt entry
// pointing to a short would write beyond it.
template <typename T> void RyXmlStreamReader::_readValue(void* value)
{
    // Without a variable a value entry has nowhere to go: skipped whole.
    if (value)
        readElement(*static_cast<T*>(value));
    else
        skipCurrentElement();
}

bool RyXmlStreamReader::readEntry(RyXmlElementEntry& entry)
{
    switch (entry.type) {
    case XmlSkipped:
        skipCurrentElement();
        return true;
    case XmlNested:
        return false;
    case XmlText:
        _readValue<QString>(entry.value);
        return true;
    case XmlInt8:
        _readValue<signed char>(entry.value);
        return true;
    case XmlInt16:
        _readValue<short>(entry.value);
        return true;
    case XmlUInt8:
        _readValue<unsigned char>(entry.value);
        return true;
    case XmlInt:
        _readValue<int>(entry.value);
        return true;
    case XmlFlag:
        _readValue<bool>(entry.value);
        return true;
    }
    qCDebug(ryDebug).noquote() << "RyXmlStreamReader::_loadEntry Unknown Type for " + entry.name;
    skipCurrentElement();
    return true;
}

// The list is a copy, but its entries still point to the caller's variables, so values arrive
// there.
QString RyXmlStreamReader::readNextElement(const QString& container, QList<RyXmlElementEntry> entries)
{
    QString result;
    bool done = false;
    while (!done && !atEnd()) {
        switch (tokenType()) {
        case Invalid:
            qCDebug(ryDebug) << "Error" << error() << errorString();
            break;
        case StartElement:
            // The container's own start is only logged, and the loop goes on to its first child.
            // The version does not affect the reading.
            if (name() == container) {
                const double version = RyC(attributes().value(QLatin1String("version")).toString(), true);
                qCDebug(ryDebug) << "Loading" << container << "Version"
                                 << static_cast<int>(static_cast<qint8>(RyToInt(version)));
                break;
            }
            done = true;
            {
                bool handled = false;
                for (RyXmlElementEntry& entry : entries) {
                    if (name() != entry.name)
                        continue;
                    qCDebug(ryDebug) << "Loading" << entry.name;
                    if (!readEntry(entry))
                        result = entry.name;
                    handled = true;
                    // The first entry with a matching name wins; later duplicates are not reached.
                    break;
                }
                if (!handled) {
                    qCDebug(ryDebug) << "Name not handled" << name().toString();
                    skipCurrentElement();
                }
            }
            break;
        case EndElement:
            qCDebug(ryDebug) << "Finished" << container;
            result = QStringLiteral("Finished");
            done = true;
            break;
        case Comment:
            qCDebug(ryDebug) << text();
            break;
        default:
            break;
        }
        // Also runs once done is set. Without it the next call would find the end of the child
        // just read and take it for the container's end. After a nested entry it moves past the
        // start tag, into the content.
        readNext();
    }
    // The input ended before a child was met; an empty result would keep a caller's loop going.
    if (!done)
        result = QStringLiteral("Finished");
    return result;
}
