/*
 * Checks an annotation list by driving it the way a page does and comparing what it holds
 * afterwards. Helper functions build lists, drive the undo store and wrap streams. The test slots
 * then look at the active and deleted halves through the origins, which serve as names for the
 * annotations. Tests that depend on boxes must draw the list first, because the hit test and the
 * selecting band work on the box stored in each annotation. Stream tests go through one helper
 * that sets the global loading state before reading, and compare the stream status, the bytes
 * consumed and the annotations kept.
 */
#include "OldAnnotationBytes.h"
#include "RyTestSupport.h"
#include "overlays/DocumentStreams.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "canvas/RyAllFormatPoint.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoRec.h"
#include "core/LoadingGeneration.h"
#include "equation/RyFontSetup.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// A test column can only hold a type known to Qt's metatype system. The macro has to stand at
// global scope, ahead of the addColumn and QFETCH calls that use the status.
Q_DECLARE_METATYPE(QDataStream::Status)

using DocumentStreams::bytesOf;
using DocumentStreams::Reading;
using DocumentStreams::readWith;

namespace
{

// An annotation with a recognisable origin and text whose box, once drawn
// at zoom 1, has its top-left corner at `corner` (page pixels).
RyAnnotation* makeAnnotation(const QString& origin, QPoint corner = QPoint(10, 10))
{
    // The caller receives a bare pointer. Pushing it into a list hands over ownership, since the
    // list deletes what its halves hold.
    auto* annotation = new RyAnnotation;
    annotation->Origin = origin;
    annotation->setFromPlainText(origin);
    annotation->Offset = RyVector(corner.x(), corner.y());
    return annotation;
}

// A list of annotations named "0", "1", ... with their boxes at the corners,
// drawn once at zoom 1 so that their boxes are known.
std::unique_ptr<RyAnnotationList> drawnList(const QVector<QPoint>& corners)
{
    auto list = std::make_unique<RyAnnotationList>();
    for (int i = 0; i < corners.size(); ++i)
        list->push_back(makeAnnotation(QString::number(i), corners.at(i)));
    // The picture is thrown away on return; what stays is the box that drawing leaves in each
    // annotation. 600 by 400 leaves room for the corners the tests use, the farthest being (300,
    // 200).
    QImage picture(600, 400, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // Declared after the picture, so it is destroyed before it: a painter must end before its
    // paint device goes.
    QPainter painter(&picture);
    list->Draw(&painter, 1.0, QRectF());
    return list;
}

// Undrawn annotations, so their boxes must not be relied on. This is enough for tests about order,
// ownership and streams.
std::unique_ptr<RyAnnotationList> listOf(int count)
{
    auto list = std::make_unique<RyAnnotationList>();
    for (int i = 0; i < count; ++i)
        list->push_back(makeAnnotation(QString::number(i)));
    return list;
}

// The origins of a half, in order: "0,2,4".
QString origins(const QVector<RyAnnotation*>& half)
{
    // An empty half gives an empty string, which is what the "all three" deletion row expects of
    // the active half.
    QStringList names;
    for (const RyAnnotation* annotation : half)
        names << annotation->Origin;
    return names.join(QLatin1Char(','));
}

// Only the middle of the three coordinate forms is filled in. This suits calls that work from the
// pixel position, as the hit test and the moves do here.
RyAllFormatPoint pixel(int x, int y)
{
    return RyAllFormatPoint(QPoint(), QPoint(x, y), RyPoint());
}

// Takes records until the store hands out null. They come newest first, which is why undoing a
// deletion brings annotations back in reverse.
void undoGroup(RyUndo& undo)
{
    // A failing QCOMPARE returns from this helper alone. The calling test carries on, though it is
    // already marked as failed.
    QCOMPARE(undo.OpenForUndo(), 0);
    while (RyUndoRec* record = undo.GetUndoRec())
        record->Undo();
    undo.CloseForUndo();
}

// The counterpart of undoGroup. Records come in the order they were made, so the deleted half is
// rebuilt in its first order.
void redoGroup(RyUndo& undo)
{
    undo.OpenForRedo();
    while (RyUndoRec* record = undo.GetRedoRec())
        record->Redo();
    undo.CloseForRedo();
}

// Two annotations with equal bytes agree in whatever saveTo writes; a field it leaves out would
// not show up in such a comparison.
QByteArray savedBytes(const RyAnnotation& annotation)
{
    return bytesOf([&](QDataStream& stream) { annotation.saveTo(stream); });
}

// Reads `bytes` with `read` while a document of `generation` loads.
Reading readList(const QByteArray& bytes, int generation, const std::function<bool(QDataStream&)>& read)
{
    // Both globals must be set before the read starts, and they keep their values afterwards.
    // Generations 3 and 4 clear the flag, 6 sets it.
    LoadingVersion = generation;
    FileFromQT = generation >= 5;
    return readWith(bytes, read);
}

// The version takes one byte and the count four, so the count begins one byte after the tag. The
// expected sizes and the patched counts further down rest on this layout.
QByteArray listHead(const QString& tag, qint8 version, qint32 count)
{
    return bytesOf([&](QDataStream& stream) { stream << tag << version << count; });
}

// The count is taken from the annotations given, so it agrees with the data. Rows that need a
// false count or another version put the head together by hand.
QByteArray oldListRecord(const QByteArray& tag, const QByteArrayList& annotations)
{
    return oldText(tag) + oldInt(1, 2) + oldInt(annotations.size(), 4) + annotations.join()
        + oldText('/' + tag + '/');
}

// A recording editor (`editor`), answering `accept` after `edit` changed the
// copy.
class RecordingEditor
{
public:
    RecordingEditor(bool accept, bool setAsDefault, std::function<void(RyAnnotation&)> edit)
        : editor(
            [this, accept, setAsDefault, edit](RyAnnotation& copy, const QString& group, bool& asDefault) {
                // The call is counted and the copy changed whatever the answer will be, so a
                // cancelled edit still hands back a modified copy for the list to discard.
                ++calls;
                groups.append(group);
                edit(copy);
                // Set independently of the answer, so that a test can cancel an edit after asking
                // for new defaults.
                asDefault = setAsDefault;
                return accept;
            })
    {
    }
    // The lambda holds `this`, so a copied recorder would go on counting in the original. Deleting
    // the copy operations also rules out moves.
    RecordingEditor(const RecordingEditor&) = delete;
    RecordingEditor& operator=(const RecordingEditor&) = delete;

    int calls = 0;
    QStringList groups;
    const RyAnnotationList::AnnotationEditor editor;
};

} // namespace

// The page's annotation list: hit tests, selection, moves, deletion with
// undo, editing through the editor hook, copies and the list records.
class TestAnnotationList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once and init before each test function and each data row. A slot
    // ending in _data supplies the rows for the function it is named after.
    void initTestCase();
    void init();

