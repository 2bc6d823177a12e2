// The office link of the main window: the connect commands and the
// companion document, the return step that hands the selected page's picture
// to the office program, and the focus step that selects the page whose
// picture the user copied there. The scripts themselves are OfficeScripts.

#include "app/RyMainWindow.h"

#include "app/OfficeScripts.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraphicThumbnails.h"
#include "app/WindowIcons.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"
#include "core/DebugLog.h"
#include "core/ImageUtilities.h"
#include "core/PlatformServices.h"
#include "core/PlatformUtilities.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>

#include <iterator>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{

const char* const DefaultConnectKey = "defaultConnect";

// The hand-over file may be trusted: a regular file (not a link) of this
// user. Anyone can leave a file in a shared temporary folder.
bool isOwnRegularFile(const QFileInfo& file)
{
    if (file.isSymLink() || !file.isFile())
        return false;
#ifdef Q_OS_UNIX
    return file.ownerId() == uint(::getuid());
#else
    return true;
#endif
}

} // namespace

// Connecting.

bool RyMainWindow::checkForFileInstructions()
{
    const QString folder = tempDirectory();
    if (folder.isEmpty())
        return false;
    const QString handOver = folder + QLatin1String(HandOverFileName);
    const QFileInfo info(handOver);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (!isOwnRegularFile(info)) {
        qCWarning(ryOffice) << "hand-over file ignored: not a regular file of this user" << handOver;
        return false;
    }
    QFile file(handOver);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QFile::remove(handOver);
        return false;
    }
    QByteArray line = file.readLine(HandOverMaxBytes);
    file.close();
    QFile::remove(handOver);
    const int end = line.indexOf('\0');
    if (end >= 0)
        line.truncate(end);
    const QString path = QString::fromUtf8(line);
    // An empty text is an office program without a document, which
    // openRelatedFile reports; anything else must name a file by its full
    // path, never one relative to wherever this program was started.
    if (!path.isEmpty() && !QDir::isAbsolutePath(path)) {
        qCWarning(ryOffice) << "hand-over file ignored: not an absolute path";
        return false;
    }
    return openRelatedFile(path);
}

bool RyMainWindow::openRelatedFile(QString path)
{
    // Line feeds first, so that Word's doubled file name is recognised also
    // with a line end.
    path.remove(QLatin1Char('\n'));
    QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() >= 2 && parts.last() == parts.at(parts.size() - 2)
        && parts.last().right(4) == QLatin1String("docx")) {
        parts.removeLast();
        path = parts.join(QLatin1Char('/'));
    }
    const QString extension = QLatin1String(DocumentExtension);
    const QString companion
        = QFileInfo(path).suffix() == extension ? path : path + QLatin1Char('.') + extension;

    if (!QFileInfo(path).isFile()) {
        m_associatedDocument = path;
        const QString text = path.isEmpty()
            ? tr("Unable to connect.  Please ensure that the application you wish to connect to is running "
                 "and the desired file is open.")
            : tr("Unable to connect to %1.  The file was not found.").arg(companion);
        askUser(this, QMessageBox::Information, tr("Unable to Connect"), text, QMessageBox::Ok);
        return false;
    }

    // A connect command asked the save question before its script ran.
    if (m_saveQuestionAnswered) {
        closeDocument();
        m_connected = false;
    } else if (!fileClose()) {
        return false;
    }
    setCurrentFile(QString());
    m_associatedDocument = path;

    if (QFileInfo::exists(companion)) {
        // Reading takes the connected product and the associated document
        // from the file, and connects the document when it has a product.
        if (!loadFile(companion))
            return false;
        mergeOLEConvertFiles(path);
        {
            // Only the strip's mark: the pages read keep their window
            // rectangles.
            const QSignalBlocker quiet(m_filmStrip->thumbnails());
            m_filmStrip->setSelection(m_document->selected());
        }
        createConnections();
        return true;
    }

    fileNewEmpty();
    if (!mergeOLEConvertFiles(path))
        fileNew();
    setCurrentFile(companion);
    const bool saved = fileSave();
    m_filmStrip->setSelection(m_document->selected());
    return saved;
}

void RyMainWindow::_connectCompanion()
{
    // From now on every change is saved, and the companion document names
    // its office program when it is read again.
    m_connected = true;
    fileSave();
}

