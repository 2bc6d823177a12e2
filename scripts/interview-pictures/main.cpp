// Writes the pictures of the first-start interview into the files that the
// resource bundles RyGTech and RyATech name. Arguments: the paths of
// dialogs/RyGTech.qrc and dialogs/RyATech.qrc.

#include "InterviewPictures.h"
#include "scripts/picture-bundle/PictureBundle.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: ry_interview_pictures <RyGTech.qrc> <RyATech.qrc>\n";
        return 2;
    }
    QMap<QString, QString> bundle = readPictureBundle(QString::fromLocal8Bit(argv[1]), err);
    const QMap<QString, QString> axes = readPictureBundle(QString::fromLocal8Bit(argv[2]), err);
    if (bundle.isEmpty() || axes.isEmpty())
        return 1;
    bundle.insert(axes);
    const QStringList paths = interviewPicturePaths();
    const int failures = writeBundlePictures(
        bundle, paths, [&paths](int i) { return drawInterviewPicture(paths.at(i)); }, err);
    return failures == 0 ? 0 : 1;
}
