// The page's document records: the present stream record and the single
// graph of the two older archive generations.

#include "annotation/RyAnnotationList.h"
#include "canvas/ListRecords.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "core/GuardedRead.h"
#include "core/LoadingGeneration.h"
#include "core/ReadOld.h"
#include "core/RyConstantSet.h"

namespace
{

const QString PageTag = QStringLiteral("RyGraphWidget");
constexpr qint8 PageVersion = 6;
// The first version with rulers and arc lengths, and the oldest one read.
constexpr quint8 RulerVersion = 6;
constexpr quint8 OldestPageVersion = 5;
// The smallest function record: its class name alone is longer.
constexpr qint64 LeastFunctionBytes = 8;

// The class name and 16-bit version that open a page of the older archive
// generations, and the derivative switch after them; false for another class,
// a version before 4 or a short record.
bool readOldPageHead(QDataStream& stream, const char* tag, bool& showAllDerivatives)
{
    QString name;
    readOld(stream, name);
    if (stream.status() != QDataStream::Ok || name != QLatin1String(tag))
        return false;
    short version = 0;
    readOld(stream, version);
    if (stream.status() != QDataStream::Ok || version < 4)
        return false;
    readOld(stream, showAllDerivatives);
    return stream.status() == QDataStream::Ok;
}

} // namespace

int RyGraphWidget::StoredFunctionCount() const
{
    // Regeneration appends the four boundary relations of the inequalities
    // behind the entered functions; they are rebuilt, never stored.
    const int count = m_functions.count();
    if (count >= 5 && m_functions.at(count - 4).isSystemRelation)
        return count - 4;
    return count;
}

void RyGraphWidget::_afterReading()
{
    m_plane.Initialise(m_options.planeOptions);
    if (m_plane.xAxis)
        m_plane.xAxis->Initialise(m_options.planeOptions.xAxisOptions);
    if (m_plane.yAxis)
        m_plane.yAxis->Initialise(m_options.planeOptions.yAxisOptions);
    SetAllChange(true);
}

QDataStream& operator<<(QDataStream& stream, const RyGraphWidget& page)
{
    page._writeRecord(stream, true);
    return stream;
}

QByteArray RyGraphWidget::contentRecord() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    _writeRecord(stream, false);
    return bytes;
}

void RyGraphWidget::_writeRecord(QDataStream& stream, bool asStored) const
{
    stream << PageTag << PageVersion << showAllDerivatives();
    const int count = StoredFunctionCount();
    stream << qint32(count);
    for (int i = 0; i < count; ++i)
        stream << functions().at(i);
    stream << graphOptions();
    // The lists are only read: the kinds' table reaches them through the
    // page's non-const accessors.
    auto& lists = const_cast<RyGraphWidget&>(*this);
    for (const RyOverlayKind kind : RecordedBeforeAnnotations)
        overlayKind(kind).write(stream, lists.overlayList(kind));
    if (annotations())
        annotations()->saveTo(stream, asStored);
    // The window and the layout keep their rectangles in the record; they
    // are no content of the page.
    if (asStored)
        stream << windowRect() << referenceRect();
    // The constants' flags that the drawing finds (which are used, which
    // substituted) and a running animation's position are no content either.
    if (ownsConstants() && !asStored)
        stream << constants()->controlledRecord();
    else if (ownsConstants() && !constants()->saveTo(stream))
        return;
    for (const RyOverlayKind kind : RecordedAfterConstants)
        overlayKind(kind).write(stream, lists.overlayList(kind));
    stream << ListRecords::closing(PageTag);
}

QDataStream& operator>>(QDataStream& stream, RyGraphWidget& page)
{
    page._readRecord(stream);
    page._afterReading();
    return stream;
}

