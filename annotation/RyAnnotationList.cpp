#include "annotation/RyAnnotationList.h"

#include "canvas/ListRecords.h"
#include "canvas/RyUndoDelete.h"

namespace
{
const QString RecordTag = QStringLiteral("RyAnnotationList");
const QString OldestRecordTag = QStringLiteral("RyGAnnotationList");
constexpr qint8 RecordVersion = 2;

RyAnnotationList::AnnotationEditor& installedAnnotationEditor()
{
    static RyAnnotationList::AnnotationEditor editor;
    return editor;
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

bool RyAnnotationList::DeleteSelected(RyUndo* undo)
{
    return deleteSelectedObjects<RyAnnotation>(
        this, undo, [](const RyAnnotation& annotation) { return annotation.Selected; });
}

RyAnnotationList::AnnotationEditor RyAnnotationList::setAnnotationEditor(AnnotationEditor editor)
{
    AnnotationEditor previous = std::move(installedAnnotationEditor());
    installedAnnotationEditor() = std::move(editor);
    return previous;
}

void RyAnnotationList::Edit(int i, RyOptionsAnnotation* defaults)
{
    RyAnnotation* annotation = at(i);
    // A copy, so that an editor that replaces itself while it runs keeps
    // running.
    const AnnotationEditor editor = installedAnnotationEditor();
    if (!annotation || !editor)
        return;
    RyAnnotation copy(*annotation);
    bool setAsDefault = false;
    const bool accepted = editor(copy, DefaultsGroup, setAsDefault);
    if (accepted)
        *annotation = copy;
    if (setAsDefault && defaults)
        *defaults = copy.Options;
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
