#pragma once

#include <QString>

class RyXmlStreamReader;
class RyXmlStreamWriter;

// What an expected child element holds. Values outside the list are read as
// unrecognised: the element is skipped with a diagnostic.
enum RyXmlEntryType : int {
    XmlSkipped = 1, // skip the whole element
    XmlNested = 2, // leave it to the caller, who reads its children
    XmlText = 3, // QString
    XmlInt8 = 4, // signed char
    XmlInt16 = 5, // short
    XmlUInt8 = 6, // unsigned char
    XmlInt = 7, // int
    XmlFlag = 8, // bool
};

using RyXmlReadCallback = void (*)(RyXmlStreamReader& reader, void* value);
using RyXmlWriteCallback = void (*)(RyXmlStreamWriter& writer, void* value);

// One expected child element: its name, what it holds and the variable that
// receives it (not owned; none for nested and skipped entries). The callbacks
// are kept for the owners of the entry lists; the streams never call them.
struct RyXmlElementEntry {
    RyXmlElementEntry() = default;
    RyXmlElementEntry(const QString& entryName, RyXmlEntryType entryType, void* entryValue = nullptr,
        RyXmlReadCallback readCallback = nullptr, RyXmlWriteCallback writeCallback = nullptr)
        : name(entryName)
        , type(entryType)
        , value(entryValue)
        , read(readCallback)
        , write(writeCallback)
    {
    }

    QString name;
    RyXmlEntryType type = XmlSkipped;
    void* value = nullptr;
    RyXmlReadCallback read = nullptr;
    RyXmlWriteCallback write = nullptr;
};