    void hitTest();
    void moving();
    void selection();

    void deletion_data();
    void deletion();
    void deletingNothing();
    void movingBetweenHalves();

    void editing_data();
    void editing();
    void editingWithoutEditor();

    void deepCopy();

    void roundTrip();
    void listHeads_data();
    void listHeads();
    void olderLists_data();
    void olderLists();
    void damagedLists_data();
    void damagedLists();
};

void TestAnnotationList::initTestCase()
{
    // If this fails, Qt Test runs none of the test functions, so init does not get to clear
    // settings that were not set up as intended.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// Empties the settings so that nothing stored by one test or row can influence the next.
void TestAnnotationList::init()
{
    QSettings().clear();
}

void TestAnnotationList::hitTest()
{
    // "1" overlaps "0"; "2" lies apart.
    auto list = drawnList({ QPoint(20, 20), QPoint(30, 25), QPoint(300, 200) });
    const QRectF first = list->at(0)->Rect;
    const QRectF second = list->at(1)->Rect;
    QVERIFY(first.intersects(second));
    // The centre of the overlap lies in both boxes. The expected answer 1 means that the later
    // annotation, drawn on top, wins.
    const QPoint both = ((first & second).center()).toPoint();
    QCOMPARE(list->PointOnAnnotationRect(pixel(both.x(), both.y())), 1);
    // Two pixels in from the corner of "0" is about (22, 22), left of "1", whose box starts near x
    // = 30.
    const QPoint firstOnly = first.topLeft().toPoint() + QPoint(2, 2);
    QVERIFY(!second.contains(firstOnly));
    QCOMPARE(list->PointOnAnnotationRect(pixel(firstOnly.x(), firstOnly.y())), 0);
    const QPoint third = list->at(2)->Rect.center().toPoint();
    QCOMPARE(list->PointOnAnnotationRect(pixel(third.x(), third.y())), 2);
    // Inside the picture but below all three boxes. A miss is -1, and so is the answer of a list
    // with no annotations.
    QCOMPARE(list->PointOnAnnotationRect(pixel(5, 390)), -1);
    QCOMPARE(RyAnnotationList().PointOnAnnotationRect(pixel(25, 25)), -1);
}

void TestAnnotationList::moving()
{
    auto list = drawnList({ QPoint(20, 20), QPoint(200, 100) });
    RyAnnotation* moved = list->at(1);
    const QPoint press = moved->Rect.center().toPoint();
    // More than a check: the hit test also records where the box was, and Move measures from that
    // position. Without this call the drags below would have no starting point.
    QCOMPARE(list->PointOnAnnotationRect(pixel(press.x(), press.y())), 1);
    const RyVector atPress = moved->Offset;

    // Every step of the drag counts from the press.
    list->Move(1, pixel(press.x(), press.y()), pixel(press.x() + 15, press.y() - 7), 3.0);
    // The last argument is 3.0 here and 1.0 in the next steps, yet the expected shift equals the
    // pixel distance, 15 and -7, in the same way.
    QCOMPARE(moved->Offset, RyVector(atPress.dx + 15, atPress.dy - 7));
    // The result is 4 and 1 from the press. Were the steps added up, it would be 19 and -6.
    list->Move(1, pixel(press.x(), press.y()), pixel(press.x() + 4, press.y() + 1), 1.0);
    QCOMPARE(moved->Offset, RyVector(atPress.dx + 4, atPress.dy + 1));
    list->Move(1, pixel(press.x(), press.y()), pixel(press.x(), press.y()), 1.0);
    QCOMPARE(moved->Offset, atPress);

    // Equal points put the box back where the last hit test found it.
    moved->Offset = RyVector(500, 500);
    list->Move(1, pixel(3, 3), pixel(3, 3), 1.0);
    QCOMPARE(moved->Offset, atPress);

    // In a list of two, -1 and 2 lie just outside either end. Move must ignore them, so neither
    // annotation shifts by 50.
    const RyVector other = list->at(0)->Offset;
    for (int i : { -1, 2 })
        list->Move(i, pixel(0, 0), pixel(50, 50), 1.0);
    QCOMPARE(moved->Offset, atPress);
    QCOMPARE(list->at(0)->Offset, other);
}

void TestAnnotationList::selection()
{
    auto list = drawnList({ QPoint(20, 20), QPoint(150, 20), QPoint(300, 200) });
    // Indexes before the start and one past the end are ignored: no annotation becomes selected.
    list->SetSelect(-1, true);
    list->SetSelect(list->count(), true);
    for (const RyAnnotation* annotation : list->activeHalf())
        QVERIFY(!annotation->Selected);
    list->SetSelect(1, true);
    QVERIFY(list->at(1)->Selected);
    list->SelectAll();
    QVERIFY(list->at(0)->Selected && list->at(1)->Selected && list->at(2)->Selected);
    list->ClearSelection();
    QVERIFY(!list->at(0)->Selected && !list->at(1)->Selected && !list->at(2)->Selected);

    // The band holds the whole of "0" and a part of "1"; "2" was selected.
    list->SetSelect(2, true);
    const QRectF whole = list->at(0)->Rect;
    const QRectF part = list->at(1)->Rect;
    // The band starts two pixels outside "0" and ends two pixels below the lower of the two boxes.
    // Its right edge at the centre of "1" is therefore what cuts that box, which must then not
    // count as selected.
    const QRect band(QPoint(int(whole.left()) - 2, int(whole.top()) - 2),
        QPoint(int(part.center().x()), int(std::max(whole.bottom(), part.bottom())) + 2));
    list->SelectRect(band);
    // Selecting must leave the order of the list alone.
    QCOMPARE(origins({ list->at(0), list->at(1), list->at(2) }), QStringLiteral("0,1,2"));
    QVERIFY(list->at(0)->Selected);
    QVERIFY(!list->at(1)->Selected);
    // The band replaces the earlier selection instead of adding to it.
    QVERIFY(!list->at(2)->Selected);
}

void TestAnnotationList::deletion_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("deleted");
    // Undo does not restore the old positions. Each annotation is appended to the active half, the
    // last deleted one first.
    QTest::addColumn<QString>("afterUndo");
    // Deleting leaves 0,2,4 active and 1,3 deleted. Undo first appends 3, then 1, giving
    // 0,2,4,3,1.
    QTest::newRow("five, 1 and 3") << 5 << QVector<int> { 1, 3 } << "0,2,4"
                                   << "1,3"
                                   << "0,2,4,3,1";
    QTest::newRow("four, 1 to 3") << 4 << QVector<int> { 1, 2, 3 } << "0"
                                  << "1,2,3"
                                  << "0,3,2,1";
    QTest::newRow("four, 0 and 2") << 4 << QVector<int> { 0, 2 } << "1,3"
                                   << "0,2"
                                   << "1,3,2,0";
    // With nothing left active, the order after undo is simply the deleted half reversed.
    QTest::newRow("all three") << 3 << QVector<int> { 0, 1, 2 } << ""
                               << "0,1,2"
                               << "2,1,0";
}

