#include "annotation/RyAnnotationList.h"

#include "canvas/ListRecords.h"
#include "canvas/RyUndoDelete.h"

namespace
{
const QString RecordTag = QStringLiteral("RyAnnotationList");
const QString OldestRecordTag = QStringLiteral("RyGAnnotationList");
constexpr qint8 RecordVersion = 2;
} // namespace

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

bool RyAnnotationList::DeleteSelected(RyUndo* undo)
{
    return deleteSelectedObjects<RyAnnotation>(
        this, undo, [](const RyAnnotation& annotation) { return annotation.Selected; });
}

void RyAnnotationList::Draw(QPainter* painter, double zoom)
{
    for (RyAnnotation* annotation : m_active)
        annotation->Draw(painter, zoom);
}

void RyAnnotationList::deepCopy(const RyAnnotationList* other)
{
    copyObjectsFrom<RyAnnotation>(other);
}

bool RyAnnotationList::loadAsV4(QDataStream& stream)
{
    return ListRecords::readOld(stream, *this, RecordTag);
}

bool RyAnnotationList::loadAsV3(QDataStream& stream)
{
    return ListRecords::readOld(stream, *this, OldestRecordTag);
}

QDataStream& operator<<(QDataStream& stream, const RyAnnotationList& list)
{
    return ListRecords::write(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyAnnotationList& list)
{
    return ListRecords::read(stream, list, RecordTag, RecordVersion);
}
