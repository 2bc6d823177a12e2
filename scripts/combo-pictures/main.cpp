// Writes the pictures of the style combo boxes into the folders that the
// resource bundle RyCombos names. Argument: the path of widgets/RyCombos.qrc.

#include "ComboPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

// Resource path (":/RyLineCombo/SolidLine.png") to the file it is made from.
static QMap<QString, QString> readBundle(const QString& qrcPath, QTextStream& err)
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
    if (xml.hasError())
        err << qrcPath << ": " << xml.errorString() << "\n";
    return files;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: ry_combo_pictures <path of RyCombos.qrc>\n";
        return 2;
    }
    const QMap<QString, QString> bundle = readBundle(QString::fromLocal8Bit(argv[1]), err);
    if (bundle.isEmpty())
        return 1;

    int failures = 0;
    QSet<QString> written;
    for (const RyStyleComboItem& item : allComboPictureItems()) {
        const QString target = bundle.value(item.picture);
        if (target.isEmpty()) {
            err << item.picture << " is not in the bundle\n";
            ++failures;
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!drawComboPicture(item).save(target, "PNG")) {
            err << "cannot write " << target << "\n";
            ++failures;
        }
        written.insert(item.picture);
    }
    for (auto it = bundle.cbegin(); it != bundle.cend(); ++it)
        if (!written.contains(it.key())) {
            err << it.key() << " is in the bundle but no combo shows it\n";
            ++failures;
        }
    QTextStream(stdout) << written.size() << " pictures written\n";
    return failures == 0 ? 0 : 1;
}