void TestAnnotationList::deletion()
{
    QFETCH(int, count);
    QFETCH(QVector<int>, selected);
    QFETCH(QString, active);
    QFETCH(QString, deleted);
    QFETCH(QString, afterUndo);
    auto list = listOf(count);
    for (int i : selected)
        list->SetSelect(i, true);
    RyUndo undo;
    // Records made between OpenNew and CloseNew form one group, so a single undo brings the whole
    // selection back.
    undo.OpenNew();
    QVERIFY(list->DeleteSelected(&undo));
    undo.CloseNew();
    // One record for each deleted annotation, not one for the whole deletion.
    QCOMPARE(undo.recordCount(), selected.size());
    QCOMPARE(origins(list->activeHalf()), active);
    QCOMPARE(origins(list->deletedHalf()), deleted);
    // Annotations stay marked as selected while they are in the deleted half.
    for (const RyAnnotation* annotation : list->deletedHalf())
        QVERIFY(annotation->Selected);

    undoGroup(undo);
    QCOMPARE(origins(list->activeHalf()), afterUndo);
    QCOMPARE(list->deletedCount(), 0);
    // Redo has to find the annotations by pointer, since undo has changed their places in the
    // active half. Both halves must end up as they were after the first deletion.
    redoGroup(undo);
    QCOMPARE(origins(list->activeHalf()), active);
    QCOMPARE(origins(list->deletedHalf()), deleted);
    // The list is destroyed holding both halves (AddressSanitizer checks
    // that each annotation is deleted once); the records only point at them.
    list.reset();
}

