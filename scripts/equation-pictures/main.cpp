// Writes the pictures of typeset notation into the files that the given
// resource bundles name. Arguments: the paths of the bundles (.qrc), such as
// equation/options/RyOptionPictures.qrc; every picture must be in one of
// them, and every file of them must be a picture of the tool.

#include "EquationPictures.h"
#include "equation/RyFontSetup.h"
#include "scripts/picture-bundle/PictureBundle.h"

#include <QGuiApplication>
#include <QMap>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    RyFontSetup::install();
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: ry_equation_pictures <bundle.qrc>...\n";
        return 2;
    }
    QMap<QString, QString> bundle;
    for (int i = 1; i < argc; ++i) {
        const QMap<QString, QString> one = readPictureBundle(QString::fromLocal8Bit(argv[i]), err);
        if (one.isEmpty())
            return 1;
        for (auto it = one.cbegin(); it != one.cend(); ++it)
            bundle.insert(it.key(), it.value());
    }

    const QVector<RyEquationPicture> pictures = allEquationPictures();
    const QVector<QImage> images = drawEquationPictures(pictures);
    QStringList paths;
    for (const RyEquationPicture& picture : pictures)
        paths.append(picture.picture);
    const int failures = writeBundlePictures(
        bundle, paths, [&images](int i) { return images.at(i); }, err);
    return failures == 0 ? 0 : 1;
}
