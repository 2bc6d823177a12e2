// Embedded-object mode: the program edits a graph embedded in an office
// document. The office program and this program talk only through files of
// the temporary folder: the embedded document, its BMP picture and a status
// word. Every way out of the mode ends the process at once.

#include "app/RyMainWindow.h"

#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"
#include "core/PlatformUtilities.h"
#include "core/RyWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

QString RyMainWindow::embeddedDocumentPath(const QString& name)
{
    return tempDirectory() + name + QStringLiteral(".temp");
}

QString RyMainWindow::embeddedPicturePath(const QString& name)
{
    return tempDirectory() + QLatin1Char('\\') + name + QStringLiteral(".bmp");
}

QString RyMainWindow::oleStatusPath()
{
    return tempDirectory() + QStringLiteral("rygolestatus.txt");
}

void RyMainWindow::openOLEFile()
{
    const QString path = embeddedDocumentPath(m_secondArgument);
    const bool exists = m_picturesOnly || QFileInfo(path).isFile();
    if (exists && m_embeddedObjectMode == UpdateEmbeddedObject) {
        // The headless picture path: nothing is shown and nothing asked.
        const bool written = _readDocument(path) && writeBitmap();
        _endProcess(written ? 0 : EmbeddedPictureNotWritten);
        return;
    }
    // A refused document was reported by loadFile; a new one takes its
    // place, so that the edits have somewhere to go.
    if (!(exists && m_embeddedObjectMode == EditEmbeddedObject && loadFile(path))) {
        fileNew();
        setCurrentFile(path);
        fileSave();
        _restoreGeometry(QSettings().value(QStringLiteral("mainWindowGeometry")).toByteArray());
    }
    m_connected = true;
}

QString RyMainWindow::convertedPicturePath(const QString& officePath, int n)
{
    return officePath + QStringLiteral("ryg") + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'))
        + QStringLiteral(".temp");
}

bool RyMainWindow::mergeOLEConvertFiles(const QString& officePath)
{
    // While merging, saving keeps the files out of the recent-file list.
    const QScopedValueRollback<int> mode(m_embeddedObjectMode, MergingConvertedPictures);
    if (!QFileInfo::exists(convertedPicturePath(officePath, 0)))
        return false;
    for (int n = 0; n <= LastConvertedPicture; ++n) {
        const QString name = convertedPicturePath(officePath, n);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            break;
        file.close();
        // The pages are wired once at the end; a refused file does not make
        // an empty document save itself (which would ask for a file name).
        QByteArray stored;
        const int merged = mergeFileHelper(name, stored);
        if (m_readRefused)
            askUser(this, QMessageBox::Warning, QLatin1String(ProductName),
                tr("Cannot read file %1").arg(QDir::toNativeSeparators(name)));
        // A file nothing could be read from stays for another try.
        if (merged > 0)
            QFile::remove(name);
    }
    QByteArray geometry = saveGeometry();
    postLoadFileHelper(geometry);
    m_document->repaint();
    saveFile(officePath + QLatin1Char('.') + QLatin1String(DocumentExtension));
    return true;
}

bool RyMainWindow::writeBitmap()
{
    if (!m_document || !m_document->selected())
        return false;
    // A graph document keeps its factor at 1 whatever it is given.
    m_document->setDisplayFactor(2540.0 / reportedDPI());
    return m_document->exportFile(
        embeddedPicturePath(m_secondArgument), QStringLiteral("bmp"), true, m_cropPictures);
}

void RyMainWindow::writeOLEStatus(bool updated)
{
    // Whole or not at all, without a word: the office program then finds
    // the earlier status or none.
    RyWholeFile::writeFile(oleStatusPath(), updated ? QByteArrayLiteral("UP") : QByteArrayLiteral("NO"));
}

void RyMainWindow::_endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
