/*
 * Shows a list of graph pages as one widget and moves that list through a QDataStream. Reading
 * starts with the tag: a match leads to the present record, anything else rewinds the device and
 * tries two older single-graph forms in turn. On each path a page is built without a parent,
 * filled from the stream and added only after it has loaded, so until then the reading method owns
 * it. LoadingVersion and FileFromQT live outside the class and are set before a page loads.
 */
#include "canvas/RyGraphCollection.h"

#include "canvas/ListRecords.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicBase.h"
#include "core/GuardedRead.h"
#include "core/LoadingGeneration.h"
#include "core/ReadOld.h"

#include <QResizeEvent>
#include <QWheelEvent>

RyGraphCollection::RyGraphCollection(QWidget* parent)
    : RyGraphicCollection(parent)
{
    setMouseTracking(true);
    // With this policy Qt still delivers right-button presses to the widget as ordinary mouse
    // events.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setKeepDisplayFactorAtOne(true);
}

void RyGraphCollection::addGraphic(RyGraphicBase* page)
{
    // The cast gives null for a null page or another kind of page, which then skips this step. A
    // graph page has its editors before the base class takes it in.
    if (auto* graph = qobject_cast<RyGraphWidget*>(page))
        graph->controller()->setEditors(m_editors);
    RyGraphicCollection::addGraphic(page);
    if (page)
        connect(page, &RyGraphicBase::uiMovingFocus, this, &RyGraphicCollection::movingFocus);
}

void RyGraphCollection::setEditors(std::shared_ptr<const RyPageEditors> editors)
{
    m_editors = std::move(editors);
    for (RyGraphicBase* page : pages()) {
        if (auto* graph = qobject_cast<RyGraphWidget*>(page))
            graph->controller()->setEditors(m_editors);
    }
}

void RyGraphCollection::wheelEvent(QWheelEvent* event)
{
    if (RyGraphicBase* page = selected())
        sendWheel(page, event);
    else
        event->ignore();
}

void RyGraphCollection::resizeEvent(QResizeEvent* event)
{
    if (RyGraphicBase* page = selected())
        sendResize(page, event);
    QWidget::resizeEvent(event);
}

namespace
{

const QString CollectionTag = QStringLiteral("RyGraphCollection");
constexpr qint8 CollectionVersion = 1;
// The smallest page record: its tag alone takes 30 bytes.
constexpr qint64 LeastPageBytes = 30;

} // namespace

RyGraphWidget* RyGraphCollection::newDocumentPage() const
{
    return new RyGraphWidget(nullptr, true, true, zoom());
}

void RyGraphCollection::_emptyPages()
{
    deleteAll();
}

QDataStream& operator<<(QDataStream& stream, const RyGraphCollection& collection)
{
    stream << CollectionTag << CollectionVersion << qint32(collection.pages().count());
    for (const RyGraphicBase* page : collection.pages()) {
        const auto* graph = qobject_cast<const RyGraphWidget*>(page);
        if (!graph) {
            // The count and any earlier pages are already in the stream here, so the caller must
            // look at the status to know that the record is incomplete.
            stream.setStatus(QDataStream::WriteFailed);
            return stream;
        }
        stream << *graph;
    }
    stream << qint32(collection.selectedIndex()) << ListRecords::closing(CollectionTag);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyGraphCollection& collection)
{
    QString tag;
    stream >> tag;
    if (stream.status() == QDataStream::Ok && tag == CollectionTag) {
        collection._readRecord(stream);
        return stream;
    }
    // A failed tag read is not final: older data need not begin with a string, and the fallback
    // clears the status before it tries again.
    collection._readOlderGeneration(stream);
    return stream;
}

void RyGraphCollection::_readRecord(QDataStream& stream)
{
    LoadingVersion = 5;
    FileFromQT = true;
    // The writer puts out a qint8; both types take one byte, so 1 comes back as 1.
    quint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version == 0)
        return;
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    _emptyPages();
    if (!ryCountFits(stream, count, LeastPageBytes))
        return;
    // A damaged page ends the reading: the stream keeps its failure for the
    // document reader, and no page of the damaged record is kept.
    for (qint32 i = 0; i < count; ++i) {
        RyGraphWidget* page = newDocumentPage();
        stream >> *page;
        if (stream.status() != QDataStream::Ok) {
            // The page is not in the collection yet, so _emptyPages() would not reach it.
            delete page;
            _emptyPages();
            return;
        }
        addGraphic(page);
    }
    qint32 selected = -1;
    QString end;
    stream >> selected >> end;
    if (stream.status() != QDataStream::Ok) {
        _emptyPages();
        return;
    }
    // An index outside the list selects nothing.
    setStoredSelection(selected);
    // Adding pages moved the selection along, so the stored index is applied last. With three
    // pages and a stored 1, the second page ends up selected; with -1, none.
    changeSelection(selectedIndex() >= 0 ? pages().at(selectedIndex()) : nullptr);
}

void RyGraphCollection::_readOlderGeneration(QDataStream& stream)
{
    QIODevice* device = stream.device();
    // Going back to the start needs a device that can seek; a sequential one fails here and the
    // held pages stay.
    if (!device || !device->reset())
        return;
    // QDataStream keeps its first error until it is reset, so a failure from the tag read would
    // otherwise spoil the checks below.
    stream.resetStatus();
    _emptyPages();
    RyGraphWidget* page = newDocumentPage();
    if (removeSerializeHeader(stream, QStringLiteral("RyFuncGraph4"), false)) {
        LoadingVersion = 4;
        FileFromQT = false;
        if (page->LoadFromV4(stream)) {
            addGraphic(page);
            changeSelection(page);
            return;
        }
    }
    // The first attempt has consumed bytes, so the second header must again be looked for from the
    // start.
    if (!device->reset()) {
        delete page;
        return;
    }
    stream.resetStatus();
    if (removeSerializeHeader(stream, QStringLiteral("RyGraphData3"), false)) {
        LoadingVersion = 3;
        FileFromQT = false;
        if (page->LoadFromV3(stream)) {
            addGraphic(page);
            changeSelection(page);
            return;
        }
    }
    delete page;
    // Neither generation recognised the data.
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}
