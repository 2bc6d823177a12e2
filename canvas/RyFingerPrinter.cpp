/*
 * Asks the document for the fingerprint of each page in page order, then signals completion, even
 * without a document.
 */
#include "canvas/RyFingerPrinter.h"

#include "canvas/RyGraphicCollection.h"

RyFingerPrinter::RyFingerPrinter(RyGraphicCollection* document, QObject* parent)
    : QObject(parent)
    , m_document(document)
{
}

void RyFingerPrinter::process()
{
    if (m_document) {
        for (int i = 0; i < m_document->pages().size(); ++i)
            m_document->getImageFingerPrint(i);
    }
    emit finished();
}