void TestAnnotationList::deletingNothing()
{
    auto list = listOf(3);
    RyUndo undo;
    undo.OpenNew();
    // True although nothing is selected: the result does not tell whether anything was deleted.
    // The empty list further down gives false.
    QVERIFY(list->DeleteSelected(&undo));
    undo.CloseNew();
    QCOMPARE(undo.recordCount(), 0);
    // A group closed without records leaves no undo step behind.
    QCOMPARE(undo.GetNumUndo(), 0);
    QCOMPARE(list->count(), 3);

    RyAnnotationList empty;
    undo.OpenNew();
    QVERIFY(!empty.DeleteSelected(&undo));
    undo.CloseNew();
    QCOMPARE(undo.recordCount(), 0);
}

void TestAnnotationList::movingBetweenHalves()
{
    auto list = listOf(3);
    // The pointer is kept because indexes shift: once "1" has left the active half, index 1 means
    // "2".
    RyAnnotation* second = list->at(1);
    list->MovePtrToDeleted(second);
    QCOMPARE(origins(list->activeHalf()), QStringLiteral("0,2"));
    // Neither an active annotation nor a stranger is in the deleted half.
    RyAnnotation stranger;
    // The stranger lives on the stack. If either half took it in, the list would later delete a
    // local object.
    list->MovePtrToActive(list->at(0));
    list->MovePtrToActive(&stranger);
    list->MovePtrToDeleted(&stranger);
    QCOMPARE(origins(list->activeHalf()), QStringLiteral("0,2"));
    QCOMPARE(origins(list->deletedHalf()), QStringLiteral("1"));
    list->MovePtrToActive(second);
    // An annotation coming back is appended, so "1" ends up after "2" and not in its old place.
    QCOMPARE(origins(list->activeHalf()), QStringLiteral("0,2,1"));
    QCOMPARE(list->deletedCount(), 0);
}

