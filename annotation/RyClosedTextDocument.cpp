/*
 * Answers image requests with one shared transparent image, built at the first request, and other
 * requests with an invalid variant.
 */
#include "annotation/RyClosedTextDocument.h"

#include <QImage>
#include <QVariant>

QVariant RyClosedTextDocument::loadResource(int type, const QUrl&)
{
    if (type != QTextDocument::ImageResource)
        return QVariant();
    static const QImage blank = [] {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    return blank;
}
