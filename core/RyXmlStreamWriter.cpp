/*
 * Turns typed values into XML elements, simple ones as a single text element and brushes and pens
 * as an element with a type attribute and child elements. The compound overloads open their
 * element, write the children through the simple overloads and writeColour(), then close it, so
 * the calls must stay paired and in that order.
 */
#include "core/RyXmlStreamWriter.h"

#include "core/NumberText.h"
#include "core/RyPen.h"

#include <QBrush>
#include <QColor>

namespace
{

// Adds four children, each 0 to 255, to whichever element is open; the caller opens and closes it.
void writeColour(RyXmlStreamWriter& writer, const QColor& colour)
{
    writer.writeElement(QStringLiteral("r"), colour.red());
    writer.writeElement(QStringLiteral("g"), colour.green());
    writer.writeElement(QStringLiteral("b"), colour.blue());
    writer.writeElement(QStringLiteral("a"), colour.alpha());
}

} // namespace

void RyXmlStreamWriter::writeElement(const QString& name, const QString& text)
{
    writeTextElement(name, text);
}

void RyXmlStreamWriter::writeElement(const QString& name, const char* text)
{
    writeTextElement(name, QString::fromUtf8(text));
}

void RyXmlStreamWriter::writeElement(const QString& name, const bool& flag)
{
    // Digits that RyXmlStreamReader's flag reader turns back into true and false.
    writeTextElement(name, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

void RyXmlStreamWriter::writeElement(const QString& name, const int& value)
{
    writeTextElement(name, RyC(value, -1));
}

void RyXmlStreamWriter::writeElement(const QString& name, const double& value)
{
    writeTextElement(name, RyC(value, -1));
}

void RyXmlStreamWriter::writeElement(const QString& name, const QBrush& brush)
{
    writeStartElement(name);
    // Attributes must directly follow the start element, before any child is written.
    writeAttribute(QStringLiteral("type"), QStringLiteral("QBrush"));
    writeElement(QStringLiteral("style"), static_cast<int>(brush.style()));
    // A solid opaque red brush gives style 1, r 255, g 0, b 0, a 255.
    writeColour(*this, brush.color());
    writeEndElement();
}

void RyXmlStreamWriter::writeElement(const QString& name, const RyPen& pen)
{
    writeStartElement(name);
    writeAttribute(QStringLiteral("type"), QStringLiteral("RyPen"));
    writeElement(QStringLiteral("style"), static_cast<int>(pen.style()));
    writeColour(*this, pen.color());
    writeElement(QStringLiteral("size"), pen.widthF());
    // The width is stored twice, as a number and as the pen's own width string.
    writeElement(QStringLiteral("sizeString"), pen.widthString());
    writeEndElement();
}

void RyXmlStreamWriter::writeElements(const QString&, const QList<RyXmlElementEntry>&, int) { }