void TestAnnotationList::editing_data()
{
    // The two flags are independent, so all four combinations are run.
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("setAsDefault");
    QTest::newRow("accepted") << true << false;
    QTest::newRow("accepted, set as default") << true << true;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("cancelled after set as default") << false << true;
}

void TestAnnotationList::editing()
{
    QFETCH(bool, accept);
    QFETCH(bool, setAsDefault);
    RyAnnotationList list;
    // A bystander at index 0, to show that editing index 1 leaves its neighbour unchanged.
    RyAnnotation* other = makeAnnotation(QStringLiteral("first"));
    list.push_back(other);
    const QString otherHtml = other->Html;
    RyAnnotation* edited = makeAnnotation(QStringLiteral("second"));
    list.push_back(edited);
    const QString htmlBefore = edited->Html;
    RyOptionsAnnotation defaults;
    const RyOptionsAnnotation defaultsBefore = defaults;

    RecordingEditor editor(accept, setAsDefault, [](RyAnnotation& copy) {
        copy.Html = QStringLiteral("<p>edited</p>");
        copy.Options.AnchorType = 6;
        copy.Options.decimalPoint = 5;
    });
    list.Edit(1, &defaults, editor.editor);

    QCOMPARE(editor.calls, 1);
    QCOMPARE(editor.groups, QStringList { QStringLiteral("Default Annotation Font") });
    // The annotation is changed in place and not replaced by the edited copy, so pointers held
    // elsewhere, as in undo records, stay valid.
    QCOMPARE(list.at(1), edited);
    QCOMPARE(edited->Html, accept ? QStringLiteral("<p>edited</p>") : htmlBefore);
    QCOMPARE(edited->Options.AnchorType, accept ? 6 : 0);
    // The editor did not touch the origin, and it must survive the edit.
    QCOMPARE(edited->Origin, QStringLiteral("second"));
    QCOMPARE(other->Html, otherHtml);
    // The defaults follow the flag alone: in the row "cancelled after set as default" they change
    // although the annotation does not.
    if (setAsDefault) {
        QCOMPARE(defaults.AnchorType, 6);
        QCOMPARE(defaults.decimalPoint, 5);
    } else {
        QCOMPARE(defaults, defaultsBefore);
    }
}

