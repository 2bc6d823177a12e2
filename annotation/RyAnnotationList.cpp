/*
 * Keeps a page's annotations through hit testing, dragging, selection, editing, drawing and the
 * list records of three document generations. A drag takes two steps: the hit test stores in the
 * annotation the offset from which each later move counts. Both loading paths check the record's
 * head and count before the held annotations are deleted, then share one reading loop that goes by
 * the stream's status alone. Drawing and saving run forward through the active half, while the hit
 * test runs backward so that the annotation painted last is found first.
 */
#include "annotation/RyAnnotationList.h"

#include "canvas/ListRecords.h"
#include "canvas/RyAllFormatPoint.h"
#include "canvas/RyUndoDelete.h"
#include "core/DebugLog.h"
#include "core/GuardedRead.h"

#include <memory>

namespace
{
const QString RecordTag = QStringLiteral("RyAnnotationList");
const QString OldestRecordTag = QStringLiteral("RyGAnnotationList");
constexpr qint8 RecordVersion = 2;

// The least bytes of one annotation record that a reader takes: its class
// name, a text whose length alone takes 4 bytes in the data stream and 1 in
// the old archive.
constexpr qint64 LeastAnnotationBytes = 4;
constexpr qint64 LeastOldAnnotationBytes = 1;

bool failed(const QDataStream& stream)
{
    return stream.status() != QDataStream::Ok;
}
} // namespace

const QString RyAnnotationList::DefaultsGroup = QStringLiteral("Default Annotation Font");

RyAnnotationList::~RyAnnotationList()
{
    deleteOwned();
}

int RyAnnotationList::push_back(RyAnnotation* annotation)
{
    annotation->ShowAnchorMarker = annotation->Anchored && annotation->Visible;
    annotation->Show(true);
    return RyObjectVector<RyAnnotation>::push_back(annotation);
}

int RyAnnotationList::PointOnAnnotationRect(const RyAllFormatPoint& point)
{
    // The search ends at the first hit, so the annotations beneath keep their earlier move base.
    // With three annotations and a hit on index 1, index 2 is asked first and index 0 not at all.
    for (int i = m_active.size() - 1; i >= 0; --i) {
        if (m_active.at(i)->PointInRect(point.pixelPosition))
            return i;
    }
    return -1;
}

void RyAnnotationList::Move(int i, const RyAllFormatPoint& from, const RyAllFormatPoint& to, double)
{
    if (RyAnnotation* annotation = at(i)) {
        // MoveRect replaces the offset instead of adding to it, so `from` must stay the press
        // point for the whole drag. From (100, 50) to (130, 45) gives (30, -5), however many moves
        // came between.
        const QPoint difference = to.pixelPosition - from.pixelPosition;
        annotation->MoveRect(RyVector(difference.x(), difference.y()));
    }
}

void RyAnnotationList::SetSelect(int i, bool on)
{
    if (RyAnnotation* annotation = at(i))
        annotation->Selected = on;
}

void RyAnnotationList::ClearSelection()
{
    // qAsConst keeps the range loop from detaching, and so copying, a vector that shares its data.
    for (RyAnnotation* annotation : qAsConst(m_active))
        annotation->Selected = false;
}

void RyAnnotationList::SelectAll()
{
    for (RyAnnotation* annotation : qAsConst(m_active))
        annotation->Selected = true;
}

void RyAnnotationList::SelectRect(QRect band)
{
    for (RyAnnotation* annotation : qAsConst(m_active))
        annotation->SelectRect(band);
}

bool RyAnnotationList::DeleteSelected(RyUndo* undo)
{
    return deleteSelectedObjects<RyAnnotation>(
        this, undo, [](const RyAnnotation& annotation) { return annotation.Selected; });
}

void RyAnnotationList::Edit(int i, RyOptionsAnnotation* defaults, AnnotationEditor editor)
{
    RyAnnotation* annotation = at(i);
    if (!annotation || !editor)
        return;
    RyAnnotation copy(*annotation);
    bool setAsDefault = false;
    const bool accepted = editor(copy, DefaultsGroup, setAsDefault);
    // Assigning into the existing object keeps its address and index.
    if (accepted)
        *annotation = copy;
    // Taken from the copy, because after a cancel the annotation itself never received the edited
    // options.
    if (setAsDefault && defaults)
        *defaults = copy.Options;
}