bool RyMainWindow::_askBeforeConnecting()
{
    return m_saveQuestionAnswered || ensureSaved();
}

void RyMainWindow::_setDefaultConnectAction(QAction* action)
{
    if (!m_connectMenu || !action)
        return;
    m_connectMenu->setDefaultAction(action);
    m_connectAction->setText(action->text());
}

void RyMainWindow::_saveDefaultConnect()
{
    m_defaultConnection = m_connectedProduct;
    QSettings settings;
    settings.setValue(QLatin1String(DefaultConnectKey), m_defaultConnection);
    settings.sync();
    if (m_connectMenu && m_connectMenu->defaultAction())
        m_connectAction->setText(m_connectMenu->defaultAction()->text());
}

void RyMainWindow::_scriptConnect(
    void (*script)(const RyOfficeHandler& office), int product, QAction* action, bool activate)
{
    if (!_askBeforeConnecting())
        return;
    const QScopedValueRollback<bool> answered(m_saveQuestionAnswered, true);
    script(m_officeHandler);
    // The button repeats the chosen product also when the office program
    // did not answer; only a connection made is remembered for next time.
    _setDefaultConnectAction(action);
    if (checkForFileInstructions()) {
        m_connectedProduct = product;
        _connectCompanion();
        _saveDefaultConnect();
    }
    updateMainToolbar();
    showFilmStrip();
    raise();
    if (activate)
        activateWindow();
}

void RyMainWindow::connectToWord()
{
    _scriptConnect(connectWord, ProductWord, m_connectWordAction, false);
}

void RyMainWindow::connectToPowerpoint()
{
    _scriptConnect(connectPowerPoint, ProductPowerPoint, m_connectPowerpointAction, true);
}

void RyMainWindow::connectToPages()
{
    _scriptConnect(connectPages, ProductPages, m_connectPagesAction, false);
}

void RyMainWindow::connectToKeynote()
{
    _scriptConnect(connectKeyNote, ProductKeynote, m_connectKeynoteAction, false);
}

void RyMainWindow::connectToOneNote()
{
    if (!_askBeforeConnecting())
        return;
    m_connectedProduct = ProductOneNote;
    _setDefaultConnectAction(m_connectOneNoteAction);
    _saveDefaultConnect();
    updateMainToolbar();
    showFilmStrip();
    raise();
    activateWindow();
}

void RyMainWindow::connectToLibreMath()
{
    m_connectedProduct = ProductLibreOffice;
    _setDefaultConnectAction(m_connectLibreAction);
    _saveDefaultConnect();
    updateMainToolbar();
    showFilmStrip();
    raise();
}

void RyMainWindow::connectToMathML() { }

void RyMainWindow::connectToLatex() { }

void RyMainWindow::connectToOther()
{
    if (!_askBeforeConnecting())
        return;
    const QScopedValueRollback<bool> answered(m_saveQuestionAnswered, true);
    const QString chosen = askFileName(this, tr("Connect To File"), QString(), tr("Files (*.*)"), false);
    if (openRelatedFile(chosen)) {
        m_connectedProduct = ProductFile;
        _connectCompanion();
        updateMainToolbar();
        showFilmStrip();
    }
    raise();
}

void RyMainWindow::connectToFile()
{
    if (!_askBeforeConnecting())
        return;
    const QScopedValueRollback<bool> answered(m_saveQuestionAnswered, true);
    if (m_connectMenu && m_connectMenu->defaultAction())
        m_connectMenu->defaultAction()->trigger();
}

void RyMainWindow::connectBreak()
{
    m_connectedProduct = NotConnected;
    updateMainToolbar();
    hideFilmStrip();
    raise();
}

void RyMainWindow::openConnectedFolder()
{
    if (m_connectedProduct != NotConnected)
        openContainingFolder(this, m_associatedDocument, m_showFolder);
    else
        systemBeep(this);
}

void RyMainWindow::setConnectActionIcon()
{
    // Indexed by the connected product; null keeps the icon.
    static const char* const icons[LastProduct + 1] = { "BlueLink.png", "wordMac.png", "powerpointMac.png",
        "pagesMac.png", "keynoteMac.png", nullptr, nullptr, "libreOffice.png", "mathML.png", "latex.png" };
    if (!m_connectAction || m_connectedProduct < 0 || m_connectedProduct >= int(std::size(icons))
        || !icons[m_connectedProduct])
        return;
    m_connectAction->setIcon(
        lazyIcon(QStringLiteral(":/Toolbar/Resources/") + QLatin1String(icons[m_connectedProduct])));
}