void TestAnnotationList::editingWithoutEditor()
{
    // No editor, or an index outside the active half: nothing runs and
    // nothing changes.
    RyAnnotationList list;
    RyAnnotation* only = makeAnnotation(QStringLiteral("only"));
    list.push_back(only);
    RyOptionsAnnotation defaults;
    // An empty std::function stands for no editor; calling it would throw, so Edit has to test it
    // first.
    list.Edit(0, &defaults, {});
    QCOMPARE(only->Options, RyOptionsAnnotation());
    QCOMPARE(defaults, RyOptionsAnnotation());

    RecordingEditor editor(true, true, [](RyAnnotation& copy) { copy.Options.AnchorType = 6; });
    list.Edit(-1, &defaults, editor.editor);
    list.Edit(1, &defaults, editor.editor);
    QCOMPARE(editor.calls, 0);
    // Without defaults to write to, the editor's request to set them is dropped, but the accepted
    // change still reaches the annotation.
    list.Edit(0, nullptr, editor.editor);
    QCOMPARE(editor.calls, 1);
    QCOMPARE(only->Options.AnchorType, 6);
    QCOMPARE(defaults, RyOptionsAnnotation());
}

void TestAnnotationList::deepCopy()
{
    RyAnnotationList source;
    for (const char* name : { "kept", "anchored", "deleted" }) {
        RyAnnotation* annotation = makeAnnotation(QString::fromLatin1(name), QPoint(40, 60));
        annotation->AddReplacement(QStringLiteral("$point"), QStringLiteral("(1, 2)"));
        annotation->Options.decimalPoint = 4;
        // Copies set plain text in the toolkit's default font.
        annotation->Font = QFont();
        annotation->FontColor = QColor();
        source.push_back(annotation);
    }
    // Anchored while still undrawn, so that the copy also has anchor data to carry over. Moving
    // the last annotation afterwards does not shift indexes 0 and 1.
    source.at(1)->UpdateAnchor(RyPoint(1, 2), QPointF(80, 90), 6, 1.0);
    source.MovePtrToDeleted(source.at(2));

    RyAnnotationList copy;
    copy.deepCopy(&source);
    QCOMPARE(origins(copy.activeHalf()), QStringLiteral("kept,anchored"));
    QCOMPARE(origins(copy.deletedHalf()), QStringLiteral("deleted"));
    for (int i = 0; i < 2; ++i) {
        // The addresses must differ because both lists delete what they hold; a shared annotation
        // would be deleted twice. Equal bytes then show that the content came along.
        QVERIFY(copy.at(i) != source.at(i));
        QCOMPARE(savedBytes(*copy.at(i)), savedBytes(*source.at(i)));
    }
    QVERIFY(copy.deletedAt(0) != source.deletedAt(0));
    QCOMPARE(savedBytes(*copy.deletedAt(0)), savedBytes(*source.deletedAt(0)));

    RyAnnotationList ofNothing;
    // A null source is allowed and leaves both halves empty.
    ofNothing.deepCopy(nullptr);
    QCOMPARE(ofNothing.count() + ofNothing.deletedCount(), 0);
}

