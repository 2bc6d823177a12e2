// The document commands of the main window: New, Open, Open Recent, Merge,
// Close, Save and Save As, the save question, the current file and the
// recent-file list.

#include "app/RyMainWindow.h"

#include "app/RyFilmStrip.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"
#include "core/ImageUtilities.h"
#include "core/PlatformUtilities.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace
{

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // No default button: Enter must not answer the save question.
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

QString showFileDialog(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter, bool save)
{
    if (!save)
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    // The dialog adds the filter's suffix to a name typed without one before
    // it asks whether to replace an existing file, so that it asks about
    // the file that will be written.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(filterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

const char* const RecentFilesKey = "recentFileList";
const char* const LastDirectoryKey = "lastDirectory";

} // namespace

void RyMainWindow::setMessageQuestion(MessageQuestion question)
{
    m_messageQuestion = question ? std::move(question) : MessageQuestion(showMessage);
}

void RyMainWindow::setFileNameQuestion(FileNameQuestion question)
{
    m_fileNameQuestion = question ? std::move(question) : FileNameQuestion(showFileDialog);
}

void RyMainWindow::tellCannotWrite(const QString& path, const QString& reason)
{
    askUser(this, QMessageBox::Warning, QLatin1String(ProductName),
        tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason));
}

QMessageBox::StandardButton RyMainWindow::askUser(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons) const
{
    // A copy: an answer may install another question while it runs.
    const MessageQuestion question = m_messageQuestion;
    return question(parent, icon, title, text, buttons);
}

QString RyMainWindow::askFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter, bool save) const
{
    const FileNameQuestion question = m_fileNameQuestion;
    QString chosen = question(parent, caption, folder, filter, save);
    const QString suffix = save ? filterSuffix(filter) : QString();
    if (chosen.isEmpty() || suffix.isEmpty() || QFileInfo(chosen).fileName().contains(QLatin1Char('.')))
        return chosen;
    // A question that did not add the suffix itself did not ask about the
    // file with it either: an existing file is never replaced unasked.
    chosen += QLatin1Char('.') + suffix;
    if (QFileInfo::exists(chosen)
        && askUser(parent, QMessageBox::Warning, caption,
               tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(chosen).fileName()),
               QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return QString();
    return chosen;
}

void RyMainWindow::setConnectedProduct(int product)
{
    if (product >= NotConnected && product <= LastProduct)
        m_connectedProduct = product;
}

int RyMainWindow::minorVersion()
{
    return QCoreApplication::applicationVersion().section(QLatin1Char('.'), 1, -2).toInt();
}

int RyMainWindow::buildVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.contains(QLatin1Char('.')) ? version.section(QLatin1Char('.'), -1).toInt() : 0;
}

QString RyMainWindow::documentFilter()
{
    return QLatin1String(ProductName) + QStringLiteral(" (*.") + QLatin1String(DocumentExtension)
        + QLatin1Char(')');
}

QString RyMainWindow::lastDirectory()
{
    return QSettings().value(QLatin1String(LastDirectoryKey), QDir::homePath()).toString();
}

void RyMainWindow::storeLastDirectory(const QString& chosenFile)
{
    QSettings settings;
    settings.setValue(QLatin1String(LastDirectoryKey), QFileInfo(chosenFile).absolutePath());
    settings.sync();
}

// The product window supplies the document format.

bool RyMainWindow::saveFile(const QString&)
{
    return false;
}

bool RyMainWindow::loadFileHelper(const QString&, RyGraphicCollection*, QByteArray&)
{
    m_readRefused = true;
    return false;
}

int RyMainWindow::mergeFileHelper(const QString&, QByteArray&)
{
    m_readRefused = true;
    return 0;
}

void RyMainWindow::postLoadFileHelper(QByteArray&) { }

void RyMainWindow::cleanUp() { }

void RyMainWindow::closeDocument()
{
    cleanUp();
    m_document->deleteAll();
    m_document->repaint();
    if (m_filmStrip) {
        m_filmStrip->clear();
        m_filmStrip->setSelection(nullptr);
    }
}

// Reading.

bool RyMainWindow::_readDocument(const QString& fileName)
{
    suspendFocusIn();
    closeDocument();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray geometry;
    const bool read = loadFileHelper(fileName, m_document, geometry);
    if (read) {
        setCurrentFile(fileName);
        postLoadFileHelper(geometry);
    }
    QApplication::restoreOverrideCursor();
    return read;
}

bool RyMainWindow::loadFile(const QString& fileName)
{
    if (_readDocument(fileName))
        return true;

    // Whatever was read of a refused file goes, and nothing may save over
    // the file: the window is untitled, not connected, with one new page.
    closeDocument();
    m_connected = false;
    newGraphic();
    setCurrentFile(QString());
    askUser(this, QMessageBox::Warning, QLatin1String(ProductName),
        tr("Cannot read file %1").arg(QDir::toNativeSeparators(fileName)));
    return false;
}

