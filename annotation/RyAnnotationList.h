#pragma once

#include "annotation/RyAnnotation.h"
#include "canvas/RyObjectVector.h"

#include <QDataStream>
#include <QString>

#include <functional>

class QPainter;
class RyUndo;

// The annotations of one graph page, in an active half (drawn, hit-tested and
// saved, the last on top) and a deleted half kept for undo. The list owns the
// annotations of both halves.
class RyAnnotationList : public RyObjectVector<RyAnnotation>
{
public:
    RyAnnotationList() = default;
    // Deletes every annotation of both halves.
    ~RyAnnotationList() override;

    // Shows the annotation (its anchor marker drawn when it is anchored and
    // visible) and appends it to the active half, which owns it from now on;
    // its index.
    int push_back(RyAnnotation* annotation) override;

    // Moves every selected annotation to the deleted half, with one delete
    // record each for the group the caller opened on `undo`; true when the
    // active half was not empty.
    bool DeleteSelected(RyUndo* undo);

    // The annotation editor: runs the editor modally on `copy`; answers
    // whether it was accepted and sets `setAsDefault` when "Set As Default"
    // was pressed. The dialogs lie above the graph library, so the program
    // installs the editor at start-up and tests install their own.
    using AnnotationEditor
        = std::function<bool(RyAnnotation& copy, const QString& defaultsGroup, bool& setAsDefault)>;
    // Installs `editor` (empty: none) and returns the one it replaces.
    static AnnotationEditor setAnnotationEditor(AnnotationEditor editor);
    // The settings group the editor loads its font defaults from, where its
    // "Set As Default" writes "Font" and "FontColor".
    static const QString DefaultsGroup;

    // Edits active annotation i on a copy through the installed editor: an
    // accepted edit replaces the annotation by the copy; when "Set As
    // Default" was pressed, `defaults` (the page's options for new
    // annotations; may be null) takes the copy's options, even after a
    // cancel. Nothing without an editor or with i outside the active half.
    void Edit(int i, RyOptionsAnnotation* defaults);

    // Draws every active annotation in order at the page's zoom.
    void Draw(QPainter* painter, double zoom);

    // Replaces both halves by copies of the other list's annotations. The
    // annotations this list held stay owned, at the end of the deleted half.
    void deepCopy(const RyAnnotationList* other);

    // The list records of the older archive layouts: "RyAnnotationList" of
    // version-4 documents and "RyGAnnotationList" of version-3 documents;
    // see ListRecords::readOld.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);
};

// The record "RyAnnotationList", version 2: see ListRecords.
QDataStream& operator<<(QDataStream& stream, const RyAnnotationList& list);
QDataStream& operator>>(QDataStream& stream, RyAnnotationList& list);
