#pragma once

#include "canvas/RyGraphicCollection.h"
#include "core/RyXmlElementEntry.h"

#include <QDataStream>
#include <QList>

#include <memory>

class RyGraphWidget;
struct RyPageEditors;
class RyXmlStreamReader;
class RyXmlStreamWriter;

// The document of graph pages as the main window shows it: the page
// collection, with the pointer tracked, no context menu and the display
// factor kept at 1.0. The wheel and resizes go to the selected page.
class RyGraphCollection : public RyGraphicCollection
{
    Q_OBJECT

public:
    explicit RyGraphCollection(QWidget* parent = nullptr);
    ~RyGraphCollection() override = default;

    // Appends and selects the page, gives it the collection's editors and
    // lets the focus moves its input controller reports reach movingFocus().
    void addGraphic(RyGraphicBase* page) override;
    // The editors of the window that shows the collection (RyPageEditors),
    // given to every page it holds now and to each it takes later; null:
    // none.
    void setEditors(std::shared_ptr<const RyPageEditors> editors);

    // A page as documents hold them: its own constant set, an undo stack,
    // an annotation list and the collection's zoom; no parent (the caller
    // adds it). Owned by the caller.
    RyGraphWidget* newDocumentPage() const;

    // The XML form (canvas/RyGraphCollectionXml.cpp): a "RyGraphCollection"
    // element of version 1 with the selected index and one "RyGraphWidget"
    // element per page. Reading appends a page for each page element (the
    // pages held before stay), then selects the index read when it names a
    // page. The entries point into this collection.
    QList<RyXmlElementEntry> XMLEntries();
    void writeXML(RyXmlStreamWriter& writer) const;
    void readXML(RyXmlStreamReader& reader);

protected:
    friend QDataStream& operator>>(QDataStream& stream, RyGraphCollection& collection);

    // To the selected page only; nothing without one.
    void wheelEvent(QWheelEvent* event) override;
    // To the selected page, then the widget's own handling.
    void resizeEvent(QResizeEvent* event) override;

private:
    // After the tag of the present collection record: the rest of it.
    void _readRecord(QDataStream& stream);
    // The single graph of a document of an older archive generation, read
    // from the start of the device.
    void _readOlderGeneration(QDataStream& stream);
    // Deletes the pages and selects none.
    void _emptyPages();

    // The selected index an XML collection element holds (-1 none).
    int m_xmlSelected = -1;
    // Shared with the window and its pages.
    std::shared_ptr<const RyPageEditors> m_editors;
};

// The collection record "RyGraphCollection", version 1: the page count, each
// page's record, the selected index (-1 none) and the closing tag. Every
// page must be a graph page, else the stream fails. The reader sets
// LoadingVersion to 5 and FileFromQT, replaces the pages (deleting those it
// held) and selects the stored index, nothing for one outside the list.
// Version 0 reads nothing more. Data without the tag is read as the single
// graph of an older archive generation ("RyFuncGraph4", then
// "RyGraphData3") from the start of the device. A damaged record or
// unreadable data leaves the collection empty and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyGraphCollection& collection);
QDataStream& operator>>(QDataStream& stream, RyGraphCollection& collection);
