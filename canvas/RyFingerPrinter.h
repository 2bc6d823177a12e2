#pragma once

#include <QObject>

class RyGraphicCollection;

// Makes the fingerprints of all pages of a document ahead of the first
// picture match, so that the match after a document was opened only compares
// (RyGraphicCollection::getImageFingerPrint renders what is missing). Works
// on the calling thread: the pages paint with the toolkit's painter.
class RyFingerPrinter : public QObject
{
    Q_OBJECT

public:
    // The document is not owned and must outlive the call of process().
    explicit RyFingerPrinter(RyGraphicCollection* document, QObject* parent = nullptr);

    RyGraphicCollection* document() const { return m_document; }

signals:
    // After process(), also when there was no document.
    void finished();

public slots:
    // Makes every page's fingerprint that is missing or out of date.
    void process();

private:
    RyGraphicCollection* m_document = nullptr;
};