void RyGraphWidget::_readRecord(QDataStream& stream)
{
    // A page record of another class or of a version before 5 cannot be
    // read, and everything after it in the document would be read out of
    // place: the stream is marked corrupt so that the document is refused.
    QString tag;
    stream >> tag;
    if (stream.status() != QDataStream::Ok)
        return;
    if (tag != PageTag) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    quint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok)
        return;
    if (version < OldestPageVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    bool showAllDerivatives = false;
    qint32 count = 0;
    stream >> showAllDerivatives >> count;
    if (stream.status() != QDataStream::Ok || !ryCountFits(stream, count, LeastFunctionBytes))
        return;
    m_showAllDerivatives = showAllDerivatives;

    m_functions.clear();
    RyFunction5 working;
    for (qint32 i = 0; i < count; ++i) {
        stream >> working;
        if (stream.status() != QDataStream::Ok)
            return;
        BindFunction(working);
        m_functions.append(working);
    }
    stream >> m_options;
    for (const RyOverlayKind kind : RecordedBeforeAnnotations)
        overlayKind(kind).read(stream, overlayList(kind));
    if (m_annotations)
        stream >> *m_annotations;
    if (stream.status() != QDataStream::Ok)
        return;
    QRect windowRect;
    QRect referenceRect;
    stream >> windowRect >> referenceRect;
    if (stream.status() != QDataStream::Ok)
        return;
    setWindowRect(windowRect);
    setReferenceRect(referenceRect);
    if (m_ownsConstants && !m_constants->loadFromV5(stream) && stream.status() == QDataStream::Ok
        && !m_constants->loadFromV4(stream) && stream.status() == QDataStream::Ok)
        m_constants->loadFromV3(stream);
    if (version >= RulerVersion) {
        for (const RyOverlayKind kind : RecordedAfterConstants)
            overlayKind(kind).read(stream, overlayList(kind));
    }
    QString end;
    stream >> end;
    SetAllChange(true);
    // The view stored with the page is kept, not fitted afresh; a page
    // saved before it was ever drawn in 3D stores the view of no layout
    // (one pixel a unit about the corner), which is fitted like a new one.
    const RyOptionSpace3D& view = m_options.spaceOptions;
    m_space.firstLayout = view.screenScale == RyPoint(1, 1) && view.centre == RyPoint(0, 0);
}

void RyGraphWidget::_readOldLists(
    QDataStream& stream, bool (*RyOverlayKindRow::*reader)(QDataStream&, RyGraphOverlayList&))
{
    // Where the present record keeps them, each list the generation had.
    for (const RyOverlayKind kind : RecordedBeforeAnnotations) {
        if (const auto read = overlayKind(kind).*reader)
            read(stream, overlayList(kind));
    }
}

bool RyGraphWidget::LoadFromV4(QDataStream& stream)
{
    bool showAllDerivatives = false;
    if (!readOldPageHead(stream, "RyFuncGraph4", showAllDerivatives))
        return false;
    int count = 0;
    readOld(stream, count);
    if (stream.status() != QDataStream::Ok || !ryCountFits(stream, count, LeastFunctionBytes))
        return false;
    m_showAllDerivatives = showAllDerivatives;
    m_functions.clear();
    RyFunction5 working;
    for (int i = 0; i < count; ++i) {
        working.loadAsV4(stream);
        if (stream.status() != QDataStream::Ok)
            return false;
        BindFunction(working);
        m_functions.append(working);
    }
    m_options.loadAsV4(stream);
    _readOldLists(stream, &RyOverlayKindRow::readOldV4);
    QString end;
    readOld(stream, end);
    // In this generation the annotations follow the page's closing tag.
    if (m_annotations)
        m_annotations->loadAsV4(stream);
    SetAllChange(true);
    return stream.status() == QDataStream::Ok;
}

bool RyGraphWidget::LoadFromV3(QDataStream& stream)
{
    bool showAllDerivatives = false;
    if (!readOldPageHead(stream, "RyGraphData3", showAllDerivatives))
        return false;
    m_showAllDerivatives = showAllDerivatives;
    m_options.loadAsV3(stream, m_annotationOptions);
    // This generation always held ten entries, empty ones included.
    m_functions.clear();
    for (int i = 0; i < 10; ++i) {
        RyFunction5 function;
        function.loadAsV3(stream);
        if (stream.status() != QDataStream::Ok)
            return false;
        BindFunction(function);
        m_functions.append(function);
    }
    _readOldLists(stream, &RyOverlayKindRow::readOldV3);
    QString end;
    readOld(stream, end);
    if (m_annotations)
        m_annotations->loadAsV3(stream);
    SetAllChange(true);
    return stream.status() == QDataStream::Ok;
}
