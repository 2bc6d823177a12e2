#pragma once

#include "annotation/RyAnnotation.h"
#include "canvas/RyObjectVector.h"

#include <QDataStream>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class RyAllFormatPoint;
class RyUndo;

// The annotations of one graph page, in an active half (drawn, hit-tested and
// saved, the last on top) and a deleted half kept for undo. The list owns the
// annotations of both halves.
//
// Indices are those of the active half; an index outside it (-1 for "no
// annotation" included) makes every operation here do nothing.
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

    // The index of the top-most active annotation whose box or anchor line,
    // as last drawn, holds the page pixel of `point`; -1 for none. Every
    // annotation asked remembers its offset as the base of a following Move.
    int PointOnAnnotationRect(const RyAllFormatPoint& point);
    // Moves annotation i by the difference of the two points' page pixels,
    // counted from where it was at the last hit test, so every step of a
    // drag counts from the press. `zoom` is not used.
    void Move(int i, const RyAllFormatPoint& from, const RyAllFormatPoint& to, double zoom);

    void SetSelect(int i, bool on);
    void ClearSelection();
    void SelectAll();
    // Selects exactly the active annotations whose whole box lies in the
    // rubber band `band` (page pixels, edges inside).
    void SelectRect(QRect band);

    // Moves every selected annotation to the deleted half, with one delete
    // record each for the group the caller opened on `undo`; true when the
    // active half was not empty.
    bool DeleteSelected(RyUndo* undo);

    // The annotation editor: runs the editor modally on `copy`; answers
    // whether it was accepted and sets `setAsDefault` when "Set As Default"
    // was pressed. The dialogs lie above the graph library: the window that
    // shows the page installs the editor (RyPageEditors), tests their own.
    using AnnotationEditor
        = std::function<bool(RyAnnotation& copy, const QString& defaultsGroup, bool& setAsDefault)>;
    // The settings group the editor loads its font defaults from, where its
    // "Set As Default" writes "Font" and "FontColor".
    static const QString DefaultsGroup;

    // Edits active annotation i on a copy through `editor` (taken by value,
    // so that an editor that replaces the window's while it runs keeps
    // running): an accepted edit replaces the annotation by the copy; when
    // "Set As Default" was pressed, `defaults` (the page's options for new
    // annotations; may be null) takes the copy's options, even after a
    // cancel. Nothing for an empty editor.
    void Edit(int i, RyOptionsAnnotation* defaults, AnnotationEditor editor);

    // Draws every active annotation in order at the page's zoom, each whole
    // inside `page` (RyAnnotation::DrawInside; an empty page: where its
    // offset puts it).
    void Draw(QPainter* painter, double zoom, const QRectF& page);

    // The list record (operator<<); without `withSelection` every
    // annotation is written as not selected (RyAnnotation::saveTo).
    void saveTo(QDataStream& stream, bool withSelection) const;

    // Fills both halves with copies of the other list's annotations. For new
    // lists: annotations this list held are deleted.
    void deepCopy(const RyAnnotationList* other);

    // The list records of the older archive layouts: "RyAnnotationList" of
    // version-4 documents and "RyGAnnotationList" of version-3 documents,
    // each annotation read by the reader of its generation. False with
    // another class name or a version of 0 or less (nothing more read), when
    // the stream fails (the annotations read so far are kept) or the closing
    // text is wrong. Like operator>>, for new lists.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);

private:
    friend QDataStream& operator>>(QDataStream& stream, RyAnnotationList& list);

    // Readers fill new lists: the annotations of the active half are deleted,
    // not kept for undo (the debug build asserts it is empty).
    void _deleteActiveForReading();
    // Reads up to `count` annotations with `readOne` and appends each as
    // stored (not through push_back), whatever readOne answered; stops when
    // the stream fails, dropping the annotation being read. False then.
    bool _readAnnotations(
        QDataStream& stream, qint64 count, const std::function<void(RyAnnotation&, QDataStream&)>& readOne);
    bool _loadOld(QDataStream& stream, const QString& tag, bool (RyAnnotation::*readOne)(QDataStream&));
};

// The record "RyAnnotationList", version 2: the class name, the version byte,
// the number of active annotations, their "RyAnnotation" records in order and
// the closing text "/RyAnnotationList/". The deleted half is not written.
// Reading takes each annotation by the reader of the document generation
// being loaded (LoadingVersion) into a new list; the count is not trusted
// (one that the data left cannot hold refuses the stream) and reading stops
// when the stream fails. Another class name is read and nothing after it, so
// is a version byte below 2; a later version is read as 2.
QDataStream& operator<<(QDataStream& stream, const RyAnnotationList& list);
QDataStream& operator>>(QDataStream& stream, RyAnnotationList& list);
