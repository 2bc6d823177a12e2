#pragma once

// The resource bundles (.qrc) of the program's drawn artwork, for the tools
// that draw it and the tests that check it: each resource path
// (":/prefix/alias") with the file it is made from, the writing of the
// pictures, and the comparison of a stored picture with its drawing. Header
// only, so that each tool and test compiles it without a library.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <functional>

// Resource path (":/RyLineCombo/SolidLine.png") to the absolute path of its
// file. Empty, with the reason written to `err`, when the bundle cannot be
// read.
inline QMap<QString, QString> readPictureBundle(const QString& qrcPath, QTextStream& err)
{
    QMap<QString, QString> files;
    QFile file(qrcPath);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << qrcPath << "\n";
        return files;
    }
    const QDir base = QFileInfo(qrcPath).absoluteDir();
    QXmlStreamReader xml(&file);
    QString prefix;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
            const QString path = xml.readElementText();
            const QString name = alias.isEmpty() ? path : alias;
            files.insert(QStringLiteral(":") + prefix + QLatin1Char('/') + name, base.filePath(path));
        }
    }
    if (xml.hasError()) {
        err << qrcPath << ": " << xml.errorString() << "\n";
        files.clear();
    }
    return files;
}

// Draws and writes every picture the tool knows (`paths`, drawn by `draw`)
// into the file the bundle names for it. Each picture that is not in the
// bundle, each bundle entry that no picture fills, and each file that cannot
// be written is named on `err`. Returns the number of such failures.
inline int writeBundlePictures(const QMap<QString, QString>& bundle, const QStringList& paths,
    const std::function<QImage(int index)>& draw, QTextStream& err)
{
    int failures = 0;
    QSet<QString> written;
    for (int i = 0; i < paths.size(); ++i) {
        const QString target = bundle.value(paths.at(i));
        if (target.isEmpty()) {
            err << paths.at(i) << " is not in the bundle\n";
            ++failures;
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!draw(i).save(target, "PNG")) {
            err << "cannot write " << target << "\n";
            ++failures;
        }
        written.insert(paths.at(i));
    }
    for (auto it = bundle.cbegin(); it != bundle.cend(); ++it)
        if (!written.contains(it.key())) {
            err << it.key() << " is in the bundle but no picture of the tool fills it\n";
            ++failures;
        }
    QTextStream(stdout) << written.size() << " pictures written\n";
    return failures;
}

// The largest difference of one colour channel between two pictures of the
// same size, with premultiplied channels so that fully transparent pixels
// compare equal whatever colour they carry. A picture drawn again on the
// same machine differs by antialiasing noise at most.
inline int largestPictureDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < std::min(left.height(), right.height()); ++y)
        for (int x = 0; x < std::min(left.width(), right.width()); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}