int RyMainWindow::mergeFile(const QString& fileName, bool report)
{
    suspendFocusIn();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray geometry;
    const int merged = mergeFileHelper(fileName, geometry);
    const bool refused = m_readRefused;
    if (merged > 0)
        postLoadFileHelper(geometry);
    QApplication::restoreOverrideCursor();
    if (refused)
        askUser(this, QMessageBox::Warning, QLatin1String(ProductName),
            tr("Cannot read file %1").arg(QDir::toNativeSeparators(fileName)));
    if (m_document->pages().isEmpty()) {
        newGraphic();
        fileSave();
        m_filmStrip->setSelection(m_document->selected());
    }
    m_document->repaint();
    if (report && !refused)
        askUser(nullptr, QMessageBox::Information, tr("Merge File"),
            tr("%1 graphics merged from %2").arg(merged).arg(fileName));
    return merged;
}

void RyMainWindow::fileMerge()
{
    const QString chosen = askFileName(this, tr("Open File"), lastDirectory(), documentFilter(), false);
    if (chosen.isEmpty())
        return;
    mergeFile(chosen, true);
    storeLastDirectory(chosen);
    m_connected = false;
}

// The commands.

bool RyMainWindow::ensureSaved()
{
    if (m_document && m_document->isModified()) {
        const QMessageBox::StandardButton answer = askUser(this, QMessageBox::Warning,
            QLatin1String(ProductName), tr("The file has been modified.\nDo you want to save your changes?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            return fileSave();
        if (answer != QMessageBox::No)
            return false;
    }
    // A connected document emptied of its pages has nothing to give.
    return m_connected && _hasPages() ? fileSave() : true;
}

bool RyMainWindow::_hasPages() const
{
    return m_document && !m_document->pages().isEmpty();
}

bool RyMainWindow::fileSave()
{
    // After Close there is no document: nothing may be written, least of
    // all over the file that was closed.
    if (!_hasPages())
        return false;
    return m_currentFile.isEmpty() ? fileSaveAs() : saveFile(m_currentFile);
}

bool RyMainWindow::fileSaveAs()
{
    if (!_hasPages())
        return false;
    const QString chosen = askFileName(this, tr("Save File"), lastDirectory(), documentFilter(), true);
    if (chosen.isEmpty())
        return false;
    storeLastDirectory(chosen);
    return saveFile(chosen);
}

bool RyMainWindow::fileClose()
{
    if (!ensureSaved())
        return false;
    closeDocument();
    m_connected = false;
    // The closed file is no longer the window's: the title stops naming
    // it, and a later document is saved under a name chosen for it.
    setCurrentFile(QString());
    return true;
}

void RyMainWindow::fileNew()
{
    if (!fileClose())
        return;
    newGraphic();
    setCurrentFile(QString());
    m_connected = false;
}

void RyMainWindow::fileNewEmpty()
{
    if (!fileClose())
        return;
    setCurrentFile(QString());
    m_connected = false;
}

void RyMainWindow::fileOpen()
{
    if (!ensureSaved())
        return;
    const QString chosen = askFileName(this, tr("Open File"), lastDirectory(), documentFilter(), false);
    if (chosen.isEmpty())
        return;
    loadFile(chosen);
    storeLastDirectory(chosen);
    m_connected = false;
}

void RyMainWindow::openRecentFile()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !fileClose())
        return;
    loadFile(action->data().toString());
    m_connected = false;
}

void RyMainWindow::setCurrentFile(const QString& fileName)
{
    m_currentFile = fileName;
    for (RyGraphicBase* page : m_document->pages())
        page->setModified(false);
    setWindowModified(false);
    const QString shown = m_currentFile.isEmpty()
        ? QLatin1String(ProductName) + QLatin1Char('.') + QLatin1String(DocumentExtension)
        : m_currentFile;
    setWindowFilePath(m_currentFile);

    QSettings settings;
    const QStringList stored = settings.value(QLatin1String(RecentFilesKey)).toStringList();
    QStringList files = stored;
    files.removeAll(fileName);
    if (m_embeddedObjectMode == NotEmbedded && !fileName.isEmpty())
        files.prepend(fileName);
    while (files.size() > RecentFileCount)
        files.removeLast();
    // An unchanged list is not written: the settings file is synced to disk
    // on every write, which the embedded picture's process would wait for.
    if (files != stored)
        settings.setValue(QLatin1String(RecentFilesKey), files);

    if (m_embeddedObjectMode != NotEmbedded) {
        setWindowTitle(QCoreApplication::applicationName() + tr(" - Inserted Object"));
    } else {
        updateRecentFileActions();
        setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" - ") + shown);
    }
}
