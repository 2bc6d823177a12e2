// The XML form of the document of graph pages.

#include "canvas/RyGraphCollection.h"

#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/RyXmlStreamReader.h"
#include "core/RyXmlStreamWriter.h"

#include <QDebug>

namespace
{
const QString CollectionElement = QStringLiteral("RyGraphCollection");
const QString PageElement = QStringLiteral("RyGraphWidget");
const QString CollectionVersion = QStringLiteral("1");
}

// The "selected" entry carries the address of m_xmlSelected, so the list must not outlive the
// collection. The page entry has no target; readXML() handles that element itself.
QList<RyXmlElementEntry> RyGraphCollection::XMLEntries()
{
    return { RyXmlElementEntry(QStringLiteral("selected"), XmlInt, &m_xmlSelected),
        RyXmlElementEntry(PageElement, XmlNested) };
}

void RyGraphCollection::writeXML(RyXmlStreamWriter& writer) const
{
    writer.writeStartElement(CollectionElement);
    writer.writeAttribute(QStringLiteral("version"), CollectionVersion);
    // Written ahead of the pages, so a reader meets the index before the pages it refers to and
    // has to hold it in m_xmlSelected.
    writer.writeElement(QStringLiteral("selected"), selectedIndex());
    for (const RyGraphicBase* page : pages()) {
        if (const auto* graph = qobject_cast<const RyGraphWidget*>(page))
            graph->writeXML(writer);
    }
    writer.writeEndElement();
}

void RyGraphCollection::readXML(RyXmlStreamReader& reader)
{
    // Clears the value of an earlier read, which would otherwise be used again if the element is
    // absent.
    m_xmlSelected = -1;
    const QList<RyXmlElementEntry> entries = XMLEntries();
    for (;;) {
        const QString name = reader.readNextElement(CollectionElement, entries);
        qCDebug(ryDebug) << "readNextElement returns" << name;
        if (name == QLatin1String("Finished"))
            break;
        if (name == PageElement) {
            RyGraphWidget* page = newDocumentPage();
            page->readXML(reader);
            // Each added page becomes the selected one, so the stored index has to wait until the
            // loop ends. Reading three pages and index 0 into an empty collection leaves the third
            // selected until then.
            addGraphic(page);
        }
    }
    // An index that names no page leaves the selection where the pages
    // left it.
    selectIndex(m_xmlSelected);
}
