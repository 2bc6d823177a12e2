#pragma once

// The toolkit's XML writer with one element per typed value. Start and end
// elements, attributes and documents are written through the toolkit's own
// operations.

#include "core/RyXmlElementEntry.h"

#include <QList>
#include <QXmlStreamWriter>

class QBrush;
class RyPen;

class RyXmlStreamWriter : public QXmlStreamWriter
{
public:
    RyXmlStreamWriter() = default;
    explicit RyXmlStreamWriter(QIODevice* device)
        : QXmlStreamWriter(device)
    {
    }
    explicit RyXmlStreamWriter(QByteArray* array)
        : QXmlStreamWriter(array)
    {
    }
    explicit RyXmlStreamWriter(QString* text)
        : QXmlStreamWriter(text)
    {
    }

    void writeElement(const QString& name, const QString& text);
    // A literal text stays a text (it would otherwise be taken as a flag).
    void writeElement(const QString& name, const char* text);
    // "1" or "0".
    void writeElement(const QString& name, const bool& flag);
    // Numbers as RyC(value, -1): the system locale's decimal sign, at most six decimals.
    void writeElement(const QString& name, const int& value);
    void writeElement(const QString& name, const double& value);
    // type="QBrush" with the children style, r, g, b and a.
    void writeElement(const QString& name, const QBrush& brush);
    // type="RyPen" with the children style, r, g, b, a, size (points) and sizeString.
    void writeElement(const QString& name, const RyPen& pen);

    // Writes nothing: each record writes its own entries.
    void writeElements(const QString& name, const QList<RyXmlElementEntry>& entries, int version);
};
