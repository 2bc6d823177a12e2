// The document file of the product window: writing, reading, merging and
// wiring the pages read.

#include "app/RyGraph5.h"

#include "app/RyConstantController.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/LoadingGeneration.h"
#include "core/PlatformUtilities.h"
#include "core/RyWholeFile.h"

#include <QApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QToolBar>

#include <memory>
#include <utility>

namespace
{

// Documents are written and read in the data-stream encoding of version 12.
constexpr QDataStream::Version DocumentStreamVersion = QDataStream::Qt_4_6;
// A merged page remembers the window this much taller, in pixels.
constexpr int MergedPageExtraHeight = 75;

} // namespace

bool RyGraph5::_restoreStoredBars()
{
    const QByteArray state = std::exchange(m_storedWindowState, QByteArray());
    // A window that only makes pictures has no bars.
    if (!m_expandedBar || state.isEmpty() || !restoreState(state, 0))
        return false;
    // The film strip follows its own rule below. The controller is open
    // exactly when it was at saving: a page with a constant does not reveal
    // it at its first paint, which would take room from the page that the
    // page had when its overlays were placed.
    m_controllerExpanded = m_expandedBar->isVisibleTo(this);
    m_revealOnConstant = false;
    displayControllerToolbar();
    return true;
}

bool RyGraph5::saveFile(const QString& fileName)
{
    qCDebug(ryDebug) << "saveFile" << fileName;
    const auto* document = qobject_cast<const RyGraphCollection*>(m_document);
    // The file is replaced only when everything was written: a failed save
    // keeps the file that was there before.
    RyWholeFile file(fileName);
    bool written = document && file.open(QIODevice::WriteOnly);
    if (written) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QDataStream stream(&file);
        stream.setVersion(DocumentStreamVersion);
        stream << DocumentMark << qint8(DocumentMajorVersion) << qint8(DocumentMinorVersion)
               << qint8(DocumentBuild) << qint8(m_connectedProduct) << m_associatedDocument;
        stream << *document;
        stream << saveGeometry() << saveState(0);
        // A page the record cannot hold fails the stream, not the file.
        if (stream.status() != QDataStream::Ok)
            file.discard(tr("the document could not be written completely"));
        written = file.commit();
        QApplication::restoreOverrideCursor();
    }
    if (!written) {
        tellCannotWrite(fileName, file.reason());
        return false;
    }
    setCurrentFile(fileName);
    return true;
}

bool RyGraph5::loadFileHelper(const QString& fileName, RyGraphicCollection* collection, QByteArray& geometry)
{
    m_readRefused = true;
    m_storedWindowState.clear();
    auto* document = qobject_cast<RyGraphCollection*>(collection);
    QFile file(fileName);
    if (!document || !file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(DocumentStreamVersion);
    qint32 mark = 0;
    stream >> mark;
    if (stream.status() != QDataStream::Ok)
        return false;

    if (mark != DocumentMark) {
        // An older generation: only its graph is read, from the start of the
        // file; the window keeps its geometry and office link.
        stream >> *document;
        m_readRefused = stream.status() != QDataStream::Ok || document->pages().isEmpty();
        if (m_readRefused)
            document->deleteAll();
        return !m_readRefused;
    }

    quint8 major = 0;
    stream >> major;
    if (stream.status() != QDataStream::Ok || major > DocumentMajorVersion)
        return false;
    LoadingVersion = 6;
    FileFromQT = true;
    // Any minor version and build of this major version is read.
    qint8 minor = 0;
    qint8 build = 0;
    qint8 product = 0;
    QString associated;
    stream >> minor >> build >> product >> associated;
    if (stream.status() != QDataStream::Ok || product < 0 || product > LastProduct)
        return false;
    stream >> *document;
    QByteArray storedGeometry;
    stream >> storedGeometry;
    if (stream.status() != QDataStream::Ok) {
        document->deleteAll();
        return false;
    }
    // The bars' state that follows is optional: a file without it is read
    // as before.
    QByteArray storedState;
    stream >> storedState;
    m_storedWindowState = stream.status() == QDataStream::Ok ? storedState : QByteArray();
    // Only a file read completely replaces the window's office link.
    m_connectedProduct = product;
    m_associatedDocument = associated;
    geometry = storedGeometry;
    m_readRefused = false;
    return true;
}

int RyGraph5::mergeFileHelper(const QString& fileName, QByteArray& geometry)
{
    // Without a parent: the pages read move to the document.
    auto read = std::make_unique<RyGraphCollection>();
    const bool readWhole = loadFileHelper(fileName, read.get(), geometry);
    // Merged pages join the window as it is laid out now.
    m_storedWindowState.clear();
    if (!readWhole)
        return 0;
    QRect remembered = this->geometry();
    remembered.setBottom(remembered.bottom() + MergedPageExtraHeight);
    const QVector<RyGraphicBase*> pages = read->pages();
    for (RyGraphicBase* page : pages) {
        read->deleteWidget(page);
        m_document->addGraphic(page);
        page->setWindowRect(remembered);
        page->setGeometry(remembered);
    }
    return pages.size();
}

void RyGraph5::postLoadFileHelper(QByteArray& geometry)
{
    if (m_filmStrip)
        m_filmStrip->clear();
    m_revealOnConstant = true;
    for (RyGraphicBase* each : m_document->pages()) {
        if (auto* page = qobject_cast<RyGraphWidget*>(each))
            _connectPage(page);
        if (m_filmStrip)
            m_filmStrip->addWidget(each);
    }
    if (m_document->pages().isEmpty())
        newGraphic();
    const bool barsAsStored = _restoreStoredBars();
    updateMainToolbar();
    _followSelectedPage();
    m_connected = m_connectedProduct != NotConnected;
    // A film strip the document was saved with stays, also over one page.
    if (m_connectedProduct != NotConnected || m_document->pages().size() >= 2)
        showFilmStrip();
    else if (!barsAsStored)
        hideFilmStrip();
    if (m_filmStrip) {
        // Only the strip's mark: the page read keeps the window rectangle
        // it stored, which a selection would overwrite with the window's.
        const QSignalBlocker quiet(m_filmStrip->thumbnails());
        m_filmStrip->setSelection(m_document->selected());
    }
    if (!geometry.isEmpty())
        _restoreGeometry(geometry);
    setWindowState(windowState() | Qt::WindowActive);
    updateStatusBar();
}