// The return step.

void RyMainWindow::greenTick()
{
    if (m_embeddedObjectMode != NotEmbedded) {
        if (m_connected)
            fileSave();
        writeOLEStatus(writeBitmap());
        _endProcess(0);
        return;
    }
    // Without a page there is no picture to hand back, and the office
    // program would insert whatever an earlier return left.
    if (!m_document || !m_document->selected()) {
        systemBeep(this);
        return;
    }
    greenTickCopy();
    switch (m_connectedProduct) {
    case ProductWord:
        returnWord(m_officeHandler);
        break;
    case ProductPowerPoint:
        returnPowerPoint(m_officeHandler);
        break;
    case ProductPages:
        returnPages(m_officeHandler);
        break;
    case ProductKeynote:
        returnKeynote(m_officeHandler);
        break;
    default:
        break;
    }
    _lowerWindow();
}

void RyMainWindow::greenTickCopy()
{
    if (!m_document || !m_document->selected())
        return;
    // OneNote shows transparency as black.
    const QImage picture = m_document->getSelectedQImage(
        m_document->oleResolution(), m_connectedProduct == ProductOneNote, m_cropPictures, false);
    if (m_connectedProduct == ProductWord) {
        const QString path = wordReturnPicturePath();
        qCDebug(ryDebug) << path;
        // Word inserts nothing rather than a picture of an earlier return,
        // or a picture cut short.
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString reason;
        if (!writePictureFile(picture, path, QStringLiteral("png"), &reason))
            tellCannotWrite(path, reason);
    } else {
        QGuiApplication::clipboard()->setImage(picture);
    }
    if (m_connected)
        fileSave();
}

void RyMainWindow::redCross()
{
    if (m_embeddedObjectMode != NotEmbedded) {
        writeOLEStatus(false);
        _endProcess(0);
        return;
    }
    editCopy();
    _lowerWindow();
}

void RyMainWindow::_lowerWindow()
{
    lower();
}

// The focus step.

void RyMainWindow::focusChanged(QWidget* old, QWidget* now)
{
    if (!now)
        m_focusAwayClock.restart();
    if (!old && m_focusAwayClock.elapsed() > FocusAwayMilliseconds) {
        checkForFileInstructions();
        _focusIn();
    }
}

void RyMainWindow::suspendFocusIn()
{
    qCDebug(ryDebug) << "suspendFocusIn";
}

void RyMainWindow::_focusIn()
{
    if (m_connectedProduct == NotConnected) {
        emit clearClipboard();
        return;
    }
    switch (m_connectedProduct) {
    case ProductWord:
        enterWord(m_officeHandler);
        break;
    case ProductPowerPoint:
        enterPowerpoint(m_officeHandler);
        break;
    case ProductPages:
        enterPages(m_officeHandler);
        break;
    case ProductKeynote:
        enterKeynote(m_officeHandler);
        break;
    default:
        break;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    QImage picture = clipboard->image();
    const QRect window = geometry();
    if (RyGraphicBase* page = m_document->selected())
        page->setWindowRect(window);
    if (picture.isNull() && (m_connectedProduct == ProductWord || m_connectedProduct == ProductPowerPoint)) {
        // Word and PowerPoint copy a PDF picture; only a fresh conversion
        // may be matched, never the PNG of an earlier step.
        QFile::remove(convertedClipboardPath());
        convertClipboard(m_officeHandler);
        picture = QImage(convertedClipboardPath());
        clipboard->clear();
    }
    if (!picture.isNull())
        m_document->selectFromImage(&picture);
    focusInExtraProcessing();
    if (RyGraphicBase* page = m_document->selected()) {
        // A page never shown in the window remembers no size yet: the
        // window keeps its own.
        const QRect remembered = page->windowRect();
        if (!remembered.isEmpty()) {
            move(frameGeometry().topLeft() + (window.topLeft() - geometry().topLeft()));
            _takePageSize(remembered.size());
        }
    }
    m_filmStrip->setSelection(m_document->selected());
    m_document->repaint();
    update();
    emit clearClipboard();
}