void TestAnnotationList::roundTrip()
{
    auto written = listOf(4);
    written->at(1)->UpdateAnchor(RyPoint(2, -1), QPointF(120, 80), 4, 1.0);
    written->at(2)->AddReplacement(QStringLiteral("$point"), QStringLiteral("(2, -1)"));
    // The deleted half is not written, so the head must carry a count of 3 out of 4 annotations.
    written->MovePtrToDeleted(written->at(3));
    const QByteArray bytes = bytesOf([&](QDataStream& stream) { stream << *written; });
    QVERIFY(bytes.startsWith(listHead(QStringLiteral("RyAnnotationList"), 2, 3)));
    QVERIFY(bytes.endsWith(bytesOf([](QDataStream& s) { s << QStringLiteral("/RyAnnotationList/"); })));

    RyAnnotationList read;
    const Reading reading = readList(bytes, 6, [&](QDataStream& stream) {
        stream >> read;
        return true;
    });
    QCOMPARE(reading.status, QDataStream::Ok);
    // Reading has to end exactly behind the closing text, or whatever follows the list in a
    // document would be read from the wrong place.
    QCOMPARE(reading.consumed, qint64(bytes.size()));
    QCOMPARE(read.count(), 3);
    QCOMPARE(read.deletedCount(), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(savedBytes(*read.at(i)), savedBytes(*written->at(i)));
}

void TestAnnotationList::listHeads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A value in a row must have exactly the type of its column, hence the casts to qint64.
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<QDataStream::Status>("status");
    const QString tag = QStringLiteral("RyAnnotationList");
    const QByteArray name = bytesOf([&](QDataStream& s) { s << tag; });
    const QByteArray end = bytesOf([&](QDataStream& s) { s << QStringLiteral("/RyAnnotationList/"); });
    // The 5 is one byte of version and four of count. Name, head and closing text are all
    // consumed.
    QTest::newRow("empty") << listHead(tag, 2, 0) + end << qint64(name.size() + 5 + end.size())
                           << QDataStream::Ok;
    QTest::newRow("version 9 read as 2")
        << listHead(tag, 9, 0) + end << qint64(name.size() + 5 + end.size()) << QDataStream::Ok;
    // Reading stops after the version byte, so just 1 is added to the name. The count and closing
    // text stay in the stream, and its status remains Ok.
    QTest::newRow("version 0: nothing after it")
        << listHead(tag, 0, 0) + end << qint64(name.size() + 1) << QDataStream::Ok;
    // The count of 5 has no annotations behind it; it does no harm because it is not read.
    QTest::newRow("version -1: nothing after it")
        << listHead(tag, -1, 5) + end << qint64(name.size() + 1) << QDataStream::Ok;
    // A foreign tag ends the read right after the name, before the version byte.
    const QByteArray other = bytesOf([](QDataStream& s) { s << QStringLiteral("RyGAnnotationList"); });
    QTest::newRow("another class: its name only") << listHead(QStringLiteral("RyGAnnotationList"), 2, 0) + end
                                                  << qint64(other.size()) << QDataStream::Ok;
}

void TestAnnotationList::listHeads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, consumed);
    QFETCH(QDataStream::Status, status);
    RyAnnotationList read;
    const Reading reading = readList(bytes, 6, [&](QDataStream& stream) {
        stream >> read;
        return true;
    });
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.consumed, consumed);
    QCOMPARE(read.count(), 0);
}

void TestAnnotationList::olderLists_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("firstLines");
    OldFields first;
    first.lines = { "first note" };
    OldFields second;
    second.lines = { "second note", "more" };
    const QByteArray v4
        = oldListRecord("RyAnnotationList", { oldAnnotationRecord(first), oldAnnotationRecord(second) });
    QTest::newRow("version 4, two") << 4 << v4 << true << QStringList { "first note", "second note" };
    // Generation 3 lists carry a different tag, with a G in it, and hold annotations in an older
    // form.
    const QByteArray v3
        = oldListRecord("RyGAnnotationList", { oldestBytes({ "one" }), oldestBytes({ "two", "2" }) });
    QTest::newRow("version 3, two") << 3 << v3 << true << QStringList { "one", "two" };
    QTest::newRow("version 4, empty") << 4 << oldListRecord("RyAnnotationList", {}) << true << QStringList();
    QByteArray wrongEnd = v4;
    // Swapping the last byte keeps the length and spoils just the closing text. By then both
    // annotations have been read, so they stay in the list while the result is false.
    wrongEnd.chop(1);
    wrongEnd.append('?');
    QTest::newRow("version 4, closing text wrong")
        << 4 << wrongEnd << false << QStringList { "first note", "second note" };
    // loadAsV3 does not accept the newer tag, so it gives up before reading any annotation.
    QTest::newRow("version 4 list read as version 3") << 3 << v4 << false << QStringList();
    QTest::newRow("version 0") << 4 << oldText("RyAnnotationList") + oldInt(0, 2) + oldInt(0, 4) << false
                               << QStringList();
}

void TestAnnotationList::olderLists()
{
    QFETCH(int, generation);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(QStringList, firstLines);
    RyAnnotationList read;
    const Reading reading = readList(bytes, generation,
        [&](QDataStream& stream) { return generation == 3 ? read.loadAsV3(stream) : read.loadAsV4(stream); });
    QCOMPARE(reading.result, result);
    // Ok in the failing rows too: these loaders report a wrong tag, version or closing text
    // through their result and leave the stream status alone.
    QCOMPARE(reading.status, QDataStream::Ok);
    QStringList lines;
    for (const RyAnnotation* annotation : read.activeHalf()) {
        // Going through a document turns the HTML back into text. For "second note" and "more",
        // the first block is "second note".
        QTextDocument document;
        document.setHtml(annotation->Html);
        lines << document.firstBlock().text();
        QVERIFY(annotation->Shown);
    }
    QCOMPARE(lines, firstLines);
    QCOMPARE(read.deletedCount(), 0);
}

