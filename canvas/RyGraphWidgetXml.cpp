// The XML form of a graph page.

#include "canvas/RyGraphWidget.h"

#include "core/DebugLog.h"
#include "core/RyXmlStreamReader.h"
#include "core/RyXmlStreamWriter.h"

#include <QDebug>

namespace
{
// writeXML opens the page with this name and readXML hands it to the reader, so both must keep
// using the same one.
const QString PageElement = QStringLiteral("RyGraphWidget");
const QString PageVersion = QStringLiteral("5");
}

// The entry holds the member's address, so reading stores straight into the page; the list must
// not outlive it.
QList<RyXmlElementEntry> RyGraphWidget::XMLEntries()
{
    return { RyXmlElementEntry(QStringLiteral("ShowAllDeriv"), XmlFlag, &m_showAllDerivatives) };
}

void RyGraphWidget::writeXML(RyXmlStreamWriter& writer) const
{
    const int count = StoredFunctionCount();
    writer.writeStartElement(PageElement);
    writer.writeAttribute(QStringLiteral("version"), PageVersion);
    writer.writeElement(QStringLiteral("ShowAllDeriv"), m_showAllDerivatives);
    // The loop below uses this same count, so the number and the functions that follow it agree.
    writer.writeElement(QStringLiteral("NumberFunctions"), count);
    for (int i = 0; i < count; ++i)
        m_functions.at(i).writeXML(writer);
    writer.writeEndElement();
}

void RyGraphWidget::readXML(RyXmlStreamReader& reader)
{
    const QList<RyXmlElementEntry> entries = XMLEntries();
    // Values arrive through the entries; the loop itself just logs names until "Finished".
    for (;;) {
        const QString name = reader.readNextElement(PageElement, entries);
        qCDebug(ryDebug) << "readNextElement returns" << name;
        if (name == QLatin1String("Finished"))
            break;
    }
}
