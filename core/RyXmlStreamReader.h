#pragma once

// The toolkit's XML reader with typed readers of element contents and a walk
// over an element's children against a list of expected entries. Reading
// never fails loudly: unknown children are skipped and progress goes to the
// debug message stream.

#include "core/RyXmlElementEntry.h"

#include <QList>
#include <QXmlStreamReader>

class RyXmlStreamReader : public QXmlStreamReader
{
public:
    RyXmlStreamReader() = default;
    explicit RyXmlStreamReader(QIODevice* device)
        : QXmlStreamReader(device)
    {
    }

    // Read the content of the element whose start the reader stands on, up
    // to the first end of an element. A text takes the last run of
    // characters met (unchanged when there is none). A number or flag that
    // cannot be read, or an input that ends early, leaves the variable
    // unchanged, except that a double takes the undefined number for a text
    // that is not a number. Integers are truncated toward zero; a value
    // outside the variable's range keeps its low bits.
    void readElement(QString& text);
    void readElement(int& value);
    void readElement(double& value);
    void readElement(signed char& value);
    void readElement(short& value);
    void readElement(unsigned char& value);
    // "1" and "true" give true, "0" and "false" false, other numbers true
    // when not 0.
    void readElement(bool& flag);

    // Reads or skips the element the reader stands on as the entry says.
    // False only for a nested entry, which is left to the caller.
    bool readEntry(RyXmlElementEntry& entry);

    // Handles the next child of `container`: "" when a child was read or
    // skipped, the name of a nested entry when one was met (the reader then
    // stands inside it), "Finished" at the end of an element or of the input.
    QString readNextElement(const QString& container, QList<RyXmlElementEntry> entries);

private:
    // The last character run before the next end of an element; false when
    // the input ended first.
    bool _readContent(QString& content);
    template <typename Integer> void _readInteger(Integer& value);
    template <typename T> void _readValue(void* value);
};
