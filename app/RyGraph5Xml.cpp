// The XML form of a document: written and read by the product window, with
// the pages handed to the document.

#include "app/RyGraph5.h"

#include "canvas/RyGraphCollection.h"
#include "core/PlatformUtilities.h"
#include "core/RyXmlStreamReader.h"
#include "core/RyXmlStreamWriter.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSaveFile>

namespace
{
const QString DocumentElement = QStringLiteral("RyGraph");
const QString CollectionElement = QStringLiteral("RyGraphCollection");
// The highest connected-product code (9 LaTeX).
constexpr int LastProductCode = 9;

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
    qDebug() << "saveXML" << path;
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        WaitCursor wait;
        RyXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(DocumentElement);
        writer.writeAttribute(QStringLiteral("productcode"), QStringLiteral("4"));
        writer.writeStartElement(QStringLiteral("Version"));
        writer.writeElement(QStringLiteral("major"), VersionMajor);
        writer.writeElement(QStringLiteral("minor"), VersionMinor);
        writer.writeElement(QStringLiteral("build"), VersionBuild);
        writer.writeEndElement();
        writer.writeElement(QStringLiteral("connectedProduct"), m_connectedProduct);
        writer.writeElement(QStringLiteral("associatedFile"), m_associatedDocument);
        writer.writeEndElement();
        writer.writeEndDocument();
        written = !writer.hasError() && file.commit();
    }
    if (!written) {
        QMessageBox::warning(this, QLatin1String(ProductName),
            tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

void RyGraph5::loadXML(const QString& path)
{
    qDebug() << "loadXML" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    WaitCursor wait;
    m_xmlConnectedProduct = m_connectedProduct;
    RyXmlStreamReader reader(&file);
    const QList<RyXmlElementEntry> entries = XMLEntries();
    for (;;) {
        const QString name = reader.readNextElement(DocumentElement, entries);
        qDebug() << "readNextElement returns" << name;
        if (name == QLatin1String("Finished"))
            break;
        if (name == CollectionElement) {
            if (auto* collection = qobject_cast<RyGraphCollection*>(m_document))
                collection->readXML(reader);
        }
    }
    if (m_xmlConnectedProduct >= 0 && m_xmlConnectedProduct <= LastProductCode)
        m_connectedProduct = m_xmlConnectedProduct;
}
