#pragma once

#include <QTextDocument>

// A rich-text document that never reaches outside the process for a
// resource its text names. Annotation text comes from documents, and the
// toolkit's own loader would read any local path (a FIFO blocks it for
// good); on a null answer its image handler would open the path named in
// <img src> itself. So every image is one small blank image, and style
// sheets and everything else are nothing. Every off-screen document of
// annotation text is one of these.
class RyClosedTextDocument : public QTextDocument
{
public:
    RyClosedTextDocument() = default;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