void TestAnnotationList::damagedLists_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("status");
    QTest::addColumn<int>("kept");

    RyAnnotationList two;
    two.push_back(makeAnnotation(QStringLiteral("a")));
    two.push_back(makeAnnotation(QStringLiteral("b")));
    const QByteArray whole = bytesOf([&](QDataStream& stream) { stream << two; });
    // The count sits behind the tag and one version byte. The rows below overwrite its four bytes
    // and leave the rest intact.
    const int countAt = bytesOf([](QDataStream& s) { s << QStringLiteral("RyAnnotationList"); }).size() + 1;
    QByteArray huge = whole;
    // 2147483647 annotations: the count must be refused and not used to reserve space or to loop.
    huge.replace(countAt, 4, QByteArray::fromHex("7fffffff"));
    QTest::newRow("count beyond the data") << 6 << huge << QDataStream::ReadCorruptData << 0;
    QByteArray three = whole;
    three.replace(countAt, 4, QByteArray::fromHex("00000003"));
    // The third "annotation" is the closing text, a record of another class:
    // the list is damaged, and no blank annotation is made of it.
    QTest::newRow("one annotation short") << 6 << three << QDataStream::ReadCorruptData << 2;
    // The head is valid and promises two annotations, but the first record bears another class
    // name, so nothing is kept.
    const QByteArray foreign = bytesOf([&](QDataStream& s) {
        s << QStringLiteral("RyAnnotationList") << quint8(2) << qint32(2) << QStringLiteral("RyTipInfo")
          << quint8(5) << QStringLiteral("text") << QStringLiteral("/RyAnnotationList/");
    });
    QTest::newRow("another record in place of an annotation")
        << 6 << foreign << QDataStream::ReadCorruptData << 0;
    // The closing text takes 40 bytes, a four-byte length and 18 characters of two bytes. Cutting
    // 60 thus removes it and the last 20 bytes of the second annotation, while the first stays
    // whole.
    QTest::newRow("cut in the second annotation")
        << 6 << whole.left(whole.size() - 60) << QDataStream::ReadPastEnd << 1;
    // A count of 1000 with a single short text behind it is reported as corrupt data, not as a
    // premature end.
    QTest::newRow("old count beyond the data")
        << 4 << oldText("RyAnnotationList") + oldInt(1, 2) + oldInt(1000, 4) + oldText("x")
        << QDataStream::ReadCorruptData << 0;
    QByteArray oldCut
        = oldListRecord("RyAnnotationList", { oldAnnotationRecord({}), oldAnnotationRecord({}) });
    // The cut must reach past the closing text into the second annotation, leaving the first
    // complete.
    oldCut.chop(40);
    QTest::newRow("old list cut in the second annotation") << 4 << oldCut << QDataStream::ReadPastEnd << 1;
}

void TestAnnotationList::damagedLists()
{
    QFETCH(int, generation);
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, status);
    QFETCH(int, kept);
    RyQuietMessages quiet;
    RyAnnotationList read;
    const Reading reading = readList(bytes, generation, [&](QDataStream& stream) {
        // The stream operator gives no verdict of its own, so the status serves as the result.
        // loadAsV4 returns its own.
        if (generation >= 5) {
            stream >> read;
            return stream.status() == QDataStream::Ok;
        }
        return read.loadAsV4(stream);
    });
    QCOMPARE(reading.status, status);
    QVERIFY(!reading.result);
    // Annotations read completely before the damage are kept; the broken one is not added.
    QCOMPARE(read.count(), kept);
}

// Supplies main with an application object, which fonts and painting need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestAnnotationList)
#include "tst_annotationlist.moc"
