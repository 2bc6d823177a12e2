// Writes the pictures of the style combo boxes into the folders that the
// resource bundle RyCombos names. Argument: the path of widgets/RyCombos.qrc.

#include "ComboPictures.h"
#include "scripts/picture-bundle/PictureBundle.h"

#include <QGuiApplication>
#include <QMap>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: ry_combo_pictures <path of RyCombos.qrc>\n";
        return 2;
    }
    const QMap<QString, QString> bundle = readPictureBundle(QString::fromLocal8Bit(argv[1]), err);
    if (bundle.isEmpty())
        return 1;

    const QVector<RyStyleComboItem> items = allComboPictureItems();
    QStringList paths;
    for (const RyStyleComboItem& item : items)
        paths.append(item.picture);
    const int failures = writeBundlePictures(
        bundle, paths, [&items](int i) { return drawComboPicture(items.at(i)); }, err);
    return failures == 0 ? 0 : 1;
}