void RyAnnotationList::Draw(QPainter* painter, double zoom, const QRectF& page)
{
    for (RyAnnotation* annotation : qAsConst(m_active))
        annotation->DrawInside(painter, zoom, page);
}

void RyAnnotationList::deepCopy(const RyAnnotationList* other)
{
    Q_ASSERT(m_active.isEmpty() && m_deleted.isEmpty());
    deleteOwned();
    copyObjectsFrom<RyAnnotation>(other);
}

void RyAnnotationList::_deleteActiveForReading()
{
    Q_ASSERT(m_active.isEmpty());
    // The list is emptied before the destructors run, so it holds no pointer to a deleted
    // annotation.
    const QVector<RyAnnotation*> active = m_active;
    m_active.clear();
    qDeleteAll(active);
}

bool RyAnnotationList::_readAnnotations(
    QDataStream& stream, qint64 count, const std::function<void(RyAnnotation&, QDataStream&)>& readOne)
{
    for (qint64 i = 0; i < count; ++i) {
        auto annotation = std::make_unique<RyAnnotation>();
        readOne(*annotation, stream);
        // Until this test passes, the unique_ptr owns the annotation and frees it on return.
        if (failed(stream))
            return false;
        // push_back would recompute ShowAnchorMarker and switch the annotation on, overwriting
        // what the record held.
        m_active.append(annotation.release());
    }
    return true;
}

bool RyAnnotationList::_loadOld(
    QDataStream& stream, const QString& tag, bool (RyAnnotation::*readOne)(QDataStream&))
{
    int count = 0;
    // A refused head or count returns before anything is deleted, so the list keeps its
    // annotations.
    if (!ListRecords::readOldHead(stream, tag, count) || !ryCountFits(stream, count, LeastOldAnnotationBytes))
        return false;
    _deleteActiveForReading();
    const bool whole = _readAnnotations(
        stream, count, [readOne](RyAnnotation& annotation, QDataStream& in) { (annotation.*readOne)(in); });
    if (!whole)
        return false;
    QString end;
    readOld(stream, end);
    return !failed(stream) && end == ListRecords::closing(tag);
}

bool RyAnnotationList::loadAsV4(QDataStream& stream)
{
    return _loadOld(stream, RecordTag, &RyAnnotation::loadAsV4);
}

bool RyAnnotationList::loadAsV3(QDataStream& stream)
{
    return _loadOld(stream, OldestRecordTag, &RyAnnotation::loadAsRyGV3);
}

void RyAnnotationList::saveTo(QDataStream& stream, bool withSelection) const
{
    stream << RecordTag << RecordVersion << qint32(count());
    for (const RyAnnotation* annotation : activeHalf())
        annotation->saveTo(stream, withSelection);
    stream << ListRecords::closing(RecordTag);
}

QDataStream& operator<<(QDataStream& stream, const RyAnnotationList& list)
{
    list.saveTo(stream, true);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyAnnotationList& list)
{
    qint32 count = 0;
    if (!ListRecords::readHead(stream, RecordTag, RecordVersion, count)
        || !ryCountFits(stream, count, LeastAnnotationBytes))
        return stream;
    list._deleteActiveForReading();
    qCDebug(ryDebug) << "Annotation List Size" << count;
    // Each reader reads only records of the generation being loaded and
    // answers false for the others, so one of them takes the record.
    const bool whole = list._readAnnotations(stream, count, [](RyAnnotation& annotation, QDataStream& in) {
        // In a generation 4 document, loadFromV5 reads nothing and loadFromV4 takes the record. If
        // that answers false for a wrong closing text, loadFromV3 is still called but reads
        // nothing, as the generation differs.
        if (!annotation.loadFromV5(in) && !failed(in) && !annotation.loadFromV4(in) && !failed(in))
            annotation.loadFromV3(in);
    });
    if (whole) {
        // Reading the closing text leaves the stream just behind this record, ready for what
        // follows.
        QString end;
        stream >> end;
    }
    return stream;
}
