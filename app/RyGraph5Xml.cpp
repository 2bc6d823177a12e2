// The XML form of a document: written and read by the product window, with
// the pages handed to the document.

#include "app/RyGraph5.h"

#include "app/RyFilmStrip.h"
#include "app/RyGraphicThumbnails.h"
#include "app/RyVersionsDataLine.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/PlatformUtilities.h"
#include "core/RyWholeFile.h"
#include "core/RyXmlStreamReader.h"
#include "core/RyXmlStreamWriter.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QSignalBlocker>

namespace
{
const QString DocumentElement = QStringLiteral("RyGraph");
const QString CollectionElement = QStringLiteral("RyGraphCollection");

// The wait cursor while it lives.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
}

QList<RyXmlElementEntry> RyGraph5::XMLEntries()
{
    return { RyXmlElementEntry(QStringLiteral("Version"), XmlSkipped),
        RyXmlElementEntry(QStringLiteral("connectedProduct"), XmlInt, &m_xmlConnectedProduct),
        RyXmlElementEntry(QStringLiteral("associatedFile"), XmlText, &m_associatedDocument),
        RyXmlElementEntry(CollectionElement, XmlNested) };
}

bool RyGraph5::saveXML(const QString& path)
{
    qCDebug(ryDebug) << "saveXML" << path;
    // Written beside the old file and put in its place only when complete.
    RyWholeFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        WaitCursor wait;
        RyXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(DocumentElement);
        writer.writeAttribute(
            QStringLiteral("productcode"), QString::number(RyVersionsDataLine::ThisProduct));
        writer.writeStartElement(QStringLiteral("Version"));
        writer.writeElement(QStringLiteral("major"), VersionMajor);
        writer.writeElement(QStringLiteral("minor"), VersionMinor);
        writer.writeElement(QStringLiteral("build"), VersionBuild);
        writer.writeEndElement();
        writer.writeElement(QStringLiteral("connectedProduct"), m_connectedProduct);
        writer.writeElement(QStringLiteral("associatedFile"), m_associatedDocument);
        writer.writeEndElement();
        writer.writeEndDocument();
        if (writer.hasError())
            file.discard(tr("the document could not be written completely"));
        written = file.commit();
    }
    if (!written) {
        tellCannotWrite(path, file.reason());
        return false;
    }
    // The file holds no pages: it never becomes the current file, and the
    // document stays modified, so that a later Save or the save question
    // still keeps the pages.
    return true;
}

void RyGraph5::loadXML(const QString& path)
{
    qCDebug(ryDebug) << "loadXML" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    WaitCursor wait;
    m_xmlConnectedProduct = m_connectedProduct;
    RyXmlStreamReader reader(&file);
    const QList<RyXmlElementEntry> entries = XMLEntries();
    const int held = m_document->pages().size();
    for (;;) {
        const QString name = reader.readNextElement(DocumentElement, entries);
        qCDebug(ryDebug) << "readNextElement returns" << name;
        if (name == QLatin1String("Finished"))
            break;
        if (name == CollectionElement) {
            if (auto* collection = qobject_cast<RyGraphCollection*>(m_document))
                collection->readXML(reader);
        }
    }
    setConnectedProduct(m_xmlConnectedProduct);

    // The pages read join the window as added pages do.
    const QVector<RyGraphicBase*>& pages = m_document->pages();
    if (pages.size() == held)
        return;
    for (int i = held; i < pages.size(); ++i) {
        if (auto* page = qobject_cast<RyGraphWidget*>(pages.at(i)))
            _connectPage(page);
        m_filmStrip->addWidget(pages.at(i));
    }
    if (pages.size() >= 2)
        showFilmStrip();
    {
        // Only the strip's mark: the window keeps its size.
        const QSignalBlocker quiet(m_filmStrip->thumbnails());
        m_filmStrip->setSelection(m_document->selected());
    }
    _bindController(selectedPage());
    updateMainToolbar();
    updateControllerToolbar();
}
